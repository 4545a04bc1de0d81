// Software picture: the rasteriser's coverage and depth order, the colour
// rule, the quad lists, the sprite merge, the palette lookup, the black
// picture and PPM files.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>
#include <string>

#include "tests/picture/picture_fixture.h"
#include "tests/program_run.h"

namespace softpic_test {

namespace {

engine_quad quad(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, int z = 100, uint32_t attr = 0) {
    engine_quad q{};
    const int xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3};
    for (int i = 0; i < 4; i++) {
        q.x[i] = xs[i];
        q.y[i] = ys[i];
        q.z[i] = z;
    }
    q.attr = attr;
    return q;
}
softpic_quad sq(const engine_quad& q, uint16_t colour) { return softpic_quad{q, colour}; }

// Picture pixel of screen coordinates centred on the picture.
uint16_t idx_at(int x, int y) { return softpic_index[y + SOFTPIC_H / 2][x + SOFTPIC_W / 2]; }

int covered() {
    int n = 0;
    for (int y = 0; y < SOFTPIC_H; y++)
        for (int x = 0; x < SOFTPIC_W; x++) n += softpic_index[y][x] != SOFTPIC_NONE;
    return n;
}

using RasterTest = PictureTest;

TEST_F(RasterTest, AxisAlignedQuadCoversItsPixelsExactly) {
    // Corners (-10,-5) to (10,5): pixel centres x -9.5..9.5, y -4.5..4.5.
    softpic_quad q = sq(quad(-10, -5, 10, -5, 10, 5, -10, 5), 0x1234);
    softpic_raster(&q, 1);
    EXPECT_EQ(covered(), 20 * 10);
    EXPECT_EQ(idx_at(-10, -5), 0x1234);
    EXPECT_EQ(idx_at(9, 4), 0x1234);
    EXPECT_EQ(idx_at(10, 0), SOFTPIC_NONE);
    EXPECT_EQ(idx_at(0, 5), SOFTPIC_NONE);
    // The other winding covers the same pixels.
    q = sq(quad(-10, -5, -10, 5, 10, 5, 10, -5), 0x1234);
    softpic_raster(&q, 1);
    EXPECT_EQ(covered(), 200);
    // Degenerate quads draw nothing.
    softpic_quad flat[2] = {sq(quad(0, 0, 50, 0, 100, 0, 20, 0), 1), sq(quad(5, 5, 5, 5, 5, 5, 5, 5), 1)};
    softpic_raster(flat, 2);
    EXPECT_EQ(covered(), 0);
    // Quads beyond the picture are cut to it.
    q = sq(quad(-4000, -4000, 4000, -4000, 4000, 4000, -4000, 4000), 9);
    softpic_raster(&q, 1);
    EXPECT_EQ(covered(), SOFTPIC_W * SOFTPIC_H);
    q = sq(quad(300, 0, 400, 0, 400, 10, 300, 10), 9);
    softpic_raster(&q, 1);
    EXPECT_EQ(covered(), 0);
}

// A mesh of quads with jittered corners (either winding, diagonals through
// pixel centres) covers every pixel of its area exactly once.
TEST_F(RasterTest, SharedEdgesLeaveNoGapsAndNoDoublePixels) {
    std::mt19937 rng(11);
    for (int round = 0; round < 3; round++) {
        const int N = 6, cell = 24, x0 = -80, y0 = -70;
        int vx[N + 1][N + 1], vy[N + 1][N + 1];
        for (int j = 0; j <= N; j++)
            for (int i = 0; i <= N; i++) {
                bool inner = i > 0 && i < N && j > 0 && j < N;
                vx[j][i] = x0 + cell * i + (inner ? int(rng() % 11) - 5 : 0);
                vy[j][i] = y0 + cell * j + (inner ? int(rng() % 11) - 5 : 0);
            }
        std::vector<uint8_t> count(SOFTPIC_W * SOFTPIC_H, 0);
        for (int j = 0; j < N; j++)
            for (int i = 0; i < N; i++) {
                engine_quad q = quad(vx[j][i], vy[j][i], vx[j][i + 1], vy[j][i + 1], vx[j + 1][i + 1], vy[j + 1][i + 1],
                                     vx[j + 1][i], vy[j + 1][i]);
                if ((i + j + round) & 1) {   // the other winding
                    std::swap(q.x[1], q.x[3]);
                    std::swap(q.y[1], q.y[3]);
                }
                softpic_quad s = sq(q, 1);
                softpic_raster(&s, 1);
                for (int p = 0; p < SOFTPIC_W * SOFTPIC_H; p++) count[p] += (&softpic_index[0][0])[p] != SOFTPIC_NONE;
            }
        // The outline of the mesh is the square x0..x0+N*cell, y0..y0+N*cell.
        for (int y = 0; y < SOFTPIC_H; y++)
            for (int x = 0; x < SOFTPIC_W; x++) {
                int sx = x - SOFTPIC_W / 2, sy = y - SOFTPIC_H / 2;
                bool inside = sx >= x0 && sx < x0 + N * cell && sy >= y0 && sy < y0 + N * cell;
                ASSERT_EQ(count[y * SOFTPIC_W + x], inside ? 1 : 0) << "round " << round << " at " << sx << "," << sy;
            }
    }
    // A fan of thin triangles-as-quads around one centre: pixels on the
    // shared diagonals are drawn once.
    std::vector<uint8_t> count(SOFTPIC_W * SOFTPIC_H, 0);
    const int ring[8][2] = {{40, 0}, {40, 40}, {0, 40}, {-40, 40}, {-40, 0}, {-40, -40}, {0, -40}, {40, -40}};
    for (int k = 0; k < 8; k++) {
        const int* a = ring[k];
        const int* b = ring[(k + 1) % 8];
        softpic_quad s = sq(quad(0, 0, a[0], a[1], b[0], b[1], 0, 0), 1);   // a triangle with a repeated corner
        softpic_raster(&s, 1);
        for (int p = 0; p < SOFTPIC_W * SOFTPIC_H; p++) count[p] += (&softpic_index[0][0])[p] != SOFTPIC_NONE;
    }
    int ones = 0;
    for (uint8_t c : count) {
        ASSERT_LE(c, 1);
        ones += c;
    }
    EXPECT_EQ(ones, 80 * 80);
}

TEST_F(RasterTest, DepthDecidesWhatIsSeen) {
    softpic_quad near = sq(quad(-20, -20, 20, -20, 20, 20, -20, 20, 100), 1);
    softpic_quad far = sq(quad(0, 0, 40, 0, 40, 40, 0, 40, 200), 2);
    softpic_quad list1[2] = {near, far}, list2[2] = {far, near};
    for (softpic_quad* l : {list1, list2}) {
        softpic_raster(l, 2);
        EXPECT_EQ(idx_at(10, 10), 1);   // overlap: the nearer
        EXPECT_EQ(idx_at(30, 30), 2);
        EXPECT_EQ(idx_at(-10, -10), 1);
    }
    // Equal depth: the later quad.
    softpic_quad same[2] = {sq(quad(-20, -20, 20, -20, 20, 20, -20, 20, 100), 1), sq(quad(0, 0, 40, 0, 40, 40, 0, 40, 100), 2)};
    softpic_raster(same, 2);
    EXPECT_EQ(idx_at(10, 10), 2);
    // Depth is interpolated across a quad: a sloped quad (z 0 at the left,
    // 400 at the right) crosses a flat one at z 200 halfway.
    engine_quad slope = quad(-100, -10, 100, -10, 100, 10, -100, 10);
    slope.z[0] = slope.z[3] = 0;
    slope.z[1] = slope.z[2] = 400;
    softpic_quad cross[2] = {sq(slope, 1), sq(quad(-100, -10, 100, -10, 100, 10, -100, 10, 200), 2)};
    softpic_raster(cross, 2);
    EXPECT_EQ(idx_at(-50, 0), 1);
    EXPECT_EQ(idx_at(50, 0), 2);
    EXPECT_EQ(idx_at(-2, 0), 1);
    EXPECT_EQ(idx_at(1, 0), 2);
}

TEST(SoftpicColour, PaletteHalfAndDepthRows) {
    struct colour_case {
        uint32_t attr;
        int32_t z[4];
        uint16_t want;
    };
    const colour_case cases[] = {
        {0x005, {0, 0, 0, 0}, 0x3F05},                       // bit 9 clear: palette 63
        {0x205, {0, 0, 0, 0}, 0x3E05},                       // bit 9 set: palette 62
        {0x0FF, {2047, 2047, 2047, 2047}, 0x3FFF},           // quarter 2047: row 0
        {0x0FF, {2048, 2048, 2048, 2048}, 0x3DFF},           // row 1: palette 61
        {0x200, {0, 0, 0, 8192}, 0x3C00},                    // quarter of the sum 2048: row 1
        {0x000, {30720, 30720, 30720, 30720}, 0x2100},       // row 15: palette 33
        {0x200, {30720, 30720, 30720, 30720}, 0x2000},       // row 15: palette 32
        {0x000, {32768, 32768, 32768, 32768}, 0x3F00},       // bits 11-14 only: row 0 again
        {0x000, {-1, -1, -1, 0}, 0x3F00},                    // sum -3
        {0x000, {-1, -1, -1, -1}, 0x3F00},                   // sum -4: below -3
        {0x000, {-30000, -30000, -30000, -30000}, 0x3F00},   // negative: row 0
        {0x000, {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, 0x2100},   // no overflow: row 15
        {0xFD12, {0, 0, 0, 0}, 0x3F12},                      // other attribute bits unused (bit 9 clear)
        {0x8212, {4096, 4096, 4096, 4096}, 0x3A12},          // direct quad: same rule
    };
    for (const colour_case& c : cases) {
        engine_quad q{};
        for (int i = 0; i < 4; i++) q.z[i] = c.z[i];
        q.attr = c.attr;
        EXPECT_EQ(softpic_colour(&q), c.want) << std::hex << c.attr << " z " << std::dec << c.z[0] << "," << c.z[3];
    }
}

TEST_F(RasterTest, QuadListsSwapAtTheDspFrameEnd) {
    engine_quad a = quad(-10, -10, 10, -10, 10, 10, -10, 10, 0, 0x05);
    softpic_quad_sink(&a);
    softpic_quad_sink(&a);
    int shown = softpic_list.building ^ 1;
    EXPECT_EQ(softpic_list.count[shown], 0);
    softpic_frame_end();
    shown = softpic_list.building ^ 1;
    EXPECT_EQ(softpic_list.count[shown], 2);
    EXPECT_EQ(softpic_list.quads[shown][0].colour, 0x3F05);
    softpic_quad_sink(&a);   // the next frame's
    EXPECT_EQ(softpic_list.count[shown], 2);
    softpic_frame_end();
    EXPECT_EQ(softpic_list.count[softpic_list.building ^ 1], 1);
    EXPECT_EQ(softpic_list.count[softpic_list.building], 0);

    // A vertex beyond the guard band drops the quad; a full list drops the rest.
    engine_quad wild = a;
    wild.x[2] = INT32_MIN;
    softpic_quad_sink(&wild);
    EXPECT_EQ(softpic_list.guarded, 1u);
    testing::internal::CaptureStderr();
    for (int i = 0; i < SOFTPIC_QUADS_MAX + 5; i++) softpic_quad_sink(&a);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(softpic_list.count[softpic_list.building], SOFTPIC_QUADS_MAX);
    EXPECT_EQ(softpic_list.dropped, 5u);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(SprMerge, PensOverPolygonAndOverNothing) {
    struct merge_case {
        uint16_t spr, poly;
        bool mixing;
        uint16_t want;
    };
    const uint16_t N = SOFTPIC_NONE;
    const merge_case cases[] = {
        {SPR_NONE, 0x2345, true, 0x2345},    // no sprite: the polygon
        {SPR_NONE, N, true, N},              // nothing at all
        {0x0300, 0x2345, true, 0x4345},      // pen 0 over a polygon: palette 64 + j
        {0x0301, 0x2345, true, 0x6345},      // pen 1: palette 96 + j
        {0x0300, 0x3F80, true, 0x5F80},      // palette 63 -> 95
        {0x0F01, 0x2001, true, 0x6001},      // palette 32 -> 96
        {0x0300, N, true, 0x0C00},           // pen 0 over no polygon: palette 3 ^ 15
        {0x0301, N, true, 0x0C01},
        {0x0300, 0x2345, false, 0x0C00},     // mixing off: as over no polygon
        {0x0301, 0x2345, false, 0x0C01},
        {0x0305, 0x2345, true, 0x1C05},      // other pens: palette 16 + (3 ^ 15)
        {0x0305, N, false, 0x1C05},
        {0x0FFE, 0x2345, true, 0x10FE},      // colour 15 -> palette 16
        {0x0002, N, true, 0x1F02},           // colour 0 -> palette 31
    };
    for (const merge_case& c : cases) {
        uint16_t out = 0xABCD;
        spr_merge_group(&c.spr, &c.poly, &out, 1, c.mixing);
        EXPECT_EQ(out, c.want) << std::hex << c.spr << " over " << c.poly << " mixing " << c.mixing;
    }
    // Runs of every length up to 40 (groups of sixteen and eight pixels and
    // single ones), the cases in turn at every place of a run.
    const int n_cases = int(std::size(cases));
    for (bool mixing : {false, true}) {
        for (int n = 1; n <= 40; n++) {
            for (int shift = 0; shift < n_cases; shift++) {
                uint16_t spr[40], poly[40], out[41], want[40];
                for (int i = 0; i < n; i++) {
                    const merge_case& c = cases[(i + shift) % n_cases];
                    spr[i] = c.spr, poly[i] = c.poly;
                    uint16_t one = 0;
                    spr_merge_group(&c.spr, &c.poly, &one, 1, mixing);
                    want[i] = one;
                }
                out[n] = 0x5A5A;
                spr_merge_group(spr, poly, out, n, mixing);
                EXPECT_EQ(std::memcmp(out, want, size_t(n) * 2), 0) << "n " << n << " shift " << shift;
                EXPECT_EQ(out[n], 0x5A5A) << "written past the run, n " << n;
            }
        }
    }
}

TEST_F(RasterTest, DepthMixingSwitchIsBit0Or2OfBlueWord0HighByte) {
    const struct {
        uint16_t b0;
        bool on;
    } cases[] = {{0x0000, false}, {0x0100, true}, {0x0400, true}, {0x0500, true}, {0x0200, false},
                 {0xFA00, false}, {0x00FF, false}, {0xFFFF, true}};
    for (auto& c : cases) {
        board_mem.pal_b[0] = c.b0;
        EXPECT_EQ(spr_mixing_on(), c.on) << std::hex << c.b0;
    }
}

TEST_F(RasterTest, PaletteLookupAndTheComposedPicture) {
    board_mem.pal_rg[0x1234] = 0xA1B2;
    board_mem.pal_b[0x1234] = 0xFFC3;   // high byte unused
    board_mem.pal_rg[0x7FFF] = 0x0102;
    board_mem.pal_b[0x7FFF] = 0x0003;
    const uint16_t in[4] = {0x1234, SOFTPIC_NONE, 0x7FFF, 0x9234};   // 0x9234 is masked to 0x1234
    uint8_t rgb[12];
    bx7v_draw_picture(in, rgb, 4);
    const uint8_t want[12] = {0xA1, 0xB2, 0xC3, 0, 0, 0, 1, 2, 3, 0xA1, 0xB2, 0xC3};
    EXPECT_EQ(std::memcmp(rgb, want, 12), 0);

    // A polygon, a sprite over part of it with pens 0 and 7, mixing on.
    board_mem.video_ctl = 0x40;
    board_mem.pal_b[0] = 0x0100;
    engine_quad q = quad(-40, -40, 40, -40, 40, 40, -40, 40, 0, 0x05);   // colour 0x3F05
    softpic_quad_sink(&q);
    softpic_frame_end();
    pic_shape(6, 20, 2, 1);
    pic_tilecode(20, T_PEN0);
    pic_tilecode(21, T_SEVEN);
    pic_entry(0, 6, 248 - 16, 240, 32, 16, 0x0002);   // colour 2, screen x -16..15, y 0..15
    pic_link(0, 0x100);
    auto set = [](uint16_t c, uint32_t rgb24) {
        board_mem.pal_rg[c] = uint16_t(rgb24 >> 8);
        board_mem.pal_b[c] = uint16_t((board_mem.pal_b[c] & 0xFF00) | (rgb24 & 0xFF));
    };
    set(0x3F05, 0x102030);   // the polygon
    set(0x5F05, 0x405060);   // pen 0 over it: palette 95
    set(0x1D07, 0x708090);   // pen 7, colour 2: palette 16 + 13
    set(0x0D00, 0xA0B0C0);   // pen 0 over no polygon: palette 13
    softpic_compose();
    auto at = [](int x, int y) {
        const uint8_t* p = &softpic_rgb[((y + 240) * SOFTPIC_W + (x + 248)) * 3];
        return uint32_t(p[0] << 16 | p[1] << 8 | p[2]);
    };
    EXPECT_EQ(at(-30, -30), 0x102030u);
    EXPECT_EQ(at(-10, 5), 0x405060u);
    EXPECT_EQ(at(10, 5), 0x708090u);
    EXPECT_EQ(at(100, 100), 0u);
    // The sprite beyond the polygon: pen 0 shows palette 13.
    pic_entry(0, 6, 248 + 60, 240, 32, 16, 0x0002);
    softpic_compose();
    EXPECT_EQ(at(62, 2), 0xA0B0C0u);
    EXPECT_EQ(at(90, 2), 0x708090u);

    // Bit 6 of the video control word clear: all black.
    board_mem.video_ctl = 0xFFBF;
    softpic_compose();
    for (uint8_t b : softpic_rgb) ASSERT_EQ(b, 0);
}

// The writer replaces a regular file or a link at its name (the link's target
// untouched); anything else standing there is left as it is, with one line.
TEST(SoftpicWrite, OnlyAFileOrALinkAtTheNameIsReplaced) {
    char dir[] = "/tmp/ks_ppm_XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string d = dir;
    const uint8_t rgb[3] = {7, 8, 9};
    const std::string picture = std::string("P6\n1 1\n255\n") + "\x07\x08\x09";
    struct taken_case {
        const char* name;
        int made;
        bool (*still)(mode_t);
        const char* reason;
    };
    std::vector<taken_case> taken = {
        {"fifo", mkfifo((d + "/fifo").c_str(), 0644), [](mode_t m) { return S_ISFIFO(m); }, "a FIFO"},
        {"folder", mkdir((d + "/folder").c_str(), 0755), [](mode_t m) { return S_ISDIR(m); }, "a folder"},
    };
    if (geteuid() == 0)   // a device node of /dev/null's kind, made in the temporary folder
        taken.push_back({"device", mknod((d + "/device").c_str(), S_IFCHR | 0644, makedev(1, 3)),
                         [](mode_t m) { return S_ISCHR(m); }, "a device"});
    for (const taken_case& c : taken) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.made, 0);
        std::string path = d + "/" + c.name;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(softpic_write_ppm(path.c_str(), rgb, 1, 1));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "[kbrd] picture " + path + " not written (" + c.reason + " stands at that name)\n");
        struct stat st;
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(c.still(st.st_mode));
        if (!S_ISDIR(st.st_mode)) {
            EXPECT_EQ(st.st_size, 0);
        }
    }
    // A regular file and a link are replaced; the link's target is kept.
    std::string file = d + "/file", link = d + "/link", target = d + "/target";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs("old", f);
    std::fclose(f);
    f = std::fopen(target.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs("keep", f);
    std::fclose(f);
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    for (const std::string& p : {file, link}) {
        testing::internal::CaptureStderr();
        EXPECT_TRUE(softpic_write_ppm(p.c_str(), rgb, 1, 1)) << p;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        struct stat st;
        ASSERT_EQ(lstat(p.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << p;
        EXPECT_EQ(read_file(p), picture) << p;
    }
    EXPECT_EQ(read_file(target), "keep");
    for (const char* n : {"fifo", "device", "file", "link", "target"}) unlink((d + "/" + n).c_str());
    rmdir((d + "/folder").c_str());
    EXPECT_EQ(rmdir(dir), 0) << "something was left behind";
}

// Sets the process's umask for a scope and puts the old one back.
struct umask_guard {
    mode_t old;
    explicit umask_guard(mode_t mask) : old(umask(mask)) {}
    ~umask_guard() { umask(old); }
};

// A picture is made as any new file of the user: 0666 less the umask, also
// where it replaces a file of other permissions; no temporary file is left.
TEST(SoftpicWrite, PicturesFollowTheUmask) {
    char dir[] = "/tmp/ks_ppm_XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string d = dir;
    const uint8_t rgb[3] = {1, 2, 3};
    const struct {
        mode_t mask, mode;
    } cases[] = {{077, 0600}, {022, 0644}, {027, 0640}, {002, 0664}, {0, 0666}};
    std::string fresh = d + "/fresh.ppm", old = d + "/old.ppm";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        FILE* f = std::fopen(old.c_str(), "w");
        ASSERT_TRUE(f);
        std::fclose(f);
        ASSERT_EQ(chmod(old.c_str(), 0604), 0);
        {
            umask_guard g(c.mask);
            ASSERT_TRUE(softpic_write_ppm(fresh.c_str(), rgb, 1, 1));
            ASSERT_TRUE(softpic_write_ppm(old.c_str(), rgb, 1, 1));
        }
        for (const std::string& p : {fresh, old}) {
            struct stat st;
            ASSERT_EQ(lstat(p.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.mode) << p;
            ASSERT_EQ(unlink(p.c_str()), 0);
        }
    }
    EXPECT_EQ(rmdir(dir), 0) << "something was left behind";
}

TEST_F(RasterTest, PpmFilesReadBackExactly) {
    char dir[] = "/tmp/ks_ppm_XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    std::string small = std::string(dir) + "/small.ppm";
    const uint8_t rgb[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 255};
    ASSERT_TRUE(softpic_write_ppm(small.c_str(), rgb, 2, 2));
    EXPECT_EQ(read_file(small), std::string("P6\n2 2\n255\n") + std::string(reinterpret_cast<const char*>(rgb), 12));

    board_mem.video_ctl = 0x40;
    board_mem.pal_rg[0x3F05] = 0x1122;
    board_mem.pal_b[0x3F05] = 0x0033;
    engine_quad q = quad(-248, -240, 0, -240, 0, 0, -248, 0, 0, 0x05);   // the top-left quarter
    softpic_quad_sink(&q);
    softpic_frame_end();
    softpic_compose();
    std::string full = std::string(dir) + "/full.ppm";
    ASSERT_TRUE(softpic_write_ppm(full.c_str(), softpic_rgb, SOFTPIC_W, SOFTPIC_H));
    std::string want = "P6\n496 480\n255\n";
    for (int y = 0; y < SOFTPIC_H; y++)
        for (int x = 0; x < SOFTPIC_W; x++) want += (x < 248 && y < 240) ? std::string("\x11\x22\x33") : std::string(3, '\0');
    EXPECT_EQ(read_file(full), want);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(softpic_write_ppm((std::string(dir) + "/no/such/folder.ppm").c_str(), rgb, 2, 2));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[kbrd] picture " + std::string(dir) + "/no/such/folder.ppm not written (" + std::strerror(ENOENT) + ")\n");
    std::remove(small.c_str());
    std::remove(full.c_str());
    rmdir(dir);
}

}  // namespace

}  // namespace softpic_test
