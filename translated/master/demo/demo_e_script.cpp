// Demo block E's script operations, reached only by the computed calls of the
// script-table walkers with A0 at the table entry. Each pushes A0 first and
// pops it last, so the walk goes on from the same entry.
//
// - On the own vehicle and the scene: start or run the nine scene records;
//   turn the own heading towards the first demo record (easing by
//   d * 4096 / 65536 or d * 10922 / 65536, rounded down), face the first or
//   the second record at once, or turn by 320 or 512 a call.
// - On the two demo records (offset word 0x900A10, and + 0x100): place a
//   record, step it along its heading (+10) or its second angle (+4) by the
//   high word of sine x factor, turn an angle, or put it on the circle of
//   radius 768 around x 0x3F00, z 0x7A00.
//
// Each shape is one body over a constexpr row of the operation's constants;
// the pieces are macros over the row and every operation is a function at its
// own entry.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t RECORDS = 0x904000, FIRST_OFFSET = 0x900A10;
constexpr uint32_t VEHICLE_X = 0x100100, VEHICLE_Z = 0x100102, HEADING = 0x100106;
constexpr uint32_t ATAN2 = 0x02A0B4, SIN = 0x02A238, COS = 0x02A234;
constexpr uint32_t SCENE_RUN = 0x009432, SCENE_MODE = 0x1016A0;
constexpr uint32_t ORBIT1_ANGLE = 0x10D3AE, REC2_ANGLE = 0x10D3B0, REC1_SPEED = 0x10D3B2;

inline void script_push_a0(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    qv_set_a(c, 7, qv_a(c, 7) - 4);
    qv_wr<uint32_t>(rt, qv_a(c, 7), qv_a(c, 0));
}
inline void script_pop_a0(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    qv_set_a(c, 0, qv_rd<uint32_t>(rt, qv_a(c, 7)));
    qv_set_a(c, 7, qv_a(c, 7) + 4);
}
// d8(a2,d4.w): a field of the demo record.
inline uint32_t script_field(qv_cpu& c, int off) { return qv_ea_idx(qv_a(c, 2), off, qv_d(c, 4), true); }

// The case addresses of an operation from its instructions' sizes.
template <size_t N>
constexpr std::array<uint32_t, N> script_cases(uint32_t entry, const int (&sizes)[N]) {
    std::array<uint32_t, N> out{};
    for (size_t i = 0; i < N; ++i) {
        out[i] = entry;
        entry += uint32_t(sizes[i]);
    }
    return out;
}

// ---- pieces ---------------------------------------------------------------

// Push A0; the demo records at A2, the first record's offset in D4 (14 bytes).
#define SCRIPT_HEAD(E)                                                                             \
    QV_ATL((E) + 0, hd0) script_push_a0(rt);                          /*~ move.l a0,-(a7) */      \
    QV_ATL((E) + 2, hd2) SET_A(2, RECORDS);                           /*~ lea $904000,a2 */       \
    QV_ATL((E) + 8, hd8) SET_DW(4, qv_load_at<uint16_t>(rt, FIRST_OFFSET));  /*~ move.w $900A10,d4 */
// The second record (4 bytes).
#define SCRIPT_REC2(B) \
    QV_ATL((B) + 0, r2) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));  /*~ addi.w #$100,d4 */
// Pop A0 and return (4 bytes).
#define SCRIPT_TAIL(B)                                                  \
    QV_ATL((B) + 0, tl0) script_pop_a0(rt);   /*~ movea.l (a7)+,a0 */  \
    QV_ATL((B) + 2, tl2) QV_RTS((B) + 2);     /* rts */
// A word to a work word (8 bytes).
#define SCRIPT_SET_WORD(B, ADDR, V) \
    QV_ATL((B) + 0, sw0) qv_move_at<uint16_t>(rt, (ADDR), uint16_t(V));  /*~ move.w #<v>,<word>.l */
// A word added to or subtracted from a field of the record (6 bytes).
#define SCRIPT_TURN_FIELD(B, FIELD, V, SUB)                                                   \
    QV_ATL((B) + 0, tf0) {                                                                     \
        if (SUB) qv_subi_at<uint16_t>(rt, uint16_t(V), script_field(c, (FIELD)));             \
        else qv_addi_at<uint16_t>(rt, uint16_t(V), script_field(c, (FIELD)));                 \
    } /*~ addi.w/subi.w #<v>,<field>(a2,d4.w) */

// Placement: x, height, z, heading, +4, kind (36 bytes).
#define SCRIPT_PLACE(B, R)                                                                            \
    QV_ATL((B) + 0, pl0) qv_move_at<uint16_t>(rt, script_field(c, 0), (R).x);    /*~ move.w #<x>,0(a2,d4.w) */  \
    QV_ATL((B) + 6, pl6) qv_move_at<uint16_t>(rt, script_field(c, 8), 0);        /*~ move.w #0,8(a2,d4.w) */    \
    QV_ATL((B) + 12, pl12) qv_move_at<uint16_t>(rt, script_field(c, 2), (R).z);  /*~ move.w #<z>,2(a2,d4.w) */  \
    QV_ATL((B) + 18, pl18) qv_move_at<uint16_t>(rt, script_field(c, 10), (R).heading);  /*~ move.w #<h>,10(a2,d4.w) */ \
    QV_ATL((B) + 24, pl24) qv_move_at<uint16_t>(rt, script_field(c, 4), (R).angle4);    /*~ move.w #<a>,4(a2,d4.w) */  \
    QV_ATL((B) + 30, pl30) qv_move_at<uint16_t>(rt, script_field(c, 38), (R).kind);     /*~ move.w #<k>,38(a2,d4.w) */

// One half of a step: D0 = field, call FN, D0 = s * factor, swap (the factor
// an immediate: 16 bytes; the speed word: 18 bytes).
#define SCRIPT_MUL_IMM(B, F, L) \
    QV_ATL((B) + 0, L) SET_D(0, qv_muls(c, uint16_t(F), DW(0)));  /*~ muls.w #<f>,d0 */
#define SCRIPT_MUL_MEM(B, F, L) \
    QV_ATL((B) + 0, L) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, REC1_SPEED), DW(0)));  /*~ muls.w $10D3B2.l,d0 */
// Step along FIELD by factor F (40 bytes for an immediate, 44 for the speed word).
#define SCRIPT_STEP(B, FIELD, F, MUL, MS)                                                                  \
    QV_ATL((B) + 0, st0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, script_field(c, (FIELD)))));     \
                                                                              /*~ move.w <field>(a2,d4.w),d0 */ \
    QV_ATL((B) + 4, st4) QV_JSR((B) + 4, (B) + 10, SIN);               /* jsr $02A238 */               \
    MUL((B) + 10, F, st10)                                                                                    \
    QV_ATL((B) + 14 + (MS), st14) SET_D(0, qv_swap(c, D(0)));                 /*~ swap d0 */                  \
    QV_ATL((B) + 16 + (MS), st16) { uint32_t a_ = script_field(c, 0);                                          \
        qv_wr<uint16_t>(rt, a_, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, a_))); }  /*~ add.w d0,0(a2,d4.w) */ \
    QV_ATL((B) + 20 + (MS), st20) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, script_field(c, (FIELD))))); \
                                                                              /*~ move.w <field>(a2,d4.w),d0 */ \
    QV_ATL((B) + 24 + (MS), st24) QV_JSR((B) + 24 + (MS), (B) + 30 + (MS), COS);  /* jsr $02A234 */    \
    MUL((B) + 30 + (MS), F, st30)                                                                             \
    QV_ATL((B) + 34 + 2 * (MS), st34) SET_D(0, qv_swap(c, D(0)));             /*~ swap d0 */                  \
    QV_ATL((B) + 36 + 2 * (MS), st36) { uint32_t a_ = script_field(c, 2);                                      \
        qv_wr<uint16_t>(rt, a_, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, a_))); }  /*~ sub.w d0,2(a2,d4.w) */

// Orbit with angle word W stepped by I: x, z and heading (76 bytes), and the
// second angle too when BOTH (80 bytes).
#define SCRIPT_ORBIT_CORE(B, W, I)                                                                         \
    QV_ATL((B) + 0, ob0) qv_addi_at<uint16_t>(rt, uint16_t(I), (W));          /*~ addi.w #<i>,<angle>.l */    \
    QV_ATL((B) + 8, ob8) SET_DW(0, qv_load_at<uint16_t>(rt, (W)));            /*~ move.w <angle>.l,d0 */      \
    QV_ATL((B) + 14, ob14) QV_JSR((B) + 14, (B) + 20, SIN);            /* jsr $02A238 */               \
    QV_ATL((B) + 20, ob20) SET_D(0, qv_muls(c, 768, DW(0)));                  /*~ muls.w #768,d0 */           \
    QV_ATL((B) + 24, ob24) SET_D(0, qv_swap(c, D(0)));                        /*~ swap d0 */                  \
    QV_ATL((B) + 26, ob26) SET_DW(0, qv_add<uint16_t>(c, 0x3F00, DW(0)));     /*~ addi.w #$3F00,d0 */         \
    QV_ATL((B) + 30, ob30) qv_wr<uint16_t>(rt, script_field(c, 0), qv_move<uint16_t>(c, DW(0)));              \
                                                                              /*~ move.w d0,0(a2,d4.w) */     \
    QV_ATL((B) + 34, ob34) SET_DW(0, qv_load_at<uint16_t>(rt, (W)));          /*~ move.w <angle>.l,d0 */      \
    QV_ATL((B) + 40, ob40) QV_JSR((B) + 40, (B) + 46, COS);            /* jsr $02A234 */               \
    QV_ATL((B) + 46, ob46) SET_D(0, qv_muls(c, 768, DW(0)));                  /*~ muls.w #768,d0 */           \
    QV_ATL((B) + 50, ob50) SET_D(0, qv_swap(c, D(0)));                        /*~ swap d0 */                  \
    QV_ATL((B) + 52, ob52) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));             /*~ neg.w d0 */                 \
    QV_ATL((B) + 54, ob54) SET_DW(0, qv_add<uint16_t>(c, 0x7A00, DW(0)));     /*~ addi.w #$7A00,d0 */         \
    QV_ATL((B) + 58, ob58) qv_wr<uint16_t>(rt, script_field(c, 2), qv_move<uint16_t>(c, DW(0)));              \
                                                                              /*~ move.w d0,2(a2,d4.w) */     \
    QV_ATL((B) + 62, ob62) SET_DW(0, qv_load_at<uint16_t>(rt, (W)));          /*~ move.w <angle>.l,d0 */      \
    QV_ATL((B) + 68, ob68) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));     /*~ addi.w #$4000,d0 */         \
    QV_ATL((B) + 72, ob72) qv_wr<uint16_t>(rt, script_field(c, 10), qv_move<uint16_t>(c, DW(0)));             \
                                                                              /*~ move.w d0,10(a2,d4.w) */
#define SCRIPT_ORBIT_ANGLE4(B) \
    QV_ATL((B) + 0, oa0) qv_wr<uint16_t>(rt, script_field(c, 4), qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,4(a2,d4.w) */

// Bearing of a demo record from the own vehicle into D0 (36 bytes from the
// record offset on).
#define SCRIPT_BEARING(B)                                                                                 \
    QV_ATL((B) + 0, br0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, script_field(c, 0))));         \
                                                                              /*~ move.w 0(a2,d4.w),d0 */     \
    QV_ATL((B) + 4, br4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, VEHICLE_X), DW(0)));             \
                                                                              /*~ sub.w $100100,d0 */         \
    QV_ATL((B) + 10, br10) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, script_field(c, 2))));        \
                                                                              /*~ move.w 2(a2,d4.w),d1 */     \
    QV_ATL((B) + 14, br14) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, VEHICLE_Z), DW(1)));           \
                                                                              /*~ sub.w $100102,d1 */         \
    QV_ATL((B) + 20, br20) QV_JSR((B) + 20, (B) + 26, ATAN2);          /* jsr $02A0B4 */


// ---- rows -------------------------------------------------------------------

struct script_place { uint32_t entry; uint16_t x, z, heading, angle4, kind; uint32_t word; uint16_t value; };
struct script_step { uint32_t entry; int field; int16_t factor; int turn_field; uint16_t turn; bool sub; };
struct script_orbit { uint32_t entry; uint32_t angle; uint16_t step; };
struct script_ease { uint32_t entry; int16_t k; };
struct script_fixed { uint32_t entry; uint16_t value; };

// ---- the own vehicle and the scene ----------------------------------------

template <const script_fixed& R>
uint32_t master_demo_scene_records_op(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    QV_ATL(R.entry + 0, s0) script_push_a0(rt);                                   /*~ move.l a0,-(a7) */
    QV_ATL(R.entry + 2, s2) qv_move_at<uint16_t>(rt, SCENE_MODE, R.value);        /*~ move.w #<mode>,$1016A0 */
    QV_ATL(R.entry + 10, s10) QV_JSR(R.entry + 10, R.entry + 16, SCENE_RUN);      // jsr $009432
    QV_ATL(R.entry + 16, s16) script_pop_a0(rt);                                  /*~ movea.l (a7)+,a0 */
    QV_ATL(R.entry + 18, s18) QV_RTS(R.entry + 18);                               // rts
    QV_END((master_demo_scene_records_op<R>))
}
constexpr int scene_sizes[] = {2, 8, 6, 2, 2};

template <const script_ease& R>
uint32_t master_demo_vehicle_ease(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_BEARING(R.entry + 14)
    // step: d = bearing - heading, heading += high word of d * k
    QV_ATL(R.entry + 40, e40) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, HEADING), DW(0)));   /*~ sub.w $100106,d0 */
    QV_ATL(R.entry + 46, e46) SET_D(0, qv_muls(c, uint16_t(R.k), DW(0)));                             /*~ muls.w #<k>,d0 */
    QV_ATL(R.entry + 50, e50) SET_D(0, qv_swap(c, D(0)));                                             /*~ swap d0 */
    QV_ATL(R.entry + 52, e52) qv_wr<uint16_t>(rt, HEADING, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, HEADING)));
                                                                                                      /*~ add.w d0,$100106 */
    SCRIPT_TAIL(R.entry + 58)
    QV_END((master_demo_vehicle_ease<R>))
}
constexpr int ease_sizes[] = {2, 6, 6, 4, 6, 4, 6, 6, 6, 4, 2, 6, 2, 2};

uint32_t master_demo_vehicle_face_rec2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03E97E)
    SCRIPT_HEAD(0x03E97E)
    SCRIPT_REC2(0x03E98C)
    SCRIPT_BEARING(0x03E990)
    QV_AT(0x03E9AA) qv_wr<uint16_t>(rt, HEADING, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100106 */
    SCRIPT_TAIL(0x03E9B0)
    QV_END(master_demo_vehicle_face_rec2)
}
constexpr int face2_sizes[] = {2, 6, 6, 4, 4, 6, 4, 6, 6, 6, 2, 2};

uint32_t master_demo_vehicle_face_rec1(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03E9D0)
    SCRIPT_HEAD(0x03E9D0)
    SCRIPT_BEARING(0x03E9DE)
    QV_AT(0x03E9F8) qv_wr<uint16_t>(rt, HEADING, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100106 */
    SCRIPT_TAIL(0x03E9FE)
    QV_END(master_demo_vehicle_face_rec1)
}
constexpr int face1_sizes[] = {2, 6, 6, 4, 6, 4, 6, 6, 6, 2, 2};

template <const script_fixed& R>
uint32_t master_demo_vehicle_turn(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    QV_ATL(R.entry + 0, t0) script_push_a0(rt);                                   /*~ move.l a0,-(a7) */
    QV_ATL(R.entry + 2, t2) qv_addi_at<uint16_t>(rt, R.value, HEADING);           /*~ addi.w #<turn>,$100106 */
    SCRIPT_TAIL(R.entry + 10)
    QV_END((master_demo_vehicle_turn<R>))
}
constexpr int turn_sizes[] = {2, 8, 2, 2};

constexpr script_fixed scene_setup{0x03E8DA, 0}, scene_step{0x03E8EE, 1};
constexpr script_ease ease_slow{0x03E902, 4096}, ease_fast{0x03E940, 10922};
constexpr script_fixed turn_320{0x03E9B4, 320}, turn_512{0x03E9C2, 512};

// ---- the demo records ------------------------------------------------------

// Placements of the first record, with a work word or without.
template <const script_place& R>
uint32_t master_demo_rec1_place(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_PLACE(R.entry + 14, R)
    SCRIPT_TAIL(R.entry + 50)
    QV_END((master_demo_rec1_place<R>))
}
template <const script_place& R>
uint32_t master_demo_rec1_place_word(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_PLACE(R.entry + 14, R)
    SCRIPT_SET_WORD(R.entry + 50, R.word, R.value)
    SCRIPT_TAIL(R.entry + 58)
    QV_END((master_demo_rec1_place_word<R>))
}
template <const script_place& R>
uint32_t master_demo_rec2_place(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_REC2(R.entry + 14)
    SCRIPT_PLACE(R.entry + 18, R)
    SCRIPT_TAIL(R.entry + 54)
    QV_END((master_demo_rec2_place<R>))
}
template <const script_place& R>
uint32_t master_demo_rec2_place_word(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_REC2(R.entry + 14)
    SCRIPT_PLACE(R.entry + 18, R)
    SCRIPT_SET_WORD(R.entry + 54, R.word, R.value)
    SCRIPT_TAIL(R.entry + 62)
    QV_END((master_demo_rec2_place_word<R>))
}
constexpr int place_sizes[] = {2, 6, 6, 6, 6, 6, 6, 6, 6, 2, 2};
constexpr int place_word_sizes[] = {2, 6, 6, 6, 6, 6, 6, 6, 6, 8, 2, 2};
constexpr int place2_sizes[] = {2, 6, 6, 4, 6, 6, 6, 6, 6, 6, 2, 2};
constexpr int place2_word_sizes[] = {2, 6, 6, 4, 6, 6, 6, 6, 6, 6, 8, 2, 2};

// Steps: first record plain, with a turn of a field first, with a speed word
// after; the slowing step; second record plain, turned first, turned after.
template <const script_step& R>
uint32_t master_demo_rec1_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_STEP(R.entry + 14, R.field, R.factor, SCRIPT_MUL_IMM, 0)
    SCRIPT_TAIL(R.entry + 54)
    QV_END((master_demo_rec1_step<R>))
}
template <const script_step& R>
uint32_t master_demo_rec1_veer(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_TURN_FIELD(R.entry + 14, R.turn_field, R.turn, R.sub)
    SCRIPT_STEP(R.entry + 20, R.field, R.factor, SCRIPT_MUL_IMM, 0)
    SCRIPT_TAIL(R.entry + 60)
    QV_END((master_demo_rec1_veer<R>))
}
constexpr script_step step_56{0x03E3D2, 10, 56, 0, 0, false};
uint32_t master_demo_rec1_step_56(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03E3D2)
    SCRIPT_HEAD(0x03E3D2)
    SCRIPT_STEP(0x03E3E0, step_56.field, step_56.factor, SCRIPT_MUL_IMM, 0)
    SCRIPT_SET_WORD(0x03E408, REC1_SPEED, 56)
    SCRIPT_TAIL(0x03E410)
    QV_END(master_demo_rec1_step_56)
}
uint32_t master_demo_rec1_step_slowing(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03E414)
    SCRIPT_HEAD(0x03E414)
    SCRIPT_STEP(0x03E422, 10, 0, SCRIPT_MUL_MEM, 2)
    QV_AT(0x03E44E) qv_subi_at<uint16_t>(rt, 4, REC1_SPEED);                 /*~ subq.w #4,$10D3B2 */
    SCRIPT_TAIL(0x03E454)
    QV_END(master_demo_rec1_step_slowing)
}
uint32_t master_demo_rec1_turn(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03E458)
    SCRIPT_HEAD(0x03E458)
    SCRIPT_TURN_FIELD(0x03E466, 10, 0x200, false)
    SCRIPT_TAIL(0x03E46C)
    QV_END(master_demo_rec1_turn)
}
template <const script_step& R>
uint32_t master_demo_rec2_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_REC2(R.entry + 14)
    SCRIPT_STEP(R.entry + 18, R.field, R.factor, SCRIPT_MUL_IMM, 0)
    SCRIPT_TAIL(R.entry + 58)
    QV_END((master_demo_rec2_step<R>))
}
template <const script_step& R>
uint32_t master_demo_rec2_veer_first(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_REC2(R.entry + 14)
    SCRIPT_TURN_FIELD(R.entry + 18, R.turn_field, R.turn, R.sub)
    SCRIPT_STEP(R.entry + 24, R.field, R.factor, SCRIPT_MUL_IMM, 0)
    SCRIPT_TAIL(R.entry + 64)
    QV_END((master_demo_rec2_veer_first<R>))
}
template <const script_step& R>
uint32_t master_demo_rec2_step_turn(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_REC2(R.entry + 14)
    SCRIPT_STEP(R.entry + 18, R.field, R.factor, SCRIPT_MUL_IMM, 0)
    SCRIPT_TURN_FIELD(R.entry + 58, R.turn_field, R.turn, R.sub)
    SCRIPT_TAIL(R.entry + 64)
    QV_END((master_demo_rec2_step_turn<R>))
}
uint32_t master_demo_rec2_step4_spin(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03E6A8)
    SCRIPT_HEAD(0x03E6A8)
    SCRIPT_REC2(0x03E6B6)
    SCRIPT_STEP(0x03E6BA, 4, 64, SCRIPT_MUL_IMM, 0)
    QV_AT(0x03E6E2) qv_addi_at<uint16_t>(rt, 0x80, REC2_ANGLE);               /*~ addi.w #$80,$10D3B0 */
    QV_AT(0x03E6EA) SET_DW(0, qv_load_at<uint16_t>(rt, REC2_ANGLE));          /*~ move.w $10D3B0,d0 */
    QV_AT(0x03E6F0) { uint32_t a = script_field(c, 10);
        qv_wr<uint16_t>(rt, a, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, a))); }  /*~ add.w d0,10(a2,d4.w) */
    SCRIPT_TAIL(0x03E6F4)
    QV_END(master_demo_rec2_step4_spin)
}
constexpr int step_sizes[] = {2, 6, 6, 4, 6, 4, 2, 4, 4, 6, 4, 2, 4, 2, 2};
constexpr int veer_sizes[] = {2, 6, 6, 6, 4, 6, 4, 2, 4, 4, 6, 4, 2, 4, 2, 2};
constexpr int step56_sizes[] = {2, 6, 6, 4, 6, 4, 2, 4, 4, 6, 4, 2, 4, 8, 2, 2};
constexpr int slowing_sizes[] = {2, 6, 6, 4, 6, 6, 2, 4, 4, 6, 6, 2, 4, 6, 2, 2};
constexpr int turn_field_sizes[] = {2, 6, 6, 6, 2, 2};
constexpr int step2_sizes[] = {2, 6, 6, 4, 4, 6, 4, 2, 4, 4, 6, 4, 2, 4, 2, 2};
constexpr int veer2_sizes[] = {2, 6, 6, 4, 6, 4, 6, 4, 2, 4, 4, 6, 4, 2, 4, 2, 2};
constexpr int step2_turn_sizes[] = {2, 6, 6, 4, 4, 6, 4, 2, 4, 4, 6, 4, 2, 4, 6, 2, 2};
constexpr int spin_sizes[] = {2, 6, 6, 4, 4, 6, 4, 2, 4, 4, 6, 4, 2, 4, 8, 6, 4, 2, 2};

// Orbits: the first record (heading only, or heading and +4), the second.
template <const script_orbit& R>
uint32_t master_demo_rec1_orbit(uint32_t pc) {
    QV_BEGIN(qvm_rt, R.entry)
    SCRIPT_HEAD(R.entry)
    SCRIPT_ORBIT_CORE(R.entry + 14, R.angle, R.step)
    SCRIPT_TAIL(R.entry + 90)
    QV_END((master_demo_rec1_orbit<R>))
}
uint32_t master_demo_rec1_orbit_2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03E50C)
    SCRIPT_HEAD(0x03E50C)
    SCRIPT_ORBIT_CORE(0x03E51A, ORBIT1_ANGLE, 0x200)
    SCRIPT_ORBIT_ANGLE4(0x03E566)
    SCRIPT_TAIL(0x03E56A)
    QV_END(master_demo_rec1_orbit_2)
}
uint32_t master_demo_rec2_orbit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03E77E)
    SCRIPT_HEAD(0x03E77E)
    SCRIPT_REC2(0x03E78C)
    SCRIPT_ORBIT_CORE(0x03E790, REC2_ANGLE, 0x200)
    SCRIPT_TAIL(0x03E7DC)
    QV_END(master_demo_rec2_orbit)
}
constexpr int orbit_sizes[] = {2, 6, 6, 8, 6, 6, 4, 2, 4, 4, 6, 6, 4, 2, 2, 4, 4, 6, 4, 4, 2, 2};
constexpr int orbit2_sizes[] = {2, 6, 6, 8, 6, 6, 4, 2, 4, 4, 6, 6, 4, 2, 2, 4, 4, 6, 4, 4, 4, 2, 2};
constexpr int orbit_rec2_sizes[] = {2, 6, 6, 4, 8, 6, 6, 4, 2, 4, 4, 6, 6, 4, 2, 2, 4, 4, 6, 4, 4, 2, 2};

constexpr script_place place_1{0x03E32C, 0x3B00, 0x8000, 0x1C70, 0x1C70, 0, 0, 0};
constexpr script_place place_2{0x03E39C, 0x3C00, 0x7CD8, 0x2110, 0x2110, 5, 0, 0};
constexpr script_place place_3{0x03E470, 0x3D90, 0x7A00, 0, 0, 4, ORBIT1_ANGLE, 0xC000};
constexpr script_place place2_1{0x03E628, 0x4200, 0x7D00, 0xD550, 0xD550, 1, REC2_ANGLE, 0};
constexpr script_place place2_2{0x03E73C, 0x3F00, 0x7B80, 0x8000, 0, 3, REC2_ANGLE, 0x8000};
constexpr script_place place2_3{0x03E862, 0x4100, 0x7700, 0x9100, 0x9100, 2, 0, 0};
constexpr script_step step_64{0x03E362, 10, 64, 0, 0, false};
constexpr script_step veer_plus{0x03E56E, 4, 48, 4, 0x0A00, false};
constexpr script_step step4_48{0x03E5AE, 4, 48, 0, 0, false};
constexpr script_step veer_minus{0x03E5E8, 4, 48, 4, 0x180, true};
constexpr script_step step2_4_64{0x03E66A, 4, 64, 0, 0, false};
constexpr script_step step2_4_turn{0x03E6F8, 4, 64, 10, 0x800, false};
constexpr script_step veer2{0x03E7E0, 10, 48, 10, 0x800, false};
constexpr script_step step2_48{0x03E824, 10, 48, 0, 0, false};
constexpr script_step step2_40{0x03E89C, 10, 40, 0, 0, false};
constexpr script_orbit orbit_1{0x03E4AE, ORBIT1_ANGLE, 0x240};

#define SCRIPT_CASES(name, entry, sizes) constexpr auto name = script_cases(entry, sizes);
SCRIPT_CASES(c_scene_setup, 0x03E8DA, scene_sizes)
SCRIPT_CASES(c_scene_step, 0x03E8EE, scene_sizes)
SCRIPT_CASES(c_ease_slow, 0x03E902, ease_sizes)
SCRIPT_CASES(c_ease_fast, 0x03E940, ease_sizes)
SCRIPT_CASES(c_face2, 0x03E97E, face2_sizes)
SCRIPT_CASES(c_turn_320, 0x03E9B4, turn_sizes)
SCRIPT_CASES(c_turn_512, 0x03E9C2, turn_sizes)
SCRIPT_CASES(c_face1, 0x03E9D0, face1_sizes)
SCRIPT_CASES(c_place_1, 0x03E32C, place_sizes)
SCRIPT_CASES(c_step_64, 0x03E362, step_sizes)
SCRIPT_CASES(c_place_2, 0x03E39C, place_sizes)
SCRIPT_CASES(c_step_56, 0x03E3D2, step56_sizes)
SCRIPT_CASES(c_slowing, 0x03E414, slowing_sizes)
SCRIPT_CASES(c_turn, 0x03E458, turn_field_sizes)
SCRIPT_CASES(c_place_3, 0x03E470, place_word_sizes)
SCRIPT_CASES(c_orbit_1, 0x03E4AE, orbit_sizes)
SCRIPT_CASES(c_orbit_2, 0x03E50C, orbit2_sizes)
SCRIPT_CASES(c_veer_plus, 0x03E56E, veer_sizes)
SCRIPT_CASES(c_step4_48, 0x03E5AE, step_sizes)
SCRIPT_CASES(c_veer_minus, 0x03E5E8, veer_sizes)
SCRIPT_CASES(c_place2_1, 0x03E628, place2_word_sizes)
SCRIPT_CASES(c_step2_4_64, 0x03E66A, step2_sizes)
SCRIPT_CASES(c_spin, 0x03E6A8, spin_sizes)
SCRIPT_CASES(c_step2_4_turn, 0x03E6F8, step2_turn_sizes)
SCRIPT_CASES(c_place2_2, 0x03E73C, place2_word_sizes)
SCRIPT_CASES(c_orbit2, 0x03E77E, orbit_rec2_sizes)
SCRIPT_CASES(c_veer2, 0x03E7E0, veer2_sizes)
SCRIPT_CASES(c_step2_48, 0x03E824, step2_sizes)
SCRIPT_CASES(c_place2_3, 0x03E862, place2_sizes)
SCRIPT_CASES(c_step2_40, 0x03E89C, step2_sizes)
#undef SCRIPT_CASES

#define SCRIPT_FN(name, fn, cases, last, n) {name, cases[0], last, n, fn, cases.data(), cases.size()}

}  // namespace

extern const qv_fn_desc master_demo_e_script_fns[] = {
    SCRIPT_FN("master_demo_rec1_place_1", master_demo_rec1_place<place_1>, c_place_1, 0x03E360, 11),
    SCRIPT_FN("master_demo_rec1_step_64", master_demo_rec1_step<step_64>, c_step_64, 0x03E39A, 15),
    SCRIPT_FN("master_demo_rec1_place_2", master_demo_rec1_place<place_2>, c_place_2, 0x03E3D0, 11),
    SCRIPT_FN("master_demo_rec1_step_56", master_demo_rec1_step_56, c_step_56, 0x03E412, 16),
    SCRIPT_FN("master_demo_rec1_step_slowing", master_demo_rec1_step_slowing, c_slowing, 0x03E456, 16),
    SCRIPT_FN("master_demo_rec1_turn", master_demo_rec1_turn, c_turn, 0x03E46E, 6),
    SCRIPT_FN("master_demo_rec1_place_3", master_demo_rec1_place_word<place_3>, c_place_3, 0x03E4AC, 12),
    SCRIPT_FN("master_demo_rec1_orbit_1", master_demo_rec1_orbit<orbit_1>, c_orbit_1, 0x03E50A, 22),
    SCRIPT_FN("master_demo_rec1_orbit_2", master_demo_rec1_orbit_2, c_orbit_2, 0x03E56C, 23),
    SCRIPT_FN("master_demo_rec1_veer_plus", master_demo_rec1_veer<veer_plus>, c_veer_plus, 0x03E5AC, 16),
    SCRIPT_FN("master_demo_rec1_step4_48", master_demo_rec1_step<step4_48>, c_step4_48, 0x03E5E6, 15),
    SCRIPT_FN("master_demo_rec1_veer_minus", master_demo_rec1_veer<veer_minus>, c_veer_minus, 0x03E626, 16),
    SCRIPT_FN("master_demo_rec2_place_1", master_demo_rec2_place_word<place2_1>, c_place2_1, 0x03E668, 13),
    SCRIPT_FN("master_demo_rec2_step4_64", master_demo_rec2_step<step2_4_64>, c_step2_4_64, 0x03E6A6, 16),
    SCRIPT_FN("master_demo_rec2_step4_spin", master_demo_rec2_step4_spin, c_spin, 0x03E6F6, 19),
    SCRIPT_FN("master_demo_rec2_step4_turn", master_demo_rec2_step_turn<step2_4_turn>, c_step2_4_turn, 0x03E73A, 17),
    SCRIPT_FN("master_demo_rec2_place_2", master_demo_rec2_place_word<place2_2>, c_place2_2, 0x03E77C, 13),
    SCRIPT_FN("master_demo_rec2_orbit", master_demo_rec2_orbit, c_orbit2, 0x03E7DE, 23),
    SCRIPT_FN("master_demo_rec2_veer", master_demo_rec2_veer_first<veer2>, c_veer2, 0x03E822, 17),
    SCRIPT_FN("master_demo_rec2_step_48", master_demo_rec2_step<step2_48>, c_step2_48, 0x03E860, 16),
    SCRIPT_FN("master_demo_rec2_place_3", master_demo_rec2_place<place2_3>, c_place2_3, 0x03E89A, 12),
    SCRIPT_FN("master_demo_rec2_step_40", master_demo_rec2_step<step2_40>, c_step2_40, 0x03E8D8, 16),
    SCRIPT_FN("master_demo_scene_records_setup", master_demo_scene_records_op<scene_setup>, c_scene_setup, 0x03E8EC, 5),
    SCRIPT_FN("master_demo_scene_records_step", master_demo_scene_records_op<scene_step>, c_scene_step, 0x03E900, 5),
    SCRIPT_FN("master_demo_vehicle_turn_to_rec1_slow", master_demo_vehicle_ease<ease_slow>, c_ease_slow, 0x03E93E, 14),
    SCRIPT_FN("master_demo_vehicle_turn_to_rec1_fast", master_demo_vehicle_ease<ease_fast>, c_ease_fast, 0x03E97C, 14),
    SCRIPT_FN("master_demo_vehicle_face_rec2", master_demo_vehicle_face_rec2, c_face2, 0x03E9B2, 12),
    SCRIPT_FN("master_demo_vehicle_turn_320", master_demo_vehicle_turn<turn_320>, c_turn_320, 0x03E9C0, 4),
    SCRIPT_FN("master_demo_vehicle_turn_512", master_demo_vehicle_turn<turn_512>, c_turn_512, 0x03E9CE, 4),
    SCRIPT_FN("master_demo_vehicle_face_rec1", master_demo_vehicle_face_rec1, c_face1, 0x03EA00, 11),
};
extern const uint32_t master_demo_e_script_fns_n = std::size(master_demo_e_script_fns);
