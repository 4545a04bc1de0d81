// The bout-end steps of plays b and d, reached through their ROM tables by
// the bout result: the steps that choose the next state (jumped to, so their
// rts ends the play state's frame), the closing seconds' view pull-back, the
// cues of the sub-state table, lone rts entries, and the two presets of the
// intro fly-arounds.
//
// master_bout_end_plus1_b/_d end in a branch to their neighbour's rts
// (0x00DC6C, 0x00FBBE), which the dispatcher serves.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routines' known addresses and instruction counts.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/screens/test_page_kit.h"

namespace {

constexpr uint32_t state_word = 0x100900;
constexpr uint32_t state_timer = 0x100922;

}  // namespace

#define MOVEW(A, V) qv_move_at<uint16_t>(rt, (A), uint16_t(V))

// step routines: move.w #T,$100922.l / addq.w #N,$100900.l / [addq.w #1,$901D20.l] /
// then rts or bra.w to the neighbour's rts
uint32_t master_bout_end_plus1_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00DC06)
    QV_AT(0x00DC06) MOVEW(state_timer, 120);   /*~ move.w #120,$100922.l */
    QV_AT(0x00DC0E) qv_addi_at<uint16_t>(rt, 1, state_word);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00DC14) qv_addi_at<uint16_t>(rt, 1, 0x901D20);   /*~ addq.w #1,$901D20.l */
    QV_AT(0x00DC1A) QV_JMP(0x00DC1A, 0x00DC6C);   /*~ bra.w $DC6C */
    QV_END(master_bout_end_plus1_b)
}

uint32_t master_bout_end_plus3_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00DC5E)
    QV_AT(0x00DC5E) MOVEW(state_timer, 180);   /*~ move.w #180,$100922.l */
    QV_AT(0x00DC66) qv_addi_at<uint16_t>(rt, 3, state_word);   /*~ addq.w #3,$100900.l */
    QV_AT(0x00DC6C) QV_RTS(0x00DC6C);   // rts
    QV_END(master_bout_end_plus3_b)
}

uint32_t master_bout_end_plus1_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00FB5C)
    QV_AT(0x00FB5C) MOVEW(state_timer, 120);   /*~ move.w #120,$100922.l */
    QV_AT(0x00FB64) qv_addi_at<uint16_t>(rt, 1, state_word);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00FB6A) QV_JMP(0x00FB6A, 0x00FBBE);   /*~ bra.w $FBBE */
    QV_END(master_bout_end_plus1_d)
}

uint32_t master_bout_end_plus3_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00FBB0)
    QV_AT(0x00FBB0) MOVEW(state_timer, 180);   /*~ move.w #180,$100922.l */
    QV_AT(0x00FBB8) qv_addi_at<uint16_t>(rt, 3, state_word);   /*~ addq.w #3,$100900.l */
    QV_AT(0x00FBBE) QV_RTS(0x00FBBE);   // rts
    QV_END(master_bout_end_plus3_d)
}

// Cues of sub-state 0: one request at timer 80, the command and a request at 60.
uint32_t master_bout_end_cues(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00DC8E)
    QV_AT(0x00DC8E) qv_cmpi_at<uint16_t>(rt, 80, state_timer);   /*~ cmpi.w #80,$100922.l */
    QV_AT(0x00DC96) QV_BCC(qv_cond(c, QV_CC_NE), 0x00DC96, 0x00DCA2);   /*~ bne.s at60 */
    QV_AT(0x00DC98) qv_move_at<uint32_t>(rt, 0xA00420, 0x00400082u);   /*~ move.l #$00400082,$A00420.l */
    QV_AT(0x00DCA2) qv_cmpi_at<uint16_t>(rt, 60, state_timer);   /*~ cmpi.w #60,$100922.l */
    QV_AT(0x00DCAA) QV_BCC(qv_cond(c, QV_CC_NE), 0x00DCAA, 0x00DCC8);   /*~ bne.w done */
    QV_AT(0x00DCAE) MOVEW(0x900002, 8);   /*~ move.w #8,$900002.l */
    QV_AT(0x00DCB6) MOVEW(0x901D74, 1);   /*~ move.w #1,$901D74.l */
    QV_AT(0x00DCBE) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00220040u);   /*~ move.l #$00220040,$A0043C.l */
    QV_AT(0x00DCC8) QV_RTS(0x00DCC8);   // rts
    QV_END(master_bout_end_cues)
}

// The closing seconds' view pull-back of plays b and d; one body over the
// pull-back count word and the saved view mode.
struct master_bout_view_desc {
    uint32_t base;
    uint32_t count;   // frames of the pull-back left
    uint32_t mode;    // the saved view mode word
};
inline constexpr master_bout_view_desc bout_view_b{0x00DD9E, 0x10C428, 0x10C41E};
inline constexpr master_bout_view_desc bout_view_d{0x00FC54, 0x10C446, 0x10C448};

// (every form chosen to fit the routines' span and count)
template <const master_bout_view_desc& K>
uint32_t master_bout_end_view(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.base)
    QV_ATL(K.base + 0, l0) qv_tst_at<uint16_t>(rt, 0x100960);   /*~ tst.w $100960.l */
    QV_ATL(K.base + 6, l6) QV_BCCL(qv_cond(c, QV_CC_EQ), K.base + 6, K.base + 140, l140);   /*~ beq.w +140 */
    QV_ATL(K.base + 10, l10) qv_cmpi_at<uint16_t>(rt, 120, state_timer);   /*~ cmpi.w #120,$100922.l */
    QV_ATL(K.base + 18, l18) QV_BCCL(qv_cond(c, QV_CC_NE), K.base + 18, K.base + 50, l50);   /*~ bne.w +50 */
    QV_ATL(K.base + 22, l22) MOVEW(0x900F8C, 1);   /*~ move.w #1,$900F8C.l */
    QV_ATL(K.base + 30, l30) qv_cmpi_at<uint16_t>(rt, 0x15, 0x901900);   /*~ cmpi.w #$15,$901900.l */
    QV_ATL(K.base + 38, l38) QV_BCCL(qv_cond(c, QV_CC_CC), K.base + 38, K.base + 50, l50);   /*~ bcc.s +50 */
    QV_ATL(K.base + 40, l40) qv_move_at<uint32_t>(rt, 0xA00420, 0x001E0040u);   /*~ move.l #$001E0040,$A00420.l */
    QV_ATL(K.base + 50, l50) qv_tst_at<uint16_t>(rt, K.count);   /*~ tst.w <count>.l */
    QV_ATL(K.base + 56, l56) QV_BCCL(qv_cond(c, QV_CC_EQ), K.base + 56, K.base + 132, l132);   /*~ beq.w +132 */
    QV_ATL(K.base + 60, l60) qv_subi_at<uint16_t>(rt, 1, K.count);   /*~ subq.w #1,<count>.l */
    QV_ATL(K.base + 66, l66) MOVEW(0x901F08, 1);   /*~ move.w #1,$901F08.l */
    QV_ATL(K.base + 74, l74) qv_tst_at<uint16_t>(rt, K.mode);   /*~ tst.w <mode>.l */
    QV_ATL(K.base + 80, l80) QV_BCCL(qv_cond(c, QV_CC_EQ), K.base + 80, K.base + 108, l108);   /*~ beq.s +108 */
    QV_ATL(K.base + 82, l82) qv_addi_at<uint16_t>(rt, 16, 0x901E80);   /*~ addi.w #16,$901E80.l */
    QV_ATL(K.base + 90, l90) qv_addi_at<uint16_t>(rt, 8, 0x901E82);   /*~ addi.w #8,$901E82.l */
    QV_ATL(K.base + 98, l98) qv_addi_at<uint16_t>(rt, 48, 0x901E84);   /*~ addi.w #48,$901E84.l */
    QV_ATL(K.base + 106, l106) QV_GOTOL(K.base + 106, K.base + 132, l132);   /*~ bra.s +132 */
    QV_ATL(K.base + 108, l108) qv_addi_at<uint16_t>(rt, 20, 0x901E80);   /*~ addi.w #20,$901E80.l */
    QV_ATL(K.base + 116, l116) qv_addi_at<uint16_t>(rt, 14, 0x901E82);   /*~ addi.w #14,$901E82.l */
    QV_ATL(K.base + 124, l124) qv_addi_at<uint16_t>(rt, 62, 0x901E84);   /*~ addi.w #62,$901E84.l */
    QV_ATL(K.base + 132, l132) qv_subi_at<uint16_t>(rt, 218, 0x100970);   /*~ subi.w #218,$100970.l */
    QV_ATL(K.base + 140, l140) QV_RTS(K.base + 140);   // rts
    QV_END((master_bout_end_view<K>))
}

// The intro presets: sixteen move.w #v,<abs>.l (forms chosen) and rts.
struct master_intro_desc {
    uint32_t base;
    uint32_t angle;   // then the two radii in the next two words
};
inline constexpr master_intro_desc intro_a{0x00CECA, 0x10C414};
inline constexpr master_intro_desc intro_b{0x00EC50, 0x10C43A};

template <const master_intro_desc& K>
uint32_t master_intro_setup(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.base)
    QV_ATL(K.base + 0, l0) MOVEW(0x900000, 3);   /*~ move.w #3,$900000.l */
    QV_ATL(K.base + 8, l8) MOVEW(0x900002, 4);   /*~ move.w #4,$900002.l */
    QV_ATL(K.base + 16, l16) MOVEW(state_timer, 360);   /*~ move.w #$168,$100922.l */
    QV_ATL(K.base + 24, l24) MOVEW(0x100100, 0x4000);   /*~ move.w #$4000,$100100.l */
    QV_ATL(K.base + 32, l32) MOVEW(0x100102, 0x8900);   /*~ move.w #$8900,$100102.l */
    QV_ATL(K.base + 40, l40) MOVEW(0x100104, 0xFFB5);   /*~ move.w #$FFB5,$100104.l */
    QV_ATL(K.base + 48, l48) MOVEW(0x100106, 0);   /*~ move.w #0,$100106.l */
    QV_ATL(K.base + 56, l56) MOVEW(0x100108, 0);   /*~ move.w #0,$100108.l */
    QV_ATL(K.base + 64, l64) MOVEW(0x10010A, 0);   /*~ move.w #0,$10010A.l */
    QV_ATL(K.base + 72, l72) MOVEW(K.angle, 0);   /*~ move.w #0,<angle>.l */
    QV_ATL(K.base + 80, l80) MOVEW(K.angle + 2, 0x2770);   /*~ move.w #$2770,<angle+2>.l */
    QV_ATL(K.base + 88, l88) MOVEW(K.angle + 4, 0x0780);   /*~ move.w #$780,<angle+4>.l */
    QV_ATL(K.base + 96, l96) MOVEW(0x100BC2, 0xEB2E);   /*~ move.w #$EB2E,$100BC2.l */
    QV_ATL(K.base + 104, l104) MOVEW(0x100BC8, 0xE100);   /*~ move.w #$E100,$100BC8.l */
    QV_ATL(K.base + 112, l112) MOVEW(0x100B00, 0xE100);   /*~ move.w #$E100,$100B00.l */
    QV_ATL(K.base + 120, l120) MOVEW(0x100BCA, 0);   /*~ move.w #0,$100BCA.l */
    QV_ATL(K.base + 128, l128) QV_RTS(K.base + 128);   // rts
    QV_END((master_intro_setup<K>))
}

namespace {

template <uint32_t B, int... N>
inline constexpr uint32_t offsets_cases[] = {(B + N)...};
#define VIEW_CASES(B) offsets_cases<B, 0, 6, 10, 18, 22, 30, 38, 40, 50, 56, 60, 66, 74, 80, 82, 90, 98, 106, 108, 116, 124, 132, 140>
#define INTRO_CASES(B) offsets_cases<B, 0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128>

const uint32_t plus1_b_cases[] = {0x00DC06, 0x00DC0E, 0x00DC14, 0x00DC1A};
const uint32_t plus3_b_cases[] = {0x00DC5E, 0x00DC66, 0x00DC6C};
const uint32_t plus1_d_cases[] = {0x00FB5C, 0x00FB64, 0x00FB6A};
const uint32_t plus3_d_cases[] = {0x00FBB0, 0x00FBB8, 0x00FBBE};
const uint32_t cues_cases[] = {0x00DC8E, 0x00DC96, 0x00DC98, 0x00DCA2, 0x00DCAA,
                               0x00DCAE, 0x00DCB6, 0x00DCBE, 0x00DCC8};

}  // namespace

#define BOUT_DESC(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc master_bout_end_fns[] = {
    BOUT_DESC("master_intro_setup_a", 0x00CECA, 0x00CF4A, 17, master_intro_setup<intro_a>, INTRO_CASES(0x00CECA)),
    BOUT_DESC("master_bout_end_plus1_b", 0x00DC06, 0x00DC1A, 4, master_bout_end_plus1_b, plus1_b_cases),
    BOUT_DESC("master_bout_end_plus3_b", 0x00DC5E, 0x00DC6C, 3, master_bout_end_plus3_b, plus3_b_cases),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_dc6e", 0x00DC6E),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_dc70", 0x00DC70),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_dc72", 0x00DC72),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_dc74", 0x00DC74),
    BOUT_DESC("master_bout_end_cues", 0x00DC8E, 0x00DCC8, 9, master_bout_end_cues, cues_cases),
    BOUT_DESC("master_bout_end_view_b", 0x00DD9E, 0x00DE2A, 23, master_bout_end_view<bout_view_b>, VIEW_CASES(0x00DD9E)),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_de2c", 0x00DE2C),
    MASTER_TEST_LONE_RTS("master_lone_rts_e94c", 0x00E94C),
    BOUT_DESC("master_intro_setup_b", 0x00EC50, 0x00ECD0, 17, master_intro_setup<intro_b>, INTRO_CASES(0x00EC50)),
    BOUT_DESC("master_bout_end_plus1_d", 0x00FB5C, 0x00FB6A, 3, master_bout_end_plus1_d, plus1_d_cases),
    BOUT_DESC("master_bout_end_plus3_d", 0x00FBB0, 0x00FBBE, 3, master_bout_end_plus3_d, plus3_d_cases),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_fbc0", 0x00FBC0),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_fbc2", 0x00FBC2),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_fbc4", 0x00FBC4),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_fbc6", 0x00FBC6),
    BOUT_DESC("master_bout_end_view_d", 0x00FC54, 0x00FCE0, 23, master_bout_end_view<bout_view_d>, VIEW_CASES(0x00FC54)),
    MASTER_TEST_LONE_RTS("master_bout_end_rts_fce2", 0x00FCE2),
};
extern const uint32_t master_bout_end_fns_n = std::size(master_bout_end_fns);
