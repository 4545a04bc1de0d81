// The push of the own vehicle away from an object record it touched, one
// body for both copies of the program (master_vehicle_push at 0x024486 and
// master_vehicle_push_b at 0x0246F6), which differ only in their scratch
// words and in the rts their closing branch reaches.
//
// With A2 = 0x904000, A3 = 0x107880 and D4.w = the record: the record's term
// (its direction +4 and speed +6) and the own term (0x100200 and 0x100202,
// taken the other way round), each zero within an eighth of a turn of the
// bearing mirror +72 and otherwise projected through the absolute components
// of that bearing's direction, speeds limited to 0x600; their difference is
// the push, doubled by bit 5 of +20, that replaces the own velocity
// 0x101A02/0x101A00 (or half of it is added while byte 0x101A18 is set);
// 0x100204 = 0xFFFF.
#pragma once
#include <array>
#include <cstdint>

#include "cpu68k/qv_kit.h"

struct master_vehicle_push_desc {
    uint32_t base;                       // entry
    uint32_t bearing, abs_lo, abs_hi;    // scratch words
    uint32_t done;                       // the rts the closing branch reaches
};

// Instruction offsets from the entry (90 instructions).
inline constexpr uint16_t master_vehicle_push_offsets[] = {
    0x000, 0x004, 0x00A, 0x010, 0x012, 0x014, 0x016, 0x01C, 0x01E, 0x020, 0x022, 0x024, 0x02A, 0x02E, 0x032,
    0x038, 0x03C, 0x040, 0x042, 0x044, 0x048, 0x04C, 0x052, 0x054, 0x056, 0x058, 0x05C, 0x060, 0x064, 0x068,
    0x06A, 0x06C, 0x06E, 0x070, 0x076, 0x078, 0x07E, 0x080, 0x084, 0x088, 0x08E, 0x094, 0x098, 0x09A, 0x09E,
    0x0A0, 0x0A2, 0x0A4, 0x0A8, 0x0AE, 0x0B4, 0x0B6, 0x0B8, 0x0BA, 0x0C0, 0x0C4, 0x0C6, 0x0CA, 0x0CC, 0x0CE,
    0x0D0, 0x0D2, 0x0D8, 0x0DA, 0x0E0, 0x0E2, 0x0E6, 0x0EA, 0x0EC, 0x0EE, 0x0F0, 0x0F4, 0x0F8, 0x0FA, 0x0FC,
    0x0FE, 0x104, 0x106, 0x10C, 0x112, 0x114, 0x116, 0x11C, 0x11E, 0x124, 0x126, 0x12C, 0x12E, 0x134, 0x13C};

template <uint32_t BASE>
inline constexpr std::array<uint32_t, std::size(master_vehicle_push_offsets)> master_vehicle_push_cases = [] {
    std::array<uint32_t, std::size(master_vehicle_push_offsets)> a{};
    for (size_t i = 0; i < a.size(); i++) a[i] = BASE + master_vehicle_push_offsets[i];
    return a;
}();

template <const master_vehicle_push_desc& K>
uint32_t master_vehicle_push_body(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.base)
    // step: the bearing of the record and the absolute components of its direction
    QV_ATL(K.base + 0x000, l000) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true)))); /*~ move.w 72(a3,d4.w),d0 */
    QV_ATL(K.base + 0x004, l004) qv_wr<uint16_t>(rt, K.bearing, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,bearing */
    QV_ATL(K.base + 0x00A, l00a) QV_JSR(K.base + 0x00A, K.base + 0x010, 0x02A220);                   /*~ jsr $02A220 */
    QV_ATL(K.base + 0x010, l010) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d1 */
    QV_ATL(K.base + 0x012, l012) QV_BCCL(qv_cond(c, QV_CC_PL), K.base + 0x012, K.base + 0x016, l016); /*~ bpl.s base+$16 */
    QV_ATL(K.base + 0x014, l014) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                              /*~ neg.w d1 */
    QV_ATL(K.base + 0x016, l016) qv_wr<uint16_t>(rt, K.abs_lo, qv_move<uint16_t>(c, DW(1)));         /*~ move.w d1,abs_lo */
    QV_ATL(K.base + 0x01C, l01c) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    QV_ATL(K.base + 0x01E, l01e) qv_tst<uint16_t>(c, DW(0));                                         /*~ tst.w d0 */
    QV_ATL(K.base + 0x020, l020) QV_BCCL(qv_cond(c, QV_CC_PL), K.base + 0x020, K.base + 0x024, l024); /*~ bpl.s base+$24 */
    QV_ATL(K.base + 0x022, l022) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                              /*~ neg.w d0 */
    QV_ATL(K.base + 0x024, l024) qv_wr<uint16_t>(rt, K.abs_hi, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,abs_hi */
    // step: the record's term, none within an eighth of a turn of the bearing
    QV_ATL(K.base + 0x02A, l02a) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true)))); /*~ move.w 4(a2,d4.w),d0 */
    QV_ATL(K.base + 0x02E, l02e) SET_DW(0, qv_add<uint16_t>(c, uint16_t(0x2000), DW(0)));            /*~ addi.w #$2000,d0 */
    QV_ATL(K.base + 0x032, l032) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, K.bearing), DW(0))); /*~ sub.w bearing,d0 */
    QV_ATL(K.base + 0x038, l038) qv_cmp<uint16_t>(c, uint16_t(0x4000), DW(0));                       /*~ cmpi.w #$4000,d0 */
    QV_ATL(K.base + 0x03C, l03c) QV_BCCL(qv_cond(c, QV_CC_CC), K.base + 0x03C, K.base + 0x048, l048); /*~ bcc.w base+$48 */
    QV_ATL(K.base + 0x040, l040) SET_DW(1, qv_clr<uint16_t>(c));                                     /*~ clr.w d1 */
    QV_ATL(K.base + 0x042, l042) SET_DW(2, qv_clr<uint16_t>(c));                                     /*~ clr.w d2 */
    QV_ATL(K.base + 0x044, l044) QV_GOTOL(K.base + 0x044, K.base + 0x088, l088);                     /*~ bra.w base+$88 */
    QV_ATL(K.base + 0x048, l048) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true)))); /*~ move.w 4(a2,d4.w),d0 */
    QV_ATL(K.base + 0x04C, l04c) QV_JSR(K.base + 0x04C, K.base + 0x052, 0x02A220);                   /*~ jsr $02A220 */
    QV_ATL(K.base + 0x052, l052) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d1 */
    QV_ATL(K.base + 0x054, l054) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    QV_ATL(K.base + 0x056, l056) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d2 */
    QV_ATL(K.base + 0x058, l058) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 6, D(4), true)))); /*~ move.w 6(a2,d4.w),d3 */
    QV_ATL(K.base + 0x05C, l05c) qv_cmp<uint16_t>(c, uint16_t(0x600), DW(3));                        /*~ cmpi.w #$600,d3 */
    QV_ATL(K.base + 0x060, l060) QV_BCCL(qv_cond(c, QV_CC_CS), K.base + 0x060, K.base + 0x068, l068); /*~ bcs.w base+$68 */
    QV_ATL(K.base + 0x064, l064) SET_DW(3, qv_move<uint16_t>(c, uint16_t(0x600)));                   /*~ move.w #$600,d3 */
    QV_ATL(K.base + 0x068, l068) SET_D(1, qv_muls(c, DW(3), DW(1)));                                 /*~ muls d3,d1 */
    QV_ATL(K.base + 0x06A, l06a) SET_D(1, qv_swap(c, D(1)));                                         /*~ swap d1 */
    QV_ATL(K.base + 0x06C, l06c) SET_D(2, qv_muls(c, DW(3), DW(2)));                                 /*~ muls d3,d2 */
    QV_ATL(K.base + 0x06E, l06e) SET_D(2, qv_swap(c, D(2)));                                         /*~ swap d2 */
    QV_ATL(K.base + 0x070, l070) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, K.abs_lo), DW(1)));         /*~ muls abs_lo,d1 */
    QV_ATL(K.base + 0x076, l076) SET_D(1, qv_swap(c, D(1)));                                         /*~ swap d1 */
    QV_ATL(K.base + 0x078, l078) SET_D(2, qv_muls(c, qv_rd<uint16_t>(rt, K.abs_hi), DW(2)));         /*~ muls abs_hi,d2 */
    QV_ATL(K.base + 0x07E, l07e) SET_D(2, qv_swap(c, D(2)));                                         /*~ swap d2 */
    QV_ATL(K.base + 0x080, l080) SET_D(1, qv_muls(c, uint16_t(8), DW(1)));                           /*~ muls #8,d1 */
    QV_ATL(K.base + 0x084, l084) SET_D(2, qv_muls(c, uint16_t(8), DW(2)));                           /*~ muls #8,d2 */
    // step: the own term, none within an eighth of a turn of the way away from the record
    QV_ATL(K.base + 0x088, l088) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, K.bearing)));    /*~ move.w bearing,d3 */
    QV_ATL(K.base + 0x08E, l08e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100200)));     /*~ move.w $100200,d0 */
    QV_ATL(K.base + 0x094, l094) SET_DW(0, qv_add<uint16_t>(c, uint16_t(0xA000), DW(0)));            /*~ addi.w #$A000,d0 */
    QV_ATL(K.base + 0x098, l098) SET_DW(0, qv_sub<uint16_t>(c, DW(3), DW(0)));                       /*~ sub.w d3,d0 */
    QV_ATL(K.base + 0x09A, l09a) qv_cmp<uint16_t>(c, uint16_t(0x4000), DW(0));                       /*~ cmpi.w #$4000,d0 */
    QV_ATL(K.base + 0x09E, l09e) QV_BCCL(qv_cond(c, QV_CC_CC), K.base + 0x09E, K.base + 0x0A8, l0a8); /*~ bcc.s base+$A8 */
    QV_ATL(K.base + 0x0A0, l0a0) SET_DW(3, qv_clr<uint16_t>(c));                                     /*~ clr.w d3 */
    QV_ATL(K.base + 0x0A2, l0a2) SET_DW(5, qv_clr<uint16_t>(c));                                     /*~ clr.w d5 */
    QV_ATL(K.base + 0x0A4, l0a4) QV_GOTOL(K.base + 0x0A4, K.base + 0x0EA, l0ea);                     /*~ bra.w base+$EA */
    QV_ATL(K.base + 0x0A8, l0a8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100200)));     /*~ move.w $100200,d0 */
    QV_ATL(K.base + 0x0AE, l0ae) QV_JSR(K.base + 0x0AE, K.base + 0x0B4, 0x02A220);                   /*~ jsr $02A220 */
    QV_ATL(K.base + 0x0B4, l0b4) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d3 */
    QV_ATL(K.base + 0x0B6, l0b6) SET_D(0, qv_swap(c, D(0)));                                         /*~ swap d0 */
    QV_ATL(K.base + 0x0B8, l0b8) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d5 */
    QV_ATL(K.base + 0x0BA, l0ba) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100202)));     /*~ move.w $100202,d0 */
    QV_ATL(K.base + 0x0C0, l0c0) qv_cmp<uint16_t>(c, uint16_t(0x600), DW(0));                        /*~ cmpi.w #$600,d0 */
    QV_ATL(K.base + 0x0C4, l0c4) QV_BCCL(qv_cond(c, QV_CC_CS), K.base + 0x0C4, K.base + 0x0CA, l0ca); /*~ bcs.s base+$CA */
    QV_ATL(K.base + 0x0C6, l0c6) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0x600)));                   /*~ move.w #$600,d0 */
    QV_ATL(K.base + 0x0CA, l0ca) SET_D(3, qv_muls(c, DW(0), DW(3)));                                 /*~ muls d0,d3 */
    QV_ATL(K.base + 0x0CC, l0cc) SET_D(3, qv_swap(c, D(3)));                                         /*~ swap d3 */
    QV_ATL(K.base + 0x0CE, l0ce) SET_D(5, qv_muls(c, DW(0), DW(5)));                                 /*~ muls d0,d5 */
    QV_ATL(K.base + 0x0D0, l0d0) SET_D(5, qv_swap(c, D(5)));                                         /*~ swap d5 */
    QV_ATL(K.base + 0x0D2, l0d2) SET_D(3, qv_muls(c, qv_rd<uint16_t>(rt, K.abs_lo), DW(3)));         /*~ muls abs_lo,d3 */
    QV_ATL(K.base + 0x0D8, l0d8) SET_D(3, qv_swap(c, D(3)));                                         /*~ swap d3 */
    QV_ATL(K.base + 0x0DA, l0da) SET_D(5, qv_muls(c, qv_rd<uint16_t>(rt, K.abs_hi), DW(5)));         /*~ muls abs_hi,d5 */
    QV_ATL(K.base + 0x0E0, l0e0) SET_D(5, qv_swap(c, D(5)));                                         /*~ swap d5 */
    QV_ATL(K.base + 0x0E2, l0e2) SET_D(3, qv_muls(c, uint16_t(8), DW(3)));                           /*~ muls #8,d3 */
    QV_ATL(K.base + 0x0E6, l0e6) SET_D(5, qv_muls(c, uint16_t(8), DW(5)));                           /*~ muls #8,d5 */
    // step: the push, doubled by bit 5 of +20; replaced, or half of it added
    QV_ATL(K.base + 0x0EA, l0ea) SET_DW(1, qv_sub<uint16_t>(c, DW(3), DW(1)));                       /*~ sub.w d3,d1 */
    QV_ATL(K.base + 0x0EC, l0ec) SET_DW(2, qv_sub<uint16_t>(c, DW(5), DW(2)));                       /*~ sub.w d5,d2 */
    QV_ATL(K.base + 0x0EE, l0ee) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                              /*~ neg.w d2 */
    QV_ATL(K.base + 0x0F0, l0f0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_ATL(K.base + 0x0F4, l0f4) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0x20), DW(0)));              /*~ andi.w #$20,d0 */
    QV_ATL(K.base + 0x0F8, l0f8) QV_BCCL(qv_cond(c, QV_CC_EQ), K.base + 0x0F8, K.base + 0x0FE, l0fe); /*~ beq.s base+$FE */
    QV_ATL(K.base + 0x0FA, l0fa) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                       /*~ add.w d2,d2 */
    QV_ATL(K.base + 0x0FC, l0fc) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                       /*~ add.w d1,d1 */
    QV_ATL(K.base + 0x0FE, l0fe) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A18));                   /*~ tst.b $101A18 */
    QV_ATL(K.base + 0x104, l104) QV_BCCL(qv_cond(c, QV_CC_NE), K.base + 0x104, K.base + 0x114, l114); /*~ bne.s base+$114 */
    QV_ATL(K.base + 0x106, l106) qv_wr<uint16_t>(rt, 0x101A02, qv_move<uint16_t>(c, DW(1)));         /*~ move.w d1,$101A02 */
    QV_ATL(K.base + 0x10C, l10c) qv_wr<uint16_t>(rt, 0x101A00, qv_move<uint16_t>(c, DW(2)));         /*~ move.w d2,$101A00 */
    QV_ATL(K.base + 0x112, l112) QV_GOTOL(K.base + 0x112, K.base + 0x134, l134);                     /*~ bra.s base+$134 */
    QV_ATL(K.base + 0x114, l114) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 1));                           /*~ asr.w #1,d1 */
    QV_ATL(K.base + 0x116, l116) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A02)));     /*~ move.w $101A02,d0 */
    QV_ATL(K.base + 0x11C, l11c) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                       /*~ add.w d1,d0 */
    QV_ATL(K.base + 0x11E, l11e) qv_wr<uint16_t>(rt, 0x101A02, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$101A02 */
    QV_ATL(K.base + 0x124, l124) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 1));                           /*~ asr.w #1,d2 */
    QV_ATL(K.base + 0x126, l126) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A00)));     /*~ move.w $101A00,d0 */
    QV_ATL(K.base + 0x12C, l12c) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));                       /*~ add.w d2,d0 */
    QV_ATL(K.base + 0x12E, l12e) qv_wr<uint16_t>(rt, 0x101A00, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$101A00 */
    QV_ATL(K.base + 0x134, l134) qv_wr<uint16_t>(rt, 0x100204, qv_move<uint16_t>(c, uint16_t(0xFFFF))); /*~ move.w #$FFFF,$100204 */
    QV_ATL(K.base + 0x13C, l13c) QV_JMP(K.base + 0x13C, K.done);                                     /*~ bra.s done */
    QV_END((master_vehicle_push_body<K>))
}
