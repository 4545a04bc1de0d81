// The display list's bounds: a frame of more entries than its bank holds
// keeps every write inside the bank, ends with the end word right after the
// last entry that fit and writes no later entry of that frame.
#include "tests/master/display/outputs_fixture.h"

namespace list_room_test {

namespace {

using namespace outs;

constexpr uint32_t SHOTS_FN = 0x02C842, SHOTS = 0x105800, OWN_RECORD = 0x02C3B6, VIEW_MARKER = 0x02C2F8;
constexpr uint32_t BANK0_LIMIT = 0x20C040, BANK1_LIMIT = 0x210000;

// n live shots in view, all drawn unless the list is full.
void shots(int n) {
    set_w(CAM + 6, 0x1000);
    set_w(CAM + 10, 0x1000);
    set_w(0x900A10, 0);
    set_w(0x900A12, uint16_t(32 * n));
    for (int i = 0; i < n; ++i) {
        uint32_t a = SHOTS + 32 * uint32_t(i);
        set_w(a + 0, 0x1001);
        set_w(a + 2, 0x0FFF);
        hx_poke(BOARD_MASTER, a + 6, 1, 0xFF);
        set_l(a + 16, 0x11000000u | uint32_t(i));
    }
}

struct bank_case {
    uint32_t start, limit;
    int fit;   // type-1 entries that fit with the end word
};
const bank_case banks[] = {{BANK0, BANK0_LIMIT, 612}, {BANK1, BANK1_LIMIT, 610}};

TEST_F(Outputs, AFullBankKeepsItsEndWordAfterTheLastEntryThatFit) {
    for (const bank_case& b : banks) {
        SetUp();
        hx_log_writes(false);
        std::vector<uint32_t> outside;
        hx_watch(qvm_rt, HX_WRITES, b.limit, b.limit + 0x400, [&](const hx_access& a) { outside.push_back(a.addr); });
        hx_watch(qvm_rt, HX_WRITES, VIEW1, BANK1, [&](const hx_access& a) { outside.push_back(a.addr); });
        shots(700);
        set_l(LIST_PTR, b.start);
        run(SHOTS_FN);
        uint32_t end = b.start + 26 * uint32_t(b.fit);
        // The last entry that fits is the shot fit - 1; the first that does not
        // (shot fit) would have reached past the limit with its end word.
        EXPECT_LE(end + 2, b.limit);
        EXPECT_GT(end + 26 + 2, b.limit);
        EXPECT_EQ(l(end - 26 + 12), 0x11000000u | uint32_t(b.fit - 1)) << std::hex << b.start;
        EXPECT_EQ(w(end), 0xFFFF);
        EXPECT_EQ(l(LIST_PTR), end);
        EXPECT_TRUE(outside.empty()) << std::hex << outside.front();
        // Every shot was still examined (one view test each).
        EXPECT_EQ(hx_calls_to(ATAN2), 700);
    }
}

TEST_F(Outputs, NoLaterEntryOfTheFrameIsWrittenOnceOneDidNotFit) {
    shots(700);
    set_l(LIST_PTR, BANK0);
    hx_log_writes(false);
    run(SHOTS_FN);
    uint32_t end = BANK0 + 26 * 612;
    ASSERT_EQ(l(LIST_PTR), end);
    // Later routines of the same frame: the own record and a marker.
    set_w(0x90020E, 0);
    set_w(RECORDS, 0x1234);
    run(OWN_RECORD);
    run(VIEW_MARKER);
    EXPECT_EQ(l(LIST_PTR), end);
    EXPECT_EQ(w(end), 0xFFFF);
    EXPECT_EQ(w(end + 2), 0);
    // A smaller entry that would fit (12 bytes and the end word end at
    // 0x20C036) is refused too; the next frame, starting at its bank's first
    // entry, is not.
    ASSERT_LE(end + 12 + 2, BANK0_LIMIT);
    EXPECT_FALSE(master_list_room::fits(end, 12));
    EXPECT_TRUE(master_list_room::fits(BANK1, 26));
    EXPECT_TRUE(master_list_room::fits(end, 12));
}

TEST_F(Outputs, RoomIsTheEntryAndItsEndWordBelowTheBanksLimit) {
    struct row {
        uint32_t ptr, bytes;
        bool fits;
    };
    const row rows[] = {
        {BANK0, 26, true},
        {BANK0_LIMIT - 28, 26, true},
        {BANK0_LIMIT - 26, 26, false},
        {BANK0_LIMIT - 14, 12, true},
        {BANK0_LIMIT - 12, 12, false},
        {BANK1_LIMIT - 28, 26, true},
        {BANK1_LIMIT - 26, 26, false},
        {0x00FF0000 | (BANK1_LIMIT - 28), 26, true},   // the upper byte of an address register
        {0x105000, 4000, true},                         // outside the DSP RAM: never refused
    };
    for (const row& r : rows) {
        master_list_room::reset();
        EXPECT_EQ(master_list_room::fits(r.ptr, r.bytes), r.fits) << std::hex << r.ptr << " " << r.bytes;
    }
}

}  // namespace

}  // namespace list_room_test
