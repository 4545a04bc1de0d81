// The point at A4 + D4 (x at +0, z at +2) against the 256 x 256 square
// around the centre at A1 (x at +0, z at +2): byte 0x100992 = 0xFF when
// centre - 128 < point <= centre + 128 on both axes (z by the sign of the
// difference, x by its borrow). The program holds this routine twice
// (0x026154 and 0x02762A), instruction for instruction the same.
#pragma once
#include <array>
#include <cstdint>

#include "cpu68k/qv_kit.h"

inline constexpr uint16_t master_box_test_128_offsets[] = {0x00, 0x04, 0x06, 0x08, 0x0A, 0x0E, 0x12, 0x14, 0x16, 0x18, 0x1C, 0x1E, 0x20, 0x22, 0x24, 0x26, 0x2A, 0x2C, 0x2E, 0x30, 0x36};

template <uint32_t BASE>
inline constexpr std::array<uint32_t, std::size(master_box_test_128_offsets)> master_box_test_128_cases = [] {
    std::array<uint32_t, std::size(master_box_test_128_offsets)> a{};
    for (size_t i = 0; i < a.size(); i++) a[i] = BASE + master_box_test_128_offsets[i];
    return a;
}();

template <uint32_t K>
uint32_t master_box_test_128_body(uint32_t pc) {
    QV_BEGIN(qvm_rt, K)
    // step: the 256 x 256 square around the centre at A1
    QV_ATL(K + 0x000, l000) SET_DW(3, qv_move<uint16_t>(c, uint16_t(0x80)));                         /*~ move.w #128,d3 */
    QV_ATL(K + 0x004, l004) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));              /*~ move.w (a1),d2 */
    QV_ATL(K + 0x006, l006) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2)));                            /*~ add.w d3,d2 */
    QV_ATL(K + 0x008, l008) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));                            /*~ add.w d3,d3 */
    QV_ATL(K + 0x00A, l00a) SET_DW(1, qv_move<uint16_t>(c, uint16_t(0x80)));                         /*~ move.w #128,d1 */
    QV_ATL(K + 0x00E, l00e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 2)))); /*~ move.w 2(a1),d0 */
    QV_ATL(K + 0x012, l012) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                            /*~ add.w d1,d0 */
    QV_ATL(K + 0x014, l014) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                            /*~ add.w d1,d1 */
    // step: z by the sign of the difference, x by its borrow
    QV_ATL(K + 0x016, l016) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                                  /*~ move.w d0,d5 */
    QV_ATL(K + 0x018, l018) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(5))); /*~ sub.w 2(a4,d4.w),d5 */
    QV_ATL(K + 0x01C, l01c) QV_BCCL(qv_cond(c, QV_CC_MI), K + 0x01C, K + 0x022, l022);               /*~ bmi.s base+$22 */
    QV_ATL(K + 0x01E, l01e) qv_cmp<uint16_t>(c, DW(1), DW(5));                                       /*~ cmp.w d1,d5 */
    QV_ATL(K + 0x020, l020) QV_BCCL(qv_cond(c, QV_CC_CS), K + 0x020, K + 0x024, l024);               /*~ bcs.s base+$24 */
    QV_ATL(K + 0x022, l022) QV_RTS(K + 0x022);                                                       // rts
    QV_ATL(K + 0x024, l024) SET_DW(5, qv_move<uint16_t>(c, DW(2)));                                  /*~ move.w d2,d5 */
    QV_ATL(K + 0x026, l026) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)), DW(5))); /*~ sub.w 0(a4,d4.w),d5 */
    QV_ATL(K + 0x02A, l02a) QV_BCCL(qv_cond(c, QV_CC_CS), K + 0x02A, K + 0x036, l036);               /*~ bcs.s base+$36 */
    QV_ATL(K + 0x02C, l02c) qv_cmp<uint16_t>(c, DW(3), DW(5));                                       /*~ cmp.w d3,d5 */
    QV_ATL(K + 0x02E, l02e) QV_BCCL(qv_cond(c, QV_CC_CC), K + 0x02E, K + 0x036, l036);               /*~ bcc.s base+$36 */
    QV_ATL(K + 0x030, l030) qv_wr<uint8_t>(rt, 0x100992, qv_scc(c, QV_CC_T));                        /*~ st $100992 */
    QV_ATL(K + 0x036, l036) QV_RTS(K + 0x036);                                                       // rts
    QV_END((master_box_test_128_body<K>))
}
