// The five effect spawns: which entry of the pair each takes for every
// occupancy of the pair, what a full pair still publishes, the marker words'
// order, the side spawns' point moved by the direction long, and the event
// bits of the own shots' spawns.
#include "tests/master/play/shot_kit.h"

namespace effect_spawn_test {

namespace {

using namespace sk;

// Checks five routines that put an effect into one of two 16-byte entries and publish its point in
// the marker words. An entry is free when its word +6 is 0, and taking it stores the timer there,
// which also marks it busy. The routines table holds what differs between them, and spawn() gives
// each the same shot and map object. The first test covers all occupancies for every routine; the
// second varies the side word and the direction for SIDE alone.
constexpr uint32_t SPAWN = 0x02773A, REC = 0x027794, REC2 = 0x0295F0, SIDE = 0x0278C4, SIDE_B = 0x02964E;
constexpr uint32_t LOOKUP = 0x02A220, EVENTS = 0x100874, OBJECT = 0x104800;
constexpr uint32_t MARKS[] = {0x900E20, 0x900E24, 0x900E22, 0x900E28, 0x900E26};   // in the order written

// What sets one routine apart from the others. pair is the address of the first of its two
// entries, and timer the value stored at +6 of the entry taken.
struct routine {
    const char* name;
    uint32_t entry, pair;
    uint16_t timer;
    bool side;              // the point moved by the direction, side word in +8
    bool full_publishes;    // a full pair still publishes the point
    uint16_t events;        // ORed into 0x100874 (side: the side word | 4)
};
const routine routines[] = {
    {"spawn", SPAWN, 0x103920, 150, false, false, 0},
    {"rec", REC, 0x103920, 150, false, true, 0x40},
    {"rec2", REC2, 0x103920, 150, false, true, 0},
    {"side", SIDE, 0x103940, 75, true, false, 0x04 | 5},
    {"side_b", SIDE_B, 0x103940, 75, true, false, 0},
};

class Spawns : public Kit {
protected:
    void SetUp() override {
        Kit::SetUp();
        stubs({LOOKUP});
        // The upper word is the x step and the lower the z step, each shifted right by 9 with its
        // sign: 0x0400 >> 9 is 2 and 0x0200 >> 9 is 1.
        act[LOOKUP] = [] { set_d(0, 0x04000200); };   // x + 2, z + 1
        // The shot at 0x103A00 + 32; the map object at A1.
        set_w(OWN_SHOTS + 32 + 0, 0x5000);
        // Word +0 is x and +2 is z. Word +4 is handed to the direction lookup in D0, and +10 ends
        // up in word +2 of the effect entry.
        set_w(OWN_SHOTS + 32 + 2, 0x9000);
        set_w(OWN_SHOTS + 32 + 4, 0x1234);
        set_w(OWN_SHOTS + 32 + 10, 0x0055);
        set_w(OBJECT + 0, 0x6100);
        set_w(OBJECT + 2, 0x8200);
        // SIDE takes its side word from 0x10CFC6 and SIDE_B from 0x10CFE8; the different values 5
        // and 3 show a mix-up.
        set_w(0x10CFC6, 5);
        set_w(0x10CFE8, 3);
    }
    static hx_result spawn(uint32_t entry) {
        // The fill comes before the inputs, which it would otherwise overwrite.
        hx_fill_registers(qvm_cpu);
        // The shot is addressed as A4 + D4, here 0x103A00 + 0x20, the second 32-byte record.
        set_a(4, OWN_SHOTS);
        set_d(4, 0x00000020);
        set_a(1, OBJECT);
        return run(entry);
    }
};

TEST_F(Spawns, EntryOccupancyOverTheFiveRoutines) {
    for (const routine& k : routines) {
        for (int busy = 0; busy < 4; busy++) {   // bit 0: first entry busy, bit 1: second
            SCOPED_TRACE(testing::Message() << k.name << " busy " << busy);
            // SetUp does not run between occupancies, so the entry taken in the previous round has
            // to be emptied here.
            for (uint32_t e = 0; e < 2; e++)
                for (uint32_t f = 0; f < 16; f += 2) set_w(k.pair + 16 * e + f, 0);
            set_w(k.pair + 6, busy & 1 ? 9 : 0);
            set_w(k.pair + 16 + 6, busy & 2 ? 9 : 0);
            for (uint32_t m : MARKS) set_w(m, 0xEEEE);
            set_w(EVENTS, 0x0100);
            spawn(k.entry);

            // The first free entry wins: busy 0 and 2 give offset 0, busy 1 gives 16, and busy 3
            // gives none.
            const int taken = busy == 3 ? -1 : (busy & 1 ? 16 : 0);
            // SPAWN uses the object at A1, the other routines the shot; the side routines add the
            // direction step to it.
            const uint16_t px = k.side ? 0x5000 + 2 : (k.entry == SPAWN ? 0x6100 : 0x5000);
            const uint16_t pz = k.side ? 0x9000 + 1 : (k.entry == SPAWN ? 0x8200 : 0x9000);
            // The offset is left in D3 by the side routines and in D0 by the rest. A full pair
            // also leaves 16, so the register alone does not tell it from the second entry being
            // taken.
            EXPECT_EQ(k.side ? dw(3) : dw(0), taken < 0 ? 16 : taken);
            for (int e = 0; e < 2; e++) {
                const uint32_t at = k.pair + 16 * e;
                if (16 * e == taken) {
                    EXPECT_EQ(w(at + 0), px);
                    EXPECT_EQ(w(at + 2), 0x0055);
                    EXPECT_EQ(w(at + 4), pz);
                    EXPECT_EQ(w(at + 6), k.timer);
                    EXPECT_EQ(w(at + 8), k.side ? (k.entry == SIDE ? 5 : 3) : 0);
                } else {
                    EXPECT_EQ(w(at + 6), busy & (1 << e) ? 9 : 0);
                    EXPECT_EQ(w(at + 0), 0);
                }
            }
            // With a full pair only REC and REC2 still publish, though they store no entry.
            const bool publishes = taken >= 0 || k.full_publishes;
            if (publishes) {
                std::vector<uint32_t> order;
                for (const hx_write_rec& r : hx_writes)
                    if (r.addr >= 0x900E20 && r.addr < 0x900E2A) order.push_back(r.addr);
                EXPECT_EQ(order, std::vector<uint32_t>(std::begin(MARKS), std::end(MARKS)));
                EXPECT_EQ(w(0x900E20), px);
                EXPECT_EQ(w(0x900E24), pz);
                EXPECT_EQ(w(0x900E22), 0x0055);
                EXPECT_EQ(w(0x900E28), 0);
                EXPECT_EQ(w(0x900E26), 32);
            } else {
                EXPECT_TRUE(written().empty());
            }
            // The bits are ORed in, so the 0x0100 set beforehand must survive; for SIDE the result
            // is 0x0105.
            EXPECT_EQ(w(EVENTS), publishes ? 0x0100 | k.events : 0x0100);
            // The direction is looked up only after a free entry has been found.
            EXPECT_EQ(hx_calls_to(LOOKUP), k.side && taken >= 0 ? 1 : 0);
        }
    }
}

TEST_F(Spawns, SideEventBitsAndTheDirectionStep) {
    struct row {
        uint16_t side, events_before, events_after;
        uint32_t lookup;
        int16_t dx, dz;
    };
    // events_after is events_before | side | 4, and each step is a signed word >> 9. In the first
    // row 0x7FFF gives 63 and 0x8000 gives -64; side 5 already contains bit 2, so 0x0040 becomes
    // 0x0045.
    const row rows[] = {
        {5, 0x0040, 0x0045, 0x7FFF8000, 63, -64},
        {2, 0x0040, 0x0046, 0x00000000, 0, 0},
        {0, 0x0000, 0x0004, 0x0000FFFF, 0, -1},   // -1 >> 9 rounds down
        {7, 0x8000, 0x8007, 0x01FF0200, 0, 1},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(k.side);
        // The previous row left 75 here; without the reset the spawn would take the second entry.
        set_w(0x103940 + 6, 0);
        set_w(0x10CFC6, k.side);
        set_w(EVENTS, k.events_before);
        // Replaces the fixture's direction. The captured row belongs to the array and so outlives
        // the call.
        act[LOOKUP] = [&k] { set_d(0, k.lookup); };
        spawn(SIDE);
        EXPECT_TRUE(hx_calls_match({{LOOKUP, {{HX_D0, 0x1234, HX_W}}}}));
        EXPECT_EQ(w(EVENTS), k.events_after);
        EXPECT_EQ(w(0x103940 + 8), k.side);
        EXPECT_EQ(int16_t(w(0x103940 + 0) - 0x5000), k.dx);
        EXPECT_EQ(int16_t(w(0x103940 + 4) - 0x9000), k.dz);
        // The published point is the moved one, not the shot's own.
        EXPECT_EQ(w(0x900E20), w(0x103940 + 0));
        EXPECT_EQ(w(0x900E24), w(0x103940 + 4));
    }
}

}  // namespace

}  // namespace effect_spawn_test
