// Camera-path views: the angle steps, the scenery lists (fixed or per sector),
// the world-x and block tests, the extra object, the look-at point.
#include <map>

#include "tests/master/display/grid_fixture.h"
#include "tests/master/display/room_kit.h"

extern const qv_fn_desc master_view_path_fns[];
extern const uint32_t master_view_path_fns_n;

namespace view_path_test {

namespace {

using namespace grid_t;

constexpr uint32_t VIEW_A = 0x00C210, VIEW_B = 0x00BECE, COS = 0x02A234, SIN = 0x02A238;
constexpr uint32_t VIEW = 0x208040;
constexpr uint32_t PATH = 0x100BC0, MODE = 0x100BE0, LOOK_X = 0x100BD2, LOOK_Z = 0x100BD4, LOOK_DX = 0x10C40C,
                   LOOK_DZ = 0x10C40E;
constexpr uint32_t BLOCKS_A = 0x00CC62, FIXED_OFF = 0x00C740, FIXED_PAIRS = 0x00C496;
constexpr uint32_t BLOCKS_B = 0x00C1D0, DATA_OFF_TAB = 0x8224F4, B_PAIR_TAB = 0x0E5000;
constexpr uint32_t OFF_TAB = 0x0D0000, PAIR_TAB = 0x0D0100, EMPTY_OFF = 0x0DF000, EMPTY_PAIRS = 0x0DF100;
constexpr uint32_t DATA_EMPTY = 0x8DF000;   // an empty offset list in the data ROM

uint32_t rot(uint16_t a) { return 0xA5000000u | uint32_t(a >> 8) << 16 | a; }
uint32_t look = 0;                     // fixed long of master_lookup_long, 0: rot(angle)
std::map<uint16_t, uint16_t> trig;     // sine and cosine by angle (cos(a) = sin(a + 0x4000))
uint16_t fake_sin(uint16_t a) {
    auto it = trig.find(a);
    return it != trig.end() ? it->second : uint16_t(a * 5u + 0x0777u);
}

class ViewPath : public Display {
protected:
    void SetUp() override {
        Display::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_view_path_fns, master_view_path_fns_n));
        look = 0;
        trig.clear();
        hx_stub(qvm_rt, LOOKUP_LONG, [] {
            qv_set_d(qvm_cpu, 0, look ? look : rot(qv_d<uint16_t>(qvm_cpu, 0)));
            qv_set_a(qvm_cpu, 0, 0x090000);
        });
        hx_stub(qvm_rt, SIN, [] {
            qv_set_d(qvm_cpu, 0, fake_sin(qv_d<uint16_t>(qvm_cpu, 0)));
            qv_set_a(qvm_cpu, 0, 0x080000);
        });
        hx_stub(qvm_rt, COS, [] {
            qv_set_d(qvm_cpu, 0, fake_sin(uint16_t(qv_d<uint16_t>(qvm_cpu, 0) + 0x4000)));
            qv_set_a(qvm_cpu, 0, 0x080000);
        });
        set_l(VIEW_PTR, VIEW);
        set_l(LIST_PTR, LIST0);
        set_w(LIST0, 0xFFFF);
        set_l(OFFSET_LISTS, OFF_TAB);
        set_l(PAIR_LISTS, PAIR_TAB);
        // Empty lists everywhere unless a test says otherwise.
        grid_bounds(BLOCKS_A, 0x0004);
        grid_bounds(BLOCKS_B, 0x0004);
        rom_words(FIXED_OFF, {0});
        rom_words(EMPTY_OFF, {0xEEEE, 0, 0, 0});
        table_fill(OFF_TAB, EMPTY_OFF);
        table_fill(PAIR_TAB, EMPTY_PAIRS);
        table_fill(DATA_OFF_TAB, DATA_EMPTY - 0x800000);
        table_fill(B_PAIR_TAB, EMPTY_PAIRS);
        rom_words(DATA_EMPTY, {0xEEEE, 0, 0, 0});
    }
    // The path: x, y, z, heading, targets of the first and third angles.
    static void path(uint16_t x, uint16_t y, uint16_t z, uint16_t heading, uint16_t t1 = 0xC000, uint16_t t3 = 0) {
        for (int i = 0; auto v : {x, y, z, heading, t1, t3}) set_w(PATH + 2 * i++, v);
    }
};

// Data ROM: the offset-list table holds addresses relative to 0x800000.
constexpr uint32_t DATA_LIST = 0x810000;

TEST_F(ViewPath, AnglesStepTowardsThePathTargets) {
    struct row {
        uint32_t entry;
        uint16_t a1, t1, a3, t3;
        int calls;
        uint16_t want1, want3;
    };
    const row rows[] = {
        {VIEW_A, 0x0000, 0x0300, 0, 0, 1, 0x0200, 0},       {VIEW_A, 0x0000, 0x0300, 0, 0, 2, 0x0300, 0},
        {VIEW_A, 0x0000, 0x0300, 0, 0, 3, 0x0300, 0},       {VIEW_A, 0x0000, 0xFD00, 0, 0, 1, 0xFE00, 0},
        {VIEW_A, 0x0000, 0xFD00, 0, 0, 2, 0xFD00, 0},       {VIEW_A, 0x1000, 0x9000, 0, 0x8000, 1, 0x0E00, 0xFF00},
        {VIEW_A, 0x0000, 0x0000, 0, 0x4000, 1, 0x0000, 0x0100}, {VIEW_A, 0x0000, 0x0000, 0, 0x4000, 64, 0x0000, 0x4000},
        {VIEW_A, 0x0000, 0x0000, 0, 0xFF80, 1, 0x0000, 0xFF80},
        {VIEW_B, 0x0000, 0x0300, 0, 0, 1, 0x0100, 0},       {VIEW_B, 0x0000, 0x0300, 0, 0, 3, 0x0300, 0},
        {VIEW_B, 0x1000, 0x9000, 0x1234, 0x8000, 1, 0x0F00, 0x8000},
        {VIEW_B, 0x0000, 0x0000, 0, 0x4000, 1, 0x0000, 0x4000},
    };
    for (const row& t : rows) {
        SetUp();
        path(0x4000, 0x0200, 0x8000, 0x1234, t.t1, t.t3);
        set_w(CAM + 0, t.a1);
        set_w(CAM + 4, t.a3);
        for (int i = 0; i < t.calls; ++i) run(t.entry);
        EXPECT_EQ(w(CAM + 0), t.want1) << std::hex << t.entry << " " << t.t1 << " " << t.calls;
        EXPECT_EQ(w(CAM + 4), t.want3) << std::hex << t.entry << " " << t.t3 << " " << t.calls;
        EXPECT_EQ(words(0x100B12, 3), (words_t{uint16_t(-t.want1), 0x1234, uint16_t(-t.want3)}));
        EXPECT_EQ(l(VIEW), rot(uint16_t(-t.want1)));
        EXPECT_EQ(l(VIEW + 4), rot(0x1234));
        EXPECT_EQ(l(VIEW + 8), rot(uint16_t(-t.want3)));
        EXPECT_EQ(l(VIEW_PTR), VIEW);
        EXPECT_EQ(words(CAM + 2, 1)[0], 0x1234);
        EXPECT_EQ(words(CAM + 6, 3), (words_t{0x4000, 0x0200, 0x8000}));
    }
}

// Camera x 0x2E80, z 0x7500: cell 83, bit 9 of x set; biases x -0x100, z -0x200.
constexpr uint16_t SC_X = 0x2E80, SC_Y = 0x0345, SC_Z = 0x7500;
constexpr int SC_CELL = 83;
constexpr uint32_t SC_C = GRID + 8 * SC_CELL;
// The sector lists of index 0x14 (the own cell, then +0x10) and the cells
// around SC_CELL.
void sector_scenery() {
    table_entry(OFF_TAB, 0x14, OFF_TAB + 0x400);
    table_entry(PAIR_TAB, 0x14, PAIR_TAB + 0x400);
    rom_words(OFF_TAB + 0x400, {0xEEEE, 0x10, 0, 0, 0});
    rom_pairs(PAIR_TAB + 0x400, {{0x0050, 0x0060}, {0x0070, 0x0080}, {0, 0}, {0, 0}, {0, 0}});
    rom_words(SC_C, {0x0101, 0, 0x0111});
    cell(SC_CELL + 1, 0x0102);
    cell(SC_CELL + 2, 0x0103);
}

TEST_F(ViewPath, SceneryModeZeroDrawsTheFixedListsWhateverTheHeading) {
    struct row {
        uint16_t mode, heading;
        int which;   // 0: fixed lists, 1: the sector lists of index 0x14, 2: those of 0x94 (the own record only)
    };
    const row rows[] = {{0, 0x1234, 0}, {0, 0x9000, 0}, {1, 0x1234, 1}, {1, 0x9000, 2}};
    for (const row& t : rows) {
        SetUp();
        // The first record reads the cell's third word (offset 4), then +8.
        rom_words(FIXED_OFF, {8, 0});
        rom_pairs(FIXED_PAIRS, {{0x0010, 0x0020}, {0x0030, 0x0840}, {0xEEEE, 0xEEEE}});
        sector_scenery();
        set_w(MODE, t.mode);
        path(SC_X, SC_Y, SC_Z, t.heading);
        look = 0x40002000;
        hx_fill_registers(qvm_cpu);
        run(VIEW_A);
        words_t scenery[] = {
            cat({rec0(0x0111, 0xFF20, SC_Y, 0xFE10), rec0(0x0102, 0x0740, SC_Y, 0xFE30)}),
            cat({rec0(0x0111, 0xFF60, SC_Y, 0xFE50), rec0(0x0103, 0xFF80, SC_Y, 0xFE70)}),
            rec0(0x0111, 0xFF00, SC_Y, 0xFE00),
        };
        // r = 0x800 for the target 0xC000: x = -hi(0x4000 x 0x800), z = hi(0x2000 x 0x800).
        EXPECT_EQ(list_words(), cat({scenery[t.which], rec0(237, 0xFE00, SC_Y + 3, 0x0100), {0xFFFF}}))
            << t.mode << " " << std::hex << t.heading;
        EXPECT_EQ(w(VIEW_CELL), SC_CELL);
        EXPECT_EQ(l(GRID_START_W), GRID);
        EXPECT_EQ(l(GRID_END_W), GRID_END);
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x090000u);
        hx_expect_kept(qvm_cpu, 0x00, 0x60);
    }
}

TEST_F(ViewPath, WorldXTestAndBlockBounds) {
    // Camera x 0x7F00 (column 7, bias -0x200), z 0x6000: cell 7. World x of a
    // record = (pair x - 0x200) asr 1 + 0x7F00.
    const uint32_t c7 = GRID + 8 * 7;
    rom_words(FIXED_OFF, {8, 16, 24, uint16_t(GRID_END - c7), uint16_t(GRID - c7), 0});
    rom_pairs(FIXED_PAIRS, {{0, 0}, {0, 0x3FE}, {0, 0x400}, {0, 0x402}, {0, 0}, {0, 0}, {0, 0}});
    rom_words(c7 + 4, {0x0701});
    cell(8, 0x0801);    // world x 0x7FFF: drawn
    cell(9, 0x0901);    // 0x8000: not
    cell(10, 0x0A01);   // 0x8001: not
    hx_rom_w16(BOARD_MASTER, GRID_END, 0x0E01);   // at the block end: not
    cell(0, 0x0001);    // the block start: drawn
    path(0x7F00, 0x0010, 0x6000, 0);
    look = 0x40002000;
    run(VIEW_A);
    EXPECT_EQ(list_words(), cat({rec0(0x0701, 0xFE00, 0x10, 0xFC00), rec0(0x0801, 0x01FE, 0x10, 0xFC00),
                                 rec0(0x0001, 0xFE00, 0x10, 0xFC00), rec0(237, 0xFE00, 0x13, 0x0100), {0xFFFF}}));
    EXPECT_EQ(w(VIEW_CELL), 7);
}

TEST_F(ViewPath, ExtraObjectDistanceComesFromTheFirstAngleTarget) {
    struct row {
        uint16_t t1, x, z;   // r = 0x800 + ((t1 + 0x4000) asr 2); x = -hi(0x4000 r), z = hi(0x2000 r)
    };
    const row rows[] = {{0xC000, 0xFE00, 0x0100},    // r = 0x800
                        {0x4000, 0x0600, 0xFD00},    // r = 0xE800: negative, both signs flip
                        {0x0000, 0xFA00, 0x0300},    // r = 0x1800
                        {0xE100, 0xFBF0, 0x0208}};   // r = 0x1040
    for (const row& t : rows) {
        SetUp();
        path(0x4000, 0x0020, 0x8000, 0x2222, t.t1);
        set_w(CAM + 0, t.t1);
        look = 0x40002000;
        run(VIEW_A);
        EXPECT_EQ(list_words(), cat({rec0(237, t.x, 0x23, t.z), {0xFFFF}})) << std::hex << t.t1;
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x2222, HX_W}}}}, {.from = 3}));
    }
}

// The look-at point: d = -y x cos(a) / sin(a), a = 0x2800 - target; the point
// lies at x + hi(sin(H) d), z - hi(cos(H) d).
TEST_F(ViewPath, LookAtPointCentresTheSceneryOfViewB) {
    trig[0x4700] = 0x2000;            // sin(a), a = 0x2800 - 0xE100
    trig[0x8700] = 0x4000;            // cos(a)
    trig[0x1000] = 0x3000;            // sin(H)
    trig[0x5000] = 0x7000;            // cos(H)
    path(0x4000, 0xEB2E, 0x8000, 0x1000, 0xE100);
    // d = 0x14D2 x 0x4000 / 0x2000 = 0x29A4; n = hi(0x3000 d) = 0x07CE; m = -hi(0x7000 d) = -0x1237.
    const uint16_t lx = 0x4000 + 0x07CE, lz = 0x8000 - 0x1237;   // 0x47CE, 0x6DC9: cell 9 + 16 x 3, bit 9 of x
    const int lc = 9 + 16 * 3;
    table_entry(DATA_OFF_TAB, 0x14, DATA_LIST - 0x800000);
    table_entry(B_PAIR_TAB, 0x14, 0x0E6000);
    rom_words(DATA_LIST, {0xEEEE, 8, 0, 0, 0});
    rom_pairs(0x0E6000, {{0x0010, 0x0020}, {0x0030, 0x0040}, {0, 0}, {0, 0}, {0, 0}});
    cell(lc, 0x0301);
    cell(lc + 1, 0x0302);
    look = 0x40002000;
    hx_fill_registers(qvm_cpu);
    run(VIEW_B);
    EXPECT_EQ(w(LOOK_X), lx);
    EXPECT_EQ(w(LOOK_Z), lz);
    EXPECT_EQ(w(LOOK_DX), uint16_t(2 * 0x07CE));
    EXPECT_EQ(w(LOOK_DZ), uint16_t(-2 * 0x1237));
    EXPECT_EQ(w(VIEW_CELL), lc);
    // Biases from the look-at point: x 0x400 - (0x8F9C & 0x7FF) = 0xFC64, z (0x5B92 & 0x7FF) - 0x400 = 0xFF92;
    // then x + 2n, z - 2m.
    const uint16_t bx = uint16_t(0xFC64 + 2 * 0x07CE), bz = uint16_t(0xFF92 + 2 * 0x1237);
    words_t extra = {1, 238, 0, 0xFA00, uint16_t(0xEB2E + 3), 0x0300, 0, 0x7FFF, 0x4000, 0x2000, 0, 0x7FFF, 2};
    EXPECT_EQ(list_words(), cat({rec0(0x0301, uint16_t(bx + 0x20), 0xEB2E, uint16_t(bz + 0x10)),
                                 rec0(0x0302, uint16_t(bx + 0x40), 0xEB2E, uint16_t(bz + 0x30)), extra, {0xFFFF}}));
    EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0xF000, HX_W}}}}, {.from = hx_calls.size() - 1}));
    hx_expect_kept(qvm_cpu, 0x00, 0x60);
}

// A zero sine: two notices and d = 0; a quotient past a word: d = the low word of q.
TEST_F(ViewPath, LookAtDivideByZeroAndOverflow) {
    struct row {
        uint16_t sin_a, cos_a, y;
        int notices;
        int16_t d;
    };
    const row rows[] = {{0x0000, 0x4000, 0x8000, 2, 0}, {0x0001, 0x7FFF, 0x8001, 0, 0x0001}};
    for (const row& t : rows) {
        SetUp();
        trig[0x4700] = t.sin_a;
        trig[0x8700] = t.cos_a;
        trig[0x1000] = 0xD000;   // sin(H) = -0x3000
        trig[0x5000] = 0xFF00;   // cos(H) = -0x100
        path(0x4000, t.y, 0x8000, 0x1000, 0xE100);
        int before = qvm_rt.div_zero_count;
        run(VIEW_B);
        EXPECT_EQ(qvm_rt.div_zero_count - before, t.notices);
        int16_t n = int16_t(hi_mul(0xD000, uint16_t(t.d))), m = int16_t(-int16_t(hi_mul(0xFF00, uint16_t(t.d))));
        EXPECT_EQ(w(LOOK_X), uint16_t(0x4000 + n)) << t.sin_a;
        EXPECT_EQ(w(LOOK_Z), uint16_t(0x8000 + m)) << t.sin_a;
        EXPECT_EQ(w(LOOK_DX), uint16_t(2 * n));
        EXPECT_EQ(w(LOOK_DZ), uint16_t(2 * m));
        if (t.d == 0) {
            EXPECT_EQ(words(LOOK_X, 2), (words_t{0x4000, 0x8000}));
        }
    }
}

// A full bank: both views, their entries cut at each place in both banks,
// write the scenery and extra entries that fit and the end word after them.
TEST_F(ViewPath, BothViewsStopAtAFullBank) {
    const room_kit::frame frames[] = {
        {"master_view_camera_a",
         [this] {
             SetUp();
             sector_scenery();
             set_w(MODE, 1);
             path(SC_X, SC_Y, SC_Z, 0x1234);
             look = 0x40002000;
         },
         [] { run(VIEW_A); }, {12, 12, 12}},
        {"master_view_camera_b",
         [this] {
             SetUp();
             trig[0x4700] = 0x2000;
             trig[0x8700] = 0x4000;
             trig[0x1000] = 0x3000;
             trig[0x5000] = 0x7000;
             path(0x4000, 0xEB2E, 0x8000, 0x1000, 0xE100);
             table_entry(DATA_OFF_TAB, 0x14, DATA_LIST - 0x800000);
             table_entry(B_PAIR_TAB, 0x14, 0x0E6000);
             rom_words(DATA_LIST, {0xEEEE, 8, 0, 0, 0});
             rom_pairs(0x0E6000, {{0x0010, 0x0020}, {0x0030, 0x0040}, {0, 0}, {0, 0}, {0, 0}});
             cell(9 + 16 * 3, 0x0301);
             cell(9 + 16 * 3 + 1, 0x0302);
             look = 0x40002000;
         },
         [] { run(VIEW_B); }, {12, 12, 26}},
    };
    for (const room_kit::frame& f : frames) room_kit::check(f);
}

}  // namespace

}  // namespace view_path_test
