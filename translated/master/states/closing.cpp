// Closing handler d: one frame after a bout drawn from the vehicle (view,
// scenery, arena routine, the other vehicles and the display lists, no shots
// or object updates), the state timer 0x100922 counted down, and at zero a
// jump to master_enter_state_72, whose rts ends this frame.
//
// Comments give the 68000 instruction of each case; `//~` marks a form chosen
// to fit the routine's known addresses and instruction count.
#include <iterator>

#include "cpu68k/qv_kit.h"

#define MOVEW(A, V) qv_move_at<uint16_t>(rt, (A), uint16_t(V))
#define CALL6(AT, T) QV_AT(AT) QV_JSR(AT, AT + 6, T);

namespace {
constexpr uint32_t master_enter_state_72 = 0x013A1C;
}

uint32_t master_state_close_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013E3E)
    // step: published words
    QV_AT(0x013E3E) MOVEW(0x901D74, 1);   //~ move.w #1,$901D74.l
    QV_AT(0x013E46) MOVEW(0x100870, 6);   //~ move.w #6,$100870.l
    QV_AT(0x013E4E) MOVEW(0x901C02, 0);   //~ move.w #0,$901C02.l
    QV_AT(0x013E56) MOVEW(0x901C10, 0xFFFF);   //~ move.w #$FFFF,$901C10.l
    // step: view, scenery, arena, tracks, hits, the other vehicles
    CALL6(0x013E5E, 0x00B6D0)   //~ jsr $B6D0.l
    CALL6(0x013E64, 0x02EEEE)   //~ jsr $2EEEE.l
    CALL6(0x013E6A, 0x02F134)   //~ jsr $2F134.l
    CALL6(0x013E70, 0x0303A6)   //~ jsr $303A6.l
    CALL6(0x013E76, 0x029EBE)   //~ jsr $29EBE.l
    CALL6(0x013E7C, 0x024894)   //~ jsr $24894.l
    CALL6(0x013E82, 0x02B9AA)   //~ jsr $2B9AA.l
    CALL6(0x013E88, 0x02BF22)   //~ jsr $2BF22.l
    // step: the display lists
    CALL6(0x013E8E, 0x02C812)   //~ jsr $2C812.l
    CALL6(0x013E94, 0x02C958)   //~ jsr $2C958.l
    CALL6(0x013E9A, 0x02CA32)   //~ jsr $2CA32.l
    CALL6(0x013EA0, 0x02EBFA)   //~ jsr $2EBFA.l
    CALL6(0x013EA6, 0x02ECBE)   //~ jsr $2ECBE.l
    CALL6(0x013EAC, 0x02F700)   //~ jsr $2F700.l
    CALL6(0x013EB2, 0x02EE4C)   //~ jsr $2EE4C.l
    CALL6(0x013EB8, 0x02ADEE)   //~ jsr $2ADEE.l
    CALL6(0x013EBE, 0x02B26E)   //~ jsr $2B26E.l
    CALL6(0x013EC4, 0x02B3C6)   //~ jsr $2B3C6.l
    CALL6(0x013ECA, 0x02B176)   //~ jsr $2B176.l
    // step: the state timer; at zero the closing sequence
    QV_AT(0x013ED0) qv_subi_at<uint16_t>(rt, 1, 0x100922);   //~ subq.w #1,$100922.l
    QV_AT(0x013ED6) QV_BCC(qv_cond(c, QV_CC_NE), 0x013ED6, 0x013EDC);   //~ bne.s done
    QV_AT(0x013ED8) QV_JMP(0x013ED8, master_enter_state_72);   //~ bra.w $13A1C
    QV_AT(0x013EDC) QV_RTS(0x013EDC);   //~ rts
    QV_END(master_state_close_d)
}

namespace {

const uint32_t master_state_close_d_cases[] = {
    0x013E3E, 0x013E46, 0x013E4E, 0x013E56, 0x013E5E, 0x013E64, 0x013E6A, 0x013E70, 0x013E76,
    0x013E7C, 0x013E82, 0x013E88, 0x013E8E, 0x013E94, 0x013E9A, 0x013EA0, 0x013EA6, 0x013EAC,
    0x013EB2, 0x013EB8, 0x013EBE, 0x013EC4, 0x013ECA, 0x013ED0, 0x013ED6, 0x013ED8, 0x013EDC};

}  // namespace

extern const qv_fn_desc master_closing_fns[] = {
    {"master_state_close_d", 0x013E3E, 0x013EDC, 27, master_state_close_d, master_state_close_d_cases,
     std::size(master_state_close_d_cases)},
};
extern const uint32_t master_closing_fns_n = std::size(master_closing_fns);
