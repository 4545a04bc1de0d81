// Words and routines shared by the slave's developer page displays: the
// sprite list's pointers, the printer's argument words and the two routines
// the pages call, plus the steps of the sprite-entry append sequence that
// most of them write inline.
#pragma once
#include "cpu68k/qv_kit.h"

namespace devtest {

constexpr uint32_t list_entry = 0x109000;   // long: next sprite entry (0x710000 + 16 i)
constexpr uint32_t list_link = 0x109004;    // long: next link word (0x714000 + 2 i)
constexpr uint32_t list_count = 0x109008;   // word: entries so far
constexpr uint32_t print_args = 0x105000;   // long: text descriptor to print
constexpr uint32_t print_base = 0x105004;   // word: shape base added to every character
constexpr uint32_t print_attr63 = 0x0106AC; // the printer with attribute 63
constexpr uint32_t sprite_put = 0x007244;   // appends the six-word descriptor at A1
constexpr uint32_t presses = 0x10A002;      // word: switch bits newly pressed this frame

// move.w <v>,(An)+
inline void put(qv_rt& rt, int an, uint16_t v) { qv_move_postinc<uint16_t>(rt, an, v); }
// move.w $109008.l,(An)+: the entry's number into the link list
inline void link_count(qv_rt& rt, int an) { put(rt, an, qv_rd<uint16_t>(rt, list_count)); }
// addq.w #1,$109008.l
inline void count_up(qv_rt& rt) { qv_addi_at<uint16_t>(rt, 1, list_count); }
// movea.l <abs>.l,An
inline void load_a(qv_rt& rt, int an, uint32_t addr) { qv_set_a(*rt.cpu, an, qv_rd<uint32_t>(rt, addr)); }
// move.l An,<abs>.l
inline void store_a(qv_rt& rt, int an, uint32_t addr) {
    qv_wr<uint32_t>(rt, addr, qv_move<uint32_t>(*rt.cpu, qv_a(*rt.cpu, an)));
}
// move.w #96,(0,An,Dm.w): the cursor line's mark
inline void mark(qv_rt& rt, int an, int dm, uint16_t v) {
    qv_wr<uint16_t>(rt, qv_ea_idx(qv_a(*rt.cpu, an), 0, qv_d(*rt.cpu, dm), true), qv_move<uint16_t>(*rt.cpu, v));
}


// A root that is only calls: bsr to each routine in turn, then rts (one body
// for every root of three or four calls; each bsr is four bytes).
struct devtest_chain3 {
    uint32_t entry;
    uint32_t call[3];
};
struct devtest_chain4 {
    uint32_t entry;
    uint32_t call[4];
};

template <const devtest::devtest_chain3& K>
uint32_t slave_devtest_chain3(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.entry)
    QV_ATL(K.entry, l0) QV_JSR(K.entry, K.entry + 4, K.call[0]);          // bsr <call 0>
    QV_ATL(K.entry + 4, l4) QV_JSR(K.entry + 4, K.entry + 8, K.call[1]);  // bsr <call 1>
    QV_ATL(K.entry + 8, l8) QV_JSR(K.entry + 8, K.entry + 12, K.call[2]); // bsr <call 2>
    QV_ATL(K.entry + 12, l12) QV_RTS(K.entry + 12);                       // rts
    QV_END((slave_devtest_chain3<K>))
}
template <const devtest::devtest_chain3& K>
constexpr uint32_t chain3_cases[] = {K.entry, K.entry + 4, K.entry + 8, K.entry + 12};

template <const devtest::devtest_chain4& K>
uint32_t slave_devtest_chain4(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.entry)
    QV_ATL(K.entry, l0) QV_JSR(K.entry, K.entry + 4, K.call[0]);              // bsr <call 0>
    QV_ATL(K.entry + 4, l4) QV_JSR(K.entry + 4, K.entry + 8, K.call[1]);      // bsr <call 1>
    QV_ATL(K.entry + 8, l8) QV_JSR(K.entry + 8, K.entry + 12, K.call[2]);     // bsr <call 2>
    QV_ATL(K.entry + 12, l12) QV_JSR(K.entry + 12, K.entry + 16, K.call[3]);  // bsr <call 3>
    QV_ATL(K.entry + 16, l16) QV_RTS(K.entry + 16);                           // rts
    QV_END((slave_devtest_chain4<K>))
}
template <const devtest::devtest_chain4& K>
constexpr uint32_t chain4_cases[] = {K.entry, K.entry + 4, K.entry + 8, K.entry + 12, K.entry + 16};

}  // namespace devtest
