// The button word of demo blocks A, B and C: the hit effect, the frame logic
// and their leaves, one copy per block.
//
// - master_demo_hit_effect(_b, _c): bit 0 lowers the own meter 0x901D02 by
//   value1 and restarts the hit countdowns (blocks B and C also 0x1009DE =
//   120; block A also marks the own record 0x90020E and copies the arena
//   word to 0x10380A); bit 1 lowers it by value2, appends the fixed entry of
//   0x025864 and raises a sound flag (block A also sets the own mirror word
//   -114 to 3). The word is read afresh for each bit.
// - master_demo_arena_value1..4(_b, _c): word +8 of a damage table entry
//   subtracted from a meter without a limit (demo_copies.h).
// - master_demo_frame_logic(_b, _c): bits 2, 3, 8, 4, 5 in that order, the
//   countdown 0x103B0A and the flag byte 0x901C20, the gauge 0x901D06 (bit 6
//   drains it down to 0, else it refills up to 0x1000), bit 7. A bit is a
//   level: it acts in every frame it is set. Block A's bit 2 passes the first
//   record to its mark routine and stores its kind to 0x10380A; blocks B and
//   C raise the flag 0x102040 when the countdown ends with the count word
//   non-zero and the flag byte still 0.
// - master_demo_mark_record, _list_103840_add, _marker_900e20,
//   _marker_900e10 (_b, _c): the leaves (demo_copies.h); the B and C mark
//   routines take the first record themselves.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_copies.h"

namespace {

using namespace demo_copies;

constexpr uint32_t OWN_OFFSET = 0x90020E, COUNT = 0x103B00, COUNTDOWN = 0x103B0A, FLAG_BYTE = 0x901C20,
                   GAUGE = 0x901D06;

// ---- master_demo_hit_effect, block A: 23 instructions ----
uint32_t master_demo_hit_effect(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03CEB6)
    // step: bit 0: the damage value, the hit countdowns, the own record marked
    QV_AT(0x03CEB6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D36E));                      /*~ move.w $10D36E,d0 */
    QV_AT(0x03CEBC) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                           /*~ andi.w #1,d0 */
    QV_AT(0x03CEC0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03CEC0, 0x03CF12);                   /*~ beq.w $03CF12 */
    QV_AT(0x03CEC4) QV_JSR(0x03CEC4, 0x03CEC8, 0x03D90A);                               /*~ bsr.w $03D90A */
    QV_AT(0x03CEC8) qv_move_at<uint16_t>(rt, 0x1009DC, 8);                              /*~ move.w #8,$1009DC */
    QV_AT(0x03CED0) qv_move_at<uint16_t>(rt, 0x902700, 30);                             /*~ move.w #30,$902700 */
    QV_AT(0x03CED8) qv_copy_at<uint16_t>(rt, FIRST_OFFSET, 0x901AF0);                   /*~ move.w $900A10,$901AF0 */
    QV_AT(0x03CEE4) qv_move_at<uint16_t>(rt, 0x902706, 46);                             /*~ move.w #46,$902706 */
    QV_AT(0x03CEEC) qv_move_at<uint16_t>(rt, 0x902708, 46);                             /*~ move.w #46,$902708 */
    QV_AT(0x03CEF4) qv_move_at<uint16_t>(rt, 0x102080, 1);                              /*~ move.w #1,$102080 */
    QV_AT(0x03CEFC) SET_DW(5, qv_load_at<uint16_t>(rt, OWN_OFFSET));                    /*~ move.w $90020E,d5 */
    QV_AT(0x03CF02) qv_copy_at<uint16_t>(rt, 0x900210, 0x10380A);                       /*~ move.w $900210,$10380A */
    QV_AT(0x03CF0E) QV_JSR(0x03CF0E, 0x03CF12, 0x03D3DC);                               /*~ bsr.w $03D3DC */
    // step: bit 1: the second damage value, the fixed entry, the mirror word
    QV_AT(0x03CF12) SET_D(0, qv_moveq(c, 2));                                           /*~ moveq #2,d0 */
    QV_AT(0x03CF14) SET_DW(0, qv_and<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D36E), DW(0))); /*~ and.w $10D36E,d0 */
    QV_AT(0x03CF1A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03CF1A, 0x03CF40);                   /*~ beq.s $03CF40 */
    QV_AT(0x03CF1C) QV_JSR(0x03CF1C, 0x03CF20, 0x03D92E);                               /*~ bsr.w $03D92E */
    QV_AT(0x03CF20) QV_JSR(0x03CF20, 0x03CF26, 0x025864);                               /*~ jsr $025864 */
    QV_AT(0x03CF26) qv_move_at<uint16_t>(rt, 0x102018, 1);                              /*~ move.w #1,$102018 */
    QV_AT(0x03CF2E) SET_A(3, 0x107880);                                                 /*~ lea $107880,a3 */
    QV_AT(0x03CF34) SET_DW(4, qv_load_at<uint16_t>(rt, OWN_OFFSET));                    /*~ move.w $90020E,d4 */
    QV_AT(0x03CF3A) qv_move_at<uint16_t>(rt, qv_ea_idx(A(3), -114, D(4), true), 3);     /*~ move.w #3,-114(a3,d4.w) */
    QV_AT(0x03CF40) QV_RTS(0x03CF40);                                                   // rts
    QV_END(master_demo_hit_effect)
}
const uint32_t hit_effect_a_cases[] = {0x03CEB6, 0x03CEBC, 0x03CEC0, 0x03CEC4, 0x03CEC8, 0x03CED0, 0x03CED8, 0x03CEE4,
                                       0x03CEEC, 0x03CEF4, 0x03CEFC, 0x03CF02, 0x03CF0E, 0x03CF12, 0x03CF14, 0x03CF1A,
                                       0x03CF1C, 0x03CF20, 0x03CF26, 0x03CF2E, 0x03CF34, 0x03CF3A, 0x03CF40};

// ---- the frame logic: 84 instructions in every copy ----
struct logic_desc {
    uint32_t base;
    uint32_t buttons, field;
    uint32_t value3, mark, marker_e20, value4, list_add, marker_e10;
    uint32_t table;   // the sound long table, right after the rts
};

// The button word's bit M: N is the step after this one.
#define DEMO_LOGIC_TEST(S, P, M, N, NL)                                                                   \
    QV_ATL(S + 0x00, P##00) SET_DW(0, qv_load_at<uint16_t>(rt, K.buttons));            /*~ move.w <buttons>.l,d0 */ \
    QV_ATL(S + 0x06, P##06) SET_DW(0, qv_and<uint16_t>(c, M, DW(0)));                  /*~ andi.w #mask,d0 */      \
    QV_ATL(S + 0x0A, P##0a) QV_BCCL(qv_cond(c, QV_CC_EQ), S + 0x0A, N, NL); /*~ beq.w/beq.s next */

// Bits 3 and 8: the field from bits 9-11 or 12-14 and a second marker at the
// record of the offset word R; 10 instructions.
#define DEMO_LOGIC_MARKER(S, P, M, SHIFT, R, N, NL)                                                                 \
    DEMO_LOGIC_TEST(S, P, M, N, NL)                                                              \
    QV_ATL(S + 0x0E, P##0e) SET_DW(0, qv_load_at<uint16_t>(rt, K.buttons));            /*~ move.w <buttons>.l,d0 */ \
    QV_ATL(S + 0x14, P##14) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                  /*~ lsr.w #8,d0 */          \
    QV_ATL(S + 0x16, P##16) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), SHIFT));              /*~ lsr.w #1/#4,d0 */       \
    QV_ATL(S + 0x18, P##18) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                  /*~ andi.w #7,d0 */         \
    QV_ATL(S + 0x1C, P##1c) qv_wr<uint16_t>(rt, K.field, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,<field>.l */  \
    QV_ATL(S + 0x22, P##22) SET_DW(4, qv_load_at<uint16_t>(rt, R));                    /*~ move.w <record>.l,d4 */ \
    QV_ATL(S + 0x28, P##28) QV_JSR(S + 0x28, S + 0x2C, K.marker_e20);                  /*~ bsr.w marker_900e20 */
#define DEMO_LOGIC_MARKER_CASES(S) \
    S + 0x00, S + 0x06, S + 0x0A, S + 0x0E, S + 0x14, S + 0x16, S + 0x18, S + 0x1C, S + 0x22, S + 0x28

// Steps 2 to 5 from S2; the countdown step at S2 + 0xE4.
#define DEMO_LOGIC_MIDDLE(S2)                                                                                        \
    /* step: bit 3: field from bits 9-11, a second marker at the own record */                                      \
    DEMO_LOGIC_MARKER(S2, b3_, 0x0008, 1, OWN_OFFSET, S2 + 0x34, b8_00)                                              \
    QV_ATL(S2 + 0x2C, b3_2c) qv_move_at<uint16_t>(rt, 0x102010, 1);                     /*~ move.w #1,$102010 */    \
    /* step: bit 8: field from bits 12-14, a second marker at the first record */                                   \
    DEMO_LOGIC_MARKER(S2 + 0x34, b8_, 0x0100, 4, FIRST_OFFSET, S2 + 0x60, b4_00)                                     \
    /* step: bit 4: the mirror word, value4, a 0x103840 effect */                                                   \
    DEMO_LOGIC_TEST(S2 + 0x60, b4_, 0x0010, S2 + 0x88, b5_00)                                     \
    QV_ATL(S2 + 0x6E, b4_0e) SET_A(3, 0x107880);                                        /*~ lea $107880,a3 */       \
    QV_ATL(S2 + 0x74, b4_14) SET_DW(4, qv_load_at<uint16_t>(rt, FIRST_OFFSET));         /*~ move.w $900A10,d4 */    \
    QV_ATL(S2 + 0x7A, b4_1a) qv_move_at<uint16_t>(rt, qv_ea_idx(A(3), -114, D(4), true), 3);                        \
                                                                                        /*~ move.w #3,-114(a3,d4.w) */ \
    QV_ATL(S2 + 0x80, b4_20) QV_JSR(S2 + 0x80, S2 + 0x84, K.value4);                    /*~ bsr.w value4 */         \
    QV_ATL(S2 + 0x84, b4_24) QV_JSR(S2 + 0x84, S2 + 0x88, K.list_add);                  /*~ bsr.w list_103840_add */ \
    /* step: bit 5: the count, the alternation, the countdown reload, the sound long */                             \
    DEMO_LOGIC_TEST(S2 + 0x88, b5_, 0x0020, S2 + 0xE4, b6_c00)                                     \
    QV_ATL(S2 + 0x94, b5_0c) qv_subi_at<uint16_t>(rt, 1, COUNT);                        /*~ subq.w #1,$103B00 */    \
    QV_ATL(S2 + 0x9A, b5_12) qv_wr<uint16_t>(rt, 0x103B20, qv_eor<uint16_t>(c, 4, qv_rd<uint16_t>(rt, 0x103B20)));   \
                                                                                        /*~ eori.w #4,$103B20 */    \
    QV_ATL(S2 + 0xA2, b5_1a) qv_clr_at<uint8_t>(rt, FLAG_BYTE);                         /*~ clr.b $901C20 */        \
    QV_ATL(S2 + 0xA8, b5_20) qv_copy_at<uint16_t>(rt, 0x103B1C, COUNTDOWN);             /*~ move.w $103B1C,$103B0A */ \
    QV_ATL(S2 + 0xB4, b5_2c) qv_move_at<uint16_t>(rt, 0x101670, 30);                    /*~ move.w #30,$101670 */   \
    QV_ATL(S2 + 0xBC, b5_34) qv_move_at<uint16_t>(rt, 0x101672, 48);                    /*~ move.w #48,$101672 */   \
    QV_ATL(S2 + 0xC4, b5_3c) qv_move_at<uint16_t>(rt, 0x102008, 1);                     /*~ move.w #1,$102008 */    \
    QV_ATL(S2 + 0xCC, b5_44) SET_A(0, K.table);                                         /*~ lea table(pc),a0 */     \
    QV_ATL(S2 + 0xD0, b5_48)                                                            /*~ nop */                  \
    QV_ATL(S2 + 0xD2, b5_4a) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));             /*~ move.w $900210,d0 */    \
    QV_ATL(S2 + 0xD8, b5_50) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));              /*~ add.w d0,d0 */          \
    QV_ATL(S2 + 0xDA, b5_52) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));              /*~ add.w d0,d0 */          \
    QV_ATL(S2 + 0xDC, b5_54) qv_wr<uint32_t>(rt, 0x10200C, qv_move<uint32_t>(c, qv_table_long(rt, A(0), D(0))));     \
                                                                                        /*~ move.l 0(a0,d0.w),$10200C */
#define DEMO_LOGIC_MIDDLE_CASES(S2)                                                                                 \
    DEMO_LOGIC_MARKER_CASES(S2), S2 + 0x2C, DEMO_LOGIC_MARKER_CASES(S2 + 0x34), S2 + 0x60, S2 + 0x66, S2 + 0x6A,    \
        S2 + 0x6E, S2 + 0x74, S2 + 0x7A, S2 + 0x80, S2 + 0x84, S2 + 0x88, S2 + 0x8E, S2 + 0x92, S2 + 0x94,          \
        S2 + 0x9A, S2 + 0xA2, S2 + 0xA8, S2 + 0xB4, S2 + 0xBC, S2 + 0xC4, S2 + 0xCC, S2 + 0xD0, S2 + 0xD2,          \
        S2 + 0xD8, S2 + 0xDA, S2 + 0xDC

// Steps 7 and 8 from S7; the rts at S7 + 0x6C.
#define DEMO_LOGIC_END(S7)                                                                                           \
    /* step: the gauge: bit 6 drains it down to 0, else it refills up to 0x1000 */                                  \
    QV_ATL(S7 + 0x00, b6_00) qv_clr_at<uint16_t>(rt, 0x100A18);                         /*~ clr.w $100A18 */        \
    DEMO_LOGIC_TEST(S7 + 0x06, b6_t, 0x0040, S7 + 0x38, b6_38)                                  \
    QV_ATL(S7 + 0x14, b6_14) qv_move_at<uint16_t>(rt, 0x100A18, 1);                     /*~ move.w #1,$100A18 */    \
    QV_ATL(S7 + 0x1C, b6_1c) SET_DW(0, qv_load_at<uint16_t>(rt, GAUGE));                /*~ move.w $901D06,d0 */    \
    QV_ATL(S7 + 0x22, b6_22) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009C6), DW(0)));                   \
                                                                                        /*~ sub.w $1009C6,d0 */     \
    QV_ATL(S7 + 0x28, b6_28) QV_BCCL(qv_cond(c, QV_CC_PL), S7 + 0x28, S7 + 0x2E, b6_2e); /*~ bpl.w +6 */            \
    QV_ATL(S7 + 0x2C, b6_2c) SET_DW(0, qv_clr<uint16_t>(c));                            /*~ clr.w d0 */             \
    QV_ATL(S7 + 0x2E, b6_2e) qv_wr<uint16_t>(rt, GAUGE, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$901D06 */    \
    QV_ATL(S7 + 0x34, b6_34) QV_GOTOL(S7 + 0x34, S7 + 0x54, b7_00);                     /*~ bra.w +32 */            \
    QV_ATL(S7 + 0x38, b6_38) SET_DW(0, qv_load_at<uint16_t>(rt, GAUGE));                /*~ move.w $901D06,d0 */    \
    QV_ATL(S7 + 0x3E, b6_3e) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009C8), DW(0)));                   \
                                                                                        /*~ add.w $1009C8,d0 */     \
    QV_ATL(S7 + 0x44, b6_44) qv_cmp<uint16_t>(c, 0x1000, DW(0));                        /*~ cmpi.w #$1000,d0 */     \
    QV_ATL(S7 + 0x48, b6_48) QV_BCCL(qv_cond(c, QV_CC_CS), S7 + 0x48, S7 + 0x4E, b6_4e); /*~ bcs.s +6 */            \
    QV_ATL(S7 + 0x4A, b6_4a) SET_DW(0, qv_move<uint16_t>(c, 0x1000));                   /*~ move.w #$1000,d0 */     \
    QV_ATL(S7 + 0x4E, b6_4e) qv_wr<uint16_t>(rt, GAUGE, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$901D06 */    \
    /* step: bit 7: the first marker */                                                                             \
    DEMO_LOGIC_TEST(S7 + 0x54, b7_, 0x0080, S7 + 0x6C, b7_rts)                                     \
    QV_ATL(S7 + 0x60, b7_0c) QV_JSR(S7 + 0x60, S7 + 0x64, K.marker_e10);                /*~ bsr.w marker_900e10 */  \
    QV_ATL(S7 + 0x64, b7_10) qv_move_at<uint16_t>(rt, 0x102058, 1);                     /*~ move.w #1,$102058 */    \
    QV_ATL(S7 + 0x6C, b7_rts) QV_RTS(S7 + 0x6C);                                        /* rts */
#define DEMO_LOGIC_END_CASES(S7)                                                                                   \
    S7 + 0x00, S7 + 0x06, S7 + 0x0C, S7 + 0x10, S7 + 0x14, S7 + 0x1C, S7 + 0x22, S7 + 0x28, S7 + 0x2C, S7 + 0x2E, \
        S7 + 0x34, S7 + 0x38, S7 + 0x3E, S7 + 0x44, S7 + 0x48, S7 + 0x4A, S7 + 0x4E, S7 + 0x54, S7 + 0x5A,        \
        S7 + 0x5E, S7 + 0x60, S7 + 0x64, S7 + 0x6C

// Block A: bit 2 with the first record's kind; the countdown without 0x102040.
template <const logic_desc& K>
uint32_t master_demo_frame_logic_a(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: bit 2: value3, the first record's kind, the record marked
    DEMO_LOGIC_TEST(B, b2_, 0x0004, B + 0x32, b3_00)
    QV_ATL(B + 0x0E, b2_0e) QV_JSR(B + 0x0E, B + 0x12, K.value3);                       /*~ bsr.w value3 */
    QV_ATL(B + 0x12, b2_12) SET_A(2, RECORDS);                                          /*~ lea $904000,a2 */
    QV_ATL(B + 0x18, b2_18) SET_DW(5, qv_load_at<uint16_t>(rt, FIRST_OFFSET));          /*~ move.w $900A10,d5 */
    QV_ATL(B + 0x1E, b2_1e) qv_wr<uint16_t>(rt, 0x10380A, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true))));
                                                                                        /*~ move.w 38(a2,d4.w),$10380A */
    QV_ATL(B + 0x26, b2_26) QV_JSR(B + 0x26, B + 0x2A, K.mark);                         /*~ bsr.w mark_record */
    QV_ATL(B + 0x2A, b2_2a) qv_move_at<uint16_t>(rt, 0x102028, 1);                      /*~ move.w #1,$102028 */
    DEMO_LOGIC_MIDDLE(B + 0x32)
    // step: the countdown and the flag byte
    QV_ATL(B + 0x116, b6_c00) qv_tst_at<uint16_t>(rt, COUNTDOWN);                       /*~ tst.w $103B0A */
    QV_ATL(B + 0x11C, b6_c06) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x11C, B + 0x12E, b6_c18); /*~ beq.s +18 */
    QV_ATL(B + 0x11E, b6_c08) qv_subi_at<uint16_t>(rt, 1, COUNTDOWN);                   /*~ subq.w #1,$103B0A */
    QV_ATL(B + 0x124, b6_c0e) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x124, B + 0x134, b6_00); /*~ bne.s next */
    QV_ATL(B + 0x126, b6_c10) qv_tst_at<uint16_t>(rt, COUNT);                           /*~ tst.w $103B00 */
    QV_ATL(B + 0x12C, b6_c16) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x12C, B + 0x134, b6_00); /*~ beq.s next */
    QV_ATL(B + 0x12E, b6_c18) qv_scc_at(rt, QV_CC_T, FLAG_BYTE);                        /*~ st $901C20 */
    DEMO_LOGIC_END(B + 0x134)
    QV_END((master_demo_frame_logic_a<K>))
}
template <const logic_desc& K>
constexpr uint32_t logic_a_cases[] = {
    K.base + 0x00, K.base + 0x06, K.base + 0x0A, K.base + 0x0E, K.base + 0x12, K.base + 0x18, K.base + 0x1E,
    K.base + 0x26, K.base + 0x2A, DEMO_LOGIC_MIDDLE_CASES(K.base + 0x32), K.base + 0x116, K.base + 0x11C,
    K.base + 0x11E, K.base + 0x124, K.base + 0x126, K.base + 0x12C, K.base + 0x12E, DEMO_LOGIC_END_CASES(K.base + 0x134)};

// Blocks B and C: bit 2 through the copy's own mark routine; the countdown
// raises 0x102040 while the flag byte is 0.
template <const logic_desc& K>
uint32_t master_demo_frame_logic_bc(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: bit 2: value3, the first record marked
    DEMO_LOGIC_TEST(B, b2_, 0x0004, B + 0x1E, b3_00)
    QV_ATL(B + 0x0E, b2_0e) QV_JSR(B + 0x0E, B + 0x12, K.value3);                       /*~ bsr.w value3 */
    QV_ATL(B + 0x12, b2_12) QV_JSR(B + 0x12, B + 0x16, K.mark);                         /*~ bsr.w mark_record */
    QV_ATL(B + 0x16, b2_16) qv_move_at<uint16_t>(rt, 0x102028, 1);                      /*~ move.w #1,$102028 */
    DEMO_LOGIC_MIDDLE(B + 0x1E)
    // step: the countdown, the flag 0x102040 and the flag byte
    QV_ATL(B + 0x102, b6_c00) qv_tst_at<uint16_t>(rt, COUNTDOWN);                       /*~ tst.w $103B0A */
    QV_ATL(B + 0x108, b6_c06) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x108, B + 0x12C, b6_c2a); /*~ beq.w +36 */
    QV_ATL(B + 0x10C, b6_c0a) qv_subi_at<uint16_t>(rt, 1, COUNTDOWN);                   /*~ subq.w #1,$103B0A */
    QV_ATL(B + 0x112, b6_c10) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x112, B + 0x132, b6_00); /*~ bne.s next */
    QV_ATL(B + 0x114, b6_c12) qv_tst_at<uint16_t>(rt, COUNT);                           /*~ tst.w $103B00 */
    QV_ATL(B + 0x11A, b6_c18) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x11A, B + 0x132, b6_00); /*~ beq.s next */
    QV_ATL(B + 0x11C, b6_c1a) qv_tst_at<uint8_t>(rt, FLAG_BYTE);                        /*~ tst.b $901C20 */
    QV_ATL(B + 0x122, b6_c20) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x122, B + 0x12C, b6_c2a); /*~ bne.s +10 */
    QV_ATL(B + 0x124, b6_c22) qv_move_at<uint16_t>(rt, 0x102040, 1);                   /*~ move.w #1,$102040 */
    QV_ATL(B + 0x12C, b6_c2a) qv_scc_at(rt, QV_CC_T, FLAG_BYTE);                        /*~ st $901C20 */
    DEMO_LOGIC_END(B + 0x132)
    QV_END((master_demo_frame_logic_bc<K>))
}
template <const logic_desc& K>
constexpr uint32_t logic_bc_cases[] = {
    K.base + 0x00, K.base + 0x06, K.base + 0x0A, K.base + 0x0E, K.base + 0x12, K.base + 0x16,
    DEMO_LOGIC_MIDDLE_CASES(K.base + 0x1E), K.base + 0x102, K.base + 0x108, K.base + 0x10C, K.base + 0x112,
    K.base + 0x114, K.base + 0x11A, K.base + 0x11C, K.base + 0x122, K.base + 0x124, K.base + 0x12C,
    DEMO_LOGIC_END_CASES(K.base + 0x132)};
#undef DEMO_LOGIC_TEST
#undef DEMO_LOGIC_MARKER
#undef DEMO_LOGIC_MARKER_CASES
#undef DEMO_LOGIC_MIDDLE
#undef DEMO_LOGIC_MIDDLE_CASES
#undef DEMO_LOGIC_END
#undef DEMO_LOGIC_END_CASES

constexpr base_desc value1_a{0x03D90A}, value1_b{0x040BD2}, value1_c{0x04213E};
constexpr base_desc value2_a{0x03D92E}, value2_b{0x040BF6}, value2_c{0x042162};
constexpr base_desc value3_a{0x03D956}, value3_b{0x040C1E}, value3_c{0x04218A};
constexpr base_desc value4_a{0x03D984}, value4_b{0x040C4C}, value4_c{0x0421B8};
constexpr hit_desc hit_b{0x0401B6, 0x10D3B4, 0x040BD2, 0x040BF6}, hit_c{0x04170E, 0x10D3C8, 0x04213E, 0x042162};
constexpr base_desc mark_a{0x03D3DC}, mark_b{0x04069A}, mark_c{0x041BF2};
constexpr base_desc list_a{0x03D440}, list_b{0x040704}, list_c{0x041C5C};
constexpr field_desc e20_a{0x03D486, 0x10D372}, e20_b{0x04074A, 0x10D3B8}, e20_c{0x041CA2, 0x10D3CC};
constexpr base_desc e10_a{0x03D4F2}, e10_b{0x0407B6}, e10_c{0x041D0E};
constexpr logic_desc logic_a{0x03CF42, 0x10D36E, 0x10D372, 0x03D956, 0x03D3DC, 0x03D486, 0x03D984, 0x03D440, 0x03D4F2, 0x03D0E4};
constexpr logic_desc logic_b{0x040224, 0x10D3B4, 0x10D3B8, 0x040C1E, 0x04069A, 0x04074A, 0x040C4C, 0x040704, 0x0407B6, 0x0403C4};
constexpr logic_desc logic_c{0x04177C, 0x10D3C8, 0x10D3CC, 0x04218A, 0x041BF2, 0x041CA2, 0x0421B8, 0x041C5C, 0x041D0E, 0x04191C};

}  // namespace

extern const qv_fn_desc master_demo_events_fns[] = {
    {"master_demo_hit_effect", 0x03CEB6, 0x03CF40, 23, master_demo_hit_effect, hit_effect_a_cases,
     std::size(hit_effect_a_cases)},
    DEMO_COPY("master_demo_hit_effect_b", demo_hit_effect_common, demo_hit_effect_common_cases, hit_b, 0x040222, 18),
    DEMO_COPY("master_demo_hit_effect_c", demo_hit_effect_common, demo_hit_effect_common_cases, hit_c, 0x04177A, 18),
    DEMO_COPY("master_demo_arena_value1", demo_value1, demo_value1_cases, value1_a, 0x03D92C, 9),
    DEMO_COPY("master_demo_arena_value1_b", demo_value1, demo_value1_cases, value1_b, 0x040BF4, 9),
    DEMO_COPY("master_demo_arena_value1_c", demo_value1, demo_value1_cases, value1_c, 0x042160, 9),
    DEMO_COPY("master_demo_arena_value2", demo_value2, demo_value2_cases, value2_a, 0x03D954, 10),
    DEMO_COPY("master_demo_arena_value2_b", demo_value2, demo_value2_cases, value2_b, 0x040C1C, 10),
    DEMO_COPY("master_demo_arena_value2_c", demo_value2, demo_value2_cases, value2_c, 0x042188, 10),
    DEMO_COPY("master_demo_arena_value3", demo_value3, demo_value3_cases, value3_a, 0x03D982, 11),
    DEMO_COPY("master_demo_arena_value3_b", demo_value3, demo_value3_cases, value3_b, 0x040C4A, 11),
    DEMO_COPY("master_demo_arena_value3_c", demo_value3, demo_value3_cases, value3_c, 0x0421B6, 11),
    DEMO_COPY("master_demo_arena_value4", demo_value4, demo_value4_cases, value4_a, 0x03D9B4, 12),
    DEMO_COPY("master_demo_arena_value4_b", demo_value4, demo_value4_cases, value4_b, 0x040C7C, 12),
    DEMO_COPY("master_demo_arena_value4_c", demo_value4, demo_value4_cases, value4_c, 0x0421E8, 12),
    DEMO_COPY("master_demo_frame_logic", master_demo_frame_logic_a, logic_a_cases, logic_a, 0x03D0E2, 84),
    DEMO_COPY("master_demo_frame_logic_b", master_demo_frame_logic_bc, logic_bc_cases, logic_b, 0x0403C2, 84),
    DEMO_COPY("master_demo_frame_logic_c", master_demo_frame_logic_bc, logic_bc_cases, logic_c, 0x04191A, 84),
    DEMO_COPY("master_demo_mark_record", demo_mark_record_d5, demo_mark_record_d5_cases, mark_a, 0x03D43E, 23),
    DEMO_COPY("master_demo_mark_record_b", demo_mark_record_first, demo_mark_record_first_cases, mark_b, 0x040702, 24),
    DEMO_COPY("master_demo_mark_record_c", demo_mark_record_first, demo_mark_record_first_cases, mark_c, 0x041C5A, 24),
    DEMO_COPY("master_demo_list_103840_add", demo_list_103840_add, demo_list_103840_add_cases, list_a, 0x03D484, 15),
    DEMO_COPY("master_demo_list_103840_add_b", demo_list_103840_add, demo_list_103840_add_cases, list_b, 0x040748, 15),
    DEMO_COPY("master_demo_list_103840_add_c", demo_list_103840_add, demo_list_103840_add_cases, list_c, 0x041CA0, 15),
    DEMO_COPY("master_demo_marker_900e20", demo_marker_900e20, demo_marker_900e20_cases, e20_a, 0x03D4F0, 21),
    DEMO_COPY("master_demo_marker_900e20_b", demo_marker_900e20, demo_marker_900e20_cases, e20_b, 0x0407B4, 21),
    DEMO_COPY("master_demo_marker_900e20_c", demo_marker_900e20, demo_marker_900e20_cases, e20_c, 0x041D0C, 21),
    DEMO_COPY("master_demo_marker_900e10", demo_marker_900e10, demo_marker_900e10_cases, e10_a, 0x03D556, 20),
    DEMO_COPY("master_demo_marker_900e10_b", demo_marker_900e10, demo_marker_900e10_cases, e10_b, 0x04081A, 20),
    DEMO_COPY("master_demo_marker_900e10_c", demo_marker_900e10, demo_marker_900e10_cases, e10_c, 0x041D72, 20),
};
extern const uint32_t master_demo_events_fns_n = std::size(master_demo_events_fns);
