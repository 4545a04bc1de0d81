// Front-end start: the set-up's writes and calls, its phase clear from the
// third run on, the show routine, and the two phased screens' table choice.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc slave_fe_start_fns[];
extern const uint32_t slave_fe_start_fns_n;

namespace fe_start_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t PHASE = 0x901E8C, COUNT = 0x10D370, BLANK = 0x106000;
constexpr uint32_t SPRITE_DUMMY = 0x01CAB2, UPLOAD_BOTH = 0x00DA12, LOAD_SHAPES = 0x004130,
                   PALETTE_SELECT = 0x003E02, SLOTS_A = 0x0045BE, SLOTS_B = 0x004A0E, PANELS = 0x004E14,
                   FE_CLEAR = 0x004406, INIT_101300 = 0x0094A2;

uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_SLAVE, a, 2)); }
void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_SLAVE, a, 2, v); }
uint16_t sentinel(uint32_t a) { return uint16_t(0x5A00 ^ (a & 0xFFFF)); }
void fill_sentinel(uint32_t lo, uint32_t hi) {
    for (uint32_t a = lo; a < hi; a += 2) poke(a, sentinel(a));
}
std::vector<uint32_t> changed(uint32_t lo, uint32_t hi) {
    std::vector<uint32_t> v;
    for (uint32_t a = lo; a < hi; a += 2)
        if (peek(a) != sentinel(a)) v.push_back(a);
    return v;
}
std::vector<uint32_t> call_order() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}
// Word addresses written, the driver's stack slots left out.
std::vector<uint32_t> write_order() {
    std::vector<uint32_t> v;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr < SP - 16 || w.addr >= SP) v.push_back(w.addr);
    return v;
}

class SlaveFeStart : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_start_fns, slave_fe_start_fns_n));
    }
    void stubs(const std::map<uint32_t, std::function<void()>>& act = {}) {
        for (uint32_t a : {SPRITE_DUMMY, UPLOAD_BOTH, LOAD_SHAPES, PALETTE_SELECT, SLOTS_A, SLOTS_B, PANELS,
                           FE_CLEAR, INIT_101300}) {
            auto it = act.find(a);
            hx_stub(qvs_rt, a, it == act.end() ? std::function<void()>{} : it->second);
        }
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, SP); }
};

// move.w #0,$900300.l ... jsr $DA12.l: the five palette and backdrop words
// are 0 before the upload, the shape set before the shape load, the scenery
// word before the palette choice; then the three record loads.
TEST_F(SlaveFeStart, SetupClearsEachWordBeforeTheCallThatReadsIt) {
    std::map<uint32_t, std::vector<uint16_t>> seen;
    auto look = [&seen](uint32_t at, std::vector<uint32_t> words) {
        return [&seen, at, words] {
            for (uint32_t a : words) seen[at].push_back(peek(a));
        };
    };
    stubs({{UPLOAD_BOTH, look(UPLOAD_BOTH, {0x900300, 0x900302, 0x901C2A, 0x901C28, 0x901C2C, 0x101080})},
           {LOAD_SHAPES, look(LOAD_SHAPES, {0x101080, 0x901D80})},
           {PALETTE_SELECT, look(PALETTE_SELECT, {0x901D80})}});
    fill_sentinel(0x900200, 0x900400);
    fill_sentinel(0x901C00, 0x901E00);
    fill_sentinel(0x101000, 0x101100);
    poke(COUNT, 0);
    poke(PHASE, 2);
    hx_fill_registers(qvs_cpu);
    hx_writes.clear();
    hx_result r = run(0x004376);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{UPLOAD_BOTH, LOAD_SHAPES, PALETTE_SELECT, SLOTS_A, SLOTS_B, PANELS}));
    EXPECT_EQ(seen[UPLOAD_BOTH], (std::vector<uint16_t>{0, 0, 0, 0, 0, sentinel(0x101080)}));
    EXPECT_EQ(seen[LOAD_SHAPES], (std::vector<uint16_t>{0, sentinel(0x901D80)}));
    EXPECT_EQ(seen[PALETTE_SELECT], (std::vector<uint16_t>{0}));
    EXPECT_EQ(write_order(), (std::vector<uint32_t>{0x900300, 0x900302, 0x901C2A, 0x901C28, 0x901C2C, 0x101080,
                                                    0x901D80, COUNT}));
    EXPECT_EQ(changed(0x900200, 0x900400), (std::vector<uint32_t>{0x900300, 0x900302}));
    EXPECT_EQ(changed(0x901C00, 0x901E00), (std::vector<uint32_t>{0x901C28, 0x901C2A, 0x901C2C, 0x901D80}));
    EXPECT_EQ(changed(0x101000, 0x101100), (std::vector<uint32_t>{0x101080}));
    EXPECT_EQ(r.insns, 18 - 1 + 6) << "the phase clear skipped; six stubs";
    hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
}

// cmpi.w #2,$10D370.l / bmi: from a cleared count the phase word stays for
// two runs and is cleared on the third; every run does the whole load.
TEST_F(SlaveFeStart, SetupClearsThePhaseFromItsThirdRun) {
    stubs();
    poke(COUNT, 0);
    poke(PHASE, 2);
    std::vector<uint16_t> phases;
    for (int run_no = 0; run_no < 3; run_no++) {
        run(0x004376);
        phases.push_back(peek(PHASE));
    }
    EXPECT_EQ(phases, (std::vector<uint16_t>{2, 2, 0}));
    EXPECT_EQ(peek(COUNT), 3);
    EXPECT_EQ(hx_calls_to(UPLOAD_BOTH), 3);
    EXPECT_EQ(hx_calls_to(PANELS), 3);
}

// Only the sign of count - 2 counts: 2..0x8001 clear, 0x8002..0xFFFF and
// 0, 1 do not; the count wraps to 0.
TEST_F(SlaveFeStart, SetupTestsOnlyTheSignOfTheCountLessTwo) {
    struct row {
        uint16_t count;
        bool clears;
        uint16_t after;
    };
    const row rows[] = {{0, false, 1},      {1, false, 2},      {2, true, 3},       {0x7FFF, true, 0x8000},
                        {0x8001, true, 0x8002}, {0x8002, false, 0x8003}, {0xFFFF, false, 0}};
    for (const row& k : rows) {
        SetUp();
        stubs();
        poke(COUNT, k.count);
        poke(PHASE, 6);
        hx_result r = run(0x004376);
        EXPECT_EQ(peek(PHASE), k.clears ? 0 : 6) << std::hex << k.count;
        EXPECT_EQ(peek(COUNT), k.after) << std::hex << k.count;
        EXPECT_EQ(r.insns, (k.clears ? 18 : 17) + 6) << std::hex << k.count;
    }
}

// jsr $1CAB2.l, then the blank word, the screen state and the set-up count
// cleared in this order; nothing else written.
TEST_F(SlaveFeStart, ShowUnblanksAndClearsTheCount) {
    stubs();
    fill_sentinel(0x105F00, 0x106100);
    fill_sentinel(0x10D300, 0x10D400);
    fill_sentinel(0x901B80, 0x901C00);
    poke(BLANK, 0xFFFF);
    hx_fill_registers(qvs_cpu);
    hx_writes.clear();
    hx_result r = run(0x004350);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{SPRITE_DUMMY}));
    EXPECT_EQ(write_order(), (std::vector<uint32_t>{BLANK, 0x901BD0, COUNT, 0x901BD4, 0x901BD6}));
    for (uint32_t a : {BLANK, 0x901BD0u, COUNT, 0x901BD4u, 0x901BD6u}) EXPECT_EQ(peek(a), 0) << std::hex << a;
    EXPECT_EQ(changed(0x901B80, 0x901C00), (std::vector<uint32_t>{0x901BD0, 0x901BD4, 0x901BD6}));
    EXPECT_EQ(r.insns, 7 + 1);
    hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
}

// andi.w #3,d0 / lsl.w #1,d0 twice / jsr (a0): bits 0-1 of the phase word pick
// the entry; the routine finds A0 = itself and D0.w = 4 x entry; 0x4314 then
// runs the front-end clear and the 0x101300 initialise whatever the phase.
TEST_F(SlaveFeStart, PhasedScreensRunTheTableRoutineOfBitsZeroAndOne) {
    struct screen {
        uint32_t entry, table;
        std::vector<uint32_t> after;
        int64_t units;
    };
    const screen screens[] = {{0x004314, 0x004340, {FE_CLEAR, INIT_101300}, 12 + 4},
                              {0x00497A, 0x00499C, {}, 10 + 2}};
    const std::pair<uint16_t, uint32_t> phases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {6, 2}, {0xFFFE, 2}, {0x8001, 1}};
    for (const screen& s : screens) {
        for (auto [phase, k] : phases) {
            SetUp();
            SCOPED_TRACE(testing::Message() << std::hex << s.entry << " phase " << phase);
            stubs();
            uint32_t routines[4];
            for (uint32_t i = 0; i < 4; i++) {
                routines[i] = 0x07E100 + 0x10 * i;
                hx_rom_l(BOARD_SLAVE, s.table + 4 * i, routines[i]);
                hx_stub(qvs_rt, routines[i]);
            }
            poke(PHASE, phase);
            hx_fill_registers(qvs_cpu);
            uint32_t d0_high = qv_d(qvs_cpu, 0) & 0xFFFF0000u;
            hx_result r = run(s.entry);
            std::vector<uint32_t> want{SPRITE_DUMMY, routines[k]};
            want.insert(want.end(), s.after.begin(), s.after.end());
            EXPECT_EQ(call_order(), want);
            ASSERT_GE(hx_calls.size(), 2u);
            EXPECT_EQ(hx_calls[1].a[0], routines[k]);
            EXPECT_EQ(hx_calls[1].d[0], d0_high | (4 * k)) << "only the low word of D0";
            EXPECT_EQ(peek(PHASE), phase) << "the phase word is only read";
            EXPECT_EQ(r.insns, s.units);
        }
    }
}

}  // namespace

}  // namespace fe_start_test
