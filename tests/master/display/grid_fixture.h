// Shared set-up of the cell-grid tests: a synthetic grid of 512 cells in
// ROM, its bounds table, per-sector list tables and lists in ROM, the camera
// words, and the object list read back as words.
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/master/display/display_fixture.h"

extern const qv_fn_desc master_list_add_fns[];
extern const uint32_t master_list_add_fns_n;

namespace grid_t {

using namespace dt;

constexpr uint32_t GRID = 0x0C0000, GRID_END = GRID + 512 * 8;   // 16 x 32 cells of 8 bytes
constexpr uint32_t LIST0 = 0x208200;                             // bank-0 object list
constexpr uint32_t ARENA = 0x901D80, VIEW_CELL = 0x100B10, GRID_START_W = 0x100B34, GRID_END_W = 0x100B30;
constexpr uint32_t PAIR_LISTS = 0x100910, OFFSET_LISTS = 0x100914;
constexpr uint32_t CAM = 0x100B00, LOOKUP_LONG = 0x02A220;

inline void rom_words(uint32_t a, std::initializer_list<uint16_t> ws) {
    for (uint16_t v : ws) {
        hx_rom_w16(BOARD_MASTER, a, v);
        a += 2;
    }
}
// Pairs (z part, x part) of a position list.
inline void rom_pairs(uint32_t a, std::initializer_list<std::pair<uint16_t, uint16_t>> ps) {
    for (const auto& p : ps) {
        rom_words(a, {p.first, p.second});
        a += 4;
    }
}
// The arena word and the grid bounds of a block table at its signed index.
inline void grid_bounds(uint32_t table, uint16_t arena, uint32_t start = GRID, uint32_t end = GRID_END) {
    set_w(ARENA, arena);
    uint32_t at = table + uint32_t(2 * int32_t(int16_t(arena)));
    hx_rom_l(BOARD_MASTER, at, start);
    hx_rom_l(BOARD_MASTER, at + 4, end);
}
inline void cell(int index, uint16_t model, uint32_t grid = GRID) { hx_rom_w16(BOARD_MASTER, grid + 8 * index, model); }
inline int cell_of(int col, int row) { return col + 16 * row; }
// Entry k (byte offset) of a 64-long ROM table.
inline void table_entry(uint32_t table, uint32_t k, uint32_t v) { hx_rom_l(BOARD_MASTER, table + k, v); }
inline void table_fill(uint32_t table, uint32_t v) {
    for (uint32_t k = 0; k < 256; k += 4) table_entry(table, k, v);
}
inline void camera(uint16_t x, uint16_t y, uint16_t z, uint16_t heading) {
    set_w(CAM + 2, heading);
    set_w(CAM + 6, x);
    set_w(CAM + 8, y);
    set_w(CAM + 10, z);
}

// Records of the object list.
using words_t = std::vector<uint16_t>;
inline words_t rec0(uint16_t model, uint16_t x, uint16_t y, uint16_t z) { return {0, model, 0, x, y, z}; }
inline words_t cat(std::initializer_list<words_t> parts) {
    words_t v;
    for (const words_t& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}
// The list from its start to the end word at master_dsp_list_ptr.
inline words_t list_words() {
    uint32_t end = l(LIST_PTR);
    if (end < LIST0 || end > LIST0 + 0x3C00) return {};
    return words(LIST0, int((end - LIST0) / 2) + 1);
}
// hi(v x m): the high word of the signed 16 x 16 product.
inline uint16_t hi_mul(uint16_t v, uint16_t m) { return uint16_t(uint32_t(int32_t(int16_t(v)) * int16_t(m)) >> 16); }

}  // namespace grid_t
