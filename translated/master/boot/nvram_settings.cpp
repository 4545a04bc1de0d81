// The NVRAM image at every reset: check (and rebuild from the ROM defaults),
// the settings shadow and copy, the settings store, the analog calibration
// (load and measure), the block loader and the two ready waits.
//
// The NVRAM holds one image byte per 68K word, data on the odd address
// 0x180001 + 2i; word reads return 0x00XX, and movep on an odd base moves
// consecutive image bytes as one big-endian word or long.
//
// - master_nvram_check: signature 0x7D 0x03 and byte 22 = sum of bytes 0-21;
//   a bad image gets bytes 0-22 from master_nvram_defaults (ROM 0x00217E),
//   is checked once more (the error loop when it still fails), the totals
//   and tallies are cleared; both ways end in master_calib_load.
// - master_settings_publish / master_settings_store: image bytes 2-22 and
//   40-47 to and from master_settings_shadow, the totals to and from
//   master_total_frames.
// - master_calib_load (second entry 0x00232E): master_settings_copy (bit 7
//   cleared), master_total_counters, master_calibration and
//   master_analog_scale (absolute values of the signed parameter bytes).
// - master_calib_measure: the four analog inputs become the rest values, then
//   the second entry of master_calib_load; holds master_nvram_error_loop.
// - master_nvram_load_settings: the ROM block table 0x002A3E, 37 entries.
// - master_nvram_wait_strict / master_nvram_wait: one body; the strict one
//   ends in the error loop when its polls run out, the other returns.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_nvram_defaults = 0x00217E;
constexpr uint32_t master_nvram_block_table = 0x002A3E;
constexpr uint32_t master_nvram_error_loop = 0x002410;
constexpr uint32_t master_calib_load_entry = 0x0022F4;
constexpr uint32_t master_calib_load_second = 0x00232E;
constexpr uint32_t master_nvram_wait_strict_entry = 0x0022D8;
constexpr uint32_t master_tally_clear_entry = 0x0029D2;
constexpr uint32_t master_watchdog = 0x1E6000;
constexpr uint32_t nvram_ready = 0x1E0001;   // bit 0: the NVRAM takes writes

// ---- the two ready waits: one body -------------------------------------------
struct nvram_wait_desc {
    uint32_t entry;
    uint32_t rts;       // the rts of the wait (the time-out returns there too unless strict)
    bool strict;        // a time-out jumps to master_nvram_error_loop
};
constexpr nvram_wait_desc wait_strict{0x0022D8, 0x0022F2, true};
constexpr nvram_wait_desc wait_lax{0x002A18, 0x002A34, false};

template <const nvram_wait_desc& W>
uint32_t master_nvram_wait_body(uint32_t pc) {
    constexpr uint32_t E = W.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0, l_0) SET_DW(0, qv_move<uint16_t>(c, 5000));   // move.w #5000,d0
    QV_ATL(E + 4, l_4) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));   // subq.w #1,d0
    QV_ATL(E + 6, l_6)   // beq.w <time-out>
        if (qv_cond(c, QV_CC_EQ)) {
            if constexpr (W.strict) QV_JMP(E + 6, master_nvram_error_loop);
            else QV_GOTOL(E + 6, W.rts, l_rts);
        }
    QV_ATL(E + 10, l_10) qv_clr_at<uint16_t>(rt, master_watchdog);   // clr.w $1E6000
    QV_ATL(E + 16, l_16) qv_btst_at(rt, 0, nvram_ready);   // btst #0,$1E0001
    QV_ATL(E + 24, l_24) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 24, E + 4, l_4);   /*~ beq.s / beq.w <E + 4> */
    QV_ATL(W.rts, l_rts) QV_RTS(W.rts);   // rts
    QV_END((master_nvram_wait_body<W>))
}

const uint32_t master_nvram_wait_strict_cases[] = {0x0022D8, 0x0022DC, 0x0022DE, 0x0022E2,
                                                   0x0022E8, 0x0022F0, 0x0022F2};
const uint32_t master_nvram_wait_cases[] = {0x002A18, 0x002A1C, 0x002A1E, 0x002A22, 0x002A28, 0x002A30, 0x002A34};

}  // namespace

// Sum of the 22 words from 0x180000 (image bytes 0-21) into D0.w.
uint32_t master_nvram_check(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0021AA)
    // step: the signature bytes 0x7D, 0x03
    QV_AT(0x0021AA) qv_cmpi_at<uint8_t>(rt, 0x7D, 0x180001);   // cmpi.b #$7D,$180001
    QV_AT(0x0021B2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0021B2, 0x0021D6);   /*~ bne.s $21D6 */
    QV_AT(0x0021B4) qv_cmpi_at<uint8_t>(rt, 0x03, 0x180003);   // cmpi.b #$03,$180003
    QV_AT(0x0021BC) QV_BCC(qv_cond(c, QV_CC_NE), 0x0021BC, 0x0021D6);   /*~ bne.s $21D6 */
    // step: the checksum of bytes 0-21 against byte 22
    QV_AT(0x0021BE) SET_A(0, 0x180000);   /*~ lea $180000,a0 */
    QV_AT(0x0021C4) SET_D(0, qv_moveq(c, 0));   /*~ moveq #0,d0 */
    QV_AT(0x0021C6) SET_D(7, qv_moveq(c, 21));   /*~ moveq #21,d7 */
    QV_AT(0x0021C8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(0)));   // add.w (a0)+,d0
        SET_A(0, A(0) + 2);
    QV_AT(0x0021CA) QV_DBCC(QV_CC_F, 7, 0x0021CA, 0x0021C8);   // dbf d7,$21C8
    QV_AT(0x0021CE) qv_cmp<uint8_t>(c, qv_rd<uint8_t>(rt, 0x18002D), DB(0));   // cmp.b $18002D,d0
    QV_AT(0x0021D4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0021D4, 0x002216);   /*~ beq.s $2216 */
    // step: rebuild bytes 0-22 from the ROM defaults
    QV_AT(0x0021D6) SET_A(0, master_nvram_defaults);   /*~ lea $217E(pc),a0 */
    QV_AT(0x0021DA) SET_A(1, 0x180000);   /*~ lea $180000,a1 */
    QV_AT(0x0021E0) SET_D(0, qv_moveq(c, 0));   /*~ moveq #0,d0 */
    QV_AT(0x0021E2) SET_D(7, qv_moveq(c, 21));   /*~ moveq #21,d7 */
    QV_AT(0x0021E4) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(0)));   // add.w (a0),d0
    QV_AT(0x0021E6) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0)+,(a1)+
        SET_A(0, A(0) + 2);
        SET_A(1, A(1) + 2);
    QV_AT(0x0021E8) QV_DBCC(QV_CC_F, 7, 0x0021E8, 0x0021E4);   // dbf d7,$21E4
    QV_AT(0x0021EC) qv_wr<uint16_t>(rt, 0x18002C, qv_move<uint16_t>(c, DW(0)));   // move.w d0,$18002C
    QV_AT(0x0021F2) QV_JSR(0x0021F2, 0x0021F6, master_nvram_wait_strict_entry);   // bsr.w $22D8
    // step: check the rebuilt checksum once more
    QV_AT(0x0021F6) SET_A(0, 0x180000);   /*~ lea $180000,a0 */
    QV_AT(0x0021FC) SET_D(0, qv_moveq(c, 0));   /*~ moveq #0,d0 */
    QV_AT(0x0021FE) SET_D(7, qv_moveq(c, 21));   /*~ moveq #21,d7 */
    QV_AT(0x002200) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(0)));   // add.w (a0)+,d0
        SET_A(0, A(0) + 2);
    QV_AT(0x002202) QV_DBCC(QV_CC_F, 7, 0x002202, 0x002200);   // dbf d7,$2200
    QV_AT(0x002206) qv_cmp<uint8_t>(c, qv_rd<uint8_t>(rt, 0x18002D), DB(0));   // cmp.b $18002D,d0
    QV_AT(0x00220C) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x00220C, master_nvram_error_loop);   // bne.w $2410
    QV_AT(0x002210) QV_JSR(0x002210, 0x002216, master_tally_clear_entry);   /*~ jsr $29D2 */
    QV_AT(0x002216) QV_JMP(0x002216, master_calib_load_entry);   /*~ bra.w $22F4 */
    QV_END(master_nvram_check)
}

namespace {
const uint32_t master_nvram_check_cases[] = {
    0x0021AA, 0x0021B2, 0x0021B4, 0x0021BC, 0x0021BE, 0x0021C4, 0x0021C6, 0x0021C8, 0x0021CA, 0x0021CE,
    0x0021D4, 0x0021D6, 0x0021DA, 0x0021E0, 0x0021E2, 0x0021E4, 0x0021E6, 0x0021E8, 0x0021EC, 0x0021F2,
    0x0021F6, 0x0021FC, 0x0021FE, 0x002200, 0x002202, 0x002206, 0x00220C, 0x002210, 0x002216};
}

// read.w (a0)+ AND mask -> (a1)+ for D7 + 1 words: publish and the copy.
uint32_t master_settings_publish(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00221A)
    // step: image bytes 2-22 into the first shadow block
    QV_AT(0x00221A) SET_A(0, 0x180004);   /*~ lea $180004,a0 */
    QV_AT(0x002220) SET_A(1, 0x901B30);   /*~ lea $901B30,a1 */
    QV_AT(0x002226) SET_DW(7, qv_move<uint16_t>(c, 20));   /*~ move.w #20,d7 */
    QV_AT(0x00222A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0)+,d0
        SET_A(0, A(0) + 2);
    QV_AT(0x00222C) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x002230) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));   // move.w d0,(a1)+
        SET_A(1, A(1) + 2);
    QV_AT(0x002232) QV_DBCC(QV_CC_F, 7, 0x002232, 0x00222A);   // dbf d7,$222A
    // step: image bytes 40-47 into the second shadow block
    QV_AT(0x002236) SET_A(0, 0x180050);   /*~ lea $180050,a0 */
    QV_AT(0x00223C) SET_A(1, 0x901B70);   /*~ lea $901B70,a1 */
    QV_AT(0x002242) SET_DW(7, qv_move<uint16_t>(c, 7));   /*~ move.w #7,d7 */
    QV_AT(0x002246) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0)+,d0
        SET_A(0, A(0) + 2);
    QV_AT(0x002248) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x00224C) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));   // move.w d0,(a1)+
        SET_A(1, A(1) + 2);
    QV_AT(0x00224E) QV_DBCC(QV_CC_F, 7, 0x00224E, 0x002246);   // dbf d7,$2246
    // step: the two totals into master_total_frames
    QV_AT(0x002252) SET_A(0, 0x181001);   /*~ lea $181001,a0 */
    QV_AT(0x002258) SET_A(1, 0x181009);   /*~ lea $181009,a1 */
    QV_AT(0x00225E) qv_movep_load<uint32_t>(rt, 0, A(0));   // movep.l 0(a0),d0
    QV_AT(0x002262) qv_movep_load<uint32_t>(rt, 1, A(1));   // movep.l 0(a1),d1
    QV_AT(0x002266) qv_wr<uint32_t>(rt, 0x903000, qv_move<uint32_t>(c, D(0)));   // move.l d0,$903000
    QV_AT(0x00226C) qv_wr<uint32_t>(rt, 0x903004, qv_move<uint32_t>(c, D(1)));   // move.l d1,$903004
    QV_AT(0x002272) QV_RTS(0x002272);   // rts
    QV_END(master_settings_publish)
}

namespace {
const uint32_t master_settings_publish_cases[] = {
    0x00221A, 0x002220, 0x002226, 0x00222A, 0x00222C, 0x002230, 0x002232, 0x002236, 0x00223C, 0x002242,
    0x002246, 0x002248, 0x00224C, 0x00224E, 0x002252, 0x002258, 0x00225E, 0x002262, 0x002266, 0x00226C,
    0x002272};
}

uint32_t master_settings_store(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002274)
    // step: the shadow words to image bytes 2-21, their sum (with 0x80 for the signature) to byte 22
    QV_AT(0x002274) SET_A(0, 0x901B30);   /*~ lea $901B30,a0 */
    QV_AT(0x00227A) SET_A(1, 0x180004);   /*~ lea $180004,a1 */
    QV_AT(0x002280) SET_D(0, qv_moveq(c, 0x7D));   /*~ moveq #$7D,d0 */
    QV_AT(0x002282) SET_DW(0, qv_add<uint16_t>(c, 3, DW(0)));   // addq.w #3,d0
    QV_AT(0x002284) SET_D(7, qv_moveq(c, 19));   /*~ moveq #19,d7 */
    QV_AT(0x002286) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(0)));   // add.w (a0),d0
    QV_AT(0x002288) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0)+,(a1)+
        SET_A(0, A(0) + 2);
        SET_A(1, A(1) + 2);
    QV_AT(0x00228A) QV_DBCC(QV_CC_F, 7, 0x00228A, 0x002286);   // dbf d7,$2286
    QV_AT(0x00228E) qv_wr<uint16_t>(rt, 0x18002C, qv_move<uint16_t>(c, DW(0)));   // move.w d0,$18002C
    QV_AT(0x002294) QV_JSR(0x002294, 0x002298, master_nvram_wait_strict_entry);   // bsr.w $22D8
    // step: the parameter shadow to image bytes 40-47
    QV_AT(0x002298) SET_A(1, 0x180050);   /*~ lea $180050,a1 */
    QV_AT(0x00229E) SET_A(0, 0x901B70);   /*~ lea $901B70,a0 */
    QV_AT(0x0022A4) SET_DW(7, qv_move<uint16_t>(c, 7));   /*~ move.w #7,d7 */
    QV_AT(0x0022A8) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0)+,(a1)+
        SET_A(0, A(0) + 2);
        SET_A(1, A(1) + 2);
    QV_AT(0x0022AA) QV_DBCC(QV_CC_F, 7, 0x0022AA, 0x0022A8);   // dbf d7,$22A8
    QV_AT(0x0022AE) QV_JSR(0x0022AE, 0x0022B2, master_nvram_wait_strict_entry);   // bsr.w $22D8
    // step: the totals from master_total_frames to image bytes 2048-2055
    QV_AT(0x0022B2) SET_A(0, 0x181001);   /*~ lea $181001,a0 */
    QV_AT(0x0022B8) SET_A(1, 0x181009);   /*~ lea $181009,a1 */
    QV_AT(0x0022BE) SET_D(0, qv_load_at<uint32_t>(rt, 0x903000));   /*~ move.l $903000,d0 */
    QV_AT(0x0022C4) SET_D(1, qv_load_at<uint32_t>(rt, 0x903004));   /*~ move.l $903004,d1 */
    QV_AT(0x0022CA) qv_movep_store<uint32_t>(rt, 0, A(0));   // movep.l d0,0(a0)
    QV_AT(0x0022CE) qv_movep_store<uint32_t>(rt, 1, A(1));   // movep.l d1,0(a1)
    QV_AT(0x0022D2) QV_JSR(0x0022D2, 0x0022D6, master_nvram_wait_strict_entry);   // bsr.w $22D8
    QV_AT(0x0022D6) QV_RTS(0x0022D6);   // rts
    QV_END(master_settings_store)
}

namespace {
const uint32_t master_settings_store_cases[] = {
    0x002274, 0x00227A, 0x002280, 0x002282, 0x002284, 0x002286, 0x002288, 0x00228A, 0x00228E, 0x002294,
    0x002298, 0x00229E, 0x0022A4, 0x0022A8, 0x0022AA, 0x0022AE, 0x0022B2, 0x0022B8, 0x0022BE, 0x0022C4,
    0x0022CA, 0x0022CE, 0x0022D2, 0x0022D6};
}

uint32_t master_calib_load(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0022F4)
    // step: image bytes 1-21 AND 0x7F into master_settings_copy
    QV_AT(0x0022F4) SET_A(0, 0x180002);   /*~ lea $180002,a0 */
    QV_AT(0x0022FA) SET_A(1, 0x900290);   /*~ lea $900290,a1 */
    QV_AT(0x002300) SET_D(7, qv_moveq(c, 20));   // moveq #20,d7
    QV_AT(0x002302) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0)+,d0
        SET_A(0, A(0) + 2);
    QV_AT(0x002304) SET_DW(0, qv_and<uint16_t>(c, 0x007F, DW(0)));   // andi.w #$007F,d0
    QV_AT(0x002308) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));   // move.w d0,(a1)+
        SET_A(1, A(1) + 2);
    QV_AT(0x00230A) QV_DBCC(QV_CC_F, 7, 0x00230A, 0x002302);   // dbf d7,$2302
    // step: the totals into master_total_counters
    QV_AT(0x00230E) SET_A(0, 0x181001);   /*~ lea $181001,a0 */
    QV_AT(0x002314) SET_A(1, 0x181009);   /*~ lea $181009,a1 */
    QV_AT(0x00231A) qv_movep_load<uint32_t>(rt, 0, A(0));   // movep.l 0(a0),d0
    QV_AT(0x00231E) qv_movep_load<uint32_t>(rt, 1, A(1));   // movep.l 0(a1),d1
    QV_AT(0x002322) qv_wr<uint32_t>(rt, 0x100050, qv_move<uint32_t>(c, D(0)));   // move.l d0,$100050
    QV_AT(0x002328) qv_wr<uint32_t>(rt, 0x100054, qv_move<uint32_t>(c, D(1)));   // move.l d1,$100054
    // step: second entry: the four rest values into master_calibration
    QV_AT(0x00232E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180040));   /*~ move.w $180040,d0 */
    QV_AT(0x002334) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x002338) qv_wr<uint16_t>(rt, 0x9002C0, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$9002C0 */
    QV_AT(0x00233E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180042));   /*~ move.w $180042,d0 */
    QV_AT(0x002344) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x002348) qv_wr<uint16_t>(rt, 0x9002C2, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$9002C2 */
    QV_AT(0x00234E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180044));   /*~ move.w $180044,d0 */
    QV_AT(0x002354) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x002358) qv_wr<uint16_t>(rt, 0x9002C4, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$9002C4 */
    QV_AT(0x00235E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180046));   /*~ move.w $180046,d0 */
    QV_AT(0x002364) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x002368) qv_wr<uint16_t>(rt, 0x9002C6, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$9002C6 */
    // step: |signed parameter byte| into master_analog_scale
    QV_AT(0x00236E) SET_A(0, 0x180050);   /*~ lea $180050,a0 */
    QV_AT(0x002374) SET_A(1, 0x9002D0);   /*~ lea $9002D0,a1 */
    QV_AT(0x00237A) SET_DW(7, qv_move<uint16_t>(c, 7));   /*~ move.w #7,d7 */
    QV_AT(0x00237E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0)+,d0
        SET_A(0, A(0) + 2);
    QV_AT(0x002380) SET_DW(0, qv_ext_w(c, D(0)));   // ext.w d0
    QV_AT(0x002382) QV_BCC(qv_cond(c, QV_CC_PL), 0x002382, 0x002386);   /*~ bpl.s $2386 */
    QV_AT(0x002384) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));   // neg.w d0
    QV_AT(0x002386) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));   // move.w d0,(a1)+
        SET_A(1, A(1) + 2);
    QV_AT(0x002388) QV_DBCC(QV_CC_F, 7, 0x002388, 0x00237E);   // dbf d7,$237E
    QV_AT(0x00238C) QV_RTS(0x00238C);   // rts
    QV_END(master_calib_load)
}

namespace {
const uint32_t master_calib_load_cases[] = {
    0x0022F4, 0x0022FA, 0x002300, 0x002302, 0x002304, 0x002308, 0x00230A, 0x00230E, 0x002314, 0x00231A,
    0x00231E, 0x002322, 0x002328, 0x00232E, 0x002334, 0x002338, 0x00233E, 0x002344, 0x002348, 0x00234E,
    0x002354, 0x002358, 0x00235E, 0x002364, 0x002368, 0x00236E, 0x002374, 0x00237A, 0x00237E, 0x002380,
    0x002382, 0x002384, 0x002386, 0x002388, 0x00238C};
}

uint32_t master_calib_measure(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002390)
    // step: the four analog inputs (dual-port odd bytes) into image bytes 32-35
    QV_AT(0x002390) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00010));   /*~ move.w $A00010,d0 */
    QV_AT(0x002396) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x00239A) qv_wr<uint16_t>(rt, 0x180040, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$180040 */
    QV_AT(0x0023A0) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00012));   /*~ move.w $A00012,d0 */
    QV_AT(0x0023A6) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x0023AA) qv_wr<uint16_t>(rt, 0x180042, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$180042 */
    QV_AT(0x0023B0) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00014));   /*~ move.w $A00014,d0 */
    QV_AT(0x0023B6) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x0023BA) qv_wr<uint16_t>(rt, 0x180044, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$180044 */
    QV_AT(0x0023C0) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00016));   /*~ move.w $A00016,d0 */
    QV_AT(0x0023C6) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   // andi.w #$00FF,d0
    QV_AT(0x0023CA) qv_wr<uint16_t>(rt, 0x180046, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$180046 */
    // step: two strict waits, inline
    QV_AT(0x0023D0) SET_DW(0, qv_move<uint16_t>(c, 5000));   // move.w #5000,d0
    QV_AT(0x0023D4) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));   // subq.w #1,d0
    QV_AT(0x0023D6) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x0023D6, master_nvram_error_loop);   // beq.w $2410
    QV_AT(0x0023DA) qv_clr_at<uint16_t>(rt, master_watchdog);   // clr.w $1E6000
    QV_AT(0x0023E0) qv_btst_at(rt, 0, nvram_ready);   // btst #0,$1E0001
    QV_AT(0x0023E8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0023E8, 0x0023D4);   /*~ beq.s $23D4 */
    QV_AT(0x0023EA) SET_DW(0, qv_move<uint16_t>(c, 5000));   // move.w #5000,d0
    QV_AT(0x0023EE) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));   // subq.w #1,d0
    QV_AT(0x0023F0) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x0023F0, master_nvram_error_loop);   // beq.w $2410
    QV_AT(0x0023F4) qv_clr_at<uint16_t>(rt, master_watchdog);   // clr.w $1E6000
    QV_AT(0x0023FA) qv_btst_at(rt, 0, nvram_ready);   // btst #0,$1E0001
    QV_AT(0x002402) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002402, 0x0023EE);   /*~ beq.s $23EE */
    // step: clear the flag byte's shadow, reload through the second entry
    QV_AT(0x002404) qv_move_at<uint16_t>(rt, 0x901B56, 0);   /*~ move.w #0,$901B56 */
    QV_AT(0x00240C) QV_JMP(0x00240C, master_calib_load_second);   /*~ bra.w $232E */
    // step: master_nvram_error_loop: the slave shows test page 9, forever
    QV_AT(0x002410) qv_move_at<uint16_t>(rt, 0x900014, 9);   /*~ move.w #9,$900014 */
    QV_AT(0x002418) qv_move_at<uint16_t>(rt, 0x900010, 2);   /*~ move.w #2,$900010 */
    QV_AT(0x002420) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x002426) QV_GOTO(0x002426, 0x002410);   /*~ bra.s $2410 */
    QV_END(master_calib_measure)
}

namespace {
const uint32_t master_calib_measure_cases[] = {
    0x002390, 0x002396, 0x00239A, 0x0023A0, 0x0023A6, 0x0023AA, 0x0023B0, 0x0023B6, 0x0023BA, 0x0023C0,
    0x0023C6, 0x0023CA, 0x0023D0, 0x0023D4, 0x0023D6, 0x0023DA, 0x0023E0, 0x0023E8, 0x0023EA, 0x0023EE,
    0x0023F0, 0x0023F4, 0x0023FA, 0x002402, 0x002404, 0x00240C, 0x002410, 0x002418, 0x002420, 0x002426};
}

// Each entry of the ROM table: source (an NVRAM address), destination, words - 1.
uint32_t master_nvram_load_settings(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0029F2)
    QV_AT(0x0029F2) SET_A(2, master_nvram_block_table);   /*~ lea $2A3E,a2 */
    QV_AT(0x0029F8) SET_DW(7, qv_move<uint16_t>(c, 36));   /*~ move.w #36,d7 */
    QV_AT(0x0029FC) SET_A(0, qv_rd<uint32_t>(rt, A(2)));   // movea.l (a2)+,a0
        SET_A(2, A(2) + 4);
    QV_AT(0x0029FE) SET_A(1, qv_rd<uint32_t>(rt, A(2)));   // movea.l (a2)+,a1
        SET_A(2, A(2) + 4);
    QV_AT(0x002A00) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));   // move.w (a2)+,d6
        SET_A(2, A(2) + 2);
    QV_AT(0x002A02) qv_movep_load<uint16_t>(rt, 0, A(0));   // movep.w 0(a0),d0
    QV_AT(0x002A06) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));   // move.w d0,(a1)+
        SET_A(1, A(1) + 2);
    QV_AT(0x002A08) SET_A(0, A(0) + 4);   /*~ adda.l #4,a0 */
    QV_AT(0x002A0E) QV_DBCC(QV_CC_F, 6, 0x002A0E, 0x002A02);   // dbf d6,$2A02
    QV_AT(0x002A12) QV_DBCC(QV_CC_F, 7, 0x002A12, 0x0029FC);   // dbf d7,$29FC
    QV_AT(0x002A16) QV_RTS(0x002A16);   // rts
    QV_END(master_nvram_load_settings)
}

namespace {
const uint32_t master_nvram_load_settings_cases[] = {0x0029F2, 0x0029F8, 0x0029FC, 0x0029FE, 0x002A00, 0x002A02,
                                                     0x002A06, 0x002A08, 0x002A0E, 0x002A12, 0x002A16};
}

extern const qv_fn_desc master_nvram_settings_fns[];
extern const uint32_t master_nvram_settings_fns_n;
const qv_fn_desc master_nvram_settings_fns[] = {
    {"master_nvram_check", 0x0021AA, 0x002216, 29, master_nvram_check, master_nvram_check_cases,
     std::size(master_nvram_check_cases)},
    {"master_settings_publish", 0x00221A, 0x002272, 21, master_settings_publish, master_settings_publish_cases,
     std::size(master_settings_publish_cases)},
    {"master_settings_store", 0x002274, 0x0022D6, 24, master_settings_store, master_settings_store_cases,
     std::size(master_settings_store_cases)},
    {"master_nvram_wait_strict", 0x0022D8, 0x0022F2, 7, master_nvram_wait_body<wait_strict>,
     master_nvram_wait_strict_cases, std::size(master_nvram_wait_strict_cases)},
    {"master_calib_load", 0x0022F4, 0x00238C, 35, master_calib_load, master_calib_load_cases,
     std::size(master_calib_load_cases)},
    {"master_calib_measure", 0x002390, 0x002426, 30, master_calib_measure, master_calib_measure_cases,
     std::size(master_calib_measure_cases)},
    {"master_nvram_load_settings", 0x0029F2, 0x002A16, 11, master_nvram_load_settings,
     master_nvram_load_settings_cases, std::size(master_nvram_load_settings_cases)},
    {"master_nvram_wait", 0x002A18, 0x002A34, 7, master_nvram_wait_body<wait_lax>, master_nvram_wait_cases,
     std::size(master_nvram_wait_cases)},
};
const uint32_t master_nvram_settings_fns_n = std::size(master_nvram_settings_fns);
