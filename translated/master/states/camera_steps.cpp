// The camera-step sequence and two small set-up states.
//
// master_state_step_setup prepares one camera step from the step tables by
// master_step_index (a byte offset, sign-extended, never bounded): the step's
// arena, the first object record R of master_shared_records at the step's
// place, the first own shot 1792 units along the shot heading from it, the
// orbit camera source around R; then master_state + 1 with the timer 100.
// master_state_step_run shows the step: the shot flies for T 76..61, the
// hit comes at T 60, the camera pitch follows R for T <= 60; at the end the
// next step (state 46) or, after the negative end word, the hand-over to the
// playback with the timer 240 and the read position 270 frames behind.
// Bit 3 of the other cabinet's link word leaves through the game-end tail
// at 0x01026A (inside the orbit state 0x0101C8), whose rts ends the frame.
//
// master_state_arena0_setup prepares arena 0 for one frame;
// master_state_intro_c_wait counts its timer down and then presets the
// state whose heading table stands at 0x0122EC.
//
// The routines' instruction words are not at hand: the forms marked with a `~`
// are chosen to put every known address on a case with the known counts.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;               // word
constexpr uint32_t master_state_timer = 0x100922;         // word, unsigned
constexpr uint32_t master_step_index = 0x10C470;          // word, signed byte offset
constexpr uint32_t master_step_shot_heading = 0x10C474;   // word
constexpr uint32_t master_first_record_offset = 0x900A10; // word, signed
constexpr uint32_t master_shared_records = 0x904000;
constexpr uint32_t master_stage_arena = 0x901D80;         // word (shared)
constexpr uint32_t master_effect0_word10 = 0x10380A;      // word
constexpr uint32_t master_shot0 = 0x103A00;               // first own shot: +0 x, +2 z, +4 heading, +6 active, +10
constexpr uint32_t master_camera_source = 0x100E30;       // +0 x, +2 y, +4 z, +6 first angle, +8 heading
constexpr uint32_t master_camera_path = 0x100BC0;         // free camera words
constexpr uint32_t master_camera = 0x100B00;              // first angle
constexpr uint32_t master_intro_c_words = 0x10C908;       // +0, +4 heading, +6, +8
constexpr uint32_t master_cabinet = 0x900204;             // word
constexpr uint32_t slave_cmd = 0x900000, slave_subcmd = 0x900002;
constexpr uint32_t slave_palette_word = 0x900300;
constexpr uint32_t slave_hud_mode_c = 0x900F8E;
constexpr uint32_t slave_shared_f44 = 0x901F44;
constexpr uint32_t master_sound_flag_hit = 0x102028;
constexpr uint32_t master_peer_link_word = 0x900106;
constexpr uint32_t master_record_write_pos = 0x906D02;    // long (shared)
constexpr uint32_t master_record_read_pos = 0x10C460;     // long

// ROM tables, read when the routines run.
constexpr uint32_t master_step_arena_table = 0x010E12;    // words, negative end word
constexpr uint32_t master_step_kind_table = 0x010E1E;     // words
constexpr uint32_t master_step_place_table = 0x010E28;    // 16-byte entries
constexpr uint32_t master_step_camera_table = 0x010E78;   // 8-byte entries
constexpr uint32_t master_step_pitch_table = 0x01109A;    // words
constexpr uint32_t master_intro_c_heading_table = 0x0122EC;  // words by cabinet

// Callees (other routines, by address).
constexpr uint32_t master_dsp_control_reset = 0x035058;
constexpr uint32_t master_lookup_long = 0x02A220;
constexpr uint32_t master_atan2 = 0x02A0B4;
constexpr uint32_t master_isqrt = 0x02A1C2;
constexpr uint32_t master_arena_list_104600_init = 0x0167B0;
constexpr uint32_t master_effects_clear = 0x02B0D4;
constexpr uint32_t master_clear_list_104c00 = 0x02F800;
constexpr uint32_t master_first_obj_drift = 0x0113E2;
constexpr uint32_t master_list_records_a = 0x011434;
constexpr uint32_t master_list_records_b = 0x01146A;
constexpr uint32_t master_marker_lists_fill = 0x011D7E;
constexpr uint32_t master_dsp_list_fixed_b = 0x0113A4;
constexpr uint32_t master_view_from_camera = 0x00BDE4;
constexpr uint32_t master_track_records = 0x0303F4;
constexpr uint32_t master_view_others = 0x02B9E8;
constexpr uint32_t master_view_kinds_all_a = 0x02C958;
constexpr uint32_t master_view_kinds_all_b = 0x02CA32;
constexpr uint32_t master_view_kinds_a = 0x02C974;
constexpr uint32_t master_view_kinds_b = 0x02CA4E;
constexpr uint32_t master_view_list_105800_all = 0x02C812;
constexpr uint32_t master_view_list_104c00 = 0x02F700;
constexpr uint32_t master_view_bursts4 = 0x02ADEE;
constexpr uint32_t master_view_list_103840 = 0x02B176;
constexpr uint32_t master_view_bursts2 = 0x02B26E;
constexpr uint32_t master_view_bursts2b = 0x02B3C6;
constexpr uint32_t master_dsp_list_a_head2 = 0x014754;
constexpr uint32_t master_orbit_leave_b = 0x01026A;       // game-end tail inside 0x0101C8

inline uint16_t rw(qv_rt& rt, uint32_t a) { return qv_rd<uint16_t>(rt, a); }
inline void ww(qv_rt& rt, uint32_t a, uint16_t v) { qv_wr<uint16_t>(rt, a, v); }

}  // namespace

uint32_t master_state_step_setup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x010CF0)
    // step: the step's arena, then the DSP control reset that reads it
    QV_AT(0x010CF0) SET_DW(0, qv_load_at<uint16_t>(rt, master_step_index));        /*~ move.w $10C470.l,d0 */
    QV_AT(0x010CF6) SET_A(0, master_step_arena_table);                              /*~ lea $10E12(pc),a0 */
    QV_AT(0x010CFA) ww(rt, master_stage_arena,
                       qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),$901D80.l */
    QV_AT(0x010D02) QV_JSR(0x010D02, 0x010D08, master_dsp_control_reset);           // jsr $35058.l
    // step: E = the place entry, A2 = the first record R
    QV_AT(0x010D08) SET_DW(0, qv_load_at<uint16_t>(rt, master_step_index));        /*~ move.w $10C470.l,d0 */
    QV_AT(0x010D0E) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 3));                       /*~ asl.w #3,d0 */
    QV_AT(0x010D10) SET_A(4, master_step_place_table);                              /*~ lea $10E28(pc),a4 */
    QV_AT(0x010D14) SET_A(4, A(4) + qv_sx16(DW(0)));                                /*~ adda.w d0,a4 */
    QV_AT(0x010D16) SET_A(2, master_shared_records);                                /*~ lea $904000.l,a2 */
    QV_AT(0x010D1C) SET_DW(4, qv_load_at<uint16_t>(rt, master_first_record_offset)); /*~ move.w $900A10.l,d4 */
    QV_AT(0x010D22) SET_A(2, A(2) + qv_sx16(DW(4)));                                /*~ adda.w d4,a2 */
    // step: R x, z, angle and the camera heading from E
    QV_AT(0x010D24) ww(rt, A(2), qv_move<uint16_t>(c, rw(rt, A(4))));              /*~ move.w (a4),(a2) */
    QV_AT(0x010D26) ww(rt, A(2) + 2, qv_move<uint16_t>(c, rw(rt, A(4) + 2)));      /*~ move.w 2(a4),2(a2) */
    QV_AT(0x010D2C) ww(rt, A(2) + 10, qv_move<uint16_t>(c, rw(rt, A(4) + 4)));     /*~ move.w 4(a4),10(a2) */
    QV_AT(0x010D32) ww(rt, master_camera_source + 8, qv_move<uint16_t>(c, rw(rt, A(4) + 6)));  /*~ move.w 6(a4),$100E38.l */
    // step: the shot heading, and the shot 1792 units along it from R
    QV_AT(0x010D3A) SET_DW(0, qv_move<uint16_t>(c, rw(rt, A(4) + 8)));             /*~ move.w 8(a4),d0 */
    QV_AT(0x010D3E) ww(rt, master_step_shot_heading, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10C474.l */
    QV_AT(0x010D44) ww(rt, master_shot0 + 4, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$103A04.l */
    QV_AT(0x010D4A) QV_JSR(0x010D4A, 0x010D50, master_lookup_long);                 // jsr $2A220.l
    QV_AT(0x010D50) SET_D(1, qv_move<uint32_t>(c, D(0)));                           /*~ move.l d0,d1 */
    QV_AT(0x010D52) SET_D(0, qv_swap(c, D(0)));                                     /*~ swap d0 */
    QV_AT(0x010D54) SET_D(0, qv_muls(c, 1792, DW(0)));                              /*~ muls.w #1792,d0 */
    QV_AT(0x010D58) SET_D(0, qv_swap(c, D(0)));                                     /*~ swap d0 */
    QV_AT(0x010D5A) SET_DW(0, qv_add<uint16_t>(c, rw(rt, A(2)), DW(0)));           /*~ add.w (a2),d0 */
    QV_AT(0x010D5C) ww(rt, master_shot0, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,$103A00.l */
    QV_AT(0x010D62) SET_D(1, qv_muls(c, 1792, DW(1)));                              /*~ muls.w #1792,d1 */
    QV_AT(0x010D66) SET_D(1, qv_swap(c, D(1)));                                     /*~ swap d1 */
    QV_AT(0x010D68) SET_DW(1, qv_add<uint16_t>(c, rw(rt, A(2) + 2), DW(1)));       /*~ add.w 2(a2),d1 */
    QV_AT(0x010D6C) ww(rt, master_shot0 + 2, qv_move<uint16_t>(c, DW(1)));         /*~ move.w d1,$103A02.l */
    // step: the shot's active word and word +10
    QV_AT(0x010D72) SET_D(0, qv_moveq(c, 1));                                       /*~ moveq #1,d0 */
    QV_AT(0x010D74) ww(rt, master_shot0 + 6, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$103A06.l */
    QV_AT(0x010D7A) SET_D(0, qv_moveq(c, 0x43));                                    /*~ moveq #$43,d0 */
    QV_AT(0x010D7C) ww(rt, master_shot0 + 10, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$103A0A.l */
    // step: R's flags, display kind (also the first effect's word +10), velocity
    QV_AT(0x010D82) SET_D(0, qv_moveq(c, 6));                                       /*~ moveq #6,d0 */
    QV_AT(0x010D84) ww(rt, A(2) + 20, qv_move<uint16_t>(c, DW(0)));                /*~ move.w d0,20(a2) */
    QV_AT(0x010D88) SET_DW(0, qv_load_at<uint16_t>(rt, master_step_index));        /*~ move.w $10C470.l,d0 */
    QV_AT(0x010D8E) SET_A(0, master_step_kind_table);                               /*~ lea $10E1E(pc),a0 */
    QV_AT(0x010D92) SET_DW(0, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x010D96) ww(rt, A(2) + 38, qv_move<uint16_t>(c, DW(0)));                /*~ move.w d0,38(a2) */
    QV_AT(0x010D9A) ww(rt, master_effect0_word10, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$10380A.l */
    QV_AT(0x010DA0) ww(rt, A(2) + 84, qv_clr<uint16_t>(c));                        /*~ clr.w 84(a2) */
    QV_AT(0x010DA4) ww(rt, A(2) + 86, qv_clr<uint16_t>(c));                        /*~ clr.w 86(a2) */
    // step: C = the camera entry; the camera source d units back along the heading
    QV_AT(0x010DA8) SET_DW(0, qv_load_at<uint16_t>(rt, master_step_index));        /*~ move.w $10C470.l,d0 */
    QV_AT(0x010DAE) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 2));                       /*~ asl.w #2,d0 */
    QV_AT(0x010DB0) SET_A(1, master_step_camera_table);                             /*~ lea $10E78(pc),a1 */
    QV_AT(0x010DB4) SET_A(1, A(1) + qv_sx16(DW(0)));                                /*~ adda.w d0,a1 */
    QV_AT(0x010DB6) SET_DW(0, qv_load_at<uint16_t>(rt, master_camera_source + 8)); /*~ move.w $100E38.l,d0 */
    QV_AT(0x010DBC) QV_JSR(0x010DBC, 0x010DC2, master_lookup_long);                 // jsr $2A220.l
    QV_AT(0x010DC2) SET_D(1, qv_move<uint32_t>(c, D(0)));                           /*~ move.l d0,d1 */
    QV_AT(0x010DC4) SET_D(0, qv_swap(c, D(0)));                                     /*~ swap d0 */
    QV_AT(0x010DC6) SET_D(0, qv_muls(c, rw(rt, A(1)), DW(0)));                      /*~ muls.w (a1),d0 */
    QV_AT(0x010DC8) SET_D(0, qv_swap(c, D(0)));                                     /*~ swap d0 */
    QV_AT(0x010DCA) SET_DW(0, qv_add<uint16_t>(c, rw(rt, A(2)), DW(0)));           /*~ add.w (a2),d0 */
    QV_AT(0x010DCC) ww(rt, master_camera_source, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$100E30.l */
    QV_AT(0x010DD2) SET_D(1, qv_muls(c, rw(rt, A(1)), DW(1)));                      /*~ muls.w (a1),d1 */
    QV_AT(0x010DD4) SET_D(1, qv_swap(c, D(1)));                                     /*~ swap d1 */
    QV_AT(0x010DD6) SET_DW(1, qv_add<uint16_t>(c, rw(rt, A(2) + 2), DW(1)));       /*~ add.w 2(a2),d1 */
    QV_AT(0x010DDA) ww(rt, master_camera_source + 4, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,$100E34.l */
    QV_AT(0x010DE0) ww(rt, master_camera_source + 2, qv_move<uint16_t>(c, rw(rt, A(1) + 2)));  /*~ move.w 2(a1),$100E32.l */
    QV_AT(0x010DE8) ww(rt, master_camera_source + 6, qv_move<uint16_t>(c, rw(rt, A(1) + 4)));  /*~ move.w 4(a1),$100E36.l */
    // step: the arena list and the cleared lists
    QV_AT(0x010DF0) QV_JSR(0x010DF0, 0x010DF6, master_arena_list_104600_init);      // jsr $167B0.l
    QV_AT(0x010DF6) QV_JSR(0x010DF6, 0x010DFC, master_effects_clear);               // jsr $2B0D4.l
    QV_AT(0x010DFC) QV_JSR(0x010DFC, 0x010E02, master_clear_list_104c00);           // jsr $2F800.l
    // step: on to the run state for 100 frames
    QV_AT(0x010E02) qv_addi_at<uint16_t>(rt, 1, master_state);                      /*~ addq.w #1,$100900.l */
    QV_AT(0x010E08) SET_D(0, qv_moveq(c, 100));                                     /*~ moveq #100,d0 */
    QV_AT(0x010E0A) ww(rt, master_state_timer, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$100922.l */
    QV_AT(0x010E10) QV_RTS(0x010E10);                                               // rts
    QV_END(master_state_step_setup)
}

uint32_t master_state_step_run(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x010ED0)
    QV_AT(0x010ED0) QV_JSR(0x010ED0, 0x010ED6, master_first_obj_drift);             // jsr $113E2.l
    // step: the shot moves while 61 <= T <= 76 (unsigned)
    QV_AT(0x010ED6) SET_DW(0, qv_load_at<uint16_t>(rt, master_state_timer));       /*~ move.w $100922.l,d0 */
    QV_AT(0x010EDC) qv_cmp<uint16_t>(c, 77, DW(0));                                 /*~ cmpi.w #77,d0 */
    QV_AT(0x010EE0) QV_BCC(qv_cond(c, QV_CC_CC), 0x010EE0, 0x010EF2);               /*~ bcc.w $010EF2 */
    QV_AT(0x010EE4) qv_cmp<uint16_t>(c, 61, DW(0));                                 /*~ cmpi.w #61,d0 */
    QV_AT(0x010EE8) QV_BCC(qv_cond(c, QV_CC_CS), 0x010EE8, 0x010EF2);               /*~ bcs.w $010EF2 */
    QV_AT(0x010EEC) QV_JSR(0x010EEC, 0x010EF2, master_list_records_a);              // jsr $11434.l
    // step: the camera heading turns toward R
    QV_AT(0x010EF2) SET_A(2, master_shared_records);                                /*~ lea $904000.l,a2 */
    QV_AT(0x010EF8) SET_DW(4, qv_load_at<uint16_t>(rt, master_first_record_offset)); /*~ move.w $900A10.l,d4 */
    QV_AT(0x010EFE) SET_DW(0, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 0, D(4), true))));  /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x010F02) SET_DW(0, qv_sub<uint16_t>(c, rw(rt, master_camera_source), DW(0)));       /*~ sub.w $100E30.l,d0 */
    QV_AT(0x010F08) SET_DW(1, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 2, D(4), true))));  /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x010F0C) SET_DW(1, qv_sub<uint16_t>(c, rw(rt, master_camera_source + 4), DW(1)));   /*~ sub.w $100E34.l,d1 */
    QV_AT(0x010F12) QV_JSR(0x010F12, 0x010F18, master_atan2);                       // jsr $2A0B4.l
    QV_AT(0x010F18) ww(rt, master_camera_source + 8, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100E38.l */
    // step: for T <= 60 the pitch toward R from its distance
    QV_AT(0x010F1E) qv_cmpi_at<uint16_t>(rt, 60, master_state_timer);               /*~ cmpi.w #60,$100922.l */
    QV_AT(0x010F26) QV_BCC(qv_cond(c, QV_CC_HI), 0x010F26, 0x010F78);               /*~ bhi.w $010F78 */
    QV_AT(0x010F2A) SET_DW(0, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 0, D(4), true))));  /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x010F2E) SET_DW(0, qv_sub<uint16_t>(c, rw(rt, master_camera_source), DW(0)));       /*~ sub.w $100E30.l,d0 */
    QV_AT(0x010F34) SET_D(0, qv_muls(c, DW(0), DW(0)));                             /*~ muls.w d0,d0 */
    QV_AT(0x010F36) SET_DW(1, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 2, D(4), true))));  /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x010F3A) SET_DW(1, qv_sub<uint16_t>(c, rw(rt, master_camera_source + 4), DW(1)));   /*~ sub.w $100E34.l,d1 */
    QV_AT(0x010F40) SET_D(1, qv_muls(c, DW(1), DW(1)));                             /*~ muls.w d1,d1 */
    QV_AT(0x010F42) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                      /*~ add.l d1,d0 */
    QV_AT(0x010F44) QV_JSR(0x010F44, 0x010F4A, master_isqrt);                       // jsr $2A1C2.l
    QV_AT(0x010F4A) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                   /*~ add.w d1,d1 */
    QV_AT(0x010F4C) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                          /*~ neg.w d1 */
    QV_AT(0x010F4E) SET_DW(0, qv_load_at<uint16_t>(rt, master_camera_source + 2)); /*~ move.w $100E32.l,d0 */
    QV_AT(0x010F54) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                          /*~ neg.w d0 */
    QV_AT(0x010F56) SET_DW(0, qv_sub<uint16_t>(c, 75, DW(0)));                      /*~ subi.w #75,d0 */
    QV_AT(0x010F5A) QV_JSR(0x010F5A, 0x010F60, master_atan2);                       // jsr $2A0B4.l
    QV_AT(0x010F60) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                          /*~ neg.w d0 */
    QV_AT(0x010F62) SET_A(0, master_step_pitch_table);                              /*~ lea $1109A.l,a0 */
    QV_AT(0x010F68) SET_DW(1, qv_load_at<uint16_t>(rt, master_step_index));        /*~ move.w $10C470.l,d1 */
    QV_AT(0x010F6E) SET_DW(0, qv_add<uint16_t>(c, rw(rt, qv_ea_idx(A(0), 0, D(1), true)), DW(0)));  /*~ add.w 0(a0,d1.w),d0 */
    QV_AT(0x010F72) ww(rt, master_camera_source + 6, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100E36.l */
    // step: the view output
    QV_AT(0x010F78) QV_JSR(0x010F78, 0x010F7E, master_view_from_camera);            // jsr $BDE4.l
    QV_AT(0x010F7E) QV_JSR(0x010F7E, 0x010F84, master_track_records);               // jsr $303F4.l
    QV_AT(0x010F84) QV_JSR(0x010F84, 0x010F8A, master_view_others);                 // jsr $2B9E8.l
    QV_AT(0x010F8A) QV_JSR(0x010F8A, 0x010F90, master_view_kinds_all_a);            // jsr $2C958.l
    QV_AT(0x010F90) QV_JSR(0x010F90, 0x010F96, master_view_kinds_all_b);            // jsr $2CA32.l
    QV_AT(0x010F96) QV_JSR(0x010F96, 0x010F9C, master_view_kinds_a);                // jsr $2C974.l
    QV_AT(0x010F9C) QV_JSR(0x010F9C, 0x010FA2, master_view_kinds_b);                // jsr $2CA4E.l
    QV_AT(0x010FA2) QV_JSR(0x010FA2, 0x010FA8, master_view_list_105800_all);        // jsr $2C812.l
    QV_AT(0x010FA8) QV_JSR(0x010FA8, 0x010FAE, master_view_list_104c00);            // jsr $2F700.l
    QV_AT(0x010FAE) QV_JSR(0x010FAE, 0x010FB4, master_view_bursts4);                // jsr $2ADEE.l
    QV_AT(0x010FB4) QV_JSR(0x010FB4, 0x010FBA, master_view_list_103840);            // jsr $2B176.l
    QV_AT(0x010FBA) QV_JSR(0x010FBA, 0x010FC0, master_view_bursts2);                // jsr $2B26E.l
    QV_AT(0x010FC0) QV_JSR(0x010FC0, 0x010FC6, master_view_bursts2b);               // jsr $2B3C6.l
    // step: the hit at T = 60
    QV_AT(0x010FC6) qv_cmpi_at<uint16_t>(rt, 60, master_state_timer);               /*~ cmpi.w #60,$100922.l */
    QV_AT(0x010FCE) QV_BCC(qv_cond(c, QV_CC_NE), 0x010FCE, 0x011004);               /*~ bne.w $011004 */
    QV_AT(0x010FD2) qv_move_at<uint16_t>(rt, slave_hud_mode_c, 3);                  /*~ move.w #3,$900F8E.l */
    QV_AT(0x010FDA) qv_move_at<uint16_t>(rt, master_sound_flag_hit, 1);             /*~ move.w #1,$102028.l */
    QV_AT(0x010FE2) QV_JSR(0x010FE2, 0x010FE8, master_marker_lists_fill);           // jsr $11D7E.l
    QV_AT(0x010FE8) QV_JSR(0x010FE8, 0x010FEE, master_dsp_list_fixed_b);            // jsr $113A4.l
    QV_AT(0x010FEE) QV_JSR(0x010FEE, 0x010FF4, master_list_records_b);              // jsr $1146A.l
    QV_AT(0x010FF4) qv_move_at<uint16_t>(rt, master_shot0 + 6, 0);                  /*~ move.w #0,$103A06.l */
    QV_AT(0x010FFC) qv_move_at<uint16_t>(rt, master_shot0, 0);                      /*~ move.w #0,$103A00.l */
    // step: the other cabinet's bit 3 leaves the game
    QV_AT(0x011004) SET_DW(0, qv_load_at<uint16_t>(rt, master_peer_link_word));    /*~ move.w $900106.l,d0 */
    QV_AT(0x01100A) SET_DW(0, qv_and<uint16_t>(c, 0x0008, DW(0)));                  /*~ andi.w #8,d0 */
    QV_AT(0x01100E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01100E, 0x011018);               /*~ beq.w $011018 */
    QV_AT(0x011012) QV_JMP(0x011012, master_orbit_leave_b);                         // jmp $1026A.l
    // step: count the step down
    QV_AT(0x011018) qv_subi_at<uint16_t>(rt, 1, master_state_timer);                /*~ subq.w #1,$100922.l */
    QV_AT(0x01101E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01101E, 0x011024);               /*~ beq.w $011024 */
    QV_AT(0x011022) QV_RTS(0x011022);                                               // rts
    // step: the next step, or the end word
    QV_AT(0x011024) qv_addi_at<uint16_t>(rt, 2, master_step_index);                 /*~ addq.w #2,$10C470.l */
    QV_AT(0x01102A) SET_DW(0, qv_load_at<uint16_t>(rt, master_step_index));        /*~ move.w $10C470.l,d0 */
    QV_AT(0x011030) SET_A(0, master_step_arena_table);                              /*~ lea $10E12.l,a0 */
    QV_AT(0x011036) SET_DW(0, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x01103A) QV_BCC(qv_cond(c, QV_CC_MI), 0x01103A, 0x01105C);               /*~ bmi.w $01105C */
    QV_AT(0x01103E) SET_D(1, qv_moveq(c, 46));                                      /*~ moveq #46,d1 */
    QV_AT(0x011040) ww(rt, master_state, qv_move<uint16_t>(c, DW(1)));             /*~ move.w d1,$100900.l */
    QV_AT(0x011046) qv_clr_at<uint16_t>(rt, slave_shared_f44);                      /*~ clr.w $901F44.l */
    QV_AT(0x01104C) ww(rt, slave_palette_word, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$900300.l */
    QV_AT(0x011052) SET_D(1, qv_moveq(c, 19));                                      /*~ moveq #19,d1 */
    QV_AT(0x011054) ww(rt, slave_subcmd, qv_move<uint16_t>(c, DW(1)));             /*~ move.w d1,$900002.l */
    QV_AT(0x01105A) QV_RTS(0x01105A);                                               // rts
    // step: after the last step, hand over to the playback 270 frames back
    QV_AT(0x01105C) qv_addi_at<uint16_t>(rt, 1, master_state);                      /*~ addq.w #1,$100900.l */
    QV_AT(0x011062) qv_clr_at<uint16_t>(rt, slave_shared_f44);                      /*~ clr.w $901F44.l */
    QV_AT(0x011068) qv_move_at<uint16_t>(rt, slave_palette_word, 0);                /*~ move.w #0,$900300.l */
    QV_AT(0x011070) SET_D(1, qv_moveq(c, 19));                                      /*~ moveq #19,d1 */
    QV_AT(0x011072) ww(rt, slave_subcmd, qv_move<uint16_t>(c, DW(1)));             /*~ move.w d1,$900002.l */
    QV_AT(0x011078) qv_move_at<uint16_t>(rt, master_state_timer, 240);              /*~ move.w #240,$100922.l */
    QV_AT(0x011080) SET_D(0, qv_load_at<uint32_t>(rt, master_record_write_pos));   /*~ move.l $906D02.l,d0 */
    QV_AT(0x011086) SET_D(0, qv_sub<uint32_t>(c, 0x4380, D(0)));                    /*~ subi.l #$4380,d0 */
    QV_AT(0x01108C) SET_D(0, qv_and<uint32_t>(c, 0x7FFF, D(0)));                    /*~ andi.l #$7FFF,d0 */
    QV_AT(0x011092) qv_wr<uint32_t>(rt, master_record_read_pos, qv_move<uint32_t>(c, D(0)));  /*~ move.l d0,$10C460.l */
    QV_AT(0x011098) QV_RTS(0x011098);                                               // rts
    QV_END(master_state_step_run)
}

uint32_t master_state_arena0_setup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0110D4)
    QV_AT(0x0110D4) qv_move_at<uint16_t>(rt, master_stage_arena, 0);                /*~ move.w #0,$901D80.l */
    QV_AT(0x0110DC) QV_JSR(0x0110DC, 0x0110E2, master_dsp_control_reset);           // jsr $35058.l
    QV_AT(0x0110E2) SET_A(2, master_shared_records);                                /*~ lea $904000.l,a2 */
    QV_AT(0x0110E8) SET_DW(4, qv_load_at<uint16_t>(rt, master_first_record_offset)); /*~ move.w $900A10.l,d4 */
    QV_AT(0x0110EE) ww(rt, qv_ea_idx(A(2), 38, D(4), true), qv_move<uint16_t>(c, 6));  /*~ move.w #6,38(a2,d4.w) */
    QV_AT(0x0110F4) qv_move_at<uint16_t>(rt, master_effect0_word10, 6);             /*~ move.w #6,$10380A.l */
    QV_AT(0x0110FC) QV_JSR(0x0110FC, 0x011102, master_arena_list_104600_init);      // jsr $167B0.l
    QV_AT(0x011102) QV_JSR(0x011102, 0x011108, master_effects_clear);               // jsr $2B0D4.l
    QV_AT(0x011108) QV_JSR(0x011108, 0x01110E, master_clear_list_104c00);           // jsr $2F800.l
    QV_AT(0x01110E) qv_addi_at<uint16_t>(rt, 1, master_state);                      /*~ addq.w #1,$100900.l */
    QV_AT(0x011114) QV_RTS(0x011114);                                               // rts
    QV_END(master_state_arena0_setup)
}

uint32_t master_state_intro_c_wait(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01226C)
    QV_AT(0x01226C) QV_JSR(0x01226C, 0x012272, master_dsp_list_a_head2);            // jsr $14754.l
    QV_AT(0x012272) qv_subi_at<uint16_t>(rt, 1, master_state_timer);                /*~ subq.w #1,$100922.l */
    QV_AT(0x012278) QV_BCC(qv_cond(c, QV_CC_NE), 0x012278, 0x0122EA);               /*~ bne.s $0122EA */
    // step: preset the next state
    QV_AT(0x01227A) QV_JSR(0x01227A, 0x012280, master_dsp_control_reset);           // jsr $35058.l
    QV_AT(0x012280) qv_move_at<uint16_t>(rt, slave_cmd, 3);                         /*~ move.w #3,$900000.l */
    QV_AT(0x012288) qv_move_at<uint16_t>(rt, slave_subcmd, 4);                      /*~ move.w #4,$900002.l */
    QV_AT(0x012290) qv_move_at<uint16_t>(rt, master_state_timer, 360);              /*~ move.w #360,$100922.l */
    QV_AT(0x012298) SET_DW(0, qv_load_at<uint16_t>(rt, master_cabinet));           /*~ move.w $900204.l,d0 */
    QV_AT(0x01229E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                   /*~ add.w d0,d0 */
    QV_AT(0x0122A0) SET_A(0, master_intro_c_heading_table);                         /*~ lea $122EC.l,a0 */
    QV_AT(0x0122A6) SET_DW(0, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x0122AA) ww(rt, master_intro_c_words + 4, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10C90C.l */
    QV_AT(0x0122B0) qv_move_at<uint16_t>(rt, master_intro_c_words + 6, 0x2770);     /*~ move.w #$2770,$10C90E.l */
    QV_AT(0x0122B8) qv_move_at<uint16_t>(rt, master_intro_c_words + 8, 0x0780);     /*~ move.w #$0780,$10C910.l */
    QV_AT(0x0122C0) qv_move_at<uint16_t>(rt, master_camera_path + 2, 0xEB2E);       /*~ move.w #$EB2E,$100BC2.l */
    QV_AT(0x0122C8) qv_move_at<uint16_t>(rt, master_camera_path + 8, 0xE100);       /*~ move.w #$E100,$100BC8.l */
    QV_AT(0x0122D0) qv_move_at<uint16_t>(rt, master_camera, 0xE100);                /*~ move.w #$E100,$100B00.l */
    QV_AT(0x0122D8) qv_clr_at<uint16_t>(rt, master_camera_path + 10);               /*~ clr.w $100BCA.l */
    QV_AT(0x0122DE) qv_clr_at<uint16_t>(rt, master_intro_c_words);                  /*~ clr.w $10C908.l */
    QV_AT(0x0122E4) qv_addi_at<uint16_t>(rt, 1, master_state);                      /*~ addq.w #1,$100900.l */
    QV_AT(0x0122EA) QV_RTS(0x0122EA);                                               // rts
    QV_END(master_state_intro_c_wait)
}

namespace {

const uint32_t master_state_step_setup_cases[] = {
    0x010CF0, 0x010CF6, 0x010CFA, 0x010D02, 0x010D08, 0x010D0E, 0x010D10, 0x010D14, 0x010D16,
    0x010D1C, 0x010D22, 0x010D24, 0x010D26, 0x010D2C, 0x010D32, 0x010D3A, 0x010D3E, 0x010D44,
    0x010D4A, 0x010D50, 0x010D52, 0x010D54, 0x010D58, 0x010D5A, 0x010D5C, 0x010D62, 0x010D66,
    0x010D68, 0x010D6C, 0x010D72, 0x010D74, 0x010D7A, 0x010D7C, 0x010D82, 0x010D84, 0x010D88,
    0x010D8E, 0x010D92, 0x010D96, 0x010D9A, 0x010DA0, 0x010DA4, 0x010DA8, 0x010DAE, 0x010DB0,
    0x010DB4, 0x010DB6, 0x010DBC, 0x010DC2, 0x010DC4, 0x010DC6, 0x010DC8, 0x010DCA, 0x010DCC,
    0x010DD2, 0x010DD4, 0x010DD6, 0x010DDA, 0x010DE0, 0x010DE8, 0x010DF0, 0x010DF6, 0x010DFC,
    0x010E02, 0x010E08, 0x010E0A, 0x010E10};
const uint32_t master_state_step_run_cases[] = {
    0x010ED0, 0x010ED6, 0x010EDC, 0x010EE0, 0x010EE4, 0x010EE8, 0x010EEC, 0x010EF2, 0x010EF8,
    0x010EFE, 0x010F02, 0x010F08, 0x010F0C, 0x010F12, 0x010F18, 0x010F1E, 0x010F26, 0x010F2A,
    0x010F2E, 0x010F34, 0x010F36, 0x010F3A, 0x010F40, 0x010F42, 0x010F44, 0x010F4A, 0x010F4C,
    0x010F4E, 0x010F54, 0x010F56, 0x010F5A, 0x010F60, 0x010F62, 0x010F68, 0x010F6E, 0x010F72,
    0x010F78, 0x010F7E, 0x010F84, 0x010F8A, 0x010F90, 0x010F96, 0x010F9C, 0x010FA2, 0x010FA8,
    0x010FAE, 0x010FB4, 0x010FBA, 0x010FC0, 0x010FC6, 0x010FCE, 0x010FD2, 0x010FDA, 0x010FE2,
    0x010FE8, 0x010FEE, 0x010FF4, 0x010FFC, 0x011004, 0x01100A, 0x01100E, 0x011012, 0x011018,
    0x01101E, 0x011022, 0x011024, 0x01102A, 0x011030, 0x011036, 0x01103A, 0x01103E, 0x011040,
    0x011046, 0x01104C, 0x011052, 0x011054, 0x01105A, 0x01105C, 0x011062, 0x011068, 0x011070,
    0x011072, 0x011078, 0x011080, 0x011086, 0x01108C, 0x011092, 0x011098};
const uint32_t master_state_arena0_setup_cases[] = {0x0110D4, 0x0110DC, 0x0110E2, 0x0110E8,
                                                    0x0110EE, 0x0110F4, 0x0110FC, 0x011102,
                                                    0x011108, 0x01110E, 0x011114};
const uint32_t master_state_intro_c_wait_cases[] = {
    0x01226C, 0x012272, 0x012278, 0x01227A, 0x012280, 0x012288, 0x012290, 0x012298, 0x01229E,
    0x0122A0, 0x0122A6, 0x0122AA, 0x0122B0, 0x0122B8, 0x0122C0, 0x0122C8, 0x0122D0, 0x0122D8,
    0x0122DE, 0x0122E4, 0x0122EA};

}  // namespace

extern const qv_fn_desc master_camera_steps_fns[] = {
    {"master_state_step_setup", 0x010CF0, 0x010E10, 67, master_state_step_setup,
     master_state_step_setup_cases, std::size(master_state_step_setup_cases)},
    {"master_state_step_run", 0x010ED0, 0x011098, 88, master_state_step_run,
     master_state_step_run_cases, std::size(master_state_step_run_cases)},
    {"master_state_arena0_setup", 0x0110D4, 0x011114, 11, master_state_arena0_setup,
     master_state_arena0_setup_cases, std::size(master_state_arena0_setup_cases)},
    {"master_state_intro_c_wait", 0x01226C, 0x0122EA, 21, master_state_intro_c_wait,
     master_state_intro_c_wait_cases, std::size(master_state_intro_c_wait_cases)},
};
extern const uint32_t master_camera_steps_fns_n = std::size(master_camera_steps_fns);
