// Play timers, the sound-request slot clear, and the record state's shot step
// and push.
//
// - master_timer_shared_a: while the own vehicle has fired no shot (word
//   0x1009F0), play A's frame counter 0x10C42E reaching 1800 starts the
//   slave's countdown 0x902882 at 180 and sets the counter back to 600.
// - master_timer_shared_b: counts the frames (0x1009F2) for which the word
//   0x103B00 has been 0 and starts the slave's countdown 0x902880 at 180 on
//   the 60th.
// - master_sound_slots_clear: clears the seven slots 0xA00424-0xA0043C and
//   sets the low byte of the slot long 0xA00420 to 0x82.
// - master_own_shot_advance: moves the first own shot (0x103A00) along the
//   heading 0x10C474 by 112/65536 of the two components of
//   master_lookup_long (0x02A220), rounded; z first, then x.
// - master_first_obj_push: the velocity words +84/+86 of the first object
//   record (0x904000 + shared word 0x900A10) from the shot's heading 0x103A04
//   and the factor 0x1555, high words without rounding.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t PLAY_A_FRAMES = 0x10C42E, SHOTS_FIRED = 0x1009F0, COUNTDOWN_A = 0x902882;
constexpr uint32_t OWN_COUNT = 0x103B00, ZERO_FRAMES = 0x1009F2, COUNTDOWN_B = 0x902880;
constexpr uint32_t LOOKUP_LONG = 0x02A220;

uint32_t master_timer_shared_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00E816)
    QV_AT(0x00E816) qv_cmpi_at<uint16_t>(rt, 1800, PLAY_A_FRAMES);                   /*~ cmpi.w #1800,$10C42E */
    QV_AT(0x00E81E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E81E, 0x00E838);                /*~ bne.s $00E838 */
    QV_AT(0x00E820) qv_tst_at<uint16_t>(rt, SHOTS_FIRED);                            /*~ tst.w $1009F0 */
    QV_AT(0x00E826) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E826, 0x00E838);                /*~ bne.s $00E838 */
    QV_AT(0x00E828) qv_move_at<uint16_t>(rt, COUNTDOWN_A, 180);                      /*~ move.w #180,$902882 */
    QV_AT(0x00E830) qv_move_at<uint16_t>(rt, PLAY_A_FRAMES, 600);                    /*~ move.w #600,$10C42E */
    QV_AT(0x00E838) QV_RTS(0x00E838);                                                // rts
    QV_END(master_timer_shared_a)
}
const uint32_t timer_a_cases[] = {0x00E816, 0x00E81E, 0x00E820, 0x00E826, 0x00E828, 0x00E830, 0x00E838};

uint32_t master_timer_shared_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00E83A)
    QV_AT(0x00E83A) qv_tst_at<uint16_t>(rt, OWN_COUNT);                              /*~ tst.w $103B00 */
    QV_AT(0x00E840) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00E840, 0x00E84A);                /*~ beq.s $00E84A */
    QV_AT(0x00E842) qv_clr_at<uint16_t>(rt, ZERO_FRAMES);                            /*~ clr.w $1009F2 */
    QV_AT(0x00E848) QV_RTS(0x00E848);                                                // rts
    QV_AT(0x00E84A) qv_addi_at<uint16_t>(rt, 1, ZERO_FRAMES);                        /*~ addq.w #1,$1009F2 */
    QV_AT(0x00E850) qv_cmpi_at<uint16_t>(rt, 60, ZERO_FRAMES);                       /*~ cmpi.w #60,$1009F2 */
    QV_AT(0x00E858) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E858, 0x00E862);                /*~ bne.s $00E862 */
    QV_AT(0x00E85A) qv_move_at<uint16_t>(rt, COUNTDOWN_B, 180);                      /*~ move.w #180,$902880 */
    QV_AT(0x00E862) QV_RTS(0x00E862);                                                // rts
    QV_END(master_timer_shared_b)
}
const uint32_t timer_b_cases[] = {0x00E83A, 0x00E840, 0x00E842, 0x00E848, 0x00E84A,
                                  0x00E850, 0x00E858, 0x00E85A, 0x00E862};

uint32_t master_sound_slots_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00E634)
    // step: the seven slots after the first
    QV_AT(0x00E634) SET_A(0, 0xA00424);                                              /*~ lea $A00424,a0 */
    QV_AT(0x00E63A) SET_D(7, qv_moveq(c, 6));                                        /*~ moveq #6,d7 */
    QV_AT(0x00E63C) qv_wr<uint32_t>(rt, A(0), qv_clr<uint32_t>(c));                  /*~ clr.l (a0)+ */
                    SET_A(0, A(0) + 4);
    QV_AT(0x00E63E) QV_DBCC(QV_CC_F, 7, 0x00E63E, 0x00E63C);                         /*~ dbf d7,$00E63C */
    // step: the first slot's low byte
    QV_AT(0x00E642) SET_A(0, A(0) - 32);                                             /*~ lea -32(a0),a0 */
    QV_AT(0x00E646) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0))));       /*~ move.l (a0),d0 */
    QV_AT(0x00E648) SET_D(0, qv_and<uint32_t>(c, 0xFFFFFF00, D(0)));                 /*~ andi.l #$FFFFFF00,d0 */
    QV_AT(0x00E64E) SET_DB(0, qv_or<uint8_t>(c, 0x82, DB(0)));                       /*~ ori.b #$82,d0 */
    QV_AT(0x00E652) qv_wr<uint32_t>(rt, A(0), qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,(a0) */
    QV_AT(0x00E654) QV_RTS(0x00E654);                                                // rts
    QV_END(master_sound_slots_clear)
}
const uint32_t slots_clear_cases[] = {0x00E634, 0x00E63A, 0x00E63C, 0x00E63E, 0x00E642,
                                      0x00E646, 0x00E648, 0x00E64E, 0x00E652, 0x00E654};

uint32_t master_own_shot_advance(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011434)
    QV_AT(0x011434) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C474));                   /*~ move.w $10C474,d0 */
    QV_AT(0x01143A) QV_JSR(0x01143A, 0x011440, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x011440) SET_A(4, 0x103A00);                                              /*~ lea $103A00,a4 */
    // step: z decreases by Lo x 0x70, rounded
    QV_AT(0x011446) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d1 */
    QV_AT(0x011448) SET_D(1, qv_muls(c, 0x0070, DW(1)));                             /*~ muls #$70,d1 */
    QV_AT(0x01144C) SET_D(1, qv_add<uint32_t>(c, 0x8000, D(1)));                     /*~ addi.l #$8000,d1 */
    QV_AT(0x011452) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x011454) qv_wr<uint16_t>(rt, A(4) + 2, qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, A(4) + 2)));
                                                                                     /*~ sub.w d1,2(a4) */
    // step: x decreases by Hi x 0x70, rounded
    QV_AT(0x011458) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x01145A) SET_D(0, qv_muls(c, 0x0070, DW(0)));                             /*~ muls #$70,d0 */
    QV_AT(0x01145E) SET_D(0, qv_add<uint32_t>(c, 0x8000, D(0)));                     /*~ addi.l #$8000,d0 */
    QV_AT(0x011464) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x011466) qv_wr<uint16_t>(rt, A(4), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(4))));
                                                                                     /*~ sub.w d0,(a4) */
    QV_AT(0x011468) QV_RTS(0x011468);                                                // rts
    QV_END(master_own_shot_advance)
}
const uint32_t shot_advance_cases[] = {0x011434, 0x01143A, 0x011440, 0x011446, 0x011448, 0x01144C, 0x011452,
                                       0x011454, 0x011458, 0x01145A, 0x01145E, 0x011464, 0x011466, 0x011468};

uint32_t master_first_obj_push(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01146A)
    QV_AT(0x01146A) SET_A(2, 0x904000);                                              /*~ lea $904000,a2 */
    QV_AT(0x011470) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                   /*~ move.w $900A10,d4 */
    QV_AT(0x011476) SET_A(4, 0x103A00);                                              /*~ lea $103A00,a4 */
    QV_AT(0x01147C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 4)));  /*~ move.w 4(a4),d0 */
    QV_AT(0x011480) QV_JSR(0x011480, 0x011486, LOOKUP_LONG);                         /*~ jsr $02A220 */
    // step: +86 = high word of Lo x 0x1555
    QV_AT(0x011486) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d1 */
    QV_AT(0x011488) SET_D(1, qv_muls(c, 0x1555, DW(1)));                             /*~ muls #$1555,d1 */
    QV_AT(0x01148C) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x01148E) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 86, D(4), true), qv_move<uint16_t>(c, DW(1)));
                                                                                     /*~ move.w d1,86(a2,d4.w) */
    // step: +84 = minus the high word of Hi x 0x1555
    QV_AT(0x011492) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x011494) SET_D(0, qv_muls(c, 0x1555, DW(0)));                             /*~ muls #$1555,d0 */
    QV_AT(0x011498) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x01149A) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x01149C) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 84, D(4), true), qv_move<uint16_t>(c, DW(0)));
                                                                                     /*~ move.w d0,84(a2,d4.w) */
    QV_AT(0x0114A0) QV_RTS(0x0114A0);                                                // rts
    QV_END(master_first_obj_push)
}
const uint32_t obj_push_cases[] = {0x01146A, 0x011470, 0x011476, 0x01147C, 0x011480, 0x011486, 0x011488, 0x01148C,
                                   0x01148E, 0x011492, 0x011494, 0x011498, 0x01149A, 0x01149C, 0x0114A0};

}  // namespace

extern const qv_fn_desc master_timers_fns[] = {
    {"master_sound_slots_clear", 0x00E634, 0x00E654, 10, master_sound_slots_clear, slots_clear_cases,
     std::size(slots_clear_cases)},
    {"master_timer_shared_a", 0x00E816, 0x00E838, 7, master_timer_shared_a, timer_a_cases, std::size(timer_a_cases)},
    {"master_timer_shared_b", 0x00E83A, 0x00E862, 9, master_timer_shared_b, timer_b_cases, std::size(timer_b_cases)},
    {"master_own_shot_advance", 0x011434, 0x011468, 14, master_own_shot_advance, shot_advance_cases,
     std::size(shot_advance_cases)},
    {"master_first_obj_push", 0x01146A, 0x0114A0, 15, master_first_obj_push, obj_push_cases,
     std::size(obj_push_cases)},
};
extern const uint32_t master_timers_fns_n = std::size(master_timers_fns);
