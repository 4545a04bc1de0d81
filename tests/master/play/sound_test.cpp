// Sound requests: the flags of a frame to the request slots of the dual-port
// RAM, and the clear of the flags.
#include <map>

#include "tests/master/play/play_fixture.h"

namespace sound_test {

namespace {

using namespace pt;

// SEND reads the flags and writes only to the slots. The flags stay up until CLEAR lowers them, so
// a frame needs both.
constexpr uint32_t SEND = 0x008A70, CLEAR = 0x008C1C;
// These words share the block with the flags but are not flags, and CLEAR has to leave them alone.
// FIRE_LONG lies between the flags 0x102008 and 0x102010.
constexpr uint32_t PICKUPS = 0x102100, COUNT_834 = 0x102104, FIRE_LONG = 0x10200C;
// A slot long holds the code in the low byte of its high word and the control in the low byte of
// its low word: 0x000B0040 is code 0x0B with control 0x40.
constexpr uint32_t SLOTS[] = {0xA00834, 0xA00838, 0xA0083C, 0xA0043C, 0xA00438, 0xA0023C};
// A slot the frame did not write keeps this: code 0xEE, control 0xEE.
constexpr uint32_t UNTOUCHED = 0x00EE00EE;

// A slot missing from both maps must still hold UNTOUCHED after the run, and one found only in
// before must keep that value.
struct sound_case {
    const char* what;
    std::map<uint32_t, uint16_t> flags;
    uint16_t pickups, count_834;
    std::map<uint32_t, uint32_t> before;   // slot longs other than UNTOUCHED
    std::map<uint32_t, uint32_t> after;    // slots expected to change
};

// Rules the table pins for slot 0xA00834: 0x102000 gets in when the count is 1, the control is
// 0x00, or the code is 0x01 or 0x26, while 0x102068 has the same gate without code 0x01. For
// 0xA0043C, control 0x80 holds 0x102050 off, but the filler control 0xEE does not, so bit 7 alone
// is not the test. A pickup written just before replaces 0x80 with 0x40 and so opens that gate.
const sound_case cases[] = {
    {"0x102048 wins over 0x102058", {{0x102048, 1}, {0x102058, 1}}, 0, 0, {}, {{0xA00834, 0x000B0040}}},
    {"0x102058 alone", {{0x102058, 1}}, 0, 0, {}, {{0xA00834, 0x00050040}}},
    {"0x102000 refused by a busy slot ends the chain",
     {{0x102000, 1}, {0x102068, 1}}, 0, 2, {{0xA00834, 0x00050040}}, {}},
    {"0x102000 over code 0x01", {{0x102000, 1}}, 0, 2, {{0xA00834, 0x00010040}}, {{0xA00834, 0x00010040}}},
    {"0x102000 over code 0x26", {{0x102000, 1}}, 0, 2, {{0xA00834, 0x00260040}}, {{0xA00834, 0x00010040}}},
    {"0x102000 over control 0x00", {{0x102000, 1}}, 0, 2, {{0xA00834, 0x00050000}}, {{0xA00834, 0x00010040}}},
    {"0x102000 with the first count", {{0x102000, 1}}, 0, 1, {{0xA00834, 0x00050040}}, {{0xA00834, 0x00010040}}},
    {"0x102068 not opened by code 0x01", {{0x102068, 1}}, 0, 2, {{0xA00834, 0x00010040}}, {}},
    {"0x102068 over control 0x00", {{0x102068, 1}}, 0, 2, {{0xA00834, 0x00010000}}, {{0xA00834, 0x00260040}}},
    {"0x102068 over code 0x26", {{0x102068, 1}}, 0, 2, {{0xA00834, 0x00260082}}, {{0xA00834, 0x00260040}}},
    {"0x102068 with the first count", {{0x102068, 1}}, 0, 1, {{0xA00834, 0x00050040}}, {{0xA00834, 0x00260040}}},
    {"0x102040 wins slot 0xA00838", {{0x102040, 1}, {0x102038, 1}, {0x102018, 1}}, 1, 0, {},
     {{0xA00838, 0x000D0040}}},
    {"first pickup goes to 0xA0043C", {{0x102038, 1}, {0x102018, 1}}, 1, 0, {}, {{0xA0043C, 0x00270040}}},
    {"later pickups to 0xA00838", {{0x102038, 1}}, 2, 0, {}, {{0xA00838, 0x00070040}}},
    {"0x102018 alone", {{0x102018, 1}}, 0, 0, {}, {{0xA00838, 0x00160040}}},
    {"0x102080 wins slot 0xA0083C", {{0x102080, 1}, {0x102030, 1}, {0x102028, 1}, {0x102060, 1}}, 0, 0, {},
     {{0xA0083C, 0x000A0040}}},
    {"0x102030 next", {{0x102030, 1}, {0x102028, 1}, {0x102060, 1}}, 0, 0, {}, {{0xA0083C, 0x000E0040}}},
    {"0x102028 next", {{0x102028, 1}, {0x102060, 1}}, 0, 0, {}, {{0xA0083C, 0x000A0040}}},
    {"0x102060 last", {{0x102060, 1}}, 0, 0, {}, {{0xA0083C, 0x00250040}}},
    {"0x102008 sends the stored long", {{0x102008, 1}, {0x102010, 1}}, 0, 0, {}, {{0xA00438, 0x00AB0082}}},
    {"0x102010 alone", {{0x102010, 1}}, 0, 0, {}, {{0xA00438, 0x002C0040}}},
    {"0x102020 negative", {{0x102020, 0xFFFF}}, 0, 0, {}, {{0xA0023C, 0x000C0000}}},
    {"0x102020 positive", {{0x102020, 1}}, 0, 0, {}, {{0xA0023C, 0x000C0040}}},
    {"0x102050", {{0x102050, 1}}, 0, 0, {}, {{0xA0043C, 0x00160040}}},
    {"0x102050 held off by control 0x80", {{0x102050, 1}}, 0, 0, {{0xA0043C, 0x00110080}}, {}},
    {"first pickup, then 0x102050 over its control 0x40", {{0x102038, 1}, {0x102050, 1}}, 1, 0,
     {{0xA0043C, 0x00110080}}, {{0xA0043C, 0x00160040}}},
    {"flags without a request", {{0x102070, 1}, {0x102078, 1}, {0x102088, 1}, {0x102062, 8}}, 1, 1, {}, {}},
};

TEST_F(Play, SoundRequestsFollowThePriorityChainsAndGates) {
    for (const sound_case& k : cases) {
        // Starts each case anew, so flags and slots of the case before cannot leak in.
        fresh();
        for (uint32_t s : SLOTS) set_l(s, k.before.count(s) ? k.before.at(s) : UNTOUCHED);
        for (auto [a, v] : k.flags) set_w(a, v);
        set_w(PICKUPS, k.pickups);
        set_w(COUNT_834, k.count_834);
        // Stored in every case, although only 0x102008 sends it. The value matches no fixed
        // request in the table, so its arrival in 0xA00438 shows a copy.
        set_l(FIRE_LONG, 0x00AB0082);
        hx_writes.clear();
        hx_result r = run(SEND);
        for (uint32_t s : SLOTS) {
            // The expected value comes from after, else from before, else it is the filler.
            uint32_t want = k.after.count(s) ? k.after.at(s) : k.before.count(s) ? k.before.at(s) : UNTOUCHED;
            EXPECT_EQ(l(s), want) << k.what << " slot " << std::hex << s;
            // Byte reads give the code and the control byte.
            EXPECT_EQ(b(s + 1), uint8_t(want >> 16)) << k.what;
            EXPECT_EQ(b(s + 3), uint8_t(want)) << k.what;
        }
        // Only slot longs are written, and each slot at most once, except
        // 0xA0043C, which both chains may write.
        for (uint32_t a : written()) {
            EXPECT_TRUE(std::find(std::begin(SLOTS), std::end(SLOTS), a) != std::end(SLOTS)) << k.what << " " << a;
            // The slot with two writes is the one where a first pickup and 0x102050 can both be
            // served in one frame.
            EXPECT_LE(writes(a).size(), a == 0xA0043C ? 2u : 1u) << k.what;
        }
        EXPECT_EQ(w(PICKUPS), k.pickups) << "the control words are only read";
        EXPECT_EQ(w(COUNT_834), k.count_834);
        (void)r;
    }
}

TEST_F(Play, FirstPickupAndShotWarningReachSlot43COneAfterTheOther) {
    set_l(0xA0043C, 0x00110000);
    set_w(0x102038, 1);
    set_w(0x102050, 1);
    set_w(PICKUPS, 1);
    run(SEND);
    // The slot's final value would show only the second request, so the test reads the write log.
    // The pickup's 0x00270040 comes first and is overwritten in the same run.
    EXPECT_EQ(writes(0xA0043C), (std::vector<uint32_t>{0x00270040, 0x00160040}));
}

TEST_F(Play, AnEmptyFrameReadsEveryFlagOnceAndWritesNothing) {
    hx_fill_registers(qvm_cpu);
    hx_result r = run(SEND);
    // send 4, chains of requests_a 8 + 6 + 8 and its rts, requests_b 8 and its rts, the nop 1.
    EXPECT_EQ(r.insns, 4 + 23 + 9 + 1);
    EXPECT_TRUE(written().empty());
    // The masks name the registers that must survive: D0 to D7 and A0 to A6.
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
}

TEST_F(Play, ClearLowersTheEighteenFlagsAndKeepsTheRestOfTheBlock) {
    // Filling the whole block with ones, counts included, makes any store outside the flags
    // visible.
    for (uint32_t a = 0x102000; a < 0x102106; a += 2) set_w(a, 0xFFFF);
    set_l(FIRE_LONG, 0x00AB0082);
    hx_fill_registers(qvm_cpu);
    hx_writes.clear();
    hx_result r = run(CLEAR);
    std::set<uint32_t> cleared;
    // The flags are 8 bytes apart, 0x102000 to 0x102078 here. The two added below continue the
    // same step, and together they make eighteen.
    for (uint32_t k = 0; k < 16; k++) cleared.insert(0x102000 + 8 * k);
    cleared.insert(0x102080);
    cleared.insert(0x102088);
    for (uint32_t a = 0x102000; a < 0x102106; a += 2) {
        // The stored long is compared as its two words, 0x00AB and 0x0082. Words that are neither
        // flag nor part of it must still be 0xFFFF.
        uint16_t want = cleared.count(a) ? 0 : a == FIRE_LONG ? 0x00AB : a == FIRE_LONG + 2 ? 0x0082 : 0xFFFF;
        EXPECT_EQ(w(a), want) << std::hex << a;
    }
    EXPECT_EQ(written(), cleared);
    // A0 stops one step past the last flag: 0x102088 + 8.
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x00102090u);
    EXPECT_EQ(qv_d(qvm_cpu, 7), 0x8888FFFFu) << "the loops count the low word of D7 down to -1";
    hx_expect_kept(qvm_cpu, 0x7F, 0x7E);
    // Two loops of 16 and 2 passes at three instructions each, with two to set up each loop and
    // one to return, 59 in all.
    EXPECT_EQ(r.insns, 2 + 16 * 3 + 2 + 2 * 3 + 1);
}

}  // namespace

}  // namespace sound_test
