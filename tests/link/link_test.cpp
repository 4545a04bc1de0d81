// Link chip and link layer: the register table, transmissions with their
// address wraparound and 9-bit words, delivery with pre-increment, ring
// overflow counting, the interrupt latches, the link modes and the frame
// payload, two cabinets in one process, and the cabinet position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "board/board.h"
#include "cpu68k/qv.h"
#include "net/link.h"

namespace link_test {

namespace {

constexpr int S = BOARD_SLAVE;

int irq_count;
int count_irq() { return ++irq_count; }

// The second cabinet of the two-cabinet tests.
uint16_t other_ram[LINKCHIP_RAM_WORDS];
link_state other;

struct LinkTest : ::testing::Test {
    void SetUp() override {
        std::memset(&board_mem, 0, sizeof board_mem);
        std::memset(board_irq, 0, sizeof board_irq);
        std::memset(board_link_reg_last, 0, sizeof board_link_reg_last);
        board_hooks = board_hooks_t{};
        board_frame = 0;
        irq_count = 0;
        link_log_level = 0;
        std::memset(other_ram, 0, sizeof other_ram);
    }
    void TearDown() override { board_hooks = board_hooks_t{}; }
    // The slave's view of the chip registers.
    static uint16_t rd(int r) { return uint16_t(board_read(S, 0xB80000 + 2 * r, 2)); }
    static void wr(int r, uint16_t v) { board_write(S, 0xB80000 + 2 * r, 2, v); }
    static uint16_t& lram(uint32_t word) { return board_mem.link[word & 0x1FFF]; }
};

// A packet of the given words (valid until the next call).
const link_packet* pkt(std::initializer_list<uint16_t> words) {
    static link_packet p;
    p = link_packet{};
    for (uint16_t w : words) p.w[p.n++] = w;
    return &p;
}

TEST_F(LinkTest, NoLinkRegisterZeroReadsFourAndWritesAreDropped) {
    link_init(LINK_NONE);
    EXPECT_EQ(rd(0), 4);
    for (int r = 1; r < 8; r++) EXPECT_EQ(rd(r), 0) << r;
    wr(7, 0x1234);
    wr(5, 0x0010);
    EXPECT_EQ(link_board.chip.reg[7], 0);
    EXPECT_EQ(link_board.chip.tx.count, 0);
    EXPECT_EQ(board_link_reg_last[7], 0x1234);   // the board still keeps what was written
    // No step either: nothing is delivered, no interrupt.
    board_irq[S].level[BOARD_SRC_LINK] = 4;
    link_receive(&link_board, pkt({1, 2}));
    board_hooks.link_step(0);
    EXPECT_EQ(board_irq_pending(S), 0);
    EXPECT_EQ(lram(0x1001), 0);
}

TEST_F(LinkTest, RegisterTable) {
    link_init(LINK_LOOPBACK);
    EXPECT_EQ(link_board.chip.mode, LINKCHIP_MODE_DEFAULT);
    EXPECT_EQ(rd(1), 15);   // both latches set by the mode
    struct reg_case {
        int r;
        uint16_t write, read;
    };
    const reg_case cases[] = {
        {0, 0xFFFF, 0xFFF9 | 4},   // status: bits 1 and 2 are the chip's: idle, nothing held
        {0, 0x0000, 0x0004},
        {1, 0xFFFF, 0x000F},       // low four bits only
        {1, 0x0035, 0x0005},
        {2, 0xBEEF, 0xBEEF},
        {3, 0x1234, 0x1234},
        {4, 0xFFFF, 0xFFFF},
        {5, 0x0100, 0x0000},       // no words to send; an idle transmitter reads 0
        {6, 0xA5A5, 0xA5A5},
        {7, 0x5A5A, 0x5A5A},
    };
    for (const reg_case& c : cases) {
        wr(c.r, c.write);
        EXPECT_EQ(rd(c.r), c.read) << "reg " << c.r << " wrote " << std::hex << c.write;
    }
    EXPECT_EQ(link_board.chip.tx.count, 0);
    // Byte writes are merged by the board into the last word written.
    wr(3, 0x1234);
    board_write(S, 0xB80007, 1, 0x99);
    EXPECT_EQ(rd(3), 0x1299);
}

TEST_F(LinkTest, TransmissionReadsWordsFromRegister7WithWraparound) {
    link_init(LINK_UNPLUGGED);
    linkchip_state* c = &link_board.chip;
    for (uint32_t a = 0; a < LINKCHIP_RAM_WORDS; a++) lram(a) = uint16_t(0xF000 | a);   // 9 bits: a & 0x1FF
    struct send_case {
        uint16_t start, count;
        uint32_t first[4];   // word addresses of the first four words
        uint16_t n;
    };
    const send_case cases[] = {
        {0x0FFE, 4, {0x0FFE, 0x0FFF, 0x1000, 0x1001}, 4},    // bit 12 clear: straight on
        {0x1FFE, 4, {0x1FFE, 0x1FFF, 0x1000, 0x1001}, 4},    // bit 12 set: wraps within 0x1000-0x1FFF
        {0xE123, 3, {0x0123, 0x0124, 0x0125, 0}, 3},         // register 7 taken & 0x1FFF
        {0x0000, 0x01FF, {0, 1, 2, 3}, 256},                 // at most 256 words
        {0x0000, 0x0101, {0, 1, 2, 3}, 256},
        {0x0000, 0xFE01, {0, 1, 2, 3}, 1},                   // bits 9-15 not part of the count
    };
    for (const send_case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.start << " " << k.count);
        c->tx.count = 0;
        wr(7, k.start);
        wr(5, k.count);
        ASSERT_EQ(c->tx.count, 1);
        const link_packet& p = c->tx.p[c->tx.head];
        EXPECT_EQ(p.n, k.n);
        for (int i = 0; i < 4 && i < k.n; i++) EXPECT_EQ(p.w[i], k.first[i] & 0x1FF) << i;
        // Busy until the next step: status bit 2 clear, register 5 reads back,
        // and a second send is ignored.
        EXPECT_EQ(rd(0) & 4, 0);
        EXPECT_EQ(rd(5), k.count);
        wr(5, 0x0004);
        EXPECT_EQ(c->tx.count, 1);
        linkchip_step(c);
        EXPECT_EQ(rd(0) & 4, 4);
        EXPECT_EQ(rd(5), 0);
    }
    // A transmission only reads the link RAM.
    EXPECT_EQ(lram(0x1000), 0xF000 | 0x1000);
}

TEST_F(LinkTest, LoopbackDeliversAfterRegister6AndHoldsTheBlock) {
    link_init(LINK_LOOPBACK);
    linkchip_state* c = &link_board.chip;
    lram(0x0010) = 0x0011;
    lram(0x0011) = 0x0122;
    lram(0x0012) = 0x0033;
    lram(0x0013) = 0x0144;
    wr(6, 0x5FFD);
    wr(7, 0x0010);
    wr(5, 4);
    link_slice(&link_board);   // step (nothing to receive), then the packet goes round
    EXPECT_EQ(c->rx.count, 1);
    EXPECT_EQ(rd(0) & 2, 0);
    link_slice(&link_board);   // delivered
    EXPECT_EQ(lram(0x1FFE), 0x0011);
    EXPECT_EQ(lram(0x1FFF), 0x0122);
    EXPECT_EQ(lram(0x1000), 0x0033);
    EXPECT_EQ(lram(0x1001), 0x0144);
    EXPECT_EQ(rd(6), 0x5001);   // keeps bits 12-15, takes the last address's bits 0-11
    EXPECT_EQ(rd(0) & 2, 2);
    // A held block keeps the next one in the ring until register 0 bit 1 is cleared.
    link_receive(&link_board, pkt({7, 8}));
    link_slice(&link_board);
    EXPECT_EQ(c->rx.count, 1);
    EXPECT_EQ(lram(0x1002), 0);
    wr(0, 0x0002);   // bit 1 set: still held
    link_slice(&link_board);
    EXPECT_EQ(c->rx.count, 1);
    wr(0, 0x0000);
    EXPECT_EQ(rd(0) & 2, 0);
    link_slice(&link_board);
    EXPECT_EQ(lram(0x1002), 7);
    EXPECT_EQ(lram(0x1003), 8);
    EXPECT_EQ(rd(6), 0x5003);
    // Only the upper half of the link RAM is ever written by the chip.
    for (uint32_t a = 0; a < 0x1000; a++) {
        if (a >= 0x10 && a <= 0x13) continue;
        ASSERT_EQ(lram(a), 0) << a;
    }
}

TEST_F(LinkTest, RingsDropTheOldestWhenFullAndCountIt) {
    link_setup(&other, LINK_LOOPBACK, other_ram, count_irq);
    for (int i = 0; i < LINKCHIP_RING + 6; i++) link_receive(&other, pkt({uint16_t(i)}));
    EXPECT_EQ(other.chip.rx.count, LINKCHIP_RING);
    EXPECT_EQ(other.chip.rx.dropped, 6u);
    link_packet p;
    ASSERT_TRUE(linkchip_ring_pop(&other.chip.rx, &p));
    EXPECT_EQ(p.w[0], 6);
    // Transmit ring: the chip alone (no routing) sends 65 packets.
    linkchip_state* c = &other.chip;
    for (int i = 0; i < LINKCHIP_RING + 1; i++) {
        other_ram[0] = uint16_t(i);
        linkchip_write(c, 5, 1);
        linkchip_step(c);
    }
    EXPECT_EQ(c->tx.count, LINKCHIP_RING);
    EXPECT_EQ(c->tx.dropped, 1u);
    EXPECT_EQ(c->tx.p[c->tx.head].w[0], 1);
    // A packet claiming more than 256 words is cut to 256.
    link_packet big{};
    big.n = 999;
    linkchip_ring_push(&c->rx, &big);
    EXPECT_EQ(c->rx.p[(c->rx.head + c->rx.count - 1) % LINKCHIP_RING].n, 256);
}

TEST_F(LinkTest, InterruptLatchesOfRegister1) {
    link_setup(&other, LINK_LOOPBACK, other_ram, count_irq);
    linkchip_state* c = &other.chip;
    EXPECT_EQ(c->reg[1], 15);
    linkchip_step(c);
    EXPECT_EQ(irq_count, 0);   // both latches set
    // Bit 2 cleared: the transmitter-idle interrupt, once.
    linkchip_write(c, 1, 0xB);
    linkchip_step(c);
    EXPECT_EQ(irq_count, 1);
    EXPECT_EQ(c->reg[1], 15);
    linkchip_step(c);
    EXPECT_EQ(irq_count, 1);
    // Bit 1 cleared with nothing held: no interrupt.
    linkchip_write(c, 1, 0xD);
    linkchip_step(c);
    EXPECT_EQ(irq_count, 1);
    // A block arrives: interrupt, bits 1 and 2 set.
    link_receive(&other, pkt({3}));
    linkchip_step(c);
    EXPECT_EQ(irq_count, 2);
    EXPECT_EQ(c->reg[1], 15);
    // While held, clearing bit 1 interrupts again at the next step.
    linkchip_write(c, 1, 0xD);
    linkchip_step(c);
    EXPECT_EQ(irq_count, 3);

    // Through the board: the slave's link source at its level.
    link_init(LINK_LOOPBACK);
    board_irq[S].level[BOARD_SRC_LINK] = 4;
    wr(1, 0xB);
    board_hooks.link_step(0);
    EXPECT_EQ(board_irq_pending(S), 4);
    EXPECT_EQ(rd(1), 15);
    board_irq_taken(S, 4);
    EXPECT_EQ(board_irq_pending(S), 4);   // stays until acknowledged
    board_write(S, 0x1DC000, 2, 0);
    EXPECT_EQ(board_irq_pending(S), 0);
}

TEST_F(LinkTest, ModesRoutePacketsAndThePayloadTakesTwelveAFrame) {
    struct mode_case {
        int mode;
        int rx, payload;
        uint32_t payload_dropped, unplugged_dropped;
    };
    const mode_case cases[] = {
        {LINK_LOOPBACK, 14, 0, 0, 0},
        {LINK_LOCKSTEP, 0, 12, 2, 0},
        {LINK_ONLINE, 0, 12, 2, 0},
        {LINK_UNPLUGGED, 0, 0, 0, 14},
    };
    for (const mode_case& k : cases) {
        SCOPED_TRACE(k.mode);
        link_setup(&other, k.mode, other_ram, count_irq);
        linkchip_state* c = &other.chip;
        for (int i = 0; i < 14; i++) {
            other_ram[0x100] = uint16_t(i);
            linkchip_write(c, 7, 0x100);
            linkchip_write(c, 5, 1);
            link_slice(&other);
            // Keep the received blocks in the ring: hold the first one.
            c->held = true;
        }
        EXPECT_EQ(c->rx.count, k.rx);
        EXPECT_EQ(other.payload_count, k.payload);
        EXPECT_EQ(other.payload_dropped, k.payload_dropped);
        EXPECT_EQ(other.unplugged_dropped, k.unplugged_dropped);
        if (k.payload) {
            EXPECT_EQ(other.payload[0].w[0], 0);
            EXPECT_EQ(other.payload[11].w[0], 11);
        }
    }
}

// The board's cabinet and a second one in the same process, both in
// lockstep: each frame's payload crosses over.
TEST_F(LinkTest, TwoCabinetsExchangeBlocks) {
    link_init(LINK_LOCKSTEP);
    link_setup(&other, LINK_LOCKSTEP, other_ram, count_irq);
    board_irq[S].level[BOARD_SRC_LINK] = 4;
    // Cabinet A (the board, through the slave's registers) sends 94 words
    // from 0xB01000 (word 0x800).
    for (int i = 0; i < 94; i++) lram(0x800 + i) = uint16_t(0x100 + i);
    wr(1, 0xF);
    wr(6, 0x0FFF);
    wr(7, 0x0800);
    wr(5, 94);
    link_slice(&link_board);
    ASSERT_EQ(link_board.payload_count, 1);
    // B: prepare its receive pointer and let a block interrupt it.
    linkchip_write(&other.chip, 6, 0x00FF);
    linkchip_write(&other.chip, 1, 0xD);
    link_pair_exchange(&link_board, &other);
    EXPECT_EQ(link_board.payload_count, 0);
    link_slice(&other);
    EXPECT_EQ(irq_count, 1);
    for (int i = 0; i < 94; i++) ASSERT_EQ(other_ram[0x1100 + i], 0x100 + i) << i;
    EXPECT_EQ(linkchip_read(&other.chip, 0) & 2, 2);
    // B passes it back from where it landed; A receives it after its own
    // register 6 and is interrupted through the board.
    linkchip_write(&other.chip, 0, 0);
    linkchip_write(&other.chip, 7, 0x1100);
    linkchip_write(&other.chip, 5, 94);
    link_slice(&other);
    link_pair_exchange(&link_board, &other);
    wr(1, 0xD);
    link_slice(&link_board);
    EXPECT_EQ(board_irq_pending(S), 4);
    for (int i = 0; i < 94; i++) ASSERT_EQ(board_read(S, 0xB02000 + 2 * i, 2), 0x100u + i) << i;
    EXPECT_EQ(rd(6), 0x005D);
    EXPECT_EQ(rd(0) & 2, 2);
}

// The board's frame steps the chip once per slice, after the processors.
TEST_F(LinkTest, BoardFrameStepsTheLinkEverySlice) {
    bool mh = qv_held(qvm_rt), sh = qv_held(qvs_rt);
    qv_set_held(qvm_rt, true);
    qv_set_held(qvs_rt, true);
    link_init(LINK_LOOPBACK);
    board_irq[S].level[BOARD_SRC_LINK] = 4;
    wr(1, 0xD);
    for (int i = 0; i < 3; i++) link_receive(&link_board, pkt({uint16_t(0x10 + i)}));
    board_run_frame();
    // One block delivered and held; the rest wait for the release.
    EXPECT_EQ(lram(0x1001), 0x10);
    EXPECT_EQ(link_board.chip.rx.count, 2);
    EXPECT_EQ(board_irq_pending(S), 4);
    wr(0, 0);
    board_run_frame();
    EXPECT_EQ(lram(0x1002), 0x11);
    // Mode 0: the board's frame leaves the chip alone.
    link_init(LINK_NONE);
    link_receive(&link_board, pkt({0x55}));
    board_run_frame();
    EXPECT_EQ(link_board.chip.rx.count, 1);
    qv_set_held(qvm_rt, mh);
    qv_set_held(qvs_rt, sh);
}

TEST_F(LinkTest, RegisterWritesAreLoggedAtLevel3) {
    link_init(LINK_LOOPBACK);
    board_frame = 42;
    link_log_level = 3;
    testing::internal::CaptureStderr();
    wr(6, 0x1234);
    link_log_level = 2;
    wr(6, 0x5678);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[LINK3] f42 w reg6 1234\n");
}

TEST_F(LinkTest, CabinetPositionGoesIntoNvramWithItsChecksum) {
    for (int i = 0; i < 22; i++) board_mem.nvram[i] = uint8_t(i * 3);
    board_mem.nvram[18] = 0xFE;
    link_set_position(1, false);
    EXPECT_EQ(board_mem.nvram[18], 0xFF);
    uint8_t sum = 0;
    for (int i = 0; i < 22; i++) sum = uint8_t(sum + board_mem.nvram[i]);
    EXPECT_EQ(board_mem.nvram[22], sum);
    for (uint16_t w : board_mem.shared) ASSERT_EQ(w, 0);   // shared RAM left alone

    link_set_position(0, true);
    EXPECT_EQ(board_mem.nvram[18], 0xFE);
    EXPECT_EQ(board_mem.shared[0x228 >> 1], 0);
    link_set_position(3, true);   // only bit 0 counts
    EXPECT_EQ(board_mem.nvram[18], 0xFF);
    EXPECT_EQ(board_mem.shared[0x228 >> 1], 1);
    EXPECT_EQ(board_mem.shared[0x204 >> 1], 1);
    EXPECT_EQ(board_mem.shared[0x20E >> 1], 0x100);
    sum = 0;
    for (int i = 0; i < 22; i++) sum = uint8_t(sum + board_mem.nvram[i]);
    EXPECT_EQ(board_mem.nvram[22], sum);
}

}  // namespace

}  // namespace link_test
