// Cursor chain D: the own vehicle's model for vehicle type 4, entered from
// master_own_model_table. Fourteen models, one display-list entry each: the
// body 62 and its companion 83 at the object offsets, then six parts of two
// models each from a 60-byte part table, turned by the view matrix except in
// mode 1. Their first angle is the vehicle's plus a word of the angle table
// 0x0325C2 and, for parts 1, 2, 5 and 6, plus or minus half a pose word;
// their third angle is -(3P + the vehicle's third angle) for a pose word P.
//
// The step interpreter runs one handler per control code and writes each
// pose twice (0x101650 and 0x101658 from 0x100AD0, 0x101654 and 0x10165C
// from 0x100AD4); the entries of 0x100AD2 and 0x100AD6 are replaced in the
// same call by those of the two followers, which trail the analog words
// 0x100AB6 and 0x100AB4 through the follow table 0x038188.
#include <iterator>

#include "translated/master/cursors/select_common.h"

using select_common::add_to;
using select_common::pop_w;

namespace {

constexpr uint32_t STEPS_D = 0x037A92;

constexpr select_root_desc root_d{0x032136, 0x03214C, 0x0321C4, 0};
constexpr select_draw_desc draw_d{0x03214C, 62, 83};
constexpr pose_follow_desc follow_d1{"master_pose_follow_d1", 0x037B50, 0x10D362, 0x100AB6, 0x038188, 0x10165A};
constexpr pose_follow_desc follow_d2{"master_pose_follow_d2", 0x037BF0, 0x10D364, 0x100AB4, 0x038188, 0x10165E};

}  // namespace

// From F: the first angle [0x100108] + G with half the pose Q (the word at
// A6) added in the first pass and taken in the second (OP1, OP2: qv_add or
// qv_sub; eleven instructions, 0x22 bytes).
#define CHAIN_D_HALF_POSE(F, P, OP1, OP2)                                                                    \
    QV_ATL(F + 0x00, P##00) SET_DW(2, qv_move<uint16_t>(c, pop_w(rt, 6))); /*~ move.w (a6)+,d2 */            \
    QV_ATL(F + 0x02, P##02) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 1)); /*~ asr.w #1,d2 */                     \
    QV_ATL(F + 0x04, P##04) SET_DW(4, qv_load_at<uint16_t>(rt, 0x100108)); /*~ move.w $100108,d4 */          \
    QV_ATL(F + 0x0A, P##0A) qv_tst<uint16_t>(c, DW(5)); /*~ tst.w d5 */                                      \
    QV_ATL(F + 0x0C, P##0C) QV_BCCL(qv_cond(c, QV_CC_EQ), F + 0x0C, F + 0x16, P##16); /*~ beq.w */           \
    QV_ATL(F + 0x10, P##10) SET_DW(4, OP1<uint16_t>(c, DW(2), DW(4))); /*~ add.w (sub.w) d2,d4 */            \
    QV_ATL(F + 0x12, P##12) QV_GOTOL(F + 0x12, F + 0x18, P##18); /*~ bra.w */                                \
    QV_ATL(F + 0x16, P##16) SET_DW(4, OP2<uint16_t>(c, DW(2), DW(4))); /*~ sub.w (add.w) d2,d4 */            \
    QV_ATL(F + 0x18, P##18) SET_DW(3, qv_move<uint16_t>(c, pop_w(rt, 3))); /*~ move.w (a3)+,d3 */            \
    QV_ATL(F + 0x1A, P##1A) SET_DW(4, qv_add<uint16_t>(c, DW(3), DW(4))); /*~ add.w d3,d4 */                 \
    QV_ATL(F + 0x1C, P##1C) qv_wr<uint16_t>(rt, 0x101606, qv_move<uint16_t>(c, DW(4))); /*~ move.w d4,$101606 */

// From T: the heading, the third angle -(3P + [0x10010A]) for the pose P at
// A6, the two entries, and the loop's close back to HEAD (eleven
// instructions, 0x34 bytes).
#define CHAIN_D_TAIL(T, P, HEAD, HEAD_LABEL)                                                                 \
    QV_ATL(T + 0x00, P##00) qv_copy_at<uint16_t>(rt, 0x100106, 0x101608); /*~ move.w $100106,$101608 */      \
    QV_ATL(T + 0x0A, P##0A) SET_DW(2, qv_move<uint16_t>(c, pop_w(rt, 6))); /*~ move.w (a6)+,d2 */            \
    QV_ATL(T + 0x0C, P##0C) qv_or<uint16_t>(c, 0, DW(2)); /*~ ori.w #0,d2 */                                 \
    QV_ATL(T + 0x10, P##10) SET_D(2, qv_muls(c, 0x300, DW(2))); /*~ muls.w #$300,d2 */                       \
    QV_ATL(T + 0x14, P##14) SET_D(2, qv_asr<uint32_t>(c, D(2), 8)); /*~ asr.l #8,d2 */                       \
    QV_ATL(T + 0x16, P##16) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10010A), DW(2))); /*~ add.w $10010A,d2 */ \
    QV_ATL(T + 0x1C, P##1C) SET_DW(2, qv_neg<uint16_t>(c, DW(2))); /*~ neg.w d2 */                           \
    QV_ATL(T + 0x1E, P##1E) qv_wr<uint16_t>(rt, 0x10160A, qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,$10160A */ \
    QV_ATL(T + 0x24, P##24) QV_JSR(T + 0x24, T + 0x2A, VIEW_OBJECT); /* jsr master_view_object */            \
    QV_ATL(T + 0x2A, P##2A) QV_JSR(T + 0x2A, T + 0x30, VIEW_OBJECT_ANIM); /* jsr master_view_object_anim */  \
    QV_ATL(T + 0x30, P##30) QV_DBCCL(QV_CC_F, 5, T + 0x30, HEAD, HEAD_LABEL); /*~ dbf d5,head */

uint32_t master_select_chain_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0321C4)
    // step: poses in modes 0 and 2, else the eight pose words cleared
    SELECT_MODE_POSES(0x0321C4, poses_, STEPS_D, table_0)
    // step: the part table by the mode (and in mode 1 by 0x902012 and the cabinet), the angle table
    CURSOR_MODE_LAYOUT(0x032214, table_, 0x032586, 0x03254A, 0x03250E)
    QV_AT(0x03224E) SET_A(3, 0x0325C2);                                                          /*~ lea $0325C2(pc),a3 */
    QV_AT(0x032252) (void)0;                                                                     /*~ nop */
    QV_AT(0x032254) SET_A(6, 0x101650);                                                          /*~ lea $101650,a6 */
    QV_AT(0x03225A) SET_DW(5, qv_move<uint16_t>(c, 1));                                          /*~ move.w #1,d5 */
    // step: parts 1 and 2: first angle + and - half the pose
    CURSOR_READ_LAYOUT(0x03225E, rec1_)
    SELECT_PART_TURN(0x03227C, turn0_)
    CHAIN_D_HALF_POSE(0x0322EE, half1_, qv_add, qv_sub)
    CHAIN_D_TAIL(0x032310, tail1_, 0x03225E, rec1_0)
    // step: parts 3 and 4: no pose in the first angle
    QV_AT(0x032344) SET_A(6, A(6) - 8);                                                          /*~ suba.l #8,a6 */
    QV_AT(0x03234A) SET_DW(5, qv_move<uint16_t>(c, 1));                                          /*~ move.w #1,d5 */
    CURSOR_READ_LAYOUT(0x03234E, rec2_)
    SELECT_PART_TURN(0x03236C, turn1_)
    QV_AT(0x0323DE) SET_DW(2, qv_move<uint16_t>(c, pop_w(rt, 6)));                               /*~ move.w (a6)+,d2 */
    QV_AT(0x0323E0) SET_DW(3, qv_move<uint16_t>(c, pop_w(rt, 3)));                               /*~ move.w (a3)+,d3 */
    QV_AT(0x0323E2) SET_DW(3, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100108), DW(3)));        /*~ add.w $100108,d3 */
    QV_AT(0x0323E8) qv_wr<uint16_t>(rt, 0x101606, qv_move<uint16_t>(c, DW(3)));                  /*~ move.w d3,$101606 */
    CHAIN_D_TAIL(0x0323EE, tail2_, 0x03234E, rec2_0)
    // step: parts 5 and 6: first angle - and + half the pose
    QV_AT(0x032422) SET_DW(5, qv_move<uint16_t>(c, 1));                                          /*~ move.w #1,d5 */
    CURSOR_READ_LAYOUT(0x032426, rec3_)
    SELECT_PART_TURN(0x032444, turn2_)
    CHAIN_D_HALF_POSE(0x0324B6, half3_, qv_sub, qv_add)
    CHAIN_D_TAIL(0x0324D8, tail3_, 0x032426, rec3_0)
    QV_AT(0x03250C) QV_RTS(0x03250C);                                                            // rts
    QV_END(master_select_chain_d)
}

#undef CHAIN_D_HALF_POSE
#undef CHAIN_D_TAIL

uint32_t master_select_steps_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x037A92)
    // step: the handler of the code 0x100AC4
    // step: the handler of each code and the poses of the cursor words after it
    CURSOR_STEPS_TWO_CODES(0x037A92, st_, 0x037D3C, 0x037D7C)
    // step: the followers replace the poses of 0x100AD2 and 0x100AD6
    QV_AT(0x037B46) QV_JSR(0x037B46, 0x037B4A, follow_d1.entry);                                   // jsr master_pose_follow_d1
    QV_AT(0x037B4A) QV_JSR(0x037B4A, 0x037B4E, follow_d2.entry);                                   // jsr master_pose_follow_d2
    QV_AT(0x037B4E) QV_RTS(0x037B4E);                                                              // rts
    QV_END(master_select_steps_d)
}

// Follower 1: the entry to 0x10165A and 0x101652.
template <const pose_follow_desc& K>
uint32_t master_pose_follow2(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    POSE_FOLLOW_HEAD(E, K)
    POSE_FOLLOW_WRITE(E + 0x8E, w0, 0x10165A)                                                      /*~ move.w 0(a0,d0.w),$10165A */
    POSE_FOLLOW_WRITE(E + 0x96, w1, 0x101652)                                                      /*~ move.w 0(a0,d0.w),$101652 */
    QV_ATL(E + 0x9E, ret) QV_RTS(E + 0x9E);                                                        // rts
    QV_END((master_pose_follow2<K>))
}

// Follower 2: the entry to 0x10D35E, 0x10D360, 0x10165E and 0x101656.
template <const pose_follow_desc& K>
uint32_t master_pose_follow4(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    POSE_FOLLOW_HEAD(E, K)
    POSE_FOLLOW_WRITE(E + 0x8E, w0, 0x10D35E)                                                      /*~ move.w 0(a0,d0.w),$10D35E */
    POSE_FOLLOW_WRITE(E + 0x96, w1, 0x10D360)                                                      /*~ move.w 0(a0,d0.w),$10D360 */
    POSE_FOLLOW_WRITE(E + 0x9E, w2, 0x10165E)                                                      /*~ move.w 0(a0,d0.w),$10165E */
    POSE_FOLLOW_WRITE(E + 0xA6, w3, 0x101656)                                                      /*~ move.w 0(a0,d0.w),$101656 */
    QV_ATL(E + 0xAE, ret) QV_RTS(E + 0xAE);                                                        // rts
    QV_END((master_pose_follow4<K>))
}

namespace {

const uint32_t master_select_chain_d_cases[] = {
    0x0321C4, 0x0321CA, 0x0321CE, 0x0321D6, 0x0321DA, 0x0321E0, 0x0321E6, 0x0321EC, 0x0321F2, 0x0321F8,
    0x0321FE, 0x032204, 0x03220A, 0x03220E, 0x032214, 0x03221C, 0x032220, 0x032226, 0x03222A, 0x032230,
    0x032234, 0x032238, 0x03223A, 0x03223E, 0x032242, 0x032244, 0x032248, 0x03224C, 0x03224E, 0x032252,
    0x032254, 0x03225A, 0x03225E, 0x032264, 0x03226A, 0x032270, 0x032276, 0x03227C, 0x032286, 0x032290,
    0x03229A, 0x0322A2, 0x0322A6, 0x0322AC, 0x0322B6, 0x0322C0, 0x0322CA, 0x0322D0, 0x0322D6, 0x0322DC,
    0x0322E2, 0x0322E8, 0x0322EE, 0x0322F0, 0x0322F2, 0x0322F8, 0x0322FA, 0x0322FE, 0x032300, 0x032304,
    0x032306, 0x032308, 0x03230A, 0x032310, 0x03231A, 0x03231C, 0x032320, 0x032324, 0x032326, 0x03232C,
    0x03232E, 0x032334, 0x03233A, 0x032340, 0x032344, 0x03234A, 0x03234E, 0x032354, 0x03235A, 0x032360,
    0x032366, 0x03236C, 0x032376, 0x032380, 0x03238A, 0x032392, 0x032396, 0x03239C, 0x0323A6, 0x0323B0,
    0x0323BA, 0x0323C0, 0x0323C6, 0x0323CC, 0x0323D2, 0x0323D8, 0x0323DE, 0x0323E0, 0x0323E2, 0x0323E8,
    0x0323EE, 0x0323F8, 0x0323FA, 0x0323FE, 0x032402, 0x032404, 0x03240A, 0x03240C, 0x032412, 0x032418,
    0x03241E, 0x032422, 0x032426, 0x03242C, 0x032432, 0x032438, 0x03243E, 0x032444, 0x03244E, 0x032458,
    0x032462, 0x03246A, 0x03246E, 0x032474, 0x03247E, 0x032488, 0x032492, 0x032498, 0x03249E, 0x0324A4,
    0x0324AA, 0x0324B0, 0x0324B6, 0x0324B8, 0x0324BA, 0x0324C0, 0x0324C2, 0x0324C6, 0x0324C8, 0x0324CC,
    0x0324CE, 0x0324D0, 0x0324D2, 0x0324D8, 0x0324E2, 0x0324E4, 0x0324E8, 0x0324EC, 0x0324EE, 0x0324F4,
    0x0324F6, 0x0324FC, 0x032502, 0x032508, 0x03250C};

const uint32_t master_select_steps_d_cases[] = {
    0x037A92, 0x037A98, 0x037A9C, 0x037A9E, 0x037AA0, 0x037AA4, 0x037AA6, 0x037AAA, 0x037AAC, 0x037AB2, 0x037AB4,
    0x037AB6, 0x037ABC, 0x037ABE, 0x037AC0, 0x037AC6, 0x037ACC, 0x037AD4, 0x037ADC, 0x037AE4, 0x037AEC, 0x037AF2,
    0x037AF6, 0x037AF8, 0x037AFA, 0x037AFE, 0x037B00, 0x037B04, 0x037B06, 0x037B0C, 0x037B0E, 0x037B10, 0x037B16,
    0x037B18, 0x037B1A, 0x037B20, 0x037B26, 0x037B2E, 0x037B36, 0x037B3E, 0x037B46, 0x037B4A, 0x037B4E};

constexpr auto follow_d1_cases = pose_follow_cases<2>(follow_d1.entry);
constexpr auto follow_d2_cases = pose_follow_cases<4>(follow_d2.entry);

}  // namespace

extern const qv_fn_desc master_chain_d_fns[] = {
    {"master_select_root_d", 0x032136, 0x03214A, 5, master_select_root3<root_d>, select_root3_cases<root_d>.data(), 5},
    {"master_select_draw_d", 0x03214C, 0x0321C2, 14, master_select_draw<draw_d>, select_draw_cases<draw_d>.data(), 14},
    {"master_select_chain_d", 0x0321C4, 0x03250C, 155, master_select_chain_d, master_select_chain_d_cases,
     std::size(master_select_chain_d_cases)},
    {"master_select_steps_d", 0x037A92, 0x037B4E, 43, master_select_steps_d, master_select_steps_d_cases,
     std::size(master_select_steps_d_cases)},
    {"master_pose_follow_d1", 0x037B50, 0x037BEE, 34, master_pose_follow2<follow_d1>, follow_d1_cases.data(),
     follow_d1_cases.size()},
    {"master_pose_follow_d2", 0x037BF0, 0x037C9E, 36, master_pose_follow4<follow_d2>, follow_d2_cases.data(),
     follow_d2_cases.size()},
};
extern const uint32_t master_chain_d_fns_n = std::size(master_chain_d_fns);
