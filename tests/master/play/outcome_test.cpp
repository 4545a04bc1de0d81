// The outcome checks, the state step with request 0x1e and the routines that
// only return.
#include <gtest/gtest.h>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#include <set>

extern const qv_fn_desc master_outcome_fns[];
extern const uint32_t master_outcome_fns_n;

namespace outcome_test {

namespace {

constexpr uint32_t ADD4 = 0x0134B0, CHECK = 0x0134C2, SIDE = 0x01352E, GATE = 0x013592, SP = 0x10F000;

uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

class Outcome : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_outcome_fns, master_outcome_fns_n));
        // The offset of the compared record from 0x904000; the comparison path is expected to
        // leave it in D4.w.
        poke(0x900216, 0x0200);
        // A filler that is none of the results 0, 1 or 2, so an untouched result word can be told
        // from a written one.
        poke(0x100962, 0x5555);
    }
    static hx_result run(uint32_t entry) {
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        return hx_run_returning(qvm_rt, entry, SP);
    }
    // The few bytes around SP are left out because the call's return address lands there.
    static std::set<uint32_t> writes() { return hx_written_outside(SP - 0x10, SP + 0x10); }
};

TEST_F(Outcome, StateStepAndRequest) {
    // Adding 4 to 0xFFFE wraps to 2, so the step is a plain 16-bit addition without a limit.
    poke(0x100900, 0xFFFE);
    hx_result r = run(ADD4);
    EXPECT_EQ(peek(0x100900), 2u);
    EXPECT_EQ(peek(0xA00420, 4), 0x001E0040u);
    EXPECT_EQ(r.insns, 3);
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    for (uint32_t e : {0x01350Eu, 0x01359Eu, 0x013756u}) {
        hx_result q = run(e);
        // One instruction is just the return, so these entries have no body.
        EXPECT_EQ(q.insns, 1);
        EXPECT_TRUE(writes().empty());
    }
}

TEST_F(Outcome, EnergyPath) {
    // 0xFFFF is negative as a signed word and ends in result 2, with the two further words set.
    // Zero is not negative: the second run writes nothing and takes the short way out.
    poke(0x901D02, 0xFFFF);
    run(CHECK);
    EXPECT_EQ(peek(0x100962), 2u);
    EXPECT_EQ(peek(0x100960), 1u);
    EXPECT_EQ(peek(0x10C91E), 120u);
    EXPECT_EQ(writes(), (std::set<uint32_t>{0x100962, 0x100960, 0x10C91E}));
    poke(0x901D02, 0x0000);
    hx_result r = run(CHECK);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(r.insns, 5);
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
}

// The comparison path, entered by the check, the side check and the gate
// while 0x10c932 is non-zero: the sign of level - own energy.
TEST_F(Outcome, ComparisonPath) {
    struct row {
        uint16_t level, energy, result;
    };
    // What decides is the sign of the wrapped 16-bit difference, not a signed or unsigned compare.
    // 0x7000 - 0x9000 = 0xE000 is negative and gives 0, though a signed compare would call the
    // level greater; 0x0000 - 0x8001 = 0x7FFF is positive and gives 1, though an unsigned one
    // would call it smaller. Equal gives 2.
    const row rows[] = {{0x0400, 0x0400, 2}, {0x03FF, 0x0400, 0}, {0x0401, 0x0400, 1}, {0x7000, 0x9000, 0},
                        {0x9000, 0x7000, 1}, {0x0000, 0x8001, 1}};
    poke(0x10C932, 1);
    for (uint32_t entry : {CHECK, SIDE, GATE}) {
        for (const row& k : rows) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << k.level << " " << k.energy);
            poke(0x904000 + 0x0200 + 34, k.level);
            poke(0x901D02, k.energy);
            hx_result r = run(entry);
            EXPECT_EQ(peek(0x100962), k.result);
            EXPECT_EQ(writes(), std::set<uint32_t>{0x100962});
            EXPECT_EQ(qv_a(qvm_cpu, 2), 0x904000u);
            EXPECT_EQ(qv_d(qvm_cpu, 4) & 0xFFFF, 0x0200u);
            EXPECT_EQ(qv_d(qvm_cpu, 0) & 0xFFFF, k.level);
            // The path length differs by result: 9 instructions for equal, 10 for a negative
            // difference, 11 for a positive one.
            EXPECT_EQ(r.insns, 2 + 4 + 1 + (k.result == 2 ? 0 : 1) + (k.result == 1 ? 1 : 0) + 2);
        }
    }
    // the gate with 0x10c932 zero only returns
    poke(0x10C932, 0);
    hx_result r = run(GATE);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(r.insns, 3);
}

// The side check over the eight vehicle records: own record 0x100 skipped.
TEST_F(Outcome, SideCheck) {
    struct rec {
        uint16_t off, flags, stamp;
    };
    struct row {
        std::vector<rec> recs;
        bool written;
    };
    // Records with another stamp, and those with neither bit 1 nor bit 2 set, are passed over. Of
    // the rest, each needs bit 6, and at least one must be found, or nothing is written. In the
    // fourth row the own record lacks bit 6 and would end the check if it were examined, yet 0x200
    // alone still brings the result.
    const row rows[] = {
        {{{0x000, 0x0042, 7}, {0x300, 0x0044, 7}}, true},
        {{{0x000, 0x0042, 7}, {0x300, 0x0002, 7}, {0x500, 0x0042, 7}}, false},   // first lacking bit 6 stops
        {{{0x000, 0x0040, 7}, {0x300, 0x0042, 9}}, false},                       // inactive, other game: D2 = 0
        {{{0x100, 0x0002, 7}, {0x200, 0x0146, 7}}, true},                        // own record never looked at
        {{}, false},
    };
    poke(0x90020E, 0x0100);
    poke(0x900222, 7);
    for (const row& k : rows) {
        // All eight records are cleared first, so flags from the previous row cannot take part.
        for (uint32_t o = 0; o < 0x800; o += 0x100) {
            poke(0x904000 + o + 20, 0);
            poke(0x904000 + o + 80, 0);
        }
        for (const rec& x : k.recs) {
            poke(0x904000 + x.off + 20, x.flags);
            poke(0x904000 + x.off + 80, x.stamp);
        }
        poke(0x100962, 0x5555);
        // A successful row leaves 2 here and in the result word, so both are reset before the next
        // one.
        poke(0x900F80, 0);
        run(SIDE);
        if (k.written) {
            EXPECT_EQ(peek(0x100962), 2u);
            EXPECT_EQ(peek(0x900F80), 2u);
            EXPECT_EQ(writes(), (std::set<uint32_t>{0x100962, 0x900F80}));
        } else {
            EXPECT_TRUE(writes().empty());
        }
        hx_expect_kept(qvm_cpu, 0x68, 0x7B);   // D0, D1, D2, D4, D7 and A2 changed
    }
}

}  // namespace

}  // namespace outcome_test
