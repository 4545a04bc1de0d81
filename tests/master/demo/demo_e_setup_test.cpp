// Demo block E's set-up: the scene in one call, its two demo records and the
// ground objects of its object table.
#include "tests/master/demo/demo_bce_fixture.h"

namespace demo_e_setup_test {

namespace {

using namespace demo_bce_t;

constexpr uint32_t SETUP_E = 0x03DC12, RECORD_INIT_E = 0x03EB5C, OBJECTS_INIT_E = 0x03F6D0;
constexpr uint32_t OBJECT_TABLE = 0x03F72E, POSITIONS = 0x0C0000, OBJECTS = 0x104600;

using DemoESetup = DemoBce;

// jsr $03EB5C -- the whole sequence: calls in order, the words the frame routine counts, the vehicle last
TEST_F(DemoESetup, OneCallPutsTheSceneInPlace) {
    set_w(0x100106, 0x4000);   // the heading the block before left
    set_w(0x100E00, 17);
    set_w(0x101016, 4);
    rom_w(0x03DF2A + 4, 0x2468);
    set_w(0x900204, 3);
    set_w(0x10D39A, 99);
    hx_result r = run(SETUP_E);
    EXPECT_TRUE(hx_calls_match({{0x014382, {}}, {0x03EC02, {}}, {0x02B0D4, {}}, {0x02810A, {}}, {0x025FBE, {}},
                                {0x03EBE4, {}}, {0x03F282, {}}, {0x02B9A2, {}}, {0x02F800, {}}, {0x00B6D0, {}},
                                {0x0303F4, {}}}, {.only_listed = true}));
    EXPECT_EQ(w(0x100112), 0x4000);    // the previous heading
    EXPECT_EQ(w(0x100106), 0x8000);
    EXPECT_EQ(w(0x101628), 0x8000);
    EXPECT_EQ(w(0x100100), 0x3F00);
    EXPECT_EQ(w(0x100102), 0x7A00);
    EXPECT_EQ(w(0x100104), 0xFFB5);
    EXPECT_EQ(w(0x100B02), 0x8000);
    EXPECT_EQ(w(0x101010), 450);
    EXPECT_EQ(w(0x10D3A6), 29);
    EXPECT_EQ(w(0x10D3A8), 29);
    EXPECT_EQ(w(0x10D39A), 0);
    EXPECT_EQ(w(0x100E00), 18);
    EXPECT_EQ(w(0x900000), 1);
    EXPECT_EQ(w(0x900002), 43);
    EXPECT_EQ(w(0x900222), 3);
    EXPECT_EQ(w(0x103B20), 0x2468);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x901C20, 1), 0xFFu);
    EXPECT_EQ(l(0x100910), 0x000F5000u);
    EXPECT_EQ(w(0x100AD0), 76);
    EXPECT_EQ(w(0x100ADA), 76);
    // the two demo records and their range words
    EXPECT_EQ(w(0x900A10), 0x1000);
    EXPECT_EQ(w(0x900A12), 0x1200);
    EXPECT_EQ(w(0x900A00), 1);
    // the record and object set-ups real (an empty ROM entry: one record placed, one cleared), 11 stub units
    EXPECT_EQ(r.insns, 103 + 22 + 24 + 11);
    // the post comes first, the vehicle last
    size_t post = 0, vehicle = 0;
    for (size_t i = 0; i < hx_writes.size(); ++i) {
        if (hx_writes[i].addr == 0x900002 && !post) post = i + 1;
        if (hx_writes[i].addr == 0x100100) vehicle = i + 1;
    }
    EXPECT_LT(post, vehicle);
}

// addq.w #1,$100E00 -- no guard against a second call
TEST_F(DemoESetup, TwoCallsAdvanceTwice) {
    set_w(0x100E00, 40);
    run(SETUP_E);
    run(SETUP_E);
    EXPECT_EQ(w(0x100E00), 42);
}

// move.w #$1000,34(a2,d4.w) -- both records get the same seven stores; nothing else of them is touched
TEST_F(DemoESetup, TwoRecordsFilled) {
    set_w(0x900222, 0x0A0B);
    for (uint32_t rec : {0x905000u, 0x905100u}) {
        for (int o = 0; o < 96; o += 2) set_w(rec + o, 0x7777);
    }
    hx_fill_registers(qvm_cpu);
    hx_result r = run(RECORD_INIT_E);
    for (uint32_t rec : {0x905000u, 0x905100u}) {
        for (int o = 0; o < 96; o += 2) {
            uint16_t want = 0x7777;
            if (o == 20) want = 7;
            if (o == 80) want = 0x0A0B;
            if (o == 0 || o == 2 || o == 12 || o == 14) want = 0;
            if (o == 34) want = 0x1000;
            EXPECT_EQ(w(rec + o), want) << std::hex << rec << " +" << std::dec << o;
        }
    }
    EXPECT_EQ(qv_a(qvm_cpu, 2), RECORDS);
    EXPECT_EQ(qv_a(qvm_cpu, 3), 0x107880u);
    EXPECT_EQ(qv_d(qvm_cpu, 4), (0x11111111u * 5 & 0xFFFF0000u) | 0x1100u);
    EXPECT_EQ(r.insns, 22);
}

// dbf d6,<clear loop> -- object entries: (2, 0) clears record 3 twice; a negative count places nothing;
// five placed records lose the fourth again
TEST_F(DemoESetup, ObjectEntries) {
    struct tc { uint16_t place, clear; std::vector<uint16_t> active; int fourth_clears; };
    for (const tc& t : {tc{2, 0, {1, 1, 1, 0, 9, 9}, 2}, tc{0xFFFF, 1, {0, 0, 9, 0, 9, 9}, 1},
                        tc{4, 0xFFFF, {1, 1, 1, 0, 1, 9}, 2}, tc{0xFFFF, 0xFFFF, {9, 9, 9, 0, 9, 9}, 1}}) {
        fresh();
        for (int i = 0; i < 16; ++i) set_w(OBJECTS + 16 * i + 4, 9);
        set_w(0x901D80, 0);
        rom_w(OBJECT_TABLE + 0, t.place);
        rom_w(OBJECT_TABLE + 2, t.clear);
        rom_l(OBJECT_TABLE + 4, POSITIONS);
        for (int i = 0; i < 16; ++i) {
            rom_w(POSITIONS + 4 * i, uint16_t(0x100 + i));
            rom_w(POSITIONS + 4 * i + 2, uint16_t(0x200 + i));
        }
        run(OBJECTS_INIT_E);
        for (size_t i = 0; i < t.active.size(); ++i) {
            EXPECT_EQ(w(OBJECTS + 16 * i + 4), t.active[i]) << t.place << " record " << i;
        }
        if (t.place == 2) {
            EXPECT_EQ(w(OBJECTS + 16 * 2), 0x102);
            EXPECT_EQ(w(OBJECTS + 16 * 2 + 2), 0x202);
        }
        EXPECT_EQ(int(hx_writes_at(OBJECTS + 48 + 4).size()), t.fourth_clears) << t.place;
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 48);
        EXPECT_EQ(qv_a(qvm_cpu, 1), OBJECTS);
    }
}

}  // namespace

}  // namespace demo_e_setup_test
