// The closing handlers against recording stubs: the frame's words and
// calls, the cue at timer 180, the view turns, and the decision at the
// timer's end between a further bout (state 64) and the jump to
// master_enter_state_72.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_closing_fns[];
extern const uint32_t master_closing_fns_n;

namespace closing_test {

namespace {

constexpr uint32_t SP = 0x10F000, CLOSE_D = 0x013E3E, ENTER_72 = 0x013A1C;
const std::vector<uint32_t> CALLS = {0x00B6D0, 0x02EEEE, 0x02F134, 0x0303A6, 0x029EBE, 0x024894, 0x02B9AA,
                                     0x02BF22, 0x02C812, 0x02C958, 0x02CA32, 0x02EBFA, 0x02ECBE, 0x02F700,
                                     0x02EE4C, 0x02ADEE, 0x02B26E, 0x02B3C6, 0x02B176};

uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

TEST(CloseD, FrameWordsCallsAndTheTimer) {
    struct {
        uint16_t timer, after;
        bool to_72;
    } cases[] = {{2, 1, false}, {1, 0, true}, {0, 0xFFFF, false}};
    for (auto& k : cases) {
        hx_fresh();
        std::vector<uint32_t> stubs = CALLS;
        stubs.push_back(ENTER_72);
        hx_stub_all(qvm_rt, stubs);
        ASSERT_TRUE(hx_register(qvm_rt, master_closing_fns, master_closing_fns_n));
        poke(0x100922, k.timer);
        poke(0x901C02, 5);
        hx_result r = hx_run_returning(qvm_rt, CLOSE_D, SP);
        EXPECT_TRUE(r.returned && r.balanced);
        std::vector<hx_call_want> want;
        for (uint32_t a : CALLS) want.push_back({a});
        if (k.to_72) want.push_back({ENTER_72, {{HX_A7, SP - 4}}});   // jumped to: the caller's frame
        EXPECT_TRUE(hx_calls_match(want)) << k.timer;
        EXPECT_EQ(peek(0x100922), k.after);
        EXPECT_EQ(peek(0x901D74), 1u);
        EXPECT_EQ(peek(0x100870), 6u);
        EXPECT_EQ(peek(0x901C02), 0u);
        EXPECT_EQ(peek(0x901C10), 0xFFFFu);
        EXPECT_EQ(r.insns, 26 + int64_t(want.size()));   // 26 instructions either way, one unit a stub
    }
}

// ---- handlers a, b and c ----------------------------------------------------

constexpr uint32_t CLOSE_A = 0x013834, CLOSE_B = 0x013AA0, CLOSE_C = 0x013C5C;
constexpr uint32_t SOUND_TABLE = 0x013E1C, EFFECT_NEAR = 0x014314, SCORE_DIFF = 0x014684;
const std::vector<uint32_t> ABC_STUBS = {0x00BDE4, 0x00B6D0, 0x02EEEE, 0x02F134, 0x0303A6, 0x029EBE, 0x024894,
                                         0x02B9AA, 0x02BF22, 0x02B9C6, 0x03001C, 0x02C498, 0x02C812, 0x02C958,
                                         0x02CA32, 0x02EBFA, 0x02ECBE, 0x02F700, 0x02EE4C, 0x02ADEE, 0x02B26E,
                                         0x02B3C6, 0x02B176, ENTER_72, SOUND_TABLE, EFFECT_NEAR, SCORE_DIFF};
const std::vector<uint32_t> LISTS = {0x02C812, 0x02C958, 0x02CA32, 0x02EBFA, 0x02ECBE, 0x02F700,
                                     0x02EE4C, 0x02ADEE, 0x02B26E, 0x02B3C6, 0x02B176};

void fresh_abc() {
    hx_fresh();
    hx_stub_all(qvm_rt, ABC_STUBS);
    ASSERT_TRUE(hx_register(qvm_rt, master_closing_fns, master_closing_fns_n));
}

TEST(CloseABC, FrameCallsByViewAndVehicle) {
    struct {
        uint32_t entry;
        uint32_t flag;   // 0x10C932 for a, 0x100960 for b and c
        uint16_t set;
        std::vector<uint32_t> own;   // the own vehicle's calls
    } cases[] = {
        {CLOSE_A, 0x10C932, 0, {0x02B9C6}}, {CLOSE_A, 0x10C932, 1, {0x02BF22}},
        {CLOSE_B, 0x100960, 0, {0x02BF22}}, {CLOSE_B, 0x100960, 1, {0x03001C, 0x02C498}},
        {CLOSE_C, 0x100960, 0, {0x02BF22}}, {CLOSE_C, 0x100960, 1, {0x03001C, 0x02C498}},
    };
    for (auto& k : cases) {
        fresh_abc();
        poke(0x100922, 50);
        poke(k.flag, k.set);
        poke(0x901C02, 9);
        hx_run_returning(qvm_rt, k.entry, SP);
        std::vector<hx_call_want> want = {{k.entry == CLOSE_A ? 0x00BDE4u : 0x00B6D0u}};
        for (uint32_t a : {0x02EEEE, 0x02F134, 0x0303A6, 0x029EBE, 0x024894, 0x02B9AA}) want.push_back({a});
        for (uint32_t a : k.own) want.push_back({a});
        for (uint32_t a : LISTS) want.push_back({a});
        EXPECT_TRUE(hx_calls_match(want)) << std::hex << k.entry << " " << k.set;
        EXPECT_EQ(peek(0x100922), 49u);
        EXPECT_EQ(peek(0x100870), k.entry != CLOSE_A && k.set ? 66u : 6u);
        EXPECT_EQ(peek(0x901C02), 0u);
        EXPECT_EQ(peek(0x901C10), 0xFFFFu);
        EXPECT_EQ(peek(0x901D70), k.entry == CLOSE_B ? 1u : 0u);
        EXPECT_EQ(peek(0x901D74), 0u);   // only at 180
        EXPECT_EQ(peek(0x100900), 0u);
    }
}

TEST(CloseABC, CueAtTimer180) {
    struct {
        uint32_t entry;
        uint8_t code;
        bool command;
        uint16_t d70;
    } cases[] = {{CLOSE_A, 0x22, true, 0}, {CLOSE_B, 0x23, false, 1}, {CLOSE_C, 0x24, true, 2}};
    for (auto& k : cases) {
        for (uint16_t t : {181, 180, 179}) {
            fresh_abc();
            poke(0x100922, t);
            poke(0x900000, 0x55);
            poke(0x900002, 0x55);
            hx_run_returning(qvm_rt, k.entry, SP);
            const bool cue = t == 180;
            EXPECT_EQ(hx_calls_to(SOUND_TABLE), cue ? 1 : 0) << std::hex << k.entry << std::dec << " " << t;
            EXPECT_EQ(peek(0x901D74), cue ? 1u : 0u);
            // the request long 0x00cc0040: the dual-port RAM keeps its odd bytes
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA0043D, 1), cue ? k.code : 0u);
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA0043F, 1), cue ? 0x40u : 0u);
            EXPECT_EQ(peek(0x900000), cue && k.command ? 3u : 0x55u);
            EXPECT_EQ(peek(0x900002), cue && k.command ? 3u : 0x55u);
            EXPECT_EQ(peek(0x901D70), k.entry == CLOSE_C && !cue ? 0u : k.d70);
            if (cue) {
                EXPECT_EQ(hx_calls[0].addr, SOUND_TABLE);   // before the frame's calls
            }
        }
    }
}

// a: the vehicle turns every frame, the camera source from timer 239 to 120;
// b and c: the heading offset turns at 100 and above after a bout lost by
// energy.
TEST(CloseABC, TurnWindows) {
    struct {
        uint32_t entry;
        uint16_t timer, flag;
        uint16_t heading, source, offset;
    } cases[] = {
        {CLOSE_A, 241, 0, 0x0F00, 1000, 500},      {CLOSE_A, 240, 0, 0x0F00, 1000, 500},
        {CLOSE_A, 239, 0, 0x0F00, 944, 500},       {CLOSE_A, 120, 0, 0x0F00, 944, 500},
        {CLOSE_A, 119, 0, 0x0F00, 1000, 500},      {CLOSE_A, 200, 1, 0x1000, 1000, 500},
        {CLOSE_B, 100, 1, 0x1000, 1000, 328},      {CLOSE_B, 99, 1, 0x1000, 1000, 500},
        {CLOSE_B, 300, 0, 0x1000, 1000, 500},      {CLOSE_C, 100, 1, 0x1000, 1000, 328},
        {CLOSE_C, 99, 1, 0x1000, 1000, 500},       {CLOSE_C, 0xFFFF, 1, 0x1000, 1000, 328},
    };
    for (auto& k : cases) {
        fresh_abc();
        poke(0x100922, k.timer);
        poke(k.entry == CLOSE_A ? 0x10C932 : 0x100960, k.flag);
        poke(0x100106, 0x1000);
        poke(0x100E36, 1000);
        poke(0x100970, 500);
        hx_run_returning(qvm_rt, k.entry, SP);
        EXPECT_EQ(peek(0x100106), k.heading) << std::hex << k.entry << std::dec << " " << k.timer;
        EXPECT_EQ(peek(0x100E36), k.source) << std::hex << k.entry << std::dec << " " << k.timer;
        EXPECT_EQ(peek(0x100970), k.offset) << std::hex << k.entry << std::dec << " " << k.timer;
    }
}

TEST(CloseABC, EffectsAt275And285AfterTheSideScan) {
    for (uint16_t flag : {0, 80}) {
        for (uint16_t t : {286, 285, 276, 275, 274}) {
            fresh_abc();
            poke(0x100922, t);
            poke(0x10C900, flag);
            hx_run_returning(qvm_rt, CLOSE_A, SP);
            EXPECT_EQ(hx_calls_to(EFFECT_NEAR), flag && (t == 275 || t == 285) ? 1 : 0) << flag << " " << t;
        }
    }
}

// The decision at the timer's end, one row per case for the three handlers.
TEST(CloseABC, DecisionTable) {
    enum : uint8_t { K64, K72 };
    struct {
        const char* what;
        uint16_t mode, d20, d22, bouts, time, fourth, step;
        uint8_t lost_by_time, reloaded;
        uint8_t to[3];   // a, b, c
        uint16_t bouts_after, time_after;
        uint8_t reloaded_after;
    } rows[] = {
        {"mode, a's count 2", 1, 2, 0, 3, 0x40, 3, 5, 0, 0, {K72, K64, K64}, 2, 0x40, 0},
        {"mode, b's count 2", 1, 0, 2, 3, 0x40, 3, 5, 0, 0, {K64, K72, K64}, 2, 0x40, 0},
        {"mode, last bout", 1, 0, 0, 1, 0x40, 3, 5, 0, 0, {K72, K72, K72}, 0, 0x40, 0},
        {"mode, bouts 0 wraps", 1, 0, 0, 0, 0x40, 3, 5, 0, 0, {K64, K64, K64}, 0xFFFF, 0x40, 0},
        {"lost by time", 0, 0, 0, 3, 0x40, 3, 5, 0xFF, 0, {K72, K72, K72}, 3, 0x40, 0},
        {"reload taken", 0, 0, 0, 3, 0x40, 3, 5, 0, 0xFF, {K72, K72, K72}, 3, 0x40, 0xFF},
        {"0x14, counts equal: reload", 0, 1, 1, 3, 0x14, 3, 5, 0, 0, {K64, K64, K64}, 3, 0x30, 0xFF},
        {"0x14, counts differ", 0, 2, 1, 3, 0x14, 3, 5, 0, 0, {K72, K72, K72}, 3, 0x14, 0},
        {"0x15 before the fourth", 0, 0, 0, 3, 0x15, 2, 5, 0, 0, {K64, K64, K64}, 3, 0x15, 0},
        {"0x15 - 0x05 = 0x10: 0x15", 0, 0, 0, 3, 0x15, 3, 5, 0, 0, {K64, K64, K64}, 3, 0x15, 0},
        {"0x20 - 0x05 = 0x15", 0, 0, 0, 3, 0x20, 3, 5, 0, 0, {K64, K64, K64}, 3, 0x15, 0},
        {"0x0100 - 0x05 = 0x95 (BCD)", 0, 0, 0, 3, 0x0100, 3, 5, 0, 0, {K64, K64, K64}, 3, 0x95, 0},
        {"0x21 - 0x30 borrows: 0x15", 0, 0, 0, 3, 0x21, 3, 0x30, 0, 0, {K64, K64, K64}, 3, 0x15, 0},
        {"0x45 - 0x10 = 0x35", 0, 0, 0, 3, 0x45, 7, 0x10, 0, 0, {K64, K64, K64}, 3, 0x35, 0},
    };
    const uint32_t entries[3] = {CLOSE_A, CLOSE_B, CLOSE_C};
    for (auto& k : rows) {
        for (int h = 0; h < 3; h++) {
            fresh_abc();
            hx_rom_w16(BOARD_MASTER, 0x013788, k.step);
            poke(0x100922, 1);
            poke(0x100900, 40);
            poke(0x902010, k.mode);
            poke(0x901D20, k.d20);
            poke(0x901D22, k.d22);
            poke(0x100906, k.bouts);
            poke(0x10C906, k.time);
            poke(0x10C8FE, k.fourth);
            hx_poke(BOARD_MASTER, 0x10C902, 1, k.lost_by_time);
            hx_poke(BOARD_MASTER, 0x10C904, 1, k.reloaded);
            for (uint32_t a : {0x901D02, 0x901D04, 0x901F42}) poke(a, 7);
            hx_result r = hx_run_returning(qvm_rt, entries[h], SP);
            const bool to72 = k.to[h] == K72;
            std::string at = std::string(k.what) + " / " + "abc"[h];
            EXPECT_TRUE(r.returned && r.balanced) << at;
            EXPECT_EQ(peek(0x100922), 0u) << at;
            EXPECT_EQ(hx_calls_to(ENTER_72), to72 ? 1 : 0) << at;
            EXPECT_EQ(hx_calls_to(SCORE_DIFF), to72 ? 0 : 1) << at;
            if (to72) {
                EXPECT_EQ(hx_calls.back().addr, ENTER_72) << at;
                EXPECT_EQ(hx_call_reg(hx_calls.back(), HX_A7), SP - 4) << at;   // jumped to
            }
            EXPECT_EQ(peek(0x100900), to72 ? 40u : 64u) << at;
            for (uint32_t a : {0x901D02, 0x901D04, 0x901F42}) EXPECT_EQ(peek(a), to72 ? 7u : 0u) << at;
            // a and b leave the bouts alone when their count ends the game
            const bool count_ends = (h == 0 && k.mode && k.d20 >= 2) || (h == 1 && k.mode && k.d22 >= 2);
            EXPECT_EQ(peek(0x100906), count_ends ? k.bouts : k.bouts_after) << at;
            EXPECT_EQ(peek(0x10C906), k.time_after) << at;
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0x10C904, 1), k.reloaded_after) << at;
        }
    }
}

// The reload is taken once per game: the next closing with the short time
// goes to state 72.
TEST(CloseABC, ReloadOnlyOnce) {
    fresh_abc();
    poke(0x10C906, 0x14);
    poke(0x10C8FE, 5);
    for (int pass = 0; pass < 2; pass++) {
        poke(0x100922, 1);
        poke(0x100900, 40);
        poke(0x10C906, 0x14);
        hx_run_returning(qvm_rt, CLOSE_B, SP);
        EXPECT_EQ(peek(0x100900), pass == 0 ? 64u : 40u) << pass;
        EXPECT_EQ(hx_calls_to(ENTER_72), pass) << pass;
    }
}

}  // namespace

}  // namespace closing_test
