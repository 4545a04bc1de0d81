// The slave fixture on a small synthetic slave program, run from the slave's
// reset vector on the board's frame scheduler for hundreds of frames: its
// vertical-blank handler ends a frame wait once a frame, the loop builds one
// pass per frame (a count to sprite RAM, a dual-port byte to the palette, a
// call of a stubbed routine), and the link chip's interrupt brings a block
// delivered into the link RAM.
//
//   000400  move.w  #$2700,sr
//   000404  move.w  #6,$1CE000          ; vertical blank at level 6
//   00040C  move.w  #4,$1CC000          ; link chip at level 4
//   000414  clr.w   $B80002             ; link chip: interrupt latches cleared
//   00041A  move.w  #64,$760000         ; display on
//   000422  andi.w  #$F8FF,sr           ; mask 0
//   000426  clr.l   $100000             ; loop: arm the frame wait
//   00042C  addq.l  #1,$100000          ; wait for the vertical blank's -1
//   000432  bne.s   $00042C
//   000434  addq.w  #1,$100006          ; passes
//   00043A  move.w  $100006,$718000     ; to sprite RAM
//   000444  move.b  $A00011,$740001     ; a dual-port byte to the palette
//   00044E  jsr     $000600             ; the pass's routine (a stub)
//   000454  bra.s   $000426
//
//   000500  move.l  #-1,$100000         ; vertical blank: ends the wait
//   00050A  addq.w  #1,$100004          ; counts
//   000510  clr.w   $1DE000             ; acknowledge
//   000516  rte
//
//   000580  addq.w  #1,$100008          ; link chip: counts
//   000586  move.w  $B02002,$10000A     ; the first word of a delivered block
//   000590  clr.w   $1DC000             ; acknowledge
//   000596  rte
#include "tests/slave/slave_fixture.h"

namespace fixture_test {

namespace {

constexpr uint32_t MAIN = 0x000400, VBLANK = 0x000500, LINK_IRQ = 0x000580, PASS_FN = 0x000600,
                   UNUSED_FN = 0x000700;
constexpr uint32_t WAIT = 0x100000, BLANKS = 0x100004, PASSES = 0x100006, LINK_IRQS = 0x100008,
                   LINK_WORD = 0x10000A;

uint32_t synth_slave_main(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000400)
    QV_AT(0x000400) qv_move_to_sr(rt, 0x2700);
    QV_AT(0x000404) qv_move_at<uint16_t>(rt, 0x1CE000, st::VBLANK_LEVEL);
    QV_AT(0x00040C) qv_move_at<uint16_t>(rt, 0x1CC000, st::LINK_LEVEL);
    QV_AT(0x000414) qv_clr_at<uint16_t>(rt, 0xB80002);
    QV_AT(0x00041A) qv_move_at<uint16_t>(rt, 0x760000, 64);
    QV_AT(0x000422) qv_andi_sr(rt, 0xF8FF);
    QV_AT(0x000426) qv_clr_at<uint32_t>(rt, WAIT);
    QV_AT(0x00042C) qv_addi_at<uint32_t>(rt, 1, WAIT);
    QV_AT(0x000432) QV_BCC(qv_cond(c, QV_CC_NE), 0x000432, 0x00042C);
    QV_AT(0x000434) qv_addi_at<uint16_t>(rt, 1, PASSES);
    QV_AT(0x00043A) qv_copy_at<uint16_t>(rt, PASSES, 0x718000);
    QV_AT(0x000444) qv_copy_at<uint8_t>(rt, 0xA00011, 0x740001);
    QV_AT(0x00044E) QV_JSR(0x00044E, 0x000454, 0x000600);
    QV_AT(0x000454) QV_GOTO(0x000454, 0x000426);
    QV_END(synth_slave_main)
}

uint32_t synth_slave_vblank(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000500)
    QV_AT(0x000500) qv_move_at<uint32_t>(rt, WAIT, 0xFFFFFFFF);
    QV_AT(0x00050A) qv_addi_at<uint16_t>(rt, 1, BLANKS);
    QV_AT(0x000510) qv_clr_at<uint16_t>(rt, 0x1DE000);
    QV_AT(0x000516) QV_RTE();
    QV_END(synth_slave_vblank)
}

uint32_t synth_slave_link_irq(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000580)
    QV_AT(0x000580) qv_addi_at<uint16_t>(rt, 1, LINK_IRQS);
    QV_AT(0x000586) qv_copy_at<uint16_t>(rt, 0xB02002, LINK_WORD);
    QV_AT(0x000590) qv_clr_at<uint16_t>(rt, 0x1DC000);
    QV_AT(0x000596) QV_RTE();
    QV_END(synth_slave_link_irq)
}

const uint32_t main_cases[] = {0x000400, 0x000404, 0x00040C, 0x000414, 0x00041A, 0x000422, 0x000426,
                               0x00042C, 0x000432, 0x000434, 0x00043A, 0x000444, 0x00044E, 0x000454};
const uint32_t vblank_cases[] = {0x000500, 0x00050A, 0x000510, 0x000516};
const uint32_t link_cases[] = {0x000580, 0x000586, 0x000590, 0x000596};
const qv_fn_desc synth_slave_fns[] = {
    {"synth_slave_main", 0x000400, 0x000454, 14, synth_slave_main, main_cases, std::size(main_cases)},
    {"synth_slave_vblank", 0x000500, 0x000516, 4, synth_slave_vblank, vblank_cases, std::size(vblank_cases)},
    {"synth_slave_link_irq", 0x000580, 0x000596, 4, synth_slave_link_irq, link_cases, std::size(link_cases)},
};

class SlaveFixture : public ::testing::Test {
protected:
    void boot(int link_mode) {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, synth_slave_fns, std::size(synth_slave_fns)));
        st::stub_all({PASS_FN, UNUSED_FN});
        st::vectors(MAIN, {{st::VBLANK_LEVEL, VBLANK}, {st::LINK_LEVEL, LINK_IRQ}});
        st::power_on(link_mode);
    }
};

TEST_F(SlaveFixture, RunsFromTheResetVectorOnePassPerVerticalBlankForHundredsOfFrames) {
    boot(LINK_NONE);
    const int frames = 300;
    int slices = 0;
    std::vector<uint32_t> late;   // frames whose blank was not taken right after the slice that raised it
    std::vector<uint32_t> stale;  // frames whose pass did not copy the frame's dual-port byte
    int fatal = st::frames(frames, [&](uint32_t f, int s) {
        slices++;
        if (s == 0) st::dp(0xA00011, uint8_t(f));
        if (s == BOARD_VBLANK_SLICE && st::w(BLANKS) != f) late.push_back(f);
        if (s == BOARD_VBLANK_SLICE + 1 && st::w(BLANKS) != f + 1) late.push_back(f);
        if (s == BOARD_SLICES - 1 && st::b(0x740001) != uint8_t(f)) stale.push_back(f);
    });
    EXPECT_EQ(fatal, 0);
    EXPECT_FALSE(qv_stopped(qvs_rt));
    EXPECT_EQ(board_frame, uint32_t(frames));
    EXPECT_EQ(slices, frames * BOARD_SLICES) << "the hook after every slice";
    // The reset vector's stack and the program's own set-up.
    EXPECT_EQ(board_irq[BOARD_SLAVE].level[BOARD_SRC_VBLANK], st::VBLANK_LEVEL);
    EXPECT_EQ(board_mem.video_ctl, 64);
    EXPECT_EQ(qv_a(qvs_cpu, 7), st::SP) << "A7 from the reset vector, balanced";
    // One blank a frame, taken in the slice after the board raised it, and
    // one pass after each.
    EXPECT_EQ(qvs_cpu.irq_count[st::VBLANK_LEVEL], frames);
    EXPECT_EQ(st::w(BLANKS), frames);
    EXPECT_TRUE(late.empty()) << late.size() << " late, the first in frame " << late.front();
    EXPECT_EQ(st::w(PASSES), frames);
    EXPECT_EQ(st::w(0x718000), frames) << "sprite RAM";
    EXPECT_TRUE(stale.empty()) << stale.size() << " stale, the first in frame " << stale.front();
    EXPECT_EQ(hx_calls_to(PASS_FN), frames);
    EXPECT_EQ(hx_calls_to(UNUSED_FN), 0);
    EXPECT_TRUE(hx_writes.empty()) << "no write log over a long run";
    // The master stayed held, the link chip (no link) quiet.
    EXPECT_TRUE(qv_held(qvm_rt));
    EXPECT_EQ(qvm_cpu.irq_count[1] + qvm_cpu.irq_count[2], 0);
    EXPECT_EQ(qvs_cpu.irq_count[st::LINK_LEVEL], 0);
}

TEST_F(SlaveFixture, LinkChipInterruptBringsADeliveredBlock) {
    boot(LINK_LOOPBACK);
    link_packet p{};
    p.n = 2;
    p.w[0] = 0x155;
    p.w[1] = 0x0AA;
    std::vector<uint16_t> irqs_per_frame;
    int fatal = st::frames(20, [&](uint32_t f, int s) {
        if (f == 10 && s == 0) link_receive(&link_board, &p);
        if (s == BOARD_SLICES - 1) irqs_per_frame.push_back(st::w(LINK_IRQS));
    });
    EXPECT_EQ(fatal, 0);
    // Once when the program cleared the latches, once for the block.
    ASSERT_EQ(irqs_per_frame.size(), 20u);
    EXPECT_EQ(irqs_per_frame[0], 1);
    EXPECT_EQ(irqs_per_frame[9], 1);
    EXPECT_EQ(irqs_per_frame[10], 2);
    EXPECT_EQ(irqs_per_frame[19], 2);
    EXPECT_EQ(qvs_cpu.irq_count[st::LINK_LEVEL], 2);
    EXPECT_EQ(link_board.chip.irqs, 2u);
    EXPECT_EQ(st::w(LINK_WORD), 0x155);
    EXPECT_EQ(st::w(0xB02004), 0x0AA);
    EXPECT_EQ(st::w(BLANKS), 20) << "the vertical blank goes on beside it";
}

}  // namespace

}  // namespace fixture_test
