// The eight kind managers: each runs one record of its kind for one frame,
// called by its kind root with the record's offset in 0x101c00. A manager
// loads the record registers (A2 = 0x904000, A3 = 0x107880, A4 = 0x109800,
// D4.w = the offset), clears the constant speed term (mirror -118), presets
// the movement mode 20 (mirror -90) and the takeover byte 0x101c40, refreshes
// the distance and target data, and while the hold countdown (mirror -86)
// runs only counts it down; otherwise, while the kind state word 0x101c60 is
// negative (kind 8: always), it calls the behaviour routine that the kind's
// ROM long table names at mirror -92 and publishes the movement mode to
// 0x901840. The choice and attack routines, the published words, the wander
// step, two grid look-ups whose results nothing uses, the movement body, the
// dwell counters and the state-history step follow, in an order of the kind.
//
// The managers of kinds 2-8 call the nearest-shot routine, which leaves A4 at
// the own shot records (0x103a00) while an own shot flies; the movement body
// would then read and write a record's speeds and steps over the burst and
// shot records. Those managers set A4 back to the work table right after
// that call (on the host: no instruction, no budget unit).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_cur_record = 0x101c00;
constexpr uint32_t master_move_takeover = 0x101c40;
constexpr uint32_t master_wander_limit = 0x101c54;
constexpr uint32_t master_kind_state = 0x101c60;
constexpr uint32_t master_kind_const_62 = 0x101c62;
constexpr uint32_t out_mode = 0x901840, out_state = 0x901842, out_before = 0x901844;
constexpr uint32_t work_table = 0x109800;

constexpr uint32_t nearest_shot = 0x01cbce, kind_attack = 0x01ceac, kind_wander = 0x01d59a;
constexpr uint32_t grid_at_heading = 0x01d1de, grid_ahead = 0x01d23e;
constexpr uint32_t kind_body = 0x01c336, heading_dwell = 0x01d3ea, aim_dwell = 0x01d41a;
constexpr uint32_t object_turn = 0x01d3b8, kind8_near_limit = 0x0227c0;

#define MI(n) qv_ea_idx(A(3), n, D(4), true)   // mirror record field
#define RDW(ea) qv_rd<uint16_t>(rt, ea)
#define WRW(ea, v) qv_wr<uint16_t>(rt, ea, v)

// The seven set-up instructions at E .. E + 0x24.
#define MGR_SETUP(E)                                                                                            \
    QV_ATL(E, s0) SET_A(2, 0x904000);                                           /*~ lea $904000,a2 */           \
    QV_ATL(E + 0x06, s6) SET_A(3, 0x107880);                                    /*~ lea $107880,a3 */           \
    QV_ATL(E + 0x0c, s12) SET_A(4, work_table);                                 /*~ lea $109800,a4 */           \
    QV_ATL(E + 0x12, s18) SET_DW(4, qv_load_at<uint16_t>(rt, master_cur_record)); /* move.w $101c00,d4 */      \
    QV_ATL(E + 0x18, s24) WRW(MI(-118), qv_move<uint16_t>(c, 0));              /*~ move.w #0,-118(a3,d4.w) */  \
    QV_ATL(E + 0x1e, s30) WRW(MI(-90), qv_move<uint16_t>(c, 20));              /*~ move.w #20,-90(a3,d4.w) */  \
    QV_ATL(E + 0x24, s36) qv_clr_at<uint8_t>(rt, master_move_takeover);         /*~ clr.b $101c40 */

// A call of 4 bytes (bsr.w or pc-relative jsr).
#define MGR_CALL(A, T, LBL) QV_ATL(A, LBL) QV_JSR(A, (A) + 4, T); /*~ jsr T(pc) */
// The nearest-shot call, with A4 set back to the work table after it.
#define MGR_NEAREST(A, LBL)                                                      \
    QV_ATL(A, LBL) QV_JSR(A, (A) + 4, nearest_shot);     /*~ jsr $1cbce(pc) */   \
    SET_A(4, work_table);
// A word constant stored at an absolute address (8 bytes).
#define MGR_STORE(A, LBL, AT, V) QV_ATL(A, LBL) qv_move_at<uint16_t>(rt, AT, V); /*~ move.w #V,AT */
// The hold test: while mirror -86 is non-zero, count it down and go to T.
#define MGR_HOLD(H, T, TLBL, NEXT)                                                                      \
    QV_ATL(H, h0) qv_tst<uint16_t>(c, RDW(MI(-86)));                       /* tst.w -86(a3,d4.w) */  \
    QV_ATL((H) + 4, h4) QV_BCCL(qv_cond(c, QV_CC_EQ), (H) + 4, (H) + 16, NEXT); /*~ beq.w */        \
    QV_ATL((H) + 8, h8) WRW(MI(-86), qv_sub<uint16_t>(c, 1, RDW(MI(-86)))); /*~ subq.w #1,-86(a3,d4.w) */ \
    QV_ATL((H) + 12, h12) QV_GOTOL((H) + 12, T, TLBL);                      /*~ bra.w */
// The kind state test: skip the behaviour call while 0x101c60 is not negative.
#define MGR_STATE_TEST(S, T, TLBL)                                                       \
    QV_ATL(S, st0) qv_tst_at<uint16_t>(rt, master_kind_state);           /* tst.w $101c60 */ \
    QV_ATL((S) + 6, st6) QV_BCCL(qv_cond(c, QV_CC_PL), (S) + 6, T, TLBL); /*~ bpl.s */
// The behaviour call through the kind's table, the state number stored at
// STORE, then mirror -90 published.
#define MGR_BEHAVIOUR(C, TABLE, STORE)                                                                          \
    QV_ATL(C, b0) SET_A(0, TABLE);                                               /*~ lea TABLE(pc),a0 */        \
    QV_ATL((C) + 4, b4)                                                          /*~ nop */                     \
    QV_ATL((C) + 6, b6) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-92))));          /* move.w -92(a3,d4.w),d0 */   \
    QV_ATL((C) + 10, b10) SET_DW(1, qv_move<uint16_t>(c, DW(0)));               /* move.w d0,d1 */             \
    QV_ATL((C) + 12, b12) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 2));             /* lsr.w #2,d1 */              \
    QV_ATL((C) + 14, b14) qv_wr<uint16_t>(rt, STORE, qv_move<uint16_t>(c, DW(1))); /* move.w d1,STORE */       \
    QV_ATL((C) + 20, b20) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))); /* movea.l 0(a0,d0.w),a0 */ \
    QV_ATL((C) + 24, b24) QV_JSR_IND((C) + 24, (C) + 26, A(0));                  /* jsr (a0) */                 \
    QV_ATL((C) + 26, b26) qv_wr<uint16_t>(rt, out_mode, qv_move<uint16_t>(c, RDW(MI(-90)))); /* move.w -90(a3,d4.w),$901840 */
// The block word and mirror -28 / 4 published (kinds 1, 2, 6).
#define MGR_PUBLISH(P, BLOCK)                                                                               \
    QV_ATL(P, p0) qv_copy_at<uint16_t>(rt, BLOCK, out_state);                /* move.w BLOCK,$901842 */     \
    QV_ATL((P) + 10, p10) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-28))));      /* move.w -28(a3,d4.w),d0 */   \
    QV_ATL((P) + 14, p14) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));           /* lsr.w #2,d0 */              \
    QV_ATL((P) + 16, p16) qv_wr<uint16_t>(rt, out_before, qv_move<uint16_t>(c, DW(0))); /* move.w d0,$901844 */
// The second countdown (kinds 6 and 8): mirror -18 counted down; when its
// value before the count equals 0x101c62, behaviour state 0 for 120 frames.
#define MGR_COUNTDOWN(K, NEXT)                                                                                     \
    QV_ATL(K, k0) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-18))));               /* move.w -18(a3,d4.w),d0 */   \
    QV_ATL((K) + 4, k4) QV_BCCL(qv_cond(c, QV_CC_EQ), (K) + 4, (K) + 32, NEXT); /*~ beq.w */                   \
    QV_ATL((K) + 8, k8) WRW(MI(-18), qv_sub<uint16_t>(c, 1, RDW(MI(-18))));    /*~ subq.w #1,-18(a3,d4.w) */  \
    QV_ATL((K) + 12, k12) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, master_kind_const_62), DW(0)); /*~ cmp.w $101c62,d0 */ \
    QV_ATL((K) + 18, k18) QV_BCCL(qv_cond(c, QV_CC_NE), (K) + 18, (K) + 32, NEXT); /*~ bne.w */                \
    QV_ATL((K) + 22, k22) WRW(MI(-92), qv_clr<uint16_t>(c));                   /*~ clr.w -92(a3,d4.w) */      \
    QV_ATL((K) + 26, k26) WRW(MI(-94), qv_move<uint16_t>(c, 120));             /*~ move.w #120,-94(a3,d4.w) */
// The wander limit and the wander step.
#define MGR_WANDER(W, LIMIT)                                                                           \
    QV_ATL(W, w0) qv_move_at<uint16_t>(rt, master_wander_limit, LIMIT);   /*~ move.w #LIMIT,$101c54 */  \
    QV_ATL((W) + 8, w8) QV_JSR(W + 8, (W) + 12, kind_wander);             /*~ jsr $1d59a(pc) */
// The grid look-up at the record's wanted heading; its result is tested and
// not used (the branch goes to the next instruction either way).
#define MGR_GRID(G, NEXT)                                                                           \
    QV_ATL(G, g0) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-116))));        /* move.w -116(a3,d4.w),d0 */ \
    QV_ATL((G) + 4, g4) SET_DW(2, qv_move<uint16_t>(c, 0x0200));         /* move.w #$200,d2 */      \
    QV_ATL((G) + 8, g8) QV_JSR((G) + 8, (G) + 12, grid_at_heading);       /*~ jsr $1d1de(pc) */      \
    QV_ATL((G) + 12, g12) qv_tst<uint16_t>(c, DW(0));                    /* tst.w d0 */              \
    QV_ATL((G) + 14, g14) QV_GOTOL((G) + 14, (G) + 18, NEXT);            /*~ bne.w (to the next) */
// The grid look-up ahead of the own vehicle.
#define MGR_GRID_AHEAD(G, D2)                                                                     \
    QV_ATL(G, ga0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));       /* move.w $100106,d0 */      \
    QV_ATL((G) + 6, ga6) SET_DW(2, qv_move<uint16_t>(c, D2));           /* move.w #D2,d2 */          \
    QV_ATL((G) + 10, ga10) QV_JSR((G) + 10, (G) + 14, grid_ahead);       /*~ jsr $1d23e(pc) */
// The movement body, the dwell counters, the state-history step and rts.
#define MGR_CLOSE(Z)                                                                        \
    QV_ATL(Z, z0) QV_JSR(Z, (Z) + 4, kind_body);                 /*~ jsr $1c336(pc) */       \
    QV_ATL((Z) + 4, z4) QV_JSR((Z) + 4, (Z) + 8, heading_dwell);  /*~ jsr $1d3ea(pc) */       \
    QV_ATL((Z) + 8, z8) QV_JSR((Z) + 8, (Z) + 12, aim_dwell);     /*~ jsr $1d41a(pc) */       \
    QV_ATL((Z) + 12, z12) QV_JSR((Z) + 12, (Z) + 16, object_turn); /*~ jsr $1d3b8(pc) */      \
    QV_ATL((Z) + 16, z16) QV_RTS((Z) + 16);                       /* rts */

// Kind 1: block word 0x10cc9c; publishes even on a held frame; no nearest shot.
uint32_t master_kind1_manager(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0181d8)
    // step: registers and presets
    MGR_SETUP(0x0181d8)
    // step: distance, target, block word
    MGR_CALL(0x018202, 0x0182e4, c0)
    MGR_CALL(0x018206, 0x0182ee, c1)
    MGR_STORE(0x01820a, c2, 0x10cc9c, 0x1000)
    // step: the hold countdown
    MGR_HOLD(0x018212, 0x01825c, p0, blk)
    QV_ATL(0x018222, blk) qv_move_at<uint16_t>(rt, 0x10cc9c, 0x2000);   /*~ move.w #$2000,$10cc9c */
    // step: the behaviour routine
    MGR_STATE_TEST(0x01822a, 0x018254, c3)
    MGR_BEHAVIOUR(0x018232, 0x0182b0, 0x10cc9c)
    // step: choice and attack, then the published words
    MGR_CALL(0x018254, 0x018f0a, c3)
    MGR_CALL(0x018258, kind_attack, c4)
    MGR_PUBLISH(0x01825c, 0x10cc9c)
    // step: wander, grid look-ups, movement and the closing steps
    MGR_WANDER(0x018272, 0x0600)
    MGR_GRID(0x01827e, ga0)
    MGR_GRID_AHEAD(0x018290, 0x0300)
    MGR_CLOSE(0x01829e)
    QV_END(master_kind1_manager)
}

// Kind 2: block word 0x10ccc8, published before its decision and attack.
uint32_t master_kind2_manager(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01931a)
    // step: registers and presets
    MGR_SETUP(0x01931a)
    // step: distance, target, block word
    MGR_CALL(0x019344, 0x01942a, c0)
    MGR_CALL(0x019348, 0x019434, c1)
    MGR_STORE(0x01934c, c2, 0x10ccc8, 0x1000)
    // step: the hold countdown
    MGR_HOLD(0x019354, 0x0193b4, n0, blk)
    QV_ATL(0x019364, blk) qv_move_at<uint16_t>(rt, 0x10ccc8, 0x2000);   /*~ move.w #$2000,$10ccc8 */
    // step: the behaviour routine, the published words, decision and attack
    MGR_STATE_TEST(0x01936c, 0x019396, p0)
    MGR_BEHAVIOUR(0x019374, 0x0193f6, 0x10ccc8)
    MGR_PUBLISH(0x019396, 0x10ccc8)
    MGR_CALL(0x0193ac, 0x019e5c, c3)
    MGR_CALL(0x0193b0, kind_attack, c4)
    // step: the nearest own shot, wander, grid look-ups, movement and the closing steps
    MGR_NEAREST(0x0193b4, n0)
    MGR_WANDER(0x0193b8, 0x0600)
    MGR_GRID(0x0193c4, ga0)
    MGR_GRID_AHEAD(0x0193d6, 0x0300)
    MGR_CLOSE(0x0193e4)
    QV_END(master_kind2_manager)
}

// Kinds 3, 4, 5 and 7: the state number goes to 0x901842 just before the
// behaviour routine; choice and attack follow; no block word. Kind 5 has no
// target search and stores 0xFFFF to 0x901842 in its place (8 bytes in place
// of 4, so its later steps lie 4 bytes further on); kind 3 has no look-up
// ahead.
struct chooser_desc {
    uint32_t entry;
    uint32_t cur_dist;
    uint32_t find_target;   // 0: none (kind 5)
    uint32_t table;
    uint32_t choose;
    uint16_t wander_limit;
    uint16_t ahead;         // D2 of the look-up ahead; 0: none (kind 3)
};
constexpr chooser_desc mgr_k3{0x01a274, 0x01a350, 0x01a35a, 0x01a31c, 0x01ada6, 0x0c00, 0};
constexpr chooser_desc mgr_k4{0x01b1b6, 0x01b2a0, 0x01b2aa, 0x01b26c, 0x01bea2, 0x0500, 0x0400};
constexpr chooser_desc mgr_k5{0x01e7f6, 0x01e8e4, 0, 0x01e8b0, 0x01f388, 0x0600, 0x0300};
constexpr chooser_desc mgr_k7{0x020a66, 0x020b50, 0x020b5a, 0x020b1c, 0x0216e6, 0x0600, 0x0300};

// The constants (HOLD: the hold test's offset from the entry) and the set-up.
#define MGR_CHOOSER_HEAD(K, HOLD)                                        \
    constexpr uint32_t E = K.entry;                                     \
    constexpr uint32_t H = E + HOLD;   /* the hold test */              \
    constexpr uint32_t N = H + 0x42;   /* the nearest own shot */       \
    constexpr uint32_t G = N + 0x10;   /* the grid look-ups */          \
    QV_BEGIN(qvm_rt, E)                                                 \
    /* step: registers and presets */                                   \
    MGR_SETUP(E)

// From the hold countdown to the grid look-up under the record.
#define MGR_CHOOSER_MIDDLE(K, H, N, G)                                   \
    /* step: the hold countdown */                                      \
    MGR_HOLD(H, N, n0, st0)                                             \
    /* step: the behaviour routine, choice and attack */                \
    MGR_STATE_TEST(H + 0x10, H + 0x3a, c3)                              \
    MGR_BEHAVIOUR(H + 0x18, K.table, out_state)                         \
    MGR_CALL(H + 0x3a, K.choose, c3)                                    \
    MGR_CALL(H + 0x3e, kind_attack, c4)                                 \
    /* step: the nearest own shot, wander, grid look-ups, movement and the closing steps */ \
    MGR_NEAREST(N, n0)                                                  \
    MGR_WANDER(N + 4, K.wander_limit)                                   \
    MGR_GRID(G, g_next)

// Kinds 4 and 7: the target search and the look-up ahead.
template <const chooser_desc& K>
uint32_t master_kind_manager_chooser(uint32_t pc) {
    static_assert(K.find_target != 0 && K.ahead != 0);
    MGR_CHOOSER_HEAD(K, 0x32)
    // step: distance and the target search
    MGR_CALL(E + 0x2a, K.cur_dist, c0)
    MGR_CALL(E + 0x2e, K.find_target, c1)
    MGR_CHOOSER_MIDDLE(K, H, N, G)
g_next:
    MGR_GRID_AHEAD(G + 0x12, K.ahead)
    MGR_CLOSE(G + 0x20)
    QV_END((master_kind_manager_chooser<K>))
}

// Kind 3: no look-up ahead.
template <const chooser_desc& K>
uint32_t master_kind_manager_chooser_no_ahead(uint32_t pc) {
    static_assert(K.find_target != 0 && K.ahead == 0);
    MGR_CHOOSER_HEAD(K, 0x32)
    // step: distance and the target search
    MGR_CALL(E + 0x2a, K.cur_dist, c0)
    MGR_CALL(E + 0x2e, K.find_target, c1)
    MGR_CHOOSER_MIDDLE(K, H, N, G)
g_next:
    MGR_CLOSE(G + 0x12)
    QV_END((master_kind_manager_chooser_no_ahead<K>))
}

// Kind 5: no target search; 0xFFFF to 0x901842 in its place.
template <const chooser_desc& K>
uint32_t master_kind_manager_chooser_no_target(uint32_t pc) {
    static_assert(K.find_target == 0 && K.ahead != 0);
    MGR_CHOOSER_HEAD(K, 0x36)
    // step: distance and kind 5's first word
    MGR_CALL(E + 0x2a, K.cur_dist, c0)
    QV_ATL(E + 0x2e, k5) qv_move_at<uint16_t>(rt, out_state, 0xffff);   /*~ move.w #-1,$901842 */
    MGR_CHOOSER_MIDDLE(K, H, N, G)
g_next:
    MGR_GRID_AHEAD(G + 0x12, K.ahead)
    MGR_CLOSE(G + 0x20)
    QV_END((master_kind_manager_chooser_no_target<K>))
}

#undef MGR_CHOOSER_MIDDLE
#undef MGR_CHOOSER_HEAD

// Kind 6: block word 0x10cdb0, published before its second countdown; no
// choice routine.
uint32_t master_kind6_manager(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01f7a0)
    // step: registers and presets
    MGR_SETUP(0x01f7a0)
    // step: distance, target, block word
    MGR_CALL(0x01f7ca, 0x01f8cc, c0)
    MGR_CALL(0x01f7ce, 0x01f8d6, c1)
    MGR_STORE(0x01f7d2, c2, 0x10cdb0, 0x1000)
    // step: the hold countdown
    MGR_HOLD(0x01f7da, 0x01f856, n0, blk)
    QV_ATL(0x01f7ea, blk) qv_move_at<uint16_t>(rt, 0x10cdb0, 0x2000);   /*~ move.w #$2000,$10cdb0 */
    // step: the behaviour routine, the published words, the second countdown, attack
    MGR_STATE_TEST(0x01f7f2, 0x01f81c, p0)
    MGR_BEHAVIOUR(0x01f7fa, 0x01f898, 0x10cdb0)
    MGR_PUBLISH(0x01f81c, 0x10cdb0)
    MGR_COUNTDOWN(0x01f832, c4)
    MGR_CALL(0x01f852, kind_attack, c4)
    // step: the nearest own shot, wander, grid look-ups, movement and the closing steps
    MGR_NEAREST(0x01f856, n0)
    MGR_WANDER(0x01f85a, 0x0600)
    MGR_GRID(0x01f866, ga0)
    MGR_GRID_AHEAD(0x01f878, 0x0300)
    MGR_CLOSE(0x01f886)
    QV_END(master_kind6_manager)
}

// Kind 8: the behaviour routine runs whatever 0x101c60 holds; no choice and
// no attack; the level limit and the second countdown after the wander step.
uint32_t master_kind8_manager(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x021c10)
    // step: registers and presets
    MGR_SETUP(0x021c10)
    // step: distance and target
    MGR_CALL(0x021c3a, 0x021d1e, c0)
    MGR_CALL(0x021c3e, 0x021d28, c1)
    // step: the hold countdown, else the behaviour routine
    MGR_HOLD(0x021c42, 0x021c74, n0, b0)
    MGR_BEHAVIOUR(0x021c52, 0x021cda, out_state)
    // step: the nearest own shot, wander, level limit, the second countdown
    MGR_NEAREST(0x021c74, n0)
    MGR_WANDER(0x021c78, 0x0600)
    MGR_CALL(0x021c84, kind8_near_limit, c2)
    MGR_COUNTDOWN(0x021c88, g0)
    // step: grid look-ups, movement and the closing steps
    MGR_GRID(0x021ca8, ga0)
    MGR_GRID_AHEAD(0x021cba, 0x0300)
    MGR_CLOSE(0x021cc8)
    QV_END(master_kind8_manager)
}

#define SETUP_CASES(E) E, E + 0x06, E + 0x0c, E + 0x12, E + 0x18, E + 0x1e, E + 0x24
#define HOLD_CASES(H) H, H + 4, H + 8, H + 12
#define BEHAVIOUR_CASES(C) C, C + 4, C + 6, C + 10, C + 12, C + 14, C + 20, C + 24, C + 26
#define PUBLISH_CASES(P) P, P + 10, P + 14, P + 16
#define COUNTDOWN_CASES(K) K, K + 4, K + 8, K + 12, K + 18, K + 22, K + 26
#define GRID_CASES(G) G, G + 4, G + 8, G + 12, G + 14
#define AHEAD_CASES(G) G, G + 6, G + 10
#define CLOSE_CASES(Z) Z, Z + 4, Z + 8, Z + 12, Z + 16

const uint32_t k1_cases[] = {SETUP_CASES(0x0181d8), 0x018202, 0x018206, 0x01820a, HOLD_CASES(0x018212), 0x018222,
                             0x01822a, 0x018230, BEHAVIOUR_CASES(0x018232), 0x018254, 0x018258,
                             PUBLISH_CASES(0x01825c), 0x018272, 0x01827a, GRID_CASES(0x01827e),
                             AHEAD_CASES(0x018290), CLOSE_CASES(0x01829e)};
const uint32_t k2_cases[] = {SETUP_CASES(0x01931a), 0x019344, 0x019348, 0x01934c, HOLD_CASES(0x019354), 0x019364,
                             0x01936c, 0x019372, BEHAVIOUR_CASES(0x019374), PUBLISH_CASES(0x019396), 0x0193ac,
                             0x0193b0, 0x0193b4, 0x0193b8, 0x0193c0, GRID_CASES(0x0193c4), AHEAD_CASES(0x0193d6),
                             CLOSE_CASES(0x0193e4)};
#define COMMA ,
#define CHOOSER_CASES(E, H, AHEAD)                                                                     \
    HOLD_CASES(H), H + 0x10, H + 0x16, BEHAVIOUR_CASES(H + 0x18), H + 0x3a, H + 0x3e, H + 0x42,        \
        H + 0x46, H + 0x4e, GRID_CASES(H + 0x52) AHEAD
const uint32_t k3_cases[] = {SETUP_CASES(0x01a274), 0x01a29e, 0x01a2a2,
                             CHOOSER_CASES(0x01a274, 0x01a2a6, ), CLOSE_CASES(0x01a30a)};
const uint32_t k4_cases[] = {SETUP_CASES(0x01b1b6), 0x01b1e0, 0x01b1e4,
                             CHOOSER_CASES(0x01b1b6, 0x01b1e8, COMMA AHEAD_CASES(0x01b24c)), CLOSE_CASES(0x01b25a)};
const uint32_t k5_cases[] = {SETUP_CASES(0x01e7f6), 0x01e820, 0x01e824,
                             CHOOSER_CASES(0x01e7f6, 0x01e82c, COMMA AHEAD_CASES(0x01e890)), CLOSE_CASES(0x01e89e)};
const uint32_t k7_cases[] = {SETUP_CASES(0x020a66), 0x020a90, 0x020a94,
                             CHOOSER_CASES(0x020a66, 0x020a98, COMMA AHEAD_CASES(0x020afc)), CLOSE_CASES(0x020b0a)};
const uint32_t k6_cases[] = {SETUP_CASES(0x01f7a0), 0x01f7ca, 0x01f7ce, 0x01f7d2, HOLD_CASES(0x01f7da), 0x01f7ea,
                             0x01f7f2, 0x01f7f8, BEHAVIOUR_CASES(0x01f7fa), PUBLISH_CASES(0x01f81c),
                             COUNTDOWN_CASES(0x01f832), 0x01f852, 0x01f856, 0x01f85a, 0x01f862,
                             GRID_CASES(0x01f866), AHEAD_CASES(0x01f878), CLOSE_CASES(0x01f886)};
const uint32_t k8_cases[] = {SETUP_CASES(0x021c10), 0x021c3a, 0x021c3e, HOLD_CASES(0x021c42),
                             BEHAVIOUR_CASES(0x021c52), 0x021c74, 0x021c78, 0x021c80, 0x021c84,
                             COUNTDOWN_CASES(0x021c88), GRID_CASES(0x021ca8), AHEAD_CASES(0x021cba),
                             CLOSE_CASES(0x021cc8)};

}  // namespace

extern const qv_fn_desc master_kind_managers_fns[] = {
    {"master_kind1_manager", 0x0181d8, 0x0182ae, 47, master_kind1_manager, k1_cases, std::size(k1_cases)},
    {"master_kind2_manager", 0x01931a, 0x0193f4, 48, master_kind2_manager, k2_cases, std::size(k2_cases)},
    {"master_kind3_manager", 0x01a274, 0x01a31a, 39, master_kind_manager_chooser_no_ahead<mgr_k3>, k3_cases, std::size(k3_cases)},
    {"master_kind4_manager", 0x01b1b6, 0x01b26a, 42, master_kind_manager_chooser<mgr_k4>, k4_cases, std::size(k4_cases)},
    {"master_kind5_manager", 0x01e7f6, 0x01e8ae, 42, master_kind_manager_chooser_no_target<mgr_k5>, k5_cases, std::size(k5_cases)},
    {"master_kind6_manager", 0x01f7a0, 0x01f896, 54, master_kind6_manager, k6_cases, std::size(k6_cases)},
    {"master_kind7_manager", 0x020a66, 0x020b1a, 42, master_kind_manager_chooser<mgr_k7>, k7_cases, std::size(k7_cases)},
    {"master_kind8_manager", 0x021c10, 0x021cd8, 46, master_kind8_manager, k8_cases, std::size(k8_cases)},
};
extern const uint32_t master_kind_managers_fns_n = std::size(master_kind_managers_fns);
