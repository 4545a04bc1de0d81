// The three camera orbits against sine and cosine stubs: the path entry
// taken, the camera source placed around the vehicle, the orbit angle on by
// 0x80 in the copy's own word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs three near-identical orbit routines one call at a time on the simulated 68000. Each call
// takes one entry through the path pointer at 0x100950, writes the vehicle and camera words, and
// steps only its own angle word. The first test checks every output against hand-worked cases for
// each copy, and the second follows one copy through a full turn. fresh() has to come before a
// test's own words are poked: it resets the state, installs the stubs and points 0x100950 at PATH.
extern const qv_fn_desc master_camera_orbits_fns[];
extern const uint32_t master_camera_orbits_fns_n;

namespace camera_orbits_test {

namespace {

constexpr uint32_t SP = 0x10F000, SIN = 0x02A238, COS = 0x02A234, PATH = 0x040000;
constexpr uint32_t ORBITS[3] = {0x00E34A, 0x0114A2, 0x0141EE};
constexpr uint32_t ANGLES[3] = {0x10C434, 0x10C46C, 0x10C948};

uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

// The stubs hold references to these two, so a value set after fresh() is the one the next call
// gets. They sit at namespace scope to outlive the stubs.
int16_t sin_value = 0, cos_value = 0;

// The sine and cosine stubs give the test's values as the routines do: the
// word zero-extended, A0 at the table.
void fresh() {
    hx_fresh();
    // Takes the variable by reference and captures that reference; a copy would freeze the value
    // it had when fresh() ran.
    auto give = [](const int16_t& v) {
        return [&v] {
            // The cast keeps -1 as 0x0000FFFF instead of 0xFFFFFFFF, so the routine has to treat
            // the result as a signed word itself.
            qv_set_d<uint32_t>(qvm_cpu, 0, uint16_t(v));
            qv_set_a(qvm_cpu, 0, 0x080000);
        };
    };
    hx_stub_all(qvm_rt, {SIN, COS}, {}, {{SIN, give(sin_value)}, {COS, give(cos_value)}});
    ASSERT_TRUE(hx_register(qvm_rt, master_camera_orbits_fns, master_camera_orbits_fns_n));
    hx_poke(BOARD_MASTER, 0x100950, 4, PATH);
}

// Entry i is 6 bytes long: x, z and heading words.
void path_entry(uint32_t i, uint16_t x, uint16_t z, uint16_t h) {
    hx_rom_w16(BOARD_MASTER, PATH + 6 * i, x);
    hx_rom_w16(BOARD_MASTER, PATH + 6 * i + 2, z);
    hx_rom_w16(BOARD_MASTER, PATH + 6 * i + 4, h);
}

TEST(CameraOrbits, OneFrame) {
    // Expected values are cam_x = x - (s >> 7), cam_z = z + (c >> 7) and cam_heading = heading +
    // angle + 0x0C00, all as 16-bit words. In the third row -32768 >> 7 is -256, giving x 1256,
    // and 0xF800 + 0x0500 + 0x0C00 wraps to 0x0900.
    struct {
        int16_t s, c;
        uint16_t heading, angle;
        uint16_t cam_x, cam_z, cam_heading;
    } cases[] = {
        {-1, -1, 0x1000, 0x0200, 1001, 1999, 0x1E00},          // -1 >> 7 is -1
        {32767, 32767, 0x1000, 0x0200, 1000 - 255, 2000 + 255, 0x1E00},
        {-32768, 128, 0xF800, 0x0500, 1000 + 256, 2001, 0x0900},   // the heading wraps
        {127, -129, 0, 0, 1000, 1998, 0x0C00},
    };
    for (int copy = 0; copy < 3; copy++) {
        for (auto& k : cases) {
            fresh();
            sin_value = k.s;
            cos_value = k.c;
            path_entry(0, 1000, 2000, k.heading);
            // A second entry with other values, so that reading past the first one would show.
            path_entry(1, 7, 7, 7);
            poke(ANGLES[copy], k.angle);
            // These words must end at 0; seeding them with 0x3333 makes the check prove a write.
            for (uint32_t a : {0x100108, 0x10010A, 0x100B00, 0x100B04, 0x100E3A}) poke(a, 0x3333);
            hx_result r = hx_run_returning(qvm_rt, ORBITS[copy], SP);
            std::string at = std::to_string(copy) + " " + std::to_string(k.s);
            // Both stubs must get the angle as it was before the step of 0x80.
            const uint16_t a = uint16_t(k.heading + k.angle);
            EXPECT_TRUE(hx_calls_match({{SIN, {{HX_D0, a, HX_W}}}, {COS, {{HX_D0, a, HX_W}}}})) << at;
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100950, 4), PATH + 6) << at;
            EXPECT_EQ(peek(0x100100), 1000u) << at;
            EXPECT_EQ(peek(0x100102), 2000u) << at;
            EXPECT_EQ(peek(0x100106), k.heading) << at;
            EXPECT_EQ(peek(0x100B02), k.heading) << at;
            EXPECT_EQ(peek(0x100104), 0xFFB5u) << at;
            for (uint32_t w : {0x100108, 0x10010A, 0x100B00, 0x100B04, 0x100E3A}) EXPECT_EQ(peek(w), 0u) << at;
            EXPECT_EQ(peek(0x100E30), k.cam_x) << at;
            EXPECT_EQ(peek(0x100E34), k.cam_z) << at;
            EXPECT_EQ(peek(0x100E32), 0xFF00u) << at;
            EXPECT_EQ(peek(0x100E36), 0xF800u) << at;
            EXPECT_EQ(peek(0x100E38), k.cam_heading) << at;
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), k.cam_heading) << at;
            EXPECT_EQ(peek(ANGLES[copy]), uint16_t(k.angle + 0x80)) << at;
            // The other two angle words stay at the 0 left by fresh(), so a copy stepping the
            // wrong word fails here.
            for (int other = 0; other < 3; other++) {
                if (other != copy) {
                    EXPECT_EQ(peek(ANGLES[other]), 0u) << at;
                }
            }
            // 35 instructions of the routine, and one for each of the two stubs.
            EXPECT_EQ(r.insns, 35 + 2) << at;
        }
    }
}

// 512 steps of 0x80 add up to 0x10000, so the angle word comes back to its start value, while the
// path pointer does not wrap and ends 6 * 512 bytes on.
TEST(CameraOrbits, FiveHundredTwelveCallsATurn) {
    fresh();
    hx_log_writes(false);
    // x = i and z = 2 * i identify the entry, so the final 511 and 1022 show that the last call
    // took entry 511.
    for (uint32_t i = 0; i < 512; i++) path_entry(i, i, 2 * i, 0);
    poke(ANGLES[2], 0x1234);
    for (int i = 0; i < 512; i++) hx_run_returning(qvm_rt, ORBITS[2], SP);
    EXPECT_EQ(peek(ANGLES[2]), 0x1234u);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100950, 4), PATH + 6 * 512);
    EXPECT_EQ(peek(0x100100), 511u);
    EXPECT_EQ(peek(0x100102), 1022u);
}

}  // namespace

}  // namespace camera_orbits_test
