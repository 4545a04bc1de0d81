// State 72 entry, the two sound-request choosers and the camera save.
#include <gtest/gtest.h>

#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs three groups of ROM routines in the emulated master CPU and checks them by their memory
// effects. A test pokes input words, calls run() with an entry address, then compares memory,
// registers and the exact set of written addresses. The word at 0x10C916 links two of the
// routines: the 0x1e chooser sets it to 1 when it fires, and the chooser at SOUNDTAB then stays
// silent.
extern const qv_fn_desc master_state_sounds_fns[];
extern const uint32_t master_state_sounds_fns_n;

namespace state_sounds_test {

namespace {

constexpr uint32_t ENTER72 = 0x013A1C, SOUND1E = 0x01378A, SOUNDTAB = 0x013E1C, CAMSAVE = 0x0137F0;
constexpr uint32_t SP = 0x10F000;
uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

class StateSounds : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_state_sounds_fns, master_state_sounds_fns_n));
    }
    static hx_result run(uint32_t entry) {
        // Cleared after the inputs are poked, so the log holds only what the routine writes.
        hx_writes.clear();
        // The known fill makes untouched register halves visible: D0 starts with 0x1111 in its
        // high word.
        hx_fill_registers(qvm_cpu);
        return hx_run_returning(qvm_rt, entry, SP);
    }
    // The 16 bytes below SP are left out because the routine's own stack use is not a result.
    static std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
};

TEST_F(StateSounds, EnterState72) {
    struct row {
        uint16_t a, b, short_flag;
        bool greater;
        uint16_t timer, second;
    };
    // The last row shows that a and b compare unsigned: 0x8000 counts as greater than 5, though as
    // a signed word it would be negative. A nonzero short_flag takes 60 off both times.
    const row rows[] = {{3, 3, 0, false, 480, 420}, {2, 3, 0, false, 480, 420}, {4, 3, 1, true, 360, 300},
                        {0x8000, 5, 0, true, 480, 420}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.a);
        set_w(0x901D20, k.a);
        set_w(0x901D22, k.b);
        set_w(0x9002A0, k.short_flag);
        // A marker the routine overwrites with 1 only when a is greater; it is put back for each
        // row because memory carries over.
        set_w(0x10C946, 0x7777);
        run(ENTER72);
        EXPECT_EQ(hx_writes_at(0xA00420), std::vector<uint32_t>{0x00090040});
        EXPECT_EQ(w(0x100900), 72);
        EXPECT_EQ(w(0x100922), k.timer);
        EXPECT_EQ(w(0x10C90A), k.second);
        EXPECT_EQ(w(0x10C936), 8128);
        EXPECT_EQ(w(0x901E8A), 2);
        EXPECT_EQ(w(0x10C946), k.greater ? 1 : 0x7777);
        std::set<uint32_t> want = {0xA00420, 0xA00A00, 0x901E8A, 0x10C908, 0x100900, 0x100922,
                                   0x10C90A, 0x10C936, 0x10C938, 0x10C948};
        if (k.greater) want.insert(0x10C946);
        EXPECT_EQ(written(), want);
        // Only the low word of D0 is loaded, so the fill's high word survives.
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u | k.a);
        hx_expect_kept(qvm_cpu, 0xFE, 0x7F);
    }
}

// The chooser of request 0x1e over its inputs.
TEST_F(StateSounds, Sound1eMatrix) {
    struct row {
        uint16_t mode, a, b, w906, c932;
        uint8_t c904;
        uint16_t c906;
        bool fires;
    };
    // With mode 1, unequal a and b fire, or w906 equal to 1; the value 2 does not, even with c932
    // and c904 set. With mode 0, a and b must differ, and also c932 or c904 must be nonzero or
    // c906 be at most 20.
    const row rows[] = {
        {1, 1, 1, 0, 0, 0, 0, false}, {1, 2, 0, 0, 0, 0, 0, true},  {1, 0, 2, 0, 0, 0, 0, true},
        {1, 1, 1, 1, 0, 0, 0, true},  {1, 1, 1, 2, 1, 1, 0, false}, {0, 1, 2, 0, 0, 0, 21, false},
        {0, 1, 2, 0, 1, 0, 21, true}, {0, 1, 2, 0, 0, 1, 21, true}, {0, 1, 2, 0, 0, 0, 20, true},
        {0, 3, 3, 0, 0, 0, 20, false},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << k.mode << " " << k.a << " " << k.b << " " << k.c906);
        set_w(0x902010, k.mode);
        set_w(0x901D20, k.a);
        set_w(0x901D22, k.b);
        set_w(0x100906, k.w906);
        set_w(0x10C932, k.c932);
        hx_poke(BOARD_MASTER, 0x10C904, 1, k.c904);
        set_w(0x10C906, k.c906);
        // A firing row leaves 1 here, which would otherwise satisfy the next row's check.
        set_w(0x10C916, 0);
        run(SOUND1E);
        if (k.fires) {
            EXPECT_EQ(w(0x10C916), 1);
            EXPECT_EQ(hx_writes_at(0xA00420), std::vector<uint32_t>{0x001E0040});
            EXPECT_EQ(written(), (std::set<uint32_t>{0x10C916, 0xA00420}));
        } else {
            EXPECT_TRUE(written().empty());
        }
    }
}

TEST_F(StateSounds, ArenaRequestUnlessFired) {
    // The index word 8 is a plain byte offset into the table at 0x0125FC. The request sent is 0x42
    // above the stored long: 0x00120040 gives 0x00120082.
    hx_rom_l(BOARD_MASTER, 0x0125FC + 8, 0x00120040);
    set_w(0x901D80, 8);
    run(SOUNDTAB);
    EXPECT_EQ(hx_writes_at(0xA00420), std::vector<uint32_t>{0x00120082});
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x00120082u);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x0125FCu);
    set_w(0x10C916, 1);
    hx_result r = run(SOUNDTAB);
    EXPECT_TRUE(written().empty());
    // Three instructions: it leaves before reading the table.
    EXPECT_EQ(r.insns, 3);
}

TEST_F(StateSounds, CameraSave) {
    // Distinct values per word expose the order: the last three words are saved first, then the
    // first three.
    for (uint32_t i = 0; i < 6; i++) set_w(0x100B00 + 2 * i, uint16_t(0xB00 + i));
    run(CAMSAVE);
    EXPECT_EQ(w(0x100E30), 0xB03);
    EXPECT_EQ(w(0x100E32), 0xB04);
    EXPECT_EQ(w(0x100E34), 0xB05);
    EXPECT_EQ(w(0x100E36), 0xB00);
    EXPECT_EQ(w(0x100E38), 0xB01);
    EXPECT_EQ(w(0x100E3A), 0xB02);
    EXPECT_EQ(written().size(), 6u);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110B01u);
}

}  // namespace

}  // namespace state_sounds_test
