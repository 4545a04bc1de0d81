// The play time: the master's four-digit decimal time 0x901900 counted down
// by one every 61 frames while the hold word 0x901902 is 0, and the gauge:
// 6 segments at or above the limit word 0x10EA98, else the count of the ROM
// table at the long 0x10EA9A for the time's low three digits, drawn as a row
// of 16 x 16 sprites leftwards from x 720 with a blinking end piece. The two
// limit routines load the limit and the table from a record chosen through a
// mode word.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t TIME = 0x901900, HOLD = 0x901902, TICK = 0x104000, FRAME_COUNT_LOW = 0x100007;
constexpr uint32_t WORK = 0x10EA94, ONE = 0x10EA96, LIMIT = 0x10EA98, COUNTS = 0x10EA9A, START = 0x10EA9E;
constexpr uint32_t SHAPE = 0x10EA8A, X = 0x10EA8C, Y = 0x10EA8E, WIDTH = 0x10EA90, HEIGHT = 0x10EA92;
constexpr uint32_t GAUGE = 0x013B4C, SEGMENTS = 0x013B98, SPRITE = 0x013C6E;

struct limit_desc {
    uint32_t entry;
    uint32_t mode;      // the mode word whose low two bits choose
    uint32_t numbers;   // table of the addresses of the record-number words
    uint32_t records;   // table of the addresses of the record arrays
};
constexpr limit_desc limit_902014{0x01398A, 0x902014, 0x0139CA, 0x0139C2};
constexpr limit_desc limit_902010{0x0139D2, 0x902010, 0x013A1A, 0x013A0A};

}  // namespace

// The limit word and the count table's address from record (word at the
// number table's entry) of the record array (15 instructions).
template <const limit_desc& L>
uint32_t slave_time_limit(uint32_t pc) {
    constexpr uint32_t E = L.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) SET_DW(0, qv_load_at<uint16_t>(rt, L.mode));                                /*~ move.w mode,d0 */
    QV_ATL(E + 6, l6) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                               /*~ andi.w #3,d0 */
    QV_ATL(E + 10, l10) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_ATL(E + 12, l12) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    // step: the record's byte offset
    QV_ATL(E + 14, l14) SET_A(0, L.numbers);                                                  /*~ lea numbers(pc),a0 */
    QV_ATL(E + 18, l18)                                                                       /*~ nop */
    QV_ATL(E + 20, l20) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));       /*~ movea.l 0(a0,d0.w),a0 */
    QV_ATL(E + 24, l24) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));          /*~ move.w (a0),d1 */
    QV_ATL(E + 26, l26) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));                             /*~ lsl.w #3,d1 */
    // step: the limit and the table address from the record
    QV_ATL(E + 28, l28) SET_A(0, L.records);                                                  /*~ lea records(pc),a0 */
    QV_ATL(E + 32, l32)                                                                       /*~ nop */
    QV_ATL(E + 34, l34) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));       /*~ movea.l 0(a0,d0.w),a0 */
    QV_ATL(E + 38, l38) qv_wr<uint16_t>(rt, LIMIT, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(1), true))));
                                                                                    /*~ move.w 2(a0,d1.w),$10EA98 */
    QV_ATL(E + 46, l46) qv_wr<uint32_t>(rt, COUNTS, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 4, D(1), true))));
                                                                                    /*~ move.l 4(a0,d1.w),$10EA9A */
    QV_ATL(E + 54, l54) QV_RTS(E + 54);                                                       // rts
    QV_END((slave_time_limit<L>))
}

uint32_t slave_time_countdown(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013ACA)
    QV_AT(0x013ACA) qv_copy_at<uint16_t>(rt, TIME, START);                         /*~ move.w $901900,$10EA9E */
    // step: held: the time kept, the tick reloaded
    QV_AT(0x013AD4) qv_tst_at<uint16_t>(rt, HOLD);                                 /*~ tst.w $901902 */
    QV_AT(0x013ADA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013ADA, 0x013AF6);              /*~ beq.w $13AF6 */
    QV_AT(0x013ADE) qv_copy_at<uint16_t>(rt, START, TIME);                         /*~ move.w $10EA9E,$901900 */
    QV_AT(0x013AE8) qv_move_at<uint16_t>(rt, TICK, 60);                            /*~ move.w #60,$104000 */
    QV_AT(0x013AF0) QV_JSR(0x013AF0, 0x013AF4, GAUGE);                             /*~ bsr.w $13B4C */
    QV_AT(0x013AF4) QV_RTS(0x013AF4);                                              // rts
    // step: running: the tick counted down
    QV_AT(0x013AF6) qv_tst_at<uint16_t>(rt, TICK);                                 /*~ tst.w $104000 */
    QV_AT(0x013AFC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013AFC, 0x013B0C);              /*~ beq.w $13B0C */
    QV_AT(0x013B00) qv_subi_at<uint16_t>(rt, 1, TICK);                             /*~ subq.w #1,$104000 */
    QV_AT(0x013B06) QV_JSR(0x013B06, 0x013B0A, GAUGE);                             /*~ bsr.w $13B4C */
    QV_AT(0x013B0A) QV_RTS(0x013B0A);                                              // rts
    // step: the tick ran out: reloaded, one off the time in decimal
    QV_AT(0x013B0C) qv_move_at<uint16_t>(rt, TICK, 60);                            /*~ move.w #60,$104000 */
    QV_AT(0x013B14) qv_move_at<uint16_t>(rt, ONE, 1);                              /*~ move.w #1,$10EA96 */
    QV_AT(0x013B1C) SET_DW(0, qv_load_at<uint16_t>(rt, TIME));                     /*~ move.w $901900,d0 */
    QV_AT(0x013B22) qv_wr<uint16_t>(rt, WORK, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$10EA94 */
    QV_AT(0x013B28) qv_move_to_sr(rt, 0);                                          // move #0,sr
    QV_AT(0x013B2C) SET_A(0, ONE + 2);                                             /*~ lea $10EA98,a0 */
    QV_AT(0x013B32) SET_A(1, WORK + 2);                                            /*~ lea $10EA96,a1 */
    QV_AT(0x013B38) SET_A(0, A(0) - 1); SET_A(1, A(1) - 1);                        /*~ sbcd -(a0),-(a1) */
                    qv_wr<uint8_t>(rt, A(1), qv_sbcd(c, qv_rd<uint8_t>(rt, A(0)), qv_rd<uint8_t>(rt, A(1))));
    QV_AT(0x013B3A) SET_A(0, A(0) - 1); SET_A(1, A(1) - 1);                        /*~ sbcd -(a0),-(a1) */
                    qv_wr<uint8_t>(rt, A(1), qv_sbcd(c, qv_rd<uint8_t>(rt, A(0)), qv_rd<uint8_t>(rt, A(1))));
    QV_AT(0x013B3C) qv_copy_at<uint16_t>(rt, WORK, TIME);                          /*~ move.w $10EA94,$901900 */
    QV_AT(0x013B46) QV_JSR(0x013B46, 0x013B4A, GAUGE);                             /*~ bsr.w $13B4C */
    QV_AT(0x013B4A) QV_RTS(0x013B4A);                                              // rts
    QV_END(slave_time_countdown)
}

uint32_t slave_time_gauge(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013B4C)
    QV_AT(0x013B4C) SET_DW(0, qv_load_at<uint16_t>(rt, TIME));                     /*~ move.w $901900,d0 */
    QV_AT(0x013B52) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, LIMIT), DW(0));        /*~ cmp.w $10EA98,d0 */
    QV_AT(0x013B58) QV_BCC(qv_cond(c, QV_CC_MI), 0x013B58, 0x013B66);              /*~ bmi.w $13B66 */
    // step: at or above the limit: 6 segments
    QV_AT(0x013B5C) SET_DW(0, qv_move<uint16_t>(c, 6));                            /*~ move.w #6,d0 */
    QV_AT(0x013B60) QV_JSR(0x013B60, 0x013B64, SEGMENTS);                          /*~ bsr.w $13B98 */
    QV_AT(0x013B64) QV_RTS(0x013B64);                                              // rts
    // step: below: the table entry of ones + 10 x tens + 100 x hundreds
    QV_AT(0x013B66) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,d1 */
    QV_AT(0x013B68) SET_DW(1, qv_and<uint16_t>(c, 0xF, DW(1)));                    /*~ andi.w #$F,d1 */
    QV_AT(0x013B6C) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,d2 */
    QV_AT(0x013B6E) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 4));                      /*~ lsr.w #4,d2 */
    QV_AT(0x013B70) SET_DW(2, qv_and<uint16_t>(c, 0xF, DW(2)));                    /*~ andi.w #$F,d2 */
    QV_AT(0x013B74) SET_D(2, qv_mulu(c, 10, DW(2)));                               /*~ mulu.w #10,d2 */
    QV_AT(0x013B78) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1)));                  /*~ add.w d2,d1 */
    QV_AT(0x013B7A) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                      /*~ lsr.w #8,d0 */
    QV_AT(0x013B7C) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));                    /*~ andi.w #$F,d0 */
    QV_AT(0x013B80) SET_D(0, qv_mulu(c, 100, DW(0)));                              /*~ mulu.w #100,d0 */
    QV_AT(0x013B84) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                  /*~ add.w d0,d1 */
    QV_AT(0x013B86) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                  /*~ add.w d1,d1 */
    QV_AT(0x013B88) SET_A(0, qv_rd<uint32_t>(rt, COUNTS));                         /*~ movea.l $10EA9A,a0 */
    QV_AT(0x013B8E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true))));
                                                                                   /*~ move.w 0(a0,d1.w),d0 */
    QV_AT(0x013B92) QV_JSR(0x013B92, 0x013B96, SEGMENTS);                          /*~ bsr.w $13B98 */
    QV_AT(0x013B96) QV_RTS(0x013B96);                                              // rts
    QV_END(slave_time_gauge)
}

// The parameters of a 16 x 16 piece at B (5 instructions, 40 bytes).
#define SLAVE_TIME_PIECE(B, P, S, XV, YV)                                                                \
    QV_ATL((B), P##_0) qv_move_at<uint16_t>(rt, SHAPE, (S));              /*~ move.w #shape,$10EA8A */  \
    QV_ATL((B) + 8, P##_8) qv_move_at<uint16_t>(rt, X, (XV));             /*~ move.w #x,$10EA8C */      \
    QV_ATL((B) + 16, P##_16) qv_move_at<uint16_t>(rt, Y, (YV));           /*~ move.w #y,$10EA8E */      \
    QV_ATL((B) + 24, P##_24) qv_move_at<uint16_t>(rt, WIDTH, 16);         /*~ move.w #16,$10EA90 */     \
    QV_ATL((B) + 32, P##_32) qv_move_at<uint16_t>(rt, HEIGHT, 16);        /*~ move.w #16,$10EA92 */

uint32_t slave_time_segments(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013B98)
    QV_AT(0x013B98) qv_tst<uint16_t>(c, DW(0));                                    /*~ tst.w d0 */
    QV_AT(0x013B9A) QV_BCC(qv_cond(c, QV_CC_PL), 0x013B9A, 0x013BA0);              /*~ bpl.w $13BA0 */
    QV_AT(0x013B9E) QV_RTS(0x013B9E);                                              // rts
    QV_AT(0x013BA0) QV_BCCL(qv_cond(c, QV_CC_NE), 0x013BA0, 0x013C0A, l0a_0);            /*~ bne.w $13C0A */
    // step: no segment: the piece at x 720 twice, the second blinking to 955
    SLAVE_TIME_PIECE(0x013BA4, la4, 953, 720, 440)
    QV_AT(0x013BCC) QV_JSR(0x013BCC, 0x013BD0, SPRITE);                            /*~ bsr.w $13C6E */
    QV_AT(0x013BD0) qv_btst_at(rt, 3, FRAME_COUNT_LOW);                            /*~ btst #3,$100007 */
    QV_AT(0x013BD8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013BD8, 0x013C04);              /*~ beq.w $13C04 */
    SLAVE_TIME_PIECE(0x013BDC, ldc, 955, 720, 441)
    QV_AT(0x013C04) QV_JSR(0x013C04, 0x013C08, SPRITE);                            /*~ bsr.w $13C6E */
    QV_AT(0x013C08) QV_RTS(0x013C08);                                              // rts
    // step: n segments leftwards from x 720, then the end piece
    SLAVE_TIME_PIECE(0x013C0A, l0a, 953, 720, 440)
    QV_AT(0x013C32) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                      /*~ subq.w #1,d0 */
    QV_AT(0x013C34) QV_JSR(0x013C34, 0x013C38, SPRITE);                            /*~ bsr.w $13C6E */
    QV_AT(0x013C38) qv_subi_at<uint16_t>(rt, 16, X);                               /*~ subi.w #16,$10EA8C */
    QV_AT(0x013C40) QV_DBCC(QV_CC_F, 0, 0x013C40, 0x013C34);                       /*~ dbf d0,$13C34 */
    QV_AT(0x013C44) qv_btst_at(rt, 3, FRAME_COUNT_LOW);                            /*~ btst #3,$100007 */
    QV_AT(0x013C4C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013C4C, 0x013C68);              /*~ beq.w $13C68 */
    QV_AT(0x013C50) qv_move_at<uint16_t>(rt, SHAPE, 955);                          /*~ move.w #955,$10EA8A */
    QV_AT(0x013C58) qv_move_at<uint16_t>(rt, WIDTH, 16);                           /*~ move.w #16,$10EA90 */
    QV_AT(0x013C60) qv_move_at<uint16_t>(rt, HEIGHT, 16);                          /*~ move.w #16,$10EA92 */
    QV_AT(0x013C68) QV_JSR(0x013C68, 0x013C6C, SPRITE);                            /*~ bsr.w $13C6E */
    QV_AT(0x013C6C) QV_RTS(0x013C6C);                                              // rts
    QV_END(slave_time_segments)
}
#undef SLAVE_TIME_PIECE

uint32_t slave_time_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013C6E)
    SLAVE_PARAM_SPRITE(0x013C6E, l6e, SHAPE, 1)
    QV_AT(0x013CCC) QV_RTS(0x013CCC);                                              // rts
    QV_END(slave_time_sprite)
}

namespace {
#define SLAVE_TIME_LIMIT_CASES(E)                                                                          \
    {(E), (E) + 6, (E) + 10, (E) + 12, (E) + 14, (E) + 18, (E) + 20, (E) + 24, (E) + 26, (E) + 28, (E) + 32, \
     (E) + 34, (E) + 38, (E) + 46, (E) + 54}
const uint32_t limit_902014_cases[] = SLAVE_TIME_LIMIT_CASES(0x01398A);
const uint32_t limit_902010_cases[] = SLAVE_TIME_LIMIT_CASES(0x0139D2);
#undef SLAVE_TIME_LIMIT_CASES
const uint32_t countdown_cases[] = {0x013ACA, 0x013AD4, 0x013ADA, 0x013ADE, 0x013AE8, 0x013AF0, 0x013AF4, 0x013AF6,
                                    0x013AFC, 0x013B00, 0x013B06, 0x013B0A, 0x013B0C, 0x013B14, 0x013B1C, 0x013B22,
                                    0x013B28, 0x013B2C, 0x013B32, 0x013B38, 0x013B3A, 0x013B3C, 0x013B46, 0x013B4A};
const uint32_t gauge_cases[] = {0x013B4C, 0x013B52, 0x013B58, 0x013B5C, 0x013B60, 0x013B64, 0x013B66, 0x013B68,
                                0x013B6C, 0x013B6E, 0x013B70, 0x013B74, 0x013B78, 0x013B7A, 0x013B7C, 0x013B80,
                                0x013B84, 0x013B86, 0x013B88, 0x013B8E, 0x013B92, 0x013B96};
#define SLAVE_TIME_PIECE_CASES(B) (B), (B) + 8, (B) + 16, (B) + 24, (B) + 32
const uint32_t segments_cases[] = {0x013B98, 0x013B9A, 0x013B9E, 0x013BA0, SLAVE_TIME_PIECE_CASES(0x013BA4),
                                   0x013BCC, 0x013BD0, 0x013BD8, SLAVE_TIME_PIECE_CASES(0x013BDC), 0x013C04,
                                   0x013C08, SLAVE_TIME_PIECE_CASES(0x013C0A), 0x013C32, 0x013C34, 0x013C38,
                                   0x013C40, 0x013C44, 0x013C4C, 0x013C50, 0x013C58, 0x013C60, 0x013C68, 0x013C6C};
#undef SLAVE_TIME_PIECE_CASES
const uint32_t sprite_cases[] = {SLAVE_PARAM_SPRITE_CASES(0x013C6E), 0x013CCC};
}  // namespace

extern const qv_fn_desc slave_time_gauge_fns[] = {
    {"slave_time_limit_902014", 0x01398A, 0x0139C0, 15, slave_time_limit<limit_902014>, limit_902014_cases,
     std::size(limit_902014_cases)},
    {"slave_time_limit_902010", 0x0139D2, 0x013A08, 15, slave_time_limit<limit_902010>, limit_902010_cases,
     std::size(limit_902010_cases)},
    {"slave_time_countdown", 0x013ACA, 0x013B4A, 24, slave_time_countdown, countdown_cases,
     std::size(countdown_cases)},
    {"slave_time_gauge", 0x013B4C, 0x013B96, 22, slave_time_gauge, gauge_cases, std::size(gauge_cases)},
    {"slave_time_segments", 0x013B98, 0x013C6C, 35, slave_time_segments, segments_cases, std::size(segments_cases)},
    {"slave_time_sprite", 0x013C6E, 0x013CCC, 19, slave_time_sprite, sprite_cases, std::size(sprite_cases)},
};
extern const uint32_t slave_time_gauge_fns_n = std::size(slave_time_gauge_fns);
