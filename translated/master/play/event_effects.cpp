// Flags turned into effects, and the palette entries of the stage set-ups.
//
// master_hit_effect: the hit effects of the attract demo's block D, chosen
// by bits 0 and 1 of its event word 0x10C3F6: the countdowns and sound
// flags of a hit in play, a fixed display-list entry, and the timer word
// lowered through master_arena_value_a / _b (by address).
// master_target_event_effects: the first event bit of the target record's
// word +46 (bit 6, bit 7, bits 0-2, bits 3-5) becomes an effect record and
// a marker point at one of the two position triples stored in the record;
// without an event the two triples are stored. An event of bits 0-5 is
// published only when its code differs from the camera's quarter turn.
// master_palette_write: the own vehicle's eight shot records cleared, two
// colours set green.
// The level table of master_dsp_list_flash (0x025844-0x025863) is present
// as a data-stretch row that runs on into master_dsp_list_fixed_b3.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_copies.h"

namespace {

// entry, first, last, instructions, end, the address after the last instruction
constexpr x68_stretch rows[] = {
    x68_row(0x025844, 0x025844, 0x025860, 8, X68_RUNS_ON, 0x025864),
};

}  // namespace
namespace {

// Block D's copy of the demo blocks' common hit effect (demo_copies.h).
constexpr demo_copies::hit_desc hit_effect_d{0x00A286, 0x10C3F6, 0x00ACB6, 0x00ACDA};

uint32_t master_target_event_effects(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0283E8)
    // step: the first event bit set chooses the path
    QV_AT(0x0283E8) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x0283EE) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d4 */
    QV_AT(0x0283F4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 46, D(4), true)))); /*~ move.w 46(a2,d4.w),d0 */
    QV_AT(0x0283F8) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(2), 47, D(4), true)), (6) & 7); /*~ btst #6,47(a2,d4.w) */
    QV_AT(0x0283FE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0283FE, 0x028452);                                /*~ bne.w $28452 */
    QV_AT(0x028402) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x028404) SET_DW(1, qv_and<uint16_t>(c, uint16_t(0x80), DW(1)));                           /*~ andi.w #$80,d1 */
    QV_AT(0x028408) QV_BCC(qv_cond(c, QV_CC_NE), 0x028408, 0x0284B0);                                /*~ bne.w $284B0 */
    QV_AT(0x02840C) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x02840E) SET_DW(1, qv_and<uint16_t>(c, uint16_t(7), DW(1)));                              /*~ andi.w #7,d1 */
    QV_AT(0x028412) QV_BCC(qv_cond(c, QV_CC_NE), 0x028412, 0x028514);                                /*~ bne.w $28514 */
    QV_AT(0x028416) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x028418) SET_DW(1, qv_and<uint16_t>(c, uint16_t(0x38), DW(1)));                           /*~ andi.w #$38,d1 */
    QV_AT(0x02841C) QV_BCC(qv_cond(c, QV_CC_NE), 0x02841C, 0x0285AA);                                /*~ bne.w $285AA */
    // step: no event: the two position triples are stored
    QV_AT(0x028420) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 24, D(4), true)));       /*~ tst.w 24(a2,d4.w) */
    QV_AT(0x028424) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028424, 0x028438);                                /*~ beq.s $28438 */
    QV_AT(0x028426) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 96, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 24, D(4), true)))); /*~ move.w 24(a2,d4.w),96(a2,d4.w) */
    QV_AT(0x02842C) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 98, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 26, D(4), true)))); /*~ move.w 26(a2,d4.w),98(a2,d4.w) */
    QV_AT(0x028432) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 100, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 32, D(4), true)))); /*~ move.w 32(a2,d4.w),100(a2,d4.w) */
    QV_AT(0x028438) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 48, D(4), true)));       /*~ tst.w 48(a2,d4.w) */
    QV_AT(0x02843C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02843C, 0x028450);                                /*~ beq.s $28450 */
    QV_AT(0x02843E) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 102, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 48, D(4), true)))); /*~ move.w 48(a2,d4.w),102(a2,d4.w) */
    QV_AT(0x028444) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 104, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 50, D(4), true)))); /*~ move.w 50(a2,d4.w),104(a2,d4.w) */
    QV_AT(0x02844A) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 106, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 56, D(4), true)))); /*~ move.w 56(a2,d4.w),106(a2,d4.w) */
    QV_AT(0x028450) QV_RTS(0x028450);                                                                // rts
    // step: bit 6: an effect and the marker at the first triple
    QV_AT(0x028452) SET_A(4, 0x103920);                                                              /*~ lea $103920,a4 */
    QV_AT(0x028458) SET_D(5, qv_moveq(c, 0));                                                        /*~ moveq #0,d5 */
    QV_AT(0x02845A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 6)));                   /*~ tst.w 6(a4) */
    QV_AT(0x02845E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02845E, 0x02846E);                                /*~ beq.w $2846E */
    QV_AT(0x028462) SET_DW(5, qv_move<uint16_t>(c, uint16_t(0x10)));                                 /*~ move.w #16,d5 */
    QV_AT(0x028466) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 22)));                  /*~ tst.w 22(a4) */
    QV_AT(0x02846A) QV_BCC(qv_cond(c, QV_CC_NE), 0x02846A, 0x028486);                                /*~ bne.w $28486 */
    QV_AT(0x02846E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 96, D(4), true)))); /*~ move.w 96(a2,d4.w),0(a4,d5.w) */
    QV_AT(0x028474) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 98, D(4), true)))); /*~ move.w 98(a2,d4.w),4(a4,d5.w) */
    QV_AT(0x02847A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 100, D(4), true)))); /*~ move.w 100(a2,d4.w),2(a4,d5.w) */
    QV_AT(0x028480) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, uint16_t(0x96))); /*~ move.w #150,6(a4,d5.w) */
    QV_AT(0x028486) qv_wr<uint16_t>(rt, 0x900E20, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 96, D(4), true)))); /*~ move.w 96(a2,d4.w),$900E20 */
    QV_AT(0x02848E) qv_wr<uint16_t>(rt, 0x900E24, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 98, D(4), true)))); /*~ move.w 98(a2,d4.w),$900E24 */
    QV_AT(0x028496) qv_wr<uint16_t>(rt, 0x900E22, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 100, D(4), true)))); /*~ move.w 100(a2,d4.w),$900E22 */
    QV_AT(0x02849E) qv_wr<uint16_t>(rt, 0x900E28, qv_move<uint16_t>(c, uint16_t(0)));                /*~ move.w #0,$900E28 */
    QV_AT(0x0284A6) qv_wr<uint16_t>(rt, 0x900E26, qv_move<uint16_t>(c, uint16_t(0x20)));             /*~ move.w #32,$900E26 */
    QV_AT(0x0284AE) QV_RTS(0x0284AE);                                                                // rts
    // step: bit 7: the same at the second triple, code 0x0080
    QV_AT(0x0284B0) qv_wr<uint16_t>(rt, 0x10CFD0, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$10CFD0 */
    QV_AT(0x0284B6) SET_A(4, 0x103920);                                                              /*~ lea $103920,a4 */
    QV_AT(0x0284BC) SET_D(5, qv_moveq(c, 0));                                                        /*~ moveq #0,d5 */
    QV_AT(0x0284BE) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 6)));                   /*~ tst.w 6(a4) */
    QV_AT(0x0284C2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0284C2, 0x0284D2);                                /*~ beq.w $284D2 */
    QV_AT(0x0284C6) SET_DW(5, qv_move<uint16_t>(c, uint16_t(0x10)));                                 /*~ move.w #16,d5 */
    QV_AT(0x0284CA) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 22)));                  /*~ tst.w 22(a4) */
    QV_AT(0x0284CE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0284CE, 0x0284EA);                                /*~ bne.w $284EA */
    QV_AT(0x0284D2) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 102, D(4), true)))); /*~ move.w 102(a2,d4.w),0(a4,d5.w) */
    QV_AT(0x0284D8) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 104, D(4), true)))); /*~ move.w 104(a2,d4.w),4(a4,d5.w) */
    QV_AT(0x0284DE) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 106, D(4), true)))); /*~ move.w 106(a2,d4.w),2(a4,d5.w) */
    QV_AT(0x0284E4) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, uint16_t(0x96))); /*~ move.w #150,6(a4,d5.w) */
    QV_AT(0x0284EA) qv_wr<uint16_t>(rt, 0x900E20, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 102, D(4), true)))); /*~ move.w 102(a2,d4.w),$900E20 */
    QV_AT(0x0284F2) qv_wr<uint16_t>(rt, 0x900E24, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 104, D(4), true)))); /*~ move.w 104(a2,d4.w),$900E24 */
    QV_AT(0x0284FA) qv_wr<uint16_t>(rt, 0x900E22, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 106, D(4), true)))); /*~ move.w 106(a2,d4.w),$900E22 */
    QV_AT(0x028502) qv_wr<uint16_t>(rt, 0x900E28, qv_move<uint16_t>(c, uint16_t(0)));                /*~ move.w #0,$900E28 */
    QV_AT(0x02850A) qv_wr<uint16_t>(rt, 0x900E26, qv_move<uint16_t>(c, uint16_t(0x20)));             /*~ move.w #32,$900E26 */
    QV_AT(0x028512) QV_RTS(0x028512);                                                                // rts
    // step: bits 0-2: an effect record with the code v - 4
    QV_AT(0x028514) SET_D(0, qv_moveq(c, 1));                                                        /*~ moveq #1,d0 */
    QV_AT(0x028516) qv_wr<uint16_t>(rt, 0x906D30, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$906D30 */
    QV_AT(0x02851C) SET_DW(1, qv_sub<uint16_t>(c, uint16_t(4), DW(1)));                              /*~ subq.w #4,d1 */
    QV_AT(0x02851E) qv_wr<uint16_t>(rt, 0x10CFD0, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$10CFD0 */
    QV_AT(0x028524) qv_wr<uint16_t>(rt, 0x906D42, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$906D42 */
    QV_AT(0x02852A) SET_A(4, 0x103940);                                                              /*~ lea $103940,a4 */
    QV_AT(0x028530) SET_D(5, qv_moveq(c, 0));                                                        /*~ moveq #0,d5 */
    QV_AT(0x028532) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 6)));                   /*~ tst.w 6(a4) */
    QV_AT(0x028536) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028536, 0x028546);                                /*~ beq.w $28546 */
    QV_AT(0x02853A) SET_DW(5, qv_move<uint16_t>(c, uint16_t(0x10)));                                 /*~ move.w #16,d5 */
    QV_AT(0x02853E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 22)));                  /*~ tst.w 22(a4) */
    QV_AT(0x028542) QV_BCC(qv_cond(c, QV_CC_NE), 0x028542, 0x0285A8);                                /*~ bne.w $285A8 */
    QV_AT(0x028546) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 96, D(4), true)))); /*~ move.w 96(a2,d4.w),0(a4,d5.w) */
    QV_AT(0x02854C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 98, D(4), true)))); /*~ move.w 98(a2,d4.w),4(a4,d5.w) */
    QV_AT(0x028552) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 100, D(4), true)))); /*~ move.w 100(a2,d4.w),2(a4,d5.w) */
    QV_AT(0x028558) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, uint16_t(0x4B))); /*~ move.w #75,6(a4,d5.w) */
    QV_AT(0x02855E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10CFD0))); /*~ move.w $10CFD0,8(a4,d5.w) */
    // step: published unless the code is the camera's quarter turn
    QV_AT(0x028566) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B02)));                  /*~ move.w $100B02,d0 */
    QV_AT(0x02856C) SET_DW(0, qv_add<uint16_t>(c, uint16_t(0x2000), DW(0)));                         /*~ addi.w #$2000,d0 */
    QV_AT(0x028570) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0xC000), DW(0)));                         /*~ andi.w #$C000,d0 */
    QV_AT(0x028574) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 2));                                        /*~ rol.w #2,d0 */
    QV_AT(0x028576) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10CFD0), DW(0));                       /*~ cmp.w $10CFD0,d0 */
    QV_AT(0x02857C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02857C, 0x0285A8);                                /*~ beq.w $285A8 */
    QV_AT(0x028580) qv_wr<uint16_t>(rt, 0x900E20, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 96, D(4), true)))); /*~ move.w 96(a2,d4.w),$900E20 */
    QV_AT(0x028588) qv_wr<uint16_t>(rt, 0x900E24, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 98, D(4), true)))); /*~ move.w 98(a2,d4.w),$900E24 */
    QV_AT(0x028590) qv_wr<uint16_t>(rt, 0x900E22, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 100, D(4), true)))); /*~ move.w 100(a2,d4.w),$900E22 */
    QV_AT(0x028598) qv_wr<uint16_t>(rt, 0x900E28, qv_move<uint16_t>(c, uint16_t(0)));                /*~ move.w #0,$900E28 */
    QV_AT(0x0285A0) qv_wr<uint16_t>(rt, 0x900E26, qv_move<uint16_t>(c, uint16_t(0x20)));             /*~ move.w #32,$900E26 */
    QV_AT(0x0285A8) QV_RTS(0x0285A8);                                                                // rts
    // step: bits 3-5: the same at the second triple, code ((bits - 32) >> 3)
    QV_AT(0x0285AA) SET_DW(1, qv_sub<uint16_t>(c, uint16_t(0x20), DW(1)));                           /*~ subi.w #32,d1 */
    QV_AT(0x0285AE) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 3));                                        /*~ lsr.w #3,d1 */
    QV_AT(0x0285B0) qv_wr<uint16_t>(rt, 0x10CFD0, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$10CFD0 */
    QV_AT(0x0285B6) SET_A(4, 0x103940);                                                              /*~ lea $103940,a4 */
    QV_AT(0x0285BC) SET_D(5, qv_moveq(c, 0));                                                        /*~ moveq #0,d5 */
    QV_AT(0x0285BE) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 6)));                   /*~ tst.w 6(a4) */
    QV_AT(0x0285C2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0285C2, 0x0285D2);                                /*~ beq.w $285D2 */
    QV_AT(0x0285C6) SET_DW(5, qv_move<uint16_t>(c, uint16_t(0x10)));                                 /*~ move.w #16,d5 */
    QV_AT(0x0285CA) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 22)));                  /*~ tst.w 22(a4) */
    QV_AT(0x0285CE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0285CE, 0x028634);                                /*~ bne.w $28634 */
    QV_AT(0x0285D2) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 102, D(4), true)))); /*~ move.w 102(a2,d4.w),0(a4,d5.w) */
    QV_AT(0x0285D8) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 104, D(4), true)))); /*~ move.w 104(a2,d4.w),4(a4,d5.w) */
    QV_AT(0x0285DE) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 106, D(4), true)))); /*~ move.w 106(a2,d4.w),2(a4,d5.w) */
    QV_AT(0x0285E4) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, uint16_t(0x4B))); /*~ move.w #75,6(a4,d5.w) */
    QV_AT(0x0285EA) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10CFD0))); /*~ move.w $10CFD0,8(a4,d5.w) */
    // step: published unless the code is the camera's quarter turn
    QV_AT(0x0285F2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B02)));                  /*~ move.w $100B02,d0 */
    QV_AT(0x0285F8) SET_DW(0, qv_add<uint16_t>(c, uint16_t(0x2000), DW(0)));                         /*~ addi.w #$2000,d0 */
    QV_AT(0x0285FC) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0xC000), DW(0)));                         /*~ andi.w #$C000,d0 */
    QV_AT(0x028600) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 2));                                        /*~ rol.w #2,d0 */
    QV_AT(0x028602) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10CFD0), DW(0));                       /*~ cmp.w $10CFD0,d0 */
    QV_AT(0x028608) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028608, 0x028634);                                /*~ beq.w $28634 */
    QV_AT(0x02860C) qv_wr<uint16_t>(rt, 0x900E20, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 102, D(4), true)))); /*~ move.w 102(a2,d4.w),$900E20 */
    QV_AT(0x028614) qv_wr<uint16_t>(rt, 0x900E24, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 104, D(4), true)))); /*~ move.w 104(a2,d4.w),$900E24 */
    QV_AT(0x02861C) qv_wr<uint16_t>(rt, 0x900E22, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 106, D(4), true)))); /*~ move.w 106(a2,d4.w),$900E22 */
    QV_AT(0x028624) qv_wr<uint16_t>(rt, 0x900E28, qv_move<uint16_t>(c, uint16_t(0)));                /*~ move.w #0,$900E28 */
    QV_AT(0x02862C) qv_wr<uint16_t>(rt, 0x900E26, qv_move<uint16_t>(c, uint16_t(0x20)));             /*~ move.w #32,$900E26 */
    QV_AT(0x028634) QV_RTS(0x028634);                                                                // rts
    QV_END(master_target_event_effects)
}

uint32_t master_palette_write(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02810A)
    // step: the own vehicle's eight shot records cleared
    QV_AT(0x02810A) SET_A(4, 0x103A00);                                                              /*~ lea $103A00,a4 */
    QV_AT(0x028110) SET_DW(5, qv_move<uint16_t>(c, uint16_t(0)));                                    /*~ move.w #0,d5 */
    QV_AT(0x028114) SET_DW(7, qv_move<uint16_t>(c, uint16_t(7)));                                    /*~ move.w #7,d7 */
    QV_AT(0x028118) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, uint16_t(0))); /*~ move.w #0,6(a4,d5.w) */
    QV_AT(0x02811E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, uint16_t(0))); /*~ move.w #0,0(a4,d5.w) */
    QV_AT(0x028124) SET_DW(5, qv_add<uint16_t>(c, uint16_t(0x20), DW(5)));                           /*~ addi.w #32,d5 */
    QV_AT(0x028128) QV_DBCC(QV_CC_F, 7, 0x028128, 0x028118);                                         /*~ dbra d7,$28118 */
    // step: two palette colours green (the second plane by its low byte only)
    QV_AT(0x02812C) qv_wr<uint16_t>(rt, 0x7403E4, qv_move<uint16_t>(c, uint16_t(0xFF)));             /*~ move.w #$FF,$7403E4 */
    QV_AT(0x028134) qv_wr<uint8_t>(rt, 0x7503E5, qv_move<uint8_t>(c, uint8_t(0)));                   /*~ move.b #0,$7503E5 */
    QV_AT(0x02813C) qv_wr<uint16_t>(rt, 0x7423E4, qv_move<uint16_t>(c, uint16_t(0xFF)));             /*~ move.w #$FF,$7423E4 */
    QV_AT(0x028144) qv_wr<uint8_t>(rt, 0x7523E5, qv_move<uint8_t>(c, uint8_t(0)));                   /*~ move.b #0,$7523E5 */
    QV_AT(0x02814C) QV_RTS(0x02814C);                                                                // rts
    QV_END(master_palette_write)
}

const uint32_t master_target_event_effects_cases[] = {
    0x0283E8, 0x0283EE, 0x0283F4, 0x0283F8, 0x0283FE, 0x028402, 0x028404, 0x028408,
    0x02840C, 0x02840E, 0x028412, 0x028416, 0x028418, 0x02841C, 0x028420, 0x028424,
    0x028426, 0x02842C, 0x028432, 0x028438, 0x02843C, 0x02843E, 0x028444, 0x02844A,
    0x028450, 0x028452, 0x028458, 0x02845A, 0x02845E, 0x028462, 0x028466, 0x02846A,
    0x02846E, 0x028474, 0x02847A, 0x028480, 0x028486, 0x02848E, 0x028496, 0x02849E,
    0x0284A6, 0x0284AE, 0x0284B0, 0x0284B6, 0x0284BC, 0x0284BE, 0x0284C2, 0x0284C6,
    0x0284CA, 0x0284CE, 0x0284D2, 0x0284D8, 0x0284DE, 0x0284E4, 0x0284EA, 0x0284F2,
    0x0284FA, 0x028502, 0x02850A, 0x028512, 0x028514, 0x028516, 0x02851C, 0x02851E,
    0x028524, 0x02852A, 0x028530, 0x028532, 0x028536, 0x02853A, 0x02853E, 0x028542,
    0x028546, 0x02854C, 0x028552, 0x028558, 0x02855E, 0x028566, 0x02856C, 0x028570,
    0x028574, 0x028576, 0x02857C, 0x028580, 0x028588, 0x028590, 0x028598, 0x0285A0,
    0x0285A8, 0x0285AA, 0x0285AE, 0x0285B0, 0x0285B6, 0x0285BC, 0x0285BE, 0x0285C2,
    0x0285C6, 0x0285CA, 0x0285CE, 0x0285D2, 0x0285D8, 0x0285DE, 0x0285E4, 0x0285EA,
    0x0285F2, 0x0285F8, 0x0285FC, 0x028600, 0x028602, 0x028608, 0x02860C, 0x028614,
    0x02861C, 0x028624, 0x02862C, 0x028634};
const uint32_t master_palette_write_cases[] = {
    0x02810A, 0x028110, 0x028114, 0x028118, 0x02811E, 0x028124, 0x028128, 0x02812C,
    0x028134, 0x02813C, 0x028144, 0x02814C};

}  // namespace

extern const qv_fn_desc master_event_effects_fns[] = {
    DEMO_COPY("master_hit_effect", demo_copies::demo_hit_effect_common, demo_copies::demo_hit_effect_common_cases,
              hit_effect_d, 0x00A2F2, 18),
    {"master_target_event_effects", 0x0283E8, 0x028634, 116, master_target_event_effects, master_target_event_effects_cases, std::size(master_target_event_effects_cases)},
    {"master_palette_write", 0x02810A, 0x02814C, 12, master_palette_write, master_palette_write_cases, std::size(master_palette_write_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_flash_table_code"),
};
extern const uint32_t master_event_effects_fns_n = std::size(master_event_effects_fns);
