// Event and flag dispatchers: for every set bit of an event mask in shared
// RAM (or every non-zero flag word) call the routine that a ROM table of
// routine addresses holds for it, with A5 = that routine.
//
// The masks are read again before every bit test, so a called routine (or the
// master) that changes a mask during a pass changes the later tests of the
// same pass. The masks 0x902890 and 0x902898 are walked from bit 31 down,
// 0x902894 from bit 0 up; each calls its table's entries in table order.
// The first dispatcher also clears the two colour-flash words first.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t flash_a = 0x106102, flash_b = 0x106104;

// The two downward walkers share their loop from B: index register X (4 x the
// entry number), bit register N (31 down to 0), the mask and the table.
#define SLAVE_DOWN_WALK(B, X, N, MASK, TABLE)                                                                \
    QV_ATL(B + 0x00, w00) SET_D(X, qv_moveq(c, 0));                            /*~ moveq #0,<index> */             \
    QV_ATL(B + 0x02, w02) SET_D(N, qv_moveq(c, 31));                           /*~ moveq #31,<bit> */              \
    QV_ATL(B + 0x04, walk_top) SET_D(0, qv_load_at<uint32_t>(rt, MASK)); /*~ move.l <mask>.l,d0 */           \
    QV_ATL(B + 0x0A, w0a) qv_btst<uint32_t>(c, D(0), D(N));                    /*~ btst <bit>,d0 */                \
    QV_ATL(B + 0x0C, w0c) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x0C, B + 0x1C, walk_next);   /*~ beq.w +16 */          \
    QV_ATL(B + 0x10, w10) SET_A(5, TABLE);                                     /*~ lea <table>(pc),a5 */           \
    QV_ATL(B + 0x14, w14) SET_A(5, qv_rd<uint32_t>(rt, qv_ea_idx(A(5), 0, D(X), true)));   /*~ movea.l 0(a5,<index>.w),a5 */ \
    QV_ATL(B + 0x18, w18) QV_JSR_IND(B + 0x18, B + 0x1A, A(5));                /*~ jsr (a5) */                     \
    QV_ATL(B + 0x1A, w1a)                                                      /*~ nop */                          \
    QV_ATL(B + 0x1C, walk_next) SET_DW(X, qv_add<uint16_t>(c, 4, DW(X)));   /*~ addq.w #4,<index> */         \
    QV_ATL(B + 0x1E, w1e) QV_DBCCL(QV_CC_F, N, B + 0x1E, B + 0x04, walk_top);  /*~ dbra <bit>,<loop> */            \
    QV_ATL(B + 0x22, w22) QV_RTS(B + 0x22);                                    /* rts */

// Mask 0x902890, table 0xAEFA, D6/D7; the flash words cleared first.
uint32_t slave_events_902890(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00AECA)
    QV_AT(0x00AECA) qv_clr_at<uint16_t>(rt, flash_a);   /*~ clr.w $106102.l */
    QV_AT(0x00AED0) qv_clr_at<uint16_t>(rt, flash_b);   /*~ clr.w $106104.l */
    SLAVE_DOWN_WALK(0x00AED6, 6, 7, 0x902890, 0x00AEFA)
    QV_END(slave_events_902890)
}

// Mask 0x902898, table 0xCA1A, D2/D3.
uint32_t slave_events_902898(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00C9F6)
    SLAVE_DOWN_WALK(0x00C9F6, 2, 3, 0x902898, 0x00CA1A)
    QV_END(slave_events_902898)
}

// The upward walker: bit D5 from 0 up, D7 counting the passes.
uint32_t slave_events_902894(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00BF8A)
    QV_AT(0x00BF8A) SET_D(5, qv_moveq(c, 0));                                        /*~ moveq #0,d5 */
    QV_AT(0x00BF8C) SET_D(6, qv_moveq(c, 0));                                        /*~ moveq #0,d6 */
    QV_AT(0x00BF8E) SET_DW(7, qv_move<uint16_t>(c, 31));                             /*~ move.w #31,d7 */
    QV_AT(0x00BF92) SET_D(0, qv_load_at<uint32_t>(rt, 0x902894));                   /*~ move.l $902894.l,d0 */
    QV_AT(0x00BF98) qv_btst<uint32_t>(c, D(0), D(5));                                /*~ btst d5,d0 */
    QV_AT(0x00BF9A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00BF9A, 0x00BFAA);                /*~ beq.w $BFAA */
    QV_AT(0x00BF9E) SET_A(5, 0x00BFB4);                                              /*~ lea $BFB4(pc),a5 */
    QV_AT(0x00BFA2) SET_A(5, qv_rd<uint32_t>(rt, qv_ea_idx(A(5), 0, D(6), true)));   /*~ movea.l 0(a5,d6.w),a5 */
    QV_AT(0x00BFA6) QV_JSR_IND(0x00BFA6, 0x00BFA8, A(5));                            /*~ jsr (a5) */
    QV_AT(0x00BFA8)                                                                  /*~ nop */
    QV_AT(0x00BFAA) SET_DW(6, qv_add<uint16_t>(c, 4, DW(6)));                        /*~ addq.w #4,d6 */
    QV_AT(0x00BFAC) SET_DW(5, qv_add<uint16_t>(c, 1, DW(5)));                        /*~ addq.w #1,d5 */
    QV_AT(0x00BFAE) QV_DBCC(QV_CC_F, 7, 0x00BFAE, 0x00BF92);                         /*~ dbra d7,$BF92 */
    QV_AT(0x00BFB2) QV_RTS(0x00BFB2);                                                // rts
    QV_END(slave_events_902894)
}

// Sixteen flag words from 0x902800 up; the word at 0x902800 picks the last
// entry of the table.
uint32_t slave_flags_902800(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009F1A)
    QV_AT(0x009F1A) SET_A(6, 0x902800);                                              /*~ lea $902800.l,a6 */
    QV_AT(0x009F20) SET_D(7, qv_moveq(c, 15));                                       /*~ moveq #15,d7 */
    QV_AT(0x009F22) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)));
                    SET_A(6, A(6) + 2);                                              /*~ tst.w (a6)+ */
    QV_AT(0x009F24) QV_BCC(qv_cond(c, QV_CC_EQ), 0x009F24, 0x009F3A);                /*~ beq.w $9F3A */
    QV_AT(0x009F28) SET_DW(6, qv_move<uint16_t>(c, DW(7)));                          /*~ move.w d7,d6 */
    QV_AT(0x009F2A) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                    /*~ add.w d6,d6 */
    QV_AT(0x009F2C) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                    /*~ add.w d6,d6 */
    QV_AT(0x009F2E) SET_A(5, 0x009F40);                                              /*~ lea $9F40(pc),a5 */
    QV_AT(0x009F32) SET_A(5, qv_rd<uint32_t>(rt, qv_ea_idx(A(5), 0, D(6), true)));   /*~ movea.l 0(a5,d6.w),a5 */
    QV_AT(0x009F36) QV_JSR_IND(0x009F36, 0x009F38, A(5));                            /*~ jsr (a5) */
    QV_AT(0x009F38)                                                                  /*~ nop */
    QV_AT(0x009F3A) QV_DBCC(QV_CC_F, 7, 0x009F3A, 0x009F22);                         /*~ dbra d7,$9F22 */
    QV_AT(0x009F3E) QV_RTS(0x009F3E);                                                // rts
    QV_END(slave_flags_902800)
}

constexpr uint32_t events_902890_cases[] = {0x00AECA, 0x00AED0, 0x00AED6, 0x00AED8, 0x00AEDA, 0x00AEE0, 0x00AEE2,
                                            0x00AEE6, 0x00AEEA, 0x00AEEE, 0x00AEF0, 0x00AEF2, 0x00AEF4, 0x00AEF8};
constexpr uint32_t events_902898_cases[] = {0x00C9F6, 0x00C9F8, 0x00C9FA, 0x00CA00, 0x00CA02, 0x00CA06,
                                            0x00CA0A, 0x00CA0E, 0x00CA10, 0x00CA12, 0x00CA14, 0x00CA18};
constexpr uint32_t events_902894_cases[] = {0x00BF8A, 0x00BF8C, 0x00BF8E, 0x00BF92, 0x00BF98, 0x00BF9A, 0x00BF9E,
                                            0x00BFA2, 0x00BFA6, 0x00BFA8, 0x00BFAA, 0x00BFAC, 0x00BFAE, 0x00BFB2};
constexpr uint32_t flags_902800_cases[] = {0x009F1A, 0x009F20, 0x009F22, 0x009F24, 0x009F28, 0x009F2A, 0x009F2C,
                                           0x009F2E, 0x009F32, 0x009F36, 0x009F38, 0x009F3A, 0x009F3E};

}  // namespace

extern const qv_fn_desc slave_event_dispatch_fns[] = {
    {"slave_flags_902800", 0x009F1A, 0x009F3E, 13, slave_flags_902800, flags_902800_cases,
     std::size(flags_902800_cases)},
    {"slave_events_902890", 0x00AECA, 0x00AEF8, 14, slave_events_902890, events_902890_cases,
     std::size(events_902890_cases)},
    {"slave_events_902894", 0x00BF8A, 0x00BFB2, 14, slave_events_902894, events_902894_cases,
     std::size(events_902894_cases)},
    {"slave_events_902898", 0x00C9F6, 0x00CA18, 12, slave_events_902898, events_902898_cases,
     std::size(events_902898_cases)},
};
extern const uint32_t slave_event_dispatch_fns_n = std::size(slave_event_dispatch_fns);
