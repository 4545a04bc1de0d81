// Closing handler e and the game end: the last frames of a game, drawn from
// the vehicle or from the orbiting camera. Every frame tests three leave
// conditions (bit 3 of 0x900106, the word 0x100812, a coin while the credit
// byte 0x900280 is not 0xFF; none while 0x9002A0 is set), opens a window in
// which a newly pressed button cuts the state timer 0x100922 to 2, and counts
// the timer down.
//
// - master_state_close_e steps the state (timer 240) or, on a leave or when
//   0x9002A0 is set, jumps into the game end's tail.
// - master_state_game_end ends in its tail at 0x014160 (a second entry): the
//   tallies, the sound slots cleared, state 0, the attract demo word 3 and the
//   coin bookkeeping.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routines' known addresses and instruction counts.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/states/state_calls.h"

namespace {

constexpr uint32_t state_timer = 0x100922;
constexpr uint32_t orbit_view = 0x10C946;    // non-zero: the orbiting camera
constexpr uint32_t button_taken = 0x10C908;
constexpr uint32_t link_mode = 0x9002A0;
constexpr uint32_t game_end_tail = 0x014160;
constexpr uint32_t master_camera_orbit_c = 0x0141EE;
constexpr uint32_t master_mailbox_send_0b = 0x014922;

}  // namespace

// The view: the orbit step, then from the vehicle, or from the camera with
// word 16 of both view-list banks cleared; scenery, arena routine, and the
// own vehicle drawn in the orbit view.
#define END_VIEW(V, NEXT_LABEL)                                                                                    \
    QV_ATL(V + 0, l_##V##_0) QV_JSR(V + 0, V + 4, master_camera_orbit_c); /*~ bsr.w $141EE */ \
    QV_ATL(V + 4, l_##V##_4) qv_tst_at<uint16_t>(rt, orbit_view); /*~ tst.w $10C946.l */ \
    QV_ATL(V + 10, l_##V##_10) QV_BCCL(qv_cond(c, QV_CC_NE), V + 10, V + 20, l_##V##_20); /*~ bne.s V+20 */ \
    QV_ATL(V + 12, l_##V##_12) QV_JSR(V + 12, V + 18, 0x00B6D0); /*~ jsr $B6D0.l */ \
    QV_ATL(V + 18, l_##V##_18) QV_GOTOL(V + 18, V + 50, l_##V##_50); /*~ bra.s V+50 */ \
    QV_ATL(V + 20, l_##V##_20) QV_JSR(V + 20, V + 26, 0x00BDE4); /*~ jsr $BDE4.l */ \
    QV_ATL(V + 26, l_##V##_26) SET_A(4, 0x208040); /*~ lea $208040.l,a4 */ \
    QV_ATL(V + 32, l_##V##_32) qv_wr<uint16_t>(rt, A(4) + 16, qv_move<uint16_t>(c, 0)); /*~ move.w #0,16(a4) */ \
    QV_ATL(V + 38, l_##V##_38) SET_A(4, 0x20C040); /*~ lea $20C040.l,a4 */ \
    QV_ATL(V + 44, l_##V##_44) qv_wr<uint16_t>(rt, A(4) + 16, qv_move<uint16_t>(c, 0)); /*~ move.w #0,16(a4) */ \
    QV_ATL(V + 50, l_##V##_50) QV_JSR(V + 50, V + 56, 0x02EEEE); /*~ jsr $2EEEE.l */ \
    QV_ATL(V + 56, l_##V##_56) QV_JSR(V + 56, V + 62, 0x02F134); /*~ jsr $2F134.l */ \
    QV_ATL(V + 62, l_##V##_62) qv_tst_at<uint16_t>(rt, orbit_view); /*~ tst.w $10C946.l */ \
    QV_ATL(V + 68, l_##V##_68) QV_BCCL(qv_cond(c, QV_CC_EQ), V + 68, V + 76, NEXT_LABEL); /*~ beq.s V+76 */ \
    QV_ATL(V + 70, l_##V##_70) QV_JSR(V + 70, V + 76, 0x02C4A8);   /*~ jsr $2C4A8.l */

// The button window's body: once a button was taken the vehicle mode 0x80;
// else a newly pressed button 4 or 5 takes it and cuts the timer to 2 (from 2
// upwards only). Falls through to W+54.
#define END_WINDOW(W, NEXT_LABEL)                                                                        \
    QV_ATL(W + 0, l_##W##_0) qv_tst_at<uint16_t>(rt, button_taken); /*~ tst.w $10C908.l */ \
    QV_ATL(W + 6, l_##W##_6) QV_BCCL(qv_cond(c, QV_CC_NE), W + 6, W + 46, l_##W##_46); /*~ bne.s W+46 */ \
    QV_ATL(W + 8, l_##W##_8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A02)); /*~ move.w $100A02.l,d0 */ \
    QV_ATL(W + 14, l_##W##_14) SET_DW(0, qv_and<uint16_t>(c, 0x30, DW(0))); /*~ andi.w #$30,d0 */ \
    QV_ATL(W + 18, l_##W##_18) QV_BCCL(qv_cond(c, QV_CC_EQ), W + 18, W + 54, NEXT_LABEL); /*~ beq.s W+54 */ \
    QV_ATL(W + 20, l_##W##_20) MOVEW(button_taken, 1); /*~ move.w #1,$10C908.l */ \
    QV_ATL(W + 28, l_##W##_28) qv_cmpi_at<uint16_t>(rt, 2, state_timer); /*~ cmpi.w #2,$100922.l */ \
    QV_ATL(W + 36, l_##W##_36) QV_BCCL(qv_cond(c, QV_CC_CS), W + 36, W + 46, l_##W##_46); /*~ bcs.s W+46 */ \
    QV_ATL(W + 38, l_##W##_38) MOVEW(state_timer, 2); /*~ move.w #2,$100922.l */ \
    QV_ATL(W + 46, l_##W##_46) MOVEW(0x100870, 0x80);   /*~ move.w #$80,$100870.l */

// The record test: bit 7 of word +20 of the record at 0x900216 ends the state.
// Its bne.w to the caller's target follows at R+20.
#define END_RECORD_TEST(R)                                                                               \
    QV_ATL(R + 0, l_##R##_0) SET_A(2, 0x904000); /*~ lea $904000.l,a2 */ \
    QV_ATL(R + 6, l_##R##_6) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216)); /*~ move.w $900216.l,d4 */ \
    QV_ATL(R + 12, l_##R##_12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */ \
    QV_ATL(R + 16, l_##R##_16) SET_DW(0, qv_and<uint16_t>(c, 0x80, DW(0)));   /*~ andi.w #$80,d0 */

uint32_t master_state_close_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013EDE)
    // step: published words, view offsets and view words cleared
    QV_AT(0x013EDE) MOVEW(0x900220, 2);   /*~ move.w #2,$900220.l */
    QV_AT(0x013EE6) MOVEW(0x100870, 0);   /*~ move.w #0,$100870.l */
    QV_AT(0x013EEE) MOVEW(0x900000, 3);   /*~ move.w #3,$900000.l */
    QV_AT(0x013EF6) MOVEW(0x900002, 2);   /*~ move.w #2,$900002.l */
    QV_AT(0x013EFE) MOVEW(0x100970, 0);   /*~ move.w #0,$100970.l */
    QV_AT(0x013F06) MOVEW(0x100972, 0);   /*~ move.w #0,$100972.l */
    QV_AT(0x013F0E) MOVEW(0x100974, 0);   /*~ move.w #0,$100974.l */
    QV_AT(0x013F16) MOVEW(0x100976, 0);   /*~ move.w #0,$100976.l */
    QV_AT(0x013F1E) MOVEW(0x901F08, 0);   /*~ move.w #0,$901F08.l */
    QV_AT(0x013F26) MOVEW(0x901E82, 0);   /*~ move.w #0,$901E82.l */
    QV_AT(0x013F2E) MOVEW(0x901E84, 0);   /*~ move.w #0,$901E84.l */
    QV_AT(0x013F36) MOVEW(0x901E80, 0);   /*~ move.w #0,$901E80.l */
    QV_AT(0x013F3E) MOVEW(0x10082A, 0);   /*~ move.w #0,$10082A.l */
    // step: the view
    END_VIEW(0x013F46, L_0x013F92)
    // step: the leave tests, each a jump to the game end's tail
    QV_AT(0x013F92) qv_tst_at<uint16_t>(rt, link_mode);   /*~ tst.w $9002A0.l */
    QV_AT(0x013F98) QV_BCC(qv_cond(c, QV_CC_NE), 0x013F98, 0x013FD0);   /*~ bne.s window */
    QV_AT(0x013F9A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));   /*~ move.w $900106.l,d0 */
    QV_AT(0x013FA0) SET_DW(0, qv_and<uint16_t>(c, 8, DW(0)));   /*~ andi.w #8,d0 */
    QV_AT(0x013FA4) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x013FA4, game_end_tail);   /*~ bne.w $14160 */
    QV_AT(0x013FA8) qv_tst_at<uint16_t>(rt, 0x100812);   /*~ tst.w $100812.l */
    QV_AT(0x013FAE) QV_BCC(qv_cond(c, QV_CC_NE), 0x013FAE, 0x013FC4);   /*~ bne.s leave */
    QV_AT(0x013FB0) SET_DB(0, qv_load_at<uint8_t>(rt, 0x900280));   /*~ move.b $900280.l,d0 */
    QV_AT(0x013FB6) qv_cmp<uint8_t>(c, 0xFF, DB(0));   /*~ cmpi.b #$FF,d0 */
    QV_AT(0x013FBA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013FBA, 0x013FD0);   /*~ beq.s window */
    QV_AT(0x013FBC) qv_tst_at<uint16_t>(rt, 0x100810);   /*~ tst.w $100810.l */
    QV_AT(0x013FC2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013FC2, 0x013FD0);   /*~ beq.s window */
    QV_AT(0x013FC4) MOVEW(0x100A98, 1);   /*~ move.w #1,$100A98.l */
    QV_AT(0x013FCC) QV_JMP(0x013FCC, game_end_tail);   /*~ bra.w $14160 */
    // step: the button window while the timer is below 0x10C90A
    QV_AT(0x013FD0) SET_DW(0, qv_load_at<uint16_t>(rt, state_timer));   /*~ move.w $100922.l,d0 */
    QV_AT(0x013FD6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10C90A), DW(0));   /*~ cmp.w $10C90A.l,d0 */
    QV_AT(0x013FDC) QV_BCCL(qv_cond(c, QV_CC_CC), 0x013FDC, 0x014014, l_0x014014_0);   /*~ bcc.s record */
    END_WINDOW(0x013FDE, l_0x014014_0)
    // step: the record test
    END_RECORD_TEST(0x014014)
    QV_AT(0x014028) QV_BCC(qv_cond(c, QV_CC_NE), 0x014028, 0x014034);   /*~ bne.w leave */
    // step: the timer
    QV_AT(0x01402C) qv_subi_at<uint16_t>(rt, 1, state_timer);   /*~ subq.w #1,$100922.l */
    QV_AT(0x014032) QV_BCC(qv_cond(c, QV_CC_NE), 0x014032, 0x014054);   /*~ bne.s done */
    // step: the state ends: to the tail while 0x9002A0 is set, else the next state
    QV_AT(0x014034) qv_tst_at<uint16_t>(rt, link_mode);   /*~ tst.w $9002A0.l */
    QV_AT(0x01403A) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x01403A, game_end_tail);   /*~ bne.w $14160 */
    QV_AT(0x01403E) MOVEW(button_taken, 0);   /*~ move.w #0,$10C908.l */
    QV_AT(0x014046) qv_addi_at<uint16_t>(rt, 1, 0x100900);   /*~ addq.w #1,$100900.l */
    QV_AT(0x01404C) MOVEW(state_timer, 240);   /*~ move.w #240,$100922.l */
    QV_AT(0x014054) QV_RTS(0x014054);   // rts
    QV_END(master_state_close_e)
}

uint32_t master_state_game_end(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x014056)
    // step: published words
    QV_AT(0x014056) MOVEW(0x900220, 2);   /*~ move.w #2,$900220.l */
    QV_AT(0x01405E) MOVEW(0x100870, 0);   /*~ move.w #0,$100870.l */
    QV_AT(0x014066) MOVEW(0x900000, 3);   /*~ move.w #3,$900000.l */
    QV_AT(0x01406E) MOVEW(0x900002, 12);   /*~ move.w #12,$900002.l */
    // step: the view
    END_VIEW(0x014076, L_0x0140C2)
    // step: the leave tests
    QV_AT(0x0140C2) qv_tst_at<uint16_t>(rt, link_mode);   /*~ tst.w $9002A0.l */
    QV_AT(0x0140C8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0140C8, 0x0140FE);   /*~ bne.s window */
    QV_AT(0x0140CA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));   /*~ move.w $900106.l,d0 */
    QV_AT(0x0140D0) SET_DW(0, qv_and<uint16_t>(c, 8, DW(0)));   /*~ andi.w #8,d0 */
    QV_AT(0x0140D4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0140D4, 0x014160);   /*~ bne.w tail */
    QV_AT(0x0140D8) qv_tst_at<uint16_t>(rt, 0x100812);   /*~ tst.w $100812.l */
    QV_AT(0x0140DE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0140DE, 0x0140F2);   /*~ bne.s leave */
    QV_AT(0x0140E0) qv_cmpi_at<uint8_t>(rt, 0xFF, 0x900280);   /*~ cmpi.b #$FF,$900280.l */
    QV_AT(0x0140E8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0140E8, 0x0140FE);   /*~ beq.s window */
    QV_AT(0x0140EA) qv_tst_at<uint16_t>(rt, 0x100810);   /*~ tst.w $100810.l */
    QV_AT(0x0140F0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0140F0, 0x0140FE);   /*~ beq.s window */
    QV_AT(0x0140F2) MOVEW(0x100A98, 1);   /*~ move.w #1,$100A98.l */
    QV_AT(0x0140FA) QV_GOTO(0x0140FA, 0x014160);   /*~ bra.w tail */
    // step: the button window below timer 180, then the record test
    QV_AT(0x0140FE) qv_cmpi_at<uint16_t>(rt, 180, state_timer);   /*~ cmpi.w #180,$100922.l */
    QV_AT(0x014106) QV_BCC(qv_cond(c, QV_CC_CC), 0x014106, 0x014156);   /*~ bcc.s timer */
    END_WINDOW(0x014108, l_0x01413E_0)
    END_RECORD_TEST(0x01413E)
    QV_AT(0x014152) QV_BCC(qv_cond(c, QV_CC_NE), 0x014152, 0x014160);   /*~ bne.w tail */
    // step: the timer; the mailbox request and the frame's end while it runs
    QV_AT(0x014156) qv_subi_at<uint16_t>(rt, 1, state_timer);   /*~ subq.w #1,$100922.l */
    QV_AT(0x01415C) QV_BCC(qv_cond(c, QV_CC_NE), 0x01415C, 0x0141E8);   /*~ bne.w send */
    // step: the tail (also jumped to): tallies, sound slots, state 0, demo word 3
    QV_AT(0x014160) MOVEW(0x10082A, 0);   /*~ move.w #0,$10082A.l */
    QV_AT(0x014168) QV_JSR(0x014168, 0x01416E, 0x00B938);   /*~ jsr $B938.l */
    QV_AT(0x01416E) QV_JSR(0x01416E, 0x014174, 0x0027E2);   /*~ jsr $27E2.l */
    QV_AT(0x014174) QV_JSR(0x014174, 0x01417A, 0x00E634);   /*~ jsr $E634.l */
    QV_AT(0x01417A) MOVEW(0x100900, 0);   /*~ move.w #0,$100900.l */
    QV_AT(0x014182) MOVEW(0x90028C, 0);   /*~ move.w #0,$90028C.l */
    QV_AT(0x01418A) MOVEW(0x10087E, 0);   /*~ move.w #0,$10087E.l */
    QV_AT(0x014192) MOVEW(0x100E00, 3);   /*~ move.w #3,$100E00.l */
    QV_AT(0x01419A) qv_tst_at<uint16_t>(rt, 0x900204);   /*~ tst.w $900204.l */
    QV_AT(0x0141A0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0141A0, 0x0141AA);   /*~ beq.s demo */
    QV_AT(0x0141A2) MOVEW(0x100E00, 3);   /*~ move.w #3,$100E00.l */
    QV_AT(0x0141AA) MOVEW(0x100F0C, 0);   /*~ move.w #0,$100F0C.l */
    // step: a linked game won on this side skips the coin path
    QV_AT(0x0141B2) qv_tst_at<uint16_t>(rt, link_mode);   /*~ tst.w $9002A0.l */
    QV_AT(0x0141B8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0141B8, 0x0141D4);   /*~ beq.s coin */
    QV_AT(0x0141BA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D20));   /*~ move.w $901D20.l,d0 */
    QV_AT(0x0141C0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D22), DW(0)));   /*~ sub.w $901D22.l,d0 */
    QV_AT(0x0141C6) qv_tst<uint16_t>(c, DW(0));   /*~ tst.w d0 */
    QV_AT(0x0141C8) QV_BCC(qv_cond(c, QV_CC_LE), 0x0141C8, 0x0141D4);   /*~ ble.s coin */
    QV_AT(0x0141CA) MOVEW(0x101980, 1);   /*~ move.w #1,$101980.l */
    QV_AT(0x0141D2) QV_GOTO(0x0141D2, 0x0141E8);   /*~ bra.s send */
    // step: the coin path: one more credit shown, the tally bumped
    QV_AT(0x0141D4) MOVEW(0x100894, 0);   /*~ move.w #0,$100894.l */
    QV_AT(0x0141DC) qv_wr<uint8_t>(rt, 0x900280, qv_add<uint8_t>(c, 1, qv_rd<uint8_t>(rt, 0x900280)));   /*~ addq.b #1,$900280.l */
    QV_AT(0x0141E2) QV_JSR(0x0141E2, 0x0141E8, 0x002704);   /*~ jsr $2704.l */
    QV_AT(0x0141E8) QV_JSR(0x0141E8, 0x0141EC, master_mailbox_send_0b);   /*~ bsr.w $14922 */
    QV_AT(0x0141EC) QV_RTS(0x0141EC);   // rts
    QV_END(master_state_game_end)
}

namespace {

#define VIEW_OFFSETS 0, 4, 10, 12, 18, 20, 26, 32, 38, 44, 50, 56, 62, 68, 70
#define WINDOW_OFFSETS 0, 6, 8, 14, 18, 20, 28, 36, 38, 46
#define RECORD_OFFSETS 0, 6, 12, 16

const uint32_t close_e_first[] = {0x013EDE, 0x013EE6, 0x013EEE, 0x013EF6, 0x013EFE, 0x013F06, 0x013F0E,
                                  0x013F16, 0x013F1E, 0x013F26, 0x013F2E, 0x013F36, 0x013F3E};
const uint32_t close_e_leave[] = {0x013F92, 0x013F98, 0x013F9A, 0x013FA0, 0x013FA4, 0x013FA8, 0x013FAE,
                                  0x013FB0, 0x013FB6, 0x013FBA, 0x013FBC, 0x013FC2, 0x013FC4, 0x013FCC,
                                  0x013FD0, 0x013FD6, 0x013FDC};
const uint32_t close_e_last[] = {0x014028, 0x01402C, 0x014032, 0x014034, 0x01403A,
                                 0x01403E, 0x014046, 0x01404C, 0x014054};
const uint32_t game_end_first[] = {0x014056, 0x01405E, 0x014066, 0x01406E};
const uint32_t game_end_leave[] = {0x0140C2, 0x0140C8, 0x0140CA, 0x0140D0, 0x0140D4, 0x0140D8, 0x0140DE,
                                   0x0140E0, 0x0140E8, 0x0140EA, 0x0140F0, 0x0140F2, 0x0140FA, 0x0140FE,
                                   0x014106};
const uint32_t game_end_last[] = {0x014152, 0x014156, 0x01415C, 0x014160, 0x014168, 0x01416E, 0x014174,
                                  0x01417A, 0x014182, 0x01418A, 0x014192, 0x01419A, 0x0141A0, 0x0141A2,
                                  0x0141AA, 0x0141B2, 0x0141B8, 0x0141BA, 0x0141C0, 0x0141C6, 0x0141C8,
                                  0x0141CA, 0x0141D2, 0x0141D4, 0x0141DC, 0x0141E2, 0x0141E8, 0x0141EC};

const auto close_e_cases = master_cases_join(close_e_first, master_cases_at<0x013F46, VIEW_OFFSETS>, close_e_leave,
                                master_cases_at<0x013FDE, WINDOW_OFFSETS>, master_cases_at<0x014014, RECORD_OFFSETS>,
                                close_e_last);
const auto game_end_cases = master_cases_join(game_end_first, master_cases_at<0x014076, VIEW_OFFSETS>, game_end_leave,
                                 master_cases_at<0x014108, WINDOW_OFFSETS>, master_cases_at<0x01413E, RECORD_OFFSETS>,
                                 game_end_last);

}  // namespace

extern const qv_fn_desc master_game_end_fns[] = {
    {"master_state_close_e", 0x013EDE, 0x014054, 68, master_state_close_e, close_e_cases.data(),
     close_e_cases.size()},
    {"master_state_game_end", 0x014056, 0x0141EC, 76, master_state_game_end, game_end_cases.data(),
     game_end_cases.size()},
};
extern const uint32_t master_game_end_fns_n = std::size(master_game_end_fns);
