// Timed front-end screens: two choice screens (three captions, a two-digit
// number from the ROM word table 0x8774 by the master's frame index, two
// choice markers and two choice captions whose colours swap by a choice
// word) and a screen of nine captions and one large sprite chosen once every
// 60 frames of a master countdown.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/frontend/fe_list.h"

namespace {

constexpr uint32_t print_desc = 0x105000, print_base = 0x105004;
constexpr uint32_t print_attr63 = 0x0106AC, print_attr62 = 0x010694, print_attr60 = 0x01067C;
constexpr uint32_t split2 = 0x01C1D0, sprite_put = 0x007244;
constexpr uint32_t digits = 0x10D6F0;

// A printer descriptor into 0x105000 and its print.
#define TIMED_PRINT(X, P, DESC, PRINTER)                                                                 \
    QV_ATL(X, P##0) qv_move_at<uint32_t>(rt, print_desc, DESC);               /*~ move.l #desc,$105000.l */ \
    QV_ATL((X) + 10, P##a) QV_JSR((X) + 10, (X) + 16, PRINTER);               /* jsr printer */

// From the shape base to the load of the frame word into D0 (B = the base's address).
#define TIMED_CAPTIONS(B, P, C1, C2, C3, FRAMES)                                                          \
    QV_ATL(B, P##0) qv_move_at<uint16_t>(rt, print_base, 0);                  /*~ move.w #0,$105004.l */  \
    TIMED_PRINT((B) + 0x08, P##c1, C1, print_attr63)                                                      \
    TIMED_PRINT((B) + 0x18, P##c2, C2, print_attr63)                                                      \
    TIMED_PRINT((B) + 0x28, P##c3, C3, print_attr63)                                                      \
    QV_ATL((B) + 0x38, P##38) SET_DW(0, qv_load_at<uint16_t>(rt, FRAMES));    /*~ move.w frames.l,d0 */

// One choice marker sprite through slave_sprite_put.
#define TIMED_MARKER(X, P, DESC)                                                                          \
    QV_ATL(X, P##0) SET_A(1, DESC);                                           /*~ lea desc(pc),a1 */      \
    QV_ATL((X) + 4, P##4)                                                     /*~ nop */                  \
    QV_ATL((X) + 6, P##6) QV_JSR((X) + 6, (X) + 12, sprite_put);              /* jsr $7244 */

// From the doubling of the frame index to the last rts (B = the doubling's address).
#define TIMED_CHOICE(B, P, CHOICE, K1, K2)                                                                \
    /* step: the number of the frame index, split into two digit shapes */                               \
    QV_ATL(B, P##00) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));            /*~ add.w d0,d0 */          \
    QV_ATL((B) + 0x02, P##02) SET_A(0, 0x008774);                             /*~ lea $8774(pc),a0 */     \
    QV_ATL((B) + 0x06, P##06)                                                 /*~ nop */                  \
    QV_ATL((B) + 0x08, P##08) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); \
                                                                              /*~ move.w 0(a0,d0.w),d0 */ \
    QV_ATL((B) + 0x0C, P##0c) QV_JSR((B) + 0x0C, (B) + 0x12, split2);         /* jsr $1C1D0 */            \
    QV_ATL((B) + 0x12, P##12) SET_DW(0, qv_add<uint16_t>(c, 846, DW(0)));     /*~ addi.w #846,d0 */       \
    QV_ATL((B) + 0x16, P##16) SET_DW(1, qv_add<uint16_t>(c, 846, DW(1)));     /*~ addi.w #846,d1 */       \
    QV_ATL((B) + 0x1A, P##1a) qv_wr<uint16_t>(rt, digits, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$10D6F0.l */ \
    QV_ATL((B) + 0x20, P##20) qv_wr<uint16_t>(rt, digits + 2, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,$10D6F2.l */ \
    /* step: the two digits straight into the sprite list */                                             \
    QV_ATL((B) + 0x26, P##26) SET_A(1, digits);                               /*~ lea $10D6F0.l,a1 */     \
    QV_ATL((B) + 0x2C, P##2c) SET_A(2, 0x00876C);                             /*~ lea $876C(pc),a2 */     \
    QV_ATL((B) + 0x30, P##30)                                                 /*~ nop */                  \
    QV_ATL((B) + 0x32, P##32) SET_DW(7, qv_move<uint16_t>(c, 1));             /*~ move.w #1,d7 */         \
    QV_ATL((B) + 0x36, P##36) SET_A(0, qv_rd<uint32_t>(rt, slave_list_entry)); /*~ movea.l $109000.l,a0 */ \
    QV_ATL((B) + 0x3C, P##3c) SLAVE_PUT(qv_rd<uint16_t>(rt, A(1))); SET_A(1, A(1) + 2);   /*~ move.w (a1)+,(a0)+ */ \
    QV_ATL((B) + 0x3E, P##3e) SLAVE_PUT(0);                                   /*~ move.w #0,(a0)+ */      \
    QV_ATL((B) + 0x42, P##42) SLAVE_PUT(qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2);   /*~ move.w (a2)+,(a0)+ */ \
    QV_ATL((B) + 0x44, P##44) SLAVE_PUT(qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2);   /*~ move.w (a2)+,(a0)+ */ \
    QV_ATL((B) + 0x46, P##46) SLAVE_PUT(32);                                  /*~ move.w #32,(a0)+ */     \
    QV_ATL((B) + 0x4A, P##4a) SLAVE_PUT(48);                                  /*~ move.w #48,(a0)+ */     \
    QV_ATL((B) + 0x4E, P##4e) SLAVE_PUT(61);                                  /*~ move.w #61,(a0)+ */     \
    QV_ATL((B) + 0x52, P##52) SLAVE_PUT(0);                                   /*~ move.w #0,(a0)+ */      \
    SLAVE_LIST_UPDATE((B) + 0x56, P##u)                                                                   \
    QV_ATL((B) + 0x74, P##74) QV_DBCCL(QV_CC_F, 7, (B) + 0x74, (B) + 0x36, P##36); /* dbf d7,loop */      \
    /* step: markers and choice captions by the choice word */                                           \
    QV_ATL((B) + 0x78, P##78) qv_tst_at<uint16_t>(rt, CHOICE);                /*~ tst.w choice.l */       \
    QV_ATL((B) + 0x7E, P##7e) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 0x7E, (B) + 0xBC, P##bc0); /* beq.w zero */ \
    TIMED_MARKER((B) + 0x82, P##m1, 0x008676)                                                             \
    TIMED_MARKER((B) + 0x8E, P##m2, 0x008682)                                                             \
    TIMED_PRINT((B) + 0x9A, P##k1, K1, print_attr63)                                                      \
    TIMED_PRINT((B) + 0xAA, P##k2, K2, print_attr60)                                                      \
    QV_ATL((B) + 0xBA, P##ba) QV_RTS((B) + 0xBA);                             /* rts */                   \
    TIMED_MARKER((B) + 0xBC, P##bc, 0x00868E)                                                             \
    TIMED_MARKER((B) + 0xC8, P##m4, 0x00869A)                                                             \
    TIMED_PRINT((B) + 0xD4, P##k3, K1, print_attr60)                                                      \
    TIMED_PRINT((B) + 0xE4, P##k4, K2, print_attr63)                                                      \
    QV_ATL((B) + 0xF4, P##f4) QV_RTS((B) + 0xF4);                             /* rts */

// Frame index: the word 0x901EB0; choice 0x901EE0.
uint32_t slave_timed_choice_a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0081E6)
    QV_AT(0x0081E6) qv_clr_at<uint16_t>(rt, 0x106000);                               /*~ clr.w $106000.l */
    TIMED_CAPTIONS(0x0081EC, ta, 0x008586, 0x0085A8, 0x0085DE, 0x901EB0)
    TIMED_CHOICE(0x00822A, tb, 0x901EE0, 0x0085C4, 0x0085D2)
    QV_END(slave_timed_choice_a)
}

// Frame index: 900 minus the word 0x901EB2; choice 0x901EE2.
uint32_t slave_timed_choice_b(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x008320)
    TIMED_CAPTIONS(0x008320, ta, 0x0085F2, 0x008616, 0x0085DE, 0x901EB2)
    QV_AT(0x00835E) SET_DW(0, qv_sub<uint16_t>(c, 900, DW(0)));                      /*~ subi.w #900,d0 */
    QV_AT(0x008362) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    TIMED_CHOICE(0x008364, tb, 0x901EE2, 0x008636, 0x008646)
    QV_END(slave_timed_choice_b)
}
#undef TIMED_CAPTIONS
#undef TIMED_MARKER
#undef TIMED_CHOICE

// Eight captions in colour 14, one in colour 15, and the picture of
// (0x901EB4 / 60) & 3 at y 304.
uint32_t slave_timed_screen_847c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00847C)
    QV_AT(0x00847C) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    TIMED_PRINT(0x008484, p1, 0x0086BC, print_attr62)
    TIMED_PRINT(0x008494, p2, 0x0086D2, print_attr62)
    TIMED_PRINT(0x0084A4, p3, 0x0086E8, print_attr62)
    TIMED_PRINT(0x0084B4, p4, 0x0086FE, print_attr62)
    TIMED_PRINT(0x0084C4, p5, 0x008714, print_attr62)
    TIMED_PRINT(0x0084D4, p6, 0x00872A, print_attr62)
    TIMED_PRINT(0x0084E4, p7, 0x008740, print_attr62)
    TIMED_PRINT(0x0084F4, p8, 0x008756, print_attr62)
    TIMED_PRINT(0x008504, p9, 0x0086A6, print_attr63)
    // step: the picture record of the countdown
    QV_AT(0x008514) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901EB4));                   /*~ move.w $901EB4.l,d0 */
    QV_AT(0x00851A) qv_divu(rt, 0, 60);                                              /*~ divu.w #60,d0 */
    QV_AT(0x00851E) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                        /*~ andi.w #3,d0 */
    QV_AT(0x008522) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x008524) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x008526) SET_A(0, 0x008576);                                              /*~ lea $8576(pc),a0 */
    QV_AT(0x00852A)                                                                  /*~ nop */
    QV_AT(0x00852C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                     /*~ move.w 0(a0,d0.w),d1 */
    QV_AT(0x008530) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
                                                                                     /*~ move.w 2(a0,d0.w),d0 */
    // step: the sprite straight into the list
    QV_AT(0x008534) SET_A(0, qv_rd<uint32_t>(rt, slave_list_entry));                 /*~ movea.l $109000.l,a0 */
    QV_AT(0x00853A) SLAVE_PUT(DW(1));                                                /*~ move.w d1,(a0)+ */
    QV_AT(0x00853C) SLAVE_PUT(0);                                                    /*~ move.w #0,(a0)+ */
    QV_AT(0x008540) SLAVE_PUT(DW(0));                                                /*~ move.w d0,(a0)+ */
    QV_AT(0x008542) SLAVE_PUT(304);                                                  /*~ move.w #304,(a0)+ */
    QV_AT(0x008546) SLAVE_PUT(64);                                                   /*~ move.w #64,(a0)+ */
    QV_AT(0x00854A) SLAVE_PUT(96);                                                   /*~ move.w #96,(a0)+ */
    QV_AT(0x00854E) SLAVE_PUT(61);                                                   /*~ move.w #61,(a0)+ */
    QV_AT(0x008552) SLAVE_PUT(0);                                                    /*~ move.w #0,(a0)+ */
    SLAVE_LIST_UPDATE(0x008556, lu)
    QV_AT(0x008574) QV_RTS(0x008574);                                                // rts
    QV_END(slave_timed_screen_847c)
}
#undef TIMED_PRINT

#define PRINT_CASES(X) X, X + 10
#define CAPTION_CASES(B) B, PRINT_CASES(B + 0x08), PRINT_CASES(B + 0x18), PRINT_CASES(B + 0x28), B + 0x38
#define MARKER_CASES(X) X, X + 4, X + 6
#define UPD_CASES(Q) Q, Q + 0x06, Q + 0x0C, Q + 0x12, Q + 0x18
#define CHOICE_CASES(B)                                                                                   \
    B, B + 0x02, B + 0x06, B + 0x08, B + 0x0C, B + 0x12, B + 0x16, B + 0x1A, B + 0x20, B + 0x26, B + 0x2C, \
        B + 0x30, B + 0x32, B + 0x36, B + 0x3C, B + 0x3E, B + 0x42, B + 0x44, B + 0x46, B + 0x4A, B + 0x4E, \
        B + 0x52, UPD_CASES(B + 0x56), B + 0x74, B + 0x78, B + 0x7E, MARKER_CASES(B + 0x82),              \
        MARKER_CASES(B + 0x8E), PRINT_CASES(B + 0x9A), PRINT_CASES(B + 0xAA), B + 0xBA,                   \
        MARKER_CASES(B + 0xBC), MARKER_CASES(B + 0xC8), PRINT_CASES(B + 0xD4), PRINT_CASES(B + 0xE4), B + 0xF4
const uint32_t slave_timed_choice_a_cases[] = {0x0081E6, CAPTION_CASES(0x0081EC), CHOICE_CASES(0x00822A)};
const uint32_t slave_timed_choice_b_cases[] = {CAPTION_CASES(0x008320), 0x00835E, 0x008362, CHOICE_CASES(0x008364)};
const uint32_t slave_timed_screen_847c_cases[] = {
    0x00847C, PRINT_CASES(0x008484), PRINT_CASES(0x008494), PRINT_CASES(0x0084A4), PRINT_CASES(0x0084B4),
    PRINT_CASES(0x0084C4), PRINT_CASES(0x0084D4), PRINT_CASES(0x0084E4), PRINT_CASES(0x0084F4),
    PRINT_CASES(0x008504), 0x008514, 0x00851A, 0x00851E, 0x008522, 0x008524, 0x008526, 0x00852A,
    0x00852C, 0x008530, 0x008534, 0x00853A, 0x00853C, 0x008540, 0x008542, 0x008546, 0x00854A, 0x00854E,
    0x008552, UPD_CASES(0x008556), 0x008574};
#undef PRINT_CASES
#undef CAPTION_CASES
#undef MARKER_CASES
#undef UPD_CASES
#undef CHOICE_CASES

}  // namespace

extern const qv_fn_desc slave_fe_timed_fns[] = {
    {"slave_timed_choice_a", 0x0081E6, 0x00831E, 61, slave_timed_choice_a, slave_timed_choice_a_cases,
     std::size(slave_timed_choice_a_cases)},
    {"slave_timed_choice_b", 0x008320, 0x008458, 62, slave_timed_choice_b, slave_timed_choice_b_cases,
     std::size(slave_timed_choice_b_cases)},
    {"slave_timed_screen_847c", 0x00847C, 0x008574, 43, slave_timed_screen_847c, slave_timed_screen_847c_cases,
     std::size(slave_timed_screen_847c_cases)},
};
extern const uint32_t slave_fe_timed_fns_n = std::size(slave_fe_timed_fns);
