// The stepped two-page screen: its display-off step, its load step (particles,
// colour entry 36 or 32, palette selectors cleared, palettes, shape set 5)
// and its two pages of fixed sprites and printed strings. The step and page
// tables in front of the load step and the first page, and three stretches
// of descriptors near them, are also held as decoded instructions.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/slave/services/panel_steps.h"

namespace {

constexpr uint32_t print_attr48 = 0x010664, print_attr62 = 0x010694, print_attr63 = 0x0106AC,
                   step_word = 0x901E8A;

// A string for the printer R (16 bytes).
#define TPS_STRING(A, L, D, R)                                                                        \
    QV_ATL(A, L##_a) qv_move_at<uint32_t>(rt, slave_panel_print_desc, D);   /*~ move.l #<descriptor>,$105000.l */ \
    QV_ATL((A) + 10, L##_b) QV_JSR((A) + 10, (A) + 16, R);                  /*~ jsr <printer>.l */

uint32_t slave_step_off_16d62(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016D62)
    QV_AT(0x016D62) qv_move_at<uint16_t>(rt, 0x106000, 0xFFFF);   /*~ move.w #$FFFF,$106000.l */
    QV_AT(0x016D6A) qv_move_at<uint16_t>(rt, step_word, 1);       /*~ move.w #1,$901E8A.l */
    QV_AT(0x016D72) QV_RTS(0x016D72);                             // rts
    QV_END(slave_step_off_16d62)
}
const uint32_t step_off_cases[] = {0x016D62, 0x016D6A, 0x016D72};

uint32_t slave_step_load_16d0a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016D0A)
    QV_AT(0x016D0A) QV_JSR(0x016D0A, 0x016D0E, 0x0105FC);                      /*~ bsr.w $105FC */
    // step: the colour entry, 32 for the count 3
    QV_AT(0x016D0E) SET_DW(0, qv_move<uint16_t>(c, 36));                       /*~ move.w #36,d0 */
    QV_AT(0x016D12) qv_cmpi_at<uint16_t>(rt, 3, 0x901D20);                     // cmpi.w #3,$901D20.l
    QV_AT(0x016D1A) QV_BCC(qv_cond(c, QV_CC_NE), 0x016D1A, 0x016D20);         /*~ bne.s $16D20 */
    QV_AT(0x016D1C) SET_DW(0, qv_move<uint16_t>(c, 32));                       /*~ move.w #32,d0 */
    QV_AT(0x016D20) qv_wr<uint16_t>(rt, 0x900302, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$900302.l */
    // step: the selectors, the palettes, the shape set
    QV_AT(0x016D26) qv_move_at<uint16_t>(rt, 0x901C2A, 0);                     /*~ move.w #0,$901C2A.l */
    QV_AT(0x016D2E) qv_move_at<uint16_t>(rt, 0x901C28, 0);                     /*~ move.w #0,$901C28.l */
    QV_AT(0x016D36) qv_move_at<uint16_t>(rt, 0x901C2C, 0);                     /*~ move.w #0,$901C2C.l */
    QV_AT(0x016D3E) QV_JSR(0x016D3E, 0x016D44, 0x00E028);                      /*~ jsr $E028.l */
    QV_AT(0x016D44) QV_JSR(0x016D44, 0x016D4A, 0x00DA28);                      /*~ jsr $DA28.l */
    QV_AT(0x016D4A) qv_move_at<uint16_t>(rt, 0x101080, 5);                     /*~ move.w #5,$101080.l */
    QV_AT(0x016D52) QV_JSR(0x016D52, 0x016D58, 0x004130);                      /*~ jsr $4130.l */
    QV_AT(0x016D58) qv_move_at<uint16_t>(rt, step_word, 0);                    /*~ move.w #0,$901E8A.l */
    QV_AT(0x016D60) QV_RTS(0x016D60);                                          // rts
    QV_END(slave_step_load_16d0a)
}
const uint32_t step_load_cases[] = {0x016D0A, 0x016D0E, 0x016D12, 0x016D1A, 0x016D1C, 0x016D20, 0x016D26, 0x016D2E,
                                    0x016D36, 0x016D3E, 0x016D44, 0x016D4A, 0x016D52, 0x016D58, 0x016D60};

// Page 0: four sprites, the particles, four strings with the shape base 0xC0.
uint32_t slave_page_16d9e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016D9E)
    PNL_SPRITE(0x016D9E, s0, 0x016E50)
    PNL_SPRITE(0x016DAA, s1, 0x016E5C)
    PNL_SPRITE(0x016DB6, s2, 0x016E68)
    PNL_SPRITE(0x016DC2, s3, 0x016E74)
    QV_AT(0x016DCE) QV_JSR(0x016DCE, 0x016DD4, 0x010410);                      /*~ jsr $10410.l */
    QV_AT(0x016DD4) qv_move_at<uint16_t>(rt, slave_panel_shape_base, 0xC0);    /*~ move.w #$C0,$105004.l */
    TPS_STRING(0x016DDC, t0, 0x016E80, print_attr63)
    TPS_STRING(0x016DEC, t1, 0x016EA6, print_attr63)
    TPS_STRING(0x016DFC, t2, 0x016ECA, print_attr63)
    TPS_STRING(0x016E0C, t3, 0x016EEC, print_attr63)
    PNL_RTS(0x016E1C)
    QV_END(slave_page_16d9e)
}
const uint32_t page_16d9e_cases[] = {0x016D9E, 0x016DA2, 0x016DA4, 0x016DAA, 0x016DAE, 0x016DB0, 0x016DB6, 0x016DBA,
                                     0x016DBC, 0x016DC2, 0x016DC6, 0x016DC8, 0x016DCE, 0x016DD4, 0x016DDC, 0x016DE6,
                                     0x016DEC, 0x016DF6, 0x016DFC, 0x016E06, 0x016E0C, 0x016E16, 0x016E1C};

// Page 1: two sprites, nine strings with the shape base 0 (eight lit, the
// ninth in colour 15), two with 0xC0.
uint32_t slave_page_16f04(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016F04)
    PNL_SPRITE(0x016F04, s0, 0x016FDE)
    PNL_SPRITE(0x016F10, s1, 0x016FEA)
    QV_AT(0x016F1C) qv_move_at<uint16_t>(rt, slave_panel_shape_base, 0);       /*~ move.w #0,$105004.l */
    TPS_STRING(0x016F24, t0, 0x017010, print_attr62)
    TPS_STRING(0x016F34, t1, 0x01702A, print_attr62)
    TPS_STRING(0x016F44, t2, 0x017044, print_attr62)
    TPS_STRING(0x016F54, t3, 0x01705E, print_attr62)
    TPS_STRING(0x016F64, t4, 0x017078, print_attr62)
    TPS_STRING(0x016F74, t5, 0x017092, print_attr62)
    TPS_STRING(0x016F84, t6, 0x0170AC, print_attr62)
    TPS_STRING(0x016F94, t7, 0x0170C6, print_attr62)
    TPS_STRING(0x016FA4, t8, 0x016FF6, print_attr63)
    QV_AT(0x016FB4) qv_move_at<uint16_t>(rt, slave_panel_shape_base, 0xC0);    /*~ move.w #$C0,$105004.l */
    TPS_STRING(0x016FBC, t9, 0x0170E0, print_attr48)
    TPS_STRING(0x016FCC, t10, 0x017102, print_attr48)
    PNL_RTS(0x016FDC)
    QV_END(slave_page_16f04)
}
const uint32_t page_16f04_cases[] = {
    0x016F04, 0x016F08, 0x016F0A, 0x016F10, 0x016F14, 0x016F16, 0x016F1C, 0x016F24, 0x016F2E, 0x016F34, 0x016F3E,
    0x016F44, 0x016F4E, 0x016F54, 0x016F5E, 0x016F64, 0x016F6E, 0x016F74, 0x016F7E, 0x016F84, 0x016F8E, 0x016F94,
    0x016F9E, 0x016FA4, 0x016FAE, 0x016FB4, 0x016FBC, 0x016FC6, 0x016FCC, 0x016FD6, 0x016FDC};

#undef TPS_STRING

// The step table 0x16CFE and the page table 0x16D96 as their ORs, running on
// into the routine behind each; the data 0x16C3C (read by the scope blips)
// and the descriptors 0x16FDE and 0x16FEA, which never return. The last of
// 0x16FEA's instructions starts inside the string of 0x16FF6, where it ends
// is not known: its fall-off address is taken as the next descriptor 0x17010.
constexpr x68_stretch rows[] = {
    x68_row(0x016C3C, 0x016C3C, 0x016CB8, 38, X68_FALLS_OFF, 0x016CBC),
    x68_row(0x016CFE, 0x016CFE, 0x016D06, 3, X68_RUNS_ON, 0x016D0A),
    x68_row(0x016D96, 0x016D96, 0x016D9A, 2, X68_RUNS_ON, 0x016D9E),
    x68_row(0x016FDE, 0x016FDE, 0x016FE2, 2, X68_FALLS_OFF, 0x016FEA),
    x68_row(0x016FEA, 0x016FEA, 0x017002, 8, X68_FALLS_OFF, 0x017010),
};

}  // namespace

extern const qv_fn_desc slave_two_page_screen_fns[] = {
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_table_16c3c"),
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_table_16cfe"),
    {"slave_step_load_16d0a", 0x016D0A, 0x016D60, 15, slave_step_load_16d0a, step_load_cases,
     std::size(step_load_cases)},
    {"slave_step_off_16d62", 0x016D62, 0x016D72, 3, slave_step_off_16d62, step_off_cases, std::size(step_off_cases)},
    x68_stretch_desc<&qvs_rt, rows, 2>("slave_table_16d96"),
    {"slave_page_16d9e", 0x016D9E, 0x016E1C, 23, slave_page_16d9e, page_16d9e_cases, std::size(page_16d9e_cases)},
    {"slave_page_16f04", 0x016F04, 0x016FDC, 31, slave_page_16f04, page_16f04_cases, std::size(page_16f04_cases)},
    x68_stretch_desc<&qvs_rt, rows, 3>("slave_table_16fde"),
    x68_stretch_desc<&qvs_rt, rows, 4>("slave_table_16fea"),
};
extern const uint32_t slave_two_page_screen_fns_n = std::size(slave_two_page_screen_fns);
