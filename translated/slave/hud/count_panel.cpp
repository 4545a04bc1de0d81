// The count panel: the layout routine of the ROM table 0x18E8E by the word
// 0x901D72 (no bound), the three layouts (frame pair, banner of 0x901D70 & 3,
// captions and two-digit numbers while 0x901D74 is set), the banner routines
// (three sprite pairs and one caption), the captions (the third only with
// 0x901D24 non-zero) and the 16 x 32 digit pairs at the positions of the ROM
// table 0x190B8, appended straight to slave_sprite_list without offsets.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"
#include "translated/slave/services/state_jump.h"

namespace {

constexpr uint32_t SPRITE_PUT = 0x007244, PRINT_ATTR63 = 0x0106AC, SPLIT2 = 0x01C1D0;
constexpr uint32_t PRINT_DESC = 0x105000, PRINT_BASE = 0x105004;
constexpr uint32_t LAYOUT_WORD = 0x901D72, BANNER_WORD = 0x901D70, SHOW_WORD = 0x901D74, COUNT_1 = 0x901D20,
                   COUNT_2 = 0x901D22, COUNT_3 = 0x901D24, TENS = 0x10FC0E, ONES = 0x10FC10;
constexpr uint32_t LAYOUT_TABLE = 0x018E8E, BANNER_TABLE = 0x018F62, DIGIT_POS = 0x0190B8;
constexpr uint32_t FRAME_PAIR = 0x01911E, BANNER = 0x018EDE, NUMBERS = 0x018FD0, CAPTIONS = 0x018FDA,
                   NUMBER_DIGITS = 0x019058, DIGIT_PAIR = 0x0190D0;

// A pair of ROM descriptors through slave_sprite_put, each lea followed by
// an instruction without effect.
struct pair_desc {
    uint32_t entry, first, second;
};
// The layout call by the word 0x901D72 (no mask) and the banner call by
// 0x901D70 & 3.
constexpr slave_state_jump_desc layout_call{0x018E76, LAYOUT_WORD, 3, LAYOUT_TABLE};
constexpr slave_state_jump_desc banner_call{0x018EDE, BANNER_WORD, 3, BANNER_TABLE};

constexpr pair_desc pair_18efa{0x018EFA, 0x018F72, 0x018F8A};
constexpr pair_desc pair_18f14{0x018F14, 0x018F7E, 0x018F96};
constexpr pair_desc pair_18f2e{0x018F2E, 0x018FA2, 0x018FAE};
constexpr pair_desc pair_1911e{0x01911E, 0x019138, 0x019144};

}  // namespace

template <const pair_desc& P>
uint32_t slave_sprite_pair(uint32_t pc) {
    constexpr uint32_t E = P.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, p0) SET_A(1, P.first);                                /*~ lea <first>(pc),a1 */
    QV_ATL(E + 4, p4)                                               /*~ nop */
    QV_ATL(E + 6, p6) QV_JSR(E + 6, E + 12, SPRITE_PUT);            /*~ jsr $7244.l */
    QV_ATL(E + 12, p12) SET_A(1, P.second);                         /*~ lea <second>(pc),a1 */
    QV_ATL(E + 16, p16)                                             /*~ nop */
    QV_ATL(E + 18, p18) QV_JSR(E + 18, E + 24, SPRITE_PUT);         /*~ jsr $7244.l */
    QV_ATL(E + 24, p24) QV_RTS(E + 24);                             // rts
    QV_END((slave_sprite_pair<P>))
}

uint32_t slave_panel_frame_sel_numbers(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018E9E)
    QV_AT(0x018E9E) QV_JSR(0x018E9E, 0x018EA2, FRAME_PAIR);                     /*~ bsr.w $1911E */
    QV_AT(0x018EA2) qv_tst_at<uint16_t>(rt, SHOW_WORD);                         /*~ tst.w $901D74.l */
    QV_AT(0x018EA8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x018EA8, 0x018EB4);          /*~ beq.w $18EB4 */
    QV_AT(0x018EAC) QV_JSR(0x018EAC, 0x018EB0, BANNER);                         /*~ bsr.w $18EDE */
    QV_AT(0x018EB0) QV_JSR(0x018EB0, 0x018EB4, NUMBERS);                        /*~ bsr.w $18FD0 */
    QV_AT(0x018EB4) QV_RTS(0x018EB4);                                           // rts
    QV_END(slave_panel_frame_sel_numbers)
}

uint32_t slave_panel_frame_numbers(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018EB6)
    QV_AT(0x018EB6) QV_JSR(0x018EB6, 0x018EBA, FRAME_PAIR);                     /*~ bsr.w $1911E */
    QV_AT(0x018EBA) qv_tst_at<uint16_t>(rt, SHOW_WORD);                         /*~ tst.w $901D74.l */
    QV_AT(0x018EC0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x018EC0, 0x018EC8);          /*~ beq.w $18EC8 */
    QV_AT(0x018EC4) QV_JSR(0x018EC4, 0x018EC8, NUMBERS);                        /*~ bsr.w $18FD0 */
    QV_AT(0x018EC8) QV_RTS(0x018EC8);                                           // rts
    QV_END(slave_panel_frame_numbers)
}

uint32_t slave_panel_sel_numbers(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018ECA)
    QV_AT(0x018ECA) qv_tst_at<uint16_t>(rt, SHOW_WORD);                         /*~ tst.w $901D74.l */
    QV_AT(0x018ED0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x018ED0, 0x018EDC);          /*~ beq.w $18EDC */
    QV_AT(0x018ED4) QV_JSR(0x018ED4, 0x018ED8, BANNER);                         /*~ bsr.w $18EDE */
    QV_AT(0x018ED8) QV_JSR(0x018ED8, 0x018EDC, NUMBERS);                        /*~ bsr.w $18FD0 */
    QV_AT(0x018EDC) QV_RTS(0x018EDC);                                           // rts
    QV_END(slave_panel_sel_numbers)
}

uint32_t slave_caption_18f48(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018F48)
    QV_AT(0x018F48) qv_move_at<uint16_t>(rt, PRINT_BASE, 0);                    /*~ move.w #0,$105004.l */
    QV_AT(0x018F50) qv_move_at<uint32_t>(rt, PRINT_DESC, 0x018FBA);             /*~ move.l #$18FBA,$105000.l */
    QV_AT(0x018F5A) QV_JSR(0x018F5A, 0x018F60, PRINT_ATTR63);                   /*~ jsr $106AC.l */
    QV_AT(0x018F60) QV_RTS(0x018F60);                                           // rts
    QV_END(slave_caption_18f48)
}

uint32_t slave_panel_numbers(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018FD0)
    QV_AT(0x018FD0) QV_JSR(0x018FD0, 0x018FD4, CAPTIONS);                       /*~ bsr.w $18FDA */
    QV_AT(0x018FD4) QV_JSR(0x018FD4, 0x018FD8, NUMBER_DIGITS);                  /*~ bsr.w $19058 */
    QV_AT(0x018FD8) QV_RTS(0x018FD8);                                           // rts
    QV_END(slave_panel_numbers)
}

// A caption: shape base 0, the descriptor, the printer with attribute 63.
#define CP_CAPTION(B, P, DESC)                                                                          \
    QV_ATL((B), P##0) qv_move_at<uint16_t>(rt, PRINT_BASE, 0);            /*~ move.w #0,$105004.l */      \
    QV_ATL((B) + 8, P##8) qv_move_at<uint32_t>(rt, PRINT_DESC, (DESC));   /*~ move.l #<desc>,$105000.l */ \
    QV_ATL((B) + 18, P##18) QV_JSR((B) + 18, (B) + 24, PRINT_ATTR63);     /*~ jsr $106AC.l */

uint32_t slave_count_captions(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018FDA)
    CP_CAPTION(0x018FDA, a, 0x01902E)
    CP_CAPTION(0x018FF2, b, 0x01903C)
    // step: the third caption only with the third count non-zero
    QV_AT(0x01900A) qv_tst_at<uint16_t>(rt, COUNT_3);                           /*~ tst.w $901D24.l */
    QV_AT(0x019010) QV_BCC(qv_cond(c, QV_CC_EQ), 0x019010, 0x01902C);          /*~ beq.w $1902C */
    CP_CAPTION(0x019014, c, 0x01904A)
    QV_AT(0x01902C) QV_RTS(0x01902C);                                           // rts
    QV_END(slave_count_captions)
}

#undef CP_CAPTION

// One count: split into tens and ones, then the digit pair at A5.
#define CP_NUMBER(B, P, COUNT)                                                                           \
    QV_ATL((B), P##0) SET_DW(0, qv_load_at<uint16_t>(rt, (COUNT)));        /*~ move.w <count>.l,d0 */      \
    QV_ATL((B) + 6, P##6) QV_JSR((B) + 6, (B) + 12, SPLIT2);               /*~ jsr $1C1D0.l */             \
    QV_ATL((B) + 12, P##12) qv_wr<uint16_t>(rt, TENS, qv_move<uint16_t>(c, DW(0)));                      \
    /*~ move.w d0,$10FC0E.l */                                                                           \
    QV_ATL((B) + 18, P##18) qv_wr<uint16_t>(rt, ONES, qv_move<uint16_t>(c, DW(1)));                      \
    /*~ move.w d1,$10FC10.l */                                                                           \
    QV_ATL((B) + 24, P##24) QV_JSR((B) + 24, (B) + 28, DIGIT_PAIR);        /*~ bsr.w $190D0 */

uint32_t slave_panel_number_digits(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019058)
    QV_AT(0x019058) SET_A(5, DIGIT_POS);                                        /*~ lea $190B8(pc),a5 */
    QV_AT(0x01905C)                                                             /*~ nop */
    CP_NUMBER(0x01905E, a, COUNT_1)
    CP_NUMBER(0x01907A, b, COUNT_2)
    // step: the third count only when it is non-zero
    QV_AT(0x019096) SET_DW(0, qv_load_at<uint16_t>(rt, COUNT_3));               /*~ move.w $901D24.l,d0 */
    QV_AT(0x01909C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01909C, 0x0190B6);          /*~ beq.w $190B6 */
    QV_AT(0x0190A0) QV_JSR(0x0190A0, 0x0190A6, SPLIT2);                         /*~ jsr $1C1D0.l */
    QV_AT(0x0190A6) qv_wr<uint16_t>(rt, TENS, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$10FC0E.l */
    QV_AT(0x0190AC) qv_wr<uint16_t>(rt, ONES, qv_move<uint16_t>(c, DW(1)));     /*~ move.w d1,$10FC10.l */
    QV_AT(0x0190B2) QV_JSR(0x0190B2, 0x0190B6, DIGIT_PAIR);                     /*~ bsr.w $190D0 */
    QV_AT(0x0190B6) QV_RTS(0x0190B6);                                           // rts
    QV_END(slave_panel_number_digits)
}

#undef CP_NUMBER

uint32_t slave_digit_pair_16x32(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0190D0)
    QV_AT(0x0190D0) SET_A(6, TENS);                                             /*~ lea $10FC0E.l,a6 */
    QV_AT(0x0190D6) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));         /*~ movea.l $109000.l,a0 */
    QV_AT(0x0190DC) SET_A(1, qv_rd<uint32_t>(rt, SLAVE_SPR_LINK_PTR));          /*~ movea.l $109004.l,a1 */
    QV_AT(0x0190E2) SET_DW(7, qv_move<uint16_t>(c, 1));                         /*~ move.w #1,d7 */
    // step: {digit, 0, x, y, 16, 32, 255, 0}, x and y from (a5)+, linked and counted
    QV_AT(0x0190E6) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(6))); SET_A(6, A(6) + 2);
                                                                                /*~ move.w (a6)+,(a0)+ */
    QV_AT(0x0190E8) qv_move_postinc<uint16_t>(rt, 0, 0);                        /*~ move.w #0,(a0)+ */
    QV_AT(0x0190EC) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(5))); SET_A(5, A(5) + 2);
                                                                                /*~ move.w (a5)+,(a0)+ */
    QV_AT(0x0190EE) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(5))); SET_A(5, A(5) + 2);
                                                                                /*~ move.w (a5)+,(a0)+ */
    QV_AT(0x0190F0) qv_move_postinc<uint16_t>(rt, 0, 16);                       /*~ move.w #16,(a0)+ */
    QV_AT(0x0190F4) qv_move_postinc<uint16_t>(rt, 0, 32);                       /*~ move.w #32,(a0)+ */
    QV_AT(0x0190F8) qv_move_postinc<uint16_t>(rt, 0, 255);                      /*~ move.w #255,(a0)+ */
    QV_AT(0x0190FC) qv_move_postinc<uint16_t>(rt, 0, 0);                        /*~ move.w #0,(a0)+ */
    QV_AT(0x019100) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, SLAVE_SPR_COUNT));
                                                                                /*~ move.w $109008.l,(a1)+ */
    QV_AT(0x019106) qv_addi_at<uint16_t>(rt, 1, SLAVE_SPR_COUNT);               /*~ addq.w #1,$109008.l */
    QV_AT(0x01910C) QV_DBCC(QV_CC_F, 7, 0x01910C, 0x0190E6);                    // dbf d7,$190E6
    QV_AT(0x019110) qv_wr<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR, qv_move<uint32_t>(c, A(0)));
                                                                                /*~ move.l a0,$109000.l */
    QV_AT(0x019116) qv_wr<uint32_t>(rt, SLAVE_SPR_LINK_PTR, qv_move<uint32_t>(c, A(1)));
                                                                                /*~ move.l a1,$109004.l */
    QV_AT(0x01911C) QV_RTS(0x01911C);                                           // rts
    QV_END(slave_digit_pair_16x32)
}

namespace {

#define CP_PAIR_CASES(E) {(E), (E) + 4, (E) + 6, (E) + 12, (E) + 16, (E) + 18, (E) + 24}
const uint32_t pair_18efa_cases[] = CP_PAIR_CASES(0x018EFA);
const uint32_t pair_18f14_cases[] = CP_PAIR_CASES(0x018F14);
const uint32_t pair_18f2e_cases[] = CP_PAIR_CASES(0x018F2E);
const uint32_t pair_1911e_cases[] = CP_PAIR_CASES(0x01911E);
#undef CP_PAIR_CASES
const uint32_t layout_cases[] = SLAVE_TABLE_CALL_CASES(0x018E76);
const uint32_t frame_sel_cases[] = {0x018E9E, 0x018EA2, 0x018EA8, 0x018EAC, 0x018EB0, 0x018EB4};
const uint32_t frame_cases[] = {0x018EB6, 0x018EBA, 0x018EC0, 0x018EC4, 0x018EC8};
const uint32_t sel_cases[] = {0x018ECA, 0x018ED0, 0x018ED4, 0x018ED8, 0x018EDC};
const uint32_t banner_cases[] = SLAVE_STATE_JUMP_CASES(0x018EDE);
const uint32_t caption_cases[] = {0x018F48, 0x018F50, 0x018F5A, 0x018F60};
const uint32_t numbers_cases[] = {0x018FD0, 0x018FD4, 0x018FD8};
const uint32_t captions_cases[] = {0x018FDA, 0x018FE2, 0x018FEC, 0x018FF2, 0x018FFA, 0x019004,
                                   0x01900A, 0x019010, 0x019014, 0x01901C, 0x019026, 0x01902C};
const uint32_t digits_cases[] = {0x019058, 0x01905C, 0x01905E, 0x019064, 0x01906A, 0x019070, 0x019076,
                                 0x01907A, 0x019080, 0x019086, 0x01908C, 0x019092, 0x019096, 0x01909C,
                                 0x0190A0, 0x0190A6, 0x0190AC, 0x0190B2, 0x0190B6};
const uint32_t digit_pair_cases[] = {0x0190D0, 0x0190D6, 0x0190DC, 0x0190E2, 0x0190E6, 0x0190E8,
                                     0x0190EC, 0x0190EE, 0x0190F0, 0x0190F4, 0x0190F8, 0x0190FC,
                                     0x019100, 0x019106, 0x01910C, 0x019110, 0x019116, 0x01911C};

// The banner table with the descriptors after it, the digit positions and
// the frame pair's first descriptor as the instructions their words make.
constexpr x68_stretch rows[] = {
    x68_row(0x018F62, 0x018F62, 0x018F8C, 12, X68_FALLS_OFF, 0x018F90),
    x68_row(0x0190B8, 0x0190B8, 0x0190CA, 5, X68_RUNS_ON, 0x0190D0),
    x68_row(0x019138, 0x019138, 0x01913A, 2, X68_FALLS_OFF, 0x019144),
};

}  // namespace

extern const qv_fn_desc slave_count_panel_fns[] = {
    {"slave_counts_panel_901d72", 0x018E76, 0x018E8C, 8, slave_table_call<layout_call>, layout_cases,
     std::size(layout_cases)},
    {"slave_panel_frame_sel_numbers", 0x018E9E, 0x018EB4, 6, slave_panel_frame_sel_numbers, frame_sel_cases,
     std::size(frame_sel_cases)},
    {"slave_panel_frame_numbers", 0x018EB6, 0x018EC8, 5, slave_panel_frame_numbers, frame_cases,
     std::size(frame_cases)},
    {"slave_panel_sel_numbers", 0x018ECA, 0x018EDC, 5, slave_panel_sel_numbers, sel_cases, std::size(sel_cases)},
    {"slave_panel_901d70", 0x018EDE, 0x018EF8, 9, slave_state_jump<banner_call>, banner_cases, std::size(banner_cases)},
    {"slave_sprite_pair_18efa", 0x018EFA, 0x018F12, 7, slave_sprite_pair<pair_18efa>, pair_18efa_cases, 7},
    {"slave_sprite_pair_18f14", 0x018F14, 0x018F2C, 7, slave_sprite_pair<pair_18f14>, pair_18f14_cases, 7},
    {"slave_sprite_pair_18f2e", 0x018F2E, 0x018F46, 7, slave_sprite_pair<pair_18f2e>, pair_18f2e_cases, 7},
    {"slave_caption_18f48", 0x018F48, 0x018F60, 4, slave_caption_18f48, caption_cases, std::size(caption_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_banner_table_18f62"),
    {"slave_panel_numbers", 0x018FD0, 0x018FD8, 3, slave_panel_numbers, numbers_cases, std::size(numbers_cases)},
    {"slave_count_captions", 0x018FDA, 0x01902C, 12, slave_count_captions, captions_cases,
     std::size(captions_cases)},
    {"slave_panel_number_digits", 0x019058, 0x0190B6, 19, slave_panel_number_digits, digits_cases,
     std::size(digits_cases)},
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_count_digit_pos"),
    {"slave_digit_pair_16x32", 0x0190D0, 0x01911C, 18, slave_digit_pair_16x32, digit_pair_cases,
     std::size(digit_pair_cases)},
    {"slave_sprite_pair_1911e", 0x01911E, 0x019136, 7, slave_sprite_pair<pair_1911e>, pair_1911e_cases, 7},
    x68_stretch_desc<&qvs_rt, rows, 2>("slave_pair_descs_19138"),
};
extern const uint32_t slave_count_panel_fns_n = std::size(slave_count_panel_fns);
