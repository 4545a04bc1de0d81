#include "tests/whole_image.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "board/board.h"
#include "cpu68k/exec68k.h"
#include "cpu68k/qv.h"
#include "dsp/bx7dsp.h"
#include "dsp/idc.h"
#include "tests/dsp/e2e_programs.h"
#include "tests/harness.h"
#include "video/softpic.h"
#include "video/spr.h"

namespace {

// An instruction of `len` bytes at `at` that changes at most the flags.
bool put_insn(int cpu, uint32_t at, uint32_t len) {
    static const uint16_t forms[6][5] = {
        {},
        {0x4E71},                                   // nop
        {0x0C40, 0x0000},                           // cmpi.w #0,d0
        {0x0C80, 0x0000, 0x0000},                   // cmpi.l #0,d0
        {0x0CB8, 0x0000, 0x0000, 0x0000},           // cmpi.l #0,$0000.w
        {0x0CB9, 0x0000, 0x0000, 0x0000, 0x0000},   // cmpi.l #0,$00000000.l
    };
    if (len < 2 || len > 10 || (len & 1)) return false;
    for (uint32_t k = 0; k < len / 2; k++) hx_rom_w16(cpu, at + 2 * k, forms[len / 2][k]);
    return x68_length(cpu, at) == len;
}

// A forward bra.w from `at` to `to`.
bool put_branch(int cpu, uint32_t at, uint32_t to) {
    uint32_t d = to - (at + 2);
    if (to <= at + 2 || d > 0x7FFE) return false;
    hx_rom_w16(cpu, at, 0x6000);
    hx_rom_w16(cpu, at + 2, uint16_t(d));
    return true;
}

// m instructions that fill `bytes` exactly, written from `at`.
bool put_run(int cpu, uint32_t at, uint32_t bytes, uint32_t m) {
    if (m == 0) return bytes == 0;
    if (bytes < 2 * m || bytes > 10 * m || (bytes & 1)) return false;
    uint32_t extra = bytes - 2 * m;
    for (uint32_t k = 0; k < m; k++) {
        uint32_t add = std::min<uint32_t>(extra, 8);
        extra -= add;
        if (!put_insn(cpu, at, 2 + add)) return false;
        at += 2 + add;
    }
    return true;
}

// fn(descriptor) for every function of the program's manifest.
template <class F>
void each_function(int cpu, F fn) {
    const qv_desc_list* lists = cpu == BOARD_MASTER ? qvm_manifest : qvs_manifest;
    uint32_t n = cpu == BOARD_MASTER ? qvm_manifest_n : qvs_manifest_n;
    for (uint32_t l = 0; l < n; l++)
        for (uint32_t i = 0; i < lists[l].n; i++) fn(lists[l].descs[i]);
}

}  // namespace

bool whole_image_insn(int cpu, uint32_t at, uint32_t len) { return put_insn(cpu, at, len); }

uint32_t whole_image_code(int cpu) {
    // Every case of every function, sorted: an instruction reaches up to the
    // next one, whoever's it is (a function's span may hold another's code).
    std::vector<uint32_t> all;
    each_function(cpu, [&](const qv_fn_desc& d) {
        for (uint32_t k = 0; k < d.ncases; k++) all.push_back(d.cases[k] & 0xFFFFFF);
    });
    std::sort(all.begin(), all.end());
    auto next_case = [&](uint32_t a) {
        auto it = std::upper_bound(all.begin(), all.end(), a);
        return it == all.end() ? a + 2 : *it;
    };
    uint32_t misfits = 0;
    each_function(cpu, [&](const qv_fn_desc& d) {
        if (d.ncases == 0) return;
        if (d.row && d.row->limit) return;   // decided at load from whatever is there
        bool ok = true;
        if (d.row) {
            // Only the ends are known: the count decides the lengths.
            ok = put_run(cpu, d.row->first, d.row->last - d.row->first, d.insns - 1) &&
                 put_insn(cpu, d.row->last, std::min<uint32_t>(next_case(d.row->last) - d.row->last, 10));
        } else {
            uint32_t last = d.last & 0xFFFFFF;
            for (uint32_t k = 0; k < d.ncases; k++) {
                uint32_t a = d.cases[k] & 0xFFFFFF, gap = next_case(a) - a;
                if (gap <= 10)
                    ok = put_insn(cpu, a, gap) && ok;
                else if (a < last)
                    ok = put_branch(cpu, a, next_case(a)) && ok;   // over data to the next code
                else
                    ok = put_insn(cpu, a, 2) && ok;
            }
        }
        misfits += !ok;
    });
    return misfits;
}

namespace {

// The stretches of ROM the tables took, per program.
struct stretch {
    int cpu;
    uint32_t lo, hi;
};
std::vector<stretch> taken;

// A ROM table of longs.
void put_longs(int cpu, uint32_t at, std::initializer_list<uint32_t> v) {
    taken.push_back({cpu, at, at + 4 * uint32_t(v.size())});
    for (uint32_t x : v) {
        hx_rom_l(cpu, at, x);
        at += 4;
    }
}
void put_longs(int cpu, uint32_t at, uint32_t n, uint32_t v) {
    taken.push_back({cpu, at, at + 4 * n});
    for (uint32_t i = 0; i < n; i++) hx_rom_l(cpu, at + 4 * i, v);
}
// Entries {index, routine} of a table already filled.
void put_entries(int cpu, uint32_t table, std::initializer_list<std::pair<uint32_t, uint32_t>> v) {
    for (const auto& [i, fn] : v) hx_rom_l(cpu, table + 4 * i, fn);
}
void put_words(int cpu, uint32_t at, std::initializer_list<uint16_t> v) {
    taken.push_back({cpu, at, at + 2 * uint32_t(v.size())});
    for (uint16_t x : v) {
        hx_rom_w16(cpu, at, x);
        at += 2;
    }
}

// Bytes into the master program ROM.
void put_bytes(uint32_t at, const std::vector<uint8_t>& b) {
    taken.push_back({BOARD_MASTER, at, at + uint32_t(b.size())});
    for (size_t i = 0; i < b.size(); i++) {
        uint32_t a = at + uint32_t(i);
        uint16_t& word = board_mem.mprog[(a & 0xFFFFF) >> 1];
        word = (a & 1) ? uint16_t((word & 0xFF00) | b[i]) : uint16_t((word & 0x00FF) | b[i] << 8);
    }
}

// A function over ROM data whose row holds a table: the table's words decode
// as they do, and the stretch in front of the first table is filled again so
// that the row keeps its instruction count. False when it cannot.
bool refit_row(int cpu, const qv_fn_desc& d) {
    uint32_t first = d.row->first, last = d.row->last, lo = last + 2;
    for (const stretch& t : taken)
        if (t.cpu == cpu && t.lo < last + 2 && t.hi > first) lo = std::min(lo, t.lo);
    if (lo > last) return true;   // no table in this row
    uint32_t count = 0, at = lo;
    while (at < last && count < d.insns) {
        uint32_t len = x68_length(cpu, at);
        if (len == 0) return false;
        at += len;
        count++;
    }
    if (at != last || count + 1 > d.insns) return false;
    return put_run(cpu, first, lo - first, d.insns - 1 - count);
}

// Every row of the program with a table in it, refitted.
uint32_t refit_rows(int cpu) {
    uint32_t misfits = 0;
    each_function(cpu, [&](const qv_fn_desc& d) {
        if (d.row && !d.row->limit && d.ncases) misfits += !refit_row(cpu, d);
    });
    return misfits;
}

void master_tables() {
    const int M = BOARD_MASTER;
    // Reset (A7, entry) and the autovectors: the frame interrupt of the main
    // loop at level 1, the start-up's vertical blank at level 2, and the lone
    // rte at level 3 (no source of the board is programmed to it).
    put_longs(M, 0, {0x110000, 0x001000});
    put_longs(M, 0x60 + 4 * 1, {0x001992, 0x0020D2, 0x001B9C});
    // The game-state table: a game state runs only with a credit, which the
    // run never has; every state names the front-end dispatcher.
    put_longs(M, 0x001BA8, 16, 0x0050F0);
    // The tables that stand among code are decoded as instructions too: their
    // longs stay below 0x080000 (a long 0x000n.... reads as ori.b #..,dn).
    // The attract frame's step tables by cabinet, indexed by the demo word
    // (3 after reset; the screens' timer adds 1, their exits write 3 or 11):
    // 3 the opening screen, 4 its follow-up, 5 the command-3 screen that
    // goes back to 3, 6 the plain screen; the words the game writes
    // elsewhere (1, 2 for a linked cabinet, 11 for cabinet 1) name screens
    // of the same family.
    const uint32_t steps = 0x050000;
    put_longs(M, 0x001AD6, {steps, steps + 0x40});
    for (uint32_t k = 0; k < 2; k++)
        put_longs(M, steps + 0x40 * k,
                  {0x008E60, 0x008E60, 0x00B4D4, 0x008E02, 0x008E60, 0x009448, 0x008EB4, 0x009448,
                   0x008EB4, 0x008EB4, 0x008E02, 0x008E02, 0x008E02, 0x008E02, 0x008E02, 0x008E02});
    // Coin units short of a credit: the screen pairs that step each other
    // through these tables (0x00B426 writes index 1, 0x00B57E index 1 of its
    // own table; 0x00B57E can ask for index 2 of the first).
    put_longs(M, 0x001ED4, {0x00B426, 0x00B4D4, 0x00B4F4, 0x00B4D4});
    // The fourth long of the second table is the first instruction of the
    // code behind it (the step words never select it here).
    put_longs(M, 0x001EE0, {0x00B57E, 0x00B642, 0x00B4F4});
    // The test-mode loop's routine by DIP switch bit 4: the test dispatcher.
    put_longs(M, 0x0020CA, {0x004008, 0x004008});
    // The power-up check's steps.
    put_longs(M, 0x008C6E, {0x008CCC, 0x008CEC, 0x008D5E, 0x008D90, 0x008C8E, 0x008C8E, 0x008C8E, 0x008C8E});
    // The RAM signature: any 48 bytes that zeroed RAM does not hold.
    taken.push_back({M, 0x002474, 0x0024A4});
    for (uint32_t i = 0; i < 24; i++) hx_rom_w16(M, 0x002474 + 2 * i, uint16_t(0x5A00 + 3 * i));

    // The DSP start-up: bank heads, view block, serial lists, polygon
    // streams and their selectors, banked-RAM bytes, the status page image.
    std::vector<uint8_t> head;
    for (uint32_t i = 0; i < 19; i++) head.insert(head.end(), {0xA0, uint8_t(i)});
    put_bytes(0x034F2C, head);
    std::vector<uint8_t> view;
    for (uint32_t i = 0; i < 14; i++) view.insert(view.end(), {0xB0, uint8_t(i)});
    put_bytes(0x034FA0, view);
    put_words(M, 0x035678, {3, 5, 0xFFFF});
    put_words(M, 0x0356A2, {1, 1, 0xFFFF});
    put_words(M, 0x0356C0, {2, 2, 0xFFFF});
    const uint32_t streams = 0x051000;   // stream k at + 0x100 k
    put_longs(M, 0x035030, {streams, streams + 0x100, streams + 0x200, streams + 0x300, streams + 0x400,
                            streams + 0x500, streams + 0x600, streams + 0x700, streams + 0x800, streams + 0x900});
    put_words(M, 0x0350C0, {8, 12, 16, 20, 24, 28, 32, 36});
    for (uint32_t k = 0; k < 10; k++) put_bytes(streams + 0x100 * k, {uint8_t(0x80 | k), 0, 0, 0, 0, 0, 0xFF, 0xFF});
    std::vector<uint8_t> bank(1024);
    for (uint32_t i = 0; i < 1024; i++) bank[i] = uint8_t(i * 3 + 1);
    put_bytes(0x03BA02, bank);
    std::vector<uint8_t> page;
    for (uint32_t i = 0; i < 104; i++) page.insert(page.end(), {0x53, uint8_t(i)});
    put_bytes(0x0354F8, page);
    hx_rom_l(M, 0xC00000, 0);   // point data: none
}

void slave_tables() {
    const int S = BOARD_SLAVE;
    // Reset, the link chip at level 4, the test loop's vertical blank at
    // level 5 and normal running's at level 6.
    put_longs(S, 0, {0x110000, 0x001000});
    put_longs(S, 0x60 + 4 * 4, {0x0037D8, 0x001CFA, 0x001682});
    // Command routines by the command word: 1, 2, 3 the three families, the
    // others the empty routines behind the table.
    put_longs(S, 0x001282, {0x0012A2, 0x0012A6, 0x0014BA, 0x00152E, 0x0012A4, 0x0012A4, 0x0012A4, 0x0012A4});
    // Screens of the first family by sub-command: the phase-table screens for
    // the ones the attract screens post (28 uses the second phase word, as
    // its master screen starts it), the placeholder screen for the rest.
    put_longs(S, 0x001404, 45, 0x00DA0A);
    put_entries(S, 0x001404, {{3, 0x009DAA}, {28, 0x009C7E}, {29, 0x00BAB4}, {30, 0x00BD48}, {36, 0x009140},
                              {37, 0x009054}, {44, 0x008EF6}});
    put_longs(S, 0x0014DE, 20, 0x00DA0A);
    put_longs(S, 0x001546, 20, 0x00DA0A);
    put_entries(S, 0x001546, {{12, 0x00C78E}});
    put_entries(S, 0x0014DE, {{12, 0x008F92}});
    // The screens' phase tables.
    put_longs(S, 0x008F14, {0x008F72, 0x008F20, 0x008F7E});
    put_longs(S, 0x008FC2, {0x009020, 0x008FD6, 0x009026, 0x00903A, 0x009030});
    put_longs(S, 0x009088, {0x0090EA, 0x009098, 0x0090F0, 0x009118});
    put_longs(S, 0x009160, {0x009170, 0x0091C4, 0x009254, 0x009216});
    put_longs(S, 0x009CA0, {0x009CB0, 0x009CB8, 0x009D0A, 0x009D1C});
    put_longs(S, 0x009DDE, {0x009E38, 0x009DEE, 0x009E3E, 0x009E38});
    put_longs(S, 0x00BAFC, {0x00BB70, 0x00BB0C, 0x00BB76, 0x00BB70});
    put_longs(S, 0x00BD94, {0x00BE08, 0x00BDA4, 0x00BE0E, 0x00BE08});
    put_longs(S, 0x00C7DA, {0x00C84E, 0x00C7EA, 0x00C854, 0x00C84E});
    // The test-mode loop's pages by page number (15 used; the sixteenth long
    // would be code): 0 the menu, 1 the input test, 2 the sound test, 3 and 4
    // the two settings pages, 13 the power-up memory check that the master's
    // start-up shows; the pages in between name the menu.
    put_longs(S, 0x001C5C, 15, 0x01CAF8);
    put_entries(S, 0x001C5C, {{1, 0x01CC8C}, {2, 0x01D55C}, {3, 0x01D8B4}, {4, 0x01DD82}, {13, 0x01F114}});
    // The power-up check page's state routines by the state of the master's
    // two checks (0 idle, 1 running, 2 passed, 3 failed).
    put_longs(S, 0x01F13E, {0x01F14E, 0x01F150, 0x01F16A, 0x01F184});
    put_longs(S, 0x01F284, {0x01F294, 0x01F296, 0x01F2B0, 0x01F2CA});
    // The palette uploads' entries (four longs: blue and red/green sources of
    // the depth palettes, then of the shade palettes) in place at 0x00DCFC
    // and 0x00DE8C, every sixteen bytes the same entry, and the four lists
    // of 0x00DE7C and of 0x00E00C, all the first space. The sources lie in
    // zero data ROM.
    const uint32_t blue = 0x8C0F00, blue_shade = 0x8C1000, rg = 0x8C3E00, rg_shade = 0x8C4000;
    for (uint32_t at : {0x00DCFCu, 0x00DE8Cu})
        for (uint32_t k = 0; k < 24; k++) put_longs(S, at + 16 * k, {blue, blue_shade, rg, rg_shade});
    put_longs(S, 0x00DE7C, 4, 0x00DCFC);
    put_longs(S, 0x00E00C, 4, 0x00DCFC);
    // The fading colours' palette addresses (55 longs up to the code at
    // 0x001856): colours 0-54 of palette 56. The first words also stand as
    // instructions: each 0x0074 reads as a six-byte ori.w, each odd entry's
    // low word 0x70xx as a moveq, as the row there has them.
    taken.push_back({S, 0x00177A, 0x001856});
    for (uint32_t k = 0; k < 55; k++) hx_rom_l(S, 0x00177A + 4 * k, 0x747000 + 2 * k);
    // The resident shape load's pass routines (one pass over a zero
    // directory): the generated shape grid and its tile codes.
    put_longs(S, 0x003CE6, {0x00407A});
    put_longs(S, 0x003D06, {0x0040DE});
    // The shape sets (41 eight-byte entries up to the code at 0x004314): every
    // set loads bank 1 with tile base 0. Bank 1's directory entry in the data
    // ROM: four shape records and sixteen tile codes (entry 0, which the
    // resident load reads, stays zero).
    const uint32_t banks = 0x030000, bases = 0x030010;
    put_words(S, banks, {1, 0xFFFF});
    put_words(S, bases, {0});
    taken.push_back({S, 0x0041C8, 0x004314});
    for (uint32_t k = 0; k < 41; k++) {
        hx_rom_l(S, 0x0041C8 + 8 * k, banks);
        hx_rom_l(S, 0x0041CC + 8 * k, bases);
    }
    const uint16_t entry1[] = {0, 0x0100, 0, 32, 0, 0x0200, 0, 32};
    for (uint32_t i = 0; i < 8; i++) hx_rom_w16(S, 0x898010 + 2 * i, entry1[i]);
}

// The clip window of the whole picture (x0, x1, y0, y1).
const uint16_t picture_clip[4] = {200, 695, 32, 511};

// The attract screen's sprite group.
const uint16_t group_descriptors[10][6] = {
    {836, 200, 32, 496, 480, 0x000E},
    {837, 248, 72, 32, 32, 0x002F},
    {837, 328, 72, 0x8020, 32, 0x002C},
    {838, 400, 96, 16, 0x8020, 0x003D},
    {839, 436, 80, 48, 16, 0x0015},
    {837, 508, 72, 0x8020, 0x8020, 0x0019},
    {838, 192, 248, 16, 32, 0x0010},
    {837, 688, 488, 32, 32, 0x001B},
    {839, 296, 24, 48, 16, 0x0017},
    {838, 600, 348, 16, 32, 0x001A},
};

// Bytes into the data ROM (0x800000-0x8FFFFF).
void put_data_bytes(uint32_t at, const std::vector<uint8_t>& b) {
    for (size_t i = 0; i < b.size(); i++) {
        uint32_t a = (at - 0x800000) + uint32_t(i);
        uint16_t& word = board_mem.data[(a & 0xFFFFF) >> 1];
        word = (a & 1) ? uint16_t((word & 0xFF00) | b[i]) : uint16_t((word & 0x00FF) | b[i] << 8);
    }
}

// What the slave's video set-up, palette uploads and the attract screen's
// sprite group read: the sprite-chip registers, the clip windows, the base
// palettes and their offset tables, the palette sources of the uploads, the
// shape records and tile codes of bank 1 (every shape set), and the ten
// sprite descriptors of the group that the screens 0x9054 and 0x9140 draw.
void slave_picture_tables() {
    const int S = BOARD_SLAVE;
    // Sprite-chip registers: y offset 0 (+ 32), x offset 200, so the picture
    // shows sprite x 200-695 and y 32-511 (x 720 of the placeholder entry
    // lies off it). Every clip window is that whole picture.
    put_words(S, 0x003B4E, {0, 200, 0, 0});
    taken.push_back({S, 0x003B90, 0x003C10});
    for (uint32_t j = 0; j < 16; j++)
        for (uint32_t k = 0; k < 4; k++) hx_rom_w16(S, 0x003B90 + 8 * j + 2 * k, uint16_t(picture_clip[k]));

    // The palette block at data ROM 0x8A3A58: nine source palettes of 256
    // RGB entries (768 bytes each), entry e of source k distinct.
    std::vector<uint8_t> block;
    for (uint32_t k = 0; k < 9; k++)
        for (uint32_t e = 0; e < 256; e++)
            block.insert(block.end(), {uint8_t(0x20 + 29 * k + 7 * e), uint8_t(0x40 + 53 * k + 3 * e),
                                       uint8_t(0x60 + 17 * k + 11 * e)});
    put_data_bytes(0x8A3A58, block);
    // Palettes 0-8 at reset from sources 8 down to 0 (palettes 9-15 take
    // source 0); the screens' palette 0 for scenery 0: index word 2 of
    // 0x3E68, offset word 2 of 0x3E78: source 4 (palette 3 is source 3, the
    // fixed fourth palette of the block).
    put_words(S, 0x003DF0, {8 * 768, 7 * 768, 6 * 768, 5 * 768, 4 * 768, 3 * 768, 2 * 768, 768, 0});
    put_words(S, 0x003E68, {2, 2, 2, 2, 2, 2, 2, 2});
    put_words(S, 0x003E78, {0, 768, 4 * 768, 768, 0});

    // The sources of the palette uploads (palettes 32-127) that the entries
    // of slave_tables name: blue rows r at 0x8C0F00 - 0x100 r, its shade row
    // at 0x8C1000, red/green rows at 0x8C3E00 - 0x200 r, its shade row at
    // 0x8C4000.
    std::vector<uint8_t> blue, blue_shade, rg, rg_shade;
    for (uint32_t r = 0; r < 16; r++)   // from row 15 (lowest address) up
        for (uint32_t c = 0; c < 256; c++) blue.push_back(uint8_t((15 - r) * 16 + 5 * c + 9));
    for (uint32_t c = 0; c < 256; c++) blue_shade.push_back(uint8_t(3 * c + 1));
    for (uint32_t r = 0; r < 16; r++)
        for (uint32_t c = 0; c < 256; c++)
            rg.insert(rg.end(), {uint8_t(8 * (15 - r) + c), uint8_t(c ^ (17 * (15 - r)))});
    for (uint32_t c = 0; c < 256; c++) rg_shade.insert(rg_shade.end(), {uint8_t(c), uint8_t(255 - c)});
    put_data_bytes(0x8C0000, blue);
    put_data_bytes(0x8C1000, blue_shade);
    put_data_bytes(0x8C2000, rg);
    put_data_bytes(0x8C4000, rg_shade);

    // Bank 1 (every shape set loads it from the bases that the resident load
    // leaves: shape 0x0C00 / 8 + 2 + 450 = 836, tile-code index 384 + 1800 =
    // 2184; its tile base is 0, so the records' first words are those
    // indexes). Shapes 836-839: the backdrop (one tile of pen 0), 2 x 2
    // tiles with anchors 8 and -8, 1 x 2 with y anchor 16, 3 x 1 with x
    // anchor -4 and an empty tile in the middle.
    const uint16_t t = 384 + 1800;
    const uint16_t shapes[] = {t,     0x11, 0, 0,      uint16_t(t + 1), 0x22, 8, 0x108,
                               uint16_t(t + 5), 0x12, 0, 16, uint16_t(t + 7), 0x31, 0x104, 0};
    for (uint32_t i = 0; i < 16; i++) hx_rom_w16(S, 0x898100 + 2 * i, shapes[i]);
    const uint16_t codes[16] = {1, 2, 3, 4, 5, 6, 7, 2, 0x8003, 4};
    for (uint32_t i = 0; i < 16; i++) hx_rom_w16(S, 0x898200 + 2 * i, codes[i]);

    // The sprite group's ten descriptors {shape, x, y, width, height,
    // attribute} behind 0x9280: the backdrop over the whole picture at
    // priority 0 (colour 14), then nine sprites at their own sizes, flipped
    // (bit 15 of width and height) or not, three partly off the picture.
    taken.push_back({S, 0x0092B6, 0x00932E});
    for (uint32_t i = 0; i < 10; i++)
        for (uint32_t k = 0; k < 6; k++) hx_rom_w16(S, 0x0092B6 + 12 * i + 2 * k, group_descriptors[i][k]);
}

}  // namespace

const std::vector<uint8_t>& whole_image_sprite_rom() {
    static const std::vector<uint8_t> rom = [] {
        // Tile 0 see-through, tile 1 all pen 0, tiles 2-7 a border of pen 1
        // around pens 2-201 with a see-through top-right corner.
        std::vector<uint8_t> v(8 * 256, SPR_PEN_CLEAR);
        std::fill(v.begin() + 256, v.begin() + 512, 0);
        for (uint32_t tile = 2; tile < 8; tile++)
            for (uint32_t r = 0; r < 16; r++)
                for (uint32_t c = 0; c < 16; c++) {
                    uint8_t pen = uint8_t(2 + (5 * c + 3 * r + 7 * tile) % 200);
                    if (r == 0 || r == 15 || c == 0 || c == 15) pen = 1;
                    if (c > 10 && r + 10 < c) pen = SPR_PEN_CLEAR;
                    v[256 * tile + 16 * r + c] = pen;
                }
        return v;
    }();
    return rom;
}


void whole_image_tables() {
    taken.clear();
    master_tables();
    slave_tables();
    slave_picture_tables();
}

uint32_t whole_image_build() {
    uint32_t misfits = whole_image_code(BOARD_MASTER) + whole_image_code(BOARD_SLAVE);
    whole_image_tables();
    return misfits + refit_rows(BOARD_MASTER) + refit_rows(BOARD_SLAVE);
}

uint32_t whole_image_code_at(int cpu, uint32_t lo, uint32_t hi) {
    uint32_t first = 0;
    each_function(cpu, [&](const qv_fn_desc& d) {
        uint32_t end = d.last + 2;   // the last instruction's first word at least
        if (d.entry < hi && end > lo) {
            uint32_t at = std::max(d.entry, lo);
            if (!first || at < first) first = at;
        }
    });
    return first;
}

bool whole_run_power_on(bool picture, bool zero_image) {
    static const e2e::images im = e2e::build();
    if (!im.why.empty()) return false;
    hx_fresh();
    hx_log_writes(false);
    qvm_rt.write_watch = qvs_rt.write_watch = nullptr;
    if (!zero_image) whole_image_build();
    if (!e2e::load(im)) return false;   // DSP ROM, point ROM, translated DSP programs
    // Tables A and B of the data ROM: the DSP programs the start-up uploads.
    std::copy(im.data.begin(), im.data.end(), board_mem.data);
    bool ok = qv_init(qvm_rt);
    ok = qv_init(qvs_rt) && ok;
    qv_decode_spans();
    board_reset();
    spr_rom_set(zero_image ? nullptr : whole_image_sprite_rom().data(), uint32_t(whole_image_sprite_rom().size()));
    softpic_reset();
    if (picture)
        idc_set_sinks(softpic_quad_sink, softpic_frame_end);
    else
        idc_set_sinks(nullptr, nullptr);
    if (picture)
        spr_latch_register();
    else
        spr_latch_release();
    return ok;
}
