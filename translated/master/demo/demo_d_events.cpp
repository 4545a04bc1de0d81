// Demo block D: the handlers of the recording's event word
// master_demo_d_event_word (0x10C3F6), and their leaves.
//
// - master_demo_d_frame_logic handles bits 2 to 8, the delay 0x103B0A and
//   the third bar 0x901D06 (W is read afresh for each bit):
//   bit 2 the other vehicle's bar and the hit marks; bit 3 an effect of code
//   bits 9-11 at the own record; bit 8 an effect of code bits 12-14 at the
//   other vehicle's; bit 4 its mirror word -114, bar and a 0x103840 mark;
//   bit 5 one own shot fewer and the delay restarted; bit 6 drains the third
//   bar (clear: refills it, up to 0x1000); bit 7 the 0x104C00 list.
// - master_arena_value_a/_b, master_demo_d_kind_value_a/_b: word +8 of a
//   16-byte entry of the table at (0x025004) or (0x025514), by the arena or
//   by the other vehicle's kind, subtracted from a bar word without a limit.
// - master_demo_d_hit_marks, master_demo_d_list_103840_add,
//   master_demo_d_effect_add: the first free record of their lists (a
//   timer or value word of 0), nothing when all are in use.
// - master_demo_d_list_104c00_fill: eight records at the first own shot.
// - master_sound_flag_60: the hold-off count and a sound flag.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_copies.h"

namespace {

constexpr uint32_t EVENT_WORD = 0x10C3F6, EFFECT_CODE = 0x10C3FA;
constexpr uint32_t OTHER_OFFSET = 0x900A10;
constexpr uint32_t OWN_COUNT = 0x103B00, DELAY = 0x103B0A, READY_BYTE = 0x901C20, BAR3 = 0x901D06;

uint32_t master_demo_d_frame_logic(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A2F4)
    // step: bit 2: the other vehicle's bar, the hit marks
    QV_AT(0x00A2F4) SET_DW(0, qv_load_at<uint16_t>(rt, EVENT_WORD));                    /*~ move.w $10C3F6,d0 */
    QV_AT(0x00A2FA) SET_DW(0, qv_and<uint16_t>(c, 0x0004, DW(0)));                      /*~ andi.w #$0004,d0 */
    QV_AT(0x00A2FE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00A2FE, 0x00A312);                   /*~ beq.s 0x00A312 */
    QV_AT(0x00A300) QV_JSR(0x00A300, 0x00A306, 0x00AD02);                               /*~ jsr $00AD02 */
    QV_AT(0x00A306) QV_JSR(0x00A306, 0x00A30A, 0x00A76A);                               /*~ bsr.w $00A76A */
    QV_AT(0x00A30A) qv_move_at<uint16_t>(rt, 0x102028, 1);                              /*~ move.w #1,$102028 */
    // step: bit 3: an effect of code bits 9-11 at the own record
    QV_AT(0x00A312) SET_DW(0, qv_load_at<uint16_t>(rt, EVENT_WORD));                    /*~ move.w $10C3F6,d0 */
    QV_AT(0x00A318) SET_DW(0, qv_and<uint16_t>(c, 0x0008, DW(0)));                      /*~ andi.w #$0008,d0 */
    QV_AT(0x00A31C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00A31C, 0x00A346);                   /*~ beq.s 0x00A346 */
    QV_AT(0x00A31E) SET_DW(0, qv_load_at<uint16_t>(rt, EVENT_WORD));                    /*~ move.w $10C3F6,d0 */
    QV_AT(0x00A324) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                           /*~ lsr.w #8,d0 */
    QV_AT(0x00A326) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                           /*~ lsr.w #1,d0 */
    QV_AT(0x00A328) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                           /*~ andi.w #7,d0 */
    QV_AT(0x00A32C) qv_wr<uint16_t>(rt, EFFECT_CODE, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$10C3FA */
    QV_AT(0x00A332) SET_DW(4, qv_load_at<uint16_t>(rt, 0x90020E));                      /*~ move.w $90020E,d4 */
    QV_AT(0x00A338) QV_JSR(0x00A338, 0x00A33E, 0x00A81A);                               /*~ jsr $00A81A */
    QV_AT(0x00A33E) qv_move_at<uint16_t>(rt, 0x102010, 1);                              /*~ move.w #1,$102010 */
    // step: bit 8: an effect of code bits 12-14 at the other vehicle's record
    QV_AT(0x00A346) SET_DW(0, qv_load_at<uint16_t>(rt, EVENT_WORD));                    /*~ move.w $10C3F6,d0 */
    QV_AT(0x00A34C) SET_DW(0, qv_and<uint16_t>(c, 0x0100, DW(0)));                      /*~ andi.w #$0100,d0 */
    QV_AT(0x00A350) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00A350, 0x00A372);                   /*~ beq.s 0x00A372 */
    QV_AT(0x00A352) SET_DW(0, qv_load_at<uint16_t>(rt, EVENT_WORD));                    /*~ move.w $10C3F6,d0 */
    QV_AT(0x00A358) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                           /*~ lsr.w #8,d0 */
    QV_AT(0x00A35A) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 4));                           /*~ lsr.w #4,d0 */
    QV_AT(0x00A35C) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                           /*~ andi.w #7,d0 */
    QV_AT(0x00A360) qv_wr<uint16_t>(rt, EFFECT_CODE, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$10C3FA */
    QV_AT(0x00A366) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x00A36C) QV_JSR(0x00A36C, 0x00A372, 0x00A81A);                               /*~ jsr $00A81A */
    // step: bit 4: the mirror word, the bar, a 0x103840 mark
    QV_AT(0x00A372) SET_DW(0, qv_load_at<uint16_t>(rt, EVENT_WORD));                    /*~ move.w $10C3F6,d0 */
    QV_AT(0x00A378) SET_DW(0, qv_and<uint16_t>(c, 0x0010, DW(0)));                      /*~ andi.w #$0010,d0 */
    QV_AT(0x00A37C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00A37C, 0x00A39C);                   /*~ beq.s 0x00A39C */
    QV_AT(0x00A37E) SET_A(3, 0x107880);                                                 /*~ lea $107880,a3 */
    QV_AT(0x00A384) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x00A38A) qv_move_at<uint16_t>(rt, qv_ea_idx(A(3), -114, D(4), true), 3);     /*~ move.w #3,-114(a3,d4.w) */
    QV_AT(0x00A390) QV_JSR(0x00A390, 0x00A396, 0x00AD30);                               /*~ jsr $00AD30 */
    QV_AT(0x00A396) QV_JSR(0x00A396, 0x00A39C, 0x00A7D4);                               /*~ jsr $00A7D4 */
    // step: bit 5: one shot fewer, the delay restarted, the flags
    QV_AT(0x00A39C) SET_DW(0, qv_load_at<uint16_t>(rt, EVENT_WORD));                    /*~ move.w $10C3F6,d0 */
    QV_AT(0x00A3A2) SET_DW(0, qv_and<uint16_t>(c, 0x0020, DW(0)));                      /*~ andi.w #$0020,d0 */
    QV_AT(0x00A3A6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00A3A6, 0x00A3F6);                   /*~ beq.s 0x00A3F6 */
    QV_AT(0x00A3A8) qv_subi_at<uint16_t>(rt, 1, OWN_COUNT);                             /*~ subq.w #1,$103B00 */
    QV_AT(0x00A3AE) qv_wr<uint16_t>(rt, 0x103B20, qv_eor<uint16_t>(c, 4, qv_rd<uint16_t>(rt, 0x103B20)));/*~ eori.w #4,$103B20 */
    QV_AT(0x00A3B6) qv_clr_at<uint8_t>(rt, READY_BYTE);                                 /*~ clr.b $901C20 */
    QV_AT(0x00A3BC) qv_copy_at<uint16_t>(rt, 0x103B1C, DELAY);                          /*~ move.w $103B1C,$103B0A */
    QV_AT(0x00A3C6) qv_move_at<uint16_t>(rt, 0x101670, 30);                             /*~ move.w #30,$101670 */
    QV_AT(0x00A3CE) qv_move_at<uint16_t>(rt, 0x101672, 48);                             /*~ move.w #48,$101672 */
    QV_AT(0x00A3D6) qv_move_at<uint16_t>(rt, 0x102008, 1);                              /*~ move.w #1,$102008 */
    QV_AT(0x00A3DE) SET_A(0, 0x00A494);                                                 /*~ lea $00A494(pc),a0 */
    QV_AT(0x00A3E2)                                                                     /*~ nop */
    QV_AT(0x00A3E4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));                      /*~ move.w $900210,d0 */
    QV_AT(0x00A3EA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                       /*~ add.w d0,d0 */
    QV_AT(0x00A3EC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                       /*~ add.w d0,d0 */
    QV_AT(0x00A3EE) qv_wr<uint32_t>(rt, 0x10200C, qv_move<uint32_t>(c, qv_table_long(rt, A(0), D(0))));/*~ move.l 0(a0,d0.w),$10200C */
    // step: the delay, every frame
    QV_AT(0x00A3F6) qv_tst_at<uint16_t>(rt, DELAY);                                     /*~ tst.w $103B0A */
    QV_AT(0x00A3FC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00A3FC, 0x00A420);                   /*~ beq.w 0x00A420 */
    QV_AT(0x00A400) qv_subi_at<uint16_t>(rt, 1, DELAY);                                 /*~ subq.w #1,$103B0A */
    QV_AT(0x00A406) QV_BCC(qv_cond(c, QV_CC_NE), 0x00A406, 0x00A426);                   /*~ bne.s 0x00A426 */
    QV_AT(0x00A408) qv_tst_at<uint16_t>(rt, OWN_COUNT);                                 /*~ tst.w $103B00 */
    QV_AT(0x00A40E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00A40E, 0x00A426);                   /*~ bne.s 0x00A426 */
    QV_AT(0x00A410) qv_tst_at<uint8_t>(rt, READY_BYTE);                                 /*~ tst.b $901C20 */
    QV_AT(0x00A416) QV_BCC(qv_cond(c, QV_CC_NE), 0x00A416, 0x00A420);                   /*~ bne.s 0x00A420 */
    QV_AT(0x00A418) qv_move_at<uint16_t>(rt, 0x102040, 1);                              /*~ move.w #1,$102040 */
    QV_AT(0x00A420) qv_scc_at(rt, QV_CC_T, READY_BYTE);                                 /*~ st $901C20 */
    // step: bit 6: the third bar drains; clear: it refills
    QV_AT(0x00A426) qv_clr_at<uint16_t>(rt, 0x100A18);                                  /*~ clr.w $100A18 */
    QV_AT(0x00A42C) SET_DW(0, qv_load_at<uint16_t>(rt, EVENT_WORD));                    /*~ move.w $10C3F6,d0 */
    QV_AT(0x00A432) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));                      /*~ andi.w #$0040,d0 */
    QV_AT(0x00A436) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00A436, 0x00A45A);                   /*~ beq.w 0x00A45A */
    QV_AT(0x00A43A) qv_move_at<uint16_t>(rt, 0x100A18, 1);                              /*~ move.w #1,$100A18 */
    QV_AT(0x00A442) SET_DW(0, qv_load_at<uint16_t>(rt, BAR3));                          /*~ move.w $901D06,d0 */
    QV_AT(0x00A448) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009C6), DW(0)));/*~ sub.w $1009C6,d0 */
    QV_AT(0x00A44E) QV_BCC(qv_cond(c, QV_CC_PL), 0x00A44E, 0x00A452);                   /*~ bpl.s 0x00A452 */
    QV_AT(0x00A450) SET_DW(0, qv_clr<uint16_t>(c));                                     /*~ clr.w d0 */
    QV_AT(0x00A452) qv_wr<uint16_t>(rt, BAR3, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,$901D06 */
    QV_AT(0x00A458) QV_GOTO(0x00A458, 0x00A476);                                        /*~ bra.s 0x00A476 */
    QV_AT(0x00A45A) SET_DW(0, qv_load_at<uint16_t>(rt, BAR3));                          /*~ move.w $901D06,d0 */
    QV_AT(0x00A460) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009C8), DW(0)));/*~ add.w $1009C8,d0 */
    QV_AT(0x00A466) qv_cmp<uint16_t>(c, 0x1000, DW(0));                                 /*~ cmpi.w #$1000,d0 */
    QV_AT(0x00A46A) QV_BCC(qv_cond(c, QV_CC_CS), 0x00A46A, 0x00A470);                   /*~ bcs.s 0x00A470 */
    QV_AT(0x00A46C) SET_DW(0, qv_move<uint16_t>(c, 0x1000));                            /*~ move.w #$1000,d0 */
    QV_AT(0x00A470) qv_wr<uint16_t>(rt, BAR3, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,$901D06 */
    // step: bit 7: the 0x104C00 list
    QV_AT(0x00A476) SET_DW(0, qv_load_at<uint16_t>(rt, EVENT_WORD));                    /*~ move.w $10C3F6,d0 */
    QV_AT(0x00A47C) SET_DW(0, qv_and<uint16_t>(c, 0x0080, DW(0)));                      /*~ andi.w #$0080,d0 */
    QV_AT(0x00A480) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00A480, 0x00A492);                   /*~ beq.w 0x00A492 */
    QV_AT(0x00A484) QV_JSR(0x00A484, 0x00A48A, 0x00A886);                               /*~ jsr $00A886 */
    QV_AT(0x00A48A) qv_move_at<uint16_t>(rt, 0x102058, 1);                              /*~ move.w #1,$102058 */
    QV_AT(0x00A492) QV_RTS(0x00A492);                                                   // rts
    QV_END(master_demo_d_frame_logic)
}
const uint32_t master_demo_d_frame_logic_cases[] = {
    0x00A2F4, 0x00A2FA, 0x00A2FE, 0x00A300, 0x00A306, 0x00A30A, 0x00A312, 0x00A318, 0x00A31C, 0x00A31E,
    0x00A324, 0x00A326, 0x00A328, 0x00A32C, 0x00A332, 0x00A338, 0x00A33E, 0x00A346, 0x00A34C, 0x00A350,
    0x00A352, 0x00A358, 0x00A35A, 0x00A35C, 0x00A360, 0x00A366, 0x00A36C, 0x00A372, 0x00A378, 0x00A37C,
    0x00A37E, 0x00A384, 0x00A38A, 0x00A390, 0x00A396, 0x00A39C, 0x00A3A2, 0x00A3A6, 0x00A3A8, 0x00A3AE,
    0x00A3B6, 0x00A3BC, 0x00A3C6, 0x00A3CE, 0x00A3D6, 0x00A3DE, 0x00A3E2, 0x00A3E4, 0x00A3EA, 0x00A3EC,
    0x00A3EE, 0x00A3F6, 0x00A3FC, 0x00A400, 0x00A406, 0x00A408, 0x00A40E, 0x00A410, 0x00A416, 0x00A418,
    0x00A420, 0x00A426, 0x00A42C, 0x00A432, 0x00A436, 0x00A43A, 0x00A442, 0x00A448, 0x00A44E, 0x00A450,
    0x00A452, 0x00A458, 0x00A45A, 0x00A460, 0x00A466, 0x00A46A, 0x00A46C, 0x00A470, 0x00A476, 0x00A47C,
    0x00A480, 0x00A484, 0x00A48A, 0x00A492,
};

uint32_t master_sound_flag_60(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A758)
    QV_AT(0x00A758) qv_move_at<uint16_t>(rt, 0x1009A6, 60);                             /*~ move.w #60,$1009A6 */
    QV_AT(0x00A760) qv_move_at<uint16_t>(rt, 0x102050, 1);                              /*~ move.w #1,$102050 */
    QV_AT(0x00A768) QV_RTS(0x00A768);                                                   // rts
    QV_END(master_sound_flag_60)
}
const uint32_t master_sound_flag_60_cases[] = {
    0x00A758, 0x00A760, 0x00A768,
};

constexpr demo_copies::base_desc value_a_d{0x00ACB6}, value_b_d{0x00ACDA}, kind_a_d{0x00AD02}, kind_b_d{0x00AD30};
constexpr demo_copies::base_desc hit_marks_d{0x00A76A}, list_103840_d{0x00A7D4}, fill_104c00_d{0x00A886};
constexpr demo_copies::field_desc effect_add_d{0x00A81A, EFFECT_CODE};

#define EVENT_FN(fn, entry, last, n) {#fn, entry, last, n, fn, fn##_cases, std::size(fn##_cases)}

}  // namespace

extern const qv_fn_desc master_demo_d_events_fns[] = {
    EVENT_FN(master_demo_d_frame_logic, 0x00A2F4, 0x00A492, 84),
    DEMO_COPY("master_arena_value_a", demo_copies::demo_value1, demo_copies::demo_value1_cases, value_a_d, 0x00ACD8, 9),
    DEMO_COPY("master_arena_value_b", demo_copies::demo_value2, demo_copies::demo_value2_cases, value_b_d, 0x00AD00, 10),
    DEMO_COPY("master_demo_d_kind_value_a", demo_copies::demo_value3, demo_copies::demo_value3_cases, kind_a_d, 0x00AD2E,
              11),
    DEMO_COPY("master_demo_d_kind_value_b", demo_copies::demo_value4, demo_copies::demo_value4_cases, kind_b_d, 0x00AD60,
              12),
    EVENT_FN(master_sound_flag_60, 0x00A758, 0x00A768, 3),
    DEMO_COPY("master_demo_d_hit_marks", demo_copies::demo_mark_record_first, demo_copies::demo_mark_record_first_cases,
              hit_marks_d, 0x00A7D2, 24),
    DEMO_COPY("master_demo_d_list_103840_add", demo_copies::demo_list_103840_add,
              demo_copies::demo_list_103840_add_cases, list_103840_d, 0x00A818, 15),
    DEMO_COPY("master_demo_d_effect_add", demo_copies::demo_marker_900e20, demo_copies::demo_marker_900e20_cases,
              effect_add_d, 0x00A884, 21),
    DEMO_COPY("master_demo_d_list_104c00_fill", demo_copies::demo_marker_900e10, demo_copies::demo_marker_900e10_cases,
              fill_104c00_d, 0x00A8EA, 20),
};
extern const uint32_t master_demo_d_events_fns_n = std::size(master_demo_d_events_fns);
