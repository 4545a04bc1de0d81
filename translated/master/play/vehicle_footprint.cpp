// The own vehicle's footprint: twelve points on a rectangle around the
// vehicle (front, back, the sides, the four corners, four points at half
// length on the sides) and the ground value of the arena map at each.
//
// master_track_points: from the heading's direction long (master_lookup_long
// of the negated heading 0x100106) the side and forward vectors
// 0x101790-0x10179a (the high words of W x 128/160/80 and H x 128/160/80),
// then the points in the order 4, 7, 6, 5, 0, 1, 2, 3, 9, 8, 11, 10: z, then
// x, stored at +2 and +0 of the group 0x101700 + 6k, the pair copied to the
// map point 0x101780, the map lookup's D1 stored at +4; the corners (k 0-3)
// also take the second layer's value into 0x101770 + 2k.
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_track_points(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0158B6)
    // step: the position and the heading's direction long
    QV_AT(0x0158B6) SET_DW(5, qv_load_at<uint16_t>(rt, 0x100100));                                      /*~ move.w $100100,d5 */
    QV_AT(0x0158BC) SET_DW(6, qv_load_at<uint16_t>(rt, 0x100102));                                      /*~ move.w $100102,d6 */
    QV_AT(0x0158C2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));                                      /*~ move.w $100106,d0 */
    QV_AT(0x0158C8) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                              /*~ neg.w d0 */
    QV_AT(0x0158CA) QV_JSR(0x0158CA, 0x0158D0, 0x02A220);                                               /*~ jsr $2A220 */
    // step: the low word x 128, 160, 80
    QV_AT(0x0158D0) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d2 */
    QV_AT(0x0158D2) SET_D(2, qv_muls(c, 128, DW(2)));                                                   /*~ muls.w #128,d2 */
    QV_AT(0x0158D6) SET_D(2, qv_swap(c, D(2)));                                                         /*~ swap d2 */
    QV_AT(0x0158D8) qv_wr<uint16_t>(rt, 0x101790, qv_move<uint16_t>(c, DW(2)));                         /*~ move.w d2,$101790 */
    QV_AT(0x0158DE) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d2 */
    QV_AT(0x0158E0) SET_D(2, qv_muls(c, 160, DW(2)));                                                   /*~ muls.w #160,d2 */
    QV_AT(0x0158E4) SET_D(2, qv_swap(c, D(2)));                                                         /*~ swap d2 */
    QV_AT(0x0158E6) qv_wr<uint16_t>(rt, 0x101794, qv_move<uint16_t>(c, DW(2)));                         /*~ move.w d2,$101794 */
    QV_AT(0x0158EC) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d2 */
    QV_AT(0x0158EE) SET_D(2, qv_muls(c, 80, DW(2)));                                                    /*~ muls.w #80,d2 */
    QV_AT(0x0158F2) SET_D(2, qv_swap(c, D(2)));                                                         /*~ swap d2 */
    QV_AT(0x0158F4) qv_wr<uint16_t>(rt, 0x101798, qv_move<uint16_t>(c, DW(2)));                         /*~ move.w d2,$101798 */
    QV_AT(0x0158FA) SET_D(0, qv_swap(c, D(0)));                                                         /*~ swap d0 */
    // step: the high word x 128, 160, 80
    QV_AT(0x0158FC) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d3 */
    QV_AT(0x0158FE) SET_D(3, qv_muls(c, 128, DW(3)));                                                   /*~ muls.w #128,d3 */
    QV_AT(0x015902) SET_D(3, qv_swap(c, D(3)));                                                         /*~ swap d3 */
    QV_AT(0x015904) qv_wr<uint16_t>(rt, 0x101792, qv_move<uint16_t>(c, DW(3)));                         /*~ move.w d3,$101792 */
    QV_AT(0x01590A) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d3 */
    QV_AT(0x01590C) SET_D(3, qv_muls(c, 160, DW(3)));                                                   /*~ muls.w #160,d3 */
    QV_AT(0x015910) SET_D(3, qv_swap(c, D(3)));                                                         /*~ swap d3 */
    QV_AT(0x015912) qv_wr<uint16_t>(rt, 0x101796, qv_move<uint16_t>(c, DW(3)));                         /*~ move.w d3,$101796 */
    QV_AT(0x015918) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d3 */
    QV_AT(0x01591A) SET_D(3, qv_muls(c, 80, DW(3)));                                                    /*~ muls.w #80,d3 */
    QV_AT(0x01591E) SET_D(3, qv_swap(c, D(3)));                                                         /*~ swap d3 */
    QV_AT(0x015920) qv_wr<uint16_t>(rt, 0x10179A, qv_move<uint16_t>(c, DW(3)));                         /*~ move.w d3,$10179A */
    // step: point 4 (0x101718)
    QV_AT(0x015926) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015928) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101794), DW(0)));               /*~ sub.w $101794,d0 */
    QV_AT(0x01592E) qv_wr<uint16_t>(rt, 0x10171A, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$10171A */
    QV_AT(0x015934) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015936) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101796), DW(0)));               /*~ add.w $101796,d0 */
    QV_AT(0x01593C) qv_wr<uint16_t>(rt, 0x101718, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101718 */
    QV_AT(0x015942) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x101718))); /*~ move.l $101718,$101780 */
    QV_AT(0x01594C) QV_JSR(0x01594C, 0x015950, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015950) qv_wr<uint16_t>(rt, 0x10171C, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$10171C */
    // step: point 7 (0x10172A)
    QV_AT(0x015956) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015958) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101794), DW(0)));               /*~ add.w $101794,d0 */
    QV_AT(0x01595E) qv_wr<uint16_t>(rt, 0x10172C, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$10172C */
    QV_AT(0x015964) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015966) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101796), DW(0)));               /*~ sub.w $101796,d0 */
    QV_AT(0x01596C) qv_wr<uint16_t>(rt, 0x10172A, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$10172A */
    QV_AT(0x015972) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x10172A))); /*~ move.l $10172A,$101780 */
    QV_AT(0x01597C) QV_JSR(0x01597C, 0x015980, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015980) qv_wr<uint16_t>(rt, 0x10172E, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$10172E */
    // step: point 6 (0x101724)
    QV_AT(0x015986) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015988) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ sub.w $101792,d0 */
    QV_AT(0x01598E) qv_wr<uint16_t>(rt, 0x101726, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101726 */
    QV_AT(0x015994) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015996) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ sub.w $101790,d0 */
    QV_AT(0x01599C) qv_wr<uint16_t>(rt, 0x101724, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101724 */
    QV_AT(0x0159A2) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x101724))); /*~ move.l $101724,$101780 */
    QV_AT(0x0159AC) QV_JSR(0x0159AC, 0x0159B0, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x0159B0) qv_wr<uint16_t>(rt, 0x101728, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101728 */
    // step: point 5 (0x10171E)
    QV_AT(0x0159B6) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x0159B8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ add.w $101792,d0 */
    QV_AT(0x0159BE) qv_wr<uint16_t>(rt, 0x101720, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101720 */
    QV_AT(0x0159C4) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x0159C6) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ add.w $101790,d0 */
    QV_AT(0x0159CC) qv_wr<uint16_t>(rt, 0x10171E, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$10171E */
    QV_AT(0x0159D2) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x10171E))); /*~ move.l $10171E,$101780 */
    QV_AT(0x0159DC) QV_JSR(0x0159DC, 0x0159E0, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x0159E0) qv_wr<uint16_t>(rt, 0x101722, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101722 */
    // step: point 0 (0x101700)
    QV_AT(0x0159E6) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x0159E8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101794), DW(0)));               /*~ sub.w $101794,d0 */
    QV_AT(0x0159EE) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ sub.w $101792,d0 */
    QV_AT(0x0159F4) qv_wr<uint16_t>(rt, 0x101702, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101702 */
    QV_AT(0x0159FA) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x0159FC) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ sub.w $101790,d0 */
    QV_AT(0x015A02) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101796), DW(0)));               /*~ add.w $101796,d0 */
    QV_AT(0x015A08) qv_wr<uint16_t>(rt, 0x101700, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101700 */
    QV_AT(0x015A0E) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x101700))); /*~ move.l $101700,$101780 */
    QV_AT(0x015A18) QV_JSR(0x015A18, 0x015A1C, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015A1C) qv_wr<uint16_t>(rt, 0x101704, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101704 */
    QV_AT(0x015A22) QV_JSR(0x015A22, 0x015A26, 0x01582E);                                               /*~ bsr.w $1582E */
    QV_AT(0x015A26) qv_wr<uint16_t>(rt, 0x101770, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101770 */
    // step: point 1 (0x101706)
    QV_AT(0x015A2C) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015A2E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101794), DW(0)));               /*~ sub.w $101794,d0 */
    QV_AT(0x015A34) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ add.w $101792,d0 */
    QV_AT(0x015A3A) qv_wr<uint16_t>(rt, 0x101708, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101708 */
    QV_AT(0x015A40) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015A42) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ add.w $101790,d0 */
    QV_AT(0x015A48) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101796), DW(0)));               /*~ add.w $101796,d0 */
    QV_AT(0x015A4E) qv_wr<uint16_t>(rt, 0x101706, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101706 */
    QV_AT(0x015A54) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x101706))); /*~ move.l $101706,$101780 */
    QV_AT(0x015A5E) QV_JSR(0x015A5E, 0x015A62, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015A62) qv_wr<uint16_t>(rt, 0x10170A, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$10170A */
    QV_AT(0x015A68) QV_JSR(0x015A68, 0x015A6C, 0x01582E);                                               /*~ bsr.w $1582E */
    QV_AT(0x015A6C) qv_wr<uint16_t>(rt, 0x101772, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101772 */
    // step: point 2 (0x10170C)
    QV_AT(0x015A72) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015A74) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101794), DW(0)));               /*~ add.w $101794,d0 */
    QV_AT(0x015A7A) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ sub.w $101792,d0 */
    QV_AT(0x015A80) qv_wr<uint16_t>(rt, 0x10170E, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$10170E */
    QV_AT(0x015A86) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015A88) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ sub.w $101790,d0 */
    QV_AT(0x015A8E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101796), DW(0)));               /*~ sub.w $101796,d0 */
    QV_AT(0x015A94) qv_wr<uint16_t>(rt, 0x10170C, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$10170C */
    QV_AT(0x015A9A) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x10170C))); /*~ move.l $10170C,$101780 */
    QV_AT(0x015AA4) QV_JSR(0x015AA4, 0x015AA8, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015AA8) qv_wr<uint16_t>(rt, 0x101710, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101710 */
    QV_AT(0x015AAE) QV_JSR(0x015AAE, 0x015AB2, 0x01582E);                                               /*~ bsr.w $1582E */
    QV_AT(0x015AB2) qv_wr<uint16_t>(rt, 0x101774, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101774 */
    // step: point 3 (0x101712)
    QV_AT(0x015AB8) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015ABA) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101794), DW(0)));               /*~ add.w $101794,d0 */
    QV_AT(0x015AC0) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ add.w $101792,d0 */
    QV_AT(0x015AC6) qv_wr<uint16_t>(rt, 0x101714, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101714 */
    QV_AT(0x015ACC) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015ACE) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ add.w $101790,d0 */
    QV_AT(0x015AD4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101796), DW(0)));               /*~ sub.w $101796,d0 */
    QV_AT(0x015ADA) qv_wr<uint16_t>(rt, 0x101712, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101712 */
    QV_AT(0x015AE0) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x101712))); /*~ move.l $101712,$101780 */
    QV_AT(0x015AEA) QV_JSR(0x015AEA, 0x015AEE, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015AEE) qv_wr<uint16_t>(rt, 0x101716, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101716 */
    QV_AT(0x015AF4) QV_JSR(0x015AF4, 0x015AF8, 0x01582E);                                               /*~ bsr.w $1582E */
    QV_AT(0x015AF8) qv_wr<uint16_t>(rt, 0x101776, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101776 */
    // step: point 9 (0x101736)
    QV_AT(0x015AFE) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015B00) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101798), DW(0)));               /*~ sub.w $101798,d0 */
    QV_AT(0x015B06) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ sub.w $101792,d0 */
    QV_AT(0x015B0C) qv_wr<uint16_t>(rt, 0x101738, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101738 */
    QV_AT(0x015B12) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015B14) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ sub.w $101790,d0 */
    QV_AT(0x015B1A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10179A), DW(0)));               /*~ add.w $10179A,d0 */
    QV_AT(0x015B20) qv_wr<uint16_t>(rt, 0x101736, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101736 */
    QV_AT(0x015B26) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x101736))); /*~ move.l $101736,$101780 */
    QV_AT(0x015B30) QV_JSR(0x015B30, 0x015B34, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015B34) qv_wr<uint16_t>(rt, 0x10173A, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$10173A */
    // step: point 8 (0x101730)
    QV_AT(0x015B3A) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015B3C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101798), DW(0)));               /*~ sub.w $101798,d0 */
    QV_AT(0x015B42) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ add.w $101792,d0 */
    QV_AT(0x015B48) qv_wr<uint16_t>(rt, 0x101732, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101732 */
    QV_AT(0x015B4E) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015B50) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ add.w $101790,d0 */
    QV_AT(0x015B56) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10179A), DW(0)));               /*~ add.w $10179A,d0 */
    QV_AT(0x015B5C) qv_wr<uint16_t>(rt, 0x101730, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101730 */
    QV_AT(0x015B62) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x101730))); /*~ move.l $101730,$101780 */
    QV_AT(0x015B6C) QV_JSR(0x015B6C, 0x015B70, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015B70) qv_wr<uint16_t>(rt, 0x101734, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101734 */
    // step: point 11 (0x101742)
    QV_AT(0x015B76) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015B78) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101798), DW(0)));               /*~ add.w $101798,d0 */
    QV_AT(0x015B7E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ sub.w $101792,d0 */
    QV_AT(0x015B84) qv_wr<uint16_t>(rt, 0x101744, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101744 */
    QV_AT(0x015B8A) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015B8C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ sub.w $101790,d0 */
    QV_AT(0x015B92) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10179A), DW(0)));               /*~ sub.w $10179A,d0 */
    QV_AT(0x015B98) qv_wr<uint16_t>(rt, 0x101742, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$101742 */
    QV_AT(0x015B9E) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x101742))); /*~ move.l $101742,$101780 */
    QV_AT(0x015BA8) QV_JSR(0x015BA8, 0x015BAC, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015BAC) qv_wr<uint16_t>(rt, 0x101746, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101746 */
    // step: point 10 (0x10173C)
    QV_AT(0x015BB2) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                             /*~ move.w d6,d0 */
    QV_AT(0x015BB4) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101798), DW(0)));               /*~ add.w $101798,d0 */
    QV_AT(0x015BBA) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(0)));               /*~ add.w $101792,d0 */
    QV_AT(0x015BC0) qv_wr<uint16_t>(rt, 0x10173E, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$10173E */
    QV_AT(0x015BC6) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                             /*~ move.w d5,d0 */
    QV_AT(0x015BC8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(0)));               /*~ add.w $101790,d0 */
    QV_AT(0x015BCE) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10179A), DW(0)));               /*~ sub.w $10179A,d0 */
    QV_AT(0x015BD4) qv_wr<uint16_t>(rt, 0x10173C, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$10173C */
    QV_AT(0x015BDA) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, 0x10173C))); /*~ move.l $10173C,$101780 */
    QV_AT(0x015BE4) QV_JSR(0x015BE4, 0x015BE8, 0x015754);                                               /*~ bsr.w $15754 */
    QV_AT(0x015BE8) qv_wr<uint16_t>(rt, 0x101740, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,$101740 */
    QV_AT(0x015BEE) QV_RTS(0x015BEE);                                                                   // rts
    QV_END(master_track_points)
}

namespace {
const uint32_t master_track_points_cases[] = {
    0x0158B6, 0x0158BC, 0x0158C2, 0x0158C8, 0x0158CA, 0x0158D0, 0x0158D2, 0x0158D6, 0x0158D8, 0x0158DE,
    0x0158E0, 0x0158E4, 0x0158E6, 0x0158EC, 0x0158EE, 0x0158F2, 0x0158F4, 0x0158FA, 0x0158FC, 0x0158FE,
    0x015902, 0x015904, 0x01590A, 0x01590C, 0x015910, 0x015912, 0x015918, 0x01591A, 0x01591E, 0x015920,
    0x015926, 0x015928, 0x01592E, 0x015934, 0x015936, 0x01593C, 0x015942, 0x01594C, 0x015950, 0x015956,
    0x015958, 0x01595E, 0x015964, 0x015966, 0x01596C, 0x015972, 0x01597C, 0x015980, 0x015986, 0x015988,
    0x01598E, 0x015994, 0x015996, 0x01599C, 0x0159A2, 0x0159AC, 0x0159B0, 0x0159B6, 0x0159B8, 0x0159BE,
    0x0159C4, 0x0159C6, 0x0159CC, 0x0159D2, 0x0159DC, 0x0159E0, 0x0159E6, 0x0159E8, 0x0159EE, 0x0159F4,
    0x0159FA, 0x0159FC, 0x015A02, 0x015A08, 0x015A0E, 0x015A18, 0x015A1C, 0x015A22, 0x015A26, 0x015A2C,
    0x015A2E, 0x015A34, 0x015A3A, 0x015A40, 0x015A42, 0x015A48, 0x015A4E, 0x015A54, 0x015A5E, 0x015A62,
    0x015A68, 0x015A6C, 0x015A72, 0x015A74, 0x015A7A, 0x015A80, 0x015A86, 0x015A88, 0x015A8E, 0x015A94,
    0x015A9A, 0x015AA4, 0x015AA8, 0x015AAE, 0x015AB2, 0x015AB8, 0x015ABA, 0x015AC0, 0x015AC6, 0x015ACC,
    0x015ACE, 0x015AD4, 0x015ADA, 0x015AE0, 0x015AEA, 0x015AEE, 0x015AF4, 0x015AF8, 0x015AFE, 0x015B00,
    0x015B06, 0x015B0C, 0x015B12, 0x015B14, 0x015B1A, 0x015B20, 0x015B26, 0x015B30, 0x015B34, 0x015B3A,
    0x015B3C, 0x015B42, 0x015B48, 0x015B4E, 0x015B50, 0x015B56, 0x015B5C, 0x015B62, 0x015B6C, 0x015B70,
    0x015B76, 0x015B78, 0x015B7E, 0x015B84, 0x015B8A, 0x015B8C, 0x015B92, 0x015B98, 0x015B9E, 0x015BA8,
    0x015BAC, 0x015BB2, 0x015BB4, 0x015BBA, 0x015BC0, 0x015BC6, 0x015BC8, 0x015BCE, 0x015BD4, 0x015BDA,
    0x015BE4, 0x015BE8, 0x015BEE,
};
}  // namespace

extern const qv_fn_desc master_vehicle_footprint_fns[] = {
    {"master_track_points", 0x0158B6, 0x015BEE, 163, master_track_points, master_track_points_cases,
     std::size(master_track_points_cases)},
};
extern const uint32_t master_vehicle_footprint_fns_n = std::size(master_vehicle_footprint_fns);
