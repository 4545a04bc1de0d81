// The own vehicle's arena wall handlers and the contact marks.
//
// master_zone_handlers_run (0x015bf0) calls four axis handlers and one
// diagonal handler through ROM tables, with A3 at the arena's limit words.
// An axis handler runs only when the vehicle is in its half (z against
// 0x8000, x against 0x4000) and tests the corners 0-3 of master_track_corners
// (0x101700, 6 bytes each) against its limit; a diagonal handler tests
// limit - x or x + limit against z. All compares are unsigned words. The first
// corner that hits sets master_zone_hit (0x10c95c) and puts a contact mark
// through master_zone_mark; D4 is the handler's push direction. The axis
// handlers end in the rts and the hit tail of master_zone_z_low, the diagonal
// ones in the hit tail of master_zone_diag0.
// master_zone_mark / master_effect_spawn_900fa0: the first free of the four
// marker slots at 0x900fa0 (word +6 = 0) takes the point's x, z, height, its
// index and 8 frames; with none free nothing is written.
// The first 38 bytes of the wall limits (0x016016) are held as code that no
// routine runs.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t CORNERS = 0x101700, ZONE_HIT = 0x10C95C, MARKS = 0x900FA0;
constexpr uint32_t Z_LOW_RTS = 0x015EA8, AXIS_HIT = 0x015EAA, DIAG_HIT = 0x015F5C;

// cmp.w d(a1),d0 against a corner field.
inline void cmp_corner(qv_rt& rt, uint32_t field) {
    qv_cmp<uint16_t>(*rt.cpu, qv_rd<uint16_t>(rt, qv_a(*rt.cpu, 1) + field), qv_d<uint16_t>(*rt.cpu, 0));
}
// The limit word at A3 + off into D0 (move.w d(a3),d0).
inline void load_limit(qv_rt& rt, uint32_t off) {
    qv_set_d<uint16_t>(*rt.cpu, 0, qv_move<uint16_t>(*rt.cpu, qv_rd<uint16_t>(rt, qv_a(*rt.cpu, 3) + off)));
}
// add.w d(a3),d0
inline void add_limit(qv_rt& rt, uint32_t off) {
    qv_cpu& c = *rt.cpu;
    qv_set_d<uint16_t>(c, 0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_a(c, 3) + off), qv_d<uint16_t>(c, 0)));
}
}  // namespace

uint32_t master_zone_z_low(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x015E80)
    QV_AT(0x015E80) qv_cmpi_at<uint16_t>(rt, 0x8000, 0x100102);                                      /*~ cmpi.w #$8000,$100102 */
    QV_AT(0x015E88) QV_BCC(qv_cond(c, QV_CC_CC), 0x015E88, 0x015EA8);                                /*~ bcc.s $15EA8 */
    QV_AT(0x015E8A) SET_DW(4, qv_move<uint16_t>(c, 0x4000));                                         /*~ move.w #$4000,d4 */
    QV_AT(0x015E8E) SET_A(1, CORNERS);                                                               /*~ lea $101700,a1 */
    QV_AT(0x015E94) SET_D(6, qv_moveq(c, 3));                                                        /*~ moveq #3,d6 */
    // step: corners 0-3: hit when the limit is at or above z
    QV_AT(0x015E96) load_limit(rt, 0);                                                               /*~ move.w 0(a3),d0 */
    QV_AT(0x015E9A) cmp_corner(rt, 2);                                                               /*~ cmp.w 2(a1),d0 */
    QV_AT(0x015E9E) QV_BCC(qv_cond(c, QV_CC_CC), 0x015E9E, 0x015EAA);                                /*~ bcc.s $15EAA */
    QV_AT(0x015EA0) SET_A(1, A(1) + 6);                                                              /*~ lea 6(a1),a1 */
    QV_AT(0x015EA4) QV_DBCC(QV_CC_F, 6, 0x015EA4, 0x015E96);                                         /*~ dbra d6,$15E96 */
    QV_AT(0x015EA8) QV_RTS(0x015EA8);                                                                // rts
    // step: the hit tail of the axis handlers
    QV_AT(0x015EAA) qv_scc_at(rt, QV_CC_T, ZONE_HIT);                                                /*~ st $10C95C */
    QV_AT(0x015EB0) QV_JSR(0x015EB0, 0x015EB4, 0x015FD6);                                            /*~ bsr.w $15FD6 */
    QV_AT(0x015EB4) QV_RTS(0x015EB4);                                                                // rts
    QV_END(master_zone_z_low)
}

// The other three axis handlers: the vehicle word against the half bound
// (the run condition failing branches to the rts of master_zone_z_low), then
// the four corners against one limit word; a hit goes on at the hit tail.
struct zone_axis_desc {
    uint32_t base;
    uint32_t vehicle;   // 0x100100 (x) or 0x100102 (z)
    uint16_t half;      // 0x4000 or 0x8000
    int fail_cc;        // run condition failing: vehicle below (CS) or at/above (CC) the half
    uint16_t dir;       // D4
    uint32_t limit;     // offset of the limit word at A3
    uint32_t field;     // the corner's x (0) or z (2)
    int hit_cc;         // limit below the field (CS) or at/above it (CC)
};

template <const zone_axis_desc& K>
uint32_t master_zone_axis(uint32_t pc) {
    constexpr uint32_t B = K.base;
    constexpr uint32_t S = K.dir == 0 ? 2 : 4;   // moveq #0,d4 or move.w #dir,d4
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) qv_cmpi_at<uint16_t>(rt, K.half, K.vehicle);                               /*~ cmpi.w #half,vehicle */
    QV_ATL(B + 0x08, l08) QV_JMP_CC(qv_cond(c, K.fail_cc), B + 0x08, Z_LOW_RTS);                    /*~ bcc/bcs.s $15EA8 */
    QV_ATL(B + 0x0A, l0a)                                                                             /*~ moveq #0,d4 / move.w #dir,d4 */
    if constexpr (K.dir == 0) {
        SET_D(4, qv_moveq(c, 0));
    } else {
        SET_DW(4, qv_move<uint16_t>(c, K.dir));
    }
    QV_ATL(B + 0x0A + S, lea) SET_A(1, CORNERS);                                                     /*~ lea $101700,a1 */
    QV_ATL(B + 0x10 + S, count) SET_D(6, qv_moveq(c, 3));                                            /*~ moveq #3,d6 */
    QV_ATL(B + 0x12 + S, loop) load_limit(rt, K.limit);                                              /*~ move.w limit(a3),d0 */
    QV_ATL(B + 0x16 + S, cmp) cmp_corner(rt, K.field);                                               /*~ cmp.w field(a1),d0 */
    QV_ATL(B + 0x1A + S, hit) QV_JMP_CC(qv_cond(c, K.hit_cc), B + 0x1A + S, AXIS_HIT);              /*~ bcc/bcs.w $15EAA */
    QV_ATL(B + 0x1E + S, next) SET_A(1, A(1) + 6);                                                   /*~ lea 6(a1),a1 */
    QV_ATL(B + 0x22 + S, dbra) QV_DBCCL(QV_CC_F, 6, B + 0x22 + S, B + 0x12 + S, loop);               /*~ dbra d6,loop */
    QV_ATL(B + 0x26 + S, done) QV_RTS(B + 0x26 + S);                                                 // rts
    QV_END((master_zone_axis<K>))
}

uint32_t master_zone_diag0(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x015F38)
    QV_AT(0x015F38) SET_DW(4, qv_move<uint16_t>(c, 0x2000));                                         /*~ move.w #$2000,d4 */
    QV_AT(0x015F3C) SET_A(1, CORNERS);                                                               /*~ lea $101700,a1 */
    QV_AT(0x015F42) SET_D(6, qv_moveq(c, 3));                                                        /*~ moveq #3,d6 */
    // step: corners 0-3: hit when limit - x is at or above z
    QV_AT(0x015F44) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));                      /*~ move.w (a1),d0 */
    QV_AT(0x015F46) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x015F48) add_limit(rt, 0);                                                                /*~ add.w 0(a3),d0 */
    QV_AT(0x015F4C) cmp_corner(rt, 2);                                                               /*~ cmp.w 2(a1),d0 */
    QV_AT(0x015F50) QV_BCC(qv_cond(c, QV_CC_CC), 0x015F50, 0x015F5C);                                /*~ bcc.s $15F5C */
    QV_AT(0x015F52) SET_A(1, A(1) + 6);                                                              /*~ lea 6(a1),a1 */
    QV_AT(0x015F56) QV_DBCC(QV_CC_F, 6, 0x015F56, 0x015F44);                                         /*~ dbra d6,$15F44 */
    QV_AT(0x015F5A) QV_RTS(0x015F5A);                                                                // rts
    // step: the hit tail of the diagonal handlers
    QV_AT(0x015F5C) qv_scc_at(rt, QV_CC_T, ZONE_HIT);                                                /*~ st $10C95C */
    QV_AT(0x015F62) QV_JSR(0x015F62, 0x015F66, 0x015FD6);                                            /*~ bsr.w $15FD6 */
    QV_AT(0x015F66) QV_RTS(0x015F66);                                                                // rts
    QV_END(master_zone_diag0)
}

// master_zone_diag1 and master_zone_diag2: x + limit against z for corners
// 0-3; a hit goes on at the hit tail of master_zone_diag0.
struct zone_diag_desc {
    uint32_t base;
    uint16_t dir;
    uint32_t limit;
    int hit_cc;
};

template <const zone_diag_desc& K>
uint32_t master_zone_diag(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) SET_DW(4, qv_move<uint16_t>(c, K.dir));                                    /*~ move.w #dir,d4 */
    QV_ATL(B + 0x04, lea) SET_A(1, CORNERS);                                                         /*~ lea $101700,a1 */
    QV_ATL(B + 0x0A, count) SET_D(6, qv_moveq(c, 3));                                                /*~ moveq #3,d6 */
    QV_ATL(B + 0x0C, loop) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));               /*~ move.w (a1),d0 */
    QV_ATL(B + 0x0E, add) add_limit(rt, K.limit);                                                    /*~ add.w limit(a3),d0 */
    QV_ATL(B + 0x12, cmp) cmp_corner(rt, 2);                                                         /*~ cmp.w 2(a1),d0 */
    QV_ATL(B + 0x16, hit) QV_JMP_CC(qv_cond(c, K.hit_cc), B + 0x16, DIAG_HIT);                      /*~ bcc/bcs.w $15F5C */
    QV_ATL(B + 0x1A, next) SET_A(1, A(1) + 6);                                                       /*~ lea 6(a1),a1 */
    QV_ATL(B + 0x1E, dbra) QV_DBCCL(QV_CC_F, 6, B + 0x1E, B + 0x0C, loop);                          /*~ dbra d6,loop */
    QV_ATL(B + 0x22, done) QV_RTS(B + 0x22);                                                         // rts
    QV_END((master_zone_diag<K>))
}

uint32_t master_zone_diag3(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x015FB0)
    QV_AT(0x015FB0) SET_DW(4, qv_move<uint16_t>(c, 0xA000));                                         /*~ move.w #$A000,d4 */
    QV_AT(0x015FB4) SET_A(1, CORNERS);                                                               /*~ lea $101700,a1 */
    QV_AT(0x015FBA) SET_D(6, qv_moveq(c, 3));                                                        /*~ moveq #3,d6 */
    // step: corners 0-3: hit when limit - x is below z
    QV_AT(0x015FBC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));                      /*~ move.w (a1),d0 */
    QV_AT(0x015FBE) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x015FC0) add_limit(rt, 6);                                                                /*~ add.w 6(a3),d0 */
    QV_AT(0x015FC4) cmp_corner(rt, 2);                                                               /*~ cmp.w 2(a1),d0 */
    QV_AT(0x015FC8) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x015FC8, DIAG_HIT);                             /*~ bcs.w $15F5C */
    QV_AT(0x015FCC) SET_A(1, A(1) + 6);                                                              /*~ lea 6(a1),a1 */
    QV_AT(0x015FD0) QV_DBCC(QV_CC_F, 6, 0x015FD0, 0x015FBC);                                         /*~ dbra d6,$15FBC */
    QV_AT(0x015FD4) QV_RTS(0x015FD4);                                                                // rts
    QV_END(master_zone_diag3)
}

// A contact mark for one point: the index K.first - D(count), then the first
// free of the four slots at 0x900fa0 (word +6 = 0) takes x, z, height, the
// index and 8 frames, in that order.
struct mark_desc {
    uint32_t base;
    uint16_t first;   // 3 (four corners) or 11 (twelve points)
    int count;        // the caller's loop register (D6 or D7)
    int loop;         // the slot loop register (D5 or D6)
    int point;        // the point's address register (A1 or A4)
};

template <const mark_desc& K>
uint32_t master_mark_point(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) SET_DW(0, qv_move<uint16_t>(c, K.first));                                  /*~ move.w #first,d0 */
    QV_ATL(B + 0x04, l04) SET_DW(0, qv_sub<uint16_t>(c, DW(K.count), DW(0)));                        /*~ sub.w count,d0 */
    QV_ATL(B + 0x06, l06) SET_A(0, MARKS);                                                           /*~ lea $900FA0,a0 */
    QV_ATL(B + 0x0C, l0c) SET_DW(K.loop, qv_move<uint16_t>(c, 3));                                   /*~ move.w #3,loop */
    // step: the first free slot takes the point
    QV_ATL(B + 0x10, loop) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 6));                       /*~ tst.w 6(a0) */
    QV_ATL(B + 0x14, l14) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x14, B + 0x36, next);                   /*~ bne.w next */
    QV_ATL(B + 0x18, l18) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(K.point))));          /*~ move.w 0(point),0(a0) */
    QV_ATL(B + 0x1E, l1e) qv_wr<uint16_t>(rt, A(0) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(K.point) + 2)));  /*~ move.w 2(point),4(a0) */
    QV_ATL(B + 0x24, l24) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(K.point) + 4)));  /*~ move.w 4(point),2(a0) */
    QV_ATL(B + 0x2A, l2a) qv_wr<uint16_t>(rt, A(0) + 10, qv_move<uint16_t>(c, DW(0)));               /*~ move.w d0,10(a0) */
    QV_ATL(B + 0x2E, l2e) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, 8));                    /*~ move.w #8,6(a0) */
    QV_ATL(B + 0x34, ret) QV_RTS(B + 0x34);                                                          // rts
    QV_ATL(B + 0x36, next) SET_A(0, A(0) + 16);                                                      /*~ lea 16(a0),a0 */
    QV_ATL(B + 0x3A, dbra) QV_DBCCL(QV_CC_F, K.loop, B + 0x3A, B + 0x10, loop);                      /*~ dbra loop,loop */
    QV_ATL(B + 0x3E, full) QV_RTS(B + 0x3E);                                                         // rts
    QV_END((master_mark_point<K>))
}

namespace {
constexpr zone_axis_desc Z_HIGH{0x015EB6, 0x100102, 0x8000, QV_CC_CS, 0xC000, 2, 2, QV_CC_CS};
constexpr zone_axis_desc X_LOW{0x015EE2, 0x100100, 0x4000, QV_CC_CC, 0x0000, 4, 0, QV_CC_CC};
constexpr zone_axis_desc X_HIGH{0x015F0C, 0x100100, 0x4000, QV_CC_CS, 0x8000, 6, 0, QV_CC_CS};
constexpr zone_diag_desc DIAG1{0x015F68, 0x6000, 2, QV_CC_CC};
constexpr zone_diag_desc DIAG2{0x015F8C, 0xE000, 4, QV_CC_CS};
constexpr mark_desc ZONE_MARK{0x015FD6, 3, 6, 5, 1};
constexpr mark_desc SPAWN_900FA0{0x016460, 11, 7, 6, 4};

const uint32_t master_zone_z_low_cases[] = {
    0x015E80, 0x015E88, 0x015E8A, 0x015E8E, 0x015E94, 0x015E96, 0x015E9A, 0x015E9E, 0x015EA0, 0x015EA4,
    0x015EA8, 0x015EAA, 0x015EB0, 0x015EB4,
};
const uint32_t master_zone_z_high_cases[] = {
    0x015EB6, 0x015EBE, 0x015EC0, 0x015EC4, 0x015ECA, 0x015ECC, 0x015ED0, 0x015ED4, 0x015ED8, 0x015EDC,
    0x015EE0,
};
const uint32_t master_zone_x_low_cases[] = {
    0x015EE2, 0x015EEA, 0x015EEC, 0x015EEE, 0x015EF4, 0x015EF6, 0x015EFA, 0x015EFE, 0x015F02, 0x015F06,
    0x015F0A,
};
const uint32_t master_zone_x_high_cases[] = {
    0x015F0C, 0x015F14, 0x015F16, 0x015F1A, 0x015F20, 0x015F22, 0x015F26, 0x015F2A, 0x015F2E, 0x015F32,
    0x015F36,
};
const uint32_t master_zone_diag0_cases[] = {
    0x015F38, 0x015F3C, 0x015F42, 0x015F44, 0x015F46, 0x015F48, 0x015F4C, 0x015F50, 0x015F52, 0x015F56,
    0x015F5A, 0x015F5C, 0x015F62, 0x015F66,
};
const uint32_t master_zone_diag1_cases[] = {
    0x015F68, 0x015F6C, 0x015F72, 0x015F74, 0x015F76, 0x015F7A, 0x015F7E, 0x015F82, 0x015F86, 0x015F8A,
};
const uint32_t master_zone_diag2_cases[] = {
    0x015F8C, 0x015F90, 0x015F96, 0x015F98, 0x015F9A, 0x015F9E, 0x015FA2, 0x015FA6, 0x015FAA, 0x015FAE,
};
const uint32_t master_zone_diag3_cases[] = {
    0x015FB0, 0x015FB4, 0x015FBA, 0x015FBC, 0x015FBE, 0x015FC0, 0x015FC4, 0x015FC8, 0x015FCC, 0x015FD0,
    0x015FD4,
};
const uint32_t master_zone_mark_cases[] = {
    0x015FD6, 0x015FDA, 0x015FDC, 0x015FE2, 0x015FE6, 0x015FEA, 0x015FEE, 0x015FF4, 0x015FFA, 0x016000,
    0x016004, 0x01600A, 0x01600C, 0x016010, 0x016014,
};
const uint32_t master_effect_spawn_900fa0_cases[] = {
    0x016460, 0x016464, 0x016466, 0x01646C, 0x016470, 0x016474, 0x016478, 0x01647E, 0x016484, 0x01648A,
    0x01648E, 0x016494, 0x016496, 0x01649A, 0x01649E,
};

// The first 38 bytes of the straight-wall limits, decoded as code.
constexpr x68_stretch rows[] = {
    x68_row(0x016016, 0x016016, 0x01603A, 15, X68_FALLS_OFF, 0x01603C),
};
}  // namespace


extern const qv_fn_desc master_arena_walls_fns[] = {
    {"master_zone_z_low", 0x015E80, 0x015EB4, 14, master_zone_z_low, master_zone_z_low_cases, std::size(master_zone_z_low_cases)},
    {"master_zone_z_high", 0x015EB6, 0x015EE0, 11, master_zone_axis<Z_HIGH>, master_zone_z_high_cases, std::size(master_zone_z_high_cases)},
    {"master_zone_x_low", 0x015EE2, 0x015F0A, 11, master_zone_axis<X_LOW>, master_zone_x_low_cases, std::size(master_zone_x_low_cases)},
    {"master_zone_x_high", 0x015F0C, 0x015F36, 11, master_zone_axis<X_HIGH>, master_zone_x_high_cases, std::size(master_zone_x_high_cases)},
    {"master_zone_diag0", 0x015F38, 0x015F66, 14, master_zone_diag0, master_zone_diag0_cases, std::size(master_zone_diag0_cases)},
    {"master_zone_diag1", 0x015F68, 0x015F8A, 10, master_zone_diag<DIAG1>, master_zone_diag1_cases, std::size(master_zone_diag1_cases)},
    {"master_zone_diag2", 0x015F8C, 0x015FAE, 10, master_zone_diag<DIAG2>, master_zone_diag2_cases, std::size(master_zone_diag2_cases)},
    {"master_zone_diag3", 0x015FB0, 0x015FD4, 11, master_zone_diag3, master_zone_diag3_cases, std::size(master_zone_diag3_cases)},
    {"master_zone_mark", 0x015FD6, 0x016014, 15, master_mark_point<ZONE_MARK>, master_zone_mark_cases, std::size(master_zone_mark_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_zone_data_head"),
    {"master_effect_spawn_900fa0", 0x016460, 0x01649E, 15, master_mark_point<SPAWN_900FA0>,
     master_effect_spawn_900fa0_cases, std::size(master_effect_spawn_900fa0_cases)},
};
extern const uint32_t master_arena_walls_fns_n = std::size(master_arena_walls_fns);
