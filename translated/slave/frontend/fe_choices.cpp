// Front-end screens of the slave and their elements: the two sliding sprite
// slot blocks, the two-digit numbers and seconds counts, the caption screen
// with its blinking caption, the two-option selector, the caption-list screen,
// the choice and selection elements with the routines their tables reach, the
// four like screens with their caption routines, and the fixed captions.
//
// Every sprite of the digits is appended straight into the sprite list
// (entry pointer 0x109000, link pointer 0x109004, count 0x109008), without
// the global screen offsets. Texts go through the printer (descriptor long
// 0x105000, shape base word 0x105004).
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t list_entry = 0x109000, list_link = 0x109004, list_count = 0x109008;
constexpr uint32_t print_args = 0x105000, print_base = 0x105004;
constexpr uint32_t print = 0x0106B8, print_attr63 = 0x0106AC, print_attr46 = 0x0106A0, print_attr48 = 0x010664;
constexpr uint32_t split2 = 0x01C1D0, sprite_put = 0x007244, caption_7cdc = 0x007CC2;
constexpr uint32_t mode_byte = 0x900221, cabinet = 0x900204, records = 0x904000;

// The blank word and the screen-state words cleared, four instructions from E.
#define K57_CLEARS(E)                                                                                      \
    QV_ATL(E + 0x00, k00) qv_clr_at<uint16_t>(rt, 0x106000);                  /*~ clr.w $106000.l */      \
    QV_ATL(E + 0x06, k06) qv_clr_at<uint16_t>(rt, 0x901BD0);                  /*~ clr.w $901BD0.l */      \
    QV_ATL(E + 0x0C, k0c) qv_clr_at<uint16_t>(rt, 0x901BD4);                  /*~ clr.w $901BD4.l */      \
    QV_ATL(E + 0x12, k12) qv_clr_at<uint16_t>(rt, 0x901BD6);                  /*~ clr.w $901BD6.l */

// ---- sliding sprite slots ----------------------------------------------------

// Nine 16-byte slot records: step the countdown, run the slot's routine from
// the ROM table (slot 8 first, on the lowest record), draw the slot.
struct slots_desc {
    uint32_t e, block, table, writer;
};
constexpr slots_desc slots_a{0x0045F8, 0x10D376, 0x004630, 0x004690};
constexpr slots_desc slots_b{0x004C24, 0x10D49C, 0x004C5C, 0x004CBC};

template <const slots_desc& K>
uint32_t slave_slots(uint32_t pc) {
    constexpr uint32_t E = K.e;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_A(0, K.block);                                         /*~ lea $block.l,a0 */
    QV_ATL(E + 0x06, l06) SET_DW(7, qv_move<uint16_t>(c, 8));                        /*~ move.w #8,d7 */
    // step: the countdown, while positive
    QV_ATL(E + 0x0A, l0a) qv_tst_at<uint16_t>(rt, A(0));                             /*~ tst.w (a0) */
    QV_ATL(E + 0x0C, l0c) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x0C, E + 0x12, l12);    /*~ beq.s +12 */
    QV_ATL(E + 0x0E, l0e) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x0E, E + 0x12, l12);    /*~ bmi.s +12 */
    QV_ATL(E + 0x10, l10) qv_subi_at<uint16_t>(rt, 1, A(0));                         /*~ subq.w #1,(a0) */
    // step: the slot's routine from the table
    QV_ATL(E + 0x12, l12) SET_DW(6, qv_move<uint16_t>(c, DW(7)));                    /*~ move.w d7,d6 */
    QV_ATL(E + 0x14, l14) SET_DW(6, qv_lsl<uint16_t>(c, DW(6), 1));                  /*~ lsl.w #1,d6 */
    QV_ATL(E + 0x16, l16) SET_DW(6, qv_lsl<uint16_t>(c, DW(6), 1));                  /*~ lsl.w #1,d6 */
    QV_ATL(E + 0x18, l18) SET_A(1, K.table);                                         /*~ lea $table.l,a1 */
    QV_ATL(E + 0x1E, l1e)                                                            /*~ nop */
    QV_ATL(E + 0x20, l20) SET_A(1, qv_table_long(rt, A(1), D(6)));                   /*~ movea.l 0(a1,d6.w),a1 */
    QV_ATL(E + 0x24, l24) QV_JSR_IND(E + 0x24, E + 0x26, A(1));                      /*~ jsr (a1) */
    // step: draw the slot, next record
    QV_ATL(E + 0x26, l26) QV_JSR(E + 0x26, E + 0x2C, K.writer);                      /*~ jsr $writer.l */
    QV_ATL(E + 0x2C, l2c) SET_A(0, A(0) + 16);                                       /*~ adda.l #16,a0 */
    QV_ATL(E + 0x32, l32) QV_DBCCL(QV_CC_F, 7, E + 0x32, E + 0x0A, l0a);             /*~ dbra d7,+0A */
    QV_ATL(E + 0x36, l36) QV_RTS(E + 0x36);                                          // rts
    QV_END((slave_slots<K>))
}

uint32_t slave_fe_screen_459c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00459C)
    K57_CLEARS(0x00459C)
    QV_AT(0x0045B4) QV_JSR(0x0045B4, 0x0045B8, 0x0045F8);                            /*~ bsr.w $45F8 */
    QV_AT(0x0045B8) QV_JSR(0x0045B8, 0x0045BC, 0x0046D6);                            /*~ bsr.w $46D6 */
    QV_AT(0x0045BC) QV_RTS(0x0045BC);                                                // rts
    QV_END(slave_fe_screen_459c)
}

// ---- two-digit numbers -------------------------------------------------------

// Caption 0x4798 and the split of 0x900222, then on in the digit pair's tail.
uint32_t slave_number_900222(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0046D6)
    QV_AT(0x0046D6) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x0046DE) qv_move_at<uint32_t>(rt, print_args, 0x004798);                  /*~ move.l #$4798,$105000.l */
    QV_AT(0x0046E8) QV_JSR(0x0046E8, 0x0046EE, print_attr63);                        /*~ jsr $106AC.l */
    QV_AT(0x0046EE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900222));                   /*~ move.w $900222.l,d0 */
    QV_AT(0x0046F4) QV_JSR(0x0046F4, 0x0046FA, split2);                              /*~ jsr $1C1D0.l */
    QV_AT(0x0046FA) QV_JMP(0x0046FA, 0x00472A);                                      /*~ bra.w $472A */
    QV_END(slave_number_900222)
}

// Caption, split, digits to two words, two 8-word entries {digit + base, 0,
// x, y, width, height, 61, 0} from the position table; B is the address of
// the first instruction.
struct number_desc {
    uint32_t caption, word, digits, pos;
    uint16_t base, width, height;
};
#define K57_NUMBER_BODY(B, K)                                                                              \
    QV_ATL(B + 0x00, n00) qv_clr_at<uint16_t>(rt, print_base);                /*~ clr.w $105004.l */       \
    QV_ATL(B + 0x06, n06) qv_move_at<uint32_t>(rt, print_args, K.caption);    /*~ move.l #<cap>,$105000.l */ \
    QV_ATL(B + 0x10, n10) QV_JSR(B + 0x10, B + 0x16, print_attr63);           /*~ jsr $106AC.l */          \
    QV_ATL(B + 0x16, n16) SET_DW(0, qv_load_at<uint16_t>(rt, K.word));        /*~ move.w <word>.l,d0 */    \
    QV_ATL(B + 0x1C, n1c) QV_JSR(B + 0x1C, B + 0x22, split2);                 /*~ jsr $1C1D0.l */          \
    QV_ATL(B + 0x22, n22) qv_wr<uint16_t>(rt, K.digits, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,<tens>.l */ \
    QV_ATL(B + 0x28, n28) qv_wr<uint16_t>(rt, K.digits + 2, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,<ones>.l */ \
    QV_ATL(B + 0x2E, n2e) SET_A(0, qv_rd<uint32_t>(rt, list_entry));          /*~ movea.l $109000.l,a0 */  \
    QV_ATL(B + 0x34, n34) SET_A(1, qv_rd<uint32_t>(rt, list_link));           /*~ movea.l $109004.l,a1 */  \
    QV_ATL(B + 0x3A, n3a) SET_A(5, K.pos);                                    /*~ lea <pos>.l,a5 */        \
    QV_ATL(B + 0x40, n40)                                                     /*~ nop */                   \
    QV_ATL(B + 0x42, n42) SET_A(6, K.digits);                                 /*~ lea <tens>.l,a6 */       \
    QV_ATL(B + 0x48, n48) SET_DW(7, qv_move<uint16_t>(c, 1));                 /*~ move.w #1,d7 */          \
    QV_ATL(B + 0x4C, n4c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2);   \
                                                                              /*~ move.w (a6)+,d0 */       \
    QV_ATL(B + 0x4E, n4e) SET_DW(0, qv_add<uint16_t>(c, K.base, DW(0)));      /*~ addi.w #<base>,d0 */     \
    QV_ATL(B + 0x52, n52) qv_move_postinc<uint16_t>(rt, 0, DW(0));           /*~ move.w d0,(a0)+ */       \
    QV_ATL(B + 0x54, n54) qv_move_postinc<uint16_t>(rt, 0, 0);               /*~ move.w #0,(a0)+ */       \
    QV_ATL(B + 0x58, n58) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(5))); SET_A(5, A(5) + 2); \
                                                                              /*~ move.w (a5)+,(a0)+ */    \
    QV_ATL(B + 0x5A, n5a) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(5))); SET_A(5, A(5) + 2); \
                                                                              /*~ move.w (a5)+,(a0)+ */    \
    QV_ATL(B + 0x5C, n5c) qv_move_postinc<uint16_t>(rt, 0, K.width);         /*~ move.w #<width>,(a0)+ */ \
    QV_ATL(B + 0x60, n60) qv_move_postinc<uint16_t>(rt, 0, K.height);        /*~ move.w #<height>,(a0)+ */ \
    QV_ATL(B + 0x64, n64) qv_move_postinc<uint16_t>(rt, 0, 61);              /*~ move.w #61,(a0)+ */      \
    QV_ATL(B + 0x68, n68) qv_move_postinc<uint16_t>(rt, 0, 0);               /*~ move.w #0,(a0)+ */       \
    QV_ATL(B + 0x6C, n6c) qv_move_postinc<uint16_t>(rt, 1, qv_load_at<uint16_t>(rt, list_count));           \
                                                                              /*~ move.w $109008.l,(a1)+ */ \
    QV_ATL(B + 0x72, n72) qv_addi_at<uint16_t>(rt, 1, list_count);           /*~ addq.w #1,$109008.l */   \
    QV_ATL(B + 0x78, n78) QV_DBCCL(QV_CC_F, 7, B + 0x78, B + 0x4C, n4c);      /*~ dbra d7,<pass> */        \
    QV_ATL(B + 0x7C, n7c) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109000.l */ \
    QV_ATL(B + 0x82, n82) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(1)));   /*~ move.l a1,$109004.l */ \
    QV_ATL(B + 0x88, n88) QV_RTS(B + 0x88);                                   /* rts */

constexpr number_desc number_900108{0x004B5E, 0x900108, 0x10D496, 0x004B4A, 846, 32, 48};
constexpr number_desc big_number_900108{0x004C10, 0x900108, 0x10D496, 0x004C08, 892, 64, 96};

uint32_t slave_number_900108(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004AC0)
    K57_NUMBER_BODY(0x004AC0, number_900108)
    QV_END(slave_number_900108)
}

// The same from the screen's eleventh frame on (counter 0x10D49A - 10 not
// negative).
uint32_t slave_big_number_900108(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004B72)
    QV_AT(0x004B72) qv_cmpi_at<uint16_t>(rt, 10, 0x10D49A);                          /*~ cmpi.w #10,$10D49A.l */
    QV_AT(0x004B7A) QV_BCCL(qv_cond(c, QV_CC_MI), 0x004B7A, 0x004C06, n88);                /*~ bmi.w $4C06 */
    K57_NUMBER_BODY(0x004B7E, big_number_900108)
    QV_END(slave_big_number_900108)
}
#undef K57_NUMBER_BODY

// Four captions, then the two digits of 0x900222 as 16 x 16 glyphs 96 + digit.
uint32_t slave_fe_screen_483c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00483C)
    QV_AT(0x00483C) qv_clr_at<uint16_t>(rt, 0x106000);                               /*~ clr.w $106000.l */
    QV_AT(0x004842) qv_clr_at<uint16_t>(rt, print_base);                             /*~ clr.w $105004.l */
    QV_AT(0x004848) qv_move_at<uint32_t>(rt, print_args, 0x00490E);                  /*~ move.l #$490E,$105000.l */
    QV_AT(0x004852) QV_JSR(0x004852, 0x004858, print_attr63);                        /*~ jsr $106AC.l */
    QV_AT(0x004858) qv_move_at<uint32_t>(rt, print_args, 0x00492C);                  /*~ move.l #$492C,$105000.l */
    QV_AT(0x004862) QV_JSR(0x004862, 0x004868, print_attr63);                        /*~ jsr $106AC.l */
    QV_AT(0x004868) qv_move_at<uint32_t>(rt, print_args, 0x004948);                  /*~ move.l #$4948,$105000.l */
    QV_AT(0x004872) QV_JSR(0x004872, 0x004878, print_attr63);                        /*~ jsr $106AC.l */
    QV_AT(0x004878) qv_move_at<uint32_t>(rt, print_args, 0x00496A);                  /*~ move.l #$496A,$105000.l */
    QV_AT(0x004882) QV_JSR(0x004882, 0x004888, print_attr63);                        /*~ jsr $106AC.l */
    // step: the digits as glyph shapes
    QV_AT(0x004888) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900222));                   /*~ move.w $900222.l,d0 */
    QV_AT(0x00488E) QV_JSR(0x00488E, 0x004894, split2);                              /*~ jsr $1C1D0.l */
    QV_AT(0x004894) qv_wr<uint16_t>(rt, 0x10D372, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$10D372.l */
    QV_AT(0x00489A) qv_wr<uint16_t>(rt, 0x10D374, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$10D374.l */
    QV_AT(0x0048A0) qv_addi_at<uint16_t>(rt, 96, 0x10D372);                          /*~ addi.w #96,$10D372.l */
    QV_AT(0x0048A8) qv_addi_at<uint16_t>(rt, 96, 0x10D374);                          /*~ addi.w #96,$10D374.l */
    QV_AT(0x0048B0) SET_A(5, 0x004906);                                              /*~ lea $4906.l,a5 */
    QV_AT(0x0048B6)                                                                  /*~ nop */
    QV_AT(0x0048B8) SET_A(6, 0x10D372);                                              /*~ lea $10D372.l,a6 */
    QV_AT(0x0048BE) SET_DW(7, qv_move<uint16_t>(c, 1));                              /*~ move.w #1,d7 */
    // step: one entry a pass
    QV_AT(0x0048C2) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                       /*~ movea.l $109000.l,a0 */
    QV_AT(0x0048C8) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(6))); SET_A(6, A(6) + 2);   /*~ move.w (a6)+,(a0)+ */
    QV_AT(0x0048CA) qv_move_postinc<uint16_t>(rt, 0, 0);                             /*~ move.w #0,(a0)+ */
    QV_AT(0x0048CE) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(5))); SET_A(5, A(5) + 2);   /*~ move.w (a5)+,(a0)+ */
    QV_AT(0x0048D0) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(5))); SET_A(5, A(5) + 2);   /*~ move.w (a5)+,(a0)+ */
    QV_AT(0x0048D2) qv_move_postinc<uint16_t>(rt, 0, 16);                            /*~ move.w #16,(a0)+ */
    QV_AT(0x0048D6) qv_move_postinc<uint16_t>(rt, 0, 16);                            /*~ move.w #16,(a0)+ */
    QV_AT(0x0048DA) qv_move_postinc<uint16_t>(rt, 0, 63);                            /*~ move.w #63,(a0)+ */
    QV_AT(0x0048DE) qv_move_postinc<uint16_t>(rt, 0, 0);                             /*~ move.w #0,(a0)+ */
    QV_AT(0x0048E2) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(0)));     /*~ move.l a0,$109000.l */
    QV_AT(0x0048E8) SET_A(0, qv_rd<uint32_t>(rt, list_link));                        /*~ movea.l $109004.l,a0 */
    QV_AT(0x0048EE) qv_move_postinc<uint16_t>(rt, 0, qv_load_at<uint16_t>(rt, list_count));   /*~ move.w $109008.l,(a0)+ */
    QV_AT(0x0048F4) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(0)));      /*~ move.l a0,$109004.l */
    QV_AT(0x0048FA) qv_addi_at<uint16_t>(rt, 1, list_count);                         /*~ addq.w #1,$109008.l */
    QV_AT(0x004900) QV_DBCC(QV_CC_F, 7, 0x004900, 0x0048C2);                         /*~ dbra d7,$48C2 */
    QV_AT(0x004904) QV_RTS(0x004904);                                                // rts
    QV_END(slave_fe_screen_483c)
}

// The drawing tail of the seconds numbers: D0/D1 to the two digit words, 846
// added in memory, two entries {digit, 0, x, y, width, height, 45, 0} from
// the position table; 24 instructions from B.
#define K57_DIGITS45(B, DIGITS, POS)                                                                       \
    QV_ATL(B + 0x00, t00) qv_wr<uint16_t>(rt, DIGITS, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,<tens>.l */ \
    QV_ATL(B + 0x06, t06) qv_wr<uint16_t>(rt, DIGITS + 2, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,<ones>.l */ \
    QV_ATL(B + 0x0C, t0c) qv_addi_at<uint16_t>(rt, 846, DIGITS);               /*~ addi.w #846,<tens>.l */ \
    QV_ATL(B + 0x14, t14) qv_addi_at<uint16_t>(rt, 846, DIGITS + 2);           /*~ addi.w #846,<ones>.l */ \
    QV_ATL(B + 0x1C, t1c) SET_A(1, DIGITS);                                    /*~ lea <tens>.l,a1 */      \
    QV_ATL(B + 0x22, t22) SET_A(2, POS);                                       /*~ lea <pos>.w,a2 */       \
    QV_ATL(B + 0x26, t26)                                                      /*~ nop */                  \
    QV_ATL(B + 0x28, t28) SET_DW(7, qv_move<uint16_t>(c, 1));                  /*~ move.w #1,d7 */         \
    QV_ATL(B + 0x2C, t2c) SET_A(0, qv_rd<uint32_t>(rt, list_entry));           /*~ movea.l $109000.l,a0 */ \
    QV_ATL(B + 0x32, t32) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1))); SET_A(1, A(1) + 2); \
                                                                               /*~ move.w (a1)+,(a0)+ */   \
    QV_ATL(B + 0x34, t34) qv_move_postinc<uint16_t>(rt, 0, 0);                /*~ move.w #0,(a0)+ */      \
    QV_ATL(B + 0x38, t38) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2); \
                                                                               /*~ move.w (a2)+,(a0)+ */   \
    QV_ATL(B + 0x3A, t3a) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2); \
                                                                               /*~ move.w (a2)+,(a0)+ */   \
    QV_ATL(B + 0x3C, t3c) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2); \
                                                                               /*~ move.w (a2)+,(a0)+ */   \
    QV_ATL(B + 0x3E, t3e) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2); \
                                                                               /*~ move.w (a2)+,(a0)+ */   \
    QV_ATL(B + 0x40, t40) qv_move_postinc<uint16_t>(rt, 0, 45);               /*~ move.w #45,(a0)+ */     \
    QV_ATL(B + 0x44, t44) qv_move_postinc<uint16_t>(rt, 0, 0);                /*~ move.w #0,(a0)+ */      \
    QV_ATL(B + 0x48, t48) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109000.l */ \
    QV_ATL(B + 0x4E, t4e) SET_A(0, qv_rd<uint32_t>(rt, list_link));            /*~ movea.l $109004.l,a0 */ \
    QV_ATL(B + 0x54, t54) qv_move_postinc<uint16_t>(rt, 0, qv_load_at<uint16_t>(rt, list_count));          \
                                                                               /*~ move.w $109008.l,(a0)+ */ \
    QV_ATL(B + 0x5A, t5a) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(0)));   /*~ move.l a0,$109004.l */ \
    QV_ATL(B + 0x60, t60) qv_addi_at<uint16_t>(rt, 1, list_count);            /*~ addq.w #1,$109008.l */  \
    QV_ATL(B + 0x66, t66) QV_DBCCL(QV_CC_F, 7, B + 0x66, B + 0x2C, t2c);       /*~ dbra d7,<pass> */       \
    QV_ATL(B + 0x6A, t6a) QV_RTS(B + 0x6A);                                    /* rts */

#define K57_DIGITS45_CASES(B)                                                                               \
    B + 0x00, B + 0x06, B + 0x0C, B + 0x14, B + 0x1C, B + 0x22, B + 0x26, B + 0x28, B + 0x2C, B + 0x32,      \
        B + 0x34, B + 0x38, B + 0x3A, B + 0x3C, B + 0x3E, B + 0x40, B + 0x44, B + 0x48, B + 0x4E, B + 0x54, \
        B + 0x5A, B + 0x60, B + 0x66, B + 0x6A

// The own seconds 0x902006, no caption.
template <uint32_t E, uint32_t DIGITS, uint32_t POS>
uint32_t slave_number_902006(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902006));             /*~ move.w $902006.l,d0 */
    QV_ATL(E + 0x06, l06) QV_JSR(E + 0x06, E + 0x0C, split2);                        /*~ jsr $1C1D0.l */
    K57_DIGITS45(E + 0x0C, DIGITS, POS)
    QV_END((slave_number_902006<E, DIGITS, POS>))
}

// ---- seconds counts ------------------------------------------------------------

// Long routine: word +16 of the other cabinet's record; the short routine
// jumps in at +1E (after the split) with its own seconds.
template <uint32_t E, uint32_t DIGITS, uint32_t POS>
uint32_t slave_countdown_other(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, cabinet));              /*~ move.w $900204.l,d0 */
    QV_ATL(E + 0x06, l06) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                  /*~ addq.w #1,d0 */
    QV_ATL(E + 0x08, l08) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                  /*~ andi.w #1,d0 */
    QV_ATL(E + 0x0C, l0c) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 8));                  /*~ lsl.w #8,d0 */
    QV_ATL(E + 0x0E, l0e) SET_A(0, records);                                         /*~ lea $904000.l,a0 */
    QV_ATL(E + 0x14, l14) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 16, D(0), true))));
                                                                                     /*~ move.w 16(a0,d0.w),d0 */
    QV_ATL(E + 0x18, l18) QV_JSR(E + 0x18, E + 0x1E, split2);                        /*~ jsr $1C1D0.l */
    K57_DIGITS45(E + 0x1E, DIGITS, POS)
    QV_END((slave_countdown_other<E, DIGITS, POS>))
}

template <uint32_t E>
uint32_t slave_countdown_own(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) qv_btst_at(rt, 0, mode_byte);                              /*~ btst #0,$900221.l */
    QV_ATL(E + 0x08, l08) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x08, E + 0x1C, l1c);    /*~ beq.w +1C */
    QV_ATL(E + 0x0C, l0c) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902006));             /*~ move.w $902006.l,d0 */
    QV_ATL(E + 0x12, l12) QV_JSR(E + 0x12, E + 0x18, split2);                        /*~ jsr $1C1D0.l */
    QV_ATL(E + 0x18, l18) QV_JMP(E + 0x18, E + 0x3C);                                /*~ bra.w <long>+1E */
    QV_ATL(E + 0x1C, l1c) QV_RTS(E + 0x1C);                                          // rts
    QV_END(slave_countdown_own<E>)
}

// ---- the caption screen ------------------------------------------------------

uint32_t slave_caption_screen_49d0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0049D0)
    K57_CLEARS(0x0049D0)
    QV_AT(0x0049E8) qv_tst_at<uint16_t>(rt, 0x901E90);                               /*~ tst.w $901E90.l */
    QV_AT(0x0049EE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0049EE, 0x004A02);                /*~ bne.w $4A02 */
    QV_AT(0x0049F2) QV_JSR(0x0049F2, 0x0049F6, 0x004A48);                            /*~ bsr.w $4A48 */
    QV_AT(0x0049F6) QV_JSR(0x0049F6, 0x0049FA, 0x004A84);                            /*~ bsr.w $4A84 */
    QV_AT(0x0049FA) QV_JSR(0x0049FA, 0x0049FE, 0x004B72);                            /*~ bsr.w $4B72 */
    QV_AT(0x0049FE) QV_GOTO(0x0049FE, 0x004A06);                                     /*~ bra.w $4A06 */
    QV_AT(0x004A02) QV_JSR(0x004A02, 0x004A06, 0x004C24);                            /*~ bsr.w $4C24 */
    QV_AT(0x004A06) qv_addi_at<uint16_t>(rt, 1, 0x10D49A);                           /*~ addq.w #1,$10D49A.l */
    QV_AT(0x004A0C) QV_RTS(0x004A0C);                                                // rts
    QV_END(slave_caption_screen_49d0)
}

// One caption: shape base 0, the descriptor right after the routine (or
// another fixed one), one printer entry.
template <uint32_t E, uint32_t DESC, uint32_t PRINT>
uint32_t slave_caption_one(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) qv_move_at<uint16_t>(rt, print_base, 0);                   /*~ move.w #0,$105004.l */
    QV_ATL(E + 0x08, l08) qv_move_at<uint32_t>(rt, print_args, DESC);                /*~ move.l #<desc>,$105000.l */
    QV_ATL(E + 0x12, l12) QV_JSR(E + 0x12, E + 0x18, PRINT);                         /*~ jsr <print>.l */
    QV_ATL(E + 0x18, l18) QV_RTS(E + 0x18);                                          // rts
    QV_END((slave_caption_one<E, DESC, PRINT>))
}

uint32_t slave_caption_blink_4aaa(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004A84)
    QV_AT(0x004A84) qv_btst_at(rt, 3, 0x100007);                                     /*~ btst #3,$100007.l */
    QV_AT(0x004A8C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004A8C, 0x004AA8);                /*~ beq.w $4AA8 */
    QV_AT(0x004A90) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x004A98) qv_move_at<uint32_t>(rt, print_args, 0x004AAA);                  /*~ move.l #$4AAA,$105000.l */
    QV_AT(0x004AA2) QV_JSR(0x004AA2, 0x004AA8, print_attr63);                        /*~ jsr $106AC.l */
    QV_AT(0x004AA8) QV_RTS(0x004AA8);                                                // rts
    QV_END(slave_caption_blink_4aaa)
}

// Two captions with shape base 0 through the plain printer.
template <uint32_t E, uint32_t D1, uint32_t D2>
uint32_t slave_captions_two(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) qv_move_at<uint16_t>(rt, print_base, 0);                   /*~ move.w #0,$105004.l */
    QV_ATL(E + 0x08, l08) qv_move_at<uint32_t>(rt, print_args, D1);                  /*~ move.l #<first>,$105000.l */
    QV_ATL(E + 0x12, l12) QV_JSR(E + 0x12, E + 0x18, print);                         /*~ jsr $106B8.l */
    QV_ATL(E + 0x18, l18) qv_move_at<uint32_t>(rt, print_args, D2);                  /*~ move.l #<second>,$105000.l */
    QV_ATL(E + 0x22, l22) QV_JSR(E + 0x22, E + 0x28, print);                         /*~ jsr $106B8.l */
    QV_ATL(E + 0x28, l28) QV_RTS(E + 0x28);                                          // rts
    QV_END((slave_captions_two<E, D1, D2>))
}

// The same, the function starting at the table of slave_choice_791e and the
// sprite descriptor after it (ROM words run as code; never entered there).
uint32_t slave_captions_7962(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007962)
    QV_ROM_AT(0x007946)
    QV_ROM_AT(0x00794A)
    QV_ROM_AT(0x00794E)
    QV_ROM_AT(0x007952)
    QV_ROM_AT(0x007956)
    QV_ROM_AT(0x00795A)
    QV_AT(0x007962) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x00796A) qv_move_at<uint32_t>(rt, print_args, 0x0079B6);                  // move.l #$79B6,$105000.l
    QV_AT(0x007974) QV_JSR(0x007974, 0x00797A, print);                               // jsr $106B8.l
    QV_AT(0x00797A) qv_move_at<uint32_t>(rt, print_args, 0x0079E6);                  // move.l #$79E6,$105000.l
    QV_AT(0x007984) QV_JSR(0x007984, 0x00798A, print);                               // jsr $106B8.l
    QV_AT(0x00798A) QV_RTS(0x00798A);                                                // rts
    QV_END(slave_captions_7962)
}

// Three selection captions: the first through the attribute-46 entry; the
// shape base is left as it is.
template <uint32_t E, uint32_t D1, uint32_t D2, uint32_t D3>
uint32_t slave_captions_three(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) qv_move_at<uint32_t>(rt, print_args, D1);                  // move.l #<first>,$105000.l
    QV_ATL(E + 0x0A, l0a) QV_JSR(E + 0x0A, E + 0x10, print_attr46);                  // jsr $106A0.l
    QV_ATL(E + 0x10, l10) qv_move_at<uint32_t>(rt, print_args, D2);                  // move.l #<second>,$105000.l
    QV_ATL(E + 0x1A, l1a) QV_JSR(E + 0x1A, E + 0x20, print);                         // jsr $106B8.l
    QV_ATL(E + 0x20, l20) qv_move_at<uint32_t>(rt, print_args, D3);                  // move.l #<third>,$105000.l
    QV_ATL(E + 0x2A, l2a) QV_JSR(E + 0x2A, E + 0x30, print);                         // jsr $106B8.l
    QV_ATL(E + 0x30, l30) QV_RTS(E + 0x30);                                          // rts
    QV_END((slave_captions_three<E, D1, D2, D3>))
}

uint32_t slave_caption_8658(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00845A)
    QV_AT(0x00845A) qv_btst_at(rt, 3, 0x100007);                                     // btst #3,$100007.l
    QV_AT(0x008462) qv_move_at<uint16_t>(rt, print_base, 192);                       // move.w #192,$105004.l
    QV_AT(0x00846A) qv_move_at<uint32_t>(rt, print_args, 0x008658);                  // move.l #$8658,$105000.l
    QV_AT(0x008474) QV_JSR(0x008474, 0x00847A, print_attr48);                        // jsr $10664.l
    QV_AT(0x00847A) QV_RTS(0x00847A);                                                // rts
    QV_END(slave_caption_8658)
}

// Three captions and four sprites, each sprite descriptor 24 bytes apart.
uint32_t slave_caption_group_7b32(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007B32)
    QV_AT(0x007B32) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x007B3A) qv_move_at<uint32_t>(rt, print_args, 0x007BFC);                  /*~ move.l #$7BFC,$105000.l */
    QV_AT(0x007B44) QV_JSR(0x007B44, 0x007B4A, print);                               /*~ jsr $106B8.l */
    QV_AT(0x007B4A) qv_move_at<uint32_t>(rt, print_args, 0x007C0C);                  /*~ move.l #$7C0C,$105000.l */
    QV_AT(0x007B54) QV_JSR(0x007B54, 0x007B5A, print);                               /*~ jsr $106B8.l */
    QV_AT(0x007B5A) qv_move_at<uint32_t>(rt, print_args, 0x007C1C);                  /*~ move.l #$7C1C,$105000.l */
    QV_AT(0x007B64) QV_JSR(0x007B64, 0x007B6A, print);                               /*~ jsr $106B8.l */
    // step: the four sprites
    QV_AT(0x007B6A) SET_A(1, 0x007BA8);                                              /*~ lea $7BA8.w,a1 */
    QV_AT(0x007B6E)                                                                  /*~ nop */
    QV_AT(0x007B70) QV_JSR(0x007B70, 0x007B76, sprite_put);                          /*~ jsr $7244.l */
    QV_AT(0x007B76) SET_A(1, 0x007BC0);                                              /*~ lea $7BC0.w,a1 */
    QV_AT(0x007B7A)                                                                  /*~ nop */
    QV_AT(0x007B7C) QV_JSR(0x007B7C, 0x007B82, sprite_put);                          /*~ jsr $7244.l */
    QV_AT(0x007B82) SET_A(1, 0x007BD8);                                              /*~ lea $7BD8.w,a1 */
    QV_AT(0x007B86)                                                                  /*~ nop */
    QV_AT(0x007B88) QV_JSR(0x007B88, 0x007B8E, sprite_put);                          /*~ jsr $7244.l */
    QV_AT(0x007B8E) SET_A(1, 0x007BF0);                                              /*~ lea $7BF0.w,a1 */
    QV_AT(0x007B92)                                                                  /*~ nop */
    QV_AT(0x007B94) QV_JSR(0x007B94, 0x007B9A, sprite_put);                          /*~ jsr $7244.l */
    QV_AT(0x007B9A) QV_RTS(0x007B9A);                                                // rts
    QV_END(slave_caption_group_7b32)
}

// ---- the two-option selector ---------------------------------------------------

// The fixed sprites, the captions and panels, the screen words' clear (its
// call returns at 0x4D9A), the slot records' refill, then the caption group
// while the choice is open.
uint32_t slave_choice_screen_4d82(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004D82)
    QV_AT(0x004D82) QV_JSR(0x004D82, 0x004D88, 0x004526);                            /*~ jsr $4526.l */
    QV_AT(0x004D88) QV_JSR(0x004D88, 0x004D8E, 0x004DB0);                            /*~ jsr $4DB0.l */
    QV_AT(0x004D8E) QV_JSR(0x004D8E, 0x004D92, 0x004DCA);                            /*~ bsr.w $4DCA */
    QV_AT(0x004D92) QV_JSR(0x004D92, 0x004D96, 0x004E2C);                            /*~ bsr.w $4E2C */
    QV_AT(0x004D96) QV_JSR(0x004D96, 0x004D9A, 0x005234);                            /*~ bsr.w $5234 */
    QV_AT(0x004D9A) QV_JSR(0x004D9A, 0x004DA0, 0x007F2A);                            /*~ jsr $7F2A.l */
    QV_AT(0x004DA0) qv_tst_at<uint16_t>(rt, 0x901EC2);                               /*~ tst.w $901EC2.l */
    QV_AT(0x004DA6) QV_BCC(qv_cond(c, QV_CC_NE), 0x004DA6, 0x004DAE);                /*~ bne.s $4DAE */
    QV_AT(0x004DA8) QV_JSR(0x004DA8, 0x004DAE, 0x007B32);                            /*~ jsr $7B32.l */
    QV_AT(0x004DAE) QV_RTS(0x004DAE);                                                // rts
    QV_END(slave_choice_screen_4d82)
}

uint32_t slave_choice_captions_4dca(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004DCA)
    QV_AT(0x004DCA) qv_tst_at<uint16_t>(rt, 0x901EC2);                               /*~ tst.w $901EC2.l */
    QV_AT(0x004DD0) QV_BCC(qv_cond(c, QV_CC_NE), 0x004DD0, 0x004DF6);                /*~ bne.s $4DF6 */
    QV_AT(0x004DD2) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x004DDA) qv_move_at<uint32_t>(rt, print_args, 0x004DF8);                  /*~ move.l #$4DF8,$105000.l */
    QV_AT(0x004DE4) QV_JSR(0x004DE4, 0x004DEA, print_attr63);                        /*~ jsr $106AC.l */
    QV_AT(0x004DEA) QV_JSR(0x004DEA, 0x004DF0, caption_7cdc);                        /*~ jsr $7CC2.l */
    QV_AT(0x004DF0) QV_JSR(0x004DF0, 0x004DF6, 0x0051AC);                            /*~ jsr $51AC.l */
    QV_AT(0x004DF6) QV_RTS(0x004DF6);                                                // rts
    QV_END(slave_choice_captions_4dca)
}

// Highlight (45 in front, 46 behind), then both pairs with the texts while
// the choice is open, else the chosen pair sliding to x 512.
#define K57_ATTR(R, V) qv_wr<uint16_t>(rt, A(R) + 10, qv_move<uint16_t>(c, V))
uint32_t slave_choice_panels_4e2c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004E2C)
    QV_AT(0x004E2C) SET_A(0, 0x10D5C0);                                              /*~ lea $10D5C0.l,a0 */
    QV_AT(0x004E32) SET_A(1, 0x10D5CC);                                              /*~ lea $10D5CC.l,a1 */
    QV_AT(0x004E38) SET_A(2, 0x10D5F0);                                              /*~ lea $10D5F0.l,a2 */
    QV_AT(0x004E3E) SET_A(3, 0x10D5FC);                                              /*~ lea $10D5FC.l,a3 */
    // step: the highlight
    QV_AT(0x004E44) qv_tst_at<uint16_t>(rt, 0x90200A);                               /*~ tst.w $90200A.l */
    QV_AT(0x004E4A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004E4A, 0x004E68);                /*~ beq.s $4E68 */
    QV_AT(0x004E4C) K57_ATTR(1, 45);                                                 /*~ move.w #45,10(a1) */
    QV_AT(0x004E52) K57_ATTR(3, 45);                                                 /*~ move.w #45,10(a3) */
    QV_AT(0x004E58) K57_ATTR(0, 46);                                                 /*~ move.w #46,10(a0) */
    QV_AT(0x004E5E) K57_ATTR(2, 46);                                                 /*~ move.w #46,10(a2) */
    QV_AT(0x004E64) QV_GOTO(0x004E64, 0x004E80);                                     /*~ bra.w $4E80 */
    QV_AT(0x004E68) K57_ATTR(0, 45);                                                 /*~ move.w #45,10(a0) */
    QV_AT(0x004E6E) K57_ATTR(2, 45);                                                 /*~ move.w #45,10(a2) */
    QV_AT(0x004E74) K57_ATTR(1, 46);                                                 /*~ move.w #46,10(a1) */
    QV_AT(0x004E7A) K57_ATTR(3, 46);                                                 /*~ move.w #46,10(a3) */
    // step: open choice: texts and both pairs
    QV_AT(0x004E80) qv_tst_at<uint16_t>(rt, 0x901EC2);                               /*~ tst.w $901EC2.l */
    QV_AT(0x004E86) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004E86, 0x004E8C);                /*~ beq.s $4E8C */
    QV_AT(0x004E88) QV_GOTO(0x004E88, 0x004EA0);                                     /*~ bra.w $4EA0 */
    QV_AT(0x004E8C) QV_JSR(0x004E8C, 0x004E92, 0x004F28);                            /*~ jsr $4F28.l */
    QV_AT(0x004E92) QV_JSR(0x004E92, 0x004E98, 0x004EF4);                            /*~ jsr $4EF4.l */
    QV_AT(0x004E98) QV_JSR(0x004E98, 0x004E9E, 0x004F0E);                            /*~ jsr $4F0E.l */
    QV_AT(0x004E9E) QV_RTS(0x004E9E);                                                // rts
    // step: option 0 chosen: slide right to 512
    QV_AT(0x004EA0) qv_tst_at<uint16_t>(rt, 0x90200A);                               /*~ tst.w $90200A.l */
    QV_AT(0x004EA6) QV_BCC(qv_cond(c, QV_CC_NE), 0x004EA6, 0x004ECE);                /*~ bne.s $4ECE */
    QV_AT(0x004EA8) qv_addi_at<uint16_t>(rt, 16, A(0) + 2);                          /*~ addi.w #16,2(a0) */
    QV_AT(0x004EAE) qv_cmpi_at<uint16_t>(rt, 512, A(0) + 2);                         /*~ cmpi.w #512,2(a0) */
    QV_AT(0x004EB4) QV_BCC(qv_cond(c, QV_CC_MI), 0x004EB4, 0x004EBC);                /*~ bmi.s $4EBC */
    QV_AT(0x004EB6) qv_move_at<uint16_t>(rt, A(0) + 2, 512);                         /*~ move.w #512,2(a0) */
    QV_AT(0x004EBC) qv_move_at<uint16_t>(rt, A(2) + 2, qv_rd<uint16_t>(rt, A(0) + 2));   /*~ move.w 2(a0),2(a2) */
    QV_AT(0x004EC2) QV_JSR(0x004EC2, 0x004EC8, 0x004EF4);                            /*~ jsr $4EF4.l */
    QV_AT(0x004EC8) QV_JSR(0x004EC8, 0x004ECC, 0x005018);                            /*~ bsr.w $5018 */
    QV_AT(0x004ECC) QV_RTS(0x004ECC);                                                // rts
    // step: option 1 chosen: slide left to 512
    QV_AT(0x004ECE) qv_subi_at<uint16_t>(rt, 16, A(1) + 2);                          /*~ subi.w #16,2(a1) */
    QV_AT(0x004ED4) qv_cmpi_at<uint16_t>(rt, 512, A(1) + 2);                         /*~ cmpi.w #512,2(a1) */
    QV_AT(0x004EDA) QV_BCC(qv_cond(c, QV_CC_PL), 0x004EDA, 0x004EE2);                /*~ bpl.s $4EE2 */
    QV_AT(0x004EDC) qv_move_at<uint16_t>(rt, A(1) + 2, 512);                         /*~ move.w #512,2(a1) */
    QV_AT(0x004EE2) qv_move_at<uint16_t>(rt, A(3) + 2, qv_rd<uint16_t>(rt, A(1) + 2));   /*~ move.w 2(a1),2(a3) */
    QV_AT(0x004EE8) QV_JSR(0x004EE8, 0x004EEE, 0x004F0E);                            /*~ jsr $4F0E.l */
    QV_AT(0x004EEE) QV_JSR(0x004EEE, 0x004EF2, 0x005032);                            /*~ bsr.w $5032 */
    QV_AT(0x004EF2) QV_RTS(0x004EF2);                                                // rts
    QV_END(slave_choice_panels_4e2c)
}
#undef K57_ATTR

uint32_t slave_choice_texts_4f28(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004F28)
    QV_AT(0x004F28) qv_cmpi_at<uint16_t>(rt, 0, 0x90200A);                           /*~ cmpi.w #0,$90200A.l */
    QV_AT(0x004F30) QV_BCC(qv_cond(c, QV_CC_NE), 0x004F30, 0x004F5E);                /*~ bne.w $4F5E */
    QV_AT(0x004F34) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x004F3C) qv_move_at<uint32_t>(rt, print_args, 0x004F88);                  /*~ move.l #$4F88,$105000.l */
    QV_AT(0x004F46) QV_JSR(0x004F46, 0x004F4C, print);                               /*~ jsr $106B8.l */
    QV_AT(0x004F4C) qv_move_at<uint32_t>(rt, print_args, 0x004FB6);                  /*~ move.l #$4FB6,$105000.l */
    QV_AT(0x004F56) QV_JSR(0x004F56, 0x004F5C, print);                               /*~ jsr $106B8.l */
    QV_AT(0x004F5C) QV_RTS(0x004F5C);                                                // rts
    QV_AT(0x004F5E) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x004F66) qv_move_at<uint32_t>(rt, print_args, 0x004FD2);                  /*~ move.l #$4FD2,$105000.l */
    QV_AT(0x004F70) QV_JSR(0x004F70, 0x004F76, print);                               /*~ jsr $106B8.l */
    QV_AT(0x004F76) qv_move_at<uint32_t>(rt, print_args, 0x004FFC);                  /*~ move.l #$4FFC,$105000.l */
    QV_AT(0x004F80) QV_JSR(0x004F80, 0x004F86, print);                               /*~ jsr $106B8.l */
    QV_AT(0x004F86) QV_RTS(0x004F86);                                                // rts
    QV_END(slave_choice_texts_4f28)
}

// ---- the caption-list screen ---------------------------------------------------

uint32_t slave_list_screen_68f0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0068F0)
    QV_AT(0x0068F0) qv_tst_at<uint16_t>(rt, 0x902102);                               /*~ tst.w $902102.l */
    QV_AT(0x0068F6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0068F6, 0x006904);                /*~ bne.s $6904 */
    QV_AT(0x0068F8) qv_addi_at<uint16_t>(rt, 1, 0x902102);                           /*~ addq.w #1,$902102.l */
    QV_AT(0x0068FE) QV_JSR(0x0068FE, 0x006904, 0x007F2A);                            /*~ jsr $7F2A.l */
    QV_AT(0x006904) QV_JSR(0x006904, 0x00690A, 0x004462);                            /*~ jsr $4462.l */
    QV_AT(0x00690A) qv_tst_at<uint16_t>(rt, 0x901E92);                               /*~ tst.w $901E92.l */
    QV_AT(0x006910) QV_BCC(qv_cond(c, QV_CC_NE), 0x006910, 0x00692C);                /*~ bne.w $692C */
    QV_AT(0x006914) QV_JSR(0x006914, 0x006918, 0x00693C);                            /*~ bsr.w $693C */
    QV_AT(0x006918) QV_JSR(0x006918, 0x00691C, 0x006C06);                            /*~ bsr.w $6C06 */
    QV_AT(0x00691C) QV_JSR(0x00691C, 0x006920, 0x006D5C);                            /*~ bsr.w $6D5C */
    QV_AT(0x006920) QV_JSR(0x006920, 0x006924, 0x006C58);                            /*~ bsr.w $6C58 */
    QV_AT(0x006924) QV_JSR(0x006924, 0x006928, 0x006E5E);                            /*~ bsr.w $6E5E */
    QV_AT(0x006928) QV_JSR(0x006928, 0x00692C, 0x006EE6);                            /*~ bsr.w $6EE6 */
    QV_AT(0x00692C) QV_JSR(0x00692C, 0x006930, 0x00697A);                            /*~ bsr.w $697A */
    QV_AT(0x006930) QV_JSR(0x006930, 0x006934, 0x006A92);                            /*~ bsr.w $6A92 */
    QV_AT(0x006934) QV_JSR(0x006934, 0x00693A, 0x007224);                            /*~ jsr $7224.l */
    QV_AT(0x00693A) QV_RTS(0x00693A);                                                // rts
    QV_END(slave_list_screen_68f0)
}

uint32_t slave_list_caption_695c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00693C)
    QV_AT(0x00693C) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x006944) qv_move_at<uint32_t>(rt, print_args, 0x00695C);                  /*~ move.l #$695C,$105000.l */
    QV_AT(0x00694E) QV_JSR(0x00694E, 0x006954, print);                               /*~ jsr $106B8.l */
    QV_AT(0x006954) QV_JSR(0x006954, 0x00695A, caption_7cdc);                        /*~ jsr $7CC2.l */
    QV_AT(0x00695A) QV_RTS(0x00695A);                                                // rts
    QV_END(slave_list_caption_695c)
}

uint32_t slave_list_texts_6ee6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006EE6)
    QV_AT(0x006EE6) QV_JSR(0x006EE6, 0x006EEA, 0x00708C);                            /*~ bsr.w $708C */
    QV_AT(0x006EEA) QV_JSR(0x006EEA, 0x006EEE, 0x006F20);                            /*~ bsr.w $6F20 */
    QV_AT(0x006EEE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90200C));                   /*~ move.w $90200C.l,d0 */
    QV_AT(0x006EF4) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x006EF6) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x006EF8) SET_A(0, 0x00720C);                                              /*~ lea $720C.w,a0 */
    QV_AT(0x006EFC)                                                                  /*~ nop */
    QV_AT(0x006EFE) SET_A(3, qv_table_long(rt, A(0), D(0)));                         /*~ movea.l 0(a0,d0.w),a3 */
    QV_AT(0x006F02) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x006F0A) SET_DW(7, qv_move<uint16_t>(c, 2));                              /*~ move.w #2,d7 */
    QV_AT(0x006F0E) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(3))); SET_A(3, A(3) + 4);
                                                                                     /*~ move.l (a3)+,$105000.l */
    QV_AT(0x006F14) QV_JSR(0x006F14, 0x006F1A, print);                               /*~ jsr $106B8.l */
    QV_AT(0x006F1A) QV_DBCC(QV_CC_F, 7, 0x006F1A, 0x006F0E);                         /*~ dbra d7,$6F0E */
    QV_AT(0x006F1E) QV_RTS(0x006F1E);                                                // rts
    QV_END(slave_list_texts_6ee6)
}

uint32_t slave_list_names_6f20(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006F20)
    QV_AT(0x006F20) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90200C));                   /*~ move.w $90200C.l,d0 */
    QV_AT(0x006F26) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x006F28) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x006F2A) SET_A(0, 0x006F66);                                              /*~ lea $6F66.w,a0 */
    QV_AT(0x006F2E)                                                                  /*~ nop */
    QV_AT(0x006F30) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x006F38) qv_move_at<uint32_t>(rt, print_args, qv_table_long(rt, A(0), D(0)));
                                                                                     /*~ move.l 0(a0,d0.w),$105000.l */
    QV_AT(0x006F40) QV_JSR(0x006F40, 0x006F46, print);                               /*~ jsr $106B8.l */
    QV_AT(0x006F46) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90200C));                   /*~ move.w $90200C.l,d0 */
    QV_AT(0x006F4C) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x006F4E) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x006F50) SET_A(0, 0x006F7E);                                              /*~ lea $6F7E.w,a0 */
    QV_AT(0x006F54)                                                                  /*~ nop */
    QV_AT(0x006F56) qv_move_at<uint32_t>(rt, print_args, qv_table_long(rt, A(0), D(0)));
                                                                                     /*~ move.l 0(a0,d0.w),$105000.l */
    QV_AT(0x006F5E) QV_JSR(0x006F5E, 0x006F64, print);                               /*~ jsr $106B8.l */
    QV_AT(0x006F64) QV_RTS(0x006F64);                                                // rts
    QV_END(slave_list_names_6f20)
}

uint32_t slave_list_headings_70e6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00708C)
    QV_AT(0x00708C) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x007094) SET_DW(7, qv_move<uint16_t>(c, 2));                              /*~ move.w #2,d7 */
    QV_AT(0x007098) SET_A(3, 0x0070E6);                                              /*~ lea $70E6.w,a3 */
    QV_AT(0x00709C)                                                                  /*~ nop */
    QV_AT(0x00709E) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(3))); SET_A(3, A(3) + 4);
                                                                                     /*~ move.l (a3)+,$105000.l */
    QV_AT(0x0070A4) QV_JSR(0x0070A4, 0x0070AA, print);                               /*~ jsr $106B8.l */
    QV_AT(0x0070AA) QV_DBCC(QV_CC_F, 7, 0x0070AA, 0x00709E);                         /*~ dbra d7,$709E */
    QV_AT(0x0070AE) QV_RTS(0x0070AE);                                                // rts
    QV_END(slave_list_headings_70e6)
}

// ---- choice and selection ------------------------------------------------------

// A fixed sprite, then the text whose address the table gives for the
// request's choice bits.
#define K57_CHOICE_HEAD(E, DESC, MASK)                                                                     \
    QV_ATL(E + 0x00, h00) SET_A(1, DESC);                                      /*~ lea <desc>.w,a1 */      \
    QV_ATL(E + 0x04, h04)                                                      /*~ nop */                  \
    QV_ATL(E + 0x06, h06) QV_JSR(E + 0x06, E + 0x0C, sprite_put);              /*~ jsr $7244.l */          \
    QV_ATL(E + 0x0C, h0c) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902000));       /*~ move.w $902000.l,d0 */  \
    QV_ATL(E + 0x12, h12) SET_DW(0, qv_and<uint16_t>(c, MASK, DW(0)));         /*~ andi.w #<mask>,d0 */
#define K57_CHOICE_TAIL(B, TABLE)                                                                          \
    QV_ATL(B + 0x00, t00) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));            /*~ lsl.w #1,d0 */          \
    QV_ATL(B + 0x02, t02) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));            /*~ lsl.w #1,d0 */          \
    QV_ATL(B + 0x04, t04) SET_A(0, TABLE);                                     /*~ lea <table>.w,a0 */     \
    QV_ATL(B + 0x08, t08)                                                      /*~ nop */                  \
    QV_ATL(B + 0x0A, t0a) qv_move_at<uint32_t>(rt, print_args, qv_table_long(rt, A(0), D(0)));            \
                                                                               /*~ move.l 0(a0,d0.w),$105000.l */ \
    QV_ATL(B + 0x12, t12) qv_move_at<uint16_t>(rt, print_base, 0);            /*~ move.w #0,$105004.l */  \
    QV_ATL(B + 0x1A, t1a) QV_JSR(B + 0x1A, B + 0x20, print);                   /*~ jsr $106B8.l */         \
    QV_ATL(B + 0x20, t20) QV_RTS(B + 0x20);                                    /* rts */

uint32_t slave_choice_647a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00647A)
    K57_CHOICE_HEAD(0x00647A, 0x00652E, 15)
    QV_AT(0x006490) SET_DW(0, qv_sub<uint16_t>(c, 5, DW(0)));                        /*~ subq.w #5,d0 */
    K57_CHOICE_TAIL(0x006492, 0x0064B4)
    QV_END(slave_choice_647a)
}

uint32_t slave_choice_7584(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007584)
    K57_CHOICE_HEAD(0x007584, 0x007636, 7)
    K57_CHOICE_TAIL(0x00759A, 0x0075BC)
    QV_END(slave_choice_7584)
}
#undef K57_CHOICE_HEAD
#undef K57_CHOICE_TAIL

// A fixed sprite, then the caption routine of the table 0x7946 that the
// request word 0x902016 chooses.
uint32_t slave_choice_791e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00791E)
    QV_AT(0x00791E) SET_A(1, 0x007956);                                              /*~ lea $7956.w,a1 */
    QV_AT(0x007922)                                                                  /*~ nop */
    QV_AT(0x007924) QV_JSR(0x007924, 0x00792A, sprite_put);                          /*~ jsr $7244.l */
    QV_AT(0x00792A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902016));                   /*~ move.w $902016.l,d0 */
    QV_AT(0x007930) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                        /*~ andi.w #3,d0 */
    QV_AT(0x007934) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x007936) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x007938) SET_A(0, 0x007946);                                              /*~ lea $7946.w,a0 */
    QV_AT(0x00793C)                                                                  /*~ nop */
    QV_AT(0x00793E) SET_A(0, qv_table_long(rt, A(0), D(0)));                         /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x007942) QV_JSR_IND(0x007942, 0x007944, A(0));                            /*~ jsr (a0) */
    QV_AT(0x007944) QV_RTS(0x007944);                                                // rts
    QV_END(slave_choice_791e)
}

// The selection word (own, or word +18 of the other cabinet's record), a
// fixed sprite, the routine its low byte chooses, then two captions.
uint32_t slave_selection_6736(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006736)
    QV_AT(0x006736) qv_btst_at(rt, 0, mode_byte);                                    /*~ btst #0,$900221.l */
    QV_AT(0x00673E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00673E, 0x00674A);                /*~ beq.w $674A */
    QV_AT(0x006742) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901C2A));                   /*~ move.w $901C2A.l,d0 */
    QV_AT(0x006748) QV_GOTO(0x006748, 0x006762);                                     /*~ bra.s $6762 */
    QV_AT(0x00674A) SET_DW(0, qv_load_at<uint16_t>(rt, cabinet));                    /*~ move.w $900204.l,d0 */
    QV_AT(0x006750) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                        /*~ addq.w #1,d0 */
    QV_AT(0x006752) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                        /*~ andi.w #1,d0 */
    QV_AT(0x006756) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 8));                        /*~ lsl.w #8,d0 */
    QV_AT(0x006758) SET_A(0, records);                                               /*~ lea $904000.l,a0 */
    QV_AT(0x00675E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 18, D(0), true))));
                                                                                     /*~ move.w 18(a0,d0.w),d0 */
    QV_AT(0x006762) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d1 */
    QV_AT(0x006764) SET_A(1, 0x0068E4);                                              /*~ lea $68E4.w,a1 */
    QV_AT(0x006768)                                                                  /*~ nop */
    QV_AT(0x00676A) QV_JSR(0x00676A, 0x006770, sprite_put);                          /*~ jsr $7244.l */
    QV_AT(0x006770) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                          /*~ move.w d1,d0 */
    QV_AT(0x006772) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));                   /*~ andi.w #$FF,d0 */
    QV_AT(0x006776) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x006778) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x00677A) SET_A(0, 0x00678E);                                              /*~ lea $678E.w,a0 */
    QV_AT(0x00677E)                                                                  /*~ nop */
    QV_AT(0x006780) SET_A(0, qv_table_long(rt, A(0), D(0)));                         /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x006784) QV_JSR_IND(0x006784, 0x006786, A(0));                            /*~ jsr (a0) */
    QV_AT(0x006786) QV_JSR(0x006786, 0x00678C, 0x00679E);                            /*~ jsr $679E.l */
    QV_AT(0x00678C) QV_RTS(0x00678C);                                                // rts
    QV_END(slave_selection_6736)
}

// The latch 0x106180 is set once the two control words add up to the
// combination, the immediate word of the compare at 0x7894 (read from ROM).
uint32_t slave_selection_gate_787c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00787C)
    QV_AT(0x00787C) qv_tst_at<uint16_t>(rt, 0x106180);                               /*~ tst.w $106180.l */
    QV_AT(0x007882) QV_BCC(qv_cond(c, QV_CC_NE), 0x007882, 0x0078A4);                /*~ bne.w $78A4 */
    QV_AT(0x007886) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10A012));                   /*~ move.w $10A012.l,d0 */
    QV_AT(0x00788C) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10A002));                   /*~ move.w $10A002.l,d1 */
    QV_AT(0x007892) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                    /*~ add.w d1,d0 */
    QV_AT(0x007894) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x007896), DW(0));       /*~ cmpi.w #<combination>,d0 */
    QV_AT(0x007898) QV_BCC(qv_cond(c, QV_CC_NE), 0x007898, 0x0078A4);                /*~ bne.w $78A4 */
    QV_AT(0x00789C) qv_move_at<uint16_t>(rt, 0x106180, 0xFFFF);                      /*~ move.w #$FFFF,$106180.l */
    QV_AT(0x0078A4) qv_tst_at<uint16_t>(rt, 0x106180);                               /*~ tst.w $106180.l */
    QV_AT(0x0078AA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0078AA, 0x0078B2);                /*~ beq.s $78B2 */
    QV_AT(0x0078AC) QV_JSR(0x0078AC, 0x0078B2, 0x006736);                            /*~ jsr $6736.l */
    QV_AT(0x0078B2) QV_RTS(0x0078B2);                                                // rts
    QV_END(slave_selection_gate_787c)
}

// ---- the four like screens -----------------------------------------------------

// Blank word and screen state cleared, then six elements; W0 is the length
// of the first call (4 for bsr.w, 6 for jsr .l).
struct screen_desc {
    uint32_t e, w0, calls[6];
};
constexpr screen_desc screen_5278{0x005278, 4, {0x004526, 0x0052AA, 0x0053DC, 0x005528, 0x00552A, 0x007F2A}};
constexpr screen_desc screen_6326{0x006326, 4, {0x004526, 0x00653A, 0x00647A, 0x00667E, 0x006736, 0x006358}};
constexpr screen_desc screen_7460{0x007460, 6, {0x004526, 0x007678, 0x007584, 0x0077C4, 0x00787C, 0x007494}};

template <const screen_desc& K>
uint32_t slave_fe_screen(uint32_t pc) {
    constexpr uint32_t E = K.e, F = E + 0x18 + K.w0;
    QV_BEGIN(qvs_rt, E)
    K57_CLEARS(E)
    QV_ATL(E + 0x18, l18) QV_JSR(E + 0x18, F, K.calls[0]);                           /*~ bsr.w/jsr.l <fixed sprites> */
    QV_ATL(F + 0x00, f00) QV_JSR(F + 0x00, F + 0x04, K.calls[1]);                    /*~ bsr.w <second> */
    QV_ATL(F + 0x04, f04) QV_JSR(F + 0x04, F + 0x08, K.calls[2]);                    /*~ bsr.w <third> */
    QV_ATL(F + 0x08, f08) QV_JSR(F + 0x08, F + 0x0C, K.calls[3]);                    /*~ bsr.w <fourth> */
    QV_ATL(F + 0x0C, f0c) QV_JSR(F + 0x0C, F + 0x10, K.calls[4]);                    /*~ bsr.w <fifth> */
    QV_ATL(F + 0x10, f10) QV_JSR(F + 0x10, F + 0x14, K.calls[5]);                    /*~ bsr.w <sixth> */
    QV_ATL(F + 0x14, f14) QV_RTS(F + 0x14);                                          // rts
    QV_END(slave_fe_screen<K>)
}

uint32_t slave_fe_screen_78b4(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0078B4)
    QV_AT(0x0078B4) QV_JSR(0x0078B4, 0x0078B8, 0x0044C4);                            /*~ bsr.w $44C4 */
    QV_AT(0x0078B8) QV_JSR(0x0078B8, 0x0078BC, 0x007CF0);                            /*~ bsr.w $7CF0 */
    QV_AT(0x0078BC) QV_JSR(0x0078BC, 0x0078C0, 0x00791E);                            /*~ bsr.w $791E */
    QV_AT(0x0078C0) QV_JSR(0x0078C0, 0x0078C4, 0x007E72);                            /*~ bsr.w $7E72 */
    QV_AT(0x0078C4) QV_JSR(0x0078C4, 0x0078C8, 0x0078D4);                            /*~ bsr.w $78D4 */
    QV_AT(0x0078C8) QV_JSR(0x0078C8, 0x0078CC, 0x007F2A);                            /*~ bsr.w $7F2A */
    QV_AT(0x0078CC) QV_JSR(0x0078CC, 0x0078D0, 0x007FCC);                            /*~ bsr.w $7FCC */
    QV_AT(0x0078D0) QV_RTS(0x0078D0);                                                // rts
    QV_END(slave_fe_screen_78b4)
}

// Caption routines: by bit 0 of 0x900221 one text and the shared caption
// (first stretch), or three texts (second stretch, further on).
#define K57_CAPTIONS_SET(E, FIRST, TEXT, E2)                                                               \
    QV_ATL(E + 0x00, s00) QV_JSR(E + 0x00, E + 0x04, FIRST);                   /*~ bsr.w <first> */        \
    QV_ATL(E + 0x04, s04) qv_btst_at(rt, 0, mode_byte);                        /*~ btst #0,$900221.l */    \
    QV_ATL(E + 0x0C, s0c) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x0C, E2, c00);    /*~ beq.w <clear> */        \
    QV_ATL(E + 0x10, s10) qv_move_at<uint16_t>(rt, print_base, 0);            /*~ move.w #0,$105004.l */  \
    QV_ATL(E + 0x18, s18) qv_move_at<uint32_t>(rt, print_args, TEXT);          /*~ move.l #<text>,$105000.l */ \
    QV_ATL(E + 0x22, s22) QV_JSR(E + 0x22, E + 0x28, print);                   /*~ jsr $106B8.l */         \
    QV_ATL(E + 0x28, s28) QV_JSR(E + 0x28, E + 0x2E, caption_7cdc);            /*~ jsr $7CC2.l */          \
    QV_ATL(E + 0x2E, s2e) QV_RTS(E + 0x2E);                                    /* rts */
#define K57_CAPTIONS_CLEAR(E2, T1, T2, T3)                                                                 \
    QV_ATL(E2 + 0x00, c00) qv_move_at<uint16_t>(rt, print_base, 0);           /*~ move.w #0,$105004.l */  \
    QV_ATL(E2 + 0x08, c08) qv_move_at<uint32_t>(rt, print_args, T1);           /*~ move.l #<text1>,$105000.l */ \
    QV_ATL(E2 + 0x12, c12) QV_JSR(E2 + 0x12, E2 + 0x18, print);                /*~ jsr $106B8.l */         \
    QV_ATL(E2 + 0x18, c18) qv_move_at<uint32_t>(rt, print_args, T2);           /*~ move.l #<text2>,$105000.l */ \
    QV_ATL(E2 + 0x22, c22) QV_JSR(E2 + 0x22, E2 + 0x28, print);                /*~ jsr $106B8.l */         \
    QV_ATL(E2 + 0x28, c28) qv_move_at<uint32_t>(rt, print_args, T3);           /*~ move.l #<text3>,$105000.l */ \
    QV_ATL(E2 + 0x32, c32) QV_JSR(E2 + 0x32, E2 + 0x38, print);                /*~ jsr $106B8.l */         \
    QV_ATL(E2 + 0x38, c38) QV_RTS(E2 + 0x38);                                  /* rts */

struct captions_desc {
    uint32_t e, first, text, e2, t1, t2, t3;
};
constexpr captions_desc captions_6358{0x006358, 0x006448, 0x006388, 0x0063AA, 0x0063E4, 0x006408, 0x00642A};
constexpr captions_desc captions_7494{0x007494, 0x007642, 0x0074C4, 0x0074E6, 0x007520, 0x007544, 0x007566};

template <const captions_desc& K>
uint32_t slave_fe_captions(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.e)
    K57_CAPTIONS_SET(K.e, K.first, K.text, K.e2)
    K57_CAPTIONS_CLEAR(K.e2, K.t1, K.t2, K.t3)
    QV_END(slave_fe_captions<K>)
}

// The first screen's: the third text of the second set only while bit 5 of
// the frame count's low byte is set.
uint32_t slave_fe_captions_52aa(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0052AA)
    K57_CAPTIONS_SET(0x0052AA, 0x0053A6, 0x0052DA, 0x0052FC)
    QV_ATL(0x0052FC, c00) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x005304) qv_move_at<uint32_t>(rt, print_args, 0x005342);                  /*~ move.l #$5342,$105000.l */
    QV_AT(0x00530E) QV_JSR(0x00530E, 0x005314, print);                               /*~ jsr $106B8.l */
    QV_AT(0x005314) qv_move_at<uint32_t>(rt, print_args, 0x005366);                  /*~ move.l #$5366,$105000.l */
    QV_AT(0x00531E) QV_JSR(0x00531E, 0x005324, print);                               /*~ jsr $106B8.l */
    QV_AT(0x005324) qv_btst_at(rt, 5, 0x100007);                                     /*~ btst #5,$100007.l */
    QV_AT(0x00532C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00532C, 0x005340);                /*~ beq.w $5340 */
    QV_AT(0x005330) qv_move_at<uint32_t>(rt, print_args, 0x005388);                  /*~ move.l #$5388,$105000.l */
    QV_AT(0x00533A) QV_JSR(0x00533A, 0x005340, print);                               /*~ jsr $106B8.l */
    QV_AT(0x005340) QV_RTS(0x005340);                                                // rts
    QV_END(slave_fe_captions_52aa)
}

// The fourth screen's: the shared caption first, then its text and the
// caption group.
uint32_t slave_fe_captions_78d4(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0078D4)
    QV_AT(0x0078D4) qv_btst_at(rt, 0, mode_byte);                                    /*~ btst #0,$900221.l */
    QV_AT(0x0078DC) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x0078DC, 0x007C2A, c00);          /*~ beq.w $7C2A */
    QV_AT(0x0078E0) QV_JSR(0x0078E0, 0x0078E4, caption_7cdc);                        /*~ bsr.w $7CC2 */
    QV_AT(0x0078E4) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x0078EC) qv_move_at<uint32_t>(rt, print_args, 0x007902);                  /*~ move.l #$7902,$105000.l */
    QV_AT(0x0078F6) QV_JSR(0x0078F6, 0x0078FC, print);                               /*~ jsr $106B8.l */
    QV_AT(0x0078FC) QV_JSR(0x0078FC, 0x007900, 0x007B32);                            /*~ bsr.w $7B32 */
    QV_AT(0x007900) QV_RTS(0x007900);                                                // rts
    K57_CAPTIONS_CLEAR(0x007C2A, 0x007C64, 0x007C88, 0x007CA4)
    QV_END(slave_fe_captions_78d4)
}
#undef K57_CAPTIONS_SET
#undef K57_CAPTIONS_CLEAR
#undef K57_CLEARS

// ---- case lists ----------------------------------------------------------------

template <uint32_t E>
constexpr uint32_t slots_cases[] = {E + 0x00, E + 0x06, E + 0x0A, E + 0x0C, E + 0x0E, E + 0x10,
                                    E + 0x12, E + 0x14, E + 0x16, E + 0x18, E + 0x1E, E + 0x20,
                                    E + 0x24, E + 0x26, E + 0x2C, E + 0x32, E + 0x36};
#define K57_NUMBER_CASES(B)                                                                                 \
    B + 0x00, B + 0x06, B + 0x10, B + 0x16, B + 0x1C, B + 0x22, B + 0x28, B + 0x2E, B + 0x34, B + 0x3A,      \
        B + 0x40, B + 0x42, B + 0x48, B + 0x4C, B + 0x4E, B + 0x52, B + 0x54, B + 0x58, B + 0x5A, B + 0x5C, \
        B + 0x60, B + 0x64, B + 0x68, B + 0x6C, B + 0x72, B + 0x78, B + 0x7C, B + 0x82, B + 0x88
const uint32_t number_900108_cases[] = {K57_NUMBER_CASES(0x004AC0)};
const uint32_t big_number_900108_cases[] = {0x004B72, 0x004B7A, K57_NUMBER_CASES(0x004B7E)};
#undef K57_NUMBER_CASES
const uint32_t fe_screen_459c_cases[] = {0x00459C, 0x0045A2, 0x0045A8, 0x0045AE, 0x0045B4, 0x0045B8, 0x0045BC};
const uint32_t number_900222_cases[] = {0x0046D6, 0x0046DE, 0x0046E8, 0x0046EE, 0x0046F4, 0x0046FA};
const uint32_t fe_screen_483c_cases[] = {
    0x00483C, 0x004842, 0x004848, 0x004852, 0x004858, 0x004862, 0x004868, 0x004872, 0x004878,
    0x004882, 0x004888, 0x00488E, 0x004894, 0x00489A, 0x0048A0, 0x0048A8, 0x0048B0, 0x0048B6,
    0x0048B8, 0x0048BE, 0x0048C2, 0x0048C8, 0x0048CA, 0x0048CE, 0x0048D0, 0x0048D2, 0x0048D6,
    0x0048DA, 0x0048DE, 0x0048E2, 0x0048E8, 0x0048EE, 0x0048F4, 0x0048FA, 0x004900, 0x004904};
template <uint32_t E>
constexpr uint32_t number_902006_cases[] = {E + 0x00, E + 0x06, K57_DIGITS45_CASES(E + 0x0C)};
template <uint32_t E>
constexpr uint32_t countdown_other_cases[] = {E + 0x00, E + 0x06, E + 0x08, E + 0x0C, E + 0x0E,
                                              E + 0x14, E + 0x18, K57_DIGITS45_CASES(E + 0x1E)};
template <uint32_t E>
constexpr uint32_t countdown_own_cases[] = {E + 0x00, E + 0x08, E + 0x0C, E + 0x12, E + 0x18, E + 0x1C};
#undef K57_DIGITS45
#undef K57_DIGITS45_CASES
const uint32_t caption_screen_49d0_cases[] = {0x0049D0, 0x0049D6, 0x0049DC, 0x0049E2, 0x0049E8,
                                              0x0049EE, 0x0049F2, 0x0049F6, 0x0049FA, 0x0049FE,
                                              0x004A02, 0x004A06, 0x004A0C};
template <uint32_t E>
constexpr uint32_t caption_one_cases[] = {E + 0x00, E + 0x08, E + 0x12, E + 0x18};
const uint32_t caption_blink_4aaa_cases[] = {0x004A84, 0x004A8C, 0x004A90, 0x004A98, 0x004AA2, 0x004AA8};
template <uint32_t E>
constexpr uint32_t captions_two_cases[] = {E + 0x00, E + 0x08, E + 0x12, E + 0x18, E + 0x22, E + 0x28};
const uint32_t captions_7962_cases[] = {0x007946, 0x00794A, 0x00794E, 0x007952, 0x007956, 0x00795A,
                                        0x007962, 0x00796A, 0x007974, 0x00797A, 0x007984, 0x00798A};
template <uint32_t E>
constexpr uint32_t captions_three_cases[] = {E + 0x00, E + 0x0A, E + 0x10, E + 0x1A, E + 0x20, E + 0x2A, E + 0x30};
const uint32_t caption_8658_cases[] = {0x00845A, 0x008462, 0x00846A, 0x008474, 0x00847A};
const uint32_t caption_group_7b32_cases[] = {0x007B32, 0x007B3A, 0x007B44, 0x007B4A, 0x007B54, 0x007B5A, 0x007B64,
                                             0x007B6A, 0x007B6E, 0x007B70, 0x007B76, 0x007B7A, 0x007B7C, 0x007B82,
                                             0x007B86, 0x007B88, 0x007B8E, 0x007B92, 0x007B94, 0x007B9A};
const uint32_t choice_screen_4d82_cases[] = {0x004D82, 0x004D88, 0x004D8E, 0x004D92, 0x004D96,
                                             0x004D9A, 0x004DA0, 0x004DA6, 0x004DA8, 0x004DAE};
const uint32_t choice_captions_4dca_cases[] = {0x004DCA, 0x004DD0, 0x004DD2, 0x004DDA,
                                               0x004DE4, 0x004DEA, 0x004DF0, 0x004DF6};
const uint32_t choice_panels_4e2c_cases[] = {
    0x004E2C, 0x004E32, 0x004E38, 0x004E3E, 0x004E44, 0x004E4A, 0x004E4C, 0x004E52, 0x004E58, 0x004E5E,
    0x004E64, 0x004E68, 0x004E6E, 0x004E74, 0x004E7A, 0x004E80, 0x004E86, 0x004E88, 0x004E8C, 0x004E92,
    0x004E98, 0x004E9E, 0x004EA0, 0x004EA6, 0x004EA8, 0x004EAE, 0x004EB4, 0x004EB6, 0x004EBC, 0x004EC2,
    0x004EC8, 0x004ECC, 0x004ECE, 0x004ED4, 0x004EDA, 0x004EDC, 0x004EE2, 0x004EE8, 0x004EEE, 0x004EF2};
const uint32_t choice_texts_4f28_cases[] = {0x004F28, 0x004F30, 0x004F34, 0x004F3C, 0x004F46, 0x004F4C, 0x004F56,
                                            0x004F5C, 0x004F5E, 0x004F66, 0x004F70, 0x004F76, 0x004F80, 0x004F86};
const uint32_t list_screen_68f0_cases[] = {0x0068F0, 0x0068F6, 0x0068F8, 0x0068FE, 0x006904, 0x00690A,
                                           0x006910, 0x006914, 0x006918, 0x00691C, 0x006920, 0x006924,
                                           0x006928, 0x00692C, 0x006930, 0x006934, 0x00693A};
const uint32_t list_caption_695c_cases[] = {0x00693C, 0x006944, 0x00694E, 0x006954, 0x00695A};
const uint32_t list_texts_6ee6_cases[] = {0x006EE6, 0x006EEA, 0x006EEE, 0x006EF4, 0x006EF6, 0x006EF8, 0x006EFC,
                                          0x006EFE, 0x006F02, 0x006F0A, 0x006F0E, 0x006F14, 0x006F1A, 0x006F1E};
const uint32_t list_names_6f20_cases[] = {0x006F20, 0x006F26, 0x006F28, 0x006F2A, 0x006F2E, 0x006F30,
                                          0x006F38, 0x006F40, 0x006F46, 0x006F4C, 0x006F4E, 0x006F50,
                                          0x006F54, 0x006F56, 0x006F5E, 0x006F64};
const uint32_t list_headings_70e6_cases[] = {0x00708C, 0x007094, 0x007098, 0x00709C,
                                             0x00709E, 0x0070A4, 0x0070AA, 0x0070AE};
#define K57_HEAD_CASES(E) E + 0x00, E + 0x04, E + 0x06, E + 0x0C, E + 0x12
#define K57_TAIL_CASES(B) B + 0x00, B + 0x02, B + 0x04, B + 0x08, B + 0x0A, B + 0x12, B + 0x1A, B + 0x20
const uint32_t choice_647a_cases[] = {K57_HEAD_CASES(0x00647A), 0x006490, K57_TAIL_CASES(0x006492)};
const uint32_t choice_7584_cases[] = {K57_HEAD_CASES(0x007584), K57_TAIL_CASES(0x00759A)};
#undef K57_HEAD_CASES
#undef K57_TAIL_CASES
const uint32_t choice_791e_cases[] = {0x00791E, 0x007922, 0x007924, 0x00792A, 0x007930, 0x007934,
                                      0x007936, 0x007938, 0x00793C, 0x00793E, 0x007942, 0x007944};
const uint32_t selection_6736_cases[] = {0x006736, 0x00673E, 0x006742, 0x006748, 0x00674A, 0x006750,
                                         0x006752, 0x006756, 0x006758, 0x00675E, 0x006762, 0x006764,
                                         0x006768, 0x00676A, 0x006770, 0x006772, 0x006776, 0x006778,
                                         0x00677A, 0x00677E, 0x006780, 0x006784, 0x006786, 0x00678C};
const uint32_t selection_gate_787c_cases[] = {0x00787C, 0x007882, 0x007886, 0x00788C, 0x007892, 0x007894,
                                              0x007898, 0x00789C, 0x0078A4, 0x0078AA, 0x0078AC, 0x0078B2};
template <const screen_desc& K>
constexpr uint32_t screen_cases[] = {K.e + 0x00, K.e + 0x06, K.e + 0x0C, K.e + 0x12, K.e + 0x18,
                                     K.e + 0x18 + K.w0, K.e + 0x1C + K.w0, K.e + 0x20 + K.w0,
                                     K.e + 0x24 + K.w0, K.e + 0x28 + K.w0, K.e + 0x2C + K.w0};
const uint32_t fe_screen_78b4_cases[] = {0x0078B4, 0x0078B8, 0x0078BC, 0x0078C0, 0x0078C4, 0x0078C8, 0x0078CC, 0x0078D0};
#define K57_SET_CASES(E) E + 0x00, E + 0x04, E + 0x0C, E + 0x10, E + 0x18, E + 0x22, E + 0x28, E + 0x2E
#define K57_CLEAR_CASES(E) E + 0x00, E + 0x08, E + 0x12, E + 0x18, E + 0x22, E + 0x28, E + 0x32, E + 0x38
template <const captions_desc& K>
constexpr uint32_t captions_cases[] = {K57_SET_CASES(K.e), K57_CLEAR_CASES(K.e2)};
const uint32_t fe_captions_52aa_cases[] = {K57_SET_CASES(0x0052AA), 0x0052FC, 0x005304, 0x00530E, 0x005314,
                                           0x00531E, 0x005324, 0x00532C, 0x005330, 0x00533A, 0x005340};
const uint32_t fe_captions_78d4_cases[] = {0x0078D4, 0x0078DC, 0x0078E0, 0x0078E4, 0x0078EC, 0x0078F6,
                                           0x0078FC, 0x007900, K57_CLEAR_CASES(0x007C2A)};
#undef K57_SET_CASES
#undef K57_CLEAR_CASES

// The selection table run as code (four or-immediate words on D0, running on
// into the two captions after it) and the sprite descriptor at 0x4DBE, whose
// end is where the caption element after it starts.
constexpr x68_stretch rows[] = {
    x68_row(0x00678E, 0x00678E, 0x00679A, 4, X68_RUNS_ON, 0x00679E),
    x68_row_until(0x004DBE, 0x004DBE, 0x004DCA, X68_RUNS_ON),
};
template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvs_rt, rows, I>(name);
}

}  // namespace

#define K57_FN(NAME, ENTRY, LAST, N, FN, CASES) {NAME, ENTRY, LAST, N, FN, CASES, std::size(CASES)}
extern const qv_fn_desc slave_fe_choices_fns[] = {
    K57_FN("slave_slots_10d376", 0x0045F8, 0x00462E, 17, slave_slots<slots_a>, slots_cases<0x0045F8>),
    K57_FN("slave_slots_10d49c", 0x004C24, 0x004C5A, 17, slave_slots<slots_b>, slots_cases<0x004C24>),
    K57_FN("slave_fe_screen_459c", 0x00459C, 0x0045BC, 7, slave_fe_screen_459c, fe_screen_459c_cases),
    K57_FN("slave_number_900222", 0x0046D6, 0x0046FA, 6, slave_number_900222, number_900222_cases),
    K57_FN("slave_fe_screen_483c", 0x00483C, 0x004904, 36, slave_fe_screen_483c, fe_screen_483c_cases),
    K57_FN("slave_number_900108", 0x004AC0, 0x004B48, 29, slave_number_900108, number_900108_cases),
    K57_FN("slave_big_number_900108", 0x004B72, 0x004C06, 31, slave_big_number_900108, big_number_900108_cases),
    K57_FN("slave_number_902006_51ac", 0x0051AC, 0x005222, 26, (slave_number_902006<0x0051AC, 0x10D5BC, 0x005224>),
           number_902006_cases<0x0051AC>),
    K57_FN("slave_number_902006_6e5e", 0x006E5E, 0x006ED4, 26, (slave_number_902006<0x006E5E, 0x10D660, 0x006ED6>),
           number_902006_cases<0x006E5E>),
    K57_FN("slave_countdown_552a", 0x00552A, 0x005546, 6, slave_countdown_own<0x00552A>, countdown_own_cases<0x00552A>),
    K57_FN("slave_countdown_other_5548", 0x005548, 0x0055D0, 31,
           (slave_countdown_other<0x005548, 0x10D620, 0x0055D2>), countdown_other_cases<0x005548>),
    K57_FN("slave_countdown_667e", 0x00667E, 0x00669A, 6, slave_countdown_own<0x00667E>, countdown_own_cases<0x00667E>),
    K57_FN("slave_countdown_other_669c", 0x00669C, 0x006724, 31,
           (slave_countdown_other<0x00669C, 0x10D65C, 0x006726>), countdown_other_cases<0x00669C>),
    K57_FN("slave_countdown_77c4", 0x0077C4, 0x0077E0, 6, slave_countdown_own<0x0077C4>, countdown_own_cases<0x0077C4>),
    K57_FN("slave_countdown_other_77e2", 0x0077E2, 0x00786A, 31,
           (slave_countdown_other<0x0077E2, 0x10D6E4, 0x00786C>), countdown_other_cases<0x0077E2>),
    K57_FN("slave_countdown_7e72", 0x007E72, 0x007E8E, 6, slave_countdown_own<0x007E72>, countdown_own_cases<0x007E72>),
    K57_FN("slave_countdown_other_7e90", 0x007E90, 0x007F18, 31,
           (slave_countdown_other<0x007E90, 0x10D6E8, 0x007F1A>), countdown_other_cases<0x007E90>),
    K57_FN("slave_caption_screen_49d0", 0x0049D0, 0x004A0C, 13, slave_caption_screen_49d0, caption_screen_49d0_cases),
    K57_FN("slave_caption_4a62", 0x004A48, 0x004A60, 4, (slave_caption_one<0x004A48, 0x004A62, print_attr63>),
           caption_one_cases<0x004A48>),
    K57_FN("slave_caption_blink_4aaa", 0x004A84, 0x004AA8, 6, slave_caption_blink_4aaa, caption_blink_4aaa_cases),
    K57_FN("slave_choice_screen_4d82", 0x004D82, 0x004DAE, 10, slave_choice_screen_4d82, choice_screen_4d82_cases),
    K57_FN("slave_choice_captions_4dca", 0x004DCA, 0x004DF6, 8, slave_choice_captions_4dca, choice_captions_4dca_cases),
    K57_FN("slave_choice_panels_4e2c", 0x004E2C, 0x004EF2, 40, slave_choice_panels_4e2c, choice_panels_4e2c_cases),
    K57_FN("slave_choice_texts_4f28", 0x004F28, 0x004F86, 14, slave_choice_texts_4f28, choice_texts_4f28_cases),
    K57_FN("slave_choice_text_505c", 0x005018, 0x005030, 4, (slave_caption_one<0x005018, 0x00505C, print>),
           caption_one_cases<0x005018>),
    K57_FN("slave_choice_texts_50b2", 0x005032, 0x00505A, 6, (slave_captions_two<0x005032, 0x0050B2, 0x0050CE>),
           captions_two_cases<0x005032>),
    K57_FN("slave_list_screen_68f0", 0x0068F0, 0x00693A, 17, slave_list_screen_68f0, list_screen_68f0_cases),
    K57_FN("slave_list_caption_695c", 0x00693C, 0x00695A, 5, slave_list_caption_695c, list_caption_695c_cases),
    K57_FN("slave_list_texts_6ee6", 0x006EE6, 0x006F1E, 14, slave_list_texts_6ee6, list_texts_6ee6_cases),
    K57_FN("slave_list_names_6f20", 0x006F20, 0x006F64, 16, slave_list_names_6f20, list_names_6f20_cases),
    K57_FN("slave_list_headings_70e6", 0x00708C, 0x0070AE, 8, slave_list_headings_70e6, list_headings_70e6_cases),
    K57_FN("slave_caption_7cdc", 0x007CC2, 0x007CDA, 4, (slave_caption_one<0x007CC2, 0x007CDC, print>),
           caption_one_cases<0x007CC2>),
    K57_FN("slave_caption_6462", 0x006448, 0x006460, 4, (slave_caption_one<0x006448, 0x006462, print>),
           caption_one_cases<0x006448>),
    K57_FN("slave_caption_765c", 0x007642, 0x00765A, 4, (slave_caption_one<0x007642, 0x00765C, print>),
           caption_one_cases<0x007642>),
    K57_FN("slave_captions_685e", 0x00679E, 0x0067C6, 6, (slave_captions_two<0x00679E, 0x00685E, 0x006870>),
           captions_two_cases<0x00679E>),
    K57_FN("slave_caption_group_7b32", 0x007B32, 0x007B9A, 20, slave_caption_group_7b32, caption_group_7b32_cases),
    K57_FN("slave_choice_647a", 0x00647A, 0x0064B2, 14, slave_choice_647a, choice_647a_cases),
    K57_FN("slave_choice_7584", 0x007584, 0x0075BA, 13, slave_choice_7584, choice_7584_cases),
    K57_FN("slave_choice_791e", 0x00791E, 0x007944, 12, slave_choice_791e, choice_791e_cases),
    K57_FN("slave_selection_6736", 0x006736, 0x00678C, 24, slave_selection_6736, selection_6736_cases),
    K57_FN("slave_selection_gate_787c", 0x00787C, 0x0078B2, 12, slave_selection_gate_787c, selection_gate_787c_cases),
    K57_FN("slave_fe_screen_5278", 0x005278, 0x0052A8, 11, slave_fe_screen<screen_5278>, screen_cases<screen_5278>),
    K57_FN("slave_fe_screen_6326", 0x006326, 0x006356, 11, slave_fe_screen<screen_6326>, screen_cases<screen_6326>),
    K57_FN("slave_fe_screen_7460", 0x007460, 0x007492, 11, slave_fe_screen<screen_7460>, screen_cases<screen_7460>),
    K57_FN("slave_fe_screen_78b4", 0x0078B4, 0x0078D0, 8, slave_fe_screen_78b4, fe_screen_78b4_cases),
    K57_FN("slave_fe_captions_52aa", 0x0052AA, 0x005340, 18, slave_fe_captions_52aa, fe_captions_52aa_cases),
    K57_FN("slave_fe_captions_6358", 0x006358, 0x0063E2, 16, slave_fe_captions<captions_6358>,
           captions_cases<captions_6358>),
    K57_FN("slave_fe_captions_7494", 0x007494, 0x00751E, 16, slave_fe_captions<captions_7494>,
           captions_cases<captions_7494>),
    K57_FN("slave_fe_captions_78d4", 0x0078D4, 0x007C62, 16, slave_fe_captions_78d4, fe_captions_78d4_cases),
    K57_FN("slave_captions_67c8", 0x0067C8, 0x0067F8, 7, (slave_captions_three<0x0067C8, 0x0068B6, 0x006882, 0x00689C>),
           captions_three_cases<0x0067C8>),
    K57_FN("slave_captions_67fa", 0x0067FA, 0x00682A, 7, (slave_captions_three<0x0067FA, 0x0068C6, 0x00688E, 0x00689C>),
           captions_three_cases<0x0067FA>),
    K57_FN("slave_captions_682c", 0x00682C, 0x00685C, 7, (slave_captions_three<0x00682C, 0x0068D6, 0x00688E, 0x0068A8>),
           captions_three_cases<0x00682C>),
    K57_FN("slave_captions_7962", 0x007962, 0x00798A, 12, slave_captions_7962, captions_7962_cases),
    K57_FN("slave_captions_798c", 0x00798C, 0x0079B4, 6, (slave_captions_two<0x00798C, 0x007A16, 0x007A4C>),
           captions_two_cases<0x00798C>),
    K57_FN("slave_caption_8658", 0x00845A, 0x00847A, 5, slave_caption_8658, caption_8658_cases),
    row<0>("slave_selection_table_678e"),
    row<1>("slave_data_4dbe"),
};
#undef K57_FN
extern const uint32_t slave_fe_choices_fns_n = std::size(slave_fe_choices_fns);
