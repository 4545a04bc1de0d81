// The event step of the like states: the bits of the event word 0x10c45c of
// a recorded stream turned into what the live play routines would cause.
//
// master_apply_flags_10c45c: bit 0 the hit effect (countdowns, screen shake,
// effect countdowns, the first record offset for the slave, a sound flag),
// bit 1 a sound flag.
// master_like_states_step: bit 2 the marker lists; bits 3 and 8 an effect
// (strengths in bits 10-12 and 13-15, at the cabinet's record and at the
// first record); bit 4 the first record's effect; bit 5 the mode words and
// the arena's sound request long (ROM 0x01192c); the countdown 0x103b0a;
// bit 6 the gauge 0x901d06 falls by 0x1009c6 (not below 0), otherwise it
// rises by 0x1009c8 (capped at 0x1000, compared unsigned); bits 7 and 9 the
// two shot lists.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t events = 0x10c45c, gauge = 0x901d06;
}  // namespace

uint32_t master_apply_flags_10c45c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011754)
    // step: the hit effect
    QV_AT(0x011754) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                   /*~ move.w $10c45c,d0 */
    QV_AT(0x01175a) qv_btst<uint32_t>(c, D(0), 0);                                                 /*~ btst #0,d0 */
    QV_AT(0x01175e) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01175e, 0x01179c);                              /*~ beq.w $1179c */
    QV_AT(0x011762) qv_move_at<uint16_t>(rt, 0x1009dc, 8);                                         /*~ move.w #8,$1009dc */
    QV_AT(0x01176a) qv_move_at<uint16_t>(rt, 0x1009de, 120);                                       /*~ move.w #120,$1009de */
    QV_AT(0x011772) qv_move_at<uint16_t>(rt, 0x902700, 30);                                        /*~ move.w #30,$902700 */
    QV_AT(0x01177a) qv_copy_at<uint16_t>(rt, 0x900a10, 0x901af0);                                  /*~ move.w $900a10,$901af0 */
    QV_AT(0x011784) qv_move_at<uint16_t>(rt, 0x902706, 46);                                        /*~ move.w #46,$902706 */
    QV_AT(0x01178c) qv_move_at<uint16_t>(rt, 0x902708, 46);                                        /*~ move.w #46,$902708 */
    QV_AT(0x011794) qv_move_at<uint16_t>(rt, 0x102080, 1);                                         /*~ move.w #1,$102080 */
    // step: the sound flag of bit 1
    QV_AT(0x01179c) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                   /*~ move.w $10c45c,d0 */
    QV_AT(0x0117a2) qv_btst<uint32_t>(c, D(0), 1);                                                 /*~ btst #1,d0 */
    QV_AT(0x0117a6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0117a6, 0x0117b2);                              /*~ beq.w $117b2 */
    QV_AT(0x0117aa) qv_move_at<uint16_t>(rt, 0x102018, 1);                                         /*~ move.w #1,$102018 */
    QV_AT(0x0117b2) QV_RTS(0x0117b2);                                                              // rts
    QV_END(master_apply_flags_10c45c)
}

uint32_t master_like_states_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0117b4)
    // step: markers
    QV_AT(0x0117b4) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x0117ba) qv_btst<uint32_t>(c, D(0), 2);                                                          /*~ btst #2,d0 */
    QV_AT(0x0117be) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0117be, 0x0117ce);                                       /*~ beq.s $117ce */
    QV_AT(0x0117c0) QV_JSR(0x0117c0, 0x0117c6, 0x011d7e);                                                   /*~ jsr $11d7e */
    QV_AT(0x0117c6) qv_move_at<uint16_t>(rt, 0x102028, 1);                                                  /*~ move.w #1,$102028 */
    // step: an effect of the strength in bits 10-12 at the cabinet's record
    QV_AT(0x0117ce) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x0117d4) qv_btst<uint32_t>(c, D(0), 3);                                                          /*~ btst #3,d0 */
    QV_AT(0x0117d8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0117d8, 0x0117fa);                                       /*~ beq.s $117fa */
    QV_AT(0x0117da) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x0117e0) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                                               /*~ lsr.w #8,d0 */
    QV_AT(0x0117e2) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));                                               /*~ lsr.w #2,d0 */
    QV_AT(0x0117e4) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                                               /*~ andi.w #7,d0 */
    QV_AT(0x0117e8) qv_wr<uint16_t>(rt, 0x10c468, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,$10c468 */
    QV_AT(0x0117ee) SET_DW(4, qv_load_at<uint16_t>(rt, 0x90020e));                                          /*~ move.w $90020e,d4 */
    QV_AT(0x0117f4) QV_JSR(0x0117f4, 0x0117fa, 0x011e2e);                                                   /*~ jsr $11e2e */
    // step: an effect of the strength in bits 13-15 at the first record
    QV_AT(0x0117fa) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x011800) qv_btst<uint32_t>(c, D(0), 8);                                                          /*~ btst #8,d0 */
    QV_AT(0x011804) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011804, 0x011826);                                       /*~ beq.s $11826 */
    QV_AT(0x011806) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x01180c) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                                               /*~ lsr.w #8,d0 */
    QV_AT(0x01180e) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 5));                                               /*~ lsr.w #5,d0 */
    QV_AT(0x011810) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                                               /*~ andi.w #7,d0 */
    QV_AT(0x011814) qv_wr<uint16_t>(rt, 0x10c468, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,$10c468 */
    QV_AT(0x01181a) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900a10));                                          /*~ move.w $900a10,d4 */
    QV_AT(0x011820) QV_JSR(0x011820, 0x011826, 0x011e2e);                                                   /*~ jsr $11e2e */
    // step: the first record's effect
    QV_AT(0x011826) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x01182c) qv_btst<uint32_t>(c, D(0), 4);                                                          /*~ btst #4,d0 */
    QV_AT(0x011830) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011830, 0x01184a);                                       /*~ beq.s $1184a */
    QV_AT(0x011832) SET_A(3, 0x107880);                                                                     /*~ lea $107880,a3 */
    QV_AT(0x011838) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900a10));                                          /*~ move.w $900a10,d4 */
    QV_AT(0x01183e) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -114, D(4), true), qv_move<uint16_t>(c, 3));        /*~ move.w #3,-114(a3,d4.w) */
    QV_AT(0x011844) QV_JSR(0x011844, 0x01184a, 0x011de8);                                                   /*~ jsr $11de8 */
    // step: the mode words and the arena's sound request
    QV_AT(0x01184a) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x011850) qv_btst<uint32_t>(c, D(0), 5);                                                          /*~ btst #5,d0 */
    QV_AT(0x011854) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011854, 0x011898);                                       /*~ beq.s $11898 */
    QV_AT(0x011856) qv_wr<uint16_t>(rt, 0x103b20, qv_eor<uint16_t>(c, 4, qv_rd<uint16_t>(rt, 0x103b20)));   /*~ eori.w #4,$103b20 */
    QV_AT(0x01185e) qv_move_at<uint8_t>(rt, 0x901c20, 0);                                                   /*~ move.b #0,$901c20 */
    QV_AT(0x011866) qv_copy_at<uint16_t>(rt, 0x103b1c, 0x103b0a);                                           /*~ move.w $103b1c,$103b0a */
    QV_AT(0x011870) qv_move_at<uint16_t>(rt, 0x101670, 30);                                                 /*~ move.w #30,$101670 */
    QV_AT(0x011878) qv_move_at<uint16_t>(rt, 0x101672, 48);                                                 /*~ move.w #48,$101672 */
    QV_AT(0x011880) SET_A(0, 0x01192c);                                                                     /*~ lea $1192c(pc),a0 */
    QV_AT(0x011884)                                                                                         /*~ nop */
    QV_AT(0x011886) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));                                          /*~ move.w $900210,d0 */
    QV_AT(0x01188c) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                           /*~ add.w d0,d0 */
    QV_AT(0x01188e) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                           /*~ add.w d0,d0 */
    QV_AT(0x011890) qv_wr<uint32_t>(rt, 0x10200c, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));/*~ move.l 0(a0,d0.w),$10200c */
    // step: the countdown
    QV_AT(0x011898) qv_tst_at<uint16_t>(rt, 0x103b0a);                                                      /*~ tst.w $103b0a */
    QV_AT(0x01189e) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01189e, 0x0118a6);                                       /*~ beq.s $118a6 */
    QV_AT(0x0118a0) qv_wr<uint16_t>(rt, 0x103b0a, qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, 0x103b0a)));   /*~ subq.w #1,$103b0a */
    // step: the gauge falls while bit 6 is set, else rises
    QV_AT(0x0118a6) qv_move_at<uint16_t>(rt, 0x100a18, 0);                                                  /*~ move.w #0,$100a18 */
    QV_AT(0x0118ae) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x0118b4) qv_btst<uint32_t>(c, D(0), 6);                                                          /*~ btst #6,d0 */
    QV_AT(0x0118b8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0118b8, 0x0118da);                                       /*~ beq.s $118da */
    QV_AT(0x0118ba) qv_move_at<uint16_t>(rt, 0x100a18, 1);                                                  /*~ move.w #1,$100a18 */
    QV_AT(0x0118c2) SET_DW(0, qv_load_at<uint16_t>(rt, gauge));                                             /*~ move.w $901d06,d0 */
    QV_AT(0x0118c8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009c6), DW(0)));                   /*~ sub.w $1009c6,d0 */
    QV_AT(0x0118ce) QV_BCC(qv_cond(c, QV_CC_PL), 0x0118ce, 0x0118d2);                                       /*~ bpl.s $118d2 */
    QV_AT(0x0118d0) SET_D(0, qv_moveq(c, 0));                                                               /*~ moveq #0,d0 */
    QV_AT(0x0118d2) qv_wr<uint16_t>(rt, gauge, qv_move<uint16_t>(c, DW(0)));                                /*~ move.w d0,$901d06 */
    QV_AT(0x0118d8) QV_GOTO(0x0118d8, 0x0118f6);                                                            /*~ bra.s $118f6 */
    QV_AT(0x0118da) SET_DW(0, qv_load_at<uint16_t>(rt, gauge));                                             /*~ move.w $901d06,d0 */
    QV_AT(0x0118e0) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009c8), DW(0)));                   /*~ add.w $1009c8,d0 */
    QV_AT(0x0118e6) qv_cmp<uint16_t>(c, 0x1000, DW(0));                                                     /*~ cmpi.w #$1000,d0 */
    QV_AT(0x0118ea) QV_BCC(qv_cond(c, QV_CC_CS), 0x0118ea, 0x0118f0);                                       /*~ bcs.s $118da_put */
    QV_AT(0x0118ec) SET_DW(0, qv_move<uint16_t>(c, 0x1000));                                                /*~ move.w #$1000,d0 */
    QV_AT(0x0118f0) qv_wr<uint16_t>(rt, gauge, qv_move<uint16_t>(c, DW(0)));                                /*~ move.w d0,$901d06 */
    // step: the two shot lists
    QV_AT(0x0118f6) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x0118fc) qv_btst<uint32_t>(c, D(0), 7);                                                          /*~ btst #7,d0 */
    QV_AT(0x011900) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011900, 0x011910);                                       /*~ beq.s $11910 */
    QV_AT(0x011902) QV_JSR(0x011902, 0x011908, 0x011ea4);                                                   /*~ jsr $11ea4 */
    QV_AT(0x011908) qv_move_at<uint16_t>(rt, 0x102058, 1);                                                  /*~ move.w #1,$102058 */
    QV_AT(0x011910) SET_DW(0, qv_load_at<uint16_t>(rt, events));                                            /*~ move.w $10c45c,d0 */
    QV_AT(0x011916) qv_btst<uint32_t>(c, D(0), 9);                                                          /*~ btst #9,d0 */
    QV_AT(0x01191a) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01191a, 0x01192a);                                       /*~ beq.s $1192a */
    QV_AT(0x01191c) QV_JSR(0x01191c, 0x011922, 0x011e9a);                                                   /*~ jsr $11e9a */
    QV_AT(0x011922) qv_move_at<uint16_t>(rt, 0x102058, 1);                                                  /*~ move.w #1,$102058 */
    QV_AT(0x01192a) QV_RTS(0x01192a);                                                                       // rts
    QV_END(master_like_states_step)
}

namespace {
const uint32_t apply_flags_cases[] = {
    0x011754, 0x01175a, 0x01175e, 0x011762, 0x01176a, 0x011772, 0x01177a, 0x011784,
    0x01178c, 0x011794, 0x01179c, 0x0117a2, 0x0117a6, 0x0117aa, 0x0117b2,
};
const uint32_t step_cases[] = {
    0x0117b4, 0x0117ba, 0x0117be, 0x0117c0, 0x0117c6, 0x0117ce, 0x0117d4, 0x0117d8,
    0x0117da, 0x0117e0, 0x0117e2, 0x0117e4, 0x0117e8, 0x0117ee, 0x0117f4, 0x0117fa,
    0x011800, 0x011804, 0x011806, 0x01180c, 0x01180e, 0x011810, 0x011814, 0x01181a,
    0x011820, 0x011826, 0x01182c, 0x011830, 0x011832, 0x011838, 0x01183e, 0x011844,
    0x01184a, 0x011850, 0x011854, 0x011856, 0x01185e, 0x011866, 0x011870, 0x011878,
    0x011880, 0x011884, 0x011886, 0x01188c, 0x01188e, 0x011890, 0x011898, 0x01189e,
    0x0118a0, 0x0118a6, 0x0118ae, 0x0118b4, 0x0118b8, 0x0118ba, 0x0118c2, 0x0118c8,
    0x0118ce, 0x0118d0, 0x0118d2, 0x0118d8, 0x0118da, 0x0118e0, 0x0118e6, 0x0118ea,
    0x0118ec, 0x0118f0, 0x0118f6, 0x0118fc, 0x011900, 0x011902, 0x011908, 0x011910,
    0x011916, 0x01191a, 0x01191c, 0x011922, 0x01192a,
};
}  // namespace

extern const qv_fn_desc master_like_states_fns[] = {
    {"master_apply_flags_10c45c", 0x011754, 0x0117b2, 15, master_apply_flags_10c45c, apply_flags_cases,
     std::size(apply_flags_cases)},
    {"master_like_states_step", 0x0117b4, 0x01192a, 77, master_like_states_step, step_cases, std::size(step_cases)},
};
extern const uint32_t master_like_states_fns_n = std::size(master_like_states_fns);
