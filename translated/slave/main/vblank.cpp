// The slave's vertical-blank handlers and their palette routines:
// slave_vblank_a (normal running: display switch, clip windows, colour words,
// flashing colours, colour cycles or colour list, link work, frame wait and
// blank count), slave_vblank_b (display on, link work, wait and count only),
// slave_colour_list_copy (slave_colour_list 0x101300 into the palette through
// the address table at 0x177A), the two colour cycles (one body over their
// tables), the address table's words held as code, and
// slave_screen_state_clear.
//
// Both handlers save all sixteen registers with movem.l d0-d7/a0-a7,-(a7) and
// restore with movem.l (a7)+,d0-d7/a0-a7: the loaded A7 is replaced by the
// incremented address, so A7 ends 64 bytes up where it began.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

#include <array>

namespace {

constexpr uint16_t ALL_REGS = 0xFFFF;
inline void save_16(qv_rt& rt) { qv_set_a(*rt.cpu, 7, qv_movem_store_predec<uint32_t>(rt, ALL_REGS, qv_a(*rt.cpu, 7))); }
inline void restore_16(qv_rt& rt) { qv_set_a(*rt.cpu, 7, qv_movem_load<uint32_t>(rt, ALL_REGS, qv_a(*rt.cpu, 7))); }

}  // namespace

uint32_t slave_vblank_a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001682)
    QV_AT(0x001682) qv_copy_at<uint16_t>(rt, 0x10D000, 0x760000);  // move.w $10D000,$760000
    QV_AT(0x00168C) save_16(rt);  /*~ movem.l d0-d7/a0-a7,-(a7) */
    // step: clip windows with the shake offsets
    QV_AT(0x001690) QV_JSR(0x001690, 0x001696, 0x003C2E);  /*~ jsr $3C2E */
    QV_AT(0x001696) qv_tst_at<uint16_t>(rt, 0x100010);  /*~ tst.w $100010 */
    QV_AT(0x00169C) QV_BCC(qv_cond(c, QV_CC_NE), 0x00169C, 0x0016FC);  /*~ bne.w $16FC */
    // step: display switch by the blank request
    QV_AT(0x0016A0) qv_tst_at<uint16_t>(rt, 0x106000);  /*~ tst.w $106000 */
    QV_AT(0x0016A6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0016A6, 0x0016B6);  /*~ beq.s $16B6 */
    QV_AT(0x0016A8) qv_clr_at<uint16_t>(rt, 0x760000);  /*~ clr.w $760000 */
    QV_AT(0x0016AE) qv_clr_at<uint16_t>(rt, 0x10D000);  /*~ clr.w $10D000 */
    QV_AT(0x0016B4) QV_GOTO(0x0016B4, 0x0016BE);  /*~ bra.s $16BE */
    QV_AT(0x0016B6) qv_move_at<uint16_t>(rt, 0x10D000, 64);  /*~ move.w #64,$10D000 */
    QV_AT(0x0016BE) qv_copy_at<uint16_t>(rt, 0x106000, 0x100100);  /*~ move.w $106000,$100100 */
    // step: colour words and flashing colours
    QV_AT(0x0016C8) QV_JSR(0x0016C8, 0x0016CE, 0x01C030);  /*~ jsr $1C030 */
    QV_AT(0x0016CE) qv_subi_at<uint16_t>(rt, 1, 0x90189C);  /*~ subq.w #1,$90189C */
    QV_AT(0x0016D4) QV_JSR(0x0016D4, 0x0016DA, 0x003F16);  /*~ jsr $3F16 */
    QV_AT(0x0016DA) QV_JSR(0x0016DA, 0x0016E0, 0x003F64);  /*~ jsr $3F64 */
    // step: colour list or colour cycles
    QV_AT(0x0016E0) qv_tst_at<uint16_t>(rt, 0x901BD4);  /*~ tst.w $901BD4 */
    QV_AT(0x0016E6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0016E6, 0x0016F0);  /*~ beq.s $16F0 */
    QV_AT(0x0016E8) QV_JSR(0x0016E8, 0x0016EE, 0x001750);  /*~ jsr $1750 */
    QV_AT(0x0016EE) QV_GOTO(0x0016EE, 0x0016FC);  /*~ bra.s $16FC */
    QV_AT(0x0016F0) QV_JSR(0x0016F0, 0x0016F6, 0x001856);  /*~ jsr $1856 */
    QV_AT(0x0016F6) QV_JSR(0x0016F6, 0x0016FC, 0x001972);  /*~ jsr $1972 */
    // step: link work of the blank
    QV_AT(0x0016FC) QV_JSR(0x0016FC, 0x001702, 0x003188);  /*~ jsr $3188 */
    QV_AT(0x001702) QV_JSR(0x001702, 0x001708, 0x003700);  /*~ jsr $3700 */
    QV_AT(0x001708) QV_JSR(0x001708, 0x00170E, 0x003A20);  /*~ jsr $3A20 */
    // step: end the frame wait, acknowledge, count
    QV_AT(0x00170E) qv_move_at<uint32_t>(rt, 0x100000, 0xFFFFFFFFu);  /*~ move.l #-1,$100000 */
    QV_AT(0x001718) qv_clr_at<uint16_t>(rt, 0x1DE000);  /*~ clr.w $1DE000 */
    QV_AT(0x00171E) qv_addi_at<uint16_t>(rt, 1, 0x100004);  /*~ addq.w #1,$100004 */
    QV_AT(0x001724) qv_addi_at<uint16_t>(rt, 1, 0x90189C);  /*~ addq.w #1,$90189C */
    QV_AT(0x00172A) restore_16(rt);  /*~ movem.l (a7)+,d0-d7/a0-a7 */
    QV_AT(0x00172E) QV_RTE();  // rte
    QV_END(slave_vblank_a)
}

uint32_t slave_vblank_b(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001CFA)
    QV_AT(0x001CFA) save_16(rt);  /*~ movem.l d0-d7/a0-a7,-(a7) */
    QV_AT(0x001CFE) qv_move_at<uint16_t>(rt, 0x760000, 64);  /*~ move.w #64,$760000 */
    QV_AT(0x001D06) QV_JSR(0x001D06, 0x001D0A, 0x003188);  /*~ bsr.w $3188 */
    QV_AT(0x001D0A) QV_JSR(0x001D0A, 0x001D0E, 0x003700);  /*~ bsr.w $3700 */
    QV_AT(0x001D0E) QV_JSR(0x001D0E, 0x001D14, 0x003A20);  /*~ jsr $3A20 */
    QV_AT(0x001D14) qv_move_at<uint32_t>(rt, 0x100000, 0xFFFFFFFFu);  /*~ move.l #-1,$100000 */
    QV_AT(0x001D1E) qv_clr_at<uint16_t>(rt, 0x1DE000);  /*~ clr.w $1DE000 */
    QV_AT(0x001D24) qv_addi_at<uint16_t>(rt, 1, 0x100004);  /*~ addq.w #1,$100004 */
    QV_AT(0x001D2A) restore_16(rt);  /*~ movem.l (a7)+,d0-d7/a0-a7 */
    QV_AT(0x001D2E) QV_RTE();  // rte
    QV_END(slave_vblank_b)
}

uint32_t slave_colour_list_copy(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001750)
    QV_AT(0x001750) SET_A(0, 0x101300);  /*~ lea $101300,a0 */
    QV_AT(0x001756) SET_A(1, 0x00177A);  /*~ lea $177A.w,a1 */
    QV_AT(0x00175A) ;  /*~ nop */
    QV_AT(0x00175C) SET_D(7, qv_moveq(c, 54));  /*~ moveq #54,d7 */
    QV_AT(0x00175E) SET_A(2, qv_rd<uint32_t>(rt, A(1)));
                    SET_A(1, A(1) + 4);  /*~ movea.l (a1)+,a2 */
    QV_AT(0x001760) SET_A(3, A(2));  /*~ movea.l a2,a3 */
    QV_AT(0x001762) SET_A(3, A(3) + 0x10000);  /*~ adda.l #$10000,a3 */
    QV_AT(0x001768) qv_wr<uint8_t>(rt, A(2), qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0))));
                    SET_A(0, A(0) + 1);  /*~ move.b (a0)+,0(a2) */
    QV_AT(0x00176C) qv_wr<uint8_t>(rt, A(2) + 1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0))));
                    SET_A(0, A(0) + 1);  /*~ move.b (a0)+,1(a2) */
    QV_AT(0x001770) qv_wr<uint8_t>(rt, A(3) + 1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0))));
                    SET_A(0, A(0) + 1);  /*~ move.b (a0)+,1(a3) */
    QV_AT(0x001774) QV_DBCC(QV_CC_F, 7, 0x001774, 0x00175E);  /*~ dbra d7,$175E */
    QV_AT(0x001778) QV_RTS(0x001778);  // rts
    QV_END(slave_colour_list_copy)
}

namespace {

// One colour cycle: the step gate (blank count & mask), the phase word that
// returns to 0 at its limit, and one or two groups of 16 palette addresses
// with their R/G word and B byte tables.
struct colour_cycle_desc {
    uint32_t base;
    uint16_t gate;
    uint32_t phase;
    uint16_t limit;
    uint32_t addrs, rg1, b1, rg2, b2;
    bool two_groups;
};
constexpr colour_cycle_desc cycle3{0x001856, 3, 0x10D004, 3, 0x0018E0, 0x001960, 0x00196C, 0x001966, 0x00196F, true};
constexpr colour_cycle_desc cycle2{0x001972, 1, 0x10D006, 2, 0x0019D4, 0x001A14, 0x001A18, 0, 0, false};

}  // namespace

#define COLOUR_CYCLE_FIRST(K, B)                                                                                                                                 \
    /* step: the phase moves on every (gate + 1) blanks and wraps at the limit */                                                                                \
    QV_ATL(B + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100004));  /*~ move.w $100004,d0 */                                                               \
    QV_ATL(B + 0x06, l06) SET_DW(0, qv_and<uint16_t>(c, K.gate, DW(0)));  /*~ andi.w #gate,d0 */                                                                 \
    QV_ATL(B + 0x0A, l0a) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x0A, B + 0x16, l16);  /*~ bne.w */                                                                  \
    QV_ATL(B + 0x0E, l0e) qv_addi_at<uint16_t>(rt, 1, K.phase);  /*~ addi.w #1,phase */                                                                          \
    QV_ATL(B + 0x16, l16) qv_cmpi_at<uint16_t>(rt, K.limit, K.phase);  /*~ cmpi.w #limit,phase */                                                                \
    QV_ATL(B + 0x1E, l1e) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x1E, B + 0x28, l28);  /*~ bmi.w */                                                                  \
    QV_ATL(B + 0x22, l22) qv_clr_at<uint16_t>(rt, K.phase);  /*~ clr.w phase */                                                                                  \
    QV_ATL(B + 0x28, l28) SET_DW(1, qv_load_at<uint16_t>(rt, K.phase));  /*~ move.w phase,d1 */                                                                  \
    QV_ATL(B + 0x2E, l2e) SET_DW(0, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,d0 */                                                                           \
    QV_ATL(B + 0x30, l30) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  /*~ add.w d0,d0 */                                                                      \
    /* step: first group */                                                                                                                                      \
    QV_ATL(B + 0x32, l32) SET_A(0, K.addrs);  /*~ lea addrs.w,a0 */                                                                                              \
    QV_ATL(B + 0x36, l36) ;  /*~ nop */                                                                                                                          \
    QV_ATL(B + 0x38, l38) SET_A(3, K.rg1);  /*~ lea rg1.w,a3 */                                                                                                  \
    QV_ATL(B + 0x3C, l3c) ;  /*~ nop */                                                                                                                          \
    QV_ATL(B + 0x3E, l3e) SET_A(4, K.b1);  /*~ lea b1.w,a4 */                                                                                                    \
    QV_ATL(B + 0x42, l42) ;  /*~ nop */                                                                                                                          \
    QV_ATL(B + 0x44, l44) SET_DW(7, qv_move<uint16_t>(c, 15));  /*~ move.w #15,d7 */                                                                             \
    QV_ATL(B + 0x48, l48) SET_A(1, qv_rd<uint32_t>(rt, A(0)));                                                                                                   \
                          SET_A(0, A(0) + 4);  /*~ movea.l (a0)+,a1 */                                                                                           \
    QV_ATL(B + 0x4A, l4a) SET_A(2, A(1));  /*~ movea.l a1,a2 */                                                                                                  \
    QV_ATL(B + 0x4C, l4c) SET_A(2, A(2) + 0x10000);  /*~ adda.l #$10000,a2 */                                                                                    \
    QV_ATL(B + 0x52, l52) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 0, D(0), true))));  /*~ move.w 0(a3,d0.w),(a1) */   \
    QV_ATL(B + 0x56, l56) qv_wr<uint8_t>(rt, A(2) + 1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 0, D(1), true))));  /*~ move.b 0(a4,d1.w),1(a2) */ \
    QV_ATL(B + 0x5C, l5c) QV_DBCCL(QV_CC_F, 7, B + 0x5C, B + 0x48, l48);  /*~ dbra d7,loop */

template <const colour_cycle_desc& K>
uint32_t slave_colour_cycle(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(!K.two_groups);
    QV_BEGIN(qvs_rt, B)
    COLOUR_CYCLE_FIRST(K, B)
    QV_ATL(B + 0x60, l60) QV_RTS(B + 0x60);  // rts
    QV_END((slave_colour_cycle<K>))
}

// The three-step cycle: a second group.
template <const colour_cycle_desc& K>
uint32_t slave_colour_cycle_two(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(K.two_groups);
    QV_BEGIN(qvs_rt, B)
    COLOUR_CYCLE_FIRST(K, B)
    QV_ATL(B + 0x60, l60) SET_A(3, K.rg2);  /*~ lea rg2.w,a3 */
    // step: second group (the three-step cycle only), A0 running on
    QV_ATL(B + 0x64, l64) ;  /*~ nop */
    QV_ATL(B + 0x66, l66) SET_A(4, K.b2);  /*~ lea b2.w,a4 */
    QV_ATL(B + 0x6A, l6a) ;  /*~ nop */
    QV_ATL(B + 0x6C, l6c) SET_DW(7, qv_move<uint16_t>(c, 15));  /*~ move.w #15,d7 */
    QV_ATL(B + 0x70, l70) SET_A(1, qv_rd<uint32_t>(rt, A(0)));
                          SET_A(0, A(0) + 4);  /*~ movea.l (a0)+,a1 */
    QV_ATL(B + 0x72, l72) SET_A(2, A(1));  /*~ movea.l a1,a2 */
    QV_ATL(B + 0x74, l74) SET_A(2, A(2) + 0x10000);  /*~ adda.l #$10000,a2 */
    QV_ATL(B + 0x7A, l7a) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 0, D(0), true))));  /*~ move.w 0(a3,d0.w),(a1) */
    QV_ATL(B + 0x7E, l7e) qv_wr<uint8_t>(rt, A(2) + 1, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 0, D(1), true))));  /*~ move.b 0(a4,d1.w),1(a2) */
    QV_ATL(B + 0x84, l84) QV_DBCCL(QV_CC_F, 7, B + 0x84, B + 0x70, l70);  /*~ dbra d7,loop */
    QV_ATL(B + 0x88, l88) QV_RTS(B + 0x88);  // rts
    QV_END((slave_colour_cycle_two<K>))
}
#undef COLOUR_CYCLE_FIRST

uint32_t slave_screen_state_clear(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007224)
    QV_AT(0x007224) qv_clr_at<uint16_t>(rt, 0x107480);  /*~ clr.w $107480 */
    QV_AT(0x00722A) qv_clr_at<uint16_t>(rt, 0x106000);  /*~ clr.w $106000 */
    QV_AT(0x007230) qv_clr_at<uint16_t>(rt, 0x901BD0);  /*~ clr.w $901BD0 */
    QV_AT(0x007236) qv_clr_at<uint16_t>(rt, 0x901BD4);  /*~ clr.w $901BD4 */
    QV_AT(0x00723C) qv_clr_at<uint16_t>(rt, 0x901BD6);  /*~ clr.w $901BD6 */
    QV_AT(0x007242) QV_RTS(0x007242);  // rts
    QV_END(slave_screen_state_clear)
}

namespace {

const uint32_t slave_vblank_a_cases[] = {
    0x001682, 0x00168C, 0x001690, 0x001696, 0x00169C, 0x0016A0, 0x0016A6, 0x0016A8, 0x0016AE, 0x0016B4, 0x0016B6,
    0x0016BE, 0x0016C8, 0x0016CE, 0x0016D4, 0x0016DA, 0x0016E0, 0x0016E6, 0x0016E8, 0x0016EE, 0x0016F0, 0x0016F6,
    0x0016FC, 0x001702, 0x001708, 0x00170E, 0x001718, 0x00171E, 0x001724, 0x00172A, 0x00172E};
const uint32_t slave_vblank_b_cases[] = {0x001CFA, 0x001CFE, 0x001D06, 0x001D0A, 0x001D0E,
                                         0x001D14, 0x001D1E, 0x001D24, 0x001D2A, 0x001D2E};
const uint32_t slave_colour_list_copy_cases[] = {0x001750, 0x001756, 0x00175A, 0x00175C, 0x00175E, 0x001760,
                                                 0x001762, 0x001768, 0x00176C, 0x001770, 0x001774, 0x001778};
// Offsets of the cycle body; the two-step cycle ends with the rts at 0x60.
constexpr uint32_t cycle_offsets[] = {0x00, 0x06, 0x0A, 0x0E, 0x16, 0x1E, 0x22, 0x28, 0x2E, 0x30, 0x32, 0x36,
                                      0x38, 0x3C, 0x3E, 0x42, 0x44, 0x48, 0x4A, 0x4C, 0x52, 0x56, 0x5C, 0x60,
                                      0x64, 0x66, 0x6A, 0x6C, 0x70, 0x72, 0x74, 0x7A, 0x7E, 0x84, 0x88};
template <size_t N> constexpr std::array<uint32_t, N> cycle_cases(uint32_t base) {
    std::array<uint32_t, N> a{};
    for (size_t i = 0; i < N; i++) a[i] = base + cycle_offsets[i];
    return a;
}
constexpr auto slave_colour_cycle3_cases = cycle_cases<35>(0x001856);
constexpr auto slave_colour_cycle2_cases = cycle_cases<24>(0x001972);
const uint32_t slave_screen_state_clear_cases[] = {0x007224, 0x00722A, 0x007230, 0x007236, 0x00723C, 0x007242};

constexpr x68_stretch rows[] = {
    // slave_colour_addr_table: the first words of the address table at 0x177A
    x68_row(0x00177A, 0x00177A, 0x0017A2, 11, X68_FALLS_OFF, 0x0017A4),
};

}  // namespace

extern const qv_fn_desc slave_vblank_fns[];
extern const uint32_t slave_vblank_fns_n;
const qv_fn_desc slave_vblank_fns[] = {
    {"slave_vblank_a", 0x001682, 0x00172E, 31, slave_vblank_a, slave_vblank_a_cases, std::size(slave_vblank_a_cases)},
    {"slave_colour_list_copy", 0x001750, 0x001778, 12, slave_colour_list_copy, slave_colour_list_copy_cases,
     std::size(slave_colour_list_copy_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_colour_addr_table"),
    {"slave_colour_cycle3", 0x001856, 0x0018DE, 35, slave_colour_cycle_two<cycle3>, slave_colour_cycle3_cases.data(),
     slave_colour_cycle3_cases.size()},
    {"slave_colour_cycle2", 0x001972, 0x0019D2, 24, slave_colour_cycle<cycle2>, slave_colour_cycle2_cases.data(),
     slave_colour_cycle2_cases.size()},
    {"slave_vblank_b", 0x001CFA, 0x001D2E, 10, slave_vblank_b, slave_vblank_b_cases, std::size(slave_vblank_b_cases)},
    {"slave_screen_state_clear", 0x007224, 0x007242, 6, slave_screen_state_clear, slave_screen_state_clear_cases,
     std::size(slave_screen_state_clear_cases)},
};
const uint32_t slave_vblank_fns_n = std::size(slave_vblank_fns);
