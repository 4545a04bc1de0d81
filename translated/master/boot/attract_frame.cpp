// The attract frame of the main loop: with no credit the main loop jumps
// here instead of running the prompt service and the game state. Each entry
// blanks the DSP view list, picks one routine from the ROM tables by the
// cabinet number and the attract step words, calls it and jumps back into
// the main loop at 0x0014BC. The two longs of master_attract_table
// (0x001AD6) stand among the code; their words are decoded as instructions
// that nothing runs.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

// Four bytes of ROM data that stand among the code, run as the instruction
// they decode to. The tables there hold longs whose high word decodes as
// ori.b #n,Dr (opcode 0x0000-0x0007, n the low byte of the next word); any
// other word is no instruction the data is expected to hold and is reported.
static void master_data_word(qv_rt& rt, uint32_t at) {
    qv_cpu& c = *rt.cpu;
    uint16_t op = qv_rd<uint16_t>(rt, at);
    if ((op & 0xFFF8) == 0) {
        int r = op & 7;
        qv_set_d<uint8_t>(c, r, qv_or<uint8_t>(c, qv_rd<uint8_t>(rt, at + 3), qv_d<uint8_t>(c, r)));
    } else {
        qv_trap(rt, at, 0, "invalid instruction (data disassembled as code)");
    }
}

uint32_t master_attract_frame(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001A86)
    QV_AT(0x001A86) QV_JSR(0x001A86, 0x001A8C, 0x001B3A);  // jsr $1B3A
    QV_AT(0x001A8C) QV_JSR(0x001A8C, 0x001A92, 0x0085CC);  // jsr $85CC
    QV_AT(0x001A92) qv_clr_at<uint16_t>(rt, 0x900400);  // clr.w $900400
    QV_AT(0x001A98) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));  // move.w $900106,d0
    QV_AT(0x001A9E) qv_btst<uint32_t>(c, D(0), 3);  // btst #3,d0
    QV_AT(0x001AA2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001AA2, 0x001AAE);  // beq.w $1AAE
    QV_AT(0x001AA6) qv_move_at<uint16_t>(rt, 0x100E00, 2);  // move.w #2,$100E00
    QV_AT(0x001AAE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900204));  // move.w $900204,d0
    QV_AT(0x001AB4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x001AB6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x001AB8) SET_A(0, 0x001AD6);  // lea $1AD6,a0
    QV_AT(0x001ABC) /*~ nop */
    QV_AT(0x001ABE) SET_A(0, qv_table_long(rt, A(0), D(0)));  // movea.l 0(a0,d0.w),a0
    QV_AT(0x001AC2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100E00));  // move.w $100E00,d0
    QV_AT(0x001AC8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x001ACA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x001ACC) SET_A(0, qv_table_long(rt, A(0), D(0)));  // movea.l 0(a0,d0.w),a0
    QV_AT(0x001AD0) QV_JSR_IND(0x001AD0, 0x001AD2, A(0));  // jsr (a0)
    QV_AT(0x001AD2) QV_JMP(0x001AD2, 0x0014BC);  // bra.w $14BC
    QV_AT(0x001AD6) master_data_word(rt, 0x001AD6);  // dc.l (decodes as ori.b #n,dr)
    QV_AT(0x001ADA) master_data_word(rt, 0x001ADA);  // dc.l (decodes as ori.b #n,dr)
    QV_AT(0x001ADE) QV_JSR(0x001ADE, 0x001AE4, 0x001B3A);  // jsr $1B3A
    QV_AT(0x001AE4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));  // move.w $900106,d0
    QV_AT(0x001AEA) qv_btst<uint32_t>(c, D(0), 3);  // btst #3,d0
    QV_AT(0x001AEE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001AEE, 0x001B16);  // beq.w $1B16
    QV_AT(0x001AF2) qv_clr_at<uint16_t>(rt, 0x100F30);  // clr.w $100F30
    QV_AT(0x001AF8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100E12));  // move.w $100E12,d0
    QV_AT(0x001AFE) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));  // andi.w #3,d0
    QV_AT(0x001B02) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x001B04) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x001B06) SET_A(0, 0x001EE0);  // lea $1EE0,a0
    QV_AT(0x001B0A) /*~ nop */
    QV_AT(0x001B0C) SET_A(0, qv_table_long(rt, A(0), D(0)));  // movea.l 0(a0,d0.w),a0
    QV_AT(0x001B10) QV_JSR_IND(0x001B10, 0x001B12, A(0));  // jsr (a0)
    QV_AT(0x001B12) QV_JMP(0x001B12, 0x0014BC);  // bra.w $14BC
    QV_AT(0x001B16) qv_clr_at<uint16_t>(rt, 0x100F32);  // clr.w $100F32
    QV_AT(0x001B1C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100E04));  // move.w $100E04,d0
    QV_AT(0x001B22) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));  // andi.w #3,d0
    QV_AT(0x001B26) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x001B28) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x001B2A) SET_A(0, 0x001ED4);  // lea $1ED4,a0
    QV_AT(0x001B2E) /*~ nop */
    QV_AT(0x001B30) SET_A(0, qv_table_long(rt, A(0), D(0)));  // movea.l 0(a0,d0.w),a0
    QV_AT(0x001B34) QV_JSR_IND(0x001B34, 0x001B36, A(0));  // jsr (a0)
    QV_AT(0x001B36) QV_JMP(0x001B36, 0x0014BC);  // bra.w $14BC
    QV_END(master_attract_frame)
}

const uint32_t master_attract_frame_cases[] = {
    0x001A86, 0x001A8C, 0x001A92, 0x001A98, 0x001A9E, 0x001AA2, 0x001AA6, 0x001AAE, 0x001AB4, 0x001AB6,
    0x001AB8, 0x001ABC, 0x001ABE, 0x001AC2, 0x001AC8, 0x001ACA, 0x001ACC, 0x001AD0, 0x001AD2, 0x001AD6,
    0x001ADA, 0x001ADE, 0x001AE4, 0x001AEA, 0x001AEE, 0x001AF2, 0x001AF8, 0x001AFE, 0x001B02, 0x001B04,
    0x001B06, 0x001B0A, 0x001B0C, 0x001B10, 0x001B12, 0x001B16, 0x001B1C, 0x001B22, 0x001B26, 0x001B28,
    0x001B2A, 0x001B2E, 0x001B30, 0x001B34, 0x001B36};

extern const qv_fn_desc master_attract_frame_fns[];
extern const uint32_t master_attract_frame_fns_n;
const qv_fn_desc master_attract_frame_fns[] = {
    {"master_attract_frame", 0x001A86, 0x001B36, 45, master_attract_frame, master_attract_frame_cases, 45},
};
const uint32_t master_attract_frame_fns_n = sizeof master_attract_frame_fns / sizeof master_attract_frame_fns[0];
