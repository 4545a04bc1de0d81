// The timed marker list (four records at 0x900F00) and the single marker
// over point P (countdown 0x902706): a record's life from 46 to free, the
// shape held at 1025, the vectors, the zoom and attribute of the depth, the
// clears of a free record.
#include <algorithm>

#include "tests/slave/markers/marker_fixture.h"

namespace timed_marker_list_test {

namespace {

using namespace marker_t;

constexpr uint32_t F00 = 0x01B436, F00_VECTOR = 0x01B500, F00_DRAW = 0x01B544, F00_ANIMATE = 0x01B588,
                   F00_ATTR = 0x01B5AA, F00_HOOK_IN = 0x01B5E2, F00_HOOK_OUT = 0x01B606;
constexpr uint32_t P1 = 0x01B62A, P1_VECTOR = 0x01B6FA, P1_DRAW = 0x01B740, P1_ANIMATE = 0x01B786,
                   P1_ATTR = 0x01B7AE, P1_HOOK_IN = 0x01B7E6, P1_HOOK_OUT = 0x01B80A;
constexpr uint32_t LIST = 0x900F00, RECORDS = 0x904000, F00_DEPTH = 0x10FCB6;
constexpr uint32_t P1_COUNT = 0x902706, P1_SHAPE = 0x10FD1E, P1_DEPTH = 0x10FD1C;
constexpr uint32_t CAM = 0x900808, POINT_P = 0x900800;

const hx_addrs f00_all{F00, F00_VECTOR, F00_DRAW, F00_ANIMATE, F00_ATTR, F00_HOOK_IN, F00_HOOK_OUT};
const hx_addrs p1_all{P1, P1_VECTOR, P1_DRAW, P1_ANIMATE, P1_ATTR, P1_HOOK_IN, P1_HOOK_OUT};

void record(uint32_t i, uint16_t offset, uint16_t count, uint16_t shape) {
    set_w(LIST + 8 * i, offset);
    set_w(LIST + 8 * i + 2, count);
    set_w(LIST + 8 * i + 4, shape);
    set_w(LIST + 8 * i + 6, 0x6666);
}

// Countdown 46 in record 1: one waiting frame (shape 1003, stepped on that
// odd frame), then 45 showing frames with the shape rising on odd frames and
// held at 1025; the record reads 0 after them and is cleared the frame after.
TEST(SlaveTimedMarkerList, Countdown46GivesOneWaitingAnd45ShowingFrames) {
    markers(f00_all, on_screen(5, 6));
    hx_log_writes(false);
    rotated(0, 0, 1024);
    for (uint32_t i = 0; i < 4; i++) record(i, 0, 0, 0);
    record(1, 0x0100, 46, 0);
    int waiting = 0, showing = 0;
    uint16_t shape = 0, top = 0;
    for (uint16_t f = 1; f <= 47; f++) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        set_w(FRAME_COUNT, f);
        list_at(0);
        uint16_t before = w(LIST + 12);
        run(F00);
        if (f <= 46) {
            EXPECT_EQ(w(LIST + 10), 46 - f);
            EXPECT_EQ(w(LIST + 8), 0x0100);
        }
        if (w(COUNT) == 0) {
            if (f == 1) waiting++;
            continue;
        }
        showing++;
        ASSERT_EQ(w(COUNT), 1);
        EXPECT_EQ(entry_at(0), ent(before, 517, 271, 90, 90, 0));
        top = std::max(top, entry_at(0).shape);
        shape = w(LIST + 12);
    }
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(showing, 45);
    EXPECT_EQ(top, 1025);
    EXPECT_EQ(shape, 1025) << "held for the last frames";
    // Frame 47 read 0: +0, +2 and +4 cleared, +6 untouched.
    EXPECT_EQ(w(LIST + 8), 0);
    EXPECT_EQ(w(LIST + 10), 0);
    EXPECT_EQ(w(LIST + 12), 0);
    EXPECT_EQ(w(LIST + 14), 0x6666);
}

// A start below 46 skips the waiting frame: the shape goes on from +4, and a
// step to 1026 is pulled back to 1025.
TEST(SlaveTimedMarkerList, StartBelow46ContinuesFromTheStaleShape) {
    struct {
        uint16_t shape;
        bool odd;
        uint16_t after;
    } cases[] = {{4, true, 5}, {4, false, 4}, {1024, true, 1025}, {1025, true, 1025}, {0x8402, true, 0x8403}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << k.shape << " odd " << k.odd);
        markers(f00_all, on_screen(0, 0), k.odd);
        rotated(0, 0, 1024);
        record(2, 0x0200, 10, k.shape);
        run(F00);
        expect_appended(3, {ent(k.shape, 512, 264, 90, 90, 0)});
        EXPECT_EQ(w(LIST + 20), k.after);
        EXPECT_EQ(w(LIST + 18), 9);
    }
}

// The object's vector: 2 (x - camera x), y + camera y + 50 (the +8 word not
// negated), -2 (z - camera z); D5 the record offset.
TEST(SlaveTimedMarkerList, ObjectVectorAddsCameraYAndFifty) {
    markers({F00_VECTOR});
    qv_set_a(qvs_cpu, 4, LIST);
    qv_set_a(qvs_cpu, 5, RECORDS);
    qv_set_d(qvs_cpu, 6, 0xABCD0010u);
    record(2, 0x0300, 1, 0);
    set_w(RECORDS + 0x300, 100);
    set_w(RECORDS + 0x302, 40);
    set_w(RECORDS + 0x308, 7);
    set_w(CAM, 30);
    set_w(CAM + 2, 0xFFF0);   // -16
    set_w(CAM + 4, 50);
    run(F00_VECTOR);
    EXPECT_EQ(w(REL), 140);
    EXPECT_EQ(w(REL + 2), uint16_t(7 - 16 + 50));
    EXPECT_EQ(w(REL + 4), 20);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 5), 0x0300);
}

// A free record is cleared +0, +2, +4 in that order, every frame, and the
// four records in list order; nothing else is written.
TEST(SlaveTimedMarkerList, EmptyListClearsEachRecordInOrder) {
    markers(f00_all);
    for (uint32_t i = 0; i < 4; i++) record(i, uint16_t(0x100 * i + 8), 0, uint16_t(1000 + i));
    hx_writes.clear();
    run(F00);
    std::vector<uint32_t> got;
    for (const hx_write_rec& r : hx_writes) {
        if (r.addr < SP - 16 || r.addr >= SP) got.push_back(r.addr);
    }
    std::vector<uint32_t> want;
    for (uint32_t i = 0; i < 4; i++) want.insert(want.end(), {LIST + 8 * i, LIST + 8 * i + 2, LIST + 8 * i + 4});
    EXPECT_EQ(got, want);
    for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(w(LIST + 8 * i + 6), 0x6666);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 6), 32);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
}

// The depth after the rotation: none drawn at 0, below 0 and at 2 (the zoom's
// bit 15), 287 at 1 (the divu overflow) and up to 321, 90 at 1024; the
// attribute by the depth bands; off screen nothing drawn. The shape step and
// the decrement run every time.
TEST(SlaveTimedMarkerList, DepthGivesZoomAndAttributeOrNoDraw) {
    struct {
        int16_t z;
        persp p;
        bool drawn;
        uint16_t zoom, attr;
    } cases[] = {
        {1, on_screen(0, 0), true, 287, 6},     {2, on_screen(0, 0), false, 0, 0},
        {3, on_screen(0, 0), true, 287, 6},     {321, on_screen(0, 0), true, 287, 48},
        {1024, on_screen(0, 0), true, 90, 0},   {8191, on_screen(0, 0), true, 11, 6},
        {8192, on_screen(0, 0), true, 11, 7},   {4160, on_screen(0, 0), true, 22, 48},
        {0, on_screen(0, 0), false, 0, 0},      {-5, on_screen(0, 0), false, 0, 0},
        {1024, off_screen(), false, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "z " << k.z << " d0 " << k.p.d0);
        markers(f00_all, k.p, true);
        rotated(3, 4, k.z);
        record(0, 0, 20, 1010);
        run(F00);
        EXPECT_EQ(w(F00_DEPTH), uint16_t(k.z));
        EXPECT_TRUE(hx_calls_match({{PERSPECTIVE, {{HX_D0, 3, HX_W}, {HX_D1, 4, HX_W}, {HX_D2, uint16_t(k.z), HX_W}}}},
                                   {.only_listed = true}));
        if (k.drawn) {
            expect_appended(3, {ent(1010, 512, 264, k.zoom, k.zoom, k.attr)});
        } else {
            EXPECT_EQ(w(COUNT), 3);
        }
        EXPECT_EQ(w(LIST + 4), 1011);
        EXPECT_EQ(w(LIST + 2), 19);
    }
}

// The single marker: P at the camera gives the vector (0, 2 camera y + 50, 0).
TEST(SlaveMarkerP1, PointAtTheCameraGivesTwiceCameraYPlusFifty) {
    markers({P1_VECTOR});
    for (uint32_t i = 0; i < 3; i++) {
        set_w(POINT_P + 2 * i, uint16_t(-300 + 200 * int(i)));
        set_w(CAM + 2 * i, uint16_t(-300 + 200 * int(i)));
    }
    run(P1_VECTOR);
    EXPECT_EQ(w(REL), 0);
    EXPECT_EQ(w(REL + 2), uint16_t(2 * -100 + 50));
    EXPECT_EQ(w(REL + 4), 0);
}

// The countdown: 0 clears the countdown and the shape; 46 (also written over
// a running marker) sets 1003, steps it on an odd frame and waits; below 46
// it draws {shape, 0, x, y, zoom, zoom, attribute, 0} with the depth at
// 0x10FD1C. One pass: D6 = 8, D7 = -1 afterwards.
TEST(SlaveMarkerP1, CountdownClearsRestartsOrDraws) {
    struct {
        uint16_t count, shape;
        bool odd;
        uint16_t count_after, shape_after;
        bool drawn;
    } cases[] = {
        {0, 1012, true, 0, 0, false},         {46, 1012, true, 45, 1004, false},
        {46, 1012, false, 45, 1003, false},   {20, 1012, true, 19, 1013, true},
        {1, 1025, true, 0, 1025, true},       {0x8000, 7, false, 0x7FFF, 1003, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "count " << k.count << " odd " << k.odd);
        markers(p1_all, on_screen(-12, 248), k.odd);
        rotated(1, 2, 512);
        st::set_w(P1_COUNT, k.count);
        set_w(P1_SHAPE, k.shape);
        hx_result r = run(P1);
        EXPECT_EQ(w(P1_COUNT), k.count_after);
        EXPECT_EQ(w(P1_SHAPE), k.shape_after);
        if (k.drawn) {
            EXPECT_EQ(w(P1_DEPTH), 512);
            expect_appended(3, {ent(k.shape, 500, 594, 180, 180, 48)});
        } else {
            EXPECT_EQ(w(COUNT), 3);
        }
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 6), 8);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
        EXPECT_TRUE(r.balanced);
    }
}

// Both are bracketed by their hooks, first and last, whatever the path.
TEST(SlaveMarkerP1, HooksComeFirstAndLast) {
    struct {
        uint32_t entry, hook_in, hook_out, count;
    } cases[] = {{F00, F00_HOOK_IN, F00_HOOK_OUT, LIST + 2}, {P1, P1_HOOK_IN, P1_HOOK_OUT, P1_COUNT}};
    for (const auto& k : cases) {
        for (uint16_t n : {0, 46, 5}) {
            SCOPED_TRACE(testing::Message() << std::hex << k.entry << " count " << n);
            markers({k.entry}, on_screen(0, 0));
            st::set_w(k.count, n);
            run(k.entry);
            ASSERT_GE(hx_calls.size(), 2u);
            EXPECT_EQ(hx_calls.front().addr, k.hook_in);
            EXPECT_EQ(hx_calls.back().addr, k.hook_out);
        }
    }
}

}  // namespace

}  // namespace timed_marker_list_test
