// The countdown signs: one fixed sprite per running countdown word of the
// master (0x901D60, 0x901D64, 0x901D68), steady from 180 frames left up
// (n - 180 with bit 15 clear), blinking with bit 2 of the frame count byte
// 0x100007 below that; each running countdown raises its bit of the message
// long 0x107304 every frame, drawn or not.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/hud/three_calls.h"

namespace {

constexpr uint32_t MSG_BITS_B = 0x107304, FRAME_COUNT_LOW = 0x100007, SPRITE_PUT = 0x007244;

struct sign_desc {
    uint32_t entry;
    uint32_t countdown;
    uint32_t bit;
};
constexpr sign_desc sign_d60{0x00EB50, 0x901D60, 2};
constexpr sign_desc sign_d64{0x00EB9C, 0x901D64, 1};
constexpr sign_desc sign_d68{0x00EBE8, 0x901D68, 0};

}  // namespace

namespace {
constexpr slave_three_calls_desc calls_901d60{0x00E976, sign_d60.entry, sign_d64.entry, sign_d68.entry};
}  // namespace

// One sign (13 instructions); its descriptor follows its rts at entry + 0x40.
template <const sign_desc& S>
uint32_t slave_sign(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) qv_tst_at<uint16_t>(rt, S.countdown);                                     /*~ tst.w countdown */
    QV_ATL(E + 6, l6) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 6, E + 62, l62);                   /*~ beq.w rts */
    // step: the message bit, every running frame
    QV_ATL(E + 10, l10) SET_D(0, qv_load_at<uint32_t>(rt, MSG_BITS_B));                    /*~ move.l $107304,d0 */
    QV_ATL(E + 16, l16) SET_D(0, qv_bset<uint32_t>(c, D(0), S.bit));                       /*~ bset #bit,d0 */
    QV_ATL(E + 20, l20) qv_wr<uint32_t>(rt, MSG_BITS_B, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,$107304 */
    // step: steady from 180 up, else only with bit 2 of the frame count
    QV_ATL(E + 26, l26) SET_DW(0, qv_load_at<uint16_t>(rt, S.countdown));                  /*~ move.w countdown,d0 */
    QV_ATL(E + 32, l32) qv_cmp<uint16_t>(c, 180, DW(0));                                   /*~ cmpi.w #180,d0 */
    QV_ATL(E + 36, l36) QV_BCCL(qv_cond(c, QV_CC_PL), E + 36, E + 52, l52);                /*~ bpl.w draw */
    QV_ATL(E + 40, l40) qv_btst_at(rt, 2, FRAME_COUNT_LOW);                                /*~ btst #2,$100007 */
    QV_ATL(E + 48, l48) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 48, E + 62, l62);                /*~ beq.w rts */
    QV_ATL(E + 52, l52) SET_A(1, E + 0x40);                                                /*~ lea descriptor,a1 */
    QV_ATL(E + 58, l58) QV_JSR(E + 58, E + 62, SPRITE_PUT);                                /*~ bsr.w $7244 */
    QV_ATL(E + 62, l62) QV_RTS(E + 62);                                                    // rts
    QV_END((slave_sign<S>))
}

namespace {
const uint32_t signs_cases[] = SLAVE_THREE_CALLS_CASES(0x00E976);
constexpr uint32_t sign_offsets[] = {0, 6, 10, 16, 20, 26, 32, 36, 40, 48, 52, 58, 62};
template <uint32_t E>
struct sign_cases {
    static constexpr auto make() {
        std::array<uint32_t, std::size(sign_offsets)> a{};
        for (size_t i = 0; i < a.size(); i++) a[i] = E + sign_offsets[i];
        return a;
    }
    static constexpr auto v = make();
};
}  // namespace

extern const qv_fn_desc slave_countdown_signs_fns[] = {
    {"slave_signs_901d60", 0x00E976, 0x00E982, 4, slave_three_calls<calls_901d60>, signs_cases, std::size(signs_cases)},
    {"slave_sign_901d60", 0x00EB50, 0x00EB8E, 13, slave_sign<sign_d60>, sign_cases<0x00EB50>::v.data(),
     sign_cases<0x00EB50>::v.size()},
    {"slave_sign_901d64", 0x00EB9C, 0x00EBDA, 13, slave_sign<sign_d64>, sign_cases<0x00EB9C>::v.data(),
     sign_cases<0x00EB9C>::v.size()},
    {"slave_sign_901d68", 0x00EBE8, 0x00EC26, 13, slave_sign<sign_d68>, sign_cases<0x00EBE8>::v.data(),
     sign_cases<0x00EBE8>::v.size()},
};
extern const uint32_t slave_countdown_signs_fns_n = std::size(slave_countdown_signs_fns);
