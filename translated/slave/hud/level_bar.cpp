// The level bar of 0x901D06: nothing from 0x1010 on, a bar of width level
// >> 6 (0 for 16-63) at y 294 (246 in the raised layout of 0x901F08), and
// below 16 the empty state: blink bit 4, a panel whose colour follows bit 1
// of the frame count, and a message box (one ROM sprite, two printed lines)
// by the request words 0x902010 / 0x902012 / 0x902014. The bar and the panel
// carry the shake offsets and append themselves to slave_sprite_list.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t SPRITE_PUT = 0x007244, PRINT_ATTR63 = 0x0106AC;
constexpr uint32_t BAR_SPRITE = 0x015BC0, BAR_EMPTY = 0x015C30, EMPTY_PANEL = 0x015C7C, EMPTY_MESSAGE = 0x015D04;
constexpr uint32_t LEVEL = 0x901D06, VIEW_MODE = 0x901F08, REQ_902010 = 0x902010, REQ_902012 = 0x902012,
                   REQ_902014 = 0x902014, SHAKE_X = 0x902702, SHAKE_Y = 0x902704, BLINK = 0x107300,
                   FRAME_LOW = 0x100007, BAR_Y = 0x10EB1A, PANEL_Y = 0x10EB1C, PRINT_DESC = 0x105000,
                   PRINT_BASE = 0x105004;

}  // namespace

uint32_t slave_bar_901d06(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015B8E)
    QV_AT(0x015B8E) SET_D(0, qv_moveq(c, 0));                                   /*~ moveq #0,d0 */
    QV_AT(0x015B90) SET_DW(0, qv_load_at<uint16_t>(rt, LEVEL));                 /*~ move.w $901D06.l,d0 */
    QV_AT(0x015B96) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 4));                   /*~ lsr.w #4,d0 */
    // step: nothing while (level >> 4) - 257 has bit 15 clear
    QV_AT(0x015B98) qv_cmp<uint16_t>(c, 257, DW(0));                            /*~ cmpi.w #257,d0 */
    QV_AT(0x015B9C) QV_BCC(qv_cond(c, QV_CC_PL), 0x015B9C, 0x015BBE);          /*~ bpl.w $15BBE */
    QV_AT(0x015BA0) qv_tst<uint16_t>(c, DW(0));                                 /*~ tst.w d0 */
    QV_AT(0x015BA2) QV_BCC(qv_cond(c, QV_CC_NE), 0x015BA2, 0x015BB0);          /*~ bne.w $15BB0 */
    QV_AT(0x015BA6) SET_DW(0, qv_move<uint16_t>(c, 0));                         /*~ move.w #0,d0 */
    QV_AT(0x015BAA) QV_JSR(0x015BAA, 0x015BAE, BAR_EMPTY);                      /*~ bsr.w $15C30 */
    QV_AT(0x015BAE) QV_RTS(0x015BAE);                                           // rts
    // step: the bar of width level >> 6
    QV_AT(0x015BB0) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));                   /*~ lsr.w #2,d0 */
    QV_AT(0x015BB2) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));                /*~ andi.l #$FFFF,d0 */
    QV_AT(0x015BB8) QV_JSR(0x015BB8, 0x015BBC, BAR_SPRITE);                     /*~ bsr.w $15BC0 */
    QV_AT(0x015BBC) QV_RTS(0x015BBC);                                           // rts
    QV_AT(0x015BBE) QV_RTS(0x015BBE);                                           // rts
    QV_END(slave_bar_901d06)
}

uint32_t slave_bar_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015BC0)
    QV_AT(0x015BC0) qv_move_at<uint16_t>(rt, BAR_Y, 294);                       /*~ move.w #294,$10EB1A.l */
    QV_AT(0x015BC8) qv_tst_at<uint16_t>(rt, VIEW_MODE);                         /*~ tst.w $901F08.l */
    QV_AT(0x015BCE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015BCE, 0x015BDA);          /*~ beq.w $15BDA */
    QV_AT(0x015BD2) qv_move_at<uint16_t>(rt, BAR_Y, 246);                       /*~ move.w #246,$10EB1A.l */
    // step: {930, 0, 512 + offset, y + offset, width, 16, 63, 0}
    QV_AT(0x015BDA) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));         /*~ movea.l $109000.l,a0 */
    QV_AT(0x015BE0) SET_A(1, qv_rd<uint32_t>(rt, SLAVE_SPR_LINK_PTR));          /*~ movea.l $109004.l,a1 */
    QV_AT(0x015BE6) qv_move_postinc<uint16_t>(rt, 0, 930);                      /*~ move.w #930,(a0)+ */
    QV_AT(0x015BEA) qv_move_postinc<uint16_t>(rt, 0, 0);                        /*~ move.w #0,(a0)+ */
    QV_AT(0x015BEE) SET_DW(1, qv_move<uint16_t>(c, 512));                       /*~ move.w #512,d1 */
    QV_AT(0x015BF2) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_X), DW(1)));  /*~ add.w $902702.l,d1 */
    QV_AT(0x015BF8) qv_move_postinc<uint16_t>(rt, 0, DW(1));                    /*~ move.w d1,(a0)+ */
    QV_AT(0x015BFA) SET_DW(1, qv_load_at<uint16_t>(rt, BAR_Y));                 /*~ move.w $10EB1A.l,d1 */
    QV_AT(0x015C00) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_Y), DW(1)));  /*~ add.w $902704.l,d1 */
    QV_AT(0x015C06) qv_move_postinc<uint16_t>(rt, 0, DW(1));                    /*~ move.w d1,(a0)+ */
    QV_AT(0x015C08) qv_move_postinc<uint16_t>(rt, 0, DW(0));                    /*~ move.w d0,(a0)+ */
    QV_AT(0x015C0A) qv_move_postinc<uint16_t>(rt, 0, 16);                       /*~ move.w #16,(a0)+ */
    QV_AT(0x015C0E) qv_move_postinc<uint16_t>(rt, 0, 63);                       /*~ move.w #63,(a0)+ */
    QV_AT(0x015C12) qv_move_postinc<uint16_t>(rt, 0, 0);                        /*~ move.w #0,(a0)+ */
    QV_AT(0x015C16) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, SLAVE_SPR_COUNT));
                                                                                /*~ move.w $109008.l,(a1)+ */
    QV_AT(0x015C1C) qv_addi_at<uint16_t>(rt, 1, SLAVE_SPR_COUNT);               /*~ addq.w #1,$109008.l */
    QV_AT(0x015C22) qv_wr<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR, qv_move<uint32_t>(c, A(0)));
                                                                                /*~ move.l a0,$109000.l */
    QV_AT(0x015C28) qv_wr<uint32_t>(rt, SLAVE_SPR_LINK_PTR, qv_move<uint32_t>(c, A(1)));
                                                                                /*~ move.l a1,$109004.l */
    QV_AT(0x015C2E) QV_RTS(0x015C2E);                                           // rts
    QV_END(slave_bar_sprite)
}

uint32_t slave_bar_empty(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015C30)
    QV_AT(0x015C30) SET_D(0, qv_load_at<uint32_t>(rt, BLINK));                  /*~ move.l $107300.l,d0 */
    QV_AT(0x015C36) SET_D(0, qv_or<uint32_t>(c, 0x10, D(0)));                   /*~ ori.l #$10,d0 */
    QV_AT(0x015C3C) qv_wr<uint32_t>(rt, BLINK, qv_move<uint32_t>(c, D(0)));     /*~ move.l d0,$107300.l */
    QV_AT(0x015C42) QV_JSR(0x015C42, 0x015C46, EMPTY_PANEL);                    /*~ bsr.w $15C7C */
    // step: the message with 0x902012 set and 0x902010 clear, or with both 0x902012 and 0x902014 clear
    QV_AT(0x015C46) qv_tst_at<uint16_t>(rt, REQ_902012);                        /*~ tst.w $902012.l */
    QV_AT(0x015C4C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015C4C, 0x015C60);          /*~ beq.w $15C60 */
    QV_AT(0x015C50) qv_tst_at<uint16_t>(rt, REQ_902010);                        /*~ tst.w $902010.l */
    QV_AT(0x015C56) QV_BCC(qv_cond(c, QV_CC_NE), 0x015C56, 0x015C6E);          /*~ bne.w $15C6E */
    QV_AT(0x015C5A) QV_JSR(0x015C5A, 0x015C5E, EMPTY_MESSAGE);                  /*~ bsr.w $15D04 */
    QV_AT(0x015C5E) QV_RTS(0x015C5E);                                           // rts
    QV_AT(0x015C60) qv_tst_at<uint16_t>(rt, REQ_902014);                        /*~ tst.w $902014.l */
    QV_AT(0x015C66) QV_BCC(qv_cond(c, QV_CC_NE), 0x015C66, 0x015C6E);          /*~ bne.w $15C6E */
    QV_AT(0x015C6A) QV_JSR(0x015C6A, 0x015C6E, EMPTY_MESSAGE);                  /*~ bsr.w $15D04 */
    QV_AT(0x015C6E) QV_RTS(0x015C6E);                                           // rts
    QV_END(slave_bar_empty)
}

uint32_t slave_bar_empty_panel(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015C7C)
    // step: the colour by bit 1 of the frame count, the y by the view word
    QV_AT(0x015C7C) qv_btst_at(rt, 1, FRAME_LOW);                               /*~ btst #1,$100007.l */
    QV_AT(0x015C84) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015C84, 0x015C90);          /*~ beq.w $15C90 */
    QV_AT(0x015C88) SET_DW(1, qv_move<uint16_t>(c, 61));                        /*~ move.w #61,d1 */
    QV_AT(0x015C8C) QV_GOTO(0x015C8C, 0x015C94);                                /*~ bra.w $15C94 */
    QV_AT(0x015C90) SET_DW(1, qv_move<uint16_t>(c, 62));                        /*~ move.w #62,d1 */
    QV_AT(0x015C94) qv_move_at<uint16_t>(rt, PANEL_Y, 262);                     /*~ move.w #262,$10EB1C.l */
    QV_AT(0x015C9C) qv_tst_at<uint16_t>(rt, VIEW_MODE);                         /*~ tst.w $901F08.l */
    QV_AT(0x015CA2) QV_BCC(qv_cond(c, QV_CC_NE), 0x015CA2, 0x015CAE);          /*~ bne.w $15CAE */
    QV_AT(0x015CA6) qv_move_at<uint16_t>(rt, PANEL_Y, 310);                     /*~ move.w #310,$10EB1C.l */
    // step: {937, 0, 512 + offset, y + offset, 80, 32, colour, 0}
    QV_AT(0x015CAE) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));         /*~ movea.l $109000.l,a0 */
    QV_AT(0x015CB4) qv_move_postinc<uint16_t>(rt, 0, 937);                      /*~ move.w #937,(a0)+ */
    QV_AT(0x015CB8) qv_move_postinc<uint16_t>(rt, 0, 0);                        /*~ move.w #0,(a0)+ */
    QV_AT(0x015CBC) SET_DW(0, qv_move<uint16_t>(c, 512));                       /*~ move.w #512,d0 */
    QV_AT(0x015CC0) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_X), DW(0)));  /*~ add.w $902702.l,d0 */
    QV_AT(0x015CC6) qv_move_postinc<uint16_t>(rt, 0, DW(0));                    /*~ move.w d0,(a0)+ */
    QV_AT(0x015CC8) SET_DW(0, qv_load_at<uint16_t>(rt, PANEL_Y));               /*~ move.w $10EB1C.l,d0 */
    QV_AT(0x015CCE) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_Y), DW(0)));  /*~ add.w $902704.l,d0 */
    QV_AT(0x015CD4) qv_move_postinc<uint16_t>(rt, 0, DW(0));                    /*~ move.w d0,(a0)+ */
    QV_AT(0x015CD6) qv_move_postinc<uint16_t>(rt, 0, 80);                       /*~ move.w #80,(a0)+ */
    QV_AT(0x015CDA) qv_move_postinc<uint16_t>(rt, 0, 32);                       /*~ move.w #32,(a0)+ */
    QV_AT(0x015CDE) qv_move_postinc<uint16_t>(rt, 0, DW(1));                    /*~ move.w d1,(a0)+ */
    QV_AT(0x015CE0) qv_move_postinc<uint16_t>(rt, 0, 0);                        /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x015CE4, lt)
    QV_AT(0x015D02) QV_RTS(0x015D02);                                           // rts
    QV_END(slave_bar_empty_panel)
}

// The box sprite and the two lines of one layout.
#define LB_MESSAGE(B, P, BOX, LINE1, LINE2)                                                             \
    QV_ATL((B), P##0) SET_A(1, (BOX));                                   /*~ lea <box>(pc),a1 */          \
    QV_ATL((B) + 4, P##4)                                                /*~ nop */                       \
    QV_ATL((B) + 6, P##6) QV_JSR((B) + 6, (B) + 12, SPRITE_PUT);         /*~ jsr $7244.l */               \
    QV_ATL((B) + 12, P##12) qv_move_at<uint16_t>(rt, PRINT_BASE, 0);     /*~ move.w #0,$105004.l */       \
    QV_ATL((B) + 20, P##20) qv_move_at<uint32_t>(rt, PRINT_DESC, (LINE1)); /*~ move.l #<line>,$105000.l */ \
    QV_ATL((B) + 30, P##30) QV_JSR((B) + 30, (B) + 36, PRINT_ATTR63);    /*~ jsr $106AC.l */              \
    QV_ATL((B) + 36, P##36) qv_move_at<uint32_t>(rt, PRINT_DESC, (LINE2)); /*~ move.l #<line>,$105000.l */ \
    QV_ATL((B) + 46, P##46) QV_JSR((B) + 46, (B) + 52, PRINT_ATTR63);    /*~ jsr $106AC.l */              \
    QV_ATL((B) + 52, P##52) QV_RTS((B) + 52);                            /* rts */

uint32_t slave_bar_empty_message(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015D04)
    QV_AT(0x015D04) qv_cmpi_at<uint16_t>(rt, 0, VIEW_MODE);                     /*~ cmpi.w #0,$901F08.l */
    QV_AT(0x015D0C) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x015D0C, 0x015D46, n0);     /*~ beq.w $15D46 */
    LB_MESSAGE(0x015D10, r, 0x015DFC, 0x015D96, 0x015DD0)
    LB_MESSAGE(0x015D46, n, 0x015DF0, 0x015D7C, 0x015DB0)
    QV_END(slave_bar_empty_message)
}

#undef LB_MESSAGE

namespace {

const uint32_t level_cases[] = {0x015B8E, 0x015B90, 0x015B96, 0x015B98, 0x015B9C, 0x015BA0, 0x015BA2, 0x015BA6,
                                0x015BAA, 0x015BAE, 0x015BB0, 0x015BB2, 0x015BB8, 0x015BBC, 0x015BBE};
const uint32_t sprite_cases[] = {0x015BC0, 0x015BC8, 0x015BCE, 0x015BD2, 0x015BDA, 0x015BE0, 0x015BE6, 0x015BEA,
                                 0x015BEE, 0x015BF2, 0x015BF8, 0x015BFA, 0x015C00, 0x015C06, 0x015C08, 0x015C0A,
                                 0x015C0E, 0x015C12, 0x015C16, 0x015C1C, 0x015C22, 0x015C28, 0x015C2E};
const uint32_t empty_cases[] = {0x015C30, 0x015C36, 0x015C3C, 0x015C42, 0x015C46, 0x015C4C, 0x015C50,
                                0x015C56, 0x015C5A, 0x015C5E, 0x015C60, 0x015C66, 0x015C6A, 0x015C6E};
const uint32_t panel_cases[] = {0x015C7C, 0x015C84, 0x015C88, 0x015C8C, 0x015C90, 0x015C94, 0x015C9C,
                                0x015CA2, 0x015CA6, 0x015CAE, 0x015CB4, 0x015CB8, 0x015CBC, 0x015CC0,
                                0x015CC6, 0x015CC8, 0x015CCE, 0x015CD4, 0x015CD6, 0x015CDA, 0x015CDE,
                                0x015CE0, 0x015CE4, 0x015CEA, 0x015CF0, 0x015CF6, 0x015CFC, 0x015D02};
#define LB_MESSAGE_CASES(B) (B), (B) + 4, (B) + 6, (B) + 12, (B) + 20, (B) + 30, (B) + 36, (B) + 46, (B) + 52
const uint32_t message_cases[] = {0x015D04, 0x015D0C, LB_MESSAGE_CASES(0x015D10), LB_MESSAGE_CASES(0x015D46)};
#undef LB_MESSAGE_CASES

// The two box descriptors as the instructions their words make.
constexpr x68_stretch rows[] = {
    x68_row(0x015DF0, 0x015DF0, 0x015E02, 6, X68_FALLS_OFF, 0x015E04),
};

}  // namespace

extern const qv_fn_desc slave_level_bar_fns[] = {
    {"slave_bar_901d06", 0x015B8E, 0x015BBE, 15, slave_bar_901d06, level_cases, std::size(level_cases)},
    {"slave_bar_sprite", 0x015BC0, 0x015C2E, 23, slave_bar_sprite, sprite_cases, std::size(sprite_cases)},
    {"slave_bar_empty", 0x015C30, 0x015C6E, 14, slave_bar_empty, empty_cases, std::size(empty_cases)},
    {"slave_bar_empty_panel", 0x015C7C, 0x015D02, 28, slave_bar_empty_panel, panel_cases, std::size(panel_cases)},
    {"slave_bar_empty_message", 0x015D04, 0x015D7A, 20, slave_bar_empty_message, message_cases,
     std::size(message_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_bar_message_descs"),
};
extern const uint32_t slave_level_bar_fns_n = std::size(slave_level_bar_fns);
