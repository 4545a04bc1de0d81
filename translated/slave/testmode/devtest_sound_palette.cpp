// Developer page displays: the lever centring countdown, the sound test, the
// palette grid and the backdrop page, with the lone four-sprite routine that
// nothing in the program calls.
//
// The roots (slave_devtest_countdown, _sound, _palette, _backdrop) have no
// caller inside the program: the board's developer test mode puts them in
// place of the test loop's page routines. Each appends its page to the sprite
// list that the test loop has started and returns a value in D0.w, which the
// test loop writes to the sprite RAM word 0x718000.
#include <iterator>

#include "translated/slave/testmode/devtest_kit.h"

using namespace devtest;

namespace {
constexpr uint32_t countdown_word = 0x901F18;
constexpr uint32_t sound_cursor = 0x90221A;
constexpr uint32_t sound_a = 0x902216, sound_b = 0x902218;
constexpr uint32_t sound_bases = 0x10D124;   // 4 line bases
constexpr uint32_t sound_digits = 0x10D12C;  // 8 digit words
constexpr uint32_t palette_setting = 0x901B06;
constexpr uint32_t palette_digit = 0x10D13C;
constexpr uint32_t grid_toggle = 0x10D13E;
// The two roots: title, cursor, lines, numbers; title, column, flag, grid.
constexpr devtest_chain4 sound_root{0x002A68, {0x002A7A, 0x002AA8, 0x002AD0, 0x002AF8}};
constexpr devtest_chain4 palette_root{0x002C64, {0x002C76, 0x002CA8, 0x002CFA, 0x002D58}};
}  // namespace

// ---- lever centring countdown -------------------------------------------------------

uint32_t slave_devtest_countdown(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0029EC)
    QV_AT(0x0029EC) qv_move_at<uint16_t>(rt, print_base, 96);              // move.w #96,$105004.l
    QV_AT(0x0029F4) qv_move_at<uint32_t>(rt, print_args, 0x002A54);        // move.l #$2A54,$105000.l
    QV_AT(0x0029FE) QV_JSR(0x0029FE, 0x002A04, print_attr63);              // jsr $106AC.l
    QV_AT(0x002A04) SET_DW(0, qv_load_at<uint16_t>(rt, countdown_word));   // move.w $901F18.l,d0
    QV_AT(0x002A0A) QV_JSR(0x002A0A, 0x002A0E, 0x002A10);                  // bsr slave_devtest_countdown_sprite
    QV_AT(0x002A0E) QV_RTS(0x002A0E);                                      // rts
    QV_END(slave_devtest_countdown)
}

// The large digit {D0.w, 0, 512, 280, 32, 32, 255, 0}; the entry pointer is
// stored before the link word is written.
uint32_t slave_devtest_countdown_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002A10)
    QV_AT(0x002A10) load_a(rt, 0, list_entry);   // movea.l $109000.l,a0
    QV_AT(0x002A16) put(rt, 0, DW(0));           /*~ move.w d0,(a0)+ */
    QV_AT(0x002A18) put(rt, 0, 0);               /*~ move.w #0,(a0)+ */
    QV_AT(0x002A1C) put(rt, 0, 512);             /*~ move.w #512,(a0)+ */
    QV_AT(0x002A20) put(rt, 0, 280);             /*~ move.w #280,(a0)+ */
    QV_AT(0x002A24) put(rt, 0, 32);              /*~ move.w #32,(a0)+ */
    QV_AT(0x002A28) put(rt, 0, 32);              /*~ move.w #32,(a0)+ */
    QV_AT(0x002A2C) put(rt, 0, 255);             /*~ move.w #255,(a0)+ */
    QV_AT(0x002A30) put(rt, 0, 0);               /*~ move.w #0,(a0)+ */
    QV_AT(0x002A34) store_a(rt, 0, list_entry);  // move.l a0,$109000.l
    QV_AT(0x002A3A) load_a(rt, 0, list_link);    // movea.l $109004.l,a0
    QV_AT(0x002A40) link_count(rt, 0);           // move.w $109008.l,(a0)+
    QV_AT(0x002A46) store_a(rt, 0, list_link);   // move.l a0,$109004.l
    QV_AT(0x002A4C) count_up(rt);                // addq.w #1,$109008.l
    QV_AT(0x002A52) QV_RTS(0x002A52);            // rts
    QV_END(slave_devtest_countdown_sprite)
}

// ---- sound test ---------------------------------------------------------------------

// The four line bases cleared, the cursor's line marked 96 (the cursor is not
// tested: the master keeps it within 0-3).
uint32_t slave_devtest_sound_cursor(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002AA8)
    QV_AT(0x002AA8) SET_A(0, sound_bases);                                // lea $10D124.l,a0
    QV_AT(0x002AAE) SET_DW(7, qv_move<uint16_t>(c, 3));                   // move.w #3,d7
    QV_AT(0x002AB2) put(rt, 0, 0);                                        // move.w #0,(a0)+
    QV_AT(0x002AB6) QV_DBCC(QV_CC_F, 7, 0x002AB6, 0x002AB2);              // dbra d7,$2AB2
    QV_AT(0x002ABA) SET_A(0, sound_bases);                                // lea $10D124.l,a0
    QV_AT(0x002AC0) SET_DW(0, qv_load_at<uint16_t>(rt, sound_cursor));    // move.w $90221A.l,d0
    QV_AT(0x002AC6) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));             // asl.w #1,d0
    QV_AT(0x002AC8) mark(rt, 0, 0, 96);                                   // move.w #96,(0,a0,d0.w)
    QV_AT(0x002ACE) QV_RTS(0x002ACE);                                     // rts
    QV_END(slave_devtest_sound_cursor)
}

// The two sound numbers as eight hexadecimal digit sprites at the positions
// of the ROM table 0x2BE6.
uint32_t slave_devtest_sound_numbers(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002AF8)
    // step: the digits of both numbers
    QV_AT(0x002AF8) SET_DW(0, qv_load_at<uint16_t>(rt, sound_a));   // move.w $902216.l,d0
    QV_AT(0x002AFE) SET_A(0, sound_digits);                         // lea $10D12C.l,a0
    QV_AT(0x002B04) QV_JSR(0x002B04, 0x002B08, 0x002B6C);           // bsr slave_devtest_hex4
    QV_AT(0x002B08) SET_DW(0, qv_load_at<uint16_t>(rt, sound_b));   // move.w $902218.l,d0
    QV_AT(0x002B0E) SET_A(0, sound_digits + 8);                     // lea $10D134.l,a0
    QV_AT(0x002B14) QV_JSR(0x002B14, 0x002B18, 0x002B6C);           // bsr slave_devtest_hex4
    // step: eight digit sprites
    QV_AT(0x002B18) load_a(rt, 0, list_entry);                      // movea.l $109000.l,a0
    QV_AT(0x002B1E) load_a(rt, 1, list_link);                       // movea.l $109004.l,a1
    QV_AT(0x002B24) SET_A(5, 0x002BE6);                             // lea $2BE6.w,a5
    QV_AT(0x002B28) ;                                               /*~ nop */
    QV_AT(0x002B2A) SET_A(6, sound_digits);                         // lea $10D12C.l,a6
    QV_AT(0x002B30) SET_DW(7, qv_move<uint16_t>(c, 7));             // move.w #7,d7
    QV_AT(0x002B34) put(rt, 0, qv_rd<uint16_t>(rt, A(6))); SET_A(6, A(6) + 2);   // move.w (a6)+,(a0)+
    QV_AT(0x002B36) put(rt, 0, 0);                                  // move.w #0,(a0)+
    QV_AT(0x002B3A) put(rt, 0, qv_rd<uint16_t>(rt, A(5))); SET_A(5, A(5) + 2);   // move.w (a5)+,(a0)+
    QV_AT(0x002B3C) put(rt, 0, qv_rd<uint16_t>(rt, A(5))); SET_A(5, A(5) + 2);   // move.w (a5)+,(a0)+
    QV_AT(0x002B3E) put(rt, 0, 16);                                 // move.w #16,(a0)+
    QV_AT(0x002B42) put(rt, 0, 16);                                 // move.w #16,(a0)+
    QV_AT(0x002B46) put(rt, 0, 63);                                 // move.w #63,(a0)+
    QV_AT(0x002B4A) put(rt, 0, 0);                                  // move.w #0,(a0)+
    QV_AT(0x002B4E) link_count(rt, 1);                              // move.w $109008.l,(a1)+
    QV_AT(0x002B54) count_up(rt);                                   // addq.w #1,$109008.l
    QV_AT(0x002B5A) QV_DBCC(QV_CC_F, 7, 0x002B5A, 0x002B34);        // dbra d7,$2B34
    QV_AT(0x002B5E) store_a(rt, 0, list_entry);                     // move.l a0,$109000.l
    QV_AT(0x002B64) store_a(rt, 1, list_link);                      // move.l a1,$109004.l
    QV_AT(0x002B6A) QV_RTS(0x002B6A);                               // rts
    QV_END(slave_devtest_sound_numbers)
}

// ---- palette grid -------------------------------------------------------------------

// The digits F down to 0 in one column at x 336, from y 422 up by 20.
uint32_t slave_devtest_palette_column(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002CA8)
    QV_AT(0x002CA8) load_a(rt, 0, list_entry);                         // movea.l $109000.l,a0
    QV_AT(0x002CAE) load_a(rt, 1, list_link);                          // movea.l $109004.l,a1
    QV_AT(0x002CB4) SET_DW(6, qv_move<uint16_t>(c, 422));              // move.w #$1A6,d6
    QV_AT(0x002CB8) SET_DW(7, qv_move<uint16_t>(c, 15));               // move.w #15,d7
    QV_AT(0x002CBC) put(rt, 0, DW(7));                                 // move.w d7,(a0)+
    QV_AT(0x002CBE) put(rt, 0, 0);                                     // move.w #0,(a0)+
    QV_AT(0x002CC2) put(rt, 0, 336);                                   // move.w #336,(a0)+
    QV_AT(0x002CC6) put(rt, 0, DW(6));                                 // move.w d6,(a0)+
    QV_AT(0x002CC8) put(rt, 0, 16);                                    // move.w #16,(a0)+
    QV_AT(0x002CCC) put(rt, 0, 16);                                    // move.w #16,(a0)+
    QV_AT(0x002CD0) put(rt, 0, 63);                                    // move.w #63,(a0)+
    QV_AT(0x002CD4) put(rt, 0, 0);                                     // move.w #0,(a0)+
    QV_AT(0x002CD8) link_count(rt, 1);                                 // move.w $109008.l,(a1)+
    QV_AT(0x002CDE) count_up(rt);                                      // addq.w #1,$109008.l
    QV_AT(0x002CE4) SET_DW(6, qv_sub<uint16_t>(c, 20, DW(6)));         // subi.w #20,d6
    QV_AT(0x002CE8) QV_DBCC(QV_CC_F, 7, 0x002CE8, 0x002CBC);           // dbra d7,$2CBC
    QV_AT(0x002CEC) store_a(rt, 0, list_entry);                        // move.l a0,$109000.l
    QV_AT(0x002CF2) store_a(rt, 1, list_link);                         // move.l a1,$109004.l
    QV_AT(0x002CF8) QV_RTS(0x002CF8);                                  // rts
    QV_END(slave_devtest_palette_column)
}

// The master's setting 0x901B06 as one digit: 0 for zero, 1 for any other value.
uint32_t slave_devtest_palette_flag(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002CFA)
    // step: the digit
    QV_AT(0x002CFA) qv_clr_at<uint16_t>(rt, palette_digit);                     // clr.w $10D13C.l
    QV_AT(0x002D00) qv_tst_at<uint16_t>(rt, palette_setting);                    // tst.w $901B06.l
    QV_AT(0x002D06) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002D06, 0x002D10);            // beq.w $2D10
    QV_AT(0x002D0A) qv_addi_at<uint16_t>(rt, 1, palette_digit);                  // addq.w #1,$10D13C.l
    // step: its sprite {digit, 0, 288, 288, 16, 16, 63, 0}
    QV_AT(0x002D10) load_a(rt, 0, list_entry);                                   // movea.l $109000.l,a0
    QV_AT(0x002D16) load_a(rt, 1, list_link);                                    // movea.l $109004.l,a1
    QV_AT(0x002D1C) put(rt, 0, qv_rd<uint16_t>(rt, palette_digit));              // move.w $10D13C.l,(a0)+
    QV_AT(0x002D22) put(rt, 0, 0);                                               /*~ move.w #0,(a0)+ */
    QV_AT(0x002D26) put(rt, 0, 288);                                             /*~ move.w #288,(a0)+ */
    QV_AT(0x002D2A) put(rt, 0, 288);                                             /*~ move.w #288,(a0)+ */
    QV_AT(0x002D2E) put(rt, 0, 16);                                              /*~ move.w #16,(a0)+ */
    QV_AT(0x002D32) put(rt, 0, 16);                                              /*~ move.w #16,(a0)+ */
    QV_AT(0x002D36) put(rt, 0, 63);                                              /*~ move.w #63,(a0)+ */
    QV_AT(0x002D3A) put(rt, 0, 0);                                               /*~ move.w #0,(a0)+ */
    QV_AT(0x002D3E) link_count(rt, 1);                                           // move.w $109008.l,(a1)+
    QV_AT(0x002D44) count_up(rt);                                                // addq.w #1,$109008.l
    QV_AT(0x002D4A) store_a(rt, 0, list_entry);                                  // move.l a0,$109000.l
    QV_AT(0x002D50) store_a(rt, 1, list_link);                                   // move.l a1,$109004.l
    QV_AT(0x002D56) QV_RTS(0x002D56);                                            // rts
    QV_END(slave_devtest_palette_flag)
}

// A new press of switch bit 0 flips the toggle; while it is 1 the grid sprite
// {1109, 0, 512, 272, 256, 256, 48, 0} is drawn.
uint32_t slave_devtest_palette_grid(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002D58)
    // step: flip the toggle on a new press of bit 0
    QV_AT(0x002D58) SET_DW(0, qv_load_at<uint16_t>(rt, presses));                 // move.w $10A002.l,d0
    QV_AT(0x002D5E) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                     // andi.w #1,d0
    QV_AT(0x002D62) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002D62, 0x002D74);             // beq.w $2D74
    QV_AT(0x002D66) qv_addi_at<uint16_t>(rt, 1, grid_toggle);                     // addq.w #1,$10D13E.l
    QV_AT(0x002D6C) qv_andi_at<uint16_t>(rt, 1, grid_toggle);                     // andi.w #1,$10D13E.l
    // step: the grid sprite while the toggle is on
    QV_AT(0x002D74) qv_tst_at<uint16_t>(rt, grid_toggle);                         // tst.w $10D13E.l
    QV_AT(0x002D7A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002D7A, 0x002DC2);             // beq.w $2DC2
    QV_AT(0x002D7E) load_a(rt, 0, list_entry);                                    // movea.l $109000.l,a0
    QV_AT(0x002D84) load_a(rt, 1, list_link);                                     // movea.l $109004.l,a1
    QV_AT(0x002D8A) put(rt, 0, 1109);                                             /*~ move.w #1109,(a0)+ */
    QV_AT(0x002D8E) put(rt, 0, 0);                                                /*~ move.w #0,(a0)+ */
    QV_AT(0x002D92) put(rt, 0, 512);                                              /*~ move.w #512,(a0)+ */
    QV_AT(0x002D96) put(rt, 0, 272);                                              /*~ move.w #272,(a0)+ */
    QV_AT(0x002D9A) put(rt, 0, 256);                                              /*~ move.w #256,(a0)+ */
    QV_AT(0x002D9E) put(rt, 0, 256);                                              /*~ move.w #256,(a0)+ */
    QV_AT(0x002DA2) put(rt, 0, 48);                                               /*~ move.w #48,(a0)+ */
    QV_AT(0x002DA6) put(rt, 0, 0);                                                /*~ move.w #0,(a0)+ */
    QV_AT(0x002DAA) link_count(rt, 1);                                            // move.w $109008.l,(a1)+
    QV_AT(0x002DB0) count_up(rt);                                                 // addq.w #1,$109008.l
    QV_AT(0x002DB6) store_a(rt, 0, list_entry);                                   // move.l a0,$109000.l
    QV_AT(0x002DBC) store_a(rt, 1, list_link);                                    // move.l a1,$109004.l
    QV_AT(0x002DC2) QV_RTS(0x002DC2);                                             // rts
    QV_END(slave_devtest_palette_grid)
}

// ---- four fixed sprites and the backdrop page ------------------------------------------

uint32_t slave_fixed_sprites_2dc4(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002DC4)
    QV_AT(0x002DC4) SET_A(1, 0x002E6C);                       // lea $2E6C.w,a1
    QV_AT(0x002DC8) ;                                         /*~ nop */
    QV_AT(0x002DCA) QV_JSR(0x002DCA, 0x002DD0, sprite_put);   // jsr $7244.l
    QV_AT(0x002DD0) SET_A(1, 0x002E78);                       // lea $2E78.w,a1
    QV_AT(0x002DD4) ;                                         /*~ nop */
    QV_AT(0x002DD6) QV_JSR(0x002DD6, 0x002DDC, sprite_put);   // jsr $7244.l
    QV_AT(0x002DDC) SET_A(1, 0x002E84);                       // lea $2E84.w,a1
    QV_AT(0x002DE0) ;                                         /*~ nop */
    QV_AT(0x002DE2) QV_JSR(0x002DE2, 0x002DE8, sprite_put);   // jsr $7244.l
    QV_AT(0x002DE8) SET_A(1, 0x002E90);                       // lea $2E90.w,a1
    QV_AT(0x002DEC) ;                                         /*~ nop */
    QV_AT(0x002DEE) QV_JSR(0x002DEE, 0x002DF4, sprite_put);   // jsr $7244.l
    QV_AT(0x002DF4) QV_RTS(0x002DF4);                         // rts
    QV_END(slave_fixed_sprites_2dc4)
}

// Fourteen sprites of the descriptor list 0x3018 through slave_sprite_put,
// then five texts at shape base 288.
uint32_t slave_devtest_backdrop(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002DF6)
    // step: fourteen sprites
    QV_AT(0x002DF6) SET_A(6, 0x003018);                                     // lea $3018.w,a6
    QV_AT(0x002DFA) ;                                                       /*~ nop */
    QV_AT(0x002DFC) SET_DW(7, qv_move<uint16_t>(c, 13));                    // move.w #13,d7
    QV_AT(0x002E00) SET_A(1, A(6));                                         // movea.l a6,a1
    QV_AT(0x002E02) QV_JSR(0x002E02, 0x002E08, sprite_put);                 // jsr $7244.l
    QV_AT(0x002E08) SET_A(6, A(6) + 12);                                    /*~ adda.l #12,a6 */
    QV_AT(0x002E0E) QV_DBCC(QV_CC_F, 7, 0x002E0E, 0x002E00);                // dbra d7,$2E00
    // step: five texts in the character set at 288
    QV_AT(0x002E12) qv_move_at<uint16_t>(rt, print_base, 288);              // move.w #288,$105004.l
    QV_AT(0x002E1A) qv_move_at<uint32_t>(rt, print_args, 0x002F74);         // move.l #$2F74,$105000.l
    QV_AT(0x002E24) QV_JSR(0x002E24, 0x002E2A, print_attr63);               // jsr $106AC.l
    QV_AT(0x002E2A) qv_move_at<uint32_t>(rt, print_args, 0x002F94);         // move.l #$2F94,$105000.l
    QV_AT(0x002E34) QV_JSR(0x002E34, 0x002E3A, print_attr63);               // jsr $106AC.l
    QV_AT(0x002E3A) qv_move_at<uint32_t>(rt, print_args, 0x002FB6);         // move.l #$2FB6,$105000.l
    QV_AT(0x002E44) QV_JSR(0x002E44, 0x002E4A, print_attr63);               // jsr $106AC.l
    QV_AT(0x002E4A) qv_move_at<uint32_t>(rt, print_args, 0x002FD6);         // move.l #$2FD6,$105000.l
    QV_AT(0x002E54) QV_JSR(0x002E54, 0x002E5A, print_attr63);               // jsr $106AC.l
    QV_AT(0x002E5A) qv_move_at<uint32_t>(rt, print_args, 0x002FF8);         // move.l #$2FF8,$105000.l
    QV_AT(0x002E64) QV_JSR(0x002E64, 0x002E6A, print_attr63);               // jsr $106AC.l
    QV_AT(0x002E6A) QV_RTS(0x002E6A);                                       // rts
    QV_END(slave_devtest_backdrop)
}

namespace {
const uint32_t countdown_cases[] = {0x0029EC, 0x0029F4, 0x0029FE, 0x002A04, 0x002A0A, 0x002A0E};
const uint32_t countdown_sprite_cases[] = {0x002A10, 0x002A16, 0x002A18, 0x002A1C, 0x002A20, 0x002A24,
                                           0x002A28, 0x002A2C, 0x002A30, 0x002A34, 0x002A3A, 0x002A40,
                                           0x002A46, 0x002A4C, 0x002A52};
const uint32_t sound_cursor_cases[] = {0x002AA8, 0x002AAE, 0x002AB2, 0x002AB6, 0x002ABA,
                                       0x002AC0, 0x002AC6, 0x002AC8, 0x002ACE};
const uint32_t sound_numbers_cases[] = {0x002AF8, 0x002AFE, 0x002B04, 0x002B08, 0x002B0E, 0x002B14, 0x002B18,
                                        0x002B1E, 0x002B24, 0x002B28, 0x002B2A, 0x002B30, 0x002B34, 0x002B36,
                                        0x002B3A, 0x002B3C, 0x002B3E, 0x002B42, 0x002B46, 0x002B4A, 0x002B4E,
                                        0x002B54, 0x002B5A, 0x002B5E, 0x002B64, 0x002B6A};
const uint32_t palette_column_cases[] = {0x002CA8, 0x002CAE, 0x002CB4, 0x002CB8, 0x002CBC, 0x002CBE, 0x002CC2,
                                         0x002CC6, 0x002CC8, 0x002CCC, 0x002CD0, 0x002CD4, 0x002CD8, 0x002CDE,
                                         0x002CE4, 0x002CE8, 0x002CEC, 0x002CF2, 0x002CF8};
const uint32_t palette_flag_cases[] = {0x002CFA, 0x002D00, 0x002D06, 0x002D0A, 0x002D10, 0x002D16, 0x002D1C,
                                       0x002D22, 0x002D26, 0x002D2A, 0x002D2E, 0x002D32, 0x002D36, 0x002D3A,
                                       0x002D3E, 0x002D44, 0x002D4A, 0x002D50, 0x002D56};
const uint32_t palette_grid_cases[] = {0x002D58, 0x002D5E, 0x002D62, 0x002D66, 0x002D6C, 0x002D74,
                                       0x002D7A, 0x002D7E, 0x002D84, 0x002D8A, 0x002D8E, 0x002D92,
                                       0x002D96, 0x002D9A, 0x002D9E, 0x002DA2, 0x002DA6, 0x002DAA,
                                       0x002DB0, 0x002DB6, 0x002DBC, 0x002DC2};
const uint32_t fixed_sprites_cases[] = {0x002DC4, 0x002DC8, 0x002DCA, 0x002DD0, 0x002DD4, 0x002DD6, 0x002DDC,
                                        0x002DE0, 0x002DE2, 0x002DE8, 0x002DEC, 0x002DEE, 0x002DF4};
const uint32_t backdrop_cases[] = {0x002DF6, 0x002DFA, 0x002DFC, 0x002E00, 0x002E02, 0x002E08, 0x002E0E,
                                   0x002E12, 0x002E1A, 0x002E24, 0x002E2A, 0x002E34, 0x002E3A, 0x002E44,
                                   0x002E4A, 0x002E54, 0x002E5A, 0x002E64, 0x002E6A};
}  // namespace

#define DESC(name, entry, last, n, cases) {#name, entry, last, n, name, cases, std::size(cases)}
extern const qv_fn_desc slave_devtest_sound_palette_fns[] = {
    DESC(slave_devtest_countdown, 0x0029EC, 0x002A0E, 6, countdown_cases),
    DESC(slave_devtest_countdown_sprite, 0x002A10, 0x002A52, 15, countdown_sprite_cases),
    {"slave_devtest_sound", 0x002A68, 0x002A78, 5, slave_devtest_chain4<sound_root>, chain4_cases<sound_root>, 5},
    DESC(slave_devtest_sound_cursor, 0x002AA8, 0x002ACE, 9, sound_cursor_cases),
    DESC(slave_devtest_sound_numbers, 0x002AF8, 0x002B6A, 26, sound_numbers_cases),
    {"slave_devtest_palette", 0x002C64, 0x002C74, 5, slave_devtest_chain4<palette_root>, chain4_cases<palette_root>, 5},
    DESC(slave_devtest_palette_column, 0x002CA8, 0x002CF8, 19, palette_column_cases),
    DESC(slave_devtest_palette_flag, 0x002CFA, 0x002D56, 19, palette_flag_cases),
    DESC(slave_devtest_palette_grid, 0x002D58, 0x002DC2, 22, palette_grid_cases),
    DESC(slave_fixed_sprites_2dc4, 0x002DC4, 0x002DF4, 13, fixed_sprites_cases),
    DESC(slave_devtest_backdrop, 0x002DF6, 0x002E6A, 19, backdrop_cases),
};
#undef DESC
extern const uint32_t slave_devtest_sound_palette_fns_n = std::size(slave_devtest_sound_palette_fns);
