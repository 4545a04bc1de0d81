// The own vehicle's control level for the dual-port outputs.
//
// master_control_level: S = max(|ch 0|, |ch 2|) + max(|ch 1|, |ch 3|) of the
// control words 0x100180-0x100186 (larger taken unsigned); 0x102200 = S + 96;
// the level 0x102202 follows the target T = (S x gain 0x102222).w + base
// 0x102220, rising at most by 0x102224 and falling by the step 0x102226 per
// call. The motion speed words 0x100110/0x100140 are read and clamped into
// D1, which the program then overwrites.
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_control_level(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0156B0)
    // step: the larger deflection of channels 0 and 2, of channels 1 and 3
    QV_AT(0x0156B0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100180));                                      //~ move.w $100180,d0
    QV_AT(0x0156B6) QV_BCC(qv_cond(c, QV_CC_PL), 0x0156B6, 0x0156BA);                                         //~ bpl.s $156BA
    QV_AT(0x0156B8) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                              //~ neg.w d0
    QV_AT(0x0156BA) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100184));                                      //~ move.w $100184,d1
    QV_AT(0x0156C0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0156C0, 0x0156C4);                                         //~ bpl.s $156C4
    QV_AT(0x0156C2) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                              //~ neg.w d1
    QV_AT(0x0156C4) qv_cmp<uint16_t>(c, DW(1), DW(0));                                                  //~ cmp.w d1,d0
    QV_AT(0x0156C6) QV_BCC(qv_cond(c, QV_CC_CC), 0x0156C6, 0x0156CA);                                   //~ bcc.s $156CA
    QV_AT(0x0156C8) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                                             //~ move.w d1,d0
    QV_AT(0x0156CA) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100182));                                      //~ move.w $100182,d2
    QV_AT(0x0156D0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0156D0, 0x0156D4);                                         //~ bpl.s $156D4
    QV_AT(0x0156D2) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                              //~ neg.w d2
    QV_AT(0x0156D4) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100186));                                      //~ move.w $100186,d3
    QV_AT(0x0156DA) QV_BCC(qv_cond(c, QV_CC_PL), 0x0156DA, 0x0156DE);                                         //~ bpl.s $156DE
    QV_AT(0x0156DC) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                              //~ neg.w d3
    QV_AT(0x0156DE) qv_cmp<uint16_t>(c, DW(3), DW(2));                                                  //~ cmp.w d3,d2
    QV_AT(0x0156E0) QV_BCC(qv_cond(c, QV_CC_CC), 0x0156E0, 0x0156E4);                                   //~ bcc.s $156E4
    QV_AT(0x0156E2) SET_DW(2, qv_move<uint16_t>(c, DW(3)));                                             //~ move.w d3,d2
    // step: the control sum S; the motion speed read and clamped (not used)
    QV_AT(0x0156E4) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));                                       //~ add.w d2,d0
    QV_AT(0x0156E6) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100110));                                      //~ move.w $100110,d1
    QV_AT(0x0156EC) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100140), DW(1)));               //~ add.w $100140,d1
    QV_AT(0x0156F2) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 5));                                           //~ lsr.w #5,d1
    QV_AT(0x0156F4) qv_cmp<uint16_t>(c, 64, DW(1));                                                     //~ cmpi.w #64,d1
    QV_AT(0x0156F8) QV_BCC(qv_cond(c, QV_CC_CS), 0x0156F8, 0x0156FE);                                   //~ bcs.s $156FE
    QV_AT(0x0156FA) SET_DW(1, qv_move<uint16_t>(c, 64));                                                //~ move.w #64,d1
    // step: S + 96 out; the target T = S x gain + base
    QV_AT(0x0156FE) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                             //~ move.w d0,d2
    QV_AT(0x015700) SET_DW(2, qv_add<uint16_t>(c, 96, DW(2)));                                          //~ addi.w #96,d2
    QV_AT(0x015704) qv_wr<uint16_t>(rt, 0x102200, qv_move<uint16_t>(c, DW(2)));                         //~ move.w d2,$102200
    QV_AT(0x01570A) SET_D(0, qv_mulu(c, qv_rd<uint16_t>(rt, 0x102222), DW(0)));                         //~ mulu.w $102222,d0
    QV_AT(0x015710) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102220), DW(0)));               //~ add.w $102220,d0
    // step: the level follows T by at most the rise or the fall step
    QV_AT(0x015716) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                             //~ move.w d0,d1
    QV_AT(0x015718) SET_DW(3, qv_load_at<uint16_t>(rt, 0x102202));                                      //~ move.w $102202,d3
    QV_AT(0x01571E) SET_DW(1, qv_sub<uint16_t>(c, DW(3), DW(1)));                                       //~ sub.w d3,d1
    QV_AT(0x015720) QV_BCC(qv_cond(c, QV_CC_CS), 0x015720, 0x015738);                                   //~ bcs.s $15738
    QV_AT(0x015722) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102224), DW(1));                          //~ cmp.w $102224,d1
    QV_AT(0x015728) QV_BCC(qv_cond(c, QV_CC_CS), 0x015728, 0x01574C);                                   //~ bcs.s $1574C
    QV_AT(0x01572A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x102224));                                      //~ move.w $102224,d0
    QV_AT(0x015730) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102202), DW(0)));               //~ add.w $102202,d0
    QV_AT(0x015736) QV_GOTO(0x015736, 0x01574C);                                                        //~ bra.s $1574C
    QV_AT(0x015738) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102226), DW(1));                          //~ cmp.w $102226,d1
    QV_AT(0x01573E) QV_BCC(qv_cond(c, QV_CC_CC), 0x01573E, 0x01574C);                                   //~ bcc.s $1574C
    QV_AT(0x015740) SET_DW(0, qv_load_at<uint16_t>(rt, 0x102226));                                      //~ move.w $102226,d0
    QV_AT(0x015746) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102202), DW(0)));               //~ add.w $102202,d0
    QV_AT(0x01574C) qv_wr<uint16_t>(rt, 0x102202, qv_move<uint16_t>(c, DW(0)));                         //~ move.w d0,$102202
    QV_AT(0x015752) QV_RTS(0x015752);                                                                   // rts
    QV_END(master_control_level)
}

namespace {
const uint32_t master_control_level_cases[] = {
    0x0156B0, 0x0156B6, 0x0156B8, 0x0156BA, 0x0156C0, 0x0156C2, 0x0156C4, 0x0156C6, 0x0156C8, 0x0156CA,
    0x0156D0, 0x0156D2, 0x0156D4, 0x0156DA, 0x0156DC, 0x0156DE, 0x0156E0, 0x0156E2, 0x0156E4, 0x0156E6,
    0x0156EC, 0x0156F2, 0x0156F4, 0x0156F8, 0x0156FA, 0x0156FE, 0x015700, 0x015704, 0x01570A, 0x015710,
    0x015716, 0x015718, 0x01571E, 0x015720, 0x015722, 0x015728, 0x01572A, 0x015730, 0x015736, 0x015738,
    0x01573E, 0x015740, 0x015746, 0x01574C, 0x015752,
};
}  // namespace

extern const qv_fn_desc master_vehicle_controls_fns[] = {
    {"master_control_level", 0x0156B0, 0x015752, 45, master_control_level, master_control_level_cases,
     std::size(master_control_level_cases)},
};
extern const uint32_t master_vehicle_controls_fns_n = std::size(master_vehicle_controls_fns);
