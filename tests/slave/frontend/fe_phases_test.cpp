// The phase routines of the phased front-end screens, the clear routines and
// the empty hooks: what each writes (sentinel diffs over the words around),
// in which order, with which flags, and what it leaves.
#include "tests/slave/frontend/fe31_fixture.h"

namespace fe_phases_test {

using namespace fe31;

namespace {

// Each row's units are its stores plus one for the return, and its flags follow from the last
// value stored: 0 leaves Z alone set (0x04), while 1 or 3 leaves N, Z, V and C clear.
TEST_F(Fe31, PhaseRoutinesWriteTheirWordsAndNothingElse) {
    struct row {
        uint32_t entry;
        std::vector<std::pair<uint32_t, uint16_t>> writes;   // in order
        int64_t units;
        uint8_t ccr;   // after the last store
    };
    const row rows[] = {
        {0x0043EE, {{0x106000, 0xFFFF}, {0x901E8C, 1}, {0x10D370, 0}}, 4, 0x04},
        {0x0049AC, {{0x901E8C, 1}}, 2, 0x00},
        {0x0049B6, {{0x10D49A, 0}, {0x901E8C, 3}}, 3, 0x00},
        {0x0049C6, {{0x901E8C, 0}}, 2, 0x04},
    };
    for (const row& r : rows) {
        // GoogleTest calls SetUp once per test, so the loop calls it again to start each routine
        // from a fresh state.
        SetUp();
        fill_sentinel(0x105F00, 0x106100);
        fill_sentinel(0x10D300, 0x10D500);
        fill_sentinel(0x901E00, 0x901F00);
        hx_fill_registers(qvs_cpu);
        // With the five flags set beforehand, a flag found clear was cleared by the routine, and X
        // found set was left alone.
        qv_ccr_set(qvs_cpu, 0x1F);
        clear_logs();
        hx_result res = run(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        std::vector<uint32_t> order, want_changed;
        for (auto [a, v] : r.writes) {
            order.push_back(a);
            EXPECT_EQ(peek(a), v) << std::hex << a;
        }
        EXPECT_EQ(write_order(), order);
        std::vector<uint32_t> got;
        // The ranges stand in ascending address order, so got matches the sorted list without a
        // sort of its own.
        for (auto [lo, hi] : {std::pair{0x105F00u, 0x106100u}, {0x10D300u, 0x10D500u}, {0x901E00u, 0x901F00u}})
            for (uint32_t a : changed(lo, hi)) got.push_back(a);
        std::vector<uint32_t> want(order);
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(res.insns, r.units);
        EXPECT_EQ(qv_ccr_get(qvs_cpu) & 0x0F, r.ccr);
        EXPECT_EQ(qv_ccr_get(qvs_cpu) & 0x10, 0x10) << "X is kept";
        // The masks hold one bit per register: 0xFF is D0 to D7 and 0x7F is A0 to A6. Where a
        // routine uses a register as counter or pointer, the test drops that bit and checks the
        // register by itself.
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    }
}

TEST_F(Fe31, ClearWordsClearsFourteenWordsInSixteenInstructions) {
    // 0x104600 stands here twice, before and after 0x104602, so fifteen stores reach fourteen
    // different words. The repeat must stay, because the write log is compared as a sequence.
    const uint32_t order[] = {0x107602, 0x901BE0, 0x901BE2, 0x901BE4, 0x901BE6, 0x901BE8, 0x901BEA, 0x901BEC,
                              0x901C34, 0x107600, 0x104600, 0x104602, 0x104600, 0x106180, 0x901BC4};
    fill_sentinel(0x104500, 0x104700);
    fill_sentinel(0x106100, 0x106200);
    fill_sentinel(0x107500, 0x107700);
    fill_sentinel(0x901B80, 0x901C80);
    hx_fill_registers(qvs_cpu);
    clear_logs();
    hx_result r = run(0x004406);
    // These sixteen are the fifteen clears and the return instruction.
    EXPECT_EQ(r.insns, 16);
    EXPECT_EQ(write_order(), std::vector<uint32_t>(std::begin(order), std::end(order)));
    std::set<uint32_t> want(std::begin(order), std::end(order));
    EXPECT_EQ(want.size(), 14u);
    // This loop shows only that no unlisted word changed and that the changed ones hold 0. That
    // each listed word was written at all rests on the order check above.
    for (auto [lo, hi] : {std::pair{0x104500u, 0x104700u}, {0x106100u, 0x106200u}, {0x107500u, 0x107700u},
                          {0x901B80u, 0x901C80u}})
        for (uint32_t a : changed(lo, hi)) {
            EXPECT_TRUE(want.count(a)) << std::hex << a;
            EXPECT_EQ(peek(a), 0) << std::hex << a;
        }
    EXPECT_EQ(hx_writes.size(), 16u) << "15 clears and the driver's return slot";
    hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
}

TEST_F(Fe31, ClearOf106210ClearsTenWordsAndLeavesA0AndD7) {
    fill_sentinel(0x106200, 0x106240);
    hx_fill_registers(qvs_cpu);
    const uint32_t d7_before = qv_d(qvs_cpu, 7);
    hx_result r = run(0x004588);
    std::vector<uint32_t> want;
    for (uint32_t a = 0x106210; a <= 0x106222; a += 2) want.push_back(a);
    EXPECT_EQ(changed(0x106200, 0x106240), want);
    for (uint32_t a : want) EXPECT_EQ(peek(a), 0);
    EXPECT_EQ(peek(0x106224), sentinel(0x106224));
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x106224u);
    // The loop counts in the low word of D7 and ends at -1, so that word is 0xFFFF while the high
    // word keeps its old value.
    EXPECT_EQ(qv_d(qvs_cpu, 7), (d7_before & 0xFFFF0000u) | 0xFFFFu);
    // Two instructions prepare the loop, two run for each of the ten words and one returns, 23 in
    // total.
    EXPECT_EQ(r.insns, 2 + 10 * 2 + 1);
    hx_expect_kept(qvs_cpu, 0x7F, 0x7E);
}

TEST_F(Fe31, TwinScreenClearsClearElevenWordsAndKeep901BD2) {
    const uint32_t order[] = {0x107102, 0x107104, 0x107106, 0x107108, 0x107480, 0x106102,
                              0x106104, 0x106000, 0x901BD0, 0x901BD4, 0x901BD6};
    for (uint32_t entry : {0x005234u, 0x007FCCu}) {
        SetUp();
        fill_sentinel(0x105FF0, 0x106110);
        fill_sentinel(0x1070F0, 0x107490);
        fill_sentinel(0x901BC0, 0x901BE0);
        hx_fill_registers(qvs_cpu);
        // 0x1B sets X, N, V and C but not Z. That is the reverse of what a clear leaves in the
        // lower four flags, so each of them has to change to reach 0x14.
        qv_ccr_set(qvs_cpu, 0x1B);
        clear_logs();
        hx_result r = run(entry);
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        EXPECT_EQ(r.insns, 12);
        EXPECT_EQ(write_order(), std::vector<uint32_t>(std::begin(order), std::end(order)));
        std::vector<uint32_t> got;
        for (auto [lo, hi] : {std::pair{0x105FF0u, 0x106110u}, {0x1070F0u, 0x107490u}, {0x901BC0u, 0x901BE0u}})
            for (uint32_t a : changed(lo, hi)) got.push_back(a);
        std::vector<uint32_t> want(std::begin(order), std::end(order));
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(peek(0x901BD2), sentinel(0x901BD2));
        EXPECT_EQ(qv_ccr_get(qvs_cpu), 0x14) << "clr: Z set, N V C clear, X kept";
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    }
}

TEST_F(Fe31, EmptyHooksReturnAtOnce) {
    for (uint32_t entry : {0x0053A6u, 0x005528u}) {
        hx_fill_registers(qvs_cpu);
        clear_logs();
        hx_result r = run(entry);
        EXPECT_EQ(r.insns, 1);
        EXPECT_TRUE(written().empty());
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    }
}

}  // namespace

}  // namespace fe_phases_test
