// The developer pages' objects in the DSP object list: the spinning test
// object of developer page 2 (two variants by where its angle steps come
// from), developer page 7 with its object, a row of six objects and the
// common end of page 6's object.
//
// A type-1 entry is 13 words: 1, model, 0, x, y, z, three rotation longs
// (master_lookup_long 0x02A220 of an angle: D0.w in, D0.l out), a last word.
// The writers append at master_dsp_list_ptr 0x100824 with post-increment,
// store the end word 0xFFFF at the new position without advancing and store
// the position back, so the next entry overwrites the end word.
//
// master_devtest_page_7 toggles master_devtest7_select 0x901B06 on a new
// press of switch bit 5 and keeps the box words that the box record 0x0034C2
// reads: 0x10C01C (256 or 0 by the select, then + 1 after the object),
// 0x10C01E/0x10C022 = entry 15 of the ROM word table 0x003566 and
// 0x10C020/0x10C024 that entry - 20, and the model 0x10C026 (162 or 161).
// A new press of bit 4 leaves (0x100C14 = 0).
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t master_dsp_list_ptr = 0x100824;
constexpr uint32_t TAIL_14 = 14;   // the last seven words of page 6's record
constexpr uint32_t master_lookup_long = 0x02A220;
constexpr uint32_t master_switch_pressed_lo = 0x100A13;   // byte

// move.w <v>,(a<n>)+
inline void put_w(qv_rt& rt, qv_cpu& c, int n, uint16_t v) {
    qv_wr<uint16_t>(rt, qv_a(c, n), qv_move<uint16_t>(c, v));
    qv_set_a(c, n, qv_a(c, n) + 2);
}
// move.l d0,(a<n>)+
inline void put_l(qv_rt& rt, qv_cpu& c, int n) {
    qv_wr<uint32_t>(rt, qv_a(c, n), qv_move<uint32_t>(c, qv_d(c, 0)));
    qv_set_a(c, n, qv_a(c, n) + 4);
}

// The spinning object: the record, then each angle advanced by its step word.
struct spin_desc {
    uint32_t entry;
    uint32_t step[3];   // added to the angles 0x902310, 0x902312, 0x902314
};
template <const spin_desc& P>
uint32_t master_test_object_spin(uint32_t pc) {
    constexpr uint32_t e = P.entry;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) SET_A(2, qv_rd<uint32_t>(rt, master_dsp_list_ptr));         /*~ movea.l $100824.l,a2 */
    QV_ATL(e + 0x06, l06) QV_LIST_ROOML(2, master_list_room::ENTRY_13, l52)
                          put_w(rt, c, 2, 1);                                        /*~ move.w #1,(a2)+ */
    QV_ATL(e + 0x0A, l0a) put_w(rt, c, 2, qv_rd<uint16_t>(rt, 0x902302));            /*~ move.w $902302.l,(a2)+ */
    QV_ATL(e + 0x10, l10) put_w(rt, c, 2, 0);                                        /*~ move.w #0,(a2)+ */
    QV_ATL(e + 0x14, l14) put_w(rt, c, 2, 0);                                        /*~ move.w #0,(a2)+ */
    QV_ATL(e + 0x18, l18) put_w(rt, c, 2, 0);                                        /*~ move.w #0,(a2)+ */
    QV_ATL(e + 0x1C, l1c) put_w(rt, c, 2, qv_rd<uint16_t>(rt, 0x90230A));            /*~ move.w $90230A.l,(a2)+ */
    QV_ATL(e + 0x22, l22) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902310));             /*~ move.w $902310.l,d0 */
    QV_ATL(e + 0x28, l28) QV_JSR(e + 0x28, e + 0x2E, master_lookup_long);            /*~ jsr $2A220.l */
    QV_ATL(e + 0x2E, l2e) put_l(rt, c, 2);                                           /*~ move.l d0,(a2)+ */
    QV_ATL(e + 0x30, l30) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902312));             /*~ move.w $902312.l,d0 */
    QV_ATL(e + 0x36, l36) QV_JSR(e + 0x36, e + 0x3C, master_lookup_long);            /*~ jsr $2A220.l */
    QV_ATL(e + 0x3C, l3c) put_l(rt, c, 2);                                           /*~ move.l d0,(a2)+ */
    QV_ATL(e + 0x3E, l3e) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902314));             /*~ move.w $902314.l,d0 */
    QV_ATL(e + 0x44, l44) QV_JSR(e + 0x44, e + 0x4A, master_lookup_long);            /*~ jsr $2A220.l */
    QV_ATL(e + 0x4A, l4a) put_l(rt, c, 2);                                           /*~ move.l d0,(a2)+ */
    QV_ATL(e + 0x4C, l4c) put_w(rt, c, 2, qv_rd<uint16_t>(rt, 0x90230C));            /*~ move.w $90230C.l,(a2)+ */
    QV_ATL(e + 0x52, l52) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));   /*~ move.w #$FFFF,(a2) */
    QV_ATL(e + 0x56, l56) qv_wr<uint32_t>(rt, master_dsp_list_ptr, A(2));            /*~ move.l a2,$100824.l */
    // step: the angles advance
    QV_ATL(e + 0x5C, l5c) SET_DW(0, qv_load_at<uint16_t>(rt, P.step[0]));            /*~ move.w step0,d0 */
    QV_ATL(e + 0x62, l62) qv_wr<uint16_t>(rt, 0x902310, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x902310)));  /*~ add.w d0,$902310.l */
    QV_ATL(e + 0x68, l68) SET_DW(0, qv_load_at<uint16_t>(rt, P.step[1]));            /*~ move.w step1,d0 */
    QV_ATL(e + 0x6E, l6e) qv_wr<uint16_t>(rt, 0x902312, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x902312)));  /*~ add.w d0,$902312.l */
    QV_ATL(e + 0x74, l74) SET_DW(0, qv_load_at<uint16_t>(rt, P.step[2]));            /*~ move.w step2,d0 */
    QV_ATL(e + 0x7A, l7a) qv_wr<uint16_t>(rt, 0x902314, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x902314)));  /*~ add.w d0,$902314.l */
    QV_ATL(e + 0x80, l80) QV_RTS(e + 0x80);                                          // rts
    QV_END((master_test_object_spin<P>))
}
template <const spin_desc& P>
inline constexpr std::array<uint32_t, 26> spin_cases = [] {
    constexpr uint32_t off[] = {0x00, 0x06, 0x0A, 0x10, 0x14, 0x18, 0x1C, 0x22, 0x28, 0x2E, 0x30, 0x36, 0x3C,
                                0x3E, 0x44, 0x4A, 0x4C, 0x52, 0x56, 0x5C, 0x62, 0x68, 0x6E, 0x74, 0x7A, 0x80};
    std::array<uint32_t, 26> a{};
    for (size_t i = 0; i < 26; i++) a[i] = P.entry + off[i];
    return a;
}();

constexpr spin_desc spin_a{0x0032E6, {0x902304, 0x902306, 0x902308}};
constexpr spin_desc spin_b{0x003368, {0x10C016, 0x10C018, 0x10C01A}};

}  // namespace

uint32_t master_devtest_page_7(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003408)
    QV_AT(0x003408) qv_move_at<uint16_t>(rt, 0x900014, 7);                       /*~ move.w #7,$900014.l */
    // step: a new press of bit 5 toggles the select
    QV_AT(0x003410) qv_btst_at(rt, 5, master_switch_pressed_lo);                 /*~ btst #5,$100A13.l */
    QV_AT(0x003418) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003418, 0x00342A);            /*~ beq.w $00342A */
    QV_AT(0x00341C) qv_addi_at<uint16_t>(rt, 1, 0x901B06);                       /*~ addq.w #1,$901B06.l */
    QV_AT(0x003422) qv_andi_at<uint16_t>(rt, 1, 0x901B06);                       /*~ andi.w #1,$901B06.l */
    // step: the record word and the model by the select
    QV_AT(0x00342A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901B06));               /*~ move.w $901B06.l,d0 */
    QV_AT(0x003430) qv_tst<uint16_t>(c, DW(0));                                  /*~ tst.w d0 */
    QV_AT(0x003432) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003432, 0x00344A);            /*~ beq.w $00344A */
    QV_AT(0x003436) qv_move_at<uint16_t>(rt, 0x10C01C, 256);                     /*~ move.w #256,$10C01C.l */
    QV_AT(0x00343E) qv_move_at<uint16_t>(rt, 0x10C026, 162);                     /*~ move.w #162,$10C026.l */
    QV_AT(0x003446) QV_GOTO(0x003446, 0x00345A);                                 /*~ bra.w $00345A */
    QV_AT(0x00344A) qv_move_at<uint16_t>(rt, 0x10C01C, 0);                       /*~ move.w #0,$10C01C.l */
    QV_AT(0x003452) qv_move_at<uint16_t>(rt, 0x10C026, 161);                     /*~ move.w #161,$10C026.l */
    // step: the box corners from entry 15 of the ROM table
    QV_AT(0x00345A) SET_A(6, 0x003566);                                          /*~ lea $3566.l,a6 */
    QV_AT(0x003460) SET_D(7, qv_move<uint32_t>(c, 15));                          /*~ move.l #15,d7 */
    QV_AT(0x003466) SET_DW(7, qv_add<uint16_t>(c, DW(7), DW(7)));                /*~ add.w d7,d7 */
    QV_AT(0x003468) qv_wr<uint16_t>(rt, 0x10C022,                                /*~ move.w 0(a6,d7.w),$10C022.l */
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(7), true))));
    QV_AT(0x003470) SET_DW(6, qv_load_at<uint16_t>(rt, 0x10C022));               /*~ move.w $10C022.l,d6 */
    QV_AT(0x003476) SET_DW(6, qv_sub<uint16_t>(c, 20, DW(6)));                   /*~ subi.w #20,d6 */
    QV_AT(0x00347A) qv_wr<uint16_t>(rt, 0x10C024, qv_move<uint16_t>(c, DW(6)));  /*~ move.w d6,$10C024.l */
    QV_AT(0x003480) SET_DW(2, qv_move<uint16_t>(c, 15));                         /*~ move.w #15,d2 */
    QV_AT(0x003484) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                /*~ add.w d2,d2 */
    QV_AT(0x003486) qv_wr<uint16_t>(rt, 0x10C01E,                                /*~ move.w 0(a6,d2.w),$10C01E.l */
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(2), true))));
    QV_AT(0x00348E) SET_DW(3, qv_load_at<uint16_t>(rt, 0x10C01E));               /*~ move.w $10C01E.l,d3 */
    QV_AT(0x003494) SET_DW(3, qv_sub<uint16_t>(c, 20, DW(3)));                   /*~ subi.w #20,d3 */
    QV_AT(0x003498) qv_wr<uint16_t>(rt, 0x10C020, qv_move<uint16_t>(c, DW(3)));  /*~ move.w d3,$10C020.l */
    // step: the object, the counter, the leave press
    QV_AT(0x00349E) QV_JSR(0x00349E, 0x0034A4, 0x003512);                        /*~ jsr $3512.l */
    QV_AT(0x0034A4) qv_addi_at<uint16_t>(rt, 1, 0x10C01C);                       /*~ addi.w #1,$10C01C.l */
    QV_AT(0x0034AC) qv_btst_at(rt, 4, master_switch_pressed_lo);                 /*~ btst #4,$100A13.l */
    QV_AT(0x0034B4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0034B4, 0x0034C0);            /*~ beq.w $0034C0 */
    QV_AT(0x0034B8) qv_move_at<uint16_t>(rt, 0x100C14, 0);                       /*~ move.w #0,$100C14.l */
    QV_AT(0x0034C0) QV_RTS(0x0034C0);                                            // rts
    QV_END(master_devtest_page_7)
}

// Page 7's object: model 0x10C026 at (0, 0, 256) without rotation, last word 0.
uint32_t master_devtest7_object(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003512)
    QV_AT(0x003512) SET_A(2, qv_rd<uint32_t>(rt, master_dsp_list_ptr));          /*~ movea.l $100824.l,a2 */
    QV_AT(0x003518) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x00355A)
                    put_w(rt, c, 2, 1);                                          /*~ move.w #1,(a2)+ */
    QV_AT(0x00351C) put_w(rt, c, 2, qv_rd<uint16_t>(rt, 0x10C026));              /*~ move.w $10C026.l,(a2)+ */
    QV_AT(0x003522) put_w(rt, c, 2, 0);                                          /*~ move.w #0,(a2)+ */
    QV_AT(0x003526) put_w(rt, c, 2, 0);                                          /*~ move.w #0,(a2)+ */
    QV_AT(0x00352A) put_w(rt, c, 2, 0);                                          /*~ move.w #0,(a2)+ */
    QV_AT(0x00352E) put_w(rt, c, 2, 256);                                        /*~ move.w #256,(a2)+ */
    QV_AT(0x003532) SET_DW(0, qv_move<uint16_t>(c, 0));                          /*~ move.w #0,d0 */
    QV_AT(0x003536) QV_JSR(0x003536, 0x00353C, master_lookup_long);              /*~ jsr $2A220.l */
    QV_AT(0x00353C) put_l(rt, c, 2);                                             /*~ move.l d0,(a2)+ */
    QV_AT(0x00353E) SET_DW(0, qv_move<uint16_t>(c, 0));                          /*~ move.w #0,d0 */
    QV_AT(0x003542) QV_JSR(0x003542, 0x003548, master_lookup_long);              /*~ jsr $2A220.l */
    QV_AT(0x003548) put_l(rt, c, 2);                                             /*~ move.l d0,(a2)+ */
    QV_AT(0x00354A) SET_DW(0, qv_move<uint16_t>(c, 0));                          /*~ move.w #0,d0 */
    QV_AT(0x00354E) QV_JSR(0x00354E, 0x003554, master_lookup_long);              /*~ jsr $2A220.l */
    QV_AT(0x003554) put_l(rt, c, 2);                                             /*~ move.l d0,(a2)+ */
    QV_AT(0x003556) put_w(rt, c, 2, 0);                                          /*~ move.w #0,(a2)+ */
    QV_AT(0x00355A) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));     /*~ move.w #$FFFF,(a2) */
    QV_AT(0x00355E) qv_wr<uint32_t>(rt, master_dsp_list_ptr, A(2));              /*~ move.l a2,$100824.l */
    QV_AT(0x003564) QV_RTS(0x003564);                                            // rts
    QV_END(master_devtest7_object)
}

// Six entries: model, x and y from the ROM list 0x003998, z 1024, the angle
// triples 0x902220-0x902243 in turn, last word 2; one end word after them.
uint32_t master_test_objects_six(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00393C)
    QV_AT(0x00393C) SET_A(1, 0x003998);                                          /*~ lea $3998.l,a1 */
    QV_AT(0x003942) SET_A(2, 0x902220);                                          /*~ lea $902220.l,a2 */
    QV_AT(0x003948) SET_A(6, qv_rd<uint32_t>(rt, master_dsp_list_ptr));          /*~ movea.l $100824.l,a6 */
    QV_AT(0x00394E) SET_DW(7, qv_move<uint16_t>(c, 5));                          /*~ move.w #5,d7 */
    // step: one entry per pass
    QV_AT(0x003952) QV_LIST_ROOM(6, master_list_room::ENTRY_13, 0x003986)
                    put_w(rt, c, 6, 1);                                          /*~ move.w #1,(a6)+ */
    QV_AT(0x003956) put_w(rt, c, 6, qv_rd<uint16_t>(rt, A(1))); SET_A(1, A(1) + 2);  /*~ move.w (a1)+,(a6)+ */
    QV_AT(0x003958) put_w(rt, c, 6, 0);                                          /*~ move.w #0,(a6)+ */
    QV_AT(0x00395C) put_w(rt, c, 6, qv_rd<uint16_t>(rt, A(1))); SET_A(1, A(1) + 2);  /*~ move.w (a1)+,(a6)+ */
    QV_AT(0x00395E) put_w(rt, c, 6, qv_rd<uint16_t>(rt, A(1))); SET_A(1, A(1) + 2);  /*~ move.w (a1)+,(a6)+ */
    QV_AT(0x003960) put_w(rt, c, 6, 0x0400);                                     /*~ move.w #$400,(a6)+ */
    QV_AT(0x003964) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); SET_A(2, A(2) + 2);  /*~ move.w (a2)+,d0 */
    QV_AT(0x003966) QV_JSR(0x003966, 0x00396C, master_lookup_long);              /*~ jsr $2A220.l */
    QV_AT(0x00396C) put_l(rt, c, 6);                                             /*~ move.l d0,(a6)+ */
    QV_AT(0x00396E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); SET_A(2, A(2) + 2);  /*~ move.w (a2)+,d0 */
    QV_AT(0x003970) QV_JSR(0x003970, 0x003976, master_lookup_long);              /*~ jsr $2A220.l */
    QV_AT(0x003976) put_l(rt, c, 6);                                             /*~ move.l d0,(a6)+ */
    QV_AT(0x003978) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); SET_A(2, A(2) + 2);  /*~ move.w (a2)+,d0 */
    QV_AT(0x00397A) QV_JSR(0x00397A, 0x003980, master_lookup_long);              /*~ jsr $2A220.l */
    QV_AT(0x003980) put_l(rt, c, 6);                                             /*~ move.l d0,(a6)+ */
    QV_AT(0x003982) put_w(rt, c, 6, 2);                                          /*~ move.w #2,(a6)+ */
    QV_AT(0x003986) QV_DBCC(QV_CC_F, 7, 0x003986, 0x003952);                     /*~ dbra d7,$003952 */
    // step: the end word and the pointer
    QV_AT(0x00398A) SET_D(0, qv_moveq(c, -1));                                   /*~ moveq #-1,d0 */
    QV_AT(0x00398C) qv_wr<uint16_t>(rt, A(6), qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,(a6) */
    QV_AT(0x00398E) qv_wr<uint32_t>(rt, master_dsp_list_ptr, A(6));              /*~ move.l a6,$100824.l */
    QV_AT(0x003994) QV_RTS(0x003994);                                            // rts
    QV_END(master_test_objects_six)
}

// The end of page 6's object entry: A2 after its first six words, D0.w the
// first angle (0x003B96 falls into it).
uint32_t master_test_object_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003BFE)
    QV_AT(0x003BFE) QV_LIST_ROOM(2, TAIL_14, 0x003C22)
                    QV_JSR(0x003BFE, 0x003C04, master_lookup_long);              /*~ jsr $2A220.l */
    QV_AT(0x003C04) put_l(rt, c, 2);                                             /*~ move.l d0,(a2)+ */
    QV_AT(0x003C06) SET_DW(0, qv_move<uint16_t>(c, 0));                          /*~ move.w #0,d0 */
    QV_AT(0x003C0A) QV_JSR(0x003C0A, 0x003C10, master_lookup_long);              /*~ jsr $2A220.l */
    QV_AT(0x003C10) put_l(rt, c, 2);                                             /*~ move.l d0,(a2)+ */
    QV_AT(0x003C12) SET_DW(0, qv_move<uint16_t>(c, 0));                          /*~ move.w #0,d0 */
    QV_AT(0x003C16) QV_JSR(0x003C16, 0x003C1C, master_lookup_long);              /*~ jsr $2A220.l */
    QV_AT(0x003C1C) put_l(rt, c, 2);                                             /*~ move.l d0,(a2)+ */
    QV_AT(0x003C1E) put_w(rt, c, 2, 0);                                          /*~ move.w #0,(a2)+ */
    QV_AT(0x003C22) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));     /*~ move.w #$FFFF,(a2) */
    QV_AT(0x003C26) qv_wr<uint32_t>(rt, master_dsp_list_ptr, A(2));              /*~ move.l a2,$100824.l */
    QV_AT(0x003C2C) QV_RTS(0x003C2C);                                            // rts
    QV_END(master_test_object_c)
}

namespace {

const uint32_t master_devtest_page_7_cases[] = {
    0x003408, 0x003410, 0x003418, 0x00341C, 0x003422, 0x00342A, 0x003430, 0x003432, 0x003436, 0x00343E, 0x003446,
    0x00344A, 0x003452, 0x00345A, 0x003460, 0x003466, 0x003468, 0x003470, 0x003476, 0x00347A, 0x003480, 0x003484,
    0x003486, 0x00348E, 0x003494, 0x003498, 0x00349E, 0x0034A4, 0x0034AC, 0x0034B4, 0x0034B8, 0x0034C0};
const uint32_t master_devtest7_object_cases[] = {0x003512, 0x003518, 0x00351C, 0x003522, 0x003526, 0x00352A, 0x00352E,
                                                 0x003532, 0x003536, 0x00353C, 0x00353E, 0x003542, 0x003548, 0x00354A,
                                                 0x00354E, 0x003554, 0x003556, 0x00355A, 0x00355E, 0x003564};
const uint32_t master_test_objects_six_cases[] = {
    0x00393C, 0x003942, 0x003948, 0x00394E, 0x003952, 0x003956, 0x003958, 0x00395C, 0x00395E,
    0x003960, 0x003964, 0x003966, 0x00396C, 0x00396E, 0x003970, 0x003976, 0x003978, 0x00397A,
    0x003980, 0x003982, 0x003986, 0x00398A, 0x00398C, 0x00398E, 0x003994};
const uint32_t master_test_object_c_cases[] = {0x003BFE, 0x003C04, 0x003C06, 0x003C0A, 0x003C10, 0x003C12,
                                               0x003C16, 0x003C1C, 0x003C1E, 0x003C22, 0x003C26, 0x003C2C};

#define DESC(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}

}  // namespace

extern const qv_fn_desc master_devtest_objects_fns[] = {
    {"master_test_object_spin_a", 0x0032E6, 0x003366, 26, master_test_object_spin<spin_a>, spin_cases<spin_a>.data(),
     26},
    {"master_test_object_spin_b", 0x003368, 0x0033E8, 26, master_test_object_spin<spin_b>, spin_cases<spin_b>.data(),
     26},
    DESC(master_devtest_page_7, 0x003408, 0x0034C0, 32),
    DESC(master_devtest7_object, 0x003512, 0x003564, 20),
    DESC(master_test_objects_six, 0x00393C, 0x003994, 25),
    DESC(master_test_object_c, 0x003BFE, 0x003C2C, 12),
};
extern const uint32_t master_devtest_objects_fns_n = std::size(master_devtest_objects_fns);
#undef DESC
