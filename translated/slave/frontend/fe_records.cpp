// The record tables of the big-text screens, their screen-state clears, and
// four ROM table words of neighbouring elements held as instructions.
//
// A record fill writes 5-word ROM rows into words +0, +4, +6, +8, +10 of its
// first records (+2, +12, +14 keep what they held) and 8-word rows into words
// +0, +2, +4, +6, +12, +14, +8, +10 of the two records after them. The
// clears zero the screen timer, the blank request and the shared screen state
// (0x901BD2 is not touched).
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

uint32_t slave_records_setup(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00613A)
    QV_AT(0x00613A) QV_JSR(0x00613A, 0x00613E, 0x006144);   /*~ bsr.w $6144 */
    QV_AT(0x00613E) QV_JSR(0x00613E, 0x006142, 0x0061A4);   /*~ bsr.w $61A4 */
    QV_AT(0x006142) QV_RTS(0x006142);                       // rts
    QV_END(slave_records_setup)
}

struct fill_desc {
    uint32_t entry, rows5, records, passes5, rows8;
};
constexpr fill_desc fill_a{0x006144, 0x006204, 0x10EB76, 4, 0x00625E};
constexpr fill_desc fill_b{0x0061A4, 0x00622C, 0x10EC76, 5, 0x00627E};

// move.w (a0)+,off(a1)
inline void slave_row_word(qv_rt& rt, uint32_t off) {
    qv_cpu& c = *rt.cpu;
    qv_wr<uint16_t>(rt, qv_a(c, 1) + off, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_a(c, 0))));
    qv_set_a(c, 0, qv_a(c, 0) + 2);
}

template <const fill_desc& K>
uint32_t slave_records_fill(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) SET_A(0, K.rows5);                                       // lea rows5.w,a0
    QV_ATL(E + 0x04, l04)                                                          /*~ nop */
    QV_ATL(E + 0x06, l06) SET_A(1, K.records);                                     /*~ lea records.l,a1 */
    QV_ATL(E + 0x0C, l0c) SET_DW(7, qv_move<uint16_t>(c, uint16_t(K.passes5 - 1)));   /*~ move.w #passes-1,d7 */
    // step: 5-word rows
    QV_ATL(E + 0x10, l10) slave_row_word(rt, 0);                                   /*~ move.w (a0)+,0(a1) */
    QV_ATL(E + 0x14, l14) slave_row_word(rt, 4);                                   /*~ move.w (a0)+,4(a1) */
    QV_ATL(E + 0x18, l18) slave_row_word(rt, 6);                                   /*~ move.w (a0)+,6(a1) */
    QV_ATL(E + 0x1C, l1c) slave_row_word(rt, 8);                                   /*~ move.w (a0)+,8(a1) */
    QV_ATL(E + 0x20, l20) slave_row_word(rt, 10);                                  /*~ move.w (a0)+,10(a1) */
    QV_ATL(E + 0x24, l24) SET_A(1, A(1) + 16);                                     /*~ lea 16(a1),a1 */
    QV_ATL(E + 0x28, l28) QV_DBCCL(QV_CC_F, 7, E + 0x28, E + 0x10, l10);           /*~ dbra d7,+10 */
    // step: 8-word rows
    QV_ATL(E + 0x2C, l2c) SET_A(0, K.rows8);                                       // lea rows8.w,a0
    QV_ATL(E + 0x30, l30)                                                          /*~ nop */
    QV_ATL(E + 0x32, l32) SET_DW(7, qv_move<uint16_t>(c, 1));                      /*~ move.w #1,d7 */
    QV_ATL(E + 0x36, l36) slave_row_word(rt, 0);                                   /*~ move.w (a0)+,0(a1) */
    QV_ATL(E + 0x3A, l3a) slave_row_word(rt, 2);                                   /*~ move.w (a0)+,2(a1) */
    QV_ATL(E + 0x3E, l3e) slave_row_word(rt, 4);                                   /*~ move.w (a0)+,4(a1) */
    QV_ATL(E + 0x42, l42) slave_row_word(rt, 6);                                   /*~ move.w (a0)+,6(a1) */
    QV_ATL(E + 0x46, l46) slave_row_word(rt, 12);                                  /*~ move.w (a0)+,12(a1) */
    QV_ATL(E + 0x4A, l4a) slave_row_word(rt, 14);                                  /*~ move.w (a0)+,14(a1) */
    QV_ATL(E + 0x4E, l4e) slave_row_word(rt, 8);                                   /*~ move.w (a0)+,8(a1) */
    QV_ATL(E + 0x52, l52) slave_row_word(rt, 10);                                  /*~ move.w (a0)+,10(a1) */
    QV_ATL(E + 0x56, l56) SET_A(1, A(1) + 16);                                     /*~ lea 16(a1),a1 */
    QV_ATL(E + 0x5A, l5a) QV_DBCCL(QV_CC_F, 7, E + 0x5A, E + 0x36, l36);           /*~ dbra d7,+36 */
    QV_ATL(E + 0x5E, l5e) QV_RTS(E + 0x5E);                                        // rts
    QV_END(slave_records_fill<K>)
}

// Five clears: the screen timer, the blank request, the screen state.
template <uint32_t E>
uint32_t slave_screen_clear5(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) qv_clr_at<uint16_t>(rt, 0x107480);   /*~ clr.w $107480.l */
    QV_ATL(E + 0x06, l06) qv_clr_at<uint16_t>(rt, 0x106000);   /*~ clr.w $106000.l */
    QV_ATL(E + 0x0C, l0c) qv_clr_at<uint16_t>(rt, 0x901BD0);   /*~ clr.w $901BD0.l */
    QV_ATL(E + 0x12, l12) qv_clr_at<uint16_t>(rt, 0x901BD4);   /*~ clr.w $901BD4.l */
    QV_ATL(E + 0x18, l18) qv_clr_at<uint16_t>(rt, 0x901BD6);   /*~ clr.w $901BD6.l */
    QV_ATL(E + 0x1E, l1e) QV_RTS(E + 0x1E);                    // rts
    QV_END(slave_screen_clear5<E>)
}

const uint32_t slave_records_setup_cases[] = {0x00613A, 0x00613E, 0x006142};
template <uint32_t E>
constexpr uint32_t fill_cases[] = {E + 0x00, E + 0x04, E + 0x06, E + 0x0C, E + 0x10, E + 0x14, E + 0x18,
                                   E + 0x1C, E + 0x20, E + 0x24, E + 0x28, E + 0x2C, E + 0x30, E + 0x32,
                                   E + 0x36, E + 0x3A, E + 0x3E, E + 0x42, E + 0x46, E + 0x4A, E + 0x4E,
                                   E + 0x52, E + 0x56, E + 0x5A, E + 0x5E};
template <uint32_t E>
constexpr uint32_t clear5_cases[] = {E + 0x00, E + 0x06, E + 0x0C, E + 0x12, E + 0x18, E + 0x1E};

// Table words of neighbouring elements: one instruction each, then the fall.
constexpr x68_stretch rows[] = {
    x68_row(0x005988, 0x005988, 0x005988, 1, X68_FALLS_OFF, 0x00598E),
    x68_row(0x0060D6, 0x0060D6, 0x0060D6, 1, X68_FALLS_OFF, 0x0060DC),
    x68_row(0x0062EE, 0x0062EE, 0x0062EE, 1, X68_FALLS_OFF, 0x0062F4),
    x68_row(0x006726, 0x006726, 0x006726, 1, X68_FALLS_OFF, 0x00672C),
};
template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvs_rt, rows, I>(name);
}

}  // namespace

extern const qv_fn_desc slave_fe_records_fns[] = {
    {"slave_records_setup", 0x00613A, 0x006142, 3, slave_records_setup, slave_records_setup_cases,
     std::size(slave_records_setup_cases)},
    {"slave_records_fill_a", 0x006144, 0x0061A2, 25, slave_records_fill<fill_a>, fill_cases<0x006144>,
     std::size(fill_cases<0x006144>)},
    {"slave_records_fill_b", 0x0061A4, 0x006202, 25, slave_records_fill<fill_b>, fill_cases<0x0061A4>,
     std::size(fill_cases<0x0061A4>)},
    {"slave_screen_clear_629e", 0x00629E, 0x0062BC, 6, slave_screen_clear5<0x00629E>, clear5_cases<0x00629E>,
     std::size(clear5_cases<0x00629E>)},
    {"slave_screen_clear_6306", 0x006306, 0x006324, 6, slave_screen_clear5<0x006306>, clear5_cases<0x006306>,
     std::size(clear5_cases<0x006306>)},
    row<0>("slave_data_5988"),
    row<1>("slave_data_60d6"),
    row<2>("slave_data_62ee"),
    row<3>("slave_data_6726"),
};
extern const uint32_t slave_fe_records_fns_n = std::size(slave_fe_records_fns);
