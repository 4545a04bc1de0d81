// Temporary stub while the runtime is written.
#include <cstdlib>
#include "cpu68k/qv.h"
qv_cpu qvm_cpu, qvs_cpu;
qv_shadow qvm_shadow, qvs_shadow;
qv_rt qvm_rt, qvs_rt;
void qv_init(qv_rt&) {}
bool qv_tables_build(qv_rt&) { return true; }
void qv_register(qv_rt&, const qv_fn_desc*, uint32_t) {}
void qv_clear_registrations(qv_rt&) {}
qv_fn qv_lookup(const qv_rt&, uint32_t) { return nullptr; }
uint32_t qv_read(qv_rt&, uint32_t, int) { return 0; }
void qv_write(qv_rt&, uint32_t, int, uint32_t) {}
uint32_t qv_dispatch(qv_rt&, uint32_t, uint32_t) { return 0; }
uint32_t qv_run(qv_rt&, qv_fn, uint32_t) { return 0; }
void qv_call_indirect(qv_rt&, uint32_t, uint32_t) {}
int qv_shadow_push(qv_rt&, uint32_t) { return 0; }
uint32_t qv_call_returned(qv_rt&, int) { return 0; }
uint32_t qv_rts_match(qv_rt&, uint32_t) { return 0; }
uint32_t qv_rte(qv_rt&) { return 1; }
void qv_yield(qv_rt&) {}
void qv_check_slow(qv_rt&) {}
void qv_take_irq(qv_rt&, int) {}
uint32_t qv_entry_hook(qv_rt&, uint32_t) { return 0; }
void qv_trap(qv_rt&, uint32_t, uint32_t, const char*) {}
void qv_div_zero(qv_rt&, const char*) {}
void qv_fatal(qv_rt&, int code, const char*) { std::exit(code); }
uint16_t qv_sr_get(qv_rt&) { return 0; }
void qv_sr_set(qv_rt&, uint16_t) {}
void qv_reset(qv_rt&) {}
void qv_run_slice(qv_rt&, int) {}
void qv_restart(qv_rt&, uint32_t) {}
bool qv_stopped(const qv_rt&) { return true; }
void qv_set_held(qv_rt&, bool) {}
bool qv_held(const qv_rt&) { return false; }
void qv_capture_fatal(qv_rt&, bool) {}
int qv_fatal_code(const qv_rt&) { return 0; }
