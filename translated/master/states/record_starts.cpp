// The record-start states: each plays back one recorded frame per frame
// (master_record_start) and places the orbit camera relative to the played-back
// vehicle and the first object record R, then runs the per-frame steps, the
// view and master_record_view_output.
//
// One frame outline for four of them, by the member:
//   start   (0x0105E4): difference R - vehicle, scale 768, around the vehicle,
//       height 0xFDA8, first angle 0xF600, HUD mode at 60; at the end the next
//       state with the timer 270 and the playback rewound 270 frames.
//   start_b (0x010702): vehicle - R, 768, around R, 0xFE70, 0xF800, HUD at 90;
//       at the end state 43 with the orbit words.
//   start_c (0x010820): R - vehicle, 512, around R, 0xFF9C, 0, HUD at 60; as _b.
//   start_e (0x010A3A): as _b with the height 0xFE00; the free camera stands
//       on R with R's heading and the view comes from it.
// Sub-command 19 while the timer is below 238 (unsigned). Bit 3 of the other
// cabinet's link word leaves the game at once through 0x01026A (inside the
// orbit state 0x0101C8), whose rts ends the frame; the timer is then left as
// it was. The state ends on a count of exactly 0.
// start_d (0x01093E) has its own camera: the heading from R, the distance
// through the square root doubled in 16 bits as the scale, the unsigned
// midpoint as the base, the first angle from atan2(1024, -scale); it has no
// timer and no end.
//
// The routines' instruction words are not at hand: the forms marked with a `~` are
// chosen to put every known address on a case with the known counts. The
// steps of the four members are written once; each member's function lists
// the steps it has. The address tables give every instruction of the union its
// address in each member (RS_NONE where the member lacks it: no case has that
// value).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;               // word
constexpr uint32_t master_state_timer = 0x100922;         // word, unsigned
constexpr uint32_t master_own_flags = 0x100870;
constexpr uint32_t master_vehicle = 0x100100;             // +0 x, +2 z
constexpr uint32_t master_camera_source = 0x100E30;       // x, y, z, first angle, heading, third angle
constexpr uint32_t master_camera_path = 0x100BC0;         // x, y, z, heading, first angle, third angle
constexpr uint32_t master_camera = 0x100B00;              // +0 first angle, +4 third angle
constexpr uint32_t master_camera_ground_sel = 0x100BE0;
constexpr uint32_t master_shared_records = 0x904000;
constexpr uint32_t master_first_record_offset = 0x900A10; // word, signed
constexpr uint32_t master_stage_arena = 0x901D80;         // word, signed byte offset
constexpr uint32_t master_orbit_path = 0x100950;          // long
constexpr uint32_t master_orbit_view_sel = 0x10C46A;
constexpr uint32_t master_orbit_angle_b = 0x10C46C;
constexpr uint32_t master_orbit_press_limit = 0x10C46E;
constexpr uint32_t master_record_read_pos = 0x10C460;     // long
constexpr uint32_t master_record_write_pos = 0x906D02;    // long (shared)
constexpr uint32_t slave_cmd = 0x900000, slave_subcmd = 0x900002;
constexpr uint32_t master_peer_link_word = 0x900106;
constexpr uint32_t master_link_word = 0x900220;
constexpr uint32_t slave_hud_mode_c = 0x900F8E;
constexpr uint32_t slave_shared_f44 = 0x901F44;

// ROM table, read when the routines run.
constexpr uint32_t master_orbit_path_table_b = 0x00FE70;  // longs by the arena offset

// Callees (other routines, by address).
constexpr uint32_t master_record_start = 0x010B9E;
constexpr uint32_t master_atan2 = 0x02A0B4;
constexpr uint32_t master_isqrt = 0x02A1C2;
constexpr uint32_t master_lookup_long = 0x02A220;
constexpr uint32_t master_apply_flags_10c45c = 0x011754;
constexpr uint32_t master_like_states_step = 0x0117B4;
constexpr uint32_t master_shot_fire_c = 0x011584;
constexpr uint32_t master_view_from_camera = 0x00BDE4;
constexpr uint32_t master_view_camera_a = 0x00C210;
constexpr uint32_t master_record_view_output_entry = 0x010CA0;
constexpr uint32_t master_orbit_leave_b = 0x01026A;       // game-end tail inside 0x0101C8
constexpr uint32_t master_view_output_calls[13] = {
    0x0303F4,   // master_track_records
    0x02B9C6,   // master_view_others_one
    0x02B9E8,   // master_view_others
    0x02C958,   // master_view_kinds_all_a
    0x02CA32,   // master_view_kinds_all_b
    0x02C974,   // master_view_kinds_a
    0x02CA4E,   // master_view_kinds_b
    0x02C812,   // master_view_list_105800_all
    0x02F700,   // master_view_list_104c00
    0x02ADEE,   // master_view_bursts4
    0x02B176,   // master_view_list_103840
    0x02B26E,   // master_view_bursts2
    0x02B3C6,   // master_view_bursts2b
};

inline uint16_t rw(qv_rt& rt, uint32_t a) { return qv_rd<uint16_t>(rt, a); }
inline void ww(qv_rt& rt, uint32_t a, uint16_t v) { qv_wr<uint16_t>(rt, a, v); }

constexpr uint32_t RS_NONE = 0x80000000u;   // the member lacks the instruction

enum : int {
    RS_s1, RS_s2, RS_s3, RS_s4, RS_s5, RS_s6, RS_s7, RS_s8, RS_s9, RS_f1, RS_f2, RS_f3, RS_f4, RS_h1, RS_h2, RS_h3, RS_h4, RS_m1, RS_m2, RS_m3, RS_m4, RS_m5, RS_m6, RS_b1, RS_b2, RS_b3, RS_b4, RS_b5, RS_b6, RS_c1, RS_c2, RS_c3, RS_p1, RS_p2, RS_p3, RS_p4, RS_p5, RS_p6, RS_p7, RS_p8, RS_v1, RS_v2, RS_v3, RS_v4, RS_v5, RS_v6, RS_u1, RS_u2, RS_u3, RS_k1, RS_k2, RS_k3, RS_n1, RS_n2, RS_ea1, RS_ea2, RS_ea3, RS_ea4, RS_ea5, RS_ea6, RS_ea7, RS_ea8, RS_ea9, RS_eb1, RS_eb2, RS_eb3, RS_eb4, RS_eb5, RS_eb6, RS_eb7, RS_eb8, RS_eb9,
    RS_N
};
constexpr uint32_t rs_at_a[RS_N] = {0x0105E4, 0x0105EC, 0x0105F4, 0x0105FC, 0x010604, 0x010606, 0x01060E, 0x010612, 0x010618, 0x01061E, 0x010622, 0x010628, 0x01062C, 0x010632, 0x010638, 0x01063E, 0x010642, 0x010648, 0x01064A, 0x01064C, 0x010650, 0x010652, 0x010656, 0x010658, 0x01065E, 0x010660, 0x010666, 0x01066C, 0x01066E, 0x010674, 0x01067C, 0x010684, RS_NONE + RS_p1, RS_NONE + RS_p2, RS_NONE + RS_p3, RS_NONE + RS_p4, RS_NONE + RS_p5, RS_NONE + RS_p6, RS_NONE + RS_p7, RS_NONE + RS_p8, 0x01068C, 0x010690, 0x010694, RS_NONE + RS_v4, 0x010698, 0x01069E, 0x0106A2, 0x0106AA, 0x0106AC, 0x0106B4, 0x0106BA, 0x0106BE, 0x0106C2, 0x0106C8, 0x0106CA, 0x0106D0, 0x0106D8, 0x0106E0, 0x0106E8, 0x0106EE, 0x0106F4, 0x0106FA, 0x010700, RS_NONE + RS_eb1, RS_NONE + RS_eb2, RS_NONE + RS_eb3, RS_NONE + RS_eb4, RS_NONE + RS_eb5, RS_NONE + RS_eb6, RS_NONE + RS_eb7, RS_NONE + RS_eb8, RS_NONE + RS_eb9};
constexpr uint32_t rs_at_b[RS_N] = {0x010702, 0x01070A, 0x010712, 0x01071A, 0x010722, 0x010724, 0x01072C, 0x010730, 0x010736, 0x01073C, 0x010742, 0x010746, 0x01074C, 0x010750, 0x010756, 0x01075C, 0x010760, 0x010766, 0x010768, 0x01076A, 0x01076E, 0x010770, 0x010774, 0x010776, 0x01077A, 0x01077C, 0x010782, 0x010786, 0x010788, 0x01078E, 0x010796, 0x01079E, RS_NONE + RS_p1, RS_NONE + RS_p2, RS_NONE + RS_p3, RS_NONE + RS_p4, RS_NONE + RS_p5, RS_NONE + RS_p6, RS_NONE + RS_p7, RS_NONE + RS_p8, 0x0107A6, 0x0107AA, 0x0107AE, RS_NONE + RS_v4, 0x0107B2, 0x0107B8, 0x0107BC, 0x0107C4, 0x0107C6, 0x0107CE, 0x0107D4, 0x0107D8, 0x0107DC, 0x0107E2, RS_NONE + RS_ea1, RS_NONE + RS_ea2, RS_NONE + RS_ea3, RS_NONE + RS_ea4, RS_NONE + RS_ea5, RS_NONE + RS_ea6, RS_NONE + RS_ea7, RS_NONE + RS_ea8, RS_NONE + RS_ea9, 0x0107E4, 0x0107EC, 0x0107F4, 0x0107FC, 0x010802, 0x010808, 0x010810, 0x010818, 0x01081E};
constexpr uint32_t rs_at_c[RS_N] = {0x010820, 0x010828, 0x010830, 0x010838, 0x010840, 0x010842, 0x01084A, 0x01084E, 0x010854, 0x01085A, 0x01085E, 0x010864, 0x010868, 0x01086E, 0x010874, 0x01087A, 0x01087E, 0x010884, 0x010886, 0x010888, 0x01088C, 0x01088E, 0x010892, 0x010894, 0x010898, 0x01089A, 0x0108A0, 0x0108A4, 0x0108A6, 0x0108AC, 0x0108B4, 0x0108BC, RS_NONE + RS_p1, RS_NONE + RS_p2, RS_NONE + RS_p3, RS_NONE + RS_p4, RS_NONE + RS_p5, RS_NONE + RS_p6, RS_NONE + RS_p7, RS_NONE + RS_p8, 0x0108C4, 0x0108C8, 0x0108CC, RS_NONE + RS_v4, 0x0108D0, 0x0108D6, 0x0108DA, 0x0108E2, 0x0108E4, 0x0108EC, 0x0108F2, 0x0108F6, 0x0108FA, 0x010900, RS_NONE + RS_ea1, RS_NONE + RS_ea2, RS_NONE + RS_ea3, RS_NONE + RS_ea4, RS_NONE + RS_ea5, RS_NONE + RS_ea6, RS_NONE + RS_ea7, RS_NONE + RS_ea8, RS_NONE + RS_ea9, 0x010902, 0x01090A, 0x010912, 0x01091A, 0x010920, 0x010926, 0x01092E, 0x010936, 0x01093C};
constexpr uint32_t rs_at_e[RS_N] = {0x010A3A, 0x010A42, 0x010A4A, 0x010A52, 0x010A5A, 0x010A5C, 0x010A64, 0x010A68, 0x010A6E, 0x010A74, 0x010A7A, 0x010A7E, 0x010A84, 0x010A88, 0x010A8E, 0x010A94, 0x010A98, 0x010A9E, 0x010AA0, 0x010AA2, 0x010AA6, 0x010AA8, 0x010AAC, 0x010AAE, 0x010AB2, 0x010AB4, 0x010ABA, 0x010ABE, 0x010AC0, 0x010AC6, 0x010ACE, 0x010AD6, 0x010ADE, 0x010AE6, 0x010AEE, 0x010AF6, 0x010AFE, 0x010B06, 0x010B0E, 0x010B16, 0x010B1E, 0x010B22, 0x010B26, 0x010B2A, 0x010B30, 0x010B36, 0x010B3A, 0x010B42, 0x010B44, 0x010B4C, 0x010B52, 0x010B56, 0x010B5A, 0x010B60, RS_NONE + RS_ea1, RS_NONE + RS_ea2, RS_NONE + RS_ea3, RS_NONE + RS_ea4, RS_NONE + RS_ea5, RS_NONE + RS_ea6, RS_NONE + RS_ea7, RS_NONE + RS_ea8, RS_NONE + RS_ea9, 0x010B62, 0x010B6A, 0x010B72, 0x010B7A, 0x010B80, 0x010B86, 0x010B8E, 0x010B96, 0x010B9C};

struct rs_desc {
    bool rec_minus_vehicle;   // the difference R - vehicle, else vehicle - R
    uint16_t scale;           // K, a signed word
    bool around_vehicle;      // the base point: the vehicle, else R
    uint16_t height, first_angle, hud_at;
    bool free_camera;         // _e: the free camera on R, the view from it
    bool end_a;               // the rewind, else state 43 with the orbit words
    const uint32_t* at;       // address of each instruction of the body (RS_N)
};

constexpr uint32_t rs_next(const rs_desc& k, int i) {
    for (int j = i + 1; j < RS_N; j++)
        if (!(k.at[j] & RS_NONE)) return k.at[j];
    return RS_NONE;
}

constexpr rs_desc rs_a{true, 768, true, 0xFDA8, 0xF600, 60, false, true, rs_at_a};
constexpr rs_desc rs_b{false, 768, false, 0xFE70, 0xF800, 90, false, false, rs_at_b};
constexpr rs_desc rs_c{true, 512, false, 0xFF9C, 0x0000, 60, false, false, rs_at_c};
constexpr rs_desc rs_e{false, 768, false, 0xFE00, 0xF800, 90, true, false, rs_at_e};

}  // namespace

// The steps of the four members; each member's function lists the ones it has.

#define RS_CAMERA(K)                                                                                                                                                  \
    /* step: the display request; sub-command 19 below 238 */                                                                                                         \
    QV_ATL(K.at[RS_s1], l_s1) qv_move_at<uint16_t>(rt, master_link_word, 2);          /*~ move.w #2,$900220.l */                                                      \
    QV_ATL(K.at[RS_s2], l_s2) qv_move_at<uint16_t>(rt, master_own_flags, 6);          /*~ move.w #6,$100870.l */                                                      \
    QV_ATL(K.at[RS_s3], l_s3) qv_move_at<uint16_t>(rt, slave_cmd, 3);                 /*~ move.w #3,$900000.l */                                                      \
    QV_ATL(K.at[RS_s4], l_s4) qv_cmpi_at<uint16_t>(rt, 238, master_state_timer);      /*~ cmpi.w #238,$100922.l */                                                    \
    QV_ATL(K.at[RS_s5], l_s5) QV_BCCL(qv_cond(c, QV_CC_CC), K.at[RS_s5], K.at[RS_s7], l_s7);  /*~ bcc.s <playback> */                                                 \
    QV_ATL(K.at[RS_s6], l_s6) qv_move_at<uint16_t>(rt, slave_subcmd, 19);             /*~ move.w #19,$900002.l */                                                     \
    /* step: one recorded frame back, R and the vehicle */                                                                                                            \
    QV_ATL(K.at[RS_s7], l_s7) QV_JSR(K.at[RS_s7], rs_next(K, RS_s7), master_record_start);  /*~ bsr.w $10B9E */                                                       \
    QV_ATL(K.at[RS_s8], l_s8) SET_A(2, master_shared_records);                         /*~ lea $904000.l,a2 */                                                        \
    QV_ATL(K.at[RS_s9], l_s9) SET_DW(4, qv_load_at<uint16_t>(rt, master_first_record_offset));  /*~ move.w $900A10.l,d4 */                                            \
    /* step: the difference and the heading */                                                                                                                        \
    QV_ATL(K.at[RS_f1], l_f1)                                                                                                                                         \
    if (K.rec_minus_vehicle) {                                                                                                                                        \
        SET_DW(0, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 0, D(4), true))));       /*~ move.w 0(a2,d4.w),d0 */                                                    \
    } else {                                                                                                                                                          \
        SET_DW(0, qv_load_at<uint16_t>(rt, master_vehicle));                          /*~ move.w $100100.l,d0 */                                                      \
    }                                                                                                                                                                 \
    QV_ATL(K.at[RS_f2], l_f2)                                                                                                                                         \
    if (K.rec_minus_vehicle) {                                                                                                                                        \
        SET_DW(0, qv_sub<uint16_t>(c, rw(rt, master_vehicle), DW(0)));                /*~ sub.w $100100.l,d0 */                                                       \
    } else {                                                                                                                                                          \
        SET_DW(0, qv_sub<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 0, D(4), true)), DW(0)));  /*~ sub.w 0(a2,d4.w),d0 */                                                    \
    }                                                                                                                                                                 \
    QV_ATL(K.at[RS_f3], l_f3)                                                                                                                                         \
    if (K.rec_minus_vehicle) {                                                                                                                                        \
        SET_DW(1, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 2, D(4), true))));       /*~ move.w 2(a2,d4.w),d1 */                                                    \
    } else {                                                                                                                                                          \
        SET_DW(1, qv_load_at<uint16_t>(rt, master_vehicle + 2));                      /*~ move.w $100102.l,d1 */                                                      \
    }                                                                                                                                                                 \
    QV_ATL(K.at[RS_f4], l_f4)                                                                                                                                         \
    if (K.rec_minus_vehicle) {                                                                                                                                        \
        SET_DW(1, qv_sub<uint16_t>(c, rw(rt, master_vehicle + 2), DW(1)));            /*~ sub.w $100102.l,d1 */                                                       \
    } else {                                                                                                                                                          \
        SET_DW(1, qv_sub<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(1)));  /*~ sub.w 2(a2,d4.w),d1 */                                                    \
    }                                                                                                                                                                 \
    QV_ATL(K.at[RS_h1], l_h1) QV_JSR(K.at[RS_h1], rs_next(K, RS_h1), master_atan2);   /*~ jsr $2A0B4.l */                                                             \
    QV_ATL(K.at[RS_h2], l_h2) ww(rt, master_camera_source + 8, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100E38.l */                                              \
    /* step: the offsets, the high words of h x K and l x K */                                                                                                        \
    QV_ATL(K.at[RS_h3], l_h3) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));          /*~ addi.w #$8000,d0 */                                                         \
    QV_ATL(K.at[RS_h4], l_h4) QV_JSR(K.at[RS_h4], rs_next(K, RS_h4), master_lookup_long);  /*~ jsr $2A220.l */                                                        \
    QV_ATL(K.at[RS_m1], l_m1) SET_D(1, qv_move<uint32_t>(c, D(0)));                   /*~ move.l d0,d1 */                                                             \
    QV_ATL(K.at[RS_m2], l_m2) SET_D(0, qv_swap(c, D(0)));                             /*~ swap d0 */                                                                  \
    QV_ATL(K.at[RS_m3], l_m3) SET_D(0, qv_muls(c, K.scale, DW(0)));                   /*~ muls.w #<K>,d0 */                                                           \
    QV_ATL(K.at[RS_m4], l_m4) SET_D(0, qv_swap(c, D(0)));                             /*~ swap d0 */                                                                  \
    QV_ATL(K.at[RS_m5], l_m5) SET_D(1, qv_muls(c, K.scale, DW(1)));                   /*~ muls.w #<K>,d1 */                                                           \
    QV_ATL(K.at[RS_m6], l_m6) SET_D(1, qv_swap(c, D(1)));                             /*~ swap d1 */                                                                  \
    /* step: the camera source around the base point */                                                                                                               \
    QV_ATL(K.at[RS_b1], l_b1)                                                                                                                                         \
    SET_DW(2, qv_move<uint16_t>(c, K.around_vehicle ? rw(rt, master_vehicle) : rw(rt, qv_ea_idx(A(2), 0, D(4), true))));  /*~ move.w $100100.l / 0(a2,d4.w),d2 */     \
    QV_ATL(K.at[RS_b2], l_b2) SET_DW(2, qv_sub<uint16_t>(c, DW(0), DW(2)));           /*~ sub.w d0,d2 */                                                              \
    QV_ATL(K.at[RS_b3], l_b3) ww(rt, master_camera_source, qv_move<uint16_t>(c, DW(2)));  /*~ move.w d2,$100E30.l */                                                  \
    QV_ATL(K.at[RS_b4], l_b4)                                                                                                                                         \
    SET_DW(3, qv_move<uint16_t>(c, K.around_vehicle ? rw(rt, master_vehicle + 2) : rw(rt, qv_ea_idx(A(2), 2, D(4), true))));  /*~ move.w $100102.l / 2(a2,d4.w),d3 */ \
    QV_ATL(K.at[RS_b5], l_b5) SET_DW(3, qv_sub<uint16_t>(c, DW(1), DW(3)));           /*~ sub.w d1,d3 */                                                              \
    QV_ATL(K.at[RS_b6], l_b6) ww(rt, master_camera_source + 4, qv_move<uint16_t>(c, DW(3)));  /*~ move.w d3,$100E34.l */                                              \
    QV_ATL(K.at[RS_c1], l_c1) qv_move_at<uint16_t>(rt, master_camera_source + 2, K.height);  /*~ move.w #<height>,$100E32.l */                                        \
    QV_ATL(K.at[RS_c2], l_c2) qv_move_at<uint16_t>(rt, master_camera_source + 6, K.first_angle);  /*~ move.w #<angle>,$100E36.l */                                    \
    QV_ATL(K.at[RS_c3], l_c3) qv_move_at<uint16_t>(rt, master_camera_source + 10, 0); /*~ move.w #0,$100E3A.l */

// _e: the free camera on R with R's heading.

#define RS_FREE_CAMERA(K)                                                                                                                                         \
    /* step: the free camera on R with R's heading */                                                                                                             \
    QV_ATL(K.at[RS_p1], l_p1) ww(rt, master_camera_path, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 0, D(4), true))));  /*~ move.w 0(a2,d4.w),$100BC0.l */       \
    QV_ATL(K.at[RS_p2], l_p2) ww(rt, master_camera_path + 4, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 2, D(4), true))));  /*~ move.w 2(a2,d4.w),$100BC4.l */   \
    QV_ATL(K.at[RS_p3], l_p3) ww(rt, master_camera_path + 6, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 10, D(4), true))));  /*~ move.w 10(a2,d4.w),$100BC6.l */ \
    QV_ATL(K.at[RS_p4], l_p4) qv_move_at<uint16_t>(rt, master_camera_path + 2, 0xF800);  /*~ move.w #$F800,$100BC2.l */                                           \
    QV_ATL(K.at[RS_p5], l_p5) qv_move_at<uint16_t>(rt, master_camera_path + 8, 0xC000);  /*~ move.w #$C000,$100BC8.l */                                           \
    QV_ATL(K.at[RS_p6], l_p6) qv_move_at<uint16_t>(rt, master_camera, 0xC000);      /*~ move.w #$C000,$100B00.l */                                                \
    QV_ATL(K.at[RS_p7], l_p7) qv_move_at<uint16_t>(rt, master_camera_path + 10, 0); /*~ move.w #0,$100BCA.l */                                                    \
    QV_ATL(K.at[RS_p8], l_p8) qv_move_at<uint16_t>(rt, master_camera + 4, 0);       /*~ move.w #0,$100B04.l */

#define RS_STEPS(K)                                                                                                   \
    /* step: the per-frame steps, the view, the display lists */                                                      \
    QV_ATL(K.at[RS_v1], l_v1) QV_JSR(K.at[RS_v1], rs_next(K, RS_v1), master_apply_flags_10c45c);  /*~ bsr.w $11754 */ \
    QV_ATL(K.at[RS_v2], l_v2) QV_JSR(K.at[RS_v2], rs_next(K, RS_v2), master_like_states_step);  /*~ bsr.w $117B4 */   \
    QV_ATL(K.at[RS_v3], l_v3) QV_JSR(K.at[RS_v3], rs_next(K, RS_v3), master_shot_fire_c);  /*~ bsr.w $11584 */

// _e: the ground selector cleared before its view.

#define RS_GROUND(K)                                                                                       \
    QV_ATL(K.at[RS_v4], l_v4) qv_clr_at<uint16_t>(rt, master_camera_ground_sel);    /*~ clr.w $100BE0.l */

#define RS_VIEW(K)                                                                                                          \
    /* step: the view */                                                                                                    \
    QV_ATL(K.at[RS_v5], l_v5)                                                                                               \
    if (K.free_camera) {                                                                                                    \
        QV_JSR(K.at[RS_v5], rs_next(K, RS_v5), master_view_camera_a);                  /*~ jsr $C210.l */                   \
    } else {                                                                                                                \
        QV_JSR(K.at[RS_v5], rs_next(K, RS_v5), master_view_from_camera);               /*~ jsr $BDE4.l */                   \
    }                                                                                                                       \
    QV_ATL(K.at[RS_v6], l_v6) QV_JSR(K.at[RS_v6], rs_next(K, RS_v6), master_record_view_output_entry);  /*~ bsr.w $10CA0 */ \
    /* step: the HUD mode once, the other cabinet's bit 3 leaves the game */                                                \
    QV_ATL(K.at[RS_u1], l_u1) qv_cmpi_at<uint16_t>(rt, K.hud_at, master_state_timer); /*~ cmpi.w #<hud>,$100922.l */        \
    QV_ATL(K.at[RS_u2], l_u2) QV_BCCL(qv_cond(c, QV_CC_NE), K.at[RS_u2], K.at[RS_k1], l_k1);  /*~ bne.s <link> */           \
    QV_ATL(K.at[RS_u3], l_u3) qv_move_at<uint16_t>(rt, slave_hud_mode_c, 3);          /*~ move.w #3,$900F8E.l */            \
    QV_ATL(K.at[RS_k1], l_k1) SET_DW(0, qv_load_at<uint16_t>(rt, master_peer_link_word));  /*~ move.w $900106.l,d0 */       \
    QV_ATL(K.at[RS_k2], l_k2) SET_DW(0, qv_and<uint16_t>(c, 0x0008, DW(0)));          /*~ andi.w #8,d0 */                   \
    QV_ATL(K.at[RS_k3], l_k3) QV_JMP_CC(qv_cond(c, QV_CC_NE), K.at[RS_k3], master_orbit_leave_b);  /*~ bne.w $01026A */

// The count down; RET ends the frame until it reaches 0.

#define RS_COUNT(K, RET)                                                                                         \
    /* step: count down to exactly 0 */                                                                          \
    QV_ATL(K.at[RS_n1], l_n1) qv_subi_at<uint16_t>(rt, 1, master_state_timer);        /*~ subq.w #1,$100922.l */ \
    QV_ATL(K.at[RS_n2], l_n2)                                                                                    \
    if (qv_cond(c, QV_CC_NE)) RET(K.at[RS_n2]);                                         /*~ bne.s <return> */

#define RS_END_REWIND(K)                                                                                                             \
    /* step: end: the next state plays the same 270 frames again */                                                                  \
    QV_ATL(K.at[RS_ea1], l_ea1) qv_addi_at<uint16_t>(rt, 1, master_state);        /*~ addq.w #1,$100900.l */                         \
    QV_ATL(K.at[RS_ea2], l_ea2) qv_move_at<uint16_t>(rt, slave_shared_f44, 0);     /*~ move.w #0,$901F44.l */                        \
    QV_ATL(K.at[RS_ea3], l_ea3) qv_move_at<uint16_t>(rt, slave_subcmd, 19);        /*~ move.w #19,$900002.l */                       \
    QV_ATL(K.at[RS_ea4], l_ea4) qv_move_at<uint16_t>(rt, master_state_timer, 270); /*~ move.w #270,$100922.l */                      \
    QV_ATL(K.at[RS_ea5], l_ea5) SET_D(0, qv_load_at<uint32_t>(rt, master_record_write_pos));  /*~ move.l $906D02.l,d0 */             \
    QV_ATL(K.at[RS_ea6], l_ea6) SET_D(0, qv_sub<uint32_t>(c, 17280, D(0)));        /*~ subi.l #17280,d0 */                           \
    QV_ATL(K.at[RS_ea7], l_ea7) SET_D(0, qv_and<uint32_t>(c, 0x7FFF, D(0)));       /*~ andi.l #$7FFF,d0 */                           \
    QV_ATL(K.at[RS_ea8], l_ea8) qv_wr<uint32_t>(rt, master_record_read_pos, qv_move<uint32_t>(c, D(0)));  /*~ move.l d0,$10C460.l */ \
    QV_ATL(K.at[RS_ea9], l_ea9) QV_RTS(K.at[RS_ea9]);                              /* rts */

#define RS_END_ORBIT(K)                                                                                                                                    \
    /* step: end: state 43 with the orbit words */                                                                                                         \
    QV_ATL(K.at[RS_eb1], l_eb1) qv_move_at<uint16_t>(rt, master_state, 43);        /*~ move.w #43,$100900.l */                                             \
    QV_ATL(K.at[RS_eb2], l_eb2) qv_move_at<uint16_t>(rt, master_state_timer, 480); /*~ move.w #480,$100922.l */                                            \
    QV_ATL(K.at[RS_eb3], l_eb3) qv_move_at<uint16_t>(rt, master_orbit_press_limit, 360);  /*~ move.w #360,$10C46E.l */                                     \
    QV_ATL(K.at[RS_eb4], l_eb4) SET_DW(0, qv_load_at<uint16_t>(rt, master_stage_arena));  /*~ move.w $901D80.l,d0 */                                       \
    QV_ATL(K.at[RS_eb5], l_eb5) SET_A(0, master_orbit_path_table_b);               /*~ lea $FE70.l,a0 */                                                   \
    QV_ATL(K.at[RS_eb6], l_eb6)                                                                                                                            \
    qv_wr<uint32_t>(rt, master_orbit_path, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.l 0(a0,d0.w),$100950.l */ \
    QV_ATL(K.at[RS_eb7], l_eb7) qv_move_at<uint16_t>(rt, master_orbit_view_sel, 1); /*~ move.w #1,$10C46A.l */                                             \
    QV_ATL(K.at[RS_eb8], l_eb8) qv_clr_at<uint16_t>(rt, master_orbit_angle_b);      /*~ clr.w $10C46C.l */                                                 \
    QV_ATL(K.at[RS_eb9], l_eb9) QV_RTS(K.at[RS_eb9]);                              /* rts */

#define RS_GO_REWIND_RTS(AT) QV_GOTOL(AT, K.at[RS_ea9], l_ea9)

#define RS_GO_ORBIT_RTS(AT) QV_GOTOL(AT, K.at[RS_eb9], l_eb9)

// start: at the end the playback rewound.
template <const rs_desc& K>
uint32_t master_state_record_start_rewind(uint32_t pc) {
    static_assert(K.end_a && !K.free_camera);
    QV_BEGIN(qvm_rt, K.at[0])
    RS_CAMERA(K)
    RS_STEPS(K)
    RS_VIEW(K)
    RS_COUNT(K, RS_GO_REWIND_RTS)
    RS_END_REWIND(K)
    QV_END((master_state_record_start_rewind<K>))
}

// start_b, start_c: at the end state 43 with the orbit words.
template <const rs_desc& K>
uint32_t master_state_record_start_orbit(uint32_t pc) {
    static_assert(!K.end_a && !K.free_camera);
    QV_BEGIN(qvm_rt, K.at[0])
    RS_CAMERA(K)
    RS_STEPS(K)
    RS_VIEW(K)
    RS_COUNT(K, RS_GO_ORBIT_RTS)
    RS_END_ORBIT(K)
    QV_END((master_state_record_start_orbit<K>))
}

// start_e: as start_b with the free camera.
template <const rs_desc& K>
uint32_t master_state_record_start_free(uint32_t pc) {
    static_assert(!K.end_a && K.free_camera);
    QV_BEGIN(qvm_rt, K.at[0])
    RS_CAMERA(K)
    RS_FREE_CAMERA(K)
    RS_STEPS(K)
    RS_GROUND(K)
    RS_VIEW(K)
    RS_COUNT(K, RS_GO_ORBIT_RTS)
    RS_END_ORBIT(K)
    QV_END((master_state_record_start_free<K>))
}

#undef RS_CAMERA
#undef RS_FREE_CAMERA
#undef RS_STEPS
#undef RS_GROUND
#undef RS_VIEW
#undef RS_COUNT
#undef RS_END_REWIND
#undef RS_END_ORBIT
#undef RS_GO_REWIND_RTS
#undef RS_GO_ORBIT_RTS

uint32_t master_state_record_start_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01093E)
    // step: the display request with sub-command 19, one recorded frame back
    QV_AT(0x01093E) qv_move_at<uint16_t>(rt, master_link_word, 2);                    /*~ move.w #2,$900220.l */
    QV_AT(0x010946) qv_move_at<uint16_t>(rt, master_own_flags, 6);                    /*~ move.w #6,$100870.l */
    QV_AT(0x01094E) qv_move_at<uint16_t>(rt, slave_cmd, 3);                           /*~ move.w #3,$900000.l */
    QV_AT(0x010956) qv_move_at<uint16_t>(rt, slave_subcmd, 19);                       /*~ move.w #19,$900002.l */
    QV_AT(0x01095E) QV_JSR(0x01095E, 0x010962, master_record_start);                  /*~ bsr.w $10B9E */
    QV_AT(0x010962) SET_A(2, master_shared_records);                                   /*~ lea $904000.l,a2 */
    QV_AT(0x010968) SET_DW(4, qv_load_at<uint16_t>(rt, master_first_record_offset));  /*~ move.w $900A10.l,d4 */
    // step: dx, dz (kept in d2, d3) and the heading a quarter turn on
    QV_AT(0x01096E) SET_DW(0, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 0, D(4), true))));  /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x010972) SET_DW(0, qv_sub<uint16_t>(c, rw(rt, master_vehicle), DW(0)));   /*~ sub.w $100100.l,d0 */
    QV_AT(0x010978) SET_DW(1, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 2, D(4), true))));  /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x01097C) SET_DW(1, qv_sub<uint16_t>(c, rw(rt, master_vehicle + 2), DW(1)));  /*~ sub.w $100102.l,d1 */
    QV_AT(0x010982) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                           /*~ move.w d0,d2 */
    QV_AT(0x010984) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                           /*~ move.w d1,d3 */
    QV_AT(0x010986) QV_JSR(0x010986, 0x01098C, master_atan2);                         /*~ jsr $2A0B4.l */
    QV_AT(0x01098C) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                    /*~ addi.w #$4000,d0 */
    QV_AT(0x010990) ww(rt, master_camera_source + 8, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$100E38.l */
    // step: the scale, twice the distance in 16 bits
    QV_AT(0x010996) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                           /*~ move.w d2,d0 */
    QV_AT(0x010998) SET_D(0, qv_muls(c, DW(0), DW(0)));                               /*~ muls.w d0,d0 */
    QV_AT(0x01099A) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                           /*~ move.w d3,d1 */
    QV_AT(0x01099C) SET_D(1, qv_muls(c, DW(1), DW(1)));                               /*~ muls.w d1,d1 */
    QV_AT(0x01099E) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                        /*~ add.l d1,d0 */
    QV_AT(0x0109A0) QV_JSR(0x0109A0, 0x0109A6, master_isqrt);                         /*~ jsr $2A1C2.l */
    QV_AT(0x0109A6) SET_DW(5, qv_move<uint16_t>(c, DW(1)));                           /*~ move.w d1,d5 */
    QV_AT(0x0109A8) SET_DW(5, qv_add<uint16_t>(c, DW(5), DW(5)));                     /*~ add.w d5,d5 */
    // step: the midpoint of the unsigned coordinates
    QV_AT(0x0109AA) SET_D(0, qv_moveq(c, 0));                                         /*~ moveq #0,d0 */
    QV_AT(0x0109AC) SET_D(1, qv_moveq(c, 0));                                         /*~ moveq #0,d1 */
    QV_AT(0x0109AE) SET_D(2, qv_moveq(c, 0));                                         /*~ moveq #0,d2 */
    QV_AT(0x0109B0) SET_D(3, qv_moveq(c, 0));                                         /*~ moveq #0,d3 */
    QV_AT(0x0109B2) SET_DW(0, qv_load_at<uint16_t>(rt, master_vehicle));              /*~ move.w $100100.l,d0 */
    QV_AT(0x0109B8) SET_DW(1, qv_load_at<uint16_t>(rt, master_vehicle + 2));          /*~ move.w $100102.l,d1 */
    QV_AT(0x0109BE) SET_DW(2, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 0, D(4), true))));  /*~ move.w 0(a2,d4.w),d2 */
    QV_AT(0x0109C2) SET_DW(3, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(2), 2, D(4), true))));  /*~ move.w 2(a2,d4.w),d3 */
    QV_AT(0x0109C6) SET_D(2, qv_add<uint32_t>(c, D(0), D(2)));                        /*~ add.l d0,d2 */
    QV_AT(0x0109C8) SET_D(2, qv_lsr<uint32_t>(c, D(2), 1));                           /*~ lsr.l #1,d2 */
    QV_AT(0x0109CA) SET_D(3, qv_add<uint32_t>(c, D(1), D(3)));                        /*~ add.l d1,d3 */
    QV_AT(0x0109CC) SET_D(3, qv_lsr<uint32_t>(c, D(3), 1));                           /*~ lsr.l #1,d3 */
    // step: the offsets from the heading, scaled by K
    QV_AT(0x0109CE) SET_DW(0, qv_load_at<uint16_t>(rt, master_camera_source + 8));    /*~ move.w $100E38.l,d0 */
    QV_AT(0x0109D4) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                    /*~ addi.w #$8000,d0 */
    QV_AT(0x0109D8) QV_JSR(0x0109D8, 0x0109DE, master_lookup_long);                   /*~ jsr $2A220.l */
    QV_AT(0x0109DE) SET_D(1, qv_move<uint32_t>(c, D(0)));                             /*~ move.l d0,d1 */
    QV_AT(0x0109E0) SET_D(0, qv_swap(c, D(0)));                                       /*~ swap d0 */
    QV_AT(0x0109E2) SET_D(0, qv_muls(c, DW(5), DW(0)));                               /*~ muls.w d5,d0 */
    QV_AT(0x0109E4) SET_D(0, qv_swap(c, D(0)));                                       /*~ swap d0 */
    QV_AT(0x0109E6) SET_D(1, qv_muls(c, DW(5), DW(1)));                               /*~ muls.w d5,d1 */
    QV_AT(0x0109E8) SET_D(1, qv_swap(c, D(1)));                                       /*~ swap d1 */
    // step: the camera source around the midpoint
    QV_AT(0x0109EA) SET_DW(2, qv_sub<uint16_t>(c, DW(0), DW(2)));                     /*~ sub.w d0,d2 */
    QV_AT(0x0109EC) ww(rt, master_camera_source, qv_move<uint16_t>(c, DW(2)));        /*~ move.w d2,$100E30.l */
    QV_AT(0x0109F2) SET_DW(3, qv_sub<uint16_t>(c, DW(1), DW(3)));                     /*~ sub.w d1,d3 */
    QV_AT(0x0109F4) ww(rt, master_camera_source + 4, qv_move<uint16_t>(c, DW(3)));    /*~ move.w d3,$100E34.l */
    QV_AT(0x0109FA) SET_DW(0, qv_move<uint16_t>(c, 0xFC00));                          /*~ move.w #$FC00,d0 */
    QV_AT(0x0109FE) ww(rt, master_camera_source + 2, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$100E32.l */
    // step: the first angle, -atan2(1024, -K)
    QV_AT(0x010A04) SET_DW(0, qv_move<uint16_t>(c, 1024));                            /*~ move.w #1024,d0 */
    QV_AT(0x010A08) SET_DW(1, qv_move<uint16_t>(c, DW(5)));                           /*~ move.w d5,d1 */
    QV_AT(0x010A0A) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                            /*~ neg.w d1 */
    QV_AT(0x010A0C) QV_JSR(0x010A0C, 0x010A12, master_atan2);                         /*~ jsr $2A0B4.l */
    QV_AT(0x010A12) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                            /*~ neg.w d0 */
    QV_AT(0x010A14) ww(rt, master_camera_source + 6, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$100E36.l */
    QV_AT(0x010A1A) qv_move_at<uint16_t>(rt, master_camera_source + 10, 0);           /*~ move.w #0,$100E3A.l */
    // step: the per-frame steps, the view, the display lists
    QV_AT(0x010A22) QV_JSR(0x010A22, 0x010A26, master_apply_flags_10c45c);            /*~ bsr.w $11754 */
    QV_AT(0x010A26) QV_JSR(0x010A26, 0x010A2A, master_like_states_step);              /*~ bsr.w $117B4 */
    QV_AT(0x010A2A) QV_JSR(0x010A2A, 0x010A2E, master_shot_fire_c);                   /*~ bsr.w $11584 */
    QV_AT(0x010A2E) QV_JSR(0x010A2E, 0x010A34, master_view_from_camera);              /*~ jsr $BDE4.l */
    QV_AT(0x010A34) QV_JSR(0x010A34, 0x010A38, master_record_view_output_entry);            /*~ bsr.w $10CA0 */
    QV_AT(0x010A38) QV_RTS(0x010A38);                                                  // rts
    QV_END(master_state_record_start_d)
}

uint32_t master_record_view_output(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x010CA0)
    QV_AT(0x010CA0) QV_JSR(0x010CA0, 0x010CA6, master_view_output_calls[0]);          // jsr $303F4.l
    QV_AT(0x010CA6) QV_JSR(0x010CA6, 0x010CAC, master_view_output_calls[1]);          // jsr $2B9C6.l
    QV_AT(0x010CAC) QV_JSR(0x010CAC, 0x010CB2, master_view_output_calls[2]);          // jsr $2B9E8.l
    QV_AT(0x010CB2) QV_JSR(0x010CB2, 0x010CB8, master_view_output_calls[3]);          // jsr $2C958.l
    QV_AT(0x010CB8) QV_JSR(0x010CB8, 0x010CBE, master_view_output_calls[4]);          // jsr $2CA32.l
    QV_AT(0x010CBE) QV_JSR(0x010CBE, 0x010CC4, master_view_output_calls[5]);          // jsr $2C974.l
    QV_AT(0x010CC4) QV_JSR(0x010CC4, 0x010CCA, master_view_output_calls[6]);          // jsr $2CA4E.l
    QV_AT(0x010CCA) QV_JSR(0x010CCA, 0x010CD0, master_view_output_calls[7]);          // jsr $2C812.l
    QV_AT(0x010CD0) QV_JSR(0x010CD0, 0x010CD6, master_view_output_calls[8]);          // jsr $2F700.l
    QV_AT(0x010CD6) QV_JSR(0x010CD6, 0x010CDC, master_view_output_calls[9]);          // jsr $2ADEE.l
    QV_AT(0x010CDC) QV_JSR(0x010CDC, 0x010CE2, master_view_output_calls[10]);         // jsr $2B176.l
    QV_AT(0x010CE2) QV_JSR(0x010CE2, 0x010CE8, master_view_output_calls[11]);         // jsr $2B26E.l
    QV_AT(0x010CE8) QV_JSR(0x010CE8, 0x010CEE, master_view_output_calls[12]);         // jsr $2B3C6.l
    QV_AT(0x010CEE) QV_RTS(0x010CEE);                                                  // rts
    QV_END(master_record_view_output)
}

namespace {
const uint32_t master_record_view_output_cases[] = {0x010CA0, 0x010CA6, 0x010CAC, 0x010CB2, 0x010CB8,
                                                    0x010CBE, 0x010CC4, 0x010CCA, 0x010CD0, 0x010CD6,
                                                    0x010CDC, 0x010CE2, 0x010CE8, 0x010CEE};
const uint32_t rs_cases_a[] = {0x0105E4, 0x0105EC, 0x0105F4, 0x0105FC, 0x010604, 0x010606, 0x01060E, 0x010612, 0x010618, 0x01061E, 0x010622, 0x010628, 0x01062C, 0x010632, 0x010638, 0x01063E, 0x010642, 0x010648, 0x01064A, 0x01064C, 0x010650, 0x010652, 0x010656, 0x010658, 0x01065E, 0x010660, 0x010666, 0x01066C, 0x01066E, 0x010674, 0x01067C, 0x010684, 0x01068C, 0x010690, 0x010694, 0x010698, 0x01069E, 0x0106A2, 0x0106AA, 0x0106AC, 0x0106B4, 0x0106BA, 0x0106BE, 0x0106C2, 0x0106C8, 0x0106CA, 0x0106D0, 0x0106D8, 0x0106E0, 0x0106E8, 0x0106EE, 0x0106F4, 0x0106FA, 0x010700};
const uint32_t rs_cases_b[] = {0x010702, 0x01070A, 0x010712, 0x01071A, 0x010722, 0x010724, 0x01072C, 0x010730, 0x010736, 0x01073C, 0x010742, 0x010746, 0x01074C, 0x010750, 0x010756, 0x01075C, 0x010760, 0x010766, 0x010768, 0x01076A, 0x01076E, 0x010770, 0x010774, 0x010776, 0x01077A, 0x01077C, 0x010782, 0x010786, 0x010788, 0x01078E, 0x010796, 0x01079E, 0x0107A6, 0x0107AA, 0x0107AE, 0x0107B2, 0x0107B8, 0x0107BC, 0x0107C4, 0x0107C6, 0x0107CE, 0x0107D4, 0x0107D8, 0x0107DC, 0x0107E2, 0x0107E4, 0x0107EC, 0x0107F4, 0x0107FC, 0x010802, 0x010808, 0x010810, 0x010818, 0x01081E};
const uint32_t rs_cases_c[] = {0x010820, 0x010828, 0x010830, 0x010838, 0x010840, 0x010842, 0x01084A, 0x01084E, 0x010854, 0x01085A, 0x01085E, 0x010864, 0x010868, 0x01086E, 0x010874, 0x01087A, 0x01087E, 0x010884, 0x010886, 0x010888, 0x01088C, 0x01088E, 0x010892, 0x010894, 0x010898, 0x01089A, 0x0108A0, 0x0108A4, 0x0108A6, 0x0108AC, 0x0108B4, 0x0108BC, 0x0108C4, 0x0108C8, 0x0108CC, 0x0108D0, 0x0108D6, 0x0108DA, 0x0108E2, 0x0108E4, 0x0108EC, 0x0108F2, 0x0108F6, 0x0108FA, 0x010900, 0x010902, 0x01090A, 0x010912, 0x01091A, 0x010920, 0x010926, 0x01092E, 0x010936, 0x01093C};
const uint32_t rs_cases_e[] = {0x010A3A, 0x010A42, 0x010A4A, 0x010A52, 0x010A5A, 0x010A5C, 0x010A64, 0x010A68, 0x010A6E, 0x010A74, 0x010A7A, 0x010A7E, 0x010A84, 0x010A88, 0x010A8E, 0x010A94, 0x010A98, 0x010A9E, 0x010AA0, 0x010AA2, 0x010AA6, 0x010AA8, 0x010AAC, 0x010AAE, 0x010AB2, 0x010AB4, 0x010ABA, 0x010ABE, 0x010AC0, 0x010AC6, 0x010ACE, 0x010AD6, 0x010ADE, 0x010AE6, 0x010AEE, 0x010AF6, 0x010AFE, 0x010B06, 0x010B0E, 0x010B16, 0x010B1E, 0x010B22, 0x010B26, 0x010B2A, 0x010B30, 0x010B36, 0x010B3A, 0x010B42, 0x010B44, 0x010B4C, 0x010B52, 0x010B56, 0x010B5A, 0x010B60, 0x010B62, 0x010B6A, 0x010B72, 0x010B7A, 0x010B80, 0x010B86, 0x010B8E, 0x010B96, 0x010B9C};
const uint32_t rd_cases_d[] = {0x01093E, 0x010946, 0x01094E, 0x010956, 0x01095E, 0x010962, 0x010968, 0x01096E, 0x010972, 0x010978, 0x01097C, 0x010982, 0x010984, 0x010986, 0x01098C, 0x010990, 0x010996, 0x010998, 0x01099A, 0x01099C, 0x01099E, 0x0109A0, 0x0109A6, 0x0109A8, 0x0109AA, 0x0109AC, 0x0109AE, 0x0109B0, 0x0109B2, 0x0109B8, 0x0109BE, 0x0109C2, 0x0109C6, 0x0109C8, 0x0109CA, 0x0109CC, 0x0109CE, 0x0109D4, 0x0109D8, 0x0109DE, 0x0109E0, 0x0109E2, 0x0109E4, 0x0109E6, 0x0109E8, 0x0109EA, 0x0109EC, 0x0109F2, 0x0109F4, 0x0109FA, 0x0109FE, 0x010A04, 0x010A08, 0x010A0A, 0x010A0C, 0x010A12, 0x010A14, 0x010A1A, 0x010A22, 0x010A26, 0x010A2A, 0x010A2E, 0x010A34, 0x010A38};
}  // namespace

extern const qv_fn_desc master_record_starts_fns[] = {
    {"master_state_record_start", 0x0105E4, 0x010700, 54, master_state_record_start_rewind<rs_a>, rs_cases_a,
     std::size(rs_cases_a)},
    {"master_state_record_start_b", 0x010702, 0x01081E, 54, master_state_record_start_orbit<rs_b>, rs_cases_b,
     std::size(rs_cases_b)},
    {"master_state_record_start_c", 0x010820, 0x01093C, 54, master_state_record_start_orbit<rs_c>, rs_cases_c,
     std::size(rs_cases_c)},
    {"master_state_record_start_d", 0x01093E, 0x010A38, 64, master_state_record_start_d, rd_cases_d,
     std::size(rd_cases_d)},
    {"master_state_record_start_e", 0x010A3A, 0x010B9C, 63, master_state_record_start_free<rs_e>, rs_cases_e,
     std::size(rs_cases_e)},
    {"master_record_view_output", 0x010CA0, 0x010CEE, 14, master_record_view_output,
     master_record_view_output_cases, std::size(master_record_view_output_cases)},
};
extern const uint32_t master_record_starts_fns_n = std::size(master_record_starts_fns);
