// The scenery prop (master_scenery_prop, work RAM 0x10D2D6-0x10D2F6): one
// moving object that the stage's scenery selector 0x901D80 picks through
// the ROM routine tables 0x02F3B0 (frame) and 0x02F60C (set-up); every
// routine here is reached by those computed calls or by a call from its
// neighbours.
//
// The route prop follows the closed waypoint list master_prop_route_points
// (0x02F62C): the steering aims at the current waypoint, counts it reached
// when |dx| + |dz| < 640 and takes its gain from master_prop_gains
// (0x02F370) by the distance to the next one; the frame turns the drawn and
// the motion heading towards the target by at most 80 and 128 a frame,
// changes the speed (kept in 0..0x7FFF, growing only up to 0x0A00) and moves
// along the motion heading turned by a half turn. The circling prop runs on a
// circle of radius 0x2C00 round (0x4000, 0x8000), 10 units of angle a frame,
// and brings four value objects (master_prop_value_objects 0x02F55C) whose
// models 246-255 come from the words that master_prop_value_sources
// (0x02F58C) names for the cabinet. master_view_prop draws the prop in view
// and nearer than |2dx| + |2dz| < 24000.
#include <array>
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/master/display/list_room.h"
#include "translated/master/display/view_steps.h"

namespace {

using namespace view_steps;

constexpr uint32_t ISQRT = 0x02A1C2, CABINET = 0x900204;
constexpr uint32_t P_ANGLE = 0x10D2D6, P_MODEL = 0x10D2D8, P_X = 0x10D2DA, P_Z = 0x10D2DC, P_Y = 0x10D2DE,
                   P_DRAWN = 0x10D2E0, P_MOTION = 0x10D2E2, P_TARGET = 0x10D2E4, P_SPARE = 0x10D2E6,
                   P_SPEED = 0x10D2E8, P_GAIN = 0x10D2EA, P_POINT = 0x10D2EC, P_DIFF = 0x10D2EE,
                   P_VALUE_MODELS = 0x10D2F0;
constexpr uint32_t GAINS = 0x02F370, ROUTE_POINTS = 0x02F62C, VALUE_OBJECTS = 0x02F55C, VALUE_SOURCES = 0x02F58C;
constexpr uint32_t ROUTE_STEER = 0x02F2C4, VIEW_PROP = 0x02F3D0, VIEW_VALUES = 0x02F4A8;

// A heading follower step (9 instructions, B .. B + 22): D0.w, the high word
// of the product with the gain, limited to -LIMIT..LIMIT; on at B + 26.
#define PROP_LIMIT(B, LIMIT, TAG)                                                                          \
    QV_ATL((B) + 0, TAG##_0) qv_tst<uint16_t>(c, DW(0));                                /*~ tst.w d0 */   \
    QV_ATL((B) + 2, TAG##_2) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 2, (B) + 16, TAG##_16); /*~ bmi.s negative */ \
    QV_ATL((B) + 4, TAG##_4) qv_cmp<uint16_t>(c, LIMIT, DW(0));                         /*~ cmpi.w #limit,d0 */ \
    QV_ATL((B) + 8, TAG##_8) QV_BCCL(qv_cond(c, QV_CC_LT), (B) + 8, (B) + 26, TAG##_26); /*~ blt.s done */ \
    QV_ATL((B) + 10, TAG##_10) SET_DW(0, qv_move<uint16_t>(c, LIMIT));                  /*~ move.w #limit,d0 */ \
    QV_ATL((B) + 14, TAG##_14) QV_GOTOL((B) + 14, (B) + 26, TAG##_26);                  /*~ bra.s done */ \
    QV_ATL((B) + 16, TAG##_16) qv_cmp<uint16_t>(c, uint16_t(-(LIMIT)), DW(0));          /*~ cmpi.w #-limit,d0 */ \
    QV_ATL((B) + 20, TAG##_20) QV_BCCL(qv_cond(c, QV_CC_GE), (B) + 20, (B) + 26, TAG##_26); /*~ bge.s done */ \
    QV_ATL((B) + 22, TAG##_22) SET_DW(0, qv_move<uint16_t>(c, uint16_t(-(LIMIT))));     /*~ move.w #-limit,d0 */

uint32_t master_prop_route_frame(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02F148)
    QV_AT(0x02F148) QV_JSR(0x02F148, 0x02F14C, ROUTE_STEER);                            /*~ bsr.w $2F2C4 */
    // step: the drawn heading follows the target by at most 80
    QV_AT(0x02F14C) SET_DW(0, qv_load_at<uint16_t>(rt, P_TARGET));                      /*~ move.w $10D2E4,d0 */
    QV_AT(0x02F152) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, P_DRAWN), DW(0))); /*~ sub.w $10D2E0,d0 */
    QV_AT(0x02F158) qv_wr<uint16_t>(rt, P_DIFF, qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,$10D2EE */
    QV_AT(0x02F15E) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, P_GAIN), DW(0)));           /*~ muls $10D2EA,d0 */
    QV_AT(0x02F164) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    PROP_LIMIT(0x02F166, 80, l_drawn)
    QV_ATL(0x02F180, l_drawn_26) qv_wr<uint16_t>(rt, P_DRAWN, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, P_DRAWN)));
                                                                                        /*~ add.w d0,$10D2E0 */
    // step: the motion heading follows by at most 128
    QV_AT(0x02F186) SET_DW(0, qv_load_at<uint16_t>(rt, P_TARGET));                      /*~ move.w $10D2E4,d0 */
    QV_AT(0x02F18C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, P_MOTION), DW(0))); /*~ sub.w $10D2E2,d0 */
    QV_AT(0x02F192) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, P_GAIN), DW(0)));           /*~ muls $10D2EA,d0 */
    QV_AT(0x02F198) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    PROP_LIMIT(0x02F19A, 128, l_motion)
    QV_ATL(0x02F1B4, l_motion_26) qv_wr<uint16_t>(rt, P_MOTION, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, P_MOTION)));
                                                                                        /*~ add.w d0,$10D2E2 */
    // step: speed change: -|step / 8|, +24 while nearly aimed and not above 0x0A00, else -8
    QV_AT(0x02F1BA) SET_D(0, qv_muls(c, 0x2000, DW(0)));                                /*~ muls #$2000,d0 */
    QV_AT(0x02F1BE) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    QV_AT(0x02F1C0) qv_tst<uint16_t>(c, DW(0));                                         /*~ tst.w d0 */
    QV_AT(0x02F1C2) QV_BCC(qv_cond(c, QV_CC_MI), 0x02F1C2, 0x02F1C6);                   /*~ bmi.s $2F1C6 */
    QV_AT(0x02F1C4) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                              /*~ neg.w d0 */
    QV_AT(0x02F1C6) SET_DW(1, qv_load_at<uint16_t>(rt, P_DIFF));                        /*~ move.w $10D2EE,d1 */
    QV_AT(0x02F1CC) QV_BCC(qv_cond(c, QV_CC_PL), 0x02F1CC, 0x02F1D0);                   /*~ bpl.s $2F1D0 */
    QV_AT(0x02F1CE) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                              /*~ neg.w d1 */
    QV_AT(0x02F1D0) qv_cmp<uint16_t>(c, 0x4000, DW(1));                                 /*~ cmpi.w #$4000,d1 */
    QV_AT(0x02F1D4) QV_BCC(qv_cond(c, QV_CC_CC), 0x02F1D4, 0x02F1E6);                   /*~ bcc.s $2F1E6 */
    QV_AT(0x02F1D6) qv_cmpi_at<uint16_t>(rt, 0x0A00, P_SPEED);                          /*~ cmpi.w #$A00,$10D2E8 */
    QV_AT(0x02F1DE) QV_BCC(qv_cond(c, QV_CC_HI), 0x02F1DE, 0x02F1E8);                   /*~ bhi.s $2F1E8 */
    QV_AT(0x02F1E0) SET_DW(0, qv_add<uint16_t>(c, 24, DW(0)));                          /*~ addi.w #24,d0 */
    QV_AT(0x02F1E4) QV_GOTO(0x02F1E4, 0x02F1E8);                                        /*~ bra.s $2F1E8 */
    QV_AT(0x02F1E6) SET_DW(0, qv_sub<uint16_t>(c, 8, DW(0)));                           /*~ subq.w #8,d0 */
    QV_AT(0x02F1E8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, P_SPEED), DW(0))); /*~ add.w $10D2E8,d0 */
    QV_AT(0x02F1EE) QV_BCC(qv_cond(c, QV_CC_PL), 0x02F1EE, 0x02F1F4);                   /*~ bpl.s $2F1F4 */
    QV_AT(0x02F1F0) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x02F1F4) qv_wr<uint16_t>(rt, P_SPEED, qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,$10D2E8 */
    // step: move along the motion heading turned by a half turn
    QV_AT(0x02F1FA) SET_DW(0, qv_load_at<uint16_t>(rt, P_MOTION));                      /*~ move.w $10D2E2,d0 */
    QV_AT(0x02F200) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                      /*~ addi.w #$8000,d0 */
    QV_AT(0x02F204) QV_JSR(0x02F204, 0x02F20A, LOOKUP_LONG);                            /*~ jsr $2A220 */
    QV_AT(0x02F20A) SET_DW(2, qv_load_at<uint16_t>(rt, P_SPEED));                       /*~ move.w $10D2E8,d2 */
    QV_AT(0x02F210) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                       /*~ add.w d2,d2 */
    QV_AT(0x02F212) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                       /*~ add.w d2,d2 */
    QV_AT(0x02F214) SET_D(2, qv_mulu(c, 0xD555, DW(2)));                                /*~ mulu #$D555,d2 */
    QV_AT(0x02F218) SET_D(2, qv_swap(c, D(2)));                                         /*~ swap d2 */
    QV_AT(0x02F21A) SET_D(1, qv_move<uint32_t>(c, D(0)));                               /*~ move.l d0,d1 */
    QV_AT(0x02F21C) SET_D(1, qv_swap(c, D(1)));                                         /*~ swap d1 */
    QV_AT(0x02F21E) SET_D(1, qv_muls(c, DW(2), DW(1)));                                 /*~ muls d2,d1 */
    QV_AT(0x02F220) SET_D(1, qv_swap(c, D(1)));                                         /*~ swap d1 */
    QV_AT(0x02F222) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 8));                           /*~ asr.w #8,d1 */
    QV_AT(0x02F224) qv_wr<uint16_t>(rt, P_X, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, P_X)));  /*~ add.w d1,$10D2DA */
    QV_AT(0x02F22A) SET_D(0, qv_muls(c, DW(2), DW(0)));                                 /*~ muls d2,d0 */
    QV_AT(0x02F22C) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    QV_AT(0x02F22E) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));                           /*~ asr.w #8,d0 */
    QV_AT(0x02F230) qv_wr<uint16_t>(rt, P_Z, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, P_Z)));  /*~ add.w d0,$10D2DC */
    // step: height and model, then draw
    QV_AT(0x02F236) qv_move_at<uint16_t>(rt, P_Y, 2000);                                /*~ move.w #2000,$10D2DE */
    QV_AT(0x02F23E) qv_move_at<uint16_t>(rt, P_MODEL, 0x15FB);                          /*~ move.w #$15FB,$10D2D8 */
    QV_AT(0x02F246) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                            /*~ movea.l $100824,a3 */
    QV_AT(0x02F24C) SET_DW(4, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d4 */
    QV_AT(0x02F250) QV_JSR(0x02F250, 0x02F254, VIEW_PROP);                              /*~ bsr.w $2F3D0 */
    QV_AT(0x02F254) QV_RTS(0x02F254);                                                   // rts
    QV_END(master_prop_route_frame)
}
constexpr uint32_t limit_offsets[] = {0, 2, 4, 8, 10, 14, 16, 20, 22};
constexpr auto route_frame_cases = [] {
    std::array<uint32_t, 73> r{};
    size_t n = 0;
    for (uint32_t a : {0x02F148u, 0x02F14Cu, 0x02F152u, 0x02F158u, 0x02F15Eu, 0x02F164u}) r[n++] = a;
    for (uint32_t o : limit_offsets) r[n++] = 0x02F166 + o;
    for (uint32_t a : {0x02F180u, 0x02F186u, 0x02F18Cu, 0x02F192u, 0x02F198u}) r[n++] = a;
    for (uint32_t o : limit_offsets) r[n++] = 0x02F19A + o;
    for (uint32_t a : {0x02F1B4u, 0x02F1BAu, 0x02F1BEu, 0x02F1C0u, 0x02F1C2u, 0x02F1C4u, 0x02F1C6u, 0x02F1CCu,
                       0x02F1CEu, 0x02F1D0u, 0x02F1D4u, 0x02F1D6u, 0x02F1DEu, 0x02F1E0u, 0x02F1E4u, 0x02F1E6u,
                       0x02F1E8u, 0x02F1EEu, 0x02F1F0u, 0x02F1F4u, 0x02F1FAu, 0x02F200u, 0x02F204u, 0x02F20Au,
                       0x02F210u, 0x02F212u, 0x02F214u, 0x02F218u, 0x02F21Au, 0x02F21Cu, 0x02F21Eu, 0x02F220u,
                       0x02F222u, 0x02F224u, 0x02F22Au, 0x02F22Cu, 0x02F22Eu, 0x02F230u, 0x02F236u, 0x02F23Eu,
                       0x02F246u, 0x02F24Cu, 0x02F250u, 0x02F254u})
        r[n++] = a;
    return r;
}();
static_assert(route_frame_cases[72] == 0x02F254);

uint32_t master_prop_circle_frame(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02F256)
    // step: the point of the circle at the circle angle
    QV_AT(0x02F256) SET_DW(0, qv_load_at<uint16_t>(rt, P_ANGLE));                       /*~ move.w $10D2D6,d0 */
    QV_AT(0x02F25C) QV_JSR(0x02F25C, 0x02F262, LOOKUP_LONG);                            /*~ jsr $2A220 */
    QV_AT(0x02F262) SET_D(1, qv_move<uint32_t>(c, D(0)));                               /*~ move.l d0,d1 */
    QV_AT(0x02F264) SET_D(1, qv_muls(c, 0x2C00, DW(1)));                                /*~ muls #$2C00,d1 */
    QV_AT(0x02F268) SET_D(1, qv_swap(c, D(1)));                                         /*~ swap d1 */
    QV_AT(0x02F26A) SET_DW(1, qv_add<uint16_t>(c, 0x8000, DW(1)));                      /*~ addi.w #$8000,d1 */
    QV_AT(0x02F26E) qv_wr<uint16_t>(rt, P_Z, qv_move<uint16_t>(c, DW(1)));              /*~ move.w d1,$10D2DC */
    QV_AT(0x02F274) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    QV_AT(0x02F276) SET_D(0, qv_muls(c, 0x2C00, DW(0)));                                /*~ muls #$2C00,d0 */
    QV_AT(0x02F27A) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    QV_AT(0x02F27C) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                      /*~ addi.w #$4000,d0 */
    QV_AT(0x02F280) qv_wr<uint16_t>(rt, P_X, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$10D2DA */
    // step: height, drawn heading a quarter turn behind, the angle on by 10
    QV_AT(0x02F286) qv_move_at<uint16_t>(rt, P_Y, 2000);                                /*~ move.w #2000,$10D2DE */
    QV_AT(0x02F28E) SET_DW(0, qv_load_at<uint16_t>(rt, P_ANGLE));                       /*~ move.w $10D2D6,d0 */
    QV_AT(0x02F294) SET_DW(0, qv_sub<uint16_t>(c, 0x4000, DW(0)));                      /*~ subi.w #$4000,d0 */
    QV_AT(0x02F298) qv_wr<uint16_t>(rt, P_DRAWN, qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,$10D2E0 */
    QV_AT(0x02F29E) qv_addi_at<uint16_t>(rt, 10, P_ANGLE);                              /*~ addi.w #10,$10D2D6 */
    // step: draw the prop and its four value objects
    QV_AT(0x02F2A6) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                            /*~ movea.l $100824,a3 */
    QV_AT(0x02F2AC) SET_DW(4, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d4 */
    QV_AT(0x02F2B0) qv_move_at<uint16_t>(rt, P_MODEL, 245);                             /*~ move.w #245,$10D2D8 */
    QV_AT(0x02F2B8) QV_JSR(0x02F2B8, 0x02F2BC, VIEW_PROP);                              /*~ bsr.w $2F3D0 */
    QV_AT(0x02F2BC) QV_JSR(0x02F2BC, 0x02F2C0, VIEW_VALUES);                            /*~ bsr.w $2F4A8 */
    QV_AT(0x02F2C0) QV_RTS(0x02F2C0);                                                   // rts
    QV_END(master_prop_circle_frame)
}
const uint32_t circle_frame_cases[] = {0x02F256, 0x02F25C, 0x02F262, 0x02F264, 0x02F268, 0x02F26A, 0x02F26E, 0x02F274,
                                       0x02F276, 0x02F27A, 0x02F27C, 0x02F280, 0x02F286, 0x02F28E, 0x02F294, 0x02F298,
                                       0x02F29E, 0x02F2A6, 0x02F2AC, 0x02F2B0, 0x02F2B8, 0x02F2BC, 0x02F2C0};

template <uint32_t E>
uint32_t master_empty_rts(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l_rts) QV_RTS(E);                                                         // rts
    QV_END(master_empty_rts<E>)
}
template <uint32_t E>
constexpr uint32_t empty_cases[] = {E};

#define PTS(d) qv_ea_idx(A(1), d, D(5), true)

uint32_t master_prop_route_steer(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02F2C4)
    // step: the current waypoint; its zero x word restarts the list
    QV_AT(0x02F2C4) SET_A(1, ROUTE_POINTS);                                             /*~ lea $2F62C(pc),a1 */
    QV_AT(0x02F2C8)                                                                     /*~ nop */
    QV_AT(0x02F2CA) SET_DW(2, qv_load_at<uint16_t>(rt, P_X));                           /*~ move.w $10D2DA,d2 */
    QV_AT(0x02F2D0) SET_DW(5, qv_load_at<uint16_t>(rt, P_POINT));                       /*~ move.w $10D2EC,d5 */
    QV_AT(0x02F2D6) SET_DW(5, qv_and<uint16_t>(c, 0x00FC, DW(5)));                      /*~ andi.w #$FC,d5 */
    QV_AT(0x02F2DA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, PTS(0))));       /*~ move.w 0(a1,d5.w),d0 */
    QV_AT(0x02F2DE) QV_BCC(qv_cond(c, QV_CC_NE), 0x02F2DE, 0x02F2F0);                   /*~ bne.s $2F2F0 */
    QV_AT(0x02F2E0) SET_DW(5, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d5 */
    QV_AT(0x02F2E4) qv_move_at<uint16_t>(rt, P_POINT, 0);                               /*~ move.w #0,$10D2EC */
    QV_AT(0x02F2EC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, PTS(0))));       /*~ move.w 0(a1,d5.w),d0 */
    // step: reached when |dx| + |dz| < 640
    QV_AT(0x02F2F0) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0)));                       /*~ sub.w d2,d0 */
    QV_AT(0x02F2F2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, PTS(2))));       /*~ move.w 2(a1,d5.w),d1 */
    QV_AT(0x02F2F6) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, P_Z), DW(1)));    /*~ sub.w $10D2DC,d1 */
    QV_AT(0x02F2FC) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d3 */
    QV_AT(0x02F2FE) QV_BCC(qv_cond(c, QV_CC_PL), 0x02F2FE, 0x02F302);                   /*~ bpl.s $2F302 */
    QV_AT(0x02F300) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                              /*~ neg.w d3 */
    QV_AT(0x02F302) SET_DW(2, qv_move<uint16_t>(c, DW(1)));                             /*~ move.w d1,d2 */
    QV_AT(0x02F304) QV_BCC(qv_cond(c, QV_CC_PL), 0x02F304, 0x02F308);                   /*~ bpl.s $2F308 */
    QV_AT(0x02F306) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                              /*~ neg.w d2 */
    QV_AT(0x02F308) SET_DW(3, qv_add<uint16_t>(c, DW(2), DW(3)));                       /*~ add.w d2,d3 */
    QV_AT(0x02F30A) qv_cmp<uint16_t>(c, 640, DW(3));                                    /*~ cmpi.w #640,d3 */
    QV_AT(0x02F30E) QV_BCC(qv_cond(c, QV_CC_CC), 0x02F30E, 0x02F316);                   /*~ bcc.s $2F316 */
    QV_AT(0x02F310) qv_addi_at<uint16_t>(rt, 4, P_POINT);                               /*~ addq.w #4,$10D2EC */
    // step: the target heading towards the waypoint of entry
    QV_AT(0x02F316) QV_JSR(0x02F316, 0x02F31C, ATAN2);                                  /*~ jsr $2A0B4 */
    QV_AT(0x02F31C) qv_wr<uint16_t>(rt, P_TARGET, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$10D2E4 */
    // step: the gain by the distance to the waypoint now current
    QV_AT(0x02F322) SET_DW(5, qv_load_at<uint16_t>(rt, P_POINT));                       /*~ move.w $10D2EC,d5 */
    QV_AT(0x02F328) SET_DW(5, qv_and<uint16_t>(c, 0x00FC, DW(5)));                      /*~ andi.w #$FC,d5 */
    QV_AT(0x02F32C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, PTS(0))));       /*~ move.w 0(a1,d5.w),d0 */
    QV_AT(0x02F330) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, P_X), DW(0)));    /*~ sub.w $10D2DA,d0 */
    QV_AT(0x02F336) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, PTS(2))));       /*~ move.w 2(a1,d5.w),d1 */
    QV_AT(0x02F33A) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, P_Z), DW(1)));    /*~ sub.w $10D2DC,d1 */
    QV_AT(0x02F340) SET_D(0, qv_muls(c, DW(0), DW(0)));                                 /*~ muls d0,d0 */
    QV_AT(0x02F342) SET_D(1, qv_muls(c, DW(1), DW(1)));                                 /*~ muls d1,d1 */
    QV_AT(0x02F344) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                          /*~ add.l d1,d0 */
    QV_AT(0x02F346) QV_JSR(0x02F346, 0x02F34C, ISQRT);                                  /*~ jsr $2A1C2 */
    QV_AT(0x02F34C) SET_D(1, qv_mulu(c, 0x0380, DW(1)));                                /*~ mulu #$380,d1 */
    QV_AT(0x02F350) SET_D(1, qv_swap(c, D(1)));                                         /*~ swap d1 */
    QV_AT(0x02F352) qv_cmp<uint16_t>(c, 32, DW(1));                                     /*~ cmpi.w #32,d1 */
    QV_AT(0x02F356) QV_BCC(qv_cond(c, QV_CC_CS), 0x02F356, 0x02F35C);                   /*~ bcs.s $2F35C */
    QV_AT(0x02F358) SET_DW(1, qv_move<uint16_t>(c, 31));                                /*~ move.w #31,d1 */
    QV_AT(0x02F35C) SET_DW(1, qv_and<uint16_t>(c, 0x001E, DW(1)));                      /*~ andi.w #$1E,d1 */
    QV_AT(0x02F360) SET_A(0, GAINS);                                                    /*~ lea $2F370(pc),a0 */
    QV_AT(0x02F364)                                                                     /*~ nop */
    QV_AT(0x02F366) qv_wr<uint16_t>(rt, P_GAIN, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true))));
                                                                                        /*~ move.w 0(a0,d1.w),$10D2EA */
    QV_AT(0x02F36E) QV_RTS(0x02F36E);                                                   // rts
    QV_END(master_prop_route_steer)
}
#undef PTS
#undef PROP_LIMIT
const uint32_t route_steer_cases[] = {
    0x02F2C4, 0x02F2C8, 0x02F2CA, 0x02F2D0, 0x02F2D6, 0x02F2DA, 0x02F2DE, 0x02F2E0, 0x02F2E4, 0x02F2EC,
    0x02F2F0, 0x02F2F2, 0x02F2F6, 0x02F2FC, 0x02F2FE, 0x02F300, 0x02F302, 0x02F304, 0x02F306, 0x02F308,
    0x02F30A, 0x02F30E, 0x02F310, 0x02F316, 0x02F31C, 0x02F322, 0x02F328, 0x02F32C, 0x02F330, 0x02F336,
    0x02F33A, 0x02F340, 0x02F342, 0x02F344, 0x02F346, 0x02F34C, 0x02F350, 0x02F352, 0x02F356, 0x02F358,
    0x02F35C, 0x02F360, 0x02F364, 0x02F366, 0x02F36E};

uint32_t master_view_prop(uint32_t pc) {
    constexpr uint32_t E = 0x02F3D0, V = E + 12, W = V + 102, N = W + 62;
    QV_BEGIN(qvm_rt, E)
    // step: the prop's x and z; view test, doubled position, distance test
    QV_ATL(E + 0, l_loop) SET_DW(2, qv_load_at<uint16_t>(rt, P_X));                     /*~ move.w $10D2DA,d2 */
    QV_ATL(E + 6, l_6) SET_DW(3, qv_load_at<uint16_t>(rt, P_Z));                        /*~ move.w $10D2DC,d3 */
    QV_VIEW_NEAR(V, N, l_next, l_vn)
    // step: the entry, turned by the negated drawn heading
    QV_ATL(W + 0, l_w0) QV_LIST_ROOML(3, master_list_room::ENTRY_13, l_next)
                        qv_move_postinc<uint16_t>(rt, 3, 1);                            /*~ move.w #1,(a3)+ */
    QV_ATL(W + 4, l_w4) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, P_MODEL)); /*~ move.w $10D2D8,(a3)+ */
    QV_ATL(W + 10, l_w10) qv_move_postinc<uint16_t>(rt, 3, 0);                          /*~ move.w #0,(a3)+ */
    QV_ATL(W + 14, l_w14) qv_move_postinc<uint16_t>(rt, 3, DW(6));                      /*~ move.w d6,(a3)+ */
    QV_ATL(W + 16, l_w16) SET_DW(0, qv_load_at<uint16_t>(rt, P_Y));                     /*~ move.w $10D2DE,d0 */
    QV_ATL(W + 22, l_w22) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(0)));  /*~ add.w $100B08,d0 */
    QV_ATL(W + 28, l_w28) qv_move_postinc<uint16_t>(rt, 3, DW(0));                      /*~ move.w d0,(a3)+ */
    QV_ATL(W + 30, l_w30) qv_move_postinc<uint16_t>(rt, 3, DW(7));                      /*~ move.w d7,(a3)+ */
    QV_ATL(W + 32, l_w32) SET_D(1, qv_move<uint32_t>(c, 0x00007FFF));                   /*~ move.l #$7FFF,d1 */
    QV_ATL(W + 38, l_w38) qv_move_postinc<uint32_t>(rt, 3, D(1));                       /*~ move.l d1,(a3)+ */
    QV_ATL(W + 40, l_w40) SET_DW(0, qv_load_at<uint16_t>(rt, P_DRAWN));                 /*~ move.w $10D2E0,d0 */
    QV_ATL(W + 46, l_w46) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                        /*~ neg.w d0 */
    QV_ATL(W + 48, l_w48) QV_JSR(W + 48, W + 54, LOOKUP_LONG);                          /*~ jsr $2A220 */
    QV_ATL(W + 54, l_w54) qv_move_postinc<uint32_t>(rt, 3, D(0));                       /*~ move.l d0,(a3)+ */
    QV_ATL(W + 56, l_w56) qv_move_postinc<uint32_t>(rt, 3, D(1));                       /*~ move.l d1,(a3)+ */
    QV_ATL(W + 58, l_w58) qv_move_postinc<uint16_t>(rt, 3, 2);                          /*~ move.w #2,(a3)+ */
    // step: one pass (D4.w = 0 on entry); close the list
    QV_ATL(N + 0, l_next) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                    /*~ addi.w #16,d4 */
    QV_ATL(N + 4, l_n4) qv_cmp<uint16_t>(c, 16, DW(4));                                 /*~ cmpi.w #16,d4 */
    QV_ATL(N + 8, l_n8) QV_BCCL(qv_cond(c, QV_CC_CS), N + 8, E, l_loop);                /*~ bcs.w $2F3D0 */
    QV_LIST_CLOSE(N + 12, l_close)
    QV_END(master_view_prop)
}
constexpr auto view_prop_cases = [] {
    std::array<uint32_t, 58> r{};
    size_t n = 0;
    constexpr uint32_t e = 0x02F3D0, w = e + 114;
    for (uint32_t o : {0u, 6u}) r[n++] = e + o;
    for (uint32_t o : {0u,  2u,  8u,  10u, 16u, 22u, 28u, 30u, 32u, 36u, 40u, 42u, 44u, 46u, 48u, 54u, 56u,
                       58u, 60u, 62u, 64u, 66u, 68u, 70u, 72u, 74u, 80u, 82u, 84u, 86u, 88u, 90u, 92u, 98u})
        r[n++] = e + 12 + o;
    for (uint32_t o : {0u, 4u, 10u, 14u, 16u, 22u, 28u, 30u, 32u, 38u, 40u, 46u, 48u, 54u, 56u, 58u}) r[n++] = w + o;
    for (uint32_t o : {62u, 66u, 70u, 74u, 78u, 84u}) r[n++] = w + o;
    return r;
}();
static_assert(view_prop_cases[57] == 0x02F496);

uint32_t master_view_prop_values(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02F4A8)
    // step: the four value objects' models from the cabinet's sources
    QV_AT(0x02F4A8) SET_A(0, VALUE_SOURCES);                                            /*~ lea $2F58C(pc),a0 */
    QV_AT(0x02F4AC)                                                                     /*~ nop */
    QV_AT(0x02F4AE) SET_A(4, P_VALUE_MODELS);                                           /*~ lea $10D2F0,a4 */
    QV_AT(0x02F4B4) SET_DW(0, qv_load_at<uint16_t>(rt, CABINET));                       /*~ move.w $900204,d0 */
    QV_AT(0x02F4BA) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 2));                           /*~ lsl.w #2,d0 */
    QV_AT(0x02F4BC) SET_A(0, A(0) + qv_sx16(DW(0)));                                    /*~ adda.w d0,a0 */
    QV_AT(0x02F4BE) SET_DW(7, qv_move<uint16_t>(c, 3));                                 /*~ move.w #3,d7 */
    QV_AT(0x02F4C2) SET_A(1, qv_rd<uint32_t>(rt, A(0)));
                    SET_A(0, A(0) + 4);                                                 /*~ movea.l (a0)+,a1 */
    QV_AT(0x02F4C4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));         /*~ move.w (a1),d0 */
    QV_AT(0x02F4C6) qv_cmp<uint16_t>(c, 9, DW(0));                                      /*~ cmpi.w #9,d0 */
    QV_AT(0x02F4CA) QV_BCC(qv_cond(c, QV_CC_CS), 0x02F4CA, 0x02F4D0);                   /*~ bcs.s $2F4D0 */
    QV_AT(0x02F4CC) SET_DW(0, qv_move<uint16_t>(c, 9));                                 /*~ move.w #9,d0 */
    QV_AT(0x02F4D0) SET_DW(0, qv_add<uint16_t>(c, 246, DW(0)));                         /*~ addi.w #246,d0 */
    QV_AT(0x02F4D4) qv_move_postinc<uint16_t>(rt, 4, DW(0));                            /*~ move.w d0,(a4)+ */
    QV_AT(0x02F4D6) QV_DBCC(QV_CC_F, 7, 0x02F4D6, 0x02F4C2);                            /*~ dbra d7,$2F4C2 */
    // step: the objects' table, the list pointer, doubled camera x and z
    QV_AT(0x02F4DA) SET_A(1, VALUE_OBJECTS);                                            /*~ lea $2F55C(pc),a1 */
    QV_AT(0x02F4DE)                                                                     /*~ nop */
    QV_AT(0x02F4E0) SET_A(4, P_VALUE_MODELS);                                           /*~ lea $10D2F0,a4 */
    QV_AT(0x02F4E6) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                            /*~ movea.l $100824,a3 */
    QV_CAMERA_DOUBLED(0x02F4EC, l_cam)
    QV_AT(0x02F500) SET_DW(7, qv_move<uint16_t>(c, 3));                                 /*~ move.w #3,d7 */
    // step: each object's entry, no view or distance test
    QV_AT(0x02F504) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(1))));          /*~ move.l (a1),d0 */
    QV_AT(0x02F506) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));                          /*~ sub.l d2,d0 */
    QV_AT(0x02F508) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d5 */
    QV_AT(0x02F50A) SET_D(0, qv_move<uint32_t>(c, D(3)));                               /*~ move.l d3,d0 */
    QV_AT(0x02F50C) SET_D(0, qv_sub<uint32_t>(c, qv_rd<uint32_t>(rt, A(1) + 4), D(0))); /*~ sub.l 4(a1),d0 */
    QV_AT(0x02F510) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d6 */
    QV_AT(0x02F512) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x02F546)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                                /*~ move.w #1,(a3)+ */
    QV_AT(0x02F516) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, A(4)));
                    SET_A(4, A(4) + 2);                                                 /*~ move.w (a4)+,(a3)+ */
    QV_AT(0x02F518) qv_move_postinc<uint16_t>(rt, 3, 0);                                /*~ move.w #0,(a3)+ */
    QV_AT(0x02F51C) qv_move_postinc<uint16_t>(rt, 3, DW(5));                            /*~ move.w d5,(a3)+ */
    QV_AT(0x02F51E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 8)));     /*~ move.w 8(a1),d0 */
    QV_AT(0x02F522) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(0)));  /*~ add.w $100B08,d0 */
    QV_AT(0x02F528) qv_move_postinc<uint16_t>(rt, 3, DW(0));                            /*~ move.w d0,(a3)+ */
    QV_AT(0x02F52A) qv_move_postinc<uint16_t>(rt, 3, DW(6));                            /*~ move.w d6,(a3)+ */
    QV_AT(0x02F52C) SET_D(1, qv_move<uint32_t>(c, 0x00007FFF));                         /*~ move.l #$7FFF,d1 */
    QV_AT(0x02F532) qv_move_postinc<uint32_t>(rt, 3, D(1));                             /*~ move.l d1,(a3)+ */
    QV_AT(0x02F534) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 10)));    /*~ move.w 10(a1),d0 */
    QV_AT(0x02F538) QV_JSR(0x02F538, 0x02F53E, LOOKUP_LONG);                            /*~ jsr $2A220 */
    QV_AT(0x02F53E) qv_move_postinc<uint32_t>(rt, 3, D(0));                             /*~ move.l d0,(a3)+ */
    QV_AT(0x02F540) qv_move_postinc<uint32_t>(rt, 3, D(1));                             /*~ move.l d1,(a3)+ */
    QV_AT(0x02F542) qv_move_postinc<uint16_t>(rt, 3, 2);                                /*~ move.w #2,(a3)+ */
    QV_AT(0x02F546) SET_A(1, A(1) + 12);                                                /*~ adda.l #12,a1 */
    QV_AT(0x02F54C) QV_DBCC(QV_CC_F, 7, 0x02F54C, 0x02F504);                            /*~ dbra d7,$2F504 */
    // step: close the list
    QV_LIST_CLOSE(0x02F550, l_close)
    QV_END(master_view_prop_values)
}
const uint32_t view_values_cases[] = {
    0x02F4A8, 0x02F4AC, 0x02F4AE, 0x02F4B4, 0x02F4BA, 0x02F4BC, 0x02F4BE, 0x02F4C2, 0x02F4C4, 0x02F4C6,
    0x02F4CA, 0x02F4CC, 0x02F4D0, 0x02F4D4, 0x02F4D6, 0x02F4DA, 0x02F4DE, 0x02F4E0, 0x02F4E6, 0x02F4EC,
    0x02F4EE, 0x02F4F4, 0x02F4F6, 0x02F4F8, 0x02F4FE, 0x02F500, 0x02F504, 0x02F506, 0x02F508, 0x02F50A,
    0x02F50C, 0x02F510, 0x02F512, 0x02F516, 0x02F518, 0x02F51C, 0x02F51E, 0x02F522, 0x02F528, 0x02F52A,
    0x02F52C, 0x02F532, 0x02F534, 0x02F538, 0x02F53E, 0x02F540, 0x02F542, 0x02F546, 0x02F54C, 0x02F550,
    0x02F554, 0x02F55A};

uint32_t master_prop_route_setup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02F5C0)
    QV_AT(0x02F5C0) qv_move_at<uint16_t>(rt, P_X, 0x4F00);                              /*~ move.w #$4F00,$10D2DA */
    QV_AT(0x02F5C8) qv_move_at<uint16_t>(rt, P_Z, 0x8900);                              /*~ move.w #$8900,$10D2DC */
    QV_AT(0x02F5D0) qv_move_at<uint16_t>(rt, P_DRAWN, 0xA000);                          /*~ move.w #$A000,$10D2E0 */
    QV_AT(0x02F5D8) qv_move_at<uint16_t>(rt, P_MOTION, 0xA000);                         /*~ move.w #$A000,$10D2E2 */
    QV_AT(0x02F5E0) qv_move_at<uint16_t>(rt, P_TARGET, 0xA000);                         /*~ move.w #$A000,$10D2E4 */
    QV_AT(0x02F5E8) qv_move_at<uint16_t>(rt, P_SPEED, 0);                               /*~ move.w #0,$10D2E8 */
    QV_AT(0x02F5F0) qv_move_at<uint16_t>(rt, P_SPARE, 0);                               /*~ move.w #0,$10D2E6 */
    QV_AT(0x02F5F8) qv_move_at<uint16_t>(rt, P_POINT, 0);                               /*~ move.w #0,$10D2EC */
    QV_AT(0x02F600) QV_RTS(0x02F600);                                                   // rts
    QV_END(master_prop_route_setup)
}
const uint32_t route_setup_cases[] = {0x02F5C0, 0x02F5C8, 0x02F5D0, 0x02F5D8, 0x02F5E0,
                                      0x02F5E8, 0x02F5F0, 0x02F5F8, 0x02F600};

uint32_t master_prop_circle_setup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02F602)
    QV_AT(0x02F602) qv_clr_at<uint16_t>(rt, P_ANGLE);                                   /*~ clr.w $10D2D6 */
    QV_AT(0x02F608) QV_RTS(0x02F608);                                                   // rts
    QV_END(master_prop_circle_setup)
}
const uint32_t circle_setup_cases[] = {0x02F602, 0x02F608};

// master_prop_gains' first words held as code: five instructions, then off
// the stretch at 0x02F386.
constexpr x68_stretch rows[] = {
    x68_row(0x02F370, 0x02F370, 0x02F384, 5, X68_FALLS_OFF, 0x02F386),
};

}  // namespace

extern const qv_fn_desc master_scenery_prop_fns[] = {
    {"master_prop_route_frame", 0x02F148, 0x02F254, 73, master_prop_route_frame, route_frame_cases.data(),
     route_frame_cases.size()},
    {"master_prop_circle_frame", 0x02F256, 0x02F2C0, 23, master_prop_circle_frame, circle_frame_cases,
     std::size(circle_frame_cases)},
    {"master_empty_2f2c2", 0x02F2C2, 0x02F2C2, 1, master_empty_rts<0x02F2C2>, empty_cases<0x02F2C2>, 1},
    {"master_prop_route_steer", 0x02F2C4, 0x02F36E, 45, master_prop_route_steer, route_steer_cases,
     std::size(route_steer_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_prop_gains_data"),
    {"master_view_prop", 0x02F3D0, 0x02F496, 58, master_view_prop, view_prop_cases.data(), view_prop_cases.size()},
    {"master_view_prop_values", 0x02F4A8, 0x02F55A, 52, master_view_prop_values, view_values_cases,
     std::size(view_values_cases)},
    {"master_prop_route_setup", 0x02F5C0, 0x02F600, 9, master_prop_route_setup, route_setup_cases,
     std::size(route_setup_cases)},
    {"master_prop_circle_setup", 0x02F602, 0x02F608, 2, master_prop_circle_setup, circle_setup_cases,
     std::size(circle_setup_cases)},
    {"master_empty_2f60a", 0x02F60A, 0x02F60A, 1, master_empty_rts<0x02F60A>, empty_cases<0x02F60A>, 1},
};
extern const uint32_t master_scenery_prop_fns_n = std::size(master_scenery_prop_fns);
