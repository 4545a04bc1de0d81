// Board core: memory block, the two 68000 memory maps, interrupt controllers,
// hold lines, NVRAM and the frame scheduler.
#pragma once
#include <cstddef>
#include <cstdint>

enum { BOARD_MASTER = 0, BOARD_SLAVE = 1 };

// Every ROM and RAM of the board. 68000 ROMs and RAMs are 16-bit words in
// host order; a 68000 byte access at an even address is the word's high byte.
struct board_mem_t {
    uint16_t mprog[0x80000];   // master program ROM, 1 MB        0x000000 (master)
    uint16_t sprog[0x40000];   // slave program ROM, 512 KB       0x000000 (slave)
    uint16_t data[0x80000];    // data ROM, 1 MB                  0x800000 (both)
    uint16_t data2[0x80000];   // second data ROM, 1 MB           0xC00000 (master, seen twice)
    uint16_t mwork[0x8000];    // master work RAM, 64 KB          0x100000
    uint16_t swork[0x20000];   // slave work RAM, 256 KB          0x100000
    uint16_t shared[0x8000];   // shared RAM, 64 KB               0x900000 (both)
    uint8_t dpram[0x800];      // dual-port RAM, 2 KB, one byte per 68K word at 0xA00000
    uint8_t nvram[0x2000];     // NVRAM image, 8 KB, one byte per 68K word at 0x180000
    uint16_t pal_rg[0x8000];   // palette red/green plane         0x740000
    uint16_t pal_b[0x8000];    // palette blue plane              0x750000
    uint16_t spr[0x10000];     // sprite RAM, 128 KB              0x700000
    uint16_t link[0x2000];     // link RAM, 16 KB                 0xB00000 (slave)
    uint16_t dspram[0x8000];   // DSP shared RAM window           0x200000 (master)
    uint16_t dsp_port[3];      // DSP port words 0x400000, 0x440000, 0x480000 (master)
    uint16_t spr_regs[4];      // sprite chip registers           0x720000 (slave)
    uint16_t video_ctl;        // video control word              0x760000 (slave)
};
extern board_mem_t board_mem;

// Interrupt controller of one 68000: five sources (0 CPU-to-CPU, 1, 2,
// 3 link, 4 vertical blank), each programmed to a level 0-7.
enum { BOARD_SRC_CPU = 0, BOARD_SRC_LINK = 3, BOARD_SRC_VBLANK = 4 };
struct board_irq_ctl {
    uint8_t level[5];
    uint8_t bus_ctl;
    uint8_t pending[8];           // per level 1-7
    uint8_t clear_when_taken[8];  // per level 1-7
};
extern board_irq_ctl board_irq[2];

extern uint32_t board_frame;     // emulated frame number ("f%u" in board lines)
extern uint8_t board_sound_run;  // 0x1E2000 bit 0
extern uint8_t board_sub_run;    // 0x1E4000 bit 0: slave, DSPs, I/O microcontroller

// Memory access of either 68000 (cpu = BOARD_MASTER / BOARD_SLAVE), 24-bit
// addresses, size 1, 2 or 4 (a long is the word at addr, then the word after).
// Word and long accesses use the address with bit 0 cleared.
uint32_t board_read(int cpu, uint32_t addr, int size);
void board_write(int cpu, uint32_t addr, int size, uint32_t value);

// Interrupts.
int board_irq_pending(int cpu);                 // highest pending level, 0 = none
void board_irq_taken(int cpu, int level);       // clears it when clear-when-taken
void board_irq_raise(int cpu, int source, bool clear_when_taken);
int board_link_irq();                           // link chip interrupt of the slave; returns 1

// Developer test mode redirection of a lifted-function entry.
extern bool board_test_mode;                    // developer test mode switch
extern bool board_test_mode_taken;              // the master has been redirected
bool board_test_mode_redirect(int cpu, uint32_t entry, uint32_t* target);

// Hooks that later parts of the board fill; null means "plain storage" for
// the windows and "nothing" for the steps.
struct board_hooks_t {
    // DSP windows of the master (0x200000-0x20FFFF, 0x400000, 0x440000, 0x480000).
    bool (*dsp_read)(uint32_t addr, int size, uint32_t* value);   // true = handled
    bool (*dsp_write)(uint32_t addr, int size, uint32_t value);   // true = handled
    void (*dsp_frame_ack)();                                      // 0x1E2000 bit 2
    uint16_t (*link_reg_read)(int reg);                           // 0xB80000 + 2 reg
    void (*link_reg_write)(int reg, uint16_t value);
    void (*dsp_step)(int slice);
    void (*sub_step)(int slice);   // I/O microcontroller and sound CPU
    void (*link_step)(int slice);
    void (*frame_start)();
    void (*frame_end)();
    void (*sound_reset)();         // sound CPU released after a hold
    void (*sub_reset)();           // DSPs and I/O microcontroller released after a hold
    bool sub_has_program;          // a sound CPU or I/O program is present
};
extern board_hooks_t board_hooks;

// ROMs. The table of roles, file names and sizes lives in docs/ROM_CHECKSUMS
// (built into the program). board_load fills board_mem from romdir; it prints
// "Kestrun needs its ROMs: %s\n" and returns false when a program or data ROM
// is missing or short.
struct board_rom_entry {
    char role[32];
    char file[128];
    uint32_t size;
    bool required;
};
int board_rom_table(const board_rom_entry** table);   // number of entries
bool board_load(const char* romdir);
// Optional ROM image of a role ("dsp", "sound", "io", ...), null when absent.
const uint8_t* board_opt_rom(const char* role, uint32_t* size);

// NVRAM image (8,192 bytes).
enum { BOARD_NVRAM_SIZE = 0x2000 };
bool board_nvram_load(const char* path);   // false: absent or wrong size (image untouched)
bool board_nvram_save(const char* path);   // writes "<path>.tmp", renames it over path
void board_nvram_fix_sum();                // image byte 22 = sum of bytes 0-21

// Power-on reset of the board (RAM cleared, both controllers cleared, the
// master started from its reset vector, the held parts held).
void board_reset();

// One emulated frame: 200 slices, 95 instructions per 68000 per slice.
enum { BOARD_SLICES = 200, BOARD_VBLANK_SLICE = 182, BOARD_INSNS_PER_SLICE = 95 };
extern int board_insns_per_slice;
void board_run_frame();

// Unmapped-access notices printed so far (both CPUs together, at most 24).
extern int board_unmapped_count;
