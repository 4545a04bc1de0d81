// Front-end set-up: the sprite-record load and the credit glyphs (entry,
// link word, count, clamp).
#include "tests/slave/frontend/fe31_fixture.h"

namespace fe_setup_test {

using namespace fe31;

namespace {

TEST_F(Fe31, RecordLoadCopiesWordsZeroToFiveOfSixRecords) {
    // The 48 words are six ROM records of eight, numbered from 0x4000, so a copied value tells its
    // record and word: 0x400A is word 2 of record 1.
    for (uint32_t i = 0; i < 48; i++) rom_w(0x7F6C + 2 * i, uint16_t(0x4000 + i));
    fill_sentinel(0x10D660, 0x10D700);
    hx_fill_registers(qvs_cpu);
    hx_result r = run(0x007F2A);
    std::vector<uint32_t> want;
    for (uint32_t k = 0; k < 6; k++)
        for (uint32_t w = 0; w < 6; w++) {
            uint32_t a = 0x10D67C + 16 * k + 2 * w;
            want.push_back(a);
            EXPECT_EQ(peek(a), 0x4000 + 8 * k + w) << k << " " << w;
        }
    EXPECT_EQ(changed(0x10D660, 0x10D700), want) << "words 6 and 7 of every record kept";
    EXPECT_EQ(peek(0x10D68C), 0x4000 + 8) << "record 1 starts with ROM word 0x7F7C";
    // A0 is the destination here and A1 the source. Both step over the two skipped words too, so
    // they end 6 x 16 bytes past their starts, 0x10D67C and 0x7F6C.
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x10D6DCu);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x7FCCu);
    EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(r.insns, 4 + 6 * 9 + 1);
    hx_expect_kept(qvs_cpu, 0x7F, 0x7C);
}

TEST_F(Fe31, GlyphsAppendOneEntryWithTheClampOnlyForTheDigit) {
    struct row {
        uint32_t entry;
        uint16_t code, x;
        uint16_t shape;   // and the code word left
        int64_t units;
    };
    // The digit routine tests only the sign of code - 10. 9 gives 0xFFFF and passes, 10 gives 0
    // and becomes 9, and 0x8005 gives 0x7FFB and becomes 9 too. The clamp costs one instruction
    // more, 18 instead of 17.
    const row rows[] = {
        {0x00812E, 10, 544, 9, 18},        // clamped
        {0x00812E, 7, 544, 7, 17},
        {0x00812E, 9, 576, 9, 17},
        {0x00812E, 0xFFFF, 544, 0xFFFF, 17},   // negative passes the sign test
        {0x00812E, 0x8005, 544, 9, 18},     // code - 10 wraps positive
        {0x00812E, 0x7FFF, 544, 9, 18},
        {0x00818C, 47, 560, 47, 15},        // no clamp
        {0x00818C, 200, 560, 200, 15},
    };
    for (const row& r : rows) {
        SetUp();
        poke_l(LIST_ENTRY, 0x710040);
        poke_l(LIST_LINK, 0x714008);
        poke(LIST_COUNT, 4);
        poke(0x10D6EC, r.code);
        poke(0x10D6EE, r.x);
        poke(OFFSET_X, 100);   // no global offsets added
        poke(OFFSET_Y, 100);
        hx_fill_registers(qvs_cpu);
        clear_logs();
        hx_result res = run(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry << " code " << r.code);
        const uint16_t want[8] = {r.shape, 0, r.x, 416, 16, 16, 63, 0};
        for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(peek(0x710040 + 2 * i), want[i]) << i;
        // The link word takes the count from before the append, 4, and only then does the count
        // read 5. The entry pointer moves on by 16 bytes and the link pointer by 2.
        EXPECT_EQ(peek(0x714008), 4);
        EXPECT_EQ(peek_l(LIST_ENTRY), 0x710050u);
        EXPECT_EQ(peek_l(LIST_LINK), 0x71400Au);
        EXPECT_EQ(peek(LIST_COUNT), 5);
        EXPECT_EQ(peek(0x10D6EC), r.shape);
        EXPECT_EQ(qv_a(qvs_cpu, 0), 0x71400Au);
        EXPECT_EQ(res.insns, r.units);
        // The code word is allowed as a target because the clamp stores 9 back into it, not only
        // into the entry.
        std::set<uint32_t> allowed{LIST_ENTRY, LIST_LINK, LIST_COUNT, 0x714008, 0x10D6EC};
        for (uint32_t i = 0; i < 8; i++) allowed.insert(0x710040 + 2 * i);
        for (uint32_t a : written()) EXPECT_TRUE(allowed.count(a)) << std::hex << a;
        hx_expect_kept(qvs_cpu, 0xFF, 0x7E);
    }
}

}  // namespace

}  // namespace fe_setup_test
