// Software picture: quad lists, triangle rasteriser with a depth buffer,
// sprite layer merge, palette lookup and PPM files.
#include "video/softpic.h"

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#define SOFTPIC_WIDE 1
#include <immintrin.h>
#else
#define SOFTPIC_WIDE 0
#endif
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "board/board.h"
#include "video/spr.h"

// Depths are formed add by add and multiply by multiply, never fused (the
// build compiles this file with -ffp-contract=off), so that a build for
// processors with fused multiply-add gives the same pixels.

softpic_lists softpic_list;
alignas(16) uint16_t softpic_index[SOFTPIC_H][SOFTPIC_W];
alignas(32) float softpic_depth[SOFTPIC_H][SOFTPIC_W];
uint16_t softpic_colour_buf[SOFTPIC_H][SOFTPIC_W];
uint8_t softpic_rgb[SOFTPIC_H * SOFTPIC_W * 3];

namespace {

// Floor and ceiling of a / b for b > 0.
inline int64_t softpic_floordiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
inline int64_t softpic_ceildiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// Floor quotient and remainder (0 <= rem < b) of a / b for b > 0 without a
// branch on the sign (signs are irregular), in 32 bits when the values
// allow (most quads), which divides several times faster.
struct softpic_qr {
    int64_t q, rem;
};
inline softpic_qr softpic_floor_qr(int64_t a, int64_t b) {
    int64_t q, r;
    if (a > -0x40000000 && a < 0x40000000 && b < 0x40000000) [[likely]] {
        int32_t a32 = int32_t(a), b32 = int32_t(b);
        q = a32 / b32, r = a32 % b32;
    } else {
        q = a / b, r = a % b;
    }
    int64_t neg = r < 0;   // truncated towards zero: one less, b more
    return {q - neg, r + neg * b};
}

// One edge's bound on the pixel column of a row, stepped row by row without
// division: the bound is R / d (ceiling for a left edge, floor for a right
// one), where R grows by a fixed step per row; q and rem hold the exact
// floor quotient and remainder.
struct softpic_edge {
    int64_t q, rem, d;   // floor(R / d), R - q d (0 <= rem < d), d > 0
    int64_t sq, sr;      // the step's floor quotient and remainder
};

inline void softpic_edge_next(softpic_edge& e) {
    e.q += e.sq;
    e.rem += e.sr;
    int64_t carry = e.rem >= e.d;   // branch-free: the carry is irregular
    e.q += carry;
    e.rem -= carry * e.d;
}

// Depth test and write of the pixels lo..hi of one row: depth z0 + step
// (x - lo) at pixel x, formed group by group. The pixels go in aligned
// groups of four (lanes outside the span masked off); a group's depths are
// the previous group's plus four steps, the first group's z0 + step (g - lo)
// plus each lane's steps (0, step, 2 step, 3 step). Every path below forms
// exactly these sums, so all give the same pixels. What stays the same for a
// whole triangle is set up once.
struct softpic_span_ctx {
    float step;
    uint16_t colour;
    float lane[4];   // 0, step, 2 step, 3 step
    float back[4];   // step (-i): from a span's first pixel back to its group's
    float step4;     // 4 step
#if defined(__SSE2__)
    __m128 step4v, lanes;
    __m128i col;
#endif
};

inline softpic_span_ctx softpic_span_setup(float step, uint16_t colour) {
    softpic_span_ctx k;
    k.step = step;
    k.colour = colour;
    for (int i = 0; i < 4; i++) k.lane[i] = step * float(i), k.back[i] = step * float(-i);
    k.step4 = 4 * step;
#if defined(__SSE2__)
    k.step4v = _mm_set1_ps(k.step4);
    k.lanes = _mm_set_ps(k.lane[3], k.lane[2], k.lane[1], k.lane[0]);
    k.col = _mm_set1_epi16(short(colour));
#endif
    return k;
}

#if defined(__SSE2__)
// Lanes of a group kept from lane i on, and up to lane i.
alignas(16) const int32_t softpic_from_lane[4][4] = {{-1, -1, -1, -1}, {0, -1, -1, -1}, {0, 0, -1, -1}, {0, 0, 0, -1}};
alignas(16) const int32_t softpic_to_lane[4][4] = {{-1, 0, 0, 0}, {-1, -1, 0, 0}, {-1, -1, -1, 0}, {-1, -1, -1, -1}};
#endif

inline void softpic_span(const softpic_span_ctx& k, float* d, uint16_t* out, int lo, int hi, float z0) {
    int g = lo & ~3;
#if defined(__SSE2__)
    int glast = hi & ~3;
    __m128 zv = _mm_add_ps(_mm_set1_ps(z0 + k.back[lo & 3]), k.lanes);
    // One aligned group of four; keep masks off the pixels outside the span.
    auto group = [&](int at, __m128 keep) {
        __m128 dv = _mm_load_ps(d + at);
        __m128 m = _mm_and_ps(_mm_cmple_ps(zv, dv), keep);
        _mm_store_ps(d + at, _mm_or_ps(_mm_and_ps(m, zv), _mm_andnot_ps(m, dv)));
        __m128i m16 = _mm_packs_epi32(_mm_castps_si128(m), _mm_castps_si128(m));
        __m128i o = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + at));
        o = _mm_or_si128(_mm_and_si128(m16, k.col), _mm_andnot_si128(m16, o));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), o);
        zv = _mm_add_ps(zv, k.step4v);
    };
    __m128 first = _mm_load_ps(reinterpret_cast<const float*>(softpic_from_lane[lo & 3]));
    __m128 last = _mm_load_ps(reinterpret_cast<const float*>(softpic_to_lane[hi & 3]));
    if (g == glast) {
        group(g, _mm_and_ps(first, last));
        return;
    }
    const __m128 all = _mm_castsi128_ps(_mm_set1_epi32(-1));
    group(g, first);
    for (g += 4; g < glast; g += 4) group(g, all);
    group(g, last);
#else
    float base = z0 + k.back[lo & 3];
    float zg[4];
    for (int i = 0; i < 4; i++) zg[i] = base + k.lane[i];
    for (; g <= hi; g += 4) {
        for (int i = 0; i < 4; i++) {
            int x = g + i;
            if (x >= lo && x <= hi && zg[i] <= d[x]) {
                d[x] = zg[i];
                out[x] = k.colour;
            }
            zg[i] += k.step4;
        }
    }
#endif
}

#if SOFTPIC_WIDE
// The same eight pixels at a time for processors with AVX2: two groups side
// by side from the span's first group on (so a unit need not be aligned);
// from one unit to the next both halves step by four steps twice.
alignas(32) const int32_t softpic_from_lane8[4][8] = {{-1, -1, -1, -1, -1, -1, -1, -1},
                                                      {0, -1, -1, -1, -1, -1, -1, -1},
                                                      {0, 0, -1, -1, -1, -1, -1, -1},
                                                      {0, 0, 0, -1, -1, -1, -1, -1}};
alignas(32) const int32_t softpic_to_lane8[8][8] = {
    {-1, 0, 0, 0, 0, 0, 0, 0},     {-1, -1, 0, 0, 0, 0, 0, 0},     {-1, -1, -1, 0, 0, 0, 0, 0},
    {-1, -1, -1, -1, 0, 0, 0, 0},  {-1, -1, -1, -1, -1, 0, 0, 0},  {-1, -1, -1, -1, -1, -1, 0, 0},
    {-1, -1, -1, -1, -1, -1, -1, 0}, {-1, -1, -1, -1, -1, -1, -1, -1}};

__attribute__((target("avx2"))) inline void softpic_unit8(float* d, uint16_t* out, int at, __m256 zv, __m256 keep,
                                                          __m128i col) {
    __m256 dv = _mm256_loadu_ps(d + at);
    __m256 m = _mm256_and_ps(_mm256_cmp_ps(zv, dv, _CMP_LE_OQ), keep);
    _mm256_storeu_ps(d + at, _mm256_blendv_ps(dv, zv, m));
    __m256i mi = _mm256_castps_si256(m);
    __m128i m16 = _mm_packs_epi32(_mm256_castsi256_si128(mi), _mm256_extracti128_si256(mi, 1));
    __m128i* o = reinterpret_cast<__m128i*>(out + at);
    _mm_storeu_si128(o, _mm_blendv_epi8(_mm_loadu_si128(o), col, m16));
}

__attribute__((target("avx2"))) inline void softpic_span_wide(const softpic_span_ctx& k, float* d, uint16_t* out,
                                                              int lo, int hi, float z0) {
    int g = lo & ~3;
    __m128 zs = _mm_add_ps(_mm_set1_ps(z0 + k.back[lo & 3]), k.lanes);
    __m256 zv = _mm256_set_m128(_mm_add_ps(zs, k.step4v), zs);
    const __m256 step4 = _mm256_set1_ps(k.step4);
    __m256 keep = _mm256_load_ps(reinterpret_cast<const float*>(softpic_from_lane8[lo & 3]));
    const __m256 all = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
    for (;;) {
        if (hi - g < 8) {
            keep = _mm256_and_ps(keep, _mm256_load_ps(reinterpret_cast<const float*>(softpic_to_lane8[hi - g])));
            if (g + 8 > SOFTPIC_W) [[unlikely]] {
                // The last four pixels of the row alone.
                __m128 zl = _mm256_castps256_ps128(zv), kl = _mm256_castps256_ps128(keep);
                __m128 dv = _mm_load_ps(d + g);
                __m128 m = _mm_and_ps(_mm_cmple_ps(zl, dv), kl);
                _mm_store_ps(d + g, _mm_blendv_ps(dv, zl, m));
                __m128i m16 = _mm_packs_epi32(_mm_castps_si128(m), _mm_castps_si128(m));
                __m128i o = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + g));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + g), _mm_blendv_epi8(o, k.col, m16));
                return;
            }
            break;
        }
        softpic_unit8(d, out, g, zv, keep, k.col);
        keep = all;
        zv = _mm256_add_ps(_mm256_add_ps(zv, step4), step4);
        g += 8;
    }
    softpic_unit8(d, out, g, zv, keep, k.col);
}
#endif

// One triangle, vertices in doubled picture coordinates (pixel p has its
// centre at 2p + 1), so every edge test is exact integer arithmetic. Taken
// clockwise on the screen (y downwards), a pixel centre on an edge belongs to the
// triangle when the edge runs upwards; of two triangles that share an edge
// exactly one has it, so shared edges leave no gap and no double pixel.
template <bool Wide>
__attribute__((always_inline)) inline void softpic_triangle(int64_t X0, int64_t Y0, double Z0, int64_t X1, int64_t Y1,
                                                            double Z1, int64_t X2, int64_t Y2, double Z2,
                                                            uint16_t colour) {
    int64_t area = (X1 - X0) * (Y2 - Y0) - (Y1 - Y0) * (X2 - X0);
    if (area == 0) return;
    if (area < 0) {
        std::swap(X1, X2), std::swap(Y1, Y2), std::swap(Z1, Z2);
        area = -area;
    }
    // The vertices from the top down (t, m, b); the long edge t-b lies on
    // one side of every row, t-m (rows above m) and m-b (rows below) on the
    // other. Vertices lie on even coordinates and centres on odd ones, so a
    // horizontal edge bounds no row.
    int64_t tx = X0, ty = Y0, mx = X1, my = Y1, bx = X2, by = Y2;
    auto order = [](int64_t& ax, int64_t& ay, int64_t& cx, int64_t& cy) {
        bool s = cy < ay;
        int64_t x = s ? cx : ax, y = s ? cy : ay;
        cx = s ? ax : cx, cy = s ? ay : cy;
        ax = x, ay = y;
    };
    order(tx, ty, mx, my);
    order(mx, my, bx, by);
    order(tx, ty, mx, my);
    int64_t py0 = softpic_ceildiv(ty - 1, 2), py1 = softpic_floordiv(by - 1, 2);
    if (py0 < 0) py0 = 0;
    if (py1 > SOFTPIC_H - 1) py1 = SOFTPIC_H - 1;
    if (py0 > py1) return;
    // Rows up to pm lie above m.
    int64_t pm = softpic_floordiv(my - 1, 2);
    // m left of the long edge: the short edges bound rows on the left.
    bool short_left = (mx - tx) * (by - ty) < (bx - tx) * (my - ty);

    // Edge from (xa, ya) by (dx, dy), taken clockwise: a centre X = 2 px + 1
    // of row Y is inside when dx (Y - ya) - dy (X - xa) >= bias (0 for an
    // edge the triangle owns, else 1), that is 2A px >= R with A = -dy,
    // R = bias - A - dx (Y - ya) - dy xa; R changes by -2 dx per row. The
    // left edges run upwards (A > 0, owned) and bound a row from below at
    // the ceiling of R / 2A, the right ones downwards (A < 0) from above at
    // the floor of R / 2A; a left edge's R is raised by 2A - 1 so that both
    // are floors.
    auto setup = [](int64_t ux, int64_t uy, int64_t lx, int64_t ly, bool left, int64_t Y) {
        int64_t xa = left ? lx : ux, ya = left ? ly : uy;
        int64_t dx = left ? ux - lx : lx - ux, dy = left ? uy - ly : ly - uy;
        int64_t A = -dy;
        int64_t R = (left ? 0 : 1) - A - dx * (Y - ya) - dy * xa;
        int64_t S = -2 * dx;
        int64_t D = 2 * A;
        if (!left) D = -D, R = -R, S = -S;
        if (left) R += D - 1;
        softpic_edge e;
        softpic_qr r = softpic_floor_qr(R, D), st = softpic_floor_qr(S, D);
        e.d = D;
        e.q = r.q, e.rem = r.rem;
        e.sq = st.q, e.sr = st.rem;
        return e;
    };

    // Depth plane over the doubled coordinates.
    double a = double(area);
    double dzdx = ((Z1 - Z0) * double(Y2 - Y0) - (Z2 - Z0) * double(Y1 - Y0)) / a;
    double dzdy = ((Z2 - Z0) * double(X1 - X0) - (Z1 - Z0) * double(X2 - X0)) / a;
    const softpic_span_ctx span = softpic_span_setup(float(2 * dzdx), colour);

    // The long edge is set up once, at the first row drawn, and stepped on
    // through both parts.
    softpic_edge le{};
    bool le_set = false;
    for (int phase = 0; phase < 2; phase++) {
        int64_t first = phase == 0 ? py0 : (pm + 1 > py0 ? pm + 1 : py0);
        int64_t last = phase == 0 ? (pm < py1 ? pm : py1) : py1;
        if (first > last) continue;
        int64_t Y = 2 * first + 1;
        if (!le_set) le = setup(tx, ty, bx, by, !short_left, Y), le_set = true;
        softpic_edge se = phase == 0 ? setup(tx, ty, mx, my, short_left, Y) : setup(mx, my, bx, by, short_left, Y);
        softpic_edge& l = short_left ? se : le;
        softpic_edge& r = short_left ? le : se;
        double zbase = Z0 + dzdx * double(1 - X0) + dzdy * double(Y - Y0);   // pixel 0 of the row
        for (int64_t py = first; py <= last; py++, zbase += 2 * dzdy) {
            int64_t lo = l.q, hi = r.q;
            softpic_edge_next(l);
            softpic_edge_next(r);
            if (lo < 0) lo = 0;
            if (hi > SOFTPIC_W - 1) hi = SOFTPIC_W - 1;
            if (lo > hi) continue;
            float z0 = float(zbase + 2 * dzdx * double(lo));
#if SOFTPIC_WIDE
            if constexpr (Wide) {
                softpic_span_wide(span, softpic_depth[py], softpic_index[py], int(lo), int(hi), z0);
                continue;
            }
#endif
            softpic_span(span, softpic_depth[py], softpic_index[py], int(lo), int(hi), z0);
        }
    }
}

bool softpic_in_guard(const engine_quad& q) {
    for (int i = 0; i < 4; i++)
        if (q.x[i] < -SOFTPIC_GUARD || q.x[i] > SOFTPIC_GUARD || q.y[i] < -SOFTPIC_GUARD || q.y[i] > SOFTPIC_GUARD)
            return false;
    return true;
}

// The two triangles of a quad: vertices 0, 1, 2 and 0, 2, 3.
template <bool Wide>
__attribute__((always_inline)) inline void softpic_draw_quad(const softpic_quad& sq) {
    const engine_quad& q = sq.q;
    if (!softpic_in_guard(q)) return;
    int64_t X[4], Y[4];
    double Z[4];
    for (int i = 0; i < 4; i++) {
        X[i] = 2 * (int64_t(q.x[i]) + SOFTPIC_W / 2);
        Y[i] = 2 * (int64_t(q.y[i]) + SOFTPIC_H / 2);
        Z[i] = double(q.z[i]);
    }
    softpic_triangle<Wide>(X[0], Y[0], Z[0], X[1], Y[1], Z[1], X[2], Y[2], Z[2], sq.colour);
    softpic_triangle<Wide>(X[0], Y[0], Z[0], X[2], Y[2], Z[2], X[3], Y[3], Z[3], sq.colour);
}

void softpic_draw_quads(const softpic_quad* quads, int n) {
    for (int i = 0; i < n; i++) softpic_draw_quad<false>(quads[i]);
}

#if SOFTPIC_WIDE
__attribute__((target("avx2"), flatten)) void softpic_draw_quads_wide(const softpic_quad* quads, int n) {
    for (int i = 0; i < n; i++) softpic_draw_quad<true>(quads[i]);
}
bool softpic_wide_on = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#else
bool softpic_wide_on = false;
#endif

}  // namespace

uint16_t softpic_colour(const engine_quad* q) {
    int64_t sum = int64_t(q->z[0]) + q->z[1] + q->z[2] + q->z[3];
    uint32_t k = sum < -3 ? 0 : uint32_t(((sum / 4) >> 11) & 15);
    uint32_t c = 0x3E00 + ((q->attr & 0x200) ? 0 : 0x100) + (q->attr & 0xFF) - 0x200 * k;
    return uint16_t(c & 0x7FFF);
}

void softpic_quad_sink(const engine_quad* q) {
    softpic_lists& l = softpic_list;
    int b = l.building & 1;
    if (!softpic_in_guard(*q)) {
        l.guarded++;
        return;
    }
    if (l.count[b] >= SOFTPIC_QUADS_MAX) {
        if (l.dropped++ == 0)
            std::fprintf(stderr, "[BX7V] f%u more than %d quads in a frame: the rest dropped\n", unsigned(board_frame),
                         int(SOFTPIC_QUADS_MAX));
        return;
    }
    softpic_quad& s = l.quads[b][l.count[b]++];
    s.q = *q;
    s.colour = softpic_colour(q);
}

void softpic_frame_end() {
    softpic_lists& l = softpic_list;
    l.building = (l.building & 1) ^ 1;
    l.count[l.building] = 0;
}

void softpic_reset() {
    softpic_list.count[0] = softpic_list.count[1] = 0;
    softpic_list.building = 0;
    softpic_list.dropped = softpic_list.guarded = 0;
}

void softpic_raster(const softpic_quad* quads, int n) {
    std::memset(softpic_index, 0xFF, sizeof softpic_index);
    float* d = &softpic_depth[0][0];
    for (int i = 0; i < SOFTPIC_W * SOFTPIC_H; i++) d[i] = FLT_MAX;
#if SOFTPIC_WIDE
    if (softpic_wide_on) {
        softpic_draw_quads_wide(quads, n);
        return;
    }
#endif
    softpic_draw_quads(quads, n);
}

bool softpic_wide(bool on) {
#if SOFTPIC_WIDE
    softpic_wide_on = on && __builtin_cpu_supports("avx2");
#else
    (void)on;
#endif
    return softpic_wide_on;
}

namespace {
// The merge rule below on a vector of pixels (GCC vector extensions: eight
// pixels with SSE2, sixteen with AVX2), written with masks.
typedef int16_t spr_s16x8 __attribute__((vector_size(16)));
typedef uint16_t spr_u16x8 __attribute__((vector_size(16)));
typedef int16_t spr_s16x16 __attribute__((vector_size(32)));
typedef uint16_t spr_u16x16 __attribute__((vector_size(32)));

// Whole vectors of the run; returns the pixels done.
template <class V, class S>
__attribute__((always_inline)) inline int spr_merge_vectors(const uint16_t* spr, const uint16_t* poly, uint16_t* out,
                                                            int n, bool mixing) {
    constexpr int lanes = int(sizeof(V) / 2);
    constexpr uint16_t none = SOFTPIC_NONE, no_sprite = SPR_NONE;
    const V mix = mixing ? ~V{} : V{};
    int i = 0;
    for (; i + lanes <= n; i += lanes) {
        V s, d;
        std::memcpy(&s, spr + i, sizeof s);
        std::memcpy(&d, poly + i, sizeof d);
        V pen = s & 0xFF;
        V pal = ((s >> 8) & 15) ^ 15;
        V plain = (pal << 8) | pen;
        V other = plain + 0x1000;
        V shade = (d & 0x1FFF) | 0x4000 | ((V)(pen != 0) & 0x2000);
        V use_shade = (V)(d != none) & mix;
        V low = (use_shade & shade) | (~use_shade & plain);
        V big = (V)((S)pen > 1);
        V v = (big & other) | (~big & low);
        V empty = (V)(s == no_sprite);
        v = (empty & d) | (~empty & v);
        std::memcpy(out + i, &v, sizeof v);
    }
    return i;
}

#if SOFTPIC_WIDE
__attribute__((target("avx2"))) int spr_merge_wide(const uint16_t* spr, const uint16_t* poly, uint16_t* out, int n,
                                                   bool mixing) {
    return spr_merge_vectors<spr_u16x16, spr_s16x16>(spr, poly, out, n, mixing);
}
bool spr_merge_wide_on = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
#endif
}  // namespace

void spr_merge_group(const uint16_t* spr, const uint16_t* poly, uint16_t* out, int n, bool mixing) {
    int i = 0;
#if SOFTPIC_WIDE
    if (spr_merge_wide_on) i = spr_merge_wide(spr, poly, out, n, mixing);
#endif
    i += spr_merge_vectors<spr_u16x8, spr_s16x8>(spr + i, poly + i, out + i, n - i, mixing);
    // Written as selects: sprite and polygon pixels alternate irregularly.
    for (; i < n; i++) {
        uint32_t s = spr[i], d = poly[i];
        uint32_t pen = s & 0xFF, pal = ((s >> 8) & 15) ^ 15;
        uint32_t plain = (pal << 8) | pen;                          // pens 0 and 1 alone
        uint32_t other = plain + 0x1000;                            // palettes 16-31
        uint32_t shade = (d & 0x1FFF) | (pen ? 0x6000u : 0x4000u);  // pens 0 and 1 over a polygon
        uint32_t low = (mixing && d != SOFTPIC_NONE) ? shade : plain;
        uint32_t v = pen > 1 ? other : low;
        out[i] = uint16_t(s == SPR_NONE ? d : v);
    }
}

namespace {
// The palette of one picture: per colour its red, green and blue bytes in
// picture order (then a spare byte). Entry SOFTPIC_NONE is black; the
// entries between 0x8000 and it are never filled (the merged colours of a
// picture are below 0x8000 or SOFTPIC_NONE) and stay black.
uint32_t softpic_palette[0x10000];

// The palette is read afresh for every picture.
void softpic_palette_build() {
    const uint16_t* rg = board_mem.pal_rg;
    const uint16_t* b = board_mem.pal_b;
    if constexpr (std::endian::native == std::endian::little) {
        // The bytes red, green, blue, 0 as one little-endian word (a loop the
        // compiler does many entries at a time).
        for (uint32_t c = 0; c < 0x8000; c++)
            softpic_palette[c] = uint32_t(rg[c] >> 8) | uint32_t(rg[c] & 0xFF) << 8 | uint32_t(b[c] & 0xFF) << 16;
    } else {
        for (uint32_t c = 0; c < 0x8000; c++) {
            const uint8_t bytes[4] = {uint8_t(rg[c] >> 8), uint8_t(rg[c]), uint8_t(b[c]), 0};
            std::memcpy(&softpic_palette[c], bytes, 4);
        }
    }
    softpic_palette[SOFTPIC_NONE] = 0;
}

// n colour indexes through the palette into RGB bytes: four bytes stored per
// pixel, the fourth overwritten by the next pixel; the last pixel is stored
// as its three bytes. Index is the colour's palette entry.
template <class Index>
void softpic_rgb_run(const uint16_t* colour, uint8_t* rgb, int n, Index index) {
    auto entry = [&](int i) { return softpic_palette[index(colour[i])]; };
    int i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four pixels as twelve bytes in two stores.
        for (; i + 4 < n; i += 4) {
            uint32_t a = entry(i), b = entry(i + 1), c = entry(i + 2), d = entry(i + 3);
            uint64_t lo = uint64_t(a) | uint64_t(b) << 24 | uint64_t(c) << 48;
            uint32_t hi = c >> 16 | d << 8;
            std::memcpy(rgb + 3 * i, &lo, 8);
            std::memcpy(rgb + 3 * i + 8, &hi, 4);
        }
    }
    for (; i + 1 < n; i++) {
        uint32_t v = entry(i);
        std::memcpy(rgb + 3 * i, &v, 4);
    }
    if (i < n) {
        uint32_t v = entry(i);
        std::memcpy(rgb + 3 * i, &v, 3);
    }
}
}  // namespace

void bx7v_draw_picture(const uint16_t* colour, uint8_t* rgb, int n) {
    softpic_palette_build();
    // Any colour word: bit 15 is not decoded.
    softpic_rgb_run(colour, rgb, n, [](uint32_t c) { return c == SOFTPIC_NONE ? c : c & 0x7FFFu; });
}

void softpic_compose() {
    if (!(board_mem.video_ctl & 0x40)) {
        std::memset(softpic_rgb, 0, sizeof softpic_rgb);
        return;
    }
    int shown = (softpic_list.building & 1) ^ 1;
    softpic_raster(softpic_list.quads[shown], softpic_list.count[shown]);
    spr_draw();
    bool mixing = spr_mixing_on();
    softpic_palette_build();
    // Merge and palette row by row, while the row is at hand.
    for (int y = 0; y < SOFTPIC_H; y++) {
        spr_merge_group(spr_layer[y], softpic_index[y], softpic_colour_buf[y], SOFTPIC_W, mixing);
        softpic_rgb_run(softpic_colour_buf[y], softpic_rgb + size_t(y) * SOFTPIC_W * 3, SOFTPIC_W,
                        [](uint32_t c) { return c; });
    }
}

namespace {
bool softpic_write_all(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}
}  // namespace

// What stands at path when it is no place for a picture (a folder, a FIFO,
// a device, a socket), or null when nothing does, a regular file or a
// symbolic link (replaced, not followed).
static const char* softpic_name_taken(const char* path) {
    struct stat st;
    if (lstat(path, &st) != 0) return nullptr;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return nullptr;
    if (S_ISDIR(st.st_mode)) return "a folder stands at that name";
    if (S_ISFIFO(st.st_mode)) return "a FIFO stands at that name";
    if (S_ISSOCK(st.st_mode)) return "a socket stands at that name";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device stands at that name";
    return "something other than a file stands at that name";
}

bool softpic_write_ppm(const char* path, const uint8_t* rgb, int w, int h) {
    if (!path || !*path || !rgb || w <= 0 || h <= 0) {
        std::fprintf(stderr, "[kbrd] picture %s not written (%s)\n", path ? board_printable(path).c_str() : "(none)",
                     std::strerror(EINVAL));
        errno = EINVAL;
        return false;
    }
    std::string shown = board_printable(path);
    if (const char* taken = softpic_name_taken(path)) {
        std::fprintf(stderr, "[kbrd] picture %s not written (%s)\n", shown.c_str(), taken);
        errno = EEXIST;
        return false;
    }
    // Written whole under a temporary name, then renamed over the name.
    std::string tmp;
    int fd = board_temp_create(path, &tmp);
    bool ok = fd >= 0;
    int err = ok ? 0 : errno;
    if (ok) {
        char head[40];
        int hn = std::snprintf(head, sizeof head, "P6\n%d %d\n255\n", w, h);
        ok = softpic_write_all(fd, head, size_t(hn)) && softpic_write_all(fd, rgb, size_t(w) * size_t(h) * 3);
        err = ok ? 0 : errno;
        if (close(fd) != 0 && ok) ok = false, err = errno;
        if (!ok)
            board_temp_discard(tmp);
        else if (!board_temp_commit(tmp, path))
            ok = false, err = errno;
    }
    if (!ok) {
        std::fprintf(stderr, "[kbrd] picture %s not written (%s)\n", shown.c_str(), std::strerror(err));
        errno = err;
    }
    return ok;
}
