// The radar plot of the play screen: a backdrop and a centre icon around
// the screen point (512, 102) (routines of their own), then, while the
// shared word 0x901D62 is set, up to eight blips (shape 954, 6 x 6) for the
// points relative to the camera in 0x901AB0 (x) and 0x901AD0 (z), turned by
// the heading and scaled into the backdrop. A point whose two words are 0 is
// absent; display mode 2 (0x901C2E) shows the blips in frames 0-17 of
// every 64.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/view/plan_view.h"

namespace {

constexpr uint32_t RADAR_BACK = 0x0147E0, RADAR_CENTRE = 0x01486C, RADAR_BLIPS = 0x014930, BLIP_PUT = 0x0149F6,
                   SINCOS = 0x01F43C;
constexpr uint32_t BLIPS_ON = 0x901D62, MODE = 0x901C2E, FRAME = 0x100006, HEADING = 0x900806,
                   REL_X = 0x901AB0, REL_Z = 0x901AD0;
constexpr uint32_t BLIP_X = 0x10EADC, BLIP_Y = 0x10EADE, BLIP_SHAPE = 0x10EAE0, BLIP_WIDTH = 0x10EAE2,
                   BLIP_HEIGHT = 0x10EAE4;

}  // namespace

uint32_t slave_radar_plot(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0147A2)
    QV_AT(0x0147A2) QV_JSR(0x0147A2, 0x0147A6, RADAR_BACK);                               /*~ bsr.w $147E0 */
    QV_AT(0x0147A6) QV_JSR(0x0147A6, 0x0147AA, RADAR_CENTRE);                             /*~ bsr.w $1486C */
    QV_AT(0x0147AA) qv_tst_at<uint16_t>(rt, BLIPS_ON);                                    /*~ tst.w $901D62 */
    QV_AT(0x0147B0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0147B0, 0x0147D6);                     /*~ beq.w $147D6 */
    // step: mode 2: the blips in frames 0-17 of every 64
    QV_AT(0x0147B4) qv_cmpi_at<uint16_t>(rt, 2, MODE);                                    /*~ cmpi.w #2,$901C2E */
    QV_AT(0x0147BC) QV_BCC(qv_cond(c, QV_CC_NE), 0x0147BC, 0x0147D8);                     /*~ bne.s $147D8 */
    QV_AT(0x0147BE) SET_D(0, qv_moveq(c, 0));                                             /*~ moveq #0,d0 */
    QV_AT(0x0147C0) SET_DW(0, qv_load_at<uint16_t>(rt, FRAME));                           /*~ move.w $100006,d0 */
    QV_AT(0x0147C6) SET_DW(0, qv_and<uint16_t>(c, 63, DW(0)));                            /*~ andi.w #63,d0 */
    QV_AT(0x0147CA) qv_cmp<uint16_t>(c, 18, DW(0));                                       /*~ cmpi.w #18,d0 */
    QV_AT(0x0147CE) QV_BCC(qv_cond(c, QV_CC_CC), 0x0147CE, 0x0147D6);                     /*~ bcc.s $147D6 */
    QV_AT(0x0147D0) QV_JSR(0x0147D0, 0x0147D6, RADAR_BLIPS);                              /*~ jsr $14930 */
    QV_AT(0x0147D6) QV_RTS(0x0147D6);                                                     // rts
    QV_AT(0x0147D8) QV_JSR(0x0147D8, 0x0147DE, RADAR_BLIPS);                              /*~ jsr $14930 */
    QV_AT(0x0147DE) QV_RTS(0x0147DE);                                                     // rts
    QV_END(slave_radar_plot)
}

uint32_t slave_radar_blips(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014930)
    QV_AT(0x014930) SET_A(5, REL_X);                                                      /*~ lea $901AB0,a5 */
    QV_AT(0x014936) SET_A(6, REL_Z);                                                      /*~ lea $901AD0,a6 */
    QV_AT(0x01493C) SET_D(7, qv_moveq(c, 7));                                             /*~ moveq #7,d7 */
    QV_AT(0x01493E) SET_DW(0, qv_load_at<uint16_t>(rt, HEADING));                         /*~ move.w $900806,d0 */
    QV_AT(0x014944) QV_JSR(0x014944, 0x01494A, SINCOS);                                   /*~ jsr $1F43C */
    // step: a point whose two words are 0 is absent
    QV_AT(0x01494A) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));           /*~ move.w (a5),d2 */
    QV_AT(0x01494C) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));           /*~ move.w (a6),d3 */
    QV_AT(0x01494E) qv_tst<uint16_t>(c, DW(2));                                           /*~ tst.w d2 */
    QV_AT(0x014950) QV_BCC(qv_cond(c, QV_CC_NE), 0x014950, 0x014958);                     /*~ bne.s $14958 */
    QV_AT(0x014952) qv_tst<uint16_t>(c, DW(3));                                           /*~ tst.w d3 */
    QV_AT(0x014954) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014954, 0x0149EC);                     /*~ beq.w $149EC */
    // step: range: the sum of the squares below 0x6400000
    QV_AT(0x014958) SET_DW(4, qv_move<uint16_t>(c, DW(2)));                               /*~ move.w d2,d4 */
    QV_AT(0x01495A) SET_D(4, qv_muls(c, DW(4), DW(4)));                                   /*~ muls.w d4,d4 */
    QV_AT(0x01495C) SET_DW(5, qv_move<uint16_t>(c, DW(3)));                               /*~ move.w d3,d5 */
    QV_AT(0x01495E) SET_D(5, qv_muls(c, DW(5), DW(5)));                                   /*~ muls.w d5,d5 */
    QV_AT(0x014960) SET_D(4, qv_add<uint32_t>(c, D(5), D(4)));                            /*~ add.l d5,d4 */
    QV_AT(0x014962) qv_cmp<uint32_t>(c, SLAVE_PLAN_RANGE, D(4));                          /*~ cmpi.l #$6400000,d4 */
    QV_AT(0x014968) QV_BCC(qv_cond(c, QV_CC_CC), 0x014968, 0x0149EC);                     /*~ bcc.w $149EC */
    // step: turned by the heading, scaled, placed around (512, 102)
    SLAVE_PLAN_TURN(0x01496C, m1496c, 0, 1, 6, BLIP_X, BLIP_Y)
    QV_AT(0x0149A2) SET_DW(6, qv_load_at<uint16_t>(rt, BLIP_X));                          /*~ move.w $10EADC,d6 */
    QV_AT(0x0149A8) SET_D(6, qv_muls(c, 550, DW(6)));                                     /*~ muls.w #550,d6 */
    QV_AT(0x0149AC) SET_D(6, qv_swap(c, D(6)));                                           /*~ swap d6 */
    QV_AT(0x0149AE) SET_DW(6, qv_add<uint16_t>(c, 512, DW(6)));                           /*~ addi.w #512,d6 */
    QV_AT(0x0149B2) qv_wr<uint16_t>(rt, BLIP_X, qv_move<uint16_t>(c, DW(6)));             /*~ move.w d6,$10EADC */
    QV_AT(0x0149B8) SET_DW(6, qv_load_at<uint16_t>(rt, BLIP_Y));                          /*~ move.w $10EADE,d6 */
    QV_AT(0x0149BE) SET_D(6, qv_muls(c, 652, DW(6)));                                     /*~ muls.w #652,d6 */
    QV_AT(0x0149C2) SET_D(6, qv_swap(c, D(6)));                                           /*~ swap d6 */
    QV_AT(0x0149C4) SET_DW(6, qv_neg<uint16_t>(c, DW(6)));                                /*~ neg.w d6 */
    QV_AT(0x0149C6) SET_DW(6, qv_add<uint16_t>(c, 102, DW(6)));                           /*~ addi.w #102,d6 */
    QV_AT(0x0149CA) qv_wr<uint16_t>(rt, BLIP_Y, qv_move<uint16_t>(c, DW(6)));             /*~ move.w d6,$10EADE */
    // step: the blip
    QV_AT(0x0149D0) SET_DW(6, qv_move<uint16_t>(c, 954));                                 /*~ move.w #954,d6 */
    QV_AT(0x0149D4) qv_wr<uint16_t>(rt, BLIP_SHAPE, qv_move<uint16_t>(c, DW(6)));         /*~ move.w d6,$10EAE0 */
    QV_AT(0x0149DA) SET_D(6, qv_moveq(c, 6));                                             /*~ moveq #6,d6 */
    QV_AT(0x0149DC) qv_wr<uint16_t>(rt, BLIP_WIDTH, qv_move<uint16_t>(c, DW(6)));         /*~ move.w d6,$10EAE2 */
    QV_AT(0x0149E2) qv_wr<uint16_t>(rt, BLIP_HEIGHT, qv_move<uint16_t>(c, DW(6)));        /*~ move.w d6,$10EAE4 */
    QV_AT(0x0149E8) QV_JSR(0x0149E8, 0x0149EC, BLIP_PUT);                                 /*~ bsr.w $149F6 */
    QV_AT(0x0149EC) SET_A(5, A(5) + 2);                                                   /*~ addq.w #2,a5 */
    QV_AT(0x0149EE) SET_A(6, A(6) + 2);                                                   /*~ addq.w #2,a6 */
    QV_AT(0x0149F0) QV_DBCC(QV_CC_F, 7, 0x0149F0, 0x01494A);                              /*~ dbf d7,$1494A */
    QV_AT(0x0149F4) QV_RTS(0x0149F4);                                                     // rts
    QV_END(slave_radar_blips)
}

namespace {
const uint32_t slave_radar_plot_cases[] = {
    0x0147A2, 0x0147A6, 0x0147AA, 0x0147B0, 0x0147B4, 0x0147BC, 0x0147BE, 0x0147C0, 0x0147C6, 0x0147CA, 0x0147CE,
    0x0147D0, 0x0147D6, 0x0147D8, 0x0147DE,
};
const uint32_t slave_radar_blips_cases[] = {
    0x014930, 0x014936, 0x01493C, 0x01493E, 0x014944, 0x01494A, 0x01494C, 0x01494E, 0x014950, 0x014952, 0x014954,
    0x014958, 0x01495A, 0x01495C, 0x01495E, 0x014960, 0x014962, 0x014968, 0x01496C, 0x01496E, 0x014970, 0x014972,
    0x014978, 0x01497A, 0x01497C, 0x01497E, 0x014984, 0x01498A, 0x01498C, 0x01498E, 0x014990, 0x014996, 0x014998,
    0x01499A, 0x01499C, 0x0149A2, 0x0149A8, 0x0149AC, 0x0149AE, 0x0149B2, 0x0149B8, 0x0149BE, 0x0149C2, 0x0149C4,
    0x0149C6, 0x0149CA, 0x0149D0, 0x0149D4, 0x0149DA, 0x0149DC, 0x0149E2, 0x0149E8, 0x0149EC, 0x0149EE, 0x0149F0,
    0x0149F4,
};
}  // namespace

extern const qv_fn_desc slave_radar_plot_fns[] = {
    {"slave_radar_plot", 0x0147A2, 0x0147DE, 15, slave_radar_plot, slave_radar_plot_cases,
     std::size(slave_radar_plot_cases)},
    {"slave_radar_blips", 0x014930, 0x0149F4, 56, slave_radar_blips, slave_radar_blips_cases,
     std::size(slave_radar_blips_cases)},
};
extern const uint32_t slave_radar_plot_fns_n = std::size(slave_radar_plot_fns);
