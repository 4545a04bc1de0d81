// The result screen's steps: the per-frame entry appends the placeholder
// sprite, runs the step that the screen step word 0x901E8A picks from the ROM
// table 0xF830 (unmasked) and counts the screen's frames in 0x107600; the
// three steps behind the table blank the picture, set the screen up (colour
// entry from the master's counts, palettes, shape set 5, the result
// elements' counters, the particles) and draw it on every frame.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t step_word = 0x901E8A;
constexpr uint32_t frame_count = 0x107600;
constexpr uint32_t blank_word = 0x106000;
constexpr uint32_t step_table = 0x00F830;

// Callees of other files.
constexpr uint32_t sprite_dummy = 0x01CAB2, shade_c_kick = 0x00E01C, upload_fixed = 0x00DA28,
                   load_shapes = 0x004130, empty_10192 = 0x010192, particles_init = 0x0105FC,
                   result_mode = 0x00F908, scene_sub = 0x017680, result_dispatch = 0x00FA16,
                   message_reveal = 0x010196, result_captions = 0x00F964, count_icons = 0x01001E;

uint32_t slave_screen_steps_f80c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F80C)
    QV_AT(0x00F80C) QV_JSR(0x00F80C, 0x00F812, sprite_dummy);               /*~ jsr $1CAB2.l */
    // step: the step routine of the table by the step word (no mask)
    QV_AT(0x00F812) SET_DW(0, qv_load_at<uint16_t>(rt, step_word));         /*~ move.w $901E8A.l,d0 */
    QV_AT(0x00F818) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));           /*~ add.w d0,d0 */
    QV_AT(0x00F81A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));           /*~ add.w d0,d0 */
    QV_AT(0x00F81C) SET_A(0, step_table);                                    /*~ lea $F830(pc),a0 */
    QV_AT(0x00F820)                                                          /*~ nop */
    QV_AT(0x00F822) SET_A(0, qv_table_long(rt, A(0), D(0)));                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00F826) QV_JSR_IND(0x00F826, 0x00F828, A(0));                    // jsr (a0)
    QV_AT(0x00F828) qv_addi_at<uint16_t>(rt, 1, frame_count);                /*~ addq.w #1,$107600.l */
    QV_AT(0x00F82E) QV_RTS(0x00F82E);                                        // rts
    QV_END(slave_screen_steps_f80c)
}

uint32_t slave_result_setup(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F83C)
    // step: the colour entry, 36 unless the counts say 32
    QV_AT(0x00F83C) SET_DW(0, qv_move<uint16_t>(c, 36));                     /*~ move.w #36,d0 */
    QV_AT(0x00F840) qv_tst_at<uint16_t>(rt, 0x902012);                       /*~ tst.w $902012.l */
    QV_AT(0x00F846) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F846, 0x00F860);        /*~ beq.s $F860 */
    QV_AT(0x00F848) SET_DW(1, qv_load_at<uint16_t>(rt, 0x901D20));           /*~ move.w $901D20.l,d1 */
    QV_AT(0x00F84E) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D22), DW(1)));  /*~ sub.w $901D22.l,d1 */
    QV_AT(0x00F854) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F854, 0x00F86E);        /*~ beq.s $F86E */
    QV_AT(0x00F856) QV_BCC(qv_cond(c, QV_CC_MI), 0x00F856, 0x00F86E);        /*~ bmi.s $F86E */
    QV_AT(0x00F858) SET_DW(0, qv_move<uint16_t>(c, 32));                     /*~ move.w #32,d0 */
    QV_AT(0x00F85C) QV_GOTO(0x00F85C, 0x00F86E);                             /*~ bra.w $F86E */
    QV_AT(0x00F860) qv_cmpi_at<uint16_t>(rt, 6, 0x901D20);                   /*~ cmpi.w #6,$901D20.l */
    QV_AT(0x00F868) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F868, 0x00F86E);        /*~ bne.s $F86E */
    QV_AT(0x00F86A) SET_DW(0, qv_move<uint16_t>(c, 32));                     /*~ move.w #32,d0 */
    QV_AT(0x00F86E) qv_wr<uint16_t>(rt, 0x900302, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$900302.l */
    // step: colour requests, palettes, shape set 5
    QV_AT(0x00F874) qv_clr_at<uint16_t>(rt, 0x901C2A);                       /*~ clr.w $901C2A.l */
    QV_AT(0x00F87A) qv_clr_at<uint16_t>(rt, 0x901C28);                       /*~ clr.w $901C28.l */
    QV_AT(0x00F880) qv_clr_at<uint16_t>(rt, 0x901C2C);                       /*~ clr.w $901C2C.l */
    QV_AT(0x00F886) QV_JSR(0x00F886, 0x00F88C, shade_c_kick);                /*~ jsr $E01C.l */
    QV_AT(0x00F88C) QV_JSR(0x00F88C, 0x00F892, upload_fixed);                /*~ jsr $DA28.l */
    QV_AT(0x00F892) qv_move_at<uint16_t>(rt, 0x101080, 5);                   /*~ move.w #5,$101080.l */
    QV_AT(0x00F89A) QV_JSR(0x00F89A, 0x00F8A0, load_shapes);                 /*~ jsr $4130.l */
    // step: step word 0, the result elements' counters, the particles
    QV_AT(0x00F8A0) qv_clr_at<uint16_t>(rt, step_word);                      /*~ clr.w $901E8A.l */
    QV_AT(0x00F8A6) qv_clr_at<uint32_t>(rt, 0x10DB04);                       /*~ clr.l $10DB04.l */
    QV_AT(0x00F8AC) qv_clr_at<uint32_t>(rt, 0x10DB08);                       /*~ clr.l $10DB08.l */
    QV_AT(0x00F8B2) qv_clr_at<uint16_t>(rt, 0x10DB22);                       /*~ clr.w $10DB22.l */
    QV_AT(0x00F8B8) qv_clr_at<uint16_t>(rt, 0x10DB24);                       /*~ clr.w $10DB24.l */
    QV_AT(0x00F8BE) QV_JSR(0x00F8BE, 0x00F8C4, empty_10192);                 /*~ jsr $10192.l */
    QV_AT(0x00F8C4) QV_JSR(0x00F8C4, 0x00F8CA, particles_init);              /*~ jsr $105FC.l */
    QV_AT(0x00F8CA) QV_RTS(0x00F8CA);                                        // rts
    QV_END(slave_result_setup)
}

uint32_t slave_result_blank(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F8CC)
    QV_AT(0x00F8CC) qv_move_at<uint16_t>(rt, blank_word, 0xFFFF);            /*~ move.w #$FFFF,$106000.l */
    QV_AT(0x00F8D4) qv_move_at<uint16_t>(rt, step_word, 1);                  /*~ move.w #1,$901E8A.l */
    QV_AT(0x00F8DC) QV_RTS(0x00F8DC);                                        // rts
    QV_END(slave_result_blank)
}

uint32_t slave_result_scene(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F8DE)
    QV_AT(0x00F8DE) qv_clr_at<uint16_t>(rt, blank_word);                     /*~ clr.w $106000.l */
    QV_AT(0x00F8E4) QV_JSR(0x00F8E4, 0x00F8E8, result_mode);                 /*~ bsr.w $F908 */
    QV_AT(0x00F8E8) qv_clr_at<uint16_t>(rt, 0x107602);                       /*~ clr.w $107602.l */
    QV_AT(0x00F8EE) QV_JSR(0x00F8EE, 0x00F8F4, scene_sub);                   /*~ jsr $17680.l */
    QV_AT(0x00F8F4) QV_JSR(0x00F8F4, 0x00F8F8, result_dispatch);             /*~ bsr.w $FA16 */
    QV_AT(0x00F8F8) QV_JSR(0x00F8F8, 0x00F8FC, message_reveal);              /*~ bsr.w $10196 */
    QV_AT(0x00F8FC) QV_JSR(0x00F8FC, 0x00F900, result_captions);             /*~ bsr.w $F964 */
    QV_AT(0x00F900) QV_JSR(0x00F900, 0x00F906, count_icons);                 /*~ jsr $1001E.l */
    QV_AT(0x00F906) QV_RTS(0x00F906);                                        // rts
    QV_END(slave_result_scene)
}

const uint32_t slave_screen_steps_f80c_cases[] = {0x00F80C, 0x00F812, 0x00F818, 0x00F81A, 0x00F81C,
                                                  0x00F820, 0x00F822, 0x00F826, 0x00F828, 0x00F82E};
const uint32_t slave_result_setup_cases[] = {
    0x00F83C, 0x00F840, 0x00F846, 0x00F848, 0x00F84E, 0x00F854, 0x00F856, 0x00F858, 0x00F85C, 0x00F860,
    0x00F868, 0x00F86A, 0x00F86E, 0x00F874, 0x00F87A, 0x00F880, 0x00F886, 0x00F88C, 0x00F892, 0x00F89A,
    0x00F8A0, 0x00F8A6, 0x00F8AC, 0x00F8B2, 0x00F8B8, 0x00F8BE, 0x00F8C4, 0x00F8CA};
const uint32_t slave_result_blank_cases[] = {0x00F8CC, 0x00F8D4, 0x00F8DC};
const uint32_t slave_result_scene_cases[] = {0x00F8DE, 0x00F8E4, 0x00F8E8, 0x00F8EE, 0x00F8F4,
                                             0x00F8F8, 0x00F8FC, 0x00F900, 0x00F906};

}  // namespace

extern const qv_fn_desc slave_result_steps_fns[] = {
    {"slave_screen_steps_f80c", 0x00F80C, 0x00F82E, 10, slave_screen_steps_f80c, slave_screen_steps_f80c_cases,
     std::size(slave_screen_steps_f80c_cases)},
    {"slave_result_setup", 0x00F83C, 0x00F8CA, 28, slave_result_setup, slave_result_setup_cases,
     std::size(slave_result_setup_cases)},
    {"slave_result_blank", 0x00F8CC, 0x00F8DC, 3, slave_result_blank, slave_result_blank_cases,
     std::size(slave_result_blank_cases)},
    {"slave_result_scene", 0x00F8DE, 0x00F906, 9, slave_result_scene, slave_result_scene_cases,
     std::size(slave_result_scene_cases)},
};
extern const uint32_t slave_result_steps_fns_n = std::size(slave_result_steps_fns);
