// The step handlers of cursor chains A (vehicle type 0) and B (vehicle type 3).
//
// Each chain moves its cursor words 0x100AD0-0x100AD6 through two 16-entry
// ROM handler tables (chain A 0x036036/0x036076, chain B 0x03659E/0x0365DE),
// whose entries name the pairs below; a pair moves the two words of one group
// by raise, lower or recentre (the recentred word is always the second step).
// Chain A steps by 4; chain B steps 0x100AD2 and 0x100AD6 by 12.
#include <iterator>

#include "translated/master/cursors/step_families.h"

namespace {

// Describes the routines that move four 16-bit cursor words and turns the descriptions into one
// array of callable entries. Step rows give a name, a ROM entry, the word acted on, a step and a
// last value; pair rows refer to steps by ROM entry, not by table index. Control enters at a pair,
// runs its two steps in the listed order and returns. Both chains use the same four words, so they
// differ only in entries and step sizes.
constexpr uint32_t AD0 = 0x100AD0, AD2 = 0x100AD2, AD4 = 0x100AD4, AD6 = 0x100AD6;

// ---- chain A ------------------------------------------------------------------
constexpr cursor_step_desc a_recentre[] = {
    {"master_cursor_recentre_a0", 0x035FA4, AD0, 4, 0},
    {"master_cursor_recentre_a1", 0x035FC6, AD2, 4, 0},
    {"master_cursor_recentre_a2", 0x035FF2, AD4, 4, 0},
    {"master_cursor_recentre_a3", 0x036014, AD6, 4, 0},
};
// The last field is 159 in the raise rows and 0 in the recentre and lower rows. The entry in the
// second field is what a_pairs uses to name a step, so the two tables must change together.
constexpr cursor_step_desc a_raise[] = {
    {"master_cursor_raise_a0", 0x0360B6, AD0, 4, 159},
    {"master_cursor_raise_a1", 0x0360EC, AD2, 4, 159},
    {"master_cursor_raise_a2", 0x03613A, AD4, 4, 159},
    {"master_cursor_raise_a3", 0x036170, AD6, 4, 159},
};
// Each lower entry lies 28 bytes after the raise entry for the same word, for example 0x0360B6 +
// 28 = 0x0360D2.
constexpr cursor_step_desc a_lower[] = {
    {"master_cursor_lower_a0", 0x0360D2, AD0, 4, 0},
    {"master_cursor_lower_a1", 0x036108, AD2, 4, 0},
    {"master_cursor_lower_a2", 0x036156, AD4, 4, 0},
    {"master_cursor_lower_a3", 0x03618C, AD6, 4, 0},
};
// The first three addresses are the pair's two calls and its return; the last two are the steps
// called. Rows 0-8 cover every combination of raise, lower and recentre for AD0 and AD2, and rows
// 9-17 repeat that order for AD4 and AD6. Row 1 calls 0x0360B6 (raise AD0), then 0x036108 (lower
// AD2), and returns at 0x036126.
constexpr step_pair_desc a_pairs[] = {
    {"master_step_pair_a_035f9a", 0x035F9A, 0x035F9E, 0x035FA2, 0x035FA4, 0x035FC6},
    {"master_step_pair_a_036122", 0x036122, 0x036124, 0x036126, 0x0360B6, 0x036108},
    {"master_step_pair_a_036128", 0x036128, 0x03612A, 0x03612C, 0x0360B6, 0x0360EC},
    {"master_step_pair_a_03612e", 0x03612E, 0x036130, 0x036132, 0x0360D2, 0x036108},
    {"master_step_pair_a_036134", 0x036134, 0x036136, 0x036138, 0x0360D2, 0x0360EC},
    {"master_step_pair_a_0361be", 0x0361BE, 0x0361C2, 0x0361C6, 0x0360B6, 0x035FC6},
    {"master_step_pair_a_0361c8", 0x0361C8, 0x0361CC, 0x0361D0, 0x0360D2, 0x035FC6},
    {"master_step_pair_a_0361d2", 0x0361D2, 0x0361D6, 0x0361DA, 0x036108, 0x035FA4},
    {"master_step_pair_a_0361dc", 0x0361DC, 0x0361E0, 0x0361E4, 0x0360EC, 0x035FA4},
    {"master_step_pair_a_035fe8", 0x035FE8, 0x035FEC, 0x035FF0, 0x035FF2, 0x036014},
    {"master_step_pair_a_0361a6", 0x0361A6, 0x0361A8, 0x0361AA, 0x03613A, 0x03618C},
    {"master_step_pair_a_0361ac", 0x0361AC, 0x0361AE, 0x0361B0, 0x03613A, 0x036170},
    {"master_step_pair_a_0361b2", 0x0361B2, 0x0361B4, 0x0361B6, 0x036156, 0x03618C},
    {"master_step_pair_a_0361b8", 0x0361B8, 0x0361BA, 0x0361BC, 0x036156, 0x036170},
    {"master_step_pair_a_0361e6", 0x0361E6, 0x0361EA, 0x0361EE, 0x03613A, 0x036014},
    {"master_step_pair_a_0361f0", 0x0361F0, 0x0361F4, 0x0361F8, 0x036156, 0x036014},
    {"master_step_pair_a_0361fa", 0x0361FA, 0x0361FC, 0x036200, 0x03618C, 0x035FF2},
    {"master_step_pair_a_036202", 0x036202, 0x036206, 0x03620A, 0x036170, 0x035FF2},
};

// ---- chain B ------------------------------------------------------------------
constexpr cursor_step_desc b_recentre[] = {
    {"master_cursor_recentre_b0", 0x03650C, AD0, 4, 0},
    {"master_cursor_recentre_b1", 0x03652E, AD2, 4, 0},
    {"master_cursor_recentre_b2", 0x03655A, AD4, 4, 0},
    {"master_cursor_recentre_b3", 0x03657C, AD6, 4, 0},
};
// The step of 12 applies to raising and lowering only: b_recentre keeps 4 for AD2 and AD6 too.
constexpr cursor_step_desc b_raise[] = {
    {"master_cursor_raise_b0", 0x03661E, AD0, 4, 159},
    {"master_cursor_raise_b1", 0x036654, AD2, 12, 159},
    {"master_cursor_raise_b2", 0x0366A6, AD4, 4, 159},
    {"master_cursor_raise_b3", 0x0366DC, AD6, 12, 159},
};
// Entries for the words stepped by 12 lie 30 bytes after their raise, not 28: 0x036654 + 30 =
// 0x036672.
constexpr cursor_step_desc b_lower[] = {
    {"master_cursor_lower_b0", 0x03663A, AD0, 4, 0},
    {"master_cursor_lower_b1", 0x036672, AD2, 12, 0},
    {"master_cursor_lower_b2", 0x0366C2, AD4, 4, 0},
    {"master_cursor_lower_b3", 0x0366FA, AD6, 12, 0},
};
// Rows follow the order of a_pairs, so an index means the same pair of moves in both chains; only
// the step entries differ.
constexpr step_pair_desc b_pairs[] = {
    {"master_step_pair_b_036502", 0x036502, 0x036506, 0x03650A, 0x03650C, 0x03652E},
    {"master_step_pair_b_03668e", 0x03668E, 0x036690, 0x036692, 0x03661E, 0x036672},
    {"master_step_pair_b_036694", 0x036694, 0x036696, 0x036698, 0x03661E, 0x036654},
    {"master_step_pair_b_03669a", 0x03669A, 0x03669C, 0x03669E, 0x03663A, 0x036672},
    {"master_step_pair_b_0366a0", 0x0366A0, 0x0366A2, 0x0366A4, 0x03663A, 0x036654},
    {"master_step_pair_b_03672e", 0x03672E, 0x036732, 0x036736, 0x03661E, 0x03652E},
    {"master_step_pair_b_036738", 0x036738, 0x03673C, 0x036740, 0x03663A, 0x03652E},
    {"master_step_pair_b_036742", 0x036742, 0x036746, 0x03674A, 0x036672, 0x03650C},
    {"master_step_pair_b_03674c", 0x03674C, 0x036750, 0x036754, 0x036654, 0x03650C},
    {"master_step_pair_b_036550", 0x036550, 0x036554, 0x036558, 0x03655A, 0x03657C},
    {"master_step_pair_b_036716", 0x036716, 0x036718, 0x03671A, 0x0366A6, 0x0366FA},
    {"master_step_pair_b_03671c", 0x03671C, 0x03671E, 0x036720, 0x0366A6, 0x0366DC},
    {"master_step_pair_b_036722", 0x036722, 0x036724, 0x036726, 0x0366C2, 0x0366FA},
    {"master_step_pair_b_036728", 0x036728, 0x03672A, 0x03672C, 0x0366C2, 0x0366DC},
    {"master_step_pair_b_036756", 0x036756, 0x03675A, 0x03675E, 0x0366A6, 0x03657C},
    {"master_step_pair_b_036760", 0x036760, 0x036764, 0x036768, 0x0366C2, 0x03657C},
    {"master_step_pair_b_03676a", 0x03676A, 0x03676C, 0x036770, 0x0366FA, 0x03655A},
    {"master_step_pair_b_036772", 0x036772, 0x036776, 0x03677A, 0x0366DC, 0x03655A},
};

}  // namespace

// The row index is a template argument and must be a constant, hence the written-out list. A fifth
// row in a step table would need its own index here.
#define STEP_FNS4(F, T) F<T, 0>(), F<T, 1>(), F<T, 2>(), F<T, 3>()
// Covers indices 0 to 17, matching the 18 rows asserted for each pair table below.
#define STEP_PAIRS(T)                                                                                          \
    pair_fn<T, 0>(), pair_fn<T, 1>(), pair_fn<T, 2>(), pair_fn<T, 3>(), pair_fn<T, 4>(), pair_fn<T, 5>(),     \
        pair_fn<T, 6>(), pair_fn<T, 7>(), pair_fn<T, 8>(), pair_fn<T, 9>(), pair_fn<T, 10>(), pair_fn<T, 11>(), \
        pair_fn<T, 12>(), pair_fn<T, 13>(), pair_fn<T, 14>(), pair_fn<T, 15>(), pair_fn<T, 16>(), pair_fn<T, 17>()
// Chain A fills elements 0-29 and chain B 30-59, each as 12 steps followed by 18 pairs, so
// b_pairs[0] lands at 42. The explicit extern is needed because a namespace-scope const otherwise
// has internal linkage.
extern const qv_fn_desc master_step_handlers_fns[] = {
    STEP_FNS4(recentre_fn, a_recentre), STEP_FNS4(raise_fn, a_raise), STEP_FNS4(lower_fn, a_lower), STEP_PAIRS(a_pairs),
    STEP_FNS4(recentre_fn, b_recentre), STEP_FNS4(raise_fn, b_raise), STEP_FNS4(lower_fn, b_lower), STEP_PAIRS(b_pairs),
};
#undef STEP_FNS4
#undef STEP_PAIRS
// Carries the length to other translation units, where an array declared without a bound has no
// size to take.
extern const uint32_t master_step_handlers_fns_n = std::size(master_step_handlers_fns);
// 2 x (3 x 4 + 18) = 60. The step tables' own lengths are not part of this check.
static_assert(std::size(a_pairs) == 18 && std::size(b_pairs) == 18 && std::size(master_step_handlers_fns) == 60);
