// The object-list closing routines: three copies of one body, each right
// after an object-list writer. The full routine turns a point in registers
// into the last three words of a record (x = 2 x (D1 - camera x), y = camera
// y + D3, z = 2 x (D2 + camera z), master_camera 0x100B06-0x100B0A) at A2;
// its closing tail (+0x1E), entered by a branch from the writer before it,
// writes the end word 0xFFFF at A2 without advancing and stores A2 in
// master_dsp_list_ptr (0x100824); its rts returns from that writer. The full
// routine asks for room for its three words first (list_room.h): a record
// whose first words were refused, or that would not fit, goes on at the
// closing tail.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t LIST_PTR = 0x100824, CAM_X = 0x100B06, CAM_Y = 0x100B08, CAM_Z = 0x100B0A;
constexpr uint32_t LAST_WORDS = 6;   // the three words the full routine appends

template <uint32_t B>
uint32_t master_list_close(uint32_t pc) {
    QV_BEGIN(qvm_rt, B)
    // step: the point's three words
    QV_ATL(B + 0, l0) QV_LIST_ROOML(2, LAST_WORDS, l30)
                      SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(1)));  /*~ sub.w $100B06,d1 */
    QV_ATL(B + 6, l6) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                  /*~ add.w d1,d1 */
    QV_ATL(B + 8, l8) qv_move_postinc<uint16_t>(rt, 2, DW(1));                       /*~ move.w d1,(a2)+ */
    QV_ATL(B + 10, l10) SET_DW(4, qv_load_at<uint16_t>(rt, CAM_Y));                  /*~ move.w $100B08,d4 */
    QV_ATL(B + 16, l16) SET_DW(4, qv_add<uint16_t>(c, DW(3), DW(4)));                /*~ add.w d3,d4 */
    QV_ATL(B + 18, l18) qv_move_postinc<uint16_t>(rt, 2, DW(4));                     /*~ move.w d4,(a2)+ */
    QV_ATL(B + 20, l20) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(2)));  /*~ add.w $100B0A,d2 */
    QV_ATL(B + 26, l26) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                /*~ add.w d2,d2 */
    QV_ATL(B + 28, l28) qv_move_postinc<uint16_t>(rt, 2, DW(2));                     /*~ move.w d2,(a2)+ */
    // step: (closing tail) end word and list pointer
    QV_ATL(B + 30, l30) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));     /*~ move.w #$FFFF,(a2) */
    QV_ATL(B + 34, l34) qv_wr<uint32_t>(rt, LIST_PTR, A(2));                         /*~ move.l a2,$100824 */
    QV_ATL(B + 40, l40) QV_RTS(B + 40);                                              // rts
    QV_END((master_list_close<B>))
}
template <uint32_t B>
constexpr uint32_t list_close_cases[] = {B,      B + 6,  B + 8,  B + 10, B + 16, B + 18,
                                         B + 20, B + 26, B + 28, B + 30, B + 34, B + 40};
template <uint32_t B>
constexpr qv_fn_desc close(const char* name) {
    return {name, B, B + 40, 12, master_list_close<B>, list_close_cases<B>, std::size(list_close_cases<B>)};
}

}  // namespace

extern const qv_fn_desc master_list_close_fns[] = {
    close<0x00BBB4>("master_list_close_a"),
    close<0x00C1A6>("master_list_close_b"),
    close<0x00C46C>("master_list_close_c"),
};
extern const uint32_t master_list_close_fns_n = std::size(master_list_close_fns);
