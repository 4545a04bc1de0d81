// The recorded demo of blocks A, B and C: the two readers of a frame record,
// one copy per block.
//
// - master_demo_controls(_b, _c): the button word and the packed lever word
//   into the block's pair of words, then each lever nibble n as n x 16
//   (signed) into master_demo_analog 0x100180-0x100186 (bits 0-3 first); the
//   stream pointer master_demo_stream_ptr (0x101002) advances by 4.
// - master_demo_frame_state(_b, _c): the 23 state words into the own vehicle,
//   the two own shots, the flag word, the second vehicle block and the first
//   record of the demo range (0x904000 + the offset word 0x900A10), with the
//   fixed height 0xFFB5 and the fixed words 0x0043 and 0 between them; the
//   pointer advances by 46. Nothing is tested: past a recording's end the
//   readers take whatever follows.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_copies.h"

namespace {

constexpr uint32_t STREAM_PTR = 0x101002;

// ---- the control words: 23 instructions ----
struct controls_desc {
    uint32_t base;
    uint32_t buttons, packed;
};
template <const controls_desc& K>
uint32_t master_demo_controls(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: the two control words
    QV_ATL(B + 0x00, l00) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR));                     /*~ movea.l $101002,a0 */
    QV_ATL(B + 0x06, l06) qv_wr<uint16_t>(rt, K.buttons, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                          SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,<buttons>.l */
    QV_ATL(B + 0x0C, l0c) qv_wr<uint16_t>(rt, K.packed, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                          SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,<packed>.l */
    QV_ATL(B + 0x12, l12) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0)));   /*~ move.l a0,$101002 */
    // step: bits 0-3
    QV_ATL(B + 0x18, l18) SET_DW(0, qv_load_at<uint16_t>(rt, K.packed));                /*~ move.w <packed>.l,d0 */
    QV_ATL(B + 0x1E, l1e) SET_DW(0, qv_and<uint16_t>(c, 0x000F, DW(0)));                /*~ andi.w #$000F,d0 */
    QV_ATL(B + 0x22, l22) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                     /*~ lsl.w #4,d0 */
    QV_ATL(B + 0x24, l24) SET_DW(0, qv_ext_w(c, DW(0)));                                /*~ ext.w d0 */
    QV_ATL(B + 0x26, l26) qv_wr<uint16_t>(rt, 0x100180, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100180 */
    // step: bits 4-7
    QV_ATL(B + 0x2C, l2c) SET_DW(0, qv_load_at<uint16_t>(rt, K.packed));                /*~ move.w <packed>.l,d0 */
    QV_ATL(B + 0x32, l32) SET_DW(0, qv_and<uint16_t>(c, 0x00F0, DW(0)));                /*~ andi.w #$00F0,d0 */
    QV_ATL(B + 0x36, l36) SET_DW(0, qv_ext_w(c, DW(0)));                                /*~ ext.w d0 */
    QV_ATL(B + 0x38, l38) qv_wr<uint16_t>(rt, 0x100182, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100182 */
    // step: bits 8-11
    QV_ATL(B + 0x3E, l3e) SET_DW(0, qv_load_at<uint16_t>(rt, K.packed));                /*~ move.w <packed>.l,d0 */
    QV_ATL(B + 0x44, l44) SET_DW(0, qv_and<uint16_t>(c, 0x0F00, DW(0)));                /*~ andi.w #$0F00,d0 */
    QV_ATL(B + 0x48, l48) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 4));                     /*~ lsr.w #4,d0 */
    QV_ATL(B + 0x4A, l4a) SET_DW(0, qv_ext_w(c, DW(0)));                                /*~ ext.w d0 */
    QV_ATL(B + 0x4C, l4c) qv_wr<uint16_t>(rt, 0x100184, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100184 */
    // step: bits 12-15
    QV_ATL(B + 0x52, l52) SET_DW(0, qv_load_at<uint16_t>(rt, K.packed));                /*~ move.w <packed>.l,d0 */
    QV_ATL(B + 0x58, l58) SET_DW(0, qv_and<uint16_t>(c, 0xF000, DW(0)));                /*~ andi.w #$F000,d0 */
    QV_ATL(B + 0x5C, l5c) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));                     /*~ asr.w #8,d0 */
    QV_ATL(B + 0x5E, l5e) qv_wr<uint16_t>(rt, 0x100186, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100186 */
    QV_ATL(B + 0x64, l64) QV_RTS(B + 0x64);                                             // rts
    QV_END((master_demo_controls<K>))
}
template <const controls_desc& K>
constexpr uint32_t controls_cases[] = {
    K.base + 0x00, K.base + 0x06, K.base + 0x0C, K.base + 0x12, K.base + 0x18, K.base + 0x1E, K.base + 0x22, K.base + 0x24,
    K.base + 0x26, K.base + 0x2C, K.base + 0x32, K.base + 0x36, K.base + 0x38, K.base + 0x3E, K.base + 0x44, K.base + 0x48,
    K.base + 0x4A, K.base + 0x4C, K.base + 0x52, K.base + 0x58, K.base + 0x5C, K.base + 0x5E, K.base + 0x64};

// ---- the state words: 36 instructions ----
#define DEMO_SHOT_WORDS(B, SHOT, P)                                                                       \
    QV_ATL(B + 0x00, P##0) SET_A(1, SHOT);                                              /*~ lea shot,a1 */ \
    QV_ATL(B + 0x06, P##6) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));    \
                           SET_A(0, A(0) + 2);                                          /*~ move.w (a0)+,(a1) */ \
    QV_ATL(B + 0x08, P##8) qv_move_at<uint16_t>(rt, A(1) + 10, 0x0043);                 /*~ move.w #$0043,10(a1) */ \
    QV_ATL(B + 0x0E, P##e) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); \
                           SET_A(0, A(0) + 2);                                          /*~ move.w (a0)+,2(a1) */ \
    QV_ATL(B + 0x12, P##12) qv_wr<uint16_t>(rt, A(1) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); \
                            SET_A(0, A(0) + 2);                                         /*~ move.w (a0)+,4(a1) */
// A stream word into field F of the record at A2 + D2.
#define DEMO_REC_WORD(AT, P, F)                                                                                  \
    QV_ATL(AT, P) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), F, D(2), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); \
                  SET_A(0, A(0) + 2);                                                   /*~ move.w (a0)+,F(a2,d2.w) */
#define DEMO_REC_FIXED(AT, P, F, V) \
    QV_ATL(AT, P) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), F, D(2), true), V);          /*~ move.w #V,F(a2,d2.w) */

struct state_desc {
    uint32_t base;
};
template <const state_desc& K>
uint32_t master_demo_frame_state(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: the own vehicle
    QV_ATL(B + 0x00, l00) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR));                     /*~ movea.l $101002,a0 */
    QV_ATL(B + 0x06, l06) qv_wr<uint16_t>(rt, 0x100100, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                          SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,$100100 */
    QV_ATL(B + 0x0C, l0c) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                   /*~ move.w #$FFB5,$100104 */
    QV_ATL(B + 0x14, l14) qv_wr<uint16_t>(rt, 0x100102, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                          SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,$100102 */
    QV_ATL(B + 0x1A, l1a) qv_wr<uint16_t>(rt, 0x100106, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                          SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,$100106 */
    // step: the two own shots
    DEMO_SHOT_WORDS(B + 0x20, 0x103A00, s1_)
    DEMO_SHOT_WORDS(B + 0x36, 0x103A20, s2_)
    // step: the flag word and the second vehicle block
    QV_ATL(B + 0x4C, l4c) qv_wr<uint16_t>(rt, 0x100876, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                          SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,$100876 */
    QV_ATL(B + 0x52, l52) qv_wr<uint16_t>(rt, 0x100200, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                          SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,$100200 */
    // step: the first record of the demo range
    QV_ATL(B + 0x58, l58) SET_A(2, demo_copies::RECORDS);                               /*~ lea $904000,a2 */
    QV_ATL(B + 0x5E, l5e) SET_DW(2, qv_load_at<uint16_t>(rt, demo_copies::FIRST_OFFSET)); /*~ move.w $900A10,d2 */
    DEMO_REC_WORD(B + 0x64, l64, 0)
    DEMO_REC_FIXED(B + 0x68, l68, 8, 0)
    DEMO_REC_WORD(B + 0x6E, l6e, 2)
    DEMO_REC_WORD(B + 0x72, l72, 10)
    DEMO_REC_WORD(B + 0x76, l76, 24)
    DEMO_REC_FIXED(B + 0x7A, l7a, 32, 0x0043)
    DEMO_REC_WORD(B + 0x80, l80, 26)
    DEMO_REC_WORD(B + 0x84, l84, 28)
    DEMO_REC_WORD(B + 0x88, l88, 48)
    DEMO_REC_FIXED(B + 0x8C, l8c, 56, 0x0043)
    DEMO_REC_WORD(B + 0x92, l92, 50)
    DEMO_REC_WORD(B + 0x96, l96, 52)
    DEMO_REC_WORD(B + 0x9A, l9a, 58)
    DEMO_REC_WORD(B + 0x9E, l9e, 4)
    DEMO_REC_WORD(B + 0xA2, la2, 44)
    QV_ATL(B + 0xA6, la6) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0)));   /*~ move.l a0,$101002 */
    QV_ATL(B + 0xAC, lac) QV_RTS(B + 0xAC);                                             // rts
    QV_END((master_demo_frame_state<K>))
}
#undef DEMO_SHOT_WORDS
#undef DEMO_REC_WORD
#undef DEMO_REC_FIXED
template <const state_desc& K>
constexpr uint32_t state_cases[] = {
    K.base + 0x00, K.base + 0x06, K.base + 0x0C, K.base + 0x14, K.base + 0x1A,                  // own vehicle
    K.base + 0x20, K.base + 0x26, K.base + 0x28, K.base + 0x2E, K.base + 0x32,                  // first shot
    K.base + 0x36, K.base + 0x3C, K.base + 0x3E, K.base + 0x44, K.base + 0x48,                  // second shot
    K.base + 0x4C, K.base + 0x52, K.base + 0x58, K.base + 0x5E,                                 //
    K.base + 0x64, K.base + 0x68, K.base + 0x6E, K.base + 0x72, K.base + 0x76, K.base + 0x7A,  // the record
    K.base + 0x80, K.base + 0x84, K.base + 0x88, K.base + 0x8C, K.base + 0x92, K.base + 0x96,  //
    K.base + 0x9A, K.base + 0x9E, K.base + 0xA2, K.base + 0xA6, K.base + 0xAC};

constexpr controls_desc controls_a{0x03C920, 0x10D36E, 0x10D370};
constexpr controls_desc controls_b{0x040012, 0x10D3B4, 0x10D3B6};
constexpr controls_desc controls_c{0x04156A, 0x10D3C8, 0x10D3CA};
constexpr state_desc state_a{0x03C986}, state_b{0x040078}, state_c{0x0415D0};

#define STREAM_FN(name, fn, cases, K, last, n) \
    { name, K.base, last, n, fn<K>, cases<K>, std::size(cases<K>) }

}  // namespace

extern const qv_fn_desc master_demo_stream_fns[] = {
    STREAM_FN("master_demo_controls", master_demo_controls, controls_cases, controls_a, 0x03C984, 23),
    STREAM_FN("master_demo_controls_b", master_demo_controls, controls_cases, controls_b, 0x040076, 23),
    STREAM_FN("master_demo_controls_c", master_demo_controls, controls_cases, controls_c, 0x0415CE, 23),
    STREAM_FN("master_demo_frame_state", master_demo_frame_state, state_cases, state_a, 0x03CA32, 36),
    STREAM_FN("master_demo_frame_state_b", master_demo_frame_state, state_cases, state_b, 0x040124, 36),
    STREAM_FN("master_demo_frame_state_c", master_demo_frame_state, state_cases, state_c, 0x04167C, 36),
};
extern const uint32_t master_demo_stream_fns_n = std::size(master_demo_stream_fns);
