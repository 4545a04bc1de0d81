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

// Steps: switch edges; the four channels; the codes of channels 0/2 and 1/3;
// the code of the means; the three edge steps; the auto-repeat (two returns).
uint32_t master_read_controls(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008360)
    QV_AT(0x008360) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A10));                             // move.w  $100A10.l,d0
    QV_AT(0x008366) SET_DW(1, qv_load_at<uint16_t>(rt, 0xA00000));                             // move.w  $A00000.l,d1
    QV_AT(0x00836C) qv_wr<uint16_t>(rt, 0x100A10, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100A10.l
    QV_AT(0x008372) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x008374) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x008376) qv_wr<uint16_t>(rt, 0x100A12, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100A12.l
    QV_AT(0x00837C) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00010));                             // move.w  $A00010.l,d0
    QV_AT(0x008382) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));              // andi.w  #$FF,d0
    QV_AT(0x008386) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C0), DW(0))); // sub.w   $9002C0.l,d0
    QV_AT(0x00838C) qv_wr<uint16_t>(rt, 0x100AB0, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AB0.l
    QV_AT(0x008392) qv_neg_at<uint16_t>(rt, 0x100AB0);                                       // neg.w   $100AB0.l
    QV_AT(0x008398) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00012));                             // move.w  $A00012.l,d0
    QV_AT(0x00839E) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));              // andi.w  #$FF,d0
    QV_AT(0x0083A2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C2), DW(0))); // sub.w   $9002C2.l,d0
    QV_AT(0x0083A8) qv_wr<uint16_t>(rt, 0x100AB2, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AB2.l
    QV_AT(0x0083AE) qv_neg_at<uint16_t>(rt, 0x100AB2);                                       // neg.w   $100AB2.l
    QV_AT(0x0083B4) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00014));                             // move.w  $A00014.l,d0
    QV_AT(0x0083BA) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));              // andi.w  #$FF,d0
    QV_AT(0x0083BE) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C4), DW(0))); // sub.w   $9002C4.l,d0
    QV_AT(0x0083C4) qv_wr<uint16_t>(rt, 0x100AB4, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AB4.l
    QV_AT(0x0083CA) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00016));                             // move.w  $A00016.l,d0
    QV_AT(0x0083D0) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));              // andi.w  #$FF,d0
    QV_AT(0x0083D4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C6), DW(0))); // sub.w   $9002C6.l,d0
    QV_AT(0x0083DA) qv_wr<uint16_t>(rt, 0x100AB6, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AB6.l
    QV_AT(0x0083E0) qv_clr_at<uint16_t>(rt, 0x10C1FE);                                       // clr.w   $10C1FE.l
    QV_AT(0x0083E6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB0));                             // move.w  $100AB0.l,d0
    QV_AT(0x0083EC) SET_DW(0, qv_add<uint16_t>(c, 17, DW(0)));                  // addi.w  #17,d0
    QV_AT(0x0083F0) qv_cmp<uint16_t>(c, 34, DW(0));                             // cmpi.w  #34,d0
    QV_AT(0x0083F4) QV_BCC(qv_cond(c, QV_CC_CS), 0x0083F4, 0x008412);           // bcs.w   $008412
    QV_AT(0x0083F8) qv_tst_at<uint16_t>(rt, 0x100AB0);                                       // tst.w   $100AB0.l
    QV_AT(0x0083FE) QV_BCC(qv_cond(c, QV_CC_MI), 0x0083FE, 0x00840C);           // bmi.w   $00840C
    QV_AT(0x008402) qv_addi_at<uint16_t>(rt, 8, 0x10C1FE);                                   // addq.w  #8,$10C1FE.l
    QV_AT(0x008408) QV_GOTO(0x008408, 0x008412);                                // bra.w   $008412
    QV_AT(0x00840C) qv_addi_at<uint16_t>(rt, 4, 0x10C1FE);                                   // addq.w  #4,$10C1FE.l
    QV_AT(0x008412) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB4));                             // move.w  $100AB4.l,d0
    QV_AT(0x008418) SET_DW(0, qv_add<uint16_t>(c, 17, DW(0)));                  // addi.w  #17,d0
    QV_AT(0x00841C) qv_cmp<uint16_t>(c, 34, DW(0));                             // cmpi.w  #34,d0
    QV_AT(0x008420) QV_BCC(qv_cond(c, QV_CC_CS), 0x008420, 0x00843E);           // bcs.w   $00843E
    QV_AT(0x008424) qv_tst_at<uint16_t>(rt, 0x100AB4);                                       // tst.w   $100AB4.l
    QV_AT(0x00842A) QV_BCC(qv_cond(c, QV_CC_MI), 0x00842A, 0x008438);           // bmi.w   $008438
    QV_AT(0x00842E) qv_addi_at<uint16_t>(rt, 1, 0x10C1FE);                                   // addq.w  #1,$10C1FE.l
    QV_AT(0x008434) QV_GOTO(0x008434, 0x00843E);                                // bra.w   $00843E
    QV_AT(0x008438) qv_addi_at<uint16_t>(rt, 2, 0x10C1FE);                                   // addq.w  #2,$10C1FE.l
    QV_AT(0x00843E) qv_clr_at<uint16_t>(rt, 0x10C200);                                       // clr.w   $10C200.l
    QV_AT(0x008444) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB2));                             // move.w  $100AB2.l,d0
    QV_AT(0x00844A) SET_DW(0, qv_add<uint16_t>(c, 17, DW(0)));                  // addi.w  #17,d0
    QV_AT(0x00844E) qv_cmp<uint16_t>(c, 34, DW(0));                             // cmpi.w  #34,d0
    QV_AT(0x008452) QV_BCC(qv_cond(c, QV_CC_CS), 0x008452, 0x008470);           // bcs.w   $008470
    QV_AT(0x008456) qv_tst_at<uint16_t>(rt, 0x100AB2);                                       // tst.w   $100AB2.l
    QV_AT(0x00845C) QV_BCC(qv_cond(c, QV_CC_MI), 0x00845C, 0x00846A);           // bmi.w   $00846A
    QV_AT(0x008460) qv_addi_at<uint16_t>(rt, 8, 0x10C200);                                   // addq.w  #8,$10C200.l
    QV_AT(0x008466) QV_GOTO(0x008466, 0x008470);                                // bra.w   $008470
    QV_AT(0x00846A) qv_addi_at<uint16_t>(rt, 4, 0x10C200);                                   // addq.w  #4,$10C200.l
    QV_AT(0x008470) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB6));                             // move.w  $100AB6.l,d0
    QV_AT(0x008476) SET_DW(0, qv_add<uint16_t>(c, 17, DW(0)));                  // addi.w  #17,d0
    QV_AT(0x00847A) qv_cmp<uint16_t>(c, 34, DW(0));                             // cmpi.w  #34,d0
    QV_AT(0x00847E) QV_BCC(qv_cond(c, QV_CC_CS), 0x00847E, 0x00849C);           // bcs.w   $00849C
    QV_AT(0x008482) qv_tst_at<uint16_t>(rt, 0x100AB6);                                       // tst.w   $100AB6.l
    QV_AT(0x008488) QV_BCC(qv_cond(c, QV_CC_MI), 0x008488, 0x008496);           // bmi.w   $008496
    QV_AT(0x00848C) qv_addi_at<uint16_t>(rt, 1, 0x10C200);                                   // addq.w  #1,$10C200.l
    QV_AT(0x008492) QV_GOTO(0x008492, 0x00849C);                                // bra.w   $00849C
    QV_AT(0x008496) qv_addi_at<uint16_t>(rt, 2, 0x10C200);                                   // addq.w  #2,$10C200.l
    QV_AT(0x00849C) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100AB0));                             // move.w  $100AB0.l,d2
    QV_AT(0x0084A2) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100AB2));                             // move.w  $100AB2.l,d1
    QV_AT(0x0084A8) SET_DW(2, qv_add<uint16_t>(c, DW(1), DW(2)));               // add.w   d1,d2
    QV_AT(0x0084AA) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 1));                   // asr.w   #1,d2
    QV_AT(0x0084AC) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100AB4));                             // move.w  $100AB4.l,d3
    QV_AT(0x0084B2) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100AB6));                             // move.w  $100AB6.l,d1
    QV_AT(0x0084B8) SET_DW(3, qv_add<uint16_t>(c, DW(1), DW(3)));               // add.w   d1,d3
    QV_AT(0x0084BA) SET_DW(3, qv_asr<uint16_t>(c, DW(3), 1));                   // asr.w   #1,d3
    QV_AT(0x0084BC) qv_clr_at<uint16_t>(rt, 0x10C202);                                       // clr.w   $10C202.l
    QV_AT(0x0084C2) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                     // move.w  d2,d0
    QV_AT(0x0084C4) SET_DW(0, qv_add<uint16_t>(c, 17, DW(0)));                  // addi.w  #17,d0
    QV_AT(0x0084C8) qv_cmp<uint16_t>(c, 34, DW(0));                             // cmpi.w  #34,d0
    QV_AT(0x0084CC) QV_BCC(qv_cond(c, QV_CC_CS), 0x0084CC, 0x0084E6);           // bcs.w   $0084E6
    QV_AT(0x0084D0) qv_tst<uint16_t>(c, DW(2));                                 // tst.w   d2
    QV_AT(0x0084D2) QV_BCC(qv_cond(c, QV_CC_MI), 0x0084D2, 0x0084E0);           // bmi.w   $0084E0
    QV_AT(0x0084D6) qv_addi_at<uint16_t>(rt, 8, 0x10C202);                                   // addq.w  #8,$10C202.l
    QV_AT(0x0084DC) QV_GOTO(0x0084DC, 0x0084E6);                                // bra.w   $0084E6
    QV_AT(0x0084E0) qv_addi_at<uint16_t>(rt, 4, 0x10C202);                                   // addq.w  #4,$10C202.l
    QV_AT(0x0084E6) SET_DW(0, qv_move<uint16_t>(c, DW(3)));                     // move.w  d3,d0
    QV_AT(0x0084E8) SET_DW(0, qv_add<uint16_t>(c, 17, DW(0)));                  // addi.w  #17,d0
    QV_AT(0x0084EC) qv_cmp<uint16_t>(c, 34, DW(0));                             // cmpi.w  #34,d0
    QV_AT(0x0084F0) QV_BCC(qv_cond(c, QV_CC_CS), 0x0084F0, 0x00850A);           // bcs.w   $00850A
    QV_AT(0x0084F4) qv_tst<uint16_t>(c, DW(3));                                 // tst.w   d3
    QV_AT(0x0084F6) QV_BCC(qv_cond(c, QV_CC_MI), 0x0084F6, 0x008504);           // bmi.w   $008504
    QV_AT(0x0084FA) qv_addi_at<uint16_t>(rt, 1, 0x10C202);                                   // addq.w  #1,$10C202.l
    QV_AT(0x008500) QV_GOTO(0x008500, 0x00850A);                                // bra.w   $00850A
    QV_AT(0x008504) qv_addi_at<uint16_t>(rt, 2, 0x10C202);                                   // addq.w  #2,$10C202.l
    QV_AT(0x00850A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AC0));                             // move.w  $100AC0.l,d0
    QV_AT(0x008510) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C1FE));                             // move.w  $10C1FE.l,d1
    QV_AT(0x008516) qv_wr<uint16_t>(rt, 0x100AC0, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100AC0.l
    QV_AT(0x00851C) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x00851E) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x008520) qv_wr<uint16_t>(rt, 0x100AC2, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AC2.l
    QV_AT(0x008526) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AC4));                             // move.w  $100AC4.l,d0
    QV_AT(0x00852C) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C200));                             // move.w  $10C200.l,d1
    QV_AT(0x008532) qv_wr<uint16_t>(rt, 0x100AC4, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100AC4.l
    QV_AT(0x008538) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x00853A) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x00853C) qv_wr<uint16_t>(rt, 0x100AC6, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AC6.l
    QV_AT(0x008542) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A20));                             // move.w  $100A20.l,d0
    QV_AT(0x008548) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C202));                             // move.w  $10C202.l,d1
    QV_AT(0x00854E) qv_wr<uint16_t>(rt, 0x100A20, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100A20.l
    QV_AT(0x008554) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x008556) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x008558) qv_wr<uint16_t>(rt, 0x100A22, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100A22.l
    QV_AT(0x00855E) qv_tst_at<uint16_t>(rt, 0x100A22);                                       // tst.w   $100A22.l
    QV_AT(0x008564) QV_BCC(qv_cond(c, QV_CC_NE), 0x008564, 0x0085B0);           // bne.w   $0085B0
    QV_AT(0x008568) qv_tst_at<uint16_t>(rt, 0x100A20);                                       // tst.w   $100A20.l
    QV_AT(0x00856E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00856E, 0x008598);           // beq.w   $008598
    QV_AT(0x008572) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A28));                             // move.w  $100A28.l,d0
    QV_AT(0x008578) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100A20), DW(0));  // cmp.w   $100A20.l,d0
    QV_AT(0x00857E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00857E, 0x008598);           // bne.w   $008598
    QV_AT(0x008582) qv_addi_at<uint16_t>(rt, 1, 0x100A26);                                   // addq.w  #1,$100A26.l
    QV_AT(0x008588) qv_cmp<uint16_t>(c, 15, qv_rd<uint16_t>(rt, 0x100A26));     // cmpi.w  #15,$100A26.l
    QV_AT(0x008590) QV_BCC(qv_cond(c, QV_CC_MI), 0x008590, 0x00859E);           // bmi.w   $00859E
    QV_AT(0x008594) QV_GOTO(0x008594, 0x0085B0);                                // bra.w   $0085B0
    QV_AT(0x008598) qv_clr_at<uint16_t>(rt, 0x100A26);                                       // clr.w   $100A26.l
    QV_AT(0x00859E) qv_clr_at<uint16_t>(rt, 0x100A24);                                       // clr.w   $100A24.l
    QV_AT(0x0085A4) qv_wr<uint16_t>(rt, 0x100A28, qv_load_at<uint16_t>(rt, 0x100A20));                   // move.w  $100A20.l,$100A28.l
    QV_AT(0x0085AE) QV_RTS(0x0085AE);                                           // rts
    QV_AT(0x0085B0) qv_clr_at<uint16_t>(rt, 0x100A26);                                       // clr.w   $100A26.l
    QV_AT(0x0085B6) qv_wr<uint16_t>(rt, 0x100A24, qv_load_at<uint16_t>(rt, 0x100A20));                   // move.w  $100A20.l,$100A24.l
    QV_AT(0x0085C0) qv_wr<uint16_t>(rt, 0x100A28, qv_load_at<uint16_t>(rt, 0x100A20));                   // move.w  $100A20.l,$100A28.l
    QV_AT(0x0085CA) QV_RTS(0x0085CA);                                           // rts
    QV_END(master_read_controls)
}

// The live reader with the channel block replaced by four copies.
uint32_t master_read_controls_demo(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0085CC)
    QV_AT(0x0085CC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A10));                             // move.w  $100A10.l,d0
    QV_AT(0x0085D2) SET_DW(1, qv_load_at<uint16_t>(rt, 0xA00000));                             // move.w  $A00000.l,d1
    QV_AT(0x0085D8) qv_wr<uint16_t>(rt, 0x100A10, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100A10.l
    QV_AT(0x0085DE) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x0085E0) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x0085E2) qv_wr<uint16_t>(rt, 0x100A12, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100A12.l
    QV_AT(0x0085E8) qv_wr<uint16_t>(rt, 0x100AB0, qv_load_at<uint16_t>(rt, 0x100180));                   // move.w  $100180.l,$100AB0.l
    QV_AT(0x0085F2) qv_wr<uint16_t>(rt, 0x100AB2, qv_load_at<uint16_t>(rt, 0x100182));                   // move.w  $100182.l,$100AB2.l
    QV_AT(0x0085FC) qv_wr<uint16_t>(rt, 0x100AB4, qv_load_at<uint16_t>(rt, 0x100184));                   // move.w  $100184.l,$100AB4.l
    QV_AT(0x008606) qv_wr<uint16_t>(rt, 0x100AB6, qv_load_at<uint16_t>(rt, 0x100186));                   // move.w  $100186.l,$100AB6.l
    QV_AT(0x008610) qv_clr_at<uint16_t>(rt, 0x10C204);                                       // clr.w   $10C204.l
    QV_AT(0x008616) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB0));                             // move.w  $100AB0.l,d0
    QV_AT(0x00861C) SET_DW(0, qv_add<uint16_t>(c, 20, DW(0)));                  // addi.w  #20,d0
    QV_AT(0x008620) qv_cmp<uint16_t>(c, 40, DW(0));                             // cmpi.w  #40,d0
    QV_AT(0x008624) QV_BCC(qv_cond(c, QV_CC_CS), 0x008624, 0x008642);           // bcs.w   $008642
    QV_AT(0x008628) qv_tst_at<uint16_t>(rt, 0x100AB0);                                       // tst.w   $100AB0.l
    QV_AT(0x00862E) QV_BCC(qv_cond(c, QV_CC_MI), 0x00862E, 0x00863C);           // bmi.w   $00863C
    QV_AT(0x008632) qv_addi_at<uint16_t>(rt, 8, 0x10C204);                                   // addq.w  #8,$10C204.l
    QV_AT(0x008638) QV_GOTO(0x008638, 0x008642);                                // bra.w   $008642
    QV_AT(0x00863C) qv_addi_at<uint16_t>(rt, 4, 0x10C204);                                   // addq.w  #4,$10C204.l
    QV_AT(0x008642) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB4));                             // move.w  $100AB4.l,d0
    QV_AT(0x008648) SET_DW(0, qv_add<uint16_t>(c, 20, DW(0)));                  // addi.w  #20,d0
    QV_AT(0x00864C) qv_cmp<uint16_t>(c, 40, DW(0));                             // cmpi.w  #40,d0
    QV_AT(0x008650) QV_BCC(qv_cond(c, QV_CC_CS), 0x008650, 0x00866E);           // bcs.w   $00866E
    QV_AT(0x008654) qv_tst_at<uint16_t>(rt, 0x100AB4);                                       // tst.w   $100AB4.l
    QV_AT(0x00865A) QV_BCC(qv_cond(c, QV_CC_MI), 0x00865A, 0x008668);           // bmi.w   $008668
    QV_AT(0x00865E) qv_addi_at<uint16_t>(rt, 1, 0x10C204);                                   // addq.w  #1,$10C204.l
    QV_AT(0x008664) QV_GOTO(0x008664, 0x00866E);                                // bra.w   $00866E
    QV_AT(0x008668) qv_addi_at<uint16_t>(rt, 2, 0x10C204);                                   // addq.w  #2,$10C204.l
    QV_AT(0x00866E) qv_clr_at<uint16_t>(rt, 0x10C206);                                       // clr.w   $10C206.l
    QV_AT(0x008674) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB2));                             // move.w  $100AB2.l,d0
    QV_AT(0x00867A) SET_DW(0, qv_add<uint16_t>(c, 20, DW(0)));                  // addi.w  #20,d0
    QV_AT(0x00867E) qv_cmp<uint16_t>(c, 40, DW(0));                             // cmpi.w  #40,d0
    QV_AT(0x008682) QV_BCC(qv_cond(c, QV_CC_CS), 0x008682, 0x0086A0);           // bcs.w   $0086A0
    QV_AT(0x008686) qv_tst_at<uint16_t>(rt, 0x100AB2);                                       // tst.w   $100AB2.l
    QV_AT(0x00868C) QV_BCC(qv_cond(c, QV_CC_MI), 0x00868C, 0x00869A);           // bmi.w   $00869A
    QV_AT(0x008690) qv_addi_at<uint16_t>(rt, 8, 0x10C206);                                   // addq.w  #8,$10C206.l
    QV_AT(0x008696) QV_GOTO(0x008696, 0x0086A0);                                // bra.w   $0086A0
    QV_AT(0x00869A) qv_addi_at<uint16_t>(rt, 4, 0x10C206);                                   // addq.w  #4,$10C206.l
    QV_AT(0x0086A0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB6));                             // move.w  $100AB6.l,d0
    QV_AT(0x0086A6) SET_DW(0, qv_add<uint16_t>(c, 20, DW(0)));                  // addi.w  #20,d0
    QV_AT(0x0086AA) qv_cmp<uint16_t>(c, 40, DW(0));                             // cmpi.w  #40,d0
    QV_AT(0x0086AE) QV_BCC(qv_cond(c, QV_CC_CS), 0x0086AE, 0x0086CC);           // bcs.w   $0086CC
    QV_AT(0x0086B2) qv_tst_at<uint16_t>(rt, 0x100AB6);                                       // tst.w   $100AB6.l
    QV_AT(0x0086B8) QV_BCC(qv_cond(c, QV_CC_MI), 0x0086B8, 0x0086C6);           // bmi.w   $0086C6
    QV_AT(0x0086BC) qv_addi_at<uint16_t>(rt, 1, 0x10C206);                                   // addq.w  #1,$10C206.l
    QV_AT(0x0086C2) QV_GOTO(0x0086C2, 0x0086CC);                                // bra.w   $0086CC
    QV_AT(0x0086C6) qv_addi_at<uint16_t>(rt, 2, 0x10C206);                                   // addq.w  #2,$10C206.l
    QV_AT(0x0086CC) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100AB0));                             // move.w  $100AB0.l,d2
    QV_AT(0x0086D2) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100AB2));                             // move.w  $100AB2.l,d1
    QV_AT(0x0086D8) SET_DW(2, qv_add<uint16_t>(c, DW(1), DW(2)));               // add.w   d1,d2
    QV_AT(0x0086DA) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 1));                   // asr.w   #1,d2
    QV_AT(0x0086DC) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100AB4));                             // move.w  $100AB4.l,d3
    QV_AT(0x0086E2) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100AB6));                             // move.w  $100AB6.l,d1
    QV_AT(0x0086E8) SET_DW(3, qv_add<uint16_t>(c, DW(1), DW(3)));               // add.w   d1,d3
    QV_AT(0x0086EA) SET_DW(3, qv_asr<uint16_t>(c, DW(3), 1));                   // asr.w   #1,d3
    QV_AT(0x0086EC) qv_clr_at<uint16_t>(rt, 0x10C208);                                       // clr.w   $10C208.l
    QV_AT(0x0086F2) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                     // move.w  d2,d0
    QV_AT(0x0086F4) SET_DW(0, qv_add<uint16_t>(c, 20, DW(0)));                  // addi.w  #20,d0
    QV_AT(0x0086F8) qv_cmp<uint16_t>(c, 40, DW(0));                             // cmpi.w  #40,d0
    QV_AT(0x0086FC) QV_BCC(qv_cond(c, QV_CC_CS), 0x0086FC, 0x008716);           // bcs.w   $008716
    QV_AT(0x008700) qv_tst<uint16_t>(c, DW(2));                                 // tst.w   d2
    QV_AT(0x008702) QV_BCC(qv_cond(c, QV_CC_MI), 0x008702, 0x008710);           // bmi.w   $008710
    QV_AT(0x008706) qv_addi_at<uint16_t>(rt, 8, 0x10C208);                                   // addq.w  #8,$10C208.l
    QV_AT(0x00870C) QV_GOTO(0x00870C, 0x008716);                                // bra.w   $008716
    QV_AT(0x008710) qv_addi_at<uint16_t>(rt, 4, 0x10C208);                                   // addq.w  #4,$10C208.l
    QV_AT(0x008716) SET_DW(0, qv_move<uint16_t>(c, DW(3)));                     // move.w  d3,d0
    QV_AT(0x008718) SET_DW(0, qv_add<uint16_t>(c, 20, DW(0)));                  // addi.w  #20,d0
    QV_AT(0x00871C) qv_cmp<uint16_t>(c, 40, DW(0));                             // cmpi.w  #40,d0
    QV_AT(0x008720) QV_BCC(qv_cond(c, QV_CC_CS), 0x008720, 0x00873A);           // bcs.w   $00873A
    QV_AT(0x008724) qv_tst<uint16_t>(c, DW(3));                                 // tst.w   d3
    QV_AT(0x008726) QV_BCC(qv_cond(c, QV_CC_MI), 0x008726, 0x008734);           // bmi.w   $008734
    QV_AT(0x00872A) qv_addi_at<uint16_t>(rt, 1, 0x10C208);                                   // addq.w  #1,$10C208.l
    QV_AT(0x008730) QV_GOTO(0x008730, 0x00873A);                                // bra.w   $00873A
    QV_AT(0x008734) qv_addi_at<uint16_t>(rt, 2, 0x10C208);                                   // addq.w  #2,$10C208.l
    QV_AT(0x00873A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AC0));                             // move.w  $100AC0.l,d0
    QV_AT(0x008740) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C204));                             // move.w  $10C204.l,d1
    QV_AT(0x008746) qv_wr<uint16_t>(rt, 0x100AC0, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100AC0.l
    QV_AT(0x00874C) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x00874E) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x008750) qv_wr<uint16_t>(rt, 0x100AC2, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AC2.l
    QV_AT(0x008756) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AC4));                             // move.w  $100AC4.l,d0
    QV_AT(0x00875C) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C206));                             // move.w  $10C206.l,d1
    QV_AT(0x008762) qv_wr<uint16_t>(rt, 0x100AC4, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100AC4.l
    QV_AT(0x008768) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x00876A) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x00876C) qv_wr<uint16_t>(rt, 0x100AC6, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AC6.l
    QV_AT(0x008772) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A20));                             // move.w  $100A20.l,d0
    QV_AT(0x008778) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C208));                             // move.w  $10C208.l,d1
    QV_AT(0x00877E) qv_wr<uint16_t>(rt, 0x100A20, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100A20.l
    QV_AT(0x008784) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x008786) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x008788) qv_wr<uint16_t>(rt, 0x100A22, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100A22.l
    QV_AT(0x00878E) qv_tst_at<uint16_t>(rt, 0x100A22);                                       // tst.w   $100A22.l
    QV_AT(0x008794) QV_BCC(qv_cond(c, QV_CC_NE), 0x008794, 0x0087E0);           // bne.w   $0087E0
    QV_AT(0x008798) qv_tst_at<uint16_t>(rt, 0x100A20);                                       // tst.w   $100A20.l
    QV_AT(0x00879E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00879E, 0x0087C8);           // beq.w   $0087C8
    QV_AT(0x0087A2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A28));                             // move.w  $100A28.l,d0
    QV_AT(0x0087A8) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100A20), DW(0));  // cmp.w   $100A20.l,d0
    QV_AT(0x0087AE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0087AE, 0x0087C8);           // bne.w   $0087C8
    QV_AT(0x0087B2) qv_addi_at<uint16_t>(rt, 1, 0x100A26);                                   // addq.w  #1,$100A26.l
    QV_AT(0x0087B8) qv_cmp<uint16_t>(c, 10, qv_rd<uint16_t>(rt, 0x100A26));     // cmpi.w  #10,$100A26.l
    QV_AT(0x0087C0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0087C0, 0x0087CE);           // bmi.w   $0087CE
    QV_AT(0x0087C4) QV_GOTO(0x0087C4, 0x0087E0);                                // bra.w   $0087E0
    QV_AT(0x0087C8) qv_clr_at<uint16_t>(rt, 0x100A26);                                       // clr.w   $100A26.l
    QV_AT(0x0087CE) qv_clr_at<uint16_t>(rt, 0x100A24);                                       // clr.w   $100A24.l
    QV_AT(0x0087D4) qv_wr<uint16_t>(rt, 0x100A28, qv_load_at<uint16_t>(rt, 0x100A20));                   // move.w  $100A20.l,$100A28.l
    QV_AT(0x0087DE) QV_RTS(0x0087DE);                                           // rts
    QV_AT(0x0087E0) qv_clr_at<uint16_t>(rt, 0x100A26);                                       // clr.w   $100A26.l
    QV_AT(0x0087E6) qv_wr<uint16_t>(rt, 0x100A24, qv_load_at<uint16_t>(rt, 0x100A20));                   // move.w  $100A20.l,$100A24.l
    QV_AT(0x0087F0) qv_wr<uint16_t>(rt, 0x100A28, qv_load_at<uint16_t>(rt, 0x100A20));                   // move.w  $100A20.l,$100A28.l
    QV_AT(0x0087FA) QV_RTS(0x0087FA);                                           // rts
    QV_END(master_read_controls_demo)
}

// Record base in A0 (through D7); P = +40, Q = +42 unpacked with D0-D3; two
// codes (K = 32); two edge steps.
uint32_t master_peer_lever_codes(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0087FC)
    QV_AT(0x0087FC) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900204));                             // move.w  $900204.l,d7
    QV_AT(0x008802) SET_DW(7, qv_add<uint16_t>(c, 1, DW(7)));                   // addq.w  #1,d7
    QV_AT(0x008804) SET_DW(7, qv_and<uint16_t>(c, 1, DW(7)));                   // andi.w  #1,d7
    QV_AT(0x008808) SET_DW(7, qv_lsl<uint16_t>(c, DW(7), 7));                   // lsl.w   #7,d7
    QV_AT(0x00880A) SET_D(7, qv_ext_l(c, D(7)));                                // ext.l   d7
    QV_AT(0x00880C) SET_A(0, master_shared_records);                            // lea     $904000.l,a0
    QV_AT(0x008812) SET_A(0, A(0) + D(7));                                      // adda.l  d7,a0
    QV_AT(0x008814) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 40))); // move.w  40(a0),d1
    QV_AT(0x008818) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 42))); // move.w  42(a0),d0
    QV_AT(0x00881C) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                     // move.w  d0,d2
    QV_AT(0x00881E) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                     // move.w  d1,d3
    QV_AT(0x008820) SET_DW(0, qv_ext_w(c, D(0)));                               // ext.w   d0
    QV_AT(0x008822) SET_DW(1, qv_ext_w(c, D(1)));                               // ext.w   d1
    QV_AT(0x008824) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 8));                   // asr.w   #8,d2
    QV_AT(0x008826) SET_DW(3, qv_asr<uint16_t>(c, DW(3), 8));                   // asr.w   #8,d3
    QV_AT(0x008828) qv_wr<uint16_t>(rt, 0x100AA0, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AA0.l
    QV_AT(0x00882E) qv_wr<uint16_t>(rt, 0x100AA2, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100AA2.l
    QV_AT(0x008834) qv_wr<uint16_t>(rt, 0x100AA4, qv_move<uint16_t>(c, DW(2)));           // move.w  d2,$100AA4.l
    QV_AT(0x00883A) qv_wr<uint16_t>(rt, 0x100AA6, qv_move<uint16_t>(c, DW(3)));           // move.w  d3,$100AA6.l
    QV_AT(0x008840) qv_wr<uint16_t>(rt, 0x10C20A, qv_move<uint16_t>(c, 0));               // move.w  #0,$10C20A.l
    QV_AT(0x008848) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA0));                             // move.w  $100AA0.l,d0
    QV_AT(0x00884E) SET_DW(0, qv_add<uint16_t>(c, 32, DW(0)));                  // addi.w  #32,d0
    QV_AT(0x008852) qv_cmp<uint16_t>(c, 64, DW(0));                             // cmpi.w  #64,d0
    QV_AT(0x008856) QV_BCC(qv_cond(c, QV_CC_CS), 0x008856, 0x008874);           // bcs.w   $008874
    QV_AT(0x00885A) qv_tst_at<uint16_t>(rt, 0x100AA0);                                       // tst.w   $100AA0.l
    QV_AT(0x008860) QV_BCC(qv_cond(c, QV_CC_MI), 0x008860, 0x00886E);           // bmi.w   $00886E
    QV_AT(0x008864) qv_addi_at<uint16_t>(rt, 8, 0x10C20A);                                   // addq.w  #8,$10C20A.l
    QV_AT(0x00886A) QV_GOTO(0x00886A, 0x008874);                                // bra.w   $008874
    QV_AT(0x00886E) qv_addi_at<uint16_t>(rt, 4, 0x10C20A);                                   // addq.w  #4,$10C20A.l
    QV_AT(0x008874) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA4));                             // move.w  $100AA4.l,d0
    QV_AT(0x00887A) SET_DW(0, qv_add<uint16_t>(c, 32, DW(0)));                  // addi.w  #32,d0
    QV_AT(0x00887E) qv_cmp<uint16_t>(c, 64, DW(0));                             // cmpi.w  #64,d0
    QV_AT(0x008882) QV_BCC(qv_cond(c, QV_CC_CS), 0x008882, 0x0088A0);           // bcs.w   $0088A0
    QV_AT(0x008886) qv_tst_at<uint16_t>(rt, 0x100AA4);                                       // tst.w   $100AA4.l
    QV_AT(0x00888C) QV_BCC(qv_cond(c, QV_CC_MI), 0x00888C, 0x00889A);           // bmi.w   $00889A
    QV_AT(0x008890) qv_addi_at<uint16_t>(rt, 1, 0x10C20A);                                   // addq.w  #1,$10C20A.l
    QV_AT(0x008896) QV_GOTO(0x008896, 0x0088A0);                                // bra.w   $0088A0
    QV_AT(0x00889A) qv_addi_at<uint16_t>(rt, 2, 0x10C20A);                                   // addq.w  #2,$10C20A.l
    QV_AT(0x0088A0) qv_wr<uint16_t>(rt, 0x10C20C, qv_move<uint16_t>(c, 0));               // move.w  #0,$10C20C.l
    QV_AT(0x0088A8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA2));                             // move.w  $100AA2.l,d0
    QV_AT(0x0088AE) SET_DW(0, qv_add<uint16_t>(c, 32, DW(0)));                  // addi.w  #32,d0
    QV_AT(0x0088B2) qv_cmp<uint16_t>(c, 64, DW(0));                             // cmpi.w  #64,d0
    QV_AT(0x0088B6) QV_BCC(qv_cond(c, QV_CC_CS), 0x0088B6, 0x0088D4);           // bcs.w   $0088D4
    QV_AT(0x0088BA) qv_tst_at<uint16_t>(rt, 0x100AA2);                                       // tst.w   $100AA2.l
    QV_AT(0x0088C0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0088C0, 0x0088CE);           // bmi.w   $0088CE
    QV_AT(0x0088C4) qv_addi_at<uint16_t>(rt, 8, 0x10C20C);                                   // addq.w  #8,$10C20C.l
    QV_AT(0x0088CA) QV_GOTO(0x0088CA, 0x0088D4);                                // bra.w   $0088D4
    QV_AT(0x0088CE) qv_addi_at<uint16_t>(rt, 4, 0x10C20C);                                   // addq.w  #4,$10C20C.l
    QV_AT(0x0088D4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA6));                             // move.w  $100AA6.l,d0
    QV_AT(0x0088DA) SET_DW(0, qv_add<uint16_t>(c, 32, DW(0)));                  // addi.w  #32,d0
    QV_AT(0x0088DE) qv_cmp<uint16_t>(c, 64, DW(0));                             // cmpi.w  #64,d0
    QV_AT(0x0088E2) QV_BCC(qv_cond(c, QV_CC_CS), 0x0088E2, 0x008900);           // bcs.w   $008900
    QV_AT(0x0088E6) qv_tst_at<uint16_t>(rt, 0x100AA6);                                       // tst.w   $100AA6.l
    QV_AT(0x0088EC) QV_BCC(qv_cond(c, QV_CC_MI), 0x0088EC, 0x0088FA);           // bmi.w   $0088FA
    QV_AT(0x0088F0) qv_addi_at<uint16_t>(rt, 1, 0x10C20C);                                   // addq.w  #1,$10C20C.l
    QV_AT(0x0088F6) QV_GOTO(0x0088F6, 0x008900);                                // bra.w   $008900
    QV_AT(0x0088FA) qv_addi_at<uint16_t>(rt, 2, 0x10C20C);                                   // addq.w  #2,$10C20C.l
    QV_AT(0x008900) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AA8));                             // move.w  $100AA8.l,d0
    QV_AT(0x008906) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C20A));                             // move.w  $10C20A.l,d1
    QV_AT(0x00890C) qv_wr<uint16_t>(rt, 0x100AA8, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100AA8.l
    QV_AT(0x008912) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x008914) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x008916) qv_wr<uint16_t>(rt, 0x100AAA, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AAA.l
    QV_AT(0x00891C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AAC));                             // move.w  $100AAC.l,d0
    QV_AT(0x008922) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C20C));                             // move.w  $10C20C.l,d1
    QV_AT(0x008928) qv_wr<uint16_t>(rt, 0x100AAC, qv_move<uint16_t>(c, DW(1)));           // move.w  d1,$100AAC.l
    QV_AT(0x00892E) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));               // eor.w   d1,d0
    QV_AT(0x008930) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));               // and.w   d1,d0
    QV_AT(0x008932) qv_wr<uint16_t>(rt, 0x100AAE, qv_move<uint16_t>(c, DW(0)));           // move.w  d0,$100AAE.l
    QV_AT(0x008938) QV_RTS(0x008938);                                           // rts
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
