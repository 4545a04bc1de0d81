// Play state d: a whole frame of play in which the stage's objects live
// (own vehicle, kind root, shots, hits, the view and every display list),
// then the routines of the bout result's ROM tables, and the state timer
// 0x100922 counted down. At zero the third table's routine is jumped to; its
// rts ends play d's frame and it is the one that moves the game on.
//
// The stretch begins with two ROM words that decode as instructions
// (ori.b #$22,-(a5) / ori.b #$18,-(a0)); the work begins at 0x00F910.
// A frame that does not end here branches to the rts at 0x00FBBE of the
// bout-end step that follows.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses and instruction count.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/states/state_calls.h"
#include "translated/master/states/play_runs.h"

namespace {

constexpr uint32_t play_d_table_early = 0x00FCF4;   // ROM, 4 longs: timer 60 or more
constexpr uint32_t play_d_table_every = 0x00FD04;   // ROM, 4 longs: every frame
constexpr uint32_t play_d_table_end = 0x00FCE4;     // ROM, 4 longs: jumped to at 0
constexpr uint32_t bout_result = 0x100962;
constexpr uint32_t state_timer = 0x100922;
constexpr uint32_t bout_over = 0x100960;
constexpr uint32_t play_d_rts = 0x00FBBE;   // the rts of master_bout_end_plus3_d

}  // namespace


// One table call through a ROM table of four routine longs, followed by
// jsr (a0) or jmp (a0); the lea's pair has an idle second instruction.
#define PLAY_D_TABLE_HEAD(B, T)                                                                                          \
    QV_ATL(B + 0, L_##B) SET_A(0, T);                                                        /*~ lea T(pc),a0 */           \
    QV_ATL(B + 4, l_##B##_4);                                                                /*~ nop */                    \
    QV_ATL(B + 6, l_##B##_6) SET_DW(0, qv_load_at<uint16_t>(rt, bout_result));               /*~ move.w $100962.l,d0 */    \
    QV_ATL(B + 12, l_##B##_12) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                 /*~ add.w d0,d0 */            \
    QV_ATL(B + 14, l_##B##_14) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                 /*~ add.w d0,d0 */            \
    QV_ATL(B + 16, l_##B##_16) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))); /*~ movea.l 0(a0,d0.w),a0 */

uint32_t master_state_play_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00F908)
    // step: two ROM words decoded as instructions, run only from the stretch's start
    QV_AT(0x00F908) SET_A(5, A(5) - 1); qv_wr<uint8_t>(rt, A(5), qv_or<uint8_t>(c, 0x22, qv_rd<uint8_t>(rt, A(5))));   // ori.b #$22,-(a5)
    QV_AT(0x00F90C) SET_A(0, A(0) - 1); qv_wr<uint8_t>(rt, A(0), qv_or<uint8_t>(c, 0x18, qv_rd<uint8_t>(rt, A(0))));   // ori.b #$18,-(a0)
    // step: vehicle mode word, blinking after the bout
    QV_AT(0x00F910) MOVEW(0x100870, 14);   /*~ move.w #14,$100870.l */
    QV_AT(0x00F918) qv_tst_at<uint16_t>(rt, bout_over);   /*~ tst.w $100960.l */
    QV_AT(0x00F91E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F91E, 0x00F930);   /*~ beq.s words */
    QV_AT(0x00F920) MOVEW(0x900002, 8);   /*~ move.w #8,$900002.l */
    QV_AT(0x00F928) MOVEW(0x100870, 0x46);   /*~ move.w #$46,$100870.l */
    // step: warning, slave time, target and event words
    QV_AT(0x00F930) MOVEW(0x901C02, 0);   /*~ move.w #0,$901C02.l */
    QV_AT(0x00F938) MOVEW(0x901902, 0xFFFF);   /*~ move.w #$FFFF,$901902.l */
    QV_AT(0x00F940) MOVEW(0x901C10, 0xFFFF);   /*~ move.w #$FFFF,$901C10.l */
    QV_AT(0x00F948) MOVEW(0x100872, 0);   /*~ move.w #0,$100872.l */
    // step: three arena parameters fall, never below 0
    QV_AT(0x00F950) qv_subi_at<uint16_t>(rt, 68, 0x101902);   /*~ subi.w #68,$101902.l */
    QV_AT(0x00F958) QV_BCC(qv_cond(c, QV_CC_PL), 0x00F958, 0x00F962);   /*~ bpl.s p2 */
    QV_AT(0x00F95A) MOVEW(0x101902, 0);   /*~ move.w #0,$101902.l */
    QV_AT(0x00F962) qv_subi_at<uint16_t>(rt, 68, 0x101900);   /*~ subi.w #68,$101900.l */
    QV_AT(0x00F96A) QV_BCC(qv_cond(c, QV_CC_PL), 0x00F96A, 0x00F974);   /*~ bpl.s p3 */
    QV_AT(0x00F96C) MOVEW(0x101900, 0);   /*~ move.w #0,$101900.l */
    QV_AT(0x00F974) qv_subi_at<uint16_t>(rt, 72, 0x1001A0);   /*~ subi.w #72,$1001A0.l */
    QV_AT(0x00F97C) QV_BCC(qv_cond(c, QV_CC_PL), 0x00F97C, 0x00F986);   /*~ bpl.s hits */
    QV_AT(0x00F97E) MOVEW(0x1001A0, 0);   /*~ move.w #0,$1001A0.l */
    // step: the hit bits of every record
    MASTER_WALK_HITS(0x00F986)
    // step: updates
    CALL6(0x00F9A6, 0x0149AC)   /*~ jsr $149AC.l */
    CALL6(0x00F9AC, 0x016CE8)   /*~ jsr $16CE8.l */
    CALL6(0x00F9B2, 0x00B6D0)   /*~ jsr $B6D0.l */
    CALL6(0x00F9B8, 0x02EEEE)   /*~ jsr $2EEEE.l */
    CALL6(0x00F9BE, 0x0303F4)   /*~ jsr $303F4.l */
    CALL6(0x00F9C4, 0x02414E)   /*~ jsr $2414E.l */
    CALL6(0x00F9CA, 0x025962)   /*~ jsr $25962.l */
    CALL6(0x00F9D0, 0x0263C4)   /*~ jsr $263C4.l */
    // step: the shots of every record
    MASTER_WALK_CALL2(0x00F9D6, 0x101C02, 0x101C04, 0x028650)
    // step: the objects' shots of every record
    MASTER_WALK_CALL(0x00F9FC, 0x101C06, 0x028C9A)
    // step: hits and targets
    CALL6(0x00FA1C, 0x024894)   /*~ jsr $24894.l */
    CALL6(0x00FA22, 0x032BA0)   /*~ jsr $32BA0.l */
    CALL6(0x00FA28, 0x032C5C)   /*~ jsr $32C5C.l */
    CALL6(0x00FA2E, 0x032DC6)   /*~ jsr $32DC6.l */
    // step: the own vehicle's picture
    QV_AT(0x00FA34) qv_tst_at<uint16_t>(rt, bout_over);   /*~ tst.w $100960.l */
    QV_AT(0x00FA3A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00FA3A, 0x00FA48);   /*~ bne.w over */
    QV_AT(0x00FA3E) QV_JSR(0x00FA3E, 0x00FA44, 0x02BF90);   /*~ jsr $2BF90.l */
    QV_AT(0x00FA44) QV_GOTO(0x00FA44, 0x00FA60);   /*~ bra.w lists */
    QV_AT(0x00FA48) qv_cmpi_at<uint16_t>(rt, 150, state_timer);   /*~ cmpi.w #150,$100922.l */
    QV_AT(0x00FA50) QV_BCC(qv_cond(c, QV_CC_CS), 0x00FA50, 0x00FA5A);   /*~ bcs.s blink */
    QV_AT(0x00FA52) QV_JSR(0x00FA52, 0x00FA58, 0x02BF22);   /*~ jsr $2BF22.l */
    QV_AT(0x00FA58) QV_GOTO(0x00FA58, 0x00FA60);   /*~ bra.s lists */
    QV_AT(0x00FA5A) QV_JSR(0x00FA5A, 0x00FA60, 0x02C4A8);   /*~ jsr $2C4A8.l */
    // step: every display list, then the replay record
    CALL6(0x00FA60, 0x02B9E8)   /*~ jsr $2B9E8.l */
    MASTER_LIST_RUN13(0x00FA66)
    CALL6(0x00FAB4, 0x00B7A4)   /*~ jsr $B7A4.l */
    // step: the dual-port output words fade
    QV_AT(0x00FABA) qv_subi_at<uint16_t>(rt, 2, 0x10C454);   /*~ subq.w #2,$10C454.l */
    QV_AT(0x00FAC0) qv_cmpi_at<uint16_t>(rt, 64, 0x10C454);   /*~ cmpi.w #64,$10C454.l */
    QV_AT(0x00FAC8) QV_BCC(qv_cond(c, QV_CC_CC), 0x00FAC8, 0x00FAD2);   /*~ bcc.s f2 */
    QV_AT(0x00FACA) MOVEW(0x10C454, 64);   /*~ move.w #64,$10C454.l */
    QV_AT(0x00FAD2) qv_subi_at<uint16_t>(rt, 640, 0x10C456);   /*~ subi.w #640,$10C456.l */
    QV_AT(0x00FADA) QV_BCC(qv_cond(c, QV_CC_CC), 0x00FADA, 0x00FAE4);   /*~ bcc.s out */
    QV_AT(0x00FADC) MOVEW(0x10C456, 0);   /*~ move.w #0,$10C456.l */
    // step: dual-port outputs, mailbox, the published energy
    QV_AT(0x00FAE4) QV_JSR(0x00FAE4, 0x00FAE8, 0x011F2E);   /*~ bsr.w $11F2E */
    QV_AT(0x00FAE8) QV_JSR(0x00FAE8, 0x00FAEC, 0x011F92);   /*~ bsr.w $11F92 */
    QV_AT(0x00FAEC) qv_copy_at<uint16_t>(rt, 0x905122, 0x901D04);   /*~ move.w $905122.l,$901D04.l */
    // step: the bout result's table routines
    QV_AT(0x00FAF6) qv_cmpi_at<uint16_t>(rt, 60, state_timer);   /*~ cmpi.w #60,$100922.l */
    QV_AT(0x00FAFE) QV_BCC(qv_cond(c, QV_CC_CS), 0x00FAFE, 0x00FB16);   /*~ bcs.s every */
    PLAY_D_TABLE_HEAD(0x00FB00, play_d_table_early)
    QV_AT(0x00FB14) QV_JSR_IND(0x00FB14, 0x00FB16, A(0));   /*~ jsr (a0) */
    PLAY_D_TABLE_HEAD(0x00FB16, play_d_table_every)
    QV_AT(0x00FB2A) QV_JSR_IND(0x00FB2A, 0x00FB2C, A(0));   /*~ jsr (a0) */
    // step: the state timer; the frame ends at the neighbour's rts
    QV_AT(0x00FB2C) qv_subi_at<uint16_t>(rt, 1, state_timer);   /*~ subq.w #1,$100922.l */
    QV_AT(0x00FB32) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x00FB32, play_d_rts);   /*~ bne.w $FBBE */
    // step: timer out: outputs at rest, jump through the end table
    QV_AT(0x00FB36) MOVEW(0xA00A02, 0x40);   /*~ move.w #$40,$A00A02.l */
    QV_AT(0x00FB3E) MOVEW(0xA00A04, 0);   /*~ move.w #0,$A00A04.l */
    PLAY_D_TABLE_HEAD(0x00FB46, play_d_table_end)
    QV_AT(0x00FB5A) QV_JMP_PC(0x00FB5A, A(0));   /*~ jmp (a0) */
    QV_END(master_state_play_d)
}

namespace {

const uint32_t master_state_play_d_cases[] = {
    0x00F908, 0x00F90C, 0x00F910, 0x00F918, 0x00F91E, 0x00F920, 0x00F928, 0x00F930, 0x00F938, 0x00F940,
    0x00F948, 0x00F950, 0x00F958, 0x00F95A, 0x00F962, 0x00F96A, 0x00F96C, 0x00F974, 0x00F97C, 0x00F97E,
    0x00F986, 0x00F98C, 0x00F992, 0x00F998, 0x00F99E, 0x00F9A2, 0x00F9A6, 0x00F9AC, 0x00F9B2, 0x00F9B8,
    0x00F9BE, 0x00F9C4, 0x00F9CA, 0x00F9D0, 0x00F9D6, 0x00F9DC, 0x00F9E2, 0x00F9E8, 0x00F9EE, 0x00F9F4,
    0x00F9F8, 0x00F9FC, 0x00FA02, 0x00FA08, 0x00FA0E, 0x00FA14, 0x00FA18, 0x00FA1C, 0x00FA22, 0x00FA28,
    0x00FA2E, 0x00FA34, 0x00FA3A, 0x00FA3E, 0x00FA44, 0x00FA48, 0x00FA50, 0x00FA52, 0x00FA58, 0x00FA5A,
    0x00FA60, 0x00FA66, 0x00FA6C, 0x00FA72, 0x00FA78, 0x00FA7E, 0x00FA84, 0x00FA8A, 0x00FA90, 0x00FA96,
    0x00FA9C, 0x00FAA2, 0x00FAA8, 0x00FAAE, 0x00FAB4, 0x00FABA, 0x00FAC0, 0x00FAC8, 0x00FACA, 0x00FAD2,
    0x00FADA, 0x00FADC, 0x00FAE4, 0x00FAE8, 0x00FAEC, 0x00FAF6, 0x00FAFE, 0x00FB00, 0x00FB04, 0x00FB06,
    0x00FB0C, 0x00FB0E, 0x00FB10, 0x00FB14, 0x00FB16, 0x00FB1A, 0x00FB1C, 0x00FB22, 0x00FB24, 0x00FB26,
    0x00FB2A, 0x00FB2C, 0x00FB32, 0x00FB36, 0x00FB3E, 0x00FB46, 0x00FB4A, 0x00FB4C, 0x00FB52, 0x00FB54,
    0x00FB56, 0x00FB5A};

}  // namespace

extern const qv_fn_desc master_play_d_fns[] = {
    {"master_state_play_d", 0x00F908, 0x00FB5A, 112, master_state_play_d, master_state_play_d_cases,
     std::size(master_state_play_d_cases)},
};
extern const uint32_t master_play_d_fns_n = std::size(master_play_d_fns);
