// The scope: its backdrop and centre mark from ROM words, the blips of the
// active object records turned by the heading and kept in range, and the
// sprite writer that appends one entry from the five scope words.
#include <vector>

#include "tests/slave/plan_fixture.h"

namespace scope_test {

namespace {

using namespace plan_t;

constexpr uint32_t STATUS = 0x016A12, BACKDROP = 0x016A2A, CENTRE = 0x016A68, BLIPS = 0x016AB0,
                   SCOPE_SPRITE = 0x016BEC;
constexpr uint32_t BLIPS_ON = 0x901D62, SHAPE_INDEX = 0x900210, HEADING = 0x900806, CAMERA_X = 0x900808,
                   CAMERA_Z = 0x90080C, FIRST_RECORD = 0x900A10, LAST_RECORD = 0x900A00, RECORDS = 0x904000;
constexpr uint32_t LAST_X = 0x101200, LAST_Y = 0x101202;
// Units of one record: drawn (64 instructions, the sine stub, the sprite
// writer, the loop's two), out of range, inactive.
constexpr int DRAWN = 64 + 1 + 15 + 2, OUT_OF_RANGE = 3 + 11 + 1 + 8 + 2, SKIPPED = 5;

void scope_program() {
    program({STATUS, BACKDROP, CENTRE, BLIPS, SCOPE_SPRITE}, {}, {{SINCOS, model_sincos}});
    sine_table();
    rom_words(0x016A64, {1200, 1201});
    rom_words(0x016AA4, {1300, 1301, 1302, 1303, 1304});
    set_w(SHAKE_X, 9);   // never added
    set_w(SHAKE_Y, 9);
    set_w(CAMERA_X, 1000);
    set_w(CAMERA_Z, 0xF000);
}
// Record k at offset 0x100 x k from 0x904000: x, z relative to the camera,
// heading and flags.
void record(int k, int dx, int dz, uint16_t flags = 2, uint16_t heading = 0) {
    uint32_t r = RECORDS + 0x100u * uint32_t(k);
    set_w(r + 0, uint16_t(1000 + dx));
    set_w(r + 2, uint16_t(0xF000 + dz));
    set_w(r + 10, heading);
    set_w(r + 20, flags);
}
entry blip(uint16_t x, uint16_t y) { return ent(954, x, y, 6, 6, 63); }

// The status routine: backdrop shapes in table order, the centre mark by the
// shape index (signed: 6 reads the first code word after the five), blips
// only with 0x901D62 set.
TEST(SlaveScope, BackdropCentreAndTheBlipSwitch) {
    for (uint16_t index : {0, 1, 4, 6}) {
        SCOPED_TRACE(index);
        scope_program();
        rom_words(0x016AB0, {0x4DF9});
        set_w(SHAPE_INDEX, index);
        set_w(LAST_RECORD, 0);
        record(0, 10, 10);
        hx_result r = run(STATUS);
        uint16_t centre = index == 6 ? 0x4DF9 : uint16_t(1300 + index);
        expect_appended(0, {ent(1200, 512, 102, 96, 128, 63), ent(1201, 512, 102, 96, 128, 63),
                            ent(centre, 512, 102, 16, 16, 63)});
        EXPECT_EQ(hx_calls_to(SINCOS), 0);
        EXPECT_EQ(r.insns, 6 - 1 + 3 + 2 * 7 + 1 + 15 * 2 + 11 + 15);
        EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);   // the backdrop's dbf ran out
    }
    scope_program();
    set_w(BLIPS_ON, 1);
    set_w(LAST_RECORD, 0);
    record(0, 0, 0);
    run(STATUS);
    EXPECT_EQ(w(COUNT), 4);
    EXPECT_EQ(entry_at(3), blip(512, 102));   // a record at the camera: the centre
}

// Heading 0 (sine 0, cosine 0x7FFF) and 0x4000: the place of a blip, the
// range limit on the doubled differences, and which records are walked.
TEST(SlaveScope, BlipsOfTheActiveRecordsInRange) {
    struct row {
        uint16_t heading;
        int dx, dz;
        bool drawn;
        uint16_t x, y;
    };
    const std::vector<row> rows = {
        {0, 100, 0, true, 512, 102},      // X = 99, hi(99 x 550) = 0
        {0, 1000, 0, true, 520, 102},     // X = 999, + 8
        {0, 0, 100, true, 512, 103},      // Y = -100, 102 - hi(-100 x 652) = 103
        {0, -1000, 0, true, 503, 102},    // X = -1000, hi(-1000 x 550) = -9
        {0, 5119, 0, true, 554, 102},     // X = 5118, + 42
        {0, 5120, 0, false, 0, 0},        // 10240 x 10240 = 0x6400000
        {0, 3620, 3620, true, 542, 139},  // 2 x 7240^2 is below the limit
        {0, 3621, 3621, false, 0, 0},
        {0x4000, 1000, 0, true, 512, 93},   // sine 0x7FFF: Y = 999, y = 102 - 9
        {0x4000, 0, 1000, true, 520, 102},  // X = -hi(-2000 x 0x7FFF) = 1000
    };
    for (const row& t : rows) {
        SCOPED_TRACE(testing::Message() << t.heading << " " << t.dx << "," << t.dz);
        scope_program();
        set_w(HEADING, t.heading);
        set_w(FIRST_RECORD, 0);
        set_w(LAST_RECORD, 0);
        set_w(LAST_X, 0xAAAA);
        set_w(LAST_Y, 0xBBBB);
        record(0, t.dx, t.dz);
        hx_result r = run(BLIPS);
        if (t.drawn) {
            expect_appended(0, {blip(t.x, t.y)});
            EXPECT_EQ(w(LAST_X), t.x);
            EXPECT_EQ(w(LAST_Y), t.y);
            EXPECT_EQ(r.insns, 3 + DRAWN + 1);
        } else {
            EXPECT_EQ(w(COUNT), 0);
            EXPECT_EQ(w(LAST_X), 0xAAAA);
            EXPECT_EQ(r.insns, 3 + OUT_OF_RANGE + 1);
        }
    }
}

// The walk: from the offset 0x900A10, 0x900A00 + 1 records 256 bytes apart;
// flags without bits 1-2 skipped at once; the heading taken once per active
// record; the sector of the last record's heading left in D4.
TEST(SlaveScope, WalkSkipsInactiveRecords) {
    scope_program();
    set_w(FIRST_RECORD, 0x100);
    set_w(LAST_RECORD, 3);
    record(0, 200, 0);            // before the first offset: never read
    record(1, 1000, 0, 4);
    record(2, 0, 100, 0xFFF9);    // bits 1-2 clear
    record(3, 0, 100, 0, 0x2000);
    record(4, -1000, 0, 6, 0x1234);
    hx_result r = run(BLIPS);
    expect_appended(0, {blip(520, 102), blip(503, 102)});
    EXPECT_EQ(hx_calls_to(SINCOS), 2);
    EXPECT_TRUE(hx_calls_match({{SINCOS, {{HX_D0, 0, HX_W}}}, {SINCOS, {{HX_D0, 0, HX_W}}}}));
    EXPECT_EQ(w(LAST_X), 503);
    EXPECT_EQ(w(LAST_Y), 102);
    EXPECT_EQ(qv_d(qvs_cpu, 4) & 0xFFFF, uint32_t((0x1234 >> 9) & 0x78));
    EXPECT_EQ(r.insns, 3 + 2 * DRAWN + 2 * SKIPPED + 1);
}

// The sprite writer appends one entry whatever the count.
TEST(SlaveScope, SpriteWriterAppendsOneEntry) {
    scope_program();
    list_at(300);
    set_w(0x10EB68, 7);
    set_w(0x10EB6A, 0x8001);
    set_w(0x10EB6C, 3);
    set_w(0x10EB6E, 4);
    set_w(0x10EB70, 5);
    hx_result r = run(SCOPE_SPRITE);
    expect_appended(300, {ent(7, 0x8001, 3, 4, 5, 63)});
    EXPECT_EQ(r.insns, 15);
    EXPECT_EQ(written(), plus(list_writes(300, 1), {ENTRY_PTR, LINK_PTR}));
}

}  // namespace

}  // namespace scope_test
