// The scene set-up copies of demo blocks A, B, C and E: the one record of
// the demo range, the item and bonus clears, the items from the arena's
// position list and the ground objects at 0x104600.
//
// - master_demo_record_init(_b, _c), master_demo_906400_clear(_b, _c, _e),
//   master_demo_906000_clear(_b, _c, _e), master_demo_markers(_b, _c, _e):
//   the block copies of the families in demo_copies.h. Blocks A and E leave
//   the third item off while their selector word 0x101016 is 0, block C
//   while 0x101056 is 8; block B never does.
// - master_demo_objects_init(_b, _c): the arena's 8-byte entry of the copy's
//   object table (right after its rts, at 2 x the arena word 0x901D80): F + 1
//   records placed from the entry's list of x, z pairs, then K + 1 records
//   cleared (F, K signed; a negative F goes straight to the clear loop, which
//   then counts K unsigned; no count is bounded, as on the 68000). Block A
//   then leaves the fourth record off while 0x101016 is 0.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_copies.h"

namespace {

using namespace demo_copies;

constexpr uint32_t SELECTOR = 0x101016, SELECTOR_BC = 0x101056;

// ---- the ground objects: 22 instructions, 26 with the selector test ----
#define DEMO_OBJECTS_BODY(B, TABLE)                                                                             \
    /* step: the arena's entry: F and K */                                                                     \
    QV_ATL(B + 0x00, l00) SET_A(1, 0x104600);                                           /*~ lea $104600,a1 */  \
    QV_ATL(B + 0x06, l06) SET_DW(4, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d4 */    \
    QV_ATL(B + 0x0A, l0a) SET_DW(6, qv_move<uint16_t>(c, 15));                          /*~ move.w #15,d6 */   \
    QV_ATL(B + 0x0E, l0e) SET_A(0, TABLE);                                              /*~ lea table(pc),a0 */ \
    QV_ATL(B + 0x12, l12)                                                               /*~ nop */             \
    QV_ATL(B + 0x14, l14) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                /*~ move.w $901D80,d0 */ \
    QV_ATL(B + 0x1A, l1a) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                 /*~ add.w d0,d0 */     \
    QV_ATL(B + 0x1C, l1c) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));  \
                                                                                        /*~ move.w 2(a0,d0.w),d6 */ \
    QV_ATL(B + 0x20, l20) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  \
                                                                                        /*~ move.w 0(a0,d0.w),d7 */ \
    QV_ATL(B + 0x24, l24) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x24, B + 0x44, l44);      /*~ bmi.s +32 */       \
    /* step: F + 1 records placed from the pair list */                                                        \
    QV_ATL(B + 0x26, l26) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 4, D(0), true))); /*~ movea.l 4(a0,d0.w),a0 */ \
    QV_ATL(B + 0x2A, l2a) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), 1); /*~ move.w #1,4(a1,d4.w) */ \
    QV_ATL(B + 0x30, l30) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 0, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); \
                          SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,0(a1,d4.w) */ \
    QV_ATL(B + 0x34, l34) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 2, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); \
                          SET_A(0, A(0) + 2);                                           /*~ move.w (a0)+,2(a1,d4.w) */ \
    QV_ATL(B + 0x38, l38) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                    /*~ addi.w #16,d4 */   \
    QV_ATL(B + 0x3C, l3c) QV_DBCCL(QV_CC_F, 7, B + 0x3C, B + 0x2A, l2a);                /*~ dbf d7,-18 */      \
    QV_ATL(B + 0x40, l40) qv_tst<uint16_t>(c, DW(6));                                   /*~ tst.w d6 */        \
    QV_ATL(B + 0x42, l42) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x42, B + 0x52, l52);      /*~ bmi.s +16 */       \
    /* step: K + 1 records cleared */                                                                          \
    QV_ATL(B + 0x44, l44) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), 0); /*~ move.w #0,4(a1,d4.w) */ \
    QV_ATL(B + 0x4A, l4a) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                    /*~ addi.w #16,d4 */   \
    QV_ATL(B + 0x4E, l4e) QV_DBCCL(QV_CC_F, 6, B + 0x4E, B + 0x44, l44);                /*~ dbf d6,-10 */
#define DEMO_OBJECTS_CASES(B)                                                                                     \
    B + 0x00, B + 0x06, B + 0x0A, B + 0x0E, B + 0x12, B + 0x14, B + 0x1A, B + 0x1C, B + 0x20, B + 0x24, B + 0x26, \
        B + 0x2A, B + 0x30, B + 0x34, B + 0x38, B + 0x3C, B + 0x40, B + 0x42, B + 0x44, B + 0x4A, B + 0x4E, B + 0x52

// Block A: the selector test; the object table follows at +0x68.
template <const base_desc& K>
uint32_t master_demo_objects_init_sel(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_OBJECTS_BODY(B, B + 0x68)
    // step: selector 0 leaves the fourth record off
    QV_ATL(B + 0x52, l52) qv_cmpi_at<uint16_t>(rt, 0, SELECTOR);                        /*~ cmpi.w #0,$101016 */
    QV_ATL(B + 0x5A, l5a) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x5A, B + 0x66, l66);      /*~ bne.s +12 */
    QV_ATL(B + 0x5C, l5c) SET_DW(4, qv_move<uint16_t>(c, 48));                          /*~ move.w #48,d4 */
    QV_ATL(B + 0x60, l60) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), 0); /*~ move.w #0,4(a1,d4.w) */
    QV_ATL(B + 0x66, l66) QV_RTS(B + 0x66);                                             // rts
    QV_END((master_demo_objects_init_sel<K>))
}
template <const base_desc& K>
constexpr uint32_t objects_sel_cases[] = {DEMO_OBJECTS_CASES(K.base), K.base + 0x5A, K.base + 0x5C, K.base + 0x60,
                                          K.base + 0x66};

// Blocks B and C: no selector test; the object table follows at +0x54.
template <const base_desc& K>
uint32_t master_demo_objects_init_plain(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_OBJECTS_BODY(B, B + 0x54)
    QV_ATL(B + 0x52, l52) QV_RTS(B + 0x52);                                             // rts
    QV_END((master_demo_objects_init_plain<K>))
}
template <const base_desc& K>
constexpr uint32_t objects_plain_cases[] = {DEMO_OBJECTS_CASES(K.base)};
#undef DEMO_OBJECTS_BODY
#undef DEMO_OBJECTS_CASES

constexpr base_desc record_a{0x03CE26}, record_b{0x040126}, record_c{0x04167E};
constexpr base_desc bonus_a{0x03CE90}, bonus_b{0x040190}, bonus_c{0x0416E8}, bonus_e{0x03EC02};
constexpr base_desc items_a{0x03CE72}, items_b{0x040172}, items_c{0x0416CA}, items_e{0x03EBE4};
constexpr markers_desc markers_a{0x03D560, true, SELECTOR, 0}, markers_b{0x040824, false, 0, 0},
    markers_c{0x041D7C, true, SELECTOR_BC, 8}, markers_e{0x03F282, true, SELECTOR, 0};
constexpr base_desc objects_a{0x03D9B6}, objects_b{0x040C7E}, objects_c{0x0421EA};

}  // namespace

extern const qv_fn_desc master_demo_scene_fns[] = {
    DEMO_COPY("master_demo_record_init", demo_record_init, demo_record_init_cases, record_a, 0x03CE70, 12),
    DEMO_COPY("master_demo_record_init_b", demo_record_init, demo_record_init_cases, record_b, 0x040170, 12),
    DEMO_COPY("master_demo_record_init_c", demo_record_init, demo_record_init_cases, record_c, 0x0416C8, 12),
    DEMO_COPY("master_demo_906400_clear", demo_clear_906400, demo_clear_906400_cases, bonus_a, 0x03CEB4, 8),
    DEMO_COPY("master_demo_906400_clear_b", demo_clear_906400, demo_clear_906400_cases, bonus_b, 0x0401B4, 8),
    DEMO_COPY("master_demo_906400_clear_c", demo_clear_906400, demo_clear_906400_cases, bonus_c, 0x04170C, 8),
    DEMO_COPY("master_demo_906400_clear_e", demo_clear_906400, demo_clear_906400_cases, bonus_e, 0x03EC26, 8),
    DEMO_COPY("master_demo_906000_clear", demo_clear_906000, demo_clear_906000_cases, items_a, 0x03CE8E, 7),
    DEMO_COPY("master_demo_906000_clear_b", demo_clear_906000, demo_clear_906000_cases, items_b, 0x04018E, 7),
    DEMO_COPY("master_demo_906000_clear_c", demo_clear_906000, demo_clear_906000_cases, items_c, 0x0416E6, 7),
    DEMO_COPY("master_demo_906000_clear_e", demo_clear_906000, demo_clear_906000_cases, items_e, 0x03EC00, 7),
    DEMO_COPY("master_demo_markers", demo_markers_sel, demo_markers_sel_cases, markers_a, 0x03D5C2, 23),
    DEMO_COPY("master_demo_markers_b", demo_markers_plain, demo_markers_plain_cases, markers_b, 0x040872, 19),
    DEMO_COPY("master_demo_markers_c", demo_markers_sel, demo_markers_sel_cases, markers_c, 0x041DDE, 23),
    DEMO_COPY("master_demo_markers_e", demo_markers_sel, demo_markers_sel_cases, markers_e, 0x03F2E4, 23),
    DEMO_COPY("master_demo_objects_init", master_demo_objects_init_sel, objects_sel_cases, objects_a, 0x03DA1C, 26),
    DEMO_COPY("master_demo_objects_init_b", master_demo_objects_init_plain, objects_plain_cases, objects_b, 0x040CD0, 22),
    DEMO_COPY("master_demo_objects_init_c", master_demo_objects_init_plain, objects_plain_cases, objects_c, 0x04223C, 22),
};
extern const uint32_t master_demo_scene_fns_n = std::size(master_demo_scene_fns);
