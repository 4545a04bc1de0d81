// Closing handler d against recording stubs: the frame's words and calls,
// and the timer's end in the jump to master_enter_state_72.
#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"

extern const qv_fn_desc master_closing_fns[];
extern const uint32_t master_closing_fns_n;

namespace closing_test {

namespace {

constexpr uint32_t SP = 0x10F000, CLOSE_D = 0x013E3E, ENTER_72 = 0x013A1C;
const std::vector<uint32_t> CALLS = {0x00B6D0, 0x02EEEE, 0x02F134, 0x0303A6, 0x029EBE, 0x024894, 0x02B9AA,
                                     0x02BF22, 0x02C812, 0x02C958, 0x02CA32, 0x02EBFA, 0x02ECBE, 0x02F700,
                                     0x02EE4C, 0x02ADEE, 0x02B26E, 0x02B3C6, 0x02B176};

uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

TEST(CloseD, FrameWordsCallsAndTheTimer) {
    struct {
        uint16_t timer, after;
        bool to_72;
    } cases[] = {{2, 1, false}, {1, 0, true}, {0, 0xFFFF, false}};
    for (auto& k : cases) {
        hx_fresh();
        std::vector<uint32_t> stubs = CALLS;
        stubs.push_back(ENTER_72);
        hx_stub_all(qvm_rt, stubs);
        ASSERT_TRUE(hx_register(qvm_rt, master_closing_fns, master_closing_fns_n));
        poke(0x100922, k.timer);
        poke(0x901C02, 5);
        hx_result r = hx_run_returning(qvm_rt, CLOSE_D, SP);
        EXPECT_TRUE(r.returned && r.balanced);
        std::vector<hx_call_want> want;
        for (uint32_t a : CALLS) want.push_back({a});
        if (k.to_72) want.push_back({ENTER_72, {{HX_A7, SP - 4}}});   // jumped to: the caller's frame
        EXPECT_TRUE(hx_calls_match(want)) << k.timer;
        EXPECT_EQ(peek(0x100922), k.after);
        EXPECT_EQ(peek(0x901D74), 1u);
        EXPECT_EQ(peek(0x100870), 6u);
        EXPECT_EQ(peek(0x901C02), 0u);
        EXPECT_EQ(peek(0x901C10), 0xFFFFu);
        EXPECT_EQ(r.insns, 26 + int64_t(want.size()));   // 26 instructions either way, one unit a stub
    }
}

}  // namespace

}  // namespace closing_test
