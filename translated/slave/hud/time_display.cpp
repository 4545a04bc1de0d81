// The play time's display element: the part of the request word 0x902012
// through its ROM table (word & 3, no further bound), then the countdown
// and drawing routine of the time.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/state_jump.h"

namespace {

constexpr uint32_t MODE_902012 = 0x013966, TIME_COUNT = 0x013ACA;
constexpr uint32_t REQUEST_902012 = 0x902012;
// The part of the request word: its table right behind the routine.
constexpr slave_state_jump_desc mode_902012{MODE_902012, REQUEST_902012};

}  // namespace

uint32_t slave_time_display(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01395C)
    QV_AT(0x01395C) QV_JSR(0x01395C, 0x013960, MODE_902012);                    /*~ bsr.w $13966 */
    QV_AT(0x013960) QV_JSR(0x013960, 0x013964, TIME_COUNT);                     /*~ bsr.w $13ACA */
    QV_AT(0x013964) QV_RTS(0x013964);                                           // rts
    QV_END(slave_time_display)
}

namespace {

const uint32_t display_cases[] = {0x01395C, 0x013960, 0x013964};
const uint32_t mode_cases[] = SLAVE_STATE_JUMP_CASES(0x013966);

}  // namespace

extern const qv_fn_desc slave_time_display_fns[] = {
    {"slave_time_display", 0x01395C, 0x013964, 3, slave_time_display, display_cases, std::size(display_cases)},
    {"slave_mode_902012", 0x013966, 0x013980, 9, slave_state_jump<mode_902012>, mode_cases, std::size(mode_cases)},
};
extern const uint32_t slave_time_display_fns_n = std::size(slave_time_display_fns);
