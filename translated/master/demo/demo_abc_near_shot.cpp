// Demo blocks A, B and C: the near-shot sound. Each published shot (x, z,
// heading at +24/+26/+28 and +48/+50/+52; x 0 = none) of every record of the
// demo range (0x900A10, 0x900A00 + 1 records of 256 bytes) is taken against
// the own vehicle: nearer than 512 units (squared distance below 0x40000)
// and with the own vehicle outside the shot's forward cone (bearing from the
// shot relative to its heading, + 0x3000, not below 0x6000) it starts the
// sound (hold-off 0x1009A6 = 60, flag 0x102050 = 1), unless the hold-off
// still runs; the hold-off counts down once per call. One body per block's
// copy, over its entry and its own sound routine.
#include <cstddef>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/case_lists.h"

namespace {

constexpr uint32_t ATAN2 = 0x02A0B4, HOLDOFF = 0x1009A6;

struct near_shot_desc {
    uint32_t entry;
    uint32_t sound;   // the block's sound routine, right after the rts
};

// One published shot (x at OFF, z at OFF + 2, heading at OFF + 4 of the record
// A2 + D4); the next shot or record begins at B + 0x4E (label NEXTL).
#define NEAR_SHOT(B, P, OFF, SOUND, NEXTL)                                                                        \
    QV_ATL(B + 0x00, P##_00)                                                                              \
        SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF, D(4), true))));           \
    /*~ move.w OFF(a2,d4.w),d0 */                                                                         \
    QV_ATL(B + 0x04, P##_04) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x04, B + 0x4E, NEXTL); /*~ beq.s <next> */ \
    QV_ATL(B + 0x06, P##_06) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));       \
    /*~ sub.w $100100,d0 */                                                                               \
    QV_ATL(B + 0x0C, P##_0C)                                                                              \
        SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF + 2, D(4), true))));       \
    /*~ move.w OFF+2(a2,d4.w),d1 */                                                                       \
    QV_ATL(B + 0x10, P##_10) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1)));       \
    /*~ sub.w $100102,d1 */                                                                               \
    QV_ATL(B + 0x16, P##_16) SET_DW(2, qv_move<uint16_t>(c, DW(0)));               /*~ move.w d0,d2 */     \
    QV_ATL(B + 0x18, P##_18) SET_DW(3, qv_move<uint16_t>(c, DW(1)));               /*~ move.w d1,d3 */     \
    QV_ATL(B + 0x1A, P##_1A) QV_JSR(B + 0x1A, B + 0x20, ATAN2);                    /*~ jsr $2A0B4 */       \
    QV_ATL(B + 0x20, P##_20) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));        /*~ addi.w #$8000,d0 */ \
    QV_ATL(B + 0x24, P##_24)                                                                              \
        SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF + 4, D(4), true)), DW(0))); \
    /*~ sub.w OFF+4(a2,d4.w),d0 */                                                                        \
    QV_ATL(B + 0x28, P##_28) SET_DW(1, qv_move<uint16_t>(c, DW(0)));               /*~ move.w d0,d1 */     \
    QV_ATL(B + 0x2A, P##_2A) SET_D(2, qv_muls(c, DW(2), DW(2)));                   /*~ muls.w d2,d2 */     \
    QV_ATL(B + 0x2C, P##_2C) SET_D(3, qv_muls(c, DW(3), DW(3)));                   /*~ muls.w d3,d3 */     \
    QV_ATL(B + 0x2E, P##_2E) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));            /*~ add.l d3,d2 */      \
    QV_ATL(B + 0x30, P##_30) qv_tst_at<uint16_t>(rt, HOLDOFF);                     /*~ tst.w $1009A6 */    \
    QV_ATL(B + 0x36, P##_36) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x36, B + 0x4E, NEXTL); /*~ bne.s <next> */ \
    QV_ATL(B + 0x38, P##_38) qv_cmp<uint32_t>(c, 0x40000u, D(2));                  /*~ cmpi.l #$40000,d2 */ \
    QV_ATL(B + 0x3E, P##_3E) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x3E, B + 0x4E, NEXTL); /*~ bcc.s <next> */ \
    QV_ATL(B + 0x40, P##_40) SET_DW(1, qv_add<uint16_t>(c, 0x3000, DW(1)));        /*~ addi.w #$3000,d1 */ \
    QV_ATL(B + 0x44, P##_44) qv_cmp<uint16_t>(c, 0x6000, DW(1));                   /*~ cmpi.w #$6000,d1 */ \
    QV_ATL(B + 0x48, P##_48) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x48, B + 0x4E, NEXTL); /*~ bcs.s <next> */ \
    QV_ATL(B + 0x4A, P##_4A) QV_JSR(B + 0x4A, B + 0x4E, SOUND);                    /*~ bsr.w <sound> */

template <const near_shot_desc& K>
uint32_t master_demo_near_shot_at(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the demo range: first record, number of records minus one
    QV_ATL(E + 0x00, n_00) SET_A(2, 0x904000);                                     /*~ lea $904000,a2 */
    QV_ATL(E + 0x06, n_06) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));          /*~ move.w $900A10,d4 */
    QV_ATL(E + 0x0C, n_0C) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));          /*~ move.w $900A00,d7 */
    // step: the record's first published shot
    NEAR_SHOT(E + 0x12, s1, 24, K.sound, s2_00)
    // step: the record's second published shot
    NEAR_SHOT(E + 0x60, s2, 48, K.sound, n_AE)
    // step: the next record; the hold-off counts down
    QV_ATL(E + 0xAE, n_AE) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));          /*~ addi.w #$100,d4 */
    QV_ATL(E + 0xB2, n_B2) QV_DBCCL(QV_CC_F, 7, E + 0xB2, E + 0x12, s1_00);       /*~ dbf d7,<record> */
    QV_ATL(E + 0xB6, n_B6) qv_tst_at<uint16_t>(rt, HOLDOFF);                      /*~ tst.w $1009A6 */
    QV_ATL(E + 0xBC, n_BC) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0xBC, E + 0xC4, n_C4); /*~ beq.s <rts> */
    QV_ATL(E + 0xBE, n_BE) qv_subi_at<uint16_t>(rt, 1, HOLDOFF);                  /*~ subq.w #1,$1009A6 */
    QV_ATL(E + 0xC4, n_C4) QV_RTS(E + 0xC4);                                      // rts
    QV_END((master_demo_near_shot_at<K>))
}
#undef NEAR_SHOT

// The sound: hold-off 60, flag 0x102050.
template <uint32_t E>
uint32_t master_demo_near_shot_sound_at(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) qv_move_at<uint16_t>(rt, HOLDOFF, 60);                  /*~ move.w #60,$1009A6 */
    QV_ATL(E + 0x08, l08) qv_move_at<uint16_t>(rt, 0x102050, 1);                  /*~ move.w #1,$102050 */
    QV_ATL(E + 0x10, l10) QV_RTS(E + 0x10);                                       // rts
    QV_END((master_demo_near_shot_sound_at<E>))
}

constexpr uint16_t near_shot_off[] = {
    0x00, 0x06, 0x0C,
    // the first shot
    0x12, 0x16, 0x18, 0x1E, 0x22, 0x28, 0x2A, 0x2C, 0x32, 0x36, 0x3A, 0x3C, 0x3E, 0x40, 0x42, 0x48, 0x4A,
    0x50, 0x52, 0x56, 0x5A, 0x5C,
    // the second shot
    0x60, 0x64, 0x66, 0x6C, 0x70, 0x76, 0x78, 0x7A, 0x80, 0x84, 0x88, 0x8A, 0x8C, 0x8E, 0x90, 0x96, 0x98,
    0x9E, 0xA0, 0xA4, 0xA8, 0xAA,
    0xAE, 0xB2, 0xB6, 0xBC, 0xBE, 0xC4,
};
constexpr uint16_t near_shot_sound_off[] = {0x00, 0x08, 0x10};


constexpr near_shot_desc near_a{0x03D304, 0x03D3CA}, near_b{0x0405C2, 0x040688}, near_c{0x041B1A, 0x041BE0};
constexpr copy_cases near_a_cases = copy_cases_at(0x03D304, near_shot_off);
constexpr copy_cases near_b_cases = copy_cases_at(0x0405C2, near_shot_off);
constexpr copy_cases near_c_cases = copy_cases_at(0x041B1A, near_shot_off);
constexpr copy_cases sound_a_cases = copy_cases_at(0x03D3CA, near_shot_sound_off);
constexpr copy_cases sound_b_cases = copy_cases_at(0x040688, near_shot_sound_off);
constexpr copy_cases sound_c_cases = copy_cases_at(0x041BE0, near_shot_sound_off);


}  // namespace

extern const qv_fn_desc master_demo_abc_near_shot_fns[] = {
    copy_fn_desc("master_demo_near_shot", near_a_cases, 53, master_demo_near_shot_at<near_a>),
    copy_fn_desc("master_demo_near_shot_sound", sound_a_cases, 3, master_demo_near_shot_sound_at<0x03D3CA>),
    copy_fn_desc("master_demo_near_shot_b", near_b_cases, 53, master_demo_near_shot_at<near_b>),
    copy_fn_desc("master_demo_near_shot_sound_b", sound_b_cases, 3, master_demo_near_shot_sound_at<0x040688>),
    copy_fn_desc("master_demo_near_shot_c", near_c_cases, 53, master_demo_near_shot_at<near_c>),
    copy_fn_desc("master_demo_near_shot_sound_c", sound_c_cases, 3, master_demo_near_shot_sound_at<0x041BE0>),
};
extern const uint32_t master_demo_abc_near_shot_fns_n = std::size(master_demo_abc_near_shot_fns);
