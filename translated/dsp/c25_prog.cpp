// Translator of the two DSP programs: sweeps each program's address ranges
// over the user's ROM words, builds the dense case tables, and checks them
// before use.
#include "translated/dsp/c25_prog.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "board/board.h"

// Turns DSP program words into dense case tables and checks a table before a DSP gets its program
// function. Constant tables give the address ranges, the case counts expected there and the fixed
// words to find. Translation decodes the ranges in order into the two tables below, and the check
// reads the installed table back, so it has to come second. Loading runs both steps for one
// program and empties its table on failure. The image entry points cut the ROM images into word
// arrays, load both programs and set or null each DSP's program pointer.
c25_table c25_master_table;
c25_table c25_slave_table;

namespace {

// The internal ROM ranges are the same for both programs (one ROM).
#define C25_ROM_RANGES                                                                    \
    {0x0000, 0x0007, 4, 4}, {0x0018, 0x0321, 578, 200}, {0x0358, 0x0380, 37, 4},            \
    {                                                                                     \
        0x0432, 0x0524, 176, 67                                                           \
    }

// The master's two-word counts per range follow from the range lengths
// (813 in all).
constexpr c25_range MASTER_RANGES[] = {
    C25_ROM_RANGES,
    {0x8000, 0x8117, 221, 59},
    {0x812F, 0x8143, 19, 2},
    {0x8162, 0x8248, 158, 73},
    {0x8265, 0x858E, 607, 203},
    {0x859B, 0x85AD, 15, 4},
    {0x85B2, 0x8926, 753, 132},
    {0x8973, 0x898D, 27, 0},
    {0x89DA, 0x8BC8, 476, 19},
    {0x8CC9, 0x8E08, 274, 46},
};
// In each range, cases plus two-word cases equal the length in words, as a two-word case takes one
// extra word: 0x8000-0x81CC is 461 words, 374 + 87. Moving a boundary means changing these counts
// and the totals in DESCS.
constexpr c25_range SLAVE_RANGES[] = {
    C25_ROM_RANGES,
    {0x8000, 0x81CC, 374, 87},
    {0x81EC, 0x8E43, 2657, 503},
};
#undef C25_ROM_RANGES

// Indexed by program number, so the order must follow the C25_PROG values. The 4 is the number of
// entries C25_ROM_RANGES contributes, and the totals are sums over the ranges: for the slave 4 +
// 578 + 37 + 176 + 374 + 2657 = 3826.
const c25_prog_desc DESCS[2] = {
    {"master", MASTER_RANGES, int(sizeof MASTER_RANGES / sizeof MASTER_RANGES[0]), 4,
     C25_MASTER_RAM_WINDOW, 3345, 813, &c25_master_table, c25prog_master_body},
    {"slave", SLAVE_RANGES, int(sizeof SLAVE_RANGES / sizeof SLAVE_RANGES[0]), 4,
     C25_SLAVE_RAM_WINDOW, 3826, 865, &c25_slave_table, c25prog_slave_body},
};

// Fixed words of the internal ROM and the uploads that the programs rely on
// (vectors, entry branches, calls, jump tables). A two-word anchor with w0 0
// checks the kind and the operand word only.
constexpr uint8_t BOTH = 3, MASTER = 1, SLAVE = 2;
// An anchor must name the first word of an instruction inside a translated range: c25prog_check
// looks it up as a case, and an operand address has none. The last word is compared only when the
// installed case has two words.
constexpr c25_anchor ANCHORS[] = {
    // Internal ROM vectors.
    {BOTH, 0x0000, C25K_B, 0xFF80, 0x0020},
    {BOTH, 0x0002, C25K_B, 0xFF80, 0x8002},
    {BOTH, 0x0004, C25K_B, 0xFF80, 0x8004},
    {BOTH, 0x0006, C25K_B, 0xFF80, 0x8006},
    {BOTH, 0x0018, C25K_B, 0xFF80, 0x8008},
    {BOTH, 0x001A, C25K_B, 0xFF80, 0x800A},
    {BOTH, 0x001C, C25K_B, 0xFF80, 0x800C},
    {BOTH, 0x001E, C25K_B, 0xFF80, 0x800E},
    // The ROM checksum's reference: the operand of the SBLK at 0x02FE.
    {BOTH, 0x02FE, C25K_SBLK, 0, 0xB082},
    // The port-test jump table and the RET it leads to for "no test".
    {BOTH, 0x031E, C25K_B, 0xFF80, 0x0380},
    {BOTH, 0x0320, C25K_B, 0xFF80, 0x0358},
    {BOTH, 0x0380, C25K_CTRL, 0xCE26, 0},
    // The master's upload: entry and interrupt branches.
    {MASTER, 0x8000, C25K_B, 0xFF80, 0x8010},
    {MASTER, 0x8002, C25K_B, 0xFF80, 0x8017},
    {MASTER, 0x8004, C25K_B, 0xFF80, 0x80BE},
    {MASTER, 0x8006, C25K_B, 0xFF80, 0x8097},
    {MASTER, 0x8008, C25K_B, 0xFF80, 0x812F},
    {MASTER, 0x800A, C25K_B, 0xFF80, 0x80CF},
    {MASTER, 0x800C, C25K_B, 0xFF80, 0x80CF},
    {MASTER, 0x800E, C25K_B, 0xFF80, 0x80CF},
    // The master's three jump tables of rotation builders (orders 0-5 at
    // 0x89F2, 0x8A31, 0x8A70, 0x8AAF, 0x8AEE, 0x8B2D).
    {MASTER, 0x850C, C25K_B, 0xFF80, 0x89F2},
    {MASTER, 0x850E, C25K_B, 0xFF80, 0x8A31},
    {MASTER, 0x8510, C25K_B, 0xFF80, 0x8A70},
    {MASTER, 0x8512, C25K_B, 0xFF80, 0x8AAF},
    {MASTER, 0x8514, C25K_B, 0xFF80, 0x8AEE},
    {MASTER, 0x8516, C25K_B, 0xFF80, 0x8B2D},
    {MASTER, 0x852E, C25K_B, 0xFF80, 0x8B2D},
    {MASTER, 0x8530, C25K_B, 0xFF80, 0x8AAF},
    {MASTER, 0x8532, C25K_B, 0xFF80, 0x8AEE},
    {MASTER, 0x8534, C25K_B, 0xFF80, 0x8A31},
    {MASTER, 0x8536, C25K_B, 0xFF80, 0x8A70},
    {MASTER, 0x8538, C25K_B, 0xFF80, 0x89F2},
    {MASTER, 0x86A5, C25K_B, 0xFF80, 0x89F2},
    {MASTER, 0x86A7, C25K_B, 0xFF80, 0x8A31},
    {MASTER, 0x86A9, C25K_B, 0xFF80, 0x8A70},
    {MASTER, 0x86AB, C25K_B, 0xFF80, 0x8AAF},
    {MASTER, 0x86AD, C25K_B, 0xFF80, 0x8AEE},
    {MASTER, 0x86AF, C25K_B, 0xFF80, 0x8B2D},
    // The slave's upload: entry, interrupt branches and the main loop.
    {SLAVE, 0x8000, C25K_B, 0xFF80, 0x8010},
    {SLAVE, 0x8002, C25K_B, 0xFF80, 0x801A},
    {SLAVE, 0x8004, C25K_B, 0xFF80, 0x801A},
    {SLAVE, 0x8006, C25K_B, 0xFF80, 0x801A},
    {SLAVE, 0x8008, C25K_B, 0xFF80, 0x801A},
    {SLAVE, 0x800A, C25K_B, 0xFF80, 0x801A},
    {SLAVE, 0x800C, C25K_B, 0xFF80, 0x801A},
    {SLAVE, 0x800E, C25K_B, 0xFF80, 0x801A},
    {SLAVE, 0x8010, C25K_CALL, 0xFE80, 0x8028},
    {SLAVE, 0x8012, C25K_CALL, 0xFE80, 0x8046},
    {SLAVE, 0x8014, C25K_CALL, 0xFE80, 0x80C1},
    {SLAVE, 0x8016, C25K_NOP, 0x5500, 0},
    {SLAVE, 0x8017, C25K_NOP, 0x5500, 0},
    {SLAVE, 0x8018, C25K_B, 0xFF80, 0x8012},
    // The slave's object dispatch: BV to the next instruction, the transform table.
    {SLAVE, 0x80C1, C25K_BV, 0xF080, 0x80C3},
    {SLAVE, 0x80CA, C25K_B, 0xFF80, 0x80D0},
    {SLAVE, 0x80CC, C25K_B, 0xFF80, 0x8119},
    {SLAVE, 0x80CE, C25K_B, 0xFF80, 0x8186},
};

// The internal ROM checksum: words 0x0000-0x0FAF, less the reference word at
// 0x02FF, sum (modulo 65,536) to the reference word.
enum { ROM_SUM_END = 0x0FB0, ROM_SUM_REF = 0x02FF };

void say(char* why, size_t size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// The text is cut to the buffer size. Without a buffer nothing is written, and the caller still
// has the false result.
void say(char* why, size_t size, const char* fmt, ...)
{
    if (!why || size == 0) return;
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(why, size, fmt, ap);
    va_end(ap);
}

// Must be asked before DESCS is indexed or a program bit is formed from the number.
bool valid_prog(int prog) { return prog == C25_PROG_MASTER || prog == C25_PROG_SLAVE; }

// Finds the case that starts at pc, or null for an operand word, a gap between ranges or an
// address outside both windows.
const c25_case* case_at(const c25_table& t, uint32_t pc)
{
    const c25_case* c = nullptr;
    // For pc below 0x8000 the unsigned subtraction in the second test wraps to a huge value, so
    // 0x0525-0x7FFF fails the window test without a separate check.
    if (pc < C25_ROM_WINDOW) c = &t.rom[pc];
    else if (pc - 0x8000u < t.ram_window) c = &t.ram[pc - 0x8000u];
    return c && c->body ? c : nullptr;
}

// Decodes again from the stored guard words instead of copying the pre-decoded fields, so checks
// and disassembly describe the words the table holds.
void insn_of(const c25_case* c, c25_insn* in) { c25_decode(c->w[0], c->w[1], in); }

}  // namespace

const c25_prog_desc* c25prog_desc(int prog) { return valid_prog(prog) ? &DESCS[prog] : nullptr; }

int c25prog_anchors(const c25_anchor** table)
{
    *table = ANCHORS;
    return int(sizeof ANCHORS / sizeof ANCHORS[0]);
}

void c25prog_clear(int prog)
{
    if (!valid_prog(prog)) return;
    c25_table& t = *DESCS[prog].table;
    // The program's instructions change (translating starts here): a change
    // of the world for the fast-forward.
    c25_epoch++;
    // A window of 0 hides the RAM cases from case_at and is what c25prog_check takes as "no
    // translation installed".
    t.ram_window = 0;
    t.ncases = 0;
    std::memset(t.rom, 0, sizeof t.rom);
    std::memset(t.ram, 0, sizeof t.ram);
}

// Walks each range from its first address, moving on by the decoded length, so every instruction
// start gets a case and operand words stay empty. The old table is gone even when the new words
// turn out to be bad.
bool c25prog_translate(int prog, const uint16_t* rom, size_t rom_words, const uint16_t* ram,
                       size_t ram_words, char* why, size_t why_size)
{
    if (!valid_prog(prog)) {
        say(why, why_size, "no such program");
        return false;
    }
    const c25_prog_desc& d = DESCS[prog];
    c25_table& t = *d.table;
    c25prog_clear(prog);
    // A null source counts as empty, so the first word asked of it is reported missing and the
    // pointer is not read.
    if (!rom) rom_words = 0;
    if (!ram) ram_words = 0;
    // The word at a program address, false when the source does not hold it.
    auto word = [&](uint32_t a, uint16_t* w) {
        if (a < 0x8000) {
            if (a >= rom_words) return false;
            *w = rom[a];
        } else {
            if (a - 0x8000 >= ram_words) return false;
            *w = ram[a - 0x8000];
        }
        return true;
    };
    uint32_t n = 0;
    for (int r = 0; r < d.nranges; r++) {
        const c25_range& rg = d.ranges[r];
        // The address is advanced at the end of the body by the instruction's length, one or two
        // words.
        for (uint32_t a = rg.first; a <= rg.last;) {
            uint16_t w0 = 0, w1 = 0;
            if (!word(a, &w0)) {
                say(why, why_size, "program word %04X is missing (%s holds %zu words)", a,
                    a < 0x8000 ? "the internal ROM image" : "the upload", a < 0x8000 ? rom_words : ram_words);
                c25prog_clear(prog);
                return false;
            }
            // The last word of a range may not borrow an operand from beyond it. Decoding then
            // sees 0 as second word, and the length test below rejects the instruction if it
            // needed a real one.
            const bool have_w1 = a < rg.last && word(a + 1, &w1);
            c25_insn in;
            if (c25_decode(w0, w1, &in) == 0) {
                say(why, why_size, "word %04X at %04X is no instruction", w0, a);
                c25prog_clear(prog);
                return false;
            }
            if (in.len == 2 && !have_w1) {
                say(why, why_size, "two-word instruction %04X at %04X runs past %04X", w0, a, unsigned(rg.last));
                c25prog_clear(prog);
                return false;
            }
            // Relies on the range tables: an address past the ROM window must be 0x8000 or higher
            // and within the RAM array, or the index would leave the table.
            c25_case& c = a < C25_ROM_WINDOW ? t.rom[a] : t.ram[a - 0x8000];
            c.w[0] = w0;
            // A one-word case keeps 0 here, not the following instruction's word.
            c.w[1] = in.len == 2 ? w1 : 0;
            c.body = d.body_for(&in);
            c.len = in.len;
            c.shift = in.shift;
            c.reg = in.reg;
            c.field = in.field;
            n++;
            a += in.len;
        }
    }
    // Set after the sweep has succeeded, so the RAM window opens only on a complete table.
    t.ncases = n;
    t.ram_window = d.ram_window;
    if (why && why_size) why[0] = 0;
    return true;
}

// Goes from counts to rule set to anchors to the ROM checksum and stops at the first failure. The
// table itself is left alone; c25prog_load empties it.
bool c25prog_check(int prog, const uint16_t* rom, size_t rom_words, char* why, size_t why_size)
{
    if (!valid_prog(prog)) {
        say(why, why_size, "no such program");
        return false;
    }
    const c25_prog_desc& d = DESCS[prog];
    const c25_table& t = *d.table;
    if (t.ram_window == 0) {
        say(why, why_size, "no translation installed");
        return false;
    }
    // Case counts per range and in all.
    uint32_t all = 0, all2 = 0;
    for (int r = 0; r < d.nranges; r++) {
        const c25_range& rg = d.ranges[r];
        uint32_t cases = 0, two = 0;
        // Steps by single addresses, unlike the translation sweep: operand words have no case and
        // are skipped. A case whose body is null is skipped too and shows up as a wrong count.
        for (uint32_t a = rg.first; a <= rg.last; a++) {
            const c25_case* c = case_at(t, a);
            if (!c) continue;
            cases++;
            two += c->len == 2;
        }
        if (cases != rg.cases || two != rg.two_word) {
            say(why, why_size, "range %04X-%04X has %u cases (%u two-word), expected %u (%u)",
                unsigned(rg.first), unsigned(rg.last), cases, two, unsigned(rg.cases), unsigned(rg.two_word));
            return false;
        }
        all += cases;
        all2 += two;
    }
    if (all != d.cases || all2 != d.two_word) {
        say(why, why_size, "%u cases (%u two-word), expected %u (%u)", all, all2, d.cases, d.two_word);
        return false;
    }
    // Every instruction within the program's rule set.
    for (int r = 0; r < d.nranges; r++) {
        for (uint32_t a = d.ranges[r].first; a <= d.ranges[r].last; a++) {
            const c25_case* c = case_at(t, a);
            if (!c) continue;
            c25_insn in;
            insn_of(c, &in);
            if (!c25_in_rules(prog, &in)) {
                char text[40];
                c25_disasm(&in, text, sizeof text);
                say(why, why_size, "%s at %04X is no instruction of the %s program", text, a, d.name);
                return false;
            }
        }
    }
    // The anchor words.
    const uint8_t mine = uint8_t(1u << prog);
    // Bit 0 stands for program 0 and bit 1 for program 1, so an anchor marked 3 is checked for
    // both.
    for (const c25_anchor& an : ANCHORS) {
        if (!(an.progs & mine)) continue;
        const c25_case* c = case_at(t, an.addr);
        char want[40], got[40];
        c25_insn in{};
        in.kind = an.kind;
        if (an.w0) c25_decode(an.w0, an.w1, &in);
        c25_disasm(&in, want, sizeof want);
        if (!c) {
            say(why, why_size, "no instruction at %04X, expected %s", unsigned(an.addr), want);
            return false;
        }
        c25_insn gi;
        insn_of(c, &gi);
        // With w0 0 the opcode word is not compared, but the kind still is, and so is the operand
        // of a two-word case.
        const bool ok = gi.kind == an.kind && (an.w0 == 0 || c->w[0] == an.w0) &&
                        (c->len == 1 || c->w[1] == an.w1);
        if (!ok) {
            c25_disasm(&gi, got, sizeof got);
            // Without an opcode word the expected text can only be built from the kind and the
            // operand.
            if (an.w0 == 0) std::snprintf(want, sizeof want, "%s 0x%04X", c25_kind_name(an.kind), an.w1);
            say(why, why_size, "%s at %04X, expected %s", got, unsigned(an.addr), want);
            return false;
        }
    }
    // The internal ROM checksum.
    if (!rom || rom_words < ROM_SUM_END) {
        say(why, why_size, "the internal ROM image holds %zu words, the checksum needs %u", rom ? rom_words : 0,
            unsigned(ROM_SUM_END));
        return false;
    }
    // Sums the image, not the table, so words outside the translated ranges count too. The
    // reference is added in the loop and taken out again; if the other words add up to 0x1B082,
    // the 16-bit sum is 0xB082.
    uint16_t sum = 0;
    for (uint32_t a = 0; a < ROM_SUM_END; a++) sum = uint16_t(sum + rom[a]);
    sum = uint16_t(sum - rom[ROM_SUM_REF]);
    if (sum != rom[ROM_SUM_REF]) {
        say(why, why_size, "internal ROM checksum %04X differs from its reference %04X", sum, rom[ROM_SUM_REF]);
        return false;
    }
    if (why && why_size) why[0] = 0;
    return true;
}

bool c25prog_load(int prog, const uint16_t* rom, size_t rom_words, const uint16_t* ram, size_t ram_words)
{
    char why[160];
    // The check runs only after a successful translation. Each failure in either step fills why,
    // so the message below has text to print.
    bool ok = c25prog_translate(prog, rom, rom_words, ram, ram_words, why, sizeof why) &&
              c25prog_check(prog, rom, rom_words, why, sizeof why);
    if (!ok) {
        c25prog_clear(prog);
        std::fprintf(stderr, "[DSP] %s program not translated: %s\n", valid_prog(prog) ? DESCS[prog].name : "?",
                     why);
    }
    return ok;
}

bool c25prog_translate_images(const uint8_t* dsp_rom, uint32_t dsp_size, const uint16_t* data, size_t data_words)
{
    static uint16_t rom[0x1000];
    size_t rom_words = 0;
    if (dsp_rom) {
        // An odd last byte is dropped and a longer image is cut to 4,096 words, which still covers
        // the 4,016 the checksum needs.
        rom_words = dsp_size / 2 < 0x1000 ? dsp_size / 2 : 0x1000;
        for (size_t i = 0; i < rom_words; i++) rom[i] = uint16_t((dsp_rom[2 * i] << 8) | dsp_rom[2 * i + 1]);
    }
    // Upload tables: a word count (0 stands for 65,536, as the 68000's copy
    // loop counts), then the words; both cut to what the data ROM holds.
    auto table = [&](size_t base, size_t* words) -> const uint16_t* {
        *words = 0;
        // The count word itself must lie inside the data; if it is the last word, the table is
        // valid but holds no words.
        if (!data || base + 1 > data_words) return nullptr;
        size_t count = data[base] ? data[base] : 0x10000;
        size_t room = data_words - base - 1;
        *words = count < room ? count : room;
        return &data[base + 1];
    };
    size_t mwords = 0, swords = 0;
    const uint16_t* mram = table(0x000000 / 2, &mwords);
    // Byte offsets are halved to index words: 0x1E16 becomes word 0x0F0B, which holds the slave's
    // count.
    const uint16_t* sram = table(0x001E16 / 2, &swords);
    const bool m = c25prog_load(C25_PROG_MASTER, dsp_rom ? rom : nullptr, rom_words, mram, mwords);
    // Loaded into its own variable before the results are combined, so a failed master does not
    // keep the slave from being translated.
    const bool s = c25prog_load(C25_PROG_SLAVE, dsp_rom ? rom : nullptr, rom_words, sram, swords);
    // Assigned on success and failure alike, so a function from an earlier load cannot stay
    // attached to an emptied table.
    c25_master.program = m ? c25prog_master : nullptr;
    c25_slave.program = s ? c25prog_slave : nullptr;
    return m && s;
}

bool c25prog_translate_all()
{
    uint32_t size = 0;
    const uint8_t* img = board_opt_rom("dsp", &size);
    return c25prog_translate_images(img, size, board_mem.data, sizeof board_mem.data / sizeof board_mem.data[0]);
}

int c25prog_disasm_at(int prog, int pc, char* buf, size_t size)
{
    if (size) buf[0] = 0;
    // A negative pc is turned away before the conversion to unsigned.
    if (!valid_prog(prog) || pc < 0) return 0;
    const c25_case* c = case_at(*DESCS[prog].table, uint32_t(pc));
    if (!c) return 0;
    c25_insn in;
    insn_of(c, &in);
    return c25_disasm(&in, buf, size);
}
