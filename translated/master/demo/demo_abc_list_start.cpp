// Demo blocks A, B and C: the start of the eight-record list 0x104810 when
// the first demo record asks for an object of the list 0x104600 to be taken.
// One body (demo_pickups.h) over each copy's two ROM tables, which follow its
// rts.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_pickups.h"

namespace {

constexpr demo_list_start_desc start_a{0x03DAD6, 0x03DB76, 0x03DB96};
constexpr demo_list_start_desc start_b{0x040D8A, 0x040E2A, 0x040E4A};
constexpr demo_list_start_desc start_c{0x0422F6, 0x042396, 0x0423B6};
constexpr copy_cases start_a_cases = copy_cases_at(0x03DAD6, demo_list_start_off);
constexpr copy_cases start_b_cases = copy_cases_at(0x040D8A, demo_list_start_off);
constexpr copy_cases start_c_cases = copy_cases_at(0x0422F6, demo_list_start_off);

}  // namespace

extern const qv_fn_desc master_demo_abc_list_start_fns[] = {
    copy_fn_desc("master_demo_list_104810_start", start_a_cases, 38, master_demo_list_start<start_a>),
    copy_fn_desc("master_demo_list_104810_start_b", start_b_cases, 38, master_demo_list_start<start_b>),
    copy_fn_desc("master_demo_list_104810_start_c", start_c_cases, 38, master_demo_list_start<start_c>),
};
extern const uint32_t master_demo_abc_list_start_fns_n = std::size(master_demo_abc_list_start_fns);
