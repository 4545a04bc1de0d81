// The choice screens with a countdown (slave pictures 7, 9 and 10).
//
// The cabinet that leads the front end (bit 0 of slave_link_flags 0x900221)
// counts down, calls the handler that its ROM table gives for the
// repeat-press code (0x100A24 & 3), and takes the choice on a press of bits
// 0x30 or when the seconds 0x902006 turn negative: bit 7 of the choice word
// (decided), the next screen, frame counter cleared, sound 7 (0x00070040 into
// 0xA0023C). It publishes the choice word in its link word 0x900224 every
// frame. The other cabinet copies the peer's word 0x90010A into its choice
// word and hands over to the same screen when the copy carries bit 7.
//
// master_screen_s7_a and master_screen_s9 are one body (the layout shifted by
// 0x0C5A): choice word 0x902000, presses ignored in frames 1-19, their own
// countdown tick, handler table and selection stepper, next screen 8 or 20.
// master_screen_s10_a: choice word 0x902016, four words cleared on its first
// frame, presses ignored in frames 1-59, the two fixed DSP objects, next
// screen from the ROM word table 0x00779E (which lies inside the routine) by
// bits 0-1 of the choice.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t slave_cmd = 0x900000, slave_subcmd = 0x900002;
constexpr uint32_t link_flags = 0x900221, link_out3 = 0x900224, peer_link3 = 0x90010A;
constexpr uint32_t fe_overlay = 0x901EC0, fe_screen = 0x101200;
constexpr uint32_t fe_frames = 0x902004, fe_seconds = 0x902006;
constexpr uint32_t switch_pressed = 0x100A12, lever_repeat = 0x100A24;
constexpr uint32_t sound_23c = 0xA0023C;
constexpr uint32_t screen_nop = 0x0052E8, list_fixed_objects = 0x0079A6;

struct s7_desc {
    uint32_t entry;
    uint16_t subcmd;
    uint16_t nop_arg;     // 0x101210
    uint32_t tick;        // countdown tick with the record store
    uint32_t table;       // handler table
    uint32_t stepper;     // selection stepper
    uint16_t next;        // next screen
};

// step: picture, frame count; step: leader's countdown, handler and stepper;
// step: decide; step: publish; step: follower
template <const s7_desc& K>
uint32_t master_screen_s7(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) qv_move_at<uint16_t>(rt, slave_cmd, 2);                        /*~ move.w #2,$900000.l */
    QV_ATL(E + 0x08, l08) qv_move_at<uint16_t>(rt, slave_subcmd, K.subcmd);              /*~ move.w #n,$900002.l */
    QV_ATL(E + 0x10, l10) qv_addi_at<uint16_t>(rt, 1, fe_frames);                        /*~ addq.w #1,$902004.l */
    QV_ATL(E + 0x16, l16) qv_cmpi_at<uint16_t>(rt, 20, fe_frames);                       /*~ cmpi.w #20,$902004.l */
    QV_ATL(E + 0x1E, l1e) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x1E, E + 0x28, l28);          /*~ bpl.w +28 */
    QV_ATL(E + 0x22, l22) qv_clr_at<uint16_t>(rt, switch_pressed);                       /*~ clr.w $100A12.l */
    QV_ATL(E + 0x28, l28) qv_move_at<uint16_t>(rt, fe_overlay, 0xFFFF);                  /*~ move.w #$FFFF,$901EC0.l */
    QV_ATL(E + 0x30, l30) qv_move_at<uint16_t>(rt, 0x101210, K.nop_arg);                 /*~ move.w #n,$101210.l */
    QV_ATL(E + 0x38, l38) qv_move_at<uint16_t>(rt, 0x101212, 1);                         /*~ move.w #1,$101212.l */
    QV_ATL(E + 0x40, l40) QV_JSR(E + 0x40, E + 0x46, screen_nop);                        /*~ jsr $0052E8.l */
    QV_ATL(E + 0x46, l46) qv_btst_at(rt, 0, link_flags);                                 /*~ btst #0,$900221.l */
    QV_ATL(E + 0x4E, l4e) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x4E, E + 0xC6, lc6);          /*~ beq.w +C6 */
    // step: leader
    QV_ATL(E + 0x52, l52) QV_JSR(E + 0x52, E + 0x58, K.tick);                            /*~ jsr tick.l */
    QV_ATL(E + 0x58, l58) qv_tst_at<uint16_t>(rt, 0x100A22);                             // tst.w $100A22.l
    QV_ATL(E + 0x5E, l5e) SET_DW(0, qv_load_at<uint16_t>(rt, lever_repeat));            /*~ move.w $100A24.l,d0 */
    QV_ATL(E + 0x64, l64) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                      /*~ andi.w #3,d0 */
    QV_ATL(E + 0x68, l68) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  // add.w d0,d0
    QV_ATL(E + 0x6A, l6a) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  // add.w d0,d0
    QV_ATL(E + 0x6C, l6c) SET_A(0, K.table);                                             /*~ lea table.l,a0 */
    QV_ATL(E + 0x72, l72) SET_A(0, qv_table_long(rt, A(0), D(0)));                       /*~ movea.l 0(a0,d0.w),a0 */
    QV_ATL(E + 0x76, l76) QV_JSR_IND(E + 0x76, E + 0x78, A(0));                          // jsr (a0)
    QV_ATL(E + 0x78, l78) QV_JSR(E + 0x78, E + 0x7E, K.stepper);                         /*~ jsr stepper.l */
    // step: decide on a press or when the seconds turn negative
    QV_ATL(E + 0x7E, l7e) qv_tst_at<uint16_t>(rt, fe_seconds);                           /*~ tst.w $902006.l */
    QV_ATL(E + 0x84, l84) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x84, E + 0x96, l96);          /*~ bmi.w +96 */
    QV_ATL(E + 0x88, l88) SET_DW(0, qv_load_at<uint16_t>(rt, switch_pressed));           /*~ move.w $100A12.l,d0 */
    QV_ATL(E + 0x8E, l8e) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));                 /*~ andi.w #$30,d0 */
    QV_ATL(E + 0x92, l92) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x92, E + 0xBA, lba);          /*~ beq.w +BA */
    QV_ATL(E + 0x96, l96)
    qv_wr<uint8_t>(rt, 0x902001, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, 0x902001), 7));  /*~ bset #7,$902001.l */
    QV_ATL(E + 0x9E, l9e) qv_move_at<uint16_t>(rt, fe_screen, K.next);                   /*~ move.w #n,$101200.l */
    QV_ATL(E + 0xA6, la6) qv_clr_at<uint16_t>(rt, fe_frames);                            /*~ clr.w $902004.l */
    QV_ATL(E + 0xAC, lac) SET_D(0, qv_moveq(c, 7));                                      // moveq #7,d0
    QV_ATL(E + 0xAE, lae) SET_D(0, qv_swap(c, D(0)));                                    // swap d0
    QV_ATL(E + 0xB0, lb0) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                       // move.w #$40,d0
    QV_ATL(E + 0xB4, lb4) qv_wr<uint32_t>(rt, sound_23c, qv_move<uint32_t>(c, D(0)));    /*~ move.l d0,$A0023C.l */
    // step: publish
    QV_ATL(E + 0xBA, lba) qv_copy_at<uint16_t>(rt, 0x902000, link_out3);                 /*~ move.w $902000.l,$900224.l */
    QV_ATL(E + 0xC4, lc4) QV_RTS(E + 0xC4);                                              // rts
    // step: follower
    QV_ATL(E + 0xC6, lc6) SET_DW(0, qv_load_at<uint16_t>(rt, peer_link3));               /*~ move.w $90010A.l,d0 */
    QV_ATL(E + 0xCC, lcc) qv_wr<uint16_t>(rt, 0x902000, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$902000.l */
    QV_ATL(E + 0xD2, ld2) qv_btst_at(rt, 7, 0x902001);                                   /*~ btst #7,$902001.l */
    QV_ATL(E + 0xDA, lda) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0xDA, E + 0xE0, le0);          /*~ bne.w +E0 */
    QV_ATL(E + 0xDE, lde) QV_RTS(E + 0xDE);                                              // rts
    QV_ATL(E + 0xE0, le0) qv_move_at<uint16_t>(rt, fe_screen, K.next);                   /*~ move.w #n,$101200.l */
    QV_ATL(E + 0xE8, le8) qv_clr_at<uint16_t>(rt, fe_frames);                            /*~ clr.w $902004.l */
    QV_ATL(E + 0xEE, lee) QV_RTS(E + 0xEE);                                              // rts
    QV_END((master_screen_s7<K>))
}
template <const s7_desc& K>
constexpr uint32_t s7_cases[] = {
    K.entry + 0x00, K.entry + 0x08, K.entry + 0x10, K.entry + 0x16, K.entry + 0x1E, K.entry + 0x22, K.entry + 0x28,
    K.entry + 0x30, K.entry + 0x38, K.entry + 0x40, K.entry + 0x46, K.entry + 0x4E, K.entry + 0x52, K.entry + 0x58,
    K.entry + 0x5E, K.entry + 0x64, K.entry + 0x68, K.entry + 0x6A, K.entry + 0x6C, K.entry + 0x72, K.entry + 0x76,
    K.entry + 0x78, K.entry + 0x7E, K.entry + 0x84, K.entry + 0x88, K.entry + 0x8E, K.entry + 0x92, K.entry + 0x96,
    K.entry + 0x9E, K.entry + 0xA6, K.entry + 0xAC, K.entry + 0xAE, K.entry + 0xB0, K.entry + 0xB4, K.entry + 0xBA,
    K.entry + 0xC4, K.entry + 0xC6, K.entry + 0xCC, K.entry + 0xD2, K.entry + 0xDA, K.entry + 0xDE, K.entry + 0xE0,
    K.entry + 0xE8, K.entry + 0xEE};

constexpr s7_desc screen_s7_a{0x0067DE, 7, 135, 0x006980, 0x0068CE, 0x0069C0, 8};
constexpr s7_desc screen_s9{0x007438, 9, 134, 0x0075D0, 0x007528, 0x007604, 20};
static_assert(screen_s9.entry - screen_s7_a.entry == 0x0C5A);

constexpr uint32_t next_table = 0x00779E;   // ROM words inside master_screen_s10_a

}  // namespace

// step: picture 10, first-frame clears, frame count; step: leader's objects,
// countdown and handler; step: decide; step: publish; step: follower
uint32_t master_screen_s10_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0076C2)
    QV_AT(0x0076C2) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x0076CA) qv_move_at<uint16_t>(rt, slave_subcmd, 10);                          /*~ move.w #10,$900002.l */
    QV_AT(0x0076D2) qv_tst_at<uint16_t>(rt, fe_frames);                                  /*~ tst.w $902004.l */
    QV_AT(0x0076D8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0076D8, 0x0076F2);                    /*~ bne.s $0076F2 */
    QV_AT(0x0076DA) qv_clr_at<uint16_t>(rt, lever_repeat);                               /*~ clr.w $100A24.l */
    QV_AT(0x0076E0) qv_clr_at<uint16_t>(rt, 0x902016);                                   /*~ clr.w $902016.l */
    QV_AT(0x0076E6) qv_clr_at<uint16_t>(rt, 0x100890);                                   /*~ clr.w $100890.l */
    QV_AT(0x0076EC) qv_clr_at<uint16_t>(rt, 0x100892);                                   /*~ clr.w $100892.l */
    QV_AT(0x0076F2) qv_addi_at<uint16_t>(rt, 1, fe_frames);                              /*~ addq.w #1,$902004.l */
    QV_AT(0x0076F8) qv_cmpi_at<uint16_t>(rt, 60, fe_frames);                             /*~ cmpi.w #60,$902004.l */
    QV_AT(0x007700) QV_BCC(qv_cond(c, QV_CC_PL), 0x007700, 0x00770A);                    /*~ bpl.w $00770A */
    QV_AT(0x007704) qv_clr_at<uint16_t>(rt, switch_pressed);                             /*~ clr.w $100A12.l */
    QV_AT(0x00770A) qv_move_at<uint16_t>(rt, fe_overlay, 0xFFFF);                        /*~ move.w #$FFFF,$901EC0.l */
    QV_AT(0x007712) qv_btst_at(rt, 0, link_flags);                                       /*~ btst #0,$900221.l */
    QV_AT(0x00771A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00771A, 0x0077A6);                    /*~ beq.w $0077A6 */
    // step: leader
    QV_AT(0x00771E) QV_JSR(0x00771E, 0x007724, list_fixed_objects);                      /*~ jsr $0079A6.l */
    QV_AT(0x007724) QV_JSR(0x007724, 0x00772A, 0x007888);                                /*~ jsr $007888.l */
    QV_AT(0x00772A) SET_DW(0, qv_load_at<uint16_t>(rt, lever_repeat));                   /*~ move.w $100A24.l,d0 */
    QV_AT(0x007730) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                            /*~ andi.w #3,d0 */
    QV_AT(0x007734) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x007736) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x007738) SET_A(0, 0x0077E0);                                                  /*~ lea $77E0.l,a0 */
    QV_AT(0x00773E) SET_A(0, qv_table_long(rt, A(0), D(0)));                             /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x007742) QV_JSR_IND(0x007742, 0x007744, A(0));                                /*~ jsr (a0) */
    // step: decide
    QV_AT(0x007744) qv_tst_at<uint16_t>(rt, fe_seconds);                                 /*~ tst.w $902006.l */
    QV_AT(0x00774A) QV_BCC(qv_cond(c, QV_CC_MI), 0x00774A, 0x00775C);                    /*~ bmi.w $00775C */
    QV_AT(0x00774E) SET_DW(0, qv_load_at<uint16_t>(rt, switch_pressed));                 /*~ move.w $100A12.l,d0 */
    QV_AT(0x007754) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));                       /*~ andi.w #$30,d0 */
    QV_AT(0x007758) QV_BCC(qv_cond(c, QV_CC_EQ), 0x007758, 0x007792);                    /*~ beq.w $007792 */
    QV_AT(0x00775C) qv_wr<uint8_t>(rt, 0x902017, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, 0x902017), 7)); /*~ bset #7,$902017.l */
    QV_AT(0x007764) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x00776A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902016));                       /*~ move.w $902016.l,d0 */
    QV_AT(0x007770) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                            /*~ andi.w #3,d0 */
    QV_AT(0x007774) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x007776) SET_A(0, next_table);                                                /*~ lea $779E.l,a0 */
    QV_AT(0x00777C) qv_wr<uint16_t>(rt, fe_screen,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                         /*~ move.w 0(a0,d0.w),$101200.l */
    QV_AT(0x007784) SET_D(0, qv_moveq(c, 7));                                            /*~ moveq #7,d0 */
    QV_AT(0x007786) SET_D(0, qv_swap(c, D(0)));                                          /*~ swap d0 */
    QV_AT(0x007788) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                             /*~ move.w #$40,d0 */
    QV_AT(0x00778C) qv_wr<uint32_t>(rt, sound_23c, qv_move<uint32_t>(c, D(0)));          /*~ move.l d0,$A0023C.l */
    // step: publish
    QV_AT(0x007792) qv_copy_at<uint16_t>(rt, 0x902016, link_out3);                       /*~ move.w $902016.l,$900224.l */
    QV_AT(0x00779C) QV_RTS(0x00779C);                                                    // rts
    // (0x00779E-0x0077A5: the next-screen table, data)
    // step: follower
    QV_AT(0x0077A6) SET_DW(0, qv_load_at<uint16_t>(rt, peer_link3));                     /*~ move.w $90010A.l,d0 */
    QV_AT(0x0077AC) qv_wr<uint16_t>(rt, 0x902016, qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,$902016.l */
    QV_AT(0x0077B2) qv_btst_at(rt, 7, 0x902017);                                         /*~ btst #7,$902017.l */
    QV_AT(0x0077BA) QV_BCC(qv_cond(c, QV_CC_NE), 0x0077BA, 0x0077C0);                    /*~ bne.w $0077C0 */
    QV_AT(0x0077BE) QV_RTS(0x0077BE);                                                    // rts
    QV_AT(0x0077C0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902016));                       /*~ move.w $902016.l,d0 */
    QV_AT(0x0077C6) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                            /*~ andi.w #3,d0 */
    QV_AT(0x0077CA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x0077CC) SET_A(0, next_table);                                                /*~ lea $779E(pc),a0 */
    QV_AT(0x0077D0) qv_wr<uint16_t>(rt, fe_screen,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                         /*~ move.w 0(a0,d0.w),$101200.l */
    QV_AT(0x0077D8) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x0077DE) QV_RTS(0x0077DE);                                                    // rts
    QV_END(master_screen_s10_a)
}

namespace {
const uint32_t s10_cases[] = {
    0x0076C2, 0x0076CA, 0x0076D2, 0x0076D8, 0x0076DA, 0x0076E0, 0x0076E6, 0x0076EC, 0x0076F2, 0x0076F8,
    0x007700, 0x007704, 0x00770A, 0x007712, 0x00771A, 0x00771E, 0x007724, 0x00772A, 0x007730, 0x007734,
    0x007736, 0x007738, 0x00773E, 0x007742, 0x007744, 0x00774A, 0x00774E, 0x007754, 0x007758, 0x00775C,
    0x007764, 0x00776A, 0x007770, 0x007774, 0x007776, 0x00777C, 0x007784, 0x007786, 0x007788, 0x00778C,
    0x007792, 0x00779C,
    // after the table words
    0x0077A6, 0x0077AC, 0x0077B2, 0x0077BA, 0x0077BE, 0x0077C0, 0x0077C6, 0x0077CA, 0x0077CC, 0x0077D0,
    0x0077D8, 0x0077DE};
}  // namespace

extern const qv_fn_desc master_fe_countdown_choice_fns[] = {
    {"master_screen_s7_a", 0x0067DE, 0x0068CC, 44, master_screen_s7<screen_s7_a>, s7_cases<screen_s7_a>,
     std::size(s7_cases<screen_s7_a>)},
    {"master_screen_s9", 0x007438, 0x007526, 44, master_screen_s7<screen_s9>, s7_cases<screen_s9>,
     std::size(s7_cases<screen_s9>)},
    {"master_screen_s10_a", 0x0076C2, 0x0077DE, 54, master_screen_s10_a, s10_cases, std::size(s10_cases)},
};
extern const uint32_t master_fe_countdown_choice_fns_n = std::size(master_fe_countdown_choice_fns);
