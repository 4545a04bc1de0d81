// Shared by the play-state tests: every callee of the play and run-out states
// as a recording stub, a record list in shared RAM, and the call order.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

namespace ps {

constexpr uint32_t SP = 0x10F000;

inline uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
inline void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

// The eleven outputs of play states a and b and the thirteen of play state c.
inline const std::vector<uint32_t> LIST11 = {0x02C812, 0x02C842, 0x02C958, 0x02C974, 0x02EBFA, 0x02ED9E,
                                             0x02F700, 0x02ADEE, 0x02B176, 0x02B26E, 0x02B3C6};
inline const std::vector<uint32_t> LIST13 = {0x02C812, 0x02C842, 0x02C958, 0x02CA32, 0x02C974, 0x02CA4E, 0x02EBFA,
                                             0x02ED9E, 0x02F700, 0x02ADEE, 0x02B176, 0x02B26E, 0x02B3C6};
inline const std::vector<uint32_t> CALLEES = {
    0x0149AC, 0x016AE8, 0x016CE8, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x02414E, 0x025962, 0x0263C4, 0x028650,
    0x028C9A, 0x02A2A4, 0x02A59A, 0x02AB90, 0x02A94E, 0x024894, 0x032BA0, 0x032C5C, 0x032DC6, 0x00E73E,
    0x02BF90, 0x02C4A8, 0x02C498, 0x03001C, 0x02BF22, 0x02B9E8, 0x003CC6, 0x00E864, 0x00E880, 0x00E816,
    0x00E83A, 0x00E89C, 0x00E8E4, 0x02C812, 0x02C842, 0x02C958, 0x02CA32, 0x02C974, 0x02CA4E, 0x02EBFA,
    0x02ED9E, 0x02F700, 0x02ADEE, 0x02B176, 0x02B26E, 0x02B3C6, 0x00B7A4, 0x011F12, 0x011F4A, 0x011BEA,
    0x011B9C, 0x011B5E, 0x0110A4, 0x00DF4E, 0x00DF56, 0x00FE1E, 0x00DC6C};

inline std::vector<uint32_t> cat(std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

class PlayStates : public ::testing::Test {
protected:
    struct Rec {
        uint32_t addr, d0, d4, d7, a7;
        uint16_t fire, fire2, owner;   // 0x101C02, 0x101C04, 0x101C06 at the call
    };
    std::vector<Rec> recs;
    void stub_all(const qv_fn_desc* fns, uint32_t n, std::vector<uint32_t> extra = {}) {
        hx_fresh();
        recs.clear();
        ASSERT_TRUE(hx_register(qvm_rt, fns, n));
        std::vector<uint32_t> all = CALLEES;
        all.insert(all.end(), extra.begin(), extra.end());
        for (uint32_t a : all) {
            hx_stub(qvm_rt, a, [this, a] {
                recs.push_back({a, qv_d(qvm_cpu, 0), qv_d(qvm_cpu, 4), qv_d(qvm_cpu, 7), qv_a(qvm_cpu, 7),
                                uint16_t(peek(0x101C02)),
                                uint16_t(peek(0x101C04)), uint16_t(peek(0x101C06))});
                // A callee may change the scratch registers (the per-record ones keep all).
                if (a != 0x028650 && a != 0x028C9A && a != 0x02A59A) qv_set_d(qvm_cpu, 1, 0xDEAD0001u);
            });
        }
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const Rec& r : recs) v.push_back(r.addr);
        return v;
    }
    // n records from offset `first`; `running` lists the ones with bit 0 of +20 set.
    void records(uint16_t first, uint16_t n, std::vector<int> running = {}) {
        poke(0x900A10, first);
        poke(0x900A00, uint16_t(n - 1));
        for (int i = 0; i < n + 1; i++) {
            uint32_t r = 0x904000 + int16_t(uint16_t(first + 0x100 * i));
            poke(r + 22, 0xFFFF);
            poke(r + 20, 0x0006);
        }
        for (int i : running) poke(0x904000 + int16_t(uint16_t(first + 0x100 * i)) + 20, 0x0007);
    }
    // The words the end tests of a play frame read, and the state before it.
    void end_words(uint16_t energy, uint16_t time, uint16_t sub, uint16_t state) {
        poke(0x901D02, energy);
        poke(0x901900, time);
        poke(0x100904, sub);
        poke(0x100900, state);
        poke(0x100922, 77);
        poke(0x100964, 1);
        poke(0x102200, 0x0123);
        poke(0x102202, 0x0456);
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace ps
