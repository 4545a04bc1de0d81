// The DSP side's start-up before the main loop, and its re-initialisation
// at every test-mode entry.
//
// - master_dsp_startup_seq (the same steps as the reset code's inline
//   start-up): control preset 0x800F, master_dsp_start, the three serial
//   lists, polygon stream 0, and the banked RAM unless the boot's check mode
//   is 2.
// - master_dsp_start: hold and RAM test, release and boot exchange, the frame
//   words, both list banks (heads, view blocks, empty object lists).
// - master_dsp_restart: list banks, serial lists and polygon stream 0 only;
//   the sub-CPUs, the DSP programs and the banked RAM are left alone.
// - master_dsp_serial_clk3/1/2 (one body): a ROM list of {count, bits} pairs
//   clocked out bit by bit through bit 0 of the control register, with the
//   clock bit of the device; D0-D4 are saved and restored as words.
// - master_dsp_bank_ram_load / master_dsp_bank_ram_copy: 1024 ROM bytes into
//   bank 1, then bank 0, of the banked RAM at 0x480000.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_watchdog = 0x1E6000;
constexpr uint32_t master_dsp_ctl_shadow = 0x1008F0;
constexpr uint32_t master_dsp_poly_select = 0x1008F4;
constexpr uint32_t dsp_control = 0x400000;
constexpr uint32_t master_dsp_start_entry = 0x034E60;
constexpr uint32_t master_dsp_hold_and_test_entry = 0x034E9E;
constexpr uint32_t master_dsp_release_and_boot_entry = 0x034EB6;
constexpr uint32_t master_dsp_frame_words_init_entry = 0x034ED4;
constexpr uint32_t master_dsp_bank_heads_init_entry = 0x034EF6;
constexpr uint32_t master_dsp_view_blocks_init_entry = 0x034F52;
constexpr uint32_t master_dsp_control_write_entry = 0x034FBE;
constexpr uint32_t master_dsp_ram_test_entry = 0x035138;
constexpr uint32_t master_dsp_boot_entry = 0x035236;
constexpr uint32_t master_dsp_serial_clk3_entry = 0x0355C8;
constexpr uint32_t master_dsp_serial_clk1_entry = 0x0355DE;
constexpr uint32_t master_dsp_serial_clk2_entry = 0x0355F4;
constexpr uint32_t master_dsp_serial_list_entry = 0x03560A;
constexpr uint32_t master_dsp_serial_bits_entry = 0x035628;
constexpr uint32_t master_dsp_bank_ram_load_entry = 0x0356E4;
constexpr uint32_t master_dsp_bank_ram_copy_entry = 0x03570A;
constexpr uint32_t dsp_bank_head_rom = 0x034F2C;   // 19 words
constexpr uint32_t dsp_view_block_rom = 0x034FA0;  // 14 words
constexpr uint32_t dsp_bank_ram_rom = 0x03BA02;    // 1024 bytes

// move.w (a3)+,(a4)+
inline void copy_word_a3_a4(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    qv_wr<uint16_t>(rt, qv_a(c, 4), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_a(c, 3))));
    qv_set_a(c, 3, qv_a(c, 3) + 2);
    qv_set_a(c, 4, qv_a(c, 4) + 2);
}

// ---- the three serial entries: one body --------------------------------------------
struct serial_desc {
    uint32_t entry;
    uint32_t list;    // ROM serial list
    uint16_t clock;   // clock bit of the device in the control register
};
constexpr serial_desc serial_clk3{master_dsp_serial_clk3_entry, 0x035678, 0x0008};
constexpr serial_desc serial_clk1{master_dsp_serial_clk1_entry, 0x0356A2, 0x0002};
constexpr serial_desc serial_clk2{master_dsp_serial_clk2_entry, 0x0356C0, 0x0004};

template <const serial_desc& S>
uint32_t master_dsp_serial_body(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0, l_0) SET_A(0, S.list);   /*~ lea <list>(pc),a0 */
    QV_ATL(E + 4, l_4) SET_A(7, qv_movem_store_predec<uint16_t>(rt, 0xF800, A(7)));   /*~ movem.w d0-d4,-(a7) */
    QV_ATL(E + 8, l_8) SET_DW(3, qv_move<uint16_t>(c, S.clock));   /*~ move.w #<clock>,d3 */
    QV_ATL(E + 12, l_12) QV_JSR(E + 12, E + 16, master_dsp_serial_list_entry);   /*~ bsr.w $3560A */
    QV_ATL(E + 16, l_16) SET_A(7, qv_movem_load<uint16_t>(rt, 0x001F, A(7)));   /*~ movem.w (a7)+,d0-d4 */
    QV_ATL(E + 20, l_20) QV_RTS(E + 20);   // rts
    QV_END((master_dsp_serial_body<S>))
}

}  // namespace

uint32_t master_dsp_startup_seq(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00261A)
    QV_AT(0x00261A) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x002620) SET_DW(0, qv_move<uint16_t>(c, 0x800F));   /*~ move.w #$800F,d0 */
    QV_AT(0x002624) qv_wr<uint16_t>(rt, master_dsp_ctl_shadow, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$1008F0 */
    QV_AT(0x00262A) qv_wr<uint16_t>(rt, dsp_control, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$400000 */
    QV_AT(0x002630) QV_JSR(0x002630, 0x002636, master_dsp_start_entry);   /*~ jsr $34E60 */
    QV_AT(0x002636) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x00263C) QV_JSR(0x00263C, 0x002642, master_dsp_serial_clk2_entry);   /*~ jsr $355F4 */
    QV_AT(0x002642) QV_JSR(0x002642, 0x002648, master_dsp_serial_clk1_entry);   /*~ jsr $355DE */
    QV_AT(0x002648) QV_JSR(0x002648, 0x00264E, master_dsp_serial_clk3_entry);   /*~ jsr $355C8 */
    QV_AT(0x00264E) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x002654) qv_move_at<uint16_t>(rt, master_dsp_poly_select, 0);   /*~ move.w #0,$1008F4 */
    QV_AT(0x00265C) QV_JSR(0x00265C, 0x002662, master_dsp_control_write_entry);   /*~ jsr $34FBE */
    QV_AT(0x002662) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x002668) qv_cmpi_at<uint16_t>(rt, 2, 0x200102);   /*~ cmpi.w #2,$200102 */
    QV_AT(0x002670) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002670, 0x002678);   /*~ beq.s $2678 */
    QV_AT(0x002672) QV_JSR(0x002672, 0x002678, master_dsp_bank_ram_load_entry);   /*~ jsr $356E4 */
    QV_AT(0x002678) QV_RTS(0x002678);   // rts
    QV_END(master_dsp_startup_seq)
}

uint32_t master_dsp_start(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x034E60)
    QV_AT(0x034E60) qv_move_at<uint16_t>(rt, 0x1E2000, 1);   /*~ move.w #1,$1E2000 */
    QV_AT(0x034E68) QV_JSR(0x034E68, 0x034E6C, master_dsp_hold_and_test_entry);   /*~ bsr.w $34E9E */
    QV_AT(0x034E6C) QV_JSR(0x034E6C, 0x034E70, master_dsp_release_and_boot_entry);   /*~ bsr.w $34EB6 */
    QV_AT(0x034E70) QV_JSR(0x034E70, 0x034E74, master_dsp_frame_words_init_entry);   /*~ bsr.w $34ED4 */
    QV_AT(0x034E74) QV_JSR(0x034E74, 0x034E78, master_dsp_bank_heads_init_entry);   /*~ bsr.w $34EF6 */
    QV_AT(0x034E78) QV_JSR(0x034E78, 0x034E7C, master_dsp_view_blocks_init_entry);   /*~ bsr.w $34F52 */
    QV_AT(0x034E7C) SET_D(7, qv_moveq(c, -1));   /*~ moveq #-1,d7 */
    QV_AT(0x034E7E) qv_wr<uint16_t>(rt, 0x208200, qv_move<uint16_t>(c, DW(7)));   /*~ move.w d7,$208200 */
    QV_AT(0x034E84) qv_wr<uint16_t>(rt, 0x20C200, qv_move<uint16_t>(c, DW(7)));   /*~ move.w d7,$20C200 */
    QV_AT(0x034E8A) qv_move_at<uint16_t>(rt, 0x200206, 1);   /*~ move.w #1,$200206 */
    QV_AT(0x034E92) qv_move_at<uint16_t>(rt, 0x1E2000, 5);   /*~ move.w #5,$1E2000 */
    QV_AT(0x034E9A) QV_RTS(0x034E9A);   // rts
    QV_END(master_dsp_start)
}

uint32_t master_dsp_hold_and_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x034E9E)
    QV_AT(0x034E9E) qv_move_at<uint16_t>(rt, 0x1E4000, 0);   /*~ move.w #0,$1E4000 */
    QV_AT(0x034EA6) SET_A(0, 0xC00000);   /*~ lea $C00000,a0 */
    QV_AT(0x034EAC) SET_A(1, A(0));   /*~ movea.l a0,a1 */
    QV_AT(0x034EAE) QV_JSR(0x034EAE, 0x034EB4, master_dsp_ram_test_entry);   /*~ jsr $35138 */
    QV_AT(0x034EB4) QV_RTS(0x034EB4);   // rts
    QV_END(master_dsp_hold_and_test)
}

uint32_t master_dsp_release_and_boot(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x034EB6)
    QV_AT(0x034EB6) qv_move_at<uint16_t>(rt, 0x1E4000, 1);   /*~ move.w #1,$1E4000 */
    QV_AT(0x034EBE) SET_DW(7, qv_move<uint16_t>(c, 0x00FF));   /*~ move.w #$FF,d7 */
    QV_AT(0x034EC2) qv_tst_at<uint16_t>(rt, master_watchdog);   /*~ tst.w $1E6000 */
    QV_AT(0x034EC8) QV_DBCC(QV_CC_F, 7, 0x034EC8, 0x034EC2);   // dbf d7,$34EC2
    QV_AT(0x034ECC) QV_JSR(0x034ECC, 0x034ED2, master_dsp_boot_entry);   /*~ jsr $35236 */
    QV_AT(0x034ED2) QV_RTS(0x034ED2);   // rts
    QV_END(master_dsp_release_and_boot)
}

uint32_t master_dsp_frame_words_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x034ED4)
    QV_AT(0x034ED4) qv_move_at<uint16_t>(rt, 0x200200, 4);   /*~ move.w #4,$200200 */
    QV_AT(0x034EDC) qv_move_at<uint16_t>(rt, 0x200202, 0xFFFF);   /*~ move.w #$FFFF,$200202 */
    QV_AT(0x034EE4) qv_move_at<uint16_t>(rt, 0x200204, 0);   /*~ move.w #0,$200204 */
    QV_AT(0x034EEC) qv_move_at<uint16_t>(rt, 0x200206, 0);   /*~ move.w #0,$200206 */
    QV_AT(0x034EF4) QV_RTS(0x034EF4);   // rts
    QV_END(master_dsp_frame_words_init)
}

uint32_t master_dsp_bank_heads_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x034EF6)
    QV_AT(0x034EF6) qv_move_at<uint16_t>(rt, 0x200206, 0);   /*~ move.w #0,$200206 */
    QV_AT(0x034EFE) SET_A(3, dsp_bank_head_rom);   /*~ lea $34F2C(pc),a3 */
    QV_AT(0x034F02) SET_A(4, 0x208000);   /*~ lea $208000,a4 */
    QV_AT(0x034F08) SET_D(6, qv_moveq(c, 18));   /*~ moveq #18,d6 */
    QV_AT(0x034F0A) copy_word_a3_a4(rt);   // move.w (a3)+,(a4)+
    QV_AT(0x034F0C) QV_DBCC(QV_CC_F, 6, 0x034F0C, 0x034F0A);   // dbf d6,$34F0A
    QV_AT(0x034F10) qv_move_at<uint16_t>(rt, 0x200206, 1);   /*~ move.w #1,$200206 */
    QV_AT(0x034F18) SET_A(3, dsp_bank_head_rom);   /*~ lea $34F2C(pc),a3 */
    QV_AT(0x034F1C) SET_A(4, 0x20C000);   /*~ lea $20C000,a4 */
    QV_AT(0x034F22) SET_D(6, qv_moveq(c, 18));   /*~ moveq #18,d6 */
    QV_AT(0x034F24) copy_word_a3_a4(rt);   // move.w (a3)+,(a4)+
    QV_AT(0x034F26) QV_DBCC(QV_CC_F, 6, 0x034F26, 0x034F24);   // dbf d6,$34F24
    QV_AT(0x034F2A) QV_RTS(0x034F2A);   // rts
    QV_END(master_dsp_bank_heads_init)
}

uint32_t master_dsp_view_blocks_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x034F52)
    // step: bank 0: seven words, then seven more to both the bank and 0x10D334
    QV_AT(0x034F52) qv_move_at<uint16_t>(rt, 0x200206, 0);   /*~ move.w #0,$200206 */
    QV_AT(0x034F5A) SET_A(3, dsp_view_block_rom);   /*~ lea $34FA0,a3 */
    QV_AT(0x034F60) SET_A(4, 0x208040);   /*~ lea $208040,a4 */
    QV_AT(0x034F66) SET_D(6, qv_moveq(c, 6));   /*~ moveq #6,d6 */
    QV_AT(0x034F68) copy_word_a3_a4(rt);   // move.w (a3)+,(a4)+
    QV_AT(0x034F6A) QV_DBCC(QV_CC_F, 6, 0x034F6A, 0x034F68);   // dbf d6,$34F68
    QV_AT(0x034F6E) SET_A(2, 0x10D334);   /*~ lea $10D334,a2 */
    QV_AT(0x034F74) SET_DW(6, qv_move<uint16_t>(c, 6));   /*~ move.w #6,d6 */
    QV_AT(0x034F78) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3))));   /*~ move.w (a3),(a2)+ */
        SET_A(2, A(2) + 2);
    QV_AT(0x034F7A) copy_word_a3_a4(rt);   /*~ move.w (a3)+,(a4)+ */
    QV_AT(0x034F7C) QV_DBCC(QV_CC_F, 6, 0x034F7C, 0x034F78);   // dbf d6,$34F78
    // step: bank 1: all fourteen words
    QV_AT(0x034F80) qv_move_at<uint16_t>(rt, 0x200206, 1);   /*~ move.w #1,$200206 */
    QV_AT(0x034F88) SET_A(3, dsp_view_block_rom);   /*~ lea $34FA0,a3 */
    QV_AT(0x034F8E) SET_A(4, 0x20C040);   /*~ lea $20C040,a4 */
    QV_AT(0x034F94) SET_DW(6, qv_move<uint16_t>(c, 13));   /*~ move.w #13,d6 */
    QV_AT(0x034F98) copy_word_a3_a4(rt);   // move.w (a3)+,(a4)+
    QV_AT(0x034F9A) QV_DBCC(QV_CC_F, 6, 0x034F9A, 0x034F98);   // dbf d6,$34F98
    QV_AT(0x034F9E) QV_RTS(0x034F9E);   // rts
    QV_END(master_dsp_view_blocks_init)
}

uint32_t master_dsp_restart(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0350D0)
    QV_AT(0x0350D0) QV_JSR(0x0350D0, 0x0350D4, master_dsp_frame_words_init_entry);   /*~ bsr.w $34ED4 */
    QV_AT(0x0350D4) QV_JSR(0x0350D4, 0x0350D8, master_dsp_bank_heads_init_entry);   /*~ bsr.w $34EF6 */
    QV_AT(0x0350D8) QV_JSR(0x0350D8, 0x0350DC, master_dsp_view_blocks_init_entry);   /*~ bsr.w $34F52 */
    QV_AT(0x0350DC) SET_D(7, qv_moveq(c, -1));   /*~ moveq #-1,d7 */
    QV_AT(0x0350DE) qv_wr<uint16_t>(rt, 0x208200, qv_move<uint16_t>(c, DW(7)));   /*~ move.w d7,$208200 */
    QV_AT(0x0350E4) qv_wr<uint16_t>(rt, 0x20C200, qv_move<uint16_t>(c, DW(7)));   /*~ move.w d7,$20C200 */
    QV_AT(0x0350EA) qv_move_at<uint16_t>(rt, 0x200206, 1);   /*~ move.w #1,$200206 */
    QV_AT(0x0350F2) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x0350F8) SET_DW(0, qv_move<uint16_t>(c, 0x800F));   /*~ move.w #$800F,d0 */
    QV_AT(0x0350FC) qv_wr<uint16_t>(rt, master_dsp_ctl_shadow, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$1008F0 */
    QV_AT(0x035102) qv_wr<uint16_t>(rt, dsp_control, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$400000 */
    QV_AT(0x035108) QV_JSR(0x035108, 0x03510E, master_dsp_serial_clk2_entry);   /*~ jsr $355F4 */
    QV_AT(0x03510E) QV_JSR(0x03510E, 0x035114, master_dsp_serial_clk1_entry);   /*~ jsr $355DE */
    QV_AT(0x035114) QV_JSR(0x035114, 0x03511A, master_dsp_serial_clk3_entry);   /*~ jsr $355C8 */
    QV_AT(0x03511A) SET_DW(0, qv_move<uint16_t>(c, 0x801E));   /*~ move.w #$801E,d0 */
    QV_AT(0x03511E) qv_wr<uint16_t>(rt, master_dsp_ctl_shadow, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$1008F0 */
    QV_AT(0x035124) qv_clr_at<uint16_t>(rt, master_watchdog);   /*~ clr.w $1E6000 */
    QV_AT(0x03512A) qv_move_at<uint16_t>(rt, master_dsp_poly_select, 0);   /*~ move.w #0,$1008F4 */
    QV_AT(0x035132) QV_JSR(0x035132, 0x035136, master_dsp_control_write_entry);   /*~ bsr.w $34FBE */
    QV_AT(0x035136) QV_RTS(0x035136);   // rts
    QV_END(master_dsp_restart)
}

// A0 = list, D3.w = clock mask: {count, bits} pairs up to the count 0xFFFF.
uint32_t master_dsp_serial_list(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03560A)
    QV_AT(0x03560A) SET_DW(4, qv_move<uint16_t>(c, DW(3)));   /*~ move.w d3,d4 */
    QV_AT(0x03560C) SET_DW(4, qv_not<uint16_t>(c, DW(4)));   /*~ not.w d4 */
    QV_AT(0x03560E) qv_move_at<uint16_t>(rt, master_watchdog, 0);   /*~ move.w #0,$1E6000 */
    QV_AT(0x035616) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   /*~ move.w (a0)+,d0 */
        SET_A(0, A(0) + 2);
    QV_AT(0x035618) qv_cmp<uint16_t>(c, 0xFFFF, DW(0));   /*~ cmpi.w #$FFFF,d0 */
    QV_AT(0x03561C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03561C, 0x035626);   /*~ beq.s $35626 */
    QV_AT(0x03561E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   /*~ move.w (a0)+,d1 */
        SET_A(0, A(0) + 2);
    QV_AT(0x035620) QV_JSR(0x035620, 0x035624, master_dsp_serial_bits_entry);   /*~ bsr.w $35628 */
    QV_AT(0x035624) QV_GOTO(0x035624, 0x03560E);   /*~ bra.s $3560E */
    QV_AT(0x035626) QV_RTS(0x035626);   // rts
    QV_END(master_dsp_serial_list)
}

// D0.w bits of D1.w, least significant first: data, clock low, clock high.
uint32_t master_dsp_serial_bits(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x035628)
    QV_AT(0x035628) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 1));   // lsr.w #1,d1
    QV_AT(0x03562A) QV_BCC(qv_cond(c, QV_CC_CC), 0x03562A, 0x03563A);   /*~ bcc.w $3563A */
    QV_AT(0x03562E) qv_wr<uint16_t>(rt, master_dsp_ctl_shadow,   /*~ ori.w #1,$1008F0 */
                                    qv_or<uint16_t>(c, 1, qv_rd<uint16_t>(rt, master_dsp_ctl_shadow)));
    QV_AT(0x035636) QV_GOTO(0x035636, 0x035642);   /*~ bra.w $35642 */
    QV_AT(0x03563A) qv_andi_at<uint16_t>(rt, 0xFFFE, master_dsp_ctl_shadow);   /*~ andi.w #$FFFE,$1008F0 */
    QV_AT(0x035642) SET_DW(2, qv_load_at<uint16_t>(rt, master_dsp_ctl_shadow));   /*~ move.w $1008F0,d2 */
    QV_AT(0x035648) qv_wr<uint16_t>(rt, dsp_control, qv_move<uint16_t>(c, DW(2)));   /*~ move.w d2,$400000 */
    QV_AT(0x03564E) SET_DW(2, qv_load_at<uint16_t>(rt, master_dsp_ctl_shadow));   /*~ move.w $1008F0,d2 */
    QV_AT(0x035654) SET_DW(2, qv_and<uint16_t>(c, DW(4), DW(2)));   // and.w d4,d2
    QV_AT(0x035656) qv_wr<uint16_t>(rt, dsp_control, qv_move<uint16_t>(c, DW(2)));   // move.w d2,$400000
    QV_AT(0x03565C) SET_DW(2, qv_or<uint16_t>(c, DW(3), DW(2)));   // or.w d3,d2
    QV_AT(0x03565E) qv_wr<uint16_t>(rt, dsp_control, qv_move<uint16_t>(c, DW(2)));   // move.w d2,$400000
    QV_AT(0x035664) qv_wr<uint16_t>(rt, master_dsp_ctl_shadow, qv_move<uint16_t>(c, DW(2)));   // move.w d2,$1008F0
    QV_AT(0x03566A) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));   /*~ subi.w #1,d0 */
    QV_AT(0x03566E) qv_cmp<uint16_t>(c, 0, DW(0));   /*~ cmpi.w #0,d0 */
    QV_AT(0x035672) QV_BCC(qv_cond(c, QV_CC_NE), 0x035672, 0x035628);   /*~ bne.w $35628 */
    QV_AT(0x035676) QV_RTS(0x035676);   // rts
    QV_END(master_dsp_serial_bits)
}

uint32_t master_dsp_bank_ram_load(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0356E4)
    QV_AT(0x0356E4) SET_A(4, dsp_control);   /*~ lea $400000,a4 */
    QV_AT(0x0356EA) SET_DW(6, qv_move<uint16_t>(c, 0x803E));   /*~ move.w #$803E,d6 */
    QV_AT(0x0356EE) SET_D(6, qv_bset<uint32_t>(c, D(6), 5));   /*~ bset #5,d6 */
    QV_AT(0x0356F2) qv_wr<uint16_t>(rt, A(4), qv_move<uint16_t>(c, DW(6)));   /*~ move.w d6,(a4) */
    QV_AT(0x0356F4) QV_JSR(0x0356F4, 0x0356F8, master_dsp_bank_ram_copy_entry);   /*~ bsr.w $3570A */
    QV_AT(0x0356F8) SET_D(6, qv_bclr<uint32_t>(c, D(6), 5));   /*~ bclr #5,d6 */
    QV_AT(0x0356FC) qv_wr<uint16_t>(rt, A(4), qv_move<uint16_t>(c, DW(6)));   /*~ move.w d6,(a4) */
    QV_AT(0x0356FE) qv_wr<uint16_t>(rt, master_dsp_ctl_shadow, qv_move<uint16_t>(c, DW(6)));   /*~ move.w d6,$1008F0 */
    QV_AT(0x035704) SET_A(2, dsp_bank_ram_rom);   /*~ lea $3BA02,a2 (the copy sets A2 again) */
    QV_FALL(master_dsp_bank_ram_copy_entry);
    QV_END(master_dsp_bank_ram_load)
}

// 1024 ROM bytes into the low halves of the selected bank's words; the high
// halves get whatever bits 8-15 of D2 hold.
uint32_t master_dsp_bank_ram_copy(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03570A)
    QV_AT(0x03570A) SET_A(2, dsp_bank_ram_rom);   /*~ lea $3BA02,a2 */
    QV_AT(0x035710) SET_A(3, 0x480000);   /*~ lea $480000,a3 */
    QV_AT(0x035716) SET_DW(7, qv_move<uint16_t>(c, 0x03FF));   /*~ move.w #$3FF,d7 */
    QV_AT(0x03571A) SET_DB(2, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(2))));   // move.b (a2)+,d2
        SET_A(2, A(2) + 1);
    QV_AT(0x03571C) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, DW(2)));   // move.w d2,(a3)+
        SET_A(3, A(3) + 2);
    QV_AT(0x03571E) QV_DBCC(QV_CC_F, 7, 0x03571E, 0x03571A);   // dbf d7,$3571A
    QV_AT(0x035722) QV_RTS(0x035722);   // rts
    QV_END(master_dsp_bank_ram_copy)
}

namespace {
const uint32_t master_dsp_startup_seq_cases[] = {0x00261A, 0x002620, 0x002624, 0x00262A, 0x002630, 0x002636,
                                                 0x00263C, 0x002642, 0x002648, 0x00264E, 0x002654, 0x00265C,
                                                 0x002662, 0x002668, 0x002670, 0x002672, 0x002678};
const uint32_t master_dsp_start_cases[] = {0x034E60, 0x034E68, 0x034E6C, 0x034E70, 0x034E74, 0x034E78,
                                           0x034E7C, 0x034E7E, 0x034E84, 0x034E8A, 0x034E92, 0x034E9A};
const uint32_t master_dsp_hold_and_test_cases[] = {0x034E9E, 0x034EA6, 0x034EAC, 0x034EAE, 0x034EB4};
const uint32_t master_dsp_release_and_boot_cases[] = {0x034EB6, 0x034EBE, 0x034EC2, 0x034EC8, 0x034ECC, 0x034ED2};
const uint32_t master_dsp_frame_words_init_cases[] = {0x034ED4, 0x034EDC, 0x034EE4, 0x034EEC, 0x034EF4};
const uint32_t master_dsp_bank_heads_init_cases[] = {0x034EF6, 0x034EFE, 0x034F02, 0x034F08, 0x034F0A,
                                                     0x034F0C, 0x034F10, 0x034F18, 0x034F1C, 0x034F22,
                                                     0x034F24, 0x034F26, 0x034F2A};
const uint32_t master_dsp_view_blocks_init_cases[] = {0x034F52, 0x034F5A, 0x034F60, 0x034F66, 0x034F68, 0x034F6A,
                                                      0x034F6E, 0x034F74, 0x034F78, 0x034F7A, 0x034F7C, 0x034F80,
                                                      0x034F88, 0x034F8E, 0x034F94, 0x034F98, 0x034F9A, 0x034F9E};
const uint32_t master_dsp_restart_cases[] = {0x0350D0, 0x0350D4, 0x0350D8, 0x0350DC, 0x0350DE, 0x0350E4,
                                             0x0350EA, 0x0350F2, 0x0350F8, 0x0350FC, 0x035102, 0x035108,
                                             0x03510E, 0x035114, 0x03511A, 0x03511E, 0x035124, 0x03512A,
                                             0x035132, 0x035136};
const uint32_t master_dsp_serial_clk3_cases[] = {0x0355C8, 0x0355CC, 0x0355D0, 0x0355D4, 0x0355D8, 0x0355DC};
const uint32_t master_dsp_serial_clk1_cases[] = {0x0355DE, 0x0355E2, 0x0355E6, 0x0355EA, 0x0355EE, 0x0355F2};
const uint32_t master_dsp_serial_clk2_cases[] = {0x0355F4, 0x0355F8, 0x0355FC, 0x035600, 0x035604, 0x035608};
const uint32_t master_dsp_serial_list_cases[] = {0x03560A, 0x03560C, 0x03560E, 0x035616, 0x035618,
                                                 0x03561C, 0x03561E, 0x035620, 0x035624, 0x035626};
const uint32_t master_dsp_serial_bits_cases[] = {0x035628, 0x03562A, 0x03562E, 0x035636, 0x03563A, 0x035642,
                                                 0x035648, 0x03564E, 0x035654, 0x035656, 0x03565C, 0x03565E,
                                                 0x035664, 0x03566A, 0x03566E, 0x035672, 0x035676};
const uint32_t master_dsp_bank_ram_load_cases[] = {0x0356E4, 0x0356EA, 0x0356EE, 0x0356F2, 0x0356F4,
                                                   0x0356F8, 0x0356FC, 0x0356FE, 0x035704};
const uint32_t master_dsp_bank_ram_copy_cases[] = {0x03570A, 0x035710, 0x035716, 0x03571A,
                                                   0x03571C, 0x03571E, 0x035722};
}  // namespace

#define DSP_FN(name, fn, entry, last, n) {#name, entry, last, n, fn, name##_cases, std::size(name##_cases)}
extern const qv_fn_desc master_dsp_startup_fns[];
extern const uint32_t master_dsp_startup_fns_n;
const qv_fn_desc master_dsp_startup_fns[] = {
    DSP_FN(master_dsp_startup_seq, master_dsp_startup_seq, 0x00261A, 0x002678, 17),
    DSP_FN(master_dsp_start, master_dsp_start, 0x034E60, 0x034E9A, 12),
    DSP_FN(master_dsp_hold_and_test, master_dsp_hold_and_test, 0x034E9E, 0x034EB4, 5),
    DSP_FN(master_dsp_release_and_boot, master_dsp_release_and_boot, 0x034EB6, 0x034ED2, 6),
    DSP_FN(master_dsp_frame_words_init, master_dsp_frame_words_init, 0x034ED4, 0x034EF4, 5),
    DSP_FN(master_dsp_bank_heads_init, master_dsp_bank_heads_init, 0x034EF6, 0x034F2A, 13),
    DSP_FN(master_dsp_view_blocks_init, master_dsp_view_blocks_init, 0x034F52, 0x034F9E, 18),
    DSP_FN(master_dsp_restart, master_dsp_restart, 0x0350D0, 0x035136, 20),
    DSP_FN(master_dsp_serial_clk3, master_dsp_serial_body<serial_clk3>, 0x0355C8, 0x0355DC, 6),
    DSP_FN(master_dsp_serial_clk1, master_dsp_serial_body<serial_clk1>, 0x0355DE, 0x0355F2, 6),
    DSP_FN(master_dsp_serial_clk2, master_dsp_serial_body<serial_clk2>, 0x0355F4, 0x035608, 6),
    DSP_FN(master_dsp_serial_list, master_dsp_serial_list, 0x03560A, 0x035626, 10),
    DSP_FN(master_dsp_serial_bits, master_dsp_serial_bits, 0x035628, 0x035676, 17),
    DSP_FN(master_dsp_bank_ram_load, master_dsp_bank_ram_load, 0x0356E4, 0x035704, 9),
    DSP_FN(master_dsp_bank_ram_copy, master_dsp_bank_ram_copy, 0x03570A, 0x035722, 7),
};
#undef DSP_FN
const uint32_t master_dsp_startup_fns_n = std::size(master_dsp_startup_fns);
