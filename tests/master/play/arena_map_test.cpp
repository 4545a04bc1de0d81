// The arena map cell lookups on a synthetic arena table, coarse map, blocks
// and tiles: the four-level walk, the interpolation with its low-word shift,
// and the second layer reusing the offsets of the last lookup.
#include <gtest/gtest.h>

#include <iterator>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_arena_map_fns[];
extern const uint32_t master_arena_map_fns_n;

namespace arena_map_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t LOOKUP = 0x015754, LOOKUP2 = 0x01582E;
constexpr uint32_t COARSE = 0x030000;   // arena 1's coarse map (program ROM)
constexpr uint32_t BLOCKS = 0x81EDE0, TILES = 0x81F200, BLOCKS2 = 0x822032, TILES2 = 0x822452;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
void rom_b(uint32_t a, uint8_t v) {
    uint16_t& word = board_mem.mprog[a >> 1];
    word = (a & 1) ? uint16_t((word & 0xFF00) | v) : uint16_t((word & 0x00FF) | (v << 8));
}

struct point_place {
    uint32_t block_word;   // address of the tile word in the block entry
    uint32_t corner;       // address of the cell's corner in the tile
};

class ArenaMap : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_arena_map_fns, master_arena_map_fns_n));
        set_w(0x901D80, 4);                       // arena 1
        hx_rom_l(BOARD_MASTER, 0x015896, 0x7FFFF0); // arena 0: never read
        hx_rom_l(BOARD_MASTER, 0x01589A, COARSE);
        // Every coarse cell, block word and tile word holds something else
        // than the cell under test, so a wrong offset shows in the height.
        for (uint32_t i = 0; i < 512; i++) rom_b(COARSE + i, uint8_t(1 + i % 7));
        for (uint32_t i = 0; i < 16 * 32; i += 2) hx_rom_w16(BOARD_MASTER, BLOCKS + i, uint16_t(1 + i % 5));
        for (uint32_t i = 0; i < 8 * 162; i += 2) hx_rom_w16(BOARD_MASTER, TILES + i, uint16_t(0x1000 + 3 * i));
    }
    // Block 12, tile 9 under the point (x, z); the cell's corner heights.
    static point_place place(uint16_t x, uint16_t z, uint16_t h0, uint16_t hx, uint16_t hz) {
        rom_b(COARSE + (z >> 11) * 16 + ((x >> 11) & 15), 12);
        uint32_t bw = BLOCKS + 12 * 32 + ((z >> 9) & 3) * 8 + ((x >> 9) & 3) * 2;
        hx_rom_w16(BOARD_MASTER, bw, 9);
        uint32_t corner = TILES + 9 * 162 + ((z >> 6) & 7) * 18 + ((x >> 6) & 7) * 2;
        hx_rom_w16(BOARD_MASTER, corner, h0);
        hx_rom_w16(BOARD_MASTER, corner + 2, hx);
        hx_rom_w16(BOARD_MASTER, corner + 18, hz);
        return {bw, corner};
    }
    static hx_result lookup(uint32_t entry, uint16_t x, uint16_t z) {
        set_w(0x101780, x);
        set_w(0x101782, z);
        hx_fill_registers(qvm_cpu);
        qv_set_d<uint32_t>(qvm_cpu, 1, 0xABCD1234);
        hx_writes.clear();
        return hx_run_returning(qvm_rt, entry, SP);
    }
};

TEST_F(ArenaMap, HeightInterpolatedInTheCell) {
    struct tc {
        const char* what;
        uint16_t x, z, h0, hx, hz;
        uint16_t d1;
    } cases[] = {
        // h0 0x200, column slope 64 at x & 63 = 32, row slope 128 at z & 63 = 16
        {"plain", 0x1A60, 0x2450, 0x0200, 0x0240, 0x0280, uint16_t(-0x240)},
        // 600 x 63 = 37,800: its low word is -27,736, >> 6 gives -434 (not 590)
        {"steep column", 0x0A3F, 0x0C00, 100, 700, 100, uint16_t(-(100 - 434))},
        // slope -1 with fraction 1 rounds down to -1
        {"negative slope", 0x0800, 0x3001, 50, 50, 49, uint16_t(-49)},
        // the last cell of a tile uses its ninth row and column
        {"last cell", 0x11FF, 0x03FF, 0x0010, 0x0011, 0x0012, uint16_t(-(0x10 + 1 + 0))},
        // the low word of the row term is shifted too: 1000 x 63 = 63,000
        {"steep row", 0x2000, 0x163F, 0, 0, 1000, uint16_t(-int16_t(int16_t(63000 & 0xFFFF) >> 6))},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        SetUp();
        point_place p = place(t.x, t.z, t.h0, t.hx, t.hz);
        hx_result r = lookup(LOOKUP, t.x, t.z);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), t.d1);
        EXPECT_EQ(qv_d(qvm_cpu, 1) >> 16, 0xABCDu) << "the high word of D1 is the caller's";
        EXPECT_EQ(w(0x101784), uint16_t(t.hx - t.h0));
        EXPECT_EQ(w(0x101786), uint16_t(t.hz - t.h0));
        EXPECT_EQ(w(0x10C958), p.block_word - BLOCKS);
        EXPECT_EQ(w(0x10C95A), p.corner - TILES - 9 * 162);
        // flags of the final neg.w d1
        EXPECT_EQ(qvm_cpu.r[QV_Z] != 0, t.d1 == 0);
        EXPECT_EQ(qvm_cpu.r[QV_N] != 0, (t.d1 & 0x8000) != 0);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), t.x & 63);
        EXPECT_EQ(qv_d(qvm_cpu, 0) >> 16, (9 * 162) >> 16);
        EXPECT_EQ(qv_a(qvm_cpu, 0), TILES + 9 * 162);
        hx_expect_kept(qvm_cpu, 0xF8, 0x7E);   // D3-D7, A1-A6
        EXPECT_EQ(hx_written_outside(SP - 16, SP),
                  (std::set<uint32_t>{0x101784, 0x101786, 0x10C958, 0x10C95A}));
        EXPECT_EQ(r.insns, 59);
    }
}

TEST_F(ArenaMap, XBit15IsIgnored) {
    place(0x1A60, 0x2450, 0x0300, 0x0340, 0x0280);
    lookup(LOOKUP, 0x1A60, 0x2450);
    uint16_t low = qv_d<uint16_t>(qvm_cpu, 1);
    EXPECT_EQ(low, uint16_t(-0x300));
    lookup(LOOKUP, 0x9A60, 0x2450);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), low);
}

TEST_F(ArenaMap, SecondLayerReusesTheOffsets) {
    point_place p = place(0x1A60, 0x2450, 0x0200, 0x0240, 0x0280);
    lookup(LOOKUP, 0x1A60, 0x2450);
    // the second layer: tile 4 at the same block offset, its own corner heights
    uint32_t ofs = p.block_word - BLOCKS, g = p.corner - TILES - 9 * 162;
    for (uint32_t i = 0; i < 16 * 32; i += 2) hx_rom_w16(BOARD_MASTER, BLOCKS2 + i, 7);
    hx_rom_w16(BOARD_MASTER, BLOCKS2 + ofs, 4);
    for (uint32_t i = 0; i < 8 * 162; i += 2) hx_rom_w16(BOARD_MASTER, TILES2 + i, uint16_t(0x2000 + i));
    uint32_t corner2 = TILES2 + 4 * 162 + g;
    hx_rom_w16(BOARD_MASTER, corner2, 0x0100);
    hx_rom_w16(BOARD_MASTER, corner2 + 2, 0x0100 - 128);   // column slope -128 at x & 63 = 32: -64
    hx_rom_w16(BOARD_MASTER, corner2 + 18, 0x0100 + 8);    // row slope 8 at z & 63 = 16: 2
    hx_result r = lookup(LOOKUP2, 0x1A60, 0x2450);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), uint16_t(-(0x100 - 64 + 2)));
    EXPECT_EQ(qv_d(qvm_cpu, 1) >> 16, 0xABCDu);
    EXPECT_EQ(w(0x101784), uint16_t(-128));
    EXPECT_EQ(w(0x101786), 8);
    EXPECT_EQ(qv_a(qvm_cpu, 0), TILES2 + 4 * 162);
    EXPECT_EQ(hx_written_outside(SP - 16, SP), (std::set<uint32_t>{0x101784, 0x101786}));
    EXPECT_EQ(r.insns, 27);

    // A point of another cell without its own lookup: the offsets of the
    // last lookup, the fractions of the new point (x & 63 = 0, z & 63 = 32).
    lookup(LOOKUP2, 0x5000, 0x0020);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), uint16_t(-(0x100 + 4)));
}
}  // namespace

}  // namespace arena_map_test
