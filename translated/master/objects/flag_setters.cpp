// Record flag setters over the current range of master_shared_records (word
// 0x900A00 + 1 records from the offset word 0x900A10, in steps of 0x100), and
// two routines that nothing in the program calls: the quarter turn from a
// point to the own vehicle, and a record's heading turned by at most 336
// towards the reverse of its bearing from the own vehicle.
//
// master_quadrant_from_own takes the same word at (a2) for both differences,
// as the program does.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routines' known addresses and instruction counts.
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_quadrant_from_own(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x016776)
    QV_AT(0x016776) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100100));   /*~ move.w $100100.l,d0 */
    QV_AT(0x01677C) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100102));   /*~ move.w $100102.l,d1 */
    // step: the two differences and their sizes (the same word at a2 for both)
    QV_AT(0x016782) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)), DW(0)));   /*~ sub.w (a2),d0 */
    QV_AT(0x016784) SET_DW(2, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,d2 */
    QV_AT(0x016786) QV_BCC(qv_cond(c, QV_CC_PL), 0x016786, 0x01678A);   /*~ bpl.s z */
    QV_AT(0x016788) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));   /*~ neg.w d0 */
    QV_AT(0x01678A) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)), DW(1)));   /*~ sub.w (a2),d1 */
    QV_AT(0x01678C) SET_DW(3, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,d3 */
    QV_AT(0x01678E) QV_BCC(qv_cond(c, QV_CC_PL), 0x01678E, 0x016792);   /*~ bpl.s cmp */
    QV_AT(0x016790) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));   /*~ neg.w d1 */
    // step: the larger difference names the quarter
    QV_AT(0x016792) qv_cmp<uint16_t>(c, DW(1), DW(0));   /*~ cmp.w d1,d0 */
    QV_AT(0x016794) QV_BCC(qv_cond(c, QV_CC_CS), 0x016794, 0x0167A0);   /*~ bcs.s second */
    QV_AT(0x016796) SET_DW(4, qv_move<uint16_t>(c, 0));   /*~ move.w #0,d4 */
    QV_AT(0x01679A) qv_tst<uint16_t>(c, DW(2));   /*~ tst.w d2 */
    QV_AT(0x01679C) QV_BCC(qv_cond(c, QV_CC_MI), 0x01679C, 0x0167AA);   /*~ bmi.s half */
    QV_AT(0x01679E) QV_RTS(0x01679E);   // rts
    QV_AT(0x0167A0) SET_DW(4, qv_move<uint16_t>(c, 0x4000));   /*~ move.w #$4000,d4 */
    QV_AT(0x0167A4) qv_tst<uint16_t>(c, DW(3));   /*~ tst.w d3 */
    QV_AT(0x0167A6) QV_BCC(qv_cond(c, QV_CC_MI), 0x0167A6, 0x0167AA);   /*~ bmi.s half */
    QV_AT(0x0167A8) QV_RTS(0x0167A8);   // rts
    QV_AT(0x0167AA) SET_DW(4, qv_add<uint16_t>(c, 0x8000, DW(4)));   /*~ add.w #$8000,d4 */
    QV_AT(0x0167AE) QV_RTS(0x0167AE);   // rts
    QV_END(master_quadrant_from_own)
}

uint32_t master_turn_to_reverse_bearing(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01717E)
    QV_AT(0x01717E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 72)));   /*~ move.w 72(a3),d0 */
    QV_AT(0x017182) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));   /*~ addi.w #$8000,d0 */
    QV_AT(0x017186) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10), DW(0)));   /*~ sub.w 10(a2),d0 */
    // step: the step limited to 336 either way
    QV_AT(0x01718A) QV_BCC(qv_cond(c, QV_CC_PL), 0x01718A, 0x017198);   /*~ bpl.s pos */
    QV_AT(0x01718C) qv_cmp<uint16_t>(c, 0xFEB0, DW(0));   /*~ cmpi.w #$FEB0,d0 */
    QV_AT(0x017190) QV_BCC(qv_cond(c, QV_CC_CC), 0x017190, 0x0171A2);   /*~ bcc.s turn */
    QV_AT(0x017192) SET_DW(0, qv_move<uint16_t>(c, 0xFEB0));   /*~ move.w #$FEB0,d0 */
    QV_AT(0x017196) QV_GOTO(0x017196, 0x0171A2);   /*~ bra.s turn */
    QV_AT(0x017198) qv_cmp<uint16_t>(c, 336, DW(0));   /*~ cmpi.w #336,d0 */
    QV_AT(0x01719C) QV_BCC(qv_cond(c, QV_CC_CS), 0x01719C, 0x0171A2);   /*~ bcs.s turn */
    QV_AT(0x01719E) SET_DW(0, qv_move<uint16_t>(c, 336));   /*~ move.w #336,d0 */
    QV_AT(0x0171A2) qv_wr<uint16_t>(rt, A(2) + 10, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(2) + 10)));   /*~ add.w d0,10(a2) */
    QV_AT(0x0171A6) QV_RTS(0x0171A6);   // rts
    QV_END(master_turn_to_reverse_bearing)
}

uint32_t master_obj_flags_15(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017BF8)
    QV_AT(0x017BF8) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x017BFE) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));   /*~ move.w $900A10.l,d4 */
    QV_AT(0x017C04) SET_DW(0, qv_move<uint16_t>(c, 15));   /*~ move.w #15,d0 */
    QV_AT(0x017C08) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));   /*~ move.w $900A00.l,d7 */
    QV_AT(0x017C0E) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,20(a2,d4.w) */
    QV_AT(0x017C12) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));   /*~ add.w #$100,d4 */
    QV_AT(0x017C16) QV_DBCC(QV_CC_F, 7, 0x017C16, 0x017C0E);   /*~ dbf d7,loop */
    QV_AT(0x017C1A) QV_RTS(0x017C1A);   // rts
    QV_END(master_obj_flags_15)
}

uint32_t master_obj_flags_and2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017C1C)
    QV_AT(0x017C1C) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x017C22) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));   /*~ move.w $900A10.l,d4 */
    QV_AT(0x017C28) SET_DW(0, qv_move<uint16_t>(c, 2));   /*~ move.w #2,d0 */
    QV_AT(0x017C2C) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));   /*~ move.w $900A00.l,d7 */
    QV_AT(0x017C32) { uint32_t ea = qv_ea_idx(A(2), 20, D(4), true); qv_wr<uint16_t>(rt, ea, qv_and<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, ea))); }   /*~ and.w d0,20(a2,d4.w) */
    QV_AT(0x017C36) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));   /*~ add.w #$100,d4 */
    QV_AT(0x017C3A) QV_DBCC(QV_CC_F, 7, 0x017C3A, 0x017C32);   /*~ dbf d7,loop */
    QV_AT(0x017C3E) QV_RTS(0x017C3E);   // rts
    QV_END(master_obj_flags_and2)
}

uint32_t master_obj_flags_0(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017C40)
    QV_AT(0x017C40) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x017C46) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));   /*~ move.w $900A10.l,d4 */
    QV_AT(0x017C4C) SET_DW(0, qv_move<uint16_t>(c, 0));   /*~ move.w #0,d0 */
    QV_AT(0x017C50) SET_DW(1, qv_move<uint16_t>(c, 0));   /*~ move.w #0,d1 */
    QV_AT(0x017C54) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));   /*~ move.w $900A00.l,d7 */
    QV_AT(0x017C5A) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,20(a2,d4.w) */
    QV_AT(0x017C5E) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true), qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,80(a2,d4.w) */
    QV_AT(0x017C62) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));   /*~ add.w #$100,d4 */
    QV_AT(0x017C66) QV_DBCC(QV_CC_F, 7, 0x017C66, 0x017C5A);   /*~ dbf d7,loop */
    QV_AT(0x017C6A) QV_RTS(0x017C6A);   // rts
    QV_END(master_obj_flags_0)
}

namespace {

const uint32_t quadrant_cases[] = {
    0x016776, 0x01677C, 0x016782, 0x016784, 0x016786, 0x016788, 0x01678A, 0x01678C, 0x01678E,
    0x016790, 0x016792, 0x016794, 0x016796, 0x01679A, 0x01679C, 0x01679E, 0x0167A0, 0x0167A4,
    0x0167A6, 0x0167A8, 0x0167AA, 0x0167AE,
};
const uint32_t turn_cases[] = {
    0x01717E, 0x017182, 0x017186, 0x01718A, 0x01718C, 0x017190, 0x017192, 0x017196, 0x017198,
    0x01719C, 0x01719E, 0x0171A2, 0x0171A6,
};
const uint32_t flags_15_cases[] = {
    0x017BF8, 0x017BFE, 0x017C04, 0x017C08, 0x017C0E, 0x017C12, 0x017C16, 0x017C1A,
};
const uint32_t flags_and2_cases[] = {
    0x017C1C, 0x017C22, 0x017C28, 0x017C2C, 0x017C32, 0x017C36, 0x017C3A, 0x017C3E,
};
const uint32_t flags_0_cases[] = {
    0x017C40, 0x017C46, 0x017C4C, 0x017C50, 0x017C54, 0x017C5A, 0x017C5E, 0x017C62, 0x017C66,
    0x017C6A,
};

}  // namespace

#define FLAGS_DESC(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc master_flag_setters_fns[] = {
    FLAGS_DESC("master_quadrant_from_own", 0x016776, 0x0167AE, 22, master_quadrant_from_own, quadrant_cases),
    FLAGS_DESC("master_turn_to_reverse_bearing", 0x01717E, 0x0171A6, 13, master_turn_to_reverse_bearing, turn_cases),
    FLAGS_DESC("master_obj_flags_15", 0x017BF8, 0x017C1A, 8, master_obj_flags_15, flags_15_cases),
    FLAGS_DESC("master_obj_flags_and2", 0x017C1C, 0x017C3E, 8, master_obj_flags_and2, flags_and2_cases),
    FLAGS_DESC("master_obj_flags_0", 0x017C40, 0x017C6A, 10, master_obj_flags_0, flags_0_cases),
};
extern const uint32_t master_flag_setters_fns_n = std::size(master_flag_setters_fns);
