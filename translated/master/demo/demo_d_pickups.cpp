// Demo block D: the items and the bonus item that the replayed own vehicle
// reaches, the bonus placed while the own bar is low, and the ground object
// that the other vehicle's record reports as hit, with its debris.
//
// - master_demo_d_pickup: an active item whose squared distance from the
//   own vehicle is below 0x10000 (signed 16 x 16 products) is taken: flags,
//   item off, the own count 0x103B00 up by 2 to its limit 0x901D50 (at the
//   limit 0x901C40 = 3 instead).
// - master_demo_d_bonus_place: while its counter 0x906406 runs and the own
//   bar 0x901D02 is below 0x800, the bonus item at (0x4000, 0x8300).
// - master_demo_d_bonus_pickup: the bonus item within a squared distance
//   below 0x4000, with a sound request unless 0x9002B4 is set.
// - master_demo_d_object_hit: a hit code with bit 15 removes the object of
//   its byte offset (bits 4-11) once, starts its eight debris records from
//   the ROM tables 0x00AF80/0x00AFA0 and keeps the quarter turn of the other
//   vehicle's angle (times 4) in 0x101A90.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_pickups.h"

namespace {

constexpr uint32_t TAKEN = 0x10C3FC;

// The item pick-up, the bonus placement and the object hit are block D's
// copies of the demo pick-up family.
constexpr demo_pickup_desc d_pickup{0x00AB78, TAKEN};
constexpr demo_list_start_desc d_object_hit{0x00AEE0, 0x00AF80, 0x00AFA0};
constexpr copy_cases d_pickup_cases = copy_cases_at(0x00AB78, demo_items_marked_off);
constexpr copy_cases d_bonus_place_cases = copy_cases_at(0x00AC1C, demo_bonus_place_off);
constexpr copy_cases d_object_hit_cases = copy_cases_at(0x00AEE0, demo_list_start_off);

uint32_t master_demo_d_bonus_pickup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00AC50)
    QV_AT(0x00AC50) qv_move_at<uint16_t>(rt, TAKEN, 0);                                 /*~ move.w #0,$10C3FC */
    QV_AT(0x00AC58) qv_tst_at<uint16_t>(rt, 0x906400);                                  /*~ tst.w $906400 */
    QV_AT(0x00AC5E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00AC5E, 0x00ACAA);                   /*~ beq.w 0x00ACAA */
    // step: within reach: squared distance below 0x4000
    QV_AT(0x00AC62) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x906402)));     /*~ move.w $906402,d0 */
    QV_AT(0x00AC68) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));/*~ sub.w $100100,d0 */
    QV_AT(0x00AC6E) SET_D(0, qv_muls(c, DW(0), DW(0)));                                 /*~ muls.w d0,d0 */
    QV_AT(0x00AC70) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x906404)));     /*~ move.w $906404,d1 */
    QV_AT(0x00AC76) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1)));/*~ sub.w $100102,d1 */
    QV_AT(0x00AC7C) SET_D(1, qv_muls(c, DW(1), DW(1)));                                 /*~ muls.w d1,d1 */
    QV_AT(0x00AC7E) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                          /*~ add.l d1,d0 */
    QV_AT(0x00AC80) qv_cmp<uint32_t>(c, 0x00004000, D(0));                              /*~ cmpi.l #$00004000,d0 */
    QV_AT(0x00AC86) QV_BCC(qv_cond(c, QV_CC_CC), 0x00AC86, 0x00ACAA);                   /*~ bcc.s 0x00ACAA */
    // step: taken; the sound request unless 0x9002B4 is set
    QV_AT(0x00AC88) qv_move_at<uint16_t>(rt, TAKEN, 1);                                 /*~ move.w #1,$10C3FC */
    QV_AT(0x00AC90) qv_move_at<uint16_t>(rt, 0x906400, 0);                              /*~ move.w #0,$906400 */
    QV_AT(0x00AC98) qv_tst_at<uint16_t>(rt, 0x9002B4);                                  /*~ tst.w $9002B4 */
    QV_AT(0x00AC9E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00AC9E, 0x00ACAA);                   /*~ bne.s 0x00ACAA */
    QV_AT(0x00ACA0) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00280040);                     /*~ move.l #$00280040,$A0043C */
    QV_AT(0x00ACAA) qv_copy_at<uint16_t>(rt, TAKEN, 0x901F62);                          /*~ move.w $10C3FC,$901F62 */
    QV_AT(0x00ACB4) QV_RTS(0x00ACB4);                                                   // rts
    QV_END(master_demo_d_bonus_pickup)
}
const uint32_t master_demo_d_bonus_pickup_cases[] = {
    0x00AC50, 0x00AC58, 0x00AC5E, 0x00AC62, 0x00AC68, 0x00AC6E, 0x00AC70, 0x00AC76, 0x00AC7C, 0x00AC7E,
    0x00AC80, 0x00AC86, 0x00AC88, 0x00AC90, 0x00AC98, 0x00AC9E, 0x00ACA0, 0x00ACAA, 0x00ACB4,
};



#define PICKUP_FN(fn, entry, last, n) {#fn, entry, last, n, fn, fn##_cases, std::size(fn##_cases)}

}  // namespace

extern const qv_fn_desc master_demo_d_pickups_fns[] = {
    copy_fn_desc("master_demo_d_pickup", d_pickup_cases, 33, master_demo_items_pickup_marked<d_pickup>),
    copy_fn_desc("master_demo_d_bonus_place", d_bonus_place_cases, 9, master_demo_bonus_place_at<0x00AC1C>),
    PICKUP_FN(master_demo_d_bonus_pickup, 0x00AC50, 0x00ACB4, 19),
    copy_fn_desc("master_demo_d_object_hit", d_object_hit_cases, 38, master_demo_list_start<d_object_hit>),
};
extern const uint32_t master_demo_d_pickups_fns_n = std::size(master_demo_d_pickups_fns);
