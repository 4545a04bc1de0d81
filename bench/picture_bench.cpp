// Figures for the software picture: one 496 x 480 picture composed from
// 2,000 quads and 256 sprites (rasterise, sprite layer, merge, palette).
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "board/board.h"
#include "video/softpic.h"
#include "video/spr.h"

namespace {

std::vector<uint8_t> bench_tiles;

// A scene like a busy frame of play: 2,000 quads of 6-26 pixels across at
// random places and depths (about 600,000 pixels: the picture covered some
// 2.5 times over), and 256 sprites of 2 x 2 tiles drawn at 16-48 pixels,
// half of them flipped, one pixel in eight see-through.
void picture_scene(int quads, int sprites) {
    std::mt19937 rng(1234);
    std::memset(&board_mem, 0, sizeof board_mem);
    board_mem.video_ctl = 0x40;
    board_mem.pal_b[0] = 0x0100;   // depth mixing on
    for (int c = 0; c < 0x8000; c++) {
        board_mem.pal_rg[c] = uint16_t(rng());
        board_mem.pal_b[c] = uint16_t(rng() & 0xFF);
    }
    bench_tiles.assign(64 * 256, 0);
    for (uint8_t& p : bench_tiles) p = uint8_t(rng() % 8 == 0 ? 0xFF : rng() % 255);
    spr_rom_set(bench_tiles.data(), uint32_t(bench_tiles.size()));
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
    for (int e = 0; e < sprites && e < 256; e++) {
        uint16_t* w = &board_mem.spr[SPR_W_ENTRIES + 8 * e];
        int size = 16 + int(rng() % 33);
        w[0] = uint16_t(rng() % 16);
        w[2] = uint16_t(rng() % 496);
        w[3] = uint16_t(rng() % 480);
        w[4] = uint16_t(size | (rng() & 1 ? 0x8000 : 0));
        w[5] = uint16_t(size | (rng() & 1 ? 0x8000 : 0));
        w[6] = uint16_t(rng() & 0xFFF);
        board_mem.spr[SPR_W_LINKS + e] = uint16_t(e | (e == sprites - 1 ? 0x100 : 0));
    }
    softpic_reset();
    for (int i = 0; i < quads; i++) {
        engine_quad q{};
        int cx = int(rng() % 496) - 248, cy = int(rng() % 480) - 240, r = 3 + int(rng() % 11);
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

void BM_PictureCompose(benchmark::State& st) {
    picture_scene(2000, 256);
    for (auto _ : st) {
        softpic_compose();
        benchmark::DoNotOptimize(softpic_rgb[0]);
    }
    spr_rom_set(nullptr, 0);
}
BENCHMARK(BM_PictureCompose)->Unit(benchmark::kMillisecond);

// The parts on their own.
void BM_PictureRaster(benchmark::State& st) {
    picture_scene(2000, 0);
    int shown = softpic_list.building ^ 1;
    for (auto _ : st) softpic_raster(softpic_list.quads[shown], softpic_list.count[shown]);
}
BENCHMARK(BM_PictureRaster)->Unit(benchmark::kMillisecond);

void BM_PictureSprites(benchmark::State& st) {
    picture_scene(0, 256);
    for (auto _ : st) benchmark::DoNotOptimize(spr_draw());
    spr_rom_set(nullptr, 0);
}
BENCHMARK(BM_PictureSprites)->Unit(benchmark::kMillisecond);

}  // namespace
