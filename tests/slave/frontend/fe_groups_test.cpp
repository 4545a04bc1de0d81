// Fixed sprite groups: the descriptors each element hands to the sprite
// appender, in order; the work-RAM block load; the descriptor tables held as
// code (their counts and their fall-off trap).
#include "tests/slave/frontend/fe31_fixture.h"

namespace fe_groups_test {

using namespace fe31;

namespace {

TEST_F(Fe31, GroupsHandTheirDescriptorsToTheAppenderInOrder) {
    struct row {
        uint32_t entry;
        std::vector<uint32_t> descs;
        int64_t units;   // the element's own units (the stub's rts not counted)
        bool loop;       // leaves A6 past the descriptors and D7.w = 0xFFFF
    };
    const row rows[] = {
        {0x004462, {0x4494, 0x44A0, 0x44AC, 0x44B8}, 13, false},
        {0x0044C4, {0x44F6, 0x4502, 0x450E, 0x451A}, 13, false},
        {0x004526, {0x4558, 0x4564, 0x4570, 0x457C}, 13, false},
        {0x004DB0, {0x4DBE}, 4, false},
        {0x004EF4, {0x10D5C0, 0x10D5F0}, 5, false},
        {0x004F0E, {0x10D5CC, 0x10D5FC}, 5, false},
        {0x0056B0, {0x56CE, 0x56DA, 0x56E6, 0x56F2, 0x56FE, 0x570A, 0x5716, 0x5722, 0x572E}, 3 + 9 * 4 + 1, true},
        {0x005926, {0x10D624, 0x10D630}, 2 + 2 * 4 + 1, true},
        {0x005944, {0x10D63C, 0x10D648}, 2 + 2 * 4 + 1, true},
    };
    for (const row& r : rows) {
        SetUp();
        stub({SPRITE_PUT});
        hx_fill_registers(qvs_cpu);
        const uint32_t d7 = qv_d(qvs_cpu, 7);
        clear_logs();
        hx_result res = run(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        EXPECT_EQ(put_descs(), r.descs);
        EXPECT_EQ(res.insns - int64_t(r.descs.size()), r.units) << "one unit per stub rts";
        EXPECT_TRUE(written().empty());
        EXPECT_EQ(qv_a(qvs_cpu, 1), r.descs.back());
        if (r.loop) {
            EXPECT_EQ(qv_a(qvs_cpu, 6), r.descs.front() + 12 * r.descs.size());
            EXPECT_EQ(qv_d(qvs_cpu, 7), (d7 & 0xFFFF0000u) | 0xFFFFu);
            hx_expect_kept(qvs_cpu, 0x7F, 0x3D);
        } else {
            hx_expect_kept(qvs_cpu, 0xFF, 0x7D);
        }
    }
}

TEST_F(Fe31, DescriptorBlockLoadCopiesFortyEightRomWordsAndChangesShowNextFrame) {
    for (uint32_t i = 0; i < 48; i++) rom_w(0x510C + 2 * i, uint16_t(0x3000 + i));
    rom_w(0x516C, 0xEEEE);   // the word after the table is not read
    fill_sentinel(0x10D5A0, 0x10D640);
    hx_fill_registers(qvs_cpu);
    hx_result r = run(0x004E14);
    for (uint32_t i = 0; i < 48; i++) EXPECT_EQ(peek(0x10D5C0 + 2 * i), 0x3000 + i) << i;
    std::vector<uint32_t> want;
    for (uint32_t a = 0x10D5C0; a < 0x10D620; a += 2) want.push_back(a);
    EXPECT_EQ(changed(0x10D5A0, 0x10D640), want);
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x516Cu);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x10D620u);
    EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(r.insns, 4 + 48 * 2 + 1);
    // The element that draws descriptors 0 and 4 reads them at draw time: a
    // change of y of descriptor 0 shows in its next call.
    std::vector<uint16_t> seen_y;
    stub({SPRITE_PUT}, {{SPRITE_PUT, [&] { seen_y.push_back(peek(qv_a(qvs_cpu, 1) + 4)); }}});
    poke(0x10D5C4, 0x0123);
    run(0x004EF4);
    EXPECT_EQ(seen_y, (std::vector<uint16_t>{0x0123, 0x3000 + 24 + 2}));
}

TEST_F(Fe31, DescriptorTablesHeldAsCodeRunTheirCountThenFallOff) {
    struct row {
        uint32_t entry, last, count;
    };
    const row rows[] = {{0x4494, 0x44AC, 6}, {0x44F6, 0x450E, 6}, {0x4558, 0x4570, 6},
                        {0x56CE, 0x56F0, 8}, {0x5224, 0x5224, 1}, {0x55D2, 0x55D2, 1}};
    for (const row& r : rows) {
        SetUp();
        rom_code(r.entry, r.last, r.count);
        qv_set_d<uint32_t>(qvs_cpu, 2, 0);
        hx_result res = run_any(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        EXPECT_EQ(res.fatal, 5) << "called, it returns without rts";
        EXPECT_EQ(qv_d(qvs_cpu, 2), r.count) << "instructions run";
        EXPECT_NE(std::string(qvs_rt.last_trap).find("fell off function end"), std::string::npos)
            << qvs_rt.last_trap;
    }
}

TEST_F(Fe31, AndImmediateTableHeadsChangeTheWordAtA2Plus32) {
    for (uint32_t entry : {0x5224u, 0x55D2u}) {
        SetUp();
        rom_w(entry, 0x026A);   // andi.w #$0FF0,32(a2)
        rom_w(entry + 2, 0x0FF0);
        rom_w(entry + 4, 0x0020);
        poke(0x104020, 0x1234);
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 2, 0x104000);
        run_any(entry);
        EXPECT_EQ(peek(0x104020), 0x0230) << std::hex << entry;
    }
}

}  // namespace

}  // namespace fe_groups_test
