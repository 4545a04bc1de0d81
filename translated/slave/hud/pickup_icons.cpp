// The pickup icons: the item icon (shape 1046) for 120 frames from a frame
// with the trigger 0x901F60 set, else the bonus icon (shape 1047) from
// 0x901F62, at x 305, y 456 without the shake offsets; a drawn icon raises
// its bit of the message long 0x107304. While the item icon shows, the bonus
// part does not run at all.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t P_SHAPE = 0x10EB00, P_X = 0x10EB02, P_WIDTH = 0x10EB04, P_HEIGHT = 0x10EB06,
                   P_ATTR = 0x10EB08, ITEM_DRAWN = 0x10EB0A, MSG_BITS_B = 0x107304;
constexpr uint32_t PAIR_SPRITE = 0x015088;

}  // namespace

uint32_t slave_pair_901f60(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014F90)
    QV_AT(0x014F90) QV_JSR(0x014F90, 0x014F94, 0x014F96);                         /*~ bsr.w $14F96 */
    QV_AT(0x014F94) QV_RTS(0x014F94);                                             // rts
    QV_END(slave_pair_901f60)
}

uint32_t slave_pair_body(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014F96)
    QV_AT(0x014F96) qv_clr_at<uint16_t>(rt, ITEM_DRAWN);                          /*~ clr.w $10EB0A */
    QV_AT(0x014F9C) QV_JSR(0x014F9C, 0x014FA0, 0x014FB0);                         /*~ bsr.w $14FB0 */
    QV_AT(0x014FA0) qv_tst_at<uint16_t>(rt, ITEM_DRAWN);                          /*~ tst.w $10EB0A */
    QV_AT(0x014FA6) QV_BCC(qv_cond(c, QV_CC_NE), 0x014FA6, 0x014FAE);             /*~ bne.w $14FAE */
    QV_AT(0x014FAA) QV_JSR(0x014FAA, 0x014FAE, 0x015020);                         /*~ bsr.w $15020 */
    QV_AT(0x014FAE) QV_RTS(0x014FAE);                                             // rts
    QV_END(slave_pair_body)
}

// The steps both parts share at B (17 instructions, 102 bytes): the trigger
// reloads 120, a counter of 0 is written 0 and returns, else the icon, the
// message bit and the counter down.
#define SLAVE_PAIR_PART(B, P, TRIGGER, COUNTER, SHAPE, BIT)                                                     \
    QV_ATL((B), P##_0) qv_tst_at<uint16_t>(rt, (TRIGGER));                        /*~ tst.w trigger */           \
    QV_ATL((B) + 6, P##_6) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 6, (B) + 18, P##_18); /*~ beq.w +8 */            \
    QV_ATL((B) + 10, P##_10) qv_move_at<uint16_t>(rt, (COUNTER), 120);            /*~ move.w #120,counter */     \
    QV_ATL((B) + 18, P##_18) qv_tst_at<uint16_t>(rt, (COUNTER));                  /*~ tst.w counter */           \
    QV_ATL((B) + 24, P##_24) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 24, (B) + 36, P##_36); /*~ bne.w +8 */         \
    QV_ATL((B) + 28, P##_28) qv_clr_at<uint16_t>(rt, (COUNTER));                  /*~ clr.w counter */           \
    QV_ATL((B) + 34, P##_34) QV_RTS((B) + 34);                                    /* rts */                    \
    QV_ATL((B) + 36, P##_36) qv_move_at<uint16_t>(rt, P_SHAPE, (SHAPE));          /*~ move.w #shape,$10EB00 */   \
    QV_ATL((B) + 44, P##_44) qv_move_at<uint16_t>(rt, P_X, 305);                  /*~ move.w #305,$10EB02 */     \
    QV_ATL((B) + 52, P##_52) qv_move_at<uint16_t>(rt, P_WIDTH, 32);               /*~ move.w #32,$10EB04 */      \
    QV_ATL((B) + 60, P##_60) qv_move_at<uint16_t>(rt, P_HEIGHT, 32);              /*~ move.w #32,$10EB06 */      \
    QV_ATL((B) + 68, P##_68) qv_move_at<uint16_t>(rt, P_ATTR, 0x430);             /*~ move.w #$430,$10EB08 */    \
    QV_ATL((B) + 76, P##_76) QV_JSR((B) + 76, (B) + 80, PAIR_SPRITE);             /*~ bsr.w $15088 */            \
    QV_ATL((B) + 80, P##_80) SET_D(0, qv_load_at<uint32_t>(rt, MSG_BITS_B));      /*~ move.l $107304,d0 */       \
    QV_ATL((B) + 86, P##_86) SET_D(0, qv_bset<uint32_t>(c, D(0), (BIT)));         /*~ bset #bit,d0 */            \
    QV_ATL((B) + 90, P##_90) qv_wr<uint32_t>(rt, MSG_BITS_B, qv_move<uint32_t>(c, D(0))); /*~ move.l d0,$107304 */ \
    QV_ATL((B) + 96, P##_96) qv_subi_at<uint16_t>(rt, 1, (COUNTER));              /*~ subq.w #1,counter */

uint32_t slave_pair_item(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014FB0)
    SLAVE_PAIR_PART(0x014FB0, lb0, 0x901F60, 0x104640, 1046, 4)
    QV_AT(0x015016) qv_move_at<uint16_t>(rt, ITEM_DRAWN, 0xFFFF);                 /*~ move.w #$FFFF,$10EB0A */
    QV_AT(0x01501E) QV_RTS(0x01501E);                                             // rts
    QV_END(slave_pair_item)
}

uint32_t slave_pair_bonus(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015020)
    SLAVE_PAIR_PART(0x015020, l20, 0x901F62, 0x104642, 1047, 3)
    QV_AT(0x015086) QV_RTS(0x015086);                                             // rts
    QV_END(slave_pair_bonus)
}
#undef SLAVE_PAIR_PART

uint32_t slave_pair_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015088)
    QV_AT(0x015088) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x01508E) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, P_SHAPE));   /*~ move.w $10EB00,(a0)+ */
    QV_AT(0x015094) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x015098) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, P_X));   /*~ move.w $10EB02,(a0)+ */
    QV_AT(0x01509E) qv_move_postinc<uint16_t>(rt, 0, 456);                        /*~ move.w #456,(a0)+ */
    QV_AT(0x0150A2) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, P_WIDTH));   /*~ move.w $10EB04,(a0)+ */
    QV_AT(0x0150A8) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, P_HEIGHT));  /*~ move.w $10EB06,(a0)+ */
    QV_AT(0x0150AE) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, P_ATTR));    /*~ move.w $10EB08,(a0)+ */
    QV_AT(0x0150B4) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x0150B8, lb8)
    QV_AT(0x0150D6) QV_RTS(0x0150D6);                                             // rts
    QV_END(slave_pair_sprite)
}

namespace {
#define SLAVE_PAIR_PART_CASES(B)                                                                                 \
    (B), (B) + 6, (B) + 10, (B) + 18, (B) + 24, (B) + 28, (B) + 34, (B) + 36, (B) + 44, (B) + 52, (B) + 60,     \
        (B) + 68, (B) + 76, (B) + 80, (B) + 86, (B) + 90, (B) + 96
const uint32_t outer_cases[] = {0x014F90, 0x014F94};
const uint32_t body_cases[] = {0x014F96, 0x014F9C, 0x014FA0, 0x014FA6, 0x014FAA, 0x014FAE};
const uint32_t item_cases[] = {SLAVE_PAIR_PART_CASES(0x014FB0), 0x015016, 0x01501E};
const uint32_t bonus_cases[] = {SLAVE_PAIR_PART_CASES(0x015020), 0x015086};
#undef SLAVE_PAIR_PART_CASES
const uint32_t sprite_cases[] = {0x015088, 0x01508E, 0x015094, 0x015098, 0x01509E, 0x0150A2, 0x0150A8, 0x0150AE,
                                 0x0150B4, 0x0150B8, 0x0150BE, 0x0150C4, 0x0150CA, 0x0150D0, 0x0150D6};
}  // namespace

extern const qv_fn_desc slave_pickup_icons_fns[] = {
    {"slave_pair_901f60", 0x014F90, 0x014F94, 2, slave_pair_901f60, outer_cases, std::size(outer_cases)},
    {"slave_pair_body", 0x014F96, 0x014FAE, 6, slave_pair_body, body_cases, std::size(body_cases)},
    {"slave_pair_item", 0x014FB0, 0x01501E, 19, slave_pair_item, item_cases, std::size(item_cases)},
    {"slave_pair_bonus", 0x015020, 0x015086, 18, slave_pair_bonus, bonus_cases, std::size(bonus_cases)},
    {"slave_pair_sprite", 0x015088, 0x0150D6, 15, slave_pair_sprite, sprite_cases, std::size(sprite_cases)},
};
extern const uint32_t slave_pickup_icons_fns_n = std::size(slave_pickup_icons_fns);
