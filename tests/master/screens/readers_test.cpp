// The control readers: the live reader (dual-port switch word and analog
// channels less calibration), the attract-mode reader (substitute analog
// words) and the peer lever codes (packed bytes of the other cabinet's
// shared record). Inputs are synthetic dual-port, calibration and RAM words.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_readers_fns[];
extern const uint32_t master_readers_fns_n;

namespace readers_test {

namespace {

constexpr uint32_t LIVE = 0x008360, DEMO = 0x0085CC, PEER = 0x0087FC;
constexpr uint32_t SP = 0x10F000;

// Control words.
constexpr uint32_t SWITCH = 0x100A10, SWITCH_NEW = 0x100A12;
constexpr uint32_t LEVER = 0x100A20, LEVER_NEW = 0x100A22, LEVER_REPEAT = 0x100A24;
constexpr uint32_t REPEAT_COUNT = 0x100A26, LEVER_PREV = 0x100A28;
constexpr uint32_t ANALOG = 0x100AB0;   // four words
constexpr uint32_t CHAIN0 = 0x100AC0, CHAIN0_NEW = 0x100AC2, CHAIN1 = 0x100AC4, CHAIN1_NEW = 0x100AC6;
constexpr uint32_t CALIBRATION = 0x9002C0, CHANNELS = 0xA00010, SWITCH_PORT = 0xA00000;
constexpr uint32_t DEMO_ANALOG = 0x100180;
constexpr uint32_t PEER_ANALOG = 0x100AA0, PEER_CODE0 = 0x100AA8, PEER_CODE0_NEW = 0x100AAA;
constexpr uint32_t PEER_CODE1 = 0x100AAC, PEER_CODE1_NEW = 0x100AAE;

uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

void fill_registers() { hx_fill_registers(qvm_cpu); }
void expect_kept(unsigned d_mask, unsigned a_mask) { hx_expect_kept(qvm_cpu, d_mask, a_mask); }

// Every address the run wrote, the driver's stack slots left out.
std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

class Readers : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_readers_fns, master_readers_fns_n));
        // Calibration 0x80 on every channel and the channels at rest.
        for (int ch = 0; ch < 4; ch++) {
            poke(CALIBRATION + 2 * ch, 0x80);
            poke(CHANNELS + 2 * ch, 0x80);
        }
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // The live reader's value of channel ch: channels 0 and 1 are
    // calibration - byte, channels 2 and 3 byte - calibration.
    void analog(int ch, int v) { poke(CHANNELS + 2 * ch, uint16_t(ch < 2 ? 0x80 - v : 0x80 + v)); }
    void analogs(int a0, int a1, int a2, int a3) {
        analog(0, a0);
        analog(1, a1);
        analog(2, a2);
        analog(3, a3);
    }
};

// One channel away from its calibration: its signed value and the bit of
// its chain code. Channels 0 and 2 build 0x100AC0, 1 and 3 build 0x100AC4;
// bit 3/2 for channels 0 and 1, bit 0/1 for channels 2 and 3.
struct threshold_case {
    int ch;
    int byte_minus_cal;
    int16_t value;
    uint16_t code;
};
const threshold_case thresholds[] = {
    {0, -16, 16, 0}, {0, -17, 17, 8}, {0, +18, -18, 4}, {0, +17, -17, 0},
    {2, +17, 17, 1}, {2, -18, -18, 2}, {2, +16, 16, 0}, {2, -17, -17, 0},
    {1, -17, 17, 8}, {1, +18, -18, 4}, {1, -16, 16, 0},
    {3, +17, 17, 1}, {3, -18, -18, 2}, {3, -17, -17, 0},
    {0, -0x80, 0x80, 8}, {2, 0x7F, 0x7F, 1},
};

TEST_F(Readers, LiveChainCodesSwitchAtPlus17AndMinus18) {
    for (const threshold_case& k : thresholds) {
        SetUp();
        poke(CHANNELS + 2 * k.ch, uint16_t(0x80 + k.byte_minus_cal));
        run(LIVE);
        for (int ch = 0; ch < 4; ch++)
            EXPECT_EQ(int16_t(peek(ANALOG + 2 * ch)), ch == k.ch ? k.value : 0) << k.ch << " " << k.byte_minus_cal;
        bool first = k.ch == 0 || k.ch == 2;
        EXPECT_EQ(peek(CHAIN0), first ? k.code : 0) << k.ch << " " << k.byte_minus_cal;
        EXPECT_EQ(peek(CHAIN1), first ? 0 : k.code) << k.ch << " " << k.byte_minus_cal;
        if (k.value > -34 && k.value < 34) {
            EXPECT_EQ(peek(LEVER), 0) << "a lone channel's mean is inside the dead zone";
        }
    }
}

TEST_F(Readers, LiveChannelKeepsOnlyTheLowByteAndSubtractsTheWholeCalibrationWord) {
    poke(CALIBRATION, 0x0100);
    poke(CHANNELS, 0x00F0);   // the dual-port word reads 0x00F0
    poke(CALIBRATION + 4, 0xFF00);
    poke(CHANNELS + 4, 0x0001);
    run(LIVE);
    EXPECT_EQ(peek(ANALOG), 0x0010);       // 0x100 - 0xF0
    EXPECT_EQ(peek(ANALOG + 4), 0x0101);   // 0x01 - 0xFF00
}

// The lever code of the means (sum shifted right by one, so floored).
struct mean_case {
    int a0, a1, a2, a3;
    uint16_t lever;
};
const mean_case means[] = {
    {17, 16, 0, 0, 0}, {-17, -18, 0, 0, 4}, {17, 17, 0, 0, 8}, {-17, -17, 0, 0, 0},
    {0, 0, 17, 17, 1}, {0, 0, -18, -17, 2}, {0, 0, 16, 17, 0}, {40, -40, 0, 0, 0},
    {20, 20, 20, 20, 9}, {-20, -20, -20, -20, 6}, {100, -60, -100, 60, 10},
};

TEST_F(Readers, LeverCodeUsesTheFlooredMeans) {
    for (const mean_case& k : means) {
        SetUp();
        analogs(k.a0, k.a1, k.a2, k.a3);
        run(LIVE);
        EXPECT_EQ(peek(LEVER), k.lever) << k.a0 << " " << k.a1 << " " << k.a2 << " " << k.a3;
        EXPECT_EQ(peek(LEVER_NEW), k.lever);
        EXPECT_EQ(peek(0x10C202), k.lever) << "the code before its edge step";
    }
}

TEST_F(Readers, EdgeWordsHoldTheBitsSetNowAndClearBefore) {
    struct pass {
        uint8_t sw;
        int a0, a2;
        uint16_t sw_new, chain, chain_new;
    };
    const pass passes[] = {
        {0x05, 20, 0, 0x05, 8, 8},   {0x06, 20, 20, 0x02, 9, 1},  {0x06, 0, 20, 0x00, 1, 0},
        {0x00, -20, 0, 0x00, 4, 4},  {0xFF, -20, -20, 0xFF, 6, 2}, {0xFF, -20, -20, 0x00, 6, 0},
    };
    for (const pass& p : passes) {
        poke(SWITCH_PORT, p.sw);
        analog(0, p.a0);
        analog(2, p.a2);
        run(LIVE);
        EXPECT_EQ(peek(SWITCH), p.sw);
        EXPECT_EQ(peek(SWITCH_NEW), p.sw_new) << int(p.sw);
        EXPECT_EQ(peek(CHAIN0), p.chain);
        EXPECT_EQ(peek(CHAIN0_NEW), p.chain_new) << p.a0 << " " << p.a2;
    }
}

// Passes (1-based) on which 0x100A24 carries the code while it is held.
std::vector<int> repeat_passes(int passes, uint16_t code) {
    std::vector<int> got;
    for (int i = 1; i <= passes; i++) {
        hx_result r = hx_run(qvm_rt, LIVE, {.on_yield = {}, .sp = SP});
        EXPECT_TRUE(r.returned);
        uint16_t rep = peek(LEVER_REPEAT);
        if (rep) {
            EXPECT_EQ(rep, code);
            EXPECT_EQ(peek(REPEAT_COUNT), 0);
            got.push_back(i);
        } else {
            EXPECT_EQ(peek(REPEAT_COUNT), (i - 1) % 15) << i;
        }
        EXPECT_EQ(peek(LEVER_PREV), code);
    }
    return got;
}

TEST_F(Readers, HeldLeverRepeatsOnThePressAndEveryFifteenthPass) {
    analogs(20, 20, 0, 0);   // code 8
    EXPECT_EQ(repeat_passes(46, 8), (std::vector<int>{1, 16, 31, 46}));

    // Adding a bit repeats at once with the new code.
    analogs(20, 20, 20, 20);
    run(LIVE);
    EXPECT_EQ(peek(LEVER_REPEAT), 9);
    EXPECT_EQ(peek(REPEAT_COUNT), 0);

    // Dropping a bit gives 0 and starts the wait of 15 passes again.
    analogs(20, 20, 0, 0);
    run(LIVE);
    EXPECT_EQ(peek(LEVER_NEW), 0);
    EXPECT_EQ(peek(LEVER_REPEAT), 0);
    EXPECT_EQ(peek(REPEAT_COUNT), 0);
    EXPECT_EQ(peek(LEVER_PREV), 8);
    for (int i = 1; i <= 15; i++) {
        run(LIVE);
        EXPECT_EQ(peek(LEVER_REPEAT), i == 15 ? 8 : 0) << i;
    }

    // Back to rest: 0, and the counter cleared.
    run(LIVE);
    analogs(0, 0, 0, 0);
    run(LIVE);
    EXPECT_EQ(peek(LEVER_REPEAT), 0);
    EXPECT_EQ(peek(REPEAT_COUNT), 0);
    EXPECT_EQ(peek(LEVER_PREV), 0);
}

TEST_F(Readers, LiveReaderWritesItsWordsOnlyKeepsD4ToA6AndCostsOneUnitAnInstruction) {
    fill_registers();
    hx_result r = run(LIVE);
    // At rest: 6 + 18 channel instructions, 9 + 9 + 17 for the codes, 18
    // for the edges, 8 on the idle path of the repeat.
    EXPECT_EQ(r.insns, 85);
    expect_kept(0xF0, 0x7F);
    std::set<uint32_t> want = {SWITCH, SWITCH_NEW, 0x100AB0, 0x100AB2, 0x100AB4, 0x100AB6,
                               0x10C1FE, 0x10C200, 0x10C202, CHAIN0, CHAIN0_NEW, CHAIN1, CHAIN1_NEW,
                               LEVER, LEVER_NEW, LEVER_REPEAT, REPEAT_COUNT, LEVER_PREV};
    EXPECT_EQ(written(), want);

    // A new press ends at the second return.
    analogs(20, 20, 20, 20);
    hx_writes.clear();
    r = run(LIVE);
    EXPECT_EQ(written(), want);
    EXPECT_EQ(qvm_cpu.r[QV_N], 0);
    EXPECT_EQ(qvm_cpu.r[QV_Z], 0) << "flags of the last copy of code 9";
}

// The attract-mode reader: substitute words, dead zone 20, repeat every 10th.
struct demo_case {
    int16_t v;
    uint16_t code;
};
const demo_case demo_cases[] = {{16, 0}, {-16, 0}, {19, 0}, {20, 8}, {-20, 0}, {-21, 4}, {32, 8}, {-32, 4}};

TEST_F(Readers, DemoReaderTakesTheSubstituteWordsWithDeadZone20) {
    for (const demo_case& k : demo_cases) {
        SetUp();
        poke(CHANNELS, 0x00);   // the live channels must not matter
        poke(DEMO_ANALOG, uint16_t(k.v));
        poke(DEMO_ANALOG + 6, 0x1234);
        run(DEMO);
        EXPECT_EQ(int16_t(peek(ANALOG)), k.v) << "copied as it is";
        EXPECT_EQ(peek(ANALOG + 2), 0);
        EXPECT_EQ(peek(ANALOG + 6), 0x1234);
        EXPECT_EQ(peek(CHAIN0), k.code) << k.v;
        EXPECT_EQ(peek(CHAIN1), 1) << "0x1234 sets bit 0 of the second code";
        EXPECT_EQ(peek(0x10C204), k.code);
        EXPECT_EQ(peek(0x10C206), 1);
    }
}

TEST_F(Readers, DemoReaderRepeatsEveryTenthPass) {
    poke(DEMO_ANALOG, 32);
    poke(DEMO_ANALOG + 2, 32);
    std::vector<int> got;
    for (int i = 1; i <= 21; i++) {
        run(DEMO);
        if (peek(LEVER_REPEAT)) got.push_back(i);
        EXPECT_LE(peek(REPEAT_COUNT), 9);
    }
    EXPECT_EQ(got, (std::vector<int>{1, 11, 21}));
}

TEST_F(Readers, AttractPassDemoEdgesFollowTheLiveReadersWords) {
    fill_registers();
    poke(SWITCH_PORT, 0x30);
    analogs(20, 0, 0, 0);      // live: code 8 in 0x100AC0
    poke(DEMO_ANALOG, 32);     // demo: code 8 as well
    run(LIVE);
    EXPECT_EQ(peek(SWITCH_NEW), 0x30);
    EXPECT_EQ(peek(CHAIN0_NEW), 8);
    hx_writes.clear();
    hx_result r = run(DEMO);
    EXPECT_EQ(peek(SWITCH_NEW), 0) << "the switch byte did not change between the reads";
    EXPECT_EQ(peek(CHAIN0), 8);
    EXPECT_EQ(peek(CHAIN0_NEW), 0) << "compared with what the live reader stored";
    EXPECT_EQ(r.insns, 85 - 14 + 4) << "no channel block; one bit found (4 more); idle repeat path";
    expect_kept(0xF0, 0x7F);
    std::set<uint32_t> want = {SWITCH, SWITCH_NEW, 0x100AB0, 0x100AB2, 0x100AB4, 0x100AB6,
                               0x10C204, 0x10C206, 0x10C208, CHAIN0, CHAIN0_NEW, CHAIN1, CHAIN1_NEW,
                               LEVER, LEVER_NEW, LEVER_REPEAT, REPEAT_COUNT, LEVER_PREV};
    EXPECT_EQ(written(), want);
}

// The other cabinet's packed bytes: b0..b3 are the bytes that the writer
// took from 0x100180..0x100186.
struct peer_case {
    int8_t b0, b1, b2, b3;
    uint16_t code0, code1;   // 0x100AA8 (b0: 8/4, b2: 1/2), 0x100AAC (b1: 8/4, b3: 1/2)
};
const peer_case peer_cases[] = {
    {31, -32, 31, -32, 0, 0},   {32, 0, -33, 0, 10, 0},        {-33, 32, 32, -33, 5, 10},
    {127, -128, -128, 127, 10, 5}, {0, 31, 0, -32, 0, 0}, {-1, -1, -1, -1, 0, 0},
};

TEST_F(Readers, PeerCodesUnpackTheOtherCabinetsBytes) {
    for (uint16_t cabinet : {0, 1, 2, 3}) {
        for (const peer_case& k : peer_cases) {
            SetUp();
            poke(0x900204, cabinet);
            uint32_t rec = cabinet & 1 ? 0x904000 : 0x904080;
            uint32_t other = cabinet & 1 ? 0x904080 : 0x904000;
            poke(rec + 40, uint16_t(uint8_t(k.b3) << 8 | uint8_t(k.b1)));
            poke(rec + 42, uint16_t(uint8_t(k.b2) << 8 | uint8_t(k.b0)));
            poke(other + 40, 0x7F7F);   // must not be read
            poke(other + 42, 0x8080);
            fill_registers();
            hx_result r = run(PEER);
            EXPECT_EQ(int16_t(peek(PEER_ANALOG + 0)), k.b0);
            EXPECT_EQ(int16_t(peek(PEER_ANALOG + 2)), k.b1);
            EXPECT_EQ(int16_t(peek(PEER_ANALOG + 4)), k.b2);
            EXPECT_EQ(int16_t(peek(PEER_ANALOG + 6)), k.b3);
            EXPECT_EQ(peek(PEER_CODE0), k.code0) << cabinet << " " << int(k.b0) << " " << int(k.b2);
            EXPECT_EQ(peek(PEER_CODE1), k.code1) << cabinet << " " << int(k.b1) << " " << int(k.b3);
            EXPECT_EQ(peek(PEER_CODE0_NEW), k.code0);
            EXPECT_EQ(peek(PEER_CODE1_NEW), k.code1);
            expect_kept(0x70, 0x7E);
            EXPECT_EQ(qv_a(qvm_cpu, 0), rec);
            std::set<uint32_t> want = {0x100AA0, 0x100AA2, 0x100AA4, 0x100AA6, 0x10C20A,
                                       0x10C20C, PEER_CODE0, PEER_CODE0_NEW, PEER_CODE1, PEER_CODE1_NEW};
            EXPECT_EQ(written(), want);
            if (!k.code0 && !k.code1) {
                EXPECT_EQ(r.insns, 50) << "7 + 12 + 2 x 9 + 12 + 1 at rest";
            }
        }
    }
}

TEST_F(Readers, PeerEdgeWordsKeepOnlyNewBits) {
    poke(0x904080 + 42, 0x0040);   // b0 = 64: code 8
    run(PEER);
    EXPECT_EQ(peek(PEER_CODE0_NEW), 8);
    poke(0x904080 + 42, 0x4040);   // b2 = 64 too: code 9
    run(PEER);
    EXPECT_EQ(peek(PEER_CODE0), 9);
    EXPECT_EQ(peek(PEER_CODE0_NEW), 1);
    run(PEER);
    EXPECT_EQ(peek(PEER_CODE0_NEW), 0);
}

}  // namespace

}  // namespace readers_test
