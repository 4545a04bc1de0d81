// The record-start states and the record-view output with their callees
// stubbed: atan2 records its operands and gives the queued angle, lookup gives
// the long the test sets, isqrt a true square root. The leave path 0x01026A is
// a stub here (the orbit-state tests run the real one).
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_record_starts_fns[];
extern const uint32_t master_record_starts_fns_n;

namespace record_starts_test {

namespace record_start_t {

// Entry points of the five states. A, B, C and E follow one scheme with different constants, while
// D computes its camera in another way and has its own test.
constexpr uint32_t START_A = 0x0105E4, START_B = 0x010702, START_C = 0x010820, START_D = 0x01093E,
                   START_E = 0x010A3A, OUTPUT = 0x010CA0;
constexpr uint32_t SP = 0x10F000;
constexpr uint32_t PLAYBACK = 0x010B9E, ATAN2 = 0x02A0B4, ISQRT = 0x02A1C2, LOOKUP = 0x02A220,
                   APPLY = 0x011754, LIKE = 0x0117B4, SHOT_C = 0x011584, FROM_CAMERA = 0x00BDE4,
                   CAMERA_A = 0x00C210, LEAVE_B = 0x01026A;
// In the exact order expected of OUTPUT. Every camera run of the four tabled states must end with
// the same sequence.
constexpr uint32_t OUTPUT_CALLS[13] = {0x0303F4, 0x02B9C6, 0x02B9E8, 0x02C958, 0x02CA32, 0x02C974, 0x02CA4E,
                                       0x02C812, 0x02F700, 0x02ADEE, 0x02B176, 0x02B26E, 0x02B3C6};
// CAM is the base of a block of words: x at +0, height at +2, z at +4, an angle at +6, the heading
// at +8 and a zero at +10.
constexpr uint32_t STATE = 0x100900, TIMER = 0x100922, PEER = 0x900106, SUBCMD = 0x900002, HUD = 0x900F8E,
                   REC_OFFSET = 0x900A10, VX = 0x100100, VZ = 0x100102, CAM = 0x100E30;

inline uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
inline void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

// Inputs for the stubs are set before a run, and what the routine passed to them is read from the
// vectors afterwards.
class RecordStarts : public ::testing::Test {
protected:
    // The high word scales the x offset of the camera and the low word the z offset. fresh() does
    // not reset it.
    uint32_t lookup_long = 0;
    std::vector<uint16_t> lookup_args;
    std::vector<std::pair<int16_t, int16_t>> atan_args;
    // One entry is used up per atan2 call, in call order; an empty queue gives angle 0.
    std::deque<uint16_t> atan_results;
    std::vector<uint32_t> isqrt_args;
    void SetUp() override { fresh(); }
    // Also called by the tests inside their loops, so that recorded operands and unused angles of
    // one row cannot leak into the next. Anything poked or queued before the call has to be set
    // again after it.
    void fresh() {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_record_starts_fns, master_record_starts_fns_n));
        std::vector<uint32_t> stubs = {PLAYBACK, ATAN2, ISQRT, LOOKUP, APPLY, LIKE, SHOT_C, FROM_CAMERA, CAMERA_A,
                                       LEAVE_B};
        stubs.insert(stubs.end(), std::begin(OUTPUT_CALLS), std::end(OUTPUT_CALLS));
        lookup_args.clear();
        atan_args.clear();
        atan_results.clear();
        isqrt_args.clear();
        hx_stub_all(qvm_rt, stubs, {},
                    {{LOOKUP,
                      [this] {
                          lookup_args.push_back(qv_d<uint16_t>(qvm_cpu, 0));
                          qv_set_d<uint32_t>(qvm_cpu, 0, lookup_long);
                          // A0 comes back changed, so a routine that expects it to survive the
                          // lookup shows up as a wrong result.
                          qv_set_a(qvm_cpu, 0, 0x090000);
                      }},
                     {ATAN2,
                      [this] {
                          atan_args.push_back({int16_t(qv_d<uint16_t>(qvm_cpu, 0)),
                                               int16_t(qv_d<uint16_t>(qvm_cpu, 1))});
                          uint16_t r = 0;
                          if (!atan_results.empty()) {
                              r = atan_results.front();
                              atan_results.pop_front();
                          }
                          qv_set_d<uint16_t>(qvm_cpu, 0, r);
                          // The second operand is destroyed as well: a caller that still needs D1
                          // must have kept its own copy.
                          qv_set_d<uint32_t>(qvm_cpu, 1, 0xBEEF0000);
                      }},
                     {ISQRT, [this] {
                          const uint32_t s = qv_d<uint32_t>(qvm_cpu, 0);
                          isqrt_args.push_back(s);
                          // The root is handed back in D1, and D0 is filled with a pattern so that
                          // reading the result from the wrong register fails.
                          qv_set_d<uint32_t>(qvm_cpu, 1, uint32_t(std::sqrt(double(s))));
                          qv_set_d<uint32_t>(qvm_cpu, 0, 0x5A5A5A5A);
                      }}});
        // 40 is a marker: a test that still finds it afterwards knows the routine did not change
        // the state.
        poke(STATE, 40);
        poke(REC_OFFSET, 0x0300);
    }
    // The record is found through REC_OFFSET as it stands now, so a test with another offset must
    // poke it first. The offset is signed: 0xFF00 is -256 and puts the record at 0x903F00.
    void place(uint16_t vx, uint16_t vz, uint16_t rx, uint16_t rz, uint16_t rheading = 0) {
        poke(VX, vx);
        poke(VZ, vz);
        const uint32_t rec = 0x904000 + int16_t(peek(REC_OFFSET));
        poke(rec, rx);
        poke(rec + 2, rz);
        poke(rec + 10, rheading);
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

// The constants in which the four similar states differ, so that one test body can cover them all.
struct member {
    const char* name;
    uint32_t entry;
    // Direction of the difference given to atan2: record minus vehicle, or the reverse.
    bool rec_minus_vehicle;
    // Factor for the looked-up words; the high word of the product is the camera's offset.
    int16_t k;
    // Whether that offset is taken from the vehicle's position or from the record's.
    bool around_vehicle;
    // hud_at is the timer value, before the count, at which the HUD word changes.
    uint16_t height, first_angle, hud_at;
    uint32_t view;
};
// D is left out because it has neither this camera rule nor a timer.
constexpr member MEMBERS[4] = {
    {"a", START_A, true, 768, true, 0xFDA8, 0xF600, 60, FROM_CAMERA},
    {"b", START_B, false, 768, false, 0xFE70, 0xF800, 90, FROM_CAMERA},
    {"c", START_C, true, 512, false, 0xFF9C, 0x0000, 60, FROM_CAMERA},
    {"e", START_E, false, 768, false, 0xFE00, 0xF800, 90, CAMERA_A},
};

// High word of a signed 16 by 16 bit product. It rounds down, not toward zero: -16384 * 768 gives
// -192, and -1 * 1 gives -1.
int16_t high_of(int16_t a, int16_t b) { return int16_t((int32_t(a) * b) >> 16); }

TEST_F(RecordStarts, CameraSourcePerMember) {
    for (const member& m : MEMBERS) {
        for (uint16_t offset : {0x0300, 0xFF00}) {   // a signed record offset
            SCOPED_TRACE(testing::Message() << m.name << " offset " << offset);
            fresh();
            // Must come after fresh(), which puts 0x0300 back, and before place(), which reads it.
            poke(REC_OFFSET, offset);
            place(0x4000, 0x8000, 0x4100, 0x7E00, 0x1357);
            poke(TIMER, 200);
            atan_results = {0x2345};
            lookup_long = 0xC0004000;   // h -16384, l 16384
            run(m.entry);
            const int16_t dx = m.rec_minus_vehicle ? 0x100 : -0x100, dz = m.rec_minus_vehicle ? -0x200 : 0x200;
            ASSERT_EQ(atan_args.size(), 1u);
            EXPECT_EQ(atan_args[0], std::make_pair(dx, dz));
            ASSERT_EQ(lookup_args.size(), 1u);
            EXPECT_EQ(lookup_args[0], 0xA345u) << "heading + 0x8000";
            EXPECT_EQ(peek(CAM + 8), 0x2345u);
            // For a, both offsets are 192 in size: x is 0x4000 + 192 = 0x40C0 and z is 0x8000 -
            // 192 = 0x7F40. For c the factor 512 gives 128, counted from the record: 0x4180 and
            // 0x7D80.
            const uint16_t bx = m.around_vehicle ? 0x4000 : 0x4100, bz = m.around_vehicle ? 0x8000 : 0x7E00;
            EXPECT_EQ(peek(CAM), uint16_t(bx - high_of(-16384, m.k)));
            EXPECT_EQ(peek(CAM + 4), uint16_t(bz - high_of(16384, m.k)));
            EXPECT_EQ(peek(CAM + 2), m.height);
            EXPECT_EQ(peek(CAM + 6), m.first_angle);
            EXPECT_EQ(peek(CAM + 10), 0u);
            // The heading from atan2 feeds the lookup, so their order is fixed. Only the view call
            // differs between the members.
            std::vector<hx_call_want> calls = {{PLAYBACK}, {ATAN2}, {LOOKUP}, {APPLY}, {LIKE}, {SHOT_C}, {m.view}};
            for (uint32_t o : OUTPUT_CALLS) {
                calls.push_back({o});
            }
            EXPECT_TRUE(hx_calls_match(calls));
            // State e also fills a second block, with the record's own x, z and heading in it.
            if (m.entry == START_E) {
                EXPECT_EQ(peek(0x100BC0), 0x4100u);
                EXPECT_EQ(peek(0x100BC4), 0x7E00u);
                EXPECT_EQ(peek(0x100BC6), 0x1357u);
                EXPECT_EQ(peek(0x100BC2), 0xF800u);
                EXPECT_EQ(peek(0x100BC8), 0xC000u);
                EXPECT_EQ(peek(0x100B00), 0xC000u);
                EXPECT_EQ(peek(0x100BCA), 0u);
                EXPECT_EQ(peek(0x100B04), 0u);
                EXPECT_EQ(peek(0x100BE0), 0u);
            }
        }
    }
}

TEST_F(RecordStarts, SubCommandHudAndTimer) {
    for (const member& m : MEMBERS) {
        struct row { uint16_t timer; bool sub19; };
        // 238 and 237 sit on either side of the sub-command limit, and 0xFFFF shows that the
        // comparison is unsigned. Both hud_at values, 60 and 90, lie below the limit, so 19 is
        // expected there too.
        for (const row r : {row{238, false}, row{237, true}, row{0, true}, row{0xFFFF, false}, row{m.hud_at, true}}) {
            SCOPED_TRACE(testing::Message() << m.name << " timer " << r.timer);
            fresh();
            poke(SUBCMD, 7);
            poke(HUD, 2);
            poke(TIMER, r.timer);
            run(m.entry);
            EXPECT_EQ(peek(SUBCMD), r.sub19 ? 19u : 7u);
            EXPECT_EQ(peek(HUD), r.timer == m.hud_at ? 3u : 2u);
            // A timer that is already 0 wraps to 0xFFFF and the state goes on; the end needs a
            // count from 1 to 0.
            EXPECT_EQ(peek(TIMER), uint16_t(r.timer - 1)) << "only exactly 0 ends";
            EXPECT_EQ(peek(STATE), 40u);
            EXPECT_EQ(peek(0x900000), 3u);
            EXPECT_EQ(peek(0x900220), 2u);
            EXPECT_EQ(peek(0x100870), 6u);
        }
    }
}

TEST_F(RecordStarts, EndActions) {
    for (const member& m : MEMBERS) {
        SCOPED_TRACE(m.name);
        fresh();
        // The next count reaches 0, so a single run performs the end actions.
        poke(TIMER, 1);
        poke(0x906D02, 0, 4);
        poke(0x901F44, 2);
        // -4 as a signed word, which selects the long placed just below 0x00FE70.
        poke(0x901D80, 0xFFFC);
        hx_rom_l(BOARD_MASTER, 0x00FE70 - 4, 0x00123456);
        poke(0x10C46C, 0x4444);
        run(m.entry);
        if (m.entry == START_A) {
            EXPECT_EQ(peek(STATE), 41u);
            EXPECT_EQ(peek(0x901F44), 0u);
            EXPECT_EQ(peek(SUBCMD), 19u);
            EXPECT_EQ(peek(TIMER), 270u);
            // 0 - 17280 is negative; adding the ring's 0x8000 gives 0x3C80.
            EXPECT_EQ(peek(0x10C460, 4), 0x3C80u) << "wraps at the end of the ring";
        } else {
            EXPECT_EQ(peek(STATE), 43u);
            EXPECT_EQ(peek(TIMER), 480u);
            EXPECT_EQ(peek(0x10C46E), 360u);
            EXPECT_EQ(peek(0x100950, 4), 0x00123456u) << "a signed arena offset";
            EXPECT_EQ(peek(0x10C46A), 1u);
            EXPECT_EQ(peek(0x10C46C), 0u);
            EXPECT_EQ(peek(0x901F44), 2u);
        }
    }
    // No fresh() here, so the timer left by the last member is set again. This position is above
    // 17280, and the subtraction needs no wrap.
    poke(TIMER, 1);
    poke(0x906D02, 0x7FC0, 4);
    run(START_A);
    EXPECT_EQ(peek(0x10C460, 4), 0x7FC0u - 17280);
}

// With the timer at 1 both exits are due in the same frame. The peer bit must be taken first,
// leaving timer and state untouched.
TEST_F(RecordStarts, PeerBit3WinsOverTheTimerEnd) {
    for (const member& m : MEMBERS) {
        SCOPED_TRACE(m.name);
        fresh();
        poke(TIMER, 1);
        poke(PEER, 0x0008);
        hx_result r = run(m.entry);
        EXPECT_TRUE(r.balanced);
        ASSERT_EQ(hx_calls_to(LEAVE_B), 1);
        EXPECT_EQ(hx_calls.back().addr, LEAVE_B);
        // Only the driver's return address is on the stack, so the rts of the leave path returns
        // straight to the caller of the state.
        EXPECT_EQ(hx_calls.back().a[7], SP - 4) << "jumped to";
        EXPECT_EQ(peek(TIMER), 1u);
        EXPECT_EQ(peek(STATE), 40u);
    }
    // State D ignores the same peer bit and does not count the timer.
    fresh();
    poke(TIMER, 1);
    poke(PEER, 0x0008);
    run(START_D);
    EXPECT_EQ(hx_calls_to(LEAVE_B), 0);
    EXPECT_EQ(peek(TIMER), 1u) << "no timer";
}

TEST_F(RecordStarts, FourthStateCameraFromTheMidpoint) {
    struct row {
        uint16_t vx, vz, rx, rz;
        uint16_t heading_in;    // atan2 of the difference
        uint32_t lookup;
        // Third row: the differences 12288 and 16384 give distance 20480, and twice that, 0xA000,
        // reads as -24576. The offset 16384 * -24576 >> 16 is -6144, so x becomes 0x1800 + 0x1800
        // = 0x3000, on the other side of the midpoint.
        uint16_t k;             // twice the distance, 16 bits
        // Halved as an unsigned sum: 0xFF00 and 0x0100 add up to 0x10000, whose half is 0x8000; a
        // signed mean would give 0.
        uint16_t mx, mz;
    };
    const row rows[] = {
        {0x4000, 0x8000, 0x4000, 0x8000, 0, 0x7FFF7FFF, 0, 0x4000, 0x8000},          // on the record: K 0
        {0xFF00, 0x0000, 0x0100, 0x0000, 0x8000, 0x40004000, 0x0400, 0x8000, 0x0000},  // unsigned midpoint
        {0x0000, 0x0000, 0x3000, 0x4000, 0x1000, 0x40004000, 0xA000, 0x1800, 0x2000},  // d 20480: K negative
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.vx << " " << r.rx);
        fresh();
        place(r.vx, r.vz, r.rx, r.rz);
        // The first angle is the heading between the two points; the second, from 1024 and minus
        // K, is stored negated at CAM + 6.
        atan_results = {r.heading_in, 0x1234};
        lookup_long = r.lookup;
        run(START_D);
        const int16_t dx = int16_t(r.rx - r.vx), dz = int16_t(r.rz - r.vz);
        ASSERT_EQ(atan_args.size(), 2u);
        EXPECT_EQ(atan_args[0], std::make_pair(dx, dz));
        ASSERT_EQ(isqrt_args.size(), 1u);
        EXPECT_EQ(isqrt_args[0], uint32_t(int32_t(dx) * dx + int32_t(dz) * dz));
        EXPECT_EQ(peek(CAM + 8), uint16_t(r.heading_in + 0x4000));
        ASSERT_EQ(lookup_args.size(), 1u);
        // Half a turn from the camera heading, as in the other states: 0x8000 gives camera heading
        // 0xC000 and lookup angle 0x4000 after the 16-bit wrap.
        EXPECT_EQ(lookup_args[0], uint16_t(r.heading_in + 0xC000));
        EXPECT_EQ(atan_args[1], std::make_pair(int16_t(1024), int16_t(-int16_t(r.k))));
        const int16_t h = int16_t(r.lookup >> 16), l = int16_t(r.lookup);
        EXPECT_EQ(peek(CAM), uint16_t(r.mx - high_of(h, int16_t(r.k))));
        EXPECT_EQ(peek(CAM + 4), uint16_t(r.mz - high_of(l, int16_t(r.k))));
        EXPECT_EQ(peek(CAM + 2), 0xFC00u);
        EXPECT_EQ(peek(CAM + 6), uint16_t(-0x1234));
        EXPECT_EQ(peek(SUBCMD), 19u);
        EXPECT_EQ(peek(STATE), 40u);
    }
}

TEST_F(RecordStarts, OutputCallsInItsFixedOrder) {
    hx_result r = run(OUTPUT);
    std::vector<hx_call_want> calls;
    for (uint32_t o : OUTPUT_CALLS) {
        calls.push_back({o});
    }
    EXPECT_TRUE(hx_calls_match(calls));
    // Each of the thirteen stubs counts as one instruction, which leaves 14 for the routine:
    // thirteen calls and the return.
    EXPECT_EQ(r.insns, 14 + 13);
}

}  // namespace record_start_t

}  // namespace record_starts_test
