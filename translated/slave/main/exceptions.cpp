// The slave's exception routines and its error monitor: the stubs its
// exception vectors point to (each stores its own marker long at 0x664), the
// retry entry, the stack dump, the register save with its word swap, and the
// monitor that waits for a command word and jumps through its table. Every
// location they write lies in the slave program ROM, where the board drops
// the slave's writes; nothing in this system raises the exceptions that lead
// here.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"


uint32_t slave_error_handler(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000100)
    // step: a stacked PC inside this code returns at once
    QV_AT(0x000100) qv_cmp<uint32_t>(c, 0x100, qv_rd<uint32_t>(rt, A(7) + 2));  /*~ cmpi.l #$100,2(a7) */
    QV_AT(0x000108) QV_BCC(qv_cond(c, QV_CC_MI), 0x000108, 0x00011A);  /*~ bmi.w $11A */
    QV_AT(0x00010C) qv_cmp<uint32_t>(c, 0x606, qv_rd<uint32_t>(rt, A(7) + 2));  /*~ cmpi.l #$606,2(a7) */
    QV_AT(0x000114) QV_BCC(qv_cond(c, QV_CC_PL), 0x000114, 0x00011A);  /*~ bpl.w $11A */
    QV_AT(0x000118) QV_RTE();  // rte
    QV_AT(0x00011A) qv_wr<uint8_t>(rt, 0x0006E0, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, 0x0006E0), 0));  /*~ bclr #0,$6E0 */
    // step: the exception frame's words, the registers and control registers saved
    QV_AT(0x000122) qv_wr<uint16_t>(rt, 0x00060C, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$60C */
    QV_AT(0x000128) qv_wr<uint16_t>(rt, 0x00060A, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$60A */
    QV_AT(0x00012E) qv_wr<uint16_t>(rt, 0x000608, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$608 */
    QV_AT(0x000134) qv_wr<uint16_t>(rt, 0x0006E2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6E2 */
    QV_AT(0x00013A) qv_andi_sr(rt, 0xFEFF);  // andi.w #$FEFF,sr
    QV_AT(0x00013E) qv_movem_store<uint32_t>(rt, 0xFFFF, 0x000610);  // movem.l d0-d7/a0-a7,$610
    QV_AT(0x000146) SET_A(0, qv_movec_from(c, 0x000));  /*~ movec sfc,a0 */
    QV_AT(0x00014A) qv_wr<uint32_t>(rt, 0x00065C, A(0));  /*~ move.l a0,$65C */
    QV_AT(0x000150) SET_A(0, qv_movec_from(c, 0x001));  /*~ movec dfc,a0 */
    QV_AT(0x000154) qv_wr<uint32_t>(rt, 0x000660, A(0));  /*~ move.l a0,$660 */
    QV_AT(0x00015A) SET_A(0, qv_movec_from(c, 0x801));  /*~ movec vbr,a0 */
    QV_AT(0x00015E) qv_wr<uint32_t>(rt, 0x000658, A(0));  /*~ move.l a0,$658 */
    QV_AT(0x000164) SET_A(0, qv_move_from_usp(c));  // move usp,a0
    QV_AT(0x000166) qv_wr<uint32_t>(rt, 0x000650, A(0));  /*~ move.l a0,$650 */
    QV_AT(0x00016C) QV_GOTO(0x00016C, 0x000180);  /*~ bra.s $180 (the 18 bytes after it never run) */
    QV_AT(0x000180) SET_A(6, 0x00018C);  /*~ lea $18C.w,a6 */
    QV_AT(0x000184) ;  /*~ nop */
    QV_AT(0x000186) QV_JMP(0x000186, 0x000490);  /*~ jmp $490.w */
    QV_END(slave_error_handler)
}

uint32_t slave_error_to_monitor(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00018C)
    QV_AT(0x00018C) QV_JMP(0x00018C, 0x000458);  /*~ jmp $458.w */
    QV_END(slave_error_to_monitor)
}

uint32_t slave_error_dump(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000190)
    QV_AT(0x000190) qv_wr<uint16_t>(rt, 0x0006EC, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6EC */
    QV_AT(0x000196) qv_wr<uint16_t>(rt, 0x0006EE, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6EE */
    QV_AT(0x00019C) qv_wr<uint16_t>(rt, 0x0006F0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6F0 */
    QV_AT(0x0001A2) qv_wr<uint16_t>(rt, 0x0006F2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6F2 */
    QV_AT(0x0001A8) qv_wr<uint16_t>(rt, 0x0006F4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6F4 */
    QV_AT(0x0001AE) qv_wr<uint16_t>(rt, 0x0006F6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6F6 */
    QV_AT(0x0001B4) qv_wr<uint16_t>(rt, 0x0006F8, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6F8 */
    QV_AT(0x0001BA) qv_wr<uint16_t>(rt, 0x0006FA, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6FA */
    QV_AT(0x0001C0) qv_wr<uint16_t>(rt, 0x0006FC, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6FC */
    QV_AT(0x0001C6) qv_wr<uint16_t>(rt, 0x0006FE, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$6FE */
    QV_AT(0x0001CC) qv_wr<uint16_t>(rt, 0x000700, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$700 */
    QV_AT(0x0001D2) qv_wr<uint16_t>(rt, 0x000702, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$702 */
    QV_AT(0x0001D8) qv_wr<uint16_t>(rt, 0x000704, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$704 */
    QV_AT(0x0001DE) qv_wr<uint16_t>(rt, 0x000706, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$706 */
    QV_AT(0x0001E4) qv_wr<uint16_t>(rt, 0x000708, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$708 */
    QV_AT(0x0001EA) qv_wr<uint16_t>(rt, 0x00070A, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$70A */
    QV_AT(0x0001F0) qv_wr<uint16_t>(rt, 0x00070C, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$70C */
    QV_AT(0x0001F6) qv_wr<uint16_t>(rt, 0x00070E, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$70E */
    QV_AT(0x0001FC) qv_wr<uint16_t>(rt, 0x000710, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$710 */
    QV_AT(0x000202) qv_wr<uint16_t>(rt, 0x000712, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$712 */
    QV_AT(0x000208) qv_wr<uint16_t>(rt, 0x000714, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$714 */
    QV_AT(0x00020E) qv_wr<uint16_t>(rt, 0x000716, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$716 */
    QV_AT(0x000214) qv_wr<uint16_t>(rt, 0x000718, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$718 */
    QV_AT(0x00021A) qv_wr<uint16_t>(rt, 0x00071A, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$71A */
    QV_AT(0x000220) qv_wr<uint16_t>(rt, 0x00071C, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7))));
                    SET_A(7, A(7) + 2);  /*~ move.w (a7)+,$71C */
    QV_AT(0x000226) QV_JMP(0x000226, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_dump)
}

uint32_t slave_error_retry(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00022A)
    QV_AT(0x00022A) qv_wr<uint8_t>(rt, 0x0006E0, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, 0x0006E0), 0));  /*~ bset #0,$6E0 */
    QV_AT(0x000232) qv_wr<uint32_t>(rt, A(7) + 2, qv_sub<uint32_t>(c, 2, qv_rd<uint32_t>(rt, A(7) + 2)));  // subq.l #2,2(a7)
    QV_AT(0x000236) QV_JMP(0x000236, 0x000122);  /*~ jmp $122.w */
    QV_END(slave_error_retry)
}

uint32_t slave_error_stub_23a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00023A)
    QV_AT(0x00023A) qv_move_at<uint32_t>(rt, 0x000664, 0x000248);  // move.l #$248,$664
    QV_AT(0x000244) QV_JMP(0x000244, 0x000190);  /*~ jmp $190.w */
    QV_END(slave_error_stub_23a)
}

uint32_t slave_error_stub_258(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000258)
    QV_AT(0x000258) qv_move_at<uint32_t>(rt, 0x000664, 0x000266);  // move.l #$266,$664
    QV_AT(0x000262) QV_JMP(0x000262, 0x000190);  /*~ jmp $190.w */
    QV_END(slave_error_stub_258)
}

uint32_t slave_error_stub_27a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00027A)
    QV_AT(0x00027A) qv_move_at<uint32_t>(rt, 0x000664, 0x000288);  // move.l #$288,$664
    QV_AT(0x000284) QV_JMP(0x000284, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_stub_27a)
}

uint32_t slave_error_stub_2a2(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0002A2)
    QV_AT(0x0002A2) qv_move_at<uint32_t>(rt, 0x000664, 0x0002B0);  // move.l #$2B0,$664
    QV_AT(0x0002AC) QV_JMP(0x0002AC, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_stub_2a2)
}

uint32_t slave_error_stub_2c2(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0002C2)
    QV_AT(0x0002C2) qv_move_at<uint32_t>(rt, 0x000664, 0x0002D0);  // move.l #$2D0,$664
    QV_AT(0x0002CC) QV_JMP(0x0002CC, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_stub_2c2)
}

uint32_t slave_error_stub_2e6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0002E6)
    QV_AT(0x0002E6) qv_move_at<uint32_t>(rt, 0x000664, 0x0002F4);  // move.l #$2F4,$664
    QV_AT(0x0002F0) QV_JMP(0x0002F0, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_stub_2e6)
}

uint32_t slave_error_stub_30c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00030C)
    QV_AT(0x00030C) qv_move_at<uint32_t>(rt, 0x000664, 0x00031A);  // move.l #$31A,$664
    QV_AT(0x000316) QV_JMP(0x000316, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_stub_30c)
}

uint32_t slave_error_stub_336(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000336)
    QV_AT(0x000336) qv_move_at<uint32_t>(rt, 0x000664, 0x000344);  // move.l #$344,$664
    QV_AT(0x000340) QV_JMP(0x000340, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_stub_336)
}

uint32_t slave_error_stub_350(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000350)
    QV_AT(0x000350) qv_move_at<uint32_t>(rt, 0x000664, 0x00035E);  // move.l #$35E,$664
    QV_AT(0x00035A) QV_JMP(0x00035A, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_stub_350)
}

uint32_t slave_error_stub_374(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000374)
    QV_AT(0x000374) qv_move_at<uint32_t>(rt, 0x000664, 0x000382);  // move.l #$382,$664
    QV_AT(0x00037E) QV_JMP(0x00037E, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_stub_374)
}

uint32_t slave_error_stub_398(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000398)
    QV_AT(0x000398) qv_move_at<uint32_t>(rt, 0x000664, 0x0003A6);  // move.l #$3A6,$664
    QV_AT(0x0003A2) QV_JMP(0x0003A2, 0x000100);  /*~ jmp $100.w */
    QV_END(slave_error_stub_398)
}

uint32_t slave_error_monitor(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000458)
    // step: wait for a command
    QV_AT(0x000458) SET_DW(0, qv_load_at<uint16_t>(rt, 0x00071E));  /*~ move.w $71E.w,d0 */
    QV_AT(0x00045C) ;  /*~ nop */
    QV_AT(0x00045E) QV_BCC(qv_cond(c, QV_CC_PL), 0x00045E, 0x000458);  /*~ bpl.s $458 */
    QV_AT(0x000460) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));  // andi.w #$FF,d0
    QV_AT(0x000464) SET_A(0, 0x0005F2);  /*~ lea $5F2.w,a0 */
    QV_AT(0x000468) ;  /*~ nop */
    // step: look the command up in the table
    QV_AT(0x00046A) qv_cmp<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)), DB(0));  // cmp.b (a0),d0
    QV_AT(0x00046C) QV_BCC(qv_cond(c, QV_CC_NE), 0x00046C, 0x00047C);  /*~ bne.s $47C */
    QV_AT(0x00046E) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0))));  /*~ move.l 0(a0),d1 */
    QV_AT(0x000472) SET_D(1, qv_and<uint32_t>(c, 0x00FFFFFF, D(1)));  // andi.l #$FFFFFF,d1
    QV_AT(0x000478) SET_A(0, D(1));  // movea.l d1,a0
    QV_AT(0x00047A) QV_JMP_PC(0x00047A, A(0));  // jmp (a0)
    QV_AT(0x00047C) SET_A(0, A(0) + 4);  /*~ addq.l #4,a0 */
    QV_AT(0x00047E) qv_cmpa(c, 0x000606, A(0));  /*~ cmpa.l #$606,a0 */
    QV_AT(0x000484) QV_BCC(qv_cond(c, QV_CC_CS), 0x000484, 0x00046A);  /*~ bcs.s $46A */
    QV_AT(0x000486) qv_wr<uint8_t>(rt, 0x00071E, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, 0x00071E), 7));  /*~ bclr #7,$71E */
    QV_AT(0x00048E) QV_GOTO(0x00048E, 0x000458);  /*~ bra.s $458 */
    QV_END(slave_error_monitor)
}

uint32_t slave_error_swap(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000490)
    QV_AT(0x000490) SET_A(0, 0x000610);  /*~ lea $610.w,a0 */
    QV_AT(0x000494) ;  /*~ nop */
    QV_AT(0x000496) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0))));  // move.l (a0),d0
    QV_AT(0x000498) SET_D(0, qv_swap(c, D(0)));  // swap d0
    QV_AT(0x00049A) qv_move_postinc<uint32_t>(rt, 0, D(0));  // move.l d0,(a0)+
    QV_AT(0x00049C) qv_cmpa(c, 0x000664, A(0));  /*~ cmpa.l #$664,a0 */
    QV_AT(0x0004A2) QV_BCC(qv_cond(c, QV_CC_CS), 0x0004A2, 0x000496);  /*~ bcs.s $496 */
    QV_AT(0x0004A4) QV_JMP_PC(0x0004A4, A(6));  // jmp (a6)
    QV_END(slave_error_swap)
}

namespace {

const uint32_t slave_error_handler_cases[] = {
    0x000100, 0x000108, 0x00010C, 0x000114, 0x000118, 0x00011A, 0x000122, 0x000128, 0x00012E, 0x000134,
    0x00013A, 0x00013E, 0x000146, 0x00014A, 0x000150, 0x000154, 0x00015A, 0x00015E, 0x000164, 0x000166,
    0x00016C, 0x000180, 0x000184, 0x000186,
};
const uint32_t slave_error_to_monitor_cases[] = {
    0x00018C,
};
const uint32_t slave_error_dump_cases[] = {
    0x000190, 0x000196, 0x00019C, 0x0001A2, 0x0001A8, 0x0001AE, 0x0001B4, 0x0001BA, 0x0001C0, 0x0001C6,
    0x0001CC, 0x0001D2, 0x0001D8, 0x0001DE, 0x0001E4, 0x0001EA, 0x0001F0, 0x0001F6, 0x0001FC, 0x000202,
    0x000208, 0x00020E, 0x000214, 0x00021A, 0x000220, 0x000226,
};
const uint32_t slave_error_retry_cases[] = {
    0x00022A, 0x000232, 0x000236,
};
const uint32_t slave_error_stub_23a_cases[] = {
    0x00023A, 0x000244,
};
const uint32_t slave_error_stub_258_cases[] = {
    0x000258, 0x000262,
};
const uint32_t slave_error_stub_27a_cases[] = {
    0x00027A, 0x000284,
};
const uint32_t slave_error_stub_2a2_cases[] = {
    0x0002A2, 0x0002AC,
};
const uint32_t slave_error_stub_2c2_cases[] = {
    0x0002C2, 0x0002CC,
};
const uint32_t slave_error_stub_2e6_cases[] = {
    0x0002E6, 0x0002F0,
};
const uint32_t slave_error_stub_30c_cases[] = {
    0x00030C, 0x000316,
};
const uint32_t slave_error_stub_336_cases[] = {
    0x000336, 0x000340,
};
const uint32_t slave_error_stub_350_cases[] = {
    0x000350, 0x00035A,
};
const uint32_t slave_error_stub_374_cases[] = {
    0x000374, 0x00037E,
};
const uint32_t slave_error_stub_398_cases[] = {
    0x000398, 0x0003A2,
};
const uint32_t slave_error_monitor_cases[] = {
    0x000458, 0x00045C, 0x00045E, 0x000460, 0x000464, 0x000468, 0x00046A, 0x00046C, 0x00046E, 0x000472,
    0x000478, 0x00047A, 0x00047C, 0x00047E, 0x000484, 0x000486, 0x00048E,
};
const uint32_t slave_error_swap_cases[] = {
    0x000490, 0x000494, 0x000496, 0x000498, 0x00049A, 0x00049C, 0x0004A2, 0x0004A4,
};

}  // namespace

extern const qv_fn_desc slave_exceptions_fns[];
extern const uint32_t slave_exceptions_fns_n;
const qv_fn_desc slave_exceptions_fns[] = {
    {"slave_error_handler", 0x000100, 0x000186, 24, slave_error_handler, slave_error_handler_cases, std::size(slave_error_handler_cases)},
    {"slave_error_to_monitor", 0x00018C, 0x00018C, 1, slave_error_to_monitor, slave_error_to_monitor_cases, std::size(slave_error_to_monitor_cases)},
    {"slave_error_dump", 0x000190, 0x000226, 26, slave_error_dump, slave_error_dump_cases, std::size(slave_error_dump_cases)},
    {"slave_error_retry", 0x00022A, 0x000236, 3, slave_error_retry, slave_error_retry_cases, std::size(slave_error_retry_cases)},
    {"slave_error_stub_23a", 0x00023A, 0x000244, 2, slave_error_stub_23a, slave_error_stub_23a_cases, std::size(slave_error_stub_23a_cases)},
    {"slave_error_stub_258", 0x000258, 0x000262, 2, slave_error_stub_258, slave_error_stub_258_cases, std::size(slave_error_stub_258_cases)},
    {"slave_error_stub_27a", 0x00027A, 0x000284, 2, slave_error_stub_27a, slave_error_stub_27a_cases, std::size(slave_error_stub_27a_cases)},
    {"slave_error_stub_2a2", 0x0002A2, 0x0002AC, 2, slave_error_stub_2a2, slave_error_stub_2a2_cases, std::size(slave_error_stub_2a2_cases)},
    {"slave_error_stub_2c2", 0x0002C2, 0x0002CC, 2, slave_error_stub_2c2, slave_error_stub_2c2_cases, std::size(slave_error_stub_2c2_cases)},
    {"slave_error_stub_2e6", 0x0002E6, 0x0002F0, 2, slave_error_stub_2e6, slave_error_stub_2e6_cases, std::size(slave_error_stub_2e6_cases)},
    {"slave_error_stub_30c", 0x00030C, 0x000316, 2, slave_error_stub_30c, slave_error_stub_30c_cases, std::size(slave_error_stub_30c_cases)},
    {"slave_error_stub_336", 0x000336, 0x000340, 2, slave_error_stub_336, slave_error_stub_336_cases, std::size(slave_error_stub_336_cases)},
    {"slave_error_stub_350", 0x000350, 0x00035A, 2, slave_error_stub_350, slave_error_stub_350_cases, std::size(slave_error_stub_350_cases)},
    {"slave_error_stub_374", 0x000374, 0x00037E, 2, slave_error_stub_374, slave_error_stub_374_cases, std::size(slave_error_stub_374_cases)},
    {"slave_error_stub_398", 0x000398, 0x0003A2, 2, slave_error_stub_398, slave_error_stub_398_cases, std::size(slave_error_stub_398_cases)},
    {"slave_error_monitor", 0x000458, 0x00048E, 17, slave_error_monitor, slave_error_monitor_cases, std::size(slave_error_monitor_cases)},
    {"slave_error_swap", 0x000490, 0x0004A4, 8, slave_error_swap, slave_error_swap_cases, std::size(slave_error_swap_cases)},
};
const uint32_t slave_exceptions_fns_n = std::size(slave_exceptions_fns);
