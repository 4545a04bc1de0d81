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
    // A ROM of one byte repeated (an empty or erased dump) holds no program
    // at all: one plain line instead of the translator's checks.
    uint32_t same = 1;
    while (same < dsp_size && dsp_rom[same] == dsp_rom[0]) same++;
    if (same == dsp_size) {
        c25prog_clear(C25_PROG_MASTER);
        c25prog_clear(C25_PROG_SLAVE);
        c25_master.program = nullptr;
        c25_slave.program = nullptr;
        std::fprintf(stderr,
                     "[BX7DSP] the DSP ROM %s holds no program (every byte is %02X): the DSPs run no program, "
                     "so there is no 3D picture\n",
                     board_printable(bx7dsp_rom_file()).c_str(), unsigned(dsp_rom[0]));
        return false;
    }
    bx7dsp_bound = c25prog_translate_images(dsp_rom, dsp_size, data, data_words);
    if (!bx7dsp_bound) {
        // The translator's line says where the words differ; this one says
        // what that means.
        const bool m = c25_master.program != nullptr, s = c25_slave.program != nullptr;
        std::fprintf(stderr,
                     "[BX7DSP] %s of the DSP ROM %s and the data ROM %s not this game's: %s, so there is no 3D "
                     "picture\n",
                     !m && !s ? "the DSP programs" : !m ? "the master DSP's program" : "the slave DSP's program",
                     board_printable(bx7dsp_rom_file()).c_str(), !m && !s ? "are" : "is",
                     !m && !s ? "the DSPs run no program" : !m ? "the master DSP runs no program"
                                                               : "the slave DSP runs no program");
    }
    return bx7dsp_bound;
}

bool bx7dsp_load_programs() {
    uint32_t size = 0;
    const uint8_t* img = board_opt_rom("dsp", &size);
    return bx7dsp_load_programs_images(img, size, board_mem.data, sizeof board_mem.data / sizeof board_mem.data[0]);
}

bool bx7dsp_programs_bound() { return bx7dsp_bound; }
