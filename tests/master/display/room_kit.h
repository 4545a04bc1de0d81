// A full bank for any routine that appends entries to the DSP object list:
// the frame is run once with room, from bank 0's first entry, then once for
// each entry and bank with the list pointer placed so that the entries before
// it fit and it misses by its end word. Each cut frame must write the entries
// that fit word for word as with room, the end word right after them and the
// pointer on it, and nothing else from bank 0's first entry to past the limit
// (bank 1's view list included).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "translated/master/display/list_room.h"

namespace room_kit {

constexpr uint32_t LIST_PTR = 0x100824, BANK0 = 0x208200;
constexpr uint32_t LIMITS[] = {0x20C040, 0x210000};

struct frame {
    const char* name;
    std::function<void()> prepare;   // a fresh board and the routine's inputs
    std::function<void()> run;       // the frame: one routine or several
    std::vector<uint32_t> sizes;     // the bytes of each entry the frame appends with room
};

inline uint16_t word_at(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline std::vector<uint16_t> words_at(uint32_t a, uint32_t bytes) {
    std::vector<uint16_t> v;
    for (uint32_t i = 0; i < bytes; i += 2) v.push_back(word_at(a + i));
    return v;
}

// Runs f with the list pointer at `at`; the writes from bank 0's first entry up to
// `limit` + 0x400 outside [at, at + keep) are put in `stray`.
inline void run_at(const frame& f, uint32_t at, uint32_t limit, uint32_t keep, std::vector<uint32_t>& stray) {
    master_list_room::reset();
    f.prepare();
    hx_poke(BOARD_MASTER, LIST_PTR, 4, at);
    int id = hx_watch(qvm_rt, HX_WRITES, BANK0, limit + 0x400, [&](const hx_access& a) {
        if (a.addr < at || a.addr >= at + keep) stray.push_back(a.addr);
    });
    f.run();
    hx_unwatch(id);
}

inline void check(const frame& f) {
    SCOPED_TRACE(f.name);
    ASSERT_FALSE(f.sizes.empty());
    uint32_t total = 0;
    for (uint32_t s : f.sizes) total += s;
    std::vector<uint32_t> stray;
    run_at(f, BANK0, LIMITS[0], total + 2, stray);
    ASSERT_EQ(hx_peek(BOARD_MASTER, LIST_PTR, 4), BANK0 + total) << "the entries with room";
    ASSERT_EQ(word_at(BANK0 + total), 0xFFFF);
    EXPECT_TRUE(stray.empty());
    const std::vector<uint16_t> full = words_at(BANK0, total);
    for (uint32_t limit : LIMITS) {
        uint32_t fit = 0;
        const size_t n = f.sizes.size();
        for (size_t k = 0; k < n; fit += f.sizes[k], ++k) {
            // Long frames: the first entries, one in the middle, the last two.
            if (n > 8 && k > 2 && k != n / 2 && k + 2 < n) continue;
            // Entry k and its end word would end 2 bytes past the limit.
            const uint32_t at = limit - fit - f.sizes[k];
            stray.clear();
            run_at(f, at, limit, fit + 2, stray);
            SCOPED_TRACE(testing::Message() << std::hex << "limit " << limit << std::dec << ", entry " << k << std::hex
                                              << " at " << at + fit);
            EXPECT_EQ(hx_peek(BOARD_MASTER, LIST_PTR, 4), at + fit);
            EXPECT_EQ(words_at(at, fit), std::vector<uint16_t>(full.begin(), full.begin() + fit / 2));
            EXPECT_EQ(word_at(at + fit), 0xFFFF);
            EXPECT_TRUE(stray.empty()) << std::hex << stray.front();
        }
    }
    master_list_room::reset();
}

}  // namespace room_kit
