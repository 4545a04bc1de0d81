// Routines that append one glyph sprite from work words: {shape word, 0,
// x word, y word, width, height, attribute, 0}, linked and counted; the
// attribute is a constant or a work word. The "+96" form first adds 96 to
// the shape word (the glyphs of the second set of the same font).
#pragma once
#include <array>
#include <cstdint>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

struct slave_glyph_desc {
    uint32_t entry;
    uint32_t shape, x, y;      // work words
    uint16_t width, height;
    uint32_t attr_word;        // the attribute's work word, or 0 for the constant attr
    uint16_t attr;
    bool add96;                // addi.w #96,<shape> first
};

// Bytes of the attribute's move: #imm or a word.
constexpr uint32_t slave_glyph_attr_size(const slave_glyph_desc& G) { return G.attr_word ? 6 : 4; }
// The append's first address (after the add of the +96 form) and its rts.
constexpr uint32_t slave_glyph_body(const slave_glyph_desc& G) { return G.entry + (G.add96 ? 8 : 0); }
constexpr uint32_t slave_glyph_rts(const slave_glyph_desc& G) {
    return slave_glyph_body(G) + 70 + slave_glyph_attr_size(G);
}

// The append at B (14 instructions).
#define SLAVE_GLYPH_APPEND(B, P, G)                                                                   \
    QV_ATL(B, P##0) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));   /*~ movea.l $109000,a0 */ \
    QV_ATL((B) + 6, P##6) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, G.shape));           \
    /*~ move.w shape,(a0)+ */                                                                         \
    QV_ATL((B) + 12, P##12) qv_move_postinc<uint16_t>(rt, 0, 0);          /*~ move.w #0,(a0)+ */     \
    QV_ATL((B) + 16, P##16) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, G.x));             \
    /*~ move.w x,(a0)+ */                                                                             \
    QV_ATL((B) + 22, P##22) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, G.y));             \
    /*~ move.w y,(a0)+ */                                                                             \
    QV_ATL((B) + 28, P##28) qv_move_postinc<uint16_t>(rt, 0, G.width);    /*~ move.w #width,(a0)+ */ \
    QV_ATL((B) + 32, P##32) qv_move_postinc<uint16_t>(rt, 0, G.height);   /*~ move.w #height,(a0)+ */ \
    QV_ATL((B) + 36, P##36) {                                                                         \
        if constexpr (G.attr_word != 0)                                                              \
            qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, G.attr_word));                     \
        else                                                                                          \
            qv_move_postinc<uint16_t>(rt, 0, G.attr);                                                \
    } /*~ move.w #attr/attribute word,(a0)+ */                                                        \
    QV_ATL((B) + 36 + slave_glyph_attr_size(G), P##z) qv_move_postinc<uint16_t>(rt, 0, 0);         \
    /*~ move.w #0,(a0)+ */                                                                            \
    SLAVE_LINK_TAIL((B) + 40 + slave_glyph_attr_size(G), P##t)

template <const slave_glyph_desc& G>
uint32_t slave_glyph_put(uint32_t pc) {
    QV_BEGIN(qvs_rt, G.entry)
    SLAVE_GLYPH_APPEND(G.entry, a, G)
    QV_ATL(slave_glyph_rts(G), r) QV_RTS(slave_glyph_rts(G));                  // rts
    QV_END((slave_glyph_put<G>))
}
template <const slave_glyph_desc& G>
uint32_t slave_glyph_put_96(uint32_t pc) {
    QV_BEGIN(qvs_rt, G.entry)
    QV_ATL(G.entry, p) qv_addi_at<uint16_t>(rt, 96, G.shape);                   /*~ addi.w #96,shape */
    SLAVE_GLYPH_APPEND(G.entry + 8, a, G)
    QV_ATL(slave_glyph_rts(G), r) QV_RTS(slave_glyph_rts(G));                  // rts
    QV_END((slave_glyph_put_96<G>))
}

// The case list of a glyph routine (15 or 16 instructions).
template <const slave_glyph_desc& G>
constexpr std::array<uint32_t, G.add96 ? 16 : 15> slave_glyph_cases() {
    std::array<uint32_t, G.add96 ? 16 : 15> a{};
    uint32_t n = 0, b = slave_glyph_body(G), s = slave_glyph_attr_size(G);
    if (G.add96) a[n++] = G.entry;
    for (uint32_t o : {0u, 6u, 12u, 16u, 22u, 28u, 32u, 36u}) a[n++] = b + o;
    for (uint32_t o : {36u, 40u, 46u, 52u, 58u, 64u, 70u}) a[n++] = b + o + s;
    return a;
}
template <const slave_glyph_desc& G>
inline constexpr auto slave_glyph_case_list = slave_glyph_cases<G>();

// Its function and descriptor.
template <const slave_glyph_desc& G>
constexpr qv_fn slave_glyph_fn() {
    if constexpr (G.add96)
        return slave_glyph_put_96<G>;
    else
        return slave_glyph_put<G>;
}
#define SLAVE_GLYPH_FN(NAME, G)                                                                       \
    {NAME, G.entry, slave_glyph_rts(G), G.add96 ? 16u : 15u, slave_glyph_fn<G>(),                      \
     slave_glyph_case_list<G>.data(), uint32_t(slave_glyph_case_list<G>.size())}
