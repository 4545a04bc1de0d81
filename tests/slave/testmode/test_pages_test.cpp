// The test-mode pages for the inputs, the sound status and the memory checks:
// the pages' call orders, the switch marks by bits 4-6, the press counters
// held and released (count, digits, ten lit frames), the sound status pairs,
// the unmasked selection index and the memory check states; the tables are
// synthetic and their routines stubs that do what their owners promise.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_test_pages_fns[];
extern const uint32_t slave_test_pages_fns_n;

namespace test_pages_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t INPUTS = 0x01CC8C, SWITCH_MARKS = 0x01CD92, COUNTERS = 0x01CE5C, SOUND_PAGE = 0x01D55C,
                   SOUND_STATUS = 0x01D56E, SELECT = 0x01E2FC, MEMORY = 0x01F114, CHECK_A = 0x01F122,
                   CHECK_C = 0x01F268;
constexpr uint32_t PRINT14 = st::PRINT_ATTR62, PRINT15 = st::PRINT_ATTR63;
constexpr uint32_t MARKS = 0x10FDAE, FLASH_A = 0x10FDBC, FLASH_B = 0x10FDBE, COUNT_A = 0x901B90,
                   COUNT_B = 0x901B92;

// A caption as the printer saw it: the entry (colour), the descriptor, the shape base.
struct caption {
    uint32_t entry, desc;
    uint16_t base;
    bool operator==(const caption&) const = default;
};
std::vector<caption> captions;
void seen(uint32_t entry) { captions.push_back({entry, st::l(0x105000), st::w(0x105004)}); }

// Only the routines under test real; the printer entries record their captions.
void program(const hx_addrs& real, const hx_addrs& extra = {}, hx_actions actions = {}) {
    hx_fresh();
    captions.clear();
    actions.emplace(PRINT14, [] { seen(PRINT14); });
    actions.emplace(PRINT15, [] { seen(PRINT15); });
    hx_addrs stubs = extra;
    stubs.v.push_back(PRINT14);
    stubs.v.push_back(PRINT15);
    ASSERT_TRUE(hx_stub_all(qvs_rt, slave_test_pages_fns, slave_test_pages_fns_n, real));
    st::stub_all(stubs, {}, actions);
}

// The pages of calls only: their routines in order, one unit each and one per stub.
TEST(SlaveTestPages, PagesCallTheirRoutinesInOrder) {
    struct tc {
        uint32_t page;
        std::vector<uint32_t> calls;
    };
    const tc cases[] = {
        {INPUTS, {0x01CCAE, 0x01CD4E, 0x01CCD2, 0x01CD12, 0x01CD62, SWITCH_MARKS, COUNTERS, 0x01CF48}},
        {SOUND_PAGE, {SOUND_STATUS, 0x01D652, 0x01D67A, 0x01D6C2}},
        {MEMORY, {CHECK_A, 0x01F19E, CHECK_C}},
    };
    for (const tc& k : cases) {
        SCOPED_TRACE(k.page);
        hx_addrs extra;
        extra.v = k.calls;
        program({k.page}, extra);
        hx_result r = hx_run_returning(qvs_rt, k.page, SP);
        EXPECT_EQ(r.insns, int64_t(2 * k.calls.size() + 1));
        std::vector<hx_call_want> want;
        for (uint32_t p : k.calls) want.push_back({p});
        EXPECT_TRUE(hx_calls_match(want));
    }
}

// Bits 4-6 of the switch word choose the mark routine (A1 = the marks); each
// marked caption is printed in colour 14, the others in colour 15, in the
// order of the caption table, at shape base 0.
TEST(SlaveTestPages, SwitchMarksByBitsFourToSix) {
    // the mark routine of index k marks the words of k's bits
    const uint32_t routines[8] = {0x01CE18, 0x01CE4E, 0x01CE46, 0x01CE1A, 0x01CE54, 0x01CE2E, 0x01CE24, 0x01CE38};
    for (uint16_t v = 0; v < 8; v++) {
        SCOPED_TRACE(v);
        hx_actions marks;
        hx_addrs extra;
        for (uint16_t k = 0; k < 8; k++) {
            extra.v.push_back(routines[k]);
            marks[routines[k]] = [k] {
                for (uint32_t j = 0; j < 3; j++)
                    if (k >> j & 1) st::set_w(qv_a(qvs_cpu, 1) + 2 * j, 96);
            };
        }
        program({SWITCH_MARKS}, extra, marks);
        for (uint32_t k = 0; k < 8; k++) hx_rom_l(BOARD_SLAVE, 0x01CDF8 + 4 * k, routines[k]);
        st::rom_table(0x01D356, {0x01D500, 0x01D510, 0x01D520});
        st::set_w(0x10A000, uint16_t(v << 4 | 0xFF8F));
        st::set_w(0x105004, 77);
        hx_result r = hx_run_returning(qvs_rt, SWITCH_MARKS, SP);
        EXPECT_TRUE(hx_calls_match({{routines[v], {{HX_A1, MARKS}, {HX_D0, uint32_t(4 * v), HX_W}}}},
                                   {.only_listed = true}));
        std::vector<caption> want;
        for (uint32_t j = 0; j < 3; j++)
            want.push_back({(v >> j & 1) ? PRINT14 : PRINT15, 0x01D500 + 0x10 * j, 0});
        EXPECT_EQ(captions, want);
        // 13 before the loop, 7 a caption (6 when marked: no bra), the rts; the four stubs
        int marked = (v & 1) + (v >> 1 & 1) + (v >> 2 & 1);
        EXPECT_EQ(r.insns, 13 + 3 * 7 - marked + 1 + 4);
        EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 7)), 0xFFFF);
    }
}

// Model counts: a adds to 0x901B90 and lights 0x10FDBC, b to 0x901B92 and 0x10FDBE.
void count_a() {
    st::set_w(COUNT_A, uint16_t(st::w(COUNT_A) + 1));
    st::set_w(FLASH_A, 10);
}
void count_b() {
    st::set_w(COUNT_B, uint16_t(st::w(COUNT_B) + 1));
    st::set_w(FLASH_B, 10);
}
constexpr uint32_t NO_COUNT = 0x01CE18, COUNT_A_FN = 0x01CF28, COUNT_B_FN = 0x01CF38, COUNT_BOTH = 0x01CF1E,
                   HEX4 = 0x01D1AA, HEX2 = 0x01D20C;
void program_counters() {
    program({COUNTERS}, {NO_COUNT, COUNT_A_FN, COUNT_B_FN, COUNT_BOTH, HEX4, HEX2},
            {{COUNT_A_FN, count_a}, {COUNT_B_FN, count_b}, {COUNT_BOTH, [] {
                                                                count_a();
                                                                count_b();
                                                            }}});
    st::rom_table(0x01CF0E, {NO_COUNT, COUNT_B_FN, COUNT_A_FN, COUNT_BOTH});
}

// Bit 4 held for 30 frames adds 30 and keeps its caption in colour 14 up to
// the ninth frame after the last; bit 3 stays dark; the digits of both
// counters each frame (D0.w the counter, A6 its places).
TEST(SlaveTestPages, CounterHeldThirtyFramesLightsTenMore) {
    program_counters();
    for (int frame = 0; frame < 41; frame++) {
        SCOPED_TRACE(frame);
        st::dp(0xA0000A, frame < 30 ? 0x10 | 0x07 : 0x07);
        captions.clear();
        size_t from = hx_calls.size();
        hx_run_returning(qvs_rt, COUNTERS, SP);
        uint16_t a = uint16_t(frame < 30 ? frame + 1 : 30);
        EXPECT_EQ(st::w(COUNT_A), a);
        EXPECT_EQ(st::w(COUNT_B), 0);
        bool lit = frame <= 29 + 9;
        EXPECT_EQ(captions, (std::vector<caption>{{lit ? PRINT14 : PRINT15, lit ? 0x01D418u : 0x01D424u, 0},
                                                  {PRINT15, 0x01D43E, 0}}));
        EXPECT_TRUE(hx_calls_match({{frame < 30 ? COUNT_A_FN : NO_COUNT},
                                    {HEX4, {{HX_D0, a, HX_W}, {HX_A6, 0x01D44C}}},
                                    {HEX2, {{HX_A6, 0x01D44C}}},
                                    {HEX4, {{HX_D0, 0, HX_W}, {HX_A6, 0x01D454}}},
                                    {HEX2, {{HX_A6, 0x01D454}}}},
                                   {.from = from, .only_listed = true}));
    }
    EXPECT_EQ(st::w(FLASH_A), 0);
}

// Both bits: both counters count and both captions light; a flash count
// left from before goes down by one a frame while shown.
TEST(SlaveTestPages, BothCountersAndTheFlashCountdown) {
    program_counters();
    st::dp(0xA0000A, 0x18);
    st::set_w(COUNT_A, 0x00FF);
    st::set_w(COUNT_B, 0xFFFF);
    hx_run_returning(qvs_rt, COUNTERS, SP);
    EXPECT_EQ(st::w(COUNT_A), 0x0100);
    EXPECT_EQ(st::w(COUNT_B), 0x0000);
    EXPECT_EQ(captions, (std::vector<caption>{{PRINT14, 0x01D418, 0}, {PRINT14, 0x01D432, 0}}));
    EXPECT_EQ(st::w(FLASH_A), 9);
    EXPECT_EQ(st::w(FLASH_B), 9);
    st::dp(0xA0000A, 0x00);
    st::set_w(FLASH_B, 1);
    captions.clear();
    hx_run_returning(qvs_rt, COUNTERS, SP);
    EXPECT_EQ(captions, (std::vector<caption>{{PRINT14, 0x01D418, 0}, {PRINT14, 0x01D432, 0}}));
    EXPECT_EQ(st::w(FLASH_A), 8);
    EXPECT_EQ(st::w(FLASH_B), 0);
    captions.clear();
    hx_run_returning(qvs_rt, COUNTERS, SP);
    EXPECT_EQ(captions, (std::vector<caption>{{PRINT14, 0x01D418, 0}, {PRINT15, 0x01D43E, 0}}));
}

// Sound status 0-3 (and a word with more bits): the two fixed captions in
// colour 15, then the routine of the table at (status & 3) * 4.
TEST(SlaveTestPages, SoundStatusPairs) {
    const uint32_t pairs[4] = {0x01D5CA, 0x01D60E, 0x01D5EC, 0x01D630};
    for (uint16_t s : {0, 1, 2, 3, 0xFFFE}) {
        SCOPED_TRACE(s);
        program({SOUND_STATUS}, {pairs[0], pairs[1], pairs[2], pairs[3]});
        st::rom_table(0x01D5BA, {pairs[0], pairs[1], pairs[2], pairs[3]});
        st::set_w(0x901ED0, s);
        st::set_w(0x105004, 5);
        hx_result r = hx_run_returning(qvs_rt, SOUND_STATUS, SP);
        EXPECT_EQ(r.insns, 15 + 3);
        EXPECT_EQ(captions, (std::vector<caption>{{PRINT15, 0x01D7A4, 0}, {PRINT15, 0x01D808, 0}}));
        EXPECT_TRUE(hx_calls_match({{PRINT15}, {PRINT15}, {pairs[s & 3], {{HX_A0, pairs[s & 3]}}}}));
    }
}

// The selection word is not masked: 9 calls the last routine, 10 the address
// the ROM holds behind the table; where that is no routine the run stops.
TEST(SlaveTestPages, SelectionIndexIsNotMasked) {
    for (uint16_t sel : {0, 9, 10}) {
        SCOPED_TRACE(sel);
        program({SELECT}, {0x01E400, 0x01E40A, 0x01E500});
        for (uint32_t k = 0; k < 9; k++) hx_rom_l(BOARD_SLAVE, 0x01E314 + 4 * k, 0x01E400);
        hx_rom_l(BOARD_SLAVE, 0x01E314 + 4 * 9, 0x01E40A);
        hx_rom_l(BOARD_SLAVE, 0x01E314 + 4 * 10, 0x01E500);
        st::set_w(0x901B26, sel);
        hx_result r = hx_run_returning(qvs_rt, SELECT, SP);
        EXPECT_EQ(r.insns, 8 + 1);
        EXPECT_TRUE(hx_calls_match({{sel == 0 ? 0x01E400u : sel == 9 ? 0x01E40Au : 0x01E500u,
                                     {{HX_D0, uint32_t(4 * sel), HX_W}}}}));
    }
    program({SELECT});
    st::set_w(0x901B26, 11);   // the ROM behind the table holds 0: no routine there
    hx_opts o;
    o.sp = SP;
    hx_result r = hx_run(qvs_rt, SELECT, o);
    EXPECT_EQ(r.fatal, 5);
}

// The memory checks' states: the routine of (state & 3) * 4 in each table.
TEST(SlaveTestPages, MemoryCheckStates) {
    struct chk {
        uint32_t entry, state, table;
    };
    const chk checks[] = {{CHECK_A, 0x900380, 0x01F13E}, {CHECK_C, 0x900384, 0x01F284}};
    for (const chk& k : checks) {
        for (uint16_t s : {0, 1, 2, 3, 6}) {
            SCOPED_TRACE(testing::Message() << std::hex << k.entry << " state " << s);
            const uint32_t shows[4] = {0x01E600, 0x01E602, 0x01E604, 0x01E606};
            program({k.entry}, {shows[0], shows[1], shows[2], shows[3]});
            st::rom_table(k.table, {shows[0], shows[1], shows[2], shows[3]});
            st::set_w(k.state, s);
            hx_result r = hx_run_returning(qvs_rt, k.entry, SP);
            EXPECT_EQ(r.insns, 9 + 1);
            EXPECT_TRUE(hx_calls_match({{shows[s & 3]}}));
        }
    }
}

}  // namespace

}  // namespace test_pages_test
