// Words and printer entries shared by the slave's test-mode pages, on top of
// the sprite-list helpers of the developer pages.
#pragma once
#include "translated/slave/testmode/devtest_kit.h"

namespace testpage {

constexpr uint32_t print_attr62 = 0x010694;   // the printer with attribute 62 (lit)
constexpr uint32_t print_attr63 = 0x0106AC;   // the printer with attribute 63 (normal)
constexpr uint32_t print_args = 0x105000;     // long: caption descriptor
constexpr uint32_t print_base = 0x105004;     // word: shape base
constexpr uint32_t sprite_put = 0x007244;     // appends the six-word descriptor at A1
constexpr uint32_t split5 = 0x01C274;         // five decimal digits of D0.w into 0x107806-0x10780E

// A line word lights its line when it equals 0x60.
constexpr uint16_t lit = 0x60;

// ---- titles: one caption, shape base 0 ----

struct title_desc {
    uint32_t entry;
    uint32_t caption;
    uint32_t printer;   // slave_print_attr62 or slave_print_attr63
};

template <const title_desc& K>
uint32_t slave_test_title(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) qv_move_at<uint16_t>(rt, print_base, 0);                   /*~ move.w #0,$105004.l */
    QV_ATL(e + 8, l8) qv_move_at<uint32_t>(rt, print_args, K.caption);       /*~ move.l #<caption>,$105000.l */
    QV_ATL(e + 18, l18) QV_JSR(e + 18, e + 24, K.printer);                   /*~ jsr <printer>.l */
    QV_ATL(e + 24, l24) QV_RTS(e + 24);                                      // rts
    QV_END((slave_test_title<K>))
}
template <const title_desc& K>
constexpr uint32_t title_cases[] = {K.entry, K.entry + 8, K.entry + 18, K.entry + 24};

// ---- two calls, then rts ----

struct chain2_desc {
    uint32_t entry;
    uint32_t call[2];
};

template <const chain2_desc& K>
uint32_t slave_test_chain2(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) QV_JSR(e, e + 4, K.call[0]);                               /*~ bsr.w <call 0> */
    QV_ATL(e + 4, l4) QV_JSR(e + 4, e + 8, K.call[1]);                       /*~ bsr.w <call 1> */
    QV_ATL(e + 8, l8) QV_RTS(e + 8);                                         // rts
    QV_END((slave_test_chain2<K>))
}
template <const chain2_desc& K>
constexpr uint32_t chain2_cases[] = {K.entry, K.entry + 4, K.entry + 8};

}  // namespace testpage
