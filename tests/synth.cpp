// Small synthetic master and slave programs written with the lifting kit,
// shared by the board tests and the benchmarks.
#include "tests/synth.h"

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

namespace {

// The reset code: mask interrupts, set the stack, program the vertical blank,
// (master) release the slave, unmask, then loop: d0 += 1, and every pass
// store d0 into shared RAM (master) or add the master's word into work RAM
// (slave).
template <qv_rt* RT>
uint32_t p_main(uint32_t pc) {
    const bool master = RT == &qvm_rt;
    QV_BEGIN(*RT, 0x1000)
    QV_AT(0x1000) qv_sr_set(rt, 0x2700);
    QV_AT(0x1004) SET_A(7, master ? 0x10F000 : 0x110000);
    QV_AT(0x100A) qv_write(rt, 0x1CE000, 2, master ? 1 : 6);
    QV_AT(0x1012) if (master) qv_write(rt, 0x1E4000, 2, 1);
    QV_AT(0x101A) qv_sr_set(rt, 0x2000);
    QV_AT(0x101E) SET_D(0, D(0) + 1);
    QV_AT(0x1020) if (master) qv_write(rt, 0x900040, 4, D(0));
                  else qv_write(rt, 0x100200, 4, qv_read(rt, 0x100200, 4) + qv_read(rt, 0x900042, 2));
    QV_AT(0x1026) QV_GOTO(0x1026, 0x101E);
    QV_END(p_main<RT>)
}
// Vertical blank: acknowledge, count in work RAM, rte.
template <qv_rt* RT>
uint32_t p_vblank(uint32_t pc) {
    QV_BEGIN(*RT, 0x1100)
    QV_AT(0x1100) qv_write(rt, 0x1DE000, 2, 0);
    QV_AT(0x1108) qv_write(rt, 0x100100, 4, qv_read(rt, 0x100100, 4) + 1);
    QV_AT(0x110E) QV_RTE();
    QV_END(p_vblank<RT>)
}
const uint32_t c_main[] = {0x1000, 0x1004, 0x100A, 0x1012, 0x101A, 0x101E, 0x1020, 0x1026};
const uint32_t c_vbl[] = {0x1100, 0x1108, 0x110E};
template <qv_rt* RT>
const qv_fn_desc d_prog[] = {{"p_main", 0x1000, 0x1026, 8, p_main<RT>, c_main, 8},
                             {"p_vblank", 0x1100, 0x110E, 3, p_vblank<RT>, c_vbl, 3}};

}  // namespace

bool synth_load_programs() {
    hx_fresh();
    bool ok = hx_register(qvm_rt, d_prog<&qvm_rt>, 2);
    ok = hx_register(qvs_rt, d_prog<&qvs_rt>, 2) && ok;
    hx_rom_l(BOARD_MASTER, 0, 0x10F000);
    hx_rom_l(BOARD_MASTER, 4, 0x1000);
    hx_rom_l(BOARD_MASTER, 0x60 + 4 * 1, 0x1100);
    hx_rom_l(BOARD_SLAVE, 0, 0x110000);
    hx_rom_l(BOARD_SLAVE, 4, 0x1000);
    hx_rom_l(BOARD_SLAVE, 0x60 + 4 * 6, 0x1100);
    for (qv_rt* rt : {&qvm_rt, &qvs_rt}) rt->write_watch = nullptr;
    board_reset();
    return ok;
}

