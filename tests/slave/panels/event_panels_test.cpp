// The caption panels of the demo event mask: the work words each part sees,
// the blink gate and flash words, the size table and the mark-point panel.
#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"
#include "tests/slave/panels/panel_calls.h"
#include "tests/slave/slave_fixture.h"

namespace event_panels_test {

namespace {

using panel_calls::calls;
using panel_calls::seen;

constexpr uint32_t SIZE_PANEL = 0x00B534, LINE = 0x00B9DE, COPY = 0x00BA7A, BLINK = 0x00B5E6, AFC0 = 0x00AFC0;

// Programs the routines in real and replaces the parts they call with recorders, so a test sees
// the words as they stood at each call. The size test passes SIZE_PANEL itself as real to run its
// body.
void fresh(const hx_addrs& real) {
    hx_fresh();
    calls.clear();
    hx_actions act;
    act[SIZE_PANEL] = [] { calls.push_back({SIZE_PANEL, {st::w(0x10D744), st::w(0x10D746), st::w(0x10D748)}}); };
    act[LINE] = [] {
        // The descriptor's first two words, x and y, are read at the time of the call, since the
        // mark-point panel passes copies in work memory that it rewrites on each run.
        const uint32_t d = st::l(0x105000);
        calls.push_back({LINE, {d, st::w(0x105004), st::w(d), st::w(d + 2)}});
        // A caller that kept a value in A0 or D1 across a line would then feed wrong words to the
        // next part.
        qv_set_a(qvs_cpu, 0, 0x121212);   // the parts change D0, D1, A0-A2
        qv_set_d(qvs_cpu, 1, 0x34343434u);
    };
    act[COPY] = [] { calls.push_back({COPY, {qv_a(qvs_cpu, 1)}}); };
    act[BLINK] = [] {
        calls.push_back(
            {BLINK, {st::w(0x10D74E), st::w(0x10D750), st::w(0x10D752), st::w(0x10D754), st::w(0x10D756)}});
    };
    ASSERT_TRUE(st::program(real, {}, act));
}

// form selects what is expected: from 3 up there is a gated sprite with its descriptor in blink,
// and 4 also raises the word at flash. Forms 1 and 2 differ in the number of texts. A zero flash
// or blink means none; size is an index, not pixels.
struct member {
    uint32_t entry;
    int form;
    uint32_t flash, blink;
    uint16_t x, y, size;
    std::vector<uint32_t> texts;
};
const member members[] = {
    {0x00AF7A, 1, 0, 0, 512, 124, 15, {0xB786, 0xB792}},       {0x00B0CC, 1, 0, 0, 512, 128, 13, {0xB756, 0xB762}},
    {0x00B112, 1, 0, 0, 512, 128, 12, {0xB73E, 0xB74A}},       {0x00B158, 1, 0, 0, 512, 128, 11, {0xB726, 0xB732}},
    {0x00B19E, 3, 0, 0xB1FC, 523, 280, 10, {0xB70E, 0xB71A}},  {0x00B20A, 1, 0, 0, 640, 256, 8, {0xB6F6, 0xB702}},
    {0x00B250, 3, 0, 0xB2AE, 356, 196, 7, {0xB6DE, 0xB6EA}},   {0x00B2BA, 3, 0, 0xB318, 512, 88, 6, {0xB6C6, 0xB6D2}},
    {0x00B324, 2, 0, 0, 651, 256, 5, {0xB6A2, 0xB6AE, 0xB6BA}},
    {0x00B37A, 4, 0x106102, 0xB3E0, 448, 176, 4, {0xB68A, 0xB696}},
    {0x00B3EC, 3, 0, 0xB44A, 644, 169, 3, {0xB672, 0xB67E}},   {0x00B456, 3, 0, 0xB4B4, 538, 248, 2, {0xB65A, 0xB666}},
    {0x00B4C2, 4, 0x106104, 0xB528, 610, 117, 0, {0xB642, 0xB64E}},
};

// btst #2,$100007 / beq.w: the blinking sprite on four frames of eight, then
// the panel and the lines with shape base 0; form 4 raises its flash word
// whether or not the sprite shows.
TEST(SlaveEventPanels, FormsDrawBlinkPanelAndLinesInOrder) {
    std::vector<uint32_t> entries;
    for (const member& m : members) entries.push_back(m.entry);
    for (const member& m : members) {
        // Bit 2 is set in 0x04 and 0xFC and clear in 0x03 and 0x0B, so the neighbouring bits are
        // seen both ways without changing the result.
        for (uint8_t frame : {uint8_t(0x04), uint8_t(0x03), uint8_t(0xFC), uint8_t(0x0B)}) {
            SCOPED_TRACE(::testing::Message() << std::hex << m.entry << " frame " << int(frame));
            fresh(hx_addrs{entries});
            st::set_b(0x100007, frame);
            // A nonzero shape base left from before: the lines see 0 only if the panel stores it.
            st::set_w(0x105004, 5);
            for (uint32_t a : {0x106102u, 0x106104u}) st::set_w(a, 0);
            hx_fill_registers(qvs_cpu);
            hx_result r = hx_run_returning(qvs_rt, m.entry, st::SP);
            const bool shown = m.form >= 3 && (frame & 4);
            std::vector<seen> want;
            if (shown) want.push_back({COPY, {m.blink}});
            want.push_back({SIZE_PANEL, {m.x, m.y, m.size}});
            // The first zero is the shape base; the other two are the descriptor's x and y, which
            // this test leaves unset.
            for (uint32_t t : m.texts) want.push_back({LINE, {t, 0, 0, 0}});
            EXPECT_EQ(calls, want);
            // Both flash words are checked for every panel, so raising the wrong one shows too.
            for (uint32_t a : {0x106102u, 0x106104u}) EXPECT_EQ(st::w(a), a == m.flash ? 0xFFFF : 0) << std::hex << a;
            // Three instructions per line and six for the rest; the gate costs two when it skips
            // the sprite and six when it draws. Form 4 with two lines and the sprite shown: 6 + 6
            // + 6 + 1 = 19, plus one for each of its four recorded calls, 23 in all.
            const int64_t own = 3 * int64_t(m.texts.size()) + 6 + (m.form >= 3 ? (shown ? 6 : 2) : 0) +
                                (m.form == 4 ? 1 : 0);
            EXPECT_EQ(r.insns, own + int64_t(want.size()));
            hx_expect_kept(qvs_cpu, 0xFC, 0x70);
        }
    }
}

// andi.w #15,d0 / move.w 0(a0,d0.w),$10D74A: the size of entry (index & 15)
// of the ROM table, into the panel's entry without offsets.
TEST(SlaveEventPanels, PanelSizeComesFromTheLowFourBitsOfTheIndex) {
    // The last two indices have bits above the low four: 0x13 must pick row 3 and 0xFFF2 row 2.
    for (uint16_t index : {uint16_t(0), uint16_t(9), uint16_t(15), uint16_t(0x13), uint16_t(0xFFF2)}) {
        SCOPED_TRACE(index);
        fresh({SIZE_PANEL});
        // A row is four bytes, width then height. Distinct values in each make a wrong row or
        // swapped words visible.
        for (uint16_t n = 0; n < 16; n++) {
            hx_rom_w16(BOARD_SLAVE, 0x00B5A6 + 4 * n, uint16_t(100 + n));
            hx_rom_w16(BOARD_SLAVE, 0x00B5A8 + 4 * n, uint16_t(200 + n));
        }
        st::set_l(st::LIST_ENTRY, 0x710000);
        st::set_l(st::LIST_LINK, 0x714000);
        st::set_w(st::LIST_COUNT, 0);
        st::set_w(0x902702, 9);   // not added
        st::set_w(0x10D744, 300);
        st::set_w(0x10D746, 0xFFF0);
        st::set_w(0x10D748, index);
        // The scaled index replaces just the low word: 0x13 leaves 3 * 4 = 12, so D0 ends as
        // 0xABCD000C.
        qv_set_d(qvs_cpu, 0, 0xABCD0000u);
        hx_result r = hx_run_returning(qvs_rt, SIZE_PANEL, st::SP);
        const uint16_t n = index & 15;
        EXPECT_TRUE(st::list_is(1, {{1107, 0, 300, 0xFFF0, uint16_t(100 + n), uint16_t(200 + n), 48, 0}}));
        EXPECT_EQ(st::w(0x10D74A), 100 + n);
        EXPECT_EQ(st::w(0x10D74C), 200 + n);
        EXPECT_EQ(qv_d(qvs_cpu, 0), 0xABCD0000u + 4u * n) << "the high word kept";
        EXPECT_EQ(r.insns, 23);
    }
}

// move.w $101218.l,$10D780.l ...: the blinking sprite, panel and both lines
// follow the mark point; the ROM descriptors' other words reach the copies.
TEST(SlaveEventPanels, MarkPointPanelFollowsThePoint) {
    fresh({AFC0});
    // Words 0 and 1 are placeholders for x and y that must be replaced in the copies; the size and
    // the string pointer must come through unchanged.
    const uint16_t d1[6] = {1, 2, 24, 32, 0x0006, 0x3000}, d2[6] = {3, 4, 20, 30, 0x0006, 0x4000};
    for (uint32_t i = 0; i < 6; i++) {
        hx_rom_w16(BOARD_SLAVE, 0x00B76E + 2 * i, d1[i]);
        hx_rom_w16(BOARD_SLAVE, 0x00B77A + 2 * i, d2[i]);
    }
    struct point {
        uint16_t x, y;
    };
    // All points run on one setup, so an offset that built up from run to run would show. The last
    // point puts several y values below zero, where they wrap to 16 bits.
    for (point p : {point{500, 300}, point{508, 290}, point{896, 256}, point{4, 20}}) {
        SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
        calls.clear();
        st::set_w(0x101218, p.x);
        st::set_w(0x10121A, p.y);
        st::set_w(0x105004, 5);
        hx_fill_registers(qvs_cpu);
        hx_result r = hx_run_returning(qvs_rt, AFC0, st::SP);
        // All parts hang on an anchor at (x + 4, y - 8). For (500, 300) it is (504, 292): the
        // sprite goes to (520, 276), the panel to (592, 244), the lines to (532, 232) and (532,
        // 256).
        const uint16_t ax = uint16_t(p.x + 4), ay = uint16_t(p.y - 8);
        // The sprite call is expected whatever the frame, because BLINK tests the frame bit
        // itself.
        std::vector<seen> want = {
            {BLINK, {1113, uint16_t(ax + 16), uint16_t(ay - 16), 32, 32}},
            {SIZE_PANEL, {uint16_t(ax + 88), uint16_t(ay - 48), 14}},
            {LINE, {0x10D784, 0, uint16_t(ax + 28), uint16_t(ay - 60)}},
            {LINE, {0x10D790, 0, uint16_t(ax + 28), uint16_t(ay - 36)}},
        };
        EXPECT_EQ(calls, want);
        // Offset 4 of a copy is the width, 6 the height and 8 the string pointer; the copies start
        // at 0x10D784 and 0x10D790.
        EXPECT_EQ(st::w(0x10D788), 24);
        EXPECT_EQ(st::l(0x10D78C), 0x00063000u);
        EXPECT_EQ(st::w(0x10D796), 30);
        EXPECT_EQ(st::l(0x10D798), 0x00064000u);
        EXPECT_EQ(st::w(0x101218), p.x) << "the point is only read";
        EXPECT_EQ(r.insns, 51 + 4);
        hx_expect_kept(qvs_cpu, 0xFC, 0x70);
    }
}

}  // namespace

}  // namespace event_panels_test
