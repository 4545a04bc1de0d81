// Count-down loops under the fast-forward: the translated programs run the
// same loops once with the fast-forward and once without, and every
// register, flag, instruction count, timer and on-chip data word of both
// DSPs must agree at every checkpoint. Loops that look alike but whose
// round depends on more than ACC's side of zero are never skipped.
#include <functional>

#include "tests/dsp/core_fixture.h"
#include "tests/dsp/prog_fixture.h"

namespace core_countdown_test {

using namespace c25asm;

namespace {

constexpr int M = C25_PROG_MASTER, S = C25_PROG_SLAVE;

// Both DSPs' registers and what the fast-forward touches.
struct full {
    prog_fx::regs r[2];
    uint64_t insns[2], tints[2];
    uint16_t tim[2], ifr[2];
    int32_t latch[2];
    uint16_t data[2][0x400];
};

full capture() {
    full f;
    std::memset(&f, 0, sizeof f);
    const c25_state* both[2] = {&c25_master, &c25_slave};
    for (int i = 0; i < 2; i++) {
        const c25_state* s = both[i];
        f.r[i] = prog_fx::snap(s);
        f.insns[i] = s->insn_count;
        f.tints[i] = s->tint_count;
        f.tim[i] = s->tim;
        f.ifr[i] = s->ifr;
        f.latch[i] = s->tint_latch;
        std::memcpy(f.data[i], s->data, sizeof f.data[i]);
    }
    return f;
}

std::string describe(const full& f) {
    char b[400];
    std::snprintf(b, sizeof b,
                  "master pc %04X acc %08X c %d ov %d insns %llu tim %04X tints %llu | slave pc %04X acc %08X c %d "
                  "ov %d insns %llu tim %04X",
                  f.r[0].pc, unsigned(f.r[0].acc), f.r[0].c, f.r[0].ov, (unsigned long long)f.insns[0], f.tim[0],
                  (unsigned long long)f.tints[0], f.r[1].pc, unsigned(f.r[1].acc), f.r[1].c, f.r[1].ov,
                  (unsigned long long)f.insns[1], f.tim[1]);
    return b;
}

// One DSP's program (see prog_fx::program).
void dsp(int prog, uint16_t pc, std::initializer_list<std::pair<uint16_t, std::vector<ins>>> parts) {
    prog_fx::program(prog, pc, parts);
}

// A DSP that idles for good (no interrupt is enabled).
void idles(int prog) { dsp(prog, 0x0040, {{0x0040, {IDLE(), B(0x0040)}}}); }

// A loop at 0x0052 entered with ACC = acc; when it ends the DSP loads 0x33,
// adds 2 and spins at 0x0060.
void loop(int prog, int32_t acc, std::vector<ins> body) {
    std::vector<ins> tail = {LACK(0x33), ADDK(2), B(0x0060)};
    std::vector<ins> code = body;
    for (const ins& i : tail) code.push_back(i);
    dsp(prog, 0x0052, {{0x0052, code}, {0x0060, {B(0x0060)}}});
    prog_fx::state_of(prog)->acc = acc;
}

struct Case {
    const char* name;
    std::function<void()> setup;   // both DSPs
    int skips;                     // 1: the fast-forward must skip steps, 0: must not, -1: either
};

struct CountDownTest : CoreDspTest {
    // Runs the case with or without the fast-forward for the same chunks of
    // steps; the state after each chunk.
    std::vector<full> run(const Case& c, bool ff, int chunks, uint64_t* skipped) {
        c.setup();
        c25_master.tint_count = c25_slave.tint_count = 0;   // a statistic the start keeps
        bx7dsp_set_programs(c25prog_master, c25prog_slave);
        bx7dsp_set_fast_forward(ff);
        const uint64_t skipped0 = bx7dsp_skipped();
        static const int sizes[] = {834, 835, 1, 2, 3, 4001, 333, 7};
        std::vector<full> out;
        for (int k = 0; k < chunks; k++) {
            EXPECT_TRUE(bx7dsp_run(sizes[k % 8])) << c.name << ": " << c25_master.error_text << c25_slave.error_text;
            out.push_back(capture());
        }
        *skipped = bx7dsp_skipped() - skipped0;
        return out;
    }
    // skipped: the steps the fast-forward skipped in the run with it.
    void check(const Case& c, int chunks, uint64_t* skipped = nullptr) {
        uint64_t plain_skips = 0, fast_skips = 0;
        const std::vector<full> plain = run(c, false, chunks, &plain_skips);
        const std::vector<full> fast = run(c, true, chunks, &fast_skips);
        EXPECT_EQ(plain_skips, 0u) << c.name;
        if (skipped) *skipped = fast_skips;
        if (c.skips == 1) {
            EXPECT_GT(fast_skips, 0u) << c.name;
        }
        if (c.skips == 0) {
            EXPECT_EQ(fast_skips, 0u) << c.name;
        }
        ASSERT_EQ(plain.size(), fast.size());
        for (size_t i = 0; i < plain.size(); i++)
            ASSERT_EQ(0, std::memcmp(&plain[i], &fast[i], sizeof(full)))
                << c.name << ", checkpoint " << i << "\n without: " << describe(plain[i])
                << "\n with:    " << describe(fast[i]);
    }
};

constexpr int32_t MAXI = INT32_MAX, MINI = INT32_MIN;

// Steps of a DSP that are stepped although its loop qualifies, besides the
// wait: the rounds of the watch and the short runs between checkpoints,
// which hold no whole round to skip.
constexpr uint64_t SLACK = 600;

}  // namespace

// The failure loops of a slave whose self-test failed: delay units (65,536
// rounds of SUBK 1 / BNZ) for ever between external-flag instructions, the
// master idle. Nearly every step is skipped, and nothing differs. Also
// units whose step is a data word that an AR addresses, the AR moved on
// between units: each unit enters the loop with other registers and another
// step, and is found again.
TEST_F(CountDownTest, DelayUnitsForEver) {
    const Case cases[] = {
        {"delay units",
         [] {
             idles(M);
             dsp(S, 0x0040,
                 {{0x0040, {CALL(0x0050), SXF(), CALL(0x0050), RXF(), B(0x0040)}},
                  {0x0050, {LALK(0x0100, 8), SUBK(1), BNZ(0x0052), RET()}}});
         },
         1},
        {"delay units with a step per unit",
         [] {
             idles(M);
             // No short backward branch between units: the loop is entered by falling into it.
             dsp(S, 0x0100,
                 {{0x0100, {LARK(1, 0x60), LARP(1), CALL(0x0050), SXF(), ADRK(1), B(0x0180)}},
                  {0x0180, {B(0x0102)}},
                  {0x0050, {LALK(0x0100, 8), SUB(IND), BNZ(0x0052), RET()}}});
             for (int i = 0; i < 16; i++) c25_slave.data[0x60 + i] = uint16_t(1u << i);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t skipped0 = bx7dsp_skipped();
        check(c, 8 * 90);   // 541,440 steps: four delay units and more
        EXPECT_GT(bx7dsp_skipped() - skipped0, 2 * 530000u);
        EXPECT_EQ(c25_slave.insn_count, 541440u);
    }
}

// Count-downs and count-ups that end, entered at values where the skip
// must stop rounds before the exit, near zero, near the 32-bit limits (with
// and without overflow mode), with several ACC changes in a round whose
// middle value crosses zero before its start value does, a long constant
// with a shift, a data word as the step, and both DSPs counting with rounds
// of different lengths.
TEST_F(CountDownTest, SameStateWithAndWithout) {
    std::vector<Case> cases;
    for (int32_t a : {1, 2, 3, 4, 5, 1000, 65536, MAXI})
        cases.push_back({"SUBK 1 / BNZ", [a] { idles(M), loop(S, a, {SUBK(1), BNZ(0x0052)}); }, a >= 1000 ? 1 : -1});
    for (int32_t a : {4, 5, 6, 7, 8, 1000, 1001})
        cases.push_back(
            {"SUBK 5 / NOP / ADDK 3 / BGZ", [a] { idles(M), loop(S, a, {SUBK(5), NOP(), ADDK(3), BGZ(0x0052)}); },
             a >= 1000 ? 1 : -1});
    // A round whose middle value is tested: the round in which it reaches 0 must be stepped.
    for (int32_t a : {1000, 1001})
        cases.push_back({"SUBK 5 / BZ / ADDK 3 / BGZ",
                         [a] { idles(M), loop(S, a, {SUBK(5), BZ(0x0060), ADDK(3), BGZ(0x0052)}); }, 1});
    // The loop left in the middle of a round (ACC 0 at the BZ) and entered
    // again with ACC where that happens in its first round: the round is stepped.
    cases.push_back({"SUBK 5 / BZ / ADDK 3 / BGZ entered again",
                     [] {
                         idles(M);
                         dsp(S, 0x0052,
                             {{0x0052, {SUBK(5), BZ(0x0070), ADDK(3), BGZ(0x0052), B(0x0060)}},
                              {0x0060, {B(0x0060)}},
                              {0x0070, {LACK(5), ADDK(0), B(0x0052)}}});
                         c25_slave.acc = 1001;
                     },
                     1});
    // A round whose carry differs while its middle value crosses zero (11 rounds), then not.
    cases.push_back({"ADDK 10 / SUBK 11 / B", [] { idles(M), loop(S, 5, {ADDK(10), SUBK(11), B(0x0052)}); }, 1});
    for (int32_t a : {-1, -2, -7, -100000})
        cases.push_back({"ADDK 1 / BNZ", [a] { idles(M), loop(S, a, {ADDK(1), BNZ(0x0052)}); }, a < -1000 ? 1 : -1});
    cases.push_back(
        {"ADDK 3 / SXF / RXF / BLZ", [] { idles(M), loop(S, -100001, {ADDK(3), SXF(), RXF(), BLZ(0x0052)}); }, 1});
    for (int32_t a : {MAXI - 255 * 3000 - 17, MAXI - 255, MAXI - 254, MAXI})
        cases.push_back({"ADDK 255 / BGZ to overflow", [a] { idles(M), loop(S, a, {ADDK(255), BGZ(0x0052)}); },
                         a < MAXI - 1000 ? 1 : -1});
    cases.push_back({"ADDK 255 / BGZ, overflow mode",
                     [] {
                         idles(M);
                         loop(S, MAXI - 255 * 2000 - 100, {ADDK(255), BGZ(0x0052)});
                         c25_slave.ovm = 1;
                     },
                     1});
    for (int32_t a : {MINI + 200 * 2000 + 3, MINI + 200, MINI + 199})
        cases.push_back({"SUBK 200 / BLZ to overflow", [a] { idles(M), loop(S, a, {SUBK(200), BLZ(0x0052)}); },
                         a > MINI + 1000 ? 1 : -1});
    cases.push_back({"SBLK 0x1234,4 / BGEZ",
                     [] { idles(M), loop(S, 0x70000000, {SBLK(0x1234, 4), BGEZ(0x0052)}); }, 1});
    cases.push_back({"SUB data / BNZ",
                     [] {
                         idles(M);
                         loop(S, 3 * 50000, {SUB(dir(0x60)), BNZ(0x0052)});
                         c25_slave.data[0x60] = 3;
                     },
                     1});
    cases.push_back({"ADDS data / BLEZ",
                     [] {
                         idles(M);
                         loop(S, -0xFFFF * 300, {ADDS(dir(0x61)), BLEZ(0x0052)});
                         c25_slave.data[0x61] = 0xFFFF;
                     },
                     1});
    cases.push_back({"both count, rounds of 2 and 3",
                     [] {
                         loop(M, 300001, {SUBK(1), BNZ(0x0052)});
                         loop(S, 450000, {SUBK(2), NOP(), BGZ(0x0052)});
                     },
                     1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        check(c, 8 * 40);
        if (HasFatalFailure()) return;
    }
}

// The master counts down while its timer interrupts every 7,001 steps; the
// handler takes 9 from ACC. The skips stop short of each latch.
TEST_F(CountDownTest, TimerInterruptMidWay) {
    const Case c{"count-down with timer",
                 [] {
                     dsp(M, 0x0052,
                         {{0x0018, {B(0x0100)}},
                          {0x0052, {SUBK(1), BNZ(0x0052), LACK(0x33), B(0x0056)}},
                          {0x0100, {SUBK(9), EINT(), RET()}}});
                     c25_master.acc = 400000;
                     c25_master.imr = 0xFFC0 | C25_TINT;
                     c25_master.prd = 7001;
                     c25_master.tim = 1234;
                     idles(S);
                 },
                 1};
    check(c, 8 * 60);
    EXPECT_GT(c25_master.tint_count, 10u);
}

// Loops whose watch fails for a long stretch and that then qualify: the
// fast-forward waits longer and longer between watches while they keep
// failing, and must still skip soon after the loop qualifies, with the same
// state at every checkpoint. A counter in data memory run down to zero, then
// a spin at the same start; a count-down while the other DSP works, then
// idles; a read of FIFO words until none is left. The steps of both DSPs
// that are stepped after the loop qualifies stay within a bound: the longest
// wait between two watches and the rounds of a watch.
TEST_F(CountDownTest, LoopsThatQualifyLate) {
    struct Late {
        Case c;
        uint64_t work;   // steps until the loop qualifies
    };
    const Late cases[] = {
        {{"counter in data run down, then a spin",
          [] {
              idles(M);
              // 0x0052 LAC, 0x0053 BZ, 0x0055 SUBK, 0x0056 SACL, 0x0057 B
              dsp(S, 0x0052, {{0x0052, {LAC(dir(0x60)), BZ(0x0057), SUBK(1), SACL(dir(0x60)), B(0x0052)}}});
              c25_slave.data[0x60] = 20000;
          },
          1},
         20000 * 5 + 3},
        {{"count-down while the master works, then idles",
          [] {
              dsp(M, 0x0050,
                  {{0x0050, {LRLK(1, 24999), LARP(1), LAC(dir(0x60)), ADDK(1), SACL(dir(0x60)),
                             BANZ(0x0053, IND_DEC), IDLE(), B(0x0059)}}});
              loop(S, 50000000, {SUBK(1), BNZ(0x0052)});
          },
          1},
         25000 * 4 + 3},
        {{"FIFO words read until none is left",
          [] {
              idles(M);
              dsp(S, 0x0052, {{0x0052, {IN(dir(0x60), 0), B(0x0052)}}});
              idc_reset();
              for (int i = 0; i < 30000; i++) idc_fifo_put(uint16_t(i | 1));
          },
          1},
         30000 * 2 + 2},
        // The slave's spin is found at once and holds while the master
        // counts with an AR, changing nothing; the slave's one timer
        // interrupt ends it (its handler sets the word the spin tests and
        // masks the timer), and the slave spins at 0x0070 until the master
        // idles.
        {{"a spin ended by an interrupt while the other DSP works, then another spin",
          [] {
              // 0x0052 LARP, 0x0053 NOP, 0x0054 BANZ, 0x0056 IDLE
              dsp(M, 0x0050, {{0x0050, {LRLK(1, 33332), LARP(1), NOP(), BANZ(0x0053, IND_DEC), IDLE(), B(0x0056)}}});
              // 0x0041 LAC, 0x0042 BZ, 0x0044 B
              dsp(S, 0x0040,
                  {{0x0018, {B(0x0100)}},
                   {0x0040, {LDPK(0), LAC(dir(0x60)), BZ(0x0041), B(0x0070)}},
                   {0x0070, {B(0x0070)}},
                   {0x0100, {LACK(1), SACL(dir(0x60)), ZAC(), SACL(dir(4)), RET()}}});
              c25_slave.imr = 0xFFC0 | C25_TINT;
              c25_slave.tim = 30000;
          },
          1},
         33333 * 2 + 3},
    };
    for (const Late& l : cases) {
        SCOPED_TRACE(l.c.name);
        uint64_t skipped = 0;
        check(l.c, 8 * 40, &skipped);
        if (HasFatalFailure()) return;
        const uint64_t steps = 40 * 6016, bound = l.work + BX7DSP_FF_WAIT_MAX + SLACK;
        EXPECT_GE(skipped, 2 * (steps - bound)) << "stepped: " << 2 * steps - skipped;
        EXPECT_LT(skipped, 2 * (steps - l.work));
    }
}

// Rounds that change ACC by the same step each time but must be stepped:
// the branch tests the carry, ACC goes through a logic operation or shifts,
// the round calls a subroutine, or it reads a port.
TEST_F(CountDownTest, LookAlikesAreNotSkipped) {
    const std::vector<Case> cases = {
        {"SUBK 1 / BC", [] { idles(M), loop(S, 100000, {SUBK(1), BC(0x0052)}); }, 0},
        {"SUBK 1 / XOR 0 / BNZ",
         [] { idles(M), loop(S, 100000, {SUBK(1), XOR(dir(0x61)), BNZ(0x0052)}); }, 0},
        {"SUBK 1 / SFL / SFR / BNZ", [] { idles(M), loop(S, 100000, {SUBK(1), SFL(), SFR(), BNZ(0x0052)}); }, 0},
        {"CALL / BNZ",
         [] {
             idles(M);
             dsp(S, 0x0052, {{0x0052, {CALL(0x0070), BNZ(0x0052), B(0x0056)}}, {0x0070, {SUBK(1), RET()}}});
             c25_slave.acc = 100000;
         },
         0},
        {"IN / SUBK 1 / BNZ",
         [] {
             idles(M);
             loop(S, 100000, {IN(dir(0x61), 15), SUBK(1), BNZ(0x0052)});
             c25_slave.data[0x61] = 1;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        check(c, 8 * 10);
        if (HasFatalFailure()) return;
        EXPECT_NE(c25_slave.acc, 100000) << "the loop did not run";
    }
}

}  // namespace core_countdown_test
