// Busy synthetic pictures shared by the picture tests and the benchmarks:
// random quads at random places and depths, and a list of scaled, flipped
// sprites over a random palette and tile ROM.
#pragma once
#include <cstring>
#include <random>
#include <vector>

#include "board/board.h"
#include "video/softpic.h"
#include "video/spr.h"

struct pic_scene_opts {
    int quads = 2000;
    int sprites = 256;
    int centre = 248;     // quad centres within +-centre (x) and +-centre * 480 / 496 (y)
    int radius = 11;      // quad half-sizes 3 .. 2 + radius
    int spr_size = 33;    // sprite sizes 16 .. 15 + spr_size
    bool mixing = false;  // depth mixing on
    unsigned seed = 1234;
};

inline std::vector<uint8_t>& pic_scene_tiles() {
    static std::vector<uint8_t> tiles;
    return tiles;
}

// The default scene is like a busy frame of play: 2,000 quads of 6-26 pixels
// across (about 600,000 pixels: the picture covered some 2.5 times over),
// and 256 sprites of 2 x 2 tiles drawn at 16-48 pixels, half of them
// flipped, one pixel in eight see-through. The caller unsets the tile ROM
// (spr_rom_set(nullptr, 0)) when done.
inline void pic_scene(const pic_scene_opts& o = {}) {
    std::mt19937 rng(o.seed);
    std::memset(&board_mem, 0, sizeof board_mem);
    spr_latch_release();   // the list as written below
    board_mem.video_ctl = 0x40;
    for (int c = 0; c < 0x8000; c++) {
        board_mem.pal_rg[c] = uint16_t(rng());
        board_mem.pal_b[c] = uint16_t(rng() & 0xFF);
    }
    board_mem.pal_b[0] = uint16_t((board_mem.pal_b[0] & 0xFF) | (o.mixing ? 0x0100 : 0));
    std::vector<uint8_t>& tiles = pic_scene_tiles();
    tiles.assign(64 * 256, 0);
    for (uint8_t& p : tiles) p = uint8_t(rng() % 8 == 0 ? 0xFF : rng() % 255);
    spr_rom_set(tiles.data(), uint32_t(tiles.size()));
    for (int k = 0; k < 16; k++) {
        uint16_t* s = &board_mem.spr[SPR_W_SHAPES + 4 * k];
        s[0] = uint16_t(4 * k);
        s[1] = 0x22;
        s[2] = 16;
        s[3] = 16;
    }
    for (int n = 0; n < 64; n++) board_mem.spr[SPR_W_TILECODES + n] = uint16_t(n);
    for (int j = 0; j < 16; j++) {
        uint16_t* w = &board_mem.spr[SPR_W_CLIPS + 4 * j];
        w[0] = 0, w[1] = 495, w[2] = 0, w[3] = 479;
    }
    board_mem.spr_regs[0] = uint16_t(-32 & 0x1FF);   // offsets 0, 0
    for (int e = 0; e < o.sprites && e < 256; e++) {
        uint16_t* w = &board_mem.spr[SPR_W_ENTRIES + 8 * e];
        int size = 16 + int(rng() % unsigned(o.spr_size));
        w[0] = uint16_t(rng() % 16);
        w[2] = uint16_t(rng() % 496);
        w[3] = uint16_t(rng() % 480);
        w[4] = uint16_t(size | (rng() & 1 ? 0x8000 : 0));
        w[5] = uint16_t(size | (rng() & 1 ? 0x8000 : 0));
        w[6] = uint16_t(rng() & 0xFFF);
        board_mem.spr[SPR_W_LINKS + e] = uint16_t(e | (e == o.sprites - 1 ? 0x100 : 0));
    }
    softpic_reset();
    const int cy_range = o.centre * 480 / 496;
    for (int i = 0; i < o.quads; i++) {
        engine_quad q{};
        int cx = int(rng() % unsigned(2 * o.centre)) - o.centre;
        int cy = int(rng() % unsigned(2 * cy_range)) - cy_range;
        int r = 3 + int(rng() % unsigned(o.radius));
        int z = int(rng() % 60000);
        const int dx[4] = {-r, r, r, -r}, dy[4] = {-r, -r, r, r};
        for (int v = 0; v < 4; v++) {
            q.x[v] = cx + dx[v] + int(rng() % 5) - 2;
            q.y[v] = cy + dy[v] + int(rng() % 5) - 2;
            q.z[v] = z + int(rng() % 200);
        }
        q.attr = rng() & 0x2FF;
        softpic_quad_sink(&q);
    }
    softpic_frame_end();
}
