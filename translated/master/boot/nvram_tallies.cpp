// The NVRAM bookkeeping: the two 32-bit totals (stored hourly and at the end
// of a game or a continue) and the 16-bit tallies that game events bump.
//
// A tally is two image bytes, high first, named by the 68K address of its
// first data byte (odd); a bump is movep.w 0(An),Dn / addq.w #1,Dn /
// movep.w Dn,0(An) and a call of master_nvram_wait. Indexes come from game
// words, shifted and added to the base as signed words; none is checked.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_nvram_wait_entry = 0x002A18;
constexpr uint32_t master_nvram_store_totals_entry = 0x0026D4;
constexpr uint32_t master_totals_timer = 0x100070;
constexpr uint32_t master_total_counters = 0x100050;

// ---- the single bumps: one body --------------------------------------------------
// Two copies bump one fixed tally: lea, the bump, rts.
struct bump_desc {
    uint32_t entry;
    uint32_t tally;
};
constexpr bump_desc bump_181011{0x002704, 0x181011};
constexpr bump_desc bump_18101d{0x00271A, 0x18101D};

template <const bump_desc& B>
uint32_t master_tally_bump_body(uint32_t pc) {
    constexpr uint32_t E = B.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l_lea) SET_A(0, B.tally);   /*~ lea <tally>,a0 */
    QV_ATL(E + 6, l_bump) qv_movep_load<uint16_t>(rt, 0, A(0));   // movep.w 0(a0),d0
    QV_ATL(E + 10, l_m4) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));   // addq.w #1,d0
    QV_ATL(E + 12, l_m6) qv_movep_store<uint16_t>(rt, 0, A(0));   // movep.w d0,0(a0)
    QV_ATL(E + 16, l_m10) QV_JSR(E + 16, E + 20, master_nvram_wait_entry);   /*~ bsr.w $2A18 */
    QV_ATL(E + 20, l_m14) QV_RTS(E + 20);   // rts
    QV_END((master_tally_bump_body<B>))
}

const uint32_t master_tally_bump_181011_cases[] = {0x002704, 0x00270A, 0x00270E, 0x002710, 0x002714, 0x002718};
const uint32_t master_tally_bump_18101d_cases[] = {0x00271A, 0x002720, 0x002724, 0x002726, 0x00272A, 0x00272E};
const uint32_t master_tally_by_arena_cases[] = {0x0027C0, 0x0027C6, 0x0027C8, 0x0027CA, 0x0027D0,
                                                0x0027D2, 0x0027D6, 0x0027D8, 0x0027DC, 0x0027E0};

}  // namespace

// The four cases of a bump of the tally at An through Dn (D0/A0 or D1/A1).
#define TALLY_BUMP(AT0, AT4, AT6, AT10, RET, DN, AN)                                        \
    QV_AT(AT0) qv_movep_load<uint16_t>(rt, DN, A(AN));          /* movep.w 0(an),dn */      \
    QV_AT(AT4) SET_DW(DN, qv_add<uint16_t>(c, 1, DW(DN)));      /* addq.w #1,dn */          \
    QV_AT(AT6) qv_movep_store<uint16_t>(rt, DN, A(AN));         /* movep.w dn,0(an) */      \
    QV_AT(AT10) QV_JSR(AT10, RET, master_nvram_wait_entry);     /*~ bsr.w $2A18 */      

uint32_t master_totals_tick(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001936)
    QV_AT(0x001936) qv_addi_at<uint32_t>(rt, 1, master_totals_timer);   /*~ addq.l #1,$100070 */
    QV_AT(0x00193C) qv_cmpi_at<uint32_t>(rt, 216000, master_totals_timer);   /*~ cmpi.l #216000,$100070 */
    QV_AT(0x001946) QV_BCC(qv_cond(c, QV_CC_CS), 0x001946, 0x00194E);   /*~ bcs.s $194E */
    QV_AT(0x001948) QV_JSR(0x001948, 0x00194E, master_nvram_store_totals_entry);   /*~ jsr $26D4 */
    QV_AT(0x00194E) QV_RTS(0x00194E);   // rts
    QV_END(master_totals_tick)
}

uint32_t master_nvram_store_totals(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0026D4)
    QV_AT(0x0026D4) SET_A(0, 0x181001);   /*~ lea $181001,a0 */
    QV_AT(0x0026DA) SET_D(0, qv_load_at<uint32_t>(rt, master_total_counters));   /*~ move.l $100050,d0 */
    QV_AT(0x0026E0) qv_movep_store<uint32_t>(rt, 0, A(0));   // movep.l d0,0(a0)
    QV_AT(0x0026E4) SET_A(0, 0x181009);   /*~ lea $181009,a0 */
    QV_AT(0x0026EA) SET_D(0, qv_load_at<uint32_t>(rt, master_total_counters + 4));   /*~ move.l $100054,d0 */
    QV_AT(0x0026F0) qv_movep_store<uint32_t>(rt, 0, A(0));   // movep.l d0,0(a0)
    QV_AT(0x0026F4) QV_JSR(0x0026F4, 0x0026F8, master_nvram_wait_entry);   /*~ bsr.w $2A18 */
    QV_AT(0x0026F8) qv_move_at<uint32_t>(rt, master_totals_timer, 0);   /*~ move.l #0,$100070 */
    QV_AT(0x002702) QV_RTS(0x002702);   // rts
    QV_END(master_nvram_store_totals)
}

uint32_t master_tally_game_start(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002730)
    QV_AT(0x002730) qv_clr_at<uint16_t>(rt, 0x101980);   /*~ clr.w $101980 */
    // step: 0x181031 + 4 * (0x902010 AND 3)
    QV_AT(0x002736) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902010));   /*~ move.w $902010,d0 */
    QV_AT(0x00273C) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));   /*~ andi.w #3,d0 */
    QV_AT(0x002740) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x002742) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x002744) SET_A(0, 0x181031);   /*~ lea $181031,a0 */
    QV_AT(0x00274A) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x00274C, 0x002750, 0x002752, 0x002756, 0x00275A, 0, 0)
    // step: with 0x902010 = 0, 0x181041 + 0x901D80, and done
    QV_AT(0x00275A) qv_tst_at<uint16_t>(rt, 0x902010);   /*~ tst.w $902010 */
    QV_AT(0x002760) QV_BCC(qv_cond(c, QV_CC_NE), 0x002760, 0x002780);   /*~ bne.s $2780 */
    QV_AT(0x002762) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));   /*~ move.w $901D80,d0 */
    QV_AT(0x002768) SET_A(0, 0x181041);   /*~ lea $181041,a0 */
    QV_AT(0x00276E) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x002770, 0x002774, 0x002776, 0x00277A, 0x00277E, 0, 0)
    QV_AT(0x00277E) QV_RTS(0x00277E);   // rts
    // step: otherwise 0x181051 + 0x901D80 and 0x181081 + 4 * 0x900210
    QV_AT(0x002780) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));   /*~ move.w $901D80,d0 */
    QV_AT(0x002786) SET_A(0, 0x181051);   /*~ lea $181051,a0 */
    QV_AT(0x00278C) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x00278E, 0x002792, 0x002794, 0x002798, 0x00279C, 0, 0)
    QV_AT(0x00279C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));   /*~ move.w $900210,d0 */
    QV_AT(0x0027A2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x0027A4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x0027A6) SET_A(0, 0x181081);   /*~ lea $181081,a0 */
    QV_AT(0x0027AC) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x0027AE, 0x0027B2, 0x0027B4, 0x0027B8, 0x0027BC, 0, 0)
    QV_AT(0x0027BC) QV_RTS(0x0027BC);   // rts
    QV_END(master_tally_game_start)
}

uint32_t master_tally_empty(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0027BE)
    QV_AT(0x0027BE) QV_RTS(0x0027BE);   // rts
    QV_END(master_tally_empty)
}

// The tally 0x181101 + 4 * 0x900210.
uint32_t master_tally_by_arena(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0027C0)
    QV_AT(0x0027C0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));   /*~ move.w $900210,d0 */
    QV_AT(0x0027C6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x0027C8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x0027CA) SET_A(0, 0x181101);   /*~ lea $181101,a0 */
    QV_AT(0x0027D0) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x0027D2, 0x0027D6, 0x0027D8, 0x0027DC, 0x0027E0, 0, 0)
    QV_AT(0x0027E0) QV_RTS(0x0027E0);   // rts
    QV_END(master_tally_by_arena)
}

uint32_t master_tally_game_end(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0027E2)
    QV_AT(0x0027E2) SET_A(1, 0x181019);   /*~ lea $181019,a1 */
    TALLY_BUMP(0x0027E8, 0x0027EC, 0x0027EE, 0x0027F2, 0x0027F6, 1, 1)
    QV_AT(0x0027F6) qv_tst_at<uint16_t>(rt, 0x902010);   /*~ tst.w $902010 */
    QV_AT(0x0027FC) QV_BCC(qv_cond(c, QV_CC_NE), 0x0027FC, 0x002840);   /*~ bne.w $2840 */
    // step: 0x902010 = 0: 0x181301 + 32 min(0x901D20, 5) + 4 min(0x901D22, 5)
    QV_AT(0x002800) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D20));   /*~ move.w $901D20,d0 */
    QV_AT(0x002806) qv_cmp<uint16_t>(c, 5, DW(0));   /*~ cmpi.w #5,d0 */
    QV_AT(0x00280A) QV_BCC(qv_cond(c, QV_CC_LS), 0x00280A, 0x002810);   /*~ bls.s $2810 */
    QV_AT(0x00280C) SET_DW(0, qv_move<uint16_t>(c, 5));   /*~ move.w #5,d0 */
    QV_AT(0x002810) SET_DW(1, qv_load_at<uint16_t>(rt, 0x901D22));   /*~ move.w $901D22,d1 */
    QV_AT(0x002816) qv_cmp<uint16_t>(c, 5, DW(1));   /*~ cmpi.w #5,d1 */
    QV_AT(0x00281A) QV_BCC(qv_cond(c, QV_CC_LS), 0x00281A, 0x002820);   /*~ bls.s $2820 */
    QV_AT(0x00281C) SET_DW(1, qv_move<uint16_t>(c, 5));   /*~ move.w #5,d1 */
    QV_AT(0x002820) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 5));   /*~ lsl.w #5,d0 */
    QV_AT(0x002822) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 2));   /*~ lsl.w #2,d1 */
    QV_AT(0x002824) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));   /*~ add.w d1,d0 */
    QV_AT(0x002826) SET_A(0, 0x181301);   /*~ lea $181301,a0 */
    QV_AT(0x00282C) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x00282E, 0x002832, 0x002834, 0x002838, 0x00283C, 0, 0)
    QV_AT(0x00283C) QV_GOTO(0x00283C, 0x0028FE);   /*~ bra.w $28FE */
    // step: 0x1812C1 + 16 * 0x901D20 + 4 * 0x901D22
    QV_AT(0x002840) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D20));   /*~ move.w $901D20,d0 */
    QV_AT(0x002846) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));   /*~ lsl.w #4,d0 */
    QV_AT(0x002848) SET_DW(1, qv_load_at<uint16_t>(rt, 0x901D22));   /*~ move.w $901D22,d1 */
    QV_AT(0x00284E) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 2));   /*~ lsl.w #2,d1 */
    QV_AT(0x002850) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));   /*~ add.w d1,d0 */
    QV_AT(0x002852) SET_A(0, 0x1812C1);   /*~ lea $1812C1,a0 */
    QV_AT(0x002858) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x00285A, 0x00285E, 0x002860, 0x002864, 0x002868, 0, 0)
    // step: 0x181201 + 32 r + 4 c by the order of 0x901D20 and 0x901D22 (none when equal)
    QV_AT(0x002868) SET_DW(1, qv_load_at<uint16_t>(rt, 0x900210));   /*~ move.w $900210,d1 */
    QV_AT(0x00286E) SET_A(2, 0x904000);   /*~ lea $904000,a2 */
    QV_AT(0x002874) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));   /*~ move.w $900216,d4 */
    QV_AT(0x00287A) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true))));   /*~ move.w 38(a2,d4.w),d2 */
    QV_AT(0x00287E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D20));   /*~ move.w $901D20,d0 */
    QV_AT(0x002884) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D22), DW(0));   /*~ cmp.w $901D22,d0 */
    QV_AT(0x00288A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00288A, 0x0028B8);   /*~ beq.w $28B8 */
    QV_AT(0x00288E) QV_BCC(qv_cond(c, QV_CC_CS), 0x00288E, 0x00289C);   /*~ bcs.w $289C */
    QV_AT(0x002892) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 5));   /*~ lsl.w #5,d1 */
    QV_AT(0x002894) SET_DW(2, qv_lsl<uint16_t>(c, DW(2), 2));   /*~ lsl.w #2,d2 */
    QV_AT(0x002896) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1)));   /*~ add.w d2,d1 */
    QV_AT(0x002898) QV_GOTO(0x002898, 0x0028A2);   /*~ bra.w $28A2 */
    QV_AT(0x00289C) SET_DW(2, qv_lsl<uint16_t>(c, DW(2), 5));   /*~ lsl.w #5,d2 */
    QV_AT(0x00289E) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 2));   /*~ lsl.w #2,d1 */
    QV_AT(0x0028A0) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1)));   /*~ add.w d2,d1 */
    QV_AT(0x0028A2) SET_A(0, 0x181201);   /*~ lea $181201,a0 */
    QV_AT(0x0028A8) SET_A(0, A(0) + qv_sx16(DW(1)));   /*~ adda.w d1,a0 */
    TALLY_BUMP(0x0028AA, 0x0028AE, 0x0028B0, 0x0028B4, 0x0028B8, 0, 0)
    // step: 0x181401 + 4 t + 8 * 0x901D80, t from the play time 0x100060 / 1800
    QV_AT(0x0028B8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100060));   /*~ move.w $100060,d0 */
    QV_AT(0x0028BE) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));   /*~ andi.l #$FFFF,d0 */
    QV_AT(0x0028C4) qv_divu(rt, 0, 1800);   // divu.w #1800,d0
    QV_AT(0x0028C8) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));   /*~ subq.w #1,d0 */
    QV_AT(0x0028CA) QV_BCC(qv_cond(c, QV_CC_PL), 0x0028CA, 0x0028CE);   /*~ bpl.s $28CE */
    QV_AT(0x0028CC) SET_DW(0, qv_clr<uint16_t>(c));   /*~ clr.w d0 */
    QV_AT(0x0028CE) qv_cmp<uint16_t>(c, 8, DW(0));   /*~ cmpi.w #8,d0 */
    QV_AT(0x0028D2) QV_BCC(qv_cond(c, QV_CC_CS), 0x0028D2, 0x0028DA);   /*~ bcs.w $28DA */
    QV_AT(0x0028D6) SET_DW(0, qv_move<uint16_t>(c, 7));   /*~ move.w #7,d0 */
    QV_AT(0x0028DA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x0028DC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x0028DE) SET_DW(1, qv_load_at<uint16_t>(rt, 0x901D80));   /*~ move.w $901D80,d1 */
    QV_AT(0x0028E4) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));   /*~ lsl.w #3,d1 */
    QV_AT(0x0028E6) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));   /*~ add.w d1,d0 */
    QV_AT(0x0028E8) SET_A(0, 0x181401);   /*~ lea $181401,a0 */
    QV_AT(0x0028EE) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x0028F0, 0x0028F4, 0x0028F6, 0x0028FA, 0x0028FE, 0, 0)
    // step: store the totals
    QV_AT(0x0028FE) QV_JSR(0x0028FE, 0x002904, master_nvram_store_totals_entry);   /*~ jsr $26D4 */
    QV_AT(0x002904) QV_RTS(0x002904);   // rts
    QV_END(master_tally_game_end)
}

uint32_t master_tally_continue(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002906)
    QV_AT(0x002906) SET_A(1, 0x181015);   /*~ lea $181015,a1 */
    TALLY_BUMP(0x00290C, 0x002910, 0x002912, 0x002916, 0x00291A, 1, 1)
    // step: 0x1810C1 + 4 n, n = 4 with 0x1009EA set, else 0x100904
    QV_AT(0x00291A) SET_D(0, qv_moveq(c, 4));   /*~ moveq #4,d0 */
    QV_AT(0x00291C) qv_tst_at<uint16_t>(rt, 0x1009EA);   /*~ tst.w $1009EA */
    QV_AT(0x002922) QV_BCC(qv_cond(c, QV_CC_NE), 0x002922, 0x00292A);   /*~ bne.s $292A */
    QV_AT(0x002924) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100904));   /*~ move.w $100904,d0 */
    QV_AT(0x00292A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00292C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00292E) SET_A(0, 0x1810C1);   /*~ lea $1810C1,a0 */
    QV_AT(0x002934) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x002936, 0x00293A, 0x00293C, 0x002940, 0x002944, 0, 0)
    QV_AT(0x002944) QV_JSR(0x002944, 0x00294A, master_nvram_store_totals_entry);   /*~ jsr $26D4 */
    QV_AT(0x00294A) QV_RTS(0x00294A);   // rts
    QV_END(master_tally_continue)
}

uint32_t master_tally_continue_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00294C)
    QV_AT(0x00294C) SET_A(1, 0x181015);   /*~ lea $181015,a1 */
    TALLY_BUMP(0x002952, 0x002956, 0x002958, 0x00295C, 0x002960, 1, 1)
    // step: D0 = 24 with 0x1009EA set, else 4 * 0x100904
    QV_AT(0x002960) SET_D(0, qv_moveq(c, 24));   /*~ moveq #24,d0 */
    QV_AT(0x002962) qv_tst_at<uint16_t>(rt, 0x1009EA);   /*~ tst.w $1009EA */
    QV_AT(0x002968) QV_BCC(qv_cond(c, QV_CC_NE), 0x002968, 0x002974);   /*~ bne.s $2974 */
    QV_AT(0x00296A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100904));   /*~ move.w $100904,d0 */
    QV_AT(0x002970) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x002972) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    // step: A0 = 0x1810E1 + D0, A1 = 0x181141 + 32 * 0x900210 + D0
    QV_AT(0x002974) SET_A(0, 0x1810E1);   /*~ lea $1810E1,a0 */
    QV_AT(0x00297A) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    QV_AT(0x00297C) SET_DW(1, qv_load_at<uint16_t>(rt, 0x900210));   /*~ move.w $900210,d1 */
    QV_AT(0x002982) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 5));   /*~ lsl.w #5,d1 */
    QV_AT(0x002984) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));   /*~ add.w d0,d1 */
    QV_AT(0x002986) SET_A(1, 0x181141);   /*~ lea $181141,a1 */
    QV_AT(0x00298C) SET_A(1, A(1) + qv_sx16(DW(1)));   /*~ adda.w d1,a1 */
    TALLY_BUMP(0x00298E, 0x002992, 0x002994, 0x002998, 0x00299C, 0, 0)
    TALLY_BUMP(0x00299C, 0x0029A0, 0x0029A2, 0x0029A6, 0x0029AA, 1, 1)
    // step: 0x181121 + 4 * 0x901D38
    QV_AT(0x0029AA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D38));   /*~ move.w $901D38,d0 */
    QV_AT(0x0029B0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x0029B2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x0029B4) SET_A(0, 0x181121);   /*~ lea $181121,a0 */
    QV_AT(0x0029BA) SET_A(0, A(0) + qv_sx16(DW(0)));   // adda.w d0,a0
    TALLY_BUMP(0x0029BC, 0x0029C0, 0x0029C2, 0x0029C6, 0x0029CA, 0, 0)
    QV_AT(0x0029CA) QV_JSR(0x0029CA, 0x0029D0, master_nvram_store_totals_entry);   /*~ jsr $26D4 */
    QV_AT(0x0029D0) QV_RTS(0x0029D0);   // rts
    QV_END(master_tally_continue_b)
}

// 24 blocks of 16 long writes of 0 (32 image bytes each), a wait after each.
uint32_t master_tally_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0029D2)
    QV_AT(0x0029D2) SET_A(0, 0x181000);   /*~ lea $181000,a0 */
    QV_AT(0x0029D8) SET_DW(7, qv_move<uint16_t>(c, 23));   /*~ move.w #23,d7 */
    QV_AT(0x0029DC) SET_DW(6, qv_move<uint16_t>(c, 15));   /*~ move.w #15,d6 */
    QV_AT(0x0029E0) SET_D(0, qv_moveq(c, 0));   /*~ moveq #0,d0 */
    QV_AT(0x0029E2) qv_wr<uint32_t>(rt, A(0), qv_move<uint32_t>(c, D(0)));   // move.l d0,(a0)+
        SET_A(0, A(0) + 4);
    QV_AT(0x0029E4) QV_DBCC(QV_CC_F, 6, 0x0029E4, 0x0029E2);   // dbf d6,$29E2
    QV_AT(0x0029E8) QV_JSR(0x0029E8, 0x0029EC, master_nvram_wait_entry);   /*~ bsr.w $2A18 */
    QV_AT(0x0029EC) QV_DBCC(QV_CC_F, 7, 0x0029EC, 0x0029DC);   // dbf d7,$29DC
    QV_AT(0x0029F0) QV_RTS(0x0029F0);   // rts
    QV_END(master_tally_clear)
}

#undef TALLY_BUMP

namespace {
const uint32_t master_totals_tick_cases[] = {0x001936, 0x00193C, 0x001946, 0x001948, 0x00194E};
const uint32_t master_nvram_store_totals_cases[] = {0x0026D4, 0x0026DA, 0x0026E0, 0x0026E4, 0x0026EA,
                                                    0x0026F0, 0x0026F4, 0x0026F8, 0x002702};
const uint32_t master_tally_game_start_cases[] = {
    0x002730, 0x002736, 0x00273C, 0x002740, 0x002742, 0x002744, 0x00274A, 0x00274C, 0x002750, 0x002752,
    0x002756, 0x00275A, 0x002760, 0x002762, 0x002768, 0x00276E, 0x002770, 0x002774, 0x002776, 0x00277A,
    0x00277E, 0x002780, 0x002786, 0x00278C, 0x00278E, 0x002792, 0x002794, 0x002798, 0x00279C, 0x0027A2,
    0x0027A4, 0x0027A6, 0x0027AC, 0x0027AE, 0x0027B2, 0x0027B4, 0x0027B8, 0x0027BC};
const uint32_t master_tally_empty_cases[] = {0x0027BE};
const uint32_t master_tally_game_end_cases[] = {
    0x0027E2, 0x0027E8, 0x0027EC, 0x0027EE, 0x0027F2, 0x0027F6, 0x0027FC, 0x002800, 0x002806, 0x00280A,
    0x00280C, 0x002810, 0x002816, 0x00281A, 0x00281C, 0x002820, 0x002822, 0x002824, 0x002826, 0x00282C,
    0x00282E, 0x002832, 0x002834, 0x002838, 0x00283C, 0x002840, 0x002846, 0x002848, 0x00284E, 0x002850,
    0x002852, 0x002858, 0x00285A, 0x00285E, 0x002860, 0x002864, 0x002868, 0x00286E, 0x002874, 0x00287A,
    0x00287E, 0x002884, 0x00288A, 0x00288E, 0x002892, 0x002894, 0x002896, 0x002898, 0x00289C, 0x00289E,
    0x0028A0, 0x0028A2, 0x0028A8, 0x0028AA, 0x0028AE, 0x0028B0, 0x0028B4, 0x0028B8, 0x0028BE, 0x0028C4,
    0x0028C8, 0x0028CA, 0x0028CC, 0x0028CE, 0x0028D2, 0x0028D6, 0x0028DA, 0x0028DC, 0x0028DE, 0x0028E4,
    0x0028E6, 0x0028E8, 0x0028EE, 0x0028F0, 0x0028F4, 0x0028F6, 0x0028FA, 0x0028FE, 0x002904};
const uint32_t master_tally_continue_cases[] = {0x002906, 0x00290C, 0x002910, 0x002912, 0x002916, 0x00291A,
                                                0x00291C, 0x002922, 0x002924, 0x00292A, 0x00292C, 0x00292E,
                                                0x002934, 0x002936, 0x00293A, 0x00293C, 0x002940, 0x002944,
                                                0x00294A};
const uint32_t master_tally_continue_b_cases[] = {
    0x00294C, 0x002952, 0x002956, 0x002958, 0x00295C, 0x002960, 0x002962, 0x002968, 0x00296A, 0x002970,
    0x002972, 0x002974, 0x00297A, 0x00297C, 0x002982, 0x002984, 0x002986, 0x00298C, 0x00298E, 0x002992,
    0x002994, 0x002998, 0x00299C, 0x0029A0, 0x0029A2, 0x0029A6, 0x0029AA, 0x0029B0, 0x0029B2, 0x0029B4,
    0x0029BA, 0x0029BC, 0x0029C0, 0x0029C2, 0x0029C6, 0x0029CA, 0x0029D0};
const uint32_t master_tally_clear_cases[] = {0x0029D2, 0x0029D8, 0x0029DC, 0x0029E0, 0x0029E2,
                                             0x0029E4, 0x0029E8, 0x0029EC, 0x0029F0};
}  // namespace

#define TALLY_FN(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
extern const qv_fn_desc master_nvram_tallies_fns[];
extern const uint32_t master_nvram_tallies_fns_n;
const qv_fn_desc master_nvram_tallies_fns[] = {
    TALLY_FN(master_totals_tick, 0x001936, 0x00194E, 5),
    TALLY_FN(master_nvram_store_totals, 0x0026D4, 0x002702, 9),
    {"master_tally_bump_181011", 0x002704, 0x002718, 6, master_tally_bump_body<bump_181011>,
     master_tally_bump_181011_cases, std::size(master_tally_bump_181011_cases)},
    {"master_tally_bump_18101d", 0x00271A, 0x00272E, 6, master_tally_bump_body<bump_18101d>,
     master_tally_bump_18101d_cases, std::size(master_tally_bump_18101d_cases)},
    TALLY_FN(master_tally_game_start, 0x002730, 0x0027BC, 38),
    TALLY_FN(master_tally_empty, 0x0027BE, 0x0027BE, 1),
    TALLY_FN(master_tally_by_arena, 0x0027C0, 0x0027E0, 10),
    TALLY_FN(master_tally_game_end, 0x0027E2, 0x002904, 79),
    TALLY_FN(master_tally_continue, 0x002906, 0x00294A, 19),
    TALLY_FN(master_tally_continue_b, 0x00294C, 0x0029D0, 37),
    TALLY_FN(master_tally_clear, 0x0029D2, 0x0029F0, 9),
};
#undef TALLY_FN
const uint32_t master_nvram_tallies_fns_n = std::size(master_nvram_tallies_fns);
