// The play updates' support routines: both loop tails (going on at the stub
// loop heads, the own shots' ready sequence over frames, the pair published
// and the shot routine's registers popped from a saved frame), the launch
// values, the bearing window curve, the box tests, the counters and the
// routines nothing reaches.
#include "tests/master/play/shot_kit.h"

#include "board/board.h"

namespace play_support_test {

namespace {

using namespace sk;

// Checks the helpers of the shot updates one at a time, with the loop heads and the burst fill
// replaced by stubs so that a jump out of a helper is recorded and not followed. The helpers find
// their shot through A4 and D4 and their target records through the shared and mirror areas, so
// the tests place values there, run one entry and compare the words written. Both loop tails do
// their closing work only on the last shot of a pass. The pair tail also pops registers it did not
// push, which is why it is run through a small routine that pushes them.
constexpr uint32_t TAIL = 0x0272BA, LEAD1129 = 0x027590, BOX128 = 0x02762A, BOX0 = 0x027662, BURST_B = 0x02785C,
                   COUNTDOWN = 0x027958, AIM = 0x027996, RANGE = 0x027A2A, CURVE = 0x027A84, COUNT = 0x02806E,
                   PAIR = 0x0292DA, AIM_REC = 0x0296CC, RANGE_REC = 0x0296F6, CURVE_RESET = 0x02971C;
constexpr uint32_t OWN_LOOP = 0x02641C, PAIR_LOOP = 0x028D46, BURST_FILL = 0x027806;
constexpr uint32_t DELAY = 0x103B0A, COUNT_LEFT = 0x103B00, READY = 0x901C20, READY_SOUND = 0x102040, SWITCH_OUT = 0x901D12;
// The second own shot, 32 bytes after the first; call() selects it through its default D4 of 32.
constexpr uint32_t SHOT = OWN_SHOTS + 32;

// The own tail reads the switch from dual-port byte 0; in the rows below only bit 5 (0x20) makes a
// difference.
void switch_byte(uint8_t v) { board_mem.dpram[0] = v; }

class Support : public Kit {
protected:
    // Supplies what the routines expect from their caller: the shot base in A4 and the byte offset
    // of the current shot in D4. The fill has to come first, as it would overwrite both.
    static hx_result call(uint32_t entry, uint16_t d4 = 32) {
        hx_fill_registers(qvm_cpu);
        set_a(4, OWN_SHOTS);
        set_d(4, d4);
        return run(entry);
    }
};

TEST_F(Support, OwnTailGoesOnAtTheLoopHeadForTheFirstShot) {
    stubs({OWN_LOOP});
    set_w(DELAY, 5);
    call(TAIL, 0);
    // D4 has moved on to 32 and A7 still stands at the return address at SP - 4, so the tail jumps
    // to the loop head; a call would have pushed four bytes more.
    EXPECT_TRUE(hx_calls_match({{OWN_LOOP, {{HX_D4, 32, HX_W}, {HX_A7, SP - 4}}}}));
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(w(DELAY), 5);
}

TEST_F(Support, OwnTailReadySequenceOverFrames) {
    stubs({OWN_LOOP});
    switch_byte(0x20);
    set_w(DELAY, 2);
    set_w(COUNT_LEFT, 3);
    // frame: delay after, 0x901D12, ready byte, sound writes
    struct frame {
        uint16_t delay;
        uint16_t switch_out;
        uint8_t ready;
        size_t sounds;
    };
    // The delay is tested before it is counted down: 2 becomes 1, then 0, and only the third call
    // finds it at 0 and raises the ready byte. Later calls write the byte again, but the sound is
    // posted just on its change from 0 to 0xFF. The switch word stays 0 because the count is 3.
    const frame frames[] = {{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0xFF, 1}, {0, 0, 0xFF, 0}, {0, 0, 0xFF, 0}};
    int n = 0;
    for (const frame& f : frames) {
        SCOPED_TRACE(n++);
        call(TAIL, 32);
        EXPECT_EQ(dw(4), 64);
        EXPECT_EQ(w(DELAY), f.delay);
        EXPECT_EQ(w(SWITCH_OUT), f.switch_out);
        EXPECT_EQ(b(READY), f.ready);
        EXPECT_EQ(hx_writes_at(READY_SOUND).size(), f.sounds);
        EXPECT_EQ(hx_writes_at(READY).size(), f.ready ? 1u : 0u);
    }
    EXPECT_EQ(w(READY_SOUND), 1);
    EXPECT_EQ(hx_calls_to(OWN_LOOP), 0);
}

TEST_F(Support, OwnTailSwitchWordOnlyWhileDelayAndCountAreZero) {
    struct row {
        uint16_t delay, count;
        uint8_t sw;
        uint16_t out, delay_after;
        std::set<uint32_t> writes;
    };
    // A zero delay is written back as 0 and does not wrap to 0xFFFF, while 0x8000 counts down to
    // 0x7FFF, so the test is for nonzero and not for a positive sign. 0xDF is every bit but 0x20
    // and gives 0. With a count of 1 the ready path runs and the switch word is 0.
    const row rows[] = {
        {0, 0, 0x20, 1, 0, {SWITCH_OUT, DELAY}},
        {0, 0, 0xDF, 0, 0, {SWITCH_OUT, DELAY}},
        {5, 0, 0x20, 0, 4, {SWITCH_OUT, DELAY}},
        {0, 1, 0x20, 0, 0, {SWITCH_OUT, DELAY, READY, READY_SOUND}},
        {0x8000, 0, 0x20, 0, 0x7FFF, {SWITCH_OUT, DELAY}},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(k.delay);
        set_w(DELAY, k.delay);
        set_w(COUNT_LEFT, k.count);
        set_b(READY, 0);
        switch_byte(k.sw);
        call(TAIL, 32);
        EXPECT_EQ(w(SWITCH_OUT), k.out);
        EXPECT_EQ(w(DELAY), k.delay_after);
        EXPECT_EQ(written(), k.writes);
    }
}

// A stand-in for the object shot routine: pushes the registers and jumps to
// the pair tail, whose rts is then this routine's.
uint32_t fake_update2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0B0000)
    QV_AT(0x0B0000) qv_save_all_regs(rt);
    QV_AT(0x0B0004) QV_JMP(0x0B0004, 0x0292DA);
    QV_END(fake_update2)
}
const uint32_t fake_cases[] = {0x0B0000, 0x0B0004};
const qv_fn_desc fake_desc[] = {{"test_fake_update2", 0x0B0000, 0x0B0004, 2, fake_update2, fake_cases, 2}};

class Pair : public Support {
protected:
    static constexpr uint16_t OFF = 0x1200;
    // The 0x40 skips the two own shots in front, and 0x80 is (0x1200 - 0x1000) / 4, the place of
    // this object's pair.
    static constexpr uint32_t REC = SHARED + OFF, MIR = MIRROR + OFF, FIRST = OWN_SHOTS + 0x40 + 0x80;
    void SetUp() override {
        Support::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, fake_desc, 1));
        stubs({PAIR_LOOP});
        set_w(0x101C06, OFF);
        // 0x10CFD2 takes the offset of the pair's first shot and 0x10CFD4 the offset just past its
        // second, 64 bytes on, where the tail stops looping.
        set_w(0x10CFD2, FIRST - OWN_SHOTS);
        set_w(0x10CFD4, FIRST - OWN_SHOTS + 64);
        // Each word names its shot and its field, so a mixed-up copy shows: the word at 10 of the
        // second shot holds 0x200A.
        for (uint32_t k = 0; k < 2; k++)
            for (uint32_t f : {0u, 2u, 4u, 10u, 12u}) set_w(FIRST + 32 * k + f, uint16_t(0x1000 * (k + 1) + f));
    }
    // The last pass through the stand-in, the mirror record in A3.
    static void last_pass() {
        hx_fill_registers(qvm_cpu);
        set_a(3, MIR);
        set_a(4, OWN_SHOTS);
        // D4 stands on the second shot, so adding 32 reaches the end offset and the tail publishes
        // instead of looping.
        set_d(4, FIRST - OWN_SHOTS + 32);
        qv_cpu before = qvm_cpu;
        hx_writes.clear();
        hx_result r = hx_run(qvm_rt, 0x0B0000, {.on_yield = {}, .sp = SP});
        EXPECT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(r.fatal, 0);
        for (int n = 0; n < 8; n++) EXPECT_EQ(d(n), qv_d<uint32_t>(before, n)) << "d" << n;
        for (int n = 0; n < 7; n++) EXPECT_EQ(a(n), qv_a(before, n)) << "a" << n;
    }
};

TEST_F(Pair, FirstShotGoesOnAtTheLoopHead) {
    hx_fill_registers(qvm_cpu);
    set_a(3, MIR);
    set_d(4, FIRST - OWN_SHOTS);
    run(PAIR);
    EXPECT_TRUE(hx_calls_match({{PAIR_LOOP, {{HX_D4, FIRST - OWN_SHOTS + 32, HX_W}}}}));
    EXPECT_TRUE(written().empty());
}

TEST_F(Pair, LastPassPublishesBothShotsAndReturnsForTheShotRoutine) {
    set_w(MIR + 114, 7);
    last_pass();
    EXPECT_EQ(hx_calls_to(PAIR_LOOP), 0);
    EXPECT_EQ(w(MIR + 114), 6);
    // Targets in the record for the shot words listed in from: the word at 10 goes to 32 and the
    // one at 12 to 30, so these two change places. The second shot lies 24 bytes after the first.
    const uint32_t to[2][5] = {{24, 26, 28, 32, 30}, {48, 50, 52, 56, 54}};
    const uint32_t from[5] = {0, 2, 4, 10, 12};
    for (int k = 0; k < 2; k++)
        for (int f = 0; f < 5; f++) EXPECT_EQ(w(REC + to[k][f]), 0x1000 * (k + 1) + from[f]) << k << " " << f;
    std::vector<uint32_t> order;
    for (const hx_write_rec& r : hx_writes)
        if (r.addr >= REC && r.addr < REC + 64) order.push_back(r.addr - REC);
    // The order of the writes is fixed too: the shot's word 10 is stored second, ahead of words 2,
    // 4 and 12.
    EXPECT_EQ(order, (std::vector<uint32_t>{24, 32, 26, 28, 30, 48, 56, 50, 52, 54}));
}

TEST_F(Pair, CountdownRunsOutAndSetsTheReadyByteWhileShotsAreLeft) {
    struct row {
        uint16_t count, shots_left;
        uint16_t after;
        uint8_t ready;
    };
    // As in the own tail, the count is tested before it is lowered: 1 becomes 0 without raising
    // the ready byte, which takes a call that starts at 0. With no shots left the byte stays down
    // even then.
    const row rows[] = {{0, 3, 0, 0xFF}, {0, 0, 0, 0x00}, {1, 3, 0, 0x00}, {0x8000, 3, 0x7FFF, 0x00}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.count);
        set_w(MIR + 114, k.count);
        set_w(MIR + 22, k.shots_left);
        set_b(MIR + 118, 0);
        last_pass();
        EXPECT_EQ(w(MIR + 114), k.after);
        EXPECT_EQ(b(MIR + 118), k.ready);
    }
}

TEST_F(Support, AimValues) {
    set_w(0x100106, 0x0F00);
    // Single-target mode: the one record's bearing.
    set_w(0x902012, 1);
    set_w(0x900216, 0x0300);
    set_w(MIRROR + 0x0300 + 72, 0x1000);
    call(AIM);
    // The error is 0x1000 - 0x0F00 = 0x100, and the value is 0x7FFF less eight times that: 0x7FFF
    // - 0x800 = 0x77FF.
    EXPECT_EQ(w(SHOT + 16), 0x77FF);
    set_w(0x100106, 0x9000);   // a difference of 0x8000
    call(AIM);
    // The value does not fall below 0x3FFF, however large the error; 0x07FF in the next case is
    // the last error short of that floor and gives 0x4007.
    EXPECT_EQ(w(SHOT + 16), 0x3FFF);
    set_w(0x100106, 0x1000 + 0x07FF);
    call(AIM);
    EXPECT_EQ(w(SHOT + 16), 0x7FFF - 8 * 0x07FF);
    // The walk: the smallest error of the active records.
    set_w(0x902012, 0);
    set_w(0x100106, 0x2000);
    set_w(0x900A10, 0x0100);
    set_w(0x900A00, 2);
    const uint16_t bearing[3] = {0x2300, 0x1E00, 0x2080};
    // Bit 1 or bit 2 marks a record active, so 9 leaves the third out although its error of 0x80
    // is the smallest.
    const uint16_t flags[3] = {2, 4, 0x0009};
    for (int k = 0; k < 3; k++) {
        set_w(SHARED + 0x100 * (k + 1) + 20, flags[k]);
        set_w(MIRROR + 0x100 * (k + 1) + 72, bearing[k]);
    }
    call(AIM);
    // The errors of the two active records are 0x300 and 0x200; the smaller gives 0x7FFF - 0x1000.
    // With neither active the value drops to 0x3FFF.
    EXPECT_EQ(w(SHOT + 16), 0x6FFF);
    EXPECT_EQ(a(2), SHARED);
    EXPECT_EQ(a(3), MIRROR);
    set_w(SHARED + 0x100 + 20, 0);
    set_w(SHARED + 0x200 + 20, 0);
    call(AIM);
    EXPECT_EQ(w(SHOT + 16), 0x3FFF);
    // The object shot: the reverse bearing against the shooter's heading.
    set_a(3, MIRROR + 0x400);
    set_w(MIRROR + 0x400 + 72, 0x9000);
    set_w(SHARED + 0x400 + 10, 0x1080);
    hx_fill_registers(qvm_cpu);
    set_a(3, MIRROR + 0x400);
    set_a(2, SHARED + 0x400);
    set_a(4, OWN_SHOTS);
    set_d(4, 32);
    run(AIM_REC);
    // Turning the bearing 0x9000 by 0x8000 gives 0x1000, which is 0x80 away from the heading
    // 0x1080.
    EXPECT_EQ(w(SHOT + 16), 0x7FFF - 8 * 0x80);
    EXPECT_EQ(written(), std::set<uint32_t>{SHOT + 16});
}

TEST_F(Support, RangeClasses) {
    // The limits are 1024 squared (0x100000) and 2048 squared (0x400000), and a value equal to a
    // limit belongs to the farther class. 0xFFFFFFFF must give 32, which a signed comparison would
    // turn into 96.
    const std::pair<uint32_t, uint16_t> rows[] = {{0x0FFFFF, 96}, {0x100000, 64}, {0x3FFFFF, 64}, {0x400000, 32}, {0xFFFFFFFF, 32}};
    set_w(0x902012, 1);
    set_w(0x900216, 0x0500);
    for (auto [sq, cls] : rows) {
        SCOPED_TRACE(sq);
        set_l(MIRROR + 0x500 + 64, sq);
        set_w(SHOT + 22, 0);
        call(RANGE);
        EXPECT_EQ(w(SHOT + 22), cls);
        EXPECT_EQ(written(), std::set<uint32_t>{SHOT + 22});
        hx_fill_registers(qvm_cpu);
        set_a(3, MIRROR + 0x500);
        set_a(4, OWN_SHOTS);
        set_d(4, 32);
        set_w(SHOT + 22, 0);
        run(RANGE_REC);
        EXPECT_EQ(w(SHOT + 22), cls);
    }
    // Outside single-target mode: +64 kept in +68 of every record, the shot untouched.
    set_w(0x902012, 0);
    set_w(0x900A10, 0x0100);
    // The word holds the number of records less one, so 1 covers the records at 0x100 and 0x200
    // and leaves the third alone.
    set_w(0x900A00, 1);
    set_l(MIRROR + 0x100 + 64, 0x12345);
    set_l(MIRROR + 0x200 + 64, 0x6789A);
    set_l(MIRROR + 0x300 + 64, 0xBCDEF);
    call(RANGE);
    EXPECT_EQ(l(MIRROR + 0x100 + 68), 0x12345u);
    EXPECT_EQ(l(MIRROR + 0x200 + 68), 0x6789Au);
    EXPECT_EQ(l(MIRROR + 0x300 + 68), 0u);
    EXPECT_EQ(written(), (std::set<uint32_t>{MIRROR + 0x100 + 68, MIRROR + 0x200 + 68}));
}

TEST_F(Support, CurveWindowAndGainClamps) {
    struct row {
        uint16_t a, b;   // the two summed words
        int entry;       // the table entry read
        uint16_t t;
        uint16_t window, gain;
    };
    // With S as the word sum, the entry is |S| >> 4, kept to 9 bits. For S >= 0 the window is
    // 0x0C00 + T / 2 and the gain T; for S < 0 they are 0x0C00 - T / 16 and -2T. Row one has S =
    // -0x10 and T = 0x100, hence 0x0BF0 and 0xFE00. In row three T = 0x2000 would give 0x0A00 and
    // 0xC000, and the limits hold them at 0x0B00 and 0xE400.
    const row rows[] = {
        {0x0010, 0xFFE0, 1, 0x0100, 0x0BF0, 0xFE00},   // negative S
        {0x0010, 0xFFE0, 1, 0x0000, 0x0C00, 0xE400},   // 0 counts as below 0xE400
        {0x0000, 0xE000, 0x1FF & (0x2000 >> 4), 0x2000, 0x0B00, 0xE400},
        {0x8000, 0x0000, 0, 0x0300, 0x0BD0, 0xFA00},   // |0x8000| stays 0x8000: entry 0
        {0x1000, 0x1000, 0, 0x1000, 0x1400, 0x1000},   // S = 0x2000 reads entry 0
        {0x0020, 0x0000, 2, 0x0FFE, 0x13FF, 0x0FFE},
        {0x0020, 0x0000, 2, 0xF000, 0x0400, 0x1000},   // unsigned clamps of a negative T
    };
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << k.a << " " << k.b << " " << k.t);
        // The table is refilled for each row, so only the expected entry holds T and the entry set
        // by the row before is gone.
        for (int i = 0; i < 512; i++) rom_w(0x027B3C + 2 * i, 0x5555);
        rom_w(0x027B3C + 2 * k.entry, k.t);
        set_w(0x100930, k.a);
        set_w(0x100934, k.b);
        call(CURVE);
        EXPECT_EQ(w(0x103B18), k.window);
        EXPECT_EQ(w(0x901850), k.window);
        EXPECT_EQ(w(0x103B22), k.gain);
        EXPECT_EQ(w(0x901852), k.gain);
        EXPECT_EQ(a(0), 0x027B3Cu);
    }
    // The reset puts back the middle of the window, 0x0C00, with no gain.
    call(CURVE_RESET);
    EXPECT_EQ(w(0x103B18), 0x0C00);
    EXPECT_EQ(w(0x103B22), 0);
}

TEST_F(Support, BoxTests) {
    // The map object at A1 against the shot: -128..127 on both axes.
    constexpr uint32_t OBJ = 0x104800;
    struct row {
        int16_t dx, dz;
        bool inside;
    };
    const row rows[] = {{127, -128, true}, {128, 0, false}, {-128, 127, true}, {-129, 0, false}, {0, 128, false}, {0, -129, false}};
    set_w(SHOT + 0, 0x5000);
    set_w(SHOT + 2, 0x6000);
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << k.dx << " " << k.dz);
        set_w(OBJ + 0, uint16_t(0x5000 + k.dx));
        set_w(OBJ + 2, uint16_t(0x6000 + k.dz));
        // Cleared before each row, so a hit left by the row before cannot pass for a new one.
        set_b(0x100992, 0);
        hx_fill_registers(qvm_cpu);
        set_a(1, OBJ);
        set_a(4, OWN_SHOTS);
        set_d(4, 32);
        run(BOX128);
        EXPECT_EQ(b(0x100992), k.inside ? 0xFF : 0);
    }
    // The first own shot against a box with half sizes and a height limit.
    set_w(OWN_SHOTS + 0, 0x5000);
    set_w(OWN_SHOTS + 2, 0x6000);
    set_w(OBJ + 4, 0x40);
    set_w(OBJ + 6, 0x20);
    set_w(OBJ + 8, 100);
    struct row0 {
        int16_t dx, dz;
        uint16_t h;
        bool inside;
    };
    // The half sizes are 0x40 and 0x20, and the lower edge belongs to the box but the upper does
    // not: -0x40 is inside, 0x40 outside. The height must be below the limit, so 99 passes and 100
    // fails.
    const row0 rows0[] = {{0x3F, -0x20, 99, true}, {0x40, 0, 99, false}, {-0x40, 0x1F, 99, true}, {0, 0x20, 99, false},
                          {0, 0, 100, false}};
    for (const row0& k : rows0) {
        SCOPED_TRACE(testing::Message() << k.dx << " " << k.dz << " " << k.h);
        set_w(OBJ + 0, uint16_t(0x5000 + k.dx));
        set_w(OBJ + 2, uint16_t(0x6000 + k.dz));
        set_w(OWN_SHOTS + 10, k.h);
        set_b(0x100992, 0);
        // Only A1 is given after the fill, so this test must find the first shot without help from
        // A4 or D4.
        hx_fill_registers(qvm_cpu);
        set_a(1, OBJ);
        run(BOX0);
        EXPECT_EQ(b(0x100992), k.inside ? 0xFF : 0);
    }
}

TEST_F(Support, GuardedCounterAndCountdownWords) {
    // The sign bit of 0x906900 blocks the counter: 0x8000 leaves 7 as it is, 0x7FFF lets it go to
    // 8.
    set_w(0x906900, 0x8000);
    set_w(0x1009B4, 7);
    run(COUNT);
    EXPECT_EQ(w(0x1009B4), 7);
    set_w(0x906900, 0x7FFF);
    hx_fill_registers(qvm_cpu);
    run(COUNT);
    EXPECT_EQ(w(0x1009B4), 8);
    EXPECT_EQ(a(0), 0x906800u);

    // Of the words 0, 5 and 0, the nonzero one is counted down and the two zeros give a count of
    // 2. The pointer is left on the later zero word, and the byte changes from 0x12 to 0xFF.
    set_w(0x104480, 0);
    set_w(0x104482, 5);
    set_w(0x104484, 0);
    set_b(0x10CFC0, 0x12);
    run(COUNTDOWN);
    EXPECT_EQ(w(0x104482), 4);
    EXPECT_EQ(w(0x104480), 0);
    EXPECT_EQ(w(COUNT_LEFT), 2);
    EXPECT_EQ(l(0x10CFC2), 0x104484u);
    EXPECT_EQ(b(0x10CFC0), 0xFF);
    set_w(0x104480, 1);
    // No word is zero on entry now, so the count and the byte both go to 0, even though a word of
    // 1 is about to run out.
    set_w(0x104484, 1);
    run(COUNTDOWN);
    EXPECT_EQ(w(COUNT_LEFT), 0);
    EXPECT_EQ(b(0x10CFC0), 0);
}

TEST_F(Support, BurstTwinAndLead1129) {
    stubs({BURST_FILL});
    // First entry free: on in the burst fill with D1 as it came.
    set_w(0x103820 + 6, 0);
    hx_fill_registers(qvm_cpu);
    // An odd pattern in all of D1 shows that the jump passes the full long on, not just its low
    // word.
    set_d(1, 0x00C0FFEE);
    set_a(4, OWN_SHOTS);
    set_d(4, 32);
    run(BURST_B);
    EXPECT_TRUE(hx_calls_match({{BURST_FILL, {{HX_D1, 0x00C0FFEE}, {HX_A5, 0x103820}}}}));
    // Both busy: nothing.
    set_w(0x103820 + 6, 1);
    set_w(0x103830 + 6, 1);
    call(BURST_B);
    EXPECT_TRUE(written().empty());
    // Second free: filled and marked, the countdown from ROM 0x027732.
    set_w(0x103830 + 6, 0);
    set_w(SHOT + 0, 0x4321);
    set_w(SHOT + 2, 0x8765);
    set_w(SHOT + 10, 0x0044);
    rom_w(0x027732, 0x0019);
    set_w(0x900E18, 0x0003);
    call(BURST_B);
    // The shot's words 0, 2 and 10 go to words 0, 4 and 2 of the entry, and in the same order to
    // 0x900E10.
    EXPECT_EQ(w(0x103830 + 0), 0x4321);
    EXPECT_EQ(w(0x103830 + 4), 0x8765);
    EXPECT_EQ(w(0x103830 + 2), 0x0044);
    EXPECT_EQ(w(0x103830 + 6), 150);
    EXPECT_EQ(w(0x900E10), 0x4321);
    EXPECT_EQ(w(0x900E14), 0x8765);
    EXPECT_EQ(w(0x900E12), 0x0044);
    EXPECT_EQ(w(0x900E18), 0);
    EXPECT_EQ(w(0x900E16), 0x0019);

    // The lead point with the factor 1129 (D1 as it came).
    set_w(0x10CFBC, 0x4000);
    hx_fill_registers(qvm_cpu);
    set_d(1, 0x0000C000);
    set_a(2, SHARED);
    set_d(5, 0x0200);
    set_w(SHARED + 0x200, 0x5000);
    set_w(SHARED + 0x202, 0x6000);
    run(LEAD1129);
    // 0x4000 * 1129 >> 16 is 282, giving 0x511A. The negative product is rounded down to -283, so
    // the second result is 0x611B and not 0x611A.
    EXPECT_EQ(dw(0), uint16_t(0x5000 + ((0x4000 * 1129) >> 16)));
    EXPECT_EQ(dw(1), uint16_t(0x6000 - ((-0x4000 * 1129) >> 16)));
}

}  // namespace

}  // namespace play_support_test
