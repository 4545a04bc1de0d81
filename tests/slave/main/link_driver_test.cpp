// The slave's link chip driver: set-up, the own blocks built each blank, the
// link interrupt's send scan and its checks of received blocks (delivered by
// the board's link chip; the other cabinets of the ring are host-side models),
// and the copy of the foreign cabinets' records to the master.
#include "tests/slave/slave_fixture.h"

#include <vector>

extern const qv_fn_desc slave_link_driver_fns[];
extern const uint32_t slave_link_driver_fns_n;

namespace link_driver_test {

namespace {

constexpr uint32_t INIT = 0x003692, BUILD = 0x003700, IRQ = 0x0037D8, COPY = 0x003A20;
constexpr uint32_t PENDING = 0x10D158, OFFSETS = 0x10D15A, TX_NEXT = 0x10D17A, BUILD_COUNT = 0x10D17C,
                   RX_OFFSET = 0x10D17E, RX_CAB = 0x10D180, HEARD = 0x10D182, SEND_MASK = 0x10D1A2,
                   RX_HOPS = 0x10D1A4, RX_COPY = 0x10D1A6;
constexpr uint32_t RING_COUNT = 0xB00020, RETURN_WORD = 0x90020A;

constexpr uint32_t block_at(uint32_t n) { return 0xB01000 + 0x100 * n; }
// Link RAM word w at its 68000 address.
uint16_t ram(uint32_t w) { return link_board.chip.ram[w & 0x1FFF]; }
// Word k of a block that starts at ring word address start.
uint32_t ring(uint32_t start, uint32_t k) { return ((start + k) & 0xFFF) | 0x1000; }

// A block as a cabinet sends it: number, marker, hop, 90 data bytes, sum.
std::vector<uint16_t> make_block(uint16_t cab, uint16_t hop, uint8_t seed, uint16_t marker = 0x99) {
    std::vector<uint16_t> w(94);
    w[0] = cab;
    w[1] = marker;
    w[2] = hop;
    for (int i = 3; i < 93; i++) w[i] = uint8_t(seed + 7 * i);
    uint8_t sum = 0;
    for (int i = 0; i < 93; i++) sum = uint8_t(sum + (w[i] & 0xFF));
    w[93] = uint16_t(0x100 | sum);
    return w;
}
// What the next board does with a block it passes on: +1 to the hop and to
// the sum's low byte.
std::vector<uint16_t> relayed(std::vector<uint16_t> w) {
    w[2] = uint16_t((w[2] & 0xFF00) | uint8_t(w[2] + 1));
    w[93] = uint16_t(0x100 | uint8_t(w[93] + 1));
    return w;
}

class SlaveLinkDriver : public ::testing::Test {
protected:
    void SetUp() override { fresh(LINK_LOOPBACK); }
    void fresh(int mode) {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_link_driver_fns, slave_link_driver_fns_n));
        st::vectors(0x001000, {{st::LINK_LEVEL, IRQ}});
        link_init(mode);
        // The cabinet words: bit n for cabinet n.
        for (uint32_t n = 0; n < 16; n++) hx_rom_w16(BOARD_SLAVE, 0x37B8 + 2 * n, uint16_t(1u << n));
        // The chip table: registers 0-7 before and after the clear.
        for (uint32_t i = 0; i < 16; i++) hx_rom_w16(BOARD_SLAVE, 0x3672 + 2 * i, uint16_t(0x10 * i + 1));
        hx_rom_w16(BOARD_SLAVE, 0x3672 + 2 * 9, 0);   // register 1: latches clear
        hx_rom_w16(BOARD_SLAVE, 0x3672 + 2 * 14, 0x0FFF);   // register 6: ring pointer at 0xB03FFE
        hx_rom_w16(BOARD_SLAVE, 0x3672 + 2 * 8, 0);
    }
    void run(uint32_t entry) { hx_run_returning(qvs_rt, entry, st::SP); }
    // Takes the link interrupt with every register filled; all come back.
    hx_result irq() {
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 7, st::SP);
        hx_result r = hx_take_irq(qvs_rt, st::LINK_LEVEL);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(r.fatal, 0);
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
        EXPECT_EQ(qv_a(qvs_cpu, 7), st::SP);
        return r;
    }
    // The chip delivers a block after the word address `after` (its
    // receive pointer), as from the ring.
    void deliver(const std::vector<uint16_t>& w, uint16_t after) {
        link_board.chip.reg[6] = after;
        link_packet p{};
        p.n = uint16_t(w.size());
        for (size_t i = 0; i < w.size(); i++) p.w[i] = w[i];
        linkchip_deliver(&link_board.chip, &p);
    }
    // Send mask as slave_link_build leaves it (own cabinets).
    void own(uint16_t mask) { st::set_w(SEND_MASK, mask); }
};

TEST_F(SlaveLinkDriver, InitProgramsTheChipClearsTheRamAndEmptiesTheQueue) {
    st::set_l(0xB01234, 0x12345678);
    st::set_w(0x900220, 9);
    st::set_w(PENDING, 3);
    hx_fill_registers(qvs_cpu);
    hx_result r = hx_run_returning(qvs_rt, INIT, st::SP);
    EXPECT_EQ(r.insns, 7 + 8 * 2 + 3 + 0x2000 * 2 + 2 + 8 * 2 + 2 + 16 * 2 + 4);
    EXPECT_EQ(st::l(0xB01234), 0u);
    EXPECT_EQ(st::w(0x900220), 0);
    EXPECT_EQ(st::w(PENDING), 0);
    EXPECT_EQ(st::w(SEND_MASK), 0xFFFF);
    for (uint32_t n = 0; n < 16; n++) EXPECT_EQ(st::w(OFFSETS + 2 * n), 0xFFFF) << n;
    EXPECT_EQ(qv_d(qvs_cpu, 0), 0u);
    EXPECT_EQ(qv_d(qvs_cpu, 1) & 0xFFFF, 0xFFFFu);
    // The second half of the table is what the registers hold.
    EXPECT_EQ(link_board.chip.reg[6], 0x0FFF);
    EXPECT_EQ(link_board.chip.reg[7], 0x10 * 15 + 1);
    EXPECT_EQ(link_board.chip.reg[1], 0);
}

TEST_F(SlaveLinkDriver, BuildCompletesAndQueuesTheOwnBlocks) {
    st::set_w(0xB00040, 0x0001);
    st::set_w(0xB00042, 0xFF21);   // own mask 0x0121: cabinets 0, 5, 8
    for (uint32_t i = 3; i < 93; i++) st::set_w(block_at(5) + 2 * i, uint16_t(0x1F00 | i));
    st::set_w(block_at(3), 0x77);   // not own: untouched
    hx_result r = hx_run_returning(qvs_rt, BUILD, st::SP);
    EXPECT_EQ(st::w(SEND_MASK), 0x0121);
    EXPECT_EQ(st::w(PENDING), 0x0121);
    EXPECT_EQ(st::w(block_at(3)), 0x77);
    EXPECT_EQ(st::w(OFFSETS + 2 * 3), 0);
    for (uint32_t n : {0u, 5u, 8u}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(st::w(OFFSETS + 2 * n), 0x1000 + 0x100 * n);
        EXPECT_EQ(st::w(block_at(n)), n);
        EXPECT_EQ(st::w(block_at(n) + 2), 0x99);
        EXPECT_EQ(st::w(block_at(n) + 4), 1);
        uint8_t sum = 0;
        for (uint32_t i = 0; i < 93; i++) {
            uint16_t v = st::w(block_at(n) + 2 * i);
            EXPECT_LT(v, 0x100) << i;
            sum = uint8_t(sum + v);
        }
        EXPECT_EQ(st::w(block_at(n) + 186), 0x100 | sum);
    }
    EXPECT_EQ(st::w(block_at(5) + 6), 3);   // 0x1F03 masked
    // The transmitter-idle latch cleared; 16 cabinets, 3 built.
    EXPECT_EQ(link_board.chip.reg[1] & 4, 0);
    EXPECT_EQ(r.insns, 13 + 16 * 7 + 3 * (10 + 93 * 5 + 8) + 4);
}

TEST_F(SlaveLinkDriver, BuildPublishesTheHeardMaskEvery16thCallAndAtTheWrap) {
    const struct {
        uint16_t count_before;
        bool publishes;
    } cases[] = {{0, false}, {14, false}, {15, true}, {31, true}, {0xFFFF, true}, {0xFFF0, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.count_before);
        st::set_w(BUILD_COUNT, k.count_before);
        st::set_w(HEARD, 0xA5C3);
        st::set_w(0xB00022, 0);
        st::set_w(0xB00024, 0);
        run(BUILD);
        EXPECT_EQ(st::w(BUILD_COUNT), uint16_t(k.count_before + 1));
        EXPECT_EQ(st::w(HEARD), k.publishes ? 0 : 0xA5C3);
        EXPECT_EQ(st::w(0xB00024), k.publishes ? 0xA5C3 : 0);
        EXPECT_EQ(st::w(0xB00022), k.publishes ? 0xA5 : 0);
    }
}

TEST_F(SlaveLinkDriver, SendScanServesTheQueuedCabinetsInCyclicOrder) {
    for (uint32_t n = 0; n < 16; n++) st::set_w(OFFSETS + 2 * n, uint16_t(0x1000 + 0x100 * n));
    st::set_w(OFFSETS + 2 * 2, 0x3F80);   // a relayed block's ring offset
    st::set_w(PENDING, (1 << 2) | (1 << 5) | (1 << 9));
    st::set_w(TX_NEXT, 0x0016);   // only the low four bits count: 6
    const struct {
        uint16_t sent_from;   // register 7
        uint16_t next;
        uint16_t pending;
    } steps[] = {{(0x1000 + 0x900) >> 1, 10, (1 << 2) | (1 << 5)}, {0x3F80 >> 1, 3, 1 << 5}, {(0x1500) >> 1, 6, 0}};
    for (const auto& k : steps) {
        SCOPED_TRACE(k.sent_from);
        link_board.chip.reg[1] = 0;
        int packets = link_board.chip.tx.count;
        irq();
        EXPECT_EQ(link_board.chip.reg[7], k.sent_from);
        EXPECT_EQ(st::w(TX_NEXT), k.next);
        EXPECT_EQ(st::w(PENDING), k.pending);
        EXPECT_EQ(link_board.chip.tx.count, packets + 1);
        EXPECT_EQ(link_board.chip.reg[3], 0);
        // Exit A (more queued) clears both latches, exit B only the receive one.
        EXPECT_EQ(link_board.chip.reg[1], k.pending ? 0 : 0);
        linkchip_step(&link_board.chip);   // the transmitter idle again
        link_board.chip.tx.count = packets + 1;
    }
    // Nothing queued: exit B after 16 tests, the scan start kept.
    link_board.chip.reg[1] = 6;
    hx_result r = irq();
    EXPECT_EQ(st::w(TX_NEXT), 6);
    EXPECT_EQ(link_board.chip.reg[1], 4);
    EXPECT_EQ(r.insns, 10 + 16 * 5 + 3 + 4);
}

// A received foreign block: the checks and what each outcome changes.
struct rx_case {
    const char* what;
    std::vector<uint16_t> block;
    uint16_t after;             // the chip's receive pointer before delivery
    bool accepted;
    int rejected_cab;           // -1: no bit cleared
};

TEST_F(SlaveLinkDriver, ReceivedForeignBlocksAreCheckedCopiedAndQueued) {
    std::vector<uint16_t> bad_sum = make_block(7, 1, 3);
    bad_sum[40] ^= 0x01;
    const rx_case cases[] = {
        {"valid", make_block(7, 1, 3), 0x1100, true, -1},
        {"valid, hop 14 becomes 15", make_block(7, 14, 3), 0x1100, true, -1},
        {"valid, across the ring's end", make_block(12, 2, 9), 0x1FD0, true, -1},
        {"bad marker", make_block(7, 1, 3, 0x98), 0x1100, false, 7},
        {"hop reaching 16", make_block(7, 15, 3), 0x1100, false, 7},
        {"bad sum", bad_sum, 0x1100, false, 7},
        {"cabinet 16", make_block(16, 1, 3), 0x1100, false, -1},
        {"cabinet 255", make_block(255, 1, 3), 0x1100, false, -1},
    };
    for (const rx_case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh(LINK_LOOPBACK);
        own(0x0003);
        st::set_w(PENDING, 0xFFFC);
        st::set_w(HEARD, 0xFFFC);
        st::set_w(block_at(k.block[0] & 15), 4);   // valid blocks so far
        for (uint32_t n = 0; n < 16; n++) st::set_w(OFFSETS + 2 * n, uint16_t(0x1000 + 0x100 * n));
        deliver(k.block, k.after);
        uint16_t start = uint16_t(((k.after + 1) & 0xFFF) | 0x1000);
        hx_log_writes(true);
        irq();
        EXPECT_FALSE(link_board.chip.held) << "released through exit C";
        EXPECT_EQ(link_board.chip.reg[1] & 6, 0);
        uint32_t cab = k.block[0] & 0xFF;
        if (k.accepted) {
            for (uint32_t i = 3; i < 93; i++) EXPECT_EQ(st::w(block_at(cab) + 2 * i), k.block[i]) << i;
            EXPECT_EQ(st::w(block_at(cab)), 5);
            EXPECT_EQ(st::w(OFFSETS + 2 * cab), uint16_t(2 * start));
            EXPECT_EQ(st::w(PENDING), 0xFFFC);
            EXPECT_EQ(st::w(HEARD), 0xFFFC);
            // The copy in the ring was passed on: hop and sum +1, end bit set.
            EXPECT_EQ(ram(ring(start, 2)), k.block[2] + 1);
            EXPECT_EQ(ram(ring(start, 93)), 0x100 | uint8_t(k.block[93] + 1));
        } else {
            EXPECT_EQ(st::w(block_at(cab & 15)), 4);
            uint16_t want = k.rejected_cab < 0 ? 0xFFFC : uint16_t(0xFFFC & ~(1u << k.rejected_cab));
            EXPECT_EQ(st::w(PENDING), want);
            EXPECT_EQ(st::w(HEARD), want);
            for (uint32_t n = 0; n < 16; n++) EXPECT_EQ(st::w(OFFSETS + 2 * n), 0x1000 + 0x100 * n) << n;
        }
        if (k.block[0] >= 16) {
            // Nothing outside the ring's +1s, the receive words and the chip.
            for (uint32_t a : hx_written_outside(st::SP - 0x40, st::SP))
                EXPECT_TRUE((a >= 0xB02000 && a < 0xB04000) || (a >= 0xB80000 && a < 0xB80010) ||
                            (a >= RX_OFFSET && a < RX_COPY + 180) || a == 0x1DC000)
                    << std::hex << a;
        }
    }
}

TEST_F(SlaveLinkDriver, ReceivedBlockWithoutAnEndWordIsOnlyReleased) {
    std::vector<uint16_t> w(94, 0x0055);
    deliver(w, 0x1200);
    st::set_w(PENDING, 0x00F0);
    hx_log_writes(true);
    irq();
    EXPECT_FALSE(link_board.chip.held);
    for (uint32_t a : hx_written_outside(st::SP - 0x40, st::SP))
        EXPECT_TRUE(a == 0x1DC000 || (a >= 0xB80000 && a < 0xB80010)) << std::hex << a;
    EXPECT_EQ(st::w(PENDING), 0x00F0);
}

TEST_F(SlaveLinkDriver, OwnBlockBackEndsItsTripWithTheRingCount) {
    const struct {
        uint16_t hop_sent;
        uint16_t ring_count;
    } cases[] = {{1, 0}, {2, 1}, {5, 4}, {0, 0}, {0xFF, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.hop_sent);
        fresh(LINK_LOOPBACK);
        own(0xFFFF);   // before the first blank every cabinet counts as own
        st::set_w(RETURN_WORD, 0x1234);
        st::set_w(RING_COUNT, 0x5555);
        st::set_w(PENDING, 0x0009);
        st::set_w(HEARD, 0x0008);
        deliver(make_block(3, k.hop_sent, 1), 0x1400);
        irq();
        EXPECT_EQ(st::w(RETURN_WORD), 0);
        EXPECT_EQ(st::w(RING_COUNT), k.ring_count);
        EXPECT_EQ(st::w(PENDING), 0x0001);
        EXPECT_EQ(st::w(HEARD), 0);
        EXPECT_EQ(st::w(block_at(3)), 0);
    }
}

TEST_F(SlaveLinkDriver, OwnBlockGoesRoundTheLoopbackAndAPeer) {
    // Cabinet 1 own; one build, the send, the chip's step.
    st::set_w(0xB00042, 0x0002);
    run(BUILD);
    link_board.chip.reg[1] = 0;
    irq();
    ASSERT_EQ(link_board.chip.tx.count, 1);
    link_packet sent = link_board.chip.tx.p[link_board.chip.tx.head];
    ASSERT_EQ(sent.n, 94);
    // Loopback: the chip's own ring brings it back with hop 2.
    link_slice(&link_board);
    link_slice(&link_board);
    ASSERT_TRUE(link_board.chip.held);
    irq();
    EXPECT_EQ(st::w(RING_COUNT), 0);
    // A peer that passes the sent payload on: back with hop 3.
    std::vector<uint16_t> back(sent.w, sent.w + 94);
    deliver(relayed(back), link_board.chip.reg[6]);
    irq();
    EXPECT_EQ(st::w(RING_COUNT), 1);
    EXPECT_EQ(st::w(block_at(1)), 1) << "an own block's word 0 stays its number";
}

TEST_F(SlaveLinkDriver, CopyRecordsForPresentCabinetsAndClearsAbsentOnes) {
    st::set_w(0x10D150, 0x0001);   // cabinet 0 own
    st::set_w(0x10D14E, 0x0006);   // 1 and 2 present
    for (uint32_t n = 0; n < 16; n++) {
        for (uint32_t i = 0; i < 40; i++) st::set_w(0x102000 + 0x100 * n + 2 * i, uint16_t(n << 8 | i));
        st::set_w(0x904000 + 0x100 * n + 20, 0xEEEE);
        st::set_w(0x904000 + 0x100 * n + 80, 0xDDDD);
    }
    hx_result r = hx_run_returning(qvs_rt, COPY, st::SP);
    for (uint32_t n = 0; n < 16; n++) {
        SCOPED_TRACE(n);
        uint32_t rec = 0x904000 + 0x100 * n;
        if (n == 0) {
            EXPECT_EQ(st::w(rec + 20), 0xEEEE);
        } else if (n <= 2) {
            for (uint32_t i = 0; i < 40; i++) EXPECT_EQ(st::w(rec + 2 * i), uint16_t(n << 8 | i)) << i;
        } else {
            EXPECT_EQ(st::w(rec + 20), 0);
            EXPECT_EQ(st::w(rec), 0);
        }
        EXPECT_EQ(st::w(rec + 80), 0xDDDD);
    }
    // Set-up 6; own 9, present 55 (40 moves), absent 13; rts.
    EXPECT_EQ(r.insns, 6 + 1 * 9 + 2 * 55 + 13 * 13 + 1);
}

}  // namespace

}  // namespace link_driver_test
