// The HUD mode-word resets of four play screens: 32 words of the HUD modes,
// markers, effects and status elements cleared (0x900F90 and the shake
// offsets 0x902702/0x902704 kept), the last four being the countdowns (+2)
// of the four marker records from 0x900F00. The fourth reset first clears the
// seven state words 0x901BE0-0x901BEC.
//
// Each reset is run by a two-instruction drawing entry of its screen's phase
// table (0x9E38, 0xBB70 and 0xC84E are with the other phase routines); the
// shape-set tables of the screens' set-ups lie in front of three of them and
// are held as instructions too (rows for 0xBB60 and 0xC83E, which run on into
// their drawing entries; the table 0xBDF8 as the head of its entry's
// function, with the drawing entry 0xBE08).
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t reset_words[28] = {
    0x107440, 0x107442, 0x107444, 0x901C42, 0x901C44, 0x901D60, 0x901D64, 0x901D68, 0x901F60, 0x901F62,
    0x104640, 0x104642, 0x902700, 0x900F82, 0x900F84, 0x900F80, 0x900F92, 0x900F94, 0x900F8E, 0x900E06,
    0x900E16, 0x900E26, 0x900F8C, 0x900F8A, 0x900F88, 0x900F86, 0x902706, 0x902708};
constexpr uint32_t marker_list = 0x900F00;

// The 34 instructions of a reset from B: 28 clears, then the countdown of
// each of the four marker records.
#define SLAVE_MODE_RESET(B) \
    QV_ATL(B + 0x00, r00) qv_clr_at<uint16_t>(rt, reset_words[0]);                         /*~ clr.w $107440.l */ \
    QV_ATL(B + 0x06, r06) qv_clr_at<uint16_t>(rt, reset_words[1]);                         /*~ clr.w $107442.l */ \
    QV_ATL(B + 0x0C, r0c) qv_clr_at<uint16_t>(rt, reset_words[2]);                         /*~ clr.w $107444.l */ \
    QV_ATL(B + 0x12, r12) qv_clr_at<uint16_t>(rt, reset_words[3]);                         /*~ clr.w $901C42.l */ \
    QV_ATL(B + 0x18, r18) qv_clr_at<uint16_t>(rt, reset_words[4]);                         /*~ clr.w $901C44.l */ \
    QV_ATL(B + 0x1E, r1e) qv_clr_at<uint16_t>(rt, reset_words[5]);                         /*~ clr.w $901D60.l */ \
    QV_ATL(B + 0x24, r24) qv_clr_at<uint16_t>(rt, reset_words[6]);                         /*~ clr.w $901D64.l */ \
    QV_ATL(B + 0x2A, r2a) qv_clr_at<uint16_t>(rt, reset_words[7]);                         /*~ clr.w $901D68.l */ \
    QV_ATL(B + 0x30, r30) qv_clr_at<uint16_t>(rt, reset_words[8]);                         /*~ clr.w $901F60.l */ \
    QV_ATL(B + 0x36, r36) qv_clr_at<uint16_t>(rt, reset_words[9]);                         /*~ clr.w $901F62.l */ \
    QV_ATL(B + 0x3C, r3c) qv_clr_at<uint16_t>(rt, reset_words[10]);                        /*~ clr.w $104640.l */ \
    QV_ATL(B + 0x42, r42) qv_clr_at<uint16_t>(rt, reset_words[11]);                        /*~ clr.w $104642.l */ \
    QV_ATL(B + 0x48, r48) qv_clr_at<uint16_t>(rt, reset_words[12]);                        /*~ clr.w $902700.l */ \
    QV_ATL(B + 0x4E, r4e) qv_clr_at<uint16_t>(rt, reset_words[13]);                        /*~ clr.w $900F82.l */ \
    QV_ATL(B + 0x54, r54) qv_clr_at<uint16_t>(rt, reset_words[14]);                        /*~ clr.w $900F84.l */ \
    QV_ATL(B + 0x5A, r5a) qv_clr_at<uint16_t>(rt, reset_words[15]);                        /*~ clr.w $900F80.l */ \
    QV_ATL(B + 0x60, r60) qv_clr_at<uint16_t>(rt, reset_words[16]);                        /*~ clr.w $900F92.l */ \
    QV_ATL(B + 0x66, r66) qv_clr_at<uint16_t>(rt, reset_words[17]);                        /*~ clr.w $900F94.l */ \
    QV_ATL(B + 0x6C, r6c) qv_clr_at<uint16_t>(rt, reset_words[18]);                        /*~ clr.w $900F8E.l */ \
    QV_ATL(B + 0x72, r72) qv_clr_at<uint16_t>(rt, reset_words[19]);                        /*~ clr.w $900E06.l */ \
    QV_ATL(B + 0x78, r78) qv_clr_at<uint16_t>(rt, reset_words[20]);                        /*~ clr.w $900E16.l */ \
    QV_ATL(B + 0x7E, r7e) qv_clr_at<uint16_t>(rt, reset_words[21]);                        /*~ clr.w $900E26.l */ \
    QV_ATL(B + 0x84, r84) qv_clr_at<uint16_t>(rt, reset_words[22]);                        /*~ clr.w $900F8C.l */ \
    QV_ATL(B + 0x8A, r8a) qv_clr_at<uint16_t>(rt, reset_words[23]);                        /*~ clr.w $900F8A.l */ \
    QV_ATL(B + 0x90, r90) qv_clr_at<uint16_t>(rt, reset_words[24]);                        /*~ clr.w $900F88.l */ \
    QV_ATL(B + 0x96, r96) qv_clr_at<uint16_t>(rt, reset_words[25]);                        /*~ clr.w $900F86.l */ \
    QV_ATL(B + 0x9C, r9c) qv_clr_at<uint16_t>(rt, reset_words[26]);                        /*~ clr.w $902706.l */ \
    QV_ATL(B + 0xA2, ra2) qv_clr_at<uint16_t>(rt, reset_words[27]);                        /*~ clr.w $902708.l */ \
    QV_ATL(B + 0xA8, ra8) SET_A(0, marker_list);                                       /*~ lea $900F00.l,a0 */ \
    QV_ATL(B + 0xAE, rae) SET_DW(7, qv_move<uint16_t>(c, 3));                           /*~ move.w #3,d7 */ \
    QV_ATL(B + 0xB2, rb2) qv_wr<uint16_t>(rt, A(0) + 2, qv_clr<uint16_t>(c));           /*~ clr.w 2(a0) */ \
    QV_ATL(B + 0xB6, rb6) SET_A(0, A(0) + 8);                                           /*~ adda.l #8,a0 */ \
    QV_ATL(B + 0xBC, rbc) QV_DBCCL(QV_CC_F, 7, B + 0xBC, B + 0xB2, rb2);                /*~ dbra d7,<loop> */ \
    QV_ATL(B + 0xC0, rc0) QV_RTS(B + 0xC0);                                             /* rts */

template <uint32_t E>
uint32_t slave_mode_reset(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    SLAVE_MODE_RESET(E)
    QV_END(slave_mode_reset<E>)
}

constexpr uint32_t state_words[7] = {0x901BE0, 0x901BE2, 0x901BE4, 0x901BE6, 0x901BE8, 0x901BEA, 0x901BEC};

uint32_t slave_mode_reset_c866(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00C866)
    // step: the seven state words
    QV_AT(0x00C866) qv_clr_at<uint16_t>(rt, state_words[0]);   /*~ clr.w $901BE0.l */
    QV_AT(0x00C86C) qv_clr_at<uint16_t>(rt, state_words[1]);   /*~ clr.w $901BE2.l */
    QV_AT(0x00C872) qv_clr_at<uint16_t>(rt, state_words[2]);   /*~ clr.w $901BE4.l */
    QV_AT(0x00C878) qv_clr_at<uint16_t>(rt, state_words[3]);   /*~ clr.w $901BE6.l */
    QV_AT(0x00C87E) qv_clr_at<uint16_t>(rt, state_words[4]);   /*~ clr.w $901BE8.l */
    QV_AT(0x00C884) qv_clr_at<uint16_t>(rt, state_words[5]);   /*~ clr.w $901BEA.l */
    QV_AT(0x00C88A) qv_clr_at<uint16_t>(rt, state_words[6]);   /*~ clr.w $901BEC.l */
    // step: the reset
    SLAVE_MODE_RESET(0x00C890)
    QV_END(slave_mode_reset_c866)
}

// The shape-set table 0xBDF8 run as its four OR instructions, then the
// drawing entry 0xBE08 that the phase table names.
uint32_t slave_draw_bdf8(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00BDF8)
    QV_AT(0x00BDF8) SET_DB(0, qv_or<uint8_t>(c, 1, DB(0)));   // ori.b #1,d0
    QV_AT(0x00BDFC) SET_DB(0, qv_or<uint8_t>(c, 0, DB(0)));   /*~ ori.b #0,d0 */
    QV_AT(0x00BE00) SET_DB(3, qv_or<uint8_t>(c, 4, DB(3)));   // ori.b #4,d3
    QV_AT(0x00BE04) SET_DB(0, qv_or<uint8_t>(c, 0, DB(0)));   /*~ ori.b #0,d0 */
    QV_AT(0x00BE08) QV_JSR(0x00BE08, 0x00BE0C, 0x00BE20);     /*~ bsr.w $BE20 */
    QV_AT(0x00BE0C) QV_RTS(0x00BE0C);                         // rts
    QV_END(slave_draw_bdf8)
}

// Case lists: the reset's own 34 from B.
template <uint32_t B>
constexpr uint32_t reset_cases[] = {
    B + 0x00, B + 0x06, B + 0x0C, B + 0x12, B + 0x18, B + 0x1E, B + 0x24, B + 0x2A, B + 0x30, B + 0x36,
    B + 0x3C, B + 0x42, B + 0x48, B + 0x4E, B + 0x54, B + 0x5A, B + 0x60, B + 0x66, B + 0x6C, B + 0x72,
    B + 0x78, B + 0x7E, B + 0x84, B + 0x8A, B + 0x90, B + 0x96, B + 0x9C, B + 0xA2, B + 0xA8, B + 0xAE,
    B + 0xB2, B + 0xB6, B + 0xBC, B + 0xC0};
constexpr uint32_t reset_c866_cases[] = {
    0x00C866, 0x00C86C, 0x00C872, 0x00C878, 0x00C87E, 0x00C884, 0x00C88A,
    0x00C890, 0x00C896, 0x00C89C, 0x00C8A2, 0x00C8A8, 0x00C8AE, 0x00C8B4, 0x00C8BA, 0x00C8C0, 0x00C8C6,
    0x00C8CC, 0x00C8D2, 0x00C8D8, 0x00C8DE, 0x00C8E4, 0x00C8EA, 0x00C8F0, 0x00C8F6, 0x00C8FC, 0x00C902,
    0x00C908, 0x00C90E, 0x00C914, 0x00C91A, 0x00C920, 0x00C926, 0x00C92C, 0x00C932, 0x00C938, 0x00C93E,
    0x00C942, 0x00C946, 0x00C94C, 0x00C950};
constexpr uint32_t draw_bdf8_cases[] = {0x00BDF8, 0x00BDFC, 0x00BE00, 0x00BE04, 0x00BE08, 0x00BE0C};

// The shape-set tables 0xBB60 and 0xC83E as their four instructions, running
// on into the drawing entries after them.
constexpr x68_stretch rows[] = {
    x68_row(0x00BB60, 0x00BB60, 0x00BB6C, 4, X68_RUNS_ON, 0x00BB70),
    x68_row(0x00C83E, 0x00C83E, 0x00C84A, 4, X68_RUNS_ON, 0x00C84E),
};

}  // namespace

extern const qv_fn_desc slave_mode_resets_fns[] = {
    {"slave_mode_reset_9e58", 0x009E58, 0x009F18, 34, slave_mode_reset<0x009E58>, reset_cases<0x009E58>,
     std::size(reset_cases<0x009E58>)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_draw_bb60"),
    {"slave_mode_reset_bb88", 0x00BB88, 0x00BC48, 34, slave_mode_reset<0x00BB88>, reset_cases<0x00BB88>,
     std::size(reset_cases<0x00BB88>)},
    {"slave_draw_bdf8", 0x00BDF8, 0x00BE0C, 6, slave_draw_bdf8, draw_bdf8_cases, std::size(draw_bdf8_cases)},
    {"slave_mode_reset_be20", 0x00BE20, 0x00BEE0, 34, slave_mode_reset<0x00BE20>, reset_cases<0x00BE20>,
     std::size(reset_cases<0x00BE20>)},
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_draw_c83e"),
    {"slave_mode_reset_c866", 0x00C866, 0x00C950, 41, slave_mode_reset_c866, reset_c866_cases,
     std::size(reset_c866_cases)},
};
extern const uint32_t slave_mode_resets_fns_n = std::size(slave_mode_resets_fns);
