// Route points: the choosers of kinds 1, 3, 4 and 7, and the decide routine,
// route test and chooser of kinds 2 and 5.
//
// master_kind_state (0x101c60) is the route point held (4 x its number in the
// kind's point table) or -1; with the route frame count 0x1009f8 and the
// decision cooldown 0x1009fa it is one word for every record of every kind.
// A pass copies it to 0x90185c, counts the record's hold-off (mirror -18)
// down (the pass that finds it at the kind constant 0x101c62 abandons the
// route), waits for 180 stage frames (0x1009e8) and the cooldown, abandons a
// held point when the grid 0x0180 ahead is occupied, the route frame count
// has run out or the own vehicle is near and behind, and then finds the area
// the record stands in (map words 0x0386c2 over 0x400-unit squares, each
// naming a block of 64 area bytes over 0x80-unit squares). In the area of its
// point, or with none held, it begins a choice: by distance, strength margin
// (shared +34 over 0x901d02) and the own vehicle's aim it stays without a
// point or draws one from the area's candidate list among the points within
// 0x5000 of the record's heading (the smallest draw wins, the earlier on a
// tie; with no candidate, whatever D5.w held is stored). A held point is then
// aimed at (mirror -116, 0x90185e counted, mode mirror -90). The tail counts
// the cooldown down.
//
// Record registers: A2 = 0x904000, A3 = 0x107880, D4.w = the offset.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t grid_cell_at_heading = 0x01d1de;
constexpr uint32_t atan2_fn = 0x02a0b4;
constexpr uint32_t random_next = 0x032f0c;
constexpr uint32_t kind_state = 0x101c60;
constexpr uint32_t kind_const = 0x101c62;
constexpr uint32_t state_copy = 0x90185c;
constexpr uint32_t aim_count = 0x90185e;
constexpr uint32_t stage_frames = 0x1009e8;
constexpr uint32_t route_frames = 0x1009f8;
constexpr uint32_t cooldown = 0x1009fa;
constexpr uint32_t own_heading = 0x100106;
constexpr uint32_t own_strength = 0x901d02;
constexpr uint32_t seed_high = 0x100880;
constexpr uint32_t area_map = 0x0386c2;

// What a choice weighs, from the choice's start (the distance compare) on.
struct bands_desc {
    uint32_t far;         // this far or more picks at once
    uint16_t margin;      // a strength margin this large picks
    int margin_cc;        // QV_CC_GE (signed) or QV_CC_PL (bit 15 of the difference)
    uint32_t inner;       // below it the inner band
    uint16_t margin2;     // outer band: a margin this large picks (0: no test)
    uint16_t strength;    // outer band: shared +34 this large picks
    uint16_t aim;         // the own vehicle's aim below this keeps the kind without a point
    bool inner_strength;  // inner band: shared +34 of 3200 or more picks
};

struct choose_tables {
    uint32_t area_bytes;
    uint32_t flag;        // the choice flag byte
    uint32_t lists;       // candidate lists, 16 bytes per area number
    uint32_t points;      // route points, {x, z}
    uint16_t mode;        // mirror -90 when aiming
};

// The choosers of kinds 1, 3, 4 and 7.
struct chooser_desc {
    uint32_t shift_a;       // frame and reset: kind 1's address + shift
    uint16_t reset_cooldown;
    uint16_t reset_timer;
    uint16_t frame_limit;   // 0: none (kind 4)
    bool margin_first;      // with a point held: the margin test first (kinds 4, 7)
    bool margin_to_np;      // ... which goes to the no-point test (kind 4)
    uint32_t far_held;      // with a point held: this far goes on
    bool far_to_np;         // ... to the no-point test (kind 4)
    bool wide_near;         // the near test's branch back is a word branch (kind 7)
    uint16_t facing, aiming;   // facing and aiming limits with a point held
    bool own_strength_test; // no point held: the own vehicle's strength looked at (kinds 1, 3)
    uint16_t np_strength;   // no point held: shared +34 below this ends
    bands_desc bands;
    choose_tables tables;
};

constexpr chooser_desc chooser_k1{0, 300, 120, 180, false, false, 0x400000, false, false, 0x6000, 0x1800, true, 0x0400,
                                  {0x400000, 0x0500, QV_CC_GE, 0x100000, 0, 0x0a00, 0x1800, true},
                                  {0x0388c2, 0x10cc7a, 0x0191c2, 0x01917e, 32}};
constexpr chooser_desc chooser_k3{0x1e9c, 120, 120, 240, false, false, 0x400000, false, false, 0x6000, 0x1800, true, 0x0400,
                                  {0x400000, 0x0500, QV_CC_GE, 0x100000, 0, 0x0a00, 0x1800, true},
                                  {0x0388c2, 0x10ccf2, 0x01b05e, 0x01b01a, 32}};
constexpr chooser_desc chooser_k4{0x2f98, 120, 60, 0, true, true, 0x240000, true, false, 0x7000, 0x1000, false, 0x0300,
                                  {0x240000, 0x0500, QV_CC_GE, 0x090000, 0x0280, 0x0a00, 0x1800, true},
                                  {0x0398c2, 0x10ccfc, 0x01c17e, 0x01c122, 24}};
constexpr chooser_desc chooser_k7{0x87dc, 120, 120, 180, true, false, 0x240000, false, true, 0x7000, 0x1000, false, 0x0300,
                                  {0x400000, 0x0500, QV_CC_PL, 0x180000, 0x0400, 0x0c80, 0x1800, false},
                                  {0x0398c2, 0x10cdba, 0x021a58, 0x0219fc, 24}};

// The decide routine, route test and chooser of kinds 2 and 5 (kind 5's
// addresses are kind 2's + 0x552c): the route test at decide + 0x86, the
// chooser at decide + 0xe8, its tail at chooser + 0x198.
struct route_desc {
    uint32_t decide;
    bool own_reset;          // the timers reset lies inside the decide routine (kind 5)
    uint16_t reset_cooldown;
    uint16_t frame_limit;
    uint16_t chooser_strength;   // the decide routine enters the chooser from this shared +34 on
    int margin_cc;           // the route test's margin compare
    uint32_t abandon;        // the choice abandons the route from this distance on
    bands_desc bands;
    choose_tables tables;
};

constexpr route_desc route_k2{0x019e5c, false, 120, 240, 0x0300, QV_CC_PL, 0x01000000,
                              {0x240000, 0x0400, QV_CC_PL, 0x090000, 0x0200, 0x0c80, 0x1000, false},
                              {0x03a8c2, 0x10cca6, 0x01a12c, 0x01a0ec, 32}};
constexpr route_desc route_k5{0x01f388, true, 180, 180, 0x0600, QV_CC_GE, 0x00900000,
                              {0x240000, 0x0500, QV_CC_GE, 0x090000, 0x0280, 0x0a00, 0x1800, false},
                              {0x03a8c2, 0x10cd64, 0x01f658, 0x01f618, 32}};

// Where the pieces of a choice lie, from its area test C1 on.
constexpr uint32_t bands_at(uint32_t c1, bool abandon) { return c1 + 0x92 + (abandon ? 0x0a : 0); }
constexpr uint32_t pick_at(const bands_desc& b, uint32_t bands) {
    return bands + 0x20 + (b.margin2 ? 0x10 : 0) + 0x1e + (b.inner_strength ? 8 : 0) + 0x0e;
}

}  // namespace

#define MIR(d) qv_ea_idx(A(3), d, D(4), true)
#define REC(d) qv_ea_idx(A(2), d, D(4), true)
#define MIR_W(d) qv_rd<uint16_t>(rt, MIR(d))
#define REC_W(d) qv_rd<uint16_t>(rt, REC(d))
#define MIR_SET(d, v) qv_wr<uint16_t>(rt, MIR(d), qv_move<uint16_t>(c, uint16_t(v)))
// Facing and aiming with a point held, from G: D0.w = |mirror +72 + 0x8000 -
// heading| below LIM1 goes to the area test, D1.w = |mirror +72 - own
// heading| of LIM2 or more too; otherwise the route is reset.
// TO_AREA(COND, AT) and TO_RESET(AT) are the branches.
#define ROUTE_FACING(G, LIM1, LIM2, TO_AREA, TO_RESET)                                                          \
    QV_ATL(G, l_f0) SET_DW(0, qv_move<uint16_t>(c, MIR_W(72)));               /* move.w 72(a3,d4.w),d0 */       \
    QV_ATL(G + 0x04, l_f4) SET_DW(1, qv_move<uint16_t>(c, DW(0)));            /* move.w d0,d1 */                \
    QV_ATL(G + 0x06, l_f6) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));     /* addi.w #$8000,d0 */            \
    QV_ATL(G + 0x0A, l_fa) SET_DW(0, qv_sub<uint16_t>(c, REC_W(10), DW(0)));  /* sub.w 10(a2,d4.w),d0 */        \
    QV_ATL(G + 0x0E, l_fe) QV_BCCL(qv_cond(c, QV_CC_PL), G + 0x0E, G + 0x12, l_f12);   /* bpl.s */              \
    QV_ATL(G + 0x10, l_f10) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));            /* neg.w d0 */                    \
    QV_ATL(G + 0x12, l_f12) qv_cmp<uint16_t>(c, LIM1, DW(0));                 /* cmpi.w #LIM1,d0 */             \
    QV_ATL(G + 0x16, l_f16) TO_AREA(QV_CC_CS, G + 0x16);                      /* bcs.s area */                  \
    QV_ATL(G + 0x18, l_f18) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_heading), DW(1)));   /* sub.w $100106,d1 */ \
    QV_ATL(G + 0x1E, l_f1e) QV_BCCL(qv_cond(c, QV_CC_PL), G + 0x1E, G + 0x22, l_f22);  /* bpl.s */              \
    QV_ATL(G + 0x20, l_f20) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));            /* neg.w d1 */                    \
    QV_ATL(G + 0x22, l_f22) qv_cmp<uint16_t>(c, LIM2, DW(1));                 /* cmpi.w #LIM2,d1 */             \
    QV_ATL(G + 0x26, l_f26) TO_AREA(QV_CC_CC, G + 0x26);                      /* bcc.s area */                  \
    QV_ATL(G + 0x28, l_f28) TO_RESET(G + 0x28);                               /* bra.w reset */

// The area test from C1: D2.w = the area byte B; without an area a held
// point is aimed at (l_c9), else the tail (l_t); in the area of the held
// point, or with none held, a choice begins (kind state -1, D1 = mirror +64,
// D0.w = the own vehicle's aim, the flag byte set). TB: the choose_tables.
#define ROUTE_AREA(C1, TB)                                                                                      \
    QV_ATL(C1, l_c1) SET_DW(0, qv_move<uint16_t>(c, REC_W(0)));               /* move.w 0(a2,d4.w),d0 */        \
    QV_ATL(C1 + 0x04, l_c1_04) SET_DW(1, qv_move<uint16_t>(c, REC_W(2)));     /* move.w 2(a2,d4.w),d1 */        \
    QV_ATL(C1 + 0x08, l_c1_08) SET_DW(0, qv_sub<uint16_t>(c, 0x2000, DW(0))); /* subi.w #$2000,d0 */            \
    QV_ATL(C1 + 0x0C, l_c1_0c) SET_DW(1, qv_sub<uint16_t>(c, 0x6000, DW(1))); /* subi.w #$6000,d1 */            \
    QV_ATL(C1 + 0x10, l_c1_10) SET_DW(2, qv_move<uint16_t>(c, DW(0)));        /* move.w d0,d2 */                \
    QV_ATL(C1 + 0x12, l_c1_12) SET_DW(3, qv_move<uint16_t>(c, DW(1)));        /* move.w d1,d3 */                \
    QV_ATL(C1 + 0x14, l_c1_14) SET_DW(0, qv_and<uint16_t>(c, 0x3c00, DW(0))); /* andi.w #$3c00,d0 */            \
    QV_ATL(C1 + 0x18, l_c1_18) SET_DW(1, qv_and<uint16_t>(c, 0x3c00, DW(1))); /* andi.w #$3c00,d1 */            \
    QV_ATL(C1 + 0x1C, l_c1_1c) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));      /* lsr.w #8,d0 */                 \
    QV_ATL(C1 + 0x1E, l_c1_1e) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));      /* lsr.w #1,d0 */                 \
    QV_ATL(C1 + 0x20, l_c1_20) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 5));      /* lsr.w #5,d1 */                 \
    QV_ATL(C1 + 0x22, l_c1_22) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));  /* add.w d1,d0 */                 \
    QV_ATL(C1 + 0x24, l_c1_24) SET_A(0, area_map);                            /* lea $0386c2,a0 */              \
    QV_ATL(C1 + 0x2A, l_c1_2a) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /* move.w 0(a0,d0.w),d0 */ \
    QV_ATL(C1 + 0x2E, l_c1_2e) SET_DW(2, qv_and<uint16_t>(c, 0x0380, DW(2))); /* andi.w #$380,d2 */             \
    QV_ATL(C1 + 0x32, l_c1_32) SET_DW(3, qv_and<uint16_t>(c, 0x0380, DW(3))); /* andi.w #$380,d3 */             \
    QV_ATL(C1 + 0x36, l_c1_36) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 7));      /* lsr.w #7,d2 */                 \
    QV_ATL(C1 + 0x38, l_c1_38) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 4));      /* lsr.w #4,d3 */                 \
    QV_ATL(C1 + 0x3A, l_c1_3a) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2)));  /* add.w d3,d2 */                 \
    QV_ATL(C1 + 0x3C, l_c1_3c) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));      /* subq.w #1,d0 */                \
    QV_ATL(C1 + 0x3E, l_c1_3e) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 6));      /* lsl.w #6,d0 */                 \
    QV_ATL(C1 + 0x40, l_c1_40) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));  /* add.w d2,d0 */                 \
    QV_ATL(C1 + 0x42, l_c1_42) SET_A(0, TB.area_bytes);                       /* lea area_bytes,a0 */           \
    QV_ATL(C1 + 0x48, l_c1_48) SET_DW(2, qv_clr<uint16_t>(c));                /* clr.w d2 */                    \
    QV_ATL(C1 + 0x4A, l_c1_4a) SET_DB(2, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /* move.b 0(a0,d0.w),d2 */ \
    QV_ATL(C1 + 0x4E, l_c2) QV_BCCL(qv_cond(c, QV_CC_NE), C1 + 0x4E, C1 + 0x5E, l_c3);     /* bne.s */          \
    QV_ATL(C1 + 0x50, l_c2_50) qv_tst_at<uint16_t>(rt, kind_state);           /* tst.w $101c60 */               \
    QV_ATL(C1 + 0x56, l_c2_56) QV_BCCL(qv_cond(c, QV_CC_PL), C1 + 0x56, C9, l_c9);          /* bpl.w aim */     \
    QV_ATL(C1 + 0x5A, l_c2_5a) QV_GOTOL(C1 + 0x5A, T, l_t);                   /* bra.w tail */                  \
    QV_ATL(C1 + 0x5E, l_c3) SET_DW(2, qv_sub<uint16_t>(c, 1, DW(2)));         /* subq.w #1,d2 */                \
    QV_ATL(C1 + 0x60, l_c3_60) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));  /* add.w d2,d2 */                 \
    QV_ATL(C1 + 0x62, l_c3_62) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));  /* add.w d2,d2 */                 \
    QV_ATL(C1 + 0x64, l_c3_64) SET_DW(0, qv_load_at<uint16_t>(rt, kind_state));   /* move.w $101c60,d0 */       \
    QV_ATL(C1 + 0x6A, l_c3_6a) QV_BCCL(qv_cond(c, QV_CC_MI), C1 + 0x6A, C1 + 0x72, l_c4);   /* bmi.s */         \
    QV_ATL(C1 + 0x6C, l_c3_6c) qv_cmp<uint16_t>(c, DW(2), DW(0));             /* cmp.w d2,d0 */                 \
    QV_ATL(C1 + 0x6E, l_c3_6e) QV_BCCL(qv_cond(c, QV_CC_NE), C1 + 0x6E, C9, l_c9);          /* bne.w aim */     \
    QV_ATL(C1 + 0x72, l_c4) qv_move_at<uint16_t>(rt, kind_state, 0xffff);     /* move.w #-1,$101c60 */          \
    QV_ATL(C1 + 0x7A, l_c4_7a) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, MIR(64))));   /* move.l 64(a3,d4.w),d1 */ \
    QV_ATL(C1 + 0x7E, l_c4_7e) SET_DW(0, qv_move<uint16_t>(c, MIR_W(72)));    /* move.w 72(a3,d4.w),d0 */       \
    QV_ATL(C1 + 0x82, l_c4_82) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_heading), DW(0)));   /* sub.w $100106,d0 */ \
    QV_ATL(C1 + 0x88, l_c4_88) QV_BCCL(qv_cond(c, QV_CC_PL), C1 + 0x88, C1 + 0x8C, l_c4_8c);  /* bpl.s */       \
    QV_ATL(C1 + 0x8A, l_c4_8a) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));         /* neg.w d0 */                    \
    QV_ATL(C1 + 0x8C, l_c4_8c) qv_scc_at(rt, QV_CC_T, TB.flag);               /* st flag */

// The choice's bands from B5 (D1 = mirror +64, D0.w = the aim): far, or a
// large margin, picks (l_c8); then the outer band (margin2, strength, aim)
// or the inner band, each clearing the flag byte before its aim test that
// ends without a point (l_t). BD: the bands_desc, TB: the choose_tables.
// A step a copy lacks.
#define ROUTE_NONE(...)

// The outer band's margin test (a copy with a second margin).
#define ROUTE_BANDS_MARGIN2(B5, BD)                                                                                              \
    QV_ATL(B5 + 0x20, l_m2) SET_DW(3, qv_move<uint16_t>(c, REC_W(34)));   /* move.w 34(a2,d4.w),d3 */                            \
    QV_ATL(B5 + 0x24, l_m2_4) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_strength), DW(3)));   /* sub.w $901d02,d3 */ \
    QV_ATL(B5 + 0x2A, l_m2_a) qv_cmp<uint16_t>(c, BD.margin2, DW(3));     /* cmpi.w #margin2,d3 */                               \
    QV_ATL(B5 + 0x2E, l_m2_e) QV_BCCL(qv_cond(c, BD.margin_cc), B5 + 0x2E, C8, l_c8);   /* bge.s or bpl.s pick */

// The inner band's strength test (a copy that has one).
#define ROUTE_BANDS_INNER_STRENGTH(C7B)                                                                  \
    QV_ATL(C7B, l_c7b) qv_cmp<uint16_t>(c, 0x0c80, REC_W(34));   /* cmpi.w #$c80,34(a2,d4.w) */          \
    QV_ATL(C7B + 0x06, l_c7b_06) QV_BCCL(qv_cond(c, QV_CC_CC), C7B + 0x06, C8, l_c8);   /* bcc.s pick */

#define ROUTE_BANDS(B5, BD, TB, MARGIN2, INNER, LC7B)                                                                                 \
    QV_ATL(B5, l_b5) qv_cmp<uint32_t>(c, BD.far, D(1));                       /* cmpi.l #far,d1 */              \
    QV_ATL(B5 + 0x06, l_b5_06) QV_BCCL(qv_cond(c, QV_CC_CC), B5 + 0x06, C8, l_c8);          /* bcc.s pick */    \
    QV_ATL(B5 + 0x08, l_b5_08) SET_DW(3, qv_move<uint16_t>(c, REC_W(34)));    /* move.w 34(a2,d4.w),d3 */       \
    QV_ATL(B5 + 0x0C, l_b5_0c) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_strength), DW(3)));   /* sub.w $901d02,d3 */ \
    QV_ATL(B5 + 0x12, l_b5_12) qv_cmp<uint16_t>(c, BD.margin, DW(3));         /* cmpi.w #margin,d3 */           \
    QV_ATL(B5 + 0x16, l_b5_16) QV_BCCL(qv_cond(c, BD.margin_cc), B5 + 0x16, C8, l_c8);      /* bge.s or bpl.s pick */ \
    QV_ATL(B5 + 0x18, l_b5_18) qv_cmp<uint32_t>(c, BD.inner, D(1));           /* cmpi.l #inner,d1 */            \
    QV_ATL(B5 + 0x1E, l_b5_1e) QV_BCCL(qv_cond(c, QV_CC_CS), B5 + 0x1E, C7B, LC7B);   /* bcs.s inner */          \
    MARGIN2(B5, BD)                                                                                             \
    QV_ATL(C7A, l_c7a) qv_cmp<uint16_t>(c, BD.strength, REC_W(34));           /* cmpi.w #strength,34(a2,d4.w) */ \
    QV_ATL(C7A + 0x06, l_c7a_06) QV_BCCL(qv_cond(c, QV_CC_CC), C7A + 0x06, C8, l_c8);       /* bcc.s pick */    \
    QV_ATL(C7A + 0x08, l_c7a_08) qv_cmp<uint16_t>(c, BD.aim, DW(0));          /* cmpi.w #aim,d0 */              \
    QV_ATL(C7A + 0x0C, l_c7a_0c) QV_BCCL(qv_cond(c, QV_CC_CC), C7A + 0x0C, C8, l_c8);       /* bcc.s pick */    \
    QV_ATL(C7A + 0x0E, l_c7a_0e) qv_clr_at<uint8_t>(rt, TB.flag);             /* clr.b flag */                  \
    QV_ATL(C7A + 0x14, l_c7a_14) qv_cmp<uint16_t>(c, 0x0c00, DW(0));          /* cmpi.w #$c00,d0 */             \
    QV_ATL(C7A + 0x18, l_c7a_18) QV_BCCL(qv_cond(c, QV_CC_CS), C7A + 0x18, T, l_t);         /* bcs.w tail */    \
    QV_ATL(C7A + 0x1C, l_c7a_1c) QV_GOTOL(C7A + 0x1C, C8, l_c8);             /* bra.s pick */                  \
    INNER(C7B)                                                                                                  \
    QV_ATL(C7Q, l_c7b_q) qv_clr_at<uint8_t>(rt, TB.flag);                     /* clr.b flag */                  \
    QV_ATL(C7Q + 0x06, l_c7b_q6) qv_cmp<uint16_t>(c, BD.aim, DW(0));          /* cmpi.w #aim,d0 */              \
    QV_ATL(C7Q + 0x0A, l_c7b_qa) QV_BCCL(qv_cond(c, QV_CC_CS), C7Q + 0x0A, T, l_t);         /* bcs.w tail */

// The pick from C8 (D2.w = 4 x (B - 1)), the aim at the held point (C9) and
// the tail (T), which ends in the rts.
#define ROUTE_PICK(C8, TB)                                                                                      \
    QV_ATL(C8, l_c8) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));            /* add.w d2,d2 */                 \
    QV_ATL(C8 + 0x02, l_c8_02) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));  /* add.w d2,d2 */                 \
    QV_ATL(C8 + 0x04, l_c8_04) SET_A(1, TB.lists);                            /* lea lists(pc),a1 */            \
    QV_ATL(C8 + 0x08, l_c8_08)                                                /*~ nop */                        \
    QV_ATL(C8 + 0x0A, l_c8_0a) SET_A(1, A(1) + qv_sx16(DW(2)));               /* adda.w d2,a1 */                \
    QV_ATL(C8 + 0x0C, l_c8_0c) SET_A(5, TB.points);                           /* lea points(pc),a5 */           \
    QV_ATL(C8 + 0x10, l_c8_10)                                                /*~ nop */                        \
    QV_ATL(C8 + 0x12, l_c8_12) SET_DW(6, qv_move<uint16_t>(c, 0x8000));       /* move.w #$8000,d6 */            \
    QV_ATL(C8 + 0x16, l_loop) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);   /* move.w (a1)+,d3 */ \
    QV_ATL(C8 + 0x18, l_c8_18) QV_BCCL(qv_cond(c, QV_CC_MI), C8 + 0x18, C8 + 0x5C, l_c8_end);   /* bmi.s list end */ \
    QV_ATL(C8 + 0x1A, l_c8_1a) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));  /* add.w d3,d3 */                 \
    QV_ATL(C8 + 0x1C, l_c8_1c) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));  /* add.w d3,d3 */                 \
    QV_ATL(C8 + 0x1E, l_c8_1e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 0, D(3), true))));   /* move.w 0(a5,d3.w),d0 */ \
    QV_ATL(C8 + 0x22, l_c8_22) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(3), true))));   /* move.w 2(a5,d3.w),d1 */ \
    QV_ATL(C8 + 0x26, l_c8_26) SET_DW(0, qv_sub<uint16_t>(c, REC_W(0), DW(0)));   /* sub.w 0(a2,d4.w),d0 */     \
    QV_ATL(C8 + 0x2A, l_c8_2a) SET_DW(1, qv_sub<uint16_t>(c, REC_W(2), DW(1)));   /* sub.w 2(a2,d4.w),d1 */     \
    QV_ATL(C8 + 0x2E, l_c8_2e) QV_JSR(C8 + 0x2E, C8 + 0x34, atan2_fn);        /* jsr master_atan2 */            \
    QV_ATL(C8 + 0x34, l_c8_34) SET_DW(0, qv_sub<uint16_t>(c, REC_W(10), DW(0)));  /* sub.w 10(a2,d4.w),d0 */    \
    QV_ATL(C8 + 0x38, l_c8_38) QV_BCCL(qv_cond(c, QV_CC_PL), C8 + 0x38, C8 + 0x3C, l_c8_3c);   /* bpl.s */      \
    QV_ATL(C8 + 0x3A, l_c8_3a) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));         /* neg.w d0 */                    \
    QV_ATL(C8 + 0x3C, l_c8_3c) qv_cmp<uint16_t>(c, 0x5000, DW(0));            /* cmpi.w #$5000,d0 */            \
    QV_ATL(C8 + 0x40, l_c8_40) QV_BCCL(qv_cond(c, QV_CC_CC), C8 + 0x40, C8 + 0x5A, l_c8_next);   /* bcc.s next */ \
    QV_ATL(C8 + 0x42, l_c8_42) QV_JSR(C8 + 0x42, C8 + 0x48, random_next);     /* jsr master_random */           \
    QV_ATL(C8 + 0x48, l_c8_48) SET_DW(0, qv_load_at<uint16_t>(rt, seed_high));    /* move.w $100880,d0 */       \
    QV_ATL(C8 + 0x4E, l_c8_4e) SET_DW(0, qv_and<uint16_t>(c, 0x07ff, DW(0))); /* andi.w #$7ff,d0 */             \
    QV_ATL(C8 + 0x52, l_c8_52) qv_cmp<uint16_t>(c, DW(6), DW(0));             /* cmp.w d6,d0 */                 \
    QV_ATL(C8 + 0x54, l_c8_54) QV_BCCL(qv_cond(c, QV_CC_CC), C8 + 0x54, C8 + 0x5A, l_c8_next);   /* bcc.s next */ \
    QV_ATL(C8 + 0x56, l_c8_56) SET_DW(6, qv_move<uint16_t>(c, DW(0)));        /* move.w d0,d6 */                \
    QV_ATL(C8 + 0x58, l_c8_58) SET_DW(5, qv_move<uint16_t>(c, DW(3)));        /* move.w d3,d5 */                \
    QV_ATL(C8 + 0x5A, l_c8_next) QV_GOTOL(C8 + 0x5A, C8 + 0x16, l_loop);      /* bra.s loop */                  \
    QV_ATL(C8 + 0x5C, l_c8_end) qv_wr<uint16_t>(rt, kind_state, qv_move<uint16_t>(c, DW(5)));   /* move.w d5,$101c60 */ \
    QV_ATL(C9, l_c9) SET_A(5, TB.points);                                     /* lea points(pc),a5 */           \
    QV_ATL(C9 + 0x04, l_c9_04)                                                /*~ nop */                        \
    QV_ATL(C9 + 0x06, l_c9_06) SET_DW(5, qv_load_at<uint16_t>(rt, kind_state));   /* move.w $101c60,d5 */       \
    QV_ATL(C9 + 0x0C, l_c9_0c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 0, D(5), true))));   /* move.w 0(a5,d5.w),d0 */ \
    QV_ATL(C9 + 0x10, l_c9_10) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(5), true))));   /* move.w 2(a5,d5.w),d1 */ \
    QV_ATL(C9 + 0x14, l_c9_14) SET_DW(0, qv_sub<uint16_t>(c, REC_W(0), DW(0)));   /* sub.w 0(a2,d4.w),d0 */     \
    QV_ATL(C9 + 0x18, l_c9_18) SET_DW(1, qv_sub<uint16_t>(c, REC_W(2), DW(1)));   /* sub.w 2(a2,d4.w),d1 */     \
    QV_ATL(C9 + 0x1C, l_c9_1c) QV_JSR(C9 + 0x1C, C9 + 0x22, atan2_fn);        /* jsr master_atan2 */            \
    QV_ATL(C9 + 0x22, l_c9_22) qv_wr<uint16_t>(rt, MIR(-116), qv_move<uint16_t>(c, DW(0)));   /* move.w d0,-116(a3,d4.w) */ \
    QV_ATL(C9 + 0x26, l_c9_26) qv_addi_at<uint16_t>(rt, 1, aim_count);        /* addq.w #1,$90185e */           \
    QV_ATL(C9 + 0x2C, l_c9_2c) MIR_SET(-76, 0);                               /* move.w #0,-76(a3,d4.w) */      \
    QV_ATL(C9 + 0x32, l_c9_32) MIR_SET(-74, 0);                               /* move.w #0,-74(a3,d4.w) */      \
    QV_ATL(C9 + 0x38, l_c9_38) MIR_SET(-90, TB.mode);                         /* move.w #mode,-90(a3,d4.w) */   \
    QV_ATL(T, l_t) qv_tst_at<uint16_t>(rt, cooldown);                         /* tst.w $1009fa */               \
    QV_ATL(T + 0x06, l_t6) QV_BCCL(qv_cond(c, QV_CC_EQ), T + 0x06, T + 0x0E, l_rts);         /* beq.s rts */    \
    QV_ATL(T + 0x08, l_t8) qv_subi_at<uint16_t>(rt, 1, cooldown);             /* subq.w #1,$1009fa */           \
    QV_ATL(T + 0x0E, l_rts) QV_RTS(T + 0x0E);                                 /* rts */

// The hold-off countdown from H (mirror -18 moved to D0.w): 0 goes on to
// the waits at W; the pass that finds the kind constant runs on into the
// reset at H + 0x14; any other value ends at the tail (TO_TAIL(AT)).
#define ROUTE_HOLD_OFF(H, W, TO_TAIL)                                                                           \
    QV_ATL(H, l_h) SET_DW(0, qv_move<uint16_t>(c, MIR_W(-18)));               /* move.w -18(a3,d4.w),d0 */      \
    QV_ATL(H + 0x04, l_h4) QV_BCCL(qv_cond(c, QV_CC_EQ), H + 0x04, W, l_w);   /* beq.s waits */                 \
    QV_ATL(H + 0x06, l_h6) qv_wr<uint16_t>(rt, MIR(-18), qv_sub<uint16_t>(c, 1, MIR_W(-18)));   /* subq.w #1,-18(a3,d4.w) */ \
    QV_ATL(H + 0x0A, l_ha) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, kind_const), DW(0));   /* cmp.w $101c62,d0 */ \
    QV_ATL(H + 0x10, l_h10) TO_TAIL(H + 0x10);                                /* bne.w tail */

// The timers reset from R, ending at the tail (TO_TAIL(AT)).
#define ROUTE_RESET(R, COOLDOWN, TIMER, TO_TAIL)                                                                \
    QV_ATL(R, l_r) qv_clr_at<uint16_t>(rt, route_frames);                     /* clr.w $1009f8 */               \
    QV_ATL(R + 0x06, l_r6) qv_move_at<uint16_t>(rt, cooldown, COOLDOWN);      /* move.w #cooldown,$1009fa */    \
    QV_ATL(R + 0x0E, l_re) qv_move_at<uint16_t>(rt, kind_state, 0xffff);      /* move.w #-1,$101c60 */          \
    QV_ATL(R + 0x16, l_r16) MIR_SET(-92, 0);                                  /* move.w #0,-92(a3,d4.w) */      \
    QV_ATL(R + 0x1C, l_r1c) MIR_SET(-94, TIMER);                              /* move.w #timer,-94(a3,d4.w) */  \
    QV_ATL(R + 0x22, l_r22) TO_TAIL(R + 0x22);                                /* bra.w or jmp tail */

// The waits from W: 180 stage frames, then the cooldown (TO_TAIL_IF(CC,
// AT)); then no point held goes to NP (l_np).
#define ROUTE_WAITS(W, NP, TO_TAIL_IF)                                                                          \
    QV_ATL(W, l_w) qv_cmpi_at<uint16_t>(rt, 180, stage_frames);               /* cmpi.w #180,$1009e8 */         \
    QV_ATL(W + 0x08, l_w8) TO_TAIL_IF(QV_CC_CS, W + 0x08);                    /* bcs.w tail */                  \
    QV_ATL(W + 0x0C, l_wc) qv_tst_at<uint16_t>(rt, cooldown);                 /* tst.w $1009fa */               \
    QV_ATL(W + 0x12, l_w12) TO_TAIL_IF(QV_CC_NE, W + 0x12);                   /* bne.w tail */                  \
    QV_ATL(W + 0x16, l_w16) qv_tst_at<uint16_t>(rt, kind_state);              /* tst.w $101c60 */               \
    QV_ATL(W + 0x1C, l_w1c) QV_BCCL(qv_cond(c, QV_CC_MI), W + 0x1C, NP, l_np);   /* bmi.w no point */

// The grid 0x0180 ahead along the heading, from G0: occupied resets the
// route (TO_RESET_IF(CC, AT)).
#define ROUTE_GRID(G0, TO_RESET_IF)                                                                             \
    QV_ATL(G0, l_g) SET_DW(0, qv_move<uint16_t>(c, REC_W(10)));               /* move.w 10(a2,d4.w),d0 */       \
    QV_ATL(G0 + 0x04, l_g4) SET_DW(2, qv_move<uint16_t>(c, 0x0180));          /* move.w #$180,d2 */             \
    QV_ATL(G0 + 0x08, l_g8) QV_JSR(G0 + 0x08, G0 + 0x0C, grid_cell_at_heading);   /* jsr master_grid_cell_at_heading */ \
    QV_ATL(G0 + 0x0C, l_gc) qv_tst<uint16_t>(c, DW(0));                       /* tst.w d0 */                    \
    QV_ATL(G0 + 0x0E, l_ge) TO_RESET_IF(QV_CC_NE, G0 + 0x0E);                 /* bne.s reset */

// ---- the choosers of kinds 1, 3, 4 and 7 ---------------------------------------

// The chooser's branches to its tail, reset and area test.
#define CHOOSE_TO_TAIL_NE(AT) QV_BCCL(qv_cond(c, QV_CC_NE), AT, T, l_t)
#define CHOOSE_TO_TAIL(AT) QV_GOTOL(AT, T, l_t)
#define CHOOSE_TO_TAIL_IF(CC, AT) QV_BCCL(qv_cond(c, CC), AT, T, l_t)
#define CHOOSE_TO_RESET_IF(CC, AT) QV_BCCL(qv_cond(c, CC), AT, R, l_r)
#define CHOOSE_TO_AREA_IF(CC, AT) QV_BCCL(qv_cond(c, CC), AT, C1, l_c1)
#define CHOOSE_TO_RESET(AT) QV_GOTOL(AT, R, l_r)

// With a point held: the route frame count against the limit (kinds 1, 3, 7).
#define CHOOSE_FRAME_LIMIT(K, M)                                                                        \
    QV_ATL(M, l_m) qv_cmpi_at<uint16_t>(rt, K.frame_limit, route_frames);   /* cmpi.w #limit,$1009f8 */ \
    QV_ATL(M + 0x08, l_m8) CHOOSE_TO_RESET_IF(QV_CC_CC, M + 0x08);    /* bcc.s reset */

// With a point held: the margin first (kinds 4, 7).
#define CHOOSE_MARGIN_FIRST(K, N, NP, C1)                                                                                     \
    QV_ATL(N, l_n) SET_DW(0, qv_move<uint16_t>(c, REC_W(34)));      /* move.w 34(a2,d4.w),d0 */                               \
    QV_ATL(N + 0x04, l_n4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_strength), DW(0)));   /* sub.w $901d02,d0 */ \
    QV_ATL(N + 0x0A, l_na) qv_cmp<uint16_t>(c, 0x0280, DW(0));      /* cmpi.w #$280,d0 */                                     \
    QV_ATL(N + 0x0E, l_ne)                                                                                                    \
    if constexpr (K.margin_to_np) QV_BCCL(qv_cond(c, QV_CC_GE), N + 0x0E, NP, l_np);          /* bge.s no-point test */       \
    else QV_BCCL(qv_cond(c, QV_CC_PL), N + 0x0E, C1, l_c1);                                  /* bpl.s area test */

// No point held: the own vehicle's strength (kinds 1, 3).
#define CHOOSE_OWN_STRENGTH(NP, C1)                                                                       \
    QV_ATL(NP + 0x06, l_np6) qv_cmpi_at<uint16_t>(rt, 0x0400, own_strength);   /* cmpi.w #$400,$901d02 */ \
    QV_ATL(NP + 0x0E, l_npe) QV_BCCL(qv_cond(c, QV_CC_CS), NP + 0x0E, C1, l_c1);   /* bcs.s area test */

// The chooser; each copy names the steps it has (ROUTE_NONE for one it lacks).
#define CHOOSE_BODY(K, SELF, FRAME_LIMIT, MARGIN_FIRST, OWN_STRENGTH, BANDS_MARGIN2, BANDS_INNER, LC7B)                         \
    constexpr uint32_t E = 0x018f0a + K.shift_a;                                                                                \
    constexpr uint32_t R = E + 0x1E;                                         /* the route reset */                              \
    constexpr uint32_t W = E + 0x44;                                         /* the waits */                                    \
    constexpr uint32_t M = E + 0x74;                                         /* a point held, past the grid test */             \
    constexpr uint32_t N = M + (K.frame_limit ? 0x0A : 0) + 6;               /* past the frame count */                         \
    constexpr uint32_t F = N + (K.margin_first ? 0x10 : 0);                  /* the distance tests */                           \
    constexpr uint32_t G = F + 0x14 + (K.wide_near ? 2 : 0);                 /* facing and aiming */                            \
    constexpr uint32_t NP = G + 0x2C;                                        /* no point held */                                \
    constexpr uint32_t C1 = NP + 0x06 + (K.own_strength_test ? 0x0A : 0) + 0x0A;   /* the area test */                          \
    constexpr uint32_t B5 = bands_at(C1, false);                                                                                \
    constexpr uint32_t C7A = B5 + 0x20 + (K.bands.margin2 ? 0x10 : 0);                                                          \
    constexpr uint32_t C7B = C7A + 0x1E;                                                                                        \
    constexpr uint32_t C7Q = C7B + (K.bands.inner_strength ? 8 : 0);                                                            \
    constexpr uint32_t C8 = pick_at(K.bands, B5);                                                                               \
    constexpr uint32_t C9 = C8 + 0x62;                                                                                          \
    constexpr uint32_t T = C8 + 0xA0;                                                                                           \
    static_assert(C7Q + 0x0E == C8);                                                                                            \
    QV_BEGIN(qvm_rt, E)                                                                                                         \
    /* step: publish the kind state; the hold-off countdown */                                                                  \
    QV_ATL(E, l_e) qv_copy_at<uint16_t>(rt, kind_state, state_copy);                          /* move.w $101c60,$90185c */      \
    ROUTE_HOLD_OFF(E + 0x0A, W, CHOOSE_TO_TAIL_NE)                                                                              \
    /* step: the route reset */                                                                                                 \
    ROUTE_RESET(R, K.reset_cooldown, K.reset_timer, CHOOSE_TO_TAIL)                                                             \
    /* step: the waits; the grid ahead of a held point */                                                                       \
    ROUTE_WAITS(W, NP, CHOOSE_TO_TAIL_IF)                                                                                       \
    ROUTE_GRID(W + 0x20, CHOOSE_TO_RESET_IF)                                                                                    \
    /* step: the route frame count */                                                                                           \
    FRAME_LIMIT(K, M)                                                                                                           \
    QV_ATL(N - 6, l_count) qv_addi_at<uint16_t>(rt, 1, route_frames);                         /* addq.w #1,$1009f8 */           \
    /* step: with a point held, the margin and distance */                                                                      \
    MARGIN_FIRST(K, N, NP, C1)                                                                                                  \
    QV_ATL(F, l_far) qv_cmp<uint32_t>(c, K.far_held, qv_rd<uint32_t>(rt, MIR(64)));           /* cmpi.l #far,64(a3,d4.w) */     \
    QV_ATL(F + 0x08, l_f8)                                                                                                      \
    if constexpr (K.far_to_np) QV_BCCL(qv_cond(c, QV_CC_CC), F + 0x08, NP, l_np);             /* bcc.s no-point test */         \
    else QV_BCCL(qv_cond(c, QV_CC_CC), F + 0x08, C1, l_c1);                                  /* bcc.s area test */              \
    QV_ATL(F + 0x0A, l_fa_) qv_cmp<uint32_t>(c, 0x40000, qv_rd<uint32_t>(rt, MIR(64)));       /* cmpi.l #$40000,64(a3,d4.w) */  \
    QV_ATL(F + 0x12, l_f12_) CHOOSE_TO_RESET_IF(QV_CC_CS, F + 0x12);                          /* bcs.s or bcs.w reset */        \
    /* step: the own vehicle behind the record and aiming at it resets */                                                       \
    ROUTE_FACING(G, K.facing, K.aiming, CHOOSE_TO_AREA_IF, CHOOSE_TO_RESET)                                                     \
    /* step: no point held */                                                                                                   \
    QV_ATL(NP, l_np) qv_clr_at<uint16_t>(rt, route_frames);                                   /* clr.w $1009f8 */               \
    OWN_STRENGTH(NP, C1)                                                                                                        \
    QV_ATL(C1 - 0x0A, l_np_own) qv_cmp<uint16_t>(c, K.np_strength, REC_W(34));               /* cmpi.w #strength,34(a2,d4.w) */ \
    QV_ATL(C1 - 0x04, l_np_end) CHOOSE_TO_TAIL_IF(QV_CC_CS, C1 - 0x04);                       /* bcs.w tail */                  \
    /* step: the area the record stands in */                                                                                   \
    ROUTE_AREA(C1, K.tables)                                                                                                    \
    /* step: a choice by distance, margin and the own vehicle's aim */                                                          \
    ROUTE_BANDS(B5, K.bands, K.tables, BANDS_MARGIN2, BANDS_INNER, LC7B)                                                        \
    /* step: a point drawn from the area's list; the aim at the held point; the tail */                                         \
    ROUTE_PICK(C8, K.tables)                                                                                                    \
    QV_END(SELF)

// Kinds 1 and 3: the frame limit, the own vehicle's strength, the inner band's strength test.
template <const chooser_desc& K>
uint32_t master_kind_choose_action_framed(uint32_t pc) {
    static_assert(K.frame_limit && !K.margin_first && K.own_strength_test && !K.bands.margin2 && K.bands.inner_strength);
    CHOOSE_BODY(K, (master_kind_choose_action_framed<K>), CHOOSE_FRAME_LIMIT, ROUTE_NONE, CHOOSE_OWN_STRENGTH, ROUTE_NONE,
                ROUTE_BANDS_INNER_STRENGTH, l_c7b)
}

// Kind 4: the margin first, the second margin, the inner band's strength test.
template <const chooser_desc& K>
uint32_t master_kind_choose_action_margin(uint32_t pc) {
    static_assert(!K.frame_limit && K.margin_first && !K.own_strength_test && K.bands.margin2 && K.bands.inner_strength);
    CHOOSE_BODY(K, (master_kind_choose_action_margin<K>), ROUTE_NONE, CHOOSE_MARGIN_FIRST, ROUTE_NONE, ROUTE_BANDS_MARGIN2,
                ROUTE_BANDS_INNER_STRENGTH, l_c7b)
}

// Kind 7: the frame limit, the margin first, the second margin.
template <const chooser_desc& K>
uint32_t master_kind_choose_action_framed_margin(uint32_t pc) {
    static_assert(K.frame_limit && K.margin_first && !K.own_strength_test && K.bands.margin2 && !K.bands.inner_strength);
    CHOOSE_BODY(K, (master_kind_choose_action_framed_margin<K>), CHOOSE_FRAME_LIMIT, CHOOSE_MARGIN_FIRST, ROUTE_NONE,
                ROUTE_BANDS_MARGIN2, ROUTE_NONE, l_c7b_q)
}

// ---- the decide routine, route test and chooser of kinds 2 and 5 ---------------

// The decide routine's branches to its tail and to the timers reset.
#define DECIDE_TO_TAIL_NE(AT) QV_JMP_CC(qv_cond(c, QV_CC_NE), AT, TAIL)
#define DECIDE_TO_TAIL(AT) QV_JMP(AT, TAIL)
#define DECIDE_TO_TAIL_IF(CC, AT) QV_JMP_CC(qv_cond(c, CC), AT, TAIL)
#define DECIDE_TO_OWN_RESET_IF(CC, AT) QV_BCCL(qv_cond(c, CC), AT, R, l_r)
#define DECIDE_TO_RESET_IF(CC, AT) QV_JMP_CC(qv_cond(c, CC), AT, R)
// The timers reset: kind 5's own, or kind 2 running on into the reset that follows its entry.
#define DECIDE_OWN_RESET(K, R) ROUTE_RESET(R, K.reset_cooldown, 120, DECIDE_TO_TAIL)
#define DECIDE_FALL_TO_RESET(K, R) QV_FALL(R);

#define DECIDE_BODY(K, SELF, RESET_STEP, TO_RESET_IF)                                                                           \
    constexpr uint32_t E = K.decide;                                                                                            \
    constexpr uint32_t R = E + 0x1E;           /* the timers reset */                                                           \
    constexpr uint32_t W = E + 0x44;                                                                                            \
    constexpr uint32_t NP = E + 0xD8;          /* no point held */                                                              \
    constexpr uint32_t CHOOSE = E + 0xE8;                                                                                       \
    constexpr uint32_t TAIL = CHOOSE + 0x198;                                                                                   \
    QV_BEGIN(qvm_rt, E)                                                                                                         \
    /* step: publish the kind state; the hold-off countdown */                                                                  \
    QV_ATL(E, l_e) qv_copy_at<uint16_t>(rt, kind_state, state_copy);                          /* move.w $101c60,$90185c */      \
    ROUTE_HOLD_OFF(E + 0x0A, W, DECIDE_TO_TAIL_NE)                                                                              \
    /* step: the timers reset (kind 5's own) */                                                                                 \
    RESET_STEP(K, R)                                                                                                            \
    /* step: the waits, and the grid ahead of a held point */                                                                   \
    ROUTE_WAITS(W, NP, DECIDE_TO_TAIL_IF)                                                                                       \
    /* step: the route frame count; the grid ahead */                                                                           \
    QV_ATL(E + 0x64, l_64) qv_cmpi_at<uint16_t>(rt, K.frame_limit, route_frames);             /* cmpi.w #limit,$1009f8 */       \
    QV_ATL(E + 0x6C, l_6c) TO_RESET_IF(QV_CC_CC, E + 0x6C);                            /* bcc.s reset */                        \
    ROUTE_GRID(E + 0x6E, TO_RESET_IF)                                                                                           \
    QV_ATL(E + 0x7E, l_7e) qv_addi_at<uint16_t>(rt, 1, route_frames);                         /* addq.w #1,$1009f8 */           \
    QV_ATL(E + 0x84, l_84) QV_GOTOL(E + 0x84, NP + 6, l_np6);                                 /* bra.s strength test */         \
    /* step: no point held; enough strength enters the chooser */                                                               \
    QV_ATL(NP, l_np) qv_clr_at<uint16_t>(rt, route_frames);                                   /* clr.w $1009f8 */               \
    QV_ATL(NP + 0x06, l_np6) qv_cmp<uint16_t>(c, K.chooser_strength, REC_W(34));             /* cmpi.w #strength,34(a2,d4.w) */ \
    QV_ATL(NP + 0x0C, l_npc) DECIDE_TO_TAIL_IF(QV_CC_CS, NP + 0x0C);                          /* bcs.w tail */                  \
    QV_FALL(CHOOSE);                                                                                                            \
    QV_END(SELF)

// Kind 2: the timers reset is not its own.
template <const route_desc& K>
uint32_t master_kind_decide(uint32_t pc) {
    static_assert(!K.own_reset);
    DECIDE_BODY(K, (master_kind_decide<K>), DECIDE_FALL_TO_RESET, DECIDE_TO_RESET_IF)
}

// Kind 5: the timers reset inside the routine.
template <const route_desc& K>
uint32_t master_kind_decide_own_reset(uint32_t pc) {
    static_assert(K.own_reset);
    DECIDE_BODY(K, (master_kind_decide_own_reset<K>), DECIDE_OWN_RESET, DECIDE_TO_OWN_RESET_IF)
}

template <const route_desc& K>
uint32_t master_kind_route_test(uint32_t pc) {
    constexpr uint32_t E = K.decide + 0x86;
    constexpr uint32_t R = K.decide + 0x1E;
    constexpr uint32_t CHOOSE = K.decide + 0xE8;
    QV_BEGIN(qvm_rt, E)
    // step: a large margin, or far: the chooser; very near: the reset
    QV_ATL(E, l_e) SET_DW(0, qv_move<uint16_t>(c, REC_W(34)));                               // move.w 34(a2,d4.w),d0
    QV_ATL(E + 0x04, l_4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_strength), DW(0)));   // sub.w $901d02,d0
    QV_ATL(E + 0x0A, l_a) qv_cmp<uint16_t>(c, 0x0280, DW(0));                                 // cmpi.w #$280,d0
    QV_ATL(E + 0x0E, l_e_) QV_JMP_CC(qv_cond(c, K.margin_cc), E + 0x0E, CHOOSE);              // bpl.s or bge.s chooser
    QV_ATL(E + 0x10, l_10) qv_cmp<uint32_t>(c, 0x240000, qv_rd<uint32_t>(rt, MIR(64)));       // cmpi.l #$240000,64(a3,d4.w)
    QV_ATL(E + 0x18, l_18) QV_JMP_CC(qv_cond(c, QV_CC_CC), E + 0x18, CHOOSE);                 // bcc.s chooser
    QV_ATL(E + 0x1A, l_1a) qv_cmp<uint32_t>(c, 0x40000, qv_rd<uint32_t>(rt, MIR(64)));        // cmpi.l #$40000,64(a3,d4.w)
    QV_ATL(E + 0x22, l_22) QV_JMP_CC(qv_cond(c, QV_CC_CS), E + 0x22, R);                      // bcs.w reset
    // step: the own vehicle behind the record and aiming at it resets
#define TEST_TO_CHOOSER_IF(CC, AT) QV_JMP_CC(qv_cond(c, CC), AT, CHOOSE)
#define TEST_TO_RESET(AT) QV_JMP(AT, R)
    ROUTE_FACING(E + 0x26, 0x7000, 0x1000, TEST_TO_CHOOSER_IF, TEST_TO_RESET)
#undef TEST_TO_CHOOSER_IF
#undef TEST_TO_RESET
    QV_END((master_kind_route_test<K>))
}

template <const route_desc& K>
uint32_t master_kind_route_choose(uint32_t pc) {
    constexpr uint32_t C1 = K.decide + 0xE8;
    constexpr uint32_t R = K.decide + 0x1E;
    constexpr uint32_t B5 = bands_at(C1, true);
    constexpr uint32_t C7A = B5 + 0x20 + (K.bands.margin2 ? 0x10 : 0);
    constexpr uint32_t C7B = C7A + 0x1E;
    constexpr uint32_t C7Q = C7B + (K.bands.inner_strength ? 8 : 0);
    constexpr uint32_t C8 = pick_at(K.bands, B5);
    constexpr uint32_t C9 = C8 + 0x62;
    constexpr uint32_t T = C8 + 0xA0;
    static_assert(T == C1 + 0x198);
    QV_BEGIN(qvm_rt, C1)
    // step: the area the record stands in
    ROUTE_AREA(C1, K.tables)
    // step: very far abandons the route
    QV_ATL(B5 - 0x0A, l_ab) qv_cmp<uint32_t>(c, K.abandon, D(1));                             // cmpi.l #abandon,d1
    QV_ATL(B5 - 0x04, l_ab4) QV_JMP_CC(qv_cond(c, QV_CC_CC), B5 - 0x04, R);                   // bcc.w reset
    // step: a choice by distance, margin and the own vehicle's aim
    static_assert(K.bands.margin2 && !K.bands.inner_strength);
    ROUTE_BANDS(B5, K.bands, K.tables, ROUTE_BANDS_MARGIN2, ROUTE_NONE, l_c7b_q)
    // step: a point drawn from the area's list; the aim at the held point; the tail
    ROUTE_PICK(C8, K.tables)
    QV_END((master_kind_route_choose<K>))
}

#undef CHOOSE_BODY
#undef CHOOSE_FRAME_LIMIT
#undef CHOOSE_MARGIN_FIRST
#undef CHOOSE_OWN_STRENGTH
#undef CHOOSE_TO_TAIL_NE
#undef CHOOSE_TO_TAIL
#undef CHOOSE_TO_TAIL_IF
#undef CHOOSE_TO_RESET_IF
#undef CHOOSE_TO_AREA_IF
#undef CHOOSE_TO_RESET
#undef DECIDE_BODY
#undef DECIDE_TO_TAIL_NE
#undef DECIDE_TO_TAIL
#undef DECIDE_TO_TAIL_IF
#undef DECIDE_TO_OWN_RESET_IF
#undef DECIDE_TO_RESET_IF
#undef DECIDE_OWN_RESET
#undef DECIDE_FALL_TO_RESET
#undef ROUTE_NONE
#undef ROUTE_BANDS_MARGIN2
#undef ROUTE_BANDS_INNER_STRENGTH
#undef ROUTE_GRID
#undef ROUTE_WAITS
#undef ROUTE_RESET
#undef ROUTE_HOLD_OFF
#undef ROUTE_PICK
#undef ROUTE_BANDS
#undef ROUTE_AREA
#undef ROUTE_FACING

namespace {

constexpr uint32_t choose_k1_cases[] = {
    0x018f0a, 0x018f14, 0x018f18, 0x018f1a, 0x018f1e, 0x018f24, 0x018f28, 0x018f2e, 0x018f36, 0x018f3e,
    0x018f44, 0x018f4a, 0x018f4e, 0x018f56, 0x018f5a, 0x018f60, 0x018f64, 0x018f6a, 0x018f6e, 0x018f72,
    0x018f76, 0x018f7a, 0x018f7c, 0x018f7e, 0x018f86, 0x018f88, 0x018f8e, 0x018f96, 0x018f98, 0x018fa0,
    0x018fa2, 0x018fa6, 0x018fa8, 0x018fac, 0x018fb0, 0x018fb2, 0x018fb4, 0x018fb8, 0x018fba, 0x018fc0,
    0x018fc2, 0x018fc4, 0x018fc8, 0x018fca, 0x018fce, 0x018fd4, 0x018fdc, 0x018fde, 0x018fe4, 0x018fe8,
    0x018fec, 0x018ff0, 0x018ff4, 0x018ff8, 0x018ffa, 0x018ffc, 0x019000, 0x019004, 0x019006, 0x019008,
    0x01900a, 0x01900c, 0x019012, 0x019016, 0x01901a, 0x01901e, 0x019020, 0x019022, 0x019024, 0x019026,
    0x019028, 0x01902a, 0x019030, 0x019032, 0x019036, 0x019038, 0x01903e, 0x019042, 0x019046, 0x019048,
    0x01904a, 0x01904c, 0x019052, 0x019054, 0x019056, 0x01905a, 0x019062, 0x019066, 0x01906a, 0x019070,
    0x019072, 0x019074, 0x01907a, 0x019080, 0x019082, 0x019086, 0x01908c, 0x019090, 0x019092, 0x019098,
    0x01909a, 0x0190a0, 0x0190a2, 0x0190a6, 0x0190a8, 0x0190ae, 0x0190b2, 0x0190b6, 0x0190b8, 0x0190be,
    0x0190c0, 0x0190c6, 0x0190ca, 0x0190ce, 0x0190d0, 0x0190d2, 0x0190d6, 0x0190d8, 0x0190da, 0x0190de,
    0x0190e0, 0x0190e4, 0x0190e6, 0x0190e8, 0x0190ea, 0x0190ec, 0x0190f0, 0x0190f4, 0x0190f8, 0x0190fc,
    0x019102, 0x019106, 0x019108, 0x01910a, 0x01910e, 0x019110, 0x019116, 0x01911c, 0x019120, 0x019122,
    0x019124, 0x019126, 0x019128, 0x01912a, 0x019130, 0x019134, 0x019136, 0x01913c, 0x019140, 0x019144,
    0x019148, 0x01914c, 0x019152, 0x019156, 0x01915c, 0x019162, 0x019168, 0x01916e, 0x019174, 0x019176,
    0x01917c,
};
const uint32_t choose_k4_cases[] = {
    0x01bea2, 0x01beac, 0x01beb0, 0x01beb2, 0x01beb6, 0x01bebc, 0x01bec0, 0x01bec6, 0x01bece, 0x01bed6,
    0x01bedc, 0x01bee2, 0x01bee6, 0x01beee, 0x01bef2, 0x01bef8, 0x01befc, 0x01bf02, 0x01bf06, 0x01bf0a,
    0x01bf0e, 0x01bf12, 0x01bf14, 0x01bf16, 0x01bf1c, 0x01bf20, 0x01bf26, 0x01bf2a, 0x01bf2c, 0x01bf34,
    0x01bf36, 0x01bf3e, 0x01bf40, 0x01bf44, 0x01bf46, 0x01bf4a, 0x01bf4e, 0x01bf50, 0x01bf52, 0x01bf56,
    0x01bf58, 0x01bf5e, 0x01bf60, 0x01bf62, 0x01bf66, 0x01bf68, 0x01bf6c, 0x01bf72, 0x01bf78, 0x01bf7c,
    0x01bf80, 0x01bf84, 0x01bf88, 0x01bf8c, 0x01bf8e, 0x01bf90, 0x01bf94, 0x01bf98, 0x01bf9a, 0x01bf9c,
    0x01bf9e, 0x01bfa0, 0x01bfa6, 0x01bfaa, 0x01bfae, 0x01bfb2, 0x01bfb4, 0x01bfb6, 0x01bfb8, 0x01bfba,
    0x01bfbc, 0x01bfbe, 0x01bfc4, 0x01bfc6, 0x01bfca, 0x01bfcc, 0x01bfd2, 0x01bfd6, 0x01bfda, 0x01bfdc,
    0x01bfde, 0x01bfe0, 0x01bfe6, 0x01bfe8, 0x01bfea, 0x01bfee, 0x01bff6, 0x01bffa, 0x01bffe, 0x01c004,
    0x01c006, 0x01c008, 0x01c00e, 0x01c014, 0x01c016, 0x01c01a, 0x01c020, 0x01c024, 0x01c026, 0x01c02c,
    0x01c02e, 0x01c032, 0x01c038, 0x01c03c, 0x01c03e, 0x01c044, 0x01c046, 0x01c04a, 0x01c04c, 0x01c052,
    0x01c056, 0x01c05a, 0x01c05c, 0x01c062, 0x01c064, 0x01c06a, 0x01c06e, 0x01c072, 0x01c074, 0x01c076,
    0x01c07a, 0x01c07c, 0x01c07e, 0x01c082, 0x01c084, 0x01c088, 0x01c08a, 0x01c08c, 0x01c08e, 0x01c090,
    0x01c094, 0x01c098, 0x01c09c, 0x01c0a0, 0x01c0a6, 0x01c0aa, 0x01c0ac, 0x01c0ae, 0x01c0b2, 0x01c0b4,
    0x01c0ba, 0x01c0c0, 0x01c0c4, 0x01c0c6, 0x01c0c8, 0x01c0ca, 0x01c0cc, 0x01c0ce, 0x01c0d4, 0x01c0d8,
    0x01c0da, 0x01c0e0, 0x01c0e4, 0x01c0e8, 0x01c0ec, 0x01c0f0, 0x01c0f6, 0x01c0fa, 0x01c100, 0x01c106,
    0x01c10c, 0x01c112, 0x01c118, 0x01c11a, 0x01c120,
};
const uint32_t choose_k7_cases[] = {
    0x0216e6, 0x0216f0, 0x0216f4, 0x0216f6, 0x0216fa, 0x021700, 0x021704, 0x02170a, 0x021712, 0x02171a,
    0x021720, 0x021726, 0x02172a, 0x021732, 0x021736, 0x02173c, 0x021740, 0x021746, 0x02174a, 0x02174e,
    0x021752, 0x021756, 0x021758, 0x02175a, 0x021762, 0x021764, 0x02176a, 0x02176e, 0x021774, 0x021778,
    0x02177a, 0x021782, 0x021784, 0x02178c, 0x021790, 0x021794, 0x021796, 0x02179a, 0x02179e, 0x0217a0,
    0x0217a2, 0x0217a6, 0x0217a8, 0x0217ae, 0x0217b0, 0x0217b2, 0x0217b6, 0x0217b8, 0x0217bc, 0x0217c2,
    0x0217c8, 0x0217cc, 0x0217d0, 0x0217d4, 0x0217d8, 0x0217dc, 0x0217de, 0x0217e0, 0x0217e4, 0x0217e8,
    0x0217ea, 0x0217ec, 0x0217ee, 0x0217f0, 0x0217f6, 0x0217fa, 0x0217fe, 0x021802, 0x021804, 0x021806,
    0x021808, 0x02180a, 0x02180c, 0x02180e, 0x021814, 0x021816, 0x02181a, 0x02181c, 0x021822, 0x021826,
    0x02182a, 0x02182c, 0x02182e, 0x021830, 0x021836, 0x021838, 0x02183a, 0x02183e, 0x021846, 0x02184a,
    0x02184e, 0x021854, 0x021856, 0x021858, 0x02185e, 0x021864, 0x021866, 0x02186a, 0x021870, 0x021874,
    0x021876, 0x02187c, 0x02187e, 0x021882, 0x021888, 0x02188c, 0x02188e, 0x021894, 0x021896, 0x02189a,
    0x02189c, 0x0218a2, 0x0218a6, 0x0218aa, 0x0218ac, 0x0218b2, 0x0218b6, 0x0218ba, 0x0218bc, 0x0218be,
    0x0218c2, 0x0218c4, 0x0218c6, 0x0218ca, 0x0218cc, 0x0218d0, 0x0218d2, 0x0218d4, 0x0218d6, 0x0218d8,
    0x0218dc, 0x0218e0, 0x0218e4, 0x0218e8, 0x0218ee, 0x0218f2, 0x0218f4, 0x0218f6, 0x0218fa, 0x0218fc,
    0x021902, 0x021908, 0x02190c, 0x02190e, 0x021910, 0x021912, 0x021914, 0x021916, 0x02191c, 0x021920,
    0x021922, 0x021928, 0x02192c, 0x021930, 0x021934, 0x021938, 0x02193e, 0x021942, 0x021948, 0x02194e,
    0x021954, 0x02195a, 0x021960, 0x021962, 0x021968,
};
constexpr uint32_t decide_k2_cases[] = {
    0x019e5c, 0x019e66, 0x019e6a, 0x019e6c, 0x019e70, 0x019e76, 0x019ea0, 0x019ea8, 0x019eac, 0x019eb2,
    0x019eb6, 0x019ebc, 0x019ec0, 0x019ec8, 0x019eca, 0x019ece, 0x019ed2, 0x019ed6, 0x019ed8, 0x019eda,
    0x019ee0, 0x019f34, 0x019f3a, 0x019f40,
};
constexpr uint32_t route_test_k2_cases[] = {
    0x019ee2, 0x019ee6, 0x019eec, 0x019ef0, 0x019ef2, 0x019efa, 0x019efc, 0x019f04, 0x019f08, 0x019f0c,
    0x019f0e, 0x019f12, 0x019f16, 0x019f18, 0x019f1a, 0x019f1e, 0x019f20, 0x019f26, 0x019f28, 0x019f2a,
    0x019f2e, 0x019f30,
};
constexpr uint32_t route_choose_k2_cases[] = {
    0x019f44, 0x019f48, 0x019f4c, 0x019f50, 0x019f54, 0x019f56, 0x019f58, 0x019f5c, 0x019f60, 0x019f62,
    0x019f64, 0x019f66, 0x019f68, 0x019f6e, 0x019f72, 0x019f76, 0x019f7a, 0x019f7c, 0x019f7e, 0x019f80,
    0x019f82, 0x019f84, 0x019f86, 0x019f8c, 0x019f8e, 0x019f92, 0x019f94, 0x019f9a, 0x019f9e, 0x019fa2,
    0x019fa4, 0x019fa6, 0x019fa8, 0x019fae, 0x019fb0, 0x019fb2, 0x019fb6, 0x019fbe, 0x019fc2, 0x019fc6,
    0x019fcc, 0x019fce, 0x019fd0, 0x019fd6, 0x019fdc, 0x019fe0, 0x019fe6, 0x019fe8, 0x019fec, 0x019ff2,
    0x019ff6, 0x019ff8, 0x019ffe, 0x01a000, 0x01a004, 0x01a00a, 0x01a00e, 0x01a010, 0x01a016, 0x01a018,
    0x01a01c, 0x01a01e, 0x01a024, 0x01a028, 0x01a02c, 0x01a02e, 0x01a034, 0x01a038, 0x01a03c, 0x01a03e,
    0x01a040, 0x01a044, 0x01a046, 0x01a048, 0x01a04c, 0x01a04e, 0x01a052, 0x01a054, 0x01a056, 0x01a058,
    0x01a05a, 0x01a05e, 0x01a062, 0x01a066, 0x01a06a, 0x01a070, 0x01a074, 0x01a076, 0x01a078, 0x01a07c,
    0x01a07e, 0x01a084, 0x01a08a, 0x01a08e, 0x01a090, 0x01a092, 0x01a094, 0x01a096, 0x01a098, 0x01a09e,
    0x01a0a2, 0x01a0a4, 0x01a0aa, 0x01a0ae, 0x01a0b2, 0x01a0b6, 0x01a0ba, 0x01a0c0, 0x01a0c4, 0x01a0ca,
    0x01a0d0, 0x01a0d6, 0x01a0dc, 0x01a0e2, 0x01a0e4, 0x01a0ea,
};

// Kind 3's chooser is kind 1's at + 0x1e9c; kind 5's group is kind 2's at
// + 0x552c, its decide routine with the timers reset among its own cases.
template <size_t N>
constexpr std::array<uint32_t, N> shifted(const uint32_t (&a)[N], uint32_t by) {
    std::array<uint32_t, N> r{};
    for (size_t i = 0; i < N; i++) r[i] = a[i] + by;
    return r;
}
constexpr uint32_t reset_offsets[] = {0x1e, 0x24, 0x2c, 0x34, 0x3a, 0x40};   // from the decide entry
template <size_t N>
constexpr std::array<uint32_t, N + 6> with_reset(const uint32_t (&a)[N], uint32_t by) {
    std::array<uint32_t, N + 6> r{};
    size_t k = 0;
    for (size_t i = 0; i < N; i++) {
        if (i == 6)
            for (uint32_t o : reset_offsets) r[k++] = a[0] + by + o;
        r[k++] = a[i] + by;
    }
    return r;
}
constexpr auto choose_k3_cases = shifted(choose_k1_cases, 0x1e9c);
constexpr auto decide_k5_cases = with_reset(decide_k2_cases, 0x552c);
constexpr auto route_test_k5_cases = shifted(route_test_k2_cases, 0x552c);
constexpr auto route_choose_k5_cases = shifted(route_choose_k2_cases, 0x552c);
static_assert(decide_k5_cases[6] == 0x01f3a6 && decide_k5_cases[12] == 0x01f3cc);

}  // namespace

extern const qv_fn_desc master_obj_route_fns[] = {
    {"master_kind1_choose_action", 0x018f0a, 0x01917c, 161, master_kind_choose_action_framed<chooser_k1>, std::data(choose_k1_cases), std::size(choose_k1_cases)},
    {"master_kind3_choose_action", 0x01ada6, 0x01b018, 161, master_kind_choose_action_framed<chooser_k3>, std::data(choose_k3_cases), std::size(choose_k3_cases)},
    {"master_kind4_choose_action", 0x01bea2, 0x01c120, 165, master_kind_choose_action_margin<chooser_k4>, std::data(choose_k4_cases), std::size(choose_k4_cases)},
    {"master_kind7_choose_action", 0x0216e6, 0x021968, 165, master_kind_choose_action_framed_margin<chooser_k7>, std::data(choose_k7_cases), std::size(choose_k7_cases)},
    {"master_kind2_decide", 0x019e5c, 0x019f40, 24, master_kind_decide<route_k2>, std::data(decide_k2_cases), std::size(decide_k2_cases)},
    {"master_kind2_route_test", 0x019ee2, 0x019f30, 22, master_kind_route_test<route_k2>, std::data(route_test_k2_cases), std::size(route_test_k2_cases)},
    {"master_kind2_choose_action", 0x019f44, 0x01a0ea, 116, master_kind_route_choose<route_k2>, std::data(route_choose_k2_cases), std::size(route_choose_k2_cases)},
    {"master_kind5_decide", 0x01f388, 0x01f46c, 30, master_kind_decide_own_reset<route_k5>, std::data(decide_k5_cases), std::size(decide_k5_cases)},
    {"master_kind5_route_test", 0x01f40e, 0x01f45c, 22, master_kind_route_test<route_k5>, std::data(route_test_k5_cases), std::size(route_test_k5_cases)},
    {"master_kind5_choose_action", 0x01f470, 0x01f616, 116, master_kind_route_choose<route_k5>, std::data(route_choose_k5_cases), std::size(route_choose_k5_cases)},
};
extern const uint32_t master_obj_route_fns_n = std::size(master_obj_route_fns);
