// The DSP control sequence: one polygon stream from the program ROM into the
// board's polygon table, bracketed by a pulse of bit 4 of the DSP control
// register (master_dsp_control_write), and the game's entry that picks the
// stream from the arena word with interrupts masked (master_dsp_control_reset).
//
// Streams are groups of six bytes written to the byte port 0x440001; the word
// after each group is tested and 0xFFFF ends the stream. The stream table
// (ROM 0x035030) and the selector table (ROM 0x0350C0) are read at run time.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_dsp_ctl_shadow = 0x1008F0;
constexpr uint32_t master_dsp_poly_select = 0x1008F4;
constexpr uint32_t dsp_control = 0x400000;
constexpr uint32_t dsp_polytab_port = 0x440001;
constexpr uint32_t master_poly_stream_table = 0x035030;
constexpr uint32_t master_poly_select_table = 0x0350C0;
constexpr uint32_t master_dsp_control_write_entry = 0x034FBE;

// move.b (a0)+,(a1)
inline void stream_byte(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    qv_wr<uint8_t>(rt, qv_a(c, 1), qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, qv_a(c, 0))));
    qv_set_a(c, 0, qv_a(c, 0) + 1);
}

}  // namespace

uint32_t master_dsp_control_write(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x034FBE)
    // step: bit 4 set, then clear (the table address is 0 after each write)
    QV_AT(0x034FBE) SET_DW(0, qv_load_at<uint16_t>(rt, master_dsp_ctl_shadow));   /*~ move.w $1008F0,d0 */
    QV_AT(0x034FC4) SET_DW(0, qv_or<uint16_t>(c, 0x0010, DW(0)));   /*~ ori.w #$10,d0 */
    QV_AT(0x034FC8) qv_wr<uint16_t>(rt, master_dsp_ctl_shadow, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$1008F0 */
    QV_AT(0x034FCE) qv_wr<uint16_t>(rt, dsp_control, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$400000 */
    QV_AT(0x034FD4) SET_DW(0, qv_load_at<uint16_t>(rt, master_dsp_ctl_shadow));   /*~ move.w $1008F0,d0 */
    QV_AT(0x034FDA) SET_DW(0, qv_and<uint16_t>(c, 0xFFEF, DW(0)));   /*~ andi.w #$FFEF,d0 */
    QV_AT(0x034FDE) qv_wr<uint16_t>(rt, master_dsp_ctl_shadow, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$1008F0 */
    QV_AT(0x034FE4) qv_wr<uint16_t>(rt, dsp_control, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$400000 */
    // step: the stream of master_dsp_poly_select, six bytes per group
    QV_AT(0x034FEA) SET_DW(0, qv_load_at<uint16_t>(rt, master_dsp_poly_select));   /*~ move.w $1008F4,d0 */
    QV_AT(0x034FF0) SET_A(0, master_poly_stream_table);   /*~ lea $35030,a0 */
    QV_AT(0x034FF6) SET_A(0, qv_table_long(rt, A(0), D(0)));   // movea.l 0(a0,d0.w),a0
    QV_AT(0x034FFA) SET_A(1, dsp_polytab_port);   /*~ lea $440001,a1 */
    QV_AT(0x035000) qv_clr_at<uint16_t>(rt, 0x1E6000);   /*~ clr.w $1E6000 */
    QV_AT(0x035006) stream_byte(rt);   // move.b (a0)+,(a1)
    QV_AT(0x035008) stream_byte(rt);   // move.b (a0)+,(a1)
    QV_AT(0x03500A) stream_byte(rt);   // move.b (a0)+,(a1)
    QV_AT(0x03500C) stream_byte(rt);   // move.b (a0)+,(a1)
    QV_AT(0x03500E) stream_byte(rt);   // move.b (a0)+,(a1)
    QV_AT(0x035010) stream_byte(rt);   // move.b (a0)+,(a1)
    QV_AT(0x035012) qv_cmp<uint16_t>(c, 0xFFFF, qv_rd<uint16_t>(rt, A(0)));   // cmpi.w #$FFFF,(a0)
    QV_AT(0x035016) QV_BCC(qv_cond(c, QV_CC_NE), 0x035016, 0x035000);   /*~ bne.s $35000 */
    // step: bit 4 set again
    QV_AT(0x035018) SET_DW(0, qv_load_at<uint16_t>(rt, master_dsp_ctl_shadow));   /*~ move.w $1008F0,d0 */
    QV_AT(0x03501E) SET_DW(0, qv_or<uint16_t>(c, 0x0010, DW(0)));   /*~ ori.w #$10,d0 */
    QV_AT(0x035022) qv_wr<uint16_t>(rt, master_dsp_ctl_shadow, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$1008F0 */
    QV_AT(0x035028) qv_wr<uint16_t>(rt, dsp_control, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$400000 */
    QV_AT(0x03502E) QV_RTS(0x03502E);   // rts
    QV_END(master_dsp_control_write)
}

uint32_t master_dsp_control_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x035058)
    QV_AT(0x035058) qv_ori_sr(rt, 0x0700);   // ori.w #$0700,sr
    QV_AT(0x03505C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));   /*~ move.w $901D80,d0 */
    QV_AT(0x035062) SET_DW(0, qv_and<uint16_t>(c, 0x001C, DW(0)));   // andi.w #$001C,d0
    QV_AT(0x035066) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));   // lsr.w #1,d0
    QV_AT(0x035068) SET_A(0, master_poly_select_table);   /*~ lea $350C0,a0 */
    QV_AT(0x03506E) qv_wr<uint16_t>(rt, master_dsp_poly_select,  // move.w 0(a0,d0.w),$1008F4
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
    QV_AT(0x035076) QV_JSR(0x035076, 0x03507A, master_dsp_control_write_entry);   /*~ bsr.w $34FBE */
    QV_AT(0x03507A) qv_move_at<uint16_t>(rt, 0x1E2000, 7);   /*~ move.w #7,$1E2000 */
    QV_AT(0x035082) qv_andi_sr(rt, 0xF8FF);   // andi.w #$F8FF,sr
    QV_AT(0x035086) QV_RTS(0x035086);   // rts
    QV_END(master_dsp_control_reset)
}

namespace {
const uint32_t master_dsp_control_write_cases[] = {
    0x034FBE, 0x034FC4, 0x034FC8, 0x034FCE, 0x034FD4, 0x034FDA, 0x034FDE, 0x034FE4, 0x034FEA, 0x034FF0,
    0x034FF6, 0x034FFA, 0x035000, 0x035006, 0x035008, 0x03500A, 0x03500C, 0x03500E, 0x035010, 0x035012,
    0x035016, 0x035018, 0x03501E, 0x035022, 0x035028, 0x03502E};
const uint32_t master_dsp_control_reset_cases[] = {0x035058, 0x03505C, 0x035062, 0x035066, 0x035068,
                                                   0x03506E, 0x035076, 0x03507A, 0x035082, 0x035086};
}  // namespace

extern const qv_fn_desc master_dsp_control_fns[];
extern const uint32_t master_dsp_control_fns_n;
const qv_fn_desc master_dsp_control_fns[] = {
    {"master_dsp_control_write", 0x034FBE, 0x03502E, 26, master_dsp_control_write, master_dsp_control_write_cases,
     std::size(master_dsp_control_write_cases)},
    {"master_dsp_control_reset", 0x035058, 0x035086, 10, master_dsp_control_reset, master_dsp_control_reset_cases,
     std::size(master_dsp_control_reset_cases)},
};
const uint32_t master_dsp_control_fns_n = std::size(master_dsp_control_fns);
