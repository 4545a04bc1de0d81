// Intro-state list writers and the fixed model display, against a synthetic
// ROM block and a stubbed master_lookup_long whose long shows the angle.
#include "tests/master/display/display_fixture.h"
#include "tests/master/display/room_kit.h"

namespace intro_lists_test {

namespace {

using namespace dt;

constexpr uint32_t LIST = 0x105000, SUBSTATE = 0x100904, TIMER = 0x100922;
constexpr uint32_t LOOKUP_LONG = 0x02A220, VIEW_HEAD2 = 0x014754;
constexpr uint32_t BLOCK = 0x030000;

// The stub's long for an angle: 0x5A00 + low byte of the angle's high byte
// pattern in the high word, the angle in the low word.
uint32_t rot(uint16_t angle) { return 0xA5000000u | uint32_t(angle >> 8) << 16 | angle; }
// The angle is taken from the low word of D0 and the whole of D0 is replaced, so 0xC000 comes back
// as 0xA5C0C000. Each long in a list thus names the angle it was looked up from.
void stub_lookup() {
    hx_stub(qvm_rt, LOOKUP_LONG, [] { qv_set_d(qvm_cpu, 0, rot(qv_d<uint16_t>(qvm_cpu, 0))); });
}
// High word first, the order in which a big-endian long reads back as two words.
void push_long(std::vector<uint16_t>& v, uint32_t x) {
    v.push_back(uint16_t(x >> 16));
    v.push_back(uint16_t(x));
}

// A ROM block of three records: model, x, y, z, three angles, final word.
uint16_t block_word(int rec, int i) { return uint16_t(0x1000 * (rec + 1) + 0x111 * i); }
// Records are 16 bytes apart and all 24 words differ, so a field taken from the wrong place shows.
// Word 4 of the third record is 0x3444, at BLOCK + 40.
void build_block() {
    for (int rec = 0; rec < 3; ++rec)
        for (int i = 0; i < 8; ++i) hx_rom_w16(BOARD_MASTER, BLOCK + 16 * rec + 2 * i, block_word(rec, i));
}
// The 39 words of the three type-1 records with the counter turning the third.
std::vector<uint16_t> type1_records(uint16_t counter) {
    // Each record grows from 8 words in ROM to 13 in the list: three angle words become longs, and
    // the type and a zero word are added.
    std::vector<uint16_t> v;
    for (int rec = 0; rec < 3; ++rec) {
        v.push_back(1);
        v.push_back(block_word(rec, 0));
        v.push_back(0);
        for (int i = 1; i <= 3; ++i) v.push_back(block_word(rec, i));
        push_long(v, rot(block_word(rec, 4)));
        // The sum wraps at 16 bits as the angle does: 0x3555 + 0xFF00 gives 0x3455.
        push_long(v, rot(uint16_t(block_word(rec, 5) + (rec == 2 ? counter : 0))));
        push_long(v, rot(block_word(rec, 6)));
        v.push_back(block_word(rec, 7));
    }
    return v;
}

// The block pointer is read at table + stride * substate + offset. type256 marks the writer that
// adds an 11-word entry after the three records.
struct intro_copy {
    uint32_t entry, table, stride, offset, counter;
    bool type256;
};
const intro_copy intro_copies[] = {
    {0x00E42C, 0x00E4C6, 8, 4, 0x10C42C, true},
    {0x01194C, 0x0119BC, 4, 0, 0x10C452, false},
};

TEST_F(Display, IntroWritersAppendTheSubstatesBlockWithTheThirdRecordTurned) {
    for (const intro_copy& k : intro_copies) {
        // 0x6000 turns the angle to 0x9555 without a carry. 0xFF00 carries out of the angle sum
        // and also wraps the counter itself to 0 after the call.
        for (uint16_t counter : {uint16_t(0x6000), uint16_t(0xFF00)}) {
            fresh();
            stub_lookup();
            build_block();
            set_w(SUBSTATE, 3);
            // Only the slot of substate 3 gets the pointer: 0x00E4E2 for the first copy, 0x0119C8
            // for the second. A wrong stride or offset would miss the block.
            hx_rom_l(BOARD_MASTER, k.table + k.stride * 3 + k.offset, BLOCK);
            set_l(LIST_PTR, LIST);
            set_w(k.counter, counter);
            hx_fill_registers(qvm_cpu);
            run(k.entry);
            std::vector<uint16_t> want = type1_records(counter);
            if (k.type256)
                want.insert(want.end(), {256, 1, 0, uint16_t(-232), 72, uint16_t(-232), 216, 224, 216, 224, 72});
            const int n = k.type256 ? 50 : 39;
            ASSERT_EQ(int(want.size()), n);
            want.push_back(0xFFFF);
            EXPECT_EQ(words(LIST, n + 1), want) << std::hex << k.entry << " " << counter;
            // The pointer stays on the end word, not past it, so the next writer overwrites that
            // word.
            EXPECT_EQ(l(LIST_PTR), LIST + 2 * n);
            EXPECT_EQ(qv_a(qvm_cpu, 3), LIST + 2 * n);
            // The counter steps after its use: the records above were built from the old value.
            EXPECT_EQ(w(k.counter), uint16_t(counter + 0x100));
            // Three angles in each of three records.
            EXPECT_EQ(hx_calls.size(), 9u);
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
            // Bit n of the first mask stands for Dn, of the second for An. D0 and D7 may change in
            // both copies, D1 only in the second.
            hx_expect_kept(qvm_cpu, k.type256 ? 0x7E : 0x7C, 0x74);
            std::set<uint32_t> want_w = addrs(LIST, n + 1);
            // A long write is logged once, at its first address, so the address of each low word
            // is taken out. The three longs start at bytes 12, 16 and 20 of a 26-byte record.
            for (int i = 0; i < 3; ++i)   // longs of the rotation words
                for (uint32_t off : {12u, 16u, 20u}) want_w.erase(LIST + 26 * i + off + 2);
            want_w.insert(LIST_PTR);
            want_w.insert(k.counter);
            EXPECT_EQ(written(), want_w) << std::hex << k.entry;
        }
    }
}

// The window runs from 0x0078 to 0x0149, both included, and the rows sit on either side of each
// edge. 0xFFFF leaves by the same short path as 0x014A, so the timer compares as unsigned.
TEST_F(Display, IntroBWritesOnlyInsideItsTimerWindow) {
    struct row {
        uint16_t timer;
        bool writes;
        int64_t insns;
    };
    const row rows[] = {{0x0000, false, 5}, {0x0077, false, 5}, {0x0078, true, 35},
                        {0x0149, true, 35}, {0x014A, false, 3}, {0xFFFF, false, 3}};
    for (const row& t : rows) {
        fresh();
        stub_lookup();
        set_w(TIMER, t.timer);
        set_l(LIST_PTR, LIST);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = run(0x00E5A0);
        if (t.writes)
            EXPECT_GE(r.insns, t.insns) << t.timer;   // with the stubs' units
        else
            EXPECT_EQ(r.insns, t.insns) << t.timer;
        // Outside the window not even an end word is written, and all the checked registers keep
        // their values.
        if (!t.writes) {
            EXPECT_TRUE(written().empty()) << t.timer;
            EXPECT_EQ(l(LIST_PTR), LIST);
            hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
            continue;
        }
        // A 13-word model entry and an 11-word type-256 entry make 24 words, which puts the end
        // word at LIST + 48.
        std::vector<uint16_t> want{2, 126, 0, 0, uint16_t(-50), 224};
        push_long(want, rot(0));
        push_long(want, rot(0xC000));
        push_long(want, rot(0));
        want.push_back(4);
        want.insert(want.end(),
                    {256, 100, 512, uint16_t(-50), uint16_t(-138), uint16_t(-50), 128, 50, 128, 50, uint16_t(-138)});
        ASSERT_EQ(want.size(), 24u);
        want.push_back(0xFFFF);
        EXPECT_EQ(words(LIST, 25), want) << t.timer;
        EXPECT_EQ(l(LIST_PTR), LIST + 48);
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0, HX_W}}},
                                    {LOOKUP_LONG, {{HX_D0, 0xC000, HX_W}}},
                                    {LOOKUP_LONG, {{HX_D0, 0, HX_W}}}}));
        hx_expect_kept(qvm_cpu, 0xFE, 0x77);
    }
}

TEST_F(Display, FixedModelResetsTheViewAndAppendsOneTurningModel) {
    stub_lookup();
    // A stub without a body only records the call, so the list words come from the routine under
    // test alone.
    hx_stub(qvm_rt, VIEW_HEAD2);
    set_l(LIST_PTR, LIST);
    // This word is the second angle of the entry. The other two are 0, so the expected long
    // 0xA5232345 can appear in one place only.
    set_w(0x10C938, 0x2345);
    hx_fill_registers(qvm_cpu);
    run(0x0142BC);
    std::vector<uint16_t> entry{1, 0xA3, 0, 0, 0, 0x80};
    push_long(entry, rot(0));
    push_long(entry, rot(0x2345));
    push_long(entry, rot(0));
    entry.push_back(4);
    std::vector<uint16_t> want = entry;
    want.push_back(0xFFFF);
    EXPECT_EQ(words(LIST, 14), want);
    EXPECT_EQ(l(LIST_PTR), LIST + 26);
    // The order counts: the view call comes before the three lookups.
    EXPECT_TRUE(hx_calls_match({{VIEW_HEAD2, {}},
                                {LOOKUP_LONG, {{HX_D0, 0, HX_W}}},
                                {LOOKUP_LONG, {{HX_D0, 0x2345, HX_W}}},
                                {LOOKUP_LONG, {{HX_D0, 0, HX_W}}}}));
    hx_expect_kept(qvm_cpu, 0xFE, 0x77);
    // A second call: a second identical entry on the first one's end word.
    run(0x0142BC);
    want = entry;
    want.insert(want.end(), entry.begin(), entry.end());
    want.push_back(0xFFFF);
    EXPECT_EQ(words(LIST, 27), want);
    EXPECT_EQ(l(LIST_PTR), LIST + 52);
    EXPECT_EQ(hx_calls_to(VIEW_HEAD2), 2);
}

// A full bank: every intro and fixed writer, its entries cut at each place in
// both banks, writes the entries that fit and its end word after them. Two
// calls of a one-entry writer make the frame; the flash's levels are nonzero.
TEST_F(Display, IntroAndFixedWritersStopAtAFullBank) {
    // Returns a set-up that can be run repeatedly, each time from a fresh board. The extra step is
    // captured by value because the returned closure outlives this call.
    auto board = [](std::function<void()> more) {
        return [more] {
            fresh();
            stub_lookup();
            hx_stub(qvm_rt, VIEW_HEAD2);
            build_block();
            more();
        };
    };
    auto twice = [](uint32_t entry) { return [entry] { run(entry); run(entry); }; };
    // The last list of each frame holds its entry sizes in bytes, in writing order: 26 for a
    // 13-word model entry, 22 for an 11-word type-256 entry.
    const room_kit::frame frames[] = {
        {"master_list_intro_a", board([] { set_w(SUBSTATE, 3); hx_rom_l(BOARD_MASTER, 0x00E4C6 + 8 * 3 + 4, BLOCK); }),
         [] { run(0x00E42C); }, {26, 26, 26, 22}},
        {"master_list_intro_c", board([] { set_w(SUBSTATE, 3); hx_rom_l(BOARD_MASTER, 0x0119BC + 4 * 3, BLOCK); }),
         [] { run(0x01194C); }, {26, 26, 26}},
        {"master_list_intro_b", board([] { set_w(TIMER, 0x100); }), twice(0x00E5A0), {26, 22, 26, 22}},
        {"master_display_fixed_model", board([] {}), twice(0x0142BC), {26, 26}},
        {"fixed entry 0x00E7D8", board([] {}), twice(0x00E7D8), {22, 22}},
        {"fixed entry 0x025864", board([] {}), twice(0x025864), {22, 22}},
        {"master_dsp_list_flash", board([] {
             for (uint32_t i = 0; i < 8; ++i) hx_rom_w16(BOARD_MASTER, 0x025844 + 2 * i, uint16_t(0x10 + i));
             // The count drops before the level is read, so the three calls use counts 2, 1 and 0
             // and levels 0x12, 0x11 and 0x10. A zero level would append nothing and leave the
             // frame an entry short.
             set_w(0x1009DC, 3);
         }),
         [] { run(0x0257E6); run(0x0257E6); run(0x0257E6); }, {22, 22, 22}},
    };
    for (const room_kit::frame& f : frames) room_kit::check(f);
}

}  // namespace

}  // namespace intro_lists_test
