// Demo block D's recording readers on synthetic recordings (the lever word,
// where each reader puts each word, how far it moves the pointer) and the
// event windows.
#include <map>
#include <string>

#include "tests/master/demo/demo_d_fixture.h"

namespace demo_d_stream_test {

namespace {

using namespace demo_d_t;

// Runs routines by their entry addresses on hand-made recordings and window lists, then checks
// memory, registers and, in places, instruction counts. The recording routines read from the
// address in STREAM_PTR and store the advanced address back, so consecutive runs continue along
// one stream. The full-record readers also take their target record from OTHER_OFFSET. The event
// routines instead pick a list by VARIANT and compare its windows with FRAME_COUNT. All these
// inputs must therefore be in memory before run is called.
constexpr uint32_t STREAM_PTR = 0x101002, FRAME_COUNT = 0x10C404;
constexpr uint32_t EVENT_WORD = 0x10C3F6, LEVER_WORD = 0x10C3F8;
constexpr uint32_t CONTROLS = 0x009D8C, STREAM_6 = 0x00A0A2, STREAM_POS = 0x00A1B6;
constexpr uint32_t EVENT_A = 0x009C44, EVENT_B = 0x009D14;

using DemoDStream = DemoD;

// Each lever is one nibble of the word, sign-extended and multiplied by 16. In 0x1289 the lowest
// nibble 9 gives -112 and the next, 8, gives -128. The entries differ in the third lever: CONTROLS
// uses the top nibble 1 for both the third and fourth (16, 16), while STREAM_6 takes the third
// from nibble 2 (32).
TEST_F(DemoDStream, LeverWordBecomesFourSignedLevers) {
    struct tc {
        uint16_t lever;
        int16_t a0, a1, a2, a3;        // after master_demo_controls_d
        int16_t s6_a2, s6_a3;          // 0x100184/0x100186 after master_demo_d_stream_6
    };
    // The rows 0x0000 and 0x7777 have equal nibbles and give the same result for both entries; the
    // other three rows tell the entries apart.
    const tc cases[] = {
        {0x8F70, 0, 112, -128, -128, -16, -128},
        {0x0000, 0, 0, 0, 0, 0, 0},
        {0x7777, 112, 112, 112, 112, 112, 112},
        {0xF8F8, -128, -16, -16, -16, -128, -16},
        {0x1289, -112, -128, 16, 16, 32, 16},
    };
    for (const tc& t : cases) {
        for (uint32_t entry : {CONTROLS, STREAM_6}) {
            fresh();
            // The third word must stay unread, as the pointer may move by only the two words
            // before it.
            rom_words(ROM_DATA, {0x0123, t.lever, 0x5555});
            set_l(STREAM_PTR, ROM_DATA);
            hx_fill_registers(qvm_cpu);
            hx_result r = run(entry);
            bool s6 = entry == STREAM_6;
            EXPECT_EQ(w(EVENT_WORD), 0x0123);
            EXPECT_EQ(w(LEVER_WORD), t.lever);
            EXPECT_EQ(l(STREAM_PTR), ROM_DATA + 4);
            EXPECT_EQ(qv_a(qvm_cpu, 0), ROM_DATA + 4);
            EXPECT_EQ(int16_t(w(0x100180)), t.a0) << std::hex << t.lever;
            EXPECT_EQ(int16_t(w(0x100182)), t.a1) << std::hex << t.lever;
            EXPECT_EQ(int16_t(w(0x100184)), s6 ? t.s6_a2 : t.a2) << std::hex << t.lever << " " << s6;
            EXPECT_EQ(int16_t(w(0x100186)), s6 ? t.s6_a3 : t.a3) << std::hex << t.lever << " " << s6;
            EXPECT_EQ(int16_t(qv_d<uint16_t>(qvm_cpu, 1)), s6 ? t.s6_a3 : t.a3);
            // The masks leave out D1 and A0, the registers the routine changes and whose results
            // are compared above.
            hx_expect_kept(qvm_cpu, 0xFD, 0x7E);
            // Comparing the whole set also catches a store to an address that no other check
            // reads.
            EXPECT_EQ(written(), (std::set<uint32_t>{EVENT_WORD, LEVER_WORD, STREAM_PTR, 0x100180, 0x100182,
                                                      0x100184, 0x100186}));
            EXPECT_EQ(r.insns, 23);
        }
    }
}

// Where each word of a frame record goes, per reader, in stream order.
struct reader_case {
    const char* name;
    uint32_t entry;
    // These flags add words to the common 14: shot2 and pub2 three each, tail44 two.
    bool shot2, pub2, tail44;
    // Extra single destinations, one right after 0x100876 and one after R + 58; 0 means the reader
    // has none.
    uint32_t after876, further;
    // Counted by hand as a check on destinations(): stream_7 has 14 + 3 + 3 + 1 + 2 = 23.
    int words;
};
const reader_case readers[] = {
    {"stream_1", 0x009DF2, true, false, false, 0, 0, 17},
    {"stream_2", 0x009E80, false, true, false, 0, 0, 17},
    {"stream_3", 0x009F0A, true, false, false, 0x901D02, 0x901D04, 19},
    {"stream_4", 0x009FA4, false, false, true, 0x100200, 0, 17},
    {"stream_5", 0x00A02A, false, false, false, 0, 0, 14},
    {"stream_7", 0x00A108, true, true, true, 0x100200, 0, 23},
};
// The destinations of the stream words, in order; R is the record's address.
std::vector<uint32_t> destinations(const reader_case& k, uint32_t R) {
    // The order of insertion matters, because the caller expects word i of the stream at element i
    // of this list.
    std::vector<uint32_t> d = {0x100100, 0x100102, 0x100106, 0x103A00, 0x103A02, 0x103A04};
    if (k.shot2) {
        d.insert(d.end(), {0x103A20, 0x103A22, 0x103A24});
    }
    d.push_back(0x100876);
    if (k.after876) {
        d.push_back(k.after876);
    }
    d.insert(d.end(), {R + 0, R + 2, R + 10, R + 24, R + 26, R + 28});
    if (k.pub2) {
        d.insert(d.end(), {R + 48, R + 50, R + 52});
    }
    d.push_back(R + 58);
    if (k.further) {
        d.push_back(k.further);
    }
    if (k.tail44) {
        d.insert(d.end(), {R + 4, R + 44});
    }
    return d;
}

TEST_F(DemoDStream, ReadersPutEachWordInItsPlace) {
    for (const reader_case& k : readers) {
        // The second offset is -256 as a signed word, which puts the record 0x100 below RECORDS;
        // zero-extending it would miss that address.
        for (uint16_t offset : {uint16_t(0x1000), uint16_t(0xFF00)}) {
            fresh();
            // Every word differs, so a swapped pair of destinations shows up, and the 32 words
            // exceed the longest record of 23.
            for (int i = 0; i < 32; ++i) rom_w(ROM_DATA + 2 * i, uint16_t(0x4100 + i));
            set_l(STREAM_PTR, ROM_DATA);
            set_w(OTHER_OFFSET, offset);
            hx_fill_registers(qvm_cpu);
            hx_result r = run(k.entry);
            uint32_t R = RECORDS + int16_t(offset);   // the offset is a signed word
            std::vector<uint32_t> d = destinations(k, R);
            ASSERT_EQ(int(d.size()), k.words) << k.name;
            std::set<uint32_t> want_w(d.begin(), d.end());
            for (size_t i = 0; i < d.size(); ++i) EXPECT_EQ(w(d[i]), 0x4100 + i) << k.name << " word " << i;
            // The constants: height -75, the shots' heights 67, the record's height 0.
            EXPECT_EQ(w(0x100104), 0xFFB5) << k.name;
            EXPECT_EQ(w(0x103A0A), 67) << k.name;
            EXPECT_EQ(w(R + 8), 0) << k.name;
            EXPECT_EQ(w(R + 32), 67) << k.name;
            want_w.insert({0x100104, 0x103A0A, R + 8, R + 32, STREAM_PTR});
            if (k.shot2) {
                EXPECT_EQ(w(0x103A2A), 67) << k.name;
                want_w.insert(0x103A2A);
            }
            if (k.pub2) {
                EXPECT_EQ(w(R + 56), 67) << k.name;
                want_w.insert(R + 56);
            }
            EXPECT_EQ(written(), want_w) << k.name;
            EXPECT_EQ(l(STREAM_PTR), ROM_DATA + 2 * k.words) << k.name;
            EXPECT_EQ(qv_a(qvm_cpu, 0), ROM_DATA + 2 * k.words);
            // A1 is left at the last shot record written, so it depends on whether the reader has
            // a second shot.
            EXPECT_EQ(qv_a(qvm_cpu, 1), k.shot2 ? 0x103A20u : 0x103A00u);
            EXPECT_EQ(qv_a(qvm_cpu, 2), RECORDS);
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), offset);
            hx_expect_kept(qvm_cpu, 0xEF, 0x78);
            // The count grows with the words moved and the optional parts: stream_5 takes 14 + 6 +
            // 2 + 0 + 2 = 24, stream_7 takes 23 + 6 + 4 + 1 + 2 = 36.
            EXPECT_EQ(r.insns, int64_t(d.size()) + 6 + (k.shot2 ? 2 : 1) * 2 + (k.pub2 ? 1 : 0) + 2) << k.name;
        }
    }
}

// Two frame records of stream 7 after their control words: 4 + 46 bytes a
// frame; the position-only reader takes 6 bytes and clears the control words.
TEST_F(DemoDStream, FrameRecordsFollowEachOther) {
    for (int i = 0; i < 100; ++i) rom_w(ROM_DATA + 2 * i, uint16_t(0x2000 + i));
    set_l(STREAM_PTR, ROM_DATA);
    set_w(OTHER_OFFSET, 0x1000);
    // A frame is 25 words, two for the controls and 23 for the record. In frame 1 the event word
    // is therefore 0x2019, and the record's last word, stored at +44, is 0x2031.
    for (int frame = 0; frame < 2; ++frame) {
        run(CONTROLS);
        EXPECT_EQ(l(STREAM_PTR), ROM_DATA + 50 * frame + 4);
        run(0x00A108);
        EXPECT_EQ(l(STREAM_PTR), ROM_DATA + 50 * frame + 50);
        EXPECT_EQ(w(EVENT_WORD), 0x2000 + 25 * frame);
        EXPECT_EQ(w(0x100100), 0x2002 + 25 * frame);
        EXPECT_EQ(w(0x905000 + 44), 0x2000 + 25 * frame + 24);
    }
    // A non-zero value makes the clearing visible; the event and lever words are already non-zero
    // from frame 1.
    set_w(0x100876, 9);
    hx_result r = run(STREAM_POS);
    EXPECT_EQ(l(STREAM_PTR), ROM_DATA + 106);
    EXPECT_EQ(w(0x100100), 0x2000 + 50);
    EXPECT_EQ(w(0x100102), 0x2000 + 51);
    EXPECT_EQ(w(0x100106), 0x2000 + 52);
    EXPECT_EQ(w(0x100104), 0xFFB5);
    EXPECT_EQ(w(EVENT_WORD), 0);
    EXPECT_EQ(w(LEVER_WORD), 0);
    EXPECT_EQ(w(0x100876), 0);
    EXPECT_EQ(r.insns, 10);
}

// The event windows of recording 2 (variant 8) at frame counts around them.
TEST_F(DemoDStream, EventWindowsActiveWhenStartBelowCountUpToEnd) {
    constexpr uint32_t LIST_A = ROM_DATA + 0x100, LIST_B = ROM_DATA + 0x200;
    // The variant is a byte offset into a table of longs, so variant 8 selects the third entry.
    rom_l(0x009C84 + 8, LIST_A);
    rom_l(0x009D52 + 8, LIST_B);
    // {start, end, bit}: {10, 12, 3}, {0, 1, 33}, {20, 19, 5} (never), {11, 11, 7} (never),
    // {30, 40, 1} (bit 1 again), then the end, then a window that must not count.
    uint32_t end_a = rom_words(LIST_A, {10, 12, 3, 0, 1, 33, 20, 19, 5, 11, 11, 7, 30, 40, 1});
    // Any word with its top bit set in the start position ends a list. If the scan ran on, the
    // window from 0 to 0xFFFF, read unsigned, would set bit 9 for every count above 0.
    rom_words(end_a, {0x8000, 0xFFFF, 9, 0, 0xFFFF, 10});
    uint32_t end_b = rom_words(LIST_B, {10, 12, 0, 1, 20, 19, 11, 11, 30, 40});
    rom_words(end_b, {0x8123, 0xFFFF, 0, 0xFFFF});
    struct tc {
        uint16_t T;
        uint32_t mask;
        uint16_t flag;
    };
    // The bit number is taken modulo 32: at count 1 the window with bit 33 gives 0x2. At 11, {10,
    // 12, 3} gives 0x8, while {11, 11, 7} fails because its start is not below the count.
    const tc cases[] = {
        {0, 0, 0},          {1, 0x2, 1},  {2, 0, 0},  {10, 0, 0},     {11, 0x8, 1},
        {12, 0x8, 1},       {13, 0, 0},   {20, 0, 0}, {31, 0x2, 1},   {35, 0x2, 1},
        {40, 0x2, 1},       {41, 0, 0},   {0xFFFF, 0, 0},
    };
    set_w(VARIANT, 8);
    for (const tc& t : cases) {
        set_w(FRAME_COUNT, t.T);
        // Stale values show that the result replaces the old contents, even when no window is
        // active and 0 must be stored.
        set_l(0x902890, 0xDEADBEEF);
        set_w(0x901BC4, 0x7777);
        hx_fill_registers(qvm_cpu);
        run(EVENT_A);
        EXPECT_EQ(l(0x902890), t.mask) << "T " << t.T;
        // A0 stops on the end word itself, not behind it, and D0 still holds that word.
        EXPECT_EQ(qv_a(qvm_cpu, 0), end_a);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0x8000);
        EXPECT_EQ(qv_d(qvm_cpu, 1), t.mask);
        hx_expect_kept(qvm_cpu, 0xFC, 0x7E);
        hx_fill_registers(qvm_cpu);
        run(EVENT_B);
        EXPECT_EQ(w(0x901BC4), t.flag) << "T " << t.T;
        EXPECT_EQ(qv_a(qvm_cpu, 0), end_b);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0x8123);
        EXPECT_EQ(qv_d(qvm_cpu, 1), t.flag);
        hx_expect_kept(qvm_cpu, 0xFC, 0x7E);
    }
    // Two active windows of the same bit set it once; an empty list gives 0.
    rom_l(0x009C84 + 4, ROM_DATA + 0x300);
    rom_l(0x009D52 + 4, ROM_DATA + 0x340);
    // Bit 36 is bit 4 again, and both windows contain count 3. The bits are combined by OR, giving
    // 0x10; adding them would give 0x20.
    rom_words(ROM_DATA + 0x300, {0, 5, 36, 1, 9, 4, 0xFFFF});
    rom_words(ROM_DATA + 0x340, {0xFFFF});
    set_w(VARIANT, 4);
    set_w(FRAME_COUNT, 3);
    run(EVENT_A);
    EXPECT_EQ(l(0x902890), 0x10u);
    run(EVENT_B);
    EXPECT_EQ(w(0x901BC4), 0);
    // Overwriting the first start with an end word empties the list, so the nine instructions are
    // the cost without any window.
    rom_w(ROM_DATA + 0x300, 0x8000);
    hx_result r = run(EVENT_A);
    EXPECT_EQ(l(0x902890), 0u);
    EXPECT_EQ(r.insns, 9);
}

}  // namespace

}  // namespace demo_d_stream_test
