// The NVRAM image at reset: check and rebuild, error loop, settings publish
// and store, calibration load and measure, the block loader, the waits.
#include "tests/master/nvram_fixture.h"

namespace nvram_settings_test {

namespace {

using namespace nv;

// Named because the error-loop test leaves this address out of the registered table and puts its
// own stub there.
constexpr uint32_t WAIT_STRICT = 0x0022D8;

// Both NVRAM tables are registered for these tests, and the routines are entered by ROM address.
// Image byte i answers at the odd address 0x180001 + 2 x i, so byte 22 is at 0x18002D; the address
// ranges in the tests follow from that.
class NvramSettings : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // The addresses in `stubbed` are left out of the settings table only, and the test must supply
    // its own stub for them before it runs anything. A failed ASSERT leaves this helper, not the
    // test that called it.
    void fresh(std::initializer_list<uint32_t> stubbed = {}) {
        hx_fresh();
        ASSERT_TRUE(register_except(master_nvram_settings_fns, master_nvram_settings_fns_n, stubbed));
        ASSERT_TRUE(register_except(master_nvram_tallies_fns, master_nvram_tallies_fns_n));
        rom_defaults();
    }
    // The default limits are wide enough for a routine that returns. A routine that loops for ever
    // needs small ones, as in the error-loop test.
    hx_result run(uint32_t entry, int per_slice = 1 << 20, int max_slices = 100) {
        hx_opts o;
        o.per_slice = per_slice;
        o.max_slices = max_slices;
        o.sp = SP;
        return hx_run(qvm_rt, entry, o);
    }
    // A valid image: signature, settings, byte 22; bytes above as given.
    void good_image() {
        img(0) = 0x7D;
        img(1) = 0x03;
        // Bytes 9 (0x81) to 21 (0xED) have bit 7 set, so a copy that forgot its 7-bit mask would
        // show. Byte 22 is set after them because it is the checksum.
        for (int i = 2; i < 22; i++) img(i) = uint8_t(0x30 + 9 * i);
        img(22) = sum22();
    }
    // The 16 bytes below SP are left out so that return addresses pushed during the run do not
    // count as writes.
    std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
};

TEST_F(NvramSettings, CheckRebuildsABadImageAndKeepsCalibrationAndParameters) {
    struct {
        const char* what;
        int image;   // 0 all zero, 1 good signature with a wrong byte 22, 2 good
        bool rebuilt;
    } cases[] = {{"all zero", 0, true}, {"wrong byte 22", 1, true}, {"good image", 2, false}};
    for (auto k : cases) {
        SCOPED_TRACE(k.what);
        // Each case needs a clean machine; case 0 also takes its all-zero image from here.
        fresh();
        if (k.image) {
            good_image();
            for (int i = 23; i < 0x2000; i++) img(i) = uint8_t(i * 13 + 5);
            // One flipped bit leaves the signature good, so byte 22 alone must condemn the image.
            if (k.image == 1) img(22) ^= 0x40;
        }
        uint8_t before[0x2000];
        std::memcpy(before, board_mem.nvram, sizeof before);
        hx_result r = run(0x0021AA);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(r.fatal, 0);
        for (int i = 0; i < 22; i++) EXPECT_EQ(img(i), k.rebuilt ? default_byte(i) : before[i]) << i;
        EXPECT_EQ(img(22), sum22());
        for (int i = 23; i < 0x2000; i++) {
            // These 768 bytes are the two long totals (2048-2055) and 380 word tallies. The other
            // bytes above 22 must survive a rebuild.
            bool cleared = k.rebuilt && i >= 2048 && i < 2816;   // totals and tallies
            ASSERT_EQ(img(i), cleared ? 0 : before[i]) << "byte " << i;
        }
        // A good image must not be written even with the values it already holds, so this looks at
        // the recorded writes and not at the contents.
        if (!k.rebuilt) {
            for (uint32_t a : written()) EXPECT_FALSE(a >= 0x180000 && a < 0x184000) << std::hex << a;
        }
        // master_calib_load ran at the end: copy, totals, calibration, scale.
        for (int i = 1; i < 22; i++) EXPECT_EQ(w(0x900290 + 2 * (i - 1)), img(i) & 0x7F) << i;
        for (int i = 0; i < 4; i++) EXPECT_EQ(w(0x9002C0 + 2 * i), img(32 + i)) << i;
        for (int i = 0; i < 8; i++) {
            // The byte is signed and its magnitude is kept: 0xFE is -2 and gives 2. The negation
            // is done in int, so 0x80 gives 128 without overflow.
            int8_t p = int8_t(img(40 + i));
            EXPECT_EQ(w(0x9002D0 + 2 * i), uint16_t(p < 0 ? -p : p)) << i;
        }
        EXPECT_EQ(l(0x100050), uint32_t(img(2048) << 24 | img(2049) << 16 | img(2050) << 8 | img(2051)));
        if (k.image == 0) {
            for (int i = 0; i < 4; i++) EXPECT_EQ(w(0x9002C0 + 2 * i), 0);
            for (int i = 0; i < 8; i++) EXPECT_EQ(w(0x9002D0 + 2 * i), 0);
        }
    }
}

TEST_F(NvramSettings, ARebuildThatStillFailsEndsInTheErrorLoop) {
    // The strict wait is a stub whose NVRAM "lost" a write: the second check fails.
    fresh({WAIT_STRICT});
    // The stub flips byte 5 instead of polling. As it never writes 0x1E6000, the many writes
    // counted there below come from the error loop itself.
    hx_stub(qvm_rt, WAIT_STRICT, [] { img(5) ^= 1; });
    // The error loop has no exit, so four slices of 500 end the run, and `returned` stays false.
    hx_result r = run(0x0021AA, 500, 4);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_EQ(w(0x900014), 9);
    EXPECT_EQ(w(0x900010), 2);
    EXPECT_GT(writes(0x1E6000).size(), 100u) << "the loop spins with the watchdog";
    EXPECT_TRUE(writes(0x181000).empty()) << "no tally clear";
    EXPECT_EQ(w(0x900292), 0) << "master_calib_load never ran";
}

TEST_F(NvramSettings, PublishAndStoreRoundTrip) {
    good_image();
    // Byte 3 is published to 0x901B32 and copied to 0x900294. The two routines treat bit 7
    // differently: the shadow gets 0x85, the copy 0x85 AND 0x7F = 0x05.
    img(3) = 0x85;   // a setting byte with bit 7 set
    img(22) = sum22();
    for (int i = 0; i < 8; i++) img(40 + i) = uint8_t(0xF0 + i);
    for (int i = 0; i < 8; i++) img(2048 + i) = uint8_t(i + 1);
    ASSERT_TRUE(run(0x00221A).returned);
    for (int k = 0; k < 21; k++) EXPECT_EQ(w(0x901B30 + 2 * k), img(2 + k)) << k;
    for (int k = 0; k < 8; k++) EXPECT_EQ(w(0x901B70 + 2 * k), img(40 + k)) << k;
    EXPECT_EQ(l(0x903000), 0x01020304u) << "totals are big-endian";
    EXPECT_EQ(l(0x903004), 0x05060708u);
    ASSERT_TRUE(run(0x0022F4).returned);
    EXPECT_EQ(w(0x901B32), 0x85) << "the shadow keeps bit 7";
    EXPECT_EQ(w(0x900294), 0x05) << "the copy drops it";

    // A test page changed the shadow: a word above 0xFF, a parameter, totals.
    set_w(0x901B30, 0x1234);
    // This is the second parameter word, stored in byte 41. Only its low byte 0xFE fits there.
    set_w(0x901B72, 0x01FE);
    set_l(0x903000, 0xA1B2C3D4);
    set_l(0x903004, 0x00000001);
    // With the old checksum wiped, a match after the store proves that the store wrote byte 22.
    img(22) = 0;
    hx_writes.clear();
    hx_result r = run(0x002274);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(img(2), 0x34) << "the low byte of the shadow word";
    EXPECT_EQ(img(22), sum22()) << "the stored checksum still matches";
    EXPECT_EQ(img(0), 0x7D);
    EXPECT_EQ(img(41), 0xFE);
    const uint8_t totals[8] = {0xA1, 0xB2, 0xC3, 0xD4, 0, 0, 0, 1};
    for (int i = 0; i < 8; i++) EXPECT_EQ(img(2048 + i), totals[i]) << i;
    for (uint32_t a : written()) {
        // In image bytes the ranges are 2-22, 40-47 and 2048-2055. The signature (0-1) and the
        // calibration (32-35) are outside them, so the store must not touch either.
        bool ok = (a >= 0x180004 && a < 0x18002E) || (a >= 0x180050 && a < 0x180060) ||
                  (a >= 0x181001 && a < 0x181010) || a == 0x1E6000;
        EXPECT_TRUE(ok) << std::hex << a;
    }
    EXPECT_EQ(writes(0x1E6000).size(), 3u) << "three strict waits of one poll each";
}

TEST_F(NvramSettings, ParameterBytesLoadAsAbsoluteValuesAndTheSecondEntrySkipsTheCopy) {
    // 0x80 is the edge case, as -128 has no positive signed byte; it must come out as the word
    // 0x0080. 0x81 is -127 and gives 0x7F.
    const uint8_t bytes[8] = {0x80, 0xFF, 0x7F, 0x00, 0x01, 0x81, 0xFE, 0x40};
    const uint16_t scale[8] = {0x80, 1, 0x7F, 0, 1, 0x7F, 2, 0x40};
    for (int i = 0; i < 8; i++) img(40 + i) = bytes[i];
    for (int i = 0; i < 4; i++) img(32 + i) = uint8_t(0xC0 + i);
    img(5) = 0x44;
    // 0x900298 holds the copy of byte 5. The marker differs from 0x44, so an entry that also made
    // the copy would overwrite it.
    set_w(0x900298, 0xBEEF);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(0x00232E);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    for (int i = 0; i < 8; i++) EXPECT_EQ(w(0x9002D0 + 2 * i), scale[i]) << i;
    for (int i = 0; i < 4; i++) EXPECT_EQ(w(0x9002C0 + 2 * i), 0xC0 + i) << i;
    EXPECT_EQ(w(0x900298), 0xBEEF) << "the copy is left alone";
    hx_expect_kept(qvm_cpu, 0x7E, 0x7C);   // D1-D6, A2-A6 kept
    ASSERT_TRUE(run(0x0022F4).returned);
    EXPECT_EQ(w(0x900298), 0x44);
}

TEST_F(NvramSettings, MeasureStoresTheLeversReloadsAndClearsTheFlagByte) {
    const uint8_t levers[4] = {0x5A, 0x60, 0x7F, 0x81};
    // The array holds only the odd bytes of the dual-port RAM, so offsets 0x11, 0x13, 0x15 and
    // 0x17 become indexes 8 to 11.
    for (int i = 0; i < 4; i++) board_mem.dpram[(0x11 + 2 * i) >> 1] = levers[i];
    good_image();
    img(21) = 0x55;
    img(22) = sum22();
    ASSERT_TRUE(run(0x00221A).returned);
    EXPECT_EQ(w(0x901B56), 0x55);
    hx_result r = run(0x002390);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(img(32 + i), levers[i]) << i;
        EXPECT_EQ(w(0x9002C0 + 2 * i), levers[i]) << i;
    }
    // The measurement clears only the shadow word of byte 21. The image byte follows when the
    // store runs, which also renews the checksum.
    EXPECT_EQ(w(0x901B56), 0);
    ASSERT_TRUE(run(0x002274).returned);
    EXPECT_EQ(img(21), 0);
    EXPECT_EQ(img(22), sum22());
}

TEST_F(NvramSettings, BothWaitsReturnAfterOnePoll) {
    for (uint32_t entry : {0x0022D8u, 0x002A18u}) {
        SCOPED_TRACE(entry);
        hx_writes.clear();
        hx_result r = run(entry);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(r.insns, 7) << "move, subq, beq, clr, btst, beq, rts";
        // The counter starts at 5000 and is lowered before the poll, so 4999 means that the first
        // poll ended the wait.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 4999);
        EXPECT_EQ(writes(0x1E6000).size(), 1u);
    }
}

TEST_F(NvramSettings, BlockLoaderFollowsItsTable) {
    // Two entries; the other 35 are zero (word 0 of the ROM onto the ROM).
    const uint32_t T = 0x002A3E;
    // An entry takes 10 bytes: source long, destination long, and a word holding the number of
    // words less one. Here 2 means three words, read from six image bytes.
    hx_rom_l(BOARD_MASTER, T + 0, 0x180101);   // image bytes 128-133
    hx_rom_l(BOARD_MASTER, T + 4, 0x100400);
    hx_rom_w16(BOARD_MASTER, T + 8, 2);
    hx_rom_l(BOARD_MASTER, T + 10, 0x180201);  // image bytes 256-257
    hx_rom_l(BOARD_MASTER, T + 14, 0x901000);
    hx_rom_w16(BOARD_MASTER, T + 18, 0);
    const uint8_t src[6] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    for (int i = 0; i < 6; i++) img(128 + i) = src[i];
    // This byte and the marker at 0x100406 lie just past the block, so a copy one word too long
    // would be seen.
    img(134) = 0xEE;
    img(256) = 0xFE;
    img(257) = 0xDC;
    set_w(0x100406, 0x7777);
    hx_result r = run(0x0029F2);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(w(0x100400), 0x1234);
    EXPECT_EQ(w(0x100402), 0x5678);
    EXPECT_EQ(w(0x100404), 0x9ABC);
    EXPECT_EQ(w(0x100406), 0x7777) << "three words, no more";
    EXPECT_EQ(w(0x901000), 0xFEDC);
    // A2 ends 370 bytes on: the loader goes through all 37 entries and does not stop at a zero
    // one.
    EXPECT_EQ(qv_a(qvm_cpu, 2), T + 37 * 10);
    for (uint32_t a : written())
        EXPECT_TRUE(a < 0x100000 || (a >= 0x100400 && a < 0x100406) || a == 0x901000) << std::hex << a;
}

}  // namespace

}  // namespace nvram_settings_test
