// The placeholder sprite (two in a row), the vertical-blank colour through
// its ROM table into exactly 32 palette entries of both halves, and the
// display-state reset with its exact writes in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_display_services_fns[];
extern const uint32_t slave_display_services_fns_n;

namespace display_services_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SPRITE_DUMMY = 0x01CAB2, VBLANK_COLOUR = 0x01C030, DISPLAY_RESET = 0x01AC0E;

class SlaveDisplayServices : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_display_services_fns, slave_display_services_fns_n));
        hx_fill_registers(qvs_cpu);
    }
    // The writes of the run without the driver's stack slots.
    static std::vector<hx_write_rec> writes() {
        std::vector<hx_write_rec> v;
        for (const hx_write_rec& w : hx_writes)
            if (w.addr < SP - 16 || w.addr >= SP) v.push_back(w);
        return v;
    }
};

// Two calls: two identical entries, link words 5 and 6 (the count before each
// call), the count up by 2, both pointers advanced; only A0 changed.
TEST_F(SlaveDisplayServices, PlaceholderSpriteTwice) {
    st::set_l(st::LIST_ENTRY, 0x710040);
    st::set_l(st::LIST_LINK, 0x71400A);
    st::set_w(st::LIST_COUNT, 5);
    for (int call = 0; call < 2; call++) {
        hx_result r = hx_run_returning(qvs_rt, SPRITE_DUMMY, SP);
        EXPECT_EQ(r.insns, 15);
    }
    const uint16_t entry[8] = {95, 0, 720, 80, 16, 16, 63, 0};
    for (uint32_t e = 0; e < 2; e++)
        for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(st::w(0x710040 + 16 * e + 2 * i), entry[i]) << e << ":" << i;
    EXPECT_EQ(st::w(0x71400A), 5);
    EXPECT_EQ(st::w(0x71400C), 6);
    EXPECT_EQ(st::w(st::LIST_COUNT), 7);
    EXPECT_EQ(st::l(st::LIST_ENTRY), 0x710060u);
    EXPECT_EQ(st::l(st::LIST_LINK), 0x71400Eu);
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x71400Eu);
    hx_expect_kept(qvs_cpu, 0xFF, 0x7E);
}

// The pair at (long at 0x1C160 + 4 × set) + offset (sign-extended) into the
// word at 0x7401FE + 0x200 k and the byte at 0x7501FF + 0x200 k, k = 0 to 31,
// and nowhere else.
TEST_F(SlaveDisplayServices, VblankColourFillsThirtyTwoEntries) {
    struct row {
        const char* what;
        uint16_t set, offset;
        uint16_t word, byte;
    };
    const row rows[] = {
        {"set 1, offset 8", 1, 8, 0x1234, 0xAB},
        {"set 0, offset 0", 0, 0, 0x0F0F, 0x5A},
        {"set 1, offset -4 (before its table)", 1, 0xFFFC, 0x7E57, 0xC3},
    };
    for (const row& k : rows) {
        SetUp();
        SCOPED_TRACE(k.what);
        hx_rom_l(BOARD_SLAVE, 0x01C160, 0x02A100);
        hx_rom_l(BOARD_SLAVE, 0x01C164, 0x02A200);
        hx_rom_w16(BOARD_SLAVE, 0x02A100, 0x0F0F);
        hx_rom_w16(BOARD_SLAVE, 0x02A102, 0x775A);
        hx_rom_w16(BOARD_SLAVE, 0x02A208, 0x1234);
        hx_rom_w16(BOARD_SLAVE, 0x02A20A, 0x66AB);
        hx_rom_w16(BOARD_SLAVE, 0x02A1FC, 0x7E57);
        hx_rom_w16(BOARD_SLAVE, 0x02A1FE, 0x00C3);
        st::set_w(0x901C28, k.set);
        st::set_w(0x900302, k.offset);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvs_rt, VBLANK_COLOUR, SP);
        EXPECT_EQ(r.insns, 14 + 1 + 1 + 32 * 5 + 1);
        std::vector<hx_write_rec> want;
        for (uint32_t n = 0; n < 32; n++) {
            want.push_back({0x7401FE + 0x200 * n, 2, k.word});
            want.push_back({0x7501FF + 0x200 * n, 1, k.byte});
        }
        std::vector<hx_write_rec> got = writes();
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].addr, want[i].addr) << i;
            EXPECT_EQ(got[i].size, want[i].size) << i;
            EXPECT_EQ(got[i].value & (got[i].size == 1 ? 0xFFu : 0xFFFFu), want[i].value) << i;
        }
        EXPECT_EQ(st::w(0x743FFE), k.word);
        EXPECT_EQ(st::b(0x753FFF), k.byte);
        EXPECT_EQ(st::w(0x7441FE), 0) << "entry 0x20FF untouched";
        EXPECT_EQ(qv_a(qvs_cpu, 1), 0x7441FEu);
        EXPECT_EQ(qv_a(qvs_cpu, 2), 0x7541FFu);
        EXPECT_EQ(qv_d(qvs_cpu, 7), 0x8888FFFFu);
        hx_expect_kept(qvs_cpu, 0x7C, 0x78);
    }
}

// The reset's writes, exactly and in order: its clears (two longs), the colour
// offset latched from 0x900304, then +2 of the four marker records; 0x900F90
// and the words around kept.
TEST_F(SlaveDisplayServices, DisplayResetWritesItsTableInOrder) {
    const std::vector<std::pair<uint32_t, int>> table = {
        {0x902880, 2}, {0x902882, 2}, {0x107450, 2}, {0x106000, 2}, {0x107300, 4}, {0x107304, 4}, {0x106002, 2},
        {0x900302, 2}, {0x107440, 2}, {0x107442, 2}, {0x107444, 2}, {0x901C40, 2}, {0x901C42, 2}, {0x901C44, 2},
        {0x901D60, 2}, {0x901D64, 2}, {0x901D68, 2}, {0x901F60, 2}, {0x901F62, 2}, {0x104640, 2}, {0x104642, 2},
        {0x902700, 2}, {0x104602, 2}, {0x104600, 2}, {0x900F82, 2}, {0x900F84, 2}, {0x900F80, 2}, {0x900F92, 2},
        {0x900F94, 2}, {0x900F8E, 2}, {0x900E06, 2}, {0x900E16, 2}, {0x900E26, 2}, {0x900F8C, 2}, {0x900F8A, 2},
        {0x900F88, 2}, {0x900F86, 2}, {0x902706, 2}, {0x902708, 2}, {0x900F02, 2}, {0x900F0A, 2}, {0x900F12, 2},
        {0x900F1A, 2}};
    const std::pair<uint32_t, uint32_t> ranges[] = {{0x900300, 0x900310}, {0x900E00, 0x900FC0},
                                                    {0x902870, 0x902890}, {0x9026F0, 0x902710}};
    for (auto [lo, hi] : ranges)
        for (uint32_t a = lo; a < hi; a += 2) st::set_w(a, uint16_t(0x4000 | (a & 0xFFF)));
    st::set_w(0x900304, 0x0018);
    hx_writes.clear();
    hx_result r = hx_run_returning(qvs_rt, DISPLAY_RESET, SP);
    EXPECT_EQ(r.insns, 39 + 2 + 4 * 3 + 1);
    std::vector<hx_write_rec> got = writes();
    ASSERT_EQ(got.size(), table.size());
    for (size_t i = 0; i < got.size(); i++) {
        EXPECT_EQ(got[i].addr, table[i].first) << i;
        EXPECT_EQ(got[i].size, table[i].second) << i;
        EXPECT_EQ(got[i].value, got[i].addr == 0x900302 ? 0x0018u : 0u) << i;
    }
    EXPECT_EQ(st::w(0x900302), st::w(0x900304));
    EXPECT_EQ(st::w(0x900F90), 0x4F90) << "0x900F90 kept";
    EXPECT_EQ(st::w(0x900F00), 0x4F00);
    EXPECT_EQ(st::w(0x900F04), 0x4F04);
    EXPECT_EQ(st::w(0x902702), 0x4702) << "the shake offsets kept";
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x900F20u);
    EXPECT_EQ(qv_d(qvs_cpu, 7), 0x8888FFFFu);
    hx_expect_kept(qvs_cpu, 0x7F, 0x7E);
}

}  // namespace

}  // namespace display_services_test
