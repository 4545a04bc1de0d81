// The composed picture of busy scenes, pinned pixel for pixel: a fingerprint
// of the RGB picture, the polygon indexes, the merged colours and the sprite
// layer of each scene, as the straightforward compose (one pass per stage)
// gave them, and the polygon indexes and depths of quads of any shape. A
// faster compose must give the very same pixels, at every row width.
#include "tests/picture/picture_fixture.h"
#include "tests/picture/picture_scene.h"

namespace identity_test {

namespace {

// FNV-1a of a whole buffer.
template <class T>
uint64_t print_of(const T& buffer) {
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&buffer);
    uint64_t h = 0xCBF29CE484222325ull;
    for (size_t i = 0; i < sizeof buffer; i++) h = (h ^ b[i]) * 0x100000001B3ull;
    return h;
}

// Each scene at both row widths: four pixels at a time, and eight where the
// processor can.
template <class F>
void at_both_widths(const char* what, F scene) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(testing::Message() << what << (softpic_wide(wide) ? ", eight pixels at a time" : ""));
        scene();
    }
}

struct scene_case {
    const char* what;
    pic_scene_opts opts;
    uint64_t rgb, index, colour, layer;
};

pic_scene_opts opts(int quads, int sprites, int centre, int radius, int spr_size, bool mixing, unsigned seed) {
    pic_scene_opts o;
    o.quads = quads, o.sprites = sprites, o.centre = centre, o.radius = radius;
    o.spr_size = spr_size, o.mixing = mixing, o.seed = seed;
    return o;
}

const scene_case scene_cases[] = {
    {"busy frame", opts(2000, 256, 248, 11, 33, false, 1234),
     0xB7B26FCC6F8DD43Full, 0x74DAA45A008EAE85ull, 0xCC8F0FB310F97597ull, 0x148729EFACF43AADull},
    {"busy frame, depth mixing", opts(2000, 256, 248, 11, 33, true, 77),
     0xCA1CF895B887BEF7ull, 0x721DD2A910D11399ull, 0x93F68B54A75A4989ull, 0xD5C983B4E41CC725ull},
    {"large quads and sprites across the edges", opts(300, 64, 400, 180, 200, true, 5),
     0x914CE121E6FCBAF2ull, 0x0D1FA92DDE6D868Full, 0x912387BFCEE74439ull, 0xC0E08980C7ABBA9Dull},
    {"only quads", opts(3000, 0, 260, 6, 1, false, 9),
     0x22A4C4A9858724ACull, 0xF0AC72C8D989559Cull, 0xF0AC72C8D989559Cull, 0xD4776844F3F5D725ull},
    {"only sprites", opts(0, 256, 248, 1, 80, true, 11),
     0x636400C87C78BFA6ull, 0xD4776844F3F5D725ull, 0x3A9A748BE50C6665ull, 0x6B51FB7811A59648ull},
};

using PictureIdentity = PictureTest;

TEST_F(PictureIdentity, BusyScenesGiveTheSamePixels) {
    for (const scene_case& c : scene_cases) {
        at_both_widths(c.what, [&] {
            pic_scene(c.opts);
            softpic_compose();
            EXPECT_EQ(print_of(softpic_rgb), c.rgb);
            EXPECT_EQ(print_of(softpic_index), c.index);
            EXPECT_EQ(print_of(softpic_colour_buf), c.colour);
            EXPECT_EQ(print_of(spr_layer), c.layer);
        });
    }
}

// Quads of any shape: vertices anywhere around a centre (slivers, concave
// and crossed quads, steep and shallow edges), some reaching far past the
// picture, depths of either sign and planes that tilt steeply.
void odd_quads(unsigned seed) {
    std::mt19937 rng(seed);
    pic_scene_opts o;
    o.quads = 0, o.sprites = 0, o.seed = seed;
    pic_scene(o);
    auto pick = [&](int lo, int hi) { return lo + int(rng() % unsigned(hi - lo + 1)); };
    for (int i = 0; i < 2500; i++) {
        engine_quad q{};
        int cx = pick(-300, 300), cy = pick(-290, 290);
        int reach = i % 50 == 0 ? 3000 : i % 5 == 0 ? 200 : 30;
        int z = pick(-40000, 40000);
        for (int v = 0; v < 4; v++) {
            q.x[v] = cx + pick(-reach, reach);
            q.y[v] = cy + pick(-reach, reach);
            q.z[v] = z + pick(-3000, 3000) * (i % 3 == 0 ? 20 : 1);
        }
        if (i % 7 == 0) q.y[1] = q.y[0];   // a horizontal edge
        if (i % 11 == 0) q.x[3] = q.x[2];  // a vertical one
        q.attr = rng() & 0x2FF;
        softpic_quad_sink(&q);
    }
    softpic_frame_end();
}

TEST_F(PictureIdentity, QuadsOfAnyShapeGiveTheSamePixels) {
    struct odd_case {
        const char* what;
        unsigned seed;
        uint64_t index, depth;
    };
    const odd_case odd_cases[] = {
        {"seed 21", 21, 0xCA4AE400B6D46261ull, 0x4DA72D16E7D0419Eull},
        {"seed 22", 22, 0xA6BEB983EC4C5021ull, 0xD4B6DF832AC13C47ull},
    };
    for (const odd_case& c : odd_cases) {
        at_both_widths(c.what, [&] {
            odd_quads(c.seed);
            softpic_compose();
            EXPECT_EQ(print_of(softpic_index), c.index);
            EXPECT_EQ(print_of(softpic_depth), c.depth);
        });
    }
}

}  // namespace

}  // namespace identity_test
