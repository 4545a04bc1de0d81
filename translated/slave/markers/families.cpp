// The marker families: a group of sprites around one projected point (a view
// slot), one per slot. Each slot stands at a view-space offset from the point
// (a ROM offset table, the first slot on the last entry) and plays a shape
// animation while its countdown runs through the draw window (46 or 28
// values before 0); every countdown falls by one each frame, drawn or not,
// and wraps as a plain word. The sprite's size follows the depth (a zoom word
// from numerator N = k x 1280 over the depth, clamped below L) or is fixed,
// and its attribute comes from depth bands or is 0x30.
//
// Nine families share one skeleton: a per-frame routine walks the slots and
// calls five parts of its own (offset, projection, depth attribute, zoom,
// sprite), and a start routine loads the countdowns from ROM. The zoom
// part's off path stores the long -1 over the zoom word and the word after
// it; in five families it has no rts and runs on into the sprite part, which
// draws the slot once more from its last position and frame.
//
// The parts leave D7 and A1 alone, which the per-frame loop relies on. Sprite
// entries go straight into the sprite list, without the shake offsets.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t PERSPECTIVE = 0x01C18A;
constexpr uint32_t LIST_ENTRY = 0x109000;
constexpr uint32_t STYLE_902012 = 0x902012, SIZE_107602 = 0x107602;

enum fam_size : uint8_t { SIZE_ZOOM, SIZE_SLOT8, SIZE_IMM };

struct fam_desc {
    uint32_t frame, project, attr, zoom, sprite, offset, init;
    uint32_t view;                                   // x; y at +2, depth at +4
    uint32_t sx, sy, attr_word, zoom_long, off_x, off_y, slot0;
    uint32_t stride;
    uint16_t last;                                   // slots - 1
    uint16_t window;                                 // T: drawn while 0 .. T - 1
    uint32_t offsets, starts, mode_word;
    uint8_t k;                                       // N = k x 1280
    uint16_t limit;                                  // L: clamped to L - 1
    fam_size size;
    uint16_t size_imm;                               // SIZE_IMM: width and height
    bool attr_from_word;                             // else 0x30
};

constexpr fam_desc f82{0x0171EE, 0x017266, 0x0172BC, 0x017312, 0x017356, 0x0173B2, 0x0171B4, 0x107000,
                       0x10EE82, 0x10EE84, 0x10EE86, 0x10EE88, 0x10EF1A, 0x10EF1C, 0x10EE8A, 8, 7, 46,
                       0x017406, 0x0173E6, 0x900F82, 32, 128, SIZE_ZOOM, 0, true};
constexpr fam_desc f84{0x0174A6, 0x017510, 0x017566, 0x0175BC, 0x017600, 0x01765C, 0x017480, 0x107000,
                       0x10EF1E, 0x10EF20, 0x10EF22, 0x10EF24, 0x10EF2E, 0x10EF30, 0x10EF26, 8, 0, 46,
                       0x01767C, 0x01767A, 0x900F84, 96, 383, SIZE_ZOOM, 0, true};
constexpr fam_desc f90{0x017768, 0x0177D2, 0x017828, 0x01787E, 0x0178C0, 0x017916, 0x017742, 0x107000,
                       0x10F03E, 0x10F040, 0x10F042, 0x10F044, 0x10F246, 0x10F248, 0x10F046, 16, 31, 46,
                       0x01797C, 0x01793C, 0x900F90, 10, 40, SIZE_SLOT8, 0, false};
constexpr fam_desc f92{0x017AD0, 0x017B3A, 0x017B90, 0x017BE6, 0x017C28, 0x017C7E, 0x017AAA, 0x107000,
                       0x10F24A, 0x10F24C, 0x10F24E, 0x10F250, 0x10F252, 0x10F254, 0x10F256, 8, 127, 46,
                       0x017D9C, 0x017C9C, 0x900F92, 32, 128, SIZE_IMM, 96, false};
constexpr fam_desc f94{0x017FF0, 0x01805A, 0x0180B0, 0x018106, 0x01815C, 0x0181CC, 0x017FCA, 0x107000,
                       0x10F656, 0x10F658, 0x10F65A, 0x10F65C, 0x10F666, 0x10F668, 0x10F65E, 8, 0, 46,
                       0x0181EC, 0x0181EA, 0x900F94, 90, 360, SIZE_ZOOM, 0, false};
constexpr fam_desc f86{0x0182B0, 0x01831A, 0x018370, 0x0183C6, 0x018408, 0x01845E, 0x01828A, 0x107050,
                       0x10F776, 0x10F778, 0x10F77A, 0x10F77C, 0x10F786, 0x10F788, 0x10F77E, 8, 0, 46,
                       0x01847E, 0x01847C, 0x900F86, 90, 360, SIZE_IMM, 300, false};
constexpr fam_desc f88{0x0184D6, 0x018540, 0x018596, 0x0185EC, 0x01862E, 0x018684, 0x0184B0, 0x107050,
                       0x10F78A, 0x10F78C, 0x10F78E, 0x10F790, 0x10F812, 0x10F814, 0x10F792, 8, 15, 46,
                       0x0186C2, 0x0186A2, 0x900F88, 32, 128, SIZE_IMM, 200, false};
constexpr fam_desc f8a{0x018796, 0x018800, 0x018856, 0x0188B0, 0x0188F2, 0x018948, 0x018770, 0x107050,
                       0x10F816, 0x10F818, 0x10F81A, 0x10F81C, 0x10FA1E, 0x10FA20, 0x10F81E, 16, 31, 46,
                       0x0189AE, 0x01896E, 0x900F8A, 10, 40, SIZE_SLOT8, 0, false};
constexpr fam_desc b18{0x018B18, 0x018B82, 0x018BD8, 0x018C26, 0x018C6A, 0x018CC2, 0x018ADC, 0x107000,
                       0x10FA22, 0x10FA24, 0x10FA26, 0x10FA28, 0x10FA2A, 0x10FA2C, 0x10FA2E, 10, 47, 28,
                       0x018D56, 0x018CF6, 0, 32, 128, SIZE_ZOOM, 0, true};
constexpr uint32_t B18_SIZES = 0x018E16, B18_CLEAR_WORDS = 246;

// The word at (An)+ (An advanced by 2).
inline uint16_t fam_postinc_word(qv_rt& rt, int an) {
    uint32_t a = qv_a(*rt.cpu, an);
    qv_set_a(*rt.cpu, an, a + 2);
    return qv_rd<uint16_t>(rt, a);
}
// move.w (An)+,disp(a0,d6.w)
inline void fam_copy_indexed(qv_rt& rt, int an, int8_t disp) {
    qv_cpu& c = *rt.cpu;
    uint16_t v = fam_postinc_word(rt, an);
    qv_wr<uint16_t>(rt, qv_ea_idx(qv_a(c, 0), disp, qv_d(c, 6), true), qv_move<uint16_t>(c, v));
}
// A sprite's width and height word: the zoom word, slot +8 (A1) or a constant.
template <const fam_desc& F>
uint16_t fam_size_word(qv_rt& rt) {
    if constexpr (F.size == SIZE_ZOOM) return qv_rd<uint16_t>(rt, F.zoom_long);
    else if constexpr (F.size == SIZE_SLOT8) return qv_rd<uint16_t>(rt, qv_a(*rt.cpu, 1) + 8);
    else return F.size_imm;
}
// A sprite's attribute: the attribute word or 0x30.
template <const fam_desc& F>
uint16_t fam_attr_word(qv_rt& rt) {
    if constexpr (F.attr_from_word) return qv_rd<uint16_t>(rt, F.attr_word);
    else return 0x30;
}

}  // namespace

// ---- per-frame routines ------------------------------------------------------

// The slot loop from L (A1 = first slot, D7 = slots - 1): a slot whose
// countdown is 0 .. T - 1 is offset, projected, given its attribute and zoom,
// stamped with its screen position and frame, and drawn; every countdown then
// falls by one.
#define SLAVE_FAMILY_LOOP(L, F) \
    QV_ATL(L + 0x00, p00) qv_cmp<uint16_t>(c, F.window, qv_rd<uint16_t>(rt, A(1)));       /* cmpi.w #<window>,(a1) */ \
    QV_ATL(L + 0x04, p04) QV_BCCL(qv_cond(c, QV_CC_PL), L + 0x04, L + 0x52, p52);         /*~ bpl.w <next> */ \
    QV_ATL(L + 0x08, p08) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)));                 /* tst.w (a1) */ \
    QV_ATL(L + 0x0A, p0a) QV_BCCL(qv_cond(c, QV_CC_MI), L + 0x0A, L + 0x52, p52);         /*~ bmi.w <next> */ \
    QV_ATL(L + 0x0E, p0e) QV_JSR(L + 0x0E, L + 0x12, F.offset);                           /*~ bsr.w <offset> */ \
    QV_ATL(L + 0x12, p12) QV_JSR(L + 0x12, L + 0x16, F.project);                          /*~ bsr.w <project> */ \
    QV_ATL(L + 0x16, p16) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                          /* cmpi.l #-1,d0 */ \
    QV_ATL(L + 0x1C, p1c) QV_BCCL(qv_cond(c, QV_CC_EQ), L + 0x1C, L + 0x52, p52);         /*~ beq.w <next> */ \
    QV_ATL(L + 0x20, p20) QV_JSR(L + 0x20, L + 0x24, F.attr);                             /*~ bsr.w <attr> */ \
    QV_ATL(L + 0x24, p24) QV_JSR(L + 0x24, L + 0x28, F.zoom);                             /*~ bsr.w <zoom> */ \
    QV_ATL(L + 0x28, p28) qv_cmpi_at<uint32_t>(rt, 0xFFFFFFFFu, F.zoom_long);             /* cmpi.l #-1,<zoom>.l */ \
    QV_ATL(L + 0x32, p32) QV_BCCL(qv_cond(c, QV_CC_EQ), L + 0x32, L + 0x52, p52);         /*~ beq.w <next> */ \
    QV_ATL(L + 0x36, p36) qv_wr<uint16_t>(rt, A(1) + 2, qv_load_at<uint16_t>(rt, F.sx));  /*~ move.w <x>.l,2(a1) */ \
    QV_ATL(L + 0x3E, p3e) qv_wr<uint16_t>(rt, A(1) + 4, qv_load_at<uint16_t>(rt, F.sy));  /*~ move.w <y>.l,4(a1) */ \
    QV_ATL(L + 0x46, p46) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));     /*~ move.w (a1),d0 */ \
    QV_ATL(L + 0x48, p48) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                       /* lsr.w #1,d0 */ \
    QV_ATL(L + 0x4A, p4a) qv_wr<uint16_t>(rt, A(1) + 6, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,6(a1) */ \
    QV_ATL(L + 0x4E, p4e) QV_JSR(L + 0x4E, L + 0x52, F.sprite);                           /*~ bsr.w <sprite> */ \
    QV_ATL(L + 0x52, p52) qv_wr<uint16_t>(rt, A(1), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(1))));   /* subq.w #1,(a1) */ \
    QV_ATL(L + 0x54, p54) SET_A(1, A(1) + F.stride);                                      /*~ adda.l #<stride>,a1 */ \
    QV_ATL(L + 0x5A, p5a) QV_DBCCL(QV_CC_F, 7, L + 0x5A, L + 0x00, p00);                  /* dbf d7,<loop> */ \
    QV_ATL(L + 0x5E, p5e) QV_RTS(L + 0x5E);                                               /* rts */

// slave_markers_f82: 8 slots, or 18 while the shared word 0x902012 is
// non-zero (27 instructions).
uint32_t slave_markers_f82(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0171EE)
    QV_AT(0x0171EE) SET_A(1, f82.slot0);                                   /*~ lea $10EE8A.l,a1 */
    QV_AT(0x0171F4) SET_DW(7, qv_move<uint16_t>(c, 7));                    /*~ move.w #7,d7 */
    QV_AT(0x0171F8) qv_tst_at<uint16_t>(rt, STYLE_902012);                 // tst.w $902012.l
    QV_AT(0x0171FE) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x0171FE, 0x017206, p00);      /*~ beq.w $17206 */
    QV_AT(0x017202) SET_DW(7, qv_move<uint16_t>(c, 17));                   /*~ move.w #17,d7 */
    SLAVE_FAMILY_LOOP(0x017206, f82)
    QV_END(slave_markers_f82)
}

// The other per-frame routines: A1 = first slot, D7 = slots - 1 (24
// instructions).
template <const fam_desc& F>
uint32_t slave_markers(uint32_t pc) {
    constexpr uint32_t E = F.frame;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, h00) SET_A(1, F.slot0);                          /*~ lea <slot0>.l,a1 */
    QV_ATL(E + 0x06, h06) SET_DW(7, qv_move<uint16_t>(c, F.last));    /*~ move.w #<slots-1>,d7 */
    SLAVE_FAMILY_LOOP(E + 0x0A, F)
    QV_END((slave_markers<F>))
}

#undef SLAVE_FAMILY_LOOP

// ---- projection ------------------------------------------------------------------

// The view slot plus the offsets through the perspective divide; y scaled by
// about 4/3 (the high word of y x 0x15554); on screen the position + (512,
// 264) is stored (17 instructions).
template <const fam_desc& F>
uint32_t slave_markers_project(uint32_t pc) {
    constexpr uint32_t B = F.project;
    QV_BEGIN(qvs_rt, B)
    QV_ATL(B + 0x00, j00) SET_DW(0, qv_load_at<uint16_t>(rt, F.view));                           /*~ move.w <view x>.l,d0 */
    QV_ATL(B + 0x06, j06) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, F.off_x), DW(0)));     /*~ add.w <offset x>.l,d0 */
    QV_ATL(B + 0x0C, j0c) SET_DW(1, qv_load_at<uint16_t>(rt, F.view + 2));                       /*~ move.w <view y>.l,d1 */
    QV_ATL(B + 0x12, j12) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, F.off_y), DW(1)));     /*~ add.w <offset y>.l,d1 */
    QV_ATL(B + 0x18, j18) SET_DW(2, qv_load_at<uint16_t>(rt, F.view + 4));                       /*~ move.w <view depth>.l,d2 */
    QV_ATL(B + 0x1E, j1e) QV_JSR(B + 0x1E, B + 0x24, PERSPECTIVE);                               /*~ jsr $1C18A.l */
    QV_ATL(B + 0x24, j24) SET_D(1, qv_muls(c, 0x5555, DW(1)));                                   // muls.w #$5555,d1
    QV_ATL(B + 0x28, j28) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                             // add.l d1,d1
    QV_ATL(B + 0x2A, j2a) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                             // add.l d1,d1
    QV_ATL(B + 0x2C, j2c) SET_D(1, qv_swap(c, D(1)));                                            // swap d1
    QV_ATL(B + 0x2E, j2e) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                                 // cmpi.l #-1,d0
    QV_ATL(B + 0x34, j34) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x34, B + 0x54, j54);                /*~ beq.w <rts> */
    QV_ATL(B + 0x38, j38) qv_wr<uint16_t>(rt, F.sx, qv_move<uint16_t>(c, DW(0)));                /*~ move.w d0,<x>.l */
    QV_ATL(B + 0x3E, j3e) qv_addi_at<uint16_t>(rt, 512, F.sx);                                   // addi.w #512,<x>.l
    QV_ATL(B + 0x46, j46) qv_wr<uint16_t>(rt, F.sy, qv_move<uint16_t>(c, DW(1)));                /*~ move.w d1,<y>.l */
    QV_ATL(B + 0x4C, j4c) qv_addi_at<uint16_t>(rt, 264, F.sy);                                   // addi.w #264,<y>.l
    QV_ATL(B + 0x54, j54) QV_RTS(B + 0x54);                                                      // rts
    QV_END((slave_markers_project<F>))
}

// ---- depth attribute ------------------------------------------------------------

// The depth as an unsigned long and its compare with 0x2000, from B.
#define SLAVE_ATTR_DEPTH(B, F, BAND) \
    QV_ATL(B + 0x00, t00) SET_DW(3, qv_load_at<uint16_t>(rt, F.view + 4));          /*~ move.w <view depth>.l,d3 */ \
    QV_ATL(B + 0x06, t06) SET_D(3, qv_and<uint32_t>(c, 0xFFFF, D(3)));              /*~ andi.l #$FFFF,d3 */ \
    QV_ATL(B + 0x0C, t0c) qv_cmp<uint16_t>(c, 0x2000, DW(3));                       /* cmpi.w #$2000,d3 */ \
    QV_ATL(B + 0x10, t10) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x10, BAND, band);      /*~ bmi.w <band> */

// The band's end from B: the attribute word = D3, minus 1, 48 when that is
// negative, & 0xFF.
#define SLAVE_ATTR_STORE(B, F) \
    QV_ATL(B + 0x00, s00) qv_wr<uint16_t>(rt, F.attr_word, qv_move<uint16_t>(c, DW(3)));   /*~ move.w d3,<attr>.l */ \
    QV_ATL(B + 0x06, s06) qv_subi_at<uint16_t>(rt, 1, F.attr_word);                        /* subq.w #1,<attr>.l */ \
    QV_ATL(B + 0x0C, s0c) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x0C, B + 0x18, s18);          /*~ bpl.w +12 */ \
    QV_ATL(B + 0x10, s10) qv_move_at<uint16_t>(rt, F.attr_word, 0x30);                     /*~ move.w #$30,<attr>.l */ \
    QV_ATL(B + 0x18, s18) qv_andi_at<uint16_t>(rt, 0xFF, F.attr_word);                     /*~ andi.w #$FF,<attr>.l */ \
    QV_ATL(B + 0x20, s20) QV_RTS(B + 0x20);                                                /* rts */

// Depth from 0x2000 to 0x9FFF: 7; else ((d - 64) / 512) & 7, minus 1, 48 when
// negative (18 instructions).
template <const fam_desc& F>
uint32_t slave_markers_attr(uint32_t pc) {
    constexpr uint32_t B = F.attr;
    QV_BEGIN(qvs_rt, B)
    QV_ATL(B + 0x00, a00) SET_D(3, qv_moveq(c, 0));                                        /*~ moveq #0,d3 */
    SLAVE_ATTR_DEPTH(B + 0x02, F, B + 0x26)
    QV_ATL(B + 0x16, a16) SET_DW(3, qv_move<uint16_t>(c, 7));                              /*~ move.w #7,d3 */
    QV_ATL(B + 0x1A, a1a) SET_DW(3, qv_and<uint16_t>(c, 15, DW(3)));                       /*~ andi.w #15,d3 */
    QV_ATL(B + 0x1E, a1e) qv_wr<uint16_t>(rt, F.attr_word, qv_move<uint16_t>(c, DW(3)));   /*~ move.w d3,<attr>.l */
    QV_ATL(B + 0x24, a24) QV_RTS(B + 0x24);                                                // rts
    QV_ATL(B + 0x26, band) SET_DW(3, qv_sub<uint16_t>(c, 64, DW(3)));                      /*~ subi.w #64,d3 */
    QV_ATL(B + 0x2A, a2a) qv_divu(rt, 3, 512);                                             // divu.w #512,d3
    QV_ATL(B + 0x2E, a2e) SET_D(3, qv_and<uint32_t>(c, 7, D(3)));                          /*~ andi.l #7,d3 */
    SLAVE_ATTR_STORE(B + 0x34, F)
    QV_END((slave_markers_attr<F>))
}

// slave_markers_f8a_attr: the band divides by 1024 first, then takes 64 from
// the quotient word alone and divides the whole long by 512, which overflows
// when the remainder is 512 or more (19 instructions).
uint32_t slave_markers_f8a_attr(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018856)
    QV_AT(0x018856) SET_D(3, qv_moveq(c, 0));                                        /*~ moveq #0,d3 */
    SLAVE_ATTR_DEPTH(0x018858, f8a, 0x01887C)
    QV_AT(0x01886C) SET_DW(3, qv_move<uint16_t>(c, 7));                              /*~ move.w #7,d3 */
    QV_AT(0x018870) SET_DW(3, qv_and<uint16_t>(c, 15, DW(3)));                       /*~ andi.w #15,d3 */
    QV_AT(0x018874) qv_wr<uint16_t>(rt, f8a.attr_word, qv_move<uint16_t>(c, DW(3)));  /*~ move.w d3,$10F81A.l */
    QV_AT(0x01887A) QV_RTS(0x01887A);                                                // rts
    QV_ATL(0x01887C, band) qv_divu(rt, 3, 1024);                                     // divu.w #1024,d3
    QV_AT(0x018880) SET_DW(3, qv_sub<uint16_t>(c, 64, DW(3)));                       /*~ subi.w #64,d3 */
    QV_AT(0x018884) qv_divu(rt, 3, 512);                                             // divu.w #512,d3
    QV_AT(0x018888) SET_D(3, qv_and<uint32_t>(c, 7, D(3)));                          /*~ andi.l #7,d3 */
    SLAVE_ATTR_STORE(0x01888E, f8a)
    QV_END(slave_markers_f8a_attr)
}

// slave_markers_18b18_attr: 8 - 1 = 7 from 0x2000 up; else (d / 1024) & 7,
// minus 1, & 0xFF, so depths below 1024 give 0xFF (15 instructions).
uint32_t slave_markers_18b18_attr(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018BD8)
    SLAVE_ATTR_DEPTH(0x018BD8, b18, 0x018C06)
    QV_AT(0x018BEC) SET_DW(3, qv_move<uint16_t>(c, 8));                              /*~ move.w #8,d3 */
    QV_AT(0x018BF0) qv_wr<uint16_t>(rt, b18.attr_word, qv_move<uint16_t>(c, DW(3)));  /*~ move.w d3,$10FA26.l */
    QV_AT(0x018BF6) qv_subi_at<uint16_t>(rt, 1, b18.attr_word);                      /*~ subq.w #1,$10FA26.l */
    QV_AT(0x018BFC) qv_andi_at<uint16_t>(rt, 0xFF, b18.attr_word);                   /*~ andi.w #$FF,$10FA26.l */
    QV_AT(0x018C04) QV_RTS(0x018C04);                                                // rts
    QV_ATL(0x018C06, band) qv_divu(rt, 3, 1024);                                     // divu.w #1024,d3
    QV_AT(0x018C0A) SET_D(3, qv_and<uint32_t>(c, 7, D(3)));                          /*~ andi.l #7,d3 */
    QV_AT(0x018C10) qv_wr<uint16_t>(rt, b18.attr_word, qv_move<uint16_t>(c, DW(3)));  /*~ move.w d3,$10FA26.l */
    QV_AT(0x018C16) qv_subi_at<uint16_t>(rt, 1, b18.attr_word);                      /*~ subq.w #1,$10FA26.l */
    QV_AT(0x018C1C) qv_andi_at<uint16_t>(rt, 0xFF, b18.attr_word);                   /*~ andi.w #$FF,$10FA26.l */
    QV_AT(0x018C24) QV_RTS(0x018C24);                                                // rts
    QV_END(slave_markers_18b18_attr)
}

#undef SLAVE_ATTR_DEPTH
#undef SLAVE_ATTR_STORE

// ---- zoom --------------------------------------------------------------------------

// From B: a depth of 0 or with bit 15 set, or a quotient N / depth with bit
// 15 set, goes to the off path at OFF; else the quotient is in D2.
#define SLAVE_ZOOM_QUOTIENT(B, F, OFF) \
    QV_ATL(B + 0x00, z00) SET_DW(2, qv_load_at<uint16_t>(rt, F.view + 4));             /*~ move.w <view depth>.l,d2 */ \
    QV_ATL(B + 0x06, z06) qv_tst<uint16_t>(c, DW(2));                                  /* tst.w d2 */ \
    QV_ATL(B + 0x08, z08) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x08, OFF, off);           /*~ beq.w <off> */ \
    QV_ATL(B + 0x0C, z0c) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x0C, OFF, off);           /*~ bmi.w <off> */ \
    QV_ATL(B + 0x10, z10) SET_D(2, qv_and<uint32_t>(c, 0xFFFF, D(2)));                 /*~ andi.l #$FFFF,d2 */ \
    QV_ATL(B + 0x16, z16) SET_D(3, qv_moveq(c, F.k));                                  /* moveq #<k>,d3 */ \
    QV_ATL(B + 0x18, z18) SET_D(3, qv_mulu(c, 1280, DW(3)));                           /* mulu.w #1280,d3 */ \
    QV_ATL(B + 0x1C, z1c) qv_divu(rt, 3, DW(2));                                       /* divu.w d2,d3 */ \
    QV_ATL(B + 0x1E, z1e) SET_DW(2, qv_move<uint16_t>(c, DW(3)));                      /* move.w d3,d2 */ \
    QV_ATL(B + 0x20, z20) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x20, OFF, off);           /*~ bmi.w <off> */

// The clamp below L and the store, from B.
#define SLAVE_ZOOM_CLAMP_STORE(B, F) \
    QV_ATL(B + 0x00, c00) qv_cmp<uint16_t>(c, F.limit, DW(2));                         /* cmpi.w #<L>,d2 */ \
    QV_ATL(B + 0x04, c04) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x04, B + 0x0C, c0c);      /*~ bmi.w <store> */ \
    QV_ATL(B + 0x08, c08) SET_DW(2, qv_move<uint16_t>(c, uint16_t(F.limit - 1)));      /*~ move.w #<L-1>,d2 */ \
    QV_ATL(B + 0x0C, c0c) qv_wr<uint16_t>(rt, F.zoom_long, qv_move<uint16_t>(c, DW(2)));   /*~ move.w d2,<zoom>.l */ \
    QV_ATL(B + 0x12, c12) QV_RTS(B + 0x12);                                            /* rts */

// The off path: the long -1 over the zoom word and the word after it.
#define SLAVE_ZOOM_OFF(B, F) \
    QV_ATL(B, off) qv_move_at<uint32_t>(rt, F.zoom_long, 0xFFFFFFFFu);                 /*~ move.l #-1,<zoom>.l */

// The zoom with an rts after the off path (17 instructions).
template <const fam_desc& F>
uint32_t slave_markers_zoom(uint32_t pc) {
    constexpr uint32_t B = F.zoom;
    QV_BEGIN(qvs_rt, B)
    SLAVE_ZOOM_QUOTIENT(B, F, B + 0x38)
    SLAVE_ZOOM_CLAMP_STORE(B + 0x24, F)
    SLAVE_ZOOM_OFF(B + 0x38, F)
    QV_ATL(B + 0x42, r42) QV_RTS(B + 0x42);                                            // rts
    QV_END((slave_markers_zoom<F>))
}

// The zoom whose off path runs on into the sprite part after it (16
// instructions).
template <const fam_desc& F>
uint32_t slave_markers_zoom_on(uint32_t pc) {
    constexpr uint32_t B = F.zoom;
    static_assert(F.sprite == B + 0x42);
    QV_BEGIN(qvs_rt, B)
    SLAVE_ZOOM_QUOTIENT(B, F, B + 0x38)
    SLAVE_ZOOM_CLAMP_STORE(B + 0x24, F)
    SLAVE_ZOOM_OFF(B + 0x38, F)
    QV_FALL(F.sprite);
    QV_END((slave_markers_zoom_on<F>))
}

// slave_markers_f94_zoom: the first value clamped to 359, then 16 x (3q / 32)
// clamped to 383; the off path runs on into the sprite part (22
// instructions).
uint32_t slave_markers_f94_zoom(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018106)
    SLAVE_ZOOM_QUOTIENT(0x018106, f94, 0x018152)
    QV_AT(0x01812A) qv_cmp<uint16_t>(c, 360, DW(2));                                     /*~ cmpi.w #360,d2 */
    QV_AT(0x01812E) QV_BCC(qv_cond(c, QV_CC_MI), 0x01812E, 0x018136);                    /*~ bmi.w $18136 */
    QV_AT(0x018132) SET_DW(2, qv_move<uint16_t>(c, 359));                                /*~ move.w #359,d2 */
    QV_AT(0x018136) SET_D(2, qv_mulu(c, 0x1800, DW(2)));                                 // mulu.w #$1800,d2
    QV_AT(0x01813A) SET_D(2, qv_swap(c, D(2)));                                          // swap d2
    QV_AT(0x01813C) SET_DW(2, qv_lsl<uint16_t>(c, DW(2), 4));                            // lsl.w #4,d2
    QV_AT(0x01813E) qv_cmp<uint16_t>(c, 384, DW(2));                                     /*~ cmpi.w #384,d2 */
    QV_AT(0x018142) QV_BCC(qv_cond(c, QV_CC_MI), 0x018142, 0x01814A);                    /*~ bmi.w $1814A */
    QV_AT(0x018146) SET_DW(2, qv_move<uint16_t>(c, 383));                                /*~ move.w #383,d2 */
    QV_AT(0x01814A) qv_wr<uint16_t>(rt, f94.zoom_long, qv_move<uint16_t>(c, DW(2)));     /*~ move.w d2,$10F65C.l */
    QV_AT(0x018150) QV_RTS(0x018150);                                                    // rts
    SLAVE_ZOOM_OFF(0x018152, f94)
    QV_FALL(0x01815C);
    QV_END(slave_markers_f94_zoom)
}

#undef SLAVE_ZOOM_QUOTIENT
#undef SLAVE_ZOOM_CLAMP_STORE
#undef SLAVE_ZOOM_OFF

// ---- sprite ------------------------------------------------------------------------

// The slot's x, y, the list pointer and the frame, from B.
#define SLAVE_SPRITE_LOAD(B) \
    QV_ATL(B + 0x00, e00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));   /*~ move.w 2(a1),d0 */ \
    QV_ATL(B + 0x04, e04) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4)));   /*~ move.w 4(a1),d1 */ \
    QV_ATL(B + 0x08, e08) SET_A(0, qv_rd<uint32_t>(rt, LIST_ENTRY));                         /*~ movea.l $109000.l,a0 */ \
    QV_ATL(B + 0x0E, e0e) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 6)));   /*~ move.w 6(a1),d2 */

// Shape, 0, x, y from B.
#define SLAVE_SPRITE_HEAD(B) \
    QV_ATL(B + 0x00, h00) qv_move_postinc<uint16_t>(rt, 0, DW(2));                   /*~ move.w d2,(a0)+ */ \
    QV_ATL(B + 0x02, h02) qv_move_postinc<uint16_t>(rt, 0, 0);                       /*~ move.w #0,(a0)+ */ \
    QV_ATL(B + 0x06, h06) qv_move_postinc<uint16_t>(rt, 0, DW(0));                   /*~ move.w d0,(a0)+ */ \
    QV_ATL(B + 0x08, h08) qv_move_postinc<uint16_t>(rt, 0, DW(1));                   /*~ move.w d1,(a0)+ */

// The last word, then the entry pointer, the link word and the count, from B.
#define SLAVE_SPRITE_TAIL(B) \
    QV_ATL(B + 0x00, t00) qv_move_postinc<uint16_t>(rt, 0, 0);   /*~ move.w #0,(a0)+ */ \
    SLAVE_LINK_TAIL(B + 0x04, lt)                                 \
    QV_ATL(B + 0x22, t22) QV_RTS(B + 0x22);                       /* rts */

// The sprite of the slot at A1: shape 1025 - frame, width and height (the
// zoom word, slot +8 or a constant), attribute (the attribute word or 0x30)
// (21 instructions).
template <const fam_desc& F>
uint32_t slave_markers_sprite(uint32_t pc) {
    constexpr uint32_t B = F.sprite;
    constexpr uint32_t SZ = F.size == SIZE_ZOOM ? 6 : 4, AZ = F.attr_from_word ? 6 : 4;
    constexpr uint32_t W1 = B + 0x26, W2 = W1 + SZ, AT = W2 + SZ, TAIL = AT + AZ;
    QV_BEGIN(qvs_rt, B)
    SLAVE_SPRITE_LOAD(B)
    QV_ATL(B + 0x12, s12) SET_DW(2, qv_sub<uint16_t>(c, 22, DW(2)));       /*~ subi.w #22,d2 */
    QV_ATL(B + 0x16, s16) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));           /*~ neg.w d2 */
    QV_ATL(B + 0x18, s18) SET_DW(2, qv_add<uint16_t>(c, 1003, DW(2)));     /*~ addi.w #1003,d2 */
    SLAVE_SPRITE_HEAD(B + 0x1C)
    QV_ATL(W1, w1) qv_move_postinc<uint16_t>(rt, 0, fam_size_word<F>(rt));     /*~ move.w <zoom>.l/8(a1)/#<size>,(a0)+ */
    QV_ATL(W2, w2) qv_move_postinc<uint16_t>(rt, 0, fam_size_word<F>(rt));     /*~ move.w <zoom>.l/8(a1)/#<size>,(a0)+ */
    QV_ATL(AT, at) qv_move_postinc<uint16_t>(rt, 0, fam_attr_word<F>(rt));     /*~ move.w <attr>.l/#$30,(a0)+ */
    SLAVE_SPRITE_TAIL(TAIL)
    QV_END((slave_markers_sprite<F>))
}

// slave_markers_f94_sprite: 300 x 300 while the word 0x107602 is 0, else the
// zoom word twice; attribute 0x30 (26 instructions).
uint32_t slave_markers_f94_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01815C)
    SLAVE_SPRITE_LOAD(0x01815C)
    QV_AT(0x01816E) SET_DW(2, qv_sub<uint16_t>(c, 22, DW(2)));                          /*~ subi.w #22,d2 */
    QV_AT(0x018172) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                              /*~ neg.w d2 */
    QV_AT(0x018174) SET_DW(2, qv_add<uint16_t>(c, 1003, DW(2)));                        /*~ addi.w #1003,d2 */
    SLAVE_SPRITE_HEAD(0x018178)
    QV_AT(0x018182) qv_tst_at<uint16_t>(rt, SIZE_107602);                               // tst.w $107602.l
    QV_AT(0x018188) QV_BCC(qv_cond(c, QV_CC_NE), 0x018188, 0x018198);                   /*~ bne.w $18198 */
    QV_AT(0x01818C) qv_move_postinc<uint16_t>(rt, 0, 300);                              /*~ move.w #300,(a0)+ */
    QV_AT(0x018190) qv_move_postinc<uint16_t>(rt, 0, 300);                              /*~ move.w #300,(a0)+ */
    QV_AT(0x018194) QV_GOTO(0x018194, 0x0181A4);                                        /*~ bra.w $181A4 */
    QV_AT(0x018198) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, f94.zoom_long));   /*~ move.w $10F65C.l,(a0)+ */
    QV_AT(0x01819E) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, f94.zoom_long));   /*~ move.w $10F65C.l,(a0)+ */
    QV_AT(0x0181A4) qv_move_postinc<uint16_t>(rt, 0, 0x30);                             /*~ move.w #$30,(a0)+ */
    SLAVE_SPRITE_TAIL(0x0181A8)
    QV_END(slave_markers_f94_sprite)
}

// slave_markers_18b18_sprite: shape 13 - frame, the zoom word twice and the
// attribute word (20 instructions).
uint32_t slave_markers_18b18_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018C6A)
    SLAVE_SPRITE_LOAD(0x018C6A)
    QV_AT(0x018C7C) SET_DW(2, qv_sub<uint16_t>(c, 13, DW(2)));                          /*~ subi.w #13,d2 */
    QV_AT(0x018C80) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                              /*~ neg.w d2 */
    SLAVE_SPRITE_HEAD(0x018C82)
    QV_AT(0x018C8C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, b18.zoom_long));   /*~ move.w $10FA28.l,(a0)+ */
    QV_AT(0x018C92) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, b18.zoom_long));   /*~ move.w $10FA28.l,(a0)+ */
    QV_AT(0x018C98) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, b18.attr_word));   /*~ move.w $10FA26.l,(a0)+ */
    SLAVE_SPRITE_TAIL(0x018C9E)
    QV_END(slave_markers_18b18_sprite)
}

#undef SLAVE_SPRITE_LOAD
#undef SLAVE_SPRITE_HEAD
#undef SLAVE_SPRITE_TAIL

// ---- offsets -----------------------------------------------------------------------

// Entry D7 of the offset table (D7 x 4: {dx, dy}) into the offset words (8
// instructions).
template <const fam_desc& F>
uint32_t slave_markers_offset(uint32_t pc) {
    constexpr uint32_t B = F.offset;
    QV_BEGIN(qvs_rt, B)
    QV_ATL(B + 0x00, o00) SET_DW(6, qv_move<uint16_t>(c, DW(7)));                           /*~ move.w d7,d6 */
    QV_ATL(B + 0x02, o02) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                     /*~ add.w d6,d6 */
    QV_ATL(B + 0x04, o04) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                     /*~ add.w d6,d6 */
    QV_ATL(B + 0x06, o06) SET_A(0, F.offsets);                                              /*~ lea <offsets>(pc),a0 */
    QV_ATL(B + 0x0A, o0a)                                                                   // nop
    QV_ATL(B + 0x0C, o0c) qv_wr<uint16_t>(rt, F.off_x, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(6), true))));   /*~ move.w 0(a0,d6.w),<offset x>.l */
    QV_ATL(B + 0x14, o14) qv_wr<uint16_t>(rt, F.off_y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(6), true))));   /*~ move.w 2(a0,d6.w),<offset y>.l */
    QV_ATL(B + 0x1C, o1c) QV_RTS(B + 0x1C);                                                 // rts
    QV_END((slave_markers_offset<F>))
}

// Entry D7 x 8 ({dx, dy, size, -}); the size into slot +8 (10 instructions).
template <const fam_desc& F>
uint32_t slave_markers_offset8(uint32_t pc) {
    constexpr uint32_t B = F.offset;
    QV_BEGIN(qvs_rt, B)
    QV_ATL(B + 0x00, o00) SET_DW(6, qv_move<uint16_t>(c, DW(7)));                           /*~ move.w d7,d6 */
    QV_ATL(B + 0x02, o02) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                     /*~ add.w d6,d6 */
    QV_ATL(B + 0x04, o04) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                     /*~ add.w d6,d6 */
    QV_ATL(B + 0x06, o06) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                     /*~ add.w d6,d6 */
    QV_ATL(B + 0x08, o08) SET_A(0, F.offsets);                                              /*~ lea <offsets>(pc),a0 */
    QV_ATL(B + 0x0C, o0c)                                                                   // nop
    QV_ATL(B + 0x0E, o0e) qv_wr<uint16_t>(rt, F.off_x, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(6), true))));   /*~ move.w 0(a0,d6.w),<offset x>.l */
    QV_ATL(B + 0x16, o16) qv_wr<uint16_t>(rt, F.off_y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(6), true))));   /*~ move.w 2(a0,d6.w),<offset y>.l */
    QV_ATL(B + 0x1E, o1e) qv_wr<uint16_t>(rt, A(1) + 8, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(6), true))));  /*~ move.w 4(a0,d6.w),8(a1) */
    QV_ATL(B + 0x24, o24) QV_RTS(B + 0x24);                                                 // rts
    QV_END((slave_markers_offset8<F>))
}

// ---- start routines -------------------------------------------------------------

// The indexed copy from L: word (A0 + D6) = (A1)+, D6 += 8, D7 + 1 times;
// then the family word = 2.
#define SLAVE_INIT_INDEXED(L, WORD) \
    QV_ATL(L + 0x00, i00) fam_copy_indexed(rt, 1, 0);                                 /*~ move.w (a1)+,0(a0,d6.w) */ \
    QV_ATL(L + 0x04, i04) SET_DW(6, qv_add<uint16_t>(c, 8, DW(6)));                     /*~ addq.w #8,d6 */ \
    QV_ATL(L + 0x06, i06) QV_DBCCL(QV_CC_F, 7, L + 0x06, L + 0x00, i00);                /* dbf d7,<loop> */ \
    QV_ATL(L + 0x0A, i0a) qv_move_at<uint16_t>(rt, WORD, 2);                            /*~ move.w #2,<state>.l */ \
    QV_ATL(L + 0x12, i12) QV_RTS(L + 0x12);                                             /* rts */

// slave_markers_f82_init: 8 countdowns from 0x173E6, or 18 from 0x173D0
// while 0x902012 is non-zero (15 instructions).
uint32_t slave_markers_f82_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0171B4)
    QV_AT(0x0171B4) SET_A(0, f82.slot0);                                 /*~ lea $10EE8A.l,a0 */
    QV_AT(0x0171BA) SET_D(6, qv_moveq(c, 0));                            /*~ moveq #0,d6 */
    QV_AT(0x0171BC) SET_A(1, 0x0173E6);                                  /*~ lea $173E6(pc),a1 */
    QV_AT(0x0171C0)                                                      // nop
    QV_AT(0x0171C2) SET_DW(7, qv_move<uint16_t>(c, 7));                  /*~ move.w #7,d7 */
    QV_AT(0x0171C6) qv_tst_at<uint16_t>(rt, STYLE_902012);               // tst.w $902012.l
    QV_AT(0x0171CC) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x0171CC, 0x0171DA, i00);    /*~ beq.w $171DA */
    QV_AT(0x0171D0) SET_A(1, 0x0173D0);                                  /*~ lea $173D0(pc),a1 */
    QV_AT(0x0171D4)                                                      // nop
    QV_AT(0x0171D6) SET_DW(7, qv_move<uint16_t>(c, 17));                 /*~ move.w #17,d7 */
    SLAVE_INIT_INDEXED(0x0171DA, f82.mode_word)
    QV_END(slave_markers_f82_init)
}

// slave_markers_f84_init: one countdown from 0x1767A (10 instructions).
uint32_t slave_markers_f84_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x017480)
    QV_AT(0x017480) SET_A(0, f84.slot0);                                 /*~ lea $10EF26.l,a0 */
    QV_AT(0x017486) SET_A(1, f84.starts);                                /*~ lea $1767A(pc),a1 */
    QV_AT(0x01748A)                                                      // nop
    QV_AT(0x01748C) SET_D(6, qv_moveq(c, 0));                            /*~ moveq #0,d6 */
    QV_AT(0x01748E) SET_DW(7, qv_move<uint16_t>(c, 0));                  /*~ move.w #0,d7 */
    SLAVE_INIT_INDEXED(0x017492, f84.mode_word)
    QV_END(slave_markers_f84_init)
}

#undef SLAVE_INIT_INDEXED

// The stepping start routines: (A0) = (A1)+, A0 += stride, then the family
// word = 2 (9 instructions).
template <const fam_desc& F>
uint32_t slave_markers_init(uint32_t pc) {
    constexpr uint32_t B = F.init;
    QV_BEGIN(qvs_rt, B)
    QV_ATL(B + 0x00, n00) SET_A(0, F.slot0);                                    /*~ lea <slot0>.l,a0 */
    QV_ATL(B + 0x06, n06) SET_A(1, F.starts);                                   /*~ lea <starts>(pc),a1 */
    QV_ATL(B + 0x0A, n0a)                                                       // nop
    QV_ATL(B + 0x0C, n0c) SET_DW(7, qv_move<uint16_t>(c, F.last));              /*~ move.w #<slots-1>,d7 */
    QV_ATL(B + 0x10, n10) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, fam_postinc_word(rt, 1)));   /*~ move.w (a1)+,(a0) */
    QV_ATL(B + 0x12, n12) SET_A(0, A(0) + F.stride);                            /*~ adda.l #<stride>,a0 */
    QV_ATL(B + 0x18, n18) QV_DBCCL(QV_CC_F, 7, B + 0x18, B + 0x10, n10);        // dbf d7,<loop>
    QV_ATL(B + 0x1C, n1c) qv_move_at<uint16_t>(rt, F.mode_word, 2);             /*~ move.w #2,<state>.l */
    QV_ATL(B + 0x24, n24) QV_RTS(B + 0x24);                                     // rts
    QV_END((slave_markers_init<F>))
}

// slave_markers_18b18_init: clears the family's 246 words, then loads the 48
// countdowns and the 48 words at slot +8; no state word (16 instructions).
uint32_t slave_markers_18b18_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x018ADC)
    // step: clear the work words and the slots
    QV_AT(0x018ADC) SET_A(0, b18.sx);                                           /*~ lea $10FA22.l,a0 */
    QV_AT(0x018AE2) SET_DW(7, qv_move<uint16_t>(c, B18_CLEAR_WORDS - 1));       /*~ move.w #245,d7 */
    QV_AT(0x018AE6) qv_move_postinc<uint16_t>(rt, 0, 0);                        /*~ move.w #0,(a0)+ */
    QV_AT(0x018AEA) QV_DBCC(QV_CC_F, 7, 0x018AEA, 0x018AE6);                    /*~ dbf d7,$18AE6 */
    // step: the countdowns and the +8 words
    QV_AT(0x018AEE) SET_A(0, b18.slot0);                                        /*~ lea $10FA2E.l,a0 */
    QV_AT(0x018AF4) SET_A(1, b18.starts);                                       /*~ lea $18CF6(pc),a1 */
    QV_AT(0x018AF8)                                                             /*~ nop */
    QV_AT(0x018AFA) SET_A(2, B18_SIZES);                                        /*~ lea $18E16(pc),a2 */
    QV_AT(0x018AFE)                                                             /*~ nop */
    QV_AT(0x018B00) SET_D(6, qv_moveq(c, 0));                                   /*~ moveq #0,d6 */
    QV_AT(0x018B02) SET_DW(7, qv_move<uint16_t>(c, b18.last));                  /*~ move.w #47,d7 */
    QV_AT(0x018B06) fam_copy_indexed(rt, 1, 0);                                 /*~ move.w (a1)+,0(a0,d6.w) */
    QV_AT(0x018B0A) fam_copy_indexed(rt, 2, 8);                                 /*~ move.w (a2)+,8(a0,d6.w) */
    QV_AT(0x018B0E) SET_DW(6, qv_add<uint16_t>(c, 10, DW(6)));                  /*~ addi.w #10,d6 */
    QV_AT(0x018B12) QV_DBCC(QV_CC_F, 7, 0x018B12, 0x018B06);                    /*~ dbf d7,$18B06 */
    QV_AT(0x018B16) QV_RTS(0x018B16);                                           // rts
    QV_END(slave_markers_18b18_init)
}

// ---- case lists and descriptors ---------------------------------------------------

namespace {

template <size_t N>
constexpr std::array<uint32_t, N> at_base(uint32_t base, const std::array<uint32_t, N>& off) {
    std::array<uint32_t, N> a{};
    for (size_t i = 0; i < N; i++) a[i] = base + off[i];
    return a;
}
template <size_t N, size_t M>
constexpr std::array<uint32_t, N + M> joined(const std::array<uint32_t, N>& x, const std::array<uint32_t, M>& y) {
    std::array<uint32_t, N + M> a{};
    for (size_t i = 0; i < N; i++) a[i] = x[i];
    for (size_t i = 0; i < M; i++) a[N + i] = y[i];
    return a;
}

constexpr std::array<uint32_t, 22> LOOP_OFF{0x00, 0x04, 0x08, 0x0A, 0x0E, 0x12, 0x16, 0x1C, 0x20, 0x24, 0x28,
                                            0x32, 0x36, 0x3E, 0x46, 0x48, 0x4A, 0x4E, 0x52, 0x54, 0x5A, 0x5E};
constexpr std::array<uint32_t, 17> PROJECT_OFF{0x00, 0x06, 0x0C, 0x12, 0x18, 0x1E, 0x24, 0x28, 0x2A,
                                               0x2C, 0x2E, 0x34, 0x38, 0x3E, 0x46, 0x4C, 0x54};
constexpr std::array<uint32_t, 18> ATTR_OFF{0x00, 0x02, 0x08, 0x0E, 0x12, 0x16, 0x1A, 0x1E, 0x24,
                                            0x26, 0x2A, 0x2E, 0x34, 0x3A, 0x40, 0x44, 0x4C, 0x54};
constexpr std::array<uint32_t, 16> ZOOM_ON_OFF{0x00, 0x06, 0x08, 0x0C, 0x10, 0x16, 0x18, 0x1C,
                                               0x1E, 0x20, 0x24, 0x28, 0x2C, 0x30, 0x36, 0x38};
constexpr std::array<uint32_t, 8> OFFSET_OFF{0x00, 0x02, 0x04, 0x06, 0x0A, 0x0C, 0x14, 0x1C};
constexpr std::array<uint32_t, 10> OFFSET8_OFF{0x00, 0x02, 0x04, 0x06, 0x08, 0x0C, 0x0E, 0x16, 0x1E, 0x24};
constexpr std::array<uint32_t, 9> INIT_OFF{0x00, 0x06, 0x0A, 0x0C, 0x10, 0x12, 0x18, 0x1C, 0x24};
constexpr std::array<uint32_t, 11> SPRITE_HEAD_OFF{0x00, 0x04, 0x08, 0x0E, 0x12, 0x16, 0x18, 0x1C, 0x1E, 0x22, 0x24};
constexpr std::array<uint32_t, 7> SPRITE_TAIL_OFF{0x00, 0x04, 0x0A, 0x10, 0x16, 0x1C, 0x22};

template <const fam_desc& F>
constexpr auto frame_cases = joined(std::array<uint32_t, 2>{F.frame, F.frame + 6}, at_base(F.frame + 0x0A, LOOP_OFF));
constexpr auto f82_frame_cases = joined(std::array<uint32_t, 5>{0x0171EE, 0x0171F4, 0x0171F8, 0x0171FE, 0x017202},
                                        at_base(0x017206, LOOP_OFF));
template <const fam_desc& F>
constexpr auto project_cases = at_base(F.project, PROJECT_OFF);
template <const fam_desc& F>
constexpr auto attr_cases = at_base(F.attr, ATTR_OFF);
constexpr std::array<uint32_t, 19> f8a_attr_cases{0x018856, 0x018858, 0x01885E, 0x018864, 0x018868, 0x01886C, 0x018870,
                                                  0x018874, 0x01887A, 0x01887C, 0x018880, 0x018884, 0x018888, 0x01888E,
                                                  0x018894, 0x01889A, 0x01889E, 0x0188A6, 0x0188AE};
constexpr std::array<uint32_t, 15> b18_attr_cases{0x018BD8, 0x018BDE, 0x018BE4, 0x018BE8, 0x018BEC,
                                                  0x018BF0, 0x018BF6, 0x018BFC, 0x018C04, 0x018C06,
                                                  0x018C0A, 0x018C10, 0x018C16, 0x018C1C, 0x018C24};
template <const fam_desc& F>
constexpr auto zoom_on_cases = at_base(F.zoom, ZOOM_ON_OFF);
template <const fam_desc& F>
constexpr auto zoom_cases = joined(zoom_on_cases<F>, std::array<uint32_t, 1>{F.zoom + 0x42});
constexpr auto f94_zoom_cases =
    joined(at_base(0x018106, std::array<uint32_t, 10>{0x00, 0x06, 0x08, 0x0C, 0x10, 0x16, 0x18, 0x1C, 0x1E, 0x20}),
           std::array<uint32_t, 12>{0x01812A, 0x01812E, 0x018132, 0x018136, 0x01813A, 0x01813C, 0x01813E, 0x018142,
                                    0x018146, 0x01814A, 0x018150, 0x018152});
template <const fam_desc& F>
constexpr auto sprite_cases = [] {
    constexpr uint32_t SZ = F.size == SIZE_ZOOM ? 6 : 4, AZ = F.attr_from_word ? 6 : 4;
    constexpr uint32_t W1 = F.sprite + 0x26, W2 = W1 + SZ, AT = W2 + SZ, TAIL = AT + AZ;
    return joined(joined(at_base(F.sprite, SPRITE_HEAD_OFF), std::array<uint32_t, 3>{W1, W2, AT}),
                  at_base(TAIL, SPRITE_TAIL_OFF));
}();
constexpr auto f94_sprite_cases =
    joined(joined(at_base(0x01815C, SPRITE_HEAD_OFF),
                  std::array<uint32_t, 8>{0x018182, 0x018188, 0x01818C, 0x018190, 0x018194, 0x018198, 0x01819E,
                                          0x0181A4}),
           at_base(0x0181A8, SPRITE_TAIL_OFF));
constexpr auto b18_sprite_cases =
    joined(joined(at_base(0x018C6A, std::array<uint32_t, 10>{0x00, 0x04, 0x08, 0x0E, 0x12, 0x16, 0x18, 0x1A, 0x1E,
                                                            0x20}),
                  std::array<uint32_t, 3>{0x018C8C, 0x018C92, 0x018C98}),
           at_base(0x018C9E, SPRITE_TAIL_OFF));
template <const fam_desc& F>
constexpr auto offset_cases = at_base(F.offset, OFFSET_OFF);
template <const fam_desc& F>
constexpr auto offset8_cases = at_base(F.offset, OFFSET8_OFF);
template <const fam_desc& F>
constexpr auto init_cases = at_base(F.init, INIT_OFF);
constexpr std::array<uint32_t, 15> f82_init_cases{0x0171B4, 0x0171BA, 0x0171BC, 0x0171C0, 0x0171C2,
                                                  0x0171C6, 0x0171CC, 0x0171D0, 0x0171D4, 0x0171D6,
                                                  0x0171DA, 0x0171DE, 0x0171E0, 0x0171E4, 0x0171EC};
constexpr std::array<uint32_t, 10> f84_init_cases{0x017480, 0x017486, 0x01748A, 0x01748C, 0x01748E,
                                                  0x017492, 0x017496, 0x017498, 0x01749C, 0x0174A4};
constexpr std::array<uint32_t, 16> b18_init_cases{0x018ADC, 0x018AE2, 0x018AE6, 0x018AEA, 0x018AEE, 0x018AF4,
                                                  0x018AF8, 0x018AFA, 0x018AFE, 0x018B00, 0x018B02, 0x018B06,
                                                  0x018B0A, 0x018B0E, 0x018B12, 0x018B16};

#define SLAVE_FAM_FN(NAME, FN, CASES) \
    {NAME, CASES.front(), CASES.back(), uint32_t(CASES.size()), FN, CASES.data(), CASES.size()}

}  // namespace

extern const qv_fn_desc slave_marker_families_fns[] = {
    // slave_markers_f82
    SLAVE_FAM_FN("slave_markers_f82_init", slave_markers_f82_init, f82_init_cases),
    SLAVE_FAM_FN("slave_markers_f82", slave_markers_f82, f82_frame_cases),
    SLAVE_FAM_FN("slave_markers_f82_project", slave_markers_project<f82>, project_cases<f82>),
    SLAVE_FAM_FN("slave_markers_f82_attr", slave_markers_attr<f82>, attr_cases<f82>),
    SLAVE_FAM_FN("slave_markers_f82_zoom", slave_markers_zoom<f82>, zoom_cases<f82>),
    SLAVE_FAM_FN("slave_markers_f82_sprite", slave_markers_sprite<f82>, sprite_cases<f82>),
    SLAVE_FAM_FN("slave_markers_f82_offset", slave_markers_offset<f82>, offset_cases<f82>),
    // slave_markers_f84
    SLAVE_FAM_FN("slave_markers_f84_init", slave_markers_f84_init, f84_init_cases),
    SLAVE_FAM_FN("slave_markers_f84", slave_markers<f84>, frame_cases<f84>),
    SLAVE_FAM_FN("slave_markers_f84_project", slave_markers_project<f84>, project_cases<f84>),
    SLAVE_FAM_FN("slave_markers_f84_attr", slave_markers_attr<f84>, attr_cases<f84>),
    SLAVE_FAM_FN("slave_markers_f84_zoom", slave_markers_zoom<f84>, zoom_cases<f84>),
    SLAVE_FAM_FN("slave_markers_f84_sprite", slave_markers_sprite<f84>, sprite_cases<f84>),
    SLAVE_FAM_FN("slave_markers_f84_offset", slave_markers_offset<f84>, offset_cases<f84>),
    // slave_markers_f90
    SLAVE_FAM_FN("slave_markers_f90_init", slave_markers_init<f90>, init_cases<f90>),
    SLAVE_FAM_FN("slave_markers_f90", slave_markers<f90>, frame_cases<f90>),
    SLAVE_FAM_FN("slave_markers_f90_project", slave_markers_project<f90>, project_cases<f90>),
    SLAVE_FAM_FN("slave_markers_f90_attr", slave_markers_attr<f90>, attr_cases<f90>),
    SLAVE_FAM_FN("slave_markers_f90_zoom", slave_markers_zoom_on<f90>, zoom_on_cases<f90>),
    SLAVE_FAM_FN("slave_markers_f90_sprite", slave_markers_sprite<f90>, sprite_cases<f90>),
    SLAVE_FAM_FN("slave_markers_f90_offset", slave_markers_offset8<f90>, offset8_cases<f90>),
    // slave_markers_f92
    SLAVE_FAM_FN("slave_markers_f92_init", slave_markers_init<f92>, init_cases<f92>),
    SLAVE_FAM_FN("slave_markers_f92", slave_markers<f92>, frame_cases<f92>),
    SLAVE_FAM_FN("slave_markers_f92_project", slave_markers_project<f92>, project_cases<f92>),
    SLAVE_FAM_FN("slave_markers_f92_attr", slave_markers_attr<f92>, attr_cases<f92>),
    SLAVE_FAM_FN("slave_markers_f92_zoom", slave_markers_zoom_on<f92>, zoom_on_cases<f92>),
    SLAVE_FAM_FN("slave_markers_f92_sprite", slave_markers_sprite<f92>, sprite_cases<f92>),
    SLAVE_FAM_FN("slave_markers_f92_offset", slave_markers_offset<f92>, offset_cases<f92>),
    // slave_markers_f94
    SLAVE_FAM_FN("slave_markers_f94_init", slave_markers_init<f94>, init_cases<f94>),
    SLAVE_FAM_FN("slave_markers_f94", slave_markers<f94>, frame_cases<f94>),
    SLAVE_FAM_FN("slave_markers_f94_project", slave_markers_project<f94>, project_cases<f94>),
    SLAVE_FAM_FN("slave_markers_f94_attr", slave_markers_attr<f94>, attr_cases<f94>),
    SLAVE_FAM_FN("slave_markers_f94_zoom", slave_markers_f94_zoom, f94_zoom_cases),
    SLAVE_FAM_FN("slave_markers_f94_sprite", slave_markers_f94_sprite, f94_sprite_cases),
    SLAVE_FAM_FN("slave_markers_f94_offset", slave_markers_offset<f94>, offset_cases<f94>),
    // slave_markers_f86
    SLAVE_FAM_FN("slave_markers_f86_init", slave_markers_init<f86>, init_cases<f86>),
    SLAVE_FAM_FN("slave_markers_f86", slave_markers<f86>, frame_cases<f86>),
    SLAVE_FAM_FN("slave_markers_f86_project", slave_markers_project<f86>, project_cases<f86>),
    SLAVE_FAM_FN("slave_markers_f86_attr", slave_markers_attr<f86>, attr_cases<f86>),
    SLAVE_FAM_FN("slave_markers_f86_zoom", slave_markers_zoom_on<f86>, zoom_on_cases<f86>),
    SLAVE_FAM_FN("slave_markers_f86_sprite", slave_markers_sprite<f86>, sprite_cases<f86>),
    SLAVE_FAM_FN("slave_markers_f86_offset", slave_markers_offset<f86>, offset_cases<f86>),
    // slave_markers_f88
    SLAVE_FAM_FN("slave_markers_f88_init", slave_markers_init<f88>, init_cases<f88>),
    SLAVE_FAM_FN("slave_markers_f88", slave_markers<f88>, frame_cases<f88>),
    SLAVE_FAM_FN("slave_markers_f88_project", slave_markers_project<f88>, project_cases<f88>),
    SLAVE_FAM_FN("slave_markers_f88_attr", slave_markers_attr<f88>, attr_cases<f88>),
    SLAVE_FAM_FN("slave_markers_f88_zoom", slave_markers_zoom_on<f88>, zoom_on_cases<f88>),
    SLAVE_FAM_FN("slave_markers_f88_sprite", slave_markers_sprite<f88>, sprite_cases<f88>),
    SLAVE_FAM_FN("slave_markers_f88_offset", slave_markers_offset<f88>, offset_cases<f88>),
    // slave_markers_f8a
    SLAVE_FAM_FN("slave_markers_f8a_init", slave_markers_init<f8a>, init_cases<f8a>),
    SLAVE_FAM_FN("slave_markers_f8a", slave_markers<f8a>, frame_cases<f8a>),
    SLAVE_FAM_FN("slave_markers_f8a_project", slave_markers_project<f8a>, project_cases<f8a>),
    SLAVE_FAM_FN("slave_markers_f8a_attr", slave_markers_f8a_attr, f8a_attr_cases),
    SLAVE_FAM_FN("slave_markers_f8a_zoom", slave_markers_zoom_on<f8a>, zoom_on_cases<f8a>),
    SLAVE_FAM_FN("slave_markers_f8a_sprite", slave_markers_sprite<f8a>, sprite_cases<f8a>),
    SLAVE_FAM_FN("slave_markers_f8a_offset", slave_markers_offset8<f8a>, offset8_cases<f8a>),
    // slave_markers_18b18
    SLAVE_FAM_FN("slave_markers_18b18_init", slave_markers_18b18_init, b18_init_cases),
    SLAVE_FAM_FN("slave_markers_18b18", slave_markers<b18>, frame_cases<b18>),
    SLAVE_FAM_FN("slave_markers_18b18_project", slave_markers_project<b18>, project_cases<b18>),
    SLAVE_FAM_FN("slave_markers_18b18_attr", slave_markers_18b18_attr, b18_attr_cases),
    SLAVE_FAM_FN("slave_markers_18b18_zoom", slave_markers_zoom<b18>, zoom_cases<b18>),
    SLAVE_FAM_FN("slave_markers_18b18_sprite", slave_markers_18b18_sprite, b18_sprite_cases),
    SLAVE_FAM_FN("slave_markers_18b18_offset", slave_markers_offset<b18>, offset_cases<b18>),
};
extern const uint32_t slave_marker_families_fns_n = std::size(slave_marker_families_fns);
