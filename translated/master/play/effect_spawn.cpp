// Effect spawns of the two shot routines: when a shot (A4 + D4.w: x +0, z +2,
// direction +4, height +10) meets a map object, the ground, a box side or a
// stage limit, the first free entry of a pair of 16-byte effect records (free
// while its word +6 is 0) gets the point, the shot's height and a timer, and
// the shared marker words 0x900E20-0x900E28 publish the point for the slave.
//
// The point spawns (pair 0x103920, timer 150) take the point from a map
// object at A1 or from the shot itself; the side spawns (pair 0x103940,
// timer 75) move the shot's point by its direction long / 512 and keep the
// side word in the entry's +8. With both entries busy the map-object and the
// side spawns do nothing; the shot-point spawns still publish. The own
// shots' shot-point and side spawns also add event bits to the word 0x100874.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t LOOKUP_LONG = 0x02A220, EVENTS = 0x100874;
constexpr uint32_t MARK_X = 0x900E20, MARK_H = 0x900E22, MARK_Z = 0x900E24, MARK_T = 0x900E26, MARK_K = 0x900E28;

// The first free entry of the pair at PAIR (free while its word +6 is 0): its
// offset (0 or 16) in D(R); a free first entry goes on at TAKE; the second's
// test leaves its flags for the branch that follows.
#define EFFECT_ENTRY_SCAN(B, PAIR, R, TAKE)                                                                        \
    QV_ATL(B + 0x00, l00) SET_A(5, PAIR);                                                      /*~ lea pair,a5 */          \
    QV_ATL(B + 0x06, l06) SET_D(R, qv_moveq(c, 0));                                            /*~ moveq #0,dn */          \
    QV_ATL(B + 0x08, l08) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 6, D(R), true)));  /*~ tst.w 6(a5,dn.w) */ \
    QV_ATL(B + 0x0C, l0c) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x0C, B + 0x1C, TAKE);           /*~ beq.w take */           \
    QV_ATL(B + 0x10, l10) SET_DW(R, qv_add<uint16_t>(c, 16, DW(R)));                           /*~ addi.w #16,dn */        \
    QV_ATL(B + 0x14, l14) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 6, D(R), true)));  /*~ tst.w 6(a5,dn.w) */

struct point_desc {
    uint32_t base;
    bool from_a1;   // the point is the map object's (A1) +0/+2, else the shot's +0/+2
    bool events;    // ORs 0x40 into the event word (and publishes with both entries busy)
    bool busy_publishes;
};

// The point of the entry and the markers: A1's words or the shot's.
#define EFFECT_POINT(K, d)                                                                  \
    ((K).from_a1 ? qv_rd<uint16_t>(rt, A(1) + (d)) : qv_rd<uint16_t>(rt, qv_ea_idx(A(4), d, D(4), true)))

// The entry and the markers; then the rts, or (with events) the event OR and the rts.
#define EFFECT_POINT_STEPS(K, B, P, E)                                                                                                                                                               \
    /* step: the first free entry of the pair */                                                                                                                                                     \
    EFFECT_ENTRY_SCAN(B, 0x103920, 0, lfill)                                                                                                                                                         \
    QV_ATL(B + 0x18, l18)                                                                                                                                                                            \
    if (K.busy_publishes) {                                                                                                                                                                          \
        QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x18, B + 0x32 + P, lpub);                                            /*~ bne.w publish */                                                                 \
    } else {                                                                                                                                                                                         \
        QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x18, E, lend);                                                       /*~ bne.w rts */                                                                     \
    }                                                                                                                                                                                                \
    /* step: the entry: point, height, timer 150 */                                                                                                                                                  \
    QV_ATL(B + 0x1C, lfill) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 0, D(0), true), qv_move<uint16_t>(c, EFFECT_POINT(K, 0)));  /*~ move.w (a1),0(a5,d0.w) | move.w 0(a4,d4.w),0(a5,d0.w) */             \
    QV_ATL(B + 0x20 + P, l20) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 4, D(0), true), qv_move<uint16_t>(c, EFFECT_POINT(K, 2))); /*~ move.w 2(a1),4(a5,d0.w) | move.w 2(a4,d4.w),4(a5,d0.w) */           \
    QV_ATL(B + 0x26 + P, l26) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true))));  /*~ move.w 10(a4,d4.w),2(a5,d0.w) */ \
    QV_ATL(B + 0x2C + P, l2c) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 6, D(0), true), qv_move<uint16_t>(c, 150));  /*~ move.w #150,6(a5,d0.w) */                                                         \
    /* step: the shared marker words */                                                                                                                                                              \
    QV_ATL(B + 0x32 + P, lpub) qv_move_at<uint16_t>(rt, MARK_X, EFFECT_POINT(K, 0));                           /*~ move.w (a1),$900E20 | move.w 0(a4,d4.w),$900E20 */                                \
    QV_ATL(B + 0x38 + 2 * P, l38) qv_move_at<uint16_t>(rt, MARK_Z, EFFECT_POINT(K, 2));                        /*~ move.w 2(a1),$900E24 | move.w 2(a4,d4.w),$900E24 */                               \
    QV_ATL(B + 0x40 + 2 * P, l40) qv_move_at<uint16_t>(rt, MARK_H, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true)));  /*~ move.w 10(a4,d4.w),$900E22 */                                         \
    QV_ATL(B + 0x48 + 2 * P, l48) qv_move_at<uint16_t>(rt, MARK_K, uint16_t(0));                               /*~ move.w #0,$900E28 */                                                              \
    QV_ATL(B + 0x50 + 2 * P, l50) qv_move_at<uint16_t>(rt, MARK_T, uint16_t(32));                              /*~ move.w #32,$900E26 */

template <const point_desc& K>
uint32_t master_effect_spawn_point(uint32_t pc) {
    constexpr uint32_t B = K.base;
    constexpr uint32_t P = K.from_a1 ? 0 : 2;   // a shot word's load is 2 bytes longer than (a1)
    constexpr uint32_t E = B + 0x58 + 2 * P;    // the event OR or the rts
    static_assert(!K.events);
    QV_BEGIN(qvm_rt, B)
    EFFECT_POINT_STEPS(K, B, P, E)
    QV_ATL(E, lend) QV_RTS(E);                                                                                              // rts
    QV_END((master_effect_spawn_point<K>))
}

template <const point_desc& K>
uint32_t master_effect_spawn_point_events(uint32_t pc) {
    constexpr uint32_t B = K.base;
    constexpr uint32_t P = K.from_a1 ? 0 : 2;   // a shot word's load is 2 bytes longer than (a1)
    constexpr uint32_t E = B + 0x58 + 2 * P;    // the event OR or the rts
    static_assert(K.events);
    QV_BEGIN(qvm_rt, B)
    EFFECT_POINT_STEPS(K, B, P, E)
    QV_ATL(E, lend) qv_wr<uint16_t>(rt, EVENTS, qv_or<uint16_t>(c, 0x40, qv_rd<uint16_t>(rt, EVENTS)));                    /*~ ori.w #$40,$100874 */
    QV_ATL(E + 8, lrts) QV_RTS(E + 8);                                                                         // rts (after the OR)
    QV_END((master_effect_spawn_point_events<K>))
}
#undef EFFECT_POINT_STEPS
#undef EFFECT_POINT

struct side_desc {
    uint32_t base;
    uint32_t side;   // the side word kept in the entry
    bool events;     // ORs (side | 4) into the event word
};

// The entry and the markers (RTS: the routine's rts, label RTS_L); then the rts,
// or (own shots) the event bits and the rts.
#define EFFECT_SIDE_STEPS(K, B, RTS, RTS_L)                                                                                                                                                      \
    /* step: the first free entry of the pair */                                                                                                                                                 \
    EFFECT_ENTRY_SCAN(B, 0x103940, 3, ltake)                                                                                                                                                     \
    QV_ATL(B + 0x18, l18) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x18, RTS, RTS_L);                               /*~ bne.w rts */                                                                    \
    /* step: the point moved by the direction long / 512 (high half: x, low half: z) */                                                                                                          \
    QV_ATL(B + 0x1C, ltake) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true))));  /*~ move.w 0(a4,d4.w),d1 */                                                   \
    QV_ATL(B + 0x20, l20) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true))));    /*~ move.w 2(a4,d4.w),d2 */                                                   \
    QV_ATL(B + 0x24, l24) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true))));    /*~ move.w 4(a4,d4.w),d0 */                                                   \
    QV_ATL(B + 0x28, l28) QV_JSR(B + 0x28, B + 0x2E, LOOKUP_LONG);                                             /*~ jsr $2A220 */                                                                 \
    QV_ATL(B + 0x2E, l2e) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));                                            /*~ asr.w #8,d0 */                                                                \
    QV_ATL(B + 0x30, l30) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                            /*~ asr.w #1,d0 */                                                                \
    QV_ATL(B + 0x32, l32) SET_DW(2, qv_add<uint16_t>(c, DW(0), DW(2)));                                        /*~ add.w d0,d2 */                                                                \
    QV_ATL(B + 0x34, l34) SET_D(0, qv_swap(c, D(0)));                                                          /*~ swap d0 */                                                                    \
    QV_ATL(B + 0x36, l36) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));                                            /*~ asr.w #8,d0 */                                                                \
    QV_ATL(B + 0x38, l38) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                            /*~ asr.w #1,d0 */                                                                \
    QV_ATL(B + 0x3A, l3a) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                                        /*~ add.w d0,d1 */                                                                \
    /* step: the entry: point, height, timer 75, side word */                                                                                                                                    \
    QV_ATL(B + 0x3C, l3c) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 0, D(3), true), qv_move<uint16_t>(c, DW(1)));    /*~ move.w d1,0(a5,d3.w) */                                                       \
    QV_ATL(B + 0x40, l40) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 4, D(3), true), qv_move<uint16_t>(c, DW(2)));    /*~ move.w d2,4(a5,d3.w) */                                                       \
    QV_ATL(B + 0x44, l44) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 2, D(3), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true))));  /*~ move.w 10(a4,d4.w),2(a5,d3.w) */ \
    QV_ATL(B + 0x4A, l4a) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 6, D(3), true), qv_move<uint16_t>(c, 75));      /*~ move.w #75,6(a5,d3.w) */                                                       \
    QV_ATL(B + 0x50, l50) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 8, D(3), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, K.side)));  /*~ move.w side,8(a5,d3.w) */                                 \
    /* step: the shared marker words */                                                                                                                                                          \
    QV_ATL(B + 0x58, l58) qv_move_at<uint16_t>(rt, MARK_X, DW(1));                                             /*~ move.w d1,$900E20 */                                                          \
    QV_ATL(B + 0x5E, l5e) qv_move_at<uint16_t>(rt, MARK_Z, DW(2));                                             /*~ move.w d2,$900E24 */                                                          \
    QV_ATL(B + 0x64, l64) qv_move_at<uint16_t>(rt, MARK_H, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true)));  /*~ move.w 10(a4,d4.w),$900E22 */                                             \
    QV_ATL(B + 0x6C, l6c) qv_move_at<uint16_t>(rt, MARK_K, uint16_t(0));                                       /*~ move.w #0,$900E28 */                                                          \
    QV_ATL(B + 0x74, l74) qv_move_at<uint16_t>(rt, MARK_T, uint16_t(32));                                      /*~ move.w #32,$900E26 */

template <const side_desc& K>
uint32_t master_effect_spawn_side_t(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(!K.events);
    QV_BEGIN(qvm_rt, B)
    EFFECT_SIDE_STEPS(K, B, B + 0x7C, l7c)
    QV_ATL(B + 0x7C, l7c) QV_RTS(B + 0x7C);                                                                                       // rts
    QV_END((master_effect_spawn_side_t<K>))
}

template <const side_desc& K>
uint32_t master_effect_spawn_side_events(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(K.events);
    QV_BEGIN(qvm_rt, B)
    EFFECT_SIDE_STEPS(K, B, B + 0x92, l92)
    // step: the event bits (own shots): side | 4
    QV_ATL(B + 0x7C, l7c) SET_DW(0, qv_load_at<uint16_t>(rt, K.side));                                                            /*~ move.w $10CFC6,d0 */
    QV_ATL(B + 0x82, l82) SET_DW(0, qv_or<uint16_t>(c, 4, DW(0)));                                             /*~ ori.w #4,d0 */
    QV_ATL(B + 0x86, l86) SET_DW(0, qv_or<uint16_t>(c, qv_rd<uint16_t>(rt, EVENTS), DW(0)));                  /*~ or.w $100874,d0 */
    QV_ATL(B + 0x8C, l8c) qv_wr<uint16_t>(rt, EVENTS, qv_move<uint16_t>(c, DW(0)));                           /*~ move.w d0,$100874 */
    QV_ATL(B + 0x92, l92) QV_RTS(B + 0x92);                                                                    // rts
    QV_END((master_effect_spawn_side_events<K>))
}
#undef EFFECT_SIDE_STEPS

constexpr point_desc SPAWN = {0x02773A, true, false, false};
constexpr point_desc SPAWN_REC = {0x027794, false, true, true};
constexpr point_desc SPAWN_REC2 = {0x0295F0, false, false, true};
constexpr side_desc SIDE = {0x0278C4, 0x10CFC6, true};
constexpr side_desc SIDE_B = {0x02964E, 0x10CFE8, false};

// Case lists: the scan, the fill (A1: its first load 2 bytes shorter), the markers.
#define ES_SCAN(B) B, B + 0x08 - 2, B + 0x08, B + 0x0C, B + 0x10, B + 0x14, B + 0x18
const uint32_t spawn_cases[] = {ES_SCAN(0x02773A), 0x027756, 0x02775A, 0x027760, 0x027766, 0x02776C, 0x027772,
                                0x02777A, 0x027782, 0x02778A, 0x027792};
const uint32_t spawn_rec_cases[] = {ES_SCAN(0x027794), 0x0277B0, 0x0277B6, 0x0277BC, 0x0277C2, 0x0277C8, 0x0277D0,
                                    0x0277D8, 0x0277E0, 0x0277E8, 0x0277F0, 0x0277F8};
const uint32_t spawn_rec2_cases[] = {ES_SCAN(0x0295F0), 0x02960C, 0x029612, 0x029618, 0x02961E, 0x029624, 0x02962C,
                                     0x029634, 0x02963C, 0x029644, 0x02964C};
#define ES_SIDE(B)                                                                                             \
    ES_SCAN(B), B + 0x1C, B + 0x20, B + 0x24, B + 0x28, B + 0x2E, B + 0x30, B + 0x32, B + 0x34, B + 0x36, B + 0x38, \
        B + 0x3A, B + 0x3C, B + 0x40, B + 0x44, B + 0x4A, B + 0x50, B + 0x58, B + 0x5E, B + 0x64, B + 0x6C, B + 0x74, B + 0x7C
const uint32_t side_cases[] = {ES_SIDE(0x0278C4), 0x0278C4 + 0x82, 0x0278C4 + 0x86, 0x0278C4 + 0x8C, 0x0278C4 + 0x92};
const uint32_t side_b_cases[] = {ES_SIDE(0x02964E)};
#undef ES_SIDE
#undef ES_SCAN
#undef EFFECT_ENTRY_SCAN

}  // namespace

extern const qv_fn_desc master_effect_spawn_fns[] = {
    {"master_effect_spawn", 0x02773A, 0x027792, 17, master_effect_spawn_point<SPAWN>, spawn_cases, std::size(spawn_cases)},
    {"master_effect_spawn_rec", 0x027794, 0x0277F8, 18, master_effect_spawn_point_events<SPAWN_REC>, spawn_rec_cases,
     std::size(spawn_rec_cases)},
    {"master_effect_spawn_rec2", 0x0295F0, 0x02964C, 17, master_effect_spawn_point<SPAWN_REC2>, spawn_rec2_cases,
     std::size(spawn_rec2_cases)},
    {"master_effect_spawn_side", 0x0278C4, 0x027956, 33, master_effect_spawn_side_events<SIDE>, side_cases, std::size(side_cases)},
    {"master_effect_spawn_side_b", 0x02964E, 0x0296CA, 29, master_effect_spawn_side_t<SIDE_B>, side_b_cases,
     std::size(side_b_cases)},
};
extern const uint32_t master_effect_spawn_fns_n = std::size(master_effect_spawn_fns);
