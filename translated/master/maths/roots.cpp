// Square root, rotation lookup, cosine and the distance scalers.
//
// master_isqrt (0x02A1C2) takes the floor of the square root of D0.l, two
// input bits and one root bit per pass (16 passes, restoring, no divide);
// D4-D6 are pushed and restored. master_lookup_long (0x02A220) reads the long
// of the rotation table at 0x090000 for the angle in D0.w; master_cos
// (0x02A234) adds a quarter turn and runs on into master_sin (0x02A238).
// The four distance scalers turn the squared distance master_cur_dist
// (0x101C4C) into a step count: root clamped to 2560, times a factor, high
// word; two take the factor from a ROM word table by the shared arena word
// 0x900210.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t ISQRT = 0x02A1C2, SIN = 0x02A238, CUR_DIST = 0x101C4C, ARENA = 0x900210;

// One pass of the root: the next two input bits from the top of REG, trial
// 2 * root * 2 + 1, kept or restored. The kept path is 10 instructions.
//   B + 0  lsl.l #2,d5       B + 2  clr.w REG        B + 4  rol.l #2,REG
//   B + 6  or.w REG,d5       B + 8  add.l d1,d1      B + 10 addq.w #1,d1
//   B + 12 sub.l d1,d5       B + 14 bcs.s B + 26     B + 16 addq.l #1,d1
//   B + 18 dbra d6,B         B + 22 bra.w B + 34
//   B + 26 add.l d1,d5       B + 28 subq.l #1,d1     B + 30 dbra d6,B
#define QV_ROOT_PASSES(B, REG, T)                                                                  \
    QV_ATL(B + 0, T##_0) SET_D(5, qv_lsl<uint32_t>(c, D(5), 2));                   /*~ lsl.l #2,d5 */      \
    QV_ATL(B + 2, T##_2) SET_DW(REG, qv_clr<uint16_t>(c));                         /*~ clr.w REG */        \
    QV_ATL(B + 4, T##_4) SET_D(REG, qv_rol<uint32_t>(c, D(REG), 2));               /*~ rol.l #2,REG */     \
    QV_ATL(B + 6, T##_6) SET_DW(5, qv_or<uint16_t>(c, DW(REG), DW(5)));            /*~ or.w REG,d5 */      \
    QV_ATL(B + 8, T##_8) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                /*~ add.l d1,d1 */      \
    QV_ATL(B + 10, T##_10) SET_DW(1, qv_add<uint16_t>(c, 1, DW(1)));                /*~ addq.w #1,d1 */     \
    QV_ATL(B + 12, T##_12) SET_D(5, qv_sub<uint32_t>(c, D(1), D(5)));               /*~ sub.l d1,d5 */      \
    QV_ATL(B + 14, T##_14) QV_BCCL(qv_cond(c, QV_CC_CS), B + 14, B + 26, T##_26);            /*~ bcs.s B + 26 */     \
    QV_ATL(B + 16, T##_16) SET_D(1, qv_add<uint32_t>(c, 1, D(1)));                  /*~ addq.l #1,d1 */     \
    QV_ATL(B + 18, T##_18) QV_DBCCL(QV_CC_F, 6, B + 18, B, T##_0);                          /*~ dbra d6,B */        \
    QV_ATL(B + 22, T##_22) QV_GOTOL(B + 22, B + 34, T##_34);                                 /*~ bra.w B + 34 */     \
    QV_ATL(B + 26, T##_26) SET_D(5, qv_add<uint32_t>(c, D(1), D(5)));               /*~ add.l d1,d5 */      \
    QV_ATL(B + 28, T##_28) SET_D(1, qv_sub<uint32_t>(c, 1, D(1)));                  /*~ subq.l #1,d1 */     \
    QV_ATL(B + 30, T##_30) QV_DBCCL(QV_CC_F, 6, B + 30, B, T##_0);                          /*~ dbra d6,B */

uint32_t master_isqrt(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A1C2)
    // step: save D4-D6 (D4 lowest), the input's low word to D4's upper word
    QV_AT(0x02A1C2) qv_wr<uint32_t>(rt, A(7) - 4, qv_move<uint32_t>(c, D(6))); SET_A(7, A(7) - 4);        /*~ move.l d6,-(a7) */
    QV_AT(0x02A1C4) qv_wr<uint32_t>(rt, A(7) - 4, qv_move<uint32_t>(c, D(5))); SET_A(7, A(7) - 4);        /*~ move.l d5,-(a7) */
    QV_AT(0x02A1C6) qv_wr<uint32_t>(rt, A(7) - 4, qv_move<uint32_t>(c, D(4))); SET_A(7, A(7) - 4);        /*~ move.l d4,-(a7) */
    QV_AT(0x02A1C8) SET_DW(4, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d4 */
    QV_AT(0x02A1CA) SET_D(4, qv_swap(c, D(4)));                                      // swap d4
    QV_AT(0x02A1CC) SET_D(6, qv_moveq(c, 7));                                        /*~ moveq #7,d6 */
    QV_AT(0x02A1CE) SET_D(5, qv_moveq(c, 0));                                        /*~ moveq #0,d5 */
    QV_AT(0x02A1D0) SET_D(1, qv_moveq(c, 0));                                        /*~ moveq #0,d1 */
    // step: eight passes over the input's high word (from D0)
    QV_ROOT_PASSES(0x02A1D2, 0, hi)
    QV_ATL(0x02A1F4, hi_34) SET_D(6, qv_moveq(c, 7));                                        /*~ moveq #7,d6 */
    // step: eight passes over the input's low word (from D4)
    QV_ROOT_PASSES(0x02A1F6, 4, lo)
    // step: halve twice the root, restore D4-D6
    QV_ATL(0x02A218, lo_34) SET_D(1, qv_lsr<uint32_t>(c, D(1), 1));                          /*~ lsr.l #1,d1 */
    QV_AT(0x02A21A) SET_A(7, qv_movem_load<uint32_t>(rt, 0x0070, A(7)));              /*~ movem.l (a7)+,d4-d6 */
    QV_AT(0x02A21E) QV_RTS(0x02A21E);                                                // rts
    QV_END(master_isqrt)
}
#undef QV_ROOT_PASSES
const uint32_t isqrt_cases[] = {
    0x02A1C2, 0x02A1C4, 0x02A1C6, 0x02A1C8, 0x02A1CA, 0x02A1CC, 0x02A1CE, 0x02A1D0,
    0x02A1D2, 0x02A1D4, 0x02A1D6, 0x02A1D8, 0x02A1DA, 0x02A1DC, 0x02A1DE, 0x02A1E0, 0x02A1E2, 0x02A1E4,
    0x02A1E8, 0x02A1EC, 0x02A1EE, 0x02A1F0, 0x02A1F4,
    0x02A1F6, 0x02A1F8, 0x02A1FA, 0x02A1FC, 0x02A1FE, 0x02A200, 0x02A202, 0x02A204, 0x02A206, 0x02A208,
    0x02A20C, 0x02A210, 0x02A212, 0x02A214, 0x02A218, 0x02A21A, 0x02A21E};

uint32_t master_lookup_long(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A220)
    QV_AT(0x02A220) SET_A(0, 0x00090000);                                            /*~ movea.l #$90000,a0 */
    QV_AT(0x02A226) SET_D(0, qv_and<uint32_t>(c, 0x0000FFFE, D(0)));                 /*~ andi.l #$FFFE,d0 */
    QV_AT(0x02A22C) SET_D(0, qv_asl<uint32_t>(c, D(0), 1));                          // asl.l #1,d0
    QV_AT(0x02A22E) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0) + D(0))));  /*~ move.l 0(a0,d0.l),d0 */
    QV_AT(0x02A232) QV_RTS(0x02A232);                                                // rts
    QV_END(master_lookup_long)
}
const uint32_t lookup_long_cases[] = {0x02A220, 0x02A226, 0x02A22C, 0x02A22E, 0x02A232};

uint32_t master_cos(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A234)
    QV_AT(0x02A234) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                  /*~ addi.w #$4000,d0 */
    QV_FALL(SIN);
    QV_END(master_cos)
}
const uint32_t cos_cases[] = {0x02A234};

// ---- distance scalers: one body over a descriptor ----
// A fixed factor (9 instructions), or the word of a ROM table at 2 x the
// arena word (13 instructions, the table load followed by an instruction
// without effect).
struct scaler_desc {
    uint32_t base;
    uint16_t factor;   // fixed factor; 0 for the table form
    uint32_t table;    // table form: the word table right after the routine
};

// The clamped root in D6 (B to B + 20), shared by both forms.
#define QV_SCALER_HEAD(B)                                                                         \
    QV_ATL(B + 0, l0) SET_D(0, qv_load_at<uint32_t>(rt, CUR_DIST));          /*~ move.l $101C4C,d0 */ \
    QV_ATL(B + 6, l6) QV_JSR(B + 6, B + 12, ISQRT);                          /* jsr master_isqrt */  \
    QV_ATL(B + 12, l12) SET_DW(6, qv_move<uint16_t>(c, DW(1)));              /* move.w d1,d6 */       \
    QV_ATL(B + 14, l14) qv_cmp<uint16_t>(c, 0x0A00, DW(6));                  /*~ cmpi.w #$A00,d6 */   \
    QV_ATL(B + 18, l18) QV_BCCL(qv_cond(c, QV_CC_CS), B + 18, B + 24, l24);  /*~ bcs.s B + 24 */      \
    QV_ATL(B + 20, l20) SET_DW(6, qv_move<uint16_t>(c, 0x0A00));             /*~ move.w #$A00,d6 */

// The fixed-factor copies (master_dist_div7, master_dist_div4).
template <const scaler_desc& K>
uint32_t master_dist_scaler_fixed(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_SCALER_HEAD(B)
    QV_ATL(B + 24, l24) SET_D(6, qv_mulu(c, K.factor, DW(6)));                       /*~ mulu #factor,d6 */
    QV_ATL(B + 28, l28) SET_D(6, qv_swap(c, D(6)));                                  // swap d6
    QV_ATL(B + 30, l30) QV_RTS(B + 30);                                              // rts
    QV_END((master_dist_scaler_fixed<K>))
}
// The copies whose factor is the word of their table at 2 x the arena word
// (master_dist_scaled_a, master_dist_scaled_b).
template <const scaler_desc& K>
uint32_t master_dist_scaler_table(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_SCALER_HEAD(B)
    QV_ATL(B + 24, l24) SET_A(0, K.table);                                           /*~ lea table(pc),a0 */
    QV_ATL(B + 28, l28) {}                                                           /*~ nop */
    QV_ATL(B + 30, l30) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA));                  /*~ move.w $900210,d0 */
    QV_ATL(B + 36, l36) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));                    /*~ asl.w #1,d0 */
    QV_ATL(B + 38, l38) SET_D(6, qv_mulu(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)), DW(6)));
                                                                                     /*~ mulu 0(a0,d0.w),d6 */
    QV_ATL(B + 42, l42) SET_D(6, qv_swap(c, D(6)));                                  // swap d6
    QV_ATL(B + 44, l44) QV_RTS(B + 44);                                              // rts
    QV_END((master_dist_scaler_table<K>))
}
#undef QV_SCALER_HEAD
template <const scaler_desc& K>
constexpr uint32_t fixed_cases[] = {K.base, K.base + 6, K.base + 12, K.base + 14, K.base + 18,
                                    K.base + 20, K.base + 24, K.base + 28, K.base + 30};
template <const scaler_desc& K>
constexpr uint32_t table_cases[] = {K.base,      K.base + 6,  K.base + 12, K.base + 14, K.base + 18,
                                    K.base + 20, K.base + 24, K.base + 28, K.base + 30, K.base + 36,
                                    K.base + 38, K.base + 42, K.base + 44};
template <const scaler_desc& K>
constexpr qv_fn_desc scaler_fn(const char* name) {
    if constexpr (K.factor != 0)
        return {name, K.base, K.base + 30, 9, master_dist_scaler_fixed<K>, fixed_cases<K>, std::size(fixed_cases<K>)};
    else
        return {name, K.base, K.base + 44, 13, master_dist_scaler_table<K>, table_cases<K>, std::size(table_cases<K>)};
}

constexpr scaler_desc div7{0x020818, 0x2492, 0}, div4{0x02088C, 0x4000, 0};
constexpr scaler_desc scaled_a{0x0219BE, 0, 0x0219EC}, scaled_b{0x022846, 0, 0x022874};

}  // namespace

extern const qv_fn_desc master_roots_fns[] = {
    {"master_isqrt", 0x02A1C2, 0x02A21E, 40, master_isqrt, isqrt_cases, std::size(isqrt_cases)},
    {"master_lookup_long", 0x02A220, 0x02A232, 5, master_lookup_long, lookup_long_cases,
     std::size(lookup_long_cases)},
    {"master_cos", 0x02A234, 0x02A234, 1, master_cos, cos_cases, std::size(cos_cases)},
    scaler_fn<div7>("master_dist_div7"),
    scaler_fn<div4>("master_dist_div4"),
    scaler_fn<scaled_a>("master_dist_scaled_a"),
    scaler_fn<scaled_b>("master_dist_scaled_b"),
};
extern const uint32_t master_roots_fns_n = std::size(master_roots_fns);
