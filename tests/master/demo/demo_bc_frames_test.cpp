// Demo blocks B and C: the per-frame routines (the play gate, the countdown
// and the scene list, the hand-over), block C's screen events and the blocks'
// mailbox requests.
#include "tests/master/demo/demo_bce_fixture.h"

extern const qv_fn_desc master_demo_bc_frames_fns[];
extern const uint32_t master_demo_bc_frames_fns_n;
extern const qv_fn_desc master_mailbox_fns[];
extern const uint32_t master_mailbox_fns_n;

namespace demo_bc_frames_test {

namespace {

using namespace demo_bce_t;

constexpr uint32_t COUNTDOWN2 = 0x101000, VARIANT_BC = 0x101056, DEMO_WORD = 0x100E00;
constexpr uint32_t LISTS = 0x0C1000;   // synthetic scene lists

struct block {
    uint32_t frame, scene_lists, offset, frames, count, post, post0, mask;
    std::vector<uint32_t> play;   // the played frame's calls, in order
};
const block B{0x03FD70, 0x03FEE2, 0x10D3BE, 0x10D3C0, 0x10D3C2, 0x040E8A, 0x040EDA, 0x03FF1E,
              {0x0403E4, 0x040012, 0x0401B6, 0x0257E6, 0x040224, 0x040078, 0x0158B6, 0x0164B8, 0x040D8A, 0x040A94,
               0x032BA0, 0x0405C2}};
const block C{0x04131A, 0x041464, 0x10D3D2, 0x10D3D4, 0x10D3D6, 0x0423F6, 0x042446, 0x0414A0,
              {0x04193C, 0x04156A, 0x04170E, 0x0257E6, 0x04177C, 0x0415D0, 0x0158B6, 0x0164B8, 0x0422F6, 0x042000,
               0x032BA0, 0x041B1A}};
const std::vector<uint32_t> VIEWS = {0x00B6D0, 0x02EEEE, 0x0303F4, 0x02BF90, 0x02B9E8, 0x02C958, 0x02CA32,
                                     0x02C974, 0x02CA4E, 0x02C812, 0x02C842, 0x02EBFA, 0x02EE4C, 0x02B6AE,
                                     0x02F700, 0x02ADEE, 0x02B26E, 0x02B3C6, 0x02B176};

class DemoBCFrames : public ::testing::Test {
public:
    void SetUp() override { fresh({}); }
    // The frames, masks and screen events real (the mailbox requests too unless stubbed).
    static void fresh(const std::vector<uint32_t>& more_stubs) {
        hx_fresh();
        // empty event and screen lists
        rom_w(0x0414D6, 0x8000);
        rom_w(0x041538, 0x8000);
        rom_w(0x0C3000, 0x8000);
        for (uint32_t v = 0; v < 24; v += 4) rom_l(0x03FF5E + v, 0x0C3000);
        std::vector<uint32_t> frames_real;
        for (uint32_t i = 0; i < master_demo_bc_frames_fns_n; ++i) {
            uint32_t e = master_demo_bc_frames_fns[i].entry;
            if (std::find(more_stubs.begin(), more_stubs.end(), e) == more_stubs.end()) frames_real.push_back(e);
        }
        ASSERT_TRUE(hx_stub_all(qvm_rt, master_demo_bc_frames_fns, master_demo_bc_frames_fns_n, frames_real));
        std::vector<uint32_t> stubs = VIEWS;
        for (const block* k : {&B, &C}) {
            for (uint32_t a : k->play) {
                if (std::find(stubs.begin(), stubs.end(), a) == stubs.end()) stubs.push_back(a);
            }
        }
        stubs.insert(stubs.end(), more_stubs.begin(), more_stubs.end());
        std::vector<uint32_t> mailbox_real;
        for (uint32_t i = 0; i < master_mailbox_fns_n; ++i) {
            if (std::find(stubs.begin(), stubs.end(), master_mailbox_fns[i].entry) == stubs.end()) {
                mailbox_real.push_back(master_mailbox_fns[i].entry);
            }
        }
        ASSERT_TRUE(hx_stub_all(qvm_rt, master_mailbox_fns, master_mailbox_fns_n, mailbox_real));
        std::vector<uint32_t> others;
        for (uint32_t a : stubs) {
            bool listed = false;
            for (uint32_t i = 0; i < master_mailbox_fns_n; ++i) listed |= master_mailbox_fns[i].entry == a;
            for (uint32_t i = 0; i < master_demo_bc_frames_fns_n; ++i) listed |= master_demo_bc_frames_fns[i].entry == a;
            if (!listed) others.push_back(a);
        }
        hx_stub_all(qvm_rt, others);
    }
    // A scene list of {flag, frames} entries for variant v of block k.
    static void scene_list(const block& k, uint16_t v, std::initializer_list<std::pair<uint16_t, uint16_t>> es) {
        rom_l(k.scene_lists + v, LISTS + v * 0x40);
        uint32_t a = LISTS + v * 0x40;
        for (auto [flag, frames] : es) {
            rom_w(a, flag);
            rom_w(a + 2, frames);
            a += 4;
        }
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    static std::vector<uint32_t> called() {
        std::vector<uint32_t> v;
        for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
        return v;
    }
};

// beq.w <views> -- a play flag of 0 skips the whole play; non-zero runs it in order before the views
TEST_F(DemoBCFrames, PlayFlagGatesThePlay) {
    for (const block* k : {&B, &C}) {
        for (uint16_t flag : {uint16_t(0), uint16_t(1), uint16_t(0x7FFF)}) {
            fresh({k->post, k->mask});
            set_w(VARIANT_BC, 8);
            scene_list(*k, 8, {{flag, 10}, {0x8000, 0}});
            set_w(COUNTDOWN2, 100);
            set_w(0x100202, 0);
            run(k->frame);
            std::vector<uint32_t> want;
            if (flag) want = k->play;
            want.insert(want.end(), VIEWS.begin(), VIEWS.end());
            std::vector<uint32_t> got = called();
            got.resize(std::min(got.size(), want.size()));
            EXPECT_EQ(got, want) << std::hex << k->frame << " flag " << flag;
            EXPECT_EQ(w(0x100202), flag ? 0x0800 : 0);
            EXPECT_EQ(w(k->count), 1);
            EXPECT_EQ(w(0x901F42), 1);
            EXPECT_EQ(w(COUNTDOWN2), 99);
        }
    }
}

// bmi.s <end> -- at countdown 0: an end marker ends the block, a second real entry wraps the countdown
TEST_F(DemoBCFrames, CountdownEnd) {
    for (const block* k : {&B, &C}) {
        // a second real entry: stored, the countdown stays 0 and wraps on the next frame
        fresh({k->post, k->post0, k->mask});
        set_w(VARIANT_BC, 4);
        scene_list(*k, 4, {{1, 10}, {2, 333}, {0x8000, 0}});
        set_w(COUNTDOWN2, 1);
        set_w(DEMO_WORD, 20);
        run(k->frame);
        EXPECT_EQ(w(k->offset), 4);
        EXPECT_EQ(w(k->frames), 333);
        EXPECT_EQ(w(COUNTDOWN2), 0);
        EXPECT_EQ(w(DEMO_WORD), 20);
        run(k->frame);
        EXPECT_EQ(w(COUNTDOWN2), 0xFFFF);   // 65,535 frames to go
        EXPECT_EQ(w(k->offset), 4);
        // ... and when it runs out, the end marker ends the block
        set_w(COUNTDOWN2, 1);
        hx_calls.clear();
        run(k->frame);
        EXPECT_EQ(w(COUNTDOWN2), 5);
        EXPECT_EQ(w(0x100FF2), 5);
        EXPECT_EQ(w(0x101040), 180);
        EXPECT_EQ(w(DEMO_WORD), 21);
        EXPECT_EQ(hx_calls_to(k->post0), 1);
        EXPECT_EQ(w(k->frames), 333);   // not rewritten from the end marker
    }
}

// cmpi.w #64,$100E00 -- the hand-over: B wraps 64 to 4 and steps the variant, C neither and restarts block A's
TEST_F(DemoBCFrames, HandOver) {
    struct tc { const block* k; uint16_t word, variant, want_word, want_variant; };
    for (tc t : {tc{&B, 63, 0, 4, 4}, tc{&B, 62, 16, 63, 20}, tc{&B, 10, 20, 11, 0}, tc{&C, 63, 20, 64, 20},
                 tc{&C, 62, 8, 63, 8}}) {
        fresh({t.k->post, t.k->post0, t.k->mask});
        set_w(VARIANT_BC, t.variant);
        scene_list(*t.k, t.variant, {{1, 10}, {0x8000, 0}});
        set_w(COUNTDOWN2, 1);
        set_w(DEMO_WORD, t.word);
        set_w(0x101010, 77);
        set_w(0x101016, 12);
        run(t.k->frame);
        EXPECT_EQ(w(DEMO_WORD), t.want_word) << t.word;
        EXPECT_EQ(w(VARIANT_BC), t.want_variant) << t.word;
        EXPECT_EQ(w(0x101010), t.k == &B ? 5 : 77);
        EXPECT_EQ(w(0x101016), t.k == &B ? 12 : 0);
    }
}

// move.w 4(a0),$901F08 -- every active screen event stores its four words: the last active one wins
TEST_F(DemoBCFrames, LastActiveScreenEventWins) {
    const uint32_t list = 0x041538;
    auto entry = [](uint32_t a, uint16_t first, uint16_t last, uint16_t base) {
        for (uint16_t v : {first, last, base, uint16_t(base + 1), uint16_t(base + 2), uint16_t(base + 3)}) {
            rom_w(a, v);
            a += 2;
        }
    };
    entry(list + 0, 0, 10, 0x100);
    entry(list + 12, 4, 6, 0x200);    // active at 5
    entry(list + 24, 5, 9, 0x300);    // not active at 5 (first < clock)
    rom_w(list + 36, 0x8000);
    struct tc { uint16_t clock, base; };
    for (tc t : {tc{5, 0x200}, tc{8, 0x300}, tc{1, 0x100}}) {
        set_w(0x10D3D6, t.clock);
        run(0x0414F0);
        EXPECT_EQ(w(0x901F08), t.base) << t.clock;
        EXPECT_EQ(w(0x901E80), t.base + 1);
        EXPECT_EQ(w(0x901E84), t.base + 2);
        EXPECT_EQ(w(0x901E82), t.base + 3);
    }
    // no entry active: the words stay
    set_w(0x10D3D6, 11);
    run(0x0414F0);
    EXPECT_EQ(w(0x901F08), 0x100);
}

// bset d0,d1 -- the event masks: block B's list by the variant into 0x902898, block C's fixed list into 0x902894
TEST_F(DemoBCFrames, EventMasks) {
    rom_l(0x03FF5E + 8, 0x0C2000);
    for (uint32_t at : {0x0C2000u, 0x0414D6u}) {
        uint32_t a = at;
        for (uint16_t v : {0, 9, 3, 2, 9, 35, 5, 6, 7, 0x8000}) {
            rom_w(a, v);
            a += 2;
        }
    }
    set_w(VARIANT_BC, 8);
    set_w(0x10D3C2, 5);
    set_w(0x10D3D6, 6);
    run(0x03FF1E);
    run(0x0414A0);
    EXPECT_EQ(l(0x902898), (1u << 3) | (1u << 3));   // 35 is bit 3 again
    EXPECT_EQ(l(0x902894), (1u << 3) | (1u << 3) | (1u << 7));
}

// tst.w $9002B6 -- the mailbox gates: B 1, 1, 1, 0 and C 3, 3, 3, 2 from a hit countdown of 3
TEST_F(DemoBCFrames, MailboxGates) {
    struct tc { uint32_t post; uint16_t gate; std::vector<uint16_t> params; uint16_t left; };
    for (const tc& t : {tc{0x040E8A, 1, {1, 1, 1, 0}, 0}, tc{0x0423F6, 1, {3, 3, 3, 2}, 0},
                        tc{0x040E8A, 0, {}, 3}, tc{0x0423F6, 0, {2, 2, 2, 2}, 3}}) {
        fresh({});
        set_w(0x9002B6, t.gate);
        set_w(0x1009DE, 3);
        std::vector<uint16_t> got;
        for (int i = 0; i < 4; ++i) {
            hx_writes.clear();
            run(t.post);
            for (const hx_write_rec& r : hx_writes) {
                if (r.addr == 0xA00094) got.push_back(uint16_t(r.value));
            }
        }
        EXPECT_EQ(got, t.params) << std::hex << t.post << " gate " << t.gate;
        EXPECT_EQ(w(0x1009DE), t.left);
    }
    // post0: parameter 0, no gate
    run(0x040EDA);
    EXPECT_EQ(w(0xA00094) & 0xFF, 0);
}

}  // namespace

}  // namespace demo_bc_frames_test
