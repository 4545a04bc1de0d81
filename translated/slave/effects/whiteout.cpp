// The white-out palette fade of the second burst.
//
// slave_whiteout_prepare (0x9992) turns 2 x 256 colours of the data ROM
// (R/G words from 0x8372F4 and 0x84F2F4, B bytes from 0x8374F4 and
// 0x84F4F4) and 15 single colours (0x400 / 0x200 apart below 0x8372F4 /
// 0x8374F4) into 8.8 fixed-point values (component x 256) and increments
// ((255 - component) x 16). slave_whiteout_step (0x9AA4) adds the increments
// (every value becomes 0xFFFF once 14 steps are done), writes the values as
// palette-format buffers (R/G words at 0x109100 and 0x109A00, B bytes at
// 0x109500 and 0x109A1E) and sets the backdrop entry 0x900302 from the ROM
// sequence 0x9BC4 (index 0x109B00, held at 15). slave_data_9bc4 is that
// sequence, held as code that nothing runs.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t STEPS = 0x10D6FC, SEQ_INDEX = 0x109B00;

// neg.w Dn, then subi.w #$100,Dn: the component's distance to 255, x 256.
inline void neg_w(qv_cpu& c, int n) { qv_set_d<uint16_t>(c, n, qv_neg<uint16_t>(c, qv_d<uint16_t>(c, n))); }
inline void sub_100(qv_cpu& c, int n) { qv_set_d<uint16_t>(c, n, qv_sub<uint16_t>(c, 0x100, qv_d<uint16_t>(c, n))); }
// lsr.w #k,Dn
inline void lsr_w(qv_cpu& c, int n, int k) { qv_set_d<uint16_t>(c, n, qv_lsr<uint16_t>(c, qv_d<uint16_t>(c, n), uint32_t(k))); }
// lsl.w #8,Dn
inline void lsl_w8(qv_cpu& c, int n) { qv_set_d<uint16_t>(c, n, qv_lsl<uint16_t>(c, qv_d<uint16_t>(c, n), 8)); }
// andi.w #$FF00,Dn
inline void high_byte(qv_cpu& c, int n) { qv_set_d<uint16_t>(c, n, qv_and<uint16_t>(c, 0xFF00, qv_d<uint16_t>(c, n))); }
// move.w Dn,(An)+
inline void put_w(qv_rt& rt, int an, int n) { qv_move_postinc<uint16_t>(rt, an, qv_d<uint16_t>(*rt.cpu, n)); }

}  // namespace

// One colour of blocks 1 and 2 at B: the R/G word at (A2)+ and the B byte at
// (A3)+ into a value record at (A0)+ and an increment record at (A1)+.
#define WHITEOUT_COLOUR(B, P) \
    QV_ATL(B, P##_00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); SET_A(2, A(2) + 2); /*~ move.w (a2)+,d0 */ \
    QV_ATL(B + 0x02, P##_02) SET_DW(1, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,d1 */ \
    QV_ATL(B + 0x04, P##_04) high_byte(c, 0);                               /*~ andi.w #$FF00,d0 */ \
    QV_ATL(B + 0x08, P##_08) lsl_w8(c, 1);                                  /*~ lsl.w #8,d1 */ \
    QV_ATL(B + 0x0A, P##_0A) high_byte(c, 1);                               /*~ andi.w #$FF00,d1 */ \
    QV_ATL(B + 0x0E, P##_0E) SET_DB(2, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(3)))); SET_A(3, A(3) + 1); /*~ move.b (a3)+,d2 */ \
    QV_ATL(B + 0x10, P##_10) lsl_w8(c, 2);                                  /*~ lsl.w #8,d2 */ \
    QV_ATL(B + 0x12, P##_12) put_w(rt, 0, 0);                               /*~ move.w d0,(a0)+ */ \
    QV_ATL(B + 0x14, P##_14) put_w(rt, 0, 1);                               /*~ move.w d1,(a0)+ */ \
    QV_ATL(B + 0x16, P##_16) put_w(rt, 0, 2);                               /*~ move.w d2,(a0)+ */ \
    QV_ATL(B + 0x18, P##_18) neg_w(c, 0);                                   /*~ neg.w d0 */ \
    QV_ATL(B + 0x1A, P##_1A) sub_100(c, 0);                                 /*~ subi.w #$100,d0 */ \
    QV_ATL(B + 0x1E, P##_1E) neg_w(c, 1);                                   /*~ neg.w d1 */ \
    QV_ATL(B + 0x20, P##_20) sub_100(c, 1);                                 /*~ subi.w #$100,d1 */ \
    QV_ATL(B + 0x24, P##_24) neg_w(c, 2);                                   /*~ neg.w d2 */ \
    QV_ATL(B + 0x26, P##_26) sub_100(c, 2);                                 /*~ subi.w #$100,d2 */ \
    QV_ATL(B + 0x2A, P##_2A) lsr_w(c, 0, 4);                                /*~ lsr.w #4,d0 */ \
    QV_ATL(B + 0x2C, P##_2C) lsr_w(c, 1, 4);                                /*~ lsr.w #4,d1 */ \
    QV_ATL(B + 0x2E, P##_2E) lsr_w(c, 2, 4);                                /*~ lsr.w #4,d2 */ \
    QV_ATL(B + 0x30, P##_30) put_w(rt, 1, 0);                               /*~ move.w d0,(a1)+ */ \
    QV_ATL(B + 0x32, P##_32) put_w(rt, 1, 1);                               /*~ move.w d1,(a1)+ */ \
    QV_ATL(B + 0x34, P##_34) put_w(rt, 1, 2);                               /*~ move.w d2,(a1)+ */ \
    QV_ATL(B + 0x36, P##_36) QV_DBCCL(QV_CC_F, 7, B + 0x36, B, P##_00);     /*~ dbf d7,B */

uint32_t slave_whiteout_prepare(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009992)
    QV_AT(0x009992) qv_clr_at<uint16_t>(rt, STEPS);                                       /*~ clr.w $10D6FC */
    // step: block 1, 256 colours
    QV_AT(0x009998) SET_A(0, 0x10A100);                                                   /*~ movea.l #$10A100,a0 */
    QV_AT(0x00999E) SET_A(1, 0x10AD00);                                                   /*~ movea.l #$10AD00,a1 */
    QV_AT(0x0099A4) SET_A(2, 0x8372F4);                                                   /*~ movea.l #$8372F4,a2 */
    QV_AT(0x0099AA) SET_A(3, 0x8374F4);                                                   /*~ movea.l #$8374F4,a3 */
    QV_AT(0x0099B0) SET_DW(7, qv_move<uint16_t>(c, 255));                                 /*~ move.w #255,d7 */
    WHITEOUT_COLOUR(0x0099B4, block1)
    // step: block 2, 256 colours, on in the same tables
    QV_AT(0x0099EE) SET_A(2, 0x84F2F4);                                                   /*~ movea.l #$84F2F4,a2 */
    QV_AT(0x0099F4) SET_A(3, 0x84F4F4);                                                   /*~ movea.l #$84F4F4,a3 */
    QV_AT(0x0099FA) SET_DW(7, qv_move<uint16_t>(c, 255));                                 /*~ move.w #255,d7 */
    WHITEOUT_COLOUR(0x0099FE, block2)
    // step: block 3, 15 colours 0x400 / 0x200 apart going down
    QV_AT(0x009A38) SET_A(0, 0x8372F4);                                                   /*~ movea.l #$8372F4,a0 */
    QV_AT(0x009A3E) SET_A(3, 0x8374F4);                                                   /*~ movea.l #$8374F4,a3 */
    QV_AT(0x009A44) SET_A(1, 0x109800);                                                   /*~ movea.l #$109800,a1 */
    QV_AT(0x009A4A) SET_A(2, 0x109900);                                                   /*~ movea.l #$109900,a2 */
    QV_AT(0x009A50) SET_DW(7, qv_move<uint16_t>(c, 14));                                  /*~ move.w #14,d7 */
    QV_AT(0x009A54) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));           /*~ move.w (a0),d0 */
    QV_AT(0x009A56) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                               /*~ move.w d0,d1 */
    QV_AT(0x009A58) high_byte(c, 0);                                                      /*~ andi.w #$FF00,d0 */
    QV_AT(0x009A5C) lsl_w8(c, 1);                                                         /*~ lsl.w #8,d1 */
    QV_AT(0x009A5E) SET_DB(2, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(3))));             /*~ move.b (a3),d2 */
    QV_AT(0x009A60) lsl_w8(c, 2);                                                         /*~ lsl.w #8,d2 */
    QV_AT(0x009A62) put_w(rt, 1, 0);                                                      /*~ move.w d0,(a1)+ */
    QV_AT(0x009A64) put_w(rt, 1, 1);                                                      /*~ move.w d1,(a1)+ */
    QV_AT(0x009A66) put_w(rt, 1, 2);                                                      /*~ move.w d2,(a1)+ */
    QV_AT(0x009A68) neg_w(c, 0);                                                          /*~ neg.w d0 */
    QV_AT(0x009A6A) sub_100(c, 0);                                                        /*~ subi.w #$100,d0 */
    QV_AT(0x009A6E) neg_w(c, 1);                                                          /*~ neg.w d1 */
    QV_AT(0x009A70) sub_100(c, 1);                                                        /*~ subi.w #$100,d1 */
    QV_AT(0x009A74) neg_w(c, 2);                                                          /*~ neg.w d2 */
    QV_AT(0x009A76) sub_100(c, 2);                                                        /*~ subi.w #$100,d2 */
    QV_AT(0x009A7A) lsr_w(c, 0, 4);                                                       /*~ lsr.w #4,d0 */
    QV_AT(0x009A7C) lsr_w(c, 1, 4);                                                       /*~ lsr.w #4,d1 */
    QV_AT(0x009A7E) lsr_w(c, 2, 4);                                                       /*~ lsr.w #4,d2 */
    QV_AT(0x009A80) put_w(rt, 2, 0);                                                      /*~ move.w d0,(a2)+ */
    QV_AT(0x009A82) put_w(rt, 2, 1);                                                      /*~ move.w d1,(a2)+ */
    QV_AT(0x009A84) put_w(rt, 2, 2);                                                      /*~ move.w d2,(a2)+ */
    QV_AT(0x009A86) SET_A(0, A(0) - 0x400);                                               /*~ suba.l #$400,a0 */
    QV_AT(0x009A8C) SET_A(3, A(3) - 0x200);                                               /*~ suba.l #$200,a3 */
    QV_AT(0x009A92) QV_DBCC(QV_CC_F, 7, 0x009A92, 0x009A54);                              /*~ dbf d7,$9A54 */
    QV_AT(0x009A96) qv_clr_at<uint16_t>(rt, SEQ_INDEX);                                   /*~ clr.w $109B00 */
    QV_AT(0x009A9C) qv_clr_at<uint8_t>(rt, 0x109B02);                                     /*~ clr.b $109B02 */
    QV_AT(0x009AA2) QV_RTS(0x009AA2);                                                     // rts
    QV_END(slave_whiteout_prepare)
}

// Every value word at (A0) plus its increment at (A1)+; 0xFFFF once 14 steps are done.
#define WHITEOUT_ADVANCE(B, P) \
    QV_ATL(B, P##_00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));          /*~ move.w (a0),d0 */ \
    QV_ATL(B + 0x02, P##_02) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,d1 */ \
    QV_ATL(B + 0x04, P##_04) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));          /*~ add.w d0,d1 */ \
    QV_ATL(B + 0x06, P##_06) qv_cmpi_at<uint16_t>(rt, 14, STEPS);                   /*~ cmpi.w #14,$10D6FC */ \
    QV_ATL(B + 0x0E, P##_0E) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x0E, B + 0x16, P##_16); /*~ bmi.w B+$16 */ \
    QV_ATL(B + 0x12, P##_12) SET_DW(1, qv_move<uint16_t>(c, 0xFFFF));               /*~ move.w #$FFFF,d1 */ \
    QV_ATL(B + 0x16, P##_16) put_w(rt, 0, 1);                                       /*~ move.w d1,(a0)+ */ \
    QV_ATL(B + 0x18, P##_18) QV_DBCCL(QV_CC_F, 7, B + 0x18, B, P##_00);             /*~ dbf d7,B */
// R/G words: (red value AND 0xFF00) + (green value >> 8), blue skipped.
#define WHITEOUT_RG(B, P) \
    QV_ATL(B, P##_00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,d0 */ \
    QV_ATL(B + 0x02, P##_02) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,d1 */ \
    QV_ATL(B + 0x04, P##_04) SET_A(0, A(0) + 2);                                    /*~ adda.l #2,a0 */ \
    QV_ATL(B + 0x0A, P##_0A) high_byte(c, 0);                                       /*~ andi.w #$FF00,d0 */ \
    QV_ATL(B + 0x0E, P##_0E) lsr_w(c, 1, 8);                                        /*~ lsr.w #8,d1 */ \
    QV_ATL(B + 0x10, P##_10) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));          /*~ add.w d0,d1 */ \
    QV_ATL(B + 0x12, P##_12) put_w(rt, 1, 1);                                       /*~ move.w d1,(a1)+ */ \
    QV_ATL(B + 0x14, P##_14) QV_DBCCL(QV_CC_F, 7, B + 0x14, B, P##_00);             /*~ dbf d7,B */
// B bytes: blue value >> 8, red and green skipped.
#define WHITEOUT_B(B, P) \
    QV_ATL(B, P##_00) SET_A(0, A(0) + 4);                                           /*~ adda.l #4,a0 */ \
    QV_ATL(B + 0x06, P##_06) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,d0 */ \
    QV_ATL(B + 0x08, P##_08) lsr_w(c, 0, 8);                                        /*~ lsr.w #8,d0 */ \
    QV_ATL(B + 0x0A, P##_0A) qv_move_postinc<uint8_t>(rt, 1, DB(0));                /*~ move.b d0,(a1)+ */ \
    QV_ATL(B + 0x0C, P##_0C) QV_DBCCL(QV_CC_F, 7, B + 0x0C, B, P##_00);             /*~ dbf d7,B */

uint32_t slave_whiteout_step(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009AA4)
    // step: blocks 1 and 2: advance, then the R/G words and the B bytes
    QV_AT(0x009AA4) SET_A(0, 0x10A100);                                                   /*~ movea.l #$10A100,a0 */
    QV_AT(0x009AAA) SET_A(1, 0x10AD00);                                                   /*~ movea.l #$10AD00,a1 */
    QV_AT(0x009AB0) SET_DW(7, qv_move<uint16_t>(c, 0x5FF));                               /*~ move.w #$5FF,d7 */
    WHITEOUT_ADVANCE(0x009AB4, adv12)
    QV_AT(0x009AD0) SET_A(0, 0x10A100);                                                   /*~ movea.l #$10A100,a0 */
    QV_AT(0x009AD6) SET_A(1, 0x109100);                                                   /*~ movea.l #$109100,a1 */
    QV_AT(0x009ADC) SET_DW(7, qv_move<uint16_t>(c, 0x1FF));                               /*~ move.w #$1FF,d7 */
    WHITEOUT_RG(0x009AE0, rg12)
    QV_AT(0x009AF8) SET_A(0, 0x10A100);                                                   /*~ movea.l #$10A100,a0 */
    QV_AT(0x009AFE) SET_A(1, 0x109500);                                                   /*~ movea.l #$109500,a1 */
    QV_AT(0x009B04) SET_DW(7, qv_move<uint16_t>(c, 0x1FF));                               /*~ move.w #$1FF,d7 */
    WHITEOUT_B(0x009B08, b12)
    // step: block 3 likewise
    QV_AT(0x009B18) SET_A(0, 0x109800);                                                   /*~ movea.l #$109800,a0 */
    QV_AT(0x009B1E) SET_A(1, 0x109900);                                                   /*~ movea.l #$109900,a1 */
    QV_AT(0x009B24) SET_DW(7, qv_move<uint16_t>(c, 44));                                  /*~ move.w #44,d7 */
    WHITEOUT_ADVANCE(0x009B28, adv3)
    QV_AT(0x009B44) SET_A(0, 0x109800);                                                   /*~ movea.l #$109800,a0 */
    QV_AT(0x009B4A) SET_A(1, 0x109A00);                                                   /*~ movea.l #$109A00,a1 */
    QV_AT(0x009B50) SET_DW(7, qv_move<uint16_t>(c, 14));                                  /*~ move.w #14,d7 */
    WHITEOUT_RG(0x009B54, rg3)
    QV_AT(0x009B6C) SET_A(0, 0x109800);                                                   /*~ movea.l #$109800,a0 */
    QV_AT(0x009B72) SET_A(1, 0x109A1E);                                                   /*~ movea.l #$109A1E,a1 */
    QV_AT(0x009B78) SET_DW(7, qv_move<uint16_t>(c, 14));                                  /*~ move.w #14,d7 */
    WHITEOUT_B(0x009B7C, b3)
    // step: the backdrop entry from the sequence, the index held at 15 from step 15 on
    QV_AT(0x009B8C) SET_DW(0, qv_load_at<uint16_t>(rt, SEQ_INDEX));                       /*~ move.w $109B00,d0 */
    QV_AT(0x009B92) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_AT(0x009B94) SET_A(0, 0x009BC4);                                                   /*~ lea $9BC4(pc),a0 */
    QV_AT(0x009B98)                                                                       /*~ nop */
    QV_AT(0x009B9A) qv_wr<uint16_t>(rt, 0x900302,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.w 0(a0,d0.w),$900302 */
    QV_AT(0x009BA2) qv_addi_at<uint16_t>(rt, 1, SEQ_INDEX);                               /*~ addq.w #1,$109B00 */
    QV_AT(0x009BA8) qv_cmpi_at<uint16_t>(rt, 14, STEPS);                                  /*~ cmpi.w #14,$10D6FC */
    QV_AT(0x009BB0) QV_BCC(qv_cond(c, QV_CC_MI), 0x009BB0, 0x009BBC);                     /*~ bmi.w $9BBC */
    QV_AT(0x009BB4) qv_move_at<uint16_t>(rt, SEQ_INDEX, 15);                              /*~ move.w #15,$109B00 */
    QV_AT(0x009BBC) qv_addi_at<uint16_t>(rt, 1, STEPS);                                   /*~ addq.w #1,$10D6FC */
    QV_AT(0x009BC2) QV_RTS(0x009BC2);                                                     // rts
    QV_END(slave_whiteout_step)
}

#undef WHITEOUT_COLOUR
#undef WHITEOUT_ADVANCE
#undef WHITEOUT_RG
#undef WHITEOUT_B

namespace {
const uint32_t slave_whiteout_prepare_cases[] = {
    0x009992, 0x009998, 0x00999E, 0x0099A4, 0x0099AA, 0x0099B0, 0x0099B4, 0x0099B6,
    0x0099B8, 0x0099BC, 0x0099BE, 0x0099C2, 0x0099C4, 0x0099C6, 0x0099C8, 0x0099CA,
    0x0099CC, 0x0099CE, 0x0099D2, 0x0099D4, 0x0099D8, 0x0099DA, 0x0099DE, 0x0099E0,
    0x0099E2, 0x0099E4, 0x0099E6, 0x0099E8, 0x0099EA, 0x0099EE, 0x0099F4, 0x0099FA,
    0x0099FE, 0x009A00, 0x009A02, 0x009A06, 0x009A08, 0x009A0C, 0x009A0E, 0x009A10,
    0x009A12, 0x009A14, 0x009A16, 0x009A18, 0x009A1C, 0x009A1E, 0x009A22, 0x009A24,
    0x009A28, 0x009A2A, 0x009A2C, 0x009A2E, 0x009A30, 0x009A32, 0x009A34, 0x009A38,
    0x009A3E, 0x009A44, 0x009A4A, 0x009A50, 0x009A54, 0x009A56, 0x009A58, 0x009A5C,
    0x009A5E, 0x009A60, 0x009A62, 0x009A64, 0x009A66, 0x009A68, 0x009A6A, 0x009A6E,
    0x009A70, 0x009A74, 0x009A76, 0x009A7A, 0x009A7C, 0x009A7E, 0x009A80, 0x009A82,
    0x009A84, 0x009A86, 0x009A8C, 0x009A92, 0x009A96, 0x009A9C, 0x009AA2,
};
const uint32_t slave_whiteout_step_cases[] = {
    0x009AA4, 0x009AAA, 0x009AB0, 0x009AB4, 0x009AB6, 0x009AB8, 0x009ABA, 0x009AC2,
    0x009AC6, 0x009ACA, 0x009ACC, 0x009AD0, 0x009AD6, 0x009ADC, 0x009AE0, 0x009AE2,
    0x009AE4, 0x009AEA, 0x009AEE, 0x009AF0, 0x009AF2, 0x009AF4, 0x009AF8, 0x009AFE,
    0x009B04, 0x009B08, 0x009B0E, 0x009B10, 0x009B12, 0x009B14, 0x009B18, 0x009B1E,
    0x009B24, 0x009B28, 0x009B2A, 0x009B2C, 0x009B2E, 0x009B36, 0x009B3A, 0x009B3E,
    0x009B40, 0x009B44, 0x009B4A, 0x009B50, 0x009B54, 0x009B56, 0x009B58, 0x009B5E,
    0x009B62, 0x009B64, 0x009B66, 0x009B68, 0x009B6C, 0x009B72, 0x009B78, 0x009B7C,
    0x009B82, 0x009B84, 0x009B86, 0x009B88, 0x009B8C, 0x009B92, 0x009B94, 0x009B98,
    0x009B9A, 0x009BA2, 0x009BA8, 0x009BB0, 0x009BB4, 0x009BBC, 0x009BC2,
};
}  // namespace

namespace {
// The backdrop sequence (16 words from 0x9BC4) held as code: six instructions, falls off.
constexpr x68_stretch rows[] = {
    x68_row(0x009BC4, 0x009BC4, 0x009BDC, 6, X68_FALLS_OFF, 0x009BE4),
};
}  // namespace

extern const qv_fn_desc slave_whiteout_fns[] = {
    {"slave_whiteout_prepare", 0x009992, 0x009AA2, 87, slave_whiteout_prepare, slave_whiteout_prepare_cases,
     std::size(slave_whiteout_prepare_cases)},
    {"slave_whiteout_step", 0x009AA4, 0x009BC2, 71, slave_whiteout_step, slave_whiteout_step_cases,
     std::size(slave_whiteout_step_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_data_9bc4"),
};
extern const uint32_t slave_whiteout_fns_n = std::size(slave_whiteout_fns);
