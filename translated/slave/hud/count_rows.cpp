// The count display: between two empty hooks, the three counts split into
// tens and ones (0x10FC12-0x10FC1C), a fixed group of eleven ROM sprites and
// a row of small icons per count (one per unit, 9 apart from x 672, none for
// a count of 0 or below), appended straight to slave_sprite_list.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t SPRITE_PUT = 0x007244, SPLIT2 = 0x01C1D0;
constexpr uint32_t RTS_19410 = 0x019410, RTS_19434 = 0x019434, COUNTS_DIGITS = 0x019166, GROUP = 0x0191B0,
                   ICON_ROWS = 0x0192FE, ICON_ROW = 0x0193CC;
constexpr uint32_t COUNT_1 = 0x901D20, COUNT_2 = 0x901D22, COUNT_3 = 0x901D24;
constexpr uint32_t ICON_SHAPE = 0x10FC1E, ICON_X = 0x10FC20, ICON_Y = 0x10FC22, ICON_WIDTH = 0x10FC24,
                   ICON_HEIGHT = 0x10FC26;
constexpr uint32_t GROUP_DESCS = 0x01922E;

}  // namespace

uint32_t slave_counts_901d20(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019150)
    QV_AT(0x019150) QV_JSR(0x019150, 0x019154, RTS_19410);                      /*~ bsr.w $19410 */
    QV_AT(0x019154) QV_JSR(0x019154, 0x019158, COUNTS_DIGITS);                  /*~ bsr.w $19166 */
    QV_AT(0x019158) QV_JSR(0x019158, 0x01915C, GROUP);                          /*~ bsr.w $191B0 */
    QV_AT(0x01915C) QV_JSR(0x01915C, 0x019160, ICON_ROWS);                      /*~ bsr.w $192FE */
    QV_AT(0x019160) QV_JSR(0x019160, 0x019164, RTS_19434);                      /*~ bsr.w $19434 */
    QV_AT(0x019164) QV_RTS(0x019164);                                           // rts
    QV_END(slave_counts_901d20)
}

// One count split into its pair of digit words.
#define CR_SPLIT(B, P, COUNT, TENS, ONES)                                                                \
    QV_ATL((B), P##0) SET_DW(0, qv_load_at<uint16_t>(rt, (COUNT)));       /*~ move.w <count>.l,d0 */       \
    QV_ATL((B) + 6, P##6) QV_JSR((B) + 6, (B) + 12, SPLIT2);              /*~ jsr $1C1D0.l */              \
    QV_ATL((B) + 12, P##12) qv_wr<uint16_t>(rt, (TENS), qv_move<uint16_t>(c, DW(0)));                   \
    /*~ move.w d0,<tens>.l */                                                                           \
    QV_ATL((B) + 18, P##18) qv_wr<uint16_t>(rt, (ONES), qv_move<uint16_t>(c, DW(1)));                   \
    /*~ move.w d1,<ones>.l */

uint32_t slave_counts_digits(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019166)
    CR_SPLIT(0x019166, a, COUNT_1, 0x10FC12, 0x10FC14)
    CR_SPLIT(0x01917E, b, COUNT_2, 0x10FC16, 0x10FC18)
    CR_SPLIT(0x019196, c, COUNT_3, 0x10FC1A, 0x10FC1C)
    QV_AT(0x0191AE) QV_RTS(0x0191AE);                                           // rts
    QV_END(slave_counts_digits)
}

#undef CR_SPLIT

// A ROM descriptor through slave_sprite_put, its lea followed by an
// instruction without effect.
#define CR_PUT(B, P, DESC)                                                                               \
    QV_ATL((B), P##0) SET_A(1, (DESC));                                   /*~ lea <desc>(pc),a1 */         \
    QV_ATL((B) + 4, P##4)                                                 /*~ nop */                       \
    QV_ATL((B) + 6, P##6) QV_JSR((B) + 6, (B) + 12, SPRITE_PUT);          /*~ jsr $7244.l */

uint32_t slave_sprite_group_191b0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0191B0)
    CR_PUT(0x0191B0, a, 0x0191FE)
    CR_PUT(0x0191BC, b, 0x01920A)
    CR_PUT(0x0191C8, c, 0x019216)
    CR_PUT(0x0191D4, d, 0x019222)
    // step: seven more, 12 bytes apart from 0x1922E
    QV_AT(0x0191E0) SET_A(6, GROUP_DESCS);                                      /*~ lea $1922E(pc),a6 */
    QV_AT(0x0191E4)                                                             /*~ nop */
    QV_AT(0x0191E6) SET_DW(7, qv_move<uint16_t>(c, 6));                         /*~ move.w #6,d7 */
    QV_AT(0x0191EA) SET_A(1, A(6));                                             /*~ movea.l a6,a1 */
    QV_AT(0x0191EC) QV_JSR(0x0191EC, 0x0191F2, SPRITE_PUT);                     /*~ jsr $7244.l */
    QV_AT(0x0191F2) SET_A(6, A(6) + 12);                                        /*~ adda.l #12,a6 */
    QV_AT(0x0191F8) QV_DBCC(QV_CC_F, 7, 0x0191F8, 0x0191EA);                    // dbf d7,$191EA
    QV_AT(0x0191FC) QV_RTS(0x0191FC);                                           // rts
    QV_END(slave_sprite_group_191b0)
}

#undef CR_PUT

// A row's template words, its count (none for 0 or a set sign bit), then
// count - 1 into D6 and the row routine. Row length 60 bytes; NEXT is the
// label of what follows the row.
#define CR_ROW(B, P, Y, SHAPE, COUNT, NEXT)                                                                    \
    QV_ATL((B), P##0) qv_move_at<uint16_t>(rt, ICON_X, 672);              /*~ move.w #672,$10FC20.l */     \
    QV_ATL((B) + 8, P##8) qv_move_at<uint16_t>(rt, ICON_Y, (Y));          /*~ move.w #<y>,$10FC22.l */     \
    QV_ATL((B) + 16, P##16) qv_move_at<uint16_t>(rt, ICON_WIDTH, 16);     /*~ move.w #16,$10FC24.l */      \
    QV_ATL((B) + 24, P##24) qv_move_at<uint16_t>(rt, ICON_HEIGHT, 16);    /*~ move.w #16,$10FC26.l */      \
    QV_ATL((B) + 32, P##32) qv_move_at<uint16_t>(rt, ICON_SHAPE, (SHAPE)); /*~ move.w #<shape>,$10FC1E.l */ \
    QV_ATL((B) + 40, P##40) SET_DW(6, qv_load_at<uint16_t>(rt, (COUNT)));  /*~ move.w <count>.l,d6 */      \
    QV_ATL((B) + 46, P##46) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 46, (B) + 60, NEXT); /*~ beq.w <next row> */ \
    QV_ATL((B) + 50, P##50) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 50, (B) + 60, NEXT); /*~ bmi.w <next row> */ \
    QV_ATL((B) + 54, P##54) SET_DW(6, qv_sub<uint16_t>(c, 1, DW(6)));     /*~ subq.w #1,d6 */              \
    QV_ATL((B) + 56, P##56) QV_JSR((B) + 56, (B) + 60, ICON_ROW);         /*~ bsr.w $193CC */

uint32_t slave_count_icon_rows(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0192FE)
    QV_AT(0x0192FE) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));         /*~ movea.l $109000.l,a0 */
    QV_AT(0x019304) SET_A(1, qv_rd<uint32_t>(rt, SLAVE_SPR_LINK_PTR));          /*~ movea.l $109004.l,a1 */
    CR_ROW(0x01930A, a, 456, 964, COUNT_1, b0)
    CR_ROW(0x019346, b, 472, 965, COUNT_2, c0)
    CR_ROW(0x019382, c, 488, 966, COUNT_3, L_0x0193BE)
    QV_AT(0x0193BE) qv_wr<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR, qv_move<uint32_t>(c, A(0)));
                                                                                /*~ move.l a0,$109000.l */
    QV_AT(0x0193C4) qv_wr<uint32_t>(rt, SLAVE_SPR_LINK_PTR, qv_move<uint32_t>(c, A(1)));
                                                                                /*~ move.l a1,$109004.l */
    QV_AT(0x0193CA) QV_RTS(0x0193CA);                                           // rts
    QV_END(slave_count_icon_rows)
}

#undef CR_ROW

uint32_t slave_icon_row_10fc1e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0193CC)
    QV_AT(0x0193CC) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ICON_SHAPE));  /*~ move.w $10FC1E.l,(a0)+ */
    QV_AT(0x0193D2) qv_move_postinc<uint16_t>(rt, 0, 0);                                /*~ move.w #0,(a0)+ */
    QV_AT(0x0193D6) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ICON_X));      /*~ move.w $10FC20.l,(a0)+ */
    QV_AT(0x0193DC) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ICON_Y));      /*~ move.w $10FC22.l,(a0)+ */
    QV_AT(0x0193E2) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ICON_WIDTH));  /*~ move.w $10FC24.l,(a0)+ */
    QV_AT(0x0193E8) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ICON_HEIGHT)); /*~ move.w $10FC26.l,(a0)+ */
    QV_AT(0x0193EE) qv_move_postinc<uint16_t>(rt, 0, 63);                               /*~ move.w #63,(a0)+ */
    QV_AT(0x0193F2) qv_move_postinc<uint16_t>(rt, 0, 0);                                /*~ move.w #0,(a0)+ */
    QV_AT(0x0193F6) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, SLAVE_SPR_COUNT));
                                                                                        /*~ move.w $109008.l,(a1)+ */
    QV_AT(0x0193FC) qv_addi_at<uint16_t>(rt, 1, SLAVE_SPR_COUNT);                       /*~ addq.w #1,$109008.l */
    QV_AT(0x019402) qv_addi_at<uint16_t>(rt, 9, ICON_X);                                /*~ addi.w #9,$10FC20.l */
    QV_AT(0x01940A) QV_DBCC(QV_CC_F, 6, 0x01940A, 0x0193CC);                            // dbf d6,$193CC
    QV_AT(0x01940E) QV_RTS(0x01940E);                                                   // rts
    QV_END(slave_icon_row_10fc1e)
}

namespace {

const uint32_t counts_cases[] = {0x019150, 0x019154, 0x019158, 0x01915C, 0x019160, 0x019164};
#define CR_SPLIT_CASES(B) (B), (B) + 6, (B) + 12, (B) + 18
const uint32_t digits_cases[] = {CR_SPLIT_CASES(0x019166), CR_SPLIT_CASES(0x01917E), CR_SPLIT_CASES(0x019196),
                                 0x0191AE};
#undef CR_SPLIT_CASES
#define CR_PUT_CASES(B) (B), (B) + 4, (B) + 6
const uint32_t group_cases[] = {CR_PUT_CASES(0x0191B0), CR_PUT_CASES(0x0191BC), CR_PUT_CASES(0x0191C8),
                                CR_PUT_CASES(0x0191D4), 0x0191E0, 0x0191E4, 0x0191E6, 0x0191EA, 0x0191EC,
                                0x0191F2, 0x0191F8, 0x0191FC};
#undef CR_PUT_CASES
#define CR_ROW_CASES(B) \
    (B), (B) + 8, (B) + 16, (B) + 24, (B) + 32, (B) + 40, (B) + 46, (B) + 50, (B) + 54, (B) + 56
const uint32_t rows_cases[] = {0x0192FE, 0x019304, CR_ROW_CASES(0x01930A), CR_ROW_CASES(0x019346),
                               CR_ROW_CASES(0x019382), 0x0193BE, 0x0193C4, 0x0193CA};
#undef CR_ROW_CASES
const uint32_t row_cases[] = {0x0193CC, 0x0193D2, 0x0193D6, 0x0193DC, 0x0193E2, 0x0193E8, 0x0193EE,
                              0x0193F2, 0x0193F6, 0x0193FC, 0x019402, 0x01940A, 0x01940E};

// The seven group descriptors and the unreached digit row after them, as the
// instructions their words make.
constexpr x68_stretch rows[] = {
    x68_row(0x01922E, 0x01922E, 0x0192E4, 39, X68_FALLS_OFF, 0x0192E6),
};

}  // namespace

extern const qv_fn_desc slave_count_rows_fns[] = {
    {"slave_counts_901d20", 0x019150, 0x019164, 6, slave_counts_901d20, counts_cases, std::size(counts_cases)},
    {"slave_counts_digits", 0x019166, 0x0191AE, 13, slave_counts_digits, digits_cases, std::size(digits_cases)},
    {"slave_sprite_group_191b0", 0x0191B0, 0x0191FC, 20, slave_sprite_group_191b0, group_cases,
     std::size(group_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_group_descs_1922e"),
    {"slave_count_icon_rows", 0x0192FE, 0x0193CA, 35, slave_count_icon_rows, rows_cases, std::size(rows_cases)},
    {"slave_icon_row_10fc1e", 0x0193CC, 0x01940E, 13, slave_icon_row_10fc1e, row_cases, std::size(row_cases)},
};
extern const uint32_t slave_count_rows_fns_n = std::size(slave_count_rows_fns);
