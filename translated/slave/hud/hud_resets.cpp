// The play display's word resets: three fixed lists of words put back to 0
// (one of them also testing the mode-clear flag 0x10FC2A and latching
// 0x900304 into 0x900302), each ending with the loop that clears the +2 word
// of the four records at 0x900F00; the blanking sequence on 0x901F44 (display
// off, then ten frames counted on the sign of count - 10 before the first
// reset and the palette upload); the second entry of scene g that sets the
// mode-clear flag; the sky position's start value; two empty hooks.
//
// Each reset is a constexpr list of steps; the case addresses, the
// instruction widths and the case lists all come from it.
#include <array>
#include <cstddef>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

// A step of a reset list and its width in bytes.
enum rs_kind : uint8_t {
    RS_CLR_W,   // clr.w <word>.l          (6)
    RS_CLR_L,   // clr.l <long>.l          (6)
    RS_COPY_W,  // move.w <from>.l,<to>.l  (10)
    RS_TEST_W,  // tst.w <word>.l          (6)
    RS_BEQ_W,   // beq.w <the step after the flag's clears>  (4)
};
struct rs_step {
    rs_kind kind;
    uint32_t word;
    uint32_t from = 0;   // RS_COPY_W: the source word; RS_BEQ_W: the index of the target step
};
constexpr uint32_t rs_width(rs_kind k) { return k == RS_COPY_W ? 10 : k == RS_BEQ_W ? 4 : 6; }

// The record loop after the list: lea $900F00.l,a0 / move.w #3,d7 / clr.w
// 2(a0) / adda.l #8,a0 / dbf d7 / rts, at B + 0, 6, 10, 14, 20, 24.
constexpr uint32_t RECORDS = 0x900F00;
constexpr size_t RS_LOOP_INSNS = 6;

template <size_t N>
constexpr uint32_t rs_addr(uint32_t entry, const std::array<rs_step, N>& list, size_t i) {
    uint32_t a = entry;
    for (size_t k = 0; k < i && k < N; k++) a += rs_width(list[k].kind);
    return a;
}
template <size_t N>
constexpr std::array<uint32_t, N + RS_LOOP_INSNS> rs_cases(uint32_t entry, const std::array<rs_step, N>& list) {
    std::array<uint32_t, N + RS_LOOP_INSNS> out{};
    for (size_t i = 0; i < N; i++) out[i] = rs_addr(entry, list, i);
    const uint32_t b = rs_addr(entry, list, N);
    const uint32_t loop[RS_LOOP_INSNS] = {b, b + 6, b + 10, b + 14, b + 20, b + 24};
    for (size_t i = 0; i < RS_LOOP_INSNS; i++) out[N + i] = loop[i];
    return out;
}

constexpr rs_step W(uint32_t a) { return {RS_CLR_W, a}; }

// Run by slave_wait_901f44.
constexpr std::array<rs_step, 16> reset_194be = {
    W(0x902900), W(0x902708), W(0x900F82), W(0x900F84), W(0x900F80), W(0x900F92), W(0x900F94), W(0x900F8E),
    W(0x900E06), W(0x900E16), W(0x900E26), W(0x900F8C), W(0x900F8A), W(0x900F88), W(0x900F86), W(0x902706)};
// Run by scene g: the mode words only while 0x10FC2A is non-zero.
constexpr std::array<rs_step, 36> reset_196be = {
    rs_step{RS_TEST_W, 0x10FC2A}, rs_step{RS_BEQ_W, 0, 5},
    W(0x900F82), W(0x900F84), W(0x900F80),
    W(0x902880), W(0x902882), W(0x107450), W(0x106000),
    rs_step{RS_CLR_L, 0x107300}, rs_step{RS_CLR_L, 0x107304},
    W(0x106002),
    rs_step{RS_COPY_W, 0x900302, 0x900304},
    W(0x107440), W(0x107442), W(0x107444), W(0x901C40), W(0x901C42), W(0x901C44), W(0x901D60), W(0x901D64),
    W(0x901D68), W(0x901F60), W(0x901F62), W(0x104640), W(0x104642), W(0x902700), W(0x104602), W(0x104600),
    W(0x902900), W(0x902708), W(0x900F92), W(0x900F94), W(0x900F8E), W(0x900E16), W(0x900E26)};
// Run by scene h.
constexpr std::array<rs_step, 29> reset_1996e = {
    W(0x902880), W(0x902882), W(0x107450), W(0x107440), W(0x107442), W(0x107444), W(0x901C40), W(0x901C42),
    W(0x901C44), W(0x901D60), W(0x901D64), W(0x901D68), W(0x901F60), W(0x901F62), W(0x104640), W(0x104642),
    W(0x902700), W(0x104602), W(0x104600), W(0x902900), W(0x902708), W(0x900F82), W(0x900F84), W(0x900F80),
    W(0x900F92), W(0x900F94), W(0x900F8E), W(0x900E16), W(0x900E26)};

constexpr uint32_t E_194BE = 0x0194BE, E_196BE = 0x0196BE, E_1996E = 0x01996E;
static_assert(rs_addr(E_194BE, reset_194be, 16) + 24 == 0x019536);
static_assert(rs_addr(E_196BE, reset_196be, 36) + 24 == 0x0197B0);
static_assert(rs_addr(E_1996E, reset_1996e, 29) + 24 == 0x019A34);
static_assert(reset_196be[reset_196be[1].from].word == 0x902880);

// One step of a list (the kinds but the branch).
inline void rs_exec(qv_rt& rt, const rs_step& s) {
    switch (s.kind) {
    case RS_CLR_W: qv_clr_at<uint16_t>(rt, s.word); break;
    case RS_CLR_L: qv_clr_at<uint32_t>(rt, s.word); break;
    case RS_COPY_W: qv_copy_at<uint16_t>(rt, s.from, s.word); break;
    case RS_TEST_W: qv_tst_at<uint16_t>(rt, s.word); break;
    case RS_BEQ_W: break;
    }
}

}  // namespace

// Step I of list LIST from ENTRY, labelled s<I>.
#define RS_STEP(ENTRY, LIST, I) \
    QV_ATL(rs_addr(ENTRY, LIST, I), s##I) rs_exec(rt, LIST[I]); /*~ clr.w/clr.l/tst.w <word>.l, move.w <from>.l,<to>.l */
// The record loop after step N - 1.
#define RS_RECORD_LOOP(B)                                                                        \
    QV_ATL((B), r0) SET_A(0, RECORDS);                             /*~ lea $900F00.l,a0 */       \
    QV_ATL((B) + 6, r6) SET_DW(7, qv_move<uint16_t>(c, 3));        /*~ move.w #3,d7 */           \
    QV_ATL((B) + 10, r10) qv_clr_at<uint16_t>(rt, A(0) + 2);       /*~ clr.w 2(a0) */            \
    QV_ATL((B) + 14, r14) SET_A(0, A(0) + 8);                      /*~ adda.l #8,a0 */           \
    QV_ATL((B) + 20, r20) QV_DBCCL(QV_CC_F, 7, (B) + 20, (B) + 10, r10); /*~ dbf d7,<loop> */    \
    QV_ATL((B) + 24, r24) QV_RTS((B) + 24);                        /* rts */

uint32_t slave_hud_reset_194be(uint32_t pc) {
    QV_BEGIN(qvs_rt, E_194BE)
    RS_STEP(E_194BE, reset_194be, 0) RS_STEP(E_194BE, reset_194be, 1) RS_STEP(E_194BE, reset_194be, 2)
    RS_STEP(E_194BE, reset_194be, 3) RS_STEP(E_194BE, reset_194be, 4) RS_STEP(E_194BE, reset_194be, 5)
    RS_STEP(E_194BE, reset_194be, 6) RS_STEP(E_194BE, reset_194be, 7) RS_STEP(E_194BE, reset_194be, 8)
    RS_STEP(E_194BE, reset_194be, 9) RS_STEP(E_194BE, reset_194be, 10) RS_STEP(E_194BE, reset_194be, 11)
    RS_STEP(E_194BE, reset_194be, 12) RS_STEP(E_194BE, reset_194be, 13) RS_STEP(E_194BE, reset_194be, 14)
    RS_STEP(E_194BE, reset_194be, 15)
    RS_RECORD_LOOP(rs_addr(E_194BE, reset_194be, 16))
    QV_END(slave_hud_reset_194be)
}

uint32_t slave_hud_reset_196be(uint32_t pc) {
    QV_BEGIN(qvs_rt, E_196BE)
    // step: the mode words only while the mode-clear flag is set
    RS_STEP(E_196BE, reset_196be, 0)
    QV_ATL(rs_addr(E_196BE, reset_196be, 1), s1)
        QV_BCCL(qv_cond(c, QV_CC_EQ), rs_addr(E_196BE, reset_196be, 1), rs_addr(E_196BE, reset_196be, 5), s5);
                                                                   /*~ beq.w <the clear of 0x902880> */
    RS_STEP(E_196BE, reset_196be, 2) RS_STEP(E_196BE, reset_196be, 3) RS_STEP(E_196BE, reset_196be, 4)
    // step: the display words, the blink longs, the step word and the latch
    RS_STEP(E_196BE, reset_196be, 5) RS_STEP(E_196BE, reset_196be, 6) RS_STEP(E_196BE, reset_196be, 7)
    RS_STEP(E_196BE, reset_196be, 8) RS_STEP(E_196BE, reset_196be, 9) RS_STEP(E_196BE, reset_196be, 10)
    RS_STEP(E_196BE, reset_196be, 11) RS_STEP(E_196BE, reset_196be, 12)
    // step: the state, countdown and counter words
    RS_STEP(E_196BE, reset_196be, 13) RS_STEP(E_196BE, reset_196be, 14) RS_STEP(E_196BE, reset_196be, 15)
    RS_STEP(E_196BE, reset_196be, 16) RS_STEP(E_196BE, reset_196be, 17) RS_STEP(E_196BE, reset_196be, 18)
    RS_STEP(E_196BE, reset_196be, 19) RS_STEP(E_196BE, reset_196be, 20) RS_STEP(E_196BE, reset_196be, 21)
    RS_STEP(E_196BE, reset_196be, 22) RS_STEP(E_196BE, reset_196be, 23) RS_STEP(E_196BE, reset_196be, 24)
    RS_STEP(E_196BE, reset_196be, 25) RS_STEP(E_196BE, reset_196be, 26) RS_STEP(E_196BE, reset_196be, 27)
    RS_STEP(E_196BE, reset_196be, 28) RS_STEP(E_196BE, reset_196be, 29) RS_STEP(E_196BE, reset_196be, 30)
    RS_STEP(E_196BE, reset_196be, 31) RS_STEP(E_196BE, reset_196be, 32) RS_STEP(E_196BE, reset_196be, 33)
    RS_STEP(E_196BE, reset_196be, 34) RS_STEP(E_196BE, reset_196be, 35)
    RS_RECORD_LOOP(rs_addr(E_196BE, reset_196be, 36))
    QV_END(slave_hud_reset_196be)
}

uint32_t slave_hud_reset_1996e(uint32_t pc) {
    QV_BEGIN(qvs_rt, E_1996E)
    RS_STEP(E_1996E, reset_1996e, 0) RS_STEP(E_1996E, reset_1996e, 1) RS_STEP(E_1996E, reset_1996e, 2)
    RS_STEP(E_1996E, reset_1996e, 3) RS_STEP(E_1996E, reset_1996e, 4) RS_STEP(E_1996E, reset_1996e, 5)
    RS_STEP(E_1996E, reset_1996e, 6) RS_STEP(E_1996E, reset_1996e, 7) RS_STEP(E_1996E, reset_1996e, 8)
    RS_STEP(E_1996E, reset_1996e, 9) RS_STEP(E_1996E, reset_1996e, 10) RS_STEP(E_1996E, reset_1996e, 11)
    RS_STEP(E_1996E, reset_1996e, 12) RS_STEP(E_1996E, reset_1996e, 13) RS_STEP(E_1996E, reset_1996e, 14)
    RS_STEP(E_1996E, reset_1996e, 15) RS_STEP(E_1996E, reset_1996e, 16) RS_STEP(E_1996E, reset_1996e, 17)
    RS_STEP(E_1996E, reset_1996e, 18) RS_STEP(E_1996E, reset_1996e, 19) RS_STEP(E_1996E, reset_1996e, 20)
    RS_STEP(E_1996E, reset_1996e, 21) RS_STEP(E_1996E, reset_1996e, 22) RS_STEP(E_1996E, reset_1996e, 23)
    RS_STEP(E_1996E, reset_1996e, 24) RS_STEP(E_1996E, reset_1996e, 25) RS_STEP(E_1996E, reset_1996e, 26)
    RS_STEP(E_1996E, reset_1996e, 27) RS_STEP(E_1996E, reset_1996e, 28)
    RS_RECORD_LOOP(rs_addr(E_1996E, reset_1996e, 29))
    QV_END(slave_hud_reset_1996e)
}

#undef RS_STEP
#undef RS_RECORD_LOOP

namespace {

constexpr uint32_t DISPLAY_OFF = 0x106000, BLANK_STATE = 0x901F44, BLANK_COUNT = 0x10FC28, MODE_CLEAR = 0x10FC2A,
                   SKY_DRIFT = 0x107400;
constexpr uint32_t PALETTE_UPLOAD = 0x00DAD2, SCENE_G_RESET = 0x01961E;

}  // namespace

uint32_t slave_rts_19410(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019410)
    QV_AT(0x019410) QV_RTS(0x019410);                                           // rts
    QV_END(slave_rts_19410)
}

uint32_t slave_rts_19434(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019434)
    QV_AT(0x019434) QV_RTS(0x019434);                                           // rts
    QV_END(slave_rts_19434)
}

uint32_t slave_blank_901f44(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019480)
    QV_AT(0x019480) qv_move_at<uint16_t>(rt, DISPLAY_OFF, 0xFFFF);              /*~ move.w #$FFFF,$106000.l */
    QV_AT(0x019488) qv_move_at<uint16_t>(rt, BLANK_STATE, 1);                   /*~ move.w #1,$901F44.l */
    QV_AT(0x019490) qv_clr_at<uint16_t>(rt, BLANK_COUNT);                       /*~ clr.w $10FC28.l */
    QV_AT(0x019496) QV_RTS(0x019496);                                           // rts
    QV_END(slave_blank_901f44)
}

uint32_t slave_wait_901f44(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019498)
    // step: only counting while count - 10 is negative
    QV_AT(0x019498) qv_cmpi_at<uint16_t>(rt, 10, BLANK_COUNT);                  /*~ cmpi.w #10,$10FC28.l */
    QV_AT(0x0194A0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0194A0, 0x0194B6);          /*~ bmi.w $194B6 */
    QV_AT(0x0194A4) qv_move_at<uint16_t>(rt, BLANK_STATE, 2);                   /*~ move.w #2,$901F44.l */
    QV_AT(0x0194AC) QV_JSR(0x0194AC, 0x0194B0, E_194BE);                        /*~ bsr.w $194BE */
    QV_AT(0x0194B0) QV_JSR(0x0194B0, 0x0194B6, PALETTE_UPLOAD);                 /*~ jsr $DAD2.l */
    QV_AT(0x0194B6) qv_addi_at<uint16_t>(rt, 1, BLANK_COUNT);                   /*~ addq.w #1,$10FC28.l */
    QV_AT(0x0194BC) QV_RTS(0x0194BC);                                           // rts
    QV_END(slave_wait_901f44)
}

uint32_t slave_scene_g_reset_modes(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01960A)
    QV_AT(0x01960A) qv_move_at<uint16_t>(rt, MODE_CLEAR, 0xFFFF);               /*~ move.w #$FFFF,$10FC2A.l */
    QV_AT(0x019612) QV_JMP(0x019612, SCENE_G_RESET);                            /*~ bra.w $1961E */
    QV_END(slave_scene_g_reset_modes)
}

uint32_t slave_reset_107400(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019A80)
    QV_AT(0x019A80) qv_move_at<uint32_t>(rt, SKY_DRIFT, 0xFFA00000u);           /*~ move.l #$FFA00000,$107400.l */
    QV_AT(0x019A8A) QV_RTS(0x019A8A);                                           // rts
    QV_END(slave_reset_107400)
}

namespace {

constexpr auto cases_194be = rs_cases(E_194BE, reset_194be);
constexpr auto cases_196be = rs_cases(E_196BE, reset_196be);
constexpr auto cases_1996e = rs_cases(E_1996E, reset_1996e);
const uint32_t rts_19410_cases[] = {0x019410};
const uint32_t rts_19434_cases[] = {0x019434};
const uint32_t blank_cases[] = {0x019480, 0x019488, 0x019490, 0x019496};
const uint32_t wait_cases[] = {0x019498, 0x0194A0, 0x0194A4, 0x0194AC, 0x0194B0, 0x0194B6, 0x0194BC};
const uint32_t reset_modes_cases[] = {0x01960A, 0x019612};
const uint32_t reset_107400_cases[] = {0x019A80, 0x019A8A};

}  // namespace

extern const qv_fn_desc slave_hud_resets_fns[] = {
    {"slave_rts_19410", 0x019410, 0x019410, 1, slave_rts_19410, rts_19410_cases, 1},
    {"slave_rts_19434", 0x019434, 0x019434, 1, slave_rts_19434, rts_19434_cases, 1},
    {"slave_blank_901f44", 0x019480, 0x019496, 4, slave_blank_901f44, blank_cases, std::size(blank_cases)},
    {"slave_wait_901f44", 0x019498, 0x0194BC, 7, slave_wait_901f44, wait_cases, std::size(wait_cases)},
    {"slave_hud_reset_194be", E_194BE, 0x019536, 22, slave_hud_reset_194be, cases_194be.data(), cases_194be.size()},
    {"slave_scene_g_reset_modes", 0x01960A, 0x019612, 2, slave_scene_g_reset_modes, reset_modes_cases,
     std::size(reset_modes_cases)},
    {"slave_hud_reset_196be", E_196BE, 0x0197B0, 42, slave_hud_reset_196be, cases_196be.data(), cases_196be.size()},
    {"slave_hud_reset_1996e", E_1996E, 0x019A34, 35, slave_hud_reset_1996e, cases_1996e.data(),
     cases_1996e.size()},
    {"slave_reset_107400", 0x019A80, 0x019A8A, 2, slave_reset_107400, reset_107400_cases,
     std::size(reset_107400_cases)},
};
extern const uint32_t slave_hud_resets_fns_n = std::size(slave_hud_resets_fns);
