// The orbit-camera states that close a game: the own vehicle drives along
// a ROM path while the orbit camera circles it, and the scene ends by
// returning the game to state 0 with the game counted in the tallies.
//
// One frame outline for the five, by the member:
//   a1 (0x00E14E): sub-command 6; the view words cleared; the family-a orbit;
//       the view from the vehicle while the stage count 0x901D20 is below 3,
//       else from the orbit camera (then word +16 of both DSP view-list heads
//       cleared) with the vehicle drawn; press limit 420; then the next
//       state with the timer 300.
//   a2 (0x00E23A): sub-command 12; the view as a1; press limit 120; the
//       mailbox (0x00E918) every frame it goes on; then the family-a leave
//       path at 0x00E2F4.
//   b1 (0x01007C): sub-command 6; the view words cleared; the family-b
//       orbit; the view from the vehicle; press limit 180; then the next
//       state with the timer 600.
//   b2 (0x01012E): sub-command 10; as b1; press limit 480; then the next
//       state with the timer 240 and b3's press limit 120.
//   b3 (0x0101C8): sub-command 12; the view from the vehicle while the view
//       selector 0x10C46A is 0, else from the orbit camera with the vehicle
//       drawn; press limit the word 0x10C46E; the mailbox (0x011FC6) every
//       frame it goes on; then the family-b leave path at 0x01026A.
// Every frame, before the press test: bit 3 of the other cabinet's link word
// leaves; a credit event, or a coin event while the credit byte is not 0xFF,
// sets master_credit_exit and leaves. The leave paths are inner entries of
// a2 and b3 that the other states (and further game states, for 0x01026A)
// reach by a plain jump, so their rts ends the frame. Limits are unsigned;
// a press ends the state in its frame without counting; only a count that
// reaches exactly 0 ends the state.
//
// The routines' instruction words are not at hand: the forms marked with a `~` are
// chosen to put every known address on a case with the known counts. The
// steps are written once; each member's function lists the steps it has. The
// address tables give every instruction of the union its address in each
// member (OS_NONE where the member lacks it: no case has that value).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;               // word
constexpr uint32_t master_state_timer = 0x100922;         // word, unsigned
constexpr uint32_t master_own_flags = 0x100870;
constexpr uint32_t master_coin_event = 0x100810;
constexpr uint32_t master_credit_event = 0x100812;
constexpr uint32_t master_switch_new = 0x100A02;          // newly pressed switches
constexpr uint32_t master_credit_exit = 0x100A98;
constexpr uint32_t master_own_entry_flag = 0x10087E;
constexpr uint32_t master_demo_word = 0x100E00;
constexpr uint32_t master_attract_countdown = 0x100F0C;
constexpr uint32_t master_fe_screen = 0x101200;
constexpr uint32_t master_orbit_view_sel = 0x10C46A;
constexpr uint32_t master_orbit_press_limit = 0x10C46E;
constexpr uint32_t slave_cmd = 0x900000, slave_subcmd = 0x900002;
constexpr uint32_t master_peer_link_word = 0x900106;
constexpr uint32_t master_link_word = 0x900220;
constexpr uint32_t master_credit_byte = 0x900280;
constexpr uint32_t master_credit_hold = 0x90028C;
constexpr uint32_t slave_stage_counts = 0x901D20;
constexpr uint32_t master_view_words[4] = {0x901F08, 0x901E82, 0x901E84, 0x901E80};
constexpr uint32_t dsp_view_head_a = 0x208040, dsp_view_head_b = 0x20C040;  // word +16 of each

// Callees (other routines, by address).
constexpr uint32_t master_camera_orbit_a = 0x00E34A;
constexpr uint32_t master_camera_orbit_b = 0x0114A2;
constexpr uint32_t master_view_from_vehicle = 0x00B6D0;
constexpr uint32_t master_view_from_camera = 0x00BDE4;
constexpr uint32_t master_view_scenery = 0x02EEEE;
constexpr uint32_t master_view_vehicle = 0x02C4A8;
constexpr uint32_t master_tally_continue = 0x002906;
constexpr uint32_t master_tally_continue_b = 0x00294C;
constexpr uint32_t master_tally_bump_181011 = 0x002704;
constexpr uint32_t master_sound_slots_clear = 0x00E634;
constexpr uint32_t master_mailbox_post0_c = 0x00E918;
constexpr uint32_t master_mailbox_send_0 = 0x011FC6;
constexpr uint32_t master_orbit_leave_a = 0x00E2F4;       // inside a2
constexpr uint32_t master_orbit_leave_b = 0x01026A;       // inside b3

inline uint16_t rw(qv_rt& rt, uint32_t a) { return qv_rd<uint16_t>(rt, a); }
inline void ww(qv_rt& rt, uint32_t a, uint16_t v) { qv_wr<uint16_t>(rt, a, v); }

constexpr uint32_t OS_NONE = 0x80000000u;   // the member lacks the instruction
enum os_member : int { OS_A1, OS_A2, OS_B1, OS_B2, OS_B3 };

enum : int {
    I_s1a, I_s1b, I_s1c, I_s1d, I_s2a, I_s2b, I_s2c, I_s2d, I_s3, I_v1, I_v2, I_v3, I_v4, I_v5, I_v6, I_v7, I_v8, I_v9, I_s5, I_d1, I_d2, I_d3, I_p1, I_p2, I_p2l, I_p3, I_c1, I_c2, I_c3, I_c4, I_c5, I_c6, I_x1, I_x2, I_k0, I_k1, I_k1b, I_k2, I_k3, I_k4, I_k5, I_n1, I_n2, I_e1, I_e2, I_e3, I_e4, I_la1, I_la2, I_la3, I_la4, I_la5, I_la6, I_la7, I_la8, I_la9, I_la10, I_la11, I_la12, I_la13, I_la14, I_lb1, I_lb2, I_lb3, I_lb4, I_lb5, I_lb6, I_lb7, I_lb8, I_lb9, I_lb10, I_lb11, I_lb12,
    OS_N
};
constexpr uint32_t os_at_a1[OS_N] = {0x00E14E, 0x00E156, 0x00E15E, 0x00E166, 0x00E16E, 0x00E176, 0x00E17E, 0x00E186, 0x00E18E, 0x00E194, 0x00E19C, 0x00E19E, 0x00E1A4, 0x00E1A6, 0x00E1AC, 0x00E1B2, 0x00E1B6, 0x00E1BC, 0x00E1C0, 0x00E1C6, 0x00E1CE, 0x00E1D0, 0x00E1D6, OS_NONE + I_p2, 0x00E1DC, 0x00E1E2, 0x00E1E6, 0x00E1EC, 0x00E1EE, 0x00E1F6, 0x00E1F8, 0x00E1FE, 0x00E200, 0x00E208, OS_NONE + I_k0, 0x00E20C, OS_NONE + I_k1b, 0x00E214, 0x00E216, 0x00E21C, 0x00E220, 0x00E222, 0x00E228, 0x00E22A, 0x00E230, OS_NONE + I_e3, 0x00E238, OS_NONE + I_la1, OS_NONE + I_la2, OS_NONE + I_la3, OS_NONE + I_la4, OS_NONE + I_la5, OS_NONE + I_la6, OS_NONE + I_la7, OS_NONE + I_la8, OS_NONE + I_la9, OS_NONE + I_la10, OS_NONE + I_la11, OS_NONE + I_la12, OS_NONE + I_la13, OS_NONE + I_la14, OS_NONE + I_lb1, OS_NONE + I_lb2, OS_NONE + I_lb3, OS_NONE + I_lb4, OS_NONE + I_lb5, OS_NONE + I_lb6, OS_NONE + I_lb7, OS_NONE + I_lb8, OS_NONE + I_lb9, OS_NONE + I_lb10, OS_NONE + I_lb11, OS_NONE + I_lb12};
constexpr uint32_t os_at_a2[OS_N] = {0x00E23A, 0x00E242, 0x00E248, 0x00E250, OS_NONE + I_s2a, OS_NONE + I_s2b, OS_NONE + I_s2c, OS_NONE + I_s2d, 0x00E258, 0x00E25E, 0x00E266, 0x00E268, 0x00E26E, 0x00E270, 0x00E276, 0x00E27C, 0x00E280, 0x00E286, 0x00E28A, 0x00E290, 0x00E298, 0x00E29A, 0x00E2A0, 0x00E2A6, OS_NONE + I_p2l, 0x00E2AA, 0x00E2AE, 0x00E2B4, 0x00E2B6, 0x00E2BE, 0x00E2C0, 0x00E2C6, 0x00E2C8, 0x00E2D0, OS_NONE + I_k0, 0x00E2D4, OS_NONE + I_k1b, 0x00E2DC, 0x00E2DE, 0x00E2E4, 0x00E2E8, 0x00E2EA, 0x00E2F0, OS_NONE + I_e1, OS_NONE + I_e2, OS_NONE + I_e3, OS_NONE + I_e4, 0x00E2F4, 0x00E2FA, 0x00E300, 0x00E306, 0x00E30A, 0x00E310, 0x00E316, 0x00E31E, 0x00E326, 0x00E32E, 0x00E334, 0x00E33A, 0x00E342, 0x00E348, OS_NONE + I_lb1, OS_NONE + I_lb2, OS_NONE + I_lb3, OS_NONE + I_lb4, OS_NONE + I_lb5, OS_NONE + I_lb6, OS_NONE + I_lb7, OS_NONE + I_lb8, OS_NONE + I_lb9, OS_NONE + I_lb10, OS_NONE + I_lb11, OS_NONE + I_lb12};
constexpr uint32_t os_at_b1[OS_N] = {0x01007C, 0x010084, 0x01008A, 0x010092, 0x01009A, 0x0100A2, 0x0100AA, 0x0100B2, 0x0100BA, OS_NONE + I_v1, OS_NONE + I_v2, 0x0100C0, OS_NONE + I_v4, OS_NONE + I_v5, OS_NONE + I_v6, OS_NONE + I_v7, OS_NONE + I_v8, OS_NONE + I_v9, 0x0100C6, OS_NONE + I_d1, OS_NONE + I_d2, OS_NONE + I_d3, 0x0100CC, 0x0100D2, OS_NONE + I_p2l, 0x0100D6, 0x0100DA, 0x0100E0, 0x0100E2, 0x0100EA, 0x0100EC, 0x0100F2, 0x0100F4, 0x0100FC, OS_NONE + I_k0, 0x010100, OS_NONE + I_k1b, 0x010108, 0x01010A, 0x010110, 0x010114, 0x010116, 0x01011C, 0x01011E, 0x010124, OS_NONE + I_e3, 0x01012C, OS_NONE + I_la1, OS_NONE + I_la2, OS_NONE + I_la3, OS_NONE + I_la4, OS_NONE + I_la5, OS_NONE + I_la6, OS_NONE + I_la7, OS_NONE + I_la8, OS_NONE + I_la9, OS_NONE + I_la10, OS_NONE + I_la11, OS_NONE + I_la12, OS_NONE + I_la13, OS_NONE + I_la14, OS_NONE + I_lb1, OS_NONE + I_lb2, OS_NONE + I_lb3, OS_NONE + I_lb4, OS_NONE + I_lb5, OS_NONE + I_lb6, OS_NONE + I_lb7, OS_NONE + I_lb8, OS_NONE + I_lb9, OS_NONE + I_lb10, OS_NONE + I_lb11, OS_NONE + I_lb12};
constexpr uint32_t os_at_b2[OS_N] = {0x01012E, 0x010136, 0x01013C, 0x010144, OS_NONE + I_s2a, OS_NONE + I_s2b, OS_NONE + I_s2c, OS_NONE + I_s2d, 0x01014C, OS_NONE + I_v1, OS_NONE + I_v2, 0x010152, OS_NONE + I_v4, OS_NONE + I_v5, OS_NONE + I_v6, OS_NONE + I_v7, OS_NONE + I_v8, OS_NONE + I_v9, 0x010158, OS_NONE + I_d1, OS_NONE + I_d2, OS_NONE + I_d3, 0x01015E, 0x010164, OS_NONE + I_p2l, 0x010168, 0x01016C, 0x010172, 0x010174, 0x01017C, 0x01017E, 0x010184, 0x010186, 0x01018E, OS_NONE + I_k0, 0x010192, OS_NONE + I_k1b, 0x01019A, 0x01019C, 0x0101A2, 0x0101A6, 0x0101A8, 0x0101AE, 0x0101B0, 0x0101B6, 0x0101BE, 0x0101C6, OS_NONE + I_la1, OS_NONE + I_la2, OS_NONE + I_la3, OS_NONE + I_la4, OS_NONE + I_la5, OS_NONE + I_la6, OS_NONE + I_la7, OS_NONE + I_la8, OS_NONE + I_la9, OS_NONE + I_la10, OS_NONE + I_la11, OS_NONE + I_la12, OS_NONE + I_la13, OS_NONE + I_la14, OS_NONE + I_lb1, OS_NONE + I_lb2, OS_NONE + I_lb3, OS_NONE + I_lb4, OS_NONE + I_lb5, OS_NONE + I_lb6, OS_NONE + I_lb7, OS_NONE + I_lb8, OS_NONE + I_lb9, OS_NONE + I_lb10, OS_NONE + I_lb11, OS_NONE + I_lb12};
constexpr uint32_t os_at_b3[OS_N] = {0x0101C8, 0x0101D0, 0x0101D6, 0x0101DE, OS_NONE + I_s2a, OS_NONE + I_s2b, OS_NONE + I_s2c, OS_NONE + I_s2d, 0x0101E6, 0x0101EC, 0x0101F2, 0x0101F4, 0x0101FA, 0x0101FC, OS_NONE + I_v6, OS_NONE + I_v7, OS_NONE + I_v8, OS_NONE + I_v9, 0x010202, 0x010208, 0x01020E, 0x010210, 0x010216, 0x01021C, OS_NONE + I_p2l, 0x010220, 0x010224, 0x01022A, 0x01022C, 0x010234, 0x010236, 0x01023C, 0x01023E, 0x010246, 0x010248, OS_NONE + I_k1, 0x01024E, 0x010254, 0x010256, 0x01025C, 0x010260, 0x010262, 0x010268, OS_NONE + I_e1, OS_NONE + I_e2, OS_NONE + I_e3, OS_NONE + I_e4, OS_NONE + I_la1, OS_NONE + I_la2, OS_NONE + I_la3, OS_NONE + I_la4, OS_NONE + I_la5, OS_NONE + I_la6, OS_NONE + I_la7, OS_NONE + I_la8, OS_NONE + I_la9, OS_NONE + I_la10, OS_NONE + I_la11, OS_NONE + I_la12, OS_NONE + I_la13, OS_NONE + I_la14, 0x01026A, 0x010270, 0x010276, 0x01027E, 0x010286, 0x01028E, 0x010294, 0x01029C, 0x0102A2, 0x0102A8, 0x0102AE, 0x0102B4};

struct os_desc {
    os_member member;
    uint16_t subcmd;
    uint32_t orbit;        // the family's orbit routine
    uint16_t press_limit;  // a constant limit (b3 reads the word 0x10C46E)
    uint16_t end_timer;    // the timer of the next state (a1, b1, b2)
    uint32_t leave;        // the family's leave path
    const uint32_t* at;    // address of each instruction of the body (OS_N)
};

constexpr bool os_family_a(const os_desc& k) { return k.member == OS_A1 || k.member == OS_A2; }

// The next instruction of the member after instruction i (a call's return).
constexpr uint32_t os_next(const os_desc& k, int i) {
    for (int j = i + 1; j < OS_N; j++)
        if (!(k.at[j] & OS_NONE)) return k.at[j];
    return OS_NONE;
}

constexpr os_desc os_a1{OS_A1, 6, master_camera_orbit_a, 420, 300, master_orbit_leave_a, os_at_a1};
constexpr os_desc os_a2{OS_A2, 12, master_camera_orbit_a, 120, 0, master_orbit_leave_a, os_at_a2};
constexpr os_desc os_b1{OS_B1, 6, master_camera_orbit_b, 180, 600, master_orbit_leave_b, os_at_b1};
constexpr os_desc os_b2{OS_B2, 10, master_camera_orbit_b, 480, 240, master_orbit_leave_b, os_at_b2};
constexpr os_desc os_b3{OS_B3, 12, master_camera_orbit_b, 0, 0, master_orbit_leave_b, os_at_b3};

}  // namespace

// The steps of the five states; each state's function lists the ones it has.

#define OS_DISPLAY(K)                                                                                                                  \
    /* step: the display request */                                                                                                    \
    QV_ATL(K.at[I_s1a], l_s1a) qv_move_at<uint16_t>(rt, master_link_word, 2);        /*~ move.w #2,$900220.l */                        \
    QV_ATL(K.at[I_s1b], l_s1b) qv_move_at<uint16_t>(rt, master_own_flags, 0);        /*~ move.w #0,$100870.l (a1) / clr.w $100870.l */ \
    QV_ATL(K.at[I_s1c], l_s1c) qv_move_at<uint16_t>(rt, slave_cmd, 3);               /*~ move.w #3,$900000.l */                        \
    QV_ATL(K.at[I_s1d], l_s1d) qv_move_at<uint16_t>(rt, slave_subcmd, K.subcmd);     /*~ move.w #<sub>,$900002.l */

#define OS_VIEW_WORDS(K)                                                                                      \
    /* step: the view words of the first state of a family */                                                 \
    QV_ATL(K.at[I_s2a], l_s2a) qv_move_at<uint16_t>(rt, master_view_words[0], 0);  /*~ move.w #0,$901F08.l */ \
    QV_ATL(K.at[I_s2b], l_s2b) qv_move_at<uint16_t>(rt, master_view_words[1], 0);  /*~ move.w #0,$901E82.l */ \
    QV_ATL(K.at[I_s2c], l_s2c) qv_move_at<uint16_t>(rt, master_view_words[2], 0);  /*~ move.w #0,$901E84.l */ \
    QV_ATL(K.at[I_s2d], l_s2d) qv_move_at<uint16_t>(rt, master_view_words[3], 0);  /*~ move.w #0,$901E80.l */

#define OS_ORBIT(K)                                                                                       \
    /* step: the orbit */                                                                                 \
    QV_ATL(K.at[I_s3], l_s3) QV_JSR(K.at[I_s3], os_next(K, I_s3), K.orbit);          /*~ jsr <orbit>.l */

// a1, a2, b3: the view chosen.

#define OS_VIEW_TEST(K)                                                                                                     \
    /* step: the view, from the vehicle or from the orbit camera */                                                         \
    QV_ATL(K.at[I_v1], l_v1)                                                                                                \
    if (os_family_a(K)) {                                                                                                   \
        qv_cmpi_at<uint16_t>(rt, 3, slave_stage_counts);                          /*~ cmpi.w #3,$901D20.l (a) */            \
    } else {                                                                                                                \
        qv_tst_at<uint16_t>(rt, master_orbit_view_sel);                           /*~ tst.w $10C46A.l (b3) */               \
    }                                                                                                                       \
    QV_ATL(K.at[I_v2], l_v2)                                                                                                \
    QV_BCCL(qv_cond(c, os_family_a(K) ? QV_CC_CC : QV_CC_NE), K.at[I_v2], K.at[I_v5], l_v5);  /*~ bcc.s / bne.s <camera> */

#define OS_VIEW_VEHICLE(K)                                                                                       \
    /* step: the view from the vehicle */                                                                        \
    QV_ATL(K.at[I_v3], l_v3) QV_JSR(K.at[I_v3], os_next(K, I_v3), master_view_from_vehicle);  /*~ jsr $B6D0.l */

#define OS_VIEW_CAMERA(K)                                                                                       \
    QV_ATL(K.at[I_v4], l_v4) QV_GOTOL(K.at[I_v4], K.at[I_s5], l_s5);             /*~ bra.s <scenery> */         \
    QV_ATL(K.at[I_v5], l_v5) QV_JSR(K.at[I_v5], os_next(K, I_v5), master_view_from_camera);  /*~ jsr $BDE4.l */

// Family a: word +16 of both DSP view-list heads cleared.

#define OS_VIEW_HEADS(K)                                                                                  \
    QV_ATL(K.at[I_v6], l_v6) SET_A(4, dsp_view_head_a);                           /*~ lea $208040.l,a4 */ \
    QV_ATL(K.at[I_v7], l_v7) ww(rt, A(4) + 16, qv_clr<uint16_t>(c));             /*~ clr.w 16(a4) */      \
    QV_ATL(K.at[I_v8], l_v8) SET_A(4, dsp_view_head_b);                           /*~ lea $20C040.l,a4 */ \
    QV_ATL(K.at[I_v9], l_v9) ww(rt, A(4) + 16, qv_clr<uint16_t>(c));             /*~ clr.w 16(a4) */

#define OS_SCENERY(K)                                                                                        \
    /* step: the scenery, and the vehicle with the orbit camera's view */                                    \
    QV_ATL(K.at[I_s5], l_s5) QV_JSR(K.at[I_s5], os_next(K, I_s5), master_view_scenery);  /*~ jsr $2EEEE.l */

#define OS_DRAW_VEHICLE(K)                                                                                                       \
    /* step: the vehicle with the orbit camera's view */                                                                         \
    QV_ATL(K.at[I_d1], l_d1)                                                                                                     \
    if (os_family_a(K)) {                                                                                                        \
        qv_cmpi_at<uint16_t>(rt, 3, slave_stage_counts);                          /*~ cmpi.w #3,$901D20.l (a) */                 \
    } else {                                                                                                                     \
        qv_tst_at<uint16_t>(rt, master_orbit_view_sel);                           /*~ tst.w $10C46A.l (b3) */                    \
    }                                                                                                                            \
    QV_ATL(K.at[I_d2], l_d2)                                                                                                     \
    QV_BCCL(qv_cond(c, os_family_a(K) ? QV_CC_CS : QV_CC_EQ), K.at[I_d2], K.at[I_p1], l_p1);  /*~ bcs.s / beq.s <leave tests> */ \
    QV_ATL(K.at[I_d3], l_d3) QV_JSR(K.at[I_d3], os_next(K, I_d3), master_view_vehicle);  /*~ jsr $2C4A8.l */

// The other cabinet's bit 3: a word test (a1: a long one).

#define OS_PEER(K)                                                                                                   \
    /* step: the other cabinet's bit 3 leaves the game */                                                            \
    QV_ATL(K.at[I_p1], l_p1) SET_DW(0, qv_load_at<uint16_t>(rt, master_peer_link_word));  /*~ move.w $900106.l,d0 */

#define OS_PEER_WORD(K)                                                                               \
    QV_ATL(K.at[I_p2], l_p2) SET_DW(0, qv_and<uint16_t>(c, 0x0008, DW(0)));       /*~ andi.w #8,d0 */

#define OS_PEER_LONG(K)                                                                               \
    QV_ATL(K.at[I_p2l], l_p2l) SET_D(0, qv_and<uint32_t>(c, 0x0008, D(0)));       /*~ andi.l #8,d0 */

// Leaves (TO_LEAVE) on bit 3, a credit event, or a coin event unless the

// credit byte is 0xFF; else on to the press test at PRESS (label PRESS_L).

#define OS_CREDIT(K, TO_LEAVE, PRESS, PRESS_L)                                                                     \
    QV_ATL(K.at[I_p3], l_p3) if (qv_cond(c, QV_CC_NE)) TO_LEAVE(K.at[I_p3]);       /*~ bne.w <leave> */            \
    /* step: a credit event, or a coin event unless the credit byte is 0xFF, leaves */                             \
    QV_ATL(K.at[I_c1], l_c1) qv_tst_at<uint16_t>(rt, master_credit_event);            /*~ tst.w $100812.l */       \
    QV_ATL(K.at[I_c2], l_c2) QV_BCCL(qv_cond(c, QV_CC_NE), K.at[I_c2], K.at[I_x1], l_x1);  /*~ bne.s <exit> */     \
    QV_ATL(K.at[I_c3], l_c3) qv_cmpi_at<uint8_t>(rt, 0xFF, master_credit_byte);       /*~ cmpi.b #$FF,$900280.l */ \
    QV_ATL(K.at[I_c4], l_c4)                                                                                       \
    QV_BCCL(qv_cond(c, QV_CC_EQ), K.at[I_c4], K.at[PRESS], PRESS_L);               /*~ beq.s <press> */            \
    QV_ATL(K.at[I_c5], l_c5) qv_tst_at<uint16_t>(rt, master_coin_event);              /*~ tst.w $100810.l */       \
    QV_ATL(K.at[I_c6], l_c6)                                                                                       \
    QV_BCCL(qv_cond(c, QV_CC_EQ), K.at[I_c6], K.at[PRESS], PRESS_L);               /*~ beq.s <press> */            \
    QV_ATL(K.at[I_x1], l_x1) qv_move_at<uint16_t>(rt, master_credit_exit, 1);         /*~ move.w #1,$100A98.l */   \
    QV_ATL(K.at[I_x2], l_x2) TO_LEAVE(K.at[I_x2]);                                 /*~ bra.w / bra.s <leave> */

#define OS_PRESS(K)                                                                                                         \
    /* step: a press below the limit ends the state */                                                                      \
    QV_ATL(K.at[I_k1], l_k1) qv_cmpi_at<uint16_t>(rt, K.press_limit, master_state_timer);  /*~ cmpi.w #<limit>,$100922.l */

// b3: the limit from the word 0x10C46E.

#define OS_PRESS_WORD(K)                                                                                                \
    /* step: a press below the limit ends the state */                                                                  \
    QV_ATL(K.at[I_k0], l_k0) SET_DW(0, qv_load_at<uint16_t>(rt, master_state_timer));  /*~ move.w $100922.l,d0 */       \
    QV_ATL(K.at[I_k1b], l_k1b) qv_cmp<uint16_t>(c, rw(rt, master_orbit_press_limit), DW(0));  /*~ cmp.w $10C46E.l,d0 */

// A press ends the state (END), else the count down ends the frame (RET) until 0.

#define OS_COUNT(K, END, RET)                                                                                        \
    QV_ATL(K.at[I_k2], l_k2) QV_BCCL(qv_cond(c, QV_CC_CC), K.at[I_k2], K.at[I_n1], l_n1);  /*~ bcc.s <count> */      \
    QV_ATL(K.at[I_k3], l_k3) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_new));  /*~ move.w $100A02.l,d0 */     \
    QV_ATL(K.at[I_k4], l_k4) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));           /*~ andi.w #$30,d0 */          \
    QV_ATL(K.at[I_k5], l_k5)                                                                                         \
    if (qv_cond(c, QV_CC_NE)) END(K.at[I_k5]);                                         /*~ bne.s <end> */            \
    /* step: count down; a2 and b3 go on through their leave path's mailbox call */                                  \
    QV_ATL(K.at[I_n1], l_n1) qv_subi_at<uint16_t>(rt, 1, master_state_timer);         /*~ subq.w #1,$100922.l */     \
    QV_ATL(K.at[I_n2], l_n2)                                                                                         \
    if (qv_cond(c, QV_CC_NE)) RET(K.at[I_n2]);                                         /*~ bne.s / bne.w <return> */

// a1, b1, b2: the next state of the family.

#define OS_NEXT_STATE(K)                                                                                                  \
    /* step: end: the next state of the family */                                                                         \
    QV_ATL(K.at[I_e1], l_e1) qv_addi_at<uint16_t>(rt, 1, master_state);            /*~ addq.w #1,$100900.l */             \
    QV_ATL(K.at[I_e2], l_e2) qv_move_at<uint16_t>(rt, master_state_timer, K.end_timer);  /*~ move.w #<timer>,$100922.l */

#define OS_NEXT_LIMIT(K)                                                                                            \
    QV_ATL(K.at[I_e3], l_e3) qv_move_at<uint16_t>(rt, master_orbit_press_limit, 120);  /*~ move.w #120,$10C46E.l */

#define OS_NEXT_RTS(K)                                                                              \
    QV_ATL(K.at[I_e4], l_e4) QV_RTS(K.at[I_e4]);                                   /* rts */

#define OS_LEAVE_A(K)                                                                                                          \
    /* step: the family-a leave path (0x00E2F4) */                                                                             \
    QV_ATL(K.at[I_la1], l_la1) QV_JSR(K.at[I_la1], os_next(K, I_la1), master_tally_continue);  /*~ jsr $2906.l */              \
    QV_ATL(K.at[I_la2], l_la2) QV_JSR(K.at[I_la2], os_next(K, I_la2), master_sound_slots_clear);  /*~ jsr $E634.l */           \
    QV_ATL(K.at[I_la3], l_la3) SET_DB(0, qv_load_at<uint8_t>(rt, master_credit_byte));  /*~ move.b $900280.l,d0 */             \
    QV_ATL(K.at[I_la4], l_la4) SET_DB(0, qv_add<uint8_t>(c, 1, DB(0)));             /*~ addi.b #1,d0 */                        \
    QV_ATL(K.at[I_la5], l_la5) qv_wr<uint8_t>(rt, master_credit_byte, qv_move<uint8_t>(c, DB(0)));  /*~ move.b d0,$900280.l */ \
    QV_ATL(K.at[I_la6], l_la6) QV_JSR(K.at[I_la6], os_next(K, I_la6), master_tally_bump_181011);  /*~ jsr $2704.l */           \
    QV_ATL(K.at[I_la7], l_la7) qv_move_at<uint16_t>(rt, master_state, 0);          /*~ move.w #0,$100900.l */                  \
    QV_ATL(K.at[I_la8], l_la8) qv_move_at<uint16_t>(rt, master_credit_hold, 0);    /*~ move.w #0,$90028C.l */                  \
    QV_ATL(K.at[I_la9], l_la9) qv_move_at<uint16_t>(rt, master_own_entry_flag, 0); /*~ move.w #0,$10087E.l */                  \
    QV_ATL(K.at[I_la10], l_la10) SET_D(0, qv_move<uint32_t>(c, 3));                /*~ move.l #3,d0 */                         \
    QV_ATL(K.at[I_la11], l_la11) ww(rt, master_demo_word, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100E00.l */            \
    QV_ATL(K.at[I_la12], l_la12) qv_move_at<uint16_t>(rt, master_attract_countdown, 0);  /*~ move.w #0,$100F0C.l */            \
    QV_ATL(K.at[I_la13], l_la13) QV_JSR(K.at[I_la13], os_next(K, I_la13), master_mailbox_post0_c);  /*~ jsr $E918.l */         \
    QV_ATL(K.at[I_la14], l_la14) QV_RTS(K.at[I_la14]);                             /* rts */

#define OS_LEAVE_B(K)                                                                                                                  \
    /* step: the family-b leave path (0x01026A) */                                                                                     \
    QV_ATL(K.at[I_lb1], l_lb1) QV_JSR(K.at[I_lb1], os_next(K, I_lb1), master_tally_continue_b);  /*~ jsr $294C.l */                    \
    QV_ATL(K.at[I_lb2], l_lb2) QV_JSR(K.at[I_lb2], os_next(K, I_lb2), master_sound_slots_clear);  /*~ jsr $E634.l */                   \
    QV_ATL(K.at[I_lb3], l_lb3) qv_move_at<uint16_t>(rt, master_state, 0);          /*~ move.w #0,$100900.l */                          \
    QV_ATL(K.at[I_lb4], l_lb4) qv_move_at<uint16_t>(rt, master_fe_screen, 0);      /*~ move.w #0,$101200.l */                          \
    QV_ATL(K.at[I_lb5], l_lb5) qv_move_at<uint16_t>(rt, master_credit_hold, 0);    /*~ move.w #0,$90028C.l */                          \
    QV_ATL(K.at[I_lb6], l_lb6) qv_clr_at<uint16_t>(rt, master_own_entry_flag);     /*~ clr.w $10087E.l */                              \
    QV_ATL(K.at[I_lb7], l_lb7) qv_move_at<uint16_t>(rt, master_demo_word, 3);      /*~ move.w #3,$100E00.l */                          \
    QV_ATL(K.at[I_lb8], l_lb8) qv_clr_at<uint16_t>(rt, master_attract_countdown);  /*~ clr.w $100F0C.l */                              \
    QV_ATL(K.at[I_lb9], l_lb9)                                                                                                         \
    qv_wr<uint8_t>(rt, master_credit_byte, qv_add<uint8_t>(c, 1, qv_rd<uint8_t>(rt, master_credit_byte)));  /*~ addq.b #1,$900280.l */ \
    QV_ATL(K.at[I_lb10], l_lb10) QV_JSR(K.at[I_lb10], os_next(K, I_lb10), master_tally_bump_181011);  /*~ jsr $2704.l */               \
    QV_ATL(K.at[I_lb11], l_lb11) QV_JSR(K.at[I_lb11], os_next(K, I_lb11), master_mailbox_send_0);  /*~ jsr $11FC6.l */                 \
    QV_ATL(K.at[I_lb12], l_lb12) QV_RTS(K.at[I_lb12]);                             /* rts */

// The branches to the leave path, the end and the return, by the state.
#define OS_JMP_LEAVE(AT) QV_JMP(AT, K.leave)
#define OS_GO_LEAVE_A(AT) QV_GOTOL(AT, K.at[I_la1], l_la1)
#define OS_GO_LEAVE_B(AT) QV_GOTOL(AT, K.at[I_lb1], l_lb1)
#define OS_GO_NEXT(AT) QV_GOTOL(AT, K.at[I_e1], l_e1)
#define OS_GO_RTS(AT) QV_GOTOL(AT, K.at[I_e4], l_e4)
#define OS_GO_MAILBOX_A(AT) QV_GOTOL(AT, K.at[I_la13], l_la13)
#define OS_GO_MAILBOX_B(AT) QV_GOTOL(AT, K.at[I_lb11], l_lb11)

uint32_t master_state_orbit_a1(uint32_t pc) {
    constexpr const os_desc& K = os_a1;
    QV_BEGIN(qvm_rt, K.at[0])
    OS_DISPLAY(K)
    OS_VIEW_WORDS(K)
    OS_ORBIT(K)
    OS_VIEW_TEST(K)
    OS_VIEW_VEHICLE(K)
    OS_VIEW_CAMERA(K)
    OS_VIEW_HEADS(K)
    OS_SCENERY(K)
    OS_DRAW_VEHICLE(K)
    OS_PEER(K)
    OS_PEER_LONG(K)
    OS_CREDIT(K, OS_JMP_LEAVE, I_k1, l_k1)
    OS_PRESS(K)
    OS_COUNT(K, OS_GO_NEXT, OS_GO_RTS)
    OS_NEXT_STATE(K)
    OS_NEXT_RTS(K)
    QV_END(master_state_orbit_a1)
}

uint32_t master_state_orbit_a2(uint32_t pc) {
    constexpr const os_desc& K = os_a2;
    QV_BEGIN(qvm_rt, K.at[0])
    OS_DISPLAY(K)
    OS_ORBIT(K)
    OS_VIEW_TEST(K)
    OS_VIEW_VEHICLE(K)
    OS_VIEW_CAMERA(K)
    OS_VIEW_HEADS(K)
    OS_SCENERY(K)
    OS_DRAW_VEHICLE(K)
    OS_PEER(K)
    OS_PEER_WORD(K)
    OS_CREDIT(K, OS_GO_LEAVE_A, I_k1, l_k1)
    OS_PRESS(K)
    OS_COUNT(K, OS_GO_LEAVE_A, OS_GO_MAILBOX_A)
    OS_LEAVE_A(K)
    QV_END(master_state_orbit_a2)
}

uint32_t master_state_orbit_b1(uint32_t pc) {
    constexpr const os_desc& K = os_b1;
    QV_BEGIN(qvm_rt, K.at[0])
    OS_DISPLAY(K)
    OS_VIEW_WORDS(K)
    OS_ORBIT(K)
    OS_VIEW_VEHICLE(K)
    OS_SCENERY(K)
    OS_PEER(K)
    OS_PEER_WORD(K)
    OS_CREDIT(K, OS_JMP_LEAVE, I_k1, l_k1)
    OS_PRESS(K)
    OS_COUNT(K, OS_GO_NEXT, OS_GO_RTS)
    OS_NEXT_STATE(K)
    OS_NEXT_RTS(K)
    QV_END(master_state_orbit_b1)
}

uint32_t master_state_orbit_b2(uint32_t pc) {
    constexpr const os_desc& K = os_b2;
    QV_BEGIN(qvm_rt, K.at[0])
    OS_DISPLAY(K)
    OS_ORBIT(K)
    OS_VIEW_VEHICLE(K)
    OS_SCENERY(K)
    OS_PEER(K)
    OS_PEER_WORD(K)
    OS_CREDIT(K, OS_JMP_LEAVE, I_k1, l_k1)
    OS_PRESS(K)
    OS_COUNT(K, OS_GO_NEXT, OS_GO_RTS)
    OS_NEXT_STATE(K)
    OS_NEXT_LIMIT(K)
    OS_NEXT_RTS(K)
    QV_END(master_state_orbit_b2)
}

uint32_t master_state_orbit_b3(uint32_t pc) {
    constexpr const os_desc& K = os_b3;
    QV_BEGIN(qvm_rt, K.at[0])
    OS_DISPLAY(K)
    OS_ORBIT(K)
    OS_VIEW_TEST(K)
    OS_VIEW_VEHICLE(K)
    OS_VIEW_CAMERA(K)
    OS_SCENERY(K)
    OS_DRAW_VEHICLE(K)
    OS_PEER(K)
    OS_PEER_WORD(K)
    OS_CREDIT(K, OS_GO_LEAVE_B, I_k0, l_k0)
    OS_PRESS_WORD(K)
    OS_COUNT(K, OS_GO_LEAVE_B, OS_GO_MAILBOX_B)
    OS_LEAVE_B(K)
    QV_END(master_state_orbit_b3)
}

#undef OS_DISPLAY
#undef OS_VIEW_WORDS
#undef OS_ORBIT
#undef OS_VIEW_TEST
#undef OS_VIEW_VEHICLE
#undef OS_VIEW_CAMERA
#undef OS_VIEW_HEADS
#undef OS_SCENERY
#undef OS_DRAW_VEHICLE
#undef OS_PEER
#undef OS_PEER_WORD
#undef OS_PEER_LONG
#undef OS_CREDIT
#undef OS_PRESS
#undef OS_PRESS_WORD
#undef OS_COUNT
#undef OS_NEXT_STATE
#undef OS_NEXT_LIMIT
#undef OS_NEXT_RTS
#undef OS_LEAVE_A
#undef OS_LEAVE_B
#undef OS_JMP_LEAVE
#undef OS_GO_LEAVE_A
#undef OS_GO_LEAVE_B
#undef OS_GO_NEXT
#undef OS_GO_RTS
#undef OS_GO_MAILBOX_A
#undef OS_GO_MAILBOX_B

namespace {
const uint32_t os_cases_a1[] = {0x00E14E, 0x00E156, 0x00E15E, 0x00E166, 0x00E16E, 0x00E176, 0x00E17E, 0x00E186, 0x00E18E, 0x00E194, 0x00E19C, 0x00E19E, 0x00E1A4, 0x00E1A6, 0x00E1AC, 0x00E1B2, 0x00E1B6, 0x00E1BC, 0x00E1C0, 0x00E1C6, 0x00E1CE, 0x00E1D0, 0x00E1D6, 0x00E1DC, 0x00E1E2, 0x00E1E6, 0x00E1EC, 0x00E1EE, 0x00E1F6, 0x00E1F8, 0x00E1FE, 0x00E200, 0x00E208, 0x00E20C, 0x00E214, 0x00E216, 0x00E21C, 0x00E220, 0x00E222, 0x00E228, 0x00E22A, 0x00E230, 0x00E238};
const uint32_t os_cases_a2[] = {0x00E23A, 0x00E242, 0x00E248, 0x00E250, 0x00E258, 0x00E25E, 0x00E266, 0x00E268, 0x00E26E, 0x00E270, 0x00E276, 0x00E27C, 0x00E280, 0x00E286, 0x00E28A, 0x00E290, 0x00E298, 0x00E29A, 0x00E2A0, 0x00E2A6, 0x00E2AA, 0x00E2AE, 0x00E2B4, 0x00E2B6, 0x00E2BE, 0x00E2C0, 0x00E2C6, 0x00E2C8, 0x00E2D0, 0x00E2D4, 0x00E2DC, 0x00E2DE, 0x00E2E4, 0x00E2E8, 0x00E2EA, 0x00E2F0, 0x00E2F4, 0x00E2FA, 0x00E300, 0x00E306, 0x00E30A, 0x00E310, 0x00E316, 0x00E31E, 0x00E326, 0x00E32E, 0x00E334, 0x00E33A, 0x00E342, 0x00E348};
const uint32_t os_cases_b1[] = {0x01007C, 0x010084, 0x01008A, 0x010092, 0x01009A, 0x0100A2, 0x0100AA, 0x0100B2, 0x0100BA, 0x0100C0, 0x0100C6, 0x0100CC, 0x0100D2, 0x0100D6, 0x0100DA, 0x0100E0, 0x0100E2, 0x0100EA, 0x0100EC, 0x0100F2, 0x0100F4, 0x0100FC, 0x010100, 0x010108, 0x01010A, 0x010110, 0x010114, 0x010116, 0x01011C, 0x01011E, 0x010124, 0x01012C};
const uint32_t os_cases_b2[] = {0x01012E, 0x010136, 0x01013C, 0x010144, 0x01014C, 0x010152, 0x010158, 0x01015E, 0x010164, 0x010168, 0x01016C, 0x010172, 0x010174, 0x01017C, 0x01017E, 0x010184, 0x010186, 0x01018E, 0x010192, 0x01019A, 0x01019C, 0x0101A2, 0x0101A6, 0x0101A8, 0x0101AE, 0x0101B0, 0x0101B6, 0x0101BE, 0x0101C6};
const uint32_t os_cases_b3[] = {0x0101C8, 0x0101D0, 0x0101D6, 0x0101DE, 0x0101E6, 0x0101EC, 0x0101F2, 0x0101F4, 0x0101FA, 0x0101FC, 0x010202, 0x010208, 0x01020E, 0x010210, 0x010216, 0x01021C, 0x010220, 0x010224, 0x01022A, 0x01022C, 0x010234, 0x010236, 0x01023C, 0x01023E, 0x010246, 0x010248, 0x01024E, 0x010254, 0x010256, 0x01025C, 0x010260, 0x010262, 0x010268, 0x01026A, 0x010270, 0x010276, 0x01027E, 0x010286, 0x01028E, 0x010294, 0x01029C, 0x0102A2, 0x0102A8, 0x0102AE, 0x0102B4};
}  // namespace

extern const qv_fn_desc master_orbit_states_fns[] = {
    {"master_state_orbit_a1", 0x00E14E, 0x00E238, 43, master_state_orbit_a1, os_cases_a1, std::size(os_cases_a1)},
    {"master_state_orbit_a2", 0x00E23A, 0x00E348, 50, master_state_orbit_a2, os_cases_a2, std::size(os_cases_a2)},
    {"master_state_orbit_b1", 0x01007C, 0x01012C, 32, master_state_orbit_b1, os_cases_b1, std::size(os_cases_b1)},
    {"master_state_orbit_b2", 0x01012E, 0x0101C6, 29, master_state_orbit_b2, os_cases_b2, std::size(os_cases_b2)},
    {"master_state_orbit_b3", 0x0101C8, 0x0102B4, 45, master_state_orbit_b3, os_cases_b3, std::size(os_cases_b3)},
};
extern const uint32_t master_orbit_states_fns_n = std::size(master_orbit_states_fns);
