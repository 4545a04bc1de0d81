// The slave's command routines: slave_main calls the routine that bits 0-2
// of slave_cmd 0x900000 select in the ROM table at 0x1282; three of them
// pick a screen routine by slave_subcmd 0x900002 from a ROM table of their
// own (sub-command x 4 as a 16-bit value, so bits 14-15 are lost; no bound).
// slave_cmd_sub_a then adds the overlay, slave_cmd_sub_b clears 0x106002
// first. Also the overlay, the clear and the empty routines the tables name.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

namespace {

// A command routine: [a call before] the table call [a call after] rts.
// Slots a member does not have sit at addresses no 68000 address can be.
struct slave_cmd_desc {
    uint32_t entry;     // first instruction
    uint32_t table;     // screen routine table
    uint32_t before;    // routine called first, or 0
    uint32_t after;     // routine called after the screen routine, or 0
};
constexpr uint32_t slave_cmd_body(const slave_cmd_desc& K) { return K.entry + (K.before ? 4 : 0); }

// The sub-command's screen routine from the table, from B (the load of the
// sub-command) on; the load itself is the entry when nothing is called first.
#define SC_LOAD(AT, L) QV_ATL(AT, L) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900002));  /*~ move.w $900002,d0 */
#define SC_CALL_SCREEN(K, B)                                                                            \
    QV_ATL(B + 6, l_add1) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  /*~ add.w d0,d0 */              \
    QV_ATL(B + 8, l_add2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  /*~ add.w d0,d0 */              \
    QV_ATL(B + 10, l_lea) SET_A(0, K.table);  /* lea table.w,a0 */                                        \
    QV_ATL(B + 14, l_nop);  /*~ nop */                                                                   \
    QV_ATL(B + 16, l_idx) SET_A(0, qv_table_long(rt, A(0), D(0)));  /* movea.l 0(a0,d0.w),a0 */           \
    QV_ATL(B + 20, l_call) QV_JSR_IND(B + 20, B + 22, A(0));  /* jsr (a0) */

// Nothing called before or after the screen routine.
template <const slave_cmd_desc& K>
uint32_t slave_cmd_routine(uint32_t pc) {
    static_assert(K.before == 0 && K.after == 0);
    constexpr uint32_t B = slave_cmd_body(K);
    QV_BEGIN(qvs_rt, K.entry)
    SC_LOAD(K.entry, l_entry)
    SC_CALL_SCREEN(K, B)
    QV_ATL(B + 22, l_after) QV_RTS(B + 22);  // rts
    QV_END((slave_cmd_routine<K>))
}

// A routine called before the screen routine.
template <const slave_cmd_desc& K>
uint32_t slave_cmd_routine_before(uint32_t pc) {
    static_assert(K.before != 0 && K.after == 0);
    constexpr uint32_t B = slave_cmd_body(K);
    QV_BEGIN(qvs_rt, K.entry)
    QV_ATL(K.entry, l_entry) QV_JSR(K.entry, K.entry + 4, K.before);  /*~ bsr.w before */
    SC_LOAD(B, l_load)
    SC_CALL_SCREEN(K, B)
    QV_ATL(B + 22, l_after) QV_RTS(B + 22);  // rts
    QV_END((slave_cmd_routine_before<K>))
}

// A routine called after the screen routine.
template <const slave_cmd_desc& K>
uint32_t slave_cmd_routine_after(uint32_t pc) {
    static_assert(K.before == 0 && K.after != 0);
    constexpr uint32_t B = slave_cmd_body(K);
    QV_BEGIN(qvs_rt, K.entry)
    SC_LOAD(K.entry, l_entry)
    SC_CALL_SCREEN(K, B)
    QV_ATL(B + 22, l_after) QV_JSR(B + 22, B + 26, K.after);  /*~ bsr.w after */
    QV_ATL(B + 26, l_rts) QV_RTS(B + 26);  // rts
    QV_END((slave_cmd_routine_after<K>))
}

#undef SC_LOAD
#undef SC_CALL_SCREEN

constexpr slave_cmd_desc cmd_a{0x0012A6, 0x001404, 0, 0x0012C2};
constexpr slave_cmd_desc cmd_b{0x0014BA, 0x0014DE, 0x0014D6, 0};
constexpr slave_cmd_desc cmd_c{0x00152E, 0x001546, 0, 0};

}  // namespace

// After every screen routine of table 0x1404: unless the sub-command is 3,
// 36, 37, 44 or 38, and while the word 62 bytes into this cabinet's record
// (offset 0x900216 into 0x904000) is non-zero, one sprite and two strings.
uint32_t slave_cmd1_overlay(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0012C2)
    // step: screens without the overlay
    QV_AT(0x0012C2) qv_cmpi_at<uint16_t>(rt, 3, 0x900002);  /*~ cmpi.w #3,$900002 */
    QV_AT(0x0012CA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0012CA, 0x00138E);  /*~ beq.w $138E */
    QV_AT(0x0012CE) qv_cmpi_at<uint16_t>(rt, 36, 0x900002);  /*~ cmpi.w #36,$900002 */
    QV_AT(0x0012D6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0012D6, 0x00138E);  /*~ beq.w $138E */
    QV_AT(0x0012DA) qv_cmpi_at<uint16_t>(rt, 37, 0x900002);  /*~ cmpi.w #37,$900002 */
    QV_AT(0x0012E2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0012E2, 0x00138E);  /*~ beq.w $138E */
    QV_AT(0x0012E6) qv_cmpi_at<uint16_t>(rt, 44, 0x900002);  /*~ cmpi.w #44,$900002 */
    QV_AT(0x0012EE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0012EE, 0x00138E);  /*~ beq.w $138E */
    QV_AT(0x0012F2) qv_cmpi_at<uint16_t>(rt, 38, 0x900002);  /*~ cmpi.w #38,$900002 */
    QV_AT(0x0012FA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0012FA, 0x00138E);  /*~ beq.w $138E */
    // step: the record field
    QV_AT(0x0012FE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900216));  /*~ move.w $900216,d0 */
    QV_AT(0x001304) SET_A(0, 0x904000);  /*~ lea $904000,a0 */
    QV_AT(0x00130A) qv_cmp<uint16_t>(c, 0, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 62, D(0), true)));  /*~ cmpi.w #0,62(a0,d0.w) */
    QV_AT(0x001310) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001310, 0x00138E);  /*~ beq.w $138E */
    QV_AT(0x001314) qv_move_at<uint16_t>(rt, 0x105004, 0);  /*~ move.w #0,$105004 */
    // step: sub-commands 41 and 42
    QV_AT(0x00131C) qv_cmpi_at<uint16_t>(rt, 41, 0x900002);  /*~ cmpi.w #41,$900002 */
    QV_AT(0x001324) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001324, 0x001334);  /*~ beq.w $1334 */
    QV_AT(0x001328) qv_cmpi_at<uint16_t>(rt, 42, 0x900002);  /*~ cmpi.w #42,$900002 */
    QV_AT(0x001330) QV_BCC(qv_cond(c, QV_CC_NE), 0x001330, 0x001362);  /*~ bne.w $1362 */
    QV_AT(0x001334) SET_A(1, 0x0013F8);  // lea $13F8.w,a1
    QV_AT(0x001338);  /*~ nop */
    QV_AT(0x00133A) QV_JSR(0x00133A, 0x001340, 0x007244);  /*~ jsr $7244 */
    QV_AT(0x001340) qv_move_at<uint32_t>(rt, 0x105000, 0x0013CA);  /*~ move.l #$13CA,$105000 */
    QV_AT(0x00134A) QV_JSR(0x00134A, 0x001350, 0x010694);  /*~ jsr $10694 */
    QV_AT(0x001350) qv_move_at<uint32_t>(rt, 0x105000, 0x0013E6);  /*~ move.l #$13E6,$105000 */
    QV_AT(0x00135A) QV_JSR(0x00135A, 0x001360, 0x010694);  /*~ jsr $10694 */
    QV_AT(0x001360) QV_RTS(0x001360);  // rts
    // step: every other sub-command
    QV_AT(0x001362) SET_A(1, 0x0013BE);  // lea $13BE.w,a1
    QV_AT(0x001366);  /*~ nop */
    QV_AT(0x001368) QV_JSR(0x001368, 0x00136E, 0x007244);  /*~ jsr $7244 */
    QV_AT(0x00136E) qv_move_at<uint32_t>(rt, 0x105000, 0x001390);  /*~ move.l #$1390,$105000 */
    QV_AT(0x001378) QV_JSR(0x001378, 0x00137E, 0x010694);  /*~ jsr $10694 */
    QV_AT(0x00137E) qv_move_at<uint32_t>(rt, 0x105000, 0x0013AC);  /*~ move.l #$13AC,$105000 */
    QV_AT(0x001388) QV_JSR(0x001388, 0x00138E, 0x010694);  /*~ jsr $10694 */
    QV_AT(0x00138E) QV_RTS(0x00138E);  // rts
    QV_END(slave_cmd1_overlay)
}

uint32_t slave_clear_106002(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0014D6)
    QV_AT(0x0014D6) qv_clr_at<uint16_t>(rt, 0x106002);  /*~ clr.w $106002 */
    QV_AT(0x0014DC) QV_RTS(0x0014DC);  // rts
    QV_END(slave_clear_106002)
}

// The empty routines behind the tables.
template <uint32_t AT>
uint32_t slave_rts_at(uint32_t pc) {
    QV_BEGIN(qvs_rt, AT)
    QV_ATL(AT, l_rts) QV_RTS(AT);  // rts
    QV_END(slave_rts_at<AT>)
}

namespace {
const uint32_t slave_cmd_sub_a_cases[] = {0x0012A6, 0x0012AC, 0x0012AE, 0x0012B0, 0x0012B4,
                                          0x0012B6, 0x0012BA, 0x0012BC, 0x0012C0};
const uint32_t slave_cmd_sub_b_cases[] = {0x0014BA, 0x0014BE, 0x0014C4, 0x0014C6, 0x0014C8,
                                          0x0014CC, 0x0014CE, 0x0014D2, 0x0014D4};
const uint32_t slave_cmd_sub_c_cases[] = {0x00152E, 0x001534, 0x001536, 0x001538,
                                          0x00153C, 0x00153E, 0x001542, 0x001544};
const uint32_t rts_12a2[] = {0x0012A2}, rts_12a4[] = {0x0012A4}, rts_14b8[] = {0x0014B8},
               rts_1596[] = {0x001596}, rts_1598[] = {0x001598};
const uint32_t slave_cmd1_overlay_cases[] = {0x0012C2, 0x0012CA, 0x0012CE, 0x0012D6, 0x0012DA, 0x0012E2, 0x0012E6, 0x0012EE, 0x0012F2, 0x0012FA, 0x0012FE, 0x001304, 0x00130A, 0x001310, 0x001314, 0x00131C, 0x001324, 0x001328, 0x001330, 0x001334, 0x001338, 0x00133A, 0x001340, 0x00134A, 0x001350, 0x00135A, 0x001360, 0x001362, 0x001366, 0x001368, 0x00136E, 0x001378, 0x00137E, 0x001388, 0x00138E};
const uint32_t slave_clear_106002_cases[] = {0x0014D6, 0x0014DC};
}  // namespace

extern const qv_fn_desc slave_commands_fns[];
extern const uint32_t slave_commands_fns_n;
#define SLAVE_FN(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
const qv_fn_desc slave_commands_fns[] = {
    SLAVE_FN("slave_cmd_sub_a", 0x0012A6, 0x0012C0, 9, slave_cmd_routine_after<cmd_a>, slave_cmd_sub_a_cases),
    SLAVE_FN("slave_cmd1_overlay", 0x0012C2, 0x00138E, 35, slave_cmd1_overlay, slave_cmd1_overlay_cases),
    SLAVE_FN("slave_cmd_sub_b", 0x0014BA, 0x0014D4, 9, slave_cmd_routine_before<cmd_b>, slave_cmd_sub_b_cases),
    SLAVE_FN("slave_clear_106002", 0x0014D6, 0x0014DC, 2, slave_clear_106002, slave_clear_106002_cases),
    SLAVE_FN("slave_cmd_sub_c", 0x00152E, 0x001544, 8, slave_cmd_routine<cmd_c>, slave_cmd_sub_c_cases),
    SLAVE_FN("slave_rts_12a2", 0x0012A2, 0x0012A2, 1, slave_rts_at<0x0012A2>, rts_12a2),
    SLAVE_FN("slave_rts_12a4", 0x0012A4, 0x0012A4, 1, slave_rts_at<0x0012A4>, rts_12a4),
    SLAVE_FN("slave_rts_14b8", 0x0014B8, 0x0014B8, 1, slave_rts_at<0x0014B8>, rts_14b8),
    SLAVE_FN("slave_rts_1596", 0x001596, 0x001596, 1, slave_rts_at<0x001596>, rts_1596),
    SLAVE_FN("slave_rts_1598", 0x001598, 0x001598, 1, slave_rts_at<0x001598>, rts_1598),
};
#undef SLAVE_FN
const uint32_t slave_commands_fns_n = std::size(slave_commands_fns);
