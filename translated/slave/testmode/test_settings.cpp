// Test-mode pages: the two settings pages. Page one shows counts with their
// plural marks, a number setting and four two-way captions; page two shows
// values as glyphs through a value-to-glyph table, six names copied from ROM
// name tables into caption descriptors built each frame, and two two-way
// captions. Numbers and marks are single glyphs (the plural mark is shape 83).
#include <iterator>

#include "translated/slave/testmode/testpage_kit.h"

using namespace testpage;

namespace {

constexpr uint32_t glyph = 0x01DA6C;     // slave_test_glyph
constexpr uint32_t glyph_b = 0x01E0CA;   // slave_test_glyph_b
constexpr uint16_t plural = 83;

// movea.l (0,a5,d6.w),a4
inline void load_indexed(qv_rt& rt, qv_cpu& c, int an, int base) {
    qv_set_a(c, an, qv_rd<uint32_t>(rt, qv_ea_idx(qv_a(c, base), 0, qv_d(c, 6), true)));
}

}  // namespace

uint32_t slave_test_settings_a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01D8B4)
    QV_AT(0x01D8B4) QV_JSR(0x01D8B4, 0x01D8B8, 0x01D8D6);   /*~ bsr.w slave_test_title_1db50 */
    QV_AT(0x01D8B8) QV_JSR(0x01D8B8, 0x01D8BC, 0x01D8F0);   /*~ bsr.w slave_test_highlight_901b22 */
    QV_AT(0x01D8BC) QV_JSR(0x01D8BC, 0x01D8C0, 0x01D918);   /*~ bsr.w slave_test_lines_901b22 */
    QV_AT(0x01D8C0) QV_JSR(0x01D8C0, 0x01D8C4, 0x01D960);   /*~ bsr.w slave_test_captions_1dd52 */
    QV_AT(0x01D8C4) QV_JSR(0x01D8C4, 0x01D8C8, 0x01D984);   /*~ bsr.w slave_test_plural_counts */
    QV_AT(0x01D8C8) QV_JSR(0x01D8C8, 0x01D8CC, 0x01D9EA);   /*~ bsr.w slave_test_number_setting */
    QV_AT(0x01D8CC) QV_JSR(0x01D8CC, 0x01D8D0, 0x01DAAC);   /*~ bsr.w slave_test_flags_901b3c */
    QV_AT(0x01D8D0) QV_JSR(0x01D8D0, 0x01D8D4, 0x01DAFE);   /*~ bsr.w slave_test_flags_901b52 */
    QV_AT(0x01D8D4) QV_RTS(0x01D8D4);                       // rts
    QV_END(slave_test_settings_a)
}

// Three counts shown as count + 1, then a plural mark for each count that is
// not 0; a left-out mark still takes its position.
uint32_t slave_test_plural_counts(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01D984)
    // step: the counts
    QV_AT(0x01D984) SET_A(5, 0x01D9DE);                                   /*~ lea $1D9DE(pc),a5 */
    QV_AT(0x01D988);                                                      /*~ nop */
    QV_AT(0x01D98A) SET_A(6, 0x01DD5E);                                   /*~ lea $1DD5E(pc),a6 */
    QV_AT(0x01D98E);                                                      /*~ nop */
    QV_AT(0x01D990) SET_DW(6, qv_move<uint16_t>(c, 0));                   /*~ move.w #0,d6 */
    QV_AT(0x01D994) SET_DW(7, qv_move<uint16_t>(c, 2));                   /*~ move.w #2,d7 */
    QV_AT(0x01D998) load_indexed(rt, c, 4, 5);                            /*~ movea.l (0,a5,d6.w),a4 */
    QV_AT(0x01D99C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));   /*~ move.w (a4),d0 */
    QV_AT(0x01D99E) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));             /*~ addq.w #1,d0 */
    QV_AT(0x01D9A0) QV_JSR(0x01D9A0, 0x01D9A4, glyph);                    /*~ bsr.w slave_test_glyph */
    QV_AT(0x01D9A4) SET_DW(6, qv_add<uint16_t>(c, 4, DW(6)));             /*~ addq.w #4,d6 */
    QV_AT(0x01D9A6) QV_DBCC(QV_CC_F, 7, 0x01D9A6, 0x01D998);              /*~ dbra d7,$1D998 */
    // step: the plural marks
    QV_AT(0x01D9AA) SET_A(5, 0x01D9DE);                                   /*~ lea $1D9DE(pc),a5 */
    QV_AT(0x01D9AE);                                                      /*~ nop */
    QV_AT(0x01D9B0) SET_A(6, 0x01DD72);                                   /*~ lea $1DD72(pc),a6 */
    QV_AT(0x01D9B4);                                                      /*~ nop */
    QV_AT(0x01D9B6) SET_DW(6, qv_move<uint16_t>(c, 0));                   /*~ move.w #0,d6 */
    QV_AT(0x01D9BA) SET_DW(7, qv_move<uint16_t>(c, 2));                   /*~ move.w #2,d7 */
    QV_AT(0x01D9BE) load_indexed(rt, c, 4, 5);                            /*~ movea.l (0,a5,d6.w),a4 */
    QV_AT(0x01D9C2) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)));       /*~ tst.w (a4) */
    QV_AT(0x01D9C4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01D9C4, 0x01D9D4);     /*~ beq.w $1D9D4 */
    QV_AT(0x01D9C8) SET_DW(0, qv_move<uint16_t>(c, plural));              /*~ move.w #83,d0 */
    QV_AT(0x01D9CC) QV_JSR(0x01D9CC, 0x01D9D0, glyph);                    /*~ bsr.w slave_test_glyph */
    QV_AT(0x01D9D0) QV_GOTO(0x01D9D0, 0x01D9D6);                          /*~ bra.w $1D9D6 */
    QV_AT(0x01D9D4) SET_A(6, A(6) + 4);                                   /*~ addq.l #4,a6 */
    QV_AT(0x01D9D6) SET_DW(6, qv_add<uint16_t>(c, 4, DW(6)));             /*~ addq.w #4,d6 */
    QV_AT(0x01D9D8) QV_DBCC(QV_CC_F, 7, 0x01D9D8, 0x01D9BE);              /*~ dbra d7,$1D9BE */
    QV_AT(0x01D9DC) QV_RTS(0x01D9DC);                                     // rts
    QV_END(slave_test_plural_counts)
}

// 0: a caption of its own. Otherwise a caption, two numbers, and the plural
// mark unless the setting is 1.
uint32_t slave_test_number_setting(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01D9EA)
    QV_AT(0x01D9EA) qv_tst_at<uint16_t>(rt, 0x901B38);                    /*~ tst.w $901B38.l */
    QV_AT(0x01D9F0) QV_BCC(qv_cond(c, QV_CC_NE), 0x01D9F0, 0x01DA0E);     /*~ bne.w $1DA0E */
    QV_AT(0x01D9F4) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01D9FC) qv_move_at<uint32_t>(rt, print_args, 0x01DD44);       /*~ move.l #$1DD44,$105000.l */
    QV_AT(0x01DA06) QV_JSR(0x01DA06, 0x01DA0C, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01DA0C) QV_RTS(0x01DA0C);                                     // rts
    // step: the caption and the two numbers
    QV_AT(0x01DA0E) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01DA16) qv_move_at<uint32_t>(rt, print_args, 0x01DCB6);       /*~ move.l #$1DCB6,$105000.l */
    QV_AT(0x01DA20) QV_JSR(0x01DA20, 0x01DA26, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01DA26) SET_A(5, 0x01DA64);                                   /*~ lea $1DA64(pc),a5 */
    QV_AT(0x01DA2A);                                                      /*~ nop */
    QV_AT(0x01DA2C) SET_A(6, 0x01DD6A);                                   /*~ lea $1DD6A(pc),a6 */
    QV_AT(0x01DA30);                                                      /*~ nop */
    QV_AT(0x01DA32) SET_DW(6, qv_move<uint16_t>(c, 0));                   /*~ move.w #0,d6 */
    QV_AT(0x01DA36) SET_DW(7, qv_move<uint16_t>(c, 1));                   /*~ move.w #1,d7 */
    QV_AT(0x01DA3A) load_indexed(rt, c, 4, 5);                            /*~ movea.l (0,a5,d6.w),a4 */
    QV_AT(0x01DA3E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));   /*~ move.w (a4),d0 */
    QV_AT(0x01DA40) QV_JSR(0x01DA40, 0x01DA44, glyph);                    /*~ bsr.w slave_test_glyph */
    QV_AT(0x01DA44) SET_DW(6, qv_add<uint16_t>(c, 4, DW(6)));             /*~ addq.w #4,d6 */
    QV_AT(0x01DA46) QV_DBCC(QV_CC_F, 7, 0x01DA46, 0x01DA3A);              /*~ dbra d7,$1DA3A */
    // step: the plural mark
    QV_AT(0x01DA4A) qv_cmpi_at<uint16_t>(rt, 1, 0x901B38);                /*~ cmpi.w #1,$901B38.l */
    QV_AT(0x01DA52) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01DA52, 0x01DA62);     /*~ beq.s $1DA62 */
    QV_AT(0x01DA54) SET_A(6, 0x01DD7E);                                   /*~ lea $1DD7E(pc),a6 */
    QV_AT(0x01DA58);                                                      /*~ nop */
    QV_AT(0x01DA5A) SET_DW(0, qv_move<uint16_t>(c, plural));              /*~ move.w #83,d0 */
    QV_AT(0x01DA5E) QV_JSR(0x01DA5E, 0x01DA62, glyph);                    /*~ bsr.w slave_test_glyph */
    QV_AT(0x01DA62) QV_RTS(0x01DA62);                                     // rts
    QV_END(slave_test_number_setting)
}

namespace {

// Two two-way captions: the first caption stored, replaced by the second when
// the word's test (zero or non-zero) says so; short: the one copy whose
// branch is two bytes.
struct flag_desc {
    uint32_t entry;
    uint32_t word;
    uint32_t first;
    uint32_t second;    // stored when the word is 0 (keep_nz) or non-zero
    bool keep_nz;       // bne over the replacement (the first caption stands for non-zero)
    bool short_branch;
};

#define TEST_FLAG_STEPS(K, e, p)                                                                          \
    QV_ATL(e, p##0) qv_move_at<uint32_t>(rt, print_args, K.first);     /*~ move.l #<first>,$105000.l */    \
    QV_ATL(e + 10, p##10) qv_tst_at<uint16_t>(rt, K.word);             /*~ tst.w <word>.l */               \
    QV_ATL(e + 16, p##16)                                              /*~ bne/beq.w <+30> */              \
        QV_BCCL(qv_cond(c, K.keep_nz ? QV_CC_NE : QV_CC_EQ), e + 16, e + 30, p##30);                       \
    QV_ATL(e + 20, p##20) qv_move_at<uint32_t>(rt, print_args, K.second); /*~ move.l #<second>,$105000.l */ \
    QV_ATL(e + 30, p##30) QV_JSR(e + 30, e + 36, print_attr63);        /*~ jsr $106AC.l */

struct flags2_desc {
    uint32_t entry;
    flag_desc a, b;
};
constexpr flags2_desc flags_901b3c{0x01DAAC,
                                   {0, 0x901B3C, 0x01DCEA, 0x01DCDC, false, false},
                                   {0, 0x901B3E, 0x01DD04, 0x01DCF6, false, false}};
constexpr flags2_desc flags_901b52{0x01DAFE,
                                   {0, 0x901B52, 0x01DD10, 0x01DD1E, true, false},
                                   {0, 0x901B54, 0x01DD2A, 0x01DD38, true, false}};

template <const flags2_desc& K>
uint32_t slave_test_flags2(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) qv_move_at<uint16_t>(rt, print_base, 0);                /*~ move.w #0,$105004.l */
    TEST_FLAG_STEPS(K.a, e + 8, a)
    TEST_FLAG_STEPS(K.b, e + 44, b)
    QV_ATL(e + 80, l80) QV_RTS(e + 80);                                   // rts
    QV_END((slave_test_flags2<K>))
}
#undef TEST_FLAG_STEPS
template <const flags2_desc& K>
constexpr uint32_t flags2_cases[] = {K.entry,      K.entry + 8,  K.entry + 18, K.entry + 24,
                                     K.entry + 28, K.entry + 38, K.entry + 44, K.entry + 54,
                                     K.entry + 60, K.entry + 64, K.entry + 74, K.entry + 80};

// One two-way caption (page two).
constexpr flag_desc flag_901b52{0x01E10A, 0x901B52, 0x01E2E2, 0x01E2EE, true, false};
constexpr flag_desc flag_901b50{0x01E138, 0x901B50, 0x01E2A2, 0x01E2B4, false, false};
constexpr flag_desc flag_10d14e{0x01E166, 0x10D14E, 0x01E2C6, 0x01E2D2, true, true};

template <const flag_desc& K>
uint32_t slave_test_flag(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    constexpr uint32_t b = K.short_branch ? 2 : 4;   // the branch's length
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) qv_move_at<uint16_t>(rt, print_base, 0);                /*~ move.w #0,$105004.l */
    QV_ATL(e + 8, l8) qv_move_at<uint32_t>(rt, print_args, K.first);      /*~ move.l #<first>,$105000.l */
    QV_ATL(e + 18, l18) qv_tst_at<uint16_t>(rt, K.word);                  /*~ tst.w <word>.l */
    QV_ATL(e + 24, l24) QV_BCCL(qv_cond(c, K.keep_nz ? QV_CC_NE : QV_CC_EQ), e + 24, e + 34 + b, lp);
                                                                          /*~ bne/beq.s or .w <print> */
    QV_ATL(e + 24 + b, lr) qv_move_at<uint32_t>(rt, print_args, K.second); /*~ move.l #<second>,$105000.l */
    QV_ATL(e + 34 + b, lp) QV_JSR(e + 34 + b, e + 40 + b, print_attr63);  /*~ jsr $106AC.l */
    QV_ATL(e + 40 + b, lx) QV_RTS(e + 40 + b);                            // rts
    QV_END((slave_test_flag<K>))
}
template <const flag_desc& K>
constexpr uint32_t flag_cases[] = {K.entry,
                                   K.entry + 8,
                                   K.entry + 18,
                                   K.entry + 24,
                                   K.entry + 24 + (K.short_branch ? 2 : 4),
                                   K.entry + 34 + (K.short_branch ? 2 : 4),
                                   K.entry + 40 + (K.short_branch ? 2 : 4)};

}  // namespace

uint32_t slave_test_settings_b(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01DD82)
    QV_AT(0x01DD82) QV_JSR(0x01DD82, 0x01DD86, 0x01DDA0);   /*~ bsr.w slave_test_title_1e192 */
    QV_AT(0x01DD86) QV_JSR(0x01DD86, 0x01DD8A, 0x01DDBA);   /*~ bsr.w slave_test_highlight_901b24 */
    QV_AT(0x01DD8A) QV_JSR(0x01DD8A, 0x01DD8E, 0x01DDE2);   /*~ bsr.w slave_test_lines_901b24 */
    QV_AT(0x01DD8E) QV_JSR(0x01DD8E, 0x01DD92, 0x01DE42);   /*~ bsr.w slave_test_value_glyphs */
    QV_AT(0x01DD92) QV_JSR(0x01DD92, 0x01DD96, 0x01DEBC);   /*~ bsr.w slave_test_name_fields */
    QV_AT(0x01DD96) QV_JSR(0x01DD96, 0x01DD9A, 0x01E138);   /*~ bsr.w slave_test_flag_901b50 */
    QV_AT(0x01DD9A) QV_JSR(0x01DD9A, 0x01DD9E, 0x01E166);   /*~ bsr.w slave_test_flag_10d14e */
    QV_AT(0x01DD9E) QV_RTS(0x01DD9E);                       // rts
    QV_END(slave_test_settings_b)
}

// Eight values through the value-to-glyph table (a value outside 0-4 reads
// past the table, as it comes).
uint32_t slave_test_value_glyphs(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01DE42)
    QV_AT(0x01DE42) SET_DW(6, qv_move<uint16_t>(c, 0));                   /*~ move.w #0,d6 */
    QV_AT(0x01DE46) SET_D(7, qv_moveq(c, 7));                             /*~ moveq #7,d7 */
    QV_AT(0x01DE48) SET_A(4, 0x01DEB2);                                   /*~ lea $1DEB2(pc),a4 */
    QV_AT(0x01DE4C);                                                      /*~ nop */
    QV_AT(0x01DE4E) SET_A(5, 0x01DE72);                                   /*~ lea $1DE72(pc),a5 */
    QV_AT(0x01DE52);                                                      /*~ nop */
    QV_AT(0x01DE54) SET_A(6, 0x01DE92);                                   /*~ lea $1DE92(pc),a6 */
    QV_AT(0x01DE58);                                                      /*~ nop */
    QV_AT(0x01DE5A) load_indexed(rt, c, 3, 5);                            /*~ movea.l (0,a5,d6.w),a3 */
    QV_AT(0x01DE5E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3))));   /*~ move.w (a3),d0 */
    QV_AT(0x01DE60) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));         /*~ add.w d0,d0 */
    QV_AT(0x01DE62) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(0), true))));
                                                                          /*~ move.w (0,a4,d0.w),d0 */
    QV_AT(0x01DE66) QV_JSR(0x01DE66, 0x01DE6A, glyph_b);                  /*~ bsr.w slave_test_glyph_b */
    QV_AT(0x01DE6A) SET_DW(6, qv_add<uint16_t>(c, 4, DW(6)));             /*~ addq.w #4,d6 */
    QV_AT(0x01DE6C) QV_DBCC(QV_CC_F, 7, 0x01DE6C, 0x01DE5A);              /*~ dbra d7,$1DE5A */
    QV_AT(0x01DE70) QV_RTS(0x01DE70);                                     // rts
    QV_END(slave_test_value_glyphs)
}

// The six name captions: the template copied, each name record (value x 8
// into its table, as it comes) copied into bytes 8-15 of its descriptor, then
// the six descriptors printed.
uint32_t slave_test_name_fields(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01DEBC)
    // step: the template
    QV_AT(0x01DEBC) SET_A(0, 0x01E052);                                   /*~ lea $1E052.l,a0 */
    QV_AT(0x01DEC2);                                                      /*~ nop */
    QV_AT(0x01DEC4) SET_A(1, 0x10FDF6);                                   /*~ lea $10FDF6.l,a1 */
    QV_AT(0x01DECA) SET_DW(7, qv_move<uint16_t>(c, 59));                  /*~ move.w #59,d7 */
    QV_AT(0x01DECE) devtest::put(rt, 1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);                                   /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x01DED0) QV_DBCC(QV_CC_F, 7, 0x01DED0, 0x01DECE);              /*~ dbra d7,$1DECE */
    // step: the names
    QV_AT(0x01DED4) SET_A(4, 0x10FDFE);                                   /*~ lea $10FDFE.l,a4 */
    QV_AT(0x01DEDA) SET_A(5, 0x01E022);                                   /*~ lea $1E022.l,a5 */
    QV_AT(0x01DEE0);                                                      /*~ nop */
    QV_AT(0x01DEE2) SET_A(6, 0x01E03A);                                   /*~ lea $1E03A.l,a6 */
    QV_AT(0x01DEE8);                                                      /*~ nop */
    QV_AT(0x01DEEA) SET_DW(7, qv_move<uint16_t>(c, 5));                   /*~ move.w #5,d7 */
    QV_AT(0x01DEEE) SET_A(3, qv_rd<uint32_t>(rt, A(6))); SET_A(6, A(6) + 4);        /*~ movea.l (a6)+,a3 */
    QV_AT(0x01DEF0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3))));   /*~ move.w (a3),d0 */
    QV_AT(0x01DEF2) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 3));             /*~ asl.w #3,d0 */
    QV_AT(0x01DEF4) SET_A(3, qv_rd<uint32_t>(rt, A(5))); SET_A(5, A(5) + 4);        /*~ movea.l (a5)+,a3 */
    QV_AT(0x01DEF6) SET_A(3, A(3) + qv_sx16(DW(0)));                      /*~ adda.w d0,a3 */
    QV_AT(0x01DEF8) SET_DW(6, qv_move<uint16_t>(c, 3));                   /*~ move.w #3,d6 */
    QV_AT(0x01DEFC) devtest::put(rt, 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3))));
                    SET_A(3, A(3) + 2);                                   /*~ move.w (a3)+,(a4)+ */
    QV_AT(0x01DEFE) QV_DBCC(QV_CC_F, 6, 0x01DEFE, 0x01DEFC);              /*~ dbra d6,$1DEFC */
    QV_AT(0x01DF02) SET_A(4, A(4) + 12);                                  /*~ lea 12(a4),a4 */
    QV_AT(0x01DF06) QV_DBCC(QV_CC_F, 7, 0x01DF06, 0x01DEEE);              /*~ dbra d7,$1DEEE */
    // step: the six captions
    QV_AT(0x01DF0A) SET_A(6, 0x10FDF6);                                   /*~ lea $10FDF6.l,a6 */
    QV_AT(0x01DF10) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01DF18) SET_DW(7, qv_move<uint16_t>(c, 5));                   /*~ move.w #5,d7 */
    QV_AT(0x01DF1C) qv_move_at<uint32_t>(rt, print_args, A(6));           /*~ move.l a6,$105000.l */
    QV_AT(0x01DF22) QV_JSR(0x01DF22, 0x01DF28, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01DF28) SET_A(6, A(6) + 20);                                  /*~ lea 20(a6),a6 */
    QV_AT(0x01DF2C) QV_DBCC(QV_CC_F, 7, 0x01DF2C, 0x01DF1C);              /*~ dbra d7,$1DF1C */
    QV_AT(0x01DF30) QV_RTS(0x01DF30);                                     // rts
    QV_END(slave_test_name_fields)
}

namespace {
const uint32_t settings_a_cases[] = {0x01D8B4, 0x01D8B8, 0x01D8BC, 0x01D8C0, 0x01D8C4,
                                     0x01D8C8, 0x01D8CC, 0x01D8D0, 0x01D8D4};
const uint32_t plural_counts_cases[] = {0x01D984, 0x01D988, 0x01D98A, 0x01D98E, 0x01D990, 0x01D994, 0x01D998,
                                        0x01D99C, 0x01D99E, 0x01D9A0, 0x01D9A4, 0x01D9A6, 0x01D9AA, 0x01D9AE,
                                        0x01D9B0, 0x01D9B4, 0x01D9B6, 0x01D9BA, 0x01D9BE, 0x01D9C2, 0x01D9C4,
                                        0x01D9C8, 0x01D9CC, 0x01D9D0, 0x01D9D4, 0x01D9D6, 0x01D9D8, 0x01D9DC};
const uint32_t number_setting_cases[] = {0x01D9EA, 0x01D9F0, 0x01D9F4, 0x01D9FC, 0x01DA06, 0x01DA0C, 0x01DA0E,
                                         0x01DA16, 0x01DA20, 0x01DA26, 0x01DA2A, 0x01DA2C, 0x01DA30, 0x01DA32,
                                         0x01DA36, 0x01DA3A, 0x01DA3E, 0x01DA40, 0x01DA44, 0x01DA46, 0x01DA4A,
                                         0x01DA52, 0x01DA54, 0x01DA58, 0x01DA5A, 0x01DA5E, 0x01DA62};
const uint32_t settings_b_cases[] = {0x01DD82, 0x01DD86, 0x01DD8A, 0x01DD8E,
                                     0x01DD92, 0x01DD96, 0x01DD9A, 0x01DD9E};
const uint32_t value_glyphs_cases[] = {0x01DE42, 0x01DE46, 0x01DE48, 0x01DE4C, 0x01DE4E, 0x01DE52,
                                       0x01DE54, 0x01DE58, 0x01DE5A, 0x01DE5E, 0x01DE60, 0x01DE62,
                                       0x01DE66, 0x01DE6A, 0x01DE6C, 0x01DE70};
const uint32_t name_fields_cases[] = {0x01DEBC, 0x01DEC2, 0x01DEC4, 0x01DECA, 0x01DECE, 0x01DED0, 0x01DED4,
                                      0x01DEDA, 0x01DEE0, 0x01DEE2, 0x01DEE8, 0x01DEEA, 0x01DEEE, 0x01DEF0,
                                      0x01DEF2, 0x01DEF4, 0x01DEF6, 0x01DEF8, 0x01DEFC, 0x01DEFE, 0x01DF02,
                                      0x01DF06, 0x01DF0A, 0x01DF10, 0x01DF18, 0x01DF1C, 0x01DF22, 0x01DF28,
                                      0x01DF2C, 0x01DF30};
}  // namespace

#define DESC(name, fn, entry, last, n, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc slave_test_settings_fns[] = {
    DESC("slave_test_settings_a", slave_test_settings_a, 0x01D8B4, 0x01D8D4, 9, settings_a_cases),
    DESC("slave_test_plural_counts", slave_test_plural_counts, 0x01D984, 0x01D9DC, 28, plural_counts_cases),
    DESC("slave_test_number_setting", slave_test_number_setting, 0x01D9EA, 0x01DA62, 27, number_setting_cases),
    DESC("slave_test_flags_901b3c", slave_test_flags2<flags_901b3c>, 0x01DAAC, 0x01DAFC, 12,
         flags2_cases<flags_901b3c>),
    DESC("slave_test_flags_901b52", slave_test_flags2<flags_901b52>, 0x01DAFE, 0x01DB4E, 12,
         flags2_cases<flags_901b52>),
    DESC("slave_test_settings_b", slave_test_settings_b, 0x01DD82, 0x01DD9E, 8, settings_b_cases),
    DESC("slave_test_value_glyphs", slave_test_value_glyphs, 0x01DE42, 0x01DE70, 16, value_glyphs_cases),
    DESC("slave_test_name_fields", slave_test_name_fields, 0x01DEBC, 0x01DF30, 30, name_fields_cases),
    DESC("slave_test_flag_901b52", slave_test_flag<flag_901b52>, 0x01E10A, 0x01E136, 7, flag_cases<flag_901b52>),
    DESC("slave_test_flag_901b50", slave_test_flag<flag_901b50>, 0x01E138, 0x01E164, 7, flag_cases<flag_901b50>),
    DESC("slave_test_flag_10d14e", slave_test_flag<flag_10d14e>, 0x01E166, 0x01E190, 7, flag_cases<flag_10d14e>),
};
#undef DESC
extern const uint32_t slave_test_settings_fns_n = std::size(slave_test_settings_fns);
