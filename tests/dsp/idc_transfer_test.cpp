// The transfer walker: direct form, point-ROM form with groups, parking and
// resume from both sides, runaway and overflow.
#include "tests/dsp/core_fixture.h"

namespace idc_transfer_test {

using namespace dsptest;

namespace {

struct TransferTest : CoreDspTest {
    uint16_t ptr = 0;

    void w(uint16_t addr, uint16_t v) { c25_data_write(m(), addr, v); }

    // The master program's chain start: view block, end pair, OUT 2 = 0x8400.
    void chain_start(const std::vector<uint16_t>& view) {
        uint16_t n = uint16_t(view.size());
        w(0x8400, n);
        for (uint16_t i = 0; i < n; i++) w(uint16_t(0x8401 + i), view[i]);
        uint16_t end = uint16_t(0x8401 + n);
        w(end, 0xFFFF);
        w(uint16_t(end + 1), end);
        ptr = uint16_t(end + 2);
        c25_port_out(m(), 2, 0x8400);
    }
    // The master program's chain append; link_by_68k writes the link word
    // from the 68000 side instead.
    void chain_append(uint16_t model1, const std::vector<uint16_t>& words, bool link_by_68k = false) {
        uint16_t p = ptr, n = uint16_t(words.size());
        w(p, model1);
        w(uint16_t(p + 1), n);
        for (uint16_t i = 0; i < n; i++) w(uint16_t(p + 2 + i), words[i]);
        w(uint16_t(p + 2 + n), 0xFFFF);
        w(uint16_t(p + 3 + n), uint16_t(p + 2 + n));
        if (link_by_68k)
            board_write(BOARD_MASTER, 0x200000 + 2u * (uint16_t(p - 1) - 0x8000u), 2, p);
        else
            w(uint16_t(p - 1), p);
        ptr = uint16_t(p + 4 + n);
    }
    // Point ROM with model 1 (entry 1 -> list at 16) of three groups: g = 3,
    // g = 2 (skipped) and g = 4.
    void load_models() {
        std::vector<uint32_t> pr(64, 0);
        pr[1] = 16;                    // model number + 1 = 1
        pr[2] = 20;                    // model 2: an empty list
        pr[16] = 32;
        pr[17] = 40;
        pr[18] = 48;
        pr[19] = 0xFFFFFF;
        pr[20] = 0xFFFFFF;
        pr[32] = 3, pr[33] = 0xA10001, pr[34] = 0xA10002, pr[35] = 0xA10003;
        pr[40] = 2, pr[41] = 0xB1, pr[42] = 0xB2;
        pr[48] = 0x330004, pr[49] = 0xC1, pr[50] = 0xC2, pr[51] = 0xC3, pr[52] = 0xC4;   // g taken as 16 bits
        load(pr);
    }
    void SetUp() override {
        CoreDspTest::SetUp();
        dsp_install_hooks();
    }
};

}  // namespace

TEST_F(TransferTest, DirectFormWithSelfLinkedChunks) {
    // A boot chunk: n, n words, 0xFFFF, the link to itself.
    const uint16_t chunk[] = {4, 0xA, 0xB, 0xC, 0xD, 0xFFFF, 0x0405};
    for (int i = 0; i < 7; i++) w(uint16_t(0x8400 + i), chunk[i]);
    c25_port_out(m(), 2, 0x0400);
    EXPECT_EQ(fifo_words(), (std::vector<uint16_t>{4, 0xA, 0xB, 0xC, 0xD}));
    EXPECT_EQ(idc.source, 0);
    EXPECT_EQ(idc.parked, 0);
    // Several blocks in a row, a block of length 0 included.
    const uint16_t blocks[] = {2, 0x21, 0x22, 0, 1, 0x31, 0xFFFF};
    for (int i = 0; i < 7; i++) w(uint16_t(0x8500 + i), blocks[i]);
    c25_port_out(m(), 2, 0x0500);
    EXPECT_EQ(fifo_words(), (std::vector<uint16_t>{4, 0xA, 0xB, 0xC, 0xD, 2, 0x21, 0x22, 0, 1, 0x31}));
    // A later write after the ended chunk resumes nothing.
    w(0x8406, 0x0405);
    EXPECT_EQ(idc.fifo_count, 11u);
}

TEST_F(TransferTest, SourceZeroDoesNothing) {
    w(0x8000, 3);
    c25_port_out(m(), 2, 0);
    EXPECT_EQ(idc.fifo_count, 0u);
}

TEST_F(TransferTest, PointFormExpandsGroupsAboveTwoWords) {
    load_models();
    chain_start({0x101, 0x102});
    EXPECT_EQ(fifo_words(), (std::vector<uint16_t>{3, 0x101, 0x102}));
    EXPECT_EQ(idc.parked, 1);
    EXPECT_EQ(idc.park_pos, 0x403);
    idc.fifo_head = idc.fifo_count = 0;
    chain_append(1, {0x51, 0x52});
    EXPECT_EQ(fifo_words(), (std::vector<uint16_t>{0, 3, 0x51, 0x52, 0, 4, 0x0001, 0x0002, 0x0003,    // g = 3
                                                   0, 3, 0x51, 0x52, 0, 5, 0xC1, 0xC2, 0xC3, 0xC4}));  // g = 4
    EXPECT_EQ(idc.parked, 1);
    EXPECT_EQ(idc.park_pos, ptr - 2 - 0x8000);
    // A model without a group above two words is linked in and sends nothing.
    idc.fifo_head = idc.fifo_count = 0;
    chain_append(2, {0x61});
    EXPECT_EQ(idc.fifo_count, 0u);
    EXPECT_EQ(idc.park_pos, ptr - 2 - 0x8000);
}

TEST_F(TransferTest, ResumeFromThe68000SideAndOnlyOnTheLinkWord) {
    load_models();
    chain_start({0x101});
    uint16_t park = uint16_t(ptr - 2);
    idc.fifo_head = idc.fifo_count = 0;
    // Writes around the link word do not resume.
    board_write(BOARD_MASTER, 0x200000 + 2u * (park - 0x8000u), 2, 0xFFFF);
    board_write(BOARD_MASTER, 0x200000 + 2u * (park + 2u - 0x8000u), 2, 0);
    EXPECT_EQ(idc.fifo_count, 0u);
    EXPECT_EQ(idc.parked, 1);
    // Rewriting the self-link resumes and parks again at once.
    board_write(BOARD_MASTER, 0x200000 + 2u * (park + 1u - 0x8000u), 1, park >> 8);   // a byte write counts too
    EXPECT_EQ(idc.parked, 1);
    EXPECT_EQ(idc.fifo_count, 0u);
    // The link written by the 68000 carries the new block inside that write.
    chain_append(1, {0x77}, true);
    EXPECT_EQ(idc.fifo_count, 2u * (2 + 1 + 2) + 3 + 4);
    EXPECT_EQ(idc.park_pos, ptr - 2 - 0x8000);
}

TEST_F(TransferTest, ParkingEndsWithTheFrameAndTheHold) {
    load_models();
    chain_start({0x101});
    idc_frame_end();
    EXPECT_EQ(idc.parked, 0);
    idc.fifo_head = idc.fifo_count = 0;
    chain_append(1, {0x77});
    EXPECT_EQ(idc.fifo_count, 0u);
    chain_start({0x101});
    dsp_set_reset(true);
    EXPECT_EQ(idc.parked, 0);
    EXPECT_EQ(idc.source, 0);
}

TEST_F(TransferTest, RunawayStopsTheWalk) {
    load_models();
    // View block, then two links that point at each other.
    w(0x8400, 1);
    w(0x8401, 0x55);
    w(0x8402, 0xFFFF);
    w(0x8403, 0x8404);
    w(0x8404, 0xFFFF);
    w(0x8405, 0x8402);
    testing::internal::CaptureStderr();
    c25_port_out(m(), 2, 0x8400);
    testing::internal::GetCapturedStderr();
    EXPECT_STREQ(m()->error_text, "IDC transfer runaway at 8402");
    EXPECT_EQ(c25_step(m()), 0);   // the master stops at its next step
    // The direct form is bounded the same way: blocks of length 0 round the RAM.
    load_models();
    std::memset(board_mem.dspram, 0, sizeof board_mem.dspram);
    c25_port_out(m(), 2, 0x0001);
    EXPECT_EQ(std::string(m()->error_text).rfind("IDC ", 0), 0u) << m()->error_text;
}

TEST_F(TransferTest, OverflowWhenTheFifoFills) {
    std::vector<uint32_t> pr(0x20000, 0);
    pr[1] = 16;
    pr[16] = 32;
    pr[17] = 0xFFFFFF;
    pr[32] = 0xFFF0;   // one group of 65,520 words
    load(pr);
    chain_start({0x101});
    chain_append(1, {0x1});
    EXPECT_STREQ(m()->error_text, "IDC overflow");
    EXPECT_EQ(idc.fifo_count, uint32_t(IDC_FIFO_SIZE));
}

TEST_F(TransferTest, NoPointRomExpandsObjectsToNothing) {
    load({});
    chain_start({0x101});
    idc.fifo_head = idc.fifo_count = 0;
    testing::internal::CaptureStderr();
    chain_append(1, {0x77});
    chain_append(1, {0x78});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(idc.fifo_count, 0u);
    EXPECT_EQ(idc.park_pos, ptr - 2 - 0x8000);
    // Said once per run.
    size_t first = err.find("point ROM");
    EXPECT_NE(first, std::string::npos);
    EXPECT_EQ(err.find("point ROM", first + 1), std::string::npos);
}

TEST_F(TransferTest, WalkStaysInsideTheSharedRam) {
    load_models();
    // A view block near the top of the shared RAM wraps to its start.
    w(0xFFFE, 2);
    w(0xFFFF, 0x11);
    w(0x8000, 0x22);
    w(0x8001, 0xFFFF);
    w(0x8002, 0x8001);
    c25_port_out(m(), 2, 0xFFFE);   // bit 15 set: offset 0x7FFE
    EXPECT_EQ(fifo_words(), (std::vector<uint16_t>{3, 0x11, 0x22}));
    EXPECT_EQ(idc.park_pos, 0x0001);
}

// A model list without its end, of groups too small to send, makes every
// object block examine 65,536 entries: the walk is cut short as a runaway
// instead of holding the host.
TEST_F(TransferTest, GroupListsWithoutEndsAreBounded) {
    std::vector<uint32_t> pr(0x100, 2);   // every entry points at a group of 2 words
    pr[1] = 0x10;
    load(pr);
    // View block, then object blocks [1][0] filling the shared RAM, never parked.
    w(0x8400, 0);
    for (uint32_t a = 0x8401; a < 0xFFFF; a += 2) {
        w(uint16_t(a), 1);
        w(uint16_t(a + 1), 0);
    }
    c25_port_out(m(), 2, 0x8400);
    EXPECT_EQ(std::string(m()->error_text).rfind("IDC transfer runaway at ", 0), 0u) << m()->error_text;
    EXPECT_EQ(idc.fifo_count, 1u);   // only the view block's count word
}

}  // namespace idc_transfer_test
