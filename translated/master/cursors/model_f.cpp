// Model routine F: the own vehicle's model for vehicle type 2, entered from
// master_own_model_table. No step interpreter. The body 42 at the object
// offsets; the lagging model 43 whose heading master_lag_heading (0x101628)
// moves an eighth of its signed difference to the vehicle heading each call
// (mode 1 restarts it at 0x8000 or 0); the rotation pairs published with the
// lagged heading, so the slave's view matrix follows the lagging model; two
// gun parts turned by it, whose z and first angle take the recoil offsets of
// master_recoil_offsets_f (0x10D322-0x10D328) by the side in bit 2 of
// 0x103B21.
#include <iterator>

#include "translated/master/cursors/select_common.h"

using select_common::add_to;
using select_common::pop_w;

namespace {

constexpr uint32_t LOOKUP_LONG = 0x02A220;  // master_lookup_long
constexpr uint32_t DRAW_F = 0x0325E8;
constexpr uint32_t LAGGED_F = 0x032634;
constexpr uint32_t PUBLISH_LAG_ROT = 0x0328E6;
constexpr uint32_t CHAIN_F = 0x0326C8;
constexpr uint32_t RECOIL_F = 0x03294C;

}  // namespace

uint32_t master_select_root_f(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0325CE)
    QV_AT(0x0325CE) qv_clr_at<uint16_t>(rt, 0x101674);                                              // clr.w $101674
    QV_AT(0x0325D4) QV_JSR(0x0325D4, 0x0325D8, DRAW_F);                                             // jsr master_select_draw_f
    QV_AT(0x0325D8) QV_JSR(0x0325D8, 0x0325DC, LAGGED_F);                                           // jsr master_select_lagged_f
    QV_AT(0x0325DC) QV_JSR(0x0325DC, 0x0325E0, PUBLISH_LAG_ROT);                                    // jsr master_publish_lag_rot
    QV_AT(0x0325E0) (void)0;                                                                        /*~ nop */
    QV_AT(0x0325E2) QV_JSR(0x0325E2, 0x0325E6, CHAIN_F);                                            // jsr master_select_chain_f
    QV_AT(0x0325E6) QV_RTS(0x0325E6);                                                               // rts
    QV_END(master_select_root_f)
}

uint32_t master_select_draw_f(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0325E8)
    SELECT_AT_OFFSETS(0x0325E8, body_, 42)
    QV_AT(0x032632) QV_RTS(0x032632);                                                               // rts
    QV_END(master_select_draw_f)
}

uint32_t master_select_lagged_f(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032634)
    // step: mode 1 restarts the lagged heading at 0x8000 or 0
    QV_AT(0x032634) qv_cmpi_at<uint16_t>(rt, 1, 0x10160E);                                          /*~ cmpi.w #1,$10160E */
    QV_AT(0x03263C) QV_BCC(qv_cond(c, QV_CC_NE), 0x03263C, 0x032668);                               /*~ bne.w */
    QV_AT(0x032640) qv_tst_at<uint16_t>(rt, 0x902012);                                              /*~ tst.w $902012 */
    QV_AT(0x032646) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032646, 0x032660);                               /*~ beq.w */
    QV_AT(0x03264A) qv_tst_at<uint16_t>(rt, 0x900204);                                              /*~ tst.w $900204 */
    QV_AT(0x032650) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032650, 0x032660);                               /*~ beq.w */
    QV_AT(0x032654) qv_move_at<uint16_t>(rt, 0x101628, 0x8000);                                     /*~ move.w #$8000,$101628 */
    QV_AT(0x03265C) QV_GOTO(0x03265C, 0x032668);                                                    /*~ bra.w */
    QV_AT(0x032660) qv_move_at<uint16_t>(rt, 0x101628, 0x0);                                        /*~ move.w #0,$101628 */
    // step: model 43 at the object offsets, turned by the lagged heading
    QV_AT(0x032668) qv_move_at<uint16_t>(rt, 0x10160C, 0x2B);                                       /*~ move.w #43,$10160C */
    QV_AT(0x032670) qv_copy_at<uint16_t>(rt, 0x101610, 0x101600);                                   /*~ move.w $101610,$101600 */
    QV_AT(0x03267A) qv_copy_at<uint16_t>(rt, 0x101612, 0x101602);                                   /*~ move.w $101612,$101602 */
    QV_AT(0x032684) qv_copy_at<uint16_t>(rt, 0x101614, 0x101604);                                   /*~ move.w $101614,$101604 */
    QV_AT(0x03268E) qv_copy_at<uint16_t>(rt, 0x100108, 0x101606);                                   /*~ move.w $100108,$101606 */
    QV_AT(0x032698) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));                                  /*~ move.w $100106,d0 */
    QV_AT(0x03269E) SET_DW(1, qv_load_at<uint16_t>(rt, 0x101628));                                  /*~ move.w $101628,d1 */
    QV_AT(0x0326A4) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));                                   /*~ sub.w d1,d0 */
    QV_AT(0x0326A6) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 3));                                       /*~ asr.w #3,d0 */
    QV_AT(0x0326A8) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                                   /*~ add.w d0,d1 */
    QV_AT(0x0326AA) qv_wr<uint16_t>(rt, 0x101608, qv_move<uint16_t>(c, DW(1)));                     /*~ move.w d1,$101608 */
    QV_AT(0x0326B0) qv_wr<uint16_t>(rt, 0x101628, qv_move<uint16_t>(c, DW(1)));                     /*~ move.w d1,$101628 */
    QV_AT(0x0326B6) qv_copy_at<uint16_t>(rt, 0x10010A, 0x10160A);                                   /*~ move.w $10010A,$10160A */
    QV_AT(0x0326C0) QV_JSR(0x0326C0, 0x0326C6, VIEW_OBJECT);                                        // jsr master_view_object
    QV_AT(0x0326C6) QV_RTS(0x0326C6);                                                               // rts
    QV_END(master_select_lagged_f)
}

uint32_t master_publish_lag_rot(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0328E6)
    // step: the pair of A = -[0x100108]
    QV_AT(0x0328E6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100108));                                  /*~ move.w $100108,d0 */
    QV_AT(0x0328EC) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                          /*~ neg.w d0 */
    QV_AT(0x0328EE) QV_JSR(0x0328EE, 0x0328F4, LOOKUP_LONG);                                        // jsr master_lookup_long
    QV_AT(0x0328F4) SET_D(0, qv_swap(c, D(0)));                                                     /*~ swap d0 */
    QV_AT(0x0328F6) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                         /*~ move.w d0,d2 */
    QV_AT(0x0328F8) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                          /*~ neg.w d2 */
    QV_AT(0x0328FA) SET_D(0, qv_swap(c, D(0)));                                                     /*~ swap d0 */
    QV_AT(0x0328FC) qv_wr<uint16_t>(rt, 0x902412, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,$902412 */
    QV_AT(0x032902) qv_wr<uint16_t>(rt, 0x902414, qv_move<uint16_t>(c, DW(2)));                     /*~ move.w d2,$902414 */
    // step: the pair of B = the lagged heading
    QV_AT(0x032908) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101628));                                  /*~ move.w $101628,d0 */
    QV_AT(0x03290E) QV_JSR(0x03290E, 0x032914, LOOKUP_LONG);                                        // jsr master_lookup_long
    QV_AT(0x032914) SET_D(0, qv_swap(c, D(0)));                                                     /*~ swap d0 */
    QV_AT(0x032916) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                         /*~ move.w d0,d2 */
    QV_AT(0x032918) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                          /*~ neg.w d2 */
    QV_AT(0x03291A) SET_D(0, qv_swap(c, D(0)));                                                     /*~ swap d0 */
    QV_AT(0x03291C) qv_wr<uint16_t>(rt, 0x902416, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,$902416 */
    QV_AT(0x032922) qv_wr<uint16_t>(rt, 0x902418, qv_move<uint16_t>(c, DW(2)));                     /*~ move.w d2,$902418 */
    // step: the pair of C = -[0x10010A]
    QV_AT(0x032928) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10010A));                                  /*~ move.w $10010A,d0 */
    QV_AT(0x03292E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                          /*~ neg.w d0 */
    QV_AT(0x032930) QV_JSR(0x032930, 0x032936, LOOKUP_LONG);                                        // jsr master_lookup_long
    QV_AT(0x032936) SET_D(0, qv_swap(c, D(0)));                                                     /*~ swap d0 */
    QV_AT(0x032938) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                         /*~ move.w d0,d2 */
    QV_AT(0x03293A) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                          /*~ neg.w d2 */
    QV_AT(0x03293C) SET_D(0, qv_swap(c, D(0)));                                                     /*~ swap d0 */
    QV_AT(0x03293E) qv_wr<uint16_t>(rt, 0x90241A, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,$90241A */
    QV_AT(0x032944) qv_wr<uint16_t>(rt, 0x900C1C, qv_move<uint16_t>(c, DW(2)));                     /*~ move.w d2,$900C1C */
    QV_AT(0x03294A) QV_RTS(0x03294A);                                                               // rts
    QV_END(master_publish_lag_rot)
}

// From B: a gun part: its row at A5, z less the push ZW, turned except in
// mode 1, moved by the offsets, its first angle plus AW, the lagged heading
// (twenty-seven instructions, 0xBE bytes).
#define GUN_PART_F(B, P, ZW, AW)                                                                             \
    QV_ATL(B + 0x00, P##00) qv_wr<uint16_t>(rt, 0x10160C, qv_move<uint16_t>(c, pop_w(rt, 5))); /*~ move.w (a5)+,$10160C */ \
    QV_ATL(B + 0x06, P##06) qv_wr<uint16_t>(rt, 0x101600, qv_move<uint16_t>(c, pop_w(rt, 5))); /*~ move.w (a5)+,$101600 */ \
    QV_ATL(B + 0x0C, P##0C) qv_wr<uint16_t>(rt, 0x101602, qv_move<uint16_t>(c, pop_w(rt, 5))); /*~ move.w (a5)+,$101602 */ \
    QV_ATL(B + 0x12, P##12) qv_wr<uint16_t>(rt, 0x101604, qv_move<uint16_t>(c, pop_w(rt, 5))); /*~ move.w (a5)+,$101604 */ \
    QV_ATL(B + 0x18, P##18) qv_copy_at<uint16_t>(rt, 0x101600, 0x101630); /*~ move.w $101600,$101630 */      \
    QV_ATL(B + 0x22, P##22) qv_copy_at<uint16_t>(rt, 0x101602, 0x101632); /*~ move.w $101602,$101632 */      \
    QV_ATL(B + 0x2C, P##2C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101604)); /*~ move.w $101604,d0 */          \
    QV_ATL(B + 0x32, P##32) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, ZW), DW(0))); /*~ sub.w ZW,d0 */ \
    QV_ATL(B + 0x38, P##38) qv_wr<uint16_t>(rt, 0x101634, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$101634 */ \
    QV_ATL(B + 0x3E, P##3E) qv_cmpi_at<uint16_t>(rt, 1, 0x10160E); /*~ cmpi.w #1,$10160E */                  \
    QV_ATL(B + 0x46, P##46) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x46, B + 0x6E, P##6E); /*~ beq.w */           \
    QV_ATL(B + 0x4A, P##4A) QV_JSR(B + 0x4A, B + 0x50, VIEW_TRANSFORM); /* jsr master_view_transform */           \
    QV_ATL(B + 0x50, P##50) qv_copy_at<uint16_t>(rt, 0x101660, 0x101600); /*~ move.w $101660,$101600 */      \
    QV_ATL(B + 0x5A, P##5A) qv_copy_at<uint16_t>(rt, 0x101662, 0x101602); /*~ move.w $101662,$101602 */      \
    QV_ATL(B + 0x64, P##64) qv_copy_at<uint16_t>(rt, 0x101664, 0x101604); /*~ move.w $101664,$101604 */      \
    QV_ATL(B + 0x6E, P##6E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101610)); /*~ move.w $101610,d0 */          \
    QV_ATL(B + 0x74, P##74) add_to(rt, DW(0), 0x101600); /*~ add.w d0,$101600 */                             \
    QV_ATL(B + 0x7A, P##7A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101612)); /*~ move.w $101612,d0 */          \
    QV_ATL(B + 0x80, P##80) add_to(rt, DW(0), 0x101602); /*~ add.w d0,$101602 */                             \
    QV_ATL(B + 0x86, P##86) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101614)); /*~ move.w $101614,d0 */          \
    QV_ATL(B + 0x8C, P##8C) add_to(rt, DW(0), 0x101604); /*~ add.w d0,$101604 */                             \
    QV_ATL(B + 0x92, P##92) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100108)); /*~ move.w $100108,d0 */          \
    QV_ATL(B + 0x98, P##98) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, AW), DW(0))); /*~ add.w AW,d0 */ \
    QV_ATL(B + 0x9E, P##9E) qv_wr<uint16_t>(rt, 0x101606, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$101606 */ \
    QV_ATL(B + 0xA4, P##A4) qv_copy_at<uint16_t>(rt, 0x101628, 0x101608); /*~ move.w $101628,$101608 */      \
    QV_ATL(B + 0xAE, P##AE) qv_copy_at<uint16_t>(rt, 0x10010A, 0x10160A); /*~ move.w $10010A,$10160A */      \
    QV_ATL(B + 0xB8, P##B8) QV_JSR(B + 0xB8, B + 0xBE, VIEW_OBJECT); /* jsr master_view_object */

uint32_t master_select_chain_f(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0326C8)
    // step: modes other than 0 and 2: pose words and recoil offsets cleared
    QV_AT(0x0326C8) qv_tst_at<uint16_t>(rt, 0x10160E);                                              /*~ tst.w $10160E */
    QV_AT(0x0326CE) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x0326CE, 0x03272A, table_0);                            /*~ beq.w */
    QV_AT(0x0326D2) qv_cmpi_at<uint16_t>(rt, 2, 0x10160E);                                          /*~ cmpi.w #2,$10160E */
    QV_AT(0x0326DA) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x0326DA, 0x03272A, table_0);                            /*~ beq.w */
    QV_AT(0x0326DE) qv_clr_at<uint16_t>(rt, 0x101658);                                              /*~ clr.w $101658 */
    QV_AT(0x0326E4) qv_clr_at<uint16_t>(rt, 0x10165A);                                              /*~ clr.w $10165A */
    QV_AT(0x0326EA) qv_clr_at<uint16_t>(rt, 0x101650);                                              /*~ clr.w $101650 */
    QV_AT(0x0326F0) qv_clr_at<uint16_t>(rt, 0x101652);                                              /*~ clr.w $101652 */
    QV_AT(0x0326F6) qv_clr_at<uint16_t>(rt, 0x10165C);                                              /*~ clr.w $10165C */
    QV_AT(0x0326FC) qv_clr_at<uint16_t>(rt, 0x10165E);                                              /*~ clr.w $10165E */
    QV_AT(0x032702) qv_clr_at<uint16_t>(rt, 0x101654);                                              /*~ clr.w $101654 */
    QV_AT(0x032708) qv_clr_at<uint16_t>(rt, 0x101656);                                              /*~ clr.w $101656 */
    QV_AT(0x03270E) qv_clr_at<uint16_t>(rt, 0x10D322);                                              /*~ clr.w $10D322 */
    QV_AT(0x032714) qv_clr_at<uint16_t>(rt, 0x10D324);                                              /*~ clr.w $10D324 */
    QV_AT(0x03271A) qv_clr_at<uint16_t>(rt, 0x10D326);                                              /*~ clr.w $10D326 */
    QV_AT(0x032720) qv_clr_at<uint16_t>(rt, 0x10D328);                                              /*~ clr.w $10D328 */
    QV_AT(0x032726) (void)0;                                                                        /*~ bra.w 0x03272A */
    // step: the part table by the mode (and in mode 1 by 0x902012 and the cabinet)
    CURSOR_MODE_LAYOUT(0x03272A, table_, 0x032A48, 0x032A38, 0x032A28)
    QV_AT(0x032764) QV_JSR(0x032764, 0x032768, RECOIL_F);                                           // jsr master_select_recoil_f
    // step: gun part 1: z - [0x10D322], first angle + [0x10D324], the lagged heading
    GUN_PART_F(0x032768, gun1_, 0x10D322, 0x10D324)
    // step: gun part 2: z - [0x10D326], first angle + [0x10D328], the lagged heading
    GUN_PART_F(0x032826, gun2_, 0x10D326, 0x10D328)
    QV_AT(0x0328E4) QV_RTS(0x0328E4);                                                               // rts
    QV_END(master_select_chain_f)
}

#undef GUN_PART_F

// From B: one side's recoil while the count n is not 0: R to Z, P to PW, Q
// to QW (0 while master_recoil_mute is set), the count lowered, the mute
// ended with it; the half's own rts at B + 0x66. Twenty-two instructions.
#define RECOIL_F_HALF(B, P, Z, PW, QW)                                                                       \
    QV_ATL(B + 0x00, P##00) qv_tst_at<uint16_t>(rt, 0x101670); /*~ tst.w $101670 */                          \
    QV_ATL(B + 0x06, P##06) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x06, B + 0x66, P##66); /*~ beq.w */            \
    QV_ATL(B + 0x0A, P##0A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101670)); /*~ move.w $101670,d0 */          \
    QV_ATL(B + 0x10, P##10) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */                 \
    QV_ATL(B + 0x12, P##12) SET_A(0, 0x032A58); /*~ lea $032A58(pc),a0 */                                    \
    QV_ATL(B + 0x16, P##16) (void)0; /*~ nop */                                                              \
    QV_ATL(B + 0x18, P##18) qv_wr<uint16_t>(rt, Z, qv_move<uint16_t>(c, recoil_row(rt))); /*~ move.w 0(a0,d0.w),Z */ \
    QV_ATL(B + 0x20, P##20) SET_A(0, 0x032A96); /*~ lea $032A96(pc),a0 */                                    \
    QV_ATL(B + 0x24, P##24) (void)0; /*~ nop */                                                              \
    QV_ATL(B + 0x26, P##26) qv_wr<uint16_t>(rt, PW, qv_move<uint16_t>(c, recoil_row(rt))); /*~ move.w 0(a0,d0.w),P */ \
    QV_ATL(B + 0x2E, P##2E) SET_A(0, 0x032AD4); /*~ lea $032AD4(pc),a0 */                                    \
    QV_ATL(B + 0x32, P##32) (void)0; /*~ nop */                                                              \
    QV_ATL(B + 0x34, P##34) qv_wr<uint16_t>(rt, QW, qv_move<uint16_t>(c, recoil_row(rt))); /*~ move.w 0(a0,d0.w),Q */ \
    QV_ATL(B + 0x3C, P##3C) qv_tst_at<uint16_t>(rt, 0x101620); /*~ tst.w $101620 */                          \
    QV_ATL(B + 0x42, P##42) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x42, B + 0x4C, P##4C); /*~ beq.w */            \
    QV_ATL(B + 0x46, P##46) qv_clr_at<uint16_t>(rt, QW); /*~ clr.w Q */                                      \
    QV_ATL(B + 0x4C, P##4C) qv_subi_at<uint16_t>(rt, 1, 0x101670); /*~ subq.w #1,$101670 */                  \
    QV_ATL(B + 0x52, P##52) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x52, B + 0x66, P##66); /*~ bne.w */            \
    QV_ATL(B + 0x56, P##56) qv_tst_at<uint16_t>(rt, 0x101620); /*~ tst.w $101620 */                          \
    QV_ATL(B + 0x5C, P##5C) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x5C, B + 0x66, P##66); /*~ beq.w */            \
    QV_ATL(B + 0x60, P##60) qv_clr_at<uint16_t>(rt, 0x101620); /*~ clr.w $101620 */                          \
    QV_ATL(B + 0x66, P##66) QV_RTS(B + 0x66); /* rts */

namespace {
// The word of the recoil table at A0 + D0.w.
inline uint16_t recoil_row(qv_rt& rt) {
    return qv_rd<uint16_t>(rt, qv_ea_idx(qv_a(*rt.cpu, 0), 0, qv_d(*rt.cpu, 0), true));
}
}  // namespace

uint32_t master_select_recoil_f(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03294C)
    QV_AT(0x03294C) qv_btst_at(rt, 2, 0x103B21);                                                    /*~ btst #2,$103B21 */
    QV_AT(0x032954) QV_BCCL(qv_cond(c, QV_CC_NE), 0x032954, 0x0329C0, h2_00);                            /*~ bne.w */
    // step: bit 2 clear, part 1 fires
    RECOIL_F_HALF(0x032958, h1_, 0x10D322, 0x10D324, 0x10D328)
    // step: bit 2 set, part 2 fires
    RECOIL_F_HALF(0x0329C0, h2_, 0x10D326, 0x10D328, 0x10D324)
    QV_END(master_select_recoil_f)
}

#undef RECOIL_F_HALF

namespace {

const uint32_t master_select_root_f_cases[] = {
    0x0325CE, 0x0325D4, 0x0325D8, 0x0325DC, 0x0325E0, 0x0325E2, 0x0325E6};

const uint32_t master_select_draw_f_cases[] = {
    0x0325E8, 0x0325F0, 0x0325FA, 0x032604, 0x03260E, 0x032618, 0x032622, 0x03262C, 0x032632};

const uint32_t master_select_lagged_f_cases[] = {
    0x032634, 0x03263C, 0x032640, 0x032646, 0x03264A, 0x032650, 0x032654, 0x03265C, 0x032660, 0x032668,
    0x032670, 0x03267A, 0x032684, 0x03268E, 0x032698, 0x03269E, 0x0326A4, 0x0326A6, 0x0326A8, 0x0326AA,
    0x0326B0, 0x0326B6, 0x0326C0, 0x0326C6};

const uint32_t master_select_chain_f_cases[] = {
    0x0326C8, 0x0326CE, 0x0326D2, 0x0326DA, 0x0326DE, 0x0326E4, 0x0326EA, 0x0326F0, 0x0326F6, 0x0326FC,
    0x032702, 0x032708, 0x03270E, 0x032714, 0x03271A, 0x032720, 0x032726, 0x03272A, 0x032732, 0x032736,
    0x03273C, 0x032740, 0x032746, 0x03274A, 0x03274E, 0x032750, 0x032754, 0x032758, 0x03275A, 0x03275E,
    0x032762, 0x032764, 0x032768, 0x03276E, 0x032774, 0x03277A, 0x032780, 0x03278A, 0x032794, 0x03279A,
    0x0327A0, 0x0327A6, 0x0327AE, 0x0327B2, 0x0327B8, 0x0327C2, 0x0327CC, 0x0327D6, 0x0327DC, 0x0327E2,
    0x0327E8, 0x0327EE, 0x0327F4, 0x0327FA, 0x032800, 0x032806, 0x03280C, 0x032816, 0x032820, 0x032826,
    0x03282C, 0x032832, 0x032838, 0x03283E, 0x032848, 0x032852, 0x032858, 0x03285E, 0x032864, 0x03286C,
    0x032870, 0x032876, 0x032880, 0x03288A, 0x032894, 0x03289A, 0x0328A0, 0x0328A6, 0x0328AC, 0x0328B2,
    0x0328B8, 0x0328BE, 0x0328C4, 0x0328CA, 0x0328D4, 0x0328DE, 0x0328E4};

const uint32_t master_publish_lag_rot_cases[] = {
    0x0328E6, 0x0328EC, 0x0328EE, 0x0328F4, 0x0328F6, 0x0328F8, 0x0328FA, 0x0328FC, 0x032902, 0x032908,
    0x03290E, 0x032914, 0x032916, 0x032918, 0x03291A, 0x03291C, 0x032922, 0x032928, 0x03292E, 0x032930,
    0x032936, 0x032938, 0x03293A, 0x03293C, 0x03293E, 0x032944, 0x03294A};

const uint32_t master_select_recoil_f_cases[] = {
    0x03294C, 0x032954, 0x032958, 0x03295E, 0x032962, 0x032968, 0x03296A, 0x03296E, 0x032970, 0x032978,
    0x03297C, 0x03297E, 0x032986, 0x03298A, 0x03298C, 0x032994, 0x03299A, 0x03299E, 0x0329A4, 0x0329AA,
    0x0329AE, 0x0329B4, 0x0329B8, 0x0329BE, 0x0329C0, 0x0329C6, 0x0329CA, 0x0329D0, 0x0329D2, 0x0329D6,
    0x0329D8, 0x0329E0, 0x0329E4, 0x0329E6, 0x0329EE, 0x0329F2, 0x0329F4, 0x0329FC, 0x032A02, 0x032A06,
    0x032A0C, 0x032A12, 0x032A16, 0x032A1C, 0x032A20, 0x032A26};

}  // namespace

extern const qv_fn_desc master_model_f_fns[] = {
    {"master_select_root_f", 0x0325CE, 0x0325E6, 7, master_select_root_f, master_select_root_f_cases,
     std::size(master_select_root_f_cases)},
    {"master_select_draw_f", 0x0325E8, 0x032632, 9, master_select_draw_f, master_select_draw_f_cases,
     std::size(master_select_draw_f_cases)},
    {"master_select_lagged_f", 0x032634, 0x0326C6, 24, master_select_lagged_f, master_select_lagged_f_cases,
     std::size(master_select_lagged_f_cases)},
    {"master_select_chain_f", 0x0326C8, 0x0328E4, 87, master_select_chain_f, master_select_chain_f_cases,
     std::size(master_select_chain_f_cases)},
    {"master_publish_lag_rot", 0x0328E6, 0x03294A, 27, master_publish_lag_rot, master_publish_lag_rot_cases,
     std::size(master_publish_lag_rot_cases)},
    {"master_select_recoil_f", 0x03294C, 0x032A26, 46, master_select_recoil_f, master_select_recoil_f_cases,
     std::size(master_select_recoil_f_cases)},
};
extern const uint32_t master_model_f_fns_n = std::size(master_model_f_fns);
