// View-space points and the rotation of a vector by the view matrix.
//
// A relative-vector routine forms the vector from the camera (0x900808,
// 0x90080A, 0x90080C) to a point in the rotation input words 0x107006-
// 0x10700A: x and z differences doubled (z then negated in memory), y plus
// the camera's y plus 50 (added in memory). Point P negates its y word first;
// the object records (0x904000 plus the sign-extended offset word 0x107580,
// or 0x900A10) also publish vx, vz and the record's heading less P's heading
// for the radar. `slave_rotate3` multiplies the vector by the view matrix
// (0x902600, 1.15 words), each product rounded half up to its upper word
// without doubling, row 1 negated, into 0x107040-0x107044. A view point runs
// its vector routine and the rotation and copies the result into its slot.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t CAM_X = 0x900808, CAM_Y = 0x90080A, CAM_Z = 0x90080C, P_HEADING = 0x900806;
constexpr uint32_t VX = 0x107006, VY = 0x107008, VZ = 0x10700A;
constexpr uint32_t OUT_X = 0x107040, OUT_Y = 0x107042, OUT_Z = 0x107044;
constexpr uint32_t RECORDS = 0x904000, RADAR_VX = 0x901AB0, RADAR_VZ = 0x901AD0, RADAR_HEADING = 0x901AE0;
constexpr uint32_t VIEW_MATRIX = 0x902600;
constexpr uint32_t ROTATE3 = 0x01AD16;

// ---- relative vectors ---------------------------------------------------------------

struct vec_desc {
    uint32_t entry;
    bool record;   // an object record (x +0, z +2, y +8, heading +10) at the offset word
    bool neg_y;    // the y word negated first (point P)
    uint32_t x, y, z;   // the point's words (record: the offset word in x)
};
constexpr vec_desc vec_p{0x01A830, false, true, 0x900800, 0x900802, 0x900804};
constexpr vec_desc vec_r{0x01A8AA, true, false, 0x107580, 0, 0};
constexpr vec_desc vec_t{0x01A94C, true, false, 0x900A10, 0, 0};
constexpr vec_desc vec_e1{0x01A9EE, false, false, 0x900E10, 0x900E12, 0x900E14};
constexpr vec_desc vec_e2{0x01AA66, false, false, 0x900E20, 0x900E22, 0x900E24};

// Where each step starts (bytes from the entry): a record's head is 12
// bytes, its coordinate loads 4 (indexed) rather than 6, and it adds its
// radar copies (10 bytes each) and the heading step (16 bytes).
struct vec_layout {
    uint32_t load, x0, y0, y1, z0, h0, rts;
};
constexpr vec_layout vec_lay(bool record, bool neg_y) {
    vec_layout l{};
    l.load = record ? 4 : 6;
    l.x0 = record ? 12 : 0;
    l.y0 = l.x0 + l.load + 14 + (record ? 10 : 0);
    l.y1 = l.y0 + l.load + (neg_y ? 2 : 0);
    l.z0 = l.y1 + 24;
    l.h0 = l.z0 + l.load + 20 + (record ? 10 : 0);
    l.rts = l.h0 + (record ? 16 : 0);
    return l;
}

// A coordinate word of the point: its absolute word, or the record's word at
// disp.
template <const vec_desc& V>
inline uint16_t vec_word(qv_rt& rt, uint32_t abs, int8_t disp) {
    qv_cpu& c = *rt.cpu;
    if constexpr (V.record) {
        return qv_rd<uint16_t>(rt, qv_ea_idx(qv_a(c, 2), disp, qv_d(c, 4), true));
    } else {
        (void)c;
        return qv_rd<uint16_t>(rt, abs);
    }
}

}  // namespace

// A step only some vector routines have.
#define VEC_KEEP(...) __VA_ARGS__
#define VEC_DROP(...)

// The relative vector of V; RECORD keeps or drops the record's steps, NEG_Y
// the negation of P's y word.
#define VEC_BODY(V, SELF, RECORD, NEG_Y)                                                                           \
    constexpr uint32_t E = V.entry;                                                                                \
    constexpr vec_layout Lo = vec_lay(V.record, V.neg_y);                                                          \
    QV_BEGIN(qvs_rt, E)                                                                                            \
    RECORD(                                                                                                        \
    /* step: the record's offset and the records' base */                                                          \
    QV_ATL(E + 0, l_h0) SET_DW(4, qv_load_at<uint16_t>(rt, V.x));                 /*~ move.w <offset word>,d4 */   \
    QV_ATL(E + 6, l_h6) SET_A(2, RECORDS);                                        /*~ lea $904000.l,a2 */          \
    )                                                                                                              \
    /* step: vx = (x - cam x) doubled */                                                                           \
    QV_ATL(E + Lo.x0, l_x0) SET_DW(5, qv_move<uint16_t>(c, vec_word<V>(rt, V.x, 0)));                              \
                                                                       /*~ move.w <x>.l,d5 / move.w 0(a2,d4.w),d5 */ \
    QV_ATL(E + Lo.x0 + Lo.load, l_x1) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(5)));           \
                                                                                  /*~ sub.w $900808.l,d5 */        \
    QV_ATL(E + Lo.x0 + Lo.load + 6, l_x2) SET_DW(5, qv_add<uint16_t>(c, DW(5), DW(5)));   /*~ add.w d5,d5 */       \
    QV_ATL(E + Lo.x0 + Lo.load + 8, l_x3) qv_wr<uint16_t>(rt, VX, qv_move<uint16_t>(c, DW(5)));                    \
                                                                                  /*~ move.w d5,$107006.l */       \
    RECORD(                                                                                                        \
    QV_ATL(E + Lo.x0 + Lo.load + 14, l_x4) qv_copy_at<uint16_t>(rt, VX, RADAR_VX);   /*~ move.w $107006.l,$901AB0.l */ \
    )                                                                                                              \
    /* step: vy = y (P: -y) - (-cam y), then + 50 in memory */                                                     \
    QV_ATL(E + Lo.y0, l_y0) SET_DW(5, qv_move<uint16_t>(c, vec_word<V>(rt, V.y, 8)));                              \
                                                                       /*~ move.w <y>.l,d5 / move.w 8(a2,d4.w),d5 */ \
    NEG_Y(                                                                                                         \
    QV_ATL(E + Lo.y0 + Lo.load, l_yn) SET_DW(5, qv_neg<uint16_t>(c, DW(5)));      /*~ neg.w d5 */                  \
    )                                                                                                              \
    QV_ATL(E + Lo.y1, l_y1) SET_DW(6, qv_load_at<uint16_t>(rt, CAM_Y));           /*~ move.w $90080A.l,d6 */       \
    QV_ATL(E + Lo.y1 + 6, l_y2) SET_DW(6, qv_neg<uint16_t>(c, DW(6)));            /*~ neg.w d6 */                  \
    QV_ATL(E + Lo.y1 + 8, l_y3) SET_DW(5, qv_sub<uint16_t>(c, DW(6), DW(5)));     /*~ sub.w d6,d5 */               \
    QV_ATL(E + Lo.y1 + 10, l_y4) qv_wr<uint16_t>(rt, VY, qv_move<uint16_t>(c, DW(5)));   /*~ move.w d5,$107008.l */ \
    QV_ATL(E + Lo.y1 + 16, l_y5) qv_addi_at<uint16_t>(rt, 50, VY);                /*~ addi.w #50,$107008.l */      \
    /* step: vz = -((z - cam z) doubled), negated in memory */                                                     \
    QV_ATL(E + Lo.z0, l_z0) SET_DW(5, qv_move<uint16_t>(c, vec_word<V>(rt, V.z, 2)));                              \
                                                                       /*~ move.w <z>.l,d5 / move.w 2(a2,d4.w),d5 */ \
    QV_ATL(E + Lo.z0 + Lo.load, l_z1) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(5)));           \
                                                                                  /*~ sub.w $90080C.l,d5 */        \
    QV_ATL(E + Lo.z0 + Lo.load + 6, l_z2) SET_DW(5, qv_add<uint16_t>(c, DW(5), DW(5)));   /*~ add.w d5,d5 */       \
    QV_ATL(E + Lo.z0 + Lo.load + 8, l_z3) qv_wr<uint16_t>(rt, VZ, qv_move<uint16_t>(c, DW(5)));                    \
                                                                                  /*~ move.w d5,$10700A.l */       \
    QV_ATL(E + Lo.z0 + Lo.load + 14, l_z4) qv_neg_at<uint16_t>(rt, VZ);          /*~ neg.w $10700A.l */           \
    RECORD(                                                                                                        \
    QV_ATL(E + Lo.z0 + Lo.load + 20, l_z5) qv_copy_at<uint16_t>(rt, VZ, RADAR_VZ);   /*~ move.w $10700A.l,$901AD0.l */ \
    /* step: the record's heading less P's heading */                                                              \
    QV_ATL(E + Lo.h0, l_hd0) SET_DW(5, qv_move<uint16_t>(c, vec_word<V>(rt, 0, 10)));                              \
                                                                                  /*~ move.w 10(a2,d4.w),d5 */     \
    QV_ATL(E + Lo.h0 + 4, l_hd1) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, P_HEADING), DW(5)));            \
                                                                                  /*~ sub.w $900806.l,d5 */        \
    QV_ATL(E + Lo.h0 + 10, l_hd2) qv_wr<uint16_t>(rt, RADAR_HEADING, qv_move<uint16_t>(c, DW(5)));                 \
                                                                                  /*~ move.w d5,$901AE0.l */       \
    )                                                                                                              \
    QV_ATL(E + Lo.rts, l_rts) QV_RTS(E + Lo.rts);                                 /* rts */                        \
    QV_END(SELF)

uint32_t slave_view_vector_p(uint32_t pc) { VEC_BODY(vec_p, slave_view_vector_p, VEC_DROP, VEC_KEEP) }

template <const vec_desc& V>
uint32_t slave_view_vector_e(uint32_t pc) {
    static_assert(!V.record && !V.neg_y);
    VEC_BODY(V, (slave_view_vector_e<V>), VEC_DROP, VEC_DROP)
}

template <const vec_desc& V>
uint32_t slave_view_vector_record(uint32_t pc) {
    static_assert(V.record && !V.neg_y);
    VEC_BODY(V, (slave_view_vector_record<V>), VEC_KEEP, VEC_DROP)
}
#undef VEC_BODY
#undef VEC_KEEP
#undef VEC_DROP

// ---- view points ----------------------------------------------------------------------

namespace {

struct point_desc {
    uint32_t entry;
    uint32_t vector;   // its relative-vector routine
    uint32_t slot;     // x, y, z words
};
constexpr point_desc point_p{0x01A806, vec_p.entry, 0x107050};
constexpr point_desc point_r{0x01A880, vec_r.entry, 0x107000};
constexpr point_desc point_t{0x01A922, vec_t.entry, 0x107000};
constexpr point_desc point_e1{0x01A9C4, vec_e1.entry, 0x107020};
constexpr point_desc point_e2{0x01AA3C, vec_e2.entry, 0x107030};

}  // namespace

// The vector, its rotation, the rotated vector into the slot (6 instructions).
template <const point_desc& P>
uint32_t slave_view_point(uint32_t pc) {
    constexpr uint32_t E = P.entry;
    static_assert(P.vector == E + 42);
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0, l0) QV_JSR(E + 0, E + 4, P.vector);                          /*~ bsr.w <vector> */
    QV_ATL(E + 4, l4) QV_JSR(E + 4, E + 10, ROTATE3);                           /*~ jsr $1AD16.l */
    // step: the rotated vector into the slot
    QV_ATL(E + 10, l10) qv_copy_at<uint16_t>(rt, OUT_X, P.slot + 0);            /*~ move.w $107040.l,<slot x> */
    QV_ATL(E + 20, l20) qv_copy_at<uint16_t>(rt, OUT_Y, P.slot + 2);            /*~ move.w $107042.l,<slot y> */
    QV_ATL(E + 30, l30) qv_copy_at<uint16_t>(rt, OUT_Z, P.slot + 4);            /*~ move.w $107044.l,<slot z> */
    QV_ATL(E + 40, l40) QV_RTS(E + 40);                                         // rts
    QV_END((slave_view_point<P>))
}

// ---- rotation ---------------------------------------------------------------------------

// One rounded product t(v, m) from O into D: the vector word into D2.w, the
// matrix word into D, muls.w, + 0x8000, swap (5 instructions, 22 bytes).
#define ROT_T(O, L, V, M, DREG)                                                                                  \
    QV_ATL(O + 0, L##_0) SET_DW(2, qv_load_at<uint16_t>(rt, V));                     /*~ move.w <v>,d2 */         \
    QV_ATL(O + 6, L##_6) SET_DW(DREG, qv_load_at<uint16_t>(rt, M));                  /*~ move.w <m>,d3/d4 */      \
    QV_ATL(O + 12, L##_12) SET_D(DREG, qv_muls(c, DW(2), DW(DREG)));                 /*~ muls.w d2,d3/d4 */       \
    QV_ATL(O + 14, L##_14) SET_D(DREG, qv_add<uint32_t>(c, 0x8000, D(DREG)));       /*~ addi.l #$8000,d3/d4 */   \
    QV_ATL(O + 20, L##_20) SET_D(DREG, qv_swap(c, D(DREG)));                         /*~ swap d3/d4 */

// A row R from O: t(vx, mR0) into D4, t(vy, mR1) and t(vz, mR2) in D3 added
// to it (17 instructions, 70 bytes).
#define ROT_ROW(O, L, R)                                                                                         \
    ROT_T(O, L##x, VX, VIEW_MATRIX + 6 * R + 0, 4)                                                               \
    ROT_T(O + 22, L##y, VY, VIEW_MATRIX + 6 * R + 2, 3)                                                          \
    QV_ATL(O + 44, L##_44) SET_DW(4, qv_add<uint16_t>(c, DW(3), DW(4)));             /*~ add.w d3,d4 */           \
    ROT_T(O + 46, L##z, VZ, VIEW_MATRIX + 6 * R + 4, 3)                                                          \
    QV_ATL(O + 68, L##_68) SET_DW(4, qv_add<uint16_t>(c, DW(3), DW(4)));             /*~ add.w d3,d4 */

uint32_t slave_rotate3(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AD16)
    // step: row 0
    ROT_ROW(0x01AD16, r0, 0)
    QV_AT(0x01AD5C) qv_wr<uint16_t>(rt, OUT_X, qv_move<uint16_t>(c, DW(4)));   /*~ move.w d4,$107040.l */
    // step: row 1, negated
    ROT_ROW(0x01AD62, r1, 1)
    QV_AT(0x01ADA8) SET_DW(4, qv_neg<uint16_t>(c, DW(4)));                     /*~ neg.w d4 */
    QV_AT(0x01ADAA) qv_wr<uint16_t>(rt, OUT_Y, qv_move<uint16_t>(c, DW(4)));   /*~ move.w d4,$107042.l */
    // step: row 2
    ROT_ROW(0x01ADB0, r2, 2)
    QV_AT(0x01ADF6) qv_wr<uint16_t>(rt, OUT_Z, qv_move<uint16_t>(c, DW(4)));   /*~ move.w d4,$107044.l */
    QV_AT(0x01ADFC) QV_RTS(0x01ADFC);                                          // rts
    QV_END(slave_rotate3)
}
#undef ROT_T
#undef ROT_ROW

namespace {

template <const vec_desc& V>
constexpr auto vec_cases() {
    constexpr vec_layout l = vec_lay(V.record, V.neg_y);
    constexpr uint32_t n = V.record ? 23 : (V.neg_y ? 17 : 16);
    constexpr uint32_t E = V.entry;
    std::array<uint32_t, n> a{};
    uint32_t i = 0;
    if (V.record) {
        a[i++] = E;
        a[i++] = E + 6;
    }
    for (uint32_t d : {0u, l.load, l.load + 6, l.load + 8}) a[i++] = E + l.x0 + d;
    if (V.record) a[i++] = E + l.x0 + l.load + 14;
    a[i++] = E + l.y0;
    if (V.neg_y) a[i++] = E + l.y0 + l.load;
    for (uint32_t d : {0u, 6u, 8u, 10u, 16u}) a[i++] = E + l.y1 + d;
    for (uint32_t d : {0u, l.load, l.load + 6, l.load + 8, l.load + 14}) a[i++] = E + l.z0 + d;
    if (V.record) {
        a[i++] = E + l.z0 + l.load + 20;
        for (uint32_t d : {0u, 4u, 10u}) a[i++] = E + l.h0 + d;
    }
    a[i++] = E + l.rts;
    return a;
}

template <const point_desc& P>
constexpr std::array<uint32_t, 6> point_cases = {P.entry, P.entry + 4, P.entry + 10, P.entry + 20, P.entry + 30,
                                                 P.entry + 40};

constexpr auto vec_p_cases = vec_cases<vec_p>();
constexpr auto vec_r_cases = vec_cases<vec_r>();
constexpr auto vec_t_cases = vec_cases<vec_t>();
constexpr auto vec_e1_cases = vec_cases<vec_e1>();
constexpr auto vec_e2_cases = vec_cases<vec_e2>();
static_assert(vec_p_cases.back() == 0x01A87E && vec_r_cases.back() == 0x01A920 && vec_t_cases.back() == 0x01A9C2);
static_assert(vec_e1_cases.back() == 0x01AA3A && vec_e2_cases.back() == 0x01AAB2);

constexpr auto rotate3_cases = [] {
    std::array<uint32_t, 56> a{};
    uint32_t i = 0;
    auto row = [&](uint32_t o) {
        for (uint32_t t : {0u, 22u, 46u}) {
            for (uint32_t d : {0u, 6u, 12u, 14u, 20u}) a[i++] = o + t + d;
            if (t) a[i++] = o + t + 22;
        }
    };
    row(0x01AD16);
    a[i++] = 0x01AD5C;
    row(0x01AD62);
    a[i++] = 0x01ADA8;
    a[i++] = 0x01ADAA;
    row(0x01ADB0);
    a[i++] = 0x01ADF6;
    a[i++] = 0x01ADFC;
    return a;
}();
static_assert(rotate3_cases[17] == 0x01AD5C && rotate3_cases[18] == 0x01AD62);

}  // namespace

extern const qv_fn_desc slave_view_points_fns[] = {
    {"slave_view_point_p", 0x01A806, 0x01A82E, 6, slave_view_point<point_p>, point_cases<point_p>.data(), 6},
    {"slave_view_vector_p", 0x01A830, 0x01A87E, 17, slave_view_vector_p, vec_p_cases.data(), vec_p_cases.size()},
    {"slave_view_point_r", 0x01A880, 0x01A8A8, 6, slave_view_point<point_r>, point_cases<point_r>.data(), 6},
    {"slave_view_vector_r", 0x01A8AA, 0x01A920, 23, slave_view_vector_record<vec_r>, vec_r_cases.data(),
     vec_r_cases.size()},
    {"slave_view_point_t", 0x01A922, 0x01A94A, 6, slave_view_point<point_t>, point_cases<point_t>.data(), 6},
    {"slave_view_vector_t", 0x01A94C, 0x01A9C2, 23, slave_view_vector_record<vec_t>, vec_t_cases.data(),
     vec_t_cases.size()},
    {"slave_view_point_e1", 0x01A9C4, 0x01A9EC, 6, slave_view_point<point_e1>, point_cases<point_e1>.data(), 6},
    {"slave_view_vector_e1", 0x01A9EE, 0x01AA3A, 16, slave_view_vector_e<vec_e1>, vec_e1_cases.data(),
     vec_e1_cases.size()},
    {"slave_view_point_e2", 0x01AA3C, 0x01AA64, 6, slave_view_point<point_e2>, point_cases<point_e2>.data(), 6},
    {"slave_view_vector_e2", 0x01AA66, 0x01AAB2, 16, slave_view_vector_e<vec_e2>, vec_e2_cases.data(),
     vec_e2_cases.size()},
    {"slave_rotate3", 0x01AD16, 0x01ADFC, 56, slave_rotate3, rotate3_cases.data(), rotate3_cases.size()},
};
extern const uint32_t slave_view_points_fns_n = std::size(slave_view_points_fns);
