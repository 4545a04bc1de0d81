// Board core: memory block, the two 68000 memory maps, interrupt controllers,
// hold lines, NVRAM and the frame scheduler.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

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
// The dual-port RAM under the name the sound board and the I/O side use.
inline uint8_t (&board_dpram)[0x800] = board_mem.dpram;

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
// Word and long accesses use the address with bit 0 cleared; any other size
// reads 0 and writes nothing. An address no device answers reads 0 and is
// reported ("[BX7] %s unmapped %s at %06X (frame %u)") for the first 24 such
// accesses of the run. The sprite RAM keeps the sprite generator's copies for
// writes of either CPU (0x710000-0x711FFF also at -0x10000, 0x714000-0x7143FF
// also at -0x12000).
uint32_t board_read(int cpu, uint32_t addr, int size);
void board_write(int cpu, uint32_t addr, int size, uint32_t value);
// Plain memory under the 4 KB page `page` (address >> 12) of a 68000's map:
// the host word of the page's first address where every read (write) of the
// page is a plain load (store) of board_mem, as board_read (board_write)
// does it; null where a device, a copy, a notice or a dropped write is
// involved, so only the full map will do (ROM writes, the sprite RAM's
// copied blocks, odd-byte memories, DSP windows, registers, unmapped pages).
uint16_t* board_plain_page(int cpu, uint32_t page, bool write);

// Interrupts.
int board_irq_pending(int cpu);                 // highest pending level, 0 = none
void board_irq_taken(int cpu, int level);       // clears it when clear-when-taken
void board_irq_raise(int cpu, int source, bool clear_when_taken);
int board_link_irq();                           // link chip interrupt of the slave; returns 1

// Developer test mode redirection of a lifted-function entry.
extern bool board_test_mode;                    // developer test mode switch
extern bool board_test_mode_taken;              // the master has been redirected
bool board_test_mode_redirect(int cpu, uint32_t entry, uint32_t* target);
// Switches the developer test mode: sets board_test_mode, clears the taken
// flag (so the next master redirection prints its line again) and turns the
// entry checks of both 68000 runtimes on or off.
void board_set_test_mode(bool on);

// Hooks that later parts of the board fill; null means "plain storage" for
// the windows and "nothing" for the steps.
struct board_hooks_t {
    // DSP windows of the master (0x200000-0x20FFFF, 0x400000-0x400001,
    // 0x440000-0x440001, 0x480000-0x4807FF). Called per byte or word access
    // (size 1 at the byte's address, size 2 at the even address; a long comes
    // as two words); the value is the byte or the word. When a hook is null or
    // answers false the board uses plain storage (dspram, dsp_port[0..2]).
    bool (*dsp_read)(uint32_t addr, int size, uint32_t* value);   // true = handled
    bool (*dsp_write)(uint32_t addr, int size, uint32_t value);   // true = handled
    void (*dsp_frame_ack)();                                      // 0x1E2000 bit 2
    uint16_t (*link_reg_read)(int reg);                           // 0xB80000 + 2 reg (null: reads 0)
    void (*link_reg_write)(int reg, uint16_t value);              // null: dropped
    void (*dsp_step)(int slice);
    void (*sub_step)(int slice);   // I/O microcontroller and sound CPU
    void (*link_step)(int slice);
    void (*vblank)();              // at the vertical blank, after both 68000s' share of its slice
    void (*frame_start)();
    void (*frame_end)();
    void (*sound_reset)();         // sound CPU released after a hold
    void (*sub_reset)();           // DSPs and I/O microcontroller released after a hold
    bool sub_has_program;          // a sound CPU or I/O program is present
    void (*sound_hold)();          // sound CPU put on hold (running -> held)
    void (*sub_hold)();            // DSPs and I/O microcontroller put on hold
};
extern board_hooks_t board_hooks;

// ROMs. The table of roles, file names and sizes lives in docs/ROM_CHECKSUMS
// (built into the program). board_load fills board_mem from romdir; it
// returns false when a program or data ROM (or another ROM the table marks
// required) is missing, short or cannot be read, or the table does not list
// it with its size, after one line "Kestrun needs its ROMs: ..." for each
// such file with the reason, all of them in one call.
// An optional ROM that is there but short or unreadable gets one "[BX7]" line.
// The file of a line whose size is not the one the board fixes for its role
// (the program and data ROMs' and the DSP ROM's) is not read: for a required
// ROM the line is named ("Kestrun needs its ROMs: docs/ROM_CHECKSUMS line N:
// the size of ..."); an optional one is left out, and the part it serves
// says so.
struct board_rom_entry {
    char role[16];     // one of the roles the program knows
    char file[128];
    uint32_t size;
    bool required;
    char zip[128];     // the ROM set zip that holds the file ("" when not named)
    int line;          // its line in the table
};
enum {
    BOARD_ROM_MAX = 32,
    BOARD_ROM_MAX_SIZE = 16 << 20,
    BOARD_ROM_NAME_MAX = 127,          // bytes of a file or zip name
    BOARD_SPRITE_ROM_ROOM = 1 << 20,   // bytes of the sprite image each sprite ROM has
    BOARD_DSP_ROM_SIZE = 8192,         // bytes of the DSPs' ROM
};
// The table's name in messages: the file it is built from.
#define BOARD_ROM_TABLE_NAME "docs/ROM_CHECKSUMS"
int board_rom_table(const board_rom_entry** table);   // number of entries
// Parses size bytes of ROM table text (the format docs/ROM_CHECKSUMS
// describes; any byte may stand in it, a NUL too) into at most max entries.
// A line that holds a control character (but a tab, or the CR of a CR LF
// line end), names a role the program does not know or is otherwise
// malformed is skipped, with one line naming the first field that is wrong
// when report is set ("[BX7] docs/ROM_CHECKSUMS line 44 ignored: the size
// \"mprog.bin\" is no number of bytes ..."). Returns the number of entries.
int board_rom_table_parse(const char* text, size_t size, board_rom_entry* out, int max, bool report);
// Puts the table parsed from text (size bytes) in place of the built-in one
// (tests of tables that are not well formed); null brings the built-in one
// back. Drops the optional images loaded so far. Returns the number of entries.
int board_rom_table_use(const char* text, size_t size);
bool board_load(const char* romdir);
// Empty when the board takes e's size; else why not, naming the line:
// "docs/ROM_CHECKSUMS line 47: the size of p41.bin (dsp) must be 8192, not 100".
std::string board_rom_size_wrong(const board_rom_entry& e);
// Optional ROM image of a role ("dsp", "sound", "io", ...), null when absent.
// The image is the file's bytes as read (size bytes of the table).
const uint8_t* board_opt_rom(const char* role, uint32_t* size);

// A value from outside (a path, an option, a setting) as a message shows it:
// control characters and bytes that are no UTF-8 come out escaped ("\n",
// "\t", "\r", "\xNN"; a backslash as "\\"), and so do the characters that
// would break the line or change the order in which it reads (the C1
// controls, U+2028, U+2029, the bidirectional marks, embeddings, overrides
// and isolates U+061C, U+200E, U+200F, U+202A-202E, U+2066-2069, as
// "\u0085", "\u202E"), so that a message stays one line, reads as written
// and the terminal takes nothing as a command. At most n bytes of s are taken.
std::string board_printable(const char* s, size_t n = SIZE_MAX);
// The same in double quotes, a quote inside shown as \": "a\" b".
std::string board_quoted(const char* s, size_t n = SIZE_MAX);
// How many of the n bytes of s a message shows when it shows at most most:
// n when they fit, else most or fewer, so that the cut splits no UTF-8
// character (bytes that are no UTF-8 are cut at most).
size_t board_text_cut(const char* s, size_t n, size_t most);

// NVRAM image (8,192 bytes).
enum { BOARD_NVRAM_SIZE = 0x2000 };
// Loads the image at path whole, or leaves board_mem.nvram untouched and
// returns false with the reason in *why (when given), worded to follow the
// path: "not found", "cannot be read (<reason>)", "holds 100 bytes, not 8192",
// "holds more than 8192 bytes". Prints nothing: the caller says what it does
// then. *absent (when given) tells whether the file does not exist.
bool board_nvram_load(const char* path, std::string* why = nullptr, bool* absent = nullptr);
// Saves the image at path: written whole into a temporary file beside it
// (board_temp_create), then renamed over it, so that a regular file or a
// link standing at path is replaced (a link is not followed, neither at path
// nor at the temporary name). False, the temporary removed, when it could not.
bool board_nvram_save(const char* path);
void board_nvram_fix_sum();                // image byte 22 = sum of bytes 0-21

// Files written whole, then renamed over their name. board_temp_create makes
// a new file of its own beside path, "<path>.XXXXXX" (never one that stands
// there, nor what a link there points to), with the mode of any new file of
// the user: 0666 less the umask. Its name goes into *tmp and is recorded
// until board_temp_commit renames it over path or board_temp_discard
// removes it (signals are held meanwhile, so that the record and the file
// agree). -1 with errno when none can be made.
int board_temp_create(const char* path, std::string* tmp);
// Renames the closed temporary over path; false with errno, the temporary
// removed, when it cannot be.
bool board_temp_commit(const std::string& tmp, const char* path);
void board_temp_discard(const std::string& tmp);
// Removes the temporary being written, if any: for a signal handler (only
// calls that are safe there).
void board_temp_remove_now();

// Power-on reset of the board (RAM cleared, both controllers cleared, the
// master started from its reset vector, the held parts held).
void board_reset();

// One emulated frame: 200 slices, 95 instructions per 68000 per slice.
enum { BOARD_SLICES = 200, BOARD_VBLANK_SLICE = 182, BOARD_INSNS_PER_SLICE = 95 };
extern int board_insns_per_slice;
// Slices per frame (default 200, kept within 1-10000 by the scheduler); the
// vertical blank comes after the 68000s of slice board_slices * 480 / 525.
extern int board_slices;
void board_run_frame();

// Unmapped-access notices printed so far (both CPUs together, at most 24).
enum { BOARD_UNMAPPED_NOTICES = 24 };
extern int board_unmapped_count;

// Link chip registers as last written (byte writes are merged into them
// before board_hooks.link_reg_write sees the whole word).
extern uint16_t board_link_reg_last[8];
