// Two routines that the front-end screen 0x004E46 calls, and the lone rts
// that many screens call.
//
// master_screen_s16_select: unless slave_subcmd 0x900002 is 18, a new
// direction bit 0 (0x100A23) selects 0 (and wins over bit 1), else a new bit
// 1 selects 1 (0x901EE0); D7.w = new switch presses AND 0x70, and any of
// them marks the decision 0x101984 = 0xFFFF.
// master_dsp_list_fixed_c: a fixed type-256 record (256, 224, 0, then the
// corners (-400, -400), (-400, 400), (400, 400), (400, -400)) appended to
// the DSP object list, the end word after it, A2 left at the end word.
#include <iterator>

#include "translated/master/display/list_room.h"
#include "translated/master/screens/test_page_kit.h"

uint32_t master_screen_s16_select(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004FB4)
    QV_AT(0x004FB4) qv_cmpi_at<uint16_t>(rt, 18, 0x900002);                      // cmpi.w  #18,$900002.l
    QV_AT(0x004FBC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004FBC, 0x005002);            // beq.w   $005002
    QV_AT(0x004FC0) qv_btst_at(rt, 0, 0x100A23);                                 // btst    #0,$100A23.l
    QV_AT(0x004FC8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004FC8, 0x004FD8);            // beq.w   $004FD8
    QV_AT(0x004FCC) qv_move_at<uint16_t>(rt, 0x901EE0, 0);                       // move.w  #0,$901EE0.l
    QV_AT(0x004FD4) QV_GOTO(0x004FD4, 0x004FEC);                                 // bra.w   $004FEC
    QV_AT(0x004FD8) qv_btst_at(rt, 1, 0x100A23);                                 // btst    #1,$100A23.l
    QV_AT(0x004FE0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004FE0, 0x004FEC);            // beq.w   $004FEC
    QV_AT(0x004FE4) qv_move_at<uint16_t>(rt, 0x901EE0, 1);                       // move.w  #1,$901EE0.l
    QV_AT(0x004FEC) SET_DW(7, qv_load_at<uint16_t>(rt, 0x100A12));               // move.w  $100A12.l,d7
    QV_AT(0x004FF2) SET_DW(7, qv_and<uint16_t>(c, 0x0070, DW(7)));               // andi.w  #$70,d7
    QV_AT(0x004FF6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004FF6, 0x005002);            // beq.w   $005002
    QV_AT(0x004FFA) qv_move_at<uint16_t>(rt, 0x101984, 0xFFFF);                  // move.w  #$FFFF,$101984.l
    QV_AT(0x005002) QV_RTS(0x005002);                                            // rts
    QV_END(master_screen_s16_select)
}

namespace {

// move.w #v,(a2)+
inline void put_w(qv_rt& rt, qv_cpu& c, uint16_t v) {
    qv_wr<uint16_t>(rt, qv_a(c, 2), qv_move<uint16_t>(c, v));
    qv_set_a(c, 2, qv_a(c, 2) + 2);
}

}  // namespace

uint32_t master_dsp_list_fixed_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0050B2)
    QV_AT(0x0050B2) SET_A(2, qv_rd<uint32_t>(rt, 0x100824));                     // movea.l $100824.l,a2
    QV_AT(0x0050B8) QV_LIST_ROOM(2, master_list_room::ENTRY_11, 0x0050E4)
                    put_w(rt, c, 0x0100);                                        // move.w  #$100,(a2)+
    QV_AT(0x0050BC) put_w(rt, c, 224);                                           // move.w  #224,(a2)+
    QV_AT(0x0050C0) put_w(rt, c, 0);                                             // move.w  #0,(a2)+
    QV_AT(0x0050C4) put_w(rt, c, 0xFE70);                                        // move.w  #-400,(a2)+
    QV_AT(0x0050C8) put_w(rt, c, 0xFE70);                                        // move.w  #-400,(a2)+
    QV_AT(0x0050CC) put_w(rt, c, 0xFE70);                                        // move.w  #-400,(a2)+
    QV_AT(0x0050D0) put_w(rt, c, 400);                                           // move.w  #400,(a2)+
    QV_AT(0x0050D4) put_w(rt, c, 400);                                           // move.w  #400,(a2)+
    QV_AT(0x0050D8) put_w(rt, c, 400);                                           // move.w  #400,(a2)+
    QV_AT(0x0050DC) put_w(rt, c, 400);                                           // move.w  #400,(a2)+
    QV_AT(0x0050E0) put_w(rt, c, 0xFE70);                                        // move.w  #-400,(a2)+
    QV_AT(0x0050E4) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));     // move.w  #$FFFF,(a2)
    QV_AT(0x0050E8) qv_wr<uint32_t>(rt, 0x100824, A(2));                         // move.l  a2,$100824.l
    QV_AT(0x0050EE) QV_RTS(0x0050EE);                                            // rts
    QV_END(master_dsp_list_fixed_c)
}

namespace {

const uint32_t master_screen_s16_select_cases[] = {0x004FB4, 0x004FBC, 0x004FC0, 0x004FC8, 0x004FCC,
                                                   0x004FD4, 0x004FD8, 0x004FE0, 0x004FE4, 0x004FEC,
                                                   0x004FF2, 0x004FF6, 0x004FFA, 0x005002};
const uint32_t master_dsp_list_fixed_c_cases[] = {0x0050B2, 0x0050B8, 0x0050BC, 0x0050C0, 0x0050C4,
                                                  0x0050C8, 0x0050CC, 0x0050D0, 0x0050D4, 0x0050D8,
                                                  0x0050DC, 0x0050E0, 0x0050E4, 0x0050E8, 0x0050EE};

#define DESC(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}

}  // namespace

extern const qv_fn_desc master_fe_s16_parts_fns[] = {
    DESC(master_screen_s16_select, 0x004FB4, 0x005002, 14),
    DESC(master_dsp_list_fixed_c, 0x0050B2, 0x0050EE, 15),
    MASTER_TEST_LONE_RTS("master_screen_nop", 0x0052E8),
};
extern const uint32_t master_fe_s16_parts_fns_n = std::size(master_fe_s16_parts_fns);
#undef DESC
