// The own vehicle's velocity (0x101a00-0x101a04) and contact bookkeeping.
//
// master_velocity_decay: each velocity word w becomes floor(w x 62914 / 65536),
// and 0 when that lies in -32..31.
// master_velocity_step_down (no caller): each word moves towards 0 by 72
// (24 for the third), positive words stopping at 0, negative ones not tested.
// master_stuck_timer (tail of master_zone_handlers_run): a wall push this
// frame becomes the velocity; otherwise the contact count 0x101a80 rises to 3,
// bit 5 of the status word 0x100870 set until it gets there.
// master_vehicle_knock (tail of master_vehicle2_move_b): a knock this frame
// becomes the velocity and moves the position by velocity >> 8 (z against
// its sign); the countdown 0x102062 steps down while non-zero.
// master_speed_trim_a / _b (no caller): the speed words 0x100110 and 0x100140
// from 0x200 up scaled by 60293/65536 and 3/4; both end at 0x01635e, a jump
// into master_vehicle2_move_b.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t VEL_X = 0x101A00, VEL_Z = 0x101A02, VEL_Y = 0x101A04;
constexpr uint32_t STATUS = 0x100870, CONTACT = 0x101A80;

// ori.w #v,<abs>
inline void ori_at(qv_rt& rt, uint16_t v, uint32_t a) {
    qv_wr<uint16_t>(rt, a, qv_or<uint16_t>(*rt.cpu, v, qv_rd<uint16_t>(rt, a)));
}
}  // namespace

// One velocity word of the decay: 13 instructions from B.
#define DECAY_WORD(B, P, W)                                                                                 \
    QV_ATL(B + 0x00, P##_00) SET_DW(0, qv_load_at<uint16_t>(rt, W)); /*~ move.w W,d0 */                    \
    QV_ATL(B + 0x06, P##_06) SET_D(0, qv_muls(c, 31457, DW(0))); /*~ muls.w #31457,d0 */                    \
    QV_ATL(B + 0x0A, P##_0A) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */                  \
    QV_ATL(B + 0x0C, P##_0C) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */                                     \
    QV_ATL(B + 0x0E, P##_0E) qv_tst<uint16_t>(c, DW(0)); /*~ tst.w d0 */                                    \
    QV_ATL(B + 0x10, P##_10) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x10, B + 0x1A, P##_1A); /*~ bmi.s */        \
    QV_ATL(B + 0x12, P##_12) qv_cmp<uint16_t>(c, 32, DW(0)); /*~ cmpi.w #32,d0 */                           \
    QV_ATL(B + 0x16, P##_16) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x16, B + 0x24, P##_24); /*~ bcc.s */        \
    QV_ATL(B + 0x18, P##_18) QV_GOTOL(B + 0x18, B + 0x20, P##_20); /*~ bra.s */                             \
    QV_ATL(B + 0x1A, P##_1A) qv_cmp<uint16_t>(c, 0xFFE0, DW(0)); /*~ cmpi.w #$FFE0,d0 */                    \
    QV_ATL(B + 0x1E, P##_1E) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x1E, B + 0x24, P##_24); /*~ bcs.s */        \
    QV_ATL(B + 0x20, P##_20) SET_DW(0, qv_move<uint16_t>(c, 0)); /*~ move.w #0,d0 */                        \
    QV_ATL(B + 0x24, P##_24) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,W */

uint32_t master_velocity_decay(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0151B4)
    DECAY_WORD(0x0151B4, decay_x, VEL_X)
    DECAY_WORD(0x0151DE, decay_z, VEL_Z)
    DECAY_WORD(0x015208, decay_y, VEL_Y)
    QV_AT(0x015232) QV_RTS(0x015232);                                                                // rts
    QV_END(master_velocity_decay)
}

// One word of the step-down: 11 instructions from B, NEXT the label after them.
#define STEP_DOWN_WORD(B, P, W, STEP, NEXT)                                                                       \
    QV_ATL(B + 0x00, P##_00) SET_A(0, W); /*~ lea W,a0 */                                                  \
    QV_ATL(B + 0x06, P##_06) SET_D(1, qv_moveq(c, STEP)); /*~ moveq #STEP,d1 */                             \
    QV_ATL(B + 0x08, P##_08) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))); /*~ tst.w (a0) */              \
    QV_ATL(B + 0x0A, P##_0A) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x0A, B + 0x1A, NEXT); /*~ beq.s */        \
    QV_ATL(B + 0x0C, P##_0C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))); /*~ tst.w (a0) */              \
    QV_ATL(B + 0x0E, P##_0E) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x0E, B + 0x18, P##_18); /*~ bmi.s */        \
    QV_ATL(B + 0x10, P##_10) qv_wr<uint16_t>(rt, A(0), qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, A(0)))); \
    /*~ sub.w d1,(a0) */                                                                                   \
    QV_ATL(B + 0x12, P##_12) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x12, B + 0x1A, NEXT); /*~ bcc.s */        \
    QV_ATL(B + 0x14, P##_14) qv_wr<uint16_t>(rt, A(0), qv_clr<uint16_t>(c)); /*~ clr.w (a0) */             \
    QV_ATL(B + 0x16, P##_16) QV_GOTOL(B + 0x16, B + 0x1A, NEXT); /*~ bra.s */                             \
    QV_ATL(B + 0x18, P##_18) qv_wr<uint16_t>(rt, A(0), qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, A(0)))); \
    /*~ add.w d1,(a0) */

uint32_t master_velocity_step_down(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x015234)
    STEP_DOWN_WORD(0x015234, step_x, VEL_X, 72, step_z_00)
    STEP_DOWN_WORD(0x01524E, step_z, VEL_Z, 72, step_y_00)
    STEP_DOWN_WORD(0x015268, step_y, VEL_Y, 24, L_0x015282)
    QV_AT(0x015282) QV_RTS(0x015282);                                                                // rts
    QV_END(master_velocity_step_down)
}

uint32_t master_stuck_timer(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x015E16)
    // step: a wall push this frame becomes the velocity
    QV_AT(0x015E16) qv_tst_at<uint8_t>(rt, 0x101A18);                                                /*~ tst.b $101A18 */
    QV_AT(0x015E1C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015E1C, 0x015E36);                                /*~ beq.w $15E36 */
    QV_AT(0x015E20) qv_copy_at<uint16_t>(rt, 0x10C95E, VEL_X);                                       /*~ move.w $10C95E,$101A00 */
    QV_AT(0x015E2A) qv_copy_at<uint16_t>(rt, 0x10C960, VEL_Z);                                       /*~ move.w $10C960,$101A02 */
    QV_AT(0x015E34) QV_RTS(0x015E34);                                                                // rts
    // step: otherwise count the frames since the last contact, up to 3
    QV_AT(0x015E36) ori_at(rt, 0x0020, STATUS);                                                      /*~ ori.w #$20,$100870 */
    QV_AT(0x015E3E) qv_addi_at<uint16_t>(rt, 1, CONTACT);                                            /*~ addq.w #1,$101A80 */
    QV_AT(0x015E44) qv_cmpi_at<uint16_t>(rt, 3, CONTACT);                                            /*~ cmpi.w #3,$101A80 */
    QV_AT(0x015E4C) QV_BCC(qv_cond(c, QV_CC_CS), 0x015E4C, 0x015E5E);                                /*~ bcs.s $15E5E */
    QV_AT(0x015E4E) qv_move_at<uint16_t>(rt, CONTACT, 3);                                            /*~ move.w #3,$101A80 */
    QV_AT(0x015E56) qv_andi_at<uint16_t>(rt, 0xFFDF, STATUS);                                        /*~ andi.w #$FFDF,$100870 */
    QV_AT(0x015E5E) QV_RTS(0x015E5E);                                                                // rts
    QV_END(master_stuck_timer)
}

uint32_t master_vehicle_knock(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x016370)
    // step: a knock this frame: velocity, position, contact
    QV_AT(0x016370) qv_tst_at<uint8_t>(rt, 0x101A1A);                                                /*~ tst.b $101A1A */
    QV_AT(0x016376) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016376, 0x0163B4);                                /*~ beq.s $163B4 */
    QV_AT(0x016378) qv_move_at<uint16_t>(rt, 0x100204, 1);                                           /*~ move.w #1,$100204 */
    QV_AT(0x016380) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C964));                                   /*~ move.w $10C964,d0 */
    QV_AT(0x016386) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C966));                                   /*~ move.w $10C966,d1 */
    QV_AT(0x01638C) qv_wr<uint16_t>(rt, VEL_X, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101A00 */
    QV_AT(0x016392) qv_wr<uint16_t>(rt, VEL_Z, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101A02 */
    QV_AT(0x016398) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));                                        /*~ asr.w #8,d0 */
    QV_AT(0x01639A) qv_wr<uint16_t>(rt, 0x100100, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x100100)));  /*~ add.w d0,$100100 */
    QV_AT(0x0163A0) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 8));                                        /*~ asr.w #8,d1 */
    QV_AT(0x0163A2) qv_wr<uint16_t>(rt, 0x100102, qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, 0x100102)));  /*~ sub.w d1,$100102 */
    QV_AT(0x0163A8) qv_clr_at<uint16_t>(rt, CONTACT);                                                /*~ clr.w $101A80 */
    QV_AT(0x0163AE) ori_at(rt, 0x0020, STATUS);                                                      /*~ ori.w #$20,$100870 */
    // step: the countdown beside the contact sound flag
    QV_AT(0x0163B4) qv_tst_at<uint16_t>(rt, 0x102062);                                               /*~ tst.w $102062 */
    QV_AT(0x0163BA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0163BA, 0x0163C4);                                /*~ beq.s $163C4 */
    QV_AT(0x0163BC) qv_subi_at<uint16_t>(rt, 1, 0x102062);                                           /*~ subq.w #1,$102062 */
    QV_AT(0x0163C4) QV_RTS(0x0163C4);                                                                // rts
    QV_END(master_vehicle_knock)
}

// The two speed trims: both words from 0x200 up scaled by FACTOR / 65536, then
// a jump to END.
struct trim_desc {
    uint32_t base;
    uint16_t factor;
    uint32_t end;
};

#define TRIM_WORD(B, P, W, NEXT)                                                                                  \
    QV_ATL(B + 0x00, P##_00) SET_DW(0, qv_load_at<uint16_t>(rt, W)); /*~ move.w W,d0 */                    \
    QV_ATL(B + 0x06, P##_06) qv_cmp<uint16_t>(c, 0x0200, DW(0)); /*~ cmpi.w #$200,d0 */                     \
    QV_ATL(B + 0x0A, P##_0A) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x0A, B + 0x18, NEXT); /*~ bcs.s */        \
    QV_ATL(B + 0x0C, P##_0C) SET_D(0, qv_mulu(c, T.factor, DW(0))); /*~ mulu.w #factor,d0 */                \
    QV_ATL(B + 0x10, P##_10) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */                                     \
    QV_ATL(B + 0x12, P##_12) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,W */

template <const trim_desc& T>
uint32_t master_speed_trim(uint32_t pc) {
    QV_BEGIN(qvm_rt, T.base)
    TRIM_WORD(T.base, trim_a, 0x100110, trim_b_00)
    TRIM_WORD(T.base + 0x18, trim_b, 0x100140, trim_end)
    QV_ATL(T.base + 0x30, trim_end) QV_JMP(T.base + 0x30, T.end);                                    /*~ bra.w end */
    QV_END((master_speed_trim<T>))
}

namespace {
constexpr trim_desc TRIM_A{0x0162FA, 60293, 0x01635E};
constexpr trim_desc TRIM_B{0x01632E, 0xC000, 0x016178};

const uint32_t master_velocity_decay_cases[] = {
    0x0151B4, 0x0151BA, 0x0151BE, 0x0151C0, 0x0151C2, 0x0151C4, 0x0151C6, 0x0151CA, 0x0151CC, 0x0151CE,
    0x0151D2, 0x0151D4, 0x0151D8, 0x0151DE, 0x0151E4, 0x0151E8, 0x0151EA, 0x0151EC, 0x0151EE, 0x0151F0,
    0x0151F4, 0x0151F6, 0x0151F8, 0x0151FC, 0x0151FE, 0x015202, 0x015208, 0x01520E, 0x015212, 0x015214,
    0x015216, 0x015218, 0x01521A, 0x01521E, 0x015220, 0x015222, 0x015226, 0x015228, 0x01522C, 0x015232,
};
const uint32_t master_velocity_step_down_cases[] = {
    0x015234, 0x01523A, 0x01523C, 0x01523E, 0x015240, 0x015242, 0x015244, 0x015246, 0x015248, 0x01524A,
    0x01524C, 0x01524E, 0x015254, 0x015256, 0x015258, 0x01525A, 0x01525C, 0x01525E, 0x015260, 0x015262,
    0x015264, 0x015266, 0x015268, 0x01526E, 0x015270, 0x015272, 0x015274, 0x015276, 0x015278, 0x01527A,
    0x01527C, 0x01527E, 0x015280, 0x015282,
};
const uint32_t master_stuck_timer_cases[] = {
    0x015E16, 0x015E1C, 0x015E20, 0x015E2A, 0x015E34, 0x015E36, 0x015E3E, 0x015E44, 0x015E4C, 0x015E4E,
    0x015E56, 0x015E5E,
};
const uint32_t master_vehicle_knock_cases[] = {
    0x016370, 0x016376, 0x016378, 0x016380, 0x016386, 0x01638C, 0x016392, 0x016398, 0x01639A, 0x0163A0,
    0x0163A2, 0x0163A8, 0x0163AE, 0x0163B4, 0x0163BA, 0x0163BC, 0x0163C4,
};
const uint32_t master_speed_trim_a_cases[] = {
    0x0162FA, 0x016300, 0x016304, 0x016306, 0x01630A, 0x01630C, 0x016312, 0x016318, 0x01631C, 0x01631E,
    0x016322, 0x016324, 0x01632A,
};
const uint32_t master_speed_trim_b_cases[] = {
    0x01632E, 0x016334, 0x016338, 0x01633A, 0x01633E, 0x016340, 0x016346, 0x01634C, 0x016350, 0x016352,
    0x016356, 0x016358, 0x01635E,
};

// ROM data between the step-down and master_analog_controls; no code runs it.
constexpr x68_stretch rows[] = {
    x68_row(0x015284, 0x015284, 0x015298, 6, X68_FALLS_OFF, 0x01529E),
};
}  // namespace

extern const qv_fn_desc master_vehicle_velocity_fns[] = {
    {"master_velocity_decay", 0x0151B4, 0x015232, 40, master_velocity_decay, master_velocity_decay_cases,
     std::size(master_velocity_decay_cases)},
    {"master_velocity_step_down", 0x015234, 0x015282, 34, master_velocity_step_down,
     master_velocity_step_down_cases, std::size(master_velocity_step_down_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_velocity_data"),
    {"master_stuck_timer", 0x015E16, 0x015E5E, 12, master_stuck_timer, master_stuck_timer_cases,
     std::size(master_stuck_timer_cases)},
    {"master_speed_trim_a", 0x0162FA, 0x01632A, 13, master_speed_trim<TRIM_A>, master_speed_trim_a_cases,
     std::size(master_speed_trim_a_cases)},
    {"master_speed_trim_b", 0x01632E, 0x01635E, 13, master_speed_trim<TRIM_B>, master_speed_trim_b_cases,
     std::size(master_speed_trim_b_cases)},
    {"master_vehicle_knock", 0x016370, 0x0163C4, 17, master_vehicle_knock, master_vehicle_knock_cases,
     std::size(master_vehicle_knock_cases)},
};
extern const uint32_t master_vehicle_velocity_fns_n = std::size(master_vehicle_velocity_fns);
