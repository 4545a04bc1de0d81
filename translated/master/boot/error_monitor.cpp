// The exception monitor: eleven vector stubs that record which exception was
// taken, a common handler that saves the exception frame and every register
// into the save area 0x000608-0x00071F, a routine that swaps the halves of
// the saved longs, a command loop that waits for a command word and jumps to
// the routine that its five-entry table at 0x0005F2 names, an initialiser of
// the save area and a routine that reloads the registers and returns with
// rte.
//
// Nothing enters these routines here: the runtime takes no 68000 exception
// (faults are reported and execution goes on) and reads only the interrupt
// autovectors. They are registered like every other routine and behave as
// written when entered. On this board the save area is program ROM: its
// loads return the ROM's bytes and its stores are ignored, so the command
// loop sees a command only when the ROM holds one at 0x00071E.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

// move.w (a7)+,<abs>.l
inline void pop_word(qv_rt& rt, uint32_t to) {
    qv_cpu& c = *rt.cpu;
    uint16_t v = qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_a(c, 7)));
    qv_set_a(c, 7, qv_a(c, 7) + 2);
    qv_wr<uint16_t>(rt, to, v);
}
// move.w <abs>.w,-(a7)
inline void push_word(qv_rt& rt, uint32_t from) {
    qv_cpu& c = *rt.cpu;
    uint16_t v = qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, from));
    qv_set_a(c, 7, qv_a(c, 7) - 2);
    qv_wr<uint16_t>(rt, qv_a(c, 7), v);
}

constexpr uint32_t master_error_id = 0x000664;   // long: the end address of the stub taken

}  // namespace

// ---- the vector stubs ------------------------------------------------------------

// Each stub stores the address just after itself and goes on to the frame
// pop (the first two) or to the common handler.
//   +0   move.l  #<entry + 14>,$000664.l
//   +10  bra.w   <to>
struct stub_desc {
    uint32_t entry;
    uint32_t to;
};
constexpr stub_desc stub_00023a{0x00023A, 0x000190};
constexpr stub_desc stub_000258{0x000258, 0x000190};
constexpr stub_desc stub_00027a{0x00027A, 0x000100};
constexpr stub_desc stub_0002a2{0x0002A2, 0x000100};
constexpr stub_desc stub_0002c2{0x0002C2, 0x000100};
constexpr stub_desc stub_0002e6{0x0002E6, 0x000100};
constexpr stub_desc stub_00030c{0x00030C, 0x000100};
constexpr stub_desc stub_000336{0x000336, 0x000100};
constexpr stub_desc stub_000350{0x000350, 0x000100};
constexpr stub_desc stub_000374{0x000374, 0x000100};
constexpr stub_desc stub_000398{0x000398, 0x000100};

template <const stub_desc& K>
uint32_t master_error_stub(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0) qv_move_at<uint32_t>(rt, master_error_id, K.entry + 14);   // move.l #<entry + 14>,$000664.l
    QV_ATL(K.entry + 10, l10) QV_JMP(K.entry + 10, K.to);                          /*~ bra.w <to> */
    QV_END((master_error_stub<K>))
}
template <const stub_desc& K>
constexpr uint32_t stub_cases[] = {K.entry, K.entry + 10};
template <const stub_desc& K>
constexpr qv_fn_desc stub_fn() {
    return qv_fn_desc{"master_error_stub", K.entry, K.entry + 10, 2, master_error_stub<K>, stub_cases<K>, 2};
}

// ---- the handler, the command loop and their helpers ------------------------------------
// master_error_handler has two stretches: it branches over the bytes
// 0x00016E-0x00017F to its last three instructions.

uint32_t master_error_handler(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x000100)
    // step: dismiss an exception raised inside the monitor (stacked PC 0x100-0x605)
    QV_AT(0x000100) qv_cmp<uint32_t>(c, 0x100, qv_rd<uint32_t>(rt, qv_ea_disp(A(7), 2)));    /*~ cmpi.l #$100,2(a7) */
    QV_AT(0x000108) QV_BCC(qv_cond(c, QV_CC_MI), 0x000108, 0x00011A);                        /*~ bmi.w $00011A */
    QV_AT(0x00010C) qv_cmp<uint32_t>(c, 0x606, qv_rd<uint32_t>(rt, qv_ea_disp(A(7), 2)));    /*~ cmpi.l #$606,2(a7) */
    QV_AT(0x000114) QV_BCC(qv_cond(c, QV_CC_PL), 0x000114, 0x00011A);                        /*~ bpl.w $00011A */
    QV_AT(0x000118) QV_RTE();                                                                // rte
    // step: the exception frame and every register into the save area
    QV_AT(0x00011A) qv_wr<uint8_t>(rt, 0x0006E0, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, 0x0006E0), 0));  /*~ bclr #0,$0006E0.l */
    QV_AT(0x000122) pop_word(rt, 0x00060C);                                                  /*~ move.w (a7)+,$00060C.l */
    QV_AT(0x000128) pop_word(rt, 0x00060A);                                                  /*~ move.w (a7)+,$00060A.l */
    QV_AT(0x00012E) pop_word(rt, 0x000608);                                                  /*~ move.w (a7)+,$000608.l */
    QV_AT(0x000134) pop_word(rt, 0x0006E2);                                                  /*~ move.w (a7)+,$0006E2.l */
    QV_AT(0x00013A) qv_andi_sr(rt, 0xFEFF);                                                  // andi.w #$FEFF,sr
    QV_AT(0x00013E) qv_movem_store<uint32_t>(rt, 0xFFFF, 0x000610);                          // movem.l d0-d7/a0-a7,$000610.l
    // step: the control registers and the user stack pointer, through A0
    QV_AT(0x000146) SET_A(0, qv_movec_from(c, 0x000));                                       /*~ movec sfc,a0 */
    QV_AT(0x00014A) qv_wr<uint32_t>(rt, 0x00065C, qv_move<uint32_t>(c, A(0)));               /*~ move.l a0,$00065C.l */
    QV_AT(0x000150) SET_A(0, qv_movec_from(c, 0x001));                                       /*~ movec dfc,a0 */
    QV_AT(0x000154) qv_wr<uint32_t>(rt, 0x000660, qv_move<uint32_t>(c, A(0)));               /*~ move.l a0,$000660.l */
    QV_AT(0x00015A) SET_A(0, qv_movec_from(c, 0x801));                                       // movec vbr,a0
    QV_AT(0x00015E) qv_wr<uint32_t>(rt, 0x000658, qv_move<uint32_t>(c, A(0)));               /*~ move.l a0,$000658.l */
    QV_AT(0x000164) SET_A(0, qv_move_from_usp(c));                                           // move usp,a0
    QV_AT(0x000166) qv_wr<uint32_t>(rt, 0x000650, qv_move<uint32_t>(c, A(0)));               /*~ move.l a0,$000650.l */
    QV_AT(0x00016C) QV_GOTO(0x00016C, 0x000180);                                             /*~ bra.s $000180 */
    // step: swap the saved longs and go to the command loop
    QV_AT(0x000180) SET_A(6, 0x00018C);                                                      /*~ lea $18C.w,a6 */
    QV_AT(0x000184) ;                                                                        /*~ nop */
    QV_AT(0x000186) QV_JMP(0x000186, 0x000490);                                              /*~ jmp $000490.l */
    QV_END(master_error_handler)
}

uint32_t master_error_reenter(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00018C)
    QV_AT(0x00018C) QV_JMP(0x00018C, 0x000458);                                              /*~ bra.w $000458 */
    QV_END(master_error_reenter)
}

uint32_t master_error_frame_pop(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x000190)
    QV_AT(0x000190) pop_word(rt, 0x0006EC);                                                  /*~ move.w (a7)+,$0006EC.l */
    QV_AT(0x000196) pop_word(rt, 0x0006EE);                                                  /*~ move.w (a7)+,$0006EE.l */
    QV_AT(0x00019C) pop_word(rt, 0x0006F0);                                                  /*~ move.w (a7)+,$0006F0.l */
    QV_AT(0x0001A2) pop_word(rt, 0x0006F2);                                                  /*~ move.w (a7)+,$0006F2.l */
    QV_AT(0x0001A8) pop_word(rt, 0x0006F4);                                                  /*~ move.w (a7)+,$0006F4.l */
    QV_AT(0x0001AE) pop_word(rt, 0x0006F6);                                                  /*~ move.w (a7)+,$0006F6.l */
    QV_AT(0x0001B4) pop_word(rt, 0x0006F8);                                                  /*~ move.w (a7)+,$0006F8.l */
    QV_AT(0x0001BA) pop_word(rt, 0x0006FA);                                                  /*~ move.w (a7)+,$0006FA.l */
    QV_AT(0x0001C0) pop_word(rt, 0x0006FC);                                                  /*~ move.w (a7)+,$0006FC.l */
    QV_AT(0x0001C6) pop_word(rt, 0x0006FE);                                                  /*~ move.w (a7)+,$0006FE.l */
    QV_AT(0x0001CC) pop_word(rt, 0x000700);                                                  /*~ move.w (a7)+,$000700.l */
    QV_AT(0x0001D2) pop_word(rt, 0x000702);                                                  /*~ move.w (a7)+,$000702.l */
    QV_AT(0x0001D8) pop_word(rt, 0x000704);                                                  /*~ move.w (a7)+,$000704.l */
    QV_AT(0x0001DE) pop_word(rt, 0x000706);                                                  /*~ move.w (a7)+,$000706.l */
    QV_AT(0x0001E4) pop_word(rt, 0x000708);                                                  /*~ move.w (a7)+,$000708.l */
    QV_AT(0x0001EA) pop_word(rt, 0x00070A);                                                  /*~ move.w (a7)+,$00070A.l */
    QV_AT(0x0001F0) pop_word(rt, 0x00070C);                                                  /*~ move.w (a7)+,$00070C.l */
    QV_AT(0x0001F6) pop_word(rt, 0x00070E);                                                  /*~ move.w (a7)+,$00070E.l */
    QV_AT(0x0001FC) pop_word(rt, 0x000710);                                                  /*~ move.w (a7)+,$000710.l */
    QV_AT(0x000202) pop_word(rt, 0x000712);                                                  /*~ move.w (a7)+,$000712.l */
    QV_AT(0x000208) pop_word(rt, 0x000714);                                                  /*~ move.w (a7)+,$000714.l */
    QV_AT(0x00020E) pop_word(rt, 0x000716);                                                  /*~ move.w (a7)+,$000716.l */
    QV_AT(0x000214) pop_word(rt, 0x000718);                                                  /*~ move.w (a7)+,$000718.l */
    QV_AT(0x00021A) pop_word(rt, 0x00071A);                                                  /*~ move.w (a7)+,$00071A.l */
    QV_AT(0x000220) pop_word(rt, 0x00071C);                                                  /*~ move.w (a7)+,$00071C.l */
    QV_AT(0x000226) QV_JMP(0x000226, 0x000100);                                              /*~ bra.w $000100 */
    QV_END(master_error_frame_pop)
}

uint32_t master_error_break(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00022A)
    QV_AT(0x00022A) qv_wr<uint8_t>(rt, 0x0006E0, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, 0x0006E0), 0));  /*~ bset #0,$0006E0.l */
    QV_AT(0x000232) qv_wr<uint32_t>(rt, qv_ea_disp(A(7), 2), qv_sub<uint32_t>(c, 0x2, qv_rd<uint32_t>(rt, qv_ea_disp(A(7), 2))));  /*~ subq.l #2,2(a7) */
    QV_AT(0x000236) QV_JMP(0x000236, 0x000122);                                              /*~ bra.w $000122 */
    QV_END(master_error_break)
}

uint32_t master_error_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0003F8)
    // step: clear the save area from A0 up to 0x00064C
    QV_AT(0x0003F8) qv_wr<uint16_t>(rt, A(0), qv_clr<uint16_t>(c)); SET_A(0, A(0) + 2);      /*~ clr.w (a0)+ */
    QV_AT(0x0003FA) qv_cmp<uint32_t>(c, 0x64C, A(0));                                        /*~ cmpa.l #$64C,a0 */
    QV_AT(0x000400) QV_BCC(qv_cond(c, QV_CC_CS), 0x000400, 0x0003F8);                        /*~ bcs.s $0003F8 */
    // step: control registers and format word 0; the stack pointers
    QV_AT(0x000402) qv_clr_at<uint32_t>(rt, 0x000658);                                       /*~ clr.l $000658.l */
    QV_AT(0x000408) qv_clr_at<uint32_t>(rt, 0x00065C);                                       /*~ clr.l $00065C.l */
    QV_AT(0x00040E) qv_clr_at<uint32_t>(rt, 0x000660);                                       /*~ clr.l $000660.l */
    QV_AT(0x000414) qv_clr_at<uint32_t>(rt, 0x0006E2);                                       /*~ clr.l $0006E2.l */
    QV_AT(0x00041A) qv_move_to_usp(c, A(7));                                                 // move a7,usp
    QV_AT(0x00041C) qv_wr<uint32_t>(rt, 0x00064C, qv_move<uint32_t>(c, A(7)));               /*~ move.l a7,$00064C.l */
    QV_AT(0x000422) qv_wr<uint32_t>(rt, 0x000650, qv_move<uint32_t>(c, A(7)));               /*~ move.l a7,$000650.l */
    // step: saved PC 0x00013E (low word first), SR 0x2700, then swap and the command loop
    QV_AT(0x000428) SET_D(0, qv_move<uint32_t>(c, 0x13E));                                   /*~ move.l #$13E,d0 */
    QV_AT(0x00042E) SET_D(0, qv_swap(c, D(0)));                                              // swap d0
    QV_AT(0x000430) qv_wr<uint32_t>(rt, 0x000608, qv_move<uint32_t>(c, D(0)));               /*~ move.l d0,$000608.l */
    QV_AT(0x000436) qv_move_at<uint16_t>(rt, 0x00060C, 0x2700);                              /*~ move.w #$2700,$00060C.l */
    QV_AT(0x00043E) qv_wr<uint8_t>(rt, 0x0006E0, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, 0x0006E0), 0));  /*~ bclr #0,$0006E0.l */
    QV_AT(0x000446) SET_A(6, 0x000452);                                                      /*~ lea $452.w,a6 */
    QV_AT(0x00044A) ;                                                                        /*~ nop */
    QV_AT(0x00044C) QV_JMP(0x00044C, 0x000490);                                              /*~ jmp $000490.l */
    QV_END(master_error_init)
}

uint32_t master_error_command_loop(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x000452)
    QV_AT(0x000452) qv_clr_at<uint16_t>(rt, 0x00071E);                                       /*~ clr.w $00071E.l */
    // step: wait for a pending command word
    QV_AT(0x000458) SET_DW(0, qv_load_at<uint16_t>(rt, 0x00071E));                           /*~ move.w $00071E.l,d0 */
    QV_AT(0x00045E) ;                                                                        /*~ nop */
    QV_AT(0x000460) qv_tst<uint16_t>(c, DW(0));                                              /*~ tst.w d0 */
    QV_AT(0x000462) QV_BCC(qv_cond(c, QV_CC_PL), 0x000462, 0x000458);                        /*~ bpl.s $000458 */
    QV_AT(0x000464) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                             /*~ andi.w #$FF,d0 */
    QV_AT(0x000468) SET_A(0, 0x0005F2);                                                      /*~ lea $5F2.w,a0 */
    QV_AT(0x00046C) ;                                                                        /*~ nop */
    // step: look the command code up in the five-entry table
    QV_AT(0x00046E) qv_cmp<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)), DB(0));                     // cmp.b (a0),d0
    QV_AT(0x000470) QV_BCC(qv_cond(c, QV_CC_EQ), 0x000470, 0x000484);                        /*~ beq.s $000484 */
    QV_AT(0x000472) SET_A(0, A(0) + 4);                                                      /*~ addq.l #4,a0 */
    QV_AT(0x000474) qv_cmp<uint32_t>(c, qv_sx16(0x606), A(0));                               /*~ cmpa.w #$606,a0 */
    QV_AT(0x000478) QV_BCC(qv_cond(c, QV_CC_CS), 0x000478, 0x00046E);                        /*~ bcs.s $00046E */
    QV_AT(0x00047A) qv_wr<uint8_t>(rt, 0x00071E, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, 0x00071E), 7));  /*~ bclr #7,$00071E.l */
    QV_AT(0x000482) QV_GOTO(0x000482, 0x000458);                                             /*~ bra.s $000458 */
    // step: jump to the routine of the matching entry
    QV_AT(0x000484) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0))));               /*~ move.l (a0),d1 */
    QV_AT(0x000486) SET_D(1, qv_and<uint32_t>(c, 0xFFFFFF, D(1)));                           /*~ andi.l #$FFFFFF,d1 */
    QV_AT(0x00048C) SET_A(0, D(1));                                                          /*~ movea.l d1,a0 */
    QV_AT(0x00048E) QV_JMP_PC(0x00048E, A(0));                                               // jmp (a0)
    QV_END(master_error_command_loop)
}

uint32_t master_error_swap_words(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x000490)
    QV_AT(0x000490) SET_A(0, 0x000610);                                                      /*~ lea $610.w,a0 */
    QV_AT(0x000494) ;                                                                        /*~ nop */
    QV_AT(0x000496) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0))));               /*~ move.l (a0),d0 */
    QV_AT(0x000498) SET_D(0, qv_swap(c, D(0)));                                              /*~ swap d0 */
    QV_AT(0x00049A) qv_wr<uint32_t>(rt, A(0), qv_move<uint32_t>(c, D(0)));                   /*~ move.l d0,(a0) */
    QV_AT(0x00049C) SET_A(0, A(0) + 4);                                                      /*~ addq.l #4,a0 */
    QV_AT(0x00049E) qv_cmp<uint32_t>(c, qv_sx16(0x664), A(0));                               /*~ cmpa.w #$664,a0 */
    QV_AT(0x0004A2) QV_BCC(qv_cond(c, QV_CC_CS), 0x0004A2, 0x000496);                        /*~ bcs.s $000496 */
    QV_AT(0x0004A4) QV_JMP_PC(0x0004A4, A(6));                                               // jmp (a6)
    QV_END(master_error_swap_words)
}

uint32_t master_error_resume(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x000500)
    QV_AT(0x000500) qv_movec_to(c, 0x001, A(0));                                             /*~ movec a0,dfc */
    QV_AT(0x000504) SET_A(0, qv_rd<uint32_t>(rt, 0x000650));                                 /*~ movea.l $000650.l,a0 */
    QV_AT(0x00050A) ;                                                                        /*~ nop */
    QV_AT(0x00050C) qv_move_to_usp(c, A(0));                                                 // move a0,usp
    QV_AT(0x00050E) qv_movem_load<uint32_t>(rt, 0xFFFF, 0x000610);                           // movem.l $000610.l,d0-d7/a0-a7
    QV_AT(0x000516) push_word(rt, 0x0006E2);                                                 /*~ move.w $6E2.w,-(a7) */
    QV_AT(0x00051A) ;                                                                        /*~ nop */
    QV_AT(0x00051C) push_word(rt, 0x000608);                                                 /*~ move.w $608.w,-(a7) */
    QV_AT(0x000520) ;                                                                        /*~ nop */
    QV_AT(0x000522) push_word(rt, 0x00060A);                                                 /*~ move.w $60A.w,-(a7) */
    QV_AT(0x000526) ;                                                                        /*~ nop */
    QV_AT(0x000528) push_word(rt, 0x00060C);                                                 /*~ move.w $60C.w,-(a7) */
    QV_AT(0x00052C) qv_clr_at<uint16_t>(rt, 0x00071E);                                       /*~ clr.w $00071E.l */
    QV_AT(0x000532) QV_RTE();                                                                // rte
    QV_END(master_error_resume)
}

namespace {

const uint32_t master_error_handler_cases[] = {
    0x000100, 0x000108, 0x00010C, 0x000114, 0x000118, 0x00011A, 0x000122, 0x000128, 0x00012E,
    0x000134, 0x00013A, 0x00013E, 0x000146, 0x00014A, 0x000150, 0x000154, 0x00015A, 0x00015E,
    0x000164, 0x000166, 0x00016C, 0x000180, 0x000184, 0x000186,
};
const uint32_t master_error_reenter_cases[] = {
    0x00018C,
};
const uint32_t master_error_frame_pop_cases[] = {
    0x000190, 0x000196, 0x00019C, 0x0001A2, 0x0001A8, 0x0001AE, 0x0001B4, 0x0001BA, 0x0001C0,
    0x0001C6, 0x0001CC, 0x0001D2, 0x0001D8, 0x0001DE, 0x0001E4, 0x0001EA, 0x0001F0, 0x0001F6,
    0x0001FC, 0x000202, 0x000208, 0x00020E, 0x000214, 0x00021A, 0x000220, 0x000226,
};
const uint32_t master_error_break_cases[] = {
    0x00022A, 0x000232, 0x000236,
};
const uint32_t master_error_init_cases[] = {
    0x0003F8, 0x0003FA, 0x000400, 0x000402, 0x000408, 0x00040E, 0x000414, 0x00041A, 0x00041C,
    0x000422, 0x000428, 0x00042E, 0x000430, 0x000436, 0x00043E, 0x000446, 0x00044A, 0x00044C,
};
const uint32_t master_error_command_loop_cases[] = {
    0x000452, 0x000458, 0x00045E, 0x000460, 0x000462, 0x000464, 0x000468, 0x00046C, 0x00046E,
    0x000470, 0x000472, 0x000474, 0x000478, 0x00047A, 0x000482, 0x000484, 0x000486, 0x00048C,
    0x00048E,
};
const uint32_t master_error_swap_words_cases[] = {
    0x000490, 0x000494, 0x000496, 0x000498, 0x00049A, 0x00049C, 0x00049E, 0x0004A2, 0x0004A4,
};
const uint32_t master_error_resume_cases[] = {
    0x000500, 0x000504, 0x00050A, 0x00050C, 0x00050E, 0x000516, 0x00051A, 0x00051C, 0x000520,
    0x000522, 0x000526, 0x000528, 0x00052C, 0x000532,
};

}  // namespace

extern const qv_fn_desc master_error_monitor_fns[] = {
    {"master_error_handler", 0x000100, 0x000186, 24, master_error_handler,
     master_error_handler_cases, std::size(master_error_handler_cases)},
    {"master_error_reenter", 0x00018C, 0x00018C, 1, master_error_reenter,
     master_error_reenter_cases, std::size(master_error_reenter_cases)},
    {"master_error_frame_pop", 0x000190, 0x000226, 26, master_error_frame_pop,
     master_error_frame_pop_cases, std::size(master_error_frame_pop_cases)},
    {"master_error_break", 0x00022A, 0x000236, 3, master_error_break,
     master_error_break_cases, std::size(master_error_break_cases)},
    stub_fn<stub_00023a>(),
    stub_fn<stub_000258>(),
    stub_fn<stub_00027a>(),
    stub_fn<stub_0002a2>(),
    stub_fn<stub_0002c2>(),
    stub_fn<stub_0002e6>(),
    stub_fn<stub_00030c>(),
    stub_fn<stub_000336>(),
    stub_fn<stub_000350>(),
    stub_fn<stub_000374>(),
    stub_fn<stub_000398>(),
    {"master_error_init", 0x0003F8, 0x00044C, 18, master_error_init,
     master_error_init_cases, std::size(master_error_init_cases)},
    {"master_error_command_loop", 0x000452, 0x00048E, 19, master_error_command_loop,
     master_error_command_loop_cases, std::size(master_error_command_loop_cases)},
    {"master_error_swap_words", 0x000490, 0x0004A4, 9, master_error_swap_words,
     master_error_swap_words_cases, std::size(master_error_swap_words_cases)},
    {"master_error_resume", 0x000500, 0x000532, 14, master_error_resume,
     master_error_resume_cases, std::size(master_error_resume_cases)},
};
extern const uint32_t master_error_monitor_fns_n = std::size(master_error_monitor_fns);
