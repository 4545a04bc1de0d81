// The game start state and the set-up and ready states of a bout.
//
// master_state_game_start runs one frame when a game begins: it resets the
// game's counters, picks the bout time from a settings word, loads the
// per-arena pointers, places the own vehicle at its start point, saves the
// view words and runs the arena's set-up routine.
//
// master_state_setup_e runs one frame before each bout: it puts back the
// saved view words, places the own vehicle, clears the play words, runs the
// set-up callees and hands over to the ready state (65) with the timer 150.
//
// master_state_ready_c counts that timer down: energies at 130, the ready
// banner with its sound at 90, and at 0 the bout starts (state + 1). A timer
// entered at 0 wraps to 0xffff and the bout starts 65,536 frames later, as
// the program does.
//
// The tables (start points 0x0129ac, arena sound requests 0x0125fc, start
// outputs 0x012bc2, bout times, per-arena longs) are read from ROM at run
// time; the three that lie among this code are also rows of ROM words run
// as code, which nothing calls.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;
constexpr uint32_t master_state_timer = 0x100922;
constexpr uint32_t master_start_points = 0x0129AC;     // ROM, 16-byte entries
constexpr uint32_t master_arena_sounds = 0x0125FC;     // ROM, longs
constexpr uint32_t master_start_outputs = 0x012BC2;    // ROM, 16-byte entries
constexpr uint32_t master_orbit_paths = 0x012234;      // ROM, longs
constexpr uint32_t master_bout_times_a = 0x012254;     // ROM, words (mode non-zero)
constexpr uint32_t master_bout_times_b = 0x012260;     // ROM, words (mode zero)
constexpr uint32_t master_stage_arena = 0x901D80;
constexpr uint32_t master_cabinet_number = 0x900204;
constexpr uint32_t master_play_mode = 0x902010;
constexpr uint32_t master_bout_time = 0x10C906;
constexpr uint32_t master_own_energy = 0x901D02;

// move.w #v,abs.l / clr.w abs.l
inline void mv(qv_rt& rt, uint32_t a, uint16_t v) { qv_move_at<uint16_t>(rt, a, v); }
inline void clr(qv_rt& rt, uint32_t a) { qv_clr_at<uint16_t>(rt, a); }
// move.w d(a0,d0.w),abs.l
inline void tab_w(qv_rt& rt, qv_cpu& c, uint8_t d, uint32_t to) {
    qv_wr<uint16_t>(rt, to, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(qv_a(c, 0), d, qv_d(c, 0), true))));
}
// move.l d(a0,d0.w),abs.l
inline void tab_l(qv_rt& rt, qv_cpu& c, uint32_t to) {
    qv_wr<uint32_t>(rt, to, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(qv_a(c, 0), 0, qv_d(c, 0), true))));
}

}  // namespace

uint32_t master_state_game_start(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012042)
    // step: slave command and the game's counters
    QV_AT(0x012042) mv(rt, 0x900000, 3);                         /*~ move.w #3,$900000.l */
    QV_AT(0x01204A) mv(rt, 0x900002, 0);                         /*~ move.w #0,$900002.l */
    QV_AT(0x012052) mv(rt, 0x902012, 1);                         /*~ move.w #1,$902012.l */
    QV_AT(0x01205A) mv(rt, 0x901C24, 0xFFFF);                    /*~ move.w #$FFFF,$901C24.l */
    QV_AT(0x012062) mv(rt, 0x906900, 0xFFFF);                    /*~ move.w #$FFFF,$906900.l */
    QV_AT(0x01206A) mv(rt, 0x10C946, 0);                         /*~ move.w #0,$10C946.l */
    QV_AT(0x012072) mv(rt, 0x901D20, 0);                         /*~ move.w #0,$901D20.l */
    QV_AT(0x01207A) mv(rt, 0x901D22, 0);                         /*~ move.w #0,$901D22.l */
    QV_AT(0x012082) mv(rt, 0x901D24, 0);                         /*~ move.w #0,$901D24.l */
    QV_AT(0x01208A) mv(rt, 0x10C8FE, 0);                         /*~ move.w #0,$10C8FE.l */
    QV_AT(0x012092) qv_copy_at<uint16_t>(rt, 0x100832, 0x100924);  /*~ move.w $100832.l,$100924.l */
    QV_AT(0x01209C) mv(rt, 0x901EA0, 0);                         /*~ move.w #0,$901EA0.l */
    QV_AT(0x0120A4) mv(rt, 0x100060, 0);                         /*~ move.w #0,$100060.l */
    QV_AT(0x0120AC) mv(rt, 0x100FF0, 0);                         /*~ move.w #0,$100FF0.l */
    QV_AT(0x0120B4) mv(rt, 0x901BC4, 0);                         /*~ move.w #0,$901BC4.l */
    // step: the gate 0x901c2a
    QV_AT(0x0120BC) qv_tst_at<uint16_t>(rt, 0x901C2A);           /*~ tst.w $901C2A.l */
    QV_AT(0x0120C2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0120C2, 0x0120CC);  /*~ bne.s $0120CC */
    QV_AT(0x0120C4) mv(rt, 0x10082A, 1);                         /*~ move.w #1,$10082A.l */
    // step: the orbit path of the arena
    QV_AT(0x0120CC) SET_A(0, master_orbit_paths);                /*~ lea $12234(pc),a0 */
    QV_AT(0x0120D0) ;                                            /*~ nop */
    QV_AT(0x0120D2) SET_DW(0, qv_load_at<uint16_t>(rt, master_stage_arena));  /*~ move.w $901D80.l,d0 */
    QV_AT(0x0120D8) tab_l(rt, c, 0x100950);                      /*~ move.l 0(a0,d0.w),$100950.l */
    // step: the bout time by the mode word
    QV_AT(0x0120E0) qv_tst_at<uint16_t>(rt, master_play_mode);   /*~ tst.w $902010.l */
    QV_AT(0x0120E6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0120E6, 0x012108);  /*~ beq.s $012108 */
    QV_AT(0x0120E8) mv(rt, 0x100906, 3);                         /*~ move.w #3,$100906.l */
    QV_AT(0x0120F0) SET_A(0, master_bout_times_a);               /*~ lea $12254(pc),a0 */
    QV_AT(0x0120F4) ;                                            /*~ nop */
    QV_AT(0x0120F6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x9002A8));  /*~ move.w $9002A8.l,d0 */
    QV_AT(0x0120FC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));    /*~ add.w d0,d0 */
    QV_AT(0x0120FE) tab_w(rt, c, 0, master_bout_time);           /*~ move.w 0(a0,d0.w),$10C906.l */
    QV_AT(0x012106) QV_GOTO(0x012106, 0x01211E);                 /*~ bra.s $01211E */
    QV_AT(0x012108) SET_A(0, master_bout_times_b);               /*~ lea $12260(pc),a0 */
    QV_AT(0x01210C) ;                                            /*~ nop */
    QV_AT(0x01210E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x9002A6));  /*~ move.w $9002A6.l,d0 */
    QV_AT(0x012114) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));    /*~ add.w d0,d0 */
    QV_AT(0x012116) tab_w(rt, c, 0, master_bout_time);           /*~ move.w 0(a0,d0.w),$10C906.l */
    // step: play words and the saved view words
    QV_AT(0x01211E) qv_clr_at<uint8_t>(rt, 0x10C904);            /*~ clr.b $10C904.l */
    QV_AT(0x012124) mv(rt, 0x100934, 0);                         /*~ move.w #0,$100934.l */
    QV_AT(0x01212C) qv_move_at<uint32_t>(rt, 0x104406, 128);     /*~ move.l #128,$104406.l */
    QV_AT(0x012136) qv_copy_at<uint16_t>(rt, 0x901F08, 0x10C922);  /*~ move.w $901F08.l,$10C922.l */
    QV_AT(0x012140) qv_copy_at<uint16_t>(rt, 0x901E84, 0x10C924);  /*~ move.w $901E84.l,$10C924.l */
    QV_AT(0x01214A) qv_copy_at<uint16_t>(rt, 0x901E80, 0x10C926);  /*~ move.w $901E80.l,$10C926.l */
    QV_AT(0x012154) qv_copy_at<uint16_t>(rt, 0x901E82, 0x10C928);  /*~ move.w $901E82.l,$10C928.l */
    // step: the next state
    QV_AT(0x01215E) mv(rt, master_state_timer, 30);              /*~ move.w #30,$100922.l */
    QV_AT(0x012166) qv_addi_at<uint16_t>(rt, 1, master_state);   /*~ addq.w #1,$100900.l */
    QV_AT(0x01216C) mv(rt, 0x100870, 6);                         /*~ move.w #6,$100870.l */
    // step: the start point
    QV_AT(0x012174) SET_A(0, master_start_points);               /*~ lea $129AC(pc),a0 */
    QV_AT(0x012178) ;                                            /*~ nop */
    QV_AT(0x01217A) SET_DW(0, qv_load_at<uint16_t>(rt, master_cabinet_number));  /*~ move.w $900204.l,d0 */
    QV_AT(0x012180) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));   /*~ lsl.w #4,d0 */
    QV_AT(0x012182) SET_DW(1, qv_load_at<uint16_t>(rt, master_stage_arena));  /*~ move.w $901D80.l,d1 */
    QV_AT(0x012188) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));   /*~ lsl.w #3,d1 */
    QV_AT(0x01218A) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));  /*~ add.w d1,d0 */
    QV_AT(0x01218C) tab_w(rt, c, 0, 0x100100);                   /*~ move.w 0(a0,d0.w),$100100.l */
    QV_AT(0x012194) tab_w(rt, c, 2, 0x100102);                   /*~ move.w 2(a0,d0.w),$100102.l */
    QV_AT(0x01219C) mv(rt, 0x100104, 0xFFB5);                    /*~ move.w #-75,$100104.l */
    QV_AT(0x0121A4) tab_w(rt, c, 4, 0x100106);                   /*~ move.w 4(a0,d0.w),$100106.l */
    QV_AT(0x0121AC) tab_w(rt, c, 4, 0x100B02);                   /*~ move.w 4(a0,d0.w),$100B02.l */
    QV_AT(0x0121B4) mv(rt, 0x100108, 0);                         /*~ move.w #0,$100108.l */
    QV_AT(0x0121BC) mv(rt, 0x100B00, 0);                         /*~ move.w #0,$100B00.l */
    QV_AT(0x0121C4) mv(rt, 0x10010A, 0);                         /*~ move.w #0,$10010A.l */
    QV_AT(0x0121CC) mv(rt, 0x100B04, 0);                         /*~ move.w #0,$100B04.l */
    // step: per-arena longs
    QV_AT(0x0121D4) SET_DW(0, qv_load_at<uint16_t>(rt, master_stage_arena));  /*~ move.w $901D80.l,d0 */
    QV_AT(0x0121DA) SET_A(0, 0x035724);                          /*~ lea $35724.l,a0 */
    QV_AT(0x0121E0) tab_l(rt, c, 0x100918);                      /*~ move.l 0(a0,d0.w),$100918.l */
    QV_AT(0x0121E8) SET_A(0, 0x035A64);                          /*~ lea $35A64.l,a0 */
    QV_AT(0x0121EE) tab_l(rt, c, 0x10091C);                      /*~ move.l 0(a0,d0.w),$10091C.l */
    QV_AT(0x0121F6) SET_A(0, 0x00BD20);                          /*~ lea $BD20.l,a0 */
    QV_AT(0x0121FC) tab_l(rt, c, 0x100910);                      /*~ move.l 0(a0,d0.w),$100910.l */
    QV_AT(0x012204) SET_A(0, 0x00BD40);                          /*~ lea $BD40.l,a0 */
    QV_AT(0x01220A) tab_l(rt, c, 0x100914);                      /*~ move.l 0(a0,d0.w),$100914.l */
    // step: kind index of the other vehicle's record
    QV_AT(0x012212) SET_A(2, 0x904000);                          /*~ lea $904000.l,a2 */
    QV_AT(0x012218) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));  /*~ move.w $900216.l,d4 */
    QV_AT(0x01221E) qv_wr<uint16_t>(rt, 0x10380A,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true))));
                                                                 /*~ move.w 38(a2,d4.w),$10380A.l */
    // step: the arena's set-up routine and the game-start tally
    QV_AT(0x012226) QV_JSR(0x012226, 0x01222C, 0x02F5AC);        /*~ jsr $2F5AC.l */
    QV_AT(0x01222C) QV_JSR(0x01222C, 0x012232, 0x002730);        /*~ jsr $2730.l */
    QV_AT(0x012232) QV_RTS(0x012232);                            // rts
    QV_END(master_state_game_start)
}

uint32_t master_state_setup_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01261C)
    // step: slave command and the slave's time
    QV_AT(0x01261C) mv(rt, 0x900000, 3);                         /*~ move.w #3,$900000.l */
    QV_AT(0x012624) mv(rt, 0x900002, 1);                         /*~ move.w #1,$900002.l */
    QV_AT(0x01262C) mv(rt, 0x901C00, 0);                         /*~ move.w #0,$901C00.l */
    QV_AT(0x012634) mv(rt, 0x901902, 0xFFFF);                    /*~ move.w #$FFFF,$901902.l */
    QV_AT(0x01263C) qv_copy_at<uint16_t>(rt, master_bout_time, 0x901900);  /*~ move.w $10C906.l,$901900.l */
    // step: vehicle words published by the main loop
    QV_AT(0x012646) mv(rt, 0x100870, 6);                         /*~ move.w #6,$100870.l */
    QV_AT(0x01264E) mv(rt, 0x100872, 0);                         /*~ move.w #0,$100872.l */
    QV_AT(0x012656) mv(rt, 0x100874, 0);                         /*~ move.w #0,$100874.l */
    QV_AT(0x01265E) mv(rt, 0x100876, 0);                         /*~ move.w #0,$100876.l */
    QV_AT(0x012666) mv(rt, 0x100878, 0);                         /*~ move.w #0,$100878.l */
    // step: the arena's sound request
    QV_AT(0x01266E) SET_A(0, master_arena_sounds);               /*~ lea $125FC(pc),a0 */
    QV_AT(0x012672) SET_DW(0, qv_load_at<uint16_t>(rt, master_stage_arena));  /*~ move.w $901D80.l,d0 */
    QV_AT(0x012678) tab_l(rt, c, 0xA00420);                      /*~ move.l 0(a0,d0.w),$A00420.l */
    // step: the saved view words, view offsets
    QV_AT(0x012680) qv_copy_at<uint16_t>(rt, 0x10C922, 0x901F08);  /*~ move.w $10C922.l,$901F08.l */
    QV_AT(0x01268A) qv_copy_at<uint16_t>(rt, 0x10C924, 0x901E84);  /*~ move.w $10C924.l,$901E84.l */
    QV_AT(0x012694) qv_copy_at<uint16_t>(rt, 0x10C926, 0x901E80);  /*~ move.w $10C926.l,$901E80.l */
    QV_AT(0x01269E) qv_copy_at<uint16_t>(rt, 0x10C928, 0x901E82);  /*~ move.w $10C928.l,$901E82.l */
    QV_AT(0x0126A8) mv(rt, 0x100970, 0);                         /*~ move.w #0,$100970.l */
    QV_AT(0x0126B0) mv(rt, 0x100972, 0);                         /*~ move.w #0,$100972.l */
    QV_AT(0x0126B8) mv(rt, 0x100974, 0);                         /*~ move.w #0,$100974.l */
    QV_AT(0x0126C0) mv(rt, 0x100976, 0);                         /*~ move.w #0,$100976.l */
    // step: the start point
    QV_AT(0x0126C8) SET_A(0, master_start_points);               /*~ lea $129AC(pc),a0 */
    QV_AT(0x0126CC) ;                                            /*~ nop */
    QV_AT(0x0126CE) SET_DW(0, qv_load_at<uint16_t>(rt, master_cabinet_number));  /*~ move.w $900204.l,d0 */
    QV_AT(0x0126D4) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));   /*~ lsl.w #4,d0 */
    QV_AT(0x0126D6) SET_DW(1, qv_load_at<uint16_t>(rt, master_stage_arena));  /*~ move.w $901D80.l,d1 */
    QV_AT(0x0126DC) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));   /*~ lsl.w #3,d1 */
    QV_AT(0x0126DE) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));  /*~ add.w d1,d0 */
    QV_AT(0x0126E0) tab_w(rt, c, 0, 0x100100);                   /*~ move.w 0(a0,d0.w),$100100.l */
    QV_AT(0x0126E8) tab_w(rt, c, 2, 0x100102);                   /*~ move.w 2(a0,d0.w),$100102.l */
    QV_AT(0x0126F0) mv(rt, 0x100104, 0xFFB5);                    /*~ move.w #-75,$100104.l */
    QV_AT(0x0126F8) mv(rt, 0x100288, 0);                         /*~ move.w #0,$100288.l */
    QV_AT(0x012700) tab_w(rt, c, 4, 0x100106);                   /*~ move.w 4(a0,d0.w),$100106.l */
    QV_AT(0x012708) tab_w(rt, c, 4, 0x100B02);                   /*~ move.w 4(a0,d0.w),$100B02.l */
    QV_AT(0x012710) tab_w(rt, c, 4, 0x100112);                   /*~ move.w 4(a0,d0.w),$100112.l */
    QV_AT(0x012718) mv(rt, 0x100108, 0);                         /*~ move.w #0,$100108.l */
    QV_AT(0x012720) mv(rt, 0x10010A, 0);                         /*~ move.w #0,$10010A.l */
    QV_AT(0x012728) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901E84));  /*~ move.w $901E84.l,d0 */
    QV_AT(0x01272E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));       /*~ neg.w d0 */
    QV_AT(0x012730) qv_wr<uint16_t>(rt, 0x100B00, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100B00.l */
    // step: camera, tilt and motion words
    QV_AT(0x012736) clr(rt, 0x100B04);                           /*~ clr.w $100B04.l */
    QV_AT(0x01273C) clr(rt, 0x100282);                           /*~ clr.w $100282.l */
    QV_AT(0x012742) mv(rt, 0x100284, 0);                         /*~ move.w #0,$100284.l */
    QV_AT(0x01274A) mv(rt, 0x100220, 0);                         /*~ move.w #0,$100220.l */
    QV_AT(0x012752) mv(rt, 0x100110, 0);                         /*~ move.w #0,$100110.l */
    QV_AT(0x01275A) mv(rt, 0x100140, 0);                         /*~ move.w #0,$100140.l */
    QV_AT(0x012762) mv(rt, 0x101904, 0);                         /*~ move.w #0,$101904.l */
    QV_AT(0x01276A) mv(rt, 0x101A00, 0);                         /*~ move.w #0,$101A00.l */
    QV_AT(0x012772) mv(rt, 0x101A02, 0);                         /*~ move.w #0,$101A02.l */
    QV_AT(0x01277A) clr(rt, 0x101A04);                           /*~ clr.w $101A04.l */
    // step: arena parameters
    QV_AT(0x012780) QV_JSR(0x012780, 0x012784, 0x014382);        /*~ bsr.w $014382 */
    // step: items, only while the mode word is zero
    QV_AT(0x012784) qv_tst_at<uint16_t>(rt, master_play_mode);   /*~ tst.w $902010.l */
    QV_AT(0x01278A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01278A, 0x0127A4);  /*~ bne.s $0127A4 */
    QV_AT(0x01278C) mv(rt, 0x103B1E, 6);                         /*~ move.w #6,$103B1E.l */
    QV_AT(0x012794) mv(rt, 0x901D50, 8);                         /*~ move.w #8,$901D50.l */
    QV_AT(0x01279C) mv(rt, 0x103B00, 8);                         /*~ move.w #8,$103B00.l */
    // step: play words
    QV_AT(0x0127A4) mv(rt, 0x900212, 0);                         /*~ move.w #0,$900212.l */
    QV_AT(0x0127AC) mv(rt, 0x1009D4, 0);                         /*~ move.w #0,$1009D4.l */
    QV_AT(0x0127B4) mv(rt, 0x1009D2, 8);                         /*~ move.w #8,$1009D2.l */
    QV_AT(0x0127BC) mv(rt, 0x1009A0, 0);                         /*~ move.w #0,$1009A0.l */
    QV_AT(0x0127C4) mv(rt, 0x1009A2, 0);                         /*~ move.w #0,$1009A2.l */
    QV_AT(0x0127CC) mv(rt, 0x1009A4, 0);                         /*~ move.w #0,$1009A4.l */
    QV_AT(0x0127D4) mv(rt, 0x901D06, 0x1000);                    /*~ move.w #$1000,$901D06.l */
    QV_AT(0x0127DC) mv(rt, 0x1009C4, 0);                         /*~ move.w #0,$1009C4.l */
    QV_AT(0x0127E4) mv(rt, 0x100984, 0);                         /*~ move.w #0,$100984.l */
    QV_AT(0x0127EC) qv_wr<uint8_t>(rt, 0x901C20, qv_scc(c, QV_CC_T));  /*~ st.b $901C20.l */
    // step: the set-up callees
    QV_AT(0x0127F2) QV_JSR(0x0127F2, 0x0127F8, 0x02A460);        /*~ jsr $2A460.l */
    QV_AT(0x0127F8) QV_JSR(0x0127F8, 0x0127FE, 0x02AD72);        /*~ jsr $2AD72.l */
    QV_AT(0x0127FE) QV_JSR(0x0127FE, 0x012804, 0x02810A);        /*~ jsr $2810A.l */
    QV_AT(0x012804) QV_JSR(0x012804, 0x01280A, 0x026010);        /*~ jsr $26010.l */
    QV_AT(0x01280A) QV_JSR(0x01280A, 0x012810, 0x0167B0);        /*~ jsr $167B0.l */
    QV_AT(0x012810) QV_JSR(0x012810, 0x012816, 0x02B9A2);        /*~ jsr $2B9A2.l */
    QV_AT(0x012816) QV_JSR(0x012816, 0x01281C, 0x02B0D4);        /*~ jsr $2B0D4.l */
    QV_AT(0x01281C) QV_JSR(0x01281C, 0x012822, 0x02F800);        /*~ jsr $2F800.l */
    QV_AT(0x012822) QV_JSR(0x012822, 0x012828, 0x03038A);        /*~ jsr $3038A.l */
    // step: shots, hits, bonus and HUD words
    QV_AT(0x012828) mv(rt, 0x103B0A, 0);                         /*~ move.w #0,$103B0A.l */
    QV_AT(0x012830) SET_A(0, 0x103A00);                          /*~ lea $103A00.l,a0 */
    QV_AT(0x012836) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, 0));  /*~ move.w #0,6(a0) */
    QV_AT(0x01283C) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));      /*~ move.w #0,(a0) */
    QV_AT(0x012840) SET_A(0, 0x103A20);                          /*~ lea $103A20.l,a0 */
    QV_AT(0x012846) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, 0));  /*~ move.w #0,6(a0) */
    QV_AT(0x01284C) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));      /*~ move.w #0,(a0) */
    QV_AT(0x012850) mv(rt, 0x103B20, 0);                         /*~ move.w #0,$103B20.l */
    QV_AT(0x012858) mv(rt, 0x104504, 0);                         /*~ move.w #0,$104504.l */
    QV_AT(0x012860) mv(rt, 0x104500, 0);                         /*~ move.w #0,$104500.l */
    QV_AT(0x012868) mv(rt, 0x104502, 0);                         /*~ move.w #0,$104502.l */
    QV_AT(0x012870) mv(rt, 0x1009DC, 0);                         /*~ move.w #0,$1009DC.l */
    QV_AT(0x012878) mv(rt, 0x1009DE, 0);                         /*~ move.w #0,$1009DE.l */
    QV_AT(0x012880) mv(rt, 0x906400, 0);                         /*~ move.w #0,$906400.l */
    QV_AT(0x012888) mv(rt, 0x10440A, 0);                         /*~ move.w #0,$10440A.l */
    QV_AT(0x012890) mv(rt, 0x901D60, 0);                         /*~ move.w #0,$901D60.l */
    QV_AT(0x012898) mv(rt, 0x901D64, 0);                         /*~ move.w #0,$901D64.l */
    QV_AT(0x0128A0) mv(rt, 0x901D66, 0);                         /*~ move.w #0,$901D66.l */
    QV_AT(0x0128A8) mv(rt, 0x901D68, 0);                         /*~ move.w #0,$901D68.l */
    QV_AT(0x0128B0) mv(rt, 0x10099A, 0);                         /*~ move.w #0,$10099A.l */
    // step: HUD modes and sound counters
    QV_AT(0x0128B8) mv(rt, 0x901D62, 1);                         /*~ move.w #1,$901D62.l */
    QV_AT(0x0128C0) clr(rt, 0x900F80);                           /*~ clr.w $900F80.l */
    QV_AT(0x0128C6) clr(rt, 0x900F8C);                           /*~ clr.w $900F8C.l */
    QV_AT(0x0128CC) clr(rt, 0x901D74);                           /*~ clr.w $901D74.l */
    QV_AT(0x0128D2) clr(rt, 0x10C932);                           /*~ clr.w $10C932.l */
    QV_AT(0x0128D8) mv(rt, 0x102100, 0);                         /*~ move.w #0,$102100.l */
    QV_AT(0x0128E0) mv(rt, 0x102102, 0);                         /*~ move.w #0,$102102.l */
    QV_AT(0x0128E8) mv(rt, 0x102104, 0);                         /*~ move.w #0,$102104.l */
    QV_AT(0x0128F0) mv(rt, 0x102300, 0);                         /*~ move.w #0,$102300.l */
    QV_AT(0x0128F8) mv(rt, 0x102302, 0);                         /*~ move.w #0,$102302.l */
    QV_AT(0x012900) mv(rt, 0x102304, 0);                         /*~ move.w #0,$102304.l */
    QV_AT(0x012908) mv(rt, 0x102306, 0);                         /*~ move.w #0,$102306.l */
    QV_AT(0x012910) mv(rt, 0x10C916, 0);                         /*~ move.w #0,$10C916.l */
    QV_AT(0x012918) mv(rt, 0x10C92A, 5);                         /*~ move.w #5,$10C92A.l */
    QV_AT(0x012920) qv_addi_at<uint16_t>(rt, 1, 0x901C24);       /*~ addq.w #1,$901C24.l */
    // step: bout state
    QV_AT(0x012926) mv(rt, 0x100960, 0);                         /*~ move.w #0,$100960.l */
    QV_AT(0x01292E) mv(rt, 0x100962, 0);                         /*~ move.w #0,$100962.l */
    QV_AT(0x012936) mv(rt, 0x100964, 1);                         /*~ move.w #1,$100964.l */
    QV_AT(0x01293E) qv_clr_at<uint8_t>(rt, 0x10C902);            /*~ clr.b $10C902.l */
    QV_AT(0x012944) mv(rt, 0x901D72, 0);                         /*~ move.w #0,$901D72.l */
    QV_AT(0x01294C) mv(rt, 0x10C900, 0);                         /*~ move.w #0,$10C900.l */
    QV_AT(0x012954) mv(rt, 0x10090C, 0);                         /*~ move.w #0,$10090C.l */
    QV_AT(0x01295C) mv(rt, 0x10C934, 0);                         /*~ move.w #0,$10C934.l */
    QV_AT(0x012964) mv(rt, 0x1009F0, 0);                         /*~ move.w #0,$1009F0.l */
    // step: the ready state and its timer
    QV_AT(0x01296C) mv(rt, master_state, 65);                    /*~ move.w #65,$100900.l */
    QV_AT(0x012974) mv(rt, master_state_timer, 150);             /*~ move.w #150,$100922.l */
    // step: the view around the waiting vehicle
    QV_AT(0x01297C) QV_JSR(0x01297C, 0x012982, 0x00B6D0);        /*~ jsr $B6D0.l */
    QV_AT(0x012982) QV_JSR(0x012982, 0x012988, 0x02EEEE);        /*~ jsr $2EEEE.l */
    QV_AT(0x012988) QV_JSR(0x012988, 0x01298E, 0x02F134);        /*~ jsr $2F134.l */
    QV_AT(0x01298E) QV_JSR(0x01298E, 0x012994, 0x0303A6);        /*~ jsr $303A6.l */
    QV_AT(0x012994) QV_JSR(0x012994, 0x01299A, 0x032B96);        /*~ jsr $32B96.l */
    QV_AT(0x01299A) QV_JSR(0x01299A, 0x0129A0, 0x02BF5E);        /*~ jsr $2BF5E.l */
    QV_AT(0x0129A0) QV_JSR(0x0129A0, 0x0129A6, 0x02EE4C);        /*~ jsr $2EE4C.l */
    QV_AT(0x0129A6) QV_JSR(0x0129A6, 0x0129AA, 0x014922);        /*~ bsr.w $014922 */
    QV_AT(0x0129AA) QV_RTS(0x0129AA);                            // rts
    QV_END(master_state_setup_e)
}

uint32_t master_state_ready_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012AAC)
    // step: the starting energies at 130
    QV_AT(0x012AAC) qv_cmpi_at<uint16_t>(rt, 130, master_state_timer);  /*~ cmpi.w #130,$100922.l */
    QV_AT(0x012AB4) QV_BCC(qv_cond(c, QV_CC_NE), 0x012AB4, 0x012AD0);  /*~ bne.s $012AD0 */
    QV_AT(0x012AB6) mv(rt, 0x901F42, 1);                         /*~ move.w #1,$901F42.l */
    QV_AT(0x012ABE) mv(rt, 0x901D04, 0x1000);                    /*~ move.w #$1000,$901D04.l */
    QV_AT(0x012AC6) qv_copy_at<uint16_t>(rt, 0x100940, master_own_energy);  /*~ move.w $100940.l,$901D02.l */
    // step: the ready banner and its sound at 90
    QV_AT(0x012AD0) qv_cmpi_at<uint16_t>(rt, 90, master_state_timer);  /*~ cmpi.w #90,$100922.l */
    QV_AT(0x012AD8) QV_BCC(qv_cond(c, QV_CC_NE), 0x012AD8, 0x012AEC);  /*~ bne.s $012AEC */
    QV_AT(0x012ADA) mv(rt, 0x901C00, 1);                         /*~ move.w #1,$901C00.l */
    QV_AT(0x012AE2) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00200040);  /*~ move.l #$00200040,$A0043C.l */
    // step: count down; at zero the bout starts
    QV_AT(0x012AEC) qv_subi_at<uint16_t>(rt, 1, master_state_timer);  /*~ subq.w #1,$100922.l */
    QV_AT(0x012AF2) QV_BCC(qv_cond(c, QV_CC_NE), 0x012AF2, 0x012B74);  /*~ bne.w $012B74 */
    QV_AT(0x012AF6) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00210040);  /*~ move.l #$00210040,$A0043C.l */
    QV_AT(0x012B00) mv(rt, 0x100870, 14);                        /*~ move.w #14,$100870.l */
    QV_AT(0x012B08) mv(rt, 0x901902, 0);                         /*~ move.w #0,$901902.l */
    QV_AT(0x012B10) qv_addi_at<uint16_t>(rt, 1, master_state);   /*~ addq.w #1,$100900.l */
    QV_AT(0x012B16) mv(rt, 0xA00A00, 0x40);                      /*~ move.w #$40,$A00A00.l */
    QV_AT(0x012B1E) mv(rt, 0xA00A02, 0x40);                      /*~ move.w #$40,$A00A02.l */
    QV_AT(0x012B26) mv(rt, 0xA00A04, 0);                         /*~ move.w #0,$A00A04.l */
    QV_AT(0x012B2E) mv(rt, 0x102200, 0x40);                      /*~ move.w #$40,$102200.l */
    QV_AT(0x012B36) SET_A(0, master_start_outputs);              /*~ lea $12BC2(pc),a0 */
    QV_AT(0x012B3A) ;                                            /*~ nop */
    QV_AT(0x012B3C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));  /*~ move.w $900210.l,d0 */
    QV_AT(0x012B42) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));   /*~ lsl.w #4,d0 */
    QV_AT(0x012B44) tab_w(rt, c, 0, 0x102202);                   /*~ move.w 0(a0,d0.w),$102202.l */
    QV_AT(0x012B4C) tab_w(rt, c, 0, 0x102220);                   /*~ move.w 0(a0,d0.w),$102220.l */
    QV_AT(0x012B54) tab_w(rt, c, 2, 0x102222);                   /*~ move.w 2(a0,d0.w),$102222.l */
    QV_AT(0x012B5C) tab_w(rt, c, 4, 0x102224);                   /*~ move.w 4(a0,d0.w),$102224.l */
    QV_AT(0x012B64) tab_w(rt, c, 6, 0x102226);                   /*~ move.w 6(a0,d0.w),$102226.l */
    QV_AT(0x012B6C) tab_w(rt, c, 8, 0xA00A08);                   /*~ move.w 8(a0,d0.w),$A00A08.l */
    // step: the view around the waiting vehicle
    QV_AT(0x012B74) QV_JSR(0x012B74, 0x012B7A, 0x00B6D0);        /*~ jsr $B6D0.l */
    QV_AT(0x012B7A) QV_JSR(0x012B7A, 0x012B80, 0x02EEEE);        /*~ jsr $2EEEE.l */
    QV_AT(0x012B80) QV_JSR(0x012B80, 0x012B86, 0x02F134);        /*~ jsr $2F134.l */
    QV_AT(0x012B86) QV_JSR(0x012B86, 0x012B8C, 0x0303A6);        /*~ jsr $303A6.l */
    QV_AT(0x012B8C) QV_JSR(0x012B8C, 0x012B92, 0x032B96);        /*~ jsr $32B96.l */
    QV_AT(0x012B92) qv_cmpi_at<uint16_t>(rt, 146, master_state_timer);  /*~ cmpi.w #146,$100922.l */
    QV_AT(0x012B9A) QV_BCC(qv_cond(c, QV_CC_CC), 0x012B9A, 0x012BA4);  /*~ bcc.w $012BA4 */
    QV_AT(0x012B9E) QV_JSR(0x012B9E, 0x012BA4, 0x02B9AA);        /*~ jsr $2B9AA.l */
    QV_AT(0x012BA4) QV_JSR(0x012BA4, 0x012BAA, 0x02BF5E);        /*~ jsr $2BF5E.l */
    QV_AT(0x012BAA) QV_JSR(0x012BAA, 0x012BB0, 0x02EE4C);        /*~ jsr $2EE4C.l */
    QV_AT(0x012BB0) QV_JSR(0x012BB0, 0x012BB6, 0x02EBFA);        /*~ jsr $2EBFA.l */
    QV_AT(0x012BB6) QV_JSR(0x012BB6, 0x012BBC, 0x003CC6);        /*~ jsr $3CC6.l */
    QV_AT(0x012BBC) QV_JSR(0x012BBC, 0x012BC0, 0x0148A6);        /*~ bsr.w $0148A6 */
    QV_AT(0x012BC0) QV_RTS(0x012BC0);                            // rts
    QV_END(master_state_ready_c)
}

namespace {

// ROM tables among this code, held as rows of ROM words run as code.
constexpr x68_stretch rows[] = {
    x68_row(0x0125FC, 0x0125FC, 0x012614, 7, X68_FALLS_OFF, 0x012618),   // arena sound requests
    // start points, head (its last instruction rewrites the long at 0x000010, a dropped ROM write)
    x68_row(0x0129AC, 0x0129AC, 0x0129B4, 4, X68_FALLS_OFF, 0x0129B8),
    x68_row(0x012BC2, 0x012BC2, 0x012BC6, 3, X68_FALLS_OFF, 0x012BC8),   // start outputs, head
};
template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvm_rt, rows, I>(name);
}

const uint32_t master_state_game_start_cases[] = {
    0x012042, 0x01204A, 0x012052, 0x01205A, 0x012062, 0x01206A, 0x012072, 0x01207A, 0x012082,
    0x01208A, 0x012092, 0x01209C, 0x0120A4, 0x0120AC, 0x0120B4, 0x0120BC, 0x0120C2, 0x0120C4,
    0x0120CC, 0x0120D0, 0x0120D2, 0x0120D8, 0x0120E0, 0x0120E6, 0x0120E8, 0x0120F0, 0x0120F4,
    0x0120F6, 0x0120FC, 0x0120FE, 0x012106, 0x012108, 0x01210C, 0x01210E, 0x012114, 0x012116,
    0x01211E, 0x012124, 0x01212C, 0x012136, 0x012140, 0x01214A, 0x012154, 0x01215E, 0x012166,
    0x01216C, 0x012174, 0x012178, 0x01217A, 0x012180, 0x012182, 0x012188, 0x01218A, 0x01218C,
    0x012194, 0x01219C, 0x0121A4, 0x0121AC, 0x0121B4, 0x0121BC, 0x0121C4, 0x0121CC, 0x0121D4,
    0x0121DA, 0x0121E0, 0x0121E8, 0x0121EE, 0x0121F6, 0x0121FC, 0x012204, 0x01220A, 0x012212,
    0x012218, 0x01221E, 0x012226, 0x01222C, 0x012232};
const uint32_t master_state_setup_e_cases[] = {
    0x01261C, 0x012624, 0x01262C, 0x012634, 0x01263C, 0x012646, 0x01264E, 0x012656, 0x01265E,
    0x012666, 0x01266E, 0x012672, 0x012678, 0x012680, 0x01268A, 0x012694, 0x01269E, 0x0126A8,
    0x0126B0, 0x0126B8, 0x0126C0, 0x0126C8, 0x0126CC, 0x0126CE, 0x0126D4, 0x0126D6, 0x0126DC,
    0x0126DE, 0x0126E0, 0x0126E8, 0x0126F0, 0x0126F8, 0x012700, 0x012708, 0x012710, 0x012718,
    0x012720, 0x012728, 0x01272E, 0x012730, 0x012736, 0x01273C, 0x012742, 0x01274A, 0x012752,
    0x01275A, 0x012762, 0x01276A, 0x012772, 0x01277A, 0x012780, 0x012784, 0x01278A, 0x01278C,
    0x012794, 0x01279C, 0x0127A4, 0x0127AC, 0x0127B4, 0x0127BC, 0x0127C4, 0x0127CC, 0x0127D4,
    0x0127DC, 0x0127E4, 0x0127EC, 0x0127F2, 0x0127F8, 0x0127FE, 0x012804, 0x01280A, 0x012810,
    0x012816, 0x01281C, 0x012822, 0x012828, 0x012830, 0x012836, 0x01283C, 0x012840, 0x012846,
    0x01284C, 0x012850, 0x012858, 0x012860, 0x012868, 0x012870, 0x012878, 0x012880, 0x012888,
    0x012890, 0x012898, 0x0128A0, 0x0128A8, 0x0128B0, 0x0128B8, 0x0128C0, 0x0128C6, 0x0128CC,
    0x0128D2, 0x0128D8, 0x0128E0, 0x0128E8, 0x0128F0, 0x0128F8, 0x012900, 0x012908, 0x012910,
    0x012918, 0x012920, 0x012926, 0x01292E, 0x012936, 0x01293E, 0x012944, 0x01294C, 0x012954,
    0x01295C, 0x012964, 0x01296C, 0x012974, 0x01297C, 0x012982, 0x012988, 0x01298E, 0x012994,
    0x01299A, 0x0129A0, 0x0129A6, 0x0129AA};
const uint32_t master_state_ready_c_cases[] = {
    0x012AAC, 0x012AB4, 0x012AB6, 0x012ABE, 0x012AC6, 0x012AD0, 0x012AD8, 0x012ADA, 0x012AE2,
    0x012AEC, 0x012AF2, 0x012AF6, 0x012B00, 0x012B08, 0x012B10, 0x012B16, 0x012B1E, 0x012B26,
    0x012B2E, 0x012B36, 0x012B3A, 0x012B3C, 0x012B42, 0x012B44, 0x012B4C, 0x012B54, 0x012B5C,
    0x012B64, 0x012B6C, 0x012B74, 0x012B7A, 0x012B80, 0x012B86, 0x012B8C, 0x012B92, 0x012B9A,
    0x012B9E, 0x012BA4, 0x012BAA, 0x012BB0, 0x012BB6, 0x012BBC, 0x012BC0};

}  // namespace

extern const qv_fn_desc master_game_setup_fns[] = {
    {"master_state_game_start", 0x012042, 0x012232, 77, master_state_game_start,
     master_state_game_start_cases, std::size(master_state_game_start_cases)},
    {"master_state_setup_e", 0x01261C, 0x0129AA, 130, master_state_setup_e, master_state_setup_e_cases,
     std::size(master_state_setup_e_cases)},
    {"master_state_ready_c", 0x012AAC, 0x012BC0, 43, master_state_ready_c, master_state_ready_c_cases,
     std::size(master_state_ready_c_cases)},
    row<0>("master_data_0125fc"),
    row<1>("master_data_0129ac"),
    row<2>("master_data_012bc2"),
};
extern const uint32_t master_game_setup_fns_n = std::size(master_game_setup_fns);
