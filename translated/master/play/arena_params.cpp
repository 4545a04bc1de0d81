// The arena parameters: one 64-byte entry of the ROM table 0x014490, chosen
// by the arena number 0x900210 (entry 0 when 0x902012 is set and 0x902010 is
// not), copied into the work words of the vehicle motion, the own gun, the
// items and the bonus; with both mode words set the bonus time 0x100942 comes
// from the ROM table 0x014634 instead. The two speed scales 0x101900 and
// 0x101902 end at 14628 whatever the entry holds.
//
// master_score_diff_select turns the difference of the two counts 0x901d20
// and 0x901d22 into the handicap word 0x100934 (a word of the ROM table
// 0x0146f4 when the first leads, 0x0146fc when the second does, by the lead
// up to 3; 0 when they are equal) and the item rate 0x104406 (a long of the
// ROM table 0x014704 by the second's lead + 2, limited to 0..4).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_arena_param_table = 0x014490;   // ROM, 64-byte entries
constexpr uint32_t master_arena_mode_table = 0x014634;    // ROM, rows of 8 words
constexpr uint32_t master_lead_words_first = 0x0146F4;    // ROM, 4 words
constexpr uint32_t master_lead_words_second = 0x0146FC;   // ROM, 4 words
constexpr uint32_t master_item_rates = 0x014704;          // ROM, 5 longs
constexpr uint32_t master_item_rate = 0x104406;

// move.w d(a0,d0.w),abs.l
inline void tab_w(qv_rt& rt, qv_cpu& c, uint8_t d, uint32_t to) {
    qv_wr<uint16_t>(rt, to, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(qv_a(c, 0), d, qv_d(c, 0), true))));
}

}  // namespace

uint32_t master_arena_params_load(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x014382)
    // step: the entry by the arena number and the mode words
    QV_AT(0x014382) SET_A(0, master_arena_param_table);                                  /*~ lea $14490(pc),a0 */
    QV_AT(0x014386) qv_tst_at<uint16_t>(rt, 0x902012);                                   /*~ tst.w $902012.l */
    QV_AT(0x01438C) QV_BCC(qv_cond(c, QV_CC_NE), 0x01438C, 0x014396);                    /*~ bne.s $014396 */
    QV_AT(0x01438E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));                       /*~ move.w $900210.l,d0 */
    QV_AT(0x014394) QV_GOTO(0x014394, 0x0143A6);                                         /*~ bra.s $0143A6 */
    QV_AT(0x014396) SET_DW(0, qv_clr<uint16_t>(c));                                      /*~ clr.w d0 */
    QV_AT(0x014398) qv_tst_at<uint16_t>(rt, 0x902010);                                   /*~ tst.w $902010.l */
    QV_AT(0x01439E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01439E, 0x0143A6);                    /*~ beq.s $0143A6 */
    QV_AT(0x0143A0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));                       /*~ move.w $900210.l,d0 */
    QV_AT(0x0143A6) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 6));                            /*~ lsl.w #6,d0 */
    // step: copy the entry's words
    QV_AT(0x0143A8) tab_w(rt, c, 0, 0x100940);                                           /*~ move.w 0(a0,d0.w),$100940.l */
    QV_AT(0x0143B0) tab_w(rt, c, 2, 0x101902);                                           /*~ move.w 2(a0,d0.w),$101902.l */
    QV_AT(0x0143B8) tab_w(rt, c, 4, 0x101900);                                           /*~ move.w 4(a0,d0.w),$101900.l */
    QV_AT(0x0143C0) tab_w(rt, c, 6, 0x1001A0);                                           /*~ move.w 6(a0,d0.w),$1001A0.l */
    QV_AT(0x0143C8) tab_w(rt, c, 8, 0x103B1A);                                           /*~ move.w 8(a0,d0.w),$103B1A.l */
    QV_AT(0x0143D0) tab_w(rt, c, 10, 0x103B1C);                                          /*~ move.w 10(a0,d0.w),$103B1C.l */
    QV_AT(0x0143D8) tab_w(rt, c, 12, 0x103B1E);                                          /*~ move.w 12(a0,d0.w),$103B1E.l */
    QV_AT(0x0143E0) tab_w(rt, c, 14, 0x901D50);                                          /*~ move.w 14(a0,d0.w),$901D50.l */
    QV_AT(0x0143E8) tab_w(rt, c, 14, 0x103B00);                                          /*~ move.w 14(a0,d0.w),$103B00.l */
    QV_AT(0x0143F0) tab_w(rt, c, 16, 0x906406);                                          /*~ move.w 16(a0,d0.w),$906406.l */
    QV_AT(0x0143F8) tab_w(rt, c, 18, 0x1001B0);                                          /*~ move.w 18(a0,d0.w),$1001B0.l */
    QV_AT(0x014400) tab_w(rt, c, 20, 0x1001B2);                                          /*~ move.w 20(a0,d0.w),$1001B2.l */
    QV_AT(0x014408) tab_w(rt, c, 22, 0x1001B4);                                          /*~ move.w 22(a0,d0.w),$1001B4.l */
    QV_AT(0x014410) tab_w(rt, c, 24, 0x1001B6);                                          /*~ move.w 24(a0,d0.w),$1001B6.l */
    QV_AT(0x014418) tab_w(rt, c, 26, 0x1001B8);                                          /*~ move.w 26(a0,d0.w),$1001B8.l */
    QV_AT(0x014420) tab_w(rt, c, 28, 0x1001BA);                                          /*~ move.w 28(a0,d0.w),$1001BA.l */
    QV_AT(0x014428) tab_w(rt, c, 32, 0x1009C6);                                          /*~ move.w 32(a0,d0.w),$1009C6.l */
    QV_AT(0x014430) tab_w(rt, c, 34, 0x1009C8);                                          /*~ move.w 34(a0,d0.w),$1009C8.l */
    QV_AT(0x014438) tab_w(rt, c, 36, 0x100942);                                          /*~ move.w 36(a0,d0.w),$100942.l */
    QV_AT(0x014440) tab_w(rt, c, 38, 0x1009C0);                                          /*~ move.w 38(a0,d0.w),$1009C0.l */
    QV_AT(0x014448) tab_w(rt, c, 40, 0x1009C2);                                          /*~ move.w 40(a0,d0.w),$1009C2.l */
    // step: both mode words non-zero: 0x100942 from the table 0x014634
    QV_AT(0x014450) qv_tst_at<uint16_t>(rt, 0x902012);                                   /*~ tst.w $902012.l */
    QV_AT(0x014456) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014456, 0x01447E);                    /*~ beq.s $01447E */
    QV_AT(0x014458) qv_tst_at<uint16_t>(rt, 0x902010);                                   /*~ tst.w $902010.l */
    QV_AT(0x01445E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01445E, 0x01447E);                    /*~ beq.s $01447E */
    QV_AT(0x014460) SET_DW(1, qv_load_at<uint16_t>(rt, 0x9002AC));                       /*~ move.w $9002AC.l,d1 */
    QV_AT(0x014466) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                            /*~ lsl.w #4,d1 */
    QV_AT(0x014468) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));                       /*~ move.w $900210.l,d0 */
    QV_AT(0x01446E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x014470) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                        /*~ add.w d1,d0 */
    QV_AT(0x014472) SET_A(0, master_arena_mode_table);                                   /*~ lea $14634(pc),a0 */
    QV_AT(0x014476) tab_w(rt, c, 0, 0x100942);                                           /*~ move.w 0(a0,d0.w),$100942.l */
    // step: the two speed scales always 14628
    QV_AT(0x01447E) qv_move_at<uint16_t>(rt, 0x101902, 14628);                           /*~ move.w #14628,$101902.l */
    QV_AT(0x014486) qv_move_at<uint16_t>(rt, 0x101900, 14628);                           /*~ move.w #14628,$101900.l */
    QV_AT(0x01448E) QV_RTS(0x01448E);                                                    // rts
    QV_END(master_arena_params_load)
}

uint32_t master_score_diff_select(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x014684)
    // step: the difference of the two counts
    QV_AT(0x014684) SET_DW(0, qv_move<uint16_t>(c, 0));                                   /*~ move.w #0,d0 */
    QV_AT(0x014688) SET_DW(1, qv_load_at<uint16_t>(rt, 0x901D20));                       /*~ move.w $901D20.l,d1 */
    QV_AT(0x01468E) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D22), DW(1)));  /*~ sub.w $901D22.l,d1 */
    QV_AT(0x014694) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014694, 0x0146BC);                    /*~ beq.w $0146BC */
    // step: the lead's table and size, up to 3
    QV_AT(0x014698) QV_BCC(qv_cond(c, QV_CC_PL), 0x014698, 0x0146A6);                    /*~ bpl.w $0146A6 */
    QV_AT(0x01469C) SET_A(0, master_lead_words_second);                                  /*~ lea $146FC(pc),a0 */
    QV_AT(0x0146A0) ;                                                                    /*~ nop */
    QV_AT(0x0146A2) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                               /*~ neg.w d1 */
    QV_AT(0x0146A4) QV_GOTO(0x0146A4, 0x0146AC);                                         /*~ bra.s $0146AC */
    QV_AT(0x0146A6) SET_A(0, master_lead_words_first);                                   /*~ lea $146F4(pc),a0 */
    QV_AT(0x0146AA) ;                                                                    /*~ nop */
    QV_AT(0x0146AC) qv_cmp<uint16_t>(c, 3, DW(1));                                       /*~ cmpi.w #3,d1 */
    QV_AT(0x0146B0) QV_BCC(qv_cond(c, QV_CC_CS), 0x0146B0, 0x0146B6);                    /*~ bcs.s $0146B6 */
    QV_AT(0x0146B2) SET_DW(1, qv_move<uint16_t>(c, 3));                                   /*~ move.w #3,d1 */
    QV_AT(0x0146B6) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                        /*~ add.w d1,d1 */
    QV_AT(0x0146B8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true))));
                                                                                         /*~ move.w 0(a0,d1.w),d0 */
    QV_AT(0x0146BC) qv_wr<uint16_t>(rt, 0x100934, qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,$100934.l */
    // step: the item rate by the second count's lead + 2, limited to 0..4
    QV_AT(0x0146C2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D22));                       /*~ move.w $901D22.l,d0 */
    QV_AT(0x0146C8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D20), DW(0)));  /*~ sub.w $901D20.l,d0 */
    QV_AT(0x0146CE) SET_DW(0, qv_add<uint16_t>(c, 2, DW(0)));                            /*~ addq.w #2,d0 */
    QV_AT(0x0146D0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0146D0, 0x0146D6);                    /*~ bpl.s $0146D6 */
    QV_AT(0x0146D2) SET_DW(0, qv_move<uint16_t>(c, 0));                                   /*~ move.w #0,d0 */
    QV_AT(0x0146D6) qv_cmp<uint16_t>(c, 4, DW(0));                                       /*~ cmpi.w #4,d0 */
    QV_AT(0x0146DA) QV_BCC(qv_cond(c, QV_CC_LS), 0x0146DA, 0x0146E0);                    /*~ bls.s $0146E0 */
    QV_AT(0x0146DC) SET_DW(0, qv_move<uint16_t>(c, 4));                                   /*~ move.w #4,d0 */
    QV_AT(0x0146E0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x0146E2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x0146E4) SET_A(0, master_item_rates);                                         /*~ lea $14704(pc),a0 */
    QV_AT(0x0146E8) ;                                                                    /*~ nop */
    QV_AT(0x0146EA) qv_wr<uint32_t>(rt, master_item_rate,
                                    qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                         /*~ move.l 0(a0,d0.w),$104406.l */
    QV_AT(0x0146F2) QV_RTS(0x0146F2);                                                    // rts
    QV_END(master_score_diff_select)
}

namespace {
const uint32_t master_arena_params_load_cases[] = {
    0x014382, 0x014386, 0x01438C, 0x01438E, 0x014394, 0x014396, 0x014398, 0x01439E, 0x0143A0,
    0x0143A6, 0x0143A8, 0x0143B0, 0x0143B8, 0x0143C0, 0x0143C8, 0x0143D0, 0x0143D8, 0x0143E0,
    0x0143E8, 0x0143F0, 0x0143F8, 0x014400, 0x014408, 0x014410, 0x014418, 0x014420, 0x014428,
    0x014430, 0x014438, 0x014440, 0x014448, 0x014450, 0x014456, 0x014458, 0x01445E, 0x014460,
    0x014466, 0x014468, 0x01446E, 0x014470, 0x014472, 0x014476, 0x01447E, 0x014486, 0x01448E};
const uint32_t master_score_diff_select_cases[] = {
    0x014684, 0x014688, 0x01468E, 0x014694, 0x014698, 0x01469C, 0x0146A0, 0x0146A2, 0x0146A4,
    0x0146A6, 0x0146AA, 0x0146AC, 0x0146B0, 0x0146B2, 0x0146B6, 0x0146B8, 0x0146BC, 0x0146C2,
    0x0146C8, 0x0146CE, 0x0146D0, 0x0146D2, 0x0146D6, 0x0146DA, 0x0146DC, 0x0146E0, 0x0146E2,
    0x0146E4, 0x0146E8, 0x0146EA, 0x0146F2};
}  // namespace

extern const qv_fn_desc master_arena_params_fns[] = {
    {"master_arena_params_load", 0x014382, 0x01448E, 45, master_arena_params_load, master_arena_params_load_cases,
     std::size(master_arena_params_load_cases)},
    {"master_score_diff_select", 0x014684, 0x0146F2, 31, master_score_diff_select, master_score_diff_select_cases,
     std::size(master_score_diff_select_cases)},
};
extern const uint32_t master_arena_params_fns_n = std::size(master_arena_params_fns);
