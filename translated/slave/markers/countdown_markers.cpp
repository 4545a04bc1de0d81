// The countdown markers t, e1 and e2: one sprite over a view slot while the
// master's countdown word runs below the marker's threshold, sized (zoom) and
// coloured (attribute) by the slot's depth, its shape stepping on odd
// frames. At the threshold or above the marker waits with its base shape;
// at 0 it is idle. The three are one body over a descriptor; e2 alone calls
// its two empty hooks (on entry and before each return).
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/markers/lone_rts.h"
#include "translated/slave/markers/marker_place.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t PERSPECTIVE = 0x01C18A;

struct cm_desc {
    uint32_t main, project, animate, attr, zoom, draw;   // entries
    uint32_t slot;                                       // view slot: x, y, z
    uint32_t count;                                      // countdown word
    uint32_t work;                                       // shape, x, y, zoom, attribute
    uint16_t threshold, base;                            // T, shape while waiting
    uint16_t zoom_k, limit;                              // zoom = k x 1280 / z, at most limit
    uint32_t hook_in, hook_out;                          // e2's empty hooks (0: none)
};
constexpr cm_desc cm_t{0x01AF82, 0x01AFD2, 0x01B012, 0x01B026, 0x01B06A, 0x01B0A4, 0x107000, 0x900E06,
                       0x10FC34, 46, 1003, 72, 287, 0, 0};
constexpr cm_desc cm_e1{0x01B0F6, 0x01B146, 0x01B186, 0x01B19A, 0x01B1DE, 0x01B218, 0x107020, 0x900E16,
                        0x10FC3E, 32, 1026, 64, 255, 0, 0};
constexpr cm_desc cm_e2{0x01B26A, 0x01B2CA, 0x01B30A, 0x01B31E, 0x01B362, 0x01B39C, 0x107030, 0x900E26,
                        0x10FC48, 32, 1026, 64, 255, 0x01B3EE, 0x01B412};

// The main routine's addresses; h = 4 when the copy calls its hooks (the
// hook calls stand before the first instruction and before each rts).
struct cm_main_at {
    uint32_t move, bne, clr, h1, rts1, sub, bmi, base, dec1, h2, rts2, proj, cmp, beq, attr, zoom, draw, anim,
        dec2, h3, rts3;
};
constexpr cm_main_at cm_main_addrs(uint32_t e, uint32_t h) {
    cm_main_at a{};
    a.move = e + h;
    a.bne = a.move + 6;
    a.clr = a.bne + 4;
    a.h1 = a.clr + 6;
    a.rts1 = a.h1 + h;
    a.sub = a.rts1 + 2;
    a.bmi = a.sub + 4;
    a.base = a.bmi + 4;
    a.dec1 = a.base + 8;
    a.h2 = a.dec1 + 6;
    a.rts2 = a.h2 + h;
    a.proj = a.rts2 + 2;
    a.cmp = a.proj + 4;
    a.beq = a.cmp + 6;
    a.attr = a.beq + 4;
    a.zoom = a.attr + 4;
    a.draw = a.zoom + 4;
    a.anim = a.draw + 4;
    a.dec2 = a.anim + 4;
    a.h3 = a.dec2 + 6;
    a.rts3 = a.h3 + h;
    return a;
}

}  // namespace

// The hook call of e2 at AT (returning to AT + 4), or nothing.
#define CM_HOOK_KEEP(AT, LABEL, HOOK) \
    QV_ATL(AT, LABEL) QV_JSR(AT, (AT) + 4, HOOK); /*~ bsr.w hook */
#define CM_HOOK_DROP(AT, LABEL, HOOK)

// The main routine over descriptor M with its addresses a.
#define CM_MAIN_BODY(M, a, HOOK)                                                                              \
    HOOK(M.main, lh0, M.hook_in)                                                                              \
    QV_ATL(a.move, lmove) SET_DW(0, qv_load_at<uint16_t>(rt, M.count));              /*~ move.w count,d0 */    \
    QV_ATL(a.bne, lbne) QV_BCCL(qv_cond(c, QV_CC_NE), a.bne, a.sub, lsub);           /*~ bne.w +sub */         \
    QV_ATL(a.clr, lclr) qv_clr_at<uint16_t>(rt, M.count);                            /*~ clr.w count */        \
    HOOK(a.h1, lh1, M.hook_out)                                                                               \
    QV_ATL(a.rts1, lrts1) QV_RTS(a.rts1);                                            /* rts */               \
    /* step: waiting from the threshold up (C - T with bit 15 clear) */                                       \
    QV_ATL(a.sub, lsub) SET_DW(0, qv_sub<uint16_t>(c, M.threshold, DW(0)));          /*~ subi.w #T,d0 */       \
    QV_ATL(a.bmi, lbmi) QV_BCCL(qv_cond(c, QV_CC_MI), a.bmi, a.proj, lproj);         /*~ bmi.w +show */        \
    QV_ATL(a.base, lbase) qv_move_at<uint16_t>(rt, M.work, M.base);                  /*~ move.w #base,work */  \
    QV_ATL(a.dec1, ldec1) qv_subi_at<uint16_t>(rt, 1, M.count);                      /*~ subq.w #1,count */    \
    HOOK(a.h2, lh2, M.hook_out)                                                                               \
    QV_ATL(a.rts2, lrts2) QV_RTS(a.rts2);                                            /* rts */               \
    /* step: showing: project, then attribute, zoom and draw when on screen */                                \
    QV_ATL(a.proj, lproj) QV_JSR(a.proj, a.cmp, M.project);                          /*~ bsr.w project */      \
    QV_ATL(a.cmp, lcmp) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                      /*~ cmpi.l #-1,d0 */      \
    QV_ATL(a.beq, lbeq) QV_BCCL(qv_cond(c, QV_CC_EQ), a.beq, a.anim, lanim);         /*~ beq.w +animate */     \
    QV_ATL(a.attr, lattr) QV_JSR(a.attr, a.zoom, M.attr);                            /*~ bsr.w attr */         \
    QV_ATL(a.zoom, lzoom) QV_JSR(a.zoom, a.draw, M.zoom);                            /*~ bsr.w zoom */         \
    QV_ATL(a.draw, ldraw) QV_JSR(a.draw, a.anim, M.draw);                            /*~ bsr.w draw */         \
    QV_ATL(a.anim, lanim) QV_JSR(a.anim, a.dec2, M.animate);                         /*~ bsr.w animate */      \
    QV_ATL(a.dec2, ldec2) qv_subi_at<uint16_t>(rt, 1, M.count);                      /*~ subq.w #1,count */    \
    HOOK(a.h3, lh3, M.hook_out)                                                                               \
    QV_ATL(a.rts3, lrts3) QV_RTS(a.rts3);                                            /* rts */

template <const cm_desc& M>
uint32_t slave_cm_main(uint32_t pc) {
    static constexpr cm_main_at a = cm_main_addrs(M.main, 0);
    QV_BEGIN(qvs_rt, M.main)
    CM_MAIN_BODY(M, a, CM_HOOK_DROP)
    QV_END((slave_cm_main<M>))
}
template <const cm_desc& M>
uint32_t slave_cm_main_hooked(uint32_t pc) {
    static constexpr cm_main_at a = cm_main_addrs(M.main, 4);
    QV_BEGIN(qvs_rt, M.main)
    CM_MAIN_BODY(M, a, CM_HOOK_KEEP)
    QV_END((slave_cm_main_hooked<M>))
}

// Project step (13): the slot through the perspective; work +2 = x' + 512,
// work +4 = floor(y' x 0x15554 / 65536) + 264; D0 as the perspective left it.
template <const cm_desc& M>
uint32_t slave_cm_project(uint32_t pc) {
    constexpr uint32_t P = M.project, S = M.slot, W = M.work;
    QV_BEGIN(qvs_rt, P)
    QV_ATL(P, l0) SET_DW(0, qv_load_at<uint16_t>(rt, S));                        /*~ move.w slot x,d0 */
    QV_ATL(P + 6, l6) SET_DW(1, qv_load_at<uint16_t>(rt, S + 2));                /*~ move.w slot y,d1 */
    QV_ATL(P + 12, l12) SET_DW(2, qv_load_at<uint16_t>(rt, S + 4));              /*~ move.w slot z,d2 */
    QV_ATL(P + 18, l18) QV_JSR(P + 18, P + 24, PERSPECTIVE);                     /*~ jsr $1C18A */
    SLAVE_MARKER_PLACE(P + 24, lp, W + 2, W + 4)
    QV_END((slave_cm_project<M>))
}

// Attribute step (17): 7 when z - 0x2000 has bit 15 clear, else k = ((z - 64)
// / 512) & 7 (unsigned), k - 1, or 48 for k = 0; into work +8.
template <const cm_desc& M>
uint32_t slave_cm_attr(uint32_t pc) {
    constexpr uint32_t A = M.attr, W = M.work + 8;
    QV_BEGIN(qvs_rt, A)
    QV_ATL(A, l0) SET_D(0, qv_moveq(c, 0));                                      /*~ moveq #0,d0 */
    QV_ATL(A + 2, l2)                                                            /*~ nop */
    QV_ATL(A + 4, l4) SET_DW(0, qv_load_at<uint16_t>(rt, M.slot + 4));           /*~ move.w slot z,d0 */
    QV_ATL(A + 10, l10) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,d1 */
    QV_ATL(A + 12, l12) SET_DW(1, qv_sub<uint16_t>(c, 0x2000, DW(1)));           /*~ subi.w #$2000,d1 */
    QV_ATL(A + 16, l16) QV_BCCL(qv_cond(c, QV_CC_PL), A + 16, A + 58, l58);      /*~ bpl.w +seven */
    QV_ATL(A + 20, l20) SET_DW(0, qv_sub<uint16_t>(c, 64, DW(0)));               /*~ subi.w #64,d0 */
    QV_ATL(A + 24, l24) qv_divu(rt, 0, 512);                                     /*~ divu.w #512,d0 */
    QV_ATL(A + 28, l28) SET_D(0, qv_and<uint32_t>(c, 7, D(0)));                  /*~ andi.l #7,d0 */
    QV_ATL(A + 34, l34) QV_BCCL(qv_cond(c, QV_CC_EQ), A + 34, A + 48, l48);      /*~ beq.w +band0 */
    QV_ATL(A + 38, l38) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                /*~ subq.w #1,d0 */
    QV_ATL(A + 40, l40) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,work+8 */
    QV_ATL(A + 46, l46) QV_RTS(A + 46);                                          // rts
    QV_ATL(A + 48, l48) qv_move_at<uint16_t>(rt, W, 48);                         /*~ move.w #48,work+8 */
    QV_ATL(A + 56, l56) QV_RTS(A + 56);                                          // rts
    QV_ATL(A + 58, l58) qv_move_at<uint16_t>(rt, W, 7);                          /*~ move.w #7,work+8 */
    QV_ATL(A + 66, l66) QV_RTS(A + 66);                                          // rts
    QV_END((slave_cm_attr<M>))
}

// Zoom step (16): nothing for z <= 0; q = k x 1280 / z (unsigned; on the
// overflow at z = 1 the dividend's low word); nothing when q has bit 15 set;
// at most the limit; into work +6.
template <const cm_desc& M>
uint32_t slave_cm_zoom(uint32_t pc) {
    constexpr uint32_t Z = M.zoom, W = M.work + 6;
    QV_BEGIN(qvs_rt, Z)
    QV_ATL(Z, l0) SET_D(1, qv_moveq(c, 0));                                      /*~ moveq #0,d1 */
    QV_ATL(Z + 2, l2) SET_DW(1, qv_load_at<uint16_t>(rt, M.slot + 4));           /*~ move.w slot z,d1 */
    QV_ATL(Z + 8, l8) qv_tst<uint16_t>(c, DW(1));                                /*~ tst.w d1 */
    QV_ATL(Z + 10, l10) QV_BCCL(qv_cond(c, QV_CC_EQ), Z + 10, Z + 56, l56);      /*~ beq.w +rts */
    QV_ATL(Z + 14, l14) QV_BCCL(qv_cond(c, QV_CC_MI), Z + 14, Z + 56, l56);      /*~ bmi.w +rts */
    QV_ATL(Z + 18, l18) SET_D(0, qv_moveq(c, M.zoom_k));                         /*~ moveq #k,d0 */
    QV_ATL(Z + 20, l20) SET_D(0, qv_mulu(c, 1280, DW(0)));                       /*~ mulu.w #1280,d0 */
    QV_ATL(Z + 24, l24) qv_divu(rt, 0, DW(1));                                   /*~ divu.w d1,d0 */
    QV_ATL(Z + 26, l26) qv_tst<uint16_t>(c, DW(0));                              /*~ tst.w d0 */
    QV_ATL(Z + 28, l28) QV_BCCL(qv_cond(c, QV_CC_MI), Z + 28, Z + 56, l56);      /*~ bmi.w +rts */
    QV_ATL(Z + 32, l32) qv_cmp<uint16_t>(c, uint16_t(M.limit + 1), DW(0));       /*~ cmpi.w #limit+1,d0 */
    QV_ATL(Z + 36, l36) QV_BCCL(qv_cond(c, QV_CC_CS), Z + 36, Z + 50, l50);      /*~ bcs.w +store */
    QV_ATL(Z + 40, l40) qv_move_at<uint16_t>(rt, W, M.limit);                    /*~ move.w #limit,work+6 */
    QV_ATL(Z + 48, l48) QV_RTS(Z + 48);                                          // rts
    QV_ATL(Z + 50, l50) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,work+6 */
    QV_ATL(Z + 56, l56) QV_RTS(Z + 56);                                          // rts
    QV_END((slave_cm_zoom<M>))
}

// Draw step (15): {shape, 0, x, y, zoom, zoom, attribute, 0} appended and
// linked, no check of the count.
template <const cm_desc& M>
uint32_t slave_cm_draw(uint32_t pc) {
    constexpr uint32_t D = M.draw, W = M.work;
    QV_BEGIN(qvs_rt, D)
    QV_ATL(D, l0) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));            /*~ movea.l $109000,a0 */
    QV_ATL(D + 6, l6) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, W));  /*~ move.w work,(a0)+ */
    QV_ATL(D + 12, l12) qv_move_postinc<uint16_t>(rt, 0, 0);                     /*~ move.w #0,(a0)+ */
    QV_ATL(D + 16, l16) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, W + 2)); /*~ move.w work+2,(a0)+ */
    QV_ATL(D + 22, l22) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, W + 4)); /*~ move.w work+4,(a0)+ */
    QV_ATL(D + 28, l28) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, W + 6)); /*~ move.w work+6,(a0)+ */
    QV_ATL(D + 34, l34) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, W + 6)); /*~ move.w work+6,(a0)+ */
    QV_ATL(D + 40, l40) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, W + 8)); /*~ move.w work+8,(a0)+ */
    QV_ATL(D + 46, l46) qv_move_postinc<uint16_t>(rt, 0, 0);                     /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(D + 50, lt)
    QV_ATL(D + 80, l80) QV_RTS(D + 80);                                          // rts
    QV_END((slave_cm_draw<M>))
}

namespace {

template <uint32_t E>
constexpr auto cm_main_cases = [] {
    constexpr cm_main_at a = cm_main_addrs(E, 0);
    return std::array<uint32_t, 18>{a.move, a.bne,  a.clr,  a.rts1, a.sub,  a.bmi,  a.base, a.dec1, a.rts2,
                                    a.proj, a.cmp,  a.beq,  a.attr, a.zoom, a.draw, a.anim, a.dec2, a.rts3};
}();
constexpr cm_main_at e2_at = cm_main_addrs(0x01B26A, 4);
constexpr uint32_t e2_main_cases[] = {0x01B26A,   e2_at.move, e2_at.bne,  e2_at.clr,  e2_at.h1,   e2_at.rts1,
                                      e2_at.sub,  e2_at.bmi,  e2_at.base, e2_at.dec1, e2_at.h2,   e2_at.rts2,
                                      e2_at.proj, e2_at.cmp,  e2_at.beq,  e2_at.attr, e2_at.zoom, e2_at.draw,
                                      e2_at.anim, e2_at.dec2, e2_at.h3,   e2_at.rts3};
static_assert(e2_main_cases[0] == 0x01B26A && e2_at.rts3 == 0x01B2C8);

// A part's case list: its offsets from the entry B.
template <uint32_t B, size_t N>
constexpr std::array<uint32_t, N> cm_shift(const uint32_t (&o)[N]) {
    std::array<uint32_t, N> r{};
    for (size_t i = 0; i < N; i++) r[i] = B + o[i];
    return r;
}
constexpr uint32_t cm_project_offsets[] = {0, 6, 12, 18, 24, 28, 30, 32, 34, 40, 46, 54, 62};
constexpr uint32_t cm_attr_offsets[] = {0, 2, 4, 10, 12, 16, 20, 24, 28, 34, 38, 40, 46, 48, 56, 58, 66};
constexpr uint32_t cm_zoom_offsets[] = {0, 2, 8, 10, 14, 18, 20, 24, 26, 28, 32, 36, 40, 48, 50, 56};
constexpr uint32_t cm_draw_offsets[] = {0, 6, 12, 16, 22, 28, 34, 40, 46, 50, 56, 62, 68, 74, 80};
template <uint32_t B>
constexpr auto cm_project_cases = cm_shift<B>(cm_project_offsets);
template <uint32_t B>
constexpr auto cm_attr_cases = cm_shift<B>(cm_attr_offsets);
template <uint32_t B>
constexpr auto cm_zoom_cases = cm_shift<B>(cm_zoom_offsets);
template <uint32_t B>
constexpr auto cm_draw_cases = cm_shift<B>(cm_draw_offsets);

#define CM_PART(NAME, FN, CASES, ENTRY, LAST, N, M) \
    {NAME, ENTRY, LAST, N, FN<M>, CASES<ENTRY>.data(), CASES<ENTRY>.size()}
#define CM_PARTS(P, M, PRJ, ANI, ATT, ZOO, DRW)                                              \
    CM_PART(P "_project", slave_cm_project, cm_project_cases, PRJ, PRJ + 62, 13, M),          \
    SLAVE_ODD_STEP_DESC(P "_animate", ANI, M.work),                                            \
    CM_PART(P "_attr", slave_cm_attr, cm_attr_cases, ATT, ATT + 66, 17, M),                   \
    CM_PART(P "_zoom", slave_cm_zoom, cm_zoom_cases, ZOO, ZOO + 56, 16, M),                   \
    CM_PART(P "_draw", slave_cm_draw, cm_draw_cases, DRW, DRW + 80, 15, M)

}  // namespace

extern const qv_fn_desc slave_countdown_markers_fns[] = {
    {"slave_marker_t", 0x01AF82, 0x01AFD0, 18, slave_cm_main<cm_t>, cm_main_cases<0x01AF82>.data(),
     cm_main_cases<0x01AF82>.size()},
    CM_PARTS("slave_marker_t", cm_t, 0x01AFD2, 0x01B012, 0x01B026, 0x01B06A, 0x01B0A4),
    {"slave_marker_e1", 0x01B0F6, 0x01B144, 18, slave_cm_main<cm_e1>, cm_main_cases<0x01B0F6>.data(),
     cm_main_cases<0x01B0F6>.size()},
    CM_PARTS("slave_marker_e1", cm_e1, 0x01B146, 0x01B186, 0x01B19A, 0x01B1DE, 0x01B218),
    {"slave_marker_e2", 0x01B26A, 0x01B2C8, 22, slave_cm_main_hooked<cm_e2>, e2_main_cases, std::size(e2_main_cases)},
    CM_PARTS("slave_marker_e2", cm_e2, 0x01B2CA, 0x01B30A, 0x01B31E, 0x01B362, 0x01B39C),
    SLAVE_LONE_RTS_DESC("slave_rts_1b3ee", 0x01B3EE),
    SLAVE_LONE_RTS_DESC("slave_rts_1b412", 0x01B412),
};
extern const uint32_t slave_countdown_markers_fns_n = std::size(slave_countdown_markers_fns);
