// The replay recorder (one 64-byte entry a frame into the ring at 0x906E00)
// and the press log that shares its position long 0x906D02.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// The tests run the recorder, the play back, the press log and its room warning as routines of the
// master board, then compare memory, registers and instruction counts. Recorder and log share the
// memory from 0x906E00 and the position long, but the recorder reads that long as an offset from
// the ring's start and the log as a full address, so a test has to set it to suit the routine it
// runs. Play back keeps its own position. fresh() comes first and registers both function tables,
// and only then are the inputs poked.
extern const qv_fn_desc master_replay_rec_fns[];
extern const uint32_t master_replay_rec_fns_n;
extern const qv_fn_desc master_replay_play_fns[];
extern const uint32_t master_replay_play_fns_n;

namespace replay_rec_test {

namespace {

constexpr uint32_t SP = 0x10F000, RECORD = 0x00B7A4, LOG_ADD = 0x00B8CA, LOG_WARN = 0x00B90E;
// The ring is 512 slots of 64 bytes, 0x906E00 up to 0x90EE00. The log ends earlier: 0x909600 -
// 0x906E00 = 0x2800 bytes, which is 1280 entries of 8 bytes.
constexpr uint32_t POS = 0x906D02, RING = 0x906E00, LOG_END = 0x909600;

uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
uint32_t peekl(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
void pokel(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }

// ASSERT_TRUE needs a function that returns void. A failed registration leaves this helper, not
// the test that called it.
void fresh() {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_replay_rec_fns, master_replay_rec_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_replay_play_fns, master_replay_play_fns_n));
}
// The read position is an offset like the recorder's, so the round trip gives both the same value
// to play the slot it has just recorded.
constexpr uint32_t PLAY = 0x010B9E, READ_POS = 0x10C460;

// The words one entry is made of, each a different value; the first object
// record at the signed offset 0xF800 (below 0x904000).
constexpr uint32_t OBJ = 0x904000 - 0x800;
// The order is the order inside the entry: word i lands at +4 + 2 * i, so these eleven fill +4 to
// +25. Moving one here breaks the comparison by index.
const uint32_t own_words[] = {0x100100, 0x100102, 0x100106, 0x103A00, 0x103A02, 0x103A04,
                              0x103A20, 0x103A22, 0x103A24, 0x100876, 0x901D02};
// Offsets inside the object record, again in entry order: they fill +26 to +47. Offset 34 comes
// last and so ends up at +46, the last word the recorder writes.
const uint32_t rec_fields[] = {0, 2, 10, 24, 26, 28, 48, 50, 52, 58, 34};
void scene() {
    for (uint32_t i = 0; i < std::size(own_words); i++) poke(own_words[i], 0x1100 + i);
    // The offset is sign-extended before it is added: 0xF800 is -0x800 and gives 0x903800. Read as
    // unsigned it would point to 0x913800.
    poke(0x900A10, 0xF800);
    for (uint32_t i = 0; i < 64; i += 2) poke(OBJ + i, 0x2200 + i);
}

TEST(ReplayRecord, OneEntryOfEventsControlsAndWords) {
    fresh();
    scene();
    poke(0x906D20, 7);        // event 0
    // Event n has its word at 0x906D20 + 2 * n, here 0x12 / 2 = 9. The value has only its top bit
    // set, so the whole word must be tested for non-zero, not just its low byte.
    poke(0x906D32, 0x8000);   // event 9
    poke(0x906D40, 0xFFFD);   // code 5 (low three bits)
    poke(0x906D42, 0x000B);   // code 3
    poke(0x100180, 0xFFF0);
    poke(0x100182, 0x0070);
    poke(0x100184, 0x0080);
    poke(0x100186, 0x0000);
    pokel(POS, 0x0140);
    const uint32_t e = RING + 0x140;
    // A pattern in the last 16 bytes of the slot, which must survive because an entry fills only
    // 48 of its 64 bytes.
    for (uint32_t i = 48; i < 64; i += 2) poke(e + i, 0xEEEE);
    hx_fill_registers(qvm_cpu);
    hx_writes.clear();
    hx_result r = hx_run_returning(qvm_rt, RECORD, SP);
    // Bits 0 and 9 are the two events, code 5 sits at bit 10 and code 3 at bit 13: 1 + 0x200 +
    // 0x1400 + 0x6000 = 0x7601.
    EXPECT_EQ(peek(e + 0), 0x7601u);
    // Bits 4-7 of each control word, the first control in the lowest nibble: F, 7, 8, 0 pack to
    // 0x087F.
    EXPECT_EQ(peek(e + 2), 0x087Fu);
    for (uint32_t i = 0; i < std::size(own_words); i++) EXPECT_EQ(peek(e + 4 + 2 * i), 0x1100 + i) << i;
    for (uint32_t i = 0; i < std::size(rec_fields); i++) EXPECT_EQ(peek(e + 26 + 2 * i), 0x2200 + rec_fields[i]) << i;
    for (uint32_t i = 48; i < 64; i += 2) EXPECT_EQ(peek(e + i), 0xEEEEu);
    EXPECT_EQ(peek(0x906D20), 0u);
    EXPECT_EQ(peek(0x906D32), 0u);
    EXPECT_EQ(peekl(POS), 0x0180u);
    // only the entry's 48 bytes, the two event words set and the long
    std::set<uint32_t> want = {0x906D20, 0x906D32, POS};
    for (uint32_t i = 0; i < 48; i += 2) want.insert(e + i);
    // The stack area around SP is left out, as the call itself may write there. A long write
    // counts once, under its first address, which is why the position appears as a single entry.
    EXPECT_EQ(hx_written_outside(SP - 0x100, SP + 4), want);
    // d0 the new offset, d7's low word spent, a2 the records' base; d3, d5, d6,
    // a3-a6 kept; two events cost two units each
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x0180u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFFu);
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x904000u);
    hx_expect_kept(qvm_cpu, 0x68, 0x78);
    // Each event found set adds two instructions for clearing it, so the two events here make 117
    // into 121.
    EXPECT_EQ(r.insns, 117 + 2 * 2);
}

// The position long: the ring's last entry wraps to 0; an address (the press
// log's) or an offset reaching 0x90FF00 writes nothing, clears no event and
// leaves the long.
TEST(ReplayRecord, PositionsWrapAndOutOfRing) {
    // The new position is (pos + 64) & 0x7FFF, while the bound is checked on the address: 0x906E00
    // + 0x90C0 = 0x90FEC0 is still written and the next position is 0x9100 & 0x7FFF = 0x1100. One
    // slot further, 0x906E00 + 0x9100 = 0x90FF00, is refused.
    struct {
        uint32_t pos;
        bool writes;
        uint32_t next;
    } cases[] = {
        {0x0000, true, 0x0040},      {0x7FC0, true, 0x0000},     {0x90C0, true, 0x1100},
        {0x9100, false, 0x9100},     {0x00906E00, false, 0x00906E00},   {0x01000000, false, 0x01000000},
    };
    for (auto& k : cases) {
        fresh();
        scene();
        poke(0x906D24, 1);   // event 2
        pokel(POS, k.pos);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvm_rt, RECORD, SP);
        EXPECT_EQ(peekl(POS), k.next) << std::hex << k.pos;
        // An event is cleared only together with the entry that holds it, so a refused frame
        // leaves it pending.
        EXPECT_EQ(peek(0x906D24), k.writes ? 0u : 1u) << std::hex << k.pos;
        std::set<uint32_t> w = hx_written_outside(SP - 0x100, SP + 4);
        if (!k.writes) {
            EXPECT_TRUE(w.empty()) << std::hex << k.pos;
            EXPECT_EQ(r.insns, 6);   // five and the rts it jumps to
            continue;
        }
        const uint32_t e = RING + k.pos;
        EXPECT_EQ(peek(e), 0x0004u) << std::hex << k.pos;
        EXPECT_EQ(peek(e + 4), 0x1100u);
        EXPECT_EQ(peek(e + 46), 0x2200u + 34);
        EXPECT_TRUE(w.count(e + 46) && !w.count(e + 48)) << std::hex << k.pos;
    }
}

TEST(ReplayRecord, FiveHundredTwelveFramesFillTheRingOnce) {
    fresh();
    hx_log_writes(false);
    int id_count = 0;
    uint32_t lo = 0xFFFFFFFF, hi = 0;
    // The watch reaches past the ring's end at 0x90EE00, so a write beyond the last slot would
    // raise hi and fail the test.
    hx_watch(qvm_rt, HX_WRITES, RING, 0x910000, [&](const hx_access& a) {
        id_count++;
        lo = std::min(lo, a.addr);
        hi = std::max(hi, a.addr + a.size);
    });
    for (int f = 0; f < 513; f++) {
        // This word is stored at +4 of the entry and serves as a frame number that tells which
        // frame wrote a slot last.
        poke(0x100100, f);
        hx_run_returning(qvm_rt, RECORD, SP);
    }
    EXPECT_EQ(lo, RING);
    // Slot 511 starts at 0x906E00 + 511 * 64 = 0x90EDC0. The highest write ends 48 bytes into it.
    EXPECT_EQ(hi, 0x90EDC0u + 48);
    EXPECT_EQ(id_count, 513 * 24);
    EXPECT_EQ(peek(RING + 4), 512u);   // the 513th frame overwrote the first
    EXPECT_EQ(peek(0x90EDC0 + 4), 511u);
    EXPECT_EQ(peekl(POS), 0x40u);
}

// ---- play back --------------------------------------------------------------

// A frame recorded and played back: the words come back (the controls as
// their bits 4-7, signed, times 16), the height -75 and the first record
// made active.
TEST(ReplayPlay, RoundTrip) {
    fresh();
    scene();
    poke(0x906D24, 1);
    poke(0x906D40, 2);
    poke(0x100180, 0x0070);   // 7 -> 112
    poke(0x100182, 0xFFF0);   // 15 -> -16
    poke(0x100184, 0x0083);   // 8 -> -128
    poke(0x100186, 0xFF9F);   // 9 -> -112
    // The last slot, so that recording and playing back both have to wrap to 0.
    pokel(POS, 0x7FC0);
    hx_run_returning(qvm_rt, RECORD, SP);
    // everything the entry restores, wiped
    for (uint32_t a : own_words) poke(a, 0);
    // The word at 0x900A10 is not wiped: play back still needs it to find the record it restores.
    for (uint32_t i = 0; i < 64; i += 2) poke(OBJ + i, 0);
    // 0x5555 cannot come out of play back, whose control values are multiples of 16, so a control
    // left alone would show.
    for (uint32_t a : {0x100180, 0x100182, 0x100184, 0x100186}) poke(a, 0x5555);
    pokel(READ_POS, 0x7FC0);
    hx_fill_registers(qvm_cpu);
    hx_writes.clear();
    hx_result r = hx_run_returning(qvm_rt, PLAY, SP);
    EXPECT_EQ(peek(0x10C45C), 0x0004u | 2u << 10);
    // The nibbles 7, F, 8, 9 from the lowest up. The low four bits of 0x0083 and 0xFF9F are lost
    // in recording, so those controls return as -128 and -112.
    EXPECT_EQ(peek(0x10C45E), 0x98F7u);
    EXPECT_EQ(peek(0x100180), 112u);
    EXPECT_EQ(peek(0x100182), 0xFFF0u);
    EXPECT_EQ(peek(0x100184), 0xFF80u);
    EXPECT_EQ(peek(0x100186), 0xFF90u);
    for (uint32_t i = 0; i < std::size(own_words); i++) EXPECT_EQ(peek(own_words[i]), 0x1100 + i) << i;
    for (uint32_t i = 0; i < std::size(rec_fields); i++)
        EXPECT_EQ(peek(OBJ + rec_fields[i]), 0x2200 + rec_fields[i]) << rec_fields[i];
    EXPECT_EQ(peek(0x100104), 0xFFB5u);
    // Offset 20 is not among the recorded fields and was wiped above, so this value is set by play
    // back itself.
    EXPECT_EQ(peek(OBJ + 20), 6u);
    EXPECT_EQ(peekl(READ_POS), 0u);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0u);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x90EDC0u + 48);
    EXPECT_EQ(qv_a(qvm_cpu, 1), 0x103A20u);
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x904000u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0xF800u);
    hx_expect_kept(qvm_cpu, 0xEC, 0x78);   // d0, d1, d4, a0-a2 changed
    EXPECT_EQ(r.insns, 55);
}

// Each nibble is a signed four-bit number times 16, range -128 to 112, the lowest one for
// 0x100180. 0x8F70 gives 0, 7 * 16 = 112, -1 * 16 = 0xFFF0 and -8 * 16 = 0xFF80.
TEST(ReplayPlay, ControlWordNibbles) {
    struct {
        uint16_t word, c0, c1, c2, c3;
    } cases[] = {
        {0x8F70, 0, 112, 0xFFF0, 0xFF80},
        {0x7F08, 0xFF80, 0, 0xFFF0, 112},
        {0x0000, 0, 0, 0, 0},
        {0xFFFF, 0xFFF0, 0xFFF0, 0xFFF0, 0xFFF0},
    };
    for (auto& k : cases) {
        fresh();
        pokel(READ_POS, 0x1000);
        poke(RING + 0x1000 + 2, k.word);
        hx_run_returning(qvm_rt, PLAY, SP);
        EXPECT_EQ(peek(0x100180), k.c0) << std::hex << k.word;
        EXPECT_EQ(peek(0x100182), k.c1) << std::hex << k.word;
        EXPECT_EQ(peek(0x100184), k.c2) << std::hex << k.word;
        EXPECT_EQ(peek(0x100186), k.c3) << std::hex << k.word;
    }
}

TEST(ReplayPlay, FiveHundredTwelveFramesComeBackToTheStart) {
    fresh();
    hx_log_writes(false);
    pokel(READ_POS, 0x2340);
    for (int i = 0; i < 511; i++) hx_run_returning(qvm_rt, PLAY, SP);
    // 0x2340 + 511 * 64 = 0xA300, and masked to the ring's 0x8000 bytes that is 0x2300, one slot
    // short of the start.
    EXPECT_EQ(peekl(READ_POS), 0x2300u);
    hx_run_returning(qvm_rt, PLAY, SP);
    EXPECT_EQ(peekl(READ_POS), 0x2340u);
}

TEST(ReplayPlay, ResultPoseStore) {
    // The index is a byte offset added to 0x10C476. The routine writes four words there and does
    // not move the index itself.
    for (uint16_t index : {0x0000, 0x0070}) {
        fresh();
        poke(0x900A10, 0x0300);
        poke(0x904300 + 0, 11);
        poke(0x904300 + 2, 22);
        poke(0x904300 + 10, 33);
        poke(0x107880 + 0x300 + 72, 44);
        poke(0x10C8FA, index);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvm_rt, 0x0110A4, SP);
        const uint32_t e = 0x10C476 + index;
        EXPECT_EQ((std::vector<uint32_t>{peek(e), peek(e + 2), peek(e + 4), peek(e + 6)}),
                  (std::vector<uint32_t>{11, 22, 33, 44}));
        EXPECT_EQ(hx_written_outside(SP - 0x100, SP + 4), (std::set<uint32_t>{e, e + 2, e + 4, e + 6}));
        EXPECT_EQ(qv_a(qvm_cpu, 0), e + 8);
        EXPECT_EQ(r.insns, 10);
    }
}

// ---- press log --------------------------------------------------------------

void log_scene() {
    poke(0x901D80, 0x0C);
    poke(0x900210, 3);
    poke(0x900216, 0x0200);
    // The entry's last word is read at +38 of the record whose offset is in 0x900216, here
    // 0x904200 + 38.
    poke(0x904000 + 0x200 + 38, 0x0005);
}

// Only the low four bits count as a press, so 0x0030 logs nothing. The end is compared as an
// unsigned address: 0xFFFFFFF0 is past it, though as a signed number it would lie below.
TEST(PressLog, AnEntryPerNewPressUpToTheLogsEnd) {
    struct {
        uint16_t pressed;
        uint32_t pos;
        bool entry;
    } cases[] = {
        {0x0001, 0x00906E00, true},  {0x0008, 0x009095F8, true},  {0x0030, 0x00906E00, false},
        {0x0001, 0x00909600, false}, {0x000F, 0x00909602, false}, {0x0002, 0xFFFFFFF0, false},
    };
    for (auto& k : cases) {
        fresh();
        log_scene();
        poke(0x100A02, k.pressed);
        pokel(POS, k.pos);
        hx_fill_registers(qvm_cpu);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvm_rt, LOG_ADD, SP);
        std::set<uint32_t> w = hx_written_outside(SP - 0x100, SP + 4);
        const bool pressed = (k.pressed & 0xF) != 0;
        if (!k.entry) {
            // a press past the end marks 0x906D00 and nothing else
            EXPECT_EQ(w, pressed ? std::set<uint32_t>{0x906D00} : std::set<uint32_t>{}) << std::hex << k.pos;
            EXPECT_EQ(peekl(POS), k.pos);
            EXPECT_EQ(r.insns, pressed ? 6 : 4);
            continue;
        }
        EXPECT_EQ(w, (std::set<uint32_t>{0x906D00, k.pos, k.pos + 2, k.pos + 4, k.pos + 6, POS})) << std::hex << k.pos;
        EXPECT_EQ(peek(0x906D00), 1u);
        // The first word is 1 for the press 0x0008 as well, so it is not a copy of the pressed
        // bits.
        EXPECT_EQ(peek(k.pos), 1u);
        EXPECT_EQ(peek(k.pos + 2), 0x0Cu);
        EXPECT_EQ(peek(k.pos + 4), 3u);
        EXPECT_EQ(peek(k.pos + 6), 5u);
        EXPECT_EQ(peekl(POS), k.pos + 8);
        EXPECT_EQ(r.insns, 13);
        hx_expect_kept(qvm_cpu, 0xEE, 0x7A);   // d0, d4, a0, a2 changed
    }
}

TEST(PressLog, StopsAtTheLogsEndAfter1280Entries) {
    fresh();
    log_scene();
    hx_log_writes(false);
    poke(0x100A02, 1);
    pokel(POS, 0x00906E00);
    int past = 0;
    // Any write at or after the log's end is counted. The 20 calls beyond the 1280th must add
    // none.
    hx_watch(qvm_rt, HX_WRITES, LOG_END, 0x910000, [&](const hx_access&) { past++; });
    for (int i = 0; i < 1300; i++) hx_run_returning(qvm_rt, LOG_ADD, SP);
    EXPECT_EQ(past, 0);
    EXPECT_EQ(peekl(POS), LOG_END);
    EXPECT_EQ(peek(LOG_END - 8), 1u);
    EXPECT_EQ(peek(LOG_END - 2), 5u);
}

// The room left is divided by 360, and a request needs a quotient of at most 5 and a small
// remainder: 1 still passes, 6 does not. When the quotient passes, the two halves of D0 are
// swapped, so 1801 bytes leave 0x00050001, while 2160 bytes leave the plain quotient 6. Past the
// end, -8 as an unsigned number gives a quotient beyond 16 bits, and the 68000 then leaves the
// register unchanged.
TEST(PressLog, WarningWhenLittleRoomIsLeft) {
    struct {
        uint32_t pos;
        bool request;
        uint32_t d0;
    } cases[] = {
        {LOG_END - 1800, true, 0x00050000},   // 5 steps, 0 over
        {LOG_END - 1801, true, 0x00050001},
        {LOG_END - 1806, false, 0x00050006},   // 6 over
        {LOG_END - 2160, false, 0x00000006},   // 6 steps
        {LOG_END, true, 0},
        {0x00906E00, false, 0x00A0001C},   // 28 steps, 160 over
        {LOG_END + 8, false, 0xFFFFFFF8},       // quotient too large: d0 left
    };
    for (auto& k : cases) {
        fresh();
        pokel(POS, k.pos);
        hx_run_returning(qvm_rt, LOG_WARN, SP);
        // the dual-port RAM keeps the odd bytes of the long
        EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA00831, 1), k.request ? 0x52u : 0u) << std::hex << k.pos;
        EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA00833, 1), k.request ? 0x40u : 0u) << std::hex << k.pos;
        EXPECT_EQ(qv_d(qvm_cpu, 0), k.d0) << std::hex << k.pos;
    }
}

}  // namespace

}  // namespace replay_rec_test
