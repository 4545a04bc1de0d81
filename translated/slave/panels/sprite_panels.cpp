// Fixed sprite pairs and text panels of the play display. A pair draws the
// sprites of two ROM descriptors; a panel is a fixed list of steps: its base
// (six sprites), a shape base for the printer, printed strings, big-text rows
// and single sprites, all read from ROM descriptors. Two panels blink part of
// their content with bits 2 and 3 of the frame counter's low byte. The
// descriptors 0x19E42 and the base's first ones are also held as decoded
// instructions.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/slave/services/panel_steps.h"

namespace {

constexpr uint32_t sprite_put = slave_panel_sprite_put, print_attr63 = 0x0106AC, panel_base = 0x01A504,
                   frame_low = 0x100007;

// The base: the six base sprites (4 bytes).
#define PNL_BASE(A, L) \
    QV_ATL(A, L) QV_JSR(A, (A) + 4, panel_base);   /*~ bsr.w $1A504 */
// A string printed in colour 15.
#define PNL_STRING63(A, L, D) PNL_STRING(A, L, D, print_attr63)
// A panel form: a function template over a panel descriptor P (entry E).
#define PNL_FORM(NAME, BODY)                        \
    template <const slave_panel_desc& P>            \
    uint32_t NAME(uint32_t pc) {                    \
        constexpr uint32_t E = P.entry;             \
        QV_BEGIN(qvs_rt, E)                         \
        BODY                                        \
        QV_END((NAME<P>))                           \
    }

// A pair: two descriptors, 7 instructions.
struct slave_pair_desc {
    uint32_t entry, first, second;
};
template <const slave_pair_desc& P>
uint32_t slave_sprite_pair(uint32_t pc) {
    constexpr uint32_t E = P.entry;
    QV_BEGIN(qvs_rt, E)
    PNL_SPRITE(E, s0, P.first)
    PNL_SPRITE(E + 12, s1, P.second)
    PNL_RTS(E + 24)
    QV_END((slave_sprite_pair<P>))
}
template <uint32_t E>
constexpr uint32_t pair_cases[] = {E, E + 4, E + 6, E + 12, E + 16, E + 18, E + 24};
constexpr slave_pair_desc pair_195d8 = {0x0195D8, 0x0195F2, 0x0195FE};
constexpr slave_pair_desc pair_197d4 = {0x0197D4, 0x01984C, 0x019864};
constexpr slave_pair_desc pair_197ee = {0x0197EE, 0x019858, 0x019870};
constexpr slave_pair_desc pair_19808 = {0x019808, 0x01987C, 0x019888};
constexpr slave_pair_desc pair_19822 = {0x019822, 0x019894, 0x0198A0};

// Display on, colour entry 0, then the first pair.
uint32_t slave_unblank_195c6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0195C6)
    QV_AT(0x0195C6) qv_clr_at<uint16_t>(rt, 0x106000);             /*~ clr.w $106000.l */
    QV_AT(0x0195CC) qv_clr_at<uint16_t>(rt, 0x900302);             /*~ clr.w $900302.l */
    QV_AT(0x0195D2) QV_JSR(0x0195D2, 0x0195D6, 0x0195D8);          /*~ bsr.w $195D8 */
    QV_AT(0x0195D6) QV_RTS(0x0195D6);                              // rts
    QV_END(slave_unblank_195c6)
}
const uint32_t unblank_195c6_cases[] = {0x0195C6, 0x0195CC, 0x0195D2, 0x0195D6};

// The panels. Each descriptor lists a panel's own arguments in step order.
struct slave_panel_desc {
    uint32_t entry;
    uint32_t arg[4];
};

// base, big texts a0, a1.
PNL_FORM(slave_panel_big2, PNL_BASE(E, s0) PNL_BIG(E + 4, s1, P.arg[0]) PNL_BIG(E + 16, s2, P.arg[1]) PNL_RTS(E + 28))
// base, big texts a0, a1, a2.
PNL_FORM(slave_panel_big3, PNL_BASE(E, s0) PNL_BIG(E + 4, s1, P.arg[0]) PNL_BIG(E + 16, s2, P.arg[1])
                               PNL_BIG(E + 28, s3, P.arg[2]) PNL_RTS(E + 40))
// base, big texts a0, a1, a2, sprite a3.
PNL_FORM(slave_panel_big3_sprite, PNL_BASE(E, s0) PNL_BIG(E + 4, s1, P.arg[0]) PNL_BIG(E + 16, s2, P.arg[1])
                                      PNL_BIG(E + 28, s3, P.arg[2]) PNL_SPRITE(E + 40, s4, P.arg[3]) PNL_RTS(E + 52))
// base, shape base 0, strings a0, a1.
PNL_FORM(slave_panel_text2, PNL_BASE(E, s0) PNL_SHAPE(E + 4, s1, 0) PNL_STRING63(E + 12, s2, P.arg[0])
                                PNL_STRING63(E + 28, s3, P.arg[1]) PNL_RTS(E + 44))
// base, shape base 0, strings a0, a1, a2.
PNL_FORM(slave_panel_text3, PNL_BASE(E, s0) PNL_SHAPE(E + 4, s1, 0) PNL_STRING63(E + 12, s2, P.arg[0])
                                PNL_STRING63(E + 28, s3, P.arg[1]) PNL_STRING63(E + 44, s4, P.arg[2]) PNL_RTS(E + 60))
template <uint32_t E>
constexpr uint32_t big2_cases[] = {E, E + 4, E + 8, E + 10, E + 16, E + 20, E + 22, E + 28};
template <uint32_t E>
constexpr uint32_t big3_cases[] = {E, E + 4, E + 8, E + 10, E + 16, E + 20, E + 22, E + 28, E + 32, E + 34, E + 40};
template <uint32_t E>
constexpr uint32_t big3_sprite_cases[] = {E,      E + 4,  E + 8,  E + 10, E + 16, E + 20, E + 22,
                                          E + 28, E + 32, E + 34, E + 40, E + 44, E + 46, E + 52};
template <uint32_t E>
constexpr uint32_t text2_cases[] = {E, E + 4, E + 12, E + 22, E + 28, E + 38, E + 44};
template <uint32_t E>
constexpr uint32_t text3_cases[] = {E, E + 4, E + 12, E + 22, E + 28, E + 38, E + 44, E + 54, E + 60};

constexpr slave_panel_desc panel_1a334 = {0x01A334, {0x01A5C0, 0x01A5C8, 0x01A5D0, 0x01A5E8}};
constexpr slave_panel_desc panel_1a36a = {0x01A36A, {0x01A5D8, 0x01A5E0}};
constexpr slave_panel_desc panel_1a388 = {0x01A388, {0x01A598, 0x01A5A0}};
constexpr slave_panel_desc panel_1a3a6 = {0x01A3A6, {0x01A5A8, 0x01A5B0, 0x01A5B8}};
constexpr slave_panel_desc panel_1a3d0 = {0x01A3D0, {0x01A5F4, 0x01A61E}};
constexpr slave_panel_desc panel_1a3fe = {0x01A3FE, {0x01A5F4, 0x01A61E}};
constexpr slave_panel_desc panel_1a42c = {0x01A42C, {0x01A646, 0x01A670}};
constexpr slave_panel_desc panel_1a45a = {0x01A45A, {0x01A69E, 0x01A6C2, 0x01A6E4}};
constexpr slave_panel_desc panel_1a498 = {0x01A498, {0x01A710, 0x01A73E, 0x01A764}};
constexpr slave_panel_desc panel_1a4d6 = {0x01A4D6, {0x01A78C, 0x01A7BA}};

// Shape base 0, five strings, three sprites, and a fourth: 0x19C68 while bit
// 2 of the frame counter's low byte is set, else 0x19C5C.
uint32_t slave_panel_19aea(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019AEA)
    PNL_SHAPE(0x019AEA, s0, 0)
    PNL_STRING63(0x019AF2, s1, 0x019B86)
    PNL_STRING63(0x019B02, s2, 0x019B9E)
    PNL_STRING63(0x019B12, s3, 0x019BCA)
    PNL_STRING63(0x019B22, s4, 0x019BEE)
    PNL_STRING63(0x019B32, s5, 0x019C1E)
    PNL_SPRITE(0x019B42, s6, 0x019C38)
    PNL_SPRITE(0x019B4E, s7, 0x019C44)
    PNL_SPRITE(0x019B5A, s8, 0x019C50)
    // step: the blinking sprite
    QV_AT(0x019B66) SET_A(1, 0x019C5C);                                            // lea $19C5C(pc),a1
    QV_AT(0x019B6A)                                                                /*~ nop */
    QV_AT(0x019B6C) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, frame_low), 2);          /*~ btst #2,$100007.l */
    QV_AT(0x019B74) QV_BCC(qv_cond(c, QV_CC_EQ), 0x019B74, 0x019B7E);             /*~ beq.w $19B7E */
    QV_AT(0x019B78) SET_A(1, 0x019C68);                                            // lea $19C68(pc),a1
    QV_AT(0x019B7C)                                                                /*~ nop */
    QV_AT(0x019B7E) QV_JSR(0x019B7E, 0x019B84, sprite_put);                        /*~ jsr $7244.l */
    QV_AT(0x019B84) QV_RTS(0x019B84);                                              // rts
    QV_END(slave_panel_19aea)
}
const uint32_t panel_19aea_cases[] = {
    0x019AEA, 0x019AF2, 0x019AFC, 0x019B02, 0x019B0C, 0x019B12, 0x019B1C, 0x019B22, 0x019B2C, 0x019B32,
    0x019B3C, 0x019B42, 0x019B46, 0x019B48, 0x019B4E, 0x019B52, 0x019B54, 0x019B5A, 0x019B5E, 0x019B60,
    0x019B66, 0x019B6A, 0x019B6C, 0x019B74, 0x019B78, 0x019B7C, 0x019B7E, 0x019B84};

// Shape base 192 for the first string, 0 for the next four; the two sprites
// only while bit 3 of the frame counter's low byte is set.
uint32_t slave_panel_19c74(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019C74)
    PNL_SHAPE(0x019C74, s0, 192)
    PNL_STRING63(0x019C7C, s1, 0x019D3C)
    PNL_SHAPE(0x019C8C, s2, 0)
    PNL_STRING63(0x019C94, s3, 0x019D60)
    PNL_STRING63(0x019CA4, s4, 0x019D72)
    PNL_STRING63(0x019CB4, s5, 0x019D84)
    PNL_STRING63(0x019CC4, s6, 0x019D92)
    // step: the blinking sprites
    QV_AT(0x019CD4) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, frame_low), 3);          /*~ btst #3,$100007.l */
    QV_AT(0x019CDC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x019CDC, 0x019CF8);             /*~ beq.w $19CF8 */
    PNL_SPRITE(0x019CE0, s7, 0x019DFC)
    PNL_SPRITE(0x019CEC, s8, 0x019E08)
    QV_AT(0x019CF8) QV_RTS(0x019CF8);                                              // rts
    QV_END(slave_panel_19c74)
}
const uint32_t panel_19c74_cases[] = {0x019C74, 0x019C7C, 0x019C86, 0x019C8C, 0x019C94, 0x019C9E, 0x019CA4,
                                      0x019CAE, 0x019CB4, 0x019CBE, 0x019CC4, 0x019CCE, 0x019CD4, 0x019CDC,
                                      0x019CE0, 0x019CE4, 0x019CE6, 0x019CEC, 0x019CF0, 0x019CF2, 0x019CF8};

// The base, three strings with the shape base as found, one sprite.
uint32_t slave_panel_19cfa(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019CFA)
    PNL_BASE(0x019CFA, s0)
    PNL_STRING63(0x019CFE, s1, 0x019DA4)
    PNL_STRING63(0x019D0E, s2, 0x019DBC)
    PNL_STRING63(0x019D1E, s3, 0x019DDA)
    PNL_SPRITE(0x019D2E, s4, 0x019E14)
    PNL_RTS(0x019D3A)
    QV_END(slave_panel_19cfa)
}
const uint32_t panel_19cfa_cases[] = {0x019CFA, 0x019CFE, 0x019D08, 0x019D0E, 0x019D18, 0x019D1E,
                                      0x019D28, 0x019D2E, 0x019D32, 0x019D34, 0x019D3A};

uint32_t slave_panel_19e28(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019E28)
    PNL_SPRITE(0x019E28, s0, 0x019E42)
    PNL_BIG(0x019E34, s1, 0x019E4E)
    PNL_RTS(0x019E40)
    QV_END(slave_panel_19e28)
}
const uint32_t panel_19e28_cases[] = {0x019E28, 0x019E2C, 0x019E2E, 0x019E34, 0x019E38, 0x019E3A, 0x019E40};

// The base: descriptors 1, 2, 3, 4, 0, 5 of 0x1A54E.
uint32_t slave_panel_base(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01A504)
    PNL_SPRITE(0x01A504, s0, 0x01A55A)
    PNL_SPRITE(0x01A510, s1, 0x01A566)
    PNL_SPRITE(0x01A51C, s2, 0x01A572)
    PNL_SPRITE(0x01A528, s3, 0x01A57E)
    PNL_SPRITE(0x01A534, s4, 0x01A54E)
    PNL_SPRITE(0x01A540, s5, 0x01A58A)
    PNL_RTS(0x01A54C)
    QV_END(slave_panel_base)
}
const uint32_t panel_base_cases[] = {0x01A504, 0x01A508, 0x01A50A, 0x01A510, 0x01A514, 0x01A516, 0x01A51C,
                                     0x01A520, 0x01A522, 0x01A528, 0x01A52C, 0x01A52E, 0x01A534, 0x01A538,
                                     0x01A53A, 0x01A540, 0x01A544, 0x01A546, 0x01A54C};

#undef PNL_BASE
#undef PNL_STRING63
#undef PNL_FORM

// The descriptor 0x19E42 and the base's first descriptors as decoded
// instructions; neither returns. Where the last of the base's five ends is
// not known: its fall-off address is taken as the end of descriptor 1.
constexpr x68_stretch rows[] = {
    x68_row(0x019E42, 0x019E42, 0x019E4A, 3, X68_FALLS_OFF, 0x019E4E),
    x68_row(0x01A54E, 0x01A54E, 0x01A560, 5, X68_FALLS_OFF, 0x01A566),
};

#define PAIR(name, P) {name, P.entry, P.entry + 24, 7, slave_sprite_pair<P>, pair_cases<P.entry>, 7}
#define PANEL(name, form, P, last, n)                                                       \
    {name, P.entry, last, n, slave_panel_##form<P>, form##_cases<P.entry>,                 \
     uint32_t(std::size(form##_cases<P.entry>))}

}  // namespace

extern const qv_fn_desc slave_sprite_panels_fns[] = {
    {"slave_unblank_195c6", 0x0195C6, 0x0195D6, 4, slave_unblank_195c6, unblank_195c6_cases,
     std::size(unblank_195c6_cases)},
    PAIR("slave_sprite_pair_195d8", pair_195d8),
    PAIR("slave_sprite_pair_197d4", pair_197d4),
    PAIR("slave_sprite_pair_197ee", pair_197ee),
    PAIR("slave_sprite_pair_19808", pair_19808),
    PAIR("slave_sprite_pair_19822", pair_19822),
    {"slave_panel_19aea", 0x019AEA, 0x019B84, 28, slave_panel_19aea, panel_19aea_cases, std::size(panel_19aea_cases)},
    {"slave_panel_19c74", 0x019C74, 0x019CF8, 21, slave_panel_19c74, panel_19c74_cases, std::size(panel_19c74_cases)},
    {"slave_panel_19cfa", 0x019CFA, 0x019D3A, 11, slave_panel_19cfa, panel_19cfa_cases, std::size(panel_19cfa_cases)},
    {"slave_panel_19e28", 0x019E28, 0x019E40, 7, slave_panel_19e28, panel_19e28_cases, std::size(panel_19e28_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_data_19e42"),
    PANEL("slave_panel_1a334", big3_sprite, panel_1a334, 0x01A368, 14),
    PANEL("slave_panel_1a36a", big2, panel_1a36a, 0x01A386, 8),
    PANEL("slave_panel_1a388", big2, panel_1a388, 0x01A3A4, 8),
    PANEL("slave_panel_1a3a6", big3, panel_1a3a6, 0x01A3CE, 11),
    PANEL("slave_panel_1a3d0", text2, panel_1a3d0, 0x01A3FC, 7),
    PANEL("slave_panel_1a3fe", text2, panel_1a3fe, 0x01A42A, 7),
    PANEL("slave_panel_1a42c", text2, panel_1a42c, 0x01A458, 7),
    PANEL("slave_panel_1a45a", text3, panel_1a45a, 0x01A496, 9),
    PANEL("slave_panel_1a498", text3, panel_1a498, 0x01A4D4, 9),
    PANEL("slave_panel_1a4d6", text2, panel_1a4d6, 0x01A502, 7),
    {"slave_panel_base", 0x01A504, 0x01A54C, 19, slave_panel_base, panel_base_cases, std::size(panel_base_cases)},
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_data_1a54e"),
};
extern const uint32_t slave_sprite_panels_fns_n = std::size(slave_sprite_panels_fns);
