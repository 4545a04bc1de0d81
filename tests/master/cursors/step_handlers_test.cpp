// The step handler families over every member of chains A and B: recentre,
// raise and lower on their words (their edge values, their units, nothing
// else written, no register changed), and the pairs' two calls in order with
// their return addresses.
#include "tests/master/cursors/cursors_fixture.h"
#include "translated/master/cursors/step_families.h"

namespace step_handlers_test {

namespace {

using namespace ct;

enum family { RECENTRE, RAISE, LOWER };
struct member {
    uint32_t entry, word;
    family f;
    int k;
};
constexpr uint32_t AD0 = 0x100AD0, AD2 = 0x100AD2, AD4 = 0x100AD4, AD6 = 0x100AD6;
const member members[] = {
    // chain A
    {0x035FA4, AD0, RECENTRE, 4}, {0x035FC6, AD2, RECENTRE, 4}, {0x035FF2, AD4, RECENTRE, 4},
    {0x036014, AD6, RECENTRE, 4}, {0x0360B6, AD0, RAISE, 4},    {0x0360D2, AD0, LOWER, 4},
    {0x0360EC, AD2, RAISE, 4},    {0x036108, AD2, LOWER, 4},    {0x03613A, AD4, RAISE, 4},
    {0x036156, AD4, LOWER, 4},    {0x036170, AD6, RAISE, 4},    {0x03618C, AD6, LOWER, 4},
    // chain B
    {0x03650C, AD0, RECENTRE, 4}, {0x03652E, AD2, RECENTRE, 4}, {0x03655A, AD4, RECENTRE, 4},
    {0x03657C, AD6, RECENTRE, 4}, {0x03661E, AD0, RAISE, 4},    {0x03663A, AD0, LOWER, 4},
    {0x036654, AD2, RAISE, 12},   {0x036672, AD2, LOWER, 12},   {0x0366A6, AD4, RAISE, 4},
    {0x0366C2, AD4, LOWER, 4},    {0x0366DC, AD6, RAISE, 12},   {0x0366FA, AD6, LOWER, 12},
};

// A word before and after one call, and the units the call takes.
struct step_case {
    int16_t before, after;
    int units;
};
std::vector<step_case> cases_of(const member& m) {
    switch (m.f) {
    case RECENTRE:
        return {{79, 79, 3}, {83, 79, 6}, {75, 79, 5}, {76, 80, 5}, {80, 76, 6}, {0, 4, 5}, {159, 155, 6}};
    case RAISE:
        // Below the cap the word just moves; from 160 - k on it is capped at
        // 159 (the difference with 160 tested by its sign bit only).
        return {{0, int16_t(m.k), 4},
                {int16_t(159 - m.k), 159, 4},
                {int16_t(160 - m.k), 159, 5},
                {159, 159, 5},
                {150, int16_t(m.k == 12 ? 159 : 154), m.k == 12 ? 5 : 4},
                {0x7FFE, 159, 5},
                {-16, int16_t(-16 + m.k), 4}};
    case LOWER:
        return {{int16_t(m.k), 0, 4}, {int16_t(m.k - 1), 0, 5}, {0, 0, 5}, {200, int16_t(200 - m.k), 4}};
    }
    return {};
}

class Families : public Cursors {};

TEST_F(Families, EveryMemberMovesItsOwnWordByItsFamilysRule) {
    for (const member& m : members) {
        for (const step_case& t : cases_of(m)) {
            fresh({m.entry});
            for (uint32_t a = AD0; a <= AD6; a += 2) set_w(a, 0x5A5A);
            set_w(m.word, uint16_t(t.before));
            hx_fill_registers(qvm_cpu);
            hx_result r = run(m.entry);
            EXPECT_EQ(int16_t(w(m.word)), t.after) << std::hex << m.entry << std::dec << " from " << t.before;
            EXPECT_EQ(r.insns, t.units) << std::hex << m.entry << std::dec << " from " << t.before;
            for (uint32_t a = AD0; a <= AD6; a += 2) {
                if (a != m.word) {
                    EXPECT_EQ(w(a), 0x5A5A) << std::hex << m.entry;
                }
            }
            std::set<uint32_t> others = written();
            others.erase(m.word);
            EXPECT_TRUE(others.empty()) << std::hex << m.entry;
            hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
        }
    }
}

// The flags of the capping and flooring moves: N 0, Z 0 after move #159 and
// N 0, Z 1 after move #0 (V and C clear).
TEST_F(Families, CapAndFloorLeaveTheFlagsOfTheirMove) {
    fresh({0x036654});
    set_w(AD2, 150);
    run(0x036654);
    EXPECT_EQ(std::vector<uint8_t>(qvm_cpu.r + 68, qvm_cpu.r + 72), (std::vector<uint8_t>{0, 0, 0, 0}));
    fresh({0x0366FA});
    set_w(AD6, 5);
    run(0x0366FA);
    EXPECT_EQ(std::vector<uint8_t>(qvm_cpu.r + 68, qvm_cpu.r + 72), (std::vector<uint8_t>{0, 1, 0, 0}));
}

struct pair_member {
    uint32_t entry, second, ret, first_step, second_step;
};
const pair_member pairs[] = {
    // chain A
    {0x035F9A, 0x035F9E, 0x035FA2, 0x035FA4, 0x035FC6}, {0x036122, 0x036124, 0x036126, 0x0360B6, 0x036108},
    {0x036128, 0x03612A, 0x03612C, 0x0360B6, 0x0360EC}, {0x03612E, 0x036130, 0x036132, 0x0360D2, 0x036108},
    {0x036134, 0x036136, 0x036138, 0x0360D2, 0x0360EC}, {0x0361BE, 0x0361C2, 0x0361C6, 0x0360B6, 0x035FC6},
    {0x0361C8, 0x0361CC, 0x0361D0, 0x0360D2, 0x035FC6}, {0x0361D2, 0x0361D6, 0x0361DA, 0x036108, 0x035FA4},
    {0x0361DC, 0x0361E0, 0x0361E4, 0x0360EC, 0x035FA4}, {0x035FE8, 0x035FEC, 0x035FF0, 0x035FF2, 0x036014},
    {0x0361A6, 0x0361A8, 0x0361AA, 0x03613A, 0x03618C}, {0x0361AC, 0x0361AE, 0x0361B0, 0x03613A, 0x036170},
    {0x0361B2, 0x0361B4, 0x0361B6, 0x036156, 0x03618C}, {0x0361B8, 0x0361BA, 0x0361BC, 0x036156, 0x036170},
    {0x0361E6, 0x0361EA, 0x0361EE, 0x03613A, 0x036014}, {0x0361F0, 0x0361F4, 0x0361F8, 0x036156, 0x036014},
    {0x0361FA, 0x0361FC, 0x036200, 0x03618C, 0x035FF2}, {0x036202, 0x036206, 0x03620A, 0x036170, 0x035FF2},
    // chain B
    {0x036502, 0x036506, 0x03650A, 0x03650C, 0x03652E}, {0x03668E, 0x036690, 0x036692, 0x03661E, 0x036672},
    {0x036694, 0x036696, 0x036698, 0x03661E, 0x036654}, {0x03669A, 0x03669C, 0x03669E, 0x03663A, 0x036672},
    {0x0366A0, 0x0366A2, 0x0366A4, 0x03663A, 0x036654}, {0x03672E, 0x036732, 0x036736, 0x03661E, 0x03652E},
    {0x036738, 0x03673C, 0x036740, 0x03663A, 0x03652E}, {0x036742, 0x036746, 0x03674A, 0x036672, 0x03650C},
    {0x03674C, 0x036750, 0x036754, 0x036654, 0x03650C}, {0x036550, 0x036554, 0x036558, 0x03655A, 0x03657C},
    {0x036716, 0x036718, 0x03671A, 0x0366A6, 0x0366FA}, {0x03671C, 0x03671E, 0x036720, 0x0366A6, 0x0366DC},
    {0x036722, 0x036724, 0x036726, 0x0366C2, 0x0366FA}, {0x036728, 0x03672A, 0x03672C, 0x0366C2, 0x0366DC},
    {0x036756, 0x03675A, 0x03675E, 0x0366A6, 0x03657C}, {0x036760, 0x036764, 0x036768, 0x0366C2, 0x03657C},
    {0x03676A, 0x03676C, 0x036770, 0x0366FA, 0x03655A}, {0x036772, 0x036776, 0x03677A, 0x0366DC, 0x03655A},
};

TEST_F(Families, EveryPairCallsItsTwoStepsInOrderWithItsReturnAddresses) {
    for (const pair_member& p : pairs) {
        std::vector<uint32_t> returns;
        auto log_return = [&] { returns.push_back(l(qv_a(qvm_cpu, 7))); };
        fresh({p.entry}, {{p.first_step, log_return}, {p.second_step, log_return}});
        hx_result r = run(p.entry);
        EXPECT_TRUE(hx_calls_match({{p.first_step, {{HX_A7, SP - 8}}}, {p.second_step, {{HX_A7, SP - 8}}}}))
            << std::hex << p.entry;
        EXPECT_EQ(returns, (std::vector<uint32_t>{p.second, p.ret})) << std::hex << p.entry;
        EXPECT_EQ(r.insns, 3 + 2);   // the pair's three and one per stub
    }
}

// A pair on the real steps: the two words of its group move, the other group
// stays.
TEST_F(Families, PairsMoveTheirGroupOnTheRealSteps) {
    struct run_case {
        uint32_t pair;
        uint16_t ad[4];
    };
    const run_case runs[] = {
        {0x036122, {84, 76, 80, 80}},   // A: AD0 + 4, AD2 - 4
        {0x0361D2, {76, 76, 80, 80}},   // A: AD2 - 4, recentre AD0 (80 -> 76)
        {0x036716, {80, 80, 84, 68}},   // B: AD4 + 4, AD6 - 12
        {0x036772, {80, 80, 76, 92}},   // B: AD6 + 12, recentre AD4 (80 -> 76)
    };
    for (const run_case& t : runs) {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_step_handlers_fns, master_step_handlers_fns_n));
        for (uint32_t a = AD0; a <= AD6; a += 2) set_w(a, 80);
        run(t.pair);
        EXPECT_EQ(std::vector<uint16_t>({w(AD0), w(AD2), w(AD4), w(AD6)}),
                  std::vector<uint16_t>(t.ad, t.ad + 4))
            << std::hex << t.pair;
    }
}

// The single-call family (members in the other chains): one member at free
// addresses, a 4-byte call.
constexpr step_single_desc singles[] = {{"test_step_single", 0x037400, 0x037404, 0x037500}};
const qv_fn_desc single_fns[] = {single_fn<singles, 0>()};

TEST_F(Families, ASingleCallsItsStepAndReturns) {
    std::vector<uint32_t> returns;
    fresh({});
    ASSERT_TRUE(hx_register(qvm_rt, single_fns, 1));
    hx_stub(qvm_rt, 0x037500, [&] { returns.push_back(l(qv_a(qvm_cpu, 7))); });
    hx_result r = run(0x037400);
    EXPECT_TRUE(hx_calls_match({{0x037500, {{HX_A7, SP - 8}}}}));
    EXPECT_EQ(returns, std::vector<uint32_t>{0x037404});
    EXPECT_EQ(r.insns, 2 + 1);
    EXPECT_EQ(single_fns[0].insns, 2u);
    EXPECT_EQ(single_fns[0].last, 0x037404u);
}

}  // namespace

}  // namespace step_handlers_test
