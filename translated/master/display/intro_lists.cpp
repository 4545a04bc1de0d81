// Object-list writers of the intro states and the fixed model display.
//
// Object-list records (at master_dsp_list_ptr, work long 0x100824; each
// writer ends with the end word 0xFFFF and leaves the pointer on it):
// - type 1 / type 2, 13 words: type, model, 0, x, y, z, three rotation longs
//   of master_lookup_long (0x02A220), a final word;
// - type 256, 11 words.
//
// - master_list_intro_a / _c: three type-1 records from the ROM block chosen
//   by master_substate (0x100904) through the long table 0x00E4C6 (8 bytes a
//   sub-state, long at +4) or 0x0119BC (4 bytes a sub-state); the third
//   record's second angle is turned by the counter 0x10C42C / 0x10C452, which
//   then grows by 0x100. _a also appends a constant type-256 record.
// - master_list_intro_b: a constant type-2 and a type-256 record, only while
//   the state timer 0x100922 is in 0x78..0x149.
// - master_display_fixed_model: resets the view header (0x014754) and
//   appends model 163 in front of the view, turned by 0x10C938.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t LIST_PTR = 0x100824, SUBSTATE = 0x100904, STATE_TIMER = 0x100922;
constexpr uint32_t LOOKUP_LONG = 0x02A220, VIEW_HEAD2 = 0x014754;

// move.w (a1)+,(a3)+
#define COPY_WORD() qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, A(1))), SET_A(1, A(1) + 2)
// move.w (a1)+,d0
#define LOAD_WORD() SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))), SET_A(1, A(1) + 2)

uint32_t master_list_intro_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00E42C)
    // step: the record block of the sub-state
    QV_AT(0x00E42C) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_AT(0x00E432) SET_DW(0, qv_load_at<uint16_t>(rt, SUBSTATE));                   /*~ move.w $100904,d0 */
    QV_AT(0x00E438) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 3));                        /*~ asl.w #3,d0 */
    QV_AT(0x00E43A) SET_A(0, 0x00E4C6);                                              /*~ lea $00E4C6,a0 */
    QV_AT(0x00E440) SET_A(0, A(0) + qv_sx16(DW(0)));                                 /*~ adda.w d0,a0 */
    QV_AT(0x00E442) SET_A(1, qv_rd<uint32_t>(rt, A(0) + 4));                         /*~ movea.l 4(a0),a1 */
    QV_AT(0x00E446) SET_D(7, qv_moveq(c, 2));                                        /*~ moveq #2,d7 */
    // step: three type-1 records, the third turned by the counter
    QV_AT(0x00E448) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x00E482)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x00E44C) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x00E44E) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x00E452) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x00E454) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x00E456) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x00E458) LOAD_WORD();                                                     /*~ move.w (a1)+,d0 */
    QV_AT(0x00E45A) QV_JSR(0x00E45A, 0x00E460, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00E460) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x00E462) LOAD_WORD();                                                     /*~ move.w (a1)+,d0 */
    QV_AT(0x00E464) qv_tst<uint16_t>(c, DW(7));                                      /*~ tst.w d7 */
    QV_AT(0x00E466) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E466, 0x00E46E);                /*~ bne.s $00E46E */
    QV_AT(0x00E468) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10C42C), DW(0)));  /*~ add.w $10C42C,d0 */
    QV_AT(0x00E46E) QV_JSR(0x00E46E, 0x00E474, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00E474) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x00E476) LOAD_WORD();                                                     /*~ move.w (a1)+,d0 */
    QV_AT(0x00E478) QV_JSR(0x00E478, 0x00E47E, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00E47E) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x00E480) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x00E482) QV_DBCC(QV_CC_F, 7, 0x00E482, 0x00E448);                         /*~ dbf d7,$00E448 */
    // step: the type-256 record
    QV_AT(0x00E486) QV_LIST_ROOM(3, master_list_room::ENTRY_11, 0x00E4B2)
                    qv_move_postinc<uint16_t>(rt, 3, 256);                           /*~ move.w #256,(a3)+ */
    QV_AT(0x00E48A) qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x00E48E) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x00E492) qv_move_postinc<uint16_t>(rt, 3, uint16_t(-232));                /*~ move.w #-232,(a3)+ */
    QV_AT(0x00E496) qv_move_postinc<uint16_t>(rt, 3, 72);                            /*~ move.w #72,(a3)+ */
    QV_AT(0x00E49A) qv_move_postinc<uint16_t>(rt, 3, uint16_t(-232));                /*~ move.w #-232,(a3)+ */
    QV_AT(0x00E49E) qv_move_postinc<uint16_t>(rt, 3, 216);                           /*~ move.w #216,(a3)+ */
    QV_AT(0x00E4A2) qv_move_postinc<uint16_t>(rt, 3, 224);                           /*~ move.w #224,(a3)+ */
    QV_AT(0x00E4A6) qv_move_postinc<uint16_t>(rt, 3, 216);                           /*~ move.w #216,(a3)+ */
    QV_AT(0x00E4AA) qv_move_postinc<uint16_t>(rt, 3, 224);                           /*~ move.w #224,(a3)+ */
    QV_AT(0x00E4AE) qv_move_postinc<uint16_t>(rt, 3, 72);                            /*~ move.w #72,(a3)+ */
    // step: end word, pointer, counter
    QV_AT(0x00E4B2) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x00E4B6) qv_wr<uint32_t>(rt, LIST_PTR, A(3));                             /*~ move.l a3,$100824 */
    QV_AT(0x00E4BC) qv_addi_at<uint16_t>(rt, 0x100, 0x10C42C);                       /*~ addi.w #$100,$10C42C */
    QV_AT(0x00E4C4) QV_RTS(0x00E4C4);                                                // rts
    QV_END(master_list_intro_a)
}
const uint32_t intro_a_cases[] = {
    0x00E42C, 0x00E432, 0x00E438, 0x00E43A, 0x00E440, 0x00E442, 0x00E446, 0x00E448, 0x00E44C, 0x00E44E, 0x00E452,
    0x00E454, 0x00E456, 0x00E458, 0x00E45A, 0x00E460, 0x00E462, 0x00E464, 0x00E466, 0x00E468, 0x00E46E, 0x00E474,
    0x00E476, 0x00E478, 0x00E47E, 0x00E480, 0x00E482, 0x00E486, 0x00E48A, 0x00E48E, 0x00E492, 0x00E496, 0x00E49A,
    0x00E49E, 0x00E4A2, 0x00E4A6, 0x00E4AA, 0x00E4AE, 0x00E4B2, 0x00E4B6, 0x00E4BC, 0x00E4C4};

uint32_t master_list_intro_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00E5A0)
    // step: only while the state timer is in 0x78..0x149
    QV_AT(0x00E5A0) qv_cmpi_at<uint16_t>(rt, 0x14A, STATE_TIMER);                    /*~ cmpi.w #$14A,$100922 */
    QV_AT(0x00E5A8) QV_BCC(qv_cond(c, QV_CC_CC), 0x00E5A8, 0x00E632);                /*~ bcc.w $00E632 */
    QV_AT(0x00E5AC) qv_cmpi_at<uint16_t>(rt, 0x78, STATE_TIMER);                     /*~ cmpi.w #$78,$100922 */
    QV_AT(0x00E5B4) QV_BCC(qv_cond(c, QV_CC_CS), 0x00E5B4, 0x00E632);                /*~ bcs.w $00E632 */
    // step: the type-2 record
    QV_AT(0x00E5B8) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_AT(0x00E5BE) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x00E5FC)
                    qv_move_postinc<uint16_t>(rt, 3, 2);                             /*~ move.w #2,(a3)+ */
    QV_AT(0x00E5C2) qv_move_postinc<uint16_t>(rt, 3, 126);                           /*~ move.w #126,(a3)+ */
    QV_AT(0x00E5C6) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x00E5CA) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x00E5CE) qv_move_postinc<uint16_t>(rt, 3, uint16_t(-50));                 /*~ move.w #-50,(a3)+ */
    QV_AT(0x00E5D2) qv_move_postinc<uint16_t>(rt, 3, 224);                           /*~ move.w #224,(a3)+ */
    QV_AT(0x00E5D6) SET_DW(0, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d0 */
    QV_AT(0x00E5DA) QV_JSR(0x00E5DA, 0x00E5E0, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00E5E0) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x00E5E2) SET_DW(0, qv_move<uint16_t>(c, 0xC000));                         /*~ move.w #$C000,d0 */
    QV_AT(0x00E5E6) QV_JSR(0x00E5E6, 0x00E5EC, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00E5EC) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x00E5EE) SET_D(0, qv_moveq(c, 0));                                        /*~ moveq #0,d0 */
    QV_AT(0x00E5F0) QV_JSR(0x00E5F0, 0x00E5F6, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00E5F6) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x00E5F8) qv_move_postinc<uint16_t>(rt, 3, 4);                             /*~ move.w #4,(a3)+ */
    // step: the type-256 record
    QV_AT(0x00E5FC) QV_LIST_ROOM(3, master_list_room::ENTRY_11, 0x00E628)
                    qv_move_postinc<uint16_t>(rt, 3, 256);                           /*~ move.w #256,(a3)+ */
    QV_AT(0x00E600) qv_move_postinc<uint16_t>(rt, 3, 100);                           /*~ move.w #100,(a3)+ */
    QV_AT(0x00E604) qv_move_postinc<uint16_t>(rt, 3, 512);                           /*~ move.w #512,(a3)+ */
    QV_AT(0x00E608) qv_move_postinc<uint16_t>(rt, 3, uint16_t(-50));                 /*~ move.w #-50,(a3)+ */
    QV_AT(0x00E60C) qv_move_postinc<uint16_t>(rt, 3, uint16_t(-138));                /*~ move.w #-138,(a3)+ */
    QV_AT(0x00E610) qv_move_postinc<uint16_t>(rt, 3, uint16_t(-50));                 /*~ move.w #-50,(a3)+ */
    QV_AT(0x00E614) qv_move_postinc<uint16_t>(rt, 3, 128);                           /*~ move.w #128,(a3)+ */
    QV_AT(0x00E618) qv_move_postinc<uint16_t>(rt, 3, 50);                            /*~ move.w #50,(a3)+ */
    QV_AT(0x00E61C) qv_move_postinc<uint16_t>(rt, 3, 128);                           /*~ move.w #128,(a3)+ */
    QV_AT(0x00E620) qv_move_postinc<uint16_t>(rt, 3, 50);                            /*~ move.w #50,(a3)+ */
    QV_AT(0x00E624) qv_move_postinc<uint16_t>(rt, 3, uint16_t(-138));                /*~ move.w #-138,(a3)+ */
    // step: end word and pointer
    QV_AT(0x00E628) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x00E62C) qv_wr<uint32_t>(rt, LIST_PTR, A(3));                             /*~ move.l a3,$100824 */
    QV_AT(0x00E632) QV_RTS(0x00E632);                                                // rts
    QV_END(master_list_intro_b)
}
const uint32_t intro_b_cases[] = {
    0x00E5A0, 0x00E5A8, 0x00E5AC, 0x00E5B4, 0x00E5B8, 0x00E5BE, 0x00E5C2, 0x00E5C6, 0x00E5CA,
    0x00E5CE, 0x00E5D2, 0x00E5D6, 0x00E5DA, 0x00E5E0, 0x00E5E2, 0x00E5E6, 0x00E5EC, 0x00E5EE,
    0x00E5F0, 0x00E5F6, 0x00E5F8, 0x00E5FC, 0x00E600, 0x00E604, 0x00E608, 0x00E60C, 0x00E610,
    0x00E614, 0x00E618, 0x00E61C, 0x00E620, 0x00E624, 0x00E628, 0x00E62C, 0x00E632};

uint32_t master_list_intro_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01194C)
    // step: the record block of the sub-state, the counter in D1
    QV_AT(0x01194C) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_AT(0x011952) SET_DW(0, qv_load_at<uint16_t>(rt, SUBSTATE));                   /*~ move.w $100904,d0 */
    QV_AT(0x011958) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 2));                        /*~ asl.w #2,d0 */
    QV_AT(0x01195A) SET_D(0, qv_ext_l(c, D(0)));                                     /*~ ext.l d0 */
    QV_AT(0x01195C) SET_A(0, 0x0119BC);                                              /*~ lea $0119BC,a0 */
    QV_AT(0x011962) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), false)));  /*~ movea.l 0(a0,d0.l),a1 */
    QV_AT(0x011966) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10C452));                   /*~ move.w $10C452,d1 */
    QV_AT(0x01196C) SET_D(7, qv_moveq(c, 2));                                        /*~ moveq #2,d7 */
    // step: three type-1 records, the third turned by the counter
    QV_AT(0x01196E) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x0119A4)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x011972) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x011974) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x011978) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x01197A) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x01197C) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x01197E) LOAD_WORD();                                                     /*~ move.w (a1)+,d0 */
    QV_AT(0x011980) QV_JSR(0x011980, 0x011986, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x011986) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x011988) LOAD_WORD();                                                     /*~ move.w (a1)+,d0 */
    QV_AT(0x01198A) qv_tst<uint16_t>(c, DW(7));                                      /*~ tst.w d7 */
    QV_AT(0x01198C) QV_BCC(qv_cond(c, QV_CC_NE), 0x01198C, 0x011990);                /*~ bne.s $011990 */
    QV_AT(0x01198E) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                    /*~ add.w d1,d0 */
    QV_AT(0x011990) QV_JSR(0x011990, 0x011996, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x011996) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x011998) LOAD_WORD();                                                     /*~ move.w (a1)+,d0 */
    QV_AT(0x01199A) QV_JSR(0x01199A, 0x0119A0, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x0119A0) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x0119A2) COPY_WORD();                                                     /*~ move.w (a1)+,(a3)+ */
    QV_AT(0x0119A4) QV_DBCC(QV_CC_F, 7, 0x0119A4, 0x01196E);                         /*~ dbf d7,$01196E */
    // step: end word, pointer, counter
    QV_AT(0x0119A8) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x0119AC) qv_wr<uint32_t>(rt, LIST_PTR, A(3));                             /*~ move.l a3,$100824 */
    QV_AT(0x0119B2) qv_addi_at<uint16_t>(rt, 0x100, 0x10C452);                       /*~ addi.w #$100,$10C452 */
    QV_AT(0x0119BA) QV_RTS(0x0119BA);                                                // rts
    QV_END(master_list_intro_c)
}
const uint32_t intro_c_cases[] = {
    0x01194C, 0x011952, 0x011958, 0x01195A, 0x01195C, 0x011962, 0x011966, 0x01196C, 0x01196E, 0x011972, 0x011974,
    0x011978, 0x01197A, 0x01197C, 0x01197E, 0x011980, 0x011986, 0x011988, 0x01198A, 0x01198C, 0x01198E, 0x011990,
    0x011996, 0x011998, 0x01199A, 0x0119A0, 0x0119A2, 0x0119A4, 0x0119A8, 0x0119AC, 0x0119B2, 0x0119BA};

uint32_t master_display_fixed_model(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0142BC)
    QV_AT(0x0142BC) QV_JSR(0x0142BC, 0x0142C2, VIEW_HEAD2);                          /*~ jsr $014754 */
    // step: the type-1 record of model 163
    QV_AT(0x0142C2) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_AT(0x0142C8) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x014308)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x0142CC) qv_move_postinc<uint16_t>(rt, 3, 0xA3);                          /*~ move.w #$A3,(a3)+ */
    QV_AT(0x0142D0) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x0142D4) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x0142D8) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x0142DC) qv_move_postinc<uint16_t>(rt, 3, 0x80);                          /*~ move.w #$80,(a3)+ */
    QV_AT(0x0142E0) SET_DW(0, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d0 */
    QV_AT(0x0142E4) QV_JSR(0x0142E4, 0x0142EA, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x0142EA) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x0142EC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C938));                   /*~ move.w $10C938,d0 */
    QV_AT(0x0142F2) QV_JSR(0x0142F2, 0x0142F8, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x0142F8) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x0142FA) SET_D(0, qv_moveq(c, 0));                                        /*~ moveq #0,d0 */
    QV_AT(0x0142FC) QV_JSR(0x0142FC, 0x014302, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x014302) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x014304) qv_move_postinc<uint16_t>(rt, 3, 4);                             /*~ move.w #4,(a3)+ */
    // step: end word and pointer
    QV_AT(0x014308) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x01430C) qv_wr<uint32_t>(rt, LIST_PTR, A(3));                             /*~ move.l a3,$100824 */
    QV_AT(0x014312) QV_RTS(0x014312);                                                // rts
    QV_END(master_display_fixed_model)
}
const uint32_t fixed_model_cases[] = {0x0142BC, 0x0142C2, 0x0142C8, 0x0142CC, 0x0142D0, 0x0142D4, 0x0142D8,
                                      0x0142DC, 0x0142E0, 0x0142E4, 0x0142EA, 0x0142EC, 0x0142F2, 0x0142F8,
                                      0x0142FA, 0x0142FC, 0x014302, 0x014304, 0x014308, 0x01430C, 0x014312};

#undef COPY_WORD
#undef LOAD_WORD

}  // namespace

extern const qv_fn_desc master_intro_lists_fns[] = {
    {"master_list_intro_a", 0x00E42C, 0x00E4C4, 42, master_list_intro_a, intro_a_cases, std::size(intro_a_cases)},
    {"master_list_intro_b", 0x00E5A0, 0x00E632, 35, master_list_intro_b, intro_b_cases, std::size(intro_b_cases)},
    {"master_list_intro_c", 0x01194C, 0x0119BA, 32, master_list_intro_c, intro_c_cases, std::size(intro_c_cases)},
    {"master_display_fixed_model", 0x0142BC, 0x014312, 21, master_display_fixed_model, fixed_model_cases,
     std::size(fixed_model_cases)},
};
extern const uint32_t master_intro_lists_fns_n = std::size(master_intro_lists_fns);
