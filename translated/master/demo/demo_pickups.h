// The pick-up family of the demo blocks, one body per routine over a
// descriptor of each block's copy:
//
// - items: every item record 0..count (0x103B1E) of 0x906000 whose squared
//   distance from the own vehicle is below 0x10000 (signed 16 x 16 products,
//   unsigned compare) is taken; the own count 0x103B00 rises by 2 up to its
//   limit 0x901D50 (at the limit 0x901C40 = 3 instead). Copies with the hit
//   stores also set the block's flag word and two sound flags, so 0x901F60
//   tells a frame with a pick-up; block A's copy lacks them (24 bytes
//   shorter) and always publishes 0.
// - bonus place: while the counter 0x906406 runs and the own bar 0x901D02 is
//   below 0x800, the bonus item at (0x4000, 0x8300), again in every frame.
// - bonus pick-up: the bonus within a squared distance below 0x10000 is
//   taken, with a sound request while 0x9002B4 is set.
// - object list start: the first demo record's take request (+44, bit 15)
//   removes the object of its byte offset (bits 4-11) once, starts the eight
//   records of 0x104810 from the copy's two ROM tables with the countdown
//   256 and keeps the quarter turn of the record's angle (times 4) in
//   0x101A90.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/case_lists.h"

struct demo_pickup_desc {
    uint32_t entry;
    uint32_t flag;   // the block's pick-up flag word
};
struct demo_list_start_desc {
    uint32_t entry;
    uint32_t table1, table2;   // eight longs; eight groups of four words
};


// ---- item pick-up ---------------------------------------------------------------
// The instructions before the hit stores; S is how far the later ones move down
// when a copy lacks the stores.
#define DEMO_ITEMS_HEAD(E, FLAG, S)                                                                         \
    QV_ATL(E + 0x00, l00) qv_move_at<uint16_t>(rt, FLAG, 0);                      /*~ move.w #0,<flag> */   \
    QV_ATL(E + 0x08, l08) SET_A(2, 0x906000);                                     /*~ lea $906000,a2 */     \
    QV_ATL(E + 0x0E, l0e) SET_DW(7, qv_load_at<uint16_t>(rt, 0x103B1E));          /*~ move.w $103B1E,d7 */  \
    QV_ATL(E + 0x14, l14) SET_DW(4, qv_move<uint16_t>(c, 0));                     /*~ move.w #0,d4 */       \
    QV_ATL(E + 0x18, l18)                                                                                   \
        qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true))); /*~ tst.w 4(a2,d4.w) */   \
    QV_ATL(E + 0x1C, l1c) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x1C, E + 0x90 - S, lnext); /*~ beq.w <next> */ \
    QV_ATL(E + 0x20, l20)                                                                                   \
        SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true))));             \
    /*~ move.w 0(a2,d4.w),d0 */                                                                             \
    QV_ATL(E + 0x24, l24) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));           \
    /*~ sub.w $100100,d0 */                                                                                 \
    QV_ATL(E + 0x2A, l2a) SET_D(0, qv_muls(c, DW(0), DW(0)));                     /*~ muls.w d0,d0 */       \
    QV_ATL(E + 0x2C, l2c)                                                                                   \
        SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true))));             \
    /*~ move.w 2(a2,d4.w),d1 */                                                                             \
    QV_ATL(E + 0x30, l30) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1)));           \
    /*~ sub.w $100102,d1 */                                                                                 \
    QV_ATL(E + 0x36, l36) SET_D(1, qv_muls(c, DW(1), DW(1)));                     /*~ muls.w d1,d1 */       \
    QV_ATL(E + 0x38, l38) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));              /*~ add.l d1,d0 */        \
    QV_ATL(E + 0x3A, l3a) qv_cmp<uint32_t>(c, 0x00010000, D(0));                  /*~ cmpi.l #$10000,d0 */  \
    QV_ATL(E + 0x40, l40) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x40, E + 0x90 - S, lnext); /*~ bcc.w <next> */

// The item off, the count up by 2 to its limit, the next record, the flag out.
#define DEMO_ITEMS_TAIL(E, FLAG, S)                                                                          \
    QV_ATL(E + 0x5C - S, l5c) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), 0);                  \
    /*~ move.w #0,4(a2,d4.w) */                                                                              \
    QV_ATL(E + 0x62 - S, l62) SET_DW(0, qv_load_at<uint16_t>(rt, 0x103B00));       /*~ move.w $103B00,d0 */  \
    QV_ATL(E + 0x68 - S, l68) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D50), DW(0));                    \
    /*~ cmp.w $901D50,d0 */                                                                                  \
    QV_ATL(E + 0x6E - S, l6e) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x6E - S, E + 0x7A - S, l7a);               \
    /*~ bne.s <raise> */                                                                                     \
    QV_ATL(E + 0x70 - S, l70) qv_move_at<uint16_t>(rt, 0x901C40, 3);               /*~ move.w #3,$901C40 */  \
    QV_ATL(E + 0x78 - S, l78) QV_GOTOL(E + 0x78 - S, E + 0x90 - S, lnext);         /*~ bra.s <next> */       \
    QV_ATL(E + 0x7A - S, l7a) SET_DW(0, qv_add<uint16_t>(c, 2, DW(0)));            /*~ addq.w #2,d0 */       \
    QV_ATL(E + 0x7C - S, l7c) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D50), DW(0));                    \
    /*~ cmp.w $901D50,d0 */                                                                                  \
    QV_ATL(E + 0x82 - S, l82) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x82 - S, E + 0x8A - S, l8a);               \
    /*~ bcs.s <store> */                                                                                     \
    QV_ATL(E + 0x84 - S, l84) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D50));       /*~ move.w $901D50,d0 */ \
    QV_ATL(E + 0x8A - S, l8a) qv_wr<uint16_t>(rt, 0x103B00, qv_move<uint16_t>(c, DW(0)));                   \
    /*~ move.w d0,$103B00 */                                                                                 \
    QV_ATL(E + 0x90 - S, lnext) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));          /*~ addi.w #16,d4 */     \
    QV_ATL(E + 0x94 - S, l94) QV_DBCCL(QV_CC_F, 7, E + 0x94 - S, E + 0x18, l18);   /*~ dbf d7,<record> */   \
    QV_ATL(E + 0x98 - S, l98) qv_copy_at<uint16_t>(rt, FLAG, 0x901F60);            /*~ move.w <flag>,$901F60 */ \
    QV_ATL(E + 0xA2 - S, la2) QV_RTS(E + 0xA2 - S);                                /* rts */

// The copies that mark a hit: flag, item sound flag, its sound word.
template <const demo_pickup_desc& K>
uint32_t master_demo_items_pickup_marked(uint32_t pc) {
    constexpr uint32_t E = K.entry, FLAG = K.flag;
    QV_BEGIN(qvm_rt, E)
    DEMO_ITEMS_HEAD(E, FLAG, 0)
    QV_ATL(E + 0x44, l44) qv_move_at<uint16_t>(rt, FLAG, 1);                      /*~ move.w #1,<flag> */
    QV_ATL(E + 0x4C, l4c) qv_move_at<uint16_t>(rt, 0x102038, 1);                  /*~ move.w #1,$102038 */
    QV_ATL(E + 0x54, l54) qv_move_at<uint16_t>(rt, 0x102100, 2);                  /*~ move.w #2,$102100 */
    DEMO_ITEMS_TAIL(E, FLAG, 0)
    QV_END((master_demo_items_pickup_marked<K>))
}
// Block A's copy: no hit stores.
template <const demo_pickup_desc& K>
uint32_t master_demo_items_pickup_plain(uint32_t pc) {
    constexpr uint32_t E = K.entry, FLAG = K.flag;
    QV_BEGIN(qvm_rt, E)
    DEMO_ITEMS_HEAD(E, FLAG, 24)
    DEMO_ITEMS_TAIL(E, FLAG, 24)
    QV_END((master_demo_items_pickup_plain<K>))
}
#undef DEMO_ITEMS_HEAD
#undef DEMO_ITEMS_TAIL

inline constexpr uint16_t demo_items_marked_off[] = {
    0x00, 0x08, 0x0E, 0x14, 0x18, 0x1C, 0x20, 0x24, 0x2A, 0x2C, 0x30, 0x36, 0x38, 0x3A, 0x40, 0x44, 0x4C,
    0x54, 0x5C, 0x62, 0x68, 0x6E, 0x70, 0x78, 0x7A, 0x7C, 0x82, 0x84, 0x8A, 0x90, 0x94, 0x98, 0xA2,
};
inline constexpr uint16_t demo_items_plain_off[] = {
    0x00, 0x08, 0x0E, 0x14, 0x18, 0x1C, 0x20, 0x24, 0x2A, 0x2C, 0x30, 0x36, 0x38, 0x3A, 0x40,
    0x44, 0x4A, 0x50, 0x56, 0x58, 0x60, 0x62, 0x64, 0x6A, 0x6C, 0x72, 0x78, 0x7C, 0x80, 0x8A,
};

// ---- bonus placement ------------------------------------------------------------
template <uint32_t E>
uint32_t master_demo_bonus_place_at(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) qv_tst_at<uint16_t>(rt, 0x906406);                      /*~ tst.w $906406 */
    QV_ATL(E + 0x06, l06) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x06, E + 0x32, l32); /*~ beq.s <rts> */
    QV_ATL(E + 0x08, l08) qv_cmpi_at<uint16_t>(rt, 0x0800, 0x901D02);             /*~ cmpi.w #$0800,$901D02 */
    QV_ATL(E + 0x10, l10) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x10, E + 0x32, l32); /*~ bcc.w <rts> */
    QV_ATL(E + 0x14, l14) qv_subi_at<uint16_t>(rt, 1, 0x906406);                  /*~ subq.w #1,$906406 */
    QV_ATL(E + 0x1A, l1a) qv_move_at<uint16_t>(rt, 0x906400, 1);                  /*~ move.w #1,$906400 */
    QV_ATL(E + 0x22, l22) qv_move_at<uint16_t>(rt, 0x906402, 0x4000);             /*~ move.w #$4000,$906402 */
    QV_ATL(E + 0x2A, l2a) qv_move_at<uint16_t>(rt, 0x906404, 0x8300);             /*~ move.w #$8300,$906404 */
    QV_ATL(E + 0x32, l32) QV_RTS(E + 0x32);                                       // rts
    QV_END((master_demo_bonus_place_at<E>))
}
inline constexpr uint16_t demo_bonus_place_off[] = {0x00, 0x06, 0x08, 0x10, 0x14, 0x1A, 0x22, 0x2A, 0x32};

// ---- bonus pick-up (blocks A, B and C) -----------------------------------------
// The bonus within a squared distance below 0x10000 is taken; the sound request
// goes to the dual-port slot only while 0x9002B4 is set.
template <const demo_pickup_desc& K>
uint32_t master_demo_bonus_pickup_at(uint32_t pc) {
    constexpr uint32_t E = K.entry, FLAG = K.flag;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) qv_move_at<uint16_t>(rt, FLAG, 0);                      /*~ move.w #0,<flag> */
    QV_ATL(E + 0x08, l08) qv_tst_at<uint16_t>(rt, 0x906400);                      /*~ tst.w $906400 */
    QV_ATL(E + 0x0E, l0e) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x0E, E + 0x5A, l5a); /*~ beq.w <out> */
    // step: within reach: squared distance below 0x10000
    QV_ATL(E + 0x12, l12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x906402))); /*~ move.w $906402,d0 */
    QV_ATL(E + 0x18, l18) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0))); /*~ sub.w $100100,d0 */
    QV_ATL(E + 0x1E, l1e) SET_D(0, qv_muls(c, DW(0), DW(0)));                     /*~ muls.w d0,d0 */
    QV_ATL(E + 0x20, l20) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x906404))); /*~ move.w $906404,d1 */
    QV_ATL(E + 0x26, l26) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1))); /*~ sub.w $100102,d1 */
    QV_ATL(E + 0x2C, l2c) SET_D(1, qv_muls(c, DW(1), DW(1)));                     /*~ muls.w d1,d1 */
    QV_ATL(E + 0x2E, l2e) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));              /*~ add.l d1,d0 */
    QV_ATL(E + 0x30, l30) qv_cmp<uint32_t>(c, 0x00010000, D(0));                  /*~ cmpi.l #$10000,d0 */
    QV_ATL(E + 0x36, l36) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x36, E + 0x5A, l5a); /*~ bcc.s <out> */
    // step: taken; the sound request while 0x9002B4 is set
    QV_ATL(E + 0x38, l38) qv_move_at<uint16_t>(rt, FLAG, 1);                      /*~ move.w #1,<flag> */
    QV_ATL(E + 0x40, l40) qv_move_at<uint16_t>(rt, 0x906400, 0);                  /*~ move.w #0,$906400 */
    QV_ATL(E + 0x48, l48) qv_tst_at<uint16_t>(rt, 0x9002B4);                      /*~ tst.w $9002B4 */
    QV_ATL(E + 0x4E, l4e) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x4E, E + 0x5A, l5a); /*~ beq.s <out> */
    QV_ATL(E + 0x50, l50) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00280040);         /*~ move.l #$00280040,$A0043C */
    QV_ATL(E + 0x5A, l5a) qv_copy_at<uint16_t>(rt, FLAG, 0x901F62);               /*~ move.w <flag>,$901F62 */
    QV_ATL(E + 0x64, l64) QV_RTS(E + 0x64);                                       // rts
    QV_END((master_demo_bonus_pickup_at<K>))
}
inline constexpr uint16_t demo_bonus_pickup_off[] = {
    0x00, 0x08, 0x0E, 0x12, 0x18, 0x1E, 0x20, 0x26, 0x2C, 0x2E, 0x30, 0x36, 0x38, 0x40, 0x48, 0x4E, 0x50, 0x5A, 0x64,
};

// ---- object list start ----------------------------------------------------------
template <const demo_list_start_desc& K>
uint32_t master_demo_list_start(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the first record's take request: bit 15, an object still there
    QV_ATL(E + 0x00, l00) SET_A(2, 0x904000);                                     /*~ lea $904000,a2 */
    QV_ATL(E + 0x06, l06) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));          /*~ move.w $900A10,d4 */
    QV_ATL(E + 0x0C, l0c)
        SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 44, D(4), true)))); /*~ move.w 44(a2,d4.w),d5 */
    QV_ATL(E + 0x10, l10) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                 /*~ move.w d5,d0 */
    QV_ATL(E + 0x12, l12) SET_DW(0, qv_and<uint16_t>(c, 0x8000, DW(0)));          /*~ andi.w #$8000,d0 */
    QV_ATL(E + 0x16, l16) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x16, E + 0x9E, l9e); /*~ beq.w <rts> */
    QV_ATL(E + 0x1A, l1a) SET_A(3, 0x104600);                                     /*~ lea $104600,a3 */
    QV_ATL(E + 0x20, l20) SET_DW(5, qv_and<uint16_t>(c, 0x0FF0, DW(5)));          /*~ andi.w #$0FF0,d5 */
    QV_ATL(E + 0x24, l24)
        qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 4, D(5), true))); /*~ tst.w 4(a3,d5.w) */
    QV_ATL(E + 0x28, l28) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x28, E + 0x9E, l9e); /*~ beq.w <rts> */
    // step: the object off, the eight records started
    QV_ATL(E + 0x2C, l2c) qv_move_at<uint16_t>(rt, qv_ea_idx(A(3), 4, D(5), true), 0); /*~ move.w #0,4(a3,d5.w) */
    QV_ATL(E + 0x32, l32) qv_move_at<uint16_t>(rt, 0x104800, 0x0100);             /*~ move.w #$0100,$104800 */
    QV_ATL(E + 0x3A, l3a) SET_A(2, 0x104810);                                     /*~ lea $104810,a2 */
    QV_ATL(E + 0x40, l40) SET_A(0, K.table1);                                     /*~ lea <table 1>(pc),a0 */
    QV_ATL(E + 0x44, l44)                                                         /*~ nop */
    QV_ATL(E + 0x46, l46) SET_A(1, K.table2);                                     /*~ lea <table 2>(pc),a1 */
    QV_ATL(E + 0x4A, l4a)                                                         /*~ nop */
    QV_ATL(E + 0x4C, l4c) SET_DW(7, qv_move<uint16_t>(c, 7));                     /*~ move.w #7,d7 */
    QV_ATL(E + 0x50, l50)
        qv_wr<uint32_t>(rt, A(2), qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0))));
        SET_A(0, A(0) + 4);                                                       /*~ move.l (a0)+,(a2) */
    QV_ATL(E + 0x52, l52)
        SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 0, D(5), true)))); /*~ move.w 0(a3,d5.w),d0 */
    QV_ATL(E + 0x56, l56)
        SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(0)));
        SET_A(1, A(1) + 2);                                                       /*~ add.w (a1)+,d0 */
    QV_ATL(E + 0x58, l58) qv_wr<uint16_t>(rt, A(2) + 4, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,4(a2) */
    QV_ATL(E + 0x5C, l5c)
        SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 2, D(5), true)))); /*~ move.w 2(a3,d5.w),d0 */
    QV_ATL(E + 0x60, l60)
        SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(0)));
        SET_A(1, A(1) + 2);                                                       /*~ add.w (a1)+,d0 */
    QV_ATL(E + 0x62, l62) qv_wr<uint16_t>(rt, A(2) + 6, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,6(a2) */
    QV_ATL(E + 0x66, l66)
        qv_wr<uint16_t>(rt, A(2) + 8, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
        SET_A(1, A(1) + 2);                                                       /*~ move.w (a1)+,8(a2) */
    QV_ATL(E + 0x6A, l6a)
        qv_wr<uint16_t>(rt, A(2) + 10, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
        SET_A(1, A(1) + 2);                                                       /*~ move.w (a1)+,10(a2) */
    QV_ATL(E + 0x6E, l6e) qv_move_at<uint16_t>(rt, A(2) + 12, 0);                 /*~ move.w #0,12(a2) */
    QV_ATL(E + 0x74, l74) SET_A(2, A(2) + 16);                                    /*~ adda.l #16,a2 */
    QV_ATL(E + 0x7A, l7a) QV_DBCCL(QV_CC_F, 7, E + 0x7A, E + 0x50, l50);          /*~ dbf d7,<record> */
    // step: the quarter turn of the first record's angle
    QV_ATL(E + 0x7E, l7e) SET_A(2, 0x904000);                                     /*~ lea $904000,a2 */
    QV_ATL(E + 0x84, l84) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));          /*~ move.w $900A10,d4 */
    QV_ATL(E + 0x8A, l8a)
        SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true)))); /*~ move.w 4(a2,d4.w),d0 */
    QV_ATL(E + 0x8E, l8e) SET_DW(0, qv_add<uint16_t>(c, 0x2000, DW(0)));          /*~ addi.w #$2000,d0 */
    QV_ATL(E + 0x92, l92) SET_DW(0, qv_and<uint16_t>(c, 0xC000, DW(0)));          /*~ andi.w #$C000,d0 */
    QV_ATL(E + 0x96, l96) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 4));               /*~ rol.w #4,d0 */
    QV_ATL(E + 0x98, l98) qv_wr<uint16_t>(rt, 0x101A90, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$101A90 */
    QV_ATL(E + 0x9E, l9e) QV_RTS(E + 0x9E);                                       // rts
    QV_END((master_demo_list_start<K>))
}
inline constexpr uint16_t demo_list_start_off[] = {
    0x00, 0x06, 0x0C, 0x10, 0x12, 0x16, 0x1A, 0x20, 0x24, 0x28, 0x2C, 0x32, 0x3A, 0x40, 0x44, 0x46, 0x4A,
    0x4C, 0x50, 0x52, 0x56, 0x58, 0x5C, 0x60, 0x62, 0x66, 0x6A, 0x6E, 0x74, 0x7A, 0x7E, 0x84, 0x8A, 0x8E,
    0x92, 0x96, 0x98, 0x9E,
};
