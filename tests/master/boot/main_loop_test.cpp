// Passes of the master's main loop, entered at its head with the rest of the
// program stubbed: coins, credits and bonus units, the attract decision and
// the freeze with single stepping. Each slice runs one pass to its wait on
// master_frame_flag; the hook between slices plays the frame interrupt by
// storing 0xFFFFFFFF there.
#include "tests/master/main_fixture.h"

namespace main_loop_test {

namespace {

class MainLoop : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(mt::register_road());
        mt::stub_all();
        mt::rom_tables();
        mt::set_w(0x900296, 15);   // 16 units a credit unless a test says otherwise
    }
    // Runs n passes from the loop head; before each later pass, hook(pass).
    void passes(int n, std::function<void(int)> hook = {}) {
        hx_opts o;
        o.per_slice = 1 << 17;
        o.max_slices = n;
        o.sp = mt::SP;
        o.on_yield = [&](int slice) {
            if (hook) hook(slice);
            mt::set_l(0x100802, 0xFFFFFFFF);
        };
        hx_result r = hx_run(qvm_rt, 0x001244, o);
        ASSERT_EQ(r.fatal, 0);
        ASSERT_FALSE(r.returned);
    }
    int state_calls() {
        int n = 0;
        for (const hx_call_rec& r : hx_calls) n += r.addr >= mt::STATE_FN && r.addr < mt::STATE_FN + 0x100;
        return n;
    }
};

struct coin_case {
    const char* what;
    uint8_t chute1, chute2;
    uint16_t extra1, extra2;
    uint16_t per_coin1, per_coin2, price;   // settings 0x900292, 0x900294, 0x900296 (low four bits + 1)
    uint16_t threshold, bonus, no_bonus;    // 0x900298, 0x90029A, 0x90028C
    uint16_t units, bonus_units;            // before
    uint8_t credits;
    // expected
    uint16_t units_after, bonus_after;
    uint8_t credits_after;
    uint16_t coin_flag, credit_flag;
    bool sound;
};

const coin_case coin_cases[] = {
    {"two coins at two units, three a credit", 2, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 1, 4, 0xFF, 1, 1, true},
    {"both chutes add both products", 1, 2, 0, 0, 0, 2, 15, 0, 0, 0, 0, 0, 0, 7, 7, 0, 1, 0, true},
    {"no bonus while 0x90028C is set", 3, 0, 0, 0, 0, 0, 15, 5, 1, 1, 0, 500, 0, 3, 503, 0, 1, 0, true},
    {"bonus units every threshold", 4, 0, 0, 0, 1, 0, 15, 4, 2, 0, 0, 1, 0, 12, 1, 0, 1, 0, true},
    {"bonus threshold 0 gives nothing", 4, 0, 0, 0, 0, 0, 15, 0, 9, 0, 0, 3, 0, 4, 7, 0, 1, 0, true},
    {"extra counts count as coins and are cleared", 0, 0, 2, 1, 0, 0, 15, 0, 0, 0, 0, 0, 0, 3, 3, 0, 1, 0, true},
    {"no coins", 0, 0, 0, 0, 0, 0, 15, 0, 0, 0, 20, 0, 7, 4, 0, 6, 0, 1, false},
    {"products summing to 0 request no sound", 0, 0, 0x8000, 0x8000, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
     false},
    {"256 credits at once wrap the byte", 0, 0, 0x100, 0, 15, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0x1000, 0, 1, 1, true},
};

TEST_F(MainLoop, CoinsCreditsAndBonusUnits) {
    for (const coin_case& k : coin_cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        mt::dp(0xA00033, k.chute1);
        mt::dp(0xA00037, k.chute2);
        mt::set_w(0x100040, k.extra1);
        mt::set_w(0x100042, k.extra2);
        mt::set_w(0x900292, k.per_coin1);
        mt::set_w(0x900294, k.per_coin2);
        mt::set_w(0x900296, k.price);
        mt::set_w(0x900298, k.threshold);
        mt::set_w(0x90029A, k.bonus);
        mt::set_w(0x90028C, k.no_bonus);
        mt::set_w(0x900286, k.units);
        mt::set_w(0x900288, k.bonus_units);
        hx_poke(BOARD_MASTER, 0x900280, 1, k.credits);
        mt::set_w(0x100810, 0x55);
        mt::set_w(0x100812, 0x55);
        passes(1);
        EXPECT_EQ(mt::w(0x900286), k.units_after);
        EXPECT_EQ(mt::w(0x900288), k.bonus_after);
        EXPECT_EQ(hx_peek(BOARD_MASTER, 0x900280, 1), k.credits_after);
        EXPECT_EQ(mt::w(0x90028A), uint16_t(k.credits << 8)) << "the credits before this pass's credits";
        EXPECT_EQ(mt::w(0x100810), k.coin_flag);
        EXPECT_EQ(mt::w(0x100812), k.credit_flag);
        EXPECT_EQ(mt::writes(0xA00238), k.sound ? std::vector<uint32_t>{0x00030040} : std::vector<uint32_t>{});
        EXPECT_EQ(mt::w(0x100040), 0);
        EXPECT_EQ(mt::w(0x100042), 0);
        EXPECT_EQ(mt::writes(0xA0002D), std::vector<uint32_t>{k.chute1});
        EXPECT_EQ(mt::writes(0xA0002F), std::vector<uint32_t>{k.chute2});
    }
}

// Which way a pass goes after its coins.
struct decision_case {
    const char* what;
    uint8_t credits;
    uint16_t free_play, units, pending;   // 0x90029E, 0x900286, 0x900282
    uint8_t chute1;
    // expected
    int state_fn;        // STATE_FN index called, -1 none
    int attract;         // 1: entry 0x001A86, 2: entry 0x001ADE, 0: none
    uint8_t credits_after;
};

const decision_case decision_cases[] = {
    {"a credit before the pass runs the state", 2, 0, 0, 0, 0, 5, 0, 2},
    {"free play makes a credit and state 0", 0, 1, 0, 0, 0, 0, 0, 0xFF},
    {"a credit made in this pass gives state 0", 0, 0, 15, 0, 1, 0, 0, 0xFF},
    {"nothing at all: attract", 0, 0, 0, 0, 0, -1, 1, 0},
    {"units short of a credit: waiting attract", 0, 0, 3, 0, 0, -1, 2, 0},
    {"pending units: waiting attract", 0, 0, 0, 1, 0, -1, 2, 0},
};

TEST_F(MainLoop, AttractDecision) {
    for (const decision_case& k : decision_cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        mt::set_w(0x100900, 5);
        hx_poke(BOARD_MASTER, 0x900280, 1, k.credits);
        mt::set_w(0x90029E, k.free_play);
        mt::set_w(0x900286, k.units);
        mt::set_w(0x900282, k.pending);
        mt::dp(0xA00033, k.chute1);
        mt::set_w(0x100E00, 3);   // demo step 3
        mt::set_w(0x100E04, 6);   // the waiting attract uses index 6 AND 3 = 2
        passes(1);
        EXPECT_EQ(hx_peek(BOARD_MASTER, 0x900280, 1), k.credits_after);
        EXPECT_EQ(state_calls(), k.state_fn >= 0 ? 1 : 0);
        if (k.state_fn >= 0) {
            EXPECT_EQ(mt::calls(mt::STATE_FN + 4 * uint32_t(k.state_fn)), 1);
        }
        EXPECT_EQ(mt::w(0x100900), k.state_fn >= 0 ? k.state_fn : 5);
        EXPECT_EQ(mt::calls(0x0085CC), k.attract == 1 ? 1 : 0) << "the demo control reader of entry 0x001A86";
        EXPECT_EQ(mt::calls(mt::ATTRACT_FN + 4 * 3), k.attract == 1 ? 1 : 0) << "cabinet 0, demo step 3";
        EXPECT_EQ(mt::calls(mt::WAIT_FN + 4 * 2), k.attract == 2 ? 1 : 0);
        EXPECT_EQ(mt::calls(0x001B3A), k.attract ? 1 : 0);
        // Either way the pass goes on after the state or the attract frame.
        EXPECT_EQ(mt::calls(0x032F0C), 1);
        EXPECT_EQ(mt::calls(0x001936), 1);
    }
}

TEST_F(MainLoop, FreePlayRunsTheStateFromTheSecondPassOn) {
    mt::set_w(0x90029E, 1);
    mt::set_w(0x100900, 7);
    std::vector<int> states;
    passes(3, [&](int) { states.push_back(state_calls()); });
    // Pass 1 makes the free-play credit (state 0); the credit byte is then
    // 0xFF, so every later pass runs the state.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mt::calls(mt::STATE_FN), 3);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x900280, 1), 0xFFu) << "one credit only";
}

TEST_F(MainLoop, PassFrameSetUpAndEnd) {
    mt::set_w(0x1008F2, 1);
    mt::set_w(0x901900, 0x1234);
    mt::set_w(0x10C000, 9);
    hx_poke(BOARD_MASTER, 0x900280, 1, 1);
    passes(1);
    EXPECT_EQ(mt::l(0x100820), 0x20C040u);
    EXPECT_EQ(mt::l(0x100824), 0x20C200u);
    EXPECT_EQ(mt::w(0x20C200), 0xFFFF);
    EXPECT_EQ(mt::w(0x901858), 0x1234);
    EXPECT_EQ(mt::w(0x10C000), 0);
    EXPECT_EQ(mt::writes(0x1E2000), (std::vector<uint32_t>{1, 5}));
    EXPECT_EQ(mt::writes(0x100808), (std::vector<uint32_t>{0xFFFF, 0}));
    EXPECT_EQ(mt::writes(0xA00088), std::vector<uint32_t>{}) << "the pass is still waiting for the frame";
    // The calls of a pass with a credit, in order.
    std::vector<uint32_t> order;
    for (const hx_call_rec& r : hx_calls) order.push_back(r.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{0x0018B8, 0x001852, 0x008C1C, 0x008360, 0x0087FC, mt::STATE_FN, 0x008A70,
                                            0x032F0C, 0x032F2A, 0x00173A, 0x001908, 0x001936}));
}

TEST_F(MainLoop, SoundRequestsNeedACreditOrTheSetting) {
    for (uint16_t setting : {0, 1}) {
        SetUp();
        mt::set_w(0x9002B4, setting);
        passes(1);
        EXPECT_EQ(mt::calls(0x008A70), setting);
    }
}

TEST_F(MainLoop, DipFreezeSkipsCoinsPromptAndState) {
    mt::dp(0xA00027, 0x02);
    hx_poke(BOARD_MASTER, 0x900280, 1, 1);
    mt::dp(0xA00033, 2);
    mt::set_w(0x10C008, 0x00FF);
    passes(1);
    EXPECT_EQ(mt::w(0x10C004), 1);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x900008, 1), 0xFFu);
    EXPECT_EQ(state_calls(), 0);
    EXPECT_TRUE(mt::writes(0xA0002D).empty()) << "the coins wait";
    EXPECT_TRUE(mt::writes(0x10C008).empty()) << "no prompt service";
    for (uint32_t a : {0x008A70u, 0x032F0Cu, 0x032F2Au, 0x00173Au, 0x001908u, 0x001936u}) EXPECT_EQ(mt::calls(a), 1);
    // DIP bit 1 off again: the freeze stays until bit 6 is used.
    SetUp();
    mt::set_w(0x10C004, 1);
    passes(1);
    EXPECT_EQ(mt::w(0x10C004), 1);
    EXPECT_EQ(mt::calls(0x001B3A), 0) << "no attract frame either";
}

TEST_F(MainLoop, FreezeKeyAndStepKeyWithDipBit6) {
    mt::dp(0xA00027, 0x40);
    hx_poke(BOARD_MASTER, 0x900280, 1, 1);
    // Newly pressed bits per pass: freeze key (bit 3), nothing, step key
    // (bit 2), nothing, nothing, freeze key again, nothing.
    const uint16_t keys[] = {0x08, 0, 0x04, 0, 0, 0x08, 0};
    const int n = int(sizeof keys / sizeof keys[0]);
    std::vector<int> ran, frozen;
    int last = 0;
    auto note = [&] {
        ran.push_back(state_calls() - last);
        last = state_calls();
        frozen.push_back(mt::w(0x10C004));
    };
    mt::set_w(0x100A02, keys[0]);
    passes(n, [&](int pass) {
        note();
        if (pass < n) mt::set_w(0x100A02, keys[pass]);
    });
    EXPECT_EQ(frozen, (std::vector<int>{1, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(ran, (std::vector<int>{0, 0, 1, 1, 0, 1, 1})) << "a step key press lets two passes run";
}

}  // namespace

}  // namespace main_loop_test
