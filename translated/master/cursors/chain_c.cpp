// Cursor chain C: the own vehicle's model for vehicle type 1, entered from
// master_own_model_table. Nine models, one display-list entry each: the main
// model 36 and its companion 76 at the object offsets; the gun 37 pushed along
// the turned z axis and tilted by two recoil tables while master_recoil_count
// runs, lifted by 5 in y; four parts from an 18-word part table (two with a
// companion, two without), turned by the view matrix except in mode 1, whose
// heading and third angle add two pose words each.
//
// The step interpreter runs two handlers per control code (four handler
// tables) and turns the cursor words 0x100AD0, 0x100AD2, 0x100AD8 and
// 0x100AD4, 0x100AD6, 0x100ADA into the pose words 0x101650, 0x101652,
// 0x10165A and 0x101654, 0x101656, 0x10165E; 0x101658 and 0x10165C are never
// written here. The second handler of each code is called through A1, which
// every handler keeps.
//
// The 58 bytes from 0x031DA2 (the start of the recoil z table) are also held
// as ROM words run as code; no routine enters them.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/master/cursors/select_common.h"

using select_common::add_to;
using select_common::pop_w;

namespace {

constexpr uint32_t STEPS_C = 0x03762C;

constexpr select_root_desc root_c{0x031C3C, 0x031C56, 0x031CCE, 0x031EB0};
constexpr select_draw_desc draw_c{0x031C56, 36, 76};
constexpr select_body_desc body_c{0x031CCE, 0x031DA2, 0x031E1A, 37, 5};

constexpr x68_stretch rows[] = {
    x68_row(0x031DA2, 0x031DA2, 0x031DD8, 14, X68_FALLS_OFF, 0x031DDC),
};

}  // namespace

// From B: the part's angles: [0x100108], the heading plus the pose word at
// A6, the third angle plus the next (seven instructions, 0x26 bytes).
#define CHAIN_C_POSED_ANGLES(B, P)                                                                           \
    QV_ATL(B + 0x00, P##00) qv_copy_at<uint16_t>(rt, 0x100108, 0x101606); /*~ move.w $100108,$101606 */      \
    QV_ATL(B + 0x0A, P##0A) SET_DW(2, qv_move<uint16_t>(c, pop_w(rt, 6))); /*~ move.w (a6)+,d2 */            \
    QV_ATL(B + 0x0C, P##0C) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(2))); /*~ add.w $100106,d2 */ \
    QV_ATL(B + 0x12, P##12) qv_wr<uint16_t>(rt, 0x101608, qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,$101608 */ \
    QV_ATL(B + 0x18, P##18) SET_DW(2, qv_move<uint16_t>(c, pop_w(rt, 6))); /*~ move.w (a6)+,d2 */            \
    QV_ATL(B + 0x1A, P##1A) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10010A), DW(2))); /*~ add.w $10010A,d2 */ \
    QV_ATL(B + 0x20, P##20) qv_wr<uint16_t>(rt, 0x10160A, qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,$10160A */

uint32_t master_select_chain_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x031EB0)
    // step: poses in modes 0 and 2, else the eight pose words cleared
    SELECT_MODE_POSES(0x031EB0, poses_, STEPS_C, table_0)
    // step: the part table by the mode (and in mode 1 by 0x902012 and the cabinet)
    CURSOR_MODE_LAYOUT(0x031F00, table_, 0x032112, 0x0320EE, 0x0320CA)
    QV_AT(0x031F3A) SET_A(6, 0x101650);                                                            /*~ lea $101650,a6 */
    QV_AT(0x031F40) SET_DW(5, qv_move<uint16_t>(c, 1));                                            /*~ move.w #1,d5 */
    // step: parts 1 and 2, each with its companion
    CURSOR_READ_LAYOUT(0x031F44, rec_)
    SELECT_PART_TURN(0x031F62, turn0_)
    CHAIN_C_POSED_ANGLES(0x031FD4, ang1_)
    QV_AT(0x031FFA) QV_JSR(0x031FFA, 0x032000, VIEW_OBJECT);                                       // jsr master_view_object
    QV_AT(0x032000) QV_JSR(0x032000, 0x032006, VIEW_OBJECT_ANIM);                                  // jsr master_view_object_anim
    QV_AT(0x032006) QV_DBCCL(QV_CC_F, 5, 0x032006, 0x031F44, rec_0);                                    /*~ dbf d5,$031F44 */
    // step: parts 3 and 4, one model each
    QV_AT(0x03200A) SET_DW(5, qv_move<uint16_t>(c, 1));                                            /*~ move.w #1,d5 */
    QV_AT(0x03200E) qv_wr<uint16_t>(rt, 0x10160C, qv_move<uint16_t>(c, pop_w(rt, 5)));             /*~ move.w (a5)+,$10160C */
    QV_AT(0x032014) qv_wr<uint16_t>(rt, 0x101600, qv_move<uint16_t>(c, pop_w(rt, 5)));             /*~ move.w (a5)+,$101600 */
    QV_AT(0x03201A) qv_wr<uint16_t>(rt, 0x101602, qv_move<uint16_t>(c, pop_w(rt, 5)));             /*~ move.w (a5)+,$101602 */
    QV_AT(0x032020) qv_wr<uint16_t>(rt, 0x101604, qv_move<uint16_t>(c, pop_w(rt, 5)));             /*~ move.w (a5)+,$101604 */
    SELECT_PART_TURN(0x032026, turn1_)
    CHAIN_C_POSED_ANGLES(0x032098, ang2_)
    QV_AT(0x0320BE) QV_JSR(0x0320BE, 0x0320C4, VIEW_OBJECT);                                       // jsr master_view_object
    QV_AT(0x0320C4) QV_DBCC(QV_CC_F, 5, 0x0320C4, 0x03200E);                                       /*~ dbf d5,$03200E */
    QV_AT(0x0320C8) QV_RTS(0x0320C8);                                                              // rts
    QV_END(master_select_chain_c)
}

#undef CHAIN_C_POSED_ANGLES

uint32_t master_select_steps_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03762C)
    // step: the two handlers of the code 0x100AC4
    QV_AT(0x03762C) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100AC4));                                 /*~ move.w $100AC4,d2 */
    QV_AT(0x037632) SET_DW(2, qv_and<uint16_t>(c, 0x000F, DW(2)));                                 /*~ andi.w #$F,d2 */
    QV_AT(0x037636) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                                  /*~ add.w d2,d2 */
    QV_AT(0x037638) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                                  /*~ add.w d2,d2 */
    QV_AT(0x03763A) SET_A(0, 0x0377EA);                                                            /*~ lea $0377EA(pc),a0 */
    QV_AT(0x03763E) (void)0;                                                                       /*~ nop */
    QV_AT(0x037640) SET_A(1, 0x03786A);                                                            /*~ lea $03786A(pc),a1 */
    QV_AT(0x037644) (void)0;                                                                       /*~ nop */
    QV_AT(0x037646) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(2), true)));                 /*~ movea.l 0(a0,d2.w),a0 */
    QV_AT(0x03764A) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(2), true)));                 /*~ movea.l 0(a1,d2.w),a1 */
    QV_AT(0x03764E) QV_JSR_IND(0x03764E, 0x037650, A(0));                                          // jsr (a0)
    QV_AT(0x037650) QV_JSR_IND(0x037650, 0x037652, A(1));                                          // jsr (a1)
    // step: the pose words of 0x100AD0, 0x100AD2 and 0x100AD8
    CURSOR_STEPS_POSE_INDEX(0x037652, i0_, 2, 0x100AD0)
    CURSOR_STEPS_POSE_INDEX(0x03765C, i1_, 3, 0x100AD2)
    CURSOR_STEPS_POSE_INDEX(0x037666, i2_, 4, 0x100AD8)
    QV_AT(0x037670) SET_A(0, 0x03B8C2);                                                            /*~ lea $03B8C2,a0 */
    QV_AT(0x037676) SET_A(1, 0x03B912);                                                            /*~ lea $03B912,a1 */
    CURSOR_STEPS_POSE(0x03767C, 0, 2, 0x101650)
    CURSOR_STEPS_POSE(0x037684, 1, 3, 0x101652)
    CURSOR_STEPS_POSE(0x03768C, 1, 4, 0x10165A)
    // step: the two handlers of the code 0x100AC0
    QV_AT(0x037694) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100AC0));                                 /*~ move.w $100AC0,d2 */
    QV_AT(0x03769A) SET_DW(2, qv_and<uint16_t>(c, 0x000F, DW(2)));                                 /*~ andi.w #$F,d2 */
    QV_AT(0x03769E) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                                  /*~ add.w d2,d2 */
    QV_AT(0x0376A0) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                                  /*~ add.w d2,d2 */
    QV_AT(0x0376A2) SET_A(0, 0x03782A);                                                            /*~ lea $03782A(pc),a0 */
    QV_AT(0x0376A6) (void)0;                                                                       /*~ nop */
    QV_AT(0x0376A8) SET_A(1, 0x0378AA);                                                            /*~ lea $0378AA(pc),a1 */
    QV_AT(0x0376AC) (void)0;                                                                       /*~ nop */
    QV_AT(0x0376AE) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(2), true)));                 /*~ movea.l 0(a0,d2.w),a0 */
    QV_AT(0x0376B2) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(2), true)));                 /*~ movea.l 0(a1,d2.w),a1 */
    QV_AT(0x0376B6) QV_JSR_IND(0x0376B6, 0x0376B8, A(0));                                          // jsr (a0)
    QV_AT(0x0376B8) QV_JSR_IND(0x0376B8, 0x0376BA, A(1));                                          // jsr (a1)
    // step: the pose words of 0x100AD4, 0x100AD6 and 0x100ADA
    CURSOR_STEPS_POSE_INDEX(0x0376BA, i3_, 2, 0x100AD4)
    CURSOR_STEPS_POSE_INDEX(0x0376C4, i4_, 3, 0x100AD6)
    CURSOR_STEPS_POSE_INDEX(0x0376CE, i5_, 4, 0x100ADA)
    QV_AT(0x0376D8) SET_A(0, 0x03B912);                                                            /*~ lea $03B912,a0 */
    QV_AT(0x0376DE) SET_A(1, 0x03B912);                                                            /*~ lea $03B912,a1 */
    CURSOR_STEPS_POSE(0x0376E4, 0, 2, 0x101654)
    CURSOR_STEPS_POSE(0x0376EC, 1, 3, 0x101656)
    CURSOR_STEPS_POSE(0x0376F4, 1, 4, 0x10165E)
    QV_AT(0x0376FC) QV_RTS(0x0376FC);                                                              // rts
    QV_END(master_select_steps_c)
}

namespace {

const uint32_t master_select_chain_c_cases[] = {
    0x031EB0, 0x031EB6, 0x031EBA, 0x031EC2, 0x031EC6, 0x031ECC, 0x031ED2, 0x031ED8, 0x031EDE, 0x031EE4,
    0x031EEA, 0x031EF0, 0x031EF6, 0x031EFA, 0x031F00, 0x031F08, 0x031F0C, 0x031F12, 0x031F16, 0x031F1C,
    0x031F20, 0x031F24, 0x031F26, 0x031F2A, 0x031F2E, 0x031F30, 0x031F34, 0x031F38, 0x031F3A, 0x031F40,
    0x031F44, 0x031F4A, 0x031F50, 0x031F56, 0x031F5C, 0x031F62, 0x031F6C, 0x031F76, 0x031F80, 0x031F88,
    0x031F8C, 0x031F92, 0x031F9C, 0x031FA6, 0x031FB0, 0x031FB6, 0x031FBC, 0x031FC2, 0x031FC8, 0x031FCE,
    0x031FD4, 0x031FDE, 0x031FE0, 0x031FE6, 0x031FEC, 0x031FEE, 0x031FF4, 0x031FFA, 0x032000, 0x032006,
    0x03200A, 0x03200E, 0x032014, 0x03201A, 0x032020, 0x032026, 0x032030, 0x03203A, 0x032044, 0x03204C,
    0x032050, 0x032056, 0x032060, 0x03206A, 0x032074, 0x03207A, 0x032080, 0x032086, 0x03208C, 0x032092,
    0x032098, 0x0320A2, 0x0320A4, 0x0320AA, 0x0320B0, 0x0320B2, 0x0320B8, 0x0320BE, 0x0320C4, 0x0320C8};

const uint32_t master_select_steps_c_cases[] = {
    0x03762C, 0x037632, 0x037636, 0x037638, 0x03763A, 0x03763E, 0x037640, 0x037644, 0x037646, 0x03764A, 0x03764E,
    0x037650, 0x037652, 0x037658, 0x03765A, 0x03765C, 0x037662, 0x037664, 0x037666, 0x03766C, 0x03766E, 0x037670,
    0x037676, 0x03767C, 0x037684, 0x03768C, 0x037694, 0x03769A, 0x03769E, 0x0376A0, 0x0376A2, 0x0376A6, 0x0376A8,
    0x0376AC, 0x0376AE, 0x0376B2, 0x0376B6, 0x0376B8, 0x0376BA, 0x0376C0, 0x0376C2, 0x0376C4, 0x0376CA, 0x0376CC,
    0x0376CE, 0x0376D4, 0x0376D6, 0x0376D8, 0x0376DE, 0x0376E4, 0x0376EC, 0x0376F4, 0x0376FC};

}  // namespace

extern const qv_fn_desc master_chain_c_fns[] = {
    {"master_select_root_c", 0x031C3C, 0x031C54, 6, master_select_root4<root_c>, select_root4_cases<root_c>.data(), 6},
    {"master_select_draw_c", 0x031C56, 0x031CCC, 14, master_select_draw<draw_c>, select_draw_cases<draw_c>.data(), 14},
    {"master_select_body_c", 0x031CCE, 0x031DA0, 34, master_select_body_lifted<body_c>,
     select_body_case_list<body_c>.data(), 34},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_select_c_recoil_rows"),
    {"master_select_chain_c", 0x031EB0, 0x0320C8, 90, master_select_chain_c, master_select_chain_c_cases,
     std::size(master_select_chain_c_cases)},
    {"master_select_steps_c", 0x03762C, 0x0376FC, 53, master_select_steps_c, master_select_steps_c_cases,
     std::size(master_select_steps_c_cases)},
};
extern const uint32_t master_chain_c_fns_n = std::size(master_chain_c_fns);
