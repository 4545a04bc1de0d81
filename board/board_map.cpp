// The two 68000 memory maps. board_read / board_write decode an access by one
// table lookup on address bits 16-23 and a switch on the region kind; the
// 68000 runtimes reach the plain pages (board_plain_page) directly and bring
// every other access here. Every index into board_mem is masked to its
// array, so no address reaches past it.
#include <array>
#include <cstdio>

#include "board/board_int.h"

board_mem_t board_mem;
int board_unmapped_count;
uint16_t board_link_reg_last[8];

namespace {

enum region : uint8_t {
    R_NONE,      // nothing answers: reads 0, notice
    R_MPROG,     // master program ROM 0x000000-0x0FFFFF
    R_SPROG,     // slave program ROM 0x000000-0x07FFFF
    R_DATA,      // data ROM 0x800000-0x8FFFFF
    R_DATA2,     // second data ROM 0xC00000-0xDFFFFF (1 MB seen twice)
    R_MWORK,     // master work RAM 0x100000-0x10FFFF
    R_SWORK,     // slave work RAM 0x100000-0x13FFFF
    R_SHARED,    // shared RAM 0x900000-0x90FFFF
    R_DPRAM,     // dual-port RAM 0xA00000-0xA00FFF
    R_NVRAM,     // NVRAM window 0x180000-0x183FFF
    R_IRQ,       // interrupt controller and control registers 0x1C0000-0x1FFFFF
    R_DSPRAM,    // DSP shared RAM 0x200000-0x20FFFF
    R_DSPPORT,   // DSP port words 0x400000, 0x440000, 0x480000-0x4807FF
    R_SINK,      // 0x280000 page: writes accepted without effect
    R_SPR,       // sprite RAM 0x700000-0x71FFFF
    R_SPRREG,    // sprite chip registers 0x720000-0x720007
    R_PAL_RG,    // palette red/green plane 0x740000-0x74FFFF
    R_PAL_B,     // palette blue plane 0x750000-0x75FFFF
    R_VIDEO,     // video control word 0x760000
    R_LINK,      // link RAM 0xB00000-0xB03FFF
    R_LINKREG,   // link chip registers 0xB80000-0xB8000F
};

using page_table = std::array<uint8_t, 256>;

constexpr void pages(page_table& t, unsigned first, unsigned last, region r) {
    for (unsigned p = first; p <= last; p++) t[p] = r;
}

constexpr page_table board_master_pages() {
    page_table t{};
    pages(t, 0x00, 0x0F, R_MPROG);
    pages(t, 0x10, 0x10, R_MWORK);
    pages(t, 0x18, 0x18, R_NVRAM);
    pages(t, 0x1C, 0x1F, R_IRQ);
    pages(t, 0x20, 0x20, R_DSPRAM);
    pages(t, 0x28, 0x28, R_SINK);
    pages(t, 0x40, 0x40, R_DSPPORT);
    pages(t, 0x44, 0x44, R_DSPPORT);
    pages(t, 0x48, 0x48, R_DSPPORT);
    pages(t, 0x70, 0x71, R_SPR);
    pages(t, 0x74, 0x74, R_PAL_RG);
    pages(t, 0x75, 0x75, R_PAL_B);
    pages(t, 0x80, 0x8F, R_DATA);
    pages(t, 0x90, 0x90, R_SHARED);
    pages(t, 0xA0, 0xA0, R_DPRAM);
    pages(t, 0xC0, 0xDF, R_DATA2);
    return t;
}

constexpr page_table board_slave_pages() {
    page_table t{};
    pages(t, 0x00, 0x07, R_SPROG);
    pages(t, 0x10, 0x13, R_SWORK);
    pages(t, 0x1C, 0x1F, R_IRQ);
    pages(t, 0x70, 0x71, R_SPR);
    pages(t, 0x72, 0x72, R_SPRREG);
    pages(t, 0x74, 0x74, R_PAL_RG);
    pages(t, 0x75, 0x75, R_PAL_B);
    pages(t, 0x76, 0x76, R_VIDEO);
    pages(t, 0x80, 0x8F, R_DATA);
    pages(t, 0x90, 0x90, R_SHARED);
    pages(t, 0xA0, 0xA0, R_DPRAM);
    pages(t, 0xB0, 0xB0, R_LINK);
    pages(t, 0xB8, 0xB8, R_LINKREG);
    return t;
}

constexpr page_table board_pages[2] = {board_master_pages(), board_slave_pages()};

void board_unmapped(int cpu, uint32_t addr, bool write) {
    if (board_unmapped_count >= BOARD_UNMAPPED_NOTICES) return;
    board_unmapped_count++;
    std::fprintf(stderr, "[BX7] %s unmapped %s at %06X (frame %u)\n", cpu ? "slave" : "master",
                 write ? "write" : "read", unsigned(addr), unsigned(board_frame));
}

// DSP port window of an address in pages 0x40, 0x44, 0x48: 0-2, or -1.
inline int board_dsp_port(uint32_t a) {
    switch (a >> 16) {
    case 0x40: return (a & 0xFFFE) == 0 ? 0 : -1;
    case 0x44: return (a & 0xFFFE) == 0 ? 1 : -1;
    default: return (a & 0xF800) == 0 ? 2 : -1;
    }
}

// One byte (size 1, a = the byte) or word (size 2, a even) access.
uint32_t board_map_read(int cpu, uint32_t a, int size) {
    board_mem_t& m = board_mem;
    switch (board_pages[cpu][a >> 16]) {
    case R_MPROG: return board_lane_read(m.mprog[(a >> 1) & 0x7FFFF], a, size);
    case R_SPROG: return board_lane_read(m.sprog[(a >> 1) & 0x3FFFF], a, size);
    case R_DATA: return board_lane_read(m.data[(a >> 1) & 0x7FFFF], a, size);
    case R_DATA2: return board_lane_read(m.data2[(a >> 1) & 0x7FFFF], a, size);
    case R_MWORK: return board_lane_read(m.mwork[(a >> 1) & 0x7FFF], a, size);
    case R_SWORK: return board_lane_read(m.swork[(a >> 1) & 0x1FFFF], a, size);
    case R_SHARED: return board_lane_read(m.shared[(a >> 1) & 0x7FFF], a, size);
    case R_SPR: return board_lane_read(m.spr[(a >> 1) & 0xFFFF], a, size);
    case R_PAL_RG: return board_lane_read(m.pal_rg[(a >> 1) & 0x7FFF], a, size);
    case R_PAL_B: return board_lane_read(m.pal_b[(a >> 1) & 0x7FFF], a, size);
    case R_DPRAM:
        if ((a & 0xF000) == 0) return board_odd_read(m.dpram[(a >> 1) & 0x7FF], a, size);
        break;
    case R_NVRAM:
        if ((a & 0xC000) == 0) return board_odd_read(m.nvram[(a >> 1) & 0x1FFF], a, size);
        break;
    case R_LINK:
        if ((a & 0xC000) == 0) return board_lane_read(m.link[(a >> 1) & 0x1FFF], a, size);
        break;
    case R_SPRREG:
        if ((a & 0xFFF8) == 0) return board_lane_read(m.spr_regs[(a >> 1) & 3], a, size);
        break;
    case R_VIDEO:
        if ((a & 0xFFFE) == 0) return board_lane_read(m.video_ctl, a, size);
        break;
    case R_LINKREG:
        if ((a & 0xFFF0) == 0) {
            int reg = int((a >> 1) & 7);
            uint16_t w = board_hooks.link_reg_read ? board_hooks.link_reg_read(reg) : 0;
            return board_lane_read(w, a, size);
        }
        break;
    case R_DSPRAM: {
        uint32_t v;
        if (board_hooks.dsp_read && board_hooks.dsp_read(a, size, &v)) return v & (size == 2 ? 0xFFFFu : 0xFFu);
        return board_lane_read(m.dspram[(a >> 1) & 0x7FFF], a, size);
    }
    case R_DSPPORT: {
        int port = board_dsp_port(a);
        if (port < 0) break;
        uint32_t v;
        if (board_hooks.dsp_read && board_hooks.dsp_read(a, size, &v)) return v & (size == 2 ? 0xFFFFu : 0xFFu);
        return board_lane_read(m.dsp_port[port], a, size);
    }
    case R_IRQ: {
        uint32_t v;
        if (board_irq_reg_read(cpu, a, size, &v)) return v;
        break;
    }
    default: break;
    }
    board_unmapped(cpu, a, false);
    return 0;
}

void board_map_write(int cpu, uint32_t a, int size, uint32_t v) {
    board_mem_t& m = board_mem;
    v &= size == 2 ? 0xFFFFu : 0xFFu;
    switch (board_pages[cpu][a >> 16]) {
    case R_MPROG:
    case R_SPROG:
    case R_DATA:
    case R_DATA2:
    case R_SINK: return;   // ROM writes are dropped; 0x280000 takes writes without effect
    case R_MWORK: board_lane_write(m.mwork[(a >> 1) & 0x7FFF], a, size, v); return;
    case R_SWORK: board_lane_write(m.swork[(a >> 1) & 0x1FFFF], a, size, v); return;
    case R_SHARED: board_lane_write(m.shared[(a >> 1) & 0x7FFF], a, size, v); return;
    case R_PAL_RG: board_lane_write(m.pal_rg[(a >> 1) & 0x7FFF], a, size, v); return;
    case R_PAL_B: board_lane_write(m.pal_b[(a >> 1) & 0x7FFF], a, size, v); return;
    case R_SPR: {
        // The sprite generator reads the lower copies: the entry block
        // 0x710000-0x711FFF is also stored at 0x700000, the link words
        // 0x714000-0x7143FF also at 0x702000.
        uint32_t i = (a >> 1) & 0xFFFF;
        board_lane_write(m.spr[i], a, size, v);
        if (i >= 0x8000 && i < 0x9000)
            board_lane_write(m.spr[i - 0x8000], a, size, v);
        else if (i >= 0xA000 && i < 0xA200)
            board_lane_write(m.spr[i - 0x9000], a, size, v);
        return;
    }
    case R_DPRAM:
        if ((a & 0xF000) == 0) return board_odd_write(m.dpram[(a >> 1) & 0x7FF], a, size, v);
        break;
    case R_NVRAM:
        if ((a & 0xC000) == 0) return board_odd_write(m.nvram[(a >> 1) & 0x1FFF], a, size, v);
        break;
    case R_LINK:
        if ((a & 0xC000) == 0) return board_lane_write(m.link[(a >> 1) & 0x1FFF], a, size, v);
        break;
    case R_SPRREG:
        if ((a & 0xFFF8) == 0) return board_lane_write(m.spr_regs[(a >> 1) & 3], a, size, v);
        break;
    case R_VIDEO:
        if ((a & 0xFFFE) == 0) return board_lane_write(m.video_ctl, a, size, v);
        break;
    case R_LINKREG:
        if ((a & 0xFFF0) == 0) {
            int reg = int((a >> 1) & 7);
            board_lane_write(board_link_reg_last[reg], a, size, v);
            if (board_hooks.link_reg_write) board_hooks.link_reg_write(reg, board_link_reg_last[reg]);
            return;
        }
        break;
    case R_DSPRAM:
        if (board_hooks.dsp_write && board_hooks.dsp_write(a, size, v)) return;
        return board_lane_write(m.dspram[(a >> 1) & 0x7FFF], a, size, v);
    case R_DSPPORT: {
        int port = board_dsp_port(a);
        if (port < 0) break;
        if (board_hooks.dsp_write && board_hooks.dsp_write(a, size, v)) return;
        return board_lane_write(m.dsp_port[port], a, size, v);
    }
    case R_IRQ:
        if (board_irq_reg_write(cpu, a, size, v)) return;
        break;
    default: break;
    }
    board_unmapped(cpu, a, true);
}

}  // namespace

uint16_t* board_plain_page(int cpu, uint32_t page, bool write) {
    board_mem_t& m = board_mem;
    uint32_t a = (page & 0xFFF) << 12;
    uint32_t i = a >> 1;
    switch (board_pages[cpu & 1][a >> 16]) {
    case R_MPROG: return write ? nullptr : &m.mprog[i & 0x7FFFF];
    case R_SPROG: return write ? nullptr : &m.sprog[i & 0x3FFFF];
    case R_DATA: return write ? nullptr : &m.data[i & 0x7FFFF];
    case R_DATA2: return write ? nullptr : &m.data2[i & 0x7FFFF];
    case R_MWORK: return &m.mwork[i & 0x7FFF];
    case R_SWORK: return &m.swork[i & 0x1FFFF];
    case R_SHARED: return &m.shared[i & 0x7FFF];
    case R_PAL_RG: return &m.pal_rg[i & 0x7FFF];
    case R_PAL_B: return &m.pal_b[i & 0x7FFF];
    case R_SPR: {
        // Writes to the blocks the sprite generator keeps copies of stay on the map.
        uint32_t w = i & 0xFFFF, end = w + 0x800;
        bool copied = (w < 0x9000 && end > 0x8000) || (w < 0xA200 && end > 0xA000);
        return write && copied ? nullptr : &m.spr[w];
    }
    case R_LINK: return (a & 0xC000) == 0 ? &m.link[i & 0x1FFF] : nullptr;
    default: return nullptr;
    }
}

uint32_t board_read(int cpu, uint32_t addr, int size) {
    cpu &= 1;
    addr &= 0xFFFFFF;
    switch (size) {
    case 1: return board_map_read(cpu, addr, 1);
    case 2: return board_map_read(cpu, addr & ~1u, 2);
    case 4: {
        uint32_t a = addr & ~1u;
        uint32_t hi = board_map_read(cpu, a, 2);
        return (hi << 16) | board_map_read(cpu, (a + 2) & 0xFFFFFF, 2);
    }
    default: return 0;
    }
}

void board_write(int cpu, uint32_t addr, int size, uint32_t value) {
    cpu &= 1;
    addr &= 0xFFFFFF;
    switch (size) {
    case 1: board_map_write(cpu, addr, 1, value); return;
    case 2: board_map_write(cpu, addr & ~1u, 2, value); return;
    case 4: {
        uint32_t a = addr & ~1u;
        board_map_write(cpu, a, 2, value >> 16);
        board_map_write(cpu, (a + 2) & 0xFFFFFF, 2, value & 0xFFFF);
        return;
    }
    default: return;
    }
}
