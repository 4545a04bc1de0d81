// Fixed entries of the DSP lists: the type-256 writers, the view blanks and
// the hit flash.
#include "tests/master/display/display_fixture.h"

namespace fixed_lists_test {

namespace {

using namespace dt;

constexpr uint32_t LIST = 0x105000, VIEW = 0x106000;
constexpr uint32_t FLASH_COUNT = 0x1009DC, FLASH_LEVELS = 0x025844;

struct fixed_copy {
    uint32_t entry;
    std::vector<uint16_t> words;
};
const fixed_copy fixed_copies[] = {
    {0x00E7D8, {0x0100, 0x0064, 0x0800, 0xFF00, 0xFF00, 0xFF00, 0x0100, 0x0100, 0x0100, 0x0100, 0xFF00}},
    {0x0113A4, {0x0100, 0x00D1, 0x0000, 0xFF00, 0xFF00, 0xFF00, 0x0100, 0x0100, 0x0100, 0x0100, 0xFF00}},
    {0x011B0C, {0x0100, 0x0001, 0x0000, 0xFF18, 0x0040, 0xFF18, 0x00D8, 0x00E0, 0x00D8, 0x00E0, 0x0040}},
    {0x025864, {0x0100, 0x00D1, 0x0000, 0xFF00, 0xFF00, 0xFF00, 0x0100, 0x0100, 0x0100, 0x0100, 0xFF00}},
};

TEST_F(Display, FixedWritersAppendTheirWordsAndLeaveThePointerOnTheEndWord) {
    for (const fixed_copy& f : fixed_copies) {
        fresh();
        set_l(LIST_PTR, LIST);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(f.entry);
        std::vector<uint16_t> want = f.words;
        want.push_back(0xFFFF);
        EXPECT_EQ(words(LIST, 12), want) << std::hex << f.entry;
        EXPECT_EQ(l(LIST_PTR), LIST + 22) << std::hex << f.entry;
        EXPECT_EQ(qv_a(qvm_cpu, 3), LIST + 22);
        hx_expect_kept(qvm_cpu, 0xFF, 0x77);
        std::set<uint32_t> want_w = addrs(LIST, 12);
        want_w.insert(LIST_PTR);
        EXPECT_EQ(written(), want_w) << std::hex << f.entry;
        EXPECT_EQ(r.insns, 15);

        // A second call starts on the end word: two entries, one end word.
        run(f.entry);
        std::vector<uint16_t> two = f.words;
        two.insert(two.end(), f.words.begin(), f.words.end());
        two.push_back(0xFFFF);
        EXPECT_EQ(words(LIST, 23), two) << std::hex << f.entry;
        EXPECT_EQ(l(LIST_PTR), LIST + 44);
    }
}

TEST_F(Display, ViewBlanksWriteThreeLongsAndKeepTheViewPointer) {
    for (uint32_t entry : {0x00E418u, 0x011570u}) {
        fresh();
        set_l(VIEW_PTR, VIEW);
        set_l(VIEW + 12, 0x12345678);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(entry);
        EXPECT_EQ(l(VIEW), 0x00007FFFu);
        EXPECT_EQ(l(VIEW + 4), 0x00007FFFu);
        EXPECT_EQ(l(VIEW + 8), 0x00007FFFu);
        EXPECT_EQ(l(VIEW + 12), 0x12345678u);
        EXPECT_EQ(l(VIEW_PTR), VIEW) << "the pointer is not advanced";
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x00007FFFu);
        EXPECT_EQ(qv_a(qvm_cpu, 3), VIEW + 12);
        hx_expect_kept(qvm_cpu, 0xFE, 0x77);
        std::set<uint32_t> want_w = addrs(VIEW, 3, 4);
        EXPECT_EQ(written(), want_w);
        EXPECT_EQ(r.insns, 6);
    }
}

// The flash over eight calls after a hit, one table word 0: each call counts
// down, the level word is the table word at the new count.
TEST_F(Display, FlashDrawsEightFramesOfLevelsAndSkipsAZeroWord) {
    const uint16_t levels[8] = {0x0010, 0x0020, 0x0000, 0x0040, 0x0050, 0x0060, 0x0070, 0x0080};
    for (int i = 0; i < 8; ++i) hx_rom_w16(BOARD_MASTER, FLASH_LEVELS + 2 * i, levels[i]);
    set_l(LIST_PTR, LIST);
    set_w(FLASH_COUNT, 8);
    uint32_t at = LIST;
    for (int n = 7; n >= 0; --n) {
        hx_fill_registers(qvm_cpu);
        hx_writes.clear();
        hx_result r = run(0x0257E6);
        EXPECT_EQ(w(FLASH_COUNT), n);
        EXPECT_EQ(qv_a(qvm_cpu, 0), FLASH_LEVELS);
        if (levels[n] == 0) {
            EXPECT_EQ(l(LIST_PTR), at) << "nothing appended at count " << n;
            EXPECT_EQ(written(), std::set<uint32_t>{FLASH_COUNT});
            hx_expect_kept(qvm_cpu, 0xFE, 0x7E);   // A3 untouched as well
            EXPECT_EQ(r.insns, 10);
            continue;
        }
        std::vector<uint16_t> want{0x0100, levels[n], 0x0000, 0xFF00, 0xFF00, 0xFF00,
                                   0x0100, 0x0100, 0x0100, 0x0100, 0xFF00, 0xFFFF};
        EXPECT_EQ(words(at, 12), want) << "count " << n;
        at += 22;
        EXPECT_EQ(l(LIST_PTR), at);
        EXPECT_EQ(qv_a(qvm_cpu, 3), at);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), levels[n]);
        hx_expect_kept(qvm_cpu, 0xFE, 0x76);
        EXPECT_EQ(r.insns, 24);
    }
    // Count 0: nothing at all.
    hx_writes.clear();
    hx_result r = run(0x0257E6);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(w(FLASH_COUNT), 0);
    EXPECT_EQ(l(LIST_PTR), at);
    EXPECT_EQ(w(at), 0xFFFF);
    EXPECT_EQ(r.insns, 3);
}

// Flash and fixed entry in one frame: one end word after the last.
TEST_F(Display, FlashAndFixedEntryFollowEachOther) {
    hx_rom_w16(BOARD_MASTER, FLASH_LEVELS, 0x0033);
    set_l(LIST_PTR, LIST);
    set_w(FLASH_COUNT, 1);
    run(0x0257E6);
    run(0x025864);
    EXPECT_EQ(words(LIST, 2), (std::vector<uint16_t>{0x0100, 0x0033}));
    EXPECT_EQ(words(LIST + 22, 2), (std::vector<uint16_t>{0x0100, 0x00D1}));
    EXPECT_EQ(w(LIST + 44), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), LIST + 44);
}

}  // namespace

namespace {

using namespace dt;

// The closing routines: the full routine and the tail entered by a jump (the
// tail's rts returns to the jumping writer's caller).
TEST_F(Display, ListCloseCopiesWriteThePointAndCloseTheList) {
    for (uint32_t base : {0x00BBB4u, 0x00C1A6u, 0x00C46Cu}) {
        fresh();
        set_w(0x100B06, 0x0100);
        set_w(0x100B08, 0x0040);
        set_w(0x100B0A, 0x0200);
        hx_fill_registers(qvm_cpu);
        qv_set_a(qvm_cpu, 2, 0x105000);
        qv_set_d(qvm_cpu, 1, 0xAAAA8100);   // D1 - camera x = 0x8000 doubles to 0
        qv_set_d(qvm_cpu, 2, 0xBBBB0000u | uint16_t(-0x0200));
        qv_set_d(qvm_cpu, 3, 0xCCCC0010);
        hx_result r = run(base);
        EXPECT_EQ(words(0x105000, 4), (std::vector<uint16_t>{0x0000, 0x0050, 0x0000, 0xFFFF})) << std::hex << base;
        EXPECT_EQ(l(LIST_PTR), 0x105006u);
        EXPECT_EQ(qv_a(qvm_cpu, 2), 0x105006u);
        EXPECT_EQ(qv_d(qvm_cpu, 1), 0xAAAA0000u);
        EXPECT_EQ(qv_d(qvm_cpu, 4) & 0xFFFF, 0x0050u);
        hx_expect_kept(qvm_cpu, 0xE1, 0x7B);   // D3 set by the test
        EXPECT_EQ(r.insns, 12);

        // The tail alone: an empty bank-0 list.
        fresh();
        hx_fill_registers(qvm_cpu);
        qv_set_a(qvm_cpu, 2, 0x208200);
        r = run(base + 0x1E);
        EXPECT_EQ(w(0x208200), 0xFFFF);
        EXPECT_EQ(l(LIST_PTR), 0x208200u);
        EXPECT_EQ(written(), (std::set<uint32_t>{0x208200, LIST_PTR}));
        hx_expect_kept(qvm_cpu, 0xFF, 0x7B);
        EXPECT_EQ(r.insns, 3);
    }
}

}  // namespace

}  // namespace fixed_lists_test
