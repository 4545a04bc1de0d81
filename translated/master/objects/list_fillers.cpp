// The effect, marker and shot list fillers of the like states.
//
// master_marker_lists_fill: the first record of the range into the first
// free of the effect slots 0x103800/0x103810 (timer 150), then its offset
// into the first free entry of master_marker_list (0x900f00, +2 = 46).
// master_effect_put_first: the same record into the first free of the eight
// slots at 0x103840 (timer 75).
// master_effect_put_shot: record D4's first shot into the first free of the
// slots 0x103940/0x103950 (timer 75, strength word 0x10c468) and the shared
// words 0x900e20-0x900e28; nothing when both are busy.
// master_shot_list_fill (_b): the own shot record 0x103a00 (0x103a20) into
// all eight records of the shot list 0x104c00 and the shared words
// 0x900e10-0x900e18; 0x900e16 = the first word of the ROM table 0x011f0a.
#include <iterator>

#include "cpu68k/qv_kit.h"

#define REC(b, d) qv_ea_idx(A(2), d, D(b), true)
#define SLOT(a, r, d) qv_ea_idx(A(a), d, D(r), true)
#define COPY_W(to, from) qv_wr<uint16_t>(rt, to, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, from)))

uint32_t master_marker_lists_fill(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011D7E)
    QV_AT(0x011D7E) SET_A(2, 0x904000);                                                /*~ lea $904000,a2 */
    QV_AT(0x011D84) SET_DW(5, qv_load_at<uint16_t>(rt, 0x900A10));                     /*~ move.w $900a10,d5 */
    QV_AT(0x011D8A) SET_A(4, 0x103800);                                                /*~ lea $103800,a4 */
    QV_AT(0x011D90) SET_D(0, qv_move<uint32_t>(c, 0));                                 /*~ move.l #0,d0 */
    // step: the first free of the two effect slots
    QV_AT(0x011D96) qv_tst_at<uint16_t>(rt, 0x103806);                                 /*~ tst.w $103806 */
    QV_AT(0x011D9C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011D9C, 0x011DAC);                  /*~ beq.s $11dac */
    QV_AT(0x011D9E) SET_D(0, qv_move<uint32_t>(c, 16));                                /*~ move.l #16,d0 */
    QV_AT(0x011DA4) qv_tst_at<uint16_t>(rt, 0x103816);                                 /*~ tst.w $103816 */
    QV_AT(0x011DAA) QV_BCC(qv_cond(c, QV_CC_NE), 0x011DAA, 0x011DC4);                  /*~ bne.s $11dc4 */
    QV_AT(0x011DAC) COPY_W(SLOT(4, 0, 0), REC(5, 0));                                  /*~ move.w 0(a2,d5.w),0(a4,d0.w) */
    QV_AT(0x011DB2) COPY_W(SLOT(4, 0, 4), REC(5, 2));                                  /*~ move.w 2(a2,d5.w),4(a4,d0.w) */
    QV_AT(0x011DB8) COPY_W(SLOT(4, 0, 2), REC(5, 8));                                  /*~ move.w 8(a2,d5.w),2(a4,d0.w) */
    QV_AT(0x011DBE) qv_wr<uint16_t>(rt, SLOT(4, 0, 6), qv_move<uint16_t>(c, 150));     /*~ move.w #150,6(a4,d0.w) */
    // step: the first free marker entry (+2 = 0)
    QV_AT(0x011DC4) SET_A(4, 0x900F00);                                                /*~ lea $900f00,a4 */
    QV_AT(0x011DCA) SET_D(0, qv_moveq(c, 0));                                          /*~ moveq #0,d0 */
    QV_AT(0x011DCC) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, SLOT(4, 0, 2)));           /*~ tst.w 2(a4,d0.w) */
    QV_AT(0x011DD0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011DD0, 0x011DDC);                  /*~ beq.s $11ddc */
    QV_AT(0x011DD2) qv_cmp<uint16_t>(c, 24, DW(0));                                    /*~ cmpi.w #24,d0 */
    QV_AT(0x011DD6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011DD6, 0x011DE6);                  /*~ beq.s $11de6 */
    QV_AT(0x011DD8) SET_DW(0, qv_add<uint16_t>(c, 8, DW(0)));                          /*~ addq.w #8,d0 */
    QV_AT(0x011DDA) QV_GOTO(0x011DDA, 0x011DCC);                                       /*~ bra.s $11dcc */
    QV_AT(0x011DDC) qv_wr<uint16_t>(rt, SLOT(4, 0, 0), qv_move<uint16_t>(c, DW(5)));   /*~ move.w d5,0(a4,d0.w) */
    QV_AT(0x011DE0) qv_wr<uint16_t>(rt, SLOT(4, 0, 2), qv_move<uint16_t>(c, 46));      /*~ move.w #46,2(a4,d0.w) */
    QV_AT(0x011DE6) QV_RTS(0x011DE6);                                                  // rts
    QV_END(master_marker_lists_fill)
}

uint32_t master_effect_put_first(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011DE8)
    QV_AT(0x011DE8) SET_A(2, 0x904000);                                                /*~ lea $904000,a2 */
    QV_AT(0x011DEE) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                     /*~ move.w $900a10,d4 */
    QV_AT(0x011DF4) SET_A(1, 0x103840);                                                /*~ lea $103840,a1 */
    QV_AT(0x011DFA) SET_D(0, qv_move<uint32_t>(c, 0));                                 /*~ move.l #0,d0 */
    QV_AT(0x011E00) SET_DW(3, qv_move<uint16_t>(c, 7));                                /*~ move.w #7,d3 */
    // step: the first free of eight slots
    QV_AT(0x011E04) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, SLOT(1, 0, 6)));           /*~ tst.w 6(a1,d0.w) */
    QV_AT(0x011E08) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011E08, 0x011E14);                  /*~ beq.s $11e14 */
    QV_AT(0x011E0A) SET_DW(0, qv_add<uint16_t>(c, 16, DW(0)));                         /*~ addi.w #16,d0 */
    QV_AT(0x011E0E) QV_DBCC(QV_CC_F, 3, 0x011E0E, 0x011E04);                           /*~ dbf d3,$11e04 */
    QV_AT(0x011E12) QV_RTS(0x011E12);                                                  // rts
    QV_AT(0x011E14) COPY_W(SLOT(1, 0, 0), REC(4, 0));                                  /*~ move.w 0(a2,d4.w),0(a1,d0.w) */
    QV_AT(0x011E1A) COPY_W(SLOT(1, 0, 4), REC(4, 2));                                  /*~ move.w 2(a2,d4.w),4(a1,d0.w) */
    QV_AT(0x011E20) COPY_W(SLOT(1, 0, 2), REC(4, 8));                                  /*~ move.w 8(a2,d4.w),2(a1,d0.w) */
    QV_AT(0x011E26) qv_wr<uint16_t>(rt, SLOT(1, 0, 6), qv_move<uint16_t>(c, 75));      /*~ move.w #75,6(a1,d0.w) */
    QV_AT(0x011E2C) QV_RTS(0x011E2C);                                                  // rts
    QV_END(master_effect_put_first)
}

uint32_t master_effect_put_shot(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011E2E)
    QV_AT(0x011E2E) SET_A(2, 0x904000);                                                /*~ lea $904000,a2 */
    QV_AT(0x011E34) SET_A(4, 0x103940);                                                /*~ lea $103940,a4 */
    QV_AT(0x011E3A) SET_D(3, qv_moveq(c, 0));                                          /*~ moveq #0,d3 */
    // step: the first free of the two slots, else nothing
    QV_AT(0x011E3C) qv_tst_at<uint16_t>(rt, 0x103946);                                 /*~ tst.w $103946 */
    QV_AT(0x011E42) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011E42, 0x011E50);                  /*~ beq.s $11e50 */
    QV_AT(0x011E44) SET_DW(3, qv_move<uint16_t>(c, 16));                               /*~ move.w #16,d3 */
    QV_AT(0x011E48) qv_tst_at<uint16_t>(rt, 0x103956);                                 /*~ tst.w $103956 */
    QV_AT(0x011E4E) QV_BCC(qv_cond(c, QV_CC_NE), 0x011E4E, 0x011E98);                  /*~ bne.s $11e98 */
    // step: the record's first shot into the slot
    QV_AT(0x011E50) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(4, 24))));  /*~ move.w 24(a2,d4.w),d1 */
    QV_AT(0x011E54) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(4, 26))));  /*~ move.w 26(a2,d4.w),d2 */
    QV_AT(0x011E58) qv_wr<uint16_t>(rt, SLOT(4, 3, 0), qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,0(a4,d3.w) */
    QV_AT(0x011E5C) qv_wr<uint16_t>(rt, SLOT(4, 3, 4), qv_move<uint16_t>(c, DW(2)));   /*~ move.w d2,4(a4,d3.w) */
    QV_AT(0x011E60) COPY_W(SLOT(4, 3, 2), REC(4, 32));                                 /*~ move.w 32(a2,d4.w),2(a4,d3.w) */
    QV_AT(0x011E66) qv_wr<uint16_t>(rt, SLOT(4, 3, 6), qv_move<uint16_t>(c, 75));      /*~ move.w #75,6(a4,d3.w) */
    QV_AT(0x011E6C) COPY_W(SLOT(4, 3, 8), 0x10C468);                                   /*~ move.w $10c468,8(a4,d3.w) */
    // step: the shared words for the slave
    QV_AT(0x011E74) qv_wr<uint16_t>(rt, 0x900E20, qv_move<uint16_t>(c, DW(1)));       /*~ move.w d1,$900e20 */
    QV_AT(0x011E7A) qv_wr<uint16_t>(rt, 0x900E24, qv_move<uint16_t>(c, DW(2)));       /*~ move.w d2,$900e24 */
    QV_AT(0x011E80) COPY_W(0x900E22, REC(4, 32));                                      /*~ move.w 32(a2,d4.w),$900e22 */
    QV_AT(0x011E88) qv_move_at<uint16_t>(rt, 0x900E28, 0);                             /*~ move.w #0,$900e28 */
    QV_AT(0x011E90) qv_move_at<uint16_t>(rt, 0x900E26, 32);                            /*~ move.w #32,$900e26 */
    QV_AT(0x011E98) QV_RTS(0x011E98);                                                  // rts
    QV_END(master_effect_put_shot)
}

uint32_t master_shot_list_fill_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011E9A)
    QV_AT(0x011E9A) SET_A(4, 0x103A20);                                                /*~ lea $103a20,a4 */
    QV_AT(0x011EA0) QV_JMP(0x011EA0, 0x011EAA);                                        // bra $11eaa
    QV_END(master_shot_list_fill_b)
}

uint32_t master_shot_list_fill(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011EA4)
    QV_AT(0x011EA4) SET_A(4, 0x103A00);                                                /*~ lea $103a00,a4 */
    QV_AT(0x011EAA) SET_A(5, 0x104C00);                                                /*~ lea $104c00,a5 */
    QV_AT(0x011EB0) SET_D(0, qv_moveq(c, 0));                                          /*~ moveq #0,d0 */
    QV_AT(0x011EB2) SET_DW(1, qv_move<uint16_t>(c, 7));                                /*~ move.w #7,d1 */
    // step: the shot into all eight records of the list
    QV_AT(0x011EB6) COPY_W(SLOT(5, 0, 2), A(4));                                       /*~ move.w (a4),2(a5,d0.w) */
    QV_AT(0x011EBA) COPY_W(SLOT(5, 0, 6), A(4) + 2);                                   /*~ move.w 2(a4),6(a5,d0.w) */
    QV_AT(0x011EC0) COPY_W(SLOT(5, 0, 4), A(4) + 10);                                  /*~ move.w 10(a4),4(a5,d0.w) */
    QV_AT(0x011EC6) qv_wr<uint16_t>(rt, SLOT(5, 0, 0), qv_move<uint16_t>(c, 256));     /*~ move.w #256,0(a5,d0.w) */
    QV_AT(0x011ECC) SET_DW(0, qv_add<uint16_t>(c, 16, DW(0)));                         /*~ addi.w #16,d0 */
    QV_AT(0x011ED0) QV_DBCC(QV_CC_F, 1, 0x011ED0, 0x011EB6);                           /*~ dbf d1,$11eb6 */
    // step: the shared words for the slave
    QV_AT(0x011ED4) COPY_W(0x900E10, A(4));                                            /*~ move.w (a4),$900e10 */
    QV_AT(0x011EDA) COPY_W(0x900E14, A(4) + 2);                                        /*~ move.w 2(a4),$900e14 */
    QV_AT(0x011EE2) COPY_W(0x900E12, A(4) + 10);                                       /*~ move.w 10(a4),$900e12 */
    QV_AT(0x011EEA) SET_A(0, 0x011F0A);                                                /*~ lea $11f0a(pc),a0 */
    QV_AT(0x011EEE)                                                                    /*~ nop */
    QV_AT(0x011EF0) qv_move_at<uint16_t>(rt, 0x900E18, 0);                             /*~ move.w #0,$900e18 */
    QV_AT(0x011EF8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900E18));                     /*~ move.w $900e18,d0 */
    QV_AT(0x011EFE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                      /*~ add.w d0,d0 */
    QV_AT(0x011F00) COPY_W(0x900E16, qv_ea_idx(A(0), 0, D(0), true));                  /*~ move.w 0(a0,d0.w),$900e16 */
    QV_AT(0x011F08) QV_RTS(0x011F08);                                                  // rts
    QV_END(master_shot_list_fill)
}

#undef REC
#undef SLOT
#undef COPY_W

namespace {
const uint32_t master_marker_lists_fill_cases[] = {
    0x011D7E, 0x011D84, 0x011D8A, 0x011D90, 0x011D96, 0x011D9C, 0x011D9E, 0x011DA4,
    0x011DAA, 0x011DAC, 0x011DB2, 0x011DB8, 0x011DBE, 0x011DC4, 0x011DCA, 0x011DCC,
    0x011DD0, 0x011DD2, 0x011DD6, 0x011DD8, 0x011DDA, 0x011DDC, 0x011DE0, 0x011DE6,
};
const uint32_t master_effect_put_first_cases[] = {
    0x011DE8, 0x011DEE, 0x011DF4, 0x011DFA, 0x011E00, 0x011E04, 0x011E08, 0x011E0A,
    0x011E0E, 0x011E12, 0x011E14, 0x011E1A, 0x011E20, 0x011E26, 0x011E2C,
};
const uint32_t master_effect_put_shot_cases[] = {
    0x011E2E, 0x011E34, 0x011E3A, 0x011E3C, 0x011E42, 0x011E44, 0x011E48, 0x011E4E,
    0x011E50, 0x011E54, 0x011E58, 0x011E5C, 0x011E60, 0x011E66, 0x011E6C, 0x011E74,
    0x011E7A, 0x011E80, 0x011E88, 0x011E90, 0x011E98,
};
const uint32_t master_shot_list_fill_b_cases[] = {0x011E9A, 0x011EA0};
const uint32_t master_shot_list_fill_cases[] = {
    0x011EA4, 0x011EAA, 0x011EB0, 0x011EB2, 0x011EB6, 0x011EBA, 0x011EC0, 0x011EC6,
    0x011ECC, 0x011ED0, 0x011ED4, 0x011EDA, 0x011EE2, 0x011EEA, 0x011EEE, 0x011EF0,
    0x011EF8, 0x011EFE, 0x011F00, 0x011F08,
};
}  // namespace

extern const qv_fn_desc master_list_fillers_fns[] = {
    {"master_marker_lists_fill", 0x011D7E, 0x011DE6, 24, master_marker_lists_fill,
     master_marker_lists_fill_cases, std::size(master_marker_lists_fill_cases)},
    {"master_effect_put_first", 0x011DE8, 0x011E2C, 15, master_effect_put_first,
     master_effect_put_first_cases, std::size(master_effect_put_first_cases)},
    {"master_effect_put_shot", 0x011E2E, 0x011E98, 21, master_effect_put_shot, master_effect_put_shot_cases,
     std::size(master_effect_put_shot_cases)},
    {"master_shot_list_fill_b", 0x011E9A, 0x011EA0, 2, master_shot_list_fill_b, master_shot_list_fill_b_cases,
     std::size(master_shot_list_fill_b_cases)},
    {"master_shot_list_fill", 0x011EA4, 0x011F08, 20, master_shot_list_fill, master_shot_list_fill_cases,
     std::size(master_shot_list_fill_cases)},
};
extern const uint32_t master_list_fillers_fns_n = std::size(master_list_fillers_fns);
