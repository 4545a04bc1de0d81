// Target selection of a shot record (A4 + D4.w: x +0, z +2, heading +4,
// height +10, pitch +12, steering gain +16): the best target by bearing
// bucket, then by the second point of a record, steers the heading by at most
// 704 a frame and, when a record was chosen, the pitch towards its height.
//
// master_target_select (the own shot): the records of the walk (or the one of
// single-target mode) that are active, a target and of the side; their lead
// point 320 to 4095 away inside the bearing window 0x103B18, else their
// second point (+24/+26) inside 0x0C00. master_target_select_b (an object's
// shot): only the own cabinet's vehicle record (0x90020E), its lead point read
// at A2 (the shooter's record) plus that offset; a first point outside the
// window ends the routine. The lead point moves the record's position along
// its direction by about 8/3 of its speed, scaled by 1260/65536 in arena 2
// (own: the shared word 0x900210; twin: the word at A2 + 38), else by 1/64.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t SIN = 0x02A238, COS = 0x02A234, ATAN2 = 0x02A0B4, ISQRT = 0x02A1C2;

struct lead_desc {
    uint32_t base;
    uint32_t sine;     // the sine term's word
    bool twin;         // the arena test on the word at A2 + 38 (else the shared word 0x900210)
};

// The lead point of the record at A2 + D5.w into D0.w / D1.w.
template <const lead_desc& K>
uint32_t master_target_lead_t(uint32_t pc) {
    constexpr uint32_t B = K.base;
    constexpr uint32_t BNE = K.twin ? 0x3E : 0x40;   // after the arena test (d16 or abs.l)
    QV_BEGIN(qvm_rt, B)
    // step: the speed term s: bits 14-29 of speed x 0xAAAA
    QV_ATL(B + 0x00, l00) SET_D(1, qv_moveq(c, 0));                                                           /*~ moveq #0,d1 */
    QV_ATL(B + 0x02, l02) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 6, D(5), true))));  /*~ move.w 6(a2,d5.w),d1 */
    QV_ATL(B + 0x06, l06) SET_D(1, qv_mulu(c, 0xAAAA, DW(1)));                                                /*~ mulu.w #$AAAA,d1 */
    QV_ATL(B + 0x0A, l0a) SET_D(1, qv_lsl<uint32_t>(c, D(1), 1));                                             /*~ lsl.l #1,d1 */
    QV_ATL(B + 0x0C, l0c) SET_D(1, qv_lsl<uint32_t>(c, D(1), 1));                                             /*~ lsl.l #1,d1 */
    QV_ATL(B + 0x0E, l0e) SET_D(1, qv_swap(c, D(1)));                                                         /*~ swap d1 */
    // step: the sine and cosine terms of the direction
    QV_ATL(B + 0x10, l10) SET_D(0, qv_moveq(c, 0));                                                           /*~ moveq #0,d0 */
    QV_ATL(B + 0x12, l12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(5), true))));  /*~ move.w 4(a2,d5.w),d0 */
    QV_ATL(B + 0x16, l16) SET_DW(0, qv_and<uint16_t>(c, 0xFFFE, DW(0)));                                      /*~ andi.w #$FFFE,d0 */
    QV_ATL(B + 0x1A, l1a) QV_JSR(B + 0x1A, B + 0x20, SIN);                                                    /*~ jsr $2A238 */
    QV_ATL(B + 0x20, l20) SET_D(0, qv_muls(c, DW(1), DW(0)));                                                 /*~ muls.w d1,d0 */
    QV_ATL(B + 0x22, l22) SET_D(0, qv_swap(c, D(0)));                                                         /*~ swap d0 */
    QV_ATL(B + 0x24, l24) qv_move_at<uint16_t>(rt, K.sine, DW(0));                                            /*~ move.w d0,sine */
    QV_ATL(B + 0x2A, l2a) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(5), true))));  /*~ move.w 4(a2,d5.w),d0 */
    QV_ATL(B + 0x2E, l2e) QV_JSR(B + 0x2E, B + 0x34, COS);                                                    /*~ jsr $2A234 */
    QV_ATL(B + 0x34, l34) SET_D(1, qv_muls(c, DW(0), DW(1)));                                                 /*~ muls.w d0,d1 */
    QV_ATL(B + 0x36, l36) SET_D(1, qv_swap(c, D(1)));                                                         /*~ swap d1 */
    // step: scaled by 1260/65536 in arena 2, else by 1/64
    QV_ATL(B + 0x38, l38) qv_cmp<uint16_t>(c, 2, qv_rd<uint16_t>(rt, K.twin ? A(2) + 38 : 0x900210));        /*~ cmpi.w #2,$900210 | cmpi.w #2,38(a2) */
    QV_ATL(B + BNE, lbne) QV_BCCL(qv_cond(c, QV_CC_NE), B + BNE, B + 0x58, l58);                             /*~ bne.s | bne.w */
    QV_ATL(B + 0x42, l42) SET_DW(0, qv_load_at<uint16_t>(rt, K.sine));                                        /*~ move.w sine,d0 */
    QV_ATL(B + 0x48, l48) SET_D(0, qv_muls(c, 1260, DW(0)));                                                  /*~ muls.w #1260,d0 */
    QV_ATL(B + 0x4C, l4c) SET_D(1, qv_muls(c, 1260, DW(1)));                                                  /*~ muls.w #1260,d1 */
    QV_ATL(B + 0x50, l50) SET_D(0, qv_swap(c, D(0)));                                                         /*~ swap d0 */
    QV_ATL(B + 0x52, l52) SET_D(1, qv_swap(c, D(1)));                                                         /*~ swap d1 */
    QV_ATL(B + 0x54, l54) QV_GOTOL(B + 0x54, B + 0x62, l62);                                                  /*~ bra.w done */
    QV_ATL(B + 0x58, l58) SET_DW(0, qv_load_at<uint16_t>(rt, K.sine));                                        /*~ move.w sine,d0 */
    QV_ATL(B + 0x5E, l5e) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 6));                                           /*~ asr.w #6,d0 */
    QV_ATL(B + 0x60, l60) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 6));                                           /*~ asr.w #6,d1 */
    // step: the point: x + the sine term, z - the cosine term
    QV_ATL(B + 0x62, l62) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                              /*~ neg.w d1 */
    QV_ATL(B + 0x64, l64) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)), DW(0)));  /*~ add.w 0(a2,d5.w),d0 */
    QV_ATL(B + 0x68, l68) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)), DW(1)));  /*~ add.w 2(a2,d5.w),d1 */
    QV_ATL(B + 0x6C, l6c) QV_RTS(B + 0x6C);                                                                   // rts
    QV_END((master_target_lead_t<K>))
}
#define LEAD_CASES(B)                                                                                                \
    B, B + 0x02, B + 0x06, B + 0x0A, B + 0x0C, B + 0x0E, B + 0x10, B + 0x12, B + 0x16, B + 0x1A, B + 0x20, B + 0x22, \
        B + 0x24, B + 0x2A, B + 0x2E, B + 0x34, B + 0x36, B + 0x38, B + 0x40, B + 0x42, B + 0x48, B + 0x4C, B + 0x50, \
        B + 0x52, B + 0x54, B + 0x58, B + 0x5E, B + 0x60, B + 0x62, B + 0x64, B + 0x68, B + 0x6C
#define LEAD_B_CASES(B)                                                                                              \
    B, B + 0x02, B + 0x06, B + 0x0A, B + 0x0C, B + 0x0E, B + 0x10, B + 0x12, B + 0x16, B + 0x1A, B + 0x20, B + 0x22, \
        B + 0x24, B + 0x2A, B + 0x2E, B + 0x34, B + 0x36, B + 0x38, B + 0x3E, B + 0x42, B + 0x48, B + 0x4C, B + 0x50, \
        B + 0x52, B + 0x54, B + 0x58, B + 0x5E, B + 0x60, B + 0x62, B + 0x64, B + 0x68, B + 0x6C

// The word addresses of one selection routine.
struct select_words {
    uint32_t diff, rec, best, sq, chosen;
    uint32_t start;   // the best squared distance's start value
};
constexpr select_words SELECT_OWN = {0x10CFCA, 0x10CFCC, 0x10CFB2, 0x10CFB4, 0x10CFB8, 0x4000000};
constexpr select_words SELECT_TWIN = {0x10CFEC, 0x10CFEE, 0x10CFD6, 0x10CFD8, 0x10CFDC, 0x2400000};

}  // namespace

// The second point (+24/+26 of the record at A(AR) + D5.w; none while +24 is
// 0): nearer than 4096, within 0x0C00 of the heading, its bucket (MASK) not
// above the best (an equal bucket wins); stores the best sq, bucket and
// difference. Labels P_nn.
#define SELECT_SECOND(T, P, AR, MASK, WBEST, WSQ, WDIFF, NEXT, NEXT_LABEL)                                        \
    QV_ATL(T + 0x00, P##_00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(AR), 24, D(5), true))));  /*~ move.w 24(an,d5.w),d0 */ \
    QV_ATL(T + 0x04, P##_04) QV_BCCL(qv_cond(c, QV_CC_EQ), T + 0x04, NEXT, NEXT_LABEL);                           /*~ beq.s next */        \
    QV_ATL(T + 0x06, P##_06) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)), DW(0)));  /*~ sub.w 0(a4,d4.w),d0 */ \
    QV_ATL(T + 0x0A, P##_0a) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(AR), 26, D(5), true))));  /*~ move.w 26(an,d5.w),d1 */ \
    QV_ATL(T + 0x0E, P##_0e) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(1)));  /*~ sub.w 2(a4,d4.w),d1 */ \
    QV_ATL(T + 0x12, P##_12) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d2 */      \
    QV_ATL(T + 0x14, P##_14) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                             /*~ move.w d1,d3 */      \
    QV_ATL(T + 0x16, P##_16) QV_JSR(T + 0x16, T + 0x1C, ATAN2);                                                  /*~ jsr $2A0B4 */        \
    QV_ATL(T + 0x1C, P##_1c) SET_D(2, qv_muls(c, DW(2), DW(2)));                                                 /*~ muls.w d2,d2 */      \
    QV_ATL(T + 0x1E, P##_1e) SET_D(3, qv_muls(c, DW(3), DW(3)));                                                 /*~ muls.w d3,d3 */      \
    QV_ATL(T + 0x20, P##_20) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                          /*~ add.l d3,d2 */       \
    QV_ATL(T + 0x22, P##_22) qv_cmp<uint32_t>(c, 0x1000000, D(2));                                               /*~ cmpi.l #$1000000,d2 */ \
    QV_ATL(T + 0x28, P##_28) QV_BCCL(qv_cond(c, QV_CC_CC), T + 0x28, NEXT, NEXT_LABEL);                          /*~ bcc.s next */        \
    QV_ATL(T + 0x2A, P##_2a) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)), DW(0)));  /*~ sub.w 4(a4,d4.w),d0 */ \
    QV_ATL(T + 0x2E, P##_2e) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d1 */      \
    QV_ATL(T + 0x30, P##_30) QV_BCCL(qv_cond(c, QV_CC_PL), T + 0x30, T + 0x34, P##_34);                          /*~ bpl.s +4 */          \
    QV_ATL(T + 0x32, P##_32) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                              /*~ neg.w d1 */          \
    QV_ATL(T + 0x34, P##_34) qv_cmp<uint16_t>(c, 0x0C00, DW(1));                                                 /*~ cmpi.w #$C00,d1 */   \
    QV_ATL(T + 0x38, P##_38) QV_BCCL(qv_cond(c, QV_CC_CC), T + 0x38, NEXT, NEXT_LABEL);                          /*~ bcc.s next */        \
    QV_ATL(T + 0x3A, P##_3a) SET_DW(1, qv_and<uint16_t>(c, MASK, DW(1)));                                        /*~ andi.w #mask,d1 */   \
    QV_ATL(T + 0x3E, P##_3e) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, WBEST), DW(1));                             /*~ cmp.w best,d1 */     \
    QV_ATL(T + 0x44, P##_44) QV_BCCL(qv_cond(c, QV_CC_HI), T + 0x44, NEXT, NEXT_LABEL);                          /*~ bhi.w next */        \
    QV_ATL(T + 0x48, P##_48) qv_move_at<uint32_t>(rt, WSQ, D(2));                                                /*~ move.l d2,sq */      \
    QV_ATL(T + 0x4E, P##_4e) qv_move_at<uint16_t>(rt, WBEST, DW(1));                                             /*~ move.w d1,best */    \
    QV_ATL(T + 0x54, P##_54) qv_move_at<uint16_t>(rt, WDIFF, DW(0));                                             /*~ move.w d0,diff */
#define SELECT_SECOND_CASES(T)                                                                                      \
    T, T + 0x04, T + 0x06, T + 0x0A, T + 0x0E, T + 0x12, T + 0x14, T + 0x16, T + 0x1C, T + 0x1E, T + 0x20, T + 0x22, \
        T + 0x28, T + 0x2A, T + 0x2E, T + 0x30, T + 0x32, T + 0x34, T + 0x38, T + 0x3A, T + 0x3E, T + 0x44, T + 0x48, \
        T + 0x4E, T + 0x54

// Nothing stored: return. The heading step ((diff x (0x3333 + addend)) >> 16)
// x gain x 2 >> 16, limited to -704..704; with a chosen record the pitch moves
// by 1/4 (elevation negative), 1/10 (nearer than 1536) or 1/20 of its
// distance from -elevation, while the elevation is below 0x0600. W: the
// routine's words; the record at A(AR) + its offset.
#define SELECT_TAIL(T, P, AR, W)                                                                                    \
    QV_ATL(T + 0x00, P##_00) SET_D(0, qv_load_at<uint32_t>(rt, W.sq));                                           /*~ move.l sq,d0 */      \
    QV_ATL(T + 0x06, P##_06) qv_cmp<uint32_t>(c, W.start, D(0));                                                 /*~ cmpi.l #start,d0 */  \
    QV_ATL(T + 0x0C, P##_0c) QV_BCCL(qv_cond(c, QV_CC_NE), T + 0x0C, T + 0x12, P##_12);                          /*~ bne.w go */          \
    QV_ATL(T + 0x10, P##_10) QV_RTS(T + 0x10);                                                                   /* rts */              \
    QV_ATL(T + 0x12, P##_12) SET_DW(0, qv_move<uint16_t>(c, 0x3333));                                            /*~ move.w #$3333,d0 */  \
    QV_ATL(T + 0x16, P##_16) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103B22), DW(0)));               /*~ add.w $103B22,d0 */  \
    QV_ATL(T + 0x1C, P##_1c) SET_DW(5, qv_load_at<uint16_t>(rt, W.diff));                                        /*~ move.w diff,d5 */    \
    QV_ATL(T + 0x22, P##_22) SET_D(5, qv_muls(c, DW(0), DW(5)));                                                 /*~ muls.w d0,d5 */      \
    QV_ATL(T + 0x24, P##_24) SET_D(5, qv_swap(c, D(5)));                                                         /*~ swap d5 */           \
    QV_ATL(T + 0x26, P##_26) SET_D(5, qv_muls(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 16, D(4), true)), DW(5)));  /*~ muls.w 16(a4,d4.w),d5 */ \
    QV_ATL(T + 0x2A, P##_2a) SET_D(5, qv_add<uint32_t>(c, D(5), D(5)));                                          /*~ add.l d5,d5 */       \
    QV_ATL(T + 0x2C, P##_2c) SET_D(5, qv_swap(c, D(5)));                                                         /*~ swap d5 */           \
    QV_ATL(T + 0x2E, P##_2e) qv_tst<uint16_t>(c, DW(5));                                                         /*~ tst.w d5 */          \
    QV_ATL(T + 0x30, P##_30) QV_BCCL(qv_cond(c, QV_CC_PL), T + 0x30, T + 0x3E, P##_3e);                          /*~ bpl.s pos */         \
    QV_ATL(T + 0x32, P##_32) qv_cmp<uint16_t>(c, 0xFD40, DW(5));                                                 /*~ cmpi.w #$FD40,d5 */  \
    QV_ATL(T + 0x36, P##_36) QV_BCCL(qv_cond(c, QV_CC_CC), T + 0x36, T + 0x48, P##_48);                          /*~ bcc.s add */         \
    QV_ATL(T + 0x38, P##_38) SET_DW(5, qv_move<uint16_t>(c, 0xFD40));                                            /*~ move.w #$FD40,d5 */  \
    QV_ATL(T + 0x3C, P##_3c) QV_GOTOL(T + 0x3C, T + 0x48, P##_48);                                               /*~ bra.s add */         \
    QV_ATL(T + 0x3E, P##_3e) qv_cmp<uint16_t>(c, 0x02C0, DW(5));                                                 /*~ cmpi.w #$2C0,d5 */   \
    QV_ATL(T + 0x42, P##_42) QV_BCCL(qv_cond(c, QV_CC_CS), T + 0x42, T + 0x48, P##_48);                          /*~ bcs.s add */         \
    QV_ATL(T + 0x44, P##_44) SET_DW(5, qv_move<uint16_t>(c, 0x02C0));                                            /*~ move.w #$2C0,d5 */   \
    QV_ATL(T + 0x48, P##_48) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true), qv_add<uint16_t>(c, DW(5), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true))));  /*~ add.w d5,4(a4,d4.w) */ \
    QV_ATL(T + 0x4C, P##_4c) SET_DW(5, qv_load_at<uint16_t>(rt, W.rec));                                         /*~ move.w rec,d5 */     \
    QV_ATL(T + 0x52, P##_52) QV_BCCL(qv_cond(c, QV_CC_PL), T + 0x52, T + 0x56, P##_56);                          /*~ bpl.s pitch */       \
    QV_ATL(T + 0x54, P##_54) QV_RTS(T + 0x54);                                                                   /* rts */              \
    QV_ATL(T + 0x56, P##_56) SET_D(0, qv_load_at<uint32_t>(rt, W.chosen));                                       /*~ move.l chosen,d0 */  \
    QV_ATL(T + 0x5C, P##_5c) QV_JSR(T + 0x5C, T + 0x62, ISQRT);                                                  /*~ jsr $2A1C2 */        \
    QV_ATL(T + 0x62, P##_62) SET_DW(2, qv_move<uint16_t>(c, DW(1)));                                             /*~ move.w d1,d2 */      \
    QV_ATL(T + 0x64, P##_64) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                              /*~ neg.w d1 */          \
    QV_ATL(T + 0x66, P##_66) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true))));  /*~ move.w 10(a4,d4.w),d0 */ \
    QV_ATL(T + 0x6A, P##_6a) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(AR), 8, D(5), true)), DW(0)));  /*~ sub.w 8(an,d5.w),d0 */ \
    QV_ATL(T + 0x6E, P##_6e) SET_DW(0, qv_sub<uint16_t>(c, 67, DW(0)));                                         /*~ subi.w #67,d0 */     \
    QV_ATL(T + 0x72, P##_72) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                           /*~ asr.w #1,d0 */       \
    QV_ATL(T + 0x74, P##_74) QV_JSR(T + 0x74, T + 0x7A, ATAN2);                                                  /*~ jsr $2A0B4 */        \
    QV_ATL(T + 0x7A, P##_7a) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d1 */      \
    QV_ATL(T + 0x7C, P##_7c) QV_BCCL(qv_cond(c, QV_CC_PL), T + 0x7C, T + 0x86, P##_86);                          /*~ bpl.s nonneg */      \
    QV_ATL(T + 0x7E, P##_7e) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                              /*~ neg.w d1 */          \
    QV_ATL(T + 0x80, P##_80) SET_DW(2, qv_move<uint16_t>(c, 0x4000));                                            /*~ move.w #$4000,d2 */  \
    QV_ATL(T + 0x84, P##_84) QV_GOTOL(T + 0x84, T + 0x96, P##_96);                                               /*~ bra.s test */        \
    QV_ATL(T + 0x86, P##_86) qv_cmp<uint16_t>(c, 0x0600, DW(2));                                                 /*~ cmpi.w #$600,d2 */   \
    QV_ATL(T + 0x8A, P##_8a) QV_BCCL(qv_cond(c, QV_CC_CC), T + 0x8A, T + 0x92, P##_92);                          /*~ bcc.s far */         \
    QV_ATL(T + 0x8C, P##_8c) SET_DW(2, qv_move<uint16_t>(c, 0x1998));                                            /*~ move.w #$1998,d2 */  \
    QV_ATL(T + 0x90, P##_90) QV_GOTOL(T + 0x90, T + 0x96, P##_96);                                               /*~ bra.s test */        \
    QV_ATL(T + 0x92, P##_92) SET_DW(2, qv_move<uint16_t>(c, 0x0CCC));                                            /*~ move.w #$CCC,d2 */   \
    QV_ATL(T + 0x96, P##_96) qv_cmp<uint16_t>(c, 0x0600, DW(1));                                                 /*~ cmpi.w #$600,d1 */   \
    QV_ATL(T + 0x9A, P##_9a) QV_BCCL(qv_cond(c, QV_CC_CC), T + 0x9A, T + 0xAA, P##_aa);                          /*~ bcc.s ret */         \
    QV_ATL(T + 0x9C, P##_9c) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                              /*~ neg.w d0 */          \
    QV_ATL(T + 0x9E, P##_9e) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 12, D(4), true)), DW(0)));  /*~ sub.w 12(a4,d4.w),d0 */ \
    QV_ATL(T + 0xA2, P##_a2) SET_D(0, qv_muls(c, DW(2), DW(0)));                                                 /*~ muls.w d2,d0 */      \
    QV_ATL(T + 0xA4, P##_a4) SET_D(0, qv_swap(c, D(0)));                                                         /*~ swap d0 */           \
    QV_ATL(T + 0xA6, P##_a6) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 12, D(4), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 12, D(4), true))));  /*~ add.w d0,12(a4,d4.w) */ \
    QV_ATL(T + 0xAA, P##_aa) QV_RTS(T + 0xAA);                                                                   /* rts */
#define SELECT_TAIL_CASES(T)                                                                                        \
    T, T + 0x06, T + 0x0C, T + 0x10, T + 0x12, T + 0x16, T + 0x1C, T + 0x22, T + 0x24, T + 0x26, T + 0x2A, T + 0x2C, \
        T + 0x2E, T + 0x30, T + 0x32, T + 0x36, T + 0x38, T + 0x3C, T + 0x3E, T + 0x42, T + 0x44, T + 0x48, T + 0x4C, \
        T + 0x52, T + 0x54, T + 0x56, T + 0x5C, T + 0x62, T + 0x64, T + 0x66, T + 0x6A, T + 0x6E, T + 0x72, T + 0x74, \
        T + 0x7A, T + 0x7C, T + 0x7E, T + 0x80, T + 0x84, T + 0x86, T + 0x8A, T + 0x8C, T + 0x90, T + 0x92, T + 0x96, \
        T + 0x9A, T + 0x9C, T + 0x9E, T + 0xA2, T + 0xA4, T + 0xA6, T + 0xAA

uint32_t master_target_select(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x027328)
    // step: the result words afresh; the walk of the records, or the one record
    QV_AT(0x027328) SET_A(2, 0x904000);                                                                         /*~ lea $904000,a2 */
    QV_AT(0x02732E) SET_A(3, 0x107880);                                                                         /*~ lea $107880,a3 */
    QV_AT(0x027334) qv_clr_at<uint16_t>(rt, 0x10CFCA);                                                          /*~ clr.w $10CFCA */
    QV_AT(0x02733A) qv_move_at<uint16_t>(rt, 0x10CFCC, 0xFFFF);                                                 /*~ move.w #$FFFF,$10CFCC */
    QV_AT(0x027342) qv_move_at<uint16_t>(rt, 0x10CFB2, 0x2000);                                                 /*~ move.w #$2000,$10CFB2 */
    QV_AT(0x02734A) qv_move_at<uint32_t>(rt, 0x10CFB4, 0x4000000);                                              /*~ move.l #$4000000,$10CFB4 */
    QV_AT(0x027354) qv_tst_at<uint16_t>(rt, 0x902012);                                                          /*~ tst.w $902012 */
    QV_AT(0x02735A) QV_BCC(qv_cond(c, QV_CC_NE), 0x02735A, 0x02736E);                                           /*~ bne.w $2736E */
    QV_AT(0x02735E) SET_DW(5, qv_load_at<uint16_t>(rt, 0x900A10));                                              /*~ move.w $900A10,d5 */
    QV_AT(0x027364) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                                              /*~ move.w $900A00,d7 */
    QV_AT(0x02736A) QV_GOTO(0x02736A, 0x027376);                                                                /*~ bra.w $27376 */
    QV_AT(0x02736E) SET_DW(5, qv_load_at<uint16_t>(rt, 0x900216));                                              /*~ move.w $900216,d5 */
    QV_AT(0x027374) SET_D(7, qv_moveq(c, 0));                                                                   /*~ moveq #0,d7 */
    // step: a candidate: active, a target, of the side
    QV_AT(0x027376) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true))));      /*~ move.w 20(a2,d5.w),d0 */
    QV_AT(0x02737A) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                                   /*~ andi.w #6,d0 */
    QV_AT(0x02737E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02737E, 0x02746C);                                           /*~ beq.w $2746C */
    QV_AT(0x027382) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true))));      /*~ move.w 20(a2,d5.w),d0 */
    QV_AT(0x027386) SET_DW(0, qv_and<uint16_t>(c, 0x200, DW(0)));                                               /*~ andi.w #$200,d0 */
    QV_AT(0x02738A) QV_BCC(qv_cond(c, QV_CC_NE), 0x02738A, 0x02746C);                                           /*~ bne.w $2746C */
    QV_AT(0x02738E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(5), true))));      /*~ move.w 80(a2,d5.w),d0 */
    QV_AT(0x027392) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                                  /*~ cmp.w $900222,d0 */
    QV_AT(0x027398) QV_BCC(qv_cond(c, QV_CC_NE), 0x027398, 0x02746C);                                           /*~ bne.w $2746C */
    // step: the first point: the lead point, 320 to 4095 away, inside the bearing window
    QV_AT(0x02739C) QV_JSR(0x02739C, 0x0273A0, 0x027522);                                                       /*~ bsr.w $27522 */
    QV_AT(0x0273A0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)), DW(0))); /*~ sub.w 0(a4,d4.w),d0 */
    QV_AT(0x0273A4) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(1))); /*~ sub.w 2(a4,d4.w),d1 */
    QV_AT(0x0273A8) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                                     /*~ move.w d0,d2 */
    QV_AT(0x0273AA) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                                     /*~ move.w d1,d3 */
    QV_AT(0x0273AC) QV_JSR(0x0273AC, 0x0273B2, 0x02A0B4);                                                       /*~ jsr $2A0B4 */
    QV_AT(0x0273B2) SET_D(2, qv_muls(c, DW(2), DW(2)));                                                         /*~ muls.w d2,d2 */
    QV_AT(0x0273B4) SET_D(3, qv_muls(c, DW(3), DW(3)));                                                         /*~ muls.w d3,d3 */
    QV_AT(0x0273B6) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                                  /*~ add.l d3,d2 */
    QV_AT(0x0273B8) qv_cmp<uint32_t>(c, 0x1000000, D(2));                                                       /*~ cmpi.l #$1000000,d2 */
    QV_AT(0x0273BE) QV_BCCL(qv_cond(c, QV_CC_CC), 0x0273BE, 0x027412, s2_00);                                           /*~ bcc.w $27412 */
    QV_AT(0x0273C2) qv_cmp<uint32_t>(c, 0x19000, D(2));                                                         /*~ cmpi.l #$19000,d2 */
    QV_AT(0x0273C8) QV_BCCL(qv_cond(c, QV_CC_CS), 0x0273C8, 0x027412, s2_00);                                           /*~ bcs.w $27412 */
    QV_AT(0x0273CC) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true))));       /*~ move.w 4(a4,d4.w),d3 */
    QV_AT(0x0273D0) SET_DW(0, qv_sub<uint16_t>(c, DW(3), DW(0)));                                               /*~ sub.w d3,d0 */
    QV_AT(0x0273D2) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                                     /*~ move.w d0,d1 */
    QV_AT(0x0273D4) QV_BCC(qv_cond(c, QV_CC_PL), 0x0273D4, 0x0273DA);                                           /*~ bpl.w $273DA */
    QV_AT(0x0273D8) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                                      /*~ neg.w d1 */
    QV_AT(0x0273DA) SET_DW(3, qv_load_at<uint16_t>(rt, 0x103B18));                                              /*~ move.w $103B18,d3 */
    QV_AT(0x0273E0) qv_cmp<uint16_t>(c, DW(3), DW(1));                                                          /*~ cmp.w d3,d1 */
    QV_AT(0x0273E2) QV_BCC(qv_cond(c, QV_CC_CC), 0x0273E2, 0x02746C);                                           /*~ bcc.w $2746C */
    QV_AT(0x0273E6) SET_DW(1, qv_and<uint16_t>(c, 0x1F00, DW(1)));                                              /*~ andi.w #$1F00,d1 */
    QV_AT(0x0273EA) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10CFB2), DW(1));                                  /*~ cmp.w $10CFB2,d1 */
    QV_AT(0x0273F0) QV_BCCL(qv_cond(c, QV_CC_CC), 0x0273F0, 0x027412, s2_00);                                           /*~ bcc.w $27412 */
    QV_AT(0x0273F4) qv_move_at<uint32_t>(rt, 0x10CFB4, D(2));                                                   /*~ move.l d2,$10CFB4 */
    QV_AT(0x0273FA) qv_move_at<uint32_t>(rt, 0x10CFB8, D(2));                                                   /*~ move.l d2,$10CFB8 */
    QV_AT(0x027400) qv_move_at<uint16_t>(rt, 0x10CFB2, DW(1));                                                  /*~ move.w d1,$10CFB2 */
    QV_AT(0x027406) qv_move_at<uint16_t>(rt, 0x10CFCA, DW(0));                                                  /*~ move.w d0,$10CFCA */
    QV_AT(0x02740C) qv_move_at<uint16_t>(rt, 0x10CFCC, DW(5));                                                  /*~ move.w d5,$10CFCC */
    SELECT_SECOND(0x027412, s2, 2, 0x0F00, 0x10CFB2, 0x10CFB4, 0x10CFCA, 0x02746C, L_0x02746C)
    // step: the next record
    QV_AT(0x02746C) SET_DW(5, qv_add<uint16_t>(c, 0x100, DW(5)));                                               /*~ addi.w #$100,d5 */
    QV_AT(0x027470) QV_DBCC(QV_CC_F, 7, 0x027470, 0x027376);                                                    /*~ dbra d7,$27376 */
    SELECT_TAIL(0x027474, tl, 2, SELECT_OWN)
    QV_END(master_target_select)
}

uint32_t master_target_select_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02935C)
    // step: the result words afresh; the own cabinet's vehicle record is the only candidate
    QV_AT(0x02935C) SET_A(5, 0x904000);                                                                         /*~ lea $904000,a5 */
    QV_AT(0x029362) qv_move_at<uint16_t>(rt, 0x10CFEC, 0);                                                      /*~ move.w #0,$10CFEC */
    QV_AT(0x02936A) qv_move_at<uint16_t>(rt, 0x10CFEE, 0xFFFF);                                                 /*~ move.w #$FFFF,$10CFEE */
    QV_AT(0x029372) qv_move_at<uint16_t>(rt, 0x10CFD6, 0x2000);                                                 /*~ move.w #$2000,$10CFD6 */
    QV_AT(0x02937A) qv_move_at<uint32_t>(rt, 0x10CFD8, 0x2400000);                                              /*~ move.l #$2400000,$10CFD8 */
    QV_AT(0x029384) SET_DW(5, qv_load_at<uint16_t>(rt, 0x90020E));                                              /*~ move.w $90020E,d5 */
    // step: the first point: the lead point (read at A2 + the offset), 320 to 4095 away, inside the window
    QV_AT(0x02938A) QV_JSR(0x02938A, 0x029390, 0x029506);                                                       /*~ jsr $29506 */
    QV_AT(0x029390) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)), DW(0))); /*~ sub.w 0(a4,d4.w),d0 */
    QV_AT(0x029394) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(1))); /*~ sub.w 2(a4,d4.w),d1 */
    QV_AT(0x029398) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                                     /*~ move.w d0,d2 */
    QV_AT(0x02939A) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                                     /*~ move.w d1,d3 */
    QV_AT(0x02939C) QV_JSR(0x02939C, 0x0293A2, 0x02A0B4);                                                       /*~ jsr $2A0B4 */
    QV_AT(0x0293A2) SET_D(2, qv_muls(c, DW(2), DW(2)));                                                         /*~ muls.w d2,d2 */
    QV_AT(0x0293A4) SET_D(3, qv_muls(c, DW(3), DW(3)));                                                         /*~ muls.w d3,d3 */
    QV_AT(0x0293A6) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                                  /*~ add.l d3,d2 */
    QV_AT(0x0293A8) qv_cmp<uint32_t>(c, 0x1000000, D(2));                                                       /*~ cmpi.l #$1000000,d2 */
    QV_AT(0x0293AE) QV_BCCL(qv_cond(c, QV_CC_CC), 0x0293AE, 0x029400, s2_00);                                           /*~ bcc.w $29400 */
    QV_AT(0x0293B2) qv_cmp<uint32_t>(c, 0x19000, D(2));                                                         /*~ cmpi.l #$19000,d2 */
    QV_AT(0x0293B8) QV_BCCL(qv_cond(c, QV_CC_CS), 0x0293B8, 0x029400, s2_00);                                           /*~ bcs.w $29400 */
    QV_AT(0x0293BC) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)), DW(0))); /*~ sub.w 4(a4,d4.w),d0 */
    QV_AT(0x0293C0) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                                     /*~ move.w d0,d1 */
    QV_AT(0x0293C2) QV_BCC(qv_cond(c, QV_CC_PL), 0x0293C2, 0x0293C8);                                           /*~ bpl.w $293C8 */
    QV_AT(0x0293C6) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                                      /*~ neg.w d1 */
    QV_AT(0x0293C8) SET_DW(3, qv_load_at<uint16_t>(rt, 0x103B18));                                              /*~ move.w $103B18,d3 */
    QV_AT(0x0293CE) qv_cmp<uint16_t>(c, DW(3), DW(1));                                                          /*~ cmp.w d3,d1 */
    QV_AT(0x0293D0) QV_BCCL(qv_cond(c, QV_CC_CC), 0x0293D0, 0x02946A, tl_10);                                       /*~ bcc.w $2946A */
    QV_AT(0x0293D4) SET_DW(1, qv_and<uint16_t>(c, 0x1F00, DW(1)));                                              /*~ andi.w #$1F00,d1 */
    QV_AT(0x0293D8) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10CFD6), DW(1));                                  /*~ cmp.w $10CFD6,d1 */
    QV_AT(0x0293DE) QV_BCCL(qv_cond(c, QV_CC_CC), 0x0293DE, 0x029400, s2_00);                                           /*~ bcc.w $29400 */
    QV_AT(0x0293E2) qv_move_at<uint32_t>(rt, 0x10CFD8, D(2));                                                   /*~ move.l d2,$10CFD8 */
    QV_AT(0x0293E8) qv_move_at<uint32_t>(rt, 0x10CFDC, D(2));                                                   /*~ move.l d2,$10CFDC */
    QV_AT(0x0293EE) qv_move_at<uint16_t>(rt, 0x10CFD6, DW(1));                                                  /*~ move.w d1,$10CFD6 */
    QV_AT(0x0293F4) qv_move_at<uint16_t>(rt, 0x10CFEC, DW(0));                                                  /*~ move.w d0,$10CFEC */
    QV_AT(0x0293FA) qv_move_at<uint16_t>(rt, 0x10CFEE, DW(5));                                                  /*~ move.w d5,$10CFEE */
    SELECT_SECOND(0x029400, s2, 5, 0x1F00, 0x10CFD6, 0x10CFD8, 0x10CFEC, 0x02945A, tl_00)
    SELECT_TAIL(0x02945A, tl, 5, SELECT_TWIN)
    QV_END(master_target_select_b)
}

namespace {
constexpr lead_desc LEAD = {0x027522, 0x10CFBC, false};
constexpr lead_desc LEAD_B = {0x029506, 0x10CFE0, true};
const uint32_t master_target_lead_cases[] = {LEAD_CASES(0x027522)};
const uint32_t master_target_lead_b_cases[] = {LEAD_B_CASES(0x029506)};
const uint32_t master_target_select_cases[] = {
    0x027328, 0x02732E, 0x027334, 0x02733A, 0x027342, 0x02734A, 0x027354, 0x02735A, 0x02735E, 0x027364,
    0x02736A, 0x02736E, 0x027374, 0x027376, 0x02737A, 0x02737E, 0x027382, 0x027386, 0x02738A, 0x02738E,
    0x027392, 0x027398, 0x02739C, 0x0273A0, 0x0273A4, 0x0273A8, 0x0273AA, 0x0273AC, 0x0273B2, 0x0273B4,
    0x0273B6, 0x0273B8, 0x0273BE, 0x0273C2, 0x0273C8, 0x0273CC, 0x0273D0, 0x0273D2, 0x0273D4, 0x0273D8,
    0x0273DA, 0x0273E0, 0x0273E2, 0x0273E6, 0x0273EA, 0x0273F0, 0x0273F4, 0x0273FA, 0x027400, 0x027406,
    0x02740C, SELECT_SECOND_CASES(0x027412), 0x02746C, 0x027470, SELECT_TAIL_CASES(0x027474),
};

const uint32_t master_target_select_b_cases[] = {
    0x02935C, 0x029362, 0x02936A, 0x029372, 0x02937A, 0x029384, 0x02938A, 0x029390, 0x029394, 0x029398,
    0x02939A, 0x02939C, 0x0293A2, 0x0293A4, 0x0293A6, 0x0293A8, 0x0293AE, 0x0293B2, 0x0293B8, 0x0293BC,
    0x0293C0, 0x0293C2, 0x0293C6, 0x0293C8, 0x0293CE, 0x0293D0, 0x0293D4, 0x0293D8, 0x0293DE, 0x0293E2,
    0x0293E8, 0x0293EE, 0x0293F4, 0x0293FA, SELECT_SECOND_CASES(0x029400), SELECT_TAIL_CASES(0x02945A),
};

}  // namespace
#undef LEAD_CASES
#undef LEAD_B_CASES
#undef SELECT_SECOND
#undef SELECT_SECOND_CASES
#undef SELECT_TAIL
#undef SELECT_TAIL_CASES

extern const qv_fn_desc master_target_select_fns[] = {
    {"master_target_select", 0x027328, 0x02751E, 130, master_target_select, master_target_select_cases,
     std::size(master_target_select_cases)},
    {"master_target_lead", 0x027522, 0x02758E, 32, master_target_lead_t<LEAD>, master_target_lead_cases,
     std::size(master_target_lead_cases)},
    {"master_target_select_b", 0x02935C, 0x029504, 111, master_target_select_b, master_target_select_b_cases,
     std::size(master_target_select_b_cases)},
    {"master_target_lead_b", 0x029506, 0x029572, 32, master_target_lead_t<LEAD_B>, master_target_lead_b_cases,
     std::size(master_target_lead_b_cases)},
};
extern const uint32_t master_target_select_fns_n = std::size(master_target_select_fns);
