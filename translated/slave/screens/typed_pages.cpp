// Typed text pages and the list page. The page text buffer (216 word cells from 0x10D818,
// block A of six rows of 24 narrow glyphs, block B of three rows of 24 wide
// ones) filled from a template and seven strings a page, and the drawer that
// turns its cells into glyph sprites in reading order up to a limit, one
// character more each frame (spaces cost nothing), asking for the typing
// sound on even frames while the page is not complete.
//
// The string copies have no bound: each runs until its zero byte. The sound
// request replaces whatever request stands in the dual-port slot 0xA0023C.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t page_text = 0x10D818, page_template = 0x00D4EC;
constexpr uint32_t cell_char = 0x10D7EC, cell_x = 0x10D7EE, cell_y = 0x10D7F0, limit = 0x10D7F2;
constexpr uint32_t list_entry = 0x109000, list_link = 0x109004, list_count = 0x109008;
constexpr uint32_t glyph_narrow = 0x00D31A, glyph_wide = 0x00D372;

uint32_t slave_typed_page_template(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00D3CA)
    QV_AT(0x00D3CA) SET_A(0, page_template);                                       /*~ lea $D4EC(pc),a0 */
    QV_AT(0x00D3CE)                                                                /*~ nop */
    QV_AT(0x00D3D0) SET_A(1, page_text);                                           /*~ lea $10D818.l,a1 */
    QV_AT(0x00D3D6) SET_DW(7, qv_move<uint16_t>(c, 215));                          /*~ move.w #215,d7 */
    QV_AT(0x00D3DA) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0))));
                    SET_A(0, A(0) + 1);                                            /*~ move.b (a0)+,d0 */
    QV_AT(0x00D3DC) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));                 /*~ andi.w #$FF,d0 */
    QV_AT(0x00D3E0) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));
                    SET_A(1, A(1) + 2);                                            /*~ move.w d0,(a1)+ */
    QV_AT(0x00D3E2) QV_DBCC(QV_CC_F, 7, 0x00D3E2, 0x00D3DA);                       /*~ dbra d7,$D3DA */
    QV_AT(0x00D3E6) QV_RTS(0x00D3E6);                                              // rts
    QV_END(slave_typed_page_template)
}

// One string copy from L: the string STR into the cells at address register
// N, seven instructions, on to L + 20 at the zero byte.
#define SLAVE_TYPED_STRING(L, STR, N, P)                                                                    \
    QV_ATL(L + 0, P##0) SET_A(6, STR);                                              /*~ lea <string>(pc),a6 */ \
    QV_ATL(L + 4, P##4)                                                             /*~ nop */                 \
    QV_ATL(L + 6, P##6) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(6))));                               \
                        SET_A(6, A(6) + 1);                                         /*~ move.b (a6)+,d0 */     \
    QV_ATL(L + 8, P##8) QV_BCCL(qv_cond(c, QV_CC_EQ), L + 8, L + 20, P##_next);     /*~ beq.w <next> */        \
    QV_ATL(L + 12, P##12) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));            /*~ andi.w #$FF,d0 */      \
    QV_ATL(L + 16, P##16) qv_wr<uint16_t>(rt, A(N), qv_move<uint16_t>(c, DW(0)));                               \
                          SET_A(N, A(N) + 2);                                       /*~ move.w d0,(a<n>)+ */   \
    QV_ATL(L + 18, P##18) QV_GOTOL(L + 18, L + 6, P##6);                            /*~ bra.s <loop> */

struct page_strings {
    uint32_t entry;
    uint32_t s[7];
};
constexpr page_strings text_d09c = {0x00D09C, {0xD5C4, 0xD5CC, 0xD5D6, 0xD5F2, 0xD60E, 0xD616, 0xD61E}};
constexpr page_strings text_cf80 = {0x00CF80, {0xD626, 0xD62E, 0xD638, 0xD654, 0xD670, 0xD678, 0xD680}};
constexpr page_strings text_ce64 = {0x00CE64, {0xD688, 0xD690, 0xD69E, 0xD6BA, 0xD6D6, 0xD6DE, 0xD6E6}};
constexpr page_strings text_cd48 = {0x00CD48, {0xD6EE, 0xD6F6, 0xD702, 0xD71E, 0xD73A, 0xD742, 0xD74A}};
constexpr page_strings text_cc2c = {0x00CC2C, {0xD752, 0xD75A, 0xD76C, 0xD788, 0xD7A4, 0xD7AC, 0xD7B4}};
constexpr page_strings text_cb10 = {0x00CB10, {0xD7BC, 0xD7C4, 0xD7D0, 0xD7EC, 0xD808, 0xD810, 0xD818}};

// The seven strings of a page into their places of the buffer.
template <const page_strings& K>
uint32_t slave_typed_text(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    // step: strings 1-4, block A
    QV_ATL(E + 0x00, a00) SET_A(1, 0x10D826);   /*~ lea $10D826.l,a1 */
    QV_ATL(E + 0x06, a06) SET_A(2, 0x10D858);   /*~ lea $10D858.l,a2 */
    QV_ATL(E + 0x0C, a0c) SET_A(3, 0x10D8A8);   /*~ lea $10D8A8.l,a3 */
    QV_ATL(E + 0x12, a12) SET_A(4, 0x10D908);   /*~ lea $10D908.l,a4 */
    SLAVE_TYPED_STRING(E + 0x18, K.s[0], 1, s1_)
s1__next:
    SLAVE_TYPED_STRING(E + 0x2C, K.s[1], 2, s2_)
s2__next:
    SLAVE_TYPED_STRING(E + 0x40, K.s[2], 3, s3_)
s3__next:
    SLAVE_TYPED_STRING(E + 0x54, K.s[3], 4, s4_)
s4__next:
    // step: strings 5-7, block B
    QV_ATL(E + 0x68, b68) SET_A(1, 0x10D946);   /*~ lea $10D946.l,a1 */
    QV_ATL(E + 0x6E, b6e) SET_A(2, 0x10D976);   /*~ lea $10D976.l,a2 */
    QV_ATL(E + 0x74, b74) SET_A(3, 0x10D9A6);   /*~ lea $10D9A6.l,a3 */
    SLAVE_TYPED_STRING(E + 0x7A, K.s[4], 1, s5_)
s5__next:
    SLAVE_TYPED_STRING(E + 0x8E, K.s[5], 2, s6_)
s6__next:
    SLAVE_TYPED_STRING(E + 0xA2, K.s[6], 3, s7_)
s7__next:
    QV_ATL(E + 0xB6, rb6) QV_RTS(E + 0xB6);   // rts
    QV_END(slave_typed_text<K>)
}

// One cell from B: the limit test (to the end step), the character, a space
// moving the limit on, the glyph; then the cell count. PX labels the copy.
#define SLAVE_TYPED_CELL(B, GLYPH, P)                                                                          \
    QV_ATL(B + 0x00, P##00) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, limit), DW(5));    /*~ cmp.w $10D7F2.l,d5 */ \
    QV_ATL(B + 0x06, P##06) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x06, 0x00D2F0, end_step);   /*~ bpl.w $D2F0 */  \
    QV_ATL(B + 0x0A, P##0a) qv_wr<uint16_t>(rt, cell_char, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));    \
                            SET_A(5, A(5) + 2);                                         /*~ move.w (a5)+,$10D7EC.l */ \
    QV_ATL(B + 0x10, P##10) qv_andi_at<uint16_t>(rt, 0x00FF, cell_char);                /*~ andi.w #$FF,$10D7EC.l */ \
    QV_ATL(B + 0x18, P##18) qv_cmpi_at<uint16_t>(rt, 32, cell_char);                    /*~ cmpi.w #32,$10D7EC.l */ \
    QV_ATL(B + 0x20, P##20) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x20, B + 0x2A, P##2a);   /*~ bne.w <glyph> */    \
    QV_ATL(B + 0x24, P##24) qv_addi_at<uint16_t>(rt, 1, limit);                         /*~ addq.w #1,$10D7F2.l */ \
    QV_ATL(B + 0x2A, P##2a) QV_JSR(B + 0x2A, B + 0x2E, GLYPH);                          /*~ bsr.w <glyph> */    \
    QV_ATL(B + 0x2E, P##2e) SET_DW(5, qv_add<uint16_t>(c, 1, DW(5)));                   /*~ addq.w #1,d5 */

uint32_t slave_typed_page_draw(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00D228)
    // step: block A, six rows of 24 narrow cells from y 64
    QV_AT(0x00D228) SET_A(5, page_text);                                          /*~ lea $10D818.l,a5 */
    QV_AT(0x00D22E) qv_move_at<uint16_t>(rt, cell_y, 64);                         /*~ move.w #64,$10D7F0.l */
    QV_AT(0x00D236) SET_D(5, qv_moveq(c, 0));                                     /*~ moveq #0,d5 */
    QV_AT(0x00D238) SET_DW(7, qv_move<uint16_t>(c, 5));                           /*~ move.w #5,d7 */
    QV_AT(0x00D23C) qv_move_at<uint16_t>(rt, cell_x, 296);                        /*~ move.w #296,$10D7EE.l */
    QV_AT(0x00D244) SET_DW(6, qv_move<uint16_t>(c, 23));                          /*~ move.w #23,d6 */
    SLAVE_TYPED_CELL(0x00D248, glyph_narrow, ca)
    QV_AT(0x00D278) qv_addi_at<uint16_t>(rt, 8, cell_x);                          /*~ addq.w #8,$10D7EE.l */
    QV_AT(0x00D27E) QV_DBCCL(QV_CC_F, 6, 0x00D27E, 0x00D248, ca00);                   // dbra d6,$D248
    QV_AT(0x00D282) qv_addi_at<uint16_t>(rt, 16, cell_y);                         /*~ addi.w #16,$10D7F0.l */
    QV_AT(0x00D28A) QV_DBCC(QV_CC_F, 7, 0x00D28A, 0x00D23C);                      // dbra d7,$D23C
    // step: block B, three rows of 24 wide cells from y 448
    QV_AT(0x00D28E) qv_move_at<uint16_t>(rt, cell_y, 448);                        /*~ move.w #448,$10D7F0.l */
    QV_AT(0x00D296) SET_DW(7, qv_move<uint16_t>(c, 2));                           /*~ move.w #2,d7 */
    QV_AT(0x00D29A) qv_move_at<uint16_t>(rt, cell_x, 544);                        /*~ move.w #544,$10D7EE.l */
    QV_AT(0x00D2A2) SET_DW(6, qv_move<uint16_t>(c, 23));                          /*~ move.w #23,d6 */
    SLAVE_TYPED_CELL(0x00D2A6, glyph_wide, cb)
    QV_AT(0x00D2D6) qv_addi_at<uint16_t>(rt, 16, cell_x);                         /*~ addi.w #16,$10D7EE.l */
    QV_AT(0x00D2DE) QV_DBCCL(QV_CC_F, 6, 0x00D2DE, 0x00D2A6, cb00);                   // dbra d6,$D2A6
    QV_AT(0x00D2E2) qv_addi_at<uint16_t>(rt, 16, cell_y);                         /*~ addi.w #16,$10D7F0.l */
    QV_AT(0x00D2EA) QV_DBCC(QV_CC_F, 7, 0x00D2EA, 0x00D29A);                      // dbra d7,$D29A
    QV_AT(0x00D2EE) QV_RTS(0x00D2EE);                                             // rts
    // step: the limit stopped the page: the typing sound on even frames when allowed
    QV_ATL(0x00D2F0, end_step) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100006));     /*~ move.w $100006.l,d0 */
    QV_AT(0x00D2F6) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                     /*~ andi.w #1,d0 */
    QV_AT(0x00D2FA) QV_BCC(qv_cond(c, QV_CC_NE), 0x00D2FA, 0x00D318);             /*~ bne.w $D318 */
    QV_AT(0x00D2FE) qv_tst_at<uint16_t>(rt, 0x9002B4);                            /*~ tst.w $9002B4.l */
    QV_AT(0x00D304) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00D304, 0x00D318);             /*~ beq.w $D318 */
    QV_AT(0x00D308) SET_DW(0, qv_move<uint16_t>(c, 8));                           /*~ move.w #8,d0 */
    QV_AT(0x00D30C) SET_D(0, qv_swap(c, D(0)));                                   // swap d0
    QV_AT(0x00D30E) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                      /*~ move.w #$40,d0 */
    QV_AT(0x00D312) qv_wr<uint32_t>(rt, 0xA0023C, qv_move<uint32_t>(c, D(0)));    /*~ move.l d0,$A0023C.l */
    QV_AT(0x00D318) QV_RTS(0x00D318);                                             // rts
    QV_END(slave_typed_page_draw)
}

// One glyph entry {char, 0, x, y, W, 16, 63, 0} unless the character is a
// space; its link word and the count.
template <uint32_t E, uint16_t W>
uint32_t slave_typed_glyph(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, g00) qv_cmpi_at<uint16_t>(rt, 32, cell_char);                          /*~ cmpi.w #32,$10D7EC.l */
    QV_ATL(E + 0x08, g08) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x08, E + 0x56, g56);           /*~ beq.w <rts> */
    QV_ATL(E + 0x0C, g0c) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                        /*~ movea.l $109000.l,a0 */
    QV_ATL(E + 0x12, g12) qv_wr<uint16_t>(rt, A(0), qv_load_at<uint16_t>(rt, cell_char));
                          SET_A(0, A(0) + 2);                                               /*~ move.w $10D7EC.l,(a0)+ */
    QV_ATL(E + 0x18, g18) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));
                          SET_A(0, A(0) + 2);                                               /*~ move.w #0,(a0)+ */
    QV_ATL(E + 0x1C, g1c) qv_wr<uint16_t>(rt, A(0), qv_load_at<uint16_t>(rt, cell_x));
                          SET_A(0, A(0) + 2);                                               /*~ move.w $10D7EE.l,(a0)+ */
    QV_ATL(E + 0x22, g22) qv_wr<uint16_t>(rt, A(0), qv_load_at<uint16_t>(rt, cell_y));
                          SET_A(0, A(0) + 2);                                               /*~ move.w $10D7F0.l,(a0)+ */
    QV_ATL(E + 0x28, g28) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, W));
                          SET_A(0, A(0) + 2);                                               /*~ move.w #<width>,(a0)+ */
    QV_ATL(E + 0x2C, g2c) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 16));
                          SET_A(0, A(0) + 2);                                               /*~ move.w #16,(a0)+ */
    QV_ATL(E + 0x30, g30) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 63));
                          SET_A(0, A(0) + 2);                                               /*~ move.w #63,(a0)+ */
    QV_ATL(E + 0x34, g34) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));
                          SET_A(0, A(0) + 2);                                               /*~ move.w #0,(a0)+ */
    QV_ATL(E + 0x38, g38) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(0)));     /*~ move.l a0,$109000.l */
    QV_ATL(E + 0x3E, g3e) SET_A(0, qv_rd<uint32_t>(rt, list_link));                         /*~ movea.l $109004.l,a0 */
    QV_ATL(E + 0x44, g44) qv_wr<uint16_t>(rt, A(0), qv_load_at<uint16_t>(rt, list_count));
                          SET_A(0, A(0) + 2);                                               /*~ move.w $109008.l,(a0)+ */
    QV_ATL(E + 0x4A, g4a) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(0)));      /*~ move.l a0,$109004.l */
    QV_ATL(E + 0x50, g50) qv_addi_at<uint16_t>(rt, 1, list_count);                          /*~ addq.w #1,$109008.l */
    QV_ATL(E + 0x56, g56) QV_RTS(E + 0x56);                                                 // rts
    QV_END((slave_typed_glyph<E, W>))
}


// ---- the pages -----------------------------------------------------------------

constexpr uint32_t page_counts[7] = {0x901BE0, 0x901BE2, 0x901BE4, 0x901BE6, 0x901BE8, 0x901BEA, 0x901BEC};
constexpr uint32_t page_caption = 0x00D3E8, sprite_put_fixed = 0x00D9D0, page_template_copy = 0x00D3CA,
                   page_draw = 0x00D228, attr63 = 0x0106AC, attr60 = 0x01067C;

// A typed page: counter word number K (0-5), its top routine and its string
// routine. The six other counter words are cleared in address order.
template <uint32_t E, int K, uint32_t TOP, uint32_t TEXT>
uint32_t slave_typed_page(uint32_t pc) {
    constexpr uint32_t CNT = page_counts[K];
    constexpr uint32_t O0 = page_counts[K <= 0 ? 1 : 0], O1 = page_counts[K <= 1 ? 2 : 1],
                       O2 = page_counts[K <= 2 ? 3 : 2], O3 = page_counts[K <= 3 ? 4 : 3],
                       O4 = page_counts[K <= 4 ? 5 : 4], O5 = page_counts[6];
    QV_BEGIN(qvs_rt, E)
    // step: the other pages start over
    QV_ATL(E + 0x00, p00) qv_clr_at<uint16_t>(rt, O0);   /*~ clr.w <other counter>.l */
    QV_ATL(E + 0x06, p06) qv_clr_at<uint16_t>(rt, O1);   /*~ clr.w <other counter>.l */
    QV_ATL(E + 0x0C, p0c) qv_clr_at<uint16_t>(rt, O2);   /*~ clr.w <other counter>.l */
    QV_ATL(E + 0x12, p12) qv_clr_at<uint16_t>(rt, O3);   /*~ clr.w <other counter>.l */
    QV_ATL(E + 0x18, p18) qv_clr_at<uint16_t>(rt, O4);   /*~ clr.w <other counter>.l */
    QV_ATL(E + 0x1E, p1e) qv_clr_at<uint16_t>(rt, O5);   /*~ clr.w $901BEC.l */
    // step: caption, picture, title; the page set up on its first frame
    QV_ATL(E + 0x24, p24) QV_JSR(E + 0x24, E + 0x28, TOP);                             /*~ bsr.w <top> */
    QV_ATL(E + 0x28, p28) qv_tst_at<uint16_t>(rt, CNT);                                 /*~ tst.w <counter>.l */
    QV_ATL(E + 0x2E, p2e) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x2E, E + 0x3A, p3a);      /*~ bne.w <limit> */
    QV_ATL(E + 0x32, p32) QV_JSR(E + 0x32, E + 0x36, page_template_copy);              /*~ bsr.w $D3CA */
    QV_ATL(E + 0x36, p36) QV_JSR(E + 0x36, E + 0x3A, TEXT);                            /*~ bsr.w <text> */
    // step: the counter held at 216, the limit, the drawing, the count
    QV_ATL(E + 0x3A, p3a) qv_cmpi_at<uint16_t>(rt, 216, CNT);                           /*~ cmpi.w #216,<counter>.l */
    QV_ATL(E + 0x42, p42) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x42, E + 0x4E, p4e);      /*~ bmi.w <limit> */
    QV_ATL(E + 0x46, p46) qv_move_at<uint16_t>(rt, CNT, 216);                           /*~ move.w #216,<counter>.l */
    QV_ATL(E + 0x4E, p4e) qv_copy_at<uint16_t>(rt, CNT, limit);                         /*~ move.w <counter>.l,$10D7F2.l */
    QV_ATL(E + 0x58, p58) QV_JSR(E + 0x58, E + 0x5C, page_draw);                        /*~ bsr.w $D228 */
    QV_ATL(E + 0x5C, p5c) qv_addi_at<uint16_t>(rt, 1, CNT);                             /*~ addq.w #1,<counter>.l */
    QV_ATL(E + 0x62, p62) QV_RTS(E + 0x62);                                             // rts
    QV_END((slave_typed_page<E, K, TOP, TEXT>))
}

// The top of a typed page: the shared caption, the picture, the title. S is
// the size of the caption call (2 where a short branch reaches it).
template <uint32_t E, uint32_t S, uint32_t PICTURE, uint32_t TITLE>
uint32_t slave_page_top(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, t00) QV_JSR(E, E + S, page_caption);                              /*~ bsr.s/bsr.w $D3E8 */
    QV_ATL(E + S + 0x00, t02) SET_A(1, PICTURE);                                        /*~ lea <picture>(pc),a1 */
    QV_ATL(E + S + 0x04, t06)                                                           /*~ nop */
    QV_ATL(E + S + 0x06, t08) QV_JSR(E + S + 0x06, E + S + 0x0A, sprite_put_fixed);    /*~ bsr.w $D9D0 */
    QV_ATL(E + S + 0x0A, t0c) qv_move_at<uint16_t>(rt, 0x105004, 0);                    /*~ move.w #0,$105004.l */
    QV_ATL(E + S + 0x12, t14) qv_move_at<uint32_t>(rt, 0x105000, TITLE);                /*~ move.l #<title>,$105000.l */
    QV_ATL(E + S + 0x1C, t1e) QV_JSR(E + S + 0x1C, E + S + 0x22, attr63);               /*~ jsr $106AC.l */
    QV_ATL(E + S + 0x22, t24) QV_RTS(E + S + 0x22);                                     // rts
    QV_END((slave_page_top<E, S, PICTURE, TITLE>))
}

// One list line from B: its descriptor, the printer entry.
#define SLAVE_LIST_LINE(B, DESC, PRINT, L1, L2)                                                   \
    QV_ATL(B, L1) qv_move_at<uint32_t>(rt, 0x105000, DESC);   /*~ move.l #<desc>,$105000.l */   \
    QV_ATL(B + 10, L2) QV_JSR(B + 10, B + 16, PRINT);        /*~ jsr <print entry>.l */

// The list page: the six typed pages start over; ten lines; its own count.
uint32_t slave_page_901bec(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00D154)
    QV_AT(0x00D154) qv_clr_at<uint16_t>(rt, page_counts[0]);   /*~ clr.w $901BE0.l */
    QV_AT(0x00D15A) qv_clr_at<uint16_t>(rt, page_counts[1]);   /*~ clr.w $901BE2.l */
    QV_AT(0x00D160) qv_clr_at<uint16_t>(rt, page_counts[2]);   /*~ clr.w $901BE4.l */
    QV_AT(0x00D166) qv_clr_at<uint16_t>(rt, page_counts[3]);   /*~ clr.w $901BE6.l */
    QV_AT(0x00D16C) qv_clr_at<uint16_t>(rt, page_counts[4]);   /*~ clr.w $901BE8.l */
    QV_AT(0x00D172) qv_clr_at<uint16_t>(rt, page_counts[5]);   /*~ clr.w $901BEA.l */
    QV_AT(0x00D178) qv_move_at<uint16_t>(rt, 0x105004, 0);     /*~ move.w #0,$105004.l */
    SLAVE_LIST_LINE(0x00D180, 0x00D930, attr60, l0a, l0b)
    SLAVE_LIST_LINE(0x00D190, 0x00D946, attr60, l1a, l1b)
    SLAVE_LIST_LINE(0x00D1A0, 0x00D958, attr60, l2a, l2b)
    SLAVE_LIST_LINE(0x00D1B0, 0x00D96E, attr60, l3a, l3b)
    SLAVE_LIST_LINE(0x00D1C0, 0x00D980, attr60, l4a, l4b)
    SLAVE_LIST_LINE(0x00D1D0, 0x00D996, attr60, l5a, l5b)
    SLAVE_LIST_LINE(0x00D1E0, 0x00D9A8, attr60, l6a, l6b)
    SLAVE_LIST_LINE(0x00D1F0, 0x00D9BE, attr60, l7a, l7b)
    SLAVE_LIST_LINE(0x00D200, 0x00D908, attr63, l8a, l8b)
    SLAVE_LIST_LINE(0x00D210, 0x00D91E, attr63, l9a, l9b)
    QV_AT(0x00D220) qv_addi_at<uint16_t>(rt, 1, page_counts[6]);   /*~ addq.w #1,$901BEC.l */
    QV_AT(0x00D226) QV_RTS(0x00D226);                              // rts
    QV_END(slave_page_901bec)
}

const uint32_t template_cases[] = {0x00D3CA, 0x00D3CE, 0x00D3D0, 0x00D3D6, 0x00D3DA,
                                   0x00D3DC, 0x00D3E0, 0x00D3E2, 0x00D3E6};
#define STRING_CASES(L) L, L + 4, L + 6, L + 8, L + 12, L + 16, L + 18
template <uint32_t E>
constexpr uint32_t text_cases[] = {E, E + 0x06, E + 0x0C, E + 0x12, STRING_CASES(E + 0x18), STRING_CASES(E + 0x2C),
                                   STRING_CASES(E + 0x40), STRING_CASES(E + 0x54), E + 0x68, E + 0x6E, E + 0x74,
                                   STRING_CASES(E + 0x7A), STRING_CASES(E + 0x8E), STRING_CASES(E + 0xA2), E + 0xB6};
static_assert(std::size(text_cases<0x00CB10>) == 57);
const uint32_t draw_cases[] = {
    0x00D228, 0x00D22E, 0x00D236, 0x00D238, 0x00D23C, 0x00D244, 0x00D248, 0x00D24E, 0x00D252, 0x00D258,
    0x00D260, 0x00D268, 0x00D26C, 0x00D272, 0x00D276, 0x00D278, 0x00D27E, 0x00D282, 0x00D28A, 0x00D28E,
    0x00D296, 0x00D29A, 0x00D2A2, 0x00D2A6, 0x00D2AC, 0x00D2B0, 0x00D2B6, 0x00D2BE, 0x00D2C6, 0x00D2CA,
    0x00D2D0, 0x00D2D4, 0x00D2D6, 0x00D2DE, 0x00D2E2, 0x00D2EA, 0x00D2EE, 0x00D2F0, 0x00D2F6, 0x00D2FA,
    0x00D2FE, 0x00D304, 0x00D308, 0x00D30C, 0x00D30E, 0x00D312, 0x00D318};
template <uint32_t E>
constexpr uint32_t glyph_cases[] = {E,        E + 0x08, E + 0x0C, E + 0x12, E + 0x18, E + 0x1C,
                                    E + 0x22, E + 0x28, E + 0x2C, E + 0x30, E + 0x34, E + 0x38,
                                    E + 0x3E, E + 0x44, E + 0x4A, E + 0x50, E + 0x56};

template <uint32_t E>
constexpr uint32_t page_cases[] = {E,        E + 0x06, E + 0x0C, E + 0x12, E + 0x18, E + 0x1E,
                                   E + 0x24, E + 0x28, E + 0x2E, E + 0x32, E + 0x36, E + 0x3A,
                                   E + 0x42, E + 0x46, E + 0x4E, E + 0x58, E + 0x5C, E + 0x62};
template <uint32_t E, uint32_t S>
constexpr uint32_t top_cases[] = {E, E + S, E + S + 0x04, E + S + 0x06, E + S + 0x0A, E + S + 0x12, E + S + 0x1C,
                                  E + S + 0x22};
#define LINE_CASES(B) B, B + 10
const uint32_t list_page_cases[] = {0x00D154, 0x00D15A, 0x00D160, 0x00D166, 0x00D16C, 0x00D172, 0x00D178,
                                    LINE_CASES(0x00D180), LINE_CASES(0x00D190), LINE_CASES(0x00D1A0),
                                    LINE_CASES(0x00D1B0), LINE_CASES(0x00D1C0), LINE_CASES(0x00D1D0),
                                    LINE_CASES(0x00D1E0), LINE_CASES(0x00D1F0), LINE_CASES(0x00D200),
                                    LINE_CASES(0x00D210), 0x00D220, 0x00D226};
#define TYPED_PAGE(name, e, k, top, text) \
    {name, e, e + 0x62, 18, slave_typed_page<e, k, top, text>, page_cases<e>, 18}
#define PAGE_TOP(name, e, s, picture, title) \
    {name, e, e + s + 0x22, 8, slave_page_top<e, s, picture, title>, top_cases<e, s>, 8}

#define TYPED_TEXT(name, k) \
    {name, k.entry, k.entry + 0xB6, 57, slave_typed_text<k>, text_cases<k.entry>, std::size(text_cases<k.entry>)}

}  // namespace

extern const qv_fn_desc slave_typed_pages_fns[] = {
    TYPED_PAGE("slave_page_901bea", 0x00CAAC, 5, 0x00D4C4, 0x00CB10),
    TYPED_TEXT("slave_typed_text_cb10", text_cb10),
    TYPED_PAGE("slave_page_901be8", 0x00CBC8, 4, 0x00D49C, 0x00CC2C),
    TYPED_TEXT("slave_typed_text_cc2c", text_cc2c),
    TYPED_PAGE("slave_page_901be6", 0x00CCE4, 3, 0x00D474, 0x00CD48),
    TYPED_TEXT("slave_typed_text_cd48", text_cd48),
    TYPED_PAGE("slave_page_901be4", 0x00CE00, 2, 0x00D44E, 0x00CE64),
    TYPED_TEXT("slave_typed_text_ce64", text_ce64),
    TYPED_PAGE("slave_page_901be2", 0x00CF1C, 1, 0x00D428, 0x00CF80),
    TYPED_TEXT("slave_typed_text_cf80", text_cf80),
    TYPED_PAGE("slave_page_901be0", 0x00D038, 0, 0x00D402, 0x00D09C),
    TYPED_TEXT("slave_typed_text_d09c", text_d09c),
    {"slave_page_901bec", 0x00D154, 0x00D226, 29, slave_page_901bec, list_page_cases, std::size(list_page_cases)},
    {"slave_typed_page_draw", 0x00D228, 0x00D318, 47, slave_typed_page_draw, draw_cases, std::size(draw_cases)},
    {"slave_typed_glyph_narrow", 0x00D31A, 0x00D370, 17, slave_typed_glyph<0x00D31A, 8>, glyph_cases<0x00D31A>,
     std::size(glyph_cases<0x00D31A>)},
    {"slave_typed_glyph_wide", 0x00D372, 0x00D3C8, 17, slave_typed_glyph<0x00D372, 16>, glyph_cases<0x00D372>,
     std::size(glyph_cases<0x00D372>)},
    {"slave_typed_page_template", 0x00D3CA, 0x00D3E6, 9, slave_typed_page_template, template_cases,
     std::size(template_cases)},
    PAGE_TOP("slave_page_top_d402", 0x00D402, 2, 0x00D8C0, 0x00D830),
    PAGE_TOP("slave_page_top_d428", 0x00D428, 2, 0x00D8CC, 0x00D848),
    PAGE_TOP("slave_page_top_d44e", 0x00D44E, 2, 0x00D8D8, 0x00D860),
    PAGE_TOP("slave_page_top_d474", 0x00D474, 4, 0x00D8E4, 0x00D878),
    PAGE_TOP("slave_page_top_d49c", 0x00D49C, 4, 0x00D8F0, 0x00D890),
    PAGE_TOP("slave_page_top_d4c4", 0x00D4C4, 4, 0x00D8FC, 0x00D8A8),
};
extern const uint32_t slave_typed_pages_fns_n = std::size(slave_typed_pages_fns);
