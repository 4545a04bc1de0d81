// The slave's link frame routine, once per vertical blank before the block
// build: the cabinet number from the position word, the own-cabinet mask
// (ROM table 0x3168 by cabinet, or the extra cabinets of 0x900206), the
// presence mask and its count, the remote set, the link status; then per
// cabinet: an own cabinet's status bytes and vehicle record into its block; a
// present other cabinet's record in the remote list (0x900100, in cabinet
// order) and its 80 vehicle bytes into the staging records (0x102000), read
// again while the block's arrival count changed under the copy.
//
// The block fill and the copies are unrolled; their cases are generated with
// the rest from one instruction list (address, size, operation).
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

uint32_t slave_link_frame(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003188)
    // step: cabinet number from the position word
    QV_AT(0x003188) SET_A(0, 0x900228);  /*~ lea $900228,a0 */
    QV_AT(0x00318E) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));  /*~ move.w (a0),d5 */
    QV_AT(0x003190) SET_D(0, qv_moveq(c, 15));  /*~ moveq #15,d0 */
    QV_AT(0x003192) SET_DW(5, qv_and<uint16_t>(c, DW(0), DW(5)));  /*~ and.w d0,d5 */
    QV_AT(0x003194) SET_DW(0, qv_move<uint16_t>(c, DW(5)));  /*~ move.w d5,d0 */
    QV_AT(0x003196) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  /*~ add.w d0,d0 */
    QV_AT(0x003198) SET_A(1, 0xB00000);  /*~ lea $B00000,a1 */
    // step: own-cabinet mask: ROM bits of the cabinet or the extra cabinets
    QV_AT(0x00319E) qv_wr<uint16_t>(rt, A(0) - 0x24, qv_move<uint16_t>(c, DW(5)));  /*~ move.w d5,-$24(a0) */
    QV_AT(0x0031A2) SET_A(2, 0x003168);  /*~ lea $3168.w,a2 */
    QV_AT(0x0031A6) ;  /*~ nop */
    QV_AT(0x0031A8) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(0), true))));  /*~ move.w 0(a2,d0.w),d1 */
    QV_AT(0x0031AC) SET_DW(1, qv_or<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) - 0x22), DW(1)));  /*~ or.w -$22(a0),d1 */
    QV_AT(0x0031B0) qv_wr<uint16_t>(rt, 0x10D150, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$10D150 */
    QV_AT(0x0031B6) SET_D(7, qv_moveq(c, 0));  /*~ moveq #0,d7 */
    QV_AT(0x0031B8) qv_wr<uint16_t>(rt, A(1) + 0x42, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$42(a1) */
    QV_AT(0x0031BC) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0031BE) qv_wr<uint16_t>(rt, A(1) + 0x40, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$40(a1) */
    // step: presence mask from the heard words
    QV_AT(0x0031C2) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x0031C4) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(1) + 0x23)));  /*~ move.b $23(a1),d0 */
    QV_AT(0x0031C8) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 8));  /*~ lsl.w #8,d0 */
    QV_AT(0x0031CA) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(1) + 0x25)));  /*~ move.b $25(a1),d0 */
    QV_AT(0x0031CE) qv_wr<uint16_t>(rt, 0x10D14E, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10D14E */
    // step: count of present cabinets
    QV_AT(0x0031D4) SET_D(6, qv_moveq(c, 0));  /*~ moveq #0,d6 */
    QV_AT(0x0031D6) SET_D(2, qv_moveq(c, 0));  /*~ moveq #0,d2 */
    QV_AT(0x0031D8) SET_D(3, qv_moveq(c, 15));  /*~ moveq #15,d3 */
    QV_AT(0x0031DA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  /*~ add.w d0,d0 */
    QV_AT(0x0031DC) SET_DW(6, qv_addx<uint16_t>(c, DW(2), DW(6)));  /*~ addx.w d2,d6 */
    QV_AT(0x0031DE) QV_DBCC(QV_CC_F, 3, 0x0031DE, 0x0031DA);  /*~ dbf d3,$31DA */
    QV_AT(0x0031E2) qv_wr<uint16_t>(rt, 0x10D154, qv_move<uint16_t>(c, DW(6)));  /*~ move.w d6,$10D154 */
    // step: remote set from the list's +10 words, as they stand
    QV_AT(0x0031E8) SET_A(2, 0x900100);  /*~ lea $900100,a2 */
    QV_AT(0x0031EE) qv_tst<uint16_t>(c, DW(6));  /*~ tst.w d6 */
    QV_AT(0x0031F0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0031F0, 0x003204);  /*~ beq.s $3204 */
    QV_AT(0x0031F2) SET_A(0, A(2));  /*~ movea.l a2,a0 */
    QV_AT(0x0031F4) SET_DW(6, qv_sub<uint16_t>(c, 1, DW(6)));  /*~ subq.w #1,d6 */
    QV_AT(0x0031F6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 10)));  /*~ move.w 10(a0),d0 */
    QV_AT(0x0031FA) SET_D(2, qv_bset<uint32_t>(c, D(2), D(0)));  /*~ bset d0,d2 */
    QV_AT(0x0031FC) SET_A(0, A(0) + 16);  /*~ lea 16(a0),a0 */
    QV_AT(0x003200) QV_DBCC(QV_CC_F, 6, 0x003200, 0x0031F6);  /*~ dbf d6,$31F6 */
    QV_AT(0x003204) qv_wr<uint16_t>(rt, 0x10D156, qv_move<uint16_t>(c, DW(2)));  /*~ move.w d2,$10D156 */
    // step: link status
    QV_AT(0x00320A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 0x20)));  /*~ move.w $20(a1),d0 */
    QV_AT(0x00320E) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x003212) qv_wr<uint16_t>(rt, 0x900208, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$900208 */
    // step: per cabinet: block, shared record and staging record pointers
    QV_AT(0x003218) SET_A(6, 0xB01000);  /*~ lea $B01000,a6 */
    QV_AT(0x00321E) SET_A(5, 0x904000);  /*~ lea $904000,a5 */
    QV_AT(0x003224) SET_A(3, 0x102000);  /*~ lea $102000,a3 */
    QV_AT(0x00322A) SET_D(5, qv_move<uint32_t>(c, 0x0100));  /*~ move.l #$100,d5 */
    QV_AT(0x003230) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D150)));  /*~ move.w $10D150,d0 */
    QV_AT(0x003236) SET_D(1, qv_moveq(c, 0));  /*~ moveq #0,d1 */
    QV_AT(0x003238) SET_DW(1, qv_move<uint16_t>(c, DW(7)));  /*~ move.w d7,d1 */
    QV_AT(0x00323A) qv_btst<uint32_t>(c, D(0), D(1));  /*~ btst d1,d0 */
    QV_AT(0x00323C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00323C, 0x0034AC);  /*~ beq.w $34AC */
    // step: own cabinet: status bytes and the 40 vehicle words into the block
    QV_AT(0x003240) SET_A(0, A(6) + 6);  /*~ lea 6(a6),a0 */
    QV_AT(0x003244) SET_A(1, A(5));  /*~ movea.l a5,a1 */
    QV_AT(0x003246) SET_D(1, qv_moveq(c, 0));  /*~ moveq #0,d1 */
    QV_AT(0x003248) SET_DB(1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, 0x10D14A)));  /*~ move.b $10D14A,d1 */
    QV_AT(0x00324E) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003250) SET_DB(1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, 0x10D14B)));  /*~ move.b $10D14B,d1 */
    QV_AT(0x003256) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003258) SET_DB(1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, 0x900221)));  /*~ move.b $900221,d1 */
    QV_AT(0x00325E) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003260) SET_DB(1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, 0x900223)));  /*~ move.b $900223,d1 */
    QV_AT(0x003266) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003268) SET_DB(1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, 0x900225)));  /*~ move.b $900225,d1 */
    QV_AT(0x00326E) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003270) SET_DB(1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, 0x900227)));  /*~ move.b $900227,d1 */
    QV_AT(0x003276) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003278) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x00327A) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00327C) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00327E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003280) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003284) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003286) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003288) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00328A) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00328C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00328E) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003292) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003294) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003296) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003298) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00329A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00329C) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0032A0) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032A2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0032A4) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0032A6) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032A8) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0032AA) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0032AE) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032B0) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0032B2) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0032B4) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032B6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0032B8) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0032BC) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032BE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0032C0) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0032C2) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032C4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0032C6) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0032CA) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032CC) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0032CE) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0032D0) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032D2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0032D4) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0032D8) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032DA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0032DC) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0032DE) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032E0) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0032E2) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0032E6) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032E8) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0032EA) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0032EC) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032EE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0032F0) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0032F4) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032F6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0032F8) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0032FA) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0032FC) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0032FE) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003302) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003304) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003306) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003308) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00330A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00330C) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003310) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003312) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003314) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003316) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003318) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00331A) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00331E) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003320) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003322) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003324) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003326) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003328) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00332C) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00332E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003330) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003332) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003334) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003336) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00333A) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00333C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x00333E) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003340) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003342) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003344) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003348) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00334A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x00334C) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00334E) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003350) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003352) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003356) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003358) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x00335A) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00335C) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00335E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003360) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003364) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003366) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003368) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00336A) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00336C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00336E) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003372) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003374) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003376) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003378) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00337A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00337C) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003380) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003382) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003384) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003386) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003388) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00338A) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00338E) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003390) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003392) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003394) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003396) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003398) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00339C) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00339E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0033A0) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0033A2) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033A4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0033A6) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0033AA) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033AC) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0033AE) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0033B0) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033B2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0033B4) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0033B8) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033BA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0033BC) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0033BE) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033C0) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0033C2) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0033C6) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033C8) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0033CA) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0033CC) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033CE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0033D0) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0033D4) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033D6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0033D8) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0033DA) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033DC) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0033DE) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0033E2) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033E4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0033E6) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0033E8) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033EA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0033EC) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0033F0) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033F2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x0033F4) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x0033F6) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0033F8) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0033FA) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0033FE) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003400) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003402) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003404) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003406) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003408) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00340C) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00340E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003410) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003412) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003414) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003416) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00341A) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00341C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x00341E) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003420) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003422) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003424) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003428) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00342A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x00342C) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00342E) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003430) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003432) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003436) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003438) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x00343A) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00343C) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00343E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003440) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003444) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003446) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003448) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00344A) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00344C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00344E) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003452) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003454) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003456) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003458) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00345A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00345C) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003460) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003462) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003464) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003466) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003468) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x00346A) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00346E) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003470) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003472) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003474) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003476) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003478) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00347C) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00347E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x003480) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003482) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003484) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003486) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x00348A) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00348C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x00348E) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x003490) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x003492) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x003494) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x003498) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x00349A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d1 */
    QV_AT(0x00349C) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00349E) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0034A0) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d1 */
    QV_AT(0x0034A2) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));  /*~ andi.w #$FF,d1 */
    QV_AT(0x0034A6) qv_move_postinc<uint16_t>(rt, 0, DW(1));  /*~ move.w d1,(a0)+ */
    QV_AT(0x0034A8) QV_GOTO(0x0034A8, 0x00365E);  /*~ bra.w $365E */
    // step: another cabinet: present?
    QV_AT(0x0034AC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D14E)));  /*~ move.w $10D14E,d0 */
    QV_AT(0x0034B2) qv_btst<uint32_t>(c, D(0), D(7));  /*~ btst d7,d0 */
    QV_AT(0x0034B4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0034B4, 0x00365E);  /*~ beq.w $365E */
    // step: its remote list record
    QV_AT(0x0034B8) SET_DW(0, qv_move<uint16_t>(c, DW(7)));  /*~ move.w d7,d0 */
    QV_AT(0x0034BA) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,(a2) */
    QV_AT(0x0034BC) SET_A(0, A(6));  /*~ movea.l a6,a0 */
    QV_AT(0x0034BE) SET_A(1, A(3));  /*~ movea.l a3,a1 */
    QV_AT(0x0034C0) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));  /*~ move.w (a0),d3 */
    QV_AT(0x0034C2) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x0034C4) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0) + 7)));  /*~ move.b 7(a0),d0 */
    QV_AT(0x0034C8) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 8));  /*~ lsl.w #8,d0 */
    QV_AT(0x0034CA) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0) + 9)));  /*~ move.b 9(a0),d0 */
    QV_AT(0x0034CE) qv_wr<uint16_t>(rt, A(2) + 2, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,2(a2) */
    QV_AT(0x0034D2) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x0034D4) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0) + 11)));  /*~ move.b 11(a0),d0 */
    QV_AT(0x0034D8) qv_wr<uint16_t>(rt, A(2) + 6, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,6(a2) */
    QV_AT(0x0034DC) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x0034DE) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0) + 13)));  /*~ move.b 13(a0),d0 */
    QV_AT(0x0034E2) qv_wr<uint16_t>(rt, A(2) + 8, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,8(a2) */
    QV_AT(0x0034E6) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x0034E8) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0) + 15)));  /*~ move.b 15(a0),d0 */
    QV_AT(0x0034EC) qv_wr<uint16_t>(rt, A(2) + 10, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,10(a2) */
    QV_AT(0x0034F0) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x0034F2) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0) + 17)));  /*~ move.b 17(a0),d0 */
    QV_AT(0x0034F6) qv_wr<uint16_t>(rt, A(2) + 12, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,12(a2) */
    QV_AT(0x0034FA) SET_A(2, A(2) + 16);  /*~ lea 16(a2),a2 */
    QV_AT(0x0034FE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D152)));  /*~ move.w $10D152,d0 */
    QV_AT(0x003504) qv_btst<uint32_t>(c, D(0), D(7));  /*~ btst d7,d0 */
    QV_AT(0x003506) QV_BCC(qv_cond(c, QV_CC_NE), 0x003506, 0x00365E);  /*~ bne.w $365E */
    // step: its 80 vehicle bytes to the staging record
    QV_AT(0x00350A) SET_A(0, A(6) + 18);  /*~ lea 18(a6),a0 */
    QV_AT(0x00350E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003510) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003512) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003514) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003516) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003518) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00351A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00351C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00351E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003520) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003522) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003524) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003526) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003528) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00352A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00352C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00352E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003530) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003532) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003534) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003536) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003538) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00353A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00353C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00353E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003540) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003542) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003544) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003546) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003548) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00354A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00354C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00354E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003550) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003552) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003554) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003556) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003558) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00355A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00355C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00355E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003560) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003562) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003564) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003566) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003568) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00356A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00356C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00356E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003570) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003572) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003574) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003576) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003578) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00357A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00357C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00357E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003580) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003582) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003584) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003586) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003588) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00358A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00358C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00358E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003590) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003592) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003594) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003596) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003598) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00359A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00359C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00359E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035A0) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035A2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035A4) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035A6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035A8) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035AA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035AC) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035AE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035B0) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035B2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035B4) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035B6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035B8) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035BA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035BC) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035BE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035C0) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035C2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035C4) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035C6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035C8) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035CA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035CC) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035CE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035D0) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035D2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035D4) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035D6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035D8) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035DA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035DC) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035DE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035E0) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035E2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035E4) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035E6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035E8) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035EA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035EC) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035EE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035F0) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035F2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035F4) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035F6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035F8) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035FA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x0035FC) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x0035FE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003600) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003602) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003604) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003606) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003608) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00360A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00360C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00360E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003610) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003612) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003614) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003616) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003618) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00361A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00361C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00361E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003620) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003622) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003624) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003626) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003628) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00362A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00362C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00362E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003630) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003632) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003634) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003636) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003638) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00363A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00363C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00363E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003640) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003642) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003644) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x003646) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x003648) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    QV_AT(0x00364A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d1 */
    QV_AT(0x00364C) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, DB(1)));
                    SET_A(1, A(1) + 1);  /*~ move.b d1,(a1)+ */
    // step: arrival count unchanged, or the record and bytes again
    QV_AT(0x00364E) qv_cmp<uint8_t>(c, qv_rd<uint8_t>(rt, A(6) + 1), DB(3));  /*~ cmp.b 1(a6),d3 */
    QV_AT(0x003652) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003652, 0x00365E);  /*~ beq.s $365E */
    QV_AT(0x003654) SET_DW(0, qv_move<uint16_t>(c, DW(7)));  /*~ move.w d7,d0 */
    QV_AT(0x003656) SET_D(1, qv_moveq(c, 16));  /*~ moveq #16,d1 */
    QV_AT(0x003658) SET_A(2, A(2) - qv_sx16(DW(1)));  /*~ suba.w d1,a2 */
    QV_AT(0x00365A) QV_GOTO(0x00365A, 0x0034B8);  /*~ bra.w $34B8 */
    // step: next cabinet
    QV_AT(0x00365E) SET_A(6, A(6) + 0x100);  /*~ lea $100(a6),a6 */
    QV_AT(0x003662) SET_A(5, A(5) + qv_sx16(DW(5)));  /*~ adda.w d5,a5 */
    QV_AT(0x003664) SET_A(3, A(3) + qv_sx16(DW(5)));  /*~ adda.w d5,a3 */
    QV_AT(0x003666) SET_DW(7, qv_add<uint16_t>(c, 1, DW(7)));  /*~ addq.w #1,d7 */
    QV_AT(0x003668) qv_cmp<uint16_t>(c, 16, DW(7));  /*~ cmpi.w #16,d7 */
    QV_AT(0x00366C) QV_BCC(qv_cond(c, QV_CC_NE), 0x00366C, 0x003230);  /*~ bne.w $3230 */
    QV_AT(0x003670) QV_RTS(0x003670);  // rts
    QV_END(slave_link_frame)
}

namespace {

const uint32_t slave_link_frame_cases[] = {
    0x003188, 0x00318E, 0x003190, 0x003192, 0x003194, 0x003196, 0x003198, 0x00319E, 0x0031A2, 0x0031A6,
    0x0031A8, 0x0031AC, 0x0031B0, 0x0031B6, 0x0031B8, 0x0031BC, 0x0031BE, 0x0031C2, 0x0031C4, 0x0031C8,
    0x0031CA, 0x0031CE, 0x0031D4, 0x0031D6, 0x0031D8, 0x0031DA, 0x0031DC, 0x0031DE, 0x0031E2, 0x0031E8,
    0x0031EE, 0x0031F0, 0x0031F2, 0x0031F4, 0x0031F6, 0x0031FA, 0x0031FC, 0x003200, 0x003204, 0x00320A,
    0x00320E, 0x003212, 0x003218, 0x00321E, 0x003224, 0x00322A, 0x003230, 0x003236, 0x003238, 0x00323A,
    0x00323C, 0x003240, 0x003244, 0x003246, 0x003248, 0x00324E, 0x003250, 0x003256, 0x003258, 0x00325E,
    0x003260, 0x003266, 0x003268, 0x00326E, 0x003270, 0x003276, 0x003278, 0x00327A, 0x00327C, 0x00327E,
    0x003280, 0x003284, 0x003286, 0x003288, 0x00328A, 0x00328C, 0x00328E, 0x003292, 0x003294, 0x003296,
    0x003298, 0x00329A, 0x00329C, 0x0032A0, 0x0032A2, 0x0032A4, 0x0032A6, 0x0032A8, 0x0032AA, 0x0032AE,
    0x0032B0, 0x0032B2, 0x0032B4, 0x0032B6, 0x0032B8, 0x0032BC, 0x0032BE, 0x0032C0, 0x0032C2, 0x0032C4,
    0x0032C6, 0x0032CA, 0x0032CC, 0x0032CE, 0x0032D0, 0x0032D2, 0x0032D4, 0x0032D8, 0x0032DA, 0x0032DC,
    0x0032DE, 0x0032E0, 0x0032E2, 0x0032E6, 0x0032E8, 0x0032EA, 0x0032EC, 0x0032EE, 0x0032F0, 0x0032F4,
    0x0032F6, 0x0032F8, 0x0032FA, 0x0032FC, 0x0032FE, 0x003302, 0x003304, 0x003306, 0x003308, 0x00330A,
    0x00330C, 0x003310, 0x003312, 0x003314, 0x003316, 0x003318, 0x00331A, 0x00331E, 0x003320, 0x003322,
    0x003324, 0x003326, 0x003328, 0x00332C, 0x00332E, 0x003330, 0x003332, 0x003334, 0x003336, 0x00333A,
    0x00333C, 0x00333E, 0x003340, 0x003342, 0x003344, 0x003348, 0x00334A, 0x00334C, 0x00334E, 0x003350,
    0x003352, 0x003356, 0x003358, 0x00335A, 0x00335C, 0x00335E, 0x003360, 0x003364, 0x003366, 0x003368,
    0x00336A, 0x00336C, 0x00336E, 0x003372, 0x003374, 0x003376, 0x003378, 0x00337A, 0x00337C, 0x003380,
    0x003382, 0x003384, 0x003386, 0x003388, 0x00338A, 0x00338E, 0x003390, 0x003392, 0x003394, 0x003396,
    0x003398, 0x00339C, 0x00339E, 0x0033A0, 0x0033A2, 0x0033A4, 0x0033A6, 0x0033AA, 0x0033AC, 0x0033AE,
    0x0033B0, 0x0033B2, 0x0033B4, 0x0033B8, 0x0033BA, 0x0033BC, 0x0033BE, 0x0033C0, 0x0033C2, 0x0033C6,
    0x0033C8, 0x0033CA, 0x0033CC, 0x0033CE, 0x0033D0, 0x0033D4, 0x0033D6, 0x0033D8, 0x0033DA, 0x0033DC,
    0x0033DE, 0x0033E2, 0x0033E4, 0x0033E6, 0x0033E8, 0x0033EA, 0x0033EC, 0x0033F0, 0x0033F2, 0x0033F4,
    0x0033F6, 0x0033F8, 0x0033FA, 0x0033FE, 0x003400, 0x003402, 0x003404, 0x003406, 0x003408, 0x00340C,
    0x00340E, 0x003410, 0x003412, 0x003414, 0x003416, 0x00341A, 0x00341C, 0x00341E, 0x003420, 0x003422,
    0x003424, 0x003428, 0x00342A, 0x00342C, 0x00342E, 0x003430, 0x003432, 0x003436, 0x003438, 0x00343A,
    0x00343C, 0x00343E, 0x003440, 0x003444, 0x003446, 0x003448, 0x00344A, 0x00344C, 0x00344E, 0x003452,
    0x003454, 0x003456, 0x003458, 0x00345A, 0x00345C, 0x003460, 0x003462, 0x003464, 0x003466, 0x003468,
    0x00346A, 0x00346E, 0x003470, 0x003472, 0x003474, 0x003476, 0x003478, 0x00347C, 0x00347E, 0x003480,
    0x003482, 0x003484, 0x003486, 0x00348A, 0x00348C, 0x00348E, 0x003490, 0x003492, 0x003494, 0x003498,
    0x00349A, 0x00349C, 0x00349E, 0x0034A0, 0x0034A2, 0x0034A6, 0x0034A8, 0x0034AC, 0x0034B2, 0x0034B4,
    0x0034B8, 0x0034BA, 0x0034BC, 0x0034BE, 0x0034C0, 0x0034C2, 0x0034C4, 0x0034C8, 0x0034CA, 0x0034CE,
    0x0034D2, 0x0034D4, 0x0034D8, 0x0034DC, 0x0034DE, 0x0034E2, 0x0034E6, 0x0034E8, 0x0034EC, 0x0034F0,
    0x0034F2, 0x0034F6, 0x0034FA, 0x0034FE, 0x003504, 0x003506, 0x00350A, 0x00350E, 0x003510, 0x003512,
    0x003514, 0x003516, 0x003518, 0x00351A, 0x00351C, 0x00351E, 0x003520, 0x003522, 0x003524, 0x003526,
    0x003528, 0x00352A, 0x00352C, 0x00352E, 0x003530, 0x003532, 0x003534, 0x003536, 0x003538, 0x00353A,
    0x00353C, 0x00353E, 0x003540, 0x003542, 0x003544, 0x003546, 0x003548, 0x00354A, 0x00354C, 0x00354E,
    0x003550, 0x003552, 0x003554, 0x003556, 0x003558, 0x00355A, 0x00355C, 0x00355E, 0x003560, 0x003562,
    0x003564, 0x003566, 0x003568, 0x00356A, 0x00356C, 0x00356E, 0x003570, 0x003572, 0x003574, 0x003576,
    0x003578, 0x00357A, 0x00357C, 0x00357E, 0x003580, 0x003582, 0x003584, 0x003586, 0x003588, 0x00358A,
    0x00358C, 0x00358E, 0x003590, 0x003592, 0x003594, 0x003596, 0x003598, 0x00359A, 0x00359C, 0x00359E,
    0x0035A0, 0x0035A2, 0x0035A4, 0x0035A6, 0x0035A8, 0x0035AA, 0x0035AC, 0x0035AE, 0x0035B0, 0x0035B2,
    0x0035B4, 0x0035B6, 0x0035B8, 0x0035BA, 0x0035BC, 0x0035BE, 0x0035C0, 0x0035C2, 0x0035C4, 0x0035C6,
    0x0035C8, 0x0035CA, 0x0035CC, 0x0035CE, 0x0035D0, 0x0035D2, 0x0035D4, 0x0035D6, 0x0035D8, 0x0035DA,
    0x0035DC, 0x0035DE, 0x0035E0, 0x0035E2, 0x0035E4, 0x0035E6, 0x0035E8, 0x0035EA, 0x0035EC, 0x0035EE,
    0x0035F0, 0x0035F2, 0x0035F4, 0x0035F6, 0x0035F8, 0x0035FA, 0x0035FC, 0x0035FE, 0x003600, 0x003602,
    0x003604, 0x003606, 0x003608, 0x00360A, 0x00360C, 0x00360E, 0x003610, 0x003612, 0x003614, 0x003616,
    0x003618, 0x00361A, 0x00361C, 0x00361E, 0x003620, 0x003622, 0x003624, 0x003626, 0x003628, 0x00362A,
    0x00362C, 0x00362E, 0x003630, 0x003632, 0x003634, 0x003636, 0x003638, 0x00363A, 0x00363C, 0x00363E,
    0x003640, 0x003642, 0x003644, 0x003646, 0x003648, 0x00364A, 0x00364C, 0x00364E, 0x003652, 0x003654,
    0x003656, 0x003658, 0x00365A, 0x00365E, 0x003662, 0x003664, 0x003666, 0x003668, 0x00366C, 0x003670,
};

}  // namespace

extern const qv_fn_desc slave_link_frame_fns[];
extern const uint32_t slave_link_frame_fns_n;
const qv_fn_desc slave_link_frame_fns[] = {
    {"slave_link_frame", 0x003188, 0x003670, 510, slave_link_frame, slave_link_frame_cases,
     std::size(slave_link_frame_cases)},
};
const uint32_t slave_link_frame_fns_n = std::size(slave_link_frame_fns);
