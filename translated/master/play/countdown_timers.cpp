// The countdown words 0x901D60, 0x901D64 and 0x901D68 of shared RAM, read by
// the slave too. A step counts its word down by one per call and shows the
// running timer as the only set bit of bits 8-10 of the work word 0x100870
// (bit 8, 9, 10 for 0x901D60, 0x901D64, 0x901D68); the call that brings the
// word to 0 writes the request long to the dual-port slot 0xA00434, and the
// next call clears the bit. The 0x901D68 timer also stops when its second
// count 0x901D66 is 0, without a request.
//
// A start sets a running word back to 600 and raises its request flag; a word
// at 0 goes to the shared tail at 0x02A89E, which keeps the word +8 of the
// record at A4 + D4.w in 0x10440A and jumps through the ROM table 0x02A828 by
// it (the handler's rts returns to the start's caller).
//
// Nothing names these entries; they are reached through the ROM tables
// 0x02A7E4, 0x02A808 and 0x02A828 (the gap between the steps and the starts).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

// The two steps without a second count. `wide` is 2 when the branch over the
// bit clear is a word branch (0x901D60), 0 when it is a short one (0x901D64).
struct timer_step_desc {
    uint32_t e;        // entry
    uint32_t word;     // the countdown word
    uint16_t bit;      // its bit of 0x100870
    uint32_t wide;
};
constexpr timer_step_desc step_d60{0x02A720, 0x901D60, 0x0100, 2};
constexpr timer_step_desc step_d64{0x02A7AE, 0x901D64, 0x0200, 0};

template <const timer_step_desc& K>
uint32_t master_timer_step(uint32_t pc) {
    constexpr uint32_t e = K.e, w = K.wide;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100870));                         /*~ move.w $100870,d0 */
    QV_ATL(e + 0x06, l06) qv_tst_at<uint16_t>(rt, K.word);                                        /*~ tst.w word */
    QV_ATL(e + 0x0C, l0c) QV_BCCL(qv_cond(c, QV_CC_NE), e + 0x0C, e + 0x14 + w, lrun);           /*~ bne run (.w for 0x901D60, .s for 0x901D64) */
    // step: the word is 0: the bit goes
    QV_ATL(e + 0x0E + w, lclr) SET_DW(0, qv_and<uint16_t>(c, uint16_t(~K.bit), DW(0)));          /*~ andi.w #~bit,d0 */
    QV_ATL(e + 0x12 + w, lbra) QV_GOTOL(e + 0x12 + w, e + 0x2E + w, lstore);                      /*~ bra.s store */
    // step: running: the only bit of the field, one down, the request at 0
    QV_ATL(e + 0x14 + w, lrun) SET_DW(0, qv_and<uint16_t>(c, 0xF8FF, DW(0)));                    /*~ andi.w #$F8FF,d0 */
    QV_ATL(e + 0x18 + w, lor) SET_DW(0, qv_or<uint16_t>(c, K.bit, DW(0)));                        /*~ ori.w #bit,d0 */
    QV_ATL(e + 0x1C + w, lsub) qv_subi_at<uint16_t>(rt, 1, K.word);                               /*~ subq.w #1,word */
    QV_ATL(e + 0x22 + w, lbne) QV_BCCL(qv_cond(c, QV_CC_NE), e + 0x22 + w, e + 0x2E + w, lstore); /*~ bne.s store */
    QV_ATL(e + 0x24 + w, lreq) qv_move_at<uint32_t>(rt, 0xA00434, 0x00120000u);                   /*~ move.l #$00120000,$A00434 */
    QV_ATL(e + 0x2E + w, lstore) qv_wr<uint16_t>(rt, 0x100870, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$100870 */
    QV_ATL(e + 0x34 + w, lrts) QV_RTS(e + 0x34 + w);                                              // rts
    QV_END((master_timer_step<K>))
}

// The starts share one body. The 0x901D68 start also sets 0x901D66 = 8 (its
// GATE case, 8 bytes more); the 0x901D64 start holds the shared tail after
// its rts (its TAIL cases) and branches to it inside its own function, the
// other two jump there.
struct timer_start_desc {
    uint32_t e;
    uint32_t word;
    uint32_t flag;
    uint32_t g;        // 8 with the gate case, else 0
};
constexpr uint32_t TAIL = 0x02A89E;
constexpr timer_start_desc start_d60{0x02A848, 0x901D60, 0x102302, 0};
constexpr timer_start_desc start_d68{0x02A862, 0x901D68, 0x102306, 8};
constexpr timer_start_desc start_d64{0x02A884, 0x901D64, 0x102304, 0};

#define TIMER_START_BODY(K, SELF, TO_TAIL, GATE, TAIL_CASES)                                            \
    QV_BEGIN(qvm_rt, K.e)                                                                               \
    QV_ATL(K.e + 0x00, l00) qv_tst_at<uint16_t>(rt, K.word);                  /*~ tst.w word */          \
    QV_ATL(K.e + 0x06, l06) TO_TAIL;                                          /*~ beq.s $2A89E */        \
    /* step: a running timer starts again at 600 and raises its flag */                                 \
    QV_ATL(K.e + 0x08, l08) qv_move_at<uint16_t>(rt, K.word, 600);            /*~ move.w #600,word */    \
    GATE                                                                                                \
    QV_ATL(K.e + 0x10 + K.g, lflag) qv_move_at<uint16_t>(rt, K.flag, 1);      /*~ move.w #1,flag */      \
    QV_ATL(K.e + 0x18 + K.g, lrts) QV_RTS(K.e + 0x18 + K.g);                  /* rts */                \
    TAIL_CASES                                                                                          \
    QV_END(SELF)
#define TIMER_START_JMP_TAIL(K) QV_JMP_CC(qv_cond(c, QV_CC_EQ), K.e + 0x06, TAIL)
#define TIMER_START_GOTO_TAIL(K) QV_BCCL(qv_cond(c, QV_CC_EQ), K.e + 0x06, TAIL, ltail)
#define TIMER_START_GATE(K) QV_ATL(K.e + 0x10, l10) qv_move_at<uint16_t>(rt, 0x901D66, 8); /*~ move.w #8,$901D66 */
/* the shared tail: the handler of the record's word +8 */
#define TIMER_START_TAIL                                                                                \
    QV_ATL(TAIL + 0x00, ltail) SET_A(0, 0x02A828);                            /*~ lea $2A828(pc),a0 */   \
    QV_ATL(TAIL + 0x04, lt04) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 8, D(4), true)))); \
                                                                              /*~ move.w 8(a4,d4.w),d0 */ \
    QV_ATL(TAIL + 0x08, lt08) qv_wr<uint16_t>(rt, 0x10440A, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10440A */ \
    QV_ATL(TAIL + 0x0E, lt0e) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */          \
    QV_ATL(TAIL + 0x10, lt10) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */          \
    QV_ATL(TAIL + 0x12, lt12) SET_A(0, qv_table_long(rt, A(0), D(0)));        /*~ movea.l 0(a0,d0.w),a0 */ \
    QV_ATL(TAIL + 0x16, lt16) QV_JMP_PC(TAIL + 0x16, A(0));                   /*~ jmp (a0) */

}  // namespace

// The 0x901D68 step: its second count 0x901D66 stops it as well.
uint32_t master_timer_901d68_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A758)
    QV_AT(0x02A758) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100870));                  /*~ move.w $100870,d0 */
    QV_AT(0x02A75E) qv_tst_at<uint16_t>(rt, 0x901D66);                              /*~ tst.w $901D66 */
    QV_AT(0x02A764) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A764, 0x02A792);               /*~ beq.w $2A792 */
    QV_AT(0x02A768) qv_tst_at<uint16_t>(rt, 0x901D68);                              /*~ tst.w $901D68 */
    QV_AT(0x02A76E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A76E, 0x02A792);               /*~ beq.s $2A792 */
    // step: running: one down, the request at 0, the only bit of the field
    QV_AT(0x02A770) qv_subi_at<uint16_t>(rt, 1, 0x901D68);                          /*~ subq.w #1,$901D68 */
    QV_AT(0x02A776) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A776, 0x02A782);               /*~ bne.s $2A782 */
    QV_AT(0x02A778) qv_move_at<uint32_t>(rt, 0xA00434, 0x00130000u);               /*~ move.l #$00130000,$A00434 */
    QV_AT(0x02A782) SET_DW(0, qv_and<uint16_t>(c, 0xF8FF, DW(0)));                  /*~ andi.w #$F8FF,d0 */
    QV_AT(0x02A786) SET_DW(0, qv_or<uint16_t>(c, 0x0400, DW(0)));                   /*~ ori.w #$0400,d0 */
    QV_AT(0x02A78A) qv_wr<uint16_t>(rt, 0x100870, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$100870 */
    QV_AT(0x02A790) QV_RTS(0x02A790);                                               // rts
    // step: stopped: both counts cleared, the bit goes
    QV_AT(0x02A792) qv_move_at<uint16_t>(rt, 0x901D68, 0);                          /*~ move.w #0,$901D68 */
    QV_AT(0x02A79A) qv_move_at<uint16_t>(rt, 0x901D66, 0);                          /*~ move.w #0,$901D66 */
    QV_AT(0x02A7A2) SET_DW(0, qv_and<uint16_t>(c, 0xFBFF, DW(0)));                  /*~ andi.w #$FBFF,d0 */
    QV_AT(0x02A7A6) qv_wr<uint16_t>(rt, 0x100870, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$100870 */
    QV_AT(0x02A7AC) QV_RTS(0x02A7AC);                                               // rts
    QV_END(master_timer_901d68_step)
}

namespace {

#define TIMER_STEP_CASES(E, W)                                                                            \
    const uint32_t timer_step_cases_##E[] = {E + 0x00, E + 0x06, E + 0x0C, E + 0x0E + W, E + 0x12 + W,    \
                                             E + 0x14 + W, E + 0x18 + W, E + 0x1C + W, E + 0x22 + W,      \
                                             E + 0x24 + W, E + 0x2E + W, E + 0x34 + W};
TIMER_STEP_CASES(0x02A720, 2)
TIMER_STEP_CASES(0x02A7AE, 0)
#undef TIMER_STEP_CASES

const uint32_t timer_901d68_step_cases[] = {0x02A758, 0x02A75E, 0x02A764, 0x02A768, 0x02A76E, 0x02A770,
                                            0x02A776, 0x02A778, 0x02A782, 0x02A786, 0x02A78A, 0x02A790,
                                            0x02A792, 0x02A79A, 0x02A7A2, 0x02A7A6, 0x02A7AC};
const uint32_t timer_901d60_start_cases[] = {0x02A848, 0x02A84E, 0x02A850, 0x02A858, 0x02A860};
const uint32_t timer_901d68_start_cases[] = {0x02A862, 0x02A868, 0x02A86A, 0x02A872, 0x02A87A, 0x02A882};
const uint32_t timer_901d64_start_cases[] = {0x02A884, 0x02A88A, 0x02A88C, 0x02A894, 0x02A89C, 0x02A89E,
                                             0x02A8A2, 0x02A8A6, 0x02A8AC, 0x02A8AE, 0x02A8B0, 0x02A8B4};

}  // namespace

uint32_t master_timer_901d60_start(uint32_t pc) {
    TIMER_START_BODY(start_d60, master_timer_901d60_start, TIMER_START_JMP_TAIL(start_d60), , )
}
uint32_t master_timer_901d68_start(uint32_t pc) {
    TIMER_START_BODY(start_d68, master_timer_901d68_start, TIMER_START_JMP_TAIL(start_d68), TIMER_START_GATE(start_d68), )
}
uint32_t master_timer_901d64_start(uint32_t pc) {
    TIMER_START_BODY(start_d64, master_timer_901d64_start, TIMER_START_GOTO_TAIL(start_d64), , TIMER_START_TAIL)
}
#undef TIMER_START_BODY
#undef TIMER_START_JMP_TAIL
#undef TIMER_START_GOTO_TAIL
#undef TIMER_START_GATE
#undef TIMER_START_TAIL

extern const qv_fn_desc master_countdown_timers_fns[] = {
    {"master_timer_901d60_step", 0x02A720, 0x02A756, 12, master_timer_step<step_d60>, timer_step_cases_0x02A720,
     std::size(timer_step_cases_0x02A720)},
    {"master_timer_901d68_step", 0x02A758, 0x02A7AC, 17, master_timer_901d68_step, timer_901d68_step_cases,
     std::size(timer_901d68_step_cases)},
    {"master_timer_901d64_step", 0x02A7AE, 0x02A7E2, 12, master_timer_step<step_d64>, timer_step_cases_0x02A7AE,
     std::size(timer_step_cases_0x02A7AE)},
    {"master_timer_901d60_start", 0x02A848, 0x02A860, 5, master_timer_901d60_start, timer_901d60_start_cases,
     std::size(timer_901d60_start_cases)},
    {"master_timer_901d68_start", 0x02A862, 0x02A882, 6, master_timer_901d68_start, timer_901d68_start_cases,
     std::size(timer_901d68_start_cases)},
    {"master_timer_901d64_start", 0x02A884, 0x02A8B4, 12, master_timer_901d64_start, timer_901d64_start_cases,
     std::size(timer_901d64_start_cases)},
};
extern const uint32_t master_countdown_timers_fns_n = std::size(master_countdown_timers_fns);
