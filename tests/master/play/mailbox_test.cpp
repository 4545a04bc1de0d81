// Mailbox requests and output words: every copy in one table.
#include "tests/master/play/play_fixture.h"

namespace mailbox_test {

namespace {

using namespace pt;

constexpr uint32_t HIT = 0x1009DE, GATE = 0x9002B6;

// Two independent traits: the counted kinds add 1 to the parameter while the countdown at HIT
// runs, the gated kinds first require a non-zero gate word. GATED has both traits, GATED_FIXED
// only the gate.
enum kind { FIXED, COUNTED, GATED, GATED_FIXED };
struct mailbox_copy {
    uint32_t entry;
    kind k;
    uint16_t param;   // fixed: the parameter; counted: the lower one
    int64_t insns;    // free mailbox, countdown 0
};
const mailbox_copy copies[] = {
    {0x00B29C, GATED, 0, 13},    {0x00B2EC, FIXED, 0, 8},    {0x00E89C, COUNTED, 2, 11},
    {0x00E8E4, FIXED, 1, 8},     {0x00E918, FIXED, 0, 8},    {0x011F4A, COUNTED, 2, 11},
    {0x011F92, FIXED, 1, 8},     {0x011FC6, FIXED, 0, 8},    {0x0148A6, COUNTED, 2, 11},
    {0x0148EE, FIXED, 1, 8},     {0x014922, FIXED, 0, 8},    {0x03DBD6, GATED_FIXED, 1, 10},
};

// The mailbox bytes (0xA00091, 93, 95, 97, 99) after a request.
struct box {
    uint8_t cmd, p0, param, p2, p3;
};
box read_box() { return {dp(0xA00091), dp(0xA00093), dp(0xA00095), dp(0xA00097), dp(0xA00099)}; }
// The 0x55 filler makes each byte that a request has to overwrite visible, including those it sets
// to 0.
void fill_box(uint8_t cmd) {
    for (uint32_t a = 0xA00091; a <= 0xA00099; a += 2) dp(a, 0x55);
    dp(0xA00091, cmd);
}

TEST_F(Play, MailboxCopiesPostTheirParameterOnlyIntoAFreeMailbox) {
    for (const mailbox_copy& m : copies) {
        for (uint8_t standing : {uint8_t(0), uint8_t(3)}) {
            // 0, 1 and 120 cover an expired countdown, its last tick and a running one; each
            // combination starts from fresh memory because a run changes both the mailbox and the
            // countdown.
            for (uint16_t countdown : {uint16_t(0), uint16_t(1), uint16_t(120)}) {
                fresh();
                fill_box(standing);
                set_w(HIT, countdown);
                set_w(GATE, 1);
                hx_fill_registers(qvm_cpu);
                hx_result r = run(m.entry);
                // Counting does not depend on the mailbox being free: with a command still
                // standing the countdown drops all the same.
                bool counts = (m.k == COUNTED || m.k == GATED) && countdown != 0;
                uint8_t param = uint8_t(m.param + (counts ? 1 : 0));
                box got = read_box();
                // A standing command is kept and only the command write is withheld; the parameter
                // bytes are replaced either way. A standing 3 therefore stays 3, with the new
                // parameter beside it.
                EXPECT_EQ(got.cmd, standing ? standing : 2) << std::hex << m.entry;
                EXPECT_EQ(got.p0, 0);
                EXPECT_EQ(got.param, param) << std::hex << m.entry << " " << countdown;
                EXPECT_EQ(got.p2, 0);
                EXPECT_EQ(got.p3, 8);
                EXPECT_EQ(w(HIT), counts ? countdown - 1 : countdown);
                // Word writes in the order 96, 98, 92, 94 and the command last.
                std::vector<uint32_t> order;
                // Writing the command last means that whoever sees it set finds the parameters
                // already in place.
                for (const hx_write_rec& wr : hx_writes)
                    if (wr.addr >= 0xA00090 && wr.addr <= 0xA00098) order.push_back(wr.addr);
                std::vector<uint32_t> want{0xA00096, 0xA00098, 0xA00092, 0xA00094};
                if (!standing) want.push_back(0xA00090);
                EXPECT_EQ(order, want) << std::hex << m.entry;
                std::set<uint32_t> outside = written();
                // HIT is removed because its value was checked above; after that, no address
                // besides the mailbox words may have been written.
                outside.erase(HIT);
                EXPECT_EQ(outside, std::set<uint32_t>(want.begin(), want.end()));
                if (m.k == FIXED || m.k == GATED_FIXED) {
                    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
                } else {
                    // The counted kinds work in D0.w and leave its upper half at the fill pattern
                    // 0x1111, while the fixed kinds use no register at all.
                    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u | param) << "the parameter in D0.w";
                    hx_expect_kept(qvm_cpu, 0xFE, 0x7F);
                }
                // Counting costs two more instructions and a withheld command saves one: entry
                // 0x00E89C takes 11, 13 while counting, and 12 when counting into an occupied
                // mailbox.
                int64_t units = m.insns + (counts ? 2 : 0) - (standing ? 1 : 0);
                EXPECT_EQ(r.insns, units) << std::hex << m.entry;
            }
        }
    }
}

// tst.w $9002B6; beq.s: both demo copies (blocks D and A) do nothing while
// the gate word is 0.
TEST_F(Play, DemoMailboxCopyDoesNothingWhileItsGateIsZero) {
    for (uint32_t entry : {0x00B29Cu, 0x03DBD6u}) {
        fresh();
        fill_box(0);
        set_w(HIT, 5);
        set_w(GATE, 0);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(entry);
        EXPECT_TRUE(written().empty()) << std::hex << entry;
        EXPECT_EQ(w(HIT), 5);
        hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
        // The gate test, the taken branch and the return make up the three instructions.
        EXPECT_EQ(r.insns, 3);
    }
}

TEST_F(Play, CountdownOfOneSendsTheHigherParameterOnceThenTheLowerOne) {
    set_w(HIT, 1);
    run(0x00E89C);
    EXPECT_EQ(dp(0xA00095), 3);
    EXPECT_EQ(w(HIT), 0);
    // Frees the mailbox so that the second request can post its command as the first did.
    dp(0xA00091, 0);
    run(0x00E89C);
    EXPECT_EQ(dp(0xA00095), 2);
}

// Each copy sends the low byte of one word and both bytes of another, the latter to two addresses
// two apart starting at lanes.
struct out_copy {
    uint32_t entry, word, pair, lanes;
};
const out_copy outs[] = {
    {0x00E864, 0x102200, 0x102202, 0xA00A04}, {0x00E880, 0x10C430, 0x10C432, 0xA00A04},
    {0x011F12, 0x102200, 0x102202, 0xA00A04}, {0x011F2E, 0x10C454, 0x10C456, 0xA00A04},
    {0x01486E, 0x102200, 0x102202, 0xA00A05}, {0x01488A, 0x10C918, 0x10C91A, 0xA00A05},
};

// The play states' copies write the odd lanes 0xA00A05/0xA00A07, which are kept.
TEST_F(Play, OutputWritersKeepTheOddByteOfTheWordAndLoseTheEvenLanes) {
    for (const out_copy& o : outs) {
        fresh();
        set_w(o.word, 0x1234);
        set_w(o.pair, 0x5678);
        dp(0xA00A05, 0x11);
        dp(0xA00A07, 0x22);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(o.entry);
        EXPECT_EQ(dp(0xA00A03), 0x34) << std::hex << o.entry;
        const bool odd = o.lanes & 1;
        // For odd lanes 0x5678 arrives as 0x56 and 0x78. For even ones the writes do take place,
        // as the address set below shows, but the odd bytes keep 0x11 and 0x22.
        EXPECT_EQ(dp(0xA00A05), odd ? 0x56 : 0x11) << "even lanes are dropped";
        EXPECT_EQ(dp(0xA00A07), odd ? 0x78 : 0x22);
        EXPECT_EQ(qv_a(qvm_cpu, 0), o.lanes);
        // The pair is loaded last, so D0.w ends as 0x5678, and A0 is left pointing at the lanes.
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11115678u);
        hx_expect_kept(qvm_cpu, 0xFE, 0x7E);
        EXPECT_EQ(written(), (std::set<uint32_t>{0xA00A02, o.lanes, o.lanes + 2}));
        EXPECT_EQ(r.insns, 5);
    }
}

}  // namespace

}  // namespace mailbox_test
