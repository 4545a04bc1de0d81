// The kind movement body: the edge cases of its physics one by one, and a
// comparison with a plain model of the body over random records. Its callees
// are stubs: the step limiter leaves the drive words alone, the side vector
// gives chosen side steps, sine, cosine and the arc tangent are simple
// functions the model shares, the square root is exact, the decay does
// nothing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "tests/master/objects/kind_run_fixture.h"

namespace kind_body_test {

namespace {

using namespace krt;

// Runs the routine at BODY on a prepared record and checks the words it leaves in memory, the
// registers and the order of its calls. A test calls start() for a fresh board and fills a
// body_state, then move() pokes that state into memory and runs the routine. The random test
// passes the same body_state on to model(), which overwrites it with the expected results, so
// move() has to come first. The other tests start from quiet() and compare with fixed numbers.
constexpr uint32_t BODY = 0x01c336;
constexpr uint32_t STEP_LIMIT = 0x01c61c, SIDE_VECTOR = 0x01ca2c, DECAY = 0x01ca7c;
constexpr uint32_t SIN = 0x02a238, COS = 0x02a234, ISQRT = 0x02a1c2, ATAN2 = 0x02a0b4;
constexpr uint32_t MODE_TABLE = 0x01c6ce, MODE_ROUTINE = 0x01c6fa, TURN_TABLE = 0x01caae;
constexpr uint32_t TAKEOVER = 0x101c40, FWD_SCALE = 0x101902;
constexpr uint32_t TRAVEL = 0x10cd1e, OWN_X = 0x10cd24, OWN_Z = 0x10cd26, TOTAL_X = 0x10cd28, TOTAL_Z = 0x10cd2a;
constexpr uint32_t FWD_THRUST = 0x10cd2c, SIDE_THRUST = 0x10cd32;
constexpr uint16_t O = 0x1200;

uint16_t sine_of(uint16_t a) { return uint16_t(a * 7 + 123); }
uint16_t cosine_of(uint16_t a) { return uint16_t(a * 13 + 45); }
uint16_t angle_of(uint16_t x, uint16_t z) { return uint16_t(x * 3 + z * 5); }
// Stays positive as a signed word over the whole table: entry 0 is 5 and entry 111 is 4112.
uint16_t turn_word(int k) { return uint16_t(k * 37 + 5); }

// The side vector stub captures nothing, so its result travels through these two words. It reads
// them when it is called, which lets setup() change them after start() has installed the stub.
uint16_t side_x_word, side_z_word;

// The record and the body's words, as the model and the routine see them.
struct body_state {
    // d72 and d70 drive together: their sum is the forward drive and d70 - d72 the turn. d68 + d66
    // is the side drive.
    int16_t d72, d70, d68, d66;           // drive words
    // Each is 1 or 0xFFFF, and only bit 15 is compared. s56 and s52 are the signs of the forward
    // and side thrust, s54 and s50 those of the forward and side travel.
    uint16_t s56, s54, s52, s50;          // signs
    int16_t p0, p2;                       // thrust factors
    // p4 and p8 belong to the forward speed, p6 and p10 to the side speed.
    uint16_t p4, p6, p8, p10;             // drag factors and constant drag
    int16_t p12;                          // turn factor
    // Magnitudes from 0 to 0x7FFF; the direction is in s50 and s54. A result with bit 15 set
    // counts as negative.
    uint16_t w48, w50;                    // side and forward speed
    uint16_t heading, x, z;
    // Added to the body's own step to give the total step, which is what moves the record.
    int16_t push84, push86;
    uint16_t scale;
    uint16_t side_x, side_z;              // what the side vector leaves
    // results
    uint16_t travel, own_x, own_z, total_x, total_z, fwd_thrust, side_thrust;
    // w52 and rec6 hold the length of the own step, w54 and rec4 its angle; w56 and w58 are the
    // same pair for the total step.
    uint16_t w52, w54, w56, w58, rec4, rec6;
};

// Pokes the inputs only. The mode word at -90 becomes 20 on each call, so a test that wants
// another mode has to write it after setup().
void setup(const body_state& s) {
    set_w(mir(O, -72), uint16_t(s.d72));
    set_w(mir(O, -70), uint16_t(s.d70));
    set_w(mir(O, -68), uint16_t(s.d68));
    set_w(mir(O, -66), uint16_t(s.d66));
    set_w(mir(O, -56), s.s56);
    set_w(mir(O, -54), s.s54);
    set_w(mir(O, -52), s.s52);
    set_w(mir(O, -50), s.s50);
    set_w(mir(O, 0), uint16_t(s.p0));
    set_w(mir(O, 2), uint16_t(s.p2));
    set_w(mir(O, 4), s.p4);
    set_w(mir(O, 6), s.p6);
    set_w(mir(O, 8), s.p8);
    set_w(mir(O, 10), s.p10);
    set_w(mir(O, 12), uint16_t(s.p12));
    set_w(mir(O, -90), 20);
    set_w(wk(O, 48), s.w48);
    set_w(wk(O, 50), s.w50);
    set_w(rec(O, 10), s.heading);
    set_w(rec(O, 0), s.x);
    set_w(rec(O, 2), s.z);
    set_w(rec(O, 84), uint16_t(s.push84));
    set_w(rec(O, 86), uint16_t(s.push86));
    set_w(FWD_SCALE, s.scale);
    side_x_word = s.side_x;
    side_z_word = s.side_z;
}

// A fresh board with the body and its stubs, the mode table and the turn
// table in ROM.
void start() {
    // The first list names the callees to be stubbed, the second gives some of them an effect. The
    // register use matters: the root takes the long in D0 and answers in D1, while the angle takes
    // D0.w and D1.w and answers in D0.w.
    fresh({STEP_LIMIT, SIDE_VECTOR, DECAY, SIN, COS, ISQRT, ATAN2, MODE_ROUTINE},
          {{SIDE_VECTOR, [] {
                set_w(0x10cd20, side_x_word);
                set_w(0x10cd22, side_z_word);
            }},
           {SIN, [] { qv_set_d(qvm_cpu, 0, sine_of(qv_d<uint16_t>(qvm_cpu, 0))); }},
           {COS, [] { qv_set_d(qvm_cpu, 0, cosine_of(qv_d<uint16_t>(qvm_cpu, 0))); }},
           {ISQRT, [] { qv_set_d(qvm_cpu, 1, uint32_t(std::sqrt(double(qv_d(qvm_cpu, 0))))); }},
           {ATAN2, [] { qv_set_d<uint16_t>(qvm_cpu, 0, angle_of(qv_d<uint16_t>(qvm_cpu, 0), qv_d<uint16_t>(qvm_cpu, 1))); }}});
    // The eleven entries lead to one stub, so the choice of mode does not change which address is
    // called.
    for (int m = 0; m < 11; m++) rom_l(MODE_TABLE + 4 * m, MODE_ROUTINE);
    // 112 words, entries 0 to 111, which is why the model limits the drive difference to 111.
    for (int k = 0; k < 112; k++) rom_w(TURN_TABLE + 2 * k, turn_word(k));
    hx_writes.clear();
}

// record() follows hx_fill_registers() because the fill would otherwise overwrite the registers
// that record() sets. The state is taken by const reference, so the caller still has the inputs
// for model().
hx_result move(const body_state& s, uint32_t a4 = WORK) {
    setup(s);
    hx_fill_registers(qvm_cpu);
    record(O, a4);
    hx_result r = run(BODY);
    EXPECT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(r.fatal, 0);
    return r;
}

// The body written plainly from what it does, independent of the lifted
// code: fills the result fields of s.
void model(body_state& s) {
    // The upper word of a 32-bit product, that is the product divided by 65536 and rounded down.
    auto hi = [](uint32_t v) { return uint16_t(v >> 16); };
    // forward speed
    int sum = int16_t(s.d72 + s.d70);
    sum = std::clamp(sum, -84, 84);
    int t = 2 * sum;
    // A sum of 0 takes the positive sign.
    uint16_t s56 = t < 0 ? 0xFFFF : 1;
    t = std::abs(t);
    // Thrust against the direction of travel brakes with four times the force: a sum of -84 gives
    // 168, and with forward travel -672.
    if ((s56 ^ s.s54) & 0x8000) t = -4 * t;
    // The product times 4 makes a factor of 0x4000 equal to one, so 168 stays 168.
    s.fwd_thrust = hi(uint32_t(int32_t(int16_t(t)) * s.p0) * 4u);
    // Drag grows with the square of the speed. With w50 = 2000, v is 4000 and the upper word of
    // its square 244; p4 = 0x8000 halves that to 122 before the constant p8 is added.
    uint16_t v = uint16_t(2 * s.w50);
    uint16_t drag = uint16_t(hi(uint32_t(hi(uint32_t(v) * v)) * s.p4) + s.p8);
    // About 3 percent of the side speed is taken off the forward speed: 2000 gives 59. This uses
    // the side speed from before the pass.
    uint16_t coupling = hi(uint32_t(s.w48) * 1966u);
    uint16_t w50 = uint16_t(s.w50 + s.fwd_thrust - drag - coupling);
    uint16_t s54 = s.s54;
    // Bit 15 is set both by braking past zero and by growing past 0x7FFF. Either way the speed
    // becomes 0 and the travel takes the sign of the thrust.
    if (w50 & 0x8000) {
        w50 = 0;
        s54 = s56;
    }
    // turn
    int diff = int16_t(s.d70 - s.d72);
    // The table is indexed by the size of the difference and the word negated afterwards, so left
    // and right share the same entries.
    int amount = diff < 0 ? -int16_t(turn_word(std::min(-diff, 111))) : int16_t(turn_word(std::min(diff, 111)));
    int16_t turn = int16_t(hi(uint32_t(int32_t(int16_t(amount)) * s.p12)));
    // The upper word rounds down, so a negative turn gets 1 back. An exact result moves too: -4112
    // times 0x4000 gives -1028, which becomes -1027.
    if (turn < 0) turn++;
    uint16_t heading = uint16_t(s.heading + turn);
    // Backward travel points half a turn away from the heading. Both the new heading and the sign
    // after a possible stop are used here.
    s.travel = uint16_t(heading + ((s54 & 0x8000) ? 0x8000 : 0));
    // side speed
    int sum2 = std::clamp(int(int16_t(s.d68 + s.d66)), -96, 96);
    int t2 = 8 * sum2;
    uint16_t s52 = t2 < 0 ? 0xFFFF : 1;
    t2 = std::abs(t2);
    // Side braking is eight times as strong: a sum of -96 gives 768, and against positive travel
    // -6144.
    if ((s52 ^ s.s50) & 0x8000) t2 = -8 * t2;
    s.side_thrust = hi(uint32_t(int32_t(int16_t(t2)) * s.p2) * 4u);
    uint16_t v2 = uint16_t(2 * s.w48);
    // Unlike the forward drag, the square is multiplied by 8 within 32 bits. It therefore wraps
    // from a side speed of 11586 on, and the random speeds reach that range.
    uint16_t drag2 = uint16_t(hi(uint32_t(hi(uint32_t(v2) * v2 * 8u)) * s.p6) + s.p10);
    // Uses the forward speed just computed, whereas the forward coupling used the old side speed.
    // Swapping the two halves would change the results.
    uint16_t coupling2 = hi(uint32_t(w50) * 1966u);
    uint16_t w48 = uint16_t(s.w48 + s.side_thrust - drag2 - coupling2);
    uint16_t s50 = s.s50;
    if (w48 & 0x8000) {
        w48 = 0;
        s50 = s52;
    }
    // the step
    uint16_t len = hi(uint32_t(hi(uint32_t(w50) * s.scale * 4u)) * 0xD555u * 4u);
    auto part = [&](uint16_t trig, uint16_t side) {
        uint16_t p = uint16_t(hi(uint32_t(int32_t(int16_t(trig)) * int16_t(len))) + side);
        // Adding 256 makes the later shift by 8 move a negative part one unit less: -257 becomes
        // -1 and moves -1, where the plain shift would give -2.
        if (p & 0x8000) p = uint16_t(p + 0x100);
        return p;
    };
    s.own_x = part(sine_of(s.travel), s.side_x);
    s.own_z = part(cosine_of(s.travel), s.side_z);
    // The push is added after the correction, so a negative push is not corrected itself.
    s.total_x = uint16_t(s.own_x + s.push84);
    s.total_z = uint16_t(s.own_z + s.push86);
    auto length = [&](uint16_t x, uint16_t z) {
        uint32_t sq = uint32_t(int32_t(int16_t(x)) * int16_t(x)) + uint32_t(int32_t(int16_t(z)) * int16_t(z));
        uint16_t r = uint16_t(uint32_t(std::sqrt(double(sq))));
        // The factor comes to about 0.6: a step of 300 and 400 has the root 500 and gives 299. The
        // root is taken as a signed word.
        return hi(uint32_t(int32_t(int16_t(r)) * 0x4CCC) * 2u);
    };
    s.w52 = s.rec6 = length(s.own_x, s.own_z);
    s.w54 = s.rec4 = angle_of(s.own_x, uint16_t(-s.own_z));
    s.w56 = length(s.total_x, s.total_z);
    s.w58 = angle_of(s.total_x, uint16_t(-s.total_z));
    // The position takes whole units of 256, rounded down; the remainder is not carried to the
    // next pass.
    s.x = uint16_t(s.x + (int16_t(s.total_x) >> 8));
    s.z = uint16_t(s.z + (int16_t(s.total_z) >> 8));
    // The new speeds, signs and heading wait in locals until here because the formulas above still
    // need the old values.
    s.heading = heading;
    s.w48 = w48;
    s.w50 = w50;
    s.s56 = s56;
    s.s54 = s54;
    s.s52 = s52;
    s.s50 = s50;
}

// With factors of 0x4000 the thrust can be read off directly. Drag, turn factor, pushes and scale
// are 0, so a test sees only what it sets.
body_state quiet() {
    body_state s{};
    s.s56 = s.s54 = s.s52 = s.s50 = 1;
    s.p0 = s.p2 = 0x4000;
    s.heading = 0x1000;
    s.x = 0x4000;
    s.z = 0x5000;
    return s;
}

using KindBody = ::testing::Test;

TEST_F(KindBody, AgreesWithAPlainModelOverRandomRecords) {
    // The fixed seed makes a failing index repeatable.
    std::mt19937 rng(40);
    auto any = [&] { return uint16_t(rng()); };
    auto small = [&](int lim) { return int16_t(int(rng() % (2 * lim + 1)) - lim); };
    for (int i = 0; i < 400; i++) {
        SCOPED_TRACE(i);
        start();
        body_state s{};
        // Sums and differences reach 300 either way, so the limits of 84, 96 and 111 are crossed
        // as well as approached.
        s.d72 = small(150);
        s.d70 = small(150);
        s.d68 = small(150);
        s.d66 = small(150);
        s.s56 = rng() & 1 ? 1 : 0xFFFF;
        s.s54 = rng() & 1 ? 1 : 0xFFFF;
        s.s52 = rng() & 1 ? 1 : 0xFFFF;
        s.s50 = rng() & 1 ? 1 : 0xFFFF;
        s.p0 = int16_t(any());
        s.p2 = int16_t(any());
        s.p4 = any();
        s.p6 = any();
        s.p8 = uint16_t(rng() % 64);
        s.p10 = uint16_t(rng() % 64);
        s.p12 = int16_t(any());
        s.w48 = uint16_t(rng() % 0x8000);
        s.w50 = uint16_t(rng() % 0x8000);
        s.heading = any();
        s.x = any();
        s.z = any();
        s.push84 = small(2000);
        s.push86 = small(2000);
        s.scale = any();
        s.side_x = uint16_t(small(3000));
        s.side_z = uint16_t(small(3000));
        bool takeover = rng() & 1;
        set_w(TAKEOVER, takeover ? 0xFF00 : 0);
        // The routine has to run first, since model() replaces the inputs in s.
        move(s);
        model(s);
        EXPECT_EQ(hx_calls_to(MODE_ROUTINE), takeover ? 0 : 1);
        EXPECT_EQ(w(wk(O, 48)), s.w48);
        EXPECT_EQ(w(wk(O, 50)), s.w50);
        EXPECT_EQ(w(mir(O, -56)), s.s56);
        EXPECT_EQ(w(mir(O, -54)), s.s54);
        EXPECT_EQ(w(mir(O, -52)), s.s52);
        EXPECT_EQ(w(mir(O, -50)), s.s50);
        EXPECT_EQ(w(rec(O, 10)), s.heading);
        EXPECT_EQ(w(TRAVEL), s.travel);
        EXPECT_EQ(w(FWD_THRUST), s.fwd_thrust);
        EXPECT_EQ(w(SIDE_THRUST), s.side_thrust);
        EXPECT_EQ(w(OWN_X), s.own_x);
        EXPECT_EQ(w(OWN_Z), s.own_z);
        EXPECT_EQ(w(TOTAL_X), s.total_x);
        EXPECT_EQ(w(TOTAL_Z), s.total_z);
        EXPECT_EQ(w(rec(O, 0)), s.x);
        EXPECT_EQ(w(rec(O, 2)), s.z);
        EXPECT_EQ(w(wk(O, 52)), s.w52);
        EXPECT_EQ(w(wk(O, 54)), s.w54);
        EXPECT_EQ(w(wk(O, 56)), s.w56);
        EXPECT_EQ(w(wk(O, 58)), s.w58);
        EXPECT_EQ(w(rec(O, 4)), s.rec4);
        EXPECT_EQ(w(rec(O, 6)), s.rec6);
        EXPECT_EQ(qv_a(qvm_cpu, 2), SHARED);
        EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
        EXPECT_EQ(qv_a(qvm_cpu, 4), WORK);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), O);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), s.w58) << "d0 leaves with the last angle";
        EXPECT_TRUE(x68t_traps.empty());
    }
}

TEST_F(KindBody, ForwardDriveIsLimitedAndBrakesAgainstTheTravelSign) {
    struct fwd_case {
        const char* what;
        int16_t d72, d70;
        uint16_t travel_sign;
        int16_t thrust;        // 0x10cd2c with thrust factor 0x4000
        uint16_t thrust_sign;
    };
    // With the factor 0x4000 the thrust is twice the limited sum: 83 gives 166, and 200 is cut to
    // 84 and gives 168. Opposite signs turn 168 into -672.
    const fwd_case cases[] = {
        {"sum 200 limited to 84", 100, 100, 1, 168, 1},
        {"sum 84", 40, 44, 1, 168, 1},
        {"sum 83", 40, 43, 1, 166, 1},
        {"sum -200 limited to -84, travelling backwards", -100, -100, 0xFFFF, 168, 0xFFFF},
        {"sum -84 against forward travel brakes x4", -40, -44, 1, -672, 0xFFFF},
        {"sum 84 against backward travel", 40, 44, 0xFFFF, -672, 1},
        {"sum 0 counts as forward", 5, -5, 1, 0, 1},
    };
    for (const fwd_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        body_state s = quiet();
        s.d72 = k.d72;
        s.d70 = k.d70;
        s.s54 = k.travel_sign;
        s.w50 = 2000;
        move(s);
        EXPECT_EQ(int16_t(w(FWD_THRUST)), k.thrust);
        EXPECT_EQ(w(mir(O, -56)), k.thrust_sign);
    }
}

TEST_F(KindBody, SideDriveIsLimitedAndBrakesEightTimes) {
    struct side_case {
        int16_t d68, d66;
        uint16_t travel_sign;
        int16_t thrust;   // 0x10cd32 with side factor 0x4000
    };
    // Eight times the limited sum: 95 gives 760, 200 is cut to 96 and gives 768.
    const side_case cases[] = {{100, 100, 1, 768}, {48, 47, 1, 760}, {-100, -100, 0xFFFF, 768}, {-48, -48, 1, -6144}};
    for (const side_case& k : cases) {
        SCOPED_TRACE(k.d68);
        start();
        body_state s = quiet();
        s.d68 = k.d68;
        s.d66 = k.d66;
        s.s50 = k.travel_sign;
        move(s);
        EXPECT_EQ(int16_t(w(SIDE_THRUST)), k.thrust);
    }
}

TEST_F(KindBody, ASpeedThatWouldTurnNegativeStopsAndTakesTheThrustSign) {
    struct speed_case {
        const char* what;
        uint16_t w50;
        int16_t d72;
        uint16_t travel;
        uint16_t speed, travel_after;
    };
    // 100 - 672 is below zero, so the speed stops at 0 and the travel turns backward. 0x7FF0 + 168
    // is 0x8098, which stops it just the same, though the thrust was forward.
    const speed_case cases[] = {
        {"braking past zero", 100, -84, 1, 0, 0xFFFF},
        {"braking but not yet past zero", 2000, -84, 1, uint16_t(2000 - 672), 1},
        {"past 0x7fff", 0x7FF0, 84, 1, 0, 1},
    };
    for (const speed_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        body_state s = quiet();
        s.d72 = k.d72;
        s.s54 = k.travel;
        s.w50 = k.w50;
        s.p4 = 0;   // drag only the constant term (0)
        move(s);
        EXPECT_EQ(w(wk(O, 50)), k.speed);
        EXPECT_EQ(w(mir(O, -54)), k.travel_after);
        // The travel angle turns round in the same pass as the sign.
        EXPECT_EQ(w(TRAVEL), uint16_t(w(rec(O, 10)) + (k.travel_after == 0xFFFF ? 0x8000 : 0)));
    }
}

TEST_F(KindBody, TurnTakesTheTableWordTimesTheFactorRoundedUpWhenNegative) {
    struct turn_case {
        const char* what;
        int16_t d72, d70;
        int16_t factor;
        int16_t turn;
    };
    const int16_t w5 = int16_t(turn_word(5)), w0 = int16_t(turn_word(0)), w111 = int16_t(turn_word(111));
    // The words for 0, 5 and 111 are 5, 190 and 4112, and a factor of 0x4000 divides them by 4.
    // Difference 1 takes the word 42; times -1 that is -42, whose upper word is -1, and the added
    // 1 leaves no turn.
    const turn_case cases[] = {
        {"difference 0: the first word", 0, 0, 0x4000, int16_t(w0 / 4)},
        {"difference 5", 0, 5, 0x4000, int16_t(w5 / 4)},
        {"difference -112 takes entry 111 negated (and 1 added)", 112, 0, 0x4000, int16_t(-(w111 / 4) + 1)},
        {"difference 200 takes entry 111", 0, 200, 0x4000, int16_t(w111 / 4)},
        {"a product of -1: 1 added, no turn", 0, 1, -1, 0},
        {"a product of -65535: upper word -1, +1 gives 0", 0, 0, int16_t(-(0x10000 / w0)), 0},
    };
    for (const turn_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        body_state s = quiet();
        s.d72 = k.d72;
        s.d70 = k.d70;
        s.p12 = k.factor;
        move(s);
        EXPECT_EQ(int16_t(w(rec(O, 10)) - 0x1000), k.turn);
    }
}

TEST_F(KindBody, NegativeStepPartsAreCorrectedBy256BeforeTheShift) {
    struct step_case {
        int16_t side_x;
        uint16_t own_x;
        int16_t moved;
    };
    const step_case cases[] = {{-1, 255, 0}, {-256, 0, 0}, {-257, 0xFFFF, -1}, {255, 255, 0}, {256, 256, 1}};
    for (const step_case& k : cases) {
        SCOPED_TRACE(k.side_x);
        start();
        body_state s = quiet();   // no speed: the forward part is 0
        s.side_x = uint16_t(k.side_x);
        move(s);
        EXPECT_EQ(w(OWN_X), k.own_x);
        EXPECT_EQ(int16_t(w(rec(O, 0)) - 0x4000), k.moved);
    }
}

TEST_F(KindBody, TheTakeoverFlagSkipsOnlyTheModeRoutine) {
    // Bits in either byte count as set, so the whole word is tested.
    for (uint16_t flag : {uint16_t(0), uint16_t(0xFF00), uint16_t(0x0001)}) {
        SCOPED_TRACE(flag);
        start();
        set_w(TAKEOVER, flag);
        set_w(mir(O, -90), 8);
        body_state s = quiet();
        setup(s);
        // Written again because setup() has just put 20 here.
        set_w(mir(O, -90), 8);
        hx_fill_registers(qvm_cpu);
        record(O);
        hx_result r = run(BODY);
        ASSERT_TRUE(r.returned && r.balanced);
        // The first root and angle belong to the own step, the second pair to the total step. The
        // decay comes between the step and its measurement.
        std::vector<uint32_t> want = {STEP_LIMIT, SIDE_VECTOR, SIN, COS, DECAY, ISQRT, ATAN2, ISQRT, ATAN2};
        if (!flag) want.insert(want.begin(), MODE_ROUTINE);
        EXPECT_EQ(call_addrs(), want);
        if (!flag) {
            EXPECT_TRUE(hx_calls_match({{MODE_ROUTINE, {{HX_A0, MODE_ROUTINE}, {HX_D0, 8, HX_W}}}}, {.only_listed = true}));
        }
    }
}

TEST_F(KindBody, AnOwnShotTableInA4IsWhereTheSpeedsAreKept) {
    start();
    body_state s = quiet();
    s.d72 = 40;
    move(s, 0x103a00);
    // The drive sum 40 gives a thrust of 80, added to a speed of 0. The usual table keeps the 0
    // that setup() wrote, which shows that the speed is not stored there too.
    EXPECT_EQ(w(0x103a00 + O + 50), 80) << "the speed at the table A4 names";
    EXPECT_EQ(w(wk(O, 50)), 0);
}

}  // namespace

}  // namespace kind_body_test
