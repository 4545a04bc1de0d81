// The eleven steering modes over the heading errors at their limits, the
// step limit of the drive words and the decay of the motion words.
#include "tests/master/objects/objects_fixture.h"

namespace steering_test {

namespace {

using namespace ot;

constexpr uint16_t O = 0x0600;
constexpr uint32_t NEAR_SHOT = 0x101C44, STEP_LOW = 0x101C10, STEP_HIGH = 0x101C12;
constexpr uint32_t STEP_LIMIT = 0x01C61C, DECAY = 0x01CA7C;

// The local at_record() hides the fixture's function of the same name, so the call has to be
// qualified with ot::.
void at_record() { ot::at_record(O); }

// Which targets a correction goes to.
enum corr { C78, C80, CBOTH };
// One row per mode. Without a correction both targets end at preset; t stays at t_pos from e = +L
// upwards and at t_neg below -L. The pairs 55 / -56 and 31 / -32 differ by one, as rounding down
// gives, while mode 10's 72 / -72 has no remainder.
struct moving {
    int mode;
    uint32_t entry;
    int16_t preset;
    int16_t limit;
    int16_t t_pos, t_neg;   // t at +L and at -L
    corr pos, neg;          // e > 0 and e < -L
};
const moving movings[] = {
    {0, 0x01C6FA, 72, 1600, 55, -56, C78, C80},   {2, 0x01C784, -72, 1600, 55, -56, C80, C78},
    {3, 0x01C7CC, 40, 1600, 31, -32, CBOTH, CBOTH}, {6, 0x01C8C2, 72, 800, 79, -80, C78, C80},
    {8, 0x01C950, 56, 800, 79, -80, C78, C80},    {9, 0x01C99C, -56, 1600, 55, -56, C80, C78},
    {10, 0x01C9E4, -72, 2048, 72, -72, C80, C78},
};

// The targets after a correction by t: -78 -= t and / or -80 += t.
std::pair<int16_t, int16_t> corrected(int16_t preset, corr where, int16_t t) {
    // Mode 0 at +L has C78 and t = 55: -78 becomes 72 - 55 = 17 and -80 stays 72. Below -L it has
    // C80 and t = -56, so -80 becomes 72 - 56 = 16. CBOTH drives the two apart: mode 3 at +L gives
    // 40 + 31 = 71 and 40 - 31 = 9.
    int16_t m80 = preset, m78 = preset;
    if (where != C78) m80 = int16_t(m80 + t);
    if (where != C80) m78 = int16_t(m78 - t);
    return {m80, m78};
}

TEST_F(Objects, MovingModesCorrectAboveZeroAndBelowMinusL) {
    for (const moving& m : movings) {
        // The two sides are not alike. At -1 and at -L nothing is corrected, and -L-1 gets the
        // full t_neg at once. At +1 the correction path is taken already but t rounds to 0, which
        // is why it has its own value of which.
        struct {
            const char* what;
            int32_t e;
            int which;   // 0 none, 1 by t at +L, -1 by t at -L, 2 by t = 0 on the positive side
        } const errors[] = {
            {"0", 0, 0},          {"+1", 1, 2},           {"+L", m.limit, 1},      {"+0x7FFF", 0x7FFF, 1},
            {"-1", -1, 0},        {"-L", -m.limit, 0},    {"-L-1", -m.limit - 1, -1}, {"0x8000", -0x8000, -1},
        };
        for (const auto& k : errors) {
            SCOPED_TRACE(std::string("mode ") + std::to_string(m.mode) + " e " + k.what);
            fresh();
            set_w(mir(O, -116), 0x7000);
            // The error is the heading less mirror -116 in 16 bits, so the sum may wrap: 0x7000 -
            // 0x8000 is stored as 0xF000 and still reads back as e = -0x8000.
            set_w(rec(O, 10), uint16_t(0x7000 + k.e));
            // No row expects these fillers, so a target that is not stored fails the comparison.
            set_w(mir(O, -80), 0x1111);
            set_w(mir(O, -78), 0x2222);
            at_record();
            hx_result r = run(m.entry);
            std::pair<int16_t, int16_t> want{m.preset, m.preset};
            if (k.which == 1) want = corrected(m.preset, m.pos, m.t_pos);
            if (k.which == -1) want = corrected(m.preset, m.neg, m.t_neg);
            EXPECT_EQ(int16_t(w(mir(O, -80))), want.first);
            EXPECT_EQ(int16_t(w(mir(O, -78))), want.second);
            EXPECT_EQ(written(), (std::set<uint32_t>{mir(O, -80), mir(O, -78)}));
            // The masks have one bit per register. 0xFA leaves out D0 and D2, and the & ~0x10
            // takes out D4 as well.
            hx_expect_kept(qvm_cpu, 0xFA & ~0x10u, 0x73);   // D0 and D2 changed
            if (m.mode == 0) {
                // Mode 0's path lengths: 6 with no error, 14 for +1, 15 from +L on where the limit
                // applies, 13 below -L, and 9 for -1 and -L, which end uncorrected.
                int64_t units = k.e == 0 ? 6 : k.which > 0 ? (k.e < m.limit ? 14 : 15) : k.which < 0 ? 13 : 9;
                EXPECT_EQ(r.insns, units);
            }
        }
    }
}

// These modes have no preset: the targets are t and -t, so a correction turns on the spot. With
// flip set, an error outside -0x4000 .. 0x3FFF has a half turn added before it is limited.
struct turning {
    int mode;
    uint32_t entry;
    int16_t limit, t_pos, t_neg;
    bool flip;
};
const turning turnings[] = {
    {1, 0x01C742, 800, 55, -56, false},
    {4, 0x01C81C, 350, 27, -28, true},
    {5, 0x01C86E, 350, 27, -28, true},
    {7, 0x01C90E, 1600, 51, -52, false},
};

// Sets the heading so that the error against the mode's reference is e.
void heading_error(int mode, uint16_t e) {
    constexpr uint16_t ref = 0x2400;
    // The words that are not the mode's reference get 0x5555, so a routine reading the wrong one
    // sees an error of 0x2400 + e - 0x5555. Mode 5's reference is stored a half turn off, because
    // that mode measures from the opposite of mirror 72.
    set_w(mir(O, -116), mode == 1 || mode == 7 ? ref : 0x5555);
    set_w(NEAR_SHOT, mode == 4 ? ref : 0x5555);
    set_w(mir(O, 72), mode == 5 ? uint16_t(ref + 0x8000) : 0x5555);
    set_w(rec(O, 10), uint16_t(ref + e));
}

TEST_F(Objects, TurningModesClampBothSidesAndFlipWithinAQuarterTurn) {
    for (const turning& m : turnings) {
        // Unlike in the moving modes, -L itself is corrected here. 0x3FFF and 0xC000 are the last
        // errors that are not flipped, 0x4000 and 0xBFFF the first that are.
        struct {
            const char* what;
            uint16_t e;
            int which;   // 0 targets 0; 1 by t at +L; -1 by t at -L
            bool flipped_only;   // only in the flipping modes; otherwise the other side's
        } const errors[] = {
            {"0", 0, 0, false},
            {"+1", 1, 0, false},
            {"+L", uint16_t(m.limit), 1, false},
            {"-L", uint16_t(-m.limit), -1, false},
            {"-L-1", uint16_t(-m.limit - 1), -1, false},
            {"0x3FFF", 0x3FFF, 1, false},
            {"0x4000", 0x4000, -1, true},   // flipped to 0xC000
            {"0xBFFF", 0xBFFF, 1, true},    // flipped to 0x3FFF
            {"0xC000", 0xC000, -1, false},
            {"0x8000", 0x8000, 0, true},    // flipped to 0
        };
        for (const auto& k : errors) {
            SCOPED_TRACE(std::string("mode ") + std::to_string(m.mode) + " e " + k.what);
            fresh();
            heading_error(m.mode, k.e);
            set_w(mir(O, -80), 0x1111);
            set_w(mir(O, -78), 0x2222);
            at_record();
            hx_result r = run(m.entry);
            int which = k.which;
            // Without the flip 0x4000 is a plain positive error and 0xBFFF a negative one, so the
            // side is the reverse of the row's. 0x8000 has which = 0, which negating cannot
            // change, and needs its own case: it is -0x8000, far below -L.
            if (!m.flip && k.flipped_only) which = k.e == 0x8000 ? -1 : -k.which;
            int16_t t = which == 1 ? m.t_pos : which == -1 ? m.t_neg : 0;
            EXPECT_EQ(int16_t(w(mir(O, -80))), t);
            EXPECT_EQ(int16_t(w(mir(O, -78))), int16_t(-t));
            EXPECT_EQ(written(), (std::set<uint32_t>{mir(O, -80), mir(O, -78)}));
            hx_expect_kept(qvm_cpu, 0xFA & ~0x10u, 0x73);   // D0 and D2 changed
            if (m.mode == 1 && k.e == 0) {
                EXPECT_EQ(r.insns, 7);
            }
            if (m.mode == 5 && k.e == uint16_t(-m.limit - 1)) {
                EXPECT_EQ(r.insns, 6 + 4 + 13);
            }
        }
    }
}

// The table's longs at the head of mode 0 run as or-immediates into mode 0.
TEST_F(Objects, SteerTableLongsRunIntoModeZero) {
    const uint32_t entries[] = {0x01C6FA, 0x01C742, 0x01C784, 0x01C7CC, 0x01C81C, 0x01C86E,
                                0x01C8C2, 0x01C90E, 0x01C950, 0x01C99C, 0x01C9E4};
    // Eleven longs take 44 bytes, and 0x01C6CE + 0x2C = 0x01C6FA, so execution leaves the table
    // exactly at mode 0's first instruction. The upper word 0x0001 of a long is the opcode of
    // ori.b to D1, the lower word its immediate.
    for (uint32_t i = 0; i < 11; ++i) hx_rom_l(BOARD_MASTER, 0x01C6CE + 4 * i, entries[i]);
    set_w(mir(O, -116), 0x1000);
    set_w(rec(O, 10), 0x1000);
    at_record();
    // D1 has to start at 0, or its old bits would be mixed into the ORed value, which is 0xFE for
    // these addresses.
    qv_set_d<uint32_t>(qvm_cpu, 1, 0);
    hx_result r = run(0x01C6CE);
    EXPECT_EQ(w(mir(O, -80)), 72);
    EXPECT_EQ(w(mir(O, -78)), 72);
    // ori.b #$xx,d1 eleven times: the low bytes of the addresses ORed together
    uint8_t ored = 0;
    for (uint32_t e : entries) ored |= uint8_t(e);
    EXPECT_EQ(qv_d(qvm_cpu, 1), ored);
    EXPECT_EQ(r.insns, 11 + 6);
}

TEST_F(Objects, StepLimitMovesEachDriveWordByTheRange) {
    // A drive word moves by target - word, held between low and high. In the last row -100 - 50 =
    // -150 is held at -32, giving 18. A lower limit of 0 is the exception and lets any fall
    // through whole.
    struct {
        const char* what;
        uint16_t low, high;
        int16_t target, word, after;
    } const cases[] = {
        {"+10 from 0 by 4", 0xFFFC, 4, 10, 0, 4},
        {"+10 from 4", 0xFFFC, 4, 10, 4, 8},
        {"+10 from 8: the last 2", 0xFFFC, 4, 10, 8, 10},
        {"-10 from 0 by -4", 0xFFFC, 4, -10, 0, -4},
        {"-10 from -8", 0xFFFC, 4, -10, -8, -10},
        {"at the target", 0xFFFC, 4, 7, 7, 7},
        {"a lower limit of 0 never limits", 0, 4, -100, 0, -100},
        {"an upper limit of 0 stops every rise", 0xFFFC, 0, 100, 0, 0},
        {"range -32 .. 32", 0xFFE0, 32, -100, 50, 18},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        set_w(STEP_LOW, k.low);
        set_w(STEP_HIGH, k.high);
        // the four pairs: the case's on one of them, the others one step up
        for (int p = 0; p < 4; ++p) {
            // Adding p to target and word keeps their difference, so the step is the same in the
            // four pairs while the results differ by p. A routine that mixed up two pairs would
            // fail.
            set_w(mir(O, -80 + 2 * p), uint16_t(k.target + p));
            set_w(mir(O, -72 + 2 * p), uint16_t(k.word + p));
        }
        at_record();
        hx_result r = run(STEP_LIMIT);
        for (int p = 0; p < 4; ++p) {
            EXPECT_EQ(int16_t(w(mir(O, -72 + 2 * p))), int16_t(k.after + p)) << p;
            EXPECT_EQ(int16_t(w(mir(O, -80 + 2 * p))), int16_t(k.target + p)) << p;
        }
        // The four words are stored even when they are at their targets already.
        EXPECT_EQ(written(), (std::set<uint32_t>{mir(O, -72), mir(O, -70), mir(O, -68), mir(O, -66)}));
        hx_expect_kept(qvm_cpu, 0xEE, 0x73);
        (void)r;
    }
}

TEST_F(Objects, DecayMovesTheMotionWordsTowardsZeroBy72) {
    // A positive word loses 72 and stops at 0. A negative one gains 72 without that stop: -28
    // becomes 44, and the next call takes 44 to 0.
    struct {
        int16_t before, after;
    } const cases[] = {
        {100, 28}, {28, 0}, {72, 0}, {71, 0}, {-100, -28}, {-28, 44}, {44, 0}, {-10, 62}, {-72, 0},
        {0, 0}, {-0x8000, -0x8000 + 72},
    };
    for (const auto& a : cases) {
        for (const auto& b : cases) {
            fresh();
            set_w(rec(O, 84), uint16_t(a.before));
            set_w(rec(O, 86), uint16_t(b.before));
            at_record();
            hx_result r = run(DECAY);
            EXPECT_EQ(int16_t(w(rec(O, 84))), a.after) << a.before << " " << b.before;
            EXPECT_EQ(int16_t(w(rec(O, 86))), b.after) << a.before << " " << b.before;
            std::set<uint32_t> want;
            // A word that is 0 already is skipped, not stored again.
            if (a.before) want.insert(rec(O, 84));
            if (b.before) want.insert(rec(O, 86));
            EXPECT_EQ(written(), want);
            // D1 holds the step of 72 on return even when both words were 0.
            EXPECT_EQ(qv_d(qvm_cpu, 1), 72u);
            hx_expect_kept(qvm_cpu, 0xEC, 0x72);   // D0, D1 and A0 changed
            if (a.before == 0 && b.before == 0) {
                EXPECT_EQ(r.insns, 2 + 2 + 1 + 2 + 1 + 1);
            }
        }
    }
}

}  // namespace

}  // namespace steering_test
