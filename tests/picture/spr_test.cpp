// Sprite generator: exact sprite-layer pixels from a small sprite RAM and tile
// ROM for flips, scaling, anchors, clip windows, priority, empty tiles, the
// register offsets and the list walk; hostile sprite RAM stays in bounds.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/board/board_fixture.h"
#include "tests/harness.h"
#include "tests/picture/picture_fixture.h"
#include "tests/temp_dir.h"

namespace spr_test {

namespace {

constexpr uint16_t L = 0x100;   // link word: last position

uint16_t px(int x, int y) { return spr_layer[y][x]; }
uint16_t grad(int colour, int row, int col) {
    uint8_t pen = pic_grad(row, col);
    return pen == 0xFF ? uint16_t(SPR_NONE) : uint16_t((colour << 8) | pen);
}
int drawn_pixels() {
    int n = 0;
    for (int y = 0; y < SPR_H; y++)
        for (int x = 0; x < SPR_W; x++) n += spr_layer[y][x] != SPR_NONE;
    return n;
}

using SprTest = PictureTest;

TEST_F(SprTest, FlipsAndScalingMapEveryDrawnPixelToItsSourcePixel) {
    struct flip_case {
        const char* name;
        uint16_t w, h;   // drawn size with flip bits
        int (*src_col)(int dx);
        int (*src_row)(int dy);
    };
    const flip_case cases[] = {
        {"plain", 16, 16, [](int x) { return x; }, [](int y) { return y; }},
        {"hflip", 0x8000 | 16, 16, [](int x) { return 15 - x; }, [](int y) { return y; }},
        {"vflip", 16, 0x8000 | 16, [](int x) { return x; }, [](int y) { return 15 - y; }},
        {"both", 0x8000 | 16, 0x8000 | 16, [](int x) { return 15 - x; }, [](int y) { return 15 - y; }},
        {"double width", 32, 16, [](int x) { return x / 2; }, [](int y) { return y; }},
        {"half height", 16, 8, [](int x) { return x; }, [](int y) { return 2 * y; }},
        {"x3 flipped", 0x8000 | 48, 16, [](int x) { return 15 - x / 3; }, [](int y) { return y; }},
        {"shrunk to 5", 5, 5, [](int x) { return x * 16 / 5; }, [](int y) { return y * 16 / 5; }},
    };
    for (const flip_case& c : cases) {
        SCOPED_TRACE(c.name);
        pic_entry(0, 1, 100, 50, c.w, c.h, 3);   // shape 1 (tile T_GRAD), colour 3
        pic_link(0, L | 0);
        EXPECT_EQ(spr_draw(), 1);
        int w = c.w & 0x3FF, h = c.h & 0x3FF;
        for (int dy = 0; dy < h; dy++)
            for (int dx = 0; dx < w; dx++)
                ASSERT_EQ(px(100 + dx, 50 + dy), grad(3, c.src_row(dy), c.src_col(dx))) << dx << "," << dy;
        // Nothing around it.
        for (int dx = -1; dx <= w; dx++) {
            EXPECT_EQ(px(100 + dx, 49), SPR_NONE);
            EXPECT_EQ(px(100 + dx, 50 + h), SPR_NONE);
        }
        for (int dy = 0; dy < h; dy++) {
            EXPECT_EQ(px(99, 50 + dy), SPR_NONE);
            EXPECT_EQ(px(100 + w, 50 + dy), SPR_NONE);
        }
    }
    // A drawn width or height of 0 draws nothing.
    pic_entry(0, 1, 100, 50, 0x8000, 16, 3);
    spr_draw();
    EXPECT_EQ(drawn_pixels(), 0);
}

TEST_F(SprTest, ShapesRunAcrossThenDownWithEmptyAndMissingTiles) {
    // Shape 9: 3 across, 2 down from tile-code index 100.
    pic_shape(9, 100, 3, 2);
    const uint16_t codes[6] = {T_SEVEN, 0x8000 | T_SEVEN, T_GRAD, T_CLEAR, 0x7FFF, T_PEN0};
    for (int i = 0; i < 6; i++) pic_tilecode(100 + uint32_t(i), codes[i]);
    pic_entry(0, 9, 0, 0, 48, 32, 0x0A);
    pic_link(0, L);
    spr_draw();
    EXPECT_EQ(px(0, 0), 0x0A07);
    EXPECT_EQ(px(15, 15), 0x0A07);
    EXPECT_EQ(px(16, 0), SPR_NONE);        // bit 15: empty tile
    EXPECT_EQ(px(31, 15), SPR_NONE);
    EXPECT_EQ(px(32 + 5, 2), grad(0x0A, 2, 5));
    EXPECT_EQ(px(5, 16 + 3), SPR_NONE);    // all pens 255
    EXPECT_EQ(px(16 + 4, 16 + 4), SPR_NONE);   // tile 0x7FFF lies past the ROM
    EXPECT_EQ(px(32 + 15, 31), 0x0A00);    // pen 0
    // Size 0 in the shape record means 16 tiles: tile-code indexes wrap at 0x8000.
    pic_shape(10, 0x7FFF, 0, 0);
    pic_tilecode(0x7FFF, T_SEVEN);
    pic_tilecode(0, T_PEN1);
    pic_entry(0, 10, 0, 0, 256, 256, 0);
    spr_draw();
    EXPECT_EQ(px(0, 0), 0x0007);
    EXPECT_EQ(px(16, 0), 0x0001);
}

TEST_F(SprTest, AnchorsScaleWithTheDrawnSizeAndBit8Negates) {
    struct anchor_case {
        uint16_t ax, ay, w, h;
        int left, top;   // where the sprite's top-left pixel lands for x 200, y 100
    };
    const anchor_case cases[] = {
        {8, 4, 16, 16, 192, 96},
        {8, 4, 32, 8, 184, 98},          // anchors scaled 2x and 0.5x
        {0x100 | 8, 0x100 | 4, 16, 16, 208, 104},
        {0x108, 0, 0x8000 | 16, 16, 208, 100},   // a flip does not move the anchor
        {0xFE00 | 3, 0, 16, 16, 197, 100},       // bits 9-15 are not part of it
    };
    for (const anchor_case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << " " << c.ay << " " << c.w << " " << c.h);
        pic_shape(1, T_SEVEN, 1, 1, c.ax, c.ay);
        pic_tilecode(T_SEVEN, T_SEVEN);
        pic_entry(0, 1, 200, 100, c.w, c.h, 0);
        pic_link(0, L);
        spr_draw();
        EXPECT_EQ(px(c.left, c.top), 0x0007);
        EXPECT_EQ(px(c.left - 1, c.top), SPR_NONE);
        EXPECT_EQ(px(c.left, c.top - 1), SPR_NONE);
        EXPECT_EQ(drawn_pixels(), (c.w & 0x3FF) * (c.h & 0x3FF));
    }
}

TEST_F(SprTest, ClipWindowsAndRegisterOffsets) {
    pic_clip(3, 104, 107, 52, 53);
    pic_entry(0, 2, 100, 50, 16, 16, 0x0300 | 1);   // window 3
    pic_link(0, L);
    spr_draw();
    EXPECT_EQ(drawn_pixels(), 4 * 2);
    EXPECT_EQ(px(104, 52), 0x0107);
    EXPECT_EQ(px(107, 53), 0x0107);
    EXPECT_EQ(px(103, 52), SPR_NONE);
    EXPECT_EQ(px(108, 53), SPR_NONE);

    // Offsets move sprites and windows alike: x offset -10, y offset 5.
    pic_offsets(-10, 5);
    EXPECT_EQ(spr_x_offset(), -10);
    EXPECT_EQ(spr_y_offset(), 5);
    spr_draw();
    EXPECT_EQ(drawn_pixels(), 8);
    EXPECT_EQ(px(114, 47), 0x0107);
    EXPECT_EQ(px(117, 48), 0x0107);

    // The register bits above 10 (x) and 9 (y) are not used.
    board_mem.spr_regs[1] = uint16_t(0xFC00 | 0x3F6);
    board_mem.spr_regs[0] = uint16_t(0xFE00 | ((5 - 32) & 0x1FF));
    EXPECT_EQ(spr_x_offset(), -10);
    EXPECT_EQ(spr_y_offset(), 5);
    board_mem.spr_regs[1] = 0x1FF;   // +511
    board_mem.spr_regs[0] = 0x0FF;   // +255 + 32
    EXPECT_EQ(spr_x_offset(), 511);
    EXPECT_EQ(spr_y_offset(), 287);

    // A window beyond the picture is cut to it; an inverted one shows nothing.
    pic_offsets(0, 0);
    pic_clip(4, -3000, 3000, -3000, 3000);
    pic_entry(0, 2, -8, 470, 16, 16, 0x0400 | 1);
    spr_draw();
    EXPECT_EQ(drawn_pixels(), 8 * 10);
    pic_clip(4, 300, 200, 0, 479);
    spr_draw();
    EXPECT_EQ(drawn_pixels(), 0);
}

TEST_F(SprTest, PriorityThenListOrderDecideWhatIsOnTop) {
    // Entry 0 (T_SEVEN, priority 2) first, entry 1 (T_PEN1, priority 1) later.
    pic_entry(0, 2, 10, 10, 16, 16, 0x21);
    pic_entry(1, 5, 18, 10, 16, 16, 0x12);
    pic_link(0, 0);
    pic_link(1, L | 1);
    spr_draw();
    EXPECT_EQ(px(20, 12), 0x0107);   // higher priority on top though listed first
    EXPECT_EQ(px(30, 12), 0x0201);
    // Equal priority: the later list position is on top.
    pic_entry(1, 5, 18, 10, 16, 16, 0x22);
    spr_draw();
    EXPECT_EQ(px(20, 12), 0x0201);
    EXPECT_EQ(px(12, 12), 0x0107);
}

TEST_F(SprTest, ListWalkFollowsPositionsUntilTheEndMarkOr256) {
    for (int e = 0; e < 4; e++) pic_entry(e, 2, int16_t(20 * e), 0, 16, 16, 0);
    // Positions 0, 1, 2 name entries 3, 1, 2; the third is the last.
    pic_link(0, 3);
    pic_link(1, 1);
    pic_link(2, L | 2);
    pic_link(3, 0);
    EXPECT_EQ(spr_draw(), 3);
    EXPECT_EQ(px(60, 0), 0x0007);
    EXPECT_EQ(px(20, 0), 0x0007);
    EXPECT_EQ(px(40, 0), 0x0007);
    EXPECT_EQ(px(0, 0), SPR_NONE);   // entry 0 is not in the list

    // The slave's usual list: entry 0, appended entries, then entry 0 again
    // marked last.
    for (int p = 0; p < 256; p++) pic_link(p, L);
    pic_link(0, 0);
    pic_link(1, 1);
    EXPECT_EQ(spr_draw(), 3);
    EXPECT_EQ(px(0, 0), 0x0007);

    // No end mark anywhere: 256 positions, then the walk stops.
    for (int p = 0; p < 256; p++) pic_link(p, 0x0FE);   // bits 9-15 clear, bit 8 clear
    EXPECT_EQ(spr_draw(), 256);
    // Entry numbers are taken modulo 256.
    pic_entry(255, 2, 300, 300, 16, 16, 0);
    pic_link(0, 0xFFFF);   // bit 8 set among others: last, entry 255
    EXPECT_EQ(spr_draw(), 1);
    EXPECT_EQ(px(300, 300), 0x0007);
}

TEST_F(SprTest, BoardKeepsTheGeneratorsCopiesOfTheSlavesWrites) {
    spr_ram_write(0x710000 + 2 * 3, 2, 0x1234);   // entry 0, word 3
    spr_ram_write(0x714000 + 2 * 7, 2, 0x0105);   // link word 7
    spr_ram_write(0x702400, 2, 0x00F8);           // clip window 0 x0, stored once
    spr_ram_write(0x718000, 2, 0xBEEF);           // only stored
    spr_ram_write(0x6FFFFE, 2, 0xDEAD);           // not sprite RAM: ignored
    EXPECT_EQ(board_mem.spr[3], 0x1234);
    EXPECT_EQ(board_mem.spr[0x8003], 0x1234);
    EXPECT_EQ(board_mem.spr[0x1007], 0x0105);
    EXPECT_EQ(board_mem.spr[0xA007], 0x0105);
    EXPECT_EQ(board_mem.spr[0x1200], 0x00F8);
    EXPECT_EQ(board_mem.spr[0xC000], 0xBEEF);
    EXPECT_EQ(board_mem.spr[0x7FFF], 0);
}

// The picture draws the link words and entries taken at the vertical blank,
// though the slave has started its next list since; the clip windows, the
// offsets, the shapes and the tile codes as they stand when it is drawn (the
// slave's blank handler rewrites windows after the take).
TEST_F(SprTest, TheListIsDrawnAsTakenAndTheWindowsAndOffsetsAsTheyStand) {
    pic_entry(1, 2, 100, 50, 16, 16, 0x0300 | 1);   // T_SEVEN, window 3
    pic_clip(3, 104, 111, 0, 479);
    pic_link(0, 0);
    pic_link(1, L | 1);
    pic_offsets(-10, 5);
    spr_latch_register();   // takes the list as it stands
    EXPECT_EQ(board_hooks.vblank, &spr_latch);
    // After the blank: the next list starts (every link word preset to the
    // end mark), entry 1 moves and changes window; window 3 moves and the
    // offsets change.
    for (int p = 0; p < 256; p++) pic_link(p, L);
    pic_entry(1, 2, 200, 50, 16, 16, 0x0400 | 1);
    pic_clip(3, 106, 120, 52, 479);
    pic_offsets(-4, 2);
    // Entry 1 as taken at x 100 + 4, y 50 - 2, cut by window 3 as it stands
    // (x 110-124, y 50-477): x 110-119, y 50-63.
    auto taken_drawn = [] {
        EXPECT_EQ(spr_draw(), 2);
        EXPECT_EQ(drawn_pixels(), 10 * 14);
        EXPECT_EQ(px(110, 50), 0x0107);
        EXPECT_EQ(px(119, 63), 0x0107);
        EXPECT_EQ(px(109, 50), SPR_NONE);
        EXPECT_EQ(px(110, 49), SPR_NONE);
    };
    taken_drawn();
    pic_shape(2, 0, 1, 1);   // now on tile-code index 0: the shape is read as it stands
    pic_tilecode(0, T_PEN1);
    spr_draw();
    EXPECT_EQ(px(110, 50), 0x0101);
    pic_shape(2, 2, 1, 1);

    // Another function on the board's hook leaves the taken list drawn;
    // calling spr_latch takes the list anew wherever it is called from.
    board_hooks.vblank = [] {};
    taken_drawn();
    spr_latch();
    EXPECT_EQ(spr_draw(), 1);   // entry 0 alone, marked last
    EXPECT_EQ(drawn_pixels(), 0);
    pic_link(0, 1);
    pic_link(1, L | 1);
    EXPECT_EQ(spr_draw(), 1);
    // Released: sprite RAM as it stands; the other hook is left in place.
    spr_latch_release();
    EXPECT_NE(board_hooks.vblank, nullptr);
    EXPECT_EQ(spr_draw(), 2);
    EXPECT_EQ(px(204, 48), 0x0107);   // entry 1 as it stands, window 4 the whole picture
    spr_latch_register();
    spr_latch_release();
    EXPECT_EQ(board_hooks.vblank, nullptr);

    // The take spans link words 0-255 and entries 0-255: a list of 256
    // positions without an end, each naming entry 255.
    pic_offsets(0, 0);
    for (int p = 0; p < 256; p++) pic_link(p, 0xFF);
    pic_entry(255, 2, 300, 300, 16, 16, 0);
    spr_latch();
    for (int p = 0; p < 256; p++) pic_link(p, L);
    pic_entry(255, 2, 0, 0, 16, 16, 0);
    EXPECT_EQ(spr_draw(), 256);
    EXPECT_EQ(px(300, 300), 0x0007);
    EXPECT_EQ(px(0, 0), SPR_NONE);
    spr_latch_release();
}

// A fresh board of either fixture (the tests' harness, the board tests')
// draws no list taken before it: a list taken in one test, then the fixture's
// clear, then a list written as the slave does: the picture is the new list.
TEST_F(SprTest, AFreshBoardDrawsNoListTakenBeforeIt) {
    struct fresh_case {
        const char* name;
        void (*clear)();
    };
    const fresh_case cases[] = {{"hx_fresh", hx_fresh}, {"board_test_clear", board_test_clear}};
    for (const fresh_case& fc : cases) {
        SCOPED_TRACE(fc.name);
        SetUp();
        pic_entry(0, 2, 100, 50, 16, 16, 0);   // T_SEVEN at (100, 50)
        pic_link(0, L | 0);
        spr_latch();
        EXPECT_EQ(spr_draw(), 1);
        EXPECT_EQ(px(100, 50), 0x0007);

        const bool master_held = qv_held(qvm_rt), slave_held = qv_held(qvs_rt);
        fc.clear();
        qv_set_held(qvm_rt, master_held);   // (the board tests' clear holds both)
        qv_set_held(qvs_rt, slave_held);
        // The picture's set-up again (offsets, windows, shapes and tile codes),
        // then another list: entry 1 at (300, 300).
        pic_offsets(0, 0);
        for (int j = 0; j < 16; j++) pic_clip(j, 0, SPR_W - 1, 0, SPR_H - 1);
        for (int k = 1; k < T_COUNT; k++) {
            pic_shape(k, uint16_t(k), 1, 1);
            pic_tilecode(uint32_t(k), uint16_t(k));
        }
        pic_entry(1, 2, 300, 300, 16, 16, 0);
        pic_link(0, L | 1);
        EXPECT_EQ(board_hooks.vblank, nullptr);
        EXPECT_EQ(spr_draw(), 1);
        EXPECT_EQ(drawn_pixels(), 16 * 16);
        EXPECT_EQ(px(300, 300), 0x0007);
        EXPECT_EQ(px(100, 50), SPR_NONE) << "the list taken before the clear";
    }
}

// Random sprite RAM, registers and list: every sprite RAM value is masked or
// bounded (the sanitizer build checks the accesses) and the walk ends.
TEST_F(SprTest, HostileSpriteRamStaysInBounds) {
    std::mt19937 rng(7);
    for (int round = 0; round < 3; round++) {
        for (uint16_t& w : board_mem.spr) w = uint16_t(rng());
        // Keep the drawn sizes modest so the round stays fast.
        for (int e = 0; e < 256; e++) {
            board_mem.spr[8 * e + 4] &= 0x803F;
            board_mem.spr[8 * e + 5] &= 0x803F;
        }
        board_mem.spr_regs[0] = uint16_t(rng());
        board_mem.spr_regs[1] = uint16_t(rng());
        int n = spr_draw();
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 256);
    }
    // Full-size sprites once, with the ROM absent: no tile is read.
    spr_rom_set(nullptr, 0);
    for (int e = 0; e < 256; e++) board_mem.spr[8 * e + 4] = board_mem.spr[8 * e + 5] = 0x83FF;
    spr_draw();
    EXPECT_EQ(drawn_pixels(), 0);
}

// A sprite ROM file that is missing keeps its place: the files after it
// still hold the tiles of their own rooms.
TEST(SprRom, FilesKeepTheirPlaceWhenOneIsMissing) {
    const board_rom_entry* table = nullptr;
    int n = board_rom_table(&table);
    uint32_t size0 = 0;
    const board_rom_entry* e1 = nullptr;
    for (int i = 0; i < n; i++) {
        if (!std::strcmp(table[i].role, "sprite0")) size0 = table[i].size;
        if (!std::strcmp(table[i].role, "sprite1")) e1 = &table[i];
    }
    if (!size0 || !e1 || size0 % 256) GTEST_SKIP() << "no sprite ROMs in the ROM table";
    char tmpl[] = "/tmp/ks_sprrom_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    std::string dir = tmpl;
    std::vector<std::string> files;
    std::vector<uint8_t> bytes;
    for (int i = 0; i < n; i++) {
        if (!table[i].required && &table[i] != e1) continue;
        bytes.assign(table[i].size, 0);
        if (&table[i] == e1)
            for (size_t k = 0; k < bytes.size(); k++) bytes[k] = uint8_t(k / 256);   // tile t of the file: pens t & 255
        std::string p = dir + "/" + table[i].file;
        FILE* f = std::fopen(p.c_str(), "wb");
        ASSERT_TRUE(f);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
        files.push_back(p);
    }
    ASSERT_TRUE(board_load(dir.c_str()));
    for (const std::string& p : files) std::remove(p.c_str());
    rmdir(dir.c_str());

    testing::internal::CaptureStderr();
    EXPECT_TRUE(spr_rom_load());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    uint32_t first1 = BOARD_SPRITE_ROM_ROOM / 256;   // sprite1's first tile
    EXPECT_EQ(spr_rom_tiles(), first1 + e1->size / 256);

    // Draw tile first1 + 3 (pens 3) and tile 2 (in the missing file: see-through).
    std::memset(&board_mem, 0, sizeof board_mem);
    for (int j = 0; j < 16; j++) pic_clip(j, 0, SPR_W - 1, 0, SPR_H - 1);
    pic_offsets(0, 0);
    pic_shape(1, 10, 2, 1);
    pic_tilecode(10, uint16_t(first1 + 3));
    pic_tilecode(11, 2);
    pic_entry(0, 1, 0, 0, 32, 16, 0);
    pic_link(0, 0x100);
    spr_draw();
    EXPECT_EQ(spr_layer[0][0], 0x0003);
    EXPECT_EQ(spr_layer[0][16], SPR_NONE);
    spr_rom_set(nullptr, 0);
    // Leave the board without ROM images again (a failed load drops them).
    testing::internal::CaptureStderr();
    EXPECT_FALSE(board_load((dir + "/gone").c_str()));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(board_opt_rom("sprite1", nullptr), nullptr);
}

// A list without sprite3's line (a role renamed, a line deleted) leaves
// sprite4 at its own place: each sprite ROM has its room of the board,
// 4,096 tiles, whatever the other lines say. Tile t of sprite n has pens
// 0x10 n + t % 16.
TEST(SprRom, AMissingLineMovesNoOtherSpriteRom) {
    const board_rom_entry* table = nullptr;
    int n = board_rom_table(&table);
    std::vector<board_rom_entry> keep(table, table + n);
    std::string text;
    for (const board_rom_entry& e : keep)
        if (std::strcmp(e.role, "sprite3"))
            text += std::string(e.role) + " " + e.file + " " + std::to_string(e.size) + " " +
                    (e.required ? "required" : "optional") + "\n";
    ASSERT_EQ(board_rom_table_use(text.data(), text.size()), n - 1);
    kstest::temp_dir dir;
    ASSERT_FALSE(dir.path.empty());
    std::vector<uint8_t> bytes;
    for (const board_rom_entry& e : keep) {
        int slot = !std::strcmp(e.role, "sprite2") ? 2 : !std::strcmp(e.role, "sprite4") ? 4 : -1;
        if (!e.required && slot < 0) continue;
        bytes.assign(e.size, 0);
        for (size_t k = 0; slot >= 0 && k < bytes.size(); k++) bytes[k] = uint8_t(0x10 * slot + k / 256 % 16);
        FILE* f = std::fopen((dir.path + "/" + e.file).c_str(), "wb");
        ASSERT_TRUE(f);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
    }
    bool loaded = board_load(dir.path.c_str());
    bool sprites = loaded && spr_rom_load();
    uint32_t tiles = spr_rom_tiles();
    std::memset(&board_mem, 0, sizeof board_mem);
    for (int j = 0; j < 16; j++) pic_clip(j, 0, SPR_W - 1, 0, SPR_H - 1);
    pic_offsets(0, 0);
    pic_shape(1, 10, 4, 1);
    const uint16_t codes[4] = {2 * 4096 + 3, 3 * 4096 + 1, 4 * 4096 + 5, 4 * 4096 + 4095};
    for (int i = 0; i < 4; i++) pic_tilecode(10 + uint32_t(i), codes[i]);
    pic_entry(0, 1, 0, 0, 64, 16, 0);
    pic_link(0, 0x100);
    if (sprites) spr_draw();
    uint16_t seen[4] = {spr_layer[0][0], spr_layer[0][16], spr_layer[0][32], spr_layer[0][48]};

    spr_rom_set(nullptr, 0);
    EXPECT_EQ(board_rom_table_use(nullptr, 0), n);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(board_load((dir.path + "/gone").c_str()));   // leaves the board without ROM images
    testing::internal::GetCapturedStderr();

    ASSERT_TRUE(loaded);
    ASSERT_TRUE(sprites);
    EXPECT_EQ(tiles, 5u * 4096);
    EXPECT_EQ(seen[0], 0x0023);     // sprite2, tile 3
    EXPECT_EQ(seen[1], SPR_NONE);   // sprite3 has no line: see-through
    EXPECT_EQ(seen[2], 0x0045);     // sprite4, tile 5
    EXPECT_EQ(seen[3], 0x004F);     // sprite4's last tile
}

// Sprite ROMs that give no tile are said in one line: none read ("missing"),
// or those read all shorter than one tile, named. Each case lists only its
// sprite lines; the files are in the folder as long as listed.
TEST_F(SprTest, SpriteRomsWithoutATileAreReportedOnce) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(spr_rom_load());   // the board has loaded no ROM files here
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[kbrd] sprite ROMs missing: no sprites\n");
    EXPECT_EQ(spr_rom_tiles(), 0u);

    const std::string none = ": no sprites\n";
    const struct {
        std::string list;
        const char* absent;   // a listed file not put in the folder
        uint32_t tiles;
        std::string err;
    } cases[] = {
        {"", nullptr, 0, "[kbrd] sprite ROMs missing" + none},
        {"sprite0 s0.bin 100 optional\n", "s0.bin", 0, "[kbrd] sprite ROMs missing" + none},
        {"sprite0 s0.bin 100 optional\n", nullptr, 0,
         "[kbrd] sprite ROM s0.bin holds less than one tile (100 of 256 bytes)" + none},
        {"sprite3 s3.bin 255 optional\n", nullptr, 0,
         "[kbrd] sprite ROM s3.bin holds less than one tile (255 of 256 bytes)" + none},
        {"sprite0 s0.bin 100 optional\nsprite5 s5.bin 1 optional\n", nullptr, 0,
         "[kbrd] sprite ROMs s0.bin, s5.bin hold less than one tile each" + none},
        {"sprite0 s0.bin 100 optional\nsprite5 s5.bin 1 optional\n", "s5.bin", 0,
         "[kbrd] sprite ROM s0.bin holds less than one tile (100 of 256 bytes)" + none},
        {"sprite0 s0.bin 256 optional\n", nullptr, 1, ""},
        {"sprite0 s0.bin 100 optional\nsprite2 s2.bin 300 optional\n", nullptr, 2 * 4096 + 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list + (c.absent ? std::string(" without ") + c.absent : ""));
        kstest::temp_dir dir;
        ASSERT_FALSE(dir.path.empty());
        testing::internal::CaptureStderr();
        int kept = board_rom_table_use(c.list.data(), c.list.size());
        const board_rom_entry* table = nullptr;
        board_rom_table(&table);
        for (int i = 0; i < kept; i++) {
            if (c.absent && !std::strcmp(table[i].file, c.absent)) continue;
            std::vector<uint8_t> bytes(table[i].size, 0x11);
            FILE* f = std::fopen((dir.path + "/" + table[i].file).c_str(), "wb");
            ASSERT_TRUE(f);
            ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
            std::fclose(f);
        }
        EXPECT_FALSE(board_load(dir.path.c_str()));   // the list has no program lines
        testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        bool sprites = spr_rom_load();
        std::string err = testing::internal::GetCapturedStderr();
        uint32_t tiles = spr_rom_tiles();
        spr_rom_set(nullptr, 0);
        board_rom_table_use(nullptr, 0);   // the built-in list, no images
        EXPECT_EQ(sprites, c.tiles > 0);
        EXPECT_EQ(tiles, c.tiles);
        EXPECT_EQ(err, c.err);
    }
}

}  // namespace

}  // namespace spr_test
