// Item lists, the bonus item, the work list at 0x104600 and the static
// scenery, appended to the DSP object list at master_dsp_list_ptr.
//
// The item outputs (master_items 0x906000, twelve of its records;
// master_item_list_b 0x906200, four records; the bonus record 0x906400)
// draw an active record in view (half-angle 0x2500) whose |2dx| + |2dz| is
// below 24000 as a type-1 entry with three constant longs 0x7FFF and the
// final word 2; list B takes its model from master_item_b_models (0x02ED8E)
// by the record's word +8. The bonus output continues the pointer in A3 that
// an item list left and writes nothing at all when it draws nothing.
//
// master_view_list_104600 draws every active record in view (half-angle
// 0x3000), however far, as a type-0 entry of model 151.
//
// master_view_scenery walks the list that master_scenery_table (0x02EFAE)
// names for the shared word 0x901D80, until a zero x: a record with a
// half-angle is drawn when in view or nearer than 1088, and, with or
// without one, nearer than 12288 (squared distance in D2; a record without
// a half-angle tests whatever D2 holds, its low word x - camera x). The
// table's words, held as code, are a data stretch of their own.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/master/display/list_room.h"
#include "translated/master/display/view_steps.h"

namespace {

using namespace view_steps;

constexpr uint32_t ITEMS = 0x906000, ITEMS_B = 0x906200, BONUS = 0x906400, ITEM_B_MODELS = 0x02ED8E;
constexpr uint32_t LIST_104600 = 0x104600, SCENERY_SELECT = 0x901D80, SCENERY_TABLE = 0x02EFAE;

#define REC(d) qv_ea_idx(A(2), d, D(4), true)

// A list's start (7 instructions, E .. E + 28): A2 = BASE, the list pointer,
// D4.w = 0; at the loop head E + 16 an inactive record goes to NEXT, an
// active one loads x and z into D2.w and D3.w.
#define ITEM_LIST_HEAD(E, BASE, NEXT, NEXTL)                                                               \
    QV_ATL((E) + 0, l_h0) SET_A(2, BASE);                                               /*~ lea base,a2 */ \
    QV_ATL((E) + 6, l_h6) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                      /*~ movea.l $100824,a3 */ \
    QV_ATL((E) + 12, l_h12) SET_DW(4, qv_move<uint16_t>(c, 0));                         /*~ move.w #0,d4 */ \
    QV_ATL((E) + 16, l_loop) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(4)))); /*~ move.w 4(a2,d4.w),d0 */ \
    QV_ATL((E) + 20, l_h20) QV_BCCL(qv_cond(c, QV_CC_EQ), (E) + 20, NEXT, NEXTL);       /*~ beq.w next */  \
    QV_ATL((E) + 24, l_h24) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(0)))); /*~ move.w 0(a2,d4.w),d2 */ \
    QV_ATL((E) + 28, l_h28) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(2)))); /*~ move.w 2(a2,d4.w),d3 */

// The entry after its model word (9 instructions, M .. M + 26): 0, X, camera
// y, Z, the long 0x7FFF three times (in D1), the final word 2.
#define ITEM_ENTRY_TAIL(M)                                                                                 \
    QV_ATL((M) + 0, l_t0) qv_move_postinc<uint16_t>(rt, 3, 0);                          /*~ move.w #0,(a3)+ */ \
    QV_ATL((M) + 4, l_t4) qv_move_postinc<uint16_t>(rt, 3, DW(6));                      /*~ move.w d6,(a3)+ */ \
    QV_ATL((M) + 6, l_t6) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, CAM_Y)); /*~ move.w $100B08,(a3)+ */ \
    QV_ATL((M) + 12, l_t12) qv_move_postinc<uint16_t>(rt, 3, DW(7));                    /*~ move.w d7,(a3)+ */ \
    QV_ATL((M) + 14, l_t14) SET_D(1, qv_move<uint32_t>(c, 0x00007FFF));                 /*~ move.l #$7FFF,d1 */ \
    QV_ATL((M) + 20, l_t20) qv_move_postinc<uint32_t>(rt, 3, D(1));                     /*~ move.l d1,(a3)+ */ \
    QV_ATL((M) + 22, l_t22) qv_move_postinc<uint32_t>(rt, 3, D(1));                     /*~ move.l d1,(a3)+ */ \
    QV_ATL((M) + 24, l_t24) qv_move_postinc<uint32_t>(rt, 3, D(1));                     /*~ move.l d1,(a3)+ */ \
    QV_ATL((M) + 26, l_t26) qv_move_postinc<uint16_t>(rt, 3, 2);                        /*~ move.w #2,(a3)+ */

// A list's loop step and close (6 instructions, N .. N + 22).
#define ITEM_LIST_NEXT(N, BOUND, E)                                                                        \
    QV_ATL((N) + 0, l_next) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                  /*~ addi.w #16,d4 */ \
    QV_ATL((N) + 4, l_n4) qv_cmp<uint16_t>(c, BOUND, DW(4));                            /*~ cmpi.w #bound,d4 */ \
    QV_ATL((N) + 8, l_n8) QV_BCCL(qv_cond(c, QV_CC_CS), (N) + 8, (E) + 16, l_loop);     /*~ bcs.w loop */  \
    QV_LIST_CLOSE((N) + 12, l_close)

// master_view_list_906000: twelve records, model 134.
uint32_t master_view_list_906000(uint32_t pc) {
    constexpr uint32_t E = 0x02EBFA, V = E + 32, W = V + 102, N = W + 38;
    QV_BEGIN(qvm_rt, E)
    // step: the list, then per record: active, x and z
    ITEM_LIST_HEAD(E, ITEMS, N, l_next)
    // step: view test, doubled position, distance test
    QV_VIEW_NEAR(V, N, l_next, l_vn)
    // step: the entry
    QV_ATL(W + 0, l_w0) QV_LIST_ROOML(3, master_list_room::ENTRY_13, l_next)
                        qv_move_postinc<uint16_t>(rt, 3, 1);                            /*~ move.w #1,(a3)+ */
    QV_ATL(W + 4, l_w4) qv_move_postinc<uint16_t>(rt, 3, 134);                          /*~ move.w #134,(a3)+ */
    ITEM_ENTRY_TAIL(W + 8)
    // step: next record; close the list
    ITEM_LIST_NEXT(N, 0x00C0, E)
    QV_END(master_view_list_906000)
}

// master_view_list_906200: four records, the model from master_item_b_models
// by the record's word +8.
uint32_t master_view_list_906200(uint32_t pc) {
    constexpr uint32_t E = 0x02ECBE, V = E + 32, W = V + 102, N = W + 50;
    QV_BEGIN(qvm_rt, E)
    // step: the list, then per record: active, x and z
    ITEM_LIST_HEAD(E, ITEMS_B, N, l_next)
    // step: view test, doubled position, distance test
    QV_VIEW_NEAR(V, N, l_next, l_vn)
    // step: the entry, its model by the record's index
    QV_ATL(W + 0, l_w0) QV_LIST_ROOML(3, master_list_room::ENTRY_13, l_next)
                        qv_move_postinc<uint16_t>(rt, 3, 1);                            /*~ move.w #1,(a3)+ */
    QV_ATL(W + 4, l_w4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(8))));   /*~ move.w 8(a2,d4.w),d0 */
    QV_ATL(W + 8, l_w8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                   /*~ add.w d0,d0 */
    QV_ATL(W + 10, l_w10) SET_A(0, ITEM_B_MODELS);                                      /*~ lea $2ED8E(pc),a0 */
    QV_ATL(W + 14, l_w14)                                                               /*~ nop */
    QV_ATL(W + 16, l_w16)
    qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                        /*~ move.w 0(a0,d0.w),(a3)+ */
    ITEM_ENTRY_TAIL(W + 20)
    // step: next record; close the list
    ITEM_LIST_NEXT(N, 0x0040, E)
    QV_END(master_view_list_906200)
}

// master_view_single_906400: the bonus record, at the pointer in A3; returns
// at once when it draws nothing.
uint32_t master_view_single_906400(uint32_t pc) {
    constexpr uint32_t E = 0x02ED9E, V = E + 22, W = V + 102, R = W + 48;
    QV_BEGIN(qvm_rt, E)
    // step: active, x and z
    QV_ATL(E + 0, l_s0) SET_DW(0, qv_load_at<uint16_t>(rt, BONUS));                     /*~ move.w $906400,d0 */
    QV_ATL(E + 6, l_s6) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 6, R, l_rts);                 /*~ beq.w rts */
    QV_ATL(E + 10, l_s10) SET_DW(2, qv_load_at<uint16_t>(rt, BONUS + 2));               /*~ move.w $906402,d2 */
    QV_ATL(E + 16, l_s16) SET_DW(3, qv_load_at<uint16_t>(rt, BONUS + 4));               /*~ move.w $906404,d3 */
    // step: view test, doubled position, distance test
    QV_VIEW_NEAR(V, R, l_rts, l_vn)
    // step: the entry, then the end word and the pointer
    QV_ATL(W + 0, l_w0) QV_LIST_ROOML(3, master_list_room::ENTRY_13, l_c0)
                        qv_move_postinc<uint16_t>(rt, 3, 1);                            /*~ move.w #1,(a3)+ */
    QV_ATL(W + 4, l_w4) qv_move_postinc<uint16_t>(rt, 3, 135);                          /*~ move.w #135,(a3)+ */
    ITEM_ENTRY_TAIL(W + 8)
    QV_ATL(W + 38, l_c0) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));       /*~ move.w #$FFFF,(a3) */
    QV_ATL(W + 42, l_c4) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));     /*~ move.l a3,$100824 */
    QV_ATL(R, l_rts) QV_RTS(R);                                                         // rts
    QV_END(master_view_single_906400)
}

#undef ITEM_LIST_HEAD
#undef ITEM_ENTRY_TAIL
#undef ITEM_LIST_NEXT

// The case addresses of the shared steps.
constexpr uint32_t near_offsets[] = {0,  2,  8,  10, 16, 22, 28, 30, 32, 36, 40, 42, 44, 46, 48, 54, 56,
                                     58, 60, 62, 64, 66, 68, 70, 72, 74, 80, 82, 84, 86, 88, 90, 92, 98};
constexpr uint32_t tail_offsets[] = {0, 4, 6, 12, 14, 20, 22, 24, 26};
template <size_t N>
struct case_list {
    uint32_t a[N];
};
// A list output: head, view and distance, the entry's first words at W, its
// tail at M, loop step and close at M + 30.
template <size_t N>
constexpr case_list<N> item_list_cases(uint32_t e, const uint32_t (&w)[N - 56], uint32_t w_base) {
    case_list<N> r{};
    size_t n = 0;
    for (uint32_t o : {0u, 6u, 12u, 16u, 20u, 24u, 28u}) r.a[n++] = e + o;
    for (uint32_t o : near_offsets) r.a[n++] = e + 32 + o;
    for (uint32_t o : w) r.a[n++] = w_base + o;
    const uint32_t m = w_base + w[N - 57] + 4;   // the model word's move is 4 bytes
    for (uint32_t o : tail_offsets) r.a[n++] = m + o;
    for (uint32_t o : {0u, 4u, 8u, 12u, 16u, 22u}) r.a[n++] = m + 30 + o;
    return r;
}
constexpr uint32_t w_a[] = {0, 4};
constexpr uint32_t w_b[] = {0, 4, 8, 10, 14, 16};
constexpr auto list_906000_cases = item_list_cases<58>(0x02EBFA, w_a, 0x02EBFA + 134);
constexpr auto list_906200_cases = item_list_cases<62>(0x02ECBE, w_b, 0x02ECBE + 134);
static_assert(list_906000_cases.a[57] == 0x02ECBC && list_906200_cases.a[61] == 0x02ED8C);
constexpr case_list<52> single_906400_cases = [] {
    case_list<52> r{};
    size_t n = 0;
    constexpr uint32_t e = 0x02ED9E, w = e + 124;
    for (uint32_t o : {0u, 6u, 10u, 16u}) r.a[n++] = e + o;
    for (uint32_t o : near_offsets) r.a[n++] = e + 22 + o;
    for (uint32_t o : {0u, 4u}) r.a[n++] = w + o;
    for (uint32_t o : tail_offsets) r.a[n++] = w + 8 + o;
    for (uint32_t o : {38u, 42u, 48u}) r.a[n++] = w + o;
    return r;
}();
static_assert(single_906400_cases.a[51] == 0x02EE4A);

// master_view_list_104600: sixteen records, model 151, half-angle 0x3000, no
// distance test.
uint32_t master_view_list_104600(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02EE4C)
    // step: the list, doubled camera x and z, D4.w = 0
    QV_AT(0x02EE4C) SET_A(2, LIST_104600);                                              /*~ lea $104600,a2 */
    QV_AT(0x02EE52) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                            /*~ movea.l $100824,a3 */
    QV_CAMERA_DOUBLED(0x02EE58, l_cam)
    QV_AT(0x02EE6C) SET_DW(4, qv_clr<uint16_t>(c));                                     /*~ clr.w d4 */
    // step: an active record's x and z, and the view test
    QV_AT(0x02EE6E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(4))));       /*~ move.w 4(a2,d4.w),d0 */
    QV_AT(0x02EE72) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02EE72, 0x02EED6);                   /*~ beq.w $2EED6 */
    QV_AT(0x02EE76) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(0))));       /*~ move.w 0(a2,d4.w),d6 */
    QV_AT(0x02EE7A) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(2))));       /*~ move.w 2(a2,d4.w),d7 */
    QV_VIEW_TEST(0x02EE7E, 6, 7, 0x3000, 0x02EED6, L_0x02EED6, l_vt)
    // step: X and Z
    QV_AT(0x02EEA6) SET_D(0, qv_moveq(c, 0));                                           /*~ moveq #0,d0 */
    QV_AT(0x02EEA8) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                             /*~ move.w d6,d0 */
    QV_AT(0x02EEAA) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                          /*~ add.l d0,d0 */
    QV_AT(0x02EEAC) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));                          /*~ sub.l d2,d0 */
    QV_AT(0x02EEAE) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d6 */
    QV_AT(0x02EEB0) SET_D(1, qv_moveq(c, 0));                                           /*~ moveq #0,d1 */
    QV_AT(0x02EEB2) SET_DW(1, qv_move<uint16_t>(c, DW(7)));                             /*~ move.w d7,d1 */
    QV_AT(0x02EEB4) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                          /*~ add.l d1,d1 */
    QV_AT(0x02EEB6) SET_D(1, qv_sub<uint32_t>(c, D(3), D(1)));                          /*~ sub.l d3,d1 */
    QV_AT(0x02EEB8) SET_D(1, qv_neg<uint32_t>(c, D(1)));                                /*~ neg.l d1 */
    QV_AT(0x02EEBA) SET_D(7, qv_move<uint32_t>(c, D(1)));                               /*~ move.l d1,d7 */
    QV_AT(0x02EEBC) SET_DW(1, qv_move<uint16_t>(c, 151));                               /*~ move.w #151,d1 */
    // step: the type-0 entry
    QV_AT(0x02EEC0) QV_LIST_ROOM(3, master_list_room::ENTRY_0, 0x02EED6)
                    qv_move_postinc<uint16_t>(rt, 3, 0);                                /*~ move.w #0,(a3)+ */
    QV_AT(0x02EEC4) qv_move_postinc<uint16_t>(rt, 3, DW(1));                            /*~ move.w d1,(a3)+ */
    QV_AT(0x02EEC6) qv_move_postinc<uint16_t>(rt, 3, 0);                                /*~ move.w #0,(a3)+ */
    QV_AT(0x02EECA) qv_move_postinc<uint16_t>(rt, 3, DW(6));                            /*~ move.w d6,(a3)+ */
    QV_AT(0x02EECC) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_Y));                         /*~ move.w $100B08,d1 */
    QV_AT(0x02EED2) qv_move_postinc<uint16_t>(rt, 3, DW(1));                            /*~ move.w d1,(a3)+ */
    QV_AT(0x02EED4) qv_move_postinc<uint16_t>(rt, 3, DW(7));                            /*~ move.w d7,(a3)+ */
    // step: next record; close the list
    QV_AT(0x02EED6) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                          /*~ addi.w #16,d4 */
    QV_AT(0x02EEDA) qv_cmp<uint16_t>(c, 0x0100, DW(4));                                 /*~ cmpi.w #$100,d4 */
    QV_AT(0x02EEDE) QV_BCC(qv_cond(c, QV_CC_CS), 0x02EEDE, 0x02EE6E);                   /*~ bcs.w $2EE6E */
    QV_LIST_CLOSE(0x02EEE2, l_close)
    QV_END(master_view_list_104600)
}
const uint32_t list_104600_cases[] = {
    0x02EE4C, 0x02EE52, 0x02EE58, 0x02EE5A, 0x02EE60, 0x02EE62, 0x02EE64, 0x02EE6A, 0x02EE6C, 0x02EE6E,
    0x02EE72, 0x02EE76, 0x02EE7A, 0x02EE7E, 0x02EE80, 0x02EE86, 0x02EE88, 0x02EE8E, 0x02EE94, 0x02EE9A,
    0x02EE9C, 0x02EE9E, 0x02EEA2, 0x02EEA6, 0x02EEA8, 0x02EEAA, 0x02EEAC, 0x02EEAE, 0x02EEB0, 0x02EEB2,
    0x02EEB4, 0x02EEB6, 0x02EEB8, 0x02EEBA, 0x02EEBC, 0x02EEC0, 0x02EEC4, 0x02EEC6, 0x02EECA, 0x02EECC,
    0x02EED2, 0x02EED4, 0x02EED6, 0x02EEDA, 0x02EEDE, 0x02EEE2, 0x02EEE6, 0x02EEEC};

#define SCN(d) qv_ea_disp(A(2), d)

uint32_t master_view_scenery(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02EEEE)
    // step: the scenery list that 0x901D80 selects, the list pointer
    QV_AT(0x02EEEE) SET_A(2, SCENERY_TABLE);                                            /*~ lea $2EFAE(pc),a2 */
    QV_AT(0x02EEF2)                                                                     /*~ nop */
    QV_AT(0x02EEF4) SET_DW(0, qv_load_at<uint16_t>(rt, SCENERY_SELECT));                /*~ move.w $901D80,d0 */
    QV_AT(0x02EEFA) SET_A(2, qv_rd<uint32_t>(rt, qv_ea_idx(A(2), 0, D(0), true)));      /*~ movea.l 0(a2,d0.w),a2 */
    QV_AT(0x02EEFE) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                            /*~ movea.l $100824,a3 */
    // step: a record; x 0 ends the list
    QV_AT(0x02EF04) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));         /*~ move.w (a2),d2 */
    QV_AT(0x02EF06) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x02EF06, 0x02EFA2, l_close_e0);       /*~ beq.w $2EFA2 */
    QV_AT(0x02EF0A) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SCN(2))));       /*~ move.w 2(a2),d3 */
    QV_AT(0x02EF0E) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(2)));  /*~ sub.w $100B06,d2 */
    QV_AT(0x02EF14) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(3)));  /*~ sub.w $100B0A,d3 */
    QV_AT(0x02EF1A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, SCN(6)));                   /*~ tst.w 6(a2) */
    QV_AT(0x02EF1E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02EF1E, 0x02EF4E);                   /*~ beq.w $2EF4E */
    // step: squared distance, then the view test with the record's half-angle
    QV_AT(0x02EF22) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                             /*~ move.w d2,d0 */
    QV_AT(0x02EF24) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                             /*~ move.w d3,d1 */
    QV_AT(0x02EF26) SET_D(2, qv_muls(c, DW(2), DW(2)));                                 /*~ muls d2,d2 */
    QV_AT(0x02EF28) SET_D(3, qv_muls(c, DW(3), DW(3)));                                 /*~ muls d3,d3 */
    QV_AT(0x02EF2A) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                          /*~ add.l d3,d2 */
    QV_AT(0x02EF2C) QV_JSR(0x02EF2C, 0x02EF32, ATAN2);                                  /*~ jsr $2A0B4 */
    QV_AT(0x02EF32) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_HEADING), DW(0)));  /*~ sub.w $100B02,d0 */
    QV_AT(0x02EF38) QV_BCC(qv_cond(c, QV_CC_PL), 0x02EF38, 0x02EF3C);                   /*~ bpl.s $2EF3C */
    QV_AT(0x02EF3A) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                              /*~ neg.w d0 */
    QV_AT(0x02EF3C) qv_cmp<uint16_t>(c, uint16_t(wide_cull_angle(qv_rd<uint16_t>(rt, SCN(6)))), DW(0));
                                                                                        /*~ cmp.w 6(a2),d0 */
    QV_AT(0x02EF40) QV_BCC(qv_cond(c, QV_CC_CS), 0x02EF40, 0x02EF4E);                   /*~ bcs.w $2EF4E */
    QV_AT(0x02EF44) qv_cmp<uint32_t>(c, 0x00121000, D(2));                              /*~ cmpi.l #$121000,d2 */
    QV_AT(0x02EF4A) QV_BCC(qv_cond(c, QV_CC_CC), 0x02EF4A, 0x02EF9C);                   /*~ bcc.w $2EF9C */
    // step: the far test
    QV_AT(0x02EF4E) qv_cmp<uint32_t>(c, 0x09000000, D(2));                              /*~ cmpi.l #$9000000,d2 */
    QV_AT(0x02EF54) QV_BCC(qv_cond(c, QV_CC_CC), 0x02EF54, 0x02EF9C);                   /*~ bcc.w $2EF9C */
    // step: drawn: the type-0 entry with the record's model
    QV_AT(0x02EF58) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));         /*~ move.w (a2),d2 */
    QV_AT(0x02EF5A) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SCN(2))));       /*~ move.w 2(a2),d3 */
    QV_REL_X(0x02EF5E, l_rel)
    QV_REL_Z(0x02EF72, l_rel)
    QV_AT(0x02EF86) QV_LIST_ROOM(3, master_list_room::ENTRY_0, 0x02EF9C)
                    qv_move_postinc<uint16_t>(rt, 3, 0);                                /*~ move.w #0,(a3)+ */
    QV_AT(0x02EF8A) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, SCN(4)));      /*~ move.w 4(a2),(a3)+ */
    QV_AT(0x02EF8E) qv_move_postinc<uint16_t>(rt, 3, 0);                                /*~ move.w #0,(a3)+ */
    QV_AT(0x02EF92) qv_move_postinc<uint16_t>(rt, 3, DW(6));                            /*~ move.w d6,(a3)+ */
    QV_AT(0x02EF94) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, CAM_Y));       /*~ move.w $100B08,(a3)+ */
    QV_AT(0x02EF9A) qv_move_postinc<uint16_t>(rt, 3, DW(7));                            /*~ move.w d7,(a3)+ */
    // step: next record
    QV_AT(0x02EF9C) SET_A(2, A(2) + 8);                                                 /*~ addq.l #8,a2 */
    QV_AT(0x02EF9E) QV_GOTO(0x02EF9E, 0x02EF04);                                        /*~ bra.w $2EF04 */
    // step: close the list
    QV_LIST_CLOSE(0x02EFA2, l_close)
    QV_END(master_view_scenery)
}
const uint32_t scenery_cases[] = {
    0x02EEEE, 0x02EEF2, 0x02EEF4, 0x02EEFA, 0x02EEFE, 0x02EF04, 0x02EF06, 0x02EF0A, 0x02EF0E, 0x02EF14,
    0x02EF1A, 0x02EF1E, 0x02EF22, 0x02EF24, 0x02EF26, 0x02EF28, 0x02EF2A, 0x02EF2C, 0x02EF32, 0x02EF38,
    0x02EF3A, 0x02EF3C, 0x02EF40, 0x02EF44, 0x02EF4A, 0x02EF4E, 0x02EF54, 0x02EF58, 0x02EF5A, 0x02EF5E,
    0x02EF60, 0x02EF62, 0x02EF64, 0x02EF66, 0x02EF6C, 0x02EF6E, 0x02EF70, 0x02EF72, 0x02EF74, 0x02EF76,
    0x02EF78, 0x02EF7A, 0x02EF80, 0x02EF82, 0x02EF84, 0x02EF86, 0x02EF8A, 0x02EF8E, 0x02EF92, 0x02EF94,
    0x02EF9A, 0x02EF9C, 0x02EF9E, 0x02EFA2, 0x02EFA6, 0x02EFAC};

#undef SCN
#undef REC

// master_scenery_table's words held as code: 16 instructions ending in a
// branch on V; falling through it runs off the stretch.
constexpr x68_stretch rows[] = {
    x68_row(0x02EFAE, 0x02EFAE, 0x02EFE8, 16, X68_FALLS_OFF, 0x02EFEC),
};

}  // namespace

extern const qv_fn_desc master_scenery_fns[] = {
    {"master_view_list_906000", 0x02EBFA, 0x02ECBC, 58, master_view_list_906000, list_906000_cases.a,
     std::size(list_906000_cases.a)},
    {"master_view_list_906200", 0x02ECBE, 0x02ED8C, 62, master_view_list_906200, list_906200_cases.a,
     std::size(list_906200_cases.a)},
    {"master_view_single_906400", 0x02ED9E, 0x02EE4A, 52, master_view_single_906400, single_906400_cases.a,
     std::size(single_906400_cases.a)},
    {"master_view_list_104600", 0x02EE4C, 0x02EEEC, 48, master_view_list_104600, list_104600_cases,
     std::size(list_104600_cases)},
    {"master_view_scenery", 0x02EEEE, 0x02EFAC, 56, master_view_scenery, scenery_cases, std::size(scenery_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_scenery_table_data"),
};
extern const uint32_t master_scenery_fns_n = std::size(master_scenery_fns);
