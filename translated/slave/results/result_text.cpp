// The result screen's text layer: the message that spells itself out two
// glyphs a frame from ROM tables (x words with row ends, row y words, glyph
// codes) once the screen has run 120 frames, under the master's mode word 0
// with a first count of 6 or more; and the captions, three printed strings
// every frame with two sprites in front of them once the window pair is open
// under result mode 0.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t mode_word = 0x902012, first_count = 0x901D20, result_mode = 0x10DB02, full_flag = 0x10DB0C;
constexpr uint32_t delay = 0x10DB22, shown = 0x10DB24, glyph_code = 0x10DB26, glyph_x = 0x10DB28,
                   glyph_y = 0x10DB2A;
constexpr uint32_t glyph16 = 0x0103AA, sprite_put = 0x007244, print_attr63 = 0x0106AC;
constexpr uint32_t print_desc = 0x105000, print_base = 0x105004;

uint32_t slave_message_reveal(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x010196)
    // step: 120 frames first, then only under mode word 0 and a first count of 6 or more
    QV_AT(0x010196) qv_cmpi_at<uint16_t>(rt, 120, delay);                    /*~ cmpi.w #120,$10DB22.l */
    QV_AT(0x01019E) QV_BCC(qv_cond(c, QV_CC_MI), 0x01019E, 0x010202);        /*~ bmi.w $10202 */
    QV_AT(0x0101A2) qv_tst_at<uint16_t>(rt, mode_word);                      /*~ tst.w $902012.l */
    QV_AT(0x0101A8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0101A8, 0x010202);        /*~ bne.w $10202 */
    QV_AT(0x0101AC) qv_cmpi_at<uint16_t>(rt, 6, first_count);                /*~ cmpi.w #6,$901D20.l */
    QV_AT(0x0101B4) QV_BCC(qv_cond(c, QV_CC_MI), 0x0101B4, 0x010202);        /*~ bmi.w $10202 */
    QV_AT(0x0101B8) SET_A(3, 0x010328);                                      /*~ lea $10328(pc),a3 */
    QV_AT(0x0101BC)                                                          /*~ nop */
    QV_AT(0x0101BE) SET_A(1, 0x01020A);                                      /*~ lea $1020A(pc),a1 */
    QV_AT(0x0101C2)                                                          /*~ nop */
    QV_AT(0x0101C4) SET_A(2, 0x01031A);                                      /*~ lea $1031A(pc),a2 */
    QV_AT(0x0101C8)                                                          /*~ nop */
    QV_AT(0x0101CA) SET_D(0, qv_moveq(c, 0));                                /*~ moveq #0,d0 */
    QV_AT(0x0101CC) SET_DW(7, qv_move<uint16_t>(c, 6));                      /*~ move.w #6,d7 */
    // step: a row's y, then its glyphs while fewer than 0x10DB24 are drawn
    QV_AT(0x0101D0) qv_wr<uint16_t>(rt, glyph_y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                    SET_A(2, A(2) + 2);                                      /*~ move.w (a2)+,$10DB2A.l */
    QV_AT(0x0101D6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, shown), DW(0));  /*~ cmp.w $10DB24.l,d0 */
    QV_AT(0x0101DC) QV_BCC(qv_cond(c, QV_CC_PL), 0x0101DC, 0x0101FC);        /*~ bpl.w $101FC */
    QV_AT(0x0101E0) qv_wr<uint16_t>(rt, glyph_x, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                      /*~ move.w (a1)+,$10DB28.l */
    QV_AT(0x0101E6) QV_BCC(qv_cond(c, QV_CC_MI), 0x0101E6, 0x0101F8);        /*~ bmi.w $101F8 */
    QV_AT(0x0101EA) qv_wr<uint8_t>(rt, glyph_code, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(3))));
                    SET_A(3, A(3) + 1);                                      /*~ move.b (a3)+,$10DB26.l */
    QV_AT(0x0101F0) QV_JSR(0x0101F0, 0x0101F4, glyph16);                     /*~ bsr.w $103AA */
    QV_AT(0x0101F4) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                /*~ addq.w #1,d0 */
    QV_AT(0x0101F6) QV_GOTO(0x0101F6, 0x0101D6);                             /*~ bra.s $101D6 */
    QV_AT(0x0101F8) QV_DBCC(QV_CC_F, 7, 0x0101F8, 0x0101D0);                 /*~ dbra d7,$101D0 */
    // step: two glyphs more next frame; the frame count
    QV_AT(0x0101FC) qv_addi_at<uint16_t>(rt, 2, shown);                      /*~ addq.w #2,$10DB24.l */
    QV_AT(0x010202) qv_addi_at<uint16_t>(rt, 1, delay);                      /*~ addq.w #1,$10DB22.l */
    QV_AT(0x010208) QV_RTS(0x010208);                                        // rts
    QV_END(slave_message_reveal)
}

uint32_t slave_result_captions(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F964)
    // step: the two sprites under mode word 0, result mode 0 and the pair open
    QV_AT(0x00F964) qv_tst_at<uint16_t>(rt, mode_word);                      /*~ tst.w $902012.l */
    QV_AT(0x00F96A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F96A, 0x00F99A);        /*~ bne.w $F99A */
    QV_AT(0x00F96E) qv_tst_at<uint16_t>(rt, result_mode);                    /*~ tst.w $10DB02.l */
    QV_AT(0x00F974) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F974, 0x00F99A);        /*~ bne.w $F99A */
    QV_AT(0x00F978) qv_tst_at<uint16_t>(rt, full_flag);                      /*~ tst.w $10DB0C.l */
    QV_AT(0x00F97E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F97E, 0x00F99A);        /*~ beq.w $F99A */
    QV_AT(0x00F982) SET_A(1, 0x00F9D4);                                      /*~ lea $F9D4(pc),a1 */
    QV_AT(0x00F986)                                                          /*~ nop */
    QV_AT(0x00F988) QV_JSR(0x00F988, 0x00F98E, sprite_put);                  /*~ jsr $7244.l */
    QV_AT(0x00F98E) SET_A(1, 0x00F9E0);                                      /*~ lea $F9E0(pc),a1 */
    QV_AT(0x00F992)                                                          /*~ nop */
    QV_AT(0x00F994) QV_JSR(0x00F994, 0x00F99A, sprite_put);                  /*~ jsr $7244.l */
    // step: three strings, shape base 0
    QV_AT(0x00F99A) qv_move_at<uint16_t>(rt, print_base, 0);                 /*~ move.w #0,$105004.l */
    QV_AT(0x00F9A2) qv_move_at<uint32_t>(rt, print_desc, 0x00F9EC);          /*~ move.l #$F9EC,$105000.l */
    QV_AT(0x00F9AC) QV_JSR(0x00F9AC, 0x00F9B2, print_attr63);                /*~ jsr $106AC.l */
    QV_AT(0x00F9B2) qv_move_at<uint32_t>(rt, print_desc, 0x00F9FA);          /*~ move.l #$F9FA,$105000.l */
    QV_AT(0x00F9BC) QV_JSR(0x00F9BC, 0x00F9C2, print_attr63);                /*~ jsr $106AC.l */
    QV_AT(0x00F9C2) qv_move_at<uint32_t>(rt, print_desc, 0x00FA08);          /*~ move.l #$FA08,$105000.l */
    QV_AT(0x00F9CC) QV_JSR(0x00F9CC, 0x00F9D2, print_attr63);                /*~ jsr $106AC.l */
    QV_AT(0x00F9D2) QV_RTS(0x00F9D2);                                        // rts
    QV_END(slave_result_captions)
}

const uint32_t slave_message_reveal_cases[] = {
    0x010196, 0x01019E, 0x0101A2, 0x0101A8, 0x0101AC, 0x0101B4, 0x0101B8, 0x0101BC, 0x0101BE,
    0x0101C2, 0x0101C4, 0x0101C8, 0x0101CA, 0x0101CC, 0x0101D0, 0x0101D6, 0x0101DC, 0x0101E0,
    0x0101E6, 0x0101EA, 0x0101F0, 0x0101F4, 0x0101F6, 0x0101F8, 0x0101FC, 0x010202, 0x010208};
const uint32_t slave_result_captions_cases[] = {0x00F964, 0x00F96A, 0x00F96E, 0x00F974, 0x00F978,
                                                0x00F97E, 0x00F982, 0x00F986, 0x00F988, 0x00F98E,
                                                0x00F992, 0x00F994, 0x00F99A, 0x00F9A2, 0x00F9AC,
                                                0x00F9B2, 0x00F9BC, 0x00F9C2, 0x00F9CC, 0x00F9D2};

}  // namespace

extern const qv_fn_desc slave_result_text_fns[] = {
    {"slave_result_captions", 0x00F964, 0x00F9D2, 20, slave_result_captions, slave_result_captions_cases,
     std::size(slave_result_captions_cases)},
    {"slave_message_reveal", 0x010196, 0x010208, 27, slave_message_reveal, slave_message_reveal_cases,
     std::size(slave_message_reveal_cases)},
};
extern const uint32_t slave_result_text_fns_n = std::size(slave_result_text_fns);
