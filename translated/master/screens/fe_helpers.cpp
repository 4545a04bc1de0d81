// Small routines that the front-end screens share.
//
// Countdown ticks (nine copies): add 1 to the frames word 0x902008; when
// (frames - 60) has bit 15 clear, clear it and lower the seconds word
// (0x902006, or 0x902022 for master_countdown_tick_902022) by one, with no
// lower bound. The record copies then always store the seconds 0x902006 into
// field +16 of this cabinet's shared record (0x904000 + word 0x90020E).
//
// Selection steppers: the index 0x901C32 (0..2) steps on a key, then the
// entry of a ROM selection table is published: its words go to 0x901C2E and
// 0x901C30, the first also to 0x901C2A, and (second << 8) + first (16 bits)
// to field +18 of the own record. master_select_reset publishes entry 0 of
// the first table through master_select_cycle_a's publish step.
// master_select_cycle_b steps only once unlocked: the lever code 0x100AC0 plus
// the new switch bits 0x100A12 must equal MASTER_SELECT_UNLOCK_SUM.
//
// Option adjusters (and the steppers of the four-way choice screen): raise or lower bits 0-3 of a display word (bits 4-15
// kept) up to a limit or down to a floor, with sound 8 (0x00080040 into
// 0xA0023C) on a real change. Carousel choice steppers: sound 8, the choice
// 0x90200C steps 0..5 round, the direction and 16 steps start the carousel.
//
// ROM tables that lie between these routines are held as functions over their
// ROM words (data rows run by the executor); the game only reads them.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t fe_tick = 0x902008;            // frames of the current second
constexpr uint32_t fe_seconds = 0x902006;         // signed
constexpr uint32_t fe_option = 0x902000;
constexpr uint32_t fe_option_b = 0x902016;
constexpr uint32_t fe_choice = 0x90200C;
constexpr uint32_t carousel_dir = 0x902100;
constexpr uint32_t fe_done_flag = 0x901E92;
constexpr uint32_t own_record_offset = 0x90020E;
constexpr uint32_t shared_records = 0x904000;
constexpr uint32_t select_index = 0x901C32;
constexpr uint32_t select_first = 0x901C2E, select_second = 0x901C30, select_choice = 0x901C2A;
constexpr uint32_t select_unlock = 0x101240;
constexpr uint32_t switch_pressed = 0x100A12, chain_code = 0x100AC0;
constexpr uint32_t sound_slot = 0xA0023C;
constexpr uint16_t MASTER_SELECT_UNLOCK_SUM = 74;

// ---- countdown ticks -------------------------------------------------------------

struct tick_desc {
    uint32_t entry;
    uint32_t word;   // the word lowered each second
    bool rec;        // stores the seconds into field +16 of the own record
};

//   +00 addq.w  #1,$902008.l
//   +06 cmpi.w  #60,$902008.l
//   +0E bmi.w   +1E
//   +12 clr.w   $902008.l
//   +18 subq.w  #1,<word>.l
//   +1E rts                           (plain)
//   +1E lea     $904000.l,a0          (record copies)
//   +24 move.w  $90020E.l,d0
//   +2A move.w  $902006.l,16(a0,d0.w)
//   +32 rts
#define TICK_COUNT(K, E)                                                                                                  \
    QV_ATL(E + 0x00, l00) qv_addi_at<uint16_t>(rt, 1, fe_tick);                               /*~ addq.w #1,$902008.l */  \
    QV_ATL(E + 0x06, l06) qv_cmpi_at<uint16_t>(rt, 60, fe_tick);                              /*~ cmpi.w #60,$902008.l */ \
    QV_ATL(E + 0x0E, l0e) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x0E, E + 0x1E, l1e);               /*~ bmi.w +1E */          \
    QV_ATL(E + 0x12, l12) qv_clr_at<uint16_t>(rt, fe_tick);                                   /*~ clr.w $902008.l */      \
    QV_ATL(E + 0x18, l18) qv_subi_at<uint16_t>(rt, 1, K.word);                                /*~ subq.w #1,<word>.l */

template <const tick_desc& K>
uint32_t master_countdown_tick(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    TICK_COUNT(K, E)
    QV_ATL(E + 0x1E, l1e) QV_RTS(E + 0x1E);                                                             // rts
    QV_END((master_countdown_tick<K>))
}

// The record copies: the seconds also to word +16 of the own record.
template <const tick_desc& K>
uint32_t master_countdown_tick_rec(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    TICK_COUNT(K, E)
    QV_ATL(E + 0x1E, l1e) SET_A(0, shared_records);                                                                 /*~ lea $904000.l,a0 */
    QV_ATL(E + 0x24, l24) SET_DW(0, qv_load_at<uint16_t>(rt, own_record_offset));              /*~ move.w $90020E.l,d0 */
    QV_ATL(E + 0x2A, l2a)
    qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 16, D(0), true), qv_load_at<uint16_t>(rt, fe_seconds)); /*~ move.w $902006.l,16(a0,d0.w) */
    QV_ATL(E + 0x32, l32) QV_RTS(E + 0x32);                                                   // rts
    QV_END((master_countdown_tick_rec<K>))
}
#undef TICK_COUNT
template <const tick_desc& K>
constexpr uint32_t tick_cases[] = {K.entry,        K.entry + 0x06, K.entry + 0x0E, K.entry + 0x12,
                                   K.entry + 0x18, K.entry + 0x1E, K.entry + 0x24, K.entry + 0x2A,
                                   K.entry + 0x32};
template <const tick_desc& K>
constexpr qv_fn_desc tick_fn(const char* name) {
    if constexpr (K.rec)
        return {name, K.entry, K.entry + 0x32u, 9u, master_countdown_tick_rec<K>, tick_cases<K>, 9u};
    else
        return {name, K.entry, K.entry + 0x1Eu, 6u, master_countdown_tick<K>, tick_cases<K>, 6u};
}

constexpr tick_desc tick_rec_a{0x0057F2, fe_seconds, true};
constexpr tick_desc tick_a{0x005A30, fe_seconds, false};
constexpr tick_desc tick_d{0x005F0E, fe_seconds, false};
constexpr tick_desc tick_902022{0x005F2E, 0x902022, false};
constexpr tick_desc tick_rec_b{0x006980, fe_seconds, true};
constexpr tick_desc tick_b{0x006E8A, fe_seconds, false};
constexpr tick_desc tick_c{0x0072D6, fe_seconds, false};
constexpr tick_desc tick_rec_c{0x0075D0, fe_seconds, true};
constexpr tick_desc tick_rec_d{0x007888, fe_seconds, true};

// ---- flag tests --------------------------------------------------------------------

//   +0 tst.w $901E92.l / +6 beq.w +A / +A rts
template <uint32_t E>
uint32_t master_flag_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x0, l0) qv_tst_at<uint16_t>(rt, fe_done_flag);                           // tst.w $901E92.l
    QV_ATL(E + 0x6, l6) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x6, E + 0xA, la);               /*~ beq.w +A */
    QV_ATL(E + 0xA, la) QV_RTS(E + 0xA);                                                 // rts
    QV_END((master_flag_test<E>))
}
template <uint32_t E>
constexpr uint32_t flag_test_cases[] = {E, E + 0x6, E + 0xA};

// ---- lone returns ------------------------------------------------------------------

template <uint32_t E>
uint32_t master_lone_rts(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) QV_RTS(E);   // rts
    QV_END((master_lone_rts<E>))
}
template <uint32_t E>
constexpr uint32_t lone_rts_cases[] = {E};
template <uint32_t E>
constexpr qv_fn_desc lone_rts_fn(const char* name) {
    return {name, E, E, 1, master_lone_rts<E>, lone_rts_cases<E>, 1};
}

}  // namespace

// ---- selection steppers --------------------------------------------------------------

// The publish step of the selection steppers at P with selection table T
// (16 instructions, P to the rts at P + 0x4A).
#define FE_SELECT_PUBLISH(P, T)                                                                          \
    QV_ATL(P + 0x00, pub00) SET_DW(0, qv_load_at<uint16_t>(rt, select_index));     /*~ move.w $901C32.l,d0 */     \
    QV_ATL(P + 0x06, pub06) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */             \
    QV_ATL(P + 0x08, pub08) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */             \
    QV_ATL(P + 0x0A, pub0A) SET_A(0, T);                                            /*~ lea T.l,a0 */              \
    QV_ATL(P + 0x10, pub10) qv_wr<uint16_t>(rt, select_first,                                                     \
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); \
                                                       /*~ move.w 0(a0,d0.w),$901C2E.l */                  \
    QV_ATL(P + 0x18, pub18) qv_wr<uint16_t>(rt, select_second,                                                    \
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)))); \
                                                       /*~ move.w 2(a0,d0.w),$901C30.l */                  \
    QV_ATL(P + 0x20, pub20) qv_wr<uint16_t>(rt, select_choice,                                                    \
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); \
                                                       /*~ move.w 0(a0,d0.w),$901C2A.l */                  \
    QV_ATL(P + 0x28, pub28) SET_DW(1, qv_load_at<uint16_t>(rt, select_second));    /*~ move.w $901C30.l,d1 */     \
    QV_ATL(P + 0x2E, pub2E) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));              /*~ lsl.w #4,d1 */             \
    QV_ATL(P + 0x30, pub30) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));              /*~ lsl.w #4,d1 */             \
    QV_ATL(P + 0x32, pub32) SET_DW(0, qv_load_at<uint16_t>(rt, select_first));     /*~ move.w $901C2E.l,d0 */     \
    QV_ATL(P + 0x38, pub38) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));          /*~ add.w d0,d1 */             \
    QV_ATL(P + 0x3A, pub3A) SET_A(0, shared_records);                              /*~ lea $904000.l,a0 */         \
    QV_ATL(P + 0x40, pub40) SET_DW(0, qv_load_at<uint16_t>(rt, own_record_offset)); /*~ move.w $90020E.l,d0 */    \
    QV_ATL(P + 0x46, pub46) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 18, D(0), true), qv_move<uint16_t>(c, DW(1)));      \
                                                       /*~ move.w d1,18(a0,d0.w) */                        \
    QV_ATL(P + 0x4A, pub4A) QV_RTS(P + 0x4A);                                       /* rts */
#define FE_SELECT_PUBLISH_CASES(P)                                                                   \
    P, P + 0x06, P + 0x08, P + 0x0A, P + 0x10, P + 0x18, P + 0x20, P + 0x28, P + 0x2E, P + 0x30, P + 0x32, \
        P + 0x38, P + 0x3A, P + 0x40, P + 0x46, P + 0x4A

// Index 0 and a jump to the publish step of master_select_cycle_a.
uint32_t master_select_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0069B4)
    QV_AT(0x0069B4) qv_move_at<uint16_t>(rt, select_index, 0);   /*~ move.w #0,$901C32.l */
    QV_AT(0x0069BC) QV_JMP(0x0069BC, 0x0069E8);                  // bra.w $0069E8
    QV_END(master_select_reset)
}

// Steps on a new switch bit of 0x41; table 0x006A34.
uint32_t master_select_cycle_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0069C0)
    QV_AT(0x0069C0) SET_DW(0, qv_load_at<uint16_t>(rt, switch_pressed));           /*~ move.w $100A12.l,d0 */
    QV_AT(0x0069C6) SET_DW(0, qv_and<uint16_t>(c, 0x0041, DW(0)));                  /*~ andi.w #$41,d0 */
    QV_AT(0x0069CA) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x0069CA, 0x0069E8, pub00);               /*~ beq.w $0069E8 */
    QV_AT(0x0069CE) qv_addi_at<uint16_t>(rt, 1, select_index);                      /*~ addq.w #1,$901C32.l */
    QV_AT(0x0069D4) qv_cmpi_at<uint16_t>(rt, 3, select_index);                      /*~ cmpi.w #3,$901C32.l */
    QV_AT(0x0069DC) QV_BCCL(qv_cond(c, QV_CC_CS), 0x0069DC, 0x0069E8, pub00);               /*~ bcs.w $0069E8 */
    QV_AT(0x0069E0) qv_move_at<uint16_t>(rt, select_index, 0);                      /*~ move.w #0,$901C32.l */
    // step: publish the entry (also entered from master_select_reset)
    FE_SELECT_PUBLISH(0x0069E8, 0x006A34)
    QV_END(master_select_cycle_a)
}

// Steps on bit 6 of the new switch byte 0x100A13 (bit 0 plays no part).
// Two copies: 0x005826 with table 0x005898 and 0x0078BC with table 0x00792E;
// no code calls either.
struct cycle_c_desc {
    uint32_t entry;
    uint32_t table;
};
template <const cycle_c_desc& K>
uint32_t master_select_cycle_c(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) qv_btst_at(rt, 6, 0x100A13);                                   /*~ btst #6,$100A13.l */
    QV_ATL(E + 0x08, l08) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x08, E + 0x26, pub00);       /*~ beq.w +26 */
    QV_ATL(E + 0x0C, l0c) qv_addi_at<uint16_t>(rt, 1, select_index);                      /*~ addq.w #1,$901C32.l */
    QV_ATL(E + 0x12, l12) qv_cmpi_at<uint16_t>(rt, 3, select_index);                      /*~ cmpi.w #3,$901C32.l */
    QV_ATL(E + 0x1A, l1a) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x1A, E + 0x26, pub00);       /*~ bcs.w +26 */
    QV_ATL(E + 0x1E, l1e) qv_move_at<uint16_t>(rt, select_index, 0);                      /*~ move.w #0,$901C32.l */
    // step: publish the entry
    FE_SELECT_PUBLISH(E + 0x26, K.table)
    QV_END((master_select_cycle_c<K>))
}
template <const cycle_c_desc& K>
constexpr uint32_t select_cycle_c_cases[] = {K.entry,        K.entry + 0x08, K.entry + 0x0C, K.entry + 0x12,
                                             K.entry + 0x1A, K.entry + 0x1E, FE_SELECT_PUBLISH_CASES(K.entry + 0x26)};
constexpr cycle_c_desc select_cycle_c_a{0x005826, 0x005898};
constexpr cycle_c_desc select_cycle_c_b{0x0078BC, 0x00792E};

// Locked: clear the latch, unlock on the sum, publish through master_select_reset.
// Unlocked: step on the sum; table 0x0076B6.
uint32_t master_select_cycle_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x007604)
    // step: locked
    QV_AT(0x007604) qv_tst_at<uint16_t>(rt, select_unlock);                         /*~ tst.w $101240.l */
    QV_AT(0x00760A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00760A, 0x00763A);               /*~ bne.w $00763A */
    QV_AT(0x00760E) qv_clr_at<uint16_t>(rt, select_unlock);                         /*~ clr.w $101240.l */
    QV_AT(0x007614) SET_DW(0, qv_load_at<uint16_t>(rt, chain_code));               /*~ move.w $100AC0.l,d0 */
    QV_AT(0x00761A) SET_DW(1, qv_load_at<uint16_t>(rt, switch_pressed));           /*~ move.w $100A12.l,d1 */
    QV_AT(0x007620) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                  /*~ add.w d1,d0 */
    QV_AT(0x007622) qv_cmp<uint16_t>(c, MASTER_SELECT_UNLOCK_SUM, DW(0));           /*~ cmpi.w #74,d0 */
    QV_AT(0x007626) QV_BCC(qv_cond(c, QV_CC_NE), 0x007626, 0x007632);               /*~ bne.w $007632 */
    QV_AT(0x00762A) qv_move_at<uint16_t>(rt, select_unlock, 0xFFFF);               /*~ move.w #$FFFF,$101240.l */
    QV_AT(0x007632) QV_JSR(0x007632, 0x007638, 0x0069B4);                           /*~ jsr $0069B4.l */
    QV_AT(0x007638) QV_RTS(0x007638);                                               // rts
    // step: unlocked
    QV_AT(0x00763A) SET_DW(0, qv_load_at<uint16_t>(rt, chain_code));               /*~ move.w $100AC0.l,d0 */
    QV_AT(0x007640) SET_DW(1, qv_load_at<uint16_t>(rt, switch_pressed));           /*~ move.w $100A12.l,d1 */
    QV_AT(0x007646) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                  /*~ add.w d1,d0 */
    QV_AT(0x007648) qv_cmp<uint16_t>(c, MASTER_SELECT_UNLOCK_SUM, DW(0));           /*~ cmpi.w #74,d0 */
    QV_AT(0x00764C) QV_BCCL(qv_cond(c, QV_CC_NE), 0x00764C, 0x00766A, pub00);               /*~ bne.w $00766A */
    QV_AT(0x007650) qv_addi_at<uint16_t>(rt, 1, select_index);                      /*~ addq.w #1,$901C32.l */
    QV_AT(0x007656) qv_cmpi_at<uint16_t>(rt, 3, select_index);                      /*~ cmpi.w #3,$901C32.l */
    QV_AT(0x00765E) QV_BCCL(qv_cond(c, QV_CC_CS), 0x00765E, 0x00766A, pub00);               /*~ bcs.w $00766A */
    QV_AT(0x007662) qv_move_at<uint16_t>(rt, select_index, 0);                      /*~ move.w #0,$901C32.l */
    // step: publish the entry
    FE_SELECT_PUBLISH(0x00766A, 0x0076B6)
    QV_END(master_select_cycle_b)
}

namespace {

// ---- option adjusters ----------------------------------------------------------------

struct nibble_desc {
    uint32_t entry;
    uint32_t word;
    uint16_t bound;   // limit (up) or floor (down)
};


// Raise bits 0-3 up to the limit L (19 instructions, rts at +0x36 and +0x4A).
template <const nibble_desc& K>
uint32_t master_nibble_up(uint32_t pc) {
    constexpr uint32_t E = K.entry, W = K.word;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d0 */
    QV_ATL(E + 0x06, l06) SET_DW(0, qv_and<uint16_t>(c, 0x000F, DW(0)));                  /*~ andi.w #$F,d0 */
    QV_ATL(E + 0x0A, l0a) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                       /*~ addi.w #1,d0 */
    QV_ATL(E + 0x0E, l0e) qv_cmp<uint16_t>(c, uint16_t(K.bound + 1), DW(0));              /*~ cmpi.w #L+1,d0 */
    QV_ATL(E + 0x12, l12) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x12, E + 0x38, l38);          /*~ bpl.w +38 */
    // step: below the limit: store and sound 8
    QV_ATL(E + 0x16, l16) SET_DW(1, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d1 */
    QV_ATL(E + 0x1C, l1c) SET_DW(1, qv_and<uint16_t>(c, 0xFFF0, DW(1)));                  /*~ andi.w #$FFF0,d1 */
    QV_ATL(E + 0x20, l20) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                   /*~ add.w d0,d1 */
    QV_ATL(E + 0x22, l22) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(1)));            /*~ move.w d1,W.l */
    QV_ATL(E + 0x28, l28) SET_D(0, qv_moveq(c, 8));                                       /*~ moveq #8,d0 */
    QV_ATL(E + 0x2A, l2a) SET_D(0, qv_swap(c, D(0)));                                     /*~ swap d0 */
    QV_ATL(E + 0x2C, l2c) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                        /*~ move.w #$40,d0 */
    QV_ATL(E + 0x30, l30) qv_wr<uint32_t>(rt, sound_slot, qv_move<uint32_t>(c, D(0)));    /*~ move.l d0,$A0023C.l */
    QV_ATL(E + 0x36, l36) QV_RTS(E + 0x36);                                               // rts
    // step: at the limit: store the limit silently
    QV_ATL(E + 0x38, l38) SET_DW(1, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d1 */
    QV_ATL(E + 0x3E, l3e) SET_DW(1, qv_and<uint16_t>(c, 0xFFF0, DW(1)));                  /*~ andi.w #$FFF0,d1 */
    QV_ATL(E + 0x42, l42) SET_DW(1, qv_add<uint16_t>(c, K.bound, DW(1)));                 /*~ addq.w #L,d1 */
    QV_ATL(E + 0x44, l44) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(1)));            /*~ move.w d1,W.l */
    QV_ATL(E + 0x4A, l4a) QV_RTS(E + 0x4A);                                               // rts
    QV_END((master_nibble_up<K>))
}
template <const nibble_desc& K>
constexpr uint32_t nibble_up_cases[] = {
    K.entry + 0x00, K.entry + 0x06, K.entry + 0x0A, K.entry + 0x0E, K.entry + 0x12, K.entry + 0x16, K.entry + 0x1C,
    K.entry + 0x20, K.entry + 0x22, K.entry + 0x28, K.entry + 0x2A, K.entry + 0x2C, K.entry + 0x30, K.entry + 0x36,
    K.entry + 0x38, K.entry + 0x3E, K.entry + 0x42, K.entry + 0x44, K.entry + 0x4A};

// Lower bits 0-3; values 0..F (unsigned) stay at the floor F silently
// (21 instructions, rts at +0x52).
template <const nibble_desc& K>
uint32_t master_nibble_down_floor(uint32_t pc) {
    constexpr uint32_t E = K.entry, W = K.word;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d0 */
    QV_ATL(E + 0x06, l06) SET_DW(0, qv_and<uint16_t>(c, 0x000F, DW(0)));                  /*~ andi.w #$F,d0 */
    QV_ATL(E + 0x0A, l0a) qv_cmp<uint16_t>(c, K.bound, DW(0));                            /*~ cmpi.w #F,d0 */
    QV_ATL(E + 0x0E, l0e) QV_BCCL(qv_cond(c, QV_CC_HI), E + 0x0E, E + 0x26, l26);          /*~ bhi.w +26 */
    // step: at or below the floor: store the floor silently
    QV_ATL(E + 0x12, l12) SET_DW(1, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d1 */
    QV_ATL(E + 0x18, l18) SET_DW(1, qv_and<uint16_t>(c, 0xFFF0, DW(1)));                  /*~ andi.w #$FFF0,d1 */
    QV_ATL(E + 0x1C, l1c) SET_DW(1, qv_add<uint16_t>(c, K.bound, DW(1)));                 /*~ addq.w #F,d1 */
    QV_ATL(E + 0x1E, l1e) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(1)));            /*~ move.w d1,W.l */
    QV_ATL(E + 0x24, l24) QV_RTS(E + 0x24);                                               // rts
    // step: above: one less and sound 8
    QV_ATL(E + 0x26, l26) SET_DW(0, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d0 */
    QV_ATL(E + 0x2C, l2c) SET_DW(0, qv_and<uint16_t>(c, 0x000F, DW(0)));                  /*~ andi.w #$F,d0 */
    QV_ATL(E + 0x30, l30) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                       /*~ subq.w #1,d0 */
    QV_ATL(E + 0x32, l32) SET_DW(1, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d1 */
    QV_ATL(E + 0x38, l38) SET_DW(1, qv_and<uint16_t>(c, 0xFFF0, DW(1)));                  /*~ andi.w #$FFF0,d1 */
    QV_ATL(E + 0x3C, l3c) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                   /*~ add.w d0,d1 */
    QV_ATL(E + 0x3E, l3e) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(1)));            /*~ move.w d1,W.l */
    QV_ATL(E + 0x44, l44) SET_D(0, qv_moveq(c, 8));                                             /*~ moveq #8,d0 */
    QV_ATL(E + 0x46, l46) SET_D(0, qv_swap(c, D(0)));                                     /*~ swap d0 */
    QV_ATL(E + 0x48, l48) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                        /*~ move.w #$40,d0 */
    QV_ATL(E + 0x4C, l4c) qv_wr<uint32_t>(rt, sound_slot, qv_move<uint32_t>(c, D(0)));    /*~ move.l d0,$A0023C.l */
    QV_ATL(E + 0x52, l52) QV_RTS(E + 0x52);                                               // rts
    QV_END((master_nibble_down_floor<K>))
}
template <const nibble_desc& K>
constexpr uint32_t nibble_down_floor_cases[] = {
    K.entry + 0x00, K.entry + 0x06, K.entry + 0x0A, K.entry + 0x0E, K.entry + 0x12, K.entry + 0x18, K.entry + 0x1C,
    K.entry + 0x1E, K.entry + 0x24, K.entry + 0x26, K.entry + 0x2C, K.entry + 0x30, K.entry + 0x32, K.entry + 0x38,
    K.entry + 0x3C, K.entry + 0x3E, K.entry + 0x44, K.entry + 0x46, K.entry + 0x48, K.entry + 0x4C, K.entry + 0x52};

// Lower bits 0-3 down to 0 (18 instructions, rts at +0x36 and +0x48).
template <const nibble_desc& K>
uint32_t master_nibble_down(uint32_t pc) {
    constexpr uint32_t E = K.entry, W = K.word;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d0 */
    QV_ATL(E + 0x06, l06) SET_DW(0, qv_and<uint16_t>(c, 0x000F, DW(0)));                  /*~ andi.w #$F,d0 */
    QV_ATL(E + 0x0A, l0a) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                       /*~ subi.w #1,d0 */
    QV_ATL(E + 0x0E, l0e) qv_tst<uint16_t>(c, DW(0));                                     /*~ tst.w d0 */
    QV_ATL(E + 0x10, l10) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x10, E + 0x38, l38);          /*~ bmi.w +38 */
    // step: one less and sound 8
    QV_ATL(E + 0x14, l14) SET_DW(1, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d1 */
    QV_ATL(E + 0x1A, l1a) SET_DW(1, qv_and<uint16_t>(c, 0xFFF0, DW(1)));                  /*~ andi.w #$FFF0,d1 */
    QV_ATL(E + 0x1E, l1e) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                   /*~ add.w d0,d1 */
    QV_ATL(E + 0x20, l20) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(1)));            /*~ move.w d1,W.l */
    QV_ATL(E + 0x26, l26) SET_DW(0, qv_move<uint16_t>(c, 8));                             /*~ move.w #8,d0 */
    QV_ATL(E + 0x2A, l2a) SET_D(0, qv_swap(c, D(0)));                                     /*~ swap d0 */
    QV_ATL(E + 0x2C, l2c) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                        /*~ move.w #$40,d0 */
    QV_ATL(E + 0x30, l30) qv_wr<uint32_t>(rt, sound_slot, qv_move<uint32_t>(c, D(0)));    /*~ move.l d0,$A0023C.l */
    QV_ATL(E + 0x36, l36) QV_RTS(E + 0x36);                                               // rts
    // step: was 0: store the word with bits 0-3 clear, silently
    QV_ATL(E + 0x38, l38) SET_DW(1, qv_load_at<uint16_t>(rt, W));                        /*~ move.w W.l,d1 */
    QV_ATL(E + 0x3E, l3e) SET_DW(1, qv_and<uint16_t>(c, 0xFFF0, DW(1)));                  /*~ andi.w #$FFF0,d1 */
    QV_ATL(E + 0x42, l42) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, DW(1)));            /*~ move.w d1,W.l */
    QV_ATL(E + 0x48, l48) QV_RTS(E + 0x48);                                               // rts
    QV_END((master_nibble_down<K>))
}
template <const nibble_desc& K>
constexpr uint32_t nibble_down_cases[] = {
    K.entry + 0x00, K.entry + 0x06, K.entry + 0x0A, K.entry + 0x0E, K.entry + 0x10, K.entry + 0x14,
    K.entry + 0x1A, K.entry + 0x1E, K.entry + 0x20, K.entry + 0x26, K.entry + 0x2A, K.entry + 0x2C,
    K.entry + 0x30, K.entry + 0x36, K.entry + 0x38, K.entry + 0x3E, K.entry + 0x42, K.entry + 0x48};

// The choice steppers of the four-way choice screen (0x902000, 0..3) are the
// same bodies.
constexpr nibble_desc choice4_up{0x00575C, fe_option, 3};
constexpr nibble_desc choice4_down{0x0057A8, fe_option, 0};
constexpr nibble_desc nibble_up_a{0x0068E0, fe_option, 8};
constexpr nibble_desc nibble_down_a{0x00692C, fe_option, 5};
constexpr nibble_desc nibble_up_b{0x00753A, fe_option, 3};
constexpr nibble_desc nibble_down_b{0x007586, fe_option, 0};
constexpr nibble_desc nibble_up_c{0x0077F2, fe_option_b, 2};
constexpr nibble_desc nibble_down_c{0x00783E, fe_option_b, 0};

// ---- carousel choice steppers ---------------------------------------------------------

struct choice_desc {
    uint32_t entry;
    uint32_t steps;   // the carousel's step counter
    bool next;        // next (13 instructions, rts at +0x3A) or previous (12, rts at +0x36)
};

// The sound (D7 = 0x00080040), then the choice one up with 0 from 6 on, or
// one down with 5 below 0; the direction, 16 steps and the new choice.
template <const choice_desc& K>
uint32_t master_choice_step(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) SET_D(7, qv_moveq(c, 8));                                       /*~ moveq #8,d7 */
    QV_ATL(E + 0x02, l02) SET_D(7, qv_swap(c, D(7)));                                     /*~ swap d7 */
    QV_ATL(E + 0x04, l04) SET_DW(7, qv_move<uint16_t>(c, 0x0040));                        /*~ move.w #$40,d7 */
    QV_ATL(E + 0x08, l08) qv_wr<uint32_t>(rt, sound_slot, qv_move<uint32_t>(c, D(7)));    /*~ move.l d7,$A0023C.l */
    QV_ATL(E + 0x0E, l0e) SET_DW(0, qv_load_at<uint16_t>(rt, fe_choice));                 /*~ move.w $90200C.l,d0 */
    QV_ATL(E + 0x14, l14) SET_DW(0, K.next ? qv_add<uint16_t>(c, 1, DW(0))               /*~ addi.w #1,d0 (next) */
                                           : qv_sub<uint16_t>(c, 1, DW(0)));             /*~ subi.w #1,d0 (previous) */
    QV_ATL(E + 0x18, l18)
    if constexpr (K.next) {
        qv_cmp<uint16_t>(c, 6, DW(0));                                                    /*~ cmpi.w #6,d0 */
    } else {
        QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x18, E + 0x20, l20);                            /*~ bpl.w +20 */
    }
    QV_ATL(E + 0x1C, l1c)
    if constexpr (K.next) {
        QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x1C, E + 0x24, l24);                            /*~ bmi.w +24 */
    } else {
        SET_DW(0, qv_move<uint16_t>(c, 5));                                               /*~ move.w #5,d0 */
    }
    QV_ATL(E + 0x20, l20)
    if constexpr (K.next) {
        SET_DW(0, qv_move<uint16_t>(c, 0));                                               /*~ move.w #0,d0 */
    } else {
        qv_move_at<uint16_t>(rt, carousel_dir, 16);                                       /*~ move.w #16,$902100.l */
        goto l28;
    }
    QV_ATL(E + 0x24, l24) qv_move_at<uint16_t>(rt, carousel_dir, 1);                      /*~ move.w #1,$902100.l (next) */
    QV_ATL(E + 0x2C, l2c) qv_move_at<uint16_t>(rt, K.steps, 16);                          /*~ move.w #16,steps.l (next) */
    QV_ATL(E + 0x34, l34) qv_wr<uint16_t>(rt, fe_choice, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$90200C.l (next) */
    QV_ATL(E + 0x3A, l3a) QV_RTS(E + 0x3A);                                               // rts (next)
    QV_ATL(E + 0x28, l28) qv_move_at<uint16_t>(rt, K.steps, 16);                          /*~ move.w #16,steps.l (previous) */
    QV_ATL(E + 0x30, l30) qv_wr<uint16_t>(rt, fe_choice, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$90200C.l (previous) */
    QV_ATL(E + 0x36, l36) QV_RTS(E + 0x36);                                               // rts (previous)
    QV_END((master_choice_step<K>))
}
template <const choice_desc& K>
constexpr uint32_t choice_next_cases[] = {K.entry + 0x00, K.entry + 0x02, K.entry + 0x04, K.entry + 0x08,
                                          K.entry + 0x0E, K.entry + 0x14, K.entry + 0x18, K.entry + 0x1C,
                                          K.entry + 0x20, K.entry + 0x24, K.entry + 0x2C, K.entry + 0x34,
                                          K.entry + 0x3A};
template <const choice_desc& K>
constexpr uint32_t choice_prev_cases[] = {K.entry + 0x00, K.entry + 0x02, K.entry + 0x04, K.entry + 0x08,
                                          K.entry + 0x0E, K.entry + 0x14, K.entry + 0x18, K.entry + 0x1C,
                                          K.entry + 0x20, K.entry + 0x28, K.entry + 0x30, K.entry + 0x36};

constexpr choice_desc choice_next_a{0x006BA4, 0x10C178, true};
constexpr choice_desc choice_prev_a{0x006BE0, 0x10C178, false};
constexpr choice_desc choice_next_b{0x007004, 0x10C19C, true};
constexpr choice_desc choice_prev_b{0x007040, 0x10C19C, false};

const uint32_t select_reset_cases[] = {0x0069B4, 0x0069BC};
const uint32_t select_cycle_a_cases[] = {0x0069C0, 0x0069C6, 0x0069CA, 0x0069CE, 0x0069D4, 0x0069DC, 0x0069E0,
                                         FE_SELECT_PUBLISH_CASES(0x0069E8)};
const uint32_t select_cycle_b_cases[] = {0x007604, 0x00760A, 0x00760E, 0x007614, 0x00761A, 0x007620,
                                         0x007622, 0x007626, 0x00762A, 0x007632, 0x007638, 0x00763A,
                                         0x007640, 0x007646, 0x007648, 0x00764C, 0x007650, 0x007656,
                                         0x00765E, 0x007662, FE_SELECT_PUBLISH_CASES(0x00766A)};

// ---- ROM tables held as functions -------------------------------------------------------

constexpr x68_end FALLS = X68_FALLS_OFF;
constexpr x68_stretch rows[] = {
    x68_row(0x0068CE, 0x0068CE, 0x0068DE, 5, FALLS, 0x0068E0),   // master_adjust_table_a (rts at its end)
    x68_row(0x006B56, 0x006B56, 0x006B5C, 2, FALLS, 0x006B62),   // master_sound_codes_a
    x68_row(0x006B92, 0x006B92, 0x006BA2, 5, FALLS, 0x006BA4),   // master_choice_table_a (rts at its end)
    x68_row(0x006FBC, 0x006FBC, 0x006FC2, 2, FALLS, 0x006FC8),   // master_sound_codes_b
    x68_row(0x006FF2, 0x006FF2, 0x006FFA, 3, FALLS, 0x006FFE),   // master_choice_table_b
    x68_row(0x007000, 0x007000, 0x007002, 2, FALLS, 0x007004),   // master_choice_none_b
    x68_row(0x0081B6, 0x0081B6, 0x0081BA, 2, FALLS, 0x0081BE),   // master_pair_table_s10
};
template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvm_rt, rows, I>(name);
}


}  // namespace

#define FE_DESC(name, entry, last, insns, f, cases) {name, entry, last, insns, f, cases, std::size(cases)}

extern const qv_fn_desc master_fe_helpers_fns[] = {
    FE_DESC("master_choice4_up", 0x00575C, 0x0057A6, 19, master_nibble_up<choice4_up>, nibble_up_cases<choice4_up>),
    FE_DESC("master_choice4_down", 0x0057A8, 0x0057F0, 18, master_nibble_down<choice4_down>,
            nibble_down_cases<choice4_down>),
    tick_fn<tick_rec_a>("master_countdown_tick_rec_a"),
    FE_DESC("master_select_cycle_c", 0x005826, 0x005896, 22, master_select_cycle_c<select_cycle_c_a>,
            select_cycle_c_cases<select_cycle_c_a>),
    tick_fn<tick_a>("master_countdown_tick_a"),
    tick_fn<tick_d>("master_countdown_tick_d"),
    tick_fn<tick_902022>("master_countdown_tick_902022"),
    row<0>("master_adjust_table_a"),
    FE_DESC("master_nibble_up_a", 0x0068E0, 0x00692A, 19, master_nibble_up<nibble_up_a>, nibble_up_cases<nibble_up_a>),
    FE_DESC("master_nibble_down_a", 0x00692C, 0x00697E, 21, master_nibble_down_floor<nibble_down_a>,
            nibble_down_floor_cases<nibble_down_a>),
    tick_fn<tick_rec_b>("master_countdown_tick_rec_b"),
    FE_DESC("master_select_reset", 0x0069B4, 0x0069BC, 2, master_select_reset, select_reset_cases),
    FE_DESC("master_select_cycle_a", 0x0069C0, 0x006A32, 23, master_select_cycle_a, select_cycle_a_cases),
    row<1>("master_sound_codes_a"),
    row<2>("master_choice_table_a"),
    FE_DESC("master_choice_next_a", 0x006BA4, 0x006BDE, 13, master_choice_step<choice_next_a>,
            choice_next_cases<choice_next_a>),
    FE_DESC("master_choice_prev_a", 0x006BE0, 0x006C16, 12, master_choice_step<choice_prev_a>,
            choice_prev_cases<choice_prev_a>),
    tick_fn<tick_b>("master_countdown_tick_b"),
    FE_DESC("master_flag_test_a", 0x006EAA, 0x006EB4, 3, master_flag_test<0x006EAA>, flag_test_cases<0x006EAA>),
    row<3>("master_sound_codes_b"),
    row<4>("master_choice_table_b"),
    row<5>("master_choice_none_b"),
    FE_DESC("master_choice_next_b", 0x007004, 0x00703E, 13, master_choice_step<choice_next_b>,
            choice_next_cases<choice_next_b>),
    FE_DESC("master_choice_prev_b", 0x007040, 0x007076, 12, master_choice_step<choice_prev_b>,
            choice_prev_cases<choice_prev_b>),
    tick_fn<tick_c>("master_countdown_tick_c"),
    FE_DESC("master_flag_test_b", 0x0072F6, 0x007300, 3, master_flag_test<0x0072F6>, flag_test_cases<0x0072F6>),
    lone_rts_fn<0x0073DE>("master_screen_rts_a"),
    lone_rts_fn<0x007538>("master_adjust_none_b"),
    FE_DESC("master_nibble_up_b", 0x00753A, 0x007584, 19, master_nibble_up<nibble_up_b>, nibble_up_cases<nibble_up_b>),
    FE_DESC("master_nibble_down_b", 0x007586, 0x0075CE, 18, master_nibble_down<nibble_down_b>,
            nibble_down_cases<nibble_down_b>),
    tick_fn<tick_rec_c>("master_countdown_tick_rec_c"),
    FE_DESC("master_select_cycle_b", 0x007604, 0x0076B4, 36, master_select_cycle_b, select_cycle_b_cases),
    lone_rts_fn<0x0077F0>("master_adjust_none_c"),
    FE_DESC("master_nibble_up_c", 0x0077F2, 0x00783C, 19, master_nibble_up<nibble_up_c>, nibble_up_cases<nibble_up_c>),
    FE_DESC("master_nibble_down_c", 0x00783E, 0x007886, 18, master_nibble_down<nibble_down_c>,
            nibble_down_cases<nibble_down_c>),
    tick_fn<tick_rec_d>("master_countdown_tick_rec_d"),
    FE_DESC("master_select_cycle_c2", 0x0078BC, 0x00792C, 22, master_select_cycle_c<select_cycle_c_b>,
            select_cycle_c_cases<select_cycle_c_b>),
    lone_rts_fn<0x007ACE>("master_screen_rts_b"),
    row<6>("master_pair_table_s10"),
};
extern const uint32_t master_fe_helpers_fns_n = std::size(master_fe_helpers_fns);
