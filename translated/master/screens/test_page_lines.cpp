// The routines that the test menu and the line pages 2, 3 and 4 reach through
// their ROM tables or call directly: lone rts routines after the tables, the
// line steps (each line word wraps at both ends), the exit lines, the menu's
// reset with the mailbox request and the clear of the lever marks, the sound
// test's channel lines, play routines and status routine, and page 4's
// setting sync.
//
// The sound test: a channel line steps master_sound_line_value 0x10C050 with
// the lever auto-repeat 0x003EEA, keeps its low byte, then its play routine
// puts (value << 16) | 0x40 into the channel's slot (a 0xA00820, b 0xA00420,
// c 0xA00220) on a new press of switch bit 4 or 5, gives the slot 900 frames
// on its timer and zeroes the other two timers; the page then clears a slot
// on every frame its timer is 0. Channel b leaves the status long 0xA00424
// alone when the value is 0.
//
// Two stretches of ROM tables are held as functions decoded at run time:
// page 2's lever, line and value tables (0x004332-0x004391, which fall off
// at 0x004390) and page 4's (0x004866-0x0048F5, which end in page 4's lone
// rts 0x0048F6).
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/master/screens/test_page_kit.h"

namespace {

constexpr uint32_t master_test_page = 0x100C14;
constexpr uint32_t master_switch_pressed = 0x100A12;
constexpr uint32_t master_test_cursor = 0x100C20;
constexpr uint32_t master_sound_line_value = 0x10C050;
constexpr uint32_t master_test_cursor_repeat_entry = 0x003EEA;

// ---- line steps -----------------------------------------------------------------------

// Previous line: subtract 1, test the word again, wrap to `top` when negative.
struct line_prev_desc {
    uint32_t entry, line;
    uint16_t top;
};
template <const line_prev_desc& P>
uint32_t master_test_line_prev(uint32_t pc) {
    constexpr uint32_t e = P.entry;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) qv_subi_at<uint16_t>(rt, 1, P.line);                    // subq.w  #1,line
    QV_ATL(e + 0x06, l06) qv_tst_at<uint16_t>(rt, P.line);                        // tst.w   line
    QV_ATL(e + 0x0C, l0c) QV_BCCL(qv_cond(c, QV_CC_PL), e + 0x0C, e + 0x18, l18); // bpl.w   e+$18
    QV_ATL(e + 0x10, l10) qv_move_at<uint16_t>(rt, P.line, P.top);               // move.w  #top,line
    QV_ATL(e + 0x18, l18) QV_RTS(e + 0x18);                                       // rts
    QV_END((master_test_line_prev<P>))
}
template <const line_prev_desc& P>
inline constexpr uint32_t line_prev_cases[] = {P.entry, P.entry + 0x06, P.entry + 0x0C, P.entry + 0x10,
                                               P.entry + 0x18};

constexpr master_line_next_desc menu_next{0x004104, 0x901B20, 9};
constexpr line_prev_desc page2_prev{0x004394, 0x901B28, 3};
constexpr master_line_next_desc page2_next{0x0043AE, 0x901B28, 4};
constexpr line_prev_desc page3_prev{0x00466A, 0x901B22, 8};
constexpr master_line_next_desc page3_next{0x004684, 0x901B22, 9};
constexpr line_prev_desc page4_prev{0x0048F8, 0x901B24, 9};
constexpr master_line_next_desc page4_next{0x004912, 0x901B24, 10};

// ---- exit lines of pages 3 and 4 ------------------------------------------------------------

template <uint32_t E>
uint32_t master_test_exit_line(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_pressed));  // move.w $100A12.l,d0
    QV_ATL(E + 0x06, l06) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));               // andi.w #$30,d0
    QV_ATL(E + 0x0A, l0a) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x0A, E + 0x16, l16);      // beq.w  e+$16
    QV_ATL(E + 0x0E, l0e) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w #0,$100C14.l
    QV_ATL(E + 0x16, l16) QV_RTS(E + 0x16);                                            // rts
    QV_END((master_test_exit_line<E>))
}
template <uint32_t E>
inline constexpr uint32_t exit_line_cases[] = {E, E + 0x06, E + 0x0A, E + 0x0E, E + 0x16};

// ---- sound test ----------------------------------------------------------------------

// Channel line: the value through the lever auto-repeat, its low byte kept,
// then the channel's play routine.
struct channel_desc {
    uint32_t entry, play;
};
template <const channel_desc& P>
uint32_t master_sound_test_line(uint32_t pc) {
    constexpr uint32_t e = P.entry;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) qv_copy_at<uint16_t>(rt, master_sound_line_value, master_test_cursor);  // move.w $10C050.l,$100C20.l
    QV_ATL(e + 0x0A, l0a) QV_JSR(e + 0x0A, e + 0x10, master_test_cursor_repeat_entry);          // jsr    $3EEA.l
    QV_ATL(e + 0x10, l10) qv_copy_at<uint16_t>(rt, master_test_cursor, master_sound_line_value);  // move.w $100C20.l,$10C050.l
    QV_ATL(e + 0x1A, l1a) qv_andi_at<uint16_t>(rt, 0x00FF, master_sound_line_value);              // andi.w #$FF,$10C050.l
    QV_ATL(e + 0x22, l22) QV_JSR(e + 0x22, e + 0x26, P.play);                                     /*~ bsr.w play */
    QV_ATL(e + 0x26, l26) QV_RTS(e + 0x26);                                                       // rts
    QV_END((master_sound_test_line<P>))
}
template <const channel_desc& P>
inline constexpr uint32_t channel_cases[] = {P.entry,        P.entry + 0x0A, P.entry + 0x10,
                                             P.entry + 0x1A, P.entry + 0x22, P.entry + 0x26};

constexpr channel_desc line_a{0x0043CA, 0x004442};
constexpr channel_desc line_b{0x0043F2, 0x004482};
constexpr channel_desc line_c{0x00441A, 0x0044CC};

// Play routine of channels a and c: on a press of bit 4 or 5 the request
// into the slot, 900 frames on its timer, the other timers 0, the status long
// 0xA00424 cleared.
struct play_desc {
    uint32_t entry, slot, timer, other1, other2;
};
template <const play_desc& P>
uint32_t master_sound_test_play(uint32_t pc) {
    constexpr uint32_t e = P.entry;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_pressed));   // move.w $100A12.l,d0
    QV_ATL(e + 0x06, l06) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));                // andi.w #$30,d0
    QV_ATL(e + 0x0A, l0a) QV_BCCL(qv_cond(c, QV_CC_EQ), e + 0x0A, e + 0x3E, l3e);       // beq.w  e+$3E
    QV_ATL(e + 0x0E, l0e) SET_DW(0, qv_load_at<uint16_t>(rt, master_sound_line_value)); // move.w $10C050.l,d0
    QV_ATL(e + 0x14, l14) SET_D(0, qv_swap(c, D(0)));                                   // swap   d0
    QV_ATL(e + 0x16, l16) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                      // move.w #$40,d0
    QV_ATL(e + 0x1A, l1a) qv_wr<uint32_t>(rt, P.slot, qv_move<uint32_t>(c, D(0)));      // move.l d0,slot
    QV_ATL(e + 0x20, l20) qv_move_at<uint16_t>(rt, P.timer, 900);                       // move.w #900,timer
    QV_ATL(e + 0x28, l28) qv_move_at<uint16_t>(rt, P.other1, 0);                        // move.w #0,other1
    QV_ATL(e + 0x30, l30) qv_move_at<uint16_t>(rt, P.other2, 0);                        // move.w #0,other2
    QV_ATL(e + 0x38, l38) qv_clr_at<uint32_t>(rt, 0xA00424);                            // clr.l  $A00424.l
    QV_ATL(e + 0x3E, l3e) QV_RTS(e + 0x3E);                                             // rts
    QV_END((master_sound_test_play<P>))
}
template <const play_desc& P>
inline constexpr uint32_t play_cases[] = {P.entry,        P.entry + 0x06, P.entry + 0x0A, P.entry + 0x0E,
                                          P.entry + 0x14, P.entry + 0x16, P.entry + 0x1A, P.entry + 0x20,
                                          P.entry + 0x28, P.entry + 0x30, P.entry + 0x38, P.entry + 0x3E};

constexpr play_desc play_a{0x004442, 0xA00820, 0x10C052, 0x10C054, 0x10C056};
constexpr play_desc play_c{0x0044CC, 0xA00220, 0x10C056, 0x10C052, 0x10C054};

}  // namespace

// ---- single routines --------------------------------------------------------------------

// The menu's previous line, without the second test of the other pages.
uint32_t master_test_menu_prev_line(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0040F0)
    QV_AT(0x0040F0) qv_subi_at<uint16_t>(rt, 1, 0x901B20);                        // subq.w  #1,$901B20.l
    QV_AT(0x0040F6) QV_BCC(qv_cond(c, QV_CC_PL), 0x0040F6, 0x004102);             // bpl.w   $004102
    QV_AT(0x0040FA) qv_move_at<uint16_t>(rt, 0x901B20, 8);                        // move.w  #8,$901B20.l
    QV_AT(0x004102) QV_RTS(0x004102);                                             // rts
    QV_END(master_test_menu_prev_line)
}

// Clears the pages' words, the sound-test timers and the status long every
// frame the menu runs; not the menu line, not the request slots.
uint32_t master_test_menu_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004120)
    QV_AT(0x004120) qv_clr_at<uint16_t>(rt, 0x100C40);                            // clr.w   $100C40.l
    QV_AT(0x004126) qv_clr_at<uint16_t>(rt, 0x901B22);                            // clr.w   $901B22.l
    QV_AT(0x00412C) qv_clr_at<uint16_t>(rt, 0x901B24);                            // clr.w   $901B24.l
    QV_AT(0x004132) qv_clr_at<uint16_t>(rt, 0x901B26);                            // clr.w   $901B26.l
    QV_AT(0x004138) qv_clr_at<uint16_t>(rt, 0x901B90);                            // clr.w   $901B90.l
    QV_AT(0x00413E) qv_clr_at<uint16_t>(rt, 0x901B92);                            // clr.w   $901B92.l
    QV_AT(0x004144) qv_clr_at<uint16_t>(rt, 0x901B98);                            // clr.w   $901B98.l
    QV_AT(0x00414A) qv_clr_at<uint16_t>(rt, 0x901B28);                            // clr.w   $901B28.l
    QV_AT(0x004150) qv_clr_at<uint16_t>(rt, 0x901BA0);                            // clr.w   $901BA0.l
    QV_AT(0x004156) qv_clr_at<uint16_t>(rt, 0x901BA2);                            // clr.w   $901BA2.l
    QV_AT(0x00415C) qv_clr_at<uint16_t>(rt, 0x901BA4);                            // clr.w   $901BA4.l
    QV_AT(0x004162) qv_clr_at<uint16_t>(rt, 0x901BA6);                            // clr.w   $901BA6.l
    QV_AT(0x004168) qv_clr_at<uint16_t>(rt, 0x901ED0);                            // clr.w   $901ED0.l
    QV_AT(0x00416E) qv_clr_at<uint16_t>(rt, 0x901BA8);                            // clr.w   $901BA8.l
    QV_AT(0x004174) qv_clr_at<uint16_t>(rt, 0x902280);                            // clr.w   $902280.l
    QV_AT(0x00417A) qv_clr_at<uint16_t>(rt, 0x10C052);                            // clr.w   $10C052.l
    QV_AT(0x004180) qv_clr_at<uint16_t>(rt, 0x10C054);                            // clr.w   $10C054.l
    QV_AT(0x004186) qv_clr_at<uint16_t>(rt, 0x10C056);                            // clr.w   $10C056.l
    QV_AT(0x00418C) qv_clr_at<uint32_t>(rt, 0xA00424);                            // clr.l   $A00424.l
    QV_AT(0x004192) QV_JSR(0x004192, 0x004196, 0x0041D0);                         /*~ bsr.w $0041D0 */
    QV_AT(0x004196) QV_JSR(0x004196, 0x00419A, 0x00419C);                         /*~ bsr.w $00419C */
    QV_AT(0x00419A) QV_RTS(0x00419A);                                             // rts
    QV_END(master_test_menu_reset)
}

uint32_t master_test_lever_marks_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0041D0)
    QV_AT(0x0041D0) SET_A(0, 0x902282);                                           // lea     $902282.l,a0
    QV_AT(0x0041D6) SET_DW(7, qv_move<uint16_t>(c, 7));                           // move.w  #7,d7
    QV_AT(0x0041DA) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));           // move.w  #0,(a0)+
                    SET_A(0, A(0) + 2);
    QV_AT(0x0041DE) QV_DBCC(QV_CC_F, 7, 0x0041DE, 0x0041DA);                      // dbra    d7,$0041DA
    QV_AT(0x0041E2) QV_RTS(0x0041E2);                                             // rts
    QV_END(master_test_lever_marks_clear)
}

// Channel b's play routine: the status long is cleared only for a value
// other than 0.
uint32_t master_sound_test_play_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004482)
    QV_AT(0x004482) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_pressed));   // move.w  $100A12.l,d0
    QV_AT(0x004488) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));                // andi.w  #$30,d0
    QV_AT(0x00448C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00448C, 0x0044CA);             // beq.w   $0044CA
    QV_AT(0x004490) SET_DW(0, qv_load_at<uint16_t>(rt, master_sound_line_value)); // move.w  $10C050.l,d0
    QV_AT(0x004496) SET_D(0, qv_swap(c, D(0)));                                   // swap    d0
    QV_AT(0x004498) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                      // move.w  #$40,d0
    QV_AT(0x00449C) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0)));    // move.l  d0,$A00420.l
    QV_AT(0x0044A2) qv_move_at<uint16_t>(rt, 0x10C054, 900);                      // move.w  #900,$10C054.l
    QV_AT(0x0044AA) qv_move_at<uint16_t>(rt, 0x10C052, 0);                        // move.w  #0,$10C052.l
    QV_AT(0x0044B2) qv_move_at<uint16_t>(rt, 0x10C056, 0);                        // move.w  #0,$10C056.l
    QV_AT(0x0044BA) qv_tst_at<uint16_t>(rt, master_sound_line_value);             // tst.w   $10C050.l
    QV_AT(0x0044C0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0044C0, 0x0044CA);             // beq.w   $0044CA
    QV_AT(0x0044C4) qv_clr_at<uint32_t>(rt, 0xA00424);                            // clr.l   $A00424.l
    QV_AT(0x0044CA) QV_RTS(0x0044CA);                                             // rts
    QV_END(master_sound_test_play_b)
}

// Page 2's exit line: back to the menu and the three slots cleared.
uint32_t master_test_page2_exit_line(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00450C)
    QV_AT(0x00450C) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_pressed));   // move.w  $100A12.l,d0
    QV_AT(0x004512) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));                // andi.w  #$30,d0
    QV_AT(0x004516) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004516, 0x004540);             // beq.w   $004540
    QV_AT(0x00451A) qv_move_at<uint16_t>(rt, master_test_page, 0);                // move.w  #0,$100C14.l
    QV_AT(0x004522) qv_move_at<uint32_t>(rt, 0xA00820, 0);                        // move.l  #0,$A00820.l
    QV_AT(0x00452C) qv_move_at<uint32_t>(rt, 0xA00420, 0);                        // move.l  #0,$A00420.l
    QV_AT(0x004536) qv_move_at<uint32_t>(rt, 0xA00220, 0);                        // move.l  #0,$A00220.l
    QV_AT(0x004540) QV_RTS(0x004540);                                             // rts
    QV_END(master_test_page2_exit_line)
}

// The status byte 0xA00425: 0x80 shows 1, 0x81 shows 2, anything else 0.
uint32_t master_sound_status_show(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004542)
    QV_AT(0x004542) qv_cmpi_at<uint8_t>(rt, 0x80, 0xA00425);                      // cmpi.b  #$80,$A00425.l
    QV_AT(0x00454A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00454A, 0x004564);             // beq.w   $004564
    QV_AT(0x00454E) qv_cmpi_at<uint8_t>(rt, 0x81, 0xA00425);                      // cmpi.b  #$81,$A00425.l
    QV_AT(0x004556) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004556, 0x00456E);             // beq.w   $00456E
    QV_AT(0x00455A) qv_move_at<uint16_t>(rt, 0x901ED0, 0);                        // move.w  #0,$901ED0.l
    QV_AT(0x004562) QV_RTS(0x004562);                                             // rts
    QV_AT(0x004564) qv_move_at<uint16_t>(rt, 0x901ED0, 1);                        // move.w  #1,$901ED0.l
    QV_AT(0x00456C) QV_RTS(0x00456C);                                             // rts
    QV_AT(0x00456E) qv_move_at<uint16_t>(rt, 0x901ED0, 2);                        // move.w  #2,$901ED0.l
    QV_AT(0x004576) QV_RTS(0x004576);                                             // rts
    QV_END(master_sound_status_show)
}

// The cabinet position of the settings to the slave's link routine; the
// sync flag 0x901B80 always ends 0 (the last of the writes is a zero word
// move, whatever the link word 0x900208 holds).
uint32_t master_test_setting_sync(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0049C8)
    QV_AT(0x0049C8) qv_copy_at<uint16_t>(rt, 0x901B50, 0x900228);                 // move.w  $901B50.l,$900228.l
    QV_AT(0x0049D2) qv_tst_at<uint16_t>(rt, 0x900208);                            /*~ tst.w $900208.l */
    QV_AT(0x0049D8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0049D8, 0x0049E6);             /*~ beq.w $0049E6 */
    QV_AT(0x0049DC) qv_move_at<uint16_t>(rt, 0x901B80, 1);                        /*~ move.w #1,$901B80.l */
    QV_AT(0x0049E4)                                                               /*~ nop */
    QV_AT(0x0049E6) qv_move_at<uint16_t>(rt, 0x901B80, 0);                        // move.w  #0,$901B80.l
    QV_AT(0x0049EE) QV_RTS(0x0049EE);                                             // rts
    QV_END(master_test_setting_sync)
}

namespace {

constexpr master_mailbox_desc post0_d{0x00419C, 0};

const uint32_t master_test_menu_prev_line_cases[] = {0x0040F0, 0x0040F6, 0x0040FA, 0x004102};
const uint32_t master_test_menu_reset_cases[] = {
    0x004120, 0x004126, 0x00412C, 0x004132, 0x004138, 0x00413E, 0x004144, 0x00414A, 0x004150, 0x004156, 0x00415C,
    0x004162, 0x004168, 0x00416E, 0x004174, 0x00417A, 0x004180, 0x004186, 0x00418C, 0x004192, 0x004196, 0x00419A};
const uint32_t master_test_lever_marks_clear_cases[] = {0x0041D0, 0x0041D6, 0x0041DA, 0x0041DE, 0x0041E2};
const uint32_t master_sound_test_play_b_cases[] = {0x004482, 0x004488, 0x00448C, 0x004490, 0x004496,
                                                   0x004498, 0x00449C, 0x0044A2, 0x0044AA, 0x0044B2,
                                                   0x0044BA, 0x0044C0, 0x0044C4, 0x0044CA};
const uint32_t master_test_page2_exit_line_cases[] = {0x00450C, 0x004512, 0x004516, 0x00451A,
                                                      0x004522, 0x00452C, 0x004536, 0x004540};
const uint32_t master_sound_status_show_cases[] = {0x004542, 0x00454A, 0x00454E, 0x004556, 0x00455A,
                                                   0x004562, 0x004564, 0x00456C, 0x00456E, 0x004576};
const uint32_t master_test_setting_sync_cases[] = {0x0049C8, 0x0049D2, 0x0049D8, 0x0049DC,
                                                   0x0049E4, 0x0049E6, 0x0049EE};

// The two table stretches: ori.b #n,d0 for the lever and line tables, then
// the value table's longs decoded as memory forms through address registers.
// Page 4's count assumes value longs of the form 0x00901Bxx (the count
// follows the decoding of the user's ROM; the ends are fixed).
constexpr x68_stretch rows[] = {
    x68_row(0x004332, 0x004332, 0x00438C, 23, X68_FALLS_OFF, 0x004390),
    x68_row(0x004866, 0x004866, 0x0048F6, 37, X68_FALLS_OFF, 0x0048F8),   /*~ 26 ori.b, 10 value forms */   // then rts
};

#define DESC(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
#define TDESC(name, fn, cases, entry, last, n) {name, entry, last, n, fn, cases, std::size(cases)}

}  // namespace

extern const qv_fn_desc master_test_page_lines_fns[] = {
    MASTER_TEST_LONE_RTS("master_test_idle", 0x00404E),
    MASTER_TEST_LONE_RTS("master_test_menu_no_move", 0x0040EE),
    DESC(master_test_menu_prev_line, 0x0040F0, 0x004102, 4),
    TDESC("master_test_menu_next_line", master_test_line_next<menu_next>, master_line_next_cases<menu_next>, 0x004104,
          0x00411E, 5),
    DESC(master_test_menu_reset, 0x004120, 0x00419A, 22),
    MASTER_MAILBOX_POST("master_mailbox_post0_d", post0_d),
    DESC(master_test_lever_marks_clear, 0x0041D0, 0x0041E2, 5),
    x68_stretch_desc<&qvm_rt, rows, 0>("master_test_page2_tables_data_stretch"),
    MASTER_TEST_LONE_RTS("master_test_page2_no_move", 0x004392),
    TDESC("master_test_page2_prev_line", master_test_line_prev<page2_prev>, line_prev_cases<page2_prev>, 0x004394,
          0x0043AC, 5),
    TDESC("master_test_page2_next_line", master_test_line_next<page2_next>, master_line_next_cases<page2_next>, 0x0043AE,
          0x0043C8, 5),
    TDESC("master_sound_test_line_a", master_sound_test_line<line_a>, channel_cases<line_a>, 0x0043CA, 0x0043F0, 6),
    TDESC("master_sound_test_line_b", master_sound_test_line<line_b>, channel_cases<line_b>, 0x0043F2, 0x004418, 6),
    TDESC("master_sound_test_line_c", master_sound_test_line<line_c>, channel_cases<line_c>, 0x00441A, 0x004440, 6),
    TDESC("master_sound_test_play_a", master_sound_test_play<play_a>, play_cases<play_a>, 0x004442, 0x004480, 12),
    DESC(master_sound_test_play_b, 0x004482, 0x0044CA, 14),
    TDESC("master_sound_test_play_c", master_sound_test_play<play_c>, play_cases<play_c>, 0x0044CC, 0x00450A, 12),
    DESC(master_test_page2_exit_line, 0x00450C, 0x004540, 8),
    DESC(master_sound_status_show, 0x004542, 0x004576, 10),
    MASTER_TEST_LONE_RTS("master_test_page3_no_move", 0x004668),
    TDESC("master_test_page3_prev_line", master_test_line_prev<page3_prev>, line_prev_cases<page3_prev>, 0x00466A,
          0x004682, 5),
    TDESC("master_test_page3_next_line", master_test_line_next<page3_next>, master_line_next_cases<page3_next>, 0x004684,
          0x00469E, 5),
    TDESC("master_test_page3_exit_line", master_test_exit_line<0x00478A>, exit_line_cases<0x00478A>, 0x00478A,
          0x0047A0, 5),
    x68_stretch_desc<&qvm_rt, rows, 1>("master_test_page4_tables_data_stretch"),
    TDESC("master_test_page4_prev_line", master_test_line_prev<page4_prev>, line_prev_cases<page4_prev>, 0x0048F8,
          0x004910, 5),
    TDESC("master_test_page4_next_line", master_test_line_next<page4_next>, master_line_next_cases<page4_next>, 0x004912,
          0x00492C, 5),
    TDESC("master_test_page4_exit_line", master_test_exit_line<0x0049B0>, exit_line_cases<0x0049B0>, 0x0049B0,
          0x0049C6, 5),
    DESC(master_test_setting_sync, 0x0049C8, 0x0049EE, 7),
};
extern const uint32_t master_test_page_lines_fns_n = std::size(master_test_page_lines_fns);
#undef DESC
#undef TDESC
