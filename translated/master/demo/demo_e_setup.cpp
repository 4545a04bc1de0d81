// Demo block E's set-up: the scripted scene in one call (no recording, no
// lead-in, no guard against a second call). Two demo records become active
// (offsets 0x1000 and 0x1100), the ground objects come from block E's object
// table, the own vehicle stands at the orbit centre x 0x3F00, z 0x7A00 facing
// 0x8000, the countdown is 450 and both script clocks 29.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

uint32_t master_demo_setup_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03DC12)
    // step: the slave's command and the shared words of the scene
    QV_AT(0x03DC12) qv_clr_at<uint16_t>(rt, 0x901D80);                                       /*~ clr.w $901D80 */
    QV_AT(0x03DC18) qv_move_at<uint16_t>(rt, 0x900000, 0x0001);                              /*~ move.w #$1,$900000 */
    QV_AT(0x03DC20) qv_move_at<uint16_t>(rt, 0x900002, 0x002B);                              /*~ move.w #$2B,$900002 */
    QV_AT(0x03DC28) qv_move_at<uint16_t>(rt, 0x902014, 0x0001);                              /*~ move.w #$1,$902014 */
    QV_AT(0x03DC30) qv_copy_at<uint16_t>(rt, 0x900204, 0x900222);                            /*~ move.w $900204,$900222 */
    QV_AT(0x03DC3A) qv_clr_at<uint16_t>(rt, 0x902012);                                       /*~ clr.w $902012 */
    QV_AT(0x03DC40) qv_move_at<uint16_t>(rt, 0x901900, 0x0090);                              /*~ move.w #$90,$901900 */
    QV_AT(0x03DC48) qv_move_at<uint16_t>(rt, 0x901902, 0xFFFF);                              /*~ move.w #$FFFF,$901902 */
    QV_AT(0x03DC50) qv_move_at<uint16_t>(rt, 0x901D02, 0x1000);                              /*~ move.w #$1000,$901D02 */
    QV_AT(0x03DC58) qv_move_at<uint16_t>(rt, 0x901D04, 0x1000);                              /*~ move.w #$1000,$901D04 */
    QV_AT(0x03DC60) qv_move_at<uint16_t>(rt, 0x901D06, 0x1000);                              /*~ move.w #$1000,$901D06 */
    QV_AT(0x03DC68) qv_move_at<uint16_t>(rt, 0x901F08, 0);                                   /*~ move.w #0,$901F08 */
    QV_AT(0x03DC70) qv_move_at<uint16_t>(rt, 0x901E80, 0);                                   /*~ move.w #0,$901E80 */
    QV_AT(0x03DC78) qv_move_at<uint16_t>(rt, 0x901E84, 0);                                   /*~ move.w #0,$901E84 */
    QV_AT(0x03DC80) qv_move_at<uint16_t>(rt, 0x901E82, 0);                                   /*~ move.w #0,$901E82 */
    // step: work words; the previous heading kept in 0x100112
    QV_AT(0x03DC88) qv_move_at<uint16_t>(rt, 0x100870, 0x0006);                              /*~ move.w #$6,$100870 */
    QV_AT(0x03DC90) qv_move_at<uint16_t>(rt, 0x100282, 0);                                   /*~ move.w #0,$100282 */
    QV_AT(0x03DC98) qv_move_at<uint16_t>(rt, 0x100284, 0);                                   /*~ move.w #0,$100284 */
    QV_AT(0x03DCA0) qv_move_at<uint16_t>(rt, 0x100110, 0);                                   /*~ move.w #0,$100110 */
    QV_AT(0x03DCA8) qv_move_at<uint16_t>(rt, 0x100140, 0);                                   /*~ move.w #0,$100140 */
    QV_AT(0x03DCB0) qv_move_at<uint16_t>(rt, 0x101904, 0);                                   /*~ move.w #0,$101904 */
    QV_AT(0x03DCB8) qv_copy_at<uint16_t>(rt, 0x100106, 0x100112);                            /*~ move.w $100106,$100112 */
    QV_AT(0x03DCC2) qv_move_at<uint16_t>(rt, 0x101A00, 0);                                   /*~ move.w #0,$101A00 */
    QV_AT(0x03DCCA) qv_move_at<uint16_t>(rt, 0x101A02, 0);                                   /*~ move.w #0,$101A02 */
    QV_AT(0x03DCD2) qv_move_at<uint16_t>(rt, 0x101A04, 0);                                   /*~ move.w #0,$101A04 */
    QV_AT(0x03DCDA) qv_move_at<uint16_t>(rt, 0x100970, 0);                                   /*~ move.w #0,$100970 */
    QV_AT(0x03DCE2) qv_move_at<uint16_t>(rt, 0x100972, 0);                                   /*~ move.w #0,$100972 */
    QV_AT(0x03DCEA) qv_move_at<uint16_t>(rt, 0x100974, 0);                                   /*~ move.w #0,$100974 */
    QV_AT(0x03DCF2) qv_move_at<uint16_t>(rt, 0x100976, 0);                                   /*~ move.w #0,$100976 */
    QV_AT(0x03DCFA) qv_move_at<uint16_t>(rt, 0x1009D4, 0);                                   /*~ move.w #0,$1009D4 */
    QV_AT(0x03DD02) qv_move_at<uint16_t>(rt, 0x1009D2, 0x0008);                              /*~ move.w #$8,$1009D2 */
    // step: the 0x103B20 word of the variant
    QV_AT(0x03DD0A) SET_A(0, 0x03DF2A);                                                      /*~ lea $03DF2A(pc),a0 */
    QV_AT(0x03DD0E) ;                                                                        /*~ nop */
    QV_AT(0x03DD10) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101016));                           /*~ move.w $101016,d0 */
    QV_AT(0x03DD16) qv_wr<uint16_t>(rt, 0x103B20, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$103B20 */
    QV_AT(0x03DD1E) qv_clr_at<uint16_t>(rt, 0x1009C4);                                       /*~ clr.w $1009C4 */
    QV_AT(0x03DD24) qv_scc_at(rt, QV_CC_T, 0x901C20);                                        /*~ st.b $901C20 */
    QV_AT(0x03DD2A) qv_move_at<uint16_t>(rt, 0x103A06, 0);                                   /*~ move.w #0,$103A06 */
    QV_AT(0x03DD32) qv_move_at<uint16_t>(rt, 0x103B0A, 0);                                   /*~ move.w #0,$103B0A */
    QV_AT(0x03DD3A) qv_move_at<uint16_t>(rt, 0x103A00, 0);                                   /*~ move.w #0,$103A00 */
    // step: arena parameters and the play words
    QV_AT(0x03DD42) QV_JSR(0x03DD42, 0x03DD48, 0x014382);                                    // jsr $014382
    QV_AT(0x03DD48) qv_move_at<uint32_t>(rt, 0x100910, 0x000F5000);                          /*~ move.l #$000F5000,$100910 */
    QV_AT(0x03DD52) qv_move_at<uint32_t>(rt, 0x100914, 0x000F0000);                          /*~ move.l #$000F0000,$100914 */
    QV_AT(0x03DD5C) qv_move_at<uint16_t>(rt, 0x100964, 0x0001);                              /*~ move.w #$1,$100964 */
    QV_AT(0x03DD64) qv_move_at<uint16_t>(rt, 0x100FF0, 0x0001);                              /*~ move.w #$1,$100FF0 */
    QV_AT(0x03DD6C) qv_move_at<uint16_t>(rt, 0x901D62, 0x0001);                              /*~ move.w #$1,$901D62 */
    QV_AT(0x03DD74) qv_move_at<uint16_t>(rt, 0x100960, 0);                                   /*~ move.w #0,$100960 */
    QV_AT(0x03DD7C) qv_move_at<uint16_t>(rt, 0x100930, 0);                                   /*~ move.w #0,$100930 */
    QV_AT(0x03DD84) qv_move_at<uint16_t>(rt, 0x100934, 0);                                   /*~ move.w #0,$100934 */
    QV_AT(0x03DD8C) qv_move_at<uint16_t>(rt, 0x901D20, 0);                                   /*~ move.w #0,$901D20 */
    QV_AT(0x03DD94) qv_move_at<uint16_t>(rt, 0x901D22, 0);                                   /*~ move.w #0,$901D22 */
    QV_AT(0x03DD9C) qv_move_at<uint16_t>(rt, 0x901D24, 0);                                   /*~ move.w #0,$901D24 */
    QV_AT(0x03DDA4) qv_move_at<uint16_t>(rt, 0x902880, 0);                                   /*~ move.w #0,$902880 */
    QV_AT(0x03DDAC) qv_move_at<uint16_t>(rt, 0x902882, 0);                                   /*~ move.w #0,$902882 */
    QV_AT(0x03DDB4) qv_move_at<uint16_t>(rt, 0x104504, 0);                                   /*~ move.w #0,$104504 */
    QV_AT(0x03DDBC) qv_move_at<uint16_t>(rt, 0x104500, 0);                                   /*~ move.w #0,$104500 */
    QV_AT(0x03DDC4) qv_move_at<uint16_t>(rt, 0x104502, 0);                                   /*~ move.w #0,$104502 */
    QV_AT(0x03DDCC) qv_move_at<uint16_t>(rt, 0x1009DE, 0);                                   /*~ move.w #0,$1009DE */
    // step: the scene routines: two demo records, items, effects, palette, markers, objects
    QV_AT(0x03DDD4) QV_JSR(0x03DDD4, 0x03DDDA, 0x03EB5C);                                    // jsr $03EB5C
    QV_AT(0x03DDDA) QV_JSR(0x03DDDA, 0x03DDE0, 0x03EC02);                                    // jsr $03EC02
    QV_AT(0x03DDE0) QV_JSR(0x03DDE0, 0x03DDE6, 0x02B0D4);                                    // jsr $02B0D4
    QV_AT(0x03DDE6) QV_JSR(0x03DDE6, 0x03DDEC, 0x02810A);                                    // jsr $02810A
    QV_AT(0x03DDEC) QV_JSR(0x03DDEC, 0x03DDF2, 0x025FBE);                                    // jsr $025FBE
    QV_AT(0x03DDF2) QV_JSR(0x03DDF2, 0x03DDF8, 0x03EBE4);                                    // jsr $03EBE4
    QV_AT(0x03DDF8) QV_JSR(0x03DDF8, 0x03DDFE, 0x03F282);                                    // jsr $03F282
    QV_AT(0x03DDFE) ;                                                                        /*~ nop */
    QV_AT(0x03DE00) QV_JSR(0x03DE00, 0x03DE06, 0x03F6D0);                                    // jsr $03F6D0
    QV_AT(0x03DE06) ;                                                                        /*~ nop */
    QV_AT(0x03DE08) QV_JSR(0x03DE08, 0x03DE0E, 0x02B9A2);                                    // jsr $02B9A2
    QV_AT(0x03DE0E) QV_JSR(0x03DE0E, 0x03DE14, 0x02F800);                                    // jsr $02F800
    // step: cursor words, countdown 450, event clock and script clocks
    QV_AT(0x03DE14) qv_clr_at<uint16_t>(rt, 0x101658);                                       /*~ clr.w $101658 */
    QV_AT(0x03DE1A) qv_clr_at<uint16_t>(rt, 0x10165A);                                       /*~ clr.w $10165A */
    QV_AT(0x03DE20) qv_clr_at<uint16_t>(rt, 0x101650);                                       /*~ clr.w $101650 */
    QV_AT(0x03DE26) qv_clr_at<uint16_t>(rt, 0x101652);                                       /*~ clr.w $101652 */
    QV_AT(0x03DE2C) qv_clr_at<uint16_t>(rt, 0x10165C);                                       /*~ clr.w $10165C */
    QV_AT(0x03DE32) qv_clr_at<uint16_t>(rt, 0x10165E);                                       /*~ clr.w $10165E */
    QV_AT(0x03DE38) qv_clr_at<uint16_t>(rt, 0x101654);                                       /*~ clr.w $101654 */
    QV_AT(0x03DE3E) qv_clr_at<uint16_t>(rt, 0x101656);                                       /*~ clr.w $101656 */
    QV_AT(0x03DE44) qv_move_at<uint16_t>(rt, 0x100AD0, 0x004C);                              /*~ move.w #$4C,$100AD0 */
    QV_AT(0x03DE4C) qv_move_at<uint16_t>(rt, 0x100AD2, 0x004C);                              /*~ move.w #$4C,$100AD2 */
    QV_AT(0x03DE54) qv_move_at<uint16_t>(rt, 0x100AD4, 0x004C);                              /*~ move.w #$4C,$100AD4 */
    QV_AT(0x03DE5C) qv_move_at<uint16_t>(rt, 0x100AD6, 0x004C);                              /*~ move.w #$4C,$100AD6 */
    QV_AT(0x03DE64) qv_move_at<uint16_t>(rt, 0x100AD8, 0x004C);                              /*~ move.w #$4C,$100AD8 */
    QV_AT(0x03DE6C) qv_move_at<uint16_t>(rt, 0x100ADA, 0x004C);                              /*~ move.w #$4C,$100ADA */
    QV_AT(0x03DE74) qv_move_at<uint16_t>(rt, 0x101010, 0x01C2);                              /*~ move.w #$1C2,$101010 */
    QV_AT(0x03DE7C) qv_clr_at<uint16_t>(rt, 0x10D39A);                                       /*~ clr.w $10D39A */
    QV_AT(0x03DE82) qv_move_at<uint32_t>(rt, 0x902894, 0);                                   /*~ move.l #0,$902894 */
    QV_AT(0x03DE8C) qv_move_at<uint16_t>(rt, 0x10D3A6, 0x001D);                              /*~ move.w #$1D,$10D3A6 */
    QV_AT(0x03DE94) qv_move_at<uint16_t>(rt, 0x10D3A8, 0x001D);                              /*~ move.w #$1D,$10D3A8 */
    // step: the next attract step; the own vehicle at the orbit centre, the view heading
    QV_AT(0x03DE9C) qv_addi_at<uint16_t>(rt, 1, 0x100E00);                                   /*~ addq.w #1,$100E00 */
    QV_AT(0x03DEA2) qv_move_at<uint16_t>(rt, 0x100100, 0x3F00);                              /*~ move.w #$3F00,$100100 */
    QV_AT(0x03DEAA) qv_move_at<uint16_t>(rt, 0x100102, 0x7A00);                              /*~ move.w #$7A00,$100102 */
    QV_AT(0x03DEB2) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                              /*~ move.w #$FFB5,$100104 */
    QV_AT(0x03DEBA) qv_move_at<uint16_t>(rt, 0x100106, 0x8000);                              /*~ move.w #$8000,$100106 */
    QV_AT(0x03DEC2) qv_clr_at<uint16_t>(rt, 0x100108);                                       /*~ clr.w $100108 */
    QV_AT(0x03DEC8) qv_clr_at<uint16_t>(rt, 0x10010A);                                       /*~ clr.w $10010A */
    QV_AT(0x03DECE) qv_move_at<uint16_t>(rt, 0x100B02, 0x8000);                              /*~ move.w #$8000,$100B02 */
    QV_AT(0x03DED6) qv_clr_at<uint16_t>(rt, 0x100B00);                                       /*~ clr.w $100B00 */
    QV_AT(0x03DEDC) qv_clr_at<uint16_t>(rt, 0x100B04);                                       /*~ clr.w $100B04 */
    // step: the view from the own vehicle
    QV_AT(0x03DEE2) qv_copy_at<uint16_t>(rt, 0x100106, 0x101628);                            /*~ move.w $100106,$101628 */
    QV_AT(0x03DEEC) QV_JSR(0x03DEEC, 0x03DEF2, 0x00B6D0);                                    // jsr $00B6D0
    QV_AT(0x03DEF2) QV_JSR(0x03DEF2, 0x03DEF8, 0x0303F4);                                    // jsr $0303F4
    QV_AT(0x03DEF8) QV_RTS(0x03DEF8);                                                        // rts
    QV_END(master_demo_setup_e)
}
const uint32_t master_demo_setup_e_cases[] = {0x03DC12, 0x03DC18, 0x03DC20, 0x03DC28, 0x03DC30, 0x03DC3A, 0x03DC40, 0x03DC48, 0x03DC50, 0x03DC58, 0x03DC60, 0x03DC68, 0x03DC70, 0x03DC78, 0x03DC80, 0x03DC88, 0x03DC90, 0x03DC98, 0x03DCA0, 0x03DCA8, 0x03DCB0, 0x03DCB8, 0x03DCC2, 0x03DCCA, 0x03DCD2, 0x03DCDA, 0x03DCE2, 0x03DCEA, 0x03DCF2, 0x03DCFA, 0x03DD02, 0x03DD0A, 0x03DD0E, 0x03DD10, 0x03DD16, 0x03DD1E, 0x03DD24, 0x03DD2A, 0x03DD32, 0x03DD3A, 0x03DD42, 0x03DD48, 0x03DD52, 0x03DD5C, 0x03DD64, 0x03DD6C, 0x03DD74, 0x03DD7C, 0x03DD84, 0x03DD8C, 0x03DD94, 0x03DD9C, 0x03DDA4, 0x03DDAC, 0x03DDB4, 0x03DDBC, 0x03DDC4, 0x03DDCC, 0x03DDD4, 0x03DDDA, 0x03DDE0, 0x03DDE6, 0x03DDEC, 0x03DDF2, 0x03DDF8, 0x03DDFE, 0x03DE00, 0x03DE06, 0x03DE08, 0x03DE0E, 0x03DE14, 0x03DE1A, 0x03DE20, 0x03DE26, 0x03DE2C, 0x03DE32, 0x03DE38, 0x03DE3E, 0x03DE44, 0x03DE4C, 0x03DE54, 0x03DE5C, 0x03DE64, 0x03DE6C, 0x03DE74, 0x03DE7C, 0x03DE82, 0x03DE8C, 0x03DE94, 0x03DE9C, 0x03DEA2, 0x03DEAA, 0x03DEB2, 0x03DEBA, 0x03DEC2, 0x03DEC8, 0x03DECE, 0x03DED6, 0x03DEDC, 0x03DEE2, 0x03DEEC, 0x03DEF2, 0x03DEF8};

uint32_t master_demo_record_init_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03EB5C)
    // step: two records: offsets 0x1000 to 0x1200, count - 1 = 1
    QV_AT(0x03EB5C) qv_move_at<uint16_t>(rt, 0x900A10, 0x1000);                              /*~ move.w #$1000,$900A10 */
    QV_AT(0x03EB64) qv_move_at<uint16_t>(rt, 0x900A12, 0x1200);                              /*~ move.w #$1200,$900A12 */
    QV_AT(0x03EB6C) qv_move_at<uint16_t>(rt, 0x900A00, 0x0001);                              /*~ move.w #$1,$900A00 */
    QV_AT(0x03EB74) SET_A(2, 0x904000);                                                      /*~ lea $904000,a2 */
    QV_AT(0x03EB7A) SET_A(3, 0x107880);                                                      /*~ lea $107880,a3 */
    QV_AT(0x03EB80) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                           /*~ move.w $900A10,d4 */
    // step: the first record
    QV_AT(0x03EB86) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), 7);            /*~ move.w #7,20(a2,d4.w) */
    QV_AT(0x03EB8C) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true), qv_load_at<uint16_t>(rt, 0x900222)); /*~ move.w $900222,80(a2,d4.w) */
    QV_AT(0x03EB94) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true), 0);             /*~ move.w #0,0(a2,d4.w) */
    QV_AT(0x03EB9A) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true), 0);             /*~ move.w #0,2(a2,d4.w) */
    QV_AT(0x03EBA0) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 12, D(4), true), 0);            /*~ move.w #0,12(a2,d4.w) */
    QV_AT(0x03EBA6) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 14, D(4), true), 0);            /*~ move.w #0,14(a2,d4.w) */
    QV_AT(0x03EBAC) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 34, D(4), true), 0x1000);       /*~ move.w #$1000,34(a2,d4.w) */
    // step: the second record
    QV_AT(0x03EBB2) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                            /*~ addi.w #$100,d4 */
    QV_AT(0x03EBB6) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), 7);            /*~ move.w #7,20(a2,d4.w) */
    QV_AT(0x03EBBC) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true), qv_load_at<uint16_t>(rt, 0x900222)); /*~ move.w $900222,80(a2,d4.w) */
    QV_AT(0x03EBC4) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true), 0);             /*~ move.w #0,0(a2,d4.w) */
    QV_AT(0x03EBCA) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true), 0);             /*~ move.w #0,2(a2,d4.w) */
    QV_AT(0x03EBD0) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 12, D(4), true), 0);            /*~ move.w #0,12(a2,d4.w) */
    QV_AT(0x03EBD6) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 14, D(4), true), 0);            /*~ move.w #0,14(a2,d4.w) */
    QV_AT(0x03EBDC) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 34, D(4), true), 0x1000);       /*~ move.w #$1000,34(a2,d4.w) */
    QV_AT(0x03EBE2) QV_RTS(0x03EBE2);                                                        // rts
    QV_END(master_demo_record_init_e)
}
const uint32_t master_demo_record_init_e_cases[] = {0x03EB5C, 0x03EB64, 0x03EB6C, 0x03EB74, 0x03EB7A, 0x03EB80, 0x03EB86, 0x03EB8C, 0x03EB94, 0x03EB9A, 0x03EBA0, 0x03EBA6, 0x03EBAC, 0x03EBB2, 0x03EBB6, 0x03EBBC, 0x03EBC4, 0x03EBCA, 0x03EBD0, 0x03EBD6, 0x03EBDC, 0x03EBE2};

uint32_t master_demo_objects_init_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03F6D0)
    // step: the entry of the scenery word
    QV_AT(0x03F6D0) SET_A(1, 0x104600);                                                      /*~ lea $104600,a1 */
    QV_AT(0x03F6D6) SET_DW(4, qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,d4 */
    QV_AT(0x03F6DA) SET_DW(6, qv_move<uint16_t>(c, 15));                                     /*~ move.w #15,d6 */
    QV_AT(0x03F6DE) SET_A(0, 0x03F72E);                                                      /*~ lea $03F72E(pc),a0 */
    QV_AT(0x03F6E2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                           /*~ move.w $901D80,d0 */
    QV_AT(0x03F6E8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x03F6EA) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)))); /*~ move.w 2(a0,d0.w),d6 */
    QV_AT(0x03F6EE) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d7 */
    QV_AT(0x03F6F2) qv_tst<uint16_t>(c, DW(7));                                              /*~ tst.w d7 */
    QV_AT(0x03F6F4) QV_BCC(qv_cond(c, QV_CC_MI), 0x03F6F4, 0x03F710);                        /*~ bmi.s $03F710 */
    QV_AT(0x03F6F6) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 4, D(0), true)));           /*~ movea.l 4(a0,d0.w),a0 */
    // step: the placed objects
    QV_AT(0x03F6FA) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), 1);             /*~ move.w #1,4(a1,d4.w) */
    QV_AT(0x03F700) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 0, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,0(a1,d4.w) */
    QV_AT(0x03F704) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 2, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,2(a1,d4.w) */
    QV_AT(0x03F708) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                               /*~ addi.w #16,d4 */
    QV_AT(0x03F70C) QV_DBCC(QV_CC_F, 7, 0x03F70C, 0x03F6FA);                                 /*~ dbf d7,$03F6FA */
    // step: the cleared objects
    QV_AT(0x03F710) qv_tst<uint16_t>(c, DW(6));                                              /*~ tst.w d6 */
    QV_AT(0x03F712) QV_BCC(qv_cond(c, QV_CC_MI), 0x03F712, 0x03F722);                        /*~ bmi.s $03F722 */
    QV_AT(0x03F714) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), 0);             /*~ move.w #0,4(a1,d4.w) */
    QV_AT(0x03F71A) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                               /*~ addi.w #16,d4 */
    QV_AT(0x03F71E) QV_DBCC(QV_CC_F, 6, 0x03F71E, 0x03F714);                                 /*~ dbf d6,$03F714 */
    // step: the fourth object always off
    QV_AT(0x03F722) SET_DW(4, qv_move<uint16_t>(c, 48));                                     /*~ move.w #48,d4 */
    QV_AT(0x03F726) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), 0);             /*~ move.w #0,4(a1,d4.w) */
    QV_AT(0x03F72C) QV_RTS(0x03F72C);                                                        // rts
    QV_END(master_demo_objects_init_e)
}
const uint32_t master_demo_objects_init_e_cases[] = {0x03F6D0, 0x03F6D6, 0x03F6DA, 0x03F6DE, 0x03F6E2, 0x03F6E8, 0x03F6EA, 0x03F6EE, 0x03F6F2, 0x03F6F4, 0x03F6F6, 0x03F6FA, 0x03F700, 0x03F704, 0x03F708, 0x03F70C, 0x03F710, 0x03F712, 0x03F714, 0x03F71A, 0x03F71E, 0x03F722, 0x03F726, 0x03F72C};

#define SETUP_E_FN(fn, last, n) {#fn, fn##_cases[0], last, n, fn, fn##_cases, std::size(fn##_cases)}

}  // namespace

extern const qv_fn_desc master_demo_e_setup_fns[] = {
    SETUP_E_FN(master_demo_setup_e, 0x03DEF8, 103),
    SETUP_E_FN(master_demo_record_init_e, 0x03EBE2, 22),
    SETUP_E_FN(master_demo_objects_init_e, 0x03F72C, 24),
};
extern const uint32_t master_demo_e_setup_fns_n = std::size(master_demo_e_setup_fns);
