// The timed choice screens and the countdown picture screen.
#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace fe_timed_test {

namespace {

constexpr uint32_t CHOICE_A = 0x0081E6, CHOICE_B = 0x008320, PICTURE = 0x00847C, PRINT_ATTR60 = 0x01067C;

// One call seen: the stub, the descriptor 0x105000 (printers) or A1 (sprites),
// and the shape base.
struct seen {
    uint32_t addr, desc;
    uint16_t base;
    bool operator==(const seen&) const = default;
};
// The stubs append to this list while a routine runs, so fresh() has to empty it before each case.
std::vector<seen> calls;
seen print(uint32_t printer, uint32_t desc) { return {printer, desc, 0}; }
// The sprite stub logs a fixed 0 as base, so the base is really compared for the printers only.
seen sprite(uint32_t desc) { return {st::SPRITE_PUT, desc, 0}; }

void fresh() {
    hx_fresh();
    calls.clear();
    hx_actions act = st::model_stubs();   // the split keeps its model
    for (auto [printer, attr] : {std::pair{st::PRINT_ATTR63, 63}, std::pair{st::PRINT_ATTR62, 62},
                                 std::pair{PRINT_ATTR60, 60}}) {
        // The printer and attribute are copied into the lambda, because it runs long after the
        // loop variables are gone. The call is logged before the model runs, so the words seen are
        // those the routine left.
        act[printer] = [printer = printer, attr = attr] {
            calls.push_back({printer, st::l(0x105000), st::w(0x105004)});
            st::model_print_attr(uint16_t(attr));
        };
    }
    act[st::SPRITE_PUT] = [] { calls.push_back({st::SPRITE_PUT, qv_a(qvs_cpu, 1), 0}); };
    ASSERT_TRUE(st::program({CHOICE_A, CHOICE_B, PICTURE}, {}, act));
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
    // The base starts as 7 while the expected calls have 0, so a routine that printed before
    // clearing this word would fail.
    st::set_w(0x105004, 7);
    const uint16_t pos[4] = {100, 200, 140, 210};
    for (uint32_t i = 0; i < 4; i++) hx_rom_w16(BOARD_SLAVE, 0x00876C + 2 * i, pos[i]);
}

// move.w 0(a0,d0.w),d0 / jsr $1C1D0 / tst.w choice: the number of the frame
// index in two 32x48 digits at the ROM positions, then the markers and the
// choice captions, swapped by the choice word.
TEST(SlaveTimedChoice, NumberOfTheFrameIndexAndTheChoice) {
    struct row {
        uint32_t entry;
        uint16_t frames;
        uint32_t index;
        uint16_t value, tens, ones;
    };
    // Screen A uses its frame word as the table index and screen B uses 900 minus it, so 897 gives
    // 3. A digit's shape is 846 plus the digit: 57 gives 851 and 853. The values 100 and 0xFFFF
    // both show two zeros.
    const row cases[] = {
        {CHOICE_A, 5, 5, 57, 851, 853},     {CHOICE_A, 900, 900, 42, 850, 848},
        {CHOICE_B, 900, 0, 7, 846, 853},    {CHOICE_B, 0, 900, 42, 850, 848},
        {CHOICE_A, 3, 3, 100, 846, 846},    {CHOICE_B, 897, 3, 0xFFFF, 846, 846},
    };
    for (const row& k : cases) {
        // 0x8000 is there to show that a negative word counts as a choice just as 1 does; only
        // zero takes the other branch.
        for (uint16_t choice : {uint16_t(0), uint16_t(1), uint16_t(0x8000)}) {
            SCOPED_TRACE(::testing::Message() << std::hex << k.entry << std::dec << " frames " << k.frames
                                              << " choice " << choice);
            fresh();
            const bool a = k.entry == CHOICE_A;
            hx_rom_w16(BOARD_SLAVE, 0x008774 + 2 * k.index, k.value);
            st::set_w(a ? 0x901EB0 : 0x901EB2, k.frames);
            // The other screen's words hold values that would give a different result: 450 points
            // at another table entry, and its choice word is zero exactly when this one is not.
            st::set_w(a ? 0x901EB2 : 0x901EB0, 450);     // the other screen's word
            st::set_w(a ? 0x901EE0 : 0x901EE2, choice);
            st::set_w(a ? 0x901EE2 : 0x901EE0, choice ? 0 : 1);
            st::set_w(0x106000, 5);
            hx_result r = hx_run_returning(qvs_rt, k.entry, st::SP);
            // k1 and k2 are the two choice captions. They print in the same order for both
            // choices; only the attribute changes sides, 63 for the chosen one and 60 for the
            // other.
            const uint32_t k1 = a ? 0x0085C4 : 0x008636, k2 = a ? 0x0085D2 : 0x008646;
            std::vector<seen> want = {print(st::PRINT_ATTR63, a ? 0x008586 : 0x0085F2),
                                      print(st::PRINT_ATTR63, a ? 0x0085A8 : 0x008616),
                                      print(st::PRINT_ATTR63, 0x0085DE)};
            if (choice) {
                want.insert(want.end(), {sprite(0x008676), sprite(0x008682), print(st::PRINT_ATTR63, k1),
                                         print(PRINT_ATTR60, k2)});
            } else {
                want.insert(want.end(), {sprite(0x00868E), sprite(0x00869A), print(PRINT_ATTR60, k1),
                                         print(st::PRINT_ATTR63, k2)});
            }
            EXPECT_EQ(calls, want);
            EXPECT_TRUE(st::list_is(2, {{k.tens, 0, 100, 200, 32, 48, 61, 0}, {k.ones, 0, 140, 210, 32, 48, 61, 0}}));
            EXPECT_EQ(st::w(0x10D6F0), k.tens);
            EXPECT_EQ(st::w(0x10D6F2), k.ones);
            EXPECT_EQ(st::w(0x106000), a ? 0 : 5) << "only the first screen switches the display on";
            // The first term is the only difference, so screen A takes 73 and screen B 74. The
            // eight stub returns are the seven logged calls and the split.
            EXPECT_EQ(r.insns, (a ? 1 : 2) + 8 + 13 + 2 * 15 + 2 + 11 + 8);   // 8 stub returns
        }
    }
}

// divu.w #60,d0 / andi.w #3,d0: the picture record by the countdown, eight
// captions in colour 14 and one in colour 15 first.
TEST(SlaveTimedChoice, PictureScreenChangesEverySixtyFrames) {
    struct row {
        uint16_t count, record;
    };
    // The record is count / 60 with only the low two bits kept, so 179 gives 2, 260 gives 4 and
    // wraps to 0, and 0x7FFF gives 546, which leaves 2. The pairs 180 and 179, 120 and 119, 60 and
    // 59 stand on either side of a change.
    for (row k : {row{180, 3}, row{179, 2}, row{120, 2}, row{119, 1}, row{60, 1}, row{59, 0}, row{0, 0},
                  row{260, 0}, row{0x7FFF, 2}}) {
        SCOPED_TRACE(k.count);
        fresh();
        for (uint16_t i = 0; i < 4; i++) {
            // Each picture record is four bytes, a shape and then an x. The 500s and 600s make the
            // chosen record readable from the list entry.
            hx_rom_w16(BOARD_SLAVE, 0x008576 + 4 * i, uint16_t(500 + i));
            hx_rom_w16(BOARD_SLAVE, 0x008578 + 4 * i, uint16_t(600 + i));
        }
        st::set_w(0x901EB4, k.count);
        hx_result r = hx_run_returning(qvs_rt, PICTURE, st::SP);
        std::vector<seen> want;
        // From 0x0086BC to 0x008756 in steps of 22 bytes there are eight descriptors. The ninth,
        // at 0x0086A6, lies just before them in ROM but is printed last.
        for (uint32_t d = 0x0086BC; d <= 0x008756; d += 22) want.push_back(print(st::PRINT_ATTR62, d));
        want.push_back(print(st::PRINT_ATTR63, 0x0086A6));
        EXPECT_EQ(calls, want);
        EXPECT_TRUE(st::list_is(1, {{uint16_t(500 + k.record), 0, uint16_t(600 + k.record), 304, 64, 96, 61, 0}}));
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, 600u + k.record);
        // The nine added to the 43 are the returns of the nine printer stubs.
        EXPECT_EQ(r.insns, 43 + 9);
    }
}

}  // namespace

}  // namespace fe_timed_test
