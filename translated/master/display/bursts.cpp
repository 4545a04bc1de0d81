// Short-lived pieces drawn into the DSP object list (type-1 entries of 13
// words at the list pointer 0x100824, the end word 0xFFFF after the last):
//
// - the burst members: bursts of eight pieces per slot, each piece playing a
//   path of 18-byte frames (x, height, z offsets and three rotation longs)
//   from program ROM; a timer from the threshold on (bit 15 of timer -
//   threshold clear) restarts a slot, every call counts it down and plays a
//   frame; a negative height offset hides a piece for that frame;
// - master_view_list_103840: eight effect records, one of eight paths each,
//   ended early when the piece's height sum goes negative;
// - master_view_list_104810: the eight pieces of the list at 0x104810 while
//   its countdown runs, placed by a routine of the direction code 0x101A90,
//   spinning at a rate that decays by 128 while their height is 0;
// - the burst pieces and position pieces those two reach through ROM tables,
//   and master_effects_clear, which ends the timers of all effect records.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace {

// ROM words between the routines, held as code; nothing enters them in normal running.
constexpr x68_stretch rows[] = {
    x68_row(0x02ADCE, 0x02ADCE, 0x02ADEA, 8, X68_RUNS_ON, 0x02ADEE),     // the list-B cap words
    x68_row(0x02B094, 0x02B094, 0x02B0CC, 8, X68_RUNS_ON, 0x02B0D4),     // master_table_2b094
    x68_row(0x02B5FE, 0x02B5FE, 0x02B628, 11, X68_FALLS_OFF, 0x02B62A),  // the piece table, slot records
};

// The burst members of four and two slots share one body; the four-slot one
// takes its model list through the table at `models` by the word 0x10380A
// (its TABLE cases, t = 14 bytes), the two-slot one has the list there.
struct bursts_desc {
    uint32_t e;
    uint32_t t;
    uint16_t slots;
    uint32_t records;      // the first slot record, 28 bytes each
    uint32_t models;
    uint16_t threshold;
    uint32_t path_bytes;
};
constexpr bursts_desc bursts4{0x02ADEE, 14, 4, 0x02AEFC, 0x02AF6C, 150, 2700};
constexpr bursts_desc bursts2{0x02B26E, 0, 2, 0x02B36E, 0x02B3A6, 150, 2700};

#define BURSTS_TABLE                                                                                                  \
    QV_ATL(E + 0x4A, l4A) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10380A)); /*~ move.w $10380A,d1 */                     \
    QV_ATL(E + 0x50, l50) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1))); /*~ add.w d1,d1 */                            \
    QV_ATL(E + 0x52, l52) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1))); /*~ add.w d1,d1 */                            \
    QV_ATL(E + 0x54, l54) SET_A(4, qv_rd<uint32_t>(rt, qv_ea_idx(A(4), 0, D(1), true))); /*~ movea.l 0(a4,d1.w),a4 */
#define BURSTS_BODY(K, SELF, TABLE)                                                                                                             \
    constexpr uint32_t E = K.e, T = K.t;                                                                                                        \
    QV_BEGIN(qvm_rt, E)                                                                                                                         \
    QV_ATL(E + 0x00, l00) SET_DW(5, qv_move<uint16_t>(c, K.slots - 1)); /*~ move.w #slots-1,d5 */                                               \
    QV_ATL(E + 0x04, l04) SET_A(3, K.records); /*~ lea records,a3 */                                                                            \
    /* step: a slot: idle at 0, started again from the threshold on (bit 15 of t - threshold clear) */                                          \
    QV_ATL(E + 0x0A, l0A) SET_A(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(3)))); /*~ movea.l (a3),a0 */                                     \
    QV_ATL(E + 0x0C, l0C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))); /*~ tst.w (a0) */                                                     \
    QV_ATL(E + 0x0E, l0E) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x0E, E + 0xF6 + T, l104); /*~ beq.w nextslot */                                    \
    QV_ATL(E + 0x12, l12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d0 */                                     \
    QV_ATL(E + 0x14, l14) SET_DW(0, qv_sub<uint16_t>(c, K.threshold, DW(0))); /*~ subi.w #threshold,d0 */                                       \
    QV_ATL(E + 0x18, l18) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x18, E + 0x5A + T, l68); /*~ bmi.w count */                                        \
    /* step: start: the eight paths from their first frames, eight model words from a random start */                                           \
    QV_ATL(E + 0x1C, l1C) SET_A(1, qv_rd<uint32_t>(rt, A(3) + 16)); /*~ movea.l 16(a3),a1 */                                                    \
    QV_ATL(E + 0x20, l20) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(3) + 20))); /*~ move.l 20(a3),d1 */                               \
    QV_ATL(E + 0x24, l24) SET_D(7, qv_moveq(c, 7)); /*~ moveq #7,d7 */                                                                          \
    QV_ATL(E + 0x26, l26) qv_move_postinc<uint32_t>(rt, 1, D(1)); /*~ move.l d1,(a1)+ */                                                        \
    QV_ATL(E + 0x28, l28) SET_D(1, qv_add<uint32_t>(c, K.path_bytes, D(1))); /*~ addi.l #path_bytes,d1 */                                       \
    QV_ATL(E + 0x2E, l2E) QV_DBCCL(QV_CC_F, 7, E + 0x2E, E + 0x26, l26); /*~ dbra d7 pl */                                                      \
    QV_ATL(E + 0x32, l32) QV_JSR(E + 0x32, (E + 0x32 + 6), 0x032F0C); /*~ jsr $32F0C */                                                         \
    QV_ATL(E + 0x38, l38) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100880)); /*~ move.w $100880,d0 */                                               \
    QV_ATL(E + 0x3E, l3E) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0))); /*~ andi.w #7,d0 */                                                         \
    QV_ATL(E + 0x42, l42) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */                                                      \
    QV_ATL(E + 0x44, l44) SET_A(4, K.models); /*~ lea models,a4 */                                                                              \
    TABLE                                                                                                                                       \
    QV_ATL(E + 0x4A + T, l58) SET_A(4, A(4) + qv_sx16(DW(0))); /*~ adda.w d0,a4 */                                                              \
    QV_ATL(E + 0x4C + T, l5A) SET_A(1, qv_rd<uint32_t>(rt, A(3) + 24)); /*~ movea.l 24(a3),a1 */                                                \
    QV_ATL(E + 0x50 + T, l5E) SET_D(7, qv_moveq(c, 7)); /*~ moveq #7,d7 */                                                                      \
    QV_ATL(E + 0x52 + T, l60) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2); /*~ move.w (a4)+,(a1)+ */        \
    QV_ATL(E + 0x54 + T, l62) QV_DBCCL(QV_CC_F, 7, E + 0x54 + T, E + 0x52 + T, l60); /*~ dbra d7 ml */                                          \
    QV_ATL(E + 0x58 + T, l66) SET_A(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(3)))); /*~ movea.l (a3),a0 */                                 \
    /* step: count down, then one frame of every piece */                                                                                       \
    QV_ATL(E + 0x5A + T, l68) qv_wr<uint16_t>(rt, A(0), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(0)))); /*~ subq.w #1,(a0) */               \
    QV_ATL(E + 0x5C + T, l6A) SET_A(2, qv_rd<uint32_t>(rt, 0x100824)); /*~ movea.l $100824,a2 */                                                \
    QV_ATL(E + 0x62 + T, l70) SET_A(0, qv_rd<uint32_t>(rt, A(3) + 4)); /*~ movea.l 4(a3),a0 */                                                  \
    QV_ATL(E + 0x66 + T, l74) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d0 */                                 \
    QV_ATL(E + 0x68 + T, l76) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100B06)); /*~ move.w $100B06,d3 */                                           \
    QV_ATL(E + 0x6E + T, l7C) SET_DW(0, qv_sub<uint16_t>(c, DW(3), DW(0))); /*~ sub.w d3,d0 */                                                  \
    QV_ATL(E + 0x70 + T, l7E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */                                                  \
    QV_ATL(E + 0x72 + T, l80) SET_A(0, qv_rd<uint32_t>(rt, A(3) + 8)); /*~ movea.l 8(a3),a0 */                                                  \
    QV_ATL(E + 0x76 + T, l84) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d1 */                                 \
    QV_ATL(E + 0x78 + T, l86) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B08), DW(1))); /*~ add.w $100B08,d1 */                     \
    QV_ATL(E + 0x7E + T, l8C) SET_A(0, qv_rd<uint32_t>(rt, A(3) + 12)); /*~ movea.l 12(a3),a0 */                                                \
    QV_ATL(E + 0x82 + T, l90) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d2 */                                 \
    QV_ATL(E + 0x84 + T, l92) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100B0A)); /*~ move.w $100B0A,d3 */                                           \
    QV_ATL(E + 0x8A + T, l98) SET_DW(2, qv_sub<uint16_t>(c, DW(3), DW(2))); /*~ sub.w d3,d2 */                                                  \
    QV_ATL(E + 0x8C + T, l9A) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2))); /*~ add.w d2,d2 */                                                  \
    QV_ATL(E + 0x8E + T, l9C) SET_DW(2, qv_neg<uint16_t>(c, DW(2))); /*~ neg.w d2 */                                                            \
    QV_ATL(E + 0x90 + T, l9E) SET_A(1, qv_rd<uint32_t>(rt, A(3) + 16)); /*~ movea.l 16(a3),a1 */                                                \
    QV_ATL(E + 0x94 + T, lA2) SET_A(4, qv_rd<uint32_t>(rt, A(3) + 24)); /*~ movea.l 24(a3),a4 */                                                \
    QV_ATL(E + 0x98 + T, lA6) SET_D(7, qv_moveq(c, 7)); /*~ moveq #7,d7 */                                                                      \
    /* step: piece k = d7, from 7 down to 0 */                                                                                                  \
    QV_ATL(E + 0x9A + T, lA8) SET_DW(6, qv_move<uint16_t>(c, DW(7))); /*~ move.w d7,d6 */                                                       \
    QV_ATL(E + 0x9C + T, lAA) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6))); /*~ add.w d6,d6 */                                                  \
    QV_ATL(E + 0x9E + T, lAC) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(6), true)))); /*~ move.w 0(a4,d6.w),d4 */ \
    QV_ATL(E + 0xA2 + T, lB0) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6))); /*~ add.w d6,d6 */                                                  \
    QV_ATL(E + 0xA4 + T, lB2) SET_A(6, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(6), true))); /*~ movea.l 0(a1,d6.w),a6 */                       \
    QV_ATL(E + 0xA8 + T, lB6) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 2)); /*~ tst.w 2(a6) */                                            \
    QV_ATL(E + 0xAC + T, lBA) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0xAC + T, E + 0xE0 + T, lEE); /*~ bmi.w hidden */                               \
    QV_ATL(E + 0xB0 + T, lBE) QV_LIST_ROOML(2, master_list_room::ENTRY_13, lEE) qv_move_postinc<uint16_t>(rt, 2, 1); /*~ move.w #1,(a2)+ */                                                       \
    QV_ATL(E + 0xB4 + T, lC2) qv_move_postinc<uint16_t>(rt, 2, DW(4)); /*~ move.w d4,(a2)+ */                                                   \
    QV_ATL(E + 0xB6 + T, lC4) qv_move_postinc<uint16_t>(rt, 2, 0); /*~ move.w #0,(a2)+ */                                                       \
    QV_ATL(E + 0xBA + T, lC8) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); /*~ move.w (a6),d3 */                                 \
    QV_ATL(E + 0xBC + T, lCA) SET_DW(3, qv_add<uint16_t>(c, DW(0), DW(3))); /*~ add.w d0,d3 */                                                  \
    QV_ATL(E + 0xBE + T, lCC) qv_move_postinc<uint16_t>(rt, 2, DW(3)); /*~ move.w d3,(a2)+ */                                                   \
    QV_ATL(E + 0xC0 + T, lCE) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 2))); /*~ move.w 2(a6),d3 */                            \
    QV_ATL(E + 0xC4 + T, lD2) SET_DW(3, qv_add<uint16_t>(c, DW(1), DW(3))); /*~ add.w d1,d3 */                                                  \
    QV_ATL(E + 0xC6 + T, lD4) qv_move_postinc<uint16_t>(rt, 2, DW(3)); /*~ move.w d3,(a2)+ */                                                   \
    QV_ATL(E + 0xC8 + T, lD6) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 4))); /*~ move.w 4(a6),d3 */                            \
    QV_ATL(E + 0xCC + T, lDA) SET_DW(3, qv_add<uint16_t>(c, DW(2), DW(3))); /*~ add.w d2,d3 */                                                  \
    QV_ATL(E + 0xCE + T, lDC) qv_move_postinc<uint16_t>(rt, 2, DW(3)); /*~ move.w d3,(a2)+ */                                                   \
    QV_ATL(E + 0xD0 + T, lDE) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, A(6) + 6)); /*~ move.l 6(a6),(a2)+ */                        \
    QV_ATL(E + 0xD4 + T, lE2) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, A(6) + 10)); /*~ move.l 10(a6),(a2)+ */                      \
    QV_ATL(E + 0xD8 + T, lE6) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, A(6) + 14)); /*~ move.l 14(a6),(a2)+ */                      \
    QV_ATL(E + 0xDC + T, lEA) qv_move_postinc<uint16_t>(rt, 2, 2); /*~ move.w #2,(a2)+ */                                                       \
    QV_ATL(E + 0xE0 + T, lEE) SET_A(6, A(6) + 18); /*~ lea 18(a6),a6 */                                                                         \
    QV_ATL(E + 0xE4 + T, lF2) qv_wr<uint32_t>(rt, qv_ea_idx(A(1), 0, D(6), true), A(6)); /*~ move.l a6,0(a1,d6.w) */                            \
    QV_ATL(E + 0xE8 + T, lF6) QV_DBCCL(QV_CC_F, 7, E + 0xE8 + T, E + 0x9A + T, lA8); /*~ dbra d7 piece */                                       \
    QV_ATL(E + 0xEC + T, lFA) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF)); /*~ move.w #-1,(a2) */                                   \
    QV_ATL(E + 0xF0 + T, lFE) qv_wr<uint32_t>(rt, 0x100824, qv_move<uint32_t>(c, A(2))); /*~ move.l a2,$100824 */                               \
    QV_ATL(E + 0xF6 + T, l104) SET_A(3, A(3) + 28); /*~ lea 28(a3),a3 */                                                                        \
    QV_ATL(E + 0xFA + T, l108) QV_DBCCL(QV_CC_F, 5, E + 0xFA + T, E + 0x0A, l0A); /*~ dbra d5 slot */                                           \
    QV_ATL(E + 0xFE + T, l10C) QV_RTS(E + 0xFE + T); /* rts */                                                                                \
    QV_END(SELF)

}  // namespace

uint32_t master_view_bursts4(uint32_t pc) { BURSTS_BODY(bursts4, master_view_bursts4, BURSTS_TABLE) }
uint32_t master_view_bursts2(uint32_t pc) { BURSTS_BODY(bursts2, master_view_bursts2, ) }
#undef BURSTS_BODY
#undef BURSTS_TABLE

// The timer word +6 of each of the 26 effect records, one clear each, in
// the program's order (one of them writes the ROM word 0x000006, to no effect).
uint32_t master_effects_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B0D4)
    QV_AT(0x02B0D4) qv_clr_at<uint16_t>(rt, 0x103986);        // clr.w $103986
    QV_AT(0x02B0DA) qv_clr_at<uint16_t>(rt, 0x103996);        // clr.w $103996
    QV_AT(0x02B0E0) qv_clr_at<uint16_t>(rt, 0x000006);        // clr.w $6.w
    QV_AT(0x02B0E4) qv_clr_at<uint16_t>(rt, 0x103806);        // clr.w $103806
    QV_AT(0x02B0EA) qv_clr_at<uint16_t>(rt, 0x103816);        // clr.w $103816
    QV_AT(0x02B0F0) qv_clr_at<uint16_t>(rt, 0x103826);        // clr.w $103826
    QV_AT(0x02B0F6) qv_clr_at<uint16_t>(rt, 0x103836);        // clr.w $103836
    QV_AT(0x02B0FC) qv_clr_at<uint16_t>(rt, 0x103926);        // clr.w $103926
    QV_AT(0x02B102) qv_clr_at<uint16_t>(rt, 0x103936);        // clr.w $103936
    QV_AT(0x02B108) qv_clr_at<uint16_t>(rt, 0x103946);        // clr.w $103946
    QV_AT(0x02B10E) qv_clr_at<uint16_t>(rt, 0x103956);        // clr.w $103956
    QV_AT(0x02B114) qv_clr_at<uint16_t>(rt, 0x103846);        // clr.w $103846
    QV_AT(0x02B11A) qv_clr_at<uint16_t>(rt, 0x103856);        // clr.w $103856
    QV_AT(0x02B120) qv_clr_at<uint16_t>(rt, 0x103866);        // clr.w $103866
    QV_AT(0x02B126) qv_clr_at<uint16_t>(rt, 0x103876);        // clr.w $103876
    QV_AT(0x02B12C) qv_clr_at<uint16_t>(rt, 0x103886);        // clr.w $103886
    QV_AT(0x02B132) qv_clr_at<uint16_t>(rt, 0x103896);        // clr.w $103896
    QV_AT(0x02B138) qv_clr_at<uint16_t>(rt, 0x1038A6);        // clr.w $1038A6
    QV_AT(0x02B13E) qv_clr_at<uint16_t>(rt, 0x1038B6);        // clr.w $1038B6
    QV_AT(0x02B144) qv_clr_at<uint16_t>(rt, 0x1038C6);        // clr.w $1038C6
    QV_AT(0x02B14A) qv_clr_at<uint16_t>(rt, 0x1038D6);        // clr.w $1038D6
    QV_AT(0x02B150) qv_clr_at<uint16_t>(rt, 0x1038E6);        // clr.w $1038E6
    QV_AT(0x02B156) qv_clr_at<uint16_t>(rt, 0x1038F6);        // clr.w $1038F6
    QV_AT(0x02B15C) qv_clr_at<uint16_t>(rt, 0x103906);        // clr.w $103906
    QV_AT(0x02B162) qv_clr_at<uint16_t>(rt, 0x103916);        // clr.w $103916
    QV_AT(0x02B168) qv_clr_at<uint16_t>(rt, 0x103966);        // clr.w $103966
    QV_AT(0x02B16E) qv_clr_at<uint16_t>(rt, 0x103976);        // clr.w $103976
    QV_AT(0x02B174) QV_RTS(0x02B174);         // rts
    QV_END(master_effects_clear)
}

uint32_t master_view_list_103840(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B176)
    QV_AT(0x02B176) SET_A(2, qv_rd<uint32_t>(rt, 0x100824)); /*~ movea.l $100824,a2 */
    QV_AT(0x02B17C) SET_A(3, 0x103840); /*~ lea $103840,a3 */
    QV_AT(0x02B182) SET_A(4, 0x10D13C); /*~ lea $10D13C,a4 */
    QV_AT(0x02B188) SET_A(5, 0x02B23E); /*~ lea $2B23E,a5 */
    QV_AT(0x02B18E) SET_D(7, qv_moveq(c, 7)); /*~ moveq #7,d7 */
    // step: a record: idle at 0, a new random path from 75 on (bit 15 of t - 75 clear)
    QV_AT(0x02B190) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 6)); /*~ tst.w 6(a3) */
    QV_AT(0x02B194) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02B194, 0x02B228); /*~ beq.w $2B228 */
    QV_AT(0x02B198) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 6))); /*~ move.w 6(a3),d0 */
    QV_AT(0x02B19C) SET_DW(0, qv_sub<uint16_t>(c, 75, DW(0))); /*~ subi.w #75,d0 */
    QV_AT(0x02B1A0) QV_BCC(qv_cond(c, QV_CC_MI), 0x02B1A0, 0x02B1BE); /*~ bmi.s $2B1BE */
    QV_AT(0x02B1A2) QV_JSR(0x02B1A2, 0x02B1A8, 0x032F0C); /*~ jsr $32F0C */
    QV_AT(0x02B1A8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100880)); /*~ move.w $100880,d0 */
    QV_AT(0x02B1AE) SET_DW(0, qv_and<uint16_t>(c, 0x1C, DW(0))); /*~ andi.w #$1C,d0 */
    QV_AT(0x02B1B2) SET_A(6, 0x02B24E); /*~ lea $2B24E,a6 */
    QV_AT(0x02B1B8) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(6), 0, D(0), true)))); /*~ move.l 0(a6,d0.w),d1 */
    QV_AT(0x02B1BC) qv_wr<uint32_t>(rt, A(4), qv_move<uint32_t>(c, D(1))); /*~ move.l d1,(a4) */
    // step: count down; the position relative to the camera
    QV_AT(0x02B1BE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 6))); /*~ move.w 6(a3),d0 */
    QV_AT(0x02B1C2) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0))); /*~ subq.w #1,d0 */
    QV_AT(0x02B1C4) qv_wr<uint16_t>(rt, A(3) + 6, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,6(a3) */
    QV_AT(0x02B1C8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3)))); /*~ move.w (a3),d0 */
    QV_AT(0x02B1CA) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100B06)); /*~ move.w $100B06,d3 */
    QV_AT(0x02B1D0) SET_DW(0, qv_sub<uint16_t>(c, DW(3), DW(0))); /*~ sub.w d3,d0 */
    QV_AT(0x02B1D2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */
    QV_AT(0x02B1D4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 2))); /*~ move.w 2(a3),d1 */
    QV_AT(0x02B1D8) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 4))); /*~ move.w 4(a3),d2 */
    QV_AT(0x02B1DC) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100B0A)); /*~ move.w $100B0A,d3 */
    QV_AT(0x02B1E2) SET_DW(2, qv_sub<uint16_t>(c, DW(3), DW(2))); /*~ sub.w d3,d2 */
    QV_AT(0x02B1E4) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2))); /*~ add.w d2,d2 */
    QV_AT(0x02B1E6) SET_DW(2, qv_neg<uint16_t>(c, DW(2))); /*~ neg.w d2 */
    // step: the piece's height: below 0 ends the effect at once
    QV_AT(0x02B1E8) SET_A(6, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(4)))); /*~ movea.l (a4),a6 */
    QV_AT(0x02B1EA) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 2))); /*~ move.w 2(a6),d3 */
    QV_AT(0x02B1EE) SET_DW(3, qv_add<uint16_t>(c, DW(1), DW(3))); /*~ add.w d1,d3 */
    QV_AT(0x02B1F0) QV_BCC(qv_cond(c, QV_CC_PL), 0x02B1F0, 0x02B1FA); /*~ bpl.s $2B1FA */
    QV_AT(0x02B1F2) qv_wr<uint16_t>(rt, A(3) + 6, qv_move<uint16_t>(c, 0)); /*~ move.w #0,6(a3) */
    QV_AT(0x02B1F8) QV_GOTO(0x02B1F8, 0x02B222); /*~ bra.s $2B222 */
    QV_AT(0x02B1FA) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x02B222)
                    qv_move_postinc<uint16_t>(rt, 2, 1); /*~ move.w #1,(a2)+ */
    QV_AT(0x02B1FE) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(5))); SET_A(5, A(5) + 2); /*~ move.w (a5)+,(a2)+ */
    QV_AT(0x02B200) qv_move_postinc<uint16_t>(rt, 2, 0); /*~ move.w #0,(a2)+ */
    QV_AT(0x02B204) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)), DW(0))); /*~ add.w (a6),d0 */
    QV_AT(0x02B206) qv_move_postinc<uint16_t>(rt, 2, DW(0)); /*~ move.w d0,(a2)+ */
    QV_AT(0x02B208) SET_DW(3, qv_asr<uint16_t>(c, DW(3), 1)); /*~ asr.w #1,d3 */
    QV_AT(0x02B20A) qv_move_postinc<uint16_t>(rt, 2, DW(3)); /*~ move.w d3,(a2)+ */
    QV_AT(0x02B20C) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 4), DW(2))); /*~ add.w 4(a6),d2 */
    QV_AT(0x02B210) qv_move_postinc<uint16_t>(rt, 2, DW(2)); /*~ move.w d2,(a2)+ */
    QV_AT(0x02B212) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, A(6) + 6)); /*~ move.l 6(a6),(a2)+ */
    QV_AT(0x02B216) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, A(6) + 10)); /*~ move.l 10(a6),(a2)+ */
    QV_AT(0x02B21A) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, A(6) + 14)); /*~ move.l 14(a6),(a2)+ */
    QV_AT(0x02B21E) qv_move_postinc<uint16_t>(rt, 2, 2); /*~ move.w #2,(a2)+ */
    QV_AT(0x02B222) SET_A(6, A(6) + 36); /*~ lea 36(a6),a6 */
    QV_AT(0x02B226) qv_wr<uint32_t>(rt, A(4), qv_move<uint32_t>(c, A(6))); /*~ move.l a6,(a4) */
    QV_AT(0x02B228) SET_A(3, A(3) + 16); /*~ lea 16(a3),a3 */
    QV_AT(0x02B22C) SET_A(4, A(4) + 4); /*~ addq.l #4,a4 */
    QV_AT(0x02B22E) QV_DBCC(QV_CC_F, 7, 0x02B22E, 0x02B190); /*~ dbra d7,$2B190 */
    QV_AT(0x02B232) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF)); /*~ move.w #-1,(a2) */
    QV_AT(0x02B236) qv_wr<uint32_t>(rt, 0x100824, qv_move<uint32_t>(c, A(2))); /*~ move.l a2,$100824 */
    QV_AT(0x02B23C) QV_RTS(0x02B23C); // rts
    QV_END(master_view_list_103840)
}

uint32_t master_view_bursts2b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B3C6)
    QV_AT(0x02B3C6) SET_DW(5, qv_move<uint16_t>(c, 0x1)); /*~ move.w #1,d5 */
    // step: the slot's record: the second slot 32 bytes on, the second pair of records from mode 4 on
    QV_AT(0x02B3CA) SET_A(3, 0x02B60E); /*~ lea $2B60E,a3 */
    QV_AT(0x02B3D0) qv_tst<uint16_t>(c, DW(5)); /*~ tst.w d5 */
    QV_AT(0x02B3D2) QV_BCC(qv_cond(c, QV_CC_NE), 0x02B3D2, 0x02B3DC); /*~ bne.w $2B3DC */
    QV_AT(0x02B3D6) SET_A(3, A(3) + 32); /*~ adda.l #32,a3 */
    QV_AT(0x02B3DC) SET_A(0, qv_rd<uint32_t>(rt, A(3) + 28)); /*~ movea.l 28(a3),a0 */
    QV_AT(0x02B3E0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d0 */
    QV_AT(0x02B3E2) SET_DW(0, qv_sub<uint16_t>(c, 4, DW(0))); /*~ subi.w #4,d0 */
    QV_AT(0x02B3E6) QV_BCC(qv_cond(c, QV_CC_MI), 0x02B3E6, 0x02B3EE); /*~ bmi.w $2B3EE */
    QV_AT(0x02B3EA) SET_A(3, A(3) + 64); /*~ lea 64(a3),a3 */
    // step: idle at 0, started again from 75 on
    QV_AT(0x02B3EE) SET_A(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(3)))); /*~ movea.l (a3),a0 */
    QV_AT(0x02B3F0) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))); /*~ tst.w (a0) */
    QV_AT(0x02B3F2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02B3F2, 0x02B4DC); /*~ beq.w $2B4DC */
    QV_AT(0x02B3F6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d0 */
    QV_AT(0x02B3F8) SET_DW(0, qv_sub<uint16_t>(c, 75, DW(0))); /*~ subi.w #75,d0 */
    QV_AT(0x02B3FC) QV_BCC(qv_cond(c, QV_CC_MI), 0x02B3FC, 0x02B442); /*~ bmi.w $2B442 */
    QV_AT(0x02B400) SET_A(1, qv_rd<uint32_t>(rt, A(3) + 16)); /*~ movea.l 16(a3),a1 */
    QV_AT(0x02B404) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(3) + 20))); /*~ move.l 20(a3),d1 */
    QV_AT(0x02B408) SET_DW(7, qv_move<uint16_t>(c, 0x7)); /*~ move.w #7,d7 */
    QV_AT(0x02B40C) qv_move_postinc<uint32_t>(rt, 1, D(1)); /*~ move.l d1,(a1)+ */
    QV_AT(0x02B40E) SET_D(1, qv_add<uint32_t>(c, 1350, D(1))); /*~ addi.l #1350,d1 */
    QV_AT(0x02B414) QV_DBCC(QV_CC_F, 7, 0x02B414, 0x02B40C); /*~ dbra d7,$2B40C */
    QV_AT(0x02B418) QV_JSR(0x02B418, 0x02B41E, 0x032F0C); /*~ jsr $32F0C */
    QV_AT(0x02B41E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100880)); /*~ move.w $100880,d0 */
    QV_AT(0x02B424) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0))); /*~ andi.w #7,d0 */
    QV_AT(0x02B428) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */
    QV_AT(0x02B42A) SET_A(4, 0x02B68E); /*~ lea $2B68E,a4 */
    QV_AT(0x02B430) SET_A(4, A(4) + qv_sx16(DW(0))); /*~ adda.w d0,a4 */
    QV_AT(0x02B432) SET_A(1, qv_rd<uint32_t>(rt, A(3) + 24)); /*~ movea.l 24(a3),a1 */
    QV_AT(0x02B436) SET_DW(7, qv_move<uint16_t>(c, 0x7)); /*~ move.w #7,d7 */
    QV_AT(0x02B43A) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2); /*~ move.w (a4)+,(a1)+ */
    QV_AT(0x02B43C) QV_DBCC(QV_CC_F, 7, 0x02B43C, 0x02B43A); /*~ dbra d7,$2B43A */
    QV_AT(0x02B440) SET_A(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(3)))); /*~ movea.l (a3),a0 */
    // step: count down; the centre relative to the camera for the output routines
    QV_AT(0x02B442) qv_wr<uint16_t>(rt, A(0), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(0)))); /*~ subq.w #1,(a0) */
    QV_AT(0x02B444) SET_A(0, qv_rd<uint32_t>(rt, A(3) + 4)); /*~ movea.l 4(a3),a0 */
    QV_AT(0x02B448) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d0 */
    QV_AT(0x02B44A) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B06), DW(0))); /*~ sub.w $100B06,d0 */
    QV_AT(0x02B450) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */
    QV_AT(0x02B452) qv_wr<uint16_t>(rt, 0x10D25C, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10D25C */
    QV_AT(0x02B458) SET_A(0, qv_rd<uint32_t>(rt, A(3) + 8)); /*~ movea.l 8(a3),a0 */
    QV_AT(0x02B45C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d0 */
    QV_AT(0x02B45E) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B08), DW(0))); /*~ add.w $100B08,d0 */
    QV_AT(0x02B464) qv_wr<uint16_t>(rt, 0x10D25E, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10D25E */
    QV_AT(0x02B46A) SET_A(0, qv_rd<uint32_t>(rt, A(3) + 12)); /*~ movea.l 12(a3),a0 */
    QV_AT(0x02B46E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d0 */
    QV_AT(0x02B470) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B0A), DW(0))); /*~ sub.w $100B0A,d0 */
    QV_AT(0x02B476) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */
    QV_AT(0x02B478) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */
    QV_AT(0x02B47A) qv_wr<uint16_t>(rt, 0x10D260, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10D260 */
    QV_AT(0x02B480) SET_A(2, qv_rd<uint32_t>(rt, 0x100824)); /*~ movea.l $100824,a2 */
    QV_AT(0x02B486) SET_A(1, qv_rd<uint32_t>(rt, A(3) + 16)); /*~ movea.l 16(a3),a1 */
    QV_AT(0x02B48A) SET_A(4, qv_rd<uint32_t>(rt, A(3) + 24)); /*~ movea.l 24(a3),a4 */
    QV_AT(0x02B48E) SET_DW(7, qv_move<uint16_t>(c, 0x7)); /*~ move.w #7,d7 */
    // step: piece k = d7, from 7 down to 0, through the output routine of the mode
    QV_AT(0x02B492) SET_DW(6, qv_move<uint16_t>(c, DW(7))); /*~ move.w d7,d6 */
    QV_AT(0x02B494) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6))); /*~ add.w d6,d6 */
    QV_AT(0x02B496) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(6), true)))); /*~ move.w 0(a4,d6.w),d4 */
    QV_AT(0x02B49A) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6))); /*~ add.w d6,d6 */
    QV_AT(0x02B49C) SET_A(6, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(6), true))); /*~ movea.l 0(a1,d6.w),a6 */
    QV_AT(0x02B4A0) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 2)); /*~ tst.w 2(a6) */
    QV_AT(0x02B4A4) QV_BCC(qv_cond(c, QV_CC_PL), 0x02B4A4, 0x02B4B0); /*~ bpl.w $2B4B0 */
    QV_AT(0x02B4A8) SET_A(6, A(6) + 18); /*~ lea 18(a6),a6 */
    QV_AT(0x02B4AC) QV_GOTO(0x02B4AC, 0x02B4CA); /*~ bra.w $2B4CA */
    QV_AT(0x02B4B0) SET_A(0, qv_rd<uint32_t>(rt, A(3) + 28)); /*~ movea.l 28(a3),a0 */
    QV_AT(0x02B4B4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d0 */
    QV_AT(0x02B4B6) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0))); /*~ andi.w #3,d0 */
    QV_AT(0x02B4BA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */
    QV_AT(0x02B4BC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */
    QV_AT(0x02B4BE) SET_A(0, 0x02B5FE); /*~ lea $2B5FE,a0 */
    QV_AT(0x02B4C4) SET_A(0, qv_table_long(rt, A(0), D(0))); /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02B4C8) QV_JSR_IND(0x02B4C8, 0x02B4CA, A(0)); // jsr (a0)
    QV_AT(0x02B4CA) qv_wr<uint32_t>(rt, qv_ea_idx(A(1), 0, D(6), true), A(6)); /*~ move.l a6,0(a1,d6.w) */
    QV_AT(0x02B4CE) QV_DBCC(QV_CC_F, 7, 0x02B4CE, 0x02B492); /*~ dbra d7,$2B492 */
    QV_AT(0x02B4D2) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF)); /*~ move.w #-1,(a2) */
    QV_AT(0x02B4D6) qv_wr<uint32_t>(rt, 0x100824, qv_move<uint32_t>(c, A(2))); /*~ move.l a2,$100824 */
    QV_AT(0x02B4DC) QV_DBCC(QV_CC_F, 5, 0x02B4DC, 0x02B3CA); /*~ dbra d5,$2B3CA */
    QV_AT(0x02B4E0) QV_RTS(0x02B4E0); // rts
    QV_END(master_view_bursts2b)
}

namespace {

// The burst pieces: the piece's offset (w0, w1, w2) turned by 0, 1, 2 or 3
// quarter turns around the reference words 0x10D25C-0x10D260. Members 0
// and 2 write each value as it is formed (member 2 negates w0 and w2: its
// NA and NB cases); members 1 and 3 form Z, Y, X into the work words
// 0x10D266-0x10D262 first (member 1 negates w0, member 3 w2). Each run of
// the entry's writes at A2 asks for the room left of the entry (list_room.h);
// the path steps on whether or not it is written.
struct piece_desc {
    uint32_t e;
    uint32_t na, nb;   // 2 where the first / third read is negated, else 0
    uint32_t tail;     // where the rotation longs are copied, from the entry
};
constexpr piece_desc piece_0{0x02B4E2, 0, 0, 0x2A};
constexpr piece_desc piece_1{0x02B518, 2, 0, 0x4A};
constexpr piece_desc piece_2{0x02B56E, 2, 2, 0x2E};
constexpr piece_desc piece_3{0x02B5A8, 0, 2, 0x4A};

// The negation of the first read (members 1 and 2).
#define PIECE_NEG_FIRST \
    QV_ATL(E + 0x0E, l0E) SET_DW(3, qv_neg<uint16_t>(c, DW(3))); /*~ neg.w d3 */
// Members 0 and 2: X, Y, Z written as they are formed.
#define PIECE_DIRECT_NB \
    QV_ATL(E + 0x22 + NA, l24) SET_DW(3, qv_neg<uint16_t>(c, DW(3))); /*~ neg.w d3 */
#define PIECE_DIRECT(NEGA, NEGB)                                                                                                      \
    /* step: X, Y, Z, each written as it is formed */                                                                                 \
    QV_ATL(E + 0x0C, l0C) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2); /*~ move.w (a6)+,d3 */      \
    NEGA                                                                                                                              \
    QV_ATL(E + 0x0E + NA, l10) SET_DW(3, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D25C), DW(3))); /*~ add.w $10D25C,d3 */          \
    QV_ATL(E + 0x14 + NA, l16) QV_LIST_ROOML(2, master_list_room::ENTRY_13 - 6, l18) qv_move_postinc<uint16_t>(rt, 2, DW(3)); /*~ move.w d3,(a2)+ */                                        \
    QV_ATL(E + 0x16 + NA, l18) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2); /*~ move.w (a6)+,d3 */ \
    QV_ATL(E + 0x18 + NA, l1A) SET_DW(3, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D25E), DW(3))); /*~ add.w $10D25E,d3 */          \
    QV_ATL(E + 0x1E + NA, l20) QV_LIST_ROOML(2, master_list_room::ENTRY_13 - 8, l22) qv_move_postinc<uint16_t>(rt, 2, DW(3)); /*~ move.w d3,(a2)+ */                                        \
    QV_ATL(E + 0x20 + NA, l22) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2); /*~ move.w (a6)+,d3 */ \
    NEGB                                                                                                                              \
    QV_ATL(E + 0x22 + NA + NB, l26) SET_DW(3, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D260), DW(3))); /*~ add.w $10D260,d3 */     \
    QV_ATL(E + 0x28 + NA + NB, l2C) QV_LIST_ROOML(2, master_list_room::ENTRY_13 - 10, lt0) qv_move_postinc<uint16_t>(rt, 2, DW(3)); /*~ move.w d3,(a2)+ */
// Members 1 and 3: Z, Y, X into the work words, then copied X, Y, Z.
#define PIECE_TURNED_NB \
    QV_ATL(E + 0x2A + NA, l2C) SET_DW(3, qv_neg<uint16_t>(c, DW(3))); /*~ neg.w d3 */
#define PIECE_TURNED(NEGA, NEGB)                                                                                                      \
    /* step: Z, Y, X into the work words, in that order, then copied X, Y, Z */                                                       \
    QV_ATL(E + 0x0C, l0C) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2); /*~ move.w (a6)+,d3 */      \
    NEGA                                                                                                                              \
    QV_ATL(E + 0x0E + NA, l10) SET_DW(3, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D260), DW(3))); /*~ add.w $10D260,d3 */          \
    QV_ATL(E + 0x14 + NA, l16) qv_wr<uint16_t>(rt, 0x10D266, qv_move<uint16_t>(c, DW(3))); /*~ move.w d3,$10D266 */                   \
    QV_ATL(E + 0x1A + NA, l1C) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2); /*~ move.w (a6)+,d3 */ \
    QV_ATL(E + 0x1C + NA, l1E) SET_DW(3, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D25E), DW(3))); /*~ add.w $10D25E,d3 */          \
    QV_ATL(E + 0x22 + NA, l24) qv_wr<uint16_t>(rt, 0x10D264, qv_move<uint16_t>(c, DW(3))); /*~ move.w d3,$10D264 */                   \
    QV_ATL(E + 0x28 + NA, l2A) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2); /*~ move.w (a6)+,d3 */ \
    NEGB                                                                                                                              \
    QV_ATL(E + 0x2A + NA + NB, l2E) SET_DW(3, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D25C), DW(3))); /*~ add.w $10D25C,d3 */     \
    QV_ATL(E + 0x30 + NA + NB, l34) qv_wr<uint16_t>(rt, 0x10D262, qv_move<uint16_t>(c, DW(3))); /*~ move.w d3,$10D262 */              \
    QV_ATL(E + 0x36 + NA + NB, l3A) QV_LIST_ROOML(2, master_list_room::ENTRY_13 - 6, lt0) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10D262)); /*~ move.w $10D262,(a2)+ */      \
    QV_ATL(E + 0x3C + NA + NB, l40) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10D264)); /*~ move.w $10D264,(a2)+ */      \
    QV_ATL(E + 0x42 + NA + NB, l46) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10D266)); /*~ move.w $10D266,(a2)+ */
// A rotation long of the path, move.l (a6)+,(a2)+: the path steps on whether
// or not the entry has room (list_room.h); a refused long is read, sets the
// flags and is not written, A2 kept.
#define PIECE_PATH_LONG(ROOM)                                                   \
    {                                                                           \
        const uint32_t v = qv_rd<uint32_t>(rt, A(6));                           \
        if (master_list_room::fits(A(2), (ROOM))) qv_move_postinc<uint32_t>(rt, 2, v); \
        else qv_move<uint32_t>(c, v);                                           \
        SET_A(6, A(6) + 4);                                                     \
    }
#define PIECE_BODY(K, SELF, FORM, NEGA, NEGB)                                                                                            \
    constexpr uint32_t E = K.e, NA = K.na, NB = K.nb, T = K.tail;                                                                        \
    QV_BEGIN(qvm_rt, E)                                                                                                                  \
    QV_ATL(E + 0x00, l00) SET_DW(3, qv_add<uint16_t>(c, DW(1), DW(3))); /*~ add.w d1,d3 */                                               \
    QV_ATL(E + 0x02, l02) QV_LIST_ROOML(2, master_list_room::ENTRY_13, l0C) qv_move_postinc<uint16_t>(rt, 2, 1); /*~ move.w #1,(a2)+ */                                                    \
    QV_ATL(E + 0x06, l06) qv_move_postinc<uint16_t>(rt, 2, DW(4)); /*~ move.w d4,(a2)+ */                                                \
    QV_ATL(E + 0x08, l08) qv_move_postinc<uint16_t>(rt, 2, 0); /*~ move.w #0,(a2)+ */                                                    \
    FORM(NEGA, NEGB)                                                                                                                     \
    /* step: the rotation longs and the final word */                                                                                    \
    QV_ATL(E + T + 0x00, lt0) PIECE_PATH_LONG(master_list_room::ENTRY_13 - 12); /*~ move.l (a6)+,(a2)+ */ \
    QV_ATL(E + T + 0x02, lt2) PIECE_PATH_LONG(master_list_room::ENTRY_13 - 16); /*~ move.l (a6)+,(a2)+ */ \
    QV_ATL(E + T + 0x04, lt4) PIECE_PATH_LONG(master_list_room::ENTRY_13 - 20); /*~ move.l (a6)+,(a2)+ */ \
    QV_ATL(E + T + 0x06, lt6) QV_LIST_ROOML(2, master_list_room::ENTRY_13 - 24, ltA) qv_move_postinc<uint16_t>(rt, 2, 0); /*~ move.w #0,(a2)+ */                                                \
    QV_ATL(E + T + 0x0A, ltA) QV_RTS(E + T + 0x0A); /* rts */                                                                          \
    QV_END(SELF)

}  // namespace

uint32_t master_burst_piece_0(uint32_t pc) { PIECE_BODY(piece_0, master_burst_piece_0, PIECE_DIRECT, , ) }
uint32_t master_burst_piece_1(uint32_t pc) { PIECE_BODY(piece_1, master_burst_piece_1, PIECE_TURNED, PIECE_NEG_FIRST, ) }
uint32_t master_burst_piece_2(uint32_t pc) {
    PIECE_BODY(piece_2, master_burst_piece_2, PIECE_DIRECT, PIECE_NEG_FIRST, PIECE_DIRECT_NB)
}
uint32_t master_burst_piece_3(uint32_t pc) { PIECE_BODY(piece_3, master_burst_piece_3, PIECE_TURNED, , PIECE_TURNED_NB) }
#undef PIECE_BODY
#undef PIECE_PATH_LONG
#undef PIECE_DIRECT
#undef PIECE_NEG_FIRST
#undef PIECE_DIRECT_NB
#undef PIECE_TURNED
#undef PIECE_TURNED_NB

uint32_t master_view_list_104810(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B6AE)
    QV_AT(0x02B6AE) qv_tst_at<uint16_t>(rt, 0x104800); /*~ tst.w $104800 */
    QV_AT(0x02B6B4) QV_BCC(qv_cond(c, QV_CC_NE), 0x02B6B4, 0x02B6BA); /*~ bne.w $2B6BA */
    QV_AT(0x02B6B8) QV_RTS(0x02B6B8); // rts
    QV_AT(0x02B6BA) qv_subi_at<uint16_t>(rt, 1, 0x104800); /*~ subq.w #1,$104800 */
    QV_AT(0x02B6C0) SET_A(2, 0x104810); /*~ lea $104810,a2 */
    QV_AT(0x02B6C6) SET_A(3, qv_rd<uint32_t>(rt, 0x100824)); /*~ movea.l $100824,a3 */
    QV_AT(0x02B6CC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x104802)); /*~ move.w $104802,d0 */
    QV_AT(0x02B6D2) SET_A(4, 0x02B8EE); /*~ lea $2B8EE,a4 */
    QV_AT(0x02B6D8) SET_A(4, A(4) + qv_sx16(DW(0))); /*~ adda.w d0,a4 */
    QV_AT(0x02B6DA) SET_DW(7, qv_move<uint16_t>(c, 0x7)); /*~ move.w #7,d7 */
    // step: a piece: its model word and the next frame of its path
    QV_AT(0x02B6DE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)))); SET_A(4, A(4) + 2); /*~ move.w (a4)+,d1 */
    QV_AT(0x02B6E0) SET_A(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2)))); /*~ movea.l (a2),a0 */
    QV_AT(0x02B6E2) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,d4 */
    QV_AT(0x02B6E4) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,d2 */
    QV_AT(0x02B6E6) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,d3 */
    QV_AT(0x02B6E8) qv_wr<uint32_t>(rt, A(2), qv_move<uint32_t>(c, A(0))); /*~ move.l a0,(a2) */
    QV_AT(0x02B6EA) qv_tst<uint16_t>(c, DW(3)); /*~ tst.w d3 */
    QV_AT(0x02B6EC) QV_BCC(qv_cond(c, QV_CC_MI), 0x02B6EC, 0x02B74C); /*~ bmi.w $2B74C */
    QV_AT(0x02B6F0) QV_BCC(qv_cond(c, QV_CC_NE), 0x02B6F0, 0x02B714); /*~ bne.w $2B714 */
    // step: height 0: the spin rate moves toward 0 by 128
    QV_AT(0x02B6F4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10))); /*~ move.w 10(a2),d0 */
    QV_AT(0x02B6F8) QV_BCC(qv_cond(c, QV_CC_MI), 0x02B6F8, 0x02B708); /*~ bmi.w $2B708 */
    QV_AT(0x02B6FC) SET_DW(0, qv_sub<uint16_t>(c, 128, DW(0))); /*~ subi.w #128,d0 */
    QV_AT(0x02B700) QV_BCC(qv_cond(c, QV_CC_PL), 0x02B700, 0x02B710); /*~ bpl.w $2B710 */
    QV_AT(0x02B704) SET_DW(0, qv_clr<uint16_t>(c)); /*~ clr.w d0 */
    QV_AT(0x02B706) QV_GOTO(0x02B706, 0x02B710); /*~ bra.s $2B710 */
    QV_AT(0x02B708) SET_DW(0, qv_add<uint16_t>(c, 128, DW(0))); /*~ addi.w #128,d0 */
    QV_AT(0x02B70C) QV_BCC(qv_cond(c, QV_CC_MI), 0x02B70C, 0x02B710); /*~ bmi.s $2B710 */
    QV_AT(0x02B70E) SET_DW(0, qv_clr<uint16_t>(c)); /*~ clr.w d0 */
    QV_AT(0x02B710) qv_wr<uint16_t>(rt, A(2) + 10, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,10(a2) */
    // step: the entry: its head, the position of the direction's routine, the spin;
    // the spin turns whether or not the entry is written: each run of its writes
    // asks for the room left of the entry (list_room.h)
    QV_AT(0x02B714) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x02B71E)
                    qv_move_postinc<uint16_t>(rt, 3, 1); /*~ move.w #1,(a3)+ */
    QV_AT(0x02B718) qv_move_postinc<uint16_t>(rt, 3, DW(1)); /*~ move.w d1,(a3)+ */
    QV_AT(0x02B71A) qv_move_postinc<uint16_t>(rt, 3, 0); /*~ move.w #0,(a3)+ */
    QV_AT(0x02B71E) SET_A(0, 0x02B762); /*~ lea $2B762,a0 */
    QV_AT(0x02B724) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101A90)); /*~ move.w $101A90,d0 */
    QV_AT(0x02B72A) SET_A(0, qv_table_long(rt, A(0), D(0))); /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02B72E) QV_JSR_IND(0x02B72E, 0x02B730, A(0)); // jsr (a0)
    QV_AT(0x02B730) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10))); /*~ move.w 10(a2),d0 */
    QV_AT(0x02B734) qv_wr<uint16_t>(rt, A(2) + 12, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(2) + 12))); /*~ add.w d0,12(a2) */
    QV_AT(0x02B738) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 12))); /*~ move.w 12(a2),d0 */
    QV_AT(0x02B73C) QV_JSR(0x02B73C, 0x02B742, 0x02A220); /*~ jsr $2A220 */
    QV_AT(0x02B742) QV_LIST_ROOM(3, master_list_room::ENTRY_13 - 12, 0x02B74C)
                    qv_move_postinc<uint32_t>(rt, 3, D(0)); /*~ move.l d0,(a3)+ */
    QV_AT(0x02B744) qv_move_postinc<uint32_t>(rt, 3, D(0)); /*~ move.l d0,(a3)+ */
    QV_AT(0x02B746) qv_move_postinc<uint32_t>(rt, 3, D(0)); /*~ move.l d0,(a3)+ */
    QV_AT(0x02B748) qv_move_postinc<uint16_t>(rt, 3, 4); /*~ move.w #4,(a3)+ */
    QV_AT(0x02B74C) SET_A(2, A(2) + 16); /*~ adda.l #16,a2 */
    QV_AT(0x02B752) QV_DBCC(QV_CC_F, 7, 0x02B752, 0x02B6DE); /*~ dbra d7,$2B6DE */
    QV_AT(0x02B756) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF)); /*~ move.w #-1,(a3) */
    QV_AT(0x02B75A) qv_wr<uint32_t>(rt, 0x100824, qv_move<uint32_t>(c, A(3))); /*~ move.l a3,$100824 */
    QV_AT(0x02B760) QV_RTS(0x02B760); // rts
    QV_END(master_view_list_104810)
}

namespace {

// The position pieces: x term and z term registers per direction; the
// members 0 and 12 negate D2 first (their NEG case). The member of
// direction 0 begins with the ROM table 0x02B762 of the four routines,
// whose words run as code into its entry (its ROWS cases). The three words
// finish the entry the list began at A3 and ask for the rest of its room.
struct pos_desc {
    uint32_t e;
    uint32_t n;        // 2 with the negation of D2, else 0
    int xr, zr;
};
constexpr pos_desc pos_0{0x02B772, 2, 4, 2};
constexpr pos_desc pos_8{0x02B79C, 0, 4, 2};
constexpr pos_desc pos_4{0x02B7C4, 0, 2, 4};
constexpr pos_desc pos_12{0x02B7EC, 2, 2, 4};

#define POS_NEG                                                                  \
    QV_ATL(E + 0x00, l00) SET_DW(2, qv_neg<uint16_t>(c, DW(2))); /*~ neg.w d2 */
#define POS_ROWS QV_ROM_AT(0x02B762) QV_ROM_AT(0x02B766) QV_ROM_AT(0x02B76A) QV_ROM_AT(0x02B76E)
#define POS_BODY(K, SELF, ROWS, NEG)                                                                                              \
    constexpr uint32_t E = K.e, N = K.n;                                                                                          \
    QV_BEGIN(qvm_rt, E)                                                                                                           \
    ROWS                                                                                                                          \
    NEG                                                                                                                           \
    /* step: X = 2 (x + x term - camera x) */                                                                                     \
    QV_ATL(E + 0x00 + N, l02) SET_DW(K.xr, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 4), DW(K.xr))); /*~ add.w 4(a2),xr */   \
    QV_ATL(E + 0x04 + N, l06) SET_DW(K.xr, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B06), DW(K.xr))); /*~ sub.w $100B06,xr */ \
    QV_ATL(E + 0x0A + N, l0C) SET_DW(K.xr, qv_add<uint16_t>(c, DW(K.xr), DW(K.xr))); /*~ add.w xr,xr */                           \
    QV_ATL(E + 0x0C + N, l0E) QV_LIST_ROOML(3, master_list_room::ENTRY_13 - 6, l28) qv_move_postinc<uint16_t>(rt, 3, DW(K.xr)); /*~ move.w xr,(a3)+ */                                  \
    /* step: Y = height + camera y */                                                                                             \
    QV_ATL(E + 0x0E + N, l10) SET_DW(3, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B08), DW(3))); /*~ add.w $100B08,d3 */       \
    QV_ATL(E + 0x14 + N, l16) qv_move_postinc<uint16_t>(rt, 3, DW(3)); /*~ move.w d3,(a3)+ */                                     \
    /* step: Z = 2 (camera z - (z + z term)) */                                                                                   \
    QV_ATL(E + 0x16 + N, l18) SET_DW(K.zr, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 6), DW(K.zr))); /*~ add.w 6(a2),zr */   \
    QV_ATL(E + 0x1A + N, l1C) SET_DW(K.zr, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B0A), DW(K.zr))); /*~ sub.w $100B0A,zr */ \
    QV_ATL(E + 0x20 + N, l22) SET_DW(K.zr, qv_neg<uint16_t>(c, DW(K.zr))); /*~ neg.w zr */                                        \
    QV_ATL(E + 0x22 + N, l24) SET_DW(K.zr, qv_add<uint16_t>(c, DW(K.zr), DW(K.zr))); /*~ add.w zr,zr */                           \
    QV_ATL(E + 0x24 + N, l26) qv_move_postinc<uint16_t>(rt, 3, DW(K.zr)); /*~ move.w zr,(a3)+ */                                  \
    QV_ATL(E + 0x26 + N, l28) QV_RTS(E + 0x26 + N); /* rts */                                                                   \
    QV_END(SELF)

}  // namespace

uint32_t master_list_104810_pos_0(uint32_t pc) { POS_BODY(pos_0, master_list_104810_pos_0, POS_ROWS, POS_NEG) }
uint32_t master_list_104810_pos_8(uint32_t pc) { POS_BODY(pos_8, master_list_104810_pos_8, , ) }
uint32_t master_list_104810_pos_4(uint32_t pc) { POS_BODY(pos_4, master_list_104810_pos_4, , ) }
uint32_t master_list_104810_pos_12(uint32_t pc) { POS_BODY(pos_12, master_list_104810_pos_12, , POS_NEG) }
#undef POS_BODY
#undef POS_NEG
#undef POS_ROWS

namespace {

const uint32_t view_bursts4_cases[] = {
    0x02ADEE, 0x02ADF2, 0x02ADF8, 0x02ADFA, 0x02ADFC, 0x02AE00, 0x02AE02, 0x02AE06,
    0x02AE0A, 0x02AE0E, 0x02AE12, 0x02AE14, 0x02AE16, 0x02AE1C, 0x02AE20, 0x02AE26,
    0x02AE2C, 0x02AE30, 0x02AE32, 0x02AE38, 0x02AE3E, 0x02AE40, 0x02AE42, 0x02AE46,
    0x02AE48, 0x02AE4C, 0x02AE4E, 0x02AE50, 0x02AE54, 0x02AE56, 0x02AE58, 0x02AE5E,
    0x02AE62, 0x02AE64, 0x02AE6A, 0x02AE6C, 0x02AE6E, 0x02AE72, 0x02AE74, 0x02AE7A,
    0x02AE7E, 0x02AE80, 0x02AE86, 0x02AE88, 0x02AE8A, 0x02AE8C, 0x02AE90, 0x02AE94,
    0x02AE96, 0x02AE98, 0x02AE9A, 0x02AE9E, 0x02AEA0, 0x02AEA4, 0x02AEA8, 0x02AEAC,
    0x02AEB0, 0x02AEB2, 0x02AEB6, 0x02AEB8, 0x02AEBA, 0x02AEBC, 0x02AEC0, 0x02AEC2,
    0x02AEC4, 0x02AEC8, 0x02AECA, 0x02AECC, 0x02AED0, 0x02AED4, 0x02AED8, 0x02AEDC,
    0x02AEE0, 0x02AEE4, 0x02AEE8, 0x02AEEC, 0x02AEF2, 0x02AEF6, 0x02AEFA,
};
const uint32_t view_bursts2_cases[] = {
    0x02B26E, 0x02B272, 0x02B278, 0x02B27A, 0x02B27C, 0x02B280, 0x02B282, 0x02B286,
    0x02B28A, 0x02B28E, 0x02B292, 0x02B294, 0x02B296, 0x02B29C, 0x02B2A0, 0x02B2A6,
    0x02B2AC, 0x02B2B0, 0x02B2B2, 0x02B2B8, 0x02B2BA, 0x02B2BE, 0x02B2C0, 0x02B2C2,
    0x02B2C6, 0x02B2C8, 0x02B2CA, 0x02B2D0, 0x02B2D4, 0x02B2D6, 0x02B2DC, 0x02B2DE,
    0x02B2E0, 0x02B2E4, 0x02B2E6, 0x02B2EC, 0x02B2F0, 0x02B2F2, 0x02B2F8, 0x02B2FA,
    0x02B2FC, 0x02B2FE, 0x02B302, 0x02B306, 0x02B308, 0x02B30A, 0x02B30C, 0x02B310,
    0x02B312, 0x02B316, 0x02B31A, 0x02B31E, 0x02B322, 0x02B324, 0x02B328, 0x02B32A,
    0x02B32C, 0x02B32E, 0x02B332, 0x02B334, 0x02B336, 0x02B33A, 0x02B33C, 0x02B33E,
    0x02B342, 0x02B346, 0x02B34A, 0x02B34E, 0x02B352, 0x02B356, 0x02B35A, 0x02B35E,
    0x02B364, 0x02B368, 0x02B36C,
};
const uint32_t effects_clear_cases[] = {
    0x02B0D4, 0x02B0DA, 0x02B0E0, 0x02B0E4, 0x02B0EA, 0x02B0F0, 0x02B0F6, 0x02B0FC,
    0x02B102, 0x02B108, 0x02B10E, 0x02B114, 0x02B11A, 0x02B120, 0x02B126, 0x02B12C,
    0x02B132, 0x02B138, 0x02B13E, 0x02B144, 0x02B14A, 0x02B150, 0x02B156, 0x02B15C,
    0x02B162, 0x02B168, 0x02B16E, 0x02B174,
};
const uint32_t view_list_103840_cases[] = {
    0x02B176, 0x02B17C, 0x02B182, 0x02B188, 0x02B18E, 0x02B190, 0x02B194, 0x02B198,
    0x02B19C, 0x02B1A0, 0x02B1A2, 0x02B1A8, 0x02B1AE, 0x02B1B2, 0x02B1B8, 0x02B1BC,
    0x02B1BE, 0x02B1C2, 0x02B1C4, 0x02B1C8, 0x02B1CA, 0x02B1D0, 0x02B1D2, 0x02B1D4,
    0x02B1D8, 0x02B1DC, 0x02B1E2, 0x02B1E4, 0x02B1E6, 0x02B1E8, 0x02B1EA, 0x02B1EE,
    0x02B1F0, 0x02B1F2, 0x02B1F8, 0x02B1FA, 0x02B1FE, 0x02B200, 0x02B204, 0x02B206,
    0x02B208, 0x02B20A, 0x02B20C, 0x02B210, 0x02B212, 0x02B216, 0x02B21A, 0x02B21E,
    0x02B222, 0x02B226, 0x02B228, 0x02B22C, 0x02B22E, 0x02B232, 0x02B236, 0x02B23C,
};
const uint32_t view_bursts2b_cases[] = {
    0x02B3C6, 0x02B3CA, 0x02B3D0, 0x02B3D2, 0x02B3D6, 0x02B3DC, 0x02B3E0, 0x02B3E2,
    0x02B3E6, 0x02B3EA, 0x02B3EE, 0x02B3F0, 0x02B3F2, 0x02B3F6, 0x02B3F8, 0x02B3FC,
    0x02B400, 0x02B404, 0x02B408, 0x02B40C, 0x02B40E, 0x02B414, 0x02B418, 0x02B41E,
    0x02B424, 0x02B428, 0x02B42A, 0x02B430, 0x02B432, 0x02B436, 0x02B43A, 0x02B43C,
    0x02B440, 0x02B442, 0x02B444, 0x02B448, 0x02B44A, 0x02B450, 0x02B452, 0x02B458,
    0x02B45C, 0x02B45E, 0x02B464, 0x02B46A, 0x02B46E, 0x02B470, 0x02B476, 0x02B478,
    0x02B47A, 0x02B480, 0x02B486, 0x02B48A, 0x02B48E, 0x02B492, 0x02B494, 0x02B496,
    0x02B49A, 0x02B49C, 0x02B4A0, 0x02B4A4, 0x02B4A8, 0x02B4AC, 0x02B4B0, 0x02B4B4,
    0x02B4B6, 0x02B4BA, 0x02B4BC, 0x02B4BE, 0x02B4C4, 0x02B4C8, 0x02B4CA, 0x02B4CE,
    0x02B4D2, 0x02B4D6, 0x02B4DC, 0x02B4E0,
};
const uint32_t burst_piece_0_cases[] = {
    0x02B4E2, 0x02B4E4, 0x02B4E8, 0x02B4EA, 0x02B4EE, 0x02B4F0, 0x02B4F6, 0x02B4F8,
    0x02B4FA, 0x02B500, 0x02B502, 0x02B504, 0x02B50A, 0x02B50C, 0x02B50E, 0x02B510,
    0x02B512, 0x02B516,
};
const uint32_t burst_piece_1_cases[] = {
    0x02B518, 0x02B51A, 0x02B51E, 0x02B520, 0x02B524, 0x02B526, 0x02B528, 0x02B52E,
    0x02B534, 0x02B536, 0x02B53C, 0x02B542, 0x02B544, 0x02B54A, 0x02B550, 0x02B556,
    0x02B55C, 0x02B562, 0x02B564, 0x02B566, 0x02B568, 0x02B56C,
};
const uint32_t burst_piece_2_cases[] = {
    0x02B56E, 0x02B570, 0x02B574, 0x02B576, 0x02B57A, 0x02B57C, 0x02B57E, 0x02B584,
    0x02B586, 0x02B588, 0x02B58E, 0x02B590, 0x02B592, 0x02B594, 0x02B59A, 0x02B59C,
    0x02B59E, 0x02B5A0, 0x02B5A2, 0x02B5A6,
};
const uint32_t burst_piece_3_cases[] = {
    0x02B5A8, 0x02B5AA, 0x02B5AE, 0x02B5B0, 0x02B5B4, 0x02B5B6, 0x02B5BC, 0x02B5C2,
    0x02B5C4, 0x02B5CA, 0x02B5D0, 0x02B5D2, 0x02B5D4, 0x02B5DA, 0x02B5E0, 0x02B5E6,
    0x02B5EC, 0x02B5F2, 0x02B5F4, 0x02B5F6, 0x02B5F8, 0x02B5FC,
};
const uint32_t view_list_104810_cases[] = {
    0x02B6AE, 0x02B6B4, 0x02B6B8, 0x02B6BA, 0x02B6C0, 0x02B6C6, 0x02B6CC, 0x02B6D2,
    0x02B6D8, 0x02B6DA, 0x02B6DE, 0x02B6E0, 0x02B6E2, 0x02B6E4, 0x02B6E6, 0x02B6E8,
    0x02B6EA, 0x02B6EC, 0x02B6F0, 0x02B6F4, 0x02B6F8, 0x02B6FC, 0x02B700, 0x02B704,
    0x02B706, 0x02B708, 0x02B70C, 0x02B70E, 0x02B710, 0x02B714, 0x02B718, 0x02B71A,
    0x02B71E, 0x02B724, 0x02B72A, 0x02B72E, 0x02B730, 0x02B734, 0x02B738, 0x02B73C,
    0x02B742, 0x02B744, 0x02B746, 0x02B748, 0x02B74C, 0x02B752, 0x02B756, 0x02B75A,
    0x02B760,
};
const uint32_t list_104810_pos_0_cases[] = {
    0x02B762, 0x02B766, 0x02B76A, 0x02B76E, 0x02B772, 0x02B774, 0x02B778, 0x02B77E,
    0x02B780, 0x02B782, 0x02B788, 0x02B78A, 0x02B78E, 0x02B794, 0x02B796, 0x02B798,
    0x02B79A,
};
const uint32_t list_104810_pos_8_cases[] = {
    0x02B79C, 0x02B7A0, 0x02B7A6, 0x02B7A8, 0x02B7AA, 0x02B7B0, 0x02B7B2, 0x02B7B6,
    0x02B7BC, 0x02B7BE, 0x02B7C0, 0x02B7C2,
};
const uint32_t list_104810_pos_4_cases[] = {
    0x02B7C4, 0x02B7C8, 0x02B7CE, 0x02B7D0, 0x02B7D2, 0x02B7D8, 0x02B7DA, 0x02B7DE,
    0x02B7E4, 0x02B7E6, 0x02B7E8, 0x02B7EA,
};
const uint32_t list_104810_pos_12_cases[] = {
    0x02B7EC, 0x02B7EE, 0x02B7F2, 0x02B7F8, 0x02B7FA, 0x02B7FC, 0x02B802, 0x02B804,
    0x02B808, 0x02B80E, 0x02B810, 0x02B812, 0x02B814,
};

template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvm_rt, rows, I>(name);
}

}  // namespace

extern const qv_fn_desc master_bursts_fns[] = {
    {"master_view_bursts4", 0x02ADEE, 0x02AEFA, 79, master_view_bursts4, view_bursts4_cases, std::size(view_bursts4_cases)},
    {"master_view_bursts2", 0x02B26E, 0x02B36C, 75, master_view_bursts2, view_bursts2_cases, std::size(view_bursts2_cases)},
    {"master_effects_clear", 0x02B0D4, 0x02B174, 28, master_effects_clear, effects_clear_cases, std::size(effects_clear_cases)},
    {"master_view_list_103840", 0x02B176, 0x02B23C, 56, master_view_list_103840, view_list_103840_cases, std::size(view_list_103840_cases)},
    {"master_view_bursts2b", 0x02B3C6, 0x02B4E0, 76, master_view_bursts2b, view_bursts2b_cases, std::size(view_bursts2b_cases)},
    {"master_burst_piece_0", 0x02B4E2, 0x02B516, 18, master_burst_piece_0, burst_piece_0_cases, std::size(burst_piece_0_cases)},
    {"master_burst_piece_1", 0x02B518, 0x02B56C, 22, master_burst_piece_1, burst_piece_1_cases, std::size(burst_piece_1_cases)},
    {"master_burst_piece_2", 0x02B56E, 0x02B5A6, 20, master_burst_piece_2, burst_piece_2_cases, std::size(burst_piece_2_cases)},
    {"master_burst_piece_3", 0x02B5A8, 0x02B5FC, 22, master_burst_piece_3, burst_piece_3_cases, std::size(burst_piece_3_cases)},
    {"master_view_list_104810", 0x02B6AE, 0x02B760, 49, master_view_list_104810, view_list_104810_cases, std::size(view_list_104810_cases)},
    {"master_list_104810_pos_0", 0x02B772, 0x02B79A, 17, master_list_104810_pos_0, list_104810_pos_0_cases, std::size(list_104810_pos_0_cases)},
    {"master_list_104810_pos_8", 0x02B79C, 0x02B7C2, 12, master_list_104810_pos_8, list_104810_pos_8_cases, std::size(list_104810_pos_8_cases)},
    {"master_list_104810_pos_4", 0x02B7C4, 0x02B7EA, 12, master_list_104810_pos_4, list_104810_pos_4_cases, std::size(list_104810_pos_4_cases)},
    {"master_list_104810_pos_12", 0x02B7EC, 0x02B814, 13, master_list_104810_pos_12, list_104810_pos_12_cases, std::size(list_104810_pos_12_cases)},
    row<0>("master_list_b_cap_words"),
    row<1>("master_table_2b094"),
    row<2>("master_burst_piece_table"),
};
extern const uint32_t master_bursts_fns_n = std::size(master_bursts_fns);
