// The timed messages: shown while their countdowns are positive and counted
// down, the first also with the flash flag (twice in a frame that also
// counts), cancelled by the icon row's count; the layouts by the view word.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace timed_messages_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t MSGS = 0x00EDD4, FIRST_A = 0x00EDF2, SECOND_A = 0x00EE8A, FIRST_B = 0x00EED4,
                   SECOND_B = 0x00EF6C, PRINT_ATTR63 = st::PRINT_ATTR63;
constexpr uint32_t VIEW_WORD = 0x901F08, FLASH_SHOWN = 0x107450, ICON_COUNT = 0x901D10;
constexpr uint32_t FIRST_LEFT = 0x902880, SECOND_LEFT = 0x902882;

// Every picture (its A1) and string (the long 0x105000, base word 0 checked) shown, in order.
std::vector<uint32_t> shown;
void msg_program() {
    shown.clear();
    program({MSGS, FIRST_A, SECOND_A, FIRST_B, SECOND_B}, {},
            {{SPRITE_PUT,
              [] {
                  shown.push_back(qv_a(qvs_cpu, 1));
                  model_sprite_put();
              }},
             {PRINT_ATTR63, [] { shown.push_back(w(0x105004) == 0 ? l(0x105000) : 0xBAD); }}});
    set_w(0x105004, 0x1234);
}
const std::vector<uint32_t> first_a = {0x00EFBC, 0x00EFD4, 0x00F004}, first_b = {0x00EFC8, 0x00EFEC, 0x00F01C},
                            second_a = {0x00F034, 0x00F04C, 0x00F068}, second_b = {0x00F040, 0x00F05A, 0x00F07A};
std::vector<uint32_t> times(std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// tst.w $107450 / tst.w $902880 with beq.w and bmi.w: the first message by
// its flag, countdown and the icon row's count, in both layouts.
TEST(SlaveTimedMessages, FirstMessageByFlagCountdownAndIconCount) {
    struct {
        uint16_t left, flag, icons;
        int shows;
        uint16_t left_after;
    } cases[] = {
        {1, 0, 0, 1, 0},      {180, 0, 3, 1, 0},     {180, 0, 0, 1, 179},   {5, 0xFFFF, 0, 2, 4},
        {0, 0, 0, 0, 0},      {0xFFFF, 0, 0, 0, 0xFFFF}, {0x8000, 1, 1, 1, 0x8000}, {0x7FFF, 0, 0, 1, 0x7FFE},
    };
    for (uint16_t view : {0, 1}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << view << ": " << k.left << " " << k.flag << " " << k.icons);
            msg_program();
            st::set_w(VIEW_WORD, view);
            st::set_w(FIRST_LEFT, k.left);
            st::set_w(FLASH_SHOWN, k.flag);
            st::set_w(ICON_COUNT, k.icons);
            run(MSGS);
            const auto& one = view ? first_b : first_a;
            std::vector<uint32_t> want;
            for (int i = 0; i < k.shows; i++) want.insert(want.end(), one.begin(), one.end());
            EXPECT_EQ(shown, want);
            EXPECT_EQ(st::w(FIRST_LEFT), k.left_after);
            EXPECT_EQ(w(COUNT), k.shows);
        }
    }
}

// 180 frames from 180, the first before the second; the view switching
// midway goes on with the same countdown in the other layout (0xF034 + 12).
TEST(SlaveTimedMessages, BothCountdownsRunTheirFramesAcrossALayoutSwitch) {
    msg_program();
    st::set_w(FIRST_LEFT, 180);
    st::set_w(SECOND_LEFT, 180);
    int frames = 0;
    for (int f = 0; f < 200; f++) {
        st::set_w(VIEW_WORD, f < 100 ? 0 : 1);
        shown.clear();
        run(MSGS);
        if (f < 180) {
            EXPECT_EQ(shown, f < 100 ? times({first_a, second_a}) : times({first_b, second_b})) << "frame " << f;
            frames++;
        } else {
            EXPECT_TRUE(shown.empty()) << "frame " << f;
        }
    }
    EXPECT_EQ(frames, 180);
    EXPECT_EQ(st::w(FIRST_LEFT), 0);
    EXPECT_EQ(st::w(SECOND_LEFT), 0);
}

// bmi.w: the second countdown with bit 15 set shows nothing and stays; the
// flag and the icon count leave it alone.
TEST(SlaveTimedMessages, SecondMessageIgnoresTheFlagAndANegativeCountdown) {
    struct {
        uint32_t entry;
        uint16_t left, left_after;
        std::vector<uint32_t> want;
        int64_t units;
    } cases[] = {
        {SECOND_A, 0xFFFF, 0xFFFF, {}, 4},  {SECOND_A, 0, 0, {}, 3},  {SECOND_A, 2, 1, second_a, 13 + 3},
        {SECOND_B, 0x8001, 0x8001, {}, 4}, {SECOND_B, 1, 0, second_b, 14 + 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << k.left);
        msg_program();
        st::set_w(SECOND_LEFT, k.left);
        st::set_w(FLASH_SHOWN, 0xFFFF);
        st::set_w(ICON_COUNT, 1);
        hx_result r = run(k.entry);
        EXPECT_EQ(shown, k.want);
        EXPECT_EQ(st::w(SECOND_LEFT), k.left_after);
        EXPECT_EQ(r.insns, k.units);
    }
}

}  // namespace

}  // namespace timed_messages_test
