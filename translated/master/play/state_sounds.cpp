// Leaves of the closing states: the entry of state 72 (reached by jumps from
// the states before it, so its rts ends their frame), the two choosers of the
// closing sound request (0x1E, or the arena's own request from the ROM table
// 0x0125fc) and the copy of the camera words into the camera source record.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;
constexpr uint32_t master_state_timer = 0x100922;
constexpr uint32_t master_sound_slot = 0xA00420;
constexpr uint32_t master_sound_fired = 0x10C916;
constexpr uint32_t master_arena_sounds = 0x0125FC;   // ROM, longs by the arena word
constexpr uint32_t master_score_a = 0x901D20;
constexpr uint32_t master_score_b = 0x901D22;

inline void mv(qv_rt& rt, uint32_t a, uint16_t v) { qv_move_at<uint16_t>(rt, a, v); }

}  // namespace

uint32_t master_enter_state_72(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013A1C)
    // step: request 0x09, display words, the new state and its countdowns
    QV_AT(0x013A1C) qv_move_at<uint32_t>(rt, master_sound_slot, 0x00090040);  /*~ move.l #$00090040,$A00420.l */
    QV_AT(0x013A26) mv(rt, 0xA00A00, 0);                                       /*~ move.w #0,$A00A00.l */
    QV_AT(0x013A2E) mv(rt, 0x901E8A, 2);                                       /*~ move.w #2,$901E8A.l */
    QV_AT(0x013A36) mv(rt, 0x10C908, 0);                                       /*~ move.w #0,$10C908.l */
    QV_AT(0x013A3E) mv(rt, master_state, 72);                                  /*~ move.w #72,$100900.l */
    QV_AT(0x013A46) mv(rt, master_state_timer, 480);                           /*~ move.w #480,$100922.l */
    QV_AT(0x013A4E) mv(rt, 0x10C90A, 420);                                     /*~ move.w #420,$10C90A.l */
    QV_AT(0x013A56) mv(rt, 0x10C936, 8128);                                    /*~ move.w #8128,$10C936.l */
    QV_AT(0x013A5E) mv(rt, 0x10C938, 0);                                       /*~ move.w #0,$10C938.l */
    QV_AT(0x013A66) mv(rt, 0x10C948, 0);                                       /*~ move.w #0,$10C948.l */
    // step: the first score greater (unsigned)
    QV_AT(0x013A6E) SET_DW(0, qv_load_at<uint16_t>(rt, master_score_a));       /*~ move.w $901D20.l,d0 */
    QV_AT(0x013A74) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, master_score_b), DW(0));  /*~ cmp.w $901D22.l,d0 */
    QV_AT(0x013A7A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013A7A, 0x013A86);         /*~ beq.s $013A86 */
    QV_AT(0x013A7C) QV_BCC(qv_cond(c, QV_CC_CS), 0x013A7C, 0x013A86);         /*~ bcs.s $013A86 */
    QV_AT(0x013A7E) mv(rt, 0x10C946, 1);                                       /*~ move.w #1,$10C946.l */
    // step: the shorter countdowns
    QV_AT(0x013A86) qv_tst_at<uint16_t>(rt, 0x9002A0);                         /*~ tst.w $9002A0.l */
    QV_AT(0x013A8C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013A8C, 0x013A9E);         /*~ beq.s $013A9E */
    QV_AT(0x013A8E) mv(rt, master_state_timer, 360);                           /*~ move.w #360,$100922.l */
    QV_AT(0x013A96) mv(rt, 0x10C90A, 300);                                     /*~ move.w #300,$10C90A.l */
    QV_AT(0x013A9E) QV_RTS(0x013A9E);                                          // rts
    QV_END(master_enter_state_72)
}

uint32_t master_state_sound_1e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01378A)
    QV_AT(0x01378A) qv_tst_at<uint16_t>(rt, 0x902010);                         /*~ tst.w $902010.l */
    QV_AT(0x013790) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013790, 0x0137B2);         /*~ beq.s $0137B2 */
    // step: mode non-zero: a score of 2 or more, or 0x100906 = 1
    QV_AT(0x013792) qv_cmpi_at<uint16_t>(rt, 2, master_score_a);              /*~ cmpi.w #2,$901D20.l */
    QV_AT(0x01379A) QV_BCC(qv_cond(c, QV_CC_CC), 0x01379A, 0x0137DC);         /*~ bcc.s $0137DC */
    QV_AT(0x01379C) qv_cmpi_at<uint16_t>(rt, 2, master_score_b);              /*~ cmpi.w #2,$901D22.l */
    QV_AT(0x0137A4) QV_BCC(qv_cond(c, QV_CC_CC), 0x0137A4, 0x0137DC);         /*~ bcc.s $0137DC */
    QV_AT(0x0137A6) qv_cmpi_at<uint16_t>(rt, 1, 0x100906);                    /*~ cmpi.w #1,$100906.l */
    QV_AT(0x0137AE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0137AE, 0x0137DC);         /*~ beq.s $0137DC */
    QV_AT(0x0137B0) QV_GOTO(0x0137B0, 0x0137DA);                               /*~ bra.s $0137DA */
    // step: mode zero
    QV_AT(0x0137B2) qv_tst_at<uint16_t>(rt, 0x10C932);                         /*~ tst.w $10C932.l */
    QV_AT(0x0137B8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0137B8, 0x0137DC);         /*~ bne.s $0137DC */
    QV_AT(0x0137BA) qv_tst_at<uint8_t>(rt, 0x10C904);                          /*~ tst.b $10C904.l */
    QV_AT(0x0137C0) QV_BCC(qv_cond(c, QV_CC_NE), 0x0137C0, 0x0137DC);         /*~ bne.s $0137DC */
    QV_AT(0x0137C2) qv_cmpi_at<uint16_t>(rt, 21, 0x10C906);                   /*~ cmpi.w #21,$10C906.l */
    QV_AT(0x0137CA) QV_BCC(qv_cond(c, QV_CC_CC), 0x0137CA, 0x0137DA);         /*~ bcc.s $0137DA */
    QV_AT(0x0137CC) SET_DW(0, qv_load_at<uint16_t>(rt, master_score_a));       /*~ move.w $901D20.l,d0 */
    QV_AT(0x0137D2) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, master_score_b), DW(0));  /*~ cmp.w $901D22.l,d0 */
    QV_AT(0x0137D8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0137D8, 0x0137DC);         /*~ bne.s $0137DC */
    QV_AT(0x0137DA) QV_RTS(0x0137DA);                                          // rts
    // step: fire
    QV_AT(0x0137DC) mv(rt, master_sound_fired, 1);                             /*~ move.w #1,$10C916.l */
    QV_AT(0x0137E4) qv_move_at<uint32_t>(rt, master_sound_slot, 0x001E0040);  /*~ move.l #$001E0040,$A00420.l */
    QV_AT(0x0137EE) QV_RTS(0x0137EE);                                          // rts
    QV_END(master_state_sound_1e)
}

uint32_t master_state_sound_table(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013E1C)
    QV_AT(0x013E1C) qv_tst_at<uint16_t>(rt, master_sound_fired);               /*~ tst.w $10C916.l */
    QV_AT(0x013E22) QV_BCC(qv_cond(c, QV_CC_NE), 0x013E22, 0x013E3C);         /*~ bne.s $013E3C */
    QV_AT(0x013E24) SET_A(0, master_arena_sounds);                             /*~ lea $125FC(pc),a0 */
    QV_AT(0x013E28) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));             /*~ move.w $901D80.l,d0 */
    QV_AT(0x013E2E) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                               /*~ move.l 0(a0,d0.w),d0 */
    QV_AT(0x013E32) SET_DW(0, qv_move<uint16_t>(c, 0x0082));                   /*~ move.w #$82,d0 */
    QV_AT(0x013E36) qv_wr<uint32_t>(rt, master_sound_slot, qv_move<uint32_t>(c, D(0)));  /*~ move.l d0,$A00420.l */
    QV_AT(0x013E3C) QV_RTS(0x013E3C);                                          // rts
    QV_END(master_state_sound_table)
}

uint32_t master_camera_save(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0137F0)
    QV_AT(0x0137F0) qv_copy_at<uint16_t>(rt, 0x100B06, 0x100E30);              /*~ move.w $100B06.l,$100E30.l */
    QV_AT(0x0137FA) qv_copy_at<uint16_t>(rt, 0x100B0A, 0x100E34);              /*~ move.w $100B0A.l,$100E34.l */
    QV_AT(0x013804) qv_copy_at<uint16_t>(rt, 0x100B08, 0x100E32);              /*~ move.w $100B08.l,$100E32.l */
    QV_AT(0x01380E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100B00));            /*~ move.w $100B00.l,d0 */
    QV_AT(0x013814) qv_wr<uint16_t>(rt, 0x100E36, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100E36.l */
    QV_AT(0x01381A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100B04));            /*~ move.w $100B04.l,d0 */
    QV_AT(0x013820) qv_wr<uint16_t>(rt, 0x100E3A, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100E3A.l */
    QV_AT(0x013826) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100B02));            /*~ move.w $100B02.l,d0 */
    QV_AT(0x01382C) qv_wr<uint16_t>(rt, 0x100E38, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100E38.l */
    QV_AT(0x013832) QV_RTS(0x013832);                                          // rts
    QV_END(master_camera_save)
}

namespace {

const uint32_t master_enter_state_72_cases[] = {
    0x013A1C, 0x013A26, 0x013A2E, 0x013A36, 0x013A3E, 0x013A46, 0x013A4E, 0x013A56, 0x013A5E, 0x013A66,
    0x013A6E, 0x013A74, 0x013A7A, 0x013A7C, 0x013A7E, 0x013A86, 0x013A8C, 0x013A8E, 0x013A96, 0x013A9E};
const uint32_t master_state_sound_1e_cases[] = {
    0x01378A, 0x013790, 0x013792, 0x01379A, 0x01379C, 0x0137A4, 0x0137A6, 0x0137AE, 0x0137B0, 0x0137B2, 0x0137B8,
    0x0137BA, 0x0137C0, 0x0137C2, 0x0137CA, 0x0137CC, 0x0137D2, 0x0137D8, 0x0137DA, 0x0137DC, 0x0137E4, 0x0137EE};
const uint32_t master_state_sound_table_cases[] = {0x013E1C, 0x013E22, 0x013E24, 0x013E28,
                                                   0x013E2E, 0x013E32, 0x013E36, 0x013E3C};
const uint32_t master_camera_save_cases[] = {0x0137F0, 0x0137FA, 0x013804, 0x01380E, 0x013814,
                                             0x01381A, 0x013820, 0x013826, 0x01382C, 0x013832};

}  // namespace

#define LEAF(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
extern const qv_fn_desc master_state_sounds_fns[] = {
    LEAF(master_state_sound_1e, 0x01378A, 0x0137EE, 22),
    LEAF(master_camera_save, 0x0137F0, 0x013832, 10),
    LEAF(master_enter_state_72, 0x013A1C, 0x013A9E, 20),
    LEAF(master_state_sound_table, 0x013E1C, 0x013E3C, 8),
};
#undef LEAF
extern const uint32_t master_state_sounds_fns_n = std::size(master_state_sounds_fns);
