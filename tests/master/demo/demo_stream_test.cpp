// The recorded stream of demo blocks A, B and C: the lever nibbles, the 50
// bytes of a call pair, the fixed stores, the first record at 0x905000, and
// each copy writing only its own control words.
#include <map>
#include <set>

#include "tests/master/demo/demo_abc_fixture.h"

namespace demo_stream_test {

namespace {

using namespace demo_abc_t;

constexpr uint32_t STREAM_PTR = 0x101002, STREAM = 0x10A000;

struct copy {
    uint32_t controls, state, buttons, packed;
};
constexpr copy copies[] = {
    {0x03C920, 0x03C986, 0x10D36E, 0x10D370},
    {0x040012, 0x040078, 0x10D3B4, 0x10D3B6},
    {0x04156A, 0x0415D0, 0x10D3C8, 0x10D3CA},
};

using DemoStream = DemoAbc;

TEST_F(DemoStream, LeverNibblesBecomeSignedSixteenths) {
    struct tc {
        uint16_t packed;
        uint16_t levers[4];
    };
    const tc cases[] = {
        {0x0000, {0, 0, 0, 0}},
        {0x8888, {0xFF80, 0xFF80, 0xFF80, 0xFF80}},
        {0x7777, {112, 112, 112, 112}},
        {0xFFFF, {0xFFF0, 0xFFF0, 0xFFF0, 0xFFF0}},
        {0x8F71, {16, 112, 0xFFF0, 0xFF80}},   // nibbles 1, 7, 15, 8 from bits 0-3 up
    };
    for (const copy& k : copies) {
        for (const tc& t : cases) {
            fresh({});
            for (const copy& o : copies) {
                set_w(o.buttons, 0x5A5A);
                set_w(o.packed, 0x5A5A);
            }
            set_l(STREAM_PTR, STREAM);
            set_w(STREAM, 0x1234);
            set_w(STREAM + 2, t.packed);
            qv_set_d<uint32_t>(qvm_cpu, 0, 0xABCD0000);
            hx_result r = run(k.controls);
            EXPECT_EQ(r.insns, 23);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(w(0x100180 + 2 * i), t.levers[i]) << std::hex << t.packed << " " << i;
            EXPECT_EQ(l(STREAM_PTR), STREAM + 4);
            EXPECT_EQ(qv_a(qvm_cpu, 0), STREAM + 4);
            EXPECT_EQ(qv_d<uint32_t>(qvm_cpu, 0), 0xABCD0000u | t.levers[3]) << "upper word kept";
            EXPECT_EQ(qvm_cpu.r[QV_N], (t.levers[3] & 0x8000) ? 1 : 0);
            EXPECT_EQ(qvm_cpu.r[QV_Z], t.levers[3] == 0 ? 1 : 0);
            // only this copy's control words, the raw packed word kept
            for (const copy& o : copies) {
                EXPECT_EQ(w(o.buttons), &o == &k ? 0x1234 : 0x5A5A);
                EXPECT_EQ(w(o.packed), &o == &k ? t.packed : 0x5A5A);
            }
        }
    }
}

// Two records played by two call pairs: 100 bytes, the second record's
// words where they belong, the fixed words forced, nothing else written.
TEST_F(DemoStream, TwoRecordsOfFiftyBytes) {
    // record field offset -> destination (R = 0x905000)
    const std::map<uint32_t, uint32_t> dest = {
        {4, 0x100100},  {6, 0x100102},  {8, 0x100106},  {10, 0x103A00}, {12, 0x103A02}, {14, 0x103A04},
        {16, 0x103A20}, {18, 0x103A22}, {20, 0x103A24}, {22, 0x100876}, {24, 0x100200}, {26, 0x905000},
        {28, 0x905002}, {30, 0x90500A}, {32, 0x905018}, {34, 0x90501A}, {36, 0x90501C}, {38, 0x905030},
        {40, 0x905032}, {42, 0x905034}, {44, 0x90503A}, {46, 0x905004}, {48, 0x90502C},
    };
    const std::map<uint32_t, uint16_t> fixed = {{0x100104, 0xFFB5}, {0x103A0A, 0x0043}, {0x103A2A, 0x0043},
                                                {0x905008, 0},      {0x905020, 0x0043}, {0x905038, 0x0043}};
    for (const copy& k : copies) {
        fresh({});
        set_w(FIRST_OFFSET, 0x1000);
        set_l(STREAM_PTR, STREAM);
        for (uint32_t i = 0; i < 50; ++i) {
            set_w(STREAM + 2 * i, uint16_t(0x8000 + 0x0101 * i));   // 25 words a record, negative ones too
        }
        set_w(0x905008, 0x7777);
        for (int rec = 0; rec < 2; ++rec) {
            EXPECT_EQ(run(k.controls).insns, 23);
            hx_writes.clear();
            hx_result r = run(k.state);
            EXPECT_EQ(r.insns, 36);
            EXPECT_EQ(l(STREAM_PTR), STREAM + 50 * uint32_t(rec + 1));
        }
        const uint32_t rec2 = STREAM + 50;
        EXPECT_EQ(w(k.buttons), w(rec2));
        EXPECT_EQ(w(k.packed), w(rec2 + 2));
        std::set<uint32_t> expect;
        for (auto [off, to] : dest) {
            EXPECT_EQ(w(to), w(rec2 + off)) << std::hex << off;
            expect.insert(to);
        }
        for (auto [at, v] : fixed) {
            EXPECT_EQ(w(at), v) << std::hex << at;
            expect.insert(at);
        }
        EXPECT_EQ(qv_a(qvm_cpu, 1), 0x103A20u);
        EXPECT_EQ(qv_a(qvm_cpu, 2), 0x904000u);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 2), 0x1000);
        // the frame state alone (writes of the last call)
        expect.insert(STREAM_PTR);
        EXPECT_EQ(hx_written_outside(SP - 16, SP), expect);
    }
}

// A negative offset word puts R below 0x904000.
TEST_F(DemoStream, NegativeOffsetWordReachesBelowTheArray) {
    set_w(FIRST_OFFSET, 0xFF00);
    set_l(STREAM_PTR, STREAM);
    for (uint32_t i = 0; i < 23; ++i) set_w(STREAM + 2 * i, uint16_t(0x100 + i));
    run(0x03C986);
    EXPECT_EQ(w(0x903F00), 0x10B);   // R +0 = state word 11
    EXPECT_EQ(w(0x903F08), 0);
}

}  // namespace

}  // namespace demo_stream_test
