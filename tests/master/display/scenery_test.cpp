// Item lists, the bonus item, the work list at 0x104600 and the scenery:
// range and view limits, the unsigned doubled offsets, list B's models, the
// bonus that writes nothing when it draws nothing, and the scenery's far
// tests with the stale squared distance of a record without a half-angle.
#include "tests/master/display/list_out_fixture.h"

namespace scenery_test {

namespace {

using namespace lo;

constexpr uint32_t LIST_906000 = 0x02EBFA, LIST_906200 = 0x02ECBE, SINGLE = 0x02ED9E, LIST_104600 = 0x02EE4C,
                   SCENERY = 0x02EEEE;
constexpr uint32_t ITEMS = 0x906000, ITEMS_B = 0x906200, BONUS = 0x906400, WORK = 0x104600;
constexpr uint32_t MODELS_B = 0x02ED8E, SCENERY_TABLE = 0x02EFAE, SELECT = 0x901D80;

void item(uint32_t base, int k, uint16_t x, uint16_t z, uint16_t active = 1, uint16_t index = 0) {
    const uint32_t r = base + 16 * k;
    set_w(r + 0, x);
    set_w(r + 2, z);
    set_w(r + 4, active);
    set_w(r + 8, index);
}
void expect_item_entry(uint32_t a, uint16_t model, uint16_t x, uint16_t z) {
    const entry e = entry_at(a);
    EXPECT_EQ(e.type, 1);
    EXPECT_EQ(e.model, model);
    EXPECT_EQ(e.zero, 0);
    EXPECT_EQ(e.x, ex(x));
    EXPECT_EQ(e.y, w(CAM_Y));
    EXPECT_EQ(e.z, ez(z));
    EXPECT_EQ(e.l1, 0x7FFFu);
    EXPECT_EQ(e.l2, 0x7FFFu);
    EXPECT_EQ(e.l3, 0x7FFFu);
    EXPECT_EQ(e.fin, 2);
}

class ItemOutputs : public ListOut {
protected:
    void SetUp() override {
        ListOut::SetUp();
        camera(0x4000, 0x0123, 0x8000, 0x0000);
    }
};

// |2dx| + |2dz| of an item straight ahead or to the side, drawn or not.
struct range_row {
    int16_t dx, dz;
    bool drawn;
};
const range_row ranges[] = {
    {0, -11999, true}, {0, -12000, false}, {2000, -9999, true}, {2000, -10000, false}, {-5999, -6000, true},
    {-6000, -6000, false},
};

TEST_F(ItemOutputs, TheDoubledDistanceSumMustStayBelow24000) {
    for (uint32_t list : {LIST_906000, LIST_906200}) {
        for (const range_row& t : ranges) {
            SetUp();
            const uint32_t base = list == LIST_906000 ? ITEMS : ITEMS_B;
            rom_w(MODELS_B, 77);
            item(base, 2, uint16_t(0x4000 + t.dx), uint16_t(0x8000 + t.dz));
            run(list);
            ASSERT_EQ(appended(), t.drawn ? 26u : 0u) << t.dx << " " << t.dz;
            if (t.drawn) expect_item_entry(LIST, list == LIST_906000 ? 134 : 77, w(base + 32), w(base + 34));
            EXPECT_EQ(w(l(LIST_PTR)), 0xFFFF);
        }
    }
}

TEST_F(ItemOutputs, TheDistanceIsTakenOnTheUnsignedWordsSoAnItemAcrossTheWrapIsNotDrawn) {
    camera(0xFFF0, 0, 0x8000, 0x0000);
    item(ITEMS, 0, 0x0010, 0x8000 - 100);
    run(LIST_906000);
    ASSERT_EQ(hx_calls_to(ATAN2), 1);   // its view test passes on dx = 0x20
    EXPECT_EQ(hx_calls[0].d[0] & 0xFFFF, 0x0020u);
    EXPECT_EQ(appended(), 0u);
}

TEST_F(ItemOutputs, ListOneWalksTwelveRecordsAndListBFourWithTheirModels) {
    for (int k = 0; k < 16; ++k) {
        item(ITEMS, k, uint16_t(0x4000 + 100 * k), 0x8000 - 3000);
        item(ITEMS_B, k, uint16_t(0x4000 - 100 * k), 0x8000 - 3000, 1, uint16_t(k - 1));
    }
    item(ITEMS, 4, 0x4000, 0x8000 - 3000, 0);   // inactive
    run(LIST_906000);
    EXPECT_EQ(appended(), 11u * 26);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x00C0);
    EXPECT_EQ(qv_a(qvm_cpu, 2), ITEMS);
    EXPECT_EQ(entry_at(LIST + 4 * 26).x, ex(uint16_t(0x4000 + 500)));   // record 5 after the inactive one
    // List B: index -1, 0, 1, 2: the model table is indexed by a signed word.
    rom_w(MODELS_B - 2, 40);
    rom_w(MODELS_B + 0, 41);
    rom_w(MODELS_B + 2, 42);
    rom_w(MODELS_B + 4, 43);
    const uint32_t start = l(LIST_PTR);
    run(LIST_906200);
    ASSERT_EQ(l(LIST_PTR) - start, 4u * 26);
    for (int k = 0; k < 4; ++k) expect_item_entry(start + 26 * k, uint16_t(40 + k), uint16_t(0x4000 - 100 * k), 0x8000 - 3000);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x0040);
}

TEST_F(ItemOutputs, AListWithNothingToDrawRewritesTheEndWordAtTheSamePointer) {
    set_w(LIST, 0x1234);
    run(LIST_906000);
    EXPECT_EQ(l(LIST_PTR), LIST);
    EXPECT_EQ(w(LIST), 0xFFFF);
    EXPECT_EQ(qv_a(qvm_cpu, 3), LIST);
}

// The bonus item: the pointer in A3 continued from the list before it.
TEST_F(ItemOutputs, TheBonusContinuesTheListAndWritesNothingWhenItDrawsNothing) {
    struct {
        uint16_t active;
        int16_t dx, dz;
        bool drawn;
    } rows[] = {{1, 100, -5000, true}, {0, 100, -5000, false}, {1, 100, 5000, false}, {1, 0, -12000, false}};
    for (const auto& t : rows) {
        SetUp();
        item(ITEMS, 0, 0x4000, 0x8000 - 200);
        set_w(BONUS + 0, t.active);
        set_w(BONUS + 2, uint16_t(0x4000 + t.dx));
        set_w(BONUS + 4, uint16_t(0x8000 + t.dz));
        run(LIST_906000);
        ASSERT_EQ(qv_a(qvm_cpu, 3), LIST + 26);
        hx_writes.clear();
        run(SINGLE);
        if (!t.drawn) {
            EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty()) << t.active << " " << t.dx << " " << t.dz;
            EXPECT_EQ(qv_a(qvm_cpu, 3), LIST + 26);
            EXPECT_EQ(l(LIST_PTR), LIST + 26);
            continue;
        }
        expect_item_entry(LIST + 26, 135, uint16_t(0x4000 + t.dx), uint16_t(0x8000 + t.dz));
        EXPECT_EQ(qv_a(qvm_cpu, 3), LIST + 52);
        EXPECT_EQ(l(LIST_PTR), LIST + 52);
        EXPECT_EQ(w(LIST + 52), 0xFFFF);
    }
}

TEST_F(ItemOutputs, TheViewTestUsesTheWidenedHalfAngleStrictly) {
    item(ITEMS, 0, 0x4000, 0x8000 - 100);
    forced_bearing() = 0x2500;
    run(LIST_906000);
    EXPECT_EQ(appended(), 0u);
    forced_bearing() = 0x24FF;
    run(LIST_906000);
    EXPECT_EQ(appended(), 26u);
    forced_bearing() = 0x8000;   // straight behind stays out of view
    set_l(LIST_PTR, LIST);
    run(LIST_906000);
    EXPECT_EQ(appended(), 0u);
    forced_bearing() = 0xDB01;   // -0x24FF
    run(LIST_906000);
    EXPECT_EQ(appended(), 26u);
}

// The work list 0x104600: half-angle 0x3000, no range limit, type-0 entries.
TEST_F(ItemOutputs, TheWorkList104600DrawsEveryActiveRecordInViewHoweverFar) {
    camera(0x4000, 0x0050, 0x8000, 0x0000);
    for (int k = 0; k < 16; ++k) {
        set_w(WORK + 16 * k + 0, uint16_t(0x4000 + 1000 * k));
        set_w(WORK + 16 * k + 2, 0x8000 - 30000);
        set_w(WORK + 16 * k + 4, k % 3 == 0 ? 0 : 1);
    }
    run(LIST_104600);
    int drawn = 0;
    for (int k = 0; k < 16; ++k) drawn += k % 3 != 0;
    ASSERT_EQ(appended(), uint32_t(12 * drawn));
    EXPECT_EQ(words(LIST, 6), (std::vector<uint16_t>{0, 151, 0, ex(0x4000 + 1000), 0x0050, ez(0x8000 - 30000)}));
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x0100);
    // 0x3000 is the limit here.
    SetUp();
    camera(0x4000, 0x0050, 0x8000, 0x0000);
    set_w(WORK + 4, 1);
    forced_bearing() = 0x2FFF;
    run(LIST_104600);
    EXPECT_EQ(appended(), 12u);
    forced_bearing() = 0x3000;
    set_l(LIST_PTR, LIST);
    run(LIST_104600);
    EXPECT_EQ(appended(), 0u);
}

// ---- scenery ----

constexpr uint32_t SCN_LIST = 0x03E000;
struct scn {
    int16_t dx, dz;
    uint16_t model, half;
};
// Writes the list (camera-relative positions) and selects it as list 2.
void scenery(std::initializer_list<scn> recs) {
    rom_l(SCENERY_TABLE + 8, SCN_LIST);
    set_w(SELECT, 8);
    uint32_t a = SCN_LIST;
    for (const scn& r : recs) {
        rom_w(a + 0, uint16_t(w(CAM_X) + r.dx));
        rom_w(a + 2, uint16_t(w(CAM_Z) + r.dz));
        rom_w(a + 4, r.model);
        rom_w(a + 6, r.half);
        a += 8;
    }
    rom_w(a, 0);
}

class Scenery : public ListOut {
protected:
    void SetUp() override {
        ListOut::SetUp();
        camera(0x5000, 0x0040, 0x9000, 0xC000);   // facing -x
    }
    // Models of the type-0 entries appended.
    static std::vector<uint16_t> models() {
        std::vector<uint16_t> m;
        for (uint32_t a = LIST; a < l(LIST_PTR); a += 12) m.push_back(w(a + 2));
        return m;
    }
};

TEST_F(Scenery, ARecordBehindTheCameraIsDrawnOnlyNearerThan1088) {
    scenery({{1087, 0, 1, 0x2500}, {1088, 0, 2, 0x2500}, {0, 1087, 3, 0x2500}, {0, 1088, 4, 0x2500}});
    run(SCENERY);
    EXPECT_EQ(models(), (std::vector<uint16_t>{1, 3}));
    EXPECT_EQ(words(LIST, 6), (std::vector<uint16_t>{0, 1, 0, ex(0x5000 + 1087), 0x0040, ez(0x9000)}));
    EXPECT_EQ(w(l(LIST_PTR)), 0xFFFF);
}

TEST_F(Scenery, ARecordInViewIsDrawnNearerThan12288) {
    scenery({{-12287, 0, 1, 0x2500}, {-12288, 0, 2, 0x2500}, {-8000, 9000, 3, 0x4000}, {-8000, 9500, 4, 0x4000}});
    run(SCENERY);
    EXPECT_EQ(models(), (std::vector<uint16_t>{1, 3}));
    EXPECT_EQ(entry_at(LIST).x, ex(uint16_t(0x5000 - 12287)));
}

TEST_F(Scenery, AListWhoseFirstXIsZeroGivesOnlyTheEndWord) {
    rom_l(SCENERY_TABLE + 4, SCN_LIST);
    set_w(SELECT, 4);
    rom_w(SCN_LIST, 0);
    rom_w(SCN_LIST + 2, 0x9000);
    set_w(LIST, 0x4444);
    run(SCENERY);
    EXPECT_EQ(appended(), 0u);
    EXPECT_EQ(w(LIST), 0xFFFF);
    EXPECT_EQ(hx_calls_to(ATAN2), 0);
    EXPECT_EQ(qv_a(qvm_cpu, 2), SCN_LIST);
}

// A record without a half-angle skips the view test and compares whatever D2
// holds: x - camera x in its low word, the high word left by the step before.
TEST_F(Scenery, ARecordWithoutHalfAngleDecidesOnTheHighWordLeftInD2) {
    // First of the list: the caller's D2.
    for (uint32_t d2 : {0x08FF0000u, 0x09000000u}) {
        SetUp();
        scenery({{30000, 30000, 9, 0}});
        qv_set_d(qvm_cpu, 2, d2);
        run(SCENERY);
        EXPECT_EQ(models(), d2 < 0x09000000u ? std::vector<uint16_t>{9} : std::vector<uint16_t>{}) << std::hex << d2;
        EXPECT_EQ(hx_calls_to(ATAN2), 0);
    }
    // After a drawn record: the high word of 2 x camera x (0 here), however far.
    SetUp();
    qv_set_d(qvm_cpu, 2, 0xFFFF0000u);
    scenery({{-100, 0, 1, 0x2500}, {30000, -30000, 9, 0}});
    run(SCENERY);
    EXPECT_EQ(models(), (std::vector<uint16_t>{1, 9}));
    // After an undrawn record that reached the squared distance: its high
    // word, so a near record is not drawn behind a far one.
    SetUp();
    scenery({{20000, 0, 1, 0x2500}, {10, 0, 9, 0}});
    run(SCENERY);
    EXPECT_EQ(models(), (std::vector<uint16_t>{}));
    SetUp();
    scenery({{2000, 0, 1, 0x2500}, {30000, 0, 9, 0}});   // 2000 squared: high word 0x003D
    run(SCENERY);
    EXPECT_EQ(models(), (std::vector<uint16_t>{9}));
    // After an undrawn record without a half-angle: D2's high word unchanged.
    SetUp();
    scenery({{20000, 0, 1, 0x2500}, {5, 0, 8, 0}, {6, 0, 9, 0}});
    run(SCENERY);
    EXPECT_EQ(models(), (std::vector<uint16_t>{}));
    SetUp();
    qv_set_d(qvm_cpu, 2, 0x09000000u);
    scenery({{5, 0, 8, 0}, {6, 0, 9, 0}});
    run(SCENERY);
    EXPECT_EQ(models(), (std::vector<uint16_t>{}));
}

TEST_F(Scenery, TheHalfAngleOfEachRecordIsWidenedAndComparedStrictly) {
    scenery({{-3000, 0, 1, 0x0400}, {-3000, 0, 2, 0x0401}});
    forced_bearing() = 0xC000 + 0x0400;
    run(SCENERY);
    EXPECT_EQ(models(), (std::vector<uint16_t>{2}));
}

TEST_F(Scenery, TheWalkYieldsAtEachLoopBackAndAtEachCall) {
    scenery({{-100, 0, 1, 0x2500}, {-200, 0, 2, 0}, {-300, 0, 3, 0x2500}});
    hx_result r = hx_run(qvm_rt, SCENERY, {.per_slice = 1, .max_slices = 1000, .on_yield = {}, .sp = SP});
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(models(), (std::vector<uint16_t>{1, 2, 3}));
    // Two calls of master_atan2 and three branches back to the loop head.
    EXPECT_GE(r.slices, 5);
}

}  // namespace

}  // namespace scenery_test
