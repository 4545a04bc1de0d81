// One cold start of the DSP start-up sequence against the synthetic DSP
// images of the DSP tests: the board's DSPs run their boot code (internal
// ROM, program load, slave boot over the transfer) between the master's
// slices, and the exchange ends in COMPLETE.
#include <algorithm>

#include "tests/dsp/e2e_programs.h"
#include "tests/master/dsp_fixture.h"

namespace dsp_cold_start_test {

namespace {

using namespace dt;

TEST(DspColdStart, StartupSequenceBootsTheSyntheticDspImages) {
    static const e2e::images im = e2e::build();
    ASSERT_EQ(im.why, "");
    fresh_board();
    ASSERT_TRUE(register_all());
    rom_tables();
    ASSERT_TRUE(e2e::load(im));   // DSP ROM, point ROM, translated programs; the DSPs held
    // Tables A and B of the data ROM are the synthetic upload images.
    std::copy(im.data.begin(), im.data.end(), board_mem.data);
    qv_sr_set(qvm_rt, 0x2700);
    bool dsp_ok = true;
    hx_opts o;
    o.per_slice = 200;
    o.max_slices = 1 << 20;
    o.sp = SP;
    o.on_yield = [&](int) {
        if (!dsp_held()) dsp_ok = dsp_ok && bx7dsp_run(500);   // the board runs released DSPs only
    };
    hx_result r = hx_run(qvm_rt, 0x00261A, o);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_TRUE(dsp_ok) << c25_master.error_text << c25_slave.error_text;
    EXPECT_EQ(w(0x200074), 0x4F4B) << "RAM test OK";
    EXPECT_EQ(status_text(0x200024, 10), "CHECK LESS");
    EXPECT_EQ(status_text(0x200054, 12), "COMPLETE    ");
    ASSERT_TRUE(bx7dsp_run(5000));
    EXPECT_GE(c25_master.pc, 0x8000) << "the master DSP runs the uploaded program";
    EXPECT_EQ(w(0x200114), im.master.size());
    EXPECT_EQ(w(0x200116), im.slave.size());
    EXPECT_EQ(w(0x1008F0), 0x801E);
}

}  // namespace

}  // namespace dsp_cold_start_test
