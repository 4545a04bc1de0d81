// Two table-driven dispatchers of the game-state code.
//
// master_substate_dispatch calls the routine that the ROM long table
// master_substate_table names for master_substate; it has no direct caller
// (a routine address in ROM leads to it).
//
// master_zone_handlers_run is one step of the own vehicle's per-frame update:
// it clears the push words, runs the four handlers of
// master_zone_handler_table with A3 pointing into master_zone_param_table_a
// at the stage arena word, then the handler of master_zone_cell_table that the
// vehicle's quadrant selects with A3 into master_zone_param_table_b. A handler
// that leaves master_zone_request non-zero is followed by the second
// vehicle's motion step. The routine ends in a jump to the stuck timer, whose
// rts returns to this routine's caller. The handlers must keep D7 and A4;
// A3 is loaded once for the four handlers, so one that moves it moves it for
// the handlers after it.
//
// Every table is ROM data read when the routine runs.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_substate = 0x100904;            // word
constexpr uint32_t master_substate_table = 0x00DD92;      // ROM, longs
constexpr uint32_t master_stage_arena = 0x901D80;         // word (shared)
constexpr uint32_t master_zone_param_table_a = 0x016016;  // ROM, 32 words
constexpr uint32_t master_zone_param_table_b = 0x016056;  // ROM, 32 words
constexpr uint32_t master_zone_handler_table = 0x015E60;  // ROM, 4 longs
constexpr uint32_t master_zone_cell_table = 0x015E70;     // ROM, 4 longs
constexpr uint32_t master_vehicle_x = 0x100100;           // word
constexpr uint32_t master_vehicle_z = 0x100102;           // word
constexpr uint32_t master_zone_request = 0x10C95C;        // byte
constexpr uint32_t master_push_flag = 0x101A18;           // byte
constexpr uint32_t master_push_x = 0x10C95E;              // word
constexpr uint32_t master_push_z = 0x10C960;              // word
constexpr uint32_t master_zone_rebound = 0x015C88;
constexpr uint32_t master_stuck_timer = 0x015E16;

}  // namespace

uint32_t master_substate_dispatch(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00DC76)
    QV_AT(0x00DC76) SET_A(0, master_substate_table);   /*~ lea $DD92.l,a0 */
    QV_AT(0x00DC7C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_substate)));   /*~ move.w $100904.l,d0 */
    QV_AT(0x00DC82) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00DC84) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00DC86) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00DC8A) QV_JSR_IND(0x00DC8A, 0x00DC8C, A(0));   /*~ jsr (a0) */
    QV_AT(0x00DC8C) QV_RTS(0x00DC8C);   // rts
    QV_END(master_substate_dispatch)
}

uint32_t master_zone_handlers_run(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x015BF0)
    QV_AT(0x015BF0) qv_wr<uint8_t>(rt, master_push_flag, qv_clr<uint8_t>(c));   /*~ clr.b $101A18.l */
    QV_AT(0x015BF6) qv_wr<uint16_t>(rt, master_push_x, qv_move<uint16_t>(c, 0));   /*~ move.w #0,$10C95E.l */
    QV_AT(0x015BFE) qv_wr<uint16_t>(rt, master_push_z, qv_move<uint16_t>(c, 0));   /*~ move.w #0,$10C960.l */
    QV_AT(0x015C06) SET_A(3, master_zone_param_table_a);   /*~ lea $16016.l,a3 */
    QV_AT(0x015C0C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_stage_arena)));   /*~ move.w $901D80.l,d0 */
    QV_AT(0x015C12) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x015C14) SET_A(3, A(3) + qv_sx16(DW(0)));   /*~ adda.w d0,a3 */
    QV_AT(0x015C16) SET_DW(7, qv_move<uint16_t>(c, 3));   /*~ move.w #3,d7 */
    QV_AT(0x015C1A) SET_A(4, master_zone_handler_table);   /*~ lea $15E60.l,a4 */
    QV_AT(0x015C20) qv_wr<uint8_t>(rt, master_zone_request, qv_clr<uint8_t>(c));   /*~ clr.b $10C95C.l */
    QV_AT(0x015C26) SET_A(1, qv_rd<uint32_t>(rt, A(4))); SET_A(4, A(4) + 4);   /*~ movea.l (a4)+,a1 */
    QV_AT(0x015C28) QV_JSR_IND(0x015C28, 0x015C2A, A(1));   /*~ jsr (a1) */
    QV_AT(0x015C2A) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, master_zone_request));   /*~ tst.b $10C95C.l */
    QV_AT(0x015C30) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015C30, 0x015C38);   /*~ beq.s $015C38 */
    QV_AT(0x015C32) QV_JSR(0x015C32, 0x015C38, master_zone_rebound);   /*~ jsr $15C88.l */
    QV_AT(0x015C38) QV_DBCC(QV_CC_F, 7, 0x015C38, 0x015C20);   /*~ dbra d7,$015C20 */
    QV_AT(0x015C3C) SET_A(3, master_zone_param_table_b);   /*~ lea $16056.l,a3 */
    QV_AT(0x015C42) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_stage_arena)));   /*~ move.w $901D80.l,d0 */
    QV_AT(0x015C48) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x015C4A) SET_A(3, A(3) + qv_sx16(DW(0)));   /*~ adda.w d0,a3 */
    QV_AT(0x015C4C) SET_A(4, master_zone_cell_table);   /*~ lea $15E70.l,a4 */
    QV_AT(0x015C52) qv_wr<uint8_t>(rt, master_zone_request, qv_clr<uint8_t>(c));   /*~ clr.b $10C95C.l */
    QV_AT(0x015C58) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_vehicle_x)));   /*~ move.w $100100.l,d0 */
    QV_AT(0x015C5E) SET_DW(0, qv_and<uint16_t>(c, 0x4000, DW(0)));   /*~ andi.w #$4000,d0 */
    QV_AT(0x015C62) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_vehicle_z)));   /*~ move.w $100102.l,d1 */
    QV_AT(0x015C68) SET_DW(1, qv_and<uint16_t>(c, 0x8000, DW(1)));   /*~ andi.w #$8000,d1 */
    QV_AT(0x015C6C) SET_DW(0, qv_or<uint16_t>(c, DW(1), DW(0)));   /*~ or.w d1,d0 */
    QV_AT(0x015C6E) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 4));   /*~ rol.w #4,d0 */
    QV_AT(0x015C70) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(4), 0, D(0), true)));   /*~ movea.l 0(a4,d0.w),a1 */
    QV_AT(0x015C74) QV_JSR_IND(0x015C74, 0x015C76, A(1));   /*~ jsr (a1) */
    QV_AT(0x015C76) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, master_zone_request));   /*~ tst.b $10C95C.l */
    QV_AT(0x015C7C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015C7C, 0x015C84);   /*~ beq.w $015C84 */
    QV_AT(0x015C80) QV_JSR(0x015C80, 0x015C84, master_zone_rebound);   /*~ bsr.w $015C88 */
    QV_AT(0x015C84) QV_JMP(0x015C84, master_stuck_timer);   /*~ jmp $15E16.l */
    QV_END(master_zone_handlers_run)
}

namespace {

const uint32_t master_substate_dispatch_cases[] = {0x00DC76, 0x00DC7C, 0x00DC82, 0x00DC84,
                                                   0x00DC86, 0x00DC8A, 0x00DC8C};
const uint32_t master_zone_handlers_run_cases[] = {
    0x015BF0, 0x015BF6, 0x015BFE, 0x015C06, 0x015C0C, 0x015C12, 0x015C14, 0x015C16, 0x015C1A,
    0x015C20, 0x015C26, 0x015C28, 0x015C2A, 0x015C30, 0x015C32, 0x015C38, 0x015C3C, 0x015C42,
    0x015C48, 0x015C4A, 0x015C4C, 0x015C52, 0x015C58, 0x015C5E, 0x015C62, 0x015C68, 0x015C6C,
    0x015C6E, 0x015C70, 0x015C74, 0x015C76, 0x015C7C, 0x015C80, 0x015C84};

}  // namespace

extern const qv_fn_desc master_substate_fns[] = {
    {"master_substate_dispatch", 0x00DC76, 0x00DC8C, 7, master_substate_dispatch,
     master_substate_dispatch_cases, std::size(master_substate_dispatch_cases)},
    {"master_zone_handlers_run", 0x015BF0, 0x015C84, 34, master_zone_handlers_run,
     master_zone_handlers_run_cases, std::size(master_zone_handlers_run_cases)},
};
extern const uint32_t master_substate_fns_n = std::size(master_substate_fns);
