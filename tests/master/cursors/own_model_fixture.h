// The own-vehicle model routines of vehicle types 1, 4, 5 and 2 (chains C and
// D, routines E and F) with their callees stubbed: master_view_object and
// master_view_object_anim log the object block as they see it (the anim stub
// also raises the sequence index, as the real routine does); the view
// transform stub gives out = 2 x in + (1, 2, 3), so a turned vector is told
// from an unturned one; master_sin and master_cos give D0.w = angle + 0x1000
// and angle - 0x1000; master_lookup_long gives D0 = (angle, ~angle).
#pragma once
#include <cstdint>
#include <vector>

#include "cpu68k/qv_regs.h"
#include "tests/harness.h"

extern const qv_fn_desc master_chain_c_fns[];
extern const uint32_t master_chain_c_fns_n;
extern const qv_fn_desc master_chain_c_handlers_fns[];
extern const uint32_t master_chain_c_handlers_fns_n;
extern const qv_fn_desc master_chain_d_fns[];
extern const uint32_t master_chain_d_fns_n;
extern const qv_fn_desc master_chain_d_handlers_fns[];
extern const uint32_t master_chain_d_handlers_fns_n;
extern const qv_fn_desc master_model_e_fns[];
extern const uint32_t master_model_e_fns_n;
extern const qv_fn_desc master_model_f_fns[];
extern const uint32_t master_model_f_fns_n;

namespace omf {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t VIEW_OBJECT = 0x02C04E, VIEW_OBJECT_ANIM = 0x02C0BA, PUBLISH_VIEW_ROT = 0x02C1AA,
                   TRANSFORM = 0x035D84, SIN = 0x02A238, COS = 0x02A234, LOOKUP_LONG = 0x02A220;
constexpr uint32_t MODE = 0x10160E, RECOIL = 0x101670, EJECT = 0x101672, SEQ = 0x101674, MUTE = 0x101620,
                   VIEW = 0x901F08, SHARED_GAME = 0x902012, CABINET = 0x900204, SIDE = 0x103B20;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }

// One call of an output routine: which, and the object block it saw.
struct out_entry {
    uint32_t routine;
    uint16_t model;   // 0x10160C, or 0x10161E for the anim routine
    int16_t x, y, z;
    uint16_t a1, a2, a3;  // 0x101606 (0x101618 for the anim routine), 0x101608, 0x10160A
    uint16_t seq;
};
inline std::vector<out_entry> outs;

inline out_entry snap(uint32_t routine) {
    bool anim = routine == VIEW_OBJECT_ANIM;
    return {routine,
            w(anim ? 0x10161E : 0x10160C),
            int16_t(w(0x101600)),
            int16_t(w(0x101602)),
            int16_t(w(0x101604)),
            w(anim ? 0x101618 : 0x101606),
            w(0x101608),
            w(0x10160A),
            w(SEQ)};
}

// The vector turned by the stub: 2 x v + (1, 2, 3).
inline int16_t turned(int16_t v, int k) { return int16_t(2 * v + k + 1); }

// Registers the routines in real, stubs the others of these files and the
// callees of other areas.
inline void setup(const hx_addrs& real, const hx_actions& extra = {}) {
    hx_fresh();
    outs.clear();
    static const qv_desc_list lists[] = {
        {master_chain_c_fns, master_chain_c_fns_n}, {master_chain_c_handlers_fns, master_chain_c_handlers_fns_n},
        {master_chain_d_fns, master_chain_d_fns_n}, {master_chain_d_handlers_fns, master_chain_d_handlers_fns_n},
        {master_model_e_fns, master_model_e_fns_n}, {master_model_f_fns, master_model_f_fns_n},
    };
    ASSERT_TRUE(hx_stub_all(qvm_rt, lists, 6, real, extra));
    hx_stub(qvm_rt, VIEW_OBJECT, [] { outs.push_back(snap(VIEW_OBJECT)); });
    hx_stub(qvm_rt, VIEW_OBJECT_ANIM, [] {
        outs.push_back(snap(VIEW_OBJECT_ANIM));
        set_w(SEQ, uint16_t(w(SEQ) + 1));
    });
    hx_stub(qvm_rt, PUBLISH_VIEW_ROT);
    hx_stub(qvm_rt, TRANSFORM, [] {
        for (int k = 0; k < 3; k++) set_w(0x101660 + 2 * k, uint16_t(turned(int16_t(w(0x101630 + 2 * k)), k)));
    });
    hx_stub(qvm_rt, SIN, [] { qv_set_d<uint16_t>(qvm_cpu, 0, uint16_t(qv_d<uint16_t>(qvm_cpu, 0) + 0x1000)); });
    hx_stub(qvm_rt, COS, [] { qv_set_d<uint16_t>(qvm_cpu, 0, uint16_t(qv_d<uint16_t>(qvm_cpu, 0) - 0x1000)); });
    hx_stub(qvm_rt, LOOKUP_LONG, [] {
        uint16_t a = qv_d<uint16_t>(qvm_cpu, 0);
        qv_set_d(qvm_cpu, 0, (uint32_t(a) << 16) | uint16_t(~a));
    });
}

// The vehicle: offsets (x, y, z) and angles (+8, +6 heading, +10).
inline void vehicle(int16_t x, int16_t y, int16_t z, uint16_t a8, uint16_t heading, uint16_t a10) {
    set_w(0x101610, uint16_t(x));
    set_w(0x101612, uint16_t(y));
    set_w(0x101614, uint16_t(z));
    set_w(0x100108, a8);
    set_w(0x100106, heading);
    set_w(0x10010A, a10);
}

inline hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }

// The models of the entries logged, in order.
inline std::vector<uint16_t> models() {
    std::vector<uint16_t> m;
    for (const out_entry& e : outs) m.push_back(e.model);
    return m;
}

}  // namespace omf
