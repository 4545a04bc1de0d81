// Front-end screens of the second group as frame traces: s11_b's first
// frame and 60 calls, the twins s7_b / s8_c, s4_c's two parts, s8_d's
// carousel drift, s10_b's options (a malformed option reads the third
// pair), the carousel load and the crossing objects by frame count.
#include "tests/master/screens/fe_scene_fixture.h"

// Drives the second group of emulated screens call by call until they write another screen number,
// and checks what they post, draw and clear on the way. The fixture stubs the routines they call;
// one stub records each object put, which is how movement is observed. Most tests go through
// run_until_handover, whose callback runs before a call and so sees the state left by the previous
// one. The write log covers one call, while the call log and the recorded puts add up over the
// whole run. Two tests run the crossing pair and the carousel load directly.
extern const qv_fn_desc master_fe_screens_second_fns[];
extern const uint32_t master_fe_screens_second_fns_n;

namespace fe_screens_second_test {

namespace {

using fes::w;
using mt::set_l;
using mt::set_w;

constexpr uint32_t S11B = 0x006338, S7B = 0x00642E, S4C = 0x007BC0, S8D = 0x007D54, S8C = 0x007F42,
                   S10B = 0x008088, LOAD = 0x007CCA, PAIR = 0x0081FA, PAIR_B = 0x0081E2, RESET = 0x008290;
constexpr uint32_t CMD = 0x900000, SUB = 0x900002, SCREEN = 0x101200, BUSY = 0x902002, FRAMES = 0x902004,
                   SECONDS = 0x902006, TICK = 0x902008, FLAGS_B = 0x900226, DONE = 0x901E92;
constexpr uint32_t PUT = 0x0082BA, DRAW_B = 0x007142;
constexpr uint32_t PART2_FLAG = 0x10C1C0, PART2_FRAMES = 0x10C1BE;

class FeScreensSecond : public ::testing::Test {
protected:
    // (x, y high words, model) at each call of the moving-object put
    std::vector<std::tuple<uint16_t, uint16_t, uint16_t>> puts;
    // 0x0064F2 is left out of the registration and stubbed instead, so that its calls can be
    // counted. Several tests call SetUp again between cases, which is why the recorded puts are
    // cleared here too.
    void SetUp() override {
        hx_fresh();
        puts.clear();
        ASSERT_TRUE(fes::register_except(master_fe_screens_second_fns, master_fe_screens_second_fns_n, {0x0064F2}));
        for (uint32_t a : {0x0052E8u, 0x0064F2u, 0x006406u, 0x0063F2u, 0x0081CEu, DRAW_B}) hx_stub(qvm_rt, a);
        // The words are read at the moment of the call, since the pair shares these addresses and
        // the second object replaces what the first one put there.
        hx_stub(qvm_rt, PUT, [this] { puts.push_back({w(0x10C1D6), w(0x10C1DA), w(0x10C1FC)}); });
    }
    // The sub-commands written during the last call.
    static std::vector<uint32_t> subs() {
        std::vector<uint32_t> v;
        for (const hx_write_rec& r : hx_writes)
            if (r.addr == SUB) v.push_back(r.value);
        return v;
    }
    int count(uint32_t addr) {
        // Counts over the whole run, because run_until_handover clears the write log but leaves
        // the call log alone.
        return int(std::count_if(hx_calls.begin(), hx_calls.end(), [&](const hx_call_rec& r) { return r.addr == addr; }));
    }
    // Calls a screen until it writes another screen number (at most `limit` calls).
    int run_until_handover(uint32_t screen, uint16_t own, int limit, const std::function<void(int)>& each = {}) {
        // The return value is the number of the call that changed the screen, or the limit if none
        // did. The callback gets the number of the coming call, so at i it sees the results of
        // call i - 1. It runs before the log is cleared, which keeps its own memory changes out of
        // the writes of the next call.
        set_w(SCREEN, own);
        int n = 0;
        while (w(SCREEN) == own && n < limit) {
            n++;
            if (each) each(n);
            hx_writes.clear();
            fes::run(screen);
        }
        return n;
    }
};

TEST_F(FeScreensSecond, S11bHoldsCreditsOnItsFirstFrameAndHandsOverTo4) {
    set_w(0x900288, 5);
    set_w(0x902016, 2);
    int n = run_until_handover(S11B, 3, 100, [&](int i) {
        // Before call 2 the words still show what call 1 did. The 9 stored afterwards must survive
        // to the end, which shows that the credits are not cleared a second time.
        if (i == 2) {
            EXPECT_EQ(w(0x90028C), 1);
            EXPECT_EQ(w(0x900288), 0);
            // This is the high word of the long 0x001B0040 that the end of the test looks for.
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA00420, 2) & 0xFF, 0x1Bu);
            set_w(0x900288, 9);
        }
        if (i > 1 && i < 60) {
            EXPECT_EQ(w(BUSY), 0xFFFF);
            EXPECT_TRUE(subs().empty()) << "no request on busy frames";
        }
    });
    EXPECT_EQ(n, 60);
    EXPECT_EQ(w(SCREEN), 4);
    EXPECT_EQ(subs(), std::vector<uint32_t>{11});
    EXPECT_EQ(w(CMD), 2);
    EXPECT_EQ(w(0x902016), 0);
    EXPECT_EQ(w(FRAMES), 0);
    EXPECT_EQ(w(BUSY), 0);
    EXPECT_EQ(w(0x900288), 9) << "first frame only";
    EXPECT_EQ(count(0x0063F2), 60);
    EXPECT_EQ(count(0x006406), 60);
    // The sound request as one long on its first frame.
    SetUp();
    fes::run(S11B);
    std::vector<uint32_t> longs;
    for (const hx_write_rec& r : hx_writes)
        if (r.addr == 0xA00420 && r.size == 4) longs.push_back(r.value);
    EXPECT_EQ(longs, std::vector<uint32_t>{0x001B0040u});
}

TEST_F(FeScreensSecond, TwinsPostTheirSubCommandsMoveTheCrossingPairAndLoadTheCarousel) {
    for (uint32_t i = 0; i < 42; i++) hx_rom_w16(BOARD_MASTER, 0x007D00 + 2 * i, uint16_t(0x700 + i));
    struct k_t {
        uint32_t screen, bit_test;
        uint16_t nop_arg, sub;
    };
    for (k_t k : {k_t{S7B, 0x0064F2, 135, 7}, k_t{S8C, 0x008006, 134, 9}}) {
        SetUp();
        // Written again after SetUp, so that the table stands whatever a fresh start does to the
        // ROM words.
        for (uint32_t i = 0; i < 42; i++) hx_rom_w16(BOARD_MASTER, 0x007D00 + 2 * i, uint16_t(0x700 + i));
        // These words start out nonzero so that the clearing on the hand-over call can be seen.
        set_w(DONE, 0xFFFF);
        set_w(0x902100, 16);
        set_w(0x101216, 30);
        set_w(FLAGS_B, 0x77);
        int n = run_until_handover(k.screen, 6, 100, [&](int i) {
            // At 31 the log holds call 30, the only one checked for the extra sub-command 8; at 30
            // it holds call 29, which posted the screen's own sub-command alone.
            if (i == 31) {
                EXPECT_EQ(subs(), (std::vector<uint32_t>{k.sub, 8})) << "call 30 posts both";
            }
            if (i == 30) {
                EXPECT_EQ(subs(), std::vector<uint32_t>{k.sub});
                EXPECT_EQ(w(FLAGS_B), 0);
                EXPECT_EQ(w(0x101210), k.nop_arg);
            }
            set_w(FLAGS_B, 0x77);
        });
        EXPECT_EQ(n, 60) << std::hex << k.screen;
        EXPECT_EQ(w(SCREEN), 12);
        EXPECT_EQ(w(SECONDS), 20);
        EXPECT_TRUE(subs().empty()) << "no request on the hand-over call";
        for (uint32_t a : {0x902102u, 0x902100u, BUSY, DONE, 0x101214u, 0x101216u, 0x101218u, FRAMES, TICK})
            EXPECT_EQ(w(a), 0) << std::hex << a;
        EXPECT_EQ(w(FLAGS_B), 0x77) << "left on the hand-over call";
        // Six records of seven words lie 32 bytes apart. Word 3 of record 2 is source word 2 * 7 +
        // 3 = 17, so 0x711 must arrive at 0x10C0B8 + 64 + 6 = 0x10C0FE.
        for (int r = 0; r < 6; r++)
            for (int i = 0; i < 7; i++) EXPECT_EQ(w(0x10C0B8 + 32 * r + 2 * i), 0x700 + 7 * r + i) << r << " " << i;
        if (k.screen == S7B) {
            EXPECT_EQ(count(k.bit_test), 60);
        }
        EXPECT_EQ(puts.size(), 2u * 58) << "drawn on calls 2-59";
        EXPECT_EQ(std::get<2>(puts[0]), 186);
    }
}

TEST_F(FeScreensSecond, CrossingPairResetsBelowFrame2ThenDrawsAndMoves) {
    struct k_t {
        uint16_t frames;
        bool drawn;
    };
    // As in the link screens, the sign bit of the 16-bit difference decides: 0x8000 - 2 = 0x7FFE
    // draws, while 0xFFFF - 2 = 0xFFFD does not.
    for (k_t k : {k_t{0, false}, k_t{1, false}, k_t{2, true}, k_t{0xFFFF, false}, k_t{0x8000, true}}) {
        SetUp();
        for (uint32_t a : {0x10C1ECu, 0x10C1F0u, 0x10C1F4u, 0x10C1F8u}) set_l(a, 0x11111111);
        fes::run(RESET);   // start positions
        set_w(FRAMES, k.frames);
        hx_writes.clear();
        hx_result r = fes::run(PAIR);
        EXPECT_EQ(w(0x10C1FC), 188);
        if (!k.drawn) {
            EXPECT_TRUE(puts.empty()) << k.frames;
            EXPECT_EQ(fes::l(0x10C1EC), 0xFE0BE2ECu);
            EXPECT_EQ(r.insns, 3 + 5);
            continue;
        }
        ASSERT_EQ(puts.size(), 2u) << k.frames;
        // The put sees the position before the move, with 8 added to its high word: 0xFE0B + 8 =
        // 0xFE13 and 0xFEA2 + 8 = 0xFEAA. The second object gives 0x0234 + 8 = 0x023C in the same
        // way.
        EXPECT_EQ(puts[0], std::make_tuple(uint16_t(0xFE13), uint16_t(0xFEAA), uint16_t(188)));
        EXPECT_EQ(puts[1], std::make_tuple(uint16_t(0x023C), uint16_t(0x017E), uint16_t(188)));
        // One step is added to the first object and subtracted from the second, so the two travel
        // in opposite directions.
        EXPECT_EQ(fes::l(0x10C1EC), 0xFE0BE2ECu + 0x001362D4u);
        EXPECT_EQ(fes::l(0x10C1F0), 0xFEA2923Fu + 0x000E2604u);
        EXPECT_EQ(fes::l(0x10C1F4), 0x0234CF4Cu - 0x001362D4u);
        EXPECT_EQ(fes::l(0x10C1F8), 0x01762877u - 0x000E2604u);
        EXPECT_EQ(r.insns, 18 + 2);
    }
    // The second entry: model 186, the same body.
    SetUp();
    set_w(FRAMES, 5);
    fes::run(PAIR_B);
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_EQ(std::get<2>(puts[1]), 186);
}

TEST_F(FeScreensSecond, S4cPressWindowAndSecondPart) {
    struct k_t {
        int press_call;        // 0: none
        uint16_t part2_before; // what an earlier run left in the second part's count
        int handover_call;
        int part2_start;       // the call on which the second part starts
    };
    // The second part lasts 60 calls when its count starts from 0: a start on call 120 hands over
    // on 180, and the start without a press on call 240 hands over on 300. A count of 60 left
    // behind is already at the limit.
    const k_t cases[] = {
        {119, 0, 300, 240},   // too early: no effect
        {120, 0, 180, 120},   // the second part starts in that call
        {120, 60, 120, 120},  // after a complete earlier run: hands over at once (kept)
        {150, 60, 210, 150},  // the count was cleared on calls 120-149
        {0, 0, 300, 240},
    };
    for (const k_t& k : cases) {
        SetUp();
        set_w(PART2_FRAMES, k.part2_before);
        int started = 0;
        int n = run_until_handover(S4C, 8, 400, [&](int i) {
            // The other calls get bit 6 instead of 0, to show that it does not count as a press.
            set_w(0x100A12, i == k.press_call ? 0x0010 : 0x0040);
            // The flag is first seen one call after it was set, hence i - 1.
            if (!started && w(PART2_FLAG)) started = i - 1;
        });
        // When start and hand-over fall in the same call, as in the third row, the callback never
        // sees the flag, so the start is the last call.
        if (!started) started = n;
        EXPECT_EQ(n, k.handover_call) << k.press_call << " " << k.part2_before;
        EXPECT_EQ(started, k.part2_start) << k.press_call;
        EXPECT_EQ(w(SCREEN), 17);
        EXPECT_EQ(w(SECONDS), 20);
        EXPECT_EQ(w(FRAMES), 0);
        EXPECT_EQ(w(PART2_FLAG), 0xFFFF) << "not cleared at hand-over";
        EXPECT_EQ(subs(), (std::vector<uint32_t>{4, 4, 8}));
    }
}

TEST_F(FeScreensSecond, S8dDriftsTheCarouselFor120Frames) {
    set_w(0x900288, 4);
    std::vector<uint16_t> flag_at_draw;
    // Replaces the plain stub from SetUp, so that the flag is sampled during each draw and not
    // after the frame.
    hx_stub(qvm_rt, DRAW_B, [&] { flag_at_draw.push_back(w(DONE)); });
    int n = run_until_handover(S8D, 9, 200);
    EXPECT_EQ(n, 120);
    EXPECT_EQ(w(SCREEN), 10);
    EXPECT_EQ(subs(), (std::vector<uint32_t>{8, 11}));
    EXPECT_EQ(flag_at_draw.size(), 120u);
    EXPECT_EQ(flag_at_draw.front(), 0xFFFF);
    EXPECT_EQ(flag_at_draw.back(), 0) << "the last draw with the flag clear";
    EXPECT_EQ(w(0x90028C), 1);
    EXPECT_EQ(w(0x900288), 0);
    EXPECT_EQ(w(FLAGS_B), 0);
}

TEST_F(FeScreensSecond, S10bOptionsAndAMalformedOptionReadsTheThirdPair) {
    // pairs (next screen, option value) and (command, sub-command)
    for (uint32_t i = 0; i < 3; i++) {
        hx_rom_w16(BOARD_MASTER, 0x0081B6 + 4 * i, uint16_t(20 + i));
        hx_rom_w16(BOARD_MASTER, 0x0081B8 + 4 * i, uint16_t(0x50 + i));
        hx_rom_w16(BOARD_MASTER, 0x0081C2 + 4 * i, uint16_t(3 + i));
        hx_rom_w16(BOARD_MASTER, 0x0081C4 + 4 * i, uint16_t(0x30 + i));
    }
    struct k_t {
        uint16_t option;
        uint16_t pair;
    };
    // Values above 2 in the low bits, as in 15 and 0x0103, take the third pair. The upper bits do
    // not count, so 0xFFF1 behaves like 1.
    for (k_t k : {k_t{0, 0}, k_t{1, 1}, k_t{2, 2}, k_t{15, 2}, k_t{0x0103, 2}, k_t{0xFFF1, 1}}) {
        SetUp();
        for (uint32_t i = 0; i < 3; i++) {
            hx_rom_w16(BOARD_MASTER, 0x0081B6 + 4 * i, uint16_t(20 + i));
            hx_rom_w16(BOARD_MASTER, 0x0081B8 + 4 * i, uint16_t(0x50 + i));
            hx_rom_w16(BOARD_MASTER, 0x0081C2 + 4 * i, uint16_t(3 + i));
            hx_rom_w16(BOARD_MASTER, 0x0081C4 + 4 * i, uint16_t(0x30 + i));
        }
        set_w(0x902016, k.option);
        set_l(0x900224, 0x12345678);
        int n = run_until_handover(S10B, 14, 100, [&](int i) {
            // This looks at call 29, before the option is taken; the block below looks at call 30,
            // which posts the command pair and stores the option value 30 calls ahead of the
            // hand-over.
            if (i == 30) {
                EXPECT_EQ(w(CMD), 2);
                EXPECT_EQ(subs(), std::vector<uint32_t>{10});
                EXPECT_EQ(count(0x0081CE), 29);
            }
            if (i == 31) {
                EXPECT_EQ(w(CMD), 3 + k.pair) << k.option;
                EXPECT_EQ(subs(), (std::vector<uint32_t>{10, 0x30u + k.pair}));
                EXPECT_EQ(w(0x902000), 0x50 + k.pair);
                EXPECT_EQ(w(SECONDS), 20);
            }
        });
        EXPECT_EQ(n, 60) << k.option;
        EXPECT_EQ(w(SCREEN), 20 + k.pair) << k.option;
        EXPECT_EQ(w(0x902000), 0x50 + k.pair);
        EXPECT_EQ(fes::l(0x900224), 0u);
        EXPECT_EQ(w(FRAMES), 0);
        EXPECT_EQ(puts.size(), 2u * 58);
        EXPECT_EQ(std::get<2>(puts[0]), 188);
    }
}

TEST_F(FeScreensSecond, CarouselLoadCopiesSevenWordsPerRecordAndTheLinkTestReturns) {
    // Six words more than the load needs, so the source goes on past the 42 words that are copied.
    for (uint32_t i = 0; i < 48; i++) hx_rom_w16(BOARD_MASTER, 0x007D00 + 2 * i, uint16_t(0x100 + i));
    // The fill covers six records of 32 bytes; the word at offset 14 must keep 0xEEEE, as it
    // follows the seven copied words.
    for (uint32_t a = 0x10C0B8; a < 0x10C178; a += 2) set_w(a, 0xEEEE);
    hx_writes.clear();
    hx_fill_registers(qvm_cpu);
    hx_result r = fes::run(LOAD);
    hx_expect_kept(qvm_cpu, 0x7F, 0x7C);   // D7, A0, A1 changed
    for (int k = 0; k < 6; k++) {
        for (int i = 0; i < 7; i++) {
            EXPECT_EQ(w(0x10C0B8 + 32 * k + 2 * i), 0x100 + 7 * k + i);
        }
        EXPECT_EQ(w(0x10C0B8 + 32 * k + 14), 0xEEEE);
    }
    EXPECT_EQ(fes::written().size(), 42u);
    EXPECT_EQ(r.insns, 4 + 6 * 9 + 1);
    // Both values of bit 0 take the same three instructions.
    for (uint8_t b : {0x00, 0x01}) {
        hx_poke(BOARD_MASTER, 0x900221, 1, b);
        r = fes::run(0x008006);
        EXPECT_EQ(r.insns, 3);
    }
}

}  // namespace

}  // namespace fe_screens_second_test
