// Translator, dispatch, guard and the checks before use, on synthetic images.
#include <gtest/gtest.h>

#include <string>

#include "tests/dsp/prog_fixture.h"

namespace prog_dispatch_test {

using namespace c25asm;
using namespace prog_fx;

namespace {

// The loops over these two ids run the same check on the master and then on the slave. The tests
// share the global images rom and ram and the two global DSP states, so a pass begins by blanking
// the images, directly or through code(), before it places its own words.
const int PROGS[] = {C25_PROG_MASTER, C25_PROG_SLAVE};

// Builds the expected text with the address as four hex digits, so 0x0322 ends in "at 0322".
// Callers pass 16-bit addresses only, because a negative pc would print as eight digits.
std::string no_case(int pc)
{
    char t[64];
    std::snprintf(t, sizeof t, "TRANSLATED C25: no translation for this address at %04X", unsigned(pc));
    return t;
}

TEST(ProgDispatch, ResetVectorBranchRuns)
{
    for (int prog : PROGS) {
        blank();
        place(0x0000, {B(0x0020)});
        build(prog);
        c25_state* s = state_of(prog);
        // The case is picked by the argument. One call carries out the whole two-word branch, so
        // PC holds the target 0x0020 and not 0x0002, the word after the operand.
        EXPECT_EQ(call(prog, 0x0000), 1) << name_of(prog);
        EXPECT_EQ(s->pc, 0x0020);
    }
}

// The address is an int because the table also holds values that are no 16-bit address, such as -1
// and 0x10000.
struct miss_case {
    int prog;   // -1 both
    int pc;
};
// 0x0001 and 0x8003 miss because the test places branches at 0x0000 and 0x8002, whose operands
// they are. -1 and 0xFFFF share their low 16 bits and are both listed, as are 0x10000 and the
// valid address 0x0000's neighbour values, so the lookup has to judge the full int.
const miss_case MISSES[] = {
    {-1, 0x0001},   // second word of the reset branch
    {-1, 0x0008},   // data between the vectors
    {-1, 0x0017},
    {-1, 0x0322},   // gap reached only by a bad jump-table index
    {-1, 0x0381},
    {-1, 0x0525},
    {-1, 0x7FFF},
    {-1, 0x1000},
    {-1, -1},
    {-1, -0x8000},
    {-1, 0x10000},
    {-1, 0xFFFF},
    {C25_PROG_MASTER, 0x8118},   // master gap after 0x8117
    {C25_PROG_MASTER, 0x8927},   // never executed upload words
    {C25_PROG_MASTER, 0x8E09},
    {C25_PROG_SLAVE, 0x81CD},
    {C25_PROG_SLAVE, 0x81EB},
    {C25_PROG_SLAVE, 0x8E44},
    {C25_PROG_SLAVE, 0x8002 + 1},   // second word of a branch in program RAM
};

TEST(ProgDispatch, AddressesWithoutCaseFailAndChangeNothing)
{
    for (int prog : PROGS) {
        blank();
        place(0x0000, {B(0x0020)});
        place(0x8002, {B(0x801A)});
        build(prog);
        c25_state* s = state_of(prog);
        // Non-zero values make a side effect visible: a miss that used up the repeat count or
        // touched ACC would differ from the snapshot.
        s->acc = 0x1234, s->rptc = 3, s->ar[2] = 7;
        // One snapshot serves all rows of this program, so a change made by one miss would also
        // fail the rows after it. The error text is not part of regs and may change freely.
        const regs before = snap(s);
        for (const miss_case& m : MISSES) {
            // The gaps differ by program: 0x8118 misses on the master, but lies inside the slave's
            // range 8000-81CC.
            if (m.prog >= 0 && m.prog != prog) continue;
            // Cleared so that the text compared below must come from this call and not from the
            // row before.
            s->error_text[0] = 0;
            EXPECT_EQ(call(prog, m.pc), 0) << name_of(prog) << " " << m.pc;
            if (m.pc >= 0 && m.pc <= 0xFFFF) {
                EXPECT_EQ(std::string(s->error_text), no_case(m.pc));
            } else {
                // For values outside 16 bits the test fixes the message but not how the address is
                // printed.
                EXPECT_NE(std::strstr(s->error_text, "no translation for this address"), nullptr);
            }
            EXPECT_TRUE(snap(s) == before) << name_of(prog) << " " << m.pc;
        }
    }
    // The whole text for a ROM data word.
    c25_state* s = state_of(C25_PROG_MASTER);
    call(C25_PROG_MASTER, 0x0008);
    EXPECT_STREQ(s->error_text, "TRANSLATED C25: no translation for this address at 0008");
}

TEST(ProgDispatch, WindowEdgesHaveCases)
{
    // The last address of each program's RAM window and of the ROM window.
    for (int prog : PROGS) {
        blank();
        build(prog);
        // The next addresses, 0x8E09 and 0x8E44, are in the table of misses above, so the two
        // tests together pin the end of each RAM window. 0x0524 and 0x0525 do the same for the
        // ROM.
        const int last = prog == C25_PROG_MASTER ? 0x8E08 : 0x8E43;
        for (int pc : {0x0000, 0x0524, 0x8000, last}) {
            c25_state* s = state_of(prog);
            s->error_text[0] = 0;
            EXPECT_EQ(call(prog, pc), 1) << name_of(prog) << " " << pc << " " << s->error_text;
            // The images hold nothing but NOPs, so PC moves by one word. It is counted from the
            // address passed in: 0x0524 gives 0x0525 although the call before it left PC at
            // 0x0001.
            EXPECT_EQ(s->pc, uint16_t(pc + 1));
        }
    }
}

TEST(ProgDispatch, GuardCatchesAChangedFirstOrOperandWord)
{
    for (int prog : PROGS) {
        // LACK takes 0x8000, LALK takes 0x8001 and 0x8002, and ADLK takes 0x8003 and 0x8004.
        code(prog, {LACK(5), LALK(0x1234, 4), ADLK(0x0001)});
        c25_state* s = state_of(prog);
        struct change {
            int addr;
            // A changed operand is reported at the first word of its instruction: 0x8002 belongs
            // to the case at 0x8001, and 0x8004 to the one at 0x8003.
            int pc;   // the case whose guard fails
        } changes[] = {{0x8000, 0x8000}, {0x8001, 0x8001}, {0x8002, 0x8001}, {0x8004, 0x8003}};
        for (const change& ch : changes) {
            // Copies the unchanged images into program memory again, which undoes the word flipped
            // by the previous row. The translated table is not touched.
            load_state(prog);
            s->acc = 0x55AA, s->rptc = 2, s->pc = uint16_t(ch.pc);
            // Flips a bit in the state's memory and not in ram, so the table still describes the
            // old word and the guard has a difference to find.
            s->prog[ch.addr] ^= 0x0001;
            const regs before = snap(s);
            EXPECT_EQ(call(prog, ch.pc), 0);
            char want[96];
            std::snprintf(want, sizeof want,
                          "TRANSLATED C25: program memory holds no translated program here at %04X", ch.pc);
            EXPECT_STREQ(s->error_text, want);
            EXPECT_TRUE(snap(s) == before);
        }
        // A one-word case compares its own word only: with the word after it
        // changed it runs.
        load_state(prog);
        s->pc = 0x8000;
        s->prog[0x8001] ^= 0x0001;
        EXPECT_EQ(call(prog, 0x8000), 1) << s->error_text;
        EXPECT_EQ(s->acc, 5);
    }
}

TEST(ProgDispatch, TwoWordCaseKeepsItsOperandCopy)
{
    // The operand comes from the case's copy while it runs; outside a call
    // c25_fetch_operand reads program memory.
    c25_state* s = state_of(C25_PROG_SLAVE);
    s->prog[0x8123] = 0x4444;
    uint16_t copy[2] = {0xD001, 0x7777};
    // The copy holds 0x7777 and program memory 0x4444, so the value returned tells which source
    // was read. PC moves on by one in both cases.
    for (auto fetch : {mdsp::c25_fetch_operand, sdsp::c25_fetch_operand}) {
        s->pc = 0x8123;
        s->operand_copy = copy;
        EXPECT_EQ(fetch(s), 0x7777);
        EXPECT_EQ(s->pc, 0x8124);
        // The copy is a local array of this test, so the state must not keep pointing at it.
        // call() also expects a null pointer after each program call.
        s->operand_copy = nullptr;
        s->pc = 0x8123;
        EXPECT_EQ(fetch(s), 0x4444);
        EXPECT_EQ(s->pc, 0x8124);
        // Only the wrap of PC from 0xFFFF to 0x0000 is checked here, not the word fetched.
        s->pc = 0xFFFF;
        fetch(s);
        EXPECT_EQ(s->pc, 0x0000);
    }
}

TEST(ProgDispatch, TranslationErrorTextIsCut)
{
    c25_state* s = state_of(C25_PROG_MASTER);
    std::string long_text(200, 'x');
    // The return value 0 is the same failure result that the program functions give. The 200
    // characters do not fit, and the text must still end in a terminator after 95.
    EXPECT_EQ(mdsp::c25_translation_error(s, 0x1234, long_text.c_str()), 0);
    EXPECT_EQ(std::strlen(s->error_text), 95u);
    EXPECT_EQ(sdsp::c25_translation_error(s, 0x8046, "t"), 0);
    EXPECT_STREQ(s->error_text, "TRANSLATED C25: t at 8046");
}

// ---- Translation sweep ------------------------------------------------------

TEST(ProgTranslate, SweepFailures)
{
    char why[160];
    for (int prog : PROGS) {
        blank();
        rom[0x0100] = 0x9000;   // BIT: no instruction of either program
        EXPECT_FALSE(c25prog_translate(prog, rom, 0x1000, ram, 0x4000, why, sizeof why));
        EXPECT_STREQ(why, "word 9000 at 0100 is no instruction");
        // After blank() address 0x0000 holds a plain NOP, which would run if the sweep had kept
        // the cases it had already made.
        EXPECT_EQ(call(prog, 0x0000), 0) << "a failed sweep leaves no case";

        blank();
        place(0x0006, {B(0x8006)});   // fine: ends at 0x0007
        // 0x0524 is the last address of the ROM window, so the operand of LALK would have to come
        // from 0x0525.
        place(0x0524, {LALK(1)});     // runs past the end of the ROM range
        EXPECT_FALSE(c25prog_translate(prog, rom, 0x1000, ram, 0x4000, why, sizeof why));
        EXPECT_STREQ(why, "two-word instruction D001 at 0524 runs past 0524");

        blank();
        // An upload of 0x100 words covers 0x8000 to 0x80FF, so the first word missed is 0x8100.
        // With no ROM image at all, the call after it already stops at word 0x0000.
        EXPECT_FALSE(c25prog_translate(prog, rom, 0x1000, ram, 0x100, why, sizeof why));
        EXPECT_STREQ(why, "program word 8100 is missing (the upload holds 256 words)");
        EXPECT_FALSE(c25prog_translate(prog, nullptr, 0, ram, 0x4000, why, sizeof why));
        EXPECT_STREQ(why, "program word 0000 is missing (the internal ROM image holds 0 words)");
    }
}

TEST(ProgTranslate, TablesAreDenseWithGapsAndSecondWords)
{
    for (int prog : PROGS) {
        blank();
        // B takes 0x0018 and 0x0019, NOP 0x001A, LALK 0x001B and 0x001C. The two operand addresses
        // must have an entry with a null body.
        place(0x0018, {B(0x8008), NOP(), LALK(3), NOP()});
        build(prog);
        const c25_table& t = *c25prog_desc(prog)->table;
        EXPECT_NE(t.rom[0x0018].body, nullptr);
        EXPECT_EQ(t.rom[0x0019].body, nullptr);
        EXPECT_NE(t.rom[0x001A].body, nullptr);
        EXPECT_NE(t.rom[0x001B].body, nullptr);
        EXPECT_EQ(t.rom[0x001C].body, nullptr);
        // Address 0x0008 holds a valid NOP in the image and still gets no body, because it lies in
        // the data between the vectors.
        EXPECT_EQ(t.rom[0x0008].body, nullptr);
        char text[40];
        c25prog_disasm_at(prog, 0x0018, text, sizeof text);
        EXPECT_STREQ(text, "B 0x8008");
        // The buffer still holds "B 0x8008" from the call above, so an empty string shows that a
        // miss clears it.
        EXPECT_EQ(c25prog_disasm_at(prog, 0x0019, text, sizeof text), 0);
        EXPECT_STREQ(text, "");
    }
}

// ---- Checks before use -------------------------------------------------------

TEST(ProgCheck, ConformingImagesPass)
{
    char why[160];
    for (int prog : PROGS) {
        blank();
        conforming(prog);
        ASSERT_TRUE(c25prog_translate(prog, rom, 0x1000, ram, 0x4000, why, sizeof why)) << why;
        // Translating and checking are called separately first, so that a failure shows its reason
        // in why before the combined load is tried.
        EXPECT_TRUE(c25prog_check(prog, rom, 0x1000, why, sizeof why)) << name_of(prog) << ": " << why;
        EXPECT_TRUE(c25prog_load(prog, rom, 0x1000, ram, 0x4000));
    }
}

// The function is a plain pointer, so the lambdas capture nothing and change the global images
// directly. They run after conforming(), and the expected text has to match exactly.
struct mutation {
    int prog;
    void (*apply)();
    const char* why;
};

// Takes a program address, 0x8000 or higher, and does no range check. ROM words are set by
// indexing rom directly.
void set_ram(int addr, uint16_t w) { ram[addr - 0x8000] = w; }

// LALK's word D001 over a NOP swallows the next word as its operand: 280 words held as 221 cases
// with 59 two-word ones become 220 with 60. The other RAM rows keep the instruction lengths, so
// the counts still agree. Changing rom[0x0001] also alters the ROM sum, yet the anchor text is
// expected, so anchors are compared before the checksum.
const mutation MUTATIONS[] = {
    // One more two-word case in a range: the counts are off.
    {C25_PROG_MASTER, [] { set_ram(0x8100, 0xD001); },
     "range 8000-8117 has 220 cases (60 two-word), expected 221 (59)"},
    {C25_PROG_SLAVE, [] { set_ram(0x8100, 0xD001); },
     "range 8000-81CC has 373 cases (88 two-word), expected 374 (87)"},
    {C25_PROG_MASTER, [] { rom[0x0200] = 0xD001; },
     "range 0018-0321 has 577 cases (201 two-word), expected 578 (200)"},
    // A kind of the other program.
    {C25_PROG_MASTER, [] { set_ram(0x8100, 0x4305); }, "ADDC 0x05 at 8100 is no instruction of the master program"},
    {C25_PROG_SLAVE, [] { set_ram(0x8100, 0x7805); }, "SST 0x05 at 8100 is no instruction of the slave program"},
    {C25_PROG_SLAVE, [] { set_ram(0x8100, 0xCE00); }, "EINT at 8100 is no instruction of the slave program"},
    {C25_PROG_MASTER, [] { set_ram(0x8100, 0xCE2A); }, "CE 0xCE2A at 8100 is no instruction of the master program"},
    // The checksum.
    {C25_PROG_MASTER, [] { rom[0x0010]++; }, "internal ROM checksum B083 differs from its reference B082"},
    {C25_PROG_SLAVE, [] { rom[0x0FAF]--; }, "internal ROM checksum B081 differs from its reference B082"},
    // Anchors.
    {C25_PROG_MASTER, [] { set_ram(0x8003, 0x8018); }, "B 0x8018 at 8002, expected B 0x8017"},
    {C25_PROG_SLAVE, [] { set_ram(0x8013, 0x8047); }, "CALL 0x8047 at 8012, expected CALL 0x8046"},
    {C25_PROG_SLAVE, [] { set_ram(0x8016, 0xCA00); }, "ZAC at 8016, expected NOP"},
    {C25_PROG_MASTER, [] { rom[0x0001] = 0x0021; }, "B 0x0021 at 0000, expected B 0x0020"},
    {C25_PROG_SLAVE, [] { rom[0x0380] = 0xCE25; }, "BACC at 0380, expected RET"},
    {C25_PROG_MASTER, [] { set_ram(0x8535, 0x8A30); }, "B 0x8A30 at 8534, expected B 0x8A31"},
    {C25_PROG_SLAVE, [] { set_ram(0x80C1, 0xF780); }, "BNV 0x80C3 at 80C1, expected BV 0x80C3"},
};

TEST(ProgCheck, TheFirstFailureIsNamed)
{
    char why[160];
    for (const mutation& m : MUTATIONS) {
        blank();
        conforming(m.prog);
        m.apply();
        // The mutated image must still translate, so that the failure comes from the check. It
        // also fills the table that the failed load below has to empty.
        ASSERT_TRUE(c25prog_translate(m.prog, rom, 0x1000, ram, 0x4000, why, sizeof why)) << why;
        EXPECT_FALSE(c25prog_check(m.prog, rom, 0x1000, why, sizeof why));
        EXPECT_STREQ(why, m.why);
        // A failed load leaves the program without cases.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(c25prog_load(m.prog, rom, 0x1000, ram, 0x4000));
        std::string line = testing::internal::GetCapturedStderr();
        // Compares all of the captured output, so the load may print this one line and nothing
        // else.
        EXPECT_EQ(line, std::string("[DSP] ") + name_of(m.prog) + " program not translated: " + m.why + "\n");
        EXPECT_EQ(c25prog_desc(m.prog)->table->ram_window, 0u);
        EXPECT_EQ(call(m.prog, 0x0000), 0);
    }
}

TEST(ProgCheck, ChecksumNeedsTheWholeImage)
{
    char why[160];
    blank();
    conforming(C25_PROG_MASTER);
    // 0x0600 words reach past 0x0524, the end of the ROM sweep, so translation succeeds. The
    // checksum runs over 0x0FB0 words, which is the 4016 in the message.
    ASSERT_TRUE(c25prog_translate(C25_PROG_MASTER, rom, 0x0600, ram, 0x4000, why, sizeof why)) << why;
    EXPECT_FALSE(c25prog_check(C25_PROG_MASTER, rom, 0x0600, why, sizeof why));
    EXPECT_STREQ(why, "the internal ROM image holds 1536 words, the checksum needs 4016");
}

}  // namespace

// ---- From the ROM files --------------------------------------------------------

namespace {

// data_rom is counted in 16-bit words and dsp_file in bytes, so 0x2000 bytes hold the 0x1000 ROM
// words.
uint16_t data_rom[0x80000];
uint8_t dsp_file[0x2000];

// The DSP ROM file (big-endian words) and the data ROM with both upload
// tables, from conforming images.
void make_files()
{
    blank();
    conforming(C25_PROG_MASTER);
    // Must come before the second blank(), which overwrites rom. The ROM made for the master is
    // the one stored, and the slave is checked against it as well.
    for (int i = 0; i < 0x1000; i++) dsp_file[2 * i] = uint8_t(rom[i] >> 8), dsp_file[2 * i + 1] = uint8_t(rom[i]);
    std::memset(data_rom, 0, sizeof data_rom);
    // A table is a count followed by that many words. The count 0xF0A at index 0 puts the words at
    // 1 to 0xF0A and the next table's count at 0xF0B.
    data_rom[0] = 0xF0A;   // table A: the master program
    for (int i = 0; i < 0xF0A; i++) data_rom[1 + i] = ram[i];
    blank();
    conforming(C25_PROG_SLAVE);
    data_rom[0xF0B] = 0x1000;   // table B at 68K 0x801E16: the slave program
    for (int i = 0; i < 0x1000; i++) data_rom[0xF0C + i] = ram[i];
}

TEST(ProgTranslateAll, BothProgramsFromTheRomImages)
{
    make_files();
    EXPECT_TRUE(c25prog_translate_images(dsp_file, sizeof dsp_file, data_rom, 0x80000));
    EXPECT_EQ(c25_master.program, c25prog_master);
    EXPECT_EQ(c25_slave.program, c25prog_slave);
    EXPECT_EQ(c25_master_table.ncases, 3345u);
    EXPECT_EQ(c25_slave_table.ncases, 3826u);
    // The slave's upload is the one translated for the slave.
    char text[40];
    c25prog_disasm_at(C25_PROG_SLAVE, 0x8010, text, sizeof text);
    EXPECT_STREQ(text, "CALL 0x8028");
    c25prog_disasm_at(C25_PROG_MASTER, 0x8002, text, sizeof text);
    EXPECT_STREQ(text, "B 0x8017");
}

TEST(ProgTranslateAll, AFailureLeavesThatDspWithoutProgram)
{
    make_files();
    // Leaves 256 words in the slave's table, so its sweep finds 0x8100 missing.
    data_rom[0xF0B] = 0x0100;   // the slave's table is too short
    testing::internal::CaptureStderr();
    EXPECT_FALSE(c25prog_translate_images(dsp_file, sizeof dsp_file, data_rom, 0x80000));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[DSP] slave program not translated: program word 8100 is missing (the upload holds 256 words)\n");
    // The two programs are bound independently: the slave's failure does not keep the master from
    // getting its function.
    EXPECT_EQ(c25_master.program, c25prog_master);
    EXPECT_EQ(c25_slave.program, nullptr);

    // No DSP ROM: neither program.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(c25prog_translate_images(nullptr, 0, data_rom, 0x80000));
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("[DSP] master program not translated: program word 0000 is missing"), std::string::npos);
    EXPECT_NE(out.find("[DSP] slave program not translated: program word 0000 is missing"), std::string::npos);
    EXPECT_EQ(c25_master.program, nullptr);

    // A wrong byte order shows as a failed check.
    make_files();
    // NOP 0x5500 becomes 0x0055, for example. The test asks for a failure but leaves open which
    // check finds it.
    for (int i = 0; i < 0x1000; i++) std::swap(dsp_file[2 * i], dsp_file[2 * i + 1]);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(c25prog_translate_images(dsp_file, sizeof dsp_file, data_rom, 0x80000));
    // Ends the capture; the text is dropped on purpose.
    testing::internal::GetCapturedStderr();
    // Leave the programs bound for the other tests.
    c25_master.program = c25prog_master;
    c25_slave.program = c25prog_slave;
}

}  // namespace

}  // namespace prog_dispatch_test
