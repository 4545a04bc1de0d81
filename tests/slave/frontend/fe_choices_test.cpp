// Front-end numbers, seconds counts, slot blocks, the caption, two-option and
// list screens, the choice and selection elements, the four like screens and
// the captions the tables reach.
#include "tests/slave/slave_fixture.h"

namespace fe_choices_test {

using namespace st;

namespace {

// Runs routines of the slave program by address in an emulated machine and checks the screen
// contents they leave. A test first calls program(): addresses in its first list run as real code,
// while the other calls land in stubs that hx_calls records, some with a model that captures a
// descriptor or appends a sprite. The test then seeds RAM and ROM words, runs an entry and
// compares the sprite list, the result words, the call order and sometimes the instruction count.
// The printed vector and hx_calls are shared by all tests, so cases looped inside one test must
// reset them.
constexpr uint32_t PRINT_ATTR46 = 0x0106A0, PRINT_ATTR48 = 0x010664;

// The list pointers at the start of sprite RAM, no entry yet.
void list_start() {
    // Entries are counted from here, so a test that checks sprites calls this after the reset and
    // again whenever it wants a fresh count. Without a new start, entries of successive runs pile
    // up, which one test below uses on purpose.
    set_l(LIST_ENTRY, 0x710000);
    set_l(LIST_LINK, 0x714000);
    set_w(LIST_COUNT, 0);
}

// The printer descriptors handed to the printer entries, in order.
std::vector<uint32_t> printed;
// Reads the long at 0x105000 at the moment of the call, because a later print overwrites it. It
// appends no sprite, so where it replaces a printer the list count covers the digits alone.
void capture_print() { printed.push_back(l(0x105000)); }

// The sprite appender as the program's: the six-word descriptor at A1, A1
// left 12 bytes on (offsets 0 here).
void model_sprite_put() {
    // The fixed zeros at entry words 1 and 7 are the offsets; the six descriptor words fill the
    // rest. Moving A1 on by 12 matters to callers that hand A1 to the next routine without
    // reloading it, which the selection tests check.
    uint32_t a = qv_a(qvs_cpu, 1);
    append_entry({w(a), 0, w(a + 2), w(a + 4), w(a + 6), w(a + 8), w(a + 10), 0});
    qv_set_a(qvs_cpu, 1, a + 12);
}

// Reduces the call records to their addresses. A routine that program() runs as real code does not
// appear here, but the calls it makes do, so the expected order depends on which entries a test
// lists as real.
std::vector<uint32_t> order() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}

// Fixture that gives a test a fresh machine and an empty print log.
class FeChoices57 : public ::testing::Test {
protected:
    // Also called by hand inside loops, since the framework runs it just once per test. Each
    // looped case then starts without the RAM, call records or captions of the case before it.
    void SetUp() override {
        hx_fresh();
        printed.clear();
    }
    // Starts each entry from the same stack pointer, so that a return address pushed by the entry
    // can be found at a fixed distance from SP.
    hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, SP); }
};

TEST_F(FeChoices57, NumbersShowTwoDigitsWithTheirShapesSizesAndAttributes) {
    // addi.w #<base>,d0 per member, over the values 0, 7, 57, 99, 100, 0x8000
    struct member {
        // The word address supplies the value, digits the two result words and pos the ROM
        // position records. With table_size set, width and height come from those records too;
        // with words_hold_shape set, the result words hold shape numbers instead of plain digits.
        uint32_t entry, word, digits, pos;
        uint16_t base, width, height, attr;
        bool table_size, words_hold_shape;
        std::vector<uint32_t> captions;
    };
    // An empty caption list marks a member that draws its digits without printing a text, so the
    // shape base at 0x105004 is not checked for it.
    const member members[] = {
        {0x0046D6, 0x900222, 0x10D372, 0x004790, 846, 32, 48, 61, false, false, {0x4798}},
        {0x00483C, 0x900222, 0x10D372, 0x004906, 96, 16, 16, 63, false, true, {0x490E, 0x492C, 0x4948, 0x496A}},
        {0x004AC0, 0x900108, 0x10D496, 0x004B4A, 846, 32, 48, 61, false, false, {0x4B5E}},
        {0x004B72, 0x900108, 0x10D496, 0x004C08, 892, 64, 96, 61, false, false, {0x4C10}},
        {0x0051AC, 0x902006, 0x10D5BC, 0x005224, 846, 24, 40, 45, true, true, {}},
        {0x006E5E, 0x902006, 0x10D660, 0x006ED6, 846, 24, 40, 45, true, true, {}},
    };
    for (const member& m : members) {
        // 99 is the last value shown as it is. 100 and 0x8000 lie outside the two-digit range and
        // must both come out as 00, the second one covering a word with its sign bit set.
        for (uint16_t v : {uint16_t(0), uint16_t(7), uint16_t(57), uint16_t(99), uint16_t(100), uint16_t(0x8000)}) {
            SetUp();
            SCOPED_TRACE(testing::Message() << std::hex << m.entry << " value " << v);
            ASSERT_TRUE(program({m.entry, 0x0046FE}, {},
                                {{PRINT_ATTR63, capture_print}, {SPLIT2, model_split2}}));
            // Words per position record: x and y alone, or x, y, width and height. The second
            // digit's record therefore starts 4 or 8 bytes after the first, and a wrong stride
            // would read the first digit's size as the second digit's position.
            const uint16_t rows = m.table_size ? 4 : 2;
            for (uint16_t i = 0; i < 2; i++) {
                hx_rom_w16(BOARD_SLAVE, m.pos + 2 * rows * i, uint16_t(100 + 40 * i));
                hx_rom_w16(BOARD_SLAVE, m.pos + 2 * rows * i + 2, 200);
                if (m.table_size) {
                    hx_rom_w16(BOARD_SLAVE, m.pos + 2 * rows * i + 4, 24);
                    hx_rom_w16(BOARD_SLAVE, m.pos + 2 * rows * i + 6, 40);
                }
            }
            set_w(m.word, v);
            // The member at 0x004B72 draws nothing while this counter is below 10, so it is set to
            // the first value that lets it through.
            set_w(0x10D49A, 10);
            set_w(0x105004, 0x1234);
            list_start();
            hx_result r = run(m.entry);
            EXPECT_TRUE(r.returned && r.balanced);
            // For 57 the digits are 5 and 7, so base 846 gives shapes 851 and 853, and base 96
            // gives 101 and 103. Tens come first in the list, at x 100, and ones follow at x 140.
            const uint16_t tens = v < 100 ? v / 10 : 0, ones = v < 100 ? v % 10 : 0;
            EXPECT_TRUE(list_is(2, {{uint16_t(m.base + tens), 0, 100, 200, m.width, m.height, m.attr, 0},
                                    {uint16_t(m.base + ones), 0, 140, 200, m.width, m.height, m.attr, 0}}));
            // For 57 the member with base 96 leaves 101 and 103 in its result words, while the
            // others leave 5 and 7, although all of them draw base plus digit.
            const uint16_t held = m.words_hold_shape ? m.base : 0;
            EXPECT_EQ(w(m.digits), held + tens);
            EXPECT_EQ(w(m.digits + 2), held + ones);
            EXPECT_EQ(printed, m.captions);
            if (!m.captions.empty()) {
                EXPECT_EQ(w(0x105004), 0);
            }
        }
    }
}

TEST_F(FeChoices57, BigNumberDrawsFromItsScreensTenthCountOn) {
    // cmpi.w #10,$10D49A.l decides: 9 and 0x800A draw nothing and print nothing
    struct row {
        uint16_t counter;
        bool draws;
        int64_t units;
    };
    // The comparison is signed: 0x800A would pass as an unsigned word but is negative here, so it
    // takes the same three-instruction way out as 9. The long sum counts the drawing path at 10,
    // without the two stubs.
    for (const row& c : {row{9, false, 3}, row{10, true, 2 + 3 + 2 + 2 + 5 + 2 * 13 + 3 + 1}, row{0x800A, false, 3}}) {
        SetUp();
        ASSERT_TRUE(program({0x004B72}, {}, {{PRINT_ATTR63, capture_print}, {SPLIT2, model_split2}}));
        set_w(0x10D49A, c.counter);
        set_w(0x900108, 42);
        list_start();
        hx_result r = run(0x004B72);
        EXPECT_EQ(w(LIST_COUNT), c.draws ? 2 : 0) << c.counter;
        EXPECT_EQ(printed.size(), c.draws ? 1u : 0u);
        EXPECT_EQ(r.insns, c.units + (c.draws ? 2 : 0)) << "the two stubs' rts counted";
    }
}

TEST_F(FeChoices57, NumberOf900222EndsInTheDigitPairsTailAndReturnsToItsCaller) {
    // bra.w $472A: the tail's rts returns to the caller of 0x46D6
    ASSERT_TRUE(program({0x00459C, 0x0046D6, 0x0046FE}, {}, {{PRINT_ATTR63, capture_print}, {SPLIT2, model_split2}}));
    // 31 gives two different digits, so swapped tens and ones would show in the two result words.
    set_w(0x900222, 31);
    list_start();
    hx_result r = run(0x00459C);
    EXPECT_TRUE(r.returned && r.balanced);
    // The slot block is called first and recorded. The number routine at 0x0046D6 runs as real
    // code, so it shows only through its print and its digit split.
    EXPECT_EQ(order(), (std::vector<uint32_t>{0x0045F8, PRINT_ATTR63, SPLIT2}));
    EXPECT_EQ(w(0x10D372), 3);
    EXPECT_EQ(w(0x10D374), 1);
    EXPECT_EQ(w(LIST_COUNT), 2);
}

TEST_F(FeChoices57, SlotBlocksStepCountdownsRunTheTableRoutineAndDrawEachSlot) {
    // tst.w (a0) / subq.w #1,(a0) over countdowns; jsr (a1) from the table
    struct block {
        uint32_t entry, records, table, writer;
    };
    // Both blocks follow one scheme: nine records 16 bytes apart, a table of nine routine
    // pointers, and a writer called after each routine.
    for (const block& b : {block{0x0045F8, 0x10D376, 0x004630, 0x004690}, block{0x004C24, 0x10D49C, 0x004C5C, 0x004CBC}}) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << b.entry);
        std::vector<uint32_t> routines;
        // Each slot gets its own routine address, so a recorded call tells which table entry was
        // used.
        for (uint32_t k = 0; k < 9; k++) routines.push_back(0x07E000 + 0x20 * k);
        ASSERT_TRUE(program({b.entry}, routines));
        for (uint32_t k = 0; k < 9; k++) hx_rom_l(BOARD_SLAVE, b.table + 4 * k, routines[k]);
        // Covers the signed test of the countdown: only values above zero step down. 1 reaches 0
        // and 0x7FFF becomes 0x7FFE, while 0, 0xFFFF and 0x8000 stay as they are, so an expired
        // countdown never wraps.
        const uint16_t counts[] = {1, 0, 0xFFFF, 0x8000, 5, 2, 0x7FFF, 0, 1};
        for (uint32_t k = 0; k < 9; k++) set_w(b.records + 16 * k, counts[k]);
        hx_result r = run(b.entry);
        EXPECT_TRUE(r.returned && r.balanced);
        const uint16_t after[] = {0, 0, 0xFFFF, 0x8000, 4, 1, 0x7FFE, 0, 0};
        for (uint32_t k = 0; k < 9; k++) EXPECT_EQ(w(b.records + 16 * k), after[k]) << k;
        // Nine slots with two calls each: the table routine at the even index, the writer at the
        // odd one. This must hold before the loop below indexes the records.
        ASSERT_EQ(hx_calls.size(), 18u);
        for (uint32_t k = 0; k < 9; k++) {
            const hx_call_rec& slot = hx_calls[2 * k];
            // Records are walked upwards while the slot number falls. Record 0 goes with slot 8,
            // so D7 holds 8 and D6 holds the table offset 32; record 8 goes with slot 0.
            const uint32_t n = 8 - k;   // the lowest record runs with slot 8
            EXPECT_EQ(slot.addr, routines[n]);
            EXPECT_EQ(slot.a[0], b.records + 16 * k);
            EXPECT_EQ(slot.a[1], routines[n]);
            EXPECT_EQ(slot.d[7] & 0xFFFF, n);
            EXPECT_EQ(slot.d[6] & 0xFFFF, 4 * n);
            EXPECT_EQ(hx_calls[2 * k + 1].addr, b.writer);
            EXPECT_EQ(hx_calls[2 * k + 1].a[0], b.records + 16 * k);
        }
    }
}

TEST_F(FeChoices57, SecondsCountsDrawOwnSecondsByModeBitAndTheOtherCabinetsWord) {
    // btst #0,$900221.l gates the short routine; move.w 16(a0,d0.w),d0 the long one
    struct pair {
        uint32_t own, other, digits, pos;
    };
    // In each pair the second entry lies 0x1E bytes after the first, a distance the test of the
    // four screens below uses to find it.
    const pair pairs[] = {{0x00552A, 0x005548, 0x10D620, 0x0055D2},
                          {0x00667E, 0x00669C, 0x10D65C, 0x006726},
                          {0x0077C4, 0x0077E2, 0x10D6E4, 0x00786C},
                          {0x007E72, 0x007E90, 0x10D6E8, 0x007F1A}};
    for (const pair& p : pairs) {
        SCOPED_TRACE(testing::Message() << std::hex << p.own);
        // A fresh machine for each run of a pair. The position records are 8 bytes each, with x,
        // y, width and height, so both the place and the size of a digit come from ROM.
        auto prepare = [p = p] {
            hx_fresh();
            ASSERT_TRUE(program({p.own, p.other}, {}, {{SPLIT2, model_split2}}));
            for (uint16_t i = 0; i < 2; i++) {
                hx_rom_w16(BOARD_SLAVE, p.pos + 8 * i, uint16_t(50 + 30 * i));
                hx_rom_w16(BOARD_SLAVE, p.pos + 8 * i + 2, 60);
                hx_rom_w16(BOARD_SLAVE, p.pos + 8 * i + 4, 32);
                hx_rom_w16(BOARD_SLAVE, p.pos + 8 * i + 6, 48);
            }
            list_start();
            set_w(0x902006, 7);
        };
        prepare();
        // Every bit but bit 0 is set, which shows that no other bit of the mode byte lets the
        // routine draw. It then leaves after three instructions without a call.
        set_b(0x900221, 0xFE);
        hx_result r = run(p.own);
        EXPECT_TRUE(r.returned && r.balanced);
        EXPECT_TRUE(hx_calls.empty());
        EXPECT_EQ(w(LIST_COUNT), 0);
        EXPECT_EQ(r.insns, 3);

        prepare();
        set_b(0x900221, 0x01);
        r = run(p.own);
        EXPECT_TRUE(r.returned && r.balanced);
        // The seconds word is 7, so the tens digit is a leading zero and is still drawn: shape
        // 846, then 846 + 7 = 853. The result words hold these shapes.
        EXPECT_TRUE(list_is(2, {{846, 0, 50, 60, 32, 48, 45, 0}, {853, 0, 80, 60, 32, 48, 45, 0}}));
        EXPECT_EQ(w(p.digits), 846);
        EXPECT_EQ(w(p.digits + 2), 853);

        // The cabinet number selects the opposite record, 0x100 bytes apart: cabinet 0 reads
        // 0x904110 and cabinet 1 reads 0x904010. Different values in the two records show which
        // was read: 57 gives shapes 851 and 853, 99 gives 855 twice.
        for (uint16_t cab : {uint16_t(0), uint16_t(1)}) {
            prepare();
            set_w(0x900204, cab);
            set_w(0x904110, 57);
            set_w(0x904010, 99);
            r = run(p.other);
            EXPECT_TRUE(r.returned && r.balanced);
            const uint16_t v = cab == 0 ? 57 : 99;
            EXPECT_EQ(hx_calls.at(0).d[0] & 0xFFFF, v) << "cabinet " << cab;
            EXPECT_EQ(w(p.digits), 846 + v / 10);
            EXPECT_EQ(w(p.digits + 2), 846 + v % 10);
        }
    }
}

TEST_F(FeChoices57, CaptionScreenShowsTheNumberFromTheEleventhFrameAndBlinksOnBit3) {
    // tst.w $901E90.l picks the half; addq.w #1,$10D49A.l counts
    ASSERT_TRUE(program({0x0049D0, 0x004A48, 0x004A84, 0x004B72}, {},
                        {{PRINT_ATTR63, capture_print}, {SPLIT2, model_split2}}));
    set_w(0x900108, 57);
    // The number routine needs a count of at least 10 and sees the counter before this frame's
    // step. Frame 10 enters with 9 and shows nothing; frame 11 enters with 10 and draws. Stepping
    // first would show the number one frame early.
    for (int frame = 1; frame <= 12; frame++) {
        printed.clear();
        hx_calls.clear();
        list_start();
        // Odd frames set bit 3 and even ones clear it, so the second caption must come and go
        // while the first stays.
        set_b(0x100007, uint8_t(frame & 1 ? 0x08 : 0x00));
        // Written anew before each frame, so the zero checked below proves a clear in that frame
        // and not one left from an earlier frame.
        set_w(0x106000, 0xFFFF);
        hx_result r = run(0x0049D0);
        EXPECT_TRUE(r.returned && r.balanced);
        std::vector<uint32_t> want = {0x4A62};
        if (frame & 1) want.push_back(0x4AAA);
        if (frame >= 11) want.push_back(0x4C10);
        EXPECT_EQ(printed, want) << frame;
        EXPECT_EQ(w(LIST_COUNT), frame >= 11 ? 2 : 0) << frame;
        EXPECT_EQ(w(0x10D49A), frame);
        EXPECT_EQ(w(0x106000), 0);
    }
    // The flag set: only the slot block B; the counter goes on.
    set_w(0x901E90, 0xFFFF);
    hx_calls.clear();
    printed.clear();
    run(0x0049D0);
    // With the flag set, the captions and the number are skipped even though the count is far
    // enough for the number. The thirteenth run still steps the counter.
    EXPECT_EQ(order(), (std::vector<uint32_t>{0x004C24}));
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(w(0x10D49A), 13);
}

TEST_F(FeChoices57, ChosenOptionSlidesToTheCentreAndKeepsItsHighlight) {
    // addi.w #16,2(a0) / cmpi.w #512,2(a0) and the mirror for option 1
    struct row {
        uint16_t option, x;
        std::vector<uint16_t> xs;
    };
    // From 400, seven steps of 16 reach 512, where the option stays. A step past the centre is cut
    // back: 500 would become 516, and 520 moving left would become 504. The limit is tested on one
    // side only, so option 0 starting at 600 jumps to 512 at once, as does option 1 starting at
    // 400. Option 2 acts like option 1, since any value but 0 counts as the second option.
    const row rows[] = {{0, 400, {416, 432, 448, 464, 480, 496, 512, 512}},
                        {0, 500, {512, 512}},
                        {0, 600, {512, 512}},
                        {2, 600, {584, 568, 552, 536, 520, 512, 512}},
                        {1, 400, {512, 512}}};
    for (const row& c : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << c.option << " from " << c.x);
        ASSERT_TRUE(program({0x004E2C}));
        set_w(0x901EC2, 0xFFFF);
        set_w(0x90200A, c.option);
        // Option 0 uses the record at 0x10D5C0 and option 1 the one 12 bytes on; each partner lies
        // 0x30 bytes after its record. Only the moving record gets a starting x, so the partner
        // has to take its x from it.
        const uint32_t moving = c.option ? 0x10D5CC : 0x10D5C0, partner = c.option ? 0x10D5FC : 0x10D5F0;
        set_w(moving + 2, c.x);
        for (uint16_t want : c.xs) {
            hx_calls.clear();
            run(0x004E2C);
            EXPECT_EQ(w(moving + 2), want);
            EXPECT_EQ(w(partner + 2), want);
            EXPECT_EQ(w(moving + 10), 45);
            EXPECT_EQ(w(partner + 10), 45);
            // The option that was not chosen gets attribute 46 against 45 for the chosen pair, and
            // it is no longer drawn: the call list holds only the two routines of the chosen
            // option.
            EXPECT_EQ(w((c.option ? 0x10D5C0 : 0x10D5CC) + 10), 46);
            EXPECT_EQ(order(), c.option ? (std::vector<uint32_t>{0x004F0E, 0x005032})
                                        : (std::vector<uint32_t>{0x004EF4, 0x005018}));
        }
    }
    // Open choice: the texts and both pairs, x unchanged.
    SetUp();
    ASSERT_TRUE(program({0x004E2C}));
    // The word at 0x901EC2 is left unset here, so nothing slides, and both options are drawn after
    // the texts.
    set_w(0x10D5C0 + 2, 400);
    run(0x004E2C);
    EXPECT_EQ(order(), (std::vector<uint32_t>{0x004F28, 0x004EF4, 0x004F0E}));
    EXPECT_EQ(w(0x10D5C2), 400);
}

TEST_F(FeChoices57, TwoOptionScreenDropsCaptionsOnceTheChoiceIsMade) {
    // tst.w $901EC2.l before the caption group
    for (uint16_t made : {uint16_t(0), uint16_t(0xFFFF)}) {
        SetUp();
        ASSERT_TRUE(program({0x004D82, 0x004DCA}, {}, {{PRINT_ATTR63, capture_print}}));
        set_w(0x901EC2, made);
        run(0x004D82);
        // The caption element at 0x004DCA runs as real code, so it shows through its three calls.
        // Once the choice is made they disappear, and so does the last call of the screen, while
        // the five others keep their order.
        std::vector<uint32_t> want = {0x004526, 0x004DB0};
        if (!made) want.insert(want.end(), {PRINT_ATTR63, 0x007CC2, 0x0051AC});
        want.insert(want.end(), {0x004E2C, 0x005234, 0x007F2A});
        if (!made) want.push_back(0x007B32);
        EXPECT_EQ(order(), want) << made;
    }
}

// The clear of the screen words is called with 0x4D9A pushed: it returns
// there, to the refill of the slot records, on the stack and the shadow stack.
TEST_F(FeChoices57, TwoOptionScreenCallsTheScreenClearWithItsReturnAddress) {
    // Filled by the stub during the call, because the pushed return address has to be read while
    // the stack pointer still points at it.
    uint32_t pushed = 0, sp_at_call = 0;
    ASSERT_TRUE(program({0x004D82}, {}, {{0x005234, [&] {
                                              sp_at_call = qv_a(qvs_cpu, 7);
                                              pushed = l(sp_at_call);
                                          }}}));
    hx_result r = run(0x004D82);
    // The driver's return address takes the first four bytes below SP and the screen's own call
    // the next four.
    EXPECT_EQ(sp_at_call, SP - 8);   // below the driver's return address
    EXPECT_EQ(pushed, 0x004D9Au);
    EXPECT_EQ(r.insns, 10 + 7);   // the screen's ten instructions and seven stubs' rts
    EXPECT_EQ(order(), (std::vector<uint32_t>{0x004526, 0x004DB0, 0x004DCA, 0x004E2C, 0x005234, 0x007F2A, 0x007B32}));
}

TEST_F(FeChoices57, ListScreenRefillsOnceHidesOnItsFlagAndPrintsIndexThreeInOrder) {
    // tst.w $902102.l / addq.w #1,$902102.l gate the refill
    ASSERT_TRUE(program({0x0068F0}));
    // The first run finds the counter at zero, so it refills through 0x007F2A and steps the
    // counter to 1.
    run(0x0068F0);
    EXPECT_EQ(w(0x902102), 1);
    EXPECT_EQ(order(), (std::vector<uint32_t>{0x007F2A, 0x004462, 0x00693C, 0x006C06, 0x006D5C, 0x006C58, 0x006E5E,
                                              0x006EE6, 0x00697A, 0x006A92, 0x007224}));
    hx_calls.clear();
    // The second run covers two conditions at once: the nonzero counter stops another refill, so
    // it stays at 1, and the flag removes the middle group of calls, leaving four.
    set_w(0x901E92, 0xFFFF);
    run(0x0068F0);
    EXPECT_EQ(w(0x902102), 1);
    EXPECT_EQ(order(), (std::vector<uint32_t>{0x004462, 0x00697A, 0x006A92, 0x007224}));

    SetUp();
    ASSERT_TRUE(program({0x006EE6, 0x006F20, 0x00708C}, {}, {{PRINT, capture_print}}));
    // Each table gets its own range of values, so a printed value names both its table and its
    // index. The table at 0x720C is one level deeper: its entries point to groups of three longs,
    // and entry 3 points to 0xC030.
    for (uint32_t i = 0; i < 3; i++) hx_rom_l(BOARD_SLAVE, 0x70E6 + 4 * i, 0x9000 + i);
    for (uint32_t i = 0; i < 6; i++) {
        hx_rom_l(BOARD_SLAVE, 0x6F66 + 4 * i, 0xA000 + i);
        hx_rom_l(BOARD_SLAVE, 0x6F7E + 4 * i, 0xB000 + i);
        hx_rom_l(BOARD_SLAVE, 0x720C + 4 * i, 0xC000 + 16 * i);
    }
    for (uint32_t k = 0; k < 3; k++) hx_rom_l(BOARD_SLAVE, 0xC030 + 4 * k, 0xD000 + k);
    set_w(0x90200C, 3);
    set_w(0x105004, 77);
    run(0x006EE6);
    // Index 3 leaves the first three texts alone, picks one text from each of the next two tables,
    // and selects the whole group of three at 0xC030.
    EXPECT_EQ(printed, (std::vector<uint32_t>{0x9000, 0x9001, 0x9002, 0xA003, 0xB003, 0xD000, 0xD001, 0xD002}));
    EXPECT_EQ(w(0x105004), 0);
}

TEST_F(FeChoices57, SelectionWordComesFromOwnOrOtherCabinetAndItsLowByteChooses) {
    // btst #0,$900221.l; move.w 18(a0,d0.w),d0; movea.l 0(a0,d0.w),a0; jsr (a0)
    const std::vector<uint32_t> routines = {0x07E100, 0x07E200, 0x07E300, 0x07E400};
    struct row {
        uint8_t mode;
        uint16_t cabinet, own, rec0, rec1;
        uint16_t word;
    };
    // With mode bit 0 set the own word counts, whatever the cabinet. With it clear, cabinet 0
    // reads the record at 0x904112 and cabinet 1 the one at 0x904012. High bytes such as 0x77 show
    // that the whole word is passed on while only the low byte selects.
    const row rows[] = {{1, 0, 0xAB02, 0x0001, 0x0003, 0xAB02},
                        {1, 1, 0x0000, 0x0001, 0x0003, 0x0000},
                        {0, 0, 0x0002, 0x0001, 0x7703, 0x7703},
                        {0, 1, 0x0002, 0x1201, 0x0003, 0x1201}};
    for (const row& c : rows) {
        SetUp();
        ASSERT_TRUE(program({0x006736}, routines, {{SPRITE_PUT, model_sprite_put}}));
        for (uint32_t k = 0; k < 4; k++) hx_rom_l(BOARD_SLAVE, 0x678E + 4 * k, routines[k]);
        set_b(0x900221, c.mode);
        set_w(0x900204, c.cabinet);
        set_w(0x901C2A, c.own);
        set_w(0x904012, c.rec0);
        set_w(0x904112, c.rec1);
        list_start();
        run(0x006736);
        // For 0x7703 the low byte is 3: D0 holds the table offset 12 and D1 still holds 0x7703
        // when the routine is called.
        const uint32_t k = c.word & 0xFF;
        ASSERT_EQ(order(), (std::vector<uint32_t>{SPRITE_PUT, routines[k], 0x00679E}));
        const hx_call_rec& call = hx_calls[1];
        EXPECT_EQ(call.d[1] & 0xFFFF, c.word);
        EXPECT_EQ(call.d[0] & 0xFFFF, 4 * k);
        EXPECT_EQ(call.a[0], routines[k]);
        // The routine receives A1 as the sprite appender left it, 12 bytes past the descriptor at
        // 0x68E4.
        EXPECT_EQ(call.a[1], 0x68E4u + 12);
    }
    // A code above 3 calls what the long after the table holds.
    SetUp();
    ASSERT_TRUE(program({0x006736}, {0x07E900}));
    hx_rom_l(BOARD_SLAVE, 0x679E, 0x07E900);
    set_b(0x900221, 1);
    // The code is not limited to the table: 4 gives offset 16, and 0x678E + 16 is 0x679E, the long
    // set above.
    set_w(0x901C2A, 4);
    run(0x006736);
    EXPECT_EQ(order(), (std::vector<uint32_t>{SPRITE_PUT, 0x07E900, 0x00679E}));
}

TEST_F(FeChoices57, GateLatchesOnTheCombinationAndShowsTheSelectionFromThatFrame) {
    // add.w d1,d0 / cmpi.w #<combination>,d0: the immediate read from ROM
    ASSERT_TRUE(program({0x00787C}));
    // The test sets the combination itself. Writing the immediate inside the routine shows that
    // the comparison follows the ROM word.
    hx_rom_w16(BOARD_SLAVE, 0x007896, 0x0105);
    // The sum is 0x0104, one short of the combination, so the latch stays clear and no call is
    // made.
    set_w(0x10A012, 0x0100);
    set_w(0x10A002, 0x0004);
    run(0x00787C);
    EXPECT_EQ(w(0x106180), 0);
    EXPECT_TRUE(hx_calls.empty());
    set_w(0x10A012, 0xFF06);   // wraps: 0xFF06 + 0x01FF = 0x0105
    set_w(0x10A002, 0x01FF);
    run(0x00787C);
    EXPECT_EQ(w(0x106180), 0xFFFF);
    EXPECT_EQ(order(), (std::vector<uint32_t>{0x006736}));
    // Latched: the control words no longer matter.
    set_w(0x10A012, 0);
    set_w(0x10A002, 0);
    hx_calls.clear();
    run(0x00787C);
    EXPECT_EQ(order(), (std::vector<uint32_t>{0x006736}));
}

TEST_F(FeChoices57, ChoiceElementsPrintTheTextOrRunTheCaptionOfTheirRequest) {
    // andi.w #15,d0 / subq.w #5,d0; andi.w #7,d0; andi.w #3,d0
    ASSERT_TRUE(program({0x00647A, 0x007584, 0x00791E}, {0x07E500, 0x07E600, 0x07E700, 0x07E800},
                        {{PRINT, capture_print}, {SPRITE_PUT, model_sprite_put}}));
    for (uint32_t k = 0; k < 11; k++) hx_rom_l(BOARD_SLAVE, 0x64B4 + 4 * k, 0xA100 + k);
    for (uint32_t k = 0; k < 8; k++) hx_rom_l(BOARD_SLAVE, 0x75BC + 4 * k, 0xA200 + k);
    for (uint32_t k = 0; k < 4; k++) hx_rom_l(BOARD_SLAVE, 0x7946 + 4 * k, 0x07E500 + 0x100 * k);
    // One request word serves both elements. The low nibble 7 less 5 gives index 2 in the first
    // table, and the low three bits give index 7 in the second; the high bits are masked away.
    set_w(0x902000, 0xFFF7);
    set_w(0x105004, 9);
    list_start();
    run(0x00647A);
    run(0x007584);
    EXPECT_EQ(printed, (std::vector<uint32_t>{0xA100 + 2, 0xA200 + 7}));
    EXPECT_EQ(w(0x105004), 0);
    // A nibble below 5 reads the long before the table (the element's own code).
    hx_rom_l(BOARD_SLAVE, 0x64B0, 0x0000ABCD);
    // 4 less 5 is -1, so the element reads the long just before its table, at 0x64B4 - 4 = 0x64B0.
    set_w(0x902000, 4);
    printed.clear();
    run(0x00647A);
    EXPECT_EQ(printed, (std::vector<uint32_t>{0xABCD}));
    // The low two bits of 0xFFFE are 2, so the third routine is called with table offset 8 in D0.
    set_w(0x902016, 0xFFFE);
    hx_calls.clear();
    run(0x00791E);
    ASSERT_EQ(order(), (std::vector<uint32_t>{SPRITE_PUT, 0x07E700}));
    EXPECT_EQ(hx_calls[1].a[0], 0x07E700u);
    EXPECT_EQ(hx_calls[1].a[1], 0x7956u + 12);
    EXPECT_EQ(hx_calls[1].d[0] & 0xFFFF, 8u);
}

TEST_F(FeChoices57, FourScreensCallTheirElementsByModeAndBlinkBits) {
    // bsr.w order of each screen with its own caption and seconds routines real
    struct screen {
        uint32_t entry, captions, own;
    };
    // The caption and seconds routines of each screen run as real code, so the expected order
    // lists the calls they make and not their own addresses.
    const screen screens[] = {{0x005278, 0x0052AA, 0x00552A},
                              {0x006326, 0x006358, 0x00667E},
                              {0x007460, 0x007494, 0x0077C4},
                              {0x0078B4, 0x0078D4, 0x007E72}};
    for (const screen& s : screens) {
        // Bit 0 of the mode byte decides both the seconds and the caption set, and bit 5 is the
        // blink. All four combinations run, so a screen that does not use the blink bit must give
        // the same result for both of its states.
        for (int bit0 = 0; bit0 < 2; bit0++) {
            for (int bit5 = 0; bit5 < 2; bit5++) {
                SetUp();
                SCOPED_TRACE(testing::Message() << std::hex << s.entry << " bit0 " << bit0 << " bit5 " << bit5);
                ASSERT_TRUE(program({s.entry, s.captions, s.own, s.own + 0x1E}, {},
                                    {{PRINT, capture_print}, {SPLIT2, model_split2}}));
                set_b(0x900221, uint8_t(bit0));
                set_b(0x100007, uint8_t(bit5 << 5));
                set_w(0x106000, 0xFFFF);
                list_start();
                run(s.entry);
                std::vector<uint32_t> calls, texts;
                // With bit 0 set the seconds routine contributes its digit split; with it clear it
                // returns without a call.
                const std::vector<uint32_t> seconds = bit0 ? std::vector<uint32_t>{SPLIT2} : std::vector<uint32_t>{};
                auto add = [&](std::initializer_list<uint32_t> v) { calls.insert(calls.end(), v); };
                // Models a caption group: an optional leading call, then either one text followed
                // by 0x007CC2, or one print for each text of the clear list. It assigns texts
                // instead of adding to them, so it suits screens with a single group.
                auto caps = [&](uint32_t first, uint32_t text, std::vector<uint32_t> clear) {
                    if (first) add({first});
                    if (bit0) {
                        add({PRINT, 0x007CC2});
                        texts = {text};
                    } else {
                        for (size_t i = 0; i < clear.size(); i++) calls.push_back(PRINT);
                        texts = clear;
                    }
                };
                switch (s.entry) {
                case 0x005278:
                    // Only this screen reacts to bit 5, which adds a third text when bit 0 is
                    // clear. Its seconds come after the captions, whereas the next two screens
                    // print theirs last.
                    add({0x004526});
                    caps(0x0053A6, 0x52DA, bit5 ? std::vector<uint32_t>{0x5342, 0x5366, 0x5388}
                                                : std::vector<uint32_t>{0x5342, 0x5366});
                    add({0x0053DC, 0x005528});
                    calls.insert(calls.end(), seconds.begin(), seconds.end());
                    add({0x007F2A});
                    break;
                case 0x006326:
                    add({0x004526, 0x00653A, 0x00647A});
                    calls.insert(calls.end(), seconds.begin(), seconds.end());
                    add({0x006736});
                    caps(0x006448, 0x6388, {0x63E4, 0x6408, 0x642A});
                    break;
                case 0x007460:
                    add({0x004526, 0x007678, 0x007584});
                    calls.insert(calls.end(), seconds.begin(), seconds.end());
                    add({0x00787C});
                    caps(0x007642, 0x74C4, {0x7520, 0x7544, 0x7566});
                    break;
                default:
                    // Written out without the helper, because this screen calls 0x007CC2 before
                    // its print and adds 0x007B32 after it.
                    add({0x0044C4, 0x007CF0, 0x00791E});
                    calls.insert(calls.end(), seconds.begin(), seconds.end());
                    if (bit0) {
                        add({0x007CC2, PRINT, 0x007B32});
                        texts = {0x7902};
                    } else {
                        add({PRINT, PRINT, PRINT});
                        texts = {0x7C64, 0x7C88, 0x7CA4};
                    }
                    add({0x007F2A, 0x007FCC});
                    break;
                }
                EXPECT_EQ(order(), calls);
                EXPECT_EQ(printed, texts);
                // The captured prints add no sprites, so the two entries counted are the digits of
                // the seconds.
                EXPECT_EQ(w(LIST_COUNT), bit0 ? 2 : 0);
                // 0x78B4 leaves the clearing to 0x7FCC at its end.
                EXPECT_EQ(w(0x106000), s.entry == 0x0078B4 ? 0xFFFF : 0);
            }
        }
    }
}

TEST_F(FeChoices57, TableCaptionsPrintWithTheirAttributesAndShapeBases) {
    // jsr $106A0.l then jsr $106B8.l twice; move.w #192,$105004.l
    ASSERT_TRUE(program({0x0067FA, 0x0067C8, 0x00845A}, {},
                        {{PRINT, [] { model_print_attr(47); }},
                         {PRINT_ATTR46, [] { model_print_attr(46); }},
                         {PRINT_ATTR48, [] { model_print_attr(48); }}}));
    // Each descriptor takes the low byte of its own address as x, so an entry in the sprite list
    // tells which descriptor was printed: 0x68C6 appears at x 0xC6.
    for (uint32_t d : {0x68C6u, 0x688Eu, 0x689Cu, 0x68B6u, 0x6882u, 0x8658u}) {
        hx_rom_w16(BOARD_SLAVE, d, uint16_t(d & 0xFF));
        hx_rom_w16(BOARD_SLAVE, d + 2, 100);
        hx_rom_w16(BOARD_SLAVE, d + 4, 16);
        hx_rom_w16(BOARD_SLAVE, d + 6, 16);
        hx_rom_w16(BOARD_SLAVE, d + 8, 0x4100);   // "A"
    }
    list_start();
    set_w(0x105004, 0);
    run(0x0067FA);
    EXPECT_TRUE(list_is(3, {{65, 0, 0xC6, 100, 16, 16, 46, 0},
                            {65, 0, 0x8E, 100, 16, 16, 47, 0},
                            {65, 0, 0x9C, 100, 16, 16, 47, 0}}));
    EXPECT_EQ(w(0x10E532), 47);
    list_start();
    // The base is added to the character code: 65 + 5 = 70. The run before it used base 0 and so
    // gave plain 65.
    set_w(0x105004, 5);
    run(0x0067C8);
    EXPECT_TRUE(list_is(3, {{70, 0, 0xB6, 100, 16, 16, 46, 0}, {70, 0, 0x82, 100, 16, 16, 47, 0}}));
    list_start();
    // The list is not restarted between the two runs, and bit 3 differs between them. Two equal
    // entries show that the caption is printed in both states, each time with base 192, giving
    // shape 257.
    for (int frame = 0; frame < 2; frame++) {
        set_b(0x100007, uint8_t(frame << 3));
        run(0x00845A);
    }
    EXPECT_TRUE(list_is(2, {{65 + 192, 0, 0x58, 100, 16, 16, 48, 0}, {65 + 192, 0, 0x58, 100, 16, 16, 48, 0}}));
}

TEST_F(FeChoices57, SelectionTableAsCodeRunsOnIntoTheTwoCaptions) {
    // ori.b #imm,d0 four times: the table's longs (zero high words) run as code
    ASSERT_TRUE(program({0x00678E, 0x00679E}, {}, {{PRINT, capture_print}}));
    // As code, a long with a zero high word is ori.b with the low byte of its second word as
    // operand. 0x000067C8 therefore sets the bits of 0xC8 in D0 and touches nothing else but the
    // flags.
    for (uint32_t k = 0; k < 4; k++) hx_rom_l(BOARD_SLAVE, 0x678E + 4 * k, 0x000067C8);
    // ori only sets bits, so D0 starts at zero to make the result exactly 0xC8. Repeating it four
    // times leaves the same value.
    qv_set_d(qvs_cpu, 0, 0u);
    hx_result r = run(0x00678E);
    EXPECT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFF, 0xC8u);
    EXPECT_EQ(printed, (std::vector<uint32_t>{0x685E, 0x6870}));
    // Four table longs run as instructions, six instructions of the caption routine, and the rts
    // of the two print stubs.
    EXPECT_EQ(r.insns, 4 + 6 + 2);
}

TEST_F(FeChoices57, SpriteDescriptorAsCodeRunsOnIntoTheCaptionElement) {
    // ori.b #0,d0 three times: the twelve bytes at 0x4DBE run as code up to 0x4DCA
    ASSERT_TRUE(program({0x004DBE, 0x004DCA}));
    // With the choice marked as made, the caption element returns at once without calls. That
    // leaves three instructions for the descriptor bytes and three for the element.
    set_w(0x901EC2, 0xFFFF);
    hx_result r = run(0x004DBE);
    EXPECT_TRUE(r.returned && r.balanced);
    EXPECT_TRUE(hx_calls.empty());
    EXPECT_EQ(r.insns, 3 + 3);
}

}  // namespace

}  // namespace fe_choices_test
