// The ROM tables among the shot routines held as code (the curve table's
// first words, the fire-sound long table, the words after the range table
// routine): each runs the ROM's words and falls off at its span's end.
#include <gtest/gtest.h>

#include <vector>

#include "tests/exec68k/x68_test.h"

extern const qv_fn_desc master_play_support_fns[];
extern const uint32_t master_play_support_fns_n;
extern const qv_fn_desc master_lock_tests_fns[];
extern const uint32_t master_lock_tests_fns_n;

namespace shot_data_rows_test {

namespace {

using namespace enc;
constexpr uint32_t SP = 0x10F000;
const W ORI_W = immop(ORI, 'w', 0x0100, dn(0));   // 4 bytes

TEST(ShotDataRows, EachRowFallsOffAtItsEnd) {
    struct {
        uint32_t entry;
        int words;       // ori.w words put from the entry
        uint32_t next;   // where the row's last instruction ends
    } rows[] = {
        {0x027B3C, 2, 0x027B44},    // two instructions
        {0x02809A, 28, 0x02810A},   // up to the end of the long table
        {0x029D26, 14, 0x029D5E},   // up to the last word of the stretch
    };
    for (auto& k : rows) {
        SCOPED_TRACE(k.entry);
        x68t_fresh();
        uint32_t a = k.entry;
        for (int i = 0; i < k.words + 8; i++) a = x68t_put(a, ORI_W);
        ASSERT_TRUE(hx_register(qvm_rt, master_play_support_fns, master_play_support_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_lock_tests_fns, master_lock_tests_fns_n));
        qv_set_d<uint32_t>(qvm_cpu, 0, 0);
        hx_result r = hx_run(qvm_rt, k.entry, {.on_yield = {}, .sp = SP});
        EXPECT_FALSE(r.returned);
        EXPECT_EQ(r.fatal, 5);
        x68t_expect_traps({{k.entry, k.next, X68T_FELL}});
        EXPECT_EQ(qv_d<uint32_t>(qvm_cpu, 0), 0x0100u);
    }
}

}  // namespace

}  // namespace shot_data_rows_test
