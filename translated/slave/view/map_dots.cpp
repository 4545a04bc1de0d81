// The map dots and the direction marks' leaves. The map dots show the
// master's ground tables (16 item records at 0x906000, the bonus record at
// 0x906400, the first four records at 0x906200; x +0, z +2, presence +4) as
// 3 x 3 dots at fixed map positions: x' = ((x - 0x4000) x 550) >> 16 + 328
// and y' = ((z - 0x8000) x 652) >> 16 + 110 (16-bit wrapping differences,
// signed products), only for records whose x^2 + z^2 is below 5120^2
// (unsigned). The item dots leave the last dot's map position in the words
// 0x101204/0x101206. Beside them: the direction marks' dot, their two empty
// hooks and a routine that sets colour 243 of palette 1 to red.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t ITEMS = 0x906000, BONUS = 0x906400, BONUS_X = 0x906402, BONUS_Z = 0x906404, SPOTS = 0x906200;
constexpr uint32_t LAST_X = 0x101204, LAST_Y = 0x101206, FRAME_COUNT_LOW = 0x100007;
constexpr uint32_t DOT_SHAPE = 0x10EAF0, DOT_X = 0x10EAF2, DOT_Y = 0x10EAF4;
constexpr uint32_t RANGE_SQUARED = 5120 * 5120;
constexpr uint32_t MAP_DOTS_906000 = 0x014DA0, MAP_DOT_906400 = 0x014E22, MAP_DOTS_906200 = 0x014E56,
                   MAP_DOT_SPRITE = 0x014EAC;

}  // namespace

// The map position of D0 = x and D1 = z, at B (8 instructions, 28 bytes).
#define MAP_SCALE(B, P)                                                                                  \
    QV_ATL((B), P##_0) SET_DW(0, qv_sub<uint16_t>(c, 0x4000, DW(0)));             /*~ subi.w #$4000,d0 */ \
    QV_ATL((B) + 4, P##_4) SET_DW(1, qv_sub<uint16_t>(c, 0x8000, DW(1)));         /*~ subi.w #$8000,d1 */ \
    QV_ATL((B) + 8, P##_8) SET_D(0, qv_muls(c, 550, DW(0)));                      /*~ muls.w #550,d0 */   \
    QV_ATL((B) + 12, P##_12) SET_D(0, qv_swap(c, D(0)));                          /*~ swap d0 */          \
    QV_ATL((B) + 14, P##_14) SET_D(1, qv_muls(c, 652, DW(1)));                    /*~ muls.w #652,d1 */   \
    QV_ATL((B) + 18, P##_18) SET_D(1, qv_swap(c, D(1)));                          /*~ swap d1 */          \
    QV_ATL((B) + 20, P##_20) SET_DW(0, qv_add<uint16_t>(c, 328, DW(0)));          /*~ addi.w #328,d0 */   \
    QV_ATL((B) + 24, P##_24) SET_DW(1, qv_add<uint16_t>(c, 110, DW(1)));          /*~ addi.w #110,d1 */

// The range test of D0 = x and D1 = z at B (7 instructions, 20 bytes): on to
// OUT (label OUT_LABEL) unless x^2 + z^2 is below 5120^2, unsigned.
#define MAP_RANGE(B, P, OUT, OUT_LABEL)                                                                  \
    QV_ATL((B), P##_0) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                    /*~ move.w d0,d2 */     \
    QV_ATL((B) + 2, P##_2) SET_D(2, qv_muls(c, DW(2), DW(2)));                    /*~ muls.w d2,d2 */     \
    QV_ATL((B) + 4, P##_4) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                /*~ move.w d1,d3 */     \
    QV_ATL((B) + 6, P##_6) SET_D(3, qv_muls(c, DW(3), DW(3)));                    /*~ muls.w d3,d3 */     \
    QV_ATL((B) + 8, P##_8) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));             /*~ add.l d3,d2 */      \
    QV_ATL((B) + 10, P##_10) qv_cmp<uint32_t>(c, RANGE_SQUARED, D(2));            /*~ cmpi.l #$1900000,d2 */ \
    QV_ATL((B) + 16, P##_16) QV_BCCL(qv_cond(c, QV_CC_CC), (B) + 16, (OUT), OUT_LABEL); /*~ bcc.w out */

// A table of several records: its routine's entry, the table, the number of
// records - 1 and the address of the step to the next record.
namespace {
struct map_table {
    uint32_t entry, table, last, next;
};
constexpr map_table ITEM_TABLE{MAP_DOTS_906000, ITEMS, 15, 0x014E18};
constexpr map_table SPOT_TABLE{MAP_DOTS_906200, SPOTS, 3, 0x014EA2};
}  // namespace

// The start of table T's routine (3 + 4 instructions, 28 bytes): A6 = the
// table, D6 = 0, D7 = T.last; at the record head T.entry + 12 (label
// P##_12) a record whose presence word is 0 goes on at T.next (label
// NEXT_LABEL), else D0 = x, D1 = z.
#define MAP_TABLE_START(T, P, NEXT_LABEL)                                                                \
    QV_ATL((T).entry, P##_0) SET_A(6, (T).table);                                 /*~ lea table,a6 */     \
    QV_ATL((T).entry + 6, P##_6) SET_D(6, qv_moveq(c, 0));                        /*~ moveq #0,d6 */      \
    QV_ATL((T).entry + 8, P##_8) SET_DW(7, qv_move<uint16_t>(c, (T).last));       /*~ move.w #last,d7 */  \
    QV_ATL((T).entry + 12, P##_12) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 4, D(6), true))); \
                                                                                  /*~ tst.w 4(a6,d6.w) */ \
    QV_ATL((T).entry + 16, P##_16) QV_BCCL(qv_cond(c, QV_CC_EQ), (T).entry + 16, (T).next, NEXT_LABEL);   \
                                                                                  /*~ beq.w next */       \
    QV_ATL((T).entry + 20, P##_20)                                                                       \
        SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(6), true))));           \
                                                                                  /*~ move.w 0(a6,d6.w),d0 */ \
    QV_ATL((T).entry + 24, P##_24)                                                                       \
        SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(6), true))));           \
                                                                                  /*~ move.w 2(a6,d6.w),d1 */

// The step to the next record of table T (3 instructions at T.next): D6 +
// 16, back to the record head (label HEAD_LABEL) until D7 passes 0, then rts.
#define MAP_TABLE_NEXT(T, P, HEAD_LABEL)                                                                 \
    QV_ATL((T).next, P##_0) SET_DW(6, qv_add<uint16_t>(c, 16, DW(6)));            /*~ addi.w #16,d6 */    \
    QV_ATL((T).next + 4, P##_4) QV_DBCCL(QV_CC_F, 7, (T).next + 4, (T).entry + 12, HEAD_LABEL);           \
                                                                                  /*~ dbra d7,head */     \
    QV_ATL((T).next + 8, P##_8) QV_RTS((T).next + 8);                             /* rts */

uint32_t slave_direction_dot_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014C2A)
    // step: {shape, 0, x, y, 3, 3, 63, 0} from the dot words, no offsets
    QV_AT(0x014C2A) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x014C30) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, DOT_SHAPE)); /*~ move.w $10EAF0,(a0)+ */
    QV_AT(0x014C36) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x014C3A) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, DOT_X));     /*~ move.w $10EAF2,(a0)+ */
    QV_AT(0x014C40) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, DOT_Y));     /*~ move.w $10EAF4,(a0)+ */
    QV_AT(0x014C46) qv_move_postinc<uint16_t>(rt, 0, 3);                          /*~ move.w #3,(a0)+ */
    QV_AT(0x014C4A) qv_move_postinc<uint16_t>(rt, 0, 3);                          /*~ move.w #3,(a0)+ */
    QV_AT(0x014C4E) qv_move_postinc<uint16_t>(rt, 0, 63);                         /*~ move.w #63,(a0)+ */
    QV_AT(0x014C52) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x014C56, l56)
    QV_AT(0x014C74) QV_RTS(0x014C74);                                             // rts
    QV_END(slave_direction_dot_sprite)
}

uint32_t slave_rts_14d4a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014D4A)
    QV_AT(0x014D4A) QV_RTS(0x014D4A);                                             // rts
    QV_END(slave_rts_14d4a)
}

uint32_t slave_rts_14d6e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014D6E)
    QV_AT(0x014D6E) QV_RTS(0x014D6E);                                             // rts
    QV_END(slave_rts_14d6e)
}

uint32_t slave_colour_14d70(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014D70)
    QV_AT(0x014D70) qv_move_at<uint16_t>(rt, 0x7403E6, 0xFF00);                   /*~ move.w #$FF00,$7403E6 */
    QV_AT(0x014D78) qv_move_at<uint8_t>(rt, 0x7503E7, 0);                         /*~ move.b #0,$7503E7 */
    QV_AT(0x014D80) qv_move_at<uint16_t>(rt, 0x7423E6, 0xFF00);                   /*~ move.w #$FF00,$7423E6 */
    QV_AT(0x014D88) qv_move_at<uint8_t>(rt, 0x7523E7, 0);                         /*~ move.b #0,$7523E7 */
    QV_AT(0x014D90) QV_RTS(0x014D90);                                             // rts
    QV_END(slave_colour_14d70)
}

uint32_t slave_map_dots(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014D92)
    QV_AT(0x014D92) QV_JSR(0x014D92, 0x014D96, MAP_DOTS_906000);                 /*~ bsr.w $14DA0 */
    QV_AT(0x014D96) QV_JSR(0x014D96, 0x014D9A, MAP_DOT_906400);                  /*~ bsr.w $14E22 */
    QV_AT(0x014D9A) QV_JSR(0x014D9A, 0x014D9E, MAP_DOTS_906200);                 /*~ bsr.w $14E56 */
    QV_AT(0x014D9E) QV_RTS(0x014D9E);                                             // rts
    QV_END(slave_map_dots)
}

uint32_t slave_map_dots_906000(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014DA0)
    // step: the 16 item records
    MAP_TABLE_START(ITEM_TABLE, la0, lnext_0)
    MAP_RANGE(ITEM_TABLE.entry + 28, lrange, ITEM_TABLE.next, lnext_0)
    // step: shape 927; the record's x and z kept, then their map position
    QV_AT(0x014DD0) SET_DW(2, qv_move<uint16_t>(c, 927));                         /*~ move.w #927,d2 */
    QV_AT(0x014DD4) qv_wr<uint16_t>(rt, LAST_X, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$101204 */
    QV_AT(0x014DDA) qv_wr<uint16_t>(rt, LAST_Y, qv_move<uint16_t>(c, DW(1)));     /*~ move.w d1,$101206 */
    QV_AT(0x014DE0) QV_JSR(0x014DE0, 0x014DE4, MAP_DOT_SPRITE);                  /*~ bsr.w $14EAC */
    QV_AT(0x014DE4) SET_DW(0, qv_load_at<uint16_t>(rt, LAST_X));                  /*~ move.w $101204,d0 */
    QV_AT(0x014DEA) SET_DW(1, qv_load_at<uint16_t>(rt, LAST_Y));                  /*~ move.w $101206,d1 */
    MAP_SCALE(0x014DF0, lscale)
    QV_AT(0x014E0C) qv_wr<uint16_t>(rt, LAST_X, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$101204 */
    QV_AT(0x014E12) qv_wr<uint16_t>(rt, LAST_Y, qv_move<uint16_t>(c, DW(1)));     /*~ move.w d1,$101206 */
    MAP_TABLE_NEXT(ITEM_TABLE, lnext, la0_12)
    QV_END(slave_map_dots_906000)
}

uint32_t slave_map_dot_906400(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014E22)
    // step: the bonus record, when present
    QV_AT(0x014E22) qv_tst_at<uint16_t>(rt, BONUS);                               /*~ tst.w $906400 */
    QV_AT(0x014E28) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014E28, 0x014E54);            /*~ beq.w $14E54 */
    QV_AT(0x014E2C) SET_DW(0, qv_load_at<uint16_t>(rt, BONUS_X));                 /*~ move.w $906402,d0 */
    QV_AT(0x014E32) SET_DW(1, qv_load_at<uint16_t>(rt, BONUS_Z));                 /*~ move.w $906404,d1 */
    MAP_RANGE(0x014E38, lrange, 0x014E54, L_0x014E54)
    QV_AT(0x014E4C) SET_DW(2, qv_move<uint16_t>(c, 928));                         /*~ move.w #928,d2 */
    QV_AT(0x014E50) QV_JSR(0x014E50, 0x014E54, MAP_DOT_SPRITE);                  /*~ bsr.w $14EAC */
    QV_AT(0x014E54) QV_RTS(0x014E54);                                             // rts
    QV_END(slave_map_dot_906400)
}

uint32_t slave_map_dots_906200(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014E56)
    // step: the first four records of 0x906200
    MAP_TABLE_START(SPOT_TABLE, l56, lnext_0)
    MAP_RANGE(SPOT_TABLE.entry + 28, lrange, SPOT_TABLE.next, lnext_0)
    // step: shape 929 while bit 2 of the frame count is set, else 938
    QV_AT(0x014E86) qv_btst_at(rt, 2, FRAME_COUNT_LOW);                           /*~ btst #2,$100007 */
    QV_AT(0x014E8E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014E8E, 0x014E9A);            /*~ beq.w $14E9A */
    QV_AT(0x014E92) SET_DW(2, qv_move<uint16_t>(c, 929));                         /*~ move.w #929,d2 */
    QV_AT(0x014E96) QV_GOTO(0x014E96, 0x014E9E);                                  /*~ bra.w $14E9E */
    QV_AT(0x014E9A) SET_DW(2, qv_move<uint16_t>(c, 938));                         /*~ move.w #938,d2 */
    QV_AT(0x014E9E) QV_JSR(0x014E9E, 0x014EA2, MAP_DOT_SPRITE);                  /*~ bsr.w $14EAC */
    MAP_TABLE_NEXT(SPOT_TABLE, lnext, l56_12)
    QV_END(slave_map_dots_906200)
}

uint32_t slave_map_dot_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014EAC)
    // step: the map position of x and z
    MAP_SCALE(0x014EAC, lac)
    // step: {shape, 0, x', y', 3, 3, 63, 0}, no offsets
    QV_AT(0x014EC8) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x014ECE) qv_move_postinc<uint16_t>(rt, 0, DW(2));                      /*~ move.w d2,(a0)+ */
    QV_AT(0x014ED0) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x014ED4) qv_move_postinc<uint16_t>(rt, 0, DW(0));                      /*~ move.w d0,(a0)+ */
    QV_AT(0x014ED6) qv_move_postinc<uint16_t>(rt, 0, DW(1));                      /*~ move.w d1,(a0)+ */
    QV_AT(0x014ED8) qv_move_postinc<uint16_t>(rt, 0, 3);                          /*~ move.w #3,(a0)+ */
    QV_AT(0x014EDC) qv_move_postinc<uint16_t>(rt, 0, 3);                          /*~ move.w #3,(a0)+ */
    QV_AT(0x014EE0) qv_move_postinc<uint16_t>(rt, 0, 63);                         /*~ move.w #63,(a0)+ */
    QV_AT(0x014EE4) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x014EE8, le8)
    QV_AT(0x014F06) QV_RTS(0x014F06);                                             // rts
    QV_END(slave_map_dot_sprite)
}
#undef MAP_SCALE
#undef MAP_RANGE
#undef MAP_TABLE_START
#undef MAP_TABLE_NEXT

namespace {

#define MAP_TAIL_CASES(B) (B), (B) + 6, (B) + 12, (B) + 18, (B) + 24
#define MAP_SCALE_CASES(B) (B), (B) + 4, (B) + 8, (B) + 12, (B) + 14, (B) + 18, (B) + 20, (B) + 24
#define MAP_RANGE_CASES(B) (B), (B) + 2, (B) + 4, (B) + 6, (B) + 8, (B) + 10, (B) + 16
#define MAP_START_CASES(B) (B), (B) + 6, (B) + 8, (B) + 12, (B) + 16, (B) + 20, (B) + 24
#define MAP_NEXT_CASES(B) (B), (B) + 4, (B) + 8
const uint32_t direction_dot_cases[] = {0x014C2A, 0x014C30, 0x014C36, 0x014C3A, 0x014C40, 0x014C46,
                                        0x014C4A, 0x014C4E, 0x014C52, MAP_TAIL_CASES(0x014C56), 0x014C74};
const uint32_t rts_14d4a_cases[] = {0x014D4A};
const uint32_t rts_14d6e_cases[] = {0x014D6E};
const uint32_t colour_cases[] = {0x014D70, 0x014D78, 0x014D80, 0x014D88, 0x014D90};
const uint32_t map_dots_cases[] = {0x014D92, 0x014D96, 0x014D9A, 0x014D9E};
const uint32_t items_cases[] = {MAP_START_CASES(0x014DA0), MAP_RANGE_CASES(0x014DBC), 0x014DD0, 0x014DD4,
                                0x014DDA, 0x014DE0, 0x014DE4, 0x014DEA, MAP_SCALE_CASES(0x014DF0),
                                0x014E0C, 0x014E12, MAP_NEXT_CASES(0x014E18)};
const uint32_t bonus_cases[] = {0x014E22, 0x014E28, 0x014E2C, 0x014E32, MAP_RANGE_CASES(0x014E38),
                                0x014E4C, 0x014E50, 0x014E54};
const uint32_t spots_cases[] = {MAP_START_CASES(0x014E56), MAP_RANGE_CASES(0x014E72), 0x014E86, 0x014E8E,
                                0x014E92, 0x014E96, 0x014E9A, 0x014E9E, MAP_NEXT_CASES(0x014EA2)};
const uint32_t dot_sprite_cases[] = {MAP_SCALE_CASES(0x014EAC), 0x014EC8, 0x014ECE, 0x014ED0, 0x014ED4,
                                     0x014ED6, 0x014ED8, 0x014EDC, 0x014EE0, 0x014EE4,
                                     MAP_TAIL_CASES(0x014EE8), 0x014F06};
#undef MAP_TAIL_CASES
#undef MAP_SCALE_CASES
#undef MAP_RANGE_CASES
#undef MAP_START_CASES
#undef MAP_NEXT_CASES

}  // namespace

extern const qv_fn_desc slave_map_dots_fns[] = {
    {"slave_direction_dot_sprite", 0x014C2A, 0x014C74, 15, slave_direction_dot_sprite, direction_dot_cases,
     std::size(direction_dot_cases)},
    {"slave_rts_14d4a", 0x014D4A, 0x014D4A, 1, slave_rts_14d4a, rts_14d4a_cases, std::size(rts_14d4a_cases)},
    {"slave_rts_14d6e", 0x014D6E, 0x014D6E, 1, slave_rts_14d6e, rts_14d6e_cases, std::size(rts_14d6e_cases)},
    {"slave_colour_14d70", 0x014D70, 0x014D90, 5, slave_colour_14d70, colour_cases, std::size(colour_cases)},
    {"slave_map_dots", 0x014D92, 0x014D9E, 4, slave_map_dots, map_dots_cases, std::size(map_dots_cases)},
    {"slave_map_dots_906000", 0x014DA0, 0x014E20, 33, slave_map_dots_906000, items_cases, std::size(items_cases)},
    {"slave_map_dot_906400", 0x014E22, 0x014E54, 14, slave_map_dot_906400, bonus_cases, std::size(bonus_cases)},
    {"slave_map_dots_906200", 0x014E56, 0x014EAA, 23, slave_map_dots_906200, spots_cases, std::size(spots_cases)},
    {"slave_map_dot_sprite", 0x014EAC, 0x014F06, 23, slave_map_dot_sprite, dot_sprite_cases,
     std::size(dot_sprite_cases)},
};
extern const uint32_t slave_map_dots_fns_n = std::size(slave_map_dots_fns);
