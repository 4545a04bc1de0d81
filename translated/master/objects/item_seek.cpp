// The item seeking of object kinds 1-7 and its distance helper.
//
// master_kind_item_seek: the current record (A2 = 0x904000, A3 = 0x107880,
// D4.w = its offset) keeps heading for the item it chose (mirror -82, a byte
// offset in the item list 0x906000), or searches the list for the nearest
// item that qualifies, and while it heads for one writes its four drive
// targets itself. An item whose way turns out blocked gets a wait of 120
// searches in the record's wait words (mirror -16).
//
// master_own_half_dist: a quarter of the squared distance between the record
// (A2 + D4.w) and the own vehicle (0x100100/0x100102), each difference halved
// by an arithmetic shift first, into the long 0x10cd3a.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_items = 0x906000;
constexpr uint32_t master_item_limit_table = 0x01d0fe;
constexpr uint32_t master_item_angle = 0x10cd38;
constexpr uint32_t master_own_half_dist_sq = 0x10cd3a;
constexpr uint32_t master_probe_clear = 0x10cd62;
constexpr uint32_t master_steer_hold = 0x101c40;
constexpr uint32_t master_kind_state = 0x101c60;
constexpr uint32_t master_item_count = 0x103b1e;
constexpr uint32_t master_seek_counter = 0x901846;

#define SH(n) qv_ea_idx(A(2), n, D(4), true)   // shared record field
#define MI(n) qv_ea_idx(A(3), n, D(4), true)   // mirror record field
#define IT(n) qv_ea_idx(A(5), n, D(5), true)   // item field

}  // namespace

uint32_t master_kind_item_seek(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01ceac)
    // step: no seeking from search class 7 on
    QV_AT(0x01ceac) qv_cmp<uint16_t>(c, 7, qv_rd<uint16_t>(rt, MI(22)));                       /*~ cmpi.w #7,22(a3,d4.w) */
    QV_AT(0x01ceb2) QV_BCC(qv_cond(c, QV_CC_CC), 0x01ceb2, 0x01d0a6);                          /*~ bcc.w $1d0a6 */
    QV_AT(0x01ceb6) SET_A(1, qv_rd<uint32_t>(rt, MI(-16)));                                    /*~ movea.l -16(a3,d4.w),a1 */
    QV_AT(0x01ceba) SET_A(5, master_items);                                                    /*~ lea $906000,a5 */
    QV_AT(0x01cec0) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-82)));                         /*~ tst.w -82(a3,d4.w) */
    QV_AT(0x01cec4) QV_BCC(qv_cond(c, QV_CC_PL), 0x01cec4, 0x01d0c0);                          /*~ bpl.w $1d0c0 */
    // step: a new search, from the first item with the class's limit
    QV_AT(0x01cec8) QV_JSR(0x01cec8, 0x01cecc, 0x01d11e);                                      // bsr master_own_half_dist
    QV_AT(0x01cecc) qv_wr<uint16_t>(rt, MI(-82), qv_move<uint16_t>(c, 0xffff));                /*~ move.w #$ffff,-82(a3,d4.w) */
    QV_AT(0x01ced2) SET_D(5, qv_moveq(c, 0));                                                  /*~ moveq #0,d5 */
    QV_AT(0x01ced4) SET_DW(7, qv_load_at<uint16_t>(rt, master_item_count));                    /*~ move.w $103b1e,d7 */
    QV_AT(0x01ceda) SET_D(0, qv_moveq(c, 0));                                                  /*~ moveq #0,d0 */
    QV_AT(0x01cedc) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(22))));              /*~ move.w 22(a3,d4.w),d0 */
    QV_AT(0x01cee0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              /*~ add.w d0,d0 */
    QV_AT(0x01cee2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              /*~ add.w d0,d0 */
    QV_AT(0x01cee4) SET_A(0, master_item_limit_table);                                         /*~ lea $1d0fe(pc),a0 */
    QV_AT(0x01cee8)                                                                            /*~ nop */
    QV_AT(0x01ceea) SET_D(6, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.l 0(a0,d0.w),d6 */
    // step: an item present and not waited for, within the limit
    QV_AT(0x01ceee) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, IT(4)));                           /*~ tst.w 4(a5,d5.w) */
    QV_AT(0x01cef2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01cef2, 0x01cf72);                          /*~ beq.s $1cf72 */
    QV_AT(0x01cef4) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)));                            /*~ tst.w (a1) */
    QV_AT(0x01cef6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01cef6, 0x01cefc);                          /*~ beq.s $1cefc */
    QV_AT(0x01cef8) qv_wr<uint16_t>(rt, A(1), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(1))));   /*~ subq.w #1,(a1) */
    QV_AT(0x01cefa) QV_GOTO(0x01cefa, 0x01cf72);                                               /*~ bra.s $1cf72 */
    QV_AT(0x01cefc) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, IT(0))));               /*~ move.w 0(a5,d5.w),d0 */
    QV_AT(0x01cf00) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(0)), DW(0)));         /*~ sub.w 0(a2,d4.w),d0 */
    QV_AT(0x01cf04) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, IT(2))));               /*~ move.w 2(a5,d5.w),d1 */
    QV_AT(0x01cf08) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(2)), DW(1)));         /*~ sub.w 2(a2,d4.w),d1 */
    QV_AT(0x01cf0c) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d2 */
    QV_AT(0x01cf0e) SET_D(2, qv_muls(c, DW(2), DW(2)));                                        /*~ muls d2,d2 */
    QV_AT(0x01cf10) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                    /*~ move.w d1,d3 */
    QV_AT(0x01cf12) SET_D(3, qv_muls(c, DW(3), DW(3)));                                        /*~ muls d3,d3 */
    QV_AT(0x01cf14) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                 /*~ add.l d3,d2 */
    QV_AT(0x01cf16) qv_cmp<uint32_t>(c, D(2), D(6));                                           /*~ cmp.l d2,d6 */
    QV_AT(0x01cf18) QV_BCC(qv_cond(c, QV_CC_CS), 0x01cf18, 0x01cf72);                          /*~ bcs.s $1cf72 */
    QV_AT(0x01cf1a) QV_JSR(0x01cf1a, 0x01cf20, 0x02a0b4);                                      // jsr master_atan2
    // step: a near item lies ahead or behind the record
    QV_AT(0x01cf20) qv_cmp<uint32_t>(c, 0x64000, D(2));                                        /*~ cmpi.l #$64000,d2 */
    QV_AT(0x01cf26) QV_BCC(qv_cond(c, QV_CC_CC), 0x01cf26, 0x01cf40);                          /*~ bcc.s $1cf40 */
    QV_AT(0x01cf28) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d1 */
    QV_AT(0x01cf2a) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(10)), DW(1)));        /*~ sub.w 10(a2,d4.w),d1 */
    QV_AT(0x01cf2e) QV_BCC(qv_cond(c, QV_CC_PL), 0x01cf2e, 0x01cf32);                          /*~ bpl.s $1cf32 */
    QV_AT(0x01cf30) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                     /*~ neg.w d1 */
    QV_AT(0x01cf32) qv_cmp<uint16_t>(c, 0x1800, DW(1));                                        /*~ cmpi.w #$1800,d1 */
    QV_AT(0x01cf36) QV_BCC(qv_cond(c, QV_CC_CS), 0x01cf36, 0x01cf58);                          /*~ bcs.s $1cf58 */
    QV_AT(0x01cf38) qv_cmp<uint16_t>(c, 0x6800, DW(1));                                        /*~ cmpi.w #$6800,d1 */
    QV_AT(0x01cf3c) QV_BCC(qv_cond(c, QV_CC_CC), 0x01cf3c, 0x01cf58);                          /*~ bcc.s $1cf58 */
    QV_AT(0x01cf3e) QV_GOTO(0x01cf3e, 0x01cf72);                                               /*~ bra.s $1cf72 */
    // step: a far item nearer than half the own vehicle's distance, or beyond the record
    QV_AT(0x01cf40) qv_cmp<uint32_t>(c, qv_rd<uint32_t>(rt, master_own_half_dist_sq), D(2));   /*~ cmp.l $10cd3a,d2 */
    QV_AT(0x01cf46) QV_BCC(qv_cond(c, QV_CC_CS), 0x01cf46, 0x01cf58);                          /*~ bcs.s $1cf58 */
    QV_AT(0x01cf48) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d1 */
    QV_AT(0x01cf4a) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, MI(72)), DW(1)));        /*~ sub.w 72(a3,d4.w),d1 */
    QV_AT(0x01cf4e) SET_DW(1, qv_add<uint16_t>(c, 0x8000, DW(1)));                             /*~ addi.w #$8000,d1 */
    QV_AT(0x01cf52) SET_DW(1, qv_add<uint16_t>(c, 0x4000, DW(1)));                             /*~ addi.w #$4000,d1 */
    QV_AT(0x01cf56) QV_BCC(qv_cond(c, QV_CC_PL), 0x01cf56, 0x01cf72);                          /*~ bpl.s $1cf72 */
    // step: the item qualifies: the limit shrinks to it, and the way is probed
    QV_AT(0x01cf58) SET_D(6, qv_move<uint32_t>(c, D(2)));                                      /*~ move.l d2,d6 */
    QV_AT(0x01cf5a) qv_wr<uint16_t>(rt, master_item_angle, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$10cd38 */
    QV_AT(0x01cf60) qv_wr<uint16_t>(rt, MI(-82), qv_move<uint16_t>(c, DW(5)));                 /*~ move.w d5,-82(a3,d4.w) */
    QV_AT(0x01cf64) QV_JSR(0x01cf64, 0x01cf68, 0x01d144);                                      // bsr master_object_probe
    QV_AT(0x01cf68) qv_tst_at<uint8_t>(rt, master_probe_clear);                                /*~ tst.b $10cd62 */
    QV_AT(0x01cf6e) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01cf6e, 0x01d0a8);                          /*~ beq.w $1d0a8 */
    // step: the next item
    QV_AT(0x01cf72) SET_A(1, A(1) + 2);                                                        /*~ lea 2(a1),a1 */
    QV_AT(0x01cf76) SET_DW(5, qv_add<uint16_t>(c, 16, DW(5)));                                 /*~ addi.w #16,d5 */
    QV_AT(0x01cf7a) QV_DBCC(QV_CC_F, 7, 0x01cf7a, 0x01ceee);                                   /*~ dbf d7,$1ceee */
    // step: nothing nearer than the class's limit: done
    QV_AT(0x01cf7e) SET_D(0, qv_moveq(c, 0));                                                  /*~ moveq #0,d0 */
    QV_AT(0x01cf80) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(22))));              /*~ move.w 22(a3,d4.w),d0 */
    QV_AT(0x01cf84) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              /*~ add.w d0,d0 */
    QV_AT(0x01cf86) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              /*~ add.w d0,d0 */
    QV_AT(0x01cf88) SET_A(0, master_item_limit_table);                                         /*~ lea $1d0fe(pc),a0 */
    QV_AT(0x01cf8c)                                                                            /*~ nop */
    QV_AT(0x01cf8e) qv_cmp<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)), D(6));   /*~ cmp.l 0(a0,d0.w),d6 */
    QV_AT(0x01cf92) QV_BCC(qv_cond(c, QV_CC_CC), 0x01cf92, 0x01d0a6);                          /*~ bcc.w $1d0a6 */
    QV_AT(0x01cf96) qv_wr<uint16_t>(rt, MI(-32), qv_clr<uint16_t>(c));                         /*~ clr.w -32(a3,d4.w) */
    // step: heading for the item; the way checked at 256, 768 and 1536
    QV_AT(0x01cf9a) qv_addi_at<uint16_t>(rt, 1, master_seek_counter);                          /*~ addq.w #1,$901846 */
    QV_AT(0x01cfa0) SET_DW(0, qv_load_at<uint16_t>(rt, master_item_angle));                    /*~ move.w $10cd38,d0 */
    QV_AT(0x01cfa6) SET_D(2, qv_move<uint32_t>(c, 256));                                       /*~ move.l #256,d2 */
    QV_AT(0x01cfac) QV_JSR(0x01cfac, 0x01cfb0, 0x01d1de);                                      // bsr master_grid_cell_at_heading
    QV_AT(0x01cfb0) qv_tst<uint16_t>(c, DW(0));                                                /*~ tst.w d0 */
    QV_AT(0x01cfb2) QV_BCC(qv_cond(c, QV_CC_NE), 0x01cfb2, 0x01d0a8);                          /*~ bne.w $1d0a8 */
    QV_AT(0x01cfb6) qv_cmp<uint32_t>(c, 0x24000, D(6));                                        /*~ cmpi.l #$24000,d6 */
    QV_AT(0x01cfbc) QV_BCC(qv_cond(c, QV_CC_CS), 0x01cfbc, 0x01cfee);                          /*~ bcs.s $1cfee */
    QV_AT(0x01cfbe) SET_DW(0, qv_load_at<uint16_t>(rt, master_item_angle));                    /*~ move.w $10cd38,d0 */
    QV_AT(0x01cfc4) SET_DW(2, qv_move<uint16_t>(c, 768));                                      /*~ move.w #768,d2 */
    QV_AT(0x01cfc8) QV_JSR(0x01cfc8, 0x01cfcc, 0x01d1de);                                      // bsr master_grid_cell_at_heading
    QV_AT(0x01cfcc) qv_tst<uint16_t>(c, DW(0));                                                /*~ tst.w d0 */
    QV_AT(0x01cfce) QV_BCC(qv_cond(c, QV_CC_NE), 0x01cfce, 0x01d0a8);                          /*~ bne.w $1d0a8 */
    QV_AT(0x01cfd2) qv_cmp<uint32_t>(c, 0x90000, D(6));                                        /*~ cmpi.l #$90000,d6 */
    QV_AT(0x01cfd8) QV_BCC(qv_cond(c, QV_CC_CS), 0x01cfd8, 0x01cfee);                          /*~ bcs.s $1cfee */
    QV_AT(0x01cfda) SET_DW(0, qv_load_at<uint16_t>(rt, master_item_angle));                    /*~ move.w $10cd38,d0 */
    QV_AT(0x01cfe0) SET_DW(2, qv_move<uint16_t>(c, 1536));                                     /*~ move.w #1536,d2 */
    QV_AT(0x01cfe4) QV_JSR(0x01cfe4, 0x01cfe8, 0x01d1de);                                      // bsr master_grid_cell_at_heading
    QV_AT(0x01cfe8) qv_tst<uint16_t>(c, DW(0));                                                /*~ tst.w d0 */
    QV_AT(0x01cfea) QV_BCC(qv_cond(c, QV_CC_NE), 0x01cfea, 0x01d0a8);                          /*~ bne.w $1d0a8 */
    // step: the item's direction as sine and cosine parts, the larger one 0x7FFF
    QV_AT(0x01cfee) SET_DW(0, qv_load_at<uint16_t>(rt, master_item_angle));                    /*~ move.w $10cd38,d0 */
    QV_AT(0x01cff4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(10)), DW(0)));        /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x01cff8) QV_JSR(0x01cff8, 0x01cffe, 0x02a220);                                      // jsr master_lookup_long
    QV_AT(0x01cffe) SET_D(1, qv_move<uint32_t>(c, D(0)));                                      /*~ move.l d0,d1 */
    QV_AT(0x01d000) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d3 */
    QV_AT(0x01d002) QV_BCC(qv_cond(c, QV_CC_PL), 0x01d002, 0x01d006);                          /*~ bpl.s $1d006 */
    QV_AT(0x01d004) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                     /*~ neg.w d3 */
    QV_AT(0x01d006) SET_D(0, qv_swap(c, D(0)));                                                /*~ swap d0 */
    QV_AT(0x01d008) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d2 */
    QV_AT(0x01d00a) QV_BCC(qv_cond(c, QV_CC_PL), 0x01d00a, 0x01d00e);                          /*~ bpl.s $1d00e */
    QV_AT(0x01d00c) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                     /*~ neg.w d2 */
    QV_AT(0x01d00e) qv_cmp<uint16_t>(c, DW(3), DW(2));                                         /*~ cmp.w d3,d2 */
    QV_AT(0x01d010) QV_BCC(qv_cond(c, QV_CC_CC), 0x01d010, 0x01d022);                          /*~ bcc.w $1d022 */
    QV_AT(0x01d014) SET_D(2, qv_swap(c, D(2)));                                                /*~ swap d2 */
    QV_AT(0x01d016) SET_DW(2, qv_clr<uint16_t>(c));                                            /*~ clr.w d2 */
    QV_AT(0x01d018) qv_divu(rt, 2, DW(3));                                                     /*~ divu d3,d2 */
    QV_AT(0x01d01a) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 1));                                  /*~ lsr.w #1,d2 */
    QV_AT(0x01d01c) SET_DW(3, qv_move<uint16_t>(c, 0x7fff));                                   /*~ move.w #$7fff,d3 */
    QV_AT(0x01d020) QV_GOTO(0x01d020, 0x01d02e);                                               /*~ bra.s $1d02e */
    QV_AT(0x01d022) SET_D(3, qv_swap(c, D(3)));                                                /*~ swap d3 */
    QV_AT(0x01d024) SET_DW(3, qv_clr<uint16_t>(c));                                            /*~ clr.w d3 */
    QV_AT(0x01d026) qv_divu(rt, 3, DW(2));                                                     /*~ divu d2,d3 */
    QV_AT(0x01d028) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 1));                                  /*~ lsr.w #1,d3 */
    QV_AT(0x01d02a) SET_DW(2, qv_move<uint16_t>(c, 0x7fff));                                   /*~ move.w #$7fff,d2 */
    QV_AT(0x01d02e) qv_tst<uint32_t>(c, D(1));                                                 /*~ tst.l d1 */
    QV_AT(0x01d030) QV_BCC(qv_cond(c, QV_CC_PL), 0x01d030, 0x01d034);                          /*~ bpl.s $1d034 */
    QV_AT(0x01d032) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                     /*~ neg.w d2 */
    QV_AT(0x01d034) qv_tst<uint16_t>(c, DW(1));                                                /*~ tst.w d1 */
    QV_AT(0x01d036) QV_BCC(qv_cond(c, QV_CC_PL), 0x01d036, 0x01d03a);                          /*~ bpl.s $1d03a */
    QV_AT(0x01d038) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                     /*~ neg.w d3 */
    // step: the drive targets, forward from the cosine part, sideways from the sine part
    QV_AT(0x01d03a) SET_D(3, qv_muls(c, 64, DW(3)));                                           /*~ muls #64,d3 */
    QV_AT(0x01d03e) SET_D(3, qv_swap(c, D(3)));                                                /*~ swap d3 */
    QV_AT(0x01d040) qv_wr<uint16_t>(rt, MI(-80), qv_move<uint16_t>(c, DW(3)));                 /*~ move.w d3,-80(a3,d4.w) */
    QV_AT(0x01d044) qv_wr<uint16_t>(rt, MI(-78), qv_move<uint16_t>(c, DW(3)));                 /*~ move.w d3,-78(a3,d4.w) */
    QV_AT(0x01d048) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                                    /*~ move.w d2,d0 */
    QV_AT(0x01d04a) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     /*~ neg.w d0 */
    QV_AT(0x01d04c) SET_D(0, qv_muls(c, 108, DW(0)));                                          /*~ muls #108,d0 */
    QV_AT(0x01d050) SET_D(0, qv_swap(c, D(0)));                                                /*~ swap d0 */
    QV_AT(0x01d052) qv_wr<uint16_t>(rt, MI(-76), qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,-76(a3,d4.w) */
    QV_AT(0x01d056) qv_wr<uint16_t>(rt, MI(-74), qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,-74(a3,d4.w) */
    // step: the heading's distance from the wanted heading, limited to 130, turns the pair
    QV_AT(0x01d05a) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SH(10))));              /*~ move.w 10(a2,d4.w),d0 */
    QV_AT(0x01d05e) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-116)), DW(0)));      /*~ sub.w -116(a3,d4.w),d0 */
    QV_AT(0x01d062) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01d062, 0x01d08a);                          /*~ beq.s $1d08a */
    QV_AT(0x01d064) qv_cmp<uint16_t>(c, uint16_t(-130), DW(0));                                /*~ cmpi.w #-130,d0 */
    QV_AT(0x01d068) QV_BCC(qv_cond(c, QV_CC_GE), 0x01d068, 0x01d072);                          /*~ bge.s $1d072 */
    QV_AT(0x01d06a) SET_DW(0, qv_move<uint16_t>(c, uint16_t(-130)));                           /*~ move.w #-130,d0 */
    QV_AT(0x01d06e) QV_GOTO(0x01d06e, 0x01d07c);                                               /*~ bra.w $1d07c */
    QV_AT(0x01d072) qv_cmp<uint16_t>(c, 130, DW(0));                                           /*~ cmpi.w #130,d0 */
    QV_AT(0x01d076) QV_BCC(qv_cond(c, QV_CC_LE), 0x01d076, 0x01d07c);                          /*~ ble.s $1d07c */
    QV_AT(0x01d078) SET_DW(0, qv_move<uint16_t>(c, 130));                                      /*~ move.w #130,d0 */
    QV_AT(0x01d07c) SET_D(0, qv_muls(c, 11090, DW(0)));                                        /*~ muls #11090,d0 */
    QV_AT(0x01d080) SET_D(0, qv_swap(c, D(0)));                                                /*~ swap d0 */
    QV_AT(0x01d082) qv_wr<uint16_t>(rt, MI(-80), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, MI(-80))));   /*~ add.w d0,-80(a3,d4.w) */
    QV_AT(0x01d086) qv_wr<uint16_t>(rt, MI(-78), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, MI(-78))));   /*~ sub.w d0,-78(a3,d4.w) */
    // step: steering mode held off, behaviour restarted
    QV_AT(0x01d08a) qv_move_at<uint8_t>(rt, master_steer_hold, 0xff);                          /*~ move.b #$ff,$101c40 */
    QV_AT(0x01d092) qv_move_at<uint16_t>(rt, master_kind_state, 0xffff);                       /*~ move.w #$ffff,$101c60 */
    QV_AT(0x01d09a) qv_wr<uint16_t>(rt, MI(-92), qv_move<uint16_t>(c, 0));                     /*~ move.w #0,-92(a3,d4.w) */
    QV_AT(0x01d0a0) qv_wr<uint16_t>(rt, MI(-94), qv_move<uint16_t>(c, 60));                    /*~ move.w #60,-94(a3,d4.w) */
    QV_AT(0x01d0a6) QV_RTS(0x01d0a6);                                                          // rts
    // step: the way is blocked: the item waits 120 searches
    QV_AT(0x01d0a8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-82))));             /*~ move.w -82(a3,d4.w),d0 */
    QV_AT(0x01d0ac) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 3));                                  /*~ lsr.w #3,d0 */
    QV_AT(0x01d0ae) SET_A(1, qv_rd<uint32_t>(rt, MI(-16)));                                    /*~ movea.l -16(a3,d4.w),a1 */
    QV_AT(0x01d0b2) SET_A(1, A(1) + qv_sx16(DW(0)));                                           /*~ adda.w d0,a1 */
    QV_AT(0x01d0b4) qv_wr<uint16_t>(rt, MI(-82), qv_move<uint16_t>(c, 0xffff));                /*~ move.w #$ffff,-82(a3,d4.w) */
    QV_AT(0x01d0ba) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, 120));                      /*~ move.w #120,(a1) */
    QV_AT(0x01d0be) QV_RTS(0x01d0be);                                                          // rts
    // step: following the chosen item while it is there, without a limit
    QV_AT(0x01d0c0) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-82))));             /*~ move.w -82(a3,d4.w),d5 */
    QV_AT(0x01d0c4) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, IT(4)));                           /*~ tst.w 4(a5,d5.w) */
    QV_AT(0x01d0c8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01d0c8, 0x01cec8);                          /*~ beq.w $1cec8 */
    QV_AT(0x01d0cc) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, IT(0))));               /*~ move.w 0(a5,d5.w),d0 */
    QV_AT(0x01d0d0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(0)), DW(0)));         /*~ sub.w 0(a2,d4.w),d0 */
    QV_AT(0x01d0d4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, IT(2))));               /*~ move.w 2(a5,d5.w),d1 */
    QV_AT(0x01d0d8) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(2)), DW(1)));         /*~ sub.w 2(a2,d4.w),d1 */
    QV_AT(0x01d0dc) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d2 */
    QV_AT(0x01d0de) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                    /*~ move.w d1,d3 */
    QV_AT(0x01d0e0) QV_JSR(0x01d0e0, 0x01d0e6, 0x02a0b4);                                      // jsr master_atan2
    QV_AT(0x01d0e6) qv_wr<uint16_t>(rt, master_item_angle, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$10cd38 */
    QV_AT(0x01d0ec) SET_D(2, qv_muls(c, DW(2), DW(2)));                                        /*~ muls d2,d2 */
    QV_AT(0x01d0ee) SET_D(3, qv_muls(c, DW(3), DW(3)));                                        /*~ muls d3,d3 */
    QV_AT(0x01d0f0) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                 /*~ add.l d3,d2 */
    QV_AT(0x01d0f2) SET_D(6, qv_move<uint32_t>(c, D(2)));                                      /*~ move.l d2,d6 */
    QV_AT(0x01d0f4) qv_addi_at<uint16_t>(rt, 1, master_seek_counter);                          /*~ addq.w #1,$901846 */
    QV_AT(0x01d0fa) QV_GOTO(0x01d0fa, 0x01cfa0);                                               /*~ bra.w $1cfa0 */
    QV_END(master_kind_item_seek)
}

uint32_t master_own_half_dist(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01d11e)
    QV_AT(0x01d11e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true))));   /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x01d122) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));                   /*~ sub.w $100100,d0 */
    QV_AT(0x01d128) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true))));   /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x01d12c) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1)));                   /*~ sub.w $100102,d1 */
    QV_AT(0x01d132) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                               /*~ asr.w #1,d0 */
    QV_AT(0x01d134) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 1));                                               /*~ asr.w #1,d1 */
    QV_AT(0x01d136) SET_D(0, qv_muls(c, DW(0), DW(0)));                                                     /*~ muls d0,d0 */
    QV_AT(0x01d138) SET_D(1, qv_muls(c, DW(1), DW(1)));                                                     /*~ muls d1,d1 */
    QV_AT(0x01d13a) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                                              /*~ add.l d1,d0 */
    QV_AT(0x01d13c) qv_wr<uint32_t>(rt, 0x10cd3a, qv_move<uint32_t>(c, D(0)));                              /*~ move.l d0,$10cd3a */
    QV_AT(0x01d142) QV_RTS(0x01d142);                                                                       // rts
    QV_END(master_own_half_dist)
}

namespace {
const uint32_t item_seek_cases[] = {
    0x01ceac, 0x01ceb2, 0x01ceb6, 0x01ceba, 0x01cec0, 0x01cec4, 0x01cec8, 0x01cecc, 0x01ced2, 0x01ced4, 0x01ceda,
    0x01cedc, 0x01cee0, 0x01cee2, 0x01cee4, 0x01cee8, 0x01ceea, 0x01ceee, 0x01cef2, 0x01cef4, 0x01cef6, 0x01cef8,
    0x01cefa, 0x01cefc, 0x01cf00, 0x01cf04, 0x01cf08, 0x01cf0c, 0x01cf0e, 0x01cf10, 0x01cf12, 0x01cf14, 0x01cf16,
    0x01cf18, 0x01cf1a, 0x01cf20, 0x01cf26, 0x01cf28, 0x01cf2a, 0x01cf2e, 0x01cf30, 0x01cf32, 0x01cf36, 0x01cf38,
    0x01cf3c, 0x01cf3e, 0x01cf40, 0x01cf46, 0x01cf48, 0x01cf4a, 0x01cf4e, 0x01cf52, 0x01cf56, 0x01cf58, 0x01cf5a,
    0x01cf60, 0x01cf64, 0x01cf68, 0x01cf6e, 0x01cf72, 0x01cf76, 0x01cf7a, 0x01cf7e, 0x01cf80, 0x01cf84, 0x01cf86,
    0x01cf88, 0x01cf8c, 0x01cf8e, 0x01cf92, 0x01cf96, 0x01cf9a, 0x01cfa0, 0x01cfa6, 0x01cfac, 0x01cfb0, 0x01cfb2,
    0x01cfb6, 0x01cfbc, 0x01cfbe, 0x01cfc4, 0x01cfc8, 0x01cfcc, 0x01cfce, 0x01cfd2, 0x01cfd8, 0x01cfda, 0x01cfe0,
    0x01cfe4, 0x01cfe8, 0x01cfea, 0x01cfee, 0x01cff4, 0x01cff8, 0x01cffe, 0x01d000, 0x01d002, 0x01d004, 0x01d006,
    0x01d008, 0x01d00a, 0x01d00c, 0x01d00e, 0x01d010, 0x01d014, 0x01d016, 0x01d018, 0x01d01a, 0x01d01c, 0x01d020,
    0x01d022, 0x01d024, 0x01d026, 0x01d028, 0x01d02a, 0x01d02e, 0x01d030, 0x01d032, 0x01d034, 0x01d036, 0x01d038,
    0x01d03a, 0x01d03e, 0x01d040, 0x01d044, 0x01d048, 0x01d04a, 0x01d04c, 0x01d050, 0x01d052, 0x01d056, 0x01d05a,
    0x01d05e, 0x01d062, 0x01d064, 0x01d068, 0x01d06a, 0x01d06e, 0x01d072, 0x01d076, 0x01d078, 0x01d07c, 0x01d080,
    0x01d082, 0x01d086, 0x01d08a, 0x01d092, 0x01d09a, 0x01d0a0, 0x01d0a6, 0x01d0a8, 0x01d0ac, 0x01d0ae, 0x01d0b2,
    0x01d0b4, 0x01d0ba, 0x01d0be, 0x01d0c0, 0x01d0c4, 0x01d0c8, 0x01d0cc, 0x01d0d0, 0x01d0d4, 0x01d0d8, 0x01d0dc,
    0x01d0de, 0x01d0e0, 0x01d0e6, 0x01d0ec, 0x01d0ee, 0x01d0f0, 0x01d0f2, 0x01d0f4, 0x01d0fa};
const uint32_t half_dist_cases[] = {0x01d11e, 0x01d122, 0x01d128, 0x01d12c, 0x01d132, 0x01d134,
                                    0x01d136, 0x01d138, 0x01d13a, 0x01d13c, 0x01d142};
}  // namespace

extern const qv_fn_desc master_item_seek_fns[] = {
    {"master_kind_item_seek", 0x01ceac, 0x01d0fa, 174, master_kind_item_seek, item_seek_cases, std::size(item_seek_cases)},
    {"master_own_half_dist", 0x01d11e, 0x01d142, 11, master_own_half_dist, half_dist_cases, std::size(half_dist_cases)},
};
extern const uint32_t master_item_seek_fns_n = std::size(master_item_seek_fns);
