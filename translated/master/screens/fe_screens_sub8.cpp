// Screens of slave picture 8 (first part): master_screen_s3_b and the
// handler dispatchers of the two choice screens.
//
// - master_screen_s3_b: frames 1-119 show picture 8 with the carousel step;
//   from frame 120 sound 27 once, the model scene and picture 3 while the
//   own link word 0x900224 carries the choice (240-255); the other cabinet's
//   word 0x90010A non-zero hands over to screen 4 and shares the seed.
// - master_fe_handler_dispatch_a / _b: while no carousel move runs, the
//   handler of the ROM table 0x006B92 / 0x006FF2 by the repeat-press word
//   0x100A24 AND 3 (called through A0).
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_screen_s3_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006500)
    QV_AT(0x006500) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           //~ move.w #2,$900000.l
    QV_AT(0x006508) qv_move_at<uint16_t>(rt, 0x900002, 8);                                           //~ move.w #8,$900002.l
    QV_AT(0x006510) qv_move_at<uint16_t>(rt, 0x901EC0, 0);                                           //~ move.w #0,$901EC0.l
    QV_AT(0x006518) qv_clr_at<uint16_t>(rt, 0x10C17C);                                               //~ clr.w $10C17C.l
    QV_AT(0x00651E) qv_move_at<uint16_t>(rt, 0x901E92, 0xFFFF);                                      //~ move.w #0xFFFF,$901E92.l
    QV_AT(0x006526) qv_addi_at<uint16_t>(rt, 1, 0x902004);                                           //~ addq.w #1,$902004.l
    QV_AT(0x00652C) qv_cmpi_at<uint16_t>(rt, 120, 0x902004);                                         //~ cmpi.w #120,$902004.l
    QV_AT(0x006534) QV_BCC(qv_cond(c, QV_CC_PL), 0x006534, 0x00654E);                                //~ bpl.w $00654E
    QV_AT(0x006538) qv_clr_at<uint16_t>(rt, 0x10C0B4);                                               //~ clr.w $10C0B4.l
    QV_AT(0x00653E) qv_move_at<uint16_t>(rt, 0x902002, 0xFFFF);                                      //~ move.w #0xFFFF,$902002.l
    QV_AT(0x006546) QV_JSR(0x006546, 0x00654C, 0x006C18);                                            //~ jsr $006C18.l
    QV_AT(0x00654C) QV_RTS(0x00654C);                                                                //~ rts
    QV_AT(0x00654E) qv_tst_at<uint16_t>(rt, 0x10C0B4);                                               //~ tst.w $10C0B4.l
    QV_AT(0x006554) QV_BCC(qv_cond(c, QV_CC_NE), 0x006554, 0x006570);                                //~ bne.w $006570
    QV_AT(0x006558) SET_DW(0, qv_move<uint16_t>(c, 27));                                             //~ move.w #27,d0
    QV_AT(0x00655C) SET_D(0, qv_swap(c, D(0)));                                                      //~ swap d0
    QV_AT(0x00655E) SET_DW(0, qv_move<uint16_t>(c, 0x40));                                           //~ move.w #$40,d0
    QV_AT(0x006562) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0)));                       //~ move.l d0,$A00420.l
    QV_AT(0x006568) qv_move_at<uint16_t>(rt, 0x10C0B4, 0xFFFF);                                      //~ move.w #0xFFFF,$10C0B4.l
    QV_AT(0x006570) qv_clr_at<uint16_t>(rt, 0x901EC8);                                               //~ clr.w $901EC8.l
    QV_AT(0x006576) QV_JSR(0x006576, 0x00657C, 0x005B10);                                            //~ jsr $005B10.l
    QV_AT(0x00657C) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           //~ move.w #2,$900000.l
    QV_AT(0x006584) qv_move_at<uint16_t>(rt, 0x900002, 3);                                           //~ move.w #3,$900002.l
    QV_AT(0x00658C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90200C));                                   //~ move.w $90200C.l,d0
    QV_AT(0x006592) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));                                      //~ andi.w #$F,d0
    QV_AT(0x006596) SET_DW(0, qv_add<uint16_t>(c, 240, DW(0)));                                      //~ addi.w #240,d0
    QV_AT(0x00659A) qv_wr<uint16_t>(rt, 0x900224, qv_move<uint16_t>(c, DW(0)));                      //~ move.w d0,$900224.l
    QV_AT(0x0065A0) qv_cmpi_at<uint16_t>(rt, 0, 0x90010A);                                           //~ cmpi.w #0,$90010A.l
    QV_AT(0x0065A8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0065A8, 0x0065AE);                                //~ bne.w $0065AE
    QV_AT(0x0065AC) QV_RTS(0x0065AC);                                                                //~ rts
    QV_AT(0x0065AE) qv_clr_at<uint16_t>(rt, 0x902002);                                               //~ clr.w $902002.l
    QV_AT(0x0065B4) qv_clr_at<uint16_t>(rt, 0x902004);                                               //~ clr.w $902004.l
    QV_AT(0x0065BA) qv_clr_at<uint16_t>(rt, 0x900226);                                               //~ clr.w $900226.l
    QV_AT(0x0065C0) qv_clr_at<uint16_t>(rt, 0x901E92);                                               //~ clr.w $901E92.l
    QV_AT(0x0065C6) qv_move_at<uint16_t>(rt, 0x101200, 4);                                           //~ move.w #4,$101200.l
    QV_AT(0x0065CE) QV_JSR(0x0065CE, 0x0065D4, 0x005AF8);                                            //~ jsr $005AF8.l
    QV_AT(0x0065D4) QV_RTS(0x0065D4);                                                                //~ rts
    QV_END(master_screen_s3_b)
}

uint32_t master_fe_handler_dispatch_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006B66)
    QV_AT(0x006B66) qv_tst_at<uint16_t>(rt, 0x902100);                                               //~ tst.w $902100.l
    QV_AT(0x006B6C) QV_BCC(qv_cond(c, QV_CC_NE), 0x006B6C, 0x006B90);                                //~ bne.w $006B90
    QV_AT(0x006B70) qv_tst_at<uint16_t>(rt, 0x100A22);                                               //~ tst.w $100A22.l
    QV_AT(0x006B76) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A24));                                   //~ move.w $100A24.l,d0
    QV_AT(0x006B7C) SET_DW(0, qv_and<uint16_t>(c, 0x3, DW(0)));                                      //~ andi.w #$3,d0
    QV_AT(0x006B80) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    //~ add.w d0,d0
    QV_AT(0x006B82) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    //~ add.w d0,d0
    QV_AT(0x006B84) SET_A(0, 0x006B92);                                                              //~ lea $006B92.l,a0
    QV_AT(0x006B8A) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   //~ movea.l 0(a0,d0.w),a0
    QV_AT(0x006B8E) QV_JSR_IND(0x006B8E, 0x006B90, A(0));                                            //~ jsr (a0)
    QV_AT(0x006B90) QV_RTS(0x006B90);                                                                //~ rts
    QV_END(master_fe_handler_dispatch_a)
}

uint32_t master_fe_handler_dispatch_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006FCC)
    QV_AT(0x006FCC) qv_tst_at<uint16_t>(rt, 0x902100);                                               //~ tst.w $902100.l
    QV_AT(0x006FD2) QV_BCC(qv_cond(c, QV_CC_NE), 0x006FD2, 0x006FF0);                                //~ bne.w $006FF0
    QV_AT(0x006FD6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A24));                                   //~ move.w $100A24.l,d0
    QV_AT(0x006FDC) SET_DW(0, qv_and<uint16_t>(c, 0x3, DW(0)));                                      //~ andi.w #$3,d0
    QV_AT(0x006FE0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    //~ add.w d0,d0
    QV_AT(0x006FE2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    //~ add.w d0,d0
    QV_AT(0x006FE4) SET_A(0, 0x006FF2);                                                              //~ lea $006FF2.l,a0
    QV_AT(0x006FEA) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   //~ movea.l 0(a0,d0.w),a0
    QV_AT(0x006FEE) QV_JSR_IND(0x006FEE, 0x006FF0, A(0));                                            //~ jsr (a0)
    QV_AT(0x006FF0) QV_RTS(0x006FF0);                                                                //~ rts
    QV_END(master_fe_handler_dispatch_b)
}

namespace {

const uint32_t master_screen_s3_b_cases[] = {
    0x006500, 0x006508, 0x006510, 0x006518, 0x00651E, 0x006526, 0x00652C,
    0x006534, 0x006538, 0x00653E, 0x006546, 0x00654C, 0x00654E, 0x006554,
    0x006558, 0x00655C, 0x00655E, 0x006562, 0x006568, 0x006570, 0x006576,
    0x00657C, 0x006584, 0x00658C, 0x006592, 0x006596, 0x00659A, 0x0065A0,
    0x0065A8, 0x0065AC, 0x0065AE, 0x0065B4, 0x0065BA, 0x0065C0, 0x0065C6,
    0x0065CE, 0x0065D4,
};
const uint32_t master_fe_handler_dispatch_a_cases[] = {
    0x006B66, 0x006B6C, 0x006B70, 0x006B76, 0x006B7C, 0x006B80, 0x006B82,
    0x006B84, 0x006B8A, 0x006B8E, 0x006B90,
};
const uint32_t master_fe_handler_dispatch_b_cases[] = {
    0x006FCC, 0x006FD2, 0x006FD6, 0x006FDC, 0x006FE0, 0x006FE2, 0x006FE4,
    0x006FEA, 0x006FEE, 0x006FF0,
};

#define FE_FN4(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}

}  // namespace

extern const qv_fn_desc master_fe_screens_sub8_fns[] = {
    FE_FN4(master_screen_s3_b, 0x006500, 0x0065D4, 37),
    FE_FN4(master_fe_handler_dispatch_a, 0x006B66, 0x006B90, 11),
    FE_FN4(master_fe_handler_dispatch_b, 0x006FCC, 0x006FF0, 10),
};
extern const uint32_t master_fe_screens_sub8_fns_n = std::size(master_fe_screens_sub8_fns);
