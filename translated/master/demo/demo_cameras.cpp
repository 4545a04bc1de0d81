// Demo block A's camera routines: each writes the camera record
// master_camera_source (0x100E30 x, 0x100E32 height, 0x100E34 z, 0x100E36
// elevation, 0x100E38 heading, 0x100E3A third angle, always 0). They are
// reached only through the block's scene lists (computed calls).
//
// - Placement: L = master_lookup_long(angle) (0x02A220); the camera stands at
//   vehicle x - hi(hi(L) x d) and z - hi(lo(L) x d), signed 16 x 16 products
//   whose high words round toward minus infinity; d is the distance word
//   0x10D384. The view heading is the placement angle + 0x8000.
// - master_demo_cam_orbit_place: angle = vehicle heading + 0x10D382.
// - orbit start / fast / slowing / hold: angle 0xF200 and distance 512; turn
//   by -420 a frame; turn by a step (0x10D386) that shrinks by 21 a frame;
//   keep. The moving ones shorten the distance by 3 and raise height and
//   elevation by 1 and 40 a frame, with no bound.
// - posts 1-3: fixed points, heading = master_atan2 (0x02A0B4) of the
//   vehicle's offset from the camera + a bias (none for post 3).
// - toward the first demo record: angle = its bearing from the vehicle +
//   0x8000, at once or an eighth of the way a frame (rounded down).
// - midpoint post: heading to the midpoint of the vehicle and the first demo
//   record; elevation = master_atan2(-400, -r), r = master_isqrt (0x02A1C2)
//   of the squared distance (a 16-bit negation: r above 32,768 wraps).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_copies.h"

namespace {

constexpr uint32_t CAM_X = 0x100E30, CAM_H = 0x100E32, CAM_Z = 0x100E34, CAM_ELEV = 0x100E36, CAM_HEAD = 0x100E38,
                   CAM_THIRD = 0x100E3A;
constexpr uint32_t VEH_X = 0x100100, VEH_Z = 0x100102, VEH_HEAD = 0x100106;
constexpr uint32_t ANGLE = 0x10D382, DIST = 0x10D384, STEP = 0x10D386;
constexpr uint32_t ATAN2 = 0x02A0B4, ISQRT = 0x02A1C2, LOOKUP_LONG = 0x02A220, PLACE = 0x03CDE2;

// The placement from the long in D0 (after master_lookup_long): B is the
// address of the move.l d0,d1; 10 instructions.
#define DEMO_CAM_PLACE_FROM_LONG(B)                                                                                 \
    QV_ATL(B + 0x00, p00) SET_D(1, qv_move<uint32_t>(c, D(0)));                         /*~ move.l d0,d1 */         \
    QV_ATL(B + 0x02, p02) SET_D(1, qv_swap(c, D(1)));                                   /*~ swap d1 */              \
    QV_ATL(B + 0x04, p04) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, DIST), DW(1)));       /*~ muls.w $10D384,d1 */    \
    QV_ATL(B + 0x0A, p0a) SET_D(1, qv_swap(c, D(1)));                                   /*~ swap d1 */              \
    QV_ATL(B + 0x0C, p0c) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, DIST), DW(0)));       /*~ muls.w $10D384,d0 */    \
    QV_ATL(B + 0x12, p12) SET_D(0, qv_swap(c, D(0)));                                   /*~ swap d0 */              \
    QV_ATL(B + 0x14, p14) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                        /*~ neg.w d1 */             \
    QV_ATL(B + 0x16, p16) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, VEH_X), DW(1))); /*~ add.w $100100,d1 */ \
    QV_ATL(B + 0x1C, p1c) qv_wr<uint16_t>(rt, CAM_X, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$100E30 */    \
    QV_ATL(B + 0x22, p22) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                        /*~ neg.w d0 */             \
    QV_ATL(B + 0x24, p24) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, VEH_Z), DW(0))); /*~ add.w $100102,d0 */ \
    QV_ATL(B + 0x2A, p2a) qv_wr<uint16_t>(rt, CAM_Z, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$100E34 */
#define DEMO_CAM_PLACE_CASES(B) \
    B + 0x00, B + 0x02, B + 0x04, B + 0x0A, B + 0x0C, B + 0x12, B + 0x14, B + 0x16, B + 0x1C, B + 0x22, B + 0x24, B + 0x2A

// ---- master_demo_cam_orbit_place: 16 instructions ----
uint32_t master_demo_cam_orbit_place(uint32_t pc) {
    constexpr uint32_t B = 0x03CDE2;
    QV_BEGIN(qvm_rt, B)
    QV_AT(0x03CDE2) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_HEAD));                      /*~ move.w $100106,d0 */
    QV_AT(0x03CDE8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, ANGLE), DW(0)));  /*~ add.w $10D382,d0 */
    QV_AT(0x03CDEE) QV_JSR(0x03CDEE, 0x03CDF4, LOOKUP_LONG);                            /*~ jsr $02A220 */
    DEMO_CAM_PLACE_FROM_LONG(0x03CDF4)
    QV_AT(0x03CE24) QV_RTS(0x03CE24);                                                   // rts
    QV_END(master_demo_cam_orbit_place)
}
const uint32_t orbit_place_cases[] = {0x03CDE2, 0x03CDE8, 0x03CDEE, DEMO_CAM_PLACE_CASES(0x03CDF4), 0x03CE24};

// The view heading: vehicle heading + 0x8000 + the angle; B is its first
// address; 4 instructions.
#define DEMO_CAM_ORBIT_HEADING(B)                                                                                   \
    QV_ATL(B + 0x00, h00) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_HEAD));                /*~ move.w $100106,d0 */    \
    QV_ATL(B + 0x06, h06) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                /*~ addi.w #$8000,d0 */     \
    QV_ATL(B + 0x0A, h0a) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, ANGLE), DW(0))); /*~ add.w $10D382,d0 */ \
    QV_ATL(B + 0x10, h10) qv_wr<uint16_t>(rt, CAM_HEAD, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100E38 */

// ---- master_demo_cam_orbit_start: 11 instructions ----
uint32_t master_demo_cam_orbit_start(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03CA34)
    QV_AT(0x03CA34) qv_move_at<uint16_t>(rt, ANGLE, 0xF200);                            /*~ move.w #$F200,$10D382 */
    QV_AT(0x03CA3C) qv_move_at<uint16_t>(rt, DIST, 512);                                /*~ move.w #512,$10D384 */
    QV_AT(0x03CA44) QV_JSR(0x03CA44, 0x03CA48, PLACE);                                  /*~ bsr.w $03CDE2 */
    QV_AT(0x03CA48) qv_move_at<uint16_t>(rt, CAM_H, 0xFEC0);                            /*~ move.w #$FEC0,$100E32 */
    DEMO_CAM_ORBIT_HEADING(0x03CA50)
    QV_AT(0x03CA66) qv_move_at<uint16_t>(rt, CAM_ELEV, 0xE800);                         /*~ move.w #$E800,$100E36 */
    QV_AT(0x03CA6E) qv_move_at<uint16_t>(rt, CAM_THIRD, 0);                             /*~ move.w #0,$100E3A */
    QV_AT(0x03CA76) QV_RTS(0x03CA76);                                                   // rts
    QV_END(master_demo_cam_orbit_start)
}
const uint32_t orbit_start_cases[] = {0x03CA34, 0x03CA3C, 0x03CA44, 0x03CA48, 0x03CA50, 0x03CA56,
                                      0x03CA5A, 0x03CA60, 0x03CA66, 0x03CA6E, 0x03CA76};

// The moving orbits after their turn: the distance, the placement, the
// height, heading and elevation; B is the subq.w #3 address; 9 instructions.
#define DEMO_CAM_ORBIT_MOVE(B)                                                                                      \
    QV_ATL(B + 0x00, o00) qv_subi_at<uint16_t>(rt, 3, DIST);                            /*~ subq.w #3,$10D384 */    \
    QV_ATL(B + 0x06, o06) QV_JSR(B + 0x06, B + 0x0A, PLACE);                            /*~ bsr.w $03CDE2 */        \
    QV_ATL(B + 0x0A, o0a) qv_addi_at<uint16_t>(rt, 1, CAM_H);                           /*~ addq.w #1,$100E32 */    \
    DEMO_CAM_ORBIT_HEADING(B + 0x10)                                                                                \
    QV_ATL(B + 0x26, o26) qv_addi_at<uint16_t>(rt, 40, CAM_ELEV);                       /*~ addi.w #40,$100E36 */   \
    QV_ATL(B + 0x2E, o2e) qv_move_at<uint16_t>(rt, CAM_THIRD, 0);                       /*~ move.w #0,$100E3A */    \
    QV_ATL(B + 0x36, o36) QV_RTS(B + 0x36);                                             /* rts */
#define DEMO_CAM_ORBIT_MOVE_CASES(B) \
    B + 0x00, B + 0x06, B + 0x0A, B + 0x10, B + 0x16, B + 0x1A, B + 0x20, B + 0x26, B + 0x2E, B + 0x36

// ---- master_demo_cam_orbit_fast: 12 instructions ----
uint32_t master_demo_cam_orbit_fast(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03CA78)
    QV_AT(0x03CA78) qv_move_at<uint16_t>(rt, STEP, 420);                                /*~ move.w #420,$10D386 */
    QV_AT(0x03CA80) qv_subi_at<uint16_t>(rt, 420, ANGLE);                               /*~ subi.w #420,$10D382 */
    DEMO_CAM_ORBIT_MOVE(0x03CA88)
    QV_END(master_demo_cam_orbit_fast)
}
const uint32_t orbit_fast_cases[] = {0x03CA78, 0x03CA80, DEMO_CAM_ORBIT_MOVE_CASES(0x03CA88)};

// ---- master_demo_cam_orbit_slowing: 13 instructions ----
uint32_t master_demo_cam_orbit_slowing(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03CAC0)
    QV_AT(0x03CAC0) qv_subi_at<uint16_t>(rt, 21, STEP);                                 /*~ subi.w #21,$10D386 */
    QV_AT(0x03CAC8) SET_DW(0, qv_load_at<uint16_t>(rt, STEP));                          /*~ move.w $10D386,d0 */
    QV_AT(0x03CACE) qv_wr<uint16_t>(rt, ANGLE, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, ANGLE)));
                                                                                        /*~ sub.w d0,$10D382 */
    DEMO_CAM_ORBIT_MOVE(0x03CAD4)
    QV_END(master_demo_cam_orbit_slowing)
}
const uint32_t orbit_slowing_cases[] = {0x03CAC0, 0x03CAC8, 0x03CACE, DEMO_CAM_ORBIT_MOVE_CASES(0x03CAD4)};
#undef DEMO_CAM_ORBIT_MOVE
#undef DEMO_CAM_ORBIT_MOVE_CASES
#undef DEMO_CAM_ORBIT_HEADING

// ---- master_demo_cam_orbit_hold: 3 instructions ----
uint32_t master_demo_cam_orbit_hold(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03CB0C)
    QV_AT(0x03CB0C) QV_JSR(0x03CB0C, 0x03CB10, PLACE);                                  /*~ bsr.w $03CDE2 */
    QV_AT(0x03CB10) qv_move_at<uint16_t>(rt, CAM_THIRD, 0);                             /*~ move.w #0,$100E3A */
    QV_AT(0x03CB18) QV_RTS(0x03CB18);                                                   // rts
    QV_END(master_demo_cam_orbit_hold)
}
const uint32_t orbit_hold_cases[] = {0x03CB0C, 0x03CB10, 0x03CB18};

// ---- the fixed posts: 13 instructions (12 without the bias) ----
struct post_desc {
    uint32_t base;
    uint16_t x, z, bias;
};
#define DEMO_CAM_POST_HEAD(B, K)                                                                                    \
    QV_ATL(B + 0x00, l00) qv_move_at<uint16_t>(rt, CAM_X, K.x);                         /*~ move.w #x,$100E30 */    \
    QV_ATL(B + 0x08, l08) qv_move_at<uint16_t>(rt, CAM_Z, K.z);                         /*~ move.w #z,$100E34 */    \
    QV_ATL(B + 0x10, l10) qv_move_at<uint16_t>(rt, CAM_H, 0xFFB0);                      /*~ move.w #$FFB0,$100E32 */ \
    QV_ATL(B + 0x18, l18) qv_move_at<uint16_t>(rt, CAM_ELEV, 0);                        /*~ move.w #0,$100E36 */    \
    QV_ATL(B + 0x20, l20) qv_move_at<uint16_t>(rt, CAM_THIRD, 0);                       /*~ move.w #0,$100E3A */    \
    /* step: the heading to the vehicle */                                                                          \
    QV_ATL(B + 0x28, l28) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_X));                   /*~ move.w $100100,d0 */    \
    QV_ATL(B + 0x2E, l2e) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0))); /*~ sub.w $100E30,d0 */ \
    QV_ATL(B + 0x34, l34) SET_DW(1, qv_load_at<uint16_t>(rt, VEH_Z));                   /*~ move.w $100102,d1 */    \
    QV_ATL(B + 0x3A, l3a) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(1))); /*~ sub.w $100E34,d1 */ \
    QV_ATL(B + 0x40, l40) QV_JSR(B + 0x40, B + 0x46, ATAN2);                            /*~ jsr $02A0B4 */
#define DEMO_CAM_POST_HEAD_CASES(B) \
    B + 0x00, B + 0x08, B + 0x10, B + 0x18, B + 0x20, B + 0x28, B + 0x2E, B + 0x34, B + 0x3A, B + 0x40

template <const post_desc& K>
uint32_t master_demo_cam_post_biased(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_CAM_POST_HEAD(B, K)
    QV_ATL(B + 0x46, l46) SET_DW(0, qv_add<uint16_t>(c, K.bias, DW(0)));                /*~ addi.w #bias,d0 */
    QV_ATL(B + 0x4A, l4a) qv_wr<uint16_t>(rt, CAM_HEAD, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100E38 */
    QV_ATL(B + 0x50, l50) QV_RTS(B + 0x50);                                             // rts
    QV_END((master_demo_cam_post_biased<K>))
}
template <const post_desc& K>
constexpr uint32_t post_biased_cases[] = {DEMO_CAM_POST_HEAD_CASES(K.base), K.base + 0x46, K.base + 0x4A,
                                          K.base + 0x50};

constexpr post_desc post_1{0x03CB1A, 0x41D0, 0x7B70, 0x800}, post_2{0x03CB6C, 0x4100, 0x8240, 0x600},
    post_3{0x03CBBE, 0x3B90, 0x7F80, 0};

uint32_t master_demo_cam_post_3(uint32_t pc) {
    constexpr uint32_t B = 0x03CBBE;
    QV_BEGIN(qvm_rt, B)
    DEMO_CAM_POST_HEAD(B, post_3)
    QV_AT(0x03CC04) qv_wr<uint16_t>(rt, CAM_HEAD, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$100E38 */
    QV_AT(0x03CC0A) QV_RTS(0x03CC0A);                                                   // rts
    QV_END(master_demo_cam_post_3)
}
const uint32_t post_3_cases[] = {DEMO_CAM_POST_HEAD_CASES(0x03CBBE), 0x03CC04, 0x03CC0A};
#undef DEMO_CAM_POST_HEAD
#undef DEMO_CAM_POST_HEAD_CASES

// ---- toward the first demo record: 31 instructions, 34 eased ----
// The bearing from the vehicle to the record + 0x8000 in D0: 8 instructions.
#define DEMO_CAM_TOWARD_HEAD(B)                                                                                     \
    QV_ATL(B + 0x00, t00) SET_A(2, demo_copies::RECORDS);                               /*~ lea $904000,a2 */       \
    QV_ATL(B + 0x06, t06) SET_DW(4, qv_load_at<uint16_t>(rt, demo_copies::FIRST_OFFSET)); /*~ move.w $900A10,d4 */  \
    QV_ATL(B + 0x0C, t0c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true))));     \
                                                                                        /*~ move.w 0(a2,d4.w),d0 */ \
    QV_ATL(B + 0x10, t10) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, VEH_X), DW(0))); /*~ sub.w $100100,d0 */ \
    QV_ATL(B + 0x16, t16) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true))));     \
                                                                                        /*~ move.w 2(a2,d4.w),d1 */ \
    QV_ATL(B + 0x1A, t1a) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, VEH_Z), DW(1))); /*~ sub.w $100102,d1 */ \
    QV_ATL(B + 0x20, t20) QV_JSR(B + 0x20, B + 0x26, ATAN2);                            /*~ jsr $02A0B4 */          \
    QV_ATL(B + 0x26, t26) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                /*~ addi.w #$8000,d0 */
#define DEMO_CAM_TOWARD_HEAD_CASES(B) B + 0x00, B + 0x06, B + 0x0C, B + 0x10, B + 0x16, B + 0x1A, B + 0x20, B + 0x26
// Distance 512, the placement along the angle word, the view: 22
// instructions from B.
#define DEMO_CAM_TOWARD_TAIL(B)                                                                                     \
    QV_ATL(B + 0x00, u00) qv_move_at<uint16_t>(rt, DIST, 512);                          /*~ move.w #512,$10D384 */  \
    QV_ATL(B + 0x08, u08) SET_DW(0, qv_load_at<uint16_t>(rt, ANGLE));                   /*~ move.w $10D382,d0 */    \
    QV_ATL(B + 0x0E, u0e) QV_JSR(B + 0x0E, B + 0x14, LOOKUP_LONG);                      /*~ jsr $02A220 */          \
    DEMO_CAM_PLACE_FROM_LONG(B + 0x14)                                                                              \
    QV_ATL(B + 0x44, u44) qv_move_at<uint16_t>(rt, CAM_H, 0xFF38);                      /*~ move.w #$FF38,$100E32 */ \
    QV_ATL(B + 0x4C, u4c) SET_DW(0, qv_load_at<uint16_t>(rt, ANGLE));                   /*~ move.w $10D382,d0 */    \
    QV_ATL(B + 0x52, u52) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                /*~ addi.w #$8000,d0 */     \
    QV_ATL(B + 0x56, u56) qv_wr<uint16_t>(rt, CAM_HEAD, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100E38 */    \
    QV_ATL(B + 0x5C, u5c) qv_move_at<uint16_t>(rt, CAM_ELEV, 0xFC00);                   /*~ move.w #$FC00,$100E36 */ \
    QV_ATL(B + 0x64, u64) qv_move_at<uint16_t>(rt, CAM_THIRD, 0);                       /*~ move.w #0,$100E3A */    \
    QV_ATL(B + 0x6C, u6c) QV_RTS(B + 0x6C);                                             /* rts */
#define DEMO_CAM_TOWARD_TAIL_CASES(B)                                                                              \
    B + 0x00, B + 0x08, B + 0x0E, DEMO_CAM_PLACE_CASES(B + 0x14), B + 0x44, B + 0x4C, B + 0x52, B + 0x56, B + 0x5C, \
        B + 0x64, B + 0x6C

uint32_t master_demo_cam_toward_rec1(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03CC0C)
    DEMO_CAM_TOWARD_HEAD(0x03CC0C)
    QV_AT(0x03CC36) qv_wr<uint16_t>(rt, ANGLE, qv_move<uint16_t>(c, DW(0)));            /*~ move.w d0,$10D382 */
    DEMO_CAM_TOWARD_TAIL(0x03CC3C)
    QV_END(master_demo_cam_toward_rec1)
}
const uint32_t toward_cases[] = {DEMO_CAM_TOWARD_HEAD_CASES(0x03CC0C), 0x03CC36, DEMO_CAM_TOWARD_TAIL_CASES(0x03CC3C)};

uint32_t master_demo_cam_toward_rec1_eased(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03CCAA)
    DEMO_CAM_TOWARD_HEAD(0x03CCAA)
    // step: an eighth of the way, rounded down
    QV_AT(0x03CCD4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, ANGLE), DW(0)));  /*~ sub.w $10D382,d0 */
    QV_AT(0x03CCDA) SET_D(0, qv_muls(c, 8192, DW(0)));                                  /*~ muls.w #8192,d0 */
    QV_AT(0x03CCDE) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    QV_AT(0x03CCE0) qv_wr<uint16_t>(rt, ANGLE, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, ANGLE)));
                                                                                        /*~ add.w d0,$10D382 */
    DEMO_CAM_TOWARD_TAIL(0x03CCE6)
    QV_END(master_demo_cam_toward_rec1_eased)
}
const uint32_t toward_eased_cases[] = {DEMO_CAM_TOWARD_HEAD_CASES(0x03CCAA), 0x03CCD4, 0x03CCDA, 0x03CCDE,
                                       0x03CCE0, DEMO_CAM_TOWARD_TAIL_CASES(0x03CCE6)};
#undef DEMO_CAM_TOWARD_HEAD
#undef DEMO_CAM_TOWARD_HEAD_CASES
#undef DEMO_CAM_TOWARD_TAIL
#undef DEMO_CAM_TOWARD_TAIL_CASES
#undef DEMO_CAM_PLACE_FROM_LONG
#undef DEMO_CAM_PLACE_CASES

// ---- master_demo_cam_post_midpoint: 34 instructions ----
// One coordinate of the midpoint less the camera's, both words unsigned and
// added in 32 bits; 7 instructions into DR.
#define DEMO_CAM_MID(AT, P, DR, VEH, F, CAM)                                                                        \
    QV_ATL(AT + 0x00, P##0) SET_D(DR, qv_moveq(c, 0));                                  /*~ moveq #0,dr */          \
    QV_ATL(AT + 0x02, P##2) SET_DW(DR, qv_load_at<uint16_t>(rt, VEH));                  /*~ move.w vehicle,dr */    \
    QV_ATL(AT + 0x08, P##8) SET_D(0, qv_moveq(c, 0));                                   /*~ moveq #0,d0 */          \
    QV_ATL(AT + 0x0A, P##a) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), F, D(4), true))));    \
                                                                                        /*~ move.w F(a2,d4.w),d0 */ \
    QV_ATL(AT + 0x0E, P##e) SET_D(DR, qv_add<uint32_t>(c, D(0), D(DR)));                /*~ add.l d0,dr */          \
    QV_ATL(AT + 0x10, P##10) SET_D(DR, qv_lsr<uint32_t>(c, D(DR), 1));                  /*~ lsr.l #1,dr */          \
    QV_ATL(AT + 0x12, P##12) SET_DW(DR, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM), DW(DR))); /*~ sub.w camera,dr */

uint32_t master_demo_cam_post_midpoint(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03CD54)
    QV_AT(0x03CD54) qv_move_at<uint16_t>(rt, CAM_X, 0x3F80);                            /*~ move.w #$3F80,$100E30 */
    QV_AT(0x03CD5C) qv_move_at<uint16_t>(rt, CAM_Z, 0x7800);                            /*~ move.w #$7800,$100E34 */
    QV_AT(0x03CD64) qv_move_at<uint16_t>(rt, CAM_H, 0xFCE0);                            /*~ move.w #$FCE0,$100E32 */
    QV_AT(0x03CD6C) qv_move_at<uint16_t>(rt, CAM_THIRD, 0);                             /*~ move.w #0,$100E3A */
    // step: the midpoint's offset from the camera
    QV_AT(0x03CD74) SET_A(2, demo_copies::RECORDS);                                     /*~ lea $904000,a2 */
    QV_AT(0x03CD7A) SET_DW(4, qv_load_at<uint16_t>(rt, demo_copies::FIRST_OFFSET));     /*~ move.w $900A10,d4 */
    DEMO_CAM_MID(0x03CD80, mx_, 2, VEH_X, 0, CAM_X)
    DEMO_CAM_MID(0x03CD98, mz_, 3, VEH_Z, 2, CAM_Z)
    // step: the heading to it
    QV_AT(0x03CDB0) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                             /*~ move.w d2,d0 */
    QV_AT(0x03CDB2) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                             /*~ move.w d3,d1 */
    QV_AT(0x03CDB4) QV_JSR(0x03CDB4, 0x03CDBA, ATAN2);                                  /*~ jsr $02A0B4 */
    QV_AT(0x03CDBA) qv_wr<uint16_t>(rt, CAM_HEAD, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$100E38 */
    // step: the elevation from the distance
    QV_AT(0x03CDC0) SET_D(2, qv_muls(c, DW(2), DW(2)));                                 /*~ muls.w d2,d2 */
    QV_AT(0x03CDC2) SET_D(3, qv_muls(c, DW(3), DW(3)));                                 /*~ muls.w d3,d3 */
    QV_AT(0x03CDC4) SET_D(0, qv_move<uint32_t>(c, D(2)));                               /*~ move.l d2,d0 */
    QV_AT(0x03CDC6) SET_D(0, qv_add<uint32_t>(c, D(3), D(0)));                          /*~ add.l d3,d0 */
    QV_AT(0x03CDC8) QV_JSR(0x03CDC8, 0x03CDCE, ISQRT);                                  /*~ jsr $02A1C2 */
    QV_AT(0x03CDCE) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                              /*~ neg.w d1 */
    QV_AT(0x03CDD0) SET_DW(0, qv_move<uint16_t>(c, 0xFE70));                            /*~ move.w #$FE70,d0 */
    QV_AT(0x03CDD4) QV_JSR(0x03CDD4, 0x03CDDA, ATAN2);                                  /*~ jsr $02A0B4 */
    QV_AT(0x03CDDA) qv_wr<uint16_t>(rt, CAM_ELEV, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$100E36 */
    QV_AT(0x03CDE0) QV_RTS(0x03CDE0);                                                   // rts
    QV_END(master_demo_cam_post_midpoint)
}
#undef DEMO_CAM_MID
const uint32_t midpoint_cases[] = {
    0x03CD54, 0x03CD5C, 0x03CD64, 0x03CD6C, 0x03CD74, 0x03CD7A, 0x03CD80, 0x03CD82, 0x03CD88, 0x03CD8A, 0x03CD8E, 0x03CD90,
    0x03CD92, 0x03CD98, 0x03CD9A, 0x03CDA0, 0x03CDA2, 0x03CDA6, 0x03CDA8, 0x03CDAA, 0x03CDB0, 0x03CDB2, 0x03CDB4, 0x03CDBA,
    0x03CDC0, 0x03CDC2, 0x03CDC4, 0x03CDC6, 0x03CDC8, 0x03CDCE, 0x03CDD0, 0x03CDD4, 0x03CDDA, 0x03CDE0};

#define CAM_FN(fn, cases, entry, last, n) {#fn, entry, last, n, fn, cases, std::size(cases)}

}  // namespace

extern const qv_fn_desc master_demo_cameras_fns[] = {
    CAM_FN(master_demo_cam_orbit_place, orbit_place_cases, 0x03CDE2, 0x03CE24, 16),
    CAM_FN(master_demo_cam_orbit_start, orbit_start_cases, 0x03CA34, 0x03CA76, 11),
    CAM_FN(master_demo_cam_orbit_fast, orbit_fast_cases, 0x03CA78, 0x03CABE, 12),
    CAM_FN(master_demo_cam_orbit_slowing, orbit_slowing_cases, 0x03CAC0, 0x03CB0A, 13),
    CAM_FN(master_demo_cam_orbit_hold, orbit_hold_cases, 0x03CB0C, 0x03CB18, 3),
    {"master_demo_cam_post_1", 0x03CB1A, 0x03CB6A, 13, master_demo_cam_post_biased<post_1>, post_biased_cases<post_1>,
     std::size(post_biased_cases<post_1>)},
    {"master_demo_cam_post_2", 0x03CB6C, 0x03CBBC, 13, master_demo_cam_post_biased<post_2>, post_biased_cases<post_2>,
     std::size(post_biased_cases<post_2>)},
    CAM_FN(master_demo_cam_post_3, post_3_cases, 0x03CBBE, 0x03CC0A, 12),
    CAM_FN(master_demo_cam_toward_rec1, toward_cases, 0x03CC0C, 0x03CCA8, 31),
    CAM_FN(master_demo_cam_toward_rec1_eased, toward_eased_cases, 0x03CCAA, 0x03CD52, 34),
    CAM_FN(master_demo_cam_post_midpoint, midpoint_cases, 0x03CD54, 0x03CDE0, 34),
};
extern const uint32_t master_demo_cameras_fns_n = std::size(master_demo_cameras_fns);
