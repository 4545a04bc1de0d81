// Leaves of play state E: the sound-0x15 countdown, the two display timers of
// the shared words 0x902882 and 0x902880, the copy of the view words, the
// head of the DSP view list, and the release of the request slot 0xa00434.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

// One word splits the work here: non-zero lets the sound countdown and the full view copy run,
// zero lets the two display timers run.
constexpr uint32_t master_play_mode = 0x902010;
constexpr uint32_t master_sound15_count = 0x10C92A;
// Compared with 1800 and wound back to 600 below; the counting up is done outside these routines.
constexpr uint32_t master_play_frames = 0x10C934;
// master_countdown_words_104480 stores here how many of its three words were zero, so the value it
// writes is 0 to 3.
constexpr uint32_t master_shots_left = 0x103B00;
constexpr uint32_t master_no_shot_frames = 0x1009F2;
// Holds the address of the list, not the list itself, hence the long read through it.
constexpr uint32_t master_dsp_view_ptr = 0x100820;

}  // namespace

// Counts down in step with the word 0x901900: a step happens only when that word equals the count.
// With both at 5 the count drops to 4 and the sound is requested once; further calls do nothing
// until 0x901900 reads 4. The step from 1 to 0 still sounds, after which the zero count keeps the
// routine idle.
uint32_t master_timer_sound_15(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x014768)
    QV_AT(0x014768) qv_tst_at<uint16_t>(rt, master_play_mode);                  /*~ tst.w $902010.l */
    QV_AT(0x01476E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01476E, 0x014794);           /*~ beq.w $014794 */
    // This load also sets the flags for the branch after it, so nothing that changes flags may
    // come between them. A zero count leaves here, even if 0x901900 is zero too.
    QV_AT(0x014772) SET_DW(0, qv_load_at<uint16_t>(rt, master_sound15_count));  /*~ move.w $10C92A.l,d0 */
    QV_AT(0x014778) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014778, 0x014794);           /*~ beq.w $014794 */
    QV_AT(0x01477C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901900), DW(0));  /*~ cmp.w $901900.l,d0 */
    QV_AT(0x014782) QV_BCC(qv_cond(c, QV_CC_NE), 0x014782, 0x014794);           /*~ bne.s $014794 */
    QV_AT(0x014784) qv_subi_at<uint16_t>(rt, 1, master_sound15_count);          /*~ subq.w #1,$10C92A.l */
    QV_AT(0x01478A) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00150040);             /*~ move.l #$00150040,$A0043C.l */
    QV_AT(0x014794) QV_RTS(0x014794);                                           // rts
    QV_END(master_timer_sound_15)
}

// Acts only on the call that finds the frame count at exactly 1800 with 0x1009F0 zero. It then
// puts 180 in 0x902882 and sets the count back to 600, so the next firing needs another 1200
// counts, not 1800.
uint32_t master_shared_2882_timer(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x014810)
    QV_AT(0x014810) qv_tst_at<uint16_t>(rt, master_play_mode);                  /*~ tst.w $902010.l */
    QV_AT(0x014816) QV_BCC(qv_cond(c, QV_CC_NE), 0x014816, 0x01483A);           /*~ bne.s $01483A */
    QV_AT(0x014818) qv_cmpi_at<uint16_t>(rt, 1800, master_play_frames);         /*~ cmpi.w #1800,$10C934.l */
    // The test is for equality, so a count already past 1800 does not fire.
    QV_AT(0x014820) QV_BCC(qv_cond(c, QV_CC_NE), 0x014820, 0x01483A);           /*~ bne.s $01483A */
    QV_AT(0x014822) qv_tst_at<uint16_t>(rt, 0x1009F0);                          /*~ tst.w $1009F0.l */
    // Leaving here does not rewind the frame count, so a non-zero 0x1009F0 skips this firing
    // rather than delaying it, once the count moves on.
    QV_AT(0x014828) QV_BCC(qv_cond(c, QV_CC_NE), 0x014828, 0x01483A);           /*~ bne.s $01483A */
    QV_AT(0x01482A) qv_move_at<uint16_t>(rt, 0x902882, 180);                    /*~ move.w #180,$902882.l */
    QV_AT(0x014832) qv_move_at<uint16_t>(rt, master_play_frames, 600);          /*~ move.w #600,$10C934.l */
    QV_AT(0x01483A) QV_RTS(0x01483A);                                           // rts
    QV_END(master_shared_2882_timer)
}

// Counts calls in a row that find no shot left and puts 180 in 0x902880 on the 60th. A shot in
// hand restarts the count from 0, while a non-zero mode leaves it frozen where it was.
uint32_t master_shared_2880_timer(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01483C)
    QV_AT(0x01483C) qv_tst_at<uint16_t>(rt, master_play_mode);                  /*~ tst.w $902010.l */
    QV_AT(0x014842) QV_BCC(qv_cond(c, QV_CC_NE), 0x014842, 0x014864);           /*~ bne.s $014864 */
    QV_AT(0x014844) qv_tst_at<uint16_t>(rt, master_shots_left);                 /*~ tst.w $103B00.l */
    QV_AT(0x01484A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01484A, 0x014866);           /*~ bne.s $014866 */
    QV_AT(0x01484C) qv_addi_at<uint16_t>(rt, 1, master_no_shot_frames);         /*~ addq.w #1,$1009F2.l */
    QV_AT(0x014852) qv_cmpi_at<uint16_t>(rt, 60, master_no_shot_frames);        /*~ cmpi.w #60,$1009F2.l */
    // The count is not reset after 60. The 61st call gives 61 and leaves, so the value is written
    // once per dry spell, until the 16-bit count wraps round.
    QV_AT(0x01485A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01485A, 0x014864);           /*~ bne.s $014864 */
    QV_AT(0x01485C) qv_move_at<uint16_t>(rt, 0x902880, 180);                    /*~ move.w #180,$902880.l */
    QV_AT(0x014864) QV_RTS(0x014864);                                           // rts
    // Reached only by the branch for a non-zero shot word; the path above ends in its own return.
    QV_AT(0x014866) qv_clr_at<uint16_t>(rt, master_no_shot_frames);             /*~ clr.w $1009F2.l */
    QV_AT(0x01486C) QV_RTS(0x01486C);                                           // rts
    QV_END(master_shared_2880_timer)
}

// 0x10C920 is refreshed on each call, the four words after it only in a non-zero mode. In mode
// zero those four keep what the last non-zero call left in them.
uint32_t master_copy_view_words(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x014718)
    QV_AT(0x014718) qv_copy_at<uint16_t>(rt, 0x901F08, 0x10C920);               /*~ move.w $901F08.l,$10C920.l */
    // The test has to follow the first copy, because a 68000 move sets the flags as well and would
    // spoil the branch.
    QV_AT(0x014722) qv_tst_at<uint16_t>(rt, master_play_mode);                  /*~ tst.w $902010.l */
    QV_AT(0x014728) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014728, 0x014752);           /*~ beq.s $014752 */
    QV_AT(0x01472A) qv_copy_at<uint16_t>(rt, 0x901F08, 0x10C922);               /*~ move.w $901F08.l,$10C922.l */
    // The sources are not taken in address order: 0x901E84 goes first, then 0x901E80 and 0x901E82.
    QV_AT(0x014734) qv_copy_at<uint16_t>(rt, 0x901E84, 0x10C924);               /*~ move.w $901E84.l,$10C924.l */
    QV_AT(0x01473E) qv_copy_at<uint16_t>(rt, 0x901E80, 0x10C926);               /*~ move.w $901E80.l,$10C926.l */
    QV_AT(0x014748) qv_copy_at<uint16_t>(rt, 0x901E82, 0x10C928);               /*~ move.w $901E82.l,$10C928.l */
    QV_AT(0x014752) QV_RTS(0x014752);                                           // rts
    QV_END(master_copy_view_words)
}

// Writes three longs of 0x00007FFF, 12 bytes, at the address held in 0x100820. A3 ends just past
// them, but the pointer in memory is not advanced, so another call with the same pointer writes
// over the same place.
uint32_t master_dsp_list_a_head2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x014754)
    QV_AT(0x014754) SET_A(3, qv_rd<uint32_t>(rt, master_dsp_view_ptr));         /*~ movea.l $100820.l,a3 */
    QV_AT(0x01475A) SET_D(0, qv_move<uint32_t>(c, 0x00007FFF));                 /*~ move.l #$7FFF,d0 */
    QV_AT(0x014760) qv_wr<uint32_t>(rt, A(3), qv_move<uint32_t>(c, D(0))); SET_A(3, A(3) + 4);  /*~ move.l d0,(a3)+ */
    QV_AT(0x014762) qv_wr<uint32_t>(rt, A(3), qv_move<uint32_t>(c, D(0))); SET_A(3, A(3) + 4);  /*~ move.l d0,(a3)+ */
    QV_AT(0x014764) qv_wr<uint32_t>(rt, A(3), qv_move<uint32_t>(c, D(0))); SET_A(3, A(3) + 4);  /*~ move.l d0,(a3)+ */
    QV_AT(0x014766) QV_RTS(0x014766);                                           // rts
    QV_END(master_dsp_list_a_head2)
}

// Clears the low word of the slot and writes the high word back as read: 0x00150040 would become
// 0x00150000.
uint32_t master_sound_release_434(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x014956)
    QV_AT(0x014956) SET_D(0, qv_load_at<uint32_t>(rt, 0xA00434));               /*~ move.l $A00434.l,d0 */
    // A word move into D0 leaves its upper half alone, which is what preserves the high word.
    QV_AT(0x01495C) SET_DW(0, qv_move<uint16_t>(c, 0));                         /*~ move.w #0,d0 */
    QV_AT(0x014960) qv_wr<uint32_t>(rt, 0xA00434, qv_move<uint32_t>(c, D(0)));  /*~ move.l d0,$A00434.l */
    QV_AT(0x014966) QV_RTS(0x014966);                                           // rts
    QV_END(master_sound_release_434)
}

namespace {

// Each of these arrays lists the address of every QV_AT step of its function, in order; a step
// added or removed there must be matched here and in the count given to LEAF.
const uint32_t master_timer_sound_15_cases[] = {0x014768, 0x01476E, 0x014772, 0x014778, 0x01477C,
                                                0x014782, 0x014784, 0x01478A, 0x014794};
const uint32_t master_shared_2882_timer_cases[] = {0x014810, 0x014816, 0x014818, 0x014820, 0x014822,
                                                   0x014828, 0x01482A, 0x014832, 0x01483A};
const uint32_t master_shared_2880_timer_cases[] = {0x01483C, 0x014842, 0x014844, 0x01484A,
                                                   0x01484C, 0x014852, 0x01485A, 0x01485C,
                                                   0x014864, 0x014866, 0x01486C};
const uint32_t master_copy_view_words_cases[] = {0x014718, 0x014722, 0x014728, 0x01472A,
                                                 0x014734, 0x01473E, 0x014748, 0x014752};
const uint32_t master_dsp_list_a_head2_cases[] = {0x014754, 0x01475A, 0x014760, 0x014762, 0x014764, 0x014766};
const uint32_t master_sound_release_434_cases[] = {0x014956, 0x01495C, 0x014960, 0x014966};

}  // namespace

// Pastes _cases onto the function name, so each array must be named after its function. The last
// argument before expansion repeats the array's size by hand, and the address before it is that of
// the final rts.
#define LEAF(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
// A const at namespace scope has internal linkage by default; extern makes the table visible to
// other source files. Rows stand in ascending entry address, unlike the functions above.
extern const qv_fn_desc master_play_leaves_fns[] = {
    LEAF(master_copy_view_words, 0x014718, 0x014752, 8),
    LEAF(master_dsp_list_a_head2, 0x014754, 0x014766, 6),
    LEAF(master_timer_sound_15, 0x014768, 0x014794, 9),
    LEAF(master_shared_2882_timer, 0x014810, 0x01483A, 9),
    LEAF(master_shared_2880_timer, 0x01483C, 0x01486C, 11),
    LEAF(master_sound_release_434, 0x014956, 0x014966, 4),
};
#undef LEAF
extern const uint32_t master_play_leaves_fns_n = std::size(master_play_leaves_fns);
