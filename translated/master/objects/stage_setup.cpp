// The stage object set-up: the records of a stage filled from the ROM's
// stage table entry (count, end offset, start list, the two stage grids) and
// its start list, with the parameter copy per record, and the launch count
// of the objects' shot routine.
//
// master_stage_objects_setup: entry 0x0173c6 + 64 x sub-state + (seed high
// word AND 0x30) (one of four variants); start-list entries of 28 bytes in
// stage 0 (parameters from 0x0178c2) and 36 bytes in the other stages (two
// longs to mirror -16 / -12, the parameter row sub-state - 1 of 0x017ee8).
// master_stage_objects_setup_b: entry 0x017a2c + 16 x sub-state; 34-byte
// entries whose last long points at a long table indexed by the arena word
// 0x900210; the parameter row of the record's kind (0x017fd0).
// master_obj_flags_0_1000: flag word +20 of records 0x1000-0x1700 = 0.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t substate = 0x100904, seed_high = 0x100880, ready_count = 0x1009f4;
constexpr uint32_t range_count = 0x900a00, range_first = 0x900a10, range_end = 0x900a12;
constexpr uint32_t stage_grid = 0x10b840, stage_grid2 = 0x10b844, last_kind = 0x10380a;
constexpr uint32_t game_stamp = 0x900222, arena = 0x900210, kind_state = 0x101c60;
constexpr uint32_t fire_timer = 0x101c3a, fire_reload = 0x101c3c, fire_hold = 0x101c38;

// The next word or long of the start list (A1 moves on).
inline uint16_t list_w(qv_rt& rt, qv_cpu& c) {
    uint16_t v = qv_rd<uint16_t>(rt, qv_a(c, 1));
    qv_set_a(c, 1, qv_a(c, 1) + 2);
    return v;
}
inline uint32_t list_l(qv_rt& rt, qv_cpu& c) {
    uint32_t v = qv_rd<uint32_t>(rt, qv_a(c, 1));
    qv_set_a(c, 1, qv_a(c, 1) + 4);
    return v;
}

}  // namespace

#define MIR(d) qv_ea_idx(A(3), d, D(4), true)
#define REC(d) qv_ea_idx(A(2), d, D(4), true)
#define ENT(d) qv_ea_idx(A(1), d, D(5), true)
#define PUT_W(ea, v) qv_wr<uint16_t>(rt, ea, qv_move<uint16_t>(c, uint16_t(v)))
#define PUT_L(ea, v) qv_wr<uint32_t>(rt, ea, qv_move<uint32_t>(c, uint32_t(v)))

// The stage entry at A1 + D5: count, first and end offsets, grids, the start
// list in A1, the record registers, D7 = count, D1 = 0 (at B).
#define ENTRY_READS(B, P)                                                                                  \
    QV_ATL(B, P##_0) PUT_W(range_count, qv_rd<uint16_t>(rt, ENT(0)));     /*~ move.w 0(a1,d5.w),$900a00 */ \
    QV_ATL(B + 8, P##_8) SET_DW(4, qv_move<uint16_t>(c, 0x1100));        /*~ move.w #$1100,d4 */           \
    QV_ATL(B + 12, P##_12) PUT_W(range_first, DW(4));                    /*~ move.w d4,$900a10 */          \
    QV_ATL(B + 18, P##_18) PUT_W(range_end, qv_rd<uint16_t>(rt, ENT(2)));   /*~ move.w 2(a1,d5.w),$900a12 */ \
    QV_ATL(B + 26, P##_26) PUT_L(stage_grid, qv_rd<uint32_t>(rt, ENT(8)));  /*~ move.l 8(a1,d5.w),$10b840 */ \
    QV_ATL(B + 34, P##_34) PUT_L(stage_grid2, qv_rd<uint32_t>(rt, ENT(12)));   /*~ move.l 12(a1,d5.w),$10b844 */ \
    QV_ATL(B + 42, P##_42) SET_A(2, 0x904000);                           /*~ lea $904000,a2 */             \
    QV_ATL(B + 48, P##_48) SET_A(3, 0x107880);                           /*~ lea $107880,a3 */             \
    QV_ATL(B + 54, P##_54) SET_A(1, qv_rd<uint32_t>(rt, ENT(4)));        /*~ movea.l 4(a1,d5.w),a1 */      \
    QV_ATL(B + 58, P##_58) SET_DW(7, qv_load_at<uint16_t>(rt, range_count));   /*~ move.w $900a00,d7 */    \
    QV_ATL(B + 64, P##_64) SET_D(1, qv_moveq(c, 0));                     /*~ moveq #0,d1 */

// A record's first words from the start list, up to mirror -94 (at B).
#define RECORD_HEAD(B, P)                                                                                  \
    QV_ATL(B, P##_0) PUT_W(REC(20), 7);                                  /*~ move.w #7,20(a2,d4.w) */      \
    QV_ATL(B + 6, P##_6) PUT_W(REC(0), list_w(rt, c));                   /*~ move.w (a1)+,0(a2,d4.w) */    \
    QV_ATL(B + 10, P##_10) PUT_W(REC(2), list_w(rt, c));                 /*~ move.w (a1)+,2(a2,d4.w) */    \
    QV_ATL(B + 14, P##_14) PUT_W(REC(8), list_w(rt, c));                 /*~ move.w (a1)+,8(a2,d4.w) */    \
    QV_ATL(B + 18, P##_18) PUT_W(REC(6), DW(1));                         /*~ move.w d1,6(a2,d4.w) */       \
    QV_ATL(B + 22, P##_22) PUT_W(REC(84), DW(1));                        /*~ move.w d1,84(a2,d4.w) */      \
    QV_ATL(B + 26, P##_26) PUT_W(REC(86), DW(1));                        /*~ move.w d1,86(a2,d4.w) */      \
    QV_ATL(B + 30, P##_30) PUT_W(MIR(-108), DW(1));                      /*~ move.w d1,-108(a3,d4.w) */    \
    QV_ATL(B + 34, P##_34) PUT_W(MIR(-116), qv_rd<uint16_t>(rt, A(1)));  /*~ move.w (a1),-116(a3,d4.w) */  \
    QV_ATL(B + 38, P##_38) PUT_W(REC(10), qv_rd<uint16_t>(rt, A(1)));    /*~ move.w (a1),10(a2,d4.w) */    \
    QV_ATL(B + 42, P##_42) PUT_W(REC(4), list_w(rt, c));                 /*~ move.w (a1)+,4(a2,d4.w) */    \
    QV_ATL(B + 46, P##_46) PUT_W(MIR(-124), list_w(rt, c));              /*~ move.w (a1)+,-124(a3,d4.w) */ \
    QV_ATL(B + 50, P##_50) PUT_W(MIR(-120), list_w(rt, c));              /*~ move.w (a1)+,-120(a3,d4.w) */ \
    QV_ATL(B + 54, P##_54) PUT_W(MIR(-122), list_w(rt, c));              /*~ move.w (a1)+,-122(a3,d4.w) */ \
    QV_ATL(B + 58, P##_58) PUT_W(MIR(-128), list_w(rt, c));              /*~ move.w (a1)+,-128(a3,d4.w) */ \
    QV_ATL(B + 62, P##_62) PUT_W(MIR(-126), list_w(rt, c));              /*~ move.w (a1)+,-126(a3,d4.w) */ \
    QV_ATL(B + 66, P##_66) PUT_W(REC(34), list_w(rt, c));                /*~ move.w (a1)+,34(a2,d4.w) */   \
    QV_ATL(B + 70, P##_70) PUT_W(MIR(-96), list_w(rt, c));               /*~ move.w (a1)+,-96(a3,d4.w) */  \
    QV_ATL(B + 74, P##_74) PUT_W(MIR(-94), list_w(rt, c));               /*~ move.w (a1)+,-94(a3,d4.w) */

// The cleared words of a record (at B: mirror -112 ... mirror +64).
#define RECORD_CLEARS(B, P)                                                                                \
    QV_ATL(B, P##_0) PUT_W(MIR(-112), 0);                                /*~ move.w #0,-112(a3,d4.w) */    \
    QV_ATL(B + 6, P##_6) PUT_W(MIR(-110), 0);                            /*~ move.w #0,-110(a3,d4.w) */    \
    QV_ATL(B + 12, P##_12) PUT_W(MIR(-48), 0);                           /*~ move.w #0,-48(a3,d4.w) */     \
    QV_ATL(B + 18, P##_18) PUT_W(MIR(-46), 0);                           /*~ move.w #0,-46(a3,d4.w) */     \
    QV_ATL(B + 24, P##_24) PUT_W(MIR(-88), 0xFFFF);                      /*~ move.w #-1,-88(a3,d4.w) */    \
    QV_ATL(B + 30, P##_30) PUT_W(REC(24), 0);                            /*~ move.w #0,24(a2,d4.w) */      \
    QV_ATL(B + 36, P##_36) PUT_W(REC(48), 0);                            /*~ move.w #0,48(a2,d4.w) */      \
    QV_ATL(B + 42, P##_42) PUT_W(MIR(72), 0);                            /*~ move.w #0,72(a3,d4.w) */      \
    QV_ATL(B + 48, P##_48) PUT_L(MIR(64), 0x02400000);                   /*~ move.l #$2400000,64(a3,d4.w) */

uint32_t master_stage_objects_setup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017238)
    QV_AT(0x017238) QV_JSR(0x017238, 0x01723c, 0x017c94);                                          /*~ jsr $17c94(pc) */
    QV_AT(0x01723c) SET_A(1, 0x0173c6);                                                            // lea $173c6(pc),a1
    QV_AT(0x017240)                                                                                /*~ nop */
    // step: the entry: 64 x sub-state + the seed's variant bits
    QV_AT(0x017242) SET_DW(5, qv_load_at<uint16_t>(rt, substate));                                 /*~ move.w $100904,d5 */
    QV_AT(0x017248) SET_DW(5, qv_lsl<uint16_t>(c, DW(5), 6));                                      /*~ lsl.w #6,d5 */
    QV_AT(0x01724a) SET_DW(0, qv_load_at<uint16_t>(rt, seed_high));                                /*~ move.w $100880,d0 */
    QV_AT(0x017250) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));                                 /*~ andi.w #$30,d0 */
    QV_AT(0x017254) SET_DW(5, qv_add<uint16_t>(c, DW(0), DW(5)));                                  /*~ add.w d0,d5 */
    // step: count, offsets, grids and the start list
    ENTRY_READS(0x017256, su_e)
    // step: one record per pass
    RECORD_HEAD(0x017298, su_r)
    QV_AT(0x0172e6) PUT_W(MIR(-92), list_w(rt, c));                                                /*~ move.w (a1)+,-92(a3,d4.w) */
    QV_AT(0x0172ea) PUT_W(REC(38), qv_rd<uint16_t>(rt, A(1)));                                     /*~ move.w (a1),38(a2,d4.w) */
    QV_AT(0x0172ee) PUT_W(last_kind, list_w(rt, c));                                               /*~ move.w (a1)+,$10380a */
    QV_AT(0x0172f4) qv_cmp<uint16_t>(c, 1, qv_rd<uint16_t>(rt, substate));                         /*~ cmpi.w #1,$100904 */
    QV_AT(0x0172fc) QV_BCC(qv_cond(c, QV_CC_CS), 0x0172fc, 0x01730e);                              /*~ bcs.s $1730e */
    // step: stage 1 and up: the two longs and the stage's parameter row
    QV_AT(0x0172fe) PUT_L(MIR(-16), list_l(rt, c));                                                /*~ move.l (a1)+,-16(a3,d4.w) */
    QV_AT(0x017302) PUT_L(MIR(-12), list_l(rt, c));                                                /*~ move.l (a1)+,-12(a3,d4.w) */
    QV_AT(0x017306) QV_JSR(0x017306, 0x01730a, 0x017e7c);                                          /*~ jsr $17e7c(pc) */
    QV_AT(0x01730a) QV_GOTO(0x01730a, 0x017334);                                                   /*~ bra.w $17334 */
    // step: stage 0: four words of 0x0178c2
    QV_AT(0x01730e) SET_A(0, 0x0178c2);                                                            // lea $178c2(pc),a0
    QV_AT(0x017312)                                                                                /*~ nop */
    QV_AT(0x017314) SET_DW(0, qv_load_at<uint16_t>(rt, substate));                                 /*~ move.w $100904,d0 */
    QV_AT(0x01731a) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 3));                                      /*~ lsl.w #3,d0 */
    QV_AT(0x01731c) PUT_W(MIR(28), qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));           /*~ move.w 0(a0,d0.w),28(a3,d4.w) */
    QV_AT(0x017322) PUT_W(MIR(30), qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)));           /*~ move.w 2(a0,d0.w),30(a3,d4.w) */
    QV_AT(0x017328) PUT_W(MIR(24), qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true)));           /*~ move.w 4(a0,d0.w),24(a3,d4.w) */
    QV_AT(0x01732e) PUT_W(MIR(26), qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 6, D(0), true)));           /*~ move.w 6(a0,d0.w),26(a3,d4.w) */
    // step: game stamp, five shots left and the cleared words
    QV_AT(0x017334) PUT_W(REC(80), qv_rd<uint16_t>(rt, game_stamp));                               /*~ move.w $900222,80(a2,d4.w) */
    QV_AT(0x01733c) PUT_W(MIR(22), 5);                                                             /*~ move.w #5,22(a3,d4.w) */
    RECORD_CLEARS(0x017342, su_c)
    QV_AT(0x01737a) SET_DW(4, qv_add<uint16_t>(c, 0x0100, DW(4)));                                 /*~ addi.w #$100,d4 */
    QV_AT(0x01737e) QV_DBCCL(QV_CC_F, 7, 0x01737e, 0x017298, su_r_0);                                       // dbf d7,$17298
    // step: a new behaviour for every record; the launch count
    QV_AT(0x017382) qv_move_at<uint16_t>(rt, kind_state, 0xFFFF);                                  /*~ move.w #-1,$101c60 */
    QV_AT(0x01738a) SET_DW(0, qv_load_at<uint16_t>(rt, substate));                                 /*~ move.w $100904,d0 */
    QV_AT(0x017390) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                  /*~ add.w d0,d0 */
    QV_AT(0x017392) SET_DW(1, qv_load_at<uint16_t>(rt, ready_count));                              /*~ move.w $1009f4,d1 */
    QV_AT(0x017398) qv_cmp<uint16_t>(c, 2, DW(1));                                                 /*~ cmpi.w #2,d1 */
    QV_AT(0x01739c) QV_BCC(qv_cond(c, QV_CC_CS), 0x01739c, 0x0173a2);                              /*~ bcs.s $173a2 */
    QV_AT(0x01739e) SET_DW(1, qv_move<uint16_t>(c, 1));                                            /*~ move.w #1,d1 */
    QV_AT(0x0173a2) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));                                      /*~ lsl.w #3,d1 */
    QV_AT(0x0173a4) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                  /*~ add.w d1,d0 */
    QV_AT(0x0173a6) SET_A(0, 0x0178d2);                                                            // lea $178d2(pc),a0
    QV_AT(0x0173aa)                                                                                /*~ nop */
    QV_AT(0x0173ac) PUT_W(fire_timer, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));        /*~ move.w 0(a0,d0.w),$101c3a */
    QV_AT(0x0173b4) PUT_W(fire_reload, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));       /*~ move.w 0(a0,d0.w),$101c3c */
    QV_AT(0x0173bc) PUT_W(fire_hold, 0);                                                           /*~ move.w #0,$101c38 */
    QV_AT(0x0173c4) QV_RTS(0x0173c4);                                                              // rts
    QV_END(master_stage_objects_setup)
}

uint32_t master_stage_objects_setup_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0178e2)
    QV_AT(0x0178e2) QV_JSR(0x0178e2, 0x0178e6, 0x017c94);                                          /*~ jsr $17c94(pc) */
    QV_AT(0x0178e6) SET_A(1, 0x017a2c);                                                            // lea $17a2c(pc),a1
    QV_AT(0x0178ea)                                                                                /*~ nop */
    // step: the entry: 16 x sub-state
    QV_AT(0x0178ec) SET_DW(5, qv_load_at<uint16_t>(rt, substate));                                 /*~ move.w $100904,d5 */
    QV_AT(0x0178f2) SET_DW(5, qv_lsl<uint16_t>(c, DW(5), 4));                                      /*~ lsl.w #4,d5 */
    // step: count, offsets, grids and the start list
    ENTRY_READS(0x0178f4, sb_e)
    // step: one record per pass
    RECORD_HEAD(0x017936, sb_r)
    QV_AT(0x017984) PUT_W(REC(38), qv_rd<uint16_t>(rt, A(1)));                                     /*~ move.w (a1),38(a2,d4.w) */
    QV_AT(0x017988) PUT_W(last_kind, list_w(rt, c));                                               /*~ move.w (a1)+,$10380a */
    QV_AT(0x01798e) PUT_L(MIR(-16), list_l(rt, c));                                                /*~ move.l (a1)+,-16(a3,d4.w) */
    QV_AT(0x017992) SET_A(0, list_l(rt, c));                                                       /*~ movea.l (a1)+,a0 */
    QV_AT(0x017994) SET_DW(0, qv_load_at<uint16_t>(rt, arena));                                    /*~ move.w $900210,d0 */
    QV_AT(0x01799a) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                  /*~ add.w d0,d0 */
    QV_AT(0x01799c) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                  /*~ add.w d0,d0 */
    QV_AT(0x01799e) PUT_L(MIR(-12), qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));          /*~ move.l 0(a0,d0.w),-12(a3,d4.w) */
    QV_AT(0x0179a4) PUT_W(REC(80), qv_rd<uint16_t>(rt, game_stamp));                               /*~ move.w $900222,80(a2,d4.w) */
    QV_AT(0x0179ac) PUT_W(MIR(22), 5);                                                             /*~ move.w #5,22(a3,d4.w) */
    QV_AT(0x0179b2) PUT_W(MIR(-92), 0);                                                            /*~ move.w #0,-92(a3,d4.w) */
    RECORD_CLEARS(0x0179b8, sb_c)
    QV_AT(0x0179f0) QV_JSR(0x0179f0, 0x0179f4, 0x017f68);                                          /*~ jsr $17f68(pc) */
    QV_AT(0x0179f4) SET_DW(4, qv_add<uint16_t>(c, 0x0100, DW(4)));                                 /*~ addi.w #$100,d4 */
    QV_AT(0x0179f8) QV_DBCCL(QV_CC_F, 7, 0x0179f8, 0x017936, sb_r_0);                                       // dbf d7,$17936
    // step: a new behaviour for every record; the launch count
    QV_AT(0x0179fc) qv_move_at<uint16_t>(rt, kind_state, 0xFFFF);                                  /*~ move.w #-1,$101c60 */
    QV_AT(0x017a04) SET_DW(0, qv_load_at<uint16_t>(rt, substate));                                 /*~ move.w $100904,d0 */
    QV_AT(0x017a0a) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                  /*~ add.w d0,d0 */
    QV_AT(0x017a0c) SET_A(0, 0x017b58);                                                            // lea $17b58(pc),a0
    QV_AT(0x017a10)                                                                                /*~ nop */
    QV_AT(0x017a12) PUT_W(fire_timer, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));        /*~ move.w 0(a0,d0.w),$101c3a */
    QV_AT(0x017a1a) PUT_W(fire_reload, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));       /*~ move.w 0(a0,d0.w),$101c3c */
    QV_AT(0x017a22) PUT_W(fire_hold, 0);                                                           /*~ move.w #0,$101c38 */
    QV_AT(0x017a2a) QV_RTS(0x017a2a);                                                              // rts
    QV_END(master_stage_objects_setup_b)
}

#undef ENTRY_READS
#undef RECORD_HEAD
#undef RECORD_CLEARS

uint32_t master_obj_flags_0_1000(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017c94)
    QV_AT(0x017c94) SET_A(2, 0x904000);                                                            /*~ lea $904000,a2 */
    QV_AT(0x017c9a) SET_DW(4, qv_move<uint16_t>(c, 0x1000));                                       /*~ move.w #$1000,d4 */
    QV_AT(0x017c9e) SET_DW(7, qv_move<uint16_t>(c, 7));                                            /*~ move.w #7,d7 */
    QV_AT(0x017ca2) qv_wr<uint16_t>(rt, REC(20), qv_clr<uint16_t>(c));                             /*~ clr.w 20(a2,d4.w) */
    QV_AT(0x017ca6) SET_DW(4, qv_add<uint16_t>(c, 0x0100, DW(4)));                                 /*~ addi.w #$100,d4 */
    QV_AT(0x017caa) QV_DBCC(QV_CC_F, 7, 0x017caa, 0x017ca2);                                       // dbf d7,$17ca2
    QV_AT(0x017cae) QV_RTS(0x017cae);                                                              // rts
    QV_END(master_obj_flags_0_1000)
}

// The 15 word copies of a parameter row at A0 + D0 into the mirror record.
#define ROW_COPY(AT, P, FROM, TO) \
    QV_ATL(AT, P) PUT_W(MIR(TO), qv_rd<uint16_t>(rt, qv_ea_idx(A(0), FROM, D(0), true)));   /*~ move.w FROM(a0,d0.w),TO(a3,d4.w) */
#define ROW_COPIES(B, P)                                                                             \
    ROW_COPY(B + 0, P##_0, 6, 12) ROW_COPY(B + 6, P##_6, 8, 16) ROW_COPY(B + 12, P##_12, 10, 18)     \
    ROW_COPY(B + 18, P##_18, 14, 20) ROW_COPY(B + 24, P##_24, 14, 22) ROW_COPY(B + 30, P##_30, 18, 0) \
    ROW_COPY(B + 36, P##_36, 20, 2) ROW_COPY(B + 42, P##_42, 22, 4) ROW_COPY(B + 48, P##_48, 24, 6)  \
    ROW_COPY(B + 54, P##_54, 26, 8) ROW_COPY(B + 60, P##_60, 28, 10) ROW_COPY(B + 66, P##_66, 32, 28) \
    ROW_COPY(B + 72, P##_72, 34, 30) ROW_COPY(B + 78, P##_78, 38, 24) ROW_COPY(B + 84, P##_84, 40, 26)

uint32_t master_stage_obj_params(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017e7c)
    QV_AT(0x017e7c) SET_A(0, 0x017ee8);                                                            // lea $17ee8(pc),a0
    QV_AT(0x017e80)                                                                                /*~ nop */
    // step: row sub-state - 1
    QV_AT(0x017e82) SET_DW(0, qv_load_at<uint16_t>(rt, substate));                                 /*~ move.w $100904,d0 */
    QV_AT(0x017e88) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                                      /*~ subq.w #1,d0 */
    QV_AT(0x017e8a) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 6));                                      /*~ lsl.w #6,d0 */
    // step: the row's words
    ROW_COPIES(0x017e8c, sp_c)
    QV_AT(0x017ee6) QV_RTS(0x017ee6);                                                              // rts
    QV_END(master_stage_obj_params)
}

uint32_t master_kind_obj_params(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017f68)
    QV_AT(0x017f68) SET_A(0, 0x017fd0);                                                            // lea $17fd0(pc),a0
    QV_AT(0x017f6c)                                                                                /*~ nop */
    // step: the row of the record's kind
    QV_AT(0x017f6e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(38))));                 /*~ move.w 38(a2,d4.w),d0 */
    QV_AT(0x017f72) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 6));                                      /*~ lsl.w #6,d0 */
    // step: the row's words
    ROW_COPIES(0x017f74, kp_c)
    QV_AT(0x017fce) QV_RTS(0x017fce);                                                              // rts
    QV_END(master_kind_obj_params)
}

#undef ROW_COPY
#undef ROW_COPIES
#undef MIR
#undef REC
#undef ENT
#undef PUT_W
#undef PUT_L

namespace {

// The first words of the two parameter tables, decoded as code.
constexpr x68_stretch rows[] = {
    x68_row_until(0x017ee8, 0x017ee8, 0x017ef2, X68_FALLS_OFF),
    x68_row_until(0x017fd0, 0x017fd0, 0x017fdc, X68_FALLS_OFF),
};

const uint32_t setup_cases[] = {
    0x017238, 0x01723c, 0x017240, 0x017242, 0x017248, 0x01724a, 0x017250, 0x017254, 0x017256, 0x01725e,
    0x017262, 0x017268, 0x017270, 0x017278, 0x017280, 0x017286, 0x01728c, 0x017290, 0x017296, 0x017298,
    0x01729e, 0x0172a2, 0x0172a6, 0x0172aa, 0x0172ae, 0x0172b2, 0x0172b6, 0x0172ba, 0x0172be, 0x0172c2,
    0x0172c6, 0x0172ca, 0x0172ce, 0x0172d2, 0x0172d6, 0x0172da, 0x0172de, 0x0172e2, 0x0172e6, 0x0172ea,
    0x0172ee, 0x0172f4, 0x0172fc, 0x0172fe, 0x017302, 0x017306, 0x01730a, 0x01730e, 0x017312, 0x017314,
    0x01731a, 0x01731c, 0x017322, 0x017328, 0x01732e, 0x017334, 0x01733c, 0x017342, 0x017348, 0x01734e,
    0x017354, 0x01735a, 0x017360, 0x017366, 0x01736c, 0x017372, 0x01737a, 0x01737e, 0x017382, 0x01738a,
    0x017390, 0x017392, 0x017398, 0x01739c, 0x01739e, 0x0173a2, 0x0173a4, 0x0173a6, 0x0173aa, 0x0173ac,
    0x0173b4, 0x0173bc, 0x0173c4,
};
const uint32_t setup_b_cases[] = {
    0x0178e2, 0x0178e6, 0x0178ea, 0x0178ec, 0x0178f2, 0x0178f4, 0x0178fc, 0x017900, 0x017906, 0x01790e,
    0x017916, 0x01791e, 0x017924, 0x01792a, 0x01792e, 0x017934, 0x017936, 0x01793c, 0x017940, 0x017944,
    0x017948, 0x01794c, 0x017950, 0x017954, 0x017958, 0x01795c, 0x017960, 0x017964, 0x017968, 0x01796c,
    0x017970, 0x017974, 0x017978, 0x01797c, 0x017980, 0x017984, 0x017988, 0x01798e, 0x017992, 0x017994,
    0x01799a, 0x01799c, 0x01799e, 0x0179a4, 0x0179ac, 0x0179b2, 0x0179b8, 0x0179be, 0x0179c4, 0x0179ca,
    0x0179d0, 0x0179d6, 0x0179dc, 0x0179e2, 0x0179e8, 0x0179f0, 0x0179f4, 0x0179f8, 0x0179fc, 0x017a04,
    0x017a0a, 0x017a0c, 0x017a10, 0x017a12, 0x017a1a, 0x017a22, 0x017a2a,
};
const uint32_t flags_cases[] = {0x017c94, 0x017c9a, 0x017c9e, 0x017ca2, 0x017ca6, 0x017caa, 0x017cae};

// Five set-up instructions, the fifteen copies every 6 bytes from B, rts.
template <size_t N>
struct case_list {
    uint32_t a[N];
};
constexpr case_list<21> stage_params_cases = [] {
    case_list<21> r{{0x017e7c, 0x017e80, 0x017e82, 0x017e88, 0x017e8a}};
    for (uint32_t i = 0; i < 15; ++i) r.a[5 + i] = 0x017e8c + 6 * i;
    r.a[20] = 0x017ee6;
    return r;
}();
constexpr case_list<20> kind_params_cases = [] {
    case_list<20> r{{0x017f68, 0x017f6c, 0x017f6e, 0x017f72}};
    for (uint32_t i = 0; i < 15; ++i) r.a[4 + i] = 0x017f74 + 6 * i;
    r.a[19] = 0x017fce;
    return r;
}();

}  // namespace

extern const qv_fn_desc master_obj_stage_setup_fns[] = {
    {"master_stage_objects_setup", 0x017238, 0x0173c4, 83, master_stage_objects_setup, setup_cases, std::size(setup_cases)},
    {"master_stage_objects_setup_b", 0x0178e2, 0x017a2a, 67, master_stage_objects_setup_b, setup_b_cases,
     std::size(setup_b_cases)},
    {"master_obj_flags_0_1000", 0x017c94, 0x017cae, 7, master_obj_flags_0_1000, flags_cases, std::size(flags_cases)},
    {"master_stage_obj_params", 0x017e7c, 0x017ee6, 21, master_stage_obj_params, stage_params_cases.a,
     std::size(stage_params_cases.a)},
    {"master_kind_obj_params", 0x017f68, 0x017fce, 20, master_kind_obj_params, kind_params_cases.a,
     std::size(kind_params_cases.a)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_stage_param_table"),
    x68_stretch_desc<&qvm_rt, rows, 1>("master_kind_param_table"),
};
extern const uint32_t master_obj_stage_setup_fns_n = std::size(master_obj_stage_setup_fns);
