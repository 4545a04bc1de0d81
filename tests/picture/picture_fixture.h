// Common set-up of the picture tests: a cleared board, a small synthetic tile
// ROM and helpers that write sprite RAM as the slave does.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "board/board.h"
#include "video/softpic.h"
#include "video/spr.h"

// Tiles of the synthetic sprite ROM.
enum {
    T_GRAD = 1,    // pen = 16 row + column (pen 255 at row 15, column 15 is see-through)
    T_SEVEN = 2,   // every pen 7
    T_CLEAR = 3,   // every pen 255
    T_PEN0 = 4,    // every pen 0
    T_PEN1 = 5,    // every pen 1
    T_COUNT = 6,   // tiles in the ROM
};

inline uint8_t pic_grad(int row, int col) { return uint8_t(row * 16 + col); }

inline std::vector<uint8_t>& pic_rom() {
    static std::vector<uint8_t> rom = [] {
        std::vector<uint8_t> r(T_COUNT * 256, 0);
        for (int i = 0; i < 256; i++) {
            r[T_GRAD * 256 + i] = uint8_t(i);
            r[T_SEVEN * 256 + i] = 7;
            r[T_CLEAR * 256 + i] = 0xFF;
            r[T_PEN0 * 256 + i] = 0;
            r[T_PEN1 * 256 + i] = 1;
        }
        return r;
    }();
    return rom;
}

// Sprite RAM as the slave writes it (through the board's upper windows).
inline void pic_w(uint32_t addr, uint16_t v) { spr_ram_write(addr, 2, v); }

inline void pic_entry(int i, uint16_t shape, int16_t x, int16_t y, uint16_t w, uint16_t h, uint16_t attr) {
    uint32_t a = 0x710000 + 16 * uint32_t(i);
    const uint16_t words[8] = {shape, 0, uint16_t(x), uint16_t(y), w, h, attr, 0};
    for (int k = 0; k < 8; k++) pic_w(a + 2 * k, words[k]);
}
inline void pic_link(int pos, uint16_t v) { pic_w(0x714000 + 2 * uint32_t(pos), v); }
inline void pic_shape(int k, uint16_t first, int across, int down, uint16_t ax = 0, uint16_t ay = 0) {
    uint32_t a = 0x704000 + 8 * uint32_t(k);
    pic_w(a, first);
    pic_w(a + 2, uint16_t(((across & 15) << 4) | (down & 15)));
    pic_w(a + 4, ax);
    pic_w(a + 6, ay);
}
inline void pic_tilecode(uint32_t n, uint16_t code) { pic_w(0x708000 + 2 * (n & 0x7FFF), code); }
inline void pic_clip(int j, int16_t x0, int16_t x1, int16_t y0, int16_t y1) {
    uint32_t a = 0x702400 + 8 * uint32_t(j);
    pic_w(a, uint16_t(x0));
    pic_w(a + 2, uint16_t(x1));
    pic_w(a + 4, uint16_t(y0));
    pic_w(a + 6, uint16_t(y1));
}
// Sprite-chip registers giving the offsets (x, y).
inline void pic_offsets(int x, int y) {
    board_mem.spr_regs[1] = uint16_t(x & 0x3FF);
    board_mem.spr_regs[0] = uint16_t((y - 32) & 0x1FF);
}

struct PictureTest : ::testing::Test {
    void SetUp() override {
        std::memset(&board_mem, 0, sizeof board_mem);
        board_hooks = board_hooks_t{};
        board_frame = 0;
        spr_latch_release();   // sprite RAM as it stands
        spr_rom_set(pic_rom().data(), uint32_t(pic_rom().size()));
        softpic_reset();
        pic_offsets(0, 0);
        for (int j = 0; j < 16; j++) pic_clip(j, 0, SPR_W - 1, 0, SPR_H - 1);
        // Shapes 1-5: one tile each, the tile of the same number.
        for (int k = 1; k < T_COUNT; k++) {
            pic_shape(k, uint16_t(k), 1, 1);
            pic_tilecode(uint32_t(k), uint16_t(k));
        }
    }
    void TearDown() override {
        spr_rom_set(nullptr, 0);
        softpic_wide(true);
    }
};
