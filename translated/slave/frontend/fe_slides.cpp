// Slide record sets A (0x10D376) and B (0x10D49C): nine 16-byte records
// {countdown, attribute, shape, x, y, width, height, target x} loaded from the
// ROM template 0x47AC, stepped by 16 towards their target x (stopping on it:
// the test is the sign bit of new x - target) and drawn as one sprite entry
// each, straight into the sprite list without the global offsets. Set B's
// routines are set A's instruction for instruction; its load takes the
// template address with one 32-bit lea.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t list_entry = 0x109000, list_link = 0x109004, list_count = 0x109008;
constexpr uint32_t slide_template = 0x0047AC;
constexpr uint32_t set_a = 0x10D376, set_b = 0x10D49C;

// One record: eight words (a0)+ to 0(a1) ... 14(a1), then the next record.
#define SLAVE_SLIDE_PASS(P)                                                                                   \
    QV_ATL(P + 0x00, lp00) qv_wr<uint16_t>(rt, A(1) + 0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));            \
                    SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,0(a1) */    \
    QV_ATL(P + 0x04, lp04) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));            \
                    SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,2(a1) */    \
    QV_ATL(P + 0x08, lp08) qv_wr<uint16_t>(rt, A(1) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));            \
                    SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,4(a1) */    \
    QV_ATL(P + 0x0C, lp0C) qv_wr<uint16_t>(rt, A(1) + 6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));            \
                    SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,6(a1) */    \
    QV_ATL(P + 0x10, lp10) qv_wr<uint16_t>(rt, A(1) + 8, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));            \
                    SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,8(a1) */    \
    QV_ATL(P + 0x14, lp14) qv_wr<uint16_t>(rt, A(1) + 10, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));           \
                    SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,10(a1) */   \
    QV_ATL(P + 0x18, lp18) qv_wr<uint16_t>(rt, A(1) + 12, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));           \
                    SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,12(a1) */   \
    QV_ATL(P + 0x1C, lp1C) qv_wr<uint16_t>(rt, A(1) + 14, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));           \
                    SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,14(a1) */   \
    QV_ATL(P + 0x20, lp20) SET_A(1, A(1) + 16);                                          /*~ lea 16(a1),a1 */         \
    QV_ATL(P + 0x24, lp24) QV_DBCCL(QV_CC_F, 7, P + 0x24, P, lp00);                             /* dbra d7,pass */           \
    QV_ATL(P + 0x28, lp28) QV_RTS(P + 0x28);                                             /* rts */

uint32_t slave_slide_init_a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0045BE)
    QV_AT(0x0045BE) SET_A(0, slide_template);                 // lea $47AC.w,a0
    QV_AT(0x0045C2)                                           /*~ nop */
    QV_AT(0x0045C4) SET_A(1, set_a);                          // lea $10D376.l,a1
    QV_AT(0x0045CA) SET_DW(7, qv_move<uint16_t>(c, 8));       /*~ move.w #8,d7 */
    SLAVE_SLIDE_PASS(0x0045CE)
    QV_END(slave_slide_init_a)
}

uint32_t slave_slide_init_b(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004A0E)
    QV_AT(0x004A0E) SET_A(0, slide_template);                 // lea $47AC.l,a0
    QV_AT(0x004A14) SET_A(1, set_b);                          // lea $10D49C.l,a1
    QV_AT(0x004A1A) SET_DW(7, qv_move<uint16_t>(c, 8));       /*~ move.w #8,d7 */
    SLAVE_SLIDE_PASS(0x004A1E)
    QV_END(slave_slide_init_b)
}
#undef SLAVE_SLIDE_PASS

// x - 16, stopping on the target when the difference turns negative.
template <uint32_t E>
uint32_t slave_slide_down(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 6)));   /*~ move.w 6(a0),d0 */
    QV_ATL(E + 0x04, l04) SET_DW(0, qv_sub<uint16_t>(c, 16, DW(0)));                        /*~ subi.w #16,d0 */
    QV_ATL(E + 0x08, l08) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 14), DW(0));       /*~ cmp.w 14(a0),d0 */
    QV_ATL(E + 0x0C, l0c) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x0C, E + 0x16, l16);           /*~ bmi.w +16 */
    QV_ATL(E + 0x10, l10) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,6(a0) */
    QV_ATL(E + 0x14, l14) QV_RTS(E + 0x14);                                                 // rts
    QV_ATL(E + 0x16, l16)
    qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 14)));    /*~ move.w 14(a0),6(a0) */
    QV_ATL(E + 0x1C, l1c) QV_RTS(E + 0x1C);                                                 // rts
    QV_END(slave_slide_down<E>)
}

// x + 16, stopping on the target once the difference is no longer negative.
template <uint32_t E>
uint32_t slave_slide_up(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 6)));   /*~ move.w 6(a0),d0 */
    QV_ATL(E + 0x04, l04) SET_DW(0, qv_add<uint16_t>(c, 16, DW(0)));                        /*~ addi.w #16,d0 */
    QV_ATL(E + 0x08, l08) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 14), DW(0));       /*~ cmp.w 14(a0),d0 */
    QV_ATL(E + 0x0C, l0c) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x0C, E + 0x18, l18);           /*~ bmi.w +18 */
    QV_ATL(E + 0x10, l10)
    qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 14)));    /*~ move.w 14(a0),6(a0) */
    QV_ATL(E + 0x16, l16) QV_RTS(E + 0x16);                                                 // rts
    QV_ATL(E + 0x18, l18) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,6(a0) */
    QV_ATL(E + 0x1C, l1c) QV_RTS(E + 0x1C);                                                 // rts
    QV_END(slave_slide_up<E>)
}

// The record at A0 as one entry {shape, 0, x, y, width, height, attribute, 0}.
template <uint32_t E>
uint32_t slave_slide_draw(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_A(2, qv_rd<uint32_t>(rt, list_entry));                        /*~ movea.l $109000.l,a2 */
    QV_ATL(E + 0x06, l06) SET_A(1, qv_rd<uint32_t>(rt, list_link));                         /*~ movea.l $109004.l,a1 */
    QV_ATL(E + 0x0C, l0c) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 4)));
                          SET_A(2, A(2) + 2);                                               /*~ move.w 4(a0),(a2)+ */
    QV_ATL(E + 0x10, l10) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0));
                          SET_A(2, A(2) + 2);                                               /*~ move.w #0,(a2)+ */
    QV_ATL(E + 0x14, l14) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 6)));
                          SET_A(2, A(2) + 2);                                               /*~ move.w 6(a0),(a2)+ */
    QV_ATL(E + 0x18, l18) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 8)));
                          SET_A(2, A(2) + 2);                                               /*~ move.w 8(a0),(a2)+ */
    QV_ATL(E + 0x1C, l1c) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 10)));
                          SET_A(2, A(2) + 2);                                               /*~ move.w 10(a0),(a2)+ */
    QV_ATL(E + 0x20, l20) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 12)));
                          SET_A(2, A(2) + 2);                                               /*~ move.w 12(a0),(a2)+ */
    QV_ATL(E + 0x24, l24) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));
                          SET_A(2, A(2) + 2);                                               /*~ move.w 2(a0),(a2)+ */
    QV_ATL(E + 0x28, l28) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0));
                          SET_A(2, A(2) + 2);                                               /*~ move.w #0,(a2)+ */
    QV_ATL(E + 0x2C, l2c) qv_wr<uint16_t>(rt, A(1), qv_load_at<uint16_t>(rt, list_count));
                          SET_A(1, A(1) + 2);                                               /*~ move.w $109008.l,(a1)+ */
    QV_ATL(E + 0x32, l32) qv_addi_at<uint16_t>(rt, 1, list_count);                          /*~ addq.w #1,$109008.l */
    QV_ATL(E + 0x38, l38) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(2)));      /*~ move.l a2,$109000.l */
    QV_ATL(E + 0x3E, l3e) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(1)));       /*~ move.l a1,$109004.l */
    QV_ATL(E + 0x44, l44) QV_RTS(E + 0x44);                                                 // rts
    QV_END(slave_slide_draw<E>)
}

#define SLAVE_SLIDE_PASS_CASES(P)                                                                       \
    P + 0x00, P + 0x04, P + 0x08, P + 0x0C, P + 0x10, P + 0x14, P + 0x18, P + 0x1C, P + 0x20, P + 0x24, \
        P + 0x28
const uint32_t slave_slide_init_a_cases[] = {0x0045BE, 0x0045C2, 0x0045C4, 0x0045CA, SLAVE_SLIDE_PASS_CASES(0x0045CE)};
const uint32_t slave_slide_init_b_cases[] = {0x004A0E, 0x004A14, 0x004A1A, SLAVE_SLIDE_PASS_CASES(0x004A1E)};
#undef SLAVE_SLIDE_PASS_CASES
template <uint32_t E>
constexpr uint32_t down_cases[] = {E + 0x00, E + 0x04, E + 0x08, E + 0x0C, E + 0x10, E + 0x14, E + 0x16, E + 0x1C};
template <uint32_t E>
constexpr uint32_t up_cases[] = {E + 0x00, E + 0x04, E + 0x08, E + 0x0C, E + 0x10, E + 0x16, E + 0x18, E + 0x1C};
template <uint32_t E>
constexpr uint32_t draw_cases[] = {E + 0x00, E + 0x06, E + 0x0C, E + 0x10, E + 0x14, E + 0x18, E + 0x1C, E + 0x20,
                                   E + 0x24, E + 0x28, E + 0x2C, E + 0x32, E + 0x38, E + 0x3E, E + 0x44};

}  // namespace

extern const qv_fn_desc slave_fe_slides_fns[] = {
    {"slave_slide_init_a", 0x0045BE, 0x0045F6, 15, slave_slide_init_a, slave_slide_init_a_cases,
     std::size(slave_slide_init_a_cases)},
    {"slave_slide_down_a", 0x004654, 0x004670, 8, slave_slide_down<0x004654>, down_cases<0x004654>,
     std::size(down_cases<0x004654>)},
    {"slave_slide_up_a", 0x004672, 0x00468E, 8, slave_slide_up<0x004672>, up_cases<0x004672>,
     std::size(up_cases<0x004672>)},
    {"slave_slide_draw_a", 0x004690, 0x0046D4, 15, slave_slide_draw<0x004690>, draw_cases<0x004690>,
     std::size(draw_cases<0x004690>)},
    {"slave_slide_init_b", 0x004A0E, 0x004A46, 14, slave_slide_init_b, slave_slide_init_b_cases,
     std::size(slave_slide_init_b_cases)},
    {"slave_slide_down_b", 0x004C80, 0x004C9C, 8, slave_slide_down<0x004C80>, down_cases<0x004C80>,
     std::size(down_cases<0x004C80>)},
    {"slave_slide_up_b", 0x004C9E, 0x004CBA, 8, slave_slide_up<0x004C9E>, up_cases<0x004C9E>,
     std::size(up_cases<0x004C9E>)},
    {"slave_slide_draw_b", 0x004CBC, 0x004D00, 15, slave_slide_draw<0x004CBC>, draw_cases<0x004CBC>,
     std::size(draw_cases<0x004CBC>)},
};
extern const uint32_t slave_fe_slides_fns_n = std::size(slave_fe_slides_fns);
