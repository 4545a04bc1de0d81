// The slave's small table dispatchers as one table: the selector word's
// value -> the table entry called (or none), masked or whole (a whole word
// times 4 is a signed 16-bit index), what runs before the read, the registers
// the called routine sees and the units of every path; the table heads held
// as decoded instructions, running on into their dispatcher.
#include "tests/slave/slave_fixture.h"

namespace table_calls_test {

namespace {

constexpr uint32_t DISPLAY_OFF = 0x106000;
// Stand-ins for the routines the tables name: entry k at 0x07E000 + 0x10 k.
constexpr uint32_t target(uint32_t k) { return 0x07E000 + 0x10 * k; }

enum pre_kind { PRE_NONE, PRE_CALL, PRE_CLEAR, PRE_GATE, PRE_DRAW };
struct dispatcher {
    const char* name;
    uint32_t entry, word, table;
    uint16_t mask;      // 0: the word whole
    pre_kind pre;
    uint32_t pre_at;    // the routine called first, the word cleared, the gate word
    int units;          // the dispatcher's own instructions on the calling path
};
const dispatcher dispatchers[] = {
    {"stepper_127a2", 0x0127A2, 0x106002, 0x0127C4, 3, PRE_CALL, st::SPRITE_DUMMY, 10},
    {"stepper_12966", 0x012966, 0x106002, 0x012988, 3, PRE_CALL, st::SPRITE_DUMMY, 10},
    {"stepper_13028", 0x013028, 0x106002, 0x01304A, 3, PRE_CALL, st::SPRITE_DUMMY, 10},
    {"mode_901c24_a", 0x012CC0, 0x901C24, 0x012CE0, 3, PRE_CALL, 0x012CF0, 10},
    {"mode_901c24_b", 0x013184, 0x901C24, 0x0131A8, 0, PRE_DRAW, st::SPRITE_PUT, 11},
    {"mode_901c24_c", 0x01340C, 0x901C24, 0x013428, 0, PRE_CALL, 0x013440, 9},
    {"part_902014", 0x016CBC, 0x902014, 0x016CD8, 1, PRE_NONE, 0, 9},
    {"phase_901e8a", 0x016CE0, 0x901E8A, 0x016CFE, 0, PRE_CALL, st::SPRITE_DUMMY, 9},
    {"part_901c26", 0x016D74, 0x901C26, 0x016D96, 1, PRE_CLEAR, DISPLAY_OFF, 10},
    {"phase_901f44", 0x019458, 0x901F44, 0x019474, 3, PRE_NONE, 0, 9},
    {"part_901d70", 0x0197B2, 0x901D70, 0x01983C, 0, PRE_GATE, 0x901D74, 10},
    {"part_902010", 0x01A308, 0x902010, 0x01A324, 3, PRE_NONE, 0, 9},
};

// The board: every dispatcher real, the routines they call stubs; each table
// k-th long = target(k) for k = 0..7, and the long 0x8000 below the table
// (where a whole word 0x2000 reaches) = target(9).
void board(const hx_addrs& more = {}, const hx_actions& actions = {}) {
    hx_fresh();
    hx_addrs real = more, extra = {0x012CF0, 0x013440, st::SPRITE_DUMMY, st::SPRITE_PUT};
    for (const dispatcher& d : dispatchers) real.v.push_back(d.entry);
    for (uint32_t k = 0; k < 10; k++) extra.v.push_back(target(k));
    ASSERT_TRUE(st::program(real, extra, actions));
    for (const dispatcher& d : dispatchers) {
        hx_rom_l(BOARD_SLAVE, d.table - 0x8000, target(9));
    }
    // Tables first, then the ones sharing ROM with another table's reach.
    for (const dispatcher& d : dispatchers)
        for (uint32_t k = 0; k < 8; k++) hx_rom_l(BOARD_SLAVE, d.table + 4 * k, target(k));
}

hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

// Value -> entry for every dispatcher: the mask keeps the low bits, a whole
// word picks its own entry, a word 0x2000 (times 4: 0x8000) reaches 0x8000
// below the table; the called routine sees D0.w = the index and A0 = itself.
TEST(SlaveTableCalls, ValueSelectsTheEntry) {
    for (const dispatcher& d : dispatchers) {
        std::vector<std::pair<uint16_t, uint32_t>> cases;   // value, entry called
        if (d.mask) {
            cases = {{0, 0}, {1, 1 & d.mask}, {2, 2 & d.mask}, {3, 3 & d.mask}, {6, 6 & d.mask}, {0xFFFF, d.mask}};
        } else {
            cases = {{0, 0}, {1, 1}, {2, 2}, {5, 5}, {0x2000, 9}, {0x4001, 1}};
        }
        for (auto [value, k] : cases) {
            SCOPED_TRACE(testing::Message() << d.name << " value " << value);
            board();
            st::set_w(d.word, value);
            if (d.pre == PRE_GATE) st::set_w(d.pre_at, 1);
            hx_result r = run(d.entry);
            ASSERT_EQ(r.fatal, 0);
            uint16_t index = uint16_t((d.mask ? value & d.mask : value) * 4);
            std::vector<hx_call_want> want;
            if (d.pre == PRE_CALL || d.pre == PRE_DRAW) want.push_back({d.pre_at});
            want.push_back({target(k), {{HX_D0, index, HX_W}, {HX_A0, target(k)}}});
            EXPECT_TRUE(hx_calls_match(want));
            EXPECT_EQ(r.insns, d.units + int64_t(want.size())) << "the dispatcher's units and one per stub";
        }
    }
}

// What runs before the read: the placeholder or the named routine called
// first, the descriptor in A1 for the drawing form, the display switched on,
// and the gate: 0x901D74 = 0 returns at once, reading nothing.
TEST(SlaveTableCalls, PreStepsAndTheGate) {
    board();
    hx_fill_registers(qvs_cpu);
    run(0x013184);
    ASSERT_EQ(hx_calls.size(), 2u);
    EXPECT_EQ(hx_call_reg(hx_calls[0], HX_A1), 0x0131C0u) << "the descriptor 0x131C0 drawn first";

    std::vector<uint16_t> seen;
    board({}, {{target(1), [&] { seen.push_back(st::w(DISPLAY_OFF)); }}});
    st::set_w(DISPLAY_OFF, 0xFFFF);
    st::set_w(0x901C26, 1);
    run(0x016D74);
    EXPECT_EQ(seen, std::vector<uint16_t>{0}) << "the display is on before the part runs";

    board();
    st::set_w(0x901D74, 0);
    st::set_w(0x901D70, 2);
    std::vector<uint32_t> reads;
    hx_watch(qvs_rt, HX_READS, 0x901D70, 0x901D72, [&](const hx_access& a) { reads.push_back(a.addr); });
    hx_result r = run(0x0197B2);
    EXPECT_TRUE(hx_calls.empty());
    EXPECT_TRUE(reads.empty()) << "0x901D70 is not read while the switch is 0";
    EXPECT_EQ(r.insns, 3) << "tst.w, beq.w, rts";
}

// The placeholder entry: one call, two units besides the stub's.
TEST(SlaveTableCalls, PlaceholderEntry) {
    hx_fresh();
    ASSERT_TRUE(st::program({0x019E20}));
    hx_result r = run(0x019E20);
    EXPECT_TRUE(hx_calls_match({{st::SPRITE_DUMMY}}));
    EXPECT_EQ(r.insns, 3);
}

// The table 0x16CD8 held as two ORs into D1.b (its longs' low bytes) runs on
// into the phase dispatcher: D1.b = 0xE0 | 0x10 when the dispatcher calls.
TEST(SlaveTableCalls, TableHeadRunsOnIntoItsDispatcher) {
    board({0x016CD8});
    st::rom_table(0x016CD8, {0x016CE0, 0x016C10});
    st::set_w(0x901E8A, 1);
    qv_set_d(qvs_cpu, 1, 0x12345600u);
    hx_opts o;
    o.sp = st::SP;
    hx_result r = hx_run(qvs_rt, 0x016CD8, o);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(hx_calls_match({{st::SPRITE_DUMMY, {{HX_D1, 0x123456F0u}}}, {target(1)}}));
    EXPECT_EQ(r.insns, 2 + 9 + 2);
}

}  // namespace

}  // namespace table_calls_test
