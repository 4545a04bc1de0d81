// Screens of slave picture 8: master_screen_s3_b, the choice screens
// master_screen_s8_a / _s8_b and their handler dispatchers.
//
// - master_screen_s3_b: frames 1-119 show picture 8 with the carousel step;
//   from frame 120 sound 27 once, the model scene and picture 3 while the
//   own link word 0x900224 carries the choice (240-255); the other cabinet's
//   word 0x90010A non-zero hands over to screen 4 and shares the seed.
// - master_screen_s8_a / _b: count the seconds down and let the handlers
//   move the choice until a press of switch bit 4 or 5 (not seen in the
//   first 19 / 29 frames) or the seconds run out; then the two sounds (s8_b:
//   only after a press), wait for the carousel move to end, and hand over to
//   screen 13 / 18. Their instruction lists differ (s8_a alone clears
//   0x900224 and the step latch, tests 0x900226 and steps on leaving), so
//   they are two functions.
// - master_fe_handler_dispatch_a / _b: while no carousel move runs, the
//   handler of the ROM table 0x006B92 / 0x006FF2 by the repeat-press word
//   0x100A24 AND 3 (called through A0).
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_screen_s3_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006500)
    QV_AT(0x006500) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x006508) qv_move_at<uint16_t>(rt, 0x900002, 8);                                           /*~ move.w #8,$900002.l */
    QV_AT(0x006510) qv_move_at<uint16_t>(rt, 0x901EC0, 0);                                           /*~ move.w #0,$901EC0.l */
    QV_AT(0x006518) qv_clr_at<uint16_t>(rt, 0x10C17C);                                               /*~ clr.w $10C17C.l */
    QV_AT(0x00651E) qv_move_at<uint16_t>(rt, 0x901E92, 0xFFFF);                                      /*~ move.w #0xFFFF,$901E92.l */
    QV_AT(0x006526) qv_addi_at<uint16_t>(rt, 1, 0x902004);                                           /*~ addq.w #1,$902004.l */
    QV_AT(0x00652C) qv_cmpi_at<uint16_t>(rt, 120, 0x902004);                                         /*~ cmpi.w #120,$902004.l */
    QV_AT(0x006534) QV_BCC(qv_cond(c, QV_CC_PL), 0x006534, 0x00654E);                                /*~ bpl.w $00654E */
    QV_AT(0x006538) qv_clr_at<uint16_t>(rt, 0x10C0B4);                                               /*~ clr.w $10C0B4.l */
    QV_AT(0x00653E) qv_move_at<uint16_t>(rt, 0x902002, 0xFFFF);                                      /*~ move.w #0xFFFF,$902002.l */
    QV_AT(0x006546) QV_JSR(0x006546, 0x00654C, 0x006C18);                                            /*~ jsr $006C18.l */
    QV_AT(0x00654C) QV_RTS(0x00654C);                                                                // rts
    QV_AT(0x00654E) qv_tst_at<uint16_t>(rt, 0x10C0B4);                                               /*~ tst.w $10C0B4.l */
    QV_AT(0x006554) QV_BCC(qv_cond(c, QV_CC_NE), 0x006554, 0x006570);                                /*~ bne.w $006570 */
    QV_AT(0x006558) SET_DW(0, qv_move<uint16_t>(c, 27));                                             /*~ move.w #27,d0 */
    QV_AT(0x00655C) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x00655E) SET_DW(0, qv_move<uint16_t>(c, 0x40));                                           /*~ move.w #$40,d0 */
    QV_AT(0x006562) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0)));                       /*~ move.l d0,$A00420.l */
    QV_AT(0x006568) qv_move_at<uint16_t>(rt, 0x10C0B4, 0xFFFF);                                      /*~ move.w #0xFFFF,$10C0B4.l */
    QV_AT(0x006570) qv_clr_at<uint16_t>(rt, 0x901EC8);                                               /*~ clr.w $901EC8.l */
    QV_AT(0x006576) QV_JSR(0x006576, 0x00657C, 0x005B10);                                            /*~ jsr $005B10.l */
    QV_AT(0x00657C) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x006584) qv_move_at<uint16_t>(rt, 0x900002, 3);                                           /*~ move.w #3,$900002.l */
    QV_AT(0x00658C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90200C));                                   /*~ move.w $90200C.l,d0 */
    QV_AT(0x006592) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));                                      /*~ andi.w #$F,d0 */
    QV_AT(0x006596) SET_DW(0, qv_add<uint16_t>(c, 240, DW(0)));                                      /*~ addi.w #240,d0 */
    QV_AT(0x00659A) qv_wr<uint16_t>(rt, 0x900224, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$900224.l */
    QV_AT(0x0065A0) qv_cmpi_at<uint16_t>(rt, 0, 0x90010A);                                           /*~ cmpi.w #0,$90010A.l */
    QV_AT(0x0065A8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0065A8, 0x0065AE);                                /*~ bne.w $0065AE */
    QV_AT(0x0065AC) QV_RTS(0x0065AC);                                                                // rts
    QV_AT(0x0065AE) qv_clr_at<uint16_t>(rt, 0x902002);                                               /*~ clr.w $902002.l */
    QV_AT(0x0065B4) qv_clr_at<uint16_t>(rt, 0x902004);                                               /*~ clr.w $902004.l */
    QV_AT(0x0065BA) qv_clr_at<uint16_t>(rt, 0x900226);                                               /*~ clr.w $900226.l */
    QV_AT(0x0065C0) qv_clr_at<uint16_t>(rt, 0x901E92);                                               /*~ clr.w $901E92.l */
    QV_AT(0x0065C6) qv_move_at<uint16_t>(rt, 0x101200, 4);                                           /*~ move.w #4,$101200.l */
    QV_AT(0x0065CE) QV_JSR(0x0065CE, 0x0065D4, 0x005AF8);                                            /*~ jsr $005AF8.l */
    QV_AT(0x0065D4) QV_RTS(0x0065D4);                                                                // rts
    QV_END(master_screen_s3_b)
}

uint32_t master_fe_handler_dispatch_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006B66)
    QV_AT(0x006B66) qv_tst_at<uint16_t>(rt, 0x902100);                                               /*~ tst.w $902100.l */
    QV_AT(0x006B6C) QV_BCC(qv_cond(c, QV_CC_NE), 0x006B6C, 0x006B90);                                /*~ bne.w $006B90 */
    QV_AT(0x006B70) qv_tst_at<uint16_t>(rt, 0x100A22);                                               /*~ tst.w $100A22.l */
    QV_AT(0x006B76) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A24));                                   /*~ move.w $100A24.l,d0 */
    QV_AT(0x006B7C) SET_DW(0, qv_and<uint16_t>(c, 0x3, DW(0)));                                      /*~ andi.w #$3,d0 */
    QV_AT(0x006B80) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x006B82) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x006B84) SET_A(0, 0x006B92);                                                              /*~ lea $006B92.l,a0 */
    QV_AT(0x006B8A) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x006B8E) QV_JSR_IND(0x006B8E, 0x006B90, A(0));                                            /*~ jsr (a0) */
    QV_AT(0x006B90) QV_RTS(0x006B90);                                                                // rts
    QV_END(master_fe_handler_dispatch_a)
}

uint32_t master_fe_handler_dispatch_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006FCC)
    QV_AT(0x006FCC) qv_tst_at<uint16_t>(rt, 0x902100);                                               /*~ tst.w $902100.l */
    QV_AT(0x006FD2) QV_BCC(qv_cond(c, QV_CC_NE), 0x006FD2, 0x006FF0);                                /*~ bne.w $006FF0 */
    QV_AT(0x006FD6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A24));                                   /*~ move.w $100A24.l,d0 */
    QV_AT(0x006FDC) SET_DW(0, qv_and<uint16_t>(c, 0x3, DW(0)));                                      /*~ andi.w #$3,d0 */
    QV_AT(0x006FE0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x006FE2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x006FE4) SET_A(0, 0x006FF2);                                                              /*~ lea $006FF2.l,a0 */
    QV_AT(0x006FEA) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x006FEE) QV_JSR_IND(0x006FEE, 0x006FF0, A(0));                                            /*~ jsr (a0) */
    QV_AT(0x006FF0) QV_RTS(0x006FF0);                                                                // rts
    QV_END(master_fe_handler_dispatch_b)
}

namespace {

// The twins master_screen_s8_a and master_screen_s8_b.
struct choice_desc {
    uint32_t entry;
    uint16_t quiet;      // frames without presses: below this count
    uint32_t flag_test, decided, tick, step, dispatch, table, sound_word;
    uint16_t next;
    uint32_t b2, b3, b4, b5;   // where the shared stretches start
};
constexpr choice_desc s8_a{0x006A40, 20, 0x006EAA, 0x10C17A, 0x006E8A, 0x006C18, 0x006B66, 0x006B56, 0x10C17E, 13,
                           0x006A56, 0x006A74, 0x006ABA, 0x006B40};
constexpr choice_desc s8_b{0x006EC0, 30, 0x0072F6, 0x10C19E, 0x0072D6, 0x007078, 0x006FCC, 0x006FBC, 0x10C1A0, 18,
                           0x006ED0, 0x006EE8, 0x006F24, 0x006FA6};

}  // namespace

// The shared body of the twins, in stretches; s8_a has four instructions
// more (the 0x900224 clear, the step latch, the 0x900226 test, the step
// routine on leaving), written where they fall.
#define FE_CHOICE_HEAD(K)                                                                                     \
    QV_ATL(K.entry, l_e0) qv_move_at<uint16_t>(rt, 0x900000, 2); /*~ move.w #2,$900000.l */ \
    QV_ATL(K.entry + 8, l_e8) qv_move_at<uint16_t>(rt, 0x900002, 8);   /*~ move.w #8,$900002.l */
#define FE_CHOICE_FRAMES(K, S3)                                                                               \
    QV_ATL(K.b2, l_b2) qv_addi_at<uint16_t>(rt, 1, 0x902004); /*~ addq.w #1,$902004.l */ \
    QV_ATL(K.b2 + 6, l_b2_6) qv_cmpi_at<uint16_t>(rt, K.quiet, 0x902004); /*~ cmpi.w #<quiet>,$902004.l */ \
    QV_ATL(K.b2 + 14, l_b2_14) QV_BCCL(qv_cond(c, QV_CC_PL), K.b2 + 14, S3, l_s3); /*~ bpl.w S3 */ \
    QV_ATL(K.b2 + 18, l_b2_18) qv_clr_at<uint16_t>(rt, 0x100A12);   /*~ clr.w $100A12.l */
#define FE_CHOICE_OPEN(K, FIRST)                                                                              \
    QV_ATL(K.b3, FIRST) qv_move_at<uint16_t>(rt, 0x901EC0, 0xFFFF); /*~ move.w #$FFFF,$901EC0.l */ \
    QV_ATL(K.b3 + 8, l_b3_8) qv_move_at<uint16_t>(rt, 0x101210, 136); /*~ move.w #$88,$101210.l */ \
    QV_ATL(K.b3 + 16, l_b3_16) qv_move_at<uint16_t>(rt, 0x101212, 1); /*~ move.w #1,$101212.l */ \
    QV_ATL(K.b3 + 24, l_b3_24) QV_JSR(K.b3 + 24, K.b3 + 30, 0x0052E8); /*~ jsr $52E8.l */ \
    QV_ATL(K.b3 + 30, l_b3_30) QV_JSR(K.b3 + 30, K.b3 + 36, K.flag_test); /*~ jsr <flag_test>.l */ \
    QV_ATL(K.b3 + 36, l_b3_36) qv_tst_at<uint16_t>(rt, K.decided); /*~ tst.w <decided>.l */ \
    QV_ATL(K.b3 + 42, l_b3_42) QV_BCCL(qv_cond(c, QV_CC_NE), K.b3 + 42, K.b4 + 90, l_dec); /*~ bne.w K.b4+90 */ \
    QV_ATL(K.b3 + 46, l_b3_46) qv_clr_at<uint16_t>(rt, K.decided); /*~ clr.w <decided>.l */ \
    QV_ATL(K.b3 + 52, l_b3_52) QV_JSR(K.b3 + 52, K.b3 + 56, K.tick); /*~ bsr.w <tick> */ \
    QV_ATL(K.b3 + 56, l_b3_56) QV_JSR(K.b3 + 56, K.b3 + 60, K.step);   /*~ bsr.w <step> */
#define FE_CHOICE_TAKE(K, RUN_OUT, RUN_OUT_L)                                                                 \
    QV_ATL(K.b4, l_b4) QV_JSR(K.b4, K.b4 + 4, K.dispatch); /*~ bsr.w <dispatch> */ \
    QV_ATL(K.b4 + 4, l_b4_4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A12)); /*~ move.w $100A12.l,d0 */ \
    QV_ATL(K.b4 + 10, l_b4_10) SET_DW(0, qv_and<uint16_t>(c, 0x30, DW(0))); /*~ andi.w #$30,d0 */ \
    QV_ATL(K.b4 + 14, l_b4_14) QV_BCCL(qv_cond(c, QV_CC_NE), K.b4 + 14, K.b4 + 30, l_take); /*~ bne.w K.b4+30 */ \
    QV_ATL(K.b4 + 18, l_b4_18) qv_tst_at<uint16_t>(rt, 0x902006); /*~ tst.w $902006.l */ \
    QV_ATL(K.b4 + 24, l_b4_24) QV_BCCL(qv_cond(c, QV_CC_MI), K.b4 + 24, RUN_OUT, RUN_OUT_L); /*~ bmi.w RUN_OUT */ \
    QV_ATL(K.b4 + 28, l_b4_28) QV_RTS(K.b4 + 28); /* rts */ \
    QV_ATL(K.b4 + 30, l_take) SET_DW(0, qv_move<uint16_t>(c, 7)); /*~ move.w #7,d0 */ \
    QV_ATL(K.b4 + 34, l_b4_34) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(K.b4 + 36, l_b4_36) SET_DW(0, qv_move<uint16_t>(c, 0x40)); /*~ move.w #$40,d0 */ \
    QV_ATL(K.b4 + 40, l_b4_40) qv_wr<uint32_t>(rt, 0xA0023C, qv_move<uint32_t>(c, D(0))); /*~ move.l d0,$A0023C.l */ \
    QV_ATL(K.b4 + 46, l_b4_46) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90200C)); /*~ move.w $90200C.l,d0 */ \
    QV_ATL(K.b4 + 52, l_b4_52) SET_DW(0, qv_and<uint16_t>(c, 0x7, DW(0))); /*~ andi.w #7,d0 */ \
    QV_ATL(K.b4 + 56, l_b4_56) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */ \
    QV_ATL(K.b4 + 58, l_b4_58) SET_A(0, K.table); /*~ lea <table>.l,a0 */ \
    QV_ATL(K.b4 + 64, l_b4_64) /*~ move.w 0(a0,d0.w),<sound word>.l */ \
        qv_wr<uint16_t>(rt, K.sound_word, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); \
    QV_ATL(K.b4 + 72, l_b4_72) SET_DW(0, qv_load_at<uint16_t>(rt, K.sound_word)); /*~ move.w <sound_word>.l,d0 */ \
    QV_ATL(K.b4 + 78, l_b4_78) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(K.b4 + 80, l_b4_80) SET_DW(0, qv_move<uint16_t>(c, 0x40)); /*~ move.w #$40,d0 */ \
    QV_ATL(K.b4 + 84, l_b4_84) qv_wr<uint32_t>(rt, 0xA0042C, qv_move<uint32_t>(c, D(0))); /*~ move.l d0,$A0042C.l */ \
    QV_ATL(K.b4 + 90, l_dec) qv_move_at<uint16_t>(rt, 0x901E92, 0xFFFF); /*~ move.w #$FFFF,$901E92.l */ \
    QV_ATL(K.b4 + 98, l_b4_98) qv_tst_at<uint16_t>(rt, 0x902100); /*~ tst.w $902100.l */ \
    QV_ATL(K.b4 + 104, l_b4_104) QV_BCCL(qv_cond(c, QV_CC_EQ), K.b4 + 104, K.b4 + 122, l_leave); /*~ beq.w K.b4+122 */ \
    QV_ATL(K.b4 + 108, l_b4_108) QV_JSR(K.b4 + 108, K.b4 + 112, K.step); /*~ bsr.w <step> */ \
    QV_ATL(K.b4 + 112, l_b4_112) qv_move_at<uint16_t>(rt, K.decided, 0xFFFF); /*~ move.w #$FFFF,<decided>.l */ \
    QV_ATL(K.b4 + 120, l_b4_120) QV_RTS(K.b4 + 120); /* rts */ \
    QV_ATL(K.b4 + 122, l_leave) qv_move_at<uint16_t>(rt, 0x902002, 0xFFFF);   /*~ move.w #$FFFF,$902002.l */
#define FE_CHOICE_LEAVE(K)                                                                                    \
    QV_ATL(K.b5, l_b5) qv_clr_at<uint16_t>(rt, K.decided); /*~ clr.w <decided>.l */ \
    QV_ATL(K.b5 + 6, l_b5_6) qv_clr_at<uint16_t>(rt, 0x902004); /*~ clr.w $902004.l */ \
    QV_ATL(K.b5 + 12, l_b5_12) qv_move_at<uint16_t>(rt, 0x101200, K.next); /*~ move.w #<next>,$101200.l */ \
    QV_ATL(K.b5 + 20, l_b5_20) QV_RTS(K.b5 + 20);   /* rts */

uint32_t master_screen_s8_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006A40)
    FE_CHOICE_HEAD(s8_a)
    QV_AT(0x006A50) qv_clr_at<uint16_t>(rt, 0x900224);                                         /*~ clr.w $900224.l */
    FE_CHOICE_FRAMES(s8_a, 0x006A6E)
    QV_ATL(0x006A6E, l_s3) qv_clr_at<uint16_t>(rt, 0x10C17C);                                  /*~ clr.w $10C17C.l */
    FE_CHOICE_OPEN(s8_a, l_b3)
    QV_AT(0x006AB0) qv_tst_at<uint16_t>(rt, 0x900226);                                         /*~ tst.w $900226.l */
    QV_AT(0x006AB6) QV_BCCL(qv_cond(c, QV_CC_NE), 0x006AB6, 0x006B14, l_dec);                  /*~ bne.w $006B14 */
    FE_CHOICE_TAKE(s8_a, 0x006AD8, l_take)
    QV_AT(0x006B3C) QV_JSR(0x006B3C, 0x006B40, 0x006C18);                                      /*~ bsr.w $006C18 */
    FE_CHOICE_LEAVE(s8_a)
    QV_END(master_screen_s8_a)
}

uint32_t master_screen_s8_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006EC0)
    FE_CHOICE_HEAD(s8_b)
    FE_CHOICE_FRAMES(s8_b, 0x006EE8)
    FE_CHOICE_OPEN(s8_b, l_s3)
    FE_CHOICE_TAKE(s8_b, 0x006F7E, l_dec)
    FE_CHOICE_LEAVE(s8_b)
    QV_END(master_screen_s8_b)
}

namespace {

const uint32_t master_screen_s3_b_cases[] = {
    0x006500, 0x006508, 0x006510, 0x006518, 0x00651E, 0x006526, 0x00652C,
    0x006534, 0x006538, 0x00653E, 0x006546, 0x00654C, 0x00654E, 0x006554,
    0x006558, 0x00655C, 0x00655E, 0x006562, 0x006568, 0x006570, 0x006576,
    0x00657C, 0x006584, 0x00658C, 0x006592, 0x006596, 0x00659A, 0x0065A0,
    0x0065A8, 0x0065AC, 0x0065AE, 0x0065B4, 0x0065BA, 0x0065C0, 0x0065C6,
    0x0065CE, 0x0065D4,
};
const uint32_t master_fe_handler_dispatch_a_cases[] = {
    0x006B66, 0x006B6C, 0x006B70, 0x006B76, 0x006B7C, 0x006B80, 0x006B82,
    0x006B84, 0x006B8A, 0x006B8E, 0x006B90,
};
const uint32_t master_fe_handler_dispatch_b_cases[] = {
    0x006FCC, 0x006FD2, 0x006FD6, 0x006FDC, 0x006FE0, 0x006FE2, 0x006FE4,
    0x006FEA, 0x006FEE, 0x006FF0,
};

const uint32_t master_screen_s8_a_cases[] = {
    0x006A40, 0x006A48, 0x006A50, 0x006A56, 0x006A5C, 0x006A64, 0x006A68,
    0x006A6E, 0x006A74, 0x006A7C, 0x006A84, 0x006A8C, 0x006A92, 0x006A98,
    0x006A9E, 0x006AA2, 0x006AA8, 0x006AAC, 0x006AB0, 0x006AB6, 0x006ABA,
    0x006ABE, 0x006AC4, 0x006AC8, 0x006ACC, 0x006AD2, 0x006AD6, 0x006AD8,
    0x006ADC, 0x006ADE, 0x006AE2, 0x006AE8, 0x006AEE, 0x006AF2, 0x006AF4,
    0x006AFA, 0x006B02, 0x006B08, 0x006B0A, 0x006B0E, 0x006B14, 0x006B1C,
    0x006B22, 0x006B26, 0x006B2A, 0x006B32, 0x006B34, 0x006B3C, 0x006B40,
    0x006B46, 0x006B4C, 0x006B54,
};
const uint32_t master_screen_s8_b_cases[] = {
    0x006EC0, 0x006EC8, 0x006ED0, 0x006ED6, 0x006EDE, 0x006EE2, 0x006EE8,
    0x006EF0, 0x006EF8, 0x006F00, 0x006F06, 0x006F0C, 0x006F12, 0x006F16,
    0x006F1C, 0x006F20, 0x006F24, 0x006F28, 0x006F2E, 0x006F32, 0x006F36,
    0x006F3C, 0x006F40, 0x006F42, 0x006F46, 0x006F48, 0x006F4C, 0x006F52,
    0x006F58, 0x006F5C, 0x006F5E, 0x006F64, 0x006F6C, 0x006F72, 0x006F74,
    0x006F78, 0x006F7E, 0x006F86, 0x006F8C, 0x006F90, 0x006F94, 0x006F9C,
    0x006F9E, 0x006FA6, 0x006FAC, 0x006FB2, 0x006FBA,
};

#define FE_FN4(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}

}  // namespace

extern const qv_fn_desc master_fe_screens_sub8_fns[] = {
    FE_FN4(master_screen_s3_b, 0x006500, 0x0065D4, 37),
    FE_FN4(master_screen_s8_a, 0x006A40, 0x006B54, 52),
    FE_FN4(master_fe_handler_dispatch_a, 0x006B66, 0x006B90, 11),
    FE_FN4(master_screen_s8_b, 0x006EC0, 0x006FBA, 47),
    FE_FN4(master_fe_handler_dispatch_b, 0x006FCC, 0x006FF0, 10),
};
extern const uint32_t master_fe_screens_sub8_fns_n = std::size(master_fe_screens_sub8_fns);
