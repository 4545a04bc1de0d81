// Temporary: the memory maps and scheduler are being written.
#include "board/board.h"
board_mem_t board_mem;
board_irq_ctl board_irq[2];
uint32_t board_frame;
uint8_t board_sound_run, board_sub_run;
bool board_test_mode, board_test_mode_taken;
board_hooks_t board_hooks;
// Starts at the enum's 95 but is a variable, so code that reads the enum does not follow a change
// made here.
int board_insns_per_slice = BOARD_INSNS_PER_SLICE;
int board_unmapped_count;
uint32_t board_read(int, uint32_t, int) { return 0; }
void board_write(int, uint32_t, int, uint32_t) {}
int board_irq_pending(int) { return 0; }
void board_irq_taken(int, int) {}
void board_irq_raise(int, int, bool) {}
int board_link_irq() { return 1; }
bool board_test_mode_redirect(int, uint32_t, uint32_t*) { return false; }
// Reports no entries and leaves *table unset, so a caller has to go by the count.
int board_rom_table(const board_rom_entry**) { return 0; }
bool board_load(const char*) { return false; }
// The size is left unwritten, so the pointer has to be tested before the size is used.
const uint8_t* board_opt_rom(const char*, uint32_t*) { return nullptr; }
bool board_nvram_load(const char*) { return false; }
bool board_nvram_save(const char*) { return false; }
void board_nvram_fix_sum() {}
void board_reset() {}
void board_run_frame() {}
