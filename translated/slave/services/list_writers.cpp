// The direct sprite-list writers: routines that append 8-word entries to the
// frame's sprite list themselves, without the shake offsets of the sprite
// entry routine, and the nine one-instruction routines at 0xCA9A-0xCAAA.
//
// slave_sprite_batch (0xE272) writes D7 + 1 entries from its registers (the
// list pointers come in A0 and A4, the entry number in D6; shapes are the
// 16-bit sums of the word lists at A2 and A3, positions the word pairs at
// A1; D5 goes into words 1 and 7). It checks nothing, not even the count.
// slave_char_column_e2a8 (0xE2A8) draws the 28 bytes of the ROM string
// 0xE6D2 as 8 x 16 sprites at x 272 from y 64 down (y kept in 0x10DAC8);
// slave_sprite_column_e312 and slave_sprite_column_e372 draw one shape N
// times down a column (y kept in 0x10DACA). None has a direct caller.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t LIST_ENTRY = 0x109000, LIST_LINK = 0x109004, LIST_COUNT = 0x109008;
constexpr uint32_t COLUMN_Y_A = 0x10DAC8, COLUMN_Y_B = 0x10DACA;

// move.w <v>,(a0)+
inline void put_word(qv_rt& rt, uint16_t v) { qv_move_postinc<uint16_t>(rt, 0, v); }

}  // namespace

uint32_t slave_sprite_batch(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E272)
    QV_AT(0x00E272) qv_wr<uint8_t>(rt, A(0), qv_or<uint8_t>(c, 8, qv_rd<uint8_t>(rt, A(0))));   /*~ ori.b #8,(a0) */
    // step: one entry per round, D7 + 1 rounds
    QV_AT(0x00E276) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                    SET_A(2, A(2) + 2);                                                   /*~ move.w (a2)+,d0 */
    QV_AT(0x00E278) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3))));
                    SET_A(3, A(3) + 2);                                                   /*~ move.w (a3)+,d1 */
    QV_AT(0x00E27A) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                         /*~ add.w d1,d0 */
    QV_AT(0x00E27C) put_word(rt, DW(0));                                                  /*~ move.w d0,(a0)+ */
    QV_AT(0x00E27E) put_word(rt, DW(5));                                                  /*~ move.w d5,(a0)+ */
    QV_AT(0x00E280) put_word(rt, qv_rd<uint16_t>(rt, A(1)));
                    SET_A(1, A(1) + 2);                                                   /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x00E282) put_word(rt, qv_rd<uint16_t>(rt, A(1)));
                    SET_A(1, A(1) + 2);                                                   /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x00E284) put_word(rt, DW(2));                                                  /*~ move.w d2,(a0)+ */
    QV_AT(0x00E286) put_word(rt, DW(3));                                                  /*~ move.w d3,(a0)+ */
    QV_AT(0x00E288) put_word(rt, DW(4));                                                  /*~ move.w d4,(a0)+ */
    QV_AT(0x00E28A) put_word(rt, DW(5));                                                  /*~ move.w d5,(a0)+ */
    QV_AT(0x00E28C) qv_move_postinc<uint16_t>(rt, 4, DW(6));                              /*~ move.w d6,(a4)+ */
    QV_AT(0x00E28E) SET_DW(6, qv_add<uint16_t>(c, 1, DW(6)));                             /*~ addq.w #1,d6 */
    QV_AT(0x00E290) QV_DBCC(QV_CC_F, 7, 0x00E290, 0x00E276);                              /*~ dbf d7,$E276 */
    // step: the list's count and pointers
    QV_AT(0x00E294) qv_wr<uint16_t>(rt, LIST_COUNT, qv_move<uint16_t>(c, DW(6)));         /*~ move.w d6,$109008 */
    QV_AT(0x00E29A) qv_wr<uint32_t>(rt, LIST_ENTRY, qv_move<uint32_t>(c, A(0)));          /*~ move.l a0,$109000 */
    QV_AT(0x00E2A0) qv_wr<uint32_t>(rt, LIST_LINK, qv_move<uint32_t>(c, A(4)));           /*~ move.l a4,$109004 */
    QV_AT(0x00E2A6) QV_RTS(0x00E2A6);                                                     // rts
    QV_END(slave_sprite_batch)
}

uint32_t slave_char_column_e2a8(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E2A8)
    QV_AT(0x00E2A8) SET_A(0, qv_rd<uint32_t>(rt, LIST_ENTRY));                            /*~ movea.l $109000,a0 */
    QV_AT(0x00E2AE) SET_A(1, qv_rd<uint32_t>(rt, LIST_LINK));                             /*~ movea.l $109004,a1 */
    QV_AT(0x00E2B4) SET_A(2, 0x00E6D2);                                                   /*~ lea $E6D2(pc),a2 */
    QV_AT(0x00E2B8)                                                                       /*~ nop */
    QV_AT(0x00E2BA) qv_move_at<uint16_t>(rt, COLUMN_Y_A, 64);                             /*~ move.w #64,$10DAC8 */
    QV_AT(0x00E2C2) SET_DW(7, qv_move<uint16_t>(c, 27));                                  /*~ move.w #27,d7 */
    // step: one 8 x 16 sprite per string byte, 16 lines apart
    QV_AT(0x00E2C6) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(2))));
                    SET_A(2, A(2) + 1);                                                   /*~ move.b (a2)+,d0 */
    QV_AT(0x00E2C8) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));                       /*~ andi.w #$FF,d0 */
    QV_AT(0x00E2CC) put_word(rt, DW(0));                                                  /*~ move.w d0,(a0)+ */
    QV_AT(0x00E2CE) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x00E2D2) put_word(rt, 272);                                                    /*~ move.w #272,(a0)+ */
    QV_AT(0x00E2D6) put_word(rt, qv_rd<uint16_t>(rt, COLUMN_Y_A));                        /*~ move.w $10DAC8,(a0)+ */
    QV_AT(0x00E2DC) put_word(rt, 8);                                                      /*~ move.w #8,(a0)+ */
    QV_AT(0x00E2E0) put_word(rt, 16);                                                     /*~ move.w #16,(a0)+ */
    QV_AT(0x00E2E4) put_word(rt, 63);                                                     /*~ move.w #63,(a0)+ */
    QV_AT(0x00E2E8) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x00E2EC) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, LIST_COUNT));    /*~ move.w $109008,(a1)+ */
    QV_AT(0x00E2F2) qv_addi_at<uint16_t>(rt, 1, LIST_COUNT);                              /*~ addq.w #1,$109008 */
    QV_AT(0x00E2F8) qv_addi_at<uint16_t>(rt, 16, COLUMN_Y_A);                             /*~ addi.w #16,$10DAC8 */
    QV_AT(0x00E300) QV_DBCC(QV_CC_F, 7, 0x00E300, 0x00E2C6);                              /*~ dbf d7,$E2C6 */
    QV_AT(0x00E304) qv_wr<uint32_t>(rt, LIST_ENTRY, qv_move<uint32_t>(c, A(0)));          /*~ move.l a0,$109000 */
    QV_AT(0x00E30A) qv_wr<uint32_t>(rt, LIST_LINK, qv_move<uint32_t>(c, A(1)));           /*~ move.l a1,$109004 */
    QV_AT(0x00E310) QV_RTS(0x00E310);                                                     // rts
    QV_END(slave_char_column_e2a8)
}

// ---- the two columns of one shape -------------------------------------------------
struct column_desc {
    uint32_t base;
    uint16_t count, shape, x, y0, step, height, attr;
};
constexpr column_desc column_e312{0x00E312, 10, 83, 296, 80, 44, 48, 63};
constexpr column_desc column_e372{0x00E372, 2, 1115, 280, 160, 256, 256, 62};

template <const column_desc& K>
uint32_t slave_sprite_column(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.base)
    QV_ATL(K.base + 0, l0) SET_A(0, qv_rd<uint32_t>(rt, LIST_ENTRY));                     /*~ movea.l $109000,a0 */
    QV_ATL(K.base + 6, l6) SET_A(1, qv_rd<uint32_t>(rt, LIST_LINK));                      /*~ movea.l $109004,a1 */
    QV_ATL(K.base + 12, l12) qv_move_at<uint16_t>(rt, COLUMN_Y_B, K.y0);                  /*~ move.w #Y0,$10DACA */
    QV_ATL(K.base + 20, l20) SET_DW(7, qv_move<uint16_t>(c, uint16_t(K.count - 1)));      /*~ move.w #N-1,d7 */
    // step: N sprites of one shape, STEP lines apart
    QV_ATL(K.base + 24, l24) put_word(rt, K.shape);                                       /*~ move.w #S,(a0)+ */
    QV_ATL(K.base + 28, l28) put_word(rt, 0);                                             /*~ move.w #0,(a0)+ */
    QV_ATL(K.base + 32, l32) put_word(rt, K.x);                                           /*~ move.w #X,(a0)+ */
    QV_ATL(K.base + 36, l36) put_word(rt, qv_rd<uint16_t>(rt, COLUMN_Y_B));               /*~ move.w $10DACA,(a0)+ */
    QV_ATL(K.base + 42, l42) put_word(rt, 8);                                             /*~ move.w #8,(a0)+ */
    QV_ATL(K.base + 46, l46) put_word(rt, K.height);                                      /*~ move.w #H,(a0)+ */
    QV_ATL(K.base + 50, l50) put_word(rt, K.attr);                                        /*~ move.w #T,(a0)+ */
    QV_ATL(K.base + 54, l54) put_word(rt, 0);                                             /*~ move.w #0,(a0)+ */
    QV_ATL(K.base + 58, l58) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, LIST_COUNT));   /*~ move.w $109008,(a1)+ */
    QV_ATL(K.base + 64, l64) qv_addi_at<uint16_t>(rt, 1, LIST_COUNT);                     /*~ addq.w #1,$109008 */
    QV_ATL(K.base + 70, l70) qv_addi_at<uint16_t>(rt, K.step, COLUMN_Y_B);                /*~ addi.w #STEP,$10DACA */
    QV_ATL(K.base + 78, l78) QV_DBCCL(QV_CC_F, 7, K.base + 78, K.base + 24, l24);         /*~ dbf d7,+24 */
    QV_ATL(K.base + 82, l82) qv_wr<uint32_t>(rt, LIST_ENTRY, qv_move<uint32_t>(c, A(0))); /*~ move.l a0,$109000 */
    QV_ATL(K.base + 88, l88) qv_wr<uint32_t>(rt, LIST_LINK, qv_move<uint32_t>(c, A(1)));  /*~ move.l a1,$109004 */
    QV_ATL(K.base + 94, l94) QV_RTS(K.base + 94);                                         // rts
    QV_END((slave_sprite_column<K>))
}

// ---- nine routines of one rts -------------------------------------------------------
template <uint32_t AT>
uint32_t slave_rts_one(uint32_t pc) {
    QV_BEGIN(qvs_rt, AT)
    QV_ATL(AT, l0) QV_RTS(AT);                                                            // rts
    QV_END((slave_rts_one<AT>))
}

namespace {
const uint32_t slave_sprite_batch_cases[] = {
    0x00E272, 0x00E276, 0x00E278, 0x00E27A, 0x00E27C, 0x00E27E, 0x00E280, 0x00E282,
    0x00E284, 0x00E286, 0x00E288, 0x00E28A, 0x00E28C, 0x00E28E, 0x00E290, 0x00E294,
    0x00E29A, 0x00E2A0, 0x00E2A6,
};
const uint32_t slave_char_column_e2a8_cases[] = {
    0x00E2A8, 0x00E2AE, 0x00E2B4, 0x00E2B8, 0x00E2BA, 0x00E2C2, 0x00E2C6, 0x00E2C8,
    0x00E2CC, 0x00E2CE, 0x00E2D2, 0x00E2D6, 0x00E2DC, 0x00E2E0, 0x00E2E4, 0x00E2E8,
    0x00E2EC, 0x00E2F2, 0x00E2F8, 0x00E300, 0x00E304, 0x00E30A, 0x00E310,
};
}  // namespace
namespace {
template <const column_desc& K>
constexpr uint32_t column_cases[] = {K.base,      K.base + 6,  K.base + 12, K.base + 20, K.base + 24,
                                     K.base + 28, K.base + 32, K.base + 36, K.base + 42, K.base + 46,
                                     K.base + 50, K.base + 54, K.base + 58, K.base + 64, K.base + 70,
                                     K.base + 78, K.base + 82, K.base + 88, K.base + 94};
template <uint32_t AT>
constexpr uint32_t rts_cases[] = {AT};
template <uint32_t AT>
constexpr qv_fn_desc rts_desc(const char* name) {
    return {name, AT, AT, 1, slave_rts_one<AT>, rts_cases<AT>, 1};
}
}  // namespace

extern const qv_fn_desc slave_list_writers_fns[] = {
    rts_desc<0x00CA9A>("slave_rts_ca9a"),
    rts_desc<0x00CA9C>("slave_rts_ca9c"),
    rts_desc<0x00CA9E>("slave_rts_ca9e"),
    rts_desc<0x00CAA0>("slave_rts_caa0"),
    rts_desc<0x00CAA2>("slave_rts_caa2"),
    rts_desc<0x00CAA4>("slave_rts_caa4"),
    rts_desc<0x00CAA6>("slave_rts_caa6"),
    rts_desc<0x00CAA8>("slave_rts_caa8"),
    rts_desc<0x00CAAA>("slave_rts_caaa"),
    {"slave_sprite_batch", 0x00E272, 0x00E2A6, 19, slave_sprite_batch, slave_sprite_batch_cases,
     std::size(slave_sprite_batch_cases)},
    {"slave_char_column_e2a8", 0x00E2A8, 0x00E310, 23, slave_char_column_e2a8, slave_char_column_e2a8_cases,
     std::size(slave_char_column_e2a8_cases)},
    {"slave_sprite_column_e312", 0x00E312, 0x00E370, 19, slave_sprite_column<column_e312>,
     column_cases<column_e312>, std::size(column_cases<column_e312>)},
    {"slave_sprite_column_e372", 0x00E372, 0x00E3D0, 19, slave_sprite_column<column_e372>,
     column_cases<column_e372>, std::size(column_cases<column_e372>)},
};
extern const uint32_t slave_list_writers_fns_n = std::size(slave_list_writers_fns);
