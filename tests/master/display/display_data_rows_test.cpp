// ROM tables among the scenery, prop and burst routines that are also held
// as code: run, each ends where its row ends (the scenery table on the
// branch on V of its last instruction).
#include <gtest/gtest.h>

#include <vector>

#include "tests/exec68k/x68_test.h"

extern const qv_fn_desc master_scenery_fns[];
extern const uint32_t master_scenery_fns_n;
extern const qv_fn_desc master_scenery_prop_fns[];
extern const uint32_t master_scenery_prop_fns_n;
extern const qv_fn_desc master_piece_bursts_fns[];
extern const uint32_t master_piece_bursts_fns_n;

namespace display_data_rows_test {

namespace {

using namespace enc;
constexpr uint32_t SP = 0x10F000;

const W ORI_L = immop(ORI, 'l', 0x00010000, dn(0));   // 6 bytes
const W ORI_W = immop(ORI, 'w', 0x0100, dn(0));       // 4 bytes
const W OR_B = {0x8602};                              // 2 bytes
const W LEA = lea(disp(0, 0), 0);                     // 4 bytes, no flags
const W MOVEA = {0x2048};                             // movea.l a0,a0: 2 bytes, no flags

void registered() {
    ASSERT_TRUE(hx_register(qvm_rt, master_scenery_fns, master_scenery_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_scenery_prop_fns, master_scenery_prop_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_piece_bursts_fns, master_piece_bursts_fns_n));
}
hx_result run(uint32_t entry) {
    qv_set_d<uint32_t>(qvm_cpu, 0, 0);
    return hx_run(qvm_rt, entry, {.on_yield = {}, .sp = SP});
}

TEST(DisplayDataRows, TheSceneryTableEndsInABranchOnV) {
    for (uint8_t v : {1, 0}) {
        x68t_fresh();
        uint32_t a = 0x02EFAE;
        for (int i = 0; i < 14; ++i) a = x68t_put(a, LEA);
        a = x68t_put(a, MOVEA);
        ASSERT_EQ(a, 0x02EFE8u);
        x68t_put(a, bcc(8, 0x00F3, 'w'));   // bvc.w to 0x02F0DD
        registered();
        qvm_cpu.r[QV_V] = v;
        hx_result r = run(0x02EFAE);
        EXPECT_FALSE(r.returned);
        if (v) {
            x68t_expect_traps({{0x02EFAE, 0x02EFEC, X68T_FELL}});
        } else {
            ASSERT_EQ(x68t_traps.size(), 1u);
            EXPECT_EQ(x68t_traps[0].to, 0x02F0DDu);
            EXPECT_EQ(x68t_traps[0].text, X68T_NOINSN);
        }
    }
}

TEST(DisplayDataRows, ThePropGainsAndTheBurstTablesFallOffTheirRows) {
    struct {
        uint32_t entry;
        std::vector<W> words;
        uint32_t next;   // where the row's last instruction ends
    } rows[] = {
        {0x02F370, {ORI_L, ORI_L, ORI_W, ORI_W, OR_B}, 0x02F386},
        // The last instruction's length is the ROM's: the row ends after it.
        {0x030004, {ORI_L, ORI_L}, 0x030010},
        {0x030004, {ORI_L, OR_B}, 0x03000C},
        {0x030154, {}, 0x03022A},
    };
    for (int i = 0; i < 15; ++i) rows[3].words.push_back(ORI_L);
    for (int i = 0; i < 31; ++i) rows[3].words.push_back(ORI_W);
    for (auto& k : rows) {
        SCOPED_TRACE(k.entry);
        x68t_fresh();
        uint32_t a = k.entry;
        for (const W& w : k.words) a = x68t_put(a, w);
        for (int i = 0; i < 8; i++) a = x68t_put(a, ORI_W);   // more data beyond
        registered();
        hx_result r = run(k.entry);
        EXPECT_FALSE(r.returned);
        x68t_expect_traps({{k.entry, k.next, X68T_FELL}});
    }
}

}  // namespace

}  // namespace display_data_rows_test
