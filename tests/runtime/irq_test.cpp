// Interrupts, restarts through the reset entry and the developer entry hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

namespace irq_test {

namespace {

qv_cpu& M = qvm_cpu;

std::vector<uint32_t> h_seen;   // D0 at each handler entry
int h_max_nesting;

// Handler: note D0 and the nesting, scramble the flags, rte.
uint32_t i_handler(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x7000)
    QV_AT(0x7000) h_seen.push_back(D(0)); h_max_nesting = std::max(h_max_nesting, int(c.nesting));
    QV_AT(0x7002) FX = FN = FZ = FV = FC = 1;
    QV_AT(0x7004) QV_RTE();
    QV_END(i_handler)
}
// Twenty straight instructions, then rts.
#define INC(A) QV_AT(A) SET_D(0, D(0) + 1);
uint32_t i_straight(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x6000)
    INC(0x6000) INC(0x6002) INC(0x6004) INC(0x6006) INC(0x6008) INC(0x600A) INC(0x600C) INC(0x600E) INC(0x6010)
    INC(0x6012) INC(0x6014) INC(0x6016) INC(0x6018) INC(0x601A) INC(0x601C) INC(0x601E) INC(0x6020) INC(0x6022)
    INC(0x6024) INC(0x6026)
    QV_AT(0x6028) QV_RTS(0x6028);
    QV_END(i_straight)
}
#undef INC
// Level-7 handler that loops with a budget check on each pass.
uint32_t i_loop_handler(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x7100)
    QV_AT(0x7100) SET_D(1, D(1) + 1); h_max_nesting = std::max(h_max_nesting, int(c.nesting));
    QV_AT(0x7102) QV_BCC(D(1) < 50, 0x7102, 0x7100);
    QV_AT(0x7106) QV_RTE();
    QV_END(i_loop_handler)
}
// A handler that returns with rts instead of rte.
uint32_t i_bad_handler(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x7200)
    QV_AT(0x7200) QV_RTS(0x7200);
    QV_END(i_bad_handler)
}
const uint32_t c_h[] = {0x7000, 0x7002, 0x7004};
const uint32_t c_s[] = {0x6000, 0x6002, 0x6004, 0x6006, 0x6008, 0x600A, 0x600C, 0x600E, 0x6010, 0x6012, 0x6014,
                        0x6016, 0x6018, 0x601A, 0x601C, 0x601E, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028};
const uint32_t c_lh[] = {0x7100, 0x7102, 0x7106};
const uint32_t c_bh[] = {0x7200};
const qv_fn_desc d_irq[] = {{"i_handler", 0x7000, 0x7004, 3, i_handler, c_h, 3},
                            {"i_straight", 0x6000, 0x6028, 21, i_straight, c_s, 21},
                            {"i_loop_handler", 0x7100, 0x7106, 3, i_loop_handler, c_lh, 3},
                            {"i_bad_handler", 0x7200, 0x7200, 1, i_bad_handler, c_bh, 1}};

class Irq : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, d_irq, 4));
        for (int level = 1; level <= 7; level++) hx_rom_l(BOARD_MASTER, 0x60 + 4 * level, 0x7000);
        h_seen.clear();
        h_max_nesting = 0;
    }
    // Programs the vertical-blank source of the master to a level and raises it.
    static void raise(int level) {
        hx_poke(BOARD_MASTER, 0x1CE000, 2, level);
        board_irq_raise(BOARD_MASTER, BOARD_SRC_VBLANK, true);
    }
};

TEST_F(Irq, TakenOnlyAtBudgetChecks) {
    qv_sr_set(qvm_rt, 0x2000);
    raise(5);
    // One unit per slice and the interrupt pending throughout: only the check
    // before the call lets it in; the twenty instructions run uninterrupted.
    hx_result r = hx_run(qvm_rt, 0x6000, {.per_slice = 1, .on_yield = [](int) { raise(5); }, .sp = 0x10F000});
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(h_seen, std::vector<uint32_t>{0});
    EXPECT_EQ(qv_d(M, 0), 20u);
    EXPECT_EQ(M.irq_count[5], 1);
    EXPECT_EQ(M.nesting, 0);
}

TEST_F(Irq, TakenAboveTheMaskOrAtLevelSeven) {
    struct row { int mask, level; bool taken; };
    const row rows[] = {{0, 5, true}, {4, 5, true}, {5, 5, false}, {6, 5, false}, {6, 7, true}, {7, 6, false}, {7, 7, true}};
    for (const row& w : rows) {
        SetUp();
        qv_sr_set(qvm_rt, uint16_t(0x2000 | w.mask << 8 | 0x15));   // X, Z and C set
        raise(w.level);
        hx_result r = hx_run(qvm_rt, 0x6028, {.per_slice = 1, .on_yield = {}, .sp = 0x10F000});
        EXPECT_TRUE(r.returned);
        EXPECT_EQ(M.irq_count[w.level], w.taken ? 1 : 0) << "mask " << w.mask << " level " << w.level;
        EXPECT_EQ(board_irq_pending(BOARD_MASTER), w.taken ? 0 : w.level);   // clear-when-taken
        // The handler's flags and the raised mask are gone after its rte.
        EXPECT_EQ(qv_sr_get(qvm_rt), uint16_t(0x2000 | w.mask << 8 | 0x15));
    }
}

TEST_F(Irq, NestingStopsAtFiveHandlers) {
    for (int level = 1; level <= 7; level++) hx_rom_l(BOARD_MASTER, 0x60 + 4 * level, 0x7100);
    qv_sr_set(qvm_rt, 0x2000);
    raise(7);
    hx_result r = hx_run(qvm_rt, 0x6028, {.per_slice = 1, .on_yield = [](int) { raise(7); }, .sp = 0x10F000});
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(h_max_nesting, 5);
    EXPECT_EQ(M.nesting, 0);
    EXPECT_EQ(qvm_shadow.depth, 1);
    EXPECT_EQ(M.r[QV_MASK], 0);
}

TEST_F(Irq, AHandlerEndingWithoutRteStopsTheProgram) {
    hx_rom_l(BOARD_MASTER, 0x60 + 4 * 3, 0x7200);
    qv_sr_set(qvm_rt, 0x2000);
    raise(3);
    testing::internal::CaptureStderr();
    hx_result r = hx_run(qvm_rt, 0x6028, {.per_slice = 1, .on_yield = {}, .sp = 0x10F000});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.fatal, 6);
    EXPECT_NE(err.find("[QV] irq handler 00007200 ended without rte (last trap: "), std::string::npos) << err;
}

// ---- restart through the reset entry ---------------------------------------

// 0x1000: SR = $2000 / A7 = $10F000 / starts += 1 / loop: d0 += 1; bra loop
uint32_t r_main(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x1000)
    QV_AT(0x1000) qv_sr_set(rt, 0x2000);
    QV_AT(0x1004) SET_A(7, 0x10F000);
    QV_AT(0x100A) qv_write(rt, 0x100010, 2, qv_read(rt, 0x100010, 2) + 1);
    QV_AT(0x1010) SET_D(0, D(0) + 1);
    QV_AT(0x1012) QV_GOTO(0x1012, 0x1010);
    QV_END(r_main)
}
// Frame handler: irqs += 1; when the restart word is set, clear it and jump to
// the reset entry (the interrupt is never closed); else rte.
uint32_t r_frame_irq(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x1100)
    QV_AT(0x1100) qv_write(rt, 0x100020, 2, qv_read(rt, 0x100020, 2) + 1);
    QV_AT(0x1106) FZ = qv_read(rt, 0x100030, 2) == 0;
    QV_AT(0x110A) QV_BCC(FZ, 0x110A, 0x1116);
    QV_AT(0x110C) qv_write(rt, 0x100030, 2, 0);
    QV_AT(0x1110) QV_JMP(0x1110, 0x1000);
    QV_AT(0x1116) QV_RTE();
    QV_END(r_frame_irq)
}
const uint32_t c_rm[] = {0x1000, 0x1004, 0x100A, 0x1010, 0x1012};
const uint32_t c_rf[] = {0x1100, 0x1106, 0x110A, 0x110C, 0x1110, 0x1116};
const qv_fn_desc d_restart[] = {{"r_main", 0x1000, 0x1012, 5, r_main, c_rm, 5},
                                {"r_frame_irq", 0x1100, 0x1116, 6, r_frame_irq, c_rf, 6}};

TEST_F(Irq, RestartsThroughTheResetEntryKeepInterruptsComing) {
    ASSERT_TRUE(hx_register(qvm_rt, d_restart, 2));
    hx_rom_l(BOARD_MASTER, 0, 0x10F000);
    hx_rom_l(BOARD_MASTER, 4, 0x1000);
    hx_rom_l(BOARD_MASTER, 0x60 + 4 * 1, 0x1100);
    qv_reset(qvm_rt);
    hx_poke(BOARD_MASTER, 0x1CE000, 2, 1);   // vertical blank at level 1
    int frames = 0;
    for (int restart = 0; restart < 10; restart++) {
        hx_poke(BOARD_MASTER, 0x100030, 2, 1);
        for (int f = 0; f < 3; f++, frames++) board_run_frame();
    }
    for (int f = 0; f < 5; f++, frames++) board_run_frame();
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100010, 2), 11u);             // the first start and ten restarts
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100020, 2), uint32_t(frames));   // one interrupt every frame
    EXPECT_EQ(M.irq_count[1], frames);
    EXPECT_LE(M.nesting, 1);
    EXPECT_LE(qvm_shadow.depth, 2);
    EXPECT_FALSE(qv_stopped(qvm_rt));
}

// ---- developer entry hook ---------------------------------------------------

uint32_t e_replaced(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x4008)
    QV_AT(0x4008) SET_D(0, 0xBAD);
    QV_AT(0x400A) QV_RTS(0x400A);
    QV_END(e_replaced)
}
uint32_t e_target(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x2BB0)
    QV_AT(0x2BB0) SET_D(1, 1);
    QV_AT(0x2BB2) QV_RTS(0x2BB2);
    QV_END(e_target)
}
const uint32_t c_er[] = {0x4008, 0x400A};
const uint32_t c_et[] = {0x2BB0, 0x2BB2};
const qv_fn_desc d_entry[] = {{"e_replaced", 0x4008, 0x400A, 2, e_replaced, c_er, 2},
                              {"e_target", 0x2BB0, 0x2BB2, 2, e_target, c_et, 2}};

TEST_F(Irq, EntryHookRunsTheRedirectedRoutineInstead) {
    ASSERT_TRUE(hx_register(qvm_rt, d_entry, 2));
    board_test_mode = true;
    qvm_rt.entry_hook_on = true;
    board_frame = M.frame = 3;
    testing::internal::CaptureStderr();
    hx_result r = hx_run(qvm_rt, 0x4008, {.on_yield = {}, .sp = 0x10F000});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(qv_d(M, 1), 1u);
    EXPECT_EQ(qv_d(M, 0), 0u);
    EXPECT_NE(err.find("[DEBUG] developer test mode: master 0x2BB0 (frame 3)"), std::string::npos) << err;
    // With the switch off the routine runs as it is.
    qvm_rt.entry_hook_on = false;
    r = hx_run(qvm_rt, 0x4008, {.on_yield = {}, .sp = 0x10F000});
    EXPECT_EQ(qv_d(M, 0), 0xBADu);
}

TEST_F(Irq, EntryHookWithoutALiftedTargetRunsTheRoutine) {
    ASSERT_TRUE(hx_register(qvm_rt, d_entry, 1));
    board_test_mode = true;
    qvm_rt.entry_hook_on = true;
    testing::internal::CaptureStderr();
    hx_result r = hx_run(qvm_rt, 0x4008, {.on_yield = {}, .sp = 0x10F000});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(qv_d(M, 0), 0xBADu);
    EXPECT_NE(err.find("[kbrd-master] debug: 002BB0 is not a lifted entry\n"), std::string::npos) << err;
}

}  // namespace

}  // namespace irq_test
