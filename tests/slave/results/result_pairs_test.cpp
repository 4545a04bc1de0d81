// The result panels' 18 variants as one table (entry, family, descriptors),
// under both values of the master's mode word, and the shared extra pair.
#include "tests/slave/slave_fixture.h"

namespace result_pairs_test {

namespace {

constexpr uint32_t EXTRA = 0x00FDD2, PARTICLES = 0x010408;

enum family { WITH_PARTICLES, PAIR_ONLY, WITH_EXTRA };
struct pair_row {
    uint32_t entry;
    family f;
    uint32_t desc;
};
// Three families of six, entries 30 / 26 / 30 bytes apart, descriptors 24 apart.
std::vector<pair_row> pairs() {
    std::vector<pair_row> v;
    for (uint32_t n = 0; n < 6; n++) v.push_back({0x00FBCE + 30 * n, WITH_PARTICLES, 0x00FDF6 + 24 * n});
    for (uint32_t n = 0; n < 6; n++) v.push_back({0x00FC82 + 26 * n, PAIR_ONLY, 0x00FF16 + 24 * n});
    for (uint32_t n = 0; n < 6; n++) v.push_back({0x00FD1E + 30 * n, WITH_EXTRA, 0x00FE86 + 24 * n});
    return v;
}

hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

// jsr $7244.l: each variant's calls in order (A1 the descriptor), the
// particles after the pair, the extra pair before it under mode word 0 only.
TEST(SlaveResultPairs, EighteenVariantsDrawTheirPairs) {
    for (const pair_row& p : pairs()) {
        for (uint16_t mode : {uint16_t(0), uint16_t(1), uint16_t(0x8000)}) {
            SCOPED_TRACE(testing::Message() << std::hex << p.entry << " mode " << mode);
            hx_fresh();
            ASSERT_TRUE(st::program({p.entry, EXTRA}, {PARTICLES}));
            st::set_w(0x902012, mode);
            hx_fill_registers(qvs_cpu);
            hx_result r = run(p.entry);
            std::vector<hx_call_want> want;
            int64_t units = 0;
            if (p.f == WITH_EXTRA) {
                units += 1 + 3;
                if (mode == 0) {
                    want.push_back({st::SPRITE_PUT, {{HX_A1, 0x010006}}});
                    want.push_back({st::SPRITE_PUT, {{HX_A1, 0x010012}}});
                    units += 6 + 2;
                }
            }
            want.push_back({st::SPRITE_PUT, {{HX_A1, p.desc}}});
            want.push_back({st::SPRITE_PUT, {{HX_A1, p.desc + 12}}});
            units += 6 + 2 + 1;
            if (p.f == WITH_PARTICLES) {
                want.push_back({PARTICLES, {{HX_A1, p.desc + 12}}});
                units += 2;
            }
            EXPECT_TRUE(hx_calls_match(want));
            EXPECT_EQ(r.insns, units);
            hx_expect_kept(qvs_cpu, 0xFF, 0x7D);
        }
    }
}

}  // namespace

}  // namespace result_pairs_test
