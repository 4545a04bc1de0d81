// Test pages 6, 7 and 11, and the routines that pages 5 and 12 reach through
// their ROM tables: page 5's key routines (no key; next line 0-9), its line
// routines (line 0 clears the tallies, the others do nothing), and page 12's
// lever recording steps with the step that finishes the recording.
//
// Pages 6 and 11 count their calls in master_test_page_frames 0x100C40 and
// let new presses of switch bits 4 and 5 leave only from the tenth call on;
// bit 6 of the dual-port word 0xA0000A leaves on any call. Page 11 posts the
// mailbox request with parameter 3 on every call. Page 7 leaves on a new
// press of bit 5 (tested first) and flips 0x901B2A on a new press of bit 4.
//
// Lever step k (entry 0x004C92 + 0x32 k), with D7.w non-zero (a new press of
// switch bit 6): the channel's low byte less its calibration into settings
// word S, the step index 0x902280 + 1, the step's mark M = 0xFFFF; every call
// clears the timer 0x10C060. The last step counts 0x10C060 and, on its 121st
// call, marks the recording complete (0x901B56 = 1) and leaves.
//
// The tables stand where the code stands: page 5's key and line tables
// (0x004A42-0x004A79) run on into the lone rts 0x004A7A; the lever table
// (0x004C6E-0x004C91) runs on into step 0. Entered at a table address their
// ori.b #n,d0 words OR the entries' low bytes into D0.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/master/screens/test_page_kit.h"

namespace {

constexpr uint32_t master_test_page = 0x100C14;
constexpr uint32_t master_test_page_shown = 0x900014;
constexpr uint32_t master_switch_pressed = 0x100A12;
constexpr uint32_t master_switch_pressed_lo = 0x100A13;   // byte
constexpr uint32_t master_test_page_frames = 0x100C40;
constexpr uint32_t master_test_lever_index = 0x902280;
constexpr uint32_t master_test_lever_timer = 0x10C060;

struct lever_step_desc {
    uint32_t entry, channel, calibration, setting, mark;
};
template <const lever_step_desc& P>
uint32_t master_test_lever_step(uint32_t pc) {
    constexpr uint32_t e = P.entry;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) qv_tst<uint16_t>(c, DW(7));                                        // tst.w   d7
    QV_ATL(e + 0x02, l02) QV_BCCL(qv_cond(c, QV_CC_EQ), e + 0x02, e + 0x2A, l2a);            // beq.w   e+$2A
    QV_ATL(e + 0x06, l06) SET_DW(0, qv_load_at<uint16_t>(rt, P.channel));                    // move.w  C,d0
    QV_ATL(e + 0x0C, l0c) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));                     // andi.w  #$FF,d0
    QV_ATL(e + 0x10, l10) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, P.calibration), DW(0)));  // sub.w K,d0
    QV_ATL(e + 0x16, l16) qv_wr<uint16_t>(rt, P.setting, qv_move<uint16_t>(c, DW(0)));       // move.w  d0,S
    QV_ATL(e + 0x1C, l1c) qv_addi_at<uint16_t>(rt, 1, master_test_lever_index);              // addq.w  #1,$902280.l
    QV_ATL(e + 0x22, l22) qv_move_at<uint16_t>(rt, P.mark, 0xFFFF);                          // move.w  #$FFFF,M
    QV_ATL(e + 0x2A, l2a) qv_clr_at<uint16_t>(rt, master_test_lever_timer);                  // clr.w   $10C060.l
    QV_ATL(e + 0x30, l30) QV_RTS(e + 0x30);                                                  // rts
    QV_END((master_test_lever_step<P>))
}
template <const lever_step_desc& P>
inline constexpr uint32_t lever_step_cases[] = {P.entry,        P.entry + 0x02, P.entry + 0x06, P.entry + 0x0C,
                                                P.entry + 0x10, P.entry + 0x16, P.entry + 0x1C, P.entry + 0x22,
                                                P.entry + 0x2A, P.entry + 0x30};

constexpr lever_step_desc step0{0x004C92 + 0x32 * 0, 0xA00012, 0x9002C2, 0x901B70, 0x902282};
constexpr lever_step_desc step1{0x004C92 + 0x32 * 1, 0xA00012, 0x9002C2, 0x901B72, 0x902284};
constexpr lever_step_desc step2{0x004C92 + 0x32 * 2, 0xA00016, 0x9002C6, 0x901B74, 0x902286};
constexpr lever_step_desc step3{0x004C92 + 0x32 * 3, 0xA00016, 0x9002C6, 0x901B76, 0x902288};
constexpr lever_step_desc step4{0x004C92 + 0x32 * 4, 0xA00010, 0x9002C0, 0x901B78, 0x90228A};
constexpr lever_step_desc step5{0x004C92 + 0x32 * 5, 0xA00010, 0x9002C0, 0x901B7A, 0x90228C};
constexpr lever_step_desc step6{0x004C92 + 0x32 * 6, 0xA00014, 0x9002C4, 0x901B7C, 0x90228E};
constexpr lever_step_desc step7{0x004C92 + 0x32 * 7, 0xA00014, 0x9002C4, 0x901B7E, 0x902290};

constexpr master_line_next_desc page5_next{0x004A96, 0x901B26, 10};
constexpr master_mailbox_desc post3{0x004BEA, 3};

}  // namespace

// Line 0 of page 5: a yes/no choice 0x901BA8 flipped by every lever step;
// with yes, a new press of bit 0 or 6 clears the tallies, reloads the
// settings and takes the totals 0x903000/0x903004 from the NVRAM.
uint32_t master_test_clear_tallies_line(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004AB2)
    QV_AT(0x004AB2) qv_copy_at<uint16_t>(rt, 0x901BA8, 0x100C20);                // move.w  $901BA8.l,$100C20.l
    QV_AT(0x004ABC) QV_JSR(0x004ABC, 0x004AC2, 0x003EEA);                        // jsr     $3EEA.l
    QV_AT(0x004AC2) qv_copy_at<uint16_t>(rt, 0x100C20, 0x901BA8);                // move.w  $100C20.l,$901BA8.l
    QV_AT(0x004ACC) qv_andi_at<uint16_t>(rt, 0x0001, 0x901BA8);                  // andi.w  #1,$901BA8.l
    QV_AT(0x004AD4) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_pressed));  // move.w  $100A12.l,d0
    QV_AT(0x004ADA) SET_DW(0, qv_and<uint16_t>(c, 0x0041, DW(0)));               // andi.w  #$41,d0
    QV_AT(0x004ADE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004ADE, 0x004B14);            // beq.w   $004B14
    QV_AT(0x004AE2) qv_tst_at<uint16_t>(rt, 0x901BA8);                           // tst.w   $901BA8.l
    QV_AT(0x004AE8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004AE8, 0x004B14);            // beq.w   $004B14
    QV_AT(0x004AEC) QV_JSR(0x004AEC, 0x004AF0, 0x0029D2);                        // bsr.w   $0029D2
    QV_AT(0x004AF0) QV_JSR(0x004AF0, 0x004AF4, 0x0029F2);                        // bsr.w   $0029F2
    QV_AT(0x004AF4) SET_A(0, 0x181001);                                          // lea     $181001.l,a0
    QV_AT(0x004AFA) SET_A(1, 0x181009);                                          // lea     $181009.l,a1
    QV_AT(0x004B00) qv_movep_load<uint32_t>(rt, 0, A(0));                        // movep.l 0(a0),d0
    QV_AT(0x004B04) qv_movep_load<uint32_t>(rt, 1, A(1));                        // movep.l 0(a1),d1
    QV_AT(0x004B08) qv_wr<uint32_t>(rt, 0x903000, qv_move<uint32_t>(c, D(0)));   // move.l  d0,$903000.l
    QV_AT(0x004B0E) qv_wr<uint32_t>(rt, 0x903004, qv_move<uint32_t>(c, D(1)));   // move.l  d1,$903004.l
    QV_AT(0x004B14) QV_RTS(0x004B14);                                            // rts
    QV_END(master_test_clear_tallies_line)
}

uint32_t master_test_page_6(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004B18)
    QV_AT(0x004B18) qv_move_at<uint16_t>(rt, master_test_page_shown, 6);         // move.w  #6,$900014.l
    QV_AT(0x004B20) qv_addi_at<uint16_t>(rt, 1, master_test_page_frames);        // addq.w  #1,$100C40.l
    QV_AT(0x004B26) qv_cmpi_at<uint16_t>(rt, 10, master_test_page_frames);       // cmpi.w  #10,$100C40.l
    QV_AT(0x004B2E) QV_BCC(qv_cond(c, QV_CC_MI), 0x004B2E, 0x004B40);            // bmi.w   $004B40
    QV_AT(0x004B32) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_pressed));  // move.w  $100A12.l,d0
    QV_AT(0x004B38) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));               // andi.w  #$30,d0
    QV_AT(0x004B3C) QV_BCC(qv_cond(c, QV_CC_NE), 0x004B3C, 0x004B4E);            // bne.w   $004B4E
    QV_AT(0x004B40) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA0000A));               // move.w  $A0000A.l,d0
    QV_AT(0x004B46) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));               // andi.w  #$40,d0
    QV_AT(0x004B4A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004B4A, 0x004B56);            // beq.w   $004B56
    QV_AT(0x004B4E) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x004B56) QV_RTS(0x004B56);                                            // rts
    QV_END(master_test_page_6)
}

uint32_t master_test_page_7(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004B58)
    QV_AT(0x004B58) qv_move_at<uint16_t>(rt, master_test_page_shown, 7);         // move.w  #7,$900014.l
    QV_AT(0x004B60) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA0000A));               // move.w  $A0000A.l,d0
    QV_AT(0x004B66) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));               // andi.w  #$40,d0
    QV_AT(0x004B6A) QV_BCC(qv_cond(c, QV_CC_NE), 0x004B6A, 0x004B7A);            // bne.w   $004B7A
    QV_AT(0x004B6E) qv_btst_at(rt, 5, master_switch_pressed_lo);                 // btst    #5,$100A13.l
    QV_AT(0x004B76) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004B76, 0x004B84);            // beq.w   $004B84
    QV_AT(0x004B7A) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x004B82) QV_RTS(0x004B82);                                            // rts
    QV_AT(0x004B84) qv_btst_at(rt, 4, master_switch_pressed_lo);                 // btst    #4,$100A13.l
    QV_AT(0x004B8C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004B8C, 0x004BA4);            // beq.w   $004BA4
    QV_AT(0x004B90) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901B2A));               // move.w  $901B2A.l,d0
    QV_AT(0x004B96) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                    // addq.w  #1,d0
    QV_AT(0x004B98) SET_DW(0, qv_and<uint16_t>(c, 0x0001, DW(0)));               // andi.w  #1,d0
    QV_AT(0x004B9C) qv_wr<uint16_t>(rt, 0x901B2A, qv_move<uint16_t>(c, DW(0)));  // move.w  d0,$901B2A.l
    QV_AT(0x004BA2) QV_RTS(0x004BA2);                                            // rts
    QV_AT(0x004BA4) QV_RTS(0x004BA4);                                            // rts
    QV_END(master_test_page_7)
}

uint32_t master_test_page_11(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004BA6)
    QV_AT(0x004BA6) qv_move_at<uint16_t>(rt, master_test_page_shown, 11);        // move.w  #11,$900014.l
    QV_AT(0x004BAE) QV_JSR(0x004BAE, 0x004BB2, 0x004BEA);                        // bsr.w   $004BEA
    QV_AT(0x004BB2) qv_addi_at<uint16_t>(rt, 1, master_test_page_frames);        // addq.w  #1,$100C40.l
    QV_AT(0x004BB8) qv_cmpi_at<uint16_t>(rt, 10, master_test_page_frames);       // cmpi.w  #10,$100C40.l
    QV_AT(0x004BC0) QV_BCC(qv_cond(c, QV_CC_MI), 0x004BC0, 0x004BD2);            // bmi.w   $004BD2
    QV_AT(0x004BC4) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_pressed));  // move.w  $100A12.l,d0
    QV_AT(0x004BCA) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));               // andi.w  #$30,d0
    QV_AT(0x004BCE) QV_BCC(qv_cond(c, QV_CC_NE), 0x004BCE, 0x004BE0);            // bne.w   $004BE0
    QV_AT(0x004BD2) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA0000A));               // move.w  $A0000A.l,d0
    QV_AT(0x004BD8) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));               // andi.w  #$40,d0
    QV_AT(0x004BDC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004BDC, 0x004BE8);            // beq.w   $004BE8
    QV_AT(0x004BE0) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x004BE8) QV_RTS(0x004BE8);                                            // rts
    QV_END(master_test_page_11)
}

uint32_t master_test_lever_done(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004E22)
    QV_AT(0x004E22) qv_cmpi_at<uint16_t>(rt, 120, master_test_lever_timer);      // cmpi.w  #120,$10C060.l
    QV_AT(0x004E2A) QV_BCC(qv_cond(c, QV_CC_MI), 0x004E2A, 0x004E3E);            // bmi.w   $004E3E
    QV_AT(0x004E2E) qv_move_at<uint16_t>(rt, 0x901B56, 1);                       // move.w  #1,$901B56.l
    QV_AT(0x004E36) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x004E3E) qv_addi_at<uint16_t>(rt, 1, master_test_lever_timer);        // addq.w  #1,$10C060.l
    QV_AT(0x004E44) QV_RTS(0x004E44);                                            // rts
    QV_END(master_test_lever_done)
}

namespace {

const uint32_t master_test_clear_tallies_line_cases[] = {0x004AB2, 0x004ABC, 0x004AC2, 0x004ACC, 0x004AD4, 0x004ADA,
                                                         0x004ADE, 0x004AE2, 0x004AE8, 0x004AEC, 0x004AF0, 0x004AF4,
                                                         0x004AFA, 0x004B00, 0x004B04, 0x004B08, 0x004B0E, 0x004B14};
const uint32_t master_test_page_6_cases[] = {0x004B18, 0x004B20, 0x004B26, 0x004B2E, 0x004B32, 0x004B38,
                                             0x004B3C, 0x004B40, 0x004B46, 0x004B4A, 0x004B4E, 0x004B56};
const uint32_t master_test_page_7_cases[] = {0x004B58, 0x004B60, 0x004B66, 0x004B6A, 0x004B6E, 0x004B76,
                                             0x004B7A, 0x004B82, 0x004B84, 0x004B8C, 0x004B90, 0x004B96,
                                             0x004B98, 0x004B9C, 0x004BA2, 0x004BA4};
const uint32_t master_test_page_11_cases[] = {0x004BA6, 0x004BAE, 0x004BB2, 0x004BB8, 0x004BC0, 0x004BC4, 0x004BCA,
                                              0x004BCE, 0x004BD2, 0x004BD8, 0x004BDC, 0x004BE0, 0x004BE8};
const uint32_t master_test_lever_done_cases[] = {0x004E22, 0x004E2A, 0x004E2E, 0x004E36, 0x004E3E, 0x004E44};

// Page 5's two tables then the rts of master_test_page5_no_key; the lever
// table, which runs on into step 0.
constexpr x68_stretch rows[] = {
    x68_row(0x004A42, 0x004A42, 0x004A7A, 15, X68_FALLS_OFF, 0x004A7C),
    x68_row(0x004C6E, 0x004C6E, 0x004C8E, 9, X68_RUNS_ON, 0x004C92),
};

#define DESC(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
#define STEP(name, d) {name, d.entry, d.entry + 0x30, 10, master_test_lever_step<d>, lever_step_cases<d>, 10}

}  // namespace

extern const qv_fn_desc master_test_pages_b_fns[] = {
    x68_stretch_desc<&qvm_rt, rows, 0>("master_test_page5_tables_data_stretch"),
    {"master_test_page5_next_line", 0x004A96, 0x004AB0, 5, master_test_line_next<page5_next>,
     master_line_next_cases<page5_next>, 5},
    DESC(master_test_clear_tallies_line, 0x004AB2, 0x004B14, 18),
    MASTER_TEST_LONE_RTS("master_test_page5_line_idle", 0x004B16),
    DESC(master_test_page_6, 0x004B18, 0x004B56, 12),
    DESC(master_test_page_7, 0x004B58, 0x004BA4, 16),
    DESC(master_test_page_11, 0x004BA6, 0x004BE8, 13),
    MASTER_MAILBOX_POST("master_mailbox_post3", post3),
    x68_stretch_desc<&qvm_rt, rows, 1>("master_test_lever_table_data_stretch"),
    STEP("master_test_lever_step_0", step0),
    STEP("master_test_lever_step_1", step1),
    STEP("master_test_lever_step_2", step2),
    STEP("master_test_lever_step_3", step3),
    STEP("master_test_lever_step_4", step4),
    STEP("master_test_lever_step_5", step5),
    STEP("master_test_lever_step_6", step6),
    STEP("master_test_lever_step_7", step7),
    DESC(master_test_lever_done, 0x004E22, 0x004E44, 6),
};
extern const uint32_t master_test_pages_b_fns_n = std::size(master_test_pages_b_fns);
#undef DESC
#undef STEP
