// The view pull-back after a stop: while the stop flag 0x100960 is set, the
// slave's HUD mode 0x900f8c follows the state timer (2, or 1 below 120), the
// three view words grow for the 120 frames of the countdown 0x10c91e (by steps
// that the view toggle copy 0x10c920 chooses) and the view heading offset
// turns by -172 a frame. Two copies of one body, 0x136 bytes apart; nothing
// calls them directly.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

struct pullback_desc {
    uint32_t base;
};

}  // namespace

template <const pullback_desc& K>
uint32_t master_view_pullback(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: only while stopped; the HUD mode by the timer
    QV_ATL(B + 0x00, l00) qv_tst_at<uint16_t>(rt, 0x100960);                       //~ tst.w $100960.l
    QV_ATL(B + 0x06, l06) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x06, B + 0x7E, l7e);  //~ beq.w +$7E
    QV_ATL(B + 0x0A, l0a) SET_DW(0, qv_move<uint16_t>(c, 2));                      //~ move.w #2,d0
    QV_ATL(B + 0x0E, l0e) qv_cmpi_at<uint16_t>(rt, 120, 0x100922);                 //~ cmpi.w #120,$100922.l
    QV_ATL(B + 0x16, l16) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x16, B + 0x1C, l1c);  //~ bcc.s +$1C
    QV_ATL(B + 0x18, l18) SET_DW(0, qv_move<uint16_t>(c, 1));                      //~ move.w #1,d0
    QV_ATL(B + 0x1C, l1c) qv_wr<uint16_t>(rt, 0x900F8C, qv_move<uint16_t>(c, DW(0)));  //~ move.w d0,$900F8C.l
    // step: the view words during the countdown
    QV_ATL(B + 0x22, l22) qv_tst_at<uint16_t>(rt, 0x10C91E);                       //~ tst.w $10C91E.l
    QV_ATL(B + 0x28, l28) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x28, B + 0x76, l76);  //~ beq.w +$76
    QV_ATL(B + 0x2C, l2c) qv_subi_at<uint16_t>(rt, 1, 0x10C91E);                   //~ subq.w #1,$10C91E.l
    QV_ATL(B + 0x32, l32) qv_move_at<uint16_t>(rt, 0x901F08, 1);                   //~ move.w #1,$901F08.l
    QV_ATL(B + 0x3A, l3a) qv_tst_at<uint16_t>(rt, 0x10C920);                       //~ tst.w $10C920.l
    QV_ATL(B + 0x40, l40) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x40, B + 0x5E, l5e);  //~ bne.w +$5E
    QV_ATL(B + 0x44, l44) qv_addi_at<uint16_t>(rt, 20, 0x901E80);                  //~ addi.w #20,$901E80.l
    QV_ATL(B + 0x4C, l4c) qv_addi_at<uint16_t>(rt, 14, 0x901E82);                  //~ addi.w #14,$901E82.l
    QV_ATL(B + 0x54, l54) qv_addi_at<uint16_t>(rt, 62, 0x901E84);                  //~ addi.w #62,$901E84.l
    QV_ATL(B + 0x5C, l5c) QV_GOTOL(B + 0x5C, B + 0x76, l76);                       //~ bra.s +$76
    QV_ATL(B + 0x5E, l5e) qv_addi_at<uint16_t>(rt, 16, 0x901E80);                  //~ addi.w #16,$901E80.l
    QV_ATL(B + 0x66, l66) qv_addi_at<uint16_t>(rt, 8, 0x901E82);                   //~ addi.w #8,$901E82.l
    QV_ATL(B + 0x6E, l6e) qv_addi_at<uint16_t>(rt, 48, 0x901E84);                  //~ addi.w #48,$901E84.l
    // step: the heading offset turns
    QV_ATL(B + 0x76, l76) qv_subi_at<uint16_t>(rt, 172, 0x100970);                 //~ subi.w #172,$100970.l
    QV_ATL(B + 0x7E, l7e) QV_RTS(B + 0x7E);                                        // rts
    QV_END((master_view_pullback<K>))
}

namespace {

constexpr pullback_desc pullback_a{0x0135A0}, pullback_a2{0x0136D6};

template <const pullback_desc& K>
constexpr uint32_t pullback_cases[] = {
    K.base + 0x00, K.base + 0x06, K.base + 0x0A, K.base + 0x0E, K.base + 0x16, K.base + 0x18,
    K.base + 0x1C, K.base + 0x22, K.base + 0x28, K.base + 0x2C, K.base + 0x32, K.base + 0x3A,
    K.base + 0x40, K.base + 0x44, K.base + 0x4C, K.base + 0x54, K.base + 0x5C, K.base + 0x5E,
    K.base + 0x66, K.base + 0x6E, K.base + 0x76, K.base + 0x7E};
template <const pullback_desc& K>
constexpr qv_fn_desc pullback(const char* name) {
    return {name, K.base, K.base + 0x7E, 22, master_view_pullback<K>, pullback_cases<K>,
            std::size(pullback_cases<K>)};
}

}  // namespace

extern const qv_fn_desc master_view_pullback_fns[] = {
    pullback<pullback_a>("master_view_pullback_a"),
    pullback<pullback_a2>("master_view_pullback_a2"),
};
extern const uint32_t master_view_pullback_fns_n = std::size(master_view_pullback_fns);
