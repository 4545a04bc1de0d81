// Synthetic program images for runs of the whole translated programs.
#pragma once
#include <cstdint>
#include <vector>

// Writes, into the program ROM of `cpu` (BOARD_MASTER / BOARD_SLAVE), an
// instruction at every instruction address that the program's translated
// functions list, each as long as the distance to the function's next one
// (a forward bra.w where that distance is longer than any instruction), and
// fills each data stretch of known count with instructions of fitting
// lengths, so that span decoding at load finds every function as its
// descriptor has it. The instructions only compare (flags) or do nothing.
// Returns how many functions it could not fit (0 for the tree's manifests).
uint32_t whole_image_code(int cpu);

// One such instruction of `len` bytes (2 to 10, even) at `at`; false when
// the length cannot be had.
bool whole_image_insn(int cpu, uint32_t at, uint32_t len);

// The exception vectors of both programs and every ROM table that the
// start-up code, the main loops and the attract screens dispatch through or
// read, filled with the addresses of translated routines of that role; the
// DSP start-up's tables and data. Call after whole_image_code: the tables lie
// outside every function's span (data read as code excepted, which they fit).
void whole_image_tables();

// The image's sprite ROM: a few 16 x 16 tiles of one byte (pen) per pixel,
// tile t at byte 256 t, as the sprite ROM files hold them from their start;
// every tile past them is see-through (pen 255).
const std::vector<uint8_t>& whole_image_sprite_rom();

// Both programs' code (whole_image_code) and their tables (whole_image_tables)
// into the program ROMs. Returns how many functions did not fit.
uint32_t whole_image_build();

// The first address of [lo, hi) of the program ROM of `cpu` inside a
// translated function's span, or 0 when none is.
uint32_t whole_image_code_at(int cpu, uint32_t lo, uint32_t hi);

// Power-on of the whole board as the program starts a run: a fresh board,
// the synthetic image of both programs (whole_image_build), the synthetic DSP
// images and their upload tables in the data ROM, every translated routine of
// both programs registered (the full manifests) with span decoding, the
// board reset, the sprite ROM (whole_image_sprite_rom), and, with `picture`,
// the software picture fed by the DSP side and the sprite list taken at each
// vertical blank (spr_latch), as the program has them. With `zero_image` the
// program ROMs stay zero (only the DSP images are loaded) and there is no
// sprite ROM. Fatal errors are captured; the write log is off. False when the
// DSP images do not build or a registration fails.
bool whole_run_power_on(bool picture, bool zero_image = false);
