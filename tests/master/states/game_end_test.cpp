// Closing handler e and the game end against recording stubs: the view, the
// leave tests, the button window, the record test, the timer, and the tail
// that both reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_game_end_fns[];
extern const uint32_t master_game_end_fns_n;

namespace game_end_test {

namespace {

constexpr uint32_t SP = 0x10F000, CLOSE_E = 0x013EDE, GAME_END = 0x014056, TAIL = 0x014160;
constexpr uint32_t ORBIT = 0x0141EE, FROM_VEHICLE = 0x00B6D0, FROM_CAMERA = 0x00BDE4, SCENERY = 0x02EEEE,
                   ARENA = 0x02F134, VEHICLE = 0x02C4A8, BANK_PARAM = 0x00B938, TALLY_END = 0x0027E2,
                   SLOTS_CLEAR = 0x00E634, TALLY_BUMP = 0x002704, SEND_0B = 0x014922;
constexpr uint32_t REC = 0x904000 + 0x0300;   // the record at offset 0x900216

uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
uint32_t peekb(uint32_t a) { return hx_peek(BOARD_MASTER, a, 1); }
void pokeb(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 1, v); }

// A state in its middle: timers outside the windows, no leave condition.
void fresh(uint16_t timer) {
    hx_fresh();
    hx_stub_all(qvm_rt, {ORBIT, FROM_VEHICLE, FROM_CAMERA, SCENERY, ARENA, VEHICLE, BANK_PARAM, TALLY_END,
                         SLOTS_CLEAR, TALLY_BUMP, SEND_0B});
    ASSERT_TRUE(hx_register(qvm_rt, master_game_end_fns, master_game_end_fns_n));
    poke(0x100922, timer);
    poke(0x10C90A, 420);
    poke(0x100900, 77);
    poke(0x900216, 0x0300);
}

bool tail_ran() { return hx_calls_to(TALLY_END) == 1; }

TEST(GameEnd, ViewByTheOrbitWord) {
    for (uint32_t entry : {CLOSE_E, GAME_END}) {
        for (uint16_t orbit : {0, 1}) {
            fresh(400);
            poke(0x10C946, orbit);
            poke(0x208050, 0x1234);
            poke(0x20C050, 0x1234);
            poke(0x100870, 9);
            hx_result r = hx_run_returning(qvm_rt, entry, SP);
            std::vector<hx_call_want> want = {{ORBIT}, {orbit ? FROM_CAMERA : FROM_VEHICLE}, {SCENERY}, {ARENA}};
            if (orbit) want.push_back({VEHICLE});
            if (entry == GAME_END) want.push_back({SEND_0B});   // while the timer runs
            EXPECT_TRUE(hx_calls_match(want)) << std::hex << entry << " " << orbit;
            EXPECT_EQ(peek(0x208050), orbit ? 0u : 0x1234u);
            EXPECT_EQ(peek(0x20C050), orbit ? 0u : 0x1234u);
            EXPECT_EQ(peek(0x900220), 2u);
            EXPECT_EQ(peek(0x100870), 0u);
            EXPECT_EQ(peek(0x900000), 3u);
            EXPECT_EQ(peek(0x900002), entry == GAME_END ? 12u : 2u);
            EXPECT_EQ(peek(0x100922), 399u);
            EXPECT_EQ(peek(0x100900), 77u);
            if (orbit) {
                EXPECT_EQ(qv_a(qvm_cpu, 4), 0x20C040u);
            }
            EXPECT_TRUE(r.returned && r.balanced);
        }
    }
}

TEST(GameEnd, CloseEClearsTheViewWordsInOrder) {
    fresh(400);
    for (uint32_t a : {0x100970, 0x100972, 0x100974, 0x100976, 0x901F08, 0x901E82, 0x901E84, 0x901E80, 0x10082A})
        poke(a, 5);
    hx_run_returning(qvm_rt, CLOSE_E, SP);
    std::vector<uint32_t> first;
    for (const hx_write_rec& w : hx_writes) {
        if (w.addr < 0x10EF00 || w.addr >= SP) first.push_back(w.addr);
        if (first.size() == 13) break;
    }
    EXPECT_EQ(first, (std::vector<uint32_t>{0x900220, 0x100870, 0x900000, 0x900002, 0x100970, 0x100972, 0x100974,
                                            0x100976, 0x901F08, 0x901E82, 0x901E84, 0x901E80, 0x10082A}));
}

// The leave tests in their order: bit 3 first (no 0x100A98), then 0x100812,
// then a coin unless the credit byte is 0xFF; none while 0x9002A0 is set.
TEST(GameEnd, LeaveTests) {
    struct {
        const char* what;
        uint16_t link, sw, w812, w810;
        uint8_t credit;
        bool leave;
        uint16_t a98;
    } rows[] = {
        {"bit 3", 0, 0x0008, 1, 1, 0, true, 0},         {"other bits", 0, 0xFFF7, 0, 0, 0, false, 0},
        {"0x100812", 0, 0, 1, 1, 0, true, 1},           {"coin", 0, 0, 0, 1, 0xFE, true, 1},
        {"coin at 0xFF", 0, 0, 0, 1, 0xFF, false, 0},   {"no coin", 0, 0, 0, 0, 0, false, 0},
        {"linked", 1, 0x0008, 1, 1, 0, false, 0},
    };
    for (uint32_t entry : {CLOSE_E, GAME_END}) {
        for (auto& k : rows) {
            fresh(400);
            poke(0x9002A0, k.link);
            poke(0x900106, k.sw);
            poke(0x100812, k.w812);
            poke(0x100810, k.w810);
            pokeb(0x900280, k.credit);
            hx_result r = hx_run_returning(qvm_rt, entry, SP);
            std::string at = std::string(k.what) + (entry == CLOSE_E ? " / e" : " / end");
            EXPECT_TRUE(r.returned && r.balanced) << at;
            EXPECT_EQ(tail_ran(), k.leave) << at;
            EXPECT_EQ(peek(0x100A98), k.a98) << at;
            EXPECT_EQ(peek(0x100900), k.leave ? 0u : 77u) << at;
            EXPECT_EQ(peek(0x100922), k.leave ? 400u : 399u) << at;   // a leave skips the timer
        }
    }
}

// The button window: the game end's below timer 180, e's below 0x10C90A.
TEST(GameEnd, ButtonWindow) {
    struct {
        uint32_t entry;
        uint16_t timer, pressed, taken;
        uint16_t timer_after, taken_after, mode;
        bool tail;
    } rows[] = {
        {GAME_END, 180, 0x10, 0, 179, 0, 0, false},     {GAME_END, 179, 0x10, 0, 1, 1, 0x80, false},
        {GAME_END, 179, 0x20, 0, 1, 1, 0x80, false},    {GAME_END, 179, 0x0F, 0, 178, 0, 0, false},
        {GAME_END, 179, 0, 1, 178, 1, 0x80, false},     {GAME_END, 2, 0x10, 0, 1, 1, 0x80, false},
        {GAME_END, 1, 0x10, 0, 0, 1, 0x80, true},       {CLOSE_E, 420, 0x10, 0, 419, 0, 0, false},
        {CLOSE_E, 419, 0x30, 0, 1, 1, 0x80, false},     {CLOSE_E, 2, 0x10, 0, 1, 1, 0x80, false},
        {CLOSE_E, 100, 0, 1, 99, 1, 0x80, false},
    };
    for (auto& k : rows) {
        fresh(k.timer);
        poke(0x100A02, k.pressed);
        poke(0x10C908, k.taken);
        hx_run_returning(qvm_rt, k.entry, SP);
        std::string at = std::string(k.entry == CLOSE_E ? "e " : "end ") + std::to_string(k.timer);
        EXPECT_EQ(peek(0x100922), k.timer_after) << at;
        EXPECT_EQ(peek(0x10C908), k.taken_after) << at;
        EXPECT_EQ(peek(0x100870), k.mode) << at;
        EXPECT_EQ(tail_ran(), k.tail) << at;
    }
}

// Bit 7 of the record's word +20: the game end tests it only inside its
// window; e in every frame (next state, or the tail when linked).
TEST(GameEnd, RecordBit7) {
    struct {
        uint32_t entry;
        uint16_t timer, link;
        bool tail;
        uint16_t state, timer_after;
    } rows[] = {
        {GAME_END, 180, 0, false, 77, 179}, {GAME_END, 179, 0, true, 0, 179},
        {CLOSE_E, 420, 0, false, 78, 240},  {CLOSE_E, 500, 1, true, 0, 500},
        {CLOSE_E, 10, 0, false, 78, 240},
    };
    for (auto& k : rows) {
        fresh(k.timer);
        poke(0x9002A0, k.link);
        poke(0x10C908, 1);
        poke(REC + 20, 0x0080);
        hx_result r = hx_run_returning(qvm_rt, k.entry, SP);
        std::string at = std::string(k.entry == CLOSE_E ? "e " : "end ") + std::to_string(k.timer);
        EXPECT_TRUE(r.returned && r.balanced) << at;
        EXPECT_EQ(tail_ran(), k.tail) << at;
        EXPECT_EQ(peek(0x100900), k.state) << at;
        EXPECT_EQ(peek(0x100922), k.timer_after) << at;
        if (k.entry == CLOSE_E && !k.tail) {
            EXPECT_EQ(peek(0x10C908), 0u) << at;
        }
    }
}

TEST(GameEnd, CloseETimerEnd) {
    for (uint16_t link : {0, 1}) {
        fresh(1);
        poke(0x9002A0, link);
        poke(0x10C90A, 0);
        poke(0x10C908, 1);
        hx_result r = hx_run_returning(qvm_rt, CLOSE_E, SP);
        EXPECT_TRUE(r.returned && r.balanced);
        EXPECT_EQ(tail_ran(), link != 0);
        EXPECT_EQ(peek(0x100900), link ? 0u : 78u);
        EXPECT_EQ(peek(0x100922), link ? 0u : 240u);
        EXPECT_EQ(peek(0x10C908), link ? 1u : 0u);
    }
}

// The tail, entered by the game end's timer and by e's jump: state 0, demo
// word 3, the coin path unless a linked game was won on this side.
TEST(GameEnd, TailAndItsCoinPath) {
    struct {
        uint32_t entry;
        uint16_t link, d20, d22;
        uint8_t credit;
        bool coin;
    } rows[] = {
        {GAME_END, 0, 0, 0, 0xFF, true},  {GAME_END, 1, 3, 1, 4, false}, {GAME_END, 1, 2, 2, 4, true},
        {GAME_END, 1, 1, 2, 4, true},     {GAME_END, 1, 0x8000, 1, 4, false},
        {CLOSE_E, 1, 3, 1, 4, false},     {CLOSE_E, 1, 0, 0, 0xFF, true},
    };
    for (auto& k : rows) {
        fresh(1);
        poke(0x10C90A, 0);
        poke(0x9002A0, k.link);
        poke(0x901D20, k.d20);
        poke(0x901D22, k.d22);
        pokeb(0x900280, k.credit);
        poke(0x900204, 1);
        for (uint32_t a : {0x10082A, 0x90028C, 0x10087E, 0x100F0C, 0x100894}) poke(a, 5);
        hx_result r = hx_run_returning(qvm_rt, k.entry, SP);
        std::string at = std::string(k.entry == CLOSE_E ? "e " : "end ") + std::to_string(k.d20) + "-" +
                         std::to_string(k.d22);
        EXPECT_TRUE(r.returned && r.balanced) << at;
        std::vector<hx_call_want> want = {{BANK_PARAM}, {TALLY_END}, {SLOTS_CLEAR}};
        if (k.coin) want.push_back({TALLY_BUMP});
        want.push_back({SEND_0B, {{HX_A7, SP - 8}}});
        EXPECT_TRUE(hx_calls_match(want, {.from = hx_calls.size() - want.size()})) << at;
        EXPECT_EQ(peek(0x100900), 0u) << at;
        EXPECT_EQ(peek(0x100E00), 3u) << at;
        for (uint32_t a : {0x10082A, 0x90028C, 0x10087E, 0x100F0C}) EXPECT_EQ(peek(a), 0u) << at;
        EXPECT_EQ(peek(0x100894), k.coin ? 0u : 5u) << at;
        EXPECT_EQ(peekb(0x900280), k.coin ? uint8_t(k.credit + 1) : k.credit) << at;
        EXPECT_EQ(peek(0x101980), k.coin ? 0u : 1u) << at;
    }
}

}  // namespace

}  // namespace game_end_test
