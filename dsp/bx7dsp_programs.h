// Production binding of the two translated DSP programs: at board load the
// translator runs over the DSP ROM image and the two upload tables of the data
// ROM, and each DSP gets its program function when its table passes the checks.
#pragma once
#include <cstddef>
#include <cstdint>

// From the board's ROMs: the "dsp" image and board_mem.data; romdir is the
// folder board_load read them from. Call after dsp_init. Without the DSP ROM
// both DSPs stay held without a program, and the run says why in one line:
// "[BX7DSP] no DSP ROM (%s): the DSPs run no program" when the file is
// absent; the ROM loader's line alone when something stands at its name that
// it could not read whole (short, a folder, unreadable); "[BX7DSP] no DSP
// ROM (docs/ROM_CHECKSUMS line 47: the size of p41.bin (dsp) must be 8192,
// not 100): ..." when the ROM table lists it with another size than the
// DSPs' ROM's (the file is not read).
// "[BX7DSP] the DSP ROM %s holds no program (every byte is %02X): ..." says a
// ROM of one byte repeated (the DSPs then stay held). A table that fails its checks is reported by the
// translator and leaves that DSP without a program function, then one
// "[BX7DSP]" line says what that means; when neither DSP has a program they
// stay held. True when both programs are bound.
bool bx7dsp_load_programs(const char* romdir);
// The same from images in memory (tests, benchmarks): the DSP ROM file's
// bytes (big-endian words; null = absent) and the data ROM's words (68000
// address 0x800000 up); an image shorter than the DSPs' ROM gives "[BX7DSP]
// the DSP ROM %s holds %u of 8192 bytes: ...".
bool bx7dsp_load_programs_images(const uint8_t* dsp_rom, uint32_t dsp_size, const uint16_t* data, size_t data_words);
// Whether the last load bound a program to each DSP.
bool bx7dsp_programs_bound();
