// Fixed sprite groups of the front-end screens: each element hands a fixed
// list of six-word sprite descriptors to the sprite appender at 0x7244 (which
// adds the global offsets), from ROM right behind the element or from the two
// descriptor blocks in work RAM (0x10D5C0 and 0x10D624) that front-end
// routines load and then change. slave_desc_init_10d5c0 loads the first block.
//
// The descriptor tables behind the elements also exist as functions over
// their ROM words (rows run by the executor); nothing runs them.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t sprite_put = 0x007244;

// Four ROM descriptors right behind the element, at E + 0x32 + 12 i.
//   +00 lea $desc.w,a1 / +04 nop / +06 jsr $7244.l    (four times)
//   +30 rts
template <uint32_t E>
uint32_t slave_sprites_rom4(uint32_t pc) {
    constexpr uint32_t T = E + 0x32;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_A(1, T + 0);                           // lea $desc0.w,a1
    QV_ATL(E + 0x04, l04)                                            // nop
    QV_ATL(E + 0x06, l06) QV_JSR(E + 0x06, E + 0x0C, sprite_put);    // jsr $7244.l
    QV_ATL(E + 0x0C, l0c) SET_A(1, T + 12);                          // lea $desc1.w,a1
    QV_ATL(E + 0x10, l10)                                            // nop
    QV_ATL(E + 0x12, l12) QV_JSR(E + 0x12, E + 0x18, sprite_put);    // jsr $7244.l
    QV_ATL(E + 0x18, l18) SET_A(1, T + 24);                          // lea $desc2.w,a1
    QV_ATL(E + 0x1C, l1c)                                            // nop
    QV_ATL(E + 0x1E, l1e) QV_JSR(E + 0x1E, E + 0x24, sprite_put);    // jsr $7244.l
    QV_ATL(E + 0x24, l24) SET_A(1, T + 36);                          // lea $desc3.w,a1
    QV_ATL(E + 0x28, l28)                                            // nop
    QV_ATL(E + 0x2A, l2a) QV_JSR(E + 0x2A, E + 0x30, sprite_put);    // jsr $7244.l
    QV_ATL(E + 0x30, l30) QV_RTS(E + 0x30);                          // rts
    QV_END(slave_sprites_rom4<E>)
}

uint32_t slave_sprite_4dbe(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004DB0)
    QV_AT(0x004DB0) SET_A(1, 0x004DBE);                              // lea $4DBE.w,a1
    QV_AT(0x004DB4)                                                  // nop
    QV_AT(0x004DB6) QV_JSR(0x004DB6, 0x004DBC, sprite_put);          // jsr $7244.l
    QV_AT(0x004DBC) QV_RTS(0x004DBC);                                // rts
    QV_END(slave_sprite_4dbe)
}

// Two work-RAM descriptors: lea $d0.l,a1 / jsr / lea $d1.l,a1 / jsr / rts.
template <uint32_t E, uint32_t D0, uint32_t D1>
uint32_t slave_sprites_ram2(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_A(1, D0);                              // lea $d0.l,a1
    QV_ATL(E + 0x06, l06) QV_JSR(E + 0x06, E + 0x0C, sprite_put);    // jsr $7244.l
    QV_ATL(E + 0x0C, l0c) SET_A(1, D1);                              // lea $d1.l,a1
    QV_ATL(E + 0x12, l12) QV_JSR(E + 0x12, E + 0x18, sprite_put);    // jsr $7244.l
    QV_ATL(E + 0x18, l18) QV_RTS(E + 0x18);                          // rts
    QV_END((slave_sprites_ram2<E, D0, D1>))
}

// Nine ROM descriptors from 0x56CE in a loop.
uint32_t slave_sprites_56ce(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0056B0)
    QV_AT(0x0056B0) SET_A(6, 0x0056CE);                              // lea $56CE.w,a6
    QV_AT(0x0056B4)                                                  /*~ nop */
    QV_AT(0x0056B6) SET_DW(7, qv_move<uint16_t>(c, 8));              /*~ move.w #8,d7 */
    QV_AT(0x0056BA) SET_A(1, A(6));                                  // movea.l a6,a1
    QV_AT(0x0056BC) QV_JSR(0x0056BC, 0x0056C2, sprite_put);          // jsr $7244.l
    QV_AT(0x0056C2) SET_A(6, A(6) + 12);                             /*~ adda.l #12,a6 */
    QV_AT(0x0056C8) QV_DBCC(QV_CC_F, 7, 0x0056C8, 0x0056BA);         // dbra d7,$56BA
    QV_AT(0x0056CC) QV_RTS(0x0056CC);                                // rts
    QV_END(slave_sprites_56ce)
}

// Two descriptors of a work-RAM pair in a loop.
template <uint32_t E, uint32_t FIRST>
uint32_t slave_sprites_pair(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_A(6, FIRST);                           // lea $first.l,a6
    QV_ATL(E + 0x06, l06) SET_DW(7, qv_move<uint16_t>(c, 1));        /*~ move.w #1,d7 */
    QV_ATL(E + 0x0A, l0a) SET_A(1, A(6));                            // movea.l a6,a1
    QV_ATL(E + 0x0C, l0c) QV_JSR(E + 0x0C, E + 0x12, sprite_put);    // jsr $7244.l
    QV_ATL(E + 0x12, l12) SET_A(6, A(6) + 12);                       /*~ adda.l #12,a6 */
    QV_ATL(E + 0x18, l18) QV_DBCCL(QV_CC_F, 7, E + 0x18, E + 0x0A, l0a);   // dbra d7,+0A
    QV_ATL(E + 0x1C, l1c) QV_RTS(E + 0x1C);                          // rts
    QV_END((slave_sprites_pair<E, FIRST>))
}

// The eight descriptors at 0x10D5C0 from ROM 0x510C, 48 words.
uint32_t slave_desc_init_10d5c0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004E14)
    QV_AT(0x004E14) SET_A(0, 0x00510C);                              // lea $510C.w,a0
    QV_AT(0x004E18)                                                  /*~ nop */
    QV_AT(0x004E1A) SET_A(1, 0x10D5C0);                              // lea $10D5C0.l,a1
    QV_AT(0x004E20) SET_DW(7, qv_move<uint16_t>(c, 47));             /*~ move.w #47,d7 */
    QV_AT(0x004E24) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0)+,(a1)+
                    SET_A(0, A(0) + 2);
                    SET_A(1, A(1) + 2);
    QV_AT(0x004E26) QV_DBCC(QV_CC_F, 7, 0x004E26, 0x004E24);         // dbra d7,$4E24
    QV_AT(0x004E2A) QV_RTS(0x004E2A);                                // rts
    QV_END(slave_desc_init_10d5c0)
}

template <uint32_t E>
constexpr uint32_t rom4_cases[] = {E + 0x00, E + 0x04, E + 0x06, E + 0x0C, E + 0x10, E + 0x12, E + 0x18,
                                   E + 0x1C, E + 0x1E, E + 0x24, E + 0x28, E + 0x2A, E + 0x30};
template <uint32_t E>
constexpr uint32_t ram2_cases[] = {E + 0x00, E + 0x06, E + 0x0C, E + 0x12, E + 0x18};
template <uint32_t E>
constexpr uint32_t pair_cases[] = {E + 0x00, E + 0x06, E + 0x0A, E + 0x0C, E + 0x12, E + 0x18, E + 0x1C};
const uint32_t slave_sprite_4dbe_cases[] = {0x004DB0, 0x004DB4, 0x004DB6, 0x004DBC};
const uint32_t slave_sprites_56ce_cases[] = {0x0056B0, 0x0056B4, 0x0056B6, 0x0056BA,
                                             0x0056BC, 0x0056C2, 0x0056C8, 0x0056CC};
const uint32_t slave_desc_init_10d5c0_cases[] = {0x004E14, 0x004E18, 0x004E1A, 0x004E20,
                                                 0x004E24, 0x004E26, 0x004E2A};

// The descriptor tables as code: nothing runs them; entered, they execute
// what the ROM holds and fall off their end. The last instruction's length is
// the ROM's; the trap names the address after its first word.
constexpr x68_stretch rows[] = {
    x68_row(0x004494, 0x004494, 0x0044AC, 6, X68_FALLS_OFF, 0x0044AE),
    x68_row(0x0044F6, 0x0044F6, 0x00450E, 6, X68_FALLS_OFF, 0x004510),
    x68_row(0x004558, 0x004558, 0x004570, 6, X68_FALLS_OFF, 0x004572),
    x68_row(0x0056CE, 0x0056CE, 0x0056F0, 8, X68_FALLS_OFF, 0x0056F2),
    x68_row(0x005224, 0x005224, 0x005224, 1, X68_FALLS_OFF, 0x00522A),   // andi.w #imm,32(a2)
    x68_row(0x0055D2, 0x0055D2, 0x0055D2, 1, X68_FALLS_OFF, 0x0055D8),   // andi.w #imm,32(a2)
};
template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvs_rt, rows, I>(name);
}

}  // namespace

extern const qv_fn_desc slave_fe_groups_fns[] = {
    {"slave_sprites_4494", 0x004462, 0x004492, 13, slave_sprites_rom4<0x004462>, rom4_cases<0x004462>,
     std::size(rom4_cases<0x004462>)},
    {"slave_sprites_44f6", 0x0044C4, 0x0044F4, 13, slave_sprites_rom4<0x0044C4>, rom4_cases<0x0044C4>,
     std::size(rom4_cases<0x0044C4>)},
    {"slave_sprites_4558", 0x004526, 0x004556, 13, slave_sprites_rom4<0x004526>, rom4_cases<0x004526>,
     std::size(rom4_cases<0x004526>)},
    {"slave_sprite_4dbe", 0x004DB0, 0x004DBC, 4, slave_sprite_4dbe, slave_sprite_4dbe_cases,
     std::size(slave_sprite_4dbe_cases)},
    {"slave_sprites_56ce", 0x0056B0, 0x0056CC, 8, slave_sprites_56ce, slave_sprites_56ce_cases,
     std::size(slave_sprites_56ce_cases)},
    {"slave_desc_init_10d5c0", 0x004E14, 0x004E2A, 7, slave_desc_init_10d5c0, slave_desc_init_10d5c0_cases,
     std::size(slave_desc_init_10d5c0_cases)},
    {"slave_sprites_10d5c0", 0x004EF4, 0x004F0C, 5, slave_sprites_ram2<0x004EF4, 0x10D5C0, 0x10D5F0>,
     ram2_cases<0x004EF4>, std::size(ram2_cases<0x004EF4>)},
    {"slave_sprites_10d5cc", 0x004F0E, 0x004F26, 5, slave_sprites_ram2<0x004F0E, 0x10D5CC, 0x10D5FC>,
     ram2_cases<0x004F0E>, std::size(ram2_cases<0x004F0E>)},
    {"slave_sprites_10d624", 0x005926, 0x005942, 7, slave_sprites_pair<0x005926, 0x10D624>, pair_cases<0x005926>,
     std::size(pair_cases<0x005926>)},
    {"slave_sprites_10d63c", 0x005944, 0x005960, 7, slave_sprites_pair<0x005944, 0x10D63C>, pair_cases<0x005944>,
     std::size(pair_cases<0x005944>)},
    row<0>("slave_data_4494"),
    row<1>("slave_data_44f6"),
    row<2>("slave_data_4558"),
    row<3>("slave_data_56ce"),
    row<4>("slave_data_5224"),
    row<5>("slave_data_55d2"),
};
extern const uint32_t slave_fe_groups_fns_n = std::size(slave_fe_groups_fns);
