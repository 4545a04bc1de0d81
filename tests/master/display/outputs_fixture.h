// Shared set-up of the tests of the own-vehicle, record, shot-list, per-kind
// and tracking outputs: those files registered, master_lookup_long and
// master_atan2 stubbed with recognisable results, the list's room forgotten.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/display/display_fixture.h"
#include "translated/master/display/list_room.h"

extern const qv_fn_desc master_own_outputs_fns[];
extern const uint32_t master_own_outputs_fns_n;
extern const qv_fn_desc master_record_outputs_fns[];
extern const uint32_t master_record_outputs_fns_n;
extern const qv_fn_desc master_track_records_fns[];
extern const uint32_t master_track_records_fns_n;

namespace outs {

using dt::LIST_PTR;
using dt::SP;
constexpr uint32_t LOOKUP_LONG = 0x02A220, ATAN2 = 0x02A0B4;
constexpr uint32_t BANK0 = 0x208200, BANK1 = 0x20C200, VIEW1 = 0x20C040;
constexpr uint32_t CAM = 0x100B00, RECORDS = 0x904000;

using dt::l;
using dt::set_l;
using dt::set_w;
using dt::w;
using dt::words;
// The long master_lookup_long's stub gives for an angle.
inline uint32_t rot(uint16_t angle) { return 0xA5000000u | uint32_t(angle >> 8) << 16 | angle; }
// A 13-word entry with the rotation longs of three angles.
inline std::vector<uint16_t> entry(uint16_t type, uint16_t model, uint16_t x, uint16_t y, uint16_t z, uint32_t r1,
                                   uint32_t r2, uint32_t r3, uint16_t last) {
    return {type,           model,          0, x, y, z, uint16_t(r1 >> 16), uint16_t(r1), uint16_t(r2 >> 16),
            uint16_t(r2), uint16_t(r3 >> 16), uint16_t(r3), last};
}

class Outputs : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // The bearing master_atan2's stub gives (the same for every call).
    static inline uint16_t bearing = 0;
    static void fresh() {
        hx_fresh();
        master_list_room::reset();
        ASSERT_TRUE(hx_register(qvm_rt, master_own_outputs_fns, master_own_outputs_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_record_outputs_fns, master_record_outputs_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_track_records_fns, master_track_records_fns_n));
        hx_stub(qvm_rt, LOOKUP_LONG, [] {
            qv_set_d(qvm_cpu, 0, rot(qv_d<uint16_t>(qvm_cpu, 0)));
            qv_set_a(qvm_cpu, 0, 0x00090000);
        });
        bearing = 0;
        hx_stub(qvm_rt, ATAN2, [] {
            qv_set_d(qvm_cpu, 0, bearing);
            qv_set_a(qvm_cpu, 0, 0x00033616);
        });
        set_l(LIST_PTR, BANK0);
        set_w(BANK0, 0xFFFF);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace outs
