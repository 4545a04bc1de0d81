// The record at the first offset of the current range (word 0x900a10):
// master_first_obj_place puts it at a fixed spot with flag word and kind 6,
// presets the view words and the control outputs and posts a sound request;
// master_first_obj_drift moves it by its velocity words +84 (x) and +86 (z,
// subtracted) in 1/256 units and slows both by 72. A negative velocity is
// raised by 72 and kept as it comes out, also when that passes 0 (-50 gives
// 22, cleared only on the next frame).
#include <iterator>

#include "cpu68k/qv_kit.h"

#define FIRST_REC(d) qv_ea_idx(A(2), d, D(4), true)

// Slows the velocity word D of the record by 72 (block at B, 24 bytes, going
// on at B + 24, label NEXT): a positive one that borrows becomes 0; a negative one keeps
// the sum, whether the add carries or not.
#define SLOW_VELOCITY(B, P, D, NEXT) \
    QV_ATL(B, P##_00) SET_A(0, FIRST_REC(D)); /*~ lea D(a2,d4.w),a0 */ \
    QV_ATL(B + 4, P##_04) SET_D(1, qv_moveq(c, 72)); /*~ moveq #72,d1 */ \
    QV_ATL(B + 6, P##_06) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))); /*~ tst.w (a0) */ \
    QV_ATL(B + 8, P##_08) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 8, B + 24, NEXT); /*~ beq.s B+24 */ \
    QV_ATL(B + 10, P##_0a) QV_BCCL(qv_cond(c, QV_CC_PL), B + 10, B + 18, P##_12); /*~ bpl.s B+18 */ \
    QV_ATL(B + 12, P##_0c) qv_wr<uint16_t>(rt, A(0), qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, A(0)))); /*~ add.w d1,(a0) */ \
    QV_ATL(B + 14, P##_0e) QV_BCCL(qv_cond(c, QV_CC_CC), B + 14, B + 24, NEXT); /*~ bcc.s B+24 */ \
    QV_ATL(B + 16, P##_10) QV_BCCL(qv_cond(c, QV_CC_CS), B + 16, B + 24, NEXT); /*~ bcs.s B+24 */ \
    QV_ATL(B + 18, P##_12) qv_wr<uint16_t>(rt, A(0), qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, A(0)))); /*~ sub.w d1,(a0) */ \
    QV_ATL(B + 20, P##_14) QV_BCCL(qv_cond(c, QV_CC_CC), B + 20, B + 24, NEXT); /*~ bcc.s B+24 */ \
    QV_ATL(B + 22, P##_16) qv_wr<uint16_t>(rt, A(0), qv_clr<uint16_t>(c)); /*~ clr.w (a0) */

uint32_t master_first_obj_place(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01131C)
    // step: view words
    QV_AT(0x01131C) qv_move_at<uint16_t>(rt, 0x101D10, 448);                                  /*~ move.w #448,$101d10 */
    QV_AT(0x011324) qv_move_at<uint16_t>(rt, 0x101D12, 0);                                    /*~ move.w #0,$101d12 */
    QV_AT(0x01132C) qv_move_at<uint16_t>(rt, 0x101D04, 0xFFE0);                               /*~ move.w #-32,$101d04 */
    QV_AT(0x011334) qv_move_at<uint16_t>(rt, 0x101D06, 0);                                    /*~ move.w #0,$101d06 */
    // step: the record
    QV_AT(0x01133C) SET_A(2, 0x904000);                                                       /*~ lea $904000,a2 */
    QV_AT(0x011342) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                            /*~ move.w $900a10,d4 */
    QV_AT(0x011348) qv_wr<uint16_t>(rt, FIRST_REC(20), qv_move<uint16_t>(c, 6));              /*~ move.w #6,20(a2,d4.w) */
    QV_AT(0x01134E) qv_wr<uint16_t>(rt, FIRST_REC(38), qv_move<uint16_t>(c, 6));              /*~ move.w #6,38(a2,d4.w) */
    QV_AT(0x011354) qv_wr<uint16_t>(rt, FIRST_REC(0), qv_move<uint16_t>(c, 0x3D80));          /*~ move.w #$3d80,0(a2,d4.w) */
    QV_AT(0x01135A) qv_wr<uint16_t>(rt, FIRST_REC(2), qv_move<uint16_t>(c, 0x8280));          /*~ move.w #$8280,2(a2,d4.w) */
    QV_AT(0x011360) qv_wr<uint16_t>(rt, FIRST_REC(8), qv_move<uint16_t>(c, 0));              /*~ move.w #0,8(a2,d4.w) */
    QV_AT(0x011366) qv_wr<uint16_t>(rt, FIRST_REC(10), qv_move<uint16_t>(c, 0));             /*~ move.w #0,10(a2,d4.w) */
    QV_AT(0x01136C) qv_wr<uint16_t>(rt, FIRST_REC(12), qv_move<uint16_t>(c, 0));             /*~ move.w #0,12(a2,d4.w) */
    QV_AT(0x011372) qv_wr<uint16_t>(rt, FIRST_REC(14), qv_move<uint16_t>(c, 0));             /*~ move.w #0,14(a2,d4.w) */
    // step: control outputs and their dual-port copies, the sound request
    QV_AT(0x011378) qv_move_at<uint16_t>(rt, 0x102200, 64);                                   /*~ move.w #64,$102200 */
    QV_AT(0x011380) qv_move_at<uint16_t>(rt, 0x102202, 0);                                    /*~ move.w #0,$102202 */
    QV_AT(0x011388) qv_move_at<uint16_t>(rt, 0xA00A02, 64);                                   /*~ move.w #64,$a00a02 */
    QV_AT(0x011390) qv_move_at<uint16_t>(rt, 0xA00A04, 0);                                    /*~ move.w #0,$a00a04 */
    QV_AT(0x011398) qv_move_at<uint32_t>(rt, 0xA00420, 0x001D0040);                           /*~ move.l #$1d0040,$a00420 */
    QV_AT(0x0113A2) QV_RTS(0x0113A2);                                                         // rts
    QV_END(master_first_obj_place)
}

uint32_t master_first_obj_drift(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0113E2)
    QV_AT(0x0113E2) SET_A(2, 0x904000);                                                       /*~ lea $904000,a2 */
    QV_AT(0x0113E8) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                            /*~ move.w $900a10,d4 */
    // step: move by the velocities
    QV_AT(0x0113EE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, FIRST_REC(84))));      /*~ move.w 84(a2,d4.w),d0 */
    QV_AT(0x0113F2) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));                                 /*~ asr.w #8,d0 */
    QV_AT(0x0113F4) qv_wr<uint16_t>(rt, FIRST_REC(0), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, FIRST_REC(0))));  /*~ add.w d0,0(a2,d4.w) */
    QV_AT(0x0113F8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, FIRST_REC(86))));      /*~ move.w 86(a2,d4.w),d0 */
    QV_AT(0x0113FC) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));                                 /*~ asr.w #8,d0 */
    QV_AT(0x0113FE) qv_wr<uint16_t>(rt, FIRST_REC(2), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, FIRST_REC(2))));  /*~ sub.w d0,2(a2,d4.w) */
    // step: slow the x velocity, then the z velocity the same way
    SLOW_VELOCITY(0x011402, slow_x, 84, slow_z_00)
    SLOW_VELOCITY(0x01141A, slow_z, 86, L_0x011432)
    QV_AT(0x011432) QV_RTS(0x011432);                                                         // rts
    QV_END(master_first_obj_drift)
}

#undef SLOW_VELOCITY
#undef FIRST_REC

namespace {
const uint32_t master_first_obj_place_cases[] = {
    0x01131C, 0x011324, 0x01132C, 0x011334, 0x01133C, 0x011342, 0x011348, 0x01134E,
    0x011354, 0x01135A, 0x011360, 0x011366, 0x01136C, 0x011372, 0x011378, 0x011380,
    0x011388, 0x011390, 0x011398, 0x0113A2,
};
const uint32_t master_first_obj_drift_cases[] = {
    0x0113E2, 0x0113E8, 0x0113EE, 0x0113F2, 0x0113F4, 0x0113F8, 0x0113FC, 0x0113FE,
    0x011402, 0x011406, 0x011408, 0x01140A, 0x01140C, 0x01140E, 0x011410, 0x011412,
    0x011414, 0x011416, 0x011418, 0x01141A, 0x01141E, 0x011420, 0x011422, 0x011424,
    0x011426, 0x011428, 0x01142A, 0x01142C, 0x01142E, 0x011430, 0x011432,
};
}  // namespace

extern const qv_fn_desc master_first_object_fns[] = {
    {"master_first_obj_place", 0x01131C, 0x0113A2, 20, master_first_obj_place, master_first_obj_place_cases,
     std::size(master_first_obj_place_cases)},
    {"master_first_obj_drift", 0x0113E2, 0x011432, 31, master_first_obj_drift, master_first_obj_drift_cases,
     std::size(master_first_obj_drift_cases)},
};
extern const uint32_t master_first_object_fns_n = std::size(master_first_object_fns);
