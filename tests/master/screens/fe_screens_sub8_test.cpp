// master_screen_s3_b's two phases (sound 27 once, the hand-over on the
// other cabinet's link word) and the handler dispatchers of the choice
// screens.
#include "tests/master/screens/fe_fixture.h"

extern const qv_fn_desc master_fe_screens_sub8_fns[];
extern const uint32_t master_fe_screens_sub8_fns_n;

namespace {

using fe::w;
using mt::set_w;

constexpr uint32_t S3B = 0x006500;

class FeScreensSub8 : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(fe::register_except(master_fe_screens_sub8_fns, master_fe_screens_sub8_fns_n));
        for (uint32_t a : {0x006C18u, 0x005B10u, 0x005AF8u}) hx_stub(qvm_rt, a);
    }
    std::vector<uint32_t> writes_to(uint32_t addr, int size) {
        std::vector<uint32_t> v;
        for (const hx_write_rec& r : hx_writes)
            if (r.addr == addr && r.size == size) v.push_back(r.value);
        return v;
    }
};

TEST_F(FeScreensSub8, S3bPhaseTwoRequestsSound27OnceAndHandsOverOnThePeerWord) {
    set_w(0x90200C, 0x0013);
    int sounds = 0;
    for (int f = 1; f <= 200; f++) {
        if (f == 180) set_w(0x90010A, 0x00F3);
        hx_writes.clear();
        hx_calls.clear();
        set_w(0x10C17C, 0xFFFF);
        fe::run(S3B);
        sounds += int(writes_to(0xA00420, 4).size());
        EXPECT_EQ(w(0x10C17C), 0) << f;
        if (f < 120) {
            EXPECT_EQ(fe::called(), std::vector<uint32_t>{0x006C18}) << f;
            EXPECT_EQ(w(0x902002), 0xFFFF);
            EXPECT_EQ(writes_to(0x900002, 2), std::vector<uint32_t>{8});
            continue;
        }
        if (f == 120) EXPECT_EQ(writes_to(0xA00420, 4), std::vector<uint32_t>{0x001B0040u});
        EXPECT_EQ(writes_to(0x900002, 2), (std::vector<uint32_t>{8, 3})) << f;
        EXPECT_EQ(w(0x900224), 0x3 + 240);
        if (f < 180) {
            EXPECT_EQ(fe::called(), std::vector<uint32_t>{0x005B10}) << f;
            EXPECT_EQ(w(0x901E92), 0xFFFF);
        } else {
            EXPECT_EQ(fe::called(), (std::vector<uint32_t>{0x005B10, 0x005AF8}));
            EXPECT_EQ(w(0x101200), 4);
            EXPECT_EQ(w(0x902004), 0);
            EXPECT_EQ(w(0x901E92), 0);
            EXPECT_EQ(w(0x902002), 0);
            break;
        }
    }
    EXPECT_EQ(sounds, 1);
}

TEST_F(FeScreensSub8, HandlerDispatchCallsTheTableEntryOnlyWithoutAMove) {
    for (uint32_t table : {0x006B92u, 0x006FF2u}) {
        for (uint16_t rep : {0u, 1u, 2u, 7u, 0xFFFEu}) {
            for (uint16_t dir : {0u, 16u}) {
                SetUp();
                for (uint32_t i = 0; i < 4; i++) {
                    hx_rom_l(BOARD_MASTER, table + 4 * i, 0x0A5000 + 4 * i);
                    hx_stub(qvm_rt, 0x0A5000 + 4 * i);
                }
                set_w(0x902100, dir);
                set_w(0x100A24, rep);
                hx_result r = fe::run(table == 0x006B92 ? 0x006B66 : 0x006FCC);
                if (dir) {
                    EXPECT_TRUE(fe::called().empty());
                    EXPECT_EQ(r.insns, 3);
                } else {
                    EXPECT_EQ(fe::called(), std::vector<uint32_t>{0x0A5000u + 4 * (rep & 3)}) << rep;
                    EXPECT_EQ(r.insns, (table == 0x006B92 ? 11 : 10) + 1);
                }
            }
        }
    }
}

}  // namespace
