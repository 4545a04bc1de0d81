// Host work per emulated frame stays bounded whatever the DSP programs do:
// two floods written as uploads that pass the translator's checks and run on
// the core (output records whose polygon-table entries never end, transfer
// restarts over group lists of 65,536 entries), and normal frames that the
// bounds leave unchanged.
#include <string>

#include "tests/dsp/e2e_fixture.h"
#include "video/softpic.h"

namespace e2e_bounds_test {

namespace {

using namespace c25asm;
using namespace e2etest;

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// Slave frame-block reader replaced by: LACK 1; SACL 0x60; RPTK 255;
// OUT 0x60,PA0 in a loop. Every two words are an output record [1][1] whose
// code selects polygon-table entry 1; with a table of zeros (no last face)
// each record would resolve into 21,845 faces.
void slave_record_flood(e2e::space& sp)
{
    e2e::seg r(0x8028);
    r << LDPK(0);
    r.L("fl");
    r << LACK(1) << SACL(dir(0x60)) << RPTK(255) << OUT(dir(0x60), 0);
    r.J(B(0), "fl");
    sp.put(r);
}

// Master frame body replaced by: RPTK 15; OUT 2,PA2 in a loop, the source
// the point-form chain at 0x8400: sixteen walks a step.
void master_transfer_flood(e2e::space& sp)
{
    e2e::seg f(0x8300);
    f << LDPK(4) << LALK(0x8400) << SACL(dir(2));
    f.L("fl");
    f << RPTK(15) << OUT(dir(2), 2);   // 0x8305
    f.J(B(0), "fl");
    sp.put(f);
}

constexpr uint16_t FLOOD_MODEL = 2;
constexpr uint32_t FLOOD_LIST = 0x100;   // point-ROM index of its group list
constexpr int FLOOD_OBJECTS = 255;

const e2e::images& transfer_flood_images()
{
    static const e2e::images im = [] {
        e2e::images i = e2e::build({master_transfer_flood, e2e::slave_frame_reader});
        // Model 2: a group list of 65,536 entries without its end, every one
        // the group at 0x30 (two words: nothing is sent).
        uint32_t entries = FLOOD_LIST + 0x10000;
        i.point.resize(size_t(entries) * 4, 0);
        auto set = [&](uint32_t k, uint32_t v) {
            i.point[4 * k + 1] = uint8_t(v >> 16);
            i.point[4 * k + 2] = uint8_t(v >> 8);
            i.point[4 * k + 3] = uint8_t(v);
        };
        set(FLOOD_MODEL, FLOOD_LIST);
        for (uint32_t k = 0; k < 0x10000; k++) set(FLOOD_LIST + k, 0x30);
        return i;
    }();
    return im;
}

struct BoundsTest : E2eTest {
    void TearDown() override
    {
        softpic_reset();
        E2eTest::TearDown();
    }
};

// One walk of the chain examines 255 x 65,537 entries and blocks, just under
// the frame's walker work; the second walk of the same step passes it. The
// run stops at once with the runaway text, said once, instead of taking
// hours per frame (each walk restarting the count).
TEST_F(BoundsTest, TransferRestartFloodStopsAtTheFramesWalkerWork)
{
    ASSERT_EQ(transfer_flood_images().why, "");
    images = &transfer_flood_images();
    boot();
    std::vector<uint16_t> chain{0};   // frame block: no words
    for (int k = 0; k < FLOOD_OBJECTS; k++) chain.insert(chain.end(), {FLOOD_MODEL, 0});
    uint16_t park = uint16_t(0x8400 + chain.size());
    chain.insert(chain.end(), {0xFFFF, park});   // waits at its end
    for (size_t k = 0; k < chain.size(); k++) e2e::w68(uint16_t(0x8400 + k), chain[k]);
    testing::internal::CaptureStderr();
    e2e::w68(e2e::CTRL_WORD, 0);
    dsp_frame_ack();   // INT0 enters the flood
    bool ran = bx7dsp_run(e2e::frame_steps());
    bool again = bx7dsp_run(e2e::frame_steps());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(again);
    EXPECT_TRUE(bx7dsp_stopped());
    EXPECT_EQ(count(err, "[BX7DSP] master DSP at 8305: IDC transfer runaway at 8401\n"), 1u) << err;
    EXPECT_EQ(count(err, "[BX7DSP]"), 1u) << err;
    EXPECT_EQ(idc.work, IDC_FRAME_WORK + 1);
}

// The slave floods the output with records of a never-ending polygon-table
// entry. Each emulated frame resolves at most the frame's allowance of quads;
// the picture keeps what its list holds and says once that the rest was
// dropped; the DSPs keep running.
TEST_F(BoundsTest, OutputRecordFloodKeepsEachFrameBounded)
{
    static const e2e::images flood = e2e::build({e2e::master_frame, slave_record_flood});
    ASSERT_EQ(flood.why, "");
    images = &flood;
    softpic_reset();
    idc_set_sinks(softpic_quad_sink, softpic_frame_end);
    boot();
    std::memset(idc.polytab, 0, sizeof idc.polytab);   // as before the 68000 uploads a table
    testing::internal::CaptureStderr();
    first_frame();   // the slave's warm start enters the flood
    const uint64_t start_quads = idc.quads, start_dropped = idc.dropped;
    for (int f = 0; f < 3; f++) {
        const uint64_t before = idc.quads;
        frame(e2e::list().end());
        // A frame's steps meet at most two allowances.
        EXPECT_LE(idc.quads - before, 2u * IDC_FRAME_QUADS) << "frame " << f;
        EXPECT_GT(idc.quads - before, 0u) << "frame " << f;
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_GT(idc.dropped - start_dropped, 100000u) << "records cut short";
    EXPECT_GT(idc.quads - start_quads, uint64_t(IDC_FRAME_QUADS));
    EXPECT_FALSE(bx7dsp_stopped());
    // The DSP frame never ends (the slave never polls): the list being built
    // is full, the rest was dropped with one line.
    EXPECT_EQ(softpic_list.count[softpic_list.building & 1], SOFTPIC_QUADS_MAX);
    EXPECT_GT(softpic_list.dropped, 0u);
    EXPECT_EQ(count(err, "more than 16384 quads in a frame: the rest dropped\n"), 1u) << err;
    EXPECT_EQ(count(err, "[BX7V]"), 1u) << err;
}

// Normal frames of the end-to-end programs over several allowances: a
// polygon-table entry of 500 faces per object and direct quads give exactly
// the quads of the table, one frame end per frame, nothing dropped.
TEST_F(BoundsTest, NormalFramesAreUnchangedByTheBounds)
{
    boot();
    first_frame();
    constexpr int FACES = 500;
    dsp_window_write(0x400000, 2, 0);   // polygon table from offset 0
    std::vector<uint8_t> table(12, 0);  // entries 0 and 1 unused; code 2 at byte 12
    for (int k = 0; k < FACES; k++) {
        uint8_t a = uint8_t((k == FACES - 1 ? 0x80 : 0) | (k >> 8)), b = uint8_t(k);
        table.insert(table.end(), {a, b, uint8_t(k % 4), uint8_t((k + 1) % 4), uint8_t((k + 2) % 4),
                                   uint8_t((k + 3) % 4)});
    }
    for (uint8_t byte : table) dsp_window_write(0x440001, 1, byte);
    const uint64_t ends0 = idc.frame_ends;
    constexpr int FRAMES = 6;   // more than five allowances
    for (int f = 1; f <= FRAMES; f++) {
        e2e::list l;
        for (int k = 0; k < 3; k++) l.quad(uint16_t(0x8000 | (f << 4) | k), QUAD_VERTS);
        for (int k = 0; k < 4; k++) l.object(0x0002, int16_t(k), int16_t(f), 0);
        frame(l.end());
        ASSERT_EQ(frames.size(), size_t(f));
        const std::vector<engine_quad>& q = frames.back();
        ASSERT_EQ(q.size(), size_t(3 + 4 * FACES)) << "frame " << f;
        for (int k = 0; k < 3; k++) expect_quad(q[k], 0x8000u | uint32_t(f << 4) | uint32_t(k), QUAD_VERTS);
        for (int k = 0; k < 4; k++) {
            for (int face = 0; face < FACES; face++) {
                const engine_quad& e = q[3 + k * FACES + face];
                ASSERT_EQ(e.attr, uint32_t(((face >> 8) << 8) | (face & 0xFF))) << f << " " << k << " " << face;
                for (int i = 0; i < 4; i++) {
                    int corner = (face + i) % 4;
                    ASSERT_EQ(e.x[i], e2e::MODEL_VERTS[3 * corner] + k);
                    ASSERT_EQ(e.y[i], e2e::MODEL_VERTS[3 * corner + 1] + f);
                    ASSERT_EQ(e.z[i], e2e::MODEL_VERTS[3 * corner + 2]);
                }
            }
        }
    }
    EXPECT_EQ(idc.frame_ends - ends0, uint64_t(FRAMES));
    EXPECT_EQ(idc.dropped, 0u);
    EXPECT_FALSE(bx7dsp_stopped());
}

}  // namespace

}  // namespace e2e_bounds_test
