// The result screen's central panel: the result mode word 0x10DB02 (0, 1 or
// 2) from the master's mode word and two counts, the dispatcher that runs one
// of four panel routines by it (two ROM tables, by whether the mode word is
// zero), and the panels, each of which calls the variant that the link word
// 0x900210 picks from its own six-entry ROM table and then adds two fixed
// sprites (from frame 60 of the screen on, or always for the window panel,
// which also sets the window pair first and grows it after).
//
// The "negative" tests are sign tests of the 16-bit difference (bmi / bpl).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/results/result_sprite_pair.h"

namespace {

constexpr uint32_t mode_word = 0x902012, first_count = 0x901D20, second_count = 0x901D22;
constexpr uint32_t result_mode = 0x10DB02, link_word = 0x900210, frame_count = 0x107600;
constexpr uint32_t result_windows = 0x0100CE;

uint32_t slave_result_mode(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F908)
    QV_AT(0x00F908) qv_tst_at<uint16_t>(rt, mode_word);                      /*~ tst.w $902012.l */
    QV_AT(0x00F90E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F90E, 0x00F930);        /*~ bne.w $F930 */
    // step: mode word 0: 1 when the first count - 6 is negative, else 0
    QV_AT(0x00F912) qv_move_at<uint16_t>(rt, result_mode, 0);                /*~ move.w #0,$10DB02.l */
    QV_AT(0x00F91A) qv_cmpi_at<uint16_t>(rt, 6, first_count);                /*~ cmpi.w #6,$901D20.l */
    QV_AT(0x00F922) QV_BCC(qv_cond(c, QV_CC_PL), 0x00F922, 0x00F92E);        /*~ bpl.w $F92E */
    QV_AT(0x00F926) qv_move_at<uint16_t>(rt, result_mode, 1);                /*~ move.w #1,$10DB02.l */
    QV_AT(0x00F92E) QV_RTS(0x00F92E);                                        // rts
    // step: mode word set: 2 for equal counts, 1 when second - first is not negative, else 0
    QV_AT(0x00F930) SET_DW(0, qv_load_at<uint16_t>(rt, first_count));        /*~ move.w $901D20.l,d0 */
    QV_AT(0x00F936) SET_DW(1, qv_load_at<uint16_t>(rt, second_count));       /*~ move.w $901D22.l,d1 */
    QV_AT(0x00F93C) qv_cmp<uint16_t>(c, DW(0), DW(1));                       /*~ cmp.w d0,d1 */
    QV_AT(0x00F93E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F93E, 0x00F95A);        /*~ beq.w $F95A */
    QV_AT(0x00F942) QV_BCC(qv_cond(c, QV_CC_PL), 0x00F942, 0x00F950);        /*~ bpl.w $F950 */
    QV_AT(0x00F946) qv_move_at<uint16_t>(rt, result_mode, 0);                /*~ move.w #0,$10DB02.l */
    QV_AT(0x00F94E) QV_RTS(0x00F94E);                                        // rts
    QV_AT(0x00F950) qv_move_at<uint16_t>(rt, result_mode, 1);                /*~ move.w #1,$10DB02.l */
    QV_AT(0x00F958) QV_RTS(0x00F958);                                        // rts
    QV_AT(0x00F95A) qv_move_at<uint16_t>(rt, result_mode, 2);                /*~ move.w #2,$10DB02.l */
    QV_AT(0x00F962) QV_RTS(0x00F962);                                        // rts
    QV_END(slave_result_mode)
}

uint32_t slave_result_dispatch(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00FA16)
    QV_AT(0x00FA16) SET_DW(0, qv_load_at<uint16_t>(rt, result_mode));        /*~ move.w $10DB02.l,d0 */
    QV_AT(0x00FA1C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));           /*~ add.w d0,d0 */
    QV_AT(0x00FA1E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));           /*~ add.w d0,d0 */
    QV_AT(0x00FA20) SET_A(0, 0x00FA3E);                                      /*~ lea $FA3E(pc),a0 */
    QV_AT(0x00FA24)                                                          /*~ nop */
    QV_AT(0x00FA26) qv_tst_at<uint16_t>(rt, mode_word);                      /*~ tst.w $902012.l */
    QV_AT(0x00FA2C) QV_BCC(qv_cond(c, QV_CC_NE), 0x00FA2C, 0x00FA36);        /*~ bne.w $FA36 */
    QV_AT(0x00FA30) SET_A(0, 0x00FA4E);                                      /*~ lea $FA4E(pc),a0 */
    QV_AT(0x00FA34)                                                          /*~ nop */
    QV_AT(0x00FA36) SET_A(0, qv_table_long(rt, A(0), D(0)));                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00FA3A) QV_JSR_IND(0x00FA3A, 0x00FA3C, A(0));                    // jsr (a0)
    QV_AT(0x00FA3C) QV_RTS(0x00FA3C);                                        // rts
    QV_END(slave_result_dispatch)
}

// The panels' shared steps. The variant of the table T by the link word, at
// B (seven instructions, the call at B + 0x14, return B + 0x16):
#define RESULT_PANEL_VARIANT(B, T)                                                             \
    QV_ATL((B) + 0x00, l_link) SET_DW(0, qv_load_at<uint16_t>(rt, link_word));  /*~ move.w $900210.l,d0 */ \
    QV_ATL((B) + 0x06, l_dbl1) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */ \
    QV_ATL((B) + 0x08, l_dbl2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */ \
    QV_ATL((B) + 0x0A, l_table) SET_A(0, (T));                                  /*~ lea <table>(pc),a0 */ \
    QV_ATL((B) + 0x0E, l_nop0)                                                  /*~ nop */ \
    QV_ATL((B) + 0x10, l_entry) SET_A(0, qv_table_long(rt, A(0), D(0)));        /*~ movea.l 0(a0,d0.w),a0 */ \
    QV_ATL((B) + 0x14, l_call) QV_JSR_IND((B) + 0x14, (B) + 0x16, A(0));        /* jsr (a0) */
// The gate "0x107600 - 60 not negative", at G (two instructions), to E when not.
#define RESULT_PANEL_FRAME_GATE(G, E)                                                          \
    QV_ATL((G) + 0x00, l_frames) qv_cmpi_at<uint16_t>(rt, 60, frame_count);     /*~ cmpi.w #60,$107600.l */ \
    QV_ATL((G) + 0x08, l_gate) QV_BCCL(qv_cond(c, QV_CC_MI), (G) + 0x08, (E), l_end); /*~ bmi.w <rts> */

// The variant, then from frame 60 on the sprites 0xFFBE and 0xFFD6.
uint32_t slave_result_fa5e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00FA5E)
    RESULT_PANEL_VARIANT(0x00FA5E, 0x00FA9A)
    RESULT_PANEL_FRAME_GATE(0x00FA74, 0x00FA98)
    RESULT_SPRITE_PAIR(0x00FA80, 0x00FFBE, 0x00FFD6)
    QV_ATL(0x00FA98, l_end) QV_RTS(0x00FA98);                                   // rts
    QV_END(slave_result_fa5e)
}

// The window pair from the accumulators, the variant, the sprites 0xFFA6 and
// 0xFFB2, then the accumulators grow by 1.6 and 4.8 pixels (16.16, no limit).
uint32_t slave_result_fab2(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00FAB2)
    QV_AT(0x00FAB2) QV_JSR(0x00FAB2, 0x00FAB6, result_windows);              /*~ bsr.w $100CE */
    RESULT_PANEL_VARIANT(0x00FAB6, 0x00FAFA)
    RESULT_SPRITE_PAIR(0x00FACC, 0x00FFA6, 0x00FFB2)
    QV_AT(0x00FAE4) qv_addi_at<uint32_t>(rt, 0x19999, 0x10DB04);             /*~ addi.l #$19999,$10DB04.l */
    QV_AT(0x00FAEE) qv_addi_at<uint32_t>(rt, 0x4CCCC, 0x10DB08);             /*~ addi.l #$4CCCC,$10DB08.l */
    QV_AT(0x00FAF8) QV_RTS(0x00FAF8);                                        // rts
    QV_END(slave_result_fab2)
}

// The two panels whose sprites also need the master's mode word non-zero.
struct result_gated_panel {
    uint32_t entry, table, desc1, desc2;
};
constexpr result_gated_panel panel_fb12 = {0x00FB12, 0x00FB58, 0x00FFCA, 0x00FFE2};
constexpr result_gated_panel panel_fb70 = {0x00FB70, 0x00FBB6, 0x00FFEE, 0x00FFFA};

template <const result_gated_panel& K>
uint32_t slave_result_gated(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    RESULT_PANEL_VARIANT(E, K.table)
    RESULT_PANEL_FRAME_GATE(E + 0x16, E + 0x44)
    QV_ATL(E + 0x22, l_mode) qv_tst_at<uint16_t>(rt, mode_word);                             /*~ tst.w $902012.l */
    QV_ATL(E + 0x28, l_mode_gate) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x28, E + 0x44, l_end);   /*~ beq.w <rts> */
    RESULT_SPRITE_PAIR(E + 0x2C, K.desc1, K.desc2)
    QV_ATL(E + 0x44, l_end) QV_RTS(E + 0x44);                                                 // rts
    QV_END((slave_result_gated<K>))
}

#undef RESULT_PANEL_VARIANT
#undef RESULT_PANEL_FRAME_GATE

const uint32_t slave_result_mode_cases[] = {0x00F908, 0x00F90E, 0x00F912, 0x00F91A, 0x00F922, 0x00F926,
                                            0x00F92E, 0x00F930, 0x00F936, 0x00F93C, 0x00F93E, 0x00F942,
                                            0x00F946, 0x00F94E, 0x00F950, 0x00F958, 0x00F95A, 0x00F962};
const uint32_t slave_result_dispatch_cases[] = {0x00FA16, 0x00FA1C, 0x00FA1E, 0x00FA20, 0x00FA24, 0x00FA26,
                                                0x00FA2C, 0x00FA30, 0x00FA34, 0x00FA36, 0x00FA3A, 0x00FA3C};
const uint32_t slave_result_fa5e_cases[] = {0x00FA5E, 0x00FA64, 0x00FA66, 0x00FA68, 0x00FA6C, 0x00FA6E,
                                            0x00FA72, 0x00FA74, 0x00FA7C, 0x00FA80, 0x00FA84, 0x00FA86,
                                            0x00FA8C, 0x00FA90, 0x00FA92, 0x00FA98};
const uint32_t slave_result_fab2_cases[] = {0x00FAB2, 0x00FAB6, 0x00FABC, 0x00FABE, 0x00FAC0, 0x00FAC4,
                                            0x00FAC6, 0x00FACA, 0x00FACC, 0x00FAD0, 0x00FAD2, 0x00FAD8,
                                            0x00FADC, 0x00FADE, 0x00FAE4, 0x00FAEE, 0x00FAF8};
template <uint32_t E>
constexpr uint32_t gated_cases[] = {E + 0x00, E + 0x06, E + 0x08, E + 0x0A, E + 0x0E, E + 0x10,
                                    E + 0x14, E + 0x16, E + 0x1E, E + 0x22, E + 0x28, E + 0x2C,
                                    E + 0x30, E + 0x32, E + 0x38, E + 0x3C, E + 0x3E, E + 0x44};

}  // namespace

extern const qv_fn_desc slave_result_panels_fns[] = {
    {"slave_result_mode", 0x00F908, 0x00F962, 18, slave_result_mode, slave_result_mode_cases,
     std::size(slave_result_mode_cases)},
    {"slave_result_dispatch", 0x00FA16, 0x00FA3C, 12, slave_result_dispatch, slave_result_dispatch_cases,
     std::size(slave_result_dispatch_cases)},
    {"slave_result_fa5e", 0x00FA5E, 0x00FA98, 16, slave_result_fa5e, slave_result_fa5e_cases,
     std::size(slave_result_fa5e_cases)},
    {"slave_result_fab2", 0x00FAB2, 0x00FAF8, 17, slave_result_fab2, slave_result_fab2_cases,
     std::size(slave_result_fab2_cases)},
    {"slave_result_fb12", 0x00FB12, 0x00FB56, 18, slave_result_gated<panel_fb12>, gated_cases<0x00FB12>,
     std::size(gated_cases<0x00FB12>)},
    {"slave_result_fb70", 0x00FB70, 0x00FBB4, 18, slave_result_gated<panel_fb70>, gated_cases<0x00FB70>,
     std::size(gated_cases<0x00FB70>)},
};
extern const uint32_t slave_result_panels_fns_n = std::size(slave_result_panels_fns);
