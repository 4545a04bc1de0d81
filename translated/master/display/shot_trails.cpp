// The shots of the shared records and their trails, per kind.
//
// Two like sets, the first for a record's first shot (+24 to +32) and the
// own shot block 0x103A00, the second for its second shot (+48 to +56) and
// 0x103A20. A shot output appends the shot as one type-1 entry when it is in
// view and nearer than 24,000 (|2dx| + |2dz|); a trail output pushes the shot
// into the record's ring of eight positions (the trail push) and appends the
// positions 2, 4 and 6 pushes old. Both are reached through the per-kind
// routine tables with A2 = 0x904000, D4.w = the record offset and A3 = the
// list write pointer; they append at A3 and leave the end word and the list
// pointer to the dispatcher. The trail shift feeds a ring the other way
// (moves slots 1-7 down, fills slot 7); nothing named calls it. The heading
// offsets turn a distance by a heading for the particle outputs.
//
// The trail shift takes its ring as the push does, from the 8-byte table
// entry at offset / 32: the half offset it was written with picks the wrong
// entry for any record but the first and copies 112 bytes over whatever that
// entry is not.
#include <array>
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"
#include "translated/master/display/shot_view.h"

namespace {

constexpr uint32_t LOOKUP_LONG = 0x02A220;
constexpr uint32_t CAM_X = 0x100B06, CAM_Y = 0x100B08, CAM_Z = 0x100B0A;
constexpr uint32_t OWN_OFFSET = 0x90020E, GROUP = 0x900222, KIND_SPIN = 0x101680;

struct shot_set_desc {
    uint32_t shot, trail, push, push2, shift, heading;   // entries
    uint32_t own;                                         // own shot block
    int8_t fx, fz, fp, fq, fh;                            // the record's shot fields
    uint32_t w_h, w_p, w_q;                               // height, angle P, angle Q being drawn
    uint32_t table;                                       // trail table: ring, index word per record
    uint32_t counter;                                     // trail point counter
    uint32_t res_x, res_z;                                // heading offset results
    bool own_shortcut;                                    // the trail output draws the own record untested
    uint32_t cut;                                         // bytes the trail output lacks without it
};
constexpr shot_set_desc set_a{0x02CABE, 0x02CBE4, 0x02CCF2, 0x02CD36, 0x02CD56, 0x02DB30, 0x103A00,
                              24, 26, 28, 30, 32, 0x10D2AA, 0x10D2AC, 0x10D2AE, 0x02CDE6, 0x10D2B2,
                              0x10D2BC, 0x10D2BE, true, 0};
constexpr shot_set_desc set_b{0x02DB60, 0x02DC86, 0x02DD8C, 0x02DDD0, 0x02DDF0, 0x02EBCA, 0x103A20,
                              48, 50, 52, 54, 56, 0x10D2C0, 0x10D2C2, 0x10D2C4, 0x02DE80, 0x10D2C8,
                              0x10D2D2, 0x10D2D4, false, 8};

#define PUTW(v) qv_move_postinc<uint16_t>(rt, 3, uint16_t(v))
#define PUTL(v) qv_move_postinc<uint32_t>(rt, 3, uint32_t(v))

template <const shot_set_desc& K>
uint32_t master_view_shot(uint32_t pc) {
    constexpr uint32_t E = K.shot;
    QV_BEGIN(qvm_rt, E)
    SHOT_SOURCE(E + 0x00, E + 0x124, l_124, vb_0, ss)
    // step: the view bearing test
    SHOT_BEARING(E + 0x72, 2, 3, E + 0x124, l_124, vb)
    // step: the range test on |2dx| + |2dz|, zero-extended words
    SHOT_RANGE(E + 0x9A, E + 0x124, l_124, vr)
    // step: the entry: model 118, the constant third long
    QV_ATL(E + 0xD8, l_D8) QV_LIST_ROOML(3, master_list_room::ENTRY_13, l_124)
                           PUTW(1);                                                                 /*~ move.w #1,(a3)+ */
    QV_ATL(E + 0xDC, l_DC) PUTW(118);                                                               /*~ move.w #118,(a3)+ */
    QV_ATL(E + 0xE0, l_E0) PUTW(0);                                                                 /*~ move.w #0,(a3)+ */
    QV_ATL(E + 0xE4, l_E4) PUTW(DW(6));                                                             /*~ move.w d6,(a3)+ */
    QV_ATL(E + 0xE6, l_E6) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_Y));                              /*~ move.w $100B08,d1 */
    QV_ATL(E + 0xEC, l_EC) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, K.w_h), DW(1)));       /*~ add.w w_h,d1 */
    QV_ATL(E + 0xF2, l_F2) SET_DW(1, qv_add<uint16_t>(c, 50, DW(1)));                               /*~ addi.w #50,d1 */
    QV_ATL(E + 0xF6, l_F6) PUTW(DW(1));                                                             /*~ move.w d1,(a3)+ */
    QV_ATL(E + 0xF8, l_F8) PUTW(DW(7));                                                             /*~ move.w d7,(a3)+ */
    QV_ATL(E + 0xFA, l_FA) SET_DW(0, qv_load_at<uint16_t>(rt, K.w_q));                              /*~ move.w w_q,d0 */
    QV_ATL(E + 0x100, l_100) QV_JSR(E + 0x100, E + 0x106, LOOKUP_LONG);                             /*~ jsr $02A220 */
    QV_ATL(E + 0x106, l_106) PUTL(D(0));                                                            /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0x108, l_108) SET_DW(0, qv_load_at<uint16_t>(rt, K.w_p));                            /*~ move.w w_p,d0 */
    QV_ATL(E + 0x10E, l_10E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                 /*~ neg.w d0 */
    QV_ATL(E + 0x110, l_110) QV_JSR(E + 0x110, E + 0x116, LOOKUP_LONG);                             /*~ jsr $02A220 */
    QV_ATL(E + 0x116, l_116) PUTL(D(0));                                                            /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0x118, l_118) SET_D(1, qv_move<uint32_t>(c, 0x00007FFF));                            /*~ move.l #$7FFF,d1 */
    QV_ATL(E + 0x11E, l_11E) PUTL(D(1));                                                            /*~ move.l d1,(a3)+ */
    QV_ATL(E + 0x120, l_120) PUTW(4);                                                               /*~ move.w #4,(a3)+ */
    QV_ATL(E + 0x124, l_124) QV_RTS(E + 0x124);                                                     // rts
    QV_END((master_view_shot<K>))
}

// The trail output of the first set has two instructions more (the own
// record's shortcut, after the push's return address); the second set has no
// case for them: they are entered only by the check before the switch.
#define TRAIL_BEGIN(ENTRY)                                                          \
    qv_rt& rt = qvm_rt;                                                             \
    qv_cpu& c = *rt.cpu;                                                            \
    QV_NOTE_SELF(ENTRY)                                                             \
    uint32_t qv_from_ = pc;                                                         \
    if (pc == (ENTRY) && rt.entry_hook_on && qv_entry_hook(rt, (ENTRY))) return 1;  \
    qv_top_:                                                                        \
    if constexpr (K.own_shortcut) {                                                 \
        if (pc == (ENTRY) + 0x0A) goto l_A;                                         \
        if (pc == (ENTRY) + 0x10) goto l_10;                                        \
    }                                                                               \
    switch (pc) {
#define OPT_AT(LABEL) \
    LABEL:            \
    c.budget--;

template <const shot_set_desc& K>
uint32_t master_view_shot_trail(uint32_t pc) {
    constexpr uint32_t E = K.trail;
    TRAIL_BEGIN(E)
    // step: push the shot into the ring, whatever the record
    QV_ATL(E + 0x00, l_0) SET_A(5, K.own);                                                          /*~ lea own,a5 */
    QV_ATL(E + 0x06, l_6) QV_JSR(E + 0x06, E + 0x0A, K.push);                                       /*~ bsr.w push */
    if constexpr (!K.own_shortcut) goto l_12;
    // step: (the first set) the own record is drawn without the flag and group tests
    OPT_AT(l_A) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, OWN_OFFSET), DW(4));                        /*~ cmp.w $90020E,d4 */
    OPT_AT(l_10) if constexpr (K.own_shortcut) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x10, E + 0x2C - K.cut, tr_0); /*~ beq.s ring */
    QV_ATL(E + 0x12 - K.cut, l_12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_ATL(E + 0x16 - K.cut, l_16) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                        /*~ andi.w #6,d0 */
    QV_ATL(E + 0x1A - K.cut, l_1A) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x1A - K.cut, E + 0x10C - K.cut, l_10C); /*~ beq.w done */
    QV_ATL(E + 0x1E - K.cut, l_1E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_ATL(E + 0x22 - K.cut, l_22) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, GROUP), DW(0));          /*~ cmp.w $900222,d0 */
    QV_ATL(E + 0x28 - K.cut, l_28) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x28 - K.cut, E + 0x10C - K.cut, l_10C); /*~ bne.w done */
    // step: the ring and the slot two behind the newest
    TRAIL_RING(E + 0x2C - K.cut, K.table, tr)
    QV_ATL(E + 0x3A - K.cut, l_3A) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 4, D(0), true)));   /*~ movea.l 4(a0,d0.w),a1 */
    QV_ATL(E + 0x3E - K.cut, l_3E) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));      /*~ move.w (a1),d5 */
    QV_ATL(E + 0x40 - K.cut, l_40) SET_DW(5, qv_sub<uint16_t>(c, 32, DW(5)));                       /*~ subi.w #32,d5 */
    QV_ATL(E + 0x44 - K.cut, l_44) SET_DW(5, qv_and<uint16_t>(c, 0x70, DW(5)));                     /*~ andi.w #$70,d5 */
    QV_ATL(E + 0x48 - K.cut, l_48) SET_D(2, qv_moveq(c, 0));                                        /*~ moveq #0,d2 */
    QV_ATL(E + 0x4A - K.cut, l_4A) SET_DW(2, qv_load_at<uint16_t>(rt, CAM_X));                      /*~ move.w $100B06,d2 */
    QV_ATL(E + 0x50 - K.cut, l_50) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));                       /*~ add.l d2,d2 */
    QV_ATL(E + 0x52 - K.cut, l_52) SET_D(3, qv_moveq(c, 0));                                        /*~ moveq #0,d3 */
    QV_ATL(E + 0x54 - K.cut, l_54) SET_DW(3, qv_load_at<uint16_t>(rt, CAM_Z));                      /*~ move.w $100B0A,d3 */
    QV_ATL(E + 0x5A - K.cut, l_5A) SET_D(3, qv_add<uint32_t>(c, D(3), D(3)));                       /*~ add.l d3,d3 */
    QV_ATL(E + 0x5C - K.cut, l_5C) qv_move_at<uint16_t>(rt, K.counter, 3);                          /*~ move.w #3,counter */
    // step: three points: the slots 2, 4 and 6 behind the newest
    QV_ATL(E + 0x64 - K.cut, l_64) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true)))); /*~ move.w 0(a4,d5.w),d6 */
    QV_ATL(E + 0x68 - K.cut, l_68) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x68 - K.cut, E + 0xF8 - K.cut, l_F8); /*~ beq.w next */
    QV_ATL(E + 0x6C - K.cut, l_6C) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true)))); /*~ move.w 2(a4,d5.w),d7 */
    SHOT_BEARING(E + 0x70 - K.cut, 6, 7, E + 0xF8 - K.cut, l_F8, vb)
    QV_ATL(E + 0x98 - K.cut, l_98) SET_D(0, qv_moveq(c, 0));                                        /*~ moveq #0,d0 */
    QV_ATL(E + 0x9A - K.cut, l_9A) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                          /*~ move.w d6,d0 */
    QV_ATL(E + 0x9C - K.cut, l_9C) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                       /*~ add.l d0,d0 */
    QV_ATL(E + 0x9E - K.cut, l_9E) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));                       /*~ sub.l d2,d0 */
    QV_ATL(E + 0xA0 - K.cut, l_A0) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d6 */
    QV_ATL(E + 0xA2 - K.cut, l_A2) SET_D(1, qv_moveq(c, 0));                                        /*~ moveq #0,d1 */
    QV_ATL(E + 0xA4 - K.cut, l_A4) SET_DW(1, qv_move<uint16_t>(c, DW(7)));                          /*~ move.w d7,d1 */
    QV_ATL(E + 0xA6 - K.cut, l_A6) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                       /*~ add.l d1,d1 */
    QV_ATL(E + 0xA8 - K.cut, l_A8) SET_D(1, qv_sub<uint32_t>(c, D(3), D(1)));                       /*~ sub.l d3,d1 */
    QV_ATL(E + 0xAA - K.cut, l_AA) SET_D(1, qv_neg<uint32_t>(c, D(1)));                             /*~ neg.l d1 */
    QV_ATL(E + 0xAC - K.cut, l_AC) SET_D(7, qv_move<uint32_t>(c, D(1)));                            /*~ move.l d1,d7 */
    QV_ATL(E + 0xAE - K.cut, l_AE) QV_LIST_ROOML(3, master_list_room::ENTRY_13, l_F8)
                                   PUTW(1);                                                         /*~ move.w #1,(a3)+ */
    QV_ATL(E + 0xB2 - K.cut, l_B2) PUTW(120);                                                       /*~ move.w #120,(a3)+ */
    QV_ATL(E + 0xB6 - K.cut, l_B6) PUTW(qv_clr<uint16_t>(c));                                       /*~ clr.w (a3)+ */
    QV_ATL(E + 0xB8 - K.cut, l_B8) PUTW(DW(6));                                                     /*~ move.w d6,(a3)+ */
    QV_ATL(E + 0xBA - K.cut, l_BA) SET_DW(0, qv_load_at<uint16_t>(rt, CAM_Y));                      /*~ move.w $100B08,d0 */
    QV_ATL(E + 0xC0 - K.cut, l_C0) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true)), DW(0))); /*~ add.w 4(a4,d5.w),d0 */
    QV_ATL(E + 0xC4 - K.cut, l_C4) SET_DW(0, qv_add<uint16_t>(c, 50, DW(0)));                       /*~ addi.w #50,d0 */
    QV_ATL(E + 0xC8 - K.cut, l_C8) PUTW(DW(0));                                                     /*~ move.w d0,(a3)+ */
    QV_ATL(E + 0xCA - K.cut, l_CA) PUTW(DW(7));                                                     /*~ move.w d7,(a3)+ */
    QV_ATL(E + 0xCC - K.cut, l_CC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true)))); /*~ move.w 8(a4,d5.w),d0 */
    QV_ATL(E + 0xD0 - K.cut, l_D0) QV_JSR(E + 0xD0 - K.cut, E + 0xD6 - K.cut, LOOKUP_LONG);         /*~ jsr $02A220 */
    QV_ATL(E + 0xD6 - K.cut, l_D6) PUTL(D(0));                                                      /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0xD8 - K.cut, l_D8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true)))); /*~ move.w 6(a4,d5.w),d0 */
    QV_ATL(E + 0xDC - K.cut, l_DC) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_ATL(E + 0xDE - K.cut, l_DE) QV_JSR(E + 0xDE - K.cut, E + 0xE4 - K.cut, LOOKUP_LONG);         /*~ jsr $02A220 */
    QV_ATL(E + 0xE4 - K.cut, l_E4) PUTL(D(0));                                                      /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0xE6 - K.cut, l_E6) SET_DW(0, qv_load_at<uint16_t>(rt, KIND_SPIN));                  /*~ move.w $101680,d0 */
    QV_ATL(E + 0xEC - K.cut, l_EC) QV_JSR(E + 0xEC - K.cut, E + 0xF2 - K.cut, LOOKUP_LONG);         /*~ jsr $02A220 */
    QV_ATL(E + 0xF2 - K.cut, l_F2) PUTL(D(0));                                                      /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0xF4 - K.cut, l_F4) PUTW(4);                                                         /*~ move.w #4,(a3)+ */
    QV_ATL(E + 0xF8 - K.cut, l_F8) SET_DW(5, qv_sub<uint16_t>(c, 32, DW(5)));                       /*~ subi.w #32,d5 */
    QV_ATL(E + 0xFC - K.cut, l_FC) SET_DW(5, qv_and<uint16_t>(c, 0x70, DW(5)));                     /*~ andi.w #$70,d5 */
    QV_ATL(E + 0x100 - K.cut, l_100) qv_subi_at<uint16_t>(rt, 1, K.counter);                        /*~ subq.w #1,counter */
    QV_ATL(E + 0x108 - K.cut, l_108) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x108 - K.cut, E + 0x64 - K.cut, l_64); /*~ bne.w point */
    QV_ATL(E + 0x10C - K.cut, l_10C) QV_RTS(E + 0x10C - K.cut);                                     // rts
    QV_END((master_view_shot_trail<K>))
}
#undef TRAIL_BEGIN
#undef OPT_AT

template <const shot_set_desc& K>
uint32_t master_shot_trail_push(uint32_t pc) {
    constexpr uint32_t E = K.push;
    QV_BEGIN(qvm_rt, E)
    // step: the next slot of the ring becomes the newest
    TRAIL_RING(E + 0x00, K.table, tr)
    QV_ATL(E + 0x0E, l_E) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 4, D(0), true)));            /*~ movea.l 4(a0,d0.w),a1 */
    QV_ATL(E + 0x12, l_12) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));              /*~ move.w (a1),d5 */
    QV_ATL(E + 0x14, l_14) SET_DW(5, qv_add<uint16_t>(c, 16, DW(5)));                               /*~ addi.w #16,d5 */
    QV_ATL(E + 0x18, l_18) SET_DW(5, qv_and<uint16_t>(c, 0x70, DW(5)));                             /*~ andi.w #$70,d5 */
    QV_ATL(E + 0x1C, l_1C) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(5)));                  /*~ move.w d5,(a1) */
    QV_ATL(E + 0x1E, l_1E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, OWN_OFFSET), DW(4));             /*~ cmp.w $90020E,d4 */
    QV_ATL(E + 0x24, l_24) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x24, E + 0x44, l_44);                 /*~ bne.s record */
    // step: the own record: from its shot block
    QV_ATL(E + 0x26, l_26) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5)))); /*~ move.w (a5),0(a4,d5.w) */
    QV_ATL(E + 0x2A, l_2A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 2))); /*~ move.w 2(a5),2(a4,d5.w) */
    QV_ATL(E + 0x30, l_30) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 10))); /*~ move.w 10(a5),4(a4,d5.w) */
    QV_ATL(E + 0x36, l_36) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 4))); /*~ move.w 4(a5),6(a4,d5.w) */
    QV_ATL(E + 0x3C, l_3C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 12))); /*~ move.w 12(a5),8(a4,d5.w) */
    QV_ATL(E + 0x42, l_42) QV_RTS(E + 0x42);                                                        // rts
    // step: (second entry) another record: from its shot fields
    QV_ATL(E + 0x44, l_44) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fx, D(4), true)))); /*~ move.w fx(a2,d4.w),0(a4,d5.w) */
    QV_ATL(E + 0x4A, l_4A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fz, D(4), true)))); /*~ move.w fz(a2,d4.w),2(a4,d5.w) */
    QV_ATL(E + 0x50, l_50) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fh, D(4), true)))); /*~ move.w fh(a2,d4.w),4(a4,d5.w) */
    QV_ATL(E + 0x56, l_56) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fp, D(4), true)))); /*~ move.w fp(a2,d4.w),6(a4,d5.w) */
    QV_ATL(E + 0x5C, l_5C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fq, D(4), true)))); /*~ move.w fq(a2,d4.w),8(a4,d5.w) */
    QV_ATL(E + 0x62, l_62) QV_RTS(E + 0x62);                                                        // rts
    QV_END((master_shot_trail_push<K>))
}

template <const shot_set_desc& K>
uint32_t master_shot_trail_shift(uint32_t pc) {
    constexpr uint32_t E = K.shift;
    QV_BEGIN(qvm_rt, E)
    // step: the ring (read as the push reads it)
    TRAIL_RING(E + 0x00, K.table, tr)
    QV_ATL(E + 0x0E, l_E) SET_DW(5, qv_move<uint16_t>(c, 0));                                       /*~ move.w #0,d5 */
    QV_ATL(E + 0x12, l_12) SET_DW(7, qv_move<uint16_t>(c, 6));                                      /*~ move.w #6,d7 */
    // step: slots 1-7 move down one place
    QV_ATL(E + 0x16, l_16) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 16, D(5), true)))); /*~ move.w 16(a4,d5.w),0(a4,d5.w) */
    QV_ATL(E + 0x1C, l_1C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 18, D(5), true)))); /*~ move.w 18(a4,d5.w),2(a4,d5.w) */
    QV_ATL(E + 0x22, l_22) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 20, D(5), true)))); /*~ move.w 20(a4,d5.w),4(a4,d5.w) */
    QV_ATL(E + 0x28, l_28) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 22, D(5), true)))); /*~ move.w 22(a4,d5.w),6(a4,d5.w) */
    QV_ATL(E + 0x2E, l_2E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 24, D(5), true)))); /*~ move.w 24(a4,d5.w),8(a4,d5.w) */
    QV_ATL(E + 0x34, l_34) SET_DW(5, qv_add<uint16_t>(c, 16, DW(5)));                               /*~ addi.w #16,d5 */
    QV_ATL(E + 0x38, l_38) QV_DBCCL(QV_CC_F, 7, E + 0x38, E + 0x16, l_16);                          /*~ dbf d7,loop */
    // step: the last slot: another record goes on in the push
    QV_ATL(E + 0x3C, l_3C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, OWN_OFFSET), DW(4));             /*~ cmp.w $90020E,d4 */
    QV_ATL(E + 0x42, l_42) QV_JMP_CC(qv_cond(c, QV_CC_NE), E + 0x42, K.push2);                      /*~ bne.s push2 */
    QV_ATL(E + 0x44, l_44) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103A00))); /*~ move.w $103A00,0(a4,d5.w) */
    QV_ATL(E + 0x4C, l_4C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103A02))); /*~ move.w $103A02,2(a4,d5.w) */
    QV_ATL(E + 0x54, l_54) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103A0A))); /*~ move.w $103A0A,4(a4,d5.w) */
    QV_ATL(E + 0x5C, l_5C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103A04))); /*~ move.w $103A04,6(a4,d5.w) */
    QV_ATL(E + 0x64, l_64) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103A0C))); /*~ move.w $103A0C,8(a4,d5.w) */
    QV_ATL(E + 0x6C, l_6C) QV_GOTOL(E + 0x6C, E + 0x8E, l_8E);                                      /*~ bra.w done */
    QV_ATL(E + 0x8E, l_8E) QV_RTS(E + 0x8E);                                                        // rts
    QV_END((master_shot_trail_shift<K>))
}

template <const shot_set_desc& K>
uint32_t master_heading_offset(uint32_t pc) {
    constexpr uint32_t E = K.heading;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l_0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 10)));          /*~ move.w 10(a1),d0 */
    QV_ATL(E + 0x04, l_4) QV_JSR(E + 0x04, E + 0x0A, LOOKUP_LONG);                                  /*~ jsr $02A220 */
    QV_ATL(E + 0x0A, l_A) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                   /*~ move.w d0,d1 */
    QV_ATL(E + 0x0C, l_C) SET_D(0, qv_swap(c, D(0)));                                               // swap d0
    QV_ATL(E + 0x0E, l_E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                    // neg.w d0
    QV_ATL(E + 0x10, l_10) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));              /*~ move.w (a5),d2 */
    QV_ATL(E + 0x12, l_12) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 26), DW(2)));   /*~ add.w 26(a1),d2 */
    QV_ATL(E + 0x16, l_16) SET_D(1, qv_muls(c, DW(2), DW(1)));                                      /*~ muls.w d2,d1 */
    QV_ATL(E + 0x18, l_18) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                               /*~ add.l d1,d1 */
    QV_ATL(E + 0x1A, l_1A) SET_D(1, qv_swap(c, D(1)));                                              /*~ swap d1 */
    QV_ATL(E + 0x1C, l_1C) qv_wr<uint16_t>(rt, K.res_x, qv_move<uint16_t>(c, DW(1)));               /*~ move.w d1,res_x */
    QV_ATL(E + 0x22, l_22) SET_D(0, qv_muls(c, DW(2), DW(0)));                                      /*~ muls.w d2,d0 */
    QV_ATL(E + 0x24, l_24) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                               /*~ add.l d0,d0 */
    QV_ATL(E + 0x26, l_26) SET_D(0, qv_swap(c, D(0)));                                              /*~ swap d0 */
    QV_ATL(E + 0x28, l_28) qv_wr<uint16_t>(rt, K.res_z, qv_move<uint16_t>(c, DW(0)));               /*~ move.w d0,res_z */
    QV_ATL(E + 0x2E, l_2E) QV_RTS(E + 0x2E);                                                        // rts
    QV_END((master_heading_offset<K>))
}

#undef PUTW
#undef PUTL

template <const shot_set_desc& K>
constexpr uint32_t shot_cases[] = {
#define E K.shot
    E + 0x00, E + 0x06, E + 0x0C, E + 0x10, E + 0x14, E + 0x18, E + 0x1C, E + 0x20,
    E + 0x26, E + 0x2A, E + 0x2E, E + 0x32, E + 0x36, E + 0x3E, E + 0x46, E + 0x4E,
    E + 0x50, E + 0x52, E + 0x56, E + 0x5A, E + 0x62, E + 0x6A, E + 0x72, E + 0x74,
    E + 0x7A, E + 0x7C, E + 0x82, E + 0x88, E + 0x8E, E + 0x90, E + 0x92, E + 0x96,
    E + 0x9A, E + 0x9C, E + 0x9E, E + 0xA0, E + 0xA2, E + 0xA8, E + 0xAA, E + 0xAC,
    E + 0xAE, E + 0xB0, E + 0xB2, E + 0xB4, E + 0xB6, E + 0xB8, E + 0xBA, E + 0xBC,
    E + 0xC2, E + 0xC4, E + 0xC6, E + 0xC8, E + 0xCA, E + 0xCC, E + 0xCE, E + 0xD4,
    E + 0xD8, E + 0xDC, E + 0xE0, E + 0xE4, E + 0xE6, E + 0xEC, E + 0xF2, E + 0xF6,
    E + 0xF8, E + 0xFA, E + 0x100, E + 0x106, E + 0x108, E + 0x10E, E + 0x110, E + 0x116,
    E + 0x118, E + 0x11E, E + 0x120, E + 0x124,
#undef E
};
const uint32_t trail_a_cases[] = {
    0x02CBE4, 0x02CBEA, 0x02CBEE, 0x02CBF4, 0x02CBF6, 0x02CBFA, 0x02CBFE, 0x02CC02, 0x02CC06, 0x02CC0C, 0x02CC10, 0x02CC14, 0x02CC16, 0x02CC18, 0x02CC1A, 0x02CC1E, 0x02CC22, 0x02CC24, 0x02CC28, 0x02CC2C, 0x02CC2E, 0x02CC34, 0x02CC36, 0x02CC38, 0x02CC3E, 0x02CC40, 0x02CC48, 0x02CC4C, 0x02CC50, 0x02CC54, 0x02CC56, 0x02CC5C, 0x02CC5E, 0x02CC64, 0x02CC6A, 0x02CC70, 0x02CC72, 0x02CC74, 0x02CC78, 0x02CC7C, 0x02CC7E, 0x02CC80, 0x02CC82, 0x02CC84, 0x02CC86, 0x02CC88, 0x02CC8A, 0x02CC8C, 0x02CC8E, 0x02CC90, 0x02CC92, 0x02CC96, 0x02CC9A, 0x02CC9C, 0x02CC9E, 0x02CCA4, 0x02CCA8, 0x02CCAC, 0x02CCAE, 0x02CCB0, 0x02CCB4, 0x02CCBA, 0x02CCBC, 0x02CCC0, 0x02CCC2, 0x02CCC8, 0x02CCCA, 0x02CCD0, 0x02CCD6, 0x02CCD8, 0x02CCDC, 0x02CCE0, 0x02CCE4, 0x02CCEC, 0x02CCF0,
};
const uint32_t trail_b_cases[] = {
    0x02DC86, 0x02DC8C, 0x02DC90, 0x02DC94, 0x02DC98, 0x02DC9C, 0x02DCA0, 0x02DCA6, 0x02DCAA, 0x02DCAE, 0x02DCB0, 0x02DCB2, 0x02DCB4, 0x02DCB8, 0x02DCBC, 0x02DCBE, 0x02DCC2, 0x02DCC6, 0x02DCC8, 0x02DCCE, 0x02DCD0, 0x02DCD2, 0x02DCD8, 0x02DCDA, 0x02DCE2, 0x02DCE6, 0x02DCEA, 0x02DCEE, 0x02DCF0, 0x02DCF6, 0x02DCF8, 0x02DCFE, 0x02DD04, 0x02DD0A, 0x02DD0C, 0x02DD0E, 0x02DD12, 0x02DD16, 0x02DD18, 0x02DD1A, 0x02DD1C, 0x02DD1E, 0x02DD20, 0x02DD22, 0x02DD24, 0x02DD26, 0x02DD28, 0x02DD2A, 0x02DD2C, 0x02DD30, 0x02DD34, 0x02DD36, 0x02DD38, 0x02DD3E, 0x02DD42, 0x02DD46, 0x02DD48, 0x02DD4A, 0x02DD4E, 0x02DD54, 0x02DD56, 0x02DD5A, 0x02DD5C, 0x02DD62, 0x02DD64, 0x02DD6A, 0x02DD70, 0x02DD72, 0x02DD76, 0x02DD7A, 0x02DD7E, 0x02DD86, 0x02DD8A,
};
template <const shot_set_desc& K>
constexpr uint32_t push_cases[] = {
#define E K.push
    E + 0x00, E + 0x04, E + 0x06, E + 0x08, E + 0x0A, E + 0x0E, E + 0x12, E + 0x14,
    E + 0x18, E + 0x1C, E + 0x1E, E + 0x24, E + 0x26, E + 0x2A, E + 0x30, E + 0x36,
    E + 0x3C, E + 0x42, E + 0x44, E + 0x4A, E + 0x50, E + 0x56, E + 0x5C, E + 0x62,
#undef E
};
template <const shot_set_desc& K>
constexpr uint32_t shift_cases[] = {
#define E K.shift
    E + 0x00, E + 0x04, E + 0x06, E + 0x08, E + 0x0A, E + 0x0E, E + 0x12, E + 0x16,
    E + 0x1C, E + 0x22, E + 0x28, E + 0x2E, E + 0x34, E + 0x38, E + 0x3C, E + 0x42,
    E + 0x44, E + 0x4C, E + 0x54, E + 0x5C, E + 0x64, E + 0x6C, E + 0x8E,
#undef E
};
template <const shot_set_desc& K>
constexpr uint32_t heading_cases[] = {
#define E K.heading
    E + 0x00, E + 0x04, E + 0x0A, E + 0x0C, E + 0x0E, E + 0x10, E + 0x12, E + 0x16,
    E + 0x18, E + 0x1A, E + 0x1C, E + 0x22, E + 0x24, E + 0x26, E + 0x28, E + 0x2E,
#undef E
};

template <const shot_set_desc& K>
constexpr qv_fn_desc shot(const char* name) {
    return {name, K.shot, K.shot + 0x124, 76, master_view_shot<K>, shot_cases<K>, std::size(shot_cases<K>)};
}
template <const shot_set_desc& K>
constexpr qv_fn_desc push(const char* name) {
    return {name, K.push, K.push + 0x62, 24, master_shot_trail_push<K>, push_cases<K>, std::size(push_cases<K>)};
}
template <const shot_set_desc& K>
constexpr qv_fn_desc shift(const char* name) {
    return {name, K.shift, K.shift + 0x8E, 23, master_shot_trail_shift<K>, shift_cases<K>,
            std::size(shift_cases<K>)};
}
template <const shot_set_desc& K>
constexpr qv_fn_desc heading(const char* name) {
    return {name, K.heading, K.heading + 0x2E, 16, master_heading_offset<K>, heading_cases<K>,
            std::size(heading_cases<K>)};
}

// The second per-kind routine table (0x02CA96, ten longs), held as
// instructions; it runs on into the first set's shot output.
constexpr x68_stretch rows[] = {
    x68_row(0x02CA96, 0x02CA96, 0x02CABA, 10, X68_RUNS_ON, 0x02CABE),
};

}  // namespace

extern const qv_fn_desc master_shot_trails_fns[] = {
    x68_stretch_desc<&qvm_rt, rows, 0>("master_view_kind_table_b"),
    shot<set_a>("master_view_shot_a"),
    {"master_view_shot_trail_a", 0x02CBE4, 0x02CCF0, 75, master_view_shot_trail<set_a>, trail_a_cases,
     std::size(trail_a_cases)},
    push<set_a>("master_shot_trail_push_a"),
    shift<set_a>("master_shot_trail_shift_a"),
    heading<set_a>("master_heading_offset_a"),
    shot<set_b>("master_view_shot_b"),
    {"master_view_shot_trail_b", 0x02DC86, 0x02DD8A, 73, master_view_shot_trail<set_b>, trail_b_cases,
     std::size(trail_b_cases)},
    push<set_b>("master_shot_trail_push_b"),
    shift<set_b>("master_shot_trail_shift_b"),
    heading<set_b>("master_heading_offset_b"),
};
extern const uint32_t master_shot_trails_fns_n = std::size(master_shot_trails_fns);
