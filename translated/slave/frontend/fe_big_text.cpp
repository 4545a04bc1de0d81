// Big text: a four-word descriptor {text number, x, y, attribute} looked up in
// the data-ROM long table 0x8A6458 (offsets from 0x800000, a signed word
// index 4n) and handed to a glyph-row printer through the work words
// 0x105020-0x105028; the bar form draws slave_big_text_panel's bar first. Two
// banner screens draw bar-backed texts from descriptors after their code.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t text_table = 0x8A6458;
constexpr uint32_t args_x = 0x105020, args_y = 0x105022, args_list = 0x105024, args_attr = 0x105028;
constexpr uint32_t bar_save = 0x10D6DC, bar_kind = 0x10D6E0;

// The two big-text routines differ only in their row printer.
struct big_text_desc {
    uint32_t base;
    uint32_t row;
};
constexpr big_text_desc big_text_25{0x00735E, 0x0107E8};
constexpr big_text_desc big_text_22{0x007396, 0x01084E};

template <const big_text_desc& B>
uint32_t slave_big_text_any(uint32_t pc) {
    QV_BEGIN(qvs_rt, B.base)
    QV_ATL(B.base + 0x00, l00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);
                                                                                    /*~ move.w (a1)+,d0 */
    QV_ATL(B.base + 0x02, l02) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));         /*~ add.w d0,d0 */
    QV_ATL(B.base + 0x04, l04) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));         /*~ add.w d0,d0 */
    QV_ATL(B.base + 0x06, l06) SET_A(0, text_table);                                 /*~ lea $8A6458.l,a0 */
    QV_ATL(B.base + 0x0C, l0c)
    qv_wr<uint32_t>(rt, args_list, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                    /*~ move.l 0(a0,d0.w),$105024.l */
    QV_ATL(B.base + 0x14, l14) qv_addi_at<uint32_t>(rt, 0x800000, args_list);       /*~ addi.l #$800000,$105024.l */
    QV_ATL(B.base + 0x1E, l1e) qv_wr<uint16_t>(rt, args_x, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
    SET_A(1, A(1) + 2);                                                             /*~ move.w (a1)+,$105020.l */
    QV_ATL(B.base + 0x24, l24) qv_wr<uint16_t>(rt, args_y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
    SET_A(1, A(1) + 2);                                                             /*~ move.w (a1)+,$105022.l */
    QV_ATL(B.base + 0x2A, l2a) qv_wr<uint16_t>(rt, args_attr, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
    SET_A(1, A(1) + 2);                                                             /*~ move.w (a1)+,$105028.l */
    QV_ATL(B.base + 0x30, l30) QV_JSR(B.base + 0x30, B.base + 0x36, B.row);         // jsr <row>.l
    QV_ATL(B.base + 0x36, l36) QV_RTS(B.base + 0x36);                               // rts
    QV_END((slave_big_text_any<B>))
}

// Clears the bar's kind word, keeps A1 over the bar and runs on into the text.
uint32_t slave_big_text_bar(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007346)
    QV_AT(0x007346) qv_clr_at<uint16_t>(rt, bar_kind);                               /*~ clr.w $10D6E0.l */
    QV_AT(0x00734E) qv_wr<uint32_t>(rt, bar_save, qv_move<uint32_t>(c, A(1)));       /*~ move.l a1,$10D6DC.l */
    QV_AT(0x007354) QV_JSR(0x007354, 0x007358, 0x0073CE);                            // bsr $73CE
    QV_AT(0x007358) SET_A(1, qv_rd<uint32_t>(rt, bar_save));                         /*~ movea.l $10D6DC.l,a1 */
    QV_FALL(0x00735E);
    QV_END(slave_big_text_bar)
}

// One banner: A1 = its descriptor, an instruction without effect, the bar text.
#define SLAVE_BANNER(X, L, DESC)                                                  \
    QV_ATL(X, L##0) SET_A(1, DESC);                           /*~ lea desc(pc),a1 */ \
    QV_ATL((X) + 4, L##4)                                     /*~ nop */             \
    QV_ATL((X) + 6, L##6) QV_JSR((X) + 6, (X) + 12, 0x007346); /* jsr $7346 */

uint32_t slave_banners_60d6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0060BC)
    SLAVE_BANNER(0x0060BC, b1, 0x0060D6)
    SLAVE_BANNER(0x0060C8, b2, 0x0060DE)
    QV_AT(0x0060D4) QV_RTS(0x0060D4);                                                // rts
    QV_END(slave_banners_60d6)
}

uint32_t slave_banners_62ee(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0062C8)
    SLAVE_BANNER(0x0062C8, b1, 0x0062EE)
    SLAVE_BANNER(0x0062D4, b2, 0x0062F6)
    SLAVE_BANNER(0x0062E0, b3, 0x0062FE)
    QV_AT(0x0062EC) QV_RTS(0x0062EC);                                                // rts
    QV_END(slave_banners_62ee)
}
#undef SLAVE_BANNER

uint32_t slave_screen_60ae(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0060AE)
    QV_AT(0x0060AE) QV_JSR(0x0060AE, 0x0060B2, 0x0060BC);                            // bsr $60BC
    QV_AT(0x0060B2) QV_JSR(0x0060B2, 0x0060B6, 0x00613A);                            // bsr $613A
    QV_AT(0x0060B6) QV_JSR(0x0060B6, 0x0060BA, 0x00629E);                            // bsr $629E
    QV_AT(0x0060BA) QV_RTS(0x0060BA);                                                // rts
    QV_END(slave_screen_60ae)
}

uint32_t slave_screen_62be(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0062BE)
    QV_AT(0x0062BE) QV_JSR(0x0062BE, 0x0062C2, 0x0062C8);                            // bsr $62C8
    QV_AT(0x0062C2) QV_JSR(0x0062C2, 0x0062C6, 0x006306);                            // bsr $6306
    QV_AT(0x0062C6) QV_RTS(0x0062C6);                                                // rts
    QV_END(slave_screen_62be)
}

#define BIG_TEXT_CASES(B) \
    {B, B + 0x02, B + 0x04, B + 0x06, B + 0x0C, B + 0x14, B + 0x1E, B + 0x24, B + 0x2A, B + 0x30, B + 0x36}
const uint32_t big_text_25_cases[] = BIG_TEXT_CASES(0x00735E);
const uint32_t big_text_22_cases[] = BIG_TEXT_CASES(0x007396);
#undef BIG_TEXT_CASES
const uint32_t slave_big_text_bar_cases[] = {0x007346, 0x00734E, 0x007354, 0x007358};
const uint32_t slave_banners_60d6_cases[] = {0x0060BC, 0x0060C0, 0x0060C2, 0x0060C8, 0x0060CC, 0x0060CE, 0x0060D4};
const uint32_t slave_banners_62ee_cases[] = {0x0062C8, 0x0062CC, 0x0062CE, 0x0062D4, 0x0062D8,
                                             0x0062DA, 0x0062E0, 0x0062E4, 0x0062E6, 0x0062EC};
const uint32_t slave_screen_60ae_cases[] = {0x0060AE, 0x0060B2, 0x0060B6, 0x0060BA};
const uint32_t slave_screen_62be_cases[] = {0x0062BE, 0x0062C2, 0x0062C6};

}  // namespace

extern const qv_fn_desc slave_fe_big_text_fns[] = {
    {"slave_screen_60ae", 0x0060AE, 0x0060BA, 4, slave_screen_60ae, slave_screen_60ae_cases,
     std::size(slave_screen_60ae_cases)},
    {"slave_banners_60d6", 0x0060BC, 0x0060D4, 7, slave_banners_60d6, slave_banners_60d6_cases,
     std::size(slave_banners_60d6_cases)},
    {"slave_screen_62be", 0x0062BE, 0x0062C6, 3, slave_screen_62be, slave_screen_62be_cases,
     std::size(slave_screen_62be_cases)},
    {"slave_banners_62ee", 0x0062C8, 0x0062EC, 10, slave_banners_62ee, slave_banners_62ee_cases,
     std::size(slave_banners_62ee_cases)},
    {"slave_big_text_bar", 0x007346, 0x007358, 4, slave_big_text_bar, slave_big_text_bar_cases,
     std::size(slave_big_text_bar_cases)},
    {"slave_big_text", 0x00735E, 0x007394, 11, slave_big_text_any<big_text_25>, big_text_25_cases,
     std::size(big_text_25_cases)},
    {"slave_big_text_narrow", 0x007396, 0x0073CC, 11, slave_big_text_any<big_text_22>, big_text_22_cases,
     std::size(big_text_22_cases)},
};
extern const uint32_t slave_fe_big_text_fns_n = std::size(slave_fe_big_text_fns);
