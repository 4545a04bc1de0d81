// The slave's link frame routine: masks, count and remote set, the own
// blocks' fill, the remote list and staging records of the present cabinets,
// the re-read after an arrival count changed, and its budget per pass.
#include "tests/slave/slave_fixture.h"

#include <bit>

extern const qv_fn_desc slave_link_frame_fns[];
extern const uint32_t slave_link_frame_fns_n;
extern const qv_fn_desc slave_link_driver_fns[];
extern const uint32_t slave_link_driver_fns_n;

namespace link_frame_test {

namespace {

constexpr uint32_t FRAME = 0x003188;
constexpr uint32_t PRESENT = 0x10D14E, OWN_MASK = 0x10D150, HOLD = 0x10D152, COUNT = 0x10D154, REMOTE_SET = 0x10D156;
constexpr uint32_t LIST = 0x900100;

constexpr uint32_t block_at(uint32_t n) { return 0xB01000 + 0x100 * n; }
constexpr uint32_t record_at(uint32_t n) { return 0x904000 + 0x100 * n; }
constexpr uint32_t staging_at(uint32_t n) { return 0x102000 + 0x100 * n; }

class SlaveLinkFrame : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_link_frame_fns, slave_link_frame_fns_n));
        for (uint32_t n = 0; n < 16; n++) hx_rom_w16(BOARD_SLAVE, 0x3168 + 2 * n, uint16_t(1u << n));
    }
    // The presence mask as slave_link_build publishes it.
    void heard(uint16_t mask) {
        st::set_w(0xB00022, mask >> 8);
        st::set_w(0xB00024, mask);
    }
    // A foreign block of cabinet n as the link interrupt leaves it.
    void foreign(uint32_t n, uint16_t arrivals, uint8_t seed) {
        st::set_w(block_at(n), arrivals);
        for (uint32_t i = 3; i < 93; i++) st::set_w(block_at(n) + 2 * i, uint8_t(seed + i));
    }
    int64_t run() { return hx_run_returning(qvs_rt, FRAME, st::SP).insns; }
};

TEST_F(SlaveLinkFrame, UnitsPerPassOwnAbsentPresentAndHeld) {
    const struct {
        const char* what;
        uint16_t position, heard, hold;
        int64_t units;
    } cases[] = {
        {"alone, cabinet 0", 0, 0, 0, 85 + 267 + 15 * 14 + 1},
        {"cabinet 1 with cabinet 0 present", 1, 0x0003, 0, 85 + 2 + 2 * 4 + 267 + 203 + 14 * 14 + 1},
        {"cabinet 0 held", 1, 0x0001, 0x0001, 85 + 2 + 4 + 267 + 40 + 14 * 14 + 1},
        {"own cabinet also heard", 2, 0x0004, 0, 85 + 2 + 4 + 267 + 15 * 14 + 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        st::set_w(0x900228, k.position);
        heard(k.heard);
        st::set_w(HOLD, k.hold);
        EXPECT_EQ(run(), k.units);
        EXPECT_EQ(st::w(COUNT), std::popcount(k.heard));
    }
}

TEST_F(SlaveLinkFrame, CabinetNumberAndOwnMaskFromTheTableAndTheExtraWord) {
    st::set_w(0x900228, 0x0013);
    st::set_w(0x900206, 0x8000);
    run();
    EXPECT_EQ(st::w(0x900204), 3);
    EXPECT_EQ(st::w(OWN_MASK), 0x8008);
    EXPECT_EQ(st::w(0xB00042), 0x8008);
    EXPECT_EQ(st::w(0xB00040), 0x0080);
    // Both own blocks filled from their own shared records.
    EXPECT_EQ(st::w(block_at(3) + 18), 0);
    st::set_w(record_at(15), 0xBEEF);
    run();
    EXPECT_EQ(st::w(block_at(15) + 18), 0x00BE);
    EXPECT_EQ(st::w(block_at(15) + 20), 0x00EF);
}

TEST_F(SlaveLinkFrame, OwnBlockCarriesStatusBytesAndVehicleWordsByteByByte) {
    st::set_w(0x900228, 1);
    st::set_w(0x900220, 0x77C1);
    st::set_w(0x900222, 0xFFFF);
    st::set_w(0x900224, 0x0102);
    st::set_w(0x900226, 0x00FF);
    st::set_b(0x10D14A, 0x5A);
    st::set_w(record_at(1) + 4, 0x1234);
    st::set_w(record_at(1) + 78, 0xA5C3);
    st::set_w(record_at(1) + 80, 0x9999);   // beyond the 40 words
    run();
    const uint16_t want[] = {0x005A, 0x0000, 0x00C1, 0x00FF, 0x0002, 0x00FF};
    for (uint32_t i = 0; i < 6; i++) EXPECT_EQ(st::w(block_at(1) + 6 + 2 * i), want[i]) << i;
    EXPECT_EQ(st::w(block_at(1) + 26), 0x0012);
    EXPECT_EQ(st::w(block_at(1) + 28), 0x0034);
    EXPECT_EQ(st::w(block_at(1) + 174), 0x00A5);
    EXPECT_EQ(st::w(block_at(1) + 176), 0x00C3);
    EXPECT_EQ(st::w(block_at(1) + 178), 0);
}

TEST_F(SlaveLinkFrame, RemoteListCompactsWhenACabinetDrops) {
    foreign(2, 1, 0x20);
    foreign(5, 1, 0x50);
    st::set_w(block_at(2) + 6, 0x01AB);
    st::set_w(block_at(2) + 8, 0x01CD);
    st::set_w(block_at(5) + 10, 0x01C1);
    st::set_w(block_at(5) + 16, 0x0033);
    st::set_w(LIST + 4, 0x4444);
    heard(0x0025);   // 0 (own), 2 and 5
    run();
    EXPECT_EQ(st::w(LIST), 2);
    EXPECT_EQ(st::w(LIST + 2), 0xABCD);
    EXPECT_EQ(st::w(LIST + 4), 0x4444) << "+4 is not written";
    EXPECT_EQ(st::w(LIST + 16), 5);
    EXPECT_EQ(st::w(LIST + 16 + 6), 0x00C1);
    EXPECT_EQ(st::w(LIST + 16 + 12), 0x0033);
    EXPECT_EQ(st::b(staging_at(2) + 0), 0x20 + 9);   // low byte of block word 9
    EXPECT_EQ(st::b(staging_at(5) + 79), uint8_t(0x50 + 9 + 79));
    EXPECT_EQ(st::w(COUNT), 3);
    // Cabinet 2 drops: 5 moves down, the second record keeps what it held.
    heard(0x0021);
    run();
    EXPECT_EQ(st::w(LIST), 5);
    EXPECT_EQ(st::w(LIST + 6), 0x00C1);
    EXPECT_EQ(st::w(LIST + 16), 5);
    EXPECT_EQ(st::w(LIST + 32), 0);
}

TEST_F(SlaveLinkFrame, RemoteSetTakesTheListAsItStoodAndLosesBitsAbove15) {
    heard(0x0006);   // 1 and 2, count 2
    st::set_w(LIST + 10, 20);
    st::set_w(LIST + 16 + 10, 3);
    st::set_w(LIST + 32 + 10, 4);   // beyond the count
    run();
    EXPECT_EQ(st::w(REMOTE_SET), 0x0008);
    EXPECT_EQ(st::w(PRESENT), 0x0006);
}

TEST_F(SlaveLinkFrame, ChangedArrivalCountReadsTheBlockAgain) {
    foreign(4, 7, 0x40);
    heard(0x0011);
    int reads = 0;
    hx_watch(qvs_rt, HX_READS, block_at(4) + 1, block_at(4) + 2, [&](const hx_access& a) {
        // The check's byte read: the link interrupt stored a new block meanwhile.
        if (a.size == 1 && ++reads == 1) {
            hx_poke(BOARD_SLAVE, block_at(4), 2, 8);
            hx_poke(BOARD_SLAVE, block_at(4) + 18, 2, 0x99);
        }
    });
    int64_t units = run();
    EXPECT_EQ(units, 85 + 2 + 2 * 4 + 267 + 203 + 193 + 14 * 14 + 1);
    EXPECT_EQ(st::b(staging_at(4)), 0x99);
    EXPECT_EQ(st::w(LIST), 4);
    EXPECT_EQ(st::w(LIST + 16), 0) << "the record is rewritten in place";
}

TEST_F(SlaveLinkFrame, LinkStatusFromTheRingCount) {
    st::set_w(0xB00020, 0x1201);
    run();
    EXPECT_EQ(st::w(0x900208), 1);
}

// With the driver: two blanks' worth of heard cabinets published after 16
// builds become the presence mask, and the absent cabinet's record is cleared.
TEST_F(SlaveLinkFrame, HeardCabinetsArePresentAfterSixteenBlanks) {
    ASSERT_TRUE(hx_register(qvs_rt, slave_link_driver_fns, slave_link_driver_fns_n));
    st::set_w(0x900228, 0);
    st::set_w(record_at(3) + 20, 0x5555);
    st::set_w(record_at(6) + 20, 0x6666);
    for (int blank = 1; blank <= 16; blank++) {
        st::set_w(0x10D182, st::w(0x10D182) | 0x0008);   // cabinet 3 heard
        run();
        hx_run_returning(qvs_rt, 0x003700, st::SP);
        hx_run_returning(qvs_rt, 0x003A20, st::SP);
        if (blank < 16) {
            EXPECT_EQ(st::w(0xB00024), 0) << blank;
        }
    }
    run();
    EXPECT_EQ(st::w(PRESENT), 0x0008);
    hx_run_returning(qvs_rt, 0x003A20, st::SP);
    EXPECT_EQ(st::w(record_at(6) + 20), 0);
    EXPECT_EQ(st::w(record_at(3) + 20), st::w(staging_at(3) + 20));
}

}  // namespace

}  // namespace link_frame_test
