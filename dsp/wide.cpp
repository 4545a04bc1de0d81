// Widescreen hooks.
#include "dsp/wide.h"

#include <cmath>
#include <cstdlib>

#include "board/board.h"
#include "cpu68k/qv.h"
#include "cpu68k/qv_regs.h"
#include "dsp/c25.h"

namespace {

double wide_e;               // extra half-width, 496-column units
uint16_t wide_clip;          // addition to the half-width word
int wide_switch = -1;        // ENG_WIDE_CULL: -1 unread, 0 off, 1 on

constexpr double WIDE_K = 0.7445628424636974;       // tan of the 4:3 half-angle
constexpr double WIDE_BASE = 0.6400122367063207;    // atan(WIDE_K)
constexpr double WIDE_TURN = 6.283185307179586;

bool wide_on() {
    if (wide_switch < 0) {
        const char* v = std::getenv("ENG_WIDE_CULL");
        wide_switch = (v && v[0] == '0') ? 0 : 1;
    }
    return wide_switch == 1;
}

// The widening of the half-angle in 65,536-per-turn units, 0 when off.
double wide_delta() {
    if (!wide_on()) return 0;
    double x = (wide_e + 248.0) / 248.0;
    if (!(x > 1.0001)) return 0;
    return (std::atan(x * WIDE_K) - WIDE_BASE) * 65536.0 / WIDE_TURN;
}

}  // namespace

void wide_set_extra(double extra) { wide_e = (extra > 0 && std::isfinite(extra)) ? extra : 0; }
double wide_extra() { return wide_e; }

void dsp_set_wide_clip(int value) {
    if (value < 0) value = 0;
    if (value > 0x3000) value = 0x3000;
    // The hooked master instruction writes another word from now on: a
    // change of the world for the fast-forward.
    if (wide_clip != value) c25_epoch++;
    wide_clip = uint16_t(value);
}
uint16_t dsp_wide_clip() { return wide_clip; }

void wide_reset_switch() { wide_switch = -1; }

uint32_t wide_cull_angle(uint32_t angle) {
    double d = wide_delta();
    if (d == 0) return angle;
    double sum = double(angle) + d + 0.5;
    if (sum >= 32767.0) return 0x7FFF;
    return uint32_t(int64_t(sum));
}

// The extra half-angle in whole 4096-unit sectors, rounded up: the sectors
// the widened view reaches beyond the ones the game draws; at most 8 (the
// whole turn).
int wide_cull_sectors() {
    double d = wide_delta();
    if (d <= 0) return 0;
    int n = int(std::ceil(d / 4096.0));
    return n > 8 ? 8 : n;
}

namespace {

inline uint16_t wide_rd16(uint32_t a) { return uint16_t(board_read(BOARD_MASTER, a, 2)); }
inline uint32_t wide_rd32(uint32_t a) { return board_read(BOARD_MASTER, a, 4); }
inline void wide_wr16(uint32_t a, uint16_t v) { board_write(BOARD_MASTER, a, 2, v); }

struct wide_walk {
    uint32_t a2, limit, a3, grid_start, grid_end;
    uint16_t cam2x, bias_x, cam_y, bias_z;
    uint32_t seen[1024];
    int seen_n;
};

// Whether the cell was met before in this call; remembers it (up to 1,024).
bool wide_seen(wide_walk& w, uint32_t cell) {
    for (int i = 0; i < w.seen_n; i++)
        if (w.seen[i] == cell) return true;
    if (w.seen_n < 1024) w.seen[w.seen_n++] = cell;
    return false;
}

void wide_entry(wide_walk& w, int16_t o, uint16_t pz, uint16_t px, bool record_only) {
    uint16_t x = uint16_t(px + w.bias_x);
    uint16_t z = uint16_t(pz + w.bias_z);
    if (int16_t(uint16_t(x + w.cam2x - 0x4000)) < 0) return;
    uint32_t cell = w.a3 + uint32_t(int32_t(o));
    if (cell < w.grid_start || cell >= w.grid_end) return;
    if (wide_seen(w, cell) || record_only) return;
    uint16_t model = wide_rd16(cell);
    if (!model) return;
    if (w.a2 + 12 > w.limit) return;
    const uint16_t rec[6] = {0, model, 0, x, w.cam_y, z};
    for (int i = 0; i < 6; i++) wide_wr16(w.a2 + 2 * i, rec[i]);
    w.a2 += 12;
}

// One heading sector: three groups of the offset list with their pairs.
void wide_sector(wide_walk& w, uint32_t offsets, uint32_t pairs, bool record_only) {
    uint32_t a0 = offsets + 2, a1 = pairs;
    for (int group = 0; group < 3; group++) {
        int16_t o;
        if (group == 0) {
            o = 0;   // the first entry of a pass is the camera's own cell
        } else {
            o = int16_t(wide_rd16(a0));
            a0 += 2;
        }
        for (int count = 0;;) {
            if (group > 0 || count > 0) {
                if (o == 0) {
                    a1 += 4;   // the pair of the group's end word
                    break;
                }
            }
            wide_entry(w, o, wide_rd16(a1), wide_rd16(a1 + 2), record_only);
            a1 += 4;
            if (++count >= 512) break;
            o = int16_t(wide_rd16(a0));
            a0 += 2;
        }
    }
}

}  // namespace

void wide_cull_extend() {
    int n = wide_cull_sectors();
    if (n <= 0) return;
    qv_cpu& c = qvm_cpu;
    wide_walk w;
    w.seen_n = 0;
    uint16_t heading = wide_rd16(0x100b02);
    uint16_t cam_x = wide_rd16(0x100b06);
    uint16_t cam_z = wide_rd16(0x100b0a);
    uint32_t offset_lists = wide_rd32(0x100914);
    uint32_t pair_lists = wide_rd32(0x100910);
    w.grid_start = wide_rd32(0x100b34);
    w.grid_end = wide_rd32(0x100b30);
    w.bias_x = qv_d<uint16_t>(c, 2);
    w.cam_y = qv_d<uint16_t>(c, 3);
    w.bias_z = qv_d<uint16_t>(c, 4);
    w.a2 = qv_a(c, 2);
    w.a3 = qv_a(c, 3);
    w.limit = (w.a2 & 0xffffc000u) + 0x3c00;
    w.cam2x = uint16_t(2 * cam_x);
    uint32_t quadrant = ((cam_x & 0x200) ? 4u : 0u) + ((cam_z & 0x200) ? 8u : 0u);
    uint32_t base = (((heading >> 8) + 8) & 0xF0);
    for (int i = 0; i <= 2 * n; i++) {
        int off = (i + 1) / 2 * ((i & 1) ? -1 : 1);   // 0, -1, +1, -2, +2 ...
        uint32_t k = ((base + uint32_t(16 * off)) & 0xF0) + quadrant;
        wide_sector(w, wide_rd32(offset_lists + k), wide_rd32(pair_lists + k), off == 0);
    }
    qv_set_a(c, 2, w.a2);
}
