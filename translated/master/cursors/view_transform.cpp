// The view transforms: a vector of three words times a 3 x 3 word matrix that
// the slave program keeps in shared RAM. Each result word is the 16-bit sum of
// the upper halves of the three signed products of its matrix row with the
// vector (each product truncated on its own, no rounding).
//
// master_view_transform:   vector 0x101630, matrix 0x902400, result 0x101660
// master_view_transform_b: vector 0x101640, matrix 0x902500, result 0x101666
#include <iterator>

#include "translated/master/cursors/step_families.h"

namespace {

struct transform_desc {
    const char* name;
    uint32_t entry;
    uint32_t in;       // three words
    uint32_t matrix;   // row r, column k at matrix + 6r + 2k
    uint32_t out;      // three words
};
constexpr transform_desc transforms[] = {
    {"master_view_transform", 0x035D84, 0x101630, 0x902400, 0x101660},
    {"master_view_transform_b", 0x035E34, 0x101640, 0x902500, 0x101666},
};

// One row: fifteen instructions, 58 bytes from X.
#define VT_ROW(X, L, R)                                                                                      \
    QV_ATL((X) + 0, L##0) SET_DW(2, qv_load_at<uint16_t>(rt, IN + 0));             /* move.w in0,d2 */     \
    QV_ATL((X) + 6, L##6) SET_DW(3, qv_load_at<uint16_t>(rt, M + 6 * (R) + 0));     /* move.w M[r][0],d3 */ \
    QV_ATL((X) + 12, L##12) SET_D(3, qv_muls(c, DW(2), DW(3)));                    /* muls.w d2,d3 */      \
    QV_ATL((X) + 14, L##14) SET_D(3, qv_swap(c, D(3)));                            /* swap d3 */           \
    QV_ATL((X) + 16, L##16) SET_DW(2, qv_load_at<uint16_t>(rt, IN + 2));           /* move.w in1,d2 */     \
    QV_ATL((X) + 22, L##22) SET_DW(4, qv_load_at<uint16_t>(rt, M + 6 * (R) + 2));  /* move.w M[r][1],d4 */ \
    QV_ATL((X) + 28, L##28) SET_D(4, qv_muls(c, DW(2), DW(4)));                    /* muls.w d2,d4 */      \
    QV_ATL((X) + 30, L##30) SET_D(4, qv_swap(c, D(4)));                            /* swap d4 */           \
    QV_ATL((X) + 32, L##32) SET_DW(4, qv_add<uint16_t>(c, DW(3), DW(4)));          /* add.w d3,d4 */       \
    QV_ATL((X) + 34, L##34) SET_DW(2, qv_load_at<uint16_t>(rt, IN + 4));           /* move.w in2,d2 */     \
    QV_ATL((X) + 40, L##40) SET_DW(3, qv_load_at<uint16_t>(rt, M + 6 * (R) + 4));  /* move.w M[r][2],d3 */ \
    QV_ATL((X) + 46, L##46) SET_D(3, qv_muls(c, DW(2), DW(3)));                    /* muls.w d2,d3 */      \
    QV_ATL((X) + 48, L##48) SET_D(3, qv_swap(c, D(3)));                            /* swap d3 */           \
    QV_ATL((X) + 50, L##50) SET_DW(4, qv_add<uint16_t>(c, DW(3), DW(4)));          /* add.w d3,d4 */       \
    QV_ATL((X) + 52, L##52) qv_wr<uint16_t>(rt, OUT + 2 * (R), qv_move<uint16_t>(c, DW(4))); /* move.w d4,out */

template <size_t I>
uint32_t master_view_transform(uint32_t pc) {
    constexpr uint32_t E = transforms[I].entry, IN = transforms[I].in, M = transforms[I].matrix,
                       OUT = transforms[I].out;
    QV_BEGIN(qvm_rt, E)
    VT_ROW(E, r0_, 0)
    VT_ROW(E + 58, r1_, 1)
    VT_ROW(E + 116, r2_, 2)
    QV_ATL(E + 174, l_rts) QV_RTS(E + 174);                                              // rts
    QV_END((master_view_transform<I>))
}
#undef VT_ROW

constexpr uint16_t row_offsets[] = {0, 6, 12, 14, 16, 22, 28, 30, 32, 34, 40, 46, 48, 50, 52};
constexpr step_cases transform_cases_at(uint32_t entry) {
    step_cases k{};
    for (uint32_t r = 0; r < 3; r++)
        for (uint16_t o : row_offsets) k.a[k.n++] = entry + 58 * r + o;
    k.a[k.n++] = entry + 174;
    return k;
}
template <size_t I>
constexpr step_cases transform_cases = transform_cases_at(transforms[I].entry);
template <size_t I>
constexpr qv_fn_desc transform_fn() {
    return step_fn_desc<transform_cases<I>>(transforms[I].name, transforms[I].entry, master_view_transform<I>);
}

}  // namespace

extern const qv_fn_desc master_view_transforms_fns[] = {transform_fn<0>(), transform_fn<1>()};
extern const uint32_t master_view_transforms_fns_n = std::size(master_view_transforms_fns);
static_assert(transform_cases_at(0x035D84).n == 46 && transform_cases_at(0x035D84).a[45] == 0x035E32);
