// The stage limit tests of both families: the side each straight and diagonal
// limit stands for, the half-stage pre-tests, equality counted as outside
// where the limit word may equal the coordinate, 16-bit wrap of x + limit,
// and the twins that raise only their own flag and leave the angle in D5.
#include "tests/master/play/shot_kit.h"

namespace limit_tests_test {

namespace {

using namespace sk;

constexpr uint32_t OWN_FLAG = 0x10CFC8, SIDE = 0x10CFC6, TWIN_FLAG = 0x10CFEA;
constexpr uint32_t OWN_LIMITS = 0x016016, TWIN_LIMITS = 0x016036;   // behind A3 and A1
constexpr uint16_t KEPT = 0xA5A5;   // D5's low word before a run

struct row {
    const char* name;
    uint32_t own, twin;   // entries of the own test and its twin
    uint16_t side, angle;
    uint16_t x, z;
    uint16_t lim[4];
    enum { INSIDE, OUTSIDE, OTHER_HALF } result;
    int units;            // the own test's budget units
    uint16_t other;       // every word of the other family's table: the opposite result
};

// clang-format off
const row rows[] = {
    {"2 equal",      0x027FA2, 0x02974E, 2, 0x4000, 0x1000, 0x0100, {0x0100, 0, 0, 0}, row::OUTSIDE, 9, 0x0000},
    {"2 above",      0x027FA2, 0x02974E, 2, 0x4000, 0x1000, 0x0101, {0x0100, 0, 0, 0}, row::INSIDE, 7, 0xFFFF},
    {"2 high half",  0x027FA2, 0x02974E, 2, 0x4000, 0x1000, 0x8000, {0xFFFF, 0, 0, 0}, row::OTHER_HALF, 3, 0x0000},
    {"0 beyond",     0x027FC6, 0x02976C, 0, 0xC000, 0x1000, 0x9000, {0, 0x8FFF, 0, 0}, row::OUTSIDE, 9, 0xFFFF},
    {"0 equal",      0x027FC6, 0x02976C, 0, 0xC000, 0x1000, 0x9000, {0, 0x9000, 0, 0}, row::INSIDE, 7, 0x0000},
    {"0 low half",   0x027FC6, 0x02976C, 0, 0xC000, 0x1000, 0x7FFF, {0, 0x0000, 0, 0}, row::OTHER_HALF, 3, 0xFFFF},
    {"1 equal",      0x027FDE, 0x029784, 1, 0x0000, 0x1000, 0x9000, {0, 0, 0x1000, 0}, row::OUTSIDE, 9, 0x0000},
    {"1 above",      0x027FDE, 0x029784, 1, 0x0000, 0x1001, 0x9000, {0, 0, 0x1000, 0}, row::INSIDE, 7, 0xFFFF},
    {"1 high half",  0x027FDE, 0x029784, 1, 0x0000, 0x4000, 0x9000, {0, 0, 0xFFFF, 0}, row::OTHER_HALF, 3, 0x0000},
    {"3 beyond",     0x027FF6, 0x02979C, 3, 0x8000, 0x9000, 0x1000, {0, 0, 0, 0x7000}, row::OUTSIDE, 9, 0xFFFF},
    {"3 equal",      0x027FF6, 0x02979C, 3, 0x8000, 0x7000, 0x1000, {0, 0, 0, 0x7000}, row::INSIDE, 7, 0x0000},
    {"3 low half",   0x027FF6, 0x02979C, 3, 0x8000, 0x1000, 0x1000, {0, 0, 0, 0x0000}, row::OTHER_HALF, 3, 0xFFFF},
    {"5 equal",      0x02800E, 0x0297B4, 5, 0x2000, 0x0100, 0x0200, {0x0300, 0, 0, 0}, row::OUTSIDE, 9, 0x0100},
    {"5 above",      0x02800E, 0x0297B4, 5, 0x2000, 0x0100, 0x0201, {0x0300, 0, 0, 0}, row::INSIDE, 7, 0xFFFF},
    {"6 wrapped",    0x028030, 0x0297D0, 6, 0x6000, 0xFF00, 0x0080, {0, 0x0200, 0, 0}, row::OUTSIDE, 8, 0x0100},
    {"6 above",      0x028030, 0x0297D0, 6, 0x6000, 0xFF00, 0x0180, {0, 0x0200, 0, 0}, row::INSIDE, 6, 0x0000},
    {"4 beyond",     0x028044, 0x0297E4, 4, 0xE000, 0x1000, 0x1101, {0, 0, 0x0100, 0}, row::OUTSIDE, 8, 0x8000},
    {"4 equal",      0x028044, 0x0297E4, 4, 0xE000, 0x1000, 0x1100, {0, 0, 0x0100, 0}, row::INSIDE, 6, 0x0000},
    {"7 beyond",     0x028058, 0x0297F8, 7, 0xA000, 0x1000, 0x2001, {0, 0, 0, 0x3000}, row::OUTSIDE, 9, 0x8000},
    {"7 equal",      0x028058, 0x0297F8, 7, 0xA000, 0x1000, 0x2000, {0, 0, 0, 0x3000}, row::INSIDE, 7, 0x1000},
};
// clang-format on

class Limits : public Kit {
protected:
    // The shot at 0x103A00 + 32, the family's limit words behind its own
    // register (A3 for the own tests, A1 for the twins), the other table
    // holding words that would give the opposite result.
    static hx_result test(uint32_t entry, const row& k, bool own) {
        for (int i = 0; i < 4; i++) {
            rom_w(own ? OWN_LIMITS + 2 * i : TWIN_LIMITS + 2 * i, k.lim[i]);
            rom_w(own ? TWIN_LIMITS + 2 * i : OWN_LIMITS + 2 * i, k.other);
        }
        set_w(OWN_SHOTS + 32, k.x);
        set_w(OWN_SHOTS + 34, k.z);
        set_w(SIDE, 0x5A5A);
        set_b(OWN_FLAG, 0);
        set_b(TWIN_FLAG, 0);
        hx_fill_registers(qvm_cpu);
        set_a(4, OWN_SHOTS);
        set_d(4, 0xFFFF0020);
        set_a(3, OWN_LIMITS);
        set_a(1, TWIN_LIMITS);
        set_dw(5, KEPT);
        return run(entry);
    }
};

TEST_F(Limits, BothFamiliesOverEveryLimit) {
    for (const row& k : rows) {
        SCOPED_TRACE(k.name);
        const bool out = k.result == row::OUTSIDE;
        const uint16_t d5 = k.result == row::OTHER_HALF ? KEPT : k.side;
        hx_result r = test(k.own, k, true);
        EXPECT_EQ(r.insns, k.units);
        EXPECT_EQ(dw(5), d5);
        if (out) {
            EXPECT_EQ(written(), (std::set<uint32_t>{OWN_FLAG, SIDE}));
            EXPECT_EQ(b(OWN_FLAG), 0xFF);
            EXPECT_EQ(w(SIDE), k.side);
        } else {
            EXPECT_TRUE(written().empty());
        }

        r = test(k.twin, k, false);
        EXPECT_EQ(r.insns, out ? k.units - 1 : k.units);
        EXPECT_EQ(dw(5), k.result == row::OTHER_HALF ? KEPT : k.angle);
        if (out) {
            EXPECT_EQ(written(), std::set<uint32_t>{TWIN_FLAG});
            EXPECT_EQ(b(TWIN_FLAG), 0xFF);
            EXPECT_EQ(w(SIDE), 0x5A5A);
        } else {
            EXPECT_TRUE(written().empty());
        }
    }
}

TEST_F(Limits, OnlyTheLowWordsOfD0AndD5Change) {
    const row& k = rows[0];
    test(k.own, k, true);
    qv_cpu before = qvm_cpu;
    hx_fill_registers(before);
    for (int n = 0; n < 8; n++) {
        if (n == 0 || n == 5) {
            EXPECT_EQ(d(n) >> 16, qv_d<uint32_t>(before, n) >> 16) << "d" << n;
        } else if (n != 4) {
            EXPECT_EQ(d(n), qv_d<uint32_t>(before, n)) << "d" << n;
        }
    }
}

}  // namespace

}  // namespace limit_tests_test
