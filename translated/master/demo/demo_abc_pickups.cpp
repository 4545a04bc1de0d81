// Demo blocks A, B and C: the items and the bonus item that the replayed own
// vehicle reaches, and the bonus placed while the own bar is low. Each block
// carries its own copy of the three routines (bodies in demo_pickups.h);
// block A's item pick-up sets no flag and no sound, so it always publishes 0
// in 0x901F60. Only the item pick-ups of B and C have callers; their bonus
// routines are present as the blocks carry them.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_pickups.h"

namespace {

constexpr demo_pickup_desc items_a{0x03D7E4, 0x10D374}, items_b{0x040A94, 0x10D3BA}, items_c{0x042000, 0x10D3CE};
constexpr demo_pickup_desc bonus_a{0x03D8A4, 0x10D374}, bonus_b{0x040B6C, 0x10D3BA}, bonus_c{0x0420D8, 0x10D3CE};

constexpr copy_cases items_a_cases = copy_cases_at(0x03D7E4, demo_items_plain_off);
constexpr copy_cases items_b_cases = copy_cases_at(0x040A94, demo_items_marked_off);
constexpr copy_cases items_c_cases = copy_cases_at(0x042000, demo_items_marked_off);
constexpr copy_cases place_a_cases = copy_cases_at(0x03D870, demo_bonus_place_off);
constexpr copy_cases place_b_cases = copy_cases_at(0x040B38, demo_bonus_place_off);
constexpr copy_cases place_c_cases = copy_cases_at(0x0420A4, demo_bonus_place_off);
constexpr copy_cases bonus_a_cases = copy_cases_at(0x03D8A4, demo_bonus_pickup_off);
constexpr copy_cases bonus_b_cases = copy_cases_at(0x040B6C, demo_bonus_pickup_off);
constexpr copy_cases bonus_c_cases = copy_cases_at(0x0420D8, demo_bonus_pickup_off);

}  // namespace

extern const qv_fn_desc master_demo_abc_pickups_fns[] = {
    copy_fn_desc("master_demo_items_pickup", items_a_cases, 30, master_demo_items_pickup_plain<items_a>),
    copy_fn_desc("master_demo_bonus_place", place_a_cases, 9, master_demo_bonus_place_at<0x03D870>),
    copy_fn_desc("master_demo_bonus_pickup", bonus_a_cases, 19, master_demo_bonus_pickup_at<bonus_a>),
    copy_fn_desc("master_demo_items_pickup_b", items_b_cases, 33, master_demo_items_pickup_marked<items_b>),
    copy_fn_desc("master_demo_bonus_place_b", place_b_cases, 9, master_demo_bonus_place_at<0x040B38>),
    copy_fn_desc("master_demo_bonus_pickup_b", bonus_b_cases, 19, master_demo_bonus_pickup_at<bonus_b>),
    copy_fn_desc("master_demo_items_pickup_c", items_c_cases, 33, master_demo_items_pickup_marked<items_c>),
    copy_fn_desc("master_demo_bonus_place_c", place_c_cases, 9, master_demo_bonus_place_at<0x0420A4>),
    copy_fn_desc("master_demo_bonus_pickup_c", bonus_c_cases, 19, master_demo_bonus_pickup_at<bonus_c>),
};
extern const uint32_t master_demo_abc_pickups_fns_n = std::size(master_demo_abc_pickups_fns);
