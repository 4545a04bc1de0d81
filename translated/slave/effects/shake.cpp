// The screen shake: the countdown 0x902700 read on the sign of countdown -
// 30 waits, shakes or (at 0) clears the global sprite offsets 0x902702 /
// 0x902704. A shaking frame takes the pair of the offset table behind the
// routine chosen by bits 2-4 of a fresh random word, moving on to the next
// pair when it repeats the last one (0x10EB1E).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t COUNTDOWN = 0x902700, SHAKE_X = 0x902702, SHAKE_Y = 0x902704, LAST_PAIR = 0x10EB1E,
                   RANDOM_WORD = 0x107100;
constexpr uint32_t OFFSETS = 0x015E90, RANDOM = 0x010918, RTS_15EB4 = 0x015EB4, RTS_15ED8 = 0x015ED8;

}  // namespace

uint32_t slave_shake(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015E08)
    QV_AT(0x015E08) QV_JSR(0x015E08, 0x015E0C, RTS_15EB4);                      /*~ bsr.w $15EB4 */
    QV_AT(0x015E0C) SET_DW(0, qv_load_at<uint16_t>(rt, COUNTDOWN));             /*~ move.w $902700.l,d0 */
    QV_AT(0x015E12) QV_BCC(qv_cond(c, QV_CC_NE), 0x015E12, 0x015E2E);          /*~ bne.w $15E2E */
    // step: idle, the countdown and both offsets cleared
    QV_AT(0x015E16) qv_clr_at<uint16_t>(rt, COUNTDOWN);                         /*~ clr.w $902700.l */
    QV_AT(0x015E1C) qv_clr_at<uint16_t>(rt, SHAKE_X);                           /*~ clr.w $902702.l */
    QV_AT(0x015E22) qv_clr_at<uint16_t>(rt, SHAKE_Y);                           /*~ clr.w $902704.l */
    QV_AT(0x015E28) QV_JSR(0x015E28, 0x015E2C, RTS_15ED8);                      /*~ bsr.w $15ED8 */
    QV_AT(0x015E2C) QV_RTS(0x015E2C);                                           // rts
    // step: waiting while countdown - 30 has bit 15 clear
    QV_AT(0x015E2E) qv_cmp<uint16_t>(c, 30, DW(0));                             /*~ cmpi.w #30,d0 */
    QV_AT(0x015E32) QV_BCC(qv_cond(c, QV_CC_MI), 0x015E32, 0x015E42);          /*~ bmi.w $15E42 */
    QV_AT(0x015E36) qv_subi_at<uint16_t>(rt, 1, COUNTDOWN);                     /*~ subq.w #1,$902700.l */
    QV_AT(0x015E3C) QV_JSR(0x015E3C, 0x015E40, RTS_15ED8);                      /*~ bsr.w $15ED8 */
    QV_AT(0x015E40) QV_RTS(0x015E40);                                           // rts
    // step: shaking, the index from bits 2-4 of the random word, moved on when repeated
    QV_AT(0x015E42) SET_A(0, OFFSETS);                                          /*~ lea $15E90(pc),a0 */
    QV_AT(0x015E46)                                                             /*~ nop */
    QV_AT(0x015E48) QV_JSR(0x015E48, 0x015E4E, RANDOM);                         /*~ jsr $10918.l */
    QV_AT(0x015E4E) SET_DW(0, qv_load_at<uint16_t>(rt, RANDOM_WORD));           /*~ move.w $107100.l,d0 */
    QV_AT(0x015E54) SET_DW(0, qv_and<uint16_t>(c, 0x1C, DW(0)));                /*~ andi.w #$1C,d0 */
    QV_AT(0x015E58) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));                   /*~ lsr.w #2,d0 */
    QV_AT(0x015E5A) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, LAST_PAIR), DW(0)); /*~ cmp.w $10EB1E.l,d0 */
    QV_AT(0x015E60) QV_BCC(qv_cond(c, QV_CC_NE), 0x015E60, 0x015E66);          /*~ bne.w $15E66 */
    QV_AT(0x015E64) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                   /*~ addq.w #1,d0 */
    QV_AT(0x015E66) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                   /*~ andi.w #7,d0 */
    QV_AT(0x015E6A) qv_wr<uint16_t>(rt, LAST_PAIR, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10EB1E.l */
    QV_AT(0x015E70) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));               /*~ add.w d0,d0 */
    QV_AT(0x015E72) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));               /*~ add.w d0,d0 */
    QV_AT(0x015E74) qv_wr<uint16_t>(rt, SHAKE_X, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                /*~ move.w 0(a0,d0.w),$902702.l */
    QV_AT(0x015E7C) qv_wr<uint16_t>(rt, SHAKE_Y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
                                                                                /*~ move.w 2(a0,d0.w),$902704.l */
    QV_AT(0x015E84) qv_subi_at<uint16_t>(rt, 1, COUNTDOWN);                     /*~ subq.w #1,$902700.l */
    QV_AT(0x015E8A) QV_JSR(0x015E8A, 0x015E8E, RTS_15ED8);                      /*~ bsr.w $15ED8 */
    QV_AT(0x015E8E) QV_RTS(0x015E8E);                                           // rts
    QV_END(slave_shake)
}

uint32_t slave_rts_15eb4(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015EB4)
    QV_AT(0x015EB4) QV_RTS(0x015EB4);                                           // rts
    QV_END(slave_rts_15eb4)
}

uint32_t slave_rts_15ed8(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015ED8)
    QV_AT(0x015ED8) QV_RTS(0x015ED8);                                           // rts
    QV_END(slave_rts_15ed8)
}

namespace {

const uint32_t shake_cases[] = {0x015E08, 0x015E0C, 0x015E12, 0x015E16, 0x015E1C, 0x015E22, 0x015E28, 0x015E2C,
                                0x015E2E, 0x015E32, 0x015E36, 0x015E3C, 0x015E40, 0x015E42, 0x015E46, 0x015E48,
                                0x015E4E, 0x015E54, 0x015E58, 0x015E5A, 0x015E60, 0x015E64, 0x015E66, 0x015E6A,
                                0x015E70, 0x015E72, 0x015E74, 0x015E7C, 0x015E84, 0x015E8A, 0x015E8E};
const uint32_t rts_15eb4_cases[] = {0x015EB4};
const uint32_t rts_15ed8_cases[] = {0x015ED8};

}  // namespace

extern const qv_fn_desc slave_shake_fns[] = {
    {"slave_shake", 0x015E08, 0x015E8E, 31, slave_shake, shake_cases, std::size(shake_cases)},
    {"slave_rts_15eb4", 0x015EB4, 0x015EB4, 1, slave_rts_15eb4, rts_15eb4_cases, 1},
    {"slave_rts_15ed8", 0x015ED8, 0x015ED8, 1, slave_rts_15ed8, rts_15ed8_cases, 1},
};
extern const uint32_t slave_shake_fns_n = std::size(slave_shake_fns);
