// Cursor chain A: the own vehicle's model for vehicle type 0.
//
// master_select_root_a clears the entry sequence index 0x101674 and runs the
// hull (master_select_draw_a: model 30 and 71 at the object offsets with the
// vehicle's angles), publishes the view rotation (0x02C1AA), the gun piece
// (master_select_body_a: model 31 pushed back by the recoil tables while
// master_recoil_count 0x101670 runs down) and the four parts
// (master_select_chain_a). The parts come from a ROM layout chosen by the
// object mode 0x10160E; in modes 0 and 2 master_select_steps_a first moves the
// cursor words 0x100AD0-0x100AD6 through the handler tables 0x036036 and
// 0x036076 and turns them into the pose words 0x101650-0x10165E (one table,
// 0x03B912, serves three cursor words).
//
// Output goes through master_view_object (0x02C04E) and
// master_view_object_anim (0x02C0BA); rotation through master_view_transform
// (0x035D84).
#include <iterator>

#include "translated/master/cursors/object_block.h"
#include "translated/master/cursors/select_common.h"

namespace {

constexpr uint32_t DRAW_A = 0x03046A, BODY_A = 0x0304E2, CHAIN_A = 0x0306BE, STEPS_A = 0x035EE4;

// The root, the hull and the gun piece: the bodies chains C, D and E share.
constexpr select_root_desc root_a{0x030450, DRAW_A, BODY_A, CHAIN_A};
constexpr select_draw_desc draw_a{DRAW_A, 30, 71};
constexpr select_body_desc body_a{BODY_A, 0x0305B0, 0x030628, 31, 0};

#define CHAIN_A_LAYOUT(X, TABLE) \
    QV_AT(X) SET_A(5, TABLE); /*~ lea layout(pc),a5 */

uint32_t master_select_chain_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0306BE)
    // step: modes 3 and above: the fourth layout, no pose steps
    QV_AT(0x0306BE) qv_cmpi_at<uint16_t>(rt, 3, OB_MODE);                                    /*~ cmpi.w #3,$10160E */
    QV_AT(0x0306C6) QV_BCCL(qv_cond(c, QV_CC_MI), 0x0306C6, 0x0306D4, poses_00);                      /*~ bmi.w $0306D4 */
    CHAIN_A_LAYOUT(0x0306CA, 0x0308DE)
    QV_AT(0x0306CE)                                                                          /*~ nop */
    QV_AT(0x0306D0) QV_GOTO(0x0306D0, 0x03075E);                                             /*~ bra.w $03075E */
    // step: modes 0 and 2 step the poses; the others clear them
    SELECT_MODE_POSES(0x0306D4, poses_, STEPS_A, m_0)
    // step: the layout of the mode (mode 1: by 0x902012 and the cabinet number)
    CURSOR_MODE_LAYOUT(0x030724, m_, 0x03088E, 0x030866, 0x03083E)
    QV_AT(0x03075E) SET_A(6, 0x101650);                                                      /*~ lea $101650,a6 */
    QV_AT(0x030764) SET_DW(5, qv_move<uint16_t>(c, 3));                                      // move.w #3,d5
    // step: per part, the layout record, turned (not in modes 1 and 3) and moved by the offsets
    CURSOR_READ_LAYOUT(0x030768, l_)
    CURSOR_TO_VECTOR(0x030786, v_)
    QV_AT(0x0307A4) qv_cmpi_at<uint16_t>(rt, 1, OB_MODE);                                    /*~ cmpi.w #1,$10160E */
    QV_AT(0x0307AC) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x0307AC, 0x0307E0, p_0);                        /*~ beq.w $0307E0 */
    QV_AT(0x0307B0) qv_cmpi_at<uint16_t>(rt, 3, OB_MODE);                                    /*~ cmpi.w #3,$10160E */
    QV_AT(0x0307B8) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x0307B8, 0x0307E0, p_0);                        /*~ beq.w $0307E0 */
    QV_AT(0x0307BC) QV_JSR(0x0307BC, 0x0307C2, VIEW_TRANSFORM);                              /*~ jsr $035D84 */
    CURSOR_FROM_ROT(0x0307C2, q_)
    CURSOR_ADD_OFFSETS(0x0307E0, p_)
    // step: the angles: the vehicle's, turned by the part's two pose words
    QV_AT(0x030804) qv_copy_at<uint16_t>(rt, VEH_A1, OB_A1);                                 /*~ move.w $100108,$101606 */
    QV_AT(0x03080E) SET_DW(2, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 6)));                        /*~ move.w (a6)+,d2 */
    QV_AT(0x030810) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, VEH_HEADING), DW(2)));  /*~ add.w $100106,d2 */
    QV_AT(0x030816) qv_wr<uint16_t>(rt, OB_A2, qv_move<uint16_t>(c, DW(2)));                 /*~ move.w d2,$101608 */
    QV_AT(0x03081C) SET_DW(2, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 6)));                        /*~ move.w (a6)+,d2 */
    QV_AT(0x03081E) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, VEH_A3), DW(2)));      /*~ add.w $10010A,d2 */
    QV_AT(0x030824) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                   // neg.w d2
    QV_AT(0x030826) qv_wr<uint16_t>(rt, OB_A3, qv_move<uint16_t>(c, DW(2)));                 /*~ move.w d2,$10160A */
    QV_AT(0x03082C) QV_JSR(0x03082C, 0x030832, VIEW_OBJECT);                                 /*~ jsr $02C04E */
    QV_AT(0x030832) QV_JSR(0x030832, 0x030838, VIEW_OBJECT_ANIM);                            /*~ jsr $02C0BA */
    QV_AT(0x030838) QV_DBCCL(QV_CC_F, 5, 0x030838, 0x030768, l_0);                                 /*~ dbf d5,$030768 */
    QV_AT(0x03083C) QV_RTS(0x03083C);                                                        // rts
    QV_END(master_select_chain_a)
}
#undef CHAIN_A_LAYOUT
const uint32_t chain_a_cases[] = {
    0x0306BE, 0x0306C6, 0x0306CA, 0x0306CE, 0x0306D0, 0x0306D4, 0x0306DA, 0x0306DE, 0x0306E6, 0x0306EA,
    0x0306F0, 0x0306F6, 0x0306FC, 0x030702, 0x030708, 0x03070E, 0x030714, 0x03071A, 0x03071E, 0x030724,
    0x03072C, 0x030730, 0x030736, 0x03073A, 0x030740, 0x030744, 0x030748, 0x03074A, 0x03074E, 0x030752,
    0x030754, 0x030758, 0x03075C, 0x03075E, 0x030764, 0x030768, 0x03076E, 0x030774, 0x03077A, 0x030780,
    0x030786, 0x030790, 0x03079A, 0x0307A4, 0x0307AC, 0x0307B0, 0x0307B8, 0x0307BC, 0x0307C2, 0x0307CC,
    0x0307D6, 0x0307E0, 0x0307E6, 0x0307EC, 0x0307F2, 0x0307F8, 0x0307FE, 0x030804, 0x03080E, 0x030810,
    0x030816, 0x03081C, 0x03081E, 0x030824, 0x030826, 0x03082C, 0x030832, 0x030838, 0x03083C};

uint32_t master_select_steps_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x035EE4)
    // step: the handler of each code and the poses of the cursor words after it
    CURSOR_STEPS_TWO_CODES(0x035EE4, st_, 0x036036, 0x036076)
    QV_AT(0x035F98) QV_RTS(0x035F98);                                                        // rts
    QV_END(master_select_steps_a)
}
const uint32_t steps_a_cases[] = {
    0x035EE4, 0x035EEA, 0x035EEE, 0x035EF0, 0x035EF2, 0x035EF6, 0x035EF8, 0x035EFC, 0x035EFE, 0x035F04,
    0x035F06, 0x035F08, 0x035F0E, 0x035F10, 0x035F12, 0x035F18, 0x035F1E, 0x035F26, 0x035F2E, 0x035F36,
    0x035F3E, 0x035F44, 0x035F48, 0x035F4A, 0x035F4C, 0x035F50, 0x035F52, 0x035F56, 0x035F58, 0x035F5E,
    0x035F60, 0x035F62, 0x035F68, 0x035F6A, 0x035F6C, 0x035F72, 0x035F78, 0x035F80, 0x035F88, 0x035F90,
    0x035F98};

}  // namespace

extern const qv_fn_desc master_chain_a_fns[] = {
    {"master_select_root_a", 0x030450, 0x030468, 6, master_select_root4<root_a>, select_root4_cases<root_a>.data(), 6},
    {"master_select_draw_a", 0x03046A, 0x0304E0, 14, master_select_draw<draw_a>, select_draw_cases<draw_a>.data(), 14},
    {"master_select_body_a", 0x0304E2, 0x0305AE, 33, master_select_body<body_a>, select_body_case_list<body_a>.data(), 33},
    {"master_select_chain_a", 0x0306BE, 0x03083C, 69, master_select_chain_a, chain_a_cases, std::size(chain_a_cases)},
    {"master_select_steps_a", 0x035EE4, 0x035F98, 41, master_select_steps_a, steps_a_cases, std::size(steps_a_cases)},
};
extern const uint32_t master_chain_a_fns_n = std::size(master_chain_a_fns);
