// The closing handlers: the frames after a bout. Each draws the frame (view,
// scenery, arena routine, the other vehicles and the display lists, no shots
// or object updates) and counts the state timer 0x100922 down.
//
// - a, b and c give a cue at timer 180 and turn the view or the vehicle a
//   little every frame; when the timer runs out they decide between a further
//   bout (state 64) and the closing sequence (a jump to master_enter_state_72,
//   whose rts ends the frame). a draws from the camera source, b and c from
//   the vehicle.
// - d draws from the vehicle and always jumps to master_enter_state_72.
//
// The decision shortens the bout time 0x10C906 by the packed-BCD word at ROM
// 0x013788 (two sbcd -(a1),-(a0) with X cleared first), never below 0x15.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routines' known addresses and instruction counts.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/states/state_calls.h"

namespace {
constexpr uint32_t master_enter_state_72 = 0x013A1C;
constexpr uint32_t master_state_sound_table = 0x013E1C;
constexpr uint32_t master_effect_near_record = 0x014314;
constexpr uint32_t master_score_diff_select = 0x014684;
constexpr uint32_t state_timer = 0x100922;
constexpr uint32_t bout_over = 0x100960;
constexpr uint32_t bout_time = 0x10C906;   // packed BCD
}  // namespace

// A run of calls, one at B + 6 N.
#define CLOSE_CALL_(B, N, T) QV_ATL(B + 6 * N, l_##B##_c##N) QV_JSR(B + 6 * N, B + 6 * N + 6, T); /*~ jsr <T>.l */
// The frame's calls before the vehicle's own drawing: view V, scenery, arena
// routine, track, bounds, hits, the other vehicles.
#define CLOSE_FRAME_CALLS(B, V)                                                                     \
    CLOSE_CALL_(B, 0, V) CLOSE_CALL_(B, 1, 0x02EEEE) CLOSE_CALL_(B, 2, 0x02F134)                    \
    CLOSE_CALL_(B, 3, 0x0303A6) CLOSE_CALL_(B, 4, 0x029EBE) CLOSE_CALL_(B, 5, 0x024894)             \
    CLOSE_CALL_(B, 6, 0x02B9AA)
// The display-list writers, in the order every closing handler calls them.
#define CLOSE_LIST_CALLS(B)                                                                         \
    CLOSE_CALL_(B, 0, 0x02C812) CLOSE_CALL_(B, 1, 0x02C958) CLOSE_CALL_(B, 2, 0x02CA32)             \
    CLOSE_CALL_(B, 3, 0x02EBFA) CLOSE_CALL_(B, 4, 0x02ECBE) CLOSE_CALL_(B, 5, 0x02F700)             \
    CLOSE_CALL_(B, 6, 0x02EE4C) CLOSE_CALL_(B, 7, 0x02ADEE) CLOSE_CALL_(B, 8, 0x02B26E)             \
    CLOSE_CALL_(B, 9, 0x02B3C6) CLOSE_CALL_(B, 10, 0x02B176)

// b and c from the vehicle, at base S (the first call): the frame calls, the
// vehicle drawn (blinking after a bout lost by energy), the list writers, the
// heading offset turning while the timer is 100 or more, and the timer.
#define CLOSE_VEHICLE_FRAME(S, RTS, RTS_LABEL)                                                            \
    CLOSE_FRAME_CALLS(S, 0x00B6D0)                                                                        \
    QV_ATL(S + 42, l_##S##_42) qv_tst_at<uint16_t>(rt, bout_over); /*~ tst.w $100960.l */ \
    QV_ATL(S + 48, l_##S##_48) QV_BCCL(qv_cond(c, QV_CC_NE), S + 48, S + 58, l_##S##_58); /*~ bne.s S+58 */ \
    QV_ATL(S + 50, l_##S##_50) QV_JSR(S + 50, S + 56, 0x02BF22); /*~ jsr $2BF22.l */ \
    QV_ATL(S + 56, l_##S##_56) QV_GOTOL(S + 56, S + 70, l_##S##_70_c0); /*~ bra.s S+70 */ \
    QV_ATL(S + 58, l_##S##_58) QV_JSR(S + 58, S + 64, 0x03001C); /*~ jsr $3001C.l */ \
    QV_ATL(S + 64, l_##S##_64) QV_JSR(S + 64, S + 70, 0x02C498); /*~ jsr $2C498.l */ \
    CLOSE_LIST_CALLS_AT_(S)                                                                               \
    QV_ATL(S + 136, l_##S##_136) qv_tst_at<uint16_t>(rt, bout_over); /*~ tst.w $100960.l */ \
    QV_ATL(S + 142, l_##S##_142) QV_BCCL(qv_cond(c, QV_CC_EQ), S + 142, S + 162, l_##S##_162); /*~ beq.s S+162 */ \
    QV_ATL(S + 144, l_##S##_144) qv_cmpi_at<uint16_t>(rt, 100, state_timer); /*~ cmpi.w #100,$100922.l */ \
    QV_ATL(S + 152, l_##S##_152) QV_BCCL(qv_cond(c, QV_CC_CS), S + 152, S + 162, l_##S##_162); /*~ bcs.s S+162 */ \
    QV_ATL(S + 154, l_##S##_154) qv_subi_at<uint16_t>(rt, 172, 0x100970); /*~ subi.w #172,$100970.l */ \
    QV_ATL(S + 162, l_##S##_162) qv_subi_at<uint16_t>(rt, 1, state_timer); /*~ subq.w #1,$100922.l */ \
    QV_ATL(S + 168, l_##S##_168) QV_BCCL(qv_cond(c, QV_CC_NE), S + 168, RTS, RTS_LABEL);   /*~ bne.w <rts> */
// the list writers of CLOSE_VEHICLE_FRAME at S + 70 (labels l_<S>_70_c<N>)
#define CLOSE_LIST_CALL_AT_(S, N, T) QV_ATL(S + 70 + 6 * N, l_##S##_70_c##N) QV_JSR(S + 70 + 6 * N, S + 76 + 6 * N, T); /*~ jsr <T>.l */
#define CLOSE_LIST_CALLS_AT_(S)                                                                        \
    CLOSE_LIST_CALL_AT_(S, 0, 0x02C812) CLOSE_LIST_CALL_AT_(S, 1, 0x02C958)                              \
    CLOSE_LIST_CALL_AT_(S, 2, 0x02CA32) CLOSE_LIST_CALL_AT_(S, 3, 0x02EBFA)                              \
    CLOSE_LIST_CALL_AT_(S, 4, 0x02ECBE) CLOSE_LIST_CALL_AT_(S, 5, 0x02F700)                              \
    CLOSE_LIST_CALL_AT_(S, 6, 0x02EE4C) CLOSE_LIST_CALL_AT_(S, 7, 0x02ADEE)                              \
    CLOSE_LIST_CALL_AT_(S, 8, 0x02B26E) CLOSE_LIST_CALL_AT_(S, 9, 0x02B3C6)                              \
    CLOSE_LIST_CALL_AT_(S, 10, 0x02B176)

// The decision when the timer has run out. Its head at D, with the mode word
// 0x902010 set: [a count COUNT of 2 or more ends the game;] one bout fewer in
// 0x100906, the game ending at zero.
#define CLOSE_DECIDE_HEAD_COUNT(D, Z, COUNT)                                                              \
    QV_ATL(D + 0, l_##D##_0) qv_tst_at<uint16_t>(rt, 0x902010); /*~ tst.w $902010.l */ \
    QV_ATL(D + 6, l_##D##_6) QV_BCCL(qv_cond(c, QV_CC_EQ), D + 6, Z, l_##Z##_0); /*~ beq.s Z */ \
    QV_ATL(D + 8, l_##D##_8) qv_cmpi_at<uint16_t>(rt, 2, COUNT); /*~ cmpi.w #2,COUNT.l */ \
    QV_ATL(D + 16, l_##D##_16) QV_JMP_CC(qv_cond(c, QV_CC_CC), D + 16, master_enter_state_72); /*~ bcc.w $13A1C */ \
    QV_ATL(D + 20, l_##D##_20) qv_subi_at<uint16_t>(rt, 1, 0x100906); /*~ subq.w #1,$100906.l */ \
    QV_ATL(D + 26, l_##D##_26) QV_JMP_CC(qv_cond(c, QV_CC_EQ), D + 26, master_enter_state_72); /*~ beq.w $13A1C */ \
    QV_ATL(D + 30, l_##D##_30) QV_GOTOL(D + 30, Z + 120, l_##Z##_120);   /*~ bra.w Z+120 */
#define CLOSE_DECIDE_HEAD(D, Z)                                                                           \
    QV_ATL(D + 0, l_##D##_0) qv_tst_at<uint16_t>(rt, 0x902010); /*~ tst.w $902010.l */ \
    QV_ATL(D + 6, l_##D##_6) QV_BCCL(qv_cond(c, QV_CC_EQ), D + 6, Z, l_##Z##_0); /*~ beq.s Z */ \
    QV_ATL(D + 8, l_##D##_8) qv_subi_at<uint16_t>(rt, 1, 0x100906); /*~ subq.w #1,$100906.l */ \
    QV_ATL(D + 14, l_##D##_14) QV_JMP_CC(qv_cond(c, QV_CC_EQ), D + 14, master_enter_state_72); /*~ beq.w $13A1C */ \
    QV_ATL(D + 18, l_##D##_18) QV_GOTOL(D + 18, Z + 120, l_##Z##_120);   /*~ bra.w Z+120 */
// The rest at Z (mode word zero): a bout lost by time or a reload already
// taken ends the game; a short bout time either ends it (counts differ) or is
// reloaded once with 0x30; from the fourth bout on the time falls by the ROM
// step, never below 0x15. The further-bout path at Z+120 ends in the rts at
// Z+152.
#define CLOSE_SBCD_(AT, LABEL)                                                                            \
    QV_ATL(AT, LABEL) SET_A(1, A(1) - 1); SET_A(0, A(0) - 1); /*~ sbcd -(a1),-(a0) */ \
    qv_wr<uint8_t>(rt, A(0), qv_sbcd(c, qv_rd<uint8_t>(rt, A(1)), qv_rd<uint8_t>(rt, A(0))));
#define CLOSE_DECIDE_REST(Z)                                                                              \
    QV_ATL(Z + 0, l_##Z##_0) qv_tst_at<uint8_t>(rt, 0x10C902); /*~ tst.b $10C902.l */ \
    QV_ATL(Z + 6, l_##Z##_6) QV_JMP_CC(qv_cond(c, QV_CC_NE), Z + 6, master_enter_state_72); /*~ bne.w $13A1C */ \
    QV_ATL(Z + 10, l_##Z##_10) qv_tst_at<uint8_t>(rt, 0x10C904); /*~ tst.b $10C904.l */ \
    QV_ATL(Z + 16, l_##Z##_16) QV_JMP_CC(qv_cond(c, QV_CC_NE), Z + 16, master_enter_state_72); /*~ bne.w $13A1C */ \
    QV_ATL(Z + 20, l_##Z##_20) qv_cmpi_at<uint16_t>(rt, 0x15, bout_time); /*~ cmpi.w #$15,$10C906.l */ \
    QV_ATL(Z + 28, l_##Z##_28) QV_BCCL(qv_cond(c, QV_CC_CC), Z + 28, Z + 64, l_##Z##_64); /*~ bcc.s Z+64 */ \
    QV_ATL(Z + 30, l_##Z##_30) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D20)); /*~ move.w $901D20.l,d0 */ \
    QV_ATL(Z + 36, l_##Z##_36) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D22), DW(0)); /*~ cmp.w $901D22.l,d0 */ \
    QV_ATL(Z + 42, l_##Z##_42) QV_JMP_CC(qv_cond(c, QV_CC_NE), Z + 42, master_enter_state_72); /*~ bne.w $13A1C */ \
    QV_ATL(Z + 46, l_##Z##_46) MOVEW(bout_time, 0x30); /*~ move.w #$30,$10C906.l */ \
    QV_ATL(Z + 54, l_##Z##_54) qv_move_at<uint8_t>(rt, 0x10C904, 0xFF); /*~ move.b #$FF,$10C904.l */ \
    QV_ATL(Z + 62, l_##Z##_62) QV_GOTOL(Z + 62, Z + 120, l_##Z##_120); /*~ bra.s Z+120 */ \
    QV_ATL(Z + 64, l_##Z##_64) qv_cmpi_at<uint16_t>(rt, 3, 0x10C8FE); /*~ cmpi.w #3,$10C8FE.l */ \
    QV_ATL(Z + 72, l_##Z##_72) QV_BCCL(qv_cond(c, QV_CC_CS), Z + 72, Z + 120, l_##Z##_120); /*~ bcs.s Z+120 */ \
    QV_ATL(Z + 74, l_##Z##_74) SET_A(0, 0x10C908); /*~ lea $10C908.l,a0 */ \
    QV_ATL(Z + 80, l_##Z##_80) SET_A(1, 0x01378A); /*~ lea $1378A.l,a1 */ \
    QV_ATL(Z + 86, l_##Z##_86) qv_andi_ccr(c, 0xEF); /*~ andi.b #$EF,ccr */ \
    CLOSE_SBCD_(Z + 90, l_##Z##_90)                                                                       \
    CLOSE_SBCD_(Z + 92, l_##Z##_92)                                                                       \
    QV_ATL(Z + 94, l_##Z##_94) qv_tst_at<uint16_t>(rt, bout_time); /*~ tst.w $10C906.l */ \
    QV_ATL(Z + 100, l_##Z##_100) QV_BCCL(qv_cond(c, QV_CC_MI), Z + 100, Z + 112, l_##Z##_112); /*~ bmi.s Z+112 */ \
    QV_ATL(Z + 102, l_##Z##_102) qv_cmpi_at<uint16_t>(rt, 0x15, bout_time); /*~ cmpi.w #$15,$10C906.l */ \
    QV_ATL(Z + 110, l_##Z##_110) QV_BCCL(qv_cond(c, QV_CC_CC), Z + 110, Z + 120, l_##Z##_120); /*~ bcc.s Z+120 */ \
    QV_ATL(Z + 112, l_##Z##_112) MOVEW(bout_time, 0x15); /*~ move.w #$15,$10C906.l */ \
    QV_ATL(Z + 120, l_##Z##_120) QV_JSR(Z + 120, Z + 126, master_score_diff_select); /*~ jsr $14684.l */ \
    QV_ATL(Z + 126, l_##Z##_126) qv_clr_at<uint16_t>(rt, 0x901D02); /*~ clr.w $901D02.l */ \
    QV_ATL(Z + 132, l_##Z##_132) qv_clr_at<uint16_t>(rt, 0x901D04); /*~ clr.w $901D04.l */ \
    QV_ATL(Z + 138, l_##Z##_138) qv_clr_at<uint16_t>(rt, 0x901F42); /*~ clr.w $901F42.l */ \
    QV_ATL(Z + 144, l_##Z##_144) MOVEW(0x100900, 64); /*~ move.w #64,$100900.l */ \
    QV_ATL(Z + 152, l_##Z##_152) QV_RTS(Z + 152);   /* rts */

uint32_t master_state_close_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013834)
    // step: the cue at timer 180
    QV_AT(0x013834) qv_cmpi_at<uint16_t>(rt, 180, state_timer);   /*~ cmpi.w #180,$100922.l */
    QV_AT(0x01383C) QV_BCC(qv_cond(c, QV_CC_NE), 0x01383C, 0x013864);   /*~ bne.s every */
    QV_AT(0x01383E) MOVEW(0x901D74, 1);   /*~ move.w #1,$901D74.l */
    QV_AT(0x013846) MOVEW(0x900000, 3);   /*~ move.w #3,$900000.l */
    QV_AT(0x01384E) MOVEW(0x900002, 3);   /*~ move.w #3,$900002.l */
    QV_AT(0x013856) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00220040u);   /*~ move.l #$00220040,$A0043C.l */
    QV_AT(0x013860) QV_JSR(0x013860, 0x013864, master_state_sound_table);   /*~ bsr.w $13E1C */
    // step: published words
    QV_AT(0x013864) MOVEW(0x901D70, 0);   /*~ move.w #0,$901D70.l */
    QV_AT(0x01386C) MOVEW(0x100870, 6);   /*~ move.w #6,$100870.l */
    QV_AT(0x013874) MOVEW(0x901C02, 0);   /*~ move.w #0,$901C02.l */
    QV_AT(0x01387C) MOVEW(0x901C10, 0xFFFF);   /*~ move.w #$FFFF,$901C10.l */
    // step: view from the camera source, scenery, arena, tracks, hits, others
    CLOSE_FRAME_CALLS(0x013884, 0x00BDE4)
    // step: the own vehicle: controls cleared (drawn in mode 2) after a bout
    // ended by time, else drawn as the others
    QV_AT(0x0138AE) qv_tst_at<uint16_t>(rt, 0x10C932);   /*~ tst.w $10C932.l */
    QV_AT(0x0138B4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0138B4, 0x0138BE);   /*~ beq.s one */
    QV_AT(0x0138B6) QV_JSR(0x0138B6, 0x0138BC, 0x02BF22);   /*~ jsr $2BF22.l */
    QV_AT(0x0138BC) QV_GOTOL(0x0138BC, 0x0138C4, l_0x0138C4_c0);   /*~ bra.s lists */
    QV_AT(0x0138BE) QV_JSR(0x0138BE, 0x0138C4, 0x02B9C6);   /*~ jsr $2B9C6.l */
    // step: the display lists
    CLOSE_LIST_CALLS(0x0138C4)
    // step: the vehicle turns; the camera source turns from timer 239 to 120
    QV_AT(0x013906) qv_tst_at<uint16_t>(rt, 0x10C932);   /*~ tst.w $10C932.l */
    QV_AT(0x01390C) QV_BCC(qv_cond(c, QV_CC_NE), 0x01390C, 0x013932);   /*~ bne.s effects */
    QV_AT(0x01390E) qv_subi_at<uint16_t>(rt, 0x100, 0x100106);   /*~ subi.w #$100,$100106.l */
    QV_AT(0x013916) qv_cmpi_at<uint16_t>(rt, 240, state_timer);   /*~ cmpi.w #240,$100922.l */
    QV_AT(0x01391E) QV_BCC(qv_cond(c, QV_CC_CC), 0x01391E, 0x013932);   /*~ bcc.s effects */
    QV_AT(0x013920) qv_cmpi_at<uint16_t>(rt, 120, state_timer);   /*~ cmpi.w #120,$100922.l */
    QV_AT(0x013928) QV_BCC(qv_cond(c, QV_CC_CS), 0x013928, 0x013932);   /*~ bcs.s effects */
    QV_AT(0x01392A) qv_subi_at<uint16_t>(rt, 56, 0x100E36);   /*~ subi.w #56,$100E36.l */
    // step: the effects at 275 and 285 after a bout ended by the side scan
    QV_AT(0x013932) qv_tst_at<uint16_t>(rt, 0x10C900);   /*~ tst.w $10C900.l */
    QV_AT(0x013938) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013938, 0x013956);   /*~ beq.s timer */
    QV_AT(0x01393A) qv_cmpi_at<uint16_t>(rt, 275, state_timer);   /*~ cmpi.w #275,$100922.l */
    QV_AT(0x013942) QV_BCC(qv_cond(c, QV_CC_NE), 0x013942, 0x013948);   /*~ bne.s at285 */
    QV_AT(0x013944) QV_JSR(0x013944, 0x013948, master_effect_near_record);   /*~ bsr.w $14314 */
    QV_AT(0x013948) qv_cmpi_at<uint16_t>(rt, 285, state_timer);   /*~ cmpi.w #285,$100922.l */
    QV_AT(0x013950) QV_BCC(qv_cond(c, QV_CC_NE), 0x013950, 0x013956);   /*~ bne.s timer */
    QV_AT(0x013952) QV_JSR(0x013952, 0x013956, master_effect_near_record);   /*~ bsr.w $14314 */
    // step: the timer; the decision when it runs out
    QV_AT(0x013956) qv_subi_at<uint16_t>(rt, 1, state_timer);   /*~ subq.w #1,$100922.l */
    QV_AT(0x01395C) QV_BCCL(qv_cond(c, QV_CC_NE), 0x01395C, 0x013A1A, l_0x013982_152);   /*~ bne.w done */
    CLOSE_DECIDE_HEAD_COUNT(0x013960, 0x013982, 0x901D20)
    CLOSE_DECIDE_REST(0x013982)
    QV_END(master_state_close_a)
}

uint32_t master_state_close_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013AA0)
    // step: the cue at timer 180
    QV_AT(0x013AA0) qv_cmpi_at<uint16_t>(rt, 180, state_timer);   /*~ cmpi.w #180,$100922.l */
    QV_AT(0x013AA8) QV_BCC(qv_cond(c, QV_CC_NE), 0x013AA8, 0x013AC4);   /*~ bne.w every */
    QV_AT(0x013AAC) MOVEW(0x901D74, 1);   /*~ move.w #1,$901D74.l */
    QV_AT(0x013AB4) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00230040u);   /*~ move.l #$00230040,$A0043C.l */
    QV_AT(0x013ABE) QV_JSR(0x013ABE, 0x013AC4, master_state_sound_table);   /*~ jsr $13E1C.l */
    // step: published words; the vehicle mode 66 after a bout lost by energy
    QV_AT(0x013AC4) MOVEW(0x901D70, 1);   /*~ move.w #1,$901D70.l */
    QV_AT(0x013ACC) MOVEW(0x100870, 6);   /*~ move.w #6,$100870.l */
    QV_AT(0x013AD4) qv_tst_at<uint16_t>(rt, bout_over);   /*~ tst.w $100960.l */
    QV_AT(0x013ADA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013ADA, 0x013AE4);   /*~ beq.s words */
    QV_AT(0x013ADC) MOVEW(0x100870, 66);   /*~ move.w #66,$100870.l */
    QV_AT(0x013AE4) MOVEW(0x901C02, 0);   /*~ move.w #0,$901C02.l */
    QV_AT(0x013AEC) MOVEW(0x901C10, 0xFFFF);   /*~ move.w #$FFFF,$901C10.l */
    // step: the frame from the vehicle; the timer
    CLOSE_VEHICLE_FRAME(0x013AF4, 0x013C5A, l_0x013BC2_152)
    // step: the decision
    CLOSE_DECIDE_HEAD_COUNT(0x013BA0, 0x013BC2, 0x901D22)
    CLOSE_DECIDE_REST(0x013BC2)
    QV_END(master_state_close_b)
}

uint32_t master_state_close_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013C5C)
    // step: the cue at timer 180
    QV_AT(0x013C5C) qv_cmpi_at<uint16_t>(rt, 180, state_timer);   /*~ cmpi.w #180,$100922.l */
    QV_AT(0x013C64) QV_BCC(qv_cond(c, QV_CC_NE), 0x013C64, 0x013C98);   /*~ bne.w every */
    QV_AT(0x013C68) MOVEW(0x901D70, 2);   /*~ move.w #2,$901D70.l */
    QV_AT(0x013C70) MOVEW(0x901D74, 1);   /*~ move.w #1,$901D74.l */
    QV_AT(0x013C78) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00240040u);   /*~ move.l #$00240040,$A0043C.l */
    QV_AT(0x013C82) QV_JSR(0x013C82, 0x013C88, master_state_sound_table);   /*~ jsr $13E1C.l */
    QV_AT(0x013C88) MOVEW(0x900000, 3);   /*~ move.w #3,$900000.l */
    QV_AT(0x013C90) MOVEW(0x900002, 3);   /*~ move.w #3,$900002.l */
    // step: published words; the vehicle mode 66 after a bout lost by energy
    QV_AT(0x013C98) MOVEW(0x100870, 6);   /*~ move.w #6,$100870.l */
    QV_AT(0x013CA0) qv_tst_at<uint16_t>(rt, bout_over);   /*~ tst.w $100960.l */
    QV_AT(0x013CA6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013CA6, 0x013CB0);   /*~ beq.s words */
    QV_AT(0x013CA8) MOVEW(0x100870, 66);   /*~ move.w #66,$100870.l */
    QV_AT(0x013CB0) MOVEW(0x901C02, 0);   /*~ move.w #0,$901C02.l */
    QV_AT(0x013CB8) MOVEW(0x901C10, 0xFFFF);   /*~ move.w #$FFFF,$901C10.l */
    // step: the frame from the vehicle; the timer
    CLOSE_VEHICLE_FRAME(0x013CC0, 0x013E1A, l_0x013D82_152)
    // step: the decision (no count test)
    CLOSE_DECIDE_HEAD(0x013D6C, 0x013D82)
    CLOSE_DECIDE_REST(0x013D82)
    QV_END(master_state_close_c)
}

uint32_t master_state_close_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013E3E)
    // step: published words
    QV_AT(0x013E3E) MOVEW(0x901D74, 1);   /*~ move.w #1,$901D74.l */
    QV_AT(0x013E46) MOVEW(0x100870, 6);   /*~ move.w #6,$100870.l */
    QV_AT(0x013E4E) MOVEW(0x901C02, 0);   /*~ move.w #0,$901C02.l */
    QV_AT(0x013E56) MOVEW(0x901C10, 0xFFFF);   /*~ move.w #$FFFF,$901C10.l */
    // step: view, scenery, arena, tracks, hits, the other vehicles
    CLOSE_FRAME_CALLS(0x013E5E, 0x00B6D0)
    CALL6(0x013E88, 0x02BF22)   /*~ jsr $2BF22.l */
    // step: the display lists
    CLOSE_LIST_CALLS(0x013E8E)
    // step: the state timer; at zero the closing sequence
    QV_AT(0x013ED0) qv_subi_at<uint16_t>(rt, 1, 0x100922);   /*~ subq.w #1,$100922.l */
    QV_AT(0x013ED6) QV_BCC(qv_cond(c, QV_CC_NE), 0x013ED6, 0x013EDC);   /*~ bne.s done */
    QV_AT(0x013ED8) QV_JMP(0x013ED8, master_enter_state_72);   /*~ bra.w $13A1C */
    QV_AT(0x013EDC) QV_RTS(0x013EDC);   // rts
    QV_END(master_state_close_d)
}

namespace {

const uint32_t master_state_close_d_cases[] = {
    0x013E3E, 0x013E46, 0x013E4E, 0x013E56, 0x013E5E, 0x013E64, 0x013E6A, 0x013E70, 0x013E76,
    0x013E7C, 0x013E82, 0x013E88, 0x013E8E, 0x013E94, 0x013E9A, 0x013EA0, 0x013EA6, 0x013EAC,
    0x013EB2, 0x013EB8, 0x013EBE, 0x013EC4, 0x013ECA, 0x013ED0, 0x013ED6, 0x013ED8, 0x013EDC};

// the decision's cases from D: with the count test (37) or without it (35)
#define DECIDE_COUNT_OFFSETS 0, 6, 8, 16, 20, 26, 30, 34, 40, 44, 50, 54, 62, 64, 70, 76, 80, 88, 96, 98, \
    106, 108, 114, 120, 124, 126, 128, 134, 136, 144, 146, 154, 160, 166, 172, 178, 186
#define DECIDE_OFFSETS 0, 6, 8, 14, 18, 22, 28, 32, 38, 42, 50, 52, 58, 64, 68, 76, 84, 86, 94, 96, \
    102, 108, 112, 114, 116, 122, 124, 132, 134, 142, 148, 154, 160, 166, 174
// the vehicle frame's cases from S (31)
#define VEHICLE_FRAME_OFFSETS 0, 6, 12, 18, 24, 30, 36, 42, 48, 50, 56, 58, 64, 70, 76, 82, 88, 94, 100, \
    106, 112, 118, 124, 130, 136, 142, 144, 152, 154, 162, 168

const uint32_t close_a_front[] = {
    0x013834, 0x01383C, 0x01383E, 0x013846, 0x01384E, 0x013856, 0x013860, 0x013864, 0x01386C, 0x013874,
    0x01387C, 0x013884, 0x01388A, 0x013890, 0x013896, 0x01389C, 0x0138A2, 0x0138A8, 0x0138AE, 0x0138B4,
    0x0138B6, 0x0138BC, 0x0138BE, 0x0138C4, 0x0138CA, 0x0138D0, 0x0138D6, 0x0138DC, 0x0138E2, 0x0138E8,
    0x0138EE, 0x0138F4, 0x0138FA, 0x013900, 0x013906, 0x01390C, 0x01390E, 0x013916, 0x01391E, 0x013920,
    0x013928, 0x01392A, 0x013932, 0x013938, 0x01393A, 0x013942, 0x013944, 0x013948, 0x013950, 0x013952,
    0x013956, 0x01395C};
const uint32_t close_b_front[] = {0x013AA0, 0x013AA8, 0x013AAC, 0x013AB4, 0x013ABE, 0x013AC4,
                                  0x013ACC, 0x013AD4, 0x013ADA, 0x013ADC, 0x013AE4, 0x013AEC};
const uint32_t close_c_front[] = {0x013C5C, 0x013C64, 0x013C68, 0x013C70, 0x013C78, 0x013C82, 0x013C88,
                                  0x013C90, 0x013C98, 0x013CA0, 0x013CA6, 0x013CA8, 0x013CB0, 0x013CB8};

const auto close_a_cases = master_cases_join(close_a_front, master_cases_at<0x013960, DECIDE_COUNT_OFFSETS>);
const auto close_b_cases = master_cases_join(close_b_front, master_cases_at<0x013AF4, VEHICLE_FRAME_OFFSETS>,
                                master_cases_at<0x013BA0, DECIDE_COUNT_OFFSETS>);
const auto close_c_cases = master_cases_join(close_c_front, master_cases_at<0x013CC0, VEHICLE_FRAME_OFFSETS>,
                                master_cases_at<0x013D6C, DECIDE_OFFSETS>);

}  // namespace

#define CLOSE_DESC(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases.data(), cases.size()}
extern const qv_fn_desc master_closing_fns[] = {
    CLOSE_DESC("master_state_close_a", 0x013834, 0x013A1A, 89, master_state_close_a, close_a_cases),
    CLOSE_DESC("master_state_close_b", 0x013AA0, 0x013C5A, 80, master_state_close_b, close_b_cases),
    CLOSE_DESC("master_state_close_c", 0x013C5C, 0x013E1A, 80, master_state_close_c, close_c_cases),
    {"master_state_close_d", 0x013E3E, 0x013EDC, 27, master_state_close_d, master_state_close_d_cases,
     std::size(master_state_close_d_cases)},
};
extern const uint32_t master_closing_fns_n = std::size(master_closing_fns);
