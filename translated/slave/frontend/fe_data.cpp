// ROM tables between the front-end elements that the program also holds as
// instructions: positions, shapes and attributes of the carousel and marker
// elements and table words of their neighbours. Nothing runs them; entered,
// they execute what the ROM holds and fall off their end (or, for the x table
// of the line of six, run on into the marker after it).
#include "cpu68k/exec68k.h"

namespace {

constexpr x68_stretch rows[] = {
    x68_row(0x006AD8, 0x006AD8, 0x006AD8, 1, X68_FALLS_OFF, 0x006ADC),
    x68_row(0x006CAE, 0x006CAE, 0x006CB4, 4, X68_RUNS_ON, 0x006CBA),
    x68_row(0x006D3C, 0x006D3C, 0x006D48, 7, X68_FALLS_OFF, 0x006D4C),
    x68_row(0x006DB2, 0x006DB2, 0x006DC6, 9, X68_FALLS_OFF, 0x006DC8),
    x68_row(0x006ED6, 0x006ED6, 0x006ED6, 1, X68_FALLS_OFF, 0x006EDC),
    x68_row(0x006F66, 0x006F66, 0x006F96, 13, X68_FALLS_OFF, 0x006F9A),
    x68_row(0x00786C, 0x00786C, 0x00786C, 1, X68_FALLS_OFF, 0x007872),
    x68_row(0x007F1A, 0x007F1A, 0x007F1A, 1, X68_FALLS_OFF, 0x007F20),
};
template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvs_rt, rows, I>(name);
}

}  // namespace

extern const qv_fn_desc slave_fe_data_fns[] = {
    row<0>("slave_data_6ad8"), row<1>("slave_data_6cae"), row<2>("slave_data_6d3c"), row<3>("slave_data_6db2"),
    row<4>("slave_data_6ed6"), row<5>("slave_data_6f66"), row<6>("slave_data_786c"), row<7>("slave_data_7f1a"),
};
extern const uint32_t slave_fe_data_fns_n = sizeof slave_fe_data_fns / sizeof slave_fe_data_fns[0];
static_assert(sizeof rows / sizeof rows[0] == sizeof slave_fe_data_fns / sizeof slave_fe_data_fns[0]);
