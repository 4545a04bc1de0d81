// The command routines (table call by the sub-command, the call before or
// after), the overlay after the first family's screens and the clear.
#include "tests/slave/slave_fixture.h"

namespace commands_test {

namespace {

constexpr uint32_t SUB_A = 0x0012A6, SUB_B = 0x0014BA, SUB_C = 0x00152E, OVERLAY = 0x0012C2,
                   CLEAR_106002 = 0x0014D6;
constexpr uint32_t SCREEN = 0x030000;   // screen routine n at SCREEN + 0x10 n (stubs)

// Addresses in real run their own code, while the four screens are stubs whose calls get recorded.
// An address left out of real, such as OVERLAY or CLEAR_106002, shows up in the call list instead
// of running.
void fresh(const hx_addrs& real) {
    hx_fresh();
    hx_addrs extra;
    for (uint32_t n = 0; n < 4; n++) extra.v.push_back(SCREEN + 0x10 * n);
    ASSERT_TRUE(st::program(real, extra));
    for (uint32_t t : {st::SUBCMD_TABLE_1, st::SUBCMD_TABLE_B, st::SUBCMD_TABLE_C}) {
        // The same four stubs fill each of the three tables, so the screen expected depends on the
        // sub-command alone, whichever routine runs.
        st::rom_table(t, {SCREEN, SCREEN + 0x10, SCREEN + 0x20, SCREEN + 0x30});
    }
}

TEST(SlaveCommands, EachRoutineCallsTheScreenOfItsSubCommandWithItsCallBeforeOrAfter) {
    struct Case {
        uint32_t routine;
        uint16_t subcmd;
        std::vector<hx_call_want> calls;
        int insns;
    };
    // The table offset is the sub-command times 4 in 16 bits: 2 gives 8 in D0, 0x4000 wraps to 0
    // and takes screen 0, and 0xC003 wraps to 0x000C and takes screen 3.
    const Case cases[] = {
        {SUB_C, 2, {{SCREEN + 0x20, {{HX_D0, 8, HX_W}}}}, 8},
        {SUB_C, 0x4000, {{SCREEN}}, 8},   // the doubling drops bit 14
        {SUB_C, 0xC003, {{SCREEN + 0x30}}, 8},
        {SUB_B, 1, {{CLEAR_106002}, {SCREEN + 0x10}}, 9},
        {SUB_A, 3, {{SCREEN + 0x30}, {OVERLAY}}, 9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.subcmd);
        fresh({SUB_A, SUB_B, SUB_C});
        st::set_w(0x900002, k.subcmd);
        hx_result r = hx_run_returning(qvs_rt, k.routine, st::SP);
        EXPECT_TRUE(hx_calls_match(k.calls));
        EXPECT_EQ(r.insns, k.insns + int(k.calls.size())) << "its own instructions and one for each stub";
    }
}

TEST(SlaveCommands, SecondFamilyClearsItsWordEvenWithAnEmptyScreen) {
    hx_fresh();
    ASSERT_TRUE(st::program({SUB_B, CLEAR_106002, 0x0014B8}));
    // Entry 0 is a real routine that returns at once, so the cleared word can only come from the
    // call made ahead of the screen.
    st::rom_table(st::SUBCMD_TABLE_B, {0x0014B8});
    st::set_w(0x106002, 0xFFFF);
    hx_run_returning(qvs_rt, SUB_B, st::SP);
    EXPECT_EQ(st::w(0x106002), 0);
    EXPECT_EQ(hx_calls.size(), 0u);
}

TEST(SlaveCommands, OverlayDrawsItsSpriteAndStringsOnlyWhereItShould) {
    struct Case {
        uint16_t subcmd;
        uint16_t field;
        uint32_t sprite;         // descriptor given to the sprite put (0: no overlay)
        uint32_t text1, text2;   // the two strings
    };
    // Sub-commands 35 and 40 share one sprite and string pair, 41 and 42 another. The field counts
    // as set by any nonzero word, so 0x8000 draws too.
    const Case cases[] = {
        {36, 1, 0, 0, 0},      {3, 1, 0, 0, 0},       {37, 1, 0, 0, 0},  {38, 1, 0, 0, 0}, {44, 1, 0, 0, 0},
        {40, 0, 0, 0, 0},      {40, 1, 0x13BE, 0x1390, 0x13AC},         {35, 0x8000, 0x13BE, 0x1390, 0x13AC},
        {41, 1, 0x13F8, 0x13CA, 0x13E6},              {42, 1, 0x13F8, 0x13CA, 0x13E6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.subcmd);
        hx_fresh();
        std::vector<uint32_t> texts;
        // The long at 0x105000 is reused for both strings, so it has to be read at each print
        // call; afterwards only the second would be left.
        ASSERT_TRUE(st::program({OVERLAY}, {}, {{st::PRINT_ATTR62, [&] { texts.push_back(st::l(0x105000)); }}}));
        st::set_w(0x900002, k.subcmd);
        st::set_w(0x900216, 0x0100);   // this cabinet's record
        // The word at 0x900216 is an offset into the records at 0x904000, and the field lies 62
        // bytes into the record.
        st::set_w(0x904000 + 0x100 + 62, k.field);
        // A nonzero start value tells the two outcomes apart: kept without an overlay, zeroed with
        // one.
        st::set_w(0x105004, 0x2222);
        hx_run_returning(qvs_rt, OVERLAY, st::SP);
        if (k.sprite == 0) {
            EXPECT_EQ(hx_calls.size(), 0u);
            EXPECT_EQ(st::w(0x105004), 0x2222);
            continue;
        }
        EXPECT_TRUE(hx_calls_match({{st::SPRITE_PUT, {{HX_A1, k.sprite}}}, {st::PRINT_ATTR62}, {st::PRINT_ATTR62}}));
        EXPECT_EQ(texts, (std::vector<uint32_t>{k.text1, k.text2}));
        EXPECT_EQ(st::w(0x105004), 0) << "the shape base";
    }
}

TEST(SlaveCommands, EmptyRoutinesReturnAtOnce) {
    for (uint32_t a : {0x0012A2u, 0x0012A4u, 0x0014B8u, 0x001596u, 0x001598u}) {
        hx_fresh();
        ASSERT_TRUE(st::program({a}));
        hx_fill_registers(qvs_cpu);
        hx_result r = hx_run_returning(qvs_rt, a, st::SP);
        EXPECT_EQ(r.insns, 1);
        // The address register mask 0x7F leaves out A7, which the return itself moves.
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    }
}

}  // namespace

}  // namespace commands_test
