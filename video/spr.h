// Sprite generator: walks the sprite list in sprite RAM and draws the sprite
// layer of one picture from the shape records, tile codes and the 16 x 16
// tiles of the sprite ROMs.
#pragma once
#include <cstdint>

enum {
    SPR_W = 496,            // picture width
    SPR_H = 480,            // picture height
    SPR_NONE = 0xFFFF,      // sprite layer pixel with no sprite
    SPR_LIST_MAX = 256,     // link words read per picture
    SPR_ENTRY_WORDS = 8 * 256,   // the entries' words (entry numbers 0-255)
    SPR_PEN_CLEAR = 0xFF,   // pen 255 of a tile is see-through
    SPR_TILE_BYTES = 256,   // 16 x 16 pixels, one byte (pen) each
    SPR_TILES_MAX = 0x8000, // tile codes 0-0x7FFF
};

// Word indexes into board_mem.spr (the sprite RAM as 16-bit words, the
// generator's copies).
enum : uint32_t {
    SPR_W_ENTRIES = 0x0000,   // 0x700000: entry i at 8i (8 words)
    SPR_W_LINKS = 0x1000,     // 0x702000: link word of list position p
    SPR_W_CLIPS = 0x1200,     // 0x702400: clip window j at 4j (x0, x1, y0, y1)
    SPR_W_SHAPES = 0x2000,    // 0x704000: shape k at 4k
    SPR_W_TILECODES = 0x4000, // 0x708000: tile-code index n
};

// The sprite layer of the last spr_draw: per pixel (colour code << 8) | pen,
// or SPR_NONE where no sprite pixel lies.
extern uint16_t spr_layer[SPR_H][SPR_W];

// The sprite ROMs as one run of tiles (tile t at byte 256t, row by row).
// spr_rom_load takes the "sprite0".."sprite7" images of the board's ROM
// table, sprite n at its own room of the board, tiles 4096 n to 4096 n +
// 4095, whatever the other lines and files (the tiles of a missing file or
// line, and those a short file leaves, are see-through); with none present
// it prints "[kbrd] sprite ROMs missing: no sprites\n", and when those read
// all hold less than one tile "[kbrd] sprite ROM s0.bin holds less than one
// tile (100 of 256 bytes): no sprites\n" ("sprite ROMs A, B hold less than
// one tile each" for several); either way it leaves no tiles and returns
// false. spr_rom_set uses a caller's buffer instead (bytes / 256 tiles; the
// buffer must outlive its use).
bool spr_rom_load();
void spr_rom_set(const uint8_t* tiles, uint32_t bytes);
uint32_t spr_rom_tiles();

// A write of the slave into sprite RAM (0x700000-0x71FFFF): stored through
// the board, which keeps the generator's copies of the entry and link-word
// windows. Other addresses are ignored.
void spr_ram_write(uint32_t addr, int size, uint32_t value);

// Picture offsets from the sprite-chip registers: x offset = register 1 (low
// 10 bits, signed), y offset = register 0 (low 9 bits, signed) + 32. Both are
// subtracted from every sprite position and clip-window word.
int spr_x_offset();
int spr_y_offset();

// The depth-mixing switch: bit 0 or bit 2 of the high byte of blue word 0.
bool spr_mixing_on();

// The list taken at the vertical blank. The slave starts building its next
// list in the slices after the blank, before the picture of the frame is
// composed, overwriting the link words and entries; spr_latch takes those
// (the link words of positions 0-255 and entries 0-255) and from then on
// spr_draw walks the list so taken, until spr_latch_release. Everything else
// is read as it stands when the picture is drawn: the clip windows (the
// slave's vertical blank rewrites windows 4 and 5 after the take), the
// offset registers, the shapes, tile codes and palette. The board calls
// spr_latch at each blank while it is the vertical-blank hook;
// spr_latch_register makes it the hook and takes sprite RAM as it stands
// (after a board reset: no list) for the pictures before the first blank.
// A caller that puts another function on that hook calls spr_latch from it.
// spr_latch_release goes back to drawing sprite RAM as it stands (and takes
// spr_latch off the hook if it is there).
void spr_latch();
void spr_latch_register();
void spr_latch_release();

// Draws spr_layer from the list (taken or as it stands), the rest of sprite
// RAM and the sprite-chip registers.
// Returns the number of list entries walked.
int spr_draw();
