// Board internals shared by the board's own source files.
#pragma once
#include <cstdint>

#include "board/board.h"

// Byte lanes of a 16-bit word: a byte at an even address is the high byte.
inline uint32_t board_lane_read(uint16_t w, uint32_t addr, int size) {
    if (size == 2) return w;
    return (addr & 1) ? (w & 0xFFu) : (w >> 8);
}
inline void board_lane_write(uint16_t& w, uint32_t addr, int size, uint32_t v) {
    if (size == 2)
        w = uint16_t(v);
    else if (addr & 1)
        w = uint16_t((w & 0xFF00u) | (v & 0xFFu));
    else
        w = uint16_t((w & 0x00FFu) | ((v & 0xFFu) << 8));
}

// Memories with one byte per 68000 word, on the odd address (dual-port RAM,
// NVRAM window): a word reads 0x00XX, the even byte reads 0, a write stores
// the low byte when it carries the low lane.
inline uint32_t board_odd_read(uint8_t b, uint32_t addr, int size) {
    return (size == 2 || (addr & 1)) ? b : 0u;
}
inline void board_odd_write(uint8_t& b, uint32_t addr, int size, uint32_t v) {
    if (size == 2 || (addr & 1)) b = uint8_t(v);
}

// Interrupt-controller range 0x1C0000-0x1FFFFF (register = address & 0x3E000).
// size is 1 (addr = the byte) or 2 (addr even); false = no register there.
bool board_irq_reg_read(int cpu, uint32_t addr, int size, uint32_t* value);
bool board_irq_reg_write(int cpu, uint32_t addr, int size, uint32_t value);

// Reads up to size bytes of a regular file (never a device, pipe or folder).
// MISSING only when the file does not exist; for UNREADABLE, *why (when
// given) is the reason as text.
enum { BOARD_FILE_OK, BOARD_FILE_MISSING, BOARD_FILE_UNREADABLE, BOARD_FILE_SHORT };
int board_read_file(const char* path, uint8_t* buf, uint32_t size, uint32_t* got, const char** why = nullptr);
