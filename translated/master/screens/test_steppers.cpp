// The value steppers of the developer pages 1, 2 and 5 and of test pages 3
// and 4. Each copies its value word V into master_test_cursor 0x100C20,
// calls the auto-repeat 0x00893A (switch bits 4 up, 5 down), copies the
// cursor back and then keeps V in its range, derives a second word from it or
// resets it. The developer steppers clear their page's leave request word L
// (0x10C012 page 1, 0x10C014 page 2, 0x10C02E page 5); page 2's reset V (or
// its derived word) while switch bits 4 and 5 are held and bits 0-3 are not
// (0x100A10 AND 0x3F = 0x30), and branch to the lone rts 0x00306E otherwise.
// The test-page steppers (V = the page's line value word) mostly wait until
// the page has been called 30 times (0x100C40 - 30 not negative). They
// change D0, D1 and A0 (the auto-repeat), never A1 or A2.
//
// Wrap to 0-N: a negative V becomes N, N + 1 to 0x7FFF become 0.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_test_cursor = 0x100C20;
constexpr uint32_t master_switch_word = 0x100A10;
constexpr uint32_t master_test_page_frames = 0x100C40;
constexpr uint32_t master_test_cursor_repeat_b = 0x00893A;
constexpr uint32_t master_devtest_return = 0x00306E;
constexpr uint32_t master_devtest_sprite_size = 0x002F74;
constexpr uint32_t leave_p1 = 0x10C012, leave_p2 = 0x10C014, leave_p5 = 0x10C02E;

// ---- plain: no range rule ---------------------------------------------------------------

struct plain_desc {
    uint32_t entry, value, leave, call_size;   // call: bsr.w (4) or jsr abs.l (6)
};
template <const plain_desc& P>
uint32_t master_devtest_step_plain(uint32_t pc) {
    constexpr uint32_t e = P.entry, k = e + 0x0A + P.call_size;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e, l0) qv_copy_at<uint16_t>(rt, P.value, master_test_cursor);              // move.w  V,$100C20.l
    QV_ATL(e + 0x0A, lc) QV_JSR(e + 0x0A, k, master_test_cursor_repeat_b);            // bsr.w / jsr $893A
    QV_ATL(k, lk) qv_copy_at<uint16_t>(rt, master_test_cursor, P.value);              // move.w  $100C20.l,V
    QV_ATL(k + 0x0A, ll) qv_move_at<uint16_t>(rt, P.leave, 0);                        // move.w  #0,L
    QV_ATL(k + 0x12, lr) QV_RTS(k + 0x12);                                            // rts
    QV_END((master_devtest_step_plain<P>))
}
template <const plain_desc& P>
inline constexpr uint32_t plain_cases[] = {P.entry, P.entry + 0x0A, P.entry + 0x0A + P.call_size,
                                           P.entry + 0x14 + P.call_size, P.entry + 0x1C + P.call_size};

constexpr plain_desc step_902204{0x002E3E, 0x902204, leave_p1, 4};
constexpr plain_desc step_902206{0x002E60, 0x902206, leave_p1, 4};
constexpr plain_desc step_902208{0x002E82, 0x902208, leave_p1, 4};
constexpr plain_desc step_90220a{0x002EA4, 0x90220A, leave_p1, 4};
constexpr plain_desc step_90220c{0x002EC6, 0x90220C, leave_p1, 4};
constexpr plain_desc step_902216{0x0037BC, 0x902216, leave_p5, 6};
constexpr plain_desc step_902218{0x0037E0, 0x902218, leave_p5, 6};

// ---- scaled x16 (developer page 2): the derived word is 16 times the operator's word -------------

struct scaled_desc {
    uint32_t entry, value, derived;
    uint16_t reset;
    uint32_t reset_at, rts_at;   // after a bne.s (0x0030A8) or a bne.w; clr.w or move.w #$400
};
template <const scaled_desc& P>
uint32_t master_devtest_scaled(uint32_t pc) {
    constexpr uint32_t e = P.entry;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) qv_copy_at<uint16_t>(rt, P.value, master_test_cursor);       // move.w  V,$100C20.l
    QV_ATL(e + 0x0A, l0a) QV_JSR(e + 0x0A, e + 0x0E, master_test_cursor_repeat_b);     // bsr.w   $00893A
    QV_ATL(e + 0x0E, l0e) qv_copy_at<uint16_t>(rt, master_test_cursor, P.value);       // move.w  $100C20.l,V
    QV_ATL(e + 0x18, l18) SET_DW(0, qv_load_at<uint16_t>(rt, P.value));                // move.w  V,d0
    QV_ATL(e + 0x1E, l1e) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 4));                    // asl.w   #4,d0
    QV_ATL(e + 0x20, l20) qv_wr<uint16_t>(rt, P.derived, qv_move<uint16_t>(c, DW(0))); // move.w  d0,derived
    QV_ATL(e + 0x26, l26) qv_move_at<uint16_t>(rt, leave_p2, 0);                       // move.w  #0,$10C014.l
    QV_ATL(e + 0x2E, l2e) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_word));     // move.w  $100A10.l,d0
    QV_ATL(e + 0x34, l34) SET_DW(0, qv_and<uint16_t>(c, 0x003F, DW(0)));               // andi.w  #$3F,d0
    QV_ATL(e + 0x38, l38) qv_cmp<uint16_t>(c, 0x0030, DW(0));                          // cmpi.w  #$30,d0
    QV_ATL(e + 0x3C, l3c) QV_JMP_CC(qv_cond(c, QV_CC_NE), e + 0x3C, master_devtest_return);  // bne     $00306E
    QV_ATL(P.reset_at, lz) qv_move_at<uint16_t>(rt, P.derived, P.reset);               // clr.w / move.w #reset,derived
    QV_ATL(P.rts_at, lr) QV_RTS(P.rts_at);                                             // rts
    QV_END((master_devtest_scaled<P>))
}
template <const scaled_desc& P>
inline constexpr uint32_t scaled_cases[] = {
    P.entry,        P.entry + 0x0A, P.entry + 0x0E, P.entry + 0x18, P.entry + 0x1E, P.entry + 0x20, P.entry + 0x26,
    P.entry + 0x2E, P.entry + 0x34, P.entry + 0x38, P.entry + 0x3C, P.reset_at,     P.rts_at};

constexpr scaled_desc scaled_902304{0x0030A8, 0x902316, 0x902304, 0, 0x0030E6, 0x0030EC};
constexpr scaled_desc scaled_902306{0x0030EE, 0x902318, 0x902306, 0, 0x00312E, 0x003134};
constexpr scaled_desc scaled_902308{0x003136, 0x90231A, 0x902308, 0, 0x003176, 0x00317C};
constexpr scaled_desc scaled_90230a{0x00317E, 0x90231C, 0x90230A, 0x0400, 0x0031BE, 0x0031C6};

// ---- wrap to 0-N with the 30-call wait (test pages 3 and 4) ------------------------------------

struct wrap_desc {
    uint32_t entry, value;
    uint16_t top;
    uint32_t test_size;   // cmpi.w #0,V (8) or tst.w V (6): the same flags
};
template <const wrap_desc& P>
uint32_t master_test_line_wrap(uint32_t pc) {
    constexpr uint32_t e = P.entry, t = e + P.test_size;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) qv_cmpi_at<uint16_t>(rt, 30, master_test_page_frames);     // cmpi.w  #30,$100C40.l
    QV_ATL(e + 0x08, l08) QV_BCCL(qv_cond(c, QV_CC_MI), e + 0x08, t + 0x4A, lr);     // bmi.w   rts
    QV_ATL(e + 0x0C, l0c) qv_copy_at<uint16_t>(rt, P.value, master_test_cursor);     // move.w  V,$100C20.l
    QV_ATL(e + 0x16, l16) QV_JSR(e + 0x16, e + 0x1C, master_test_cursor_repeat_b);   // jsr     $893A.l
    QV_ATL(e + 0x1C, l1c) qv_copy_at<uint16_t>(rt, master_test_cursor, P.value);     // move.w  $100C20.l,V
    QV_ATL(e + 0x26, l26) qv_cmpi_at<uint16_t>(rt, 0, P.value);                      // cmpi.w #0,V / tst.w V
    QV_ATL(t + 0x26, lp) QV_BCCL(qv_cond(c, QV_CC_PL), t + 0x26, t + 0x36, lh);      // bpl.w   high test
    QV_ATL(t + 0x2A, ln) qv_move_at<uint16_t>(rt, P.value, P.top);                   // move.w  #N,V
    QV_ATL(t + 0x32, lb) QV_GOTOL(t + 0x32, t + 0x4A, lr);                           // bra.w   rts
    QV_ATL(t + 0x36, lh) qv_cmpi_at<uint16_t>(rt, uint16_t(P.top + 1), P.value);     // cmpi.w  #N+1,V
    QV_ATL(t + 0x3E, lm) QV_BCCL(qv_cond(c, QV_CC_MI), t + 0x3E, t + 0x4A, lr);      // bmi.w   rts
    QV_ATL(t + 0x42, lz) qv_move_at<uint16_t>(rt, P.value, 0);                       // move.w  #0,V
    QV_ATL(t + 0x4A, lr) QV_RTS(t + 0x4A);                                           // rts
    QV_END((master_test_line_wrap<P>))
}
template <const wrap_desc& P>
inline constexpr uint32_t wrap_cases[] = {
    P.entry,        P.entry + 0x08, P.entry + 0x0C, P.entry + 0x16, P.entry + 0x1C, P.entry + 0x26, P.entry + P.test_size + 0x26,
    P.entry + P.test_size + 0x2A, P.entry + P.test_size + 0x32, P.entry + P.test_size + 0x36,
    P.entry + P.test_size + 0x3E, P.entry + P.test_size + 0x42, P.entry + P.test_size + 0x4A};

constexpr wrap_desc wrap9{0x0046A0, 0x10C05A, 8, 8};
constexpr wrap_desc wrap5{0x00492E, 0x10C05E, 4, 6};

}  // namespace

// Page 1's entry number: a change calls the sprite-size reader before the
// copy back (it reads the new value from the cursor, the old one from V).
uint32_t master_devtest_step_902202(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002E08)
    QV_AT(0x002E08) qv_copy_at<uint16_t>(rt, 0x902202, master_test_cursor);      // move.w  $902202.l,$100C20.l
    QV_AT(0x002E12) QV_JSR(0x002E12, 0x002E16, master_test_cursor_repeat_b);     // bsr.w   $00893A
    QV_AT(0x002E16) SET_DW(0, qv_load_at<uint16_t>(rt, master_test_cursor));     // move.w  $100C20.l,d0
    QV_AT(0x002E1C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902202), DW(0));   // cmp.w   $902202.l,d0
    QV_AT(0x002E22) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002E22, 0x002E2A);            // beq.w   $002E2A
    QV_AT(0x002E26) QV_JSR(0x002E26, 0x002E2A, master_devtest_sprite_size);      // bsr.w   $002F74
    QV_AT(0x002E2A) qv_copy_at<uint16_t>(rt, master_test_cursor, 0x902202);      // move.w  $100C20.l,$902202.l
    QV_AT(0x002E34) qv_move_at<uint16_t>(rt, leave_p1, 0);                       // move.w  #0,$10C012.l
    QV_AT(0x002E3C) QV_RTS(0x002E3C);                                            // rts
    QV_END(master_devtest_step_902202)
}

// Page 1's colour: 0-15 by a mask.
uint32_t master_devtest_step_90220e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002EE8)
    QV_AT(0x002EE8) qv_copy_at<uint16_t>(rt, 0x90220E, master_test_cursor);      // move.w  $90220E.l,$100C20.l
    QV_AT(0x002EF2) QV_JSR(0x002EF2, 0x002EF6, master_test_cursor_repeat_b);     // bsr.w   $00893A
    QV_AT(0x002EF6) qv_copy_at<uint16_t>(rt, master_test_cursor, 0x90220E);      // move.w  $100C20.l,$90220E.l
    QV_AT(0x002F00) qv_andi_at<uint16_t>(rt, 0x000F, 0x90220E);                  // andi.w  #$F,$90220E.l
    QV_AT(0x002F08) qv_move_at<uint16_t>(rt, leave_p1, 0);                       // move.w  #0,$10C012.l
    QV_AT(0x002F10) QV_RTS(0x002F10);                                            // rts
    QV_END(master_devtest_step_90220e)
}

// Page 1's shape set: wrap to 0-5.
uint32_t master_devtest_step_902210(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002F12)
    QV_AT(0x002F12) qv_copy_at<uint16_t>(rt, 0x902210, master_test_cursor);      // move.w  $902210.l,$100C20.l
    QV_AT(0x002F1C) QV_JSR(0x002F1C, 0x002F20, master_test_cursor_repeat_b);     // bsr.w   $00893A
    QV_AT(0x002F20) qv_copy_at<uint16_t>(rt, master_test_cursor, 0x902210);      // move.w  $100C20.l,$902210.l
    QV_AT(0x002F2A) qv_tst_at<uint16_t>(rt, 0x902210);                           // tst.w   $902210.l
    QV_AT(0x002F30) QV_BCC(qv_cond(c, QV_CC_PL), 0x002F30, 0x002F40);            // bpl.w   $002F40
    QV_AT(0x002F34) qv_move_at<uint16_t>(rt, 0x902210, 5);                       // move.w  #5,$902210.l
    QV_AT(0x002F3C) QV_GOTO(0x002F3C, 0x002F54);                                 // bra.w   $002F54
    QV_AT(0x002F40) qv_cmpi_at<uint16_t>(rt, 6, 0x902210);                       // cmpi.w  #6,$902210.l
    QV_AT(0x002F48) QV_BCC(qv_cond(c, QV_CC_MI), 0x002F48, 0x002F54);            // bmi.w   $002F54
    QV_AT(0x002F4C) qv_move_at<uint16_t>(rt, 0x902210, 0);                       // move.w  #0,$902210.l
    QV_AT(0x002F54) qv_move_at<uint16_t>(rt, leave_p1, 0);                       // move.w  #0,$10C012.l
    QV_AT(0x002F5C) QV_RTS(0x002F5C);                                            // rts
    QV_END(master_devtest_step_902210)
}

// The lone rts 0x00306E (master_devtest_return, where page 2's other
// steppers branch when they do not reset) begins the stepper of the test
// object's model.
uint32_t master_devtest_step_902302(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00306E)
    QV_AT(0x00306E) QV_RTS(0x00306E);                                            // rts
    QV_AT(0x003070) qv_copy_at<uint16_t>(rt, 0x902302, master_test_cursor);      // move.w  $902302.l,$100C20.l
    QV_AT(0x00307A) QV_JSR(0x00307A, 0x00307E, master_test_cursor_repeat_b);     // bsr.w   $00893A
    QV_AT(0x00307E) qv_copy_at<uint16_t>(rt, master_test_cursor, 0x902302);      // move.w  $100C20.l,$902302.l
    QV_AT(0x003088) qv_move_at<uint16_t>(rt, leave_p2, 0);                       // move.w  #0,$10C014.l
    QV_AT(0x003090) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_word));     // move.w  $100A10.l,d0
    QV_AT(0x003096) SET_DW(0, qv_and<uint16_t>(c, 0x003F, DW(0)));               // andi.w  #$3F,d0
    QV_AT(0x00309A) qv_cmp<uint16_t>(c, 0x0030, DW(0));                          // cmpi.w  #$30,d0
    QV_AT(0x00309E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00309E, 0x00306E);            // bne.s   $00306E
    QV_AT(0x0030A0) qv_clr_at<uint16_t>(rt, 0x902302);                           // clr.w   $902302.l
    QV_AT(0x0030A6) QV_RTS(0x0030A6);                                            // rts
    QV_END(master_devtest_step_902302)
}

// The last word of the test object's record: wrap to 0-5, the two wrap
// writes standing after the routine's rts.
uint32_t master_devtest_step_90230c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0031C8)
    QV_AT(0x0031C8) qv_copy_at<uint16_t>(rt, 0x90230C, master_test_cursor);      // move.w  $90230C.l,$100C20.l
    QV_AT(0x0031D2) QV_JSR(0x0031D2, 0x0031D6, master_test_cursor_repeat_b);     // bsr.w   $00893A
    QV_AT(0x0031D6) qv_copy_at<uint16_t>(rt, master_test_cursor, 0x90230C);      // move.w  $100C20.l,$90230C.l
    QV_AT(0x0031E0) qv_tst_at<uint16_t>(rt, 0x90230C);                           // tst.w   $90230C.l
    QV_AT(0x0031E6) QV_BCC(qv_cond(c, QV_CC_MI), 0x0031E6, 0x003218);            // bmi.w   $003218
    QV_AT(0x0031EA) qv_cmpi_at<uint16_t>(rt, 6, 0x90230C);                       // cmpi.w  #6,$90230C.l
    QV_AT(0x0031F2) QV_BCC(qv_cond(c, QV_CC_PL), 0x0031F2, 0x003222);            // bpl.w   $003222
    QV_AT(0x0031F6) qv_move_at<uint16_t>(rt, leave_p2, 0);                       // move.w  #0,$10C014.l
    QV_AT(0x0031FE) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_word));     // move.w  $100A10.l,d0
    QV_AT(0x003204) SET_DW(0, qv_and<uint16_t>(c, 0x003F, DW(0)));               // andi.w  #$3F,d0
    QV_AT(0x003208) qv_cmp<uint16_t>(c, 0x0030, DW(0));                          // cmpi.w  #$30,d0
    QV_AT(0x00320C) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x00320C, master_devtest_return);  // bne.w $00306E
    QV_AT(0x003210) qv_clr_at<uint16_t>(rt, 0x90230C);                           // clr.w   $90230C.l
    QV_AT(0x003216) QV_RTS(0x003216);                                            // rts
    QV_AT(0x003218) qv_move_at<uint16_t>(rt, 0x90230C, 5);                       // move.w  #5,$90230C.l
    QV_AT(0x003220) QV_GOTO(0x003220, 0x0031F6);                                 // bra.s   $0031F6
    QV_AT(0x003222) qv_move_at<uint16_t>(rt, 0x90230C, 0);                       // move.w  #0,$90230C.l
    QV_AT(0x00322A) QV_GOTO(0x00322A, 0x0031F6);                                 // bra.s   $0031F6
    QV_END(master_devtest_step_90230c)
}

// The test object choice: every step flips it between 0 and 1.
uint32_t master_devtest_step_90230e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00322C)
    QV_AT(0x00322C) qv_copy_at<uint16_t>(rt, 0x90230E, master_test_cursor);      // move.w  $90230E.l,$100C20.l
    QV_AT(0x003236) QV_JSR(0x003236, 0x00323A, master_test_cursor_repeat_b);     // bsr.w   $00893A
    QV_AT(0x00323A) qv_copy_at<uint16_t>(rt, master_test_cursor, 0x90230E);      // move.w  $100C20.l,$90230E.l
    QV_AT(0x003244) qv_andi_at<uint16_t>(rt, 0x0001, 0x90230E);                  // andi.w  #1,$90230E.l
    QV_AT(0x00324C) qv_move_at<uint16_t>(rt, leave_p2, 0);                       // move.w  #0,$10C014.l
    QV_AT(0x003254) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_word));     // move.w  $100A10.l,d0
    QV_AT(0x00325A) SET_DW(0, qv_and<uint16_t>(c, 0x003F, DW(0)));               // andi.w  #$3F,d0
    QV_AT(0x00325E) qv_cmp<uint16_t>(c, 0x0030, DW(0));                          // cmpi.w  #$30,d0
    QV_AT(0x003262) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x003262, master_devtest_return);  // bne.w $00306E
    QV_AT(0x003266) qv_clr_at<uint16_t>(rt, 0x90230E);                           // clr.w   $90230E.l
    QV_AT(0x00326C) QV_RTS(0x00326C);                                            // rts
    QV_END(master_devtest_step_90230e)
}

// Test page 3's preset line: wrap to 0-21, then on every call past the wait
// the bonus pair of ROM entry V (0x0047A2 + 4 V) into the settings words
// 0x901B36 and 0x901B38.
uint32_t master_test_line_preset22(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0046F4)
    QV_AT(0x0046F4) qv_cmpi_at<uint16_t>(rt, 30, master_test_page_frames);       // cmpi.w  #30,$100C40.l
    QV_AT(0x0046FC) QV_BCC(qv_cond(c, QV_CC_MI), 0x0046FC, 0x004764);            // bmi.w   $004764
    QV_AT(0x004700) qv_copy_at<uint16_t>(rt, 0x10C05A, master_test_cursor);      // move.w  $10C05A.l,$100C20.l
    QV_AT(0x00470A) QV_JSR(0x00470A, 0x004710, master_test_cursor_repeat_b);     // jsr     $893A.l
    QV_AT(0x004710) qv_copy_at<uint16_t>(rt, master_test_cursor, 0x10C05A);      // move.w  $100C20.l,$10C05A.l
    QV_AT(0x00471A) qv_tst_at<uint16_t>(rt, 0x10C05A);                           // tst.w   $10C05A.l
    QV_AT(0x004720) QV_BCC(qv_cond(c, QV_CC_PL), 0x004720, 0x004730);            // bpl.w   $004730
    QV_AT(0x004724) qv_move_at<uint16_t>(rt, 0x10C05A, 21);                      // move.w  #21,$10C05A.l
    QV_AT(0x00472C) QV_GOTO(0x00472C, 0x004744);                                 // bra.w   $004744
    QV_AT(0x004730) qv_cmpi_at<uint16_t>(rt, 22, 0x10C05A);                      // cmpi.w  #22,$10C05A.l
    QV_AT(0x004738) QV_BCC(qv_cond(c, QV_CC_MI), 0x004738, 0x004744);            // bmi.w   $004744
    QV_AT(0x00473C) qv_move_at<uint16_t>(rt, 0x10C05A, 0);                       // move.w  #0,$10C05A.l
    // step: the preset copy
    QV_AT(0x004744) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C05A));               // move.w  $10C05A.l,d0
    QV_AT(0x00474A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x00474C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x00474E) SET_A(0, 0x0047A2);                                          // lea     $47A2,a0
    QV_AT(0x004752)                                                              // nop
    QV_AT(0x004754) qv_wr<uint16_t>(rt, 0x901B36,                                // move.w  0(a0,d0.w),$901B36.l
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
    QV_AT(0x00475C) qv_wr<uint16_t>(rt, 0x901B38,                                // move.w  2(a0,d0.w),$901B38.l
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
    QV_AT(0x004764) QV_RTS(0x004764);                                            // rts
    QV_END(master_test_line_preset22)
}

// Test page 3's toggle: no wait, every step flips 0/1.
uint32_t master_test_line_toggle_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004766)
    QV_AT(0x004766) qv_copy_at<uint16_t>(rt, 0x10C05A, master_test_cursor);      // move.w  $10C05A.l,$100C20.l
    QV_AT(0x004770) QV_JSR(0x004770, 0x004776, master_test_cursor_repeat_b);     // jsr     $893A.l
    QV_AT(0x004776) qv_copy_at<uint16_t>(rt, master_test_cursor, 0x10C05A);      // move.w  $100C20.l,$10C05A.l
    QV_AT(0x004780) qv_andi_at<uint16_t>(rt, 0x0001, 0x10C05A);                  // andi.w  #1,$10C05A.l
    QV_AT(0x004788) QV_RTS(0x004788);                                            // rts
    QV_END(master_test_line_toggle_a)
}

// Test page 4's toggle: after the wait, every step flips 0/1.
uint32_t master_test_line_toggle_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004980)
    QV_AT(0x004980) qv_cmpi_at<uint16_t>(rt, 30, master_test_page_frames);       // cmpi.w  #30,$100C40.l
    QV_AT(0x004988) QV_BCC(qv_cond(c, QV_CC_MI), 0x004988, 0x0049AE);            // bmi.w   $0049AE
    QV_AT(0x00498C) qv_copy_at<uint16_t>(rt, 0x10C05E, master_test_cursor);      // move.w  $10C05E.l,$100C20.l
    QV_AT(0x004996) QV_JSR(0x004996, 0x00499C, master_test_cursor_repeat_b);     // jsr     $893A.l
    QV_AT(0x00499C) qv_copy_at<uint16_t>(rt, master_test_cursor, 0x10C05E);      // move.w  $100C20.l,$10C05E.l
    QV_AT(0x0049A6) qv_andi_at<uint16_t>(rt, 0x0001, 0x10C05E);                  // andi.w  #1,$10C05E.l
    QV_AT(0x0049AE) QV_RTS(0x0049AE);                                            // rts
    QV_END(master_test_line_toggle_b)
}

namespace {

const uint32_t master_devtest_step_902202_cases[] = {0x002E08, 0x002E12, 0x002E16, 0x002E1C, 0x002E22,
                                                     0x002E26, 0x002E2A, 0x002E34, 0x002E3C};
const uint32_t master_devtest_step_90220e_cases[] = {0x002EE8, 0x002EF2, 0x002EF6, 0x002F00, 0x002F08, 0x002F10};
const uint32_t master_devtest_step_902210_cases[] = {0x002F12, 0x002F1C, 0x002F20, 0x002F2A, 0x002F30, 0x002F34,
                                                     0x002F3C, 0x002F40, 0x002F48, 0x002F4C, 0x002F54, 0x002F5C};
const uint32_t master_devtest_step_902302_cases[] = {0x00306E, 0x003070, 0x00307A, 0x00307E, 0x003088, 0x003090,
                                                     0x003096, 0x00309A, 0x00309E, 0x0030A0, 0x0030A6};
const uint32_t master_devtest_step_90230c_cases[] = {0x0031C8, 0x0031D2, 0x0031D6, 0x0031E0, 0x0031E6, 0x0031EA,
                                                     0x0031F2, 0x0031F6, 0x0031FE, 0x003204, 0x003208, 0x00320C,
                                                     0x003210, 0x003216, 0x003218, 0x003220, 0x003222, 0x00322A};
const uint32_t master_devtest_step_90230e_cases[] = {0x00322C, 0x003236, 0x00323A, 0x003244, 0x00324C, 0x003254,
                                                     0x00325A, 0x00325E, 0x003262, 0x003266, 0x00326C};
const uint32_t master_test_line_preset22_cases[] = {
    0x0046F4, 0x0046FC, 0x004700, 0x00470A, 0x004710, 0x00471A, 0x004720, 0x004724, 0x00472C, 0x004730,
    0x004738, 0x00473C, 0x004744, 0x00474A, 0x00474C, 0x00474E, 0x004752, 0x004754, 0x00475C, 0x004764};
const uint32_t master_test_line_toggle_a_cases[] = {0x004766, 0x004770, 0x004776, 0x004780, 0x004788};
const uint32_t master_test_line_toggle_b_cases[] = {0x004980, 0x004988, 0x00498C, 0x004996,
                                                    0x00499C, 0x0049A6, 0x0049AE};

#define DESC(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
#define PLAIN(name, d) \
    {name, d.entry, d.entry + 0x1C + d.call_size, 5, master_devtest_step_plain<d>, plain_cases<d>, 5}
#define SCALED(name, d) {name, d.entry, d.rts_at, 13, master_devtest_scaled<d>, scaled_cases<d>, 13}
#define WRAP(name, d) \
    {name, d.entry, d.entry + d.test_size + 0x4A, 13, master_test_line_wrap<d>, wrap_cases<d>, 13}

}  // namespace

extern const qv_fn_desc master_test_steppers_fns[] = {
    DESC(master_devtest_step_902202, 0x002E08, 0x002E3C, 9),
    PLAIN("master_devtest_step_902204", step_902204),
    PLAIN("master_devtest_step_902206", step_902206),
    PLAIN("master_devtest_step_902208", step_902208),
    PLAIN("master_devtest_step_90220a", step_90220a),
    PLAIN("master_devtest_step_90220c", step_90220c),
    DESC(master_devtest_step_90220e, 0x002EE8, 0x002F10, 6),
    DESC(master_devtest_step_902210, 0x002F12, 0x002F5C, 12),
    DESC(master_devtest_step_902302, 0x00306E, 0x0030A6, 11),
    SCALED("master_devtest_scaled_902304", scaled_902304),
    SCALED("master_devtest_scaled_902306", scaled_902306),
    SCALED("master_devtest_scaled_902308", scaled_902308),
    SCALED("master_devtest_scaled_90230a", scaled_90230a),
    DESC(master_devtest_step_90230c, 0x0031C8, 0x00322A, 18),
    DESC(master_devtest_step_90230e, 0x00322C, 0x00326C, 11),
    PLAIN("master_devtest_step_902216", step_902216),
    PLAIN("master_devtest_step_902218", step_902218),
    WRAP("master_test_line_wrap9", wrap9),
    DESC(master_test_line_preset22, 0x0046F4, 0x004764, 20),
    DESC(master_test_line_toggle_a, 0x004766, 0x004788, 5),
    WRAP("master_test_line_wrap5", wrap5),
    DESC(master_test_line_toggle_b, 0x004980, 0x0049AE, 7),
};
extern const uint32_t master_test_steppers_fns_n = std::size(master_test_steppers_fns);
#undef DESC
#undef PLAIN
#undef SCALED
#undef WRAP
