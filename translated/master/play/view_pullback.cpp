// The view pull-back after a stop: while the stop flag 0x100960 is set, the
// slave's HUD mode 0x900f8c follows the state timer (2, or 1 below 120), the
// three view words grow for the 120 frames of the countdown 0x10c91e (by steps
// that the view toggle copy 0x10c920 chooses) and the view heading offset
// turns by -172 a frame. Two copies of one body, 0x136 bytes apart; nothing
// calls them directly.
//
// master_view_swing (between the two, also without callers) swings the view
// after a bout while 0x10c932 is 0 and the state timer is 91 or more: it adds
// the per-frame steps 0x10c93e/0x10c940/0x10c942 to the view offsets (only
// the heading step 0x10c944 while the timer is 163 or more) and a quarter of
// the ramp 0x10c93c to 0x100972; the ramp climbs to 24 while the count
// 0x10c93a runs down, then falls by one a frame (and keeps falling, wrapping).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

struct pullback_desc {
    uint32_t base;
};

// add.w d0,abs.l
inline void add_to(qv_rt& rt, qv_cpu& c, uint32_t a) {
    qv_wr<uint16_t>(rt, a, qv_add<uint16_t>(c, qv_d(c, 0) & 0xFFFF, qv_rd<uint16_t>(rt, a)));
}

}  // namespace

template <const pullback_desc& K>
uint32_t master_view_pullback(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: only while stopped; the HUD mode by the timer
    QV_ATL(B + 0x00, l00) qv_tst_at<uint16_t>(rt, 0x100960);                       /*~ tst.w $100960.l */
    QV_ATL(B + 0x06, l06) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x06, B + 0x7E, l7e);  /*~ beq.w +$7E */
    QV_ATL(B + 0x0A, l0a) SET_DW(0, qv_move<uint16_t>(c, 2));                      /*~ move.w #2,d0 */
    QV_ATL(B + 0x0E, l0e) qv_cmpi_at<uint16_t>(rt, 120, 0x100922);                 /*~ cmpi.w #120,$100922.l */
    QV_ATL(B + 0x16, l16) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x16, B + 0x1C, l1c);  /*~ bcc.s +$1C */
    QV_ATL(B + 0x18, l18) SET_DW(0, qv_move<uint16_t>(c, 1));                      /*~ move.w #1,d0 */
    QV_ATL(B + 0x1C, l1c) qv_wr<uint16_t>(rt, 0x900F8C, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$900F8C.l */
    // step: the view words during the countdown
    QV_ATL(B + 0x22, l22) qv_tst_at<uint16_t>(rt, 0x10C91E);                       /*~ tst.w $10C91E.l */
    QV_ATL(B + 0x28, l28) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x28, B + 0x76, l76);  /*~ beq.w +$76 */
    QV_ATL(B + 0x2C, l2c) qv_subi_at<uint16_t>(rt, 1, 0x10C91E);                   /*~ subq.w #1,$10C91E.l */
    QV_ATL(B + 0x32, l32) qv_move_at<uint16_t>(rt, 0x901F08, 1);                   /*~ move.w #1,$901F08.l */
    QV_ATL(B + 0x3A, l3a) qv_tst_at<uint16_t>(rt, 0x10C920);                       /*~ tst.w $10C920.l */
    QV_ATL(B + 0x40, l40) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x40, B + 0x5E, l5e);  /*~ bne.w +$5E */
    QV_ATL(B + 0x44, l44) qv_addi_at<uint16_t>(rt, 20, 0x901E80);                  /*~ addi.w #20,$901E80.l */
    QV_ATL(B + 0x4C, l4c) qv_addi_at<uint16_t>(rt, 14, 0x901E82);                  /*~ addi.w #14,$901E82.l */
    QV_ATL(B + 0x54, l54) qv_addi_at<uint16_t>(rt, 62, 0x901E84);                  /*~ addi.w #62,$901E84.l */
    QV_ATL(B + 0x5C, l5c) QV_GOTOL(B + 0x5C, B + 0x76, l76);                       /*~ bra.s +$76 */
    QV_ATL(B + 0x5E, l5e) qv_addi_at<uint16_t>(rt, 16, 0x901E80);                  /*~ addi.w #16,$901E80.l */
    QV_ATL(B + 0x66, l66) qv_addi_at<uint16_t>(rt, 8, 0x901E82);                   /*~ addi.w #8,$901E82.l */
    QV_ATL(B + 0x6E, l6e) qv_addi_at<uint16_t>(rt, 48, 0x901E84);                  /*~ addi.w #48,$901E84.l */
    // step: the heading offset turns
    QV_ATL(B + 0x76, l76) qv_subi_at<uint16_t>(rt, 172, 0x100970);                 /*~ subi.w #172,$100970.l */
    QV_ATL(B + 0x7E, l7e) QV_RTS(B + 0x7E);                                        // rts
    QV_END((master_view_pullback<K>))
}


uint32_t master_view_swing(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013620)
    // step: only in the swing's part of the state
    QV_AT(0x013620) qv_tst_at<uint16_t>(rt, 0x10C932);                            /*~ tst.w $10C932.l */
    QV_AT(0x013626) QV_BCC(qv_cond(c, QV_CC_NE), 0x013626, 0x0136D4);             /*~ bne.w $0136D4 */
    QV_AT(0x01362A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100922));                /*~ move.w $100922.l,d0 */
    QV_AT(0x013630) qv_cmp<uint16_t>(c, 91, DW(0));                               /*~ cmpi.w #91,d0 */
    QV_AT(0x013634) QV_BCC(qv_cond(c, QV_CC_CS), 0x013634, 0x0136D4);             /*~ bcs.w $0136D4 */
    // step: the view words, by the view toggle copy
    QV_AT(0x013638) qv_tst_at<uint16_t>(rt, 0x10C920);                            /*~ tst.w $10C920.l */
    QV_AT(0x01363E) QV_BCC(qv_cond(c, QV_CC_NE), 0x01363E, 0x013658);             /*~ bne.w $013658 */
    QV_AT(0x013642) qv_move_at<uint16_t>(rt, 0x901F08, 1);                        /*~ move.w #1,$901F08.l */
    QV_AT(0x01364A) qv_addi_at<uint16_t>(rt, 7, 0x901E82);                        /*~ addq.w #7,$901E82.l */
    QV_AT(0x013650) qv_addi_at<uint16_t>(rt, 20, 0x901E84);                       /*~ addi.w #20,$901E84.l */
    // step: the per-axis steps below 163, the heading step above
    QV_AT(0x013658) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100922));                /*~ move.w $100922.l,d0 */
    QV_AT(0x01365E) qv_cmp<uint16_t>(c, 163, DW(0));                              /*~ cmpi.w #163,d0 */
    QV_AT(0x013662) QV_BCC(qv_cond(c, QV_CC_CC), 0x013662, 0x01368E);             /*~ bcc.w $01368E */
    QV_AT(0x013666) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C93E));                /*~ move.w $10C93E.l,d0 */
    QV_AT(0x01366C) add_to(rt, c, 0x100974);                                      /*~ add.w d0,$100974.l */
    QV_AT(0x013672) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C940));                /*~ move.w $10C940.l,d0 */
    QV_AT(0x013678) add_to(rt, c, 0x100976);                                      /*~ add.w d0,$100976.l */
    QV_AT(0x01367E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C942));                /*~ move.w $10C942.l,d0 */
    QV_AT(0x013684) add_to(rt, c, 0x100970);                                      /*~ add.w d0,$100970.l */
    QV_AT(0x01368A) QV_GOTO(0x01368A, 0x01369A);                                  /*~ bra.w $01369A */
    QV_AT(0x01368E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C944));                /*~ move.w $10C944.l,d0 */
    QV_AT(0x013694) add_to(rt, c, 0x100970);                                      /*~ add.w d0,$100970.l */
    // step: the ramp up to 24 while the count runs, then down
    QV_AT(0x01369A) qv_tst_at<uint16_t>(rt, 0x10C93A);                            /*~ tst.w $10C93A.l */
    QV_AT(0x0136A0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0136A0, 0x0136C0);             /*~ beq.w $0136C0 */
    QV_AT(0x0136A4) qv_subi_at<uint16_t>(rt, 1, 0x10C93A);                        /*~ subq.w #1,$10C93A.l */
    QV_AT(0x0136AA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C93C));                /*~ move.w $10C93C.l,d0 */
    QV_AT(0x0136B0) qv_cmp<uint16_t>(c, 24, DW(0));                               /*~ cmpi.w #24,d0 */
    QV_AT(0x0136B4) QV_BCC(qv_cond(c, QV_CC_CC), 0x0136B4, 0x0136C6);             /*~ bcc.w $0136C6 */
    QV_AT(0x0136B8) qv_addi_at<uint16_t>(rt, 1, 0x10C93C);                        /*~ addq.w #1,$10C93C.l */
    QV_AT(0x0136BE) QV_GOTO(0x0136BE, 0x0136C6);                                  /*~ bra.s $0136C6 */
    QV_AT(0x0136C0) qv_subi_at<uint16_t>(rt, 1, 0x10C93C);                        /*~ subq.w #1,$10C93C.l */
    // step: a quarter of the ramp to the view offset 0x100972
    QV_AT(0x0136C6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C93C));                /*~ move.w $10C93C.l,d0 */
    QV_AT(0x0136CC) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));                     /*~ lsr.w #2,d0 */
    QV_AT(0x0136CE) add_to(rt, c, 0x100972);                                      /*~ add.w d0,$100972.l */
    QV_AT(0x0136D4) QV_RTS(0x0136D4);                                             // rts
    QV_END(master_view_swing)
}

namespace {

constexpr pullback_desc pullback_a{0x0135A0}, pullback_a2{0x0136D6};

const uint32_t master_view_swing_cases[] = {
    0x013620, 0x013626, 0x01362A, 0x013630, 0x013634, 0x013638, 0x01363E, 0x013642, 0x01364A,
    0x013650, 0x013658, 0x01365E, 0x013662, 0x013666, 0x01366C, 0x013672, 0x013678, 0x01367E,
    0x013684, 0x01368A, 0x01368E, 0x013694, 0x01369A, 0x0136A0, 0x0136A4, 0x0136AA, 0x0136B0,
    0x0136B4, 0x0136B8, 0x0136BE, 0x0136C0, 0x0136C6, 0x0136CC, 0x0136CE, 0x0136D4};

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
    {"master_view_swing", 0x013620, 0x0136D4, 35, master_view_swing, master_view_swing_cases,
     std::size(master_view_swing_cases)},
    pullback<pullback_a2>("master_view_pullback_a2"),
};
extern const uint32_t master_view_pullback_fns_n = std::size(master_view_pullback_fns);
