// Runs of instructions that the play and run-out states repeat, as case
// macros at a base address B (a literal such as 0x00D7F4: it also names the
// cases' labels). Every form here is chosen to fit the routines' known
// addresses and counts (the chosen forms of docs/translation.md).
#pragma once
#include "cpu68k/qv_kit.h"

// The list-output run of play states a and b and their run-outs (eleven
// jsr abs.l) and of play state c's family (thirteen).
// The first case of each macro takes the kit's label L_<B>, so branches can
// name it as any other case.
#define MASTER_LIST_CALL_(B, N, T) QV_ATL(B + 6 * N, l_##B##_##N) QV_JSR(B + 6 * N, B + 6 * N + 6, T);   /*~ jsr <T>.l */
#define MASTER_LIST_FIRST_(B, T) QV_ATL(B, L_##B) QV_JSR(B, B + 6, T);   /*~ jsr <T>.l */
#define MASTER_LIST_RUN11(B)                                                                           \
    MASTER_LIST_FIRST_(B, 0x02C812) MASTER_LIST_CALL_(B, 1, 0x02C842) MASTER_LIST_CALL_(B, 2, 0x02C958) \
    MASTER_LIST_CALL_(B, 3, 0x02C974) MASTER_LIST_CALL_(B, 4, 0x02EBFA) MASTER_LIST_CALL_(B, 5, 0x02ED9E) \
    MASTER_LIST_CALL_(B, 6, 0x02F700) MASTER_LIST_CALL_(B, 7, 0x02ADEE) MASTER_LIST_CALL_(B, 8, 0x02B176) \
    MASTER_LIST_CALL_(B, 9, 0x02B26E) MASTER_LIST_CALL_(B, 10, 0x02B3C6)
#define MASTER_LIST_RUN13(B)                                                                             \
    MASTER_LIST_FIRST_(B, 0x02C812) MASTER_LIST_CALL_(B, 1, 0x02C842) MASTER_LIST_CALL_(B, 2, 0x02C958)   \
    MASTER_LIST_CALL_(B, 3, 0x02CA32) MASTER_LIST_CALL_(B, 4, 0x02C974) MASTER_LIST_CALL_(B, 5, 0x02CA4E)   \
    MASTER_LIST_CALL_(B, 6, 0x02EBFA) MASTER_LIST_CALL_(B, 7, 0x02ED9E) MASTER_LIST_CALL_(B, 8, 0x02F700)   \
    MASTER_LIST_CALL_(B, 9, 0x02ADEE) MASTER_LIST_CALL_(B, 10, 0x02B176) MASTER_LIST_CALL_(B, 11, 0x02B26E) \
    MASTER_LIST_CALL_(B, 12, 0x02B3C6)

// Record walks over master_shared_records: (0x900A00) + 1 records from the
// signed offset 0x900A10 in steps of 0x100, the count in D7.
//   lea $904000.l,a2 / move.w $900A10.l,d4 / move.w $900A00.l,d7
//   loop: move.w #0,22(a2,d4.w) / addi.w #$100,d4 / dbf d7,loop
#define MASTER_WALK_HITS(B)                                                                                      \
    QV_ATL(B + 0, L_##B) SET_A(2, 0x904000); /*~ lea $904000.l,a2 */ \
    QV_ATL(B + 6, l_##B##_6) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10)); /*~ move.w $900A10.l,d4 */ \
    QV_ATL(B + 12, l_##B##_12) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00)); /*~ move.w $900A00.l,d7 */ \
    QV_ATL(B + 18, l_##B##_18) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 22, D(4), true), qv_move<uint16_t>(c, 0)); /*~ move.w #0,22(a2,d4.w) */ \
    QV_ATL(B + 24, l_##B##_24) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4))); /*~ addi.w #$100,d4 */ \
    QV_ATL(B + 28, l_##B##_28) QV_DBCCL(QV_CC_F, 7, B + 28, B + 18, l_##B##_18);   /*~ dbf d7,<B+18> */
// A call per record with the offset in D0 stored in one or two words; the
// callee keeps every register.
//   move.w $900A10.l,d0 / move.w $900A00.l,d7
//   loop: move.w d0,<s1>.l [/ move.w d0,<s2>.l] / jsr <t>.l / addi.w #$100,d0 / dbf d7,loop
#define MASTER_WALK_HEAD_(B)                                                \
    QV_ATL(B + 0, L_##B) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900A10)); /*~ move.w $900A10.l,d0 */ \
    QV_ATL(B + 6, l_##B##_6) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));   /*~ move.w $900A00.l,d7 */
#define MASTER_WALK_STORE_(B, N, S) QV_ATL(B + N, l_##B##_##N) qv_wr<uint16_t>(rt, S, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,<S>.l */
#define MASTER_WALK_TAIL_(B, N, T)                                                           \
    QV_ATL(B + N, l_##B##_call) QV_JSR(B + N, B + N + 6, T); /*~ jsr <T>.l */ \
    QV_ATL(B + N + 6, l_##B##_add) SET_DW(0, qv_add<uint16_t>(c, 0x100, DW(0))); /*~ addi.w #$100,d0 */ \
    QV_ATL(B + N + 10, l_##B##_dbf) QV_DBCCL(QV_CC_F, 7, B + N + 10, B + 12, l_##B##_12);   /*~ dbf d7,<B+12> */
#define MASTER_WALK_CALL(B, S, T) MASTER_WALK_HEAD_(B) MASTER_WALK_STORE_(B, 12, S) MASTER_WALK_TAIL_(B, 18, T)
#define MASTER_WALK_CALL2(B, S1, S2, T) \
    MASTER_WALK_HEAD_(B) MASTER_WALK_STORE_(B, 12, S1) MASTER_WALK_STORE_(B, 18, S2) MASTER_WALK_TAIL_(B, 24, T)

// The four view words kept in master_view_save_b when play c ends:
//   move.w $901F08.l,$10C448.l / $901E84 -> $10C44A / $901E80 -> $10C44C / $901E82 -> $10C44E
#define MASTER_VIEW_SAVE_B(B)                                                  \
    QV_ATL(B + 0, L_##B) qv_copy_at<uint16_t>(rt, 0x901F08, 0x10C448); /*~ move.w $901F08.l,$10C448.l */ \
    QV_ATL(B + 10, l_##B##_10) qv_copy_at<uint16_t>(rt, 0x901E84, 0x10C44A); /*~ move.w $901E84.l,$10C44A.l */ \
    QV_ATL(B + 20, l_##B##_20) qv_copy_at<uint16_t>(rt, 0x901E80, 0x10C44C); /*~ move.w $901E80.l,$10C44C.l */ \
    QV_ATL(B + 30, l_##B##_30) qv_copy_at<uint16_t>(rt, 0x901E82, 0x10C44E);   /*~ move.w $901E82.l,$10C44E.l */

// The run-out states' hold words: the slave's time held, no warning, no target.
//   move.w #$FFFF,$901902.l / move.w #0,$901C02.l / move.w #$FFFF,$901C10.l
#define MASTER_RUNOUT_HOLD(B)                                              \
    QV_ATL(B + 0, L_##B) qv_move_at<uint16_t>(rt, 0x901902, 0xFFFF); /*~ move.w #$FFFF,$901902.l */ \
    QV_ATL(B + 8, l_##B##_8) qv_move_at<uint16_t>(rt, 0x901C02, 0); /*~ move.w #0,$901C02.l */ \
    QV_ATL(B + 16, l_##B##_16) qv_move_at<uint16_t>(rt, 0x901C10, 0xFFFF);   /*~ move.w #$FFFF,$901C10.l */
// The run-out states' view: jsr $B6D0.l / jsr $2EEEE.l / jsr $303F4.l / jsr $2B9E8.l
#define MASTER_RUNOUT_VIEW(B)                                      \
    QV_ATL(B + 0, L_##B) QV_JSR(B + 0, B + 6, 0x00B6D0); /*~ jsr $B6D0.l */ \
    QV_ATL(B + 6, l_##B##_6) QV_JSR(B + 6, B + 12, 0x02EEEE); /*~ jsr $2EEEE.l */ \
    QV_ATL(B + 12, l_##B##_12) QV_JSR(B + 12, B + 18, 0x0303F4); /*~ jsr $303F4.l */ \
    QV_ATL(B + 18, l_##B##_18) QV_JSR(B + 18, B + 24, 0x02B9E8);   /*~ jsr $2B9E8.l */
