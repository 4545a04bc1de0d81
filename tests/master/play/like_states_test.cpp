// The event step of the like states: the event word's bits against the flags,
// effects, lists and the gauge, with stand-ins for the list fillers.
#include <vector>

#include "tests/master/objects/objects_fixture.h"

namespace like_states_test {

namespace {

using namespace ot;

constexpr uint32_t APPLY = 0x011754, STEP = 0x0117B4;
constexpr uint32_t MARKERS = 0x011D7E, PUT_SHOT = 0x011E2E, PUT_FIRST = 0x011DE8, SHOTS = 0x011EA4, SHOTS_B = 0x011E9A;
constexpr uint32_t EVENTS = 0x10C45C, STRENGTH = 0x10C468, GAUGE = 0x901D06, FALL = 0x1009C6, RISE = 0x1009C8;
// COUNTDOWN is loaded by event bit 5 and counted down on every step; GAUGE_FLAG records whether
// the gauge was falling.
constexpr uint32_t COUNTDOWN = 0x103B0A, GAUGE_FLAG = 0x100A18;
// Record offsets: the first effect is expected with CAB in D4 and the second with FIRST, so the
// two calls can be told apart.
constexpr uint16_t CAB = 0x1300, FIRST = 0x1100;

// Stand-ins that note the strength word at each call.
std::vector<uint16_t> strengths;
// The strength word is shared by both effects and overwritten for the second, so it has to be read
// inside the stub; after the run only the last value would be left. The vector outlives a case and
// must be emptied first.
void stand_ins() {
    strengths.clear();
    hx_stub_all(qvm_rt, {MARKERS, PUT_SHOT, PUT_FIRST, SHOTS, SHOTS_B}, {},
                {{PUT_SHOT, [] { strengths.push_back(uint16_t(hx_peek(BOARD_MASTER, STRENGTH, 2))); }}});
}

// Call this after the fresh set-up and the stubs. GAUGE_FLAG starts at 7 so that writing 0 and
// writing 1 can both be seen.
void world(uint16_t events) {
    set_w(EVENTS, events);
    set_w(0x90020E, CAB);
    set_w(0x900A10, FIRST);
    set_w(COUNTDOWN, 5);
    set_w(GAUGE, 0x0800);
    set_w(FALL, 0x0100);
    set_w(RISE, 0x0040);
    set_w(GAUGE_FLAG, 7);
    for (uint32_t f : {0x102028u, 0x102058u, 0x102018u, 0x102080u}) set_w(f, 0);
}

// Bits 10 to 12 give the strength for the effect of bit 3, and bits 13 to 15 the one for bit 8.
// With 7 << 10 and 1 << 13 the stub notes 7, then 1.
TEST_F(Objects, LikeStatesStepTurnsEventBitsIntoCallsAndFlags) {
    struct {
        const char* what;
        uint16_t events;
        std::vector<hx_call_want> calls;
        std::vector<uint16_t> strengths;
        bool markers_flag, shots_flag;
    } const cases[] = {
        {"nothing", 0, {}, {}, false, false},
        {"markers", 1 << 2, {{MARKERS}}, {}, true, false},
        {"bit 3 alone, strength 5", (1 << 3) | (5 << 10) | (6 << 13), {{PUT_SHOT, {{HX_D4, CAB, HX_W}}}}, {5}, false, false},
        {"bit 8 alone, strength 6", (1 << 8) | (5 << 10) | (6 << 13), {{PUT_SHOT, {{HX_D4, FIRST, HX_W}}}}, {6}, false, false},
        {"bits 3 and 8: two effects in that order",
         (1 << 3) | (1 << 8) | (7 << 10) | (1 << 13),
         {{PUT_SHOT, {{HX_D4, CAB, HX_W}}}, {PUT_SHOT, {{HX_D4, FIRST, HX_W}}}},
         {7, 1},
         false,
         false},
        {"first record's effect", 1 << 4, {{PUT_FIRST, {{HX_D4, FIRST, HX_W}, {HX_A3, MIRROR}}}}, {}, false, false},
        {"bits 7 and 9: both shot lists", (1 << 7) | (1 << 9), {{SHOTS}, {SHOTS_B}}, {}, false, true},
        {"bit 9 alone", 1 << 9, {{SHOTS_B}}, {}, false, true},
        {"every bit", 0xFFFF,
         {{MARKERS}, {PUT_SHOT, {{HX_D4, CAB, HX_W}}}, {PUT_SHOT, {{HX_D4, FIRST, HX_W}}}, {PUT_FIRST}, {SHOTS}, {SHOTS_B}},
         {7, 7},
         true,
         true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        fresh_only(master_like_states_fns, master_like_states_fns_n);
        stand_ins();
        world(k.events);
        set_w(mir(FIRST, -114), 0x5555);
        hx_fill_registers(qvm_cpu);
        run(STEP);
        // Compares order as well as arguments: the effect of bit 8 comes before the call of bit 4,
        // so the calls do not follow the bit numbers.
        EXPECT_TRUE(hx_calls_match(k.calls));
        EXPECT_EQ(strengths, k.strengths);
        EXPECT_EQ(w(0x102028), k.markers_flag ? 1 : 0);
        EXPECT_EQ(w(0x102058), k.shots_flag ? 1 : 0);
        // Bit 4 also stores 3 in the first record's word at -114; otherwise the fill value must
        // survive.
        EXPECT_EQ(w(mir(FIRST, -114)), (k.events & 0x10) ? 3 : 0x5555);
        // These flags belong to bits 0 and 1, which the step ignores even when every bit is set.
        EXPECT_EQ(w(0x102018), 0);   // the other routine's flags
        EXPECT_EQ(w(0x102080), 0);
        hx_expect_kept(qvm_cpu, 0xEE, 0x7Fu & ~((k.events & 0x10) ? 8u : 0u) & ~((k.events & 0x20) ? 1u : 0u));   // D0, D4; A3 (bit 4), A0 (bit 5)
    }
}

TEST_F(Objects, LikeStatesStepModeWordsAndCountdown) {
    for (bool bit5 : {false, true}) {
        SCOPED_TRACE(bit5);
        fresh_only(master_like_states_fns, master_like_states_fns_n);
        stand_ins();
        world(bit5 ? 0x20 : 0);
        // 0xF3 has bit 2 clear, so setting it gives 0xF7 and shows that the other bits are kept.
        set_w(0x103B20, 0x00F3);
        set_w(0x103B1C, 40);
        hx_poke(BOARD_MASTER, 0x901C20, 1, 0x99);
        set_w(0x900210, 3);
        // The long is picked by the word at 0x900210: 3 selects the entry 12 bytes into the table.
        hx_rom_l(BOARD_MASTER, 0x01192C + 4 * 3, 0x00140040);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(STEP);
        EXPECT_EQ(w(0x103B20), bit5 ? 0x00F7 : 0x00F3);
        EXPECT_EQ(hx_peek(BOARD_MASTER, 0x901C20, 1), bit5 ? 0u : 0x99u);
        EXPECT_EQ(w(COUNTDOWN), bit5 ? 39 : 4);   // loaded, then counted in the same step
        EXPECT_EQ(w(0x101670), bit5 ? 30 : 0);
        EXPECT_EQ(w(0x101672), bit5 ? 48 : 0);
        EXPECT_EQ(l(0x10200C), bit5 ? 0x00140040u : 0u);
        if (bit5) {
            EXPECT_EQ(qv_a(qvm_cpu, 0), 0x01192Cu);
        }
        if (!bit5) {
            EXPECT_EQ(r.insns, 5 * 3 + 3 + 1 + 3 + 5 + 2 * 3 + 1);   // the tests, the countdown, the rise
        }
    }
    // a countdown at 0 stays there
    fresh_only(master_like_states_fns, master_like_states_fns_n);
    stand_ins();
    world(0);
    set_w(COUNTDOWN, 0);
    run(STEP);
    EXPECT_EQ(w(COUNTDOWN), 0);
    // The final value alone would not show a needless store of 0, so the write log is checked too.
    EXPECT_TRUE(hx_writes_at(COUNTDOWN).empty());
}

// The gauge stays within 0 to 0x1000. Falling by 0x100 from 0x80 stops at 0, and 0x0F00 + 0x0200 =
// 0x1100 is cut to 0x1000. The start value 0x9000 shows that the upper limit is compared unsigned:
// as a signed word it would be negative and pass.
TEST_F(Objects, LikeStatesGaugeFallsWhileBit6AndRisesOtherwise) {
    struct {
        bool bit6;
        uint16_t gauge, fall, rise, after;
    } const cases[] = {
        {true, 0x0800, 0x0100, 0x40, 0x0700},  {true, 0x0080, 0x0100, 0x40, 0},       {true, 0x0100, 0x0100, 0x40, 0},
        {false, 0x0F00, 0x0100, 0x0200, 0x1000}, {false, 0x0F00, 0x0100, 0x00FF, 0x0FFF}, {false, 0x9000, 0x0100, 0x10, 0x1000},
        {false, 0x1000, 0x0100, 0, 0x1000},
    };
    for (const auto& k : cases) {
        fresh_only(master_like_states_fns, master_like_states_fns_n);
        stand_ins();
        world(k.bit6 ? 0x40 : 0);
        set_w(GAUGE, k.gauge);
        set_w(FALL, k.fall);
        set_w(RISE, k.rise);
        run(STEP);
        EXPECT_EQ(w(GAUGE), k.after) << std::hex << k.gauge;
        EXPECT_EQ(w(GAUGE_FLAG), k.bit6 ? 1 : 0);
    }
}

TEST_F(Objects, ApplyFlagsHitEffectAndSoundFlag) {
    // 0xFFFC sets every bit but the two that this routine reads, so it must behave like 0.
    for (uint16_t ev : {0, 1, 2, 3, 0xFFFC}) {
        fresh_only(master_like_states_fns, master_like_states_fns_n);
        stand_ins();
        world(ev);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        run(APPLY);
        bool hit = ev & 1, snd = ev & 2;
        std::set<uint32_t> want;
        if (hit) want = {0x1009DC, 0x1009DE, 0x902700, 0x901AF0, 0x902706, 0x902708, 0x102080};
        if (snd) want.insert(0x102018);
        // The whole set of written addresses has to match, so a bit that is clear must cause no
        // store at all, not even of 0.
        EXPECT_EQ(written(), want) << ev;
        if (hit) {
            EXPECT_EQ(w(0x1009DC), 8);
            EXPECT_EQ(w(0x1009DE), 120);
            EXPECT_EQ(w(0x902700), 30);
            // The value is copied from 0x900A10, where world() put it.
            EXPECT_EQ(w(0x901AF0), FIRST);
            EXPECT_EQ(w(0x902706), 46);
            EXPECT_EQ(w(0x902708), 46);
            EXPECT_EQ(w(0x102080), 1);
        }
        EXPECT_EQ(w(0x102018), snd ? 1 : 0);
        EXPECT_TRUE(hx_calls.empty());
        // Only D0 may change.
        hx_expect_kept(qvm_cpu, 0xFE, 0x7F);
    }
}

}  // namespace

}  // namespace like_states_test
