// Small services of the slave display: the placeholder sprite (the entry that
// starts every list, with attribute 63), the vertical-blank colour (one
// palette pair picked through the ROM table 0x1C160 by the colour set
// 0x901C28 and the offset 0x900302, into the last entry of each of the first
// 32 blocks of both palette halves) and the display-state reset of the play
// display (HUD mode words, countdowns, blink states and counters cleared; the
// colour offset latched from 0x900304; 0x900F90 kept).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {
constexpr uint32_t COLOUR_SETS = 0x01C160, COLOUR_SET = 0x901C28, COLOUR_OFFSET = 0x900302;
constexpr uint32_t COLOUR_FILL = 0x01C170;
}  // namespace

// One fixed entry {95, 0, 720, 80, 16, 16, 63, 0}, linked and counted.
uint32_t slave_sprite_dummy(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01CAB2)
    QV_AT(0x01CAB2) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));       /*~ movea.l $109000,a0 */
    QV_AT(0x01CAB8) qv_move_postinc<uint16_t>(rt, 0, 95);                     /*~ move.w #95,(a0)+ */
    QV_AT(0x01CABC) qv_move_postinc<uint16_t>(rt, 0, 0);                      /*~ move.w #0,(a0)+ */
    QV_AT(0x01CAC0) qv_move_postinc<uint16_t>(rt, 0, 720);                    /*~ move.w #720,(a0)+ */
    QV_AT(0x01CAC4) qv_move_postinc<uint16_t>(rt, 0, 80);                     /*~ move.w #80,(a0)+ */
    QV_AT(0x01CAC8) qv_move_postinc<uint16_t>(rt, 0, 16);                     /*~ move.w #16,(a0)+ */
    QV_AT(0x01CACC) qv_move_postinc<uint16_t>(rt, 0, 16);                     /*~ move.w #16,(a0)+ */
    QV_AT(0x01CAD0) qv_move_postinc<uint16_t>(rt, 0, 63);                     /*~ move.w #63,(a0)+ */
    QV_AT(0x01CAD4) qv_move_postinc<uint16_t>(rt, 0, 0);                      /*~ move.w #0,(a0)+ */
    // step: the entry pointer back, the link word, the count
    SLAVE_LINK_TAIL(0x01CAD8, tail)
    QV_AT(0x01CAF6) QV_RTS(0x01CAF6);                                         // rts
    QV_END(slave_sprite_dummy)
}

// The colour pair of the set and offset, into the 32 palette entries.
uint32_t slave_vblank_colour(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01C030)
    // step: the two palette halves' first targets
    QV_AT(0x01C030) SET_A(1, 0x740000);                                       /*~ lea $740000.l,a1 */
    QV_AT(0x01C036) SET_A(1, A(1) + 0x1FE);                                   /*~ adda.w #$1FE,a1 */
    QV_AT(0x01C03A) SET_A(2, 0x750001);                                       /*~ lea $750001.l,a2 */
    QV_AT(0x01C040) SET_A(2, A(2) + 0x1FE);                                   /*~ adda.w #$1FE,a2 */
    QV_AT(0x01C044) SET_DW(7, qv_load_at<uint16_t>(rt, COLOUR_OFFSET));       /*~ move.w $900302.l,d7 */
    // step: the set's colour table through the ROM table
    QV_AT(0x01C04A) SET_A(0, COLOUR_SETS);                                    /*~ lea $1C160.l,a0 */
    QV_AT(0x01C050)                                                           // nop
    QV_AT(0x01C052) SET_DW(0, qv_load_at<uint16_t>(rt, COLOUR_SET));          /*~ move.w $901C28.l,d0 */
    QV_AT(0x01C058) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));             /*~ add.w d0,d0 */
    QV_AT(0x01C05A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));             /*~ add.w d0,d0 */
    QV_AT(0x01C05C) SET_A(0, qv_table_long(rt, A(0), D(0)));                  /*~ movea.l 0(a0,d0.w),a0 */
    // step: the pair at the offset
    QV_AT(0x01C060) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(7), true))));
                                                                              /*~ move.w 0(a0,d7.w),d0 */
    QV_AT(0x01C064) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(7), true))));
                                                                              /*~ move.w 2(a0,d7.w),d1 */
    QV_AT(0x01C068) QV_JSR(0x01C068, 0x01C06E, COLOUR_FILL);                  /*~ jsr $1C170.l */
    QV_AT(0x01C06E) QV_RTS(0x01C06E);                                         // rts
    QV_END(slave_vblank_colour)
}

// D0.w to the words at A1, the low byte of D1 to the bytes at A2, 32 times,
// 0x200 apart.
uint32_t slave_vblank_colour_fill(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01C170)
    QV_AT(0x01C170) SET_DW(7, qv_move<uint16_t>(c, 31));                      /*~ move.w #31,d7 */
    QV_AT(0x01C174) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,(a1) */
    QV_AT(0x01C176) qv_wr<uint8_t>(rt, A(2), qv_move<uint8_t>(c, DB(1)));     /*~ move.b d1,(a2) */
    QV_AT(0x01C178) SET_A(1, A(1) + 0x200);                                   /*~ adda.l #$200,a1 */
    QV_AT(0x01C17E) SET_A(2, A(2) + 0x200);                                   /*~ adda.l #$200,a2 */
    QV_AT(0x01C184) QV_DBCC(QV_CC_F, 7, 0x01C184, 0x01C174);                  // dbra d7,$1C174
    QV_AT(0x01C188) QV_RTS(0x01C188);                                         // rts
    QV_END(slave_vblank_colour_fill)
}

// The display-state words of the play display, in order.
uint32_t slave_display_reset(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AC0E)
    // step: shared timers that the master sets to 180
    QV_AT(0x01AC0E) qv_clr_at<uint16_t>(rt, 0x902880);                      // clr.w $902880.l
    QV_AT(0x01AC14) qv_clr_at<uint16_t>(rt, 0x902882);                      // clr.w $902882.l
    // step: a blink word of the icon row
    QV_AT(0x01AC1A) qv_clr_at<uint16_t>(rt, 0x107450);                      // clr.w $107450.l
    // step: the blanking word
    QV_AT(0x01AC20) qv_clr_at<uint16_t>(rt, 0x106000);                      // clr.w $106000.l
    // step: the blink longs
    QV_AT(0x01AC26) qv_clr_at<uint32_t>(rt, 0x107300);                      // clr.l $107300.l
    QV_AT(0x01AC2C) qv_clr_at<uint32_t>(rt, 0x107304);                      // clr.l $107304.l
    // step: a work word
    QV_AT(0x01AC32) qv_clr_at<uint16_t>(rt, 0x106002);                      // clr.w $106002.l
    // step: the colour offset latch
    QV_AT(0x01AC38) qv_copy_at<uint16_t>(rt, 0x900304, 0x900302);           /*~ move.w $900304.l,$900302.l */
    // step: work words
    QV_AT(0x01AC42) qv_clr_at<uint16_t>(rt, 0x107440);                      // clr.w $107440.l
    QV_AT(0x01AC48) qv_clr_at<uint16_t>(rt, 0x107442);                      // clr.w $107442.l
    QV_AT(0x01AC4E) qv_clr_at<uint16_t>(rt, 0x107444);                      // clr.w $107444.l
    // step: the state words of 0x901C40
    QV_AT(0x01AC54) qv_clr_at<uint16_t>(rt, 0x901C40);                      // clr.w $901C40.l
    QV_AT(0x01AC5A) qv_clr_at<uint16_t>(rt, 0x901C42);                      // clr.w $901C42.l
    QV_AT(0x01AC60) qv_clr_at<uint16_t>(rt, 0x901C44);                      // clr.w $901C44.l
    // step: the master's status words
    QV_AT(0x01AC66) qv_clr_at<uint16_t>(rt, 0x901D60);                      // clr.w $901D60.l
    QV_AT(0x01AC6C) qv_clr_at<uint16_t>(rt, 0x901D64);                      // clr.w $901D64.l
    QV_AT(0x01AC72) qv_clr_at<uint16_t>(rt, 0x901D68);                      // clr.w $901D68.l
    // step: the pair 0x901F60 and its counters
    QV_AT(0x01AC78) qv_clr_at<uint16_t>(rt, 0x901F60);                      // clr.w $901F60.l
    QV_AT(0x01AC7E) qv_clr_at<uint16_t>(rt, 0x901F62);                      // clr.w $901F62.l
    QV_AT(0x01AC84) qv_clr_at<uint16_t>(rt, 0x104640);                      // clr.w $104640.l
    QV_AT(0x01AC8A) qv_clr_at<uint16_t>(rt, 0x104642);                      // clr.w $104642.l
    // step: the shake countdown
    QV_AT(0x01AC90) qv_clr_at<uint16_t>(rt, 0x902700);                      // clr.w $902700.l
    // step: work words
    QV_AT(0x01AC96) qv_clr_at<uint16_t>(rt, 0x104602);                      // clr.w $104602.l
    QV_AT(0x01AC9C) qv_clr_at<uint16_t>(rt, 0x104600);                      // clr.w $104600.l
    // step: HUD mode words
    QV_AT(0x01ACA2) qv_clr_at<uint16_t>(rt, 0x900F82);                      // clr.w $900F82.l
    QV_AT(0x01ACA8) qv_clr_at<uint16_t>(rt, 0x900F84);                      // clr.w $900F84.l
    QV_AT(0x01ACAE) qv_clr_at<uint16_t>(rt, 0x900F80);                      // clr.w $900F80.l
    QV_AT(0x01ACB4) qv_clr_at<uint16_t>(rt, 0x900F92);                      // clr.w $900F92.l
    QV_AT(0x01ACBA) qv_clr_at<uint16_t>(rt, 0x900F94);                      // clr.w $900F94.l
    QV_AT(0x01ACC0) qv_clr_at<uint16_t>(rt, 0x900F8E);                      // clr.w $900F8E.l
    // step: the marker countdowns
    QV_AT(0x01ACC6) qv_clr_at<uint16_t>(rt, 0x900E06);                      // clr.w $900E06.l
    QV_AT(0x01ACCC) qv_clr_at<uint16_t>(rt, 0x900E16);                      // clr.w $900E16.l
    QV_AT(0x01ACD2) qv_clr_at<uint16_t>(rt, 0x900E26);                      // clr.w $900E26.l
    // step: HUD mode words
    QV_AT(0x01ACD8) qv_clr_at<uint16_t>(rt, 0x900F8C);                      // clr.w $900F8C.l
    QV_AT(0x01ACDE) qv_clr_at<uint16_t>(rt, 0x900F8A);                      // clr.w $900F8A.l
    QV_AT(0x01ACE4) qv_clr_at<uint16_t>(rt, 0x900F88);                      // clr.w $900F88.l
    QV_AT(0x01ACEA) qv_clr_at<uint16_t>(rt, 0x900F86);                      // clr.w $900F86.l
    // step: the marker and effect countdowns
    QV_AT(0x01ACF0) qv_clr_at<uint16_t>(rt, 0x902706);                      // clr.w $902706.l
    QV_AT(0x01ACF6) qv_clr_at<uint16_t>(rt, 0x902708);                      // clr.w $902708.l
    // step: the countdowns (+2) of the four marker records
    QV_AT(0x01ACFC) SET_A(0, 0x900F00);                                     /*~ lea $900F00.l,a0 */
    QV_AT(0x01AD02) SET_DW(7, qv_move<uint16_t>(c, 3));                     /*~ move.w #3,d7 */
    QV_AT(0x01AD06) qv_wr<uint16_t>(rt, A(0) + 2, qv_clr<uint16_t>(c));     // clr.w 2(a0)
    QV_AT(0x01AD0A) SET_A(0, A(0) + 8);                                     /*~ adda.l #8,a0 */
    QV_AT(0x01AD10) QV_DBCC(QV_CC_F, 7, 0x01AD10, 0x01AD06);                // dbra d7,$1AD06
    QV_AT(0x01AD14) QV_RTS(0x01AD14);                                       // rts
    QV_END(slave_display_reset)
}

namespace {

constexpr uint32_t sprite_dummy_cases[] = {0x01CAB2, 0x01CAB8, 0x01CABC, 0x01CAC0, 0x01CAC4, 0x01CAC8, 0x01CACC,
                                           0x01CAD0, 0x01CAD4, 0x01CAD8, 0x01CADE, 0x01CAE4, 0x01CAEA, 0x01CAF0,
                                           0x01CAF6};
constexpr uint32_t vblank_colour_cases[] = {0x01C030, 0x01C036, 0x01C03A, 0x01C040, 0x01C044,
                                            0x01C04A, 0x01C050, 0x01C052, 0x01C058, 0x01C05A,
                                            0x01C05C, 0x01C060, 0x01C064, 0x01C068, 0x01C06E};
constexpr uint32_t vblank_colour_fill_cases[] = {0x01C170, 0x01C174, 0x01C176, 0x01C178,
                                                 0x01C17E, 0x01C184, 0x01C188};
constexpr uint32_t display_reset_cases[] = {
    0x01AC0E, 0x01AC14, 0x01AC1A, 0x01AC20, 0x01AC26, 0x01AC2C, 0x01AC32, 0x01AC38, 0x01AC42,
    0x01AC48, 0x01AC4E, 0x01AC54, 0x01AC5A, 0x01AC60, 0x01AC66, 0x01AC6C, 0x01AC72, 0x01AC78,
    0x01AC7E, 0x01AC84, 0x01AC8A, 0x01AC90, 0x01AC96, 0x01AC9C, 0x01ACA2, 0x01ACA8, 0x01ACAE,
    0x01ACB4, 0x01ACBA, 0x01ACC0, 0x01ACC6, 0x01ACCC, 0x01ACD2, 0x01ACD8, 0x01ACDE, 0x01ACE4,
    0x01ACEA, 0x01ACF0, 0x01ACF6, 0x01ACFC, 0x01AD02, 0x01AD06, 0x01AD0A, 0x01AD10, 0x01AD14,
};

}  // namespace

extern const qv_fn_desc slave_display_services_fns[] = {
    {"slave_vblank_colour", 0x01C030, 0x01C06E, 15, slave_vblank_colour, vblank_colour_cases,
     std::size(vblank_colour_cases)},
    {"slave_vblank_colour_fill", 0x01C170, 0x01C188, 7, slave_vblank_colour_fill, vblank_colour_fill_cases,
     std::size(vblank_colour_fill_cases)},
    {"slave_sprite_dummy", 0x01CAB2, 0x01CAF6, 15, slave_sprite_dummy, sprite_dummy_cases,
     std::size(sprite_dummy_cases)},
    {"slave_display_reset", 0x01AC0E, 0x01AD14, 45, slave_display_reset, display_reset_cases,
     std::size(display_reset_cases)},
};
extern const uint32_t slave_display_services_fns_n = std::size(slave_display_services_fns);
