// The two stretches of ROM data among the hit routines that are present as
// data-stretch rows: each runs the ROM's words as they decode and runs on
// into the routine that follows it.
#include <gtest/gtest.h>

#include <vector>

#include "tests/exec68k/x68_test.h"
#include "tests/master/play/hits_fixture.h"

namespace hit_data_rows_test {

namespace {

using namespace enc;

const W ORI_W = immop(ORI, 'w', 0x0100, dn(0));   // 4 bytes
const W OR_B = {0x8602};                          // or.b d2,d3, 2 bytes

TEST(HitDataRows, FlashLevelTableRunsOnIntoTheFixedEntry) {
    hf::setup({0x025844});
    uint32_t a = 0x025844;
    for (int i = 0; i < 8; i++) a = x68t_put(a, ORI_W);
    ASSERT_EQ(a, 0x025864u);
    qv_set_d(qvm_cpu, 0, 0u);
    hx_result r = hx_run(qvm_rt, 0x025844, {.on_yield = {}, .sp = hf::SP});
    ASSERT_TRUE(r.returned && r.balanced && !r.fatal);
    EXPECT_EQ(r.insns, 8 + 1) << "eight words, then the stub of master_dsp_list_fixed_b3";
    EXPECT_TRUE(hx_calls_match({{hf::FIXED_B3, {{HX_D0, 0x0100, HX_W}}}}));
}

TEST(HitDataRows, TableBeforeTheSizedBoxTestRunsOnIntoIt) {
    hf::setup({0x02603C});
    uint32_t a = 0x02603C;
    for (int i = 0; i < 33; i++) a = x68t_put(a, ORI_W);
    for (int i = 0; i < 46; i++) a = x68t_put(a, OR_B);
    ASSERT_EQ(a, 0x02611Cu);
    hx_result r = hx_run(qvm_rt, 0x02603C, {.on_yield = {}, .sp = hf::SP});
    ASSERT_TRUE(r.returned && r.balanced && !r.fatal);
    EXPECT_EQ(r.insns, 79 + 1);
    EXPECT_TRUE(hx_calls_match({{0x02611C}}));
}

}  // namespace

}  // namespace hit_data_rows_test
