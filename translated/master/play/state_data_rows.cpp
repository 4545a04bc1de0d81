// ROM data among the state routines and the kind roots, held as lifted
// functions over the ROM's words (the data-stretch rules of the executor,
// cpu68k/exec68k.h); nothing calls them.
//
// - 0x00CDEE: the start-time words of master_state_game_start_ab.
// - 0x00FE70: the orbit path table of the state-41 entry.
// - 0x01109A: a word table of the replay state 0x010ED0.
// - 0x016AE0: in front of master_kind_root_dispatch_a; its second instruction
//   jumps to 0x00EAE4, which is no instruction (the dispatcher traps it).
// - 0x016DB6, 0x0170A2: in front of the kind-4 and kind-8 roots.
// - 0x0173C6, 0x017A2C: the first bytes of the two stage tables.
//
// Where only the span's words and count are known, the row ends after the
// last instruction decoded below the address that follows its last known
// one, and falls off there.
#include "cpu68k/exec68k.h"

namespace {

constexpr x68_end FALLS = X68_FALLS_OFF;

// entry, first, last, instructions, end, the address after the last instruction
constexpr x68_stretch rows[] = {
    x68_row_until(0x00cdee, 0x00cdee, 0x00cdfa, FALLS),   // three instructions
    x68_row_until(0x00fe70, 0x00fe70, 0x00fe78, FALLS),   // two: 0x00fe70, 0x00fe76
    x68_row_until(0x01109a, 0x01109a, 0x01109c, FALLS),   // one
    x68_row(0x016ae0, 0x016ae0, 0x016ae2, 2, FALLS, 0x016ae8),
    x68_row(0x016db6, 0x016db6, 0x016dce, 6, FALLS, 0x016dd4),
    x68_row(0x0170a2, 0x0170a2, 0x0170a2, 1, FALLS, 0x0170a8),
    x68_row(0x0173c6, 0x0173c6, 0x0173c6, 1, FALLS, 0x0173ca),
    x68_row(0x017a2c, 0x017a2c, 0x017a2c, 1, FALLS, 0x017a30),
};

template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvm_rt, rows, I>(name);
}

}  // namespace

extern const qv_fn_desc master_state_data_rows_fns[] = {
    row<0>("master_start_time_table"), row<1>("master_orbit_path_table"), row<2>("master_replay_word_table"),
    row<3>("master_data_016ae0"),      row<4>("master_data_016db6"),      row<5>("master_data_0170a2"),
    row<6>("master_stage_table_head"), row<7>("master_stage_table_b_head"),
};
extern const uint32_t master_state_data_rows_fns_n = sizeof master_state_data_rows_fns / sizeof master_state_data_rows_fns[0];
static_assert(sizeof rows / sizeof rows[0] == sizeof master_state_data_rows_fns / sizeof master_state_data_rows_fns[0]);
