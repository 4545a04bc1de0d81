// The step handlers of cursor chain C (vehicle type 1): the routines that the
// four handler tables of master_select_steps_c name. They move the six
// cursor words 0x100AD0-0x100ADA: 0x100AD0, 0x100AD2, 0x100AD4 and 0x100AD6
// by 4, 0x100AD8 and 0x100ADA by 8 up and down; every word by 4 toward 79.
// The four handler tables (0x0377EA-0x0378E9) lie between the recentring
// routines and the steppers; they are data. Four singles exist twice, each
// copy a routine of its own with its own return address.
#include "translated/master/cursors/step_families.h"

namespace {

constexpr cursor_step_desc rc0{0x03770E, 0x100AD0, 4, 0}, rc1{0x037730, 0x100AD2, 4, 0},
    rc4{0x037752, 0x100AD8, 4, 0}, rc2{0x037784, 0x100AD4, 4, 0}, rc3{0x0377A6, 0x100AD6, 4, 0},
    rc5{0x0377C8, 0x100ADA, 4, 0};
constexpr cursor_step_desc up0{0x0378EA, 0x100AD0, 4, 159}, dn0{0x037906, 0x100AD0, 4, 0},
    up1{0x037920, 0x100AD2, 4, 159}, dn1{0x03793C, 0x100AD2, 4, 0}, up4{0x037956, 0x100AD8, 8, 159},
    dn4{0x037972, 0x100AD8, 8, 0}, up2{0x0379BE, 0x100AD4, 4, 159}, dn2{0x0379DA, 0x100AD4, 4, 0},
    up3{0x0379F4, 0x100AD6, 4, 159}, dn3{0x037A10, 0x100AD6, 4, 0}, up5{0x037A2A, 0x100ADA, 8, 159},
    dn5{0x037A46, 0x100ADA, 8, 0};

// Pairs: entry, second call, rts, first step, second step.
constexpr step_call_desc p_rc01{0x0376FE, 0x037702, 0x037706, 0x03770E, 0x037730},
    p_rc23{0x037774, 0x037778, 0x03777C, 0x037784, 0x0377A6},
    p_up0dn1{0x03798C, 0x037990, 0x037992, 0x0378EA, 0x03793C},
    p_up0up1{0x037994, 0x037998, 0x03799A, 0x0378EA, 0x037920},
    p_dn0dn1{0x03799C, 0x0379A0, 0x0379A2, 0x037906, 0x03793C},
    p_dn0up1{0x0379A4, 0x0379A8, 0x0379AC, 0x037906, 0x037920},
    p_up2dn3{0x037A60, 0x037A64, 0x037A66, 0x0379BE, 0x037A10},
    p_up2up3{0x037A68, 0x037A6C, 0x037A6E, 0x0379BE, 0x0379F4},
    p_dn2dn3{0x037A70, 0x037A74, 0x037A76, 0x0379DA, 0x037A10},
    p_dn2up3{0x037A78, 0x037A7C, 0x037A80, 0x0379DA, 0x0379F4};
// Singles: entry, -, rts, step.
constexpr step_call_desc s_rc4{0x037708, 0, 0x03770C, 0x037752, 0}, s_rc5{0x03777E, 0, 0x037782, 0x0377C8, 0},
    s_dn4a{0x0379AE, 0, 0x0379B0, 0x037972, 0}, s_up4a{0x0379B2, 0, 0x0379B4, 0x037956, 0},
    s_dn4b{0x0379B6, 0, 0x0379B8, 0x037972, 0}, s_up4b{0x0379BA, 0, 0x0379BC, 0x037956, 0},
    s_dn5a{0x037A82, 0, 0x037A84, 0x037A46, 0}, s_up5a{0x037A86, 0, 0x037A88, 0x037A2A, 0},
    s_dn5b{0x037A8A, 0, 0x037A8C, 0x037A46, 0}, s_up5b{0x037A8E, 0, 0x037A90, 0x037A2A, 0};

}  // namespace

extern const qv_fn_desc master_chain_c_handlers_fns[] = {
    step_pair_fn<p_rc01>(),      step_single_fn<s_rc4>(),     cursor_recentre_fn<rc0>(),  cursor_recentre_fn<rc1>(),
    cursor_recentre_fn<rc4>(),   step_pair_fn<p_rc23>(),      step_single_fn<s_rc5>(),    cursor_recentre_fn<rc2>(),
    cursor_recentre_fn<rc3>(),   cursor_recentre_fn<rc5>(),   cursor_raise_fn<up0>(),     cursor_lower_fn<dn0>(),
    cursor_raise_fn<up1>(),      cursor_lower_fn<dn1>(),      cursor_raise_fn<up4>(),     cursor_lower_fn<dn4>(),
    step_pair_fn<p_up0dn1>(),    step_pair_fn<p_up0up1>(),    step_pair_fn<p_dn0dn1>(),   step_pair_fn<p_dn0up1>(),
    step_single_fn<s_dn4a>(),    step_single_fn<s_up4a>(),    step_single_fn<s_dn4b>(),   step_single_fn<s_up4b>(),
    cursor_raise_fn<up2>(),      cursor_lower_fn<dn2>(),      cursor_raise_fn<up3>(),     cursor_lower_fn<dn3>(),
    cursor_raise_fn<up5>(),      cursor_lower_fn<dn5>(),      step_pair_fn<p_up2dn3>(),   step_pair_fn<p_up2up3>(),
    step_pair_fn<p_dn2dn3>(),    step_pair_fn<p_dn2up3>(),    step_single_fn<s_dn5a>(),   step_single_fn<s_up5a>(),
    step_single_fn<s_dn5b>(),    step_single_fn<s_up5b>(),
};
extern const uint32_t master_chain_c_handlers_fns_n = std::size(master_chain_c_handlers_fns);
