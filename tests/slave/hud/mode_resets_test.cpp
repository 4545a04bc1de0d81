// The HUD mode-word resets: exactly which words they clear against a
// sentinel fill, what they keep, the registers and flags they leave; the
// drawing entries that run them, entered at their phase-table address or at
// the shape-set table in front of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc slave_mode_resets_fns[];
extern const uint32_t slave_mode_resets_fns_n;
extern const qv_fn_desc slave_screen_phases_fns[];
extern const uint32_t slave_screen_phases_fns_n;

namespace mode_resets_test {

namespace {

constexpr uint32_t SP = 0x10F000;
const std::vector<uint32_t> WORDS32 = {
    0x107440, 0x107442, 0x107444, 0x901C42, 0x901C44, 0x901D60, 0x901D64, 0x901D68, 0x901F60, 0x901F62, 0x104640,
    0x104642, 0x902700, 0x900F82, 0x900F84, 0x900F80, 0x900F92, 0x900F94, 0x900F8E, 0x900E06, 0x900E16, 0x900E26,
    0x900F8C, 0x900F8A, 0x900F88, 0x900F86, 0x902706, 0x902708, 0x900F02, 0x900F0A, 0x900F12, 0x900F1A};
const std::vector<uint32_t> STATE7 = {0x901BE0, 0x901BE2, 0x901BE4, 0x901BE6, 0x901BE8, 0x901BEA, 0x901BEC};
// Ranges around every cleared word.
const std::pair<uint32_t, uint32_t> RANGES[] = {{0x104600, 0x104680}, {0x107400, 0x107480}, {0x900E00, 0x900FC0},
                                                {0x901BC0, 0x901C80}, {0x901D40, 0x901D80}, {0x901F40, 0x901F80},
                                                {0x9026F0, 0x902720}};

uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_SLAVE, a, 2)); }
void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_SLAVE, a, 2, v); }
uint16_t sentinel(uint32_t a) { return uint16_t(0x3C00 ^ (a & 0xFFFF)) | 1; }

class SlaveModeResets : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_mode_resets_fns, slave_mode_resets_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_screen_phases_fns, slave_screen_phases_fns_n));
        for (auto [lo, hi] : RANGES)
            for (uint32_t a = lo; a < hi; a += 2) poke(a, sentinel(a));
        // The shape-set tables: words 0, 1, 0, 0, 3, 4, 0, 0 read as
        // ori.b #1,d0; ori.b #0,d0; ori.b #4,d3; ori.b #0,d0.
        for (uint32_t t : {0x00BB60u, 0x00BDF8u, 0x00C83Eu}) {
            const uint16_t words[8] = {0, 1, 0, 0, 3, 4, 0, 0};
            for (uint32_t i = 0; i < 8; i++) hx_rom_w16(BOARD_SLAVE, t + 2 * i, words[i]);
        }
        hx_fill_registers(qvs_cpu);
        qv_ccr_set(qvs_cpu, 0x1B);
        hx_writes.clear();
    }
    static std::set<uint32_t> changed() {
        std::set<uint32_t> v;
        for (auto [lo, hi] : RANGES)
            for (uint32_t a = lo; a < hi; a += 2)
                if (peek(a) != sentinel(a)) v.insert(a);
        return v;
    }
};

// clr.w $107440.l ... clr.w 2(a0): 32 words (39 with the state words first),
// in order, each 0; everything around kept (0x900F90, the shake offsets, the
// other words of the marker records, 0x900F22).
TEST_F(SlaveModeResets, ResetsClearExactlyTheirWordsInOrder) {
    struct row {
        uint32_t entry;
        bool state_words;
    };
    const row rows[] = {{0x009E58, false}, {0x00BB88, false}, {0x00BE20, false}, {0x00C866, true}};
    for (const row& r : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        hx_result res = hx_run_returning(qvs_rt, r.entry, SP);
        std::vector<uint32_t> want = r.state_words ? STATE7 : std::vector<uint32_t>{};
        want.insert(want.end(), WORDS32.begin(), WORDS32.end());
        std::vector<uint32_t> order;
        for (const hx_write_rec& w : hx_writes) {
            if (w.addr >= SP - 16 && w.addr < SP) continue;
            order.push_back(w.addr);
            EXPECT_EQ(w.value, 0u) << std::hex << w.addr;
            EXPECT_EQ(w.size, 2) << std::hex << w.addr;
        }
        EXPECT_EQ(order, want);
        EXPECT_EQ(changed(), std::set<uint32_t>(want.begin(), want.end()));
        for (uint32_t kept : {0x900F90u, 0x902702u, 0x902704u, 0x900F00u, 0x900F04u, 0x900F06u, 0x900F22u, 0x901C40u})
            EXPECT_EQ(peek(kept), sentinel(kept)) << std::hex << kept;
        EXPECT_EQ(res.insns, int64_t(want.size()) + 2 + 4 * 2 + 1) << "the loop's adda and dbra four times";
        EXPECT_EQ(qv_a(qvs_cpu, 0), 0x900F20u);
        EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
        hx_expect_kept(qvs_cpu, 0x7F, 0x7E);
        EXPECT_EQ(qv_ccr_get(qvs_cpu), 0x14) << "X kept; Z from the last clear";
    }
}

// bsr <reset> / rts: each drawing entry runs its own reset; the shape-set
// tables in front of three of them, entered, OR 1 into D0's low byte and 4
// into D3's on the way (the rows at 0xBB60 and 0xC83E run the ROM's words, the
// head of 0xBDF8 is written out) and then reset the same words.
TEST_F(SlaveModeResets, DrawingEntriesRunTheirResetFromEitherEntry) {
    struct row {
        uint32_t entry;
        bool head;          // entered at the table in front
        bool state_words;   // the reset of 0xC866
    };
    const row rows[] = {{0x009E38, false, false}, {0x00BB70, false, false}, {0x00BE08, false, false},
                        {0x00C84E, false, true},  {0x00BB60, true, false},  {0x00BDF8, true, false},
                        {0x00C83E, true, true}};
    for (const row& r : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        qv_set_d(qvs_cpu, 0, 0x12345670u);
        qv_set_d(qvs_cpu, 3, 0x89ABCDE0u);
        hx_result res = hx_run_returning(qvs_rt, r.entry, SP);
        std::set<uint32_t> want(WORDS32.begin(), WORDS32.end());
        if (r.state_words) want.insert(STATE7.begin(), STATE7.end());
        EXPECT_EQ(changed(), want);
        EXPECT_EQ(qv_d(qvs_cpu, 0), r.head ? 0x12345671u : 0x12345670u);
        EXPECT_EQ(qv_d(qvs_cpu, 3), r.head ? 0x89ABCDE4u : 0x89ABCDE0u);
        EXPECT_EQ(res.insns, int64_t(want.size()) + 11 + 2 + (r.head ? 4 : 0));
    }
}

// ori.b #0,d0 ends the head: N and Z of D0's low byte, V and C cleared, X
// kept, seen by the reset's first instruction (a stub in its place).
TEST_F(SlaveModeResets, TableHeadsLeaveTheFlagsOfDZeroLowByte) {
    const std::pair<uint32_t, uint32_t> heads[] = {{0x00BB60, 0x00BB88}, {0x00BDF8, 0x00BE20}, {0x00C83E, 0x00C866}};
    for (auto [head, reset] : heads) {
        for (uint32_t d0 : {0x0000FF00u, 0x000000FEu, 0x00000070u}) {
            hx_fresh();
            ASSERT_TRUE(hx_register(qvs_rt, slave_screen_phases_fns, slave_screen_phases_fns_n));
            ASSERT_TRUE(hx_stub_all(qvs_rt, slave_mode_resets_fns, slave_mode_resets_fns_n,
                                    {0x00BDF8, 0x00BB60, 0x00C83E}));
            for (uint32_t t : {0x00BB60u, 0x00BDF8u, 0x00C83Eu}) {
                const uint16_t words[8] = {0, 1, 0, 0, 3, 4, 0, 0};
                for (uint32_t i = 0; i < 8; i++) hx_rom_w16(BOARD_SLAVE, t + 2 * i, words[i]);
            }
            qv_set_d(qvs_cpu, 0, d0);
            qv_ccr_set(qvs_cpu, 0x13);
            hx_run_returning(qvs_rt, head, SP);
            ASSERT_EQ(hx_calls.size(), 1u);
            EXPECT_EQ(hx_calls[0].addr, reset);
            uint8_t b = uint8_t(d0 | 1);
            uint8_t want = uint8_t(0x10 | (b & 0x80 ? 0x08 : 0) | (b == 0 ? 0x04 : 0));
            EXPECT_EQ(hx_calls[0].ccr, want) << std::hex << head << " " << d0;
        }
    }
}

}  // namespace

}  // namespace mode_resets_test
