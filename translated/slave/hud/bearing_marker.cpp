// The bearing marker of the play screen: for a target within 0x19FF of
// straight ahead (the bearing 0x901C12) a marker over the projected view
// slot 0x107000, steady or large and blinking (0x901C1E), from one of two
// shape sets (0x902010); otherwise an arrow: sliding out from 600 or 424
// while the view mode 0x901F08 is 0, else on a circle around (512, 280) by
// the range of the bearing and its side. The marker writer, the left-side
// entry and the sliding arrow are routines of their own. 0x901C2E set
// switches the element off; 0x901D62 clear draws nothing.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/hud/arrow_pick.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t MARKER_VIEW = 0x0143C0, MARKER_PUT = 0x014402, ARROW_LEFT = 0x0144E0, ARROW_RIGHT = 0x0144E8,
                   ARROW_145A4 = 0x0145A4, ARROW_14658 = 0x014658, ARROW_SLIDE = 0x01470C, PERSPECTIVE = 0x01C18A,
                   SINCOS = 0x01F43C;
constexpr uint32_t MODE = 0x901C2E, STYLE = 0x902010, LARGE = 0x901C1E, SHOWN = 0x901D62, BEARING = 0x901C12,
                   VIEW_MODE = 0x901F08, NO_RIGHT_ARROW = 0x901BC4, FRAME_BYTE = 0x100007, SLOT_X = 0x107000;
constexpr uint32_t A_X = 0x10EAB6, A_Y = 0x10EAB8, A_SHAPE = 0x10EABA, A_WIDTH = 0x10EABC, M_SHAPE = 0x10EABE,
                   M_WIDTH = 0x10EAC2, M_HEIGHT = 0x10EAC4, M_RESULT = 0x10EAC6, M_ATTR = 0x10EAC8,
                   SET_STEADY = 0x10EACA, SET_BLINK_A = 0x10EACC, SET_BLINK_B = 0x10EACE, SET_STEADY_W = 0x10EAD0,
                   SET_STEADY_H = 0x10EAD2, SET_BLINK_W = 0x10EAD4, SET_BLINK_H = 0x10EAD6, ADJ_X = 0x10EAD8,
                   ADJ_Y = 0x10EADA;

}  // namespace

uint32_t slave_bearing_marker(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0140B2)
    QV_AT(0x0140B2) qv_cmpi_at<uint16_t>(rt, 0, MODE);                                    /*~ cmpi.w #0,$901C2E */
    QV_AT(0x0140BA) QV_BCC(qv_cond(c, QV_CC_NE), 0x0140BA, 0x0143BE);                     /*~ bne.w $143BE */
    // step: the first shape set, the second over it when 0x902010 is 0
    QV_AT(0x0140BE) qv_move_at<uint16_t>(rt, SET_STEADY, 940);                            /*~ move.w #940,$10EACA */
    QV_AT(0x0140C6) qv_move_at<uint16_t>(rt, SET_BLINK_A, 941);                           /*~ move.w #941,$10EACC */
    QV_AT(0x0140CE) qv_move_at<uint16_t>(rt, SET_BLINK_B, 942);                           /*~ move.w #942,$10EACE */
    QV_AT(0x0140D6) qv_move_at<uint16_t>(rt, SET_STEADY_W, 16);                           /*~ move.w #16,$10EAD0 */
    QV_AT(0x0140DE) qv_move_at<uint16_t>(rt, SET_STEADY_H, 16);                           /*~ move.w #16,$10EAD2 */
    QV_AT(0x0140E6) qv_move_at<uint16_t>(rt, SET_BLINK_W, 32);                            /*~ move.w #32,$10EAD4 */
    QV_AT(0x0140EE) qv_move_at<uint16_t>(rt, SET_BLINK_H, 32);                            /*~ move.w #32,$10EAD6 */
    QV_AT(0x0140F6) qv_cmpi_at<uint16_t>(rt, 0, STYLE);                                   /*~ cmpi.w #0,$902010 */
    QV_AT(0x0140FE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0140FE, 0x01413A);                     /*~ bne.w $1413A */
    QV_AT(0x014102) qv_move_at<uint16_t>(rt, SET_STEADY, 979);                            /*~ move.w #979,$10EACA */
    QV_AT(0x01410A) qv_move_at<uint16_t>(rt, SET_BLINK_A, 980);                           /*~ move.w #980,$10EACC */
    QV_AT(0x014112) qv_move_at<uint16_t>(rt, SET_BLINK_B, 981);                           /*~ move.w #981,$10EACE */
    QV_AT(0x01411A) qv_move_at<uint16_t>(rt, SET_STEADY_W, 32);                           /*~ move.w #32,$10EAD0 */
    QV_AT(0x014122) qv_move_at<uint16_t>(rt, SET_STEADY_H, 32);                           /*~ move.w #32,$10EAD2 */
    QV_AT(0x01412A) qv_move_at<uint16_t>(rt, SET_BLINK_W, 48);                            /*~ move.w #48,$10EAD4 */
    QV_AT(0x014132) qv_move_at<uint16_t>(rt, SET_BLINK_H, 48);                            /*~ move.w #48,$10EAD6 */
    // step: the marker words: steady, or large and blinking with bit 3
    QV_AT(0x01413A) qv_cmpi_at<uint16_t>(rt, 0, LARGE);                                   /*~ cmpi.w #0,$901C1E */
    QV_AT(0x014142) QV_BCC(qv_cond(c, QV_CC_NE), 0x014142, 0x014174);                     /*~ bne.w $14174 */
    QV_AT(0x014146) qv_copy_at<uint16_t>(rt, SET_STEADY_W, M_WIDTH);                      /*~ move.w $10EAD0,$10EAC2 */
    QV_AT(0x014150) qv_copy_at<uint16_t>(rt, SET_STEADY_H, M_HEIGHT);                     /*~ move.w $10EAD2,$10EAC4 */
    QV_AT(0x01415A) SET_D(2, qv_move<uint32_t>(c, 63));                                   /*~ move.l #63,d2 */
    QV_AT(0x014160) qv_wr<uint16_t>(rt, M_ATTR, qv_move<uint16_t>(c, DW(2)));             /*~ move.w d2,$10EAC8 */
    QV_AT(0x014166) qv_copy_at<uint16_t>(rt, SET_STEADY, M_SHAPE);                        /*~ move.w $10EACA,$10EABE */
    QV_AT(0x014170) QV_GOTO(0x014170, 0x0141BA);                                          /*~ bra.w $141BA */
    QV_AT(0x014174) qv_copy_at<uint16_t>(rt, SET_BLINK_W, M_WIDTH);                       /*~ move.w $10EAD4,$10EAC2 */
    QV_AT(0x01417E) qv_copy_at<uint16_t>(rt, SET_BLINK_H, M_HEIGHT);                      /*~ move.w $10EAD6,$10EAC4 */
    QV_AT(0x014188) SET_D(2, qv_move<uint32_t>(c, 63));                                   /*~ move.l #63,d2 */
    QV_AT(0x01418E) qv_wr<uint16_t>(rt, M_ATTR, qv_move<uint16_t>(c, DW(2)));             /*~ move.w d2,$10EAC8 */
    QV_AT(0x014194) SET_DB(2, qv_load_at<uint8_t>(rt, FRAME_BYTE));                       /*~ move.b $100007,d2 */
    QV_AT(0x01419A) qv_btst<uint8_t>(c, DB(2), 3);                                        /*~ btst #3,d2 */
    QV_AT(0x01419E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01419E, 0x0141B0);                     /*~ beq.w $141B0 */
    QV_AT(0x0141A2) qv_copy_at<uint16_t>(rt, SET_BLINK_B, M_SHAPE);                       /*~ move.w $10EACE,$10EABE */
    QV_AT(0x0141AC) QV_GOTO(0x0141AC, 0x0141BA);                                          /*~ bra.w $141BA */
    QV_AT(0x0141B0) qv_copy_at<uint16_t>(rt, SET_BLINK_A, M_SHAPE);                       /*~ move.w $10EACC,$10EABE */
    // step: nothing drawn while 0x901D62 is 0
    QV_AT(0x0141BA) qv_cmpi_at<uint16_t>(rt, 0, SHOWN);                                   /*~ cmpi.w #0,$901D62 */
    QV_AT(0x0141C2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0141C2, 0x0143BE);                     /*~ beq.w $143BE */
    QV_AT(0x0141C6) SET_DW(1, qv_load_at<uint16_t>(rt, BEARING));                         /*~ move.w $901C12,d1 */
    QV_AT(0x0141CC) SET_DW(0, qv_load_at<uint16_t>(rt, BEARING));                         /*~ move.w $901C12,d0 */
    QV_AT(0x0141D2) QV_BCC(qv_cond(c, QV_CC_PL), 0x0141D2, 0x0141D8);                     /*~ bpl.w $141D8 */
    QV_AT(0x0141D6) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                /*~ neg.w d0 */
    // step: within 0x19FF of straight ahead: the marker over the target
    QV_AT(0x0141D8) qv_cmp<uint16_t>(c, 0x1A00, DW(0));                                   /*~ cmpi.w #$1A00,d0 */
    QV_AT(0x0141DC) QV_BCC(qv_cond(c, QV_CC_CC), 0x0141DC, 0x0141EA);                     /*~ bcc.w $141EA */
    QV_AT(0x0141E0) QV_JSR(0x0141E0, 0x0141E6, MARKER_VIEW);                              /*~ jsr $143C0 */
    QV_AT(0x0141E6) QV_GOTO(0x0141E6, 0x0143BE);                                          /*~ bra.w $143BE */
    // step: view mode 0: the sliding arrow at 600 or 424
    QV_AT(0x0141EA) qv_cmpi_at<uint16_t>(rt, 0, VIEW_MODE);                               /*~ cmpi.w #0,$901F08 */
    QV_AT(0x0141F2) QV_BCCL(qv_cond(c, QV_CC_NE), 0x0141F2, 0x01423E, m1423e_0);          /*~ bne.w $1423E */
    QV_AT(0x0141F6) SET_D(2, qv_move<uint32_t>(c, 983));                                  /*~ move.l #983,d2 */
    QV_AT(0x0141FC) qv_wr<uint16_t>(rt, A_SHAPE, qv_move<uint16_t>(c, DW(2)));            /*~ move.w d2,$10EABA */
    QV_AT(0x014202) qv_tst<uint16_t>(c, DW(1));                                           /*~ tst.w d1 */
    QV_AT(0x014204) QV_BCC(qv_cond(c, QV_CC_MI), 0x014204, 0x01421C);                     /*~ bmi.w $1421C */
    QV_AT(0x014208) qv_move_at<uint16_t>(rt, A_WIDTH, 0x8030);                            /*~ move.w #$8030,$10EABC */
    QV_AT(0x014210) qv_move_at<uint16_t>(rt, A_X, 600);                                   /*~ move.w #600,$10EAB6 */
    QV_AT(0x014218) QV_GOTO(0x014218, 0x01422C);                                          /*~ bra.w $1422C */
    QV_AT(0x01421C) qv_move_at<uint16_t>(rt, A_WIDTH, 0x0030);                            /*~ move.w #$0030,$10EABC */
    QV_AT(0x014224) qv_move_at<uint16_t>(rt, A_X, 424);                                   /*~ move.w #424,$10EAB6 */
    QV_AT(0x01422C) qv_move_at<uint16_t>(rt, A_Y, 280);                                   /*~ move.w #280,$10EAB8 */
    QV_AT(0x014234) QV_JSR(0x014234, 0x01423A, ARROW_SLIDE);                              /*~ jsr $1470C */
    QV_AT(0x01423A) QV_GOTO(0x01423A, 0x0143BE);                                          /*~ bra.w $143BE */
    // step: the circle: the range of |b| from the top, then the side of b
    SLAVE_ARROW_CIRCLE(0x01423E, m1423e, A_SHAPE, A_WIDTH, ADJ_X, ADJ_Y,
                       ARROW_RIGHT, ARROW_LEFT, ARROW_145A4, ARROW_145A4, ARROW_14658, 0x0143BE, L_0x0143BE)
    QV_AT(0x0143BE) QV_RTS(0x0143BE);                                                     // rts
    QV_END(slave_bearing_marker)
}

uint32_t slave_bearing_marker_view(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0143C0)
    QV_AT(0x0143C0) SET_DW(0, qv_load_at<uint16_t>(rt, SLOT_X));                          /*~ move.w $107000,d0 */
    QV_AT(0x0143C6) SET_DW(1, qv_load_at<uint16_t>(rt, SLOT_X + 2));                      /*~ move.w $107002,d1 */
    QV_AT(0x0143CC) SET_DW(2, qv_load_at<uint16_t>(rt, SLOT_X + 4));                      /*~ move.w $107004,d2 */
    QV_AT(0x0143D2) QV_JSR(0x0143D2, 0x0143D8, PERSPECTIVE);                              /*~ jsr $1C18A */
    // step: y x 0x5555 doubled twice, the upper word
    QV_AT(0x0143D8) SET_D(1, qv_muls(c, 0x5555, DW(1)));                                  /*~ muls.w #$5555,d1 */
    QV_AT(0x0143DC) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                            /*~ add.l d1,d1 */
    QV_AT(0x0143DE) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                            /*~ add.l d1,d1 */
    QV_AT(0x0143E0) SET_D(1, qv_swap(c, D(1)));                                           /*~ swap d1 */
    QV_AT(0x0143E2) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                               /*~ cmpi.l #-1,d0 */
    QV_AT(0x0143E8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0143E8, 0x0143F4);                     /*~ bne.s $143F4 */
    QV_AT(0x0143EA) qv_move_at<uint16_t>(rt, M_RESULT, 0xFFFF);                           /*~ move.w #$FFFF,$10EAC6 */
    QV_AT(0x0143F2) QV_RTS(0x0143F2);                                                     // rts
    QV_AT(0x0143F4) QV_JSR(0x0143F4, 0x0143FA, MARKER_PUT);                               /*~ jsr $14402 */
    QV_AT(0x0143FA) qv_clr_at<uint16_t>(rt, M_RESULT);                                    /*~ clr.w $10EAC6 */
    QV_AT(0x014400) QV_RTS(0x014400);                                                     // rts
    QV_END(slave_bearing_marker_view)
}

// ---- the arrows on the circle ---------------------------------------------------

// After the angle (8 instructions, 26 bytes): the angle less 0x4000 through
// the sine table, both words by 320, the upper words.
#define SLAVE_BEARING_TURN(B, P)                                                                             \
    QV_ATL((B), P##_0) SET_D(2, qv_move<uint32_t>(c, 0x4000));                    /*~ move.l #$4000,d2 */     \
    QV_ATL((B) + 6, P##_6) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0)));          /*~ sub.w d2,d0 */          \
    QV_ATL((B) + 8, P##_8) QV_JSR((B) + 8, (B) + 14, SINCOS);                     /*~ jsr $1F43C */           \
    QV_ATL((B) + 14, P##_14) SET_D(2, qv_move<uint32_t>(c, 320));                 /*~ move.l #320,d2 */       \
    QV_ATL((B) + 20, P##_20) SET_D(0, qv_muls(c, DW(2), DW(0)));                  /*~ muls.w d2,d0 */         \
    QV_ATL((B) + 22, P##_22) SET_D(1, qv_muls(c, DW(2), DW(1)));                  /*~ muls.w d2,d1 */         \
    QV_ATL((B) + 24, P##_24) SET_D(0, qv_swap(c, D(0)));                          /*~ swap d0 */              \
    QV_ATL((B) + 26, P##_26) SET_D(1, qv_swap(c, D(1)));                                  /*~ swap d1 */

// The drawing (27 instructions, 146 bytes): only in frames with bit 2 set,
// at (512 + cos, 280 + sin) plus the adjustment, the entry {0x10EABA, 0,
// x, y, 0x10EABC, 64, 63, 0}; the return at B + 144 (label P##_144).
#define SLAVE_BEARING_DRAW(B, P)                                                                             \
    QV_ATL((B), P##_0) qv_btst_at(rt, 2, FRAME_BYTE);                             /*~ btst #2,$100007 */      \
    QV_ATL((B) + 8, P##_8) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 8, (B) + 144, P##_144); /*~ beq.w +136 */     \
    QV_ATL((B) + 12, P##_12) qv_wr<uint16_t>(rt, A_X, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,$10EAB6 */  \
    QV_ATL((B) + 18, P##_18) qv_addi_at<uint16_t>(rt, 512, A_X);                  /*~ addi.w #512,$10EAB6 */  \
    QV_ATL((B) + 26, P##_26) qv_wr<uint16_t>(rt, A_Y, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10EAB8 */  \
    QV_ATL((B) + 32, P##_32) qv_addi_at<uint16_t>(rt, 280, A_Y);                  /*~ addi.w #280,$10EAB8 */  \
    QV_ATL((B) + 40, P##_40) SET_DW(2, qv_load_at<uint16_t>(rt, ADJ_X));          /*~ move.w $10EAD8,d2 */    \
    QV_ATL((B) + 46, P##_46) qv_wr<uint16_t>(rt, A_X, qv_add<uint16_t>(c, DW(2), qv_rd<uint16_t>(rt, A_X)));  \
    /*~ add.w d2,$10EAB6 */                                                                                  \
    QV_ATL((B) + 52, P##_52) SET_DW(2, qv_load_at<uint16_t>(rt, ADJ_Y));          /*~ move.w $10EADA,d2 */    \
    QV_ATL((B) + 58, P##_58) qv_wr<uint16_t>(rt, A_Y, qv_add<uint16_t>(c, DW(2), qv_rd<uint16_t>(rt, A_Y)));  \
    /*~ add.w d2,$10EAB8 */                                                                                  \
    QV_ATL((B) + 64, P##_64) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));  /*~ movea.l $109000,a0 */   \
    QV_ATL((B) + 70, P##_70) SET_DW(2, qv_load_at<uint16_t>(rt, A_SHAPE));        /*~ move.w $10EABA,d2 */    \
    QV_ATL((B) + 76, P##_76) qv_move_postinc<uint16_t>(rt, 0, DW(2));             /*~ move.w d2,(a0)+ */      \
    QV_ATL((B) + 78, P##_78) qv_move_postinc<uint16_t>(rt, 0, 0);                 /*~ move.w #0,(a0)+ */      \
    QV_ATL((B) + 82, P##_82) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A_X)); /*~ move.w $10EAB6,(a0)+ */ \
    QV_ATL((B) + 88, P##_88) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A_Y)); /*~ move.w $10EAB8,(a0)+ */ \
    QV_ATL((B) + 94, P##_94) SET_DW(2, qv_load_at<uint16_t>(rt, A_WIDTH));        /*~ move.w $10EABC,d2 */    \
    QV_ATL((B) + 100, P##_100) qv_move_postinc<uint16_t>(rt, 0, DW(2));           /*~ move.w d2,(a0)+ */      \
    QV_ATL((B) + 102, P##_102) qv_move_postinc<uint16_t>(rt, 0, 64);              /*~ move.w #64,(a0)+ */     \
    QV_ATL((B) + 106, P##_106) qv_move_postinc<uint16_t>(rt, 0, 63);              /*~ move.w #63,(a0)+ */     \
    QV_ATL((B) + 110, P##_110) qv_move_postinc<uint16_t>(rt, 0, 0);               /*~ move.w #0,(a0)+ */      \
    SLAVE_LINK_TAIL((B) + 114, P##_t)                                                                        \
    QV_ATL((B) + 144, P##_144) QV_RTS((B) + 144);                                         /* rts */

// The right-hand arrow: the fixed angle 0x4000 (0x144EC takes the angle in
// D0.w, as the left-hand entry sets it), and no arrow while 0x901BC4 is set.
uint32_t slave_bearing_arrow_right(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0144E8)
    QV_AT(0x0144E8) SET_DW(0, qv_move<uint16_t>(c, 0x4000));                              /*~ move.w #$4000,d0 */
    SLAVE_BEARING_TURN(0x0144EC, lt)
    QV_AT(0x014508) qv_tst_at<uint16_t>(rt, NO_RIGHT_ARROW);                              /*~ tst.w $901BC4 */
    QV_AT(0x01450E) QV_BCCL(qv_cond(c, QV_CC_NE), 0x01450E, 0x0145A2, ld_144);            /*~ bne.w $145A2 */
    SLAVE_BEARING_DRAW(0x014512, ld)
    QV_END(slave_bearing_arrow_right)
}

// The two arrows of the bearing itself (0x901C12), one routine twice.
template <uint32_t BASE>
uint32_t slave_bearing_arrow(uint32_t pc) {
    QV_BEGIN(qvs_rt, BASE)
    QV_ATL(BASE, l0) SET_DW(0, qv_load_at<uint16_t>(rt, BEARING));                        /*~ move.w $901C12,d0 */
    SLAVE_BEARING_TURN(BASE + 6, lt)
    SLAVE_BEARING_DRAW(BASE + 34, ld)
    QV_END((slave_bearing_arrow<BASE>))
}
#undef SLAVE_BEARING_TURN
#undef SLAVE_BEARING_DRAW

namespace {
#define SLAVE_BEARING_TURN_CASES(B) (B), (B) + 6, (B) + 8, (B) + 14, (B) + 20, (B) + 22, (B) + 24, (B) + 26
#define SLAVE_BEARING_DRAW_CASES(B)                                                                           \
    (B), (B) + 8, (B) + 12, (B) + 18, (B) + 26, (B) + 32, (B) + 40, (B) + 46, (B) + 52, (B) + 58, (B) + 64,     \
        (B) + 70, (B) + 76, (B) + 78, (B) + 82, (B) + 88, (B) + 94, (B) + 100, (B) + 102, (B) + 106, (B) + 110, \
        (B) + 114, (B) + 120, (B) + 126, (B) + 132, (B) + 138, (B) + 144
const uint32_t slave_bearing_marker_cases[] = {
    0x0140B2, 0x0140BA, 0x0140BE, 0x0140C6, 0x0140CE, 0x0140D6, 0x0140DE, 0x0140E6, 0x0140EE, 0x0140F6, 0x0140FE,
    0x014102, 0x01410A, 0x014112, 0x01411A, 0x014122, 0x01412A, 0x014132, 0x01413A, 0x014142, 0x014146, 0x014150,
    0x01415A, 0x014160, 0x014166, 0x014170, 0x014174, 0x01417E, 0x014188, 0x01418E, 0x014194, 0x01419A, 0x01419E,
    0x0141A2, 0x0141AC, 0x0141B0, 0x0141BA, 0x0141C2, 0x0141C6, 0x0141CC, 0x0141D2, 0x0141D6, 0x0141D8, 0x0141DC,
    0x0141E0, 0x0141E6, 0x0141EA, 0x0141F2, 0x0141F6, 0x0141FC, 0x014202, 0x014204, 0x014208, 0x014210, 0x014218,
    0x01421C, 0x014224, 0x01422C, 0x014234, 0x01423A, 0x01423E, 0x014242, 0x014246, 0x01424A, 0x01424E, 0x014252,
    0x014256, 0x014258, 0x01425C, 0x014264, 0x01426C, 0x01426E, 0x014274, 0x01427C, 0x014282, 0x014286, 0x01428E,
    0x014296, 0x014298, 0x01429E, 0x0142A6, 0x0142AC, 0x0142B0, 0x0142B2, 0x0142B6, 0x0142BE, 0x0142C6, 0x0142C8,
    0x0142CE, 0x0142D6, 0x0142DC, 0x0142E0, 0x0142E8, 0x0142F0, 0x0142F2, 0x0142F8, 0x014300, 0x014306, 0x01430A,
    0x01430C, 0x014310, 0x014318, 0x014320, 0x014322, 0x014328, 0x014330, 0x014336, 0x01433A, 0x014342, 0x01434A,
    0x01434C, 0x014352, 0x01435A, 0x014360, 0x014364, 0x014366, 0x01436A, 0x014372, 0x01437A, 0x01437C, 0x014382,
    0x01438A, 0x014390, 0x014394, 0x01439C, 0x0143A4, 0x0143A6, 0x0143AC, 0x0143B4, 0x0143BA, 0x0143BE,
};
const uint32_t slave_bearing_marker_view_cases[] = {
    0x0143C0, 0x0143C6, 0x0143CC, 0x0143D2, 0x0143D8, 0x0143DC, 0x0143DE, 0x0143E0, 0x0143E2, 0x0143E8, 0x0143EA,
    0x0143F2, 0x0143F4, 0x0143FA, 0x014400,
};
const uint32_t arrow_right_cases[] = {0x0144E8, SLAVE_BEARING_TURN_CASES(0x0144EC), 0x014508, 0x01450E,
                                      SLAVE_BEARING_DRAW_CASES(0x014512)};
template <uint32_t BASE>
constexpr uint32_t arrow_cases[] = {BASE, SLAVE_BEARING_TURN_CASES(BASE + 6), SLAVE_BEARING_DRAW_CASES(BASE + 34)};
#undef SLAVE_BEARING_TURN_CASES
#undef SLAVE_BEARING_DRAW_CASES
}  // namespace

extern const qv_fn_desc slave_bearing_marker_fns[] = {
    {"slave_bearing_marker", 0x0140B2, 0x0143BE, 131, slave_bearing_marker, slave_bearing_marker_cases,
     std::size(slave_bearing_marker_cases)},
    {"slave_bearing_marker_view", 0x0143C0, 0x014400, 15, slave_bearing_marker_view,
     slave_bearing_marker_view_cases, std::size(slave_bearing_marker_view_cases)},
    {"slave_bearing_arrow_right", 0x0144E8, 0x0145A2, 38, slave_bearing_arrow_right, arrow_right_cases,
     std::size(arrow_right_cases)},
    {"slave_bearing_arrow_145a4", 0x0145A4, 0x014656, 36, slave_bearing_arrow<0x0145A4>, arrow_cases<0x0145A4>,
     std::size(arrow_cases<0x0145A4>)},
    {"slave_bearing_arrow_14658", 0x014658, 0x01470A, 36, slave_bearing_arrow<0x014658>, arrow_cases<0x014658>,
     std::size(arrow_cases<0x014658>)},
};
extern const uint32_t slave_bearing_marker_fns_n = std::size(slave_bearing_marker_fns);
