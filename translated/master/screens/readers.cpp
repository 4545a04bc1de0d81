// The control readers: they turn the switch and lever values that the I/O
// microcontroller leaves in the dual-port RAM into the master's control words.
//
// master_read_controls (main loop and test loop, once per pass):
//   0x100A10 master_switch_word      the switch word 0xA00000
//   0x100A12 master_switch_pressed   its newly set bits, (old XOR cur) AND cur
//   0x100AB0..0x100AB6 master_analog_input  channel byte minus calibration
//            (0x9002C0..0x9002C6), channels 0 and 1 negated
//   0x100AC0/0x100AC2, 0x100AC4/0x100AC6 master_chain_codes and their new bits
//   0x100A20/0x100A22 master_lever_code of the floored means, its new bits
//   0x100A24 master_lever_code_repeat  the code on a new press and on every
//            15th pass it is held unchanged, else 0 (counter 0x100A26,
//            previous code 0x100A28)
//   0x10C1FE..0x10C202 the three codes before their edge step
// master_read_controls_demo (attract frame): the same with the four analog
// values copied from master_demo_analog (0x100180..0x100186), the dead zone
// K = 20 instead of 17, a repeat every 10th pass, scratch 0x10C204..0x10C208.
// Its edge steps compare with what the live reader stored earlier in the pass.
// master_peer_lever_codes: the packed analog bytes of the shared record at
// 0x904000 + 0x80 x ((cabinet number + 1) AND 1), words +40 and +42, unpacked
// (sign-extended) into master_peer_analog 0x100AA0..0x100AA6 and turned into
// the codes 0x100AA8 / 0x100AAC (K = 32) with their new bits 0x100AAA / 0x100AAE.
// The record stride of 0x80 is half the 256-byte record size: the rule is the
// routine's own, whatever offset the cabinet table gives (nothing in the master
// program reads these results).
//
// Direction code of two signed words a, b with dead zone K: 8 when a >= K, 4
// when a <= -(K + 1), 1 when b >= K, 2 when b <= -(K + 1). The test: when
// (v + K) as an unsigned word is below 2K nothing is added, else the sign of v
// chooses. The code word is cleared and the bits are added to it in memory.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_shared_records = 0x904000;

}  // namespace

namespace {

// The two readers are one routine: the switch edges at the entry E, then the
// channel step (the live reader's dual-port channels less calibration, or the
// attract reader's four copies), then the codes, edge steps and auto-repeat at C
// with their own dead zone K, scratch words and repeat limit.
struct reader_desc {
    uint32_t entry;     // E
    uint32_t codes;     // C, the first code step after the channel step
    uint16_t k;         // dead zone: nothing for -K..K-1
    uint32_t scratch;   // the three codes before their edge step
    uint16_t repeat;    // auto-repeat every this many held passes
};
constexpr reader_desc live_reader = {0x008360, 0x0083E0, 17, 0x10C1FE, 15};
constexpr reader_desc demo_reader = {0x0085CC, 0x008610, 20, 0x10C204, 10};

}  // namespace

// Switch edges at E: old 0x100A10 with the dual-port word, new bits to 0x100A12.
#define READER_SWITCH_EDGES(E)                                                                        \
    QV_ATL(E + 0x00, l_e00) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A10));              /*~ move.w $100A10.l,d0 */ \
    QV_ATL(E + 0x06, l_e06) SET_DW(1, qv_load_at<uint16_t>(rt, 0xA00000));              /*~ move.w $A00000.l,d1 */ \
    QV_ATL(E + 0x0C, l_e0c) qv_wr<uint16_t>(rt, 0x100A10, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,$100A10.l */ \
    QV_ATL(E + 0x12, l_e12) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               /*~ eor.w d1,d0 */         \
    QV_ATL(E + 0x14, l_e14) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               /*~ and.w d1,d0 */         \
    QV_ATL(E + 0x16, l_e16) qv_wr<uint16_t>(rt, 0x100A12, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100A12.l */

// Codes of channels 0/2 and 1/3, the code of the means, the three edge steps
// and the auto-repeat (two returns), at C for the reader R.
#define READER_CODES(C, R)                                                                                                        \
    QV_ATL(C + 0x000, l_000) qv_clr_at<uint16_t>(rt, R.scratch + 0);                            /*~ clr.w <scratch> */            \
    QV_ATL(C + 0x006, l_006) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB0));                     /*~ move.w $100AB0.l,d0 */        \
    QV_ATL(C + 0x00C, l_00c) SET_DW(0, qv_add<uint16_t>(c, R.k, DW(0)));                        /*~ addi.w #<k>,d0 */             \
    QV_ATL(C + 0x010, l_010) qv_cmp<uint16_t>(c, 2 * R.k, DW(0));                               /*~ cmpi.w #<2k>,d0 */            \
    QV_ATL(C + 0x014, l_014) QV_BCCL(qv_cond(c, QV_CC_CS), C + 0x014, C + 0x032, l_032);        /*~ bcs.w <C+$32> */              \
    QV_ATL(C + 0x018, l_018) qv_tst_at<uint16_t>(rt, 0x100AB0);                                 /*~ tst.w $100AB0.l */            \
    QV_ATL(C + 0x01E, l_01e) QV_BCCL(qv_cond(c, QV_CC_MI), C + 0x01E, C + 0x02C, l_02c);        /*~ bmi.w <C+$2C> */              \
    QV_ATL(C + 0x022, l_022) qv_addi_at<uint16_t>(rt, 8, R.scratch + 0);                        /*~ addq.w #8,<scratch> */        \
    QV_ATL(C + 0x028, l_028) QV_GOTOL(C + 0x028, C + 0x032, l_032);                             /*~ bra.w <C+$32> */              \
    QV_ATL(C + 0x02C, l_02c) qv_addi_at<uint16_t>(rt, 4, R.scratch + 0);                        /*~ addq.w #4,<scratch> */        \
    QV_ATL(C + 0x032, l_032) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB4));                     /*~ move.w $100AB4.l,d0 */        \
    QV_ATL(C + 0x038, l_038) SET_DW(0, qv_add<uint16_t>(c, R.k, DW(0)));                        /*~ addi.w #<k>,d0 */             \
    QV_ATL(C + 0x03C, l_03c) qv_cmp<uint16_t>(c, 2 * R.k, DW(0));                               /*~ cmpi.w #<2k>,d0 */            \
    QV_ATL(C + 0x040, l_040) QV_BCCL(qv_cond(c, QV_CC_CS), C + 0x040, C + 0x05E, l_05e);        /*~ bcs.w <C+$5E> */              \
    QV_ATL(C + 0x044, l_044) qv_tst_at<uint16_t>(rt, 0x100AB4);                                 /*~ tst.w $100AB4.l */            \
    QV_ATL(C + 0x04A, l_04a) QV_BCCL(qv_cond(c, QV_CC_MI), C + 0x04A, C + 0x058, l_058);        /*~ bmi.w <C+$58> */              \
    QV_ATL(C + 0x04E, l_04e) qv_addi_at<uint16_t>(rt, 1, R.scratch + 0);                        /*~ addq.w #1,<scratch> */        \
    QV_ATL(C + 0x054, l_054) QV_GOTOL(C + 0x054, C + 0x05E, l_05e);                             /*~ bra.w <C+$5E> */              \
    QV_ATL(C + 0x058, l_058) qv_addi_at<uint16_t>(rt, 2, R.scratch + 0);                        /*~ addq.w #2,<scratch> */        \
    QV_ATL(C + 0x05E, l_05e) qv_clr_at<uint16_t>(rt, R.scratch + 2);                            /*~ clr.w <scratch+2> */          \
    QV_ATL(C + 0x064, l_064) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB2));                     /*~ move.w $100AB2.l,d0 */        \
    QV_ATL(C + 0x06A, l_06a) SET_DW(0, qv_add<uint16_t>(c, R.k, DW(0)));                        /*~ addi.w #<k>,d0 */             \
    QV_ATL(C + 0x06E, l_06e) qv_cmp<uint16_t>(c, 2 * R.k, DW(0));                               /*~ cmpi.w #<2k>,d0 */            \
    QV_ATL(C + 0x072, l_072) QV_BCCL(qv_cond(c, QV_CC_CS), C + 0x072, C + 0x090, l_090);        /*~ bcs.w <C+$90> */              \
    QV_ATL(C + 0x076, l_076) qv_tst_at<uint16_t>(rt, 0x100AB2);                                 /*~ tst.w $100AB2.l */            \
    QV_ATL(C + 0x07C, l_07c) QV_BCCL(qv_cond(c, QV_CC_MI), C + 0x07C, C + 0x08A, l_08a);        /*~ bmi.w <C+$8A> */              \
    QV_ATL(C + 0x080, l_080) qv_addi_at<uint16_t>(rt, 8, R.scratch + 2);                        /*~ addq.w #8,<scratch+2> */      \
    QV_ATL(C + 0x086, l_086) QV_GOTOL(C + 0x086, C + 0x090, l_090);                             /*~ bra.w <C+$90> */              \
    QV_ATL(C + 0x08A, l_08a) qv_addi_at<uint16_t>(rt, 4, R.scratch + 2);                        /*~ addq.w #4,<scratch+2> */      \
    QV_ATL(C + 0x090, l_090) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB6));                     /*~ move.w $100AB6.l,d0 */        \
    QV_ATL(C + 0x096, l_096) SET_DW(0, qv_add<uint16_t>(c, R.k, DW(0)));                        /*~ addi.w #<k>,d0 */             \
    QV_ATL(C + 0x09A, l_09a) qv_cmp<uint16_t>(c, 2 * R.k, DW(0));                               /*~ cmpi.w #<2k>,d0 */            \
    QV_ATL(C + 0x09E, l_09e) QV_BCCL(qv_cond(c, QV_CC_CS), C + 0x09E, C + 0x0BC, l_0bc);        /*~ bcs.w <C+$BC> */              \
    QV_ATL(C + 0x0A2, l_0a2) qv_tst_at<uint16_t>(rt, 0x100AB6);                                 /*~ tst.w $100AB6.l */            \
    QV_ATL(C + 0x0A8, l_0a8) QV_BCCL(qv_cond(c, QV_CC_MI), C + 0x0A8, C + 0x0B6, l_0b6);        /*~ bmi.w <C+$B6> */              \
    QV_ATL(C + 0x0AC, l_0ac) qv_addi_at<uint16_t>(rt, 1, R.scratch + 2);                        /*~ addq.w #1,<scratch+2> */      \
    QV_ATL(C + 0x0B2, l_0b2) QV_GOTOL(C + 0x0B2, C + 0x0BC, l_0bc);                             /*~ bra.w <C+$BC> */              \
    QV_ATL(C + 0x0B6, l_0b6) qv_addi_at<uint16_t>(rt, 2, R.scratch + 2);                        /*~ addq.w #2,<scratch+2> */      \
    QV_ATL(C + 0x0BC, l_0bc) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100AB0));                     /*~ move.w $100AB0.l,d2 */        \
    QV_ATL(C + 0x0C2, l_0c2) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100AB2));                     /*~ move.w $100AB2.l,d1 */        \
    QV_ATL(C + 0x0C8, l_0c8) SET_DW(2, qv_add<uint16_t>(c, DW(1), DW(2)));                      /*~ add.w d1,d2 */                \
    QV_ATL(C + 0x0CA, l_0ca) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 1));                          /*~ asr.w #1,d2 */                \
    QV_ATL(C + 0x0CC, l_0cc) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100AB4));                     /*~ move.w $100AB4.l,d3 */        \
    QV_ATL(C + 0x0D2, l_0d2) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100AB6));                     /*~ move.w $100AB6.l,d1 */        \
    QV_ATL(C + 0x0D8, l_0d8) SET_DW(3, qv_add<uint16_t>(c, DW(1), DW(3)));                      /*~ add.w d1,d3 */                \
    QV_ATL(C + 0x0DA, l_0da) SET_DW(3, qv_asr<uint16_t>(c, DW(3), 1));                          /*~ asr.w #1,d3 */                \
    QV_ATL(C + 0x0DC, l_0dc) qv_clr_at<uint16_t>(rt, R.scratch + 4);                            /*~ clr.w <scratch+4> */          \
    QV_ATL(C + 0x0E2, l_0e2) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                            /*~ move.w d2,d0 */               \
    QV_ATL(C + 0x0E4, l_0e4) SET_DW(0, qv_add<uint16_t>(c, R.k, DW(0)));                        /*~ addi.w #<k>,d0 */             \
    QV_ATL(C + 0x0E8, l_0e8) qv_cmp<uint16_t>(c, 2 * R.k, DW(0));                               /*~ cmpi.w #<2k>,d0 */            \
    QV_ATL(C + 0x0EC, l_0ec) QV_BCCL(qv_cond(c, QV_CC_CS), C + 0x0EC, C + 0x106, l_106);        /*~ bcs.w <C+$106> */             \
    QV_ATL(C + 0x0F0, l_0f0) qv_tst<uint16_t>(c, DW(2));                                        /*~ tst.w d2 */                   \
    QV_ATL(C + 0x0F2, l_0f2) QV_BCCL(qv_cond(c, QV_CC_MI), C + 0x0F2, C + 0x100, l_100);        /*~ bmi.w <C+$100> */             \
    QV_ATL(C + 0x0F6, l_0f6) qv_addi_at<uint16_t>(rt, 8, R.scratch + 4);                        /*~ addq.w #8,<scratch+4> */      \
    QV_ATL(C + 0x0FC, l_0fc) QV_GOTOL(C + 0x0FC, C + 0x106, l_106);                             /*~ bra.w <C+$106> */             \
    QV_ATL(C + 0x100, l_100) qv_addi_at<uint16_t>(rt, 4, R.scratch + 4);                        /*~ addq.w #4,<scratch+4> */      \
    QV_ATL(C + 0x106, l_106) SET_DW(0, qv_move<uint16_t>(c, DW(3)));                            /*~ move.w d3,d0 */               \
    QV_ATL(C + 0x108, l_108) SET_DW(0, qv_add<uint16_t>(c, R.k, DW(0)));                        /*~ addi.w #<k>,d0 */             \
    QV_ATL(C + 0x10C, l_10c) qv_cmp<uint16_t>(c, 2 * R.k, DW(0));                               /*~ cmpi.w #<2k>,d0 */            \
    QV_ATL(C + 0x110, l_110) QV_BCCL(qv_cond(c, QV_CC_CS), C + 0x110, C + 0x12A, l_12a);        /*~ bcs.w <C+$12A> */             \
    QV_ATL(C + 0x114, l_114) qv_tst<uint16_t>(c, DW(3));                                        /*~ tst.w d3 */                   \
    QV_ATL(C + 0x116, l_116) QV_BCCL(qv_cond(c, QV_CC_MI), C + 0x116, C + 0x124, l_124);        /*~ bmi.w <C+$124> */             \
    QV_ATL(C + 0x11A, l_11a) qv_addi_at<uint16_t>(rt, 1, R.scratch + 4);                        /*~ addq.w #1,<scratch+4> */      \
    QV_ATL(C + 0x120, l_120) QV_GOTOL(C + 0x120, C + 0x12A, l_12a);                             /*~ bra.w <C+$12A> */             \
    QV_ATL(C + 0x124, l_124) qv_addi_at<uint16_t>(rt, 2, R.scratch + 4);                        /*~ addq.w #2,<scratch+4> */      \
    QV_ATL(C + 0x12A, l_12a) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AC0));                     /*~ move.w $100AC0.l,d0 */        \
    QV_ATL(C + 0x130, l_130) SET_DW(1, qv_load_at<uint16_t>(rt, R.scratch + 0));                /*~ move.w <scratch>,d1 */        \
    QV_ATL(C + 0x136, l_136) qv_wr<uint16_t>(rt, 0x100AC0, qv_move<uint16_t>(c, DW(1)));        /*~ move.w d1,$100AC0.l */        \
    QV_ATL(C + 0x13C, l_13c) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));                      /*~ eor.w d1,d0 */                \
    QV_ATL(C + 0x13E, l_13e) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));                      /*~ and.w d1,d0 */                \
    QV_ATL(C + 0x140, l_140) qv_wr<uint16_t>(rt, 0x100AC2, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$100AC2.l */        \
    QV_ATL(C + 0x146, l_146) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AC4));                     /*~ move.w $100AC4.l,d0 */        \
    QV_ATL(C + 0x14C, l_14c) SET_DW(1, qv_load_at<uint16_t>(rt, R.scratch + 2));                /*~ move.w <scratch+2>,d1 */      \
    QV_ATL(C + 0x152, l_152) qv_wr<uint16_t>(rt, 0x100AC4, qv_move<uint16_t>(c, DW(1)));        /*~ move.w d1,$100AC4.l */        \
    QV_ATL(C + 0x158, l_158) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));                      /*~ eor.w d1,d0 */                \
    QV_ATL(C + 0x15A, l_15a) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));                      /*~ and.w d1,d0 */                \
    QV_ATL(C + 0x15C, l_15c) qv_wr<uint16_t>(rt, 0x100AC6, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$100AC6.l */        \
    QV_ATL(C + 0x162, l_162) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A20));                     /*~ move.w $100A20.l,d0 */        \
    QV_ATL(C + 0x168, l_168) SET_DW(1, qv_load_at<uint16_t>(rt, R.scratch + 4));                /*~ move.w <scratch+4>,d1 */      \
    QV_ATL(C + 0x16E, l_16e) qv_wr<uint16_t>(rt, 0x100A20, qv_move<uint16_t>(c, DW(1)));        /*~ move.w d1,$100A20.l */        \
    QV_ATL(C + 0x174, l_174) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));                      /*~ eor.w d1,d0 */                \
    QV_ATL(C + 0x176, l_176) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));                      /*~ and.w d1,d0 */                \
    QV_ATL(C + 0x178, l_178) qv_wr<uint16_t>(rt, 0x100A22, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$100A22.l */        \
    QV_ATL(C + 0x17E, l_17e) qv_tst_at<uint16_t>(rt, 0x100A22);                                 /*~ tst.w $100A22.l */            \
    QV_ATL(C + 0x184, l_184) QV_BCCL(qv_cond(c, QV_CC_NE), C + 0x184, C + 0x1D0, l_1d0);        /*~ bne.w <C+$1D0> */             \
    QV_ATL(C + 0x188, l_188) qv_tst_at<uint16_t>(rt, 0x100A20);                                 /*~ tst.w $100A20.l */            \
    QV_ATL(C + 0x18E, l_18e) QV_BCCL(qv_cond(c, QV_CC_EQ), C + 0x18E, C + 0x1B8, l_1b8);        /*~ beq.w <C+$1B8> */             \
    QV_ATL(C + 0x192, l_192) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A28));                     /*~ move.w $100A28.l,d0 */        \
    QV_ATL(C + 0x198, l_198) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100A20), DW(0));         /*~ cmp.w $100A20.l,d0 */         \
    QV_ATL(C + 0x19E, l_19e) QV_BCCL(qv_cond(c, QV_CC_NE), C + 0x19E, C + 0x1B8, l_1b8);        /*~ bne.w <C+$1B8> */             \
    QV_ATL(C + 0x1A2, l_1a2) qv_addi_at<uint16_t>(rt, 1, 0x100A26);                             /*~ addq.w #1,$100A26.l */        \
    QV_ATL(C + 0x1A8, l_1a8) qv_cmp<uint16_t>(c, R.repeat, qv_rd<uint16_t>(rt, 0x100A26));      /*~ cmpi.w #<repeat>,$100A26.l */ \
    QV_ATL(C + 0x1B0, l_1b0) QV_BCCL(qv_cond(c, QV_CC_MI), C + 0x1B0, C + 0x1BE, l_1be);        /*~ bmi.w <C+$1BE> */             \
    QV_ATL(C + 0x1B4, l_1b4) QV_GOTOL(C + 0x1B4, C + 0x1D0, l_1d0);                             /*~ bra.w <C+$1D0> */             \
    QV_ATL(C + 0x1B8, l_1b8) qv_clr_at<uint16_t>(rt, 0x100A26);                                 /*~ clr.w $100A26.l */            \
    QV_ATL(C + 0x1BE, l_1be) qv_clr_at<uint16_t>(rt, 0x100A24);                                 /*~ clr.w $100A24.l */            \
    QV_ATL(C + 0x1C4, l_1c4) qv_wr<uint16_t>(rt, 0x100A28, qv_load_at<uint16_t>(rt, 0x100A20)); /*~ move.w $100A20.l,$100A28.l */ \
    QV_ATL(C + 0x1CE, l_1ce) QV_RTS(C + 0x1CE);                                                 /* rts */                       \
    QV_ATL(C + 0x1D0, l_1d0) qv_clr_at<uint16_t>(rt, 0x100A26);                                 /*~ clr.w $100A26.l */            \
    QV_ATL(C + 0x1D6, l_1d6) qv_wr<uint16_t>(rt, 0x100A24, qv_load_at<uint16_t>(rt, 0x100A20)); /*~ move.w $100A20.l,$100A24.l */ \
    QV_ATL(C + 0x1E0, l_1e0) qv_wr<uint16_t>(rt, 0x100A28, qv_load_at<uint16_t>(rt, 0x100A20)); /*~ move.w $100A20.l,$100A28.l */ \
    QV_ATL(C + 0x1EA, l_1ea) QV_RTS(C + 0x1EA);                                                 /* rts */

uint32_t master_read_controls(uint32_t pc) {
    constexpr const reader_desc& R = live_reader;
    QV_BEGIN(qvm_rt, R.entry)
    READER_SWITCH_EDGES(R.entry)
    // step: the four channels: byte less calibration, channels 0 and 1 negated
    QV_AT(0x00837C) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00010));  /*~ move.w $A00010.l,d0 */
    QV_AT(0x008382) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x008386) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C0), DW(0)));  /*~ sub.w $9002C0.l,d0 */
    QV_AT(0x00838C) qv_wr<uint16_t>(rt, 0x100AB0, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100AB0.l */
    QV_AT(0x008392) qv_neg_at<uint16_t>(rt, 0x100AB0);  /*~ neg.w $100AB0.l */
    QV_AT(0x008398) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00012));  /*~ move.w $A00012.l,d0 */
    QV_AT(0x00839E) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x0083A2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C2), DW(0)));  /*~ sub.w $9002C2.l,d0 */
    QV_AT(0x0083A8) qv_wr<uint16_t>(rt, 0x100AB2, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100AB2.l */
    QV_AT(0x0083AE) qv_neg_at<uint16_t>(rt, 0x100AB2);  /*~ neg.w $100AB2.l */
    QV_AT(0x0083B4) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00014));  /*~ move.w $A00014.l,d0 */
    QV_AT(0x0083BA) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x0083BE) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C4), DW(0)));  /*~ sub.w $9002C4.l,d0 */
    QV_AT(0x0083C4) qv_wr<uint16_t>(rt, 0x100AB4, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100AB4.l */
    QV_AT(0x0083CA) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00016));  /*~ move.w $A00016.l,d0 */
    QV_AT(0x0083D0) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x0083D4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C6), DW(0)));  /*~ sub.w $9002C6.l,d0 */
    QV_AT(0x0083DA) qv_wr<uint16_t>(rt, 0x100AB6, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100AB6.l */
    // step: the codes
    READER_CODES(R.codes, R)
    QV_END(master_read_controls)
}

uint32_t master_read_controls_demo(uint32_t pc) {
    constexpr const reader_desc& R = demo_reader;
    QV_BEGIN(qvm_rt, R.entry)
    READER_SWITCH_EDGES(R.entry)
    // step: the four substitute words copied as they are
    QV_AT(0x0085E8) qv_wr<uint16_t>(rt, 0x100AB0, qv_load_at<uint16_t>(rt, 0x100180));  /*~ move.w $100180.l,$100AB0.l */
    QV_AT(0x0085F2) qv_wr<uint16_t>(rt, 0x100AB2, qv_load_at<uint16_t>(rt, 0x100182));  /*~ move.w $100182.l,$100AB2.l */
    QV_AT(0x0085FC) qv_wr<uint16_t>(rt, 0x100AB4, qv_load_at<uint16_t>(rt, 0x100184));  /*~ move.w $100184.l,$100AB4.l */
    QV_AT(0x008606) qv_wr<uint16_t>(rt, 0x100AB6, qv_load_at<uint16_t>(rt, 0x100186));  /*~ move.w $100186.l,$100AB6.l */
    // step: the codes
    READER_CODES(R.codes, R)
    QV_END(master_read_controls_demo)
}

#undef READER_SWITCH_EDGES
#undef READER_CODES

// Record base in A0 (through D7); P = +40, Q = +42 unpacked with D0-D3; two
// codes (K = 32); two edge steps.
uint32_t master_peer_lever_codes(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0087FC)
    QV_AT(0x0087FC) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900204));  /*~ move.w $900204.l,d7 */
    QV_AT(0x008802) SET_DW(7, qv_add<uint16_t>(c, 1, DW(7)));  /*~ addq.w #1,d7 */
    QV_AT(0x008804) SET_DW(7, qv_and<uint16_t>(c, 1, DW(7)));  /*~ andi.w #1,d7 */
    QV_AT(0x008808) SET_DW(7, qv_lsl<uint16_t>(c, DW(7), 7));  /*~ lsl.w #7,d7 */
    QV_AT(0x00880A) SET_D(7, qv_ext_l(c, D(7)));  /*~ ext.l d7 */
    QV_AT(0x00880C) SET_A(0, master_shared_records);  /*~ lea $904000.l,a0 */
    QV_AT(0x008812) SET_A(0, A(0) + D(7));  /*~ adda.l d7,a0 */
    QV_AT(0x008814) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 40)));  /*~ move.w 40(a0),d1 */
    QV_AT(0x008818) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 42)));  /*~ move.w 42(a0),d0 */
    QV_AT(0x00881C) SET_DW(2, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,d2 */
    QV_AT(0x00881E) SET_DW(3, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,d3 */
    QV_AT(0x008820) SET_DW(0, qv_ext_w(c, D(0)));  /*~ ext.w d0 */
    QV_AT(0x008822) SET_DW(1, qv_ext_w(c, D(1)));  /*~ ext.w d1 */
    QV_AT(0x008824) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 8));  /*~ asr.w #8,d2 */
    QV_AT(0x008826) SET_DW(3, qv_asr<uint16_t>(c, DW(3), 8));  /*~ asr.w #8,d3 */
    QV_AT(0x008828) qv_wr<uint16_t>(rt, 0x100AA0, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100AA0.l */
    QV_AT(0x00882E) qv_wr<uint16_t>(rt, 0x100AA2, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$100AA2.l */
    QV_AT(0x008834) qv_wr<uint16_t>(rt, 0x100AA4, qv_move<uint16_t>(c, DW(2)));  /*~ move.w d2,$100AA4.l */
    QV_AT(0x00883A) qv_wr<uint16_t>(rt, 0x100AA6, qv_move<uint16_t>(c, DW(3)));  /*~ move.w d3,$100AA6.l */
    QV_AT(0x008840) qv_wr<uint16_t>(rt, 0x10C20A, qv_move<uint16_t>(c, 0));  /*~ move.w #0,$10C20A.l */
    QV_AT(0x008848) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA0));  /*~ move.w $100AA0.l,d0 */
    QV_AT(0x00884E) SET_DW(0, qv_add<uint16_t>(c, 32, DW(0)));  /*~ addi.w #32,d0 */
    QV_AT(0x008852) qv_cmp<uint16_t>(c, 64, DW(0));  /*~ cmpi.w #64,d0 */
    QV_AT(0x008856) QV_BCC(qv_cond(c, QV_CC_CS), 0x008856, 0x008874);  /*~ bcs.w $008874 */
    QV_AT(0x00885A) qv_tst_at<uint16_t>(rt, 0x100AA0);  /*~ tst.w $100AA0.l */
    QV_AT(0x008860) QV_BCC(qv_cond(c, QV_CC_MI), 0x008860, 0x00886E);  /*~ bmi.w $00886E */
    QV_AT(0x008864) qv_addi_at<uint16_t>(rt, 8, 0x10C20A);  /*~ addq.w #8,$10C20A.l */
    QV_AT(0x00886A) QV_GOTO(0x00886A, 0x008874);  /*~ bra.w $008874 */
    QV_AT(0x00886E) qv_addi_at<uint16_t>(rt, 4, 0x10C20A);  /*~ addq.w #4,$10C20A.l */
    QV_AT(0x008874) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA4));  /*~ move.w $100AA4.l,d0 */
    QV_AT(0x00887A) SET_DW(0, qv_add<uint16_t>(c, 32, DW(0)));  /*~ addi.w #32,d0 */
    QV_AT(0x00887E) qv_cmp<uint16_t>(c, 64, DW(0));  /*~ cmpi.w #64,d0 */
    QV_AT(0x008882) QV_BCC(qv_cond(c, QV_CC_CS), 0x008882, 0x0088A0);  /*~ bcs.w $0088A0 */
    QV_AT(0x008886) qv_tst_at<uint16_t>(rt, 0x100AA4);  /*~ tst.w $100AA4.l */
    QV_AT(0x00888C) QV_BCC(qv_cond(c, QV_CC_MI), 0x00888C, 0x00889A);  /*~ bmi.w $00889A */
    QV_AT(0x008890) qv_addi_at<uint16_t>(rt, 1, 0x10C20A);  /*~ addq.w #1,$10C20A.l */
    QV_AT(0x008896) QV_GOTO(0x008896, 0x0088A0);  /*~ bra.w $0088A0 */
    QV_AT(0x00889A) qv_addi_at<uint16_t>(rt, 2, 0x10C20A);  /*~ addq.w #2,$10C20A.l */
    QV_AT(0x0088A0) qv_wr<uint16_t>(rt, 0x10C20C, qv_move<uint16_t>(c, 0));  /*~ move.w #0,$10C20C.l */
    QV_AT(0x0088A8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA2));  /*~ move.w $100AA2.l,d0 */
    QV_AT(0x0088AE) SET_DW(0, qv_add<uint16_t>(c, 32, DW(0)));  /*~ addi.w #32,d0 */
    QV_AT(0x0088B2) qv_cmp<uint16_t>(c, 64, DW(0));  /*~ cmpi.w #64,d0 */
    QV_AT(0x0088B6) QV_BCC(qv_cond(c, QV_CC_CS), 0x0088B6, 0x0088D4);  /*~ bcs.w $0088D4 */
    QV_AT(0x0088BA) qv_tst_at<uint16_t>(rt, 0x100AA2);  /*~ tst.w $100AA2.l */
    QV_AT(0x0088C0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0088C0, 0x0088CE);  /*~ bmi.w $0088CE */
    QV_AT(0x0088C4) qv_addi_at<uint16_t>(rt, 8, 0x10C20C);  /*~ addq.w #8,$10C20C.l */
    QV_AT(0x0088CA) QV_GOTO(0x0088CA, 0x0088D4);  /*~ bra.w $0088D4 */
    QV_AT(0x0088CE) qv_addi_at<uint16_t>(rt, 4, 0x10C20C);  /*~ addq.w #4,$10C20C.l */
    QV_AT(0x0088D4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA6));  /*~ move.w $100AA6.l,d0 */
    QV_AT(0x0088DA) SET_DW(0, qv_add<uint16_t>(c, 32, DW(0)));  /*~ addi.w #32,d0 */
    QV_AT(0x0088DE) qv_cmp<uint16_t>(c, 64, DW(0));  /*~ cmpi.w #64,d0 */
    QV_AT(0x0088E2) QV_BCC(qv_cond(c, QV_CC_CS), 0x0088E2, 0x008900);  /*~ bcs.w $008900 */
    QV_AT(0x0088E6) qv_tst_at<uint16_t>(rt, 0x100AA6);  /*~ tst.w $100AA6.l */
    QV_AT(0x0088EC) QV_BCC(qv_cond(c, QV_CC_MI), 0x0088EC, 0x0088FA);  /*~ bmi.w $0088FA */
    QV_AT(0x0088F0) qv_addi_at<uint16_t>(rt, 1, 0x10C20C);  /*~ addq.w #1,$10C20C.l */
    QV_AT(0x0088F6) QV_GOTO(0x0088F6, 0x008900);  /*~ bra.w $008900 */
    QV_AT(0x0088FA) qv_addi_at<uint16_t>(rt, 2, 0x10C20C);  /*~ addq.w #2,$10C20C.l */
    QV_AT(0x008900) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA8));  /*~ move.w $100AA8.l,d0 */
    QV_AT(0x008906) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C20A));  /*~ move.w $10C20A.l,d1 */
    QV_AT(0x00890C) qv_wr<uint16_t>(rt, 0x100AA8, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$100AA8.l */
    QV_AT(0x008912) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));  /*~ eor.w d1,d0 */
    QV_AT(0x008914) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));  /*~ and.w d1,d0 */
    QV_AT(0x008916) qv_wr<uint16_t>(rt, 0x100AAA, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100AAA.l */
    QV_AT(0x00891C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AAC));  /*~ move.w $100AAC.l,d0 */
    QV_AT(0x008922) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C20C));  /*~ move.w $10C20C.l,d1 */
    QV_AT(0x008928) qv_wr<uint16_t>(rt, 0x100AAC, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$100AAC.l */
    QV_AT(0x00892E) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));  /*~ eor.w d1,d0 */
    QV_AT(0x008930) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));  /*~ and.w d1,d0 */
    QV_AT(0x008932) qv_wr<uint16_t>(rt, 0x100AAE, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100AAE.l */
    QV_AT(0x008938) QV_RTS(0x008938);  // rts
    QV_END(master_peer_lever_codes)
}

namespace {

const uint32_t master_read_controls_cases[] = {
    0x008360, 0x008366, 0x00836C, 0x008372, 0x008374, 0x008376, 0x00837C, 0x008382, 0x008386,
    0x00838C, 0x008392, 0x008398, 0x00839E, 0x0083A2, 0x0083A8, 0x0083AE, 0x0083B4, 0x0083BA,
    0x0083BE, 0x0083C4, 0x0083CA, 0x0083D0, 0x0083D4, 0x0083DA, 0x0083E0, 0x0083E6, 0x0083EC,
    0x0083F0, 0x0083F4, 0x0083F8, 0x0083FE, 0x008402, 0x008408, 0x00840C, 0x008412, 0x008418,
    0x00841C, 0x008420, 0x008424, 0x00842A, 0x00842E, 0x008434, 0x008438, 0x00843E, 0x008444,
    0x00844A, 0x00844E, 0x008452, 0x008456, 0x00845C, 0x008460, 0x008466, 0x00846A, 0x008470,
    0x008476, 0x00847A, 0x00847E, 0x008482, 0x008488, 0x00848C, 0x008492, 0x008496, 0x00849C,
    0x0084A2, 0x0084A8, 0x0084AA, 0x0084AC, 0x0084B2, 0x0084B8, 0x0084BA, 0x0084BC, 0x0084C2,
    0x0084C4, 0x0084C8, 0x0084CC, 0x0084D0, 0x0084D2, 0x0084D6, 0x0084DC, 0x0084E0, 0x0084E6,
    0x0084E8, 0x0084EC, 0x0084F0, 0x0084F4, 0x0084F6, 0x0084FA, 0x008500, 0x008504, 0x00850A,
    0x008510, 0x008516, 0x00851C, 0x00851E, 0x008520, 0x008526, 0x00852C, 0x008532, 0x008538,
    0x00853A, 0x00853C, 0x008542, 0x008548, 0x00854E, 0x008554, 0x008556, 0x008558, 0x00855E,
    0x008564, 0x008568, 0x00856E, 0x008572, 0x008578, 0x00857E, 0x008582, 0x008588, 0x008590,
    0x008594, 0x008598, 0x00859E, 0x0085A4, 0x0085AE, 0x0085B0, 0x0085B6, 0x0085C0, 0x0085CA};
const uint32_t master_read_controls_demo_cases[] = {
    0x0085CC, 0x0085D2, 0x0085D8, 0x0085DE, 0x0085E0, 0x0085E2, 0x0085E8, 0x0085F2, 0x0085FC,
    0x008606, 0x008610, 0x008616, 0x00861C, 0x008620, 0x008624, 0x008628, 0x00862E, 0x008632,
    0x008638, 0x00863C, 0x008642, 0x008648, 0x00864C, 0x008650, 0x008654, 0x00865A, 0x00865E,
    0x008664, 0x008668, 0x00866E, 0x008674, 0x00867A, 0x00867E, 0x008682, 0x008686, 0x00868C,
    0x008690, 0x008696, 0x00869A, 0x0086A0, 0x0086A6, 0x0086AA, 0x0086AE, 0x0086B2, 0x0086B8,
    0x0086BC, 0x0086C2, 0x0086C6, 0x0086CC, 0x0086D2, 0x0086D8, 0x0086DA, 0x0086DC, 0x0086E2,
    0x0086E8, 0x0086EA, 0x0086EC, 0x0086F2, 0x0086F4, 0x0086F8, 0x0086FC, 0x008700, 0x008702,
    0x008706, 0x00870C, 0x008710, 0x008716, 0x008718, 0x00871C, 0x008720, 0x008724, 0x008726,
    0x00872A, 0x008730, 0x008734, 0x00873A, 0x008740, 0x008746, 0x00874C, 0x00874E, 0x008750,
    0x008756, 0x00875C, 0x008762, 0x008768, 0x00876A, 0x00876C, 0x008772, 0x008778, 0x00877E,
    0x008784, 0x008786, 0x008788, 0x00878E, 0x008794, 0x008798, 0x00879E, 0x0087A2, 0x0087A8,
    0x0087AE, 0x0087B2, 0x0087B8, 0x0087C0, 0x0087C4, 0x0087C8, 0x0087CE, 0x0087D4, 0x0087DE,
    0x0087E0, 0x0087E6, 0x0087F0, 0x0087FA};
const uint32_t master_peer_lever_codes_cases[] = {
    0x0087FC, 0x008802, 0x008804, 0x008808, 0x00880A, 0x00880C, 0x008812, 0x008814, 0x008818,
    0x00881C, 0x00881E, 0x008820, 0x008822, 0x008824, 0x008826, 0x008828, 0x00882E, 0x008834,
    0x00883A, 0x008840, 0x008848, 0x00884E, 0x008852, 0x008856, 0x00885A, 0x008860, 0x008864,
    0x00886A, 0x00886E, 0x008874, 0x00887A, 0x00887E, 0x008882, 0x008886, 0x00888C, 0x008890,
    0x008896, 0x00889A, 0x0088A0, 0x0088A8, 0x0088AE, 0x0088B2, 0x0088B6, 0x0088BA, 0x0088C0,
    0x0088C4, 0x0088CA, 0x0088CE, 0x0088D4, 0x0088DA, 0x0088DE, 0x0088E2, 0x0088E6, 0x0088EC,
    0x0088F0, 0x0088F6, 0x0088FA, 0x008900, 0x008906, 0x00890C, 0x008912, 0x008914, 0x008916,
    0x00891C, 0x008922, 0x008928, 0x00892E, 0x008930, 0x008932, 0x008938};

}  // namespace

extern const qv_fn_desc master_readers_fns[] = {
    {"master_read_controls", 0x008360, 0x0085CA, 126, master_read_controls, master_read_controls_cases,
     std::size(master_read_controls_cases)},
    {"master_read_controls_demo", 0x0085CC, 0x0087FA, 112, master_read_controls_demo,
     master_read_controls_demo_cases, std::size(master_read_controls_demo_cases)},
    {"master_peer_lever_codes", 0x0087FC, 0x008938, 70, master_peer_lever_codes, master_peer_lever_codes_cases,
     std::size(master_peer_lever_codes_cases)},
};
extern const uint32_t master_readers_fns_n = std::size(master_readers_fns);
