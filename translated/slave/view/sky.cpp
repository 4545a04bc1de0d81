// The horizon backdrop: three 256-wide slices from the slice table of
// 0x900300 at the heading's octant, moved one pixel per 32 heading units, at
// the y of the arena word's table (0x1BD98 by half the word, or 0x1BBC0 by
// the word with the view word set), skipped when the enable word of
// 0x901C28 & 3 and 0x900300 is 0; a second layer of two slices whose entry
// no instruction reaches, two fixed panels, the two drift steppers of the
// sky position long and three empty hooks. Entries go straight into
// slave_sprite_list without offsets or bounds.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t SKY_SELECT = 0x901C28, TABLE_SELECT = 0x900300, VIEW_MODE = 0x901F08, ARENA = 0x901D80,
                   HEADING = 0x90080E, SKY_Y = 0x10FD32, SKY_DRIFT = 0x107400;
constexpr uint32_t ENABLE_TABLES = 0x01BD58, Y_BY_WORD = 0x01BBC0, Y_BY_HALF = 0x01BD98, SLICE_TABLES = 0x01BD38,
                   LAYER_B_SLICES = 0x01BC70, DRIFT_SUB_STEPS = 0x01BEC8, DRIFT_ADD_STEPS = 0x01BEE8;
constexpr uint32_t RTS_1BBE0 = 0x01BBE0, RTS_1BC28 = 0x01BC28, LAYER_B_TAIL = 0x01BBB2, LAYER_B_RETURN = 0x01BBBE;

}  // namespace

uint32_t slave_sky(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01BA7A)
    // step: the enable word of the table by 0x901C28 & 3 and half of 0x900300; 0 leaves at once
    QV_AT(0x01BA7A) SET_DW(0, qv_load_at<uint16_t>(rt, SKY_SELECT));                     /*~ move.w $901C28.l,d0 */
    QV_AT(0x01BA80) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                            /*~ andi.w #3,d0 */
    QV_AT(0x01BA84) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x01BA86) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x01BA88) SET_A(0, ENABLE_TABLES);                                             /*~ lea $1BD58(pc),a0 */
    QV_AT(0x01BA8C)                                                                      /*~ nop */
    QV_AT(0x01BA8E) SET_A(0, qv_table_long(rt, A(0), D(0)));                             /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x01BA92) SET_DW(0, qv_load_at<uint16_t>(rt, TABLE_SELECT));                   /*~ move.w $900300.l,d0 */
    QV_AT(0x01BA98) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                            /*~ lsr.w #1,d0 */
    QV_AT(0x01BA9A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x01BA9E) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x01BA9E, LAYER_B_RETURN);           /*~ beq.w $1BBBE */
    // step: the y from 0x1BD98 by half the arena word, or with the view word set from 0x1BBC0 by the word
    QV_AT(0x01BAA2) qv_tst_at<uint16_t>(rt, VIEW_MODE);                                  /*~ tst.w $901F08.l */
    QV_AT(0x01BAA8) QV_BCC(qv_cond(c, QV_CC_NE), 0x01BAA8, 0x01BACC);                    /*~ bne.w $1BACC */
    QV_AT(0x01BAAC) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA));                          /*~ move.w $901D80.l,d0 */
    QV_AT(0x01BAB2) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                            /*~ lsr.w #1,d0 */
    QV_AT(0x01BAB4) SET_A(0, Y_BY_HALF);                                                 /*~ lea $1BD98(pc),a0 */
    QV_AT(0x01BAB8)                                                                      /*~ nop */
    QV_AT(0x01BABA) qv_wr<uint16_t>(rt, SKY_Y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$10FD32.l */
    QV_AT(0x01BAC2) QV_JSR(0x01BAC2, 0x01BAC6, RTS_1BBE0);                               /*~ bsr.w $1BBE0 */
    QV_AT(0x01BAC6)                                                                      /*~ nop */
    QV_AT(0x01BAC8) QV_GOTO(0x01BAC8, 0x01BAF2);                                         /*~ bra.w $1BAF2 */
    QV_AT(0x01BACC) SET_D(0, qv_moveq(c, 0));                                            /*~ moveq #0,d0 */
    QV_AT(0x01BACE) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA));                          /*~ move.w $901D80.l,d0 */
    QV_AT(0x01BAD4) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));                         /*~ andi.l #$FFFF,d0 */
    QV_AT(0x01BADA) SET_DW(0, qv_and<uint16_t>(c, 0xFFFF, DW(0)));                       /*~ andi.w #$FFFF,d0 */
    QV_AT(0x01BADE) SET_A(0, Y_BY_WORD);                                                 /*~ lea $1BBC0(pc),a0 */
    QV_AT(0x01BAE2)                                                                      /*~ nop */
    QV_AT(0x01BAE4) qv_wr<uint16_t>(rt, SKY_Y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$10FD32.l */
    QV_AT(0x01BAEC) QV_JSR(0x01BAEC, 0x01BAF0, RTS_1BC28);                               /*~ bsr.w $1BC28 */
    QV_AT(0x01BAF0)                                                                      /*~ nop */
    // step: D6 = 8 x the heading's octant, A2 = the slice table's record
    QV_AT(0x01BAF2) SET_DW(0, qv_load_at<uint16_t>(rt, HEADING));                        /*~ move.w $90080E.l,d0 */
    QV_AT(0x01BAF8) SET_DW(6, qv_load_at<uint16_t>(rt, HEADING));                        /*~ move.w $90080E.l,d6 */
    QV_AT(0x01BAFE) SET_DW(6, qv_rol<uint16_t>(c, DW(6), 6));                            /*~ rol.w #6,d6 */
    QV_AT(0x01BB00) SET_D(6, qv_and<uint32_t>(c, 0x38, D(6)));                           /*~ andi.l #$38,d6 */
    QV_AT(0x01BB06) SET_A(0, SLICE_TABLES);                                              /*~ lea $1BD38(pc),a0 */
    QV_AT(0x01BB0A)                                                                      /*~ nop */
    QV_AT(0x01BB0C) SET_DW(7, qv_load_at<uint16_t>(rt, TABLE_SELECT));                   /*~ move.w $900300.l,d7 */
    QV_AT(0x01BB12) SET_A(2, qv_table_long(rt, A(0), D(7)));                             /*~ movea.l 0(a0,d7.w),a2 */
    QV_AT(0x01BB16) SET_A(2, A(2) + D(6));                                               /*~ adda.l d6,a2 */
    // step: the first x, 400 - ((heading >> 5) & 0xFF)
    QV_AT(0x01BB18) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 5));                            /*~ lsr.w #5,d0 */
    QV_AT(0x01BB1A) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                         /*~ andi.w #$FF,d0 */
    QV_AT(0x01BB1E) SET_D(0, qv_ext_l(c, D(0)));                                         /*~ ext.l d0 */
    QV_AT(0x01BB20) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                               /*~ neg.w d0 */
    QV_AT(0x01BB22) SET_DW(0, qv_add<uint16_t>(c, 400, DW(0)));                          /*~ addi.w #400,d0 */
    // step: three slices {shape, 0, x, y, width, height, attribute, 0}, 256 apart
    QV_AT(0x01BB26) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                  /*~ movea.l $109000.l,a0 */
    QV_AT(0x01BB2C) SET_A(1, qv_rd<uint32_t>(rt, SLAVE_SPR_LINK_PTR));                   /*~ movea.l $109004.l,a1 */
    QV_AT(0x01BB32) SET_DW(7, qv_move<uint16_t>(c, 2));                                  /*~ move.w #2,d7 */
    QV_AT(0x01BB36) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2); /*~ move.w (a2)+,(a0)+ */
    QV_AT(0x01BB38) qv_move_postinc<uint16_t>(rt, 0, 0);                                 /*~ move.w #0,(a0)+ */
    QV_AT(0x01BB3C) qv_move_postinc<uint16_t>(rt, 0, DW(0));                             /*~ move.w d0,(a0)+ */
    QV_AT(0x01BB3E) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SKY_Y));        /*~ move.w $10FD32.l,(a0)+ */
    QV_AT(0x01BB44) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2); /*~ move.w (a2)+,(a0)+ */
    QV_AT(0x01BB46) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2); /*~ move.w (a2)+,(a0)+ */
    QV_AT(0x01BB48) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2); /*~ move.w (a2)+,(a0)+ */
    QV_AT(0x01BB4A) qv_move_postinc<uint16_t>(rt, 0, 0);                                 /*~ move.w #0,(a0)+ */
    QV_AT(0x01BB4E) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, SLAVE_SPR_COUNT)); /*~ move.w $109008.l,(a1)+ */
    QV_AT(0x01BB54) qv_addi_at<uint16_t>(rt, 1, SLAVE_SPR_COUNT);                        /*~ addq.w #1,$109008.l */
    QV_AT(0x01BB5A) SET_DW(0, qv_add<uint16_t>(c, 256, DW(0)));                          /*~ addi.w #256,d0 */
    QV_AT(0x01BB5E) QV_DBCC(QV_CC_F, 7, 0x01BB5E, 0x01BB36);                             /*~ dbf d7,$1BB36 */
    QV_AT(0x01BB62) QV_JMP(0x01BB62, LAYER_B_TAIL);                                      /*~ bra.w $1BBB2 */
    QV_END(slave_sky)
}

uint32_t slave_sky_layer_b(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01BB66)
    QV_AT(0x01BB66) SET_DW(0, qv_sub<uint16_t>(c, 0x400, DW(0)));              /*~ subi.w #$400,d0 */
    QV_AT(0x01BB6A) SET_A(2, LAYER_B_SLICES);                                   /*~ lea $1BC70(pc),a2 */
    QV_AT(0x01BB6E)                                                             /*~ nop */
    QV_AT(0x01BB70) SET_A(2, A(2) + D(6));                                      /*~ adda.l d6,a2 */
    QV_AT(0x01BB72) SET_D(7, qv_moveq(c, 1));                                   /*~ moveq #1,d7 */
    // step: two slices {word 0, 0, x, y + 48 - word 2, word 1, 2 x word 2, word 3, 0}, 512 apart
    QV_AT(0x01BB74) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2)));       /*~ move.w (a2),(a0)+ */
    QV_AT(0x01BB76) qv_move_postinc<uint16_t>(rt, 0, qv_clr<uint16_t>(c));             /*~ clr.w (a0)+ */
    QV_AT(0x01BB78) qv_move_postinc<uint16_t>(rt, 0, DW(0));                           /*~ move.w d0,(a0)+ */
    QV_AT(0x01BB7A) SET_DW(1, qv_load_at<uint16_t>(rt, SKY_Y));                        /*~ move.w $10FD32.l,d1 */
    QV_AT(0x01BB80) SET_DW(1, qv_add<uint16_t>(c, 48, DW(1)));                         /*~ addi.w #48,d1 */
    QV_AT(0x01BB84) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 4), DW(1)));  /*~ sub.w 4(a2),d1 */
    QV_AT(0x01BB88) qv_move_postinc<uint16_t>(rt, 0, DW(1));                           /*~ move.w d1,(a0)+ */
    QV_AT(0x01BB8A) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2) + 2));   /*~ move.w 2(a2),(a0)+ */
    QV_AT(0x01BB8E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 4)));   /*~ move.w 4(a2),d1 */
    QV_AT(0x01BB92) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                      /*~ add.w d1,d1 */
    QV_AT(0x01BB94) qv_move_postinc<uint16_t>(rt, 0, DW(1));                           /*~ move.w d1,(a0)+ */
    QV_AT(0x01BB96) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2) + 6));   /*~ move.w 6(a2),(a0)+ */
    QV_AT(0x01BB9A) qv_move_postinc<uint16_t>(rt, 0, qv_clr<uint16_t>(c));             /*~ clr.w (a0)+ */
    QV_AT(0x01BB9C) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, SLAVE_SPR_COUNT));  /*~ move.w $109008.l,(a1)+ */
    QV_AT(0x01BBA2) qv_addi_at<uint16_t>(rt, 1, SLAVE_SPR_COUNT);                      /*~ addq.w #1,$109008.l */
    QV_AT(0x01BBA8) SET_A(2, A(2) + 8);                                                /*~ addq.l #8,a2 */
    QV_AT(0x01BBAA) SET_DW(0, qv_add<uint16_t>(c, 512, DW(0)));                        /*~ addi.w #512,d0 */
    QV_AT(0x01BBAE) QV_DBCC(QV_CC_F, 7, 0x01BBAE, 0x01BB74);                           /*~ dbf d7,$1BB74 */
    // step: the shared tail, the list pointers stored back
    QV_AT(0x01BBB2) qv_wr<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109000.l */
    QV_AT(0x01BBB8) qv_wr<uint32_t>(rt, SLAVE_SPR_LINK_PTR, qv_move<uint32_t>(c, A(1)));   /*~ move.l a1,$109004.l */
    QV_AT(0x01BBBE) QV_RTS(0x01BBBE);                                                  // rts
    QV_END(slave_sky_layer_b)
}

// A fixed panel {468, 0, 512, y, 512, 240, 234, 0}, appended and linked.
template <uint32_t E, uint16_t Y>
uint32_t slave_sky_panel(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, p0) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));       /*~ movea.l $109000.l,a0 */
    QV_ATL(E + 6, p6) qv_move_postinc<uint16_t>(rt, 0, 468);                /*~ move.w #468,(a0)+ */
    QV_ATL(E + 10, p10) qv_move_postinc<uint16_t>(rt, 0, 0);                /*~ move.w #0,(a0)+ */
    QV_ATL(E + 14, p14) qv_move_postinc<uint16_t>(rt, 0, 512);              /*~ move.w #512,(a0)+ */
    QV_ATL(E + 18, p18) qv_move_postinc<uint16_t>(rt, 0, Y);                /*~ move.w #<y>,(a0)+ */
    QV_ATL(E + 22, p22) qv_move_postinc<uint16_t>(rt, 0, 512);              /*~ move.w #512,(a0)+ */
    QV_ATL(E + 26, p26) qv_move_postinc<uint16_t>(rt, 0, 240);              /*~ move.w #240,(a0)+ */
    QV_ATL(E + 30, p30) qv_move_postinc<uint16_t>(rt, 0, 234);              /*~ move.w #234,(a0)+ */
    QV_ATL(E + 34, p34) qv_move_postinc<uint16_t>(rt, 0, 0);                /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(E + 38, lt)
    QV_ATL(E + 68, p68) QV_RTS(E + 68);                                     // rts
    QV_END((slave_sky_panel<E, Y>))
}

// The sky position long moved by the 32-bit step of the table by 0x900300.
template <uint32_t E, uint32_t STEPS, bool ADD>
uint32_t slave_sky_drift(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, d0) SET_A(0, STEPS);                                          /*~ lea <steps>(pc),a0 */
    QV_ATL(E + 4, d4)                                                       /*~ nop */
    QV_ATL(E + 6, d6) SET_DW(1, qv_load_at<uint16_t>(rt, TABLE_SELECT));    /*~ move.w $900300.l,d1 */
    QV_ATL(E + 12, d12) SET_D(1, qv_move<uint32_t>(c, qv_table_long(rt, A(0), D(1))));  /*~ move.l 0(a0,d1.w),d1 */
    QV_ATL(E + 16, d16)
        if constexpr (ADD) qv_wr<uint32_t>(rt, SKY_DRIFT, qv_add<uint32_t>(c, D(1), qv_rd<uint32_t>(rt, SKY_DRIFT)));
        else qv_wr<uint32_t>(rt, SKY_DRIFT, qv_sub<uint32_t>(c, D(1), qv_rd<uint32_t>(rt, SKY_DRIFT)));
                                                                            /*~ add.l/sub.l d1,$107400.l */
    QV_ATL(E + 22, d22) QV_RTS(E + 22);                                     // rts
    QV_END((slave_sky_drift<E, STEPS, ADD>))
}

uint32_t slave_rts_1bbe0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01BBE0)
    QV_AT(0x01BBE0) QV_RTS(0x01BBE0);                                           // rts
    QV_END(slave_rts_1bbe0)
}

uint32_t slave_rts_1bc28(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01BC28)
    QV_AT(0x01BC28) QV_RTS(0x01BC28);                                           // rts
    QV_END(slave_rts_1bc28)
}

uint32_t slave_rts_1be96(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01BE96)
    QV_AT(0x01BE96) QV_RTS(0x01BE96);                                           // rts
    QV_END(slave_rts_1be96)
}

namespace {

const uint32_t sky_cases[] = {0x01BA7A, 0x01BA80, 0x01BA84, 0x01BA86, 0x01BA88, 0x01BA8C, 0x01BA8E, 0x01BA92, 0x01BA98, 0x01BA9A, 0x01BA9E, 0x01BAA2, 0x01BAA8, 0x01BAAC, 0x01BAB2, 0x01BAB4, 0x01BAB8, 0x01BABA, 0x01BAC2, 0x01BAC6, 0x01BAC8, 0x01BACC, 0x01BACE, 0x01BAD4, 0x01BADA, 0x01BADE, 0x01BAE2, 0x01BAE4, 0x01BAEC, 0x01BAF0, 0x01BAF2, 0x01BAF8, 0x01BAFE, 0x01BB00, 0x01BB06, 0x01BB0A, 0x01BB0C, 0x01BB12, 0x01BB16, 0x01BB18, 0x01BB1A, 0x01BB1E, 0x01BB20, 0x01BB22, 0x01BB26, 0x01BB2C, 0x01BB32, 0x01BB36, 0x01BB38, 0x01BB3C, 0x01BB3E, 0x01BB44, 0x01BB46, 0x01BB48, 0x01BB4A, 0x01BB4E, 0x01BB54, 0x01BB5A, 0x01BB5E, 0x01BB62};
const uint32_t layer_b_cases[] = {0x01BB66, 0x01BB6A, 0x01BB6E, 0x01BB70, 0x01BB72, 0x01BB74, 0x01BB76,
                                  0x01BB78, 0x01BB7A, 0x01BB80, 0x01BB84, 0x01BB88, 0x01BB8A, 0x01BB8E,
                                  0x01BB92, 0x01BB94, 0x01BB96, 0x01BB9A, 0x01BB9C, 0x01BBA2, 0x01BBA8,
                                  0x01BBAA, 0x01BBAE, 0x01BBB2, 0x01BBB8, 0x01BBBE};
#define SKY_PANEL_CASES(E) \
    {(E), (E) + 6, (E) + 10, (E) + 14, (E) + 18, (E) + 22, (E) + 26, (E) + 30, (E) + 34, (E) + 38, (E) + 44, \
     (E) + 50, (E) + 56, (E) + 62, (E) + 68}
const uint32_t panel_160_cases[] = SKY_PANEL_CASES(0x01BBE2);
const uint32_t panel_96_cases[] = SKY_PANEL_CASES(0x01BC2A);
#undef SKY_PANEL_CASES
const uint32_t drift_sub_cases[] = {0x01BE98, 0x01BE9C, 0x01BE9E, 0x01BEA4, 0x01BEA8, 0x01BEAE};
const uint32_t drift_add_cases[] = {0x01BEB0, 0x01BEB4, 0x01BEB6, 0x01BEBC, 0x01BEC0, 0x01BEC6};
const uint32_t rts_1bbe0_cases[] = {0x01BBE0};
const uint32_t rts_1bc28_cases[] = {0x01BC28};
const uint32_t rts_1be96_cases[] = {0x01BE96};

// The second layer's slice table and the drift dispatcher's routine table
// as the instructions their words make.
constexpr x68_stretch rows[] = {
    x68_row(0x01BC70, 0x01BC70, 0x01BC7A, 4, X68_FALLS_OFF, 0x01BC7C),
    x68_row(0x01BE8A, 0x01BE8A, 0x01BE92, 3, X68_RUNS_ON, 0x01BE96),
};

}  // namespace

extern const qv_fn_desc slave_sky_fns[] = {
    {"slave_sky", 0x01BA7A, 0x01BB62, 60, slave_sky, sky_cases, std::size(sky_cases)},
    {"slave_sky_layer_b", 0x01BB66, 0x01BBBE, 26, slave_sky_layer_b, layer_b_cases, std::size(layer_b_cases)},
    {"slave_rts_1bbe0", 0x01BBE0, 0x01BBE0, 1, slave_rts_1bbe0, rts_1bbe0_cases, 1},
    {"slave_sky_panel_160", 0x01BBE2, 0x01BC26, 15, slave_sky_panel<0x01BBE2, 160>, panel_160_cases,
     std::size(panel_160_cases)},
    {"slave_rts_1bc28", 0x01BC28, 0x01BC28, 1, slave_rts_1bc28, rts_1bc28_cases, 1},
    {"slave_sky_panel_96", 0x01BC2A, 0x01BC6E, 15, slave_sky_panel<0x01BC2A, 96>, panel_96_cases,
     std::size(panel_96_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_sky_layer_b_slices"),
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_sky_drift_table"),
    {"slave_rts_1be96", 0x01BE96, 0x01BE96, 1, slave_rts_1be96, rts_1be96_cases, 1},
    {"slave_sky_drift_sub", 0x01BE98, 0x01BEAE, 6, slave_sky_drift<0x01BE98, DRIFT_SUB_STEPS, false>,
     drift_sub_cases, std::size(drift_sub_cases)},
    {"slave_sky_drift_add", 0x01BEB0, 0x01BEC6, 6, slave_sky_drift<0x01BEB0, DRIFT_ADD_STEPS, true>,
     drift_add_cases, std::size(drift_add_cases)},
};
extern const uint32_t slave_sky_fns_n = std::size(slave_sky_fns);
