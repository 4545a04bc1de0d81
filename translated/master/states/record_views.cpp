// The record-view states: the camera circles the point where the first
// object record of the stage stands (x 0x3D80, z 0x8280) after play has
// stopped.
//
// One frame outline for the three, by the member:
//   _a (0x0102B6): sub-command 13; the HUD words; the record bursts at timer
//       420; the fixed DSP entry while the timer is 716 or more, the record
//       with the fourth model table until 420; the camera rises to height
//       0xFE00 while tilting and drawing back; press limit 296; then the
//       next state with the timer 600.
//   _b (0x0103F2): sub-command 14; press limit 456; then the next state
//       with the timer 240, the camera steps from step 0 and the playback
//       270 frames behind the recorder.
//   _c (0x0104F8): sub-command 15; press limit 180; the mailbox every frame
//       it goes on; then it leaves play.
// Bit 3 of the other cabinet's link word makes _a and _b leave play at once
// through the game-end tail at 0x01026A (inside the orbit state 0x0101C8),
// whose rts ends the frame. Limits are unsigned; a press ends the state in
// its frame without counting.
//
// The routines' instruction words are not at hand: the forms marked with a `~` are
// chosen to put every known address on a case with the known counts. The
// steps are written once; each member's function lists the steps it has. The
// address tables give every instruction of the union its address in each
// member (RV_NONE where the member lacks it: no case has that value).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;               // word
constexpr uint32_t master_state_timer = 0x100922;         // word, unsigned
constexpr uint32_t master_own_flags = 0x100870;
constexpr uint32_t master_rand_seed_high = 0x100880;
constexpr uint32_t master_switch_new = 0x100A02;          // newly pressed switches
constexpr uint32_t master_demo_word = 0x100E00;
constexpr uint32_t master_fe_word_f0c = 0x100F0C;
constexpr uint32_t master_own_entry_flag = 0x10087E;
constexpr uint32_t master_fe_screen = 0x101200;
constexpr uint32_t master_sound_flag_burst = 0x102048;
constexpr uint32_t master_record_read_pos = 0x10C460;     // long
constexpr uint32_t master_step_index = 0x10C470;
constexpr uint32_t master_replay_choice = 0x10C472;
constexpr uint32_t view_x = 0x101D00, view_z = 0x101D02, view_height = 0x101D04, view_pitch = 0x101D06,
                   view_heading = 0x101D08, view_radius = 0x101D10, view_angle = 0x101D12;
constexpr uint32_t slave_cmd = 0x900000, slave_subcmd = 0x900002;
constexpr uint32_t master_peer_link_word = 0x900106;
constexpr uint32_t link_word = 0x900220;
constexpr uint32_t master_credit_byte = 0x900280;
constexpr uint32_t master_credit_hold = 0x90028C;
constexpr uint32_t slave_palette_word = 0x900300;
constexpr uint32_t slave_hud_mode_c = 0x900F8E;
constexpr uint32_t slave_time_hold = 0x901902;
constexpr uint32_t slave_warning_word = 0x901C02;
constexpr uint32_t slave_target_offset = 0x901C10;
constexpr uint32_t slave_shared_f44 = 0x901F44;
constexpr uint32_t master_record_write_pos = 0x906D02;    // long (shared)

// Callees (other routines, by address).
constexpr uint32_t master_sincos = 0x02A24A;
constexpr uint32_t master_debris_spawn_record = 0x011C92;
constexpr uint32_t master_view_from_record = 0x00BE50;
constexpr uint32_t master_view_scenery = 0x02EEEE;
constexpr uint32_t master_track_records = 0x0303F4;
constexpr uint32_t master_dsp_list_fixed_b = 0x0113A4;
constexpr uint32_t master_view_record_t3 = 0x02C648;
constexpr uint32_t master_view_record_t4 = 0x02C654;
constexpr uint32_t master_cull_object = 0x03001C;
constexpr uint32_t master_mailbox_send_0 = 0x011FC6;
constexpr uint32_t master_tally_continue_b = 0x00294C;
constexpr uint32_t master_sound_slots_clear = 0x00E634;
constexpr uint32_t master_tally_bump_181011 = 0x002704;
constexpr uint32_t master_orbit_leave_b = 0x01026A;       // game-end tail inside 0x0101C8

inline void ww(qv_rt& rt, uint32_t a, uint16_t v) { qv_wr<uint16_t>(rt, a, v); }

constexpr uint32_t RV_NONE = 0x80000000u;   // the member lacks the instruction
enum rv_member : int { RV_A, RV_B, RV_C };

enum : int {
    I_s1a, I_s1b, I_s1c, I_s1d, I_s2a, I_s2b, I_s2c, I_s2d, I_s3a, I_s3b, I_s3c, I_s3d, I_s3e, I_s3f, I_s3g, I_s3h, I_s3i, I_s3j, I_s3k, I_s3l, I_s3m, I_s3n, I_s4a, I_s4b, I_s4c, I_s4d, I_s4e, I_s5a, I_s5b, I_s5c, I_s6a, I_s6b, I_s6c, I_s6d, I_s6e, I_s6f, I_s6g, I_s6h, I_s7a, I_s8a, I_s9a, I_s9b, I_s9c, I_s9d, I_s9e, I_s10a, I_s10b, I_s10c, I_s11a, I_s11b, I_s11c, I_s11d, I_s11e, I_s12a, I_s12b, I_ea1, I_ea2, I_ea3, I_eb1, I_eb2, I_eb3, I_eb4, I_eb5, I_eb6, I_eb7, I_eb8, I_eb9, I_eb10, I_eb11, I_eb12, I_eb13, I_eb14, I_ec1, I_ec2, I_ec3, I_ec4, I_ec5, I_ec6, I_ec7, I_ec8, I_ec9, I_ec10, I_ec11, I_ec12,
    RV_N
};

struct rv_desc {
    rv_member member;
    uint16_t subcmd;
    uint16_t press_limit;
    const uint32_t* at;   // address of each instruction of the body (RV_N)
};

// The next instruction of the member after instruction i (a call's return).
constexpr uint32_t rv_next(const rv_desc& k, int i) {
    for (int j = i + 1; j < RV_N; j++)
        if (!(k.at[j] & RV_NONE)) return k.at[j];
    return RV_NONE;
}

constexpr uint32_t rv_at_a[RV_N] = {0x0102B6, 0x0102BE, 0x0102C6, 0x0102CE, 0x0102D6, 0x0102DE, 0x0102E6, 0x0102EE, 0x0102F6, 0x0102FC, 0x010302, 0x010308, 0x01030A, 0x01030C, 0x010310, 0x010316, 0x010318, 0x01031A, 0x01031E, 0x010324, 0x01032A, 0x01032C, 0x010332, 0x01033A, 0x01033C, 0x010342, 0x01034A, 0x010352, 0x010358, 0x01035E, 0x010364, 0x01036C, 0x01036E, 0x010374, 0x01037C, 0x01037E, 0x010384, 0x010386, 0x01038C, 0x010392, 0x01039A, 0x0103A2, 0x0103A4, 0x0103AA, 0x0103B0, 0x0103B6, 0x0103BC, 0x0103C0, 0x0103C4, 0x0103CC, 0x0103CE, 0x0103D4, 0x0103D8, 0x0103DA, 0x0103E0, 0x0103E2, 0x0103E8, 0x0103F0, RV_NONE + I_eb1, RV_NONE + I_eb2, RV_NONE + I_eb3, RV_NONE + I_eb4, RV_NONE + I_eb5, RV_NONE + I_eb6, RV_NONE + I_eb7, RV_NONE + I_eb8, RV_NONE + I_eb9, RV_NONE + I_eb10, RV_NONE + I_eb11, RV_NONE + I_eb12, RV_NONE + I_eb13, RV_NONE + I_eb14, RV_NONE + I_ec1, RV_NONE + I_ec2, RV_NONE + I_ec3, RV_NONE + I_ec4, RV_NONE + I_ec5, RV_NONE + I_ec6, RV_NONE + I_ec7, RV_NONE + I_ec8, RV_NONE + I_ec9, RV_NONE + I_ec10, RV_NONE + I_ec11, RV_NONE + I_ec12};
constexpr uint32_t rv_at_b[RV_N] = {0x0103F2, 0x0103FA, 0x010402, 0x01040A, RV_NONE + I_s2a, RV_NONE + I_s2b, RV_NONE + I_s2c, RV_NONE + I_s2d, 0x010412, 0x010418, 0x01041E, 0x010424, 0x010426, 0x010428, 0x01042C, 0x010432, 0x010434, 0x010436, 0x01043A, 0x010440, 0x010446, 0x010448, RV_NONE + I_s4a, RV_NONE + I_s4b, RV_NONE + I_s4c, RV_NONE + I_s4d, RV_NONE + I_s4e, 0x01044E, 0x010454, 0x01045A, RV_NONE + I_s6a, RV_NONE + I_s6b, RV_NONE + I_s6c, RV_NONE + I_s6d, RV_NONE + I_s6e, 0x010460, RV_NONE + I_s6g, RV_NONE + I_s6h, 0x010466, 0x01046C, RV_NONE + I_s9a, RV_NONE + I_s9b, RV_NONE + I_s9c, RV_NONE + I_s9d, RV_NONE + I_s9e, 0x010474, 0x01047A, 0x01047E, 0x010482, 0x01048A, 0x01048C, 0x010492, 0x010496, 0x010498, 0x01049E, RV_NONE + I_ea1, RV_NONE + I_ea2, RV_NONE + I_ea3, 0x0104A0, 0x0104A6, 0x0104AE, 0x0104B6, 0x0104BE, 0x0104C6, 0x0104CE, 0x0104D4, 0x0104D8, 0x0104DE, 0x0104E4, 0x0104EA, 0x0104F0, 0x0104F6, RV_NONE + I_ec1, RV_NONE + I_ec2, RV_NONE + I_ec3, RV_NONE + I_ec4, RV_NONE + I_ec5, RV_NONE + I_ec6, RV_NONE + I_ec7, RV_NONE + I_ec8, RV_NONE + I_ec9, RV_NONE + I_ec10, RV_NONE + I_ec11, RV_NONE + I_ec12};
constexpr uint32_t rv_at_c[RV_N] = {0x0104F8, 0x010500, 0x010508, 0x010510, RV_NONE + I_s2a, RV_NONE + I_s2b, RV_NONE + I_s2c, RV_NONE + I_s2d, 0x010518, 0x01051E, 0x010524, 0x01052A, 0x01052C, 0x01052E, 0x010532, 0x010538, 0x01053A, 0x01053C, 0x010540, 0x010546, 0x01054C, 0x01054E, RV_NONE + I_s4a, RV_NONE + I_s4b, RV_NONE + I_s4c, RV_NONE + I_s4d, RV_NONE + I_s4e, 0x010554, 0x01055A, 0x010560, RV_NONE + I_s6a, RV_NONE + I_s6b, RV_NONE + I_s6c, RV_NONE + I_s6d, RV_NONE + I_s6e, 0x010566, RV_NONE + I_s6g, RV_NONE + I_s6h, 0x01056C, 0x010572, RV_NONE + I_s9a, RV_NONE + I_s9b, RV_NONE + I_s9c, RV_NONE + I_s9d, RV_NONE + I_s9e, RV_NONE + I_s10a, RV_NONE + I_s10b, RV_NONE + I_s10c, 0x01057A, 0x010582, 0x010584, 0x01058A, 0x01058E, 0x010590, 0x010596, RV_NONE + I_ea1, RV_NONE + I_ea2, RV_NONE + I_ea3, RV_NONE + I_eb1, RV_NONE + I_eb2, RV_NONE + I_eb3, RV_NONE + I_eb4, RV_NONE + I_eb5, RV_NONE + I_eb6, RV_NONE + I_eb7, RV_NONE + I_eb8, RV_NONE + I_eb9, RV_NONE + I_eb10, RV_NONE + I_eb11, RV_NONE + I_eb12, RV_NONE + I_eb13, RV_NONE + I_eb14, 0x010598, 0x01059E, 0x0105A4, 0x0105AC, 0x0105B4, 0x0105BC, 0x0105C2, 0x0105CA, 0x0105D0, 0x0105D6, 0x0105DC, 0x0105E2};
constexpr rv_desc rv_a{RV_A, 13, 296, rv_at_a}, rv_b{RV_B, 14, 456, rv_at_b}, rv_c{RV_C, 15, 180, rv_at_c};

}  // namespace

// A forward branch to the member's own instruction L.
#define RV_BCC(COND, AT, L)                              \
    do {                                                 \
        if (COND) QV_GOTOL(AT, K.at[I_##L], l_##L);      \
    } while (0)

// The steps of the three members; each member's function lists the ones it has.

#define RV_DISPLAY(K)                                                                                            \
    /* step: the display request */                                                                              \
    QV_ATL(K.at[I_s1a], l_s1a) qv_move_at<uint16_t>(rt, link_word, 2);  /*~ move.w #2,$900220.l */               \
    QV_ATL(K.at[I_s1b], l_s1b) qv_move_at<uint16_t>(rt, master_own_flags, 0);  /*~ move.w #0,$100870.l */        \
    QV_ATL(K.at[I_s1c], l_s1c) qv_move_at<uint16_t>(rt, slave_cmd, 3);  /*~ move.w #3,$900000.l */               \
    QV_ATL(K.at[I_s1d], l_s1d) qv_move_at<uint16_t>(rt, slave_subcmd, K.subcmd);  /*~ move.w #<sub>,$900002.l */

#define RV_HUD(K)                                                                                                     \
    /* step: the opening state's HUD words */                                                                         \
    QV_ATL(K.at[I_s2a], l_s2a) qv_move_at<uint16_t>(rt, slave_time_hold, 0xFFFF);  /*~ move.w #$FFFF,$901902.l */     \
    QV_ATL(K.at[I_s2b], l_s2b) qv_move_at<uint16_t>(rt, slave_warning_word, 0);  /*~ move.w #0,$901C02.l */           \
    QV_ATL(K.at[I_s2c], l_s2c) qv_move_at<uint16_t>(rt, slave_target_offset, 0xFFFF);  /*~ move.w #$FFFF,$901C10.l */ \
    QV_ATL(K.at[I_s2d], l_s2d) qv_move_at<uint16_t>(rt, slave_hud_mode_c, 2);  /*~ move.w #2,$900F8E.l */

#define RV_CIRCLE(K)                                                                                          \
    /* step: the circling camera */                                                                           \
    QV_ATL(K.at[I_s3a], l_s3a) SET_DW(2, qv_load_at<uint16_t>(rt, view_radius));  /*~ move.w $101D10.l,d2 */  \
    QV_ATL(K.at[I_s3b], l_s3b) SET_DW(0, qv_load_at<uint16_t>(rt, view_angle));  /*~ move.w $101D12.l,d0 */   \
    QV_ATL(K.at[I_s3c], l_s3c) QV_JSR(K.at[I_s3c], rv_next(K, I_s3c), master_sincos);  /*~ jsr $2A24A.l */    \
    QV_ATL(K.at[I_s3d], l_s3d) SET_D(0, qv_muls(c, DW(2), DW(0)));  /*~ muls.w d2,d0 */                       \
    QV_ATL(K.at[I_s3e], l_s3e) SET_D(0, qv_swap(c, D(0)));  /*~ swap d0 */                                    \
    QV_ATL(K.at[I_s3f], l_s3f) SET_DW(0, qv_add<uint16_t>(c, 0x3D80, DW(0)));  /*~ addi.w #$3D80,d0 */        \
    QV_ATL(K.at[I_s3g], l_s3g) ww(rt, view_x, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$101D00.l */       \
    QV_ATL(K.at[I_s3h], l_s3h) SET_D(1, qv_muls(c, DW(2), DW(1)));  /*~ muls.w d2,d1 */                       \
    QV_ATL(K.at[I_s3i], l_s3i) SET_D(1, qv_swap(c, D(1)));  /*~ swap d1 */                                    \
    QV_ATL(K.at[I_s3j], l_s3j) SET_DW(1, qv_sub<uint16_t>(c, 0x7D80, DW(1)));  /*~ subi.w #$7D80,d1 */        \
    QV_ATL(K.at[I_s3k], l_s3k) ww(rt, view_z, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$101D02.l */       \
    QV_ATL(K.at[I_s3l], l_s3l) SET_DW(0, qv_load_at<uint16_t>(rt, view_angle));  /*~ move.w $101D12.l,d0 */   \
    QV_ATL(K.at[I_s3m], l_s3m) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));  /*~ neg.w d0 */                        \
    QV_ATL(K.at[I_s3n], l_s3n) ww(rt, view_heading, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$101D08.l */

#define RV_BURST(K)                                                                                                     \
    /* step: the burst at 420 */                                                                                        \
    QV_ATL(K.at[I_s4a], l_s4a) qv_cmpi_at<uint16_t>(rt, 420, master_state_timer);  /*~ cmpi.w #420,$100922.l */         \
    QV_ATL(K.at[I_s4b], l_s4b) QV_BCCL(qv_cond(c, QV_CC_NE), K.at[I_s4b], K.at[I_s5a], l_s5a);  /*~ bne.s <views> */    \
    QV_ATL(K.at[I_s4c], l_s4c) QV_JSR(K.at[I_s4c], rv_next(K, I_s4c), master_debris_spawn_record);  /*~ jsr $11C92.l */ \
    QV_ATL(K.at[I_s4d], l_s4d) qv_move_at<uint16_t>(rt, master_sound_flag_burst, 1);  /*~ move.w #1,$102048.l */        \
    QV_ATL(K.at[I_s4e], l_s4e) qv_move_at<uint16_t>(rt, slave_hud_mode_c, 3);  /*~ move.w #3,$900F8E.l */

#define RV_VIEW(K)                                                                                                  \
    /* step: the view, the scenery, the tracked records */                                                          \
    QV_ATL(K.at[I_s5a], l_s5a) QV_JSR(K.at[I_s5a], rv_next(K, I_s5a), master_view_from_record);  /*~ jsr $BE50.l */ \
    QV_ATL(K.at[I_s5b], l_s5b) QV_JSR(K.at[I_s5b], rv_next(K, I_s5b), master_view_scenery);  /*~ jsr $2EEEE.l */    \
    QV_ATL(K.at[I_s5c], l_s5c) QV_JSR(K.at[I_s5c], rv_next(K, I_s5c), master_track_records);  /*~ jsr $303F4.l */

#define RV_CIRCLED(K)                                                                                                    \
    /* step: the circled record */                                                                                       \
    QV_ATL(K.at[I_s6a], l_s6a) qv_cmpi_at<uint16_t>(rt, 716, master_state_timer);  /*~ cmpi.w #716,$100922.l */          \
    QV_ATL(K.at[I_s6b], l_s6b) QV_BCCL(qv_cond(c, QV_CC_CS), K.at[I_s6b], K.at[I_s6d], l_s6d);  /*~ bcs.s <below 716> */ \
    QV_ATL(K.at[I_s6c], l_s6c) QV_JSR(K.at[I_s6c], rv_next(K, I_s6c), master_dsp_list_fixed_b);  /*~ jsr $113A4.l */     \
    QV_ATL(K.at[I_s6d], l_s6d) qv_cmpi_at<uint16_t>(rt, 420, master_state_timer);  /*~ cmpi.w #420,$100922.l */          \
    QV_ATL(K.at[I_s6e], l_s6e) QV_BCCL(qv_cond(c, QV_CC_CC), K.at[I_s6e], K.at[I_s6h], l_s6h);  /*~ bcc.s <t4> */

#define RV_T3(K)                                                                                                   \
    QV_ATL(K.at[I_s6f], l_s6f) QV_JSR(K.at[I_s6f], rv_next(K, I_s6f), master_view_record_t3);  /*~ jsr $2C648.l */

#define RV_T4(K)                                                                                                   \
    QV_ATL(K.at[I_s6g], l_s6g) QV_GOTOL(K.at[I_s6g], K.at[I_s7a], l_s7a);  /*~ bra.s <debris> */                   \
    QV_ATL(K.at[I_s6h], l_s6h) QV_JSR(K.at[I_s6h], rv_next(K, I_s6h), master_view_record_t4);  /*~ jsr $2C654.l */

#define RV_DEBRIS(K)                                                                                            \
    /* step: the debris, the angle */                                                                           \
    QV_ATL(K.at[I_s7a], l_s7a) QV_JSR(K.at[I_s7a], rv_next(K, I_s7a), master_cull_object);  /*~ jsr $3001C.l */ \
    QV_ATL(K.at[I_s8a], l_s8a) qv_addi_at<uint16_t>(rt, 96, view_angle);  /*~ addi.w #96,$101D12.l */

#define RV_RISE(K)                                                                                                    \
    /* step: height, pitch and radius until the height is 0xFE00 */                                                   \
    QV_ATL(K.at[I_s9a], l_s9a) qv_cmpi_at<uint16_t>(rt, 0xFE00, view_height);  /*~ cmpi.w #$FE00,$101D04.l */         \
    QV_ATL(K.at[I_s9b], l_s9b) QV_BCCL(qv_cond(c, QV_CC_EQ), K.at[I_s9b], K.at[I_s10a], l_s10a);  /*~ beq.s <link> */ \
    QV_ATL(K.at[I_s9c], l_s9c) qv_subi_at<uint16_t>(rt, 1, view_height);  /*~ subq.w #1,$101D04.l */                  \
    QV_ATL(K.at[I_s9d], l_s9d) qv_subi_at<uint16_t>(rt, 8, view_pitch);  /*~ subq.w #8,$101D06.l */                   \
    QV_ATL(K.at[I_s9e], l_s9e) qv_addi_at<uint16_t>(rt, 1, view_radius);  /*~ addq.w #1,$101D10.l */

#define RV_LEAVE(K)                                                                                                         \
    /* step: the other cabinet's bit 3 leaves the game */                                                                   \
    QV_ATL(K.at[I_s10a], l_s10a) SET_DW(0, qv_load_at<uint16_t>(rt, master_peer_link_word));  /*~ move.w $900106.l,d0 */    \
    QV_ATL(K.at[I_s10b], l_s10b) SET_DW(0, qv_and<uint16_t>(c, 0x0008, DW(0)));  /*~ andi.w #8,d0 */                        \
    QV_ATL(K.at[I_s10c], l_s10c) QV_JMP_CC(qv_cond(c, QV_CC_NE), K.at[I_s10c], master_orbit_leave_b);  /*~ bne.w $01026A */

// A press below the limit ends the state at END; the count down ends the frame at RET.

#define RV_PRESS(K, END)                                                                                                        \
    /* step: a press below the limit ends the state */                                                                          \
    QV_ATL(K.at[I_s11a], l_s11a) qv_cmpi_at<uint16_t>(rt, K.press_limit, master_state_timer);  /*~ cmpi.w #<limit>,$100922.l */ \
    QV_ATL(K.at[I_s11b], l_s11b) QV_BCCL(qv_cond(c, QV_CC_CC), K.at[I_s11b], K.at[I_s12a], l_s12a);  /*~ bcc.s <count> */       \
    QV_ATL(K.at[I_s11c], l_s11c) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_new));  /*~ move.w $100A02.l,d0 */            \
    QV_ATL(K.at[I_s11d], l_s11d) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));  /*~ andi.w #$30,d0 */                          \
    QV_ATL(K.at[I_s11e], l_s11e) RV_BCC(qv_cond(c, QV_CC_NE), K.at[I_s11e], END);  /*~ bne.s <end> */

#define RV_COUNT(K, RET)                                                                                      \
    /* step: count down */                                                                                    \
    QV_ATL(K.at[I_s12a], l_s12a) qv_subi_at<uint16_t>(rt, 1, master_state_timer);  /*~ subq.w #1,$100922.l */ \
    QV_ATL(K.at[I_s12b], l_s12b) RV_BCC(qv_cond(c, QV_CC_NE), K.at[I_s12b], RET);  /*~ bne.s <return> */

#define RV_END_A(K)                                                                                             \
    /* step: end: the next state for 600 frames */                                                              \
    QV_ATL(K.at[I_ea1], l_ea1) qv_addi_at<uint16_t>(rt, 1, master_state);  /*~ addq.w #1,$100900.l */           \
    QV_ATL(K.at[I_ea2], l_ea2) qv_move_at<uint16_t>(rt, master_state_timer, 600);  /*~ move.w #600,$100922.l */ \
    QV_ATL(K.at[I_ea3], l_ea3) QV_RTS(K.at[I_ea3]);  /* rts */

#define RV_END_B(K)                                                                                                                   \
    /* step: end: the playback 270 frames back, the camera steps from step 0 */                                                       \
    QV_ATL(K.at[I_eb1], l_eb1) qv_addi_at<uint16_t>(rt, 1, master_state);  /*~ addq.w #1,$100900.l */                                 \
    QV_ATL(K.at[I_eb2], l_eb2) qv_move_at<uint16_t>(rt, slave_shared_f44, 0);  /*~ move.w #0,$901F44.l */                             \
    QV_ATL(K.at[I_eb3], l_eb3) qv_move_at<uint16_t>(rt, slave_palette_word, 4);  /*~ move.w #4,$900300.l */                           \
    QV_ATL(K.at[I_eb4], l_eb4) qv_move_at<uint16_t>(rt, slave_subcmd, 19);  /*~ move.w #19,$900002.l */                               \
    QV_ATL(K.at[I_eb5], l_eb5) qv_move_at<uint16_t>(rt, master_state_timer, 240);  /*~ move.w #240,$100922.l */                       \
    QV_ATL(K.at[I_eb6], l_eb6) qv_move_at<uint16_t>(rt, master_step_index, 0);  /*~ move.w #0,$10C470.l */                            \
    QV_ATL(K.at[I_eb7], l_eb7) SET_DW(0, qv_load_at<uint16_t>(rt, master_rand_seed_high));  /*~ move.w $100880.l,d0 */                \
    QV_ATL(K.at[I_eb8], l_eb8) SET_DW(0, qv_and<uint16_t>(c, 0x0018, DW(0)));  /*~ andi.w #$18,d0 */                                  \
    QV_ATL(K.at[I_eb9], l_eb9) ww(rt, master_replay_choice, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10C472.l */                 \
    QV_ATL(K.at[I_eb10], l_eb10) SET_D(0, qv_load_at<uint32_t>(rt, master_record_write_pos));  /*~ move.l $906D02.l,d0 */             \
    QV_ATL(K.at[I_eb11], l_eb11) SET_D(0, qv_sub<uint32_t>(c, 0x4380, D(0)));  /*~ subi.l #$4380,d0 */                                \
    QV_ATL(K.at[I_eb12], l_eb12) SET_D(0, qv_and<uint32_t>(c, 0x7FFF, D(0)));  /*~ andi.l #$7FFF,d0 */                                \
    QV_ATL(K.at[I_eb13], l_eb13) qv_wr<uint32_t>(rt, master_record_read_pos, qv_move<uint32_t>(c, D(0)));  /*~ move.l d0,$10C460.l */ \
    QV_ATL(K.at[I_eb14], l_eb14) QV_RTS(K.at[I_eb14]);  /* rts */

#define RV_END_C(K)                                                                                                                                               \
    /* step: end: leave play */                                                                                                                                   \
    QV_ATL(K.at[I_ec1], l_ec1) QV_JSR(K.at[I_ec1], rv_next(K, I_ec1), master_tally_continue_b);  /*~ jsr $294C.l */                                               \
    QV_ATL(K.at[I_ec2], l_ec2) QV_JSR(K.at[I_ec2], rv_next(K, I_ec2), master_sound_slots_clear);  /*~ jsr $E634.l */                                              \
    QV_ATL(K.at[I_ec3], l_ec3) qv_move_at<uint16_t>(rt, master_state, 0);  /*~ move.w #0,$100900.l */                                                             \
    QV_ATL(K.at[I_ec4], l_ec4) qv_move_at<uint16_t>(rt, master_fe_screen, 0);  /*~ move.w #0,$101200.l */                                                         \
    QV_ATL(K.at[I_ec5], l_ec5) qv_move_at<uint16_t>(rt, master_credit_hold, 0);  /*~ move.w #0,$90028C.l */                                                       \
    QV_ATL(K.at[I_ec6], l_ec6) qv_clr_at<uint16_t>(rt, master_own_entry_flag);  /*~ clr.w $10087E.l */                                                            \
    QV_ATL(K.at[I_ec7], l_ec7) qv_move_at<uint16_t>(rt, master_demo_word, 3);  /*~ move.w #3,$100E00.l */                                                         \
    QV_ATL(K.at[I_ec8], l_ec8) qv_clr_at<uint16_t>(rt, master_fe_word_f0c);  /*~ clr.w $100F0C.l */                                                               \
    QV_ATL(K.at[I_ec9], l_ec9) qv_wr<uint8_t>(rt, master_credit_byte, qv_add<uint8_t>(c, 1, qv_rd<uint8_t>(rt, master_credit_byte)));  /*~ addq.b #1,$900280.l */ \
    QV_ATL(K.at[I_ec10], l_ec10) QV_JSR(K.at[I_ec10], rv_next(K, I_ec10), master_tally_bump_181011);  /*~ jsr $2704.l */                                          \
    QV_ATL(K.at[I_ec11], l_ec11) QV_JSR(K.at[I_ec11], rv_next(K, I_ec11), master_mailbox_send_0);  /*~ jsr $11FC6.l */                                            \
    QV_ATL(K.at[I_ec12], l_ec12) QV_RTS(K.at[I_ec12]);  /* rts */

// The opening state.
template <const rv_desc& K>
uint32_t master_state_record_view_a(uint32_t pc) {
    static_assert(K.member == RV_A);
    QV_BEGIN(qvm_rt, K.at[0])
    RV_DISPLAY(K)
    RV_HUD(K)
    RV_CIRCLE(K)
    RV_BURST(K)
    RV_VIEW(K)
    RV_CIRCLED(K)
    RV_T3(K)
    RV_T4(K)
    RV_DEBRIS(K)
    RV_RISE(K)
    RV_LEAVE(K)
    RV_PRESS(K, ea1)
    RV_COUNT(K, ea3)
    RV_END_A(K)
    QV_END((master_state_record_view_a<K>))
}

// The second state.
template <const rv_desc& K>
uint32_t master_state_record_view_b(uint32_t pc) {
    static_assert(K.member == RV_B);
    QV_BEGIN(qvm_rt, K.at[0])
    RV_DISPLAY(K)
    RV_CIRCLE(K)
    RV_VIEW(K)
    RV_T3(K)
    RV_DEBRIS(K)
    RV_LEAVE(K)
    RV_PRESS(K, eb1)
    RV_COUNT(K, eb14)
    RV_END_B(K)
    QV_END((master_state_record_view_b<K>))
}

// The third state.
template <const rv_desc& K>
uint32_t master_state_record_view_c(uint32_t pc) {
    static_assert(K.member == RV_C);
    QV_BEGIN(qvm_rt, K.at[0])
    RV_DISPLAY(K)
    RV_CIRCLE(K)
    RV_VIEW(K)
    RV_T3(K)
    RV_DEBRIS(K)
    RV_PRESS(K, ec1)
    RV_COUNT(K, ec11)
    RV_END_C(K)
    QV_END((master_state_record_view_c<K>))
}
#undef RV_BCC
#undef RV_DISPLAY
#undef RV_HUD
#undef RV_CIRCLE
#undef RV_BURST
#undef RV_VIEW
#undef RV_CIRCLED
#undef RV_T3
#undef RV_T4
#undef RV_DEBRIS
#undef RV_RISE
#undef RV_LEAVE
#undef RV_PRESS
#undef RV_COUNT
#undef RV_END_A
#undef RV_END_B
#undef RV_END_C

namespace {
const uint32_t rv_cases_a[] = {0x0102B6, 0x0102BE, 0x0102C6, 0x0102CE, 0x0102D6, 0x0102DE, 0x0102E6, 0x0102EE, 0x0102F6, 0x0102FC, 0x010302, 0x010308, 0x01030A, 0x01030C, 0x010310, 0x010316, 0x010318, 0x01031A, 0x01031E, 0x010324, 0x01032A, 0x01032C, 0x010332, 0x01033A, 0x01033C, 0x010342, 0x01034A, 0x010352, 0x010358, 0x01035E, 0x010364, 0x01036C, 0x01036E, 0x010374, 0x01037C, 0x01037E, 0x010384, 0x010386, 0x01038C, 0x010392, 0x01039A, 0x0103A2, 0x0103A4, 0x0103AA, 0x0103B0, 0x0103B6, 0x0103BC, 0x0103C0, 0x0103C4, 0x0103CC, 0x0103CE, 0x0103D4, 0x0103D8, 0x0103DA, 0x0103E0, 0x0103E2, 0x0103E8, 0x0103F0};
const uint32_t rv_cases_b[] = {0x0103F2, 0x0103FA, 0x010402, 0x01040A, 0x010412, 0x010418, 0x01041E, 0x010424, 0x010426, 0x010428, 0x01042C, 0x010432, 0x010434, 0x010436, 0x01043A, 0x010440, 0x010446, 0x010448, 0x01044E, 0x010454, 0x01045A, 0x010460, 0x010466, 0x01046C, 0x010474, 0x01047A, 0x01047E, 0x010482, 0x01048A, 0x01048C, 0x010492, 0x010496, 0x010498, 0x01049E, 0x0104A0, 0x0104A6, 0x0104AE, 0x0104B6, 0x0104BE, 0x0104C6, 0x0104CE, 0x0104D4, 0x0104D8, 0x0104DE, 0x0104E4, 0x0104EA, 0x0104F0, 0x0104F6};
const uint32_t rv_cases_c[] = {0x0104F8, 0x010500, 0x010508, 0x010510, 0x010518, 0x01051E, 0x010524, 0x01052A, 0x01052C, 0x01052E, 0x010532, 0x010538, 0x01053A, 0x01053C, 0x010540, 0x010546, 0x01054C, 0x01054E, 0x010554, 0x01055A, 0x010560, 0x010566, 0x01056C, 0x010572, 0x01057A, 0x010582, 0x010584, 0x01058A, 0x01058E, 0x010590, 0x010596, 0x010598, 0x01059E, 0x0105A4, 0x0105AC, 0x0105B4, 0x0105BC, 0x0105C2, 0x0105CA, 0x0105D0, 0x0105D6, 0x0105DC, 0x0105E2};
}  // namespace

extern const qv_fn_desc master_record_views_fns[] = {
    {"master_state_record_view_a", 0x0102B6, 0x0103F0, 58, master_state_record_view_a<rv_a>, rv_cases_a,
     std::size(rv_cases_a)},
    {"master_state_record_view_b", 0x0103F2, 0x0104F6, 48, master_state_record_view_b<rv_b>, rv_cases_b,
     std::size(rv_cases_b)},
    {"master_state_record_view_c", 0x0104F8, 0x0105E2, 43, master_state_record_view_c<rv_c>, rv_cases_c,
     std::size(rv_cases_c)},
};
extern const uint32_t master_record_views_fns_n = std::size(master_record_views_fns);
