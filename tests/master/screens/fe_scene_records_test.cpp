// The scene records (set-up or step by the mode word, delays, the z limit,
// x direction, high words written) and the fixed object records (the fixed
// set, the two model-126 objects and their gates on bit 0 of 0x900221).
#include "tests/master/screens/fe_scene_fixture.h"

namespace fe_scene_records_test {

namespace {

using fes::entry;
using fes::rot;
using mt::set_l;
using mt::set_w;

// Nine records of 32 bytes start here, record i at REC + 32 * i.
constexpr uint32_t REC = 0x10C214;   // master_scene_records
constexpr uint32_t MODE = 0x1016A0;

// The positions and steps are 16.16 fixed point: 0x00018000 is 1.5, and the list receives the high
// word only. The steps are magnitudes for x, since xdir 1 subtracts xstep where 0 adds it.
struct scene_rec {
    uint16_t model;
    uint32_t x, y, z;
    uint16_t a1, a2, a3, delay;
    uint32_t xstep, zstep;
    uint16_t xdir;
};
// The longs start at offsets 2, 6 and 10 and again at 22 and 26, so they are aligned to words, not
// to four bytes. This layout must match what the routines read.
void put_rec(int i, const scene_rec& r) {
    uint32_t b = REC + 32 * i;
    set_w(b, r.model);
    set_l(b + 2, r.x);
    set_l(b + 6, r.y);
    set_l(b + 10, r.z);
    set_w(b + 14, r.a1);
    set_w(b + 16, r.a2);
    set_w(b + 18, r.a3);
    set_w(b + 20, r.delay);
    set_l(b + 22, r.xstep);
    set_l(b + 26, r.zstep);
    set_w(b + 30, r.xdir);
}

class FeScene : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(fes::register_all());
        fes::stub_lookup();
        hx_stub(qvm_rt, 0x008FE6);   // master_scene_records_init
        hx_stub(qvm_rt, 0x0094C0, [] {   // master_list_fixed_frames: one marker entry of 4 bytes
            // The pointer advances by 2 and so rests on the new end word, which the next entry
            // overwrites. The list stays terminated after each append.
            uint32_t p = fes::l(fes::LIST_PTR);
            set_w(p, 0x0100);
            set_w(p + 2, 0xFFFF);
            set_l(fes::LIST_PTR, p + 2);
        });
        fes::list_start();
        // Nine records far from the limit, waiting a long time.
        for (int i = 0; i < 9; i++) put_rec(i, {uint16_t(40 + i), 0, 0, 0, 0, 0, 0, 1000, 0, 0, 0});
    }
    // The writes outside the list and its pointer.
    std::set<uint32_t> written_off_list() {
        std::set<uint32_t> s;
        // The window of 0x1000 bytes takes in the list, so what remains are the stores to the
        // records and other work memory.
        for (uint32_t a : fes::written())
            if ((a < fes::LIST || a >= fes::LIST + 0x1000) && a != fes::LIST_PTR) s.insert(a);
        return s;
    }
};

TEST_F(FeScene, ModeWordChoosesSetUpOrStepAndSetUpAppendsNothing) {
    hx_result r = fes::run(0x009432);
    EXPECT_EQ(fes::called(), std::vector<uint32_t>{0x008FE6});
    // Four instructions belong to the routine and one to the stub it calls.
    EXPECT_EQ(r.insns, 4 + 1);
    EXPECT_TRUE(fes::list().empty());

    hx_calls.clear();
    // Only the top bit is set, which shows that the whole word is tested and not just its low
    // byte.
    set_w(MODE, 0x8000);
    r = fes::run(0x009432);
    EXPECT_TRUE(fes::called().empty()) << "records waiting: no entry, no lookup";
    for (int i = 0; i < 9; i++) EXPECT_EQ(fes::w(REC + 32 * i + 20), 999) << i;
}

TEST_F(FeScene, DelayZeroMovesInTheFirstPassDelayOneInTheSecond) {
    // Record 0 has no delay and moves at once. Record 4 has delay 1: the first pass only counts it
    // down to 0, and the second moves it, with x going 16 - 1.5 = 14.5 and listed as 14.
    put_rec(0, {7, 0x00100000, 0x00050000, 0x00200000, 0x11, 0x22, 0x33, 0, 0x00018000, 0x00020000, 0});
    put_rec(4, {9, 0x00100000, 0x00050000, 0x00200000, 1, 2, 3, 1, 0x00018000, 0x00020000, 1});
    set_w(MODE, 1);
    fes::run(0x009432);
    std::vector<entry> v = fes::list();
    ASSERT_EQ(v.size(), 1u);
    // x 16 + 1.5 = 17.5, y 5 + 3.8, z 32 + 2.
    EXPECT_EQ(v[0], (entry{2, 7, 0, 17, 8, 34, rot(0x11), rot(0x22), rot(0x33), 2}));
    EXPECT_EQ(fes::l(REC + 2), 0x00118000u);
    EXPECT_EQ(fes::l(REC + 6), 0x00050000u + 0x0003CCCCu);
    EXPECT_EQ(fes::l(REC + 10), 0x00220000u);
    EXPECT_EQ(fes::w(REC + 32 * 4 + 20), 0);

    // Restarting the list leaves only the second pass in it; the records themselves keep their
    // state.
    fes::list_start();
    fes::run(0x009432);
    v = fes::list();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].model, 7);
    EXPECT_EQ(v[1], (entry{2, 9, 0, 14, 8, 34, rot(1), rot(2), rot(3), 2})) << "x direction 1 subtracts";
}

TEST_F(FeScene, ZLimitResetsAtExactly432AndHighWordsAreWritten) {
    // The limit test takes the sign of the 32-bit difference between z and 0x01B00000, wrapping
    // included. For z 0x80000000 that is 0x7E500000, which is positive and resets. For 0x81B00000
    // it is 0x80000000, which is negative, so the record moves on.
    struct k_t {
        uint32_t x, z, zstep;
        bool reset;
        uint16_t wx, wz;
    };
    const k_t cases[] = {
        {0x00010000, 0x01AF0000, 0x00010000, true, 0, 432},        // sum = limit: reset
        {0x00010000, 0x01AFFFFE, 0x00000001, false, 1, 431},       // sum just below
        {0xFFFF8000, 0x00000000, 0x00000000, false, 0xFFFF, 0},    // x -0.5 written as -1
        {0x00010000, 0x01B00000, 0x00000000, true, 0, 432},        // put back again every pass
        {0x00010000, 0x80000000, 0x00000000, true, 0, 432},        // far negative: the difference is positive
        {0x00010000, 0x81B00000, 0x00000000, false, 1, 0x81B0},    // difference 0x80000000: moves on
    };
    for (const k_t& k : cases) {
        SetUp();
        put_rec(2, {5, k.x, 0x00100000, k.z, 0, 0, 0, 0, 0, k.zstep, 0});
        set_w(MODE, 1);
        hx_writes.clear();
        hx_result r = fes::run(0x009432);
        std::vector<entry> v = fes::list();
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].x, k.wx) << std::hex << k.z;
        EXPECT_EQ(v[0].z, k.wz) << std::hex << k.z;
        // A moving record gains about 3.8 in y, so 16 becomes 19, or 0x13. A reset one is put at
        // 38 instead.
        EXPECT_EQ(v[0].y, k.reset ? 38 : 0x13) << std::hex << k.z;
        if (k.reset) {
            EXPECT_EQ(fes::l(REC + 64 + 2), 0u);
            EXPECT_EQ(fes::l(REC + 64 + 6), 0x00260000u);
            EXPECT_EQ(fes::l(REC + 64 + 10), 0x01B00000u);
        }
        // The moving record stores its three positions but not its delay, which is already zero.
        // The other eight store only their delay.
        std::set<uint32_t> expect{REC + 64 + 2, REC + 64 + 6, REC + 64 + 10};
        for (int i = 0; i < 9; i++)
            if (i != 2) expect.insert(REC + 32 * i + 20);
        EXPECT_EQ(written_off_list(), expect) << std::hex << k.z;
        // run 4, step: 2, 5 per waiting record, the moving record (reset 15, move 19), rts; out 20 with 3 lookups
        EXPECT_EQ(r.insns, 4 + 2 + 8 * 5 + (k.reset ? 15 : 19) + 1 + 20 + 3) << std::hex << k.z;
    }
}

TEST_F(FeScene, StepKeepsTheRegistersItDoesNotName) {
    set_w(MODE, 1);
    // The last record is the one that moves, so the run covers the whole loop as well as the
    // append with its lookups.
    put_rec(8, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    hx_fill_registers(qvm_cpu);
    fes::run(0x009432);
    // D0, D1, D7, A0, A2, A6 changed.
    hx_expect_kept(qvm_cpu, 0x7C, 0x3A);
}

TEST_F(FeScene, FixedSetAppendsTheFramesAndOneObjectWithTheFirstModel) {
    // Two model words lie side by side in the ROM. The different values show that the object takes
    // the first.
    hx_rom_w16(BOARD_MASTER, 0x009296, 0x0123);
    hx_rom_w16(BOARD_MASTER, 0x009298, 0x0456);
    hx_fill_registers(qvm_cpu);
    hx_result r = fes::run(0x009234);
    hx_expect_kept(qvm_cpu, 0x7E, 0x78);
    EXPECT_EQ(fes::called(), (std::vector<uint32_t>{0x0094C0, fes::LOOKUP, fes::LOOKUP, fes::LOOKUP}));
    uint32_t e = fes::LIST + 2;   // after the stub's frame word
    EXPECT_EQ(fes::l(fes::LIST_PTR), e + 26);
    // Position 0, 38, 432 is the same point at which a scene record is put when it reaches the z
    // limit.
    const uint16_t want[] = {2, 0x0123, 0, 0, 38, 432};
    for (int i = 0; i < 6; i++) EXPECT_EQ(fes::w(e + 2 * i), want[i]) << i;
    EXPECT_EQ(fes::l(e + 12), rot(0));
    EXPECT_EQ(fes::l(e + 16), rot(0x8000));
    EXPECT_EQ(fes::l(e + 20), rot(0));
    EXPECT_EQ(fes::w(e + 24), 0);
    EXPECT_EQ(fes::w(e + 26), 0xFFFF);
    // The routine runs 25 instructions, and each of the four stubbed calls adds one.
    EXPECT_EQ(r.insns, 25 + 4);
}

TEST_F(FeScene, FixedObjectsAndTheirGates) {
    // Six words per object: x, y, z and three angles. The 0xFFF0 is a negative x and must reach
    // the list unchanged.
    const uint16_t tab[12] = {10, 20, 30, 0x100, 0x200, 0x300, 0xFFF0, 21, 31, 0x101, 0x201, 0x301};
    for (int i = 0; i < 12; i++) hx_rom_w16(BOARD_MASTER, 0x0079FA + 2 * i, tab[i]);
    const std::vector<entry> both = {
        {1, 126, 0, 10, 20, 30, rot(0x100), rot(0x200), rot(0x300), 0},
        {1, 126, 0, 0xFFF0, 21, 31, rot(0x101), rot(0x201), rot(0x301), 0},
    };
    // The link byte 0xFE has every bit set except bit 0, so a gate that looked at the wrong bit
    // would draw. The entry 0x0079A6 has no gate and draws with a zero byte.
    struct k_t {
        uint32_t entry;
        uint8_t link;
        bool drawn;
    };
    for (k_t k : {k_t{0x0079A6, 0, true}, k_t{0x0063F2, 0xFE, false}, k_t{0x0063F2, 0x01, true},
                  k_t{0x0081CE, 0xFE, false}, k_t{0x0081CE, 0x01, true}}) {
        SetUp();
        // SetUp starts from a fresh machine, so the table has to be written again for each case.
        for (int i = 0; i < 12; i++) hx_rom_w16(BOARD_MASTER, 0x0079FA + 2 * i, tab[i]);
        hx_poke(BOARD_MASTER, 0x900221, 1, k.link);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = fes::run(k.entry);
        // With the gate closed, D0 to D7 and A0 to A6 must all survive.
        hx_expect_kept(qvm_cpu, k.drawn ? 0x7E : 0xFF, k.drawn ? 0x78 : 0x7F);
        EXPECT_EQ(fes::list(), k.drawn ? both : std::vector<entry>{}) << std::hex << k.entry;
        EXPECT_EQ(written_off_list(), std::set<uint32_t>{}) << std::hex << k.entry;
        // Two objects take 21 instructions each, and the last 6 are the lookup stubs, three angles
        // per object, which makes 51. An open gate adds 4; a closed one ends after 3.
        int body = 2 + 2 * 21 + 1 + 6;
        EXPECT_EQ(r.insns, k.entry == 0x0079A6 ? body : k.drawn ? 4 + body : 3) << std::hex << k.entry;
    }
}

}  // namespace

}  // namespace fe_scene_records_test
