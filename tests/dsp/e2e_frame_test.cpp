// End to end: a synthetic "p41.bin" and synthetic upload tables in the data
// ROM go through the real translator and its checks at load, the DSP core
// runs the two translated programs, and a stand-in for the master 68000
// boots them and feeds display lists through the shared RAM. What arrives at
// the picture's sink and frame hook is checked over several frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/dsp/e2e_fixture.h"
#include "tests/temp_dir.h"

namespace e2e_frame_test {

namespace {

using namespace e2etest;

TEST_F(E2eTest, SyntheticImagesPassTheTranslatorAndItsChecks)
{
    ASSERT_TRUE(e2e::load(imgs()));
    EXPECT_TRUE(bx7dsp_programs_bound());
    EXPECT_EQ(c25_master.program, &c25prog_master);
    EXPECT_EQ(c25_slave.program, &c25prog_slave);
    EXPECT_EQ(c25_master_table.ncases, c25prog_desc(C25_PROG_MASTER)->cases);
    EXPECT_EQ(c25_slave_table.ncases, c25prog_desc(C25_PROG_SLAVE)->cases);
}

TEST_F(E2eTest, ColdBootLoadsBothProgramsAndReportsInTheStatusPage)
{
    boot();
    const e2e::images& im = imgs();
    // The 68000's view of the status page and the boot words.
    EXPECT_EQ(e2e::r68(e2e::BOOT_STATE), 3);
    EXPECT_EQ(e2e::r68(e2e::STATUS_TEST), 0) << "self-test failures";
    EXPECT_EQ(e2e::r68(e2e::CTRL_WORD), 0x0097) << "the self-test's shared-RAM word";
    EXPECT_EQ(e2e::r68(e2e::POINT_LOW), e2e::POINT_WORD0 & 0xFFFF);
    EXPECT_EQ(e2e::r68(e2e::POINT_HIGH), e2e::POINT_WORD0 >> 16);
    EXPECT_EQ(e2e::r68(e2e::UPLOAD_FLAG), 0);
    EXPECT_EQ(e2e::r68(e2e::BOOT_COMMAND), 0);
    EXPECT_EQ(c25_master.data[0x20B], 2) << "board identity from ports 11 and 10";
    // Program RAM: both uploads, the warm-start marker.
    for (size_t k = 0; k < im.master.size(); k++) ASSERT_EQ(c25_master.prog[0x8000 + k], im.master[k]) << k;
    for (size_t k = 0; k < im.slave.size(); k++) ASSERT_EQ(c25_slave.prog[0x8000 + k], im.slave[k]) << k;
    for (int k = 0; k < 16; k++) EXPECT_EQ(c25_master.prog[0xBFF0 + k], im.rom[0x0008 + k]);
    // The slave's self-test left its pattern in the program RAM past the
    // program (x = 5x + 1 from 0x001E, 0x701E at 0x8FFF).
    uint16_t x = 0x1E;
    for (uint32_t a = 0x8000; a <= 0x8FFF; a++) {
        x = uint16_t(5 * x + 1);
        if (a >= 0x8000 + im.slave.size()) {
            ASSERT_EQ(c25_slave.prog[a], x) << std::hex << a;
        }
    }
    EXPECT_EQ(c25_slave.prog[0x8FFF], 0x701E);
    // Both idle: the master in its start-up, the slave after the load.
    EXPECT_TRUE(c25_master.idle);
    EXPECT_EQ(c25_master.pc, 0x8014);
    EXPECT_TRUE(c25_slave.idle);
    EXPECT_EQ(idc.fifo_count, 0u);
    EXPECT_EQ(frames.size(), 1u) << "only the release ended a frame";
    EXPECT_FALSE(bx7dsp_stopped());
}

TEST_F(E2eTest, DisplayListsBecomeQuadsOncePerFrame)
{
    boot();
    first_frame();
    const uint16_t warm0 = c25_slave.data[0x20A];
    const uint16_t count0 = c25_master.data[0x20A];
    for (int f = 1; f <= 4; f++) {
        e2e::list l;
        l.quad(0x8000 | uint16_t(f), QUAD_VERTS).object(0x8040, int16_t(10 * f), int16_t(-f), 5).end();
        frame(l);
        ASSERT_EQ(frames.size(), size_t(f)) << "one frame end per frame";
        const std::vector<engine_quad>& q = frames.back();
        ASSERT_EQ(q.size(), 2u) << "frame " << f;
        expect_quad(q[0], 0x8000u | uint32_t(f), QUAD_VERTS);
        expect_quad(q[1], 0x8040, e2e::MODEL_VERTS, 10 * f, -f, 5);
        // The slave was restarted and warm-started once per frame; the
        // master counted its frames, and the frame block of the chain (its
        // frame number) reached the slave.
        EXPECT_EQ(c25_slave.data[0x20A], uint16_t(warm0 + f));
        EXPECT_EQ(c25_master.data[0x20A], uint16_t(count0 + f));
        EXPECT_EQ(c25_slave.data[0x21B], uint16_t(count0 + f - 1));
        // The next frame has sent its frame-start block and waits for a bank.
        EXPECT_EQ(e2e::r68(0x8400), 1);
        EXPECT_EQ(e2e::r68(0x8402), 0xFFFF);
        EXPECT_EQ(e2e::r68(e2e::BUSY_WORD), 0) << "the next frame has started";
    }
    EXPECT_EQ(e2e::r68(e2e::ABORTS), 0) << "the device test at 0x2000 passed in every frame";
    EXPECT_FALSE(bx7dsp_stopped());
    EXPECT_GT(bx7dsp_skipped(), 0u) << "the waits between frames are skipped";
}

TEST_F(E2eTest, TheBoardSlicesRunTheSameFrames)
{
    boot();
    first_frame();
    for (int f = 1; f <= 3; f++) {
        bank ^= 1;
        e2e::post_list(e2e::list().object(0x8040, int16_t(f), 0, 0).end(), bank);
        for (int k = 0; k < board_slices; k++) bx7dsp_slice(k);
        ASSERT_EQ(frames.size(), size_t(f));
        ASSERT_EQ(frames.back().size(), 1u);
        expect_quad(frames.back()[0], 0x8040, e2e::MODEL_VERTS, f);
    }
    EXPECT_FALSE(bx7dsp_stopped());
}

TEST_F(E2eTest, ListsWithoutObjectsOrWithSeveralObjects)
{
    boot();
    first_frame();
    frame(e2e::list().end());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].empty());
    e2e::list l;
    for (int k = 0; k < 5; k++) l.object(uint16_t(0x8000 + k), int16_t(k), 0, 0);
    l.end();
    frame(l);
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[1].size(), 5u);
    for (int k = 0; k < 5; k++) expect_quad(frames[1][k], 0x8000u + uint32_t(k), e2e::MODEL_VERTS, k);
    // A direct quad whose attribute lacks bit 15 is dropped at the port.
    frame(e2e::list().quad(0x0012, QUAD_VERTS).end());
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[2].empty());
}

TEST_F(E2eTest, RecordWithoutBit15TakesItsFacesFromThePolygonTable)
{
    boot();
    first_frame();
    // Polygon table from offset 0: code 2 = bytes 12-17, one face (bit 7 of
    // its first byte ends the entry) with corners 3, 2, 1, 0.
    dsp_window_write(0x400000, 2, 0);
    const uint8_t table[18] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x81, 0x23, 3, 2, 1, 0};
    for (uint8_t b : table) dsp_window_write(0x440001, 1, b);
    frame(e2e::list().object(0x0002, 0, 0, 0).end());
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].size(), 1u);
    const engine_quad& q = frames[0][0];
    EXPECT_EQ(q.attr, 0x0123u);
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(q.x[k], e2e::MODEL_VERTS[3 * (3 - k)]);
        EXPECT_EQ(q.z[k], e2e::MODEL_VERTS[3 * (3 - k) + 2]);
    }
}

TEST_F(E2eTest, WatchdogAbortsAFrameThatRunsTooLong)
{
    boot();
    first_frame(4);   // watchdog table entry 4: one count, then period 0x1000
    const int16_t other[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    e2e::list l;
    l.quad(0x8001, QUAD_VERTS).object(0x8002, 0, 0, 0).spin().quad(0x8003, other).end();
    const uint64_t tint0 = c25_master.tint_count;
    frame(l);
    ASSERT_EQ(frames.size(), 1u) << "the aborted frame still ends once";
    ASSERT_EQ(frames[0].size(), 2u) << "what came before the endless entry";
    EXPECT_EQ(frames[0][0].attr, 0x8001u);
    expect_quad(frames[0][1], 0x8002, e2e::MODEL_VERTS);
    EXPECT_GE(e2e::r68(e2e::ABORTS), 1);
    EXPECT_GE(c25_master.tint_count - tint0, 2u);
    EXPECT_FALSE(bx7dsp_stopped());
    // The next frame re-arms the watchdog and runs its whole list.
    frame(e2e::list().quad(0x8003, other).object(0x8004, 1, 1, 1).end());
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[1].size(), 2u);
    expect_quad(frames[1][0], 0x8003, other);
    expect_quad(frames[1][1], 0x8004, e2e::MODEL_VERTS, 1, 1, 1);
}

TEST_F(E2eTest, AFrameAbortedBeforeItsChainStillEnds)
{
    boot();
    first_frame(1);   // watchdog table entry 1: count 0, abort at the first timer interrupt
    // The first frame's walk runs within the first timer period. Every later
    // frame waits longer than that for its bank, so the interrupt is pending
    // when the walk enables interrupts and the frame is aborted before its
    // chain: nothing is drawn, but each frame still ends once.
    const int16_t v[12] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    for (int f = 1; f <= 4; f++) {
        frame(e2e::list().quad(0x8001, v).object(0x8002, 0, 0, 0).end());
        ASSERT_EQ(frames.size(), size_t(f)) << "frame " << f;
        EXPECT_EQ(frames.back().size(), f == 1 ? 2u : 0u) << "frame " << f;
    }
    EXPECT_GE(e2e::r68(e2e::ABORTS), 3);
    EXPECT_FALSE(bx7dsp_stopped());
}

TEST_F(E2eTest, FramesAreTheSameWithoutTheFastForward)
{
    std::vector<std::vector<engine_quad>> with;
    for (int pass = 0; pass < 2; pass++) {
        frames.clear();
        sunk.clear();
        bank = 0;
        bx7dsp_set_fast_forward(pass == 0);
        boot();
        first_frame(4);
        frame(e2e::list().quad(0x8001, QUAD_VERTS).object(0x8002, 3, 4, 5).spin().end());
        frame(e2e::list().object(0x8005, 0, 0, 0).end());
        if (pass == 0) with = frames;
    }
    bx7dsp_set_fast_forward(true);
    ASSERT_EQ(frames.size(), with.size());
    for (size_t f = 0; f < frames.size(); f++) {
        ASSERT_EQ(frames[f].size(), with[f].size());
        for (size_t k = 0; k < frames[f].size(); k++)
            EXPECT_EQ(std::memcmp(&frames[f][k], &with[f][k], sizeof(engine_quad)), 0);
    }
}

TEST_F(E2eTest, WarmStartKeepsTheLoadedPrograms)
{
    boot();
    first_frame();
    frame(e2e::list().object(0x8001, 0, 0, 0).end());
    // The 68000 holds the DSPs, asks for a warm start and no longer offers
    // the images; the programs in program RAM are started again.
    dsp_set_reset(true);
    for (uint16_t a = e2e::MASTER_IMAGE; a < 0xE000; a++) e2e::w68(a, 0);
    e2e::w68(e2e::BOOT_COMMAND, 1);
    e2e::w68(e2e::BOOT_STATE, 0);
    e2e::w68(e2e::CTRL_WORD, 0);
    e2e::w68(e2e::STATUS_TEST, 0x7777);
    dsp_set_reset(false);
    ASSERT_TRUE(bx7dsp_run(20000));
    EXPECT_EQ(e2e::r68(e2e::BOOT_STATE), 3);
    EXPECT_EQ(e2e::r68(e2e::BOOT_COMMAND), 0);
    EXPECT_EQ(e2e::r68(e2e::STATUS_TEST), 0x7777) << "no self-test on a warm start";
    EXPECT_EQ(e2e::r68(e2e::CTRL_WORD), 0);
    EXPECT_EQ(c25_master.pc, 0x8014);
    first_frame();
    frame(e2e::list().object(0x8009, 2, 2, 2).end());
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(frames[0].size(), 1u);
    expect_quad(frames[0][0], 0x8009, e2e::MODEL_VERTS, 2, 2, 2);
}

TEST_F(E2eTest, RebootWordSendsTheMasterBackThroughItsRom)
{
    boot();
    first_frame();
    frame(e2e::list().end());
    e2e::w68(e2e::BOOT_COMMAND, 1);
    e2e::w68(e2e::BOOT_STATE, 0);
    e2e::w68(e2e::REBOOT_WORD, 1);
    // The master is waiting in the list walk of the frame that started;
    // the reboot word is seen at the next frame start.
    frame(e2e::list().end());
    frame(e2e::list().end());
    EXPECT_EQ(e2e::r68(e2e::BOOT_STATE), 3) << "warm start accepted, program started";
    EXPECT_EQ(e2e::r68(e2e::REBOOT_WORD), 0) << "cleared by the program's start-up";
    EXPECT_EQ(c25_master.pc, 0x8014);
    EXPECT_FALSE(bx7dsp_stopped());
}

TEST_F(E2eTest, AChangedUploadStopsAtTheFirstChangedInstruction)
{
    ASSERT_TRUE(e2e::load(imgs()));
    // The 68000 offers other words than those the table was made from.
    board_mem.dspram[e2e::MASTER_IMAGE - 0x8000 + 0x12] = 0xC805;   // LDPK 5 at 0x8012
    testing::internal::CaptureStderr();
    dsp_set_reset(true);
    dsp_set_reset(false);
    EXPECT_FALSE(bx7dsp_run(4000000));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(bx7dsp_stopped());
    EXPECT_NE(err.find("master DSP at 8012: TRANSLATED C25: program memory holds no translated program here"),
              std::string::npos)
        << err;
}

TEST_F(E2eTest, AFailedCheckLeavesThatDspWithoutAProgram)
{
    e2e::images im = imgs();
    im.data[0x1E16 / 2 + 1 + 0x11] ^= 1;   // the slave main loop's first call target
    testing::internal::CaptureStderr();
    EXPECT_FALSE(e2e::load(im));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[DSP] slave program not translated:"), std::string::npos) << err;
    EXPECT_EQ(err.find("[DSP] master"), std::string::npos) << err;
    EXPECT_EQ(c25_master.program, &c25prog_master);
    EXPECT_EQ(c25_slave.program, nullptr);
    EXPECT_FALSE(bx7dsp_programs_bound());
}

TEST_F(E2eTest, WithoutTheDspRomTheDspsRunNothingAndTheRunSaysSoOnce)
{
    testing::internal::CaptureStderr();
    dsp_install_hooks();
    EXPECT_FALSE(bx7dsp_load_images(nullptr, 0, nullptr, 0));
    EXPECT_FALSE(bx7dsp_load_programs_images(nullptr, 0, imgs().data.data(), imgs().data.size()));
    dsp_set_reset(false);
    for (int k = 0; k < 400; k++) bx7dsp_slice(k);
    dsp_frame_ack();
    for (int k = 0; k < 400; k++) bx7dsp_slice(k);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c25_master.program, nullptr);
    EXPECT_EQ(c25_slave.program, nullptr);
    EXPECT_EQ(c25_master.insn_count, 0u);
    EXPECT_EQ(c25_slave.insn_count, 0u);
    EXPECT_FALSE(bx7dsp_stopped());
    size_t first = err.find("[BX7DSP] no DSP ROM (p41.bin): the DSPs run no program\n");
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find("[BX7DSP]", first + 1), std::string::npos) << err;
    EXPECT_EQ(err.find("[DSP]"), std::string::npos) << err;
}

// Each DSP line of the list, with or without its file in the folder, gives
// the DSPs their programs or one line that says why not. A role the program
// does not know ("dps") is told as that, line and all, and the DSPs' line
// says that the list has no line for the DSP ROM, not that the file it names
// is absent. The board fixes the DSP ROM's size: a line with another size is
// named, and its file is not read (what the file holds does not matter). The
// list here holds only the DSP line; its lines for the program ROMs missing
// are left aside.
TEST_F(E2eTest, EachDspLineOfTheListGivesTheProgramsOrOneLine)
{
    const std::string roles = ": mprog-even, mprog-odd, sprog-even, sprog-odd, data-even, data-odd, data2-even, "
                              "data2-odd, dsp, io, sound, point, sprite0, sprite1, sprite2, sprite3, sprite4, "
                              "sprite5, sprite6, sprite7\n";
    const std::string none = ": the DSPs run no program\n";
    const std::string sized =
        "[BX7DSP] no DSP ROM (docs/ROM_CHECKSUMS line 1: the size of p41.bin (dsp) must be 8192, not ";
    const struct {
        const char* line;
        bool file;   // p41.bin in the folder
        bool bound;
        std::string err;
    } cases[] = {
        {"dsp p41.bin 8192 optional\n", true, true, ""},
        {"dsp p41.bin 0x2000 optional\n", true, true, ""},
        {"dsp p41.bin 8192 optional\n", false, false, "[BX7DSP] no DSP ROM (p41.bin)" + none},
        {"dps p41.bin 8192 optional\n", true, false,
         "[BX7] docs/ROM_CHECKSUMS line 1 ignored: the role \"dps\" is none of the program's" + roles +
             "[BX7DSP] no DSP ROM (docs/ROM_CHECKSUMS has no line for dsp)" + none},
        {"dsp p41.bin 100 optional\n", true, false, sized + "100)" + none},
        {"dsp p41.bin 8191 optional\n", true, false, sized + "8191)" + none},
        {"dsp p41.bin 8193 optional\n", true, false, sized + "8193)" + none},
        {"dsp p41.bin 16384 optional\n", true, false, sized + "16384)" + none},
        {"dsp p41.bin 100 optional\n", false, false, sized + "100)" + none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + (c.file ? "" : " without its file"));
        kstest::temp_dir dir;
        ASSERT_FALSE(dir.path.empty());
        if (c.file) {
            FILE* f = std::fopen((dir.path + "/p41.bin").c_str(), "wb");
            ASSERT_TRUE(f);
            ASSERT_EQ(std::fwrite(imgs().p41.data(), 1, imgs().p41.size(), f), imgs().p41.size());
            std::fclose(f);
        }
        testing::internal::CaptureStderr();
        board_rom_table_use(c.line, std::strlen(c.line));
        EXPECT_FALSE(board_load(dir.path.c_str()));   // no program lines
        // The data ROM's upload tables, as its files would have put them.
        ASSERT_LE(imgs().data.size(), sizeof board_mem.data / sizeof board_mem.data[0]);
        std::copy(imgs().data.begin(), imgs().data.end(), board_mem.data);
        bool bound = bx7dsp_load_programs(dir.path.c_str());
        std::string err = testing::internal::GetCapturedStderr();
        board_rom_table_use(nullptr, 0);
        std::string said;
        for (size_t at = 0, end; at < err.size(); at = end + 1) {
            end = err.find('\n', at);
            std::string line = err.substr(at, end - at + 1);
            if (line.rfind("Kestrun needs its ROMs: docs/ROM_CHECKSUMS has no line for ", 0) != 0) said += line;
        }
        EXPECT_EQ(bound, c.bound);
        EXPECT_EQ(said, c.err);
    }
}

}  // namespace

}  // namespace e2e_frame_test
