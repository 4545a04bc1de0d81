// Caption panels of the demo event mask: a panel sprite of one of sixteen
// sizes (ROM size table 0xB5A6), two or three text lines, in some a blinking
// sprite shown four frames of eight and a flash request; one panel follows
// the lock-on mark point. The ROM words between them (blink descriptors, the
// size table) are also held as lifted functions.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/slave/frontend/fe_list.h"

namespace {

// Builds caption panels by passing values through fixed work RAM words instead of arguments. A
// caption body stores x, y and a size number, calls slave_panel_b534 to turn them into one sprite
// list entry, then points 0x105000 at each text descriptor in turn and calls the text routine at
// 0xB9DE. Thirteen captions share four templated forms and take their constants from an
// event_panel; slave_panel_caption_afc0 works out its places at run time from the words at
// 0x101218 and 0x10121A. The work words are shared by all the captions, so each body must finish
// its stores before the call that reads them. The address lists and the function table at the end
// repeat the instruction offsets of the bodies and must change with them.
constexpr uint32_t px = 0x10D744, py = 0x10D746, psize = 0x10D748, pw = 0x10D74A, ph = 0x10D74C;
// The long at print_desc holds the address of a text descriptor, not the descriptor itself. The
// word at print_base is added to each string byte to form the shape number, so with base 0 the
// byte 0x41 gives shape 65.
constexpr uint32_t print_desc = 0x105000, print_base = 0x105004;
// These are 68000 addresses for QV_JSR, not C++ functions. text_fn is the entry that stores
// attribute 63; the entry that stores 47 lies 12 bytes later at 0xB9EA.
constexpr uint32_t panel_fn = 0x00B534, text_fn = 0x00B9DE, copy_fn = 0x00BA7A, blink_fn = 0x00B5E6;

// Appends one panel entry. The caller sets px, py and psize first; pw and ph are outputs,
// overwritten here from the size table. D0 and A0 are used as scratch, so a caller must reload
// them after the call.
uint32_t slave_panel_b534(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00B534)
    QV_AT(0x00B534) SET_DW(0, qv_load_at<uint16_t>(rt, psize));                      /*~ move.w $10D748.l,d0 */
    // The mask keeps the row inside the 16-row table whatever psize holds: 16 would wrap to row 0.
    QV_AT(0x00B53A) SET_DW(0, qv_and<uint16_t>(c, 15, DW(0)));                       /*~ andi.w #15,d0 */
    // Two doublings multiply the row by 4, the bytes in one width and height pair. Size 6 gives
    // offset 24, so the width is read at 0xB5BE and the height at 0xB5C0; size 15 gives 60 and the
    // last pair, at 0xB5E2 and 0xB5E4.
    QV_AT(0x00B53E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x00B540) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x00B542) SET_A(0, 0x00B5A6);                                              /*~ lea $B5A6(pc),a0 */
    // The nop does nothing but keeps its own label, as its address is one of those listed in
    // b534_cases.
    QV_AT(0x00B546)                                                                  /*~ nop */
    QV_AT(0x00B548) qv_wr<uint16_t>(rt, pw, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                     /*~ move.w 0(a0,d0.w),$10D74A.l */
    QV_AT(0x00B550) qv_wr<uint16_t>(rt, ph, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
                                                                                     /*~ move.w 2(a0,d0.w),$10D74C.l */
    QV_AT(0x00B558) SET_A(0, qv_rd<uint32_t>(rt, slave_list_entry));                 /*~ movea.l $109000.l,a0 */
    // Eight words follow in the fixed order shape, 0, x, y, width, height, 48, 0. A0 steps on with
    // each store, so leaving out or swapping one shifts the meaning of the words after it.
    QV_AT(0x00B55E) SLAVE_PUT(1107);                                                 /*~ move.w #1107,(a0)+ */
    QV_AT(0x00B562) SLAVE_PUT(0);                                                    /*~ move.w #0,(a0)+ */
    QV_AT(0x00B566) SLAVE_PUT(qv_load_at<uint16_t>(rt, px));                         /*~ move.w $10D744.l,(a0)+ */
    QV_AT(0x00B56C) SLAVE_PUT(qv_load_at<uint16_t>(rt, py));                         /*~ move.w $10D746.l,(a0)+ */
    // Width and height go in just as the table gives them, without the times 16 plus 4 scaling
    // that slave_panel applies to its own sizes.
    QV_AT(0x00B572) SLAVE_PUT(qv_load_at<uint16_t>(rt, pw));                         /*~ move.w $10D74A.l,(a0)+ */
    QV_AT(0x00B578) SLAVE_PUT(qv_load_at<uint16_t>(rt, ph));                         /*~ move.w $10D74C.l,(a0)+ */
    QV_AT(0x00B57E) SLAVE_PUT(48);                                                   /*~ move.w #48,(a0)+ */
    QV_AT(0x00B582) SLAVE_PUT(0);                                                    /*~ move.w #0,(a0)+ */
    // By now 16 bytes are written and A0 stands just past them. This step covers the five
    // instructions from 0xB586 to 0xB59E, which is why those addresses appear in b534_cases though
    // no QV_AT here names them.
    SLAVE_LIST_UPDATE(0x00B586, lu)
    QV_AT(0x00B5A4) QV_RTS(0x00B5A4);                                                // rts
    QV_END(slave_panel_b534)
}

// The constants of one caption. The forms take it as a reference template argument, so each
// caption gets its own function with its addresses fixed at compile time; this needs objects with
// static storage, such as the constexpr ones below.
struct event_panel {
    // Address of the first instruction. Each label, call site and return address in a form is an
    // offset from it.
    uint32_t entry;
    // Address of the word that form 4 sets to 0xFFFF; 0 in the captions of the other forms, which
    // do not read it.
    uint32_t flash;   // form 4
    // Address of the 12-byte blink descriptor, handed to the routine at 0xBA7A in A1; 0 where the
    // form has no blinking sprite.
    uint32_t blink;   // forms 3 and 4
    // x and y go unchanged into the panel entry. size is a row number in the table at 0xB5A6, not
    // a measure in pixels.
    uint16_t x, y, size;
    // Addresses of 12-byte text descriptors: x, y, width and height as words, then the string's
    // address as a long. The third is read by form 2 alone and is left 0 by the two-line captions.
    uint32_t text[3];
};

// Steps 4-7 with two lines, from B (16 instructions... 11 and the line groups).
#define EVP_PANEL(B)                                                                                   \
    QV_ATL((B) + 0, s0) qv_move_at<uint16_t>(rt, px, F.x);                    /*~ move.w #x,$10D744.l */ \
    QV_ATL((B) + 8, s8) qv_move_at<uint16_t>(rt, py, F.y);                    /*~ move.w #y,$10D746.l */ \
    QV_ATL((B) + 16, s16) qv_move_at<uint16_t>(rt, psize, F.size);            /*~ move.w #n,$10D748.l */ \
    QV_ATL((B) + 24, s24) QV_JSR((B) + 24, (B) + 28, panel_fn);               /*~ bsr.w $B534 */         \
    QV_ATL((B) + 28, s28) qv_move_at<uint16_t>(rt, print_base, 0);            /*~ move.w #0,$105004.l */
// One text line, 16 bytes of code: a 10-byte store, a 4-byte call and a nop where the call
// returns. P is pasted into the label names, so each use within one function needs its own prefix.
// The base word at 0x105004 is not set here; EVP_PANEL clears it once before the first line.
#define EVP_LINE(X, P, T)                                                                              \
    QV_ATL((X) + 0, P##0) qv_move_at<uint32_t>(rt, print_desc, T);            /*~ move.l #t,$105000.l */ \
    QV_ATL((X) + 10, P##10) QV_JSR((X) + 10, (X) + 14, text_fn);              /*~ bsr.w $B9DE */         \
    QV_ATL((X) + 14, P##14)                                                   /*~ nop */
// Steps 2-3: the blinking sprite on frames with bit 2 of 0x100007 set.
#define EVP_BLINK(B)                                                                                   \
    QV_ATL((B) + 0, k0) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x100007), 2); /*~ btst #2,$100007.l */    \
    QV_ATL((B) + 8, k8) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 8, (B) + 24, s0); /*~ beq.w panel */         \
    QV_ATL((B) + 12, k12) SET_A(1, F.blink);                                  /*~ lea blink(pc),a1 */    \
    QV_ATL((B) + 16, k16)                                                     /*~ nop */                 \
    QV_ATL((B) + 18, k18) QV_JSR((B) + 18, (B) + 22, copy_fn);                /*~ bsr.w $BA7A */         \
    QV_ATL((B) + 22, k22)                                                     /*~ nop */

template <const event_panel& F>
uint32_t slave_event_panel_1(uint32_t pc) {
    QV_BEGIN(qvs_rt, F.entry)
    EVP_PANEL(F.entry)
    EVP_LINE(F.entry + 36, t1, F.text[0])
    EVP_LINE(F.entry + 52, t2, F.text[1])
    QV_ATL(F.entry + 68, r) QV_RTS(F.entry + 68);                                    // rts
    QV_END((slave_event_panel_1<F>))
}
// Form 2 adds a third line at offset 68, which moves the rts to 84 and the count to 15.
template <const event_panel& F>
uint32_t slave_event_panel_2(uint32_t pc) {
    QV_BEGIN(qvs_rt, F.entry)
    EVP_PANEL(F.entry)
    EVP_LINE(F.entry + 36, t1, F.text[0])
    EVP_LINE(F.entry + 52, t2, F.text[1])
    EVP_LINE(F.entry + 68, t3, F.text[2])
    QV_ATL(F.entry + 84, r) QV_RTS(F.entry + 84);                                    // rts
    QV_END((slave_event_panel_2<F>))
}
// Form 3 puts the 24-byte blink test in front of form 1, so each later offset grows by 24. The
// test branches to label s0, which EVP_PANEL defines, so the panel must start exactly 24 bytes
// after the blink part.
template <const event_panel& F>
uint32_t slave_event_panel_3(uint32_t pc) {
    QV_BEGIN(qvs_rt, F.entry)
    EVP_BLINK(F.entry)
    EVP_PANEL(F.entry + 24)
    EVP_LINE(F.entry + 60, t1, F.text[0])
    EVP_LINE(F.entry + 76, t2, F.text[1])
    QV_ATL(F.entry + 92, r) QV_RTS(F.entry + 92);                                    // rts
    QV_END((slave_event_panel_3<F>))
}
// Form 4 is form 3 behind one 8-byte store. The flash word is set on every call, whether or not
// the blinking sprite is due, and nothing in this body clears it.
template <const event_panel& F>
uint32_t slave_event_panel_4(uint32_t pc) {
    QV_BEGIN(qvs_rt, F.entry)
    QV_ATL(F.entry, f0) qv_move_at<uint16_t>(rt, F.flash, 0xFFFF);                   /*~ move.w #$FFFF,flash.l */
    // With the blink part at offset 8, its skip lands at 8 + 24 = 32, where the panel begins.
    // Frame counts ending in 4 to 7 within each eight make the call; 0 to 3 take the skip.
    EVP_BLINK(F.entry + 8)
    EVP_PANEL(F.entry + 32)
    EVP_LINE(F.entry + 68, t1, F.text[0])
    EVP_LINE(F.entry + 84, t2, F.text[1])
    QV_ATL(F.entry + 100, r) QV_RTS(F.entry + 100);                                  // rts
    QV_END((slave_event_panel_4<F>))
}
#undef EVP_PANEL
#undef EVP_LINE
#undef EVP_BLINK

// The short names double as suffixes: EVP_FN builds the address list's name and the table name
// from them, so a renamed caption needs its list renamed too. Size 15 picks the last row of the
// table.
constexpr event_panel af7a{0x00AF7A, 0, 0, 512, 124, 15, {0x00B786, 0x00B792}};
constexpr event_panel b0cc{0x00B0CC, 0, 0, 512, 128, 13, {0x00B756, 0x00B762}};
constexpr event_panel b112{0x00B112, 0, 0, 512, 128, 12, {0x00B73E, 0x00B74A}};
constexpr event_panel b158{0x00B158, 0, 0, 512, 128, 11, {0x00B726, 0x00B732}};
// The blink descriptor follows straight after the code: the rts is at entry + 92 = 0xB1FA and the
// descriptor at entry + 94 = 0xB1FC. The other form 3 captions are laid out the same way.
constexpr event_panel b19e{0x00B19E, 0, 0x00B1FC, 523, 280, 10, {0x00B70E, 0x00B71A}};
constexpr event_panel b20a{0x00B20A, 0, 0, 640, 256, 8, {0x00B6F6, 0x00B702}};
constexpr event_panel b250{0x00B250, 0, 0x00B2AE, 356, 196, 7, {0x00B6DE, 0x00B6EA}};
constexpr event_panel b2ba{0x00B2BA, 0, 0x00B318, 512, 88, 6, {0x00B6C6, 0x00B6D2}};
// The one caption with three lines, so it must be built with form 2; form 1 would leave out the
// descriptor at 0xB6BA.
constexpr event_panel b324{0x00B324, 0, 0, 651, 256, 5, {0x00B6A2, 0x00B6AE, 0x00B6BA}};
// A form 4 caption, whose rts is at entry + 100 and whose blink descriptor is at entry + 102 =
// 0xB3E0.
constexpr event_panel b37a{0x00B37A, 0x106102, 0x00B3E0, 448, 176, 4, {0x00B68A, 0x00B696}};
constexpr event_panel b3ec{0x00B3EC, 0, 0x00B44A, 644, 169, 3, {0x00B672, 0x00B67E}};
constexpr event_panel b456{0x00B456, 0, 0x00B4B4, 538, 248, 2, {0x00B65A, 0x00B666}};
// Uses a different flash word from b37a. Size 0 is a real row, the first pair at 0xB5A6, and does
// not mean that there is no panel.
constexpr event_panel b4c2{0x00B4C2, 0x106104, 0x00B528, 610, 117, 0, {0x00B642, 0x00B64E}};

// The panel beside the lock-on mark point.
uint32_t slave_panel_caption_afc0(uint32_t pc) {
    // Places everything from one anchor, the mark point moved by +4 in x and -8 in y. For a mark
    // at (200, 200) the anchor is (204, 192), the icon (220, 176), the panel (292, 144) and the
    // text lines (232, 132) and (232, 156). The sums are 16-bit and not clamped, so a place above
    // or left of zero is stored as a wrapped word.
    QV_BEGIN(qvs_rt, 0x00AFC0)
    // step: the two text descriptors into work RAM
    QV_AT(0x00AFC0) SET_A(0, 0x00B76E);                                              /*~ lea $B76E(pc),a0 */
    // The text descriptors are copied because their x and y change with the mark, while the
    // originals are constants in ROM. Width, height and string address keep their copied values.
    QV_AT(0x00AFC4)                                                                  /*~ nop */
    QV_AT(0x00AFC6) SET_A(1, 0x10D784);                                              /*~ lea $10D784.l,a1 */
    QV_AT(0x00AFCC) SET_A(2, 0x00B77A);                                              /*~ lea $B77A(pc),a2 */
    QV_AT(0x00AFD0)                                                                  /*~ nop */
    QV_AT(0x00AFD2) SET_A(3, 0x10D790);                                              /*~ lea $10D790.l,a3 */
// Copies one long and steps both address registers by 4, so three uses move a whole 12-byte
// descriptor.
#define EVP_COPY_LONG(AT, S, D)                                                                          \
    QV_AT(AT) qv_wr<uint32_t>(rt, A(D), qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(S))));                \
    SET_A(S, A(S) + 4);                                                                                  \
    SET_A(D, A(D) + 4);                                                       /*~ move.l (as)+,(ad)+ */
    // The first three copies fill 0x10D784 to 0x10D78F and the next three 0x10D790 to 0x10D79B,
    // directly behind. A fourth long in either group would run past its descriptor.
    EVP_COPY_LONG(0x00AFD8, 0, 1)
    EVP_COPY_LONG(0x00AFDA, 0, 1)
    EVP_COPY_LONG(0x00AFDC, 0, 1)
    EVP_COPY_LONG(0x00AFDE, 2, 3)
    EVP_COPY_LONG(0x00AFE0, 2, 3)
    EVP_COPY_LONG(0x00AFE2, 2, 3)
#undef EVP_COPY_LONG
    // step: the anchor from the mark point
    QV_AT(0x00AFE4) qv_wr<uint16_t>(rt, 0x10D780, qv_load_at<uint16_t>(rt, 0x101218)); /*~ move.w $101218.l,$10D780.l */
    // The anchor is kept in RAM at 0x10D780 and 0x10D782, not in registers, so that it can be read
    // again after the calls below.
    QV_AT(0x00AFEE) qv_addi_at<uint16_t>(rt, 4, 0x10D780);                           /*~ addi.w #4,$10D780.l */
    QV_AT(0x00AFF6) qv_wr<uint16_t>(rt, 0x10D782, qv_load_at<uint16_t>(rt, 0x10121A)); /*~ move.w $10121A.l,$10D782.l */
    QV_AT(0x00B000) qv_subi_at<uint16_t>(rt, 8, 0x10D782);                           /*~ subq.w #8,$10D782.l */
    // step: the blinking sprite
    QV_AT(0x00B006) qv_move_at<uint16_t>(rt, 0x10D74E, 1113);                        /*~ move.w #1113,$10D74E.l */
    // The five words from 0x10D74E are shape, x, y, width and height as the routine at 0xB5E6
    // reads them. All must be stored before the call, and they are rewritten even on frames when
    // the icon is not shown.
    QV_AT(0x00B00E) qv_wr<uint16_t>(rt, 0x10D750, qv_load_at<uint16_t>(rt, 0x10D780)); /*~ move.w $10D780.l,$10D750.l */
    QV_AT(0x00B018) qv_addi_at<uint16_t>(rt, 16, 0x10D750);                          /*~ addi.w #16,$10D750.l */
    QV_AT(0x00B020) qv_wr<uint16_t>(rt, 0x10D752, qv_load_at<uint16_t>(rt, 0x10D782)); /*~ move.w $10D782.l,$10D752.l */
    QV_AT(0x00B02A) qv_subi_at<uint16_t>(rt, 16, 0x10D752);                          /*~ subi.w #16,$10D752.l */
    QV_AT(0x00B032) qv_move_at<uint16_t>(rt, 0x10D754, 32);                          /*~ move.w #32,$10D754.l */
    QV_AT(0x00B03A) qv_move_at<uint16_t>(rt, 0x10D756, 32);                          /*~ move.w #32,$10D756.l */
    // No frame test is needed here, unlike in EVP_BLINK: the called routine tests bit 2 of
    // 0x100007 itself and returns without an entry when it is clear.
    QV_AT(0x00B042) QV_JSR(0x00B042, 0x00B046, blink_fn);                            /*~ bsr.w $B5E6 */
    // step: the panel
    QV_AT(0x00B046) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D780));                   /*~ move.w $10D780.l,d0 */
    QV_AT(0x00B04C) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10D782));                   /*~ move.w $10D782.l,d1 */
    QV_AT(0x00B052) SET_DW(0, qv_add<uint16_t>(c, 88, DW(0)));                       /*~ addi.w #88,d0 */
    QV_AT(0x00B056) SET_DW(1, qv_sub<uint16_t>(c, 48, DW(1)));                       /*~ subi.w #48,d1 */
    QV_AT(0x00B05A) qv_wr<uint16_t>(rt, px, qv_move<uint16_t>(c, DW(0)));            /*~ move.w d0,$10D744.l */
    QV_AT(0x00B060) qv_wr<uint16_t>(rt, py, qv_move<uint16_t>(c, DW(1)));            /*~ move.w d1,$10D746.l */
    // Row 14 is at offset 56, so the width comes from 0xB5DE and the height from 0xB5E0.
    QV_AT(0x00B066) qv_move_at<uint16_t>(rt, psize, 14);                             /*~ move.w #14,$10D748.l */
    QV_AT(0x00B06E) QV_JSR(0x00B06E, 0x00B072, panel_fn);                            /*~ bsr.w $B534 */
    // step: the two lines' places
    QV_AT(0x00B072) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D780));                   /*~ move.w $10D780.l,d0 */
    // The anchor is loaded again because slave_panel_b534 has used D0 for its table offset.
    QV_AT(0x00B078) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10D782));                   /*~ move.w $10D782.l,d1 */
    QV_AT(0x00B07E) SET_DW(0, qv_add<uint16_t>(c, 28, DW(0)));                       /*~ addi.w #28,d0 */
    QV_AT(0x00B082) SET_DW(1, qv_sub<uint16_t>(c, 60, DW(1)));                       /*~ subi.w #60,d1 */
    QV_AT(0x00B086) SET_A(0, 0x10D784);                                              /*~ lea $10D784.l,a0 */
    QV_AT(0x00B08C) SET_A(1, 0x10D790);                                              /*~ lea $10D790.l,a1 */
    // Only the first two words of each RAM descriptor are replaced. Both lines are placed before
    // the first text call, since that call takes D1 over as its running x.
    QV_AT(0x00B092) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,(a0) */
    QV_AT(0x00B094) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,2(a0) */
    // The second line shares the first one's x and sits 24 lower: for a mark y of 200, 132 becomes
    // 156.
    QV_AT(0x00B098) SET_DW(1, qv_add<uint16_t>(c, 24, DW(1)));                       /*~ addi.w #24,d1 */
    QV_AT(0x00B09C) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,(a1) */
    QV_AT(0x00B09E) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,2(a1) */
    // step: the two lines
    QV_AT(0x00B0A2) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    // Points at the RAM copy, not at the ROM descriptor at 0xB76E, which does not hold the
    // computed place.
    QV_AT(0x00B0AA) qv_move_at<uint32_t>(rt, print_desc, 0x10D784);                  /*~ move.l #$10D784,$105000.l */
    // The call stores attribute 63 and then runs the shared text body, which reads the descriptor
    // afresh through 0x105000. The pointer must therefore be changed between the two calls.
    QV_AT(0x00B0B4) QV_JSR(0x00B0B4, 0x00B0B8, text_fn);                             /*~ bsr.w $B9DE */
    QV_AT(0x00B0B8)                                                                  /*~ nop */
    QV_AT(0x00B0BA) qv_move_at<uint32_t>(rt, print_desc, 0x10D790);                  /*~ move.l #$10D790,$105000.l */
    QV_AT(0x00B0C4) QV_JSR(0x00B0C4, 0x00B0C8, text_fn);                             /*~ bsr.w $B9DE */
    QV_AT(0x00B0C8)                                                                  /*~ nop */
    QV_AT(0x00B0CA) QV_RTS(0x00B0CA);                                                // rts
    QV_END(slave_panel_caption_afc0)
}

// A lone rts between b19e's blink descriptor, which ends at 0xB207, and the entry of b20a at
// 0xB20A. It belongs to neither body, so it has a function of its own.
uint32_t slave_rts_b208(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00B208)
    QV_AT(0x00B208) QV_RTS(0x00B208);                                                // rts
    QV_END(slave_rts_b208)
}
// The same kind of lone rts, between b456's blink descriptor and the entry of b4c2.
uint32_t slave_rts_b4c0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00B4C0)
    QV_AT(0x00B4C0) QV_RTS(0x00B4C0);                                                // rts
    QV_END(slave_rts_b4c0)
}

// These list macros repeat the label offsets of EVP_LINE, EVP_PANEL and EVP_BLINK by hand. A
// changed offset there must be changed here as well, since nothing checks one against the other.
#define LINE_C(X) X, X + 10, X + 14
#define PANEL_C(B) B, B + 8, B + 16, B + 24, B + 28
// Six addresses, including 22, the nop to which the call at 18 returns.
#define BLINK_C(B) B, B + 8, B + 12, B + 16, B + 18, B + 22
#define FORM1_C(E) {PANEL_C(E), LINE_C(E + 36), LINE_C(E + 52), E + 68}
#define FORM3_C(E) {BLINK_C(E), PANEL_C(E + 24), LINE_C(E + 60), LINE_C(E + 76), E + 92}
// One store, six blink, five panel and two times three line addresses plus the rts make 19, the
// count given for form 4 in the table below.
#define FORM4_C(E) {E, BLINK_C(E + 8), PANEL_C(E + 32), LINE_C(E + 68), LINE_C(E + 84), E + 100}
const uint32_t af7a_cases[] = FORM1_C(0x00AF7A), b0cc_cases[] = FORM1_C(0x00B0CC), b112_cases[] = FORM1_C(0x00B112),
               b158_cases[] = FORM1_C(0x00B158), b20a_cases[] = FORM1_C(0x00B20A);
// Written out in full because b324 is the only caption of form 2: 5 + 3 x 3 + 1 = 15 addresses.
const uint32_t b324_cases[] = {PANEL_C(0x00B324), LINE_C(0x00B324 + 36), LINE_C(0x00B324 + 52), LINE_C(0x00B324 + 68),
                               0x00B324 + 84};
const uint32_t b19e_cases[] = FORM3_C(0x00B19E), b250_cases[] = FORM3_C(0x00B250), b2ba_cases[] = FORM3_C(0x00B2BA),
               b3ec_cases[] = FORM3_C(0x00B3EC), b456_cases[] = FORM3_C(0x00B456);
const uint32_t b37a_cases[] = FORM4_C(0x00B37A), b4c2_cases[] = FORM4_C(0x00B4C2);
#undef LINE_C
#undef PANEL_C
#undef BLINK_C
#undef FORM1_C
#undef FORM3_C
#undef FORM4_C
const uint32_t b534_cases[] = {0x00B534, 0x00B53A, 0x00B53E, 0x00B540, 0x00B542, 0x00B546, 0x00B548, 0x00B550,
                               0x00B558, 0x00B55E, 0x00B562, 0x00B566, 0x00B56C, 0x00B572, 0x00B578, 0x00B57E,
                               0x00B582, 0x00B586, 0x00B58C, 0x00B592, 0x00B598, 0x00B59E, 0x00B5A4};
// One address for each of the 51 instructions, among them the points where the four calls return:
// 0xB046, 0xB072, 0xB0B8 and 0xB0C8.
const uint32_t afc0_cases[] = {
    0x00AFC0, 0x00AFC4, 0x00AFC6, 0x00AFCC, 0x00AFD0, 0x00AFD2, 0x00AFD8, 0x00AFDA, 0x00AFDC, 0x00AFDE, 0x00AFE0,
    0x00AFE2, 0x00AFE4, 0x00AFEE, 0x00AFF6, 0x00B000, 0x00B006, 0x00B00E, 0x00B018, 0x00B020, 0x00B02A, 0x00B032,
    0x00B03A, 0x00B042, 0x00B046, 0x00B04C, 0x00B052, 0x00B056, 0x00B05A, 0x00B060, 0x00B066, 0x00B06E, 0x00B072,
    0x00B078, 0x00B07E, 0x00B082, 0x00B086, 0x00B08C, 0x00B092, 0x00B094, 0x00B098, 0x00B09C, 0x00B09E, 0x00B0A2,
    0x00B0AA, 0x00B0B4, 0x00B0B8, 0x00B0BA, 0x00B0C4, 0x00B0C8, 0x00B0CA};
const uint32_t b208_cases[] = {0x00B208}, b4c0_cases[] = {0x00B4C0};

// The blink descriptors and the size table held as code.
constexpr x68_stretch rows[] = {
    x68_row_until(0x00B1FC, 0x00B1FC, 0x00B208, X68_FALLS_OFF),
    x68_row_until(0x00B2AE, 0x00B2AE, 0x00B2BA, X68_FALLS_OFF),
    x68_row_until(0x00B318, 0x00B318, 0x00B324, X68_RUNS_ON),
    x68_row_until(0x00B3E0, 0x00B3E0, 0x00B3EC, X68_RUNS_ON),
    x68_row_until(0x00B44A, 0x00B44A, 0x00B456, X68_FALLS_OFF),
    x68_row_until(0x00B4B4, 0x00B4B4, 0x00B4C0, X68_FALLS_OFF),
    x68_row_until(0x00B528, 0x00B528, 0x00B534, X68_FALLS_OFF),
    x68_row_until(0x00B5A6, 0x00B5A6, 0x00B5E6, X68_RUNS_ON),
};

}  // namespace

// COUNT and LAST are given by hand and must fit the form: LAST is the address of the rts, entry +
// 68, 84, 92 or 100 for forms 1 to 4. For b324 that is 0xB324 + 84 = 0xB378.
#define EVP_FN(N, FORM, COUNT, LAST)                                                                   \
    {"slave_panel_caption_" #N, N.entry, LAST, COUNT, slave_event_panel_##FORM<N>, N##_cases, std::size(N##_cases)}
// Entries stand in rising address order, code and data mixed, and the number given to
// x68_stretch_desc is the position in rows, so a row inserted there renumbers those after it. The
// extern is needed because a const object at namespace scope is otherwise local to its file.
extern const qv_fn_desc slave_event_panels_fns[] = {
    EVP_FN(af7a, 1, 12, 0x00AFBE),
    {"slave_panel_caption_afc0", 0x00AFC0, 0x00B0CA, 51, slave_panel_caption_afc0, afc0_cases, std::size(afc0_cases)},
    EVP_FN(b0cc, 1, 12, 0x00B110), EVP_FN(b112, 1, 12, 0x00B156), EVP_FN(b158, 1, 12, 0x00B19C),
    EVP_FN(b19e, 3, 18, 0x00B1FA),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_data_b1fc"),
    {"slave_rts_b208", 0x00B208, 0x00B208, 1, slave_rts_b208, b208_cases, 1},
    EVP_FN(b20a, 1, 12, 0x00B24E), EVP_FN(b250, 3, 18, 0x00B2AC),
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_data_b2ae"),
    EVP_FN(b2ba, 3, 18, 0x00B316),
    x68_stretch_desc<&qvs_rt, rows, 2>("slave_data_b318"),
    EVP_FN(b324, 2, 15, 0x00B378), EVP_FN(b37a, 4, 19, 0x00B3DE),
    x68_stretch_desc<&qvs_rt, rows, 3>("slave_data_b3e0"),
    EVP_FN(b3ec, 3, 18, 0x00B448),
    x68_stretch_desc<&qvs_rt, rows, 4>("slave_data_b44a"),
    EVP_FN(b456, 3, 18, 0x00B4B2),
    x68_stretch_desc<&qvs_rt, rows, 5>("slave_data_b4b4"),
    {"slave_rts_b4c0", 0x00B4C0, 0x00B4C0, 1, slave_rts_b4c0, b4c0_cases, 1},
    EVP_FN(b4c2, 4, 19, 0x00B526),
    x68_stretch_desc<&qvs_rt, rows, 6>("slave_data_b528"),
    {"slave_panel_b534", 0x00B534, 0x00B5A4, 23, slave_panel_b534, b534_cases, std::size(b534_cases)},
    x68_stretch_desc<&qvs_rt, rows, 7>("slave_data_b5a6"),
};
#undef EVP_FN
// Taken from the array itself, so it follows when entries are added or removed.
extern const uint32_t slave_event_panels_fns_n = std::size(slave_event_panels_fns);
