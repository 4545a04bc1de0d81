// The step handlers of cursor chain D (vehicle type 4): the routines that the
// two handler tables of master_select_steps_d (0x037D3C, 0x037D7C) can name.
// Four groups of two words: the cursor words 0x100AD0/0x100AD2 and
// 0x100AD4/0x100AD6 move by 8 (at most 159, at least 0) or by 4 toward 79;
// the words 0x10D366/0x10D368 and 0x10D36A/0x10D36C by 1 (at most 39, at
// least 0) or by 1 toward 19, both at once. No routine reads the words of the
// last two groups.
#include "translated/master/cursors/step_families.h"

namespace {

constexpr cursor_step_desc rc0{0x037CAA, 0x100AD0, 4, 0}, rc1{0x037CCC, 0x100AD2, 4, 0},
    rc2{0x037CF8, 0x100AD4, 4, 0}, rc3{0x037D1A, 0x100AD6, 4, 0};
constexpr cursor_step_desc up0{0x037DBC, 0x100AD0, 8, 159}, dn0{0x037DD8, 0x100AD0, 8, 0},
    up1{0x037DF2, 0x100AD2, 8, 159}, dn1{0x037E0E, 0x100AD2, 8, 0}, up2{0x037E62, 0x100AD4, 8, 159},
    dn2{0x037E7E, 0x100AD4, 8, 0}, up3{0x037E98, 0x100AD6, 8, 159}, dn3{0x037EB4, 0x100AD6, 8, 0};
constexpr cursor_step_desc up4{0x0385BA, 0x10D366, 1, 39}, dn4{0x0385D6, 0x10D366, 1, 0},
    up5{0x0385F0, 0x10D368, 1, 39}, dn5{0x03860C, 0x10D368, 1, 0}, up6{0x03863E, 0x10D36A, 1, 39},
    dn6{0x03865A, 0x10D36A, 1, 0}, up7{0x038674, 0x10D36C, 1, 39}, dn7{0x038690, 0x10D36C, 1, 0};
constexpr recentre_pair_desc rp45{0x0384B6, 0x10D366, 0x10D368}, rp67{0x0384F8, 0x10D36A, 0x10D36C};

// Pairs: entry, second call, rts, first step, second step.
constexpr step_call_desc p_rc01{0x037CA0, 0x037CA4, 0x037CA8, 0x037CAA, 0x037CCC},
    p_up0dn1{0x037E28, 0x037E2A, 0x037E2C, 0x037DBC, 0x037E0E},
    p_up0up1{0x037E2E, 0x037E30, 0x037E32, 0x037DBC, 0x037DF2},
    p_dn0dn1{0x037E34, 0x037E36, 0x037E38, 0x037DD8, 0x037E0E},
    p_dn0up1{0x037E3A, 0x037E3C, 0x037E3E, 0x037DD8, 0x037DF2},
    p_up0rc1{0x037E40, 0x037E44, 0x037E48, 0x037DBC, 0x037CCC},
    p_dn0rc1{0x037E4A, 0x037E4C, 0x037E50, 0x037DD8, 0x037CCC},
    p_dn1rc0{0x037E52, 0x037E54, 0x037E58, 0x037E0E, 0x037CAA},
    p_up1rc0{0x037E5A, 0x037E5C, 0x037E60, 0x037DF2, 0x037CAA},
    p_rc23{0x037CEE, 0x037CF2, 0x037CF6, 0x037CF8, 0x037D1A},
    p_up2dn3{0x037ECE, 0x037ED0, 0x037ED2, 0x037E62, 0x037EB4},
    p_up2up3{0x037ED4, 0x037ED6, 0x037ED8, 0x037E62, 0x037E98},
    p_dn2dn3{0x037EDA, 0x037EDC, 0x037EDE, 0x037E7E, 0x037EB4},
    p_dn2up3{0x037EE0, 0x037EE2, 0x037EE4, 0x037E7E, 0x037E98},
    p_up2rc3{0x037EE6, 0x037EEA, 0x037EEE, 0x037E62, 0x037D1A},
    p_dn2rc3{0x037EF0, 0x037EF2, 0x037EF6, 0x037E7E, 0x037D1A},
    p_dn3rc2{0x037EF8, 0x037EFA, 0x037EFE, 0x037EB4, 0x037CF8},
    p_up3rc2{0x037F00, 0x037F02, 0x037F06, 0x037E98, 0x037CF8},
    p_up4dn5{0x038626, 0x038628, 0x03862A, 0x0385BA, 0x03860C},
    p_up4up5{0x03862C, 0x03862E, 0x038630, 0x0385BA, 0x0385F0},
    p_dn4dn5{0x038632, 0x038634, 0x038636, 0x0385D6, 0x03860C},
    p_dn4up5{0x038638, 0x03863A, 0x03863C, 0x0385D6, 0x0385F0},
    p_up6dn7{0x0386AA, 0x0386AC, 0x0386AE, 0x03863E, 0x038690},
    p_up6up7{0x0386B0, 0x0386B2, 0x0386B4, 0x03863E, 0x038674},
    p_dn6dn7{0x0386B6, 0x0386B8, 0x0386BA, 0x03865A, 0x038690},
    p_dn6up7{0x0386BC, 0x0386BE, 0x0386C0, 0x03865A, 0x038674};

}  // namespace

extern const qv_fn_desc master_chain_d_handlers_fns[] = {
    step_pair_fn<p_rc01>(),     cursor_recentre_fn<rc0>(), cursor_recentre_fn<rc1>(), step_pair_fn<p_rc23>(),
    cursor_recentre_fn<rc2>(),  cursor_recentre_fn<rc3>(), cursor_raise_fn<up0>(),    cursor_lower_fn<dn0>(),
    cursor_raise_fn<up1>(),     cursor_lower_fn<dn1>(),    step_pair_fn<p_up0dn1>(),  step_pair_fn<p_up0up1>(),
    step_pair_fn<p_dn0dn1>(),   step_pair_fn<p_dn0up1>(),  step_pair_fn<p_up0rc1>(),  step_pair_fn<p_dn0rc1>(),
    step_pair_fn<p_dn1rc0>(),   step_pair_fn<p_up1rc0>(),  cursor_raise_fn<up2>(),    cursor_lower_fn<dn2>(),
    cursor_raise_fn<up3>(),     cursor_lower_fn<dn3>(),    step_pair_fn<p_up2dn3>(),  step_pair_fn<p_up2up3>(),
    step_pair_fn<p_dn2dn3>(),   step_pair_fn<p_dn2up3>(),  step_pair_fn<p_up2rc3>(),  step_pair_fn<p_dn2rc3>(),
    step_pair_fn<p_dn3rc2>(),   step_pair_fn<p_up3rc2>(),  recentre_pair_fn<rp45>(),  recentre_pair_fn<rp67>(),
    cursor_raise_fn<up4>(),     cursor_lower_fn<dn4>(),    cursor_raise_fn<up5>(),    cursor_lower_fn<dn5>(),
    step_pair_fn<p_up4dn5>(),   step_pair_fn<p_up4up5>(),  step_pair_fn<p_dn4dn5>(),  step_pair_fn<p_dn4up5>(),
    cursor_raise_fn<up6>(),     cursor_lower_fn<dn6>(),    cursor_raise_fn<up7>(),    cursor_lower_fn<dn7>(),
    step_pair_fn<p_up6dn7>(),   step_pair_fn<p_up6up7>(),  step_pair_fn<p_dn6dn7>(),  step_pair_fn<p_dn6up7>(),
};
extern const uint32_t master_chain_d_handlers_fns_n = std::size(master_chain_d_handlers_fns);
