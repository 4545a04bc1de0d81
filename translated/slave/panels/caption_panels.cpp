// Fixed caption panels of the caption flags: a panel box at a fixed place,
// one to six text lines with attribute 63 and, in most, a blinking icon; the
// first also three sprites through slave_sprite_put. Each is a run of the
// steps below with its own constants; the parts are called by address.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

// Builds each fixed panel by storing constant words into a shared work area in emulated memory and
// then calling the drawing parts, which are passed no arguments except the sprite descriptor in
// A1. Control runs straight through a routine: panel words and box, shape base, text lines, then
// sprites or icon words where present, and the final return. Every call follows the stores that
// belong to it, since later steps and other panels reuse the same words. The table at the end
// exports each routine with its entry, last instruction address and list of instruction addresses.
constexpr uint32_t panel_x = 0x10D704, panel_y = 0x10D706, panel_w = 0x10D70A, panel_h = 0x10D70C;
// The icon words follow the panel words directly, from 0x10D70E to 0x10D716, and are separate from
// them, so an icon does not move when its panel is given a new place. In this file shape 1111 goes
// with a shift of x, 1112 with a shift of y and 1113 with both; keep shape and shifts together
// when editing a routine.
constexpr uint32_t icon_shape = 0x10D70E, icon_x = 0x10D710, icon_y = 0x10D712, icon_w = 0x10D714,
                   icon_h = 0x10D716;
// The descriptor is a long filling 0x105000 to 0x105003, and the base is the word right after it.
// Storing the next descriptor therefore leaves the base alone, which is why one base store before
// the first line is enough within a routine.
constexpr uint32_t print_desc = 0x105000, print_base = 0x105004;
// The first three are reached by a 4-byte bsr and sprite_put by a 6-byte jsr. The return address
// given to QV_JSR has to match that length: X + 14 for a bsr at X + 10, but X + 12 for the jsr at
// X + 6.
constexpr uint32_t part_panel = 0x00A9DE, part_text = 0x00AE2E, part_icon = 0x00AA54, sprite_put = 0x007244;

// The panel's x, y and size in units, then the panel box.
#define CAP_PANEL(X, P, PX, PY, PW, PH)                                                          \
    QV_ATL(X, P##_0) qv_move_at<uint16_t>(rt, panel_x, PX);          /* move.w #x,$10D704.l */     \
    QV_ATL((X) + 8, P##_8) qv_move_at<uint16_t>(rt, panel_y, PY);    /* move.w #y,$10D706.l */     \
    QV_ATL((X) + 16, P##_16) qv_move_at<uint16_t>(rt, panel_w, PW);  /* move.w #w,$10D70A.l */     \
    QV_ATL((X) + 24, P##_24) qv_move_at<uint16_t>(rt, panel_h, PH);  /* move.w #h,$10D70C.l */     \
    QV_ATL((X) + 32, P##_32) QV_JSR((X) + 32, (X) + 36, part_panel); /* bsr $A9DE */
// Shape base 0.
#define CAP_BASE(X, P) QV_ATL(X, P) qv_move_at<uint16_t>(rt, print_base, 0); /* move.w #0,$105004.l */
// One text line, then the instruction without effect.
#define CAP_TEXT(X, P, DESC)                                                                     \
    QV_ATL(X, P##_0) qv_move_at<uint32_t>(rt, print_desc, DESC);     /* move.l #desc,$105000.l */  \
    QV_ATL((X) + 10, P##_10) QV_JSR((X) + 10, (X) + 14, part_text);  /* bsr $AE2E */               \
    QV_ATL((X) + 14, P##_14)                                         /*~ nop */
// An icon word, and the moves of 16.
#define CAP_STORE(X, P, WORD, V) QV_ATL(X, P) qv_move_at<uint16_t>(rt, WORD, V); /* move.w #v,word.l */
// Adds in place to the word in memory, so it must come after the store of the same word. It stays
// a step of its own because the 8-byte instruction has its own entry in the case list; folding it
// into the stored constant would leave that address without code.
#define CAP_ADD16(X, P, WORD) QV_ATL(X, P) qv_addi_at<uint16_t>(rt, 16, WORD);  /* addi.w #16,word.l */
// The same rule as for the addition: 208 is stored first, and this step then leaves 192 in the
// word.
#define CAP_SUB16(X, P, WORD) QV_ATL(X, P) qv_subi_at<uint16_t>(rt, 16, WORD);  /* subi.w #16,word.l */
// The blinking icon.
#define CAP_ICON(X, P) QV_ATL(X, P) QV_JSR(X, (X) + 4, part_icon);       /* bsr $AA54 */
// A sprite through slave_sprite_put.
#define CAP_SPRITE(X, P, DESC)                                                                   \
    QV_ATL(X, P##_0) SET_A(1, DESC);                                 /*~ lea desc.w,a1 */          \
    QV_ATL((X) + 4, P##_4)                                           /*~ nop */                    \
    QV_ATL((X) + 6, P##_6) QV_JSR((X) + 6, (X) + 12, sprite_put);    /* jsr $7244 */

// The longest run: six text lines and no icon. Text descriptors lie 12 bytes apart, 0xAC00 to
// 0xAC3C, and the sprite descriptors keep the same spacing from 0xAE0A. It is also the one panel
// here whose height, 16, is not its number of text lines; in the others the two agree, so adding a
// line there means raising the height too.
uint32_t slave_panel_caption_9f80(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009F80)
    CAP_PANEL(0x009F80, l9f80, 512, 264, 20, 16)
    CAP_BASE(0x009FA4, l9fa4)
    CAP_TEXT(0x009FAC, l9fac, 0x00AC00)
    CAP_TEXT(0x009FBC, l9fbc, 0x00AC0C)
    CAP_TEXT(0x009FCC, l9fcc, 0x00AC18)
    CAP_TEXT(0x009FDC, l9fdc, 0x00AC24)
    CAP_TEXT(0x009FEC, l9fec, 0x00AC30)
    CAP_TEXT(0x009FFC, l9ffc, 0x00AC3C)
    CAP_SPRITE(0x00A00C, la00c, 0x00AE0A)
    CAP_SPRITE(0x00A018, la018, 0x00AE16)
    CAP_SPRITE(0x00A024, la024, 0x00AE22)
    QV_AT(0x00A030) QV_RTS(0x00A030);                                                // rts
    QV_END(slave_panel_caption_9f80)
}

// One address for each instruction, in code order, including those that do nothing: 5 for the
// panel, 1 for the base, 18 for the text, 9 for the sprites and 1 for the rts make 34. The list
// must change together with the steps above.
const uint32_t slave_panel_caption_9f80_cases[] = {0x009F80, 0x009F88, 0x009F90, 0x009F98, 0x009FA0, 0x009FA4, 0x009FAC, 0x009FB6, 0x009FBA, 0x009FBC, 0x009FC6, 0x009FCA, 0x009FCC, 0x009FD6, 0x009FDA, 0x009FDC, 0x009FE6, 0x009FEA, 0x009FEC, 0x009FF6, 0x009FFA, 0x009FFC, 0x00A006, 0x00A00A, 0x00A00C, 0x00A010, 0x00A012, 0x00A018, 0x00A01C, 0x00A01E, 0x00A024, 0x00A028, 0x00A02A, 0x00A030};

// Three lines and an icon shifted on both axes: x becomes 516 + 16 = 532 and y becomes 208 - 16 =
// 192 before the icon part is called.
uint32_t slave_panel_caption_a1f6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00A1F6)
    CAP_PANEL(0x00A1F6, la1f6, 616, 160, 14, 3)
    CAP_BASE(0x00A21A, la21a)
    CAP_TEXT(0x00A222, la222, 0x00ABAC)
    CAP_TEXT(0x00A232, la232, 0x00ABB8)
    CAP_TEXT(0x00A242, la242, 0x00ABC4)
    CAP_STORE(0x00A252, la252, icon_shape, 1113)
    CAP_STORE(0x00A25A, la25a, icon_x, 516)
    CAP_ADD16(0x00A262, la262, icon_x)
    CAP_STORE(0x00A26A, la26a, icon_y, 208)
    CAP_SUB16(0x00A272, la272, icon_y)
    CAP_STORE(0x00A27A, la27a, icon_w, 32)
    CAP_STORE(0x00A282, la282, icon_h, 0x0020)
    CAP_ICON(0x00A28A, la28a)
    QV_AT(0x00A28E) QV_RTS(0x00A28E);                                                // rts
    QV_END(slave_panel_caption_a1f6)
}

const uint32_t slave_panel_caption_a1f6_cases[] = {0x00A1F6, 0x00A1FE, 0x00A206, 0x00A20E, 0x00A216, 0x00A21A, 0x00A222, 0x00A22C, 0x00A230, 0x00A232, 0x00A23C, 0x00A240, 0x00A242, 0x00A24C, 0x00A250, 0x00A252, 0x00A25A, 0x00A262, 0x00A26A, 0x00A272, 0x00A27A, 0x00A282, 0x00A28A, 0x00A28E};

// Text only: the icon words are not written here and keep whatever an earlier routine left in
// them, which does no harm to this run because the icon part is not called.
uint32_t slave_panel_caption_a290(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00A290)
    CAP_PANEL(0x00A290, la290, 440, 238, 18, 2)
    CAP_BASE(0x00A2B4, la2b4)
    CAP_TEXT(0x00A2BC, la2bc, 0x00AB94)
    CAP_TEXT(0x00A2CC, la2cc, 0x00ABA0)
    QV_AT(0x00A2DC) QV_RTS(0x00A2DC);                                                // rts
    QV_END(slave_panel_caption_a290)
}

const uint32_t slave_panel_caption_a290_cases[] = {0x00A290, 0x00A298, 0x00A2A0, 0x00A2A8, 0x00A2B0, 0x00A2B4, 0x00A2BC, 0x00A2C6, 0x00A2CA, 0x00A2CC, 0x00A2D6, 0x00A2DA, 0x00A2DC};


// One line with an icon shifted only in x, 536 + 16 = 552. The icon's y of 246 is stored as it
// stands and equals the panel's y.
uint32_t slave_panel_caption_a360(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00A360)
    CAP_PANEL(0x00A360, la360, 632, 246, 8, 1)
    CAP_BASE(0x00A384, la384)
    CAP_TEXT(0x00A38C, la38c, 0x00AB70)
    CAP_STORE(0x00A39C, la39c, icon_shape, 1111)
    CAP_STORE(0x00A3A4, la3a4, icon_x, 536)
    CAP_ADD16(0x00A3AC, la3ac, icon_x)
    CAP_STORE(0x00A3B4, la3b4, icon_y, 246)
    CAP_STORE(0x00A3BC, la3bc, icon_w, 32)
    CAP_STORE(0x00A3C4, la3c4, icon_h, 0x0020)
    CAP_ICON(0x00A3CC, la3cc)
    QV_AT(0x00A3D0) QV_RTS(0x00A3D0);                                                // rts
    QV_END(slave_panel_caption_a360)
}

const uint32_t slave_panel_caption_a360_cases[] = {0x00A360, 0x00A368, 0x00A370, 0x00A378, 0x00A380, 0x00A384, 0x00A38C, 0x00A396, 0x00A39A, 0x00A39C, 0x00A3A4, 0x00A3AC, 0x00A3B4, 0x00A3BC, 0x00A3C4, 0x00A3CC, 0x00A3D0};


// The icon is shifted only in y, 208 - 16 = 192, while x stays 352. Its height word is 0x8020, the
// 0x0020 of the other panels here with bit 15 set, so it must stay an unsigned 16-bit value.
uint32_t slave_panel_caption_a546(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00A546)
    CAP_PANEL(0x00A546, la546, 416, 160, 13, 1)
    CAP_BASE(0x00A56A, la56a)
    CAP_TEXT(0x00A572, la572, 0x00AB34)
    CAP_STORE(0x00A582, la582, icon_shape, 1112)
    CAP_STORE(0x00A58A, la58a, icon_x, 352)
    CAP_STORE(0x00A592, la592, icon_y, 208)
    CAP_SUB16(0x00A59A, la59a, icon_y)
    CAP_STORE(0x00A5A2, la5a2, icon_w, 32)
    CAP_STORE(0x00A5AA, la5aa, icon_h, 0x8020)
    CAP_ICON(0x00A5B2, la5b2)
    QV_AT(0x00A5B6) QV_RTS(0x00A5B6);                                                // rts
    QV_END(slave_panel_caption_a546)
}

const uint32_t slave_panel_caption_a546_cases[] = {0x00A546, 0x00A54E, 0x00A556, 0x00A55E, 0x00A566, 0x00A56A, 0x00A572, 0x00A57C, 0x00A580, 0x00A582, 0x00A58A, 0x00A592, 0x00A59A, 0x00A5A2, 0x00A5AA, 0x00A5B2, 0x00A5B6};

// Two lines, with both icon shifts: x ends at 352 + 16 = 368 and y at 256 - 16 = 240.
uint32_t slave_panel_caption_a5b8(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00A5B8)
    CAP_PANEL(0x00A5B8, la5b8, 480, 200, 13, 2)
    CAP_BASE(0x00A5DC, la5dc)
    CAP_TEXT(0x00A5E4, la5e4, 0x00AB1C)
    CAP_TEXT(0x00A5F4, la5f4, 0x00AB28)
    CAP_STORE(0x00A604, la604, icon_shape, 1113)
    CAP_STORE(0x00A60C, la60c, icon_x, 352)
    CAP_ADD16(0x00A614, la614, icon_x)
    CAP_STORE(0x00A61C, la61c, icon_y, 256)
    CAP_SUB16(0x00A624, la624, icon_y)
    CAP_STORE(0x00A62C, la62c, icon_w, 32)
    CAP_STORE(0x00A634, la634, icon_h, 0x0020)
    CAP_ICON(0x00A63C, la63c)
    QV_AT(0x00A640) QV_RTS(0x00A640);                                                // rts
    QV_END(slave_panel_caption_a5b8)
}

const uint32_t slave_panel_caption_a5b8_cases[] = {0x00A5B8, 0x00A5C0, 0x00A5C8, 0x00A5D0, 0x00A5D8, 0x00A5DC, 0x00A5E4, 0x00A5EE, 0x00A5F2, 0x00A5F4, 0x00A5FE, 0x00A602, 0x00A604, 0x00A60C, 0x00A614, 0x00A61C, 0x00A624, 0x00A62C, 0x00A634, 0x00A63C, 0x00A640};

// A nop at 0xA666 stands between the panel call and the base store. It is the return address of
// that call, so it needs its own mark and case entry, and it puts every later step 2 bytes further
// on than the usual layout. The icon ends at x 516 + 16 = 532, y 168.
uint32_t slave_panel_caption_a642(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00A642)
    CAP_PANEL(0x00A642, la642, 624, 176, 9, 2)
    QV_AT(0x00A666)                                                                  /*~ nop */
    CAP_BASE(0x00A668, la668)
    CAP_TEXT(0x00A670, la670, 0x00AB04)
    CAP_TEXT(0x00A680, la680, 0x00AB10)
    CAP_STORE(0x00A690, la690, icon_shape, 1111)
    CAP_STORE(0x00A698, la698, icon_x, 516)
    CAP_ADD16(0x00A6A0, la6a0, icon_x)
    CAP_STORE(0x00A6A8, la6a8, icon_y, 168)
    CAP_STORE(0x00A6B0, la6b0, icon_w, 32)
    CAP_STORE(0x00A6B8, la6b8, icon_h, 0x0020)
    CAP_ICON(0x00A6C0, la6c0)
    QV_AT(0x00A6C4) QV_RTS(0x00A6C4);                                                // rts
    QV_END(slave_panel_caption_a642)
}

const uint32_t slave_panel_caption_a642_cases[] = {0x00A642, 0x00A64A, 0x00A652, 0x00A65A, 0x00A662, 0x00A666, 0x00A668, 0x00A670, 0x00A67A, 0x00A67E, 0x00A680, 0x00A68A, 0x00A68E, 0x00A690, 0x00A698, 0x00A6A0, 0x00A6A8, 0x00A6B0, 0x00A6B8, 0x00A6C0, 0x00A6C4};

// Two extra nops here: 0xA8A8 is where the panel call returns and 0xA8F6 is where the icon call
// returns, ahead of the rts at 0xA8F8. The icon's y ends at 154 + 16 = 170.
uint32_t slave_panel_caption_a884(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00A884)
    CAP_PANEL(0x00A884, la884, 506, 198, 5, 1)
    QV_AT(0x00A8A8)                                                                  /*~ nop */
    CAP_BASE(0x00A8AA, la8aa)
    CAP_TEXT(0x00A8B2, la8b2, 0x00AAC8)
    CAP_STORE(0x00A8C2, la8c2, icon_shape, 1112)
    CAP_STORE(0x00A8CA, la8ca, icon_x, 512)
    CAP_STORE(0x00A8D2, la8d2, icon_y, 154)
    CAP_ADD16(0x00A8DA, la8da, icon_y)
    CAP_STORE(0x00A8E2, la8e2, icon_w, 32)
    CAP_STORE(0x00A8EA, la8ea, icon_h, 0x0020)
    CAP_ICON(0x00A8F2, la8f2)
    QV_AT(0x00A8F6)                                                                  /*~ nop */
    QV_AT(0x00A8F8) QV_RTS(0x00A8F8);                                                // rts
    QV_END(slave_panel_caption_a884)
}

// 19 entries, two more than the other one-line panels with an icon, for the nops at 0xA8A8 and
// 0xA8F6.
const uint32_t slave_panel_caption_a884_cases[] = {0x00A884, 0x00A88C, 0x00A894, 0x00A89C, 0x00A8A4, 0x00A8A8, 0x00A8AA, 0x00A8B2, 0x00A8BC, 0x00A8C0, 0x00A8C2, 0x00A8CA, 0x00A8D2, 0x00A8DA, 0x00A8E2, 0x00A8EA, 0x00A8F2, 0x00A8F6, 0x00A8F8};
// Two lines and an icon moved 16 down (0xA2DE, 0xA3D2).
struct two_line_panel {
    // Every address in the shared routine is an offset from this one, so both users must have
    // exactly the same instruction layout and may differ only in constants.
    uint32_t entry;
    uint16_t x, y, w, h;
    uint32_t text1, text2;
    // The y is the value before the shift, so 102 ends as 118. These members share their names
    // with the address constants above: in the routine, plain icon_x is where to store and
    // T.icon_x is what to store.
    uint16_t icon_x, icon_y;
};
constexpr two_line_panel a2de{0x00A2DE, 416, 158, 15, 2, 0x00AB7C, 0x00AB88, 329, 102};
// Sits 32 lower than the panel before it, box and icon alike (158 to 190, 102 to 134), and is one
// unit wider.
constexpr two_line_panel a3d2{0x00A3D2, 424, 190, 16, 2, 0x00AB58, 0x00AB64, 329, 134};
// The constants come in as a reference template argument, so each panel gets its own function with
// a fixed entry address, as the table needs. The step labels are plain names such as lp and lt1
// because the address differs between the two.
template <const two_line_panel& T>
uint32_t slave_panel_caption_two_lines(uint32_t pc) {
    QV_BEGIN(qvs_rt, T.entry)
    CAP_PANEL(T.entry, lp, T.x, T.y, T.w, T.h)
    CAP_BASE(T.entry + 36, lb)
    CAP_TEXT(T.entry + 44, lt1, T.text1)
    CAP_TEXT(T.entry + 60, lt2, T.text2)
    CAP_STORE(T.entry + 76, li0, icon_shape, 1112)
    CAP_STORE(T.entry + 84, li1, icon_x, T.icon_x)
    CAP_STORE(T.entry + 92, li2, icon_y, T.icon_y)
    CAP_ADD16(T.entry + 100, li3, icon_y)
    CAP_STORE(T.entry + 108, li4, icon_w, 32)
    CAP_STORE(T.entry + 116, li5, icon_h, 32)
    CAP_ICON(T.entry + 124, li6)
    QV_ATL(T.entry + 128, lr) QV_RTS(T.entry + 128);                                 // rts
    QV_END((slave_panel_caption_two_lines<T>))
}
// Offsets follow the step sizes: panel 36, base 8 and two lines of 16 reach 76, six icon words of
// 8 reach 124, and the 4-byte call reaches the rts at 128. For 0xA2DE that is 0xA35E.
#define TWO_LINE_CASES(E)                                                                                    \
    {E, E + 8, E + 16, E + 24, E + 32, E + 36, E + 44, E + 54, E + 58, E + 60, E + 70, E + 74, E + 76, E + 84, \
     E + 92, E + 100, E + 108, E + 116, E + 124, E + 128}
const uint32_t slave_panel_caption_a2de_cases[] = TWO_LINE_CASES(0x00A2DE);
const uint32_t slave_panel_caption_a3d2_cases[] = TWO_LINE_CASES(0x00A3D2);
#undef TWO_LINE_CASES

#undef CAP_PANEL
#undef CAP_BASE
#undef CAP_TEXT
#undef CAP_STORE
#undef CAP_ADD16
#undef CAP_SUB16
#undef CAP_ICON
#undef CAP_SPRITE

}  // namespace

// Rows are in order of entry address. The third field is the address of the rts itself, not the
// one after it, and the fourth is the instruction count, written by hand; it equals the length of
// the case list in each row and must be updated with it.
extern const qv_fn_desc slave_caption_panels_fns[] = {
    {"slave_panel_caption_9f80", 0x009F80, 0x00A030, 34, slave_panel_caption_9f80, slave_panel_caption_9f80_cases, std::size(slave_panel_caption_9f80_cases)},
    {"slave_panel_caption_a1f6", 0x00A1F6, 0x00A28E, 24, slave_panel_caption_a1f6, slave_panel_caption_a1f6_cases, std::size(slave_panel_caption_a1f6_cases)},
    {"slave_panel_caption_a290", 0x00A290, 0x00A2DC, 13, slave_panel_caption_a290, slave_panel_caption_a290_cases, std::size(slave_panel_caption_a290_cases)},
    {"slave_panel_caption_a2de", 0x00A2DE, 0x00A35E, 20, slave_panel_caption_two_lines<a2de>, slave_panel_caption_a2de_cases, std::size(slave_panel_caption_a2de_cases)},
    {"slave_panel_caption_a360", 0x00A360, 0x00A3D0, 17, slave_panel_caption_a360, slave_panel_caption_a360_cases, std::size(slave_panel_caption_a360_cases)},
    {"slave_panel_caption_a3d2", 0x00A3D2, 0x00A452, 20, slave_panel_caption_two_lines<a3d2>, slave_panel_caption_a3d2_cases, std::size(slave_panel_caption_a3d2_cases)},
    {"slave_panel_caption_a546", 0x00A546, 0x00A5B6, 17, slave_panel_caption_a546, slave_panel_caption_a546_cases, std::size(slave_panel_caption_a546_cases)},
    {"slave_panel_caption_a5b8", 0x00A5B8, 0x00A640, 21, slave_panel_caption_a5b8, slave_panel_caption_a5b8_cases, std::size(slave_panel_caption_a5b8_cases)},
    {"slave_panel_caption_a642", 0x00A642, 0x00A6C4, 21, slave_panel_caption_a642, slave_panel_caption_a642_cases, std::size(slave_panel_caption_a642_cases)},
    {"slave_panel_caption_a884", 0x00A884, 0x00A8F8, 19, slave_panel_caption_a884, slave_panel_caption_a884_cases, std::size(slave_panel_caption_a884_cases)},
};
// A const at namespace scope is local to its source file by default, so extern is what makes the
// table and its length visible to other files.
extern const uint32_t slave_caption_panels_fns_n = std::size(slave_caption_panels_fns);
