// The object machinery's entry: the two stage root dispatchers pick the
// stage's root routine from a ROM long table by the sub-state word 0x100904.
// A kind root walks the records from the first offset (0x900a10) in steps of
// 256 while the offset is below the end word 0x900a12 (a do-while: the first
// record is always examined), keeping the walk position only in 0x101c00;
// for every record whose run bit (shared +20 bit 0) is set it writes the
// gun's fire enable (mirror +96), the kind's step range (0x101c10/0x101c12)
// and calls the kind manager, the box corners, the group tail and the group
// step. After the walk it leaves the kind's constants in 0x101c20-0x101c24
// and 0x101c62. The two table roots run a handler chosen per record from the
// ROM table 0x0171a8 instead. The group tail runs the stage's four corner
// tests (ROM table 0x022b42) on the record's box corners and jumps to the
// pair publication, whose rts returns to the root.
//
// Kind 8's root stores a closing word at A3 + D4.w + 18; A3 is whatever the
// last pass left (the group step returns with the work-table address of the
// record), which put the word over other records' work data. It is stored
// with A3 = 0x107880 (set on the host: no instruction, no budget unit), as
// when the last record examined was inactive.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_substate = 0x100904;
constexpr uint32_t master_cur_record = 0x101c00;
constexpr uint32_t step_lo = 0x101c10, step_hi = 0x101c12;
constexpr uint32_t const_20 = 0x101c20, const_22 = 0x101c22, const_24 = 0x101c24, const_62 = 0x101c62;
constexpr uint32_t range_first = 0x900a10, range_end = 0x900a12;
constexpr uint32_t arena_index = 0x900210;
constexpr uint32_t box_corners = 0x0228cc, group_tail = 0x0229c6, group_step = 0x022bf4;
constexpr uint32_t rel_angle = 0x017e58;

#define SH(n) qv_ea_idx(A(2), n, D(4), true)   // shared record field
#define MI(n) qv_ea_idx(A(3), n, D(4), true)   // mirror record field

// ---- the stage root dispatchers -------------------------------------------

struct dispatch_desc {
    uint32_t entry, table;
};
constexpr dispatch_desc dispatch_a{0x016ae8, 0x016cdc};
constexpr dispatch_desc dispatch_b{0x016ce8, 0x017166};

template <const dispatch_desc& K>
uint32_t master_kind_root_dispatch(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) SET_A(0, K.table);                                                           /*~ lea table(pc),a0 */
    QV_ATL(E + 4, l4)                                                                          /*~ nop */
    QV_ATL(E + 6, l6) SET_DW(0, qv_load_at<uint16_t>(rt, master_substate));                    /*~ move.w $100904,d0 */
    QV_ATL(E + 12, l12) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                          /*~ add.w d0,d0 */
    QV_ATL(E + 14, l14) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                          /*~ add.w d0,d0 */
    QV_ATL(E + 16, l16) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));         /*~ movea.l 0(a0,d0.w),a0 */
    QV_ATL(E + 20, l20) QV_JSR_IND(E + 20, E + 22, A(0));                                      /*~ jsr (a0) */
    QV_ATL(E + 22, l22) QV_RTS(E + 22);                                                        // rts
    QV_END((master_kind_root_dispatch<K>))
}

// ---- the kind roots ---------------------------------------------------------

enum fire_rule { FIRE_0, FIRE_1, FIRE_BY_ANGLE };
enum closing { CLOSE_CONST, CLOSE_K3, CLOSE_K4, CLOSE_K5, CLOSE_K6, CLOSE_K7, CLOSE_K8 };
struct root_desc {
    uint32_t entry;
    fire_rule fire;          // mirror +96 before the manager
    uint16_t step;           // 0x101c12 = step, 0x101c10 = -step
    uint32_t manager;
    closing close;
    uint16_t c62, c20;       // constants where the closing stores them
    uint16_t c22;            // 0x101c24 = 2 x 0x101c22
    uint32_t table;          // the closing's ROM word table
};
constexpr root_desc root_k1{0x016bb4, FIRE_0, 4, 0x0181d8, CLOSE_CONST, 60, 85, 4096, 0};
constexpr root_desc root_k2{0x016c48, FIRE_1, 8, 0x01931a, CLOSE_CONST, 90, 90, 4096, 0};
constexpr root_desc root_k3{0x016d00, FIRE_BY_ANGLE, 16, 0x01a274, CLOSE_K3, 180, 0, 4096, 0x016db6};
constexpr root_desc root_k4{0x016dd6, FIRE_BY_ANGLE, 20, 0x01b1b6, CLOSE_K4, 180, 0, 4096, 0x016e82};
constexpr root_desc root_k5{0x016e8a, FIRE_1, 18, 0x01e7f6, CLOSE_K5, 0, 0, 3584, 0x016f3a};
constexpr root_desc root_k7{0x016f52, FIRE_1, 32, 0x020a66, CLOSE_K7, 120, 0, 3072, 0x016ff4};
constexpr root_desc root_k6{0x017000, FIRE_1, 24, 0x01f7a0, CLOSE_K6, 0, 30, 3584, 0x0170a2};
constexpr root_desc root_k8{0x0170ae, FIRE_0, 32, 0x021c10, CLOSE_K8, 120, 0, 2560, 0x017156};
constexpr uint32_t k5_table_20 = 0x016f46;

// The word of a ROM table at 2 x 0x900210: lea, the instruction without
// effect, the index, stored by the caller (five instructions from C).
#define BY_ARENA(C, L, TABLE)                                                                        \
    QV_ATL(C, L##0) SET_A(0, TABLE);                                 /*~ lea table(pc),a0 */         \
    QV_ATL((C) + 4, L##4)                                            /*~ nop */                      \
    QV_ATL((C) + 6, L##6) SET_DW(0, qv_load_at<uint16_t>(rt, arena_index)); /*~ move.w $900210,d0 */ \
    QV_ATL((C) + 12, L##12) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  /*~ add.w d0,d0 */
#define TABLE_WORD qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))

// Mirror +96 before the step range: written (kinds 1, 2, 5-8), or by the angle (kinds 3, 4).
#define ROOT_FIRE_WRITE(K, E)                                                                                                         \
    QV_ATL(E + 46, fm) qv_wr<uint16_t>(rt, MI(96), qv_move<uint16_t>(c, K.fire == FIRE_1 ? 1 : 0));   /*~ move.w #fire,96(a3,d4.w) */
#define ROOT_FIRE_BY_ANGLE(K, E)                                                                                             \
    QV_ATL(E + 46, fa) QV_JSR(E + 46, E + 50, rel_angle);                                              /*~ jsr $17e58(pc) */

// The closing steps of each kind: its constants.
#define ROOT_CLOSE_CONST(K, CC)                                                                                           \
    /* kinds 1 and 2: four constants */                                                                                   \
    QV_ATL(CC, cc) qv_move_at<uint16_t>(rt, const_62, K.c62);                                  /*~ move.w #c62,$101c62 */ \
    QV_ATL(CC + 8, cc8) qv_move_at<uint16_t>(rt, const_20, K.c20);                             /*~ move.w #c20,$101c20 */ \
    QV_ATL(CC + 16, cc16) qv_move_at<uint16_t>(rt, const_22, K.c22);                           /*~ move.w #c22,$101c22 */ \
    QV_ATL(CC + 24, cc24) qv_move_at<uint16_t>(rt, const_24, uint16_t(2 * K.c22));             /*~ move.w #c24,$101c24 */ \
    QV_ATL(CC + 32, cc32) QV_RTS(CC + 32);                                                     /* rts */

#define ROOT_CLOSE_K3(K, C3)                                                                                                    \
    /* kind 3: 0x101c20 from row 0 (0x1009f4 = 1) or row 1 (any other) of the table */                                          \
    QV_ATL(C3, k3) qv_move_at<uint16_t>(rt, const_62, K.c62);                                  /*~ move.w #180,$101c62 */       \
    BY_ARENA(C3 + 8, k3_, K.table)                                                                                              \
    QV_ATL(C3 + 22, k3_22) SET_DW(1, qv_load_at<uint16_t>(rt, 0x1009f4));                      /*~ move.w $1009f4,d1 */         \
    QV_ATL(C3 + 28, k3_28) SET_DW(1, qv_sub<uint16_t>(c, 1, DW(1)));                           /*~ subq.w #1,d1 */              \
    QV_ATL(C3 + 30, k3_30) qv_cmp<uint16_t>(c, 2, DW(1));                                      /*~ cmpi.w #2,d1 */              \
    QV_ATL(C3 + 34, k3_34) QV_BCCL(qv_cond(c, QV_CC_CS), C3 + 34, C3 + 40, k3_40);             /*~ bcs.s */                     \
    QV_ATL(C3 + 36, k3_36) SET_DW(1, qv_move<uint16_t>(c, 1));                                 /*~ move.w #1,d1 */              \
    QV_ATL(C3 + 40, k3_40) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                           /*~ lsl.w #4,d1 */               \
    QV_ATL(C3 + 42, k3_42) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                       /*~ add.w d1,d0 */               \
    QV_ATL(C3 + 44, k3_44) qv_wr<uint16_t>(rt, const_20, TABLE_WORD);                          /*~ move.w 0(a0,d0.w),$101c20 */ \
    QV_ATL(C3 + 52, k3_52) qv_move_at<uint16_t>(rt, const_22, K.c22);                          /*~ move.w #$1000,$101c22 */     \
    QV_ATL(C3 + 60, k3_60) qv_move_at<uint16_t>(rt, const_24, uint16_t(2 * K.c22));            /*~ move.w #$2000,$101c24 */     \
    QV_ATL(C3 + 68, k3_68) QV_RTS(C3 + 68);                                                    /* rts */

#define ROOT_CLOSE_K4(K, C4)                                                                                                    \
    /* kind 4: 0x101c20 by bits 10-11 of the timer word 0x901d02 - 1 (0 when negative) */                                       \
    QV_ATL(C4, k4) qv_move_at<uint16_t>(rt, const_62, K.c62);                                  /*~ move.w #180,$101c62 */       \
    QV_ATL(C4 + 8, k4_8) SET_A(0, K.table);                                                    /*~ lea $16e82(pc),a0 */         \
    QV_ATL(C4 + 12, k4_12)                                                                     /*~ nop */                       \
    QV_ATL(C4 + 14, k4_14) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901d02));                      /*~ move.w $901d02,d0 */         \
    QV_ATL(C4 + 20, k4_20) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                           /*~ subq.w #1,d0 */              \
    QV_ATL(C4 + 22, k4_22) QV_BCCL(qv_cond(c, QV_CC_PL), C4 + 22, C4 + 26, k4_26);             /*~ bpl.s */                     \
    QV_ATL(C4 + 24, k4_24) SET_DW(0, qv_clr<uint16_t>(c));                                     /*~ clr.w d0 */                  \
    QV_ATL(C4 + 26, k4_26) SET_DW(0, qv_and<uint16_t>(c, 0x0c00, DW(0)));                      /*~ andi.w #$c00,d0 */           \
    QV_ATL(C4 + 30, k4_30) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                           /*~ lsr.w #8,d0 */               \
    QV_ATL(C4 + 32, k4_32) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                           /*~ lsr.w #1,d0 */               \
    QV_ATL(C4 + 34, k4_34) qv_wr<uint16_t>(rt, const_20, TABLE_WORD);                          /*~ move.w 0(a0,d0.w),$101c20 */ \
    QV_ATL(C4 + 42, k4_42) qv_move_at<uint16_t>(rt, const_22, K.c22);                          /*~ move.w #$1000,$101c22 */     \
    QV_ATL(C4 + 50, k4_50) qv_move_at<uint16_t>(rt, const_24, uint16_t(2 * K.c22));            /*~ move.w #$2000,$101c24 */     \
    QV_ATL(C4 + 58, k4_58) QV_RTS(C4 + 58);                                                    /* rts */

#define ROOT_CLOSE_K5(K, C5)                                                                                                    \
    /* kind 5: 0x101c62 and 0x101c20 both by 0x900210 */                                                                        \
    BY_ARENA(C5, k5_, K.table)                                                                                                  \
    QV_ATL(C5 + 14, k5_14) qv_wr<uint16_t>(rt, const_62, TABLE_WORD);                          /*~ move.w 0(a0,d0.w),$101c62 */ \
    BY_ARENA(C5 + 22, k5b_, k5_table_20)                                                                                        \
    QV_ATL(C5 + 36, k5_36) qv_wr<uint16_t>(rt, const_20, TABLE_WORD);                          /*~ move.w 0(a0,d0.w),$101c20 */ \
    QV_ATL(C5 + 44, k5_44) qv_move_at<uint16_t>(rt, const_22, K.c22);                          /*~ move.w #$e00,$101c22 */      \
    QV_ATL(C5 + 52, k5_52) qv_move_at<uint16_t>(rt, const_24, uint16_t(2 * K.c22));            /*~ move.w #$1c00,$101c24 */     \
    QV_ATL(C5 + 60, k5_60) QV_RTS(C5 + 60);                                                    /* rts */

#define ROOT_CLOSE_K6(K, C6)                                                                                                    \
    /* kind 6: 0x101c62 by 0x900210 */                                                                                          \
    BY_ARENA(C6, k6_, K.table)                                                                                                  \
    QV_ATL(C6 + 14, k6_14) qv_wr<uint16_t>(rt, const_62, TABLE_WORD);                          /*~ move.w 0(a0,d0.w),$101c62 */ \
    QV_ATL(C6 + 22, k6_22) qv_move_at<uint16_t>(rt, const_20, K.c20);                          /*~ move.w #30,$101c20 */        \
    QV_ATL(C6 + 30, k6_30) qv_move_at<uint16_t>(rt, const_22, K.c22);                          /*~ move.w #$e00,$101c22 */      \
    QV_ATL(C6 + 38, k6_38) qv_move_at<uint16_t>(rt, const_24, uint16_t(2 * K.c22));            /*~ move.w #$1c00,$101c24 */     \
    QV_ATL(C6 + 46, k6_46) QV_RTS(C6 + 46);                                                    /* rts */

#define ROOT_CLOSE_K7(K, C7)                                                                                                    \
    /* kind 7: 0x101c20 by 0x900210 */                                                                                          \
    QV_ATL(C7, k7) qv_move_at<uint16_t>(rt, const_62, K.c62);                                  /*~ move.w #120,$101c62 */       \
    BY_ARENA(C7 + 8, k7_, K.table)                                                                                              \
    QV_ATL(C7 + 22, k7_22) qv_wr<uint16_t>(rt, const_20, TABLE_WORD);                          /*~ move.w 0(a0,d0.w),$101c20 */ \
    QV_ATL(C7 + 30, k7_30) qv_move_at<uint16_t>(rt, const_22, K.c22);                          /*~ move.w #$c00,$101c22 */      \
    QV_ATL(C7 + 38, k7_38) qv_move_at<uint16_t>(rt, const_24, uint16_t(2 * K.c22));            /*~ move.w #$1800,$101c24 */     \
    QV_ATL(C7 + 46, k7_46) QV_RTS(C7 + 46);                                                    /* rts */

#define ROOT_CLOSE_K8(K, C8)                                                                                                        \
    /* kind 8: four constants, then the closing word by 0x900210 */                                                                 \
    QV_ATL(C8, k8) qv_move_at<uint16_t>(rt, const_62, K.c62);                                  /*~ move.w #120,$101c62 */           \
    QV_ATL(C8 + 8, k8_8) qv_move_at<uint16_t>(rt, const_20, K.c20);                            /*~ move.w #0,$101c20 */             \
    QV_ATL(C8 + 16, k8_16) qv_move_at<uint16_t>(rt, const_22, K.c22);                          /*~ move.w #$a00,$101c22 */          \
    QV_ATL(C8 + 24, k8_24) qv_move_at<uint16_t>(rt, const_24, uint16_t(2 * K.c22));            /*~ move.w #$1400,$101c24 */         \
    BY_ARENA(C8 + 32, k8_, K.table)                                                                                                 \
    QV_ATL(C8 + 46, k8_46) SET_A(3, 0x107880);   /* the mend: the mirror base, not what the last pass left */                       \
                           qv_wr<uint16_t>(rt, MI(18), TABLE_WORD);                            /*~ move.w 0(a0,d0.w),18(a3,d4.w) */ \
    QV_ATL(C8 + 52, k8_52) QV_RTS(C8 + 52);                                                    /* rts */

// A kind root: the walk over the records, then its FIRE step and CLOSE steps.
#define ROOT_BODY(K, SELF, FIRE, CLOSE)                                                                                     \
    constexpr uint32_t E = K.entry;                                                                                         \
    constexpr uint32_t M = E + (K.fire == FIRE_BY_ANGLE ? 50 : 52);             /* the step range */                        \
    constexpr uint32_t C = M + 62;                                              /* the closing steps */                     \
    QV_BEGIN(qvm_rt, E)                                                                                                     \
    /* step: the walk starts at the first record */                                                                         \
    QV_ATL(E, l0) qv_copy_at<uint16_t>(rt, range_first, master_cur_record);                   /*~ move.w $900a10,$101c00 */ \
    /* step: the head of every pass: the record registers */                                                                \
    QV_ATL(E + 10, l10) SET_A(2, 0x904000);                                                    /*~ lea $904000,a2 */        \
    QV_ATL(E + 16, l16) SET_A(3, 0x107880);                                                    /*~ lea $107880,a3 */        \
    QV_ATL(E + 22, l22) SET_A(4, 0x109800);                                                    /*~ lea $109800,a4 */        \
    QV_ATL(E + 28, l28) SET_DW(4, qv_load_at<uint16_t>(rt, master_cur_record));                /*~ move.w $101c00,d4 */     \
    QV_ATL(E + 34, l34) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SH(20))));          /*~ move.w 20(a2,d4.w),d0 */ \
    QV_ATL(E + 38, l38) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                              /*~ andi.w #1,d0 */          \
    QV_ATL(E + 42, l42) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 42, M + 40, next);                   /*~ beq.w next */            \
    /* step: an active record: fire enable, step range, the manager and the group routines */                               \
    FIRE(K, E)                                                                                                              \
    QV_ATL(M, range) qv_move_at<uint16_t>(rt, step_hi, K.step);                                /*~ move.w #step,$101c12 */  \
    QV_ATL(M + 8, m8) qv_move_at<uint16_t>(rt, step_lo, uint16_t(-K.step));                    /*~ move.w #-step,$101c10 */ \
    QV_ATL(M + 16, m16) QV_JSR(M + 16, M + 22, K.manager);                                     /*~ jsr manager.l */         \
    QV_ATL(M + 22, m22) QV_JSR(M + 22, M + 28, box_corners);                                   /*~ jsr $228cc.l */          \
    QV_ATL(M + 28, m28) QV_JSR(M + 28, M + 34, group_tail);                                    /*~ jsr $229c6.l */          \
    QV_ATL(M + 34, m34) QV_JSR(M + 34, M + 40, group_step);                                    /*~ jsr $22bf4.l */          \
    /* step: the next record, while below the end offset */                                                                 \
    QV_ATL(M + 40, next) qv_addi_at<uint16_t>(rt, 256, master_cur_record);                     /*~ addi.w #256,$101c00 */   \
    QV_ATL(M + 48, m48) SET_DW(4, qv_load_at<uint16_t>(rt, master_cur_record));                /*~ move.w $101c00,d4 */     \
    QV_ATL(M + 54, m54) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, range_end), DW(4));            /*~ cmp.w $900a12,d4 */      \
    QV_ATL(M + 60, m60) QV_BCCL(qv_cond(c, QV_CC_CS), M + 60, E + 10, l10);                    /*~ bcs.s head */            \
    /* step: the kind's constants */                                                                                        \
    CLOSE(K, C)                                                                                                             \
    QV_END(SELF)

// Kinds 1 and 2.
template <const root_desc& K>
uint32_t master_kind_root_const(uint32_t pc) {
    static_assert(K.fire != FIRE_BY_ANGLE && K.close == CLOSE_CONST);
    ROOT_BODY(K, (master_kind_root_const<K>), ROOT_FIRE_WRITE, ROOT_CLOSE_CONST)
}

// Kind 3.
template <const root_desc& K>
uint32_t master_kind_root_k3(uint32_t pc) {
    static_assert(K.fire == FIRE_BY_ANGLE && K.close == CLOSE_K3);
    ROOT_BODY(K, (master_kind_root_k3<K>), ROOT_FIRE_BY_ANGLE, ROOT_CLOSE_K3)
}

// Kind 4.
template <const root_desc& K>
uint32_t master_kind_root_k4(uint32_t pc) {
    static_assert(K.fire == FIRE_BY_ANGLE && K.close == CLOSE_K4);
    ROOT_BODY(K, (master_kind_root_k4<K>), ROOT_FIRE_BY_ANGLE, ROOT_CLOSE_K4)
}

// Kind 5.
template <const root_desc& K>
uint32_t master_kind_root_k5(uint32_t pc) {
    static_assert(K.fire != FIRE_BY_ANGLE && K.close == CLOSE_K5);
    ROOT_BODY(K, (master_kind_root_k5<K>), ROOT_FIRE_WRITE, ROOT_CLOSE_K5)
}

// Kind 6.
template <const root_desc& K>
uint32_t master_kind_root_k6(uint32_t pc) {
    static_assert(K.fire != FIRE_BY_ANGLE && K.close == CLOSE_K6);
    ROOT_BODY(K, (master_kind_root_k6<K>), ROOT_FIRE_WRITE, ROOT_CLOSE_K6)
}

// Kind 7.
template <const root_desc& K>
uint32_t master_kind_root_k7(uint32_t pc) {
    static_assert(K.fire != FIRE_BY_ANGLE && K.close == CLOSE_K7);
    ROOT_BODY(K, (master_kind_root_k7<K>), ROOT_FIRE_WRITE, ROOT_CLOSE_K7)
}

// Kind 8.
template <const root_desc& K>
uint32_t master_kind_root_k8(uint32_t pc) {
    static_assert(K.fire != FIRE_BY_ANGLE && K.close == CLOSE_K8);
    ROOT_BODY(K, (master_kind_root_k8<K>), ROOT_FIRE_WRITE, ROOT_CLOSE_K8)
}

#undef ROOT_BODY
#undef ROOT_FIRE_WRITE
#undef ROOT_FIRE_BY_ANGLE
#undef ROOT_CLOSE_CONST
#undef ROOT_CLOSE_K3
#undef ROOT_CLOSE_K4
#undef ROOT_CLOSE_K5
#undef ROOT_CLOSE_K6
#undef ROOT_CLOSE_K7
#undef ROOT_CLOSE_K8

// ---- the table roots ------------------------------------------------------

struct table_root_desc {
    uint32_t entry;
    uint16_t c22;
    uint32_t closing_call;
};
constexpr table_root_desc table_root_a{0x016b00, 4096, 0x017cb0};
constexpr table_root_desc table_root_b{0x016b5a, 3072, 0x017d2a};

template <const table_root_desc& K>
uint32_t master_kind_root_table_body(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the record registers, once; the first offset
    QV_ATL(E, l0) SET_A(2, 0x904000);                                                          /*~ lea $904000,a2 */
    QV_ATL(E + 6, l6) SET_A(3, 0x107880);                                                      /*~ lea $107880,a3 */
    QV_ATL(E + 12, l12) SET_A(4, 0x109800);                                                    /*~ lea $109800,a4 */
    QV_ATL(E + 18, l18) SET_DW(4, qv_load_at<uint16_t>(rt, range_first));                      /*~ move.w $900a10,d4 */
    // step: an active record runs the handler its mirror -128 chooses
    QV_ATL(E + 24, l24) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SH(20))));          /*~ move.w 20(a2,d4.w),d0 */
    QV_ATL(E + 28, l28) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                              /*~ andi.w #1,d0 */
    QV_ATL(E + 32, l32) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 32, E + 56, l56);                    /*~ beq.w */
    QV_ATL(E + 36, l36) SET_A(1, 0x0171a8);                                                    /*~ lea $171a8(pc),a1 */
    QV_ATL(E + 40, l40)                                                                        /*~ nop */
    QV_ATL(E + 42, l42) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-128))));        /*~ move.w -128(a3,d4.w),d0 */
    QV_ATL(E + 46, l46) SET_DW(0, qv_and<uint16_t>(c, 0x000c, DW(0)));                         /*~ andi.w #$c,d0 */
    QV_ATL(E + 50, l50) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));         /*~ movea.l 0(a1,d0.w),a1 */
    QV_ATL(E + 54, l54) QV_JSR_IND(E + 54, E + 56, A(1));                                      /*~ jsr (a1) */
    // step: the next record, with the registers the handler left
    QV_ATL(E + 56, l56) SET_DW(4, qv_add<uint16_t>(c, 256, DW(4)));                            /*~ addi.w #256,d4 */
    QV_ATL(E + 60, l60) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, range_end), DW(4));            /*~ cmp.w $900a12,d4 */
    QV_ATL(E + 66, l66) QV_BCCL(qv_cond(c, QV_CC_CS), E + 66, E + 24, l24);                    /*~ bcs.s */
    // step: the bearing window, then the routine that reads it
    QV_ATL(E + 68, l68) qv_move_at<uint16_t>(rt, const_22, K.c22);                             /*~ move.w #c22,$101c22 */
    QV_ATL(E + 76, l76) qv_move_at<uint16_t>(rt, const_24, uint16_t(2 * K.c22));               /*~ move.w #c24,$101c24 */
    QV_ATL(E + 84, l84) QV_JSR(E + 84, E + 88, K.closing_call);                                /*~ jsr closing(pc) */
    QV_ATL(E + 88, l88) QV_RTS(E + 88);                                                        // rts
    QV_END((master_kind_root_table_body<K>))
}

}  // namespace

// ---- the group tail ---------------------------------------------------------

uint32_t master_kind_group_tail(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0229c6)
    // step: the record's pointers (three reads of 0x101c00)
    QV_AT(0x0229c6) SET_A(2, 0x904000);                                                         /*~ lea $904000,a2 */
    QV_AT(0x0229cc) SET_A(3, 0x107880);                                                         /*~ lea $107880,a3 */
    QV_AT(0x0229d2) SET_A(4, 0x109800);                                                         /*~ lea $109800,a4 */
    QV_AT(0x0229d8) SET_A(2, A(2) + qv_sx16(qv_rd<uint16_t>(rt, master_cur_record)));           /*~ adda.w $101c00,a2 */
    QV_AT(0x0229de) SET_A(3, A(3) + qv_sx16(qv_rd<uint16_t>(rt, master_cur_record)));           /*~ adda.w $101c00,a3 */
    QV_AT(0x0229e4) SET_A(4, A(4) + qv_sx16(qv_rd<uint16_t>(rt, master_cur_record)));           /*~ adda.w $101c00,a4 */
    // step: the stage's limit words
    QV_AT(0x0229ea) SET_A(5, 0x016016);                                                         /*~ lea $16016,a5 */
    QV_AT(0x0229f0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901d80));                              /*~ move.w $901d80,d0 */
    QV_AT(0x0229f6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                               /*~ add.w d0,d0 */
    QV_AT(0x0229f8) SET_A(5, A(5) + qv_sx16(DW(0)));                                            /*~ adda.w d0,a5 */
    // step: nothing pushed yet
    QV_AT(0x0229fa) qv_wr<uint8_t>(rt, A(3) - 104, qv_clr<uint8_t>(c));                         /*~ clr.b -104(a3) */
    QV_AT(0x0229fe) qv_move_at<uint16_t>(rt, 0x10ce06, 0);                                      /*~ move.w #0,$10ce06 */
    QV_AT(0x022a06) qv_move_at<uint16_t>(rt, 0x10ce08, 0);                                      /*~ move.w #0,$10ce08 */
    // step: the four corner tests
    QV_AT(0x022a0e) SET_DW(7, qv_move<uint16_t>(c, 3));                                         /*~ move.w #3,d7 */
    QV_AT(0x022a12) SET_A(1, 0x022b42);                                                         /*~ lea $22b42(pc),a1 */
    QV_AT(0x022a16)                                                                             /*~ nop */
    QV_AT(0x022a18) qv_clr_at<uint8_t>(rt, 0x10ce04);                                           /*~ clr.b $10ce04 */
    QV_AT(0x022a1e) SET_A(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(1)))); SET_A(1, A(1) + 4);   /*~ movea.l (a1)+,a0 */
    QV_AT(0x022a20) QV_JSR_IND(0x022a20, 0x022a22, A(0));                                       /*~ jsr (a0) */
    QV_AT(0x022a22) qv_tst_at<uint8_t>(rt, 0x10ce04);                                           /*~ tst.b $10ce04 */
    QV_AT(0x022a28) QV_BCC(qv_cond(c, QV_CC_EQ), 0x022a28, 0x022a30);                           /*~ beq.s $22a30 */
    QV_AT(0x022a2a) QV_JSR(0x022a2a, 0x022a30, 0x022a38);                                       /*~ jsr $22a38.l */
    QV_AT(0x022a30) QV_DBCC(QV_CC_F, 7, 0x022a30, 0x022a18);                                    /*~ dbf d7,$22a18 */
    // step: on in the pair publication, whose rts returns to the root
    QV_AT(0x022a34) QV_JMP(0x022a34, 0x022b08);                                                 // jmp $22b08
    QV_END(master_kind_group_tail)
}

namespace {

// ---- cases ------------------------------------------------------------------

#define DISPATCH_CASES(E) E, E + 4, E + 6, E + 12, E + 14, E + 16, E + 20, E + 22
const uint32_t dispatch_a_cases[] = {DISPATCH_CASES(0x016ae8)};
const uint32_t dispatch_b_cases[] = {DISPATCH_CASES(0x016ce8)};

#define WALK_CASES(E, FIRE, M)                                                                       \
    E, E + 10, E + 16, E + 22, E + 28, E + 34, E + 38, E + 42, FIRE, M, M + 8, M + 16, M + 22, M + 28, \
        M + 34, M + 40, M + 48, M + 54, M + 60
#define WALK_MOVE(E) WALK_CASES(E, E + 46, E + 52)
#define WALK_ANGLE(E) WALK_CASES(E, E + 46, E + 50)
#define CONST_CASES(C) C, C + 8, C + 16, C + 24, C + 32
#define ARENA_CASES(C) C, C + 4, C + 6, C + 12
const uint32_t k1_cases[] = {WALK_MOVE(0x016bb4), CONST_CASES(0x016c26)};
const uint32_t k2_cases[] = {WALK_MOVE(0x016c48), CONST_CASES(0x016cba)};
const uint32_t k3_cases[] = {WALK_ANGLE(0x016d00), 0x016d70, ARENA_CASES(0x016d78), 0x016d86, 0x016d8c, 0x016d8e,
                             0x016d92, 0x016d94, 0x016d98, 0x016d9a, 0x016d9c, 0x016da4, 0x016dac, 0x016db4};
const uint32_t k4_cases[] = {WALK_ANGLE(0x016dd6), 0x016e46, 0x016e4e, 0x016e52, 0x016e54, 0x016e5a, 0x016e5c,
                             0x016e5e, 0x016e60, 0x016e64, 0x016e66, 0x016e68, 0x016e70, 0x016e78, 0x016e80};
const uint32_t k5_cases[] = {WALK_MOVE(0x016e8a), ARENA_CASES(0x016efc), 0x016f0a, ARENA_CASES(0x016f12),
                             0x016f20, 0x016f28, 0x016f30, 0x016f38};
const uint32_t k7_cases[] = {WALK_MOVE(0x016f52), 0x016fc4, ARENA_CASES(0x016fcc), 0x016fda, 0x016fe2, 0x016fea,
                             0x016ff2};
const uint32_t k6_cases[] = {WALK_MOVE(0x017000), ARENA_CASES(0x017072), 0x017080, 0x017088, 0x017090, 0x017098,
                             0x0170a0};
const uint32_t k8_cases[] = {WALK_MOVE(0x0170ae), 0x017120, 0x017128, 0x017130, 0x017138, ARENA_CASES(0x017140),
                             0x01714e, 0x017154};
#define TABLE_ROOT_CASES(E)                                                                                    \
    E, E + 6, E + 12, E + 18, E + 24, E + 28, E + 32, E + 36, E + 40, E + 42, E + 46, E + 50, E + 54, E + 56, \
        E + 60, E + 66, E + 68, E + 76, E + 84, E + 88
const uint32_t table_a_cases[] = {TABLE_ROOT_CASES(0x016b00)};
const uint32_t table_b_cases[] = {TABLE_ROOT_CASES(0x016b5a)};
const uint32_t tail_cases[] = {0x0229c6, 0x0229cc, 0x0229d2, 0x0229d8, 0x0229de, 0x0229e4, 0x0229ea, 0x0229f0,
                               0x0229f6, 0x0229f8, 0x0229fa, 0x0229fe, 0x022a06, 0x022a0e, 0x022a12, 0x022a16,
                               0x022a18, 0x022a1e, 0x022a20, 0x022a22, 0x022a28, 0x022a2a, 0x022a30, 0x022a34};

// ROM words that decode as instructions: the kind 4 and kind 7 closing tables
// run on into the next root; nothing branches to them.
constexpr x68_stretch rows[] = {
    x68_row(0x016e82, 0x016e82, 0x016e86, 2, X68_RUNS_ON, 0x016e8a),
    x68_row(0x016ff4, 0x016ff4, 0x016ffc, 3, X68_RUNS_ON, 0x017000),
};

}  // namespace

extern const qv_fn_desc master_kind_roots_fns[] = {
    {"master_kind_root_dispatch_a", 0x016ae8, 0x016afe, 8, master_kind_root_dispatch<dispatch_a>, dispatch_a_cases, std::size(dispatch_a_cases)},
    {"master_kind_root_dispatch_b", 0x016ce8, 0x016cfe, 8, master_kind_root_dispatch<dispatch_b>, dispatch_b_cases, std::size(dispatch_b_cases)},
    {"master_kind_root_table", 0x016b00, 0x016b58, 20, master_kind_root_table_body<table_root_a>, table_a_cases, std::size(table_a_cases)},
    {"master_kind_root_table_b", 0x016b5a, 0x016bb2, 20, master_kind_root_table_body<table_root_b>, table_b_cases, std::size(table_b_cases)},
    {"master_kind1_root", 0x016bb4, 0x016c46, 24, master_kind_root_const<root_k1>, k1_cases, std::size(k1_cases)},
    {"master_kind2_root", 0x016c48, 0x016cda, 24, master_kind_root_const<root_k2>, k2_cases, std::size(k2_cases)},
    {"master_kind3_root", 0x016d00, 0x016db4, 35, master_kind_root_k3<root_k3>, k3_cases, std::size(k3_cases)},
    {"master_kind4_root", 0x016dd6, 0x016e80, 33, master_kind_root_k4<root_k4>, k4_cases, std::size(k4_cases)},
    {"master_kind5_root", 0x016e8a, 0x016f38, 32, master_kind_root_k5<root_k5>, k5_cases, std::size(k5_cases)},
    {"master_kind7_root", 0x016f52, 0x016ff2, 28, master_kind_root_k7<root_k7>, k7_cases, std::size(k7_cases)},
    {"master_kind6_root", 0x017000, 0x0170a0, 28, master_kind_root_k6<root_k6>, k6_cases, std::size(k6_cases)},
    {"master_kind8_root", 0x0170ae, 0x017154, 29, master_kind_root_k8<root_k8>, k8_cases, std::size(k8_cases)},
    {"master_kind_group_tail", 0x0229c6, 0x022a34, 24, master_kind_group_tail, tail_cases, std::size(tail_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_kind4_table_code"),
    x68_stretch_desc<&qvm_rt, rows, 1>("master_kind7_table_code"),
};
extern const uint32_t master_kind_roots_fns_n = std::size(master_kind_roots_fns);
