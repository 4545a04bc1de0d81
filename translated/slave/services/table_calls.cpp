// Table dispatchers of the play display and the stepped screens: each reads a
// selector word (a part number, an option word, a phase or step word), keeps
// its low bits or not, and calls the routine of its ROM table for the value.
// The phase dispatcher 0x16CE0 and the three step dispatchers of the stepped
// screens append the placeholder sprite first, 0x16D74 switches the display
// on first, and 0x197B2 returns at once while its switch word is 0. An index
// past a table dispatches whatever the ROM holds there, as the program does.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/slave/services/state_jump.h"
#include "translated/slave/services/table_call.h"

namespace {

constexpr uint32_t sprite_dummy = 0x01CAB2, display_off = 0x106000;

// Masked, the table right after the rts: the state words' jump routine.
constexpr slave_state_jump_desc part_902014 = {0x016CBC, 0x902014, 1};
constexpr slave_state_jump_desc phase_901f44 = {0x019458, 0x901F44, 3};
constexpr slave_state_jump_desc part_902010 = {0x01A308, 0x902010, 3};
const uint32_t part_902014_cases[] = SLAVE_STATE_JUMP_CASES(0x016CBC);
const uint32_t phase_901f44_cases[] = SLAVE_STATE_JUMP_CASES(0x019458);
const uint32_t part_902010_cases[] = SLAVE_STATE_JUMP_CASES(0x01A308);

constexpr slave_table_call_desc phase_901e8a = {0x016CE0, 0x901E8A, 0, 0x016CFE, sprite_dummy, 0};
constexpr slave_table_call_desc part_901c26 = {0x016D74, 0x901C26, 1, 0x016D96, display_off, 0};
constexpr slave_table_call_desc part_901d70 = {0x0197B2, 0x901D70, 0, 0x01983C, 0x901D74, 0};
constexpr slave_table_call_desc stepper_127a2 = {0x0127A2, 0x106002, 3, 0x0127C4, sprite_dummy, 0};
constexpr slave_table_call_desc stepper_12966 = {0x012966, 0x106002, 3, 0x012988, sprite_dummy, 0};
constexpr slave_table_call_desc stepper_13028 = {0x013028, 0x106002, 3, 0x01304A, sprite_dummy, 0};

// The placeholder sprite alone.
uint32_t slave_sprite_dummy_entry(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019E20)
    QV_AT(0x019E20) QV_JSR(0x019E20, 0x019E26, sprite_dummy);   /*~ jsr $1CAB2.l */
    QV_AT(0x019E26) QV_RTS(0x019E26);                           // rts
    QV_END(slave_sprite_dummy_entry)
}
const uint32_t sprite_dummy_entry_cases[] = {0x019E20, 0x019E26};

// The table 0x16CD8 as its two decoded instructions, running on into the
// phase dispatcher behind it.
constexpr x68_stretch rows[] = {
    x68_row(0x016CD8, 0x016CD8, 0x016CDC, 2, X68_RUNS_ON, 0x016CE0),
};

}  // namespace

extern const qv_fn_desc slave_table_calls_fns[] = {
    SLAVE_TC_FN("slave_stepper_127a2", tc_jsr_masked, stepper_127a2, 0x0127C2, 10),
    SLAVE_TC_FN("slave_stepper_12966", tc_jsr_masked, stepper_12966, 0x012986, 10),
    SLAVE_TC_FN("slave_stepper_13028", tc_jsr_masked, stepper_13028, 0x013048, 10),
    {"slave_part_902014", 0x016CBC, 0x016CD6, 9, slave_state_jump<part_902014>, part_902014_cases, 9},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_table_16cd8"),
    SLAVE_TC_FN("slave_phase_901e8a", tc_jsr, phase_901e8a, 0x016CFC, 9),
    SLAVE_TC_FN("slave_part_901c26", tc_clear_masked, part_901c26, 0x016D94, 10),
    {"slave_phase_901f44", 0x019458, 0x019472, 9, slave_state_jump<phase_901f44>, phase_901f44_cases, 9},
    SLAVE_TC_FN("slave_part_901d70", tc_gate, part_901d70, 0x0197D2, 10),
    {"slave_sprite_dummy_entry", 0x019E20, 0x019E26, 2, slave_sprite_dummy_entry, sprite_dummy_entry_cases,
     std::size(sprite_dummy_entry_cases)},
    {"slave_part_902010", 0x01A308, 0x01A322, 9, slave_state_jump<part_902010>, part_902010_cases, 9},
};
extern const uint32_t slave_table_calls_fns_n = std::size(slave_table_calls_fns);
