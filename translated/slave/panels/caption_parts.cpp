// The parts the caption panels are built from, in three sets (A, B, C), each
// a copy of one body on its own work words. All append straight to
// slave_sprite_list, without the shake offsets.
//
// Panel box (sets A, C): the width and height words in units of 16 become
// pixels (units x 16 + 4, 16-bit), stored back, and one entry {1107, 0, x,
// y, width, height, 48, 0} is appended.
// Blinking icon (sets A, B): the entry {shape, 0, x, y, width, height, 48,
// 0} from its five words, only while bit 2 of the frame count byte 0x100007
// is set.
// Text line (sets A, B, C): the text descriptor at long 0x105000 {x, y,
// width, height, long string} gives its y, width and height to the set's
// words; each string byte but 0x20 (a gap) and 0 (the end) appends {byte +
// word 0x105004, 0, x, y, width, height, attribute, 0}. Its entry stores
// attribute 47; the attribute-63 entries of sets A and B store 63 and go on
// at the text line's second instruction.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t FRAME_COUNT_LOW = 0x100007;
constexpr uint32_t TEXT_DESC = 0x105000;

struct panel_set {
    uint32_t entry;
    uint32_t x, y, w_units, h_units;
};
constexpr panel_set panel_a{0x00A9DE, 0x10D704, 0x10D706, 0x10D70A, 0x10D70C};
constexpr panel_set panel_c{0x00C2E0, 0x10D7A0, 0x10D7A2, 0x10D7A6, 0x10D7A8};

struct blink_set {
    uint32_t entry;
    uint32_t words;   // shape, x, y, width, height
};
constexpr blink_set blink_a{0x00AA54, 0x10D70E};
constexpr blink_set blink_b{0x00B5E6, 0x10D74E};

struct text_set {
    uint32_t entry;
    uint32_t words;   // y, width, height, attribute
};
constexpr text_set text_a{0x00AE3A, 0x10D718};
constexpr text_set text_b{0x00B9EA, 0x10D758};
constexpr text_set text_c{0x00C6C4, 0x10D7AA};

struct text63_set {
    uint32_t entry;
    uint32_t attr;   // the text line's attribute word
    uint32_t body;   // the text line's second instruction
};
constexpr text63_set text63_a{0x00AE2E, 0x10D71E, 0x00AE42};
constexpr text63_set text63_b{0x00B9DE, 0x10D75E, 0x00B9F2};

}  // namespace

template <const panel_set& S>
uint32_t slave_panel(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvs_rt, E)
    // step: the sizes in units of 16 to pixels, + 4
    QV_ATL(E, l0) SET_DW(0, qv_load_at<uint16_t>(rt, S.w_units));                          /*~ move.w width,d0 */
    QV_ATL(E + 6, l6) SET_DW(1, qv_load_at<uint16_t>(rt, S.h_units));                      /*~ move.w height,d1 */
    QV_ATL(E + 12, l12) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                          /*~ lsl.w #4,d0 */
    QV_ATL(E + 14, l14) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                          /*~ lsl.w #4,d1 */
    QV_ATL(E + 16, l16) qv_wr<uint16_t>(rt, S.w_units, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,width */
    QV_ATL(E + 22, l22) qv_wr<uint16_t>(rt, S.h_units, qv_move<uint16_t>(c, DW(1)));       /*~ move.w d1,height */
    QV_ATL(E + 28, l28) qv_addi_at<uint16_t>(rt, 4, S.w_units);                            /*~ addq.w #4,width */
    QV_ATL(E + 34, l34) qv_addi_at<uint16_t>(rt, 4, S.h_units);                            /*~ addq.w #4,height */
    // step: the panel's entry
    QV_ATL(E + 40, l40) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                /*~ movea.l $109000,a0 */
    QV_ATL(E + 46, l46) qv_move_postinc<uint16_t>(rt, 0, 1107);                            /*~ move.w #1107,(a0)+ */
    QV_ATL(E + 50, l50) qv_move_postinc<uint16_t>(rt, 0, 0);                               /*~ move.w #0,(a0)+ */
    QV_ATL(E + 54, l54) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, S.x));        /*~ move.w x,(a0)+ */
    QV_ATL(E + 60, l60) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, S.y));        /*~ move.w y,(a0)+ */
    QV_ATL(E + 66, l66) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, S.w_units));  /*~ move.w width,(a0)+ */
    QV_ATL(E + 72, l72) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, S.h_units));  /*~ move.w height,(a0)+ */
    QV_ATL(E + 78, l78) qv_move_postinc<uint16_t>(rt, 0, 48);                              /*~ move.w #48,(a0)+ */
    QV_ATL(E + 82, l82) qv_move_postinc<uint16_t>(rt, 0, 0);                               /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(E + 86, l86)
    QV_ATL(E + 116, l116) QV_RTS(E + 116);                                                 // rts
    QV_END((slave_panel<S>))
}

template <const blink_set& S>
uint32_t slave_blink_sprite(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) qv_btst_at(rt, 2, FRAME_COUNT_LOW);                                          /*~ btst #2,$100007 */
    QV_ATL(E + 8, l8) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 8, E + 90, l90);                       /*~ beq.w rts */
    // step: the icon's entry
    QV_ATL(E + 12, l12) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                    /*~ movea.l $109000,a0 */
    QV_ATL(E + 18, l18) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, S.words));        /*~ move.w shape,(a0)+ */
    QV_ATL(E + 24, l24) qv_move_postinc<uint16_t>(rt, 0, 0);                                   /*~ move.w #0,(a0)+ */
    QV_ATL(E + 28, l28) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, S.words + 2));    /*~ move.w x,(a0)+ */
    QV_ATL(E + 34, l34) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, S.words + 4));    /*~ move.w y,(a0)+ */
    QV_ATL(E + 40, l40) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, S.words + 6));    /*~ move.w width,(a0)+ */
    QV_ATL(E + 46, l46) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, S.words + 8));    /*~ move.w height,(a0)+ */
    QV_ATL(E + 52, l52) qv_move_postinc<uint16_t>(rt, 0, 48);                                  /*~ move.w #48,(a0)+ */
    QV_ATL(E + 56, l56) qv_move_postinc<uint16_t>(rt, 0, 0);                                   /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(E + 60, l60)
    QV_ATL(E + 90, l90) QV_RTS(E + 90);                                                        // rts
    QV_END((slave_blink_sprite<S>))
}

template <const text_set& S>
uint32_t slave_text_line(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    constexpr uint32_t Y = S.words, W = S.words + 2, H = S.words + 4, AT = S.words + 6;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) qv_move_at<uint16_t>(rt, AT, 47);                                            /*~ move.w #47,attribute */
    // step: x into D1, the descriptor's y, width and height into the set's words
    QV_ATL(E + 8, l8) SET_A(2, qv_rd<uint32_t>(rt, TEXT_DESC));                                /*~ movea.l $105000,a2 */
    QV_ATL(E + 14, l14) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                        SET_A(2, A(2) + 2);                                                    /*~ move.w (a2)+,d1 */
    QV_ATL(E + 16, l16) qv_wr<uint16_t>(rt, Y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                        SET_A(2, A(2) + 2);                                                    /*~ move.w (a2)+,y */
    QV_ATL(E + 22, l22) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                        SET_A(2, A(2) + 2);                                                    /*~ move.w (a2)+,width */
    QV_ATL(E + 28, l28) qv_wr<uint16_t>(rt, H, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                        SET_A(2, A(2) + 2);                                                    /*~ move.w (a2)+,height */
    QV_ATL(E + 34, l34) SET_A(2, qv_rd<uint32_t>(rt, A(2)));                                   /*~ movea.l (a2),a2 */
    QV_ATL(E + 36, l36) SET_D(0, qv_moveq(c, 0));                                              /*~ moveq #0,d0 */
    QV_ATL(E + 38, l38) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                    /*~ movea.l $109000,a0 */
    QV_ATL(E + 44, l44) SET_A(1, qv_rd<uint32_t>(rt, SLAVE_SPR_LINK_PTR));                     /*~ movea.l $109004,a1 */
    // step: the next byte: 0 ends, a space only advances
    QV_ATL(E + 50, l50) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(2))));
                        SET_A(2, A(2) + 1);                                                    /*~ move.b (a2)+,d0 */
    QV_ATL(E + 52, l52) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));                         /*~ andi.w #$ff,d0 */
    QV_ATL(E + 56, l56) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 56, E + 130, l130);                  /*~ beq.w end */
    QV_ATL(E + 60, l60) qv_cmp<uint16_t>(c, 0x20, DW(0));                                      /*~ cmpi.w #$20,d0 */
    QV_ATL(E + 64, l64) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 64, E + 122, l122);                  /*~ beq.w advance */
    SLAVE_TEXT_GLYPH(E + 68, l68, Y, W, H, AT)
    // step: x advances by the width
    QV_ATL(E + 122, l122) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, W), DW(1)));       /*~ add.w width,d1 */
    QV_ATL(E + 128, l128) QV_GOTOL(E + 128, E + 50, l50);                                      /*~ bra.s loop */
    // step: the list pointers stored back
    QV_ATL(E + 130, l130) qv_wr<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR, qv_move<uint32_t>(c, A(0))); /*~ move.l a0,$109000 */
    QV_ATL(E + 136, l136) qv_wr<uint32_t>(rt, SLAVE_SPR_LINK_PTR, qv_move<uint32_t>(c, A(1)));  /*~ move.l a1,$109004 */
    QV_ATL(E + 142, l142) QV_RTS(E + 142);                                                     // rts
    QV_END((slave_text_line<S>))
}

// The attribute-63 entry: 63, then the text line from its second instruction.
template <const text63_set& S>
uint32_t slave_text_line63(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) qv_move_at<uint16_t>(rt, S.attr, 63);   /*~ move.w #63,attribute */
    QV_ATL(E + 8, l8) QV_JMP(E + 8, S.body);              /*~ bra.w body */
    QV_END((slave_text_line63<S>))
}

namespace {

#define PANEL_CASES(E)                                                                                    \
    {                                                                                                     \
        E, E + 6, E + 12, E + 14, E + 16, E + 22, E + 28, E + 34, E + 40, E + 46, E + 50, E + 54, E + 60, \
            E + 66, E + 72, E + 78, E + 82, E + 86, E + 92, E + 98, E + 104, E + 110, E + 116             \
    }
#define BLINK_CASES(E)                                                                                      \
    {                                                                                                       \
        E, E + 8, E + 12, E + 18, E + 24, E + 28, E + 34, E + 40, E + 46, E + 52, E + 56, E + 60, E + 66, \
            E + 72, E + 78, E + 84, E + 90                                                                  \
    }
#define TEXT_CASES(E)                                                                                        \
    {                                                                                                        \
        E, E + 8, E + 14, E + 16, E + 22, E + 28, E + 34, E + 36, E + 38, E + 44, E + 50, E + 52, E + 56,    \
            E + 60, E + 64, E + 68, E + 74, E + 76, E + 80, E + 82, E + 88, E + 94, E + 100, E + 106,        \
            E + 110, E + 116, E + 122, E + 128, E + 130, E + 136, E + 142                                    \
    }
const uint32_t panel_a_cases[] = PANEL_CASES(0x00A9DE);
const uint32_t panel_c_cases[] = PANEL_CASES(0x00C2E0);
const uint32_t blink_a_cases[] = BLINK_CASES(0x00AA54);
const uint32_t blink_b_cases[] = BLINK_CASES(0x00B5E6);
const uint32_t text_a_cases[] = TEXT_CASES(0x00AE3A);
const uint32_t text_b_cases[] = TEXT_CASES(0x00B9EA);
const uint32_t text_c_cases[] = TEXT_CASES(0x00C6C4);
const uint32_t text63_a_cases[] = {0x00AE2E, 0x00AE36};
const uint32_t text63_b_cases[] = {0x00B9DE, 0x00B9E6};
#undef PANEL_CASES
#undef BLINK_CASES
#undef TEXT_CASES

}  // namespace

extern const qv_fn_desc slave_caption_parts_fns[] = {
    {"slave_panel_a9de", 0x00A9DE, 0x00AA52, 23, slave_panel<panel_a>, panel_a_cases, std::size(panel_a_cases)},
    {"slave_blink_sprite_aa54", 0x00AA54, 0x00AAAE, 17, slave_blink_sprite<blink_a>, blink_a_cases,
     std::size(blink_a_cases)},
    {"slave_text_line_ae2e", 0x00AE2E, 0x00AE36, 2, slave_text_line63<text63_a>, text63_a_cases,
     std::size(text63_a_cases)},
    {"slave_text_line_ae3a", 0x00AE3A, 0x00AEC8, 31, slave_text_line<text_a>, text_a_cases, std::size(text_a_cases)},
    {"slave_blink_sprite_b5e6", 0x00B5E6, 0x00B640, 17, slave_blink_sprite<blink_b>, blink_b_cases,
     std::size(blink_b_cases)},
    {"slave_text_line_b9de", 0x00B9DE, 0x00B9E6, 2, slave_text_line63<text63_b>, text63_b_cases,
     std::size(text63_b_cases)},
    {"slave_text_line_b9ea", 0x00B9EA, 0x00BA78, 31, slave_text_line<text_b>, text_b_cases, std::size(text_b_cases)},
    {"slave_panel_c2e0", 0x00C2E0, 0x00C354, 23, slave_panel<panel_c>, panel_c_cases, std::size(panel_c_cases)},
    {"slave_text_line_c6c4", 0x00C6C4, 0x00C752, 31, slave_text_line<text_c>, text_c_cases, std::size(text_c_cases)},
};
extern const uint32_t slave_caption_parts_fns_n = std::size(slave_caption_parts_fns);
