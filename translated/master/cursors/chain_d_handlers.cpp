// The step handlers of cursor chain D (vehicle type 4): the routines that the
// two handler tables of master_select_steps_d (0x037D3C, 0x037D7C) can name.
// Four groups of two words: the cursor words 0x100AD0/0x100AD2 and
// 0x100AD4/0x100AD6 move by 8 (at most 159, at least 0) or by 4 toward 79;
// the words 0x10D366/0x10D368 and 0x10D36A/0x10D36C by 1 (at most 39, at
// least 0) or by 1 toward 19, both at once. No routine reads the words of the
// last two groups.
#include <array>
#include <iterator>

#include "translated/master/cursors/step_families.h"

namespace {

// Steps the pose cursor words of chain D, one word or two per routine. Each routine is a row in a
// constexpr table, and a template indexed by row number turns that row into a descriptor for the
// exported list at the end. Two-word routines mostly hold no stepping code: a pair row names the
// entry addresses of two one-word routines from the recentre, raise and lower tables, so an entry
// changed in one of these must change in the pair rows too. Only the two recentre pairs step both
// of their words inline.
constexpr cursor_step_desc d_recentre[] = {
    {"master_cursor_recentre_d", 0x037CAA, 0x100AD0, 4, 0},
    {"master_cursor_recentre_d", 0x037CCC, 0x100AD2, 4, 0},
    {"master_cursor_recentre_d", 0x037CF8, 0x100AD4, 4, 0},
    {"master_cursor_recentre_d", 0x037D1A, 0x100AD6, 4, 0},
};
// The last two columns are the step and the upper limit, so the first four rows move by 8 up to
// 159 and the last four by 1 up to 39. The pair rows refer to these routines by entry address: the
// pair at 0x037E28 names 0x037DBC, which raises 0x100AD0, and then 0x037E0E from the lower table
// for 0x100AD2.
constexpr cursor_step_desc d_raise[] = {
    {"master_cursor_raise_d", 0x037DBC, 0x100AD0, 8, 159},
    {"master_cursor_raise_d", 0x037DF2, 0x100AD2, 8, 159},
    {"master_cursor_raise_d", 0x037E62, 0x100AD4, 8, 159},
    {"master_cursor_raise_d", 0x037E98, 0x100AD6, 8, 159},
    {"master_cursor_raise_d", 0x0385BA, 0x10D366, 1, 39},
    {"master_cursor_raise_d", 0x0385F0, 0x10D368, 1, 39},
    {"master_cursor_raise_d", 0x03863E, 0x10D36A, 1, 39},
    {"master_cursor_raise_d", 0x038674, 0x10D36C, 1, 39},
};
// Rows stand in the same word order as the raise table, so one index means the same cursor word in
// both. The limit column is 0 throughout, whatever the step.
constexpr cursor_step_desc d_lower[] = {
    {"master_cursor_lower_d", 0x037DD8, 0x100AD0, 8, 0},
    {"master_cursor_lower_d", 0x037E0E, 0x100AD2, 8, 0},
    {"master_cursor_lower_d", 0x037E7E, 0x100AD4, 8, 0},
    {"master_cursor_lower_d", 0x037EB4, 0x100AD6, 8, 0},
    {"master_cursor_lower_d", 0x0385D6, 0x10D366, 1, 0},
    {"master_cursor_lower_d", 0x03860C, 0x10D368, 1, 0},
    {"master_cursor_lower_d", 0x03865A, 0x10D36A, 1, 0},
    {"master_cursor_lower_d", 0x038690, 0x10D36C, 1, 0},
};
// entry, second call, rts, first step, second step
constexpr step_pair_desc d_pairs[] = {
    {"master_step_pair_d", 0x037CA0, 0x037CA4, 0x037CA8, 0x037CAA, 0x037CCC},
    {"master_step_pair_d", 0x037E28, 0x037E2A, 0x037E2C, 0x037DBC, 0x037E0E},
    {"master_step_pair_d", 0x037E2E, 0x037E30, 0x037E32, 0x037DBC, 0x037DF2},
    {"master_step_pair_d", 0x037E34, 0x037E36, 0x037E38, 0x037DD8, 0x037E0E},
    {"master_step_pair_d", 0x037E3A, 0x037E3C, 0x037E3E, 0x037DD8, 0x037DF2},
    {"master_step_pair_d", 0x037E40, 0x037E44, 0x037E48, 0x037DBC, 0x037CCC},
    {"master_step_pair_d", 0x037E4A, 0x037E4C, 0x037E50, 0x037DD8, 0x037CCC},
    {"master_step_pair_d", 0x037E52, 0x037E54, 0x037E58, 0x037E0E, 0x037CAA},
    {"master_step_pair_d", 0x037E5A, 0x037E5C, 0x037E60, 0x037DF2, 0x037CAA},
    {"master_step_pair_d", 0x037CEE, 0x037CF2, 0x037CF6, 0x037CF8, 0x037D1A},
    {"master_step_pair_d", 0x037ECE, 0x037ED0, 0x037ED2, 0x037E62, 0x037EB4},
    {"master_step_pair_d", 0x037ED4, 0x037ED6, 0x037ED8, 0x037E62, 0x037E98},
    {"master_step_pair_d", 0x037EDA, 0x037EDC, 0x037EDE, 0x037E7E, 0x037EB4},
    {"master_step_pair_d", 0x037EE0, 0x037EE2, 0x037EE4, 0x037E7E, 0x037E98},
    {"master_step_pair_d", 0x037EE6, 0x037EEA, 0x037EEE, 0x037E62, 0x037D1A},
    {"master_step_pair_d", 0x037EF0, 0x037EF2, 0x037EF6, 0x037E7E, 0x037D1A},
    {"master_step_pair_d", 0x037EF8, 0x037EFA, 0x037EFE, 0x037EB4, 0x037CF8},
    {"master_step_pair_d", 0x037F00, 0x037F02, 0x037F06, 0x037E98, 0x037CF8},
    {"master_step_pair_d", 0x038626, 0x038628, 0x03862A, 0x0385BA, 0x03860C},
    {"master_step_pair_d", 0x03862C, 0x03862E, 0x038630, 0x0385BA, 0x0385F0},
    {"master_step_pair_d", 0x038632, 0x038634, 0x038636, 0x0385D6, 0x03860C},
    {"master_step_pair_d", 0x038638, 0x03863A, 0x03863C, 0x0385D6, 0x0385F0},
    {"master_step_pair_d", 0x0386AA, 0x0386AC, 0x0386AE, 0x03863E, 0x038690},
    {"master_step_pair_d", 0x0386B0, 0x0386B2, 0x0386B4, 0x03863E, 0x038674},
    {"master_step_pair_d", 0x0386B6, 0x0386B8, 0x0386BA, 0x03865A, 0x038690},
    {"master_step_pair_d", 0x0386BC, 0x0386BE, 0x0386C0, 0x03865A, 0x038674},
};

// master_cursor_recentre_pair: W1, then W2, moved by 1 toward 19 (thirteen
// instructions; each half is the recentre family's sequence with 19 and 1).
struct recentre_pair_desc {
    // Address of the first instruction. The others follow from it: the second half starts at entry
    // + 32 and the rts sits at entry + 64.
    uint32_t entry;
    uint32_t w1, w2;
};
// The two routines lie back to back: 0x0384B6 + 64 is the rts at 0x0384F6, and its 2 bytes lead to
// the next entry, 0x0384F8.
constexpr recentre_pair_desc d_recentre_pairs[] = {{0x0384B6, 0x10D366, 0x10D368}, {0x0384F8, 0x10D36A, 0x10D36C}};

}  // namespace

// From B: the word W by 1 toward 19; NEXT labels B + 32.
#define RECENTRE_BY_ONE(B, P, W, NEXT)                                                                       \
    QV_ATL(B + 0, P##0) qv_cmpi_at<uint16_t>(rt, 19, W); /* cmpi.w #19,W */                                  \
    QV_ATL(B + 8, P##8) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 8, B + 32, NEXT); /* beq.w */                     \
    QV_ATL(B + 12, P##12) QV_BCCL(qv_cond(c, QV_CC_MI), B + 12, B + 26, P##26); /* bmi.w */                 \
    QV_ATL(B + 16, P##16) qv_subi_at<uint16_t>(rt, 1, W); /* subq.w #1,W */                                 \
    QV_ATL(B + 22, P##22) QV_GOTOL(B + 22, B + 32, NEXT); /* bra.w */                                       \
    QV_ATL(B + 26, P##26) qv_addi_at<uint16_t>(rt, 1, W); /* addq.w #1,W */

// A first word already at 19 skips only its own half: the branch goes to the second half, not to
// the rts, so the second word still gets its step. The sign of W - 19 picks the direction, so 25
// becomes 24 and 10 becomes 11. A step of 1 cannot jump over 19, and a word that reaches it stays
// there.
template <size_t I>
uint32_t master_cursor_recentre_pair(uint32_t pc) {
    // Constexpr, so that the entry and both word addresses are compile-time constants in each
    // instantiation.
    constexpr recentre_pair_desc K = d_recentre_pairs[I];
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    RECENTRE_BY_ONE(E, w1_, K.w1, w2_0)
    RECENTRE_BY_ONE(E + 32, w2_, K.w2, ret)
    QV_ATL(E + 64, ret) QV_RTS(E + 64);                                                            // rts
    QV_END((master_cursor_recentre_pair<I>))
}

#undef RECENTRE_BY_ONE

namespace {
// Start of each of the thirteen instructions, counted from the entry. The first six belong to the
// first half, the next six are the same plus 32 (26 becomes 58), and 64 is the rts. They must
// match the offsets used in the stepping macro and the function above.
constexpr uint16_t recentre_pair_offsets[] = {0, 8, 12, 16, 22, 26, 32, 40, 44, 48, 54, 58, 64};
// With row 1 the addresses run from 0x0384F8 to 0x038538.
template <size_t I>
constexpr step_cases recentre_pair_cases = step_cases_at(d_recentre_pairs[I].entry, recentre_pair_offsets);
// Case list, entry address and function must all take the same I, otherwise the descriptor would
// pair one routine's addresses with the other's code.
template <size_t I>
constexpr qv_fn_desc recentre_pair_fn() {
    return step_fn_desc<recentre_pair_cases<I>>("master_cursor_recentre_pair", d_recentre_pairs[I].entry,
                                                master_cursor_recentre_pair<I>);
}
}  // namespace

// Each table row is instantiated here by its index, so a new row also needs its own entry in this
// list. The extern is needed because a const object at namespace scope otherwise has internal
// linkage and other source files could not link to it.
extern const qv_fn_desc master_chain_d_handlers_fns[] = {
    recentre_fn<d_recentre, 0>(), recentre_fn<d_recentre, 1>(), recentre_fn<d_recentre, 2>(), recentre_fn<d_recentre, 3>(),
    raise_fn<d_raise, 0>(), raise_fn<d_raise, 1>(), raise_fn<d_raise, 2>(), raise_fn<d_raise, 3>(), raise_fn<d_raise, 4>(), raise_fn<d_raise, 5>(), raise_fn<d_raise, 6>(), raise_fn<d_raise, 7>(),
    lower_fn<d_lower, 0>(), lower_fn<d_lower, 1>(), lower_fn<d_lower, 2>(), lower_fn<d_lower, 3>(), lower_fn<d_lower, 4>(), lower_fn<d_lower, 5>(), lower_fn<d_lower, 6>(), lower_fn<d_lower, 7>(),
    pair_fn<d_pairs, 0>(), pair_fn<d_pairs, 1>(), pair_fn<d_pairs, 2>(), pair_fn<d_pairs, 3>(), pair_fn<d_pairs, 4>(), pair_fn<d_pairs, 5>(), pair_fn<d_pairs, 6>(), pair_fn<d_pairs, 7>(), pair_fn<d_pairs, 8>(), pair_fn<d_pairs, 9>(), pair_fn<d_pairs, 10>(), pair_fn<d_pairs, 11>(), pair_fn<d_pairs, 12>(), pair_fn<d_pairs, 13>(), pair_fn<d_pairs, 14>(), pair_fn<d_pairs, 15>(), pair_fn<d_pairs, 16>(), pair_fn<d_pairs, 17>(), pair_fn<d_pairs, 18>(), pair_fn<d_pairs, 19>(), pair_fn<d_pairs, 20>(), pair_fn<d_pairs, 21>(), pair_fn<d_pairs, 22>(), pair_fn<d_pairs, 23>(), pair_fn<d_pairs, 24>(), pair_fn<d_pairs, 25>(),
    recentre_pair_fn<0>(), recentre_pair_fn<1>(),
};
// Taken from the array itself, so the count follows when entries are added or removed.
extern const uint32_t master_chain_d_handlers_fns_n = std::size(master_chain_d_handlers_fns);
// 4 recentre, 8 raise, 8 lower, 26 pair and 2 recentre-pair routines make 48. Only the total is
// checked, not that each index appears once, so compare the indices with the tables when editing
// the list.
static_assert(std::size(master_chain_d_handlers_fns) == 48);
