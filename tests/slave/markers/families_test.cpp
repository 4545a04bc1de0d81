// The nine marker families over one suite: the countdown window and the
// shapes, the first slot on the last offset entry, the zoom (clamps and the
// off path with its clobber and its run-on sprite), the depth attribute
// bands, the slot walk of slave_markers_f82 and the start routines.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/slave/print_fixture.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_marker_families_fns[];
extern const uint32_t slave_marker_families_fns_n;

namespace families_test {

namespace {

using namespace print_t;

constexpr uint32_t PERSPECTIVE = 0x01C18A, STYLE_902012 = 0x902012, SIZE_107602 = 0x107602;

enum size_kind { ZOOM, SLOT8, IMM };

struct family {
    const char* name;
    uint32_t frame, init, project, attr, zoom, sprite, offset;
    uint32_t view, sx, sy, attr_word, zoom_long, off_x, off_y, slot0, stride;
    uint16_t slots, window;
    uint32_t offsets, starts, mode_word;   // mode_word 0: none
    uint32_t numerator;
    uint16_t limit;
    uint16_t shape_base;
    size_kind size;
    uint16_t size_imm;
    bool attr_from_word, runs_on, offset8;
};

const family fams[] = {
    {"f82", 0x0171EE, 0x0171B4, 0x017266, 0x0172BC, 0x017312, 0x017356, 0x0173B2, 0x107000, 0x10EE82, 0x10EE84,
     0x10EE86, 0x10EE88, 0x10EF1A, 0x10EF1C, 0x10EE8A, 8, 8, 46, 0x017406, 0x0173E6, 0x900F82, 40960, 128, 1025,
     ZOOM, 0, true, false, false},
    {"f84", 0x0174A6, 0x017480, 0x017510, 0x017566, 0x0175BC, 0x017600, 0x01765C, 0x107000, 0x10EF1E, 0x10EF20,
     0x10EF22, 0x10EF24, 0x10EF2E, 0x10EF30, 0x10EF26, 8, 1, 46, 0x01767C, 0x01767A, 0x900F84, 122880, 383, 1025,
     ZOOM, 0, true, false, false},
    {"f90", 0x017768, 0x017742, 0x0177D2, 0x017828, 0x01787E, 0x0178C0, 0x017916, 0x107000, 0x10F03E, 0x10F040,
     0x10F042, 0x10F044, 0x10F246, 0x10F248, 0x10F046, 16, 32, 46, 0x01797C, 0x01793C, 0x900F90, 12800, 40, 1025,
     SLOT8, 0, false, true, true},
    {"f92", 0x017AD0, 0x017AAA, 0x017B3A, 0x017B90, 0x017BE6, 0x017C28, 0x017C7E, 0x107000, 0x10F24A, 0x10F24C,
     0x10F24E, 0x10F250, 0x10F252, 0x10F254, 0x10F256, 8, 128, 46, 0x017D9C, 0x017C9C, 0x900F92, 40960, 128, 1025,
     IMM, 96, false, true, false},
    {"f94", 0x017FF0, 0x017FCA, 0x01805A, 0x0180B0, 0x018106, 0x01815C, 0x0181CC, 0x107000, 0x10F656, 0x10F658,
     0x10F65A, 0x10F65C, 0x10F666, 0x10F668, 0x10F65E, 8, 1, 46, 0x0181EC, 0x0181EA, 0x900F94, 115200, 360, 1025,
     IMM, 300, false, true, false},
    {"f86", 0x0182B0, 0x01828A, 0x01831A, 0x018370, 0x0183C6, 0x018408, 0x01845E, 0x107050, 0x10F776, 0x10F778,
     0x10F77A, 0x10F77C, 0x10F786, 0x10F788, 0x10F77E, 8, 1, 46, 0x01847E, 0x01847C, 0x900F86, 115200, 360, 1025,
     IMM, 300, false, true, false},
    {"f88", 0x0184D6, 0x0184B0, 0x018540, 0x018596, 0x0185EC, 0x01862E, 0x018684, 0x107050, 0x10F78A, 0x10F78C,
     0x10F78E, 0x10F790, 0x10F812, 0x10F814, 0x10F792, 8, 16, 46, 0x0186C2, 0x0186A2, 0x900F88, 40960, 128, 1025,
     IMM, 200, false, true, false},
    {"f8a", 0x018796, 0x018770, 0x018800, 0x018856, 0x0188B0, 0x0188F2, 0x018948, 0x107050, 0x10F816, 0x10F818,
     0x10F81A, 0x10F81C, 0x10FA1E, 0x10FA20, 0x10F81E, 16, 32, 46, 0x0189AE, 0x01896E, 0x900F8A, 12800, 40, 1025,
     SLOT8, 0, false, true, true},
    {"18b18", 0x018B18, 0x018ADC, 0x018B82, 0x018BD8, 0x018C26, 0x018C6A, 0x018CC2, 0x107000, 0x10FA22, 0x10FA24,
     0x10FA26, 0x10FA28, 0x10FA2A, 0x10FA2C, 0x10FA2E, 10, 48, 28, 0x018D56, 0x018CF6, 0, 40960, 128, 13, ZOOM, 0,
     true, false, false},
};
const family& by_name(const char* n) {
    for (const family& f : fams) {
        if (std::string(f.name) == n) return f;
    }
    return fams[0];
}

// slave_perspective's promise, modelled: D0.w = x, D1.w = y (upper words
// 0), or D0.l = -1 for a depth of 0 or less or an x of 0x7FFF (a point the
// test puts off screen). D7 and A1 untouched.
void model_perspective() {
    int16_t x = int16_t(qv_d<uint16_t>(qvs_cpu, 0)), y = int16_t(qv_d<uint16_t>(qvs_cpu, 1));
    int16_t d = int16_t(qv_d<uint16_t>(qvs_cpu, 2));
    if (d <= 0 || x == 0x7FFF) {
        qv_set_d<uint32_t>(qvs_cpu, 0, 0xFFFFFFFFu);
        return;
    }
    qv_set_d<uint32_t>(qvs_cpu, 0, uint16_t(x));
    qv_set_d<uint32_t>(qvs_cpu, 1, uint16_t(y));
}

// The family's routines real, slave_perspective modelled; the sprite list at
// entry 1.
void program(const family& f, std::function<void()> rom = {}) {
    hx_fresh();
    if (rom) rom();
    ASSERT_TRUE(st::program({f.frame, f.init, f.project, f.attr, f.zoom, f.sprite, f.offset}, {},
                            {{PERSPECTIVE, model_perspective}}));
    list_at(1);
}

// Offset entry i: dx = 4 i - 2, dy = 3 - i (size 16 + i for the 8-byte
// entries).
void offsets(const family& f) {
    for (uint32_t i = 0; i < f.slots; i++) {
        uint32_t a = f.offsets + i * (f.offset8 ? 8 : 4);
        rom_words(a, {uint16_t(4 * i - 2), uint16_t(3 - i)});
        if (f.offset8) rom_words(a + 4, {uint16_t(16 + i), 0xEEEE});
    }
}
void view(const family& f, int16_t x, int16_t y, uint16_t depth) {
    set_w(f.view, uint16_t(x));
    set_w(f.view + 2, uint16_t(y));
    set_w(f.view + 4, depth);
}
uint32_t slot(const family& f, uint32_t i) { return f.slot0 + i * f.stride; }

// The zoom word for a depth (0xFFFF: the off path).
uint16_t zoom_of(const family& f, uint16_t d) {
    if (d == 0 || (d & 0x8000)) return 0xFFFF;
    uint32_t q = f.numerator / d;
    if (q > 0xFFFF) q = f.numerator & 0xFFFF;   // divu overflow: D3 unchanged
    if (q & 0x8000) return 0xFFFF;
    if (std::string(f.name) == "f94") {
        if (q >= 360) q = 359;
        q = ((q * 0x1800) >> 16) << 4;
        return uint16_t(q >= 384 ? 383 : q);
    }
    return uint16_t(q >= f.limit ? f.limit - 1 : q);
}
// The skeleton's attribute for a depth below 0x2000.
uint16_t attr_of(uint16_t d) {
    if (d >= 0x2000 && d < 0xA000) return 7;
    int v = int(uint16_t(d - 64) / 512 & 7) - 1;
    return uint16_t(v < 0 ? 48 : v);
}
int16_t screen_y(int16_t y) { return int16_t(uint32_t(int32_t(y) * 0x5555 * 4) >> 16); }

// The countdown window: 46 (28) waits, 45 (27) draws the first shape, 1 and
// 0 the last, -1 has finished; every countdown falls by one, drawn or not,
// and -32768 wraps to 32767.
// One slot in the window; the others wait at 1000.
TEST(SlaveMarkerFamilies, CountdownWindowShapesAndTheFirstSlotOnTheLastOffset) {
    for (const family& f : fams) {
        int top = f.window - 1;
        struct {
            int16_t n;
            bool drawn;
            uint16_t shape;
        } cases[] = {
            {int16_t(f.window), false, 0},
            {int16_t(top), true, uint16_t(f.shape_base - top / 2)},
            {1, true, f.shape_base},
            {0, true, f.shape_base},
            {-1, false, 0},
            {int16_t(-32768), false, 0},   // wraps to 32767
        };
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << f.name << " countdown " << k.n);
            program(f, [&] { offsets(f); });
            view(f, -30, 40, 600);
            set_w(SIZE_107602, 0);
            for (uint32_t i = 0; i < f.slots; i++) set_w(slot(f, i), 1000);
            set_w(slot(f, 0), uint16_t(k.n));
            set_w(STYLE_902012, 0);
            run(f.frame);
            uint32_t last = (std::string(f.name) == "f82" ? 8u : f.slots) - 1;
            if (k.drawn) {
                int16_t x = int16_t(-30 + 4 * int(last) - 2), y = int16_t(40 + 3 - int(last));
                uint16_t size = f.size == ZOOM ? zoom_of(f, 600) : f.size == SLOT8 ? uint16_t(16 + last) : f.size_imm;
                uint16_t attr = !f.attr_from_word ? 0x30
                                : std::string(f.name) == "18b18" ? uint16_t(0)   // 600: band 0 minus 1, & 0xFF
                                                                 : attr_of(600);
                if (std::string(f.name) == "18b18") attr = 0xFF;
                expect_appended(1, {ent(k.shape, uint16_t(x + 512), uint16_t(screen_y(y) + 264), size, size, attr)});
                EXPECT_EQ(w(slot(f, 0) + 2), uint16_t(x + 512));
                EXPECT_EQ(w(slot(f, 0) + 4), uint16_t(screen_y(y) + 264));
                EXPECT_EQ(w(slot(f, 0) + 6), uint16_t(k.n) >> 1);
            } else {
                EXPECT_EQ(w(COUNT), 1);
            }
            EXPECT_EQ(w(slot(f, 0)), uint16_t(k.n - 1));
            for (uint32_t i = 1; i <= last; i++) EXPECT_EQ(w(slot(f, i)), 999) << "slot " << i;
        }
    }
}

// slave_markers_f82 walks 8 slots, or 18 while 0x902012 is non-zero (read
// in each frame); its start routine loads 8 words from 0x173E6 or 18 from
// 0x173D0 and leaves 2.
TEST(SlaveMarkerFamilies, F82WalksEightOrEighteenSlots) {
    const family& f = fams[0];
    for (uint16_t style : {0, 1}) {
        SCOPED_TRACE(style);
        program(f, [] {
            // 0x173E6 lies inside the 18-word table: its words are 511 on
            for (uint16_t i = 0; i < 19; i++) {
                hx_rom_w16(BOARD_SLAVE, 0x0173D0 + 2 * i, uint16_t(500 + i));
            }
        });
        set_w(STYLE_902012, style);
        set_w(f.mode_word, 3);
        run(f.init);
        uint32_t n = style ? 18 : 8;
        for (uint32_t i = 0; i < 18; i++) {
            uint16_t want = i < n ? uint16_t((style ? 500 : 511) + i) : 0;
            EXPECT_EQ(w(slot(f, i)), want) << "slot " << i;
        }
        EXPECT_EQ(w(f.mode_word), 2);
        for (uint32_t i = 0; i < 18; i++) set_w(slot(f, i), 100);
        run(f.frame);
        for (uint32_t i = 0; i < 18; i++) EXPECT_EQ(w(slot(f, i)), i < n ? 99 : 100) << "slot " << i;
    }
}

// The start routines copy the countdowns one per slot at the stride (only
// +0), write 2 into their word; 18b18's clears its 246 words and loads +0
// and +8, writing no word.
TEST(SlaveMarkerFamilies, StartRoutinesLoadTheCountdowns) {
    for (const family& f : fams) {
        if (std::string(f.name) == "f82") continue;
        SCOPED_TRACE(f.name);
        program(f, [&] {
            for (uint16_t i = 0; i < f.slots; i++) hx_rom_w16(BOARD_SLAVE, f.starts + 2 * i, uint16_t(700 + i));
            for (uint16_t i = 0; i < f.slots; i++) hx_rom_w16(BOARD_SLAVE, 0x018E16 + 2 * i, uint16_t(40 + i));
        });
        for (uint32_t a = f.sx; a < f.slot0 + f.slots * f.stride; a += 2) set_w(a, 0x5A5A);
        if (f.mode_word) set_w(f.mode_word, 7);
        hx_fill_registers(qvs_cpu);
        run(f.init);
        for (uint32_t i = 0; i < f.slots; i++) {
            EXPECT_EQ(w(slot(f, i)), 700 + i) << "slot " << i;
            EXPECT_EQ(w(slot(f, i) + 2), f.mode_word ? 0x5A5A : 0) << "slot " << i;
            if (!f.mode_word) {
                EXPECT_EQ(w(slot(f, i) + 8), 40 + i) << "slot " << i;
            }
        }
        if (f.mode_word) {
            EXPECT_EQ(w(f.mode_word), 2);
            EXPECT_EQ(w(f.sx), 0x5A5A);
        } else {
            EXPECT_EQ(w(f.sx), 0);
            EXPECT_EQ(w(f.off_x), 0);
            EXPECT_EQ(w(slot(f, f.slots - 1) + 6), 0);
        }
    }
}

// The zoom part by depth: N / depth clamped below L (f94: 16 x (3q / 32)
// after a first clamp at 359, at most 383); a depth of 0, with bit 15 set or
// a quotient with bit 15 set stores the long -1, which also writes 0xFFFF
// over the next word. The part keeps D7 and A1.
TEST(SlaveMarkerFamilies, ZoomClampsAndTheOffPath) {
    struct {
        const char* fam;
        uint16_t depth, zoom;
    } cases[] = {
        {"f82", 320, 127}, {"f82", 321, 127}, {"f82", 400, 102}, {"f82", 1, 0xFFFF}, {"f82", 2, 127},
        {"f82", 0, 0xFFFF}, {"f82", 0x8000, 0xFFFF}, {"f84", 1, 0xFFFF}, {"f84", 3, 0xFFFF}, {"f84", 4, 382},
        {"f84", 1000, 122}, {"f94", 1, 0xFFFF}, {"f94", 2, 0xFFFF}, {"f94", 3, 0xFFFF}, {"f94", 4, 383},
        {"f94", 400, 383}, {"f94", 2000, 80}, {"f86", 1, 0xFFFF}, {"f86", 3, 0xFFFF}, {"f86", 4, 359},
        {"f86", 320, 359}, {"f86", 321, 358}, {"f88", 1, 0xFFFF}, {"f88", 320, 127}, {"f90", 1, 39},
        {"f90", 1000, 12}, {"f8a", 1, 39}, {"f92", 1, 0xFFFF}, {"f92", 500, 81}, {"18b18", 1, 0xFFFF},
        {"18b18", 320, 127},
    };
    for (const auto& k : cases) {
        const family& f = by_name(k.fam);
        SCOPED_TRACE(testing::Message() << f.name << " depth " << k.depth);
        program(f);
        view(f, 0, 0, k.depth);
        set_w(f.zoom_long + 2, 0x1234);
        // the slot at A1 as its last drawing left it (for the run-on sprite)
        uint32_t s = slot(f, 0);
        set_w(s + 2, 600);
        set_w(s + 4, 300);
        set_w(s + 6, 4);
        set_w(s + 8, 24);
        set_w(SIZE_107602, 0xFFFF);
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 1, s);
        run(f.zoom);
        hx_expect_kept(qvs_cpu, 0x80, 0);
        EXPECT_EQ(qv_a(qvs_cpu, 1), s);
        EXPECT_EQ(w(f.zoom_long), k.zoom);
        EXPECT_EQ(zoom_of(f, k.depth), k.zoom);
        if (k.zoom == 0xFFFF) {
            EXPECT_EQ(w(f.zoom_long + 2), 0xFFFF);
        } else {
            EXPECT_EQ(w(f.zoom_long + 2), 0x1234);
        }
        if (k.zoom == 0xFFFF && f.runs_on) {
            // the off path runs on into the sprite part: the slot drawn from
            // its last position and frame (f94 with 0x107602 set: its size
            // from the clobbered zoom word)
            uint16_t size = f.size == SLOT8 ? 24 : std::string(f.name) == "f94" ? 0xFFFF : f.size_imm;
            expect_appended(1, {ent(1021, 600, 300, size, size, 0x30)});
        } else {
            EXPECT_EQ(w(COUNT), 1);
        }
    }
}

// In a frame: a zoom off path skips the slot's own drawing (the run-on
// families draw it once from its old words), sets the first slot's
// countdown to -1 (f92: the offset-x word), and the countdown still falls.
TEST(SlaveMarkerFamilies, OffPathInAFrameClobbersTheNextWord) {
    for (const char* n : {"f82", "f92", "f94", "f86", "18b18"}) {
        const family& f = by_name(n);
        SCOPED_TRACE(n);
        program(f, [&] { offsets(f); });
        view(f, 0, 0, 1);
        set_w(SIZE_107602, 0);
        for (uint32_t i = 0; i < f.slots; i++) set_w(slot(f, i), 1000);
        // the slot walked last (slave_markers_f82: the eighth)
        uint32_t last = std::string(n) == "f82" ? 7 : f.slots - 1, s = slot(f, last);
        set_w(s, 20);
        set_w(s + 2, 700);
        set_w(s + 4, 100);
        set_w(s + 6, 2);
        run(f.frame);
        if (f.runs_on) {
            uint16_t size = std::string(n) == "f94" ? 300 : f.size_imm;
            expect_appended(1, {ent(1023, 700, 100, size, size, 0x30)});
        } else {
            EXPECT_EQ(w(COUNT), 1);
        }
        EXPECT_EQ(w(s + 6), 2);
        if (std::string(n) == "f92" || std::string(n) == "18b18") {
            EXPECT_EQ(w(f.off_x), 0xFFFF);   // the word after the zoom word
            EXPECT_EQ(w(s), 19);
        } else if (f.slots == 1) {
            EXPECT_EQ(w(s), 0xFFFE);         // its own countdown: -1, then the fall
        } else {
            EXPECT_EQ(w(s), 19);
            EXPECT_EQ(w(slot(f, 0)), 0xFFFF);   // the first slot's countdown, after its fall
        }
    }
}

// The depth attribute: the skeleton's bands (64-575 48, 576-1087 0, ..., 6
// up to 4159, repeating every 4096; 1-63 give 6; 0x2000-0x9FFF 7), 18b18's
// (below 1024 0xFF, then 0-6; 7 from 0x2000) and f8a's (7 - 1 or q - 1 by
// the remainder of d / 1024). The part keeps D7 and A1.
TEST(SlaveMarkerFamilies, AttributeBands) {
    struct {
        const char* fam;
        uint16_t depth, attr;
    } cases[] = {
        {"f82", 100, 48},    {"f82", 600, 0},     {"f82", 4000, 6},    {"f82", 5000, 0},   {"f82", 0x2000, 7},
        {"f82", 0x9FFF, 7},  {"f82", 40, 6},      {"f82", 64, 48},     {"f82", 4160, 48},  {"f92", 1100, 1},
        {"f86", 8191, 6},    {"18b18", 1023, 0xFF}, {"18b18", 1024, 0}, {"18b18", 8191, 6}, {"18b18", 8192, 7},
        {"18b18", 0, 0xFF},  {"f8a", 100, 6},     {"f8a", 600, 48},    {"f8a", 1500, 6},   {"f8a", 1600, 0},
        {"f8a", 7000, 5},    {"f8a", 0x2000, 7},
    };
    for (const auto& k : cases) {
        const family& f = by_name(k.fam);
        SCOPED_TRACE(testing::Message() << f.name << " depth " << k.depth);
        program(f);
        view(f, 0, 0, k.depth);
        hx_fill_registers(qvs_cpu);
        run(f.attr);
        hx_expect_kept(qvs_cpu, 0x80, 0x02);
        EXPECT_EQ(w(f.attr_word), k.attr);
    }
}

// The projection and offset parts: the view slot plus entry D7 of the offset
// table; on screen x + 512 and about 4/3 y + 264; off screen nothing written
// and D0 = -1. Units: offset 8 (10 with the size word), projection 17 plus
// the stub's rts.
TEST(SlaveMarkerFamilies, OffsetAndProjectionParts) {
    for (const family& f : fams) {
        SCOPED_TRACE(f.name);
        program(f, [&] { offsets(f); });
        view(f, 100, -60, 500);
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint32_t>(qvs_cpu, 7, 0x00AA0000u);   // D7.w = 0: entry 0
        qv_set_a(qvs_cpu, 1, slot(f, 0));
        hx_result r = run(f.offset);
        EXPECT_EQ(r.insns, f.offset8 ? 10 : 8);
        EXPECT_EQ(w(f.off_x), 0xFFFE);
        EXPECT_EQ(w(f.off_y), 3);
        if (f.offset8) {
            EXPECT_EQ(w(slot(f, 0) + 8), 16);
        }
        r = run(f.project);
        EXPECT_EQ(r.insns, 17 + 1);
        EXPECT_EQ(w(f.sx), uint16_t(98 + 512));
        EXPECT_EQ(w(f.sy), uint16_t(screen_y(-57) + 264));
        EXPECT_EQ(qv_d(qvs_cpu, 7), 0x00AA0000u);
        EXPECT_EQ(qv_a(qvs_cpu, 1), slot(f, 0));
        set_w(f.view, 0x7FFF + 2);   // x + dx = 0x7FFF: off screen
        set_w(f.sx, 0x4444);
        r = run(f.project);
        EXPECT_EQ(qv_d(qvs_cpu, 0), 0xFFFFFFFFu);
        EXPECT_EQ(w(f.sx), 0x4444);
        EXPECT_EQ(r.insns, 12 + 1 + 1);
    }
}

// Units of the per-frame routines for slots that wait or have finished:
// the head, five per slot (cmpi, bpl, subq, adda, dbf; seven for a finished
// one with tst and bmi) and the rts.
TEST(SlaveMarkerFamilies, UnitsOfWaitingSlots) {
    for (const family& f : fams) {
        SCOPED_TRACE(f.name);
        program(f);
        uint32_t n = std::string(f.name) == "f82" ? 8 : f.slots;
        for (uint32_t i = 0; i < f.slots; i++) set_w(slot(f, i), 1000);
        set_w(slot(f, 0), 0xFFFF);
        set_w(STYLE_902012, 0);
        hx_result r = run(f.frame);
        int64_t head = std::string(f.name) == "f82" ? 4 : 2;
        EXPECT_EQ(r.insns, head + 5 * int64_t(n) + 2 + 1);
    }
}

// With the real dispatchers: mode word 0x900F80 changed to 3 arms
// slave_markers_f84 in frame 1 (state 3, nothing drawn), frame 2 loads its
// countdown and leaves 2 (nothing drawn), frame 3 draws its first shape.
TEST(SlaveMarkerFamilies, ArmedFamilyStartsInTheSecondFrameAndDrawsInTheThird) {
    const family& f = by_name("f84");
    hx_fresh();
    st::rom_table(0x017176, {0x01715E, 0x017160, 0x017162, 0x01716C});
    st::rom_table(0x0171A2, {0x0171B2, 0x0171B2, 0x0171EE, 0x0171B4});
    st::rom_table(0x01746E, {0x01747E, 0x01747E, 0x0174A6, 0x017480});
    rom_words(f.starts, {45, 6, 0xFFFE});   // countdown 45; offset {6, -2}
    ASSERT_TRUE(st::program({0x017128, 0x01715E, 0x017160, 0x017162, 0x01716C, 0x017186, 0x0171B2, 0x017452,
                             0x01747E, f.frame, f.init, f.project, f.attr, f.zoom, f.sprite, f.offset},
                            {}, {{PERSPECTIVE, model_perspective}}));
    list_at(1);
    view(f, 10, 20, 1000);
    set_w(0x900F80, 3);
    run(0x017128);
    EXPECT_EQ(w(f.mode_word), 3);
    EXPECT_EQ(w(COUNT), 1);
    run(0x017128);
    EXPECT_EQ(w(f.mode_word), 2);
    EXPECT_EQ(w(f.slot0), 45);
    EXPECT_EQ(w(COUNT), 1);
    run(0x017128);
    expect_appended(1, {ent(1003, 16 + 512, uint16_t(screen_y(18) + 264), 122, 122, attr_of(1000))});
    EXPECT_EQ(w(f.slot0), 44);
}

// Every routine of the families with its entry, last instruction and count.
TEST(SlaveMarkerFamilies, RoutinesHaveTheirSpansAndCounts) {
    struct span {
        const char* name;
        uint32_t entry, last, count;
    } spans[] = {
        {"slave_markers_f82_init", 0x0171B4, 0x0171EC, 15},    {"slave_markers_f82", 0x0171EE, 0x017264, 27},
        {"slave_markers_f82_project", 0x017266, 0x0172BA, 17}, {"slave_markers_f82_attr", 0x0172BC, 0x017310, 18},
        {"slave_markers_f82_zoom", 0x017312, 0x017354, 17},    {"slave_markers_f82_sprite", 0x017356, 0x0173B0, 21},
        {"slave_markers_f82_offset", 0x0173B2, 0x0173CE, 8},   {"slave_markers_f84_init", 0x017480, 0x0174A4, 10},
        {"slave_markers_f84", 0x0174A6, 0x01750E, 24},         {"slave_markers_f84_project", 0x017510, 0x017564, 17},
        {"slave_markers_f84_attr", 0x017566, 0x0175BA, 18},    {"slave_markers_f84_zoom", 0x0175BC, 0x0175FE, 17},
        {"slave_markers_f84_sprite", 0x017600, 0x01765A, 21},  {"slave_markers_f84_offset", 0x01765C, 0x017678, 8},
        {"slave_markers_f90_init", 0x017742, 0x017766, 9},     {"slave_markers_f90", 0x017768, 0x0177D0, 24},
        {"slave_markers_f90_project", 0x0177D2, 0x017826, 17}, {"slave_markers_f90_attr", 0x017828, 0x01787C, 18},
        {"slave_markers_f90_zoom", 0x01787E, 0x0178B6, 16},    {"slave_markers_f90_sprite", 0x0178C0, 0x017914, 21},
        {"slave_markers_f90_offset", 0x017916, 0x01793A, 10},  {"slave_markers_f92_init", 0x017AAA, 0x017ACE, 9},
        {"slave_markers_f92", 0x017AD0, 0x017B38, 24},         {"slave_markers_f92_project", 0x017B3A, 0x017B8E, 17},
        {"slave_markers_f92_attr", 0x017B90, 0x017BE4, 18},    {"slave_markers_f92_zoom", 0x017BE6, 0x017C1E, 16},
        {"slave_markers_f92_sprite", 0x017C28, 0x017C7C, 21},  {"slave_markers_f92_offset", 0x017C7E, 0x017C9A, 8},
        {"slave_markers_f94_init", 0x017FCA, 0x017FEE, 9},     {"slave_markers_f94", 0x017FF0, 0x018058, 24},
        {"slave_markers_f94_project", 0x01805A, 0x0180AE, 17}, {"slave_markers_f94_attr", 0x0180B0, 0x018104, 18},
        {"slave_markers_f94_zoom", 0x018106, 0x018152, 22},    {"slave_markers_f94_sprite", 0x01815C, 0x0181CA, 26},
        {"slave_markers_f94_offset", 0x0181CC, 0x0181E8, 8},   {"slave_markers_f86_init", 0x01828A, 0x0182AE, 9},
        {"slave_markers_f86", 0x0182B0, 0x018318, 24},         {"slave_markers_f86_project", 0x01831A, 0x01836E, 17},
        {"slave_markers_f86_attr", 0x018370, 0x0183C4, 18},    {"slave_markers_f86_zoom", 0x0183C6, 0x0183FE, 16},
        {"slave_markers_f86_sprite", 0x018408, 0x01845C, 21},  {"slave_markers_f86_offset", 0x01845E, 0x01847A, 8},
        {"slave_markers_f88_init", 0x0184B0, 0x0184D4, 9},     {"slave_markers_f88", 0x0184D6, 0x01853E, 24},
        {"slave_markers_f88_project", 0x018540, 0x018594, 17}, {"slave_markers_f88_attr", 0x018596, 0x0185EA, 18},
        {"slave_markers_f88_zoom", 0x0185EC, 0x018624, 16},    {"slave_markers_f88_sprite", 0x01862E, 0x018682, 21},
        {"slave_markers_f88_offset", 0x018684, 0x0186A0, 8},   {"slave_markers_f8a_init", 0x018770, 0x018794, 9},
        {"slave_markers_f8a", 0x018796, 0x0187FE, 24},         {"slave_markers_f8a_project", 0x018800, 0x018854, 17},
        {"slave_markers_f8a_attr", 0x018856, 0x0188AE, 19},    {"slave_markers_f8a_zoom", 0x0188B0, 0x0188E8, 16},
        {"slave_markers_f8a_sprite", 0x0188F2, 0x018946, 21},  {"slave_markers_f8a_offset", 0x018948, 0x01896C, 10},
        {"slave_markers_18b18_init", 0x018ADC, 0x018B16, 16},  {"slave_markers_18b18", 0x018B18, 0x018B80, 24},
        {"slave_markers_18b18_project", 0x018B82, 0x018BD6, 17}, {"slave_markers_18b18_attr", 0x018BD8, 0x018C24, 15},
        {"slave_markers_18b18_zoom", 0x018C26, 0x018C68, 17},  {"slave_markers_18b18_sprite", 0x018C6A, 0x018CC0, 20},
        {"slave_markers_18b18_offset", 0x018CC2, 0x018CDE, 8},
    };
    ASSERT_EQ(slave_marker_families_fns_n, std::size(spans));
    for (uint32_t i = 0; i < slave_marker_families_fns_n; i++) {
        const qv_fn_desc& d = slave_marker_families_fns[i];
        EXPECT_STREQ(d.name, spans[i].name);
        EXPECT_EQ(d.entry, spans[i].entry) << d.name;
        EXPECT_EQ(d.last, spans[i].last) << d.name;
        EXPECT_EQ(d.insns, spans[i].count) << d.name;
    }
}

}  // namespace

}  // namespace families_test
