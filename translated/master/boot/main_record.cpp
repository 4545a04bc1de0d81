// The main loop's publishing steps: the master's own state goes to the slave
// and to the other cabinet through shared RAM, once per pass.
//
// - master_cabinet_constants reloads four cabinet words (among them the byte
//   offset of the own record) from the ROM row of the cabinet number;
// - master_publish_view copies the vehicle point and the view into
//   slave_view_block;
// - master_own_record_update fills the own record of master_shared_records
//   (with master_own_record_controls packing the four substitute control
//   bytes) and counts its word +78 up;
// - master_shared_record_fill copies word +8 of each used slave_link_table
//   entry into word +80 of the record that the entry names;
// - master_dsp_view_blank writes the "no view" block at master_dsp_view_ptr.
//
// All are plain copies with fixed addresses; only A2 (the record) passes from
// master_own_record_update to master_own_record_controls.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_vehicle = 0x100100;         // +0 x, +2 z, +4 height, +6 heading, +8, +10
constexpr uint32_t master_demo_analog = 0x100180;     // four substitute control words
constexpr uint32_t master_motion_words = 0x100200;    // +0, +2, +4 (selector), +16, +18
constexpr uint32_t master_camera = 0x100B00;          // +0..+4 angles, +6..+10 position
constexpr uint32_t master_dsp_view_ptr = 0x100820;    // long
constexpr uint32_t master_cabinet = 0x900204;         // cabinet number
constexpr uint32_t master_record_offset = 0x90020E;   // byte offset of the own record
constexpr uint32_t master_cabinet_table = 0x0018E8;   // ROM, two 16-byte rows
constexpr uint32_t master_shared_records = 0x904000;  // 256-byte records
constexpr uint32_t slave_link_table = 0x900100;       // 15 entries of 16 bytes
constexpr uint32_t slave_view_block = 0x900800;
constexpr uint32_t master_own_record_controls_entry = 0x001950;

}  // namespace

uint32_t master_own_record_update(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00173A)
    QV_AT(0x00173A) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_record_offset)));   /*~ move.w $90020E.l,d4 */
    QV_AT(0x001740) SET_A(2, master_shared_records);   /*~ lea $904000.l,a2 */
    QV_AT(0x001746) SET_A(2, A(2) + qv_sx16(DW(4)));   /*~ adda.w d4,a2 */
    QV_AT(0x001748) qv_copy_at<uint16_t>(rt, master_vehicle + 0, A(2));   /*~ move.w $100100.l,(a2) */
    QV_AT(0x00174E) qv_copy_at<uint16_t>(rt, master_vehicle + 2, A(2) + 2);   /*~ move.w $100102.l,2(a2) */
    QV_AT(0x001756) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_vehicle + 4)));   /*~ move.w $100104.l,d0 */
    QV_AT(0x00175C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));   /*~ neg.w d0 */
    QV_AT(0x00175E) SET_DW(0, qv_sub<uint16_t>(c, 75, DW(0)));   /*~ subi.w #75,d0 */
    QV_AT(0x001762) qv_wr<uint16_t>(rt, A(2) + 8, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,8(a2) */
    QV_AT(0x001766) qv_copy_at<uint16_t>(rt, master_vehicle + 6, A(2) + 10);   /*~ move.w $100106.l,10(a2) */
    QV_AT(0x00176E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_motion_words + 4)));   /*~ move.w $100204.l,d0 */
    QV_AT(0x001774) qv_cmp<uint16_t>(c, 0xFFFF, DW(0));   /*~ cmpi.w #-1,d0 */
    QV_AT(0x001778) QV_BCC(qv_cond(c, QV_CC_NE), 0x001778, 0x00178C);   /*~ bne.s $00178C */
    QV_AT(0x00177A) qv_copy_at<uint16_t>(rt, master_motion_words + 0, A(2) + 4);   /*~ move.w $100200.l,4(a2) */
    QV_AT(0x001782) qv_copy_at<uint16_t>(rt, master_motion_words + 2, A(2) + 6);   /*~ move.w $100202.l,6(a2) */
    QV_AT(0x00178A) QV_GOTO(0x00178A, 0x00179C);   /*~ bra.s $00179C */
    QV_AT(0x00178C) qv_copy_at<uint16_t>(rt, master_motion_words + 16, A(2) + 4);   /*~ move.w $100210.l,4(a2) */
    QV_AT(0x001794) qv_copy_at<uint16_t>(rt, master_motion_words + 18, A(2) + 6);   /*~ move.w $100212.l,6(a2) */
    QV_AT(0x00179C) qv_copy_at<uint16_t>(rt, 0x100870, A(2) + 20);   /*~ move.w $100870.l,20(a2) */
    QV_AT(0x0017A4) qv_copy_at<uint16_t>(rt, 0x100872, A(2) + 22);   /*~ move.w $100872.l,22(a2) */
    QV_AT(0x0017AC) qv_copy_at<uint16_t>(rt, 0x100874, A(2) + 46);   /*~ move.w $100874.l,46(a2) */
    QV_AT(0x0017B4) qv_copy_at<uint16_t>(rt, 0x100876, A(2) + 58);   /*~ move.w $100876.l,58(a2) */
    QV_AT(0x0017BC) qv_copy_at<uint16_t>(rt, 0x100878, A(2) + 44);   /*~ move.w $100878.l,44(a2) */
    QV_AT(0x0017C4) qv_copy_at<uint16_t>(rt, 0x10087E, A(2) + 60);   /*~ move.w $10087E.l,60(a2) */
    QV_AT(0x0017CC) qv_copy_at<uint16_t>(rt, 0x100890, A(2) + 62);   /*~ move.w $100890.l,62(a2) */
    QV_AT(0x0017D4) qv_copy_at<uint16_t>(rt, 0x100892, A(2) + 64);   /*~ move.w $100892.l,64(a2) */
    QV_AT(0x0017DC) qv_copy_at<uint16_t>(rt, 0x901D02, A(2) + 34);   /*~ move.w $901D02.l,34(a2) */
    QV_AT(0x0017E4) qv_copy_at<uint16_t>(rt, 0x900210, A(2) + 38);   /*~ move.w $900210.l,38(a2) */
    QV_AT(0x0017EC) qv_copy_at<uint16_t>(rt, master_vehicle + 8, A(2) + 12);   /*~ move.w $100108.l,12(a2) */
    QV_AT(0x0017F4) qv_copy_at<uint16_t>(rt, master_vehicle + 10, A(2) + 14);   /*~ move.w $10010A.l,14(a2) */
    QV_AT(0x0017FC) SET_A(4, 0x103A00);   /*~ lea $103A00.l,a4 */
    QV_AT(0x001802) qv_copy_at<uint16_t>(rt, A(4) + 0, A(2) + 24);   /*~ move.w (a4),24(a2) */
    QV_AT(0x001806) qv_copy_at<uint16_t>(rt, A(4) + 2, A(2) + 26);   /*~ move.w 2(a4),26(a2) */
    QV_AT(0x00180C) qv_copy_at<uint16_t>(rt, A(4) + 10, A(2) + 32);   /*~ move.w 10(a4),32(a2) */
    QV_AT(0x001812) qv_copy_at<uint16_t>(rt, A(4) + 4, A(2) + 28);   /*~ move.w 4(a4),28(a2) */
    QV_AT(0x001818) qv_copy_at<uint16_t>(rt, A(4) + 12, A(2) + 30);   /*~ move.w 12(a4),30(a2) */
    QV_AT(0x00181E) SET_A(4, 0x103A20);   /*~ lea $103A20.l,a4 */
    QV_AT(0x001824) qv_copy_at<uint16_t>(rt, A(4) + 0, A(2) + 48);   /*~ move.w (a4),48(a2) */
    QV_AT(0x001828) qv_copy_at<uint16_t>(rt, A(4) + 2, A(2) + 50);   /*~ move.w 2(a4),50(a2) */
    QV_AT(0x00182E) qv_copy_at<uint16_t>(rt, A(4) + 10, A(2) + 56);   /*~ move.w 10(a4),56(a2) */
    QV_AT(0x001834) qv_copy_at<uint16_t>(rt, A(4) + 4, A(2) + 52);   /*~ move.w 4(a4),52(a2) */
    QV_AT(0x00183A) qv_copy_at<uint16_t>(rt, A(4) + 12, A(2) + 54);   /*~ move.w 12(a4),54(a2) */
    QV_AT(0x001840) QV_JSR(0x001840, 0x001844, master_own_record_controls_entry);   /*~ bsr.w $001950 */
    QV_AT(0x001844) qv_copy_at<uint16_t>(rt, 0x900222, A(2) + 80);   /*~ move.w $900222.l,80(a2) */
    QV_AT(0x00184C) qv_wr<uint16_t>(rt, A(2) + 78, qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(2) + 78)));   /*~ addq.w #1,78(a2) */
    QV_AT(0x001850) QV_RTS(0x001850);   // rts
    QV_END(master_own_record_update)
}

uint32_t master_publish_view(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001852)
    QV_AT(0x001852) qv_copy_at<uint16_t>(rt, master_vehicle + 0, slave_view_block + 0);   /*~ move.w $100100.l,$900800.l */   // x
    QV_AT(0x00185C) qv_copy_at<uint16_t>(rt, master_vehicle + 2, slave_view_block + 4);   /*~ move.w $100102.l,$900804.l */   // z to the third word
    QV_AT(0x001866) qv_copy_at<uint16_t>(rt, master_vehicle + 4, slave_view_block + 2);   /*~ move.w $100104.l,$900802.l */   // height to the second
    QV_AT(0x001870) qv_copy_at<uint16_t>(rt, master_vehicle + 6, slave_view_block + 6);   /*~ move.w $100106.l,$900806.l */   // heading
    QV_AT(0x00187A) qv_copy_at<uint16_t>(rt, master_camera + 6, slave_view_block + 8);   /*~ move.w $100B06.l,$900808.l */   // view position
    QV_AT(0x001884) qv_copy_at<uint16_t>(rt, master_camera + 8, slave_view_block + 10);   /*~ move.w $100B08.l,$90080A.l */
    QV_AT(0x00188E) qv_copy_at<uint16_t>(rt, master_camera + 10, slave_view_block + 12);   /*~ move.w $100B0A.l,$90080C.l */
    QV_AT(0x001898) qv_copy_at<uint16_t>(rt, master_camera + 2, slave_view_block + 14);   /*~ move.w $100B02.l,$90080E.l */   // view angles
    QV_AT(0x0018A2) qv_copy_at<uint16_t>(rt, master_camera + 0, slave_view_block + 16);   /*~ move.w $100B00.l,$900810.l */
    QV_AT(0x0018AC) qv_copy_at<uint16_t>(rt, master_camera + 4, slave_view_block + 18);   /*~ move.w $100B04.l,$900812.l */
    QV_AT(0x0018B6) QV_RTS(0x0018B6);   // rts
    QV_END(master_publish_view)
}

uint32_t master_cabinet_constants(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0018B8)
    QV_AT(0x0018B8) SET_A(0, master_cabinet_table);   /*~ lea $18E8.l,a0 */
    QV_AT(0x0018BE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_cabinet)));   /*~ move.w $900204.l,d0 */
    QV_AT(0x0018C4) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));   /*~ lsl.w #4,d0 */
    QV_AT(0x0018C6) qv_copy_at<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true), master_record_offset);   /*~ move.w 0(a0,d0.w),$90020E.l */
    QV_AT(0x0018CE) qv_copy_at<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true), 0x900214);   /*~ move.w 2(a0,d0.w),$900214.l */
    QV_AT(0x0018D6) qv_copy_at<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true), 0x900216);   /*~ move.w 4(a0,d0.w),$900216.l */
    QV_AT(0x0018DE) qv_copy_at<uint16_t>(rt, qv_ea_idx(A(0), 8, D(0), true), 0x900218);   /*~ move.w 8(a0,d0.w),$900218.l */
    QV_AT(0x0018E6) QV_RTS(0x0018E6);   // rts
    QV_END(master_cabinet_constants)
}

// Only the low byte of an entry's word +0 counts (shifted into the high byte
// of a word index): record numbers 0x80-0xFF give negative offsets, below the
// shared RAM, where the board drops the write.
uint32_t master_shared_record_fill(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001908)
    QV_AT(0x001908) SET_A(0, slave_link_table);   /*~ lea $900100.l,a0 */
    QV_AT(0x00190E) SET_A(2, master_shared_records);   /*~ lea $904000.l,a2 */
    QV_AT(0x001914) SET_DW(7, qv_move<uint16_t>(c, 14));   /*~ move.w #14,d7 */
    QV_AT(0x001918) qv_cmp<uint16_t>(c, 0, qv_rd<uint16_t>(rt, A(0) + 6));   /*~ cmpi.w #0,6(a0) */
    QV_AT(0x00191E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00191E, 0x00192C);   /*~ beq.s $00192C */
    QV_AT(0x001920) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   /*~ move.w (a0),d0 */
    QV_AT(0x001922) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 8));   /*~ lsl.w #8,d0 */
    QV_AT(0x001924) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 8)));   /*~ move.w 8(a0),d1 */
    QV_AT(0x001928) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 80, D(0), true), qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,80(a2,d0.w) */
    QV_AT(0x00192C) SET_A(0, A(0) + 16);   /*~ lea 16(a0),a0 */
    QV_AT(0x001930) QV_DBCC(QV_CC_F, 7, 0x001930, 0x001918);   /*~ dbra d7,$001918 */
    QV_AT(0x001934) QV_RTS(0x001934);   // rts
    QV_END(master_shared_record_fill)
}

uint32_t master_own_record_controls(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001950)
    QV_AT(0x001950) SET_D(1, qv_moveq(c, 0));   /*~ moveq #0,d1 */
    QV_AT(0x001952) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_demo_analog + 6)));   /*~ move.w $100186.l,d0 */
    QV_AT(0x001958) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   /*~ andi.w #$FF,d0 */
    QV_AT(0x00195C) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 8));   /*~ lsl.w #8,d0 */
    QV_AT(0x00195E) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));   /*~ add.w d0,d1 */
    QV_AT(0x001960) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_demo_analog + 2)));   /*~ move.w $100182.l,d0 */
    QV_AT(0x001966) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   /*~ andi.w #$FF,d0 */
    QV_AT(0x00196A) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));   /*~ add.w d0,d1 */
    QV_AT(0x00196C) qv_wr<uint16_t>(rt, A(2) + 40, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,40(a2) */
    QV_AT(0x001970) SET_D(1, qv_moveq(c, 0));   /*~ moveq #0,d1 */
    QV_AT(0x001972) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_demo_analog + 4)));   /*~ move.w $100184.l,d0 */
    QV_AT(0x001978) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   /*~ andi.w #$FF,d0 */
    QV_AT(0x00197C) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 8));   /*~ lsl.w #8,d0 */
    QV_AT(0x00197E) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));   /*~ add.w d0,d1 */
    QV_AT(0x001980) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_demo_analog + 0)));   /*~ move.w $100180.l,d0 */
    QV_AT(0x001986) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));   /*~ andi.w #$FF,d0 */
    QV_AT(0x00198A) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));   /*~ add.w d0,d1 */
    QV_AT(0x00198C) qv_wr<uint16_t>(rt, A(2) + 42, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,42(a2) */
    QV_AT(0x001990) QV_RTS(0x001990);   // rts
    QV_END(master_own_record_controls)
}

uint32_t master_dsp_view_blank(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001B3A)
    QV_AT(0x001B3A) SET_A(1, qv_rd<uint32_t>(rt, master_dsp_view_ptr));   /*~ movea.l $100820.l,a1 */
    QV_AT(0x001B40) qv_wr<uint32_t>(rt, A(1), qv_move<uint32_t>(c, 0x00007FFF)); SET_A(1, A(1) + 4);   /*~ move.l #$7FFF,(a1)+ */
    QV_AT(0x001B46) qv_wr<uint32_t>(rt, A(1), qv_move<uint32_t>(c, 0x00007FFF)); SET_A(1, A(1) + 4);   /*~ move.l #$7FFF,(a1)+ */
    QV_AT(0x001B4C) qv_wr<uint32_t>(rt, A(1), qv_move<uint32_t>(c, 0x00007FFF)); SET_A(1, A(1) + 4);   /*~ move.l #$7FFF,(a1)+ */
    QV_AT(0x001B52) QV_RTS(0x001B52);   // rts
    QV_END(master_dsp_view_blank)
}

namespace {

const uint32_t master_own_record_update_cases[] = {
    0x00173A, 0x001740, 0x001746, 0x001748, 0x00174E, 0x001756, 0x00175C, 0x00175E, 0x001762,
    0x001766, 0x00176E, 0x001774, 0x001778, 0x00177A, 0x001782, 0x00178A, 0x00178C, 0x001794,
    0x00179C, 0x0017A4, 0x0017AC, 0x0017B4, 0x0017BC, 0x0017C4, 0x0017CC, 0x0017D4, 0x0017DC,
    0x0017E4, 0x0017EC, 0x0017F4, 0x0017FC, 0x001802, 0x001806, 0x00180C, 0x001812, 0x001818,
    0x00181E, 0x001824, 0x001828, 0x00182E, 0x001834, 0x00183A, 0x001840, 0x001844, 0x00184C,
    0x001850};
const uint32_t master_publish_view_cases[] = {0x001852, 0x00185C, 0x001866, 0x001870,
                                              0x00187A, 0x001884, 0x00188E, 0x001898,
                                              0x0018A2, 0x0018AC, 0x0018B6};
const uint32_t master_cabinet_constants_cases[] = {0x0018B8, 0x0018BE, 0x0018C4, 0x0018C6,
                                                   0x0018CE, 0x0018D6, 0x0018DE, 0x0018E6};
const uint32_t master_shared_record_fill_cases[] = {0x001908, 0x00190E, 0x001914, 0x001918,
                                                    0x00191E, 0x001920, 0x001922, 0x001924,
                                                    0x001928, 0x00192C, 0x001930, 0x001934};
const uint32_t master_own_record_controls_cases[] = {
    0x001950, 0x001952, 0x001958, 0x00195C, 0x00195E, 0x001960, 0x001966, 0x00196A, 0x00196C,
    0x001970, 0x001972, 0x001978, 0x00197C, 0x00197E, 0x001980, 0x001986, 0x00198A, 0x00198C,
    0x001990};
const uint32_t master_dsp_view_blank_cases[] = {0x001B3A, 0x001B40, 0x001B46, 0x001B4C, 0x001B52};

}  // namespace

extern const qv_fn_desc master_main_record_fns[] = {
    {"master_own_record_update", 0x00173A, 0x001850, 46, master_own_record_update,
     master_own_record_update_cases, std::size(master_own_record_update_cases)},
    {"master_publish_view", 0x001852, 0x0018B6, 11, master_publish_view, master_publish_view_cases,
     std::size(master_publish_view_cases)},
    {"master_cabinet_constants", 0x0018B8, 0x0018E6, 8, master_cabinet_constants,
     master_cabinet_constants_cases, std::size(master_cabinet_constants_cases)},
    {"master_shared_record_fill", 0x001908, 0x001934, 12, master_shared_record_fill,
     master_shared_record_fill_cases, std::size(master_shared_record_fill_cases)},
    {"master_own_record_controls", 0x001950, 0x001990, 19, master_own_record_controls,
     master_own_record_controls_cases, std::size(master_own_record_controls_cases)},
    {"master_dsp_view_blank", 0x001B3A, 0x001B52, 5, master_dsp_view_blank, master_dsp_view_blank_cases,
     std::size(master_dsp_view_blank_cases)},
};
extern const uint32_t master_main_record_fns_n = std::size(master_main_record_fns);
