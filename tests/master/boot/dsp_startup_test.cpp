// The DSP start-up sequence, its re-initialisation, the serial lists, the
// banked RAM and the polygon upload (control sequence), against the board's
// DSP windows and a fake master DSP boot code.
#include <utility>

#include "tests/master/dsp_fixture.h"

namespace dsp_startup_test {

namespace {

using namespace dt;

class DspStartup : public ::testing::Test {
protected:
    void SetUp() override {
        fresh_board();
        ASSERT_TRUE(register_all());
        rom_tables();
        // Status register with the supervisor bit set and the interrupt mask at 7.
        qv_sr_set(qvm_rt, 0x2700);
    }
    // Writes to the sub-CPU control, the hold line and the DSP control register, in order.
    static std::vector<std::pair<uint32_t, uint32_t>> control_log() {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        // The three addresses share one list, because the order between them is part of what is
        // tested.
        for (const hx_write_rec& r : hx_writes)
            if (r.addr == 0x1E2000 || r.addr == 0x1E4000 || r.addr == 0x400000) v.push_back({r.addr, r.value});
        return v;
    }
};

// The serial lists of the fixture ({2, 2}, {1, 1}, {3, 5}) from the preset 0x800F.
const uint32_t SERIAL_WRITES[] = {
    0x800E, 0x800A, 0x800E, 0x800F, 0x800B, 0x800F,                           // clock bit 2: 0, 1
    0x800F, 0x800D, 0x800F,                                                   // clock bit 1: 1
    0x800F, 0x8007, 0x800F, 0x800E, 0x8006, 0x800E, 0x800F, 0x8007, 0x800F,   // clock bit 3: 1, 0, 1
};

TEST_F(DspStartup, ColdStartSequenceAgainstTheFakeDspEndsInComplete) {
    fake_dsp dsp;
    hx_result r = run_with(0x00261A, &dsp, 4096);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.fatal, 0);

    // Preset of the control register, then the sub-CPU control, the hold line down and up again,
    // and the sub-CPU control once more. The serial lists come only after that.
    std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x400000, 0x800F}, {0x1E2000, 1}, {0x1E4000, 0}, {0x1E4000, 1}, {0x1E2000, 5}};
    for (uint32_t v : SERIAL_WRITES) want.push_back({0x400000, v});
    // The first three values drop and raise bit 4 around the polygon upload. Then 0x803E clears
    // bit 0 and sets bit 5 for bank 1, and 0x801E clears bit 5 for bank 0.
    for (uint32_t v : {0x801Fu, 0x800Fu, 0x801Fu, 0x803Eu, 0x801Eu}) want.push_back({0x400000, v});
    EXPECT_EQ(control_log(), want);

    // The exchange: CHECK LESS, both programs, COMPLETE; the RAM test passed.
    EXPECT_EQ(status_text(0x200054, 12), "COMPLETE    ");
    EXPECT_EQ(status_text(0x200024, 10), "CHECK LESS");
    EXPECT_EQ(w(0x200074), 0x4F4B);
    EXPECT_EQ(dsp.prog_a, (std::vector<uint16_t>{0x1111, 0x2222, 0x3333}));
    EXPECT_EQ(dsp.prog_b, (std::vector<uint16_t>{0x4444, 0x5555}));
    // The list banks.
    EXPECT_EQ(w(0x200200), 4);
    EXPECT_EQ(w(0x200202), 0xFFFF);
    EXPECT_EQ(w(0x200204), 0);
    EXPECT_EQ(w(0x200206), 1);
    // The two list banks lie 0x4000 apart and get the same contents: 19 words at the start and 14
    // words at +0x40.
    for (uint32_t i = 0; i < 19; i++) {
        EXPECT_EQ(w(0x208000 + 2 * i), 0xA000 + i);
        EXPECT_EQ(w(0x20C000 + 2 * i), 0xA000 + i);
    }
    for (uint32_t i = 0; i < 14; i++) {
        EXPECT_EQ(w(0x208040 + 2 * i), 0xB000 + i);
        EXPECT_EQ(w(0x20C040 + 2 * i), 0xB000 + i);
    }
    // Work RAM receives the second half of the 14-word list, words 7 to 13.
    for (uint32_t i = 0; i < 7; i++) EXPECT_EQ(w(0x10D334 + 2 * i), 0xB007 + i);
    EXPECT_EQ(w(0x208200), 0xFFFF);
    EXPECT_EQ(w(0x20C200), 0xFFFF);
    // Polygon stream 0, the shadow, the banked RAM (bank 1 first, then bank 0).
    EXPECT_EQ(w(0x1008F0), 0x801E);
    EXPECT_EQ(w(0x1008F4), 0);
    const uint8_t group[6] = {0x80, 0x01, 2, 3, 4, 5};
    for (int i = 0; i < 6; i++) EXPECT_EQ(idc.polytab[i], group[i]);
    for (uint32_t b = 0; b < 2; b++)
        for (uint32_t i = 0; i < 1024; i++) ASSERT_EQ(idc.bank[b][i] & 0xFF, bank_byte(i)) << b << " " << i;
    // The final contents of the banks cannot show which was filled first, so the writes are
    // counted up to each bank's control write. 0x803E must come before the first of them and
    // 0x801E after 1,024. Both values occur once in the sequence above, so each check applies to
    // one place.
    int bank_writes = 0;
    for (const hx_write_rec& rec : hx_writes) {
        if (rec.addr >= 0x480000 && rec.addr < 0x480800) bank_writes++;
        if (rec.addr == 0x400000 && rec.value == 0x801E) {
            EXPECT_EQ(bank_writes, 1024) << "bank 0 after bank 1";
        }
        if (rec.addr == 0x400000 && rec.value == 0x803E) {
            EXPECT_EQ(bank_writes, 0);
        }
    }
    EXPECT_EQ(bank_writes, 2048);
}

TEST_F(DspStartup, CheckMode2LeavesTheBankedRamAlone) {
    // SetUp has already registered the real routine at 0x034E60. The board is made afresh so that
    // the stub can take that address, and the ROM tables are then loaded again.
    fresh_board();
    // master_dsp_start as a stub whose boot left check mode 2.
    ASSERT_TRUE(register_except(master_dsp_startup_fns, master_dsp_startup_fns_n, {0x034E60}));
    ASSERT_TRUE(hx_register(qvm_rt, master_dsp_control_fns, master_dsp_control_fns_n));
    hx_stub(qvm_rt, 0x034E60, [] { set_w(0x200102, 2); });
    rom_tables();
    hx_result r = run_with(0x00261A, nullptr);
    ASSERT_TRUE(r.returned);
    for (const hx_write_rec& rec : hx_writes) {
        EXPECT_FALSE(rec.addr >= 0x480000 && rec.addr < 0x480800) << std::hex << rec.addr;
        if (rec.addr == 0x400000) {
            // Bit 5 is the one that selects bank 1 in the full sequence.
            EXPECT_EQ(rec.value & 0x20, 0u);
        }
    }
    // The sequence ends with the polygon upload's last write; the bank values 0x803E and 0x801E do
    // not follow.
    EXPECT_EQ(control_log().back(), (std::pair<uint32_t, uint32_t>{0x400000, 0x801F}));
    EXPECT_EQ(w(0x1008F0), 0x801F) << "the last serial bit was 1";
}

TEST_F(DspStartup, RestartLeavesSubCpusAndLowDspRamAlone) {
    for (uint32_t i = 0; i < 0x100; i++) board_mem.dspram[i] = uint16_t(0x7700 + i);
    // Bits 4 and 5 are set in the shadow beforehand, yet the first control write must be 0x800F:
    // the restart begins from the preset and not from the old shadow.
    set_w(0x1008F0, 0x803F);
    hx_fill_registers(qvm_cpu);
    hx_result r = run_with(0x0350D0, nullptr);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    for (const hx_write_rec& rec : hx_writes) {
        EXPECT_NE(rec.addr, 0x1E2000u);
        EXPECT_NE(rec.addr, 0x1E4000u);
        // The words below 0x200200 stay untouched, while the list bank words from there on are set
        // up again, as the checks at the end show.
        EXPECT_FALSE(rec.addr >= 0x200000 && rec.addr < 0x200200) << std::hex << rec.addr;
        EXPECT_FALSE(rec.addr >= 0x480000 && rec.addr < 0x480800) << std::hex << rec.addr;
    }
    std::vector<std::pair<uint32_t, uint32_t>> want = {{0x400000, 0x800F}};
    for (uint32_t v : SERIAL_WRITES) want.push_back({0x400000, v});
    // Bit 0 is already clear during this upload, unlike in the cold start, where it goes to 0 only
    // with the bank writes.
    for (uint32_t v : {0x801Eu, 0x800Eu, 0x801Eu}) want.push_back({0x400000, v});
    EXPECT_EQ(control_log(), want);
    EXPECT_EQ(w(0x1008F0), 0x801E);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0x801E);
    EXPECT_EQ(qv_d(qvm_cpu, 7), 0xFFFFFFFFu);
    EXPECT_EQ(w(0x200206), 1);
    EXPECT_EQ(w(0x208200), 0xFFFF);
    EXPECT_EQ(w(0x20C200), 0xFFFF);
}

TEST_F(DspStartup, SerialListSendsLowBitsFirstAndRestoresD0ToD4AsWords) {
    set_w(0x1008F0, 0x800F);
    const uint32_t in[5] = {0x1234ABCD, 0x00007FFF, 0xFFFF0001, 0x87658000, 0x0000FFFF};
    // The registers come back through a word-sized restore, which sign-extends on the 68000:
    // 0x1234ABCD becomes 0xFFFFABCD and 0xFFFF0001 becomes 0x00000001. Callers lose the upper
    // halves.
    const uint32_t out[5] = {0xFFFFABCD, 0x00007FFF, 0x00000001, 0xFFFF8000, 0xFFFFFFFF};
    for (int i = 0; i < 5; i++) qv_set_d(qvm_cpu, i, in[i]);
    hx_result r = run_with(0x0355C8, nullptr);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    // The first nine writes belong to the other two lists. In the pair {3, 5}, 3 is the number of
    // bits and 5 is binary 101, sent as 1, 0, 1. A bit takes three writes: data in bit 0 with the
    // clock high, the clock low, the clock high again.
    std::vector<uint32_t> want(std::begin(SERIAL_WRITES) + 9, std::end(SERIAL_WRITES));
    EXPECT_EQ(writes(0x400000), want) << "a pair {3, 5}: nine control writes";
    EXPECT_EQ(w(0x1008F0), 0x800F) << "bit 0 set by the last data bit";
    for (int i = 0; i < 5; i++) EXPECT_EQ(qv_d(qvm_cpu, i), out[i]) << "d" << i;
    // The list is one pair of words and an end word, six bytes together.
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x035678u + 6) << "past the end word";
}

TEST_F(DspStartup, ControlWritePulsesBit4AroundTheStream) {
    // The select value is a byte offset in steps of 4, so 4 means stream 1. The second case puts
    // 0xFFFF at bytes 2 and 3 of a six-byte group: it ends a stream only where a new group would
    // start.
    struct {
        const char* what;
        uint16_t select;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"one group", 0, {0x80, 0x01, 2, 3, 4, 5}},
        {"0xFFFF inside a group is data", 4, {0x00, 0x11, 0xFF, 0xFF, 0x22, 0x33, 0x80, 0x44, 5, 6, 7, 8}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        // A filler that differs from the byte after either stream makes a write past the end
        // visible.
        std::memset(idc.polytab, 0xEE, 32);
        set_w(0x1008F0, 0x800E);
        set_w(0x1008F4, k.select);
        hx_result r = run_with(0x034FBE, nullptr);
        ASSERT_TRUE(r.returned);
        EXPECT_EQ(writes(0x400000), (std::vector<uint32_t>{0x801E, 0x800E, 0x801E}));
        EXPECT_EQ(w(0x1008F0), 0x801E);
        // The bytes all go to the one address 0x440001, while the board moves on through the table
        // by itself.
        EXPECT_EQ(writes(0x440001).size(), k.bytes.size());
        for (size_t i = 0; i < k.bytes.size(); i++) EXPECT_EQ(idc.polytab[i], k.bytes[i]) << i;
        EXPECT_EQ(idc.polytab[k.bytes.size()], 0xEE) << "nothing past the stream";
        EXPECT_EQ(idc.poly_addr, 0u) << "the last control write resets the table address";
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0x801E);
        // A0 stops on the end word instead of behind it. The fixture's streams are 0x100 bytes
        // apart, so the second case ends at STREAMS + 0x100 + 12.
        EXPECT_EQ(qv_a(qvm_cpu, 0), STREAMS + 0x100u * (k.select / 4) + k.bytes.size());
        EXPECT_EQ(qv_a(qvm_cpu, 1), 0x440001u);
        EXPECT_EQ(writes(0x1E6000).size(), k.bytes.size() / 6) << "a watchdog write per group";
    }
}

TEST_F(DspStartup, ControlResetPicksTheStreamByTheArenaBitsWithInterruptsMasked) {
    struct {
        uint16_t arena;
        uint16_t select;   // the fixture's selector word (bits 2-4 of the arena word)
    } cases[] = {{0x0004, 12}, {0xFFE3, 8}, {0x001C, 36}, {0x0010, 24}};
    // Bits 2 to 4 of the arena word form an index, and the fixture's selector is 8 + 4 * index:
    // 0x0004 has index 1 and gives 12, 0x001C has index 7 and gives 36. 0xFFE3 has the other bits
    // set and index 0, so it shows that they are masked off.
    for (auto k : cases) {
        SCOPED_TRACE(k.arena);
        SetUp();
        set_w(0x901D80, k.arena);
        set_w(0x1008F0, 0x801E);
        qv_sr_set(qvm_rt, 0x2000);
        // -1 cannot be a mask value, so the check below fails if the stub is not reached.
        int mask_during = -1;
        hx_result r0 = run_with(0x035058, nullptr);   // real upload first
        ASSERT_TRUE(r0.returned);
        EXPECT_EQ(w(0x1008F4), k.select);
        // The low bits of the first byte carry the stream number; a selector of 12 gives 0x83.
        EXPECT_EQ(idc.polytab[0], uint8_t(0x80 | (k.select / 4))) << "first byte of the chosen stream";
        EXPECT_EQ(writes(0x1E2000), std::vector<uint32_t>{7});
        EXPECT_EQ(qv_sr_get(qvm_rt), 0x2000) << "mask 0, other bits kept";
        // The mask while the upload runs, with the upload as a stub.
        fresh_board();
        // The real upload leaves no trace of the mask, so a stub takes its place and reads bits 8
        // to 10 of the status register at the moment of the call.
        ASSERT_TRUE(register_except(master_dsp_control_fns, master_dsp_control_fns_n, {0x034FBE}));
        hx_stub(qvm_rt, 0x034FBE, [&] { mask_during = (qv_sr_get(qvm_rt) >> 8) & 7; });
        rom_tables();
        qv_sr_set(qvm_rt, 0x2700);
        ASSERT_TRUE(run_with(0x035058, nullptr).returned);
        EXPECT_EQ(mask_during, 7);
        EXPECT_EQ(qv_sr_get(qvm_rt), 0x2000) << "mask 0 even when it was 7";
    }
}

}  // namespace

}  // namespace dsp_startup_test
