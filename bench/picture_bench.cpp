// Figures for the software picture: one 496 x 480 picture composed from
// 2,000 quads and 256 sprites (rasterise, sprite layer, merge, palette).
#include <benchmark/benchmark.h>

#include "tests/picture/picture_scene.h"

namespace {

void picture_scene(int quads, int sprites) {
    pic_scene_opts o;
    o.quads = quads;
    o.sprites = sprites;
    pic_scene(o);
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
