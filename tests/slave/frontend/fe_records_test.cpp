// Record tables of the big-text screens (as sentinel diffs: skipped words
// keep what they held), their screen-state clears, and the table words held
// as instructions.
#include "tests/slave/frontend/fe31_fixture.h"

namespace fe_records_test {

using namespace fe31;

namespace {

TEST_F(Fe31, RecordFillsWriteTheirRowsAndSkipTheOtherWords) {
    struct row {
        // rows5 and rows8 are the ROM addresses of the five-word and eight-word rows, and records
        // is the first 16-byte record in RAM. Two eight-word records follow the passes5 short
        // ones.
        uint32_t entry, rows5, records, passes5, rows8;
    };
    // The ROM rows join without gaps: 4 x 10 bytes from 0x6204 end at 0x622C, 5 x 10 more end at
    // 0x625E, and two blocks of 32 bytes end at 0x629E.
    const row rows[] = {{0x006144, 0x6204, 0x10EB76, 4, 0x625E}, {0x0061A4, 0x622C, 0x10EC76, 5, 0x627E}};
    for (const row& r : rows) {
        SetUp();
        // Each ROM word holds 0x6000 plus its own address, so a word copied from the wrong place
        // shows in the value.
        for (uint32_t a = 0x6204; a < 0x629E; a += 2) rom_w(a, uint16_t(0x6000 + a));
        fill_sentinel(0x10EB60, 0x10ED00);
        hx_fill_registers(qvs_cpu);
        hx_result res = run(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        std::vector<uint32_t> want;
        for (uint32_t k = 0; k < r.passes5; k++) {
            const uint32_t offs[5] = {0, 4, 6, 8, 10};
            for (uint32_t i = 0; i < 5; i++) {
                EXPECT_EQ(peek(r.records + 16 * k + offs[i]), uint16_t(0x6000 + r.rows5 + 10 * k + 2 * i)) << k << " " << i;
                want.push_back(r.records + 16 * k + offs[i]);
            }
        }
        for (uint32_t k = 0; k < 2; k++) {
            // The fifth and sixth ROM words go to +12 and +14, ahead of +8 and +10. In the first
            // fill the word at 0x6266 (0xC266) lands at 0x10EBC2. This order is why want is sorted
            // before the comparison.
            const uint32_t offs[8] = {0, 2, 4, 6, 12, 14, 8, 10};
            const uint32_t rec = r.records + 16 * (r.passes5 + k);
            for (uint32_t i = 0; i < 8; i++) {
                EXPECT_EQ(peek(rec + offs[i]), uint16_t(0x6000 + r.rows8 + 16 * k + 2 * i)) << k << " " << i;
                want.push_back(rec + offs[i]);
            }
        }
        std::sort(want.begin(), want.end());
        EXPECT_EQ(changed(0x10EB60, 0x10ED00), want) << "words +2, +12, +14 of the 5-word records kept";
        EXPECT_EQ(qv_a(qvs_cpu, 0), r.rows8 + 32);
        EXPECT_EQ(qv_a(qvs_cpu, 1), r.records + 16 * (r.passes5 + 2));
        EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
        // Seven instructions go to each short record and ten to each long one, giving 56 for four
        // short records and 63 for five.
        EXPECT_EQ(res.insns, 4 + 7 * int64_t(r.passes5) + 3 + 2 * 10 + 1);
        hx_expect_kept(qvs_cpu, 0x7F, 0x7C);
    }
}

TEST_F(Fe31, RecordSetupRunsBothFillsInOrder) {
    hx_fresh();
    // The address in braces is the routine under test; the two fills are stubs here, so only the
    // calls and their order are checked.
    hx_stub_all(qvs_rt, slave_fe_records_fns, slave_fe_records_fns_n, {0x00613A});
    hx_fill_registers(qvs_cpu);
    run(0x00613A);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{0x006144, 0x0061A4}));
    hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
}

TEST_F(Fe31, ShortScreenClearsClearFiveWordsAndKeep901BD2) {
    const uint32_t order[] = {0x107480, 0x106000, 0x901BD0, 0x901BD4, 0x901BD6};
    for (uint32_t entry : {0x00629Eu, 0x006306u}) {
        SetUp();
        fill_sentinel(0x105FF0, 0x106010);
        fill_sentinel(0x107470, 0x107490);
        fill_sentinel(0x901BC0, 0x901BE0);
        hx_fill_registers(qvs_cpu);
        clear_logs();
        hx_result r = run(entry);
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        EXPECT_EQ(write_order(), std::vector<uint32_t>(std::begin(order), std::end(order)));
        std::vector<uint32_t> got;
        for (auto [lo, hi] : {std::pair{0x105FF0u, 0x106010u}, {0x107470u, 0x107490u}, {0x901BC0u, 0x901BE0u}})
            for (uint32_t a : changed(lo, hi)) got.push_back(a);
        std::vector<uint32_t> want(std::begin(order), std::end(order));
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        EXPECT_EQ(peek(0x901BD2), sentinel(0x901BD2));
        EXPECT_EQ(r.insns, 6);
        // The flags are not preset in this test, so X is masked out and only Z set with N, V and C
        // clear is required.
        EXPECT_EQ(qv_ccr_get(qvs_cpu) & 0x0F, 0x04);
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    }
}

TEST_F(Fe31, TableWordsOfTheBigTextScreensFallOffAfterOneInstruction) {
    for (uint32_t e : {0x5988u, 0x60D6u, 0x62EEu, 0x6726u}) {
        SetUp();
        rom_code(e, e, 1);
        // D2 starts at 0 so that the 1 found afterwards shows the planted instruction ran exactly
        // once before the run ended.
        qv_set_d<uint32_t>(qvs_cpu, 2, 0);
        hx_result r = run_any(e);
        EXPECT_EQ(qv_d(qvs_cpu, 2), 1u) << std::hex << e;
        EXPECT_EQ(r.fatal, 5) << std::hex << e;
    }
    // 0x6726 as the program holds it: andi.w #$01D4,32(a2).
    SetUp();
    rom_w(0x6726, 0x026A);
    rom_w(0x6728, 0x01D4);
    rom_w(0x672A, 0x0020);
    // Memory starts as all ones, so the AND leaves the mask itself. The address is A2 plus 0x20,
    // the third instruction word.
    poke(0x104020, 0xFFFF);
    qv_set_a(qvs_cpu, 2, 0x104000);
    run_any(0x6726);
    EXPECT_EQ(peek(0x104020), 0x01D4);
}

}  // namespace

}  // namespace fe_records_test
