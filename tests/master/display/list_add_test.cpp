// The cell objects of the view: grid bounds, the camera's cell, the list of
// its heading sector and quadrant, the tests an entry passes, the widened
// view's cells and the fixed record of model 239.
#include <cstdlib>
#include <string>

#include "dsp/wide.h"
#include "tests/master/display/grid_fixture.h"
#include "tests/master/display/room_kit.h"

namespace list_add_test {

namespace {

using namespace grid_t;

constexpr uint32_t LIST_ADD = 0x00BA3E, GRID_TABLE = 0x00BD60;
constexpr uint32_t OFF_TAB = 0x0D0000, PAIR_TAB = 0x0D0100;   // the two 64-long tables
constexpr uint32_t OFF_L = 0x0D1000, PAIR_L = 0x0D2000;       // lists of the tests

uint32_t look = 0;   // the long master_lookup_long gives

class ListAdd : public Display {
protected:
    void SetUp() override {
        Display::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_list_add_fns, master_list_add_fns_n));
        hx_stub(qvm_rt, LOOKUP_LONG, [] {
            qv_set_d(qvm_cpu, 0, look);
            qv_set_a(qvm_cpu, 0, 0x090000);
        });
        look = 0;
        set_l(LIST_PTR, LIST0);
        set_w(LIST0, 0xFFFF);
        set_l(OFFSET_LISTS, OFF_TAB);
        set_l(PAIR_LISTS, PAIR_TAB);
    }
    // Every sector on one list: offset list words (the first not read) and pairs.
    static void one_list(std::initializer_list<uint16_t> offsets, std::initializer_list<std::pair<uint16_t, uint16_t>> pairs) {
        table_fill(OFF_TAB, OFF_L);
        table_fill(PAIR_TAB, PAIR_L);
        rom_words(OFF_L, offsets);
        rom_pairs(PAIR_L, pairs);
    }
    static words_t fixed(uint16_t cam_y) { return rec0(0x00EF, uint16_t(-hi_mul(uint16_t(look >> 16), 0x1800)), uint16_t(cam_y + 3), hi_mul(uint16_t(look), 0x1800)); }
};

TEST_F(ListAdd, EmptyGridLeavesTheFixedRecordAlone) {
    struct row {
        uint32_t look;
        uint16_t x, z;
    };
    // x = -hi(H x 0x1800), z = hi(L x 0x1800): floors, negated after.
    const row rows[] = {{0xFFFFFFFF, 0x0001, 0xFFFF}, {0x7FFF8000, 0xF401, 0xF400}, {0x80007FFF, 0x0C00, 0x0BFF},
                        {0x00000001, 0x0000, 0x0000}};
    for (const row& t : rows) {
        SetUp();
        look = t.look;
        grid_bounds(GRID_TABLE, 0x0004);
        one_list({0xEEEE, 0, 0, 0}, {{0x1111, 0x1111}, {0x2222, 0x2222}, {0x3333, 0x3333}});
        camera(0x2000, 0x0100, 0x6000, 0x4321);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = run(LIST_ADD);
        EXPECT_EQ(list_words(), cat({rec0(0x00EF, t.x, 0x0103, t.z), {0xFFFF}})) << std::hex << t.look;
        EXPECT_EQ(l(LIST_PTR), LIST0 + 12);
        EXPECT_EQ(qv_a(qvm_cpu, 2), LIST0 + 12);
        EXPECT_EQ(l(GRID_START_W), GRID);
        EXPECT_EQ(l(GRID_END_W), GRID_END);
        EXPECT_EQ(w(VIEW_CELL), 0);
        EXPECT_EQ(qv_a(qvm_cpu, 3), GRID) << "the camera's cell";
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x090000u);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 2), 0x8000);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 3), 3);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x0103);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        hx_expect_kept(qvm_cpu, 0x00, 0x60);
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x4321, HX_W}}}}));
        std::set<uint32_t> want = addrs(LIST0, 7);
        want.insert({LIST_PTR, GRID_START_W, GRID_END_W, VIEW_CELL});
        EXPECT_EQ(written(), want);
        EXPECT_EQ(r.insns, 112 + 1) << "three empty groups, the lookup stub";
    }
}

// Camera x 0x2E80 (column 3, bit 9 set), z 0x7500 (row 5), heading 0x1234
// (sector 1): list index 0x14, cell 83; biases x -0x100, z -0x200.
constexpr uint16_t SC_X = 0x2E80, SC_Y = 0x0345, SC_Z = 0x7500, SC_HEADING = 0x1234;
constexpr int SC_CELL = 83;
constexpr uint32_t SC_K = 0x14;
void build_scenario() {
    grid_bounds(GRID_TABLE, 0x000C);
    table_fill(OFF_TAB, 0x0DF000);   // any other list would trap in its empty ROM: not read
    table_fill(PAIR_TAB, 0x0DF000);
    table_entry(OFF_TAB, SC_K, OFF_L);
    table_entry(PAIR_TAB, SC_K, PAIR_L);
    // Group 1: the own cell, +8, -0x80 (empty cell); group 2 empty; group 3: +0x10 (fails the
    // column test), +0x18.
    rom_words(OFF_L, {0xEEEE, 8, 0xFF80, 0, 0, 0x10, 0x18, 0});
    rom_pairs(PAIR_L, {{0x0010, 0x0020}, {0x0030, 0x0840}, {0x0040, 0x0050}, {0xEEEE, 0xEEEE}, {0xEEEE, 0xEEEE},
                       {0x0050, 0x6500}, {0xF800, 0x1800}, {0xEEEE, 0xEEEE}});
    cell(SC_CELL, 0x0101);
    cell(SC_CELL + 1, 0x0102);
    cell(SC_CELL + 2, 0x0103);
    cell(SC_CELL + 3, 0x0104);
    cell(SC_CELL - 16, 0);
    camera(SC_X, SC_Y, SC_Z, SC_HEADING);
}
const words_t scenario_records = cat({rec0(0x0101, 0xFF20, SC_Y, 0xFE10), rec0(0x0102, 0x0740, SC_Y, 0xFE30),
                                      rec0(0x0104, 0x1700, SC_Y, 0xF600)});

TEST_F(ListAdd, SectorListGivesTheCellsInOrderAndSkipsEmptyAndOutside) {
    build_scenario();
    look = 0x40002000;
    hx_fill_registers(qvm_cpu);
    run(LIST_ADD);
    EXPECT_EQ(list_words(), cat({scenario_records, rec0(0x00EF, 0xFA00, SC_Y + 3, 0x0300), {0xFFFF}}));
    EXPECT_EQ(w(VIEW_CELL), SC_CELL);
    EXPECT_EQ(qv_a(qvm_cpu, 3), GRID + 8 * SC_CELL);
    EXPECT_EQ(qv_a(qvm_cpu, 1), PAIR_L + 8 * 4) << "one pair past each group's end word";
    EXPECT_EQ(l(LIST_PTR), LIST0 + 4 * 12);
}

TEST_F(ListAdd, CameraCellWrapsEveryFourAndEightThousandUnits) {
    struct row {
        uint16_t x, z;
        int cell;
        bool drawn;   // the own cell passes the column test
    };
    const row rows[] = {
        {0x2000, 0x6000, cell_of(0, 0), true},   {0x5FFF, 0x6000, cell_of(15, 0), true},
        {0x6000, 0x6000, cell_of(0, 0), false},  {0x1FFF, 0x6000, cell_of(15, 0), false},
        {0x2000, 0xDFFF, cell_of(0, 31), true},  {0x2000, 0xE000, cell_of(0, 0), true},
        {0x2000, 0x5FFF, cell_of(0, 31), true},  {0x2400, 0x6400, cell_of(1, 1), true},
    };
    for (const row& t : rows) {
        SetUp();
        grid_bounds(GRID_TABLE, 0x0004);
        for (int i = 0; i < 512; ++i) cell(i, uint16_t(0x1000 + i));
        one_list({0xEEEE, 0, 0, 0}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}});
        camera(t.x, 0x0010, t.z, 0);
        run(LIST_ADD);
        uint16_t bx = uint16_t(0x400 - ((2 * t.x) & 0x7FF));
        uint16_t bz = uint16_t(((2 * (t.z - 0x4000)) & 0x7FF) - 0x400);
        words_t own = t.drawn ? rec0(uint16_t(0x1000 + t.cell), bx, 0x0010, bz) : words_t{};
        EXPECT_EQ(w(VIEW_CELL), t.cell) << std::hex << t.x << " " << t.z;
        EXPECT_EQ(qv_a(qvm_cpu, 3), GRID + 8 * uint32_t(t.cell));
        EXPECT_EQ(list_words(), cat({own, fixed(0x0010), {0xFFFF}})) << std::hex << t.x << " " << t.z;
    }
}

TEST_F(ListAdd, HeadingSectorAndQuadrantChooseTheLists) {
    struct row {
        uint16_t heading, x, z;
        uint32_t k;
    };
    const row rows[] = {
        {0x07FF, 0x2000, 0x6000, 0x00}, {0x0800, 0x2000, 0x6000, 0x10}, {0xF800, 0x2000, 0x6000, 0x00},
        {0xF7FF, 0x2000, 0x6000, 0xF0}, {0x0000, 0x2200, 0x6000, 0x04}, {0x0000, 0x2000, 0x6200, 0x08},
        {0x7800, 0x23FF, 0x63FF, 0x8C}, {0x0000, 0x21FF, 0x61FF, 0x00},
    };
    for (const row& t : rows) {
        SetUp();
        grid_bounds(GRID_TABLE, 0x0004);
        one_list({0xEEEE, 0, 0, 0}, {{0, 0}, {0, 0}, {0, 0}});
        camera(t.x, 0, t.z, t.heading);
        std::vector<uint32_t> reads;
        hx_watch(qvm_rt, HX_READS, OFF_TAB, PAIR_TAB + 256, [&reads](const hx_access& a) { reads.push_back(a.addr); });
        run(LIST_ADD);
        EXPECT_EQ(reads, (std::vector<uint32_t>{OFF_TAB + t.k, PAIR_TAB + t.k})) << std::hex << t.heading;
    }
}

TEST_F(ListAdd, GridStartIsUsedAndGridEndSkippedWithASignedArenaIndex) {
    for (uint16_t arena : {uint16_t(0x0008), uint16_t(0xFFFC)}) {
        SetUp();
        grid_bounds(GRID_TABLE, arena);
        cell(-1, 0x0AAA);    // just below the grid
        cell(0, 0x0BBB);     // the first cell: the camera's
        cell(511, 0x0CCC);   // the last cell
        cell(512, 0x0DDD);   // at the grid end
        one_list({0xEEEE, 0xFFF8, 8 * 511, 8 * 512, 0, 0, 0},
                 {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {0, 0}, {0, 0}, {0, 0}});
        camera(0x2000, 0, 0x6000, 0);
        run(LIST_ADD);
        EXPECT_EQ(list_words(), cat({rec0(0x0BBB, 0x400, 0, 0xFC00), rec0(0x0CCC, 0x404, 0, 0xFC00), fixed(0), {0xFFFF}}))
            << std::hex << arena;
    }
}

// The widescreen hook with one extra sector on each side: sector 0 only records
// its cells, the sectors 0x04 and 0x24 add the cells not seen yet.
TEST_F(ListAdd, WidenedViewAddsItsCellsBetweenTheGroupsAndTheFixedRecord) {
    const char* old = std::getenv("ENG_WIDE_CULL");
    std::string saved = old ? old : "";
    setenv("ENG_WIDE_CULL", "1", 1);
    wide_reset_switch();
    wide_set_extra(82.0 + 2.0 / 3.0);
    ASSERT_EQ(wide_cull_sectors(), 1);
    build_scenario();
    table_entry(OFF_TAB, 0x04, 0x0D1100);
    table_entry(PAIR_TAB, 0x04, 0x0D2100);
    table_entry(OFF_TAB, 0x24, 0x0D1200);
    table_entry(PAIR_TAB, 0x24, 0x0D2200);
    rom_words(0x0D1100, {0xEEEE, 0, 0x20, 0, 0});
    rom_pairs(0x0D2100, {{0, 0}, {0, 0}, {0x0100, 0x0200}, {0, 0}, {0, 0}});
    rom_words(0x0D1200, {0xEEEE, 8, 0x28, 0, 0, 0});
    rom_pairs(0x0D2200, {{0, 0}, {0, 0}, {0x0300, 0x0400}, {0, 0}, {0, 0}, {0, 0}});
    cell(SC_CELL + 4, 0x0105);
    cell(SC_CELL + 5, 0x0106);
    look = 0x40002000;
    run(LIST_ADD);
    EXPECT_EQ(list_words(), cat({scenario_records, rec0(0x0105, 0x0100, SC_Y, 0xFF00),
                                 rec0(0x0106, 0x0300, SC_Y, 0x0100), rec0(0x00EF, 0xFA00, SC_Y + 3, 0x0300), {0xFFFF}}));
    wide_set_extra(0);
    if (old) {
        setenv("ENG_WIDE_CULL", saved.c_str(), 1);
    } else {
        unsetenv("ENG_WIDE_CULL");
    }
    wide_reset_switch();
}

// The view from the own vehicle down to the list: mode 0 through the view
// shift's tail, mode 1 through the offset rotation and the branch.
TEST_F(ListAdd, ViewFromVehicleEndsInTheListAdd) {
    for (uint16_t mode : {uint16_t(0), uint16_t(1)}) {
        SetUp();
        // The offset rotation runs with zero sines and cosines: the camera stays.
        hx_stub(qvm_rt, 0x02A234, [] { qv_set_d(qvm_cpu, 0, 0u); });
        hx_stub(qvm_rt, 0x02A238, [] { qv_set_d(qvm_cpu, 0, 0u); });
        set_l(VIEW_PTR, 0x208040);
        build_scenario();
        set_w(0x901F08, mode);
        set_w(0x100100, SC_X);
        set_w(0x100102, SC_Z);
        set_w(0x100104, uint16_t(SC_Y + 0x30));
        set_w(0x901E80, 0x20);
        set_w(0x100972, 0x10);
        set_w(0x100106, SC_HEADING);
        set_w(0x100B46, SC_HEADING);
        look = 0x40002000;
        hx_fill_registers(qvm_cpu);
        hx_result r = run(0x00B6D0);
        EXPECT_EQ(w(CAM + 8), mode ? SC_Y + 0x20 : SC_Y) << mode;
        uint16_t y = w(CAM + 8);
        words_t recs = mode ? cat({rec0(0x0101, 0xFF20, y, 0xFE10), rec0(0x0102, 0x0740, y, 0xFE30),
                                   rec0(0x0104, 0x1700, y, 0xF600)})
                            : scenario_records;
        EXPECT_EQ(list_words(), cat({recs, rec0(0x00EF, 0xFA00, uint16_t(y + 3), 0x0300), {0xFFFF}})) << mode;
        EXPECT_EQ(l(0x208040), 0x40002000u) << "the view longs";
        EXPECT_EQ(hx_calls_to(LOOKUP_LONG), 4);
        EXPECT_TRUE(r.balanced);
    }
}

// A full bank: the cell objects and the fixed record, cut at each place in
// both banks, stop with the end word after the last entry that fit.
TEST_F(ListAdd, CellObjectsStopAtAFullBank) {
    room_kit::check({"master_display_list_add",
                     [this] {
                         SetUp();
                         build_scenario();
                         look = 0x40002000;
                     },
                     [] { run(LIST_ADD); }, {12, 12, 12, 12}});
}

}  // namespace

}  // namespace list_add_test
