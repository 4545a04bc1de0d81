// Shared set-up of the cursor-chain tests: a fresh board with the chains'
// routines registered (or stubbed), the output routines of the object block
// stubbed with a log of what each entry would carry, word access to memory.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define CURSORS_LIST(X) X(master_step_handlers) X(master_view_transforms) X(master_chain_a) X(master_chain_b) X(master_pose_b)
#define CURSORS_DECLARE(name)             \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
CURSORS_LIST(CURSORS_DECLARE)
#undef CURSORS_DECLARE

namespace ct {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t VIEW_OBJECT = 0x02C04E, VIEW_OBJECT_ANIM = 0x02C0BA, PUBLISH_VIEW_ROT = 0x02C1AA;
constexpr uint32_t VIEW_TRANSFORM = 0x035D84;
constexpr uint32_t OB = 0x101600, OB_MODE = 0x10160E, OB_RECOIL = 0x101670, OB_SEQ = 0x101674;
constexpr uint32_t VEH_HEADING = 0x100106, VEH_A1 = 0x100108, VEH_A3 = 0x10010A;
constexpr uint32_t MATRIX = 0x902400, VIEW_WORD = 0x901F08;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }
// n words from a.
inline std::vector<uint16_t> words_of(uint32_t a, int n) {
    std::vector<uint16_t> v;
    for (int i = 0; i < n; ++i) v.push_back(w(a + 2 * i));
    return v;
}
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

// What one output call would put in its entry: the object block's model,
// position and angles (the second-entry routine's model and first angle).
struct piece {
    int16_t model, x, y, z, a1, a2, a3;
    bool operator==(const piece&) const = default;
};
inline piece snapshot(bool anim) {
    return {int16_t(w(anim ? 0x10161E : 0x10160C)), int16_t(w(0x101600)), int16_t(w(0x101602)),
            int16_t(w(0x101604)), int16_t(w(anim ? 0x101618 : 0x101606)), int16_t(w(0x101608)),
            int16_t(w(0x10160A))};
}
inline std::ostream& operator<<(std::ostream& o, const piece& p) {
    return o << "{model " << p.model << " at " << p.x << "," << p.y << "," << p.z << " angles " << p.a1 << ","
             << p.a2 << "," << p.a3 << "}";
}

// The diagonal matrix d (0x4000 scales by a quarter).
inline void plant_diagonal(uint16_t d) {
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) set_w(MATRIX + 6 * r + 2 * k, r == k ? d : 0);
}

// The own vehicle as the model routines see it: the matrix a quarter on the
// diagonal, the object offsets, the vehicle's three angles and a first angle
// of the second entry that the parts keep.
constexpr int16_t OFF_X = 1000, OFF_Y = 2000, OFF_Z = 3000;
constexpr int16_t V_A1 = 0x0100, V_HEADING = 0x2000, V_A3 = 0x0300, KEPT_ANIM_A1 = 0x0777;
inline void plant_vehicle() {
    plant_diagonal(0x4000);
    set_w(0x101610, uint16_t(OFF_X));
    set_w(0x101612, uint16_t(OFF_Y));
    set_w(0x101614, uint16_t(OFF_Z));
    set_w(VEH_A1, uint16_t(V_A1));
    set_w(VEH_HEADING, uint16_t(V_HEADING));
    set_w(VEH_A3, uint16_t(V_A3));
    set_w(0x101618, uint16_t(KEPT_ANIM_A1));
}

class Cursors : public ::testing::Test {
protected:
    std::vector<piece> objects, anims;   // what each output call saw
    void SetUp() override { fresh({}); }
    // Registers the routines whose entries are in real, stubs the other
    // routines of the chains' files and the output routines.
    void fresh(const hx_addrs& real, const hx_actions& actions = {}) {
        hx_fresh();
        objects.clear();
        anims.clear();
#define CURSORS_ENTRY(name) {name##_fns, name##_fns_n},
        static const qv_desc_list lists[] = {CURSORS_LIST(CURSORS_ENTRY)};
#undef CURSORS_ENTRY
        ASSERT_TRUE(hx_stub_all(qvm_rt, lists, std::size(lists), real, actions));
        hx_stub(qvm_rt, VIEW_OBJECT, [this] { objects.push_back(snapshot(false)); });
        hx_stub(qvm_rt, VIEW_OBJECT_ANIM, [this] { anims.push_back(snapshot(true)); });
        hx_stub(qvm_rt, PUBLISH_VIEW_ROT);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace ct
