// The play time's display element: the part of the request word 0x902012
// through its ROM table (word & 3, no further bound), then the countdown
// and drawing routine of the time.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t MODE_902012 = 0x013966, TIME_COUNT = 0x013ACA, TIME_PARTS = 0x013982;
constexpr uint32_t REQUEST_902012 = 0x902012;

}  // namespace

uint32_t slave_time_display(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01395C)
    QV_AT(0x01395C) QV_JSR(0x01395C, 0x013960, MODE_902012);                    /*~ bsr.w $13966 */
    QV_AT(0x013960) QV_JSR(0x013960, 0x013964, TIME_COUNT);                     /*~ bsr.w $13ACA */
    QV_AT(0x013964) QV_RTS(0x013964);                                           // rts
    QV_END(slave_time_display)
}

uint32_t slave_mode_902012(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013966)
    QV_AT(0x013966) SET_DW(0, qv_load_at<uint16_t>(rt, REQUEST_902012));        /*~ move.w $902012.l,d0 */
    QV_AT(0x01396C) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                   // andi.w #3,d0
    QV_AT(0x013970) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));               // add.w d0,d0
    QV_AT(0x013972) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));               // add.w d0,d0
    QV_AT(0x013974) SET_A(0, TIME_PARTS);                                       /*~ lea $13982(pc),a0 */
    QV_AT(0x013978)                                                             /*~ nop */
    QV_AT(0x01397A) SET_A(0, qv_table_long(rt, A(0), D(0)));                    /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x01397E) QV_JSR_IND(0x01397E, 0x013980, A(0));                       // jsr (a0)
    QV_AT(0x013980) QV_RTS(0x013980);                                           // rts
    QV_END(slave_mode_902012)
}

namespace {

const uint32_t display_cases[] = {0x01395C, 0x013960, 0x013964};
const uint32_t mode_cases[] = {0x013966, 0x01396C, 0x013970, 0x013972, 0x013974,
                               0x013978, 0x01397A, 0x01397E, 0x013980};

}  // namespace

extern const qv_fn_desc slave_time_display_fns[] = {
    {"slave_time_display", 0x01395C, 0x013964, 3, slave_time_display, display_cases, std::size(display_cases)},
    {"slave_mode_902012", 0x013966, 0x013980, 9, slave_mode_902012, mode_cases, std::size(mode_cases)},
};
extern const uint32_t slave_time_display_fns_n = std::size(slave_time_display_fns);
