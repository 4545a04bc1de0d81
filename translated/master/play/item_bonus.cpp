// Item list B (master_item_list_b, shared RAM 0x906200: +0 x, +2 z, +4 present,
// +6 timer, +8 type) and the single bonus item (master_bonus, 0x906400: present,
// x, z, placements left), with the sound requests they raise.
//
// Reach is a squared distance below 0x4000 (within 128 units) from 16-bit
// differences. List B is spawned at random between ticks 600 and 3599 of a
// stage on a slot of the ROM table 0x02ACF2; the bonus is placed on a slot of
// 0x02AD32 when the mask of the score row (ROM 0x02AC52) lets the seed pass,
// or, from master_bonus_test, whenever 0x901D02 is below 0x0800.

#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_sound_requests_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A8B6)
    QV_AT(0x02A8B6) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0xA0043F)); /*~ tst.b $A0043F */
    QV_AT(0x02A8BC) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A8BC, 0x02A94C); /*~ bne.w $2A94C */
    // step: the flag 0x102300
    QV_AT(0x02A8C0) qv_tst_at<uint16_t>(rt, 0x102300); /*~ tst.w $102300 */
    QV_AT(0x02A8C6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A8C6, 0x02A8DC); /*~ beq.s $2A8DC */
    QV_AT(0x02A8C8) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00280040u); /*~ move.l #$00280040,$A0043C */
    QV_AT(0x02A8D2) qv_move_at<uint16_t>(rt, 0x102300, 0x0); /*~ move.w #0,$102300 */
    QV_AT(0x02A8DA) QV_RTS(0x02A8DA); // rts
    // step: the flag 0x102302
    QV_AT(0x02A8DC) qv_tst_at<uint16_t>(rt, 0x102302); /*~ tst.w $102302 */
    QV_AT(0x02A8E2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A8E2, 0x02A902); /*~ beq.s $2A902 */
    QV_AT(0x02A8E4) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00290040u); /*~ move.l #$00290040,$A0043C */
    QV_AT(0x02A8EE) qv_move_at<uint32_t>(rt, 0xA00434, 0x00120040u); /*~ move.l #$00120040,$A00434 */
    QV_AT(0x02A8F8) qv_move_at<uint16_t>(rt, 0x102302, 0x0); /*~ move.w #0,$102302 */
    QV_AT(0x02A900) QV_RTS(0x02A900); // rts
    // step: the flag 0x102304
    QV_AT(0x02A902) qv_tst_at<uint16_t>(rt, 0x102304); /*~ tst.w $102304 */
    QV_AT(0x02A908) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A908, 0x02A928); /*~ beq.s $2A928 */
    QV_AT(0x02A90A) qv_move_at<uint32_t>(rt, 0xA0043C, 0x002A0040u); /*~ move.l #$002A0040,$A0043C */
    QV_AT(0x02A914) qv_move_at<uint32_t>(rt, 0xA00434, 0x00120040u); /*~ move.l #$00120040,$A00434 */
    QV_AT(0x02A91E) qv_move_at<uint16_t>(rt, 0x102304, 0x0); /*~ move.w #0,$102304 */
    QV_AT(0x02A926) QV_RTS(0x02A926); // rts
    // step: the flag 0x102306
    QV_AT(0x02A928) qv_tst_at<uint16_t>(rt, 0x102306); /*~ tst.w $102306 */
    QV_AT(0x02A92E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A92E, 0x02A94C); /*~ beq.s $2A94C */
    QV_AT(0x02A930) qv_move_at<uint32_t>(rt, 0xA0043C, 0x002B0040u); /*~ move.l #$002B0040,$A0043C */
    QV_AT(0x02A93A) qv_move_at<uint32_t>(rt, 0xA00434, 0x00130040u); /*~ move.l #$00130040,$A00434 */
    QV_AT(0x02A944) qv_move_at<uint16_t>(rt, 0x102306, 0x0); /*~ move.w #0,$102306 */
    QV_AT(0x02A94C) QV_RTS(0x02A94C); // rts
    QV_END(master_sound_requests_c)
}

uint32_t master_bonus_pickup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A94E)
    QV_AT(0x02A94E) qv_move_at<uint16_t>(rt, 0x10D07A, 0x0); /*~ move.w #0,$10D07A */
    QV_AT(0x02A956) qv_cmpi_at<uint16_t>(rt, 0, 0x906400); /*~ cmpi.w #0,$906400 */
    QV_AT(0x02A95E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A95E, 0x02A9D6); /*~ beq.w $2A9D6 */
    // step: the own vehicle within 128 units
    QV_AT(0x02A962) SET_DW(0, qv_load_at<uint16_t>(rt, 0x906402)); /*~ move.w $906402,d0 */
    QV_AT(0x02A968) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0))); /*~ sub.w $100100,d0 */
    QV_AT(0x02A96E) SET_DW(1, qv_load_at<uint16_t>(rt, 0x906404)); /*~ move.w $906404,d1 */
    QV_AT(0x02A974) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1))); /*~ sub.w $100102,d1 */
    QV_AT(0x02A97A) SET_D(0, qv_muls(c, DW(0), DW(0))); /*~ muls.w d0,d0 */
    QV_AT(0x02A97C) SET_D(1, qv_muls(c, DW(1), DW(1))); /*~ muls.w d1,d1 */
    QV_AT(0x02A97E) SET_D(0, qv_add<uint32_t>(c, D(1), D(0))); /*~ add.l d1,d0 */
    QV_AT(0x02A980) qv_cmp<uint32_t>(c, 0x4000u, D(0)); /*~ cmpi.l #$4000,d0 */
    QV_AT(0x02A986) QV_BCC(qv_cond(c, QV_CC_CC), 0x02A986, 0x02A9D6); /*~ bcc.w $2A9D6 */
    // step: taken: 0x901D02 raised by the step, held at the cap
    QV_AT(0x02A98A) qv_move_at<uint16_t>(rt, 0x10D07A, 0x1); /*~ move.w #1,$10D07A */
    QV_AT(0x02A992) qv_move_at<uint16_t>(rt, 0x102088, 0x1); /*~ move.w #1,$102088 */
    QV_AT(0x02A99A) qv_move_at<uint16_t>(rt, 0x906400, 0x0); /*~ move.w #0,$906400 */
    QV_AT(0x02A9A2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D02)); /*~ move.w $901D02,d0 */
    QV_AT(0x02A9A8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100942), DW(0))); /*~ add.w $100942,d0 */
    QV_AT(0x02A9AE) SET_DW(1, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d1 */
    QV_AT(0x02A9B0) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100940), DW(1))); /*~ sub.w $100940,d1 */
    QV_AT(0x02A9B6) QV_BCC(qv_cond(c, QV_CC_MI), 0x02A9B6, 0x02A9C8); /*~ bmi.w $2A9C8 */
    QV_AT(0x02A9BA) qv_copy_at<uint16_t>(rt, 0x100940, 0x901D02); /*~ move.w $100940,$901D02 */
    QV_AT(0x02A9C4) QV_GOTO(0x02A9C4, 0x02A9CE); /*~ bra.w $2A9CE */
    QV_AT(0x02A9C8) qv_wr<uint16_t>(rt, 0x901D02, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$901D02 */
    QV_AT(0x02A9CE) qv_move_at<uint16_t>(rt, 0x102300, 0x1); /*~ move.w #1,$102300 */
    QV_AT(0x02A9D6) qv_copy_at<uint16_t>(rt, 0x10D07A, 0x901F62); /*~ move.w $10D07A,$901F62 */
    QV_AT(0x02A9E0) QV_JSR(0x02A9E0, 0x02A9E4, 0x02A8B6); // bsr.w $2A8B6
    QV_AT(0x02A9E4) QV_RTS(0x02A9E4); // rts
    QV_END(master_bonus_pickup)
}

uint32_t master_list_906200_take_800(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A9E6)
    QV_AT(0x02A9E6) SET_A(4, 0x906200); /*~ lea $906200,a4 */
    QV_AT(0x02A9EC) SET_A(2, 0x904800); /*~ lea $904800,a2 */
    QV_AT(0x02A9F2) SET_D(4, qv_moveq(c, 0)); /*~ moveq #0,d4 */
    QV_AT(0x02A9F4) SET_D(7, qv_moveq(c, 2)); /*~ moveq #2,d7 */
    // step: each of the three items against the record at 0x904800
    QV_AT(0x02A9F6) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true))); /*~ tst.w 4(a4,d4.w) */
    QV_AT(0x02A9FA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A9FA, 0x02AA3E); /*~ beq.s $2AA3E */
    QV_AT(0x02A9FC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),d0 */
    QV_AT(0x02AA00) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x904800), DW(0))); /*~ sub.w $904800,d0 */
    QV_AT(0x02AA06) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),d1 */
    QV_AT(0x02AA0A) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x904802), DW(1))); /*~ sub.w $904802,d1 */
    QV_AT(0x02AA10) SET_D(0, qv_muls(c, DW(0), DW(0))); /*~ muls.w d0,d0 */
    QV_AT(0x02AA12) SET_D(1, qv_muls(c, DW(1), DW(1))); /*~ muls.w d1,d1 */
    QV_AT(0x02AA14) SET_D(0, qv_add<uint32_t>(c, D(1), D(0))); /*~ add.l d1,d0 */
    QV_AT(0x02AA16) qv_cmp<uint32_t>(c, 0x4000u, D(0)); /*~ cmpi.l #$4000,d0 */
    QV_AT(0x02AA1C) QV_BCC(qv_cond(c, QV_CC_CC), 0x02AA1C, 0x02AA3E); /*~ bcc.s $2AA3E */
    QV_AT(0x02AA1E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true), qv_move<uint16_t>(c, 0)); /*~ move.w #0,4(a4,d4.w) */
    QV_AT(0x02AA24) qv_addi_at<uint16_t>(rt, 0x400, 0x901D04); /*~ addi.w #$400,$901D04 */
    QV_AT(0x02AA2C) qv_cmpi_at<uint16_t>(rt, 0x1000, 0x901D04); /*~ cmpi.w #$1000,$901D04 */
    QV_AT(0x02AA34) QV_BCC(qv_cond(c, QV_CC_MI), 0x02AA34, 0x02AA3E); /*~ bmi.s $2AA3E */
    QV_AT(0x02AA36) qv_move_at<uint16_t>(rt, 0x901D04, 0x1000); /*~ move.w #$1000,$901D04 */
    QV_AT(0x02AA3E) SET_DW(4, qv_add<uint16_t>(c, 0x10, DW(4))); /*~ addi.w #16,d4 */
    QV_AT(0x02AA42) QV_DBCC(QV_CC_F, 7, 0x02AA42, 0x02A9F6); /*~ dbra d7,$2A9F6 */
    QV_AT(0x02AA46) QV_RTS(0x02AA46); // rts
    QV_END(master_list_906200_take_800)
}

uint32_t master_empty_2aa48(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02AA48)
    QV_AT(0x02AA48) QV_RTS(0x02AA48); // rts
    QV_END(master_empty_2aa48)
}

uint32_t master_list_906200_take_vehicles(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02AA4A)
    QV_AT(0x02AA4A) SET_A(4, 0x906200); /*~ lea $906200,a4 */
    QV_AT(0x02AA50) SET_A(2, 0x904000); /*~ lea $904000,a2 */
    QV_AT(0x02AA56) SET_DW(4, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d4 */
    QV_AT(0x02AA5A) SET_DW(7, qv_move<uint16_t>(c, 0x7)); /*~ move.w #7,d7 */
    // step: a vehicle record other than the own one, active and on the same side
    QV_AT(0x02AA5E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E), DW(4)); /*~ cmp.w $90020E,d4 */
    QV_AT(0x02AA64) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02AA64, 0x02AABE); /*~ beq.w $2AABE */
    QV_AT(0x02AA68) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x02AA6C) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0))); /*~ andi.w #6,d0 */
    QV_AT(0x02AA70) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02AA70, 0x02AABE); /*~ beq.w $2AABE */
    QV_AT(0x02AA74) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x02AA78) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0)); /*~ cmp.w $900222,d0 */
    QV_AT(0x02AA7E) QV_BCC(qv_cond(c, QV_CC_NE), 0x02AA7E, 0x02AABE); /*~ bne.w $2AABE */
    QV_AT(0x02AA82) SET_DW(5, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d5 */
    QV_AT(0x02AA86) SET_DW(6, qv_move<uint16_t>(c, 0x2)); /*~ move.w #2,d6 */
    // step: its reach over the three items
    QV_AT(0x02AA8A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true))); /*~ tst.w 4(a4,d5.w) */
    QV_AT(0x02AA8E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02AA8E, 0x02AAB6); /*~ beq.s $2AAB6 */
    QV_AT(0x02AA90) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true)))); /*~ move.w 0(a4,d5.w),d0 */
    QV_AT(0x02AA94) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)), DW(0))); /*~ sub.w 0(a2,d4.w),d0 */
    QV_AT(0x02AA98) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true)))); /*~ move.w 2(a4,d5.w),d1 */
    QV_AT(0x02AA9C) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(1))); /*~ sub.w 2(a2,d4.w),d1 */
    QV_AT(0x02AAA0) SET_D(0, qv_muls(c, DW(0), DW(0))); /*~ muls.w d0,d0 */
    QV_AT(0x02AAA2) SET_D(1, qv_muls(c, DW(1), DW(1))); /*~ muls.w d1,d1 */
    QV_AT(0x02AAA4) SET_D(0, qv_add<uint32_t>(c, D(1), D(0))); /*~ add.l d1,d0 */
    QV_AT(0x02AAA6) qv_cmp<uint32_t>(c, 0x4000u, D(0)); /*~ cmpi.l #$4000,d0 */
    QV_AT(0x02AAAC) QV_BCC(qv_cond(c, QV_CC_CC), 0x02AAAC, 0x02AAB6); /*~ bcc.w $2AAB6 */
    QV_AT(0x02AAB0) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, 0)); /*~ move.w #0,4(a4,d5.w) */
    QV_AT(0x02AAB6) SET_DW(5, qv_add<uint16_t>(c, 0x10, DW(5))); /*~ addi.w #16,d5 */
    QV_AT(0x02AABA) QV_DBCC(QV_CC_F, 6, 0x02AABA, 0x02AA8A); /*~ dbra d6,$2AA8A */
    QV_AT(0x02AABE) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4))); /*~ addi.w #$100,d4 */
    QV_AT(0x02AAC2) QV_DBCC(QV_CC_F, 7, 0x02AAC2, 0x02AA5E); /*~ dbra d7,$2AA5E */
    QV_AT(0x02AAC6) QV_RTS(0x02AAC6); // rts
    QV_END(master_list_906200_take_vehicles)
}

uint32_t master_list_906200_spawn(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02AAC8)
    // step: ticks 600 to 3599 of the stage, a count above 0 and one chance in 512
    QV_AT(0x02AAC8) qv_cmpi_at<uint16_t>(rt, 600, 0x10090C); /*~ cmpi.w #600,$10090C */
    QV_AT(0x02AAD0) QV_BCC(qv_cond(c, QV_CC_CS), 0x02AAD0, 0x02AB8E); /*~ bcs.w $2AB8E */
    QV_AT(0x02AAD4) qv_cmpi_at<uint16_t>(rt, 3600, 0x10090C); /*~ cmpi.w #3600,$10090C */
    QV_AT(0x02AADC) QV_BCC(qv_cond(c, QV_CC_CC), 0x02AADC, 0x02AB8E); /*~ bcc.w $2AB8E */
    QV_AT(0x02AAE0) qv_tst_at<uint16_t>(rt, 0x104400); /*~ tst.w $104400 */
    QV_AT(0x02AAE6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02AAE6, 0x02AB8E); /*~ beq.w $2AB8E */
    QV_AT(0x02AAEA) SET_A(4, 0x906200); /*~ lea $906200,a4 */
    QV_AT(0x02AAF0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100884)); /*~ move.w $100884,d0 */
    QV_AT(0x02AAF6) SET_DW(0, qv_and<uint16_t>(c, 0x1FF, DW(0))); /*~ andi.w #$1FF,d0 */
    QV_AT(0x02AAFA) qv_cmp<uint16_t>(c, 16, DW(0)); /*~ cmpi.w #16,d0 */
    QV_AT(0x02AAFE) QV_BCC(qv_cond(c, QV_CC_NE), 0x02AAFE, 0x02AB8E); /*~ bne.w $2AB8E */
    // step: a slot of the cabinet's list
    QV_AT(0x02AB02) SET_A(0, 0x02ACF2); /*~ lea $2ACF2(pc),a0 */
    QV_AT(0x02AB06)  /*~ nop */
    QV_AT(0x02AB08) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900204)); /*~ move.w $900204,d0 */
    QV_AT(0x02AB0E) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 5)); /*~ lsl.w #5,d0 */
    QV_AT(0x02AB10) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D80), DW(0))); /*~ add.w $901D80,d0 */
    QV_AT(0x02AB16) SET_A(0, qv_table_long(rt, A(0), D(0))); /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02AB1A) SET_DW(2, qv_load_at<uint16_t>(rt, 0x10088A)); /*~ move.w $10088A,d2 */
    QV_AT(0x02AB20) SET_DW(2, qv_and<uint16_t>(c, 0x3C, DW(2))); /*~ andi.w #$3C,d2 */
    QV_AT(0x02AB24) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true)))); /*~ move.w 0(a0,d2.w),d0 */
    QV_AT(0x02AB28) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(2), true)))); /*~ move.w 2(a0,d2.w),d1 */
    // step: no record, active or not, on that slot
    QV_AT(0x02AB2C) SET_DW(5, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d5 */
    QV_AT(0x02AB30) SET_DW(6, qv_load_at<uint16_t>(rt, 0x104400)); /*~ move.w $104400,d6 */
    QV_AT(0x02AB36) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true)), DW(0)); /*~ cmp.w 0(a4,d5.w),d0 */
    QV_AT(0x02AB3A) QV_BCC(qv_cond(c, QV_CC_NE), 0x02AB3A, 0x02AB46); /*~ bne.w $2AB46 */
    QV_AT(0x02AB3E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true)), DW(1)); /*~ cmp.w 2(a4,d5.w),d1 */
    QV_AT(0x02AB42) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02AB42, 0x02AB8E); /*~ beq.w $2AB8E */
    QV_AT(0x02AB46) SET_DW(5, qv_add<uint16_t>(c, 0x10, DW(5))); /*~ addi.w #16,d5 */
    QV_AT(0x02AB4A) QV_DBCC(QV_CC_F, 6, 0x02AB4A, 0x02AB36); /*~ dbra d6,$2AB36 */
    // step: the first free record gets the item
    QV_AT(0x02AB4E) SET_DW(5, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d5 */
    QV_AT(0x02AB52) SET_DW(6, qv_load_at<uint16_t>(rt, 0x104400)); /*~ move.w $104400,d6 */
    QV_AT(0x02AB58) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true))); /*~ tst.w 4(a4,d5.w) */
    QV_AT(0x02AB5C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02AB5C, 0x02AB6C); /*~ beq.w $2AB6C */
    QV_AT(0x02AB60) SET_DW(5, qv_add<uint16_t>(c, 0x10, DW(5))); /*~ addi.w #16,d5 */
    QV_AT(0x02AB64) QV_DBCC(QV_CC_F, 6, 0x02AB64, 0x02AB58); /*~ dbra d6,$2AB58 */
    QV_AT(0x02AB68) QV_GOTO(0x02AB68, 0x02AB8E); /*~ bra.w $2AB8E */
    QV_AT(0x02AB6C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,0(a4,d5.w) */
    QV_AT(0x02AB70) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,2(a4,d5.w) */
    QV_AT(0x02AB74) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, 1)); /*~ move.w #1,4(a4,d5.w) */
    QV_AT(0x02AB7A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, 1200)); /*~ move.w #1200,6(a4,d5.w) */
    QV_AT(0x02AB80) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100888)); /*~ move.w $100888,d0 */
    QV_AT(0x02AB86) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0))); /*~ andi.w #7,d0 */
    QV_AT(0x02AB8A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,8(a4,d5.w) */
    QV_AT(0x02AB8E) QV_RTS(0x02AB8E); // rts
    QV_END(master_list_906200_spawn)
}

uint32_t master_bonus_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02AB90)
    QV_AT(0x02AB90) qv_tst_at<uint16_t>(rt, 0x906406); /*~ tst.w $906406 */
    QV_AT(0x02AB96) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x02AB96, 0x02AC50); /*~ beq.w $2AC50 */
    QV_AT(0x02AB9A) qv_tst_at<uint16_t>(rt, 0x906400); /*~ tst.w $906400 */
    QV_AT(0x02ABA0) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x02ABA0, 0x02AC50); /*~ bne.w $2AC50 */
    QV_AT(0x02ABA4) qv_cmpi_at<uint16_t>(rt, 0x800, 0x901D02); /*~ cmpi.w #$800,$901D02 */
    QV_AT(0x02ABAC) QV_JMP_CC(qv_cond(c, QV_CC_CC), 0x02ABAC, 0x02AC50); /*~ bcc.w $2AC50 */
    QV_AT(0x02ABB0) QV_JMP(0x02ABB0, 0x02AC0E); /*~ bra.w $2AC0E */
    QV_END(master_bonus_test)
}

uint32_t master_bonus_place(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02ABB4)
    QV_AT(0x02ABB4) qv_tst_at<uint16_t>(rt, 0x906406); /*~ tst.w $906406 */
    QV_AT(0x02ABBA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02ABBA, 0x02AC50); /*~ beq.w $2AC50 */
    QV_AT(0x02ABBE) qv_tst_at<uint16_t>(rt, 0x906400); /*~ tst.w $906400 */
    QV_AT(0x02ABC4) QV_BCC(qv_cond(c, QV_CC_NE), 0x02ABC4, 0x02AC50); /*~ bne.w $2AC50 */
    // step: the row of the score difference
    QV_AT(0x02ABC8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D20)); /*~ move.w $901D20,d0 */
    QV_AT(0x02ABCE) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D22), DW(0))); /*~ sub.w $901D22,d0 */
    QV_AT(0x02ABD4) SET_DW(0, qv_add<uint16_t>(c, 2, DW(0))); /*~ addq.w #2,d0 */
    QV_AT(0x02ABD6) QV_BCC(qv_cond(c, QV_CC_PL), 0x02ABD6, 0x02ABDC); /*~ bpl.s $2ABDC */
    QV_AT(0x02ABD8) SET_DW(0, qv_clr<uint16_t>(c)); /*~ clr.w d0 */
    QV_AT(0x02ABDA) QV_GOTO(0x02ABDA, 0x02ABE2); /*~ bra.s $2ABE2 */
    QV_AT(0x02ABDC) qv_cmp<uint16_t>(c, 5, DW(0)); /*~ cmpi.w #5,d0 */
    QV_AT(0x02ABE0) QV_BCC(qv_cond(c, QV_CC_CC), 0x02ABE0, 0x02AC50); /*~ bcc.s $2AC50 */
    QV_AT(0x02ABE2) SET_A(0, 0x02AC52); /*~ lea $2AC52(pc),a0 */
    QV_AT(0x02ABE6)  /*~ nop */
    QV_AT(0x02ABE8) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 5)); /*~ lsl.w #5,d0 */
    QV_AT(0x02ABEA) SET_A(0, A(0) + qv_sx16(DW(0))); /*~ adda.w d0,a0 */
    // step: the column of 0x901D02 and the chance of its mask
    QV_AT(0x02ABEC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D02)); /*~ move.w $901D02,d0 */
    QV_AT(0x02ABF2) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0))); /*~ subq.w #1,d0 */
    QV_AT(0x02ABF4) QV_BCC(qv_cond(c, QV_CC_PL), 0x02ABF4, 0x02ABF8); /*~ bpl.s $2ABF8 */
    QV_AT(0x02ABF6) SET_DW(0, qv_clr<uint16_t>(c)); /*~ clr.w d0 */
    QV_AT(0x02ABF8) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 7)); /*~ lsr.w #7,d0 */
    QV_AT(0x02ABFA) SET_DW(0, qv_and<uint16_t>(c, 0x1E, DW(0))); /*~ andi.w #$1E,d0 */
    QV_AT(0x02ABFE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x02AC02) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100880)); /*~ move.w $100880,d1 */
    QV_AT(0x02AC08) SET_DW(1, qv_and<uint16_t>(c, DW(0), DW(1))); /*~ and.w d0,d1 */
    QV_AT(0x02AC0A) QV_BCC(qv_cond(c, QV_CC_NE), 0x02AC0A, 0x02AC50); /*~ bne.w $2AC50 */
    // step: placing: one placement fewer, the bonus on one of eight slots
    QV_AT(0x02AC0E) qv_subi_at<uint16_t>(rt, 1, 0x906406); /*~ subq.w #1,$906406 */
    QV_AT(0x02AC14) qv_move_at<uint16_t>(rt, 0x906400, 0x1); /*~ move.w #1,$906400 */
    QV_AT(0x02AC1C) SET_A(0, 0x02AD32); /*~ lea $2AD32(pc),a0 */
    QV_AT(0x02AC20)  /*~ nop */
    QV_AT(0x02AC22) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900204)); /*~ move.w $900204,d0 */
    QV_AT(0x02AC28) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 5)); /*~ lsl.w #5,d0 */
    QV_AT(0x02AC2A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D80), DW(0))); /*~ add.w $901D80,d0 */
    QV_AT(0x02AC30) SET_A(0, qv_table_long(rt, A(0), D(0))); /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02AC34) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100880)); /*~ move.w $100880,d0 */
    QV_AT(0x02AC3A) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 5)); /*~ rol.w #5,d0 */
    QV_AT(0x02AC3C) SET_DW(0, qv_and<uint16_t>(c, 0x1C, DW(0))); /*~ andi.w #$1C,d0 */
    QV_AT(0x02AC40) qv_wr<uint16_t>(rt, 0x906402, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$906402 */
    QV_AT(0x02AC48) qv_wr<uint16_t>(rt, 0x906404, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)))); /*~ move.w 2(a0,d0.w),$906404 */
    QV_AT(0x02AC50) QV_RTS(0x02AC50); // rts
    QV_END(master_bonus_place)
}

uint32_t master_list_906200_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02AD72)
    QV_AT(0x02AD72) SET_A(4, 0x906200); /*~ lea $906200,a4 */
    QV_AT(0x02AD78) SET_DW(0, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d0 */
    QV_AT(0x02AD7C) SET_DW(4, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d4 */
    QV_AT(0x02AD80) SET_DW(7, qv_move<uint16_t>(c, 0x2)); /*~ move.w #2,d7 */
    QV_AT(0x02AD84) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,4(a4,d4.w) */
    QV_AT(0x02AD88) SET_DW(4, qv_add<uint16_t>(c, 0x10, DW(4))); /*~ addi.w #16,d4 */
    QV_AT(0x02AD8C) QV_DBCC(QV_CC_F, 7, 0x02AD8C, 0x02AD84); /*~ dbra d7,$2AD84 */
    QV_AT(0x02AD90) qv_tst_at<uint16_t>(rt, 0x902010); /*~ tst.w $902010 */
    QV_AT(0x02AD96) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02AD96, 0x02ADBA); /*~ beq.w $2ADBA */
    // step: list B on: the stage's cap from the ROM word table
    QV_AT(0x02AD9A) SET_A(0, 0x02ADCE); /*~ lea $2ADCE(pc),a0 */
    QV_AT(0x02AD9E)  /*~ nop */
    QV_AT(0x02ADA0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80)); /*~ move.w $901D80,d0 */
    QV_AT(0x02ADA6) qv_wr<uint16_t>(rt, 0x104404, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$104404 */
    QV_AT(0x02ADAE) qv_move_at<uint32_t>(rt, 0x104400, 0x00000000u); /*~ move.l #0,$104400 */
    QV_AT(0x02ADB8) QV_RTS(0x02ADB8); // rts
    // step: list B off: cap 0
    QV_AT(0x02ADBA) qv_move_at<uint16_t>(rt, 0x104404, 0x0); /*~ move.w #0,$104404 */
    QV_AT(0x02ADC2) qv_move_at<uint32_t>(rt, 0x104400, 0x00000000u); /*~ move.l #0,$104400 */
    QV_AT(0x02ADCC) QV_RTS(0x02ADCC); // rts
    QV_END(master_list_906200_reset)
}

namespace {
const uint32_t sound_requests_c_cases[] = {
    0x02A8B6, 0x02A8BC, 0x02A8C0, 0x02A8C6, 0x02A8C8, 0x02A8D2, 0x02A8DA, 0x02A8DC,
    0x02A8E2, 0x02A8E4, 0x02A8EE, 0x02A8F8, 0x02A900, 0x02A902, 0x02A908, 0x02A90A,
    0x02A914, 0x02A91E, 0x02A926, 0x02A928, 0x02A92E, 0x02A930, 0x02A93A, 0x02A944,
    0x02A94C,
};
const uint32_t bonus_pickup_cases[] = {
    0x02A94E, 0x02A956, 0x02A95E, 0x02A962, 0x02A968, 0x02A96E, 0x02A974, 0x02A97A,
    0x02A97C, 0x02A97E, 0x02A980, 0x02A986, 0x02A98A, 0x02A992, 0x02A99A, 0x02A9A2,
    0x02A9A8, 0x02A9AE, 0x02A9B0, 0x02A9B6, 0x02A9BA, 0x02A9C4, 0x02A9C8, 0x02A9CE,
    0x02A9D6, 0x02A9E0, 0x02A9E4,
};
const uint32_t list_906200_take_800_cases[] = {
    0x02A9E6, 0x02A9EC, 0x02A9F2, 0x02A9F4, 0x02A9F6, 0x02A9FA, 0x02A9FC, 0x02AA00,
    0x02AA06, 0x02AA0A, 0x02AA10, 0x02AA12, 0x02AA14, 0x02AA16, 0x02AA1C, 0x02AA1E,
    0x02AA24, 0x02AA2C, 0x02AA34, 0x02AA36, 0x02AA3E, 0x02AA42, 0x02AA46,
};
const uint32_t empty_2aa48_cases[] = {
    0x02AA48,
};
const uint32_t list_906200_take_vehicles_cases[] = {
    0x02AA4A, 0x02AA50, 0x02AA56, 0x02AA5A, 0x02AA5E, 0x02AA64, 0x02AA68, 0x02AA6C,
    0x02AA70, 0x02AA74, 0x02AA78, 0x02AA7E, 0x02AA82, 0x02AA86, 0x02AA8A, 0x02AA8E,
    0x02AA90, 0x02AA94, 0x02AA98, 0x02AA9C, 0x02AAA0, 0x02AAA2, 0x02AAA4, 0x02AAA6,
    0x02AAAC, 0x02AAB0, 0x02AAB6, 0x02AABA, 0x02AABE, 0x02AAC2, 0x02AAC6,
};
const uint32_t list_906200_spawn_cases[] = {
    0x02AAC8, 0x02AAD0, 0x02AAD4, 0x02AADC, 0x02AAE0, 0x02AAE6, 0x02AAEA, 0x02AAF0,
    0x02AAF6, 0x02AAFA, 0x02AAFE, 0x02AB02, 0x02AB06, 0x02AB08, 0x02AB0E, 0x02AB10,
    0x02AB16, 0x02AB1A, 0x02AB20, 0x02AB24, 0x02AB28, 0x02AB2C, 0x02AB30, 0x02AB36,
    0x02AB3A, 0x02AB3E, 0x02AB42, 0x02AB46, 0x02AB4A, 0x02AB4E, 0x02AB52, 0x02AB58,
    0x02AB5C, 0x02AB60, 0x02AB64, 0x02AB68, 0x02AB6C, 0x02AB70, 0x02AB74, 0x02AB7A,
    0x02AB80, 0x02AB86, 0x02AB8A, 0x02AB8E,
};
const uint32_t bonus_test_cases[] = {
    0x02AB90, 0x02AB96, 0x02AB9A, 0x02ABA0, 0x02ABA4, 0x02ABAC, 0x02ABB0,
};
const uint32_t bonus_place_cases[] = {
    0x02ABB4, 0x02ABBA, 0x02ABBE, 0x02ABC4, 0x02ABC8, 0x02ABCE, 0x02ABD4, 0x02ABD6,
    0x02ABD8, 0x02ABDA, 0x02ABDC, 0x02ABE0, 0x02ABE2, 0x02ABE6, 0x02ABE8, 0x02ABEA,
    0x02ABEC, 0x02ABF2, 0x02ABF4, 0x02ABF6, 0x02ABF8, 0x02ABFA, 0x02ABFE, 0x02AC02,
    0x02AC08, 0x02AC0A, 0x02AC0E, 0x02AC14, 0x02AC1C, 0x02AC20, 0x02AC22, 0x02AC28,
    0x02AC2A, 0x02AC30, 0x02AC34, 0x02AC3A, 0x02AC3C, 0x02AC40, 0x02AC48, 0x02AC50,
};
const uint32_t list_906200_reset_cases[] = {
    0x02AD72, 0x02AD78, 0x02AD7C, 0x02AD80, 0x02AD84, 0x02AD88, 0x02AD8C, 0x02AD90,
    0x02AD96, 0x02AD9A, 0x02AD9E, 0x02ADA0, 0x02ADA6, 0x02ADAE, 0x02ADB8, 0x02ADBA,
    0x02ADC2, 0x02ADCC,
};
}  // namespace

extern const qv_fn_desc master_item_bonus_fns[] = {
    {"master_sound_requests_c", 0x02A8B6, 0x02A94C, 25, master_sound_requests_c, sound_requests_c_cases, std::size(sound_requests_c_cases)},
    {"master_bonus_pickup", 0x02A94E, 0x02A9E4, 27, master_bonus_pickup, bonus_pickup_cases, std::size(bonus_pickup_cases)},
    {"master_list_906200_take_800", 0x02A9E6, 0x02AA46, 23, master_list_906200_take_800, list_906200_take_800_cases, std::size(list_906200_take_800_cases)},
    {"master_empty_2aa48", 0x02AA48, 0x02AA48, 1, master_empty_2aa48, empty_2aa48_cases, std::size(empty_2aa48_cases)},
    {"master_list_906200_take_vehicles", 0x02AA4A, 0x02AAC6, 31, master_list_906200_take_vehicles, list_906200_take_vehicles_cases, std::size(list_906200_take_vehicles_cases)},
    {"master_list_906200_spawn", 0x02AAC8, 0x02AB8E, 44, master_list_906200_spawn, list_906200_spawn_cases, std::size(list_906200_spawn_cases)},
    {"master_bonus_test", 0x02AB90, 0x02ABB0, 7, master_bonus_test, bonus_test_cases, std::size(bonus_test_cases)},
    {"master_bonus_place", 0x02ABB4, 0x02AC50, 40, master_bonus_place, bonus_place_cases, std::size(bonus_place_cases)},
    {"master_list_906200_reset", 0x02AD72, 0x02ADCC, 18, master_list_906200_reset, list_906200_reset_cases, std::size(list_906200_reset_cases)},
};
extern const uint32_t master_item_bonus_fns_n = std::size(master_item_bonus_fns);
