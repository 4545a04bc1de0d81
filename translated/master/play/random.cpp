// The three random number generators.
//
// master_random: master_rand_seed (long 0x100880) = 5 x seed + 1, plus one
// more when that sum has bit 31 set; D0 = the new seed. Callers mostly read
// the word at 0x100880, the high half of the new seed.
// master_random2: the same step on the longs 0x100884 and then 0x100888;
// D0 = the new 0x100888.
// master_random3: a shift register on the long 0x10D32E (left by one, bit 0 =
// old bit 30 XOR old bit 12); nothing calls it.
#include <iterator>

#include "cpu68k/qv_kit.h"

// One step of a linear congruential seed at SEED: D0 = 5 x seed + 1, one more
// when that has bit 31 set; the result back to SEED.
#define RANDOM_STEP(B, P, SEED) \
    QV_AT(B) SET_D(0, qv_load_at<uint32_t>(rt, SEED)); /*~ move.l SEED,d0 */ \
    QV_ATL(B + 0x06, P##_06) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x0A, P##_0A) SET_D(0, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, SEED), D(0))); /*~ add.l SEED,d0 */ \
    QV_ATL(B + 0x10, P##_10) SET_D(0, qv_add<uint32_t>(c, 1, D(0))); /*~ addq.l #1,d0 */ \
    QV_ATL(B + 0x12, P##_12) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x12, B + 0x16, P##_16); /*~ bpl.s +0x16 */ \
    QV_ATL(B + 0x14, P##_14) SET_D(0, qv_add<uint32_t>(c, 1, D(0))); /*~ addq.l #1,d0 */ \
    QV_ATL(B + 0x16, P##_16) qv_wr<uint32_t>(rt, SEED, qv_move<uint32_t>(c, D(0))); /*~ move.l d0,SEED */ \
    /* end */

uint32_t master_random(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032F0C)
    RANDOM_STEP(0x032F0C, random_step_032F0C, 0x100880)
    QV_AT(0x032F28) QV_RTS(0x032F28);                                                                // rts
    QV_END(master_random)
}

uint32_t master_random2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032F2A)
    RANDOM_STEP(0x032F2A, random_step_032F2A, 0x100884)
    RANDOM_STEP(0x032F46, random_step_032F46, 0x100888)
    QV_AT(0x032F62) QV_RTS(0x032F62);                                                                // rts
    QV_END(master_random2)
}

uint32_t master_random3(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032F64)
    QV_AT(0x032F64) SET_D(0, qv_load_at<uint32_t>(rt, 0x10D32E));                                    /*~ move.l $10D32E,d0 */
    QV_AT(0x032F6A) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                                       /*~ add.l d0,d0 */
    QV_AT(0x032F6C) QV_BCC(qv_cond(c, QV_CC_MI), 0x032F6C, 0x032F78);                                /*~ bmi.s $32F78 */
    QV_AT(0x032F6E) qv_btst<uint32_t>(c, D(0), 13);                                                  /*~ btst #13,d0 */
    QV_AT(0x032F72) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032F72, 0x032F7E);                                /*~ beq.s $32F7E */
    QV_AT(0x032F74) SET_D(0, qv_add<uint32_t>(c, 1, D(0)));                                          /*~ addq.l #1,d0 */
    QV_AT(0x032F76) QV_GOTO(0x032F76, 0x032F7E);                                                     /*~ bra.s $32F7E */
    QV_AT(0x032F78) qv_btst<uint32_t>(c, D(0), 13);                                                  /*~ btst #13,d0 */
    QV_AT(0x032F7C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032F7C, 0x032F74);                                /*~ beq.s $32F74 */
    QV_AT(0x032F7E) qv_wr<uint32_t>(rt, 0x10D32E, qv_move<uint32_t>(c, D(0)));                       /*~ move.l d0,$10D32E */
    QV_AT(0x032F84) QV_RTS(0x032F84);                                                                // rts
    QV_END(master_random3)
}

namespace {
const uint32_t master_random_cases[] = {
    0x032F0C, 0x032F12, 0x032F14, 0x032F16, 0x032F1C, 0x032F1E, 0x032F20, 0x032F22,
    0x032F28,
};
const uint32_t master_random2_cases[] = {
    0x032F2A, 0x032F30, 0x032F32, 0x032F34, 0x032F3A, 0x032F3C, 0x032F3E, 0x032F40,
    0x032F46, 0x032F4C, 0x032F4E, 0x032F50, 0x032F56, 0x032F58, 0x032F5A, 0x032F5C,
    0x032F62,
};
const uint32_t master_random3_cases[] = {
    0x032F64, 0x032F6A, 0x032F6C, 0x032F6E, 0x032F72, 0x032F74, 0x032F76, 0x032F78,
    0x032F7C, 0x032F7E, 0x032F84,
};
}  // namespace

extern const qv_fn_desc master_random_fns[] = {
    {"master_random", 0x032F0C, 0x032F28, 9, master_random, master_random_cases,
     std::size(master_random_cases)},
    {"master_random2", 0x032F2A, 0x032F62, 17, master_random2, master_random2_cases,
     std::size(master_random2_cases)},
    {"master_random3", 0x032F64, 0x032F84, 11, master_random3, master_random3_cases,
     std::size(master_random3_cases)},
};
extern const uint32_t master_random_fns_n = std::size(master_random_fns);
