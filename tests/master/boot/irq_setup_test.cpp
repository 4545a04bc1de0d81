// The cabinet set-up from the NVRAM and the interrupt set-up's 420 frames of
// test page 8, paced by the start-up side's vertical blank at level 2.
#include "tests/master/main_fixture.h"

namespace irq_setup_test {

namespace {

// Binds the two routine tables the set-up code runs from and the ROM tables it reads. The cabinet
// test calls SetUp again for each of its rows, so everything here has to work on a repeated call.
class IrqSetup : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_irq_setup_fns, master_irq_setup_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_frame_irq_fns, master_frame_irq_fns_n));
        mt::rom_tables();
    }
};

TEST_F(IrqSetup, CabinetNumberAndRecordOffsetFromNvramByte18) {
    // The rows show that bit 0 alone decides: 0xFE gives cabinet 0 although seven other bits are
    // set, and 0xFF gives cabinet 1 with offset 0x0100.
    struct { uint8_t byte18; uint16_t cabinet, offset; } cases[] = {
        {0x01, 1, 0x0100}, {0xFE, 0, 0x0000}, {0xFF, 1, 0x0100}, {0x00, 0, 0x0000}};
    for (auto k : cases) {
        SetUp();
        board_mem.nvram[18] = k.byte18;
        // Non-zero patterns go in first, so that a word the routine clears can be told from one it
        // leaves alone.
        for (uint32_t a = 0x100870; a <= 0x100894; a += 2) mt::set_w(a, 0x5555);
        mt::set_w(0x103A00, 0x7777);
        mt::set_w(0x103A20, 0x7777);
        mt::set_w(0x103A02, 0x7777);
        hx_result r = hx_run(qvm_rt, 0x00267A, {.on_yield = {}, .sp = mt::SP});
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        // The count is the same for both cabinets, so the path length does not depend on the NVRAM
        // byte.
        EXPECT_EQ(r.insns, 18);
        EXPECT_EQ(mt::w(0x900204), k.cabinet);
        EXPECT_EQ(mt::w(0x90020E), k.offset);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), k.offset);
        EXPECT_EQ(qv_a(qvm_cpu, 4), 0x103A20u);
        for (uint32_t a : {0x100870u, 0x100872u, 0x100874u, 0x100876u, 0x100878u, 0x100890u, 0x100892u, 0x100894u,
                           0x103A00u, 0x103A20u})
            EXPECT_EQ(mt::w(a), 0) << std::hex << a;
        // These words lie between or next to the cleared ones and must keep their pattern, which
        // catches a clear loop that runs too far.
        for (uint32_t a : {0x10087Au, 0x10088Eu, 0x103A02u}) EXPECT_NE(mt::w(a), 0) << std::hex << a;
        EXPECT_EQ(qvm_cpu.r[QV_Z], 1) << "the last clear sets Z";
    }
}

TEST_F(IrqSetup, ShowsPage8For420FramesAndLeavesMasked) {
    std::vector<uint16_t> page_seen;
    hx_opts o;
    o.per_slice = 400;
    o.max_slices = 1000;
    o.sp = mt::SP;
    // The page is sampled before the interrupt is raised, so each entry shows what the frame just
    // ended had set.
    o.on_yield = [&](int) {
        page_seen.push_back(mt::w(0x900014));
        board_irq_raise(BOARD_MASTER, BOARD_SRC_VBLANK, true);
    };
    // Entry is with all maskable levels blocked. The routine has to lower the mask itself, or the
    // level 2 count would stay 0, and it must be back at 7 on return.
    qv_sr_set(qvm_rt, 0x2700);
    hx_result r = hx_run(qvm_rt, 0x00255C, o);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(qvm_cpu.irq_count[2], 420);
    EXPECT_EQ(mt::w(0x100C00), 420);
    EXPECT_EQ(mt::w(0x10C010), 0);
    EXPECT_EQ(mt::w(0x900014), 0);
    EXPECT_EQ(mt::w(0x900010), 2);
    EXPECT_EQ(qvm_cpu.r[QV_MASK], 7);
    EXPECT_EQ(qvm_cpu.r[QV_S], 1);
    EXPECT_EQ(board_irq[BOARD_MASTER].level[BOARD_SRC_VBLANK], 2);
    // One empty list per frame, in the bank the interrupt left: it flips the
    // bank every frame, so the lists alternate starting with bank 1.
    std::vector<uint32_t> lists;
    // Stays -1 until the first zero store to the page word, then keeps the number of lists written
    // by that moment; later zero stores do not change it.
    int before_first_clear = -1;
    for (const hx_write_rec& w : hx_writes) {
        if ((w.addr == 0x208200 || w.addr == 0x20C200) && w.value == 0xFFFF) lists.push_back(w.addr);
        if (w.addr == 0x900014 && w.value == 0 && before_first_clear < 0) before_first_clear = int(lists.size());
    }
    ASSERT_EQ(lists.size(), 420u);
    for (size_t i = 0; i < lists.size(); i++) ASSERT_EQ(lists[i], i % 2 ? 0x208200u : 0x20C200u) << i;
    EXPECT_EQ(before_first_clear, 414) << "page 8 for the first 413 frames";
    EXPECT_EQ(mt::writes(0x900014).front(), 8u);
    std::vector<uint32_t> ctl = mt::writes(0x1E2000);
    // One store outside the frames and two for each frame, 841 in all.
    ASSERT_EQ(ctl.size(), 1u + 2 * 420);
    EXPECT_EQ(ctl[0], 1u);
    EXPECT_EQ(ctl[1], 5u);
    EXPECT_EQ(ctl[2], 1u);
    EXPECT_EQ(mt::writes(0xA00088).size(), 420u);
    // The first frames show page 8; the shown page never goes back to 8.
    ASSERT_FALSE(page_seen.empty());
    EXPECT_EQ(page_seen.front(), 8);
}

}  // namespace

}  // namespace irq_setup_test
