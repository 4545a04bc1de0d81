// Kind 6's hold behaviour and its random follow-up. The hold keeps the
// steering and drive targets of the behaviour before it and only decides:
// the grid 0x0300 straight ahead occupied: on in master_kind6_random_next
// (whose rts returns to the hold's caller); within 512 units and facing the
// own vehicle (within 0x0FFF): selector 32 for 50 when bit 1 of the frame
// counter is set, else 8 for 30; otherwise the timer, and 8 for 30 when it
// runs out. The follow-up picks {selector, timer} from the four-entry table
// at 0x020092 by bits 18-19 of the advanced seed.
#include <iterator>

#include "translated/master/objects/kind_behaviours.h"

uint32_t master_kind6_hold(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x020008)
    QV_AT(0x020008) SET_DB(0, qv_or<uint8_t>(c, 0xa6, DB(0)));                                   // ori.b #$a6,d0
    // step: the grid straight ahead
    QV_AT(0x02000c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));            // move.w 10(a2,d4.w),d0
    QV_AT(0x020010) SET_DW(2, qv_move<uint16_t>(c, 0x0300));                                      // move.w #$300,d2
    QV_AT(0x020014) QV_JSR(0x020014, 0x020018, kb_grid_cell_at_heading);                          // bsr.w master_grid_cell_at_heading
    QV_AT(0x020018) qv_tst<uint16_t>(c, DW(0));                                                   // tst.w d0
    QV_AT(0x02001a) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x02001a, 0x02006e);                          // bne.s master_kind6_random_next
    // step: within 512 units and facing the own vehicle?
    KB_NEAR_FACING(0x02001c, 0x02003e, l_count_00, 0x020052, l_frame_00, l_near)
    // step: the timer, the hand-over to 8
    KB_COUNT_HAND_OVER(0x02003e, 8, l_count)
    // step: near and facing: by bit 1 of the frame counter
    KB_FRAME_FOLLOW_UP(0x020052, 0x020044, l_count_06, l_frame)
    QV_END(master_kind6_hold)
}

uint32_t master_kind6_random_next(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02006e)
    KB_PICK(0x02006e, 0x020092, 0x0c, l_pick)
    QV_END(master_kind6_random_next)
}

namespace {

const uint32_t hold_cases[] = {0x020008, 0x02000c, 0x020010, 0x020014, 0x020018, 0x02001a, 0x02001c,
                               0x020020, 0x020026, 0x020028, 0x02002c, 0x020030, 0x020034, 0x020036,
                               0x020038, 0x02003c, 0x02003e, 0x020042, 0x020044, 0x02004a, 0x020050,
                               0x020052, 0x020058, 0x02005c, 0x020060, 0x020066, 0x02006c};
const uint32_t random_next_cases[] = {0x02006e, 0x020072, 0x020074, 0x02007a,
                                      0x020080, 0x020084, 0x02008a, 0x020090};

}  // namespace

extern const qv_fn_desc master_kind6_hold_fns[] = {
    {"master_kind6_hold", 0x020008, 0x02006c, 27, master_kind6_hold, hold_cases, std::size(hold_cases)},
    {"master_kind6_random_next", 0x02006e, 0x020090, 8, master_kind6_random_next, random_next_cases,
     std::size(random_next_cases)},
};
extern const uint32_t master_kind6_hold_fns_n = std::size(master_kind6_hold_fns);
