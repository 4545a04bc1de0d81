// ROM data among the state routines and the kind roots, run as the ROM's
// words decode: each row ends where its span ends (falling off, or its own
// jump), with one budget unit per decoded instruction.
#include <gtest/gtest.h>

#include <vector>

#include "tests/exec68k/x68_test.h"

extern const qv_fn_desc master_state_data_rows_fns[];
extern const uint32_t master_state_data_rows_fns_n;

namespace state_data_rows_test {

namespace {

using namespace enc;
constexpr uint32_t SP = 0x10F000;

// ori.l #v,d0 (6 bytes), ori.w #v,d0 (4), or.b d2,d3 (2), ori.l #v,<abs>.l (10)
const W ORI_L = immop(ORI, 'l', 0x00010000, dn(0));
const W ORI_W = immop(ORI, 'w', 0x0100, dn(0));
const W OR_B = {0x8602};
const W ORI_L_ABS = immop(ORI, 'l', 0x00000001, absl(0x100400));

TEST(StateDataRows, EachRowFallsOffAfterItsSpan) {
    struct {
        uint32_t entry;
        std::vector<W> words;
        uint32_t next;   // where the last of the row's instructions ends
    } rows[] = {
        {0x00CDEE, {ORI_L, ORI_W, OR_B}, 0x00CDFA},
        {0x00FE70, {ORI_L, ORI_L_ABS}, 0x00FE80},   // the second reaches past the words known
        {0x01109A, {ORI_W}, 0x01109E},
        {0x016DB6, {ORI_L, ORI_L, ORI_L, ORI_W, OR_B, ORI_L}, 0x016DD4},
        {0x0170A2, {ORI_L}, 0x0170A8},
        {0x0173C6, {ORI_W}, 0x0173CA},
        {0x017A2C, {ORI_W}, 0x017A30},
    };
    for (auto& k : rows) {
        SCOPED_TRACE(k.entry);
        x68t_fresh();
        uint32_t a = k.entry;
        for (const W& w : k.words) a = x68t_put(a, w);
        for (int i = 0; i < 8; i++) a = x68t_put(a, ORI_W);   // more data beyond
        ASSERT_TRUE(hx_register(qvm_rt, master_state_data_rows_fns, master_state_data_rows_fns_n));
        qv_set_d<uint32_t>(qvm_cpu, 0, 0);
        hx_result r = hx_run(qvm_rt, k.entry, {.on_yield = {}, .sp = SP});
        EXPECT_FALSE(r.returned);
        EXPECT_EQ(r.fatal, 5);   // a call frame is open
        x68t_expect_traps({{k.entry, k.next, X68T_FELL}});
    }
}

// The words in front of the first kind-root dispatcher: a test of d0.w, then a
// jump to 0x00EAE4, which is no instruction.
TEST(StateDataRows, TheJumpInFrontOfTheKindRootDispatcherTraps) {
    for (uint16_t d0 : {0x0000, 0x8001}) {
        x68t_fresh();
        x68t_put(x68t_put(0x016AE0, unary(0xA, 'w', dn(0))), jmp(absl(0x00EAE4)));
        ASSERT_TRUE(hx_register(qvm_rt, master_state_data_rows_fns, master_state_data_rows_fns_n));
        qv_set_d<uint32_t>(qvm_cpu, 0, 0x12340000u | d0);
        qvm_cpu.r[QV_V] = 1;
        qvm_cpu.r[QV_C] = 1;
        hx_result r = hx_run(qvm_rt, 0x016AE0, {.on_yield = {}, .sp = SP});
        EXPECT_FALSE(r.returned);
        EXPECT_EQ(qvm_cpu.r[QV_Z], d0 == 0 ? 1 : 0);
        EXPECT_EQ(qvm_cpu.r[QV_N], d0 & 0x8000 ? 1 : 0);
        EXPECT_EQ(qvm_cpu.r[QV_V], 0);
        EXPECT_EQ(qvm_cpu.r[QV_C], 0);
        ASSERT_EQ(x68t_traps.size(), 1u);
        EXPECT_EQ(x68t_traps[0].to, 0x00EAE4u);
        EXPECT_EQ(x68t_traps[0].text, X68T_NOINSN);
    }
}

}  // namespace

}  // namespace state_data_rows_test
