// The phased screens: the step dispatchers with the real set-ups, phase
// routines and mode-word resets over synthetic phase tables, frame by frame;
// the dispatchers' table choice and what they do around the call; the
// set-ups' after-states against a sentinel fill; the phase tables held as
// instructions in front of three set-ups.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc slave_screen_steps_fns[];
extern const uint32_t slave_screen_steps_fns_n;
extern const qv_fn_desc slave_screen_setups_fns[];
extern const uint32_t slave_screen_setups_fns_n;
extern const qv_fn_desc slave_screen_phases_fns[];
extern const uint32_t slave_screen_phases_fns_n;
extern const qv_fn_desc slave_mode_resets_fns[];
extern const uint32_t slave_mode_resets_fns_n;

namespace screen_phases_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t PHASE = 0x901E8A, PHASE_B = 0x901E8C, BLANK = 0x106000;
constexpr uint32_t SPRITE_DUMMY = 0x01CAB2, GROUP_9280 = 0x009280, UPLOAD_BOTH = 0x00DA12, LOAD_SHAPES = 0x004130,
                   PALETTE_SELECT = 0x003E02, INIT_101300 = 0x0094A2;
// Drawing routines of other files named by the tables.
constexpr uint32_t DRAW_9118 = 0x009118, DRAW_9170 = 0x009170, DRAW_OTHER = 0x07E800;

uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_SLAVE, a, 2)); }
void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_SLAVE, a, 2, v); }
uint16_t sentinel(uint32_t a) { return uint16_t(0x6900 ^ (a & 0xFFFF)) | 0x0101; }

struct screen {
    uint32_t entry, table;
    std::vector<uint32_t> routines;   // the phase table
    uint32_t phase_word;
};
// The phase tables as the screens use them.
const screen screens[] = {
    {0x008EF6, 0x008F14, {0x008F72, 0x008F20, 0x008F7E}, PHASE},
    {0x008F92, 0x008FC2, {0x009020, 0x008FD6, 0x009026, 0x00903A, 0x009030}, PHASE},
    {0x009054, 0x009088, {0x0090EA, 0x009098, 0x0090F0, DRAW_9118}, PHASE},
    {0x009140, 0x009160, {DRAW_9170, 0x0091C4, 0x009254, DRAW_OTHER}, PHASE},
    {0x009C7E, 0x009CA0, {0x009CB0, 0x009CB8, 0x009D0A, DRAW_OTHER}, PHASE_B},
    {0x009DAA, 0x009DDE, {0x009E38, 0x009DEE, 0x009E3E, 0x009E38}, PHASE},
    {0x00BAB4, 0x00BAFC, {0x00BB70, 0x00BB0C, 0x00BB76, DRAW_OTHER}, PHASE},
    {0x00BD48, 0x00BD94, {0x00BE08, 0x00BDA4, 0x00BE0E, DRAW_OTHER}, PHASE},
    {0x00C78E, 0x00C7DA, {0x00C84E, 0x00C7EA, 0x00C854, 0x00C84E}, PHASE},
};

class SlaveScreenPhases : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_screen_steps_fns, slave_screen_steps_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_screen_setups_fns, slave_screen_setups_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_screen_phases_fns, slave_screen_phases_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_mode_resets_fns, slave_mode_resets_fns_n));
        // The shape-set tables: word k = 0x40 + k (held as code too, never run here).
        for (uint32_t t : {0x00BB60u, 0x00BDF8u, 0x00C83Eu})
            for (uint32_t k = 0; k < 8; k++) hx_rom_w16(BOARD_SLAVE, t + 2 * k, uint16_t(0x40 + k));
    }
    // Only the dispatchers registered: every step and reset a stub.
    static void steps_only() {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_screen_steps_fns, slave_screen_steps_fns_n));
    }
    void stubs(const std::map<uint32_t, std::function<void()>>& act = {}) {
        for (uint32_t a : {SPRITE_DUMMY, GROUP_9280, UPLOAD_BOTH, LOAD_SHAPES, PALETTE_SELECT, INIT_101300, DRAW_9118,
                           DRAW_9170, DRAW_OTHER}) {
            auto it = act.find(a);
            hx_stub(qvs_rt, a, it == act.end() ? std::function<void()>{} : it->second);
        }
    }
    static void tables() {
        for (const screen& s : screens)
            for (size_t i = 0; i < s.routines.size(); i++) hx_rom_l(BOARD_SLAVE, s.table + 4 * uint32_t(i), s.routines[i]);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, SP); }
};

// move.w $901E8A.l,d0 unmasked: the screen 0x8EF6 blanks (phase 1), sets up
// (phase 0) and then shows on every frame.
TEST_F(SlaveScreenPhases, FirstScreenBlanksSetsUpThenShows) {
    stubs();
    tables();
    poke(PHASE, 2);
    poke(BLANK, 0);
    std::vector<std::pair<uint16_t, uint16_t>> frames;   // phase word, blank word after each frame
    for (int f = 0; f < 4; f++) {
        run(0x008EF6);
        frames.push_back({peek(PHASE), peek(BLANK)});
    }
    EXPECT_EQ(frames, (std::vector<std::pair<uint16_t, uint16_t>>{{1, 0xFFFF}, {0, 0xFFFF}, {0, 0}, {0, 0}}));
    EXPECT_EQ(hx_calls_to(SPRITE_DUMMY), 4);
    EXPECT_EQ(hx_calls_to(LOAD_SHAPES), 1) << "the set-up ran once";
}

// The screen 0x8F92 waits two frames: 2 -> 4 -> 3 (blank) -> 1 -> 0; its
// drawing entry only clears 0x902184 and never shows.
TEST_F(SlaveScreenPhases, DelayedScreenRunsTwoToFourToThreeToOneToZero) {
    stubs();
    tables();
    poke(PHASE, 2);
    poke(BLANK, 0);
    poke(0x902184, 9);
    std::vector<uint16_t> phases, blanks;
    for (int f = 0; f < 5; f++) {
        run(0x008F92);
        phases.push_back(peek(PHASE));
        blanks.push_back(peek(BLANK));
    }
    EXPECT_EQ(phases, (std::vector<uint16_t>{4, 3, 1, 0, 0}));
    EXPECT_EQ(blanks, (std::vector<uint16_t>{0, 0, 0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_EQ(peek(0x902184), 0);
    EXPECT_EQ(peek(0x900300), 4) << "the set-up of scenery 4 ran";
    EXPECT_EQ(hx_calls_to(LOAD_SHAPES), 1);
}

// Every screen from phase 2: a blank frame, a set-up frame, then drawing;
// the phase word of 0x9C7E is 0x901E8C and 0x901E8A stays.
TEST_F(SlaveScreenPhases, EveryScreenStartsWithBlankThenSetUp) {
    for (const screen& s : screens) {
        if (s.entry == 0x008F92) continue;   // its own test
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << s.entry);
        stubs();
        tables();
        poke(PHASE, 0x5555);
        poke(s.phase_word, 2);
        poke(BLANK, 0);
        run(s.entry);
        EXPECT_EQ(peek(s.phase_word), 1);
        EXPECT_EQ(peek(BLANK), 0xFFFF);
        run(s.entry);
        EXPECT_EQ(peek(s.phase_word), 0);
        EXPECT_EQ(hx_calls_to(LOAD_SHAPES), 1);
        if (s.phase_word == PHASE_B) {
            EXPECT_EQ(peek(PHASE), 0x5555);
        }
    }
}

// andi.w #3,d0 / jsr (a0): the masked dispatchers take bits 0-1 (7 -> entry
// 3, 0xFFFE -> entry 2), the two unmasked ones the whole word; the step finds
// A0 = itself and D0.w = 4 x entry; the clearing ones have cleared the three
// screen words before the step; each draws its placeholder (or the group).
TEST_F(SlaveScreenPhases, DispatchersCallTheEntryOfTheirStepWord) {
    struct row {
        uint32_t entry, table, word;
        bool clears;
        uint32_t first;   // the sprite routine called
        std::vector<std::pair<uint16_t, uint32_t>> picks;   // word -> entry
    };
    const std::vector<std::pair<uint16_t, uint32_t>> masked = {{0, 0}, {1, 1}, {7, 3}, {0xFFFE, 2}, {0x8001, 1}};
    const row rows[] = {
        {0x008EF6, 0x008F14, PHASE, false, SPRITE_DUMMY, {{0, 0}, {1, 1}, {2, 2}}},
        {0x008F92, 0x008FC2, PHASE, true, SPRITE_DUMMY, {{0, 0}, {3, 3}, {4, 4}}},
        {0x009054, 0x009088, PHASE, true, SPRITE_DUMMY, masked},
        {0x009140, 0x009160, PHASE, false, GROUP_9280, masked},
        {0x009C7E, 0x009CA0, PHASE_B, false, SPRITE_DUMMY, masked},
        {0x009DAA, 0x009DDE, PHASE, true, SPRITE_DUMMY, masked},
        {0x00BAB4, 0x00BAFC, PHASE, true, SPRITE_DUMMY, masked},
        {0x00BD48, 0x00BD94, PHASE, true, SPRITE_DUMMY, masked},
        {0x00C78E, 0x00C7DA, PHASE, true, SPRITE_DUMMY, masked},
    };
    for (const row& r : rows) {
        for (auto [word, k] : r.picks) {
            steps_only();
            SCOPED_TRACE(testing::Message() << std::hex << r.entry << " word " << word);
            std::vector<uint16_t> seen;
            stubs();
            for (uint32_t i = 0; i < 5; i++) {
                uint32_t step = 0x07E000 + 0x10 * i;
                hx_rom_l(BOARD_SLAVE, r.table + 4 * i, step);
                hx_stub(qvs_rt, step, [&seen] {
                    for (uint32_t a : {0x901BD0u, 0x901BD4u, 0x901BD6u}) seen.push_back(peek(a));
                });
            }
            hx_stub(qvs_rt, 0x00BE20);   // the mode-word resets
            hx_stub(qvs_rt, 0x00C866);
            for (uint32_t a : {0x901BD0u, 0x901BD4u, 0x901BD6u}) poke(a, 0x7777);
            poke(r.word, word);
            hx_fill_registers(qvs_cpu);
            uint32_t d0_high = qv_d(qvs_cpu, 0) & 0xFFFF0000u;
            run(r.entry);
            ASSERT_GE(hx_calls.size(), 2u);
            EXPECT_EQ(hx_calls[0].addr, r.first);
            EXPECT_EQ(hx_calls[1].addr, 0x07E000 + 0x10 * k);
            EXPECT_EQ(hx_calls[1].a[0], 0x07E000 + 0x10 * k);
            EXPECT_EQ(hx_calls[1].d[0], d0_high | (4 * k));
            uint16_t want = r.clears ? 0 : 0x7777;
            EXPECT_EQ(seen, (std::vector<uint16_t>{want, want, want}));
            EXPECT_EQ(peek(r.word), word) << "only read";
        }
    }
}

// move.w $901D80.l,$900302.l after the step (and after the reset in two of
// them): a step that writes the arena word is latched in the same frame.
TEST_F(SlaveScreenPhases, ColourLatchFollowsTheStepAndTheReset) {
    struct row {
        uint32_t entry, table, reset;
    };
    const row rows[] = {{0x00BAB4, 0x00BAFC, 0}, {0x00BD48, 0x00BD94, 0x00BE20}, {0x00C78E, 0x00C7DA, 0x00C866}};
    for (const row& r : rows) {
        steps_only();
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        stubs();
        std::vector<uint16_t> at_reset;
        hx_rom_l(BOARD_SLAVE, r.table + 4 * 3, 0x07E000);
        hx_stub(qvs_rt, 0x07E000, [] { poke(0x901D80, 20); });
        for (uint32_t a : {0x00BE20u, 0x00C866u})
            hx_stub(qvs_rt, a, [&at_reset] { at_reset.push_back(peek(0x900302)); });
        poke(PHASE, 3);
        poke(0x901D80, 8);
        poke(0x900302, 0x1111);
        poke(0x900304, 0x2222);
        poke(0x900306, 0x3333);
        hx_writes.clear();
        run(r.entry);
        EXPECT_EQ(peek(0x900302), 20);
        EXPECT_EQ(peek(0x900304), 20);
        EXPECT_EQ(peek(0x900306), 0x3333);
        std::vector<uint32_t> calls;
        for (const hx_call_rec& c : hx_calls) calls.push_back(c.addr);
        std::vector<uint32_t> want{SPRITE_DUMMY, 0x07E000};
        if (r.reset) want.push_back(r.reset);
        EXPECT_EQ(calls, want);
        if (r.reset) {
            EXPECT_EQ(at_reset, (std::vector<uint16_t>{0x1111})) << "the latch comes after the reset";
        }
    }
}

// The set-ups against a sentinel fill with 0x901D80 = 12: the words each
// writes, in the order of the uploads, the shape load and the palette choice.
TEST_F(SlaveScreenPhases, SetUpsLeaveTheirWords) {
    struct row {
        uint32_t entry;
        int variant;   // -1: the scenery word (12)
        bool backdrop_cleared;
        uint16_t shapes;
        uint16_t scenery;
        uint32_t phase;
    };
    const row rows[] = {
        {0x008F20, 0, true, 0, 0, PHASE},        {0x008FD6, 4, false, 1, 4, PHASE},
        {0x009098, 0, true, 0, 0, PHASE},        {0x0091C4, 0, true, 0, 0, PHASE},
        {0x009CB8, 0, true, 0, 0, PHASE_B},      {0x009DEE, 8, false, 2, 8, PHASE},
        {0x00BB0C, -1, false, 0x43, 12, PHASE},  {0x00BDA4, -1, false, 0x43, 12, PHASE},
        {0x00C7EA, -1, false, 0x43, 12, PHASE},
    };
    const std::pair<uint32_t, uint32_t> ranges[] = {
        {0x9002F0, 0x900310}, {0x901C20, 0x901C40}, {0x101070, 0x101090}, {0x901D70, 0x901D90}, {0x901E80, 0x901E90}};
    for (const row& r : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        std::vector<std::vector<uint16_t>> seen;
        auto look = [&seen] {
            seen.push_back({peek(0x900300), peek(0x901C2C), peek(0x101080), peek(0x901D80), peek(PHASE),
                            peek(PHASE_B)});
        };
        stubs({{UPLOAD_BOTH, look}, {LOAD_SHAPES, look}, {PALETTE_SELECT, look}});
        for (auto [lo, hi] : ranges)
            for (uint32_t a = lo; a < hi; a += 2) poke(a, sentinel(a));
        poke(0x901D80, 12);
        hx_result res = run(r.entry);
        uint16_t variant = r.variant < 0 ? 12 : uint16_t(r.variant);
        std::set<uint32_t> want = {0x900300, 0x901C2A, 0x901C28, 0x901C2C, 0x101080, r.phase};
        if (r.backdrop_cleared) want.insert(0x900302);
        if (r.scenery != 12) want.insert(0x901D80);
        std::set<uint32_t> got;
        for (auto [lo, hi] : ranges)
            for (uint32_t a = lo; a < hi; a += 2)
                if (peek(a) != sentinel(a) && a != 0x901D80) got.insert(a);
        if (peek(0x901D80) != 12) got.insert(0x901D80);
        EXPECT_EQ(got, want);
        EXPECT_EQ(peek(0x900300), variant);
        EXPECT_EQ(peek(0x900302), r.backdrop_cleared ? 0 : sentinel(0x900302));
        EXPECT_EQ(peek(0x101080), r.shapes);
        EXPECT_EQ(peek(0x901D80), r.scenery);
        EXPECT_EQ(peek(r.phase), 0);
        for (uint32_t w : {0x901C2Au, 0x901C28u, 0x901C2Cu}) EXPECT_EQ(peek(w), 0) << std::hex << w;
        // The uploads see the variant and palette set 0; the shape load its
        // set; the palette choice its scenery; the phase word only after.
        uint16_t ph = r.phase == PHASE ? sentinel(PHASE) : sentinel(PHASE_B);
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[0][0], variant);
        EXPECT_EQ(seen[0][1], 0);
        EXPECT_EQ(seen[1][2], r.shapes);
        EXPECT_EQ(seen[2][3], r.scenery);
        EXPECT_EQ(seen[2][r.phase == PHASE ? 4 : 5], ph);
        EXPECT_EQ(res.insns, (r.variant < 0 ? 15 : r.entry == 0x008FD6 || r.entry == 0x009DEE ? 11 : 12) + 3);
        EXPECT_EQ(qv_ccr_get(qvs_cpu) & 0x0F, 0x04) << "Z from the phase clear";
    }
}

// A scenery word of 28 takes the last word of the table; an odd one takes
// the word at its byte offset / 2 without a check.
TEST_F(SlaveScreenPhases, ScenerySetUpReadsTheWordAtHalfTheSceneryWord) {
    for (auto [sc, want] : {std::pair<uint16_t, uint16_t>{0, 0x40}, {28, 0x47}, {4, 0x41}}) {
        SetUp();
        stubs();
        poke(0x901D80, sc);
        run(0x00BDA4);
        EXPECT_EQ(peek(0x101080), want) << sc;
        EXPECT_EQ(peek(0x900300), sc);
    }
}

// ori.b #$20,d0 ...: entered at the phase table in front of it, a set-up
// writes the same words and only D0's low byte differs.
TEST_F(SlaveScreenPhases, PhaseTablesRunOnIntoTheirSetUps) {
    struct row {
        uint32_t head, entry;
        uint8_t ors;
        int64_t head_units;
    };
    const row rows[] = {{0x008FC2, 0x008FD6, 0x20 | 0xD6 | 0x26 | 0x3A | 0x30, 5},
                        {0x009DDE, 0x009DEE, 0x38 | 0xEE | 0x3E | 0x38, 4},
                        {0x00C7DA, 0x00C7EA, 0x4E | 0xEA | 0x54 | 0x4E, 4}};
    for (const row& r : rows) {
        std::vector<hx_write_rec> writes[2];
        uint32_t d0[2];
        int64_t units[2];
        for (int from_head = 0; from_head < 2; from_head++) {
            SetUp();
            stubs();
            tables();   // the longs of 0x8FC2, 0x9DDE and 0xC7DA decode as the ORs
            poke(0x901D80, 12);
            hx_fill_registers(qvs_cpu);
            qv_set_d(qvs_cpu, 0, 0xCAFE0000u);
            hx_writes.clear();
            hx_calls.clear();
            // The stubs see D0 after the head.
            hx_result res = run(from_head ? r.head : r.entry);
            ASSERT_FALSE(hx_calls.empty());
            d0[from_head] = hx_calls[0].d[0];
            units[from_head] = res.insns;
            for (const hx_write_rec& w : hx_writes)
                if (w.addr < SP - 16 || w.addr >= SP) writes[from_head].push_back(w);
        }
        SCOPED_TRACE(testing::Message() << std::hex << r.head);
        ASSERT_EQ(writes[0].size(), writes[1].size());
        for (size_t i = 0; i < writes[0].size(); i++) {
            EXPECT_EQ(writes[0][i].addr, writes[1][i].addr);
            EXPECT_EQ(writes[0][i].value, writes[1][i].value);
        }
        EXPECT_EQ(d0[0], 0xCAFE0000u);
        EXPECT_EQ(d0[1], 0xCAFE0000u | r.ors);
        EXPECT_EQ(units[1] - units[0], r.head_units);
    }
}

// The blank routines: display blank, then phase 1 (0x9254 the other way
// round, after its counters and the base colours); two clear the backdrop
// entry; 0x9D0A writes the second phase word.
TEST_F(SlaveScreenPhases, BlankRoutinesWriteTheirWordsInOrder) {
    struct row {
        uint32_t entry;
        std::vector<std::pair<uint32_t, uint16_t>> writes;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {0x008F7E, {{BLANK, 0xFFFF}, {PHASE, 1}}, {}},
        {0x00903A, {{BLANK, 0xFFFF}, {PHASE, 1}}, {}},
        {0x00BB76, {{BLANK, 0xFFFF}, {PHASE, 1}}, {}},
        {0x00BE0E, {{BLANK, 0xFFFF}, {PHASE, 1}}, {}},
        {0x00C854, {{BLANK, 0xFFFF}, {PHASE, 1}}, {}},
        {0x009D0A, {{BLANK, 0xFFFF}, {PHASE_B, 1}}, {}},
        {0x0090F0, {{BLANK, 0xFFFF}, {0x900302, 0}, {PHASE, 1}}, {}},
        {0x009E3E, {{BLANK, 0xFFFF}, {0x900302, 0}, {PHASE, 1}}, {}},
        {0x009254, {{0x10D6F4, 0}, {0x901BD6, 0}, {PHASE, 1}, {BLANK, 0xFFFF}}, {INIT_101300}},
        {0x009026, {{PHASE, 4}}, {}},
        {0x009030, {{PHASE, 3}}, {}},
        {0x008F72, {{BLANK, 0}}, {}},
        {0x009CB0, {{BLANK, 0}}, {}},
        {0x009020, {{0x902184, 0}}, {}},
        {0x0090EA, {{0x902180, 0}, {0x902182, 0}}, {}},
        {0x009276, {{0x107602, 0}}, {}},
    };
    for (const row& r : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        stubs();
        hx_fill_registers(qvs_cpu);
        hx_writes.clear();
        hx_result res = run(r.entry);
        std::vector<std::pair<uint32_t, uint16_t>> got;
        for (const hx_write_rec& w : hx_writes)
            if (w.addr < SP - 16 || w.addr >= SP) got.push_back({w.addr, uint16_t(w.value)});
        EXPECT_EQ(got, r.writes);
        EXPECT_EQ(hx_calls_to(INIT_101300), int(r.calls.size()));
        EXPECT_EQ(res.insns, int64_t(r.writes.size() + r.calls.size() * 2 + 1) +
                                 (r.entry == 0x009020 || r.entry == 0x0090EA ? 2 : 0) +
                                 (r.entry == 0x008F72 ? 2 : 0));
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    }
}

}  // namespace

}  // namespace screen_phases_test
