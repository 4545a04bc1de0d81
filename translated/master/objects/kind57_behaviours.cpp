// The behaviour routines of object kinds 5, 6 and 7 that are members of the
// behaviour families (behaviour_families.h): chase, side watch, timed drive,
// kind 7's flank pair, veer, approach, course drive and kind 6's timed drive
// with a timeout table; and kind 6's hold with its random follow-up. Kind 5
// aims at the cabinet's vehicle, kinds 6 and 7 at the lead point ahead of the
// own vehicle. The 96 bytes in front of the kind 6 and kind 7 chase routines
// are ROM data that the program also holds as code; they run on into the
// chase routines.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/objects/behaviour_families.h"
#include "translated/master/objects/case_lists.h"
#include "translated/master/objects/kind57_members.h"

using namespace kind57;

// Kind 6 hold: keeps the steering and drive targets of the behaviour before
// it. The grid 0x0300 straight ahead occupied: on in master_kind6_random_next
// (whose rts returns to this routine's caller); near (< 0x40000) and facing
// the own vehicle (within 0x0FFF): selector 32 for 50 when bit 1 of the frame
// counter is set, else 8 for 30; otherwise the timer, and 8 for 30 when it
// runs out.
uint32_t master_kind6_hold(uint32_t pc) {
    // Three ways out: a jump into master_kind6_random_next, the shared hand-over to selector 8, or
    // a plain return while the timer still runs. The tests run in the order grid, vehicle, timer,
    // so a blocked cell wins over a near vehicle, and neither of those two paths counts the timer
    // down.
    QV_BEGIN(qvm_rt, 0x020008)
    QV_AT(0x020008) SET_DB(0, qv_or<uint8_t>(c, 0xa6, DB(0)));                                   // ori.b #$a6,d0
    // The grid routine takes its arguments in registers: the heading from record field +10 in D0.w
    // and the distance in D2.w. Both must be loaded before the call, and the answer comes back in
    // D0.w, which overwrites the heading.
    QV_AT(0x02000c) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_SH(10))));                            // move.w 10(a2,d4.w),d0
    QV_AT(0x020010) SET_DW(2, qv_move<uint16_t>(c, 0x0300));                                      // move.w #$300,d2
    QV_AT(0x020014) QV_JSR(0x020014, 0x020018, bf_grid_cell);                                     // bsr.w master_grid_cell_at_heading
    QV_AT(0x020018) qv_tst<uint16_t>(c, DW(0));                                                   // tst.w d0
    // This is a jump and not a call: no return address is pushed, so control does not come back to
    // the lines below. The follow-up chooses both selector and timer itself.
    QV_AT(0x02001a) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x02001a, 0x02006e);                          // bne.s master_kind6_random_next
    // The limit 0x40000 is a squared distance, 512 * 512, so no root is needed; exactly 512 units
    // away no longer counts as near. Near and facing goes to 0x020052, and failing either test
    // falls to the timer at 0x02003e.
    BF_NEAR_FACING(L_0x02001c, 0x02001c, 0x02003e, L_0x02003e, 0x020052, L_0x020052);
    QV_AT(0x02003e) BF_SUBQ_W(BF_MI(-94));                                                        // subq.w #1,-94(a3,d4.w)
    // The branch looks at the sign after the subtraction, so zero still counts as running. A timer
    // of 1 becomes 0 and the routine returns; on the next pass 0 becomes 0xffff, which is
    // negative, and the hand-over follows. A timer loaded with 30 therefore runs out on the 31st
    // count.
    QV_AT(0x020042) QV_BCC(qv_cond(c, QV_CC_PL), 0x020042, 0x020050);                             // bpl.s $20050
    // Two paths arrive here: the timer running out, and the frame follow-up below when bit 1 is
    // clear. A change to this selector or to the 30 after it affects both.
    QV_AT(0x020044) BF_MOVE_W(BF_MI(-92), 8);                                                     // move.w #8,-92(a3,d4.w)
    QV_AT(0x02004a) BF_MOVE_W(BF_MI(-94), 30);                                                    // move.w #30,-94(a3,d4.w)
    QV_AT(0x020050) QV_RTS(0x020050);                                                             // rts
    // Entered only by the branch from the near and facing test, since the rts above ends the
    // straight path. Bit 1 is set for two frames and clear for the next two: counter 6 (binary
    // 110) gives selector 32 for 50, counter 5 (binary 101) goes back to 0x020044 for selector 8.
    BF_FRAME_FOLLOWUP(L_0x020052, 0x020052, 0x020044, L_0x020044);
    QV_END(master_kind6_hold)
}

// Kind 6's random follow-up: a {selector, timer} entry of the four-entry
// table at 0x020092 by bits 18-19 of the advanced seed.
uint32_t master_kind6_random_next(uint32_t pc) {
    // The mask 0x000c keeps bits 2-3 of the seed's high word, which gives the byte offset 0, 4, 8
    // or 12 without any scaling, because an entry is two words long. A high word of 0x0007 gives
    // offset 4, the entry at 0x020096. The mask and the table length must agree: a wider mask
    // would read past the four entries.
    QV_BEGIN(qvm_rt, 0x02006e)
    BF_PICK(l_pick, 0x02006e, 0x020092, 0x000c);
    QV_END(master_kind6_random_next)
}

namespace {

// The 96 bytes in front of the kind 6 and kind 7 chase routines.
constexpr x68_stretch rows[] = {
    x68_row(0x01fb70, 0x01fb70, 0x01fbcc, 23, X68_RUNS_ON, 0x01fbd0),
    x68_row(0x020de0, 0x020de0, 0x020e3c, 23, X68_RUNS_ON, 0x020e40),
};

// The lists from here on hold the byte offset of each instruction from its routine's entry, so one
// list serves every member with the same instruction layout. The last offset is the closing rts:
// for kind 5's chase 0x01ec66 + 0x46 = 0x01ecac, the last address given in the function table.
constexpr uint32_t chase_offs[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22,
                                   0x24, 0x28, 0x2a, 0x30, 0x36, 0x3a, 0x40, 0x46};
constexpr uint32_t side_offs[] = {
    0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x24, 0x2a, 0x2c, 0x32, 0x36, 0x3a, 0x3e, 0x40, 0x44, 0x48,
    0x4c, 0x50, 0x52, 0x54, 0x58, 0x5c, 0x60, 0x64, 0x66, 0x68, 0x6c, 0x6e, 0x72, 0x74, 0x7a, 0x80, 0x84,
    0x8a, 0x90, 0x92, 0x98, 0x9c, 0xa0, 0xa2, 0xa8, 0xae, 0xb2, 0xb8, 0xbe, 0xc0, 0xc6, 0xcc};
// The same layout as side_offs up to 0x72; after that the front variant differs and ends nine
// instructions longer, so the two lists can't be exchanged.
constexpr uint32_t side_front_offs[] = {
    0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x24, 0x2a, 0x2c, 0x32, 0x36, 0x3a, 0x3e, 0x40, 0x44, 0x48,
    0x4c, 0x50, 0x52, 0x54, 0x58, 0x5c, 0x60, 0x64, 0x66, 0x68, 0x6c, 0x6e, 0x72, 0x78, 0x7a, 0x7c, 0x80,
    0x82, 0x88, 0x8e, 0x90, 0x94, 0x96, 0x9c, 0xa2, 0xa6, 0xac, 0xb2, 0xb4, 0xba, 0xbe, 0xc2, 0xc4, 0xca,
    0xd0, 0xd4, 0xda, 0xe0, 0xe2, 0xe8, 0xee};
// Also serves kind 7's flank pair, whose lists are made from this one with the instruction at 0x04
// taken out.
constexpr uint32_t timed_offs[] = {
    0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x2a, 0x2e, 0x30, 0x32, 0x36, 0x3c, 0x3e, 0x42, 0x46,
    0x4a, 0x4c, 0x4e, 0x52, 0x54, 0x58, 0x5a, 0x60, 0x66, 0x68, 0x6c, 0x70, 0x72, 0x78, 0x7e, 0x82, 0x88, 0x8e};
constexpr uint32_t veer_offs[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x2a, 0x2c, 0x2e, 0x34, 0x36,
                                  0x3a, 0x3c, 0x40, 0x42, 0x48, 0x4e, 0x52, 0x58, 0x5e, 0x60, 0x62, 0x68, 0x6e};
constexpr uint32_t approach_offs[] = {
    0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x2a, 0x2c, 0x2e, 0x32, 0x38, 0x3a, 0x3e, 0x42, 0x46, 0x48, 0x4a,
    0x4e, 0x50, 0x54, 0x56, 0x5c, 0x62, 0x64, 0x6a, 0x6e, 0x72, 0x78, 0x7e, 0x80, 0x84, 0x86, 0x8c, 0x92, 0x96, 0x9c, 0xa2};
constexpr uint32_t course_offs[] = {
    0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x28, 0x2a, 0x2e, 0x30, 0x36, 0x3a,
    0x3e, 0x42, 0x46, 0x48, 0x4a, 0x4e, 0x54, 0x56, 0x5a, 0x5e, 0x62, 0x64, 0x66, 0x6a, 0x6c,
    0x70, 0x72, 0x78, 0x7e, 0x80, 0x84, 0x88, 0x8a, 0x90, 0x96, 0x9a, 0xa0, 0xa6};
// Matches timed_offs up to 0x5a and then goes its own way, with nine more instructions for the
// variant that has a timeout table.
constexpr uint32_t timed2_offs[] = {
    0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x2a, 0x2e, 0x30, 0x32, 0x36, 0x3c,
    0x3e, 0x42, 0x46, 0x4a, 0x4c, 0x4e, 0x52, 0x54, 0x58, 0x5a, 0x5c, 0x62, 0x68, 0x6a, 0x6e,
    0x72, 0x74, 0x7a, 0x80, 0x84, 0x8a, 0x90, 0x92, 0x96, 0x98, 0x9e, 0xa4, 0xa8, 0xae, 0xb4};
// These sizes must equal the counts written by hand in the function table below, so an offset lost
// or added here stops the build. The flank pair and kind 7's course pair are one lower there, 35
// and 42, because they drop an instruction.
static_assert(std::size(chase_offs) == 16 && std::size(side_offs) == 49 && std::size(side_front_offs) == 58);
static_assert(std::size(timed_offs) == 36 && std::size(veer_offs) == 27 && std::size(approach_offs) == 40);
static_assert(std::size(course_offs) == 43 && std::size(timed2_offs) == 45);

// The name pasted together here, the descriptor's name plus _cases, is the one MEMBER looks up
// later, so the lists written out below must follow the same pattern.
#define CHASE_CASES(D) constexpr obj_case_list D##_cases = obj_cases(D.entry, chase_offs);
CHASE_CASES(k5_chase)
CHASE_CASES(k6_chase)
CHASE_CASES(k7_chase)
#undef CHASE_CASES
constexpr obj_case_list k5_side_plus_cases = obj_cases(k5_side_plus.entry, side_offs);
constexpr obj_case_list k5_side_minus_cases = obj_cases(k5_side_minus.entry, side_offs);
constexpr obj_case_list k6_side_plus_cases = obj_cases(k6_side_plus.entry, side_front_offs);
constexpr obj_case_list k6_side_minus_cases = obj_cases(k6_side_minus.entry, side_front_offs);
constexpr obj_case_list k7_side_plus_cases = obj_cases(k7_side_plus.entry, side_offs);
constexpr obj_case_list k7_side_minus_cases = obj_cases(k7_side_minus.entry, side_offs);
constexpr obj_case_list k5_timed_a_cases = obj_cases(k5_timed_a.entry, timed_offs);
constexpr obj_case_list k5_timed_b_cases = obj_cases(k5_timed_b.entry, timed_offs);
constexpr obj_case_list k5_timed_c_cases = obj_cases(k5_timed_c.entry, timed_offs);
constexpr obj_case_list k5_timed_d_cases = obj_cases(k5_timed_d.entry, timed_offs);
// Kind 7's flank routines lack the four-byte instruction at 0x04, so that offset is left out and
// the later ones move down by 4. The last address of the minus side is 0x021346 + 0x8e - 4 =
// 0x0213d0.
constexpr obj_case_list k7_flank_minus_cases = obj_cases_without(k7_flank_minus.entry, timed_offs, 0x04, 4);
constexpr obj_case_list k7_flank_plus_cases = obj_cases_without(k7_flank_plus.entry, timed_offs, 0x04, 4);
constexpr obj_case_list k5_veer_plus_cases = obj_cases(k5_veer_plus.entry, veer_offs);
constexpr obj_case_list k5_veer_minus_cases = obj_cases(k5_veer_minus.entry, veer_offs);
constexpr obj_case_list k6_veer_plus_cases = obj_cases(k6_veer_plus.entry, veer_offs);
constexpr obj_case_list k6_veer_minus_cases = obj_cases(k6_veer_minus.entry, veer_offs);
constexpr obj_case_list k7_veer_plus_cases = obj_cases(k7_veer_plus.entry, veer_offs);
constexpr obj_case_list k7_veer_minus_cases = obj_cases(k7_veer_minus.entry, veer_offs);
constexpr obj_case_list k6_approach_cases = obj_cases(k6_approach.entry, approach_offs);
constexpr obj_case_list k7_approach_cases = obj_cases(k7_approach.entry, approach_offs);
constexpr obj_case_list k6_course_minus_cases = obj_cases(k6_course_minus.entry, course_offs);
constexpr obj_case_list k6_course_plus_cases = obj_cases(k6_course_plus.entry, course_offs);
// Shortened like the flank pair: 43 offsets become 42, and everything after 0x04 lies 4 bytes
// lower than in kind 6's course drive.
constexpr obj_case_list k7_course_minus_cases = obj_cases_without(k7_course_minus.entry, course_offs, 0x04, 4);
constexpr obj_case_list k7_course_plus_cases = obj_cases_without(k7_course_plus.entry, course_offs, 0x04, 4);
constexpr obj_case_list k6_timed_c_cases = obj_cases(k6_timed_c.entry, timed2_offs);
constexpr obj_case_list k6_timed_d_cases = obj_cases(k6_timed_d.entry, timed2_offs);
// Checks the shifted arithmetic against a known rts address: 0x02157e + 0xa6 - 4 = 0x021620. The
// third check does the same for an unshifted list: 0x01fd58 + 0xee = 0x01fe46.
static_assert(k7_course_minus_cases.a[k7_course_minus_cases.n - 1] == 0x021620);
static_assert(k7_flank_plus_cases.a[k7_flank_plus_cases.n - 1] == 0x02146c);
static_assert(k6_side_minus_cases.a[k6_side_minus_cases.n - 1] == 0x01fe46);

// Includes the instructions that the macros expand to: ten for the near and facing test from
// 0x02001c, and six for the frame follow-up from 0x020052.
const uint32_t hold_cases[] = {0x020008, 0x02000c, 0x020010, 0x020014, 0x020018, 0x02001a, 0x02001c,
                               0x020020, 0x020026, 0x020028, 0x02002c, 0x020030, 0x020034, 0x020036,
                               0x020038, 0x02003c, 0x02003e, 0x020042, 0x020044, 0x02004a, 0x020050,
                               0x020052, 0x020058, 0x02005c, 0x020060, 0x020066, 0x02006c};
const uint32_t random_next_cases[] = {0x02006e, 0x020072, 0x020074, 0x02007a,
                                      0x020080, 0x020084, 0x02008a, 0x020090};

// D serves twice, as the template argument that selects the member and as the prefix of its case
// list, so a row can't pair a routine with another member's list. The last address and the count
// are still typed by hand.
#define MEMBER(name, fn, D, last, count) {name, D.entry, last, count, fn<D>, D##_cases.a, D##_cases.n}

}  // namespace

// The extern is needed because a const object at namespace scope would otherwise have internal
// linkage and be invisible to other source files.
extern const qv_fn_desc master_kind57_behaviours_fns[] = {
    MEMBER("master_kind5_chase", master_bf_chase, k5_chase, 0x01ecac, 16),
    MEMBER("master_kind6_chase", master_bf_chase, k6_chase, 0x01fc16, 16),
    MEMBER("master_kind7_chase", master_bf_chase, k7_chase, 0x020e86, 16),
    MEMBER("master_kind5_side_watch_plus", master_bf_side_watch, k5_side_plus, 0x01ed9a, 49),
    MEMBER("master_kind5_side_watch_minus", master_bf_side_watch, k5_side_minus, 0x01ee98, 49),
    MEMBER("master_kind6_side_watch_plus", master_bf_side_watch_front, k6_side_plus, 0x01fd26, 58),
    MEMBER("master_kind6_side_watch_minus", master_bf_side_watch_front, k6_side_minus, 0x01fe46, 58),
    MEMBER("master_kind7_side_watch_plus", master_bf_side_watch, k7_side_plus, 0x020f74, 49),
    MEMBER("master_kind7_side_watch_minus", master_bf_side_watch, k7_side_minus, 0x021072, 49),
    MEMBER("master_kind5_timed_drive_a", master_bf_timed, k5_timed_a, 0x01f096, 36),
    MEMBER("master_kind5_timed_drive_b", master_bf_timed, k5_timed_b, 0x01f136, 36),
    MEMBER("master_kind5_timed_drive_c", master_bf_timed, k5_timed_c, 0x01f2d6, 36),
    MEMBER("master_kind5_timed_drive_d", master_bf_timed, k5_timed_d, 0x01f376, 36),
    MEMBER("master_kind7_flank_minus", master_bf_flank, k7_flank_minus, 0x0213d0, 35),
    MEMBER("master_kind7_flank_plus", master_bf_flank, k7_flank_plus, 0x02146c, 35),
    MEMBER("master_kind5_veer_plus", master_bf_veer, k5_veer_plus, 0x01f1b6, 27),
    MEMBER("master_kind5_veer_minus", master_bf_veer, k5_veer_minus, 0x01f236, 27),
    MEMBER("master_kind6_veer_plus", master_bf_veer, k6_veer_plus, 0x02031c, 27),
    MEMBER("master_kind6_veer_minus", master_bf_veer, k6_veer_minus, 0x02039c, 27),
    MEMBER("master_kind7_veer_plus", master_bf_veer, k7_veer_plus, 0x0214ec, 27),
    MEMBER("master_kind7_veer_minus", master_bf_veer, k7_veer_minus, 0x02156c, 27),
    MEMBER("master_kind6_approach", master_bf_approach, k6_approach, 0x01ffdc, 40),
    MEMBER("master_kind7_approach", master_bf_approach, k7_approach, 0x021208, 40),
    MEMBER("master_kind6_course_drive_minus", master_bf_course, k6_course_minus, 0x0201c4, 43),
    MEMBER("master_kind6_course_drive_plus", master_bf_course, k6_course_plus, 0x02028c, 43),
    MEMBER("master_kind7_course_drive_minus", master_bf_course_plain, k7_course_minus, 0x021620, 42),
    MEMBER("master_kind7_course_drive_plus", master_bf_course_plain, k7_course_plus, 0x0216d4, 42),
    MEMBER("master_kind6_timed_drive_c", master_bf_timed_timeout, k6_timed_c, 0x020462, 45),
    MEMBER("master_kind6_timed_drive_d", master_bf_timed_timeout, k6_timed_d, 0x020538, 45),
    {"master_kind6_hold", 0x020008, 0x02006c, 27, master_kind6_hold, hold_cases, std::size(hold_cases)},
    {"master_kind6_random_next", 0x02006e, 0x020090, 8, master_kind6_random_next, random_next_cases,
     std::size(random_next_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_kind6_chase_data"),
    x68_stretch_desc<&qvm_rt, rows, 1>("master_kind7_chase_data"),
};
// Exported beside the array because a declaration without a bound does not tell other files its
// length.
extern const uint32_t master_kind57_behaviours_fns_n = std::size(master_kind57_behaviours_fns);

#undef MEMBER
