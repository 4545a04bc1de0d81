// The score summary's table: its fixed sprites and thirteen captions, the
// formatter that turns the digit groups into rows of glyph codes, and the
// table marks.
//
// The formatter reads six records of each digit group (A 0x10e544 five
// words, B 0x10e580, C 0x10e5b0, D 0x10e5d4, E 0x10e604 three words, F
// 0x10e628 five words) and writes six rows of 24 glyph words from 0x10e66e
// (48 bytes apart) and the total's five from 0x10e7b4 (source 0x10e664).
// A group of n digits whose sum is 0 shows n - 1 blanks (0xffff) and a 0;
// otherwise its leading zeros are blanks. A signed group of five first takes
// a 0xffff first digit as its minus marker (the word 0x10e7c4 set, the digit
// stored back as 0) and, unless its sum is 0, puts 45 in front of its first
// shown digit. Separators: 34 inside group A, 47 after groups B and D.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/put_groups.h"

namespace {

constexpr uint32_t PRINT_ATTR63 = 0x0106AC;
constexpr uint32_t PRINT_DESC = 0x105000, PRINT_BASE = 0x105004;
// the formatter's working words: a shown digit met, the group is negative
constexpr uint32_t SEEN = 0x10E7C6, MINUS = 0x10E7C4;

constexpr slave_put_group_desc sprites_11020{0x010FFA, {0x011038, 0x011020, 0x01102C}};
constexpr slave_put_group_desc caption_sprites{0x011072, {0x011166, 0x011172, 0x01117E}};

}  // namespace

// ---- the thirteen captions and three sprites ----------------------------------

uint32_t slave_captions_1118a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x011044)
    // step: shape bases forwards, descriptors from the last down
    QV_AT(0x011044) SET_A(5, 0x0111BE);                                               /*~ lea $111BE(pc),a5 */
    QV_AT(0x011048)                                                                   /*~ nop */
    QV_AT(0x01104A) SET_A(6, 0x01118A);                                               /*~ lea $1118A(pc),a6 */
    QV_AT(0x01104E)                                                                   /*~ nop */
    QV_AT(0x011050) SET_DW(7, qv_move<uint16_t>(c, 12));                              /*~ move.w #12,d7 */
    QV_AT(0x011054) SET_DW(6, qv_move<uint16_t>(c, DW(7)));                           /*~ move.w d7,d6 */
    QV_AT(0x011056) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                     /*~ add.w d6,d6 */
    QV_AT(0x011058) SET_DW(6, qv_add<uint16_t>(c, DW(6), DW(6)));                     /*~ add.w d6,d6 */
    QV_AT(0x01105A) qv_move_at<uint32_t>(rt, PRINT_DESC, qv_rd<uint32_t>(rt, qv_ea_idx(A(6), 0, D(6), true)));
                                                                                      /*~ move.l 0(a6,d6.w),$105000 */
    QV_AT(0x011062) qv_move_at<uint16_t>(rt, PRINT_BASE, qv_rd<uint16_t>(rt, A(5)));
                    SET_A(5, A(5) + 2);                                               /*~ move.w (a5)+,$105004 */
    QV_AT(0x011068) QV_JSR(0x011068, 0x01106E, PRINT_ATTR63);                         /*~ jsr $106AC.l */
    QV_AT(0x01106E) QV_DBCC(QV_CC_F, 7, 0x01106E, 0x011054);                          /*~ dbra d7,$11054 */
    // step: the three sprites
    SLAVE_PUT_GROUP(0x011072, s0, caption_sprites, 0)
    SLAVE_PUT_GROUP(0x01107E, s1, caption_sprites, 1)
    SLAVE_PUT_GROUP(0x01108A, s2, caption_sprites, 2)
    QV_AT(0x011096) QV_RTS(0x011096);                                                 // rts
    QV_END(slave_captions_1118a)
}

// ---- the table marks ------------------------------------------------------------

uint32_t slave_table_marks_111f8(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0111D8)
    QV_AT(0x0111D8) SET_A(0, 0x0111F8);                                               /*~ lea $111F8(pc),a0 */
    QV_AT(0x0111DC)                                                                   /*~ nop */
    QV_AT(0x0111DE) SET_A(1, 0x10E544);                                               /*~ lea $10E544,a1 */
    QV_AT(0x0111E4) SET_DW(7, qv_move<uint16_t>(c, 5));                               /*~ move.w #5,d7 */
    QV_AT(0x0111E8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);                                               /*~ move.w (a0)+,d0 */
    QV_AT(0x0111EA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                     /*~ add.w d0,d0 */
    QV_AT(0x0111EC) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true), qv_move<uint16_t>(c, 34));
                                                                                      /*~ move.w #34,0(a1,d0.w) */
    QV_AT(0x0111F2) QV_DBCC(QV_CC_F, 7, 0x0111F2, 0x0111E8);                          /*~ dbra d7,$111E8 */
    QV_AT(0x0111F6) QV_RTS(0x0111F6);                                                 // rts
    QV_END(slave_table_marks_111f8)
}

// ---- the formatter ----------------------------------------------------------------

// A group of N digits from the source register S (address register number)
// to (a0)+. Its head at B: the sum, then, when it is 0, N - 1 blanks and a 0
// (bne.w to the digit loop at NZ).
#define DTF_ADD(X, P, S, K)                                                                    \
    QV_ATL(X, P) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(S) + 2 * (K)), DW(0))); \
    /*~ add.w 2k(an),d0 */
#define DTF_ADDS_2(B, P, S) DTF_ADD((B) + 6, P##a1, S, 1)
#define DTF_ADDS_3(B, P, S) DTF_ADDS_2(B, P, S) DTF_ADD((B) + 10, P##a2, S, 2)
#define DTF_ADDS_5(B, P, S) DTF_ADDS_3(B, P, S) DTF_ADD((B) + 14, P##a3, S, 3) DTF_ADD((B) + 18, P##a4, S, 4)
#define DTF_BLANK(X, P) QV_ATL(X, P) qv_move_postinc<uint16_t>(rt, 0, 0xFFFF); /*~ move.w #$FFFF,(a0)+ */
#define DTF_BLANKS_2(B, P, N) DTF_BLANK((B) + 4 * (N) + 6, P##b0)
#define DTF_BLANKS_3(B, P, N) DTF_BLANKS_2(B, P, N) DTF_BLANK((B) + 4 * (N) + 10, P##b1)
#define DTF_BLANKS_5(B, P, N) \
    DTF_BLANKS_3(B, P, N) DTF_BLANK((B) + 4 * (N) + 14, P##b2) DTF_BLANK((B) + 4 * (N) + 18, P##b3)
#define DTF_HEAD(B, P, N, S, NZ, NZL)                                                                      \
    QV_ATL(B, P##h0) SET_DW(0, qv_move<uint16_t>(c, 0));                          /*~ move.w #0,d0 */    \
    QV_ATL((B) + 4, P##h4) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(S)), DW(0)));             \
    /*~ add.w (an),d0 */                                                                                   \
    DTF_ADDS_##N(B, P, S)                                                                                  \
    QV_ATL((B) + 4 * (N) + 2, P##hb) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 4 * (N) + 2, NZ, NZL);            \
    /*~ bne.w nz */                                                                                        \
    DTF_BLANKS_##N(B, P, N)                                                                                \
    QV_ATL((B) + 8 * (N) + 2, P##hz) qv_move_postinc<uint16_t>(rt, 0, 0);         /*~ move.w #0,(a0)+ */
// The zero path's end in a row at X: the source past the group, on to DONE.
#define DTF_ZERO_END(X, P, N, S, DONE, DONEL)                                                  \
    QV_ATL(X, P##z0) SET_A(S, A(S) + 2 * (N));                        /*~ adda.l #2n,an */  \
    QV_ATL((X) + 6, P##z6) QV_GOTOL((X) + 6, DONE, DONEL);            /*~ bra.w done */
// The digit loop at NZ: leading zeros blank until a digit other than 0.
#define DTF_LOOP(NZ, P, N, S)                                                                             \
    QV_ATL(NZ, P##n0) qv_move_at<uint16_t>(rt, SEEN, 0);                          /*~ move.w #0,$10E7C6 */ \
    QV_ATL((NZ) + 8, P##n8) SET_DW(6, qv_move<uint16_t>(c, (N) - 1));            /*~ move.w #n-1,d6 */    \
    QV_ATL((NZ) + 12, P##n12) qv_tst_at<uint16_t>(rt, SEEN);                      /*~ tst.w $10E7C6 */     \
    QV_ATL((NZ) + 18, P##n18) QV_BCCL(qv_cond(c, QV_CC_NE), (NZ) + 18, (NZ) + 48, P##n48);                 \
    /*~ bne.w copy */                                                                                     \
    QV_ATL((NZ) + 22, P##n22) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(S)));    /*~ tst.w (an) */        \
    QV_ATL((NZ) + 24, P##n24) QV_BCCL(qv_cond(c, QV_CC_NE), (NZ) + 24, (NZ) + 40, P##n40);                 \
    /*~ bne.w first */                                                                                    \
    QV_ATL((NZ) + 28, P##n28) qv_move_postinc<uint16_t>(rt, 0, 0xFFFF);          /*~ move.w #$FFFF,(a0)+ */ \
    QV_ATL((NZ) + 32, P##n32) SET_A(S, A(S) + 2);                                 /*~ adda.l #2,an */      \
    QV_ATL((NZ) + 38, P##n38) QV_GOTOL((NZ) + 38, (NZ) + 50, P##n50);            /*~ bra.s next */        \
    QV_ATL((NZ) + 40, P##n40) qv_move_at<uint16_t>(rt, SEEN, 0xFFFF);             /*~ move.w #$FFFF,$10E7C6 */ \
    QV_ATL((NZ) + 48, P##n48) {                                                                           \
        uint16_t v = qv_rd<uint16_t>(rt, A(S));                                                           \
        SET_A(S, A(S) + 2);                                                                               \
        qv_move_postinc<uint16_t>(rt, 0, v);                                                              \
    } /*~ move.w (an)+,(a0)+ */                                                                           \
    QV_ATL((NZ) + 50, P##n50) QV_DBCCL(QV_CC_F, 6, (NZ) + 50, (NZ) + 12, P##n12); /*~ dbra d6,loop */
// A whole group of a row at B (2N + 16 instructions, 8N + 70 bytes); a group
// of 0 goes on at DONE.
#define DTF_GROUP(B, P, N, S, DONE, DONEL)                  \
    DTF_HEAD(B, P, N, S, (B) + 8 * (N) + 16, P##n0)         \
    DTF_ZERO_END((B) + 8 * (N) + 6, P, N, S, DONE, DONEL)  \
    DTF_LOOP((B) + 8 * (N) + 16, P, N, S)

// The minus marker of a signed group at B (5 instructions, 28 bytes): the
// first source word through M, on to GO.
#define DTF_MARKER(B, P, M)                                                                           \
    QV_ATL(B, P##m0) qv_move_at<uint16_t>(rt, MINUS, 0);                          /*~ move.w #0,$10E7C4 */ \
    QV_ATL((B) + 8, P##m8) qv_cmp<uint16_t>(c, 0xFFFF, qv_rd<uint16_t>(rt, A(M))); /*~ cmpi.w #$FFFF,(an) */ \
    QV_ATL((B) + 12, P##m12) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 12, (B) + 28, P##h0);                    \
    /*~ bne.w go */                                                                                      \
    QV_ATL((B) + 16, P##m16) qv_move_at<uint16_t>(rt, MINUS, 0xFFFF);            /*~ move.w #$FFFF,$10E7C4 */ \
    QV_ATL((B) + 24, P##m24) qv_wr<uint16_t>(rt, A(M), qv_move<uint16_t>(c, 0)); /*~ move.w #0,(an) */
// The minus sign at B (10 instructions, 44 bytes): with the marker set, 45
// in front of the first of output words 1-4 (A0 - 8 ... A0 - 2) that is not
// blank; on to DONE.
#define DTF_SIGN(B, P, DONE, DONEL)                                                                     \
    QV_ATL(B, P##s0) qv_cmpi_at<uint16_t>(rt, 0xFFFF, MINUS);                    /*~ cmpi.w #$FFFF,$10E7C4 */ \
    QV_ATL((B) + 8, P##s8) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 8, DONE, DONEL);  /*~ bne.w done */     \
    QV_ATL((B) + 12, P##s12) SET_DW(5, qv_move<uint16_t>(c, 0xFFF8));            /*~ move.w #-8,d5 */  \
    QV_ATL((B) + 16, P##s16) SET_DW(6, qv_move<uint16_t>(c, 3));                 /*~ move.w #3,d6 */   \
    QV_ATL((B) + 20, P##s20) qv_cmp<uint16_t>(c, 0xFFFF, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(5), true))); \
    /*~ cmpi.w #$FFFF,0(a0,d5.w) */                                                                     \
    QV_ATL((B) + 26, P##s26) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 26, (B) + 38, P##s38); /*~ bne.s found */ \
    QV_ATL((B) + 28, P##s28) SET_DW(5, qv_add<uint16_t>(c, 2, DW(5)));           /*~ addq.w #2,d5 */   \
    QV_ATL((B) + 30, P##s30) QV_DBCCL(QV_CC_F, 6, (B) + 30, (B) + 20, P##s20);   /*~ dbra d6,loop */   \
    QV_ATL((B) + 34, P##s34) QV_GOTOL((B) + 34, DONE, DONEL);                    /*~ bra.w done */     \
    QV_ATL((B) + 38, P##s38) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), -2, D(5), true), qv_move<uint16_t>(c, 45)); \
    /*~ move.w #45,-2(a0,d5.w) */

uint32_t slave_digit_table_format(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0115A6)
    // step: the output and the six sources
    QV_AT(0x0115A6) SET_A(0, 0x10E66E);                                               /*~ lea $10E66E,a0 */
    QV_AT(0x0115AC) SET_A(1, 0x10E544);                                               /*~ lea $10E544,a1 */
    QV_AT(0x0115B2) SET_A(2, 0x10E580);                                               /*~ lea $10E580,a2 */
    QV_AT(0x0115B8) SET_A(3, 0x10E5B0);                                               /*~ lea $10E5B0,a3 */
    QV_AT(0x0115BE) SET_A(4, 0x10E5D4);                                               /*~ lea $10E5D4,a4 */
    QV_AT(0x0115C4) SET_A(5, 0x10E604);                                               /*~ lea $10E604,a5 */
    QV_AT(0x0115CA) SET_A(6, 0x10E628);                                               /*~ lea $10E628,a6 */
    QV_AT(0x0115D0) SET_DW(7, qv_move<uint16_t>(c, 5));                               /*~ move.w #5,d7 */
    // step: group A, 34, its third word skipped, its last two copied
    DTF_GROUP(0x0115D4, ga, 2, 1, 0x01162A, L_0x01162A)
    QV_AT(0x01162A) qv_move_postinc<uint16_t>(rt, 0, 34);                             /*~ move.w #34,(a0)+ */
    QV_AT(0x01162E) SET_A(1, A(1) + 2);                                               /*~ lea 2(a1),a1 */
    QV_AT(0x011632) {
        uint16_t v = qv_rd<uint16_t>(rt, A(1));
        SET_A(1, A(1) + 2);
        qv_move_postinc<uint16_t>(rt, 0, v);
    }                                                                                 /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x011634) {
        uint16_t v = qv_rd<uint16_t>(rt, A(1));
        SET_A(1, A(1) + 2);
        qv_move_postinc<uint16_t>(rt, 0, v);
    }                                                                                 /*~ move.w (a1)+,(a0)+ */
    // step: group B, 47
    DTF_GROUP(0x011636, gb, 3, 2, 0x011694, L_0x011694)
    QV_AT(0x011694) qv_move_postinc<uint16_t>(rt, 0, 47);                             /*~ move.w #47,(a0)+ */
    // step: group C
    DTF_GROUP(0x011698, gc, 3, 3, 0x0116F6, gc_done)
gc_done:
    // step: group D, 47
    DTF_GROUP(0x0116F6, gd, 3, 4, 0x011754, L_0x011754)
    QV_AT(0x011754) qv_move_postinc<uint16_t>(rt, 0, 47);                             /*~ move.w #47,(a0)+ */
    // step: group E
    DTF_GROUP(0x011758, ge, 3, 5, 0x0117B6, ge_done)
ge_done:
    // step: group F, signed
    DTF_MARKER(0x0117B6, gf, 6)
    DTF_GROUP(0x0117D2, gf, 5, 6, 0x01186C, L_0x01186C)
    DTF_SIGN(0x011840, gf, 0x01186C, L_0x01186C)
    QV_AT(0x01186C) QV_DBCCL(QV_CC_F, 7, 0x01186C, 0x0115D4, gah0);                   /*~ dbra d7,$115D4 */
    // step: the total (its marker through a6, which has reached 0x10E664)
    QV_AT(0x011870) SET_A(0, 0x10E7B4);                                               /*~ lea $10E7B4,a0 */
    QV_AT(0x011876) SET_A(1, 0x10E664);                                               /*~ lea $10E664,a1 */
    DTF_MARKER(0x01187C, gt, 6)
    DTF_HEAD(0x011898, gt, 5, 1, 0x0118C8, gtn0)
    QV_AT(0x0118C6) QV_RTS(0x0118C6);                                                 // rts
    DTF_LOOP(0x0118C8, gt, 5, 1)
    DTF_SIGN(0x0118FE, gt, 0x01192A, L_0x01192A)
    QV_AT(0x01192A) QV_RTS(0x01192A);                                                 // rts
    QV_END(slave_digit_table_format)
}

#undef DTF_ADD
#undef DTF_ADDS_2
#undef DTF_ADDS_3
#undef DTF_ADDS_5
#undef DTF_BLANK
#undef DTF_BLANKS_2
#undef DTF_BLANKS_3
#undef DTF_BLANKS_5
#undef DTF_HEAD
#undef DTF_ZERO_END
#undef DTF_LOOP
#undef DTF_GROUP
#undef DTF_MARKER
#undef DTF_SIGN

namespace {

// The formatter's case addresses, in the order of its macros.
struct case_list {
    uint32_t a[207] = {};
    uint32_t n = 0;
    constexpr void add(uint32_t x) { a[n++] = x; }
    constexpr void head(uint32_t b, uint32_t n_) {
        add(b);
        add(b + 4);
        for (uint32_t k = 1; k < n_; k++) add(b + 6 + 4 * (k - 1));
        add(b + 4 * n_ + 2);
        for (uint32_t j = 0; j + 1 < n_; j++) add(b + 4 * n_ + 6 + 4 * j);
        add(b + 8 * n_ + 2);
    }
    constexpr void loop(uint32_t nz) {
        for (uint32_t o : {0u, 8u, 12u, 18u, 22u, 24u, 28u, 32u, 38u, 40u, 48u, 50u}) add(nz + o);
    }
    constexpr void group(uint32_t b, uint32_t n_) {
        head(b, n_);
        add(b + 8 * n_ + 6);
        add(b + 8 * n_ + 12);
        loop(b + 8 * n_ + 16);
    }
    constexpr void marker(uint32_t b) {
        for (uint32_t o : {0u, 8u, 12u, 16u, 24u}) add(b + o);
    }
    constexpr void sign(uint32_t b) {
        for (uint32_t o : {0u, 8u, 12u, 16u, 20u, 26u, 28u, 30u, 34u, 38u}) add(b + o);
    }
};
constexpr case_list format_case_list() {
    case_list l;
    for (uint32_t a = 0x0115A6; a <= 0x0115CA; a += 6) l.add(a);
    l.add(0x0115D0);
    l.group(0x0115D4, 2);
    for (uint32_t a : {0x01162Au, 0x01162Eu, 0x011632u, 0x011634u}) l.add(a);
    l.group(0x011636, 3);
    l.add(0x011694);
    l.group(0x011698, 3);
    l.group(0x0116F6, 3);
    l.add(0x011754);
    l.group(0x011758, 3);
    l.marker(0x0117B6);
    l.group(0x0117D2, 5);
    l.sign(0x011840);
    l.add(0x01186C);
    l.add(0x011870);
    l.add(0x011876);
    l.marker(0x01187C);
    l.head(0x011898, 5);
    l.add(0x0118C6);
    l.loop(0x0118C8);
    l.sign(0x0118FE);
    l.add(0x01192A);
    return l;
}
constexpr case_list format_cases = format_case_list();
static_assert(format_cases.n == 207);

const uint32_t captions_1118a_cases[] = {
    0x011044, 0x011048, 0x01104A, 0x01104E, 0x011050, 0x011054, 0x011056, 0x011058, 0x01105A, 0x011062, 0x011068,
    0x01106E, 0x011072, 0x011076, 0x011078, 0x01107E, 0x011082, 0x011084, 0x01108A, 0x01108E, 0x011090, 0x011096};
const uint32_t table_marks_cases[] = {0x0111D8, 0x0111DC, 0x0111DE, 0x0111E4, 0x0111E8,
                                      0x0111EA, 0x0111EC, 0x0111F2, 0x0111F6};

}  // namespace

extern const qv_fn_desc slave_summary_table_fns[] = {
    SLAVE_PUT_FN("slave_sprites_11020", sprites_11020, 3),
    {"slave_captions_1118a", 0x011044, 0x011096, 22, slave_captions_1118a, captions_1118a_cases,
     std::size(captions_1118a_cases)},
    {"slave_table_marks_111f8", 0x0111D8, 0x0111F6, 9, slave_table_marks_111f8, table_marks_cases,
     std::size(table_marks_cases)},
    {"slave_digit_table_format", 0x0115A6, 0x01192A, 207, slave_digit_table_format, format_cases.a,
     format_cases.n},
};
extern const uint32_t slave_summary_table_fns_n = std::size(slave_summary_table_fns);
