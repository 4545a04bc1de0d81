// The scope of the play display: a backdrop of two 96 x 128 sprites and a
// 16 x 16 centre mark (its shape picked from a ROM word table by the shared
// word 0x900210, unbounded) around the screen point (512, 102), and, while
// the shared word 0x901D62 is set, a 6 x 6 blip (shape 954) for each active
// object record (flags +20 & 6) within range of the camera, turned by the
// heading. Every sprite goes through slave_scope_sprite, which appends the
// five scope words {shape, 0, x, y, width, height, 63, 0} without the shake
// offsets. The last blip's place stays in 0x101200/0x101202.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"
#include "translated/slave/view/plan_view.h"

namespace {

constexpr uint32_t BACKDROP = 0x016A2A, CENTRE = 0x016A68, BLIPS = 0x016AB0, SCOPE_SPRITE = 0x016BEC,
                   SINCOS = 0x01F43C;
constexpr uint32_t BACKDROP_SHAPES = 0x016A64, CENTRE_SHAPES = 0x016AA4, BLIP_TABLE = 0x016C3C;
constexpr uint32_t BLIPS_ON = 0x901D62, SHAPE_INDEX = 0x900210, HEADING = 0x900806,
                   FIRST_RECORD = 0x900A10, LAST_RECORD = 0x900A00, RECORDS = 0x904000;
constexpr uint32_t S_SHAPE = 0x10EB68, S_X = 0x10EB6A, S_Y = 0x10EB6C, S_WIDTH = 0x10EB6E, S_HEIGHT = 0x10EB70,
                   SCR_X = 0x10EB72, SCR_Y = 0x10EB74, LAST_X = 0x101200, LAST_Y = 0x101202;

// move.w <v>,(a0)+
inline void put_word(qv_rt& rt, uint16_t v) { qv_move_postinc<uint16_t>(rt, 0, v); }

}  // namespace

uint32_t slave_status_901d62(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016A12)
    QV_AT(0x016A12) QV_JSR(0x016A12, 0x016A16, BACKDROP);                                 /*~ bsr.w $16A2A */
    QV_AT(0x016A16) QV_JSR(0x016A16, 0x016A1A, CENTRE);                                   /*~ bsr.w $16A68 */
    QV_AT(0x016A1A) qv_tst_at<uint16_t>(rt, BLIPS_ON);                                    /*~ tst.w $901D62 */
    QV_AT(0x016A20) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016A20, 0x016A28);                     /*~ beq.s $16A28 */
    QV_AT(0x016A22) QV_JSR(0x016A22, 0x016A28, BLIPS);                                    /*~ jsr $16AB0 */
    QV_AT(0x016A28) QV_RTS(0x016A28);                                                     // rts
    QV_END(slave_status_901d62)
}

uint32_t slave_scope_backdrop(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016A2A)
    QV_AT(0x016A2A) SET_A(1, BACKDROP_SHAPES);                                            /*~ lea $16A64(pc),a1 */
    QV_AT(0x016A2E)                                                                       /*~ nop */
    QV_AT(0x016A30) SET_DW(7, qv_move<uint16_t>(c, 1));                                   /*~ move.w #1,d7 */
    // step: two sprites of one place and size, shapes from the table
    QV_AT(0x016A34) qv_move_at<uint16_t>(rt, S_SHAPE, qv_rd<uint16_t>(rt, A(1))); SET_A(1, A(1) + 2);
                    /*~ move.w (a1)+,$10EB68 */
    QV_AT(0x016A3A) qv_move_at<uint16_t>(rt, S_X, 512);                                   /*~ move.w #512,$10EB6A */
    QV_AT(0x016A42) qv_move_at<uint16_t>(rt, S_Y, 102);                                   /*~ move.w #102,$10EB6C */
    QV_AT(0x016A4A) qv_move_at<uint16_t>(rt, S_WIDTH, 96);                                /*~ move.w #96,$10EB6E */
    QV_AT(0x016A52) qv_move_at<uint16_t>(rt, S_HEIGHT, 128);                              /*~ move.w #128,$10EB70 */
    QV_AT(0x016A5A) QV_JSR(0x016A5A, 0x016A5E, SCOPE_SPRITE);                             /*~ bsr.w $16BEC */
    QV_AT(0x016A5E) QV_DBCC(QV_CC_F, 7, 0x016A5E, 0x016A34);                              /*~ dbf d7,$16A34 */
    QV_AT(0x016A62) QV_RTS(0x016A62);                                                     // rts
    QV_END(slave_scope_backdrop)
}

uint32_t slave_scope_centre_900210(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016A68)
    QV_AT(0x016A68) SET_DW(0, qv_load_at<uint16_t>(rt, SHAPE_INDEX));                     /*~ move.w $900210,d0 */
    QV_AT(0x016A6E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_AT(0x016A70) SET_A(1, CENTRE_SHAPES);                                              /*~ lea $16AA4(pc),a1 */
    QV_AT(0x016A74)                                                                       /*~ nop */
    QV_AT(0x016A76) qv_move_at<uint16_t>(rt, S_SHAPE, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));
                    /*~ move.w 0(a1,d0.w),$10EB68 */
    QV_AT(0x016A7E) qv_move_at<uint16_t>(rt, S_X, 512);                                   /*~ move.w #512,$10EB6A */
    QV_AT(0x016A86) qv_move_at<uint16_t>(rt, S_Y, 102);                                   /*~ move.w #102,$10EB6C */
    QV_AT(0x016A8E) qv_move_at<uint16_t>(rt, S_WIDTH, 16);                                /*~ move.w #16,$10EB6E */
    QV_AT(0x016A96) qv_move_at<uint16_t>(rt, S_HEIGHT, 16);                               /*~ move.w #16,$10EB70 */
    QV_AT(0x016A9E) QV_JSR(0x016A9E, 0x016AA2, SCOPE_SPRITE);                             /*~ bsr.w $16BEC */
    QV_AT(0x016AA2) QV_RTS(0x016AA2);                                                     // rts
    QV_END(slave_scope_centre_900210)
}

uint32_t slave_scope_blips(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016AB0)
    QV_AT(0x016AB0) SET_A(6, RECORDS);                                                    /*~ lea $904000,a6 */
    QV_AT(0x016AB6) SET_DW(6, qv_load_at<uint16_t>(rt, FIRST_RECORD));                    /*~ move.w $900A10,d6 */
    QV_AT(0x016ABC) SET_DW(7, qv_load_at<uint16_t>(rt, LAST_RECORD));                     /*~ move.w $900A00,d7 */
    // step: the active records only
    QV_AT(0x016AC2) SET_DW(0, qv_move<uint16_t>(c, slave_walk_w(rt, c, 20)));             /*~ move.w 20(a6,d6.w),d0 */
    QV_AT(0x016AC6) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                             /*~ andi.w #6,d0 */
    QV_AT(0x016ACA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016ACA, 0x016BE2);                     /*~ beq.w $16BE2 */
    // step: the record relative to the camera
    SLAVE_PLAN_RELATIVE(0x016ACE, m16ace)
    QV_AT(0x016AE8) SET_DW(4, qv_move<uint16_t>(c, slave_walk_w(rt, c, 10)));             /*~ move.w 10(a6,d6.w),d4 */
    QV_AT(0x016AEC) SET_DW(4, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, HEADING), DW(4)));  /*~ sub.w $900806,d4 */
    QV_AT(0x016AF2) SET_DW(0, qv_load_at<uint16_t>(rt, HEADING));                         /*~ move.w $900806,d0 */
    QV_AT(0x016AF8) QV_JSR(0x016AF8, 0x016AFE, SINCOS);                                   /*~ jsr $1F43C */
    // step: range: the sum of the squares below 0x6400000
    QV_AT(0x016AFE) SET_DW(5, qv_move<uint16_t>(c, DW(2)));                               /*~ move.w d2,d5 */
    QV_AT(0x016B00) SET_D(5, qv_muls(c, DW(5), DW(5)));                                   /*~ muls.w d5,d5 */
    QV_AT(0x016B02) qv_wr<uint32_t>(rt, SCR_X, qv_move<uint32_t>(c, D(5)));               /*~ move.l d5,$10EB72 */
    QV_AT(0x016B08) SET_DW(5, qv_move<uint16_t>(c, DW(3)));                               /*~ move.w d3,d5 */
    QV_AT(0x016B0A) SET_D(5, qv_muls(c, DW(5), DW(5)));                                   /*~ muls.w d5,d5 */
    QV_AT(0x016B0C) SET_D(5, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, SCR_X), D(5)));      /*~ add.l $10EB72,d5 */
    QV_AT(0x016B12) qv_cmp<uint32_t>(c, SLAVE_PLAN_RANGE, D(5));                          /*~ cmpi.l #$6400000,d5 */
    QV_AT(0x016B18) QV_BCC(qv_cond(c, QV_CC_CC), 0x016B18, 0x016BE2);                     /*~ bcc.w $16BE2 */
    // step: turned by the heading, scaled, placed around (512, 102)
    SLAVE_PLAN_TURN(0x016B1C, m16b1c, 0, 1, 5, SCR_X, SCR_Y)
    QV_AT(0x016B52) SET_DW(5, qv_load_at<uint16_t>(rt, SCR_X));                           /*~ move.w $10EB72,d5 */
    QV_AT(0x016B58) SET_D(5, qv_muls(c, 550, DW(5)));                                     /*~ muls.w #550,d5 */
    QV_AT(0x016B5C) SET_D(5, qv_swap(c, D(5)));                                           /*~ swap d5 */
    QV_AT(0x016B5E) qv_wr<uint16_t>(rt, SCR_X, qv_move<uint16_t>(c, DW(5)));              /*~ move.w d5,$10EB72 */
    QV_AT(0x016B64) SET_DW(5, qv_load_at<uint16_t>(rt, SCR_Y));                           /*~ move.w $10EB74,d5 */
    QV_AT(0x016B6A) SET_D(5, qv_muls(c, 652, DW(5)));                                     /*~ muls.w #652,d5 */
    QV_AT(0x016B6E) SET_D(5, qv_swap(c, D(5)));                                           /*~ swap d5 */
    QV_AT(0x016B70) qv_wr<uint16_t>(rt, SCR_Y, qv_move<uint16_t>(c, DW(5)));              /*~ move.w d5,$10EB74 */
    QV_AT(0x016B76) qv_neg_at<uint16_t>(rt, SCR_Y);                                       /*~ neg.w $10EB74 */
    QV_AT(0x016B7C) qv_addi_at<uint16_t>(rt, 512, SCR_X);                                 /*~ addi.w #512,$10EB72 */
    QV_AT(0x016B84) qv_addi_at<uint16_t>(rt, 102, SCR_Y);                                 /*~ addi.w #102,$10EB74 */
    QV_AT(0x016B8C) qv_copy_at<uint16_t>(rt, SCR_X, S_X);                                 /*~ move.w $10EB72,$10EB6A */
    QV_AT(0x016B96) qv_copy_at<uint16_t>(rt, SCR_Y, S_Y);                                 /*~ move.w $10EB74,$10EB6C */
    QV_AT(0x016BA0) qv_copy_at<uint16_t>(rt, S_X, LAST_X);                                /*~ move.w $10EB6A,$101200 */
    QV_AT(0x016BAA) qv_copy_at<uint16_t>(rt, S_Y, LAST_Y);                                /*~ move.w $10EB6C,$101202 */
    // step: the relative heading's sector, the table address; the blip
    QV_AT(0x016BB4) SET_DW(4, qv_lsr<uint16_t>(c, DW(4), 8));                             /*~ lsr.w #8,d4 */
    QV_AT(0x016BB6) SET_DW(4, qv_lsr<uint16_t>(c, DW(4), 1));                             /*~ lsr.w #1,d4 */
    QV_AT(0x016BB8) SET_DW(4, qv_and<uint16_t>(c, 0x78, DW(4)));                          /*~ andi.w #$78,d4 */
    QV_AT(0x016BBC) SET_A(0, BLIP_TABLE);                                                 /*~ lea $16C3C,a0 */
    QV_AT(0x016BC2)                                                                       /*~ nop */
    QV_AT(0x016BC4) qv_move_at<uint16_t>(rt, S_SHAPE, 954);                               /*~ move.w #954,$10EB68 */
    QV_AT(0x016BCC) SET_DW(5, qv_move<uint16_t>(c, 6));                                   /*~ move.w #6,d5 */
    QV_AT(0x016BD0) qv_wr<uint16_t>(rt, S_WIDTH, qv_move<uint16_t>(c, DW(5)));            /*~ move.w d5,$10EB6E */
    QV_AT(0x016BD6) qv_wr<uint16_t>(rt, S_HEIGHT, qv_move<uint16_t>(c, DW(5)));           /*~ move.w d5,$10EB70 */
    QV_AT(0x016BDC) QV_JSR(0x016BDC, 0x016BE2, SCOPE_SPRITE);                             /*~ jsr $16BEC */
    QV_AT(0x016BE2) SET_DW(6, qv_add<uint16_t>(c, 256, DW(6)));                           /*~ addi.w #256,d6 */
    QV_AT(0x016BE6) QV_DBCC(QV_CC_F, 7, 0x016BE6, 0x016AC2);                              /*~ dbf d7,$16AC2 */
    QV_AT(0x016BEA) QV_RTS(0x016BEA);                                                     // rts
    QV_END(slave_scope_blips)
}

uint32_t slave_scope_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016BEC)
    QV_AT(0x016BEC) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                   /*~ movea.l $109000,a0 */
    QV_AT(0x016BF2) put_word(rt, qv_rd<uint16_t>(rt, S_SHAPE));                           /*~ move.w $10EB68,(a0)+ */
    QV_AT(0x016BF8) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x016BFC) put_word(rt, qv_rd<uint16_t>(rt, S_X));                               /*~ move.w $10EB6A,(a0)+ */
    QV_AT(0x016C02) put_word(rt, qv_rd<uint16_t>(rt, S_Y));                               /*~ move.w $10EB6C,(a0)+ */
    QV_AT(0x016C08) put_word(rt, qv_rd<uint16_t>(rt, S_WIDTH));                           /*~ move.w $10EB6E,(a0)+ */
    QV_AT(0x016C0E) put_word(rt, qv_rd<uint16_t>(rt, S_HEIGHT));                          /*~ move.w $10EB70,(a0)+ */
    QV_AT(0x016C14) put_word(rt, 63);                                                     /*~ move.w #63,(a0)+ */
    QV_AT(0x016C18) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x016C1C, m16c1c)
    QV_AT(0x016C3A) QV_RTS(0x016C3A);                                                     // rts
    QV_END(slave_scope_sprite)
}

namespace {
const uint32_t slave_status_901d62_cases[] = {0x016A12, 0x016A16, 0x016A1A, 0x016A20, 0x016A22, 0x016A28};
const uint32_t slave_scope_backdrop_cases[] = {
    0x016A2A, 0x016A2E, 0x016A30, 0x016A34, 0x016A3A, 0x016A42, 0x016A4A, 0x016A52, 0x016A5A, 0x016A5E, 0x016A62,
};
const uint32_t slave_scope_centre_900210_cases[] = {
    0x016A68, 0x016A6E, 0x016A70, 0x016A74, 0x016A76, 0x016A7E, 0x016A86, 0x016A8E, 0x016A96, 0x016A9E, 0x016AA2,
};
const uint32_t slave_scope_blips_cases[] = {
    0x016AB0, 0x016AB6, 0x016ABC, 0x016AC2, 0x016AC6, 0x016ACA, 0x016ACE, 0x016AD2, 0x016AD8, 0x016ADA, 0x016ADE,
    0x016AE4, 0x016AE6, 0x016AE8, 0x016AEC, 0x016AF2, 0x016AF8, 0x016AFE, 0x016B00, 0x016B02, 0x016B08, 0x016B0A,
    0x016B0C, 0x016B12, 0x016B18, 0x016B1C, 0x016B1E, 0x016B20, 0x016B22, 0x016B28, 0x016B2A, 0x016B2C, 0x016B2E,
    0x016B34, 0x016B3A, 0x016B3C, 0x016B3E, 0x016B40, 0x016B46, 0x016B48, 0x016B4A, 0x016B4C, 0x016B52, 0x016B58,
    0x016B5C, 0x016B5E, 0x016B64, 0x016B6A, 0x016B6E, 0x016B70, 0x016B76, 0x016B7C, 0x016B84, 0x016B8C, 0x016B96,
    0x016BA0, 0x016BAA, 0x016BB4, 0x016BB6, 0x016BB8, 0x016BBC, 0x016BC2, 0x016BC4, 0x016BCC, 0x016BD0, 0x016BD6,
    0x016BDC, 0x016BE2, 0x016BE6, 0x016BEA,
};
const uint32_t slave_scope_sprite_cases[] = {
    0x016BEC, 0x016BF2, 0x016BF8, 0x016BFC, 0x016C02, 0x016C08, 0x016C0E, 0x016C14, 0x016C18, 0x016C1C, 0x016C22,
    0x016C28, 0x016C2E, 0x016C34, 0x016C3A,
};

// The centre mark's five shape words, decoded as code; nothing enters them.
constexpr x68_stretch rows[] = {
    x68_row(0x016AA4, 0x016AA4, 0x016AAC, 5, X68_FALLS_OFF, 0x016AAE),
};
}  // namespace

extern const qv_fn_desc slave_scope_fns[] = {
    {"slave_status_901d62", 0x016A12, 0x016A28, 6, slave_status_901d62, slave_status_901d62_cases,
     std::size(slave_status_901d62_cases)},
    {"slave_scope_backdrop", 0x016A2A, 0x016A62, 11, slave_scope_backdrop, slave_scope_backdrop_cases,
     std::size(slave_scope_backdrop_cases)},
    {"slave_scope_centre_900210", 0x016A68, 0x016AA2, 11, slave_scope_centre_900210,
     slave_scope_centre_900210_cases, std::size(slave_scope_centre_900210_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_scope_shapes"),
    {"slave_scope_blips", 0x016AB0, 0x016BEA, 70, slave_scope_blips, slave_scope_blips_cases,
     std::size(slave_scope_blips_cases)},
    {"slave_scope_sprite", 0x016BEC, 0x016C3A, 15, slave_scope_sprite, slave_scope_sprite_cases,
     std::size(slave_scope_sprite_cases)},
};
extern const uint32_t slave_scope_fns_n = std::size(slave_scope_fns);
