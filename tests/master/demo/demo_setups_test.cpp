// The set-ups of demo blocks A, B, C and D: the five-call lead-in of each
// lead-in copy over one table of the blocks' differences, block A's second
// set-up in one call, the sound gate and the mailbox post of block A's play
// start, and every case of each copy enterable.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/demo/demo_support_fixture.h"

extern const qv_fn_desc master_demo_setups_fns[];
extern const uint32_t master_demo_setups_fns_n;
extern const qv_fn_desc master_mailbox_fns[];
extern const uint32_t master_mailbox_fns_n;

namespace demo_setups_test {

namespace {

constexpr uint32_t SETUP_A = 0x03BE02, SETUP_A2 = 0x03C2B6, SETUP_B = 0x03F91A, SETUP_C = 0x040F0E,
                   SETUP_D = 0x0095B2;
constexpr uint32_t RECORDING = 0x0C0000, SCENE_LIST = 0x0C1000, CAMERA = 0x0C2000, D_ROUTINE = 0x0C3000;
constexpr uint32_t DEMO_WORD = 0x100E00, STREAM = 0x101002, SUBCMD = 0x900002;

using namespace demo_sup_t;

// One block's row: its entry, words, tables and callees.
struct block {
    const char* name;
    uint32_t entry, countdown, variant, mode;
    uint32_t header_table, start_table;   // 0: none
    uint32_t scene_lists, scene_offset, scene_frames, frame_count;
    uint16_t subcmd_start, subcmd_end;    // end 0: none posted
    uint16_t play_count;
    uint32_t events_long;                 // 0: none cleared
    uint32_t stream_at;                   // the stream pointer the row's ROM gives
    std::vector<uint32_t> scene_calls, play_calls;
    int middle_units;                     // the units of a lead-in call between the first and the last (its rts too)
};

const std::vector<uint32_t> scene_a = {0x035058, 0x014382, 0x03CE26, 0x03CE90, 0x02B0D4, 0x02810A,
                                       0x025FBE, 0x03CE72, 0x03D560, 0x03D9B6, 0x02B9A2, 0x02F800};

// Variant 4 in every row; the header of the recording at RECORDING, its start
// long 0x40 (blocks A and B).
const block blocks[] = {
    {"A", SETUP_A, 0x101010, 0x101016, 0x10D376, 0x03C25E, 0x03C276, 0x03C7E8, 0x10D378, 0x10D37A, 0x10D37C, 39, 0,
     720, 0x902894, RECORDING + 6 + 0x40, scene_a,
     {0x03C920, 0x03C986, CAMERA, 0x00BDE4, 0x0303F4, 0x02B9C6, 0x03DBD6}, 64},
    {"B", SETUP_B, 0x101000, 0x101056, 0x10D3BC, 0x03FD40, 0x03FD58, 0x03FEE2, 0x10D3BE, 0x10D3C0, 0x10D3C2, 41, 42,
     600, 0x902898, RECORDING + 6 + 0x40,
     {0x035058, 0x014382, 0x040126, 0x040190, 0x02B0D4, 0x02810A, 0x025FBE, 0x040172, 0x040824, 0x040C7E, 0x02B9A2,
      0x02F800},
     {0x040012, 0x040078, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x02BF90}, 62},
    {"C", SETUP_C, 0x101000, 0x101056, 0x10D3D0, 0, 0, 0x041464, 0x10D3D2, 0x10D3D4, 0x10D3D6, 39, 40, 710,
     0x902894, 0xC3F05A,
     {0x035058, 0x014382, 0x04167E, 0x0416E8, 0x02B0D4, 0x02810A, 0x025FBE, 0x0416CA, 0x041D7C, 0x0421EA, 0x02B9A2,
      0x02F800},
     {0x04156A, 0x0415D0, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x02BF90}, 62},
    {"D", SETUP_D, 0x101000, 0x101006, 0x10C3FE, 0x0099E6, 0, 0x009BB2, 0x10C400, 0x10C402, 0x10C404, 34, 35, 960, 0,
     RECORDING + 6,
     {0x035058, 0x014382, 0x00A1F6, 0x00A260, 0x02B0D4, 0x02810A, 0x025FBE, 0x00A242, 0x00A8F4, 0x00AD62, 0x02B9A2,
      0x02F800},
     {0x009D8C, D_ROUTINE, 0x00B6D0, 0x0303F4, 0x02BF90}, 63},
};

// Every callee of the five set-ups, the camera routine and block D's routine.
const hx_addrs callees = {0x035058, 0x014382, 0x03CE26, 0x03CE90, 0x02B0D4, 0x02810A, 0x025FBE, 0x03CE72, 0x03D560,
                          0x03D9B6, 0x02B9A2, 0x02F800, 0x03C920, 0x03C986, 0x00BDE4, 0x0303F4, 0x02B9C6, 0x03DBD6,
                          0x03C8A0, 0x040126, 0x040190, 0x040172, 0x040824, 0x040C7E, 0x040012, 0x040078, 0x00B6D0,
                          0x02EEEE, 0x02BF90, 0x04167E, 0x0416E8, 0x0416CA, 0x041D7C, 0x0421EA, 0x04156A, 0x0415D0,
                          0x00A1F6, 0x00A260, 0x00A242, 0x00A8F4, 0x00AD62, 0x009D8C, 0x00A1B6, CAMERA, D_ROUTINE};

class DemoSetups : public ::testing::Test {
public:
    void SetUp() override { fresh(); }
    static void fresh() {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_demo_setups_fns, master_demo_setups_fns_n));
        hx_stub_all(qvm_rt, callees);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // The row's ROM: recording header (scenery 2, arena 1, kind 0x0055), start
    // long, scene list (play flag 1, 77 frames, the camera), D's routine.
    static void rom_for(const block& b) {
        rom_w(RECORDING, 2);
        rom_w(RECORDING + 2, 1);
        rom_w(RECORDING + 4, 0x0055);
        if (b.header_table) rom_l(b.header_table + 4, RECORDING);
        if (b.start_table) rom_l(b.start_table + 4, 0x40);
        rom_l(b.scene_lists + 4, SCENE_LIST);
        rom_w(SCENE_LIST, 1);
        rom_w(SCENE_LIST + 2, 77);
        rom_l(SCENE_LIST + 4, CAMERA);
        rom_l(0x009C28 + 4, D_ROUTINE);
        set_w(b.variant, 4);
    }
    static std::vector<uint32_t> call_order() {
        std::vector<uint32_t> v;
        for (const auto& c : hx_calls) v.push_back(c.addr);
        return v;
    }
};

// cmpi.w #5,<countdown> -- five calls: the one-time steps on the first, the
// start words on every one, the playback on the fifth, per block.
TEST_F(DemoSetups, FiveCallLeadInPerBlock) {
    for (const block& b : blocks) {
        SCOPED_TRACE(b.name);
        fresh();
        rom_for(b);
        set_w(b.countdown, 5);
        set_w(DEMO_WORD, 12);
        set_w(b.mode, 0x1234);
        set_w(b.frame_count, 99);
        if (b.events_long) set_l(b.events_long, 0xFFFFFFFF);
        if (!b.events_long) set_l(0x902894, 0xFFFFFFFF);
        set_w(0x900204, 3);

        // call 1: the header, the sub-command, the scene routines; no playback
        run(b.entry);
        EXPECT_EQ(call_order(), b.scene_calls);
        EXPECT_EQ(w(b.countdown), 4);
        EXPECT_EQ(w(b.mode), 0);
        EXPECT_EQ(w(SUBCMD), b.subcmd_start);
        EXPECT_EQ(w(0x900000), 1);
        EXPECT_EQ(l(STREAM), b.stream_at);
        EXPECT_EQ(w(0x901D80), b.header_table ? 2 : 0);   // block C's fixed recording lies outside the test's ROM
        EXPECT_EQ(w(0x901E8A), 2);
        EXPECT_EQ(w(DEMO_WORD), 12);

        // calls 2-4: the start words again, nothing posted, nothing called
        for (int k = 2; k <= 4; ++k) {
            hx_calls.clear();
            hx_writes.clear();
            set_w(0x100100, 0);
            set_w(SUBCMD, 0);
            hx_result r = run(b.entry);
            EXPECT_TRUE(hx_calls.empty()) << k;
            EXPECT_EQ(w(b.countdown), 5 - k);
            EXPECT_EQ(w(0x100100), 0x3B00);
            EXPECT_EQ(w(0x900222), 3);
            EXPECT_EQ(w(SUBCMD), 0);
            EXPECT_TRUE(hx_writes_at(b.mode).empty());
            EXPECT_EQ(r.insns, b.middle_units) << k;
        }

        // call 5: the play countdown, the scene list's first entry, the first frame and its view
        hx_calls.clear();
        run(b.entry);
        EXPECT_EQ(call_order(), b.play_calls);
        EXPECT_EQ(w(b.countdown), b.play_count);
        EXPECT_EQ(w(DEMO_WORD), 13);
        EXPECT_EQ(w(b.scene_offset), 0);
        EXPECT_EQ(w(b.scene_frames), 77);
        EXPECT_EQ(w(b.frame_count), 0);
        EXPECT_EQ(w(SUBCMD), b.subcmd_end ? b.subcmd_end : 0);
        if (b.events_long) {
            EXPECT_EQ(l(b.events_long), 0u);
        } else {
            EXPECT_EQ(l(0x902894), 0xFFFFFFFFu);
        }
        EXPECT_EQ(w(0x101628), 0x4000);
        EXPECT_EQ(l(STREAM), b.stream_at);   // the controls are stubs
    }
}

// The computed calls: block A's camera routine and block D's routine with
// D0.w = the variant; B and C make none.
TEST_F(DemoSetups, ComputedCallOnlyInAAndD) {
    for (const block& b : blocks) {
        SCOPED_TRACE(b.name);
        fresh();
        rom_for(b);
        set_w(b.countdown, 1);
        run(b.entry);
        EXPECT_EQ(hx_calls_to(CAMERA), b.entry == SETUP_A ? 1 : 0);
        EXPECT_EQ(hx_calls_to(D_ROUTINE), b.entry == SETUP_D ? 1 : 0);
        if (b.entry == SETUP_D) {
            EXPECT_TRUE(hx_calls_match({{D_ROUTINE, {{HX_D0, 4, HX_W}, {HX_A0, D_ROUTINE}}}}, {.only_listed = true}));
        }
    }
}

// Entered with 1: no one-time steps, the playback at once; entered with 0 the count wraps.
TEST_F(DemoSetups, EntryWithOneAndZero) {
    const block& a = blocks[0];
    rom_for(a);
    set_w(a.countdown, 1);
    set_w(SUBCMD, 0x7777);
    set_w(a.mode, 0x1234);
    run(SETUP_A);
    EXPECT_EQ(w(a.countdown), 720);
    EXPECT_EQ(w(SUBCMD), 0x7777);
    EXPECT_EQ(w(a.mode), 0x1234);
    EXPECT_EQ(hx_calls_to(0x03CE26), 0);
    EXPECT_EQ(hx_calls_to(0x03DBD6), 1);

    fresh();
    set_w(a.countdown, 0);
    run(SETUP_A);
    EXPECT_EQ(w(a.countdown), 0xFFFF);
    EXPECT_TRUE(hx_calls.empty());
}

// Block D with its mode word set: the start position in place of the controls and the routine.
TEST_F(DemoSetups, BlockDModeSetTakesTheStartPosition) {
    const block& d = blocks[3];
    rom_for(d);
    set_w(d.countdown, 1);
    set_w(d.mode, 1);
    run(SETUP_D);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{0x00A1B6, 0x00B6D0, 0x0303F4, 0x02BF90}));
    EXPECT_EQ(w(0x101628), 0x4000);
}

// tst.w $9002B4 -- the sound request of block A's play start.
TEST_F(DemoSetups, SoundGateOfBlockA) {
    struct tc {
        uint16_t gate, quiet;
        uint32_t want;
    };
    for (tc t : {tc{0, 0, 0}, tc{1, 0, 0x00700040}, tc{0x8000, 0, 0x00700040}, tc{1, 5, 0}}) {
        fresh();
        rom_for(blocks[0]);
        set_w(blocks[0].countdown, 1);
        set_w(0x9002B4, t.gate);
        set_w(0x900216, 0x0200);
        set_w(0x904000 + 0x0200 + 60, t.quiet);
        run(SETUP_A);
        EXPECT_EQ(l(0xA00420), t.want) << t.gate << " " << t.quiet;
        EXPECT_EQ(hx_writes_at(0xA00420).size(), t.want ? 1u : 0u);
    }
}

// The lead-in with block A's own mailbox post in place of its stub: calls 1-4
// leave the mailbox alone; the fifth call writes the four parameter words
// (0xA00096 = 0, 0xA00098 = 8, 0xA00092 = 0, 0xA00094 = 1, in this order) and
// the command word 2 only when the command byte 0xA00091 reads 0; a standing
// command stays as it was. With the gate word 0x9002B6 at 0 nothing is posted.
TEST_F(DemoSetups, LeadInPostsTheMailboxOnlyWhenItIsFree) {
    constexpr uint32_t POST = 0x03DBD6, GATE = 0x9002B6;
    struct tc {
        uint16_t gate;
        uint8_t standing;   // the command byte 0xA00091 before the fifth call
    };
    for (tc t : {tc{1, 0}, tc{1, 3}, tc{0x8000, 0x80}, tc{0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "gate " << t.gate << " standing " << int(t.standing));
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_demo_setups_fns, master_demo_setups_fns_n));
        ASSERT_TRUE(hx_stub_all(qvm_rt, master_mailbox_fns, master_mailbox_fns_n, {POST}));
        // the last callee before the post counts the mailbox writes made so far
        int box_before_view = -1;
        hx_stub_all(qvm_rt, callees, {POST}, {{0x02B9C6, [&box_before_view] {
                                                    box_before_view = 0;
                                                    for (const hx_write_rec& wr : hx_writes)
                                                        box_before_view += wr.addr >= 0xA00090 && wr.addr <= 0xA00099;
                                                }}});
        const block& a = blocks[0];
        rom_for(a);
        set_w(a.countdown, 5);
        set_w(GATE, t.gate);
        for (uint32_t at = 0xA00091; at <= 0xA00099; at += 2) set_b(at, 0x55);
        set_b(0xA00091, 0);
        std::vector<uint32_t> box_writes;
        auto take_box_writes = [&box_writes] {
            box_writes.clear();
            for (const hx_write_rec& wr : hx_writes)
                if (wr.addr >= 0xA00090 && wr.addr <= 0xA00099) box_writes.push_back(wr.addr);
        };

        for (int k = 1; k <= 4; ++k) {
            hx_writes.clear();
            run(SETUP_A);
            take_box_writes();
            EXPECT_TRUE(box_writes.empty()) << k;
            EXPECT_EQ(b(0xA00095), 0x55) << k;
        }
        ASSERT_EQ(w(a.countdown), 1);

        set_b(0xA00091, t.standing);
        hx_writes.clear();
        hx_calls.clear();
        run(SETUP_A);
        take_box_writes();
        std::vector<uint32_t> want;
        if (t.gate) want = {0xA00096, 0xA00098, 0xA00092, 0xA00094};
        if (t.gate && !t.standing) want.push_back(0xA00090);
        EXPECT_EQ(box_writes, want);
        // the post comes last: the other callees in their order, no mailbox write before the view's
        EXPECT_EQ(call_order(), (std::vector<uint32_t>{0x03C920, 0x03C986, CAMERA, 0x00BDE4, 0x0303F4, 0x02B9C6}));
        EXPECT_EQ(box_before_view, 0);
        EXPECT_EQ(w(a.countdown), 720);
        EXPECT_EQ(w(DEMO_WORD), 1);
        EXPECT_EQ(b(0xA00091), t.gate && !t.standing ? 2 : t.standing);
        EXPECT_EQ(b(0xA00093), t.gate ? 0 : 0x55);
        EXPECT_EQ(b(0xA00095), t.gate ? 1 : 0x55);
        EXPECT_EQ(b(0xA00097), t.gate ? 0 : 0x55);
        EXPECT_EQ(b(0xA00099), t.gate ? 8 : 0x55);
        if (t.gate) {
            EXPECT_EQ(hx_writes_at(0xA00094), (std::vector<uint32_t>{1}));
            EXPECT_EQ(hx_writes_at(0xA00090), t.standing ? std::vector<uint32_t>{} : std::vector<uint32_t>{2});
        }
    }
}

// Block A's second set-up: one call, its differences from the first.
TEST_F(DemoSetups, SecondSetUpOfBlockA) {
    const block& a = blocks[0];
    rom_for(a);
    set_w(a.countdown, 3);         // not read
    set_w(a.frame_count, 250);     // kept for the event mask
    set_w(0x100972, 0x1111);
    set_w(0x10087E, 0x2222);
    set_w(0x901E8A, 0x3333);
    set_w(0x101670, 0x4444);
    set_w(0x90020E, 0x0100);
    set_w(0x107880 + 0x100 - 114, 0x5555);
    set_w(DEMO_WORD, 7);
    hx_result r = run(SETUP_A2);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{0x014382, 0x03CE26, 0x03CE90, 0x02B0D4, 0x02810A, 0x025FBE,
                                                   0x03CE72, 0x03D560, 0x03D9B6, 0x02B9A2, 0x02F800, 0x03C8A0,
                                                   0x03C920, 0x03C986, CAMERA, 0x00BDE4, 0x0303F4, 0x02B9C6}));
    EXPECT_EQ(w(SUBCMD), 43);
    EXPECT_EQ(w(a.countdown), 720);
    EXPECT_EQ(w(a.frame_count), 250);
    EXPECT_EQ(w(0x100972), 0x1111);
    EXPECT_EQ(w(0x100970), 0);
    EXPECT_EQ(w(0x10087E), 0x2222);
    EXPECT_EQ(w(0x901E8A), 0x3333);
    EXPECT_EQ(w(0x107880 + 0x100 - 114), 0x5555);
    EXPECT_EQ(w(0x101670), 0);
    EXPECT_EQ(w(0x901F08), 1);
    EXPECT_EQ(l(0x10D37E), CAMERA);
    EXPECT_EQ(w(DEMO_WORD), 8);
    EXPECT_TRUE(hx_writes_at(0xA00420).empty());
    EXPECT_EQ(r.insns, 131 + 18);   // every instruction once, 18 stub units
}

// neg.w d0 and the 8 x arena index: 0x0100 gives 0xFF00, 0x8000 stays; arena
// word 0x1000 indexes -32768 from the view table.
TEST_F(DemoSetups, ViewWordsNegationAndIndexWrap) {
    struct tc {
        uint16_t arena, view;
        uint32_t entry_at;
        uint16_t angle;
    };
    for (tc t : {tc{1, 0x0100, 0x03C20E + 8, 0xFF00}, tc{0x1000, 0x8000, 0x03C20E - 0x8000, 0x8000}}) {
        fresh();
        rom_for(blocks[0]);
        rom_w(RECORDING + 2, t.arena);
        rom_w(t.entry_at, 0x0A0A);
        rom_w(t.entry_at + 2, t.view);
        rom_w(t.entry_at + 4, 0x0C0C);
        run(SETUP_A2);
        EXPECT_EQ(w(0x901E80), 0x0A0A);
        EXPECT_EQ(w(0x901E84), t.view);
        EXPECT_EQ(w(0x901E82), 0x0C0C);
        EXPECT_EQ(w(0x100B00), t.angle);
    }
}

// Every case of every copy can be entered (returns and computed jumps land on them).
TEST_F(DemoSetups, EveryCaseEnterable) {
    hx_log_writes(false);
    rom_for(blocks[0]);
    rom_for(blocks[3]);
    rom_l(CAMERA + 4, CAMERA);   // a0 = CAMERA: its long +4 leads back to it
    for (uint32_t f = 0; f < master_demo_setups_fns_n; ++f) {
        const qv_fn_desc& d = master_demo_setups_fns[f];
        for (uint32_t i = 0; i < d.ncases; ++i) {
            qv_set_a(qvm_cpu, 0, CAMERA);   // a table, a scene list and a routine at once
            qv_set_d<uint32_t>(qvm_cpu, 0, 4);
            hx_opts o;
            o.sp = SP;
            hx_result r = hx_run(qvm_rt, d.cases[i], o);
            ASSERT_EQ(r.fatal, 0) << d.name << std::hex << " " << d.cases[i];
            ASSERT_TRUE(r.returned) << d.name << std::hex << " " << d.cases[i];
        }
    }
}

}  // namespace

}  // namespace demo_setups_test
