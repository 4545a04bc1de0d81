// Cursor chain B (vehicle type 3) with a planted view matrix (diagonal
// 0x4000): the part codes taken from the poses and the main-body offsets they
// pick, each mode's layout, rotation and pose clearing, the half-turned second
// part, the table heights, the shared copy holding part 4; the body variant
// entered directly.
#include "tests/master/cursors/cursors_fixture.h"

namespace chain_b_test {

namespace {

using namespace ct;

// Follows a run from the root to the main body and works out each output entry from tables planted
// in ROM. The pose words come first: a stub writes them in the modes that step, and the other
// modes must clear them. Two of them then act as part codes, which pick model numbers, heights and
// the main body's offsets. The other two tests enter inner routines directly, so they first plant
// the codes, offsets or registers that the chain would have left there.
constexpr uint32_t ROOT_B = 0x030906, LOOKUP_B = 0x030920, BODY_B = 0x030978, BODY_B2 = 0x030A60,
                   CHAIN_B = 0x030C48, PARTS_B2 = 0x030CDC, PARTS_B1 = 0x030E22, STEPS_B = 0x03620C;
// Each layout is four rows of ten bytes: model, second model, x, y, z.
constexpr uint32_t LAYOUTS[3] = {0x030F0C, 0x030F34, 0x030F5C};
constexpr uint32_t POSE = 0x101650, HEIGHTS = 0x03134A, Y_ROWS = 0x030F84, A3_ROWS = 0x03110A;
constexpr int16_t LAYOUT_Y = -800, LAYOUT_Z = 1200;
// The pose words the stubbed pose steps write: part codes 2 and 3.
constexpr uint16_t STEP_POSES[8] = {0x0040, 0x0050, 0x0060, 0x0070, 0x7777, 2, 0x6666, 3};

// Parts lie ten apart so that a part code or the 5 of the second model cannot run into the next
// part: in the first layout part 2 is 110, with code 3 it is 113, and its second model is 115.
int16_t layout_model(int j, int p) { return int16_t(100 * (j + 1) + 10 * p); }
// The layout coordinates are multiples of 4, so the quarter taken by the planted matrix is exact.
int16_t layout_x(int p) { return int16_t(400 * (p + 1)); }
int16_t height(int i) { return int16_t(40 + 8 * i); }
int16_t y_offset(int c1, int c2) { return int16_t(300 + 10 * c1 + c2); }
int16_t a3_offset(int c1, int c2) { return int16_t(0x1000 + 0x100 * c1 + c2); }

class ChainB : public Cursors {
protected:
    void plant() {
        plant_vehicle();
        for (int j = 0; j < 3; ++j) {
            for (int p = 0; p < 4; ++p) {
                uint32_t r = LAYOUTS[j] + 10 * p;
                rom_w(r + 0, uint16_t(layout_model(j, p)));
                rom_w(r + 2, uint16_t(layout_model(j, p) + 5));
                rom_w(r + 4, uint16_t(layout_x(p)));
                rom_w(r + 6, uint16_t(LAYOUT_Y));
                rom_w(r + 8, uint16_t(LAYOUT_Z));
            }
        }
        for (int i = 0; i < 8; ++i) rom_w(HEIGHTS + 2 * i, uint16_t(height(i)));
        for (int c1 = 0; c1 < 4; ++c1) {
            // The first code picks a long pointer and the second a word in that row: codes 2 and 3
            // lead to 0x038080 + 6, which holds 323.
            rom_l(Y_ROWS + 4 * c1, 0x038000 + 0x40 * c1);
            rom_l(A3_ROWS + 4 * c1, 0x038800 + 0x40 * c1);
            for (int c2 = 0; c2 < 8; ++c2) {
                rom_w(0x038000 + 0x40 * c1 + 2 * c2, uint16_t(y_offset(c1, c2)));
                rom_w(0x038800 + 0x40 * c1 + 2 * c2, uint16_t(a3_offset(c1, c2)));
            }
        }
        // 0x0505 is neither zero nor a value of the stub, so a pose word that was not cleared or
        // stepped would show.
        for (int i = 0; i < 8; ++i) set_w(POSE + 2 * i, 0x0505);
    }
    void fresh_b(const hx_addrs& real) {
        fresh(real, {{STEPS_B, [] {
                          for (int i = 0; i < 8; ++i) set_w(POSE + 2 * i, STEP_POSES[i]);
                      }}});
    }
};

TEST_F(ChainB, EachModeBuildsItsPartsAndTheMainBodyFromThePartCodes) {
    const int16_t modes[] = {0, 1, 2, 3, 4, -1};
    const uint16_t flags[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int16_t mode : modes) {
        for (const auto& f : flags) {
            fresh_b({ROOT_B, LOOKUP_B, BODY_B, CHAIN_B, PARTS_B2, PARTS_B1, VIEW_TRANSFORM});
            plant();
            set_w(OB_MODE, uint16_t(mode));
            set_w(0x902012, f[0]);
            set_w(0x900204, f[1]);
            set_w(OB_SEQ, 7);
            run(ROOT_B);
            SCOPED_TRACE(testing::Message() << "mode " << mode << " words " << f[0] << "," << f[1]);
            const bool steps = mode == 0 || mode == 2, m1 = mode == 1;
            // The two words matter in mode 1 alone, and both must be set to reach the third
            // layout.
            const int j = m1 ? (f[0] && f[1] ? 2 : 1) : 0;
            uint16_t pose[8];
            for (int i = 0; i < 8; ++i) pose[i] = steps ? STEP_POSES[i] : 0;
            // Pose words 5 and 7 serve as the part codes: 2 and 3 after the stub, 0 and 0 after
            // clearing.
            const int c1 = int16_t(pose[5]), c2 = int16_t(pose[7]);
            EXPECT_EQ(w(OB_SEQ), 0);
            // The pose steps are not in this list and are passed over by only_listed; their count
            // is checked separately below.
            EXPECT_TRUE(hx_calls_match({{PUBLISH_VIEW_ROT}, {VIEW_OBJECT}, {VIEW_OBJECT_ANIM}, {VIEW_OBJECT},
                                        {VIEW_OBJECT_ANIM}, {VIEW_OBJECT}, {VIEW_OBJECT_ANIM}, {VIEW_OBJECT},
                                        {VIEW_OBJECT_ANIM}, {VIEW_OBJECT}, {VIEW_OBJECT_ANIM}},
                                       {.from = 0, .only_listed = true}));
            EXPECT_EQ(hx_calls_to(STEPS_B), steps ? 1 : 0);
            EXPECT_EQ(words_of(POSE, 8), std::vector<uint16_t>(pose, pose + 8));
            ASSERT_EQ(objects.size(), 5u);
            ASSERT_EQ(anims.size(), 5u);
            for (int p = 0; p < 4; ++p) {
                // Parts 3 and 4 are raised by their code's height: code 2 gives 56, so y is -800 +
                // 56 = -744 and a quarter of that is -186. Mode 1 takes entry 6 whatever the
                // codes, 88, and leaves -712 unturned.
                const int16_t h = p < 2 ? 0 : height(m1 ? 6 : p == 2 ? c1 : c2);
                const int16_t ly = int16_t(LAYOUT_Y + h);
                int16_t x = m1 ? layout_x(p) : int16_t(layout_x(p) / 4), y = m1 ? ly : int16_t(ly >> 2),
                        z = m1 ? LAYOUT_Z : int16_t(LAYOUT_Z / 4);
                piece want{layout_model(j, p), int16_t(x + OFF_X), int16_t(y + OFF_Y), int16_t(z + OFF_Z), V_A1,
                           V_HEADING, V_A3};
                if (p == 0) want.model = int16_t(want.model + c1);
                if (p == 1) {
                    want.model = int16_t(want.model + c2);
                    want.a2 = int16_t(V_HEADING + 0x8000);   // the second part half a turn round
                }
                if (p >= 2) {
                    // Part 3 adds poses 0 and 1 to its angles, part 4 adds poses 2 and 3.
                    want.a2 = int16_t(V_HEADING + pose[p == 2 ? 0 : 2]);
                    want.a3 = int16_t(V_A3 + pose[p == 2 ? 1 : 3]);
                }
                EXPECT_EQ(objects[p], want) << "part " << p + 1;
                // The second entry keeps the position and the other two angles, but its model
                // comes straight from the row, without the part code.
                want.model = int16_t(layout_model(j, p) + 5);
                want.a1 = KEPT_ANIM_A1;
                EXPECT_EQ(anims[p], want) << "part " << p + 1;
                if (p == 3) {
                    // The shared copy holds part 4 (its first entry).
                    EXPECT_EQ(words_of(0x901880, 7),
                              (std::vector<uint16_t>{uint16_t(layout_model(j, p)), uint16_t(want.x), uint16_t(want.y),
                                                     uint16_t(want.z), uint16_t(V_A1), uint16_t(want.a2),
                                                     uint16_t(want.a3)}));
                }
            }
            // Parts 3 and 4 both write the shared copy, in that order, which is why part 4
            // remains: 120 and then 130 in the first layout.
            EXPECT_EQ(hx_writes_at(0x901880), (std::vector<uint32_t>{uint32_t(layout_model(j, 2)),
                                                                     uint32_t(layout_model(j, 3))}));
            // The main body: always turned; y offset 5 in mode 1.
            const int16_t yoff = m1 ? 5 : y_offset(c1, c2), a3off = a3_offset(c1, c2);
            EXPECT_EQ(w(0x10D2FE), uint16_t(c1));
            EXPECT_EQ(w(0x10D300), uint16_t(c2));
            EXPECT_EQ(w(0x10D302), uint16_t(yoff));
            EXPECT_EQ(w(0x10D304), uint16_t(a3off));
            // The offset and 160 are added before the turn: codes 2 and 3 give (323 + 160) >> 2 =
            // 120, mode 1 gives 165 >> 2 = 41.
            piece body{46, OFF_X, int16_t(((yoff + 160) >> 2) + OFF_Y), OFF_Z, V_A1, V_HEADING, int16_t(V_A3 + a3off)};
            EXPECT_EQ(objects[4], body);
            body.model = 79;
            EXPECT_EQ(anims[4], body);
            EXPECT_EQ(w(0x10161A), uint16_t(V_HEADING));
            EXPECT_EQ(w(0x10161C), uint16_t(V_A3 + a3off));
            // A 68000 loop counter ends at -1, which leaves 0xFFFF in the low word and keeps the
            // high word out of the check. A5 then stands just past the fourth row.
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), 0xFFFF);
            EXPECT_EQ(qv_a(qvm_cpu, 5), LAYOUTS[j] + 40);
            EXPECT_EQ(qv_a(qvm_cpu, 6), 0x101658u);
            EXPECT_EQ(qv_a(qvm_cpu, 3), m1 ? 0x10D2FEu : 0x10D302u);
        }
    }
}

// A negative part code indexes below the tables (signed word offsets).
TEST_F(ChainB, ANegativePartCodeReadsBelowTheTables) {
    fresh_b({LOOKUP_B, PARTS_B2, VIEW_TRANSFORM});
    plant();
    set_w(0x10D2FE, uint16_t(-1));
    set_w(0x10D300, uint16_t(-2));
    // Code -1 picks the pointer just before each table, and code -2 the word four bytes before
    // that row. The pointer before Y_ROWS overwrites y and z in the last row of the third layout,
    // which this test does not use.
    rom_l(Y_ROWS - 4, 0x039000);
    rom_l(A3_ROWS - 4, 0x039100);
    rom_w(0x039000 - 4, 0x0123);
    rom_w(0x039100 - 4, 0x0456);
    run(LOOKUP_B);
    EXPECT_EQ(w(0x10D302), 0x0123);
    EXPECT_EQ(w(0x10D304), 0x0456);
    rom_w(HEIGHTS - 2, 0x0100);
    rom_w(HEIGHTS - 4, 0x0200);
    // PARTS_B2 builds parts 3 and 4 from wherever A5 points, so it must start at the third row, 20
    // bytes in.
    qv_set_a(qvm_cpu, 5, LAYOUTS[0] + 20);
    run(PARTS_B2);
    ASSERT_EQ(objects.size(), 2u);
    // -800 + 256 = -544 and a quarter is -136; the other part gives -288 and -72.
    EXPECT_EQ(objects[0].y, int16_t(((LAYOUT_Y + 0x100) >> 2) + OFF_Y));
    EXPECT_EQ(objects[1].y, int16_t(((LAYOUT_Y + 0x200) >> 2) + OFF_Y));
}

// The recoil body variant, which nothing calls: the vector (0, 162, push)
// turned, the y offset added, one output call, the count down to 0.
TEST_F(ChainB, TheBodyVariantPushesByTheRecoilRowsAndCountsDown) {
    fresh_b({BODY_B2, VIEW_TRANSFORM});
    plant();
    for (int i = 0; i < 32; ++i) {
        rom_w(0x030B3A + 2 * i, uint16_t(1000 + 8 * i));
        rom_w(0x030BB2 + 2 * i, uint16_t(0x100 * i));
    }
    set_w(0x10D302, 12);
    set_w(0x10D304, 0x0040);
    set_w(0x10160C, 0x1234);
    // The count is planted anew for each run; at 0 it must stay 0 and not wrap to -1.
    for (int count : {2, 1, 0, 0}) {
        set_w(OB_RECOIL, uint16_t(count));
        objects.clear();
        run(BODY_B2);
        // Row 0 holds 1000, but the resting body must not read it, or z would be off by 250.
        int16_t push = count ? int16_t(1000 + 8 * count) : 0;
        ASSERT_EQ(objects.size(), 1u);
        // Here the y offset of 12 is added after the turn and so keeps its full size, unlike in
        // the main body above. Count 2 pushes by 1016, a quarter of which is 254.
        EXPECT_EQ(objects[0], (piece{0x1234, OFF_X, int16_t(162 / 4 + OFF_Y + 12), int16_t(push / 4 + OFF_Z),
                                     int16_t(V_A1 + 0x100 * count), V_HEADING, int16_t(V_A3 + 0x40)}))
            << "count " << count;
        EXPECT_EQ(w(OB_RECOIL), count ? count - 1 : 0);
    }
    EXPECT_TRUE(anims.empty());
}

}  // namespace

}  // namespace chain_b_test
