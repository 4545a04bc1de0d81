// The pair proximity scan (distance and bearing limits of the request, the
// countdown that blocks the rest of the call) and the seven target search
// copies (the last qualifying record wins; none leaves 0xFFFF and the rest
// of the block alone).
#include <gtest/gtest.h>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/maths/math_models.h"

extern const qv_fn_desc master_target_search_fns[];
extern const uint32_t master_target_search_fns_n;

namespace target_search_test {

using namespace mmx;

constexpr uint32_t RECS = 0x904000, FIRST = 0x900A10, COUNT = 0x900A00, SIDE = 0x900222;
constexpr uint32_t OWN_X = 0x100100, OWN_Z = 0x100102, COUNTDOWN = 0x1009A6, FLAG_60 = 0x00A758, PROXIMITY = 0x00A692;

class TargetSearch : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_target_search_fns, master_target_search_fns_n));
        stub_maths();
        hx_stub(qvm_rt, FLAG_60, [] {
            set_w(COUNTDOWN, 60);
            set_w(0x102050, 1);
        });
        set_w(FIRST, 0), set_w(COUNT, 1);
        set_w(OWN_X, 0x4000), set_w(OWN_Z, 0x4000);
    }
    // A shot of record o at slot off (24 or 48), dx/dz from the own vehicle.
    static void shot(uint16_t o, int off, int dx, int dz, uint16_t angle = 0) {
        set_w(RECS + o + off, uint16_t(0x4000 + dx)), set_w(RECS + o + off + 2, uint16_t(0x4000 + dz));
        set_w(RECS + o + off + 4, angle);
    }
    // The arc tangent gives a relative bearing rel for a shot of angle 0.
    static void relative_bearing(uint16_t rel) {
        model().atan2 = [rel](int16_t, int16_t) { return uint16_t(rel - 0x8000); };
    }
};

TEST_F(TargetSearch, ProximityRequestsCloserThan512AndNotAheadOfTheShot) {
    struct tc {
        int dx, dz;
        uint16_t rel;
        bool request;
        const char* what;
    };
    const tc cases[] = {
        {511, 31, 0x3000, true, "squared 262082, bearing 0x3000"},
        {512, 0, 0x3000, false, "squared 0x40000"},
        {0, -512, 0x8000, false, "squared 0x40000 behind"},
        {511, 31, 0x2FFF, false, "bearing 0x2FFF"},
        {511, 31, 0xCFFF, true, "bearing 0xCFFF"},
        {511, 31, 0xD000, false, "bearing 0xD000 (-0x3000)"},
        {0, 0, 0x8000, true, "at the own vehicle"},
    };
    for (const tc& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        relative_bearing(k.rel);
        shot(0x100, 48, k.dx, k.dz);
        run(PROXIMITY);
        EXPECT_EQ(hx_calls_to(FLAG_60), k.request ? 1 : 0);
        EXPECT_EQ(w(COUNTDOWN), k.request ? 59 : 0);
        EXPECT_EQ(hx_calls_to(ATAN2), 1);   // the other three shots have x 0
    }
}

TEST_F(TargetSearch, ProximityCountdownBlocksTheRestOfTheCallAndCountsDown) {
    relative_bearing(0x8000);
    shot(0, 24, 10, 10), shot(0, 48, 10, 10), shot(0x100, 24, 10, 10);
    hx_fill_registers(qvm_cpu);
    run(PROXIMITY);
    EXPECT_EQ(hx_calls_to(FLAG_60), 1);   // the first shot; the others see the countdown
    EXPECT_EQ(hx_calls_to(ATAN2), 3);
    EXPECT_EQ(w(COUNTDOWN), 59);
    EXPECT_EQ(qv_a(qvm_cpu, 2), RECS);
    EXPECT_EQ(dw(4), 0x200);
    EXPECT_EQ(dw(7), 0xFFFF);

    hx_calls.clear();
    set_w(COUNTDOWN, 5);
    run(PROXIMITY);
    EXPECT_EQ(hx_calls_to(FLAG_60), 0);
    EXPECT_EQ(w(COUNTDOWN), 4);
}

struct copy {
    int kind;
    uint32_t entry, block;
};
constexpr copy COPIES[] = {{1, 0x0182EE, 0x10CC72}, {2, 0x019434, 0x10CC9E}, {3, 0x01A35A, 0x10CCCA},
                           {4, 0x01B2AA, 0x10CCF4}, {6, 0x01F8D6, 0x10CD86}, {7, 0x020B5A, 0x10CDB2},
                           {8, 0x021D28, 0x10CDDC}};

TEST_F(TargetSearch, EveryCopyKeepsTheLastQualifyingRecord) {
    for (const copy& k : COPIES) {
        SCOPED_TRACE(k.kind);
        SetUp();
        set_w(COUNT, 4);   // records 0 to 0x400
        set_w(SIDE, 2);
        // record: x, z, flag word +20, side +80
        auto rec = [](uint16_t o, uint16_t x, uint16_t z, uint16_t flags, uint16_t side) {
            set_w(RECS + o, x), set_w(RECS + o + 2, z), set_w(RECS + o + 20, flags), set_w(RECS + o + 80, side);
        };
        rec(0x000, 0x1010, 0x2000, 0x0002, 2);   // qualifies, nearer
        rec(0x100, 0x1000, 0x2000, 0x0006, 2);   // the record processed
        rec(0x200, 0x0000, 0x2800, 0x0004, 2);   // qualifies: the last one
        rec(0x300, 0x1000, 0x2000, 0x0001, 2);   // bit 0 only: inactive
        rec(0x400, 0x1000, 0x2000, 0x0002, 3);   // the other side
        set_a(2, RECS), set_dl(4, 0x100);
        run(k.entry);
        EXPECT_EQ(w(k.block), 0x200);
        EXPECT_EQ(l(k.block + 2), uint32_t(0x1000 * 0x1000 + 0x800 * 0x800));
        EXPECT_EQ(w(k.block + 6), model_atan2(-0x1000, 0x800));
        EXPECT_EQ(dl(6), 0x04000000u);
        EXPECT_EQ(dw(5), 0x500);
        EXPECT_EQ(dw(7), 0xFFFF);
        EXPECT_EQ(hx_calls_to(ATAN2), 2);
    }
}

TEST_F(TargetSearch, NoQualifyingRecordLeavesTheOffset0xFFFFAndTheRestAlone) {
    for (const copy& k : COPIES) {
        SCOPED_TRACE(k.kind);
        SetUp();
        set_w(SIDE, 2);
        set_w(RECS + 0x000 + 20, 0x0002), set_w(RECS + 0x000 + 80, 2);   // the processed record itself
        set_w(RECS + 0x100 + 20, 0x0002), set_w(RECS + 0x100 + 80, 0x8002);   // side differs
        set_w(k.block, 0x0300), set_l(k.block + 2, 0x12345678), set_w(k.block + 6, 0x9ABC);
        set_a(2, RECS), set_dl(4, 0);
        run(k.entry);
        EXPECT_EQ(w(k.block), 0xFFFF);
        EXPECT_EQ(l(k.block + 2), 0x12345678u);
        EXPECT_EQ(w(k.block + 6), 0x9ABC);
        EXPECT_EQ(hx_calls_to(ATAN2), 0);
    }
}

}  // namespace target_search_test
