// The route point choosers of kinds 1, 3, 4 and 7 and the decide routine,
// route test and chooser of kinds 2 and 5, over a synthetic area map, area
// bytes, route points and candidate lists. D5 comes in as a sentinel that
// names route point 5, which no list holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/master/objects/route_fixture.h"

namespace route_test {

namespace {

using okt::b;
using okt::set_b;
using okt::set_l;
using okt::set_w;
using okt::w;
using rfx::mirror;
using rfx::shared;

// STATE holds the held point as a byte offset, 4 * k, or 0xFFFF when no point is held. STATE_COPY
// receives the value STATE had on entry, before a choice or a reset changes it. AIM_COUNT goes up
// by one per aim.
constexpr uint32_t STATE = 0x101c60, KONST = 0x101c62, STATE_COPY = 0x90185c, AIM_COUNT = 0x90185e;
// FRAMES counts up while a point is held and is compared with the kind's limit where it has one.
// COOLDOWN counts down to 0 in the routine's tail and blocks a decision while it is not 0.
constexpr uint32_t STAGE = 0x1009e8, FRAMES = 0x1009f8, COOLDOWN = 0x1009fa, OWN_STRENGTH = 0x901d02;
constexpr uint32_t AREA_MAP = 0x0386c2;
// 4 * 5, in the same form as STATE. If a choice ends without a qualifying candidate, this offset
// gets stored, and point 5 in the results shows that D5 was never replaced.
constexpr uint16_t D5_IN = 0x0014;   // route point 5

// What differs between the kinds: the entry, the tables and the values a reset or an aim stores.
// build() lays the scene out at these addresses and expect_outcome() checks against the same row,
// so a wrong field here upsets both.
struct route_kind {
    int kind;
    uint32_t entry;   // what the manager calls: the chooser, or the decide routine
    uint32_t area_bytes, flag, lists, points;
    // mode is what an aim stores at mirror -90. reset_cooldown is the value before the tail has
    // counted it down once. konst goes to KONST, and a hold-off equal to it triggers the reset.
    uint16_t mode, reset_cooldown, reset_timer, konst;
    bool reset_stub;   // kind 2: the timers reset is another routine's
};
// Kinds 1 and 3 share their area bytes, as do 4 and 7, and 2 and 5. The flag byte, the lists and
// the points are separate for each kind.
const route_kind k1{1, 0x018f0a, 0x0388c2, 0x10cc7a, 0x0191c2, 0x01917e, 32, 300, 120, 60, false};
const route_kind k3{3, 0x01ada6, 0x0388c2, 0x10ccf2, 0x01b05e, 0x01b01a, 32, 120, 120, 180, false};
const route_kind k4{4, 0x01bea2, 0x0398c2, 0x10ccfc, 0x01c17e, 0x01c122, 24, 120, 60, 180, false};
const route_kind k7{7, 0x0216e6, 0x0398c2, 0x10cdba, 0x021a58, 0x0219fc, 24, 120, 120, 120, false};
const route_kind k2{2, 0x019e5c, 0x03a8c2, 0x10cca6, 0x01a12c, 0x01a0ec, 32, 120, 120, 90, true};
const route_kind k5{5, 0x01f388, 0x03a8c2, 0x10cd64, 0x01f658, 0x01f618, 32, 180, 120, 77, false};

// The record stands in map square (row 7, column 5), fine square (row 2,
// column 3): map word 4, area byte at block 3, index 19.
constexpr uint16_t X = 0x2000 + 0x400 * 5 + 0x80 * 3 + 0x10, Z = 0x6000 + 0x400 * 7 + 0x80 * 2 + 0x10;
// Byte offset into a map of words, 16 to a row: 32 * 7 + 2 * 5 = 234. It has to agree with X and
// Z, so moving the record means changing this and FINE as well.
constexpr uint32_t MAP_INDEX = 32 * 7 + 2 * 5;
constexpr uint16_t MAP_WORD = 4;
// Byte index inside a 64-byte block of 8 rows by 8 columns: 8 * 2 + 3 = 19. Map word n selects
// block n - 1, so word 4 starts 192 bytes into the area bytes.
constexpr uint32_t FINE = 8 * 2 + 3;

// One test situation. The defaults lead to a pick of point 3 with the flag byte 0: no point is
// held, the distance is in the inner band, and the aim of 0x2000 is wide enough to choose. A row
// changes just the fields that its boundary needs.
struct scene {
    // Stored as 0xFFFF, no point held. A row that holds point k sets 4 * k, so 0 is a real point
    // and not an empty value.
    int16_t state = -1;          // master_kind_state on entry
    uint16_t hold = 0;           // mirror -18
    uint16_t stage = 200, cooldown = 0, frames = 5;
    // The margin is strength minus own in 16 bits. Rows move one or both to reach a limit, for
    // example own 0x0580 gives 0x0800 - 0x0580 = 0x0280.
    uint16_t strength = 0x0800, own = 0x0700;   // a margin of 0x0100
    uint32_t dist = 0x10000;
    uint16_t facing = 0;         // |mirror +72 + 0x8000 - heading|
    uint16_t aim = 0x2000;       // mirror +72 - own heading
    uint8_t area = 2;
    bool map_zero = false;       // the map word is 0: the byte comes from before the area bytes
    // Candidates are tried in this order. The end word need not be 0xFFFF: the empty-list row uses
    // 0x8000 alone.
    std::vector<uint16_t> list = {1, 3, 0xFFFF};
    uint16_t angle1 = 0x1000, angle3 = 0x2000;   // bearings to points 1 and 3 (heading 0)
    // One word per draw, in list order: 0x0100 goes to point 1 and 0x0050 to point 3, so point 3
    // wins with the smaller draw. Once the list is used up, the random stub gives 0.
    std::vector<uint16_t> seeds = {0x0100, 0x0050};
    uint16_t grid = 0;
};

// The other points get fixed bearings, 0x0300 for point 0 and 0x0800 for point 5, so that the
// bearing stored at mirror -116 tells which point was aimed at.
uint16_t point_angle(const scene& s, int k) { return k == 1 ? s.angle1 : k == 3 ? s.angle3 : uint16_t(0x0300 + 0x100 * k); }

// Puts the scene on a fresh board. rfx::fresh() must come first because it clears the stub angles,
// the grid stub and the seeds. at_record() must precede the D5 store because it fills the
// registers with a pattern.
void build(const route_kind& rk, const scene& s, bool real_reset = false) {
    rfx::fresh(real_reset);
    rfx::at_record();
    qv_set_d<uint16_t>(qvm_cpu, 5, D5_IN);
    set_w(STATE, uint16_t(s.state));
    set_w(KONST, rk.konst);
    set_w(mirror(-18), s.hold);
    set_w(STAGE, s.stage);
    set_w(COOLDOWN, s.cooldown);
    set_w(FRAMES, s.frames);
    set_w(shared(34), s.strength);
    set_w(OWN_STRENGTH, s.own);
    set_l(mirror(64), s.dist);
    set_w(shared(0), X);
    set_w(shared(2), Z);
    // With heading 0, a point's bearing is also its angle off the heading, so angle1 and angle3
    // can be compared with the 0x5000 limit directly.
    set_w(shared(10), 0);
    // Works back from the wanted angles. Facing 0x6000 gives m72 = 0xE000, and 0xE000 + 0x8000 - 0
    // wraps to 0x6000. The own heading is then m72 - aim, which makes the difference come out as
    // aim.
    const uint16_t m72 = uint16_t(0x8000 + s.facing);
    set_w(mirror(72), m72);
    set_w(rfx::OWN_HEADING, uint16_t(m72 - s.aim));
    // Marker values in the words that an aim or a reset stores. expect_outcome() looks for them
    // again to prove that a path left these words alone.
    set_w(mirror(-116), 0x5555);
    set_w(mirror(-92), 0x7777);
    set_w(mirror(-94), 0x6666);
    set_w(mirror(-90), 0x4444);
    set_w(AIM_COUNT, 0x0100);
    // Neither 0 nor 0xFF, the two values the rows expect, so a flag check passes only if the
    // routine really wrote the byte.
    set_b(rk.flag, 0x33);
    // Area map, area bytes (block 3, and the 64 bytes before the first block).
    hx_rom_w16(BOARD_MASTER, AREA_MAP + MAP_INDEX, s.map_zero ? 0 : MAP_WORD);
    // The board is written in words, so a byte goes to the high half at an even address and to the
    // low half at an odd one. The other byte of the word becomes 0.
    auto put_byte = [](uint32_t a, uint8_t v) {
        hx_rom_w16(BOARD_MASTER, a & ~1u, uint16_t(a & 1 ? v : v << 8));
    };
    // The area byte goes where the map word leads and 0x66 goes to the other place, so reading the
    // wrong block gives a wrong area. Word 4 reads offset 64 * 3 + 19 = 211, and word 0 reads 19 -
    // 64 = -45.
    put_byte(rk.area_bytes + 64 * (MAP_WORD - 1) + FINE, s.map_zero ? 0x66 : s.area);
    put_byte(rk.area_bytes - 64 + FINE, s.map_zero ? s.area : 0x66);
    // Route points 0-5 and their bearings; area 2's candidate list.
    for (int k = 0; k < 6; k++) {
        // Each point needs its own pair of differences, because the stubbed angle routine is given
        // its bearings by dx and dz. Point 1 is at (0x200, -0x40) and point 3 at (0x400, 0x40)
        // from the record.
        const int16_t dx = int16_t(0x100 * (k + 1)), dz = int16_t(0x40 * k - 0x80);
        hx_rom_w16(BOARD_MASTER, rk.points + 4 * k, uint16_t(X + dx));
        hx_rom_w16(BOARD_MASTER, rk.points + 4 * k + 2, uint16_t(Z + dz));
        okt::angles().push_back({dx, dz, point_angle(s, k)});
    }
    // Lists are 16 bytes apart and areas count from 1, so area 2's list starts at lists + 16. For
    // area 0 the address wraps to 16 bytes before the first list, and those rows expect no choice.
    for (size_t i = 0; i < s.list.size(); i++) hx_rom_w16(BOARD_MASTER, rk.lists + 16 * (s.area - 1) + 2 * uint32_t(i), s.list[i]);
    rfx::callees().seeds = s.seeds;
    // Copied so that the stub, which stays installed after build() returns, does not depend on the
    // scene.
    const uint16_t grid = s.grid;
    // The stub checks its own arguments, so a probe in another direction or at another distance
    // fails in whichever row made it.
    okt::grid_cell() = [grid](uint16_t angle, uint16_t dist) -> uint16_t {
        EXPECT_EQ(angle, 0u) << "along the heading";
        EXPECT_EQ(dist, 0x0180u);
        return grid;
    };
}

// How a run can end. TAIL changes no decision, RESET goes through the timers reset, and AIM turns
// to the held point again. NONE starts a choice but leaves no point held, PICK stores a chosen
// point, and KEEP_D5 stores the offset that came in D5.
enum outcome { TAIL, RESET, AIM, NONE, PICK, KEEP_D5 };
// One line of a decision table: a change to the default scene and the result it must give. An
// empty tweak runs the defaults.
struct row {
    std::string name;
    std::function<void(scene&)> tweak;
    outcome o;
    int point = 0;      // AIM and PICK
    int flag = -1;      // the flag byte afterwards (-1: not looked at)
    int64_t units = -1; // the routine's own units (-1: not looked at)
};

// Checks a finished run against its row. Besides the stores that the outcome calls for, it checks
// that the words belonging to the other outcomes still hold build()'s markers.
void expect_outcome(const route_kind& rk, const scene& s, const row& r, const hx_result& res) {
    SCOPED_TRACE(testing::Message() << "kind " << rk.kind << ": " << r.name);
    ASSERT_TRUE(res.returned);
    EXPECT_TRUE(res.balanced);
    EXPECT_EQ(res.fatal, 0);
    EXPECT_EQ(w(STATE_COPY), uint16_t(s.state));
    // When kind 2's reset is a stub, none of its stores happen, so the call itself is the evidence
    // and the stored values are not looked at.
    const bool stubbed_reset = r.o == RESET && rk.reset_stub;
    EXPECT_EQ(hx_calls_to(rfx::RESET2), stubbed_reset ? 1 : 0);
    const bool aimed = r.o == AIM || r.o == PICK || r.o == KEEP_D5;
    // D5_IN / 4 = 0x14 / 4 = 5, which turns the offset back into a point number for the checks
    // below.
    const int k = r.o == KEEP_D5 ? D5_IN / 4 : r.point;
    if (aimed) {
        EXPECT_EQ(w(STATE), uint16_t(4 * k));
        EXPECT_EQ(w(mirror(-116)), point_angle(s, k));
        // Exactly one aim per run: a second one would leave 0x0102.
        EXPECT_EQ(w(AIM_COUNT), 0x0101);
        EXPECT_EQ(w(mirror(-90)), rk.mode);
        EXPECT_EQ(w(mirror(-76)), 0);
        EXPECT_EQ(w(mirror(-74)), 0);
    } else {
        EXPECT_EQ(w(mirror(-116)), 0x5555);
        EXPECT_EQ(w(AIM_COUNT), 0x0100);
        EXPECT_EQ(w(mirror(-90)), 0x4444);
    }
    if (r.o == TAIL) {
        EXPECT_EQ(w(STATE), uint16_t(s.state));
    }
    // A choice sets the state to -1 before it looks at distance and angles, so one that goes on
    // without a point leaves none held.
    if (r.o == NONE) {
        EXPECT_EQ(w(STATE), 0xFFFF);
    }
    if (r.o == RESET && !rk.reset_stub) {
        EXPECT_EQ(w(STATE), 0xFFFF);
        EXPECT_EQ(w(FRAMES), 0);
        // The reset runs on into the tail, which counts the new cooldown down in the same pass:
        // kind 1 stores 300 and ends with 299.
        EXPECT_EQ(w(COOLDOWN), rk.reset_cooldown - 1);
        EXPECT_EQ(w(mirror(-92)), 0);
        EXPECT_EQ(w(mirror(-94)), rk.reset_timer);
    } else {
        EXPECT_EQ(w(mirror(-92)), 0x7777);
        EXPECT_EQ(w(mirror(-94)), 0x6666);
        // A stubbed reset does not come back to the tail, so the cooldown is checked only on the
        // other paths. There it drops by one and stops at 0, for example 3 to 2.
        if (!stubbed_reset) {
            EXPECT_EQ(w(COOLDOWN), s.cooldown ? s.cooldown - 1 : 0);
        }
    }
    if (r.flag >= 0) {
        EXPECT_EQ(b(rk.flag), r.flag);
    }
    if (r.units >= 0) {
        EXPECT_EQ(rfx::own_units(res), r.units);
    }
    EXPECT_EQ(qv_a(qvm_cpu, 2), okt::SHARED);
    EXPECT_EQ(qv_a(qvm_cpu, 3), okt::MIRROR);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), rfx::O);
    // The two masks name D7 and A4, which the routine must preserve along with the A2, A3 and D4
    // checked above.
    hx_expect_kept(qvm_cpu, 1u << 7, 1u << 4);
}

// Builds a new scene and board for each row, so rows do not affect each other and their order is
// free. An entry of 0 means the kind's own entry.
void run_rows(const route_kind& rk, const std::vector<row>& rows, uint32_t entry = 0) {
    for (const row& r : rows) {
        scene s;
        if (r.tweak) r.tweak(s);
        build(rk, s);
        hx_result res = rfx::run(entry ? entry : rk.entry);
        expect_outcome(rk, s, r, res);
    }
}

// Rows every kind shares: the frame of the routine, the area test and the pick.
std::vector<row> shared_rows(const route_kind& rk) {
    // Copied into a local that the row's lambda captures by value, because the rows are used after
    // this function has returned.
    const uint16_t k = rk.konst;
    // The angle limit applies to the size of the difference on either side. 0xB000 is 0x5000 the
    // other way round and is refused, while 0xB001 is 0x4FFF and qualifies. With area byte 2,
    // state 4 counts as arrived and state 0 does not, which is why the rows that keep their point
    // hold point 0.
    return {
        {"a choice in the inner band picks the smaller draw", {}, PICK, 3, 0},
        {"hold-off at the kind constant resets", [k](scene& s) { s.hold = k; }, RESET},
        {"hold-off running: only the tail", [](scene& s) { s.hold = 1; }, TAIL, 0, -1, 9},
        {"hold-off running with a cooldown", [](scene& s) { s.hold = 5, s.cooldown = 3; }, TAIL, 0, -1, 10},
        {"stage frame 179: only the tail", [](scene& s) { s.stage = 179; }, TAIL, 0, -1, 8},
        {"stage frame 180 decides", [](scene& s) { s.stage = 180; }, PICK, 3, 0},
        {"a cooldown holds back", [](scene& s) { s.cooldown = 1; }, TAIL},
        {"an occupied grid ahead of a held point resets", [](scene& s) { s.state = 0, s.grid = 0x0101; }, RESET},
        {"held point, no area: aimed at again", [](scene& s) { s.state = 0, s.area = 0, s.dist = 0x400000; }, AIM, 0},
        {"no point, no area: the tail", [](scene& s) { s.area = 0; }, TAIL},
        {"held point outside its area: kept", [](scene& s) { s.state = 0, s.dist = 0x400000; }, AIM, 0},
        {"arrival in the held point's area begins a choice", [](scene& s) { s.state = 4, s.dist = 0x400000; }, PICK, 3, 0xFF},
        {"map word 0 reads the bytes before the area bytes", [](scene& s) { s.map_zero = true; }, PICK, 3, 0},
        {"candidate 0x5000 off is skipped, 0x4FFF qualifies",
         [](scene& s) { s.angle1 = 0x5000, s.angle3 = 0x4FFF, s.seeds = {0x07FF}; }, PICK, 3},
        {"both sides of the heading", [](scene& s) { s.angle1 = 0xB000, s.angle3 = 0xB001, s.seeds = {0x07FF}; }, PICK, 3},
        {"an angle of 0x8000 is off", [](scene& s) { s.angle1 = 0x8000, s.angle3 = 0x0000, s.seeds = {0x07FF}; }, PICK, 3},
        {"equal draws keep the earlier", [](scene& s) { s.seeds = {0x0800, 0xF800}; }, PICK, 1},
        {"the first draw beats 0x8000", [](scene& s) { s.list = {3, 0xFFFF}, s.seeds = {0x07FF}; }, PICK, 3},
        {"an empty list stores D5 as it came", [](scene& s) { s.list = {0x8000}; }, KEEP_D5},
        {"no candidate in front stores D5 as it came", [](scene& s) { s.angle1 = 0x5000, s.angle3 = 0x6000; }, KEEP_D5},
    };
}

class Route : public ::testing::Test {
protected:
    void SetUp() override { rfx::fresh(); }
};

TEST_F(Route, Kind1ChooserDecisionTable) {
    std::vector<row> rows = shared_rows(k1);
    // Rows come in pairs around each limit. While a point is held, a distance below 0x40000 resets
    // at once. From there to 0x3FFFFF it also takes facing of at least 0x6000 and an aim below
    // 0x1800 either way, so 0xE801, which is -0x17FF, still resets. The margin is signed here:
    // 0x0A00 - 0x8A00 gives 0x8000 and counts as negative.
    const std::vector<row> own = {
        {"hold-off at the constant: reset in the same pass", [](scene& s) { s.hold = 60; }, RESET, 0, -1, 16},
        {"route frame count 179 goes on", [](scene& s) { s.state = 0, s.frames = 179, s.dist = 0x400000; }, AIM, 0},
        {"route frame count 180 resets", [](scene& s) { s.state = 0, s.frames = 180, s.dist = 0x400000; }, RESET},
        {"held, 0x3FFFF: reset", [](scene& s) { s.state = 0, s.dist = 0x3FFFF, s.aim = 0; }, RESET},
        {"held, 0x40000, facing 0x6000, aim 0x17FF: reset", [](scene& s) { s.state = 0, s.dist = 0x40000, s.facing = 0x6000, s.aim = 0x17FF; }, RESET},
        {"held, 0x40000, facing 0x6000, aim 0x1800: area", [](scene& s) { s.state = 0, s.dist = 0x40000, s.facing = 0x6000, s.aim = 0x1800; }, AIM, 0},
        {"held, facing 0x5FFF: area", [](scene& s) { s.state = 0, s.dist = 0x3FFFFF, s.facing = 0x5FFF, s.aim = 0; }, AIM, 0},
        {"held, facing 0x8000, aim 0x8000... 0: reset", [](scene& s) { s.state = 0, s.dist = 0x3FFFFF, s.facing = 0x8000, s.aim = 0xE801; }, RESET},
        {"no point, own 0x03FF: the area test whatever +34", [](scene& s) { s.own = 0x03FF, s.strength = 0x0100; }, PICK, 3, 0},
        {"no point, own 0x0400, +34 0x03FF: the tail", [](scene& s) { s.own = 0x0400, s.strength = 0x03FF; }, TAIL},
        {"no point, own 0x0400, +34 0x0400: the area test", [](scene& s) { s.own = 0x0400, s.strength = 0x0400; }, PICK, 3, 0},
        {"choice at 0x3FFFFF goes on", [](scene& s) { s.dist = 0x3FFFFF, s.aim = 0x0BFF; }, NONE, 0, 0},
        {"choice at 0x400000 picks", [](scene& s) { s.dist = 0x400000, s.aim = 0x0BFF; }, PICK, 3, 0xFF},
        {"margin 0x0500 picks", [](scene& s) { s.strength = 0x0600, s.own = 0x0100, s.aim = 0x0BFF; }, PICK, 3, 0xFF},
        {"margin 0x04FF goes on", [](scene& s) { s.strength = 0x05FF, s.own = 0x0100, s.aim = 0x0BFF; }, NONE, 0, 0},
        {"margin 0x8000 is negative", [](scene& s) { s.own = 0x8A00, s.strength = 0x0A00, s.aim = 0x0BFF; }, NONE, 0, 0},
        {"inner band, +34 3200 picks", [](scene& s) { s.dist = 0xFFFFF, s.strength = 0x0C80, s.own = 0x0900, s.aim = 0; }, PICK, 3, 0xFF},
        {"inner band, aim 0x17FF: no point", [](scene& s) { s.dist = 0xFFFFF, s.strength = 0x0C7F, s.own = 0x0900, s.aim = 0x17FF; }, NONE, 0, 0},
        {"inner band, aim 0x1800 picks", [](scene& s) { s.dist = 0xFFFFF, s.aim = 0x1800; }, PICK, 3, 0},
        {"outer band, +34 2560 picks", [](scene& s) { s.dist = 0x100000, s.strength = 0x0A00, s.own = 0x0900, s.aim = 0; }, PICK, 3, 0xFF},
        {"outer band, aim 0x1800 picks", [](scene& s) { s.dist = 0x100000, s.aim = 0x1800; }, PICK, 3, 0xFF},
        {"outer band, aim 0x0C00 picks", [](scene& s) { s.dist = 0x100000, s.aim = 0x0C00; }, PICK, 3, 0},
        {"outer band, aim 0x0BFF: no point", [](scene& s) { s.dist = 0x100000, s.aim = 0x0BFF; }, NONE, 0, 0},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    run_rows(k1, rows);
}

// Kind 3 is kind 1's code with its own tables, cooldown 120 and frame limit 240.
TEST_F(Route, Kind3ChooserKeepsKind1sDecisionsWithItsLimits) {
    std::vector<row> rows = shared_rows(k3);
    // Holding point 0 at 0x400000 keeps the distance tests and the arrival out of the way, so only
    // the frame count decides between the two results.
    const std::vector<row> own = {
        {"route frame count 239 goes on", [](scene& s) { s.state = 0, s.frames = 239, s.dist = 0x400000; }, AIM, 0},
        {"route frame count 240 resets", [](scene& s) { s.state = 0, s.frames = 240, s.dist = 0x400000; }, RESET},
        {"outer band, aim 0x0BFF: no point", [](scene& s) { s.dist = 0x100000, s.aim = 0x0BFF; }, NONE, 0, 0},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    run_rows(k3, rows);
}

TEST_F(Route, Kind4ChooserDecisionTable) {
    std::vector<row> rows = shared_rows(k4);
    // The held-point margin limit is 0x0280: 0x0800 - 0x0580 reaches it and 0x0800 - 0x0581 =
    // 0x027F does not. From 0x240000 a held point goes through the strength test too, where 0x02FF
    // ends in the tail with the point still held.
    const std::vector<row> own = {
        {"no frame limit: the count runs on", [](scene& s) { s.state = 0, s.frames = 0x7FFF, s.dist = 0x100000; }, AIM, 0},
        {"held, margin 0x0280: the no-point test, then the area", [](scene& s) { s.state = 0, s.own = 0x0580, s.dist = 0x10000; }, AIM, 0},
        {"held, margin 0x027F: the distance tests reset", [](scene& s) { s.state = 0, s.own = 0x0581, s.dist = 0x3FFFF; }, RESET},
        {"held, margin 0x8000 is negative", [](scene& s) { s.state = 0, s.own = 0x0800, s.strength = 0x8800, s.dist = 0x3FFFF; }, RESET},
        {"held, 0x240000: the no-point test", [](scene& s) { s.state = 0, s.dist = 0x240000, s.strength = 0x02FF, s.own = 0x0300; }, TAIL},
        {"held, facing 0x7000, aim 0x0FFF: reset", [](scene& s) { s.state = 0, s.dist = 0x40000, s.facing = 0x7000, s.aim = 0x0FFF; }, RESET},
        {"held, facing 0x6FFF: area", [](scene& s) { s.state = 0, s.dist = 0x40000, s.facing = 0x6FFF, s.aim = 0x0FFF; }, AIM, 0},
        {"held, aim 0x1000: area", [](scene& s) { s.state = 0, s.dist = 0x40000, s.facing = 0x7000, s.aim = 0x1000; }, AIM, 0},
        {"no point, +34 0x02FF ends whatever the own vehicle", [](scene& s) { s.strength = 0x02FF, s.own = 0; }, TAIL},
        {"choice at 0x23FFFF goes on", [](scene& s) { s.dist = 0x23FFFF, s.aim = 0x0BFF; }, NONE, 0, 0},
        {"choice at 0x240000 picks", [](scene& s) { s.dist = 0x240000, s.aim = 0x0BFF; }, PICK, 3, 0xFF},
        {"outer band, margin 0x0280 picks", [](scene& s) { s.dist = 0x90000, s.own = 0x0580, s.aim = 0x0BFF; }, PICK, 3, 0xFF},
        {"outer band, margin 0x027F goes on", [](scene& s) { s.dist = 0x90000, s.own = 0x0581, s.aim = 0x0BFF; }, NONE, 0, 0},
        {"inner band 0x8FFFF, aim 0x17FF: no point", [](scene& s) { s.dist = 0x8FFFF, s.aim = 0x17FF; }, NONE, 0, 0},
        {"inner band, +34 3200 picks", [](scene& s) { s.dist = 0x8FFFF, s.strength = 0x0C80, s.own = 0x0900, s.aim = 0; }, PICK, 3, 0xFF},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    run_rows(k4, rows);
}

TEST_F(Route, Kind7ChooserDecisionTable) {
    std::vector<row> rows = shared_rows(k7);
    // The margin tests follow the sign of the 16-bit difference from the limit, so a large
    // negative margin wraps. 0x827F - 0x0280 = 0x7FFF counts as reaching the limit, and 0x8280 -
    // 0x0280 = 0x8000 does not. The 0x0500 limit turns over in the same way between 0x84FF and
    // 0x8500.
    const std::vector<row> own = {
        {"route frame count 179 goes on", [](scene& s) { s.state = 0, s.frames = 179, s.dist = 0x400000; }, AIM, 0},
        {"route frame count 180 resets", [](scene& s) { s.state = 0, s.frames = 180, s.dist = 0x400000; }, RESET},
        {"held, margin 0x0280: area", [](scene& s) { s.state = 0, s.own = 0x0580, s.dist = 0x10000; }, AIM, 0},
        {"held, margin 0x027F: near, reset", [](scene& s) { s.state = 0, s.own = 0x0581, s.dist = 0x3FFFF; }, RESET},
        {"held, margin 0x8000 wraps: area", [](scene& s) { s.state = 0, s.own = 0x0800, s.strength = 0x8800, s.dist = 0x3FFFF; }, AIM, 0},
        {"held, margin 0x827F wraps: area", [](scene& s) { s.state = 0, s.own = 0x0800, s.strength = 0x8A7F, s.dist = 0x3FFFF; }, AIM, 0},
        {"held, margin 0x8280: reset", [](scene& s) { s.state = 0, s.own = 0x0800, s.strength = 0x8A80, s.dist = 0x3FFFF; }, RESET},
        {"held, 0x23FFFF, facing 0x7000, aim 0x0FFF: reset", [](scene& s) { s.state = 0, s.dist = 0x23FFFF, s.facing = 0x7000, s.aim = 0x0FFF; }, RESET},
        {"held, 0x240000: area", [](scene& s) { s.state = 0, s.dist = 0x240000, s.facing = 0x7000, s.aim = 0x0FFF; }, AIM, 0},
        {"held, facing 0x6FFF: area", [](scene& s) { s.state = 0, s.dist = 0x40000, s.facing = 0x6FFF, s.aim = 0x0FFF; }, AIM, 0},
        {"held, aim 0x1000: area", [](scene& s) { s.state = 0, s.dist = 0x40000, s.facing = 0x7000, s.aim = 0x1000; }, AIM, 0},
        {"no point, +34 0x02FF ends", [](scene& s) { s.strength = 0x02FF, s.own = 0; }, TAIL},
        {"choice at 0x400000 picks", [](scene& s) { s.dist = 0x400000, s.aim = 0x0BFF; }, PICK, 3, 0xFF},
        {"margin 0x0500 picks", [](scene& s) { s.own = 0x0300, s.aim = 0x0BFF; }, PICK, 3, 0xFF},
        {"margin 0x04FF goes on", [](scene& s) { s.own = 0x0301, s.aim = 0x0BFF; }, NONE, 0, 0},
        {"margin 0x84FF wraps: picks", [](scene& s) { s.own = 0x0100, s.strength = 0x85FF, s.aim = 0x0BFF; }, PICK, 3, 0xFF},
        {"margin 0x8500 goes on", [](scene& s) { s.own = 0x0100, s.strength = 0x8600, s.dist = 0x17FFFF, s.aim = 0x17FF; }, NONE, 0, 0},
        {"inner band 0x17FFFF: no +34 test", [](scene& s) { s.dist = 0x17FFFF, s.strength = 0x0FFF, s.own = 0x0F00, s.aim = 0x17FF; }, NONE, 0, 0},
        {"outer band 0x180000, +34 3200 picks", [](scene& s) { s.dist = 0x180000, s.strength = 0x0C80, s.own = 0x0900, s.aim = 0; }, PICK, 3, 0xFF},
        {"outer band, +34 3199, aim 0x17FF picks", [](scene& s) { s.dist = 0x180000, s.strength = 0x0C7F, s.own = 0x0900, s.aim = 0x17FF; }, PICK, 3, 0},
        {"outer band, margin 0x0400 picks", [](scene& s) { s.dist = 0x180000, s.own = 0x0400, s.aim = 0x0BFF; }, PICK, 3, 0xFF},
        {"outer band, aim 0x0BFF: no point", [](scene& s) { s.dist = 0x180000, s.aim = 0x0BFF; }, NONE, 0, 0},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    run_rows(k7, rows);
}

// Kind 2 through its decide routine (the timers reset a stub) and kind 5
// (its own timers reset).
std::vector<row> decide_rows(const route_kind& rk) {
    const bool five = rk.kind == 5;
    // Frame limit and least strength for the two kinds: 180 and 0x0600 for kind 5, 240 and 0x0300
    // for kind 2.
    const uint16_t limit = five ? 180 : 240, strength = five ? 0x0600 : 0x0300;
    // The kinds share the order of the tests but not the limits. The first margin limit is 0x0500
    // for kind 5 (own 0x0300) and 0x0400 for kind 2 (own 0x0400). A margin of 0x8000 is negative
    // for kind 5 but wraps for kind 2, where 0x8000 - 0x0400 = 0x7C00 passes and picks.
    return {
        {"route frame count below the limit: on to the chooser", [=](scene& s) { s.state = 0, s.frames = uint16_t(limit - 1), s.dist = 0x400000; }, AIM, 0},
        {"route frame count at the limit: reset", [=](scene& s) { s.state = 0, s.frames = limit, s.dist = 0x400000; }, RESET},
        {"+34 below the limit: the tail", [=](scene& s) { s.strength = uint16_t(strength - 1); }, TAIL},
        {"+34 at the limit: the chooser", [=](scene& s) { s.strength = strength, s.own = uint16_t(strength - 0x0100); }, PICK, 3, 0},
        {"held, +34 below the limit: the tail", [=](scene& s) { s.state = 0, s.strength = uint16_t(strength - 1); }, TAIL},
        {"just below the abandon distance: a pick", [=](scene& s) { s.dist = five ? 0x008FFFFF : 0x00FFFFFF; }, PICK, 3, 0xFF},
        {"the abandon distance: reset", [=](scene& s) { s.dist = five ? 0x00900000 : 0x01000000; }, RESET},
        {"far band picks", [](scene& s) { s.dist = 0x240000, s.aim = 0; }, PICK, 3, 0xFF},
        {"margin at the limit picks", [=](scene& s) { s.own = five ? 0x0300 : 0x0400, s.aim = 0; }, PICK, 3, 0xFF},
        {"margin below the limit goes on", [=](scene& s) { s.own = five ? 0x0301 : 0x0401, s.aim = 0; }, NONE, 0, 0},
        {"margin 0x8000", [](scene& s) { s.own = 0x0100, s.strength = 0x8100, s.aim = 0; }, five ? NONE : PICK, 3, five ? 0 : 0xFF},
        {"outer band, margin2 at the limit picks", [=](scene& s) { s.dist = 0x90000, s.own = five ? 0x0580 : 0x0600, s.aim = 0; }, PICK, 3, 0xFF},
        {"outer band, +34 at the limit picks", [=](scene& s) { s.dist = 0x90000, s.strength = five ? 0x0A00 : 0x0C80, s.own = uint16_t(s.strength - 0x0100), s.aim = 0; }, PICK, 3, 0xFF},
        {"outer band, aim at the limit picks", [=](scene& s) { s.dist = 0x90000, s.aim = five ? 0x1800 : 0x1000; }, PICK, 3, 0xFF},
        {"outer band, aim 0x0C00 picks", [](scene& s) { s.dist = 0x90000, s.aim = 0x0C00; }, PICK, 3, 0},
        {"outer band, aim 0x0BFF: no point", [](scene& s) { s.dist = 0x90000, s.aim = 0x0BFF; }, NONE, 0, 0},
        {"inner band, aim below the limit: no point", [=](scene& s) { s.dist = 0x8FFFF, s.aim = five ? 0x17FF : 0x0FFF; }, NONE, 0, 0},
        {"inner band, aim at the limit picks", [=](scene& s) { s.dist = 0x8FFFF, s.aim = five ? 0x1800 : 0x1000; }, PICK, 3, 0},
    };
}

TEST_F(Route, Kind2DecideAndChooserDecisionTable) {
    std::vector<row> rows = shared_rows(k2);
    // With the reset stubbed, kind 2's RESET rows prove only that the reset is reached. Its stores
    // are checked in the test that registers the real routine.
    const std::vector<row> own = decide_rows(k2);
    rows.insert(rows.end(), own.begin(), own.end());
    run_rows(k2, rows);
}

TEST_F(Route, Kind5DecideAndChooserDecisionTable) {
    std::vector<row> rows = shared_rows(k5);
    const std::vector<row> own = decide_rows(k5);
    rows.insert(rows.end(), own.begin(), own.end());
    // Added here because the hold-off constant and the unit count belong to kind 5 alone. The
    // cooldown of 179 is its 180 after the tail's first count.
    rows.push_back({"hold-off at the constant: its own reset, cooldown 179", [](scene& s) { s.hold = 77; }, RESET, 0, -1, 16});
    run_rows(k5, rows);
}

// The route test, run as a behaviour while no point is held: it jumps into
// the chooser, whose rts returns to the manager, or into the timers reset.
TEST_F(Route, RouteTestEntersTheChooserOrResets) {
    for (const route_kind* rk : {&k2, &k5}) {
        const bool five = rk->kind == 5;
        // Both kinds have the route test 0x86 bytes past the decide routine: 0x019ee2 for kind 2
        // and 0x01f40e for kind 5.
        const uint32_t entry = rk->entry + 0x86;
        // No row sets a held point, so a run that passes the route test goes through the no-point
        // path of the chooser. The margin row for 0x8000 splits the kinds: kind 5 takes it as
        // negative and resets, kind 2 wraps and picks.
        const std::vector<row> rows = {
            {"margin 0x0280: the chooser", [](scene& s) { s.own = 0x0580, s.dist = 0x10000; }, PICK, 3, 0},
            {"margin 0x027F, near: reset", [](scene& s) { s.own = 0x0581, s.dist = 0x3FFFF; }, RESET},
            {"margin 0x8000", [](scene& s) { s.own = 0x0100, s.strength = 0x8100, s.dist = 0x3FFFF; }, five ? RESET : PICK, 3, five ? -1 : 0xFF},
            {"0x240000: the chooser", [](scene& s) { s.own = 0x0700, s.dist = 0x240000, s.aim = 0x2000; }, PICK, 3, 0xFF},
            {"facing 0x7000, aim 0x0FFF: reset", [](scene& s) { s.own = 0x0700, s.dist = 0x23FFFF, s.facing = 0x7000, s.aim = 0x0FFF; }, RESET},
            {"facing 0x6FFF: the chooser", [](scene& s) { s.own = 0x0700, s.dist = 0x40000, s.facing = 0x6FFF, s.aim = 0x2000; }, PICK, 3, 0},
            {"aim 0x1000: the chooser", [](scene& s) { s.own = 0x0700, s.dist = 0x40000, s.facing = 0x7000, s.aim = 0x2000; }, PICK, 3, 0},
        };
        for (const row& r : rows) {
            scene s;
            r.tweak(s);
            build(*rk, s);
            hx_result res = rfx::run(entry);
            // The route test writes no state copy: the manager's decide does.
            set_w(STATE_COPY, uint16_t(s.state));
            expect_outcome(*rk, s, r, res);
        }
    }
}

// A pick's stores in order; the flag byte and the state -1 first, the
// cooldown (when running) counted down last.
TEST_F(Route, StoreOrderOfAPickAndOfAReset) {
    for (const route_kind* rk : {&k1, &k4, &k7, &k2, &k5}) {
        scene s;
        // State 4 with area byte 2 is an arrival, and 0x400000 is far enough to pick at once, so
        // the run covers the whole path from the held point to the new aim.
        s.state = 4, s.dist = 0x400000;
        build(*rk, s);
        hx_result res = rfx::run(rk->entry);
        ASSERT_TRUE(res.returned);
        // STATE appears twice: first -1 as the choice begins, then 12 for point 3. COOLDOWN is
        // absent because it is 0 in this scene and the tail then stores nothing.
        std::vector<uint32_t> want = {STATE_COPY, STATE, rk->flag, STATE, mirror(-116), AIM_COUNT, mirror(-76), mirror(-74), mirror(-90)};
        // Position 1 is right after the state copy. Kind 4's extra store goes in behind this one,
        // so the two inserts must stay in this order.
        want.insert(want.begin() + 1, FRAMES);                       // counted up
        if (rk->kind == 4) want.insert(want.begin() + 2, FRAMES);    // and cleared by the no-point test
        EXPECT_EQ(rfx::write_order(), want) << rk->kind;
    }
    // Kind 2 is left out because its reset is a stub here and would make none of these stores.
    for (const route_kind* rk : {&k1, &k4, &k7, &k5}) {
        scene s;
        s.hold = rk->konst;
        build(*rk, s);
        hx_result res = rfx::run(rk->entry);
        ASSERT_TRUE(res.returned);
        // The hold-off is counted down before the reset's own stores. The second COOLDOWN is the
        // tail taking one off the value just stored.
        const std::vector<uint32_t> want = {STATE_COPY, mirror(-18), FRAMES, COOLDOWN, STATE, mirror(-92), mirror(-94), COOLDOWN};
        EXPECT_EQ(rfx::write_order(), want) << rk->kind;
    }
}

// Kind 2's decide runs on into the timers reset, which is another routine's:
// the jump reaches it with only the manager's return on the stack, and with
// the real one the tail leaves the cooldown at 119.
TEST_F(Route, Kind2TimersResetIsReachedByJumpAndEndsInTheChooserTail) {
    scene s;
    s.hold = k2.konst;
    build(k2, s);
    hx_result res = rfx::run(k2.entry);
    ASSERT_TRUE(res.returned);
    EXPECT_TRUE(res.balanced);
    ASSERT_EQ(hx_calls_to(rfx::RESET2), 1);
    // One long on the stack, the manager's return address. A call in place of the jump would have
    // pushed a second one and shown SP - 8.
    EXPECT_EQ(hx_calls.back().a[7], okt::SP - 4);
    // The hold-off was already counted down, 90 to 89, before the jump.
    EXPECT_EQ(w(mirror(-18)), k2.konst - 1);

    // Reaches the real reset both ways: from the decide routine by the hold-off, and from the
    // route test by a margin of 0x027F at a near distance.
    for (bool via_test : {false, true}) {
        scene t;
        if (via_test) t.own = 0x0581, t.dist = 0x3FFFF;
        else t.hold = k2.konst;
        build(k2, t, true);
        res = rfx::run(via_test ? k2.entry + 0x86 : k2.entry);
        ASSERT_TRUE(res.returned);
        EXPECT_TRUE(res.balanced);
        // The reset stores 120, so 119 proves that it continued into the chooser's tail.
        EXPECT_EQ(w(COOLDOWN), 119);
        EXPECT_EQ(w(STATE), 0xFFFF);
        EXPECT_EQ(w(FRAMES), 0);
        EXPECT_EQ(w(mirror(-92)), 0);
        EXPECT_EQ(w(mirror(-94)), 120);
    }
}

// Budget checks at the calls and the backward branches only: the decide's
// jump back to the timers reset checks, its run into the chooser does not;
// the pick loop's branch back checks once per candidate.
TEST_F(Route, ChecksTheBudgetAtCallsAndBackwardBranches) {
    // Static so that the hook can count without capturing anything. It keeps its value between
    // cases and is therefore cleared before each run.
    static int checks;
    struct check_case {
        const route_kind* rk;
        std::function<void(scene&)> tweak;
        int want;
    };
    // The eight checks of a plain pick come to 1 + 2 + 2 + 2 + 1 in the order listed. A change to
    // the default candidate list changes this count.
    const check_case cases[] = {
        // driver, grid, bne back to the reset
        {&k5, [](scene& s) { s.state = 0, s.grid = 1; }, 3},
        {&k1, [](scene& s) { s.state = 0, s.grid = 1; }, 3},
        // kind 2: the same, the jump to the reset stub checks too
        {&k2, [](scene& s) { s.state = 0, s.grid = 1; }, 3},
        // driver, two atan2 and two random calls, two loop-backs, the aim's atan2
        {&k1, {}, 8},
        {&k2, {}, 8},
    };
    for (const check_case& cc : cases) {
        scene s;
        if (cc.tweak) cc.tweak(s);
        build(*cc.rk, s);
        checks = 0;
        qvm_rt.trace_on = true;
        qvm_rt.trace_hook = [] { checks++; };
        hx_opts o;
        o.sp = okt::SP;
        o.per_slice = 1;
        hx_result res = hx_run(qvm_rt, cc.rk->entry, o);
        // Switched off before the assertions, because a failing ASSERT_TRUE leaves the test at
        // once and would leave tracing on for later tests.
        qvm_rt.trace_on = false;
        ASSERT_TRUE(res.returned);
        EXPECT_EQ(checks, cc.want) << cc.rk->kind;
    }
}

// Every listed case of the two files enters its function: run from each
// with the callees stubbed, none is refused as no known instruction.
TEST_F(Route, EveryListedCaseIsACaseOfItsFunction) {
    struct fn_list {
        const qv_fn_desc* descs;
        uint32_t n;
    };
    for (const fn_list& fl : {fn_list{master_obj_pursue_fns, master_obj_pursue_fns_n},
                              fn_list{master_obj_route_fns, master_obj_route_fns_n}}) {
        const qv_fn_desc* descs = fl.descs;
        const uint32_t n = fl.n;
        for (uint32_t i = 0; i < n; i++) {
            for (uint32_t k = 0; k < descs[i].ncases; k++) {
                const uint32_t at = descs[i].cases[k];
                // A new board for each case, since the run before may have stopped halfway and
                // left memory and registers in any state.
                x68t_fresh();
                ASSERT_TRUE(hx_register(qvm_rt, master_obj_pursue_fns, master_obj_pursue_fns_n));
                ASSERT_TRUE(hx_register(qvm_rt, master_obj_route_fns, master_obj_route_fns_n));
                hx_stub_all(qvm_rt, {rfx::AIM_CABINET, rfx::LEAD6, rfx::LEAD7, rfx::LATERAL, okt::GRID, okt::ATAN2, rfx::RANDOM, rfx::RESET2});
                hx_fill_registers(qvm_cpu);
                hx_opts o;
                o.sp = okt::SP;
                // One slice of 400 units is enough to enter the case and puts an end to a run that
                // loops on the pattern in the registers. How the run ends does not matter, so its
                // result is dropped.
                o.per_slice = 400;
                o.max_slices = 1;
                (void)hx_run(qvm_rt, at, o);
                // Only a trap that names the entry address itself counts. Traps elsewhere can come
                // from entering the middle of a routine with pattern registers.
                for (const x68t_trap& t : x68t_traps) {
                    EXPECT_NE(t.to, at) << descs[i].name << " " << std::hex << at << " " << t.text;
                }
            }
        }
    }
}

}  // namespace

}  // namespace route_test
