// The step screens (blank, set up, show), the play display resets, and the
// elements of the stage screen and of the stage number screen.
//
// A step screen's blanking step turns the display off (0x106000 = 0xffff)
// and sets the step word 0x106002 to 1; its set-up step runs its first
// routine, the palette uploads, loads the arena's shape set (word of its
// table at byte offset 0x901d80 >> 1 into 0x101080), clears 0x900302 and
// sets the step word to 2.
//
// The play display resets clear the heads-up display's words (0x901d40 and
// 0x901d42 go to 144) in one order; the reset of 0x12846 leaves out
// 0x901ec0 and the one of 0x13848 the mode words 0x900f92, 0x900f94 and
// 0x900f8e.
//
// The stage word 0x901c24 picks pictures, numbers, slide records and caption
// lists; only the stage picture masks it with 3, so a word past the tables
// reads past them (game data decides what shows).
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/put_groups.h"
#include "translated/slave/services/sprite_append.h"

namespace {

// STEP and BLANK are neighbouring words, and only the step screens here write them. ARENA is read
// as a byte offset into tables rather than as a plain count, so halving it in slave_screen_setup
// gives the place of a 16-bit entry directly.
constexpr uint32_t STEP = 0x106002, BLANK = 0x106000, ARENA = 0x901D80, SHAPE_SET = 0x101080, COLOUR = 0x900302;
// STAGE_NUMBER_SHAPE links two routines: slave_stage_number stores the shape it has just drawn
// there, and slave_stage_caption_10ea46 tests it to choose a caption. The caption therefore
// follows the value stored last, not the stage word itself.
constexpr uint32_t STAGE = 0x901C24, STAGE_NUMBER_SHAPE = 0x10EA46;
constexpr uint32_t PALETTE_INIT = 0x003D54, PALETTE_UPLOAD_BOTH = 0x00DA12, PALETTE_SELECT = 0x003E02,
                   LOAD_SHAPES = 0x004130, PRINT_ATTR63 = 0x0106AC, SPRITE_PUT = 0x007244;
// PRINT_DESC is a 32-bit address and PRINT_BASE the word right behind it. Every caller here writes
// both before each call of PRINT_ATTR63, and the loops write them again on each pass, so nothing
// rests on the print routine leaving them unchanged.
constexpr uint32_t PRINT_DESC = 0x105000, PRINT_BASE = 0x105004;

}  // namespace

// ---- step screens ------------------------------------------------------------------

template <uint32_t E>
uint32_t slave_screen_blank(uint32_t pc) {
    // Each row carries the address of one instruction of the routine. The same addresses are
    // listed again in blank_cases near the end of the file, so a row added, removed or moved here
    // needs the same change there.
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) qv_move_at<uint16_t>(rt, STEP, 1);                            /*~ move.w #1,$106002 */
    // The row offsets are instruction lengths: a move.w of an immediate to a long address takes 8
    // bytes, which puts the three rows at E, E + 8 and E + 16. For E = 0x0127D4 the rts is at
    // 0x0127E4, the last address given in the function table.
    QV_ATL(E + 8, l8) qv_move_at<uint16_t>(rt, BLANK, 0xFFFF);                  /*~ move.w #$FFFF,$106000 */
    QV_ATL(E + 16, l16) QV_RTS(E + 16);                                         // rts
    QV_END(slave_screen_blank<E>)
}

// A descriptor is passed as a template argument by reference, so its objects must be constexpr
// with static storage, and their fields can serve as compile-time row addresses. One function body
// then covers all set-up steps, which differ in these three addresses alone.
struct screen_setup_desc {
    uint32_t entry;
    uint32_t first;   // the reset or the slide record's load
    // The table starts right behind the routine's rts, at entry + 0x44: 0x0127E6 + 0x44 =
    // 0x01282A. For that screen 16 bytes lie between the table and slave_screen_show_1283a at
    // 0x01283A, which is room for eight words, or arena words 0 to 28.
    uint32_t sets;    // the shape-set numbers by arena
};
template <const screen_setup_desc& S>
uint32_t slave_screen_setup(uint32_t pc) {
    // The body is 0x44 bytes long with the rts at E + 0x42. All row addresses derive from E, so
    // the three screens share one layout and setup_cases can list it once.
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l00) QV_JSR(E, E + 4, S.first);                                   /*~ bsr.w first */
    // In a call row the first address is the call's own and the second that of the instruction
    // after it. A bsr.w takes 4 bytes and a jsr with a long address 6, hence E + 4 for the call
    // above and E + 0x0A here.
    QV_ATL(E + 0x04, l04) QV_JSR(E + 0x04, E + 0x0A, PALETTE_INIT);             /*~ jsr $3D54.l */
    QV_ATL(E + 0x0A, l0a) QV_JSR(E + 0x0A, E + 0x10, PALETTE_UPLOAD_BOTH);      /*~ jsr $DA12.l */
    QV_ATL(E + 0x10, l10) QV_JSR(E + 0x10, E + 0x16, PALETTE_SELECT);           /*~ jsr $3E02.l */
    // step: the arena's shape set
    QV_ATL(E + 0x16, l16) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA));           /*~ move.w $901D80,d0 */
    // The halved arena word is a byte offset into a table of words, so the arena word has to be a
    // multiple of 4 for the offset to be even. Arena 0 reads the first word; arena 8 gives 8 >> 1
    // = 4 and reads the third word, at S.sets + 4.
    QV_ATL(E + 0x1C, l1c) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));             /*~ lsr.w #1,d0 */
    QV_ATL(E + 0x1E, l1e) SET_A(0, S.sets);                                     /*~ lea sets(pc),a0 */
    // A nop does nothing, but its row stays so that the address E + 0x22 exists here as it does in
    // setup_cases, and the following rows keep their offsets.
    QV_ATL(E + 0x22, l22)                                                       /*~ nop */
    QV_ATL(E + 0x24, l24) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
    /*~ move.w 0(a0,d0.w),d0 */
    QV_ATL(E + 0x28, l28) qv_wr<uint16_t>(rt, SHAPE_SET, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$101080 */
    // The shape-set number has to be in SHAPE_SET before this call. The row above stores it there,
    // and it is also still in D0.w at this point.
    QV_ATL(E + 0x2E, l2e) QV_JSR(E + 0x2E, E + 0x34, LOAD_SHAPES);              /*~ jsr $4130.l */
    QV_ATL(E + 0x34, l34) qv_clr_at<uint16_t>(rt, COLOUR);                      /*~ clr.w $900302 */
    // The step word moves to 2 as the last action, after every load routine has returned. Written
    // earlier, it would announce the set-up as done while the palettes or shapes were still
    // outstanding.
    QV_ATL(E + 0x3A, l3a) qv_move_at<uint16_t>(rt, STEP, 2);                    /*~ move.w #2,$106002 */
    QV_ATL(E + 0x42, l42) QV_RTS(E + 0x42);                                     // rts
    QV_END((slave_screen_setup<S>))
}

// Showing is the counterpart of the blanking step: it clears the display word that
// slave_screen_blank set to 0xffff, then runs the reset at 0x012846, which is
// slave_play_display_reset below. Neither of them writes the step word, so it keeps its value
// through this routine.
uint32_t slave_screen_show_1283a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01283A)
    QV_AT(0x01283A) qv_clr_at<uint16_t>(rt, BLANK);                             /*~ clr.w $106000 */
    QV_AT(0x012840) QV_JSR(0x012840, 0x012844, 0x012846);                       /*~ bsr.w $12846 */
    QV_AT(0x012844) QV_RTS(0x012844);                                           // rts
    QV_END(slave_screen_show_1283a)
}

// ---- the play display resets ----------------------------------------------------------

// Rows kept by a reset (PDR_KEEP) or left out (PDR_DROP).
#define PDR_KEEP(...) __VA_ARGS__
// A dropped row disappears together with its address, so the matching offset passed to PDR_BODY
// has to be 0. The first row after the optional 0x901EC0 shows this: without it the clr.l of
// 0x107300 is at 0x012846 + 0x3A = 0x012880, with it at 0x012F02 + 0x40 = 0x012F42.
#define PDR_DROP(...)
// P labels the row and has to be unique within one function. Labels matter beyond naming: the loop
// at the end of PDR_BODY branches back to the row labelled u0a.
#define PDR_CLR(X, P, A) QV_ATL(X, P) qv_clr_at<uint16_t>(rt, A); /*~ clr.w abs.l */
// The body from E; O8 = 6 when the reset has 0x901EC0 (ROW8), O20 = 18 when
// it has the three mode words (ROW20).
#define PDR_BODY(E, O8, O20, ROW8, ROW20)                                                              \
    PDR_CLR(E + 0x00, r00, 0x107480)                                                                   \
    PDR_CLR(E + 0x06, r06, 0x902880)                                                                   \
    PDR_CLR(E + 0x0C, r0c, 0x902882)                                                                   \
    PDR_CLR(E + 0x12, r12, 0x107450)                                                                   \
    QV_ATL(E + 0x18, r18) qv_move_at<uint16_t>(rt, 0x901D40, 144);          /*~ move.w #144,$901D40 */ \
    QV_ATL(E + 0x20, r20) qv_move_at<uint16_t>(rt, 0x901D42, 144);          /*~ move.w #144,$901D42 */ \
    PDR_CLR(E + 0x28, r28, 0x107104)                                                                   \
    PDR_CLR(E + 0x2E, r2e, 0x107106)                                                                   \
    PDR_CLR(E + 0x34, r34, 0x107108)                                                                   \
    ROW8(PDR_CLR(E + 0x3A, r3a, 0x901EC0))                                                             \
    QV_ATL(E + 0x3A + O8, s00) qv_clr_at<uint32_t>(rt, 0x107300);           /*~ clr.l $107300 */       \
    QV_ATL(E + 0x40 + O8, s06) qv_clr_at<uint32_t>(rt, 0x107304);           /*~ clr.l $107304 */       \
    PDR_CLR(E + 0x46 + O8, s0c, 0x107440)                                                              \
    PDR_CLR(E + 0x4C + O8, s12, 0x107442)                                                              \
    PDR_CLR(E + 0x52 + O8, s18, 0x107444)                                                              \
    PDR_CLR(E + 0x58 + O8, s1e, 0x901C40)                                                              \
    PDR_CLR(E + 0x5E + O8, s24, 0x901C42)                                                              \
    PDR_CLR(E + 0x64 + O8, s2a, 0x901C44)                                                              \
    PDR_CLR(E + 0x6A + O8, s30, 0x901D60)                                                              \
    PDR_CLR(E + 0x70 + O8, s36, 0x901D64)                                                              \
    PDR_CLR(E + 0x76 + O8, s3c, 0x901D68)                                                              \
    PDR_CLR(E + 0x7C + O8, s42, 0x901F60)                                                              \
    PDR_CLR(E + 0x82 + O8, s48, 0x901F62)                                                              \
    PDR_CLR(E + 0x88 + O8, s4e, 0x104640)                                                              \
    PDR_CLR(E + 0x8E + O8, s54, 0x104642)                                                              \
    PDR_CLR(E + 0x94 + O8, s5a, 0x902700)                                                              \
    PDR_CLR(E + 0x9A + O8, s60, 0x104602)                                                              \
    PDR_CLR(E + 0xA0 + O8, s66, 0x104600)                                                              \
    PDR_CLR(E + 0xA6 + O8, s6c, 0x902900)                                                              \
    PDR_CLR(E + 0xAC + O8, s72, 0x902708)                                                              \
    PDR_CLR(E + 0xB2 + O8, s78, 0x900F82)                                                              \
    PDR_CLR(E + 0xB8 + O8, s7e, 0x900F84)                                                              \
    PDR_CLR(E + 0xBE + O8, s84, 0x900F80)                                                              \
    ROW20(PDR_CLR(E + 0xC4 + O8, s8a, 0x900F92)                                                        \
          PDR_CLR(E + 0xCA + O8, s90, 0x900F94)                                                        \
          PDR_CLR(E + 0xD0 + O8, s96, 0x900F8E))                                                       \
    PDR_CLR(E + 0xC4 + O8 + O20, t00, 0x900E06)                                                        \
    PDR_CLR(E + 0xCA + O8 + O20, t06, 0x900E16)                                                        \
    PDR_CLR(E + 0xD0 + O8 + O20, t0c, 0x900E26)                                                        \
    PDR_CLR(E + 0xD6 + O8 + O20, t12, 0x900F8C)                                                        \
    PDR_CLR(E + 0xDC + O8 + O20, t18, 0x900F8A)                                                        \
    PDR_CLR(E + 0xE2 + O8 + O20, t1e, 0x900F88)                                                        \
    PDR_CLR(E + 0xE8 + O8 + O20, t24, 0x900F86)                                                        \
    PDR_CLR(E + 0xEE + O8 + O20, t2a, 0x902706)                                                        \
    QV_ATL(E + 0xF4 + O8 + O20, u00) SET_A(0, 0x900F00);                    /*~ lea $900F00,a0 */      \
    QV_ATL(E + 0xFA + O8 + O20, u06) SET_DW(7, qv_move<uint16_t>(c, 3));    /*~ move.w #3,d7 */        \
    QV_ATL(E + 0xFE + O8 + O20, u0a) qv_wr<uint16_t>(rt, A(0) + 2, qv_clr<uint16_t>(c));              \
    /*~ clr.w 2(a0) */                                                                                 \
    QV_ATL(E + 0x102 + O8 + O20, u0e) SET_A(0, A(0) + 8);                   /*~ adda.l #8,a0 */        \
    QV_ATL(E + 0x108 + O8 + O20, u14) QV_DBCCL(QV_CC_F, 7, E + 0x108 + O8 + O20, E + 0xFE + O8 + O20, u0a); \
    /*~ dbra d7,loop */                                                                                \
    QV_ATL(E + 0x10C + O8 + O20, u18) QV_RTS(E + 0x10C + O8 + O20);         /* rts */

// After the single clears, a loop starts with A0 = 0x900F00 and D7 = 3. As dbra stops only when
// the count passes below 0, it makes four passes and clears the words at 0x900F02, 0x900F0A,
// 0x900F12 and 0x900F1A. A0 is left at 0x900F20 and D7.w at 0xFFFF, so a caller can't keep values
// in them. setup_127e6 runs this reset as its first routine, and slave_screen_show_1283a runs it
// again.
uint32_t slave_play_display_reset(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012846)
    PDR_BODY(0x012846, 0, 18, PDR_DROP, PDR_KEEP)
    QV_END(slave_play_display_reset)
}
// The longest form, with both optional parts present. The offsets 6 + 18 shift the tail by 0x18,
// which places the rts at 0x012F02 + 0x10C + 0x18 = 0x013026.
uint32_t slave_play_display_reset_12f02(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012F02)
    PDR_BODY(0x012F02, 6, 18, PDR_KEEP, PDR_KEEP)
    QV_END(slave_play_display_reset_12f02)
}
// With the three mode words dropped, O20 is 0 and the tail moves by 6 only, so the rts is at
// 0x013848 + 0x10C + 6 = 0x01395A. Whatever 0x900F92, 0x900F94 and 0x900F8E held before the call
// is still there after it.
uint32_t slave_play_display_reset_13848(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013848)
    PDR_BODY(0x013848, 6, 0, PDR_KEEP, PDR_DROP)
    QV_END(slave_play_display_reset_13848)
}
#undef PDR_BODY
#undef PDR_CLR
#undef PDR_KEEP
#undef PDR_DROP

// ---- the sliding sprite -------------------------------------------------------------------

struct slide_desc {
    // The records start right behind the load routine's rts, at load + 0x40. The space up to the
    // next routine bounds the stage word: 0x012BBA to 0x012BFA is 64 bytes or four records for
    // stage_slide, and 0x0132FC to 0x01335C is 96 bytes or six records for number_slide.
    uint32_t load, table;   // the record's load and the records (16 bytes per stage word)
    // Seven consecutive words at offsets 0, 2, 4, 6, 8, 10 and 12, so a block takes 14 bytes. The
    // load fills them once, slave_slide then changes only the x at +2, and slave_slide_sprite
    // reads all but the stop x.
    uint32_t words;         // shape, x, y, width, height, attribute, stop x
    uint32_t slide, sprite;
};
// The load has to run before the first slide, because the words hold no usable position until
// then. setup_129aa sees to that here by naming 0x012B7A as its first routine, and setup_1306c
// does the same for the block below with 0x0132BC.
constexpr slide_desc stage_slide{0x012B7A, 0x012BBA, 0x10EA06, 0x012B14, 0x012B36};
// This block begins at 0x10EA48, directly behind the word STAGE_NUMBER_SHAPE at 0x10EA46, and does
// not overlap the block of stage_slide, which ends at 0x10EA13.
constexpr slide_desc number_slide{0x0132BC, 0x0132FC, 0x10EA48, 0x013256, 0x013278};

// The stage word's record into the words (x, y and the stop x from +8, +10
// and +12).
template <const slide_desc& S>
uint32_t slave_slide_load(uint32_t pc) {
    // Only the words block and the table differ between the two loads; the 0x40 bytes of code are
    // laid out alike, so slide_load_cases can build both address lists from S.load.
    constexpr uint32_t E = S.load;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l00) SET_A(0, S.words);                                            /*~ lea words,a0 */
    // The whole of D0 is cleared first because the stage word fills only the low half, while the
    // addition to A1 further down uses all 32 bits. Leftover high bits would send A1 far away from
    // the table.
    QV_ATL(E + 0x06, l06) SET_D(0, qv_moveq(c, 0));                              /*~ moveq #0,d0 */
    QV_ATL(E + 0x08, l08) SET_DW(0, qv_load_at<uint16_t>(rt, STAGE));            /*~ move.w $901C24,d0 */
    // Records are 16 bytes apart, so the stage word is multiplied by 16. Stage 2 gives 32, and A1
    // becomes 0x012BBA + 0x20 = 0x012BDA. The shift is 16 bits wide, so bits pushed out at the top
    // are lost and never reach the address.
    QV_ATL(E + 0x0E, l0e) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));              /*~ lsl.w #4,d0 */
    QV_ATL(E + 0x10, l10) SET_A(1, S.table);                                     /*~ lea table(pc),a1 */
    QV_ATL(E + 0x14, l14)                                                        /*~ nop */
    QV_ATL(E + 0x16, l16) SET_A(1, A(1) + D(0));                                 /*~ adda.l d0,a1 */
// A0 stays at the start of the words and A1 at the start of the record through all seven copies,
// so FROM and TO are plain byte offsets and one copy doesn't affect the next.
#define SLIDE_COPY(X, P, FROM, TO)                                                               \
    QV_ATL(X, P) qv_wr<uint16_t>(rt, A(0) + (TO), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + (FROM))));
    // The record's order differs from that of the words: it holds shape, width, height, attribute,
    // x, y, stop x, while the words need x and y straight after the shape. Hence +2, +4 and +6 go
    // to +6, +8 and +10, and +8 and +10 go to +2 and +4. The record's last word, at +14, is not
    // copied.
    SLIDE_COPY(E + 0x18, l18, 0, 0)                                              /*~ move.w (a1),(a0) */
    SLIDE_COPY(E + 0x1A, l1a, 2, 6)                                              /*~ move.w 2(a1),6(a0) */
    SLIDE_COPY(E + 0x20, l20, 4, 8)                                              /*~ move.w 4(a1),8(a0) */
    SLIDE_COPY(E + 0x26, l26, 6, 10)                                             /*~ move.w 6(a1),10(a0) */
    SLIDE_COPY(E + 0x2C, l2c, 8, 2)                                              /*~ move.w 8(a1),2(a0) */
    SLIDE_COPY(E + 0x32, l32, 10, 4)                                             /*~ move.w 10(a1),4(a0) */
    SLIDE_COPY(E + 0x38, l38, 12, 12)                                            /*~ move.w 12(a1),12(a0) */
#undef SLIDE_COPY
    QV_ATL(E + 0x3E, l3e) QV_RTS(E + 0x3E);                                      // rts
    QV_END((slave_slide_load<S>))
}

// x - 4, not past the stop x (the sign of the difference), then drawn.
template <const slide_desc& S>
uint32_t slave_slide(uint32_t pc) {
    // One call moves the sprite by one step and draws it, so the caller sets the pace. After the
    // stop x is reached, further calls keep drawing the sprite there, because every new step falls
    // below the limit and is replaced by it.
    constexpr uint32_t E = S.slide;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l00) SET_A(1, S.words);                                            /*~ lea words,a1 */
    QV_ATL(E + 0x06, l06) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));  /*~ move.w 2(a1),d0 */
    // The amount comes first and the value it is taken from second, so this is D0.w - 4. The
    // stored x is not touched until the limit has been applied.
    QV_ATL(E + 0x0A, l0a) SET_DW(0, qv_sub<uint16_t>(c, 4, DW(0)));              /*~ subi.w #4,d0 */
    QV_ATL(E + 0x0E, l0e) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 12), DW(0));       /*~ cmp.w 12(a1),d0 */
    // The branch is taken when new x - stop x is zero or positive. With stop 98, an x of 102
    // becomes 98, the difference is 0 and 98 is stored; an x of 100 becomes 96, the difference is
    // -2 and the next row puts 98 back. The test looks at the sign alone, so it holds as long as
    // the difference fits in a signed 16-bit value.
    QV_ATL(E + 0x12, l12) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x12, E + 0x18, l18);  /*~ bpl.s store */
    QV_ATL(E + 0x14, l14) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 12))); /*~ move.w 12(a1),d0 */
    QV_ATL(E + 0x18, l18) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,2(a1) */
    // The sprite routine takes the address of the words in A1 and doesn't load it itself. A1 has
    // to stay as set at the top of this routine up to this call.
    QV_ATL(E + 0x1C, l1c) QV_JSR(E + 0x1C, E + 0x20, S.sprite);                  /*~ bsr.w sprite */
    QV_ATL(E + 0x20, l20) QV_RTS(E + 0x20);                                      // rts
    QV_END((slave_slide<S>))
}

// {A1+0, 0, A1+2 ... A1+10, 0}, A1 kept.
template <const slide_desc& S>
uint32_t slave_slide_sprite(uint32_t pc) {
    // The seven stored words become an entry of eight: shape, 0, x, y, width, height, attribute,
    // 0. The stop x is left out. A0 moves on by 2 with each row, so the order of the rows is the
    // order of the fields in memory.
    constexpr uint32_t E = S.sprite;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l00) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));            /*~ movea.l $109000,a0 */
    QV_ATL(E + 0x06, l06) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1)));      /*~ move.w (a1),(a0)+ */
    QV_ATL(E + 0x08, l08) qv_move_postinc<uint16_t>(rt, 0, 0);                   /*~ move.w #0,(a0)+ */
    QV_ATL(E + 0x0C, l0c) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1) + 2));  /*~ move.w 2(a1),(a0)+ */
    QV_ATL(E + 0x10, l10) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1) + 4));  /*~ move.w 4(a1),(a0)+ */
    QV_ATL(E + 0x14, l14) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1) + 6));  /*~ move.w 6(a1),(a0)+ */
    QV_ATL(E + 0x18, l18) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1) + 8));  /*~ move.w 8(a1),(a0)+ */
    QV_ATL(E + 0x1C, l1c) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1) + 10)); /*~ move.w 10(a1),(a0)+ */
    // This closes the 16-byte entry, leaving A0 just behind it. The link tail that follows takes
    // up 0x1E bytes in five instructions, which is why the rts comes at E + 0x42.
    QV_ATL(E + 0x20, l20) qv_move_postinc<uint16_t>(rt, 0, 0);                   /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(E + 0x24, lt)
    QV_ATL(E + 0x42, l42) QV_RTS(E + 0x42);                                      // rts
    QV_END((slave_slide_sprite<S>))
}

// ---- the stage screen's elements ------------------------------------------------------------

// The entry {shape in D0, 0, X, Y, W, H, ATTR, 0} at B (8 moves, 32 bytes;
// A0 already at the entry; the shape's move is 2 or 4 bytes, SW).
#define STAGE_ENTRY_REST(B, P, X, Y, W, H, ATTR)                                                   \
    QV_ATL(B, P##0) qv_move_postinc<uint16_t>(rt, 0, 0);                  /*~ move.w #0,(a0)+ */  \
    QV_ATL((B) + 4, P##4) qv_move_postinc<uint16_t>(rt, 0, X);            /*~ move.w #x,(a0)+ */  \
    QV_ATL((B) + 8, P##8) qv_move_postinc<uint16_t>(rt, 0, Y);            /*~ move.w #y,(a0)+ */  \
    QV_ATL((B) + 12, P##12) qv_move_postinc<uint16_t>(rt, 0, W);          /*~ move.w #w,(a0)+ */  \
    QV_ATL((B) + 16, P##16) qv_move_postinc<uint16_t>(rt, 0, H);          /*~ move.w #h,(a0)+ */  \
    QV_ATL((B) + 20, P##20) qv_move_postinc<uint16_t>(rt, 0, ATTR);       /*~ move.w #attr,(a0)+ */ \
    QV_ATL((B) + 24, P##24) qv_move_postinc<uint16_t>(rt, 0, 0);          /*~ move.w #0,(a0)+ */

// The shape comes from a table and everything else is fixed: x 512, y 84, width 48, height 64,
// attribute 61. The table at 0x012C54 lies behind the rts and ends where slave_stage_number
// begins, which leaves exactly four words.
uint32_t slave_stage_picture(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012BFA)
    QV_AT(0x012BFA) SET_D(0, qv_moveq(c, 0));                                    /*~ moveq #0,d0 */
    QV_AT(0x012BFC) SET_DW(0, qv_load_at<uint16_t>(rt, STAGE));                  /*~ move.w $901C24,d0 */
    // The mask keeps the index inside the four-word table, so higher stages repeat the pictures.
    // Stage 5 gives 5 & 3 = 1, doubled to the byte offset 2, and reads the shape at 0x012C56.
    QV_AT(0x012C02) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                    /*~ andi.w #3,d0 */
    QV_AT(0x012C06) SET_A(1, 0x012C54);                                          /*~ lea $12C54(pc),a1 */
    QV_AT(0x012C0A)                                                              /*~ nop */
    QV_AT(0x012C0C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                /*~ add.w d0,d0 */
    QV_AT(0x012C0E) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x012C14) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));
                                                                                 /*~ move.w 0(a1,d0.w),(a0)+ */
    STAGE_ENTRY_REST(0x012C18, e, 512, 84, 48, 64, 61)
    SLAVE_LINK_TAIL(0x012C34, lt)
    QV_AT(0x012C52) QV_RTS(0x012C52);                                            // rts
    QV_END(slave_stage_picture)
}

// Unlike the stage picture, the index is not masked here, so the table at 0x012CB8 has to cover
// every stage word in use. The upper half of D0 isn't cleared because the table read uses D0.w as
// its index.
uint32_t slave_stage_number(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012C5C)
    QV_AT(0x012C5C) SET_DW(0, qv_load_at<uint16_t>(rt, STAGE));                  /*~ move.w $901C24,d0 */
    QV_AT(0x012C62) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                /*~ add.w d0,d0 */
    QV_AT(0x012C64) SET_A(1, 0x012CB8);                                          /*~ lea $12CB8(pc),a1 */
    QV_AT(0x012C68)                                                              /*~ nop */
    QV_AT(0x012C6A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true))));
                                                                                 /*~ move.w 0(a1,d0.w),d0 */
    QV_AT(0x012C6E) qv_wr<uint16_t>(rt, STAGE_NUMBER_SHAPE, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10EA46 */
    QV_AT(0x012C74) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    // D0.w now holds the shape, no longer the index, and serves twice: it was stored in
    // STAGE_NUMBER_SHAPE above and becomes the first word of the entry here. Drawing and the later
    // caption choice thus agree on the same value.
    QV_AT(0x012C7A) qv_move_postinc<uint16_t>(rt, 0, DW(0));                     /*~ move.w d0,(a0)+ */
    STAGE_ENTRY_REST(0x012C7C, e, 456, 144, 16, 16, 63)
    SLAVE_LINK_TAIL(0x012C98, lt)
    QV_AT(0x012CB6) QV_RTS(0x012CB6);                                            // rts
    QV_END(slave_stage_number)
}

// Two paths that differ only in the descriptor address: 0x012AA8 when the stored shape is 1 and
// 0x012A86 otherwise. Each path has its own call and its own rts, so a change to the printing has
// to be made in both.
uint32_t slave_stage_caption_10ea46(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012A46)
    QV_AT(0x012A46) qv_cmpi_at<uint16_t>(rt, 1, STAGE_NUMBER_SHAPE);             /*~ cmpi.w #1,$10EA46 */
    // The branch uses the flags of the comparison directly above it, so nothing that changes flags
    // may go between the two rows.
    QV_AT(0x012A4E) QV_BCC(qv_cond(c, QV_CC_NE), 0x012A4E, 0x012A6C);            /*~ bne.w $12A6C */
    // step: the number 1's caption
    QV_AT(0x012A52) qv_move_at<uint16_t>(rt, PRINT_BASE, 0);                     /*~ move.w #0,$105004 */
    QV_AT(0x012A5A) qv_move_at<uint32_t>(rt, PRINT_DESC, 0x012AA8);              /*~ move.l #$12AA8,$105000 */
    QV_AT(0x012A64) QV_JSR(0x012A64, 0x012A6A, PRINT_ATTR63);                    /*~ jsr $106AC.l */
    QV_AT(0x012A6A) QV_RTS(0x012A6A);                                            // rts
    // step: any other number's
    QV_AT(0x012A6C) qv_move_at<uint16_t>(rt, PRINT_BASE, 0);                     /*~ move.w #0,$105004 */
    QV_AT(0x012A74) qv_move_at<uint32_t>(rt, PRINT_DESC, 0x012A86);              /*~ move.l #$12A86,$105000 */
    QV_AT(0x012A7E) QV_JSR(0x012A7E, 0x012A84, PRINT_ATTR63);                    /*~ jsr $106AC.l */
    QV_AT(0x012A84) QV_RTS(0x012A84);                                            // rts
    QV_END(slave_stage_caption_10ea46)
}

// ---- captions --------------------------------------------------------------------------------

// Five captions of the list at A3 from B (5 instructions, 28 bytes).
#define FIVE_CAPTIONS(B, P)                                                                            \
    QV_ATL(B, P##0) SET_DW(7, qv_move<uint16_t>(c, 4));                       /*~ move.w #4,d7 */      \
    QV_ATL((B) + 4, P##4) qv_move_at<uint16_t>(rt, PRINT_BASE, 0);            /*~ move.w #0,$105004 */ \
    QV_ATL((B) + 12, P##12) qv_move_at<uint32_t>(rt, PRINT_DESC, qv_rd<uint32_t>(rt, A(3)));          \
    SET_A(3, A(3) + 4);                                                       /*~ move.l (a3)+,$105000 */ \
    QV_ATL((B) + 18, P##18) QV_JSR((B) + 18, (B) + 24, PRINT_ATTR63);         /*~ jsr $106AC.l */      \
    QV_ATL((B) + 24, P##24) QV_DBCCL(QV_CC_F, 7, (B) + 24, (B) + 4, P##4);    /*~ dbra d7,loop */      \
    QV_ATL((B) + 28, P##28) QV_RTS((B) + 28);                                 /* rts */

// The list of five at its address (lea, an instruction without effect).
struct caption_list_desc {
    // The list begins at entry + 0x24, right behind the rts, and its five 32-bit descriptor
    // addresses take 20 bytes. For 0x012D14 that ends at 0x012D28, exactly where the next routine
    // starts, so the list has no room for a sixth.
    uint32_t entry, list;
};
template <const caption_list_desc& D>
uint32_t slave_five_captions(uint32_t pc) {
    // This variant carries its own copy of the print loop instead of calling slave_print_five. D7
    // starts at 4 and counts down past 0, which gives five passes. Both D7 and A3 are held across
    // the call of PRINT_ATTR63, so the loop depends on that routine keeping them.
    QV_BEGIN(qvs_rt, D.entry)
    QV_ATL(D.entry, l0) SET_A(3, D.list);                                        /*~ lea list(pc),a3 */
    QV_ATL(D.entry + 4, l4)                                                      /*~ nop */
    FIVE_CAPTIONS(D.entry + 6, f)
    QV_END((slave_five_captions<D>))
}
uint32_t slave_print_five(uint32_t pc) {
    // A3 must already point to a list of five descriptor addresses, as this routine doesn't set
    // it. There is no end marker: five entries are always read, and A3 is moved 20 bytes on,
    // provided the print routine keeps it.
    QV_BEGIN(qvs_rt, 0x012D4C)
    FIVE_CAPTIONS(0x012D4C, f)
    QV_END(slave_print_five)
}
#undef FIVE_CAPTIONS

// A list address into A3, then the printer of its kind.
struct list_call_desc {
    // List and printer have to match. A list for the printer at 0x012D4C needs five entries and no
    // marker, while one for 0x0134C0 may have any length but must end with 0xFFFFFFFF. With the
    // wrong pairing the printer would stop early or run past the list.
    uint32_t entry, list, printer;
};
template <const list_call_desc& D>
uint32_t slave_caption_list(uint32_t pc) {
    // A3 is the only value handed over, and the printer returns here for the rts. Each of these
    // routines is 12 bytes long, which is why their entries follow one another at steps of 0x0C.
    QV_BEGIN(qvs_rt, D.entry)
    QV_ATL(D.entry, l0) SET_A(3, D.list);                                        /*~ lea list(pc),a3 */
    QV_ATL(D.entry + 4, l4)                                                      /*~ nop */
    QV_ATL(D.entry + 6, l6) QV_JSR(D.entry + 6, D.entry + 10, D.printer);        /*~ bsr.w printer */
    QV_ATL(D.entry + 10, l10) QV_RTS(D.entry + 10);                              // rts
    QV_END((slave_caption_list<D>))
}

// The list is read until its end marker. For {p, q, 0xFFFFFFFF} it prints p and q and returns with
// A3 on the marker. As the marker is tested before anything is printed, a list holding only the
// marker prints nothing.
uint32_t slave_print_list_134c0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0134C0)
    QV_AT(0x0134C0) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(3))));   /*~ move.l (a3),d0 */
    // The comparison covers all 32 bits, so only a full 0xFFFFFFFF ends the list. An entry of 0 is
    // not an end mark and would be passed on as a descriptor address.
    QV_AT(0x0134C2) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                      /*~ cmpi.l #$FFFFFFFF,d0 */
    QV_AT(0x0134C8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0134C8, 0x0134E2);            /*~ beq.s $134E2 */
    QV_AT(0x0134CA) qv_move_at<uint16_t>(rt, PRINT_BASE, 0);                     /*~ move.w #0,$105004 */
    // The entry is read from (A3) a second time and A3 moves on only now. The first read was a
    // look ahead, which is why A3 stays on the marker when the list ends.
    QV_AT(0x0134D2) qv_move_at<uint32_t>(rt, PRINT_DESC, qv_rd<uint32_t>(rt, A(3)));
                    SET_A(3, A(3) + 4);                                          /*~ move.l (a3)+,$105000 */
    QV_AT(0x0134D8) QV_JSR(0x0134D8, 0x0134DE, PRINT_ATTR63);                    /*~ jsr $106AC.l */
    // The jump goes back to the look ahead rather than to the print rows, so each further entry is
    // checked for the marker first. A3 is the only state kept between passes and has to survive
    // the print call.
    QV_AT(0x0134DE) QV_GOTO(0x0134DE, 0x0134C0);                                 /*~ bra.w $134C0 */
    QV_AT(0x0134E2) QV_RTS(0x0134E2);                                            // rts
    QV_END(slave_print_list_134c0)
}

// ---- the stage number screen's elements --------------------------------------------------------

uint32_t slave_stage_sprites_13122(uint32_t pc) {
    // The entry is 0x0130FA; the number in the function's name is the address of the first of its
    // two sprite records. The stage word selects one of the two, 12 bytes apart, and its address
    // goes to SPRITE_PUT in A1.
    QV_BEGIN(qvs_rt, 0x0130FA)
    QV_AT(0x0130FA) qv_cmpi_at<uint16_t>(rt, 5, STAGE);                          /*~ cmpi.w #5,$901C24 */
    // Taken when the stage word minus 5 is not negative: stage 4 gives -1 and falls through to
    // 0x013122, stage 5 gives 0 and goes on to 0x01312E. slave_stage_picture_1335c splits at the
    // same value, so a changed limit belongs in both places.
    QV_AT(0x013102) QV_BCC(qv_cond(c, QV_CC_PL), 0x013102, 0x013114);            /*~ bpl.w $13114 */
    QV_AT(0x013106) SET_A(1, 0x013122);                                          /*~ lea $13122(pc),a1 */
    QV_AT(0x01310A)                                                              /*~ nop */
    QV_AT(0x01310C) QV_JSR(0x01310C, 0x013112, SPRITE_PUT);                      /*~ jsr $7244.l */
    QV_AT(0x013112) QV_RTS(0x013112);                                            // rts
    QV_AT(0x013114) SET_A(1, 0x01312E);                                          /*~ lea $1312E(pc),a1 */
    QV_AT(0x013118)                                                              /*~ nop */
    QV_AT(0x01311A) QV_JSR(0x01311A, 0x013120, SPRITE_PUT);                      /*~ jsr $7244.l */
    QV_AT(0x013120) QV_RTS(0x013120);                                            // rts
    QV_END(slave_stage_sprites_13122)
}

// Stages below 5 take their shape from a table and use the same position, size and attribute as
// slave_stage_picture. From 5 on one fixed shape serves all stages, so the table is read with the
// indexes 0 to 4 only when the stage word isn't negative.
uint32_t slave_stage_picture_1335c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01335C)
    QV_AT(0x01335C) SET_D(0, qv_moveq(c, 0));                                    /*~ moveq #0,d0 */
    QV_AT(0x01335E) SET_DW(0, qv_load_at<uint16_t>(rt, STAGE));                  /*~ move.w $901C24,d0 */
    QV_AT(0x013364) qv_cmp<uint16_t>(c, 5, DW(0));                               /*~ cmpi.w #5,d0 */
    QV_AT(0x013368) QV_BCC(qv_cond(c, QV_CC_PL), 0x013368, 0x0133BA);            /*~ bpl.w $133BA */
    // step: 0-4: the number's large shape
    QV_AT(0x01336C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                /*~ add.w d0,d0 */
    // D0.w is already doubled, so stage 3 reads the word at 0x013400 + 6. No mask is needed on
    // this path because the comparison above has sent 5 and higher elsewhere.
    QV_AT(0x01336E) SET_A(1, 0x013400);                                          /*~ lea $13400(pc),a1 */
    QV_AT(0x013372)                                                              /*~ nop */
    QV_AT(0x013374) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x01337A) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));
                                                                                 /*~ move.w 0(a1,d0.w),(a0)+ */
    STAGE_ENTRY_REST(0x01337E, n, 512, 84, 48, 64, 61)
    SLAVE_LINK_TAIL(0x01339A, nt)
    QV_AT(0x0133B8) QV_RTS(0x0133B8);                                            // rts
    // step: 5 and up: the wide shape 891
    QV_AT(0x0133BA) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    // The wide shape starts further left, at x 392 instead of 512, and is 176 by 48 instead of 48
    // by 64. This path builds a complete entry with its own link tail and rts and shares no rows
    // with the path above.
    QV_AT(0x0133C0) qv_move_postinc<uint16_t>(rt, 0, 891);                       /*~ move.w #891,(a0)+ */
    STAGE_ENTRY_REST(0x0133C4, w, 392, 84, 176, 48, 61)
    SLAVE_LINK_TAIL(0x0133E0, wt)
    QV_AT(0x0133FE) QV_RTS(0x0133FE);                                            // rts
    QV_END(slave_stage_picture_1335c)
}
#undef STAGE_ENTRY_REST

namespace {

// The first screen has no sliding sprite, so its first routine is the play display reset. The
// other two name the load of their slide record instead, which readies the words before
// slave_slide is run.
constexpr screen_setup_desc setup_127e6{0x0127E6, 0x012846, 0x01282A};
constexpr screen_setup_desc setup_129aa{0x0129AA, 0x012B7A, 0x0129EE};
constexpr screen_setup_desc setup_1306c{0x01306C, 0x0132BC, 0x0130B0};

// Each group gives its entry and the addresses of its sprite records in the order they are listed.
// The records are 12 bytes apart, as 0x012AF0, 0x012AFC and 0x012B08 show.
constexpr slave_put_group_desc sprites_12af0{0x012ACA, {0x012AF0, 0x012AFC, 0x012B08}};
constexpr slave_put_group_desc sprites_13160{0x01313A, {0x013160, 0x01316C, 0x013178}};
constexpr slave_put_group_desc sprites_1321a{0x0131CC, {0x01321A, 0x013226}};
// The record at 0x013232 belongs to this group and to the next one, so editing that record changes
// both. Here the listed order is not the order in memory, so it should not be sorted by address.
constexpr slave_put_group_desc sprites_1323e{0x0131E6, {0x01323E, 0x013232}};
constexpr slave_put_group_desc sprites_1324a{0x013200, {0x01324A, 0x013232}};

constexpr caption_list_desc captions_12d14{0x012CF0, 0x012D14};
constexpr caption_list_desc captions_13464{0x013440, 0x013464};
// The three lists with printer 0x012D4C are five entries long, and the six with printer 0x0134C0
// end with a marker. A new descriptor has to name the printer that fits the form of its list.
constexpr list_call_desc captions_12e1c{0x012D28, 0x012E1C, 0x012D4C}, captions_12e88{0x012D34, 0x012E88, 0x012D4C},
    captions_12eee{0x012D40, 0x012EEE, 0x012D4C}, captions_136cc{0x013478, 0x0136CC, 0x0134C0},
    captions_137a8{0x013484, 0x0137A8, 0x0134C0}, captions_1373c{0x013490, 0x01373C, 0x0134C0},
    captions_135f8{0x01349C, 0x0135F8, 0x0134C0}, captions_13662{0x0134A8, 0x013662, 0x0134C0},
    captions_1382c{0x0134B4, 0x01382C, 0x0134C0};

template <uint32_t E>
constexpr uint32_t blank_cases[] = {E, E + 8, E + 16};
template <const screen_setup_desc& S>
constexpr uint32_t setup_cases[] = {S.entry,        S.entry + 0x04, S.entry + 0x0A, S.entry + 0x10, S.entry + 0x16,
                                    S.entry + 0x1C, S.entry + 0x1E, S.entry + 0x22, S.entry + 0x24, S.entry + 0x28,
                                    S.entry + 0x2E, S.entry + 0x34, S.entry + 0x3A, S.entry + 0x42};
const uint32_t show_cases[] = {0x01283A, 0x012840, 0x012844};

// A reset's cases: with 0x901EC0 (row8) and with the three mode words (row20).
template <uint32_t E, bool ROW8, bool ROW20>
constexpr std::array<uint32_t, 46 + ROW8 + 3 * ROW20> reset_case_list() {
    // The size is the 46 rows shared by all resets plus one or three for the optional parts, with
    // the bool parameters counting as 0 or 1. The list is built at compile time, so writing past
    // the end of the array would stop the build.
    std::array<uint32_t, 46 + ROW8 + 3 * ROW20> a{};
    uint32_t n = 0, x = E;
    // Notes the current address, then moves on by the length of that instruction. Despite its name
    // it serves every kind of row, so the sizes passed below have to follow the rows of PDR_BODY
    // one by one.
    auto clr = [&](uint32_t size) { a[n++] = x; x += size; };
    for (int i = 0; i < 4; i++) clr(6);
    // The two moves of 144 carry an immediate word and so take 8 bytes instead of 6. They have to
    // stand at this place in the sequence, or the addresses in between would be off by 2.
    clr(8);
    clr(8);
    for (int i = 0; i < 3; i++) clr(6);
    if (ROW8) clr(6);
    // Two long clears and then 21 word clears, all 6 bytes long. They cover the rows s00 to s84 of
    // PDR_BODY, 23 x 6 = 0x8A bytes, from E + 0x3A to E + 0xC4 when the optional row is absent.
    for (int i = 0; i < 2 + 21; i++) clr(6);
    if (ROW20)
        for (int i = 0; i < 3; i++) clr(6);
    for (int i = 0; i < 8; i++) clr(6);
    clr(6);   // lea
    clr(4);   // move.w #3,d7
    clr(4);   // clr.w 2(a0)
    clr(6);   // adda.l #8,a0
    clr(4);   // dbra
    clr(2);   // rts
    return a;
}
constexpr auto reset_12846_cases = reset_case_list<0x012846, false, true>();
constexpr auto reset_12f02_cases = reset_case_list<0x012F02, true, true>();
constexpr auto reset_13848_cases = reset_case_list<0x013848, true, false>();
// The last address is the sum of all lengths before it, so one wrong size or a missing row fails
// the build here. Two errors that cancel out, or rows in the wrong order, would still pass.
static_assert(reset_12846_cases.size() == 49 && reset_12846_cases.back() == 0x012964);
static_assert(reset_12f02_cases.size() == 50 && reset_12f02_cases.back() == 0x013026);
static_assert(reset_13848_cases.size() == 47 && reset_13848_cases.back() == 0x01395A);

template <const slide_desc& S>
constexpr uint32_t slide_load_cases[] = {S.load,        S.load + 0x06, S.load + 0x08, S.load + 0x0E, S.load + 0x10,
                                         S.load + 0x14, S.load + 0x16, S.load + 0x18, S.load + 0x1A, S.load + 0x20,
                                         S.load + 0x26, S.load + 0x2C, S.load + 0x32, S.load + 0x38, S.load + 0x3E};
template <const slide_desc& S>
constexpr uint32_t slide_cases[] = {S.slide,        S.slide + 0x06, S.slide + 0x0A, S.slide + 0x0E, S.slide + 0x12,
                                    S.slide + 0x14, S.slide + 0x18, S.slide + 0x1C, S.slide + 0x20};
// The step from +0x24 to +0x3C in sixes is the link tail, which the function writes as a single
// macro. Its five instructions still need their own addresses in this list.
template <const slide_desc& S>
constexpr uint32_t slide_sprite_cases[] = {
    S.sprite,        S.sprite + 0x06, S.sprite + 0x08, S.sprite + 0x0C, S.sprite + 0x10,
    S.sprite + 0x14, S.sprite + 0x18, S.sprite + 0x1C, S.sprite + 0x20, S.sprite + 0x24,
    S.sprite + 0x2A, S.sprite + 0x30, S.sprite + 0x36, S.sprite + 0x3C, S.sprite + 0x42};

// These two macros mirror STAGE_ENTRY_REST with its seven rows of 4 bytes and the link tail with
// its five rows of 6 bytes. If either of those changes its layout, the list has to change with it.
#define ENTRY_REST_CASES(B) (B), (B) + 4, (B) + 8, (B) + 12, (B) + 16, (B) + 20, (B) + 24
#define LINK_TAIL_CASES(B) (B), (B) + 6, (B) + 12, (B) + 18, (B) + 24
// Eight single rows, seven from the entry, five from the tail and the rts make 21, the number
// given for this routine in the function table.
const uint32_t picture_cases[] = {0x012BFA, 0x012BFC, 0x012C02, 0x012C06, 0x012C0A, 0x012C0C, 0x012C0E, 0x012C14,
                                  ENTRY_REST_CASES(0x012C18), LINK_TAIL_CASES(0x012C34), 0x012C52};
const uint32_t number_cases[] = {0x012C5C, 0x012C62, 0x012C64, 0x012C68, 0x012C6A, 0x012C6E, 0x012C74, 0x012C7A,
                                 ENTRY_REST_CASES(0x012C7C), LINK_TAIL_CASES(0x012C98), 0x012CB6};
const uint32_t picture_1335c_cases[] = {
    0x01335C, 0x01335E, 0x013364, 0x013368, 0x01336C, 0x01336E, 0x013372, 0x013374, 0x01337A,
    ENTRY_REST_CASES(0x01337E), LINK_TAIL_CASES(0x01339A), 0x0133B8,
    0x0133BA, 0x0133C0, ENTRY_REST_CASES(0x0133C4), LINK_TAIL_CASES(0x0133E0), 0x0133FE};
#undef ENTRY_REST_CASES
#undef LINK_TAIL_CASES
const uint32_t caption_10ea46_cases[] = {0x012A46, 0x012A4E, 0x012A52, 0x012A5A, 0x012A64,
                                         0x012A6A, 0x012A6C, 0x012A74, 0x012A7E, 0x012A84};
// The first two addresses are the lea and the nop; the print loop then starts at entry + 6. The
// remaining six are therefore the offsets 0, 4, 12, 18, 24 and 28 of FIVE_CAPTIONS, each raised by
// 6, as print_five_cases has them without the shift.
template <const caption_list_desc& D>
constexpr uint32_t five_cases[] = {D.entry,      D.entry + 4,  D.entry + 6, D.entry + 10,
                                   D.entry + 18, D.entry + 24, D.entry + 30, D.entry + 34};
const uint32_t print_five_cases[] = {0x012D4C, 0x012D50, 0x012D58, 0x012D5E, 0x012D64, 0x012D68};
template <const list_call_desc& D>
constexpr uint32_t list_call_cases[] = {D.entry, D.entry + 4, D.entry + 6, D.entry + 10};
const uint32_t print_list_cases[] = {0x0134C0, 0x0134C2, 0x0134C8, 0x0134CA, 0x0134D2, 0x0134D8, 0x0134DE, 0x0134E2};
const uint32_t sprites_13122_cases[] = {0x0130FA, 0x013102, 0x013106, 0x01310A, 0x01310C,
                                        0x013112, 0x013114, 0x013118, 0x01311A, 0x013120};

}  // namespace

// N is written by hand while the length of the case list is computed, so the two have to be kept
// equal. std::data accepts the plain arrays as well as the std::array lists of the resets. An
// argument with a comma inside angle brackets would be split by the macro, so the templates used
// here take a single parameter.
#define STAGE_FN(NAME, ENTRY, LAST, N, FN, CASES) {NAME, ENTRY, LAST, N, FN, std::data(CASES), uint32_t(std::size(CASES))}
// The entries are in ascending order of their entry addresses, and a new routine should be put in
// at its place. The extern is needed because a const object at namespace scope would otherwise be
// visible in this source file only.
extern const qv_fn_desc slave_stage_screens_fns[] = {
    STAGE_FN("slave_screen_blank_127d4", 0x0127D4, 0x0127E4, 3, slave_screen_blank<0x0127D4>, blank_cases<0x0127D4>),
    STAGE_FN("slave_screen_setup_127e6", 0x0127E6, 0x012828, 14, slave_screen_setup<setup_127e6>,
             setup_cases<setup_127e6>),
    STAGE_FN("slave_screen_show_1283a", 0x01283A, 0x012844, 3, slave_screen_show_1283a, show_cases),
    STAGE_FN("slave_play_display_reset", 0x012846, 0x012964, 49, slave_play_display_reset, reset_12846_cases),
    STAGE_FN("slave_screen_blank_12998", 0x012998, 0x0129A8, 3, slave_screen_blank<0x012998>, blank_cases<0x012998>),
    STAGE_FN("slave_screen_setup_129aa", 0x0129AA, 0x0129EC, 14, slave_screen_setup<setup_129aa>,
             setup_cases<setup_129aa>),
    STAGE_FN("slave_stage_caption_10ea46", 0x012A46, 0x012A84, 10, slave_stage_caption_10ea46, caption_10ea46_cases),
    SLAVE_PUT_FN("slave_stage_sprites_12af0", sprites_12af0, 3),
    STAGE_FN("slave_stage_slide", 0x012B14, 0x012B34, 9, slave_slide<stage_slide>, slide_cases<stage_slide>),
    STAGE_FN("slave_stage_slide_sprite", 0x012B36, 0x012B78, 15, slave_slide_sprite<stage_slide>,
             slide_sprite_cases<stage_slide>),
    STAGE_FN("slave_stage_slide_load", 0x012B7A, 0x012BB8, 15, slave_slide_load<stage_slide>,
             slide_load_cases<stage_slide>),
    STAGE_FN("slave_stage_picture", 0x012BFA, 0x012C52, 21, slave_stage_picture, picture_cases),
    STAGE_FN("slave_stage_number", 0x012C5C, 0x012CB6, 21, slave_stage_number, number_cases),
    STAGE_FN("slave_stage_captions_12d14", 0x012CF0, 0x012D12, 8, slave_five_captions<captions_12d14>,
             five_cases<captions_12d14>),
    STAGE_FN("slave_stage_captions_12e1c", 0x012D28, 0x012D32, 4, slave_caption_list<captions_12e1c>,
             list_call_cases<captions_12e1c>),
    STAGE_FN("slave_stage_captions_12e88", 0x012D34, 0x012D3E, 4, slave_caption_list<captions_12e88>,
             list_call_cases<captions_12e88>),
    STAGE_FN("slave_stage_captions_12eee", 0x012D40, 0x012D4A, 4, slave_caption_list<captions_12eee>,
             list_call_cases<captions_12eee>),
    STAGE_FN("slave_print_five", 0x012D4C, 0x012D68, 6, slave_print_five, print_five_cases),
    STAGE_FN("slave_play_display_reset_12f02", 0x012F02, 0x013026, 50, slave_play_display_reset_12f02,
             reset_12f02_cases),
    STAGE_FN("slave_screen_blank_1305a", 0x01305A, 0x01306A, 3, slave_screen_blank<0x01305A>, blank_cases<0x01305A>),
    STAGE_FN("slave_screen_setup_1306c", 0x01306C, 0x0130AE, 14, slave_screen_setup<setup_1306c>,
             setup_cases<setup_1306c>),
    STAGE_FN("slave_stage_sprites_13122", 0x0130FA, 0x013120, 10, slave_stage_sprites_13122, sprites_13122_cases),
    SLAVE_PUT_FN("slave_stage_sprites_13160", sprites_13160, 3),
    SLAVE_PUT_FN("slave_stage_sprites_1321a", sprites_1321a, 2),
    SLAVE_PUT_FN("slave_stage_sprites_1323e", sprites_1323e, 2),
    SLAVE_PUT_FN("slave_stage_sprites_1324a", sprites_1324a, 2),
    STAGE_FN("slave_stage_slide_13256", 0x013256, 0x013276, 9, slave_slide<number_slide>, slide_cases<number_slide>),
    STAGE_FN("slave_stage_slide_sprite_13278", 0x013278, 0x0132BA, 15, slave_slide_sprite<number_slide>,
             slide_sprite_cases<number_slide>),
    STAGE_FN("slave_stage_slide_load_132bc", 0x0132BC, 0x0132FA, 15, slave_slide_load<number_slide>,
             slide_load_cases<number_slide>),
    STAGE_FN("slave_stage_picture_1335c", 0x01335C, 0x0133FE, 37, slave_stage_picture_1335c, picture_1335c_cases),
    STAGE_FN("slave_stage_captions_13464", 0x013440, 0x013462, 8, slave_five_captions<captions_13464>,
             five_cases<captions_13464>),
    STAGE_FN("slave_stage_captions_136cc", 0x013478, 0x013482, 4, slave_caption_list<captions_136cc>,
             list_call_cases<captions_136cc>),
    STAGE_FN("slave_stage_captions_137a8", 0x013484, 0x01348E, 4, slave_caption_list<captions_137a8>,
             list_call_cases<captions_137a8>),
    STAGE_FN("slave_stage_captions_1373c", 0x013490, 0x01349A, 4, slave_caption_list<captions_1373c>,
             list_call_cases<captions_1373c>),
    STAGE_FN("slave_stage_captions_135f8", 0x01349C, 0x0134A6, 4, slave_caption_list<captions_135f8>,
             list_call_cases<captions_135f8>),
    STAGE_FN("slave_stage_captions_13662", 0x0134A8, 0x0134B2, 4, slave_caption_list<captions_13662>,
             list_call_cases<captions_13662>),
    STAGE_FN("slave_stage_captions_1382c", 0x0134B4, 0x0134BE, 4, slave_caption_list<captions_1382c>,
             list_call_cases<captions_1382c>),
    STAGE_FN("slave_print_list_134c0", 0x0134C0, 0x0134E2, 8, slave_print_list_134c0, print_list_cases),
    STAGE_FN("slave_play_display_reset_13848", 0x013848, 0x01395A, 47, slave_play_display_reset_13848,
             reset_13848_cases),
};
#undef STAGE_FN
// The count is taken from the array itself, so it follows the table when an entry is added or
// removed.
extern const uint32_t slave_stage_screens_fns_n = std::size(slave_stage_screens_fns);
