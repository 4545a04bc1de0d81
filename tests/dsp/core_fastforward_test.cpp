// The idle-loop fast-forward changes nothing that can be seen: the same
// synthetic programs with and without it give the same FIFO traffic, quads,
// timer interrupts and frame ends, step for step at every checkpoint.
#include "tests/dsp/core_fixture.h"

namespace core_fastforward_test {

using namespace dsptest;

namespace {

// Master: a frame per INT0 (view block and one object through the chain,
// a spin until the timer interrupt sets a flag, the done edge, a direct
// quad), IDLE between frames. Slave: polls port 2, turns every FIFO word
// into one output record, restarts at every frame end.
void build_programs() {
    const int M = 0, S = 1;
    put(M, 0x0000, T_B, 0x0020);
    put(M, 0x0002, T_B, 0x0040);   // INT0
    put(M, 0x0018, T_B, 0x0060);   // TINT
    put(M, 0x0020, T_WR, 3, 2999);
    put(M, 0x0021, T_WR, 4, C25_INT0 | C25_TINT);
    put(M, 0x0022, T_IDLE);
    put(M, 0x0023, T_B, 0x0022);
    // frame
    put(M, 0x0040, T_INC, 0x0300);
    put(M, 0x0041, T_WR, 0x8400, 2);
    put(M, 0x0042, T_CPY, 0x8401, 0x0300);
    put(M, 0x0043, T_WR, 0x8402, 0x1111);
    put(M, 0x0044, T_WR, 0x8403, 0xFFFF);
    put(M, 0x0045, T_WR, 0x8404, 0x8403);
    put(M, 0x0046, T_OUT, 0x8400, 2);
    put(M, 0x0047, T_WR, 0x8405, 1);
    put(M, 0x0048, T_WR, 0x8406, 1);
    put(M, 0x0049, T_CPY, 0x8407, 0x0300);
    put(M, 0x004A, T_WR, 0x8408, 0xFFFF);
    put(M, 0x004B, T_WR, 0x8409, 0x8408);
    put(M, 0x004C, T_WR, 0x8404, 0x8405);   // the link: the object goes out
    put(M, 0x004D, T_EINT);
    put(M, 0x004E, T_NOP);                  // a two-step spin without effect
    put(M, 0x004F, T_BZ, 0x0301, 0x004E);
    put(M, 0x0050, T_WR, 0x0301, 0);
    put(M, 0x0051, T_OUT, 0, 8);
    put(M, 0x0052, T_OUT, 1, 8);            // done edge
    put(M, 0x0053, T_OUT, 0, 11);
    put(M, 0x0054, T_OUT, 0x8001, 12);
    put(M, 0x0055, T_RPTK, 11);
    put(M, 0x0056, T_OUTD, 0x0300, 12);
    put(M, 0x0057, T_OUT, 1, 11);           // direct quad
    put(M, 0x0058, T_IDLE);
    put(M, 0x0059, T_B, 0x0058);
    // timer
    put(M, 0x0060, T_WR, 0x0301, 1);
    put(M, 0x0061, T_EINT);
    put(M, 0x0062, T_RET);

    put(S, 0x0000, T_B, 0x0020);
    put(S, 0x0020, T_IN, 0x0060, 2);
    put(S, 0x0021, T_BZ, 0x0060, 0x0020);
    put(S, 0x0022, T_IN, 0x0061, 0);
    put(S, 0x0023, T_OUT, 13, 0);
    put(S, 0x0024, T_OUTD, 0x0061, 0);
    put(S, 0x0025, T_RPTK, 11);
    put(S, 0x0026, T_OUTD, 0x0061, 0);
    put(S, 0x0027, T_B, 0x0020);
}

struct Checkpoint {
    uint64_t words_put, frame_ends, quads, tints_m, tints_s, insns_m, insns_s;
    uint16_t pc_m, pc_s, tim_m;
    bool operator==(const Checkpoint&) const = default;
};

struct Trace {
    std::vector<Checkpoint> points;
    std::vector<engine_quad> quads;
    uint64_t skipped;
};

struct FastForwardTest : CoreDspTest {
    Trace run(bool ff) {
        std::vector<uint32_t> pr(64, 0);
        pr[1] = 16;
        pr[16] = 32;
        pr[17] = 0xFFFFFF;
        pr[32] = 3, pr[33] = 0x7, pr[34] = 0x8, pr[35] = 0x9;
        load(pr);
        bx7dsp_set_programs(tiny_program, tiny_program);
        std::memset(idc.polytab, 0x80, sizeof idc.polytab);   // every face is a last face
        bx7dsp_set_fast_forward(ff);
        quads.clear();
        dsp_frame_ack();   // the first frame
        Trace t;
        for (int chunk = 0; chunk < 400; chunk++) {
            for (int slice = 0; slice < 10; slice++) EXPECT_TRUE(bx7dsp_run(500 + 37 * (slice & 3)));
            t.points.push_back({idc.words_put, idc.frame_ends, idc.quads, m()->tint_count, s()->tint_count,
                                m()->insn_count, s()->insn_count, m()->pc, s()->pc, m()->tim});
        }
        t.quads = quads;
        t.skipped = bx7dsp_skipped();
        return t;
    }
};

}  // namespace

TEST_F(FastForwardTest, SameTrafficWithAndWithout) {
    build_programs();
    Trace plain = run(false);
    Trace fast = run(true);
    EXPECT_EQ(plain.skipped, 0u);
    EXPECT_GT(fast.skipped, 0u);
    // Enough frames to matter.
    EXPECT_GT(plain.points.back().frame_ends, 300u);
    EXPECT_GT(plain.points.back().tints_m, 300u);
    ASSERT_EQ(plain.points.size(), fast.points.size());
    for (size_t i = 0; i < plain.points.size(); i++) {
        const Checkpoint& a = plain.points[i];
        const Checkpoint& b = fast.points[i];
        ASSERT_TRUE(a == b) << "checkpoint " << i << ": words " << a.words_put << "/" << b.words_put << " ends "
                            << a.frame_ends << "/" << b.frame_ends << " quads " << a.quads << "/" << b.quads << " tints "
                            << a.tints_m << "/" << b.tints_m << " insns " << a.insns_m << "/" << b.insns_m << " "
                            << a.insns_s << "/" << b.insns_s << " pc " << a.pc_m << "/" << b.pc_m << " " << a.pc_s
                            << "/" << b.pc_s << " tim " << a.tim_m << "/" << b.tim_m;
    }
    ASSERT_EQ(plain.quads.size(), fast.quads.size());
    EXPECT_EQ(0, std::memcmp(plain.quads.data(), fast.quads.data(), plain.quads.size() * sizeof(engine_quad)));
}

// A loop that reads TIM is not idle: it sees the time go by.
TEST_F(FastForwardTest, TimerReadsAreNotSkipped) {
    bx7dsp_set_programs(tiny_program, tiny_program);
    put(0, 0x0000, T_CPY, 0x0060, 2);
    put(0, 0x0001, T_B, 0x0000);
    put(1, 0x0000, T_IDLE);
    put(1, 0x0001, T_B, 0x0000);
    m()->pc = s()->pc = 0;
    ASSERT_TRUE(bx7dsp_run(5000));
    EXPECT_EQ(bx7dsp_skipped(), 0u);
    EXPECT_EQ(m()->insn_count, 5000u);
}

// Two DSPs in loops without effect skip whole rounds; a 68000 write to the
// shared RAM between slices is seen at once.
TEST_F(FastForwardTest, SpinSkipsUntilThe68000Writes) {
    dsp_install_hooks();
    bx7dsp_set_programs(tiny_program, tiny_program);
    put(0, 0x0000, T_NOP);
    put(0, 0x0001, T_NOP);
    put(0, 0x0002, T_BZ, 0x8010, 0x0000);   // wait for a shared-RAM word
    put(0, 0x0003, T_IDLE);
    put(1, 0x0000, T_IDLE);
    m()->pc = s()->pc = 0;
    ASSERT_TRUE(bx7dsp_run(100000));
    EXPECT_GT(bx7dsp_skipped(), 150000u);
    EXPECT_EQ(m()->insn_count, 100000u);   // skipped steps count as executed
    board_write(BOARD_MASTER, 0x200020, 2, 1);
    ASSERT_TRUE(bx7dsp_run(10));
    EXPECT_EQ(m()->idle, 1);
}

}  // namespace core_fastforward_test
