// The behaviour routines of the object kinds that are copies of one another
// (chase, side watch, the timed, course and aligned drives, veer, approach):
// each family's members as constexpr descriptors, which the family's one
// template body is instantiated over and which the tests run through, and
// the steps that the families share.
//
// Every member is entered by its kind manager's computed call with A2 =
// 0x904000 (shared records), A3 = 0x107880 (work mirrors) and D4.w = the
// record's offset. A member writes only the record's mirror words (steering
// target -116, second drive pair -76/-74, movement handler -90, behaviour
// selector -92 and timer -94; kind 1's veer also the word 0x901854) and draws
// its follow-up behaviours from small ROM tables by the random seed.
#pragma once
#include <cstddef>
#include <cstdint>

#include "cpu68k/qv_kit.h"

// ---- callees and words common to the families ----------------------------------
inline constexpr uint32_t kb_angle_to_cabinet_vehicle = 0x01cb8e;   // master_angle_to_cabinet_vehicle
inline constexpr uint32_t kb_kind6_lead_bearing = 0x0207c4;         // master_kind6_lead_bearing
inline constexpr uint32_t kb_kind6_lead_bearing_b = 0x020838;       // master_kind6_lead_bearing_b
inline constexpr uint32_t kb_kind7_lead_bearing = 0x02196a;         // master_kind7_lead_bearing
inline constexpr uint32_t kb_grid_cell_at_heading = 0x01d1de;       // master_grid_cell_at_heading
inline constexpr uint32_t kb_random = 0x032f0c;                     // master_random
inline constexpr uint32_t kb_seed_high = 0x100880;                  // high-order word of master_rand_seed
inline constexpr uint32_t kb_frame_count = 0x100806;
inline constexpr uint32_t kb_near_square = 0x40000;                 // 512 units, squared

// ---- chase ----------------------------------------------------------------------
// Kinds 1-3: one layout of 16 instructions. Kind 4 compares its mode word
// (mirror +22) with 2 first and picks from its second table on every call
// while it is below 2 (26 instructions).
struct chase_desc {
    const char* name;
    uint32_t entry;
    uint32_t aim;        // the bearing routine called first
    uint16_t handler;    // mirror -90
    uint32_t table;      // eight entries
    uint32_t mode_table; // eight entries picked while mirror +22 is below 2; 0: no mode test
};
inline constexpr chase_desc kb_chase[] = {
    {"master_kind1_chase", 0x0185e2, kb_angle_to_cabinet_vehicle, 4, 0x01862a, 0},
    {"master_kind2_chase", 0x01973a, kb_angle_to_cabinet_vehicle, 4, 0x019782, 0},
    {"master_kind3_chase", 0x01a640, kb_angle_to_cabinet_vehicle, 4, 0x01a688, 0},
    {"master_kind4_chase", 0x01b58a, kb_angle_to_cabinet_vehicle, 28, 0x01b5fe, 0x01b61e},
};
// Kinds 5-7: the kind 1-3 layout; kinds 6 and 7 aim at the lead point ahead
// of the own vehicle.
inline constexpr chase_desc kb_chase_k57[] = {
    {"master_kind5_chase", 0x01ec66, kb_angle_to_cabinet_vehicle, 4, 0x01ecae, 0},
    {"master_kind6_chase", 0x01fbd0, kb_kind6_lead_bearing, 4, 0x01fc18, 0},
    {"master_kind7_chase", 0x020e40, kb_kind7_lead_bearing, 4, 0x020e88, 0},
};

// ---- side watch -----------------------------------------------------------------
// A pair per kind, 49 instructions each. The plus member watches heading +
// 0x4000, the minus member heading - 0x4000.
struct side_watch_desc {
    const char* name;
    uint32_t entry;
    uint32_t aim;
    uint32_t block;      // the kind block's +2: squared distance (long), +6 (block + 4) bearing
    uint16_t drive;      // mirror -76 and -74
    bool minus;
    uint32_t table8;     // eight entries (timer out, target at the side)
    uint32_t table4;     // four entries (side occupied)
    bool front = false;  // a run-out timer picks only while the record lies in front of the own vehicle
};
inline constexpr side_watch_desc kb_side_watch[] = {
    {"master_kind1_side_watch_plus", 0x01864a, kb_angle_to_cabinet_vehicle, 0x10cc74, 0x0038, false, 0x018718, 0x018738},
    {"master_kind1_side_watch_minus", 0x018748, kb_angle_to_cabinet_vehicle, 0x10cc74, 0xffc8, true, 0x018816, 0x018836},
    {"master_kind2_side_watch_plus", 0x0197a2, kb_angle_to_cabinet_vehicle, 0x10cca0, 0x0038, false, 0x019870, 0x019890},
    {"master_kind2_side_watch_minus", 0x0198a0, kb_angle_to_cabinet_vehicle, 0x10cca0, 0xffc8, true, 0x01996e, 0x01998e},
    {"master_kind3_side_watch_plus", 0x01a6a8, kb_angle_to_cabinet_vehicle, 0x10cccc, 0x0030, false, 0x01a776, 0x01a796},
    {"master_kind3_side_watch_minus", 0x01a7a6, kb_angle_to_cabinet_vehicle, 0x10cccc, 0xffd0, true, 0x01a874, 0x01a894},
    {"master_kind4_side_watch_plus", 0x01b63e, kb_angle_to_cabinet_vehicle, 0x10ccf6, 0x0038, false, 0x01b70c, 0x01b72c},
    {"master_kind4_side_watch_minus", 0x01b73c, kb_angle_to_cabinet_vehicle, 0x10ccf6, 0xffc8, true, 0x01b80a, 0x01b82a},
};
// Kinds 5-7. Kind 5 watches the own vehicle: its distance and bearing words
// are master_cur_dist (0x101c4c) and the word after it (0x101c50). Kind 6's
// members test, after a run-out timer, whether the record lies within 0x1BFF
// of the own heading as seen from the own vehicle; if not, selector 0 for 20
// passes (58 instructions).
inline constexpr side_watch_desc kb_side_watch_k57[] = {
    {"master_kind5_side_watch_plus", 0x01ecce, kb_angle_to_cabinet_vehicle, 0x101c4c, 0x0034, false, 0x01ed9c, 0x01edbc},
    {"master_kind5_side_watch_minus", 0x01edcc, kb_angle_to_cabinet_vehicle, 0x101c4c, 0xffcc, true, 0x01ee9a, 0x01eeba},
    {"master_kind6_side_watch_plus", 0x01fc38, kb_kind6_lead_bearing_b, 0x10cd88, 0x0030, false, 0x01fd28, 0x01fd48, true},
    {"master_kind6_side_watch_minus", 0x01fd58, kb_kind6_lead_bearing_b, 0x10cd88, 0xffd0, true, 0x01fe48, 0x01fe68, true},
    {"master_kind7_side_watch_plus", 0x020ea8, kb_kind7_lead_bearing, 0x10cdb4, 0x0038, false, 0x020f76, 0x020f96},
    {"master_kind7_side_watch_minus", 0x020fa6, kb_kind7_lead_bearing, 0x10cdb4, 0xffc8, true, 0x021074, 0x021094},
};
inline constexpr uint32_t kb_own_heading = 0x100106;

// ---- drives: timed, timed with a lead read, course, aligned ----------------------
// One skeleton: aim, drive targets and handler (the head, which differs),
// then the grid probe at heading + probe, the near-and-facing hand-over, the
// timer and the table pick (the tail, the same in every member).
enum kb_drive_head : uint8_t {
    KB_TIMED,          // V, V, M; 36 instructions
    KB_TIMED_LEAD,     // three leading instructions (a read nothing uses), then as timed; 39
    KB_COURSE,         // V, V, M; M = 4 when the heading is 0x1800 or more off the target; 43
    KB_ALIGNED,        // V, V, M when within 0x1800 of the target, else 0, 0, 40; 45
    KB_ALIGNED_FLAT,   // the aligned stores run on into the not-aligned ones (no branch); 44
    KB_TIMED_PLAIN,    // as timed without the wander offset (every later instruction 4 bytes earlier); 35
    KB_COURSE_PLAIN,   // as course without the wander offset; 42
};
struct drive_desc {
    const char* name;
    uint32_t entry;
    kb_drive_head head;
    uint32_t aim;
    uint16_t drive;      // V, mirror -76 and -74
    uint16_t handler;    // M, mirror -90 (course: on course; aligned: when aligned)
    int16_t probe;       // added to the heading (subtracted when negative)
    uint16_t hand_over;  // H, mirror -92 with 30 in mirror -94
    uint32_t table;      // four entries (grid occupied)
    uint16_t mask = 0x0c;   // the table's index mask (eight entries: 0x1c)
    uint16_t limit = 0x1800, off = 4;   // course: the limit and the off-course handler
    uint32_t timeout = 0;   // a four-entry table that a run-out timer picks from (0: the hand-over)
};
inline constexpr drive_desc kb_drive[] = {
    {"master_kind1_timed_drive_a", 0x018b40, KB_TIMED, kb_angle_to_cabinet_vehicle, 0xffe8, 12, -0x1000, 12, 0x018bd0},
    {"master_kind2_timed_drive_a", 0x019adc, KB_TIMED, kb_angle_to_cabinet_vehicle, 0xffe0, 0, -0x1000, 12, 0x019b6c},
    {"master_kind2_timed_drive_b", 0x019b7c, KB_TIMED, kb_angle_to_cabinet_vehicle, 0x0020, 0, 0x1000, 8, 0x019c0c},
    {"master_kind2_timed_drive_c", 0x019d1c, KB_TIMED, kb_angle_to_cabinet_vehicle, 0xffe0, 8, -0x6800, 12, 0x019dac},
    {"master_kind2_timed_drive_d", 0x019dbc, KB_TIMED, kb_angle_to_cabinet_vehicle, 0x0020, 8, 0x6800, 8, 0x019e4c},
    {"master_kind3_timed_drive_a", 0x01a9e2, KB_TIMED, kb_angle_to_cabinet_vehicle, 0xffe8, 12, -0x1000, 12, 0x01aa72},
    {"master_kind3_timed_drive_b", 0x01aa82, KB_TIMED, kb_angle_to_cabinet_vehicle, 0x0018, 12, 0x1000, 8, 0x01ab12},
    {"master_kind4_timed_drive_a", 0x01bae0, KB_TIMED, kb_angle_to_cabinet_vehicle, 0xffe0, 12, -0x1000, 12, 0x01bb70},
    {"master_kind4_timed_drive_b", 0x01bb80, KB_TIMED, kb_angle_to_cabinet_vehicle, 0x0020, 12, 0x1000, 8, 0x01bc10},
    {"master_kind1_timed_drive_b", 0x018be0, KB_TIMED_LEAD, kb_angle_to_cabinet_vehicle, 0x0018, 12, 0x1000, 8, 0x018c7e},
    {"master_kind1_course_drive_minus", 0x018d9a, KB_COURSE, kb_angle_to_cabinet_vehicle, 0xfff0, 36, -0x6800, 12, 0x018e42},
    {"master_kind1_course_drive_plus", 0x018e52, KB_COURSE, kb_angle_to_cabinet_vehicle, 0x0010, 36, 0x6800, 8, 0x018efa},
    {"master_kind3_aligned_drive_minus", 0x01ac22, KB_ALIGNED, kb_angle_to_cabinet_vehicle, 0xffe8, 8, -0x6800, 12, 0x01acd4},
    {"master_kind3_aligned_drive_plus", 0x01ace4, KB_ALIGNED, kb_angle_to_cabinet_vehicle, 0x0018, 8, 0x6800, 8, 0x01ad96},
    {"master_kind4_aligned_drive_minus", 0x01bd20, KB_ALIGNED_FLAT, kb_angle_to_cabinet_vehicle, 0xffe0, 40, -0x6800, 12, 0x01bdd0},
    {"master_kind4_aligned_drive_plus", 0x01bde0, KB_ALIGNED, kb_angle_to_cabinet_vehicle, 0x0020, 40, 0x6800, 8, 0x01be92},
};
// Kinds 5-7: kind 5's timed drives; kind 7's flank pair (the timed drive
// without the wander offset); the course drives of kinds 6 (limit 0x1000,
// eight entries) and 7 (without the wander offset); kind 6's timed drives c
// and d, whose run-out timer picks from a second table (45 instructions).
inline constexpr drive_desc kb_drive_k57[] = {
    {"master_kind5_timed_drive_a", 0x01f008, KB_TIMED, kb_angle_to_cabinet_vehicle, 0xffe0, 0, -0x1000, 12, 0x01f098},
    {"master_kind5_timed_drive_b", 0x01f0a8, KB_TIMED, kb_angle_to_cabinet_vehicle, 0x0020, 0, 0x1000, 8, 0x01f138},
    {"master_kind5_timed_drive_c", 0x01f248, KB_TIMED, kb_angle_to_cabinet_vehicle, 0xffe4, 36, -0x6800, 12, 0x01f2d8},
    {"master_kind5_timed_drive_d", 0x01f2e8, KB_TIMED, kb_angle_to_cabinet_vehicle, 0x001c, 36, 0x6800, 8, 0x01f378},
    {"master_kind7_flank_minus", 0x021346, KB_TIMED_PLAIN, kb_kind7_lead_bearing, 0xffe0, 12, -0x1000, 12, 0x0213d2},
    {"master_kind7_flank_plus", 0x0213e2, KB_TIMED_PLAIN, kb_kind7_lead_bearing, 0x0020, 12, 0x1000, 8, 0x02146e},
    {"master_kind6_course_drive_minus", 0x02011e, KB_COURSE, kb_kind6_lead_bearing_b, 0xffe8, 12, -0x1000, 12, 0x0201c6, 0x1c, 0x1000, 32},
    {"master_kind6_course_drive_plus", 0x0201e6, KB_COURSE, kb_kind6_lead_bearing_b, 0x0018, 12, 0x1000, 8, 0x02028e, 0x1c, 0x1000, 32},
    {"master_kind7_course_drive_minus", 0x02157e, KB_COURSE_PLAIN, kb_kind7_lead_bearing, 0xffe8, 8, -0x6800, 12, 0x021622, 0x0c, 0x1400, 40},
    {"master_kind7_course_drive_plus", 0x021632, KB_COURSE_PLAIN, kb_kind7_lead_bearing, 0x0018, 8, 0x6800, 8, 0x0216d6, 0x0c, 0x1400, 40},
    {"master_kind6_timed_drive_c", 0x0203ae, KB_TIMED, kb_kind6_lead_bearing, 0xffe4, 36, -0x6800, 12, 0x020464, 0x0c, 0x1800, 4, 0x020474},
    {"master_kind6_timed_drive_d", 0x020484, KB_TIMED, kb_kind6_lead_bearing, 0x001c, 36, 0x6800, 8, 0x02053a, 0x0c, 0x1800, 4, 0x02054a},
};
// The course and aligned limits, and what a not-aligned record gets.
inline constexpr uint16_t kb_course_limit = 0x1800, kb_off_course_handler = 4, kb_unaligned_handler = 40;
// The offset of the tail (the probe's first instruction) from the entry, and
// the instruction count of the head before it on the shortest way.
constexpr uint32_t kb_drive_tail(kb_drive_head h) {
    return h == KB_TIMED ? 0x1e : h == KB_TIMED_LEAD ? 0x2c : h == KB_COURSE ? 0x36 : h == KB_ALIGNED ? 0x40
         : h == KB_TIMED_PLAIN ? 0x1a : h == KB_COURSE_PLAIN ? 0x32 : 0x3e;
}

// ---- veer -----------------------------------------------------------------------
// Kinds 2-4: 27 instructions. Kind 1 also publishes mirror -38 to 0x901854
// and has every later instruction 6 bytes on (28).
struct veer_desc {
    const char* name;
    uint32_t entry;
    int16_t turn;        // added to mirror -38 (subtracted when negative)
    uint16_t handler;    // mirror -90
    uint16_t dwell;      // mirror -34 limit
    bool publish;        // kind 1: mirror -38 to 0x901854
    uint32_t table;      // four entries
};
inline constexpr veer_desc kb_veer[] = {
    {"master_kind1_veer_plus", 0x018c8e, 0x0c00, 12, 60, true, 0x018d04},
    {"master_kind1_veer_minus", 0x018d14, -0x0c00, 12, 60, true, 0x018d8a},
    {"master_kind2_veer_plus", 0x019c1c, 0x1800, 0, 40, false, 0x019c8c},
    {"master_kind2_veer_minus", 0x019c9c, -0x1800, 0, 40, false, 0x019d0c},
    {"master_kind3_veer_plus", 0x01ab22, 0x1800, 0, 20, false, 0x01ab92},
    {"master_kind3_veer_minus", 0x01aba2, -0x1800, 0, 30, false, 0x01ac12},
    {"master_kind4_veer_plus", 0x01bc20, 0x1800, 0, 20, false, 0x01bc90},
    {"master_kind4_veer_minus", 0x01bca0, -0x1800, 0, 30, false, 0x01bd10},
};
// Kinds 5-7: the kind 2-4 layout.
inline constexpr veer_desc kb_veer_k57[] = {
    {"master_kind5_veer_plus", 0x01f148, 0x1800, 0, 20, false, 0x01f1b8},
    {"master_kind5_veer_minus", 0x01f1c8, -0x1800, 0, 30, false, 0x01f238},
    {"master_kind6_veer_plus", 0x0202ae, 0x1400, 32, 20, false, 0x02031e},
    {"master_kind6_veer_minus", 0x02032e, -0x1400, 32, 30, false, 0x02039e},
    {"master_kind7_veer_plus", 0x02147e, 0x1800, 12, 20, false, 0x0214ee},
    {"master_kind7_veer_minus", 0x0214fe, -0x1800, 12, 30, false, 0x02156e},
};
inline constexpr uint32_t kb_veer_published = 0x901854;

// ---- approach -------------------------------------------------------------------
struct approach_desc {
    const char* name;
    uint32_t entry;
    uint32_t aim;
    uint32_t table;      // four entries
};
inline constexpr approach_desc kb_approach[] = {
    {"master_kind1_approach", 0x018908, kb_angle_to_cabinet_vehicle, 0x0189ac},
    {"master_kind4_approach", 0x01b8fc, kb_angle_to_cabinet_vehicle, 0x01b9a0},
};
inline constexpr approach_desc kb_approach_k57[] = {
    {"master_kind6_approach", 0x01ff3a, kb_kind6_lead_bearing, 0x01ffde},
    {"master_kind7_approach", 0x021166, kb_kind7_lead_bearing, 0x02120a},
};

// ---- case lists -----------------------------------------------------------------
// A member's instruction addresses: its entry plus a layout's offsets.
struct kb_cases {
    uint32_t a[64];
    uint32_t n;
};
// A member's descriptor from its case list.
template <const kb_cases& K>
constexpr qv_fn_desc kb_fn_desc(const char* name, uint32_t entry, qv_fn fn) {
    return {name, entry, K.a[K.n - 1], K.n, fn, K.a, K.n};
}
template <size_t N>
constexpr kb_cases kb_cases_at(uint32_t entry, const uint16_t (&off)[N]) {
    static_assert(N <= 64);
    kb_cases k{};
    for (size_t i = 0; i < N; i++) k.a[i] = entry + off[i];
    k.n = N;
    return k;
}

// ---- shared steps ---------------------------------------------------------------
#define KB_MIR(d) qv_ea_idx(A(3), d, D(4), true)
#define KB_REC(d) qv_ea_idx(A(2), d, D(4), true)
#define KB_MIR_SET(d, v) qv_wr<uint16_t>(rt, KB_MIR(d), qv_move<uint16_t>(c, uint16_t(v)))
#define KB_MIR_DEC(d) qv_wr<uint16_t>(rt, KB_MIR(d), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, KB_MIR(d))))

// The steering target: the bearing from AIM plus the wander offset (mirror
// -112) to mirror -116. Three instructions, 12 bytes.
#define KB_AIM(B, AIM, P)                                                                                      \
    QV_ATL(B + 0x00, P##_00) QV_JSR(B + 0x00, B + 0x04, AIM);                    /* bsr.w AIM */               \
    QV_ATL(B + 0x04, P##_04) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, KB_MIR(-112)), DW(0)));         \
                                                                                 /* add.w -112(a3,d4.w),d0 */  \
    QV_ATL(B + 0x08, P##_08) qv_wr<uint16_t>(rt, KB_MIR(-116), qv_move<uint16_t>(c, DW(0)));                   \
                                                                                 /* move.w d0,-116(a3,d4.w) */

// The follow-up pick: the entry of TABLE at (seed high word AND MASK) after
// one step of master_random to mirror -92 and -94, then rts. Nine
// instructions, 36 bytes.
#define KB_PICK(B, TABLE, MASK, P)                                                                             \
    QV_ATL(B + 0x00, P##_00) SET_A(0, (TABLE));                                  /*~ lea TABLE(pc),a0 */       \
    QV_ATL(B + 0x04, P##_04)                                                     /*~ nop */                    \
    QV_ATL(B + 0x06, P##_06) QV_JSR(B + 0x06, B + 0x0c, kb_random);              /* jsr master_random */       \
    QV_ATL(B + 0x0c, P##_0c) SET_DW(0, qv_load_at<uint16_t>(rt, kb_seed_high));  /* move.w $100880,d0 */       \
    QV_ATL(B + 0x12, P##_12) SET_DW(0, qv_and<uint16_t>(c, (MASK), DW(0)));      /* andi.w #MASK,d0 */         \
    QV_ATL(B + 0x16, P##_16) KB_MIR_SET(-92, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));             \
                                                                                 /* move.w 0(a0,d0.w),-92(a3,d4.w) */ \
    QV_ATL(B + 0x1c, P##_1c) KB_MIR_SET(-94, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)));             \
                                                                                 /* move.w 2(a0,d0.w),-94(a3,d4.w) */ \
    QV_ATL(B + 0x22, P##_22) QV_RTS(B + 0x22);                                   /* rts */

// The grid word DIST x 0x100 away along the angle in D0.w; a branch to
// HIT_AT (label HIT) when it is not zero. Four instructions, 12 bytes.
#define KB_PROBE(B, DIST, HIT_AT, HIT, P)                                                                      \
    QV_ATL(B + 0x00, P##_00) SET_DW(2, qv_move<uint16_t>(c, (DIST)));            /* move.w #DIST,d2 */         \
    QV_ATL(B + 0x04, P##_04) QV_JSR(B + 0x04, B + 0x08, kb_grid_cell_at_heading);                              \
                                                                                 /* bsr.w master_grid_cell_at_heading */ \
    QV_ATL(B + 0x08, P##_08) qv_tst<uint16_t>(c, DW(0));                         /* tst.w d0 */                \
    QV_ATL(B + 0x0a, P##_0a) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x0a, HIT_AT, HIT);   /* bne.s HIT */

// Within 512 units of the own vehicle (mirror +64) and facing it: a branch to
// FAR_AT (label FAR) when 512 or more, to NEAR_AT (label NEAR) when facing;
// else on after the 34 bytes. Ten instructions (nine, eleven).
#define KB_NEAR_FACING(B, FAR_AT, FAR, NEAR_AT, NEAR, P)                                                       \
    QV_ATL(B + 0x00, P##_00) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, KB_MIR(64))));                  \
                                                                                 /* move.l 64(a3,d4.w),d0 */   \
    QV_ATL(B + 0x04, P##_04) qv_cmp<uint32_t>(c, kb_near_square, D(0));          /* cmpi.l #$40000,d0 */       \
    QV_ATL(B + 0x0a, P##_0a) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x0a, FAR_AT, FAR);   /* bcc.s FAR */           \
    KB_FACING(B + 0x0c, NEAR_AT, NEAR, P##_f)

// The timer counted down: 0 or more, rts; else H to mirror -92 and 30 to
// mirror -94, rts. Five instructions, 20 bytes (the rts at B + 0x12).
#define KB_COUNT_HAND_OVER(B, H, P)                                                                            \
    QV_ATL(B + 0x00, P##_00) KB_MIR_DEC(-94);                                    /* subq.w #1,-94(a3,d4.w) */  \
    QV_ATL(B + 0x04, P##_04) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x04, B + 0x12, P##_12);   /* bpl.s B+$12 */     \
    QV_ATL(B + 0x06, P##_06) KB_MIR_SET(-92, (H));                               /* move.w #H,-92(a3,d4.w) */  \
    QV_ATL(B + 0x0c, P##_0c) KB_MIR_SET(-94, 30);                                /* move.w #30,-94(a3,d4.w) */ \
    QV_ATL(B + 0x12, P##_12) QV_RTS(B + 0x12);                                   /* rts */

// D0.w = |mirror +72 + 0x8000 - shared +10| (0x8000 stays), compared with
// 0x1000; a branch to NEAR_AT (label NEAR) when below. Seven instructions
// (six when not negated), 22 bytes; B is the first.
#define KB_FACING(B, NEAR_AT, NEAR, P)                                                                         \
    QV_ATL(B + 0x00, P##_00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_MIR(72))));                \
                                                                                 /* move.w 72(a3,d4.w),d0 */   \
    QV_ATL(B + 0x04, P##_04) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));      /* addi.w #$8000,d0 */        \
    QV_ATL(B + 0x08, P##_08) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));           \
                                                                                 /* sub.w 10(a2,d4.w),d0 */    \
    QV_ATL(B + 0x0c, P##_0c) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x0c, B + 0x10, P##_10);   /* bpl.s B+$10 */     \
    QV_ATL(B + 0x0e, P##_0e) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));              /* neg.w d0 */                \
    QV_ATL(B + 0x10, P##_10) qv_cmp<uint16_t>(c, 0x1000, DW(0));                 /* cmpi.w #$1000,d0 */        \
    QV_ATL(B + 0x14, P##_14) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x14, NEAR_AT, NEAR);   /* bcs.s NEAR */

// Near and facing: selector 32 with 50 when bit 1 of the frame counter is
// set, else on at BACK_AT (label BACK). Six instructions, 28 bytes.
#define KB_FRAME_FOLLOW_UP(B, BACK_AT, BACK, P)                                                                \
    QV_ATL(B + 0x00, P##_00) SET_DW(0, qv_load_at<uint16_t>(rt, kb_frame_count));             /* move.w $100806,d0 */   \
    QV_ATL(B + 0x06, P##_06) SET_DW(0, qv_and<uint16_t>(c, 0x0002, DW(0)));                   /* andi.w #2,d0 */        \
    QV_ATL(B + 0x0a, P##_0a) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x0a, BACK_AT, BACK);          /* beq.w BACK */          \
    QV_ATL(B + 0x0e, P##_0e) KB_MIR_SET(-92, 32);                                             /* move.w #32,-92(a3,d4.w) */ \
    QV_ATL(B + 0x14, P##_14) KB_MIR_SET(-94, 50);                                             /* move.w #50,-94(a3,d4.w) */ \
    QV_ATL(B + 0x1a, P##_1a) QV_RTS(B + 0x1a);                                                /* rts */

// The grid straight behind the record (heading + 0x8000), 0x0180 and then
// 0x0300 away: a branch to END_AT (label END) when either word is not zero.
// Twelve instructions (six when the near one is occupied), 40 bytes.
#define KB_REAR_PROBES(B, END_AT, END, P)                                                                      \
    QV_ATL(B + 0x00, P##_00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));  /* move.w 10(a2,d4.w),d0 */ \
    QV_ATL(B + 0x04, P##_04) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                     /* addi.w #$8000,d0 */    \
    KB_PROBE(B + 0x08, 0x0180, END_AT, END, P##_near)                                                           \
    QV_ATL(B + 0x14, P##_14) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));  /* move.w 10(a2,d4.w),d0 */ \
    QV_ATL(B + 0x18, P##_18) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                     /* addi.w #$8000,d0 */    \
    KB_PROBE(B + 0x1c, 0x0300, END_AT, END, P##_far)
