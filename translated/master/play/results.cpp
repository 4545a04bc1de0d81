// The stage results: the table of eight 16-byte records at 0x906800 chosen
// by the byte index 0x906900, the time bonus and the running totals of the
// four stage counters, and the rank word from the ROM table at 0x011C08.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routines' known addresses and instruction counts.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t results = 0x906800;
constexpr uint32_t result_index = 0x906900;
constexpr uint32_t rank_table = 0x011C08;   // ROM words, one per record

}  // namespace

uint32_t master_results_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011B4A)
    QV_AT(0x011B4A) SET_A(0, results);   /*~ lea $906800.l,a0 */
    QV_AT(0x011B50) SET_D(0, qv_moveq(c, 0));   /*~ moveq #0,d0 */
    QV_AT(0x011B52) SET_DW(7, qv_move<uint16_t>(c, 31));   /*~ move.w #31,d7 */
    QV_AT(0x011B56) qv_move_postinc<uint32_t>(rt, 0, D(0));   /*~ move.l d0,(a0)+ */
    QV_AT(0x011B58) QV_DBCC(QV_CC_F, 7, 0x011B58, 0x011B56);   /*~ dbf d7,loop */
    QV_AT(0x011B5C) QV_RTS(0x011B5C);   // rts
    QV_END(master_results_clear)
}

uint32_t master_result_store(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011B5E)
    QV_AT(0x011B5E) SET_DW(0, qv_load_at<uint16_t>(rt, result_index));   /*~ move.w $906900.l,d0 */
    QV_AT(0x011B64) SET_A(0, results);   /*~ lea $906800.l,a0 */
    QV_AT(0x011B6A) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 12, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009E0)));   /*~ move.w $1009E0.l,12(a0,d0.w) */
    QV_AT(0x011B72) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 10, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009E2)));   /*~ move.w $1009E2.l,10(a0,d0.w) */
    QV_AT(0x011B7A) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009B8)));   /*~ move.w $1009B8.l,2(a0,d0.w) */
    QV_AT(0x011B82) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009BA)));   /*~ move.w $1009BA.l,4(a0,d0.w) */
    QV_AT(0x011B8A) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 6, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009BC)));   /*~ move.w $1009BC.l,6(a0,d0.w) */
    QV_AT(0x011B92) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 8, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009BE)));   /*~ move.w $1009BE.l,8(a0,d0.w) */
    QV_AT(0x011B9A) QV_RTS(0x011B9A);   // rts
    QV_END(master_result_store)
}

uint32_t master_totals_add(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011B9C)
    // step: the time bonus: 256 - timer / 16, or 256 for a negative timer
    QV_AT(0x011B9C) SET_DW(0, qv_move<uint16_t>(c, 256));   /*~ move.w #256,d0 */
    QV_AT(0x011BA0) SET_DW(1, qv_load_at<uint16_t>(rt, 0x901D02));   /*~ move.w $901D02.l,d1 */
    QV_AT(0x011BA6) QV_BCC(qv_cond(c, QV_CC_MI), 0x011BA6, 0x011BB2);   /*~ bmi.s add */
    QV_AT(0x011BA8) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 4));   /*~ lsr.w #4,d1 */
    QV_AT(0x011BAA) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));   /*~ neg.w d1 */
    QV_AT(0x011BAC) SET_DW(1, qv_add<uint16_t>(c, 256, DW(1)));   /*~ addi.w #256,d1 */
    QV_AT(0x011BB0) SET_DW(0, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,d0 */
    QV_AT(0x011BB2) qv_wr<uint16_t>(rt, 0x1009E2, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x1009E2)));   /*~ add.w d0,$1009E2.l */
    // step: the stage counters into the totals
    QV_AT(0x011BB8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x1009B0));   /*~ move.w $1009B0.l,d0 */
    QV_AT(0x011BBE) qv_wr<uint16_t>(rt, 0x1009B8, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x1009B8)));   /*~ add.w d0,$1009B8.l */
    QV_AT(0x011BC4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x1009B2));   /*~ move.w $1009B2.l,d0 */
    QV_AT(0x011BCA) qv_wr<uint16_t>(rt, 0x1009BA, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x1009BA)));   /*~ add.w d0,$1009BA.l */
    QV_AT(0x011BD0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x1009B4));   /*~ move.w $1009B4.l,d0 */
    QV_AT(0x011BD6) qv_wr<uint16_t>(rt, 0x1009BC, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x1009BC)));   /*~ add.w d0,$1009BC.l */
    QV_AT(0x011BDC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x1009B6));   /*~ move.w $1009B6.l,d0 */
    QV_AT(0x011BE2) qv_wr<uint16_t>(rt, 0x1009BE, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x1009BE)));   /*~ add.w d0,$1009BE.l */
    QV_AT(0x011BE8) QV_RTS(0x011BE8);   // rts
    QV_END(master_totals_add)
}

uint32_t master_result_store_rank(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011BEA)
    QV_AT(0x011BEA) SET_DW(0, qv_load_at<uint16_t>(rt, result_index));   /*~ move.w $906900.l,d0 */
    QV_AT(0x011BF0) SET_DW(1, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,d1 */
    QV_AT(0x011BF2) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 3));   /*~ lsr.w #3,d1 */
    QV_AT(0x011BF4) SET_A(0, results);   /*~ lea $906800.l,a0 */
    QV_AT(0x011BFA) SET_A(1, rank_table);   /*~ lea $11C08(pc),a1 */
    QV_AT(0x011BFE)    /*~ nop (the pair's idle second instruction) */
    QV_AT(0x011C00) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 14, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(1), true))));   /*~ move.w 0(a1,d1.w),14(a0,d0.w) */
    QV_AT(0x011C06) QV_RTS(0x011C06);   // rts
    QV_END(master_result_store_rank)
}

namespace {

const uint32_t clear_cases[] = {
    0x011B4A, 0x011B50, 0x011B52, 0x011B56, 0x011B58, 0x011B5C,
};
const uint32_t store_cases[] = {
    0x011B5E, 0x011B64, 0x011B6A, 0x011B72, 0x011B7A, 0x011B82, 0x011B8A, 0x011B92, 0x011B9A,
};
const uint32_t totals_cases[] = {
    0x011B9C, 0x011BA0, 0x011BA6, 0x011BA8, 0x011BAA, 0x011BAC, 0x011BB0, 0x011BB2, 0x011BB8,
    0x011BBE, 0x011BC4, 0x011BCA, 0x011BD0, 0x011BD6, 0x011BDC, 0x011BE2, 0x011BE8,
};
const uint32_t rank_cases[] = {
    0x011BEA, 0x011BF0, 0x011BF2, 0x011BF4, 0x011BFA, 0x011BFE, 0x011C00, 0x011C06,
};

}  // namespace

#define RESULTS_DESC(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc master_results_fns[] = {
    RESULTS_DESC("master_results_clear", 0x011B4A, 0x011B5C, 6, master_results_clear, clear_cases),
    RESULTS_DESC("master_result_store", 0x011B5E, 0x011B9A, 9, master_result_store, store_cases),
    RESULTS_DESC("master_totals_add", 0x011B9C, 0x011BE8, 17, master_totals_add, totals_cases),
    RESULTS_DESC("master_result_store_rank", 0x011BEA, 0x011C06, 8, master_result_store_rank, rank_cases),
};
extern const uint32_t master_results_fns_n = std::size(master_results_fns);
