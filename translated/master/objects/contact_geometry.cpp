// The geometry of contacts: the corners of a record's square and the push a
// touching record gives the own vehicle.
//
// master_obj_box_corners: for the record of master_cur_record (0x101C00;
// A2 = its own address afterwards, D5.w its x, D6.w its z), with (a, b) the
// components of minus its heading (master_lookup_long), A = H(b x 128) and
// B = H(a x 128) (H: the high word of a signed product) go to the scratch
// words 0x101790/0x101794 and 0x101792/0x101796, then the corners
// (x - A + B, z - A - B), (x + A + B, z - A + B), (x - A - B, z + A - B) and
// (x + A - B, z + A + B) to the 6-byte records from 0x101B00 (z stored
// first; word +4 left alone).
//
// master_vehicle_push (A2 = 0x904000, A3 = 0x107880, D4.w = the record): the
// bearing mirror +72 and the absolute components |b|, |a| of its direction go
// to three scratch words; the record's term (its direction +4 and speed +6)
// and the own term (0x100200, 0x100202) each weight their direction's
// components by the speed (held at 0x600 unsigned) and by |b|, |a|, times 8,
// and count only when their side does not move away from the other (within
// 0x2000 of the bearing, or of the reverse bearing for the own vehicle).
// z = record - own, x = own - record, doubled when bit 5 of +20 is set; the
// velocity words 0x101A02/0x101A00 take them, or half of them added when the
// byte 0x101A18 is set; 0x100204 = 0xFFFF. Ends by a jump to an rts of the
// routine that follows.
// master_vehicle_push_b (0x0246F6) is the second copy of the same body, with
// its own scratch words 0x10CFAC/0x10CFA8/0x10CFAA, called by
// master_hit_event_own; it ends at the rts 0x024892.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/maths/maths_calls.h"

namespace {
using master_maths::LOOKUP_LONG;
}  // namespace

// From B: a corner: z = D6 ZOP1 [0x101794] ZOP2 [0x101792] stored to ZDST,
// then x = D5 XOP1 [0x101790] XOP2 [0x101796] stored to ZDST - 2 (ops qv_add
// or qv_sub). Eight instructions, 0x28 bytes.
#define BOX_CORNER(B, P, ZOP1, ZOP2, XOP1, XOP2, ZDST)                                                          \
    QV_ATL(B + 0x00, P##_00) SET_DW(1, qv_move<uint16_t>(c, DW(6))); /*~ move.w d6,d1 */                        \
    QV_ATL(B + 0x02, P##_02) SET_DW(1, ZOP1<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101794), DW(1))); /*~ add.w/sub.w $101794,d1 */ \
    QV_ATL(B + 0x08, P##_08) SET_DW(1, ZOP2<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101792), DW(1))); /*~ add.w/sub.w $101792,d1 */ \
    QV_ATL(B + 0x0E, P##_0E) qv_wr<uint16_t>(rt, ZDST, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,z */          \
    QV_ATL(B + 0x14, P##_14) SET_DW(1, qv_move<uint16_t>(c, DW(5))); /*~ move.w d5,d1 */                        \
    QV_ATL(B + 0x16, P##_16) SET_DW(1, XOP1<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101790), DW(1))); /*~ add.w/sub.w $101790,d1 */ \
    QV_ATL(B + 0x1C, P##_1C) SET_DW(1, XOP2<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101796), DW(1))); /*~ add.w/sub.w $101796,d1 */ \
    QV_ATL(B + 0x22, P##_22) qv_wr<uint16_t>(rt, ZDST - 2, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,x */

// From B: the high word of D0.w x 128 into D1 and D2 in turn, stored to S1
// and S2. Nine instructions, 0x1E bytes (from the copy of D0.w to D1).
#define BOX_HALF_SIDE(B, P, S1, S2)                                                                 \
    QV_ATL(B + 0x00, P##_00) SET_DW(1, qv_move<uint16_t>(c, DW(0))); /* move.w d0,d1 */              \
    QV_ATL(B + 0x02, P##_02) SET_DW(2, qv_move<uint16_t>(c, DW(0))); /* move.w d0,d2 */              \
    QV_ATL(B + 0x04, P##_04) SET_D(1, qv_muls(c, 128, DW(1))); /* muls.w #128,d1 */                  \
    QV_ATL(B + 0x08, P##_08) SET_D(1, qv_swap(c, D(1))); /* swap d1 */                               \
    QV_ATL(B + 0x0A, P##_0A) qv_wr<uint16_t>(rt, S1, qv_move<uint16_t>(c, DW(1))); /* move.w d1,S1 */ \
    QV_ATL(B + 0x10, P##_10) SET_D(2, qv_muls(c, 128, DW(2))); /* muls.w #128,d2 */                  \
    QV_ATL(B + 0x14, P##_14) SET_D(2, qv_swap(c, D(2))); /* swap d2 */                               \
    QV_ATL(B + 0x16, P##_16) qv_wr<uint16_t>(rt, S2, qv_move<uint16_t>(c, DW(2))); /* move.w d2,S2 */

uint32_t master_obj_box_corners(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0228CC)
    QV_AT(0x0228CC) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x0228D2) SET_A(2, A(2) + qv_sx16(qv_rd<uint16_t>(rt, 0x101C00)));                         // adda.w $101C00,a2
    QV_AT(0x0228D8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10)));                 // move.w 10(a2),d0
    QV_AT(0x0228DC) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));                      // move.w (a2),d5
    QV_AT(0x0228DE) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 2)));                  // move.w 2(a2),d6
    QV_AT(0x0228E2) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           // neg.w d0
    QV_AT(0x0228E4) QV_JSR(0x0228E4, 0x0228EA, LOOKUP_LONG);                                         // jsr master_lookup_long
    // step: A from the low component, B from the high one
    BOX_HALF_SIDE(0x0228EA, half_a, 0x101790, 0x101794)
    QV_AT(0x022906) SET_D(0, qv_swap(c, D(0)));                                                      // swap d0
    BOX_HALF_SIDE(0x022908, half_b, 0x101792, 0x101796)
    // step: the four corners
    BOX_CORNER(0x022924, corner0, qv_sub, qv_sub, qv_sub, qv_add, 0x101B02)
    BOX_CORNER(0x02294C, corner1, qv_sub, qv_add, qv_add, qv_add, 0x101B08)
    BOX_CORNER(0x022974, corner2, qv_add, qv_sub, qv_sub, qv_sub, 0x101B0E)
    BOX_CORNER(0x02299C, corner3, qv_add, qv_add, qv_add, qv_sub, 0x101B14)
    QV_AT(0x0229C4) QV_RTS(0x0229C4);                                                                // rts
    QV_END(master_obj_box_corners)
}

#undef BOX_CORNER
#undef BOX_HALF_SIDE

namespace {

// A copy of the push: its entry, its three scratch words, the rts it ends at,
// and whether the own term ends with a 2-byte branch (the code after it then
// lies 2 bytes lower).
struct push_desc {
    uint32_t entry;
    uint32_t bearing, abs_low, abs_high;
    uint32_t exit;
    bool short_own_skip;
};
constexpr push_desc push_a{0x024486, 0x10CFA6, 0x10CFA2, 0x10CFA4, 0x024628, false};
constexpr push_desc push_b{0x0246F6, 0x10CFAC, 0x10CFA8, 0x10CFAA, 0x024892, true};

}  // namespace

// From B: one side's term: its direction's components (master_lookup_long of
// D0.w) times the speed word SPEED_READ (an instruction of 4 + SL bytes; held
// at 0x600, unsigned) times the stored |low| and |high| components, times 8:
// the low one's into D<RL>, the high one's into D<RH>; then a branch to SKIP.
// Nineteen instructions.
#define PUSH_TERM(B, P, SPEED_READ, SL, RL, RH, SKIP, SKIP_LABEL, K)                                                \
    QV_ATL(B + 0x00, P##_00) QV_JSR(B + 0x00, B + 0x06, LOOKUP_LONG); /* jsr master_lookup_long */                  \
    QV_ATL(B + 0x06, P##_06) SET_DW(RL, qv_move<uint16_t>(c, DW(0))); /* move.w d0,dRL */                          \
    QV_ATL(B + 0x08, P##_08) SET_D(RH, qv_move<uint32_t>(c, D(0))); /* move.l d0,dRH */                            \
    QV_ATL(B + 0x0A, P##_0A) SET_D(RH, qv_swap(c, D(RH))); /* swap dRH */                                          \
    QV_ATL(B + 0x0C, P##_0C) SET_DW(0, qv_move<uint16_t>(c, SPEED_READ)); /* move.w speed,d0 */                    \
    QV_ATL(B + 0x10 + SL, P##_10) qv_cmp<uint16_t>(c, 0x0600, DW(0)); /* cmpi.w #$600,d0 */                       \
    QV_ATL(B + 0x14 + SL, P##_14) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x14 + SL, B + 0x1A + SL, P##_1A); /* bcs.s */ \
    QV_ATL(B + 0x16 + SL, P##_16) SET_DW(0, qv_move<uint16_t>(c, 0x0600)); /* move.w #$600,d0 */                  \
    QV_ATL(B + 0x1A + SL, P##_1A) SET_D(RL, qv_muls(c, DW(0), DW(RL))); /* muls.w d0,dRL */                       \
    QV_ATL(B + 0x1C + SL, P##_1C) SET_D(RH, qv_muls(c, DW(0), DW(RH))); /* muls.w d0,dRH */                       \
    QV_ATL(B + 0x1E + SL, P##_1E) SET_D(RL, qv_swap(c, D(RL))); /* swap dRL */                                    \
    QV_ATL(B + 0x20 + SL, P##_20) SET_D(RH, qv_swap(c, D(RH))); /* swap dRH */                                    \
    QV_ATL(B + 0x22 + SL, P##_22) SET_D(RL, qv_muls(c, qv_rd<uint16_t>(rt, K.abs_low), DW(RL))); /* muls.w low,dRL */ \
    QV_ATL(B + 0x28 + SL, P##_28) SET_D(RH, qv_muls(c, qv_rd<uint16_t>(rt, K.abs_high), DW(RH))); /* muls.w high,dRH */ \
    QV_ATL(B + 0x2E + SL, P##_2E) SET_D(RL, qv_swap(c, D(RL))); /* swap dRL */                                    \
    QV_ATL(B + 0x30 + SL, P##_30) SET_D(RH, qv_swap(c, D(RH))); /* swap dRH */                                    \
    QV_ATL(B + 0x32 + SL, P##_32) SET_D(RL, qv_muls(c, 8, DW(RL))); /*~ muls.w #8,dRL */                          \
    QV_ATL(B + 0x36 + SL, P##_36) SET_D(RH, qv_muls(c, 8, DW(RH))); /*~ muls.w #8,dRH */                          \
    QV_ATL(B + 0x3A + SL, P##_3A) QV_GOTOL(B + 0x3A + SL, SKIP, SKIP_LABEL); /* bra SKIP */

template <const push_desc& K>
uint32_t master_vehicle_push_body(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    constexpr uint32_t T = E - (K.short_own_skip ? 2 : 0);   // the code after the own term
    QV_BEGIN(qvm_rt, E)
    // step: the bearing and the absolute values of its components
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true))));
                                                                                            // move.w 72(a3,d4.w),d0
    QV_ATL(E + 0x04, l04) qv_wr<uint16_t>(rt, K.bearing, qv_move<uint16_t>(c, DW(0)));      // move.w d0,bearing
    QV_ATL(E + 0x0A, l0A) QV_JSR(E + 0x0A, E + 0x10, LOOKUP_LONG);                          // jsr master_lookup_long
    QV_ATL(E + 0x10, l10) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                           // move.w d0,d1
    QV_ATL(E + 0x12, l12) qv_tst<uint16_t>(c, DW(1));                                       // tst.w d1
    QV_ATL(E + 0x14, l14) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x14, E + 0x18, l18);           // bpl.s
    QV_ATL(E + 0x16, l16) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                            // neg.w d1
    QV_ATL(E + 0x18, l18) qv_wr<uint16_t>(rt, K.abs_low, qv_move<uint16_t>(c, DW(1)));      // move.w d1,abs_low
    QV_ATL(E + 0x1E, l1E) SET_D(0, qv_swap(c, D(0)));                                       // swap d0
    QV_ATL(E + 0x20, l20) qv_tst<uint16_t>(c, DW(0));                                       // tst.w d0
    QV_ATL(E + 0x22, l22) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x22, E + 0x26, l26);           // bpl.s
    QV_ATL(E + 0x24, l24) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                            // neg.w d0
    QV_ATL(E + 0x26, l26) qv_wr<uint16_t>(rt, K.abs_high, qv_move<uint16_t>(c, DW(0)));     // move.w d0,abs_high
    // step: the record's term, none when it moves away from the own vehicle
    QV_ATL(E + 0x2C, l2C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true))));
                                                                                            // move.w 4(a2,d4.w),d0
    QV_ATL(E + 0x30, l30) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                           // move.w d0,d1
    QV_ATL(E + 0x32, l32) SET_DW(1, qv_add<uint16_t>(c, 0x2000, DW(1)));                    // addi.w #$2000,d1
    QV_ATL(E + 0x36, l36) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, K.bearing), DW(1)));  // sub.w bearing,d1
    QV_ATL(E + 0x3C, l3C) qv_cmp<uint16_t>(c, 0x4000, DW(1));                               // cmpi.w #$4000,d1
    QV_ATL(E + 0x40, l40) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x40, E + 0x80, l80);           // bcs.w
    PUSH_TERM(E + 0x44, rec, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 6, D(4), true)), 0, 1, 2, E + 0x88, l88, K)
    QV_ATL(E + 0x80, l80) SET_DW(1, qv_move<uint16_t>(c, 0));                               // move.w #0,d1
    QV_ATL(E + 0x84, l84) SET_DW(2, qv_move<uint16_t>(c, 0));                               // move.w #0,d2
    // step: the own term, none when the own vehicle moves away from the record
    QV_ATL(E + 0x88, l88) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100200));                    // move.w $100200,d0
    QV_ATL(E + 0x8E, l8E) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                           // move.w d0,d3
    QV_ATL(E + 0x90, l90) SET_DW(3, qv_add<uint16_t>(c, 0x8000, DW(3)));                    // addi.w #$8000,d3
    QV_ATL(E + 0x94, l94) SET_DW(3, qv_add<uint16_t>(c, 0x2000, DW(3)));                    // addi.w #$2000,d3
    QV_ATL(E + 0x98, l98) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, K.bearing), DW(3)));  // sub.w bearing,d3
    QV_ATL(E + 0x9E, l9E) qv_cmp<uint16_t>(c, 0x4000, DW(3));                               // cmpi.w #$4000,d3
    QV_ATL(E + 0xA2, lA2) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0xA2, T + 0xE6, lE6);           // bcs.w
    PUSH_TERM(E + 0xA6, own, qv_rd<uint16_t>(rt, 0x100202), 2, 3, 5, T + 0xEE, lEE, K)
    QV_ATL(T + 0xE6, lE6) SET_DW(3, qv_move<uint16_t>(c, 0));                               // move.w #0,d3
    QV_ATL(T + 0xEA, lEA) SET_DW(5, qv_move<uint16_t>(c, 0));                               // move.w #0,d5
    // step: z = record - own, x = own - record, doubled by bit 5 of +20
    QV_ATL(T + 0xEE, lEE) SET_DW(1, qv_sub<uint16_t>(c, DW(3), DW(1)));                     // sub.w d3,d1
    QV_ATL(T + 0xF0, lF0) SET_DW(2, qv_sub<uint16_t>(c, DW(5), DW(2)));                     // sub.w d5,d2
    QV_ATL(T + 0xF2, lF2) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                            // neg.w d2
    QV_ATL(T + 0xF4, lF4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));
                                                                                            // move.w 20(a2,d4.w),d0
    QV_ATL(T + 0xF8, lF8) qv_btst<uint32_t>(c, D(0), 5);                                    // btst #5,d0
    QV_ATL(T + 0xFC, lFC) QV_BCCL(qv_cond(c, QV_CC_EQ), T + 0xFC, T + 0x108, l108);         // beq.w
    QV_ATL(T + 0x100, l100) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                         /*~ move.w d2,d0 */
    QV_ATL(T + 0x102, l102) SET_DW(2, qv_add<uint16_t>(c, DW(0), DW(2)));                   /*~ add.w d0,d2 */
    QV_ATL(T + 0x104, l104) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                         /*~ move.w d1,d0 */
    QV_ATL(T + 0x106, l106) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                   /*~ add.w d0,d1 */
    // step: the velocity replaced, or half the push added
    QV_ATL(T + 0x108, l108) qv_tst_at<uint8_t>(rt, 0x101A18);                               // tst.b $101A18
    QV_ATL(T + 0x10E, l10E) QV_BCCL(qv_cond(c, QV_CC_NE), T + 0x10E, T + 0x126, l126);      // bne.s
    QV_ATL(T + 0x110, l110) qv_wr<uint16_t>(rt, 0x101A02, qv_move<uint16_t>(c, DW(1)));     // move.w d1,$101A02
    QV_ATL(T + 0x116, l116) qv_wr<uint16_t>(rt, 0x101A00, qv_move<uint16_t>(c, DW(2)));     // move.w d2,$101A00
    QV_ATL(T + 0x11C, l11C) qv_move_at<uint16_t>(rt, 0x100204, 0xFFFF);                     // move.w #$FFFF,$100204
    QV_ATL(T + 0x124, l124) QV_GOTOL(T + 0x124, T + 0x13E, l13E);                           // bra.s
    QV_ATL(T + 0x126, l126) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 1));                       // asr.w #1,d1
    QV_ATL(T + 0x128, l128) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 1));                       // asr.w #1,d2
    QV_ATL(T + 0x12A, l12A) qv_wr<uint16_t>(rt, 0x101A02, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, 0x101A02)));
                                                                                            // add.w d1,$101A02
    QV_ATL(T + 0x130, l130) qv_wr<uint16_t>(rt, 0x101A00, qv_add<uint16_t>(c, DW(2), qv_rd<uint16_t>(rt, 0x101A00)));
                                                                                            // add.w d2,$101A00
    QV_ATL(T + 0x136, l136) qv_move_at<uint16_t>(rt, 0x100204, 0xFFFF);                     // move.w #$FFFF,$100204
    QV_ATL(T + 0x13E, l13E) QV_JMP(T + 0x13E, K.exit);                                      /*~ bra.w exit */
    QV_END((master_vehicle_push_body<K>))
}

#undef PUSH_TERM

namespace {
// The cases of a copy: its instruction offsets, those after the own term
// lowered by 2 when that term ends with a 2-byte branch.
template <const push_desc& K>
constexpr std::array<uint32_t, 90> push_cases = [] {
    constexpr uint16_t head[] = {
        0x00, 0x04, 0x0A, 0x10, 0x12, 0x14, 0x16, 0x18, 0x1E, 0x20, 0x22, 0x24, 0x26, 0x2C, 0x30, 0x32,
        0x36, 0x3C, 0x40, 0x44, 0x4A, 0x4C, 0x4E, 0x50, 0x54, 0x58, 0x5A, 0x5E, 0x60, 0x62, 0x64, 0x66,
        0x6C, 0x72, 0x74, 0x76, 0x7A, 0x7E, 0x80, 0x84, 0x88, 0x8E, 0x90, 0x94, 0x98, 0x9E, 0xA2, 0xA6,
        0xAC, 0xAE, 0xB0, 0xB2, 0xB8, 0xBC, 0xBE, 0xC2, 0xC4, 0xC6, 0xC8, 0xCA, 0xD0, 0xD6, 0xD8, 0xDA,
        0xDE, 0xE2};
    constexpr uint16_t tail[] = {0xE6,  0xEA,  0xEE,  0xF0,  0xF2,  0xF4,  0xF8,  0xFC,  0x100, 0x102, 0x104, 0x106,
                                 0x108, 0x10E, 0x110, 0x116, 0x11C, 0x124, 0x126, 0x128, 0x12A, 0x130, 0x136, 0x13E};
    static_assert(std::size(head) + std::size(tail) == 90);
    std::array<uint32_t, 90> a{};
    size_t n = 0;
    for (uint16_t o : head) a[n++] = K.entry + o;
    for (uint16_t o : tail) a[n++] = K.entry - (K.short_own_skip ? 2 : 0) + o;
    return a;
}();

const uint32_t master_obj_box_corners_cases[] = {
    0x0228CC, 0x0228D2, 0x0228D8, 0x0228DC, 0x0228DE, 0x0228E2, 0x0228E4, 0x0228EA, 0x0228EC, 0x0228EE,
    0x0228F2, 0x0228F4, 0x0228FA, 0x0228FE, 0x022900, 0x022906, 0x022908, 0x02290A, 0x02290C, 0x022910,
    0x022912, 0x022918, 0x02291C, 0x02291E, 0x022924, 0x022926, 0x02292C, 0x022932, 0x022938, 0x02293A,
    0x022940, 0x022946, 0x02294C, 0x02294E, 0x022954, 0x02295A, 0x022960, 0x022962, 0x022968, 0x02296E,
    0x022974, 0x022976, 0x02297C, 0x022982, 0x022988, 0x02298A, 0x022990, 0x022996, 0x02299C, 0x02299E,
    0x0229A4, 0x0229AA, 0x0229B0, 0x0229B2, 0x0229B8, 0x0229BE, 0x0229C4,
};
}  // namespace

extern const qv_fn_desc master_contact_geometry_fns[] = {
    {"master_obj_box_corners", 0x0228CC, 0x0229C4, 57, master_obj_box_corners, master_obj_box_corners_cases,
     std::size(master_obj_box_corners_cases)},
    {"master_vehicle_push", 0x024486, 0x0245C4, 90, master_vehicle_push_body<push_a>, push_cases<push_a>.data(),
     push_cases<push_a>.size()},
    {"master_vehicle_push_b", 0x0246F6, 0x024832, 90, master_vehicle_push_body<push_b>, push_cases<push_b>.data(),
     push_cases<push_b>.size()},
};
extern const uint32_t master_contact_geometry_fns_n = std::size(master_contact_geometry_fns);
