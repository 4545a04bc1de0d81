// Short routines among the game-state handlers that no code calls directly
// (only a computed jump through a ROM table could enter them at their entry):
// the state step by 4 with request 0x1E, whose rts 0x0134c0 also ends the
// frames of play F and of the closing states that branch to it; the outcome
// checks that set the bout result 0x100962 from the own energy 0x901d02, the
// level word of the record at 0x900216 or the side records; and three
// routines that only return.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;
constexpr uint32_t master_bout_over = 0x100960;
constexpr uint32_t master_bout_result = 0x100962;
constexpr uint32_t master_pullback_count = 0x10C91E;
constexpr uint32_t master_compare_mode = 0x10C932;
constexpr uint32_t master_own_energy = 0x901D02;
constexpr uint32_t master_shared_records = 0x904000;

inline void mv(qv_rt& rt, uint32_t a, uint16_t v) { qv_move_at<uint16_t>(rt, a, v); }
inline uint32_t rec(const qv_cpu& c, uint8_t d) { return qv_ea_idx(qv_a(c, 2), d, qv_d(c, 4), true); }

}  // namespace

uint32_t master_state_add4_req_1e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0134B0)
    QV_AT(0x0134B0) qv_addi_at<uint16_t>(rt, 4, master_state);                /*~ addq.w #4,$100900.l */
    QV_AT(0x0134B6) qv_move_at<uint32_t>(rt, 0xA00420, 0x001E0040);           /*~ move.l #$001E0040,$A00420.l */
    QV_AT(0x0134C0) QV_RTS(0x0134C0);                                         // rts
    QV_END(master_state_add4_req_1e)
}

uint32_t master_outcome_check(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0134C2)
    // step: the energy path unless the compare mode is on
    QV_AT(0x0134C2) qv_tst_at<uint16_t>(rt, master_compare_mode);            /*~ tst.w $10C932.l */
    QV_AT(0x0134C8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0134C8, 0x0134EC);        /*~ bne.s $0134EC */
    QV_AT(0x0134CA) qv_tst_at<uint16_t>(rt, master_own_energy);              /*~ tst.w $901D02.l */
    QV_AT(0x0134D0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0134D0, 0x0134EA);        /*~ bpl.s $0134EA */
    QV_AT(0x0134D2) mv(rt, master_bout_result, 2);                            /*~ move.w #2,$100962.l */
    QV_AT(0x0134DA) mv(rt, master_bout_over, 1);                              /*~ move.w #1,$100960.l */
    QV_AT(0x0134E2) mv(rt, master_pullback_count, 120);                       /*~ move.w #120,$10C91E.l */
    QV_AT(0x0134EA) QV_RTS(0x0134EA);                                         // rts
    // step: second entry: the level word of the record at 0x900216 against the own energy
    QV_AT(0x0134EC) SET_A(2, master_shared_records);                          /*~ lea $904000.l,a2 */
    QV_AT(0x0134F2) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));            /*~ move.w $900216.l,d4 */
    QV_AT(0x0134F8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 34))));  /*~ move.w 34(a2,d4.w),d0 */
    QV_AT(0x0134FC) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, master_own_energy), DW(0));  /*~ cmp.w $901D02.l,d0 */
    QV_AT(0x013502) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013502, 0x013510);        /*~ beq.w $013510 */
    QV_AT(0x013506) QV_BCC(qv_cond(c, QV_CC_MI), 0x013506, 0x01351A);        /*~ bmi.w $01351A */
    QV_AT(0x01350A) QV_GOTO(0x01350A, 0x013524);                              /*~ bra.w $013524 */
    // (0x01350e is master_empty_01350e)
    QV_AT(0x013510) mv(rt, master_bout_result, 2);                            /*~ move.w #2,$100962.l */
    QV_AT(0x013518) QV_RTS(0x013518);                                         // rts
    QV_AT(0x01351A) mv(rt, master_bout_result, 0);                            /*~ move.w #0,$100962.l */
    QV_AT(0x013522) QV_RTS(0x013522);                                         // rts
    QV_AT(0x013524) mv(rt, master_bout_result, 1);                            /*~ move.w #1,$100962.l */
    QV_AT(0x01352C) QV_RTS(0x01352C);                                         // rts
    QV_END(master_outcome_check)
}

uint32_t master_outcome_side_check(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01352E)
    QV_AT(0x01352E) qv_tst_at<uint16_t>(rt, master_compare_mode);            /*~ tst.w $10C932.l */
    QV_AT(0x013534) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x013534, 0x0134EC);     /*~ bne.w $0134EC */
    QV_AT(0x013538) SET_A(2, master_shared_records);                          /*~ lea $904000.l,a2 */
    QV_AT(0x01353E) SET_DW(7, qv_move<uint16_t>(c, 7));                       /*~ move.w #7,d7 */
    QV_AT(0x013542) SET_DW(4, qv_move<uint16_t>(c, 0));                       /*~ move.w #0,d4 */
    QV_AT(0x013546) SET_DW(2, qv_move<uint16_t>(c, 0));                       /*~ move.w #0,d2 */
    // step: the eight vehicle records but this cabinet's own
    QV_AT(0x01354A) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E), DW(4));  /*~ cmp.w $90020E.l,d4 */
    QV_AT(0x013550) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013550, 0x013574);        /*~ beq.s $013574 */
    QV_AT(0x013552) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 20))));  /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x013556) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                   /*~ move.w d0,d1 */
    QV_AT(0x013558) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                 /*~ andi.w #6,d0 */
    QV_AT(0x01355C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01355C, 0x013574);        /*~ beq.s $013574 */
    QV_AT(0x01355E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 80))));  /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x013562) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));  /*~ cmp.w $900222.l,d0 */
    QV_AT(0x013568) QV_BCC(qv_cond(c, QV_CC_NE), 0x013568, 0x013574);        /*~ bne.s $013574 */
    QV_AT(0x01356A) qv_btst<uint32_t>(c, D(1), 6);                            /*~ btst #6,d1 */
    QV_AT(0x01356E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01356E, 0x013590);        /*~ beq.w $013590 */
    QV_AT(0x013572) SET_DW(2, qv_add<uint16_t>(c, 1, DW(2)));                 /*~ addq.w #1,d2 */
    QV_AT(0x013574) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));             /*~ addi.w #$100,d4 */
    QV_AT(0x013578) QV_DBCC(QV_CC_F, 7, 0x013578, 0x01354A);                  /*~ dbf d7,$01354A */
    // step: every active record of the game has finished
    QV_AT(0x01357C) qv_tst<uint16_t>(c, DW(2));                               /*~ tst.w d2 */
    QV_AT(0x01357E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01357E, 0x013590);        /*~ beq.s $013590 */
    QV_AT(0x013580) mv(rt, master_bout_result, 2);                            /*~ move.w #2,$100962.l */
    QV_AT(0x013588) mv(rt, 0x900F80, 2);                                      /*~ move.w #2,$900F80.l */
    QV_AT(0x013590) QV_RTS(0x013590);                                         // rts
    QV_END(master_outcome_side_check)
}

uint32_t master_outcome_compare_gate(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013592)
    QV_AT(0x013592) qv_tst_at<uint16_t>(rt, master_compare_mode);            /*~ tst.w $10C932.l */
    QV_AT(0x013598) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x013598, 0x0134EC);     /*~ bne.w $0134EC */
    QV_AT(0x01359C) QV_RTS(0x01359C);                                         // rts
    QV_END(master_outcome_compare_gate)
}

template <uint32_t A>
uint32_t master_empty(uint32_t pc) {
    QV_BEGIN(qvm_rt, A)
    QV_ATL(A, l0) QV_RTS(A);                                                  // rts
    QV_END((master_empty<A>))
}

namespace {

const uint32_t master_state_add4_req_1e_cases[] = {0x0134B0, 0x0134B6, 0x0134C0};
const uint32_t master_outcome_check_cases[] = {
    0x0134C2, 0x0134C8, 0x0134CA, 0x0134D0, 0x0134D2, 0x0134DA, 0x0134E2, 0x0134EA, 0x0134EC,
    0x0134F2, 0x0134F8, 0x0134FC, 0x013502, 0x013506, 0x01350A, 0x013510, 0x013518, 0x01351A,
    0x013522, 0x013524, 0x01352C};
const uint32_t master_outcome_side_check_cases[] = {
    0x01352E, 0x013534, 0x013538, 0x01353E, 0x013542, 0x013546, 0x01354A, 0x013550, 0x013552,
    0x013556, 0x013558, 0x01355C, 0x01355E, 0x013562, 0x013568, 0x01356A, 0x01356E, 0x013572,
    0x013574, 0x013578, 0x01357C, 0x01357E, 0x013580, 0x013588, 0x013590};
const uint32_t master_outcome_compare_gate_cases[] = {0x013592, 0x013598, 0x01359C};
const uint32_t master_empty_01350e_cases[] = {0x01350E};
const uint32_t master_empty_01359e_cases[] = {0x01359E};
const uint32_t master_empty_013756_cases[] = {0x013756};

}  // namespace

extern const qv_fn_desc master_outcome_fns[] = {
    {"master_state_add4_req_1e", 0x0134B0, 0x0134C0, 3, master_state_add4_req_1e,
     master_state_add4_req_1e_cases, std::size(master_state_add4_req_1e_cases)},
    {"master_outcome_check", 0x0134C2, 0x01352C, 21, master_outcome_check, master_outcome_check_cases,
     std::size(master_outcome_check_cases)},
    {"master_empty_01350e", 0x01350E, 0x01350E, 1, master_empty<0x01350E>, master_empty_01350e_cases, 1},
    {"master_outcome_side_check", 0x01352E, 0x013590, 25, master_outcome_side_check,
     master_outcome_side_check_cases, std::size(master_outcome_side_check_cases)},
    {"master_outcome_compare_gate", 0x013592, 0x01359C, 3, master_outcome_compare_gate,
     master_outcome_compare_gate_cases, std::size(master_outcome_compare_gate_cases)},
    {"master_empty_01359e", 0x01359E, 0x01359E, 1, master_empty<0x01359E>, master_empty_01359e_cases, 1},
    {"master_empty_013756", 0x013756, 0x013756, 1, master_empty<0x013756>, master_empty_013756_cases, 1},
};
extern const uint32_t master_outcome_fns_n = std::size(master_outcome_fns);
