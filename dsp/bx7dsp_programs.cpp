// Production binding of the translated DSP programs.
#include "dsp/bx7dsp_programs.h"

#include <cstdio>
#include <cstring>

#include "board/board.h"
#include "dsp/c25.h"
#include "translated/dsp/c25_prog.h"

namespace {

bool bx7dsp_bound;

// The file name of the DSP ROM, for the notice ("p41.bin" in the ROM table).
const char* bx7dsp_rom_file() {
    const board_rom_entry* table = nullptr;
    int n = board_rom_table(&table);
    for (int i = 0; i < n; i++)
        if (std::strcmp(table[i].role, "dsp") == 0) return table[i].file;
    return "dsp";
}

}  // namespace

bool bx7dsp_load_programs_images(const uint8_t* dsp_rom, uint32_t dsp_size, const uint16_t* data, size_t data_words) {
    bx7dsp_bound = false;
    if (!dsp_rom || dsp_size < 8192) {
        // One line for the run: the translator would report each program.
        c25prog_clear(C25_PROG_MASTER);
        c25prog_clear(C25_PROG_SLAVE);
        c25_master.program = nullptr;
        c25_slave.program = nullptr;
        std::fprintf(stderr, "[BX7DSP] no DSP ROM (%s): the DSPs run no program\n", bx7dsp_rom_file());
        return false;
    }
    bx7dsp_bound = c25prog_translate_images(dsp_rom, dsp_size, data, data_words);
    return bx7dsp_bound;
}

bool bx7dsp_load_programs() {
    uint32_t size = 0;
    const uint8_t* img = board_opt_rom("dsp", &size);
    return bx7dsp_load_programs_images(img, size, board_mem.data, sizeof board_mem.data / sizeof board_mem.data[0]);
}

bool bx7dsp_programs_bound() { return bx7dsp_bound; }
