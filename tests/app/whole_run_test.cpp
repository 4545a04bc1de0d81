// Whole runs of both 68000 programs from power-on: every translated routine
// registered (the full manifests, no stubs), the board's own frame scheduler
// with its interrupts, the synthetic DSP programs, and a synthetic image of
// both programs (whole_image_build: code of the right lengths at every case,
// the vectors, and the tables that start-up, the main loops and the attract
// screens dispatch through, filled with translated routines of their role).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "board/board.h"
#include "cpu68k/qv.h"
#include "dsp/bx7dsp.h"
#include "dsp/bx7dsp_programs.h"
#include "dsp/c25.h"
#include "dsp/idc.h"
#include "tests/app/app_fixture.h"
#include "tests/dsp/e2e_programs.h"
#include "tests/harness.h"
#include "tests/whole_image.h"
#include "video/softpic.h"
#include "video/spr.h"

namespace whole_run_test {

namespace {

// Traps the runs may meet, each with its reason. A trap at a call cannot
// return: the program that took it stops with status 5 and stays stopped.
struct named_trap {
    int cpu;
    uint32_t from, to;
    const char* why;
};
// Today every routine the runs reach is translated: the list is empty. A
// routine of the runs' path that is not translated yet goes here as
// {cpu, call site, routine, "not translated yet: ..."}.
const std::vector<named_trap> named_traps = {};

struct trap_rec {
    int cpu;
    uint32_t frame, from, to;
    std::string text;
};
std::vector<trap_rec> traps;
void on_master_trap(uint32_t from, uint32_t to, const char* text) {
    traps.push_back({BOARD_MASTER, board_frame, from, to, text});
}
void on_slave_trap(uint32_t from, uint32_t to, const char* text) {
    traps.push_back({BOARD_SLAVE, board_frame, from, to, text});
}

const named_trap* named(const trap_rec& t) {
    for (const named_trap& n : named_traps)
        if (n.cpu == t.cpu && n.from == t.from && n.to == t.to) return &n;
    return nullptr;
}

std::string listing(const std::vector<trap_rec>& v) {
    std::string s;
    char line[200];
    for (const trap_rec& t : v) {
        std::snprintf(line, sizeof line, "%s f%u %06X -> %06X: %s\n", t.cpu == BOARD_MASTER ? "master" : "slave",
                      unsigned(t.frame), unsigned(t.from), unsigned(t.to), t.text.c_str());
        s += line;
    }
    return s;
}

// A program's end state: running, or stopped by a named trap at a call.
::testing::AssertionResult fine(int cpu) {
    qv_rt& rt = cpu == BOARD_MASTER ? qvm_rt : qvs_rt;
    int code = qv_fatal_code(rt);
    if (code == 0 && !qv_stopped(rt)) return ::testing::AssertionSuccess();
    for (const trap_rec& t : traps)
        if (t.cpu == cpu && named(t) && code == 5) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (cpu == BOARD_MASTER ? "master" : "slave") << " fatal " << code
                                         << (qv_stopped(rt) ? ", stopped" : "") << "; last trap: " << rt.last_trap;
}

uint16_t mw(uint32_t addr) { return uint16_t(hx_peek(BOARD_MASTER, addr, 2)); }
uint16_t sw(uint32_t addr) { return uint16_t(hx_peek(BOARD_SLAVE, addr, 2)); }

// Power-on with the trap hooks set; `warm`: the work RAM keeps the RAM
// signature of an earlier power-up check, as after a reset without power
// loss, so the reset code skips the check.
struct run {
    std::set<uint32_t> commands;   // (command << 16 | sub-command) the master posted
    std::set<uint16_t> demo_words;
    int main_loop_frame = -1;      // first frame with the main loop's frame interrupt
    bool cold_start = false;       // the reset code found no RAM signature
    bool dsp_complete = false;     // the DSP start-up's status line read COMPLETE
    std::vector<std::string> dsp_status;   // the status line's outcomes of the DSP start-ups, in order
    int dsp_stop_frame = -1;       // first frame after which the DSPs were stopped by an error
    uint64_t late_frame_ends = 0;  // DSP frames ended after frame 100
    int late_slave_frames = 0;     // frames after 100 that end with the slave DSP in its uploaded program

    bool start(bool warm) {
        if (!whole_run_power_on(false)) return false;
        traps.clear();
        qvm_rt.trap_hook = on_master_trap;
        qvs_rt.trap_hook = on_slave_trap;
        qvm_rt.quiet = qvs_rt.quiet = false;
        if (warm)
            for (uint32_t i = 0; i < 24; i++) hx_poke(BOARD_MASTER, 0x100000 + 2 * i, 2, mw(0x002474 + 2 * i));
        return true;
    }
    void frames(int n) {
        for (int f = 0; f < n; f++) {
            cold_start = cold_start || hx_peek(BOARD_MASTER, 0x100830, 1) == 0xFF;
            uint64_t ends = idc.frame_ends;
            board_run_frame();
            std::string status;
            for (uint32_t i = 0; i < 12; i++) status += char(hx_peek(BOARD_MASTER, 0x200054 + i, 1));
            dsp_complete = dsp_complete || status.compare(0, 8, "COMPLETE") == 0;
            for (const char* outcome : {"COMPLETE    ", "ERROR       ", "ABORT       "})
                if (status == outcome && status != last_status) dsp_status.push_back(status);
            last_status = status;
            if (dsp_stop_frame < 0 && bx7dsp_stopped()) dsp_stop_frame = int(board_frame);
            if (board_frame > 100) {
                late_frame_ends += idc.frame_ends - ends;
                late_slave_frames += c25_slave.pc >= 0x8000 && c25_slave.pc <= 0x8FFF;
            }
            if (main_loop_frame < 0 && qvm_cpu.irq_count[1] > 0) main_loop_frame = int(board_frame);
            if (main_loop_frame >= 0) {
                commands.insert(uint32_t(mw(0x900000)) << 16 | mw(0x900002));
                demo_words.insert(mw(0x100E00));
            }
        }
    }
    ~run() { qvm_rt.trap_hook = qvs_rt.trap_hook = nullptr; }

  private:
    std::string last_status;
};

// The slave DSP's program RAM holds the whole upload of the image.
::testing::AssertionResult slave_program_whole() {
    static const e2e::images im = e2e::build();
    for (size_t k = 0; k < im.slave.size(); k++)
        if (c25_slave.prog[0x8000 + k] != im.slave[k])
            return ::testing::AssertionFailure() << "slave program word " << k << " of " << im.slave.size();
    return ::testing::AssertionSuccess();
}

// Both DSPs ran their uploaded programs through the run: no DSP stopped,
// DSP frames kept ending past frame 100 and the slave DSP ended those frames
// in its uploaded program, which is whole.
void expect_dsp_programs_running(const run& r, int frames) {
    EXPECT_EQ(r.dsp_stop_frame, -1) << "the DSPs stopped after frame " << r.dsp_stop_frame;
    EXPECT_FALSE(bx7dsp_stopped());
    EXPECT_GT(r.late_frame_ends, uint64_t(frames - 100) / 2) << "DSP frames past frame 100";
    EXPECT_GT(r.late_slave_frames, (frames - 100) * 9 / 10) << "frames past 100 ending in the slave's program";
    EXPECT_TRUE(slave_program_whole());
    EXPECT_GE(c25_master.pc, 0x8000) << "the master DSP in its uploaded program";
}

// Power-on with zeroed RAM: the reset code finds no RAM signature and runs
// the power-up check: the DSP start-up (boot exchange with the synthetic DSP
// programs), the work RAM check, the slave check (the slave's test loop shows
// page 13 and answers), the shared RAM check; the program then starts again
// with the signature in place and reaches both main loops, and the attract
// screens run.
TEST(WholeRun, PowerOnRunsTheStartUpChecksIntoTheAttractScreens) {
    run r;
    ASSERT_TRUE(r.start(false));
    const int frames = 900;
    r.frames(frames);
    for (const trap_rec& t : traps) EXPECT_TRUE(named(t)) << listing({t});
    EXPECT_TRUE(fine(BOARD_MASTER));
    EXPECT_TRUE(fine(BOARD_SLAVE));
    EXPECT_EQ(board_frame, uint32_t(frames));
    EXPECT_TRUE(r.cold_start) << "the reset code found no RAM signature";
    // A cold start runs the DSP start-up twice (the power-up check's, then
    // the reset code's): both exchanges end in the status line's COMPLETE,
    // and the slave DSP, booted twice, runs its uploaded program from then on.
    EXPECT_TRUE(r.dsp_complete);
    EXPECT_EQ(r.dsp_status, (std::vector<std::string>{"COMPLETE    ", "COMPLETE    "}));
    expect_dsp_programs_running(r, frames);
    if (!traps.empty()) {
        std::printf("named traps met: %s", listing(traps).c_str());
        return;
    }
    // Every check passes; both programs reach their main loops.
    EXPECT_EQ(mw(0x900380), 2);
    EXPECT_EQ(mw(0x900382), 2);
    EXPECT_EQ(mw(0x900384), 2);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100830, 1), 0u) << "started again with the signature in place";
    ASSERT_GE(r.main_loop_frame, 0) << "the master's main loop";
    EXPECT_LT(r.main_loop_frame, 400);
    EXPECT_NEAR(qvm_cpu.irq_count[1], frames - r.main_loop_frame, 2);
    EXPECT_GT(qvs_cpu.irq_count[6], frames - r.main_loop_frame - 100) << "the slave's normal running";
    // The attract screens from the demo word 3 on.
    for (uint32_t c : {0x1002Cu, 0x10024u, 0x10025u, 0x10003u})
        EXPECT_TRUE(r.commands.count(c)) << std::hex << "command " << (c >> 16) << "/" << (c & 0xFFFF);
    for (uint16_t d : {3, 4}) EXPECT_TRUE(r.demo_words.count(d)) << "demo word " << d;
    EXPECT_EQ(board_unmapped_count, 0) << "every access of both programs lands on the board's memory";
}

// A reset that keeps the RAM signature: no power-up check; both main loops
// from the first frames, then hundreds of frames through the attract
// screens, which post their commands to the slave, whose command routines
// run the screens that the sub-command tables name.
TEST(WholeRun, BothMainLoopsRunThroughTheAttractScreens) {
    run r;
    ASSERT_TRUE(r.start(true));
    const int frames = 700;
    r.frames(frames);
    EXPECT_TRUE(traps.empty()) << listing(traps);
    EXPECT_EQ(qv_fatal_code(qvm_rt), 0) << qvm_rt.last_trap;
    EXPECT_EQ(qv_fatal_code(qvs_rt), 0) << qvs_rt.last_trap;
    EXPECT_FALSE(qv_stopped(qvm_rt));
    EXPECT_FALSE(qv_stopped(qvs_rt));
    EXPECT_EQ(board_frame, uint32_t(frames));
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100830, 1), 0u) << "a warm start";
    // One DSP start-up, COMPLETE; the DSP programs run for the whole run.
    EXPECT_EQ(r.dsp_status, std::vector<std::string>{"COMPLETE    "});
    expect_dsp_programs_running(r, frames);
    // The master: its main loop's frame interrupt at level 1, once a frame.
    ASSERT_GE(r.main_loop_frame, 0);
    EXPECT_LT(r.main_loop_frame, 120);
    EXPECT_EQ(board_irq[BOARD_MASTER].level[BOARD_SRC_VBLANK], 1);
    EXPECT_NEAR(qvm_cpu.irq_count[1], frames - r.main_loop_frame, 2);
    // The slave: its vertical blank of normal running at level 6, and its
    // main loop's frame counter once a frame.
    EXPECT_GT(qvs_cpu.irq_count[6], frames - 150);
    EXPECT_NEAR(sw(0x100006), qvs_cpu.irq_count[6], 8);
    // The attract screens: the opening screen (1/44, then 1/36), its follow-up
    // (1/37, then 1/3) and the command-3 screen (3/12), stepped by the demo
    // word from 3.
    for (uint32_t c : {0x1002Cu, 0x10024u, 0x10025u, 0x10003u, 0x3000Cu})
        EXPECT_TRUE(r.commands.count(c)) << std::hex << "command " << (c >> 16) << "/" << (c & 0xFFFF);
    for (uint16_t d : {3, 4, 5}) EXPECT_TRUE(r.demo_words.count(d)) << "demo word " << d;
    EXPECT_EQ(mw(0x100900), 0) << "no game state: no credit";
    EXPECT_EQ(board_unmapped_count, 0) << "every access of both programs lands on the board's memory";
}

// ---- the attract screen's picture -------------------------------------------------

// Longs and bytes as the slave reads them (words: sw).
uint32_t sl(uint32_t addr) { return hx_peek(BOARD_SLAVE, addr, 4); }
uint8_t sb(uint32_t addr) { return uint8_t(hx_peek(BOARD_SLAVE, addr, 1)); }
int ss(uint32_t addr) { return int16_t(sw(addr)); }

// The data ROM address of the source of base palette q (0-31), as the slave
// uploaded it: palettes 16-31 copy 0-15; palettes 1-8 come from the block
// 0x8A3A58 plus the offset words of 0x3DF0, 9-15 from the block's start;
// every screen set-up then replaces palette 0 by the scenery's choice
// (0x3E68, then 0x3E78) and palette 3 by the block's fourth palette.
uint32_t base_palette_source(uint32_t q) {
    const uint32_t block = 0x8A3A58;
    uint32_t r = q & 15;
    if (r == 0) {
        uint16_t index = sw(0x3E68 + (sw(0x901D80) >> 1));
        return block + uint32_t(ss(0x3E78 + uint16_t(2 * index)));
    }
    if (r == 3) return block + 3 * 768;
    if (r <= 8) return block + uint32_t(ss(0x3DF0 + 2 * r));
    return block;
}

// The picture that the sprite entries e (in list order) make by the sprite
// generator's rules: by priority (attribute bits 4-7), then list order; a
// shape's tiles across, then down, from its first tile code, bit 15 an empty
// tile; pen 255 see-through; the position less the anchor (bit 8 negates)
// and the register offsets; cut by the clip window of attribute bits 8-11;
// pens 0 and 1 in palette (colour ^ 15), the others in palette 16 +
// (colour ^ 15) (no polygons, no depth mixing); black where no sprite is.
// Drawn at their own size, or, for a shape of one tile of one pen, at any.
std::vector<uint8_t> expected_picture(const std::vector<uint32_t>& entries) {
    std::vector<uint8_t> rgb(size_t(SOFTPIC_W) * SOFTPIC_H * 3, 0);
    const std::vector<uint8_t>& tiles = whole_image_sprite_rom();
    auto pen_of = [&](uint16_t code, int row, int col) -> int {
        uint32_t t = code & 0x7FFF;
        if ((code & 0x8000) || 256 * t >= tiles.size()) return 255;
        return tiles[256 * t + 16 * size_t(row) + size_t(col)];
    };
    int xoff = int16_t(uint16_t(sw(0x720002) << 6)) >> 6;        // 10 bits, signed
    int yoff = (int16_t(uint16_t(sw(0x720000) << 7)) >> 7) + 32;  // 9 bits, signed
    std::vector<uint32_t> order = entries;
    auto attr = [](uint32_t e) { return sw(0x700000 + 16 * e + 12); };
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return ((attr(a) >> 4) & 15) < ((attr(b) >> 4) & 15);
    });
    for (uint32_t e : order) {
        auto w = [&](int k) { return sw(0x700000 + 16 * e + 2 * uint32_t(k)); };
        uint32_t shape = 0x704000 + 8 * (w(0) & 0x7FF);
        uint16_t first = sw(shape), size = sw(shape + 2);
        int across = (size >> 4) & 15 ? (size >> 4) & 15 : 16, down = size & 15 ? size & 15 : 16;
        int dw = w(4) & 0x3FF, dh = w(5) & 0x3FF;
        bool hflip = w(4) & 0x8000, vflip = w(5) & 0x8000;
        auto code = [&](int tx, int ty) { return sw(0x708000 + 2 * ((first + uint32_t(ty * across + tx)) & 0x7FFF)); };
        int pen0 = pen_of(code(0, 0), 0, 0);
        auto tile0 = tiles.begin() + 256 * long(code(0, 0) & 0x7FFF);
        bool solid = across == 1 && down == 1 && pen0 != 255 &&
                     std::all_of(tile0, tile0 + 256, [&](uint8_t p) { return p == pen0; });
        if (!solid && (dw != 16 * across || dh != 16 * down)) {
            ADD_FAILURE() << "entry " << e << " is drawn scaled";
            continue;
        }
        auto anchor = [](uint16_t a, int drawn, int natural) {
            int v = (a & 0xFF) * drawn / natural;
            return (a & 0x100) ? -v : v;
        };
        int left = int16_t(w(2)) - anchor(sw(shape + 4), dw, 16 * across) - xoff;
        int top = int16_t(w(3)) - anchor(sw(shape + 6), dh, 16 * down) - yoff;
        uint32_t clip = 0x702400 + 8 * ((w(6) >> 8) & 15);
        int cx0 = ss(clip) - xoff, cx1 = ss(clip + 2) - xoff, cy0 = ss(clip + 4) - yoff, cy1 = ss(clip + 6) - yoff;
        uint32_t colour = w(6) & 15;
        for (int dy = 0; dy < dh; dy++)
            for (int dx = 0; dx < dw; dx++) {
                int x = left + dx, y = top + dy;
                if (x < 0 || y < 0 || x >= SOFTPIC_W || y >= SOFTPIC_H || x < cx0 || x > cx1 || y < cy0 || y > cy1)
                    continue;
                int sx = solid ? 0 : hflip ? dw - 1 - dx : dx, sy = solid ? 0 : vflip ? dh - 1 - dy : dy;
                int pen = pen_of(code(sx / 16, sy / 16), sy % 16, sx % 16);
                if (pen == 255) continue;
                uint32_t palette = pen > 1 ? 16 + (colour ^ 15) : colour ^ 15;
                uint32_t src = base_palette_source(palette) + 3 * uint32_t(pen);
                uint8_t* out = &rgb[3 * (size_t(y) * SOFTPIC_W + size_t(x))];
                for (uint32_t k = 0; k < 3; k++) out[k] = sb(src + k);
            }
    }
    return rgb;
}

// The synthetic image as a ROM folder of the program: every file of the ROM
// table that the image has (the ROM pairs split into their even and odd
// bytes, the DSP ROM, the point ROM, the first sprite ROM file), each of the
// table's size (the ROMs padded with zeros, the sprite ROM with see-through
// pens). Empty on failure.
std::string image_rom_folder(apptest::temp_dir& t) {
    static const e2e::images im = e2e::build();
    std::string dir = apptest::make_dir(t, "roms");
    const board_rom_entry* table = nullptr;
    int n = board_rom_table(&table);
    struct pair_of {
        const char* role;
        const uint16_t* words;
        int half;
    };
    const pair_of pairs[] = {{"mprog-even", board_mem.mprog, 0}, {"mprog-odd", board_mem.mprog, 1},
                             {"sprog-even", board_mem.sprog, 0}, {"sprog-odd", board_mem.sprog, 1},
                             {"data-even", board_mem.data, 0},   {"data-odd", board_mem.data, 1},
                             {"data2-even", board_mem.data2, 0}, {"data2-odd", board_mem.data2, 1}};
    for (int i = 0; i < n; i++) {
        const board_rom_entry& e = table[i];
        std::string role = e.role;
        std::vector<uint8_t> bytes;
        for (const pair_of& p : pairs)
            if (role == p.role) {
                bytes.resize(e.size);
                for (uint32_t k = 0; k < e.size; k++) bytes[k] = uint8_t(p.half ? p.words[k] : p.words[k] >> 8);
            }
        if (role == "dsp") bytes = im.p41;
        if (role == "point") bytes = im.point;
        if (role == "sprite0") bytes = whole_image_sprite_rom();
        if (bytes.empty()) continue;
        bytes.resize(e.size, role == "sprite0" ? SPR_PEN_CLEAR : 0);
        if (!apptest::write_file(t, dir + "/" + e.file, bytes)) return "";
    }
    return dir;
}

// The attract screen 1/36 with its 21 sprites is up.
bool attract_sprites_shown() {
    return (board_mem.video_ctl & 0x40) && sw(0x900000) == 1 && sw(0x900002) == 36 && sw(0x90189E) == 21;
}

// Runs frames until it is (600 at most); the frames run.
int run_to_attract_sprites() {
    int frame = 0;
    while (frame < 600 && !attract_sprites_shown()) {
        board_run_frame();
        frame++;
    }
    return frame;
}

// From power-on (the power-up check, then the attract screens), the first
// screen that draws sprites, 1/36: the sprite group of ten descriptors that
// its set-up's shape set and palettes colour. The picture composed after the
// first frame that shows it holds the group where the slave put it, in the
// palettes that the slave uploaded from the ROM, and nothing else; though by
// then the slave has begun its next list, the picture draws the list taken
// at the vertical blank. The built program over the image as a ROM folder
// writes the same picture for that frame.
TEST(WholeRun, PowerOnDrawsTheAttractScreensSpritesIntoThePicture) {
    ASSERT_TRUE(whole_run_power_on(true));
    int frame = run_to_attract_sprites();
    ASSERT_TRUE(attract_sprites_shown()) << "the screen 1/36 with its sprites is not shown by frame " << frame;
    EXPECT_FALSE(qv_stopped(qvm_rt));
    EXPECT_FALSE(qv_stopped(qvs_rt));

    // The slave's list of the frame: entry 0, the group twice (the screen
    // routine and its drawing phase each put it), 21 entries, as the ten
    // descriptors at 0x92B6 say with no shake offset.
    EXPECT_EQ(sl(0x902702), 0u);
    std::vector<uint32_t> list;
    for (uint32_t e = 0; e <= 20; e++) list.push_back(e);
    for (uint32_t e = 1; e <= 20; e++)
        for (uint32_t k = 0; k < 8; k++) {
            uint32_t d = 0x0092B6 + 12 * ((e - 1) % 10);
            uint16_t want = k == 0 ? sw(d) : k >= 2 && k <= 6 ? sw(d + 2 * (k - 1)) : 0;
            ASSERT_EQ(sw(0x700000 + 16 * e + 2 * k), want) << "entry " << e << " word " << k;
        }
    // Sprite RAM itself: the slave's next list has begun (its start presets
    // every link word to the end mark), so it lists fewer entries.
    uint32_t listed = 0;
    while (listed < 256 && !(sw(0x702000 + 2 * listed++) & 0x100)) {
    }
    EXPECT_LT(listed, 21u) << "the picture shows the list as the vertical blank found it";

    softpic_compose();
    std::vector<uint8_t> want = expected_picture(list);
    std::vector<uint8_t> got(softpic_rgb, softpic_rgb + sizeof softpic_rgb);
    size_t wrong = 0, lit = 0;
    for (size_t i = 0; i < want.size(); i += 3) {
        lit += got[i] || got[i + 1] || got[i + 2];
        if (std::equal(want.begin() + long(i), want.begin() + long(i) + 3, got.begin() + long(i))) continue;
        if (wrong++ < 5)
            ADD_FAILURE() << "pixel " << (i / 3) % SOFTPIC_W << "," << (i / 3) / SOFTPIC_W << ": " << int(got[i]) << " "
                          << int(got[i + 1]) << " " << int(got[i + 2]) << ", want " << int(want[i]) << " "
                          << int(want[i + 1]) << " " << int(want[i + 2]);
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(lit, size_t(SOFTPIC_W) * SOFTPIC_H) << "the backdrop covers the picture";

    // Palettes 32-63 as the uploads took them from the ROM (palette set 0,
    // scene variant 0): rows 0-15 of the entry at 0xDCFC (even palettes) and
    // of the entry that the first long of 0xE00C names (odd palettes); blue
    // sources one byte a colour, red/green sources a word, row r 0x100
    // (0x200) bytes below row 0. Colours 137 and 138 of palette 63 are the
    // flashing colours that every vertical blank sets.
    for (uint32_t odd = 0; odd < 2; odd++) {
        uint32_t entry = odd ? sl(0xE00C) : 0xDCFC;
        uint32_t blue = sl(entry), rg = sl(entry + 8);
        for (uint32_t r = 0; r < 16; r++)
            for (uint32_t c = 0; c < 256; c++) {
                uint32_t colour = 256 * (32 + 2 * r + odd) + c;
                if (colour == 16265 || colour == 16266) continue;
                ASSERT_EQ(board_mem.pal_rg[colour], sw(rg - 0x200 * r + 2 * c)) << colour;
                ASSERT_EQ(board_mem.pal_b[colour] & 0xFF, sb(blue - 0x100 * r + c)) << colour;
            }
    }

    // The built program over the image as a ROM folder, to the same frame.
    if (access(kestrun_path().c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built";
    apptest::temp_dir t;
    std::string roms = image_rom_folder(t);
    ASSERT_FALSE(roms.empty());
    std::string shots = t.path + "/shots", n = std::to_string(frame);
    run_result r = run_kestrun({roms, "--frames", n, "--shots", shots, n});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(apptest::sanitizer_report(r.err)) << r.err;
    char name[32];
    std::snprintf(name, sizeof name, "/frame_%06d.ppm", frame);
    std::string ppm = read_file(shots + name);
    std::string head = "P6\n496 480\n255\n";
    ASSERT_EQ(ppm.size(), head.size() + got.size()) << r.err;
    EXPECT_EQ(ppm.compare(0, head.size(), head), 0);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), ppm.begin() + long(head.size()),
                           [](uint8_t a, char b) { return a == uint8_t(b); }))
        << "the program's picture of frame " << frame << " differs from the in-process one";
}

// A shake offset posted into the shared RAM before each of five frames of the
// screen 1/36, as the shake element posts it in the slave's pass: the slave
// puts its sprites with the offset (slave_sprite_put adds it) and its
// vertical blank moves clip windows 4 and 5 by it. The image here gives two
// of the group's sprites windows 4 and 5 that cut through them. Each
// picture, composed after its frame, shows the list as the vertical blank
// found it with the windows as they stand in sprite RAM then: both carry the
// frame's offset, so the cut edges move with the sprites.
TEST(WholeRun, AShakeMovesClipWindows4And5WithTheSpritesInThePicture) {
    ASSERT_TRUE(whole_run_power_on(true));
    const int S = BOARD_SLAVE;
    // Descriptor 1 (2 x 2 tiles at x 240-271, y 80-111) in window 4,
    // descriptor 4 (3 x 1 at x 440-487, y 80-95) in window 5; the clip table's
    // records 4 and 5 (0x3BB0) cut both on every side.
    const uint32_t group = 0x0092B6, table = 0x003B90;
    hx_rom_w16(S, group + 12 * 1 + 10, uint16_t(0x0400 | sw(group + 12 * 1 + 10)));
    hx_rom_w16(S, group + 12 * 4 + 10, uint16_t(0x0500 | sw(group + 12 * 4 + 10)));
    const uint16_t rom_windows[2][4] = {{250, 262, 85, 100}, {450, 475, 82, 92}};
    for (uint32_t j = 0; j < 2; j++)
        for (uint32_t k = 0; k < 4; k++) hx_rom_w16(S, table + 8 * (4 + j) + 2 * k, rom_windows[j][k]);

    int frame = run_to_attract_sprites();
    ASSERT_TRUE(attract_sprites_shown()) << "the screen 1/36 with its sprites is not shown by frame " << frame;
    std::vector<uint32_t> list;
    for (uint32_t e = 0; e <= 20; e++) list.push_back(e);

    const int shakes[5][2] = {{3, 2}, {6, -1}, {9, 4}, {12, -3}, {0, 0}};
    for (const auto& shake : shakes) {
        SCOPED_TRACE(testing::Message() << "frame " << frame << ", shake " << shake[0] << "," << shake[1]);
        hx_poke(BOARD_MASTER, 0x902702, 2, uint16_t(shake[0]));
        hx_poke(BOARD_MASTER, 0x902704, 2, uint16_t(shake[1]));
        board_run_frame();
        frame++;
        ASSERT_TRUE(attract_sprites_shown());
        // The list of the frame: the group put with the offset.
        for (uint32_t e = 1; e <= 20; e++) {
            uint32_t d = group + 12 * ((e - 1) % 10);
            ASSERT_EQ(sw(0x700000 + 16 * e + 4), uint16_t(sw(d + 2) + shake[0])) << "entry " << e;
            ASSERT_EQ(sw(0x700000 + 16 * e + 6), uint16_t(sw(d + 4) + shake[1])) << "entry " << e;
        }
        // Windows 4 and 5 in sprite RAM: the ROM's moved by the same offset.
        for (uint32_t j = 0; j < 2; j++)
            for (uint32_t k = 0; k < 4; k++)
                EXPECT_EQ(ss(0x702400 + 8 * (4 + j) + 2 * k), rom_windows[j][k] + shake[k / 2]) << 4 + j << " " << k;
        uint32_t listed = 0;
        while (listed < 256 && !(sw(0x702000 + 2 * listed++) & 0x100)) {
        }
        EXPECT_LT(listed, 21u) << "the slave's next list has begun";

        softpic_compose();
        std::vector<uint8_t> want = expected_picture(list);
        size_t wrong = 0;
        for (size_t i = 0; i < want.size(); i += 3) {
            if (std::equal(want.begin() + long(i), want.begin() + long(i) + 3, softpic_rgb + i)) continue;
            if (wrong++ < 5)
                ADD_FAILURE() << "pixel " << (i / 3) % SOFTPIC_W << "," << (i / 3) / SOFTPIC_W << ": "
                              << int(softpic_rgb[i]) << " " << int(softpic_rgb[i + 1]) << " " << int(softpic_rgb[i + 2])
                              << ", want " << int(want[i]) << " " << int(want[i + 1]) << " " << int(want[i + 2]);
        }
        EXPECT_EQ(wrong, 0u);
    }
}

// Over a zero-filled program image the reset vector names address 0 with A7
// 0: the runtime traps at that first dispatch, the master returns from its
// entry and stays stopped for the rest of the run; the slave is never
// released. The program ends such a run with status 8.
TEST(WholeRun, AZeroImageStopsTheMasterAtTheResetVector) {
    ASSERT_TRUE(whole_run_power_on(false, true));
    traps.clear();
    qvm_rt.trap_hook = on_master_trap;
    qvs_rt.trap_hook = on_slave_trap;
    testing::internal::CaptureStderr();
    for (int f = 0; f < 5; f++) board_run_frame();
    std::string err = testing::internal::GetCapturedStderr();
    qvm_rt.trap_hook = qvs_rt.trap_hook = nullptr;
    ASSERT_EQ(traps.size(), 1u) << listing(traps);
    EXPECT_EQ(traps[0].cpu, BOARD_MASTER);
    EXPECT_EQ(traps[0].frame, 0u);
    EXPECT_EQ(traps[0].to, 0u);
    EXPECT_EQ(traps[0].text, "jump to an address that is no known instruction");
    EXPECT_TRUE(qv_stopped(qvm_rt));
    EXPECT_EQ(qv_fatal_code(qvm_rt), 0);
    EXPECT_FALSE(qv_stopped(qvs_rt));
    EXPECT_EQ(qvs_cpu.irq_count[6], 0);
    EXPECT_NE(err.find("the program returned from its entry (frame 0)"), std::string::npos) << err;
    EXPECT_EQ(board_frame, 5u);

    // The program over zero ROM files.
    apptest::temp_dir t;
    std::string dir = apptest::rom_folder(t, "zero", [](std::vector<uint8_t>& m) { std::fill(m.begin(), m.end(), 0); });
    ASSERT_FALSE(dir.empty());
    run_result r = run_kestrun({dir, "--frames", "3"});
    EXPECT_EQ(r.status, APP_EXIT_STOPPED) << r.err;
    EXPECT_NE(r.err.find("[kbrd] the master 68000 program stopped during the run"), std::string::npos) << r.err;
}

// A DSP ROM that holds no program (one byte repeated), or none of this
// game's DSP programs, is said at load: the plain line, or the translator's
// lines and then what they mean. When the master's start-up releases the
// DSPs they stay held, with no line of a DSP that stops at its first step.
TEST(WholeRun, ADspRomWithoutAProgramIsSaidOnceThroughTheRelease) {
    const std::string none = ": the DSPs run no program, so there is no 3D picture";
    const struct {
        const char* what;
        std::vector<uint8_t> rom;
        std::string line;   // the one "[BX7DSP]" line
        bool translator;    // the translator's lines come before it
    } cases[] = {
        {"all 00", std::vector<uint8_t>(8192, 0x00),
         "[BX7DSP] the DSP ROM p41.bin holds no program (every byte is 00)" + none, false},
        {"all FF", std::vector<uint8_t>(8192, 0xFF),
         "[BX7DSP] the DSP ROM p41.bin holds no program (every byte is FF)" + none, false},
        {"another program", apptest::pattern(8192, 0x5A),
         "[BX7DSP] the DSP programs of the DSP ROM p41.bin and the data ROM are not this game's" + none, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(whole_run_power_on(false));
        testing::internal::CaptureStderr();
        // As the program loads them: the DSP side, then the programs.
        bx7dsp_load_images(c.rom.data(), uint32_t(c.rom.size()), nullptr, 0);
        EXPECT_FALSE(bx7dsp_load_programs_images(c.rom.data(), uint32_t(c.rom.size()), board_mem.data,
                                                 sizeof board_mem.data / sizeof board_mem.data[0]));
        bool released = false;
        for (int f = 0; f < 300; f++) {
            board_run_frame();
            released = released || !dsp_held();
        }
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(released) << "the master's start-up releases the DSPs";
        EXPECT_FALSE(bx7dsp_stopped());
        EXPECT_EQ(c25_master.insn_count, 0u);
        EXPECT_EQ(c25_slave.insn_count, 0u);
        std::vector<std::string> dsp_lines, translator_lines;
        for (const std::string& l : apptest::lines_of(err)) {
            if (l.rfind("[BX7", 0) == 0) dsp_lines.push_back(l);
            if (l.rfind("[DSP] ", 0) == 0) translator_lines.push_back(l);
        }
        EXPECT_EQ(dsp_lines, std::vector<std::string>{c.line}) << err;
        if (c.translator) {
            EXPECT_FALSE(translator_lines.empty()) << err;
            EXPECT_LT(err.rfind("[DSP] "), err.find(c.line)) << err;
        } else {
            EXPECT_TRUE(translator_lines.empty()) << err;
        }
    }
    hx_fresh();
}

// The tables lie outside every function's span, or, where they stand among
// code, keep the span decoding as it is over the code alone.
TEST(WholeRun, TheTablesLeaveSpanDecodingAsItIs) {
    auto decode_lines = [](bool tables) {
        hx_fresh();
        whole_image_code(BOARD_MASTER);
        whole_image_code(BOARD_SLAVE);
        if (tables) {
            EXPECT_EQ(whole_image_build(), 0u);
        }
        qv_init(qvm_rt);
        qv_init(qvs_rt);
        testing::internal::CaptureStderr();
        qv_decode_spans();
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(decode_lines(true), decode_lines(false));
    // Tables of their own room (not read as code).
    EXPECT_EQ(whole_image_code_at(BOARD_MASTER, 0x050000, 0x052000), 0u);
    EXPECT_EQ(whole_image_code_at(BOARD_SLAVE, 0x030000, 0x030020), 0u);
    EXPECT_EQ(whole_image_code_at(BOARD_SLAVE, 0x00DCFC, 0x00E01C), 0u);
    // The video set-up's registers and clip windows, the palette selection's
    // first table, the sprite group's descriptors behind their decoded row.
    for (auto [lo, hi] : {std::pair{0x003B4Eu, 0x003B56u}, {0x003B90u, 0x003C10u}, {0x003E68u, 0x003E78u},
                          {0x0092BEu, 0x00932Eu}})
        EXPECT_EQ(whole_image_code_at(BOARD_SLAVE, lo, hi), 0u) << std::hex << lo;
    hx_fresh();
}

}  // namespace

}  // namespace whole_run_test
