// The front-end screens with the sprite group, the captions and the fade, and
// the caption groups: the printer arguments each caption sets, the order of
// the parts, the blinking by bit 4 of the frame byte, the fade window of the
// frame count and the display-on delay.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc slave_caption_groups_fns[];
extern const uint32_t slave_caption_groups_fns_n;
extern const qv_fn_desc slave_fade_screens_fns[];
extern const uint32_t slave_fade_screens_fns_n;

namespace fade_screens_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t ATTR63 = 0x0106AC, ATTR62 = 0x010694, SPRITE_PUT = 0x007244, SPRITE_DUMMY = 0x01CAB2,
                   CLEAR_107602 = 0x009276, FADE = 0x009408, CREDIT = 0x0080B2, CAPTION_4A62 = 0x004A48,
                   NUMBER_900108 = 0x004AC0;
constexpr uint32_t COUNT = 0x901BD6, DELAY = 0x10D6F4, BLANK = 0x106000, UPLOAD = 0x901BD4;

uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_SLAVE, a, 2)); }
uint32_t peek_l(uint32_t a) { return hx_peek(BOARD_SLAVE, a, 4); }
void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_SLAVE, a, 2, v); }

// A call as the test sees it: the routine and, for the printer, the
// descriptor and shape base it found.
struct call {
    uint32_t addr, desc;
    uint16_t base;
    bool operator==(const call&) const = default;
};

class SlaveFadeScreens : public ::testing::Test {
protected:
    std::vector<call> calls;
    void SetUp() override {
        hx_fresh();
        calls.clear();
        ASSERT_TRUE(hx_register(qvs_rt, slave_caption_groups_fns, slave_caption_groups_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_fade_screens_fns, slave_fade_screens_fns_n));
        for (uint32_t a : {ATTR63, ATTR62, SPRITE_PUT, SPRITE_DUMMY, CLEAR_107602, FADE, CREDIT, CAPTION_4A62,
                           NUMBER_900108}) {
            bool printer = a == ATTR63 || a == ATTR62;
            hx_stub(qvs_rt, a, [this, a, printer] {
                calls.push_back({a, printer ? peek_l(0x105000) : 0, printer ? peek(0x105004) : uint16_t(0)});
                poke(0x105004, 0x5555);   // the printer leaves the base word alone; the routine must store it
            });
        }
    }
    static void frame_byte(uint8_t v) { hx_poke(BOARD_SLAVE, 0x100007, 1, v); }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, SP); }
};

// move.w #0,$105004.l once, then move.l #<desc>,$105000.l / jsr <entry> per
// caption: the descriptors in order, with their attribute entries.
TEST_F(SlaveFadeScreens, CaptionGroupsPrintTheirDescriptorsInOrder) {
    struct row {
        uint32_t entry;
        std::vector<std::pair<uint32_t, uint32_t>> captions;   // descriptor, printer entry
    };
    const row rows[] = {
        {0x00C0B8, {{0xC582, ATTR63}, {0xC5B0, ATTR62}, {0xC5DE, ATTR63}}},
        {0x00C0F2, {{0xC582, ATTR63}, {0xC5B0, ATTR63}, {0xC5DE, ATTR63}}},
        {0x00C12C, {{0xC156, ATTR63}, {0xC168, ATTR63}}},
        {0x00C17A, {{0xC550, ATTR63}}},
        {0x00C194, {{0xC51E, ATTR63}}},
        {0x00C1AE, {{0xC4B6, ATTR63}, {0xC4DC, ATTR63}, {0xC504, ATTR63}}},
        {0x00C1E8, {{0xC448, ATTR63}, {0xC468, ATTR63}, {0xC48A, ATTR63}}},
        {0x00C222, {{0xC3EE, ATTR63}, {0xC41A, ATTR63}}},
        {0x00C24C, {{0xC3DA, ATTR63}}},
        {0x009376, {{0x93A0, ATTR63}, {0x93BC, ATTR63}}},
        {0x0093DA, {{0x93F4, ATTR63}}},
    };
    for (const row& r : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        hx_fill_registers(qvs_cpu);
        hx_result res = run(r.entry);
        std::vector<call> want;
        bool first = true;
        for (auto [d, p] : r.captions) {
            want.push_back({p, d, uint16_t(first ? 0 : 0x5555)});
            first = false;
        }
        EXPECT_EQ(calls, want) << "the base is stored once, before the first caption";
        EXPECT_EQ(res.insns, 1 + 3 * int64_t(r.captions.size()) + 1);
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    }
}

// btst #4,$100007.l: the blinking captions print in frames with bit 4 set,
// and in the others write nothing at all.
TEST_F(SlaveFadeScreens, BlinkingCaptionsPrintOnlyWithBitFourSet) {
    for (auto [entry, desc] : {std::pair<uint32_t, uint32_t>{0x00933A, 0x9360}, {0x009D84, 0x9D3C}}) {
        for (uint8_t fb : {0x00, 0x0F, 0x10, 0x1F, 0xEF, 0xF0}) {
            SetUp();
            SCOPED_TRACE(testing::Message() << std::hex << entry << " frame byte " << int(fb));
            frame_byte(fb);
            poke(0x105004, 0x7777);
            hx_writes.clear();
            run(entry);
            if (fb & 0x10) {
                EXPECT_EQ(calls, (std::vector<call>{{ATTR63, desc, 0}}));
            } else {
                EXPECT_TRUE(calls.empty());
                EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
            }
        }
    }
}

// cmpi.w #210 / bmi, cmpi.w #269 / bpl: the fade runs at counts 210-268 only
// (and again after the count wraps); the count goes up every frame.
TEST_F(SlaveFadeScreens, FadeScreenFadesAtCountsTwoTenToTwoSixtyEight) {
    struct row {
        uint16_t count;
        bool fades;
    };
    const row rows[] = {{0, false},   {209, false}, {210, true},     {268, true},
                        {269, false}, {0x8000, false}, {0xFFFF, false}};
    for (const row& r : rows) {
        SetUp();
        SCOPED_TRACE(r.count);
        frame_byte(0x10);
        poke(COUNT, r.count);
        poke(UPLOAD, 0x1234);
        poke(BLANK, 0xFFFF);
        poke(0x900302, 7);
        poke(0x901BD0, 7);
        std::vector<uint16_t> count_at_fade, upload_at_fade;
        hx_stub(qvs_rt, FADE, [&] {
            count_at_fade.push_back(peek(COUNT));
            upload_at_fade.push_back(peek(UPLOAD));
        });
        hx_result res = run(0x009170);
        EXPECT_EQ(peek(COUNT), uint16_t(r.count + 1));
        EXPECT_EQ(peek(UPLOAD), r.fades ? 0xFFFF : 0x1234);
        EXPECT_EQ(count_at_fade, r.fades ? std::vector<uint16_t>{r.count} : std::vector<uint16_t>{});
        if (r.fades) {
            EXPECT_EQ(upload_at_fade, std::vector<uint16_t>{0xFFFF});
        }
        for (uint32_t a : {BLANK, 0x900302u, 0x901BD0u}) EXPECT_EQ(peek(a), 0) << std::hex << a;
        // The parts: the group's ten sprites and caption, then the captions.
        std::vector<uint32_t> order;
        for (const call& k : calls)
            if (k.addr != SPRITE_PUT || order.empty() || order.back() != SPRITE_PUT) order.push_back(k.addr);
        EXPECT_EQ(order, (std::vector<uint32_t>{CLEAR_107602, SPRITE_PUT, ATTR63, ATTR63, ATTR63, ATTR63, ATTR63}));
        // Own units: ten to the first test, the group 47, the captions 6 + 6 + 4,
        // the second test when the first passes, the fade's two, count and rts.
        int64_t units = 10 + 47 + 6 + 6 + 4 + 2;
        units += int16_t(uint16_t(r.count - 210)) >= 0 ? 2 : 0;
        units += r.fades ? 2 : 0;
        int64_t stubs = int64_t(calls.size()) + (r.fades ? 1 : 0);
        EXPECT_EQ(res.insns, units + stubs);
    }
}

// The sprite group: ten descriptors 12 bytes apart from 0x92B6 in A1, then
// the caption 0x932E with shape base 0.
TEST_F(SlaveFadeScreens, SpriteGroupPutsTenDescriptorsThenItsCaption) {
    std::vector<uint32_t> a1;
    hx_stub(qvs_rt, SPRITE_PUT, [&a1] { a1.push_back(qv_a(qvs_cpu, 1)); });
    hx_fill_registers(qvs_cpu);
    hx_result res = run(0x009280);
    std::vector<uint32_t> want;
    for (uint32_t k = 0; k < 10; k++) want.push_back(0x92B6 + 12 * k);
    EXPECT_EQ(a1, want);
    EXPECT_EQ(calls, (std::vector<call>{{ATTR63, 0x932E, 0}}));
    EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(res.insns, 3 + 10 * 4 + 4 + 11) << "three, four a sprite, four; the stubs";
}

// cmpi.w #20,$10D6F4.l / bmi: the display goes on from count 20 up to
// 32787; both counts go up every frame.
TEST_F(SlaveFadeScreens, DelayedScreenShowsFromCountTwenty) {
    for (auto [delay, shows] : {std::pair<uint16_t, bool>{0, false}, {19, false}, {20, true}, {32787, true},
                                {32788, false}, {0xFFFF, false}}) {
        SetUp();
        SCOPED_TRACE(delay);
        frame_byte(0);
        poke(DELAY, delay);
        poke(COUNT, 500);
        poke(BLANK, 0xFFFF);
        run(0x009216);
        EXPECT_EQ(peek(BLANK), shows ? 0 : 0xFFFF);
        EXPECT_EQ(peek(DELAY), uint16_t(delay + 1));
        EXPECT_EQ(peek(COUNT), 501);
        std::vector<uint32_t> got;
        for (const call& k : calls) got.push_back(k.addr);
        EXPECT_EQ(got, (std::vector<uint32_t>{CLEAR_107602, ATTR63, ATTR63, ATTR63})) << "no group; blink off";
    }
}

// The other screens: their writes and the order of their parts.
TEST_F(SlaveFadeScreens, ScreensRunTheirPartsInOrder) {
    struct row {
        uint32_t entry;
        uint16_t colour_entry;
        std::vector<uint32_t> parts;   // with the group's ten sprite puts counted as one
    };
    const row rows[] = {
        {0x009118, 0, {CLEAR_107602, SPRITE_DUMMY, CLEAR_107602, SPRITE_PUT, ATTR63}},
        {0x009D1C, 0, {SPRITE_PUT, ATTR63, CREDIT, ATTR63}},
        {0x009D5E, 40, {CAPTION_4A62, NUMBER_900108, CREDIT, ATTR63}},
        {0x00DA0A, 0x7777, {SPRITE_DUMMY}},
    };
    for (const row& r : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        frame_byte(0x10);
        poke(BLANK, 0xFFFF);
        poke(0x900302, 0x7777);
        run(r.entry);
        std::vector<uint32_t> order;
        for (const call& k : calls)
            if (k.addr != SPRITE_PUT || order.empty() || order.back() != SPRITE_PUT) order.push_back(k.addr);
        EXPECT_EQ(order, r.parts);
        EXPECT_EQ(peek(0x900302), r.colour_entry);
        EXPECT_EQ(peek(BLANK), r.entry == 0x00DA0A ? 0xFFFF : 0);
    }
}

}  // namespace

}  // namespace fade_screens_test
