// The ground objects: the three tables with their shapes and kinds, the
// position pairs reset and written through the ROM table, the range test on
// the doubled differences, and size, colour and height offset by depth.
#include <vector>

#include "tests/slave/plan_fixture.h"

namespace ground_objects_test {

namespace {

using namespace plan_t;

constexpr uint32_t OBJECTS = 0x014F08, LIST_A = 0x0150D8, SINGLE_REC = 0x0151EE, LIST_B = 0x0152F6,
                   GROUND_PUT = 0x01540C, RTS_154F4 = 0x0154F4, RTS_15518 = 0x015518;
constexpr uint32_t Y_TABLE = 0x01549C, POS_TABLE = 0x0154DC;
constexpr uint32_t TABLE_A = 0x906000, SINGLE_W = 0x906400, TABLE_B = 0x906200, FRAME_BYTE = 0x100007;
constexpr uint32_t CAMERA_X = 0x900808, CAMERA_Y = 0x90080A, CAMERA_Z = 0x90080C;
constexpr uint32_t PAIRS = 0x101208;

// slave_rotate3: x and y through, the depth chosen by the test (or, when
// none is chosen, the z word).
int g_depth = 0;
bool g_depth_set = false;
void model_rotate() {
    set_w(0x107040, w(0x107006));
    set_w(0x107042, w(0x107008));
    set_w(0x107044, g_depth_set ? uint16_t(g_depth) : w(0x10700A));
}
void ground_program(int depth = 0, bool depth_set = false) {
    g_depth = depth;
    g_depth_set = depth_set;
    program({OBJECTS, LIST_A, SINGLE_REC, LIST_B, GROUND_PUT}, {},
            {{ROTATE3, model_rotate}, {PERSPECTIVE, model_perspective}});
    for (uint16_t i = 0; i < 32; i++) hx_rom_w16(BOARD_SLAVE, Y_TABLE + 2 * i, uint16_t(100 + i));
    for (uint32_t k = 0; k < 3; k++) {
        hx_rom_l(BOARD_SLAVE, POS_TABLE + 8 * k, PAIRS + 4 * k);
        hx_rom_l(BOARD_SLAVE, POS_TABLE + 8 * k + 4, PAIRS + 4 * k + 2);
    }
    set_w(SHAKE_X, 4);   // never added
    set_w(CAMERA_X, 0x3000);
    set_w(CAMERA_Y, 0xFFF0);   // the height: 0 - 16 + 50 = 34
    set_w(CAMERA_Z, 0x2000);
    for (uint32_t a = PAIRS; a < PAIRS + 12; a += 2) set_w(a, 0x5555);
}
void record(uint32_t table, int k, int dx, int dz, uint16_t present = 1) {
    uint32_t r = table + 16u * uint32_t(k);
    set_w(r, uint16_t(0x3000 + dx));
    set_w(r + 2, uint16_t(0x2000 + dz));
    set_w(r + 4, present);
}
// What one object gives at a depth: size, attribute and height offset.
uint16_t size_at(int d) { return uint16_t(std::min(30720 / d, 94)); }
uint16_t attr_at(int d) {
    uint16_t v = uint16_t(d >= 768 ? d + 512 : d);
    if (!(uint16_t(v - 0x2000) & 0x8000)) return 7;
    return uint16_t((uint16_t(v - 112) / 512) & 7);
}

// Nothing present: the three pairs at (896, 0) and no entry. One of each
// table: shapes 1046, 1047, 1048 (1049 with bit 2 of the frame byte), each
// pair the last position of its kind before the height offset.
TEST(SlaveGroundObjects, TablesShapesAndPositionPairs) {
    ground_program();
    run(OBJECTS);
    EXPECT_EQ(w(COUNT), 0);
    for (uint32_t k = 0; k < 3; k++) {
        EXPECT_EQ(w(PAIRS + 4 * k), 896);
        EXPECT_EQ(w(PAIRS + 4 * k + 2), 0);
    }
    for (uint8_t frame : {0x00, 0x04}) {
        SCOPED_TRACE(frame);
        ground_program();
        set_b(FRAME_BYTE, frame);
        record(TABLE_A, 3, 10, -100);
        record(TABLE_A, 7, 20, -200);
        set_w(SINGLE_W, 1);
        set_w(SINGLE_W + 2, 0x3000 - 30);
        set_w(SINGLE_W + 4, 0x2000 - 300);
        record(TABLE_B, 15, 40, -400);
        run(OBJECTS);
        uint16_t b_shape = frame ? 1049 : 1048;
        // depth = -2 dz; x = 2 dx + 512; y = hi(34 x 0x5555 x 4) = 45, + 264, +
        // table[min(d >> 6, 63) & 31]
        expect_appended(0, {ent(1046, 532, 309 + 103, size_at(200), size_at(200), attr_at(200)),
                            ent(1046, 552, 309 + 106, size_at(400), size_at(400), attr_at(400)),
                            ent(1047, 452, 309 + 109, size_at(600), size_at(600), attr_at(600)),
                            ent(b_shape, 592, 309 + 112, size_at(800), size_at(800), attr_at(800))});
        EXPECT_EQ(w(PAIRS), 552);
        EXPECT_EQ(w(PAIRS + 2), 309);
        EXPECT_EQ(w(PAIRS + 4), 452);
        EXPECT_EQ(w(PAIRS + 8), 592);
        EXPECT_TRUE(hx_calls_match({{RTS_154F4, {}}, {RTS_15518, {}}}, {.only_listed = true}));
    }
}

// Size, colour and height offset by depth (through the first list).
TEST(SlaveGroundObjects, SizeColourAndHeightByDepth) {
    struct row {
        int depth;
        uint16_t size, attr, index;
    };
    const std::vector<row> rows = {
        {1, 94, 7, 0},       {63, 94, 7, 0},     {64, 94, 7, 1},      {111, 94, 7, 1},    {112, 94, 0, 1},
        {326, 94, 0, 5},     {327, 93, 0, 5},    {512, 60, 0, 8},     {623, 49, 0, 9},    {624, 49, 1, 9},
        {767, 40, 1, 11},    {768, 40, 2, 12},   {1024, 30, 2, 16},   {1984, 15, 4, 31},  {2047, 15, 4, 31},
        {2048, 15, 4, 0},    {3695, 8, 7, 25},   {3696, 8, 0, 25},    {4096, 7, 0, 31},   {7679, 4, 7, 31},
        {7680, 4, 7, 31},    {32767, 0, 7, 31},
    };
    for (const row& t : rows) {
        SCOPED_TRACE(t.depth);
        ASSERT_EQ(size_at(t.depth), t.size);
        ASSERT_EQ(attr_at(t.depth), t.attr);
        ground_program(t.depth, true);
        record(TABLE_A, 0, 0, 0);
        run(LIST_A);
        expect_appended(0, {ent(0, 512, uint16_t(309 + 100 + t.index), t.size, t.size, t.attr)});
    }
}

// Range: the doubled differences, squared and added, below 0x1000000; they
// wrap in 16 bits first. A depth of 0 or below, an off-screen projection or
// an absent record draws nothing. The second list walks all 16 records.
TEST(SlaveGroundObjects, RangeDepthAndTheWalk) {
    struct row {
        int dx, dz, depth;
        bool drawn;
    };
    for (const row& t : std::vector<row>{{2047, 0, 100, true}, {2048, 0, 100, false}, {0, -2047, 100, true},
                                         {0, 2048, 100, false}, {1448, 1448, 100, true}, {1449, 1448, 100, false},
                                         {-32768 + 100, 0, 100, true}, {0, 0, 0, false}, {0, 0, -5, false}}) {
        SCOPED_TRACE(testing::Message() << t.dx << "," << t.dz << " " << t.depth);
        ground_program(t.depth, true);
        record(TABLE_A, 0, t.dx, t.dz);
        run(LIST_A);
        EXPECT_EQ(w(COUNT), t.drawn ? 1 : 0);
    }
    ground_program(100, true);
    for (int k = 0; k < 16; k++) record(TABLE_B, k, k, 0, k == 5 ? 0 : 0x8000);
    set_w(0x10EAFE, 77);
    set_w(0x10EAFC, 2);
    hx_result r = run(LIST_B);
    EXPECT_EQ(w(COUNT), 15);
    EXPECT_EQ(entry_at(14).x, 512 + 30);
    EXPECT_EQ(w(PAIRS + 8), 512 + 30);
    // a drawn record: its test, the x and y steps, 47 of the 50 sprite steps
    // (the colour's two skips and the size's), the two stubs, 38 of the
    // writer's 40, the loop; an absent one: its test and the loop.
    EXPECT_EQ(r.insns, 3 + 15 * (2 + 11 + 47 + 2 + 38 + 2) + 4 + 1);
}

}  // namespace

}  // namespace ground_objects_test
