// The developer test routines: the small routines that the developer pages
// run, most of them reached only through the pages' ROM tables of routine
// addresses (jsr (a0)), so they exist at their entries whatever a table
// holds.
//
// - master_devtest_words_reset: the start values of the developer words,
//   run by the menu page before it changes the page.
// - The exit lines of pages 1 and 2 and page 5's stop and exit routines: a
//   select press (bit 4 of 0x100A13) sets or clears the page's leave flag.
// - master_devtest_sprite_size: the two size words of page 1 from the
//   second word of the sprite RAM entry that the test cursor names.
// - master_devtest_lever_deadzone: analog inputs 1-3 with a dead zone below
//   16 into the spin steps of page 2's test object.
// - master_devtest_box_record, master_devtest_quad_grid: type-0x100 records
//   on the DSP list.
// - Page 4's countdown (three seconds of 60 calls, then the run-out flag)
//   and master_calib_save, which stores the present analog inputs as the
//   calibration in NVRAM and shared RAM.
// - Page 5's sound requests, the turn, grid and move steppers and the
//   clamped steppers of the three view parameters; five lone rts routines.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t master_switch_pressed_lo = 0x100A13;   // byte: bit 4 = select

// The case list of one copy of a family body.
struct case_list {
    uint32_t at[5];
    uint32_t n;
};

}  // namespace

// ---- lone rts routines ----------------------------------------------------------

//   <entry>  rts
template <uint32_t E>
uint32_t master_devtest_rts(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l_rts) QV_RTS(E);   // rts
    QV_END((master_devtest_rts<E>))
}
template <uint32_t E>
constexpr case_list rts_cases{{E}, 1};

// ---- exit lines of pages 1 and 2 --------------------------------------------------

struct leave_desc {
    uint32_t entry;
    uint32_t flag;   // the page's leave flag
};
constexpr leave_desc leave_p1{0x002F5E, 0x10C012};
constexpr leave_desc leave_p2{0x00326E, 0x10C014};

//   +0   btst    #4,$100A13.l
//   +8   beq.w   +20
//   +12  move.w  #$FFFF,<flag>.l
//   +20  rts
template <const leave_desc& K>
uint32_t master_devtest_leave(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0) qv_btst_at(rt, 4, master_switch_pressed_lo);                          /*~ btst #4,$100A13.l */
    QV_ATL(K.entry + 8, l8) QV_BCCL(qv_cond(c, QV_CC_EQ), K.entry + 8, K.entry + 20, l20);  /*~ beq.w +20 */
    QV_ATL(K.entry + 12, l12) qv_move_at<uint16_t>(rt, K.flag, 0xFFFF);                     /*~ move.w #$FFFF,<flag>.l */
    QV_ATL(K.entry + 20, l20) QV_RTS(K.entry + 20);                                          // rts
    QV_END((master_devtest_leave<K>))
}
template <const leave_desc& K>
constexpr case_list leave_cases{{K.entry, K.entry + 8, K.entry + 12, K.entry + 20}, 4};

// ---- page 5's sound requests --------------------------------------------------------

struct sound_desc {
    uint32_t entry;
    uint32_t code;   // the sound code word
    uint32_t slot;   // the dual-port request slot
};
constexpr sound_desc sound_a{0x003858, 0x902216, 0xA00820};
constexpr sound_desc sound_b{0x00386C, 0x902218, 0xA00420};

// The request long (code << 16) OR 0x0040.
//   +0   move.w  <code>.l,d0
//   +6   swap    d0
//   +8   move.w  #$40,d0
//   +12  move.l  d0,<slot>.l
//   +18  rts
template <const sound_desc& K>
uint32_t master_devtest_sound(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0) SET_DW(0, qv_load_at<uint16_t>(rt, K.code));              /*~ move.w <code>.l,d0 */
    QV_ATL(K.entry + 6, l6) SET_D(0, qv_swap(c, D(0)));                           // swap d0
    QV_ATL(K.entry + 8, l8) SET_DW(0, qv_move<uint16_t>(c, 0x0040));              // move.w #$40,d0
    QV_ATL(K.entry + 12, l12) qv_wr<uint32_t>(rt, K.slot, qv_move<uint32_t>(c, D(0)));  /*~ move.l d0,<slot>.l */
    QV_ATL(K.entry + 18, l18) QV_RTS(K.entry + 18);                               // rts
    QV_END((master_devtest_sound<K>))
}
template <const sound_desc& K>
constexpr case_list sound_cases{{K.entry, K.entry + 6, K.entry + 8, K.entry + 12, K.entry + 18}, 5};

// ---- turn and grid steppers, the work-word counter -------------------------------------

// A word plus or minus a step, wrapping at 16 bits: the turn steppers of the
// angle words and the code-word steppers of the quad grid.
//   +0   addi.w/subi.w  #<step>,<word>.l
//   +8   rts
struct step_desc {
    uint32_t entry;
    uint32_t word;
    int16_t step;
};
constexpr step_desc inc_902246{0x003914, 0x902246, 128};
constexpr step_desc dec_902246{0x00391E, 0x902246, -128};
constexpr step_desc inc_902244{0x003928, 0x902244, 128};
constexpr step_desc dec_902244{0x003932, 0x902244, -128};
constexpr step_desc inc_901c38{0x003AFC, 0x901C38, 256};
constexpr step_desc dec_901c38{0x003B06, 0x901C38, -256};

template <const step_desc& K>
uint32_t master_devtest_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0)                                                       /*~ addi.w/subi.w #<step>,<word>.l */
        if constexpr (K.step < 0) qv_subi_at<uint16_t>(rt, uint16_t(-K.step), K.word);
        else qv_addi_at<uint16_t>(rt, uint16_t(K.step), K.word);
    QV_ATL(K.entry + 8, l8) QV_RTS(K.entry + 8);                              // rts
    QV_END((master_devtest_step<K>))
}
template <const step_desc& K>
constexpr case_list step_cases{{K.entry, K.entry + 8}, 2};

// A word plus or minus 1, then ANDed with a mask: the toggle word of the quad
// grid (0 or 1) and the work word counted 0-3.
//   +0   addq.w/subq.w  #1,<word>.l
//   +6   andi.w  #<mask>,<word>.l
//   +14  rts
struct wrap_desc {
    uint32_t entry;
    uint32_t word;
    int16_t step;
    uint16_t mask;
};
constexpr wrap_desc inc_901c3a{0x003B10, 0x901C3A, 1, 1};
constexpr wrap_desc dec_901c3a{0x003B20, 0x901C3A, -1, 1};
constexpr wrap_desc inc_100998{0x003EDA, 0x100998, 1, 3};

template <const wrap_desc& K>
uint32_t master_devtest_wrap(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0)                                                       /*~ addq.w/subq.w #1,<word>.l */
        if constexpr (K.step < 0) qv_subi_at<uint16_t>(rt, uint16_t(-K.step), K.word);
        else qv_addi_at<uint16_t>(rt, uint16_t(K.step), K.word);
    QV_ATL(K.entry + 6, l6) qv_andi_at<uint16_t>(rt, K.mask, K.word);         /*~ andi.w #<mask>,<word>.l */
    QV_ATL(K.entry + 14, l14) QV_RTS(K.entry + 14);                           // rts
    QV_END((master_devtest_wrap<K>))
}
template <const wrap_desc& K>
constexpr case_list wrap_cases{{K.entry, K.entry + 6, K.entry + 14}, 3};

// ---- move handlers of page 6 ---------------------------------------------------------

struct move_desc {
    uint32_t entry;
    int32_t dx, dy;   // 16.16
};
constexpr move_desc move_diag_back{0x003C6E, -0x19D91C, -0x12DD5B};
constexpr move_desc move_diag_fwd{0x003C84, 0x19D91C, 0x12DD5B};
constexpr move_desc move_cross_a{0x003C9A, 0x10000, -0x10000};
constexpr move_desc move_cross_b{0x003CB0, -0x10000, 0x10000};
constexpr uint32_t master_devtest_object_x = 0x10C030, master_devtest_object_y = 0x10C034;

//   +0   addi.l  #<dx>,$10C030.l
//   +10  addi.l  #<dy>,$10C034.l
//   +20  rts
template <const move_desc& K>
uint32_t master_devtest_move(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0) qv_addi_at<uint32_t>(rt, uint32_t(K.dx), master_devtest_object_x);     /*~ addi.l #<dx>,$10C030.l */
    QV_ATL(K.entry + 10, l10) qv_addi_at<uint32_t>(rt, uint32_t(K.dy), master_devtest_object_y);  /*~ addi.l #<dy>,$10C034.l */
    QV_ATL(K.entry + 20, l20) QV_RTS(K.entry + 20);                                            // rts
    QV_END((master_devtest_move<K>))
}
template <const move_desc& K>
constexpr case_list move_cases{{K.entry, K.entry + 10, K.entry + 20}, 3};

// ---- clamped steppers of the view parameters ---------------------------------------------

// A word of master_view_params plus or minus a step, then the bound written
// when the word has passed it (a step down: word - bound negative; a step
// up: word - bound not negative). Steps up to 8 are addq/subq, larger ones
// addi/subi; the bound 0 is tested with tst.w and written with clr.w.
//   +0      addq.w/subq.w/addi.w/subi.w  #<step>,<word>.l
//   +s      tst.w <word>.l / cmpi.w #<bound>,<word>.l
//   +s+t    bpl.w / bmi.w  rts
//   +s+t+4  clr.w <word>.l / move.w #<bound>,<word>.l
//   ...     rts
struct clamp_desc {
    uint32_t entry;
    uint32_t word;
    int16_t step;
    uint16_t bound;
};
constexpr clamp_desc dec_901e80{0x003D18, 0x901E80, -2, 0};
constexpr clamp_desc inc_901e80{0x003D30, 0x901E80, 2, 0x800};
constexpr clamp_desc dec_901e84{0x003D4C, 0x901E84, -16, 16};
constexpr clamp_desc inc_901e84{0x003D6A, 0x901E84, 16, 0x2000};
constexpr clamp_desc dec_901e82{0x003D88, 0x901E82, -2, 2};
constexpr clamp_desc inc_901e82{0x003DA4, 0x901E82, 2, 0x600};

template <const clamp_desc& K>
struct clamp_at {
    static constexpr uint16_t mag = uint16_t(K.step < 0 ? -K.step : K.step);
    static constexpr uint32_t cmp = K.entry + (mag <= 8 ? 6 : 8);
    static constexpr uint32_t bcc = cmp + (K.bound == 0 ? 6 : 8);
    static constexpr uint32_t set = bcc + 4;
    static constexpr uint32_t end = set + (K.bound == 0 ? 6 : 8);
};
template <const clamp_desc& K>
uint32_t master_devtest_clamp(uint32_t pc) {
    using P = clamp_at<K>;
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0)                                                                  /*~ addi.w/subi.w #<step>,<word>.l */
        if constexpr (K.step < 0) qv_subi_at<uint16_t>(rt, P::mag, K.word);
        else qv_addi_at<uint16_t>(rt, P::mag, K.word);
    QV_ATL(P::cmp, l_cmp)                                                                /*~ tst.w / cmpi.w */
        if constexpr (K.bound == 0) qv_tst_at<uint16_t>(rt, K.word);
        else qv_cmpi_at<uint16_t>(rt, K.bound, K.word);
    QV_ATL(P::bcc, l_bcc)                                                                /*~ bpl.w / bmi.w */
        QV_BCCL(qv_cond(c, K.step < 0 ? QV_CC_PL : QV_CC_MI), P::bcc, P::end, l_end);
    QV_ATL(P::set, l_set)                                                                /*~ clr.w / move.w #<bound> */
        if constexpr (K.bound == 0) qv_clr_at<uint16_t>(rt, K.word);
        else qv_move_at<uint16_t>(rt, K.word, K.bound);
    QV_ATL(P::end, l_end) QV_RTS(P::end);                                                // rts
    QV_END((master_devtest_clamp<K>))
}
template <const clamp_desc& K>
constexpr case_list clamp_cases{{K.entry, clamp_at<K>::cmp, clamp_at<K>::bcc, clamp_at<K>::set, clamp_at<K>::end}, 5};
static_assert(clamp_at<dec_901e80>::end == 0x003D2E && clamp_at<inc_901e80>::end == 0x003D4A);
static_assert(clamp_at<dec_901e84>::end == 0x003D68 && clamp_at<inc_901e84>::end == 0x003D86);
static_assert(clamp_at<dec_901e82>::end == 0x003DA2 && clamp_at<inc_901e82>::end == 0x003DBE);

// ---- the other routines, by address ----------------------------------------------------------
// master_devtest_calib_start's function begins with the two longs of page
// 4's state table (0x00360A), which run as the ori.b they decode to when
// entered there; the table names 0x003612.

uint32_t master_devtest_words_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002C82)
    QV_AT(0x002C82) qv_move_at<uint16_t>(rt, 0x902202, 0x180);                               /*~ move.w #$180,$902202.l */
    QV_AT(0x002C8A) qv_clr_at<uint16_t>(rt, 0x902204);                                       /*~ clr.w $902204.l */
    QV_AT(0x002C90) qv_clr_at<uint16_t>(rt, 0x902206);                                       /*~ clr.w $902206.l */
    QV_AT(0x002C96) qv_clr_at<uint16_t>(rt, 0x902208);                                       /*~ clr.w $902208.l */
    QV_AT(0x002C9C) qv_clr_at<uint16_t>(rt, 0x90220A);                                       /*~ clr.w $90220A.l */
    QV_AT(0x002CA2) qv_clr_at<uint16_t>(rt, 0x90220C);                                       /*~ clr.w $90220C.l */
    QV_AT(0x002CA8) qv_clr_at<uint16_t>(rt, 0x90220E);                                       /*~ clr.w $90220E.l */
    QV_AT(0x002CAE) qv_clr_at<uint16_t>(rt, 0x902212);                                       /*~ clr.w $902212.l */
    QV_AT(0x002CB4) qv_clr_at<uint16_t>(rt, 0x902216);                                       /*~ clr.w $902216.l */
    QV_AT(0x002CBA) qv_clr_at<uint16_t>(rt, 0x902218);                                       /*~ clr.w $902218.l */
    QV_AT(0x002CC0) qv_clr_at<uint16_t>(rt, 0x90221A);                                       /*~ clr.w $90221A.l */
    QV_AT(0x002CC6) qv_clr_at<uint16_t>(rt, 0x90221C);                                       /*~ clr.w $90221C.l */
    QV_AT(0x002CCC) qv_clr_at<uint16_t>(rt, 0x90221E);                                       /*~ clr.w $90221E.l */
    QV_AT(0x002CD2) qv_clr_at<uint16_t>(rt, 0x902300);                                       /*~ clr.w $902300.l */
    QV_AT(0x002CD8) qv_clr_at<uint16_t>(rt, 0x902302);                                       /*~ clr.w $902302.l */
    QV_AT(0x002CDE) qv_clr_at<uint16_t>(rt, 0x902304);                                       /*~ clr.w $902304.l */
    QV_AT(0x002CE4) qv_clr_at<uint16_t>(rt, 0x902306);                                       /*~ clr.w $902306.l */
    QV_AT(0x002CEA) qv_clr_at<uint16_t>(rt, 0x902308);                                       /*~ clr.w $902308.l */
    QV_AT(0x002CF0) qv_clr_at<uint16_t>(rt, 0x902316);                                       /*~ clr.w $902316.l */
    QV_AT(0x002CF6) qv_clr_at<uint16_t>(rt, 0x902318);                                       /*~ clr.w $902318.l */
    QV_AT(0x002CFC) qv_clr_at<uint16_t>(rt, 0x90231A);                                       /*~ clr.w $90231A.l */
    QV_AT(0x002D02) qv_move_at<uint16_t>(rt, 0x90231C, 0x40);                                /*~ move.w #$40,$90231C.l */
    QV_AT(0x002D0A) qv_move_at<uint16_t>(rt, 0x90230A, 0x400);                               /*~ move.w #$400,$90230A.l */
    QV_AT(0x002D12) qv_clr_at<uint16_t>(rt, 0x90230C);                                       /*~ clr.w $90230C.l */
    QV_AT(0x002D18) qv_clr_at<uint16_t>(rt, 0x90230E);                                       /*~ clr.w $90230E.l */
    QV_AT(0x002D1E) qv_clr_at<uint16_t>(rt, 0x902310);                                       /*~ clr.w $902310.l */
    QV_AT(0x002D24) qv_clr_at<uint16_t>(rt, 0x902312);                                       /*~ clr.w $902312.l */
    QV_AT(0x002D2A) qv_clr_at<uint16_t>(rt, 0x902314);                                       /*~ clr.w $902314.l */
    QV_AT(0x002D30) qv_clr_at<uint16_t>(rt, 0x901C38);                                       /*~ clr.w $901C38.l */
    QV_AT(0x002D36) QV_RTS(0x002D36);                                                        // rts
    QV_END(master_devtest_words_reset)
}

uint32_t master_devtest_sprite_size(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002F74)
    QV_AT(0x002F74) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100C20));                           /*~ move.w $100C20.l,d0 */
    QV_AT(0x002F7A) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 3));                                // asl.w #3,d0
    QV_AT(0x002F7C) SET_A(0, 0x704000);                                                      /*~ lea $704000.l,a0 */
    QV_AT(0x002F82) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));  /*~ move.w 2(a0,d0.w),d0 */
    QV_AT(0x002F86) SET_DB(1, qv_move<uint8_t>(c, DB(0)));                                   /*~ move.b d0,d1 */
    QV_AT(0x002F88) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));                              /*~ andi.w #$F,d0 */
    QV_AT(0x002F8C) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                                /*~ lsl.w #4,d0 */
    QV_AT(0x002F8E) SET_DW(1, qv_and<uint16_t>(c, 0xF0, DW(1)));                             /*~ andi.w #$F0,d1 */
    QV_AT(0x002F92) qv_wr<uint16_t>(rt, 0x90220A, qv_move<uint16_t>(c, DW(1)));              /*~ move.w d1,$90220A.l */
    QV_AT(0x002F98) qv_cmp<uint16_t>(c, 0x0, DW(1));                                         /*~ cmpi.w #0,d1 */
    QV_AT(0x002F9C) QV_BCC(qv_cond(c, QV_CC_NE), 0x002F9C, 0x002FA6);                        /*~ bne.s $002FA6 */
    QV_AT(0x002F9E) qv_move_at<uint16_t>(rt, 0x90220A, 0x100);                               /*~ move.w #$100,$90220A.l */
    QV_AT(0x002FA6) qv_wr<uint16_t>(rt, 0x90220C, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$90220C.l */
    QV_AT(0x002FAC) qv_cmp<uint16_t>(c, 0x0, DW(0));                                         /*~ cmpi.w #0,d0 */
    QV_AT(0x002FB0) QV_BCC(qv_cond(c, QV_CC_NE), 0x002FB0, 0x002FBA);                        /*~ bne.s $002FBA */
    QV_AT(0x002FB2) qv_move_at<uint16_t>(rt, 0x90220C, 0x100);                               /*~ move.w #$100,$90220C.l */
    QV_AT(0x002FBA) QV_RTS(0x002FBA);                                                        // rts
    QV_END(master_devtest_sprite_size)
}

uint32_t master_devtest_lever_deadzone(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003284)
    // step: analog input 1
    QV_AT(0x003284) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB2));                           /*~ move.w $100AB2.l,d0 */
    QV_AT(0x00328A) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100AB2));                           /*~ move.w $100AB2.l,d1 */
    QV_AT(0x003290) QV_BCC(qv_cond(c, QV_CC_PL), 0x003290, 0x003294);                        /*~ bpl.s $003294 */
    QV_AT(0x003292) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                   /*~ neg.w d1 */
    QV_AT(0x003294) qv_cmp<uint16_t>(c, 0x10, DW(1));                                        /*~ cmpi.w #16,d1 */
    QV_AT(0x003298) QV_BCC(qv_cond(c, QV_CC_CC), 0x003298, 0x00329E);                        /*~ bcc.s $00329E */
    QV_AT(0x00329A) SET_DW(0, qv_move<uint16_t>(c, 0x0));                                    /*~ move.w #0,d0 */
    QV_AT(0x00329E) qv_wr<uint16_t>(rt, 0x10C016, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$10C016.l */
    // step: analog input 2
    QV_AT(0x0032A4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB4));                           /*~ move.w $100AB4.l,d0 */
    QV_AT(0x0032AA) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100AB4));                           /*~ move.w $100AB4.l,d1 */
    QV_AT(0x0032B0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0032B0, 0x0032B4);                        /*~ bpl.s $0032B4 */
    QV_AT(0x0032B2) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                   /*~ neg.w d1 */
    QV_AT(0x0032B4) qv_cmp<uint16_t>(c, 0x10, DW(1));                                        /*~ cmpi.w #16,d1 */
    QV_AT(0x0032B8) QV_BCC(qv_cond(c, QV_CC_CC), 0x0032B8, 0x0032BE);                        /*~ bcc.s $0032BE */
    QV_AT(0x0032BA) SET_DW(0, qv_move<uint16_t>(c, 0x0));                                    /*~ move.w #0,d0 */
    QV_AT(0x0032BE) qv_wr<uint16_t>(rt, 0x10C018, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$10C018.l */
    // step: analog input 3
    QV_AT(0x0032C4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AB6));                           /*~ move.w $100AB6.l,d0 */
    QV_AT(0x0032CA) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100AB6));                           /*~ move.w $100AB6.l,d1 */
    QV_AT(0x0032D0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0032D0, 0x0032D4);                        /*~ bpl.s $0032D4 */
    QV_AT(0x0032D2) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                   /*~ neg.w d1 */
    QV_AT(0x0032D4) qv_cmp<uint16_t>(c, 0x10, DW(1));                                        /*~ cmpi.w #16,d1 */
    QV_AT(0x0032D8) QV_BCC(qv_cond(c, QV_CC_CC), 0x0032D8, 0x0032DE);                        /*~ bcc.s $0032DE */
    QV_AT(0x0032DA) SET_DW(0, qv_move<uint16_t>(c, 0x0));                                    /*~ move.w #0,d0 */
    QV_AT(0x0032DE) qv_wr<uint16_t>(rt, 0x10C01A, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$10C01A.l */
    QV_AT(0x0032E4) QV_RTS(0x0032E4);                                                        // rts
    QV_END(master_devtest_lever_deadzone)
}

uint32_t master_devtest_box_record(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0034C2)
    QV_AT(0x0034C2) SET_A(2, qv_rd<uint32_t>(rt, 0x100824));                                 /*~ movea.l $100824.l,a2 */
    QV_AT(0x0034C8) QV_LIST_ROOM(2, master_list_room::ENTRY_11, 0x003506)
                    qv_move_postinc<uint16_t>(rt, 2, 0x100);                                 /*~ move.w #$100,(a2)+ */
    QV_AT(0x0034CC) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C01C));         /*~ move.w $10C01C.l,(a2)+ */
    QV_AT(0x0034D2) qv_move_postinc<uint16_t>(rt, 2, 0x0);                                   /*~ move.w #0,(a2)+ */
    QV_AT(0x0034D6) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C01E));         /*~ move.w $10C01E.l,(a2)+ */
    QV_AT(0x0034DC) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C022));         /*~ move.w $10C022.l,(a2)+ */
    QV_AT(0x0034E2) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C01E));         /*~ move.w $10C01E.l,(a2)+ */
    QV_AT(0x0034E8) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C024));         /*~ move.w $10C024.l,(a2)+ */
    QV_AT(0x0034EE) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C020));         /*~ move.w $10C020.l,(a2)+ */
    QV_AT(0x0034F4) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C024));         /*~ move.w $10C024.l,(a2)+ */
    QV_AT(0x0034FA) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C020));         /*~ move.w $10C020.l,(a2)+ */
    QV_AT(0x003500) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C022));         /*~ move.w $10C022.l,(a2)+ */
    QV_AT(0x003506) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));                 /*~ move.w #$FFFF,(a2) */
    QV_AT(0x00350A) qv_wr<uint32_t>(rt, 0x100824, qv_move<uint32_t>(c, A(2)));               /*~ move.l a2,$100824.l */
    QV_AT(0x003510) QV_RTS(0x003510);                                                        // rts
    QV_END(master_devtest_box_record)
}

uint32_t master_devtest_calib_start(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003612)
    QV_ROM_AT(0x00360A)                                                                      // ori.b #$12,d0 (ROM table long)
    QV_ROM_AT(0x00360E)                                                                      // ori.b #$32,d0 (ROM table long)
    QV_AT(0x003612) qv_clr_at<uint16_t>(rt, 0x10C02C);                                       /*~ clr.w $10C02C.l */
    QV_AT(0x003618) qv_move_at<uint16_t>(rt, 0x901F18, 0x3);                                 /*~ move.w #3,$901F18.l */
    QV_AT(0x003620) qv_move_at<uint16_t>(rt, 0x10C028, 0x1);                                 /*~ move.w #1,$10C028.l */
    QV_AT(0x003628) qv_move_at<uint16_t>(rt, 0x10C02A, 0x0);                                 /*~ move.w #0,$10C02A.l */
    QV_AT(0x003630) QV_RTS(0x003630);                                                        // rts
    QV_END(master_devtest_calib_start)
}

uint32_t master_devtest_calib_count(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003632)
    QV_AT(0x003632) qv_cmpi_at<uint16_t>(rt, 0x3C, 0x10C02C);                                /*~ cmpi.w #60,$10C02C.l */
    QV_AT(0x00363A) QV_BCC(qv_cond(c, QV_CC_MI), 0x00363A, 0x00364C);                        /*~ bmi.w $00364C */
    QV_AT(0x00363E) qv_move_at<uint16_t>(rt, 0x10C02C, 0x0);                                 /*~ move.w #0,$10C02C.l */
    QV_AT(0x003646) qv_subi_at<uint16_t>(rt, 0x1, 0x901F18);                                 /*~ subq.w #1,$901F18.l */
    QV_AT(0x00364C) qv_tst_at<uint16_t>(rt, 0x901F18);                                       /*~ tst.w $901F18.l */
    QV_AT(0x003652) QV_BCC(qv_cond(c, QV_CC_PL), 0x003652, 0x00365C);                        /*~ bpl.s $00365C */
    QV_AT(0x003654) qv_move_at<uint16_t>(rt, 0x10C02A, 0xFFFF);                              /*~ move.w #$FFFF,$10C02A.l */
    QV_AT(0x00365C) qv_addi_at<uint16_t>(rt, 0x1, 0x10C02C);                                 /*~ addq.w #1,$10C02C.l */
    QV_AT(0x003662) QV_RTS(0x003662);                                                        // rts
    QV_END(master_devtest_calib_count)
}

uint32_t master_calib_save(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003664)
    // step: the analog inputs into NVRAM image bytes 32-35
    QV_AT(0x003664) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00010));                           /*~ move.w $A00010.l,d0 */
    QV_AT(0x00366A) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                             /*~ andi.w #$FF,d0 */
    QV_AT(0x00366E) qv_wr<uint16_t>(rt, 0x180040, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$180040.l */
    QV_AT(0x003674) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00012));                           /*~ move.w $A00012.l,d0 */
    QV_AT(0x00367A) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                             /*~ andi.w #$FF,d0 */
    QV_AT(0x00367E) qv_wr<uint16_t>(rt, 0x180042, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$180042.l */
    QV_AT(0x003684) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00014));                           /*~ move.w $A00014.l,d0 */
    QV_AT(0x00368A) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                             /*~ andi.w #$FF,d0 */
    QV_AT(0x00368E) qv_wr<uint16_t>(rt, 0x180044, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$180044.l */
    QV_AT(0x003694) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00016));                           /*~ move.w $A00016.l,d0 */
    QV_AT(0x00369A) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                             /*~ andi.w #$FF,d0 */
    QV_AT(0x00369E) qv_wr<uint16_t>(rt, 0x180046, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$180046.l */
    // step: wait for the NVRAM (at most 4,999 polls)
    QV_AT(0x0036A4) SET_DW(0, qv_move<uint16_t>(c, 0x1388));                                 /*~ move.w #5000,d0 */
    QV_AT(0x0036A8) SET_DW(0, qv_sub<uint16_t>(c, 0x1, DW(0)));                              /*~ subq.w #1,d0 */
    QV_AT(0x0036AA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0036AA, 0x0036C0);                        /*~ beq.s $0036C0 */
    QV_AT(0x0036AC) qv_move_at<uint16_t>(rt, 0x1E6000, 0x0);                                 /*~ move.w #0,$1E6000.l */
    QV_AT(0x0036B4) qv_btst_at(rt, 0, 0x1E0001);                                             /*~ btst #0,$1E0001.l */
    QV_AT(0x0036BC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0036BC, 0x0036A8);                        /*~ beq.s $0036A8 */
    QV_AT(0x0036BE) QV_GOTO(0x0036BE, 0x0036C8);                                             /*~ bra.s $0036C8 */
    QV_AT(0x0036C0) qv_move_at<uint16_t>(rt, 0x1E6000, 0x0);                                 /*~ move.w #0,$1E6000.l */
    // step: the stored calibration back into shared RAM
    QV_AT(0x0036C8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180040));                           /*~ move.w $180040.l,d0 */
    QV_AT(0x0036CE) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                             /*~ andi.w #$FF,d0 */
    QV_AT(0x0036D2) qv_wr<uint16_t>(rt, 0x9002C0, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$9002C0.l */
    QV_AT(0x0036D8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180042));                           /*~ move.w $180042.l,d0 */
    QV_AT(0x0036DE) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                             /*~ andi.w #$FF,d0 */
    QV_AT(0x0036E2) qv_wr<uint16_t>(rt, 0x9002C2, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$9002C2.l */
    QV_AT(0x0036E8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180044));                           /*~ move.w $180044.l,d0 */
    QV_AT(0x0036EE) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                             /*~ andi.w #$FF,d0 */
    QV_AT(0x0036F2) qv_wr<uint16_t>(rt, 0x9002C4, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$9002C4.l */
    QV_AT(0x0036F8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180046));                           /*~ move.w $180046.l,d0 */
    QV_AT(0x0036FE) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                             /*~ andi.w #$FF,d0 */
    QV_AT(0x003702) qv_wr<uint16_t>(rt, 0x9002C6, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$9002C6.l */
    QV_AT(0x003708) QV_RTS(0x003708);                                                        // rts
    QV_END(master_calib_save)
}

uint32_t master_devtest_quad_grid(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003B30)
    // step: first code, first column and row, list pointer
    QV_AT(0x003B30) SET_DW(0, qv_move<uint16_t>(c, 0x100));                                  /*~ move.w #$100,d0 */
    QV_AT(0x003B34) SET_DW(1, qv_move<uint16_t>(c, 0xFF80));                                 /*~ move.w #-128,d1 */
    QV_AT(0x003B38) SET_DW(2, qv_move<uint16_t>(c, 0xFF80));                                 /*~ move.w #-128,d2 */
    QV_AT(0x003B3C) SET_A(4, qv_rd<uint32_t>(rt, 0x100824));                                 /*~ movea.l $100824.l,a4 */
    QV_AT(0x003B42) SET_DW(7, qv_move<uint16_t>(c, 0x1F));                                   /*~ move.w #31,d7 */
    // step: 32 rows of 16 quads
    QV_AT(0x003B46) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                  /*~ move.w d1,d3 */
    QV_AT(0x003B48) SET_DW(6, qv_move<uint16_t>(c, 0xF));                                    /*~ move.w #15,d6 */
    // step: one quad: type, code, third word, corners (x, y) (x, y+8) (x+16, y+8) (x+16, y)
    QV_AT(0x003B4C) SET_DW(5, qv_move<uint16_t>(c, DW(3)));                                  /*~ move.w d3,d5 */
    QV_AT(0x003B4E) SET_DW(4, qv_move<uint16_t>(c, DW(2)));                                  /*~ move.w d2,d4 */
    QV_AT(0x003B50) QV_LIST_ROOM(4, master_list_room::ENTRY_11, 0x003B78)
                    qv_move_postinc<uint16_t>(rt, 4, 0x100);                                 /*~ move.w #$100,(a4)+ */
    QV_AT(0x003B54) qv_move_postinc<uint16_t>(rt, 4, DW(0));                                 /*~ move.w d0,(a4)+ */
    QV_AT(0x003B56) qv_move_postinc<uint16_t>(rt, 4, qv_rd<uint16_t>(rt, 0x901C38));         /*~ move.w $901C38.l,(a4)+ */
    QV_AT(0x003B5C) qv_move_postinc<uint16_t>(rt, 4, DW(5));                                 /*~ move.w d5,(a4)+ */
    QV_AT(0x003B5E) qv_move_postinc<uint16_t>(rt, 4, DW(4));                                 /*~ move.w d4,(a4)+ */
    QV_AT(0x003B60) SET_DW(4, qv_add<uint16_t>(c, 0x8, DW(4)));                              /*~ addi.w #8,d4 */
    QV_AT(0x003B64) qv_move_postinc<uint16_t>(rt, 4, DW(5));                                 /*~ move.w d5,(a4)+ */
    QV_AT(0x003B66) qv_move_postinc<uint16_t>(rt, 4, DW(4));                                 /*~ move.w d4,(a4)+ */
    QV_AT(0x003B68) SET_DW(5, qv_add<uint16_t>(c, 0x10, DW(5)));                             /*~ addi.w #16,d5 */
    QV_AT(0x003B6C) qv_move_postinc<uint16_t>(rt, 4, DW(5));                                 /*~ move.w d5,(a4)+ */
    QV_AT(0x003B6E) qv_move_postinc<uint16_t>(rt, 4, DW(4));                                 /*~ move.w d4,(a4)+ */
    QV_AT(0x003B70) SET_DW(4, qv_sub<uint16_t>(c, 0x8, DW(4)));                              /*~ subi.w #8,d4 */
    QV_AT(0x003B74) qv_move_postinc<uint16_t>(rt, 4, DW(5));                                 /*~ move.w d5,(a4)+ */
    QV_AT(0x003B76) qv_move_postinc<uint16_t>(rt, 4, DW(4));                                 /*~ move.w d4,(a4)+ */
    QV_AT(0x003B78) SET_DW(0, qv_add<uint16_t>(c, 0x1, DW(0)));                              /*~ addq.w #1,d0 */
    QV_AT(0x003B7A) SET_DW(3, qv_add<uint16_t>(c, 0x10, DW(3)));                             /*~ addi.w #16,d3 */
    QV_AT(0x003B7E) QV_DBCC(QV_CC_F, 6, 0x003B7E, 0x003B4C);                                 /*~ dbf d6,$003B4C */
    QV_AT(0x003B82) SET_DW(2, qv_add<uint16_t>(c, 0x8, DW(2)));                              /*~ addi.w #8,d2 */
    QV_AT(0x003B86) QV_DBCC(QV_CC_F, 7, 0x003B86, 0x003B46);                                 /*~ dbf d7,$003B46 */
    // step: end word, list pointer
    QV_AT(0x003B8A) qv_wr<uint16_t>(rt, A(4), qv_move<uint16_t>(c, 0xFFFF));                 /*~ move.w #$FFFF,(a4) */
    QV_AT(0x003B8E) qv_wr<uint32_t>(rt, 0x100824, qv_move<uint32_t>(c, A(4)));               /*~ move.l a4,$100824.l */
    QV_AT(0x003B94) QV_RTS(0x003B94);                                                        // rts
    QV_END(master_devtest_quad_grid)
}

uint32_t master_devtest_sound_stop(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003804)
    QV_AT(0x003804) qv_btst_at(rt, 4, 0x100A13);                                             /*~ btst #4,$100A13.l */
    QV_AT(0x00380C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00380C, 0x003824);                        /*~ beq.w $003824 */
    QV_AT(0x003810) qv_move_at<uint32_t>(rt, 0xA00820, 0x0);                                 /*~ move.l #0,$A00820.l */
    QV_AT(0x00381A) qv_move_at<uint32_t>(rt, 0xA00420, 0x0);                                 /*~ move.l #0,$A00420.l */
    QV_AT(0x003824) qv_move_at<uint16_t>(rt, 0x10C02E, 0x0);                                 /*~ move.w #0,$10C02E.l */
    QV_AT(0x00382C) QV_RTS(0x00382C);                                                        // rts
    QV_END(master_devtest_sound_stop)
}

uint32_t master_devtest_leave_p5(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00382E)
    QV_AT(0x00382E) qv_btst_at(rt, 4, 0x100A13);                                             /*~ btst #4,$100A13.l */
    QV_AT(0x003836) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003836, 0x003856);                        /*~ beq.w $003856 */
    QV_AT(0x00383A) qv_move_at<uint16_t>(rt, 0x10C02E, 0xFFFF);                              /*~ move.w #$FFFF,$10C02E.l */
    QV_AT(0x003842) qv_move_at<uint32_t>(rt, 0xA00820, 0x0);                                 /*~ move.l #0,$A00820.l */
    QV_AT(0x00384C) qv_move_at<uint32_t>(rt, 0xA00420, 0x0);                                 /*~ move.l #0,$A00420.l */
    QV_AT(0x003856) QV_RTS(0x003856);                                                        // rts
    QV_END(master_devtest_leave_p5)
}

namespace {

const uint32_t master_devtest_words_reset_cases[] = {
    0x002C82, 0x002C8A, 0x002C90, 0x002C96, 0x002C9C, 0x002CA2, 0x002CA8, 0x002CAE, 0x002CB4,
    0x002CBA, 0x002CC0, 0x002CC6, 0x002CCC, 0x002CD2, 0x002CD8, 0x002CDE, 0x002CE4, 0x002CEA,
    0x002CF0, 0x002CF6, 0x002CFC, 0x002D02, 0x002D0A, 0x002D12, 0x002D18, 0x002D1E, 0x002D24,
    0x002D2A, 0x002D30, 0x002D36,
};
const uint32_t master_devtest_sprite_size_cases[] = {
    0x002F74, 0x002F7A, 0x002F7C, 0x002F82, 0x002F86, 0x002F88, 0x002F8C, 0x002F8E, 0x002F92,
    0x002F98, 0x002F9C, 0x002F9E, 0x002FA6, 0x002FAC, 0x002FB0, 0x002FB2, 0x002FBA,
};
const uint32_t master_devtest_lever_deadzone_cases[] = {
    0x003284, 0x00328A, 0x003290, 0x003292, 0x003294, 0x003298, 0x00329A, 0x00329E, 0x0032A4,
    0x0032AA, 0x0032B0, 0x0032B2, 0x0032B4, 0x0032B8, 0x0032BA, 0x0032BE, 0x0032C4, 0x0032CA,
    0x0032D0, 0x0032D2, 0x0032D4, 0x0032D8, 0x0032DA, 0x0032DE, 0x0032E4,
};
const uint32_t master_devtest_box_record_cases[] = {
    0x0034C2, 0x0034C8, 0x0034CC, 0x0034D2, 0x0034D6, 0x0034DC, 0x0034E2, 0x0034E8, 0x0034EE,
    0x0034F4, 0x0034FA, 0x003500, 0x003506, 0x00350A, 0x003510,
};
const uint32_t master_devtest_calib_start_cases[] = {
    0x00360A, 0x00360E, 0x003612, 0x003618, 0x003620, 0x003628, 0x003630,
};
const uint32_t master_devtest_calib_count_cases[] = {
    0x003632, 0x00363A, 0x00363E, 0x003646, 0x00364C, 0x003652, 0x003654, 0x00365C, 0x003662,
};
const uint32_t master_calib_save_cases[] = {
    0x003664, 0x00366A, 0x00366E, 0x003674, 0x00367A, 0x00367E, 0x003684, 0x00368A, 0x00368E,
    0x003694, 0x00369A, 0x00369E, 0x0036A4, 0x0036A8, 0x0036AA, 0x0036AC, 0x0036B4, 0x0036BC,
    0x0036BE, 0x0036C0, 0x0036C8, 0x0036CE, 0x0036D2, 0x0036D8, 0x0036DE, 0x0036E2, 0x0036E8,
    0x0036EE, 0x0036F2, 0x0036F8, 0x0036FE, 0x003702, 0x003708,
};
const uint32_t master_devtest_quad_grid_cases[] = {
    0x003B30, 0x003B34, 0x003B38, 0x003B3C, 0x003B42, 0x003B46, 0x003B48, 0x003B4C, 0x003B4E,
    0x003B50, 0x003B54, 0x003B56, 0x003B5C, 0x003B5E, 0x003B60, 0x003B64, 0x003B66, 0x003B68,
    0x003B6C, 0x003B6E, 0x003B70, 0x003B74, 0x003B76, 0x003B78, 0x003B7A, 0x003B7E, 0x003B82,
    0x003B86, 0x003B8A, 0x003B8E, 0x003B94,
};
const uint32_t master_devtest_sound_stop_cases[] = {
    0x003804, 0x00380C, 0x003810, 0x00381A, 0x003824, 0x00382C,
};
const uint32_t master_devtest_leave_p5_cases[] = {
    0x00382E, 0x003836, 0x00383A, 0x003842, 0x00384C, 0x003856,
};

// The descriptor of one copy of a family body.
template <qv_fn F, const case_list& L>
constexpr qv_fn_desc fam(const char* name) {
    return qv_fn_desc{name, L.at[0], L.at[L.n - 1], L.n, F, L.at, L.n};
}

}  // namespace

extern const qv_fn_desc master_devtest_routines_fns[] = {
    fam<master_devtest_rts<0x002BF4>, rts_cases<0x002BF4>>("master_devtest_rts_a"),
    fam<master_devtest_rts<0x002BF6>, rts_cases<0x002BF6>>("master_devtest_rts_b"),
    {"master_devtest_words_reset", 0x002C82, 0x002D36, 30, master_devtest_words_reset,
     master_devtest_words_reset_cases, std::size(master_devtest_words_reset_cases)},
    fam<master_devtest_leave<leave_p1>, leave_cases<leave_p1>>("master_devtest_leave_p1"),
    {"master_devtest_sprite_size", 0x002F74, 0x002FBA, 17, master_devtest_sprite_size,
     master_devtest_sprite_size_cases, std::size(master_devtest_sprite_size_cases)},
    fam<master_devtest_leave<leave_p2>, leave_cases<leave_p2>>("master_devtest_leave_p2"),
    {"master_devtest_lever_deadzone", 0x003284, 0x0032E4, 25, master_devtest_lever_deadzone,
     master_devtest_lever_deadzone_cases, std::size(master_devtest_lever_deadzone_cases)},
    {"master_devtest_box_record", 0x0034C2, 0x003510, 15, master_devtest_box_record,
     master_devtest_box_record_cases, std::size(master_devtest_box_record_cases)},
    {"master_devtest_calib_start", 0x003612, 0x003630, 7, master_devtest_calib_start,
     master_devtest_calib_start_cases, std::size(master_devtest_calib_start_cases)},
    {"master_devtest_calib_count", 0x003632, 0x003662, 9, master_devtest_calib_count,
     master_devtest_calib_count_cases, std::size(master_devtest_calib_count_cases)},
    {"master_calib_save", 0x003664, 0x003708, 33, master_calib_save,
     master_calib_save_cases, std::size(master_calib_save_cases)},
    {"master_devtest_sound_stop", 0x003804, 0x00382C, 6, master_devtest_sound_stop,
     master_devtest_sound_stop_cases, std::size(master_devtest_sound_stop_cases)},
    {"master_devtest_leave_p5", 0x00382E, 0x003856, 6, master_devtest_leave_p5,
     master_devtest_leave_p5_cases, std::size(master_devtest_leave_p5_cases)},
    fam<master_devtest_sound<sound_a>, sound_cases<sound_a>>("master_devtest_sound_a"),
    fam<master_devtest_sound<sound_b>, sound_cases<sound_b>>("master_devtest_sound_b"),
    fam<master_devtest_rts<0x003880>, rts_cases<0x003880>>("master_devtest_rts_c"),
    fam<master_devtest_step<inc_902246>, step_cases<inc_902246>>("master_devtest_inc_902246"),
    fam<master_devtest_step<dec_902246>, step_cases<dec_902246>>("master_devtest_dec_902246"),
    fam<master_devtest_step<inc_902244>, step_cases<inc_902244>>("master_devtest_inc_902244"),
    fam<master_devtest_step<dec_902244>, step_cases<dec_902244>>("master_devtest_dec_902244"),
    fam<master_devtest_rts<0x003996>, rts_cases<0x003996>>("master_devtest_rts_d"),
    fam<master_devtest_step<inc_901c38>, step_cases<inc_901c38>>("master_devtest_inc_901c38"),
    fam<master_devtest_step<dec_901c38>, step_cases<dec_901c38>>("master_devtest_dec_901c38"),
    fam<master_devtest_wrap<inc_901c3a>, wrap_cases<inc_901c3a>>("master_devtest_inc_901c3a"),
    fam<master_devtest_wrap<dec_901c3a>, wrap_cases<dec_901c3a>>("master_devtest_dec_901c3a"),
    {"master_devtest_quad_grid", 0x003B30, 0x003B94, 31, master_devtest_quad_grid,
     master_devtest_quad_grid_cases, std::size(master_devtest_quad_grid_cases)},
    fam<master_devtest_move<move_diag_back>, move_cases<move_diag_back>>("master_devtest_move_diag_back"),
    fam<master_devtest_move<move_diag_fwd>, move_cases<move_diag_fwd>>("master_devtest_move_diag_fwd"),
    fam<master_devtest_move<move_cross_a>, move_cases<move_cross_a>>("master_devtest_move_cross_a"),
    fam<master_devtest_move<move_cross_b>, move_cases<move_cross_b>>("master_devtest_move_cross_b"),
    fam<master_devtest_rts<0x003D16>, rts_cases<0x003D16>>("master_devtest_rts_e"),
    fam<master_devtest_clamp<dec_901e80>, clamp_cases<dec_901e80>>("master_devtest_dec_901e80"),
    fam<master_devtest_clamp<inc_901e80>, clamp_cases<inc_901e80>>("master_devtest_inc_901e80"),
    fam<master_devtest_clamp<dec_901e84>, clamp_cases<dec_901e84>>("master_devtest_dec_901e84"),
    fam<master_devtest_clamp<inc_901e84>, clamp_cases<inc_901e84>>("master_devtest_inc_901e84"),
    fam<master_devtest_clamp<dec_901e82>, clamp_cases<dec_901e82>>("master_devtest_dec_901e82"),
    fam<master_devtest_clamp<inc_901e82>, clamp_cases<inc_901e82>>("master_devtest_inc_901e82"),
    fam<master_devtest_wrap<inc_100998>, wrap_cases<inc_100998>>("master_devtest_inc_100998"),
};
extern const uint32_t master_devtest_routines_fns_n = std::size(master_devtest_routines_fns);
