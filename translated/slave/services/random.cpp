// slave_random: steps the slave's random word 0x107100 (slave_random_word,
// seeded with 0xa5a5 at start-up): the new word is the old one shifted left
// by 1 with bit 14 XOR bit 12 of the old word shifted in; bit 15 falls out
// into X. The new word is also left in D0's low word; N and Z are those of
// the new word, V and C clear. A word of 0 stays 0.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t RANDOM_WORD = 0x107100;
}  // namespace

uint32_t slave_random(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x010918)
    QV_AT(0x010918) SET_DW(0, qv_load_at<uint16_t>(rt, RANDOM_WORD));                  /*~ move.w $107100,d0 */
    QV_AT(0x01091E) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d1 */
    QV_AT(0x010920) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 2));                           /*~ lsl.w #2,d1 */
    QV_AT(0x010922) SET_DW(1, qv_eor<uint16_t>(c, DW(0), DW(1)));                       /*~ eor.w d0,d1 */
    // step: bit 14 of the XOR into X, then shifted into the word
    QV_AT(0x010924) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 2));                           /*~ lsl.w #2,d1 */
    QV_AT(0x010926) SET_DW(0, qv_roxl<uint16_t>(c, DW(0), 1));                          /*~ roxl.w #1,d0 */
    QV_AT(0x010928) qv_wr<uint16_t>(rt, RANDOM_WORD, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$107100 */
    QV_AT(0x01092E) QV_RTS(0x01092E);                                                   // rts
    QV_END(slave_random)
}

namespace {
const uint32_t random_cases[] = {0x010918, 0x01091E, 0x010920, 0x010922, 0x010924, 0x010926, 0x010928, 0x01092E};
}  // namespace

extern const qv_fn_desc slave_random_fns[] = {
    {"slave_random", 0x010918, 0x01092E, 8, slave_random, random_cases, std::size(random_cases)},
};
extern const uint32_t slave_random_fns_n = std::size(slave_random_fns);
