// The record pick: the nearest active record ahead of the own vehicle, or the
// record last touched while its hold runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_replay_play_fns[];
extern const uint32_t master_replay_play_fns_n;

namespace record_pick_test {

namespace {

constexpr uint32_t SP = 0x10F000, PICK = 0x00E73E, PUBLISHED = 0x901D04;
constexpr uint16_t HEADING = 0x3000;

uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

struct rec {
    uint16_t flags, off;   // bearing = heading + off
    uint32_t dist;
};

// Four records from offset 0x1000; record i publishes 0x100 + i.
void scene(const std::vector<rec>& recs) {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_replay_play_fns, master_replay_play_fns_n));
    poke(0x900A10, 0x1000);
    poke(0x900A00, uint16_t(recs.size() - 1));
    poke(0x100106, HEADING);
    poke(PUBLISHED, 0x7777);
    for (uint32_t i = 0; i < recs.size(); i++) {
        const uint32_t o = 0x1000 + 0x100 * i;
        poke(0x904000 + o + 20, recs[i].flags);
        poke(0x904000 + o + 34, 0x100 + i);
        poke(0x107880 + o + 72, uint16_t(HEADING + recs[i].off));
        hx_poke(BOARD_MASTER, 0x107880 + o + 64, 4, recs[i].dist);
    }
    poke(0x1009D8, 0x1300);   // the contact record: the fourth
}

TEST(RecordPick, ScanTable) {
    struct {
        const char* what;
        std::vector<rec> recs;
        uint8_t flag;
        uint32_t published;
    } cases[] = {
        {"nearest ahead", {{2, 0, 900}, {2, 0x100, 500}, {4, 0xFF00, 700}, {6, 0, 600}}, 0, 0x101},
        {"equal: first in the list", {{2, 0, 900}, {2, 0, 500}, {2, 0x10, 500}, {6, 0, 600}}, 0, 0x101},
        {"0x1800 off is out", {{2, 0x1800, 5}, {2, 0xE800, 5}, {2, 0x17FF, 900}, {0, 0, 1}}, 0, 0x102},
        {"0xE801 is in", {{2, 0xE801, 800}, {2, 0x17FF, 900}, {0, 0, 1}, {0, 0, 1}}, 0, 0x100},
        {"half a turn is out", {{2, 0x8000, 1}, {2, 0x10, 0x00FFFFFF}, {0, 0, 1}, {0, 0, 1}}, 0, 0x101},
        {"0x01000000 is out", {{2, 0, 0x01000000}, {9, 0, 1}, {0, 0, 1}, {0, 0, 1}}, 0, 0x7777},
        {"none, contact shown before", {{2, 0, 0x01000000}, {9, 0, 1}, {0, 0, 1}, {0, 0, 1}}, 0xFF, 0x103},
        {"a pick clears the flag", {{2, 0, 5}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}, 0xFF, 0x100},
    };
    for (auto& k : cases) {
        scene(k.recs);
        hx_poke(BOARD_MASTER, 0x10C42A, 1, k.flag);
        hx_run_returning(qvm_rt, PICK, SP);
        EXPECT_EQ(peek(PUBLISHED), k.published) << k.what;
        const bool contact = k.published == 0x103;
        const bool picked = !contact && k.published != 0x7777;
        EXPECT_EQ(hx_peek(BOARD_MASTER, 0x10C42A, 1), contact ? 0xFFu : picked ? 0u : k.flag) << k.what;
        EXPECT_EQ(qv_a(qvm_cpu, 2), 0x904000u);
        EXPECT_EQ(qv_a(qvm_cpu, 3), 0x107880u);
    }
}

// A contact hold of 60: 60 frames of the contact record without a scan, then
// scans; with nothing ahead the contact record stays.
TEST(RecordPick, ContactHold) {
    scene({{2, 0x4000, 5}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    poke(0x1009DA, 60);
    int64_t units = 0;
    for (int f = 0; f < 61; f++) {
        poke(PUBLISHED, 0);
        units = hx_run_returning(qvm_rt, PICK, SP).insns;
        EXPECT_EQ(peek(PUBLISHED), 0x103u) << f;
        // the 61st scans: 4 + 5 set-up, 10 + 3 x 5 over the records, 2 + 2 + 4 to the contact
        EXPECT_EQ(units, f < 60 ? 10 : 42) << f;
    }
    EXPECT_EQ(peek(0x1009DA), 0u);
    poke(0x904000 + 0x1000 + 20, 2);
    poke(0x107880 + 0x1000 + 72, HEADING);
    hx_run_returning(qvm_rt, PICK, SP);
    EXPECT_EQ(peek(PUBLISHED), 0x100u);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x10C42A, 1), 0u);
}

}  // namespace

}  // namespace record_pick_test
