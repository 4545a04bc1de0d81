// The frame interrupt's two input steps.
//
// master_irq_inputs: bit 6 of the dual-port byte 0xA00005 enters the history
// word master_debounce_history (0x10C40A) at bit 0 once per interrupt; when
// its low four bits read 0011 (two samples at 0, then two at 1) the shared
// byte 0x900280 loses one (modulo 256). Then the switch byte 0xA00001 becomes
// master_controls 0x100A00, with the bits that rose since the last interrupt
// in 0x100A02 and those that fell in 0x100A04.
// master_publish_103b00: the play word 0x103B00 to the shared word 0x901D10.
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_publish_103b00(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B672)
    QV_AT(0x00B672) qv_copy_at<uint16_t>(rt, 0x103B00, 0x901D10);                                    /*~ move.w $103B00,$901D10 */
    QV_AT(0x00B67C) QV_RTS(0x00B67C);                                                                // rts
    QV_END(master_publish_103b00)
}

uint32_t master_irq_inputs(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B67E)
    // step: the sampled bit into the history; a debounced rising edge takes one from 0x900280
    QV_AT(0x00B67E) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00004));                                   /*~ move.w $A00004,d0 */
    QV_AT(0x00B684) SET_DB(0, qv_roxl<uint8_t>(c, DB(0), 2));                                        /*~ roxl.b #2,d0 */
    QV_AT(0x00B686) qv_wr<uint16_t>(rt, 0x10C40A, qv_roxl<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10C40A), 1)); /*~ roxl.w $10C40A */
    QV_AT(0x00B68C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C40A));                                   /*~ move.w $10C40A,d0 */
    QV_AT(0x00B692) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));                                      /*~ andi.w #$F,d0 */
    QV_AT(0x00B696) qv_cmp<uint16_t>(c, 3, DW(0));                                                   /*~ cmpi.w #3,d0 */
    QV_AT(0x00B69A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00B69A, 0x00B6A2);                                /*~ bne.s $B6A2 */
    QV_AT(0x00B69C) qv_subi_at<uint8_t>(rt, 1, 0x900280);                                            /*~ subq.b #1,$900280 */
    // step: the switch byte and its edges
    QV_AT(0x00B6A2) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00000));                                   /*~ move.w $A00000,d0 */
    QV_AT(0x00B6A8) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                                     /*~ andi.w #$FF,d0 */
    QV_AT(0x00B6AC) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x00B6AE) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100A00));                                   /*~ move.w $100A00,d2 */
    QV_AT(0x00B6B4) qv_wr<uint16_t>(rt, 0x100A00, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$100A00 */
    QV_AT(0x00B6BA) SET_DW(0, qv_eor<uint16_t>(c, DW(2), DW(0)));                                    /*~ eor.w d2,d0 */
    QV_AT(0x00B6BC) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d3 */
    QV_AT(0x00B6BE) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));                                    /*~ and.w d1,d0 */
    QV_AT(0x00B6C0) qv_wr<uint16_t>(rt, 0x100A02, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100A02 */
    QV_AT(0x00B6C6) SET_DW(3, qv_and<uint16_t>(c, DW(2), DW(3)));                                    /*~ and.w d2,d3 */
    QV_AT(0x00B6C8) qv_wr<uint16_t>(rt, 0x100A04, qv_move<uint16_t>(c, DW(3)));                      /*~ move.w d3,$100A04 */
    QV_AT(0x00B6CE) QV_RTS(0x00B6CE);                                                                // rts
    QV_END(master_irq_inputs)
}

namespace {
const uint32_t master_publish_103b00_cases[] = {
    0x00B672, 0x00B67C,
};
const uint32_t master_irq_inputs_cases[] = {
    0x00B67E, 0x00B684, 0x00B686, 0x00B68C, 0x00B692, 0x00B696, 0x00B69A, 0x00B69C,
    0x00B6A2, 0x00B6A8, 0x00B6AC, 0x00B6AE, 0x00B6B4, 0x00B6BA, 0x00B6BC, 0x00B6BE,
    0x00B6C0, 0x00B6C6, 0x00B6C8, 0x00B6CE,
};
}  // namespace

extern const qv_fn_desc master_input_step_fns[] = {
    {"master_publish_103b00", 0x00B672, 0x00B67C, 2, master_publish_103b00, master_publish_103b00_cases,
     std::size(master_publish_103b00_cases)},
    {"master_irq_inputs", 0x00B67E, 0x00B6CE, 20, master_irq_inputs, master_irq_inputs_cases,
     std::size(master_irq_inputs_cases)},
};
extern const uint32_t master_input_step_fns_n = std::size(master_input_step_fns);
