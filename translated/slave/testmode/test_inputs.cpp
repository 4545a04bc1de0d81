// Test-mode pages: the parts of the input page (DIP captions, the two
// switch captions, the input marks, the counters' count routines), the
// analog readouts (direction, far and out captions, hexadecimal values) and
// the sound page's lamps and values. Captions are printed with shape base 0;
// the lamp routines rely on the base their caller left at 0.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/slave/testmode/testpage_kit.h"

using namespace testpage;

// ---- input page parts ----

// Eight DIP captions: the first for bit 7 of 0xA00026, the last for bit 0.
uint32_t slave_test_dip_bits(uint32_t pc) {
    // Across each print call the loop still needs A3 (next caption pointer), D6 (the input word)
    // and D7 (bit number), so the printers must leave these three registers as they found them.
    QV_BEGIN(qvs_rt, 0x01CCD2)
    QV_AT(0x01CCD2) SET_A(3, 0x01D3DE);                                   /*~ lea $1D3DE.l,a3 */
    QV_AT(0x01CCD8);                                                      /*~ nop */
    // D7 is both the loop counter and the number of the bit under test: 7 down to 0 gives eight
    // passes. The long move clears the upper half too, so the whole register holds a plain bit
    // number.
    QV_AT(0x01CCDA) SET_D(7, qv_move<uint32_t>(c, 7));                    /*~ move.l #7,d7 */
    // The port is read once, before the loop, so all eight captions show the same sample. Only the
    // low word of D6 is replaced; the old upper half does not matter because bits 7 to 0 are the
    // ones tested.
    QV_AT(0x01CCE0) SET_DW(6, qv_load_at<uint16_t>(rt, 0xA00026));        /*~ move.w $A00026.l,d6 */
    QV_AT(0x01CCE6) SET_DW(0, qv_move<uint16_t>(c, 0));                   /*~ move.w #0,d0 */
    // Set once ahead of the loop; the loop branches back to 0x01CCF0, past this store, so the base
    // has to stay 0 through all eight prints.
    QV_AT(0x01CCEA) qv_move_at<uint16_t>(rt, print_base, DW(0));          /*~ move.w d0,$105004.l */
    // The post-increment is written as a separate step after the copy. Eight longs are taken from
    // 0x01D3DE, which leaves A3 at 0x01D3FE.
    QV_AT(0x01CCF0) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(3)));
                    SET_A(3, A(3) + 4);                                   /*~ move.l (a3)+,$105000.l */
    // A bit test on a register takes the bit number modulo 32, hence the mask. It sets Z when the
    // bit is 0 and leaves D6 unchanged.
    QV_AT(0x01CCF6) qv_btst<uint32_t>(c, D(6), D(7) & 31);                /*~ btst d7,d6 */
    // Z set means the bit is 0 and the caption goes to print_attr63; a 1 bit falls through to
    // print_attr62. With 0x80 in the low byte, the first caption alone is printed by print_attr62.
    QV_AT(0x01CCF8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01CCF8, 0x01CD06);     /*~ beq.w $1CD06 */
    QV_AT(0x01CCFC) QV_JSR(0x01CCFC, 0x01CD02, print_attr62);             /*~ jsr $10694.l */
    QV_AT(0x01CD02) QV_GOTO(0x01CD02, 0x01CD0C);                          /*~ bra.w $1CD0C */
    QV_AT(0x01CD06) QV_JSR(0x01CD06, 0x01CD0C, print_attr63);             /*~ jsr $106AC.l */
    // Condition F never ends the loop early, so the count in D7 alone decides: after the pass for
    // bit 0 the word becomes -1 and control drops to the rts.
    QV_AT(0x01CD0C) QV_DBCC(QV_CC_F, 7, 0x01CD0C, 0x01CCF0);              /*~ dbra d7,$1CCF0 */
    QV_AT(0x01CD10) QV_RTS(0x01CD10);                                     // rts
    QV_END(slave_test_dip_bits)
}

// Bit 5 of 0xA00004: one of two captions.
uint32_t slave_test_switch_bit5(uint32_t pc) {
    // The bit picks the printer as well as the text: 1 prints 0x01D3FE through print_attr62, 0
    // prints 0x01D40A through print_attr63. Each path stores its own pointer and makes one print
    // call.
    QV_BEGIN(qvs_rt, 0x01CD12)
    QV_AT(0x01CD12) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    QV_AT(0x01CD1A) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00004));        /*~ move.w $A00004.l,d0 */
    // Bit 5 is mask 0x20, so a port value of 0x0020 sets D0 up for the first caption and 0x0000
    // for the second. The branch that follows uses the Z flag from this test, so nothing that
    // changes flags may come between them.
    QV_AT(0x01CD20) qv_btst<uint32_t>(c, D(0), 5);                        /*~ btst #5,d0 */
    QV_AT(0x01CD24) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01CD24, 0x01CD3C);     /*~ beq.w $1CD3C */
    QV_AT(0x01CD28) qv_move_at<uint32_t>(rt, print_args, 0x01D3FE);       /*~ move.l #$1D3FE,$105000.l */
    QV_AT(0x01CD32) QV_JSR(0x01CD32, 0x01CD38, print_attr62);             /*~ jsr $10694.l */
    // Skips the second caption; without this jump a set bit would print both.
    QV_AT(0x01CD38) QV_GOTO(0x01CD38, 0x01CD4C);                          /*~ bra.w $1CD4C */
    QV_AT(0x01CD3C) qv_move_at<uint32_t>(rt, print_args, 0x01D40A);       /*~ move.l #$1D40A,$105000.l */
    QV_AT(0x01CD46) QV_JSR(0x01CD46, 0x01CD4C, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01CD4C) QV_RTS(0x01CD4C);                                     // rts
    QV_END(slave_test_switch_bit5)
}

// Zeroes the three words at 0x10FDAE, 0x10FDB0 and 0x10FDB2. A0 and D7 are overwritten, so a
// caller cannot keep values in them across the call.
uint32_t slave_test_marks_clear(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01CD4E)
    QV_AT(0x01CD4E) SET_A(0, 0x10FDAE);                                   /*~ lea $10FDAE.l,a0 */
    // The loop runs once more than this count: D7 is 2, 1 and 0 on the three passes, then turns to
    // -1 and the loop ends.
    QV_AT(0x01CD54) SET_DW(7, qv_move<uint16_t>(c, 2));                   /*~ move.w #2,d7 */
    // The store moves A0 on by one word, and it is also the loop's target, so each pass clears the
    // next word.
    QV_AT(0x01CD58) devtest::put(rt, 0, 0);                               /*~ move.w #0,(a0)+ */
    QV_AT(0x01CD5C) QV_DBCC(QV_CC_F, 7, 0x01CD5C, 0x01CD58);              /*~ dbra d7,$1CD58 */
    QV_AT(0x01CD60) QV_RTS(0x01CD60);                                     // rts
    QV_END(slave_test_marks_clear)
}

// Bit 6 of 0xA00004: one caption in two colours.
uint32_t slave_test_switch_bit6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01CD62)
    QV_AT(0x01CD62) qv_move_at<uint16_t>(rt, print_base, 0);              /*~ move.w #0,$105004.l */
    // The pointer is stored before the test because both branches print this same caption; only
    // the printer called differs.
    QV_AT(0x01CD6A) qv_move_at<uint32_t>(rt, print_args, 0x01D2BE);       /*~ move.l #$1D2BE,$105000.l */
    QV_AT(0x01CD74) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00004));        /*~ move.w $A00004.l,d0 */
    QV_AT(0x01CD7A) qv_btst<uint32_t>(c, D(0), 6);                        /*~ btst #6,d0 */
    // A 0 bit branches to print_attr63 and a 1 bit (mask 0x40) falls through to print_attr62, the
    // same sense as in the other switch routine.
    QV_AT(0x01CD7E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01CD7E, 0x01CD8A);     /*~ beq.w $1CD8A */
    QV_AT(0x01CD82) QV_JSR(0x01CD82, 0x01CD88, print_attr62);             /*~ jsr $10694.l */
    QV_AT(0x01CD88) QV_GOTO(0x01CD88, 0x01CD90);                          /*~ bra.s $1CD90 */
    QV_AT(0x01CD8A) QV_JSR(0x01CD8A, 0x01CD90, print_attr63);             /*~ jsr $106AC.l */
    QV_AT(0x01CD90) QV_RTS(0x01CD90);                                     // rts
    QV_END(slave_test_switch_bit6)
}

// ---- input marks: 0x60 at A1, A1 + 2, A1 + 4 ----

namespace {

// One mark routine: its code address and the byte offset from A1 of the word it sets. The offset
// also decides the length of the store instruction, and so where the rts lies.
struct mark_desc {
    uint32_t entry;
    int16_t offset;
};
// The numbers follow the offsets, not the addresses: in memory mark_1 comes first, then mark_0,
// then mark_2.
constexpr mark_desc mark_0{0x01CE4E, 0};
constexpr mark_desc mark_1{0x01CE46, 2};
constexpr mark_desc mark_2{0x01CE54, 4};

// The descriptor is a template argument, so each mark gets its own function with its addresses
// fixed at compile time. A1 must already point at the first mark word; it is read here and not
// changed.
template <const mark_desc& K>
uint32_t slave_test_mark(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    // A store through (a1) takes 4 bytes and one with a displacement takes 6. So mark_0 has its
    // rts at 0x01CE4E + 4 = 0x01CE52, and mark_1 at 0x01CE46 + 6 = 0x01CE4C.
    constexpr uint32_t len = K.offset ? 6 : 4;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) qv_wr<uint16_t>(rt, A(1) + uint32_t(int32_t(K.offset)), qv_move<uint16_t>(c, lit));
                                                                          /*~ move.w #$60,<offset>(a1) */
    QV_ATL(e + len, l1) QV_RTS(e + len);                                  // rts
    QV_END((slave_test_mark<K>))
}
// The second address must use the same 6 or 4 choice as len in the routine, or the list would name
// an address at which the routine has no step.
template <const mark_desc& K>
constexpr uint32_t mark_cases[] = {K.entry, K.entry + (K.offset ? 6 : 4)};

// Two marks (or both counts) by calls, then rts.
constexpr chain2_desc marks_01{0x01CE1A, {0x01CE46, 0x01CE4E}};
// The targets are listed by address, so they must match the entry fields above: 0x01CE46 is mark_1
// and 0x01CE54 is mark_2.
constexpr chain2_desc marks_12{0x01CE24, {0x01CE46, 0x01CE54}};
constexpr chain2_desc marks_02{0x01CE2E, {0x01CE4E, 0x01CE54}};
// Its two targets are the entries of count_b90 and count_b92, so one call steps both counters and
// restarts both countdowns.
constexpr chain2_desc count_both{0x01CF1E, {0x01CF28, 0x01CF38}};

// A routine over one word and one more address (a countdown, a caption).
struct word_desc {
    // The use of the third field, other, depends on the template that takes the descriptor:
    // slave_test_count writes 10 to that address, while the far and out routines pass it to the
    // printer as a caption pointer.
    uint32_t entry;
    uint32_t word;
    uint32_t other;
};

// The counters: +1 (wrapping) and the lamp's countdown set to 10.
constexpr word_desc count_b90{0x01CF28, 0x901B90, 0x10FDBC};
// Both the counter and the countdown lie one word after those of count_b90, so the two routines
// share no memory.
constexpr word_desc count_b92{0x01CF38, 0x901B92, 0x10FDBE};

// Adds one to the counter in memory, so 0xFFFF becomes 0, then stores the countdown. No register
// is used.
template <const word_desc& K>
uint32_t slave_test_count(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) qv_addi_at<uint16_t>(rt, 1, K.word);                    /*~ addq.w #1,<counter>.l */
    // A plain store, not an addition: a countdown that stands at 3 goes back to 10, so repeated
    // counts restart it and do not lengthen it beyond 10.
    QV_ATL(e + 6, l6) qv_move_at<uint16_t>(rt, K.other, 10);              /*~ move.w #10,<countdown>.l */
    QV_ATL(e + 14, l14) QV_RTS(e + 14);                                   // rts
    QV_END((slave_test_count<K>))
}
// The steps follow the instruction lengths: 6 bytes for the add to a long address, 8 for the
// immediate store, then the rts at +14.
template <const word_desc& K>
constexpr uint32_t count_cases[] = {K.entry, K.entry + 6, K.entry + 14};

}  // namespace

// The case with no marks is still a callable routine with its own address; it returns at once and
// leaves the words at A1 as they are.
uint32_t slave_test_mark_none(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01CE18)
    QV_AT(0x01CE18) QV_RTS(0x01CE18);                                     // rts
    QV_END(slave_test_mark_none)
}

// Calls the three single-mark routines. They write the same value to three different words and
// leave A1 alone, so the order 1, 0, 2 gives the same words as any other order.
uint32_t slave_test_mark_012(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01CE38)
    QV_AT(0x01CE38) QV_JSR(0x01CE38, 0x01CE3C, 0x01CE46);                 /*~ bsr.w slave_test_mark_1 */
    QV_AT(0x01CE3C) QV_JSR(0x01CE3C, 0x01CE40, 0x01CE4E);                 /*~ bsr.w slave_test_mark_0 */
    QV_AT(0x01CE40) QV_JSR(0x01CE40, 0x01CE44, 0x01CE54);                 /*~ bsr.w slave_test_mark_2 */
    QV_AT(0x01CE44) QV_RTS(0x01CE44);                                     // rts
    QV_END(slave_test_mark_012)
}

// ---- analog readouts ----

uint32_t slave_test_analog(uint32_t pc) {
    // The direction routines come first and each stores 0 in print_base. The far and out routines
    // store it only when they print, and the hex routine has no such store of its own. Each
    // routine loads its input words afresh, so none needs D0 from the one before.
    QV_BEGIN(qvs_rt, 0x01CF48)
    QV_AT(0x01CF48) QV_JSR(0x01CF48, 0x01CF4C, 0x01CF6E);   /*~ bsr.w slave_test_axis_dir_10a00c */
    QV_AT(0x01CF4C) QV_JSR(0x01CF4C, 0x01CF50, 0x01CFBE);   /*~ bsr.w slave_test_axis_dir_10a010 */
    QV_AT(0x01CF50) QV_JSR(0x01CF50, 0x01CF54, 0x01D00E);   /*~ bsr.w slave_test_axis_dir_10a00a */
    QV_AT(0x01CF54) QV_JSR(0x01CF54, 0x01CF58, 0x01D05E);   /*~ bsr.w slave_test_axis_dir_10a00e */
    // Two of the words, 0x10A00C and 0x10A00A, go through the far test, and the other two through
    // the out test, whose limits differ.
    QV_AT(0x01CF58) QV_JSR(0x01CF58, 0x01CF5C, 0x01D0AE);   /*~ bsr.w slave_test_axis_far_10a00c */
    QV_AT(0x01CF5C) QV_JSR(0x01CF5C, 0x01CF60, 0x01D0E0);   /*~ bsr.w slave_test_axis_far_10a00a */
    QV_AT(0x01CF60) QV_JSR(0x01CF60, 0x01CF64, 0x01D112);   /*~ bsr.w slave_test_axis_out_10a010 */
    QV_AT(0x01CF64) QV_JSR(0x01CF64, 0x01CF68, 0x01D13E);   /*~ bsr.w slave_test_axis_out_10a00e */
    QV_AT(0x01CF68) QV_JSR(0x01CF68, 0x01CF6C, 0x01D16A);   /*~ bsr.w slave_test_analog_hex */
    QV_AT(0x01CF6C) QV_RTS(0x01CF6C);                       // rts
    QV_END(slave_test_analog)
}

namespace {

// Direction: centre for -4 .. 3, positive from 4, negative from -5.
struct dir_desc {
    // The word is read as a signed value and one of the three caption pointers is chosen from it.
    // The entries are 80 bytes apart, the length of one routine.
    uint32_t entry;
    uint32_t word;
    uint32_t centre, positive, negative;
};
constexpr dir_desc dir_10a00c{0x01CF6E, 0x10A00C, 0x01D47C, 0x01D48C, 0x01D498};
constexpr dir_desc dir_10a010{0x01CFBE, 0x10A010, 0x01D4A6, 0x01D4B6, 0x01D4C6};
constexpr dir_desc dir_10a00a{0x01D00E, 0x10A00A, 0x01D4D4, 0x01D4E4, 0x01D4F0};
constexpr dir_desc dir_10a00e{0x01D05E, 0x10A00E, 0x01D4FE, 0x01D50E, 0x01D51E};

// Prints one caption on every call, always through print_attr63, so a change of direction shows in
// the text and not in the choice of printer.
template <const dir_desc& K>
uint32_t slave_test_axis_dir(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) qv_move_at<uint16_t>(rt, print_base, 0);                /*~ move.w #0,$105004.l */
    QV_ATL(e + 8, l8) SET_DW(0, qv_load_at<uint16_t>(rt, K.word));        /*~ move.w <word>.l,d0 */
    // Adding 4 moves the centre range -4 .. 3 to 0 .. 7, so one unsigned compare checks both ends.
    // -5 becomes 0xFFFF and 4 becomes 8, and both fall outside.
    QV_ATL(e + 14, l14) SET_DW(0, qv_add<uint16_t>(c, 4, DW(0)));         /*~ addq.w #4,d0 */
    QV_ATL(e + 16, l16) qv_cmp<uint16_t>(c, 8, DW(0));                    /*~ cmpi.w #8,d0 */
    // Carry clear means the shifted value is 8 or more as an unsigned number, so the input is off
    // centre.
    QV_ATL(e + 20, l20) QV_BCCL(qv_cond(c, QV_CC_CC), e + 20, e + 38, l38); /*~ bcc.w <+38> */
    QV_ATL(e + 24, l24) qv_move_at<uint32_t>(rt, print_args, K.centre);   /*~ move.l #<centre>,$105000.l */
    QV_ATL(e + 34, l34) QV_GOTOL(e + 34, e + 72, l72);                    /*~ bra.w <+72> */
    // D0 still has 4 added, so the word is loaded again to get its true sign: 32764 + 4 would be
    // 0x8000 and read as negative. The load also sets the N flag for the next branch.
    QV_ATL(e + 38, l38) SET_DW(0, qv_load_at<uint16_t>(rt, K.word));      /*~ move.w <word>.l,d0 */
    QV_ATL(e + 44, l44) QV_BCCL(qv_cond(c, QV_CC_MI), e + 44, e + 62, l62); /*~ bmi.w <+62> */
    QV_ATL(e + 48, l48) qv_move_at<uint32_t>(rt, print_args, K.positive); /*~ move.l #<positive>,$105000.l */
    QV_ATL(e + 58, l58) QV_GOTOL(e + 58, e + 72, l72);                    /*~ bra.w <+72> */
    QV_ATL(e + 62, l62) qv_move_at<uint32_t>(rt, print_args, K.negative); /*~ move.l #<negative>,$105000.l */
    // All three paths meet here with the base and the caption pointer already stored.
    QV_ATL(e + 72, l72) QV_JSR(e + 72, e + 78, print_attr63);             /*~ jsr $106AC.l */
    QV_ATL(e + 78, l78) QV_RTS(e + 78);                                   // rts
    QV_END((slave_test_axis_dir<K>))
}
template <const dir_desc& K>
constexpr uint32_t dir_cases[] = {K.entry,      K.entry + 8,  K.entry + 14, K.entry + 16, K.entry + 20,
                                  K.entry + 24, K.entry + 34, K.entry + 38, K.entry + 44, K.entry + 48,
                                  K.entry + 58, K.entry + 62, K.entry + 72, K.entry + 78};

// Far: drawn lit for 48 and up or -36 and down.
constexpr word_desc far_10a00c{0x01D0AE, 0x10A00C, 0x01D52C};
// Here the last field is the caption pointer handed to the printer, not a word to be written.
constexpr word_desc far_10a00a{0x01D0E0, 0x10A00A, 0x01D544};

// Prints only when the value is far from centre. Otherwise it returns at +22 without touching the
// print words, so whatever was drawn before is left as it is.
template <const word_desc& K>
uint32_t slave_test_axis_far(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) SET_DW(0, qv_load_at<uint16_t>(rt, K.word));            /*~ move.w <word>.l,d0 */
    // The branch looks at the sign of value - 48: 48 gives 0 and is taken, 47 gives -1 and is not.
    // Near -32768 the difference wraps to a positive number and the branch is taken as well, which
    // still ends in the lit caption.
    QV_ATL(e + 6, l6) qv_cmp<uint16_t>(c, 48, DW(0));                     /*~ cmpi.w #48,d0 */
    QV_ATL(e + 10, l10) QV_BCCL(qv_cond(c, QV_CC_PL), e + 10, e + 24, l24); /*~ bpl.w <+24> */
    // The limit is -35 because the branch needs a negative difference: -36 + 35 = -1 is lit, while
    // -35 + 35 = 0 is not.
    QV_ATL(e + 14, l14) qv_cmp<uint16_t>(c, uint16_t(-35), DW(0));        /*~ cmpi.w #-35,d0 */
    QV_ATL(e + 18, l18) QV_BCCL(qv_cond(c, QV_CC_MI), e + 18, e + 24, l24); /*~ bmi.w <+24> */
    QV_ATL(e + 22, l22) QV_RTS(e + 22);                                   // rts
    QV_ATL(e + 24, l24) qv_move_at<uint16_t>(rt, print_base, 0);          /*~ move.w #0,$105004.l */
    QV_ATL(e + 32, l32) qv_move_at<uint32_t>(rt, print_args, K.other);  /*~ move.l #<caption>,$105000.l */
    QV_ATL(e + 42, l42) QV_JSR(e + 42, e + 48, print_attr62);             /*~ jsr $10694.l */
    QV_ATL(e + 48, l48) QV_RTS(e + 48);                                   // rts
    QV_END((slave_test_axis_far<K>))
}
template <const word_desc& K>
constexpr uint32_t far_cases[] = {K.entry,      K.entry + 6,  K.entry + 10, K.entry + 14, K.entry + 18,
                                  K.entry + 22, K.entry + 24, K.entry + 32, K.entry + 42, K.entry + 48};

// Out: drawn lit outside -36 .. 35.
constexpr word_desc out_10a010{0x01D112, 0x10A010, 0x01D538};
// The limits are not those of the far test: 36 is lit here but not there, and -36 is lit there but
// not here.
constexpr word_desc out_10a00e{0x01D13E, 0x10A00E, 0x01D550};

// Folds both limits into one unsigned compare and prints only outside them; inside, the print
// words are left untouched.
template <const word_desc& K>
uint32_t slave_test_axis_out(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) SET_DW(0, qv_load_at<uint16_t>(rt, K.word));            /*~ move.w <word>.l,d0 */
    // Moves -36 .. 35 to 0 .. 71. So 35 gives 71 and is skipped, 36 gives 72 and is lit, and -37
    // wraps to 0xFFFF and is lit.
    QV_ATL(e + 6, l6) SET_DW(0, qv_add<uint16_t>(c, 36, DW(0)));          /*~ addi.w #36,d0 */
    QV_ATL(e + 10, l10) qv_cmp<uint16_t>(c, 72, DW(0));                   /*~ cmpi.w #72,d0 */
    // Carry set means below 72, and the branch goes straight to the rts that the printing path
    // also reaches.
    QV_ATL(e + 14, l14) QV_BCCL(qv_cond(c, QV_CC_CS), e + 14, e + 42, l42); /*~ bcs.w <+42> */
    QV_ATL(e + 18, l18) qv_move_at<uint16_t>(rt, print_base, 0);          /*~ move.w #0,$105004.l */
    QV_ATL(e + 26, l26) qv_move_at<uint32_t>(rt, print_args, K.other);  /*~ move.l #<caption>,$105000.l */
    QV_ATL(e + 36, l36) QV_JSR(e + 36, e + 42, print_attr62);             /*~ jsr $10694.l */
    QV_ATL(e + 42, l42) QV_RTS(e + 42);                                   // rts
    QV_END((slave_test_axis_out<K>))
}
template <const word_desc& K>
constexpr uint32_t out_cases[] = {K.entry,      K.entry + 6,  K.entry + 10, K.entry + 14,
                                  K.entry + 18, K.entry + 26, K.entry + 36, K.entry + 42};

// Hexadecimal values: n words, each split and shown as a pair at the next
// entry of the position table.
struct hex_desc {
    // Each page names its own split and pair routines by address. The word list has room for four;
    // a shorter list is filled with 0.
    uint32_t entry;
    uint32_t positions;
    uint32_t split, pair;
    uint32_t word[4];
};
constexpr hex_desc analog_hex{0x01D16A, 0x01D45C, 0x01D1AA, 0x01D20C, {0x10A00C, 0x10A010, 0x10A00A, 0x10A00E}};
// Three words only: it must go with slave_test_hex_words3, which does not read the fourth element,
// so the 0 is never used as an address.
constexpr hex_desc sound_hex{0x01D6C2, 0x01D89C, 0x01D6F4, 0x01D756, {0x901BA2, 0x901BA4, 0x901BA6, 0}};

// One value takes 14 bytes: a 6-byte load and two 4-byte calls, so successive uses must be 14
// apart. The index i is pasted into the label names to keep them distinct within one function. D0
// carries the word into the split call, and the pair call must come after it.
#define TEST_HEX_WORD(K, e, i, at)                                                                        \
    QV_ATL(at, w##i##a) SET_DW(0, qv_load_at<uint16_t>(rt, K.word[i]));        /*~ move.w <word>.l,d0 */  \
    QV_ATL(at + 6, w##i##b) QV_JSR(at + 6, at + 10, K.split);                  /*~ bsr.w <split> */       \
    QV_ATL(at + 10, w##i##c) QV_JSR(at + 10, at + 14, K.pair);                 /*~ bsr.w <pair> */

// A6 is loaded once, before the first word, and not again between words, so the position reached
// after one pair carries over to the next.
template <const hex_desc& K>
uint32_t slave_test_hex_words3(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) SET_A(6, K.positions);                                  /*~ lea <positions>(pc),a6 */
    QV_ATL(e + 4, l4);                                                    /*~ nop */
    TEST_HEX_WORD(K, e, 0, e + 6)
    TEST_HEX_WORD(K, e, 1, e + 20)
    TEST_HEX_WORD(K, e, 2, e + 34)
    QV_ATL(e + 48, l48) QV_RTS(e + 48);                                   // rts
    QV_END((slave_test_hex_words3<K>))
}
// The same sequence with a fourth word at +48, which moves the rts to +62.
template <const hex_desc& K>
uint32_t slave_test_hex_words4(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) SET_A(6, K.positions);                                  /*~ lea <positions>(pc),a6 */
    QV_ATL(e + 4, l4);                                                    /*~ nop */
    TEST_HEX_WORD(K, e, 0, e + 6)
    TEST_HEX_WORD(K, e, 1, e + 20)
    TEST_HEX_WORD(K, e, 2, e + 34)
    TEST_HEX_WORD(K, e, 3, e + 48)
    QV_ATL(e + 62, l62) QV_RTS(e + 62);                                   // rts
    QV_END((slave_test_hex_words4<K>))
}
#undef TEST_HEX_WORD
// Fits the four-word form only. At +48 that form loads its fourth word, while the three-word form
// has its rts there and ends, so the latter needs a list of its own.
template <const hex_desc& K>
constexpr uint32_t hex_cases[] = {K.entry,      K.entry + 4,  K.entry + 6,  K.entry + 12, K.entry + 16,
                                  K.entry + 20, K.entry + 26, K.entry + 30, K.entry + 34, K.entry + 40,
                                  K.entry + 44, K.entry + 48, K.entry + 54, K.entry + 58, K.entry + 62};

// ---- sound page lamps: 0x1D7C0, then 0x1D7E4, each lit or normal ----

struct lamps_desc {
    // The two printers decide how each lamp is drawn; the captions are the same in all four
    // variants.
    uint32_t entry;
    uint32_t first, second;   // printer entries
};
// The number in each name works as two bits: bit 0 lights the first lamp and bit 1 the second. So
// lamps_1 is lit then normal, and lamps_2, which comes earlier in memory, is normal then lit.
constexpr lamps_desc lamps_0{0x01D5CA, print_attr63, print_attr63};
constexpr lamps_desc lamps_2{0x01D5EC, print_attr63, print_attr62};
constexpr lamps_desc lamps_1{0x01D60E, print_attr62, print_attr63};
constexpr lamps_desc lamps_3{0x01D630, print_attr62, print_attr62};

// Both lamps are printed on every call, so a lamp that has gone off is redrawn with the normal
// printer.
template <const lamps_desc& K>
uint32_t slave_test_sound_lamps(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) qv_move_at<uint32_t>(rt, print_args, 0x01D7C0);        /*~ move.l #$1D7C0,$105000.l */
    QV_ATL(e + 10, l10) QV_JSR(e + 10, e + 16, K.first);                  /*~ jsr <printer>.l */
    QV_ATL(e + 16, l16) qv_move_at<uint32_t>(rt, print_args, 0x01D7E4);   /*~ move.l #$1D7E4,$105000.l */
    QV_ATL(e + 26, l26) QV_JSR(e + 26, e + 32, K.second);                 /*~ jsr <printer>.l */
    QV_ATL(e + 32, l32) QV_RTS(e + 32);                                   // rts
    QV_END((slave_test_sound_lamps<K>))
}
// Each pointer store is 10 bytes and each jsr 6, which gives +10, +16, +26 and the rts at +32.
template <const lamps_desc& K>
constexpr uint32_t lamps_cases[] = {K.entry, K.entry + 10, K.entry + 16, K.entry + 26, K.entry + 32};

// The count table and the lamp table, held as instructions in front of the
// routines they run on into.
constexpr x68_stretch rows[] = {
    x68_row(0x01CF0E, 0x01CF0E, 0x01CF1A, 4, X68_RUNS_ON, 0x01CF1E),
    x68_row(0x01D5BA, 0x01D5BA, 0x01D5C6, 4, X68_RUNS_ON, 0x01D5CA),
};

// These lists hold the address of each QV_AT step in the routine, including return addresses such
// as 0x01CD02 after a print call. A step added or moved in a routine must be changed here too.
const uint32_t dip_bits_cases[] = {0x01CCD2, 0x01CCD8, 0x01CCDA, 0x01CCE0, 0x01CCE6, 0x01CCEA, 0x01CCF0,
                                   0x01CCF6, 0x01CCF8, 0x01CCFC, 0x01CD02, 0x01CD06, 0x01CD0C, 0x01CD10};
const uint32_t bit5_cases[] = {0x01CD12, 0x01CD1A, 0x01CD20, 0x01CD24, 0x01CD28,
                               0x01CD32, 0x01CD38, 0x01CD3C, 0x01CD46, 0x01CD4C};
const uint32_t marks_clear_cases[] = {0x01CD4E, 0x01CD54, 0x01CD58, 0x01CD5C, 0x01CD60};
const uint32_t bit6_cases[] = {0x01CD62, 0x01CD6A, 0x01CD74, 0x01CD7A, 0x01CD7E,
                               0x01CD82, 0x01CD88, 0x01CD8A, 0x01CD90};
const uint32_t mark_none_cases[] = {0x01CE18};
const uint32_t mark_012_cases[] = {0x01CE38, 0x01CE3C, 0x01CE40, 0x01CE44};
const uint32_t analog_cases[] = {0x01CF48, 0x01CF4C, 0x01CF50, 0x01CF54, 0x01CF58,
                                 0x01CF5C, 0x01CF60, 0x01CF64, 0x01CF68, 0x01CF6C};
// Written out by hand for the three-word form: twelve addresses, ending with the rts at 0x01D6C2 +
// 48 = 0x01D6F2.
constexpr uint32_t sound_hex_cases[] = {0x01D6C2, 0x01D6C6, 0x01D6C8, 0x01D6CE, 0x01D6D2, 0x01D6D6,
                                        0x01D6DC, 0x01D6E0, 0x01D6E4, 0x01D6EA, 0x01D6EE, 0x01D6F2};

}  // namespace

// Puts the arguments into the order of the descriptor's fields. The step count n is given by hand
// while the list length is computed, so both n and the last address must be kept in step with the
// routine.
#define DESC(name, fn, entry, last, n, cases) {name, entry, last, n, fn, cases, std::size(cases)}
// A copy of a template: its entry and cases from its descriptor.
#define COPY(name, fn, K, last, n, cases) DESC(name, fn<K>, K.entry, last, n, cases<K>)
// Rows stand in rising order of entry address, so mark_1 precedes mark_0 and lamps_2 precedes
// lamps_1. The extern is needed because a const object at namespace scope is otherwise visible
// only in its own source file.
extern const qv_fn_desc slave_test_inputs_fns[] = {
    DESC("slave_test_dip_bits", slave_test_dip_bits, 0x01CCD2, 0x01CD10, 14, dip_bits_cases),
    DESC("slave_test_switch_bit5", slave_test_switch_bit5, 0x01CD12, 0x01CD4C, 10, bit5_cases),
    DESC("slave_test_marks_clear", slave_test_marks_clear, 0x01CD4E, 0x01CD60, 5, marks_clear_cases),
    DESC("slave_test_switch_bit6", slave_test_switch_bit6, 0x01CD62, 0x01CD90, 9, bit6_cases),
    DESC("slave_test_mark_none", slave_test_mark_none, 0x01CE18, 0x01CE18, 1, mark_none_cases),
    COPY("slave_test_mark_01", slave_test_chain2, marks_01, 0x01CE22, 3, chain2_cases),
    COPY("slave_test_mark_12", slave_test_chain2, marks_12, 0x01CE2C, 3, chain2_cases),
    COPY("slave_test_mark_02", slave_test_chain2, marks_02, 0x01CE36, 3, chain2_cases),
    DESC("slave_test_mark_012", slave_test_mark_012, 0x01CE38, 0x01CE44, 4, mark_012_cases),
    COPY("slave_test_mark_1", slave_test_mark, mark_1, 0x01CE4C, 2, mark_cases),
    COPY("slave_test_mark_0", slave_test_mark, mark_0, 0x01CE52, 2, mark_cases),
    COPY("slave_test_mark_2", slave_test_mark, mark_2, 0x01CE5A, 2, mark_cases),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_test_count_table"),
    COPY("slave_test_count_both", slave_test_chain2, count_both, 0x01CF26, 3, chain2_cases),
    COPY("slave_test_count_b90", slave_test_count, count_b90, 0x01CF36, 3, count_cases),
    COPY("slave_test_count_b92", slave_test_count, count_b92, 0x01CF46, 3, count_cases),
    DESC("slave_test_analog", slave_test_analog, 0x01CF48, 0x01CF6C, 10, analog_cases),
    COPY("slave_test_axis_dir_10a00c", slave_test_axis_dir, dir_10a00c, 0x01CFBC, 14, dir_cases),
    COPY("slave_test_axis_dir_10a010", slave_test_axis_dir, dir_10a010, 0x01D00C, 14, dir_cases),
    COPY("slave_test_axis_dir_10a00a", slave_test_axis_dir, dir_10a00a, 0x01D05C, 14, dir_cases),
    COPY("slave_test_axis_dir_10a00e", slave_test_axis_dir, dir_10a00e, 0x01D0AC, 14, dir_cases),
    COPY("slave_test_axis_far_10a00c", slave_test_axis_far, far_10a00c, 0x01D0DE, 10, far_cases),
    COPY("slave_test_axis_far_10a00a", slave_test_axis_far, far_10a00a, 0x01D110, 10, far_cases),
    COPY("slave_test_axis_out_10a010", slave_test_axis_out, out_10a010, 0x01D13C, 8, out_cases),
    COPY("slave_test_axis_out_10a00e", slave_test_axis_out, out_10a00e, 0x01D168, 8, out_cases),
    DESC("slave_test_analog_hex", slave_test_hex_words4<analog_hex>, 0x01D16A, 0x01D1A8, 15,
         hex_cases<analog_hex>),
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_test_sound_lamp_table"),
    COPY("slave_test_sound_lamps_0", slave_test_sound_lamps, lamps_0, 0x01D5EA, 5, lamps_cases),
    COPY("slave_test_sound_lamps_2", slave_test_sound_lamps, lamps_2, 0x01D60C, 5, lamps_cases),
    COPY("slave_test_sound_lamps_1", slave_test_sound_lamps, lamps_1, 0x01D62E, 5, lamps_cases),
    COPY("slave_test_sound_lamps_3", slave_test_sound_lamps, lamps_3, 0x01D650, 5, lamps_cases),
    DESC("slave_test_sound_hex", slave_test_hex_words3<sound_hex>, 0x01D6C2, 0x01D6F2, 12, sound_hex_cases),
};
#undef COPY
#undef DESC
// The length is taken here, where the array's full type is known; a declaration of the array
// without its bound could not supply it.
extern const uint32_t slave_test_inputs_fns_n = std::size(slave_test_inputs_fns);
