// The six-panel carousel: the current panel (word 0x90200C) and, during a
// step (word 0x902100: 1 up, anything else non-zero down), the two moving
// panels slid by fixed amounts a frame; the five others parked at x 916 and
// 148 at rest; the line of six 80 x 80 places and the six icons. Then the
// marker and the panel sprite of the carousel's current entry (word
// 0x90200C, used whole as an index x 4, unbounded): a 32 x 32 marker (shape
// 922) at the entry's {x, y} of ROM 0x6D3C moved by (8, 64), blinking with
// bit 3 of the frame count while word 0x902002 is set; and an 80 x 80 sprite
// whose shape and x come from ROM 0x6DB2, at y 176. Both write their entry
// straight into the sprite list. The marker's function starts with three
// table words run as the ROM's instructions.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/frontend/fe_list.h"

namespace {

constexpr uint32_t list_entry = 0x109000, list_link = 0x109004, list_count = 0x109008;
constexpr uint32_t current = 0x90200C, blink = 0x902002, frame_low = 0x100007;

// The link word and the count through A1, both pointers back, from Q.
#define SLAVE_PAIR_UPDATE(Q, P)                                                                              \
    QV_ATL(Q + 0x00, P##00) qv_wr<uint16_t>(rt, A(1), qv_load_at<uint16_t>(rt, list_count));                      \
                            SET_A(1, A(1) + 2);                                   /*~ move.w $109008.l,(a1)+ */       \
    QV_ATL(Q + 0x06, P##06) qv_addi_at<uint16_t>(rt, 1, list_count);                      /*~ addq.w #1,$109008.l */  \
    QV_ATL(Q + 0x0C, P##0c) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109000.l */  \
    QV_ATL(Q + 0x12, P##12) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(1)));   /*~ move.l a1,$109004.l */

uint32_t slave_marker_90200c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006CBA)
    QV_ROM_AT(0x006CBA)
    QV_ROM_AT(0x006CBE)
    QV_ROM_AT(0x006CC2)
    // step: the blink
    QV_AT(0x006CC6) qv_tst_at<uint16_t>(rt, blink);                                      /*~ tst.w $902002.l */
    QV_AT(0x006CCC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x006CCC, 0x006CDC);                    /*~ beq.w $6CDC */
    QV_AT(0x006CD0) qv_btst_at(rt, 3, frame_low);                                        /*~ btst #3,$100007.l */
    QV_AT(0x006CD8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x006CD8, 0x006D3A);                /*~ beq.w $6D3A */
    // step: the entry at the table's {x, y}
    QV_AT(0x006CDC) SET_DW(0, qv_load_at<uint16_t>(rt, current));                        /*~ move.w $90200C.l,d0 */
    QV_AT(0x006CE2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x006CE4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x006CE6) SET_A(6, 0x006D3C);                                                  // lea $6D3C.w,a6
    QV_AT(0x006CEA)                                                                      /*~ nop */
    QV_AT(0x006CEC) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                           /*~ movea.l $109000.l,a0 */
    QV_AT(0x006CF2) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 922)); SET_A(0, A(0) + 2);   /*~ move.w #922,(a0)+ */
    QV_AT(0x006CF6) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);     /*~ move.w #0,(a0)+ */
    QV_AT(0x006CFA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(0), true))));
                                                                                         /*~ move.w 0(a6,d0.w),d1 */
    QV_AT(0x006CFE) SET_DW(1, qv_add<uint16_t>(c, 8, DW(1)));                            /*~ addq.w #8,d1 */
    QV_AT(0x006D00) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(1))); SET_A(0, A(0) + 2); /*~ move.w d1,(a0)+ */
    QV_AT(0x006D02) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(0), true))));
                                                                                         /*~ move.w 2(a6,d0.w),d1 */
    QV_AT(0x006D06) SET_DW(1, qv_add<uint16_t>(c, 64, DW(1)));                           /*~ addi.w #64,d1 */
    QV_AT(0x006D0A) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(1))); SET_A(0, A(0) + 2); /*~ move.w d1,(a0)+ */
    QV_AT(0x006D0C) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 32)); SET_A(0, A(0) + 2);    /*~ move.w #32,(a0)+ */
    QV_AT(0x006D10) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 32)); SET_A(0, A(0) + 2);    /*~ move.w #32,(a0)+ */
    QV_AT(0x006D14) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 47)); SET_A(0, A(0) + 2);    /*~ move.w #47,(a0)+ */
    QV_AT(0x006D18) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);     /*~ move.w #0,(a0)+ */
    SLAVE_LIST_UPDATE(0x006D1C, lu)
    QV_AT(0x006D3A) QV_RTS(0x006D3A);                                                    // rts
    QV_END(slave_marker_90200c)
}

uint32_t slave_option_90200c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006D5C)
    QV_AT(0x006D5C) SET_DW(0, qv_load_at<uint16_t>(rt, current));                        /*~ move.w $90200C.l,d0 */
    QV_AT(0x006D62) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x006D64) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x006D66) SET_A(6, 0x006DB2);                                                  // lea $6DB2.w,a6
    QV_AT(0x006D6A)                                                                      /*~ nop */
    QV_AT(0x006D6C) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                           /*~ movea.l $109000.l,a0 */
    QV_AT(0x006D72) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(0), true))));
                    SET_A(0, A(0) + 2);                                                  /*~ move.w 0(a6,d0.w),(a0)+ */
    QV_AT(0x006D76) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);     /*~ move.w #0,(a0)+ */
    QV_AT(0x006D7A) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(0), true))));
                    SET_A(0, A(0) + 2);                                                  /*~ move.w 2(a6,d0.w),(a0)+ */
    QV_AT(0x006D7E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 176)); SET_A(0, A(0) + 2);   /*~ move.w #176,(a0)+ */
    QV_AT(0x006D82) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 80)); SET_A(0, A(0) + 2);    /*~ move.w #80,(a0)+ */
    QV_AT(0x006D86) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 80)); SET_A(0, A(0) + 2);    /*~ move.w #80,(a0)+ */
    QV_AT(0x006D8A) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 44)); SET_A(0, A(0) + 2);    /*~ move.w #44,(a0)+ */
    QV_AT(0x006D8E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);     /*~ move.w #0,(a0)+ */
    SLAVE_LIST_UPDATE(0x006D92, lu)
    QV_AT(0x006DB0) QV_RTS(0x006DB0);                                                    // rts
    QV_END(slave_option_90200c)
}

// ---- the six-panel carousel ----------------------------------------------------------

constexpr uint32_t records = 0x10D67C;
constexpr uint32_t step_word = 0x902100, zoom = 0x901E92;

// Eight entry words from the record at A2 + D (words +0, 0, +2 ... +10, 0).
#define SLAVE_RECORD_ENTRY(Q, P, D)                                                                           \
    QV_ATL(Q + 0x00, P##00) SLAVE_PUT(qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D, true)));   /*~ move.w 0(a2,dn.w),(a0)+ */ \
    QV_ATL(Q + 0x04, P##04) SLAVE_PUT(0);                                                  /*~ move.w #0,(a0)+ */  \
    QV_ATL(Q + 0x08, P##08) SLAVE_PUT(qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D, true)));   /*~ move.w 2(a2,dn.w),(a0)+ */ \
    QV_ATL(Q + 0x0C, P##0c) SLAVE_PUT(qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D, true)));   /*~ move.w 4(a2,dn.w),(a0)+ */ \
    QV_ATL(Q + 0x10, P##10) SLAVE_PUT(qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 6, D, true)));   /*~ move.w 6(a2,dn.w),(a0)+ */ \
    QV_ATL(Q + 0x14, P##14) SLAVE_PUT(qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D, true)));   /*~ move.w 8(a2,dn.w),(a0)+ */ \
    QV_ATL(Q + 0x18, P##18) SLAVE_PUT(qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D, true)));  /*~ move.w 10(a2,dn.w),(a0)+ */ \
    QV_ATL(Q + 0x1C, P##1c) SLAVE_PUT(0);                                                  /*~ move.w #0,(a0)+ */

// x (word +2) of the record at A2 + d plus v.
inline void slave_record_x_add(qv_rt& rt, uint32_t d, uint16_t v) {
    qv_cpu& c = *rt.cpu;
    const uint32_t a = qv_ea_idx(qv_a(c, 2), 2, d, true);
    qv_wr<uint16_t>(rt, a, qv_add<uint16_t>(c, v, qv_rd<uint16_t>(rt, a)));
}
inline void slave_record_x_sub(qv_rt& rt, uint32_t d, uint16_t v) {
    qv_cpu& c = *rt.cpu;
    const uint32_t a = qv_ea_idx(qv_a(c, 2), 2, d, true);
    qv_wr<uint16_t>(rt, a, qv_sub<uint16_t>(c, v, qv_rd<uint16_t>(rt, a)));
}

uint32_t slave_carousel(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00697A)
    QV_AT(0x00697A) SET_A(2, records);                                               /*~ lea $10D67C.l,a2 */
    QV_AT(0x006980) SET_DW(0, qv_load_at<uint16_t>(rt, current));                    /*~ move.w $90200C.l,d0 */
    QV_AT(0x006986) qv_tst_at<uint16_t>(rt, step_word);                              /*~ tst.w $902100.l */
    QV_AT(0x00698C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00698C, 0x0069EE);                /*~ beq.w $69EE */
    QV_AT(0x006990) qv_cmpi_at<uint16_t>(rt, 1, step_word);                          /*~ cmpi.w #1,$902100.l */
    QV_AT(0x006998) QV_BCC(qv_cond(c, QV_CC_EQ), 0x006998, 0x0069C6);                /*~ beq.w $69C6 */
    // step: a step down: the current panel +32, the one before it +16
    QV_AT(0x00699C) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d1 */
    QV_AT(0x00699E) qv_cmp<uint16_t>(c, 5, DW(1));                                   /*~ cmpi.w #5,d1 */
    QV_AT(0x0069A2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0069A2, 0x0069AE);                /*~ bne.w $69AE */
    QV_AT(0x0069A6) SET_DW(1, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d1 */
    QV_AT(0x0069AA) QV_GOTO(0x0069AA, 0x0069B0);                                     /*~ bra.w $69B0 */
    QV_AT(0x0069AE) SET_DW(1, qv_add<uint16_t>(c, 1, DW(1)));                        /*~ addq.w #1,d1 */
    QV_AT(0x0069B0) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                        /*~ lsl.w #4,d0 */
    QV_AT(0x0069B2) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                        /*~ lsl.w #4,d1 */
    QV_AT(0x0069B4) slave_record_x_add(rt, D(0), 32);                                /*~ addi.w #32,2(a2,d0.w) */
    QV_AT(0x0069BA) slave_record_x_add(rt, D(1), 16);                                /*~ addi.w #16,2(a2,d1.w) */
    QV_AT(0x0069C0) QV_JSR(0x0069C0, 0x0069C4, 0x006B38);                            // bsr.w $6B38
    QV_AT(0x0069C4) QV_RTS(0x0069C4);                                                // rts
    // step: a step up: the current panel -16, the one before it -32
    QV_AT(0x0069C6) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d1 */
    QV_AT(0x0069C8) qv_tst<uint16_t>(c, DW(1));                                      /*~ tst.w d1 */
    QV_AT(0x0069CA) QV_BCC(qv_cond(c, QV_CC_NE), 0x0069CA, 0x0069D6);                /*~ bne.w $69D6 */
    QV_AT(0x0069CE) SET_DW(1, qv_move<uint16_t>(c, 5));                              /*~ move.w #5,d1 */
    QV_AT(0x0069D2) QV_GOTO(0x0069D2, 0x0069D8);                                     /*~ bra.w $69D8 */
    QV_AT(0x0069D6) SET_DW(1, qv_sub<uint16_t>(c, 1, DW(1)));                        /*~ subq.w #1,d1 */
    QV_AT(0x0069D8) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                        /*~ lsl.w #4,d0 */
    QV_AT(0x0069DA) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                        /*~ lsl.w #4,d1 */
    QV_AT(0x0069DC) slave_record_x_sub(rt, D(0), 16);                                /*~ subi.w #16,2(a2,d0.w) */
    QV_AT(0x0069E2) slave_record_x_sub(rt, D(1), 32);                                /*~ subi.w #32,2(a2,d1.w) */
    QV_AT(0x0069E8) QV_JSR(0x0069E8, 0x0069EC, 0x006B38);                            // bsr.w $6B38
    QV_AT(0x0069EC) QV_RTS(0x0069EC);                                                // rts
    // step: at rest, the current panel alone
    QV_AT(0x0069EE) qv_tst_at<uint16_t>(rt, zoom);                                   /*~ tst.w $901E92.l */
    QV_AT(0x0069F4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0069F4, 0x006A40);                /*~ bne.w $6A40 */
    QV_AT(0x0069F8) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                        /*~ lsl.w #4,d0 */
    QV_AT(0x0069FA) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                       /*~ movea.l $109000.l,a0 */
    QV_AT(0x006A00) SET_A(1, qv_rd<uint32_t>(rt, list_link));                        /*~ movea.l $109004.l,a1 */
    SLAVE_RECORD_ENTRY(0x006A06, ra, D(0))
    SLAVE_PAIR_UPDATE(0x006A26, rb)
    QV_AT(0x006A3E) QV_RTS(0x006A3E);                                                // rts
    // step: at rest, enlarged: the next shape, one priority step higher
    QV_AT(0x006A40) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                        /*~ lsl.w #4,d0 */
    QV_AT(0x006A42) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                       /*~ movea.l $109000.l,a0 */
    QV_AT(0x006A48) SET_A(1, qv_rd<uint32_t>(rt, list_link));                        /*~ movea.l $109004.l,a1 */
    QV_AT(0x006A4E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(0), true))));
                                                                                     /*~ move.w 0(a2,d0.w),d1 */
    QV_AT(0x006A52) SET_DW(1, qv_add<uint16_t>(c, 1, DW(1)));                        /*~ addq.w #1,d1 */
    QV_AT(0x006A54) SLAVE_PUT(DW(1));                                                /*~ move.w d1,(a0)+ */
    QV_AT(0x006A56) SLAVE_PUT(0);                                                    /*~ move.w #0,(a0)+ */
    QV_AT(0x006A5A) SLAVE_PUT(656);                                                  /*~ move.w #656,(a0)+ */
    QV_AT(0x006A5E) SLAVE_PUT(360);                                                  /*~ move.w #360,(a0)+ */
    QV_AT(0x006A62) SLAVE_PUT(144);                                                  /*~ move.w #144,(a0)+ */
    QV_AT(0x006A66) SLAVE_PUT(208);                                                  /*~ move.w #208,(a0)+ */
    QV_AT(0x006A6A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(0), true))));
                                                                                     /*~ move.w 10(a2,d0.w),d1 */
    QV_AT(0x006A6E) SET_DW(1, qv_add<uint16_t>(c, 16, DW(1)));                       /*~ addi.w #16,d1 */
    QV_AT(0x006A72) SLAVE_PUT(DW(1));                                                /*~ move.w d1,(a0)+ */
    QV_AT(0x006A74) SLAVE_PUT(0);                                                    /*~ move.w #0,(a0)+ */
    SLAVE_PAIR_UPDATE(0x006A78, rc)
    QV_AT(0x006A90) QV_RTS(0x006A90);                                                // rts
    QV_END(slave_carousel)
}

// The five other panels of the row of ROM 0x6AD8 (16 bytes a row, by the
// current panel) to x 916 (three) and x 148 (two); nothing during a step.
uint32_t slave_carousel_park(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006A92)
    QV_AT(0x006A92) qv_tst_at<uint16_t>(rt, step_word);                              /*~ tst.w $902100.l */
    QV_AT(0x006A98) QV_BCC(qv_cond(c, QV_CC_NE), 0x006A98, 0x006AD6);                /*~ bne.w $6AD6 */
    QV_AT(0x006A9C) SET_A(2, records);                                               /*~ lea $10D67C.l,a2 */
    QV_AT(0x006AA2) SET_DW(0, qv_load_at<uint16_t>(rt, current));                    /*~ move.w $90200C.l,d0 */
    QV_AT(0x006AA8) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                        /*~ lsl.w #4,d0 */
    QV_AT(0x006AAA) SET_A(0, 0x006AD8);                                              // lea $6AD8.w,a0
    QV_AT(0x006AAE)                                                                  /*~ nop */
    QV_AT(0x006AB0) SET_A(0, A(0) + D(0));                                           // adda.l d0,a0
    QV_AT(0x006AB2) SET_DW(7, qv_move<uint16_t>(c, 2));                              /*~ move.w #2,d7 */
    QV_AT(0x006AB6) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,d6 */
    QV_AT(0x006AB8) SET_DW(6, qv_lsl<uint16_t>(c, DW(6), 4));                        /*~ lsl.w #4,d6 */
    QV_AT(0x006ABA) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 2, D(6), true), qv_move<uint16_t>(c, 916));
                                                                                     /*~ move.w #916,2(a2,d6.w) */
    QV_AT(0x006AC0) QV_DBCC(QV_CC_F, 7, 0x006AC0, 0x006AB6);                         /*~ dbra d7,$6AB6 */
    QV_AT(0x006AC4) SET_DW(7, qv_move<uint16_t>(c, 1));                              /*~ move.w #1,d7 */
    QV_AT(0x006AC8) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,d6 */
    QV_AT(0x006ACA) SET_DW(6, qv_lsl<uint16_t>(c, DW(6), 4));                        /*~ lsl.w #4,d6 */
    QV_AT(0x006ACC) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 2, D(6), true), qv_move<uint16_t>(c, 148));
                                                                                     /*~ move.w #148,2(a2,d6.w) */
    QV_AT(0x006AD2) QV_DBCC(QV_CC_F, 7, 0x006AD2, 0x006AC8);                         /*~ dbra d7,$6AC8 */
    QV_AT(0x006AD6) QV_RTS(0x006AD6);                                                // rts
    QV_END(slave_carousel_park)
}

// The two moving panels: the records at A2 + D0.w and A2 + D1.w.
uint32_t slave_carousel_pair(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006B38)
    QV_AT(0x006B38) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                       /*~ movea.l $109000.l,a0 */
    QV_AT(0x006B3E) SET_A(1, qv_rd<uint32_t>(rt, list_link));                        /*~ movea.l $109004.l,a1 */
    SLAVE_RECORD_ENTRY(0x006B44, pa, D(0))
    QV_AT(0x006B64) qv_wr<uint16_t>(rt, A(1), qv_load_at<uint16_t>(rt, list_count)); SET_A(1, A(1) + 2);
                                                                                     /*~ move.w $109008.l,(a1)+ */
    QV_AT(0x006B6A) qv_addi_at<uint16_t>(rt, 1, list_count);                         /*~ addq.w #1,$109008.l */
    SLAVE_RECORD_ENTRY(0x006B70, pb, D(1))
    SLAVE_PAIR_UPDATE(0x006B90, pc)
    QV_AT(0x006BA8) QV_RTS(0x006BA8);                                                // rts
    QV_END(slave_carousel_pair)
}

// The line of six: x from (a3)+ of ROM 0x6CAE, y 176, 80 x 80, attribute 44;
// the shape 978 (frames) or from (a4)+ of ROM 0x6CBA (row). Each sprite
// through the entry pointer in memory.
#define SLAVE_LINE_TAIL(Q, P)                                                                                  \
    QV_ATL(Q + 0x00, P##00) SLAVE_PUT(0);                                                  /*~ move.w #0,(a0)+ */     \
    QV_ATL(Q + 0x04, P##04) SLAVE_PUT(qv_rd<uint16_t>(rt, A(3))); SET_A(3, A(3) + 2);     /*~ move.w (a3)+,(a0)+ */  \
    QV_ATL(Q + 0x06, P##06) SLAVE_PUT(176);                                                /*~ move.w #176,(a0)+ */   \
    QV_ATL(Q + 0x0A, P##0a) SLAVE_PUT(80);                                                 /*~ move.w #80,(a0)+ */    \
    QV_ATL(Q + 0x0E, P##0e) SLAVE_PUT(80);                                                 /*~ move.w #80,(a0)+ */    \
    QV_ATL(Q + 0x12, P##12) SLAVE_PUT(44);                                                 /*~ move.w #44,(a0)+ */    \
    QV_ATL(Q + 0x16, P##16) SLAVE_PUT(0);                                                  /*~ move.w #0,(a0)+ */

uint32_t slave_carousel_frames(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006C06)
    QV_AT(0x006C06) SET_A(3, 0x006CAE);                                              // lea $6CAE.w,a3
    QV_AT(0x006C0A)                                                                  /*~ nop */
    QV_AT(0x006C0C) SET_DW(7, qv_move<uint16_t>(c, 5));                              /*~ move.w #5,d7 */
    QV_AT(0x006C10) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                       /*~ movea.l $109000.l,a0 */
    QV_AT(0x006C16) SLAVE_PUT(978);                                                  /*~ move.w #978,(a0)+ */
    SLAVE_LINE_TAIL(0x006C1A, fa)
    SLAVE_LIST_UPDATE(0x006C34, fb)
    QV_AT(0x006C52) QV_DBCC(QV_CC_F, 7, 0x006C52, 0x006C10);                         /*~ dbra d7,$6C10 */
    QV_AT(0x006C56) QV_RTS(0x006C56);                                                // rts
    QV_END(slave_carousel_frames)
}

uint32_t slave_carousel_row(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006C58)
    QV_AT(0x006C58) SET_A(3, 0x006CAE);                                              // lea $6CAE.w,a3
    QV_AT(0x006C5C)                                                                  /*~ nop */
    QV_AT(0x006C5E) SET_A(4, 0x006CBA);                                              // lea $6CBA.w,a4
    QV_AT(0x006C62)                                                                  /*~ nop */
    QV_AT(0x006C64) SET_DW(7, qv_move<uint16_t>(c, 5));                              /*~ move.w #5,d7 */
    QV_AT(0x006C68) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                       /*~ movea.l $109000.l,a0 */
    QV_AT(0x006C6E) SLAVE_PUT(qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2);       /*~ move.w (a4)+,(a0)+ */
    SLAVE_LINE_TAIL(0x006C70, ra)
    SLAVE_LIST_UPDATE(0x006C8A, rb)
    QV_AT(0x006CA8) QV_DBCC(QV_CC_F, 7, 0x006CA8, 0x006C68);                         /*~ dbra d7,$6C68 */
    QV_AT(0x006CAC) QV_RTS(0x006CAC);                                                // rts
    QV_END(slave_carousel_row)
}
#undef SLAVE_LINE_TAIL

// Six icons, k = 5 down to 0: shape k + 1 at the {x, y} of entry k of ROM
// 0x6D3C, 48 x 48, attribute 47.
uint32_t slave_icons_6baa(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006BAA)
    QV_AT(0x006BAA) SET_A(6, 0x006D3C);                                              // lea $6D3C.w,a6
    QV_AT(0x006BAE)                                                                  /*~ nop */
    QV_AT(0x006BB0) SET_DW(7, qv_move<uint16_t>(c, 5));                              /*~ move.w #5,d7 */
    QV_AT(0x006BB4) SET_DW(5, qv_move<uint16_t>(c, DW(7)));                          /*~ move.w d7,d5 */
    QV_AT(0x006BB6) SET_DW(5, qv_add<uint16_t>(c, 1, DW(5)));                        /*~ addq.w #1,d5 */
    QV_AT(0x006BB8) SET_DW(6, qv_move<uint16_t>(c, DW(7)));                          /*~ move.w d7,d6 */
    QV_AT(0x006BBA) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                    /*~ add.w d6,d6 */
    QV_AT(0x006BBC) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                    /*~ add.w d6,d6 */
    QV_AT(0x006BBE) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                       /*~ movea.l $109000.l,a0 */
    QV_AT(0x006BC4) SLAVE_PUT(DW(5));                                                /*~ move.w d5,(a0)+ */
    QV_AT(0x006BC6) SLAVE_PUT(0);                                                    /*~ move.w #0,(a0)+ */
    QV_AT(0x006BCA) SLAVE_PUT(qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(6), true)));  /*~ move.w 0(a6,d6.w),(a0)+ */
    QV_AT(0x006BCE) SLAVE_PUT(qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(6), true)));  /*~ move.w 2(a6,d6.w),(a0)+ */
    QV_AT(0x006BD2) SLAVE_PUT(48);                                                   /*~ move.w #48,(a0)+ */
    QV_AT(0x006BD6) SLAVE_PUT(48);                                                   /*~ move.w #48,(a0)+ */
    QV_AT(0x006BDA) SLAVE_PUT(47);                                                   /*~ move.w #47,(a0)+ */
    QV_AT(0x006BDE) SLAVE_PUT(0);                                                    /*~ move.w #0,(a0)+ */
    SLAVE_LIST_UPDATE(0x006BE2, ia)
    QV_AT(0x006C00) QV_DBCC(QV_CC_F, 7, 0x006C00, 0x006BB4);                         /*~ dbra d7,$6BB4 */
    QV_AT(0x006C04) QV_RTS(0x006C04);                                                // rts
    QV_END(slave_icons_6baa)
}

#define UPD(Q) Q + 0x00, Q + 0x06, Q + 0x0C, Q + 0x12, Q + 0x18
#define PAIRUPD(Q) Q + 0x00, Q + 0x06, Q + 0x0C, Q + 0x12
#define REC(Q) Q + 0x00, Q + 0x04, Q + 0x08, Q + 0x0C, Q + 0x10, Q + 0x14, Q + 0x18, Q + 0x1C
#define LINE(Q) Q + 0x00, Q + 0x04, Q + 0x06, Q + 0x0A, Q + 0x0E, Q + 0x12, Q + 0x16
const uint32_t slave_carousel_cases[] = {
    0x00697A, 0x006980, 0x006986, 0x00698C, 0x006990, 0x006998, 0x00699C, 0x00699E, 0x0069A2, 0x0069A6,
    0x0069AA, 0x0069AE, 0x0069B0, 0x0069B2, 0x0069B4, 0x0069BA, 0x0069C0, 0x0069C4, 0x0069C6, 0x0069C8,
    0x0069CA, 0x0069CE, 0x0069D2, 0x0069D6, 0x0069D8, 0x0069DA, 0x0069DC, 0x0069E2, 0x0069E8, 0x0069EC,
    0x0069EE, 0x0069F4, 0x0069F8, 0x0069FA, 0x006A00, REC(0x006A06), PAIRUPD(0x006A26), 0x006A3E,
    0x006A40, 0x006A42, 0x006A48, 0x006A4E, 0x006A52, 0x006A54, 0x006A56, 0x006A5A, 0x006A5E, 0x006A62,
    0x006A66, 0x006A6A, 0x006A6E, 0x006A72, 0x006A74, PAIRUPD(0x006A78), 0x006A90};
const uint32_t slave_carousel_park_cases[] = {0x006A92, 0x006A98, 0x006A9C, 0x006AA2, 0x006AA8, 0x006AAA, 0x006AAE,
                                              0x006AB0, 0x006AB2, 0x006AB6, 0x006AB8, 0x006ABA, 0x006AC0, 0x006AC4,
                                              0x006AC8, 0x006ACA, 0x006ACC, 0x006AD2, 0x006AD6};
const uint32_t slave_carousel_pair_cases[] = {0x006B38, 0x006B3E, REC(0x006B44), 0x006B64, 0x006B6A,
                                              REC(0x006B70), PAIRUPD(0x006B90), 0x006BA8};
const uint32_t slave_icons_6baa_cases[] = {0x006BAA, 0x006BAE, 0x006BB0, 0x006BB4, 0x006BB6, 0x006BB8,
                                           0x006BBA, 0x006BBC, 0x006BBE, 0x006BC4, 0x006BC6, 0x006BCA,
                                           0x006BCE, 0x006BD2, 0x006BD6, 0x006BDA, 0x006BDE, UPD(0x006BE2),
                                           0x006C00, 0x006C04};
const uint32_t slave_carousel_frames_cases[] = {0x006C06, 0x006C0A, 0x006C0C, 0x006C10, 0x006C16,
                                                LINE(0x006C1A), UPD(0x006C34), 0x006C52, 0x006C56};
const uint32_t slave_carousel_row_cases[] = {0x006C58, 0x006C5C, 0x006C5E, 0x006C62, 0x006C64, 0x006C68,
                                             0x006C6E, LINE(0x006C70), UPD(0x006C8A), 0x006CA8, 0x006CAC};
#undef UPD
#undef PAIRUPD
#undef REC
#undef LINE

const uint32_t slave_marker_90200c_cases[] = {
    0x006CBA, 0x006CBE, 0x006CC2, 0x006CC6, 0x006CCC, 0x006CD0, 0x006CD8, 0x006CDC, 0x006CE2, 0x006CE4, 0x006CE6,
    0x006CEA, 0x006CEC, 0x006CF2, 0x006CF6, 0x006CFA, 0x006CFE, 0x006D00, 0x006D02, 0x006D06, 0x006D0A, 0x006D0C,
    0x006D10, 0x006D14, 0x006D18, 0x006D1C, 0x006D22, 0x006D28, 0x006D2E, 0x006D34, 0x006D3A};
const uint32_t slave_option_90200c_cases[] = {0x006D5C, 0x006D62, 0x006D64, 0x006D66, 0x006D6A, 0x006D6C, 0x006D72,
                                              0x006D76, 0x006D7A, 0x006D7E, 0x006D82, 0x006D86, 0x006D8A, 0x006D8E,
                                              0x006D92, 0x006D98, 0x006D9E, 0x006DA4, 0x006DAA, 0x006DB0};

}  // namespace

extern const qv_fn_desc slave_fe_carousel_fns[] = {
    {"slave_carousel", 0x00697A, 0x006A90, 68, slave_carousel, slave_carousel_cases, std::size(slave_carousel_cases)},
    {"slave_carousel_park", 0x006A92, 0x006AD6, 19, slave_carousel_park, slave_carousel_park_cases,
     std::size(slave_carousel_park_cases)},
    {"slave_carousel_pair", 0x006B38, 0x006BA8, 25, slave_carousel_pair, slave_carousel_pair_cases,
     std::size(slave_carousel_pair_cases)},
    {"slave_icons_6baa", 0x006BAA, 0x006C04, 24, slave_icons_6baa, slave_icons_6baa_cases,
     std::size(slave_icons_6baa_cases)},
    {"slave_carousel_frames", 0x006C06, 0x006C56, 19, slave_carousel_frames, slave_carousel_frames_cases,
     std::size(slave_carousel_frames_cases)},
    {"slave_carousel_row", 0x006C58, 0x006CAC, 21, slave_carousel_row, slave_carousel_row_cases,
     std::size(slave_carousel_row_cases)},
    {"slave_marker_90200c", 0x006CBA, 0x006D3A, 31, slave_marker_90200c, slave_marker_90200c_cases,
     std::size(slave_marker_90200c_cases)},
    {"slave_option_90200c", 0x006D5C, 0x006DB0, 20, slave_option_90200c, slave_option_90200c_cases,
     std::size(slave_option_90200c_cases)},
};
extern const uint32_t slave_fe_carousel_fns_n = std::size(slave_fe_carousel_fns);
