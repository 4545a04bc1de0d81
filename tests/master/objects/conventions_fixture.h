// The conventions the object routines share, for their tests: synthetic ROM
// tables of directions (0x090000), sines (0x080000, 0x0B0000) and arc
// tangents (0x033616) with the shapes the routines expect of them; the
// addresses of record, mirror, work-table and kind-block fields (offsets of
// 0x8000 and more sign-extended, as the indexed forms take them); the work
// words the routines share; the registers of a manager's pass; and stand-ins
// that follow the real rules for master_random (the seed step),
// master_lookup_long and master_cos (the direction and sine tables). Word
// and long access, the write set and the driver's stack come from
// objects_fixture.h (ot) and kind_fixture.h (okt).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/objects/kind_fixture.h"
#include "tests/master/objects/objects_fixture.h"

namespace ocv {

using okt::b;
using okt::set_b;
using ot::l;
using ot::set_l;
using ot::set_w;
using ot::SP;
using ot::w;
using ot::written;

// ---- records ----------------------------------------------------------------------
constexpr uint32_t SHARED = 0x904000, MIRROR = 0x107880, WORK = 0x109800;
// Field d of record o (o taken as a signed word, as d(An,D4.w) takes it).
inline uint32_t rec(uint16_t o, int d) { return uint32_t(SHARED + int16_t(o) + d) & 0xFFFFFF; }
inline uint32_t mir(uint16_t o, int d) { return uint32_t(MIRROR + int16_t(o) + d) & 0xFFFFFF; }
inline uint32_t work(uint16_t o, int d) { return uint32_t(WORK + int16_t(o) + d) & 0xFFFFFF; }

// A word anywhere a record field may lie: a negative offset puts the
// shared record below 0x900000, in the data ROM.
inline void put_w(uint32_t a, uint16_t v) {
    if (a >= 0x800000 && a < 0x900000)
        hx_rom_w16(BOARD_MASTER, a, v);
    else
        set_w(a, v);
}

// Shared record fields.
enum : int { R_X = 0, R_Z = 2, R_DIR = 4, R_SPEED = 6, R_HEIGHT = 8, R_HEADING = 10, R_STATE = 20, R_HITS = 22,
             R_STRENGTH = 34, R_KIND = 38, R_SIDE = 80 };
// Mirror fields (displacements from 0x107880 + o).
enum : int { M_SPEED_TERM = -118, M_WANTED = -116, M_WANDER = -112, M_WANDER_GOAL = -110, M_STATE = -92,
             M_TIMER = -94, M_MODE = -90, M_HOLD = -86, M_SIDE_TRAVEL = -50, M_DIST = 64, M_BEARING = 72 };
// Work-table fields.
enum : int { W_SIDE_SPEED = 48, W_FWD_SPEED = 50 };

// Kind blocks (kind 5 has none: 0).
constexpr uint32_t KIND_BLOCKS[9] = {0, 0x10CC72, 0x10CC9E, 0x10CCCA, 0x10CCF4, 0, 0x10CD86, 0x10CDB2, 0x10CDDC};
enum : int { KB_TARGET = 0, KB_DIST = 2, KB_BEARING = 6, KB_STATUS = 42 };
inline uint32_t kind_block(int kind, int field) { return KIND_BLOCKS[kind] + uint32_t(field); }

// Work words shared by the object routines.
constexpr uint32_t VEHICLE_X = 0x100100, VEHICLE_Z = 0x100102, VEHICLE_HEADING = 0x100106;
constexpr uint32_t MOTION_DIR = 0x100200, MOTION_SPEED = 0x100202, MOTION_MARK = 0x100204;
constexpr uint32_t FRAME = 0x100806, SEED = 0x100880;
constexpr uint32_t VELOCITY_X = 0x101A00, VELOCITY_Z = 0x101A02, PUSH_ADDS = 0x101A18;
constexpr uint32_t CUR_RECORD = 0x101C00, CUR_DIST = 0x101C4C, WANDER_BOUND = 0x101C54, KIND_STATE = 0x101C60;
constexpr uint32_t SIDE_SCALE = 0x101900, STAGE_GRID = 0x10B840, ARENA = 0x900210;

// The registers of a manager's pass over record o (A2 = 0x904000, A3 =
// 0x107880, A4 = 0x109800, D4.w = o); the others hold hx_fill_registers'
// pattern.
inline void pass_regs(uint16_t o) {
    ot::at_record(o);
    qv_set_a(qvm_cpu, 4, WORK);
}

// ---- ROM tables -----------------------------------------------------------------
constexpr uint32_t DIR_TABLE = 0x090000, SINE_TABLE = 0x080000, SINE_TABLE_B = 0x0B0000, ATAN_TABLE = 0x033616;
constexpr double TURN = 65536.0;
constexpr double PI = 3.14159265358979323846;
inline double radians(uint16_t angle) { return 2.0 * PI * angle / TURN; }

// The direction of an even angle: moving along it subtracts the components,
// so x = -sin and z = cos (angle 0 is towards -z, 0x4000 towards +x).
inline uint32_t dir_long(uint16_t angle) {
    double t = radians(uint16_t(angle & 0xFFFE));
    uint16_t x = uint16_t(std::lround(-std::sin(t) * 0x7FFF)), z = uint16_t(std::lround(std::cos(t) * 0x7FFF));
    return uint32_t(x) << 16 | z;
}
// Sine words of an even angle; the second table has another scale, so that
// a test tells the two apart.
inline uint16_t sine_word(uint16_t angle) {
    return uint16_t(std::lround(std::sin(radians(uint16_t(angle & 0xFFFE))) * 0x7FFF));
}
inline uint16_t sine_word_b(uint16_t angle) {
    return uint16_t(std::lround(std::sin(radians(uint16_t(angle & 0xFFFE))) * 0x4000));
}
// Arc tangent of k / 256 (k = 0..256): 0 to 0x2000.
inline uint16_t atan_word(int k) { return uint16_t(std::lround(std::atan(k / 256.0) * TURN / (2.0 * PI))); }

inline void write_tables() {
    for (uint32_t k = 0; k < 0x8000; k++) {
        hx_rom_l(BOARD_MASTER, DIR_TABLE + 4 * k, dir_long(uint16_t(2 * k)));
        hx_rom_w16(BOARD_MASTER, SINE_TABLE + 2 * k, sine_word(uint16_t(2 * k)));
        hx_rom_w16(BOARD_MASTER, SINE_TABLE_B + 2 * k, sine_word_b(uint16_t(2 * k)));
    }
    for (int k = 0; k <= 256; k++) hx_rom_w16(BOARD_MASTER, ATAN_TABLE + 2 * uint32_t(k), atan_word(k));
}
// One direction entry replaced (a the x component, b the z component).
inline void set_dir(uint16_t angle, int16_t a, int16_t b) {
    hx_rom_l(BOARD_MASTER, DIR_TABLE + 2 * uint32_t(angle & 0xFFFE), uint32_t(uint16_t(a)) << 16 | uint16_t(b));
}

// The angle of (dx, dz) in 65536 units a turn, measured from -z towards +x
// (what master_atan2 approximates), 0 to 65536.
inline double ref_angle(int dx, int dz) {
    double a = std::atan2(double(dx), double(-dz)) * TURN / (2.0 * PI);
    return a < 0 ? a + TURN : a;
}
// The high word of a signed 32-bit value (rounds towards minus infinity).
inline int16_t hi(int32_t p) { return int16_t(p >> 16); }

// ---- stand-ins --------------------------------------------------------------------
constexpr uint32_t RANDOM = 0x032F0C, LOOKUP_LONG = 0x02A220, COS = 0x02A234, SIN = 0x02A238, ATAN2 = 0x02A0B4;

// The seed step: 5 x seed + 1, one more when that has bit 31 set.
inline uint32_t next_seed(uint32_t s) {
    uint32_t n = 5 * s + 1;
    return n & 0x80000000u ? n + 1 : n;
}
// A seed whose next step gives `next` (0x80000000 is never given).
inline uint32_t seed_before(uint32_t next) {
    constexpr uint32_t INV5 = 0xCCCCCCCDu;   // 5 x INV5 = 1 modulo 2^32
    uint32_t s = (next & 0x80000000u) ? (next - 2) * INV5 : (next - 1) * INV5;
    EXPECT_EQ(next_seed(s), next) << std::hex << next << " follows no seed";
    return s;
}
// master_random: the seed stepped in 0x100880 and returned in D0.
inline void stub_random() {
    hx_stub(qvm_rt, RANDOM, [] {
        uint32_t n = next_seed(ot::l(SEED));
        ot::set_l(SEED, n);
        qv_set_d<uint32_t>(qvm_cpu, 0, n);
        qv_tst<uint32_t>(qvm_cpu, n);
    });
}
// master_lookup_long: D0 = the direction table's long of D0.w AND 0xFFFE
// (read from ROM), A0 = the table.
inline void stub_lookup_long() {
    hx_stub(qvm_rt, LOOKUP_LONG, [] {
        uint32_t v = hx_peek(BOARD_MASTER, DIR_TABLE + 2 * (qv_d<uint16_t>(qvm_cpu, 0) & 0xFFFEu), 4);
        qv_set_d<uint32_t>(qvm_cpu, 0, v);
        qv_tst<uint32_t>(qvm_cpu, v);
        qv_set_a(qvm_cpu, 0, DIR_TABLE);
    });
}
// master_cos: D0.l = the sine table's word a quarter turn on from D0.w,
// A0 = the table.
inline void stub_cos() {
    hx_stub(qvm_rt, COS, [] {
        uint16_t v = uint16_t(hx_peek(BOARD_MASTER, SINE_TABLE + ((qv_d<uint16_t>(qvm_cpu, 0) + 0x4000u) & 0xFFFEu), 2));
        qv_set_d<uint32_t>(qvm_cpu, 0, v);
        qv_tst<uint16_t>(qvm_cpu, v);
        qv_set_a(qvm_cpu, 0, SINE_TABLE);
    });
}

// A fresh board with the synthetic tables; each test registers its routines.
class Conventions : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    static void fresh() {
        hx_fresh();
        write_tables();
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace ocv
