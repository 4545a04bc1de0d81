// The fixed caption panels: the work words each part sees, in call order.
#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"
#include "tests/slave/panels/panel_calls.h"
#include "tests/slave/slave_fixture.h"

namespace caption_panels_test {

namespace {

using namespace panel_calls;

void fresh(uint32_t entry) {
    hx_fresh();
    calls.clear();
    hx_actions act;
    act[PANEL] = [] {
        calls.push_back({PANEL, panel_words()});
        qv_set_d(qvs_cpu, 0, 0xD0D0D0D0u);   // the parts change D0, D1, A0-A2
        qv_set_a(qvs_cpu, 2, 0xA2A2A2u);
    };
    act[TEXT] = [] {
        calls.push_back({TEXT, {st::l(0x105000), st::w(0x105004)}});
        qv_set_d(qvs_cpu, 1, 0xD1D1D1D1u);
    };
    act[ICON] = [] {
        calls.push_back({ICON, icon_words()});
        qv_set_a(qvs_cpu, 0, 0xA0A0A0u);
    };
    act[st::SPRITE_PUT] = [] { calls.push_back({st::SPRITE_PUT, {qv_a(qvs_cpu, 1)}}); };
    ASSERT_TRUE(st::program({entry}, {}, act));
}

struct member {
    uint32_t entry;
    uint16_t x, y, w, h;
    std::vector<uint32_t> texts;
    std::vector<uint32_t> icon;   // shape, x, y, width, height as the icon sees them; empty: none
    int64_t units;                // own instructions
};
const member members[] = {
    {0x009F80, 512, 264, 20, 16, {0xAC00, 0xAC0C, 0xAC18, 0xAC24, 0xAC30, 0xAC3C}, {}, 34},
    {0x00A1F6, 616, 160, 14, 3, {0xABAC, 0xABB8, 0xABC4}, {1113, 532, 192, 32, 32}, 24},
    {0x00A290, 440, 238, 18, 2, {0xAB94, 0xABA0}, {}, 13},
    {0x00A2DE, 416, 158, 15, 2, {0xAB7C, 0xAB88}, {1112, 329, 118, 32, 32}, 20},
    {0x00A360, 632, 246, 8, 1, {0xAB70}, {1111, 552, 246, 32, 32}, 17},
    {0x00A3D2, 424, 190, 16, 2, {0xAB58, 0xAB64}, {1112, 329, 150, 32, 32}, 20},
    {0x00A546, 416, 160, 13, 1, {0xAB34}, {1112, 352, 192, 32, 0x8020}, 17},
    {0x00A5B8, 480, 200, 13, 2, {0xAB1C, 0xAB28}, {1113, 368, 240, 32, 32}, 21},
    {0x00A642, 624, 176, 9, 2, {0xAB04, 0xAB10}, {1111, 532, 168, 32, 32}, 21},
    {0x00A884, 506, 198, 5, 1, {0xAAC8}, {1112, 512, 170, 32, 32}, 19},
};

// move.w #x,$10D704 ... bsr $AA54: the panel, its texts with shape base 0,
// the icon at its final place, and (the first panel) three sprites; D2-D7 and
// A3-A6 kept for the dispatcher.
TEST(SlaveCaptionPanels, EachPanelFeedsItsPartsTheirWords) {
    for (const member& m : members) {
        SCOPED_TRACE(::testing::Message() << std::hex << m.entry);
        fresh(m.entry);
        st::set_w(0x105004, 9);
        for (uint32_t a = 0x10D70E; a < 0x10D718; a += 2) st::set_w(a, 0x5555);
        hx_fill_registers(qvs_cpu);
        hx_result r = hx_run_returning(qvs_rt, m.entry, st::SP);
        std::vector<seen> want = {{PANEL, {m.x, m.y, m.w, m.h}}};
        for (uint32_t t : m.texts) want.push_back({TEXT, {t, 0}});
        if (!m.icon.empty()) want.push_back({ICON, m.icon});
        if (m.entry == 0x009F80)
            for (uint32_t d : {0xAE0Au, 0xAE16u, 0xAE22u}) want.push_back({st::SPRITE_PUT, {d}});
        EXPECT_EQ(calls, want);
        EXPECT_EQ(r.insns, m.units + int64_t(want.size()));
        hx_expect_kept(qvs_cpu, 0xFC, 0x78);
        if (m.icon.empty()) {
            EXPECT_EQ(st::w(0x10D70E), 0x5555) << "no icon words written";
        }
    }
}

}  // namespace

}  // namespace caption_panels_test
