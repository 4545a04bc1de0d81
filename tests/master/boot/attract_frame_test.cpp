// The attract frame: both entries, the table lookups by cabinet and step
// words, and the jump back into the main loop (a stub stands at 0x0014BC and
// returns to the test driver, as the rest of the pass would end it).
#include <cstring>

#include "tests/master/main_fixture.h"

namespace attract_frame_test {

namespace {

class AttractFrame : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_attract_frame_fns, master_attract_frame_fns_n));
        mt::stub_all();
        hx_stub(qvm_rt, 0x0014BC);
        mt::rom_tables();
    }
    hx_result run(uint32_t entry) { return hx_run(qvm_rt, entry, {.on_yield = {}, .sp = mt::SP}); }
    std::vector<uint32_t> order() {
        std::vector<uint32_t> v;
        for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
        return v;
    }
};

struct first_case {
    uint16_t cabinet, demo, link;
    uint32_t routine;
    uint16_t demo_after;
};

TEST_F(AttractFrame, FirstEntryByCabinetAndDemoWord) {
    const first_case cases[] = {
        {0, 3, 0x0000, mt::ATTRACT_FN + 12, 3},
        {1, 5, 0x0000, mt::ATTRACT_FN + 0x100 + 20, 5},   // the long at (long at 0x001ADA) + 20
        {1, 5, 0x0008, mt::ATTRACT_FN + 0x100 + 8, 2},    // bit 3 of the other cabinet's word forces step 2
        {0, 7, 0xFFF7, mt::ATTRACT_FN + 28, 7},
    };
    for (const first_case& k : cases) {
        SetUp();
        mt::set_w(0x900204, k.cabinet);
        mt::set_w(0x100E00, k.demo);
        mt::set_w(0x900106, k.link);
        mt::set_w(0x900400, 0x1234);
        hx_result r = run(0x001A86);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(order(), (std::vector<uint32_t>{0x001B3A, 0x0085CC, k.routine, 0x0014BC}));
        EXPECT_EQ(mt::w(0x100E00), k.demo_after);
        EXPECT_EQ(mt::w(0x900400), 0);
        EXPECT_EQ(hx_calls[2].a[0], k.routine) << "A0 holds the routine";
    }
}

struct second_case {
    uint16_t link, wait_step, link_step;
    uint32_t routine;
    uint32_t cleared;
};

TEST_F(AttractFrame, SecondEntryByTheLinkBit) {
    const second_case cases[] = {
        {0x0000, 6, 1, mt::WAIT_FN + 8, 0x100F32},   // 6 AND 3 = 2
        {0x0000, 3, 0, mt::WAIT_FN + 12, 0x100F32},
        {0x0008, 2, 5, mt::LINK_FN + 4, 0x100F30},
        {0x00FF, 0, 0xFFFF, mt::LINK_FN + 12, 0x100F30},
    };
    for (const second_case& k : cases) {
        SetUp();
        mt::set_w(0x900106, k.link);
        mt::set_w(0x100E04, k.wait_step);
        mt::set_w(0x100E12, k.link_step);
        mt::set_w(0x100F30, 0x1111);
        mt::set_w(0x100F32, 0x2222);
        mt::set_w(0x100E00, 3);
        hx_result r = run(0x001ADE);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(order(), (std::vector<uint32_t>{0x001B3A, k.routine, 0x0014BC})) << "no control reader here";
        EXPECT_EQ(mt::w(k.cleared), 0);
        EXPECT_EQ(mt::w(k.cleared == 0x100F30 ? 0x100F32 : 0x100F30), k.cleared == 0x100F30 ? 0x2222 : 0x1111);
        EXPECT_EQ(mt::w(0x100E00), 3);
    }
}

TEST_F(AttractFrame, TableLongThatIsNoRoutineStopsTheProgram) {
    hx_rom_l(BOARD_MASTER, mt::ATTRACT_STEPS + 4 * 3, 0x0BCDE0);
    mt::set_w(0x100E00, 3);
    qvm_rt.quiet = true;
    hx_result r = run(0x001A86);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 5);
    EXPECT_NE(std::strstr(qvm_rt.last_trap, "jump to an address that is no known instruction"), nullptr);
}

TEST_F(AttractFrame, TableWordsAmongTheCodeDecodeAsOri) {
    // Entered at the table (nothing in the program does): its longs run as
    // ori.b #n,Dr and execution goes on at the second entry.
    hx_rom_l(BOARD_MASTER, 0x001AD6, 0x00030077);
    hx_rom_l(BOARD_MASTER, 0x001ADA, 0x000500F0);
    qv_set_d(qvm_cpu, 3, 0x12345608u);
    qv_set_d(qvm_cpu, 5, 0xAAAAAA01u);
    hx_result r = run(0x001AD6);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(qv_d(qvm_cpu, 3), 0x1234567Fu);
    EXPECT_EQ(qv_d(qvm_cpu, 5), 0xAAAAAAF1u);
    EXPECT_EQ(order(), (std::vector<uint32_t>{0x001B3A, mt::WAIT_FN, 0x0014BC}));
}

}  // namespace

}  // namespace attract_frame_test
