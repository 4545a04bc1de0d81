// The event states of pickup (0x901C40), collision (0x901C42) and own hit
// (0x901C44): each word's routine is chosen through a ROM table by its low
// two bits. A start routine turns the master's 3 into the running state 2
// with a counter of 30; the running routine raises the state's bit of the
// message long 0x107300 every frame and clears the state and its counter at
// the end: the pickup state when its counter reaches 0 (30 frames, with a
// sprite flashing between two descriptors every two frames), the other two
// when it goes negative (31 frames).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/hud/three_calls.h"
#include "translated/slave/services/state_jump.h"

namespace {

constexpr uint32_t MSG_BITS_A = 0x107300, FRAME_COUNT_LOW = 0x100007, VIEW_WORD = 0x901F08;
constexpr uint32_t SPRITE_PUT = 0x007244;

constexpr slave_state_jump_desc jump_c40{0x00E984, 0x901C40};
constexpr slave_state_jump_desc jump_c42{0x00EA1C, 0x901C42};
constexpr slave_state_jump_desc jump_c44{0x00EA92, 0x901C44};

struct event_desc {
    uint32_t state, counter;
    uint32_t start;   // the start routine
    uint32_t clear;   // the clear routine (not for the pickup)
    uint32_t run;     // the running routine with a negative end test
    uint32_t bit;
};
constexpr event_desc ev_c40{0x901C40, 0x107440, 0x00E9B2, 0, 0, 3};
constexpr event_desc ev_c42{0x901C42, 0x107442, 0x00EA56, 0x00EA48, 0x00EA68, 8};
constexpr event_desc ev_c44{0x901C44, 0x107444, 0x00EACC, 0x00EABE, 0x00EADE, 7};

}  // namespace

namespace {
constexpr slave_three_calls_desc calls_901c40{0x00E968, jump_c40.entry, jump_c42.entry, jump_c44.entry};
}  // namespace

uint32_t slave_rts_e9b0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E9B0)
    QV_AT(0x00E9B0) QV_RTS(0x00E9B0);                                             // rts
    QV_END(slave_rts_e9b0)
}

// Counter 30, state 2.
template <const event_desc& V>
uint32_t slave_event_start(uint32_t pc) {
    constexpr uint32_t E = V.start;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) qv_move_at<uint16_t>(rt, V.counter, 30);                        /*~ move.w #30,counter */
    QV_ATL(E + 8, l8) qv_move_at<uint16_t>(rt, V.state, 2);                       /*~ move.w #2,state */
    QV_ATL(E + 16, l16) QV_RTS(E + 16);                                           // rts
    QV_END((slave_event_start<V>))
}

// State 0, counter 0.
template <const event_desc& V>
uint32_t slave_event_clear(uint32_t pc) {
    constexpr uint32_t E = V.clear;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) qv_clr_at<uint16_t>(rt, V.state);                               /*~ clr.w state */
    QV_ATL(E + 6, l6) qv_clr_at<uint16_t>(rt, V.counter);                         /*~ clr.w counter */
    QV_ATL(E + 12, l12) QV_RTS(E + 12);                                           // rts
    QV_END((slave_event_clear<V>))
}

// The message bit, then the counter down; a negative result ends the state.
template <const event_desc& V>
uint32_t slave_event_run(uint32_t pc) {
    constexpr uint32_t E = V.run;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) SET_D(0, qv_load_at<uint32_t>(rt, MSG_BITS_A));                 /*~ move.l $107300,d0 */
    QV_ATL(E + 6, l6) SET_D(0, qv_bset<uint32_t>(c, D(0), V.bit));                /*~ bset #bit,d0 */
    QV_ATL(E + 10, l10) qv_wr<uint32_t>(rt, MSG_BITS_A, qv_move<uint32_t>(c, D(0)));   /*~ move.l d0,$107300 */
    QV_ATL(E + 16, l16) qv_subi_at<uint16_t>(rt, 1, V.counter);                   /*~ subq.w #1,counter */
    QV_ATL(E + 22, l22) QV_BCCL(qv_cond(c, QV_CC_MI), E + 22, E + 28, l28);       /*~ bmi.w end */
    QV_ATL(E + 26, l26) QV_RTS(E + 26);                                           // rts
    QV_ATL(E + 28, l28) qv_clr_at<uint16_t>(rt, V.state);                         /*~ clr.w state */
    QV_ATL(E + 34, l34) qv_clr_at<uint16_t>(rt, V.counter);                       /*~ clr.w counter */
    QV_ATL(E + 40, l40) QV_RTS(E + 40);                                           // rts
    QV_END((slave_event_run<V>))
}

// The pickup: bit 3, the flashing sprite (0xEB08 or with bit 1 of the frame
// count 0xEB20, the pair's second with the view word 0), the counter down to 0.
uint32_t slave_run_901c40(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E9C4)
    QV_AT(0x00E9C4) SET_D(0, qv_load_at<uint32_t>(rt, MSG_BITS_A));               /*~ move.l $107300,d0 */
    QV_AT(0x00E9CA) SET_D(0, qv_bset<uint32_t>(c, D(0), 3));                      /*~ bset #3,d0 */
    QV_AT(0x00E9CE) qv_wr<uint32_t>(rt, MSG_BITS_A, qv_move<uint32_t>(c, D(0)));  /*~ move.l d0,$107300 */
    // step: the descriptor by the frame count and the view word
    QV_AT(0x00E9D4) SET_A(1, 0x00EB08);                                           /*~ lea $EB08(pc),a1 */
    QV_AT(0x00E9D8)                                                               /*~ nop */
    QV_AT(0x00E9DA) SET_DB(0, qv_load_at<uint8_t>(rt, FRAME_COUNT_LOW));          /*~ move.b $100007,d0 */
    QV_AT(0x00E9E0) qv_btst<uint8_t>(c, DB(0), 1);                                /*~ btst #1,d0 */
    QV_AT(0x00E9E4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00E9E4, 0x00E9EE);             /*~ beq.w $E9EE */
    QV_AT(0x00E9E8) SET_A(1, 0x00EB20);                                           /*~ lea $EB20(pc),a1 */
    QV_AT(0x00E9EC)                                                               /*~ nop */
    QV_AT(0x00E9EE) qv_tst_at<uint16_t>(rt, VIEW_WORD);                           /*~ tst.w $901F08 */
    QV_AT(0x00E9F4) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E9F4, 0x00E9FE);             /*~ bne.w $E9FE */
    QV_AT(0x00E9F8) SET_A(1, A(1) + 12);                                          /*~ adda.l #12,a1 */
    QV_AT(0x00E9FE) QV_JSR(0x00E9FE, 0x00EA04, SPRITE_PUT);                       /*~ jsr $7244.l */
    // step: the counter down; 0 ends the state
    QV_AT(0x00EA04) qv_subi_at<uint16_t>(rt, 1, ev_c40.counter);                  /*~ subq.w #1,$107440 */
    QV_AT(0x00EA0A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00EA0A, 0x00EA1A);             /*~ bne.w $EA1A */
    QV_AT(0x00EA0E) qv_clr_at<uint16_t>(rt, ev_c40.state);                        /*~ clr.w $901C40 */
    QV_AT(0x00EA14) qv_clr_at<uint16_t>(rt, ev_c40.counter);                      /*~ clr.w $107440 */
    QV_AT(0x00EA1A) QV_RTS(0x00EA1A);                                             // rts
    QV_END(slave_run_901c40)
}

namespace {
const uint32_t states_cases[] = SLAVE_THREE_CALLS_CASES(0x00E968);
const uint32_t jump_c40_cases[] = SLAVE_STATE_JUMP_CASES(0x00E984);
const uint32_t jump_c42_cases[] = SLAVE_STATE_JUMP_CASES(0x00EA1C);
const uint32_t jump_c44_cases[] = SLAVE_STATE_JUMP_CASES(0x00EA92);
const uint32_t rts_cases[] = {0x00E9B0};
const uint32_t start_c40_cases[] = {0x00E9B2, 0x00E9BA, 0x00E9C2};
const uint32_t start_c42_cases[] = {0x00EA56, 0x00EA5E, 0x00EA66};
const uint32_t start_c44_cases[] = {0x00EACC, 0x00EAD4, 0x00EADC};
const uint32_t clear_c42_cases[] = {0x00EA48, 0x00EA4E, 0x00EA54};
const uint32_t clear_c44_cases[] = {0x00EABE, 0x00EAC4, 0x00EACA};
#define SLAVE_EVENT_RUN_CASES(E) {(E), (E) + 6, (E) + 10, (E) + 16, (E) + 22, (E) + 26, (E) + 28, (E) + 34, (E) + 40}
const uint32_t run_c42_cases[] = SLAVE_EVENT_RUN_CASES(0x00EA68);
const uint32_t run_c44_cases[] = SLAVE_EVENT_RUN_CASES(0x00EADE);
#undef SLAVE_EVENT_RUN_CASES
const uint32_t run_c40_cases[] = {0x00E9C4, 0x00E9CA, 0x00E9CE, 0x00E9D4, 0x00E9D8, 0x00E9DA, 0x00E9E0,
                                  0x00E9E4, 0x00E9E8, 0x00E9EC, 0x00E9EE, 0x00E9F4, 0x00E9F8, 0x00E9FE,
                                  0x00EA04, 0x00EA0A, 0x00EA0E, 0x00EA14, 0x00EA1A};
}  // namespace

#define SLAVE_EV_FN(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc slave_event_states_fns[] = {
    SLAVE_EV_FN("slave_states_901c40", 0x00E968, 0x00E974, 4, slave_three_calls<calls_901c40>, states_cases),
    SLAVE_EV_FN("slave_jump_901c40", 0x00E984, 0x00E99E, 9, slave_state_jump<jump_c40>, jump_c40_cases),
    SLAVE_EV_FN("slave_rts_e9b0", 0x00E9B0, 0x00E9B0, 1, slave_rts_e9b0, rts_cases),
    SLAVE_EV_FN("slave_start_901c40", 0x00E9B2, 0x00E9C2, 3, slave_event_start<ev_c40>, start_c40_cases),
    SLAVE_EV_FN("slave_run_901c40", 0x00E9C4, 0x00EA1A, 19, slave_run_901c40, run_c40_cases),
    SLAVE_EV_FN("slave_jump_901c42", 0x00EA1C, 0x00EA36, 9, slave_state_jump<jump_c42>, jump_c42_cases),
    SLAVE_EV_FN("slave_clear_901c42", 0x00EA48, 0x00EA54, 3, slave_event_clear<ev_c42>, clear_c42_cases),
    SLAVE_EV_FN("slave_start_901c42", 0x00EA56, 0x00EA66, 3, slave_event_start<ev_c42>, start_c42_cases),
    SLAVE_EV_FN("slave_run_901c42", 0x00EA68, 0x00EA90, 9, slave_event_run<ev_c42>, run_c42_cases),
    SLAVE_EV_FN("slave_jump_901c44", 0x00EA92, 0x00EAAC, 9, slave_state_jump<jump_c44>, jump_c44_cases),
    SLAVE_EV_FN("slave_clear_901c44", 0x00EABE, 0x00EACA, 3, slave_event_clear<ev_c44>, clear_c44_cases),
    SLAVE_EV_FN("slave_start_901c44", 0x00EACC, 0x00EADC, 3, slave_event_start<ev_c44>, start_c44_cases),
    SLAVE_EV_FN("slave_run_901c44", 0x00EADE, 0x00EB06, 9, slave_event_run<ev_c44>, run_c44_cases),
};
#undef SLAVE_EV_FN
extern const uint32_t slave_event_states_fns_n = std::size(slave_event_states_fns);
