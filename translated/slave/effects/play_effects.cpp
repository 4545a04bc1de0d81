// The play effect selector near the end of a play frame: the full effect
// (scatter, upper and lower groups) while the master's countdown 0x902708
// runs, the two large groups while its short countdown 0x902900 runs, the
// full effect on 10 frames of 64 while the warning flag 0x901C02 is set, and
// otherwise the message sprites: one for the highest set bit of each message
// long (the first alternating every 4 frames), with a fixed sprite and the
// elements that raise bits of the second long. Every path ends with the mode
// part chosen through the routine tables by 0x902012, 0x902010 and 0x902014.
// The warning element raises message bit 5 and the flag's edge word.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/state_jump.h"

namespace {

constexpr uint32_t EFFECT_LEFT = 0x902708, SHORT_LEFT = 0x902900, WARNING = 0x901C02, EDGE = 0x902902,
                   WARNING_BEFORE = 0x10DAFC, LOWER_DRAWN = 0x10DAFA;
constexpr uint32_t MSG_BITS_A = 0x107300, MSG_BITS_B = 0x107304, FRAME_COUNT = 0x100006,
                   FRAME_COUNT2_LOW = 0x100021;
constexpr uint32_t MSGS_A = 0x00F08C, MSGS_B = 0x00F10C, FIXED_SPRITE = 0x00ED52;
constexpr uint32_t EFFECT_FULL = 0x00EC7E, MSG_SPRITE_A = 0x00ECB4, MSG_ELEMENTS = 0x00ECF8, JUMP_902012 = 0x00ED5E;
constexpr uint32_t UPPER = 0x00F27C, LOWER = 0x00F372, SCATTER = 0x00F538;
constexpr uint32_t SPRITE_PUT = 0x007244, PAIR_901F60 = 0x014F90, SIGNS_901D60 = 0x00E976;

constexpr slave_state_jump_desc jump_902012{JUMP_902012, 0x902012, 1};
constexpr slave_state_jump_desc jump_902010{0x00ED82, 0x902010, 3};
constexpr slave_state_jump_desc jump_902014{0x00EDAE, 0x902014, 1};

}  // namespace

// Two stretches around slave_effect_full: the choice, then (0xECA0) the
// short effect.
uint32_t slave_effect_902708(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00EC34)
    QV_AT(0x00EC34) qv_clr_at<uint16_t>(rt, LOWER_DRAWN);                         /*~ clr.w $10DAFA */
    QV_AT(0x00EC3A) qv_tst_at<uint16_t>(rt, EFFECT_LEFT);                         /*~ tst.w $902708 */
    QV_AT(0x00EC40) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x00EC40, EFFECT_FULL);       /*~ bne.w $EC7E */
    QV_AT(0x00EC44) qv_tst_at<uint16_t>(rt, SHORT_LEFT);                          /*~ tst.w $902900 */
    QV_AT(0x00EC4A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00EC4A, 0x00ECA0);             /*~ bne.w $ECA0 */
    // step: the warning: the full effect on frames 0-9 of every 64
    QV_AT(0x00EC4E) qv_tst_at<uint16_t>(rt, WARNING);                             /*~ tst.w $901C02 */
    QV_AT(0x00EC54) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00EC54, 0x00EC70);             /*~ beq.w $EC70 */
    QV_AT(0x00EC58) SET_DW(0, qv_load_at<uint16_t>(rt, FRAME_COUNT));             /*~ move.w $100006,d0 */
    QV_AT(0x00EC5E) SET_DW(0, qv_and<uint16_t>(c, 0x3F, DW(0)));                  /*~ andi.w #$3F,d0 */
    QV_AT(0x00EC62) qv_cmp<uint16_t>(c, 10, DW(0));                               /*~ cmpi.w #10,d0 */
    QV_AT(0x00EC66) QV_BCC(qv_cond(c, QV_CC_PL), 0x00EC66, 0x00EC70);             /*~ bpl.w $EC70 */
    QV_AT(0x00EC6A) QV_JMP(0x00EC6A, EFFECT_FULL);                                /*~ bra.w $EC7E */
    // step: the message path
    QV_AT(0x00EC70) QV_JSR(0x00EC70, 0x00EC74, MSG_SPRITE_A);                     /*~ bsr.w $ECB4 */
    QV_AT(0x00EC74) QV_JSR(0x00EC74, 0x00EC78, MSG_ELEMENTS);                     /*~ bsr.w $ECF8 */
    QV_AT(0x00EC78) QV_JSR(0x00EC78, 0x00EC7C, JUMP_902012);                      /*~ bsr.w $ED5E */
    QV_AT(0x00EC7C) QV_RTS(0x00EC7C);                                             // rts
    // step: the short effect, counted down without a floor
    QV_AT(0x00ECA0) QV_JSR(0x00ECA0, 0x00ECA4, UPPER);                            /*~ bsr.w $F27C */
    QV_AT(0x00ECA4) QV_JSR(0x00ECA4, 0x00ECA8, LOWER);                            /*~ bsr.w $F372 */
    QV_AT(0x00ECA8) QV_JSR(0x00ECA8, 0x00ECAC, JUMP_902012);                      /*~ bsr.w $ED5E */
    QV_AT(0x00ECAC) qv_subi_at<uint16_t>(rt, 1, SHORT_LEFT);                      /*~ subq.w #1,$902900 */
    QV_AT(0x00ECB2) QV_RTS(0x00ECB2);                                             // rts
    QV_END(slave_effect_902708)
}

// A lone return (the one after the warning's jump, the one the mode table
// holds).
template <uint32_t AT>
uint32_t slave_effect_rts(uint32_t pc) {
    QV_BEGIN(qvs_rt, AT)
    QV_ATL(AT, l0) QV_RTS(AT);                                                    // rts
    QV_END((slave_effect_rts<AT>))
}

uint32_t slave_effect_full(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00EC7E)
    QV_AT(0x00EC7E) QV_JSR(0x00EC7E, 0x00EC82, SCATTER);                          /*~ bsr.w $F538 */
    QV_AT(0x00EC82) QV_JSR(0x00EC82, 0x00EC86, UPPER);                            /*~ bsr.w $F27C */
    QV_AT(0x00EC86) QV_JSR(0x00EC86, 0x00EC8A, LOWER);                            /*~ bsr.w $F372 */
    QV_AT(0x00EC8A) QV_JSR(0x00EC8A, 0x00EC8E, JUMP_902012);                      /*~ bsr.w $ED5E */
    // step: the countdown, 0 for a negative result
    QV_AT(0x00EC8E) qv_subi_at<uint16_t>(rt, 1, EFFECT_LEFT);                     /*~ subq.w #1,$902708 */
    QV_AT(0x00EC94) QV_BCC(qv_cond(c, QV_CC_PL), 0x00EC94, 0x00EC9E);             /*~ bpl.w $EC9E */
    QV_AT(0x00EC98) qv_clr_at<uint16_t>(rt, EFFECT_LEFT);                         /*~ clr.w $902708 */
    QV_AT(0x00EC9E) QV_RTS(0x00EC9E);                                             // rts
    QV_END(slave_effect_full)
}

// The highest set bit of the long L at B (12 instructions, 42 bytes): none
// returns; else A1 = the long of the table T for it.
#define SLAVE_HIGHEST_BIT(B, P, L, T)                                                                         \
    QV_ATL((B), P##_0) SET_D(0, qv_load_at<uint32_t>(rt, (L)));                  /*~ move.l long,d0 */       \
    QV_ATL((B) + 6, P##_6) SET_D(7, qv_move<uint32_t>(c, 31));                   /*~ move.l #31,d7 */        \
    QV_ATL((B) + 12, P##_12) qv_btst<uint32_t>(c, D(0), D(7));                   /* btst d7,d0 */            \
    QV_ATL((B) + 14, P##_14) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 14, (B) + 24, P##_24); /*~ bne.w +10 */    \
    QV_ATL((B) + 18, P##_18) QV_DBCCL(QV_CC_F, 7, (B) + 18, (B) + 12, P##_12);   /* dbf d7,-6 */             \
    QV_ATL((B) + 22, P##_22) QV_RTS((B) + 22);                                   /* rts */                 \
    QV_ATL((B) + 24, P##_24) SET_DW(7, qv_add<uint16_t>(c, DW(7), DW(7)));       /* add.w d7,d7 */           \
    QV_ATL((B) + 26, P##_26) SET_DW(7, qv_add<uint16_t>(c, DW(7), DW(7)));       /* add.w d7,d7 */           \
    QV_ATL((B) + 28, P##_28) SET_DW(7, qv_and<uint16_t>(c, 0x7C, DW(7)));        /*~ andi.w #$7C,d7 */       \
    QV_ATL((B) + 32, P##_32) SET_A(0, (T));                                      /*~ lea table(pc),a0 */     \
    QV_ATL((B) + 36, P##_36)                                                     /*~ nop */                  \
    QV_ATL((B) + 38, P##_38) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(7), true)));                 \
    /*~ movea.l 0(a0,d7.w),a1 */

uint32_t slave_msg_sprite_107300(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00ECB4)
    SLAVE_HIGHEST_BIT(0x00ECB4, lb, MSG_BITS_A, MSGS_A)
    // step: the alternate picture on frames with bit 2
    QV_AT(0x00ECDE) qv_btst_at(rt, 2, FRAME_COUNT2_LOW);                          /*~ btst #2,$100021 */
    QV_AT(0x00ECE6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00ECE6, 0x00ECF0);             /*~ beq.w $ECF0 */
    QV_AT(0x00ECEA) SET_A(1, A(1) + 12);                                          /*~ adda.l #12,a1 */
    QV_AT(0x00ECF0) QV_JSR(0x00ECF0, 0x00ECF6, SPRITE_PUT);                       /*~ jsr $7244.l */
    QV_AT(0x00ECF6) QV_RTS(0x00ECF6);                                             // rts
    QV_END(slave_msg_sprite_107300)
}

uint32_t slave_msg_elements_ecf8(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00ECF8)
    QV_AT(0x00ECF8) qv_tst_at<uint16_t>(rt, WARNING);                             /*~ tst.w $901C02 */
    QV_AT(0x00ECFE) QV_BCC(qv_cond(c, QV_CC_NE), 0x00ECFE, 0x00ED4C);             /*~ bne.w $ED4C */
    // step: the fixed sprite and the elements that raise bits of the second long
    QV_AT(0x00ED02) SET_A(1, FIXED_SPRITE);                                       /*~ lea $ED52(pc),a1 */
    QV_AT(0x00ED06)                                                               /*~ nop */
    QV_AT(0x00ED08) QV_JSR(0x00ED08, 0x00ED0E, SPRITE_PUT);                       /*~ jsr $7244.l */
    QV_AT(0x00ED0E) QV_JSR(0x00ED0E, 0x00ED14, PAIR_901F60);                      /*~ jsr $14F90.l */
    QV_AT(0x00ED14) QV_JSR(0x00ED14, 0x00ED1A, SIGNS_901D60);                     /*~ jsr $E976.l */
    // step: the sprite of its highest set bit
    SLAVE_HIGHEST_BIT(0x00ED1A, l1a, MSG_BITS_B, MSGS_B)
    QV_AT(0x00ED44) QV_JSR(0x00ED44, 0x00ED4A, SPRITE_PUT);                       /*~ jsr $7244.l */
    QV_AT(0x00ED4A) QV_RTS(0x00ED4A);                                             // rts
    // step: with the warning, the lower group alone
    QV_AT(0x00ED4C) QV_JSR(0x00ED4C, 0x00ED50, LOWER);                            /*~ bsr.w $F372 */
    QV_AT(0x00ED50) QV_RTS(0x00ED50);                                             // rts
    QV_END(slave_msg_elements_ecf8)
}
#undef SLAVE_HIGHEST_BIT

uint32_t slave_flag_901c02(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F7C2)
    QV_AT(0x00F7C2) qv_move_at<uint16_t>(rt, EDGE, 0);                            /*~ move.w #0,$902902 */
    // step: message bit 5 while the flag is set
    QV_AT(0x00F7CA) qv_tst_at<uint16_t>(rt, WARNING);                             /*~ tst.w $901C02 */
    QV_AT(0x00F7D0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F7D0, 0x00F7E4);             /*~ beq.w $F7E4 */
    QV_AT(0x00F7D4) SET_D(0, qv_load_at<uint32_t>(rt, MSG_BITS_A));               /*~ move.l $107300,d0 */
    QV_AT(0x00F7DA) SET_D(0, qv_bset<uint32_t>(c, D(0), 5));                      /*~ bset #5,d0 */
    QV_AT(0x00F7DE) qv_wr<uint32_t>(rt, MSG_BITS_A, qv_move<uint32_t>(c, D(0)));  /*~ move.l d0,$107300 */
    // step: the rising edge: 5 for one call
    QV_AT(0x00F7E4) qv_tst_at<uint16_t>(rt, WARNING);                             /*~ tst.w $901C02 */
    QV_AT(0x00F7EA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F7EA, 0x00F800);             /*~ beq.w $F800 */
    QV_AT(0x00F7EE) qv_tst_at<uint16_t>(rt, WARNING_BEFORE);                      /*~ tst.w $10DAFC */
    QV_AT(0x00F7F4) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F7F4, 0x00F800);             /*~ bne.w $F800 */
    QV_AT(0x00F7F8) qv_move_at<uint16_t>(rt, EDGE, 5);                            /*~ move.w #5,$902902 */
    QV_AT(0x00F800) qv_copy_at<uint16_t>(rt, WARNING, WARNING_BEFORE);            /*~ move.w $901C02,$10DAFC */
    QV_AT(0x00F80A) QV_RTS(0x00F80A);                                             // rts
    QV_END(slave_flag_901c02)
}

namespace {
const uint32_t effect_cases[] = {0x00EC34, 0x00EC3A, 0x00EC40, 0x00EC44, 0x00EC4A, 0x00EC4E, 0x00EC54,
                                 0x00EC58, 0x00EC5E, 0x00EC62, 0x00EC66, 0x00EC6A, 0x00EC70, 0x00EC74,
                                 0x00EC78, 0x00EC7C, 0x00ECA0, 0x00ECA4, 0x00ECA8, 0x00ECAC, 0x00ECB2};
const uint32_t rts_ec6e_cases[] = {0x00EC6E};
const uint32_t full_cases[] = {0x00EC7E, 0x00EC82, 0x00EC86, 0x00EC8A, 0x00EC8E, 0x00EC94, 0x00EC98, 0x00EC9E};
#define SLAVE_HIGHEST_BIT_CASES(B)                                                                            \
    (B), (B) + 6, (B) + 12, (B) + 14, (B) + 18, (B) + 22, (B) + 24, (B) + 26, (B) + 28, (B) + 32, (B) + 36,  \
        (B) + 38
const uint32_t msg_a_cases[] = {SLAVE_HIGHEST_BIT_CASES(0x00ECB4), 0x00ECDE, 0x00ECE6, 0x00ECEA, 0x00ECF0,
                                0x00ECF6};
const uint32_t msg_elements_cases[] = {0x00ECF8, 0x00ECFE, 0x00ED02, 0x00ED06, 0x00ED08, 0x00ED0E,
                                       0x00ED14, SLAVE_HIGHEST_BIT_CASES(0x00ED1A), 0x00ED44, 0x00ED4A,
                                       0x00ED4C, 0x00ED50};
#undef SLAVE_HIGHEST_BIT_CASES
const uint32_t jump_902012_cases[] = SLAVE_STATE_JUMP_CASES(0x00ED5E);
const uint32_t jump_902010_cases[] = SLAVE_STATE_JUMP_CASES(0x00ED82);
const uint32_t jump_902014_cases[] = SLAVE_STATE_JUMP_CASES(0x00EDAE);
const uint32_t rts_edd2_cases[] = {0x00EDD2};
const uint32_t flag_cases[] = {0x00F7C2, 0x00F7CA, 0x00F7D0, 0x00F7D4, 0x00F7DA, 0x00F7DE, 0x00F7E4,
                               0x00F7EA, 0x00F7EE, 0x00F7F4, 0x00F7F8, 0x00F800, 0x00F80A};
}  // namespace

extern const qv_fn_desc slave_play_effects_fns[] = {
    {"slave_effect_902708", 0x00EC34, 0x00ECB2, 21, slave_effect_902708, effect_cases, std::size(effect_cases)},
    {"slave_rts_ec6e", 0x00EC6E, 0x00EC6E, 1, slave_effect_rts<0x00EC6E>, rts_ec6e_cases, std::size(rts_ec6e_cases)},
    {"slave_effect_full", 0x00EC7E, 0x00EC9E, 8, slave_effect_full, full_cases, std::size(full_cases)},
    {"slave_msg_sprite_107300", 0x00ECB4, 0x00ECF6, 17, slave_msg_sprite_107300, msg_a_cases,
     std::size(msg_a_cases)},
    {"slave_msg_elements_ecf8", 0x00ECF8, 0x00ED50, 23, slave_msg_elements_ecf8, msg_elements_cases,
     std::size(msg_elements_cases)},
    {"slave_jump_902012", 0x00ED5E, 0x00ED78, 9, slave_state_jump<jump_902012>, jump_902012_cases,
     std::size(jump_902012_cases)},
    {"slave_jump_902010", 0x00ED82, 0x00ED9C, 9, slave_state_jump<jump_902010>, jump_902010_cases,
     std::size(jump_902010_cases)},
    {"slave_jump_902014", 0x00EDAE, 0x00EDC8, 9, slave_state_jump<jump_902014>, jump_902014_cases,
     std::size(jump_902014_cases)},
    {"slave_rts_edd2", 0x00EDD2, 0x00EDD2, 1, slave_effect_rts<0x00EDD2>, rts_edd2_cases, std::size(rts_edd2_cases)},
    {"slave_flag_901c02", 0x00F7C2, 0x00F80A, 13, slave_flag_901c02, flag_cases, std::size(flag_cases)},
};
extern const uint32_t slave_play_effects_fns_n = std::size(slave_play_effects_fns);
