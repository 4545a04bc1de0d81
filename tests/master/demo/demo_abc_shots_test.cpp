// The shot updates and shot replays of demo blocks A, B and C: the flag word
// each copy's shots raise, the start pass (a clear bit ends its slot, the
// first set bit over a free slot starts one shot and ends the pass), the
// launch point and rotation longs, the launch half, and the move pass with
// its height and life ends. The angle routines are recorders with fixed
// results.
#include "tests/master/demo/demo_support_fixture.h"

namespace demo_abc_shots_test {

namespace {

using namespace demo_sup_t;

constexpr uint32_t LOOKUP_LONG = 0x02A220, COS = 0x02A234, SIN = 0x02A238, SINCOS_B = 0x02A26C, SIN_B = 0x02A292;
constexpr uint32_t RECORDS = 0x904000, MIRROR = 0x107880, SHOTS = 0x105800;
constexpr uint16_t OWN = 0x0200, FIRST = 0x1000;   // record offsets

struct copy {
    const char* name;
    uint32_t update, record, ptr, life, launch;
};
const copy copies[] = {
    {"A", 0x03D104, 0x03D150, 0x10D388, 0x03D298, 0x03D2A4},
    {"B", 0x0403E4, 0x04040E, 0x10D3C4, 0x040556, 0x040562},
    {"C", 0x04193C, 0x041966, 0x10D3D8, 0x041AAE, 0x041ABA},
};

using DemoAbcShots = DemoSupport;

uint16_t sin_b_result = 3;

void angle_stubs() {
    DemoSupport::fresh({LOOKUP_LONG, COS, SIN, SINCOS_B, SIN_B},
                   {{LOOKUP_LONG, [] { qv_set_d(qvm_cpu, 0, 0xAB000000u | qv_d<uint16_t>(qvm_cpu, 0)); }},
                    {COS, [] { qv_set_d(qvm_cpu, 0, 0x1000u); }},
                    {SIN, [] { qv_set_d(qvm_cpu, 0, 0x2000u); }},
                    {SINCOS_B,
                     [] {
                         qv_set_d(qvm_cpu, 0, 5u);
                         qv_set_d(qvm_cpu, 1, 7u);
                     }},
                    {SIN_B, [] { qv_set_d(qvm_cpu, 0, uint32_t(sin_b_result)); }}});
}
uint32_t shot(uint16_t offset, int k) { return SHOTS + offset + 32u * uint32_t(k); }
// The owner at offset: x 0x1000, z 0x2000, height word h8, heading 0x0400,
// kind 2, shot bits; launch entry of kind 2: half 0 (+0x100, 2048), half 8
// (-0x100, 1024); life word of kind 2.
void owner(const copy& k, uint16_t offset, uint16_t bits, uint16_t h8 = 10, uint16_t life = 0) {
    const uint32_t r = RECORDS + offset;
    set_w(r + 0, 0x1000);
    set_w(r + 2, 0x2000);
    set_w(r + 8, h8);
    set_w(r + 10, 0x0400);
    set_w(r + 38, 2);
    set_w(r + 58, bits);
    rom_w(k.life + 4, life);
    rom_w(k.launch + 32, 0x0100);
    rom_w(k.launch + 34, 0x0800);
    rom_w(k.launch + 40, 0xFF00);
    rom_w(k.launch + 42, 0x0400);
}
hx_result record_shots(const copy& k, uint16_t offset) {
    qv_set_d(qvm_cpu, 4, uint32_t(offset));
    return DemoSupport::run(k.record);
}

// movea.l <pointer long>,a0; move.w #1,(a0): block A's own record raises the
// flag word of its variant's table long, B and C raise 0x102000; the first
// record's shots raise 0x102068 in every copy.
TEST_F(DemoAbcShots, FlagWordPerCopy) {
    for (const copy& k : copies) {
        angle_stubs();
        set_w(0x90020E, OWN);
        set_w(0x900A10, FIRST);
        set_w(0x101016, 8);
        rom_l(0x03D138 + 8, 0x102222);
        rom_l(0x03D138 + 4, 0x102444);
        owner(k, OWN, 0x80);
        owner(k, FIRST, 0x01);
        run(k.update);
        SCOPED_TRACE(k.name);
        const uint32_t own_flag = k.update == 0x03D104 ? 0x102222 : 0x102000;
        EXPECT_EQ(hx_writes_at(own_flag), std::vector<uint32_t>{1});
        EXPECT_EQ(hx_writes_at(0x102068), std::vector<uint32_t>{1});
        EXPECT_EQ(l(k.ptr), 0x102068u);
        EXPECT_EQ(b(shot(OWN, 0) + 6), 0xFF);
        EXPECT_EQ(b(shot(FIRST, 7) + 6), 0xFF);
        EXPECT_EQ(hx_calls_to(SINCOS_B), 2);
        EXPECT_TRUE(hx_writes_at(0x102444).empty());
    }
}

// Bits 7 and 6 over free slots: only slot 0 starts; its launch point, height,
// heading, rotation longs and half; the move pass moves it in the same call.
TEST_F(DemoAbcShots, OneStartPerCallAndItsShot) {
    for (const copy& k : copies) {
        angle_stubs();
        owner(k, OWN, 0xC0);
        set_l(k.ptr, 0x102300);
        record_shots(k, OWN);
        SCOPED_TRACE(k.name);
        const uint32_t s = shot(OWN, 0);
        EXPECT_EQ(b(s + 6), 0xFF);
        EXPECT_EQ(b(shot(OWN, 1) + 6), 0);
        EXPECT_EQ(hx_writes_at(0x102300), std::vector<uint32_t>{1});
        EXPECT_EQ(w(s + 0), 0x1000 + 0x100 + 5);        // + sin x 2048, + s
        EXPECT_EQ(w(s + 2), 0x2000 - 0x80 - 7);         // - cos x 2048, - c
        EXPECT_EQ(w(s + 4), 0x0400);
        EXPECT_EQ(w(s + 8), 0);                         // no limit
        EXPECT_EQ(w(s + 10), 10 + 75 + 2 * 3);
        EXPECT_EQ(w(s + 12), 0);
        EXPECT_EQ(w(s + 14), 0x0280);                   // d / 2, d = 0x0500
        EXPECT_EQ(l(s + 16), 0xAB000000u);
        EXPECT_EQ(l(s + 20), 0xAB00FC00u);
        EXPECT_EQ(l(s + 24), 0xAB0003C0u);              // d / 2 + d / 4
        EXPECT_EQ(w(MIRROR + OWN + 94), 8);
        EXPECT_TRUE(hx_calls_match({
            {LOOKUP_LONG, {{HX_D0, 0xFC00, HX_W}}},
            {LOOKUP_LONG, {{HX_D0, 0, HX_W}}},
            {COS, {{HX_D0, 0x0500, HX_W}}},
            {SIN, {{HX_D0, 0x0500, HX_W}}},
            {LOOKUP_LONG, {{HX_D0, 0x03C0, HX_W}}},
            {SINCOS_B, {{HX_D0, 0x0400, HX_W}}},
            {SIN_B, {{HX_D0, 0, HX_W}}},
        }));
        // The next call starts slot 1 from the other half: d = 0x0300, 1024 away.
        hx_calls.clear();
        record_shots(k, OWN);
        const uint32_t s1 = shot(OWN, 1);
        EXPECT_EQ(b(s1 + 6), 0xFF);
        EXPECT_EQ(w(s1 + 0), 0x1000 + 0x80 + 5);
        EXPECT_EQ(w(s1 + 14), 0x0180);
        EXPECT_EQ(w(MIRROR + OWN + 94), 0);
        EXPECT_EQ(w(s + 0), 0x1000 + 0x100 + 10);       // slot 0 moved again
    }
}

// A start in slot 0 while slot 3 lives with its bit clear: slot 3 is not
// ended in this call and moves; the next call without a start ends it.
// All bits clear: every slot's byte +6 cleared, nothing else.
TEST_F(DemoAbcShots, ClearBitsEndSlotsOnlyUpToTheStart) {
    for (const copy& k : copies) {
        angle_stubs();
        owner(k, OWN, 0x80);
        set_l(k.ptr, 0x102300);
        const uint32_t s3 = shot(OWN, 3);
        set_b(s3 + 6, 0xFF);
        set_w(s3 + 10, 100);
        record_shots(k, OWN);
        SCOPED_TRACE(k.name);
        EXPECT_EQ(b(s3 + 6), 0xFF);
        EXPECT_EQ(w(s3 + 0), 5);
        EXPECT_EQ(hx_calls_to(SINCOS_B), 2);
        record_shots(k, OWN);   // slot 0 lives, its bit set: no start
        EXPECT_EQ(b(s3 + 6), 0);
        EXPECT_EQ(w(s3 + 0), 5);
        // All bits clear over eight live slots.
        angle_stubs();
        owner(k, OWN, 0xFF00);   // bits 8-15 not read
        for (int i = 0; i < 8; ++i) set_b(shot(OWN, i) + 6, 0x01);
        record_shots(k, OWN);
        std::set<uint32_t> want;
        for (int i = 0; i < 8; ++i) want.insert(shot(OWN, i) + 6);
        EXPECT_EQ(written(), want);
        EXPECT_TRUE(hx_calls.empty());
    }
}

// Life word 1: started, moved and ended in one call, and started again in
// the next with the flag raised again. Height: the start height 75 above
// the owner's word; 0 goes on, -1 ends.
TEST_F(DemoAbcShots, LifeAndHeightEnds) {
    for (const copy& k : copies) {
        angle_stubs();
        owner(k, OWN, 0x80, 10, 1);
        set_l(k.ptr, 0x102300);
        record_shots(k, OWN);
        SCOPED_TRACE(k.name);
        const uint32_t s = shot(OWN, 0);
        EXPECT_EQ(b(s + 6), 0);
        EXPECT_EQ(w(s + 8), 0);
        record_shots(k, OWN);
        EXPECT_EQ(hx_writes_at(0x102300), (std::vector<uint32_t>{1, 1}));
        struct tc {
            uint16_t h8;
            bool alive;
        };
        for (const tc& t : {tc{uint16_t(-75), true}, tc{uint16_t(-76), false}}) {
            sin_b_result = 0;
            angle_stubs();
            owner(k, OWN, 0x80, t.h8, 0);
            set_l(k.ptr, 0x102300);
            record_shots(k, OWN);
            EXPECT_EQ(b(s + 6), t.alive ? 0xFF : 0) << t.h8;
            EXPECT_EQ(w(s + 10), t.alive ? 0 : 0xFFFF) << t.h8;
            sin_b_result = 3;
        }
    }
}

}  // namespace

}  // namespace demo_abc_shots_test
