// Play state E with stubs at every callee: the call order, the six ends of a
// bout, the side scan, the energy words, the closing view steps and the
// start banner.
#include <gtest/gtest.h>

#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_play_e_fns[];
extern const uint32_t master_play_e_fns_n;

namespace play_e_test {

namespace {

constexpr uint32_t PLAY_E = 0x012C22, SP = 0x10F000;
// The 43 frame routines in their order.
constexpr uint32_t FRAME_CALLS[] = {
    0x0246AE, 0x0149AC, 0x00B6D0, 0x02EEEE, 0x02F134, 0x0303A6, 0x029EBE, 0x0240B8, 0x025962,
    0x0263C4, 0x028170, 0x0283E8, 0x02AAC8, 0x02ABB4, 0x02A2A4, 0x02A660, 0x02A94E, 0x02AA48,
    0x024894, 0x016912, 0x032B96, 0x032C6C, 0x032DCE, 0x02B9AA, 0x02BF90, 0x02C812, 0x02C958,
    0x02CA32, 0x02EBFA, 0x02ECBE, 0x02ED9E, 0x02F700, 0x02EE4C, 0x02B906, 0x02B6AE, 0x02ADEE,
    0x02B26E, 0x02B3C6, 0x02B176, 0x030234, 0x003CC6, 0x01486E, 0x0148A6};
constexpr uint32_t TIMER_2882 = 0x014810, TIMER_2880 = 0x01483C, TIMER_SOUND = 0x014768;
constexpr uint32_t COPY_VIEW = 0x014718, RELEASE = 0x014956;
constexpr uint32_t OWN = 0x0100, OTHER = 0x0300;   // record offsets of this cabinet and of 0x900216
constexpr uint16_t SIDE = 5;
constexpr uint16_t STATE = 66;

uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }
uint32_t record(uint32_t n) { return 0x904000 + 0x100 * n; }

class PlayE : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_play_e_fns, master_play_e_fns_n));
        std::vector<uint32_t> stubs(std::begin(FRAME_CALLS), std::end(FRAME_CALLS));
        stubs.insert(stubs.end(), {TIMER_2882, TIMER_2880, TIMER_SOUND, COPY_VIEW, RELEASE});
        // Every callee may change the registers play E uses: none of them
        // must survive a call.
        hx_actions scramble;
        for (uint32_t a : stubs) {
            scramble[a] = [] {
                for (int r : {0, 1, 2, 4, 7}) qv_set_d(qvm_cpu, r, 0xBAD00000u | uint32_t(r));
                for (int r : {0, 2, 3}) qv_set_a(qvm_cpu, r, 0x00BAD000u | uint32_t(r));
            };
        }
        hx_stub_all(qvm_rt, stubs, {}, scramble);
        poke(0x90020E, OWN);
        poke(0x900216, OTHER);
        poke(0x900222, SIDE);
        poke(0x100900, STATE);
        poke(0x100922, 0x1234);
        poke(0x10090C, 200);
        poke(0x901900, 0x0130);   // time left
        poke(0x901D02, 0x0800);
        poke(0x901D04, 0x0800);
        poke(0x100960, 0x5555);
        poke(0x100962, 0x0077);
        poke(0x100964, 1);
        poke(0x10C8FE, 10);
        poke(0x102200, 0x0123);
        poke(0x102202, 0x0456);
        // the other vehicle's record: its energy and word +38
        poke(record(3) + 34, 0x0640);
        poke(record(3) + 38, 0x0002);
        hx_rom_l(BOARD_MASTER, 0x0125FC + 8, 0x00330040);   // arena 8's request
        poke(0x901D80, 8);
    }
    // A live vehicle record of a side with the flag bits given (+20).
    static void vehicle(uint32_t n, uint16_t flags, uint16_t side = SIDE) {
        poke(record(n) + 20, flags);
        poke(record(n) + 80, side);
    }
    static hx_result frame() {
        hx_calls.clear();
        hx_writes.clear();
        return hx_run_returning(qvm_rt, PLAY_E, SP);
    }
};

// A frame in which the bout goes on: the call order, the counters, the two
// published words of the other vehicle, and nothing of an end.
TEST_F(PlayE, FrameCallOrderAndCounters) {
    poke(0x100060, 0xFFFF);
    poke(0x10C934, 1799);
    poke(0x100872, 0x1111);
    poke(0x100874, 0x2222);
    hx_result r = frame();
    std::vector<hx_call_want> want;
    for (uint32_t a : FRAME_CALLS) want.push_back({a});
    want.push_back({TIMER_2882});
    want.push_back({TIMER_2880});
    want.push_back({TIMER_SOUND});
    EXPECT_TRUE(hx_calls_match(want));
    EXPECT_EQ(peek(0x100872), 0u);
    EXPECT_EQ(peek(0x100874), 0u);
    EXPECT_EQ(peek(0x10090C), 201u);
    EXPECT_EQ(peek(0x100060), 0u) << "wraps";
    EXPECT_EQ(peek(0x10C934), 1800u);
    EXPECT_EQ(peek(0x901D04), 0x0640u);
    EXPECT_EQ(peek(0x900212), 0x0002u);
    EXPECT_EQ(peek(0x100900), STATE);
    EXPECT_EQ(peek(0x100922), 0x1234u);
    EXPECT_EQ(peek(0x100962), 0x0077u);
    EXPECT_TRUE(hx_writes_at(0x901D62).empty()) << "no vehicle of the own side";
    EXPECT_TRUE(hx_writes_at(0xA0043C).empty());
    // the counters are stepped before the two shared timers look at them
    ASSERT_EQ(hx_calls.size(), 46u);
    // 2 + 43 calls + 5 counters + 5 banner (off) + 13 energy + 2 energy test
    // + 59 scan (own record 4, seven others 7 each, set-up 4, tail 2)
    // + 5 going on with the branch to the rts, the rts, and one unit for
    // each of the 46 stubs
    EXPECT_EQ(r.insns, 2 + 43 + 5 + 5 + 13 + 2 + 59 + 5 + 1 + 46);
}

// The six ends and the bout going on, as one table over the own energy, the
// side records, the time, the mode word and the two counts.
TEST_F(PlayE, Ends) {
    enum sides { NONE, ALL_OUT, ONE_IN };
    enum kinds { ENERGY, SIDE_END, OTHER };
    struct row {
        kinds kind;
        const char* name;
        uint16_t energy, pick, time, mode, n20, n22;
        sides side;
        int result;   // -1: the bout goes on
        uint16_t over, ended, c932, d72;
        uint8_t timeout;
    };
    const row rows[] = {
        {ENERGY, "energy below zero", 0xFFFF, 0x0100, 0x0130, 0, 0, 0, NONE, 1, 1, 11, 0, 0, 0},
        {ENERGY, "energy below zero at the time-out", 0x8000, 0x0100, 0, 0, 1, 2, NONE, 1, 1, 11, 0, 0, 0},
        {ENERGY, "energy before the side end", 0xFFFF, 0x0100, 0x0130, 0, 0, 0, ALL_OUT, 1, 1, 11, 0, 0, 0},
        {SIDE_END, "side out", 0x0000, 0x0100, 0x0130, 0, 0, 0, ALL_OUT, 0, 0, 11, 0, 0, 0},
        {SIDE_END, "side out before the time-out", 0x0300, 0x0100, 0, 1, 0, 0, ALL_OUT, 0, 0, 11, 0, 0, 0},
        {OTHER, "goes on", 0x0300, 0x0100, 0x0130, 0, 0, 0, ONE_IN, -1, 0x5555, 10, 0, 0, 0},
        {OTHER, "split", 0x0300, 0x0100, 0, 0, 1, 2, NONE, 3, 0, 10, 0, 1, 0xFF},
        {OTHER, "split whatever the energies", 0x0300, 0x0300, 0, 0, 4, 0, ONE_IN, 3, 0, 10, 0, 1, 0xFF},
        {OTHER, "even", 0x0300, 0x0300, 0, 1, 0, 0, NONE, 2, 0, 10, 1, 2, 0xFF},
        {OTHER, "even, mode 0 with equal counts", 0x0300, 0x0300, 0, 0, 2, 2, NONE, 2, 0, 10, 1, 2, 0xFF},
        {OTHER, "lower", 0x0300, 0x0100, 0, 1, 0, 0, NONE, 0, 0, 11, 1, 2, 0xFF},
        {OTHER, "higher", 0x0100, 0x0300, 0, 1, 0, 0, NONE, 1, 0x5555, 11, 1, 2, 0xFF},
        {OTHER, "higher at the energy 0", 0x0000, 0x7FFF, 0, 1, 0, 0, NONE, 1, 0x5555, 11, 1, 2, 0xFF},
        {OTHER, "lower by bit 15 of the difference", 0x0000, 0x8000, 0, 1, 0, 0, NONE, 0, 0, 11, 1, 2, 0xFF},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(k.name);
        SetUp();
        poke(0x901D02, k.energy);
        poke(record(3) + 34, k.pick);
        poke(0x901D04, k.pick);
        poke(0x901900, k.time);
        poke(0x902010, k.mode);
        poke(0x901D20, k.n20);
        poke(0x901D22, k.n22);
        if (k.side != NONE) {
            vehicle(2, 0x0042);
            vehicle(5, k.side == ONE_IN ? 0x0002 : 0x0044);
        }
        hx_result r = frame();
        ASSERT_TRUE(r.returned);
        const bool ended = k.result >= 0;
        EXPECT_EQ(peek(0x100900), STATE + ended);
        EXPECT_EQ(peek(0x100922), ended ? 180u : 0x1234u);
        EXPECT_EQ(peek(0x100962), ended ? uint32_t(k.result) : 0x77u);
        EXPECT_EQ(peek(0x100960), k.over);
        EXPECT_EQ(peek(0x10C8FE), k.ended);
        EXPECT_EQ(peek(0x100964), ended ? 0u : 1u);
        EXPECT_EQ(peek(0x10C932), k.c932);
        EXPECT_EQ(peek(0x901D72), k.d72);
        EXPECT_EQ(peek(0x10C902, 1), k.timeout);
        EXPECT_EQ(hx_writes_at(0xA0043C), k.timeout ? std::vector<uint32_t>{0x00250040} : std::vector<uint32_t>{});
        EXPECT_EQ(peek(0x901902), ended ? 0xFFFFu : 0u);
        // every end copies the view words and the outputs, then releases the request
        if (ended) {
            EXPECT_EQ(hx_calls_to(COPY_VIEW), 1);
            EXPECT_EQ(hx_calls_to(RELEASE), 1);
            EXPECT_EQ(hx_calls.back().addr, RELEASE);
            EXPECT_EQ(peek(0x10C918), peek(0x102200));
            EXPECT_EQ(peek(0x10C91A), peek(0x102202));
        } else {
            EXPECT_EQ(hx_calls.back().addr, TIMER_SOUND);
            EXPECT_TRUE(hx_writes_at(0x10C918).empty());
        }
        // the energy end's words
        const bool e1 = k.kind == ENERGY;
        const bool e2 = k.kind == SIDE_END;
        EXPECT_EQ(peek(0x10C91E), e1 ? 120u : 0u);
        EXPECT_EQ(peek(0x900F8C), e1 ? 2u : 0u);
        EXPECT_EQ(peek(0x102200), e1 ? 0x40u : 0x0123u);
        EXPECT_EQ(peek(0x102202), e1 ? 0u : 0x0456u);
        EXPECT_EQ(hx_writes_at(0xA00420), e1 ? std::vector<uint32_t>{0x00330082} : std::vector<uint32_t>{});
        EXPECT_EQ(peek(0x102048), e1 || e2 ? 1u : 0u);
        // the side end's words and the closing of results 0
        EXPECT_EQ(peek(0x10C900), e2 ? 80u : 0u);
        EXPECT_EQ(peek(0x900F80), e2 ? 2u : 0u);
        const bool zero = k.result == 0;
        EXPECT_EQ(hx_writes_at(0x10C93A), zero ? std::vector<uint32_t>{66} : std::vector<uint32_t>{});
        EXPECT_EQ(hx_writes_at(0x10C93C), zero ? std::vector<uint32_t>{0} : std::vector<uint32_t>{});
        EXPECT_EQ(hx_writes_at(0x10C91C).size(), zero ? 1u : 0u);
        EXPECT_EQ(hx_writes_at(0x10C93E).size(), e2 ? 1u : 0u) << "the view steps only while 0x10c932 is 0";
        // the other vehicle's words only while the bout goes on
        EXPECT_EQ(hx_writes_at(0x900212).size(), e1 || e2 ? 0u : 1u);
    }
}

// The side scan: which records take part, 0x901d62 from bit 8, and the stop
// at the first record still in.
TEST_F(PlayE, SideScan) {
    struct row {
        const char* name;
        std::vector<std::pair<uint32_t, uint16_t>> live;   // record, flags +20 (own side)
        std::vector<uint32_t> other_side;                  // live records of another side
        uint16_t own;                                      // flags of the own record (+20)
        bool ends;
        int d62;   // -1: not written
        std::vector<uint32_t> d62_writes;
    };
    const row rows[] = {
        {"one out", {{4, 0x0042}}, {}, 0x0002, true, 1, {1}},
        {"one out, bit 8", {{4, 0x0142}}, {}, 0x0002, true, 0, {1, 0}},
        {"all out, the last with bit 8", {{0, 0x0044}, {7, 0x0146}}, {}, 0x0002, true, 0, {1, 1, 0}},
        {"first in stops the scan", {{2, 0x0102}, {6, 0x0042}}, {}, 0x0042, false, 0, {1, 0}},
        {"first in (bits 1-2 = 4)", {{2, 0x0004}, {6, 0x0142}}, {}, 0x0042, false, 1, {1}},
        {"dead records take no part", {{2, 0x0040 | 0x0100}}, {}, 0x0042, false, -1, {}},
        {"other side takes no part", {}, {2, 6}, 0x0042, false, -1, {}},
        {"other side beside one out", {{6, 0x0042}}, {2}, 0x0002, true, 1, {1}},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(k.name);
        SetUp();
        for (auto [n, flags] : k.live) vehicle(n, flags);
        for (uint32_t n : k.other_side) vehicle(n, 0x0002, SIDE + 1);
        // the own record is skipped: it would stop or end the scan
        vehicle(1, k.own);
        poke(0x901D62, 0x5555);
        frame();
        EXPECT_EQ(peek(0x100900), STATE + k.ends);
        EXPECT_EQ(peek(0x100962), k.ends ? 0u : 0x77u);
        EXPECT_EQ(peek(0x901D62), k.d62 < 0 ? 0x5555u : uint32_t(k.d62));
        EXPECT_EQ(hx_writes_at(0x901D62), k.d62_writes);
    }
}

// The records after the first one still in are not looked at.
TEST_F(PlayE, ScanStopsReading) {
    vehicle(2, 0x0002);
    vehicle(6, 0x0042);
    std::vector<uint32_t> read;
    hx_watch(qvm_rt, HX_READS, record(3), record(8), [&](const hx_access& a) { read.push_back(a.addr); });
    frame();
    for (uint32_t a : read) {
        EXPECT_TRUE(a == record(3) + 34 || a == record(3) + 38) << std::hex << a;
    }
}

// 0x100930 = max(0x901d04, 0) - max(0x901d02, 0); 0x100932 = 2 x the excess
// over 0x500, limited to 0x800.
TEST_F(PlayE, EnergyWords) {
    struct row {
        uint16_t pick, energy, d930, d932;
    };
    const row rows[] = {
        {0x7000, 0xFFFB, 0x7000, 0x1000}, {0x0400, 0x0200, 0x0200, 0x0000}, {0x0500, 0x0000, 0x0500, 0x0000},
        {0x0501, 0x0000, 0x0501, 0x0002}, {0x0CFF, 0x0000, 0x0CFF, 0x0FFE}, {0x0D00, 0x0000, 0x0D00, 0x1000},
        {0x8000, 0x0300, 0xFD00, 0x0000}, {0x0100, 0x0300, 0xFE00, 0x0000}, {0xFFFF, 0xFFFF, 0x0000, 0x0000},
        {0x0000, 0x7FFF, 0x8001, 0x1000},   // the 16-bit excess 0x7b01 is taken as positive
    };
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << k.pick << " " << k.energy);
        poke(0x901D04, k.pick);
        poke(0x901D02, k.energy);
        poke(0x901900, 0x0130);
        poke(0x100900, STATE);
        frame();
        EXPECT_EQ(peek(0x100930), k.d930);
        EXPECT_EQ(peek(0x100932), k.d932);
    }
}

// The fade word 0x10c91c of a side end: (0x102202 - 0x6800) / 180, unsigned,
// 0 when the difference has bit 15 set.
TEST_F(PlayE, FadeWordAtTheSideEnd) {
    struct row {
        uint16_t out, fade;
    };
    const row rows[] = {{0x7000, 11}, {0x6000, 0}, {0xF000, 0}, {0x6800, 0}, {0x68B4, 1}, {0xE7FF, 182}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.out);
        SetUp();
        vehicle(2, 0x0042);
        poke(0x102202, k.out);
        poke(0x10C91C, 0x5555);
        frame();
        EXPECT_EQ(peek(0x10C91C), k.fade);
        EXPECT_EQ(peek(0x10C91A), k.out);
    }
}

// The closing view steps of a side end: signed divisions truncated towards
// zero, the half step with its sign, 0x100972 by the view toggle copy.
TEST_F(PlayE, ClosingViewSteps) {
    struct row {
        uint16_t tilt1, tilt2, bearing, heading, toggle;
        int16_t s3e, s40, s42, s44;
    };
    const row rows[] = {
        {0x0100, 0xFF00, 0x4000, 0x1000, 0, -3, 3, 161, 80},
        {0x8000, 0x0047, 0x1000, 0x4000, 1, -455, 0, -161, -81},
        {0x0048, 0xFFB8, 0x0000, 0x8000, 0, -1, 1, -431, -216},   // 0x8000 as -32768
        {0x0000, 0x7FFF, 0x004B, 0x0000, 1, 0, -455, 0, 0},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << k.tilt1 << " " << k.bearing);
        SetUp();
        vehicle(2, 0x0042);
        poke(0x100282, k.tilt1);
        poke(0x100284, k.tilt2);
        poke(0x107880 + OTHER + 72, k.bearing);
        poke(0x100106, k.heading);
        poke(0x10C920, k.toggle);
        poke(0x901E80, 0x0777);
        poke(0x100972, 0x1111);
        frame();
        EXPECT_EQ(int16_t(peek(0x10C93E)), k.s3e);
        EXPECT_EQ(int16_t(peek(0x10C940)), k.s40);
        EXPECT_EQ(int16_t(peek(0x10C942)), k.s42);
        EXPECT_EQ(int16_t(peek(0x10C944)), k.s44);
        EXPECT_EQ(peek(0x100972), k.toggle ? 0x1111u : 0x0777u);
    }
    // with 0x10c932 set, none of the steps is written
    SetUp();
    vehicle(2, 0x0042);
    poke(0x10C932, 1);
    frame();
    for (uint32_t a : {0x10C93Eu, 0x10C940u, 0x10C942u, 0x10C944u, 0x100972u}) {
        EXPECT_TRUE(hx_writes_at(a).empty()) << std::hex << a;
    }
    EXPECT_EQ(peek(0x10C93A), 66u);
    EXPECT_EQ(peek(0x100900), STATE + 1u);
}

// The start banner: 2 while the bout's frame count (after its step) is below
// 60, again after the count wraps.
TEST_F(PlayE, StartBanner) {
    struct row {
        uint16_t before, banner;
        int insns;   // the banner step's units
    };
    const row rows[] = {{0, 2, 6}, {58, 2, 6}, {59, 0, 5}, {60, 0, 5}, {0xFFFE, 0, 5}, {0xFFFF, 2, 6}};
    int64_t base = 0;
    for (const row& k : rows) {
        SCOPED_TRACE(k.before);
        poke(0x10090C, k.before);
        poke(0x901C00, 0x5555);
        hx_result r = frame();
        EXPECT_EQ(peek(0x901C00), k.banner);
        EXPECT_EQ(hx_writes_at(0x901C00).size(), 1u);
        if (!base) base = r.insns - k.insns;
        EXPECT_EQ(r.insns - k.insns, base);
    }
}

}  // namespace

}  // namespace play_e_test
