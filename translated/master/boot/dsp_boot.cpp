// The DSP shared RAM test and the boot exchange with the master DSP's boot
// code.
//
// - master_dsp_ram_test: fills all 32,768 words with the pattern 5x + 1 (from
//   1, kept in a word on the stack by master_dsp_test_pattern), checks it
//   back, writes the status page (master_dsp_ram_image), the verdict OK/NG
//   and the boot parameters (command 2, program mode 2, check mode 0, the
//   point data's addresses and count) and the text BOOTING.
// - master_dsp_boot: waits for the DSP (0x200112 cleared), and when it
//   reports 2 runs the point stage (master_dsp_point_upload) and the program
//   stage (tables A and B from the data ROM), then leaves COMPLETE, ERROR or
//   ABORT in line 5 of the status page; master_dsp_boot_alt is the variant
//   without the program stage (nothing calls it).
// - master_dsp_wait_ready, master_dsp_block_post: bounded polls; every pass
//   writes the watchdog once.
// - master_hex_word / master_hex_byte / master_hex_digit: a word as four
//   ASCII hexadecimal digits in D0.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_watchdog = 0x1E6000;
constexpr uint32_t master_dsp_test_pattern_entry = 0x0351F0;
constexpr uint32_t master_dsp_ram_image_entry = 0x035208;
constexpr uint32_t master_dsp_wait_ready_entry = 0x035382;
constexpr uint32_t master_dsp_block_post_entry = 0x03539C;
constexpr uint32_t master_hex_word_entry = 0x0353CA;
constexpr uint32_t master_hex_byte_entry = 0x0353D8;
constexpr uint32_t master_hex_digit_entry = 0x0353F0;
constexpr uint32_t master_dsp_point_upload_entry = 0x035404;
constexpr uint32_t master_dsp_status_image = 0x0354F8;   // ROM, 104 words
// Exchange words in the DSP shared RAM.
constexpr uint32_t dsp_boot_state = 0x200100;
constexpr uint32_t dsp_check_mode = 0x200102;
constexpr uint32_t dsp_program_mode = 0x200104;
constexpr uint32_t dsp_point_count = 0x200106;
constexpr uint32_t dsp_sum_high = 0x20010A;
constexpr uint32_t dsp_sum_low = 0x20010C;
constexpr uint32_t dsp_block_ready = 0x20010E;
constexpr uint32_t dsp_sums_ready = 0x200110;
constexpr uint32_t dsp_boot_command = 0x200112;
constexpr uint32_t dsp_length_a = 0x200114;
constexpr uint32_t dsp_length_b = 0x200116;
constexpr uint32_t dsp_count_addr = 0x200120;
constexpr uint32_t dsp_words_addr = 0x200124;
constexpr uint32_t status_line2 = 0x200024;
constexpr uint32_t status_line5 = 0x200054;

// move.w (a0)+,(a1)+
inline void copy_word_a0_a1(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    qv_wr<uint16_t>(rt, qv_a(c, 1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_a(c, 0))));
    qv_set_a(c, 0, qv_a(c, 0) + 2);
    qv_set_a(c, 1, qv_a(c, 1) + 2);
}
// move.l (a7)+,<abs> / movea.l (a7)+,an
inline uint32_t pop_long(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    uint32_t v = qv_rd<uint32_t>(rt, qv_a(c, 7));
    qv_set_a(c, 7, qv_a(c, 7) + 4);
    return v;
}
inline void push_long(qv_rt& rt, uint32_t v) {
    qv_cpu& c = *rt.cpu;
    qv_set_a(c, 7, qv_a(c, 7) - 4);
    qv_wr<uint32_t>(rt, qv_a(c, 7), v);
}

}  // namespace

uint32_t master_dsp_ram_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x035138)
    QV_AT(0x035138) qv_clr_at<uint16_t>(rt, 0x280000);   /*~ clr.w $280000 */
    QV_AT(0x03513E) push_long(rt, A(0));   // move.l a0,-(a7)
    QV_AT(0x035140) push_long(rt, A(1));   // move.l a1,-(a7)
    QV_AT(0x035142) SET_DW(3, qv_clr<uint16_t>(c));   /*~ clr.w d3 */
    // step: fill 0x200000-0x20FFFF with the pattern
    QV_AT(0x035144) SET_A(0, 0x200000);   /*~ lea $200000,a0 */
    QV_AT(0x03514A) SET_DW(0, qv_move<uint16_t>(c, 0x7FFF));   /*~ move.w #$7FFF,d0 */
    QV_AT(0x03514E) SET_A(7, A(7) - 2);   /*~ move.w #1,-(a7) */
        qv_wr<uint16_t>(rt, A(7), qv_move<uint16_t>(c, 1));
    QV_AT(0x035152) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x035158) QV_JSR(0x035158, 0x03515C, master_dsp_test_pattern_entry);   /*~ bsr.w $351F0 */
    QV_AT(0x03515C) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(1)));   // move.w d1,(a0)+
        SET_A(0, A(0) + 2);
    QV_AT(0x03515E) QV_DBCC(QV_CC_F, 0, 0x03515E, 0x035152);   // dbf d0,$35152
    // step: check it back, up to the first difference
    QV_AT(0x035162) SET_A(0, 0x200000);   /*~ lea $200000,a0 */
    QV_AT(0x035168) SET_DW(0, qv_move<uint16_t>(c, 0x7FFF));   /*~ move.w #$7FFF,d0 */
    QV_AT(0x03516C) qv_wr<uint16_t>(rt, A(7), qv_move<uint16_t>(c, 1));   /*~ move.w #1,(a7) */
    QV_AT(0x035170) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x035176) QV_JSR(0x035176, 0x03517A, master_dsp_test_pattern_entry);   /*~ bsr.w $351F0 */
    QV_AT(0x03517A) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(1));   /*~ cmp.w (a0)+,d1 */
        SET_A(0, A(0) + 2);
    QV_AT(0x03517C) QV_BCC(qv_cond(c, QV_CC_NE), 0x03517C, 0x0351DE);   /*~ bne.w $351DE */
    QV_AT(0x035180) QV_DBCC(QV_CC_F, 0, 0x035180, 0x035170);   // dbf d0,$35170
    // step: good: the status page and OK
    QV_AT(0x035184) SET_A(7, A(7) + 2);   /*~ addq.l #2,a7 */
    QV_AT(0x035186) QV_JSR(0x035186, 0x03518A, master_dsp_ram_image_entry);   /*~ bsr.w $35208 */
    QV_AT(0x03518A) qv_move_at<uint16_t>(rt, 0x200074, 0x4F4B);   /*~ move.w #$4F4B,$200074 */
    // step: the boot parameters and BOOTING
    QV_AT(0x035192) SET_A(1, pop_long(rt));   // movea.l (a7)+,a1
    QV_AT(0x035194) qv_wr<uint32_t>(rt, dsp_words_addr, qv_move<uint32_t>(c, pop_long(rt)));   // move.l (a7)+,$200124
    QV_AT(0x03519A) qv_wr<uint32_t>(rt, dsp_count_addr, qv_move<uint32_t>(c, A(1)));   // move.l a1,$200120
    QV_AT(0x0351A0) qv_wr<uint32_t>(rt, dsp_point_count, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(1))));   // move.l (a1),$200106
    QV_AT(0x0351A6) qv_move_at<uint16_t>(rt, dsp_boot_command, 2);   /*~ move.w #2,$200112 */
    QV_AT(0x0351AE) qv_move_at<uint16_t>(rt, dsp_program_mode, 2);   /*~ move.w #2,$200104 */
    QV_AT(0x0351B6) qv_move_at<uint16_t>(rt, dsp_check_mode, 0);   /*~ move.w #0,$200102 */
    QV_AT(0x0351BE) qv_move_at<uint16_t>(rt, 0x200118, 1);   /*~ move.w #1,$200118 */
    QV_AT(0x0351C6) qv_move_at<uint32_t>(rt, status_line5, 0x424F4F54);   // move.l #'BOOT',$200054
    QV_AT(0x0351D0) qv_move_at<uint32_t>(rt, status_line5 + 4, 0x494E4720);   // move.l #'ING ',$200058
    QV_AT(0x0351DA) SET_DW(0, qv_move<uint16_t>(c, DW(3)));   // move.w d3,d0
    QV_AT(0x0351DC) QV_RTS(0x0351DC);   // rts
    // step: a difference: the status page and NG
    QV_AT(0x0351DE) SET_A(7, A(7) + 2);   /*~ addq.l #2,a7 */
    QV_AT(0x0351E0) QV_JSR(0x0351E0, 0x0351E4, master_dsp_ram_image_entry);   /*~ bsr.w $35208 */
    QV_AT(0x0351E4) qv_move_at<uint16_t>(rt, 0x200074, 0x4E47);   /*~ move.w #$4E47,$200074 */
    QV_AT(0x0351EC) SET_D(3, qv_moveq(c, 1));   /*~ moveq #1,d3 */
    QV_AT(0x0351EE) QV_GOTO(0x0351EE, 0x035192);   /*~ bra.s $35192 */
    QV_END(master_dsp_ram_test)
}

// The caller's pattern word sits 8 bytes above A7 once D2 is saved.
uint32_t master_dsp_test_pattern(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0351F0)
    QV_AT(0x0351F0) push_long(rt, D(2));   // move.l d2,-(a7)
    QV_AT(0x0351F2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7) + 8)));   // move.w 8(a7),d1
    QV_AT(0x0351F6) SET_DW(2, qv_move<uint16_t>(c, DW(1)));   // move.w d1,d2
    QV_AT(0x0351F8) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));   // add.w d1,d1
    QV_AT(0x0351FA) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));   // add.w d1,d1
    QV_AT(0x0351FC) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1)));   // add.w d2,d1
    QV_AT(0x0351FE) SET_DW(1, qv_add<uint16_t>(c, 1, DW(1)));   // addq.w #1,d1
    QV_AT(0x035200) qv_wr<uint16_t>(rt, A(7) + 8, qv_move<uint16_t>(c, DW(1)));   // move.w d1,8(a7)
    QV_AT(0x035204) SET_D(2, pop_long(rt));   // move.l (a7)+,d2
    QV_AT(0x035206) QV_RTS(0x035206);   // rts
    QV_END(master_dsp_test_pattern)
}

uint32_t master_dsp_ram_image(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x035208)
    QV_AT(0x035208) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x03520E) SET_A(0, 0x200000);   /*~ lea $200000,a0 */
    QV_AT(0x035214) SET_DW(0, qv_move<uint16_t>(c, 0x7FFF));   /*~ move.w #$7FFF,d0 */
    QV_AT(0x035218) qv_wr<uint16_t>(rt, A(0), qv_clr<uint16_t>(c));   /*~ clr.w (a0)+ */
        SET_A(0, A(0) + 2);
    QV_AT(0x03521A) QV_DBCC(QV_CC_F, 0, 0x03521A, 0x035218);   // dbf d0,$35218
    QV_AT(0x03521E) SET_A(0, master_dsp_status_image);   /*~ lea $354F8,a0 */
    QV_AT(0x035224) SET_A(1, 0x200000);   /*~ lea $200000,a1 */
    QV_AT(0x03522A) SET_DW(0, qv_move<uint16_t>(c, 103));   /*~ move.w #103,d0 */
    QV_AT(0x03522E) copy_word_a0_a1(rt);   // move.w (a0)+,(a1)+
    QV_AT(0x035230) QV_DBCC(QV_CC_F, 0, 0x035230, 0x03522E);   // dbf d0,$3522E
    QV_AT(0x035234) QV_RTS(0x035234);   // rts
    QV_END(master_dsp_ram_image)
}

// Line 5 of the status page: three longs.
#define STATUS_TEXT(AT0, AT1, AT2, L0, L1, L2)                                      \
    QV_AT(AT0) qv_move_at<uint32_t>(rt, status_line5, L0);     /* move.l #L0,$200054 */ \
    QV_AT(AT1) qv_move_at<uint32_t>(rt, status_line5 + 4, L1); /* move.l #L1,$200058 */ \
    QV_AT(AT2) qv_move_at<uint32_t>(rt, status_line5 + 8, L2); /* move.l #L2,$20005C */

uint32_t master_dsp_boot(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x035236)
    // step: wait until the DSP is ready; only boot state 2 gets anything
    QV_AT(0x035236) SET_D(5, qv_move<uint32_t>(c, 0x20000));   /*~ move.l #$20000,d5 */
    QV_AT(0x03523C) SET_DW(3, qv_clr<uint16_t>(c));   /*~ clr.w d3 */
    QV_AT(0x03523E) SET_DW(4, qv_clr<uint16_t>(c));   /*~ clr.w d4 */
    QV_AT(0x035240) QV_JSR(0x035240, 0x035244, master_dsp_wait_ready_entry);   /*~ bsr.w $35382 */
    QV_AT(0x035244) qv_tst<uint16_t>(c, DW(4));   /*~ tst.w d4 */
    QV_AT(0x035246) QV_BCC(qv_cond(c, QV_CC_NE), 0x035246, 0x035324);   /*~ bne.w $35324 */
    QV_AT(0x03524A) qv_cmpi_at<uint16_t>(rt, 2, dsp_boot_state);   /*~ cmpi.w #2,$200100 */
    QV_AT(0x035252) QV_BCC(qv_cond(c, QV_CC_NE), 0x035252, 0x0352DC);   /*~ bne.w $352DC */
    // step: the point stage
    QV_AT(0x035256) SET_A(0, qv_rd<uint32_t>(rt, dsp_words_addr));   /*~ movea.l $200124,a0 */
    QV_AT(0x03525C) SET_A(1, qv_rd<uint32_t>(rt, dsp_count_addr));   /*~ movea.l $200120,a1 */
    QV_AT(0x035262) QV_JSR(0x035262, 0x035266, master_dsp_point_upload_entry);   /*~ bsr.w $35404 */
    QV_AT(0x035266) qv_tst<uint16_t>(c, DW(4));   /*~ tst.w d4 */
    QV_AT(0x035268) QV_BCC(qv_cond(c, QV_CC_NE), 0x035268, 0x035324);   /*~ bne.w $35324 */
    QV_AT(0x03526C) qv_cmpi_at<uint16_t>(rt, 2, dsp_program_mode);   /*~ cmpi.w #2,$200104 */
    QV_AT(0x035274) QV_BCC(qv_cond(c, QV_CC_CS), 0x035274, 0x0352CC);   /*~ bcs.w $352CC */
    // step: the program stage: table A (master DSP), table B (slave DSP)
    QV_AT(0x035278) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x03527E) SET_A(0, 0x800000);   /*~ lea $800000,a0 */
    QV_AT(0x035284) SET_A(1, 0x202000);   /*~ lea $202000,a1 */
    QV_AT(0x03528A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   /*~ move.w (a0)+,d0 */
        SET_A(0, A(0) + 2);
    QV_AT(0x03528C) qv_wr<uint16_t>(rt, dsp_length_a, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$200114 */
    QV_AT(0x035292) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));   /*~ subq.w #1,d0 */
    QV_AT(0x035294) copy_word_a0_a1(rt);   // move.w (a0)+,(a1)+
    QV_AT(0x035296) QV_DBCC(QV_CC_F, 0, 0x035296, 0x035294);   // dbf d0,$35294
    QV_AT(0x03529A) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x0352A0) SET_A(0, 0x801E16);   /*~ lea $801E16,a0 */
    QV_AT(0x0352A6) SET_A(1, 0x20A000);   /*~ lea $20A000,a1 */
    QV_AT(0x0352AC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   /*~ move.w (a0)+,d0 */
        SET_A(0, A(0) + 2);
    QV_AT(0x0352AE) qv_wr<uint16_t>(rt, dsp_length_b, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$200116 */
    QV_AT(0x0352B4) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));   /*~ subq.w #1,d0 */
    QV_AT(0x0352B6) copy_word_a0_a1(rt);   // move.w (a0)+,(a1)+
    QV_AT(0x0352B8) QV_DBCC(QV_CC_F, 0, 0x0352B8, 0x0352B6);   // dbf d0,$352B6
    QV_AT(0x0352BC) SET_D(5, qv_move<uint32_t>(c, 0x10000));   /*~ move.l #$10000,d5 */
    QV_AT(0x0352C2) QV_JSR(0x0352C2, 0x0352C6, master_dsp_block_post_entry);   /*~ bsr.w $3539C */
    QV_AT(0x0352C6) qv_tst<uint16_t>(c, DW(4));   /*~ tst.w d4 */
    QV_AT(0x0352C8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0352C8, 0x035324);   /*~ bne.w $35324 */
    // step: the verdict (also the tail of master_dsp_boot_alt)
    QV_AT(0x0352CC) qv_tst<uint16_t>(c, DW(3));   /*~ tst.w d3 */
    QV_AT(0x0352CE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0352CE, 0x035300);   /*~ bne.w $35300 */
    QV_AT(0x0352D2) qv_cmpi_at<uint16_t>(rt, 4, dsp_boot_state);   /*~ cmpi.w #4,$200100 */
    QV_AT(0x0352DA) QV_BCC(qv_cond(c, QV_CC_CC), 0x0352DA, 0x035324);   /*~ bcc.s $35324 */
    // step: COMPLETE
    STATUS_TEXT(0x0352DC, 0x0352E6, 0x0352F0, 0x434F4D50, 0x4C455445, 0x20202020)
    QV_AT(0x0352FA) SET_DW(0, qv_move<uint16_t>(c, 0));   /*~ move.w #0,d0 */
    QV_AT(0x0352FE) QV_RTS(0x0352FE);   // rts
    // step: ERROR
    STATUS_TEXT(0x035300, 0x03530A, 0x035314, 0x4552524F, 0x52202020, 0x20202020)
    QV_AT(0x03531E) SET_DW(0, qv_move<uint16_t>(c, 2));   /*~ move.w #2,d0 */
    QV_AT(0x035322) QV_RTS(0x035322);   // rts
    // step: ABORT
    STATUS_TEXT(0x035324, 0x03532E, 0x035338, 0x41424F52, 0x54202020, 0x20202020)
    QV_AT(0x035342) SET_DW(0, qv_move<uint16_t>(c, 1));   /*~ move.w #1,d0 */
    QV_AT(0x035346) QV_RTS(0x035346);   // rts
    QV_END(master_dsp_boot)
}

uint32_t master_dsp_boot_alt(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x035348)
    STATUS_TEXT(0x035348, 0x035352, 0x03535C, 0x5054525F, 0x424F4F54, 0x494E4720)
    QV_AT(0x035366) SET_DW(3, qv_clr<uint16_t>(c));   /*~ clr.w d3 */
    QV_AT(0x035368) SET_DW(4, qv_clr<uint16_t>(c));   /*~ clr.w d4 */
    QV_AT(0x03536A) SET_D(5, qv_move<uint32_t>(c, 0x20000));   /*~ move.l #$20000,d5 */
    QV_AT(0x035370) QV_JSR(0x035370, 0x035374, master_dsp_wait_ready_entry);   /*~ bsr.w $35382 */
    QV_AT(0x035374) SET_DW(4, qv_clr<uint16_t>(c));   /*~ clr.w d4 */
    QV_AT(0x035376) QV_JSR(0x035376, 0x03537A, master_dsp_point_upload_entry);   /*~ bsr.w $35404 */
    QV_AT(0x03537A) qv_tst<uint16_t>(c, DW(4));   /*~ tst.w d4 */
    QV_AT(0x03537C) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x03537C, 0x035324);   /*~ bne.s $35324 */
    QV_AT(0x03537E) QV_JMP(0x03537E, 0x0352CC);   /*~ bra.w $352CC */
    QV_END(master_dsp_boot_alt)
}

#undef STATUS_TEXT

// D5 = poll limit: until the DSP clears the boot command; D4.w = 1 on time-out.
uint32_t master_dsp_wait_ready(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x035382)
    QV_AT(0x035382) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x035388) qv_tst_at<uint16_t>(rt, dsp_boot_command);   /*~ tst.w $200112 */
    QV_AT(0x03538E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03538E, 0x03539A);   /*~ beq.s $3539A */
    QV_AT(0x035390) SET_D(5, qv_sub<uint32_t>(c, 1, D(5)));   /*~ subq.l #1,d5 */
    QV_AT(0x035392) QV_BCC(qv_cond(c, QV_CC_EQ), 0x035392, 0x035396);   /*~ beq.s $35396 */
    QV_AT(0x035394) QV_GOTO(0x035394, 0x035382);   /*~ bra.s $35382 */
    QV_AT(0x035396) SET_DW(4, qv_move<uint16_t>(c, 1));   /*~ move.w #1,d4 */
    QV_AT(0x03539A) QV_RTS(0x03539A);   // rts
    QV_END(master_dsp_wait_ready)
}

// Posts a block (0x20010E = 1) and waits until the DSP clears it; D4.w = 1
// on time-out or on a failed DSP (boot state 4 or more).
uint32_t master_dsp_block_post(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03539C)
    QV_AT(0x03539C) qv_move_at<uint16_t>(rt, dsp_block_ready, 1);   /*~ move.w #1,$20010E */
    QV_AT(0x0353A4) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x0353AA) qv_cmpi_at<uint16_t>(rt, 4, dsp_boot_state);   /*~ cmpi.w #4,$200100 */
    QV_AT(0x0353B2) QV_BCC(qv_cond(c, QV_CC_CC), 0x0353B2, 0x0353C4);   /*~ bcc.w $353C4 */
    QV_AT(0x0353B6) qv_tst_at<uint16_t>(rt, dsp_block_ready);   /*~ tst.w $20010E */
    QV_AT(0x0353BC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0353BC, 0x0353C8);   /*~ beq.s $353C8 */
    QV_AT(0x0353BE) SET_D(5, qv_sub<uint32_t>(c, 1, D(5)));   /*~ subq.l #1,d5 */
    QV_AT(0x0353C0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0353C0, 0x0353C4);   /*~ beq.s $353C4 */
    QV_AT(0x0353C2) QV_GOTO(0x0353C2, 0x0353A4);   /*~ bra.s $353A4 */
    QV_AT(0x0353C4) SET_DW(4, qv_move<uint16_t>(c, 1));   /*~ move.w #1,d4 */
    QV_AT(0x0353C8) QV_RTS(0x0353C8);   // rts
    QV_END(master_dsp_block_post)
}

uint32_t master_hex_word(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0353CA)
    QV_AT(0x0353CA) SET_DW(1, qv_move<uint16_t>(c, DW(0)));   // move.w d0,d1
    QV_AT(0x0353CC) SET_D(0, qv_swap(c, D(0)));   // swap d0
    QV_AT(0x0353CE) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));   // lsr.w #8,d1
    QV_AT(0x0353D0) SET_DW(0, qv_move<uint16_t>(c, DW(1)));   // move.w d1,d0
    QV_AT(0x0353D2) QV_JSR(0x0353D2, 0x0353D6, master_hex_byte_entry);   /*~ bsr.w $353D8 */
    QV_AT(0x0353D6) SET_D(0, qv_swap(c, D(0)));   // swap d0
    QV_FALL(master_hex_byte_entry);
    QV_END(master_hex_word)
}

uint32_t master_hex_byte(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0353D8)
    QV_AT(0x0353D8) SET_DW(1, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,d1 */
    QV_AT(0x0353DA) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 4));   /*~ lsr.w #4,d1 */
    QV_AT(0x0353DC) QV_JSR(0x0353DC, 0x0353E0, master_hex_digit_entry);   /*~ bsr.w $353F0 */
    QV_AT(0x0353E0) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 8));   // lsl.w #8,d1
    QV_AT(0x0353E2) SET_DW(2, qv_move<uint16_t>(c, DW(1)));   // move.w d1,d2
    QV_AT(0x0353E4) SET_DW(1, qv_move<uint16_t>(c, DW(0)));   // move.w d0,d1
    QV_AT(0x0353E6) QV_JSR(0x0353E6, 0x0353EA, master_hex_digit_entry);   /*~ bsr.w $353F0 */
    QV_AT(0x0353EA) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1)));   // add.w d2,d1
    QV_AT(0x0353EC) SET_DW(0, qv_move<uint16_t>(c, DW(1)));   // move.w d1,d0
    QV_AT(0x0353EE) QV_RTS(0x0353EE);   // rts
    QV_END(master_hex_byte)
}

uint32_t master_hex_digit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0353F0)
    QV_AT(0x0353F0) SET_DW(1, qv_and<uint16_t>(c, 0x000F, DW(1)));   // andi.w #$000F,d1
    QV_AT(0x0353F4) qv_cmp<uint16_t>(c, 10, DW(1));   /*~ cmpi.w #10,d1 */
    QV_AT(0x0353F8) QV_BCC(qv_cond(c, QV_CC_CS), 0x0353F8, 0x0353FE);   /*~ bcs.s $353FE */
    QV_AT(0x0353FA) SET_DW(1, qv_add<uint16_t>(c, 7, DW(1)));   /*~ addi.w #7,d1 */
    QV_AT(0x0353FE) SET_DW(1, qv_add<uint16_t>(c, 0x30, DW(1)));   /*~ addi.w #$30,d1 */
    QV_AT(0x035402) QV_RTS(0x035402);   // rts
    QV_END(master_hex_digit)
}

// A0 = the points' low words, A1 = their count (long) and high bytes.
uint32_t master_dsp_point_upload(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x035404)
    // step: the check mode: 0 = CHECK LESS, 1 = sums only, else points first
    QV_AT(0x035404) qv_tst_at<uint16_t>(rt, dsp_check_mode);   /*~ tst.w $200102 */
    QV_AT(0x03540A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03540A, 0x0354DA);   /*~ beq.w $354DA */
    QV_AT(0x03540E) qv_cmpi_at<uint16_t>(rt, 1, dsp_check_mode);   /*~ cmpi.w #1,$200102 */
    QV_AT(0x035416) QV_BCC(qv_cond(c, QV_CC_EQ), 0x035416, 0x03545E);   /*~ beq.w $3545E */
    QV_AT(0x03541A) SET_DW(2, qv_clr<uint16_t>(c));   /*~ clr.w d2 */
    QV_AT(0x03541C) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(1))));   // move.l (a1)+,d0
        SET_A(1, A(1) + 4);
    // step: one block of at most 8192 points, two words each
    QV_AT(0x03541E) SET_A(2, 0x200800);   /*~ lea $200800,a2 */
    QV_AT(0x035424) SET_DW(1, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,d1 */
    QV_AT(0x035426) SET_DW(1, qv_sub<uint16_t>(c, 1, DW(1)));   /*~ subq.w #1,d1 */
    QV_AT(0x035428) qv_cmp<uint32_t>(c, 0x2000, D(0));   // cmpi.l #$2000,d0
    QV_AT(0x03542E) QV_BCC(qv_cond(c, QV_CC_CS), 0x03542E, 0x035436);   /*~ bcs.w $35436 */
    QV_AT(0x035432) SET_DW(1, qv_move<uint16_t>(c, 0x1FFF));   /*~ move.w #$1FFF,d1 */
    QV_AT(0x035436) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x03543C) SET_DB(2, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(1))));   // move.b (a1)+,d2
        SET_A(1, A(1) + 1);
    QV_AT(0x03543E) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, DW(2)));   // move.w d2,(a2)+
        SET_A(2, A(2) + 2);
    QV_AT(0x035440) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   // move.w (a0)+,(a2)+
        SET_A(0, A(0) + 2);
        SET_A(2, A(2) + 2);
    QV_AT(0x035442) SET_D(0, qv_sub<uint32_t>(c, 1, D(0)));   // subq.l #1,d0
    QV_AT(0x035444) QV_DBCC(QV_CC_F, 1, 0x035444, 0x035436);   // dbf d1,$35436
    QV_AT(0x035448) SET_D(5, qv_move<uint32_t>(c, 0x2800));   /*~ move.l #$2800,d5 */
    QV_AT(0x03544E) QV_JSR(0x03544E, 0x035452, master_dsp_block_post_entry);   /*~ bsr.w $3539C */
    QV_AT(0x035452) qv_tst<uint16_t>(c, DW(4));   /*~ tst.w d4 */
    QV_AT(0x035454) QV_BCC(qv_cond(c, QV_CC_NE), 0x035454, 0x0354D4);   /*~ bne.w $354D4 */
    QV_AT(0x035458) qv_tst<uint32_t>(c, D(0));   /*~ tst.l d0 */
    QV_AT(0x03545A) QV_BCC(qv_cond(c, QV_CC_NE), 0x03545A, 0x03541E);   /*~ bne.w $3541E */
    // step: wait for the sums
    QV_AT(0x03545E) SET_D(5, qv_move<uint32_t>(c, 0x40000));   /*~ move.l #$40000,d5 */
    QV_AT(0x035464) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x03546A) qv_cmpi_at<uint16_t>(rt, 4, dsp_boot_state);   /*~ cmpi.w #4,$200100 */
    QV_AT(0x035472) QV_BCC(qv_cond(c, QV_CC_CC), 0x035472, 0x0354D4);   /*~ bcc.w $354D4 */
    QV_AT(0x035476) qv_tst_at<uint16_t>(rt, dsp_sums_ready);   /*~ tst.w $200110 */
    QV_AT(0x03547C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03547C, 0x035488);   /*~ beq.s $35488 */
    QV_AT(0x03547E) qv_move_at<uint16_t>(rt, dsp_sums_ready, 0);   /*~ move.w #0,$200110 */
    QV_AT(0x035486) QV_GOTO(0x035486, 0x035490);   /*~ bra.s $35490 */
    QV_AT(0x035488) SET_D(5, qv_sub<uint32_t>(c, 1, D(5)));   /*~ subq.l #1,d5 */
    QV_AT(0x03548A) QV_BCC(qv_cond(c, QV_CC_NE), 0x03548A, 0x035464);   /*~ bne.s $35464 */
    QV_AT(0x03548C) QV_GOTO(0x03548C, 0x0354D4);   /*~ bra.w $354D4 */
    // step: the sums against 0x2ED2 / 0x759C
    QV_AT(0x035490) qv_cmpi_at<uint16_t>(rt, 0x759C, dsp_sum_low);   /*~ cmpi.w #$759C,$20010C */
    QV_AT(0x035498) QV_BCC(qv_cond(c, QV_CC_NE), 0x035498, 0x0354AE);   /*~ bne.s $354AE */
    QV_AT(0x03549A) qv_cmpi_at<uint16_t>(rt, 0x2ED2, dsp_sum_high);   /*~ cmpi.w #$2ED2,$20010A */
    QV_AT(0x0354A2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0354A2, 0x0354AE);   /*~ bne.s $354AE */
    QV_AT(0x0354A4) qv_move_at<uint16_t>(rt, status_line2, 0x4F4B);   // move.w #'OK',$200024
    QV_AT(0x0354AC) QV_RTS(0x0354AC);   // rts
    QV_AT(0x0354AE) SET_DW(0, qv_load_at<uint16_t>(rt, dsp_sum_high));   /*~ move.w $20010A,d0 */
    QV_AT(0x0354B4) QV_JSR(0x0354B4, 0x0354B8, master_hex_word_entry);   /*~ bsr.w $353CA */
    QV_AT(0x0354B8) qv_wr<uint32_t>(rt, status_line2, qv_move<uint32_t>(c, D(0)));   // move.l d0,$200024
    QV_AT(0x0354BE) SET_DW(0, qv_load_at<uint16_t>(rt, dsp_sum_low));   /*~ move.w $20010C,d0 */
    QV_AT(0x0354C4) QV_JSR(0x0354C4, 0x0354C8, master_hex_word_entry);   /*~ bsr.w $353CA */
    QV_AT(0x0354C8) qv_wr<uint32_t>(rt, status_line2 + 4, qv_move<uint32_t>(c, D(0)));   // move.l d0,$200028
    QV_AT(0x0354CE) SET_DW(3, qv_move<uint16_t>(c, 1));   /*~ move.w #1,d3 */
    QV_AT(0x0354D2) QV_RTS(0x0354D2);   // rts
    QV_AT(0x0354D4) SET_DW(4, qv_move<uint16_t>(c, 1));   /*~ move.w #1,d4 */
    QV_AT(0x0354D8) QV_RTS(0x0354D8);   // rts
    // step: check mode 0: CHECK LESS
    QV_AT(0x0354DA) qv_move_at<uint32_t>(rt, status_line2, 0x43484543);   // move.l #'CHEC',$200024
    QV_AT(0x0354E4) qv_move_at<uint32_t>(rt, status_line2 + 4, 0x4B204C45);   // move.l #'K LE',$200028
    QV_AT(0x0354EE) qv_move_at<uint16_t>(rt, status_line2 + 8, 0x5353);   // move.w #'SS',$20002C
    QV_AT(0x0354F6) QV_RTS(0x0354F6);   // rts
    QV_END(master_dsp_point_upload)
}

namespace {
const uint32_t master_dsp_ram_test_cases[] = {
    0x035138, 0x03513E, 0x035140, 0x035142, 0x035144, 0x03514A, 0x03514E, 0x035152, 0x035158, 0x03515C,
    0x03515E, 0x035162, 0x035168, 0x03516C, 0x035170, 0x035176, 0x03517A, 0x03517C, 0x035180, 0x035184,
    0x035186, 0x03518A, 0x035192, 0x035194, 0x03519A, 0x0351A0, 0x0351A6, 0x0351AE, 0x0351B6, 0x0351BE,
    0x0351C6, 0x0351D0, 0x0351DA, 0x0351DC, 0x0351DE, 0x0351E0, 0x0351E4, 0x0351EC, 0x0351EE};
const uint32_t master_dsp_test_pattern_cases[] = {0x0351F0, 0x0351F2, 0x0351F6, 0x0351F8, 0x0351FA,
                                                  0x0351FC, 0x0351FE, 0x035200, 0x035204, 0x035206};
const uint32_t master_dsp_ram_image_cases[] = {0x035208, 0x03520E, 0x035214, 0x035218, 0x03521A, 0x03521E,
                                               0x035224, 0x03522A, 0x03522E, 0x035230, 0x035234};
const uint32_t master_dsp_boot_cases[] = {
    0x035236, 0x03523C, 0x03523E, 0x035240, 0x035244, 0x035246, 0x03524A, 0x035252, 0x035256, 0x03525C,
    0x035262, 0x035266, 0x035268, 0x03526C, 0x035274, 0x035278, 0x03527E, 0x035284, 0x03528A, 0x03528C,
    0x035292, 0x035294, 0x035296, 0x03529A, 0x0352A0, 0x0352A6, 0x0352AC, 0x0352AE, 0x0352B4, 0x0352B6,
    0x0352B8, 0x0352BC, 0x0352C2, 0x0352C6, 0x0352C8, 0x0352CC, 0x0352CE, 0x0352D2, 0x0352DA, 0x0352DC,
    0x0352E6, 0x0352F0, 0x0352FA, 0x0352FE, 0x035300, 0x03530A, 0x035314, 0x03531E, 0x035322, 0x035324,
    0x03532E, 0x035338, 0x035342, 0x035346};
const uint32_t master_dsp_boot_alt_cases[] = {0x035348, 0x035352, 0x03535C, 0x035366, 0x035368, 0x03536A,
                                              0x035370, 0x035374, 0x035376, 0x03537A, 0x03537C, 0x03537E};
const uint32_t master_dsp_wait_ready_cases[] = {0x035382, 0x035388, 0x03538E, 0x035390,
                                                0x035392, 0x035394, 0x035396, 0x03539A};
const uint32_t master_dsp_block_post_cases[] = {0x03539C, 0x0353A4, 0x0353AA, 0x0353B2, 0x0353B6, 0x0353BC,
                                                0x0353BE, 0x0353C0, 0x0353C2, 0x0353C4, 0x0353C8};
const uint32_t master_hex_word_cases[] = {0x0353CA, 0x0353CC, 0x0353CE, 0x0353D0, 0x0353D2, 0x0353D6};
const uint32_t master_hex_byte_cases[] = {0x0353D8, 0x0353DA, 0x0353DC, 0x0353E0, 0x0353E2,
                                          0x0353E4, 0x0353E6, 0x0353EA, 0x0353EC, 0x0353EE};
const uint32_t master_hex_digit_cases[] = {0x0353F0, 0x0353F4, 0x0353F8, 0x0353FA, 0x0353FE, 0x035402};
const uint32_t master_dsp_point_upload_cases[] = {
    0x035404, 0x03540A, 0x03540E, 0x035416, 0x03541A, 0x03541C, 0x03541E, 0x035424, 0x035426, 0x035428,
    0x03542E, 0x035432, 0x035436, 0x03543C, 0x03543E, 0x035440, 0x035442, 0x035444, 0x035448, 0x03544E,
    0x035452, 0x035454, 0x035458, 0x03545A, 0x03545E, 0x035464, 0x03546A, 0x035472, 0x035476, 0x03547C,
    0x03547E, 0x035486, 0x035488, 0x03548A, 0x03548C, 0x035490, 0x035498, 0x03549A, 0x0354A2, 0x0354A4,
    0x0354AC, 0x0354AE, 0x0354B4, 0x0354B8, 0x0354BE, 0x0354C4, 0x0354C8, 0x0354CE, 0x0354D2, 0x0354D4,
    0x0354D8, 0x0354DA, 0x0354E4, 0x0354EE, 0x0354F6};
}  // namespace

#define BOOT_FN(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
extern const qv_fn_desc master_dsp_boot_fns[];
extern const uint32_t master_dsp_boot_fns_n;
const qv_fn_desc master_dsp_boot_fns[] = {
    BOOT_FN(master_dsp_ram_test, 0x035138, 0x0351EE, 39),
    BOOT_FN(master_dsp_test_pattern, 0x0351F0, 0x035206, 10),
    BOOT_FN(master_dsp_ram_image, 0x035208, 0x035234, 11),
    BOOT_FN(master_dsp_boot, 0x035236, 0x035346, 54),
    BOOT_FN(master_dsp_boot_alt, 0x035348, 0x03537E, 12),
    BOOT_FN(master_dsp_wait_ready, 0x035382, 0x03539A, 8),
    BOOT_FN(master_dsp_block_post, 0x03539C, 0x0353C8, 11),
    BOOT_FN(master_hex_word, 0x0353CA, 0x0353D6, 6),
    BOOT_FN(master_hex_byte, 0x0353D8, 0x0353EE, 10),
    BOOT_FN(master_hex_digit, 0x0353F0, 0x035402, 6),
    BOOT_FN(master_dsp_point_upload, 0x035404, 0x0354F6, 55),
};
#undef BOOT_FN
const uint32_t master_dsp_boot_fns_n = std::size(master_dsp_boot_fns);
