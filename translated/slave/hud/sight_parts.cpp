// The play screen's sight parts: the target marker at a projected point with
// its hint below (shown until the hint counter 0x104600 passes 1080), the
// entry into the rotated part routine at the left of its circle, the sliding
// turn arrow, the one or two frame sprites, the arena emblem of the link word
// 0x900210 and the pointer's dot. Each appends straight to slave_sprite_list
// from the parameter words 0x10EAB6-0x10EAEE that the sight elements fill.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

// The parameter words.
constexpr uint32_t ARROW_X = 0x10EAB6, ARROW_Y = 0x10EAB8, ARROW_SHAPE = 0x10EABA, ARROW_WIDTH = 0x10EABC,
                   MARKER_SHAPE = 0x10EABE, ARROW_COUNT = 0x10EAC0, MARKER_WIDTH = 0x10EAC2,
                   MARKER_HEIGHT = 0x10EAC4, MARKER_ATTR = 0x10EAC8, MARKER_SIZE = 0x10EAD0, EMBLEM = 0x10EAEE,
                   DOT_X = 0x10EADC, DOT_Y = 0x10EADE, DOT_SHAPE = 0x10EAE0, DOT_WIDTH = 0x10EAE2,
                   DOT_HEIGHT = 0x10EAE4;
constexpr uint32_t HINT_COUNT = 0x104600, HINT_SHOWN = 0x104602;
// The master's words and the shake offsets.
constexpr uint32_t BEARING = 0x901C12, SCENERY = 0x901D80, MODE_WORD = 0x901C2E, LINK_WORD = 0x900210,
                   SHAKE_X = 0x902702, SHAKE_Y = 0x902704;
// ROM: the two frame shapes, the emblem shapes by link word.
constexpr uint32_t FRAME_SHAPES = 0x014868, EMBLEM_SHAPES = 0x0148DA;
constexpr uint32_t ROTATED_PART_ANGLE = 0x0144EC;

}  // namespace

uint32_t slave_sight_marker(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014402)
    QV_AT(0x014402) SET_DW(0, qv_add<uint16_t>(c, 512, DW(0)));                   /*~ addi.w #512,d0 */
    QV_AT(0x014406) SET_DW(1, qv_add<uint16_t>(c, 264, DW(1)));                   /*~ addi.w #264,d1 */
    QV_AT(0x01440A) SET_DW(7, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d7 */
    // step: the marker {shape, 0, x, y, width, height, attribute, 0}, then the shape word + 1
    QV_AT(0x01440E) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x014414) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, MARKER_SHAPE));  /*~ move.w $10EABE,(a0)+ */
    QV_AT(0x01441A) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x01441E) qv_move_postinc<uint16_t>(rt, 0, DW(0));                      /*~ move.w d0,(a0)+ */
    QV_AT(0x014420) qv_move_postinc<uint16_t>(rt, 0, DW(1));                      /*~ move.w d1,(a0)+ */
    QV_AT(0x014422) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, MARKER_WIDTH));  /*~ move.w $10EAC2,(a0)+ */
    QV_AT(0x014428) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, MARKER_HEIGHT)); /*~ move.w $10EAC4,(a0)+ */
    QV_AT(0x01442E) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, MARKER_ATTR));   /*~ move.w $10EAC8,(a0)+ */
    QV_AT(0x014434) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x014438, l38)
    QV_AT(0x014456) qv_addi_at<uint16_t>(rt, 1, MARKER_SHAPE);                    /*~ addq.w #1,$10EABE */
    QV_AT(0x01445C) QV_DBCC(QV_CC_F, 7, 0x01445C, 0x01440E);                      /*~ dbra d7,$1440E */
    // step: the hint only with the small marker size 32, and while the counter is below 1200
    QV_AT(0x014460) qv_cmpi_at<uint16_t>(rt, 32, MARKER_SIZE);                    /*~ cmpi.w #32,$10EAD0 */
    QV_AT(0x014468) QV_BCC(qv_cond(c, QV_CC_NE), 0x014468, 0x0144DE);            /*~ bne.w $144DE */
    QV_AT(0x01446C) qv_cmpi_at<uint16_t>(rt, 1080, HINT_COUNT);                   /*~ cmpi.w #1080,$104600 */
    QV_AT(0x014474) QV_BCC(qv_cond(c, QV_CC_MI), 0x014474, 0x014480);            /*~ bmi.w $14480 */
    QV_AT(0x014478) qv_move_at<uint16_t>(rt, HINT_COUNT, 1200);                   /*~ move.w #1200,$104600 */
    QV_AT(0x014480) qv_cmpi_at<uint16_t>(rt, 1200, HINT_COUNT);                   /*~ cmpi.w #1200,$104600 */
    QV_AT(0x014488) QV_BCC(qv_cond(c, QV_CC_PL), 0x014488, 0x0144DE);            /*~ bpl.w $144DE */
    // step: the hint {982, 0, x, y + 24, 48, 16, 63, 0}, counted
    QV_AT(0x01448C) SET_DW(1, qv_add<uint16_t>(c, 24, DW(1)));                    /*~ addi.w #24,d1 */
    QV_AT(0x014490) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x014496) qv_move_postinc<uint16_t>(rt, 0, 982);                        /*~ move.w #982,(a0)+ */
    QV_AT(0x01449A) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x01449E) qv_move_postinc<uint16_t>(rt, 0, DW(0));                      /*~ move.w d0,(a0)+ */
    QV_AT(0x0144A0) qv_move_postinc<uint16_t>(rt, 0, DW(1));                      /*~ move.w d1,(a0)+ */
    QV_AT(0x0144A2) qv_move_postinc<uint16_t>(rt, 0, 48);                         /*~ move.w #48,(a0)+ */
    QV_AT(0x0144A6) qv_move_postinc<uint16_t>(rt, 0, 16);                         /*~ move.w #16,(a0)+ */
    QV_AT(0x0144AA) qv_move_postinc<uint16_t>(rt, 0, 63);                         /*~ move.w #63,(a0)+ */
    QV_AT(0x0144AE) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x0144B2, lb2)
    QV_AT(0x0144D0) qv_addi_at<uint16_t>(rt, 1, HINT_COUNT);                      /*~ addq.w #1,$104600 */
    QV_AT(0x0144D6) qv_move_at<uint16_t>(rt, HINT_SHOWN, 0xFFFF);                 /*~ move.w #$FFFF,$104602 */
    QV_AT(0x0144DE) QV_RTS(0x0144DE);                                             // rts
    QV_END(slave_sight_marker)
}

uint32_t slave_sight_part_144e0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0144E0)
    QV_AT(0x0144E0) SET_DW(0, qv_move<uint16_t>(c, 0xC000));                      /*~ move.w #$C000,d0 */
    QV_AT(0x0144E4) QV_JMP(0x0144E4, ROTATED_PART_ANGLE);                         /*~ bra.w $144EC */
    QV_END(slave_sight_part_144e0)
}

uint32_t slave_turn_arrow(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01470C)
    // step: no arrow while the target is 0x6A00 or more off the heading
    QV_AT(0x01470C) SET_DW(0, qv_load_at<uint16_t>(rt, BEARING));                 /*~ move.w $901C12,d0 */
    QV_AT(0x014712) QV_BCC(qv_cond(c, QV_CC_PL), 0x014712, 0x014718);            /*~ bpl.w $14718 */
    QV_AT(0x014716) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                        /*~ neg.w d0 */
    QV_AT(0x014718) qv_cmp<uint16_t>(c, 0x6A00, DW(0));                           /*~ cmpi.w #$6A00,d0 */
    QV_AT(0x01471C) QV_BCC(qv_cond(c, QV_CC_PL), 0x01471C, 0x0147A0);            /*~ bpl.w $147A0 */
    // step: the slide (counter / 4) x 8, away from the centre on the side of the bearing
    QV_AT(0x014720) SET_DW(1, qv_load_at<uint16_t>(rt, ARROW_COUNT));             /*~ move.w $10EAC0,d1 */
    QV_AT(0x014726) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 2));                     /*~ lsr.w #2,d1 */
    QV_AT(0x014728) SET_D(1, qv_mulu(c, 8, DW(1)));                               /*~ mulu.w #8,d1 */
    QV_AT(0x01472C) qv_tst_at<uint16_t>(rt, BEARING);                             /*~ tst.w $901C12 */
    QV_AT(0x014732) QV_BCC(qv_cond(c, QV_CC_MI), 0x014732, 0x014740);            /*~ bmi.w $14740 */
    QV_AT(0x014736) qv_wr<uint16_t>(rt, ARROW_X, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, ARROW_X)));
                                                                                  /*~ add.w d1,$10EAB6 */
    QV_AT(0x01473C) QV_GOTO(0x01473C, 0x014746);                                  /*~ bra.w $14746 */
    QV_AT(0x014740) qv_wr<uint16_t>(rt, ARROW_X, qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, ARROW_X)));
                                                                                  /*~ sub.w d1,$10EAB6 */
    // step: the arrow {shape, 0, x, y, width, 64, 63, 0}, no offsets
    QV_AT(0x014746) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x01474C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ARROW_SHAPE));   /*~ move.w $10EABA,(a0)+ */
    QV_AT(0x014752) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x014756) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ARROW_X));       /*~ move.w $10EAB6,(a0)+ */
    QV_AT(0x01475C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ARROW_Y));       /*~ move.w $10EAB8,(a0)+ */
    QV_AT(0x014762) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ARROW_WIDTH));   /*~ move.w $10EABC,(a0)+ */
    QV_AT(0x014768) qv_move_postinc<uint16_t>(rt, 0, 64);                         /*~ move.w #64,(a0)+ */
    QV_AT(0x01476C) qv_move_postinc<uint16_t>(rt, 0, 63);                         /*~ move.w #63,(a0)+ */
    QV_AT(0x014770) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x014774, l74)
    // step: the counter runs 0 to 31
    QV_AT(0x014792) qv_addi_at<uint16_t>(rt, 1, ARROW_COUNT);                     /*~ addq.w #1,$10EAC0 */
    QV_AT(0x014798) qv_andi_at<uint16_t>(rt, 0x1F, ARROW_COUNT);                  /*~ andi.w #$1F,$10EAC0 */
    QV_AT(0x0147A0) QV_RTS(0x0147A0);                                             // rts
    QV_END(slave_turn_arrow)
}

uint32_t slave_sight_frame(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0147E0)
    QV_AT(0x0147E0) SET_DW(0, qv_move<uint16_t>(c, 96));                          /*~ move.w #96,d0 */
    QV_AT(0x0147E4) SET_DW(1, qv_move<uint16_t>(c, 128));                         /*~ move.w #128,d1 */
    QV_AT(0x0147E8) SET_A(1, FRAME_SHAPES);                                       /*~ lea $14868(pc),a1 */
    QV_AT(0x0147EC)                                                               /*~ nop */
    QV_AT(0x0147EE) SET_DW(7, qv_move<uint16_t>(c, 1));                           /*~ move.w #1,d7 */
    // step: one entry with the scenery word 24 or more, or with the mode word set
    QV_AT(0x0147F2) qv_cmpi_at<uint16_t>(rt, 24, SCENERY);                        /*~ cmpi.w #24,$901D80 */
    QV_AT(0x0147FA) QV_BCC(qv_cond(c, QV_CC_MI), 0x0147FA, 0x014806);            /*~ bmi.w $14806 */
    QV_AT(0x0147FE) SET_DW(7, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d7 */
    QV_AT(0x014802) QV_GOTO(0x014802, 0x014814);                                  /*~ bra.w $14814 */
    QV_AT(0x014806) qv_tst_at<uint16_t>(rt, MODE_WORD);                           /*~ tst.w $901C2E */
    QV_AT(0x01480C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01480C, 0x014814);            /*~ beq.w $14814 */
    QV_AT(0x014810) SET_DW(7, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d7 */
    // step: {next shape, 0, 512 + offset, 102 + offset, 96, 128, 63, 0} per pass
    QV_AT(0x014814) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x01481A) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1)));
                    SET_A(1, A(1) + 2);                                           /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x01481C) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x014820) SET_DW(2, qv_move<uint16_t>(c, 512));                         /*~ move.w #512,d2 */
    QV_AT(0x014824) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_X), DW(2)));  /*~ add.w $902702,d2 */
    QV_AT(0x01482A) qv_move_postinc<uint16_t>(rt, 0, DW(2));                      /*~ move.w d2,(a0)+ */
    QV_AT(0x01482C) SET_DW(2, qv_move<uint16_t>(c, 102));                         /*~ move.w #102,d2 */
    QV_AT(0x014830) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_Y), DW(2)));  /*~ add.w $902704,d2 */
    QV_AT(0x014836) qv_move_postinc<uint16_t>(rt, 0, DW(2));                      /*~ move.w d2,(a0)+ */
    QV_AT(0x014838) qv_move_postinc<uint16_t>(rt, 0, DW(0));                      /*~ move.w d0,(a0)+ */
    QV_AT(0x01483A) qv_move_postinc<uint16_t>(rt, 0, DW(1));                      /*~ move.w d1,(a0)+ */
    QV_AT(0x01483C) qv_move_postinc<uint16_t>(rt, 0, 63);                         /*~ move.w #63,(a0)+ */
    QV_AT(0x014840) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x014844, l44)
    QV_AT(0x014862) QV_DBCC(QV_CC_F, 7, 0x014862, 0x014814);                      /*~ dbra d7,$14814 */
    QV_AT(0x014866) QV_RTS(0x014866);                                             // rts
    QV_END(slave_sight_frame)
}

uint32_t slave_arena_emblem(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01486C)
    QV_AT(0x01486C) SET_DW(0, qv_load_at<uint16_t>(rt, LINK_WORD));               /*~ move.w $900210,d0 */
    QV_AT(0x014872) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                 /*~ add.w d0,d0 */
    QV_AT(0x014874) SET_A(0, EMBLEM_SHAPES);                                      /*~ lea $148DA(pc),a0 */
    QV_AT(0x014878)                                                               /*~ nop */
    QV_AT(0x01487A) qv_wr<uint16_t>(rt, EMBLEM, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                  /*~ move.w 0(a0,d0.w),$10EAEE */
    // step: {emblem, 0, 512 + offset, 102 + offset, 16, 16, 63, 0}
    QV_AT(0x014882) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x014888) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, EMBLEM));        /*~ move.w $10EAEE,(a0)+ */
    QV_AT(0x01488E) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x014892) SET_DW(1, qv_move<uint16_t>(c, 512));                         /*~ move.w #512,d1 */
    QV_AT(0x014896) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_X), DW(1)));  /*~ add.w $902702,d1 */
    QV_AT(0x01489C) qv_move_postinc<uint16_t>(rt, 0, DW(1));                      /*~ move.w d1,(a0)+ */
    QV_AT(0x01489E) SET_DW(1, qv_move<uint16_t>(c, 102));                         /*~ move.w #102,d1 */
    QV_AT(0x0148A2) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_Y), DW(1)));  /*~ add.w $902704,d1 */
    QV_AT(0x0148A8) qv_move_postinc<uint16_t>(rt, 0, DW(1));                      /*~ move.w d1,(a0)+ */
    QV_AT(0x0148AA) qv_move_postinc<uint16_t>(rt, 0, 16);                         /*~ move.w #16,(a0)+ */
    QV_AT(0x0148AE) qv_move_postinc<uint16_t>(rt, 0, 16);                         /*~ move.w #16,(a0)+ */
    QV_AT(0x0148B2) qv_move_postinc<uint16_t>(rt, 0, 63);                         /*~ move.w #63,(a0)+ */
    QV_AT(0x0148B6) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x0148BA, lba)
    QV_AT(0x0148D8) QV_RTS(0x0148D8);                                             // rts
    QV_END(slave_arena_emblem)
}

uint32_t slave_pointer_dot_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0149F6)
    // step: {shape, 0, x, y, width, height, 63, 0} from the dot words, no offsets
    QV_AT(0x0149F6) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x0149FC) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, DOT_SHAPE));     /*~ move.w $10EAE0,(a0)+ */
    QV_AT(0x014A02) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x014A06) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, DOT_X));         /*~ move.w $10EADC,(a0)+ */
    QV_AT(0x014A0C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, DOT_Y));         /*~ move.w $10EADE,(a0)+ */
    QV_AT(0x014A12) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, DOT_WIDTH));     /*~ move.w $10EAE2,(a0)+ */
    QV_AT(0x014A18) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, DOT_HEIGHT));    /*~ move.w $10EAE4,(a0)+ */
    QV_AT(0x014A1E) qv_move_postinc<uint16_t>(rt, 0, 63);                         /*~ move.w #63,(a0)+ */
    QV_AT(0x014A22) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x014A26, l26)
    QV_AT(0x014A44) QV_RTS(0x014A44);                                             // rts
    QV_END(slave_pointer_dot_sprite)
}

namespace {

#define SIGHT_TAIL_CASES(B) (B), (B) + 6, (B) + 12, (B) + 18, (B) + 24
const uint32_t marker_cases[] = {
    0x014402, 0x014406, 0x01440A, 0x01440E, 0x014414, 0x01441A, 0x01441E, 0x014420, 0x014422,
    0x014428, 0x01442E, 0x014434, SIGHT_TAIL_CASES(0x014438), 0x014456, 0x01445C, 0x014460,
    0x014468, 0x01446C, 0x014474, 0x014478, 0x014480, 0x014488, 0x01448C, 0x014490, 0x014496,
    0x01449A, 0x01449E, 0x0144A0, 0x0144A2, 0x0144A6, 0x0144AA, 0x0144AE, SIGHT_TAIL_CASES(0x0144B2),
    0x0144D0, 0x0144D6, 0x0144DE};
const uint32_t part_cases[] = {0x0144E0, 0x0144E4};
const uint32_t arrow_cases[] = {0x01470C, 0x014712, 0x014716, 0x014718, 0x01471C, 0x014720, 0x014726, 0x014728,
                                0x01472C, 0x014732, 0x014736, 0x01473C, 0x014740, 0x014746, 0x01474C, 0x014752,
                                0x014756, 0x01475C, 0x014762, 0x014768, 0x01476C, 0x014770,
                                SIGHT_TAIL_CASES(0x014774), 0x014792, 0x014798, 0x0147A0};
const uint32_t frame_cases[] = {0x0147E0, 0x0147E4, 0x0147E8, 0x0147EC, 0x0147EE, 0x0147F2, 0x0147FA, 0x0147FE,
                                0x014802, 0x014806, 0x01480C, 0x014810, 0x014814, 0x01481A, 0x01481C, 0x014820,
                                0x014824, 0x01482A, 0x01482C, 0x014830, 0x014836, 0x014838, 0x01483A, 0x01483C,
                                0x014840, SIGHT_TAIL_CASES(0x014844), 0x014862, 0x014866};
const uint32_t emblem_cases[] = {0x01486C, 0x014872, 0x014874, 0x014878, 0x01487A, 0x014882, 0x014888, 0x01488E,
                                 0x014892, 0x014896, 0x01489C, 0x01489E, 0x0148A2, 0x0148A8, 0x0148AA, 0x0148AE,
                                 0x0148B2, 0x0148B6, SIGHT_TAIL_CASES(0x0148BA), 0x0148D8};
const uint32_t dot_cases[] = {0x0149F6, 0x0149FC, 0x014A02, 0x014A06, 0x014A0C, 0x014A12, 0x014A18, 0x014A1E,
                              0x014A22, SIGHT_TAIL_CASES(0x014A26), 0x014A44};
#undef SIGHT_TAIL_CASES

}  // namespace

extern const qv_fn_desc slave_sight_parts_fns[] = {
    {"slave_sight_marker", 0x014402, 0x0144DE, 44, slave_sight_marker, marker_cases, std::size(marker_cases)},
    {"slave_sight_part_144e0", 0x0144E0, 0x0144E4, 2, slave_sight_part_144e0, part_cases, std::size(part_cases)},
    {"slave_turn_arrow", 0x01470C, 0x0147A0, 30, slave_turn_arrow, arrow_cases, std::size(arrow_cases)},
    {"slave_sight_frame", 0x0147E0, 0x014866, 32, slave_sight_frame, frame_cases, std::size(frame_cases)},
    {"slave_arena_emblem", 0x01486C, 0x0148D8, 24, slave_arena_emblem, emblem_cases, std::size(emblem_cases)},
    {"slave_pointer_dot_sprite", 0x0149F6, 0x014A44, 15, slave_pointer_dot_sprite, dot_cases,
     std::size(dot_cases)},
};
extern const uint32_t slave_sight_parts_fns_n = std::size(slave_sight_parts_fns);
