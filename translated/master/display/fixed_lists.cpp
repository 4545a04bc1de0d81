// Fixed entries of the DSP display lists.
//
// master_dsp_list_ptr (work long 0x100824) is the write pointer of the DSP
// object list; every writer leaves it on the end word 0xFFFF that follows its
// entry, so the next entry overwrites that word. master_dsp_view_ptr (work
// long 0x100820) is the view list of the current bank.
//
// - The fixed type-256 writers append eleven constant words and the end word
//   (one 15-instruction body over each copy's word table).
// - The view blanks write the long 0x00007FFF three times at the view list's
//   start and leave the pointer alone (one 6-instruction body).
// - master_dsp_list_flash draws the hit flash: while master_flash_count
//   (0x1009DC) runs down from 8 it appends one type-256 entry per call whose
//   second word is the ROM word master_flash_levels (0x025844) at the new
//   count; a table word of 0 appends nothing.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"
#include "translated/master/display/fixed_entry.h"

namespace {

using fixed_entry::LIST_PTR;
using fixed_entry_desc = fixed_entry::desc;
constexpr uint32_t FLASH_COUNT = 0x1009DC, FLASH_LEVELS = 0x025844;

// ---- hit flash entry: 24 instructions ----
uint32_t master_dsp_list_flash(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0257E6)
    // step: count down master_flash_count
    QV_AT(0x0257E6) SET_DW(0, qv_load_at<uint16_t>(rt, FLASH_COUNT));                /*~ move.w $1009DC,d0 */
    QV_AT(0x0257EC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0257EC, 0x025842);                /*~ beq.w $025842 */
    QV_AT(0x0257F0) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                        /*~ subq.w #1,d0 */
    QV_AT(0x0257F2) qv_wr<uint16_t>(rt, FLASH_COUNT, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$1009DC */
    // step: the level word of the new count
    QV_AT(0x0257F8) SET_A(0, FLASH_LEVELS);                                          /*~ lea $025844(pc),a0 */
    QV_AT(0x0257FC)                                                                  /*~ nop */
    QV_AT(0x0257FE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x025800) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                     /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x025804) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025804, 0x025842);                /*~ beq.w $025842 */
    // step: the entry, its end word and the pointer
    QV_AT(0x025808) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_AT(0x02580E) QV_LIST_ROOM(3, master_list_room::ENTRY_11, 0x025838)
                    qv_move_postinc<uint16_t>(rt, 3, 0x0100);                        /*~ move.w #$0100,(a3)+ */
    QV_AT(0x025812) qv_move_postinc<uint16_t>(rt, 3, DW(0));                         /*~ move.w d0,(a3)+ */
    QV_AT(0x025814) qv_move_postinc<uint16_t>(rt, 3, 0x0000);                        /*~ move.w #$0000,(a3)+ */
    QV_AT(0x025818) qv_move_postinc<uint16_t>(rt, 3, 0xFF00);                        /*~ move.w #$FF00,(a3)+ */
    QV_AT(0x02581C) qv_move_postinc<uint16_t>(rt, 3, 0xFF00);                        /*~ move.w #$FF00,(a3)+ */
    QV_AT(0x025820) qv_move_postinc<uint16_t>(rt, 3, 0xFF00);                        /*~ move.w #$FF00,(a3)+ */
    QV_AT(0x025824) qv_move_postinc<uint16_t>(rt, 3, 0x0100);                        /*~ move.w #$0100,(a3)+ */
    QV_AT(0x025828) qv_move_postinc<uint16_t>(rt, 3, 0x0100);                        /*~ move.w #$0100,(a3)+ */
    QV_AT(0x02582C) qv_move_postinc<uint16_t>(rt, 3, 0x0100);                        /*~ move.w #$0100,(a3)+ */
    QV_AT(0x025830) qv_move_postinc<uint16_t>(rt, 3, 0x0100);                        /*~ move.w #$0100,(a3)+ */
    QV_AT(0x025834) qv_move_postinc<uint16_t>(rt, 3, 0xFF00);                        /*~ move.w #$FF00,(a3)+ */
    QV_AT(0x025838) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x02583C) qv_wr<uint32_t>(rt, LIST_PTR, A(3));                             /*~ move.l a3,$100824 */
    QV_AT(0x025842) QV_RTS(0x025842);                                                // rts
    QV_END(master_dsp_list_flash)
}
const uint32_t flash_cases[] = {0x0257E6, 0x0257EC, 0x0257F0, 0x0257F2, 0x0257F8, 0x0257FC, 0x0257FE, 0x025800,
                                0x025804, 0x025808, 0x02580E, 0x025812, 0x025814, 0x025818, 0x02581C, 0x025820,
                                0x025824, 0x025828, 0x02582C, 0x025830, 0x025834, 0x025838, 0x02583C, 0x025842};

// The copies.
constexpr fixed_entry_desc fixed_record_b{
    0x00E7D8, {0x0100, 0x0064, 0x0800, 0xFF00, 0xFF00, 0xFF00, 0x0100, 0x0100, 0x0100, 0x0100, 0xFF00}};
constexpr fixed_entry_desc fixed_b{
    0x0113A4, {0x0100, 0x00D1, 0x0000, 0xFF00, 0xFF00, 0xFF00, 0x0100, 0x0100, 0x0100, 0x0100, 0xFF00}};
constexpr fixed_entry_desc fixed_b2{
    0x011B0C, {0x0100, 0x0001, 0x0000, 0xFF18, 0x0040, 0xFF18, 0x00D8, 0x00E0, 0x00D8, 0x00E0, 0x0040}};
constexpr fixed_entry_desc fixed_b3{
    0x025864, {0x0100, 0x00D1, 0x0000, 0xFF00, 0xFF00, 0xFF00, 0x0100, 0x0100, 0x0100, 0x0100, 0xFF00}};

template <const fixed_entry_desc& K>
constexpr qv_fn_desc fixed(const char* name) {
    return fixed_entry::entry_fn<K>(name);
}
template <uint32_t B>
constexpr qv_fn_desc blank(const char* name) {
    return fixed_entry::blank_fn<B>(name);
}

}  // namespace

extern const qv_fn_desc master_fixed_lists_fns[] = {
    blank<0x00E418>("master_dsp_view_blank_b"),
    fixed<fixed_record_b>("master_list_fixed_record_b"),
    fixed<fixed_b>("master_dsp_list_fixed_b"),
    blank<0x011570>("master_dsp_list_a_head"),
    fixed<fixed_b2>("master_dsp_list_fixed_b2"),
    {"master_dsp_list_flash", 0x0257E6, 0x025842, 24, master_dsp_list_flash, flash_cases, std::size(flash_cases)},
    fixed<fixed_b3>("master_dsp_list_fixed_b3"),
};
extern const uint32_t master_fixed_lists_fns_n = std::size(master_fixed_lists_fns);
