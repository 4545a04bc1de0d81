// The sprite list: the list start (both copies), the fixed entry and
// slave_sprite_put with the global offsets.
#include "tests/slave/slave_fixture.h"

namespace sprite_list_test {

namespace {

// Checks how the sprite list is started and extended. The list has 16-byte entries from 0x710000
// and a link word for each from 0x714000; a pointer into each part and a count, all in work RAM,
// are the state the routines share. fresh sets them to an empty list before a routine runs, and
// the tests that add entries then move them past entries taken as already written.
constexpr uint32_t LIST_START_B = 0x001CA2, FIXED = 0x0015F2, START_CALL = 0x001C9A;

void fresh(const hx_addrs& real) {
    hx_fresh();
    ASSERT_TRUE(st::program(real));
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
}

TEST(SlaveSpriteList, BothListStartsWriteEntryZeroAndPresetEveryLinkWord) {
    for (uint32_t entry : {st::LIST_START, LIST_START_B, START_CALL}) {
        SCOPED_TRACE(entry);
        fresh({st::LIST_START, LIST_START_B, START_CALL});
        st::set_w(0x714200, 0x7777);   // past the 256 link words
        hx_result r = hx_run_returning(qvs_rt, entry, st::SP);
        EXPECT_TRUE(st::list_is(1, {{95, 0, 720, 80, 16, 16, 62, 0}}));
        for (uint32_t k = 1; k < 256; k++) {
            ASSERT_EQ(st::w(0x714000 + 2 * k), 0x100) << k;
        }
        EXPECT_EQ(st::w(0x714200), 0x7777);
        EXPECT_EQ(st::w(0x702002), 0x100) << "the generator's copy";
        EXPECT_EQ(qv_a(qvs_cpu, 0), 0x714002u);
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, 0x100u);
        EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
        // Each of the 256 passes over the link words takes two units; START_CALL costs three more
        // and must leave the same result.
        EXPECT_EQ(r.insns, entry == START_CALL ? 18 + 256 * 2 + 3 : 18 + 256 * 2);
        std::set<uint32_t> out = hx_written_outside(0x710000, 0x714200);
        out.erase(0x109000), out.erase(0x109002), out.erase(0x109004), out.erase(0x109006), out.erase(0x109008);
        // The link words appear again from 0x702000 and entry 0 from 0x700000, so both ranges
        // count as permitted writes along with the stack.
        for (uint32_t a = 0x702000; a < 0x702200; a += 2) out.erase(a);
        for (uint32_t a = 0x700000; a < 0x700010; a += 2) out.erase(a);
        for (uint32_t a = st::SP - 8; a < st::SP; a++) out.erase(a);
        EXPECT_TRUE(out.empty()) << std::hex << *out.begin();
    }
}

TEST(SlaveSpriteList, PutAddsTheGlobalOffsetsAndTwoCallsTakeConsecutiveDescriptors) {
    fresh({st::SPRITE_PUT});
    st::set_l(st::LIST_ENTRY, 0x710010);   // entry 0 written
    st::set_l(st::LIST_LINK, 0x714002);
    st::set_w(st::LIST_COUNT, 1);
    st::set_w(0x902702, 5);
    st::set_w(0x902704, uint16_t(-3));
    // Two descriptors of six words, of which the second and third take the global offsets. 0xFFFE
    // is -2, so the second descriptor lands at -2 + 5 = 3 and 50 - 3 = 47.
    const uint16_t d[12] = {300, 100, 2, 0x8010, 0x8020, 0x0F3E, 301, 0xFFFE, 50, 32, 16, 0x0102};
    for (int i = 0; i < 12; i++) st::set_w(0x100300 + 2 * i, d[i]);
    qv_set_a(qvs_cpu, 1, 0x100300);
    hx_run_returning(qvs_rt, st::SPRITE_PUT, st::SP);
    hx_result r = hx_run_returning(qvs_rt, st::SPRITE_PUT, st::SP);
    EXPECT_TRUE(st::list_is(3, {{300, 0, 105, uint16_t(-1), 0x8010, 0x8020, 0x0F3E, 0},
                                {301, 0, 3, 47, 32, 16, 0x0102, 0}}, 1));
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x100318u) << "A1 12 bytes on after each";
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x714006u);
    EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, 47u) << "the entry's y word";
    EXPECT_EQ(qvs_cpu.r[QV_N] | qvs_cpu.r[QV_Z], 0) << "flags of the count's increment";
    EXPECT_EQ(r.insns, 19);
}

TEST(SlaveSpriteList, FixedEntryTakesTheNextNumberWithoutOffsets) {
    fresh({FIXED});
    // A nonzero offset shows that it is not added: the entry's third word must stay 512.
    st::set_w(0x902702, 5);
    st::set_l(st::LIST_ENTRY, 0x710020);
    st::set_l(st::LIST_LINK, 0x714004);
    st::set_w(st::LIST_COUNT, 2);
    hx_run_returning(qvs_rt, FIXED, st::SP);
    // The link word receives the count from before the increment, so the number 2 matches the
    // entry's place at 0x710000 + 16 * 2.
    EXPECT_EQ(st::w(0x714004), 2);
    EXPECT_EQ(st::w(st::LIST_COUNT), 3);
    EXPECT_EQ(st::l(st::LIST_ENTRY), 0x710030u);
    EXPECT_EQ(st::l(st::LIST_LINK), 0x714006u);
    const uint16_t want[8] = {781, 0, 512, 256, 256, 256, 0, 0};
    for (int i = 0; i < 8; i++) EXPECT_EQ(st::w(0x710020 + 2 * i), want[i]) << i;
    EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, 2u);
}

}  // namespace

}  // namespace sprite_list_test
