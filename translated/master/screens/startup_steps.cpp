// The steps of the power-on check, one call per frame through the table
// master_startup_steps (0x008C6E, indexed by master_startup_step 0x100AE0):
// 0 clears the three status words, 1 tests the work RAM word 0x102000 fifty
// times, 2 starts the slave's check and waits for its answer 2, 3 tests the
// shared RAM word 0x903000 fifty times, 4 clears the shared RAM 0x903000 up
// and ends the check (master_startup_running 0x100AF0 = 0) on its 31st call.
// master_startup_count (0x100AF2) counts the calls of the current step.
//
// A read-back that differs keeps the program in an endless loop that shows
// status 3 and clears master_startup_running: that is the game halting on a
// fault, kept as the program does it (interrupts are still taken). The RAM
// tests' address compare is of word size, so A1's low word is sign-extended
// and the test loop never repeats: each call tests the one word.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t STEP = 0x100AE0, RUNNING = 0x100AF0, COUNT = 0x100AF2;
constexpr uint32_t STATUS_WORK = 0x900380, STATUS_SLAVE = 0x900382, STATUS_SHARED = 0x900384;
constexpr uint32_t IGNORED_REG = 0x1E6000;

uint32_t master_startup_finish(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008C8E)
    // step: the first call clears the shared RAM 0x903000-0x90FFFF
    QV_AT(0x008C8E) qv_tst_at<uint16_t>(rt, COUNT);                                  /*~ tst.w $100AF2 */
    QV_AT(0x008C94) QV_BCC(qv_cond(c, QV_CC_NE), 0x008C94, 0x008CB2);               /*~ bne.w $008CB2 */
    QV_AT(0x008C98) SET_A(0, 0x903000);                                              /*~ lea $903000,a0 */
    QV_AT(0x008C9E) SET_DW(7, qv_move<uint16_t>(c, 0x33FF));                         /*~ move.w #$33FF,d7 */
    QV_AT(0x008CA2) SET_D(0, qv_moveq(c, 0));                                        /*~ moveq #0,d0 */
    QV_AT(0x008CA4) qv_move_at<uint16_t>(rt, IGNORED_REG, 0);                        /*~ move.w #0,$1E6000 */
    QV_AT(0x008CAC) qv_move_postinc<uint32_t>(rt, 0, D(0));                          /*~ move.l d0,(a0)+ */
    QV_AT(0x008CAE) QV_DBCC(QV_CC_F, 7, 0x008CAE, 0x008CA4);                         /*~ dbf d7,$008CA4 */
    // step: from the 31st call on the check ends
    QV_AT(0x008CB2) qv_cmpi_at<uint16_t>(rt, 30, COUNT);                             /*~ cmpi.w #30,$100AF2 */
    QV_AT(0x008CBA) QV_BCC(qv_cond(c, QV_CC_MI), 0x008CBA, 0x008CC4);               /*~ bmi.w $008CC4 */
    QV_AT(0x008CBE) qv_clr_at<uint16_t>(rt, RUNNING);                                /*~ clr.w $100AF0 */
    QV_AT(0x008CC4) qv_addi_at<uint16_t>(rt, 1, COUNT);                              /*~ addq.w #1,$100AF2 */
    QV_AT(0x008CCA) QV_RTS(0x008CCA);                                                // rts
    QV_END(master_startup_finish)
}
const uint32_t finish_cases[] = {0x008C8E, 0x008C94, 0x008C98, 0x008C9E, 0x008CA2, 0x008CA4, 0x008CAC,
                                 0x008CAE, 0x008CB2, 0x008CBA, 0x008CBE, 0x008CC4, 0x008CCA};

uint32_t master_startup_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008CCC)
    QV_AT(0x008CCC) qv_clr_at<uint16_t>(rt, COUNT);                                  /*~ clr.w $100AF2 */
    QV_AT(0x008CD2) qv_clr_at<uint16_t>(rt, STATUS_WORK);                            /*~ clr.w $900380 */
    QV_AT(0x008CD8) qv_clr_at<uint16_t>(rt, STATUS_SLAVE);                           /*~ clr.w $900382 */
    QV_AT(0x008CDE) qv_clr_at<uint16_t>(rt, STATUS_SHARED);                          /*~ clr.w $900384 */
    QV_AT(0x008CE4) qv_addi_at<uint16_t>(rt, 1, STEP);                               /*~ addq.w #1,$100AE0 */
    QV_AT(0x008CEA) QV_RTS(0x008CEA);                                                // rts
    QV_END(master_startup_init)
}
const uint32_t init_cases[] = {0x008CCC, 0x008CD2, 0x008CD8, 0x008CDE, 0x008CE4, 0x008CEA};

// ---- one RAM test step: 23 instructions ----
struct ram_test_desc {
    uint32_t base;     // entry
    uint32_t word;     // the word tested
    uint32_t limit;    // A1 (its low word sign-extended by the compare)
    uint32_t status;   // the status word shown by the slave
};
template <const ram_test_desc& K>
uint32_t master_startup_ram_test(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0, l0) SET_DW(7, qv_load_at<uint16_t>(rt, COUNT));                    /*~ move.w $100AF2,d7 */
    QV_ATL(B + 6, l6) SET_A(0, K.word);                                              /*~ lea word,a0 */
    QV_ATL(B + 12, l12) SET_A(1, K.limit);                                           /*~ lea limit,a1 */
    // step: write the count, read it back
    QV_ATL(B + 18, l18) qv_move_at<uint16_t>(rt, IGNORED_REG, 0);                    /*~ move.w #0,$1E6000 */
    QV_ATL(B + 26, l26) qv_move_at<uint16_t>(rt, K.status, 1);                       /*~ move.w #1,status */
    QV_ATL(B + 34, l34) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(7)));      /*~ move.w d7,(a0) */
    QV_ATL(B + 36, l36) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                        SET_A(0, A(0) + 2);                                          /*~ move.w (a0)+,d0 */
    QV_ATL(B + 38, l38) qv_cmp<uint16_t>(c, DW(7), DW(0));                           /*~ cmp.w d7,d0 */
    QV_ATL(B + 40, l40) QV_BCCL(qv_cond(c, QV_CC_NE), B + 40, B + 88, l88);          /*~ bne.w fail */
    QV_ATL(B + 44, l44) qv_cmpa(c, qv_sx16(A(1)), A(0));                             /*~ cmpa.w a1,a0 */
    QV_ATL(B + 46, l46) QV_BCCL(qv_cond(c, QV_CC_MI), B + 46, B + 18, l18);          /*~ bmi.s loop */
    // step: fifty calls pass the test
    QV_ATL(B + 48, l48) qv_addi_at<uint16_t>(rt, 1, COUNT);                          /*~ addq.w #1,$100AF2 */
    QV_ATL(B + 54, l54) qv_cmpi_at<uint16_t>(rt, 50, COUNT);                         /*~ cmpi.w #50,$100AF2 */
    QV_ATL(B + 62, l62) QV_BCCL(qv_cond(c, QV_CC_PL), B + 62, B + 66, l66);          /*~ bpl.s passed */
    QV_ATL(B + 64, l64) QV_RTS(B + 64);                                              // rts
    QV_ATL(B + 66, l66) qv_move_at<uint16_t>(rt, K.status, 2);                       /*~ move.w #2,status */
    QV_ATL(B + 74, l74) qv_addi_at<uint16_t>(rt, 1, STEP);                           /*~ addq.w #1,$100AE0 */
    QV_ATL(B + 80, l80) qv_clr_at<uint16_t>(rt, COUNT);                              /*~ clr.w $100AF2 */
    QV_ATL(B + 86, l86) QV_RTS(B + 86);                                              // rts
    // step: failed: status 3 and the check stopped, without end
    QV_ATL(B + 88, l88) qv_move_at<uint16_t>(rt, IGNORED_REG, 0);                    /*~ move.w #0,$1E6000 */
    QV_ATL(B + 96, l96) qv_move_at<uint16_t>(rt, K.status, 3);                       /*~ move.w #3,status */
    QV_ATL(B + 104, l104) qv_clr_at<uint16_t>(rt, RUNNING);                          /*~ clr.w $100AF0 */
    QV_ATL(B + 110, l110) QV_GOTOL(B + 110, B + 88, l88);                            /*~ bra.w fail */
    QV_END((master_startup_ram_test<K>))
}
template <uint32_t B>
constexpr uint32_t ram_test_cases[] = {B,      B + 6,  B + 12, B + 18, B + 26, B + 34, B + 36, B + 38,
                                       B + 40, B + 44, B + 46, B + 48, B + 54, B + 62, B + 64, B + 66,
                                       B + 74, B + 80, B + 86, B + 88, B + 96, B + 104, B + 110};
constexpr ram_test_desc test_work{0x008CEC, 0x102000, 0x10C000, STATUS_WORK};
constexpr ram_test_desc test_shared{0x008D90, 0x903000, 0x910000, STATUS_SHARED};
template <const ram_test_desc& K>
constexpr qv_fn_desc ram_test(const char* name) {
    return {name, K.base, K.base + 110, 23, master_startup_ram_test<K>, ram_test_cases<K.base>,
            std::size(ram_test_cases<K.base>)};
}

uint32_t master_startup_wait_slave(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008D5E)
    // step: the first call starts the slave's check
    QV_AT(0x008D5E) qv_tst_at<uint16_t>(rt, COUNT);                                  /*~ tst.w $100AF2 */
    QV_AT(0x008D64) QV_BCC(qv_cond(c, QV_CC_NE), 0x008D64, 0x008D74);               /*~ bne.w $008D74 */
    QV_AT(0x008D68) qv_move_at<uint16_t>(rt, STATUS_SLAVE, 1);                       /*~ move.w #1,$900382 */
    QV_AT(0x008D70) qv_addi_at<uint16_t>(rt, 1, COUNT);                              /*~ addq.w #1,$100AF2 */
    // step: its answer 2 ends the step
    QV_AT(0x008D74) qv_cmpi_at<uint16_t>(rt, 2, STATUS_SLAVE);                       /*~ cmpi.w #2,$900382 */
    QV_AT(0x008D7C) QV_BCC(qv_cond(c, QV_CC_NE), 0x008D7C, 0x008D8C);               /*~ bne.w $008D8C */
    QV_AT(0x008D80) qv_addi_at<uint16_t>(rt, 1, STEP);                               /*~ addq.w #1,$100AE0 */
    QV_AT(0x008D86) qv_clr_at<uint16_t>(rt, COUNT);                                  /*~ clr.w $100AF2 */
    QV_AT(0x008D8C) QV_RTS(0x008D8C);                                                // rts
    QV_END(master_startup_wait_slave)
}
const uint32_t wait_cases[] = {0x008D5E, 0x008D64, 0x008D68, 0x008D70, 0x008D74,
                               0x008D7C, 0x008D80, 0x008D86, 0x008D8C};

// master_startup_steps: eight longs that decode as eight ori.b into D0 and
// run on into master_startup_finish; nothing enters them.
constexpr x68_stretch steps_table_rows[] = {
    x68_row(0x008C6E, 0x008C6E, 0x008C8A, 8, X68_RUNS_ON, 0x008C8E),
};

}  // namespace

extern const qv_fn_desc master_startup_steps_fns[] = {
    x68_stretch_desc<&qvm_rt, steps_table_rows, 0>("master_startup_steps"),
    {"master_startup_finish", 0x008C8E, 0x008CCA, 13, master_startup_finish, finish_cases, std::size(finish_cases)},
    {"master_startup_init", 0x008CCC, 0x008CEA, 6, master_startup_init, init_cases, std::size(init_cases)},
    ram_test<test_work>("master_startup_test_work"),
    {"master_startup_wait_slave", 0x008D5E, 0x008D8C, 9, master_startup_wait_slave, wait_cases,
     std::size(wait_cases)},
    ram_test<test_shared>("master_startup_test_shared"),
};
extern const uint32_t master_startup_steps_fns_n = std::size(master_startup_steps_fns);
