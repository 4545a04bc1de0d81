// Model routine E: the own vehicle's model for vehicle type 5, entered from
// master_own_model_table. No step interpreter: the parts move by counters
// that the weapon and state logic set. Two body models (66, 67) and their
// companion 87; two gun parts whose y and z take the recoil offsets of
// master_recoil_offsets_e (0x10D306-0x10D310), the firing side by bit 2 of
// 0x103B21; a part spinning by master_spin_speed (0x800 at a spin-up, down
// by 0x100 a call, stopped on the 0x4000 grid); and a part (model 124)
// ejected for 48 calls of master_eject_count along the heading plus or minus
// a quarter turn, its height from the ROM curve at 0x031BDC indexed by the
// count before its decrement (the start call reads 0x031C3C, the first word
// of the code of chain C's root).
//
// The gun parts' recoil offsets go only into the vector of
// master_view_transform: in mode 1, which skips the transform, the parts sit
// at their table rows.
#include <iterator>

#include "translated/master/cursors/select_common.h"

using select_common::add_to;
using select_common::pop_w;

namespace {

constexpr uint32_t SIN = 0x02A238;  // master_sin
constexpr uint32_t COS = 0x02A234;  // master_cos
constexpr uint32_t RECOIL_E = 0x0317C0;
constexpr uint32_t PART_E1 = 0x0314B2;
constexpr uint32_t PART_E2 = 0x0315AC;
constexpr uint32_t SPIN_E = 0x0316A6;

constexpr select_root_desc root_e{0x031364, 0x03137E, 0x031422, 0x03185A};

// A gun part: its entry and the state of bit 2 of 0x103B21 under which it
// takes the firing side's offsets.
struct part_e_desc {
    uint32_t entry;
    bool fires_when_set;
};
constexpr part_e_desc part_e1{PART_E1, false};
constexpr part_e_desc part_e2{PART_E2, true};

}  // namespace

uint32_t master_select_draw_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03137E)
    // step: models 66 and 67 at the object offsets with the vehicle's angles
    SELECT_AT_OFFSETS(0x03137E, body66_, 66)
    SELECT_AT_OFFSETS(0x0313C8, body67_, 67)
    // step: the companion 87, its first angle whatever 0x101618 holds
    QV_AT(0x031412) qv_move_at<uint16_t>(rt, 0x10161E, 0x57);                                       /*~ move.w #87,$10161E */
    QV_AT(0x03141A) QV_JSR(0x03141A, 0x031420, VIEW_OBJECT_ANIM);                                   // jsr master_view_object_anim
    QV_AT(0x031420) QV_RTS(0x031420);                                                               // rts
    QV_END(master_select_draw_e)
}

uint32_t master_select_chain_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x031422)
    // step: the recoil offsets cleared in every mode but 0 and 2
    QV_AT(0x031422) qv_tst_at<uint16_t>(rt, 0x10160E);                                              /*~ tst.w $10160E */
    QV_AT(0x031428) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x031428, 0x031460, table_0);                            /*~ beq.w */
    QV_AT(0x03142C) qv_cmpi_at<uint16_t>(rt, 2, 0x10160E);                                          /*~ cmpi.w #2,$10160E */
    QV_AT(0x031434) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x031434, 0x031460, table_0);                            /*~ beq.w */
    QV_AT(0x031438) qv_clr_at<uint16_t>(rt, 0x10D306);                                              /*~ clr.w $10D306 */
    QV_AT(0x03143E) qv_clr_at<uint16_t>(rt, 0x10D308);                                              /*~ clr.w $10D308 */
    QV_AT(0x031444) qv_clr_at<uint16_t>(rt, 0x10D30A);                                              /*~ clr.w $10D30A */
    QV_AT(0x03144A) qv_clr_at<uint16_t>(rt, 0x10D30C);                                              /*~ clr.w $10D30C */
    QV_AT(0x031450) qv_clr_at<uint16_t>(rt, 0x10D30E);                                              /*~ clr.w $10D30E */
    QV_AT(0x031456) qv_clr_at<uint16_t>(rt, 0x10D310);                                              /*~ clr.w $10D310 */
    QV_AT(0x03145C) (void)0;                                                                        /*~ bra.w 0x031460 */
    // step: the part table by the mode (and in mode 1 by 0x902012 and the cabinet)
    CURSOR_MODE_LAYOUT(0x031460, table_, 0x031A78, 0x031A60, 0x031A48)
    // step: the recoil step, then the gun parts and the spinning part
    QV_AT(0x03149A) QV_JSR(0x03149A, 0x03149E, RECOIL_E);                                           // jsr master_select_recoil_e
    QV_AT(0x03149E) SET_A(2, 0x031AA0);                                                             /*~ lea $031AA0(pc),a2 */
    QV_AT(0x0314A2) (void)0;                                                                        /*~ nop */
    QV_AT(0x0314A4) QV_JSR(0x0314A4, 0x0314A8, PART_E1);                                            // jsr master_select_part_e1
    QV_AT(0x0314A8) QV_JSR(0x0314A8, 0x0314AC, PART_E2);                                            // jsr master_select_part_e2
    QV_AT(0x0314AC) QV_JSR(0x0314AC, 0x0314B0, SPIN_E);                                             // jsr master_select_spin_e
    QV_AT(0x0314B0) QV_RTS(0x0314B0);                                                               // rts
    QV_END(master_select_chain_e)
}

// One gun part (a loop of one pass on D5): its row, y + and z - the offsets
// of its side, turned except in mode 1, moved by the object offsets; the
// first and second angles add the two words at A2.
template <const part_e_desc& K>
uint32_t master_select_part_e(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    constexpr int other_side = K.fires_when_set ? QV_CC_EQ : QV_CC_NE;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) SET_A(3, 0x10D30C);                                                      /*~ lea $10D30C,a3 */
    QV_ATL(E + 0x06, l06) SET_A(6, 0x10D306);                                                      /*~ lea $10D306,a6 */
    QV_ATL(E + 0x0C, l0C) SET_DW(5, qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,d5 */
    // step: the part row
    QV_ATL(E + 0x10, l10) qv_wr<uint16_t>(rt, 0x10160C, qv_move<uint16_t>(c, pop_w(rt, 5)));       /*~ move.w (a5)+,$10160C */
    QV_ATL(E + 0x16, l16) qv_wr<uint16_t>(rt, 0x101600, qv_move<uint16_t>(c, pop_w(rt, 5)));       /*~ move.w (a5)+,$101600 */
    QV_ATL(E + 0x1C, l1C) qv_wr<uint16_t>(rt, 0x101602, qv_move<uint16_t>(c, pop_w(rt, 5)));       /*~ move.w (a5)+,$101602 */
    QV_ATL(E + 0x22, l22) qv_wr<uint16_t>(rt, 0x101604, qv_move<uint16_t>(c, pop_w(rt, 5)));       /*~ move.w (a5)+,$101604 */
    QV_ATL(E + 0x28, l28) qv_copy_at<uint16_t>(rt, 0x101600, 0x101630);                            /*~ move.w $101600,$101630 */
    QV_ATL(E + 0x32, l32) SET_DW(1, qv_load_at<uint16_t>(rt, 0x101602));                           /*~ move.w $101602,d1 */
    QV_ATL(E + 0x38, l38) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101604));                           /*~ move.w $101604,d0 */
    // step: y + and z - the offsets of the side that bit 2 gives this part
    QV_ATL(E + 0x3E, l3E) qv_btst_at(rt, 2, 0x103B21);                                             /*~ btst #2,$103B21 */
    QV_ATL(E + 0x46, l46) QV_BCCL(qv_cond(c, other_side), E + 0x46, E + 0x52, l52);               /*~ bne.w (beq.w) */
    QV_ATL(E + 0x4A, l4A) SET_DW(1, qv_add<uint16_t>(c, pop_w(rt, 3), DW(1)));                     /*~ add.w (a3)+,d1 */
    QV_ATL(E + 0x4C, l4C) SET_DW(0, qv_sub<uint16_t>(c, pop_w(rt, 6), DW(0)));                     /*~ sub.w (a6)+,d0 */
    QV_ATL(E + 0x4E, l4E) QV_GOTOL(E + 0x4E, E + 0x60, l60);                                       /*~ bra.w */
    QV_ATL(E + 0x52, l52) qv_tst<uint16_t>(c, DW(5));                                              /*~ tst.w d5 */
    QV_ATL(E + 0x54, l54) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D310), DW(1)));    /*~ add.w $10D310,d1 */
    QV_ATL(E + 0x5A, l5A) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D30A), DW(0)));    /*~ sub.w $10D30A,d0 */
    QV_ATL(E + 0x60, l60) qv_wr<uint16_t>(rt, 0x101632, qv_move<uint16_t>(c, DW(1)));              /*~ move.w d1,$101632 */
    QV_ATL(E + 0x66, l66) qv_wr<uint16_t>(rt, 0x101634, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$101634 */
    // step: turned except in mode 1, then moved by the object offsets
    QV_ATL(E + 0x6C, l6C) qv_cmpi_at<uint16_t>(rt, 1, 0x10160E);                                   /*~ cmpi.w #1,$10160E */
    QV_ATL(E + 0x74, l74) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x74, E + 0x9C, l9C);                  /*~ beq.w */
    QV_ATL(E + 0x78, l78) QV_JSR(E + 0x78, E + 0x7E, VIEW_TRANSFORM);                                   // jsr master_view_transform
    QV_ATL(E + 0x7E, l7E) qv_copy_at<uint16_t>(rt, 0x101660, 0x101600);                            /*~ move.w $101660,$101600 */
    QV_ATL(E + 0x88, l88) qv_copy_at<uint16_t>(rt, 0x101662, 0x101602);                            /*~ move.w $101662,$101602 */
    QV_ATL(E + 0x92, l92) qv_copy_at<uint16_t>(rt, 0x101664, 0x101604);                            /*~ move.w $101664,$101604 */
    QV_ATL(E + 0x9C, l9C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101610));                           /*~ move.w $101610,d0 */
    QV_ATL(E + 0xA2, lA2) add_to(rt, DW(0), 0x101600);                                             /*~ add.w d0,$101600 */
    QV_ATL(E + 0xA8, lA8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101612));                           /*~ move.w $101612,d0 */
    QV_ATL(E + 0xAE, lAE) add_to(rt, DW(0), 0x101602);                                             /*~ add.w d0,$101602 */
    QV_ATL(E + 0xB4, lB4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101614));                           /*~ move.w $101614,d0 */
    QV_ATL(E + 0xBA, lBA) add_to(rt, DW(0), 0x101604);                                             /*~ add.w d0,$101604 */
    // step: the angles, the first two turned by the words at A2
    QV_ATL(E + 0xC0, lC0) SET_DW(0, qv_move<uint16_t>(c, pop_w(rt, 2)));                           /*~ move.w (a2)+,d0 */
    QV_ATL(E + 0xC2, lC2) qv_copy_at<uint16_t>(rt, 0x100108, 0x101606);                            /*~ move.w $100108,$101606 */
    QV_ATL(E + 0xCC, lCC) add_to(rt, DW(0), 0x101606);                                             /*~ add.w d0,$101606 */
    QV_ATL(E + 0xD2, lD2) SET_DW(0, qv_move<uint16_t>(c, pop_w(rt, 2)));                           /*~ move.w (a2)+,d0 */
    QV_ATL(E + 0xD4, lD4) qv_copy_at<uint16_t>(rt, 0x100106, 0x101608);                            /*~ move.w $100106,$101608 */
    QV_ATL(E + 0xDE, lDE) add_to(rt, DW(0), 0x101608);                                             /*~ add.w d0,$101608 */
    QV_ATL(E + 0xE4, lE4) qv_copy_at<uint16_t>(rt, 0x10010A, 0x10160A);                            /*~ move.w $10010A,$10160A */
    QV_ATL(E + 0xEE, lEE) QV_JSR(E + 0xEE, E + 0xF4, VIEW_OBJECT);                                 // jsr master_view_object
    QV_ATL(E + 0xF4, lF4) QV_DBCCL(QV_CC_F, 5, E + 0xF4, E + 0x10, l10);                           /*~ dbf d5,row */
    QV_ATL(E + 0xF8, lF8) QV_RTS(E + 0xF8);                                                        // rts
    QV_END((master_select_part_e<K>))
}

template <const part_e_desc& K>
constexpr std::array<uint32_t, 42> part_e_cases = [] {
    constexpr uint32_t offs[] = {0x00, 0x06, 0x0C, 0x10, 0x16, 0x1C, 0x22, 0x28, 0x32, 0x38, 0x3E, 0x46, 0x4A, 0x4C,
                                 0x4E, 0x52, 0x54, 0x5A, 0x60, 0x66, 0x6C, 0x74, 0x78, 0x7E, 0x88, 0x92, 0x9C, 0xA2,
                                 0xA8, 0xAE, 0xB4, 0xBA, 0xC0, 0xC2, 0xCC, 0xD2, 0xD4, 0xDE, 0xE4, 0xEE, 0xF4, 0xF8};
    std::array<uint32_t, 42> a{};
    for (size_t i = 0; i < 42; i++) a[i] = K.entry + offs[i];
    return a;
}();

uint32_t master_select_spin_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0316A6)
    // step: row 2 of the part table, turned except in mode 1, moved by the offsets
    QV_AT(0x0316A6) qv_wr<uint16_t>(rt, 0x10160C, qv_move<uint16_t>(c, pop_w(rt, 5)));              /*~ move.w (a5)+,$10160C */
    QV_AT(0x0316AC) qv_wr<uint16_t>(rt, 0x101600, qv_move<uint16_t>(c, pop_w(rt, 5)));              /*~ move.w (a5)+,$101600 */
    QV_AT(0x0316B2) qv_wr<uint16_t>(rt, 0x101602, qv_move<uint16_t>(c, pop_w(rt, 5)));              /*~ move.w (a5)+,$101602 */
    QV_AT(0x0316B8) qv_wr<uint16_t>(rt, 0x101604, qv_move<uint16_t>(c, pop_w(rt, 5)));              /*~ move.w (a5)+,$101604 */
    SELECT_PART_TURN(0x0316BE, turn0_)
    // step: the vehicle's angles, the third turned by the spin angle
    QV_AT(0x031730) qv_copy_at<uint16_t>(rt, 0x100108, 0x101606);                                   /*~ move.w $100108,$101606 */
    QV_AT(0x03173A) qv_copy_at<uint16_t>(rt, 0x100106, 0x101608);                                   /*~ move.w $100106,$101608 */
    QV_AT(0x031744) qv_copy_at<uint16_t>(rt, 0x10010A, 0x10160A);                                   /*~ move.w $10010A,$10160A */
    QV_AT(0x03174E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101690));                                  /*~ move.w $101690,d0 */
    QV_AT(0x031754) add_to(rt, DW(0), 0x10160A);                                                    /*~ add.w d0,$10160A */
    QV_AT(0x03175A) QV_JSR(0x03175A, 0x031760, VIEW_OBJECT);                                        // jsr master_view_object
    // step: the speed: 0x800 while both words are set, else down by 0x100, stopping on the 0x4000 grid
    QV_AT(0x031760) qv_tst_at<uint16_t>(rt, 0x100964);                                              /*~ tst.w $100964 */
    QV_AT(0x031766) QV_BCC(qv_cond(c, QV_CC_EQ), 0x031766, 0x031780);                               /*~ beq.w */
    QV_AT(0x03176A) qv_tst_at<uint16_t>(rt, 0x100A18);                                              /*~ tst.w $100A18 */
    QV_AT(0x031770) QV_BCC(qv_cond(c, QV_CC_EQ), 0x031770, 0x031780);                               /*~ beq.w */
    QV_AT(0x031774) qv_move_at<uint16_t>(rt, 0x101692, 0x800);                                      /*~ move.w #$800,$101692 */
    QV_AT(0x03177C) QV_GOTO(0x03177C, 0x0317B2);                                                    /*~ bra.w */
    QV_AT(0x031780) qv_cmpi_at<uint16_t>(rt, 0x100, 0x101692);                                      /*~ cmpi.w #$100,$101692 */
    QV_AT(0x031788) QV_BCC(qv_cond(c, QV_CC_LS), 0x031788, 0x031798);                               /*~ bls.w */
    QV_AT(0x03178C) qv_subi_at<uint16_t>(rt, 0x100, 0x101692);                                      /*~ subi.w #$100,$101692 */
    QV_AT(0x031794) QV_GOTO(0x031794, 0x0317B2);                                                    /*~ bra.w */
    QV_AT(0x031798) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101690));                                  /*~ move.w $101690,d0 */
    QV_AT(0x03179E) SET_DW(0, qv_and<uint16_t>(c, 0x3FFF, DW(0)));                                  /*~ andi.w #$3FFF,d0 */
    QV_AT(0x0317A2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0317A2, 0x0317B2);                               /*~ bne.w */
    QV_AT(0x0317A6) qv_clr_at<uint16_t>(rt, 0x101692);                                              /*~ clr.w $101692 */
    QV_AT(0x0317AC) qv_clr_at<uint16_t>(rt, 0x101690);                                              /*~ clr.w $101690 */
    QV_AT(0x0317B2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101692));                                  /*~ move.w $101692,d0 */
    QV_AT(0x0317B8) add_to(rt, DW(0), 0x101690);                                                    /*~ add.w d0,$101690 */
    QV_AT(0x0317BE) QV_RTS(0x0317BE);                                                               // rts
    QV_END(master_select_spin_e)
}

uint32_t master_select_recoil_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0317C0)
    QV_AT(0x0317C0) qv_tst_at<uint16_t>(rt, 0x101670);                                              /*~ tst.w $101670 */
    QV_AT(0x0317C6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0317C6, 0x031858);                               /*~ beq.w */
    // step: the firing side's offsets at row n
    QV_AT(0x0317CA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101670));                                  /*~ move.w $101670,d0 */
    QV_AT(0x0317D0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                   /*~ add.w d0,d0 */
    QV_AT(0x0317D2) SET_A(0, 0x031AA8);                                                             /*~ lea $031AA8(pc),a0 */
    QV_AT(0x0317D6) (void)0;                                                                        /*~ nop */
    QV_AT(0x0317D8) qv_wr<uint16_t>(rt, 0x10D306, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$10D306 */
    QV_AT(0x0317E0) SET_A(0, 0x031AE4);                                                             /*~ lea $031AE4(pc),a0 */
    QV_AT(0x0317E4) (void)0;                                                                        /*~ nop */
    QV_AT(0x0317E6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d1 */
    QV_AT(0x0317EA) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 1));                                       /*~ lsr.w #1,d1 */
    QV_AT(0x0317EC) qv_wr<uint16_t>(rt, 0x10D308, qv_move<uint16_t>(c, DW(1)));                     /*~ move.w d1,$10D308 */
    QV_AT(0x0317F2) SET_A(0, 0x031B60);                                                             /*~ lea $031B60(pc),a0 */
    QV_AT(0x0317F6) (void)0;                                                                        /*~ nop */
    QV_AT(0x0317F8) qv_wr<uint16_t>(rt, 0x10D30C, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$10D30C */
    QV_AT(0x031800) qv_clr_at<uint16_t>(rt, 0x10D30E);                                              /*~ clr.w $10D30E */
    // step: the other side's offsets, or 0 while the mute is set
    QV_AT(0x031806) qv_tst_at<uint16_t>(rt, 0x101620);                                              /*~ tst.w $101620 */
    QV_AT(0x03180C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03180C, 0x031822);                               /*~ beq.s */
    QV_AT(0x03180E) qv_move_at<uint16_t>(rt, 0x10D30A, 0x0);                                        /*~ move.w #0,$10D30A */
    QV_AT(0x031816) qv_move_at<uint16_t>(rt, 0x10D310, 0x0);                                        /*~ move.w #0,$10D310 */
    QV_AT(0x03181E) QV_GOTO(0x03181E, 0x03183E);                                                    /*~ bra.w */
    QV_AT(0x031822) SET_A(0, 0x031B22);                                                             /*~ lea $031B22(pc),a0 */
    QV_AT(0x031826) (void)0;                                                                        /*~ nop */
    QV_AT(0x031828) qv_wr<uint16_t>(rt, 0x10D30A, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$10D30A */
    QV_AT(0x031830) SET_A(0, 0x031B9E);                                                             /*~ lea $031B9E(pc),a0 */
    QV_AT(0x031834) (void)0;                                                                        /*~ nop */
    QV_AT(0x031836) qv_wr<uint16_t>(rt, 0x10D310, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$10D310 */
    // step: count down; the mute ends with the count
    QV_AT(0x03183E) qv_subi_at<uint16_t>(rt, 1, 0x101670);                                          /*~ subq.w #1,$101670 */
    QV_AT(0x031844) QV_BCC(qv_cond(c, QV_CC_NE), 0x031844, 0x031858);                               /*~ bne.w */
    QV_AT(0x031848) qv_tst_at<uint16_t>(rt, 0x101620);                                              /*~ tst.w $101620 */
    QV_AT(0x03184E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03184E, 0x031858);                               /*~ beq.w */
    QV_AT(0x031852) qv_clr_at<uint16_t>(rt, 0x101620);                                              /*~ clr.w $101620 */
    QV_AT(0x031858) QV_RTS(0x031858);                                                               // rts
    QV_END(master_select_recoil_e)
}

// From S: the side steps from the sine and cosine of the heading OP 0x4000
// (x 32, the high word), then the start row (fourteen instructions, 0x3E
// bytes).
#define EJECT_SIDE(S, P, OP, ROW)                                                                            \
    QV_ATL(S + 0x00, P##00) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106)); /*~ move.w $100106,d0 */          \
    QV_ATL(S + 0x06, P##06) SET_DW(0, OP<uint16_t>(c, 0x4000, DW(0))); /*~ addi.w (subi.w) #$4000,d0 */      \
    QV_ATL(S + 0x0A, P##0A) QV_JSR(S + 0x0A, S + 0x10, SIN); /* jsr master_sin */                            \
    QV_ATL(S + 0x10, P##10) SET_D(0, qv_muls(c, 32, DW(0))); /*~ muls.w #32,d0 */                            \
    QV_ATL(S + 0x14, P##14) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */                                       \
    QV_ATL(S + 0x16, P##16) qv_wr<uint16_t>(rt, 0x10D31E, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10D31E */ \
    QV_ATL(S + 0x1C, P##1C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106)); /*~ move.w $100106,d0 */          \
    QV_ATL(S + 0x22, P##22) SET_DW(0, OP<uint16_t>(c, 0x4000, DW(0))); /*~ addi.w (subi.w) #$4000,d0 */      \
    QV_ATL(S + 0x26, P##26) QV_JSR(S + 0x26, S + 0x2C, COS); /* jsr master_cos */                            \
    QV_ATL(S + 0x2C, P##2C) SET_D(0, qv_muls(c, 32, DW(0))); /*~ muls.w #32,d0 */                            \
    QV_ATL(S + 0x30, P##30) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */                                       \
    QV_ATL(S + 0x32, P##32) qv_wr<uint16_t>(rt, 0x10D320, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10D320 */ \
    QV_ATL(S + 0x38, P##38) SET_A(5, ROW); /*~ lea row(pc),a5 */                                             \
    QV_ATL(S + 0x3C, P##3C) (void)0; /*~ nop */

uint32_t master_select_eject_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03185A)
    QV_AT(0x03185A) qv_tst_at<uint16_t>(rt, 0x101672);                                              /*~ tst.w $101672 */
    QV_AT(0x031860) QV_BCC(qv_cond(c, QV_CC_EQ), 0x031860, 0x031A46);                               /*~ beq.w */
    // step: the start call (n - 48 not negative): side steps and the launch point
    QV_AT(0x031864) qv_cmpi_at<uint16_t>(rt, 48, 0x101672);                                         /*~ cmpi.w #48,$101672 */
    QV_AT(0x03186C) QV_BCC(qv_cond(c, QV_CC_MI), 0x03186C, 0x0319B6);                               /*~ bmi.w */
    QV_AT(0x031870) qv_btst_at(rt, 2, 0x103B21);                                                    /*~ btst #2,$103B21 */
    QV_AT(0x031878) QV_BCCL(qv_cond(c, QV_CC_NE), 0x031878, 0x0318BE, set_00);                            /*~ bne.w */
    EJECT_SIDE(0x03187C, clear_, qv_add, 0x031A98)
    QV_AT(0x0318BA) QV_GOTO(0x0318BA, 0x0318FC);                                                    /*~ bra.w */
    EJECT_SIDE(0x0318BE, set_, qv_sub, 0x031A90)
    QV_AT(0x0318FC) qv_wr<uint16_t>(rt, 0x10160C, qv_move<uint16_t>(c, pop_w(rt, 5)));              /*~ move.w (a5)+,$10160C */
    QV_AT(0x031902) qv_wr<uint16_t>(rt, 0x101600, qv_move<uint16_t>(c, pop_w(rt, 5)));              /*~ move.w (a5)+,$101600 */
    QV_AT(0x031908) qv_wr<uint16_t>(rt, 0x101602, qv_move<uint16_t>(c, pop_w(rt, 5)));              /*~ move.w (a5)+,$101602 */
    QV_AT(0x03190E) qv_wr<uint16_t>(rt, 0x101604, qv_move<uint16_t>(c, pop_w(rt, 5)));              /*~ move.w (a5)+,$101604 */
    QV_AT(0x031914) qv_copy_at<uint16_t>(rt, 0x101600, 0x101630);                                   /*~ move.w $101600,$101630 */
    QV_AT(0x03191E) qv_copy_at<uint16_t>(rt, 0x101602, 0x101632);                                   /*~ move.w $101602,$101632 */
    QV_AT(0x031928) qv_copy_at<uint16_t>(rt, 0x101604, 0x101634);                                   /*~ move.w $101604,$101634 */
    QV_AT(0x031932) QV_JSR(0x031932, 0x031938, VIEW_TRANSFORM);                                          // jsr master_view_transform
    QV_AT(0x031938) qv_copy_at<uint16_t>(rt, 0x101660, 0x101600);                                   /*~ move.w $101660,$101600 */
    QV_AT(0x031942) qv_copy_at<uint16_t>(rt, 0x101662, 0x101602);                                   /*~ move.w $101662,$101602 */
    QV_AT(0x03194C) qv_copy_at<uint16_t>(rt, 0x101664, 0x101604);                                   /*~ move.w $101664,$101604 */
    QV_AT(0x031956) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101610));                                  /*~ move.w $101610,d0 */
    QV_AT(0x03195C) add_to(rt, DW(0), 0x101600);                                                    /*~ add.w d0,$101600 */
    QV_AT(0x031962) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101612));                                  /*~ move.w $101612,d0 */
    QV_AT(0x031968) add_to(rt, DW(0), 0x101602);                                                    /*~ add.w d0,$101602 */
    QV_AT(0x03196E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101614));                                  /*~ move.w $101614,d0 */
    QV_AT(0x031974) add_to(rt, DW(0), 0x101604);                                                    /*~ add.w d0,$101604 */
    QV_AT(0x03197A) qv_copy_at<uint16_t>(rt, 0x101600, 0x10D312);                                   /*~ move.w $101600,$10D312 */
    QV_AT(0x031984) qv_copy_at<uint16_t>(rt, 0x101602, 0x10D314);                                   /*~ move.w $101602,$10D314 */
    QV_AT(0x03198E) qv_copy_at<uint16_t>(rt, 0x101604, 0x10D316);                                   /*~ move.w $101604,$10D316 */
    QV_AT(0x031998) qv_copy_at<uint16_t>(rt, 0x100108, 0x10D318);                                   /*~ move.w $100108,$10D318 */
    QV_AT(0x0319A2) qv_copy_at<uint16_t>(rt, 0x100106, 0x10D31A);                                   /*~ move.w $100106,$10D31A */
    QV_AT(0x0319AC) qv_copy_at<uint16_t>(rt, 0x10010A, 0x10D31C);                                   /*~ move.w $10010A,$10D31C */
    // step: the flight: a side step, the height curve at n, two angles turning
    QV_AT(0x0319B6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D31E));                                  /*~ move.w $10D31E,d0 */
    QV_AT(0x0319BC) add_to(rt, DW(0), 0x10D312);                                                    /*~ add.w d0,$10D312 */
    QV_AT(0x0319C2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D320));                                  /*~ move.w $10D320,d0 */
    QV_AT(0x0319C8) add_to(rt, DW(0), 0x10D316);                                                    /*~ add.w d0,$10D316 */
    QV_AT(0x0319CE) qv_move_at<uint16_t>(rt, 0x10160C, 0x7C);                                       /*~ move.w #124,$10160C */
    QV_AT(0x0319D6) qv_copy_at<uint16_t>(rt, 0x10D312, 0x101600);                                   /*~ move.w $10D312,$101600 */
    QV_AT(0x0319E0) qv_copy_at<uint16_t>(rt, 0x10D314, 0x101602);                                   /*~ move.w $10D314,$101602 */
    QV_AT(0x0319EA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101672));                                  /*~ move.w $101672,d0 */
    QV_AT(0x0319F0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                   /*~ add.w d0,d0 */
    QV_AT(0x0319F2) SET_A(0, 0x031BDC);                                                             /*~ lea $031BDC(pc),a0 */
    QV_AT(0x0319F6) (void)0;                                                                        /*~ nop */
    QV_AT(0x0319F8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x0319FC) add_to(rt, DW(0), 0x101602);                                                    /*~ add.w d0,$101602 */
    QV_AT(0x031A02) qv_copy_at<uint16_t>(rt, 0x10D316, 0x101604);                                   /*~ move.w $10D316,$101604 */
    QV_AT(0x031A0C) qv_addi_at<uint16_t>(rt, 0x300, 0x10D318);                                      /*~ addi.w #$300,$10D318 */
    QV_AT(0x031A14) qv_addi_at<uint16_t>(rt, 0x800, 0x10D31C);                                      /*~ addi.w #$800,$10D31C */
    QV_AT(0x031A1C) qv_copy_at<uint16_t>(rt, 0x10D318, 0x101606);                                   /*~ move.w $10D318,$101606 */
    QV_AT(0x031A26) qv_copy_at<uint16_t>(rt, 0x10D31A, 0x101608);                                   /*~ move.w $10D31A,$101608 */
    QV_AT(0x031A30) qv_copy_at<uint16_t>(rt, 0x10D31C, 0x10160A);                                   /*~ move.w $10D31C,$10160A */
    QV_AT(0x031A3A) QV_JSR(0x031A3A, 0x031A40, VIEW_OBJECT);                                        // jsr master_view_object
    QV_AT(0x031A40) qv_subi_at<uint16_t>(rt, 1, 0x101672);                                          /*~ subq.w #1,$101672 */
    QV_AT(0x031A46) QV_RTS(0x031A46);                                                               // rts
    QV_END(master_select_eject_e)
}

#undef EJECT_SIDE

namespace {

const uint32_t master_select_draw_e_cases[] = {
    0x03137E, 0x031386, 0x031390, 0x03139A, 0x0313A4, 0x0313AE, 0x0313B8, 0x0313C2, 0x0313C8, 0x0313D0,
    0x0313DA, 0x0313E4, 0x0313EE, 0x0313F8, 0x031402, 0x03140C, 0x031412, 0x03141A, 0x031420};

const uint32_t master_select_chain_e_cases[] = {
    0x031422, 0x031428, 0x03142C, 0x031434, 0x031438, 0x03143E, 0x031444, 0x03144A, 0x031450, 0x031456,
    0x03145C, 0x031460, 0x031468, 0x03146C, 0x031472, 0x031476, 0x03147C, 0x031480, 0x031484, 0x031486,
    0x03148A, 0x03148E, 0x031490, 0x031494, 0x031498, 0x03149A, 0x03149E, 0x0314A2, 0x0314A4, 0x0314A8,
    0x0314AC, 0x0314B0};

const uint32_t master_select_spin_e_cases[] = {
    0x0316A6, 0x0316AC, 0x0316B2, 0x0316B8, 0x0316BE, 0x0316C8, 0x0316D2, 0x0316DC, 0x0316E4, 0x0316E8,
    0x0316EE, 0x0316F8, 0x031702, 0x03170C, 0x031712, 0x031718, 0x03171E, 0x031724, 0x03172A, 0x031730,
    0x03173A, 0x031744, 0x03174E, 0x031754, 0x03175A, 0x031760, 0x031766, 0x03176A, 0x031770, 0x031774,
    0x03177C, 0x031780, 0x031788, 0x03178C, 0x031794, 0x031798, 0x03179E, 0x0317A2, 0x0317A6, 0x0317AC,
    0x0317B2, 0x0317B8, 0x0317BE};

const uint32_t master_select_recoil_e_cases[] = {
    0x0317C0, 0x0317C6, 0x0317CA, 0x0317D0, 0x0317D2, 0x0317D6, 0x0317D8, 0x0317E0, 0x0317E4, 0x0317E6,
    0x0317EA, 0x0317EC, 0x0317F2, 0x0317F6, 0x0317F8, 0x031800, 0x031806, 0x03180C, 0x03180E, 0x031816,
    0x03181E, 0x031822, 0x031826, 0x031828, 0x031830, 0x031834, 0x031836, 0x03183E, 0x031844, 0x031848,
    0x03184E, 0x031852, 0x031858};

const uint32_t master_select_eject_e_cases[] = {
    0x03185A, 0x031860, 0x031864, 0x03186C, 0x031870, 0x031878, 0x03187C, 0x031882, 0x031886, 0x03188C,
    0x031890, 0x031892, 0x031898, 0x03189E, 0x0318A2, 0x0318A8, 0x0318AC, 0x0318AE, 0x0318B4, 0x0318B8,
    0x0318BA, 0x0318BE, 0x0318C4, 0x0318C8, 0x0318CE, 0x0318D2, 0x0318D4, 0x0318DA, 0x0318E0, 0x0318E4,
    0x0318EA, 0x0318EE, 0x0318F0, 0x0318F6, 0x0318FA, 0x0318FC, 0x031902, 0x031908, 0x03190E, 0x031914,
    0x03191E, 0x031928, 0x031932, 0x031938, 0x031942, 0x03194C, 0x031956, 0x03195C, 0x031962, 0x031968,
    0x03196E, 0x031974, 0x03197A, 0x031984, 0x03198E, 0x031998, 0x0319A2, 0x0319AC, 0x0319B6, 0x0319BC,
    0x0319C2, 0x0319C8, 0x0319CE, 0x0319D6, 0x0319E0, 0x0319EA, 0x0319F0, 0x0319F2, 0x0319F6, 0x0319F8,
    0x0319FC, 0x031A02, 0x031A0C, 0x031A14, 0x031A1C, 0x031A26, 0x031A30, 0x031A3A, 0x031A40, 0x031A46};

}  // namespace

extern const qv_fn_desc master_model_e_fns[] = {
    {"master_select_root_e", 0x031364, 0x03137C, 6, master_select_root4<root_e>, select_root4_cases<root_e>.data(), 6},
    {"master_select_draw_e", 0x03137E, 0x031420, 19, master_select_draw_e, master_select_draw_e_cases,
     std::size(master_select_draw_e_cases)},
    {"master_select_chain_e", 0x031422, 0x0314B0, 32, master_select_chain_e, master_select_chain_e_cases,
     std::size(master_select_chain_e_cases)},
    {"master_select_part_e1", 0x0314B2, 0x0315AA, 42, master_select_part_e<part_e1>, part_e_cases<part_e1>.data(), 42},
    {"master_select_part_e2", 0x0315AC, 0x0316A4, 42, master_select_part_e<part_e2>, part_e_cases<part_e2>.data(), 42},
    {"master_select_spin_e", 0x0316A6, 0x0317BE, 43, master_select_spin_e, master_select_spin_e_cases,
     std::size(master_select_spin_e_cases)},
    {"master_select_recoil_e", 0x0317C0, 0x031858, 33, master_select_recoil_e, master_select_recoil_e_cases,
     std::size(master_select_recoil_e_cases)},
    {"master_select_eject_e", 0x03185A, 0x031A46, 80, master_select_eject_e, master_select_eject_e_cases,
     std::size(master_select_eject_e_cases)},
};
extern const uint32_t master_model_e_fns_n = std::size(master_model_e_fns);
