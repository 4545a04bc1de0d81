// Sound requests: the main loop's sound step and the clear of the request
// flags.
//
// master_sound_flags (work RAM 0x102000-0x102104): a flag word every 8 bytes,
// raised (non-zero) by the game routines during a frame. Once per frame
// master_sound_send turns the raised flags into at most one request per slot
// of master_sound_slots: a long 0x00NN00CC written at a slot address A of the
// dual-port RAM (code NN at A + 1, control byte CC at A + 3), in three
// priority chains (slots 0xA00834, 0xA00838, 0xA0083C, with the first pickup
// of a stage going to 0xA0043C) and then the flags of 0xA00438, 0xA0023C and
// 0xA0043C. The control words 0x102100 (master_pickup_count) and 0x102104
// (master_sound_count_834) open their slots while they read 1.
// master_sound_flags_clear lowers the 18 flags at the start of each frame;
// the request long 0x10200C, the word 0x102062 and the control words stay.
#include <iterator>

#include "cpu68k/qv_kit.h"

// A raised FLAG writes the request long REQ to SLOT and ends the chain at END;
// else on at NXT, the next flag of the chain.
#define SOUND_FLAG(B, P, FLAG, REQ, SLOT, NXT, NXTL, END, ENDL) \
    QV_AT(B) qv_tst_at<uint16_t>(rt, FLAG); /*~ tst.w FLAG */ \
    QV_ATL(B + 0x06, P##_06) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x06, NXT, NXTL); /*~ beq.s NXT */ \
    QV_ATL(B + 0x08, P##_08) qv_move_at<uint32_t>(rt, SLOT, uint32_t(REQ)); /*~ move.l #REQ,SLOT */ \
    QV_ATL(B + 0x12, P##_12) QV_GOTOL(B + 0x12, END, ENDL); /*~ bra.s END */ \
    /* end */

uint32_t master_sound_send(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008A70)
    QV_AT(0x008A70) QV_JSR(0x008A70, 0x008A74, 0x008A7E);                                            /*~ bsr.w $8A7E */
    QV_AT(0x008A74) QV_JSR(0x008A74, 0x008A78, 0x008BB4);                                            /*~ bsr.w $8BB4 */
    QV_AT(0x008A78) QV_JSR(0x008A78, 0x008A7C, 0x008C1A);                                            /*~ bsr.w $8C1A */
    QV_AT(0x008A7C) QV_RTS(0x008A7C);                                                                // rts
    QV_END(master_sound_send)
}

uint32_t master_sound_requests_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008A7E)
    QV_AT(0x008A7E) qv_tst_at<uint16_t>(rt, 0x102048);                                               /*~ tst.w $102048 */
    QV_AT(0x008A84) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008A84, 0x008A94);                                /*~ beq.s $8A94 */
    QV_AT(0x008A86) qv_move_at<uint32_t>(rt, 0xA00834, 0x000B0040u);                                 /*~ move.l #$B0040,$A00834 */
    QV_AT(0x008A90) QV_GOTO(0x008A90, 0x008B14);                                                     /*~ bra.w $8B14 */
    QV_AT(0x008A94) qv_tst_at<uint16_t>(rt, 0x102058);                                               /*~ tst.w $102058 */
    QV_AT(0x008A9A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008A9A, 0x008AAA);                                /*~ beq.s $8AAA */
    QV_AT(0x008A9C) qv_move_at<uint32_t>(rt, 0xA00834, 0x00050040u);                                 /*~ move.l #$50040,$A00834 */
    QV_AT(0x008AA6) QV_GOTO(0x008AA6, 0x008B14);                                                     /*~ bra.w $8B14 */
    QV_AT(0x008AAA) qv_tst_at<uint16_t>(rt, 0x102000);                                               /*~ tst.w $102000 */
    QV_AT(0x008AB0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008AB0, 0x008AE6);                                /*~ beq.s $8AE6 */
    QV_AT(0x008AB2) qv_cmpi_at<uint16_t>(rt, 0x1, 0x102104);                                         /*~ cmpi.w #1,$102104 */
    QV_AT(0x008ABA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008ABA, 0x008AD8);                                /*~ beq.s $8AD8 */
    QV_AT(0x008ABC) qv_cmpi_at<uint8_t>(rt, 0x1, 0xA00835);                                          /*~ cmpi.b #1,$A00835 */
    QV_AT(0x008AC4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008AC4, 0x008AD8);                                /*~ beq.s $8AD8 */
    QV_AT(0x008AC6) qv_cmpi_at<uint8_t>(rt, 0x26, 0xA00835);                                         /*~ cmpi.b #$26,$A00835 */
    QV_AT(0x008ACE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008ACE, 0x008AD8);                                /*~ beq.s $8AD8 */
    QV_AT(0x008AD0) qv_tst_at<uint8_t>(rt, 0xA00837);                                                /*~ tst.b $A00837 */
    QV_AT(0x008AD6) QV_BCC(qv_cond(c, QV_CC_NE), 0x008AD6, 0x008B14);                                /*~ bne.s $8B14 */
    QV_AT(0x008AD8) qv_move_at<uint32_t>(rt, 0xA00834, 0x00010040u);                                 /*~ move.l #$10040,$A00834 */
    QV_AT(0x008AE2) QV_GOTO(0x008AE2, 0x008B14);                                                     /*~ bra.w $8B14 */
    QV_AT(0x008AE6) qv_tst_at<uint16_t>(rt, 0x102068);                                               /*~ tst.w $102068 */
    QV_AT(0x008AEC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008AEC, 0x008B14);                                /*~ beq.s $8B14 */
    QV_AT(0x008AEE) qv_cmpi_at<uint16_t>(rt, 0x1, 0x102104);                                         /*~ cmpi.w #1,$102104 */
    QV_AT(0x008AF6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008AF6, 0x008B0A);                                /*~ beq.s $8B0A */
    QV_AT(0x008AF8) qv_cmpi_at<uint8_t>(rt, 0x26, 0xA00835);                                         /*~ cmpi.b #$26,$A00835 */
    QV_AT(0x008B00) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008B00, 0x008B0A);                                /*~ beq.s $8B0A */
    QV_AT(0x008B02) qv_tst_at<uint8_t>(rt, 0xA00837);                                                /*~ tst.b $A00837 */
    QV_AT(0x008B08) QV_BCC(qv_cond(c, QV_CC_NE), 0x008B08, 0x008B14);                                /*~ bne.s $8B14 */
    QV_AT(0x008B0A) qv_move_at<uint32_t>(rt, 0xA00834, 0x00260040u);                                 /*~ move.l #$260040,$A00834 */
    // step: slot 0xA00838: flags 0x102040, 0x102038 (first pickup to 0xA0043C), 0x102018
    SOUND_FLAG(0x008B14, sound_flag_008B14, 0x102040, 0x000D0040, 0xA00838, 0x008B28, L_0x008B28, 0x008B64, L_0x008B64)
    QV_AT(0x008B28) qv_tst_at<uint16_t>(rt, 0x102038);                                               /*~ tst.w $102038 */
    QV_AT(0x008B2E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008B2E, 0x008B52);                                /*~ beq.s $8B52 */
    QV_AT(0x008B30) qv_cmpi_at<uint16_t>(rt, 0x1, 0x102100);                                         /*~ cmpi.w #1,$102100 */
    QV_AT(0x008B38) QV_BCC(qv_cond(c, QV_CC_NE), 0x008B38, 0x008B46);                                /*~ bne.s $8B46 */
    QV_AT(0x008B3A) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00270040u);                                 /*~ move.l #$270040,$A0043C */
    QV_AT(0x008B44) QV_GOTO(0x008B44, 0x008B64);                                                     /*~ bra.s $8B64 */
    QV_AT(0x008B46) qv_move_at<uint32_t>(rt, 0xA00838, 0x00070040u);                                 /*~ move.l #$70040,$A00838 */
    QV_AT(0x008B50) QV_GOTO(0x008B50, 0x008B64);                                                     /*~ bra.s $8B64 */
    QV_AT(0x008B52) qv_tst_at<uint16_t>(rt, 0x102018);                                               /*~ tst.w $102018 */
    QV_AT(0x008B58) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008B58, 0x008B64);                                /*~ beq.s $8B64 */
    QV_AT(0x008B5A) qv_move_at<uint32_t>(rt, 0xA00838, 0x00160040u);                                 /*~ move.l #$160040,$A00838 */
    // step: slot 0xA0083C: flags 0x102080, 0x102030, 0x102028, 0x102060
    SOUND_FLAG(0x008B64, sound_flag_008B64, 0x102080, 0x000A0040, 0xA0083C, 0x008B78, L_0x008B78, 0x008BB2, L_0x008BB2)
    SOUND_FLAG(0x008B78, sound_flag_008B78, 0x102030, 0x000E0040, 0xA0083C, 0x008B8C, L_0x008B8C, 0x008BB2, L_0x008BB2)
    SOUND_FLAG(0x008B8C, sound_flag_008B8C, 0x102028, 0x000A0040, 0xA0083C, 0x008BA0, L_0x008BA0, 0x008BB2, L_0x008BB2)
    QV_AT(0x008BA0) qv_tst_at<uint16_t>(rt, 0x102060);                                               /*~ tst.w $102060 */
    QV_AT(0x008BA6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008BA6, 0x008BB2);                                /*~ beq.s $8BB2 */
    QV_AT(0x008BA8) qv_move_at<uint32_t>(rt, 0xA0083C, 0x00250040u);                                 /*~ move.l #$250040,$A0083C */
    QV_AT(0x008BB2) QV_RTS(0x008BB2);                                                                // rts
    QV_END(master_sound_requests_a)
}

uint32_t master_sound_requests_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008BB4)
    // step: slot 0xA00438: the stored long of flag 0x102008, else 0x2C of flag 0x102010
    QV_AT(0x008BB4) qv_tst_at<uint16_t>(rt, 0x102008);                                               /*~ tst.w $102008 */
    QV_AT(0x008BBA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008BBA, 0x008BCA);                                /*~ beq.s $8BCA */
    QV_AT(0x008BBC) qv_copy_at<uint32_t>(rt, 0x10200C, 0xA00438);                                    /*~ move.l $10200C,$A00438 */
    QV_AT(0x008BC6) QV_GOTO(0x008BC6, 0x008BDC);                                                     /*~ bra.w $8BDC */
    QV_AT(0x008BCA) qv_tst_at<uint16_t>(rt, 0x102010);                                               /*~ tst.w $102010 */
    QV_AT(0x008BD0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008BD0, 0x008BDC);                                /*~ beq.s $8BDC */
    QV_AT(0x008BD2) qv_move_at<uint32_t>(rt, 0xA00438, 0x002C0040u);                                 /*~ move.l #$2C0040,$A00438 */
    // step: slot 0xA0023C: flag 0x102020, control byte 0 while the flag is negative
    QV_AT(0x008BDC) qv_tst_at<uint16_t>(rt, 0x102020);                                               /*~ tst.w $102020 */
    QV_AT(0x008BE2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008BE2, 0x008BFC);                                /*~ beq.s $8BFC */
    QV_AT(0x008BE4) QV_BCC(qv_cond(c, QV_CC_MI), 0x008BE4, 0x008BF2);                                /*~ bmi.s $8BF2 */
    QV_AT(0x008BE6) qv_move_at<uint32_t>(rt, 0xA0023C, 0x000C0040u);                                 /*~ move.l #$C0040,$A0023C */
    QV_AT(0x008BF0) QV_GOTO(0x008BF0, 0x008BFC);                                                     /*~ bra.s $8BFC */
    QV_AT(0x008BF2) qv_move_at<uint32_t>(rt, 0xA0023C, 0x000C0000u);                                 /*~ move.l #$C0000,$A0023C */
    // step: slot 0xA0043C: flag 0x102050 unless the control byte reads 0x80
    QV_AT(0x008BFC) qv_tst_at<uint16_t>(rt, 0x102050);                                               /*~ tst.w $102050 */
    QV_AT(0x008C02) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008C02, 0x008C18);                                /*~ beq.s $8C18 */
    QV_AT(0x008C04) qv_cmpi_at<uint8_t>(rt, 0x80, 0xA0043F);                                         /*~ cmpi.b #$80,$A0043F */
    QV_AT(0x008C0C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008C0C, 0x008C18);                                /*~ beq.s $8C18 */
    QV_AT(0x008C0E) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00160040u);                                 /*~ move.l #$160040,$A0043C */
    QV_AT(0x008C18) QV_RTS(0x008C18);                                                                // rts
    QV_END(master_sound_requests_b)
}

uint32_t master_sound_nop(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008C1A)
    QV_AT(0x008C1A) QV_RTS(0x008C1A);                                                                // rts
    QV_END(master_sound_nop)
}

uint32_t master_sound_flags_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008C1C)
    QV_AT(0x008C1C) SET_A(0, 0x102000);                                                              /*~ lea $102000,a0 */
    QV_AT(0x008C22) SET_DW(7, qv_move<uint16_t>(c, 15));                                             /*~ move.w #15,d7 */
    QV_AT(0x008C26) qv_wr<uint16_t>(rt, A(0), qv_clr<uint16_t>(c));                                  /*~ clr.w (a0) */
    QV_AT(0x008C28) SET_A(0, A(0) + 8);                                                              /*~ adda.l #8,a0 */
    QV_AT(0x008C2E) QV_DBCC(QV_CC_F, 7, 0x008C2E, 0x008C26);                                         /*~ dbra d7,$8C26 */
    QV_AT(0x008C32) SET_A(0, 0x102080);                                                              /*~ lea $102080,a0 */
    QV_AT(0x008C38) SET_DW(7, qv_move<uint16_t>(c, 1));                                              /*~ move.w #1,d7 */
    QV_AT(0x008C3C) qv_wr<uint16_t>(rt, A(0), qv_clr<uint16_t>(c));                                  /*~ clr.w (a0) */
    QV_AT(0x008C3E) SET_A(0, A(0) + 8);                                                              /*~ adda.l #8,a0 */
    QV_AT(0x008C44) QV_DBCC(QV_CC_F, 7, 0x008C44, 0x008C3C);                                         /*~ dbra d7,$8C3C */
    QV_AT(0x008C48) QV_RTS(0x008C48);                                                                // rts
    QV_END(master_sound_flags_clear)
}

namespace {
const uint32_t master_sound_send_cases[] = {
    0x008A70, 0x008A74, 0x008A78, 0x008A7C,
};
const uint32_t master_sound_requests_a_cases[] = {
    0x008A7E, 0x008A84, 0x008A86, 0x008A90, 0x008A94, 0x008A9A, 0x008A9C, 0x008AA6,
    0x008AAA, 0x008AB0, 0x008AB2, 0x008ABA, 0x008ABC, 0x008AC4, 0x008AC6, 0x008ACE,
    0x008AD0, 0x008AD6, 0x008AD8, 0x008AE2, 0x008AE6, 0x008AEC, 0x008AEE, 0x008AF6,
    0x008AF8, 0x008B00, 0x008B02, 0x008B08, 0x008B0A, 0x008B14, 0x008B1A, 0x008B1C,
    0x008B26, 0x008B28, 0x008B2E, 0x008B30, 0x008B38, 0x008B3A, 0x008B44, 0x008B46,
    0x008B50, 0x008B52, 0x008B58, 0x008B5A, 0x008B64, 0x008B6A, 0x008B6C, 0x008B76,
    0x008B78, 0x008B7E, 0x008B80, 0x008B8A, 0x008B8C, 0x008B92, 0x008B94, 0x008B9E,
    0x008BA0, 0x008BA6, 0x008BA8, 0x008BB2,
};
const uint32_t master_sound_requests_b_cases[] = {
    0x008BB4, 0x008BBA, 0x008BBC, 0x008BC6, 0x008BCA, 0x008BD0, 0x008BD2, 0x008BDC,
    0x008BE2, 0x008BE4, 0x008BE6, 0x008BF0, 0x008BF2, 0x008BFC, 0x008C02, 0x008C04,
    0x008C0C, 0x008C0E, 0x008C18,
};
const uint32_t master_sound_nop_cases[] = {
    0x008C1A,
};
const uint32_t master_sound_flags_clear_cases[] = {
    0x008C1C, 0x008C22, 0x008C26, 0x008C28, 0x008C2E, 0x008C32, 0x008C38, 0x008C3C,
    0x008C3E, 0x008C44, 0x008C48,
};
}  // namespace

extern const qv_fn_desc master_sound_fns[] = {
    {"master_sound_send", 0x008A70, 0x008A7C, 4, master_sound_send, master_sound_send_cases, std::size(master_sound_send_cases)},
    {"master_sound_requests_a", 0x008A7E, 0x008BB2, 60, master_sound_requests_a, master_sound_requests_a_cases, std::size(master_sound_requests_a_cases)},
    {"master_sound_requests_b", 0x008BB4, 0x008C18, 19, master_sound_requests_b, master_sound_requests_b_cases, std::size(master_sound_requests_b_cases)},
    {"master_sound_nop", 0x008C1A, 0x008C1A, 1, master_sound_nop, master_sound_nop_cases, std::size(master_sound_nop_cases)},
    {"master_sound_flags_clear", 0x008C1C, 0x008C48, 11, master_sound_flags_clear, master_sound_flags_clear_cases, std::size(master_sound_flags_clear_cases)},
};
extern const uint32_t master_sound_fns_n = std::size(master_sound_fns);
