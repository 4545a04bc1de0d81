// Interrupt controllers of the two 68000s, the control registers beside them
// (0x1C0000-0x1FFFFF, register = address & 0x3E000) and the hold lines.
#include <cstdio>

#include "board/board_int.h"
#include "cpu68k/qv.h"

board_irq_ctl board_irq[2];
uint8_t board_sound_run, board_sub_run;

namespace {

// Register numbers: (address & 0x3E000) >> 13.
enum {
    IRQ_NOP0 = 0x00,      // 0x1C0000
    IRQ_NOP1 = 0x01,      // 0x1C2000
    IRQ_BUSCTL = 0x02,    // 0x1C4000 bus-control byte
    IRQ_LEVEL0 = 0x03,    // 0x1C6000-0x1CE000 levels of sources 0-4
    IRQ_RAISE = 0x08,     // 0x1D0000 raises the other CPU's CPU-to-CPU source
    IRQ_NOP2 = 0x09,      // 0x1D2000
    IRQ_NOP3 = 0x0A,      // 0x1D4000
    IRQ_ACK0 = 0x0B,      // 0x1D6000-0x1DE000 acknowledges of sources 0-4
    IRQ_STATUS = 0x10,    // 0x1E0000: reads 7 (NVRAM ready)
    IRQ_SOUND = 0x11,     // 0x1E2000 sound hold, bit 2 ends the DSP frame
    IRQ_SUB = 0x12,       // 0x1E4000 slave, DSPs and I/O microcontroller hold
    IRQ_WATCHDOG = 0x13,  // 0x1E6000
};

void board_irq_set_level(board_irq_ctl& c, int src, int level) {
    int old = c.level[src];
    if (old == level) return;
    if (old) c.pending[old] = c.clear_when_taken[old] = 0;   // cancels what waits at the old level
    c.level[src] = uint8_t(level);
}

void board_irq_ack(board_irq_ctl& c, int src) {
    int level = c.level[src];
    if (level) c.pending[level] = c.clear_when_taken[level] = 0;
}

void board_sound_line(uint8_t run) {
    uint8_t old = board_sound_run;
    board_sound_run = run;
    if (!old && run && board_hooks.sound_reset) board_hooks.sound_reset();
    if (old && !run && board_hooks.sound_hold) board_hooks.sound_hold();
}

void board_sub_line(uint8_t run) {
    uint8_t old = board_sub_run;
    board_sub_run = run;
    if (!old && run) {
        // Released: the slave starts again from its reset vector.
        qv_reset(qvs_rt);
        qv_set_held(qvs_rt, false);
        if (board_hooks.sub_reset) board_hooks.sub_reset();
    } else if (old && !run) {
        qv_set_held(qvs_rt, true);
        if (board_hooks.sub_hold) board_hooks.sub_hold();
    }
}

}  // namespace

int board_irq_pending(int cpu) {
    const board_irq_ctl& c = board_irq[cpu & 1];
    for (int level = 7; level >= 1; level--)
        if (c.pending[level]) return level;
    return 0;
}

void board_irq_taken(int cpu, int level) {
    if (level < 1 || level > 7) return;
    board_irq_ctl& c = board_irq[cpu & 1];
    if (c.clear_when_taken[level]) c.pending[level] = c.clear_when_taken[level] = 0;
}

void board_irq_raise(int cpu, int source, bool clear_when_taken) {
    if (source < 0 || source > 4) return;
    board_irq_ctl& c = board_irq[cpu & 1];
    int level = c.level[source] & 7;
    if (!level) return;
    c.pending[level] = 1;
    c.clear_when_taken[level] = clear_when_taken;
}

int board_link_irq() {
    board_irq_raise(BOARD_SLAVE, BOARD_SRC_LINK, false);
    return 1;
}

bool board_irq_reg_read(int cpu, uint32_t addr, int size, uint32_t* value) {
    const board_irq_ctl& c = board_irq[cpu];
    int reg = int((addr & 0x3E000) >> 13);
    uint16_t w;
    if (reg == IRQ_BUSCTL)
        w = c.bus_ctl;
    else if (reg >= IRQ_LEVEL0 && reg < IRQ_LEVEL0 + 5)
        w = c.level[reg - IRQ_LEVEL0];
    else if (reg == IRQ_STATUS)
        w = 7;
    else if (reg <= IRQ_WATCHDOG)
        w = 0;   // write-only registers read 0
    else
        return false;
    *value = board_lane_read(w, addr, size);
    return true;
}

bool board_irq_reg_write(int cpu, uint32_t addr, int size, uint32_t value) {
    board_irq_ctl& c = board_irq[cpu];
    int reg = int((addr & 0x3E000) >> 13);
    // The value registers take the low byte; a byte write to the even
    // address leaves it out and changes nothing.
    bool low = size == 2 || (addr & 1);
    uint8_t b = uint8_t(value);
    if (reg > IRQ_WATCHDOG) return false;
    if (reg == IRQ_BUSCTL) {
        if (low) c.bus_ctl = b;
    } else if (reg >= IRQ_LEVEL0 && reg < IRQ_LEVEL0 + 5) {
        if (low) board_irq_set_level(c, reg - IRQ_LEVEL0, b & 7);
    } else if (reg == IRQ_RAISE) {
        board_irq_raise(cpu ^ 1, BOARD_SRC_CPU, true);
    } else if (reg >= IRQ_ACK0 && reg < IRQ_ACK0 + 5) {
        board_irq_ack(c, reg - IRQ_ACK0);
    } else if (reg == IRQ_SOUND && cpu == BOARD_MASTER && low) {
        board_sound_line(b & 1);
        if ((b & 4) && board_hooks.dsp_frame_ack) board_hooks.dsp_frame_ack();
    } else if (reg == IRQ_SUB && cpu == BOARD_MASTER && low) {
        board_sub_line(b & 1);
    }
    // 0x1C0000, 0x1C2000, 0x1D2000, 0x1D4000, 0x1E0000, 0x1E6000 and the
    // slave's 0x1E2000 / 0x1E4000: accepted without effect.
    return true;
}
