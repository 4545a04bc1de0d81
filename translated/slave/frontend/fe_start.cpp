// Front-end start: the set-up that reloads palettes, shape set 0 and the
// front-end element records on every run (and from its third run on clears
// the phase word 0x901E8C), the show routine that unblanks the picture with
// only the off-screen placeholder sprite, and two phased screens that run
// one of four routines of the ROM table right behind them, chosen by bits
// 0-1 of 0x901E8C.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t fe_phase = 0x901E8C, fe_setup_count = 0x10D370, display_blank = 0x106000;
constexpr uint32_t sprite_dummy = 0x01CAB2, palette_upload_both = 0x00DA12, load_shapes = 0x004130,
                   palette_select = 0x003E02, slots_init_a = 0x0045BE, slots_init_b = 0x004A0E,
                   panels_init = 0x004E14, fe_clear = 0x004406, init_101300 = 0x0094A2;

// Steps 1-5 every run; the count's sign test picks the phase clear.
uint32_t slave_fe_setup(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004376)
    // step: palette and backdrop words
    QV_AT(0x004376) qv_move_at<uint16_t>(rt, 0x900300, 0);    /*~ move.w #0,$900300.l */
    QV_AT(0x00437E) qv_move_at<uint16_t>(rt, 0x900302, 0);    /*~ move.w #0,$900302.l */
    QV_AT(0x004386) qv_move_at<uint16_t>(rt, 0x901C2A, 0);    /*~ move.w #0,$901C2A.l */
    QV_AT(0x00438E) qv_move_at<uint16_t>(rt, 0x901C28, 0);    /*~ move.w #0,$901C28.l */
    QV_AT(0x004396) qv_move_at<uint16_t>(rt, 0x901C2C, 0);    /*~ move.w #0,$901C2C.l */
    // step: palettes, shape set 0, scenery 0's palettes, the element records
    QV_AT(0x00439E) QV_JSR(0x00439E, 0x0043A4, palette_upload_both);   /*~ jsr $DA12.l */
    QV_AT(0x0043A4) qv_move_at<uint16_t>(rt, 0x101080, 0);             /*~ move.w #0,$101080.l */
    QV_AT(0x0043AC) QV_JSR(0x0043AC, 0x0043B2, load_shapes);           /*~ jsr $4130.l */
    QV_AT(0x0043B2) qv_move_at<uint16_t>(rt, 0x901D80, 0);             /*~ move.w #0,$901D80.l */
    QV_AT(0x0043BA) QV_JSR(0x0043BA, 0x0043C0, palette_select);        /*~ jsr $3E02.l */
    QV_AT(0x0043C0) QV_JSR(0x0043C0, 0x0043C6, slots_init_a);          /*~ jsr $45BE.l */
    QV_AT(0x0043C6) QV_JSR(0x0043C6, 0x0043CC, slots_init_b);          /*~ jsr $4A0E.l */
    QV_AT(0x0043CC) QV_JSR(0x0043CC, 0x0043D2, panels_init);           /*~ jsr $4E14.l */
    // step: the phase clear from the count 2 on, the count
    QV_AT(0x0043D2) qv_cmpi_at<uint16_t>(rt, 2, fe_setup_count);                      /*~ cmpi.w #2,$10D370.l */
    QV_AT(0x0043DA) QV_BCC(qv_cond(c, QV_CC_MI), 0x0043DA, 0x0043E4);                 /*~ bmi.w $43E4 */
    QV_AT(0x0043DE) qv_clr_at<uint16_t>(rt, fe_phase);                                /*~ clr.w $901E8C.l */
    QV_AT(0x0043E4) qv_addi_at<uint16_t>(rt, 1, fe_setup_count);                      /*~ addi.w #1,$10D370.l */
    QV_AT(0x0043EC) QV_RTS(0x0043EC);                                                 // rts
    QV_END(slave_fe_setup)
}

uint32_t slave_show_4350(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004350)
    QV_AT(0x004350) QV_JSR(0x004350, 0x004356, sprite_dummy);   /*~ jsr $1CAB2.l */
    QV_AT(0x004356) qv_clr_at<uint16_t>(rt, display_blank);     /*~ clr.w $106000.l */
    QV_AT(0x00435C) qv_clr_at<uint16_t>(rt, 0x901BD0);          /*~ clr.w $901BD0.l */
    QV_AT(0x004362) qv_clr_at<uint16_t>(rt, fe_setup_count);    /*~ clr.w $10D370.l */
    QV_AT(0x004368) qv_clr_at<uint16_t>(rt, 0x901BD4);          /*~ clr.w $901BD4.l */
    QV_AT(0x00436E) qv_clr_at<uint16_t>(rt, 0x901BD6);          /*~ clr.w $901BD6.l */
    QV_AT(0x004374) QV_RTS(0x004374);                           // rts
    QV_END(slave_show_4350)
}

// The phased screens: the placeholder sprite, then the routine of the table
// at E + 0x2C (0x4340) or E + 0x22 (0x499C) for bits 0-1 of the phase word,
// entered with D0.w = 4 x (phase & 3) and A0 = the routine. One body up to
// the table call; 0x4314 goes on with the front-end clear and the
// 0x101300 initialise.
#define SLAVE_PHASED_SCREEN(E, TABLE)                                                                      \
    QV_ATL(E + 0x00, p00) QV_JSR(E + 0x00, E + 0x06, sprite_dummy);              /*~ jsr $1CAB2.l */        \
    QV_ATL(E + 0x06, p06) SET_DW(0, qv_load_at<uint16_t>(rt, fe_phase));         /*~ move.w $901E8C.l,d0 */ \
    QV_ATL(E + 0x0C, p0c) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));              /*~ andi.w #3,d0 */        \
    QV_ATL(E + 0x10, p10) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));              /*~ lsl.w #1,d0 */         \
    QV_ATL(E + 0x12, p12) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));              /*~ lsl.w #1,d0 */         \
    QV_ATL(E + 0x14, p14) SET_A(0, TABLE);                                       /*~ lea <table>(pc),a0 */  \
    QV_ATL(E + 0x18, p18) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */ \
    QV_ATL(E + 0x1C, p1c) QV_JSR_IND(E + 0x1C, E + 0x1E, A(0));                  /*~ jsr (a0) */            \
    QV_ATL(E + 0x1E, p1e)                                                        /*~ nop */

uint32_t slave_fe_screen_4314(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004314)
    SLAVE_PHASED_SCREEN(0x004314, 0x004340)
    QV_AT(0x004334) QV_JSR(0x004334, 0x004338, fe_clear);      /*~ jsr $4406.w */
    QV_AT(0x004338) QV_JSR(0x004338, 0x00433E, init_101300);   /*~ jsr $94A2.l */
    QV_AT(0x00433E) QV_RTS(0x00433E);                          // rts
    QV_END(slave_fe_screen_4314)
}

uint32_t slave_fe_screen_497a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00497A)
    SLAVE_PHASED_SCREEN(0x00497A, 0x00499C)
    QV_AT(0x00499A) QV_RTS(0x00499A);   // rts
    QV_END(slave_fe_screen_497a)
}

const uint32_t slave_fe_setup_cases[] = {0x004376, 0x00437E, 0x004386, 0x00438E, 0x004396, 0x00439E,
                                         0x0043A4, 0x0043AC, 0x0043B2, 0x0043BA, 0x0043C0, 0x0043C6,
                                         0x0043CC, 0x0043D2, 0x0043DA, 0x0043DE, 0x0043E4, 0x0043EC};
const uint32_t slave_show_4350_cases[] = {0x004350, 0x004356, 0x00435C, 0x004362, 0x004368, 0x00436E, 0x004374};
const uint32_t slave_fe_screen_4314_cases[] = {0x004314, 0x00431A, 0x004320, 0x004324, 0x004326, 0x004328,
                                               0x00432C, 0x004330, 0x004332, 0x004334, 0x004338, 0x00433E};
const uint32_t slave_fe_screen_497a_cases[] = {0x00497A, 0x004980, 0x004986, 0x00498A, 0x00498C,
                                               0x00498E, 0x004992, 0x004996, 0x004998, 0x00499A};

}  // namespace

extern const qv_fn_desc slave_fe_start_fns[] = {
    {"slave_fe_screen_4314", 0x004314, 0x00433E, 12, slave_fe_screen_4314, slave_fe_screen_4314_cases,
     std::size(slave_fe_screen_4314_cases)},
    {"slave_show_4350", 0x004350, 0x004374, 7, slave_show_4350, slave_show_4350_cases,
     std::size(slave_show_4350_cases)},
    {"slave_fe_setup", 0x004376, 0x0043EC, 18, slave_fe_setup, slave_fe_setup_cases,
     std::size(slave_fe_setup_cases)},
    {"slave_fe_screen_497a", 0x00497A, 0x00499A, 10, slave_fe_screen_497a, slave_fe_screen_497a_cases,
     std::size(slave_fe_screen_497a_cases)},
};
extern const uint32_t slave_fe_start_fns_n = std::size(slave_fe_start_fns);
