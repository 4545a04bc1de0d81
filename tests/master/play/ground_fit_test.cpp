// The target record's ground fit against a map-lookup stub keyed on the
// point it is handed in 0x101780 and a synthetic slope table.
#include "tests/master/play/hits_fixture.h"

#include <map>

namespace ground_fit_test {

namespace {

using namespace hf;

// Checks a routine that fits a record to the ground: it turns four corner points by the heading,
// reads a map value at each and derives a height and two tilts. The expected results are worked
// out with the same integer steps, so truncation and 16-bit wrapping must agree exactly. The
// corner values go into ground before the run, and cell() serves them by point, so a misplaced
// corner reads 0. setup() comes before slope_table() and target().
constexpr uint32_t FIT = 0x029EBE, SLOPE = 0x033818;
constexpr uint32_t O = 0x0300;

// Map values by point (x, z); points not listed read 0.
std::map<std::pair<uint16_t, uint16_t>, uint16_t> ground;

// Stands in for the map lookup: takes the point from 0x101780 and 0x101782 and answers in the low
// word of D1, keeping the upper word.
void cell() {
    auto it = ground.find({w(0x101780), w(0x101782)});
    set_d(1, (d(1) & 0xFFFF0000u) | (it == ground.end() ? 0 : it->second));
}

// Slope table words: 0x1000 + byte offset.
void slope_table() {
    // Offset 1600 is included because slope() limits its index to that value.
    for (uint16_t i = 0; i <= 1600; i += 2) hx_rom_w16(BOARD_MASTER, SLOPE + i, uint16_t(0x1000 + i));
}
// The tilt expected for a difference of map values. For -170: 170 * 200 >> 6 is 531, made even
// 530, so the entry is 0x1212 and the tilt 0x0484. A difference of 0 or more negates the entry
// before the shift.
int16_t slope(int16_t diff) {
    uint32_t m = uint16_t(diff < 0 ? -diff : diff);
    m = (m * 200) >> 6;
    // Reached from a difference of 512 on, since 512 * 200 >> 6 is exactly 1600.
    if (m >= 1600) m = 1600;
    // The table holds words, so the byte offset has to be even.
    auto t = int16_t(0x1000 + (m & 0xFFFE));
    if (diff >= 0) t = int16_t(-t);
    return int16_t(t >> 2);
}

void target(uint16_t heading) {
    set_w(0x900216, O);
    set_w(0x900222, 5);
    // The record is fitted only if its state word +20 allows it and its word +80 equals 0x900222;
    // both hold here, and the last test breaks them one at a time.
    set_w(rec(O, 20), 4);
    set_w(rec(O, 80), 5);
    set_w(rec(O, 0), 0x1000);
    set_w(rec(O, 2), 0x2000);
    set_w(rec(O, 10), heading);
}

struct fit_case {
    uint16_t heading;
    uint16_t m[4];   // map values at P1-P4
};

TEST(GroundFit, CornersHeightAndTiltsOfTheTargetRecord) {
    const fit_case cases[] = {
        {0x0000, {100, 100, 100, 100}},
        {0x0000, {0, 40, 200, 10}},
        {0xC000, {0xFFF0, 0x7FFF, 0x7FFF, 3}},   // the sum wraps at 16 bits
        {0x2000, {500, 0, 0, 700}},              // |diff| of 512 or more: the table's last entry
    };
    for (const fit_case& k : cases) {
        setup({FIT}, {{LOOKUP, lookup_unit}, {CELL, cell}});
        slope_table();
        target(k.heading);
        // The half terms: the direction of -heading times 128, upper words.
        uint32_t u = unit(uint16_t(-k.heading));
        // At heading 0 the low word is 32767, so cc is 63 and hh is 0. The corners then lie at
        // (-63, -63), (63, -63), (-63, 63) and (63, 63) from the record.
        auto cc = int16_t((int16_t(u) * 128) >> 16), hh = int16_t((int16_t(u >> 16) * 128) >> 16);
        const std::pair<int, int> offs[4] = {{hh - cc, -cc - hh}, {cc + hh, hh - cc}, {-cc - hh, cc - hh}, {cc - hh, cc + hh}};
        ground.clear();
        // The keys are cut to 16 bits like the words the stub reads.
        for (int i = 0; i < 4; i++) ground[{uint16_t(0x1000 + offs[i].first), uint16_t(0x2000 + offs[i].second)}] = k.m[i];
        hx_run_returning(qvm_rt, FIT, SP);
        EXPECT_EQ(w(0x101A36), uint16_t(cc)) << k.heading;
        EXPECT_EQ(w(0x101A3A), uint16_t(cc));
        EXPECT_EQ(w(0x101A34), uint16_t(hh));
        EXPECT_EQ(w(0x101A38), uint16_t(hh));
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(w(wrk(O, 16 + 6 * i)), uint16_t(0x1000 + offs[i].first)) << "P" << i + 1;
            EXPECT_EQ(w(wrk(O, 18 + 6 * i)), uint16_t(0x2000 + offs[i].second));
            EXPECT_EQ(w(wrk(O, 20 + 6 * i)), k.m[i]);
        }
        auto m1 = int16_t(k.m[0]), m2 = int16_t(k.m[1]), m3 = int16_t(k.m[2]), m4 = int16_t(k.m[3]);
        // The sum is cut to a signed word before the division. In the third case it is 65521,
        // which becomes -15, then -4 after the shift, and -79 with the 75 taken off.
        EXPECT_EQ(w(wrk(O, 0)), uint16_t((int16_t(m2 + m1 + m4 + m3) >> 2) - 75));
        // Compares the corner pair P1, P2 with P3, P4; the next tilt compares P1, P3 with P2, P4.
        EXPECT_EQ(w(wrk(O, 2)), uint16_t(slope(int16_t(m2 + m1 - m4 - m3))));
        EXPECT_EQ(w(wrk(O, 4)), uint16_t(slope(int16_t(m1 + m3 - m2 - m4))));
        EXPECT_EQ(hx_calls_to(CELL), 4);
        EXPECT_EQ(qv_a(qvm_cpu, 3), WORK);
        EXPECT_EQ(qv_a(qvm_cpu, 0), SLOPE);
    }
}

TEST(GroundFit, EqualValuesGiveTheFirstSlopeEntryNegated) {
    setup({FIT}, {{LOOKUP, lookup_unit}, {CELL, [] { set_d(1, 0x0123); }}});
    slope_table();
    target(0x1234);
    hx_run_returning(qvm_rt, FIT, SP);
    EXPECT_EQ(w(wrk(O, 0)), 0x0123 - 75);
    // Both differences are 0, which counts as positive: entry 0x1000 negated and shifted gives
    // -0x400.
    EXPECT_EQ(w(wrk(O, 2)), uint16_t(-0x1000 >> 2));
    EXPECT_EQ(w(wrk(O, 4)), uint16_t(-0x1000 >> 2));
}

TEST(GroundFit, AnInactiveRecordOrOneOfTheOtherSideIsLeftAlone) {
    for (int which : {0, 1}) {
        setup({FIT}, {{LOOKUP, lookup_unit}, {CELL, cell}});
        target(0);
        // 0xFFF9 has bits 1 and 2 clear and all the others set, so no other bit can make the
        // record count as active.
        if (which == 0) set_w(rec(O, 20), 0xFFF9);
        else set_w(rec(O, 80), 6);
        // Removes what the preparation logged, so that written() speaks for the run alone.
        hx_writes.clear();
        hx_run_returning(qvm_rt, FIT, SP);
        EXPECT_TRUE(hx_calls.empty()) << which;
        EXPECT_TRUE(written().empty()) << "not even the half terms";
    }
}

}  // namespace

}  // namespace ground_fit_test
