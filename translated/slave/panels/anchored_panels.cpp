// Anchored caption panels: a two-line caption placed at an offset from a
// screen point of slave_caption_points, with a panel box behind it and a
// blinking icon near the point. The first ROM text descriptor is copied to
// 0x10D720 and moved; the second line uses the second descriptor's string 16
// pixels lower. Some move their point on every run.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t copy_desc = 0x10D720;
constexpr uint32_t panel_x = 0x10D704, panel_y = 0x10D706, panel_w = 0x10D70A, panel_h = 0x10D70C;
constexpr uint32_t icon_shape = 0x10D70E, icon_x = 0x10D710, icon_y = 0x10D712, icon_w = 0x10D714,
                   icon_h = 0x10D716;
constexpr uint32_t print_desc = 0x105000, print_base = 0x105004;
constexpr uint32_t part_panel = 0x00A9DE, part_text = 0x00AE2E, part_icon = 0x00AA54;

struct anchored {
    uint32_t entry;
    uint32_t px, py;         // the point's words
    uint32_t desc1, desc2;   // the ROM text descriptors
    int16_t text_dx, text_dy;
    uint16_t panel_dx, units_w;
    int16_t icon_dx, icon_dy;   // +16 or -16
    uint16_t icon_wd, icon_ht;
    int16_t move_x, move_y;     // the point's change
};
constexpr anchored a032{0x00A032, 0x101210, 0x101212, 0x00ABE8, 0x00ABF4, 32, 36, 48, 7, 16, 16, 32, 0x8020, 0, 0};
constexpr anchored a114{0x00A114, 0x10120C, 0x10120E, 0x00ABD0, 0x00ABDC, 32, 36, 40, 6, 16, 16, 32, 0x8020, 0, 0};
constexpr anchored a454{0x00A454, 0x101214, 0x101216, 0x00AB40, 0x00AB4C, 28, -64, 88, 12, 16, -16, 32, 32, 12, -16};
constexpr anchored a6c6{0x00A6C6, 0x101208, 0x10120A, 0x00AAEC, 0x00AAF8, 28, 32, 56, 8, 16, 16, 32, 0x8020, 0, 0};
constexpr anchored a7a0{0x00A7A0, 0x101204, 0x101206, 0x00AAD4, 0x00AAE0, 28, 32, 40, 6, 16, 16, 32, 0x8020, -4, -4};
constexpr anchored a8fa{0x00A8FA, 0x101200, 0x101202, 0x00AAB0, 0x00AABC, -103, 32, 56, 8, -16, 16, 0x8020, 0x8020, 4, -4};

// A 16-bit addition of a signed constant: addi/addq for positive, subi/subq for negative.
template <typename T>
inline T anch_add(qv_cpu& c, int16_t v, T d) {
    return v < 0 ? qv_sub<T>(c, T(-v), d) : qv_add<T>(c, T(v), d);
}

// The descriptor copy moved to the point + the text offset (12 instructions).
#define ANCH_HEAD(E)                                                                                         \
    QV_ATL((E) + 0, h0) SET_A(2, D.desc1);                                    /*~ lea desc1.w,a2 */            \
    QV_ATL((E) + 4, h4)                                                       /*~ nop */                       \
    QV_ATL((E) + 6, h6) SET_A(1, copy_desc);                                  /*~ lea $10D720.l,a1 */          \
    QV_ATL((E) + 12, h12) qv_wr<uint32_t>(rt, A(1), qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));         \
    SET_A(2, A(2) + 4);                                                       /*~ move.l (a2)+,(a1) */         \
    QV_ATL((E) + 14, h14) qv_wr<uint32_t>(rt, A(1) + 4, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));     \
    SET_A(2, A(2) + 4);                                                       /*~ move.l (a2)+,4(a1) */        \
    QV_ATL((E) + 18, h18) qv_wr<uint32_t>(rt, A(1) + 8, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));     \
    SET_A(2, A(2) + 4);                                                       /*~ move.l (a2)+,8(a1) */        \
    QV_ATL((E) + 22, h22) SET_DW(0, qv_load_at<uint16_t>(rt, D.px));          /*~ move.w px.l,d0 */            \
    QV_ATL((E) + 28, h28) SET_DW(1, qv_load_at<uint16_t>(rt, D.py));          /*~ move.w py.l,d1 */            \
    QV_ATL((E) + 34, h34) SET_DW(0, anch_add<uint16_t>(c, D.text_dx, DW(0))); /*~ addi.w/subi.w #dx,d0 */      \
    QV_ATL((E) + 38, h38) SET_DW(1, anch_add<uint16_t>(c, D.text_dy, DW(1))); /*~ addi.w/subi.w #dy,d1 */      \
    QV_ATL((E) + 42, h42) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,(a1) */ \
    QV_ATL((E) + 44, h44) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,2(a1) */

// The panel at the copy's place + its offset, from memory (7 instructions).
#define ANCH_PANEL_MEM(X)                                                                                    \
    QV_ATL((X) + 0, p0) qv_wr<uint16_t>(rt, panel_x, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));        \
                                                                              /*~ move.w (a1),$10D704.l */     \
    QV_ATL((X) + 6, p6) qv_addi_at<uint16_t>(rt, D.panel_dx, panel_x);        /*~ addi.w #dx,$10D704.l */      \
    QV_ATL((X) + 14, p14) qv_wr<uint16_t>(rt, panel_y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));  \
                                                                              /*~ move.w 2(a1),$10D706.l */    \
    QV_ATL((X) + 22, p22) qv_addi_at<uint16_t>(rt, 8, panel_y);               /*~ addq.w #8,$10D706.l */       \
    ANCH_UNITS((X) + 28)
// The same from D0 and D1.
#define ANCH_PANEL_REG(X)                                                                                    \
    QV_ATL((X) + 0, p0) SET_DW(0, qv_add<uint16_t>(c, D.panel_dx, DW(0)));    /*~ addi.w #dx,d0 */             \
    QV_ATL((X) + 4, p4) SET_DW(1, qv_add<uint16_t>(c, 8, DW(1)));             /*~ addq.w #8,d1 */              \
    QV_ATL((X) + 6, p6) qv_wr<uint16_t>(rt, panel_x, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10D704.l */ \
    QV_ATL((X) + 12, p12) qv_wr<uint16_t>(rt, panel_y, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,$10D706.l */ \
    ANCH_UNITS((X) + 18)
#define ANCH_UNITS(X)                                                                                        \
    QV_ATL((X) + 0, u0) qv_move_at<uint16_t>(rt, panel_w, D.units_w);         /*~ move.w #w,$10D70A.l */       \
    QV_ATL((X) + 8, u8) qv_move_at<uint16_t>(rt, panel_h, 2);                 /*~ move.w #2,$10D70C.l */       \
    QV_ATL((X) + 16, u16) QV_JSR((X) + 16, (X) + 20, part_panel);             /* bsr $A9DE */

#define ANCH_BASE(X) QV_ATL(X, b0) qv_move_at<uint16_t>(rt, print_base, 0); /*~ move.w #0,$105004.l */

// Both lines (11 instructions).
#define ANCH_LINES(X)                                                                                        \
    QV_ATL((X) + 0, l0) qv_move_at<uint32_t>(rt, print_desc, copy_desc);      /*~ move.l #$10D720,$105000.l */ \
    QV_ATL((X) + 10, l10) QV_JSR((X) + 10, (X) + 14, part_text);              /* bsr $AE2E */                  \
    QV_ATL((X) + 14, l14)                                                     /*~ nop */                       \
    QV_ATL((X) + 16, l16) qv_move_at<uint32_t>(rt, print_desc, copy_desc);    /*~ move.l #$10D720,$105000.l */ \
    QV_ATL((X) + 26, l26) SET_A(1, copy_desc);                                /*~ lea $10D720.l,a1 */          \
    QV_ATL((X) + 32, l32) SET_A(2, D.desc2);                                  /*~ lea desc2.w,a2 */            \
    QV_ATL((X) + 36, l36)                                                     /*~ nop */                       \
    QV_ATL((X) + 38, l38) qv_wr<uint16_t>(rt, A(1) + 2, qv_add<uint16_t>(c, 16, qv_rd<uint16_t>(rt, A(1) + 2))); \
                                                                              /*~ addi.w #16,2(a1) */          \
    QV_ATL((X) + 44, l44) qv_wr<uint32_t>(rt, A(1) + 8, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2) + 8))); \
                                                                              /*~ move.l 8(a2),8(a1) */        \
    QV_ATL((X) + 50, l50) QV_JSR((X) + 50, (X) + 54, part_text);              /* bsr $AE2E */                  \
    QV_ATL((X) + 54, l54)                                                     /*~ nop */

// The icon's words from the point (7 instructions).
#define ANCH_ICON(X)                                                                                         \
    QV_ATL((X) + 0, i0) qv_move_at<uint16_t>(rt, icon_shape, 1113);           /*~ move.w #1113,$10D70E.l */    \
    QV_ATL((X) + 8, i8) qv_wr<uint16_t>(rt, icon_x, qv_load_at<uint16_t>(rt, D.px)); /*~ move.w px.l,$10D710.l */ \
    QV_ATL((X) + 18, i18) qv_wr<uint16_t>(rt, icon_x, anch_add<uint16_t>(c, D.icon_dx, qv_rd<uint16_t>(rt, icon_x))); \
                                                                              /*~ addi.w/subi.w #16,$10D710.l */ \
    QV_ATL((X) + 26, i26) qv_wr<uint16_t>(rt, icon_y, qv_load_at<uint16_t>(rt, D.py)); /*~ move.w py.l,$10D712.l */ \
    QV_ATL((X) + 36, i36) qv_wr<uint16_t>(rt, icon_y, anch_add<uint16_t>(c, D.icon_dy, qv_rd<uint16_t>(rt, icon_y))); \
                                                                              /*~ addi.w/subi.w #16,$10D712.l */ \
    QV_ATL((X) + 44, i44) qv_move_at<uint16_t>(rt, icon_w, D.icon_wd);        /*~ move.w #w,$10D714.l */       \
    QV_ATL((X) + 52, i52) qv_move_at<uint16_t>(rt, icon_h, D.icon_ht);        /*~ move.w #h,$10D716.l */

// The point's change: two instructions of STEP bytes.
#define ANCH_MOVE(X, STEP)                                                                                   \
    QV_ATL((X) + 0, m0) qv_wr<uint16_t>(rt, D.px, anch_add<uint16_t>(c, D.move_x, qv_rd<uint16_t>(rt, D.px)));  \
                                                                              /*~ addi/subq.w #n,px.l */       \
    QV_ATL((X) + (STEP), m1) qv_wr<uint16_t>(rt, D.py, anch_add<uint16_t>(c, D.move_y, qv_rd<uint16_t>(rt, D.py))); \
                                                                              /*~ subi/subq.w #n,py.l */
#define ANCH_TAIL(X)                                                                                         \
    QV_ATL((X) + 0, t0) QV_JSR((X) + 0, (X) + 4, part_icon);                  /* bsr $AA54 */                  \
    QV_ATL((X) + 4, t4) QV_RTS((X) + 4);                                      /* rts */

// Panel from memory, shape base, no point change (0xA032, 0xA114).
template <const anchored& D>
uint32_t slave_anchored_plain(uint32_t pc) {
    QV_BEGIN(qvs_rt, D.entry)
    ANCH_HEAD(D.entry)
    ANCH_PANEL_MEM(D.entry + 48)
    ANCH_BASE(D.entry + 96)
    ANCH_LINES(D.entry + 104)
    ANCH_ICON(D.entry + 160)
    ANCH_TAIL(D.entry + 220)
    QV_END((slave_anchored_plain<D>))
}
// The point moved after the icon's words (0xA454).
template <const anchored& D>
uint32_t slave_anchored_late_move(uint32_t pc) {
    QV_BEGIN(qvs_rt, D.entry)
    ANCH_HEAD(D.entry)
    ANCH_PANEL_MEM(D.entry + 48)
    ANCH_BASE(D.entry + 96)
    ANCH_LINES(D.entry + 104)
    ANCH_ICON(D.entry + 160)
    ANCH_MOVE(D.entry + 220, 8)
    ANCH_TAIL(D.entry + 236)
    QV_END((slave_anchored_late_move<D>))
}
// No shape base store (0xA6C6).
template <const anchored& D>
uint32_t slave_anchored_no_base(uint32_t pc) {
    QV_BEGIN(qvs_rt, D.entry)
    ANCH_HEAD(D.entry)
    ANCH_PANEL_MEM(D.entry + 48)
    ANCH_LINES(D.entry + 96)
    ANCH_ICON(D.entry + 152)
    ANCH_TAIL(D.entry + 212)
    QV_END((slave_anchored_no_base<D>))
}
// Panel from the registers, the point moved before the icon (0xA7A0, 0xA8FA).
template <const anchored& D>
uint32_t slave_anchored_drift(uint32_t pc) {
    QV_BEGIN(qvs_rt, D.entry)
    ANCH_HEAD(D.entry)
    ANCH_PANEL_REG(D.entry + 48)
    ANCH_BASE(D.entry + 86)
    ANCH_LINES(D.entry + 94)
    ANCH_MOVE(D.entry + 150, 6)
    ANCH_ICON(D.entry + 162)
    ANCH_TAIL(D.entry + 222)
    QV_END((slave_anchored_drift<D>))
}
#undef ANCH_HEAD
#undef ANCH_PANEL_MEM
#undef ANCH_PANEL_REG
#undef ANCH_UNITS
#undef ANCH_BASE
#undef ANCH_LINES
#undef ANCH_ICON
#undef ANCH_MOVE
#undef ANCH_TAIL

#define HEAD_C(E) E, E + 4, E + 6, E + 12, E + 14, E + 18, E + 22, E + 28, E + 34, E + 38, E + 42, E + 44
#define PMEM_C(X) X, X + 6, X + 14, X + 22, X + 28, X + 36, X + 44
#define PREG_C(X) X, X + 4, X + 6, X + 12, X + 18, X + 26, X + 34
#define LINES_C(X) X, X + 10, X + 14, X + 16, X + 26, X + 32, X + 36, X + 38, X + 44, X + 50, X + 54
#define ICON_C(X) X, X + 8, X + 18, X + 26, X + 36, X + 44, X + 52
#define PLAIN_C(E) {HEAD_C(E), PMEM_C(E + 48), E + 96, LINES_C(E + 104), ICON_C(E + 160), E + 220, E + 224}
const uint32_t a032_cases[] = PLAIN_C(0x00A032);
const uint32_t a114_cases[] = PLAIN_C(0x00A114);
const uint32_t a454_cases[] = {HEAD_C(0x00A454), PMEM_C(0x00A454 + 48), 0x00A454 + 96, LINES_C(0x00A454 + 104),
                               ICON_C(0x00A454 + 160), 0x00A454 + 220, 0x00A454 + 228, 0x00A454 + 236,
                               0x00A454 + 240};
const uint32_t a6c6_cases[] = {HEAD_C(0x00A6C6), PMEM_C(0x00A6C6 + 48), LINES_C(0x00A6C6 + 96),
                               ICON_C(0x00A6C6 + 152), 0x00A6C6 + 212, 0x00A6C6 + 216};
#define DRIFT_C(E)                                                                                        \
    {HEAD_C(E), PREG_C(E + 48), E + 86, LINES_C(E + 94), E + 150, E + 156, ICON_C(E + 162), E + 222, E + 226}
const uint32_t a7a0_cases[] = DRIFT_C(0x00A7A0);
const uint32_t a8fa_cases[] = DRIFT_C(0x00A8FA);
#undef HEAD_C
#undef PMEM_C
#undef PREG_C
#undef LINES_C
#undef ICON_C
#undef PLAIN_C
#undef DRIFT_C

}  // namespace

extern const qv_fn_desc slave_anchored_panels_fns[] = {
    {"slave_panel_caption_a032", 0x00A032, 0x00A112, 40, slave_anchored_plain<a032>, a032_cases, std::size(a032_cases)},
    {"slave_panel_caption_a114", 0x00A114, 0x00A1F4, 40, slave_anchored_plain<a114>, a114_cases, std::size(a114_cases)},
    {"slave_panel_caption_a454", 0x00A454, 0x00A544, 42, slave_anchored_late_move<a454>, a454_cases,
     std::size(a454_cases)},
    {"slave_panel_caption_a6c6", 0x00A6C6, 0x00A79E, 39, slave_anchored_no_base<a6c6>, a6c6_cases,
     std::size(a6c6_cases)},
    {"slave_panel_caption_a7a0", 0x00A7A0, 0x00A882, 42, slave_anchored_drift<a7a0>, a7a0_cases, std::size(a7a0_cases)},
    {"slave_panel_caption_a8fa", 0x00A8FA, 0x00A9DC, 42, slave_anchored_drift<a8fa>, a8fa_cases, std::size(a8fa_cases)},
};
extern const uint32_t slave_anchored_panels_fns_n = std::size(slave_anchored_panels_fns);
