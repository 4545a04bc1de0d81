// The fading colour table: base colours from ROM and the fade towards white.
#include "tests/slave/upload_fixture.h"

namespace fade_colours_test {

namespace {

using namespace upload_t;

constexpr uint32_t FADE = 0x009408, INIT = 0x0094A2, TABLE = 0x101300, COUNTER = 0x901BD6;

// Base colour k: red, green, blue; the first and a few more are edge values.
uint8_t base(int k, int comp) {
    static const uint8_t edges[4][3] = {{0, 255, 128}, {255, 0, 1}, {254, 2, 0}, {127, 200, 255}};
    if (k < 4) return edges[k][comp];
    return uint8_t(k * 37 + comp * 91);
}
// Lays the base colours out as two ROM tables: 55 words of red and green from 0x94C4, then 55 blue
// bytes from 0x9532. Blue is poked in pairs, so the odd last byte, at 0x9569, gets the filler 0x77
// and the factor table can start on the even address 0x956A.
void put_base_colours() {
    for (int k = 0; k < 55; k++) hx_rom_w16(BOARD_SLAVE, 0x0094C4 + 2 * uint32_t(k), uint16_t(base(k, 0) << 8 | base(k, 1)));
    for (int k = 0; k < 56; k += 2)
        hx_rom_w16(BOARD_SLAVE, 0x009532 + uint32_t(k), uint16_t(base(k, 2) << 8 | (k + 1 < 55 ? base(k + 1, 2) : 0x77)));
}
// Expected fade of one component: the distance to 255 scaled by f / 65536 and rounded. For c = 0
// and f = 0x8000, 0x7F8000 + 0x8000 = 0x800000, which gives 128. The result cannot pass 255, even
// with f = 0xFFFF.
uint8_t faded(uint8_t c, uint16_t f) { return uint8_t(c + ((uint32_t(f) * uint32_t(255 - c) + 0x8000) >> 16)); }

TEST(SlaveFadeColours, InitCopiesTheBaseColours) {
    fresh();
    put_base_colours();
    hx_fill_registers(qvs_cpu);
    hx_writes.clear();
    hx_result r = run(INIT);
    EXPECT_EQ(r.insns, 6 + 55 * 4 + 1);
    for (int k = 0; k < 55; k++)
        for (int comp = 0; comp < 3; comp++)
            EXPECT_EQ(b(TABLE + 3 * uint32_t(k) + uint32_t(comp)), base(k, comp)) << k << " " << comp;
    std::set<uint32_t> want;
    for (uint32_t a = TABLE; a < TABLE + 165; a++) want.insert(a);
    EXPECT_EQ(written(), want);
    // A0 and A1 end just past their ROM tables (0x94C4 + 110, 0x9532 + 55) and A2 just past the
    // 165 bytes written; D7 is the spent loop count.
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x009532u);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x009569u);
    EXPECT_EQ(qv_a(qvs_cpu, 2), 0x1013A5u);
    EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
    hx_expect_kept(qvs_cpu, 0x7F, 0x78);
}

struct fade_case {
    uint16_t counter;
    uint16_t factor;   // at 0x956A + 2 (counter - 210); ignored when white
    bool white;
};
const fade_case fades[] = {
    {210, 0x0000, false},   // the base colours
    {211, 0x8000, false},   // 0 becomes 128
    {240, 0x1234, false},
    {267, 0xFFFF, false},   // the last step from the table
    {268, 0x5555, true},    // step 58: white without reading the table
    {300, 0x5555, true},
    {210 + 0x7FFF, 0x5555, true},
};

TEST(SlaveFadeColours, StepMovesEveryComponentTowardsWhiteByItsFactor) {
    for (const fade_case& k : fades) {
        fresh();
        // INIT is not run here, so the expected values show that the fade starts from the ROM
        // colours on each call, not from what the table already holds.
        put_base_colours();
        set_w(COUNTER, k.counter);
        uint32_t factor_at = 0x00956A + 2 * uint32_t(uint16_t(k.counter - 210));
        if (!k.white) hx_rom_w16(BOARD_SLAVE, factor_at, k.factor);
        int table_reads = 0;
        // The window spans the 58 factors of steps 0 to 57. One read per pass means that the same
        // factor serves all 165 components.
        hx_watch(qvs_rt, HX_READS, 0x00956A, 0x00956A + 2 * 58, [&](const hx_access&) { table_reads++; });
        hx_fill_registers(qvs_cpu);
        hx_writes.clear();
        hx_result r = run(FADE);
        SCOPED_TRACE(k.counter);
        EXPECT_EQ(r.insns, k.white ? 9 + 1 + 55 * 4 + 1 : 9 + 5 + 55 * 28 + 1);
        EXPECT_EQ(table_reads, k.white ? 0 : 1);
        for (int i = 0; i < 55; i++)
            for (int comp = 0; comp < 3; comp++) {
                uint8_t want = k.white ? 0xFF : faded(base(i, comp), k.factor);
                EXPECT_EQ(b(TABLE + 3 * uint32_t(i) + uint32_t(comp)), want) << i << " " << comp;
            }
        EXPECT_EQ(written().size(), 165u);
        EXPECT_EQ(qv_a(qvs_cpu, 4), TABLE + 165);
        hx_expect_kept(qvs_cpu, 0x70, 0x61);
    }
}

// The rounding written out: half way (0x8000) with the half added before the
// shift, on the first four colours' edge components.
TEST(SlaveFadeColours, HalfWayRoundsTheStepToNearest) {
    fresh();
    put_base_colours();
    set_w(COUNTER, 211);
    hx_rom_w16(BOARD_SLAVE, 0x00956A + 2, 0x8000);
    run(FADE);
    // For example 200 moves by 27.5 + 0.5 = 28 to 228, and 254 by 0.5 + 0.5 = 1 to 255.
    const uint8_t want[4][3] = {{128, 255, 192}, {255, 128, 128}, {255, 129, 128}, {191, 228, 255}};
    for (int k = 0; k < 4; k++)
        for (int comp = 0; comp < 3; comp++)
            EXPECT_EQ(b(TABLE + 3 * uint32_t(k) + uint32_t(comp)), want[k][comp]) << k << " " << comp;
}

TEST(SlaveFadeColours, BelowItsFirstStepItReadsAFactorBeforeTheTable) {
    fresh();
    put_base_colours();
    set_w(COUNTER, 209);
    std::vector<uint32_t> reads;
    // The window also covers colour bytes, so only word reads are kept. Step 209 - 210 = -1 gives
    // 0x956A - 2 = 0x9568, where the last blue byte and the filler lie.
    hx_watch(qvs_rt, HX_READS, 0x009500, 0x009600, [&](const hx_access& a) {
        if (a.size == 2) reads.push_back(a.addr);
    });
    run(FADE);
    EXPECT_EQ(reads, std::vector<uint32_t>{0x009568});
}

}  // namespace

}  // namespace fade_colours_test
