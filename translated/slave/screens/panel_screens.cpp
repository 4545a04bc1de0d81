// The two panel screens (the drawing steps of the stepped screens 0x12966 and
// 0x13028): each switches the display on, draws its panel of fixed sprites,
// texts and icons, and runs a head-up display reset; the parts that change
// with the master's word 0x901C24 come through three small table
// dispatchers. The shape-set tables in front of both screens and the shape
// table 0x13400 are also held as decoded instructions that run on into the
// routine behind them.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/slave/services/table_call.h"

namespace {

constexpr uint32_t display_off = 0x106000, sprite_put = 0x007244, sprites_44c4 = 0x0044C4,
                   hud_reset_12f02 = 0x012F02, hud_reset_13848 = 0x013848;

// bsr.w 0x12CF0, then (0x901C24 & 3) x 4 into the table 0x12CE0.
constexpr slave_table_call_desc mode_901c24_a = {0x012CC0, 0x901C24, 3, 0x012CE0, 0x012CF0, 0};
// The descriptor 0x131C0 drawn, then 0x901C24 x 4 into the table 0x131A8.
constexpr slave_table_call_desc mode_901c24_b = {0x013184, 0x901C24, 0, 0x0131A8, sprite_put, 0x0131C0};
// bsr.w 0x13440, then 0x901C24 x 4 into the table 0x13428.
constexpr slave_table_call_desc mode_901c24_c = {0x01340C, 0x901C24, 0, 0x013428, 0x013440, 0};

// A panel screen: display on, its panel, its reset.
struct slave_panel_screen_desc {
    uint32_t entry, panel, reset;
};
template <const slave_panel_screen_desc& S>
uint32_t slave_panel_screen(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, p0) qv_clr_at<uint16_t>(rt, display_off);            /* clr.w $106000.l */
    QV_ATL(E + 6, p6) QV_JSR(E + 6, E + 10, S.panel);              /*~ bsr.w <panel> */
    QV_ATL(E + 10, p10) QV_JSR(E + 10, E + 14, S.reset);           /*~ bsr.w <reset> */
    QV_ATL(E + 14, p14) QV_RTS(E + 14);                            // rts
    QV_END((slave_panel_screen<S>))
}
template <uint32_t E>
constexpr uint32_t panel_screen_cases[] = {E, E + 6, E + 10, E + 14};
constexpr slave_panel_screen_desc screen_129fe = {0x0129FE, 0x012A0E, hud_reset_12f02};
constexpr slave_panel_screen_desc screen_130c0 = {0x0130C0, 0x0130D0, hud_reset_13848};

uint32_t slave_panel_12a0e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012A0E)
    QV_AT(0x012A0E) QV_JSR(0x012A0E, 0x012A14, sprites_44c4);        /*~ jsr $44C4.l */
    QV_AT(0x012A14) SET_A(1, 0x012A3A);                              // lea $12A3A(pc),a1
    QV_AT(0x012A18)                                                  /*~ nop */
    QV_AT(0x012A1A) QV_JSR(0x012A1A, 0x012A20, sprite_put);          /*~ jsr $7244.l */
    QV_AT(0x012A20) QV_JSR(0x012A20, 0x012A24, 0x012BFA);            /*~ bsr.w $12BFA */
    QV_AT(0x012A24) QV_JSR(0x012A24, 0x012A28, 0x012C5C);            /*~ bsr.w $12C5C */
    QV_AT(0x012A28) QV_JSR(0x012A28, 0x012A2C, 0x012A46);            /*~ bsr.w $12A46 */
    QV_AT(0x012A2C) QV_JSR(0x012A2C, 0x012A30, 0x012ACA);            /*~ bsr.w $12ACA */
    QV_AT(0x012A30) QV_JSR(0x012A30, 0x012A34, 0x012B14);            /*~ bsr.w $12B14 */
    QV_AT(0x012A34) QV_JSR(0x012A34, 0x012A38, 0x012CC0);            /*~ bsr.w $12CC0 */
    QV_AT(0x012A38) QV_RTS(0x012A38);                                // rts
    QV_END(slave_panel_12a0e)
}

uint32_t slave_panel_130d0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0130D0)
    QV_AT(0x0130D0) QV_JSR(0x0130D0, 0x0130D6, hud_reset_13848);     /*~ jsr $13848.l */
    QV_AT(0x0130D6) QV_JSR(0x0130D6, 0x0130DC, sprites_44c4);        /*~ jsr $44C4.l */
    QV_AT(0x0130DC) QV_JSR(0x0130DC, 0x0130E0, 0x0130FA);            /*~ bsr.w $130FA */
    QV_AT(0x0130E0) QV_JSR(0x0130E0, 0x0130E4, 0x01335C);            /*~ bsr.w $1335C */
    QV_AT(0x0130E4) QV_JSR(0x0130E4, 0x0130E8, 0x013184);            /*~ bsr.w $13184 */
    QV_AT(0x0130E8) QV_JSR(0x0130E8, 0x0130EC, 0x01313A);            /*~ bsr.w $1313A */
    QV_AT(0x0130EC) QV_JSR(0x0130EC, 0x0130F0, 0x01340C);            /*~ bsr.w $1340C */
    QV_AT(0x0130F0)                                                  /*~ nop */
    QV_AT(0x0130F2) QV_JSR(0x0130F2, 0x0130F8, 0x013256);            /*~ jsr $13256.l */
    QV_AT(0x0130F8) QV_RTS(0x0130F8);                                // rts
    QV_END(slave_panel_130d0)
}

const uint32_t panel_12a0e_cases[] = {0x012A0E, 0x012A14, 0x012A18, 0x012A1A, 0x012A20, 0x012A24,
                                      0x012A28, 0x012A2C, 0x012A30, 0x012A34, 0x012A38};
const uint32_t panel_130d0_cases[] = {0x0130D0, 0x0130D6, 0x0130DC, 0x0130E0, 0x0130E4,
                                      0x0130E8, 0x0130EC, 0x0130F0, 0x0130F2, 0x0130F8};

// The shape-set tables 0x129EE and 0x130B0 (four decoded instructions each)
// and the shape table 0x13400 (three), each running on into its routine.
constexpr x68_stretch rows[] = {
    x68_row(0x0129EE, 0x0129EE, 0x0129FA, 4, X68_RUNS_ON, 0x0129FE),
    x68_row(0x0130B0, 0x0130B0, 0x0130BC, 4, X68_RUNS_ON, 0x0130C0),
    x68_row(0x013400, 0x013400, 0x013408, 3, X68_RUNS_ON, 0x01340C),
};

}  // namespace

extern const qv_fn_desc slave_panel_screens_fns[] = {
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_header_129ee"),
    {"slave_screen_129fe", 0x0129FE, 0x012A0C, 4, slave_panel_screen<screen_129fe>, panel_screen_cases<0x0129FE>, 4},
    {"slave_panel_12a0e", 0x012A0E, 0x012A38, 11, slave_panel_12a0e, panel_12a0e_cases, std::size(panel_12a0e_cases)},
    SLAVE_TC_FN("slave_mode_901c24_a", tc_bsr_masked, mode_901c24_a, 0x012CDE, 10),
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_header_130b0"),
    {"slave_screen_130c0", 0x0130C0, 0x0130CE, 4, slave_panel_screen<screen_130c0>, panel_screen_cases<0x0130C0>, 4},
    {"slave_panel_130d0", 0x0130D0, 0x0130F8, 10, slave_panel_130d0, panel_130d0_cases, std::size(panel_130d0_cases)},
    SLAVE_TC_FN("slave_mode_901c24_b", tc_draw, mode_901c24_b, 0x0131A6, 11),
    x68_stretch_desc<&qvs_rt, rows, 2>("slave_table_13400"),
    SLAVE_TC_FN("slave_mode_901c24_c", tc_bsr, mode_901c24_c, 0x013426, 9),
};
extern const uint32_t slave_panel_screens_fns_n = std::size(slave_panel_screens_fns);
