// The fixed type-256 entry of the DSP object list and the view blank, shared
// by the files whose routines are copies of them.
//
// A fixed entry loads master_dsp_list_ptr (0x100824) into an address
// register, appends eleven constant words with post-increment, writes the end
// word 0xFFFF at the new position without advancing and stores the pointer
// back (14 instructions; a copy ends with rts, a routine of several entries
// runs them in a row). A view blank writes the long 0x00007FFF three times at
// master_dsp_view_ptr (0x100820) and leaves the pointer alone.
#pragma once
#include <cstdint>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace fixed_entry {

constexpr uint32_t VIEW_PTR = 0x100820, LIST_PTR = 0x100824;

struct desc {
    uint32_t base;
    uint16_t w[11];
    int an = 3;   // the address register that carries the pointer
};

}  // namespace fixed_entry

// One fixed entry at B (14 cases, B to B + 54) with the words W[0..10] through
// address register AN; TAG makes the labels unique within a function. An entry
// without room in the list (list_room.h) goes on at the end word.
#define QV_FIXED_ENTRY_BODY(B, AN, W, TAG)                                                      \
    QV_ATL((B) + 0, TAG##_0) SET_A(AN, qv_rd<uint32_t>(rt, fixed_entry::LIST_PTR)); /*~ movea.l $100824,an */ \
    QV_ATL((B) + 6, TAG##_6) QV_LIST_ROOML(AN, master_list_room::ENTRY_11, TAG##_50)             \
                             qv_move_postinc<uint16_t>(rt, AN, (W)[0]); /*~ move.w #w0,(an)+ */ \
    QV_ATL((B) + 10, TAG##_10) qv_move_postinc<uint16_t>(rt, AN, (W)[1]); /*~ move.w #w1,(an)+ */ \
    QV_ATL((B) + 14, TAG##_14) qv_move_postinc<uint16_t>(rt, AN, (W)[2]); /*~ move.w #w2,(an)+ */ \
    QV_ATL((B) + 18, TAG##_18) qv_move_postinc<uint16_t>(rt, AN, (W)[3]); /*~ move.w #w3,(an)+ */ \
    QV_ATL((B) + 22, TAG##_22) qv_move_postinc<uint16_t>(rt, AN, (W)[4]); /*~ move.w #w4,(an)+ */ \
    QV_ATL((B) + 26, TAG##_26) qv_move_postinc<uint16_t>(rt, AN, (W)[5]); /*~ move.w #w5,(an)+ */ \
    QV_ATL((B) + 30, TAG##_30) qv_move_postinc<uint16_t>(rt, AN, (W)[6]); /*~ move.w #w6,(an)+ */ \
    QV_ATL((B) + 34, TAG##_34) qv_move_postinc<uint16_t>(rt, AN, (W)[7]); /*~ move.w #w7,(an)+ */ \
    QV_ATL((B) + 38, TAG##_38) qv_move_postinc<uint16_t>(rt, AN, (W)[8]); /*~ move.w #w8,(an)+ */ \
    QV_ATL((B) + 42, TAG##_42) qv_move_postinc<uint16_t>(rt, AN, (W)[9]); /*~ move.w #w9,(an)+ */ \
    QV_ATL((B) + 46, TAG##_46) qv_move_postinc<uint16_t>(rt, AN, (W)[10]); /*~ move.w #w10,(an)+ */ \
    QV_ATL((B) + 50, TAG##_50) qv_wr<uint16_t>(rt, A(AN), qv_move<uint16_t>(c, 0xFFFF)); /*~ move.w #$FFFF,(an) */ \
    QV_ATL((B) + 54, TAG##_54) qv_wr<uint32_t>(rt, fixed_entry::LIST_PTR, A(AN));   /*~ move.l an,$100824 */

namespace fixed_entry {

// ---- one fixed entry and rts: 15 instructions ----
template <const desc& K>
uint32_t master_list_fixed_entry(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_FIXED_ENTRY_BODY(B, K.an, K.w, l)
    QV_ATL(B + 60, l60) QV_RTS(B + 60);                                              // rts
    QV_END((master_list_fixed_entry<K>))
}
// The 14 case offsets of one entry.
constexpr uint32_t entry_offsets[14] = {0, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42, 46, 50, 54};
template <const desc& K>
constexpr uint32_t entry_cases[] = {K.base,      K.base + 6,  K.base + 10, K.base + 14, K.base + 18,
                                    K.base + 22, K.base + 26, K.base + 30, K.base + 34, K.base + 38,
                                    K.base + 42, K.base + 46, K.base + 50, K.base + 54, K.base + 60};
template <const desc& K>
constexpr qv_fn_desc entry_fn(const char* name) {
    return {name, K.base, K.base + 60, 15, master_list_fixed_entry<K>, entry_cases<K>, std::size(entry_cases<K>)};
}

// ---- view blank: 6 instructions ----
template <uint32_t B>
uint32_t master_dsp_view_blank(uint32_t pc) {
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0, l0) SET_A(3, qv_rd<uint32_t>(rt, VIEW_PTR));                       /*~ movea.l $100820,a3 */
    QV_ATL(B + 6, l6) SET_D(0, qv_move<uint32_t>(c, 0x00007FFF));                    /*~ move.l #$7FFF,d0 */
    QV_ATL(B + 12, l12) qv_move_postinc<uint32_t>(rt, 3, D(0));                      /*~ move.l d0,(a3)+ */
    QV_ATL(B + 14, l14) qv_move_postinc<uint32_t>(rt, 3, D(0));                      /*~ move.l d0,(a3)+ */
    QV_ATL(B + 16, l16) qv_move_postinc<uint32_t>(rt, 3, D(0));                      /*~ move.l d0,(a3)+ */
    QV_ATL(B + 18, l18) QV_RTS(B + 18);                                              // rts
    QV_END((master_dsp_view_blank<B>))
}
template <uint32_t B>
constexpr uint32_t view_blank_cases[] = {B, B + 6, B + 12, B + 14, B + 16, B + 18};
template <uint32_t B>
constexpr qv_fn_desc blank_fn(const char* name) {
    return {name, B, B + 18, 6, master_dsp_view_blank<B>, view_blank_cases<B>, std::size(view_blank_cases<B>)};
}

}  // namespace fixed_entry
