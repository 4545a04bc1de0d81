// The timed marker list (four records of the master at 0x900F00) and the
// single projected marker over point P (countdown 0x902706): per record, 0
// clears it, 46 and up waits with shape 1003, below that the object's vector
// is rotated and projected and the marker drawn sized and coloured by depth
// (no draw when the zoom has bit 15 set), the shape steps on odd frames up
// to 1025 and the countdown falls. One body over a descriptor: the list
// record's words at 2(a4,d6.w) and 4(a4,d6.w), or the single marker's
// absolute words; the list alone clears the record's +0. Each is bracketed
// by two empty hooks.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/markers/lone_rts.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t PERSPECTIVE = 0x01C18A, ROTATE3 = 0x01AD16, FRAME_COUNT_LOW = 0x100007;
constexpr uint32_t LIST_BASE = 0x900F00, RECORDS = 0x904000;
constexpr uint32_t CAM_X = 0x900808, CAM_Y = 0x90080A, CAM_Z = 0x90080C;
constexpr uint32_t REL_X = 0x107006, REL_Y = 0x107008, REL_Z = 0x10700A, ROT_X = 0x107040;

struct tl_desc {
    uint32_t main, vector, draw, animate, attr, hook_in, hook_out;
    uint32_t depth;    // depth word
    uint32_t shape;    // shape word, 0: the list record's +4
    uint32_t count;    // countdown word, 0: the list record's +2
    uint16_t passes;   // D7: records - 1
};
constexpr tl_desc tl_list{0x01B436, 0x01B500, 0x01B544, 0x01B588, 0x01B5AA, 0x01B5E2, 0x01B606,
                          0x10FCB6, 0,        0,        3};
constexpr tl_desc tl_single{0x01B62A, 0x01B6FA, 0x01B740, 0x01B786, 0x01B7AE, 0x01B7E6, 0x01B80A,
                            0x10FD1C, 0x10FD1E, 0x902706, 0};

// Extra bytes of an absolute operand over d8(a4,d6.w).
template <const tl_desc& M>
constexpr uint32_t tl_k = M.count ? 2 : 0;

// The record's countdown and shape words.
template <const tl_desc& M>
inline uint32_t tl_count_at(qv_cpu& c) {
    if constexpr (M.count != 0) return M.count;
    else return qv_ea_idx(qv_a(c, 4), 2, qv_d(c, 6), true);
}
template <const tl_desc& M>
inline uint32_t tl_shape_at(qv_cpu& c) {
    if constexpr (M.shape != 0) return M.shape;
    else return qv_ea_idx(qv_a(c, 4), 4, qv_d(c, 6), true);
}

struct tl_main_at {
    uint32_t loop, bne, clr0, clr2, clr4, bra1, wait, bmi, base, bra2, show, rot, ld0, ld1, ld2, st, persp, muls,
        add1, add2, swap, cmpl, beq1, moveq3, ldz, tst3, beq2, bmi2, moveq72, mulu, divu, andi, tst2, bmi3, cmpi,
        bcs, lim, attr, draw, anim, dec, next, dbf, hout, rts;
};
// k: extra bytes of an absolute operand; c0: bytes of the list's clear of +0.
constexpr tl_main_at tl_main_addrs(uint32_t e, uint32_t k, uint32_t c0) {
    tl_main_at a{};
    a.loop = e + 20;
    a.bne = a.loop + 4 + k;
    a.clr0 = a.bne + 4;
    a.clr2 = a.clr0 + c0;
    a.clr4 = a.clr2 + 4 + k;
    a.bra1 = a.clr4 + 4 + k;
    a.wait = a.bra1 + 4;
    a.bmi = a.wait + 4;
    a.base = a.bmi + 4;
    a.bra2 = a.base + 6 + k;
    a.show = a.bra2 + 4;
    a.rot = a.show + 4;
    a.ld0 = a.rot + 6;
    a.ld1 = a.ld0 + 6;
    a.ld2 = a.ld1 + 6;
    a.st = a.ld2 + 6;
    a.persp = a.st + 6;
    a.muls = a.persp + 6;
    a.add1 = a.muls + 4;
    a.add2 = a.add1 + 2;
    a.swap = a.add2 + 2;
    a.cmpl = a.swap + 2;
    a.beq1 = a.cmpl + 6;
    a.moveq3 = a.beq1 + 4;
    a.ldz = a.moveq3 + 2;
    a.tst3 = a.ldz + 6;
    a.beq2 = a.tst3 + 2;
    a.bmi2 = a.beq2 + 4;
    a.moveq72 = a.bmi2 + 4;
    a.mulu = a.moveq72 + 2;
    a.divu = a.mulu + 4;
    a.andi = a.divu + 2;
    a.tst2 = a.andi + 6;
    a.bmi3 = a.tst2 + 2;
    a.cmpi = a.bmi3 + 4;
    a.bcs = a.cmpi + 4;
    a.lim = a.bcs + 4;
    a.attr = a.lim + 4;
    a.draw = a.attr + 4;
    a.anim = a.draw + 4;
    a.dec = a.anim + 4;
    a.next = a.dec + 4 + k;
    a.dbf = a.next + 4;
    a.hout = a.dbf + 4;
    a.rts = a.hout + 4;
    return a;
}
constexpr tl_main_at list_at = tl_main_addrs(0x01B436, 0, 4);
constexpr tl_main_at single_at = tl_main_addrs(0x01B62A, 2, 0);
static_assert(list_at.rts == 0x01B4FE && single_at.rts == 0x01B6F8);

}  // namespace

// The list's clear of the record's +0 at AT, or nothing.
#define TL_CLR0_KEEP(AT) \
    QV_ATL(AT, lclr0) qv_clr_at<uint16_t>(rt, qv_ea_idx(A(4), 0, D(6), true)); /*~ clr.w 0(a4,d6.w) */
#define TL_CLR0_DROP(AT)

// The main routine over descriptor M with its addresses a.
#define TL_MAIN_BODY(M, a, CLR0)                                                                                  \
    QV_ATL(M.main, lh0) QV_JSR(M.main, M.main + 4, M.hook_in);                        /*~ bsr.w hook */           \
    QV_ATL(M.main + 4, l4) SET_A(4, LIST_BASE);                                       /*~ lea $900F00,a4 */       \
    QV_ATL(M.main + 10, l10) SET_A(5, RECORDS);                                       /*~ lea $904000,a5 */       \
    QV_ATL(M.main + 16, l16) SET_D(6, qv_moveq(c, 0));                                /*~ moveq #0,d6 */          \
    QV_ATL(M.main + 18, l18) SET_D(7, qv_moveq(c, M.passes));                         /*~ moveq #passes,d7 */     \
    /* step: the record's countdown: 0 frees it */                                                                \
    QV_ATL(a.loop, lloop) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, tl_count_at<M>(c))));              \
    /*~ move.w 2(a4,d6.w)/count,d0 */                                                                             \
    QV_ATL(a.bne, lbne) QV_BCCL(qv_cond(c, QV_CC_NE), a.bne, a.wait, lwait);          /*~ bne.w +wait */          \
    CLR0(a.clr0)                                                                                                  \
    QV_ATL(a.clr2, lclr2) qv_clr_at<uint16_t>(rt, tl_count_at<M>(c));                 /*~ clr.w 2(a4,d6.w)/count */ \
    QV_ATL(a.clr4, lclr4) qv_clr_at<uint16_t>(rt, tl_shape_at<M>(c));                 /*~ clr.w 4(a4,d6.w)/shape */ \
    QV_ATL(a.bra1, lbra1) QV_GOTOL(a.bra1, a.next, lnext);                            /*~ bra.w +next */          \
    /* step: 46 and up waits with shape 1003 */                                                                   \
    QV_ATL(a.wait, lwait) SET_DW(0, qv_sub<uint16_t>(c, 46, DW(0)));                  /*~ subi.w #46,d0 */        \
    QV_ATL(a.bmi, lbmi) QV_BCCL(qv_cond(c, QV_CC_MI), a.bmi, a.show, lshow);          /*~ bmi.w +show */          \
    QV_ATL(a.base, lbase) qv_move_at<uint16_t>(rt, tl_shape_at<M>(c), 1003);          /*~ move.w #1003,shape */   \
    QV_ATL(a.bra2, lbra2) QV_GOTOL(a.bra2, a.anim, lanim);                            /*~ bra.w +animate */       \
    /* step: vector, rotation, perspective, y scaled by 0x15554 / 65536 */                                        \
    QV_ATL(a.show, lshow) QV_JSR(a.show, a.rot, M.vector);                            /*~ bsr.w vector */         \
    QV_ATL(a.rot, lrot) QV_JSR(a.rot, a.ld0, ROTATE3);                                /*~ jsr $1AD16 */           \
    QV_ATL(a.ld0, lld0) SET_DW(0, qv_load_at<uint16_t>(rt, ROT_X));                   /*~ move.w $107040,d0 */    \
    QV_ATL(a.ld1, lld1) SET_DW(1, qv_load_at<uint16_t>(rt, ROT_X + 2));               /*~ move.w $107042,d1 */    \
    QV_ATL(a.ld2, lld2) SET_DW(2, qv_load_at<uint16_t>(rt, ROT_X + 4));               /*~ move.w $107044,d2 */    \
    QV_ATL(a.st, lst) qv_wr<uint16_t>(rt, M.depth, qv_move<uint16_t>(c, DW(2)));      /*~ move.w d2,depth */      \
    QV_ATL(a.persp, lpersp) QV_JSR(a.persp, a.muls, PERSPECTIVE);                     /*~ jsr $1C18A */           \
    QV_ATL(a.muls, lmuls) SET_D(1, qv_muls(c, 0x5555, DW(1)));                        /*~ muls.w #$5555,d1 */     \
    QV_ATL(a.add1, ladd1) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                  /*~ add.l d1,d1 */          \
    QV_ATL(a.add2, ladd2) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                  /*~ add.l d1,d1 */          \
    QV_ATL(a.swap, lswap) SET_D(1, qv_swap(c, D(1)));                                 /*~ swap d1 */              \
    QV_ATL(a.cmpl, lcmpl) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                     /*~ cmpi.l #-1,d0 */        \
    QV_ATL(a.beq1, lbeq1) QV_BCCL(qv_cond(c, QV_CC_EQ), a.beq1, a.anim, lanim);       /*~ beq.w +animate */       \
    /* step: zoom 72 x 1280 / depth, none for depth <= 0 or bit 15, at most 287 */                                \
    QV_ATL(a.moveq3, lmoveq3) SET_D(3, qv_moveq(c, 0));                               /*~ moveq #0,d3 */          \
    QV_ATL(a.ldz, lldz) SET_DW(3, qv_load_at<uint16_t>(rt, M.depth));                 /*~ move.w depth,d3 */      \
    QV_ATL(a.tst3, ltst3) qv_tst<uint16_t>(c, DW(3));                                 /*~ tst.w d3 */             \
    QV_ATL(a.beq2, lbeq2) QV_BCCL(qv_cond(c, QV_CC_EQ), a.beq2, a.anim, lanim);       /*~ beq.w +animate */       \
    QV_ATL(a.bmi2, lbmi2) QV_BCCL(qv_cond(c, QV_CC_MI), a.bmi2, a.anim, lanim);       /*~ bmi.w +animate */       \
    QV_ATL(a.moveq72, lmoveq72) SET_D(2, qv_moveq(c, 72));                            /*~ moveq #72,d2 */         \
    QV_ATL(a.mulu, lmulu) SET_D(2, qv_mulu(c, 1280, DW(2)));                          /*~ mulu.w #1280,d2 */      \
    QV_ATL(a.divu, ldivu) qv_divu(rt, 2, DW(3));                                      /*~ divu.w d3,d2 */         \
    QV_ATL(a.andi, landi) SET_D(2, qv_and<uint32_t>(c, 0xFFFF, D(2)));                /*~ andi.l #$FFFF,d2 */     \
    QV_ATL(a.tst2, ltst2) qv_tst<uint16_t>(c, DW(2));                                 /*~ tst.w d2 */             \
    QV_ATL(a.bmi3, lbmi3) QV_BCCL(qv_cond(c, QV_CC_MI), a.bmi3, a.anim, lanim);       /*~ bmi.w +animate */       \
    QV_ATL(a.cmpi, lcmpi) qv_cmp<uint16_t>(c, 288, DW(2));                            /*~ cmpi.w #288,d2 */       \
    QV_ATL(a.bcs, lbcs) QV_BCCL(qv_cond(c, QV_CC_CS), a.bcs, a.attr, lattr);          /*~ bcs.w +attr */          \
    QV_ATL(a.lim, llim) SET_DW(2, qv_move<uint16_t>(c, 287));                         /*~ move.w #287,d2 */       \
    QV_ATL(a.attr, lattr) QV_JSR(a.attr, a.draw, M.attr);                             /*~ bsr.w attr */           \
    QV_ATL(a.draw, ldraw) QV_JSR(a.draw, a.anim, M.draw);                             /*~ bsr.w draw */           \
    /* step: shape step and countdown, then the next record */                                                    \
    QV_ATL(a.anim, lanim) QV_JSR(a.anim, a.dec, M.animate);                           /*~ bsr.w animate */        \
    QV_ATL(a.dec, ldec) qv_subi_at<uint16_t>(rt, 1, tl_count_at<M>(c));               /*~ subq.w #1,2(a4,d6.w)/count */ \
    QV_ATL(a.next, lnext) SET_DW(6, qv_add<uint16_t>(c, 8, DW(6)));                   /*~ addi.w #8,d6 */         \
    QV_ATL(a.dbf, ldbf) QV_DBCCL(QV_CC_F, 7, a.dbf, a.loop, lloop);                   /*~ dbf d7,loop */          \
    QV_ATL(a.hout, lhout) QV_JSR(a.hout, a.rts, M.hook_out);                          /*~ bsr.w hook */           \
    QV_ATL(a.rts, lrts) QV_RTS(a.rts);                                                /* rts */

uint32_t slave_markers_f00(uint32_t pc) {
    QV_BEGIN(qvs_rt, tl_list.main)
    TL_MAIN_BODY(tl_list, list_at, TL_CLR0_KEEP)
    QV_END(slave_markers_f00)
}
uint32_t slave_marker_p1(uint32_t pc) {
    QV_BEGIN(qvs_rt, tl_single.main)
    TL_MAIN_BODY(tl_single, single_at, TL_CLR0_DROP)
    QV_END(slave_marker_p1)
}

// The list record's object vector (17): R = 0x904000 + (record +0); D5 = the
// offset; 0x107006 = 2 (x - camera x), 0x107008 = y - (-camera y) + 50,
// 0x10700A = -2 (z - camera z).
uint32_t slave_markers_f00_vector(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01B500)
    QV_AT(0x01B500) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(6), true))));
    /*~ move.w 0(a4,d6.w),d5 */
    QV_AT(0x01B504) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 0, D(5), true))));
    /*~ move.w 0(a5,d5.w),d0 */
    QV_AT(0x01B508) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0)));   /*~ sub.w $900808,d0 */
    QV_AT(0x01B50E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x01B510) qv_wr<uint16_t>(rt, REL_X, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,$107006 */
    QV_AT(0x01B516) SET_DW(0, qv_load_at<uint16_t>(rt, CAM_Y));                          /*~ move.w $90080A,d0 */
    QV_AT(0x01B51C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                               /*~ neg.w d0 */
    QV_AT(0x01B51E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 8, D(5), true))));
    /*~ move.w 8(a5,d5.w),d1 */
    QV_AT(0x01B522) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                        /*~ sub.w d0,d1 */
    QV_AT(0x01B524) SET_DW(1, qv_add<uint16_t>(c, 50, DW(1)));                           /*~ addi.w #50,d1 */
    QV_AT(0x01B528) qv_wr<uint16_t>(rt, REL_Y, qv_move<uint16_t>(c, DW(1)));             /*~ move.w d1,$107008 */
    QV_AT(0x01B52E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(5), true))));
    /*~ move.w 2(a5,d5.w),d0 */
    QV_AT(0x01B532) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(0)));   /*~ sub.w $90080C,d0 */
    QV_AT(0x01B538) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x01B53A) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                               /*~ neg.w d0 */
    QV_AT(0x01B53C) qv_wr<uint16_t>(rt, REL_Z, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,$10700A */
    QV_AT(0x01B542) QV_RTS(0x01B542);                                                    // rts
    QV_END(slave_markers_f00_vector)
}

// Point P's vector (16): 0x107006 = 2 (P x - camera x), 0x107008 = P y -
// (-camera y) + 50, 0x10700A = -2 (P z - camera z).
uint32_t slave_marker_p1_vector(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01B6FA)
    QV_AT(0x01B6FA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900800));                      /*~ move.w $900800,d0 */
    QV_AT(0x01B700) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0)));   /*~ sub.w $900808,d0 */
    QV_AT(0x01B706) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x01B708) qv_wr<uint16_t>(rt, REL_X, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,$107006 */
    QV_AT(0x01B70E) SET_DW(0, qv_load_at<uint16_t>(rt, CAM_Y));                          /*~ move.w $90080A,d0 */
    QV_AT(0x01B714) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                               /*~ neg.w d0 */
    QV_AT(0x01B716) SET_DW(1, qv_load_at<uint16_t>(rt, 0x900802));                      /*~ move.w $900802,d1 */
    QV_AT(0x01B71C) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                        /*~ sub.w d0,d1 */
    QV_AT(0x01B71E) SET_DW(1, qv_add<uint16_t>(c, 50, DW(1)));                           /*~ addi.w #50,d1 */
    QV_AT(0x01B722) qv_wr<uint16_t>(rt, REL_Y, qv_move<uint16_t>(c, DW(1)));             /*~ move.w d1,$107008 */
    QV_AT(0x01B728) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900804));                      /*~ move.w $900804,d0 */
    QV_AT(0x01B72E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(0)));   /*~ sub.w $90080C,d0 */
    QV_AT(0x01B734) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x01B736) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                               /*~ neg.w d0 */
    QV_AT(0x01B738) qv_wr<uint16_t>(rt, REL_Z, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,$10700A */
    QV_AT(0x01B73E) QV_RTS(0x01B73E);                                                    // rts
    QV_END(slave_marker_p1_vector)
}

// Draw step (17): {shape, 0, D0 + 512, D1 + 264, D2, D2, D3, 0} appended
// and linked.
template <const tl_desc& M>
uint32_t slave_tl_draw(uint32_t pc) {
    constexpr uint32_t D = M.draw, k = tl_k<M>;
    QV_BEGIN(qvs_rt, D)
    QV_ATL(D, l0) SET_DW(0, qv_add<uint16_t>(c, 512, DW(0)));                        /*~ addi.w #512,d0 */
    QV_ATL(D + 4, l4) SET_DW(1, qv_add<uint16_t>(c, 264, DW(1)));                    /*~ addi.w #264,d1 */
    QV_ATL(D + 8, l8) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));            /*~ movea.l $109000,a0 */
    QV_ATL(D + 14, l14) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, tl_shape_at<M>(c)));
    /*~ move.w 4(a4,d6.w)/shape,(a0)+ */
    QV_ATL(D + 18 + k, l18) qv_move_postinc<uint16_t>(rt, 0, 0);                     /*~ move.w #0,(a0)+ */
    QV_ATL(D + 22 + k, l22) qv_move_postinc<uint16_t>(rt, 0, DW(0));                 /*~ move.w d0,(a0)+ */
    QV_ATL(D + 24 + k, l24) qv_move_postinc<uint16_t>(rt, 0, DW(1));                 /*~ move.w d1,(a0)+ */
    QV_ATL(D + 26 + k, l26) qv_move_postinc<uint16_t>(rt, 0, DW(2));                 /*~ move.w d2,(a0)+ */
    QV_ATL(D + 28 + k, l28) qv_move_postinc<uint16_t>(rt, 0, DW(2));                 /*~ move.w d2,(a0)+ */
    QV_ATL(D + 30 + k, l30) qv_move_postinc<uint16_t>(rt, 0, DW(3));                 /*~ move.w d3,(a0)+ */
    QV_ATL(D + 32 + k, l32) qv_move_postinc<uint16_t>(rt, 0, 0);                     /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(D + 36 + k, lt)
    QV_ATL(D + 66 + k, l66) QV_RTS(D + 66 + k);                                      // rts
    QV_END((slave_tl_draw<M>))
}

// Shape step (7): on odd frames +1, and 1025 again once it reaches 1026 (bit
// 15 of shape - 1026 clear).
template <const tl_desc& M>
uint32_t slave_tl_animate(uint32_t pc) {
    constexpr uint32_t A = M.animate, k = tl_k<M>;
    QV_BEGIN(qvs_rt, A)
    QV_ATL(A, l0) qv_btst_at(rt, 0, FRAME_COUNT_LOW);                                /*~ btst #0,$100007 */
    QV_ATL(A + 8, l8) QV_BCCL(qv_cond(c, QV_CC_EQ), A + 8, A + 32 + 3 * k, lrts);    /*~ beq.w +rts */
    QV_ATL(A + 12, l12) qv_addi_at<uint16_t>(rt, 1, tl_shape_at<M>(c));              /*~ addq.w #1,4(a4,d6.w)/shape */
    QV_ATL(A + 16 + k, l16) qv_cmpi_at<uint16_t>(rt, 1026, tl_shape_at<M>(c));       /*~ cmpi.w #1026,4(a4,d6.w)/shape */
    QV_ATL(A + 22 + 2 * k, l22) QV_BCCL(qv_cond(c, QV_CC_MI), A + 22 + 2 * k, A + 32 + 3 * k, lrts);
    /*~ bmi.w +rts */
    QV_ATL(A + 26 + 2 * k, l26) qv_move_at<uint16_t>(rt, tl_shape_at<M>(c), 1025);   /*~ move.w #1025,4(a4,d6.w)/shape */
    QV_ATL(A + 32 + 3 * k, lrts) QV_RTS(A + 32 + 3 * k);                             // rts
    QV_END((slave_tl_animate<M>))
}

// Attribute step (15) into D3 from the depth word: 7 when depth - 0x2000 has
// bit 15 clear, else k = ((depth - 64) / 512) & 7, k - 1, or 48 for k = 0.
template <const tl_desc& M>
uint32_t slave_tl_attr(uint32_t pc) {
    constexpr uint32_t A = M.attr;
    QV_BEGIN(qvs_rt, A)
    QV_ATL(A, l0) SET_D(3, qv_moveq(c, 0));                                          /*~ moveq #0,d3 */
    QV_ATL(A + 2, l2)                                                                /*~ nop */
    QV_ATL(A + 4, l4) SET_DW(3, qv_load_at<uint16_t>(rt, M.depth));                  /*~ move.w depth,d3 */
    QV_ATL(A + 10, l10) qv_cmp<uint16_t>(c, 0x2000, DW(3));                          /*~ cmpi.w #$2000,d3 */
    QV_ATL(A + 14, l14) QV_BCCL(qv_cond(c, QV_CC_PL), A + 14, A + 48, l48);          /*~ bpl.w +seven */
    QV_ATL(A + 18, l18) SET_DW(3, qv_sub<uint16_t>(c, 64, DW(3)));                   /*~ subi.w #64,d3 */
    QV_ATL(A + 22, l22) qv_divu(rt, 3, 512);                                         /*~ divu.w #512,d3 */
    QV_ATL(A + 26, l26) SET_D(3, qv_and<uint32_t>(c, 7, D(3)));                      /*~ andi.l #7,d3 */
    QV_ATL(A + 32, l32) QV_BCCL(qv_cond(c, QV_CC_EQ), A + 32, A + 40, l40);          /*~ beq.w +band0 */
    QV_ATL(A + 36, l36) SET_DW(3, qv_sub<uint16_t>(c, 1, DW(3)));                    /*~ subq.w #1,d3 */
    QV_ATL(A + 38, l38) QV_RTS(A + 38);                                              // rts
    QV_ATL(A + 40, l40) SET_D(3, qv_move<uint32_t>(c, 48));                          /*~ move.l #48,d3 */
    QV_ATL(A + 46, l46) QV_RTS(A + 46);                                              // rts
    QV_ATL(A + 48, l48) SET_D(3, qv_move<uint32_t>(c, 7));                           /*~ move.l #7,d3 */
    QV_ATL(A + 54, l54) QV_RTS(A + 54);                                              // rts
    QV_END((slave_tl_attr<M>))
}

namespace {

template <const tl_main_at& a, uint32_t E>
constexpr auto tl_main_cases() {
    std::array<uint32_t, 50> r{E,         E + 4,     E + 10,   E + 16,    E + 18,    a.loop,   a.bne,    a.clr0,
                               a.clr2,    a.clr4,    a.bra1,   a.wait,    a.bmi,     a.base,   a.bra2,   a.show,
                               a.rot,     a.ld0,     a.ld1,    a.ld2,     a.st,      a.persp,  a.muls,   a.add1,
                               a.add2,    a.swap,    a.cmpl,   a.beq1,    a.moveq3,  a.ldz,    a.tst3,   a.beq2,
                               a.bmi2,    a.moveq72, a.mulu,   a.divu,    a.andi,    a.tst2,   a.bmi3,   a.cmpi,
                               a.bcs,     a.lim,     a.attr,   a.draw,    a.anim,    a.dec,    a.next,   a.dbf,
                               a.hout,    a.rts};
    return r;
}
// The list's 50; the single marker's 49 (no clear of +0, whose address is
// that of the next clear).
constexpr auto list_cases = tl_main_cases<list_at, 0x01B436>();
constexpr auto single_all = tl_main_cases<single_at, 0x01B62A>();
constexpr auto single_cases = [] {
    std::array<uint32_t, 49> r{};
    for (size_t i = 0, j = 0; i < single_all.size(); i++) {
        if (i != 7) r[j++] = single_all[i];
    }
    return r;
}();

const uint32_t f00_vector_cases[] = {0x01B500, 0x01B504, 0x01B508, 0x01B50E, 0x01B510, 0x01B516,
                                     0x01B51C, 0x01B51E, 0x01B522, 0x01B524, 0x01B528, 0x01B52E,
                                     0x01B532, 0x01B538, 0x01B53A, 0x01B53C, 0x01B542};
const uint32_t p1_vector_cases[] = {0x01B6FA, 0x01B700, 0x01B706, 0x01B708, 0x01B70E, 0x01B714,
                                    0x01B716, 0x01B71C, 0x01B71E, 0x01B722, 0x01B728, 0x01B72E,
                                    0x01B734, 0x01B736, 0x01B738, 0x01B73E};

template <uint32_t B, uint32_t k>
constexpr uint32_t draw_cases[] = {B,          B + 4,      B + 8,      B + 14,     B + 18 + k, B + 22 + k,
                                   B + 24 + k, B + 26 + k, B + 28 + k, B + 30 + k, B + 32 + k, B + 36 + k,
                                   B + 42 + k, B + 48 + k, B + 54 + k, B + 60 + k, B + 66 + k};
template <uint32_t B, uint32_t k>
constexpr uint32_t animate_cases[] = {B, B + 8, B + 12, B + 16 + k, B + 22 + 2 * k, B + 26 + 2 * k, B + 32 + 3 * k};
template <uint32_t B>
constexpr uint32_t attr_cases[] = {B,      B + 2,  B + 4,  B + 10, B + 14, B + 18, B + 22, B + 26,
                                   B + 32, B + 36, B + 38, B + 40, B + 46, B + 48, B + 54};

#define TL_FN(NAME, ENTRY, LAST, N, FN, CASES) {NAME, ENTRY, LAST, N, FN, CASES, std::size(CASES)}

}  // namespace

extern const qv_fn_desc slave_marker_lists_fns[] = {
    {"slave_markers_f00", 0x01B436, 0x01B4FE, 50, slave_markers_f00, list_cases.data(), list_cases.size()},
    TL_FN("slave_markers_f00_vector", 0x01B500, 0x01B542, 17, slave_markers_f00_vector, f00_vector_cases),
    TL_FN("slave_markers_f00_draw", 0x01B544, 0x01B586, 17, slave_tl_draw<tl_list>, (draw_cases<0x01B544, 0>)),
    TL_FN("slave_markers_f00_animate", 0x01B588, 0x01B5A8, 7, slave_tl_animate<tl_list>,
          (animate_cases<0x01B588, 0>)),
    TL_FN("slave_markers_f00_attr", 0x01B5AA, 0x01B5E0, 15, slave_tl_attr<tl_list>, attr_cases<0x01B5AA>),
    SLAVE_LONE_RTS_DESC("slave_rts_1b5e2", 0x01B5E2),
    SLAVE_LONE_RTS_DESC("slave_rts_1b606", 0x01B606),
    {"slave_marker_p1", 0x01B62A, 0x01B6F8, 49, slave_marker_p1, single_cases.data(), single_cases.size()},
    TL_FN("slave_marker_p1_vector", 0x01B6FA, 0x01B73E, 16, slave_marker_p1_vector, p1_vector_cases),
    TL_FN("slave_marker_p1_draw", 0x01B740, 0x01B784, 17, slave_tl_draw<tl_single>, (draw_cases<0x01B740, 2>)),
    TL_FN("slave_marker_p1_animate", 0x01B786, 0x01B7AC, 7, slave_tl_animate<tl_single>,
          (animate_cases<0x01B786, 2>)),
    TL_FN("slave_marker_p1_attr", 0x01B7AE, 0x01B7E4, 15, slave_tl_attr<tl_single>, attr_cases<0x01B7AE>),
    SLAVE_LONE_RTS_DESC("slave_rts_1b7e6", 0x01B7E6),
    SLAVE_LONE_RTS_DESC("slave_rts_1b80a", 0x01B80A),
};
extern const uint32_t slave_marker_lists_fns_n = std::size(slave_marker_lists_fns);
