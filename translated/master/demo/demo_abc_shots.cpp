// Demo blocks A, B and C: the shots of the own record and of the first demo
// record, rebuilt in every played frame from their shot bits (+58). Each
// block carries its own copy of the replay body (shot_bodies.h) with its own
// pointer long and life and launch tables. Block A's update takes the own
// record's sound flag word from a ROM table of longs by the demo variant;
// blocks B and C store 0x102000 as block D's pair does.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/play/shot_bodies.h"

namespace {

constexpr uint32_t SOUND_PTR_A = 0x10D388, VARIANT = 0x101016, SOUND_TABLE_A = 0x03D138, RECORD_SHOTS_A = 0x03D150;

uint32_t master_demo_shots_update(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03D104)
    // step: the own record, its flag word by the variant
    QV_AT(0x03D104) SET_DW(4, qv_load_at<uint16_t>(rt, 0x90020E));                             /*~ move.w $90020E,d4 */
    QV_AT(0x03D10A) SET_A(0, SOUND_TABLE_A);                                                   /*~ lea $03D138(pc),a0 */
    QV_AT(0x03D10E)                                                                            /*~ nop */
    QV_AT(0x03D110) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT));                              /*~ move.w $101016,d0 */
    QV_AT(0x03D116) qv_wr<uint32_t>(rt, SOUND_PTR_A,
                                    qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                               /*~ move.l 0(a0,d0.w),$10D388 */
    QV_AT(0x03D11E) QV_JSR(0x03D11E, 0x03D122, RECORD_SHOTS_A);                                /*~ bsr.w $03D150 */
    // step: the first demo record, flag word 0x102068
    QV_AT(0x03D122) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                             /*~ move.w $900A10,d4 */
    QV_AT(0x03D128) qv_wr<uint32_t>(rt, SOUND_PTR_A, qv_move<uint32_t>(c, 0x00102068));        /*~ move.l #$102068,$10D388 */
    QV_AT(0x03D132) QV_JSR(0x03D132, 0x03D136, RECORD_SHOTS_A);                                /*~ bsr.w $03D150 */
    QV_AT(0x03D136) QV_RTS(0x03D136);                                                          // rts
    QV_END(master_demo_shots_update)
}
const uint32_t update_a_cases[] = {
    0x03D104, 0x03D10A, 0x03D10E, 0x03D110, 0x03D116, 0x03D11E, 0x03D122, 0x03D128, 0x03D132, 0x03D136,
};

constexpr replay_pair_desc update_b{0x0403E4, 0x10D3C4, 0x04040E}, update_c{0x04193C, 0x10D3D8, 0x041966};
constexpr replay_shots_desc record_a{0x03D150, SOUND_PTR_A, 0x03D298, 0x03D2A4};
constexpr replay_shots_desc record_b{0x04040E, 0x10D3C4, 0x040556, 0x040562};
constexpr replay_shots_desc record_c{0x041966, 0x10D3D8, 0x041AAE, 0x041ABA};
constexpr copy_cases update_b_cases = copy_cases_at(0x0403E4, replay_pair_off);
constexpr copy_cases update_c_cases = copy_cases_at(0x04193C, replay_pair_off);
constexpr copy_cases record_a_cases = copy_cases_at(0x03D150, replay_shots_off);
constexpr copy_cases record_b_cases = copy_cases_at(0x04040E, replay_shots_off);
constexpr copy_cases record_c_cases = copy_cases_at(0x041966, replay_shots_off);


}  // namespace

extern const qv_fn_desc master_demo_abc_shots_fns[] = {
    {"master_demo_shots_update", 0x03D104, 0x03D136, 10, master_demo_shots_update, update_a_cases,
     std::size(update_a_cases)},
    copy_fn_desc("master_demo_record_shots", record_a_cases, 85, master_replay_shots_at<record_a>),
    copy_fn_desc("master_demo_shots_update_b", update_b_cases, 7, master_replay_shots_pair_at<update_b>),
    copy_fn_desc("master_demo_record_shots_b", record_b_cases, 85, master_replay_shots_at<record_b>),
    copy_fn_desc("master_demo_shots_update_c", update_c_cases, 7, master_replay_shots_pair_at<update_c>),
    copy_fn_desc("master_demo_record_shots_c", record_c_cases, 85, master_replay_shots_at<record_c>),
};
extern const uint32_t master_demo_abc_shots_fns_n = std::size(master_demo_abc_shots_fns);
