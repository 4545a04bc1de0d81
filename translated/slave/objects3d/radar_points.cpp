// Radar point parts: the 128 radar objects relative to the camera, eight of
// them (every fourth) copied to a short list, and the heading turn of the
// view record's relative x and z (and of the previous frame's turned z).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t CAM_X = 0x900808, CAM_Z = 0x90080C;

// (An) as a word, and a word written to (An).
inline uint16_t ind(qv_rt& rt, qv_cpu& c, int an) { return qv_rd<uint16_t>(rt, qv_a(c, an)); }
inline void ind_wr(qv_rt& rt, qv_cpu& c, int an, uint16_t v) { qv_wr<uint16_t>(rt, qv_a(c, an), qv_move<uint16_t>(c, v)); }

}  // namespace

// 128 times: (A2)+ = (A0)+ - camera x, (A3)+ = (A1)+ - camera z.
uint32_t slave_radar_relative(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AE82)
    QV_AT(0x01AE82) SET_A(0, 0x900B00);                                                  /*~ lea $900B00,a0 */
    QV_AT(0x01AE88) SET_A(1, 0x900D00);                                                  /*~ lea $900D00,a1 */
    QV_AT(0x01AE8E) SET_A(2, 0x104200);                                                  /*~ lea $104200,a2 */
    QV_AT(0x01AE94) SET_A(3, 0x104400);                                                  /*~ lea $104400,a3 */
    QV_AT(0x01AE9A) SET_DW(7, qv_move<uint16_t>(c, 127));                                /*~ move.w #127,d7 */
    QV_AT(0x01AE9E) SET_DW(0, qv_move<uint16_t>(c, ind(rt, c, 0))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,d0 */
    QV_AT(0x01AEA0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0)));   /*~ sub.w $900808,d0 */
    QV_AT(0x01AEA6) qv_move_postinc<uint16_t>(rt, 2, DW(0));                             /*~ move.w d0,(a2)+ */
    QV_AT(0x01AEA8) SET_DW(0, qv_move<uint16_t>(c, ind(rt, c, 1))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,d0 */
    QV_AT(0x01AEAA) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(0)));   /*~ sub.w $90080C,d0 */
    QV_AT(0x01AEB0) qv_move_postinc<uint16_t>(rt, 3, DW(0));                             /*~ move.w d0,(a3)+ */
    QV_AT(0x01AEB2) QV_DBCC(QV_CC_F, 7, 0x01AEB2, 0x01AE9E);                             /*~ dbf d7,loop */
    QV_AT(0x01AEB6) QV_RTS(0x01AEB6);                                                    // rts
    QV_END(slave_radar_relative)
}

// 8 times: the words at A0, A1, A2 to (A3)+, (A4)+, (A5)+, then A0-A2 + 8.
uint32_t slave_radar_select(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AEB8)
    QV_AT(0x01AEB8) SET_A(0, 0x104200);                                                  /*~ lea $104200,a0 */
    QV_AT(0x01AEBE) SET_A(1, 0x104300);                                                  /*~ lea $104300,a1 */
    QV_AT(0x01AEC4) SET_A(2, 0x104400);                                                  /*~ lea $104400,a2 */
    QV_AT(0x01AECA) SET_A(3, 0x104180);                                                  /*~ lea $104180,a3 */
    QV_AT(0x01AED0) SET_A(4, 0x104190);                                                  /*~ lea $104190,a4 */
    QV_AT(0x01AED6) SET_A(5, 0x1041A0);                                                  /*~ lea $1041A0,a5 */
    QV_AT(0x01AEDC) SET_DW(7, qv_move<uint16_t>(c, 7));                                  /*~ move.w #7,d7 */
    QV_AT(0x01AEE0) qv_move_postinc<uint16_t>(rt, 3, ind(rt, c, 0));                     /*~ move.w (a0),(a3)+ */
    QV_AT(0x01AEE2) qv_move_postinc<uint16_t>(rt, 4, ind(rt, c, 1));                     /*~ move.w (a1),(a4)+ */
    QV_AT(0x01AEE4) qv_move_postinc<uint16_t>(rt, 5, ind(rt, c, 2));                     /*~ move.w (a2),(a5)+ */
    QV_AT(0x01AEE6) SET_A(0, A(0) + 8);                                                  /*~ adda.l #8,a0 */
    QV_AT(0x01AEEC) SET_A(1, A(1) + 8);                                                  /*~ adda.l #8,a1 */
    QV_AT(0x01AEF2) SET_A(2, A(2) + 8);                                                  /*~ adda.l #8,a2 */
    QV_AT(0x01AEF8) QV_DBCC(QV_CC_F, 7, 0x01AEF8, 0x01AEE0);                             /*~ dbf d7,loop */
    QV_AT(0x01AEFC) QV_RTS(0x01AEFC);                                                    // rts
    QV_END(slave_radar_select)
}

// s = D0.w, c = D1.w: (A4) = hi((A1) s) - hi((A3) c), (A6) = hi((A1) c) +
// hi((A3) s), each operand read where it is used.
uint32_t slave_radar_turn_record(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AF32)
    QV_AT(0x01AF32) SET_DW(3, qv_move<uint16_t>(c, ind(rt, c, 1)));                      /*~ move.w (a1),d3 */
    QV_AT(0x01AF34) SET_D(3, qv_muls(c, DW(0), DW(3)));                                  /*~ muls.w d0,d3 */
    QV_AT(0x01AF36) SET_D(3, qv_swap(c, D(3)));                                          /*~ swap d3 */
    QV_AT(0x01AF38) SET_DW(4, qv_move<uint16_t>(c, ind(rt, c, 3)));                      /*~ move.w (a3),d4 */
    QV_AT(0x01AF3A) SET_D(4, qv_muls(c, DW(1), DW(4)));                                  /*~ muls.w d1,d4 */
    QV_AT(0x01AF3C) SET_D(4, qv_swap(c, D(4)));                                          /*~ swap d4 */
    QV_AT(0x01AF3E) SET_DW(4, qv_neg<uint16_t>(c, DW(4)));                               /*~ neg.w d4 */
    QV_AT(0x01AF40) SET_DW(3, qv_add<uint16_t>(c, DW(4), DW(3)));                        /*~ add.w d4,d3 */
    QV_AT(0x01AF42) ind_wr(rt, c, 4, DW(3));                                             /*~ move.w d3,(a4) */
    QV_AT(0x01AF44) SET_DW(5, qv_move<uint16_t>(c, ind(rt, c, 1)));                      /*~ move.w (a1),d5 */
    QV_AT(0x01AF46) SET_D(5, qv_muls(c, DW(1), DW(5)));                                  /*~ muls.w d1,d5 */
    QV_AT(0x01AF48) SET_D(5, qv_swap(c, D(5)));                                          /*~ swap d5 */
    QV_AT(0x01AF4A) SET_DW(6, qv_move<uint16_t>(c, ind(rt, c, 3)));                      /*~ move.w (a3),d6 */
    QV_AT(0x01AF4C) SET_D(6, qv_muls(c, DW(0), DW(6)));                                  /*~ muls.w d0,d6 */
    QV_AT(0x01AF4E) SET_D(6, qv_swap(c, D(6)));                                          /*~ swap d6 */
    QV_AT(0x01AF50) SET_DW(5, qv_add<uint16_t>(c, DW(6), DW(5)));                        /*~ add.w d6,d5 */
    QV_AT(0x01AF52) ind_wr(rt, c, 6, DW(5));                                             /*~ move.w d5,(a6) */
    QV_AT(0x01AF54)                                                                      /*~ nop */
    QV_AT(0x01AF56) QV_RTS(0x01AF56);                                                    // rts
    QV_END(slave_radar_turn_record)
}

// The same with the first operand 0 and the second z = (A6) as it stands
// (the previous frame's turned z): (A5) = 0 - hi(z c), (A6) = 0 + hi(z s).
uint32_t slave_radar_turn_depth(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AF58)
    QV_AT(0x01AF58) SET_D(3, qv_moveq(c, 0));                                            /*~ moveq #0,d3 */
    QV_AT(0x01AF5A)                                                                      /*~ nop */
    QV_AT(0x01AF5C) SET_D(3, qv_muls(c, DW(0), DW(3)));                                  /*~ muls.w d0,d3 */
    QV_AT(0x01AF5E) SET_D(3, qv_swap(c, D(3)));                                          /*~ swap d3 */
    QV_AT(0x01AF60) SET_DW(4, qv_move<uint16_t>(c, ind(rt, c, 6)));                      /*~ move.w (a6),d4 */
    QV_AT(0x01AF62) SET_D(4, qv_muls(c, DW(1), DW(4)));                                  /*~ muls.w d1,d4 */
    QV_AT(0x01AF64) SET_D(4, qv_swap(c, D(4)));                                          /*~ swap d4 */
    QV_AT(0x01AF66) SET_DW(4, qv_neg<uint16_t>(c, DW(4)));                               /*~ neg.w d4 */
    QV_AT(0x01AF68) SET_DW(3, qv_add<uint16_t>(c, DW(4), DW(3)));                        /*~ add.w d4,d3 */
    QV_AT(0x01AF6A) ind_wr(rt, c, 5, DW(3));                                             /*~ move.w d3,(a5) */
    QV_AT(0x01AF6C) SET_D(5, qv_move<uint32_t>(c, 0));                                   /*~ move.l #0,d5 */
    QV_AT(0x01AF72) SET_D(5, qv_muls(c, DW(1), DW(5)));                                  /*~ muls.w d1,d5 */
    QV_AT(0x01AF74) SET_D(5, qv_swap(c, D(5)));                                          /*~ swap d5 */
    QV_AT(0x01AF76) SET_DW(6, qv_move<uint16_t>(c, ind(rt, c, 6)));                      /*~ move.w (a6),d6 */
    QV_AT(0x01AF78) SET_D(6, qv_muls(c, DW(0), DW(6)));                                  /*~ muls.w d0,d6 */
    QV_AT(0x01AF7A) SET_D(6, qv_swap(c, D(6)));                                          /*~ swap d6 */
    QV_AT(0x01AF7C) SET_DW(5, qv_add<uint16_t>(c, DW(6), DW(5)));                        /*~ add.w d6,d5 */
    QV_AT(0x01AF7E) ind_wr(rt, c, 6, DW(5));                                             /*~ move.w d5,(a6) */
    QV_AT(0x01AF80) QV_RTS(0x01AF80);                                                    // rts
    QV_END(slave_radar_turn_depth)
}

namespace {

const uint32_t relative_cases[] = {0x01AE82, 0x01AE88, 0x01AE8E, 0x01AE94, 0x01AE9A, 0x01AE9E, 0x01AEA0,
                                   0x01AEA6, 0x01AEA8, 0x01AEAA, 0x01AEB0, 0x01AEB2, 0x01AEB6};
const uint32_t select_cases[] = {0x01AEB8, 0x01AEBE, 0x01AEC4, 0x01AECA, 0x01AED0, 0x01AED6, 0x01AEDC, 0x01AEE0,
                                 0x01AEE2, 0x01AEE4, 0x01AEE6, 0x01AEEC, 0x01AEF2, 0x01AEF8, 0x01AEFC};
const uint32_t turn_record_cases[] = {0x01AF32, 0x01AF34, 0x01AF36, 0x01AF38, 0x01AF3A, 0x01AF3C, 0x01AF3E,
                                      0x01AF40, 0x01AF42, 0x01AF44, 0x01AF46, 0x01AF48, 0x01AF4A, 0x01AF4C,
                                      0x01AF4E, 0x01AF50, 0x01AF52, 0x01AF54, 0x01AF56};
const uint32_t turn_depth_cases[] = {0x01AF58, 0x01AF5A, 0x01AF5C, 0x01AF5E, 0x01AF60, 0x01AF62, 0x01AF64,
                                     0x01AF66, 0x01AF68, 0x01AF6A, 0x01AF6C, 0x01AF72, 0x01AF74, 0x01AF76,
                                     0x01AF78, 0x01AF7A, 0x01AF7C, 0x01AF7E, 0x01AF80};

}  // namespace

extern const qv_fn_desc slave_radar_points_fns[] = {
    {"slave_radar_relative", 0x01AE82, 0x01AEB6, 13, slave_radar_relative, relative_cases, std::size(relative_cases)},
    {"slave_radar_select", 0x01AEB8, 0x01AEFC, 15, slave_radar_select, select_cases, std::size(select_cases)},
    {"slave_radar_turn_record", 0x01AF32, 0x01AF56, 19, slave_radar_turn_record, turn_record_cases,
     std::size(turn_record_cases)},
    {"slave_radar_turn_depth", 0x01AF58, 0x01AF80, 19, slave_radar_turn_depth, turn_depth_cases,
     std::size(turn_depth_cases)},
};
extern const uint32_t slave_radar_points_fns_n = std::size(slave_radar_points_fns);
