// The master DSP's translated program: dispatch through its case table and
// its own set of support routines.
#include "translated/dsp/c25_exec.h"

// Binds the shared execution code to the master's tag and case table: the function here runs the
// table from a given pc, the selector picks the bodies that translation stores in it, and the mdsp
// functions forward to the same shared code.
int c25prog_master(c25_state* s, int pc)
{
    return c25x::run<c25x::M>(s, pc, c25_master_table);
}

c25_body c25prog_master_body(const c25_insn* in)
{
    return c25x::body_for<c25x::M>(in);
}

namespace mdsp {
uint16_t c25_fetch_operand(c25_state* s) { return c25x::fetch_operand(s); }
uint32_t c25_shift_operand(c25_state* s, uint16_t value, int shift) { return c25x::sx(s, value, shift); }
int32_t c25_shifted_product(c25_state* s) { return c25x::pp(s); }
void c25_add_acc(c25_state* s, int32_t value) { c25x::add_acc(s, value); }
void c25_sub_acc(c25_state* s, int32_t value) { c25x::sub_acc(s, value); }
int c25_push(c25_state* s, uint16_t value) { return c25x::push(s, value); }
// Needs the master's tag, as does the control group below; the helpers above take none.
uint16_t c25_indirect_step(c25_state* s, uint8_t field) { return c25x::indirect_step<c25x::M>(s, field); }
int c25_control_group(c25_state* s, uint16_t word, int pc) { return c25x::control_group<c25x::M>(s, word, pc); }
int c25_translation_error(c25_state* s, int pc, const char* text) { return c25x::translation_error(s, pc, text); }
}  // namespace mdsp
