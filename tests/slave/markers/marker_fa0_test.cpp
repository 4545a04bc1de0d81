// The timed marker of record 0x900FA0: free, armed and showing by its
// countdown, the kinds that cancel it, the kind's attribute and size from the
// ROM table, the projected point, the first record alone counted down.
#include "tests/slave/markers/marker_fixture.h"

namespace marker_fa0_test {

namespace {

using namespace marker_t;

constexpr uint32_t FA0 = 0x015EFC, SPRITE = 0x015F66, ANIMATE = 0x015FB6, PROJECT = 0x015FC8, KIND = 0x016046,
                   VIEW_POINT = 0x0160C6, HOOK_IN = 0x016132, HOOK_OUT = 0x016156;
constexpr uint32_t BLOCK = 0x900FA0, KIND_TABLE = 0x016066, HIDDEN = 0x10EB3A, SCREEN_X = 0x10EB22,
                   SCREEN_Y = 0x10EB24;
const hx_addrs all{FA0, SPRITE, ANIMATE, PROJECT, KIND, VIEW_POINT, HOOK_IN, HOOK_OUT};

// Record i of the block: the point, countdown, shape and kind.
void record(uint32_t i, uint16_t count, uint16_t shape, uint16_t kind) {
    uint32_t r = BLOCK + 16 * i;
    set_w(r, 10);
    set_w(r + 2, 20);
    set_w(r + 4, 30);
    set_w(r + 6, count);
    set_w(r + 8, shape);
    set_w(r + 10, kind);
    set_w(r + 12, 0x7777);
}
// Kind k's pair {attribute, size} in the ROM table.
void kinds() {
    for (uint16_t k = 0; k < 24; k++) rom_words(KIND_TABLE + 4 * k, {uint16_t(0x20 + k), uint16_t(16 * (k + 1))});
}

// The countdown: 0 free, 8 and up to 0x8007 armed (shape 1042, nothing drawn),
// 1-7 and from 0x8008 showing (projected, drawn with the kind's pair, shape
// step on odd frames), kinds 4 and 7 cancelled (countdown 0, nothing else).
TEST(SlaveMarkerFa0, CountdownAndKindDecideTheFrame) {
    struct {
        uint16_t count, kind;
        bool odd;
        uint16_t count_after, shape_after, hidden;
        bool projected, drawn;
    } cases[] = {
        {0, 2, true, 0, 900, 0x5555, false, false},      {8, 2, true, 7, 1042, 0x5555, false, false},
        {0x8007, 2, true, 0x8006, 1042, 0x5555, false, false}, {7, 2, true, 6, 901, 0, true, true},
        {1, 2, false, 0, 900, 0, true, true},             {0x8008, 2, false, 0x8007, 900, 0, true, true},
        {3, 4, true, 0, 900, 0xFFFF, false, false},       {3, 7, true, 0, 900, 0xFFFF, false, false},
        {8, 4, true, 7, 1042, 0x5555, false, false},      {3, 23, true, 2, 901, 0, true, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "count " << k.count << " kind " << k.kind << " odd " << k.odd);
        markers(all, on_screen(6, 3), k.odd);
        kinds();
        record(0, k.count, 900, k.kind);
        set_w(HIDDEN, 0x5555);
        run(FA0);
        EXPECT_EQ(w(BLOCK + 6), k.count_after);
        EXPECT_EQ(w(BLOCK + 8), k.shape_after);
        EXPECT_EQ(w(HIDDEN), k.hidden);
        EXPECT_EQ(persp_calls, k.projected ? 1 : 0);
        if (k.drawn) {
            uint16_t size = uint16_t(16 * (k.kind + 1));
            expect_appended(3, {ent(900, 518, 267, size, size, uint16_t(0x20 + k.kind))});
        } else {
            EXPECT_EQ(w(COUNT), 3);
        }
    }
}

// Armed with 8: one armed frame and seven showing, shapes 1042 up to 1045,
// free after the eighth frame; records 2-4 are never counted down nor drawn.
TEST(SlaveMarkerFa0, EightFramesFromArmingAndOnlyTheFirstRecord) {
    markers(all, on_screen(0, 0));
    kinds();
    record(0, 8, 0, 1);
    for (uint32_t i = 1; i < 4; i++) record(i, uint16_t(3 + i), 1000, 1);
    std::vector<uint16_t> shapes;
    for (uint16_t f = 1; f <= 9; f++) {
        set_w(FRAME_COUNT, f);
        list_at(0);
        hx_writes.clear();
        run(FA0);
        if (w(COUNT) == 1) shapes.push_back(entry_at(0).shape);
        for (const hx_write_rec& r : hx_writes) EXPECT_FALSE(r.addr >= BLOCK + 16 && r.addr < BLOCK + 64) << r.addr;
    }
    EXPECT_EQ(shapes, (std::vector<uint16_t>{1042, 1042, 1043, 1043, 1044, 1044, 1045}));
    EXPECT_EQ(w(BLOCK + 6), 0);
    for (uint32_t i = 1; i < 4; i++) EXPECT_EQ(w(BLOCK + 16 * i + 6), 3 + i);
}

// Off screen (D0 = -1): nothing drawn, the screen words kept, the shape step
// and the countdown go on. The perspective sees the view point with y - 15.
TEST(SlaveMarkerFa0, OffScreenKeepsCountingAndStepping) {
    markers(all, off_screen(), true);
    kinds();
    rotated(5, 40, 700);
    record(0, 4, 1043, 0);
    set_w(SCREEN_X, 0x1111);
    set_w(SCREEN_Y, 0x2222);
    run(FA0);
    EXPECT_TRUE(hx_calls_match({{PERSPECTIVE, {{HX_D0, 5, HX_W}, {HX_D1, 25, HX_W}, {HX_D2, 700, HX_W}}}},
                               {.only_listed = true}));
    EXPECT_EQ(w(COUNT), 3);
    EXPECT_EQ(w(SCREEN_X), 0x1111);
    EXPECT_EQ(w(SCREEN_Y), 0x2222);
    EXPECT_EQ(w(BLOCK + 8), 1044);
    EXPECT_EQ(w(BLOCK + 6), 3);
}

// The view point: 2 (x - camera x), y + camera y + 50, 2 (camera z - z),
// rotated and copied to 0x10EB34-0x10EB38. The kind's pair at 0x16066 + 4
// kind as a signed index (kind 0xFFFF reads 0x16062).
TEST(SlaveMarkerFa0, ViewPointAndKindPair) {
    markers({VIEW_POINT, KIND});
    rot_add[2] = 9;
    qv_set_a(qvs_cpu, 6, BLOCK - 0x20);
    qv_set_d(qvs_cpu, 6, 0x55550020u);
    record(0, 0, 0, 0xFFFF);
    set_w(0x900808, 4);
    set_w(0x90080A, 0xFFFE);
    set_w(0x90080C, 50);
    run(VIEW_POINT);
    EXPECT_EQ(w(REL), 12);
    EXPECT_EQ(w(REL + 2), 20 - 2 + 50);
    EXPECT_EQ(w(REL + 4), 40);
    EXPECT_EQ(w(0x10EB34), 12);
    EXPECT_EQ(w(0x10EB36), 68);
    EXPECT_EQ(w(0x10EB38), 49);
    rom_words(0x016062, {0x0ABC, 0x0DEF});
    run(KIND);
    EXPECT_EQ(w(0x10EB2A), 0x0ABC);
    EXPECT_EQ(w(0x10EB2C), 0x0DEF);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 0), 0xFFFC);
    EXPECT_EQ(qv_a(qvs_cpu, 0), KIND_TABLE);
}

// Every part leaves A6, D6 and D7 as it found them; the main routine's one
// pass leaves D6 = 16 and D7 = -1.
TEST(SlaveMarkerFa0, PartsKeepA6D6D7) {
    for (uint32_t part : {SPRITE, ANIMATE, PROJECT, KIND, VIEW_POINT}) {
        SCOPED_TRACE(testing::Message() << std::hex << part);
        markers({part}, on_screen(1, 1), true);
        record(0, 3, 1042, 1);
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 6, BLOCK - 0x100);
        qv_set_d(qvs_cpu, 6, 0x12340100u);
        uint32_t d7 = qv_d(qvs_cpu, 7);
        run(part);
        EXPECT_EQ(qv_a(qvs_cpu, 6), BLOCK - 0x100);
        EXPECT_EQ(qv_d(qvs_cpu, 6), 0x12340100u);
        EXPECT_EQ(qv_d(qvs_cpu, 7), d7);
    }
    markers({FA0});
    record(0, 0, 0, 0);
    run(FA0);
    EXPECT_EQ(qv_a(qvs_cpu, 6), BLOCK);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 6), 16);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
    EXPECT_EQ(hx_calls.front().addr, HOOK_IN);
    EXPECT_EQ(hx_calls.back().addr, HOOK_OUT);
}

}  // namespace

}  // namespace marker_fa0_test
