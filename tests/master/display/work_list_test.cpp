// The work list at 0x104C00: the 32-pass life of a record along the rows of
// its step-table block, the countdown out of view, the block of each record,
// and the clear.
#include "tests/master/display/list_out_fixture.h"

namespace work_list_test {

namespace {

using namespace lo;

// Runs the routines at VIEW and CLEAR on the emulated CPU and checks the display entry, memory,
// registers and calls each leaves behind. A record is 16 bytes at WORK that start with a
// countdown, x, height and z, and record k owns the 256 bytes at STEPS + 256 k. Each VIEW pass
// takes 8 off a running countdown and uses the next 8-byte row, so 256 lasts 32 passes. The
// fixture fills the step table and places the camera first; each test then starts its records
// before it runs a routine.
constexpr uint32_t VIEW = 0x02F700, CLEAR = 0x02F800, WORK = 0x104C00, STEPS = 0x02F81C;

// Row r of record k's block: offsets that name the record and the row.
int16_t row_dx(int k, int r) { return int16_t(16 * k + r); }
// Record 5, row 3 gives -503, so a wrong block or a wrong row shows up in the value itself.
int16_t row_dh(int k, int r) { return int16_t(-(100 * k + r)); }
int16_t row_dz(int k, int r) { return int16_t(-(8 * k + 2 * r)); }
void fill_steps() {
    for (int k = 0; k < 8; ++k)
        for (int r = 0; r < 32; ++r) {
            const uint32_t a = STEPS + 256 * k + 8 * r;
            rom_w(a + 0, uint16_t(row_dx(k, r)));
            rom_w(a + 2, uint16_t(row_dh(k, r)));
            rom_w(a + 4, uint16_t(row_dz(k, r)));
            rom_w(a + 6, 0xDEAD);   // not read
        }
}
// A countdown of 256 selects row 0; 248 selects row 1, and 0 marks the record idle.
void start(int k, uint16_t x, uint16_t h, uint16_t z) {
    const uint32_t r = WORK + 16 * k;
    set_w(r + 0, 256);
    set_w(r + 2, x);
    set_w(r + 4, h);
    set_w(r + 6, z);
}

class WorkList : public ListOut {
protected:
    void SetUp() override {
        ListOut::SetUp();
        fill_steps();
        // At heading 0 the camera looks towards lower z, so a record at z 0x5000 is ahead and one
        // at 0x7000 is behind.
        camera(0x4000, 0x0300, 0x6000, 0x0000);
    }
};

TEST_F(WorkList, ARecordDrawsItsBlocksRowsOverThirtyTwoPassesAndIsIdleOnTheThirtyThird) {
    start(5, 0x4100, 0x0040, 0x5000);   // straight ahead
    for (int pass = 0; pass < 33; ++pass) {
        // Rewinding the list pointer makes each pass write its entry at LIST again, and emptying
        // the call log limits the match below to one pass.
        set_l(LIST_PTR, LIST);
        hx_calls.clear();
        run(VIEW);
        if (pass == 32) {
            EXPECT_EQ(appended(), 0u);
            EXPECT_EQ(w(LIST), 0xFFFF);
            EXPECT_TRUE(hx_calls.empty());
            break;
        }
        ASSERT_EQ(appended(), 26u) << pass;
        const entry e = entry_at(LIST);
        EXPECT_EQ(e.type, 1);
        EXPECT_EQ(e.model, 156);
        EXPECT_EQ(e.zero, 0);
        EXPECT_EQ(e.x, ex(uint16_t(0x4100 + row_dx(5, pass)))) << pass;
        // Pass 0 gives 768 + 64 - 500 + 100 = 432.
        EXPECT_EQ(e.y, uint16_t(0x0300 + 0x0040 + row_dh(5, pass) + 100)) << pass;
        EXPECT_EQ(e.z, ez(uint16_t(0x5000 + row_dz(5, pass)))) << pass;
        EXPECT_EQ(e.l1, rot(0));
        EXPECT_EQ(e.l2, rot(0));
        EXPECT_EQ(e.l3, rot(0));
        EXPECT_EQ(e.fin, 4);
        EXPECT_EQ(w(LIST + 26), 0xFFFF);
        EXPECT_EQ(w(WORK + 16 * 5), uint16_t(256 - 8 * (pass + 1)));
        // The view test takes the record's own position, not the row's.
        EXPECT_TRUE(hx_calls_match({{ATAN2, {{HX_D0, 0x0100, HX_W}, {HX_D1, uint16_t(0x5000 - 0x6000), HX_W}}},
                                    {LOOKUP_LONG, {{HX_D0, 0, HX_W}}},
                                    {LOOKUP_LONG, {{HX_D0, 0, HX_W}}},
                                    {LOOKUP_LONG, {{HX_D0, 0, HX_W}}}}));
    }
    EXPECT_EQ(w(WORK + 16 * 5), 0);
    // Both offsets end one past the eighth record: 8 * 16 bytes of records and 8 * 256 bytes of
    // steps.
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 128);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), 0x0800);
    EXPECT_EQ(w(0x10D2F8), 128);
}

TEST_F(WorkList, OutOfViewTheCountdownStillRunsAndTheRowIsSkipped) {
    start(0, 0x4000, 0, 0x7000);   // behind the camera
    run(VIEW);
    EXPECT_EQ(appended(), 0u);
    EXPECT_EQ(w(WORK), 248);
    set_w(CAM_HEADING, 0x8000);    // now facing it
    run(VIEW);
    ASSERT_EQ(appended(), 26u);
    // Row 0 was used up by the unseen pass, so the first entry drawn comes from row 1.
    EXPECT_EQ(entry_at(LIST).x, ex(uint16_t(0x4000 + row_dx(0, 1))));
    EXPECT_EQ(entry_at(LIST).z, ez(uint16_t(0x7000 + row_dz(0, 1))));
    EXPECT_EQ(w(WORK), 240);
}

TEST_F(WorkList, EachRecordReadsItsOwnBlockWhateverTheRecordsBeforeIt) {
    start(3, 0x4000, 0, 0x5000);
    std::vector<uint32_t> rows_read;
    // The watch spans all eight blocks, so a read for an idle record would appear too. Record 3's
    // block starts at 0x02F81C + 0x300 = 0x02FB1C.
    hx_watch(qvm_rt, HX_READS, STEPS, STEPS + 0x800, [&](const hx_access& a) { rows_read.push_back(a.addr); });
    run(VIEW);
    ASSERT_EQ(appended(), 26u);
    EXPECT_EQ(rows_read, (std::vector<uint32_t>{0x02FB1C, 0x02FB20, 0x02FB1E}));   // x, z, height of row 0
    EXPECT_EQ(entry_at(LIST).x, ex(uint16_t(0x4000 + row_dx(3, 0))));
}

TEST_F(WorkList, TheWrapOfTheDoubledOffsets) {
    // 0x4000 + row ahead of the camera along x: X is 2 dx modulo 65536.
    start(0, uint16_t(0x4000 + 0x4001), 0, 0x5000);
    // The record lies 0x4001 across but only 0x1000 ahead, so the bearing is set to the camera's
    // heading to have it drawn. Its doubled offset, 0x8002, no longer fits a signed word.
    forced_bearing() = 0;
    run(VIEW);
    ASSERT_EQ(appended(), 26u);
    EXPECT_EQ(entry_at(LIST).x, uint16_t(2 * (0x4001 + row_dx(0, 0))));
}

TEST_F(WorkList, TheClearWritesOnlyTheEightCountdowns) {
    for (int k = 0; k < 8; ++k) start(k, 0x4000, 0, 0x5000);
    hx_fill_registers(qvm_cpu);
    hx_writes.clear();
    run(CLEAR);
    std::set<uint32_t> want;
    for (int k = 0; k < 8; ++k) want.insert(WORK + 16 * k);
    // The 16 bytes below SP are left out because the run may use them as stack.
    EXPECT_EQ(hx_written_outside(SP - 16, SP), want);
    for (const hx_write_rec& wr : hx_writes)
        if (wr.addr < SP - 16) {
            // A long write would have the same address but would also wipe the x that follows the
            // countdown.
            EXPECT_EQ(wr.size, 2);
        }
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(w(WORK + 16 * k), 0);
        EXPECT_EQ(w(WORK + 16 * k + 2), 0x4000);
    }
    EXPECT_EQ(qv_a(qvm_cpu, 2), WORK);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 128);
    // The loop counter in D7 ends at -1, as a dbra loop leaves it.
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
    EXPECT_EQ(qvm_cpu.r[QV_C] | qvm_cpu.r[QV_Z] | qvm_cpu.r[QV_N] | qvm_cpu.r[QV_V] | qvm_cpu.r[QV_X], 0);
    hx_expect_kept(qvm_cpu, 0x6F, 0x7B);   // all but D4, D7 and A2
    // The positions are still in place, so the zero countdowns alone keep the records from being
    // drawn.
    run(VIEW);
    EXPECT_EQ(appended(), 0u);
    EXPECT_EQ(w(LIST), 0xFFFF);
}

}  // namespace

}  // namespace work_list_test
