// Front-end screens of the first group, each one entry of the front-end
// dispatcher's screen table (called once per frame, slave command 2 with
// the screen's own sub-command):
//
// - master_screen_s0_b / _s1_b: twins; after 10 (60) frames settle bit 0
//   of the own link byte against the other cabinet (the retry word and
//   bit 6 of each side first, then equal bits 0 decide by the cabinet
//   number) and hand over to screen 22 with a 20-second countdown. Each is
//   a function of two stretches around a lone rts of the handler tables
//   (0x0073DE, 0x007ACE), which none of their paths reaches.
// - master_screen_s4_b: stops the main loop's credit step and drops
//   pending coins on its first frame; ends on a press of switch bit 4 or 5
//   from frame 120 on, or at frame 240, handing over to screen 9 with slave
//   sub-command 11.
// - master_screen_s2_b: 60 frames, then screen 11 with a 20-second
//   countdown.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t slave_cmd = 0x900000, slave_subcmd = 0x900002;
constexpr uint32_t fe_screen = 0x101200;
constexpr uint32_t fe_busy = 0x902002, fe_frames = 0x902004, fe_seconds = 0x902006, fe_tick = 0x902008;
constexpr uint32_t fe_overlay = 0x901EC0, fe_link_screen = 0x901E90;
constexpr uint32_t link_retry = 0x101244, link_byte = 0x900221, link_word = 0x900220;
constexpr uint32_t peer_link_word = 0x900106, cabinet = 0x900204;
constexpr uint32_t link_flags_b = 0x900226;
constexpr uint32_t screen_nop = 0x0052E8;

}  // namespace

// The wait, the arbitration and the hand-over of screens s0_b and s1_b, from
// the link-screen word on (E = entry, O = 22 when the nop call precedes it).
// (offsets of s1_b; s0_b's are 22 higher)
#define FE_LINK_SCREEN_REST(E, O, LIMIT)                                                                        \
    QV_ATL(E + O + 24, l24) qv_move_at<uint16_t>(rt, fe_link_screen, 0xFFFF); /*~ move.w #$FFFF,$901E90.l */ \
    QV_ATL(E + O + 32, l32) SET_DW(0, qv_load_at<uint16_t>(rt, fe_frames)); /*~ move.w $902004.l,d0 */ \
    QV_ATL(E + O + 38, l38) SET_D(0, qv_sub<uint32_t>(c, LIMIT, D(0))); /*~ subi.l #<limit>,d0 */ \
    QV_ATL(E + O + 44, l44) SET_D(0, qv_and<uint32_t>(c, 0x8000, D(0))); /*~ andi.l #$8000,d0 */ \
    QV_ATL(E + O + 50, l50) QV_BCCL(qv_cond(c, QV_CC_EQ), E + O + 50, E + O + 64, l64); /*~ beq.w +64 */ \
    QV_ATL(E + O + 54, l54) qv_addi_at<uint16_t>(rt, 1, fe_frames); /*~ addi.w #1,$902004.l */ \
    QV_ATL(E + O + 62, l62) QV_RTS(E + O + 62); /* rts */ \
    QV_ATL(E + O + 64, l64) qv_cmpi_at<uint16_t>(rt, 0, link_retry); /*~ cmpi.w #0,$101244.l */ \
    QV_ATL(E + O + 72, l72) QV_BCCL(qv_cond(c, QV_CC_EQ), E + O + 72, E + O + 156, l156); /*~ beq.w +156 */ \
    QV_ATL(E + O + 76, l76) qv_btst_at(rt, 6, link_byte); /*~ btst #6,$900221.l */ \
    QV_ATL(E + O + 84, l84) QV_BCCL(qv_cond(c, QV_CC_EQ), E + O + 84, E + O + 110, l110); /*~ beq.w +110 */ \
    QV_ATL(E + O + 88, l88) SET_DB(1, qv_load_at<uint8_t>(rt, link_byte)); /*~ move.b $900221.l,d1 */ \
    QV_ATL(E + O + 94, l94) SET_D(1, qv_bset<uint32_t>(c, D(1), 0)); /*~ bset #0,d1 */ \
    QV_ATL(E + O + 98, l98) qv_wr<uint8_t>(rt, link_byte, qv_move<uint8_t>(c, DB(1))); /*~ move.b d1,$900221.l */ \
    QV_ATL(E + O + 104, l104) QV_GOTOL(E + O + 104, E + O + 236, l236); /*~ jmp +236 */ \
    QV_ATL(E + O + 110, l110) SET_DW(0, qv_load_at<uint16_t>(rt, peer_link_word)); /*~ move.w $900106.l,d0 */ \
    QV_ATL(E + O + 116, l116) SET_D(0, qv_and<uint32_t>(c, 0x40, D(0))); /*~ andi.l #$40,d0 */ \
    QV_ATL(E + O + 122, l122) QV_BCCL(qv_cond(c, QV_CC_EQ), E + O + 122, E + O + 148, l148); /*~ beq.w +148 */ \
    QV_ATL(E + O + 126, l126) SET_DB(1, qv_load_at<uint8_t>(rt, link_byte)); /*~ move.b $900221.l,d1 */ \
    QV_ATL(E + O + 132, l132) SET_D(1, qv_bclr<uint32_t>(c, D(1), 0)); /*~ bclr #0,d1 */ \
    QV_ATL(E + O + 136, l136) qv_wr<uint8_t>(rt, link_byte, qv_move<uint8_t>(c, DB(1))); /*~ move.b d1,$900221.l */ \
    QV_ATL(E + O + 142, l142) QV_GOTOL(E + O + 142, E + O + 236, l236); /*~ jmp +236 */ \
    QV_ATL(E + O + 148, l148) qv_move_at<uint16_t>(rt, link_retry, 0); /*~ move.w #0,$101244.l */ \
    QV_ATL(E + O + 156, l156) SET_DW(0, qv_load_at<uint16_t>(rt, peer_link_word)); /*~ move.w $900106.l,d0 */ \
    QV_ATL(E + O + 162, l162) SET_D(0, qv_and<uint32_t>(c, 1, D(0))); /*~ andi.l #1,d0 */ \
    QV_ATL(E + O + 168, l168) SET_DW(1, qv_load_at<uint16_t>(rt, link_word)); /*~ move.w $900220.l,d1 */ \
    QV_ATL(E + O + 174, l174) SET_D(1, qv_and<uint32_t>(c, 1, D(1))); /*~ andi.l #1,d1 */ \
    QV_ATL(E + O + 180, l180) qv_cmp<uint16_t>(c, DW(1), DW(0)); /*~ cmp.w d1,d0 */ \
    QV_ATL(E + O + 182, l182) QV_BCCL(qv_cond(c, QV_CC_NE), E + O + 182, E + O + 236, l236); /*~ bne.w +236 */ \
    QV_ATL(E + O + 186, l186) QV_GOTOL(E + O + 186, E + O + 190, l190); /*~ bra.s +190 */ \
    QV_ATL(E + O + 190, l190) qv_tst_at<uint16_t>(rt, cabinet); /*~ tst.w $900204.l */ \
    QV_ATL(E + O + 196, l196) QV_BCCL(qv_cond(c, QV_CC_NE), E + O + 196, E + O + 220, l220); /*~ bne.w +220 */ \
    QV_ATL(E + O + 200, l200) SET_DB(1, qv_load_at<uint8_t>(rt, link_byte)); /*~ move.b $900221.l,d1 */ \
    QV_ATL(E + O + 206, l206) SET_D(1, qv_bclr<uint32_t>(c, D(1), 0)); /*~ bclr #0,d1 */ \
    QV_ATL(E + O + 210, l210) qv_wr<uint8_t>(rt, link_byte, qv_move<uint8_t>(c, DB(1))); /*~ move.b d1,$900221.l */ \
    QV_ATL(E + O + 216, l216) QV_GOTOL(E + O + 216, E + O + 236, l236); /*~ bra.w +236 */ \
    QV_ATL(E + O + 220, l220) SET_DB(1, qv_load_at<uint8_t>(rt, link_byte)); /*~ move.b $900221.l,d1 */ \
    QV_ATL(E + O + 226, l226) SET_D(1, qv_bset<uint32_t>(c, D(1), 0)); /*~ bset #0,d1 */ \
    QV_ATL(E + O + 230, l230) qv_wr<uint8_t>(rt, link_byte, qv_move<uint8_t>(c, DB(1))); /*~ move.b d1,$900221.l */ \
    QV_ATL(E + O + 236, l236) qv_move_at<uint16_t>(rt, fe_screen, 22); /*~ move.w #22,$101200.l */ \
    QV_ATL(E + O + 244, l244) qv_move_at<uint16_t>(rt, fe_tick, 0); /*~ move.w #0,$902008.l */ \
    QV_ATL(E + O + 252, l252) qv_move_at<uint16_t>(rt, fe_seconds, 20); /*~ move.w #20,$902006.l */ \
    QV_ATL(E + O + 260, l260) qv_move_at<uint16_t>(rt, fe_frames, 0); /*~ move.w #0,$902004.l */ \
    QV_ATL(E + O + 268, l268) qv_move_at<uint16_t>(rt, fe_link_screen, 0); /*~ move.w #0,$901E90.l */ \
    QV_ATL(E + O + 276, l276) QV_RTS(E + O + 276);   /* rts */

uint32_t master_screen_s0_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00730C)
    // step: the display request, the overlay word, the nop call
    QV_AT(0x00730C) qv_move_at<uint16_t>(rt, slave_cmd, 2);                      /*~ move.w #2,$900000.l */
    QV_AT(0x007314) qv_move_at<uint16_t>(rt, slave_subcmd, 0);                   /*~ move.w #0,$900002.l */
    QV_AT(0x00731C) qv_move_at<uint16_t>(rt, fe_overlay, 0xFFFF);                /*~ move.w #$FFFF,$901EC0.l */
    QV_AT(0x007324) qv_move_at<uint16_t>(rt, 0x101210, 49);                      /*~ move.w #49,$101210.l */
    QV_AT(0x00732C) qv_move_at<uint16_t>(rt, 0x101212, 1);                       /*~ move.w #1,$101212.l */
    QV_AT(0x007334) QV_JSR(0x007334, 0x00733A, screen_nop);                      /*~ jsr $0052E8.l */
    // step: the wait, the arbitration, the hand-over to screen 22
    FE_LINK_SCREEN_REST(0x00730C, 22, 10)
    QV_END(master_screen_s0_b)
}

uint32_t master_screen_s1_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x007A12)
    // step: the display request and the overlay word
    QV_AT(0x007A12) qv_move_at<uint16_t>(rt, slave_cmd, 2);                      /*~ move.w #2,$900000.l */
    QV_AT(0x007A1A) qv_move_at<uint16_t>(rt, slave_subcmd, 1);                   /*~ move.w #1,$900002.l */
    QV_AT(0x007A22) qv_move_at<uint16_t>(rt, fe_overlay, 0xFFFF);                /*~ move.w #$FFFF,$901EC0.l */
    // step: the wait, the arbitration, the hand-over to screen 22
    FE_LINK_SCREEN_REST(0x007A12, 0, 60)
    QV_END(master_screen_s1_b)
}

uint32_t master_screen_s4_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x007B28)
    QV_AT(0x007B28) qv_move_at<uint16_t>(rt, 0x100890, 0);                       /*~ move.w #0,$100890.l */
    // step: the first frame holds the credit step and drops pending coins
    QV_AT(0x007B30) qv_tst_at<uint16_t>(rt, fe_frames);                          /*~ tst.w $902004.l */
    QV_AT(0x007B36) QV_BCC(qv_cond(c, QV_CC_NE), 0x007B36, 0x007B48);            /*~ bne.w $007B48 */
    QV_AT(0x007B3A) qv_move_at<uint16_t>(rt, 0x90028C, 1);                       /*~ move.w #1,$90028C.l */
    QV_AT(0x007B42) qv_clr_at<uint16_t>(rt, 0x900288);                           /*~ clr.w $900288.l */
    QV_AT(0x007B48) qv_move_at<uint16_t>(rt, slave_cmd, 2);                      /*~ move.w #2,$900000.l */
    QV_AT(0x007B50) qv_move_at<uint16_t>(rt, slave_subcmd, 4);                   /*~ move.w #4,$900002.l */
    QV_AT(0x007B58) qv_clr_at<uint16_t>(rt, fe_overlay);                         /*~ clr.w $901EC0.l */
    QV_AT(0x007B5E) qv_addi_at<uint16_t>(rt, 1, fe_frames);                      /*~ addq.w #1,$902004.l */
    // step: a press ends it from frame 120 on; frame 240 ends it
    QV_AT(0x007B64) qv_cmpi_at<uint16_t>(rt, 120, fe_frames);                    /*~ cmpi.w #120,$902004.l */
    QV_AT(0x007B6C) QV_BCC(qv_cond(c, QV_CC_MI), 0x007B6C, 0x007B7E);            /*~ bmi.w $007B7E */
    QV_AT(0x007B70) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A12));               /*~ move.w $100A12.l,d0 */
    QV_AT(0x007B76) SET_DW(0, qv_and<uint16_t>(c, 0x30, DW(0)));                 /*~ andi.w #$30,d0 */
    QV_AT(0x007B7A) QV_BCC(qv_cond(c, QV_CC_NE), 0x007B7A, 0x007B94);            /*~ bne.w $007B94 */
    QV_AT(0x007B7E) qv_cmpi_at<uint16_t>(rt, 240, fe_frames);                    /*~ cmpi.w #240,$902004.l */
    QV_AT(0x007B86) QV_BCC(qv_cond(c, QV_CC_PL), 0x007B86, 0x007B94);            /*~ bpl.w $007B94 */
    QV_AT(0x007B8A) qv_move_at<uint16_t>(rt, fe_busy, 0xFFFF);                   /*~ move.w #$FFFF,$902002.l */
    QV_AT(0x007B92) QV_RTS(0x007B92);                                            // rts
    // step: the hand-over to screen 9 with slave sub-command 11
    QV_AT(0x007B94) qv_clr_at<uint16_t>(rt, fe_busy);                            /*~ clr.w $902002.l */
    QV_AT(0x007B9A) qv_clr_at<uint16_t>(rt, fe_frames);                          /*~ clr.w $902004.l */
    QV_AT(0x007BA0) qv_clr_at<uint16_t>(rt, link_flags_b);                       /*~ clr.w $900226.l */
    QV_AT(0x007BA6) qv_move_at<uint16_t>(rt, slave_cmd, 2);                      /*~ move.w #2,$900000.l */
    QV_AT(0x007BAE) qv_move_at<uint16_t>(rt, slave_subcmd, 11);                  /*~ move.w #11,$900002.l */
    QV_AT(0x007BB6) qv_move_at<uint16_t>(rt, fe_screen, 9);                      /*~ move.w #9,$101200.l */
    QV_AT(0x007BBE) QV_RTS(0x007BBE);                                            // rts
    QV_END(master_screen_s4_b)
}

uint32_t master_screen_s2_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008014)
    QV_AT(0x008014) qv_move_at<uint16_t>(rt, slave_cmd, 2);                      /*~ move.w #2,$900000.l */
    QV_AT(0x00801C) qv_move_at<uint16_t>(rt, slave_subcmd, 2);                   /*~ move.w #2,$900002.l */
    QV_AT(0x008024) qv_clr_at<uint16_t>(rt, fe_overlay);                         /*~ clr.w $901EC0.l */
    QV_AT(0x00802A) qv_move_at<uint16_t>(rt, 0x101210, 49);                      /*~ move.w #49,$101210.l */
    QV_AT(0x008032) qv_move_at<uint16_t>(rt, 0x101212, 1);                       /*~ move.w #1,$101212.l */
    QV_AT(0x00803A) QV_JSR(0x00803A, 0x008040, screen_nop);                      /*~ jsr $0052E8.l */
    QV_AT(0x008040) qv_addi_at<uint16_t>(rt, 1, fe_frames);                      /*~ addq.w #1,$902004.l */
    QV_AT(0x008046) qv_cmpi_at<uint16_t>(rt, 60, fe_frames);                     /*~ cmpi.w #60,$902004.l */
    QV_AT(0x00804E) QV_BCC(qv_cond(c, QV_CC_PL), 0x00804E, 0x008064);            /*~ bpl.w $008064 */
    QV_AT(0x008052) qv_move_at<uint16_t>(rt, fe_busy, 0xFFFF);                   /*~ move.w #$FFFF,$902002.l */
    QV_AT(0x00805A) qv_move_at<uint16_t>(rt, link_flags_b, 0);                   /*~ move.w #0,$900226.l */
    QV_AT(0x008062) QV_RTS(0x008062);                                            // rts
    // step: the hand-over to screen 11 with a 20-second countdown
    QV_AT(0x008064) qv_clr_at<uint16_t>(rt, fe_busy);                            /*~ clr.w $902002.l */
    QV_AT(0x00806A) qv_clr_at<uint16_t>(rt, fe_frames);                          /*~ clr.w $902004.l */
    QV_AT(0x008070) qv_clr_at<uint16_t>(rt, fe_tick);                            /*~ clr.w $902008.l */
    QV_AT(0x008076) qv_move_at<uint16_t>(rt, fe_seconds, 20);                    /*~ move.w #20,$902006.l */
    QV_AT(0x00807E) qv_move_at<uint16_t>(rt, fe_screen, 11);                     /*~ move.w #11,$101200.l */
    QV_AT(0x008086) QV_RTS(0x008086);                                            // rts
    QV_END(master_screen_s2_b)
}

namespace {

// The cases of the rest of s0_b / s1_b, from the link-screen word on.
constexpr uint32_t rest_offsets[] = {
    24,  32,  38,  44,  50,  54,  62,  64,  72,  76,  84,  88,  94,  98,  104, 110, 116, 122, 126, 132, 136,
    142, 148, 156, 162, 168, 174, 180, 182, 186, 190, 196, 200, 206, 210, 216, 220, 226, 230, 236, 244, 252,
    260, 268, 276,
};
template <uint32_t E, uint32_t O, size_t N>
constexpr auto link_screen_cases(const uint32_t (&head)[N]) {
    std::array<uint32_t, N + std::size(rest_offsets)> a{};
    for (size_t i = 0; i < N; i++) a[i] = head[i];
    for (size_t i = 0; i < std::size(rest_offsets); i++) a[N + i] = E + O + rest_offsets[i];
    return a;
}
constexpr uint32_t s0_head[] = {0x00730C, 0x007314, 0x00731C, 0x007324, 0x00732C, 0x007334};
constexpr uint32_t s1_head[] = {0x007A12, 0x007A1A, 0x007A22};
constexpr auto master_screen_s0_b_cases = link_screen_cases<0x00730C, 22>(s0_head);
constexpr auto master_screen_s1_b_cases = link_screen_cases<0x007A12, 0>(s1_head);
static_assert(master_screen_s0_b_cases.size() == 51 && master_screen_s0_b_cases[50] == 0x007436);
static_assert(master_screen_s1_b_cases.size() == 48 && master_screen_s1_b_cases[47] == 0x007B26);
static_assert(master_screen_s0_b_cases[35] == 0x0073DC && master_screen_s0_b_cases[36] == 0x0073E0);
static_assert(master_screen_s1_b_cases[32] == 0x007ACC && master_screen_s1_b_cases[33] == 0x007AD0);

const uint32_t master_screen_s4_b_cases[] = {
    0x007B28, 0x007B30, 0x007B36, 0x007B3A, 0x007B42, 0x007B48, 0x007B50, 0x007B58, 0x007B5E,
    0x007B64, 0x007B6C, 0x007B70, 0x007B76, 0x007B7A, 0x007B7E, 0x007B86, 0x007B8A, 0x007B92,
    0x007B94, 0x007B9A, 0x007BA0, 0x007BA6, 0x007BAE, 0x007BB6, 0x007BBE,
};
const uint32_t master_screen_s2_b_cases[] = {
    0x008014, 0x00801C, 0x008024, 0x00802A, 0x008032, 0x00803A, 0x008040, 0x008046, 0x00804E,
    0x008052, 0x00805A, 0x008062, 0x008064, 0x00806A, 0x008070, 0x008076, 0x00807E, 0x008086,
};

}  // namespace

extern const qv_fn_desc master_fe_screens_first_fns[] = {
    {"master_screen_s0_b", 0x00730C, 0x007436, 51, master_screen_s0_b, master_screen_s0_b_cases.data(), 51},
    {"master_screen_s1_b", 0x007A12, 0x007B26, 48, master_screen_s1_b, master_screen_s1_b_cases.data(), 48},
    {"master_screen_s4_b", 0x007B28, 0x007BBE, 25, master_screen_s4_b, master_screen_s4_b_cases,
     std::size(master_screen_s4_b_cases)},
    {"master_screen_s2_b", 0x008014, 0x008086, 18, master_screen_s2_b, master_screen_s2_b_cases,
     std::size(master_screen_s2_b_cases)},
};
extern const uint32_t master_fe_screens_first_fns_n = std::size(master_fe_screens_first_fns);
