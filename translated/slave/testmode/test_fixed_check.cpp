// Test-mode pages: the fixed caption and picture pages, the analog page, the
// memory-check state captions and the slave's own work-RAM check.
// Sprites go through slave_sprite_put (which adds the shake offsets), captions
// through the printer with shape base 0.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/slave/testmode/testpage_kit.h"

using namespace testpage;

namespace {

constexpr title_desc t_1e9c4{0x01E99C, 0x01E9C4, print_attr63};
constexpr title_desc t_1eb9e{0x01EB84, 0x01EB9E, print_attr63};
constexpr title_desc t_1ee84{0x01EE46, 0x01EE84, print_attr62};
constexpr title_desc t_1f066{0x01F04C, 0x01F066, print_attr62};
// The memory-check state captions.
constexpr title_desc s1_900380{0x01F150, 0x01F2F8, print_attr62};
constexpr title_desc s2_900380{0x01F16A, 0x01F318, print_attr63};
constexpr title_desc s3_900380{0x01F184, 0x01F338, print_attr62};
constexpr title_desc s1_900382{0x01F246, 0x01F358, print_attr62};
constexpr title_desc s1_900384{0x01F296, 0x01F3B8, print_attr62};
constexpr title_desc s2_900384{0x01F2B0, 0x01F3D6, print_attr63};
constexpr title_desc s3_900384{0x01F2CA, 0x01F3F4, print_attr62};

// Two calls, then rts.
constexpr chain2_desc fixed_1e992{0x01E992, {0x01E99C, 0x01E9B6}};
constexpr chain2_desc fixed_1ee3c{0x01EE3C, {0x01EE46, 0x01EE60}};

// Eight sprites of a picture: descriptors 12 bytes apart.
template <uint32_t E, uint32_t D>
uint32_t slave_test_sprites8(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
#define TEST_SPRITE(k)                                                                               \
    QV_ATL(E + 12 * k, s##k##a) SET_A(1, D + 12 * k);                   /*~ lea <descriptor>(pc),a1 */ \
    QV_ATL(E + 12 * k + 4, s##k##b);                                    /*~ nop */                     \
    QV_ATL(E + 12 * k + 6, s##k##c) QV_JSR(E + 12 * k + 6, E + 12 * k + 12, sprite_put); /*~ jsr $7244.l */
    TEST_SPRITE(0)
    TEST_SPRITE(1)
    TEST_SPRITE(2)
    TEST_SPRITE(3)
    TEST_SPRITE(4)
    TEST_SPRITE(5)
    TEST_SPRITE(6)
    TEST_SPRITE(7)
#undef TEST_SPRITE
    QV_ATL(E + 96, l96) QV_RTS(E + 96);                                 // rts
    QV_END((slave_test_sprites8<E, D>))
}
template <uint32_t E>
constexpr uint32_t sprites8_cases[] = {
    E,      E + 4,  E + 6,  E + 12, E + 16, E + 18, E + 24, E + 28, E + 30, E + 36, E + 40, E + 42, E + 48,
    E + 52, E + 54, E + 60, E + 64, E + 66, E + 72, E + 76, E + 78, E + 84, E + 88, E + 90, E + 96};

}  // namespace

uint32_t slave_test_sprite_1e9d8(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01E9B6)
    QV_AT(0x01E9B6) SET_A(1, 0x01E9D8);                                   /*~ lea $1E9D8(pc),a1 */
    QV_AT(0x01E9BA);                                                      /*~ nop */
    QV_AT(0x01E9BC) QV_JSR(0x01E9BC, 0x01E9C2, sprite_put);               /*~ jsr $7244.l */
    QV_AT(0x01E9C2) QV_RTS(0x01E9C2);                                     // rts
    QV_END(slave_test_sprite_1e9d8)
}

// 0x901B2A: 0 the first picture, anything else the second.
uint32_t slave_test_picture_901b2a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01E9E4)
    QV_AT(0x01E9E4) qv_tst_at<uint16_t>(rt, 0x901B2A);                    /*~ tst.w $901B2A.l */
    QV_AT(0x01E9EA) QV_BCC(qv_cond(c, QV_CC_NE), 0x01E9EA, 0x01E9F4);     /*~ bne.w $1E9F4 */
    QV_AT(0x01E9EE) QV_JSR(0x01E9EE, 0x01E9F2, 0x01E9FA);                 /*~ bsr.w slave_test_sprites_1eabe */
    QV_AT(0x01E9F2) QV_RTS(0x01E9F2);                                     // rts
    QV_AT(0x01E9F4) QV_JSR(0x01E9F4, 0x01E9F8, 0x01EA5C);                 /*~ bsr.w slave_test_sprites_1eb1e */
    QV_AT(0x01E9F8) QV_RTS(0x01E9F8);                                     // rts
    QV_END(slave_test_picture_901b2a)
}

uint32_t slave_test_fixed_1eb7e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01EB7E)
    QV_AT(0x01EB7E) QV_JSR(0x01EB7E, 0x01EB82, 0x01EB84);                 /*~ bsr.w slave_test_title_1eb9e */
    QV_AT(0x01EB82) QV_RTS(0x01EB82);                                     // rts
    QV_END(slave_test_fixed_1eb7e)
}

// Eleven captions of the table 0x1F020, the shape base set for each.
uint32_t slave_test_captions_1f020(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01EE60)
    QV_AT(0x01EE60) SET_A(3, 0x01F020);                                   /*~ lea $1F020(pc),a3 */
    QV_AT(0x01EE64);                                                      /*~ nop */
    QV_AT(0x01EE66) SET_DW(7, qv_move<uint16_t>(c, 10));                  /*~ move.w #10,d7 */
    QV_AT(0x01EE6A) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01EE72) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(3)));
                    SET_A(3, A(3) + 4);                                   /*~ move.l (a3)+,$105000.l */
    QV_AT(0x01EE78) QV_JSR(0x01EE78, 0x01EE7E, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01EE7E) QV_DBCC(QV_CC_F, 7, 0x01EE7E, 0x01EE6A);              /*~ dbra d7,$1EE6A */
    QV_AT(0x01EE82) QV_RTS(0x01EE82);                                     // rts
    QV_END(slave_test_captions_1f020)
}

uint32_t slave_test_analog_page(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01F07C)
    QV_AT(0x01F07C) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01F084) qv_move_at<uint32_t>(rt, print_args, 0x01F0CC);       /*~ move.l #$1F0CC,$105000.l */
    QV_AT(0x01F08E) QV_JSR(0x01F08E, 0x01F094, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01F094) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01F09C) qv_move_at<uint32_t>(rt, print_args, 0x01F0E4);       /*~ move.l #$1F0E4,$105000.l */
    QV_AT(0x01F0A6) QV_JSR(0x01F0A6, 0x01F0AC, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01F0AC) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01F0B4) qv_move_at<uint32_t>(rt, print_args, 0x01F0FC);       /*~ move.l #$1F0FC,$105000.l */
    QV_AT(0x01F0BE) QV_JSR(0x01F0BE, 0x01F0C4, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01F0C4) QV_JSR(0x01F0C4, 0x01F0CA, 0x01CF48);                 /*~ jsr $1CF48.l */
    QV_AT(0x01F0CA) QV_RTS(0x01F0CA);                                     // rts
    QV_END(slave_test_analog_page)
}

// ---- memory checks ----

uint32_t slave_test_state0_900380(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01F14E)
    QV_AT(0x01F14E) QV_RTS(0x01F14E);                                     // rts
    QV_END(slave_test_state0_900380)
}
uint32_t slave_test_state0_900382(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01F244)
    QV_AT(0x01F244) QV_RTS(0x01F244);                                     // rts
    QV_END(slave_test_state0_900382)
}
uint32_t slave_test_state0_900384(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01F294)
    QV_AT(0x01F294) QV_RTS(0x01F294);                                     // rts
    QV_END(slave_test_state0_900384)
}

// The slave's check, one pass a frame: state 0 clears the pass counter,
// state 2 shows passed; any other state writes the pass number to 0x104000
// and reads it back (the end test stops after this one word), and the 50th
// pass shows passed. A read-back that differs never returns: watchdog, failed
// caption and state 3 over and over (its code runs on past the two state
// routines inside this stretch).
uint32_t slave_test_ram_check(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01F19E)
    // step: state 0 and state 2
    QV_AT(0x01F19E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900382));        /*~ move.w $900382.l,d0 */
    QV_AT(0x01F1A4) QV_BCC(qv_cond(c, QV_CC_NE), 0x01F1A4, 0x01F1B2);     /*~ bne.w $1F1B2 */
    QV_AT(0x01F1A8) SET_D(0, qv_moveq(c, 0));                             /*~ moveq #0,d0 */
    QV_AT(0x01F1AA) qv_move_at<uint16_t>(rt, 0x10FE88, DW(0));            /*~ move.w d0,$10FE88.l */
    QV_AT(0x01F1B0) QV_RTS(0x01F1B0);                                     // rts
    QV_AT(0x01F1B2) qv_cmp<uint16_t>(c, 2, DW(0));                        /*~ cmpi.w #2,d0 */
    QV_AT(0x01F1B6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01F1B6, 0x01F1FE);     /*~ beq.w $1F1FE */
    // step: one pass
    QV_AT(0x01F1BA) QV_JSR(0x01F1BA, 0x01F1BE, 0x01F246);                 /*~ bsr.w slave_test_state1_900382 */
    QV_AT(0x01F1BE) SET_DW(7, qv_load_at<uint16_t>(rt, 0x10FE88));        /*~ move.w $10FE88.l,d7 */
    QV_AT(0x01F1C4) SET_A(0, 0x104000);                                   /*~ lea $104000.l,a0 */
    QV_AT(0x01F1CA) SET_A(1, 0x10D000);                                   /*~ lea $10D000.l,a1 */
    QV_AT(0x01F1D0) qv_move_at<uint16_t>(rt, 0x1E6000, 0);                /*~ move.w #0,$1E6000.l */
    QV_AT(0x01F1D8) qv_move_at<uint16_t>(rt, 0x900382, 1);                /*~ move.w #1,$900382.l */
    QV_AT(0x01F1E0) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(7)));   /*~ move.w d7,(a0) */
    QV_AT(0x01F1E2) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(7));
                    SET_A(0, A(0) + 2);                                   /*~ cmp.w (a0)+,d7 */
    QV_AT(0x01F1E4) QV_BCC(qv_cond(c, QV_CC_NE), 0x01F1E4, 0x01F260);     /*~ bne.w $1F260 */
    QV_AT(0x01F1E8) qv_cmpa(c, qv_sx16(uint16_t(A(1))), A(0));            /*~ cmpa.w a1,a0 */
    QV_AT(0x01F1EA) QV_BCC(qv_cond(c, QV_CC_MI), 0x01F1EA, 0x01F1D0);     /*~ bmi.s $1F1D0 */
    // step: the pass counted; passed at 50
    QV_AT(0x01F1EC) qv_addi_at<uint16_t>(rt, 1, 0x10FE88);                /*~ addq.w #1,$10FE88.l */
    QV_AT(0x01F1F2) qv_cmpi_at<uint16_t>(rt, 50, 0x10FE88);               /*~ cmpi.w #50,$10FE88.l */
    QV_AT(0x01F1FA) QV_BCC(qv_cond(c, QV_CC_MI), 0x01F1FA, 0x01F21E);     /*~ bmi.w $1F21E */
    QV_AT(0x01F1FE) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01F206) qv_move_at<uint32_t>(rt, print_args, 0x01F378);       /*~ move.l #$1F378,$105000.l */
    QV_AT(0x01F210) QV_JSR(0x01F210, 0x01F216, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01F216) qv_move_at<uint16_t>(rt, 0x900382, 2);                /*~ move.w #2,$900382.l */
    QV_AT(0x01F21E) QV_RTS(0x01F21E);                                     // rts
    // step: the failure state, entered at 0x1F260
    QV_AT(0x01F220) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01F228) qv_move_at<uint32_t>(rt, print_args, 0x01F398);       /*~ move.l #$1F398,$105000.l */
    QV_AT(0x01F232) QV_JSR(0x01F232, 0x01F238, print_attr62);             /*~ jsr $10694.l */
    QV_AT(0x01F238) qv_move_at<uint16_t>(rt, 0x900382, 3);                /*~ move.w #3,$900382.l */
    QV_AT(0x01F240) QV_GOTO(0x01F240, 0x01F260);                          /*~ bra.w $1F260 */
    QV_AT(0x01F260) qv_clr_at<uint16_t>(rt, 0x1E6000);                    /*~ clr.w $1E6000.l */
    QV_AT(0x01F266) QV_GOTO(0x01F266, 0x01F220);                          /*~ bra.s $1F220 */
    QV_END(slave_test_ram_check)
}

namespace {

// The state tables, held as instructions in front of their first routines.
constexpr x68_stretch rows[] = {
    x68_row(0x01F13E, 0x01F13E, 0x01F14A, 4, X68_RUNS_ON, 0x01F14E),
};

const uint32_t sprite_1e9d8_cases[] = {0x01E9B6, 0x01E9BA, 0x01E9BC, 0x01E9C2};
const uint32_t picture_cases[] = {0x01E9E4, 0x01E9EA, 0x01E9EE, 0x01E9F2, 0x01E9F4, 0x01E9F8};
const uint32_t fixed_1eb7e_cases[] = {0x01EB7E, 0x01EB82};
const uint32_t captions_1f020_cases[] = {0x01EE60, 0x01EE64, 0x01EE66, 0x01EE6A,
                                         0x01EE72, 0x01EE78, 0x01EE7E, 0x01EE82};
const uint32_t analog_page_cases[] = {0x01F07C, 0x01F084, 0x01F08E, 0x01F094, 0x01F09C, 0x01F0A6,
                                      0x01F0AC, 0x01F0B4, 0x01F0BE, 0x01F0C4, 0x01F0CA};
const uint32_t state0_900380_cases[] = {0x01F14E};
const uint32_t state0_900382_cases[] = {0x01F244};
const uint32_t state0_900384_cases[] = {0x01F294};
const uint32_t ram_check_cases[] = {
    0x01F19E, 0x01F1A4, 0x01F1A8, 0x01F1AA, 0x01F1B0, 0x01F1B2, 0x01F1B6, 0x01F1BA, 0x01F1BE, 0x01F1C4, 0x01F1CA,
    0x01F1D0, 0x01F1D8, 0x01F1E0, 0x01F1E2, 0x01F1E4, 0x01F1E8, 0x01F1EA, 0x01F1EC, 0x01F1F2, 0x01F1FA, 0x01F1FE,
    0x01F206, 0x01F210, 0x01F216, 0x01F21E, 0x01F220, 0x01F228, 0x01F232, 0x01F238, 0x01F240, 0x01F260, 0x01F266};

}  // namespace

#define DESC(name, fn, entry, last, n, cases) {name, entry, last, n, fn, cases, std::size(cases)}
#define TITLE(name, K) DESC(name, slave_test_title<K>, K.entry, K.entry + 24, 4, title_cases<K>)
extern const qv_fn_desc slave_test_fixed_check_fns[] = {
    DESC("slave_test_fixed_1e992", slave_test_chain2<fixed_1e992>, 0x01E992, 0x01E99A, 3, chain2_cases<fixed_1e992>),
    TITLE("slave_test_title_1e9c4", t_1e9c4),
    DESC("slave_test_sprite_1e9d8", slave_test_sprite_1e9d8, 0x01E9B6, 0x01E9C2, 4, sprite_1e9d8_cases),
    DESC("slave_test_picture_901b2a", slave_test_picture_901b2a, 0x01E9E4, 0x01E9F8, 6, picture_cases),
    DESC("slave_test_sprites_1eabe", (slave_test_sprites8<0x01E9FA, 0x01EABE>), 0x01E9FA, 0x01EA5A, 25,
         sprites8_cases<0x01E9FA>),
    DESC("slave_test_sprites_1eb1e", (slave_test_sprites8<0x01EA5C, 0x01EB1E>), 0x01EA5C, 0x01EABC, 25,
         sprites8_cases<0x01EA5C>),
    DESC("slave_test_fixed_1eb7e", slave_test_fixed_1eb7e, 0x01EB7E, 0x01EB82, 2, fixed_1eb7e_cases),
    TITLE("slave_test_title_1eb9e", t_1eb9e),
    DESC("slave_test_fixed_1ee3c", slave_test_chain2<fixed_1ee3c>, 0x01EE3C, 0x01EE44, 3, chain2_cases<fixed_1ee3c>),
    TITLE("slave_test_title_1ee84", t_1ee84),
    DESC("slave_test_captions_1f020", slave_test_captions_1f020, 0x01EE60, 0x01EE82, 8, captions_1f020_cases),
    TITLE("slave_test_title_1f066", t_1f066),
    DESC("slave_test_analog_page", slave_test_analog_page, 0x01F07C, 0x01F0CA, 11, analog_page_cases),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_test_state_table_900380"),
    DESC("slave_test_state0_900380", slave_test_state0_900380, 0x01F14E, 0x01F14E, 1, state0_900380_cases),
    TITLE("slave_test_state1_900380", s1_900380),
    TITLE("slave_test_state2_900380", s2_900380),
    TITLE("slave_test_state3_900380", s3_900380),
    DESC("slave_test_ram_check", slave_test_ram_check, 0x01F19E, 0x01F266, 33, ram_check_cases),
    DESC("slave_test_state0_900382", slave_test_state0_900382, 0x01F244, 0x01F244, 1, state0_900382_cases),
    TITLE("slave_test_state1_900382", s1_900382),
    DESC("slave_test_state0_900384", slave_test_state0_900384, 0x01F294, 0x01F294, 1, state0_900384_cases),
    TITLE("slave_test_state1_900384", s1_900384),
    TITLE("slave_test_state2_900384", s2_900384),
    TITLE("slave_test_state3_900384", s3_900384),
};
#undef TITLE
#undef DESC
extern const uint32_t slave_test_fixed_check_fns_n = std::size(slave_test_fixed_check_fns);
