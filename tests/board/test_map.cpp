// Both 68000 memory maps: byte lanes, long splits, the one-byte-per-word
// memories, ROM write drops, mirrors, unmapped accesses and a sweep of the
// whole 24-bit space.
#include <string>
#include <vector>

#include "tests/board/board_fixture.h"

namespace test_map {

namespace {

constexpr int M = BOARD_MASTER, S = BOARD_SLAVE;

// A cell of board_mem a case presets or checks.
enum cell_kind { C_NONE, C_MPROG, C_SPROG, C_DATA, C_DATA2, C_MWORK, C_SWORK, C_SHARED, C_DPRAM, C_NVRAM,
                 C_SPR, C_PAL_RG, C_PAL_B, C_LINK, C_DSPRAM, C_DSPPORT, C_SPRREG, C_VIDEO };

uint32_t cell_get(cell_kind k, uint32_t i) {
    board_mem_t& m = board_mem;
    switch (k) {
    case C_MPROG: return m.mprog[i];
    case C_SPROG: return m.sprog[i];
    case C_DATA: return m.data[i];
    case C_DATA2: return m.data2[i];
    case C_MWORK: return m.mwork[i];
    case C_SWORK: return m.swork[i];
    case C_SHARED: return m.shared[i];
    case C_DPRAM: return m.dpram[i];
    case C_NVRAM: return m.nvram[i];
    case C_SPR: return m.spr[i];
    case C_PAL_RG: return m.pal_rg[i];
    case C_PAL_B: return m.pal_b[i];
    case C_LINK: return m.link[i];
    case C_DSPRAM: return m.dspram[i];
    case C_DSPPORT: return m.dsp_port[i];
    case C_SPRREG: return m.spr_regs[i];
    case C_VIDEO: return m.video_ctl;
    default: return 0;
    }
}

void cell_set(cell_kind k, uint32_t i, uint32_t v) {
    board_mem_t& m = board_mem;
    switch (k) {
    case C_MPROG: m.mprog[i] = uint16_t(v); break;
    case C_SPROG: m.sprog[i] = uint16_t(v); break;
    case C_DATA: m.data[i] = uint16_t(v); break;
    case C_DATA2: m.data2[i] = uint16_t(v); break;
    case C_MWORK: m.mwork[i] = uint16_t(v); break;
    case C_SWORK: m.swork[i] = uint16_t(v); break;
    case C_SHARED: m.shared[i] = uint16_t(v); break;
    case C_DPRAM: m.dpram[i] = uint8_t(v); break;
    case C_NVRAM: m.nvram[i] = uint8_t(v); break;
    case C_SPR: m.spr[i] = uint16_t(v); break;
    case C_PAL_RG: m.pal_rg[i] = uint16_t(v); break;
    case C_PAL_B: m.pal_b[i] = uint16_t(v); break;
    case C_LINK: m.link[i] = uint16_t(v); break;
    case C_DSPRAM: m.dspram[i] = uint16_t(v); break;
    case C_DSPPORT: m.dsp_port[i] = uint16_t(v); break;
    case C_SPRREG: m.spr_regs[i] = uint16_t(v); break;
    case C_VIDEO: m.video_ctl = uint16_t(v); break;
    default: break;
    }
}

struct map_case {
    const char* what;
    int cpu;
    uint32_t addr;
    int size;
    cell_kind preset;   // cell preset before the access (C_NONE: none)
    uint32_t pi, pv;
    bool write;         // write wv first, then read
    uint32_t wv;
    uint32_t read;      // expected read after the (optional) write
    cell_kind check;    // cell checked afterwards
    uint32_t ci, cv;
};

const map_case map_cases[] = {
    // Program ROMs: reads by lane, writes dropped.
    {"mprog word", M, 0x000200, 2, C_MPROG, 0x100, 0x4E75, false, 0, 0x4E75, C_NONE, 0, 0},
    {"mprog even byte", M, 0x000200, 1, C_MPROG, 0x100, 0x4E75, false, 0, 0x4E, C_NONE, 0, 0},
    {"mprog odd byte", M, 0x000201, 1, C_MPROG, 0x100, 0x4E75, false, 0, 0x75, C_NONE, 0, 0},
    {"mprog write dropped", M, 0x000200, 2, C_MPROG, 0x100, 0x4E75, true, 0xFFFF, 0x4E75, C_MPROG, 0x100, 0x4E75},
    {"mprog long write dropped", M, 0x0FFFFC, 4, C_MPROG, 0x7FFFF, 0x1111, true, 0, 0x00001111, C_MPROG, 0x7FFFF,
     0x1111},
    {"mprog top", M, 0x0FFFFE, 2, C_MPROG, 0x7FFFF, 0xCAFE, false, 0, 0xCAFE, C_NONE, 0, 0},
    {"sprog top", S, 0x07FFFE, 2, C_SPROG, 0x3FFFF, 0xBEEF, false, 0, 0xBEEF, C_NONE, 0, 0},
    {"sprog byte write dropped", S, 0x001001, 1, C_SPROG, 0x800, 0x1234, true, 0xFF, 0x34, C_SPROG, 0x800, 0x1234},
    {"slave has no ROM at 0x080000", S, 0x080000, 2, C_SPROG, 0, 0x1234, false, 0, 0, C_NONE, 0, 0},
    // Work RAMs: byte lanes, word at odd address, longs.
    {"mwork even byte write", M, 0x100010, 1, C_MWORK, 8, 0x1234, true, 0xAB, 0xAB, C_MWORK, 8, 0xAB34},
    {"mwork odd byte write", M, 0x100011, 1, C_MWORK, 8, 0x1234, true, 0xAB, 0xAB, C_MWORK, 8, 0x12AB},
    {"mwork word at odd address", M, 0x100011, 2, C_MWORK, 8, 0x1234, true, 0xBEEF, 0xBEEF, C_MWORK, 8, 0xBEEF},
    {"mwork long high half", M, 0x100000, 4, C_NONE, 0, 0, true, 0x12345678, 0x12345678, C_MWORK, 0, 0x1234},
    {"mwork long low half", M, 0x100000, 4, C_NONE, 0, 0, true, 0x12345678, 0x12345678, C_MWORK, 1, 0x5678},
    {"mwork long at odd address", M, 0x100003, 4, C_NONE, 0, 0, true, 0xA1B2C3D4, 0xA1B2C3D4, C_MWORK, 2, 0xC3D4},
    {"mwork top", M, 0x10FFFE, 2, C_MWORK, 0x7FFF, 0x7777, false, 0, 0x7777, C_NONE, 0, 0},
    {"master has no RAM at 0x110000", M, 0x110000, 2, C_NONE, 0, 0, true, 0x5555, 0, C_NONE, 0, 0},
    {"swork top", S, 0x13FFFE, 2, C_NONE, 0, 0, true, 0x2468, 0x2468, C_SWORK, 0x1FFFF, 0x2468},
    {"swork byte", S, 0x100101, 1, C_SWORK, 0x80, 0xAA55, true, 0x11, 0x11, C_SWORK, 0x80, 0xAA11},
    // Shared RAM: one memory for both.
    {"shared master", M, 0x90FFFE, 2, C_NONE, 0, 0, true, 0x1357, 0x1357, C_SHARED, 0x7FFF, 0x1357},
    {"shared slave sees master", S, 0x900010, 2, C_SHARED, 8, 0x0002, false, 0, 2, C_NONE, 0, 0},
    // Dual-port RAM: one byte per word on the odd address.
    {"dpram word read", M, 0xA00074, 2, C_DPRAM, 0x3A, 0xA6, false, 0, 0x00A6, C_NONE, 0, 0},
    {"dpram odd byte read", S, 0xA00075, 1, C_DPRAM, 0x3A, 0xA6, false, 0, 0xA6, C_NONE, 0, 0},
    {"dpram even byte read", M, 0xA00074, 1, C_DPRAM, 0x3A, 0xA6, false, 0, 0, C_NONE, 0, 0},
    {"dpram even byte write dropped", M, 0xA00074, 1, C_DPRAM, 0x3A, 0xA6, true, 0x12, 0, C_DPRAM, 0x3A, 0xA6},
    {"dpram odd byte write", M, 0xA00075, 1, C_DPRAM, 0x3A, 0xA6, true, 0x12, 0x12, C_DPRAM, 0x3A, 0x12},
    {"dpram word write keeps low byte", S, 0xA00074, 2, C_NONE, 0, 0, true, 0x1234, 0x0034, C_DPRAM, 0x3A, 0x34},
    {"dpram long write high word", S, 0xA0023C, 4, C_NONE, 0, 0, true, 0x00080040, 0x00080040, C_DPRAM, 0x11E, 0x08},
    {"dpram long write low word", M, 0xA0023C, 4, C_NONE, 0, 0, true, 0x00080040, 0x00080040, C_DPRAM, 0x11F, 0x40},
    {"dpram top", M, 0xA00FFF, 1, C_DPRAM, 0x7FF, 0x99, false, 0, 0x99, C_NONE, 0, 0},
    {"dpram ends at 0xA01000", M, 0xA01000, 2, C_DPRAM, 0, 0x99, true, 0x44, 0, C_DPRAM, 0, 0x99},
    // NVRAM window: image byte i at word 0x180000 + 2i.
    {"nvram word read", M, 0x180000 + 2 * 22, 2, C_NVRAM, 22, 0x5A, false, 0, 0x005A, C_NONE, 0, 0},
    {"nvram odd byte", M, 0x180001 + 2 * 22, 1, C_NVRAM, 22, 0x5A, false, 0, 0x5A, C_NONE, 0, 0},
    {"nvram even byte reads 0", M, 0x180000 + 2 * 22, 1, C_NVRAM, 22, 0x5A, false, 0, 0, C_NONE, 0, 0},
    {"nvram even byte write dropped", M, 0x180024, 1, C_NVRAM, 0x12, 0x77, true, 0x01, 0, C_NVRAM, 0x12, 0x77},
    {"nvram word write low byte", M, 0x180024, 2, C_NVRAM, 0x12, 0x77, true, 0xABCD, 0xCD, C_NVRAM, 0x12, 0xCD},
    {"nvram long is two words", M, 0x180010, 4, C_NONE, 0, 0, true, 0x11223344, 0x00220044, C_NVRAM, 9, 0x44},
    {"nvram top", M, 0x183FFE, 2, C_NVRAM, 0x1FFF, 0x31, false, 0, 0x31, C_NONE, 0, 0},
    {"nvram ends at 0x184000", M, 0x184000, 2, C_NONE, 0, 0, true, 0x3131, 0, C_NVRAM, 0, 0},
    {"slave has no NVRAM", S, 0x180000, 2, C_NVRAM, 0, 0x42, true, 0x11, 0, C_NVRAM, 0, 0x42},
    // Data ROMs.
    {"data both", S, 0x8FFFFE, 2, C_DATA, 0x7FFFF, 0x0F0F, true, 0, 0x0F0F, C_DATA, 0x7FFFF, 0x0F0F},
    {"data long", M, 0x800000, 4, C_DATA, 1, 0x5678, false, 0, 0x00005678, C_NONE, 0, 0},
    {"data2 first copy", M, 0xC00002, 2, C_DATA2, 1, 0xD2D2, false, 0, 0xD2D2, C_NONE, 0, 0},
    {"data2 second copy", M, 0xD00002, 2, C_DATA2, 1, 0xD2D2, false, 0, 0xD2D2, C_NONE, 0, 0},
    {"data2 top", M, 0xDFFFFF, 1, C_DATA2, 0x7FFFF, 0x1234, true, 0, 0x34, C_DATA2, 0x7FFFF, 0x1234},
    {"slave has no data2", S, 0xC00002, 2, C_DATA2, 1, 0xD2D2, false, 0, 0, C_NONE, 0, 0},
    // Sprite RAM and its two mirrors (either CPU).
    {"spr entry mirror", S, 0x710000, 2, C_NONE, 0, 0, true, 0x1111, 0x1111, C_SPR, 0x0000, 0x1111},
    {"spr entry mirror top", S, 0x711FFE, 2, C_NONE, 0, 0, true, 0x2222, 0x2222, C_SPR, 0x0FFF, 0x2222},
    {"spr no mirror past 0x712000", S, 0x712000, 2, C_SPR, 0x1000, 0x0BAD, true, 0x3333, 0x3333, C_SPR, 0x1000,
     0x0BAD},
    {"spr link mirror", S, 0x714000, 2, C_NONE, 0, 0, true, 0x0144, 0x0144, C_SPR, 0x1000, 0x0144},
    {"spr link mirror top", S, 0x7143FE, 2, C_NONE, 0, 0, true, 0x0155, 0x0155, C_SPR, 0x11FF, 0x0155},
    {"spr no mirror past 0x714400", S, 0x714400, 2, C_SPR, 0x1200, 0x0BAD, true, 0x6, 0x6, C_SPR, 0x1200, 0x0BAD},
    {"spr mirror byte lane", S, 0x710003, 1, C_SPR, 0x0001, 0xAB00, true, 0xCD, 0xCD, C_SPR, 0x0001, 0xABCD},
    {"spr master write mirrors", M, 0x710010, 2, C_NONE, 0, 0, true, 0x7777, 0x7777, C_SPR, 0x0008, 0x7777},
    {"spr plain upper", S, 0x718000, 2, C_NONE, 0, 0, true, 0x8888, 0x8888, C_SPR, 0xC000, 0x8888},
    {"spr lower direct", S, 0x700000, 2, C_NONE, 0, 0, true, 0x4321, 0x4321, C_SPR, 0x0000, 0x4321},
    // Palette planes (either CPU).
    {"palette rg", S, 0x740000, 2, C_NONE, 0, 0, true, 0xFF80, 0xFF80, C_PAL_RG, 0, 0xFF80},
    {"palette b top", M, 0x75FFFF, 1, C_PAL_B, 0x7FFF, 0x0100, true, 0x40, 0x40, C_PAL_B, 0x7FFF, 0x0140},
    // Slave video registers.
    {"sprite chip register", S, 0x720006, 2, C_NONE, 0, 0, true, 0x01FF, 0x01FF, C_SPRREG, 3, 0x01FF},
    {"sprite chip registers end", S, 0x720008, 2, C_NONE, 0, 0, true, 0x01FF, 0, C_SPRREG, 0, 0},
    {"master has no sprite chip registers", M, 0x720000, 2, C_SPRREG, 0, 0x12, true, 0x5, 0, C_SPRREG, 0, 0x12},
    {"video word", S, 0x760001, 1, C_VIDEO, 0, 0x0000, true, 0x40, 0x40, C_VIDEO, 0, 0x0040},
    {"video word only", S, 0x760002, 2, C_NONE, 0, 0, true, 0x40, 0, C_VIDEO, 0, 0},
    // Link RAM (slave).
    {"link RAM top", S, 0xB03FFE, 2, C_NONE, 0, 0, true, 0x1FF, 0x1FF, C_LINK, 0x1FFF, 0x1FF},
    {"link RAM ends", S, 0xB04000, 2, C_NONE, 0, 0, true, 0x1FF, 0, C_LINK, 0, 0},
    {"master has no link RAM", M, 0xB00000, 2, C_LINK, 0, 0x99, true, 0x1, 0, C_LINK, 0, 0x99},
    {"link registers without a chip", S, 0xB80000, 2, C_NONE, 0, 0, true, 0x1234, 0, C_NONE, 0, 0},
    // DSP windows without DSP hooks: plain storage.
    {"dsp RAM", M, 0x20FFFE, 2, C_NONE, 0, 0, true, 0xD5D5, 0xD5D5, C_DSPRAM, 0x7FFF, 0xD5D5},
    {"slave has no dsp RAM", S, 0x200000, 2, C_DSPRAM, 0, 0x1, true, 0x2, 0, C_DSPRAM, 0, 0x1},
    {"dsp control word", M, 0x400000, 2, C_NONE, 0, 0, true, 0x0020, 0x0020, C_DSPPORT, 0, 0x0020},
    {"dsp polygon byte", M, 0x440001, 1, C_NONE, 0, 0, true, 0x9C, 0x9C, C_DSPPORT, 1, 0x009C},
    {"dsp bank word", M, 0x4807FE, 2, C_NONE, 0, 0, true, 0x0A0A, 0x0A0A, C_DSPPORT, 2, 0x0A0A},
    {"dsp control is one word", M, 0x400002, 2, C_NONE, 0, 0, true, 0x0020, 0, C_DSPPORT, 0, 0},
    {"dsp bank window ends", M, 0x480800, 2, C_NONE, 0, 0, true, 0x1, 0, C_DSPPORT, 2, 0},
};

std::string case_name(const map_case& c) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s (%s %06X size %d)", c.what, c.cpu ? "slave" : "master", unsigned(c.addr),
                  c.size);
    return buf;
}

TEST_F(BoardTest, MapCases) {
    for (const map_case& c : map_cases) {
        board_test_clear();
        SCOPED_TRACE(case_name(c));
        if (c.preset != C_NONE) cell_set(c.preset, c.pi, c.pv);
        if (c.write) board_write(c.cpu, c.addr, c.size, c.wv);
        EXPECT_EQ(board_read(c.cpu, c.addr, c.size), c.read);
        if (c.check != C_NONE) {
            EXPECT_EQ(cell_get(c.check, c.ci), c.cv);
        }
    }
}

// The address is cut to 24 bits and a long wraps at the top of the space.
TEST_F(BoardTest, AddressesAreCutTo24Bits) {
    board_mem.mprog[0] = 0x1234;
    board_mem.mprog[1] = 0x5678;
    EXPECT_EQ(board_read(M, 0xFF000000, 4), 0x12345678u);
    board_write(S, 0x12900002, 2, 0xAAAA);
    EXPECT_EQ(board_mem.shared[1], 0xAAAA);
    // A long at 0xFFFFFE: its low word is the word at 0x000000.
    EXPECT_EQ(board_read(M, 0xFFFFFE, 4), 0x00001234u);
}

// Link chip registers reach the link hooks; byte writes are merged into the
// register's last written value.
uint16_t link_regs_seen[8];
int link_writes;
TEST_F(BoardTest, LinkRegistersGoThroughTheHooks) {
    link_writes = 0;
    board_hooks.link_reg_read = [](int reg) -> uint16_t { return uint16_t(0x4100 + reg); };
    board_hooks.link_reg_write = [](int reg, uint16_t v) {
        link_regs_seen[reg] = v;
        link_writes++;
    };
    EXPECT_EQ(board_read(S, 0xB8000A, 2), 0x4105u);
    EXPECT_EQ(board_read(S, 0xB80000, 1), 0x41u);
    EXPECT_EQ(board_read(S, 0xB8000F, 1), 0x07u);
    board_write(S, 0xB8000A, 2, 0x1234);
    EXPECT_EQ(link_regs_seen[5], 0x1234);
    board_write(S, 0xB8000B, 1, 0xFF);
    EXPECT_EQ(link_regs_seen[5], 0x12FF);
    board_write(S, 0xB8000A, 1, 0x00);
    EXPECT_EQ(link_regs_seen[5], 0x00FF);
    board_write(S, 0xB8000E, 4, 0x00010002);   // register 7, then 0xB80010: past the chip
    EXPECT_EQ(link_regs_seen[7], 0x0001);
    EXPECT_EQ(link_writes, 4);
}

// DSP windows: the hooks see byte and word accesses; unhandled ones fall
// back to plain storage.
struct dsp_access {
    uint32_t addr;
    int size;
    uint32_t value;
    bool write;
};
std::vector<dsp_access> dsp_log;
TEST_F(BoardTest, DspWindowsGoThroughTheHooks) {
    dsp_log.clear();
    board_hooks.dsp_read = [](uint32_t a, int size, uint32_t* v) {
        dsp_log.push_back({a, size, 0, false});
        if (a == 0x200202) return false;   // left to plain storage
        *v = 0xFFFF0000u | a;              // the board keeps only the access size
        return true;
    };
    board_hooks.dsp_write = [](uint32_t a, int size, uint32_t v) {
        dsp_log.push_back({a, size, v, true});
        return a != 0x200206;
    };
    board_mem.dspram[0x101] = 0x0001;
    EXPECT_EQ(board_read(M, 0x200202, 2), 0x0001u);
    EXPECT_EQ(board_read(M, 0x400000, 2), 0x0000u);
    EXPECT_EQ(board_read(M, 0x440001, 1), 0x01u);
    board_write(M, 0x440001, 1, 0x1AB);
    board_write(M, 0x480004, 4, 0x11112222);
    board_write(M, 0x200206, 2, 0x0001);
    EXPECT_EQ(board_mem.dspram[0x103], 0x0001);
    EXPECT_EQ(board_mem.dsp_port[2], 0);
    ASSERT_EQ(dsp_log.size(), 7u);
    EXPECT_EQ(dsp_log[2].addr, 0x440001u);
    EXPECT_EQ(dsp_log[2].size, 1);
    EXPECT_EQ(dsp_log[3].value, 0xABu);   // a byte write hands over the byte
    EXPECT_EQ(dsp_log[4].addr, 0x480004u);
    EXPECT_EQ(dsp_log[4].value, 0x1111u);
    EXPECT_EQ(dsp_log[5].addr, 0x480006u);
    EXPECT_EQ(dsp_log[5].value, 0x2222u);
    // The slave never reaches the DSP windows.
    board_read(S, 0x400000, 2);
    EXPECT_EQ(dsp_log.size(), 7u);
}

// Unmapped accesses read 0 and are reported, 24 lines for both CPUs together;
// 0x280000 takes writes quietly.
TEST_F(BoardTest, UnmappedNoticesAreCappedForBothCpus) {
    board_unmapped_count = 0;
    board_frame = 7;
    testing::internal::CaptureStderr();
    board_write(M, 0x280000, 2, 0x1234);
    EXPECT_EQ(board_read(M, 0x300000, 2), 0u);
    board_write(S, 0x300001, 1, 0x55);
    board_read(M, 0xE00000, 4);   // a long is two word accesses: two notices
    for (int i = 0; i < 30; i++) board_read(i & 1, 0xF00000 + 2 * i, 2);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_EQ(board_unmapped_count, 24);
    int lines = 0;
    for (char ch : out) lines += ch == '\n';
    EXPECT_EQ(lines, 24);
    EXPECT_EQ(out.rfind("[BX7] master unmapped read at 300000 (frame 7)\n", 0), 0u) << out;
    EXPECT_NE(out.find("[BX7] slave unmapped write at 300001 (frame 7)\n"), std::string::npos);
    EXPECT_NE(out.find("[BX7] master unmapped read at E00002 (frame 7)\n"), std::string::npos);
    EXPECT_EQ(out.find("280000"), std::string::npos);
}

// Every part of the 24-bit space, read and written with every size by both
// CPUs, stays inside board_mem (the sanitizer build checks the accesses),
// leaves the ROMs as they were and never stops.
uint64_t rom_sum() {
    uint64_t s = 0;
    auto add = [&](const uint16_t* p, size_t n) {
        for (size_t i = 0; i < n; i++) s = s * 31 + p[i];
    };
    add(board_mem.mprog, std::size(board_mem.mprog));
    add(board_mem.sprog, std::size(board_mem.sprog));
    add(board_mem.data, std::size(board_mem.data));
    add(board_mem.data2, std::size(board_mem.data2));
    return s;
}

TEST_F(BoardTest, SweepStaysInsideBoardMemory) {
    for (size_t i = 0; i < std::size(board_mem.mprog); i++) board_mem.mprog[i] = uint16_t(i * 3 + 1);
    for (size_t i = 0; i < std::size(board_mem.sprog); i++) board_mem.sprog[i] = uint16_t(i * 5 + 2);
    for (size_t i = 0; i < std::size(board_mem.data); i++) board_mem.data[i] = uint16_t(i * 7 + 3);
    for (size_t i = 0; i < std::size(board_mem.data2); i++) board_mem.data2[i] = uint16_t(i * 11 + 4);
    uint64_t before = rom_sum();
    // Offsets inside each 64 KB page: the dense start covers every small
    // window and its end (NVRAM, dual-port RAM, link RAM, registers), a
    // stride covers the rest, and the page's last bytes its end.
    std::vector<uint32_t> offs;
    for (uint32_t o = 0; o < 0x4100; o += 2) offs.push_back(o);
    for (uint32_t o = 0x4100; o < 0xFF00; o += 0x106) offs.push_back(o);
    for (uint32_t o = 0xFF00; o < 0x10000; o += 2) offs.push_back(o);
    uint32_t acc = 0;
    for (int cpu = 0; cpu < 2; cpu++) {
        for (uint32_t page = 0; page < 0x100; page++) {
            // Keep the hold lines where they are: they reset the slave runtime.
            if (cpu == M && page == 0x1E) continue;
            for (uint32_t o : offs) {
                uint32_t a = (page << 16) | o;
                acc += board_read(cpu, a, 1) + board_read(cpu, a + 1, 1) + board_read(cpu, a, 2) +
                       board_read(cpu, a + 1, 4);
                board_write(cpu, a, 1, 0xA5);
                board_write(cpu, a + 1, 1, 0x5A);
                board_write(cpu, a, 2, 0x1234);
                board_write(cpu, a + 1, 4, 0xFFFFFFFF);
            }
        }
    }
    // The master's 0x1E page, hold lines excluded.
    for (uint32_t a = 0x1E0000; a < 0x1F0000; a += 0x3E) {
        if ((a & 0x3E000) == 0x22000 || (a & 0x3E000) == 0x24000) continue;
        acc += board_read(M, a, 4);
        board_write(M, a, 4, 0xFFFFFFFF);
    }
    EXPECT_EQ(rom_sum(), before);
    EXPECT_EQ(board_unmapped_count, BOARD_UNMAPPED_NOTICES);
    (void)acc;
}

}  // namespace

}  // namespace test_map
