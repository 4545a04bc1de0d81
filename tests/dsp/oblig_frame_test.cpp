// A master that gives its done edge without having started a chain (its
// watchdog aborted the frame right after the frame-start block) still ends
// the DSP frame once the first frame after the release has ended, so that the
// next INT0 re-arms the watchdog. While the DSPs boot (before the 68000's
// first acknowledge is carried out) the rule keeps needing a transfer source:
// the boot's own transfers and done edge end no frame.
#include "tests/dsp/core_fixture.h"

namespace oblig_frame_test {

using namespace dsptest;

TEST_F(CoreDspTest, DoneWithoutAChainEndsTheFrameOnlyAfterTheFirstAck) {
    dsp_install_hooks();
    struct Case {
        bool acked, source, ends;
    } cases[] = {
        {false, false, false},
        {false, true, true},
        {true, false, true},
        {true, true, true},
    };
    for (const Case& c : cases) {
        dsp_set_reset(true);
        dsp_set_reset(false);
        if (c.acked) {
            // The slave polls with nothing to take: the acknowledge ends
            // the first frame at once.
            EXPECT_EQ(c25_port_in(s(), 2), 0);
            frame_hooks = 0;
            dsp_frame_ack();
            EXPECT_EQ(frame_hooks, 1);
            m()->ifr = 0;
        }
        EXPECT_EQ(dsp_frames_running(), c.acked);
        frame_hooks = 0;
        idc.word_put = 1;
        idc.master_done = 1;
        idc.source = c.source ? 0x8402 : 0;
        EXPECT_EQ(c25_port_in(s(), 2), 0);
        EXPECT_EQ(frame_hooks, c.ends ? 1 : 0) << c.acked << c.source;
        EXPECT_EQ(m()->ifr & C25_INT0, c.ends ? C25_INT0 : 0);
        // Nothing put since the last frame end: no end in any case.
        frame_hooks = 0;
        idc.master_done = 1;
        idc.source = c.source ? 0x8402 : 0;
        EXPECT_EQ(c25_port_in(s(), 2), 0);
        EXPECT_EQ(frame_hooks, 0);
    }
    dsp_set_reset(true);
    EXPECT_FALSE(dsp_frames_running());
}

}  // namespace oblig_frame_test
