// The model screen of slave picture 3: 180 frames of the front-end models,
// then this cabinet tells the other that it has finished (link word 0x900226
// = 255), shares the random seed and hands over to screen 6.
//
// master_screen_s3_a posts picture 3 and, in its first frame, sound 31
// (0x001F0040 into 0xA00424), 0xA0 into the byte 0xA00423, stops the main
// loop's bonus units (0x90028C = 1, 0x900288 = 0). master_screen_s3_wait
// posts no picture; it ends at once on a press of bit 4 of 0x100A13 (with
// 255 in 0x900226) or when the other cabinet has finished (0x90010C non-zero,
// without writing 0x900226), and otherwise runs the same timed part. The
// hand-over frame runs the model scene a second time.
//
// Three lifted functions, with the branches 0x005AB2 -> 0x005ACA,
// 0x005AC6 -> 0x005AD6, 0x005AD2 -> 0x005AE0 and 0x005ADE -> 0x005A9E
// crossing between them.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t fe_frames = 0x902004;
constexpr uint32_t model_scene = 0x005B10, seed_share = 0x005AF8;

}  // namespace

// step: picture 3, first-frame sound and coin words; step: the models and
// the frame count (0x005A9E)
uint32_t master_screen_s3_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005A50)
    QV_AT(0x005A50) qv_move_at<uint16_t>(rt, 0x900000, 2);                               /*~ move.w #2,$900000.l */
    QV_AT(0x005A58) qv_move_at<uint16_t>(rt, 0x900002, 3);                               /*~ move.w #3,$900002.l */
    QV_AT(0x005A60) qv_tst_at<uint16_t>(rt, fe_frames);                                  /*~ tst.w $902004.l */
    QV_AT(0x005A66) QV_BCC(qv_cond(c, QV_CC_NE), 0x005A66, 0x005A90);                    /*~ bne.w $005A90 */
    QV_AT(0x005A6A) SET_DW(0, qv_move<uint16_t>(c, 0x001F));                             // move.w #$1F,d0
    QV_AT(0x005A6E) SET_D(0, qv_swap(c, D(0)));                                          // swap d0
    QV_AT(0x005A70) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                             // move.w #$40,d0
    QV_AT(0x005A74) qv_wr<uint32_t>(rt, 0xA00424, qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,$A00424.l */
    QV_AT(0x005A7A) qv_move_at<uint8_t>(rt, 0xA00423, 0xA0);                             /*~ move.b #$A0,$A00423.l */
    QV_AT(0x005A82) qv_move_at<uint16_t>(rt, 0x90028C, 1);                               /*~ move.w #1,$90028C.l */
    QV_AT(0x005A8A) qv_clr_at<uint16_t>(rt, 0x900288);                                   /*~ clr.w $900288.l */
    QV_AT(0x005A90) qv_move_at<uint16_t>(rt, 0x901EC8, 0xFFFF);                          /*~ move.w #$FFFF,$901EC8.l */
    QV_AT(0x005A98) qv_clr_at<uint16_t>(rt, 0x901E88);                                   /*~ clr.w $901E88.l */
    // step: the models and the frame count
    QV_AT(0x005A9E) QV_JSR(0x005A9E, 0x005AA4, model_scene);                             /*~ jsr $005B10.l */
    QV_AT(0x005AA4) qv_addi_at<uint16_t>(rt, 1, fe_frames);                              /*~ addq.w #1,$902004.l */
    QV_AT(0x005AAA) qv_cmpi_at<uint16_t>(rt, 180, fe_frames);                            /*~ cmpi.w #180,$902004.l */
    QV_AT(0x005AB2) QV_JMP_CC(qv_cond(c, QV_CC_PL), 0x005AB2, 0x005ACA);                 /*~ bpl.s $005ACA */
    QV_AT(0x005AB4) QV_RTS(0x005AB4);                                                    // rts
    QV_END(master_screen_s3_a)
}

// step: the press ends it with 255 (0x005ACA)
uint32_t master_screen_s3_wait(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005AB6)
    QV_AT(0x005AB6) qv_move_at<uint16_t>(rt, 0x901E88, 0xFFFF);                          /*~ move.w #$FFFF,$901E88.l */
    QV_AT(0x005ABE) qv_btst_at(rt, 4, 0x100A13);                                         /*~ btst #4,$100A13.l */
    QV_AT(0x005AC6) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x005AC6, 0x005AD6);                 /*~ beq.w $005AD6 */
    QV_AT(0x005ACA) qv_move_at<uint16_t>(rt, 0x900226, 255);                             /*~ move.w #255,$900226.l */
    QV_AT(0x005AD2) QV_JMP(0x005AD2, 0x005AE0);                                          // bra.w $005AE0
    QV_END(master_screen_s3_wait)
}

// step: the other cabinet finished? (0x005AD6); step: hand-over (0x005AE0)
uint32_t master_screen_s3_end(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005AD6)
    QV_AT(0x005AD6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90010C));                       /*~ move.w $90010C.l,d0 */
    QV_AT(0x005ADC) qv_tst<uint16_t>(c, DW(0));                                          /*~ tst.w d0 */
    QV_AT(0x005ADE) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x005ADE, 0x005A9E);                 // beq.s $005A9E
    // step: hand-over
    QV_AT(0x005AE0) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005AE6) qv_move_at<uint16_t>(rt, 0x101200, 6);                               /*~ move.w #6,$101200.l */
    QV_AT(0x005AEE) QV_JSR(0x005AEE, 0x005AF2, seed_share);                              /*~ bsr.w $005AF8 */
    QV_AT(0x005AF2) QV_JSR(0x005AF2, 0x005AF6, model_scene);                             /*~ bsr.w $005B10 */
    QV_AT(0x005AF6) QV_RTS(0x005AF6);                                                    // rts
    QV_END(master_screen_s3_end)
}

namespace {
const uint32_t s3_a_cases[] = {0x005A50, 0x005A58, 0x005A60, 0x005A66, 0x005A6A, 0x005A6E, 0x005A70,
                               0x005A74, 0x005A7A, 0x005A82, 0x005A8A, 0x005A90, 0x005A98, 0x005A9E,
                               0x005AA4, 0x005AAA, 0x005AB2, 0x005AB4};
const uint32_t s3_wait_cases[] = {0x005AB6, 0x005ABE, 0x005AC6, 0x005ACA, 0x005AD2};
const uint32_t s3_end_cases[] = {0x005AD6, 0x005ADC, 0x005ADE, 0x005AE0, 0x005AE6, 0x005AEE, 0x005AF2, 0x005AF6};
}  // namespace

extern const qv_fn_desc master_fe_model_fns[] = {
    {"master_screen_s3_a", 0x005A50, 0x005AB4, 18, master_screen_s3_a, s3_a_cases, std::size(s3_a_cases)},
    {"master_screen_s3_wait", 0x005AB6, 0x005AD2, 5, master_screen_s3_wait, s3_wait_cases,
     std::size(s3_wait_cases)},
    {"master_screen_s3_end", 0x005AD6, 0x005AF6, 8, master_screen_s3_end, s3_end_cases, std::size(s3_end_cases)},
};
extern const uint32_t master_fe_model_fns_n = std::size(master_fe_model_fns);
