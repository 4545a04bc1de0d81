// The slave DSP's boot path of the synthetic internal ROM on its own: the
// slave is started at its reset address and stepped alone, its boot stream
// put into the FIFO by the test (the header at once, each upload block once
// the loader waits for its length word with the FIFO empty). Warm starts,
// FIFO uploads and image boots from the pages of program memory.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/dsp/e2e_fixture.h"

namespace e2e_slave_boot_test {

namespace {

using namespace e2etest;

using e2e::BOOT_LENGTH;
using e2e::FIFO_READ_BLOCK;
using e2e::FIFO_WAIT_WORD;
using e2e::START_CODE;
using e2e::WARM_STARTS;

// The block read's first instruction: its call of the word wait.
constexpr uint16_t BLOCK_LENGTH_RETURN = FIFO_READ_BLOCK + 2;
// The most port-2 polls a block's time-out allows.
constexpr uint64_t TIMEOUT_POLLS = 11 * 65535 + 10;   // 720,895

// The self-test's pattern over program RAM 0x8000-0x8FFF.
std::vector<uint16_t> pattern()
{
    std::vector<uint16_t> p(0x1000);
    uint16_t x = 0x001E;
    for (uint16_t& w : p) w = x = uint16_t(5 * x + 1);
    return p;
}

struct SlaveBootTest : E2eTest {
    uint64_t steps = 0;
    uint64_t polls = 0;       // port-2 reads of the block read's time-out loop
    uint32_t ext_words = 0;   // program words the external ROM's checksum read
    bool ext_in_order = true; // from 0x1000 on, each the word after the one before
    void start()
    {
        ASSERT_TRUE(e2e::load(imgs()));
        c25_start(&c25_slave);
        steps = polls = ext_words = 0;
        ext_in_order = true;
    }
    void put(const std::vector<uint16_t>& words)
    {
        for (uint16_t w : words) ASSERT_TRUE(idc_fifo_put(w));
    }
    // Steps the slave alone until it idles, reaches 0x8000, enters the
    // time-out's failure loop, or waits for a block length with nothing left
    // to give it; each block is put when the loader waits for its length
    // word with the FIFO empty.
    void run(std::vector<std::vector<uint16_t>> blocks, uint64_t limit = 8000000)
    {
        size_t next = 0;
        int starved = 0;
        for (; steps < limit; steps++) {
            const c25_state& s = c25_slave;
            if (s.idle || s.pc == 0x8000 || (s.pc >= e2e::FAIL_TIMEOUT && s.pc < e2e::SLAVE_ROM_END)) return;
            const bool length_wait = s.pc == FIFO_WAIT_WORD && s.cdepth == 2 && s.stack[7] == BLOCK_LENGTH_RETURN;
            if (length_wait && idc.fifo_count == 0) {
                if (next == blocks.size() && ++starved > 100) return;
                if (next < blocks.size()) put(blocks[next++]);
            }
            const bool in_block_read = s.pc >= FIFO_READ_BLOCK && s.pc < e2e::LCG_NEXT;
            const bool in_ext_sum = s.pc >= e2e::EXT_CHECKSUM && s.pc < e2e::EXT_CHECKSUM_END;
            if (in_block_read || in_ext_sum) {
                c25_insn in;
                c25_decode(s.prog[s.pc], s.prog[uint16_t(s.pc + 1)], &in);
                polls += in_block_read && in.kind == C25K_IN && in.reg == 2;
                const uint16_t read = uint16_t(s.acc);   // a TBLR's program address
                if (in_ext_sum && in.kind == C25K_TBLR) ext_in_order &= read == 0x1000 + ext_words++;
            }
            ASSERT_EQ(c25_step(&c25_slave), 1) << c25_slave.error_text;
        }
        FAIL() << "the slave ran on for " << limit << " steps";
    }
};

std::vector<uint16_t> block(int n, uint16_t first)
{
    std::vector<uint16_t> b{uint16_t(n)};
    for (int k = 0; k < n; k++) b.push_back(uint16_t(first + k));
    return b;
}

}  // namespace

// A stream that starts with any word and then 0: two FIFO reads after port-2
// polls, the warm-start count one higher (wrapping at 16 bits) and in ACC
// as its sign-extended word plus one, the branch to 0x8000; no data word
// but 0x0202 and the count changes, and what follows stays in the FIFO.
TEST_F(SlaveBootTest, AWarmStartReadsTwoWordsCountsAndEntersTheProgram)
{
    for (uint16_t count : {uint16_t(5), uint16_t(0x7FFF), uint16_t(0xFFFF)}) {
        SCOPED_TRACE(testing::Message() << "count " << count);
        start();
        c25_slave.data[WARM_STARTS] = count;
        for (int a = 0x0300; a < 0x0400; a++) c25_slave.data[a] = uint16_t(a * 7);
        while (c25_slave.pc != e2e::SLAVE_BOOT) ASSERT_EQ(c25_step(&c25_slave), 1);
        const std::vector<uint16_t> before(c25_slave.data, c25_slave.data + 0x10000);
        put({0x1234, 0, 0x0077, 0x0088});
        int word_polls = 0;
        while (c25_slave.pc != 0x8000 && steps++ < 1000) {
            word_polls += c25_slave.pc == FIFO_WAIT_WORD;
            ASSERT_EQ(c25_step(&c25_slave), 1) << c25_slave.error_text;
        }
        ASSERT_EQ(c25_slave.pc, 0x8000);
        EXPECT_EQ(c25_slave.data[WARM_STARTS], uint16_t(count + 1));
        EXPECT_EQ(c25_slave.acc, int32_t(int16_t(count)) + 1);
        EXPECT_EQ(idc.fifo_count, 2u) << "two words read";
        EXPECT_GE(word_polls, 2);
        for (int a = 0; a < 0x10000; a++) {
            if (a != 0x0202 && a != WARM_STARTS) {
                ASSERT_EQ(c25_slave.data[a], before[size_t(a)]) << "data " << a;
            }
        }
    }
}

// Full boots: a header (word 1 any, the start code, T, words 4-7) put at
// once, then upload blocks as the loader asks for them, or the copy of an
// image from page T of program memory (start code 1). Each case ends in the
// IDLE it names, in the time-out's failure loop, or waiting for a further
// block; program RAM 0x8000-0x8FFF then holds what the case expects (the
// self-test's pattern where nothing was written), and the block reads have
// polled port 2 the times it gives (n - 1 for a block of n words with its
// words waiting, 720,895 for a block that times out). Only an image boot
// sums the external ROM.
TEST_F(SlaveBootTest, FullBootsUploadOrCopyTheirProgram)
{
    const std::vector<uint16_t> pat = pattern();
    const std::vector<uint16_t>& rom = imgs().rom;
    enum End { UPLOADED, COPIED, TIMED_OUT, WAITING };
    // Program RAM expected: the pattern with `words` from 0x8000 on.
    auto over_pattern = [&](const std::vector<uint16_t>& words) {
        std::vector<uint16_t> r = pat;
        std::copy(words.begin(), words.begin() + std::min<size_t>(words.size(), 0x1000), r.begin());
        return r;
    };
    auto counting = [](int n, uint16_t first) {
        std::vector<uint16_t> w;
        for (int k = 0; k < n; k++) w.push_back(uint16_t(first + k));
        return w;
    };
    // An upload of T words that overshoots: 255 and 100 words (the remainder
    // wraps to -55), then 256 blocks of 255 and one of 201, in all T + 65,536
    // words: the address wraps the same way, so the last T words land again
    // on 0x8000 up.
    std::vector<std::vector<uint16_t>> overshoot{block(255, 0x1000), block(100, 0x2000)};
    for (int k = 0; k < 256; k++) overshoot.push_back(block(255, uint16_t(0x3000 + k)));
    overshoot.push_back(block(201, 0x7000));
    std::vector<uint16_t> overshoot_ram(0x1000);
    {
        uint16_t address = 0x8000;
        for (const auto& b : overshoot)
            for (size_t k = 1; k < b.size(); k++, address++)
                if (address >= 0x8000 && address <= 0x8FFF) overshoot_ram[address - 0x8000u] = b[k];
    }
    std::vector<uint16_t> long_block = block(1, 0x4444);
    for (int k = 0; k < 255; k++) long_block.push_back(uint16_t(0x5000 + k));
    // A length word n with 300 words behind it: for n 0 (compared as -1) and
    // 257 no low byte of port 2 matches, though it counts up to 300.
    auto claimed = [](uint16_t n) {
        std::vector<uint16_t> b = block(300, 0x6000);
        b[0] = n;
        return b;
    };
    // Image boots. Page 0: N is the reset branch's opcode 0xFF80, the words
    // from ROM 0x0001 on (0x1000 reads 0). Page 8: N is the pattern's first
    // word 0x0097, the pattern moved down one word. Page 3 (T 0x0013: only
    // the low four bits count) and page 15: N = 0 reads 0, 65,536 zero words;
    // page 15's source wraps to 0x0000 at the last word stored.
    std::vector<uint16_t> page0(rom.begin() + 1, rom.begin() + 0x1000);
    page0.push_back(0);
    std::vector<uint16_t> page8 = pat;
    std::copy(pat.begin() + 1, pat.begin() + 1 + 0x0097, page8.begin());
    std::vector<uint16_t> zeros(0x1000, 0), page15(0x1000, 0);
    page15[0x0FFF] = rom[0];
    struct Case {
        const char* what;
        std::vector<uint16_t> header;
        std::vector<std::vector<uint16_t>> blocks;
        End end;
        std::vector<uint16_t> ram;   // 0x8000-0x8FFF
        uint16_t remainder;          // 0x0207 at the end
        uint32_t left;               // words left in the FIFO
        uint64_t polls;              // port-2 polls of the block reads' time-out loops
    };
    const std::vector<Case> cases = {
        {"300 words in blocks of 255 and 45", {0x0007, 2, 300, 0x4444, 0x5555, 0x6666, 0x7777},
         {block(255, 0x1000), block(45, 0x2000)}, UPLOADED,
         over_pattern([&] { auto w = counting(255, 0x1000), v = counting(45, 0x2000); w.insert(w.end(), v.begin(), v.end()); return w; }()),
         0, 0, 254 + 44},
        {"a header of three words: the rest read as 0", {0x0007, 0xFFFF, 2}, {block(2, 0x1000)}, UPLOADED,
         over_pattern(counting(2, 0x1000)), 0, 0, 1},
        {"header words 8 and 9 drained", {0x0007, 2, 3, 0x4444, 0x5555, 0x6666, 0x7777, 0x0008, 0x0009},
         {block(3, 0x1000)}, UPLOADED, over_pattern(counting(3, 0x1000)), 0, 0, 2},
        {"blocks that overshoot wait on", {0x0007, 2, 300, 0, 0, 0, 0}, {block(255, 0x1000), block(100, 0x2000)},
         WAITING, over_pattern([&] { auto w = counting(255, 0x1000), v = counting(100, 0x2000); w.insert(w.end(), v.begin(), v.end()); return w; }()),
         uint16_t(-55), 0, 254 + 99},
        {"blocks that overshoot until the remainder is 0 again", {0x0007, 2, 300, 0, 0, 0, 0}, overshoot, UPLOADED,
         overshoot_ram, 0, 0, 254 + 99 + 256 * 254 + 200},
        {"a one-word block alone times out", {0x0007, 2, 1, 0, 0, 0, 0}, {block(1, 0x4444)}, TIMED_OUT, pat, 1, 1,
         TIMEOUT_POLLS},
        {"a one-word block with 255 more words behind it", {0x0007, 2, 1, 0, 0, 0, 0}, {long_block}, UPLOADED,
         over_pattern({0x4444}), 0, 255, 256},
        {"a block of length 0 times out", {0x0007, 2, 300, 0, 0, 0, 0}, {claimed(0)}, TIMED_OUT, pat, 300, 300,
         TIMEOUT_POLLS},
        {"a block of length 257 times out", {0x0007, 2, 300, 0, 0, 0, 0}, {claimed(257)}, TIMED_OUT, pat, 300, 300,
         TIMEOUT_POLLS},
        {"an image from page 0", {0x0007, 1, 0, 0, 0, 0, 0}, {}, COPIED, page0, 0, 0, 0},
        {"a header of two words: T read as 0, the image from page 0", {0x0007, 1}, {}, COPIED, page0, 0, 0, 0},
        {"an image from page 8", {0x0007, 1, 8, 0, 0, 0, 0}, {}, COPIED, page8, 8, 0, 0},
        {"an image from page 3", {0x0007, 1, 0x0013, 0, 0, 0, 0}, {}, COPIED, zeros, 0x0013, 0, 0},
        {"an image from page 15", {0x0007, 1, 15, 0, 0, 0, 0}, {}, COPIED, page15, 15, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c25_slave.data[WARM_STARTS] = 0x1111;
        put(c.header);
        run(c.blocks);
        if (HasFatalFailure()) return;
        const uint16_t pc = c25_slave.pc;
        switch (c.end) {
        case UPLOADED: EXPECT_TRUE(c25_slave.idle && pc == e2e::UPLOAD_IDLE + 1) << std::hex << pc; break;
        case COPIED: EXPECT_TRUE(c25_slave.idle && pc == e2e::IMAGE_IDLE + 1) << std::hex << pc; break;
        case TIMED_OUT: EXPECT_EQ(pc, e2e::FAIL_TIMEOUT); break;
        case WAITING:
            EXPECT_TRUE(!c25_slave.idle && pc >= FIFO_WAIT_WORD && pc < FIFO_READ_BLOCK) << std::hex << pc;
            break;
        }
        EXPECT_EQ(polls, c.polls);
        for (int k = 0; k < 0x1000; k++) ASSERT_EQ(c25_slave.prog[0x8000 + k], c.ram[size_t(k)]) << "program " << std::hex << 0x8000 + k;
        const std::vector<uint16_t>& h = c.header;
        EXPECT_EQ(c25_slave.data[START_CODE], h[1]) << "start code";
        EXPECT_EQ(c25_slave.data[BOOT_LENGTH], c.remainder);
        EXPECT_EQ(c25_slave.data[e2e::HEADER_WORD5], h.size() > 4 ? h[4] : 0) << "header word 5";
        EXPECT_EQ(c25_slave.data[e2e::HEADER_WORD7], h.size() > 6 ? h[6] : 0) << "header word 7";
        EXPECT_EQ(c25_slave.data[WARM_STARTS], 0) << "a full boot clears the warm-start count";
        // The external ROM's checksum, on an image boot only: 28,671 passes
        // of its loop, one for each word of 0x1000-0x7FFE in turn, then the
        // reference word 0x7FFF.
        EXPECT_EQ(ext_words, h[1] == 1 ? 28671u + 1u : 0u) << "start code " << h[1];
        EXPECT_TRUE(ext_in_order);
        EXPECT_EQ(idc.fifo_count, c.left);
    }
}

}  // namespace e2e_slave_boot_test
