// The fading colour table slave_fade_colours (work RAM 0x101300-0x1013A4):
// 55 colours of three bytes (red, green, blue) that the vertical blank copies
// into the palette while 0x901BD4 is set.
//
// slave_init_101300 (0x94A2) copies the base colours from ROM (red and green
// pairs at 0x94C4, blue bytes at 0x9532). slave_fade_101300 (0x9408) computes
// step v = 0x901BD6 - 210 of the fade: every component c becomes
// c + (f (255 - c) + 0x8000) >> 16 with the factor f = the word 0x956A + 2v;
// from step 58 on (bit 15 of v - 58 clear) every byte is 0xFF. Below 210 it
// reads a factor in front of the table, as the program does (its caller
// never asks for it).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t FADE_COLOURS = 0x101300, BASE_RG = 0x0094C4, BASE_B = 0x009532, FACTORS = 0x00956A;

// neg.b Dn
inline void neg_byte(qv_cpu& c, int n) { qv_set_d<uint8_t>(c, n, qv_neg<uint8_t>(c, qv_d<uint8_t>(c, n))); }
// mulu.w d0,Dn
inline void mulu_d0(qv_cpu& c, int n) { qv_set_d<uint32_t>(c, n, qv_mulu(c, qv_d<uint16_t>(c, 0), qv_d<uint16_t>(c, n))); }
// addi.l #$8000,Dn
inline void round_up(qv_cpu& c, int n) { qv_set_d<uint32_t>(c, n, qv_add<uint32_t>(c, 0x8000, qv_d(c, n))); }
// swap Dn
inline void swap_halves(qv_cpu& c, int n) { qv_set_d<uint32_t>(c, n, qv_swap(c, qv_d(c, n))); }
// add.b (An)+,Dn
inline void add_base(qv_rt& rt, int n, int an) {
    qv_cpu& c = *rt.cpu;
    qv_set_d<uint8_t>(c, n, qv_add<uint8_t>(c, qv_rd<uint8_t>(rt, qv_a(c, an)), qv_d<uint8_t>(c, n)));
    qv_set_a(c, an, qv_a(c, an) + 1);
}
// move.b (As)+,(Ad)+
inline void copy_byte(qv_rt& rt, int as, int ad) {
    qv_cpu& c = *rt.cpu;
    qv_wr<uint8_t>(rt, qv_a(c, ad), qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, qv_a(c, as))));
    qv_set_a(c, as, qv_a(c, as) + 1);
    qv_set_a(c, ad, qv_a(c, ad) + 1);
}

}  // namespace

uint32_t slave_fade_101300(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009408)
    QV_AT(0x009408) SET_A(1, BASE_RG);                                                    /*~ lea $94C4(pc),a1 */
    QV_AT(0x00940C)                                                                       /*~ nop */
    QV_AT(0x00940E) SET_A(2, BASE_B);                                                     /*~ lea $9532(pc),a2 */
    QV_AT(0x009412)                                                                       /*~ nop */
    QV_AT(0x009414) SET_A(4, FADE_COLOURS);                                               /*~ movea.l #$101300,a4 */
    // step: the step number; 58 or more (as the sign of the 16-bit difference) is all white
    QV_AT(0x00941A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901BD6));                        /*~ move.w $901BD6,d0 */
    QV_AT(0x009420) SET_DW(0, qv_sub<uint16_t>(c, 210, DW(0)));                           /*~ subi.w #210,d0 */
    QV_AT(0x009424) qv_cmp<uint16_t>(c, 58, DW(0));                                       /*~ cmpi.w #58,d0 */
    QV_AT(0x009428) QV_BCC(qv_cond(c, QV_CC_PL), 0x009428, 0x00948C);                     /*~ bpl.w $948C */
    QV_AT(0x00942C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_AT(0x00942E) SET_A(3, FACTORS);                                                    /*~ lea $956A(pc),a3 */
    QV_AT(0x009432)                                                                       /*~ nop */
    QV_AT(0x009434) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 0, D(0), true))));   /*~ move.w 0(a3,d0.w),d0 */
    QV_AT(0x009438) SET_DW(7, qv_move<uint16_t>(c, 54));                                  /*~ move.w #54,d7 */
    // step: per colour: each component moved towards 255 by the factor, rounded
    QV_AT(0x00943C) SET_D(1, qv_moveq(c, 0));                                             /*~ moveq #0,d1 */
    QV_AT(0x00943E) SET_D(2, qv_moveq(c, 0));                                             /*~ moveq #0,d2 */
    QV_AT(0x009440) SET_D(3, qv_moveq(c, 0));                                             /*~ moveq #0,d3 */
    QV_AT(0x009442) SET_DB(1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(1))));             /*~ move.b (a1),d1 */
    QV_AT(0x009444) neg_byte(c, 1);                                                       /*~ neg.b d1 */
    QV_AT(0x009446) SET_DB(1, qv_add<uint8_t>(c, 0xFF, DB(1)));                           /*~ addi.b #$FF,d1 */
    QV_AT(0x00944A) SET_DB(2, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(1) + 1)));         /*~ move.b 1(a1),d2 */
    QV_AT(0x00944E) neg_byte(c, 2);                                                       /*~ neg.b d2 */
    QV_AT(0x009450) SET_DB(2, qv_add<uint8_t>(c, 0xFF, DB(2)));                           /*~ addi.b #$FF,d2 */
    QV_AT(0x009454) SET_DB(3, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(2))));             /*~ move.b (a2),d3 */
    QV_AT(0x009456) neg_byte(c, 3);                                                       /*~ neg.b d3 */
    QV_AT(0x009458) SET_DB(3, qv_sub<uint8_t>(c, 1, DB(3)));                              /*~ subi.b #1,d3 */
    QV_AT(0x00945C) mulu_d0(c, 1);                                                        /*~ mulu.w d0,d1 */
    QV_AT(0x00945E) round_up(c, 1);                                                       /*~ addi.l #$8000,d1 */
    QV_AT(0x009464) swap_halves(c, 1);                                                    /*~ swap d1 */
    QV_AT(0x009466) add_base(rt, 1, 1);                                                   /*~ add.b (a1)+,d1 */
    QV_AT(0x009468) mulu_d0(c, 2);                                                        /*~ mulu.w d0,d2 */
    QV_AT(0x00946A) round_up(c, 2);                                                       /*~ addi.l #$8000,d2 */
    QV_AT(0x009470) swap_halves(c, 2);                                                    /*~ swap d2 */
    QV_AT(0x009472) add_base(rt, 2, 1);                                                   /*~ add.b (a1)+,d2 */
    QV_AT(0x009474) mulu_d0(c, 3);                                                        /*~ mulu.w d0,d3 */
    QV_AT(0x009476) round_up(c, 3);                                                       /*~ addi.l #$8000,d3 */
    QV_AT(0x00947C) swap_halves(c, 3);                                                    /*~ swap d3 */
    QV_AT(0x00947E) add_base(rt, 3, 2);                                                   /*~ add.b (a2)+,d3 */
    QV_AT(0x009480) qv_move_postinc<uint8_t>(rt, 4, DB(1));                               /*~ move.b d1,(a4)+ */
    QV_AT(0x009482) qv_move_postinc<uint8_t>(rt, 4, DB(2));                               /*~ move.b d2,(a4)+ */
    QV_AT(0x009484) qv_move_postinc<uint8_t>(rt, 4, DB(3));                               /*~ move.b d3,(a4)+ */
    QV_AT(0x009486) QV_DBCC(QV_CC_F, 7, 0x009486, 0x00943C);                              /*~ dbf d7,$943C */
    QV_AT(0x00948A) QV_RTS(0x00948A);                                                     // rts
    // step: white: 165 bytes of 0xFF
    QV_AT(0x00948C) SET_DW(7, qv_move<uint16_t>(c, 54));                                  /*~ move.w #54,d7 */
    QV_AT(0x009490) qv_move_postinc<uint8_t>(rt, 4, 0xFF);                                /*~ move.b #$FF,(a4)+ */
    QV_AT(0x009494) qv_move_postinc<uint8_t>(rt, 4, 0xFF);                                /*~ move.b #$FF,(a4)+ */
    QV_AT(0x009498) qv_move_postinc<uint8_t>(rt, 4, 0xFF);                                /*~ move.b #$FF,(a4)+ */
    QV_AT(0x00949C) QV_DBCC(QV_CC_F, 7, 0x00949C, 0x009490);                              /*~ dbf d7,$9490 */
    QV_AT(0x0094A0) QV_RTS(0x0094A0);                                                     // rts
    QV_END(slave_fade_101300)
}

uint32_t slave_init_101300(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0094A2)
    QV_AT(0x0094A2) SET_A(0, BASE_RG);                                                    /*~ lea $94C4(pc),a0 */
    QV_AT(0x0094A6)                                                                       /*~ nop */
    QV_AT(0x0094A8) SET_A(1, BASE_B);                                                     /*~ lea $9532(pc),a1 */
    QV_AT(0x0094AC)                                                                       /*~ nop */
    QV_AT(0x0094AE) SET_A(2, FADE_COLOURS);                                               /*~ movea.l #$101300,a2 */
    QV_AT(0x0094B4) SET_DW(7, qv_move<uint16_t>(c, 54));                                  /*~ move.w #54,d7 */
    QV_AT(0x0094B8) copy_byte(rt, 0, 2);                                                  /*~ move.b (a0)+,(a2)+ */
    QV_AT(0x0094BA) copy_byte(rt, 0, 2);                                                  /*~ move.b (a0)+,(a2)+ */
    QV_AT(0x0094BC) copy_byte(rt, 1, 2);                                                  /*~ move.b (a1)+,(a2)+ */
    QV_AT(0x0094BE) QV_DBCC(QV_CC_F, 7, 0x0094BE, 0x0094B8);                              /*~ dbf d7,$94B8 */
    QV_AT(0x0094C2) QV_RTS(0x0094C2);                                                     // rts
    QV_END(slave_init_101300)
}

namespace {
const uint32_t slave_fade_101300_cases[] = {
    0x009408, 0x00940C, 0x00940E, 0x009412, 0x009414, 0x00941A, 0x009420, 0x009424,
    0x009428, 0x00942C, 0x00942E, 0x009432, 0x009434, 0x009438, 0x00943C, 0x00943E,
    0x009440, 0x009442, 0x009444, 0x009446, 0x00944A, 0x00944E, 0x009450, 0x009454,
    0x009456, 0x009458, 0x00945C, 0x00945E, 0x009464, 0x009466, 0x009468, 0x00946A,
    0x009470, 0x009472, 0x009474, 0x009476, 0x00947C, 0x00947E, 0x009480, 0x009482,
    0x009484, 0x009486, 0x00948A, 0x00948C, 0x009490, 0x009494, 0x009498, 0x00949C,
    0x0094A0,
};
const uint32_t slave_init_101300_cases[] = {
    0x0094A2, 0x0094A6, 0x0094A8, 0x0094AC, 0x0094AE, 0x0094B4, 0x0094B8, 0x0094BA,
    0x0094BC, 0x0094BE, 0x0094C2,
};
}  // namespace

extern const qv_fn_desc slave_fade_colours_fns[] = {
    {"slave_fade_101300", 0x009408, 0x0094A0, 49, slave_fade_101300, slave_fade_101300_cases,
     std::size(slave_fade_101300_cases)},
    {"slave_init_101300", 0x0094A2, 0x0094C2, 11, slave_init_101300, slave_init_101300_cases,
     std::size(slave_init_101300_cases)},
};
extern const uint32_t slave_fade_colours_fns_n = std::size(slave_fade_colours_fns);
