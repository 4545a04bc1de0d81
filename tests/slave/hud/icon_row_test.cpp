// The icon row: full icons then empty places along the x table, the widths
// handed to the icon routines, and the flash counter that runs only while
// the row is empty.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace icon_row_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t ROW = 0x013E7C, FULL = 0x013EA2, EMPTY = 0x013ED0, FLASH = 0x013F04;
constexpr uint32_t ICON_FULL = 0x013F2C, ICON_EMPTY = 0x013FA0, ICON_FLASH = 0x014004;
constexpr uint32_t FULL_COUNT = 0x901D10, ROW_LENGTH = 0x901D50, FLASH_REQUEST = 0x901D12;
constexpr uint32_t FLASH_SHOWN = 0x107450, ICON_WIDTH = 0x10EAB0, ICON_HEIGHT = 0x10EAB2, FLASH_LEFT = 0x10EAB4;
constexpr uint32_t X_TABLE = 0x014096;

// What an icon routine saw: which, the x word's address, width, height.
struct icon_call {
    char kind;
    uint32_t x_at;
    uint16_t width, height;
    bool operator==(const icon_call&) const = default;
};
std::vector<icon_call> seen;

// The icon routines' stubs: each notes what it saw and steps A6 past its x
// word, as the real ones do.
void row_program() {
    seen.clear();
    auto icon = [](char kind) {
        return [kind] {
            seen.push_back({kind, qv_a(qvs_cpu, 6), w(ICON_WIDTH), w(ICON_HEIGHT)});
            qv_set_a(qvs_cpu, 6, qv_a(qvs_cpu, 6) + 2);
        };
    };
    program({ROW, FULL, EMPTY, FLASH}, {},
            {{ICON_FULL, icon('F')}, {ICON_EMPTY, icon('E')}, {ICON_FLASH, [] { seen.push_back({'B', 0, 0, 0}); }}});
}

std::vector<icon_call> row(std::initializer_list<char> kinds) {
    std::vector<icon_call> v;
    uint32_t x = X_TABLE;
    for (char k : kinds) {
        v.push_back({k, x, uint16_t(k == 'F' ? 12 : 2), uint16_t(k == 'F' ? 16 : 2)});
        x += 2;
    }
    return v;
}

// dbf d7 / dbf d1 over the counts: full icons first along the table, empty
// places after; D6 counts the full icons; 0x107450 cleared every frame.
TEST(SlaveIconRow, FullThenEmptyIconsAlongTheTable) {
    struct {
        uint16_t full, length;
        std::vector<icon_call> want;
    } cases[] = {
        {3, 5, row({'F', 'F', 'F', 'E', 'E'})},
        {5, 3, row({'F', 'F', 'F', 'F', 'F'})},
        {2, 2, row({'F', 'F'})},
        {1, 0x8001, row({'F'})},   // 0x8001 - 1 is negative: no empty place
        {0, 2, row({'E', 'E'})},
        {0, 0, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.full << " of " << k.length);
        row_program();
        st::set_w(FULL_COUNT, k.full);
        st::set_w(ROW_LENGTH, k.length);
        st::set_w(FLASH_SHOWN, 0xFFFF);
        qv_set_d(qvs_cpu, 6, 0x00070007u);
        qv_set_d(qvs_cpu, 0, 0x12345678u);
        run(ROW);
        EXPECT_EQ(seen, k.want);
        EXPECT_EQ(st::w(FLASH_SHOWN), 0);
        EXPECT_EQ(qv_d(qvs_cpu, 6), 0x00070007u + k.full);
        EXPECT_EQ(qv_d(qvs_cpu, 0), k.full);   // moveq #0,d0 first, then the count
    }
}

// move.w #40,$10EAB4: one frame with 0x901D12 set flashes on it and the 39
// after; a full row pauses the counter, which resumes when the row empties.
TEST(SlaveIconRow, FlashRunsFortyFramesFromTheLastRequestPausedByAFullRow) {
    row_program();
    st::set_w(ROW_LENGTH, 0);
    int flashes = 0;
    auto frame = [&flashes](uint16_t full, uint16_t request) {
        st::set_w(FULL_COUNT, full);
        st::set_w(FLASH_REQUEST, request);
        seen.clear();
        run(ROW);
        for (const icon_call& k : seen) flashes += k.kind == 'B';
    };
    frame(0, 1);
    frame(0, 1);   // the last request
    EXPECT_EQ(st::w(FLASH_LEFT), 39);
    flashes = 0;
    for (int f = 0; f < 9; f++) frame(0, 0);
    EXPECT_EQ(flashes, 9);
    for (int f = 0; f < 20; f++) frame(1, 1);   // a full row: requests and count ignored
    EXPECT_EQ(flashes, 9);
    EXPECT_EQ(st::w(FLASH_LEFT), 30);
    for (int f = 0; f < 50; f++) frame(0, 0);
    EXPECT_EQ(flashes, 39);
    EXPECT_EQ(st::w(FLASH_LEFT), 0);
}

// tst.w $10EAB4 then beq.w: the flash routine alone, its units by path.
TEST(SlaveIconRow, FlashStepByRequestAndCounter) {
    struct {
        uint16_t request, left;
        uint16_t left_after;
        bool flashed;
        int64_t units;
    } cases[] = {{0, 0, 0, false, 5}, {0, 1, 0, true, 8}, {1, 0, 39, true, 9}, {0x8000, 7, 39, true, 9},
                 {0, 0xFFFF, 0xFFFE, true, 8}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.request << " " << k.left);
        row_program();
        st::set_w(FLASH_REQUEST, k.request);
        st::set_w(FLASH_LEFT, k.left);
        hx_result r = run(FLASH);
        EXPECT_EQ(seen.size(), k.flashed ? 1u : 0u);
        EXPECT_EQ(st::w(FLASH_LEFT), k.left_after);
        EXPECT_EQ(r.insns, k.units);
    }
}

}  // namespace

}  // namespace icon_row_test
