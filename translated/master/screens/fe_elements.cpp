// The front-end 3D elements: single type-1 objects put into the DSP object
// list (1, model, 0, x, y, z, three rotation longs of master_lookup_long,
// 0), each followed by the end word 0xFFFF at the new position that the
// list pointer 0x100824 is left on.
//
// - The five puts share one body: the table object (model 194 group), the
//   two choice slots, the moving object of the screen 0x0081FA and the
//   model-193 object whose x and y both come from D1.
// - master_fe_table_objects: thirteen model-194 objects at the positions of
//   the ROM table 0x00536A.
// - master_fe_slots_draw_a / _b: the own choice in slot A (cabinet 0) or B
//   (cabinet 1) and, when 0x901EC8 is set, the other cabinet's choice in the
//   other slot; models and heights from the ROM table 0x005C12 by the low
//   four bits of the choice. Draw a's function begins with the two longs of
//   the slot jump table 0x005B52, run as the instructions they decode to.
// - The choice table 0x005C12 itself, run as code up to 0x005C2A.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t list_ptr = 0x100824;      // master_dsp_list_ptr
constexpr uint32_t lookup_long = 0x02A220;   // master_lookup_long
constexpr uint32_t slot_a_put = 0x005C2A;
constexpr uint32_t slot_b_put = 0x005C84;
constexpr uint32_t choice_table = 0x005C12;  // master_fe_choice_table: (model, y) by choice AND 15

// ---- the put body -----------------------------------------------------------------------

// Where a field of an entry comes from, with the size of its move.
enum put_src : uint8_t {
    IMM,   // #imm: move.w #v,(a2)+ / move.w #v,d0      4 bytes
    ABS,   // a word of RAM: move.w $v.l,(a2)+ / ,d0    6 bytes
    A6I,   // (a6)+: move.w (a6)+,(a2)+                 2 bytes
    D1W,   // d1: move.w d1,(a2)+                       2 bytes
};
struct put_field {
    put_src src;
    uint32_t v;
};
constexpr uint32_t src_size(put_src s) { return s == IMM ? 4 : s == ABS ? 6 : 2; }

struct put_desc {
    uint32_t entry;
    uint32_t a6;   // 0: no pointer; else lea <a6>.l,a6 second
    put_field model, x, y, z, r1, r2, r3;
};
constexpr put_desc table_object_put{0x005312, 0, {ABS, 0x10C078}, {ABS, 0x10C07A}, {ABS, 0x10C07C},
                                    {IMM, 1280}, {IMM, 0}, {IMM, 0x8000}, {IMM, 0xEAAB}};
constexpr put_desc slot_a{0x005C2A, 0x10C0A4, {ABS, 0x10C0AC}, {A6I, 0}, {ABS, 0x10C0B0},
                          {A6I, 0}, {IMM, 0}, {ABS, 0x10C080}, {IMM, 0}};
constexpr put_desc slot_b{0x005C84, 0x10C0A8, {ABS, 0x10C0AE}, {A6I, 0}, {ABS, 0x10C0B2},
                          {A6I, 0}, {IMM, 0}, {ABS, 0x10C082}, {IMM, 0}};
constexpr put_desc moving_object{0x0082BA, 0, {ABS, 0x10C1FC}, {ABS, 0x10C1D6}, {ABS, 0x10C1DA},
                                 {IMM, 224}, {IMM, 0}, {IMM, 0}, {IMM, 0}};
constexpr put_desc model193{0x008312, 0, {IMM, 193}, {D1W, 0}, {D1W, 0},
                            {IMM, 512}, {IMM, 0}, {IMM, 0x8000}, {IMM, 0xE650}};

// The addresses of the instructions of one put.
//   movea.l $100824.l,a2 | lea <a6>.l,a6 | move.w #1,(a2)+ | model | move.w #0,(a2)+ | x | y | z |
//   3 x (move.w <angle>,d0 | jsr $02A220.l | move.l d0,(a2)+) | move.w #0,(a2)+ |
//   move.w #$FFFF,(a2) | move.l a2,$100824.l | rts
template <const put_desc& K>
struct put_at {
    static constexpr uint32_t lea = K.entry + 6;
    static constexpr uint32_t one = lea + (K.a6 ? 6 : 0);
    static constexpr uint32_t model = one + 4;
    static constexpr uint32_t zero = model + src_size(K.model.src);
    static constexpr uint32_t x = zero + 4;
    static constexpr uint32_t y = x + src_size(K.x.src);
    static constexpr uint32_t z = y + src_size(K.y.src);
    static constexpr uint32_t a1 = z + src_size(K.z.src);
    static constexpr uint32_t j1 = a1 + src_size(K.r1.src);
    static constexpr uint32_t m1 = j1 + 6;
    static constexpr uint32_t a2 = m1 + 2;
    static constexpr uint32_t j2 = a2 + src_size(K.r2.src);
    static constexpr uint32_t m2 = j2 + 6;
    static constexpr uint32_t a3 = m2 + 2;
    static constexpr uint32_t j3 = a3 + src_size(K.r3.src);
    static constexpr uint32_t m3 = j3 + 6;
    static constexpr uint32_t last = m3 + 2;
    static constexpr uint32_t mark = last + 4;
    static constexpr uint32_t store = mark + 4;
    static constexpr uint32_t rts = store + 6;
};
static_assert(put_at<table_object_put>::rts == 0x005368 && put_at<slot_a>::rts == 0x005C82);
static_assert(put_at<slot_b>::rts == 0x005CDC && put_at<moving_object>::rts == 0x008310);
static_assert(put_at<model193>::rts == 0x00835E);

// The word a field names (A6 advanced after a (a6)+ read).
inline uint16_t put_value(qv_rt& rt, const put_field& f) {
    qv_cpu& c = *rt.cpu;
    switch (f.src) {
    case IMM: return uint16_t(f.v);
    case ABS: return qv_rd<uint16_t>(rt, f.v);
    case A6I: {
        uint16_t v = qv_rd<uint16_t>(rt, qv_a(c, 6));
        qv_set_a(c, 6, qv_a(c, 6) + 2);
        return v;
    }
    case D1W: return qv_d<uint16_t>(c, 1);
    }
    return 0;
}

}  // namespace

// From move.w #1,(a2)+ to the rts, the same in every put; an entry without
// room in the list (list_room.h) goes on at the end word.
#define FE_PUT_FROM_ONE(K, P)                                                                  \
    QV_ATL(P::one, l_one) QV_LIST_ROOML(2, master_list_room::ENTRY_13, l_mark)                   \
                          qv_move_postinc<uint16_t>(rt, 2, 1); /*~ move.w #1,(a2)+ */ \
    QV_ATL(P::model, l_model) qv_move_postinc<uint16_t>(rt, 2, put_value(rt, K.model)); /*~ move.w <model>,(a2)+ */ \
    QV_ATL(P::zero, l_zero) qv_move_postinc<uint16_t>(rt, 2, 0); /*~ move.w #0,(a2)+ */ \
    QV_ATL(P::x, l_x) qv_move_postinc<uint16_t>(rt, 2, put_value(rt, K.x)); /*~ move.w <x>,(a2)+ */ \
    QV_ATL(P::y, l_y) qv_move_postinc<uint16_t>(rt, 2, put_value(rt, K.y)); /*~ move.w <y>,(a2)+ */ \
    QV_ATL(P::z, l_z) qv_move_postinc<uint16_t>(rt, 2, put_value(rt, K.z)); /*~ move.w <z>,(a2)+ */ \
    QV_ATL(P::a1, l_a1) SET_DW(0, qv_move<uint16_t>(c, put_value(rt, K.r1))); /*~ move.w <angle 1>,d0 */ \
    QV_ATL(P::j1, l_j1) QV_JSR(P::j1, P::m1, lookup_long); /*~ jsr $02A220.l */ \
    QV_ATL(P::m1, l_m1) qv_move_postinc<uint32_t>(rt, 2, D(0)); /*~ move.l d0,(a2)+ */ \
    QV_ATL(P::a2, l_a2) SET_DW(0, qv_move<uint16_t>(c, put_value(rt, K.r2))); /*~ move.w <angle 2>,d0 */ \
    QV_ATL(P::j2, l_j2) QV_JSR(P::j2, P::m2, lookup_long); /*~ jsr $02A220.l */ \
    QV_ATL(P::m2, l_m2) qv_move_postinc<uint32_t>(rt, 2, D(0)); /*~ move.l d0,(a2)+ */ \
    QV_ATL(P::a3, l_a3) SET_DW(0, qv_move<uint16_t>(c, put_value(rt, K.r3))); /*~ move.w <angle 3>,d0 */ \
    QV_ATL(P::j3, l_j3) QV_JSR(P::j3, P::m3, lookup_long); /*~ jsr $02A220.l */ \
    QV_ATL(P::m3, l_m3) qv_move_postinc<uint32_t>(rt, 2, D(0)); /*~ move.l d0,(a2)+ */ \
    QV_ATL(P::last, l_last) qv_move_postinc<uint16_t>(rt, 2, 0); /*~ move.w #0,(a2)+ */ \
    QV_ATL(P::mark, l_mark) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF)); /*~ move.w #$FFFF,(a2) */ \
    QV_ATL(P::store, l_store) qv_wr<uint32_t>(rt, list_ptr, qv_move<uint32_t>(c, A(2))); /*~ move.l a2,$100824.l */ \
    QV_ATL(P::rts, l_rts) QV_RTS(P::rts);   /* rts */

// The puts without a pointer register.
template <const put_desc& K>
uint32_t master_fe_put(uint32_t pc) {
    using P = put_at<K>;
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l_ptr) SET_A(2, qv_rd<uint32_t>(rt, list_ptr));                 /*~ movea.l $100824.l,a2 */
    FE_PUT_FROM_ONE(K, P)
    QV_END((master_fe_put<K>))
}

// The slot puts: x and z through A6 from the slot's position pair.
template <const put_desc& K>
uint32_t master_fe_slot_put(uint32_t pc) {
    using P = put_at<K>;
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l_ptr) SET_A(2, qv_rd<uint32_t>(rt, list_ptr));                 /*~ movea.l $100824.l,a2 */
    QV_ATL(P::lea, l_lea) SET_A(6, K.a6);                                           /*~ lea <slot position>.l,a6 */
    FE_PUT_FROM_ONE(K, P)
    QV_END((master_fe_slot_put<K>))
}

namespace {

template <const put_desc& K>
struct put_cases {
    using P = put_at<K>;
    static constexpr uint32_t all[21] = {K.entry, P::lea,  P::one, P::model, P::zero, P::x,    P::y,
                                         P::z,    P::a1,   P::j1,  P::m1,    P::a2,   P::j2,   P::m2,
                                         P::a3,   P::j3,   P::m3,  P::last,  P::mark, P::store, P::rts};
    static constexpr uint32_t no_lea[20] = {K.entry, P::one, P::model, P::zero, P::x,    P::y,     P::z,
                                            P::a1,   P::j1,  P::m1,    P::a2,   P::j2,   P::m2,    P::a3,
                                            P::j3,   P::m3,  P::last,  P::mark, P::store, P::rts};
};

// ---- the slot draws -------------------------------------------------------------------------

struct slots_desc {
    uint32_t entry;
    uint32_t own_model, own_height, own_put;       // the slot of the own choice
    uint32_t other_model, other_height, other_put; // the slot of the other cabinet's choice
};
constexpr slots_desc slots_a{0x005B5A, 0x10C0AC, 0x10C0B0, slot_a_put, 0x10C0AE, 0x10C0B2, slot_b_put};
constexpr slots_desc slots_b{0x005BB6, 0x10C0AE, 0x10C0B2, slot_b_put, 0x10C0AC, 0x10C0B0, slot_a_put};

}  // namespace

// The body of a slot draw, as a macro so that draw a's function can hold the
// two table longs ahead of it.
#define FE_SLOTS_COPY(K, O, CHOICE, MODEL, HEIGHT)                                                              \
    QV_ATL(K.entry + O, l##O) SET_DW(0, qv_load_at<uint16_t>(rt, CHOICE)); /*~ move.w <choice>.l,d0 */ \
    QV_ATL(K.entry + O + 6, l##O##_6) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0))); /*~ andi.w #$F,d0 */ \
    QV_ATL(K.entry + O + 10, l##O##_10) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */ \
    QV_ATL(K.entry + O + 12, l##O##_12) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */ \
    QV_ATL(K.entry + O + 14, l##O##_14) SET_A(6, choice_table); /*~ lea $005C12.l,a6 */ \
    QV_ATL(K.entry + O + 20, l##O##_20) SET_A(6, qv_ea_idx(A(6), 0, D(0), true)); /*~ lea 0(a6,d0.w),a6 */ \
    QV_ATL(K.entry + O + 24, l##O##_24) /*~ move.w (a6)+,<model>.l */ \
        qv_wr<uint16_t>(rt, MODEL, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));                              \
        SET_A(6, A(6) + 2);                                                                                       \
    QV_ATL(K.entry + O + 30, l##O##_30) /*~ move.w (a6)+,<height>.l */ \
        qv_wr<uint16_t>(rt, HEIGHT, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));                             \
        SET_A(6, A(6) + 2);

#define FE_SLOTS_BODY(K)                                                                                     \
    FE_SLOTS_COPY(K, 0, 0x90200C, K.own_model, K.own_height)                                                 \
    QV_ATL(K.entry + 36, l36) QV_JSR(K.entry + 36, K.entry + 40, K.own_put); /*~ bsr.w <own_put> */ \
    QV_ATL(K.entry + 40, l40) qv_tst_at<uint16_t>(rt, 0x901EC8); /*~ tst.w $901EC8.l */ \
    QV_ATL(K.entry + 46, l46) QV_BCCL(qv_cond(c, QV_CC_EQ), K.entry + 46, K.entry + 90, l90); /*~ beq.w +90 */ \
    FE_SLOTS_COPY(K, 50, 0x90010A, K.other_model, K.other_height)                                            \
    QV_ATL(K.entry + 86, l86) QV_JSR(K.entry + 86, K.entry + 90, K.other_put); /*~ bsr.w <other_put> */ \
    QV_ATL(K.entry + 90, l90) QV_RTS(K.entry + 90);   /* rts */

uint32_t master_fe_slots_draw_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005B5A)
    QV_ROM_AT(0x005B52)
    QV_ROM_AT(0x005B56)
    FE_SLOTS_BODY(slots_a)
    QV_END(master_fe_slots_draw_a)
}

uint32_t master_fe_slots_draw_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005BB6)
    FE_SLOTS_BODY(slots_b)
    QV_END(master_fe_slots_draw_b)
}

uint32_t master_fe_table_objects(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0052EA)
    QV_AT(0x0052EA) SET_A(5, 0x00536A);                                                      /*~ lea $00536A.l,a5 */
    QV_AT(0x0052F0) SET_D(7, qv_moveq(c, 12));                                               /*~ moveq #12,d7 */
    QV_AT(0x0052F2) qv_move_at<uint16_t>(rt, 0x10C078, 194);                                 /*~ move.w #194,$10C078.l */
    QV_AT(0x0052FA) qv_wr<uint16_t>(rt, 0x10C07A, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));  /*~ move.w (a5)+,$10C07A.l */
                    SET_A(5, A(5) + 2);
    QV_AT(0x005300) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));              /*~ move.w (a5)+,d0 */
                    SET_A(5, A(5) + 2);
    QV_AT(0x005302) qv_wr<uint16_t>(rt, 0x10C07C, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$10C07C.l */
    QV_AT(0x005308) QV_JSR(0x005308, 0x00530C, 0x005312);                                    /*~ bsr.w $005312 */
    QV_AT(0x00530C) QV_DBCC(QV_CC_F, 7, 0x00530C, 0x0052F2);                                 /*~ dbf d7,$0052F2 */
    QV_AT(0x005310) QV_RTS(0x005310);                                                        // rts
    QV_END(master_fe_table_objects)
}

namespace {

template <const slots_desc& K>
constexpr uint32_t slots_at[21] = {
    K.entry,      K.entry + 6,  K.entry + 10, K.entry + 12, K.entry + 14, K.entry + 20, K.entry + 24,
    K.entry + 30, K.entry + 36, K.entry + 40, K.entry + 46, K.entry + 50, K.entry + 56, K.entry + 60,
    K.entry + 62, K.entry + 64, K.entry + 70, K.entry + 74, K.entry + 80, K.entry + 86, K.entry + 90,
};
const uint32_t master_fe_slots_draw_a_cases[23] = {
    0x005B52, 0x005B56, 0x005B5A, 0x005B60, 0x005B64, 0x005B66, 0x005B68, 0x005B6E, 0x005B72,
    0x005B78, 0x005B7E, 0x005B82, 0x005B88, 0x005B8C, 0x005B92, 0x005B96, 0x005B98, 0x005B9A,
    0x005BA0, 0x005BA4, 0x005BAA, 0x005BB0, 0x005BB4,
};
static_assert(slots_at<slots_a>[0] == 0x005B5A && slots_at<slots_a>[20] == 0x005BB4);
const uint32_t master_fe_table_objects_cases[] = {
    0x0052EA, 0x0052F0, 0x0052F2, 0x0052FA, 0x005300, 0x005302, 0x005308, 0x00530C, 0x005310,
};

// The choice table 0x005C12, run as code: whatever the ROM holds up to the
// first slot put.
constexpr x68_stretch rows[] = {
    x68_row_until(0x005C12, 0x005C12, 0x005C2A, X68_FALLS_OFF),
};

template <const put_desc& K>
constexpr qv_fn_desc put(const char* name) {
    if constexpr (K.a6 != 0)
        return qv_fn_desc{name, K.entry, put_at<K>::rts, 21, master_fe_slot_put<K>, put_cases<K>::all, 21};
    else
        return qv_fn_desc{name, K.entry, put_at<K>::rts, 20, master_fe_put<K>, put_cases<K>::no_lea, 20};
}

}  // namespace

extern const qv_fn_desc master_fe_elements_fns[] = {
    {"master_fe_table_objects", 0x0052EA, 0x005310, 9, master_fe_table_objects, master_fe_table_objects_cases,
     std::size(master_fe_table_objects_cases)},
    put<table_object_put>("master_fe_table_object_put"),
    {"master_fe_slots_draw_a", 0x005B5A, 0x005BB4, 23, master_fe_slots_draw_a, master_fe_slots_draw_a_cases,
     std::size(master_fe_slots_draw_a_cases)},
    {"master_fe_slots_draw_b", 0x005BB6, 0x005C10, 21, master_fe_slots_draw_b, slots_at<slots_b>, 21},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_fe_choice_table"),
    put<slot_a>("master_fe_slot_a_put"),
    put<slot_b>("master_fe_slot_b_put"),
    put<moving_object>("master_fe_moving_object_put"),
    put<model193>("master_fe_model193_put"),
};
extern const uint32_t master_fe_elements_fns_n = std::size(master_fe_elements_fns);
