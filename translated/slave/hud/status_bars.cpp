// The status group: between two empty hooks, the frame of three sprites,
// the lamp that the master starts with 0x901D44 (120 frames lit, bit 6 of
// the blink long), the first bar and the part of the request word 0x902012
// through the ROM table 0x15944, whose two entries draw the second bar
// (animated, or direct while 0x902012 and 0x902014 are both 0). A bar is
// one full-width sprite shown through a clip window whose right edge is
// 280 + the displayed length; an animated bar moves its length word by one
// a frame towards the target value x 2304 / 65536 (sign tests of 16-bit
// differences throughout), or takes the target at once while 0x901F42 is 0.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"
#include "translated/slave/services/state_jump.h"

namespace {

constexpr uint32_t RTS_15B46 = 0x015B46, STATUS_FRAME = 0x01574C, FLASH = 0x0157EA, BAR_901D02 = 0x01582A,
                   PART_902012 = 0x01592C, RTS_15B6A = 0x015B6A, BAR_901D04 = 0x015968, BAR_DIRECT = 0x015A66,
                   STATUS_PUT = 0x015AE4;
constexpr uint32_t SPR_SHAPE = 0x10EB0C, SPR_X = 0x10EB0E, SPR_Y = 0x10EB10, SPR_WIDTH = 0x10EB12,
                   SPR_HEIGHT = 0x10EB14, SPR_ATTR = 0x10EB16, LAMP_COUNT = 0x10EB18;
constexpr uint32_t LAMP_REQUEST = 0x901D44, BLINK = 0x107300, REQUEST_902012 = 0x902012, REQUEST_902014 = 0x902014,
                   SHAKE_X = 0x902702, SHAKE_Y = 0x902704, CLIPS = 0x702400, VALUE_901D04 = 0x901D04;
constexpr uint32_t PART_TABLE = 0x015944;
// The part of the request word 0x902012 (no mask).
constexpr slave_state_jump_desc part_call{PART_902012, REQUEST_902012, 3, PART_TABLE};

// An animated bar: its value and length words, 8 x its clip window, the
// window's y0 and y1 and its sprite.
struct bar_desc {
    uint32_t value, length;
    uint16_t window, y0, y1, shape, y, height, attr;
};
constexpr bar_desc bar_901d02{0x901D02, 0x901D40, 104, 46, 110, 945, 78, 48, 0xD3F};
constexpr bar_desc bar_901d04{0x901D04, 0x901D42, 112, 110, 142, 946, 126, 32, 0xE3F};

}  // namespace

// The body of an animated bar from B (54 instructions), over the bar K in
// scope; labels P<step>.
#define BAR_BODY(B, P) \
    QV_ATL((B) + 0x00, P##win) SET_A(1, 0x702400); /*~ lea $702400.l,a1 */                                                       \
    QV_ATL((B) + 0x06, P##d6) SET_DW(6, qv_move<uint16_t>(c, K.window)); /*~ move.w #<8 x window>,d6 */                          \
    QV_ATL((B) + 0x0A, P##tstm) qv_cmpi_at<uint16_t>(rt, 0, 0x901F42); /*~ cmpi.w #0,$901F42.l */                                \
    QV_ATL((B) + 0x12, P##bnem) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 0x12, (B) + 0x28, P##v); /*~ bne.w <v> */                    \
    QV_ATL((B) + 0x16, P##jv) SET_DW(0, qv_load_at<uint16_t>(rt, K.value)); /*~ move.w <value>.l,d0 */                           \
    QV_ATL((B) + 0x1C, P##jmul) SET_D(0, qv_mulu(c, 2304, DW(0))); /*~ mulu.w #2304,d0 */                                        \
    QV_ATL((B) + 0x20, P##jswap) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */                                                      \
    QV_ATL((B) + 0x22, P##jset) qv_wr<uint16_t>(rt, K.length, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,<length>.l */          \
    QV_ATL((B) + 0x28, P##v) SET_DW(7, qv_load_at<uint16_t>(rt, K.value)); /*~ move.w <value>.l,d7 */                            \
    QV_ATL((B) + 0x2E, P##bplv) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 0x2E, (B) + 0x54, P##t); /*~ bpl.w <t> */                    \
    QV_ATL((B) + 0x32, P##nz) SET_DW(0, qv_move<uint16_t>(c, 0)); /*~ move.w #0,d0 */                                            \
    QV_ATL((B) + 0x36, P##nsub) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, K.length), DW(0))); /*~ sub.w <length>.l,d0 */ \
    QV_ATL((B) + 0x3C, P##nbpl) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 0x3C, (B) + 0x4C, P##zero); /*~ bpl.w <zero> */              \
    QV_ATL((B) + 0x40, P##nd) SET_DW(0, qv_load_at<uint16_t>(rt, K.length)); /*~ move.w <length>.l,d0 */                         \
    QV_ATL((B) + 0x46, P##ndec) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0))); /*~ subq.w #1,d0 */                                    \
    QV_ATL((B) + 0x48, P##nbra) QV_GOTOL((B) + 0x48, (B) + 0xA0, P##new); /*~ bra.w <new> */                                     \
    QV_ATL((B) + 0x4C, P##zero) SET_DW(0, qv_move<uint16_t>(c, 0)); /*~ move.w #0,d0 */                                          \
    QV_ATL((B) + 0x50, P##zbra) QV_GOTOL((B) + 0x50, (B) + 0xA0, P##new); /*~ bra.w <new> */                                     \
    QV_ATL((B) + 0x54, P##t) SET_DW(7, qv_load_at<uint16_t>(rt, K.value)); /*~ move.w <value>.l,d7 */                            \
    QV_ATL((B) + 0x5A, P##tmul) SET_D(7, qv_mulu(c, 2304, DW(7))); /*~ mulu.w #2304,d7 */                                        \
    QV_ATL((B) + 0x5E, P##tswap) SET_D(7, qv_swap(c, D(7))); /*~ swap d7 */                                                      \
    QV_ATL((B) + 0x60, P##td) SET_DW(0, qv_load_at<uint16_t>(rt, K.length)); /*~ move.w <length>.l,d0 */                         \
    QV_ATL((B) + 0x66, P##tcmp) qv_cmp<uint16_t>(c, DW(0), DW(7)); /*~ cmp.w d0,d7 */                                            \
    QV_ATL((B) + 0x68, P##tbne) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 0x68, (B) + 0x72, P##differ); /*~ bne.w <differ> */          \
    QV_ATL((B) + 0x6C, P##teq) SET_DW(0, qv_move<uint16_t>(c, DW(7))); /*~ move.w d7,d0 */                                       \
    QV_ATL((B) + 0x6E, P##tbra) QV_GOTOL((B) + 0x6E, (B) + 0xA0, P##new); /*~ bra.w <new> */                                     \
    QV_ATL((B) + 0x72, P##differ) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 0x72, (B) + 0x84, P##below); /*~ bmi.w <below> */          \
    QV_ATL((B) + 0x76, P##acmp) qv_cmp<uint16_t>(c, 144, DW(0)); /*~ cmpi.w #144,d0 */                                           \
    QV_ATL((B) + 0x7A, P##abpl) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 0x7A, (B) + 0xA0, P##new); /*~ bpl.w <new> */                \
    QV_ATL((B) + 0x7E, P##ainc) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0))); /*~ addq.w #1,d0 */                                    \
    QV_ATL((B) + 0x80, P##abra) QV_GOTOL((B) + 0x80, (B) + 0xA0, P##new); /*~ bra.w <new> */                                     \
    QV_ATL((B) + 0x84, P##below) qv_cmp<uint16_t>(c, 7, DW(7)); /*~ cmpi.w #7,d7 */                                              \
    QV_ATL((B) + 0x88, P##bbpl) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 0x88, (B) + 0x9E, P##dec); /*~ bpl.w <dec> */                \
    QV_ATL((B) + 0x8C, P##b7) SET_DW(7, qv_move<uint16_t>(c, 7)); /*~ move.w #7,d7 */                                            \
    QV_ATL((B) + 0x90, P##bsub) SET_DW(7, qv_sub<uint16_t>(c, DW(0), DW(7))); /*~ sub.w d0,d7 */                                 \
    QV_ATL((B) + 0x92, P##bbmi) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 0x92, (B) + 0x9E, P##dec); /*~ bmi.w <dec> */                \
    QV_ATL((B) + 0x96, P##bfloor) SET_DW(0, qv_move<uint16_t>(c, 7)); /*~ move.w #7,d0 */                                        \
    QV_ATL((B) + 0x9A, P##bbra) QV_GOTOL((B) + 0x9A, (B) + 0xA0, P##new); /*~ bra.w <new> */                                     \
    QV_ATL((B) + 0x9E, P##dec) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0))); /*~ subq.w #1,d0 */                                     \
    QV_ATL((B) + 0xA0, P##new) qv_wr<uint16_t>(rt, K.length, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,<length>.l */           \
    QV_ATL((B) + 0xA6, P##w0) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 0, D(6), true), 280); /*~ move.w #280,0(a1,d6.w) */       \
    QV_ATL((B) + 0xAC, P##w1a) SET_DW(7, qv_load_at<uint16_t>(rt, K.length)); /*~ move.w <length>.l,d7 */                        \
    QV_ATL((B) + 0xB2, P##w1b) SET_DW(7, qv_add<uint16_t>(c, 280, DW(7))); /*~ addi.w #280,d7 */                                 \
    QV_ATL((B) + 0xB6, P##w1c) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 2, D(6), true), DW(7)); /*~ move.w d7,2(a1,d6.w) */      \
    QV_ATL((B) + 0xBA, P##w2) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(6), true), K.y0); /*~ move.w #<y0>,4(a1,d6.w) */     \
    QV_ATL((B) + 0xC0, P##w3) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 6, D(6), true), K.y1); /*~ move.w #<y1>,6(a1,d6.w) */     \
    QV_ATL((B) + 0xC6, P##s0) qv_move_at<uint16_t>(rt, 0x10EB0C, K.shape); /*~ move.w #<shape>,$10EB0C.l */                      \
    QV_ATL((B) + 0xCE, P##s1) qv_move_at<uint16_t>(rt, 0x10EB0E, 352); /*~ move.w #352,$10EB0E.l */                              \
    QV_ATL((B) + 0xD6, P##s2) qv_move_at<uint16_t>(rt, 0x10EB10, K.y); /*~ move.w #<y>,$10EB10.l */                              \
    QV_ATL((B) + 0xDE, P##s3) qv_move_at<uint16_t>(rt, 0x10EB12, 144); /*~ move.w #144,$10EB12.l */                              \
    QV_ATL((B) + 0xE6, P##s4) qv_move_at<uint16_t>(rt, 0x10EB14, K.height); /*~ move.w #<height>,$10EB14.l */                    \
    QV_ATL((B) + 0xEE, P##s5) qv_move_at<uint16_t>(rt, 0x10EB16, K.attr); /*~ move.w #<attribute>,$10EB16.l */                   \
    QV_ATL((B) + 0xF6, P##put) QV_JSR((B) + 0xF6, (B) + 0xFA, 0x015AE4); /*~ bsr.w $15AE4 */                                     \
    QV_ATL((B) + 0xFA, P##rts) QV_RTS((B) + 0xFA); /* rts */                                                                   

uint32_t slave_bar_901d02(uint32_t pc) {
    constexpr const bar_desc& K = bar_901d02;
    QV_BEGIN(qvs_rt, BAR_901D02)
    QV_AT(0x01582A) SET_DW(7, qv_move<uint16_t>(c, 0));                         /*~ move.w #0,d7 */
    BAR_BODY(0x01582E, b2)
    QV_END(slave_bar_901d02)
}

uint32_t slave_bar_901d04(uint32_t pc) {
    constexpr const bar_desc& K = bar_901d04;
    QV_BEGIN(qvs_rt, BAR_901D04)
    BAR_BODY(0x015968, b4)
    QV_END(slave_bar_901d04)
}

#undef BAR_BODY

uint32_t slave_status_901d40(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015732)
    QV_AT(0x015732) QV_JSR(0x015732, 0x015736, RTS_15B46);                      /*~ bsr.w $15B46 */
    QV_AT(0x015736) QV_JSR(0x015736, 0x01573A, STATUS_FRAME);                   /*~ bsr.w $1574C */
    QV_AT(0x01573A) QV_JSR(0x01573A, 0x01573E, FLASH);                          /*~ bsr.w $157EA */
    QV_AT(0x01573E) QV_JSR(0x01573E, 0x015742, BAR_901D02);                     /*~ bsr.w $1582A */
    QV_AT(0x015742) QV_JSR(0x015742, 0x015746, PART_902012);                    /*~ bsr.w $1592C */
    QV_AT(0x015746) QV_JSR(0x015746, 0x01574A, RTS_15B6A);                      /*~ bsr.w $15B6A */
    QV_AT(0x01574A) QV_RTS(0x01574A);                                           // rts
    QV_END(slave_status_901d40)
}

// One sprite of the frame: the six words, then slave_status_sprite_put.
#define ST_FRAME_SPRITE(B, P, SHAPE, X, Y, W, H)                                                          \
    QV_ATL((B), P##0) qv_move_at<uint16_t>(rt, SPR_SHAPE, (SHAPE));     /*~ move.w #<shape>,$10EB0C.l */   \
    QV_ATL((B) + 8, P##8) qv_move_at<uint16_t>(rt, SPR_X, (X));         /*~ move.w #<x>,$10EB0E.l */       \
    QV_ATL((B) + 16, P##16) qv_move_at<uint16_t>(rt, SPR_Y, (Y));       /*~ move.w #<y>,$10EB10.l */       \
    QV_ATL((B) + 24, P##24) qv_move_at<uint16_t>(rt, SPR_WIDTH, (W));   /*~ move.w #<width>,$10EB12.l */   \
    QV_ATL((B) + 32, P##32) qv_move_at<uint16_t>(rt, SPR_HEIGHT, (H));  /*~ move.w #<height>,$10EB14.l */  \
    QV_ATL((B) + 40, P##40) qv_move_at<uint16_t>(rt, SPR_ATTR, 63);     /*~ move.w #63,$10EB16.l */        \
    QV_ATL((B) + 48, P##48) QV_JSR((B) + 48, (B) + 52, STATUS_PUT);     /*~ bsr.w $15AE4 */

uint32_t slave_status_frame(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01574C)
    ST_FRAME_SPRITE(0x01574C, a, 944, 352, 94, 144, 96)
    ST_FRAME_SPRITE(0x015780, b, 951, 320, 59, 80, 16)
    ST_FRAME_SPRITE(0x0157B4, c, 952, 328, 115, 96, 16)
    QV_AT(0x0157E8) QV_RTS(0x0157E8);                                           // rts
    QV_END(slave_status_frame)
}

#undef ST_FRAME_SPRITE

uint32_t slave_flash_901d44(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0157EA)
    // step: idle while the counter and the request are both 0
    QV_AT(0x0157EA) qv_tst_at<uint16_t>(rt, LAMP_COUNT);                        /*~ tst.w $10EB18.l */
    QV_AT(0x0157F0) QV_BCC(qv_cond(c, QV_CC_NE), 0x0157F0, 0x0157FE);          /*~ bne.w $157FE */
    QV_AT(0x0157F4) qv_tst_at<uint16_t>(rt, LAMP_REQUEST);                      /*~ tst.w $901D44.l */
    QV_AT(0x0157FA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0157FA, 0x015822);          /*~ beq.w $15822 */
    // step: lit while counter - 120 is negative
    QV_AT(0x0157FE) qv_cmpi_at<uint16_t>(rt, 120, LAMP_COUNT);                  /*~ cmpi.w #120,$10EB18.l */
    QV_AT(0x015806) QV_BCC(qv_cond(c, QV_CC_PL), 0x015806, 0x015822);          /*~ bpl.w $15822 */
    QV_AT(0x01580A) SET_D(0, qv_load_at<uint32_t>(rt, BLINK));                  /*~ move.l $107300.l,d0 */
    QV_AT(0x015810) SET_D(0, qv_bset<uint32_t>(c, D(0), 6));                    /*~ bset #6,d0 */
    QV_AT(0x015814) qv_wr<uint32_t>(rt, BLINK, qv_move<uint32_t>(c, D(0)));     /*~ move.l d0,$107300.l */
    QV_AT(0x01581A) qv_addi_at<uint16_t>(rt, 1, LAMP_COUNT);                    /*~ addq.w #1,$10EB18.l */
    QV_AT(0x015820) QV_RTS(0x015820);                                           // rts
    QV_AT(0x015822) qv_clr_at<uint16_t>(rt, LAMP_COUNT);                        /*~ clr.w $10EB18.l */
    QV_AT(0x015828) QV_RTS(0x015828);                                           // rts
    QV_END(slave_flash_901d44)
}

uint32_t slave_bar_901d04_1594c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01594C)
    QV_ROM_AT(0x015944)
    QV_ROM_AT(0x015948)
    QV_AT(0x01594C) QV_JSR(0x01594C, 0x015950, BAR_901D04);                     /*~ bsr.w $15968 */
    QV_AT(0x015950) QV_RTS(0x015950);                                           // rts
    QV_END(slave_bar_901d04_1594c)
}

uint32_t slave_bar_901d04_select(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015952)
    QV_AT(0x015952) qv_tst_at<uint16_t>(rt, REQUEST_902014);                    /*~ tst.w $902014.l */
    QV_AT(0x015958) QV_BCC(qv_cond(c, QV_CC_NE), 0x015958, 0x015962);          /*~ bne.w $15962 */
    QV_AT(0x01595C) QV_JSR(0x01595C, 0x015960, BAR_DIRECT);                     /*~ bsr.w $15A66 */
    QV_AT(0x015960) QV_RTS(0x015960);                                           // rts
    QV_AT(0x015962) QV_JSR(0x015962, 0x015966, BAR_901D04);                     /*~ bsr.w $15968 */
    QV_AT(0x015966) QV_RTS(0x015966);                                           // rts
    QV_END(slave_bar_901d04_select)
}

uint32_t slave_bar_901d04_direct(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015A66)
    QV_AT(0x015A66) SET_A(1, CLIPS);                                            /*~ lea $702400.l,a1 */
    QV_AT(0x015A6C) SET_DW(6, qv_move<uint16_t>(c, 112));                       /*~ move.w #112,d6 */
    // step: 0 for a negative value, else the target with a floor of 7 (unsigned)
    QV_AT(0x015A70) SET_DW(0, qv_move<uint16_t>(c, 0));                         /*~ move.w #0,d0 */
    QV_AT(0x015A74) SET_DW(7, qv_load_at<uint16_t>(rt, VALUE_901D04));          /*~ move.w $901D04.l,d7 */
    QV_AT(0x015A7A) QV_BCC(qv_cond(c, QV_CC_MI), 0x015A7A, 0x015A92);          /*~ bmi.w $15A92 */
    QV_AT(0x015A7E) SET_D(7, qv_mulu(c, 2304, DW(7)));                          /*~ mulu.w #2304,d7 */
    QV_AT(0x015A82) SET_D(7, qv_swap(c, D(7)));                                 /*~ swap d7 */
    QV_AT(0x015A84) SET_DW(0, qv_move<uint16_t>(c, DW(7)));                     /*~ move.w d7,d0 */
    QV_AT(0x015A86) qv_cmp<uint16_t>(c, 7, DW(0));                              /*~ cmpi.w #7,d0 */
    QV_AT(0x015A8A) QV_BCC(qv_cond(c, QV_CC_HI), 0x015A8A, 0x015A92);          /*~ bhi.w $15A92 */
    QV_AT(0x015A8E) SET_DW(0, qv_move<uint16_t>(c, 7));                         /*~ move.w #7,d0 */
    // step: window 14 = {280, 280 + length, 110, 142}, then the sprite
    QV_AT(0x015A92) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 0, D(6), true), 280);   /*~ move.w #280,0(a1,d6.w) */
    QV_AT(0x015A98) SET_DW(7, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,d7 */
    QV_AT(0x015A9A) SET_DW(7, qv_add<uint16_t>(c, 280, DW(7)));                 /*~ addi.w #280,d7 */
    QV_AT(0x015A9E) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 2, D(6), true), DW(7)); /*~ move.w d7,2(a1,d6.w) */
    QV_AT(0x015AA2) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(6), true), 110);   /*~ move.w #110,4(a1,d6.w) */
    QV_AT(0x015AA8) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 6, D(6), true), 142);   /*~ move.w #142,6(a1,d6.w) */
    QV_AT(0x015AAE) qv_move_at<uint16_t>(rt, SPR_SHAPE, 946);                   /*~ move.w #946,$10EB0C.l */
    QV_AT(0x015AB6) qv_move_at<uint16_t>(rt, SPR_X, 352);                       /*~ move.w #352,$10EB0E.l */
    QV_AT(0x015ABE) qv_move_at<uint16_t>(rt, SPR_Y, 126);                       /*~ move.w #126,$10EB10.l */
    QV_AT(0x015AC6) qv_move_at<uint16_t>(rt, SPR_WIDTH, 144);                   /*~ move.w #144,$10EB12.l */
    QV_AT(0x015ACE) qv_move_at<uint16_t>(rt, SPR_HEIGHT, 32);                   /*~ move.w #32,$10EB14.l */
    QV_AT(0x015AD6) qv_move_at<uint16_t>(rt, SPR_ATTR, 0xE3F);                  /*~ move.w #$E3F,$10EB16.l */
    QV_AT(0x015ADE) QV_JSR(0x015ADE, 0x015AE2, STATUS_PUT);                     /*~ bsr.w $15AE4 */
    QV_AT(0x015AE2) QV_RTS(0x015AE2);                                           // rts
    QV_END(slave_bar_901d04_direct)
}

uint32_t slave_status_sprite_put(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015AE4)
    // step: {shape, 0, x + offset, y + offset, width, height, attribute, 0} from the words
    QV_AT(0x015AE4) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));         /*~ movea.l $109000.l,a0 */
    QV_AT(0x015AEA) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SPR_SHAPE));  /*~ move.w $10EB0C.l,(a0)+ */
    QV_AT(0x015AF0) qv_move_postinc<uint16_t>(rt, 0, 0);                        /*~ move.w #0,(a0)+ */
    QV_AT(0x015AF4) SET_DW(0, qv_load_at<uint16_t>(rt, SPR_X));                 /*~ move.w $10EB0E.l,d0 */
    QV_AT(0x015AFA) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_X), DW(0)));  /*~ add.w $902702.l,d0 */
    QV_AT(0x015B00) qv_move_postinc<uint16_t>(rt, 0, DW(0));                    /*~ move.w d0,(a0)+ */
    QV_AT(0x015B02) SET_DW(0, qv_load_at<uint16_t>(rt, SPR_Y));                 /*~ move.w $10EB10.l,d0 */
    QV_AT(0x015B08) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_Y), DW(0)));  /*~ add.w $902704.l,d0 */
    QV_AT(0x015B0E) qv_move_postinc<uint16_t>(rt, 0, DW(0));                    /*~ move.w d0,(a0)+ */
    QV_AT(0x015B10) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SPR_WIDTH));  /*~ move.w $10EB12.l,(a0)+ */
    QV_AT(0x015B16) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SPR_HEIGHT)); /*~ move.w $10EB14.l,(a0)+ */
    QV_AT(0x015B1C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SPR_ATTR));   /*~ move.w $10EB16.l,(a0)+ */
    QV_AT(0x015B22) qv_move_postinc<uint16_t>(rt, 0, 0);                        /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x015B26, lt)
    QV_AT(0x015B44) QV_RTS(0x015B44);                                           // rts
    QV_END(slave_status_sprite_put)
}

uint32_t slave_rts_15b46(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015B46)
    QV_AT(0x015B46) QV_RTS(0x015B46);                                           // rts
    QV_END(slave_rts_15b46)
}

uint32_t slave_rts_15b6a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015B6A)
    QV_AT(0x015B6A) QV_RTS(0x015B6A);                                           // rts
    QV_END(slave_rts_15b6a)
}

namespace {

const uint32_t group_cases[] = {0x015732, 0x015736, 0x01573A, 0x01573E, 0x015742, 0x015746, 0x01574A};
#define ST_FRAME_CASES(B) (B), (B) + 8, (B) + 16, (B) + 24, (B) + 32, (B) + 40, (B) + 48
const uint32_t frame_cases[] = {ST_FRAME_CASES(0x01574C), ST_FRAME_CASES(0x015780), ST_FRAME_CASES(0x0157B4),
                                0x0157E8};
#undef ST_FRAME_CASES
const uint32_t flash_cases[] = {0x0157EA, 0x0157F0, 0x0157F4, 0x0157FA, 0x0157FE, 0x015806, 0x01580A,
                                0x015810, 0x015814, 0x01581A, 0x015820, 0x015822, 0x015828};
#define ST_BAR_CASES(B) (B) + 0x00, (B) + 0x06, (B) + 0x0A, (B) + 0x12, (B) + 0x16, (B) + 0x1C, (B) + 0x20, (B) + 0x22, (B) + 0x28, (B) + 0x2E, (B) + 0x32, (B) + 0x36, (B) + 0x3C, (B) + 0x40, (B) + 0x46, (B) + 0x48, (B) + 0x4C, (B) + 0x50, (B) + 0x54, (B) + 0x5A, (B) + 0x5E, (B) + 0x60, (B) + 0x66, (B) + 0x68, (B) + 0x6C, (B) + 0x6E, (B) + 0x72, (B) + 0x76, (B) + 0x7A, (B) + 0x7E, (B) + 0x80, (B) + 0x84, (B) + 0x88, (B) + 0x8C, (B) + 0x90, (B) + 0x92, (B) + 0x96, (B) + 0x9A, (B) + 0x9E, (B) + 0xA0, (B) + 0xA6, (B) + 0xAC, (B) + 0xB2, (B) + 0xB6, (B) + 0xBA, (B) + 0xC0, (B) + 0xC6, (B) + 0xCE, (B) + 0xD6, (B) + 0xDE, (B) + 0xE6, (B) + 0xEE, (B) + 0xF6, (B) + 0xFA
const uint32_t bar_901d02_cases[] = {0x01582A, ST_BAR_CASES(0x01582E)};
const uint32_t bar_901d04_cases[] = {ST_BAR_CASES(0x015968)};
#undef ST_BAR_CASES
const uint32_t part_cases[] = SLAVE_TABLE_CALL_CASES(0x01592C);
const uint32_t bar_1594c_cases[] = {0x015944, 0x015948, 0x01594C, 0x015950};
const uint32_t select_cases[] = {0x015952, 0x015958, 0x01595C, 0x015960, 0x015962, 0x015966};
const uint32_t direct_cases[] = {0x015A66, 0x015A6C, 0x015A70, 0x015A74, 0x015A7A, 0x015A7E, 0x015A82,
                                 0x015A84, 0x015A86, 0x015A8A, 0x015A8E, 0x015A92, 0x015A98, 0x015A9A,
                                 0x015A9E, 0x015AA2, 0x015AA8, 0x015AAE, 0x015AB6, 0x015ABE, 0x015AC6,
                                 0x015ACE, 0x015AD6, 0x015ADE, 0x015AE2};
const uint32_t put_cases[] = {0x015AE4, 0x015AEA, 0x015AF0, 0x015AF4, 0x015AFA, 0x015B00, 0x015B02,
                              0x015B08, 0x015B0E, 0x015B10, 0x015B16, 0x015B1C, 0x015B22, 0x015B26,
                              0x015B2C, 0x015B32, 0x015B38, 0x015B3E, 0x015B44};
const uint32_t rts_15b46_cases[] = {0x015B46};
const uint32_t rts_15b6a_cases[] = {0x015B6A};

}  // namespace

extern const qv_fn_desc slave_status_bars_fns[] = {
    {"slave_status_901d40", 0x015732, 0x01574A, 7, slave_status_901d40, group_cases, std::size(group_cases)},
    {"slave_status_frame", 0x01574C, 0x0157E8, 22, slave_status_frame, frame_cases, std::size(frame_cases)},
    {"slave_flash_901d44", 0x0157EA, 0x015828, 13, slave_flash_901d44, flash_cases, std::size(flash_cases)},
    {"slave_bar_901d02", 0x01582A, 0x015928, 55, slave_bar_901d02, bar_901d02_cases, std::size(bar_901d02_cases)},
    {"slave_status_part_902012", 0x01592C, 0x015942, 8, slave_table_call<part_call>, part_cases,
     std::size(part_cases)},
    {"slave_bar_901d04_1594c", 0x01594C, 0x015950, 4, slave_bar_901d04_1594c, bar_1594c_cases,
     std::size(bar_1594c_cases)},
    {"slave_bar_901d04_select", 0x015952, 0x015966, 6, slave_bar_901d04_select, select_cases,
     std::size(select_cases)},
    {"slave_bar_901d04", 0x015968, 0x015A62, 54, slave_bar_901d04, bar_901d04_cases, std::size(bar_901d04_cases)},
    {"slave_bar_901d04_direct", 0x015A66, 0x015AE2, 25, slave_bar_901d04_direct, direct_cases,
     std::size(direct_cases)},
    {"slave_status_sprite_put", 0x015AE4, 0x015B44, 19, slave_status_sprite_put, put_cases, std::size(put_cases)},
    {"slave_rts_15b46", 0x015B46, 0x015B46, 1, slave_rts_15b46, rts_15b46_cases, 1},
    {"slave_rts_15b6a", 0x015B6A, 0x015B6A, 1, slave_rts_15b6a, rts_15b6a_cases, 1},
};
extern const uint32_t slave_status_bars_fns_n = std::size(slave_status_bars_fns);
