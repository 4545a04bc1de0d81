// The white-out palette fade: prepare from the data ROM's colours, then step
// towards white with the backdrop sequence.
#include "tests/slave/upload_fixture.h"

namespace whiteout_test {

namespace {

using namespace upload_t;

// Runs the routines at PREPARE and STEP on generated ROM colours and compares slave memory with
// values worked out here. put_colours() fills the ROM from rom_byte(), and component() recomputes
// the same bytes, so an expected colour needs no ROM read. A real fade needs PREPARE first,
// because it builds the value and increment records that the steps work from; STEPS and SEQ_INDEX
// then carry the progress from one STEP to the next. The last test executes the sequence words
// themselves as code.
constexpr uint32_t PREPARE = 0x009992, STEP = 0x009AA4;
constexpr uint32_t STEPS = 0x10D6FC, SEQ_INDEX = 0x109B00, BACKDROP = 0x900302;

// The data ROM's bytes around both blocks (the single colours of block 3 lie
// among them): a hash, with the first colour of block 1 at the edges
// (red 0, green 255, blue 0) and block 2's first colour white.
uint8_t rom_byte(uint32_t a) {
    // Fixed bytes override the hash where tests quote exact numbers: colour 0 reads red 0x8372F4,
    // green 0x8372F5 and blue 0x8374F4.
    if (a == 0x8372F4 || a == 0x8374F4 || a == 0x84F4F4) return 0x00;
    if (a == 0x8372F5 || a == 0x84F2F4 || a == 0x84F2F5) return 0xFF;
    return uint8_t((a * 2654435761u) >> 13);
}
void put_colours() {
    // The range must reach down to 0x833AF4, the red of the last block 3 colour (0x8372F4 - 14 x
    // 0x400), and up to 0x8375F3, the last blue of block 1.
    for (uint32_t a = 0x833000; a < 0x837600; a += 2) hx_rom_w16(BOARD_SLAVE, a, uint16_t(rom_byte(a) << 8 | rom_byte(a + 1)));
    for (uint32_t a = 0x84F2F4; a < 0x84F600; a += 2) hx_rom_w16(BOARD_SLAVE, a, uint16_t(rom_byte(a) << 8 | rom_byte(a + 1)));
    for (int i = 0; i < 16; i++) hx_rom_w16(BOARD_SLAVE, 0x009BC4 + 2 * uint32_t(i), uint16_t(0x0100 + i));
}
// Colour i (0-511: blocks 1 and 2; 512-526: block 3), component 0-2.
uint8_t component(int i, int comp) {
    uint32_t rgs, bs;
    if (i < 512) {
        uint32_t k = uint32_t(i & 255);
        // A block holds 256 red/green byte pairs followed by 256 blue bytes, hence the strides of
        // 2 and 1.
        rgs = (i < 256 ? 0x8372F4 : 0x84F2F4) + 2 * k;
        bs = (i < 256 ? 0x8374F4 : 0x84F4F4) + k;
    } else {
        // Block 3 walks backwards from block 1's first colour, so colour 512 has the same bytes as
        // colour 0.
        uint32_t k = uint32_t(i - 512);
        rgs = 0x8372F4 - 0x400 * k;
        bs = 0x8374F4 - 0x200 * k;
    }
    return comp == 0 ? rom_byte(rgs) : comp == 1 ? rom_byte(rgs + 1) : rom_byte(bs);
}
// Where colour i's value record and increment record lie.
uint32_t value_at(int i) { return i < 512 ? 0x10A100 + 6 * uint32_t(i) : 0x109800 + 6 * uint32_t(i - 512); }
// A record is three words, red, green and blue; 512 of them take 0xC00 bytes, so the large
// increment table begins right where the values end at 0x10AD00.
uint32_t increment_at(int i) { return i < 512 ? 0x10AD00 + 6 * uint32_t(i) : 0x109900 + 6 * uint32_t(i - 512); }

TEST(SlaveWhiteout, PrepareBuildsValuesAndIncrementsInEightDotEight) {
    fresh();
    put_colours();
    // Non-zero starting values make the clearing of all three variables visible below.
    set_w(STEPS, 9);
    set_w(SEQ_INDEX, 7);
    set_b(0x109B02, 0x55);
    hx_fill_registers(qvs_cpu);
    hx_result r = run(PREPARE);
    EXPECT_EQ(r.insns, 6 + 256 * 23 + 3 + 256 * 23 + 5 + 15 * 24 + 3);
    int bad = 0;
    for (int i = 0; i < 527; i++)
        for (int comp = 0; comp < 3; comp++) {
            uint8_t cv = component(i, comp);
            uint16_t v = w(value_at(i) + 2 * uint32_t(comp)), inc = w(increment_at(i) + 2 * uint32_t(comp));
            // The increment is a sixteenth of the way to 255 in 8.8 form: (255 - cv) x 256 / 16.
            // For cv 55 that is 200 x 16 = 3200, or 12.5 a step.
            if (v != cv * 256 || inc != (255 - cv) * 16) {
                if (bad++ < 8) ADD_FAILURE() << "colour " << i << " component " << comp << ": " << v << " " << inc;
            }
        }
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(w(0x10A100 + 2), 0xFF00) << "green 255";
    EXPECT_EQ(w(0x10AD00 + 2), 0) << "... has no increment";
    EXPECT_EQ(w(0x10AD00), 0x0FF0) << "red 0: (255 - 0) x 16";
    EXPECT_EQ(w(STEPS), 0);
    EXPECT_EQ(w(SEQ_INDEX), 0);
    EXPECT_EQ(b(0x109B02), 0);
    for (uint32_t a : written()) {
        bool ok = (a >= 0x10A100 && a < 0x10A100 + 6 * 512) || (a >= 0x10AD00 && a < 0x10AD00 + 6 * 512) ||
                  (a >= 0x109800 && a < 0x109800 + 90) || (a >= 0x109900 && a < 0x109900 + 90) || a == STEPS ||
                  a == SEQ_INDEX || a == 0x109B02;
        if (!ok) ADD_FAILURE() << std::hex << "wrote " << a;
    }
    hx_expect_kept(qvs_cpu, 0x78, 0x70);
}

// Units of one step: every advance round 7 (8 once white), the holding of the index one more.
int64_t step_units(bool white) {
    // 1536 and 45 are the component counts, 512 x 3 and 15 x 3; the 8 and 5 unit rounds run once
    // per colour.
    int64_t adv = white ? 8 : 7;
    return 3 + 1536 * adv + 3 + 512 * 8 + 3 + 512 * 5 + 3 + 45 * adv + 3 + 15 * 8 + 3 + 15 * 5 + 5 + 5 + (white ? 1 : 0);
}

TEST(SlaveWhiteout, StepsReachWhiteOnTheFifteenthWithTheBackdropSequence) {
    fresh();
    put_colours();
    run(PREPARE);
    hx_log_writes(false);
    for (int n = 1; n <= 18; n++) {
        SCOPED_TRACE(n);
        hx_result r = run(STEP);
        EXPECT_EQ(r.insns, step_units(n >= 15));
        int bad = 0;
        for (int i = 0; i < 527; i++) {
            uint8_t now[3];
            for (int comp = 0; comp < 3; comp++) {
                uint8_t cv = component(i, comp);
                // The high byte of the 8.8 sum, rounded down. From 0, step 14 gives 14 x 255 / 16
                // = 223; step 15 would give only 239, so white there is forced rather than reached
                // by adding.
                now[comp] = n >= 15 ? 0xFF : uint8_t(cv + n * (255 - cv) / 16);
            }
            // Output packs red and green into one word and keeps blue in a separate byte table
            // directly behind the words, for both the 512 colours and the 15.
            uint32_t rg_at = i < 512 ? 0x109100 + 2 * uint32_t(i) : 0x109A00 + 2 * uint32_t(i - 512);
            uint32_t b_at = i < 512 ? 0x109500 + uint32_t(i) : 0x109A1E + uint32_t(i - 512);
            if (w(rg_at) != (now[0] << 8 | now[1]) || b(b_at) != now[2]) {
                if (bad++ < 4) ADD_FAILURE() << "colour " << i << std::hex << ": " << w(rg_at) << " " << int(b(b_at));
            }
        }
        EXPECT_EQ(bad, 0);
        // red 0 of the first colour: 15, 31, 47 ... 223, then 255
        EXPECT_EQ(b(0x109100), n >= 15 ? 255 : 255 * n / 16);
        EXPECT_EQ(b(0x109101), 255) << "green 255 stays";
        // The word is taken at the old index, so step 1 shows word 0 and step 16 word 15, which
        // then stays. STEPS itself is not held and goes on to 18.
        EXPECT_EQ(w(BACKDROP), 0x0100 + std::min(n - 1, 15));
        EXPECT_EQ(w(SEQ_INDEX), std::min(n, 15));
        EXPECT_EQ(w(STEPS), n);
    }
}

TEST(SlaveWhiteout, StepWithoutPrepareIsWhiteAndReadsTheLastSequenceWord) {
    fresh();
    put_colours();
    // With 14 steps already counted, this run is the fifteenth and must write white without any
    // prepared records.
    set_w(STEPS, 14);
    set_w(SEQ_INDEX, 15);
    hx_log_writes(false);
    hx_result r = run(STEP);
    EXPECT_EQ(r.insns, step_units(true));
    for (uint32_t a = 0x109100; a < 0x109500; a += 2) EXPECT_EQ(w(a), 0xFFFF) << std::hex << a;
    for (uint32_t a = 0x109500; a < 0x109700; a++) EXPECT_EQ(b(a), 0xFF) << std::hex << a;
    for (uint32_t a = 0x109A00; a < 0x109A1E; a += 2) EXPECT_EQ(w(a), 0xFFFF);
    for (uint32_t a = 0x109A1E; a < 0x109A2D; a++) EXPECT_EQ(b(a), 0xFF);
    EXPECT_EQ(w(BACKDROP), 0x010F);
    EXPECT_EQ(w(SEQ_INDEX), 15);
    EXPECT_EQ(w(STEPS), 15);
}

TEST(SlaveWhiteout, BackdropSequenceHeldAsCodeRunsItsSixWordsAndFallsOff) {
    fresh();
    // ori.b #0,d0 three times, ori.l #1,d0, ori.l #2,d0, cmpi.l #0,$1000.w: 4, 4, 4, 6, 6 and 8 bytes
    const uint16_t words[16] = {0, 0, 0, 0, 0, 0, 0x0080, 0, 1, 0x0080, 0, 2, 0x0CB8, 0, 0, 0x1000};
    // The six instructions fill the 16 sequence words exactly, so execution runs straight out of
    // the table's end.
    for (int i = 0; i < 16; i++) hx_rom_w16(BOARD_SLAVE, 0x009BC4 + 2 * uint32_t(i), words[i]);
    // Bit 8 is set beforehand to show that the OR instructions keep it: 0x100 | 1 | 2 = 0x103.
    qv_set_d<uint32_t>(qvs_cpu, 0, 0x100);
    hx_opts o;
    o.sp = SP;
    hx_result r = hx_run(qvs_rt, 0x009BC4, o);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 5);
    EXPECT_EQ(qv_d(qvs_cpu, 0), 0x103u) << "both ori.l ran";
    EXPECT_NE(std::string(qvs_rt.last_trap).find("fell off function end"), std::string::npos) << qvs_rt.last_trap;
}

}  // namespace

}  // namespace whiteout_test
