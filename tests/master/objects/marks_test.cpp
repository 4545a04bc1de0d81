// The record flag setter and the facing marks over synthetic records: the
// range words, the game stamp, the window and the distance limits.
#include <vector>

#include "tests/master/objects/objects_fixture.h"

namespace marks_test {

namespace {

using namespace ot;

// Checks three routines that work on records through their shared and mirror words. One writes a
// flag value over the whole range, one marks the nearest record that faces the own vehicle, and
// one marks a single record by its angle. Expected angles are built backwards: a test picks the
// relative angle r and stores r + 0x8000 + heading in mirror +72, from which the routine must
// recover r. Records outside the range hold values that would show a scan running too far.
constexpr uint32_t FLAGS_10 = 0x017C6C, MARK_NEAREST = 0x017CB0, REL_ANGLE = 0x017E58;
constexpr uint32_t STAMP = 0x900222, WIN_SHIFT = 0x101C22, WIN_WIDTH = 0x101C24;

// The stored count is one less than the number of records, so count 0 still writes one. Count 2
// covers 0x200 to 0x400, leaves D4 at 0x500 and takes 5 + 9 + 1 units.
TEST_F(Objects, FlagSetterWritesTenIntoEveryRecordOfTheRange) {
    for (uint16_t count : {uint16_t(0), uint16_t(2)}) {
        fresh();
        range(0x0200, count);
        for (uint32_t o = 0x100; o <= 0x600; o += 0x100) {
            set_w(rec(o, 20), 0x1234);
            set_w(rec(o, 80), 0x4321);
        }
        hx_fill_registers(qvm_cpu);
        hx_result r = run(FLAGS_10);
        std::set<uint32_t> want;
        for (uint32_t o = 0x200; o <= 0x200 + 0x100u * count; o += 0x100) want.insert(rec(o, 20));
        EXPECT_EQ(written(), want) << count;
        for (uint32_t o = 0x100; o <= 0x600; o += 0x100) {
            EXPECT_EQ(w(rec(o, 20)), want.count(rec(o, 20)) ? 10 : 0x1234) << std::hex << o;
            EXPECT_EQ(w(rec(o, 80)), 0x4321);
        }
        qv_cpu& c = qvm_cpu;
        EXPECT_EQ(qv_a(c, 2) & 0xFFFFFF, 0x904000u);  // A2
        EXPECT_EQ(qv_d<uint16_t>(c, 0), 10);                             // D0.w
        EXPECT_EQ(qv_d<uint16_t>(c, 1), 0);                              // D1.w
        EXPECT_EQ(qv_d<uint16_t>(c, 4), 0x300 + 0x100 * count);          // one record past the range
        EXPECT_EQ(qv_d<uint16_t>(c, 7), 0xFFFF);
        // The mask names what may change: D0, D1, D4, D7 and A2. Every other register must still
        // hold the fill pattern.
        hx_expect_kept(c, 0xFF & ~((1u << 0) | (1u << 1) | (1u << 4) | (1u << 7)), 0x7F & ~(1u << 2));
        EXPECT_EQ(r.insns, 5 + 3 * (count + 1) + 1);
    }
}

// A record of the nearest-mark scan: r is the angle at which it sees the own
// vehicle (mirror +72 is set to r + 0x8000 + its heading).
struct mark_rec {
    uint16_t off, flags, stamp;
    int r;
    uint32_t dist;
};
struct mark_case {
    const char* what;
    std::vector<mark_rec> recs;
    int marked;   // offset of the marked record, -1 for none
};

// A record is inside the window when r + 4096, taken as an unsigned word, is below 8192. So -4096
// gives 0 and passes, 4095 gives 8191 and passes, 4096 gives 8192 and fails, and -4097 wraps to
// 0xFFFF and fails. The distance must be strictly below the best so far, which starts at
// 0x01000000; that is why the first of two equals wins.
const mark_case mark_cases[] = {
    {"nearest wins", {{0x200, 2, 7, 0, 0x5000}, {0x300, 4, 7, 100, 0x4000}, {0x400, 6, 7, -100, 0x4800}}, 0x300},
    {"equal distance: the first visited", {{0x200, 2, 7, 0, 0x4000}, {0x300, 2, 7, 0, 0x4000}}, 0x200},
    {"distance 0x01000000 is never marked", {{0x200, 2, 7, 0, 0x01000000}}, -1},
    {"distance 0x00FFFFFF is", {{0x200, 2, 7, 0, 0x00FFFFFF}}, 0x200},
    {"r = -4096 passes", {{0x200, 2, 7, -4096, 0x100}}, 0x200},
    {"r = +4095 passes", {{0x200, 2, 7, 4095, 0x100}}, 0x200},
    {"r = +4096 does not", {{0x200, 2, 7, 4096, 0x100}}, -1},
    {"r = -4097 does not", {{0x200, 2, 7, -4097, 0x100}}, -1},
    {"r = 0x8000 does not", {{0x200, 2, 7, 0x8000, 0x100}}, -1},
    {"inactive record skipped", {{0x200, 0x19, 7, 0, 0x100}, {0x300, 2, 7, 0, 0x200}}, 0x300},
    {"other game's record skipped", {{0x200, 2, 6, 0, 0x100}, {0x300, 2, 7, 0, 0x200}}, 0x300},
    {"nothing in the window", {{0x200, 0, 7, 0, 0x100}, {0x300, 2, 8, 0, 0x100}, {0x400, 2, 7, 5000, 0x100}}, -1},
};

TEST_F(Objects, NearestMarkTakesTheNearestFacingRecordOfTheCurrentGame) {
    for (const mark_case& k : mark_cases) {
        SCOPED_TRACE(k.what);
        fresh();
        set_w(STAMP, 7);
        set_w(WIN_SHIFT, 4096);
        set_w(WIN_WIDTH, 8192);
        range(0x200, 2);
        for (uint32_t o = 0x100; o <= 0x500; o += 0x100) {   // 0x100 and 0x500 lie outside the range
            set_w(mir(o, 96), 0x5555);
            set_w(rec(o, 20), 2);
            set_w(rec(o, 80), 7);
            set_l(mir(o, 64), 0x100);   // a qualifying record unless the case sets it
            set_w(rec(o, 10), 0x1111);
            // 0x9111 is 0x8000 above the heading 0x1111, so r is 0 and the records outside the
            // range would qualify if the scan reached them.
            set_w(mir(o, 72), 0x9111);
        }
        for (uint32_t o = 0x200; o <= 0x400; o += 0x100) set_w(rec(o, 20), 0);   // inactive unless listed
        for (const mark_rec& m : k.recs) {
            // The heading differs from record to record, so an angle computed with another
            // record's heading would miss.
            uint16_t heading = uint16_t(0x0700 + m.off);
            set_w(rec(m.off, 20), m.flags);
            set_w(rec(m.off, 80), m.stamp);
            set_w(rec(m.off, 10), heading);
            // For r = -4096 at offset 0x200 the heading is 0x0900 and the stored word is 0x7900.
            set_w(mir(m.off, 72), uint16_t(m.r + 0x8000 + heading));
            set_l(mir(m.off, 64), m.dist);
        }
        hx_writes.clear();
        run(MARK_NEAREST);
        // Every record of the range gets its mark word written, skipped ones too, so a mark from
        // an earlier pass cannot linger.
        std::set<uint32_t> want = {mir(0x200, 96), mir(0x300, 96), mir(0x400, 96)};
        EXPECT_EQ(written(), want);
        for (uint32_t o = 0x200; o <= 0x400; o += 0x100)
            EXPECT_EQ(w(mir(o, 96)), int(o) == k.marked ? 1 : 0) << std::hex << o;
        EXPECT_EQ(w(mir(0x100, 96)), 0x5555);
        EXPECT_EQ(w(mir(0x500, 96)), 0x5555);
        qv_cpu& c = qvm_cpu;
        EXPECT_EQ(qv_d<uint16_t>(c, 5), k.marked < 0 ? 0xFFFF : k.marked);
        // With nothing marked, D6 keeps the starting limit and D5 holds 0xFFFF in place of an
        // offset.
        uint32_t best = 0x01000000;
        for (const mark_rec& m : k.recs)
            if (int(m.off) == k.marked) best = m.dist;
        EXPECT_EQ(qv_d(c, 6), best);
        EXPECT_EQ(qv_d<uint16_t>(c, 7), 0xFFFF);
    }
}

// The mark is 1 from an absolute angle of 1536 upwards and 0 below, and D0 returns that absolute
// value. 0x8000 has no positive counterpart in 16 bits: it stays 0x8000 and must still be marked,
// so the comparison has to be unsigned.
TEST_F(Objects, RelativeAngleMarksARecordThatDoesNotFaceTheOwnVehicle) {
    struct {
        int r;
        uint16_t mark, d0;
    } const cases[] = {
        {0, 0, 0},          {1535, 0, 1535},    {-1535, 0, 1535},   {1536, 1, 1536},
        {-1536, 1, 1536},   {0x7FFF, 1, 0x7FFF}, {0x8000, 1, 0x8000},
    };
    for (const auto& k : cases) {
        fresh();
        // This heading makes the sum for mirror +72 wrap past 0xFFFF: with r = 0 the stored word
        // is 0x4123.
        constexpr uint16_t o = 0x300, heading = 0xC123;
        set_w(mir(o, 96), 0x5555);
        set_w(rec(o, 10), heading);
        set_w(mir(o, 72), uint16_t(k.r + 0x8000 + heading));
        qv_cpu& c = qvm_cpu;
        hx_fill_registers(c);
        qv_set_a(c, 2, SHARED);
        qv_set_a(c, 3, MIRROR);
        qv_set_d<uint16_t>(c, 4, o);
        hx_result r = run(REL_ANGLE);
        EXPECT_EQ(w(mir(o, 96)), k.mark) << k.r;
        EXPECT_EQ(qv_d<uint16_t>(c, 0), k.d0) << k.r;
        EXPECT_EQ(written(), std::set<uint32_t>{mir(o, 96)});
        hx_expect_kept(c, 0xEE, (0xF3) & 0x7Fu);   // D0 and the record registers
        // A negative angle costs one unit more, and so does setting the mark: r = -1536 takes 10,
        // r = 0 takes 8.
        EXPECT_EQ(r.insns, 8 + (int16_t(k.r) < 0) + k.mark);
    }
}

}  // namespace

}  // namespace marks_test
