// Front-end set-up: the load of the six front-end sprite records 0x10D67C
// from ROM 0x7F6C (words 0-5 of each 16-byte record), and the credit glyphs:
// one 16 x 16 glyph on the credit line (y 416) whose shape is the code word
// 0x10D6EC at x 0x10D6EE, written straight into the sprite list without the
// global offsets. slave_glyph_digit first limits the code to 9 by a sign test
// of code - 10, so negative codes pass (but -32768..-32759, whose difference
// wraps, become 9).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t list_entry = 0x109000, list_link = 0x109004, list_count = 0x109008;
constexpr uint32_t glyph_code = 0x10D6EC, glyph_x = 0x10D6EE;

uint32_t slave_init_10d67c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007F2A)
    QV_AT(0x007F2A) SET_A(0, 0x10D67C);                        // lea $10D67C.l,a0
    QV_AT(0x007F30) SET_A(1, 0x007F6C);                        // lea $7F6C.w,a1
    QV_AT(0x007F34)                                            /*~ nop */
    QV_AT(0x007F36) SET_DW(7, qv_move<uint16_t>(c, 5));        /*~ move.w #5,d7 */
    // step: words 0-5 of a record
    QV_AT(0x007F3A) qv_wr<uint16_t>(rt, A(0) + 0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 0)));     /*~ move.w 0(a1),0(a0) */
    QV_AT(0x007F40) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));     /*~ move.w 2(a1),2(a0) */
    QV_AT(0x007F46) qv_wr<uint16_t>(rt, A(0) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4)));     /*~ move.w 4(a1),4(a0) */
    QV_AT(0x007F4C) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 6)));     /*~ move.w 6(a1),6(a0) */
    QV_AT(0x007F52) qv_wr<uint16_t>(rt, A(0) + 8, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 8)));     /*~ move.w 8(a1),8(a0) */
    QV_AT(0x007F58) qv_wr<uint16_t>(rt, A(0) + 10, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 10)));   /*~ move.w 10(a1),10(a0) */
    // step: the next record
    QV_AT(0x007F5E) SET_A(0, A(0) + 16);                       /*~ lea 16(a0),a0 */
    QV_AT(0x007F62) SET_A(1, A(1) + 16);                       /*~ lea 16(a1),a1 */
    QV_AT(0x007F66) QV_DBCC(QV_CC_F, 7, 0x007F66, 0x007F3A);   // dbra d7,$7F3A
    QV_AT(0x007F6A) QV_RTS(0x007F6A);                          // rts
    QV_END(slave_init_10d67c)
}

// The glyph entry {code, 0, x, 416, 16, 16, 63, 0}, its link word, the count:
// the body of both glyph routines from B.
#define SLAVE_GLYPH_BODY(B)                                                                                  \
    QV_ATL(B + 0x00, lb00) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                   /*~ movea.l $109000.l,a0 */  \
    QV_ATL(B + 0x06, lb06) qv_wr<uint16_t>(rt, A(0), qv_load_at<uint16_t>(rt, glyph_code));                         \
                    SET_A(0, A(0) + 2);                                          /*~ move.w $10D6EC.l,(a0)+ */ \
    QV_ATL(B + 0x0C, lb0C) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));                                      \
                    SET_A(0, A(0) + 2);                                          /*~ move.w #0,(a0)+ */        \
    QV_ATL(B + 0x10, lb10) qv_wr<uint16_t>(rt, A(0), qv_load_at<uint16_t>(rt, glyph_x));                            \
                    SET_A(0, A(0) + 2);                                          /*~ move.w $10D6EE.l,(a0)+ */ \
    QV_ATL(B + 0x16, lb16) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 416));                                    \
                    SET_A(0, A(0) + 2);                                          /*~ move.w #416,(a0)+ */      \
    QV_ATL(B + 0x1A, lb1A) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 16));                                     \
                    SET_A(0, A(0) + 2);                                          /*~ move.w #16,(a0)+ */       \
    QV_ATL(B + 0x1E, lb1E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 16));                                     \
                    SET_A(0, A(0) + 2);                                          /*~ move.w #16,(a0)+ */       \
    QV_ATL(B + 0x22, lb22) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 63));                                     \
                    SET_A(0, A(0) + 2);                                          /*~ move.w #63,(a0)+ */       \
    QV_ATL(B + 0x26, lb26) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));                                      \
                    SET_A(0, A(0) + 2);                                          /*~ move.w #0,(a0)+ */        \
    QV_ATL(B + 0x2A, lb2A) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(0)));                     /*~ move.l a0,$109000.l */    \
    QV_ATL(B + 0x30, lb30) SET_A(0, qv_rd<uint32_t>(rt, list_link));                    /*~ movea.l $109004.l,a0 */   \
    QV_ATL(B + 0x36, lb36) qv_wr<uint16_t>(rt, A(0), qv_load_at<uint16_t>(rt, list_count));                         \
                    SET_A(0, A(0) + 2);                                          /*~ move.w $109008.l,(a0)+ */ \
    QV_ATL(B + 0x3C, lb3C) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109004.l */    \
    QV_ATL(B + 0x42, lb42) qv_addi_at<uint16_t>(rt, 1, list_count);                     /*~ addq.w #1,$109008.l */    \
    QV_ATL(B + 0x48, lb48) QV_RTS(B + 0x48);                                            /* rts */

uint32_t slave_glyph_digit(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00812E)
    QV_AT(0x00812E) qv_cmpi_at<uint16_t>(rt, 10, glyph_code);                     /*~ cmpi.w #10,$10D6EC.l */
    QV_AT(0x008136) QV_BCCL(qv_cond(c, QV_CC_MI), 0x008136, 0x008142, lb00);           /*~ bmi.w $8142 */
    QV_AT(0x00813A) qv_move_at<uint16_t>(rt, glyph_code, 9);                      /*~ move.w #9,$10D6EC.l */
    SLAVE_GLYPH_BODY(0x008142)
    QV_END(slave_glyph_digit)
}

uint32_t slave_glyph_put(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00818C)
    SLAVE_GLYPH_BODY(0x00818C)
    QV_END(slave_glyph_put)
}

#undef SLAVE_GLYPH_BODY

#define SLAVE_GLYPH_CASES(B)                                                                                 \
    B + 0x00, B + 0x06, B + 0x0C, B + 0x10, B + 0x16, B + 0x1A, B + 0x1E, B + 0x22, B + 0x26, B + 0x2A,      \
        B + 0x30, B + 0x36, B + 0x3C, B + 0x42, B + 0x48
const uint32_t slave_init_10d67c_cases[] = {0x007F2A, 0x007F30, 0x007F34, 0x007F36, 0x007F3A, 0x007F40, 0x007F46,
                                            0x007F4C, 0x007F52, 0x007F58, 0x007F5E, 0x007F62, 0x007F66, 0x007F6A};
const uint32_t slave_glyph_digit_cases[] = {0x00812E, 0x008136, 0x00813A, SLAVE_GLYPH_CASES(0x008142)};
const uint32_t slave_glyph_put_cases[] = {SLAVE_GLYPH_CASES(0x00818C)};
#undef SLAVE_GLYPH_CASES

}  // namespace

extern const qv_fn_desc slave_fe_setup_fns[] = {
    {"slave_init_10d67c", 0x007F2A, 0x007F6A, 14, slave_init_10d67c, slave_init_10d67c_cases,
     std::size(slave_init_10d67c_cases)},
    {"slave_glyph_digit", 0x00812E, 0x00818A, 18, slave_glyph_digit, slave_glyph_digit_cases,
     std::size(slave_glyph_digit_cases)},
    {"slave_glyph_put", 0x00818C, 0x0081D4, 15, slave_glyph_put, slave_glyph_put_cases,
     std::size(slave_glyph_put_cases)},
};
extern const uint32_t slave_fe_setup_fns_n = std::size(slave_fe_setup_fns);
