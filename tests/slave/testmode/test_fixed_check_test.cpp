// The fixed caption and picture pages, the analog page, the memory-check
// state captions and the slave's work-RAM check.
#include "tests/slave/testmode/testpage_fixture.h"

namespace test_fixed_check_test {

namespace {

using namespace testpage_t;

// Checks pages that draw fixed captions and sprites, and the memory check that advances by one
// pass a call. The page tests run an entry and compare the recorded prints and sprite puts, order
// included. The check keeps its state in 0x900382 and its pass count in 0x10FE88, so each case
// seeds both words before the run and reads them back after it. A failed read-back never returns,
// so that test drives the CPU with a slice limit instead of run().
qv_cpu& c = qvs_cpu;

// Eight addresses 12 bytes apart, the last at from + 84. From 0x01EABE the list ends just where
// the one from 0x01EB1E begins.
std::vector<uint32_t> eight(uint32_t from) {
    std::vector<uint32_t> v;
    for (uint32_t k = 0; k < 8; k++) v.push_back(from + 12 * k);
    return v;
}

TEST(TestFixedPages, PictureFollowsTheSelectWord) {
    // 0x0100 has a zero low byte, so it selects the second picture only if the whole word is
    // tested.
    for (uint16_t sel : {0, 1, 0xFFFF, 0x0100}) {
        SCOPED_TRACE(sel);
        setup({0x01E9E4, 0x01E9FA, 0x01EA5C});
        st::set_w(0x901B2A, sel);
        hx_result r = run(0x01E9E4);
        EXPECT_EQ(put_calls, eight(sel ? 0x01EB1E : 0x01EABE));   // never both
        EXPECT_TRUE(prints.empty());
        EXPECT_EQ(r.insns, 4 + 25 + 8);
    }
}

TEST(TestFixedPages, FixedPagesDrawTheirCaptionsAndSprites) {
    setup({0x01E992, 0x01E99C, 0x01E9B6});
    run(0x01E992);
    EXPECT_EQ(prints, (std::vector<printed>{{63, 0, 0x01E9C4}}));
    EXPECT_EQ(put_calls, (std::vector<uint32_t>{0x01E9D8}));

    setup({0x01EB7E, 0x01EB84});
    run(0x01EB7E);
    EXPECT_EQ(prints, (std::vector<printed>{{63, 0, 0x01EB9E}}));

    setup({0x01F04C});
    // A leftover 5 in the shape base must not show: the print below expects base 0, so the page
    // has to clear it itself.
    st::set_w(0x105004, 5);
    run(0x01F04C);
    EXPECT_EQ(prints, (std::vector<printed>{{62, 0, 0x01F066}}));

    // the title lit, the eleven lines under it normal
    setup({0x01EE3C, 0x01EE46, 0x01EE60});
    caption_table(0x01F020, 11, 0x030000);
    run(0x01EE3C);
    std::vector<printed> want = {{62, 0, 0x01EE84}};
    for (uint32_t k = 0; k < 11; k++) want.push_back({63, 0, 0x030000 + 0x10 * k});
    EXPECT_EQ(prints, want);
    // Eleven 4-byte pointers were read, which leaves A3 just past the table.
    EXPECT_EQ(A(3), 0x01F020u + 44);
}

TEST(TestFixedPages, AnalogPageCaptionsThenTheReadouts) {
    setup({0x01F07C});
    run(0x01F07C);
    EXPECT_EQ(prints, (std::vector<printed>{{63, 0, 0x01F0CC}, {63, 0, 0x01F0E4}, {63, 0, 0x01F0FC}}));
    // The call to 0x01CF48 has to come after all three captions. It is only recorded here; its own
    // prints and digits are checked with the input page.
    EXPECT_EQ(called(), (std::vector<uint32_t>{ATTR63, ATTR63, ATTR63, 0x01CF48}));
}

// The three entries that print nothing each sit two bytes before one that does, so they must
// return at once and not run on into it.
TEST(TestMemoryCheck, StateCaptionsOfTheMasterChecks) {
    const struct {
        uint32_t entry;
        std::vector<printed> want;
    } cases[] = {
        {0x01F14E, {}},
        {0x01F150, {{62, 0, 0x01F2F8}}},
        {0x01F16A, {{63, 0, 0x01F318}}},
        {0x01F184, {{62, 0, 0x01F338}}},
        {0x01F244, {}},
        {0x01F246, {{62, 0, 0x01F358}}},
        {0x01F294, {}},
        {0x01F296, {{62, 0, 0x01F3B8}}},
        {0x01F2B0, {{63, 0, 0x01F3D6}}},
        {0x01F2CA, {{62, 0, 0x01F3F4}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        setup({k.entry});
        st::set_w(0x105004, 7);
        run(k.entry);
        EXPECT_EQ(prints, k.want);
    }
}

constexpr uint32_t RUNNING = 0x01F358, PASSED = 0x01F378, FAILED = 0x01F398;

// State 0 clears the counter, 1 runs a pass, 2 only shows the passed caption, and 3 goes back to 1
// and runs a pass. From 48 the counter reaches 49 and the state stays 1; from 49 it reaches 50,
// and the same call moves to state 2 and prints both captions.
TEST(TestMemoryCheck, OnePassAFrameAndPassedAfterFifty) {
    const struct {
        uint16_t state, counter;
        uint16_t state_after, counter_after;
        std::vector<printed> want;
    } cases[] = {
        {0, 33, 0, 0, {}},
        {1, 0, 1, 1, {{62, 0, RUNNING}}},
        {1, 48, 1, 49, {{62, 0, RUNNING}}},
        {1, 49, 2, 50, {{62, 0, RUNNING}, {63, 0, PASSED}}},
        {2, 7, 2, 7, {{63, 0, PASSED}}},
        {3, 5, 1, 6, {{62, 0, RUNNING}}},   // a failed state found on entry runs a new pass
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.state << " " << k.counter);
        setup({0x01F19E, 0x01F246});
        st::set_w(0x900382, k.state);
        st::set_w(0x10FE88, k.counter);
        st::set_w(0x104000, 0xAAAA);
        st::set_l(0x104002, 0x12345678);
        st::set_l(0x109000, 0x710040);   // the sprite list's pointers stay
        run(0x01F19E);
        EXPECT_EQ(prints, k.want);
        EXPECT_EQ(st::w(0x900382), k.state_after);
        EXPECT_EQ(st::w(0x10FE88), k.counter_after);
        bool pass = k.state != 0 && k.state != 2;
        // A pass writes the counter as it was before the increment, so each pass tests a different
        // value; the long after that word must stay untouched.
        EXPECT_EQ(st::w(0x104000), pass ? k.counter : 0xAAAA);
        EXPECT_EQ(st::l(0x104002), 0x12345678u);
        EXPECT_EQ(st::l(0x109000), 0x710040u);
        EXPECT_EQ(hx_writes_at(0x1E6000).size(), pass ? 1u : 0u);
        if (pass) {
            EXPECT_TRUE(writes_within({ARGS, {0x104000, 0x104002}, {0x1E6000, 0x1E6002}, {0x900382, 0x900384},
                                       {0x10FE88, 0x10FE8A}}));
        }
    }
}

TEST(TestMemoryCheck, AReadBackThatDiffersNeverReturns) {
    setup({0x01F19E, 0x01F246});
    st::set_w(0x900382, 1);
    st::set_w(0x10FE88, 4);
    // The hook changes the word whenever the slave reads it, so the value 4 just written comes
    // back as 0xDEAD.
    hx_watch(qvs_rt, HX_READS, 0x104000, 0x104002, [](const hx_access&) { hx_poke(BOARD_SLAVE, 0x104000, 2, 0xDEAD); });
    hx_writes.clear();
    prints.clear();
    hx_opts o;
    // The failure loop has no exit, so ten slices of 40 bound the run, and not returning is the
    // expected result.
    o.per_slice = 40;
    o.max_slices = 10;
    o.sp = SP;
    hx_result r = hx_run(qvs_rt, 0x01F19E, o);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_EQ(r.slices, 10);
    ASSERT_GE(prints.size(), 20u);
    EXPECT_EQ(prints[0], (printed{62, 0, RUNNING}));
    for (size_t i = 1; i < prints.size(); i++) EXPECT_EQ(prints[i], (printed{62, 0, FAILED})) << i;
    // State 3 is what the failure leaves behind; the last case of the table above shows that the
    // next entry from it starts a new pass.
    EXPECT_EQ(st::w(0x900382), 3);
    EXPECT_EQ(st::w(0x10FE88), 4);   // the pass is not counted
    // one watchdog write of the pass, then one a round of the failure loop
    EXPECT_GE(hx_writes_at(0x1E6000).size(), prints.size());
}

}  // namespace

}  // namespace test_fixed_check_test
