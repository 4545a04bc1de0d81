// The step handlers of cursor chain C (vehicle type 1): the routines that the
// four handler tables of master_select_steps_c name. They move the six
// cursor words 0x100AD0-0x100ADA: 0x100AD0, 0x100AD2, 0x100AD4 and 0x100AD6
// by 4, 0x100AD8 and 0x100ADA by 8 up and down; every word by 4 toward 79.
// The four handler tables (0x0377EA-0x0378E9) lie between the recentring
// routines and the steppers; they are data. Four singles exist twice, each
// copy a routine of its own with its own return address.
#include <iterator>

#include "translated/master/cursors/step_families.h"

namespace {

constexpr cursor_step_desc c_recentre[] = {
    {"master_cursor_recentre_c", 0x03770E, 0x100AD0, 4, 0},
    {"master_cursor_recentre_c", 0x037730, 0x100AD2, 4, 0},
    {"master_cursor_recentre_c", 0x037752, 0x100AD8, 4, 0},
    {"master_cursor_recentre_c", 0x037784, 0x100AD4, 4, 0},
    {"master_cursor_recentre_c", 0x0377A6, 0x100AD6, 4, 0},
    {"master_cursor_recentre_c", 0x0377C8, 0x100ADA, 4, 0},
};
constexpr cursor_step_desc c_raise[] = {
    {"master_cursor_raise_c", 0x0378EA, 0x100AD0, 4, 159},
    {"master_cursor_raise_c", 0x037920, 0x100AD2, 4, 159},
    {"master_cursor_raise_c", 0x037956, 0x100AD8, 8, 159},
    {"master_cursor_raise_c", 0x0379BE, 0x100AD4, 4, 159},
    {"master_cursor_raise_c", 0x0379F4, 0x100AD6, 4, 159},
    {"master_cursor_raise_c", 0x037A2A, 0x100ADA, 8, 159},
};
constexpr cursor_step_desc c_lower[] = {
    {"master_cursor_lower_c", 0x037906, 0x100AD0, 4, 0},
    {"master_cursor_lower_c", 0x03793C, 0x100AD2, 4, 0},
    {"master_cursor_lower_c", 0x037972, 0x100AD8, 8, 0},
    {"master_cursor_lower_c", 0x0379DA, 0x100AD4, 4, 0},
    {"master_cursor_lower_c", 0x037A10, 0x100AD6, 4, 0},
    {"master_cursor_lower_c", 0x037A46, 0x100ADA, 8, 0},
};
// entry, second call, rts, first step, second step
constexpr step_pair_desc c_pairs[] = {
    {"master_step_pair_c", 0x0376FE, 0x037702, 0x037706, 0x03770E, 0x037730},
    {"master_step_pair_c", 0x037774, 0x037778, 0x03777C, 0x037784, 0x0377A6},
    {"master_step_pair_c", 0x03798C, 0x037990, 0x037992, 0x0378EA, 0x03793C},
    {"master_step_pair_c", 0x037994, 0x037998, 0x03799A, 0x0378EA, 0x037920},
    {"master_step_pair_c", 0x03799C, 0x0379A0, 0x0379A2, 0x037906, 0x03793C},
    {"master_step_pair_c", 0x0379A4, 0x0379A8, 0x0379AC, 0x037906, 0x037920},
    {"master_step_pair_c", 0x037A60, 0x037A64, 0x037A66, 0x0379BE, 0x037A10},
    {"master_step_pair_c", 0x037A68, 0x037A6C, 0x037A6E, 0x0379BE, 0x0379F4},
    {"master_step_pair_c", 0x037A70, 0x037A74, 0x037A76, 0x0379DA, 0x037A10},
    {"master_step_pair_c", 0x037A78, 0x037A7C, 0x037A80, 0x0379DA, 0x0379F4},
};
// entry, rts, step
constexpr step_single_desc c_singles[] = {
    {"master_step_single_c", 0x037708, 0x03770C, 0x037752},
    {"master_step_single_c", 0x03777E, 0x037782, 0x0377C8},
    {"master_step_single_c", 0x0379AE, 0x0379B0, 0x037972},
    {"master_step_single_c", 0x0379B2, 0x0379B4, 0x037956},
    {"master_step_single_c", 0x0379B6, 0x0379B8, 0x037972},
    {"master_step_single_c", 0x0379BA, 0x0379BC, 0x037956},
    {"master_step_single_c", 0x037A82, 0x037A84, 0x037A46},
    {"master_step_single_c", 0x037A86, 0x037A88, 0x037A2A},
    {"master_step_single_c", 0x037A8A, 0x037A8C, 0x037A46},
    {"master_step_single_c", 0x037A8E, 0x037A90, 0x037A2A},
};

}  // namespace

extern const qv_fn_desc master_chain_c_handlers_fns[] = {
    recentre_fn<c_recentre, 0>(), recentre_fn<c_recentre, 1>(), recentre_fn<c_recentre, 2>(), recentre_fn<c_recentre, 3>(), recentre_fn<c_recentre, 4>(), recentre_fn<c_recentre, 5>(),
    raise_fn<c_raise, 0>(), raise_fn<c_raise, 1>(), raise_fn<c_raise, 2>(), raise_fn<c_raise, 3>(), raise_fn<c_raise, 4>(), raise_fn<c_raise, 5>(),
    lower_fn<c_lower, 0>(), lower_fn<c_lower, 1>(), lower_fn<c_lower, 2>(), lower_fn<c_lower, 3>(), lower_fn<c_lower, 4>(), lower_fn<c_lower, 5>(),
    pair_fn<c_pairs, 0>(), pair_fn<c_pairs, 1>(), pair_fn<c_pairs, 2>(), pair_fn<c_pairs, 3>(), pair_fn<c_pairs, 4>(), pair_fn<c_pairs, 5>(), pair_fn<c_pairs, 6>(), pair_fn<c_pairs, 7>(), pair_fn<c_pairs, 8>(), pair_fn<c_pairs, 9>(),
    single_fn<c_singles, 0>(), single_fn<c_singles, 1>(), single_fn<c_singles, 2>(), single_fn<c_singles, 3>(), single_fn<c_singles, 4>(), single_fn<c_singles, 5>(), single_fn<c_singles, 6>(), single_fn<c_singles, 7>(), single_fn<c_singles, 8>(), single_fn<c_singles, 9>(),
};
extern const uint32_t master_chain_c_handlers_fns_n = std::size(master_chain_c_handlers_fns);
static_assert(std::size(master_chain_c_handlers_fns) == 38);
