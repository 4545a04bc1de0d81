// The slave DSP's translated program: dispatch through its case table and
// its own set of support routines.
#include "translated/dsp/c25_exec.h"

int c25prog_slave(c25_state* s, int pc)
{
    return c25x::run<c25x::S>(s, pc, c25_slave_table);
}

c25_body c25prog_slave_body(const c25_insn* in)
{
    return c25x::body_for<c25x::S>(in);
}

namespace sdsp {
uint16_t c25_fetch_operand(c25_state* s) { return c25x::fetch_operand(s); }
int64_t c25_shift_operand(c25_state* s, uint16_t value, int shift)
{
    // Sign-extended by SXM, shifted left (count modulo 64); callers use the low 32 bits.
    int64_t x = (s->sxm && (value & 0x8000)) ? int64_t(value) - 0x10000 : int64_t(value);
    return int64_t(uint64_t(x) << (shift & 63));
}
int32_t c25_shifted_product(c25_state* s) { return c25x::pp(s); }
void c25_add_acc(c25_state* s, int32_t value) { c25x::add_acc(s, value); }
void c25_sub_acc(c25_state* s, int32_t value) { c25x::sub_acc(s, value); }
int c25_push(c25_state* s, uint16_t value) { return c25x::push(s, value); }
uint16_t c25_indirect_step(c25_state* s, uint8_t field) { return c25x::indirect_step<c25x::S>(s, field); }
int c25_control_group(c25_state* s, uint16_t word, int pc) { return c25x::control_group<c25x::S>(s, word, pc); }
int c25_translation_error(c25_state* s, int pc, const char* text) { return c25x::translation_error(s, pc, text); }
}  // namespace sdsp
