// Developer page displays: the developer menu, the sprite viewer, the object
// viewer and the switch and lever test.
//
// The roots (slave_devtest_menu, _sprite_viewer, _object_viewer, _switches)
// have no caller inside the program: the board's developer test mode puts
// them in place of the test loop's page routines. Each redraws its page into
// the sprite list that the test loop has started; D0.w at the return is
// written by the test loop to the sprite RAM word 0x718000.
#include <iterator>

#include "translated/slave/testmode/devtest_kit.h"

using namespace devtest;

namespace {
constexpr uint32_t test_page = 0x900014;       // slave_test_page
constexpr uint32_t menu_cursor = 0x902200;
constexpr uint32_t menu_bases = 0x10D010;
constexpr uint32_t viewer_words = 0x902202;    // shape, second word, two settings, width, height, colour, set
constexpr uint32_t viewer_cursor = 0x902212;
constexpr uint32_t viewer_bases = 0x10D022;
constexpr uint32_t shape_set = 0x101080;
constexpr uint32_t arena_word = 0x901D80;
constexpr uint32_t load_shapes = 0x004130;
constexpr uint32_t palette_select_b = 0x003E82;
constexpr uint32_t switch_flags = 0x10D0C4;
// The roots that are only calls: the sprite viewer (sprite, lines, values,
// reload), the object viewer's menu (clear, cursor, lines), the switch page
// (clear, bits, captions, values) and its values (lever digits, lever
// sprites, flag sprites).
constexpr devtest_chain4 sprite_viewer{0x001F06, {0x001F18, 0x001F72, 0x0020F8, 0x002196}};
constexpr devtest_chain3 object_menu{0x002270, {0x002364, 0x002378, 0x00238E}};
constexpr devtest_chain4 switches{0x0025E6, {0x0025F8, 0x00260C, 0x00266E, 0x0026C2}};
constexpr devtest_chain3 switch_values{0x0026C2, {0x0026D0, 0x002710, 0x002764}};
}  // namespace

// ---- developer menu -------------------------------------------------------------------

uint32_t slave_devtest_menu(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001D30)
    QV_AT(0x001D30) QV_JSR(0x001D30, 0x001D34, 0x001D56);              // bsr slave_devtest_menu_title
    QV_AT(0x001D34) QV_JSR(0x001D34, 0x001D38, 0x001D70);              // bsr slave_devtest_menu_bases_clear
    QV_AT(0x001D38) SET_DW(0, qv_load_at<uint16_t>(rt, menu_cursor));  // move.w $902200.l,d0
    QV_AT(0x001D3E) QV_JSR(0x001D3E, 0x001D42, 0x001DAC);              // bsr slave_devtest_page_digit
    QV_AT(0x001D42) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));          // asl.w #1,d0
    QV_AT(0x001D44) SET_A(0, menu_bases);                              // lea $10D010.l,a0
    QV_AT(0x001D4A) mark(rt, 0, 0, 96);                                // move.w #96,(0,a0,d0.w)
    QV_AT(0x001D50) QV_JSR(0x001D50, 0x001D54, 0x001D84);              // bsr slave_devtest_menu_lines
    QV_AT(0x001D54) QV_RTS(0x001D54);                                  // rts
    QV_END(slave_devtest_menu)
}

// The page number as one digit sprite {page, 0, 512, 496, 16, 16, 63, 0};
// every register is kept.
uint32_t slave_devtest_page_digit(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001DAC)
    QV_AT(0x001DAC) qv_save_all_regs(rt);                          // movem.l d0-d7/a0-a6,-(a7)
    QV_AT(0x001DB0) load_a(rt, 0, list_entry);                     // movea.l $109000.l,a0
    QV_AT(0x001DB6) load_a(rt, 1, list_link);                      // movea.l $109004.l,a1
    QV_AT(0x001DBC) put(rt, 0, qv_rd<uint16_t>(rt, test_page));    // move.w $900014.l,(a0)+
    QV_AT(0x001DC2) put(rt, 0, 0);                                 /*~ move.w #0,(a0)+ */
    QV_AT(0x001DC6) put(rt, 0, 512);                               /*~ move.w #512,(a0)+ */
    QV_AT(0x001DCA) put(rt, 0, 496);                               /*~ move.w #496,(a0)+ */
    QV_AT(0x001DCE) put(rt, 0, 16);                                /*~ move.w #16,(a0)+ */
    QV_AT(0x001DD2) put(rt, 0, 16);                                /*~ move.w #16,(a0)+ */
    QV_AT(0x001DD6) put(rt, 0, 63);                                /*~ move.w #63,(a0)+ */
    QV_AT(0x001DDA) put(rt, 0, 0);                                 /*~ move.w #0,(a0)+ */
    QV_AT(0x001DDE) link_count(rt, 1);                             // move.w $109008.l,(a1)+
    QV_AT(0x001DE4) count_up(rt);                                  // addq.w #1,$109008.l
    QV_AT(0x001DEA) store_a(rt, 0, list_entry);                    // move.l a0,$109000.l
    QV_AT(0x001DF0) store_a(rt, 1, list_link);                     // move.l a1,$109004.l
    QV_AT(0x001DF6) qv_restore_all_regs(rt);                       // movem.l (a7)+,d0-d7/a0-a6
    QV_AT(0x001DFA) QV_RTS(0x001DFA);                              // rts
    QV_END(slave_devtest_page_digit)
}

// ---- sprite viewer ----------------------------------------------------------------------

// The sprite of the master's words at x 512, y 288, colour from 0x90220E,
// priority 3; the entry pointer is stored before the link word is written.
uint32_t slave_devtest_sprite_show(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001F18)
    QV_AT(0x001F18) load_a(rt, 0, list_entry);                                // movea.l $109000.l,a0
    QV_AT(0x001F1E) put(rt, 0, qv_rd<uint16_t>(rt, viewer_words));           // move.w $902202.l,(a0)+
    QV_AT(0x001F24) put(rt, 0, qv_rd<uint16_t>(rt, viewer_words + 2));       // move.w $902204.l,(a0)+
    QV_AT(0x001F2A) put(rt, 0, 512);                                          // move.w #512,(a0)+
    QV_AT(0x001F2E) put(rt, 0, 288);                                          // move.w #288,(a0)+
    QV_AT(0x001F32) put(rt, 0, qv_rd<uint16_t>(rt, viewer_words + 8));       // move.w $90220A.l,(a0)+
    QV_AT(0x001F38) put(rt, 0, qv_rd<uint16_t>(rt, viewer_words + 10));      // move.w $90220C.l,(a0)+
    QV_AT(0x001F3E) SET_DW(0, qv_load_at<uint16_t>(rt, viewer_words + 12));  // move.w $90220E.l,d0
    QV_AT(0x001F44) SET_DW(0, qv_and<uint16_t>(c, 15, DW(0)));                // andi.w #15,d0
    QV_AT(0x001F48) SET_DW(0, qv_add<uint16_t>(c, 48, DW(0)));                // addi.w #48,d0
    QV_AT(0x001F4C) put(rt, 0, DW(0));                                        // move.w d0,(a0)+
    QV_AT(0x001F4E) put(rt, 0, 0);                                            /*~ move.w #0,(a0)+ */
    QV_AT(0x001F52) store_a(rt, 0, list_entry);                               // move.l a0,$109000.l
    QV_AT(0x001F58) load_a(rt, 0, list_link);                                 // movea.l $109004.l,a0
    QV_AT(0x001F5E) link_count(rt, 0);                                        // move.w $109008.l,(a0)+
    QV_AT(0x001F64) store_a(rt, 0, list_link);                                // move.l a0,$109004.l
    QV_AT(0x001F6A) count_up(rt);                                             // addq.w #1,$109008.l
    QV_AT(0x001F70) QV_RTS(0x001F70);                                         // rts
    QV_END(slave_devtest_sprite_show)
}

// One unrolled line: move.w (a6)+,$105004.l; move.l #<desc>,$105000.l; jsr $106AC.l
#define DEVTEST_LINE(AT, DESC)                                                                         \
    QV_ATL(AT, L_##AT##_0) qv_move_at<uint16_t>(rt, print_base, qv_rd<uint16_t>(rt, A(6)));             \
        SET_A(6, A(6) + 2);                                          /* move.w (a6)+,$105004.l */       \
    QV_ATL(AT + 6, L_##AT##_6) qv_move_at<uint32_t>(rt, print_args, DESC); /* move.l #<desc>,$105000.l */ \
    QV_ATL(AT + 16, L_##AT##_16) QV_JSR(AT + 16, AT + 22, print_attr63);   /* jsr $106AC.l */

// The nine setting lines, the one under the cursor 0x902212 in the title set.
uint32_t slave_devtest_sprite_lines(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001F72)
    // step: nine line bases cleared, the cursor's marked
    QV_AT(0x001F72) SET_A(0, viewer_bases);                                   // lea $10D022.l,a0
    QV_AT(0x001F78) SET_D(0, qv_move<uint32_t>(c, 0));                        // moveq #0,d0
    QV_AT(0x001F7A) SET_DW(7, qv_move<uint16_t>(c, 8));                       // move.w #8,d7
    QV_AT(0x001F7E) put(rt, 0, DW(0));                                        // move.w d0,(a0)+
    QV_AT(0x001F80) QV_DBCC(QV_CC_F, 7, 0x001F80, 0x001F7E);                  // dbra d7,$1F7E
    QV_AT(0x001F84) SET_DW(0, qv_load_at<uint16_t>(rt, viewer_cursor));       // move.w $902212.l,d0
    QV_AT(0x001F8A) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));                 // asl.w #1,d0
    QV_AT(0x001F8C) SET_A(0, viewer_bases);                                   // lea $10D022.l,a0
    QV_AT(0x001F92) mark(rt, 0, 0, 96);                                       // move.w #96,(0,a0,d0.w)
    // step: the nine lines, each with its own base
    QV_AT(0x001F98) SET_A(6, viewer_bases);                                   // lea $10D022.l,a6
    DEVTEST_LINE(0x001F9E, 0x002066)
    DEVTEST_LINE(0x001FB4, 0x002078)
    DEVTEST_LINE(0x001FCA, 0x002088)
    DEVTEST_LINE(0x001FE0, 0x002098)
    DEVTEST_LINE(0x001FF6, 0x0020A8)
    DEVTEST_LINE(0x00200C, 0x0020B8)
    DEVTEST_LINE(0x002022, 0x0020C8)
    DEVTEST_LINE(0x002038, 0x0020DC)
    DEVTEST_LINE(0x00204E, 0x0020EA)
    QV_AT(0x002064) QV_RTS(0x002064);                                         // rts
    QV_END(slave_devtest_sprite_lines)
}
#undef DEVTEST_LINE

uint32_t slave_devtest_sprite_values(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0020F8)
    QV_AT(0x0020F8) QV_JSR(0x0020F8, 0x0020FC, 0x002102);   // bsr slave_devtest_sprite_hex
    QV_AT(0x0020FC) QV_JSR(0x0020FC, 0x002100, 0x002142);   // bsr slave_devtest_sprite_digits
    QV_AT(0x002100) QV_RTS(0x002100);                       // rts
    QV_END(slave_devtest_sprite_values)
}

// A new press of switch bit 0 or 6 loads shape set 0x902210 and the palette of
// the arena word (set 5 takes arena 4's).
uint32_t slave_devtest_bank_reload(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002196)
    QV_AT(0x002196) SET_DW(0, qv_load_at<uint16_t>(rt, presses));                 // move.w $10A002.l,d0
    QV_AT(0x00219C) SET_DW(0, qv_and<uint16_t>(c, 0x41, DW(0)));                  // andi.w #$41,d0
    QV_AT(0x0021A0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0021A0, 0x0021D8);             // beq.w $21D8
    QV_AT(0x0021A4) qv_copy_at<uint16_t>(rt, viewer_words + 14, shape_set);       // move.w $902210.l,$101080.l
    QV_AT(0x0021AE) QV_JSR(0x0021AE, 0x0021B4, load_shapes);                      // jsr $4130.l
    QV_AT(0x0021B4) qv_copy_at<uint16_t>(rt, viewer_words + 14, arena_word);      // move.w $902210.l,$901D80.l
    QV_AT(0x0021BE) qv_cmpi_at<uint16_t>(rt, 5, arena_word);                      // cmpi.w #5,$901D80.l
    QV_AT(0x0021C6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0021C6, 0x0021D2);             // bne.w $21D2
    QV_AT(0x0021CA) qv_move_at<uint16_t>(rt, arena_word, 4);                      // move.w #4,$901D80.l
    QV_AT(0x0021D2) QV_JSR(0x0021D2, 0x0021D8, palette_select_b);                 // jsr $3E82.l
    QV_AT(0x0021D8) QV_RTS(0x0021D8);                                             // rts
    QV_END(slave_devtest_bank_reload)
}

// ---- object viewer ------------------------------------------------------------------------

uint32_t slave_devtest_object_viewer(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00225A)
    QV_AT(0x00225A) QV_JSR(0x00225A, 0x00225E, 0x002270);   // bsr slave_devtest_object_menu
    QV_AT(0x00225E) QV_JSR(0x00225E, 0x002262, 0x00227E);   // bsr slave_devtest_object_hex
    QV_AT(0x002262) QV_JSR(0x002262, 0x002266, 0x0022C0);   // bsr slave_devtest_object_digits
    QV_AT(0x002266) QV_JSR(0x002266, 0x00226A, 0x002314);   // bsr slave_devtest_object_text_a
    QV_AT(0x00226A) QV_JSR(0x00226A, 0x00226E, 0x00233C);   // bsr slave_devtest_object_text_b
    QV_AT(0x00226E) QV_RTS(0x00226E);                       // rts
    QV_END(slave_devtest_object_viewer)
}

// A text whose descriptor is the long at <table> + 4 x <index word> (the
// index is not tested), printed at shape base 0.
struct text_desc {
    uint32_t entry;
    uint32_t index;   // the master's index word
    uint32_t table;   // ROM long table of descriptor addresses
};
constexpr text_desc text_a{0x002314, 0x90230C, 0x002554};
constexpr text_desc text_b{0x00233C, 0x90230E, 0x0025C0};

template <const text_desc& K>
uint32_t slave_devtest_object_text(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.entry)
    QV_ATL(K.entry, l0) SET_DW(0, qv_load_at<uint16_t>(rt, K.index));             // move.w <index>.l,d0
    QV_ATL(K.entry + 6, l6) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));            /*~ asl.w #1,d0 */
    QV_ATL(K.entry + 8, l8) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));            /*~ asl.w #1,d0 */
    QV_ATL(K.entry + 10, l10) SET_A(0, K.table);                                 // lea <table>.w,a0
    QV_ATL(K.entry + 14, l14);                                                   /*~ nop */
    QV_ATL(K.entry + 16, l16) qv_move_at<uint16_t>(rt, print_base, 0);           // move.w #0,$105004.l
    QV_ATL(K.entry + 24, l24)                                                    // move.l (0,a0,d0.w),$105000.l
        qv_wr<uint32_t>(rt, print_args, qv_move<uint32_t>(c, qv_table_long(rt, A(0), D(0))));
    QV_ATL(K.entry + 32, l32) QV_JSR(K.entry + 32, K.entry + 38, print_attr63);  // jsr $106AC.l
    QV_ATL(K.entry + 38, l38) QV_RTS(K.entry + 38);                              // rts
    QV_END((slave_devtest_object_text<K>))
}

// ---- switch and lever test ------------------------------------------------------------------

// One group: lea <word>.l,a0; lea <flags>.l,a1; bsr slave_devtest_bits_to_flags
#define DEVTEST_BITS(AT, WORD, FLAGS)                                                       \
    QV_ATL(AT, L_##AT##_0) SET_A(0, WORD);                      /* lea <word>.l,a0 */       \
    QV_ATL(AT + 6, L_##AT##_6) SET_A(1, FLAGS);                 /* lea <flags>.l,a1 */      \
    QV_ATL(AT + 12, L_##AT##_12) QV_JSR(AT + 12, AT + 16, 0x00264E); /* bsr slave_devtest_bits_to_flags */

// The switch state, the work word 0x10A004 and the two direction words as
// four groups of eight flags.
uint32_t slave_devtest_switch_bits(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00260C)
    DEVTEST_BITS(0x00260C, 0x10A000, switch_flags)
    DEVTEST_BITS(0x00261C, 0x10A004, switch_flags + 16)
    DEVTEST_BITS(0x00262C, 0x10A012, switch_flags + 32)
    DEVTEST_BITS(0x00263C, 0x10A016, switch_flags + 48)
    QV_AT(0x00264C) QV_RTS(0x00264C);   // rts
    QV_END(slave_devtest_switch_bits)
}
#undef DEVTEST_BITS

// Flag word i (0-7) at A1 becomes 96 when bit 7 - i of the word at A0 is set.
uint32_t slave_devtest_bits_to_flags(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00264E)
    QV_AT(0x00264E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0),d0
    QV_AT(0x002650) SET_D(1, qv_move<uint32_t>(c, 0));                            // moveq #0,d1
    QV_AT(0x002652) SET_DW(7, qv_move<uint16_t>(c, 7));                           // move.w #7,d7
    QV_AT(0x002656) qv_btst<uint32_t>(c, D(0), D(7));                             // btst d7,d0
    QV_AT(0x002658) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002658, 0x002666);             // beq.w $2666
    QV_AT(0x00265C) SET_DW(2, qv_move<uint16_t>(c, DW(1)));                       // move.w d1,d2
    QV_AT(0x00265E) SET_DW(2, qv_asl<uint16_t>(c, DW(2), 1));                     // asl.w #1,d2
    QV_AT(0x002660) mark(rt, 1, 2, 96);                                           // move.w #96,(0,a1,d2.w)
    QV_AT(0x002666) SET_DW(1, qv_add<uint16_t>(c, 1, DW(1)));                     // addq.w #1,d1
    QV_AT(0x002668) QV_DBCC(QV_CC_F, 7, 0x002668, 0x002656);                      // dbra d7,$2656
    QV_AT(0x00266C) QV_RTS(0x00266C);                                             // rts
    QV_END(slave_devtest_bits_to_flags)
}

// The page's title text, its eight lines from the ROM table 0x29CA at base 0,
// and a last text in the title set.
uint32_t slave_devtest_switch_captions(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00266E)
    QV_AT(0x00266E) qv_move_at<uint16_t>(rt, print_base, 96);                         // move.w #96,$105004.l
    QV_AT(0x002676) qv_move_at<uint32_t>(rt, print_args, 0x002880);                   // move.l #$2880,$105000.l
    QV_AT(0x002680) QV_JSR(0x002680, 0x002686, print_attr63);                         // jsr $106AC.l
    QV_AT(0x002686) SET_A(6, 0x0029CA);                                               // lea $29CA.w,a6
    QV_AT(0x00268A) ;                                                                 /*~ nop */
    QV_AT(0x00268C) SET_DW(7, qv_move<uint16_t>(c, 7));                               // move.w #7,d7
    QV_AT(0x002690) qv_move_at<uint16_t>(rt, print_base, 0);                          // move.w #0,$105004.l
    QV_AT(0x002698) qv_wr<uint32_t>(rt, print_args, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(6))));
                    SET_A(6, A(6) + 4);                                               // move.l (a6)+,$105000.l
    QV_AT(0x00269E) QV_JSR(0x00269E, 0x0026A4, print_attr63);                         // jsr $106AC.l
    QV_AT(0x0026A4) QV_DBCC(QV_CC_F, 7, 0x0026A4, 0x002690);                          // dbra d7,$2690
    QV_AT(0x0026A8) qv_move_at<uint16_t>(rt, print_base, 96);                         // move.w #96,$105004.l
    QV_AT(0x0026B0) qv_move_at<uint32_t>(rt, print_args, 0x0029A6);                   // move.l #$29A6,$105000.l
    QV_AT(0x0026BA) QV_JSR(0x0026BA, 0x0026C0, print_attr63);                         // jsr $106AC.l
    QV_AT(0x0026C0) QV_RTS(0x0026C0);                                                 // rts
    QV_END(slave_devtest_switch_captions)
}

// The 32 flags as sprites: shape 0 for a clear bit, 97 (96 + 1) for a set
// one, at the positions of the ROM table 0x2800.
uint32_t slave_devtest_flag_digits(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002764)
    QV_AT(0x002764) load_a(rt, 0, list_entry);                                      // movea.l $109000.l,a0
    QV_AT(0x00276A) load_a(rt, 1, list_link);                                       // movea.l $109004.l,a1
    QV_AT(0x002770) SET_A(3, switch_flags);                                         // lea $10D0C4.l,a3
    QV_AT(0x002776) SET_A(4, 0x002800);                                             // lea $2800.w,a4
    QV_AT(0x00277A) ;                                                               /*~ nop */
    QV_AT(0x00277C) SET_DW(7, qv_move<uint16_t>(c, 31));                            // move.w #31,d7
    QV_AT(0x002780) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3))));
                    SET_A(3, A(3) + 2);                                             // move.w (a3)+,d0
    QV_AT(0x002782) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002782, 0x002788);               // beq.w $2788
    QV_AT(0x002786) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                       // addq.w #1,d0
    QV_AT(0x002788) put(rt, 0, DW(0));                                              // move.w d0,(a0)+
    QV_AT(0x00278A) put(rt, 0, 0);                                                  // move.w #0,(a0)+
    QV_AT(0x00278E) put(rt, 0, qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2);      // move.w (a4)+,(a0)+
    QV_AT(0x002790) put(rt, 0, qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2);      // move.w (a4)+,(a0)+
    QV_AT(0x002792) put(rt, 0, 16);                                                 // move.w #16,(a0)+
    QV_AT(0x002796) put(rt, 0, 16);                                                 // move.w #16,(a0)+
    QV_AT(0x00279A) put(rt, 0, 63);                                                 // move.w #63,(a0)+
    QV_AT(0x00279E) put(rt, 0, 0);                                                  // move.w #0,(a0)+
    QV_AT(0x0027A2) link_count(rt, 1);                                              // move.w $109008.l,(a1)+
    QV_AT(0x0027A8) count_up(rt);                                                   // addq.w #1,$109008.l
    QV_AT(0x0027AE) QV_DBCC(QV_CC_F, 7, 0x0027AE, 0x002780);                        // dbra d7,$2780
    QV_AT(0x0027B2) store_a(rt, 0, list_entry);                                     // move.l a0,$109000.l
    QV_AT(0x0027B8) store_a(rt, 1, list_link);                                      // move.l a1,$109004.l
    QV_AT(0x0027BE) QV_RTS(0x0027BE);                                               // rts
    QV_END(slave_devtest_flag_digits)
}

namespace {
const uint32_t menu_cases[] = {0x001D30, 0x001D34, 0x001D38, 0x001D3E, 0x001D42,
                               0x001D44, 0x001D4A, 0x001D50, 0x001D54};
const uint32_t page_digit_cases[] = {0x001DAC, 0x001DB0, 0x001DB6, 0x001DBC, 0x001DC2, 0x001DC6,
                                     0x001DCA, 0x001DCE, 0x001DD2, 0x001DD6, 0x001DDA, 0x001DDE,
                                     0x001DE4, 0x001DEA, 0x001DF0, 0x001DF6, 0x001DFA};
const uint32_t sprite_show_cases[] = {0x001F18, 0x001F1E, 0x001F24, 0x001F2A, 0x001F2E, 0x001F32,
                                      0x001F38, 0x001F3E, 0x001F44, 0x001F48, 0x001F4C, 0x001F4E,
                                      0x001F52, 0x001F58, 0x001F5E, 0x001F64, 0x001F6A, 0x001F70};
const uint32_t sprite_lines_cases[] = {
    0x001F72, 0x001F78, 0x001F7A, 0x001F7E, 0x001F80, 0x001F84, 0x001F8A, 0x001F8C, 0x001F92, 0x001F98,
    0x001F9E, 0x001FA4, 0x001FAE, 0x001FB4, 0x001FBA, 0x001FC4, 0x001FCA, 0x001FD0, 0x001FDA, 0x001FE0,
    0x001FE6, 0x001FF0, 0x001FF6, 0x001FFC, 0x002006, 0x00200C, 0x002012, 0x00201C, 0x002022, 0x002028,
    0x002032, 0x002038, 0x00203E, 0x002048, 0x00204E, 0x002054, 0x00205E, 0x002064};
const uint32_t sprite_values_cases[] = {0x0020F8, 0x0020FC, 0x002100};
const uint32_t bank_reload_cases[] = {0x002196, 0x00219C, 0x0021A0, 0x0021A4, 0x0021AE, 0x0021B4,
                                      0x0021BE, 0x0021C6, 0x0021CA, 0x0021D2, 0x0021D8};
const uint32_t object_viewer_cases[] = {0x00225A, 0x00225E, 0x002262, 0x002266, 0x00226A, 0x00226E};
template <const text_desc& K>
constexpr uint32_t text_cases[] = {K.entry,      K.entry + 6,  K.entry + 8,  K.entry + 10, K.entry + 14,
                                   K.entry + 16, K.entry + 24, K.entry + 32, K.entry + 38};
const uint32_t switch_bits_cases[] = {0x00260C, 0x002612, 0x002618, 0x00261C, 0x002622, 0x002628, 0x00262C,
                                      0x002632, 0x002638, 0x00263C, 0x002642, 0x002648, 0x00264C};
const uint32_t bits_to_flags_cases[] = {0x00264E, 0x002650, 0x002652, 0x002656, 0x002658, 0x00265C,
                                        0x00265E, 0x002660, 0x002666, 0x002668, 0x00266C};
const uint32_t switch_captions_cases[] = {0x00266E, 0x002676, 0x002680, 0x002686, 0x00268A, 0x00268C, 0x002690,
                                          0x002698, 0x00269E, 0x0026A4, 0x0026A8, 0x0026B0, 0x0026BA, 0x0026C0};
const uint32_t flag_digits_cases[] = {0x002764, 0x00276A, 0x002770, 0x002776, 0x00277A, 0x00277C,
                                      0x002780, 0x002782, 0x002786, 0x002788, 0x00278A, 0x00278E,
                                      0x002790, 0x002792, 0x002796, 0x00279A, 0x00279E, 0x0027A2,
                                      0x0027A8, 0x0027AE, 0x0027B2, 0x0027B8, 0x0027BE};
}  // namespace

#define DESC(name, fn, entry, last, n, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc slave_devtest_viewers_fns[] = {
    DESC("slave_devtest_menu", slave_devtest_menu, 0x001D30, 0x001D54, 9, menu_cases),
    DESC("slave_devtest_page_digit", slave_devtest_page_digit, 0x001DAC, 0x001DFA, 17, page_digit_cases),
    DESC("slave_devtest_sprite_viewer", slave_devtest_chain4<sprite_viewer>, 0x001F06, 0x001F16, 5, chain4_cases<sprite_viewer>),
    DESC("slave_devtest_sprite_show", slave_devtest_sprite_show, 0x001F18, 0x001F70, 18, sprite_show_cases),
    DESC("slave_devtest_sprite_lines", slave_devtest_sprite_lines, 0x001F72, 0x002064, 38, sprite_lines_cases),
    DESC("slave_devtest_sprite_values", slave_devtest_sprite_values, 0x0020F8, 0x002100, 3, sprite_values_cases),
    DESC("slave_devtest_bank_reload", slave_devtest_bank_reload, 0x002196, 0x0021D8, 11, bank_reload_cases),
    DESC("slave_devtest_object_viewer", slave_devtest_object_viewer, 0x00225A, 0x00226E, 6, object_viewer_cases),
    DESC("slave_devtest_object_menu", slave_devtest_chain3<object_menu>, 0x002270, 0x00227C, 4, chain3_cases<object_menu>),
    DESC("slave_devtest_object_text_a", slave_devtest_object_text<text_a>, 0x002314, 0x00233A, 9, text_cases<text_a>),
    DESC("slave_devtest_object_text_b", slave_devtest_object_text<text_b>, 0x00233C, 0x002362, 9, text_cases<text_b>),
    DESC("slave_devtest_switches", slave_devtest_chain4<switches>, 0x0025E6, 0x0025F6, 5, chain4_cases<switches>),
    DESC("slave_devtest_switch_bits", slave_devtest_switch_bits, 0x00260C, 0x00264C, 13, switch_bits_cases),
    DESC("slave_devtest_bits_to_flags", slave_devtest_bits_to_flags, 0x00264E, 0x00266C, 11, bits_to_flags_cases),
    DESC("slave_devtest_switch_captions", slave_devtest_switch_captions, 0x00266E, 0x0026C0, 14,
         switch_captions_cases),
    DESC("slave_devtest_switch_values", slave_devtest_chain3<switch_values>, 0x0026C2, 0x0026CE, 4, chain3_cases<switch_values>),
    DESC("slave_devtest_flag_digits", slave_devtest_flag_digits, 0x002764, 0x0027BE, 23, flag_digits_cases),
};
#undef DESC
extern const uint32_t slave_devtest_viewers_fns_n = std::size(slave_devtest_viewers_fns);
