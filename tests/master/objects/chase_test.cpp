// The chase routines of kinds 1-4 run through their member table: the stores
// made on every call, the timer, the pick by the seed's bits 2-4, kind 4's
// mode word, the units per path; and the ROM data in front of kind 3's
// member running on into its entry.
#include <vector>

#include "tests/exec68k/x68_test.h"
#include "tests/master/objects/family_fixture.h"

namespace chase_test {

namespace {

using namespace fam;

enum outcome { COUNT, PICK, MODE_PICK };
struct chase_case {
    const char* what;
    uint16_t timer, mode;
    uint16_t bearing, wander;
    int entry;          // the table entry the seed selects
    outcome kinds_1_3, kind_4;
};
const chase_case cases[] = {
    {"timer 5 goes on", 5, 2, 0x1234, 0x0100, 0, COUNT, COUNT},
    {"timer 1 becomes 0 and goes on", 1, 2, 0x1234, 0x0100, 0, COUNT, COUNT},
    {"timer 0x8000 becomes 0x7FFF and goes on", 0x8000, 2, 0x1234, 0x0100, 0, COUNT, COUNT},
    {"timer 0 picks on the same call", 0, 2, 0x1234, 0x0100, 5, PICK, PICK},
    {"timer 0 picks entry 7", 0, 3, 0x1234, 0x0100, 7, PICK, PICK},
    {"the steering target wraps", 9, 2, 0xF000, 0x2000, 0, COUNT, COUNT},
    {"mode 0", 5, 0, 0x1234, 0x0100, 6, COUNT, MODE_PICK},
    {"mode 1, timer 0", 0, 1, 0x1234, 0x0100, 3, PICK, MODE_PICK},
    {"mode 0xFFFF is 2 or more (unsigned)", 5, 0xFFFF, 0x1234, 0x0100, 1, COUNT, COUNT},
};

TEST(ChaseFamily, EveryMemberSteersCountsAndPicks) {
    for (const chase_desc& d : kb_chase) {
        for (const chase_case& k : cases) {
            SCOPED_TRACE(::testing::Message() << d.name << ": " << k.what);
            prepare(d.table, 8, {}, k.entry, 0x1C);
            if (d.mode_table) fill_table(d.mode_table, 8);
            ans().bearing = k.bearing;
            record rec;
            rec.timer = k.timer;
            rec.mode = k.mode;
            rec.wander = k.wander;
            put(rec);
            hx_result r = run(d.entry);
            outcome o = d.mode_table ? k.kind_4 : k.kinds_1_3;

            std::vector<mwrite> want = {{-116, uint16_t(k.bearing + k.wander)}, {-76, 0}, {-74, 0}, {-90, d.handler}};
            uint32_t table = o == MODE_PICK ? d.mode_table : d.table;
            if (o != MODE_PICK) want.push_back({-94, uint16_t(k.timer - 1)});
            if (o != COUNT) add_entry(want, table, k.entry);
            EXPECT_EQ(writes(), want);
            EXPECT_EQ(l(SEED), seed_after(o != COUNT)) << "the seed advances only on a pick";
            if (o == COUNT) {
                EXPECT_TRUE(hx_calls_match({{AIM}}));
            } else {
                EXPECT_TRUE(hx_calls_match({{AIM}, {RANDOM}}));
            }
            const int64_t extra = d.mode_table ? 2 : 0;   // kind 4's mode test
            const int64_t units = o == COUNT ? 9 + extra : o == PICK ? 16 + extra : 16;
            EXPECT_EQ(own_units(r), units);
        }
    }
}

// The 96 bytes before kind 3's chase are ROM words held as instructions: a
// jump to their start runs them (here 23 instructions without effect on
// what the chase reads) on into the chase.
TEST(ChaseFamily, TheDataBeforeKind3sChaseRunsOnIntoIt) {
    x68t_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_kind_chase_fns, master_kind_chase_fns_n));
    hx_stub_all(qvm_rt, {AIM, GRID, RANDOM}, {}, {{AIM, stub_aim}});
    ans() = answers{};
    // ori.w #0,d1 at 0x01a5e0..0x01a5f0 (five), two 3-word andi.l #-1,d1 at
    // 0x01a5f4 and 0x01a5fa, then ori.w #0,d1 from 0x01a600 to 0x01a63c
    std::vector<uint16_t> words;
    for (int i = 0; i < 5; i++) words.insert(words.end(), {0x0041, 0x0000});
    for (int i = 0; i < 2; i++) words.insert(words.end(), {0x0281, 0xFFFF, 0xFFFF});
    for (int i = 0; i < 16; i++) words.insert(words.end(), {0x0041, 0x0000});
    ASSERT_EQ(words.size() * 2, 0x60u);
    for (size_t i = 0; i < words.size(); i++) hx_rom_w16(BOARD_MASTER, 0x01a5e0 + 2 * uint32_t(i), words[i]);
    record rec;
    rec.timer = 5;
    put(rec);
    hx_writes.clear();
    hx_calls.clear();
    hx_result r = hx_run_returning(qvm_rt, 0x01a5e0, SP);
    EXPECT_EQ(w(MIR - 94), 4) << "the chase ran after the data";
    EXPECT_EQ(r.insns, 23 + 9 + 1);
    EXPECT_TRUE(hx_calls_match({{AIM}}));
}

}  // namespace

}  // namespace chase_test
