// Slide record sets A and B: the template load, the steps towards the target
// x and the drawn entry, as one table over both sets.
#include "tests/slave/frontend/fe31_fixture.h"

namespace fe_slides_test {

using namespace fe31;

namespace {

// One set is nine records of 16 bytes from base. init loads them, down and up move one record's x,
// and draw appends one record to the list; these last three take the record's address in A0.
struct slide_set {
    uint32_t init, down, up, draw, base;
    // Both loads spend ten instructions on each of the nine records and one on the return; only
    // the preparation differs, four against three.
    int64_t init_units;
};
constexpr slide_set SETS[] = {
    {0x0045BE, 0x004654, 0x004672, 0x004690, 0x10D376, 4 + 9 * 10 + 1},
    {0x004A0E, 0x004C80, 0x004C9E, 0x004CBC, 0x10D49C, 3 + 9 * 10 + 1},
};

TEST_F(Fe31, SlideLoadCopiesTheTemplateIntoItsOwnSetOnly) {
    for (const slide_set& s : SETS) {
        SetUp();
        // Both sets load from the same 72-word template, 144 bytes from 0x47AC to 0x483C. The step
        // of 7 makes each word's value different.
        for (uint32_t i = 0; i < 72; i++) rom_w(0x47AC + 2 * i, uint16_t(0x5000 + 7 * i));
        // The range covers set A, 0x10D376 to 0x10D406, and set B, 0x10D49C to 0x10D52C, so a load
        // into the wrong set shows.
        fill_sentinel(0x10D360, 0x10D540);
        hx_fill_registers(qvs_cpu);
        hx_result r = run(s.init);
        SCOPED_TRACE(testing::Message() << std::hex << s.init);
        std::vector<uint32_t> want;
        for (uint32_t i = 0; i < 72; i++) {
            want.push_back(s.base + 2 * i);
            EXPECT_EQ(peek(s.base + 2 * i), 0x5000 + 7 * i) << i;
        }
        EXPECT_EQ(changed(0x10D360, 0x10D540), want) << "the other set is unchanged";
        EXPECT_EQ(qv_a(qvs_cpu, 0), 0x483Cu);
        EXPECT_EQ(qv_a(qvs_cpu, 1), s.base + 144);
        EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(r.insns, s.init_units);
        hx_expect_kept(qvs_cpu, 0x7F, 0x7C);
    }
}

TEST_F(Fe31, SlideStepsMoveBySixteenAndStopOnTheTarget) {
    struct row {
        bool up;
        uint16_t x, target;
        std::vector<uint16_t> xs;   // x after each call
    };
    // The step is taken first, and the target replaces the result once it has passed. Moving down
    // from 520 gives 504, below 512, so 512 is stored; moving up from 100 gives 116, still short
    // of 120, so 116 stays.
    const row rows[] = {
        {false, 600, 512, {584, 568, 552, 536, 520, 512, 512, 512}},
        {true, 100, 120, {116, 120, 120}},
        {true, 130, 120, {120, 120}},      // already past: jumps back in one call
        {false, 500, 512, {512, 512}},
        {false, 512, 512, {512}},
        {true, 0xFFF0, 8, {0, 8, 8}},      // the sign of the difference, not unsigned
        {false, 0x8005, 0x7FF0, {0x7FF5, 0x7FF0}},   // 0x7FF5 - 0x7FF0 positive
    };
    for (const slide_set& s : SETS)
        for (const row& r : rows) {
            SetUp();
            // The fourth record is used so that sentinels can stand in a whole record on either
            // side. Its x is at +6 and its target at +14.
            const uint32_t rec = s.base + 16 * 3;
            fill_sentinel(rec - 16, rec + 32);
            poke(rec + 6, r.x);
            poke(rec + 14, r.target);
            hx_fill_registers(qvs_cpu);
            qv_set_a(qvs_cpu, 0, rec);
            const uint32_t d0 = qv_d(qvs_cpu, 0);
            SCOPED_TRACE(testing::Message() << std::hex << (r.up ? s.up : s.down) << " x " << std::dec << r.x);
            for (uint16_t want : r.xs) {
                uint16_t before = peek(rec + 6);
                hx_result res = run(r.up ? s.up : s.down);
                EXPECT_EQ(peek(rec + 6), want);
                // The low word of D0 keeps the step before the target replaces it: 504 in the case
                // of 520, although x becomes 512. The high word must last through the whole series
                // of calls.
                uint16_t stepped = uint16_t(before + (r.up ? 16 : -16));
                EXPECT_EQ(qv_d(qvs_cpu, 0), (d0 & 0xFFFF0000u) | stepped);
                EXPECT_EQ(res.insns, 6);
            }
            std::vector<uint32_t> want_changed{rec + 6, rec + 14};
            EXPECT_EQ(changed(rec - 16, rec + 32), want_changed) << "x and the target poked, nothing else";
            EXPECT_EQ(peek(rec + 14), r.target);
            EXPECT_EQ(qv_a(qvs_cpu, 0), rec);
            // D0 is left out because the step changes it, and A0 because the test loaded it after
            // the register fill.
            hx_expect_kept(qvs_cpu, 0xFE, 0x7E);
        }
}

TEST_F(Fe31, SlideDrawWritesTheRecordAsOneEntryWithoutOffsets) {
    for (const slide_set& s : SETS) {
        SetUp();
        const uint32_t rec = s.base + 16;
        // The entry takes record words 2, 3, 4, 5, 6 and 1 in that order, with zeros in its second
        // and last words. Words 0 and 7, here 5 and 512, do not reach it.
        const uint16_t words[8] = {5, 0x0013, 1000, 400, 96, 64, 32, 512};
        for (uint32_t i = 0; i < 8; i++) poke(rec + 2 * i, words[i]);
        poke_l(LIST_ENTRY, 0x710020);
        poke_l(LIST_LINK, 0x714004);
        poke(LIST_COUNT, 2);
        // The offsets are not zero, so adding them would turn the 400 and 96 of the entry into
        // other numbers.
        poke(OFFSET_X, 50);
        poke(OFFSET_Y, 60);
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 0, rec);
        clear_logs();
        hx_result r = run(s.draw);
        SCOPED_TRACE(testing::Message() << std::hex << s.draw);
        const uint16_t entry[8] = {1000, 0, 400, 96, 64, 32, 0x0013, 0};
        for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(peek(0x710020 + 2 * i), entry[i]) << i;
        EXPECT_EQ(peek(0x714004), 2);
        EXPECT_EQ(peek(LIST_COUNT), 3);
        EXPECT_EQ(peek_l(LIST_ENTRY), 0x710030u);
        EXPECT_EQ(peek_l(LIST_LINK), 0x714006u);
        EXPECT_EQ(qv_a(qvs_cpu, 2), 0x710030u);
        EXPECT_EQ(qv_a(qvs_cpu, 1), 0x714006u);
        EXPECT_EQ(qv_a(qvs_cpu, 0), rec);
        EXPECT_EQ(r.insns, 15);
        // The record's own addresses are not in this set, so a draw that changed its record would
        // fail.
        std::set<uint32_t> allowed{LIST_ENTRY, LIST_LINK, LIST_COUNT, 0x714004};
        for (uint32_t i = 0; i < 8; i++) allowed.insert(0x710020 + 2 * i);
        for (uint32_t a : written()) EXPECT_TRUE(allowed.count(a)) << std::hex << a;
        hx_expect_kept(qvs_cpu, 0xFF, 0x78);
    }
}

}  // namespace

}  // namespace fe_slides_test
