// The intro states that open a stage, in two sequences of three (a and b):
// the opening state publishes the stage's arena and counts down, the circle
// state turns the free camera once around the arena centre (0x4000, 0x8000),
// the approach state moves it in along the prepared path.
//
// Each sequence is one body over a descriptor (the work words, the ROM
// tables, the sub-commands and sound requests of its member):
//   opening (0x00CDFA / 0x00EB72): sub-command 5 / 9; the stage word from the
//       arena table by master_substate; the request 0x0F at timer 240 while the
//       sequence's flag is set; the display-list heads; b adds the third intro
//       list while the timer is below 180; press window 180 / 120; the state
//       ends when the decrement sets bit 15; then the set-up of the circle
//       state, the mailbox and the four arena longs.
//   circle (0x00CF54 / 0x00ECDA): the camera on the circle of the radius word
//       from the lookup long (high words of the signed products); the angle
//       -182 per frame; the second intro list until a stage has begun; b has a
//       press window of 300; at the end the sound requests by the flag, the
//       start record and the path pointer for the approach.
//   approach (0x00D12C / 0x00EECA): sub-command 11; the colour words at
//       timer 64; phase 2 and one path word per frame for timers 80..49,
//       phase 1 below 49; at the end sub-command 16, the sound requests and
//       the gauges off.
// Only the opening states end on bit 15; the others end on exactly 0 (a
// timer entered at 0 runs 65,536 frames). Limits are unsigned; a press ends a
// state in its frame without counting. No table index is bounded.
//
// The routines' instruction words are not at hand: the forms marked with a `~` are
// chosen to put every known address on a case with the known counts. The
// steps are written once; each member's function lists the steps it has. The
// address tables give every instruction its address in each member (IN_NONE
// where the member lacks it: no case has that value).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;               // word
constexpr uint32_t master_substate = 0x100904;            // word, signed index
constexpr uint32_t master_state_timer = 0x100922;         // word, unsigned
constexpr uint32_t master_own_flags = 0x100870;
constexpr uint32_t master_vehicle = 0x100100;             // +0 x, +2 z, +4 height, +6 heading, +8, +10
constexpr uint32_t master_switch_new = 0x100A02;          // newly pressed switches
constexpr uint32_t master_camera = 0x100B00;              // +0 first angle, +2 heading, +4 third angle
constexpr uint32_t master_camera_path = 0x100BC0;         // +0 x, +2 y, +4 z, +6 heading, +8, +10 targets
constexpr uint32_t master_camera_path_step = 0x100BCC;
constexpr uint32_t master_camera_ground_sel = 0x100BE0;
constexpr uint32_t master_arena_longs = 0x100910;         // four longs
constexpr uint32_t slave_subcmd = 0x900002;
constexpr uint32_t slave_palette_word = 0x900300;
constexpr uint32_t slave_colour_entry = 0x900302;
constexpr uint32_t slave_colour_entry_next = 0x900304;
constexpr uint32_t slave_substate_copy = 0x901C24;
constexpr uint32_t slave_colour_table = 0x901C28;
constexpr uint32_t master_select_choice = 0x901C2A;
constexpr uint32_t master_own_energy = 0x901D02;
constexpr uint32_t slave_gauge_b = 0x901D04;
constexpr uint32_t master_stage_arena = 0x901D80;         // word, signed byte offset
constexpr uint32_t slave_intro_count = 0x901EA0;
constexpr uint32_t slave_gauges_on = 0x901F42;
constexpr uint32_t slave_intro_phase = 0x9020F0;
constexpr uint32_t sound_slot = 0xA00420, sound_slot_830 = 0xA00830, sound_slot_834 = 0xA00834,
                   sound_slot_838 = 0xA00838;

// ROM tables, read when the routines run.
constexpr uint32_t arena_long_tables[4] = {0x035724, 0x035A64, 0x00BD20, 0x00BD40};  // -> 0x100918, 0x10091C, 0x100910, 0x100914

// Callees (other routines, by address).
constexpr uint32_t master_dsp_control_reset = 0x035058;
constexpr uint32_t master_lookup_long = 0x02A220;
constexpr uint32_t master_view_camera_a = 0x00C210;
constexpr uint32_t master_view_camera_b = 0x00BECE;
constexpr uint32_t master_view_record_near = 0x02C3B6;
constexpr uint32_t master_list_intro_b = 0x00E5A0;

inline uint16_t rw(qv_rt& rt, uint32_t a) { return qv_rd<uint16_t>(rt, a); }
inline void ww(qv_rt& rt, uint32_t a, uint16_t v) { qv_wr<uint16_t>(rt, a, v); }
inline void wl(qv_rt& rt, uint32_t a, uint32_t v) { qv_wr<uint32_t>(rt, a, v); }

constexpr uint32_t IN_NONE = 0x80000000u;   // the member lacks the instruction

enum : int {
    IO_o1, IO_o2, IO_o3, IO_o4, IO_o5, IO_w1, IO_w2, IO_w3, IO_s1, IO_s2, IO_s3, IO_s4, IO_s5, IO_c1, IO_c2, IO_g1, IO_g2, IO_g3, IO_g4, IO_k1, IO_k2, IO_k3, IO_k4, IO_k5, IO_n1, IO_n2, IO_n3, IO_e1, IO_e2, IO_e3, IO_e4, IO_e5, IO_e6, IO_e7, IO_e8, IO_e9, IO_e10, IO_e11, IO_e12, IO_e13, IO_e14,
    IO_N
};
constexpr uint32_t io_at_a[IO_N] = {0x00CDFA, 0x00CE02, 0x00CE0C, 0x00CE12, 0x00CE18, 0x00CE1A, 0x00CE22, 0x00CE2A, 0x00CE32, 0x00CE3A, 0x00CE3C, 0x00CE42, 0x00CE44, 0x00CE4E, 0x00CE52, IN_NONE + IO_g1, IN_NONE + IO_g2, IN_NONE + IO_g3, IN_NONE + IO_g4, 0x00CE56, 0x00CE5E, 0x00CE60, 0x00CE66, 0x00CE6A, 0x00CE6C, 0x00CE72, 0x00CE74, 0x00CE76, 0x00CE7C, 0x00CE82, 0x00CE88, 0x00CE8E, 0x00CE94, 0x00CE9A, 0x00CEA2, 0x00CEA8, 0x00CEB0, 0x00CEB4, 0x00CEBC, 0x00CEC0, 0x00CEC8};
constexpr uint32_t io_at_b[IO_N] = {0x00EB72, 0x00EB7A, 0x00EB84, 0x00EB8A, 0x00EB90, 0x00EB92, 0x00EB9A, 0x00EBA2, 0x00EBAA, 0x00EBB2, 0x00EBB4, 0x00EBBA, 0x00EBBC, 0x00EBC6, 0x00EBCA, 0x00EBCE, 0x00EBD4, 0x00EBD8, 0x00EBDA, 0x00EBDE, 0x00EBE6, 0x00EBE8, 0x00EBEE, 0x00EBF2, 0x00EBF4, 0x00EBFA, 0x00EBFC, 0x00EBFE, 0x00EC04, 0x00EC0A, 0x00EC10, 0x00EC14, 0x00EC1A, 0x00EC20, 0x00EC28, 0x00EC2E, 0x00EC36, 0x00EC3A, 0x00EC42, 0x00EC46, 0x00EC4E};
enum : int {
    IC_l1, IC_l2, IC_l3, IC_l4, IC_l5, IC_l6, IC_l7, IC_l8, IC_l9, IC_l10, IC_l11, IC_l12, IC_h1, IC_a1, IC_a2, IC_a3, IC_v1, IC_v2, IC_t1, IC_t2, IC_t3, IC_m1, IC_f1, IC_k1, IC_k2, IC_k3, IC_k4, IC_k5, IC_n1, IC_n2, IC_n3, IC_n4, IC_n5, IC_e1, IC_e2, IC_e3, IC_e4, IC_e5, IC_e6, IC_e7, IC_e8, IC_e9, IC_e10, IC_e11, IC_e12, IC_e13, IC_e14, IC_p1, IC_p2, IC_p3, IC_p4, IC_p5, IC_p6, IC_r1, IC_r2, IC_r3, IC_r4, IC_r5, IC_r6, IC_r7, IC_r8, IC_r9, IC_r10, IC_r11, IC_r12, IC_r13, IC_r14, IC_r15, IC_r16, IC_r17, IC_r18, IC_r19, IC_r20,
    IC_N
};
constexpr uint32_t ic_at_a[IC_N] = {0x00CF54, 0x00CF5A, 0x00CF60, 0x00CF62, 0x00CF68, 0x00CF6A, 0x00CF6E, 0x00CF74, 0x00CF76, 0x00CF7C, 0x00CF7E, 0x00CF82, 0x00CF88, 0x00CF92, 0x00CF98, 0x00CF9C, 0x00CFA2, 0x00CFA8, 0x00CFAE, 0x00CFB4, 0x00CFB6, 0x00CFBC, 0x00CFC2, IN_NONE + IC_k1, IN_NONE + IC_k2, IN_NONE + IC_k3, IN_NONE + IC_k4, IN_NONE + IC_k5, 0x00CFCA, 0x00CFD0, 0x00CFD2, 0x00CFD8, 0x00CFDA, 0x00CFDC, 0x00CFE2, 0x00CFE4, 0x00CFEA, 0x00CFF2, 0x00CFFC, 0x00D002, 0x00D006, 0x00D00C, 0x00D012, 0x00D016, 0x00D01C, 0x00D022, 0x00D026, 0x00D02C, 0x00D034, 0x00D03C, 0x00D044, 0x00D04C, 0x00D052, 0x00D058, 0x00D05E, 0x00D064, 0x00D06A, 0x00D070, 0x00D076, 0x00D07C, 0x00D080, 0x00D086, 0x00D08E, 0x00D096, 0x00D09E, 0x00D0A6, 0x00D0AC, 0x00D0B2, 0x00D0BC, 0x00D0C6, 0x00D0CC, 0x00D0D2, 0x00D0DA};
constexpr uint32_t ic_at_b[IC_N] = {0x00ECDA, 0x00ECE0, 0x00ECE6, 0x00ECE8, 0x00ECEE, 0x00ECF0, 0x00ECF4, 0x00ECFA, 0x00ECFC, 0x00ED02, 0x00ED04, 0x00ED08, 0x00ED0E, 0x00ED18, 0x00ED1E, 0x00ED22, 0x00ED28, 0x00ED2E, 0x00ED34, 0x00ED3A, 0x00ED3E, 0x00ED44, 0x00ED4A, 0x00ED52, 0x00ED5A, 0x00ED5C, 0x00ED62, 0x00ED66, 0x00ED68, 0x00ED6E, 0x00ED70, 0x00ED76, 0x00ED78, 0x00ED7A, 0x00ED80, 0x00ED82, 0x00ED88, 0x00ED90, 0x00ED9A, 0x00EDA0, 0x00EDA4, 0x00EDAA, 0x00EDB0, 0x00EDB4, 0x00EDBA, 0x00EDC0, 0x00EDC4, 0x00EDCA, 0x00EDD2, 0x00EDDA, 0x00EDE2, 0x00EDEA, 0x00EDF0, 0x00EDF6, 0x00EDFC, 0x00EE02, 0x00EE08, 0x00EE0E, 0x00EE14, 0x00EE1A, 0x00EE1E, 0x00EE24, 0x00EE2C, 0x00EE34, 0x00EE3C, 0x00EE44, 0x00EE4A, 0x00EE50, 0x00EE5A, 0x00EE64, 0x00EE6A, 0x00EE70, 0x00EE78};
enum : int {
    IP_q1, IP_q2, IP_q3, IP_q4, IP_q5, IP_q6, IP_w1, IP_w2, IP_w3, IP_w4, IP_w5, IP_w6, IP_w7, IP_w8, IP_w9, IP_z1, IP_z2, IP_y1, IP_g1, IP_g2, IP_g3, IP_g4, IP_f1, IP_v1, IP_v2, IP_n1, IP_n2, IP_n3, IP_e1, IP_e2, IP_e3, IP_e4, IP_e5, IP_e6, IP_e7, IP_e8, IP_e9, IP_e10, IP_e11, IP_e12, IP_e13, IP_e14,
    IP_N
};
constexpr uint32_t ip_at_a[IP_N] = {0x00D12C, 0x00D134, 0x00D13C, 0x00D13E, 0x00D148, 0x00D152, 0x00D158, 0x00D160, 0x00D162, 0x00D16A, 0x00D16C, 0x00D174, 0x00D17A, 0x00D17C, 0x00D182, 0x00D188, 0x00D18E, 0x00D194, 0x00D19C, 0x00D1A4, 0x00D1A6, 0x00D1AE, 0x00D1B6, 0x00D1C0, 0x00D1C6, 0x00D1CC, 0x00D1D2, 0x00D1D4, 0x00D1D6, 0x00D1DC, 0x00D1E4, 0x00D1EE, 0x00D1F8, 0x00D1FE, 0x00D204, 0x00D206, 0x00D208, 0x00D210, 0x00D218, 0x00D220, 0x00D228, 0x00D22E};
constexpr uint32_t ip_at_b[IP_N] = {0x00EECA, 0x00EED2, 0x00EEDA, 0x00EEDC, 0x00EEE6, 0x00EEF0, 0x00EEF6, 0x00EEFE, 0x00EF00, 0x00EF08, 0x00EF0A, 0x00EF12, 0x00EF18, 0x00EF1A, 0x00EF20, 0x00EF26, 0x00EF2C, 0x00EF32, 0x00EF3A, 0x00EF42, 0x00EF44, 0x00EF4C, 0x00EF54, 0x00EF5E, 0x00EF64, 0x00EF6A, 0x00EF70, 0x00EF72, 0x00EF74, 0x00EF7A, 0x00EF82, 0x00EF8C, 0x00EF96, 0x00EF9C, 0x00EFA2, 0x00EFA4, 0x00EFA6, 0x00EFAE, 0x00EFB6, 0x00EFBE, 0x00EFC6, 0x00EFCC};

template <int N>
constexpr uint32_t in_next(const uint32_t* at, int i) {
    for (int j = i + 1; j < N; j++)
        if (!(at[j] & IN_NONE)) return at[j];
    return IN_NONE;
}

struct io_desc {
    bool b;
    uint16_t subcmd;
    uint32_t arena_table;   // words by 2 x master_substate
    uint32_t flag;          // master_intro_flag_a / _b
    uint32_t head, list;    // the two display-list calls of every frame
    uint16_t press_limit;
    uint32_t setup, mailbox;
    const uint32_t* at;
};
struct ic_desc {
    bool b;
    uint32_t circle;        // angle word; the radius follows it
    uint32_t begun;         // master_stage_begun_a / _b
    uint32_t mailbox;
    uint32_t flag;
    uint32_t req_again, req_first;   // the requests with the flag set / clear
    uint32_t path_ptr, path_list, start;
    const uint32_t* at;
};
struct ip_desc {
    uint32_t path_ptr, phase, sound_table;
    const uint32_t* at;
};

constexpr io_desc io_a{false, 5, 0x00D5A4, 0x10C410, 0x00E418, 0x00E42C, 180, 0x00CECA, 0x00E918, io_at_a};
constexpr io_desc io_b{true, 9, 0x00F35C, 0x10C436, 0x011570, 0x011B0C, 120, 0x00EC50, 0x011FC6, io_at_b};
constexpr uint32_t master_list_intro_c = 0x01194C;
constexpr ic_desc ic_a{false, 0x10C414, 0x10C412, 0x00E918, 0x10C410, 0x001E0082, 0x00400082,
                       0x10C41A, 0x00D0EC, 0x00D0DC, ic_at_a};
constexpr ic_desc ic_b{true, 0x10C43A, 0x10C438, 0x011FC6, 0x10C436, 0x000F0082, 0x00060082,
                       0x10C440, 0x00EE8A, 0x00EE7A, ic_at_b};
constexpr ip_desc ip_a{0x10C41A, 0x10C426, 0x00D230, ip_at_a};
constexpr ip_desc ip_b{0x10C440, 0x10C444, 0x00EFCE, ip_at_b};

}  // namespace

#define IN_NEXT(PFX, I) in_next<PFX##_N>(K.at, PFX##_##I)

// The intro states' steps; each state's function lists the ones it has.
#define IO_HEAD(K)                                                                                                                                               \
    /* step: the display request and the stage's words */                                                                                                        \
    QV_ATL(K.at[IO_o1], l_o1) qv_move_at<uint16_t>(rt, slave_subcmd, K.subcmd);        /*~ move.w #<sub>,$900002.l */                                            \
    QV_ATL(K.at[IO_o2], l_o2) qv_copy_at<uint16_t>(rt, master_substate, slave_substate_copy);  /*~ move.w $100904.l,$901C24.l */                                 \
    QV_ATL(K.at[IO_o3], l_o3) SET_A(0, K.arena_table);                                 /*~ lea <table>.l,a0 */                                                   \
    QV_ATL(K.at[IO_o4], l_o4) SET_DW(0, qv_load_at<uint16_t>(rt, master_substate));   /*~ move.w $100904.l,d0 */                                                 \
    QV_ATL(K.at[IO_o5], l_o5) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));            /*~ add.w d0,d0 */                                                        \
    QV_ATL(K.at[IO_w1], l_w1) ww(rt, master_stage_arena, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),$901D80.l */      \
    QV_ATL(K.at[IO_w2], l_w2) ww(rt, slave_palette_word, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),$900300.l */      \
    QV_ATL(K.at[IO_w3], l_w3) ww(rt, slave_colour_entry_next, qv_move<uint16_t>(c, rw(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),$900304.l */ \
    /* step: the request 0x0F at timer 240 once the sequence's flag is set */                                                                                    \
    QV_ATL(K.at[IO_s1], l_s1) qv_cmpi_at<uint16_t>(rt, 240, master_state_timer);        /*~ cmpi.w #240,$100922.l */                                             \
    QV_ATL(K.at[IO_s2], l_s2) QV_BCCL(qv_cond(c, QV_CC_NE), K.at[IO_s2], K.at[IO_c1], l_c1);  /*~ bne.s <lists> */                                               \
    QV_ATL(K.at[IO_s3], l_s3) qv_tst_at<uint16_t>(rt, K.flag);                         /*~ tst.w <flag>.l */                                                     \
    QV_ATL(K.at[IO_s4], l_s4) QV_BCCL(qv_cond(c, QV_CC_EQ), K.at[IO_s4], K.at[IO_c1], l_c1);  /*~ beq.s <lists> */                                               \
    QV_ATL(K.at[IO_s5], l_s5) wl(rt, sound_slot, qv_move<uint32_t>(c, 0x000F0040));    /*~ move.l #$000F0040,$A00420.l */                                        \
    /* step: the display lists */                                                                                                                                \
    QV_ATL(K.at[IO_c1], l_c1) QV_JSR(K.at[IO_c1], IN_NEXT(IO, c1), K.head);            /*~ bsr.w <head> */                                                       \
    QV_ATL(K.at[IO_c2], l_c2) QV_JSR(K.at[IO_c2], IN_NEXT(IO, c2), K.list);            /*~ bsr.w <list> */
// _b: the third intro list while the timer is below 180.
#define IO_LIST_C(K)                                                                                               \
    /* step: the third intro list below 180 */                                                                     \
    QV_ATL(K.at[IO_g1], l_g1) SET_DW(0, qv_load_at<uint16_t>(rt, master_state_timer));  /*~ move.w $100922.l,d0 */ \
    QV_ATL(K.at[IO_g2], l_g2) qv_cmp<uint16_t>(c, 180, DW(0));                      /*~ cmpi.w #180,d0 */          \
    QV_ATL(K.at[IO_g3], l_g3) QV_BCCL(qv_cond(c, QV_CC_CC), K.at[IO_g3], K.at[IO_k1], l_k1);  /*~ bcc.s <press> */ \
    QV_ATL(K.at[IO_g4], l_g4) QV_JSR(K.at[IO_g4], IN_NEXT(IO, g4), master_list_intro_c);  /*~ bsr.w $1194C */
#define IO_TAIL(K)                                                                                                                                                             \
    /* step: a press below the limit ends the state */                                                                                                                         \
    QV_ATL(K.at[IO_k1], l_k1) qv_cmpi_at<uint16_t>(rt, K.press_limit, master_state_timer);  /*~ cmpi.w #<limit>,$100922.l */                                                   \
    QV_ATL(K.at[IO_k2], l_k2) QV_BCCL(qv_cond(c, QV_CC_CC), K.at[IO_k2], K.at[IO_n1], l_n1);  /*~ bcc.s <count> */                                                             \
    QV_ATL(K.at[IO_k3], l_k3) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_new));  /*~ move.w $100A02.l,d0 */                                                              \
    QV_ATL(K.at[IO_k4], l_k4) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));           /*~ andi.w #$30,d0 */                                                                   \
    QV_ATL(K.at[IO_k5], l_k5) QV_BCCL(qv_cond(c, QV_CC_NE), K.at[IO_k5], K.at[IO_e1], l_e1);  /*~ bne.s <end> */                                                               \
    /* step: count down; the state ends when the count sets bit 15 */                                                                                                          \
    QV_ATL(K.at[IO_n1], l_n1) qv_subi_at<uint16_t>(rt, 1, master_state_timer);         /*~ subq.w #1,$100922.l */                                                              \
    QV_ATL(K.at[IO_n2], l_n2) QV_BCCL(qv_cond(c, QV_CC_MI), K.at[IO_n2], K.at[IO_e1], l_e1);  /*~ bmi.s <end> */                                                               \
    QV_ATL(K.at[IO_n3], l_n3) QV_RTS(K.at[IO_n3]);                                     /* rts */                                                                             \
    /* step: end: the circle state's set-up, the mailbox, the arena longs */                                                                                                   \
    QV_ATL(K.at[IO_e1], l_e1) QV_JSR(K.at[IO_e1], IN_NEXT(IO, e1), master_dsp_control_reset);  /*~ jsr $35058.l */                                                             \
    QV_ATL(K.at[IO_e2], l_e2) qv_addi_at<uint16_t>(rt, 1, master_state);               /*~ addq.w #1,$100900.l */                                                              \
    QV_ATL(K.at[IO_e3], l_e3) QV_JSR(K.at[IO_e3], IN_NEXT(IO, e3), K.setup);           /*~ jsr <set-up>.l */                                                                   \
    QV_ATL(K.at[IO_e4], l_e4) QV_JSR(K.at[IO_e4], IN_NEXT(IO, e4), K.mailbox);         /*~ jsr <mailbox>.l (a) / bsr.w (b) */                                                  \
    QV_ATL(K.at[IO_e5], l_e5) SET_DW(0, qv_load_at<uint16_t>(rt, master_stage_arena)); /*~ move.w $901D80.l,d0 */                                                              \
    QV_ATL(K.at[IO_e6], l_e6) SET_A(0, arena_long_tables[0]);                          /*~ lea $35724.l,a0 */                                                                  \
    QV_ATL(K.at[IO_e7], l_e7) wl(rt, master_arena_longs + 8, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.l 0(a0,d0.w),$100918.l */   \
    QV_ATL(K.at[IO_e8], l_e8) SET_A(0, arena_long_tables[1]);                          /*~ lea $35A64.l,a0 */                                                                  \
    QV_ATL(K.at[IO_e9], l_e9) wl(rt, master_arena_longs + 12, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.l 0(a0,d0.w),$10091C.l */  \
    QV_ATL(K.at[IO_e10], l_e10) SET_A(0, arena_long_tables[2]);                        /*~ lea $BD20(pc),a0 */                                                                 \
    QV_ATL(K.at[IO_e11], l_e11) wl(rt, master_arena_longs + 0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.l 0(a0,d0.w),$100910.l */ \
    QV_ATL(K.at[IO_e12], l_e12) SET_A(0, arena_long_tables[3]);                        /*~ lea $BD40(pc),a0 */                                                                 \
    QV_ATL(K.at[IO_e13], l_e13) wl(rt, master_arena_longs + 4, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.l 0(a0,d0.w),$100914.l */ \
    QV_ATL(K.at[IO_e14], l_e14) QV_RTS(K.at[IO_e14]);                                  /* rts */

// _a.
template <const io_desc& K>
uint32_t master_state_intro(uint32_t pc) {
    static_assert(!K.b);
    QV_BEGIN(qvm_rt, K.at[0])
    IO_HEAD(K)
    IO_TAIL(K)
    QV_END((master_state_intro<K>))
}

// _b: with the third intro list.
template <const io_desc& K>
uint32_t master_state_intro_list_c(uint32_t pc) {
    static_assert(K.b);
    QV_BEGIN(qvm_rt, K.at[0])
    IO_HEAD(K)
    IO_LIST_C(K)
    IO_TAIL(K)
    QV_END((master_state_intro_list_c<K>))
}

#define IC_HEAD(K)                                                                                                                   \
    /* step: the camera on the circle around (0x4000, 0x8000) */                                                                     \
    QV_ATL(K.at[IC_l1], l_l1) SET_DW(0, qv_load_at<uint16_t>(rt, K.circle));          /*~ move.w <angle>.l,d0 */                     \
    QV_ATL(K.at[IC_l2], l_l2) QV_JSR(K.at[IC_l2], IN_NEXT(IC, l2), master_lookup_long);  /*~ jsr $2A220.l */                         \
    QV_ATL(K.at[IC_l3], l_l3) SET_D(1, qv_move<uint32_t>(c, D(0)));                    /*~ move.l d0,d1 */                           \
    QV_ATL(K.at[IC_l4], l_l4) SET_D(0, qv_muls(c, rw(rt, K.circle + 2), DW(0)));       /*~ muls.w <radius>.l,d0 */                   \
    QV_ATL(K.at[IC_l5], l_l5) SET_D(0, qv_swap(c, D(0)));                              /*~ swap d0 */                                \
    QV_ATL(K.at[IC_l6], l_l6) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));           /*~ addi.w #$8000,d0 */                       \
    QV_ATL(K.at[IC_l7], l_l7) ww(rt, master_camera_path + 4, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100BC4.l */               \
    QV_ATL(K.at[IC_l8], l_l8) SET_D(1, qv_swap(c, D(1)));                              /*~ swap d1 */                                \
    QV_ATL(K.at[IC_l9], l_l9) SET_D(1, qv_muls(c, rw(rt, K.circle + 2), DW(1)));       /*~ muls.w <radius>.l,d1 */                   \
    QV_ATL(K.at[IC_l10], l_l10) SET_D(1, qv_swap(c, D(1)));                            /*~ swap d1 */                                \
    QV_ATL(K.at[IC_l11], l_l11) SET_DW(1, qv_add<uint16_t>(c, 0x4000, DW(1)));         /*~ addi.w #$4000,d1 */                       \
    QV_ATL(K.at[IC_l12], l_l12) ww(rt, master_camera_path, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$100BC0.l */                 \
    /* step: the heading, the angle on by -182 */                                                                                    \
    QV_ATL(K.at[IC_h1], l_h1) qv_copy_at<uint16_t>(rt, K.circle, master_camera_path + 6);  /*~ move.w <angle>.l,$100BC6.l */         \
    QV_ATL(K.at[IC_a1], l_a1) SET_DW(0, qv_load_at<uint16_t>(rt, K.circle));          /*~ move.w <angle>.l,d0 */                     \
    QV_ATL(K.at[IC_a2], l_a2) SET_DW(0, qv_sub<uint16_t>(c, 182, DW(0)));              /*~ subi.w #182,d0 */                         \
    QV_ATL(K.at[IC_a3], l_a3) ww(rt, K.circle, qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,<angle>.l */                    \
    /* step: the view, the records near, the second intro list until a stage has begun */                                            \
    QV_ATL(K.at[IC_v1], l_v1) QV_JSR(K.at[IC_v1], IN_NEXT(IC, v1), master_view_camera_b);  /*~ jsr $BECE.l */                        \
    QV_ATL(K.at[IC_v2], l_v2) QV_JSR(K.at[IC_v2], IN_NEXT(IC, v2), master_view_record_near);  /*~ jsr $2C3B6.l */                    \
    QV_ATL(K.at[IC_t1], l_t1) qv_tst_at<uint16_t>(rt, K.begun);                        /*~ tst.w <begun>.l */                        \
    QV_ATL(K.at[IC_t2], l_t2) QV_BCCL(qv_cond(c, QV_CC_NE), K.at[IC_t2], K.at[IC_m1], l_m1);  /*~ bne.s (a) / bne.w (b) <mailbox> */ \
    QV_ATL(K.at[IC_t3], l_t3) QV_JSR(K.at[IC_t3], IN_NEXT(IC, t3), master_list_intro_b);  /*~ jsr $E5A0.l */                         \
    QV_ATL(K.at[IC_m1], l_m1) QV_JSR(K.at[IC_m1], IN_NEXT(IC, m1), K.mailbox);         /*~ jsr <mailbox>.l */                        \
    QV_ATL(K.at[IC_f1], l_f1) qv_move_at<uint16_t>(rt, master_own_flags, 6);           /*~ move.w #6,$100870.l */
// _b: a press below 300 ends the state.
#define IC_PRESS(K)                                                                                                \
    /* step: a press below 300 ends the state */                                                                   \
    QV_ATL(K.at[IC_k1], l_k1) qv_cmpi_at<uint16_t>(rt, 300, master_state_timer);    /*~ cmpi.w #300,$100922.l */   \
    QV_ATL(K.at[IC_k2], l_k2) QV_BCCL(qv_cond(c, QV_CC_CC), K.at[IC_k2], K.at[IC_n1], l_n1);  /*~ bcc.s <count> */ \
    QV_ATL(K.at[IC_k3], l_k3) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_new));  /*~ move.w $100A02.l,d0 */  \
    QV_ATL(K.at[IC_k4], l_k4) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));       /*~ andi.w #$30,d0 */           \
    QV_ATL(K.at[IC_k5], l_k5) QV_BCCL(qv_cond(c, QV_CC_NE), K.at[IC_k5], K.at[IC_e1], l_e1);  /*~ bne.s <end> */
#define IC_TAIL(K)                                                                                                              \
    /* step: count down to exactly 0 */                                                                                         \
    QV_ATL(K.at[IC_n1], l_n1) SET_DW(0, qv_load_at<uint16_t>(rt, master_state_timer)); /*~ move.w $100922.l,d0 */               \
    QV_ATL(K.at[IC_n2], l_n2) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                /*~ subq.w #1,d0 */                      \
    QV_ATL(K.at[IC_n3], l_n3) ww(rt, master_state_timer, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100922.l */               \
    QV_ATL(K.at[IC_n4], l_n4) QV_BCCL(qv_cond(c, QV_CC_EQ), K.at[IC_n4], K.at[IC_e1], l_e1);  /*~ beq.s <end> */                \
    QV_ATL(K.at[IC_n5], l_n5) QV_RTS(K.at[IC_n5]);                                     /* rts */                              \
    /* step: end: the approach for 128 frames, the sound requests by the flag */                                                \
    QV_ATL(K.at[IC_e1], l_e1) SET_DW(0, qv_load_at<uint16_t>(rt, master_state));      /*~ move.w $100900.l,d0 */                \
    QV_ATL(K.at[IC_e2], l_e2) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                /*~ addq.w #1,d0 */                      \
    QV_ATL(K.at[IC_e3], l_e3) ww(rt, master_state, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$100900.l */                \
    QV_ATL(K.at[IC_e4], l_e4) qv_move_at<uint16_t>(rt, master_state_timer, 128);       /*~ move.w #128,$100922.l */             \
    QV_ATL(K.at[IC_e5], l_e5) wl(rt, sound_slot_838, qv_move<uint32_t>(c, 0x00220040));  /*~ move.l #$00220040,$A00838.l */     \
    QV_ATL(K.at[IC_e6], l_e6) qv_tst_at<uint16_t>(rt, K.flag);                         /*~ tst.w <flag>.l */                    \
    QV_ATL(K.at[IC_e7], l_e7) QV_BCCL(qv_cond(c, QV_CC_EQ), K.at[IC_e7], K.at[IC_e11], l_e11);  /*~ beq.w <first> */            \
    QV_ATL(K.at[IC_e8], l_e8) SET_D(0, qv_move<uint32_t>(c, K.req_again));             /*~ move.l #<again>,d0 */                \
    QV_ATL(K.at[IC_e9], l_e9) wl(rt, sound_slot, qv_move<uint32_t>(c, D(0)));          /*~ move.l d0,$A00420.l */               \
    QV_ATL(K.at[IC_e10], l_e10) QV_GOTOL(K.at[IC_e10], K.at[IC_p1], l_p1);             /*~ bra.w <preset> */                    \
    QV_ATL(K.at[IC_e11], l_e11) SET_D(0, qv_move<uint32_t>(c, K.req_first));           /*~ move.l #<first>,d0 */                \
    QV_ATL(K.at[IC_e12], l_e12) wl(rt, sound_slot, qv_move<uint32_t>(c, D(0)));        /*~ move.l d0,$A00420.l */               \
    QV_ATL(K.at[IC_e13], l_e13) SET_DW(0, qv_move<uint16_t>(c, 1));                    /*~ move.w #1,d0 */                      \
    QV_ATL(K.at[IC_e14], l_e14) ww(rt, K.flag, qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,<flag>.l */                \
    /* step: the camera preset and the own vehicle at the start record */                                                       \
    QV_ATL(K.at[IC_p1], l_p1) qv_move_at<uint16_t>(rt, master_camera_path + 8, 0xC000);  /*~ move.w #$C000,$100BC8.l */         \
    QV_ATL(K.at[IC_p2], l_p2) qv_move_at<uint16_t>(rt, master_camera, 0xC000);         /*~ move.w #$C000,$100B00.l */           \
    QV_ATL(K.at[IC_p3], l_p3) qv_move_at<uint16_t>(rt, master_camera_path + 10, 0);    /*~ move.w #0,$100BCA.l */               \
    QV_ATL(K.at[IC_p4], l_p4) qv_move_at<uint16_t>(rt, master_camera + 4, 0);          /*~ move.w #0,$100B04.l */               \
    QV_ATL(K.at[IC_p5], l_p5) SET_D(0, qv_move<uint32_t>(c, K.path_list));             /*~ move.l #<path list>,d0 */            \
    QV_ATL(K.at[IC_p6], l_p6) wl(rt, K.path_ptr, qv_move<uint32_t>(c, D(0)));          /*~ move.l d0,<path pointer>.l */        \
    QV_ATL(K.at[IC_r1], l_r1) SET_DW(0, qv_load_at<uint16_t>(rt, K.start));           /*~ move.w <R>.l,d0 */                    \
    QV_ATL(K.at[IC_r2], l_r2) ww(rt, master_vehicle, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$100100.l */               \
    QV_ATL(K.at[IC_r3], l_r3) SET_DW(0, qv_load_at<uint16_t>(rt, K.start + 2));       /*~ move.w <R+2>.l,d0 */                  \
    QV_ATL(K.at[IC_r4], l_r4) ww(rt, master_vehicle + 2, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100102.l */               \
    QV_ATL(K.at[IC_r5], l_r5) SET_DW(0, qv_load_at<uint16_t>(rt, K.start + 4));       /*~ move.w <R+4>.l,d0 */                  \
    QV_ATL(K.at[IC_r6], l_r6) ww(rt, master_vehicle + 6, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100106.l */               \
    QV_ATL(K.at[IC_r7], l_r7) SET_DW(0, qv_move<uint16_t>(c, 0xFFB5));                 /*~ move.w #$FFB5,d0 */                  \
    QV_ATL(K.at[IC_r8], l_r8) ww(rt, master_vehicle + 4, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100104.l */               \
    QV_ATL(K.at[IC_r9], l_r9) qv_move_at<uint16_t>(rt, master_vehicle + 8, 0);         /*~ move.w #0,$100108.l */               \
    QV_ATL(K.at[IC_r10], l_r10) qv_move_at<uint16_t>(rt, master_vehicle + 10, 0);      /*~ move.w #0,$10010A.l */               \
    QV_ATL(K.at[IC_r11], l_r11) qv_move_at<uint16_t>(rt, master_camera_path, 0x4000); /*~ move.w #$4000,$100BC0.l */            \
    QV_ATL(K.at[IC_r12], l_r12) qv_move_at<uint16_t>(rt, master_camera_path + 2, 0xBF36);  /*~ move.w #$BF36,$100BC2.l */       \
    QV_ATL(K.at[IC_r13], l_r13) SET_DW(0, qv_load_at<uint16_t>(rt, K.start + 8));     /*~ move.w <R+8>.l,d0 */                  \
    QV_ATL(K.at[IC_r14], l_r14) ww(rt, master_camera_path + 4, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100BC4.l */        \
    QV_ATL(K.at[IC_r15], l_r15) qv_copy_at<uint16_t>(rt, K.start + 4, master_camera_path + 6);  /*~ move.w <R+4>.l,$100BC6.l */ \
    QV_ATL(K.at[IC_r16], l_r16) qv_copy_at<uint16_t>(rt, K.start + 4, master_camera + 2);  /*~ move.w <R+4>.l,$100B02.l */      \
    QV_ATL(K.at[IC_r17], l_r17) SET_DW(0, qv_load_at<uint16_t>(rt, K.start + 10));    /*~ move.w <R+10>.l,d0 */                 \
    QV_ATL(K.at[IC_r18], l_r18) ww(rt, master_camera_path_step, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$100BCC.l */       \
    QV_ATL(K.at[IC_r19], l_r19) qv_move_at<uint16_t>(rt, master_camera_ground_sel, 0); /*~ move.w #0,$100BE0.l */               \
    QV_ATL(K.at[IC_r20], l_r20) QV_RTS(K.at[IC_r20]);                                  /* rts */

// _a: no press test.
template <const ic_desc& K>
uint32_t master_state_intro_circle(uint32_t pc) {
    static_assert(!K.b);
    QV_BEGIN(qvm_rt, K.at[0])
    IC_HEAD(K)
    IC_TAIL(K)
    QV_END((master_state_intro_circle<K>))
}

// _b: with the press test.
template <const ic_desc& K>
uint32_t master_state_intro_circle_press(uint32_t pc) {
    static_assert(K.b);
    QV_BEGIN(qvm_rt, K.at[0])
    IC_HEAD(K)
    IC_PRESS(K)
    IC_TAIL(K)
    QV_END((master_state_intro_circle_press<K>))
}

#undef IO_HEAD
#undef IO_LIST_C
#undef IO_TAIL
#undef IC_HEAD
#undef IC_PRESS
#undef IC_TAIL

template <const ip_desc& K>
uint32_t master_state_intro_approach(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.at[0])
    QV_ATL(K.at[IP_q1], l_q1) qv_move_at<uint16_t>(rt, slave_subcmd, 11);              /*~ move.w #11,$900002.l */
    // step: the colour words at timer 64
    QV_ATL(K.at[IP_q2], l_q2) qv_cmpi_at<uint16_t>(rt, 64, master_state_timer);        /*~ cmpi.w #64,$100922.l */
    QV_ATL(K.at[IP_q3], l_q3) QV_BCCL(qv_cond(c, QV_CC_NE), K.at[IP_q3], K.at[IP_q6], l_q6);  /*~ bne.s <phase> */
    QV_ATL(K.at[IP_q4], l_q4) qv_copy_at<uint16_t>(rt, master_stage_arena, slave_colour_entry);  /*~ move.w $901D80.l,$900302.l */
    QV_ATL(K.at[IP_q5], l_q5) qv_copy_at<uint16_t>(rt, master_select_choice, slave_colour_table);  /*~ move.w $901C2A.l,$901C28.l */
    // step: phase 0; for timers 80..49 phase 2 and the next path word
    QV_ATL(K.at[IP_q6], l_q6) qv_clr_at<uint16_t>(rt, K.phase);                        /*~ clr.w <phase>.l */
    QV_ATL(K.at[IP_w1], l_w1) qv_cmpi_at<uint16_t>(rt, 81, master_state_timer);        /*~ cmpi.w #81,$100922.l */
    QV_ATL(K.at[IP_w2], l_w2) QV_BCCL(qv_cond(c, QV_CC_CC), K.at[IP_w2], K.at[IP_z1], l_z1);  /*~ bcc.s <move> */
    QV_ATL(K.at[IP_w3], l_w3) qv_cmpi_at<uint16_t>(rt, 49, master_state_timer);        /*~ cmpi.w #49,$100922.l */
    QV_ATL(K.at[IP_w4], l_w4) QV_BCCL(qv_cond(c, QV_CC_CS), K.at[IP_w4], K.at[IP_z1], l_z1);  /*~ bcs.s <move> */
    QV_ATL(K.at[IP_w5], l_w5) qv_move_at<uint16_t>(rt, K.phase, 2);                    /*~ move.w #2,<phase>.l */
    QV_ATL(K.at[IP_w6], l_w6) SET_A(0, qv_rd<uint32_t>(rt, K.path_ptr));               /*~ movea.l <path pointer>.l,a0 */
    QV_ATL(K.at[IP_w7], l_w7) SET_DW(0, qv_move<uint16_t>(c, rw(rt, A(0))));
                              SET_A(0, A(0) + 2);                                       /*~ move.w (a0)+,d0 */
    QV_ATL(K.at[IP_w8], l_w8)
    ww(rt, master_camera_path + 8, qv_add<uint16_t>(c, DW(0), rw(rt, master_camera_path + 8)));  /*~ add.w d0,$100BC8.l */
    QV_ATL(K.at[IP_w9], l_w9) wl(rt, K.path_ptr, A(0));                                /*~ move.l a0,<path pointer>.l */
    // step: the camera moves in and rises
    QV_ATL(K.at[IP_z1], l_z1) SET_DW(0, qv_load_at<uint16_t>(rt, master_camera_path_step));  /*~ move.w $100BCC.l,d0 */
    QV_ATL(K.at[IP_z2], l_z2)
    ww(rt, master_camera_path + 4, qv_add<uint16_t>(c, DW(0), rw(rt, master_camera_path + 4)));  /*~ add.w d0,$100BC4.l */
    QV_ATL(K.at[IP_y1], l_y1) qv_addi_at<uint16_t>(rt, 128, master_camera_path + 2);   /*~ addi.w #128,$100BC2.l */
    // step: below 49 the arena's ground tables and phase 1
    QV_ATL(K.at[IP_g1], l_g1) qv_cmpi_at<uint16_t>(rt, 49, master_state_timer);        /*~ cmpi.w #49,$100922.l */
    QV_ATL(K.at[IP_g2], l_g2) QV_BCCL(qv_cond(c, QV_CC_CC), K.at[IP_g2], K.at[IP_f1], l_f1);  /*~ bcc.s <publish> */
    QV_ATL(K.at[IP_g3], l_g3) qv_move_at<uint16_t>(rt, master_camera_ground_sel, 1);   /*~ move.w #1,$100BE0.l */
    QV_ATL(K.at[IP_g4], l_g4) qv_move_at<uint16_t>(rt, K.phase, 1);                    /*~ move.w #1,<phase>.l */
    QV_ATL(K.at[IP_f1], l_f1) qv_copy_at<uint16_t>(rt, K.phase, slave_intro_phase);    /*~ move.w <phase>.l,$9020F0.l */
    // step: the view
    QV_ATL(K.at[IP_v1], l_v1) QV_JSR(K.at[IP_v1], IN_NEXT(IP, v1), master_view_camera_a);  /*~ jsr $C210.l */
    QV_ATL(K.at[IP_v2], l_v2) QV_JSR(K.at[IP_v2], IN_NEXT(IP, v2), master_view_record_near);  /*~ jsr $2C3B6.l */
    // step: count down to exactly 0
    QV_ATL(K.at[IP_n1], l_n1) qv_subi_at<uint16_t>(rt, 1, master_state_timer);         /*~ subq.w #1,$100922.l */
    QV_ATL(K.at[IP_n2], l_n2) QV_BCCL(qv_cond(c, QV_CC_EQ), K.at[IP_n2], K.at[IP_e1], l_e1);  /*~ beq.s <end> */
    QV_ATL(K.at[IP_n3], l_n3) QV_RTS(K.at[IP_n3]);                                     // rts
    // step: end: sub-command 16, the sound requests, the gauges off
    QV_ATL(K.at[IP_e1], l_e1) qv_addi_at<uint16_t>(rt, 1, master_state);               /*~ addq.w #1,$100900.l */
    QV_ATL(K.at[IP_e2], l_e2) qv_move_at<uint16_t>(rt, slave_subcmd, 16);              /*~ move.w #16,$900002.l */
    QV_ATL(K.at[IP_e3], l_e3) wl(rt, sound_slot_830, qv_move<uint32_t>(c, 0x00200040)); /*~ move.l #$00200040,$A00830.l */
    QV_ATL(K.at[IP_e4], l_e4) wl(rt, sound_slot_834, qv_move<uint32_t>(c, 0x00210040)); /*~ move.l #$00210040,$A00834.l */
    QV_ATL(K.at[IP_e5], l_e5) SET_A(0, K.sound_table);                                 /*~ lea <table>.l,a0 */
    QV_ATL(K.at[IP_e6], l_e6) SET_DW(0, qv_load_at<uint16_t>(rt, master_substate));   /*~ move.w $100904.l,d0 */
    QV_ATL(K.at[IP_e7], l_e7) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));            /*~ add.w d0,d0 */
    QV_ATL(K.at[IP_e8], l_e8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));            /*~ add.w d0,d0 */
    QV_ATL(K.at[IP_e9], l_e9) wl(rt, sound_slot, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.l 0(a0,d0.w),$A00420.l */
    QV_ATL(K.at[IP_e10], l_e10) qv_move_at<uint16_t>(rt, master_own_energy, 0);        /*~ move.w #0,$901D02.l */
    QV_ATL(K.at[IP_e11], l_e11) qv_move_at<uint16_t>(rt, slave_gauge_b, 0);            /*~ move.w #0,$901D04.l */
    QV_ATL(K.at[IP_e12], l_e12) qv_move_at<uint16_t>(rt, slave_gauges_on, 0);          /*~ move.w #0,$901F42.l */
    QV_ATL(K.at[IP_e13], l_e13) qv_addi_at<uint16_t>(rt, 1, slave_intro_count);        /*~ addq.w #1,$901EA0.l */
    QV_ATL(K.at[IP_e14], l_e14) QV_RTS(K.at[IP_e14]);                                  // rts
    QV_END((master_state_intro_approach<K>))
}

#undef IN_NEXT

namespace {
const uint32_t io_cases_a[] = {0x00CDFA, 0x00CE02, 0x00CE0C, 0x00CE12, 0x00CE18, 0x00CE1A, 0x00CE22, 0x00CE2A, 0x00CE32, 0x00CE3A, 0x00CE3C, 0x00CE42, 0x00CE44, 0x00CE4E, 0x00CE52, 0x00CE56, 0x00CE5E, 0x00CE60, 0x00CE66, 0x00CE6A, 0x00CE6C, 0x00CE72, 0x00CE74, 0x00CE76, 0x00CE7C, 0x00CE82, 0x00CE88, 0x00CE8E, 0x00CE94, 0x00CE9A, 0x00CEA2, 0x00CEA8, 0x00CEB0, 0x00CEB4, 0x00CEBC, 0x00CEC0, 0x00CEC8};
const uint32_t io_cases_b[] = {0x00EB72, 0x00EB7A, 0x00EB84, 0x00EB8A, 0x00EB90, 0x00EB92, 0x00EB9A, 0x00EBA2, 0x00EBAA, 0x00EBB2, 0x00EBB4, 0x00EBBA, 0x00EBBC, 0x00EBC6, 0x00EBCA, 0x00EBCE, 0x00EBD4, 0x00EBD8, 0x00EBDA, 0x00EBDE, 0x00EBE6, 0x00EBE8, 0x00EBEE, 0x00EBF2, 0x00EBF4, 0x00EBFA, 0x00EBFC, 0x00EBFE, 0x00EC04, 0x00EC0A, 0x00EC10, 0x00EC14, 0x00EC1A, 0x00EC20, 0x00EC28, 0x00EC2E, 0x00EC36, 0x00EC3A, 0x00EC42, 0x00EC46, 0x00EC4E};
const uint32_t ic_cases_a[] = {0x00CF54, 0x00CF5A, 0x00CF60, 0x00CF62, 0x00CF68, 0x00CF6A, 0x00CF6E, 0x00CF74, 0x00CF76, 0x00CF7C, 0x00CF7E, 0x00CF82, 0x00CF88, 0x00CF92, 0x00CF98, 0x00CF9C, 0x00CFA2, 0x00CFA8, 0x00CFAE, 0x00CFB4, 0x00CFB6, 0x00CFBC, 0x00CFC2, 0x00CFCA, 0x00CFD0, 0x00CFD2, 0x00CFD8, 0x00CFDA, 0x00CFDC, 0x00CFE2, 0x00CFE4, 0x00CFEA, 0x00CFF2, 0x00CFFC, 0x00D002, 0x00D006, 0x00D00C, 0x00D012, 0x00D016, 0x00D01C, 0x00D022, 0x00D026, 0x00D02C, 0x00D034, 0x00D03C, 0x00D044, 0x00D04C, 0x00D052, 0x00D058, 0x00D05E, 0x00D064, 0x00D06A, 0x00D070, 0x00D076, 0x00D07C, 0x00D080, 0x00D086, 0x00D08E, 0x00D096, 0x00D09E, 0x00D0A6, 0x00D0AC, 0x00D0B2, 0x00D0BC, 0x00D0C6, 0x00D0CC, 0x00D0D2, 0x00D0DA};
const uint32_t ic_cases_b[] = {0x00ECDA, 0x00ECE0, 0x00ECE6, 0x00ECE8, 0x00ECEE, 0x00ECF0, 0x00ECF4, 0x00ECFA, 0x00ECFC, 0x00ED02, 0x00ED04, 0x00ED08, 0x00ED0E, 0x00ED18, 0x00ED1E, 0x00ED22, 0x00ED28, 0x00ED2E, 0x00ED34, 0x00ED3A, 0x00ED3E, 0x00ED44, 0x00ED4A, 0x00ED52, 0x00ED5A, 0x00ED5C, 0x00ED62, 0x00ED66, 0x00ED68, 0x00ED6E, 0x00ED70, 0x00ED76, 0x00ED78, 0x00ED7A, 0x00ED80, 0x00ED82, 0x00ED88, 0x00ED90, 0x00ED9A, 0x00EDA0, 0x00EDA4, 0x00EDAA, 0x00EDB0, 0x00EDB4, 0x00EDBA, 0x00EDC0, 0x00EDC4, 0x00EDCA, 0x00EDD2, 0x00EDDA, 0x00EDE2, 0x00EDEA, 0x00EDF0, 0x00EDF6, 0x00EDFC, 0x00EE02, 0x00EE08, 0x00EE0E, 0x00EE14, 0x00EE1A, 0x00EE1E, 0x00EE24, 0x00EE2C, 0x00EE34, 0x00EE3C, 0x00EE44, 0x00EE4A, 0x00EE50, 0x00EE5A, 0x00EE64, 0x00EE6A, 0x00EE70, 0x00EE78};
const uint32_t ip_cases_a[] = {0x00D12C, 0x00D134, 0x00D13C, 0x00D13E, 0x00D148, 0x00D152, 0x00D158, 0x00D160, 0x00D162, 0x00D16A, 0x00D16C, 0x00D174, 0x00D17A, 0x00D17C, 0x00D182, 0x00D188, 0x00D18E, 0x00D194, 0x00D19C, 0x00D1A4, 0x00D1A6, 0x00D1AE, 0x00D1B6, 0x00D1C0, 0x00D1C6, 0x00D1CC, 0x00D1D2, 0x00D1D4, 0x00D1D6, 0x00D1DC, 0x00D1E4, 0x00D1EE, 0x00D1F8, 0x00D1FE, 0x00D204, 0x00D206, 0x00D208, 0x00D210, 0x00D218, 0x00D220, 0x00D228, 0x00D22E};
const uint32_t ip_cases_b[] = {0x00EECA, 0x00EED2, 0x00EEDA, 0x00EEDC, 0x00EEE6, 0x00EEF0, 0x00EEF6, 0x00EEFE, 0x00EF00, 0x00EF08, 0x00EF0A, 0x00EF12, 0x00EF18, 0x00EF1A, 0x00EF20, 0x00EF26, 0x00EF2C, 0x00EF32, 0x00EF3A, 0x00EF42, 0x00EF44, 0x00EF4C, 0x00EF54, 0x00EF5E, 0x00EF64, 0x00EF6A, 0x00EF70, 0x00EF72, 0x00EF74, 0x00EF7A, 0x00EF82, 0x00EF8C, 0x00EF96, 0x00EF9C, 0x00EFA2, 0x00EFA4, 0x00EFA6, 0x00EFAE, 0x00EFB6, 0x00EFBE, 0x00EFC6, 0x00EFCC};
}  // namespace

extern const qv_fn_desc master_intro_states_fns[] = {
    {"master_state_intro_a", 0x00CDFA, 0x00CEC8, 37, master_state_intro<io_a>, io_cases_a, std::size(io_cases_a)},
    {"master_state_intro_circle_a", 0x00CF54, 0x00D0DA, 68, master_state_intro_circle<ic_a>, ic_cases_a,
     std::size(ic_cases_a)},
    {"master_state_intro_approach_a", 0x00D12C, 0x00D22E, 42, master_state_intro_approach<ip_a>, ip_cases_a,
     std::size(ip_cases_a)},
    {"master_state_intro_b", 0x00EB72, 0x00EC4E, 41, master_state_intro_list_c<io_b>, io_cases_b, std::size(io_cases_b)},
    {"master_state_intro_circle_b", 0x00ECDA, 0x00EE78, 73, master_state_intro_circle_press<ic_b>, ic_cases_b,
     std::size(ic_cases_b)},
    {"master_state_intro_approach_b", 0x00EECA, 0x00EFCC, 42, master_state_intro_approach<ip_b>, ip_cases_b,
     std::size(ip_cases_b)},
};
extern const uint32_t master_intro_states_fns_n = std::size(master_intro_states_fns);
