// Shared set-up of the tests of the slave's printer, glyph rows, random
// word, plain sprite copies and caption parts: a fresh board with those
// routines registered, slave_sprite_list placed at a chosen entry, the
// appended entries read back, and strings and descriptors put into ROM.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

#define PRINT_T_LISTS(X) X(slave_printer) X(slave_random) X(slave_sprite_copies) X(slave_caption_parts)
#define PRINT_T_DECLARE(name)             \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
PRINT_T_LISTS(PRINT_T_DECLARE)
#undef PRINT_T_DECLARE

namespace print_t {

using st::l;
using st::set_b;
using st::set_l;
using st::set_w;
using st::w;

constexpr uint32_t SP = st::SP;
constexpr uint32_t ENTRY_PTR = 0x109000, LINK_PTR = 0x109004, COUNT = 0x109008;
constexpr uint32_t ENTRIES = 0x710000, LINKS = 0x714000;
constexpr uint32_t SHAKE_X = 0x902702, SHAKE_Y = 0x902704;

// The sprite entry's eight words.
struct entry {
    uint16_t shape, w1, x, y, width, height, attr, w7;
    bool operator==(const entry&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const entry& e) {
    return o << "{" << e.shape << ", " << e.w1 << ", " << e.x << ", " << e.y << ", " << e.width << ", "
             << e.height << ", " << e.attr << ", " << e.w7 << "}";
}
// The entry {shape, 0, x, y, width, height, attribute, 0}.
constexpr entry ent(uint16_t shape, uint16_t x, uint16_t y, uint16_t width, uint16_t height, uint16_t attr) {
    return {shape, 0, x, y, width, height, attr, 0};
}
inline entry entry_at(uint32_t n) {
    uint32_t a = ENTRIES + 16 * n;
    return {w(a), w(a + 2), w(a + 4), w(a + 6), w(a + 8), w(a + 10), w(a + 12), w(a + 14)};
}

// slave_sprite_list at entry n: the entry and link pointers and the count.
inline void list_at(uint16_t n) {
    set_l(ENTRY_PTR, ENTRIES + 16u * n);
    set_l(LINK_PTR, LINKS + 2u * n);
    set_w(COUNT, n);
}
// Every sprite RAM word of entries first .. first + count - 1, their link
// words and the list words: what an append of count entries may write.
inline std::set<uint32_t> list_writes(uint16_t first, uint32_t count) {
    std::set<uint32_t> s;
    for (uint32_t k = 0; k < count; k++) {
        for (uint32_t i = 0; i < 8; i++) s.insert(ENTRIES + 16 * (first + k) + 2 * i);
        s.insert(LINKS + 2 * (first + k));
    }
    if (count) s.insert(COUNT);
    return s;
}
// The entries appended from entry first on, each linked in order; the list
// words advanced past them.
inline void expect_appended(uint16_t first, const std::vector<entry>& want) {
    for (uint32_t k = 0; k < want.size(); k++) {
        EXPECT_EQ(entry_at(first + k), want[k]) << "entry " << first + k;
        EXPECT_EQ(w(LINKS + 2 * (first + k)), first + k) << "link of entry " << first + k;
    }
    EXPECT_EQ(l(ENTRY_PTR), ENTRIES + 16 * (first + want.size()));
    EXPECT_EQ(l(LINK_PTR), LINKS + 2 * (first + want.size()));
    EXPECT_EQ(w(COUNT), uint16_t(first + want.size()));
}

// Bytes into the slave program ROM (word-wise, keeping the other byte).
inline void rom_bytes(uint32_t addr, const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes) {
        uint32_t wa = addr & ~1u;
        uint16_t old = uint16_t(hx_peek(BOARD_SLAVE, wa, 2));
        uint16_t v = (addr & 1) ? uint16_t((old & 0xFF00) | b) : uint16_t((old & 0x00FF) | (b << 8));
        hx_rom_w16(BOARD_SLAVE, wa, v);
        addr++;
    }
}
inline void rom_words(uint32_t addr, std::initializer_list<uint16_t> words) {
    for (uint16_t v : words) {
        hx_rom_w16(BOARD_SLAVE, addr, v);
        addr += 2;
    }
}

// A set of addresses with some more.
inline std::set<uint32_t> plus(std::set<uint32_t> s, std::initializer_list<uint32_t> more) {
    s.insert(more);
    return s;
}

// Every address written but the driver's stack slots.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

inline hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, SP); }

class SlavePrint : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    static void fresh() {
        hx_fresh();
#define PRINT_T_REGISTER(name) ASSERT_TRUE(hx_register(qvs_rt, name##_fns, name##_fns_n));
        PRINT_T_LISTS(PRINT_T_REGISTER)
#undef PRINT_T_REGISTER
    }
};

}  // namespace print_t
