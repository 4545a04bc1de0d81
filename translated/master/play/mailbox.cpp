// Dual-port mailbox requests and output words: one body per kind, one copy
// per routine address.
//
// master_mailbox_request (dual-port words 0xA00090-0xA00098, one byte each):
// a request writes the parameter words 0xA00096 = 0, 0xA00098 = 8,
// 0xA00092 = 0 and 0xA00094 = the parameter, then the command 2 to 0xA00090
// only while the command byte 0xA00091 reads 0; a standing command is left
// alone but sees the new parameters. The fixed kind sends a constant; the
// counted kind sends lo + 1 (and takes one from master_hit_countdown
// 0x1009DE) while that countdown runs, lo otherwise, and leaves the parameter
// in D0.w; the demo block's copy first returns when the shared word 0x9002B6
// is 0. Demo block A's post is the fixed kind (parameter 1) with the same
// gate.
// The output writers copy a work word to the output word 0xA00A02 and the two
// bytes of a second work word with movep to 0xA00A04/0xA00A06, even bytes
// that the dual-port RAM drops (the play states' copies write the odd bytes
// 0xA00A05/0xA00A07, which it keeps).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t MB_CMD = 0xA00090, MB_P0 = 0xA00092, MB_PARAM = 0xA00094, MB_P2 = 0xA00096,
                   MB_P3 = 0xA00098;
constexpr uint32_t HIT_COUNTDOWN = 0x1009DE, DEMO_GATE = 0x9002B6;

// ---- fixed parameter: 8 instructions ----
struct mailbox_fixed_desc {
    uint32_t base;
    uint16_t param;
};
#define MAILBOX_FIXED_BODY(B, PARAM) \
    QV_ATL(B + 0, l0) qv_move_at<uint16_t>(rt, MB_P2, 0);                            /*~ move.w #0,$A00096 */ \
    QV_ATL(B + 8, l8) qv_move_at<uint16_t>(rt, MB_P3, 8);                            /*~ move.w #8,$A00098 */ \
    QV_ATL(B + 16, l16) qv_move_at<uint16_t>(rt, MB_P0, 0);                          /*~ move.w #0,$A00092 */ \
    QV_ATL(B + 24, l24) qv_move_at<uint16_t>(rt, MB_PARAM, PARAM);                   /*~ move.w #param,$A00094 */ \
    QV_ATL(B + 32, l32) qv_tst_at<uint8_t>(rt, MB_CMD + 1);                          /*~ tst.b $A00091 */ \
    QV_ATL(B + 38, l38) QV_BCCL(qv_cond(c, QV_CC_NE), B + 38, B + 50, l50);          /*~ bne.w +50 */ \
    QV_ATL(B + 42, l42) qv_move_at<uint16_t>(rt, MB_CMD, 2);                         /*~ move.w #2,$A00090 */ \
    QV_ATL(B + 50, l50) QV_RTS(B + 50);                                              /* rts */

template <const mailbox_fixed_desc& K>
uint32_t master_mailbox_fixed(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    MAILBOX_FIXED_BODY(B, K.param)
    QV_END((master_mailbox_fixed<K>))
}

// Demo block A's gated copy of the fixed kind (parameter 1): returns at once
// while 0x9002B6 is 0.
constexpr uint32_t demo_post_gate = 0x03DBD6;
uint32_t master_demo_mailbox_post(uint32_t pc) {
    constexpr uint32_t G = demo_post_gate, B = G + 8;
    QV_BEGIN(qvm_rt, G)
    QV_ATL(G + 0, g0) qv_tst_at<uint16_t>(rt, DEMO_GATE);                            /*~ tst.w $9002B6 */
    QV_ATL(G + 6, g6) QV_BCCL(qv_cond(c, QV_CC_EQ), G + 6, B + 50, l50);             /*~ beq.s +58 */
    MAILBOX_FIXED_BODY(B, 1)
    QV_END(master_demo_mailbox_post)
}
#undef MAILBOX_FIXED_BODY
constexpr uint32_t demo_post_cases[] = {demo_post_gate,      demo_post_gate + 6,  demo_post_gate + 8,
                                        demo_post_gate + 16, demo_post_gate + 24, demo_post_gate + 32,
                                        demo_post_gate + 40, demo_post_gate + 46, demo_post_gate + 50,
                                        demo_post_gate + 58};
template <const mailbox_fixed_desc& K>
constexpr uint32_t mailbox_fixed_cases[] = {K.base,      K.base + 8,  K.base + 16, K.base + 24,
                                            K.base + 32, K.base + 38, K.base + 42, K.base + 50};

// ---- counted parameter (lo or lo + 1 while the hit countdown runs): 13
// instructions at B; the demo block's copy has the gate of the shared word
// 0x9002B6 in front (two more) ----
#define MAILBOX_COUNTED_BODY(B, LO) \
    QV_ATL(B + 0, l0) qv_move_at<uint16_t>(rt, MB_P2, 0);                            /*~ move.w #0,$A00096 */ \
    QV_ATL(B + 8, l8) qv_move_at<uint16_t>(rt, MB_P3, 8);                            /*~ move.w #8,$A00098 */ \
    QV_ATL(B + 16, l16) qv_move_at<uint16_t>(rt, MB_P0, 0);                          /*~ move.w #0,$A00092 */ \
    QV_ATL(B + 24, l24) SET_DW(0, qv_move<uint16_t>(c, LO));                         /*~ move.w #lo,d0 */     \
    QV_ATL(B + 28, l28) qv_tst_at<uint16_t>(rt, HIT_COUNTDOWN);                      /*~ tst.w $1009DE */     \
    QV_ATL(B + 34, l34) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 34, B + 46, l46);          /*~ beq.s +46 */         \
    QV_ATL(B + 36, l36) qv_subi_at<uint16_t>(rt, 1, HIT_COUNTDOWN);                  /*~ subq.w #1,$1009DE */ \
    QV_ATL(B + 42, l42) SET_DW(0, qv_move<uint16_t>(c, LO + 1));                     /*~ move.w #lo+1,d0 */   \
    QV_ATL(B + 46, l46) qv_wr<uint16_t>(rt, MB_PARAM, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$A00094 */ \
    QV_ATL(B + 52, l52) qv_tst_at<uint8_t>(rt, MB_CMD + 1);                          /*~ tst.b $A00091 */     \
    QV_ATL(B + 58, l58) QV_BCCL(qv_cond(c, QV_CC_NE), B + 58, B + 70, l70);          /*~ bne.w +70 */         \
    QV_ATL(B + 62, l62) qv_move_at<uint16_t>(rt, MB_CMD, 2);                         /*~ move.w #2,$A00090 */ \
    QV_ATL(B + 70, l70) QV_RTS(B + 70);                                              /* rts */

struct mailbox_counted_desc {
    uint32_t base;
    uint16_t lo;
};
template <const mailbox_counted_desc& K>
uint32_t master_mailbox_counted(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    MAILBOX_COUNTED_BODY(B, K.lo)
    QV_END((master_mailbox_counted<K>))
}

// The gated copies (the play states' and demo block B's): return at once
// while 0x9002B6 is 0.
template <uint32_t G>
uint32_t master_mailbox_gated(uint32_t pc) {
    constexpr uint32_t B = G + 8;
    QV_BEGIN(qvm_rt, G)
    QV_ATL(G + 0, g0) qv_tst_at<uint16_t>(rt, DEMO_GATE);                            /*~ tst.w $9002B6 */
    QV_ATL(G + 6, g6) QV_BCCL(qv_cond(c, QV_CC_EQ), G + 6, B + 70, l70);             /*~ beq.s +70 */
    MAILBOX_COUNTED_BODY(B, 0)
    QV_END((master_mailbox_gated<G>))
}
constexpr uint32_t toggle_a_gate = 0x00B29C, demo_b_gate = 0x040E8A;

// Demo block C's copy: always posts; sends 3 (and counts down) only while
// both 0x9002B6 and the hit countdown are non-zero, 2 otherwise.
template <uint32_t B>
uint32_t master_mailbox_counted_gated(uint32_t pc) {
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0, l0) qv_move_at<uint16_t>(rt, MB_P2, 0);                            /*~ move.w #0,$A00096 */
    QV_ATL(B + 8, l8) qv_move_at<uint16_t>(rt, MB_P3, 8);                            /*~ move.w #8,$A00098 */
    QV_ATL(B + 16, l16) qv_move_at<uint16_t>(rt, MB_P0, 0);                          /*~ move.w #0,$A00092 */
    QV_ATL(B + 24, l24) SET_DW(0, qv_move<uint16_t>(c, 2));                          /*~ move.w #2,d0 */
    QV_ATL(B + 28, l28) qv_tst_at<uint16_t>(rt, DEMO_GATE);                          /*~ tst.w $9002B6 */
    QV_ATL(B + 34, l34) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 34, B + 54, l54);          /*~ beq.s +54 */
    QV_ATL(B + 36, l36) qv_tst_at<uint16_t>(rt, HIT_COUNTDOWN);                      /*~ tst.w $1009DE */
    QV_ATL(B + 42, l42) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 42, B + 54, l54);          /*~ beq.s +54 */
    QV_ATL(B + 44, l44) qv_subi_at<uint16_t>(rt, 1, HIT_COUNTDOWN);                  /*~ subq.w #1,$1009DE */
    QV_ATL(B + 50, l50) SET_DW(0, qv_move<uint16_t>(c, 3));                          /*~ move.w #3,d0 */
    QV_ATL(B + 54, l54) qv_wr<uint16_t>(rt, MB_PARAM, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$A00094 */
    QV_ATL(B + 60, l60) qv_tst_at<uint8_t>(rt, MB_CMD + 1);                          /*~ tst.b $A00091 */
    QV_ATL(B + 66, l66) QV_BCCL(qv_cond(c, QV_CC_NE), B + 66, B + 78, l78);          /*~ bne.w +78 */
    QV_ATL(B + 70, l70) qv_move_at<uint16_t>(rt, MB_CMD, 2);                         /*~ move.w #2,$A00090 */
    QV_ATL(B + 78, l78) QV_RTS(B + 78);                                              // rts
    QV_END((master_mailbox_counted_gated<B>))
}
constexpr uint32_t demo_c_post = 0x0423F6;
template <uint32_t B>
constexpr uint32_t counted_gated_cases[] = {B,      B + 8,  B + 16, B + 24, B + 28, B + 34, B + 36, B + 42,
                                            B + 44, B + 50, B + 54, B + 60, B + 66, B + 70, B + 78};

#undef MAILBOX_COUNTED_BODY

template <uint32_t B>
constexpr uint32_t counted_body_cases[] = {B,      B + 8,  B + 16, B + 24, B + 28, B + 34, B + 36,
                                           B + 42, B + 46, B + 52, B + 58, B + 62, B + 70};
template <uint32_t G>
constexpr uint32_t gated_cases[] = {G,      G + 6,  G + 8,  G + 16, G + 24, G + 32, G + 36, G + 42,
                                    G + 44, G + 50, G + 54, G + 60, G + 66, G + 70, G + 78};

// ---- output words, movep to the even lanes: 5 instructions ----
struct dpram_out_desc {
    uint32_t base;
    uint32_t word;    // to 0xA00A02
    uint32_t pair;    // its two bytes through movep
    uint32_t lanes;   // movep address
};
template <const dpram_out_desc& K>
uint32_t master_dpram_out(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0, l0) qv_copy_at<uint16_t>(rt, K.word, 0xA00A02);                    /*~ move.w $word,$A00A02 */
    QV_ATL(B + 10, l10) SET_A(0, K.lanes);                                           /*~ lea $lanes,a0 */
    QV_ATL(B + 16, l16) SET_DW(0, qv_load_at<uint16_t>(rt, K.pair));                 /*~ move.w $pair,d0 */
    QV_ATL(B + 22, l22) qv_movep_store<uint16_t>(rt, 0, A(0));                       /*~ movep.w d0,0(a0) */
    QV_ATL(B + 26, l26) QV_RTS(B + 26);                                              // rts
    QV_END((master_dpram_out<K>))
}
template <const dpram_out_desc& K>
constexpr uint32_t dpram_out_cases[] = {K.base, K.base + 10, K.base + 16, K.base + 22, K.base + 26};

// The copies.
constexpr mailbox_fixed_desc post0_b{0x00B2EC, 0}, post1{0x00E8E4, 1}, post0_c{0x00E918, 0},
    send_1{0x011F92, 1}, send_0{0x011FC6, 0};
constexpr mailbox_counted_desc toggle_b{0x00E89C, 2}, send_n2{0x011F4A, 2}, send_n2b{0x0148A6, 2};
constexpr mailbox_fixed_desc send_1b{0x0148EE, 1}, send_0b{0x014922, 0};
constexpr mailbox_fixed_desc demo_post0_b{0x040EDA, 0}, demo_post0_c{0x042446, 0};
constexpr dpram_out_desc out_a{0x00E864, 0x102200, 0x102202, 0xA00A04},
    out_b{0x00E880, 0x10C430, 0x10C432, 0xA00A04}, out_102200{0x011F12, 0x102200, 0x102202, 0xA00A04},
    out_10c454{0x011F2E, 0x10C454, 0x10C456, 0xA00A04};
// The copies behind the play states: their movep goes to the odd lanes, which the RAM keeps.
constexpr dpram_out_desc out_102200b{0x01486E, 0x102200, 0x102202, 0xA00A05},
    out_10c918{0x01488A, 0x10C918, 0x10C91A, 0xA00A05};

template <const mailbox_fixed_desc& K>
constexpr qv_fn_desc fixed(const char* name) {
    return {name, K.base, K.base + 50, 8, master_mailbox_fixed<K>, mailbox_fixed_cases<K>,
            std::size(mailbox_fixed_cases<K>)};
}
template <const mailbox_counted_desc& K>
constexpr qv_fn_desc counted(const char* name) {
    return {name, K.base, K.base + 70, 13, master_mailbox_counted<K>, counted_body_cases<K.base>,
            std::size(counted_body_cases<K.base>)};
}
template <const dpram_out_desc& K>
constexpr qv_fn_desc out(const char* name) {
    return {name, K.base, K.base + 26, 5, master_dpram_out<K>, dpram_out_cases<K>, std::size(dpram_out_cases<K>)};
}

}  // namespace

extern const qv_fn_desc master_mailbox_fns[] = {
    {"master_mailbox_post_toggle_a", toggle_a_gate, toggle_a_gate + 78, 15, master_mailbox_gated<toggle_a_gate>,
     gated_cases<toggle_a_gate>, std::size(gated_cases<toggle_a_gate>)},
    fixed<post0_b>("master_mailbox_post0_b"),
    out<out_a>("master_dpram_out_a"),
    out<out_b>("master_dpram_out_b"),
    counted<toggle_b>("master_mailbox_post_toggle_b"),
    fixed<post1>("master_mailbox_post1"),
    fixed<post0_c>("master_mailbox_post0_c"),
    out<out_102200>("master_dpram_out_102200"),
    out<out_10c454>("master_dpram_out_10c454"),
    counted<send_n2>("master_mailbox_send_n2"),
    fixed<send_1>("master_mailbox_send_1"),
    fixed<send_0>("master_mailbox_send_0"),
    out<out_102200b>("master_dpram_out_102200b"),
    out<out_10c918>("master_dpram_out_10c918"),
    counted<send_n2b>("master_mailbox_send_n2b"),
    fixed<send_1b>("master_mailbox_send_1b"),
    fixed<send_0b>("master_mailbox_send_0b"),
    {"master_demo_mailbox_post", demo_post_gate, demo_post_gate + 58, 10, master_demo_mailbox_post, demo_post_cases,
     std::size(demo_post_cases)},
    {"master_demo_mailbox_post_b", demo_b_gate, demo_b_gate + 78, 15, master_mailbox_gated<demo_b_gate>,
     gated_cases<demo_b_gate>, std::size(gated_cases<demo_b_gate>)},
    fixed<demo_post0_b>("master_demo_mailbox_post0_b"),
    {"master_demo_mailbox_post_c", demo_c_post, demo_c_post + 78, 15, master_mailbox_counted_gated<demo_c_post>,
     counted_gated_cases<demo_c_post>, std::size(counted_gated_cases<demo_c_post>)},
    fixed<demo_post0_c>("master_demo_mailbox_post0_c"),
};
extern const uint32_t master_mailbox_fns_n = std::size(master_mailbox_fns);
