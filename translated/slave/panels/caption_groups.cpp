// Caption groups: routines that print one to three fixed captions through the
// printer's attribute entries. Each writes the shape base 0 once, then for
// every caption its string descriptor address into the long 0x105000 and a
// call of the attribute-63 (or 62) entry. Two of them print only while bit 4
// of the frame byte 0x100007 is set (16 frames of 32), and then nothing at
// all, not even the shape base.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t print_args = 0x105000, shape_base = 0x105004, frame_byte = 0x100007;
constexpr uint32_t attr63 = 0x0106AC, attr62 = 0x010694;

#define SLAVE_CAPTION_BASE(B) \
    QV_ATL(B, cb) qv_move_at<uint16_t>(rt, shape_base, 0);   /*~ move.w #0,$105004.l */
// One caption from B: 16 bytes, two instructions.
#define SLAVE_CAPTION(B, DESC, PRINT, L1, L2)                                                    \
    QV_ATL(B, L1) qv_move_at<uint32_t>(rt, print_args, DESC);   /*~ move.l #<desc>,$105000.l */ \
    QV_ATL(B + 10, L2) QV_JSR(B + 10, B + 16, PRINT);          /*~ jsr <print entry>.l */

template <uint32_t E, uint32_t D1, uint32_t P1>
uint32_t slave_captions_1(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    SLAVE_CAPTION_BASE(E)
    SLAVE_CAPTION(E + 0x08, D1, P1, c1a, c1b)
    QV_ATL(E + 0x18, r) QV_RTS(E + 0x18);   // rts
    QV_END((slave_captions_1<E, D1, P1>))
}

template <uint32_t E, uint32_t D1, uint32_t P1, uint32_t D2, uint32_t P2>
uint32_t slave_captions_2(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    SLAVE_CAPTION_BASE(E)
    SLAVE_CAPTION(E + 0x08, D1, P1, c1a, c1b)
    SLAVE_CAPTION(E + 0x18, D2, P2, c2a, c2b)
    QV_ATL(E + 0x28, r) QV_RTS(E + 0x28);   // rts
    QV_END((slave_captions_2<E, D1, P1, D2, P2>))
}

template <uint32_t E, uint32_t D1, uint32_t P1, uint32_t D2, uint32_t P2, uint32_t D3, uint32_t P3>
uint32_t slave_captions_3(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    SLAVE_CAPTION_BASE(E)
    SLAVE_CAPTION(E + 0x08, D1, P1, c1a, c1b)
    SLAVE_CAPTION(E + 0x18, D2, P2, c2a, c2b)
    SLAVE_CAPTION(E + 0x28, D3, P3, c3a, c3b)
    QV_ATL(E + 0x38, r) QV_RTS(E + 0x38);   // rts
    QV_END((slave_captions_3<E, D1, P1, D2, P2, D3, P3>))
}

// One caption while bit 4 of the frame byte is set.
template <uint32_t E, uint32_t D>
uint32_t slave_caption_blink(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, b00) qv_btst_at(rt, 4, frame_byte);                               /*~ btst #4,$100007.l */
    QV_ATL(E + 0x08, b08) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x08, E + 0x24, r);       /*~ beq.w <rts> */
    SLAVE_CAPTION_BASE(E + 0x0C)
    SLAVE_CAPTION(E + 0x14, D, attr63, c1a, c1b)
    QV_ATL(E + 0x24, r) QV_RTS(E + 0x24);                                            // rts
    QV_END((slave_caption_blink<E, D>))
}

template <uint32_t E>
constexpr uint32_t cases_1[] = {E, E + 0x08, E + 0x12, E + 0x18};
template <uint32_t E>
constexpr uint32_t cases_2[] = {E, E + 0x08, E + 0x12, E + 0x18, E + 0x22, E + 0x28};
template <uint32_t E>
constexpr uint32_t cases_3[] = {E, E + 0x08, E + 0x12, E + 0x18, E + 0x22, E + 0x28, E + 0x32, E + 0x38};
template <uint32_t E>
constexpr uint32_t blink_cases[] = {E, E + 0x08, E + 0x0C, E + 0x14, E + 0x1E, E + 0x24};

#define CAPTIONS_1(name, e, d1, p1) {name, e, e + 0x18, 4, slave_captions_1<e, d1, p1>, cases_1<e>, 4}
#define CAPTIONS_2(name, e, d1, p1, d2, p2) \
    {name, e, e + 0x28, 6, slave_captions_2<e, d1, p1, d2, p2>, cases_2<e>, 6}
#define CAPTIONS_3(name, e, d1, p1, d2, p2, d3, p3) \
    {name, e, e + 0x38, 8, slave_captions_3<e, d1, p1, d2, p2, d3, p3>, cases_3<e>, 8}
#define CAPTION_BLINK(name, e, d) {name, e, e + 0x24, 6, slave_caption_blink<e, d>, blink_cases<e>, 6}

}  // namespace

extern const qv_fn_desc slave_caption_groups_fns[] = {
    CAPTION_BLINK("slave_caption_933a", 0x00933A, 0x009360),
    CAPTIONS_2("slave_captions_9376", 0x009376, 0x0093A0, attr63, 0x0093BC, attr63),
    CAPTIONS_1("slave_caption_93da", 0x0093DA, 0x0093F4, attr63),
    CAPTION_BLINK("slave_caption_9d84", 0x009D84, 0x009D3C),
    CAPTIONS_3("slave_captions_c0b8", 0x00C0B8, 0x00C582, attr63, 0x00C5B0, attr62, 0x00C5DE, attr63),
    CAPTIONS_3("slave_captions_c0f2", 0x00C0F2, 0x00C582, attr63, 0x00C5B0, attr63, 0x00C5DE, attr63),
    CAPTIONS_2("slave_captions_c12c", 0x00C12C, 0x00C156, attr63, 0x00C168, attr63),
    CAPTIONS_1("slave_captions_c17a", 0x00C17A, 0x00C550, attr63),
    CAPTIONS_1("slave_captions_c194", 0x00C194, 0x00C51E, attr63),
    CAPTIONS_3("slave_captions_c1ae", 0x00C1AE, 0x00C4B6, attr63, 0x00C4DC, attr63, 0x00C504, attr63),
    CAPTIONS_3("slave_captions_c1e8", 0x00C1E8, 0x00C448, attr63, 0x00C468, attr63, 0x00C48A, attr63),
    CAPTIONS_2("slave_captions_c222", 0x00C222, 0x00C3EE, attr63, 0x00C41A, attr63),
    CAPTIONS_1("slave_captions_c24c", 0x00C24C, 0x00C3DA, attr63),
    CAPTIONS_1("slave_page_caption", 0x00D3E8, 0x00D820, attr63),
};
extern const uint32_t slave_caption_groups_fns_n = std::size(slave_caption_groups_fns);
