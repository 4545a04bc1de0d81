// Production binding of the translated DSP programs.
#include "dsp/bx7dsp_programs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "board/board.h"
#include "dsp/bx7dsp.h"
#include "dsp/c25.h"
#include "translated/dsp/c25_prog.h"

namespace {

bool bx7dsp_bound;

// The DSP ROM's line of the ROM table, null when the table has none.
const board_rom_entry* bx7dsp_rom_line() {
    const board_rom_entry* table = nullptr;
    int n = board_rom_table(&table);
    for (int i = 0; i < n; i++)
        if (std::strcmp(table[i].role, "dsp") == 0) return &table[i];
    return nullptr;
}

// The file name of the DSP ROM, for the notice ("p41.bin" in the ROM table).
const char* bx7dsp_rom_file() {
    const board_rom_entry* e = bx7dsp_rom_line();
    return e ? e->file : "dsp";
}

// Whether something stands at the DSP ROM's name in romdir, whatever it is.
bool bx7dsp_rom_file_there(const char* romdir) {
    if (!bx7dsp_rom_line()) return false;
    const char* file = bx7dsp_rom_file();
    std::string path = *romdir ? std::string(romdir) + "/" + file : std::string(file);
    struct stat st;
    return stat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// The binding; file_there: the DSP ROM file is there though no image of it
// was loaded, and the ROM loader has said what is wrong with it.
bool bx7dsp_bind(const uint8_t* dsp_rom, uint32_t dsp_size, const uint16_t* data, size_t data_words,
                 bool file_there) {
    bx7dsp_bound = false;
    if (!dsp_rom || dsp_size < BOARD_DSP_ROM_SIZE) {
        // One line for the run: the translator would report each program.
        // A file that is there but short or unreadable has had its line from
        // the ROM loader, which says what is wrong with it.
        c25prog_clear(C25_PROG_MASTER);
        c25prog_clear(C25_PROG_SLAVE);
        c25_master.program = nullptr;
        c25_slave.program = nullptr;
        const board_rom_entry* line = bx7dsp_rom_line();
        std::string wrong = line ? board_rom_size_wrong(*line) : "";
        if (dsp_rom)   // an image shorter than the DSPs' ROM (the board loads none)
            std::fprintf(stderr, "[BX7DSP] the DSP ROM %s holds %u of %u bytes: the DSPs run no program\n",
                         board_printable(bx7dsp_rom_file()).c_str(), unsigned(dsp_size), unsigned(BOARD_DSP_ROM_SIZE));
        else if (!line)
            std::fprintf(stderr, "[BX7DSP] no DSP ROM (%s has no line for dsp): the DSPs run no program\n",
                         BOARD_ROM_TABLE_NAME);
        else if (!wrong.empty())   // the board has not read the file
            std::fprintf(stderr, "[BX7DSP] no DSP ROM (%s): the DSPs run no program\n", wrong.c_str());
        else if (!file_there)
            std::fprintf(stderr, "[BX7DSP] no DSP ROM (%s): the DSPs run no program\n",
                         board_printable(bx7dsp_rom_file()).c_str());
        return false;
    }
    // A ROM of one byte repeated (an empty or erased dump) holds no program
    // at all: one plain line instead of the translator's checks.
    uint32_t same = 1;
    while (same < dsp_size && dsp_rom[same] == dsp_rom[0]) same++;
    if (same == dsp_size) {
        // The DSPs stay held for the run, as without a DSP ROM: released
        // without a program, each would stop at its first step with a line
        // of its own.
        bx7dsp_load_images(nullptr, 0, nullptr, 0);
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
        if (!m && !s) {
            // Neither DSP has a program: they stay held, as without a DSP ROM.
            bx7dsp_load_images(nullptr, 0, nullptr, 0);
            c25_master.program = nullptr;
            c25_slave.program = nullptr;
        }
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

}  // namespace

bool bx7dsp_load_programs_images(const uint8_t* dsp_rom, uint32_t dsp_size, const uint16_t* data, size_t data_words) {
    return bx7dsp_bind(dsp_rom, dsp_size, data, data_words, false);
}

bool bx7dsp_load_programs(const char* romdir) {
    uint32_t size = 0;
    const uint8_t* img = board_opt_rom("dsp", &size);
    // An absent file is what the ROM loader leaves unsaid (an absent optional
    // ROM is normal); anything else standing at the name it has reported.
    bool there = !img && romdir && bx7dsp_rom_file_there(romdir);
    return bx7dsp_bind(img, size, board_mem.data, sizeof board_mem.data / sizeof board_mem.data[0], there);
}

bool bx7dsp_programs_bound() { return bx7dsp_bound; }
