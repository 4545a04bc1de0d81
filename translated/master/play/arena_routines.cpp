// The arena's routines: master_arena_routine runs, once per frame, the
// routine that the ROM table 0x02f3b0 names for the arena word 0x901d80 (a
// byte offset, 4 per arena); master_arena_setup_routine runs the arena's
// set-up routine from the ROM table 0x02f60c. Both read the table at run
// time and call through the runtime, so an arena word past a table runs
// whatever the ROM holds there, and an address that is no routine is the
// runtime's trap.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_stage_arena = 0x901D80;
constexpr uint32_t master_arena_routines = 0x02F3B0;         // ROM, longs
constexpr uint32_t master_arena_setup_routines = 0x02F60C;   // ROM, longs

// movea.l 0(a0,d0.w),a0
inline uint32_t table_entry(qv_rt& rt, const qv_cpu& c) {
    return qv_rd<uint32_t>(rt, qv_ea_idx(qv_a(c, 0), 0, qv_d(c, 0), true));
}

}  // namespace

uint32_t master_arena_routine(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02F134)
    QV_AT(0x02F134) SET_DW(0, qv_load_at<uint16_t>(rt, master_stage_arena));   /*~ move.w $901D80.l,d0 */
    QV_AT(0x02F13A) SET_A(0, master_arena_routines);                          /*~ lea $2F3B0(pc),a0 */
    QV_AT(0x02F13E) ;                                                         /*~ nop */
    QV_AT(0x02F140) SET_A(0, table_entry(rt, c));                             /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02F144) QV_JSR_IND(0x02F144, 0x02F146, A(0));                     /*~ jsr (a0) */
    QV_AT(0x02F146) QV_RTS(0x02F146);                                         // rts
    QV_END(master_arena_routine)
}

uint32_t master_arena_setup_routine(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02F5AC)
    QV_AT(0x02F5AC) SET_A(0, master_arena_setup_routines);                    /*~ lea $2F60C(pc),a0 */
    QV_AT(0x02F5B0) ;                                                         /*~ nop */
    QV_AT(0x02F5B2) SET_DW(0, qv_load_at<uint16_t>(rt, master_stage_arena));   /*~ move.w $901D80.l,d0 */
    QV_AT(0x02F5B8) SET_A(0, table_entry(rt, c));                             /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02F5BC) QV_JSR_IND(0x02F5BC, 0x02F5BE, A(0));                     /*~ jsr (a0) */
    QV_AT(0x02F5BE) QV_RTS(0x02F5BE);                                         // rts
    QV_END(master_arena_setup_routine)
}

namespace {
const uint32_t master_arena_routine_cases[] = {0x02F134, 0x02F13A, 0x02F13E, 0x02F140, 0x02F144, 0x02F146};
const uint32_t master_arena_setup_routine_cases[] = {0x02F5AC, 0x02F5B0, 0x02F5B2, 0x02F5B8, 0x02F5BC, 0x02F5BE};
}  // namespace

extern const qv_fn_desc master_arena_routines_fns[] = {
    {"master_arena_routine", 0x02F134, 0x02F146, 6, master_arena_routine, master_arena_routine_cases,
     std::size(master_arena_routine_cases)},
    {"master_arena_setup_routine", 0x02F5AC, 0x02F5BE, 6, master_arena_setup_routine,
     master_arena_setup_routine_cases, std::size(master_arena_setup_routine_cases)},
};
extern const uint32_t master_arena_routines_fns_n = std::size(master_arena_routines_fns);
