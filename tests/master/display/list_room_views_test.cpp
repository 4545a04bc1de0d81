// The display list's bounds for the view outputs (the work lists, the items,
// the scenery and its prop, the piece bursts) and the burst outputs with their
// pieces: a frame of more entries than its bank holds keeps every write inside
// the bank, the end word right after the last entry that fit, while the
// pieces' flights and spins run on as with room.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/harness.h"
#include "tests/master/display/list_out_fixture.h"
#include "tests/master/display/room_kit.h"

// board() registers this table by itself, next to the ones LIST_OUT_FILES names.
extern const qv_fn_desc master_bursts_fns[];
extern const uint32_t master_bursts_fns_n;

namespace list_room_views_test {

namespace {

using namespace lo;

// Stubbed in board(): it leaves a fixed 3 at 0x100880, so two runs from the same inputs get the
// same number and their kept state can be compared.
constexpr uint32_t RANDOM = 0x032F0C;
constexpr uint32_t WORK_VIEW = 0x02F700, ITEMS_A = 0x02EBFA, ITEMS_B = 0x02ECBE, BONUS_VIEW = 0x02ED9E,
                   LIST_104600 = 0x02EE4C, SCENERY = 0x02EEEE, PROP = 0x02F3D0, PROP_VALUES = 0x02F4A8,
                   CULL = 0x03001C, CULL_B = 0x030234;
constexpr uint32_t BURSTS4 = 0x02ADEE, BURSTS2 = 0x02B26E, BURSTS2B = 0x02B3C6, LIST_103840 = 0x02B176,
                   LIST_104810 = 0x02B6AE;
// The four piece routines; bursts2b() writes them as the longs of the table at 0x02B5FE, in mode
// order.
constexpr uint32_t PIECES[] = {0x02B4E2, 0x02B518, 0x02B56E, 0x02B5A8};
constexpr uint32_t POSITIONS[] = {0x02B772, 0x02B7C4, 0x02B79C, 0x02B7EC};   // directions 0, 4, 8, 12

// Everything lies a little ahead of the camera, which looks along -z.
constexpr uint16_t CX = 0x4000, CY = 0x0100, CZ = 0x8000, AHEAD_Z = 0x7C00;

hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }

// A fresh board with the outputs registered and their callees stubbed.
void board() {
    hx_fresh();
    // The room remembers that an entry did not fit and then refuses even smaller ones, until it is
    // reset or a list starts at a bank's first entry. Without this call a full list of one run
    // would refuse entries in the next.
    master_list_room::reset();
#define ROOM_REGISTER(name) EXPECT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
    // LIST_OUT_FILES applies the macro to each file name, which gives the name_fns table and its
    // name_fns_n count to register.
    LIST_OUT_FILES(ROOM_REGISTER)
#undef ROOM_REGISTER
    EXPECT_TRUE(hx_register(qvm_rt, master_bursts_fns, master_bursts_fns_n));
    stub_callees();
    hx_stub(qvm_rt, RANDOM, [] { set_w(0x100880, 3); });
    camera(CX, CY, CZ, 0x0000);
}

// ---- view outputs

void work_records() {
    // Eight records of 16 bytes, 128 bytes in all, which is also the range the flights test
    // compares for this routine. The x steps by 16 from the camera's own, so the records stand
    // side by side in front of it.
    for (uint32_t k = 0; k < 8; ++k) {
        const uint32_t r = 0x104C00 + 16 * k;
        set_w(r, 256);
        set_w(r + 2, uint16_t(CX + 16 * k));
        set_w(r + 4, uint16_t(0x10 + k));
        set_w(r + 6, AHEAD_Z);
    }
}
// Fills n 16-byte records from base. Record 5, for example, gets x 0x4050, z 0x7BFB and 1 in its
// last word, as 5 & 3 = 1.
void items(uint32_t base, uint32_t n) {
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t r = base + 16 * k;
        set_w(r + 0, uint16_t(CX + 16 * k));
        set_w(r + 2, uint16_t(AHEAD_Z - k));
        set_w(r + 4, 1);
        set_w(r + 8, uint16_t(k & 3));
    }
    // Four words, as many as the values 0 to 3 that word 8 of the records cycles through.
    for (uint32_t i = 0; i < 4; ++i) rom_w(0x02ED8E + 2 * i, uint16_t(0x0700 + i));
}
// The list's address goes 4 bytes into the table at 0x02EFAE and 0x901D80 holds 4 to match. Six
// records of 8 bytes follow, one for each 12-byte entry the test expects.
void scenery() {
    constexpr uint32_t LIST = 0x0E0000;
    rom_l(0x02EFAE + 4, LIST);
    set_w(0x901D80, 4);
    for (uint32_t k = 0; k < 6; ++k) {
        rom_w(LIST + 8 * k + 0, uint16_t(CX + 32 * k));
        rom_w(LIST + 8 * k + 2, AHEAD_Z);
        rom_w(LIST + 8 * k + 4, uint16_t(0x0800 + k));
        rom_w(LIST + 8 * k + 6, 0x2000);
    }
    // The zero word right after the sixth record (6 * 8 = 48) ends the list. The x words start at
    // 0x4000 and go up, so no record begins with a zero that could be taken for the end.
    rom_w(LIST + 48, 0);
}
void prop() {
    set_w(0x10D2D8, 245);
    set_w(0x10D2DA, CX);
    set_w(0x10D2DC, AHEAD_Z);
    set_w(0x10D2DE, 2000);
    set_w(0x10D2E0, 0x1234);
    // Each pass fills one 12-byte row at 0x02F55C (two longs, two words) and one pointer at
    // 0x02F58C to a word in RAM. The four rows take 48 bytes and so end exactly where the pointers
    // begin; a fifth row would overwrite the first pointer.
    for (uint32_t i = 0; i < 4; ++i) {
        rom_l(0x02F58C + 4 * i, 0x10E000 + 2 * i);
        set_w(0x10E000 + 2 * i, uint16_t(2 * i));
        rom_l(0x02F55C + 12 * i, 0x00008000u + 0x40 * i);
        rom_l(0x02F55C + 12 * i + 4, 0x00010000u - 0x40 * i);
        rom_w(0x02F55C + 12 * i + 8, uint16_t(0x20 * i));
        rom_w(0x02F55C + 12 * i + 10, uint16_t(0x1000 * i));
    }
}
void pieces_a() {
    // Two rows of 16 model words, 32 bytes a row. The values tell the rows apart: row 1 holds 1100
    // to 1115, row 0 holds 1000 to 1015.
    for (uint32_t row = 0; row < 2; ++row)
        for (uint32_t i = 0; i < 16; ++i) rom_w(0x030154 + 32 * row + 2 * i, uint16_t(1000 + 100 * row + i));
    // Sixteen pieces, each with a 32-byte record and its own path data 1024 bytes after the
    // previous piece's. The records make up the 512 bytes from 0x104E00 that the flights test
    // compares.
    for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t r = 0x104E00 + 32 * i, t = 0x81A7E0 + 1024 * i;
        rom_w(t + 0, uint16_t(10 * i));
        rom_w(t + 2, uint16_t(i));
        // The cast to int makes the product negative before it is cut to a word: piece 3 gets -60,
        // stored as 0xFFC4.
        rom_w(t + 4, uint16_t(-int(20 * i)));
        rom_w(t + 6, 1);
        set_w(r + 2, 1024);
        set_w(r + 4, uint16_t(CX + i));
        set_w(r + 6, 0x0100);
        set_w(r + 8, AHEAD_Z);
        set_w(r + 16, uint16_t(0x100 * i));
        set_w(r + 18, uint16_t(0x200 * i));
        set_w(r + 20, uint16_t(0x300 * i));
        set_w(r + 24, 1024);
        set_w(r + 26, 768);
    }
    // Written after the loop into the first word of record 0, which the loop leaves alone as it
    // starts at offset 2.
    set_w(0x104E00, 1);   // the model row
}
void pieces_b() {
    for (uint32_t i = 0; i < 8; ++i) {
        const uint32_t r = 0x104C80 + 16 * i;
        set_w(r + 0, 2592);
        set_w(r + 2, uint16_t(CX + 8 * i));
        set_w(r + 4, uint16_t(0x10 * i));
        set_w(r + 6, AHEAD_Z);
        // A path frame is 18 bytes, three words and three longs, and the paths lie 2700 bytes or
        // 150 frames apart. The 18 added here picks the second frame of path i.
        const uint32_t t = 0x814F00 + 2700 * i + 18;
        rom_w(t + 0, uint16_t(i));
        rom_w(t + 2, uint16_t(2 * i));
        rom_w(t + 4, uint16_t(3 * i));
        // The top byte names the long and the low part the piece: piece 2 gets 0x01000002,
        // 0x02000002 and 0x03000002.
        for (uint32_t j = 0; j < 3; ++j) rom_l(t + 6 + 4 * j, 0x01000000u * (j + 1) + i);
    }
}

// Builds one case for room_kit::check. The sizes are the bytes of the entries the frame should
// write with room, in the order they are written.
room_kit::frame view_frame(const char* name, std::function<void()> inputs, std::function<void()> frame,
                           std::vector<uint32_t> sizes) {
    // board() runs before the inputs whenever the case is set up, so no memory or stub of an
    // earlier run is left. The inputs are captured by value because the closure is used after this
    // function has returned.
    return {name, [inputs] { board(); inputs(); }, frame, sizes};
}
std::vector<uint32_t> times(size_t n, uint32_t bytes) { return std::vector<uint32_t>(n, bytes); }

// Each case runs one output, or two that share a list, with inputs that lie in view, so the number
// of entries follows from the number of records. Whoever changes an input's record count must
// change the sizes with it.
TEST(ListRoomViews, ViewOutputsStopAtAFullBank) {
    // Four items of list B and the one bonus record after them.
    std::vector<uint32_t> items_b_bonus = times(5, 26);
    std::vector<uint32_t> prop_values = times(5, 26);
    const room_kit::frame frames[] = {
        view_frame("master_view_list_104c00", work_records, [] { run(WORK_VIEW); }, times(8, 26)),
        view_frame("master_view_list_906000", [] { items(0x906000, 12); }, [] { run(ITEMS_A); }, times(12, 26)),
        // The bonus goes on at the pointer in A3 that list B left.
        view_frame("master_view_list_906200, master_view_single_906400",
                   [] {
                       // Four records here and the single one at 0x906400 add up to the five sizes
                       // in items_b_bonus.
                       items(0x906200, 4);
                       set_w(0x906400, 1);
                       set_w(0x906402, uint16_t(CX - 0x40));
                       set_w(0x906404, AHEAD_Z);
                   },
                   [] {
                       run(ITEMS_B);
                       run(BONUS_VIEW);
                   },
                   items_b_bonus),
        view_frame("master_view_list_104600", [] { items(0x104600, 16); }, [] { run(LIST_104600); }, times(16, 12)),
        view_frame("master_view_scenery", scenery, [] { run(SCENERY); }, times(6, 12)),
        // The prop frames hand their pointer over in A3 with D4 = 0.
        view_frame("master_view_prop, master_view_prop_values", prop,
                   [] {
                       // LIST_PTR is read when the frame runs, not when the table is built, so A3
                       // follows the list start in force at that moment.
                       qv_set_a(qvm_cpu, 3, l(LIST_PTR));
                       qv_set_d(qvm_cpu, 4, 0u);
                       // No register is set between the two runs: the second goes on from what the
                       // first leaves.
                       run(PROP);
                       run(PROP_VALUES);
                   },
                   prop_values),
        view_frame("master_cull_object", pieces_a, [] { run(CULL); }, times(16, 26)),
        view_frame("master_cull_object_b", pieces_b, [] { run(CULL_B); }, times(8, 26)),
    };
    for (const room_kit::frame& f : frames) room_kit::check(f);
}

// ---- burst outputs

uint32_t timer_of(uint32_t s) { return 0x104A00 + 2 * s; }
// The slots' areas must stay apart. With four slots the positions end at 0x104A30, below the mode
// words at 0x104A40, and the pointers run from 0x104B00 to 0x104B80.
uint32_t pos_of(uint32_t s) { return 0x104A10 + 8 * s; }
uint32_t ptrs_of(uint32_t s) { return 0x104B00 + 0x20 * s; }
uint32_t models_of(uint32_t s) { return 0x104C00 + 0x10 * s; }
// Eight pieces of 150 frames at 18 bytes take 21600 bytes, which fits in the 0x6000 (24576)
// between two slots' paths.
uint32_t path_of(uint32_t s) { return 0x0C0000 + 0x6000 * s; }

// Writes one 18-byte path frame whose values show where they came from. For piece 3, frame 1 the
// first word is 0x31, the third 0x33 and the second long 0x14000301.
void put_frame(uint32_t at, uint32_t k, uint32_t f, int16_t h) {
    rom_w(at, uint16_t(0x10 * k + f));
    rom_w(at + 2, uint16_t(h));
    rom_w(at + 4, uint16_t(0x30 + k));
    for (uint32_t i = 0; i < 3; ++i) rom_l(at + 6 + 4 * i, 0x0A000000u * (i + 1) | k << 8 | f);
}
// Slot records of `size` bytes from `records`, paths of `frames` frames, every
// timer at `timer` (a restart).
void slots(uint32_t records, uint32_t n, uint32_t size, uint32_t frames, uint16_t timer, uint32_t mode_words = 0) {
    // A slot record is seven longs, or 28 bytes: the addresses of the timer, of the three position
    // words, of the piece pointers, of the path and of the models.
    for (uint32_t s = 0; s < n; ++s) {
        const uint32_t r = records + size * s;
        rom_l(r, timer_of(s));
        rom_l(r + 4, pos_of(s));
        rom_l(r + 8, pos_of(s) + 2);
        rom_l(r + 12, pos_of(s) + 4);
        rom_l(r + 16, ptrs_of(s));
        rom_l(r + 20, path_of(s));
        rom_l(r + 24, models_of(s));
        // The eighth long is written only for a non-zero mode_words and needs a size of 32; with
        // 28 it would land on the next record's first long.
        if (mode_words) rom_l(r + 28, mode_words + 2 * s);
        // Eight pieces a slot, so two slots give 16 entries and four give 32. Piece k's path
        // starts 18 * frames * k bytes in, for 150 frames 2700 bytes apart, and just its first two
        // frames are filled.
        for (uint32_t k = 0; k < 8; ++k)
            for (uint32_t f = 0; f < 2; ++f) put_frame(path_of(s) + 18 * frames * k + 18 * f, k, f, int16_t(0x20 + k));
        set_w(pos_of(s), uint16_t(0x1100 + s));
        set_w(pos_of(s) + 2, uint16_t(0x0010 + s));
        set_w(pos_of(s) + 4, uint16_t(0x1F00 - s));
        set_w(timer_of(s), timer);
    }
}
void model_list(uint32_t at) {
    for (uint32_t i = 0; i < 16; ++i) rom_w(at + 2 * i, uint16_t(0x0300 + i));
}
// Both slots get the same mode, so a run exercises one piece routine for all 16 entries.
void bursts2b(uint16_t mode) {
    slots(0x02B60E, 2, 32, 75, 75, 0x104A40);
    model_list(0x02B68E);
    // The four longs end at 0x02B60E, just where the slot records begin.
    for (uint32_t m = 0; m < 4; ++m) rom_l(0x02B5FE + 4 * m, PIECES[m]);
    set_w(0x104A40, mode);
    set_w(0x104A42, mode);
}
void effects() {
    for (uint32_t i = 0; i < 8; ++i) rom_w(0x02B23E + 2 * i, uint16_t(0x0500 + i));
    for (uint32_t p = 0; p < 8; ++p) {
        rom_l(0x02B24E + 4 * p, 0x0C0000 + 0x1000 * p);
        // The frames here stand 36 bytes apart, twice what put_frame fills, so the second half of
        // each step is left unwritten.
        for (uint32_t f = 0; f < 2; ++f) put_frame(0x0C0000 + 0x1000 * p + 36 * f, p, f, int16_t(0x20 + p));
    }
    for (uint32_t k = 0; k < 8; ++k) {
        set_w(0x103840 + 16 * k, uint16_t(0x1100 + k));
        set_w(0x103842 + 16 * k, 0x0010);
        set_w(0x103844 + 16 * k, uint16_t(0x1F00 - k));
        set_w(0x103846 + 16 * k, 76);
    }
}
// Sets up the two words at 0x104800 and eight 16-byte records from 0x104810, together the 0x90
// bytes the flights test compares. The direction picks one of the four position routines, in steps
// of 4.
void list_104810(uint16_t direction) {
    for (uint32_t i = 0; i < 4; ++i) rom_l(0x02B762 + 4 * i, POSITIONS[i]);
    for (uint32_t i = 0; i < 10; ++i) rom_w(0x02B8EE + 2 * i, uint16_t(0x0600 + i));
    set_w(0x104800, 256);
    set_w(0x104802, 4);
    set_w(0x101A90, direction);
    for (uint32_t r = 0; r < 8; ++r) {
        const uint32_t rec = 0x104810 + 16 * r, path = 0x0C0000 + 0x100 * r;
        rom_w(path, uint16_t(3 + r));
        rom_w(path + 2, uint16_t(4 + r));
        rom_w(path + 4, uint16_t(r & 1));   // height 0 every other piece: its spin decays
        set_l(rec, path);
        set_w(rec + 4, uint16_t(0x1000 + r));
        set_w(rec + 6, uint16_t(0x2000 - r));
        set_w(rec + 10, uint16_t(300 * r));
        set_w(rec + 12, uint16_t(0x0100 * r));
    }
}

TEST(ListRoomViews, BurstOutputsAndTheirPiecesStopAtAFullBank) {
    std::vector<room_kit::frame> frames = {
        view_frame("master_view_bursts4",
                   [] {
                       slots(0x02AEFC, 4, 28, 150, 150);
                       // The 2 here goes with the pointer written 8 bytes into the table at
                       // 0x02AF6C, its third long.
                       set_w(0x10380A, 2);
                       rom_l(0x02AF6C + 8, 0x0D0000);
                       model_list(0x0D0000);
                   },
                   [] { run(BURSTS4); }, times(32, 26)),
        view_frame("master_view_bursts2",
                   [] {
                       slots(0x02B36E, 2, 28, 150, 150);
                       model_list(0x02B3A6);
                   },
                   [] { run(BURSTS2); }, times(16, 26)),
        view_frame("master_view_list_103840", effects, [] { run(LIST_103840); }, times(8, 26)),
    };
    static const char* const piece_names[] = {"master_view_bursts2b through piece 0", "through piece 1",
                                              "through piece 2", "through piece 3"};
    for (uint16_t m = 0; m < 4; ++m)
        frames.push_back(view_frame(piece_names[m], [m] { bursts2b(m); }, [] { run(BURSTS2B); }, times(16, 26)));
    static const char* const position_names[] = {"master_view_list_104810 direction 0", "direction 4",
                                                 "direction 8", "direction 12"};
    for (uint16_t d = 0; d < 4; ++d)
        frames.push_back(view_frame(position_names[d], [d] { list_104810(uint16_t(4 * d)); },
                                    [] { run(LIST_104810); }, times(8, 26)));
    for (const room_kit::frame& f : frames) room_kit::check(f);
}

// The pieces' flights, spins and countdowns run on as with room when none of
// their entries fits: the state they keep is the same, word for word.
TEST(ListRoomViews, FlightsAndSpinsRunOnWhenTheBankIsFull) {
    // One routine with its inputs and the range of RAM it carries over to the next frame. A
    // routine with two such ranges gets two rows.
    struct row {
        const char* name;
        std::function<void()> inputs;
        uint32_t entry;
        uint32_t from, bytes;   // the state kept between frames
    };
    // The ranges follow the inputs' layout: 0x140 bytes from 0x104A00, for example, take in the
    // timers, positions and piece pointers of two slots and end at 0x104B40.
    const row rows[] = {
        {"master_cull_object", pieces_a, CULL, 0x104E00, 512},
        {"master_cull_object_b", pieces_b, CULL_B, 0x104C80, 128},
        {"master_view_list_104c00", work_records, WORK_VIEW, 0x104C00, 128},
        {"master_view_bursts2b piece 1", [] { bursts2b(1); }, BURSTS2B, 0x104B00, 0x40},
        {"master_view_bursts2b piece 2", [] { bursts2b(2); }, BURSTS2B, 0x104B00, 0x40},
        {"master_view_bursts2", [] { slots(0x02B36E, 2, 28, 150, 150); model_list(0x02B3A6); }, BURSTS2,
         0x104A00, 0x140},
        {"master_view_list_103840", effects, LIST_103840, 0x10D13C, 32},
        {"master_view_list_103840 records", effects, LIST_103840, 0x103840, 128},
        {"master_view_list_104810", [] { list_104810(8); }, LIST_104810, 0x104800, 0x90},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // One snapshot for each of the two frames, so a difference shows in which frame it first
        // appears.
        std::vector<uint16_t> with_room[2], full[2];
        for (uint32_t limit : room_kit::LIMITS) {
            for (int cut = 0; cut < 2; ++cut) {
                board();
                r.inputs();
                // Cut: not even the first entry fits.
                const uint32_t at = cut ? limit - 26 : room_kit::BANK0;
                set_l(LIST_PTR, at);
                for (int frame = 0; frame < 2; ++frame) {
                    // Each frame starts its list at the same place; otherwise the second would go
                    // on after the first frame's entries.
                    set_l(LIST_PTR, at);
                    // The second frame works on the state the first one left, so an update skipped
                    // in a full bank would also show there.
                    run(r.entry);
                    (cut ? full : with_room)[frame] = words(r.from, int(r.bytes / 2));
                }
                if (cut) {
                    // With nothing written the pointer stays put and the end word stands at the
                    // list's very start.
                    EXPECT_EQ(l(LIST_PTR), at);
                    EXPECT_EQ(w(at), 0xFFFF);
                }
            }
            for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(full[frame], with_room[frame]) << "frame " << frame;
        }
    }
    // The last run was a cut one, and its refusal would otherwise outlive this test.
    master_list_room::reset();
}

}  // namespace

}  // namespace list_room_views_test
