// Demo block D's event-word handlers: which bits call what with which
// effect code and record, the delay rule, the third bar's clamps, and the
// leaves' free-slot rules and bar values.
#include <algorithm>

#include "tests/master/demo/demo_d_fixture.h"

namespace demo_d_events_test {

namespace {

using namespace demo_d_t;

constexpr uint32_t LOGIC = 0x00A2F4, EVENT_WORD = 0x10C3F6, EFFECT_CODE = 0x10C3FA;
constexpr uint32_t KIND_A = 0x00AD02, HIT_MARKS = 0x00A76A, EFFECT_ADD = 0x00A81A, KIND_B = 0x00AD30;
constexpr uint32_t LIST_103840 = 0x00A7D4, FILL_104C00 = 0x00A886;
constexpr uint32_t OWN_OFFSET = 0x90020E, OWN_COUNT = 0x103B00, DELAY = 0x103B0A, READY = 0x901C20;
constexpr uint32_t BAR3 = 0x901D06;

using DemoDEvents = DemoD;

// Effect codes seen by the effect stub, with the record offset in D4.
std::vector<std::pair<uint16_t, uint16_t>> effects;

// Replaces the six routines that the event logic calls with recorders, so a test sees the dispatch
// alone. The effect code travels in one shared memory word that a second effect overwrites, so the
// stub has to copy it at the moment of the call.
void fresh_logic() {
    effects.clear();
    DemoD::fresh_except({KIND_A, HIT_MARKS, EFFECT_ADD, KIND_B, LIST_103840, FILL_104C00},
                        {{EFFECT_ADD, [] {
                              effects.push_back({w(EFFECT_CODE), qv_d<uint16_t>(qvm_cpu, 4)});
                          }}});
    // The two offsets differ, so the D4 value in the log tells whose record an effect was given.
    set_w(OWN_OFFSET, 0x0300);
    set_w(OTHER_OFFSET, 0x1000);
}

TEST_F(DemoDEvents, EventBitsCallTheirHandlers) {
    struct tc {
        uint16_t W;
        std::vector<uint32_t> calls;
        std::vector<std::pair<uint16_t, uint16_t>> effects;   // code, record offset
        std::vector<uint32_t> flags;                          // sound flags set to 1
    };
    // Bit 3 adds an effect at the own record with its code in bits 9 to 11, and bit 8 one at the
    // other record with its code in bits 12 to 14. So 0x0E08 and 0x7100 both give code 7, while
    // 0x0E00 and 0x8A00 carry code bits without a trigger and do nothing. In 0x5A9C bit 8 is
    // clear, so only code 5 from bits 9 to 11 is used. The calls run in a fixed order, the own
    // effect before the other.
    const tc cases[] = {
        {0x0000, {}, {}, {}},
        {0x0004, {KIND_A, HIT_MARKS}, {}, {0x102028}},
        {0x0008, {EFFECT_ADD}, {{0, 0x0300}}, {0x102010}},
        {0x0E08, {EFFECT_ADD}, {{7, 0x0300}}, {0x102010}},
        {0x7100, {EFFECT_ADD}, {{7, 0x1000}}, {}},
        {0x0108, {EFFECT_ADD, EFFECT_ADD}, {{0, 0x0300}, {0, 0x1000}}, {0x102010}},
        {0x0E00, {}, {}, {}},
        {0x8A00, {}, {}, {}},
        {0x0010, {KIND_B, LIST_103840}, {}, {}},
        {0x0080, {FILL_104C00}, {}, {0x102058}},
        {0x5A9C, {KIND_A, HIT_MARKS, EFFECT_ADD, KIND_B, LIST_103840, FILL_104C00}, {{5, 0x0300}}, {0x102028, 0x102010, 0x102058}},
    };
    for (const tc& t : cases) {
        fresh_logic();
        set_w(EVENT_WORD, t.W);
        set_w(DELAY, 3);
        run(LOGIC);
        std::vector<uint32_t> calls;
        for (const hx_call_rec& r : hx_calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, t.calls) << std::hex << t.W;
        EXPECT_EQ(effects, t.effects) << std::hex << t.W;
        // 0x102008 belongs to bit 5, which no case sets, so it has to stay 0 throughout.
        for (uint32_t f : {0x102028u, 0x102010u, 0x102058u, 0x102008u}) {
            bool set = std::find(t.flags.begin(), t.flags.end(), f) != t.flags.end();
            EXPECT_EQ(w(f), set ? 1 : 0) << std::hex << t.W << " flag " << f;
        }
        // Bit 4 also stores 3 in a word 114 bytes below 0x107880 plus the other record's offset,
        // here 0x10880E.
        EXPECT_EQ(w(0x107880 + 0x1000 - 114), (t.W & 0x10) ? 3 : 0) << std::hex << t.W;
    }
}

// Bit 5: one own shot fewer (wrapping), bit 2 of 0x103B20 toggled, the delay
// restarted from 0x103B1C, the flag long from the ROM table by the arena.
TEST_F(DemoDEvents, Bit5RestartsTheDelay) {
    fresh_logic();
    // The table holds longs, so arena 3 reads the entry 12 bytes in.
    rom_l(0x00A494 + 4 * 3, 0x12345678);
    set_w(0x900210, 3);
    set_w(EVENT_WORD, 0x0020);
    // Starting from 0 shows that the count has no floor.
    set_w(OWN_COUNT, 0);
    set_w(0x103B20, 0x0006);
    set_w(0x103B1C, 40);
    hx_poke(BOARD_MASTER, READY, 1, 0xFF);
    run(LOGIC);
    EXPECT_EQ(w(OWN_COUNT), 0xFFFF);
    EXPECT_EQ(w(0x103B20), 0x0002);
    // The restart comes before the delay rule within one run, so the reloaded 40 is already 39 on
    // return.
    EXPECT_EQ(w(DELAY), 39) << "restarted, then one frame counted";
    EXPECT_EQ(hx_peek(BOARD_MASTER, READY, 1), 0u);
    EXPECT_EQ(w(0x101670), 30);
    EXPECT_EQ(w(0x101672), 48);
    EXPECT_EQ(w(0x102008), 1);
    EXPECT_EQ(l(0x10200C), 0x12345678u);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x00A494u);
}

TEST_F(DemoDEvents, DelayRule) {
    struct tc {
        uint16_t delay, count;
        uint8_t byte;
        uint16_t delay_after;
        uint8_t byte_after;
        uint16_t flag;
    };
    // With the delay already 0 the byte becomes 0xFF without a flag, whatever the count. When the
    // delay goes from 1 to 0, the byte and the flag are set only if the count is 0, and the flag
    // only if the byte was not 0xFF before. With shots still counted, that frame leaves both
    // alone.
    const tc cases[] = {
        {0, 0, 0x00, 0, 0xFF, 0}, {0, 5, 0x12, 0, 0xFF, 0},  {1, 0, 0x00, 0, 0xFF, 1},
        {1, 0, 0xFF, 0, 0xFF, 0}, {1, 2, 0x00, 0, 0x00, 0},  {5, 0, 0x00, 4, 0x00, 0},
    };
    for (const tc& t : cases) {
        fresh_logic();
        set_w(DELAY, t.delay);
        set_w(OWN_COUNT, t.count);
        hx_poke(BOARD_MASTER, READY, 1, t.byte);
        run(LOGIC);
        EXPECT_EQ(w(DELAY), t.delay_after) << t.delay << " " << t.count << " " << int(t.byte);
        EXPECT_EQ(hx_peek(BOARD_MASTER, READY, 1), t.byte_after) << t.delay << " " << t.count << " " << int(t.byte);
        EXPECT_EQ(w(0x102040), t.flag) << t.delay << " " << t.count << " " << int(t.byte);
    }
}

TEST_F(DemoDEvents, ThirdBarDrainsAndRefillsWithinItsRange) {
    struct tc {
        bool drain;
        uint16_t bar, step, after;
    };
    // The limits are tested on the signed result. 0x8010 - 0x10 is negative and becomes 0, and
    // 0xFFF0 + 0x20 wraps to 0x0010, which is in range and stays. Refilling stops at 0x1000.
    const tc cases[] = {
        {true, 0x0010, 0x20, 0},      {true, 0x0100, 0x20, 0x00E0}, {true, 0x8010, 0x10, 0},
        {true, 0x0020, 0x20, 0},      {false, 0x0FF0, 0x20, 0x1000}, {false, 0x0100, 0x20, 0x0120},
        {false, 0x0FE0, 0x20, 0x1000}, {false, 0xFFF0, 0x20, 0x0010},
    };
    for (const tc& t : cases) {
        fresh_logic();
        set_w(EVENT_WORD, t.drain ? 0x0040 : 0);
        // Neither 0 nor 1, so both outcomes below have to be written by the routine.
        set_w(0x100A18, 7);
        set_w(BAR3, t.bar);
        // Bit 6 selects the direction, and each direction reads its step from its own word.
        set_w(t.drain ? 0x1009C6 : 0x1009C8, t.step);
        run(LOGIC);
        EXPECT_EQ(w(BAR3), t.after) << t.drain << " " << std::hex << t.bar;
        EXPECT_EQ(w(0x100A18), t.drain ? 1 : 0);
    }
}

// The bar values: word +8 of the 16-byte entry by the arena or the kind,
// subtracted without a limit.
TEST_F(DemoDEvents, ValueRoutinesLowerTheirBars) {
    // fresh_logic() is not used here, so KIND_A and KIND_B run as real routines. Each of the two
    // ROM longs points to a table, and the values 0x100 + k and 0x200 + k show which table and
    // which entry were read.
    rom_l(0x025004, ROM_DATA);
    rom_l(0x025514, ROM_DATA + 0x200);
    for (uint16_t k = 0; k < 8; ++k) {
        rom_w(ROM_DATA + 16 * k + 8, uint16_t(0x100 + k));
        rom_w(ROM_DATA + 0x200 + 16 * k + 8, uint16_t(0x200 + k));
    }
    struct tc {
        uint32_t entry, bar;
        uint16_t value;
    };
    // The first two routines index by the arena word, 3, and the others by the word at +38 of the
    // other record, 5. That yields 0x103, 0x203, 0x105 and 0x205.
    const tc cases[] = {{0x00ACB6, 0x901D02, 0x103}, {0x00ACDA, 0x901D02, 0x203},
                        {KIND_A, 0x901D04, 0x105}, {KIND_B, 0x901D04, 0x205}};
    for (const tc& t : cases) {
        set_w(0x900210, 3);
        set_w(OTHER_OFFSET, 0x1000);
        set_w(0x905000 + 38, 5);
        // Smaller than every value used, so each subtraction wraps: 0x0100 - 0x0103 = 0xFFFD.
        set_w(t.bar, 0x0100);
        set_w(t.bar == 0x901D02 ? 0x901D04 : 0x901D02, 0x4444);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(t.entry);
        EXPECT_EQ(w(t.bar), uint16_t(0x0100 - t.value)) << std::hex << t.entry << " wraps below 0";
        EXPECT_EQ(w(t.bar == 0x901D02 ? 0x901D04 : 0x901D02), 0x4444);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), t.value);
        bool b = t.entry == 0x00ACDA || t.entry == KIND_B;
        uint16_t index = t.bar == 0x901D02 ? 3 : 5;
        // The registers left behind differ by table. The first keeps A0 at its base and has the +8
        // in D1, so index 3 leaves 56; the second moves A0 to the entry and leaves 48 in D1.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), b ? 16 * index : 16 * index + 8);
        EXPECT_EQ(qv_a(qvm_cpu, 0), (b ? ROM_DATA + 0x200 + 16 * index : ROM_DATA));
        EXPECT_EQ(r.insns, t.entry == 0x00ACB6 ? 9 : t.entry == 0x00ACDA ? 10 : t.entry == KIND_A ? 11 : 12);
    }
}

// The free-slot rules of the three list leaves.
TEST_F(DemoDEvents, LeavesTakeTheFirstFreeRecord) {
    constexpr uint32_t R = 0x905000;
    // Each field holds 0x1000 plus its own offset, so a copied word names its source: 0x1018 came
    // from +24.
    auto record = [] {
        set_w(OTHER_OFFSET, 0x1000);
        for (uint16_t f : {0, 2, 8, 24, 26, 32}) set_w(R + f, uint16_t(0x1000 + f));
    };
    // Effects: the first record in use, the second taken; then none free.
    record();
    // A non-zero word at +6 marks a record as in use, which sends the search on to 0x103950.
    set_w(0x103940 + 6, 9);
    set_w(EFFECT_CODE, 6);
    set_w(0x900E28, 0x7777);
    qv_set_d<uint16_t>(qvm_cpu, 4, 0x1000);
    run(EFFECT_ADD);
    EXPECT_EQ(w(0x103950), 0x1018);
    EXPECT_EQ(w(0x103954), 0x101A);
    EXPECT_EQ(w(0x103952), 0x1020);
    EXPECT_EQ(w(0x103956), 75);
    EXPECT_EQ(w(0x103958), 6);
    EXPECT_EQ(w(0x900E20), 0x1018);
    EXPECT_EQ(w(0x900E24), 0x101A);
    EXPECT_EQ(w(0x900E22), 0x1020);
    EXPECT_EQ(w(0x900E26), 32);
    EXPECT_EQ(w(0x900E28), 0);
    hx_writes.clear();
    // The source changes between the runs, so a second copy to 0x900E20 would show as 0x5555
    // instead of 0x1018.
    set_w(R + 24, 0x5555);
    hx_writes.clear();
    qv_set_d<uint16_t>(qvm_cpu, 4, 0x1000);
    run(EFFECT_ADD);
    EXPECT_TRUE(written().empty()) << "both in use: nothing written";
    EXPECT_EQ(w(0x900E20), 0x1018);

    // Hit marks: both 0x103800 records in use, the third 0x900F00 entry free.
    fresh();
    record();
    // Two lists are searched independently: two 16-byte records with the timer at +6, and four
    // 8-byte entries with it at +2. A full first list does not stop the second from taking a mark.
    set_w(0x103806, 1);
    set_w(0x103816, 1);
    set_w(0x900F02, 1);
    set_w(0x900F0A, 1);
    run(HIT_MARKS);
    EXPECT_EQ(w(0x900F10), 0x1000);
    EXPECT_EQ(w(0x900F12), 46);
    EXPECT_EQ(w(0x103800), 0);
    set_w(0x103816, 0);
    // The run above has filled the third entry with timer 46, so marking the fourth leaves this
    // list full while the second record is free again.
    set_w(0x900F1A, 1);
    hx_writes.clear();
    run(HIT_MARKS);
    EXPECT_EQ(w(0x103810), 0x1000);
    EXPECT_EQ(w(0x103814), 0x1002);
    EXPECT_EQ(w(0x103812), 0x1008);
    EXPECT_EQ(w(0x103816), 150);
    EXPECT_EQ(written(), (std::set<uint32_t>{0x103810, 0x103812, 0x103814, 0x103816})) << "all four entries in use";

    // 0x103840: the first of eight with timer 0; none when all are in use.
    fresh();
    record();
    for (int i = 0; i < 5; ++i) set_w(0x103840 + 16 * i + 6, 1);
    run(LIST_103840);
    // Five entries are in use, so the sixth, at 0x103840 + 5 x 16, is taken.
    EXPECT_EQ(w(0x103890), 0x1000);
    EXPECT_EQ(w(0x103894), 0x1002);
    EXPECT_EQ(w(0x103892), 0x1008);
    EXPECT_EQ(w(0x103896), 75);
    for (int i = 0; i < 8; ++i) set_w(0x103840 + 16 * i + 6, 1);
    hx_writes.clear();
    run(LIST_103840);
    EXPECT_TRUE(written().empty());
    // The search count in D3 has run out, as a dbra loop leaves it after its last pass.
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 3), 0xFFFF);
}

TEST_F(DemoDEvents, List104c00FillAndSoundFlag60) {
    set_w(0x103A00, 0x0111);
    set_w(0x103A02, 0x0222);
    set_w(0x103A0A, 0x0333);
    rom_w(0x00A8EC, 0x0ABC);
    set_w(0x900E18, 9);
    hx_result r = run(FILL_104C00);
    // All eight records are filled alike. The word from 0x103A0A goes to +4 and the one from
    // 0x103A02 to +6, so the second and third source words change places.
    for (int i = 0; i < 8; ++i) {
        uint32_t rec = 0x104C00 + 16 * i;
        EXPECT_EQ(w(rec), 0x0100);
        EXPECT_EQ(w(rec + 2), 0x0111);
        EXPECT_EQ(w(rec + 4), 0x0333);
        EXPECT_EQ(w(rec + 6), 0x0222);
    }
    EXPECT_EQ(w(0x900E10), 0x0111);
    EXPECT_EQ(w(0x900E12), 0x0333);
    EXPECT_EQ(w(0x900E14), 0x0222);
    EXPECT_EQ(w(0x900E16), 0x0ABC);
    EXPECT_EQ(w(0x900E18), 0);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), 0xFFFF);
    EXPECT_EQ(r.insns, 4 + 8 * 6 + 10);
    hx_writes.clear();
    run(0x00A758);
    EXPECT_EQ(w(0x1009A6), 60);
    EXPECT_EQ(w(0x102050), 1);
    // The exact set of written addresses shows that the routine touches nothing but these two
    // words.
    EXPECT_EQ(written(), (std::set<uint32_t>{0x1009A6, 0x102050}));
}

}  // namespace

}  // namespace demo_d_events_test
