// Demo block D: reading the recorded bout and the event windows.
//
// master_demo_stream_ptr (0x101002) points at the next word of the
// recording in program ROM; every reader loads it into A0, takes its words
// with post-increment and stores A0 back.
//
// - master_demo_controls_d: the event word (0x10C3F6) and the lever word
//   (0x10C3F8), whose four 4-bit values v become (v as a signed 4-bit number)
//   x 16 in master_demo_analog (0x100180-0x100186): bits 0-3, 4-7 and 12-15
//   (twice); bits 8-11 are worked out and dropped. master_demo_d_stream_6
//   is the same read with bits 8-11 and 12-15 in the last two words.
// - master_demo_d_stream_1 .. _7 (but 6): the own vehicle, its shots, the
//   flag word and the other vehicle's record (at 0x904000 + the signed word
//   0x900A10); each reader has its own groups of words (see the cases).
// - master_demo_d_stream_pos: only the own vehicle's position.
// - master_demo_d_event_a/_b: the windows {start, end(, bit)} of the
//   recording's lists that hold start < frame count <= end (unsigned), into
//   the mask 0x902890 (bit number & 31) or the flag 0x901BC4; a start word
//   with bit 15 set ends a list.
#include <array>
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t STREAM_PTR = 0x101002, VARIANT = 0x101006, FRAME_COUNT = 0x10C404;
constexpr uint32_t EVENT_WORD = 0x10C3F6, LEVER_WORD = 0x10C3F8;
constexpr uint32_t RECORDS = 0x904000, OTHER_OFFSET = 0x900A10;

// move.w (a0)+,<to>
inline void next_to(qv_rt& rt, qv_cpu& c, uint32_t to) {
    qv_wr<uint16_t>(rt, to, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_a(c, 0))));
    qv_set_a(c, 0, qv_a(c, 0) + 2);
}
// d(a2,d4.w): a field of the record at A2 + the signed word D4.
inline uint32_t rec(qv_cpu& c, int8_t d) { return qv_ea_idx(qv_a(c, 2), d, qv_d(c, 4), true); }

// The first 17 instructions of the control playback at B: the two control
// words, the pointer, the levers of bits 0-3 and 4-7, bits 8-11 into D1.
#define DEMO_D_LEVERS(B)                                                             \
    QV_ATL(B + 0, lv0) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR)); /*~ movea.l $101002,a0 */ \
    QV_ATL(B + 6, lv6) next_to(rt, c, EVENT_WORD); /*~ move.w (a0)+,$10C3F6 */ \
    QV_ATL(B + 12, lv12) next_to(rt, c, LEVER_WORD); /*~ move.w (a0)+,$10C3F8 */ \
    QV_ATL(B + 18, lv18) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0))); /*~ move.l a0,$101002 */ \
    QV_ATL(B + 24, lv24) SET_DW(1, qv_load_at<uint16_t>(rt, LEVER_WORD)); /*~ move.w $10C3F8,d1 */ \
    QV_ATL(B + 30, lv30) SET_DW(1, qv_and<uint16_t>(c, 0x000F, DW(1))); /*~ andi.w #$000F,d1 */ \
    QV_ATL(B + 34, lv34) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4)); /*~ lsl.w #4,d1 */ \
    QV_ATL(B + 36, lv36) SET_DW(1, qv_ext_w(c, D(1))); /*~ ext.w d1 */ \
    QV_ATL(B + 38, lv38) qv_wr<uint16_t>(rt, 0x100180, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,$100180 */ \
    QV_ATL(B + 44, lv44) SET_DW(1, qv_load_at<uint16_t>(rt, LEVER_WORD)); /*~ move.w $10C3F8,d1 */ \
    QV_ATL(B + 50, lv50) SET_DB(1, qv_and<uint8_t>(c, 0xF0, DB(1))); /*~ andi.b #$F0,d1 */ \
    QV_ATL(B + 54, lv54) SET_DW(1, qv_ext_w(c, D(1))); /*~ ext.w d1 */ \
    QV_ATL(B + 56, lv56) qv_wr<uint16_t>(rt, 0x100182, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,$100182 */ \
    QV_ATL(B + 62, lv62) SET_DW(1, qv_load_at<uint16_t>(rt, LEVER_WORD)); /*~ move.w $10C3F8,d1 */ \
    QV_ATL(B + 68, lv68) SET_DW(1, qv_and<uint16_t>(c, 0x0F00, DW(1))); /*~ andi.w #$0F00,d1 */ \
    QV_ATL(B + 72, lv72) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 4)); /*~ lsr.w #4,d1 */ \
    QV_ATL(B + 74, lv74) SET_DW(1, qv_ext_w(c, D(1)));   /*~ ext.w d1 */

uint32_t master_demo_controls_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009D8C)
    // step: the control words and the levers of bits 0-3, 4-7 and 8-11
    DEMO_D_LEVERS(0x009D8C)
    // step: bits 12-15 into both last lever words
    QV_AT(0x009DD8) SET_DW(1, qv_load_at<uint16_t>(rt, LEVER_WORD));                 /*~ move.w $10C3F8,d1 */
    QV_AT(0x009DDE) SET_DW(1, qv_and<uint16_t>(c, 0xF000, DW(1)));                   /*~ andi.w #$F000,d1 */
    QV_AT(0x009DE2) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 8));                        /*~ asr.w #8,d1 */
    QV_AT(0x009DE4) qv_wr<uint16_t>(rt, 0x100184, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$100184 */
    QV_AT(0x009DEA) qv_wr<uint16_t>(rt, 0x100186, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$100186 */
    QV_AT(0x009DF0) QV_RTS(0x009DF0);                                                // rts
    QV_END(master_demo_controls_d)
}

uint32_t master_demo_d_stream_6(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A0A2)
    // step: the control words and the levers of bits 0-3, 4-7 and 8-11
    DEMO_D_LEVERS(0x00A0A2)
    // step: bits 8-11 and 12-15 into the last two lever words
    QV_AT(0x00A0EE) qv_wr<uint16_t>(rt, 0x100184, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$100184 */
    QV_AT(0x00A0F4) SET_DW(1, qv_load_at<uint16_t>(rt, LEVER_WORD));                 /*~ move.w $10C3F8,d1 */
    QV_AT(0x00A0FA) SET_DW(1, qv_and<uint16_t>(c, 0xF000, DW(1)));                   /*~ andi.w #$F000,d1 */
    QV_AT(0x00A0FE) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 8));                        /*~ asr.w #8,d1 */
    QV_AT(0x00A100) qv_wr<uint16_t>(rt, 0x100186, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$100186 */
    QV_AT(0x00A106) QV_RTS(0x00A106);                                                // rts
    QV_END(master_demo_d_stream_6)
}

constexpr uint32_t lever_offsets[17] = {0, 6, 12, 18, 24, 30, 34, 36, 38, 44, 50, 54, 56, 62, 68, 72, 74};
template <uint32_t B, uint32_t... Tail>
constexpr std::array<uint32_t, 17 + sizeof...(Tail)> lever_cases() {
    std::array<uint32_t, 17 + sizeof...(Tail)> a{};
    for (int i = 0; i < 17; ++i) a[i] = B + lever_offsets[i];
    const uint32_t t[] = {Tail...};
    for (size_t i = 0; i < sizeof...(Tail); ++i) a[17 + i] = B + t[i];
    return a;
}
constexpr auto controls_cases = lever_cases<0x009D8C, 76, 82, 86, 88, 94, 100>();
constexpr auto stream_6_cases = lever_cases<0x00A0A2, 76, 82, 88, 92, 94, 100>();

uint32_t master_demo_d_stream_1(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009DF2)
    // step: own vehicle: x, height -75, z, heading
    QV_AT(0x009DF2) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR));                          /*~ movea.l $101002,a0 */
    QV_AT(0x009DF8) next_to(rt, c, 0x100100);                                           /*~ move.w (a0)+,$100100 */
    QV_AT(0x009DFE) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                         /*~ move.w #-75,$100104 */
    QV_AT(0x009E06) next_to(rt, c, 0x100102);                                           /*~ move.w (a0)+,$100102 */
    QV_AT(0x009E0C) next_to(rt, c, 0x100106);                                           /*~ move.w (a0)+,$100106 */
    // step: own shot at 0x103A00: x, height 67, z, heading
    QV_AT(0x009E12) SET_A(1, 0x103A00);                                                 /*~ lea $103A00,a1 */
    QV_AT(0x009E18) next_to(rt, c, A(1));                                               /*~ move.w (a0)+,(a1) */
    QV_AT(0x009E1A) qv_move_at<uint16_t>(rt, A(1) + 10, 67);                            /*~ move.w #67,10(a1) */
    QV_AT(0x009E20) next_to(rt, c, A(1) + 2);                                           /*~ move.w (a0)+,2(a1) */
    QV_AT(0x009E24) next_to(rt, c, A(1) + 4);                                           /*~ move.w (a0)+,4(a1) */
    // step: own shot at 0x103A20: x, height 67, z, heading
    QV_AT(0x009E28) SET_A(1, 0x103A20);                                                 /*~ lea $103A20,a1 */
    QV_AT(0x009E2E) next_to(rt, c, A(1));                                               /*~ move.w (a0)+,(a1) */
    QV_AT(0x009E30) qv_move_at<uint16_t>(rt, A(1) + 10, 67);                            /*~ move.w #67,10(a1) */
    QV_AT(0x009E36) next_to(rt, c, A(1) + 2);                                           /*~ move.w (a0)+,2(a1) */
    QV_AT(0x009E3A) next_to(rt, c, A(1) + 4);                                           /*~ move.w (a0)+,4(a1) */
    // step: the flag word
    QV_AT(0x009E3E) next_to(rt, c, 0x100876);                                           /*~ move.w (a0)+,$100876 */
    // step: the other vehicle's record
    QV_AT(0x009E44) SET_A(2, RECORDS);                                                  /*~ lea $904000,a2 */
    QV_AT(0x009E4A) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x009E50) next_to(rt, c, rec(c, 0));                                          /*~ move.w (a0)+,0(a2,d4.w) */
    QV_AT(0x009E54) qv_move_at<uint16_t>(rt, rec(c, 8), 0);                             /*~ move.w #0,8(a2,d4.w) */
    QV_AT(0x009E5A) next_to(rt, c, rec(c, 2));                                          /*~ move.w (a0)+,2(a2,d4.w) */
    QV_AT(0x009E5E) next_to(rt, c, rec(c, 10));                                         /*~ move.w (a0)+,10(a2,d4.w) */
    QV_AT(0x009E62) next_to(rt, c, rec(c, 24));                                         /*~ move.w (a0)+,24(a2,d4.w) */
    QV_AT(0x009E66) qv_move_at<uint16_t>(rt, rec(c, 32), 67);                           /*~ move.w #67,32(a2,d4.w) */
    QV_AT(0x009E6C) next_to(rt, c, rec(c, 26));                                         /*~ move.w (a0)+,26(a2,d4.w) */
    QV_AT(0x009E70) next_to(rt, c, rec(c, 28));                                         /*~ move.w (a0)+,28(a2,d4.w) */
    QV_AT(0x009E74) next_to(rt, c, rec(c, 58));                                         /*~ move.w (a0)+,58(a2,d4.w) */
    // step: the pointer back
    QV_AT(0x009E78) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0)));        /*~ move.l a0,$101002 */
    QV_AT(0x009E7E) QV_RTS(0x009E7E);                                                   // rts
    QV_END(master_demo_d_stream_1)
}
const uint32_t stream_1_cases[] = {0x009DF2, 0x009DF8, 0x009DFE, 0x009E06, 0x009E0C, 0x009E12, 0x009E18, 0x009E1A, 0x009E20, 0x009E24, 0x009E28, 0x009E2E, 0x009E30, 0x009E36, 0x009E3A, 0x009E3E, 0x009E44, 0x009E4A, 0x009E50, 0x009E54, 0x009E5A, 0x009E5E, 0x009E62, 0x009E66, 0x009E6C, 0x009E70, 0x009E74, 0x009E78, 0x009E7E};

uint32_t master_demo_d_stream_2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009E80)
    // step: own vehicle: x, height -75, z, heading
    QV_AT(0x009E80) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR));                          /*~ movea.l $101002,a0 */
    QV_AT(0x009E86) next_to(rt, c, 0x100100);                                           /*~ move.w (a0)+,$100100 */
    QV_AT(0x009E8C) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                         /*~ move.w #-75,$100104 */
    QV_AT(0x009E94) next_to(rt, c, 0x100102);                                           /*~ move.w (a0)+,$100102 */
    QV_AT(0x009E9A) next_to(rt, c, 0x100106);                                           /*~ move.w (a0)+,$100106 */
    // step: own shot at 0x103A00: x, height 67, z, heading
    QV_AT(0x009EA0) SET_A(1, 0x103A00);                                                 /*~ lea $103A00,a1 */
    QV_AT(0x009EA6) next_to(rt, c, A(1));                                               /*~ move.w (a0)+,(a1) */
    QV_AT(0x009EA8) qv_move_at<uint16_t>(rt, A(1) + 10, 67);                            /*~ move.w #67,10(a1) */
    QV_AT(0x009EAE) next_to(rt, c, A(1) + 2);                                           /*~ move.w (a0)+,2(a1) */
    QV_AT(0x009EB2) next_to(rt, c, A(1) + 4);                                           /*~ move.w (a0)+,4(a1) */
    // step: the flag word
    QV_AT(0x009EB6) next_to(rt, c, 0x100876);                                           /*~ move.w (a0)+,$100876 */
    // step: the other vehicle's record
    QV_AT(0x009EBC) SET_A(2, RECORDS);                                                  /*~ lea $904000,a2 */
    QV_AT(0x009EC2) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x009EC8) next_to(rt, c, rec(c, 0));                                          /*~ move.w (a0)+,0(a2,d4.w) */
    QV_AT(0x009ECC) qv_move_at<uint16_t>(rt, rec(c, 8), 0);                             /*~ move.w #0,8(a2,d4.w) */
    QV_AT(0x009ED2) next_to(rt, c, rec(c, 2));                                          /*~ move.w (a0)+,2(a2,d4.w) */
    QV_AT(0x009ED6) next_to(rt, c, rec(c, 10));                                         /*~ move.w (a0)+,10(a2,d4.w) */
    QV_AT(0x009EDA) next_to(rt, c, rec(c, 24));                                         /*~ move.w (a0)+,24(a2,d4.w) */
    QV_AT(0x009EDE) qv_move_at<uint16_t>(rt, rec(c, 32), 67);                           /*~ move.w #67,32(a2,d4.w) */
    QV_AT(0x009EE4) next_to(rt, c, rec(c, 26));                                         /*~ move.w (a0)+,26(a2,d4.w) */
    QV_AT(0x009EE8) next_to(rt, c, rec(c, 28));                                         /*~ move.w (a0)+,28(a2,d4.w) */
    QV_AT(0x009EEC) next_to(rt, c, rec(c, 48));                                         /*~ move.w (a0)+,48(a2,d4.w) */
    QV_AT(0x009EF0) qv_move_at<uint16_t>(rt, rec(c, 56), 67);                           /*~ move.w #67,56(a2,d4.w) */
    QV_AT(0x009EF6) next_to(rt, c, rec(c, 50));                                         /*~ move.w (a0)+,50(a2,d4.w) */
    QV_AT(0x009EFA) next_to(rt, c, rec(c, 52));                                         /*~ move.w (a0)+,52(a2,d4.w) */
    QV_AT(0x009EFE) next_to(rt, c, rec(c, 58));                                         /*~ move.w (a0)+,58(a2,d4.w) */
    // step: the pointer back
    QV_AT(0x009F02) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0)));        /*~ move.l a0,$101002 */
    QV_AT(0x009F08) QV_RTS(0x009F08);                                                   // rts
    QV_END(master_demo_d_stream_2)
}
const uint32_t stream_2_cases[] = {0x009E80, 0x009E86, 0x009E8C, 0x009E94, 0x009E9A, 0x009EA0, 0x009EA6, 0x009EA8, 0x009EAE, 0x009EB2, 0x009EB6, 0x009EBC, 0x009EC2, 0x009EC8, 0x009ECC, 0x009ED2, 0x009ED6, 0x009EDA, 0x009EDE, 0x009EE4, 0x009EE8, 0x009EEC, 0x009EF0, 0x009EF6, 0x009EFA, 0x009EFE, 0x009F02, 0x009F08};

uint32_t master_demo_d_stream_3(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009F0A)
    // step: own vehicle: x, height -75, z, heading
    QV_AT(0x009F0A) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR));                          /*~ movea.l $101002,a0 */
    QV_AT(0x009F10) next_to(rt, c, 0x100100);                                           /*~ move.w (a0)+,$100100 */
    QV_AT(0x009F16) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                         /*~ move.w #-75,$100104 */
    QV_AT(0x009F1E) next_to(rt, c, 0x100102);                                           /*~ move.w (a0)+,$100102 */
    QV_AT(0x009F24) next_to(rt, c, 0x100106);                                           /*~ move.w (a0)+,$100106 */
    // step: own shot at 0x103A00: x, height 67, z, heading
    QV_AT(0x009F2A) SET_A(1, 0x103A00);                                                 /*~ lea $103A00,a1 */
    QV_AT(0x009F30) next_to(rt, c, A(1));                                               /*~ move.w (a0)+,(a1) */
    QV_AT(0x009F32) qv_move_at<uint16_t>(rt, A(1) + 10, 67);                            /*~ move.w #67,10(a1) */
    QV_AT(0x009F38) next_to(rt, c, A(1) + 2);                                           /*~ move.w (a0)+,2(a1) */
    QV_AT(0x009F3C) next_to(rt, c, A(1) + 4);                                           /*~ move.w (a0)+,4(a1) */
    // step: own shot at 0x103A20: x, height 67, z, heading
    QV_AT(0x009F40) SET_A(1, 0x103A20);                                                 /*~ lea $103A20,a1 */
    QV_AT(0x009F46) next_to(rt, c, A(1));                                               /*~ move.w (a0)+,(a1) */
    QV_AT(0x009F48) qv_move_at<uint16_t>(rt, A(1) + 10, 67);                            /*~ move.w #67,10(a1) */
    QV_AT(0x009F4E) next_to(rt, c, A(1) + 2);                                           /*~ move.w (a0)+,2(a1) */
    QV_AT(0x009F52) next_to(rt, c, A(1) + 4);                                           /*~ move.w (a0)+,4(a1) */
    // step: the flag word and 0x901D02
    QV_AT(0x009F56) next_to(rt, c, 0x100876);                                           /*~ move.w (a0)+,$100876 */
    QV_AT(0x009F5C) next_to(rt, c, 0x901D02);                                           /*~ move.w (a0)+,$901D02 */
    // step: the other vehicle's record
    QV_AT(0x009F62) SET_A(2, RECORDS);                                                  /*~ lea $904000,a2 */
    QV_AT(0x009F68) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x009F6E) next_to(rt, c, rec(c, 0));                                          /*~ move.w (a0)+,0(a2,d4.w) */
    QV_AT(0x009F72) qv_move_at<uint16_t>(rt, rec(c, 8), 0);                             /*~ move.w #0,8(a2,d4.w) */
    QV_AT(0x009F78) next_to(rt, c, rec(c, 2));                                          /*~ move.w (a0)+,2(a2,d4.w) */
    QV_AT(0x009F7C) next_to(rt, c, rec(c, 10));                                         /*~ move.w (a0)+,10(a2,d4.w) */
    QV_AT(0x009F80) next_to(rt, c, rec(c, 24));                                         /*~ move.w (a0)+,24(a2,d4.w) */
    QV_AT(0x009F84) qv_move_at<uint16_t>(rt, rec(c, 32), 67);                           /*~ move.w #67,32(a2,d4.w) */
    QV_AT(0x009F8A) next_to(rt, c, rec(c, 26));                                         /*~ move.w (a0)+,26(a2,d4.w) */
    QV_AT(0x009F8E) next_to(rt, c, rec(c, 28));                                         /*~ move.w (a0)+,28(a2,d4.w) */
    QV_AT(0x009F92) next_to(rt, c, rec(c, 58));                                         /*~ move.w (a0)+,58(a2,d4.w) */
    QV_AT(0x009F96) next_to(rt, c, 0x901D04);                                           /*~ move.w (a0)+,$901D04 */
    // step: the pointer back
    QV_AT(0x009F9C) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0)));        /*~ move.l a0,$101002 */
    QV_AT(0x009FA2) QV_RTS(0x009FA2);                                                   // rts
    QV_END(master_demo_d_stream_3)
}
const uint32_t stream_3_cases[] = {0x009F0A, 0x009F10, 0x009F16, 0x009F1E, 0x009F24, 0x009F2A, 0x009F30, 0x009F32, 0x009F38, 0x009F3C, 0x009F40, 0x009F46, 0x009F48, 0x009F4E, 0x009F52, 0x009F56, 0x009F5C, 0x009F62, 0x009F68, 0x009F6E, 0x009F72, 0x009F78, 0x009F7C, 0x009F80, 0x009F84, 0x009F8A, 0x009F8E, 0x009F92, 0x009F96, 0x009F9C, 0x009FA2};

uint32_t master_demo_d_stream_4(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009FA4)
    // step: own vehicle: x, height -75, z, heading
    QV_AT(0x009FA4) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR));                          /*~ movea.l $101002,a0 */
    QV_AT(0x009FAA) next_to(rt, c, 0x100100);                                           /*~ move.w (a0)+,$100100 */
    QV_AT(0x009FB0) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                         /*~ move.w #-75,$100104 */
    QV_AT(0x009FB8) next_to(rt, c, 0x100102);                                           /*~ move.w (a0)+,$100102 */
    QV_AT(0x009FBE) next_to(rt, c, 0x100106);                                           /*~ move.w (a0)+,$100106 */
    // step: own shot at 0x103A00: x, height 67, z, heading
    QV_AT(0x009FC4) SET_A(1, 0x103A00);                                                 /*~ lea $103A00,a1 */
    QV_AT(0x009FCA) next_to(rt, c, A(1));                                               /*~ move.w (a0)+,(a1) */
    QV_AT(0x009FCC) qv_move_at<uint16_t>(rt, A(1) + 10, 67);                            /*~ move.w #67,10(a1) */
    QV_AT(0x009FD2) next_to(rt, c, A(1) + 2);                                           /*~ move.w (a0)+,2(a1) */
    QV_AT(0x009FD6) next_to(rt, c, A(1) + 4);                                           /*~ move.w (a0)+,4(a1) */
    // step: the flag word and 0x100200
    QV_AT(0x009FDA) next_to(rt, c, 0x100876);                                           /*~ move.w (a0)+,$100876 */
    QV_AT(0x009FE0) next_to(rt, c, 0x100200);                                           /*~ move.w (a0)+,$100200 */
    // step: the other vehicle's record
    QV_AT(0x009FE6) SET_A(2, RECORDS);                                                  /*~ lea $904000,a2 */
    QV_AT(0x009FEC) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x009FF2) next_to(rt, c, rec(c, 0));                                          /*~ move.w (a0)+,0(a2,d4.w) */
    QV_AT(0x009FF6) qv_move_at<uint16_t>(rt, rec(c, 8), 0);                             /*~ move.w #0,8(a2,d4.w) */
    QV_AT(0x009FFC) next_to(rt, c, rec(c, 2));                                          /*~ move.w (a0)+,2(a2,d4.w) */
    QV_AT(0x00A000) next_to(rt, c, rec(c, 10));                                         /*~ move.w (a0)+,10(a2,d4.w) */
    QV_AT(0x00A004) next_to(rt, c, rec(c, 24));                                         /*~ move.w (a0)+,24(a2,d4.w) */
    QV_AT(0x00A008) qv_move_at<uint16_t>(rt, rec(c, 32), 67);                           /*~ move.w #67,32(a2,d4.w) */
    QV_AT(0x00A00E) next_to(rt, c, rec(c, 26));                                         /*~ move.w (a0)+,26(a2,d4.w) */
    QV_AT(0x00A012) next_to(rt, c, rec(c, 28));                                         /*~ move.w (a0)+,28(a2,d4.w) */
    QV_AT(0x00A016) next_to(rt, c, rec(c, 58));                                         /*~ move.w (a0)+,58(a2,d4.w) */
    QV_AT(0x00A01A) next_to(rt, c, rec(c, 4));                                          /*~ move.w (a0)+,4(a2,d4.w) */
    QV_AT(0x00A01E) next_to(rt, c, rec(c, 44));                                         /*~ move.w (a0)+,44(a2,d4.w) */
    // step: the pointer back
    QV_AT(0x00A022) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0)));        /*~ move.l a0,$101002 */
    QV_AT(0x00A028) QV_RTS(0x00A028);                                                   // rts
    QV_END(master_demo_d_stream_4)
}
const uint32_t stream_4_cases[] = {0x009FA4, 0x009FAA, 0x009FB0, 0x009FB8, 0x009FBE, 0x009FC4, 0x009FCA, 0x009FCC, 0x009FD2, 0x009FD6, 0x009FDA, 0x009FE0, 0x009FE6, 0x009FEC, 0x009FF2, 0x009FF6, 0x009FFC, 0x00A000, 0x00A004, 0x00A008, 0x00A00E, 0x00A012, 0x00A016, 0x00A01A, 0x00A01E, 0x00A022, 0x00A028};

uint32_t master_demo_d_stream_5(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A02A)
    // step: own vehicle: x, height -75, z, heading
    QV_AT(0x00A02A) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR));                          /*~ movea.l $101002,a0 */
    QV_AT(0x00A030) next_to(rt, c, 0x100100);                                           /*~ move.w (a0)+,$100100 */
    QV_AT(0x00A036) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                         /*~ move.w #-75,$100104 */
    QV_AT(0x00A03E) next_to(rt, c, 0x100102);                                           /*~ move.w (a0)+,$100102 */
    QV_AT(0x00A044) next_to(rt, c, 0x100106);                                           /*~ move.w (a0)+,$100106 */
    // step: own shot at 0x103A00: x, height 67, z, heading
    QV_AT(0x00A04A) SET_A(1, 0x103A00);                                                 /*~ lea $103A00,a1 */
    QV_AT(0x00A050) next_to(rt, c, A(1));                                               /*~ move.w (a0)+,(a1) */
    QV_AT(0x00A052) qv_move_at<uint16_t>(rt, A(1) + 10, 67);                            /*~ move.w #67,10(a1) */
    QV_AT(0x00A058) next_to(rt, c, A(1) + 2);                                           /*~ move.w (a0)+,2(a1) */
    QV_AT(0x00A05C) next_to(rt, c, A(1) + 4);                                           /*~ move.w (a0)+,4(a1) */
    // step: the flag word
    QV_AT(0x00A060) next_to(rt, c, 0x100876);                                           /*~ move.w (a0)+,$100876 */
    // step: the other vehicle's record
    QV_AT(0x00A066) SET_A(2, RECORDS);                                                  /*~ lea $904000,a2 */
    QV_AT(0x00A06C) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x00A072) next_to(rt, c, rec(c, 0));                                          /*~ move.w (a0)+,0(a2,d4.w) */
    QV_AT(0x00A076) qv_move_at<uint16_t>(rt, rec(c, 8), 0);                             /*~ move.w #0,8(a2,d4.w) */
    QV_AT(0x00A07C) next_to(rt, c, rec(c, 2));                                          /*~ move.w (a0)+,2(a2,d4.w) */
    QV_AT(0x00A080) next_to(rt, c, rec(c, 10));                                         /*~ move.w (a0)+,10(a2,d4.w) */
    QV_AT(0x00A084) next_to(rt, c, rec(c, 24));                                         /*~ move.w (a0)+,24(a2,d4.w) */
    QV_AT(0x00A088) qv_move_at<uint16_t>(rt, rec(c, 32), 67);                           /*~ move.w #67,32(a2,d4.w) */
    QV_AT(0x00A08E) next_to(rt, c, rec(c, 26));                                         /*~ move.w (a0)+,26(a2,d4.w) */
    QV_AT(0x00A092) next_to(rt, c, rec(c, 28));                                         /*~ move.w (a0)+,28(a2,d4.w) */
    QV_AT(0x00A096) next_to(rt, c, rec(c, 58));                                         /*~ move.w (a0)+,58(a2,d4.w) */
    // step: the pointer back
    QV_AT(0x00A09A) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0)));        /*~ move.l a0,$101002 */
    QV_AT(0x00A0A0) QV_RTS(0x00A0A0);                                                   // rts
    QV_END(master_demo_d_stream_5)
}
const uint32_t stream_5_cases[] = {0x00A02A, 0x00A030, 0x00A036, 0x00A03E, 0x00A044, 0x00A04A, 0x00A050, 0x00A052, 0x00A058, 0x00A05C, 0x00A060, 0x00A066, 0x00A06C, 0x00A072, 0x00A076, 0x00A07C, 0x00A080, 0x00A084, 0x00A088, 0x00A08E, 0x00A092, 0x00A096, 0x00A09A, 0x00A0A0};

uint32_t master_demo_d_stream_7(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A108)
    // step: own vehicle: x, height -75, z, heading
    QV_AT(0x00A108) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR));                          /*~ movea.l $101002,a0 */
    QV_AT(0x00A10E) next_to(rt, c, 0x100100);                                           /*~ move.w (a0)+,$100100 */
    QV_AT(0x00A114) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                         /*~ move.w #-75,$100104 */
    QV_AT(0x00A11C) next_to(rt, c, 0x100102);                                           /*~ move.w (a0)+,$100102 */
    QV_AT(0x00A122) next_to(rt, c, 0x100106);                                           /*~ move.w (a0)+,$100106 */
    // step: own shot at 0x103A00: x, height 67, z, heading
    QV_AT(0x00A128) SET_A(1, 0x103A00);                                                 /*~ lea $103A00,a1 */
    QV_AT(0x00A12E) next_to(rt, c, A(1));                                               /*~ move.w (a0)+,(a1) */
    QV_AT(0x00A130) qv_move_at<uint16_t>(rt, A(1) + 10, 67);                            /*~ move.w #67,10(a1) */
    QV_AT(0x00A136) next_to(rt, c, A(1) + 2);                                           /*~ move.w (a0)+,2(a1) */
    QV_AT(0x00A13A) next_to(rt, c, A(1) + 4);                                           /*~ move.w (a0)+,4(a1) */
    // step: own shot at 0x103A20: x, height 67, z, heading
    QV_AT(0x00A13E) SET_A(1, 0x103A20);                                                 /*~ lea $103A20,a1 */
    QV_AT(0x00A144) next_to(rt, c, A(1));                                               /*~ move.w (a0)+,(a1) */
    QV_AT(0x00A146) qv_move_at<uint16_t>(rt, A(1) + 10, 67);                            /*~ move.w #67,10(a1) */
    QV_AT(0x00A14C) next_to(rt, c, A(1) + 2);                                           /*~ move.w (a0)+,2(a1) */
    QV_AT(0x00A150) next_to(rt, c, A(1) + 4);                                           /*~ move.w (a0)+,4(a1) */
    // step: the flag word and 0x100200
    QV_AT(0x00A154) next_to(rt, c, 0x100876);                                           /*~ move.w (a0)+,$100876 */
    QV_AT(0x00A15A) next_to(rt, c, 0x100200);                                           /*~ move.w (a0)+,$100200 */
    // step: the other vehicle's record
    QV_AT(0x00A160) SET_A(2, RECORDS);                                                  /*~ lea $904000,a2 */
    QV_AT(0x00A166) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x00A16C) next_to(rt, c, rec(c, 0));                                          /*~ move.w (a0)+,0(a2,d4.w) */
    QV_AT(0x00A170) qv_move_at<uint16_t>(rt, rec(c, 8), 0);                             /*~ move.w #0,8(a2,d4.w) */
    QV_AT(0x00A176) next_to(rt, c, rec(c, 2));                                          /*~ move.w (a0)+,2(a2,d4.w) */
    QV_AT(0x00A17A) next_to(rt, c, rec(c, 10));                                         /*~ move.w (a0)+,10(a2,d4.w) */
    QV_AT(0x00A17E) next_to(rt, c, rec(c, 24));                                         /*~ move.w (a0)+,24(a2,d4.w) */
    QV_AT(0x00A182) qv_move_at<uint16_t>(rt, rec(c, 32), 67);                           /*~ move.w #67,32(a2,d4.w) */
    QV_AT(0x00A188) next_to(rt, c, rec(c, 26));                                         /*~ move.w (a0)+,26(a2,d4.w) */
    QV_AT(0x00A18C) next_to(rt, c, rec(c, 28));                                         /*~ move.w (a0)+,28(a2,d4.w) */
    QV_AT(0x00A190) next_to(rt, c, rec(c, 48));                                         /*~ move.w (a0)+,48(a2,d4.w) */
    QV_AT(0x00A194) qv_move_at<uint16_t>(rt, rec(c, 56), 67);                           /*~ move.w #67,56(a2,d4.w) */
    QV_AT(0x00A19A) next_to(rt, c, rec(c, 50));                                         /*~ move.w (a0)+,50(a2,d4.w) */
    QV_AT(0x00A19E) next_to(rt, c, rec(c, 52));                                         /*~ move.w (a0)+,52(a2,d4.w) */
    QV_AT(0x00A1A2) next_to(rt, c, rec(c, 58));                                         /*~ move.w (a0)+,58(a2,d4.w) */
    QV_AT(0x00A1A6) next_to(rt, c, rec(c, 4));                                          /*~ move.w (a0)+,4(a2,d4.w) */
    QV_AT(0x00A1AA) next_to(rt, c, rec(c, 44));                                         /*~ move.w (a0)+,44(a2,d4.w) */
    // step: the pointer back
    QV_AT(0x00A1AE) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0)));        /*~ move.l a0,$101002 */
    QV_AT(0x00A1B4) QV_RTS(0x00A1B4);                                                   // rts
    QV_END(master_demo_d_stream_7)
}
const uint32_t stream_7_cases[] = {0x00A108, 0x00A10E, 0x00A114, 0x00A11C, 0x00A122, 0x00A128, 0x00A12E, 0x00A130, 0x00A136, 0x00A13A, 0x00A13E, 0x00A144, 0x00A146, 0x00A14C, 0x00A150, 0x00A154, 0x00A15A, 0x00A160, 0x00A166, 0x00A16C, 0x00A170, 0x00A176, 0x00A17A, 0x00A17E, 0x00A182, 0x00A188, 0x00A18C, 0x00A190, 0x00A194, 0x00A19A, 0x00A19E, 0x00A1A2, 0x00A1A6, 0x00A1AA, 0x00A1AE, 0x00A1B4};


uint32_t master_demo_d_stream_pos(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A1B6)
    QV_AT(0x00A1B6) SET_A(0, qv_rd<uint32_t>(rt, STREAM_PTR));                       /*~ movea.l $101002,a0 */
    QV_AT(0x00A1BC) next_to(rt, c, 0x100100);                                        /*~ move.w (a0)+,$100100 */
    QV_AT(0x00A1C2) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                      /*~ move.w #-75,$100104 */
    QV_AT(0x00A1CA) next_to(rt, c, 0x100102);                                        /*~ move.w (a0)+,$100102 */
    QV_AT(0x00A1D0) next_to(rt, c, 0x100106);                                        /*~ move.w (a0)+,$100106 */
    QV_AT(0x00A1D6) qv_wr<uint32_t>(rt, STREAM_PTR, qv_move<uint32_t>(c, A(0)));     /*~ move.l a0,$101002 */
    // step: no control words, no flag word
    QV_AT(0x00A1DC) qv_move_at<uint16_t>(rt, EVENT_WORD, 0);                         /*~ move.w #0,$10C3F6 */
    QV_AT(0x00A1E4) qv_move_at<uint16_t>(rt, LEVER_WORD, 0);                         /*~ move.w #0,$10C3F8 */
    QV_AT(0x00A1EC) qv_move_at<uint16_t>(rt, 0x100876, 0);                           /*~ move.w #0,$100876 */
    QV_AT(0x00A1F4) QV_RTS(0x00A1F4);                                                // rts
    QV_END(master_demo_d_stream_pos)
}
const uint32_t stream_pos_cases[] = {0x00A1B6, 0x00A1BC, 0x00A1C2, 0x00A1CA, 0x00A1D0,
                                     0x00A1D6, 0x00A1DC, 0x00A1E4, 0x00A1EC, 0x00A1F4};

uint32_t master_demo_d_event_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009C44)
    // step: the recording's list of 6-byte windows, an empty mask
    QV_AT(0x009C44) SET_A(0, 0x009C84);                                              /*~ lea $009C84(pc),a0 */
    QV_AT(0x009C48)                                                                  /*~ nop */
    QV_AT(0x009C4A) SET_D(1, qv_moveq(c, 0));                                        /*~ moveq #0,d1 */
    QV_AT(0x009C4C) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT));                    /*~ move.w $101006,d0 */
    QV_AT(0x009C52) SET_A(0, qv_table_long(rt, A(0), D(0)));                         /*~ movea.l 0(a0,d0.w),a0 */
    // step: each window up to a negative start word
    QV_AT(0x009C56) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));      /*~ move.w (a0),d0 */
    QV_AT(0x009C58) QV_BCC(qv_cond(c, QV_CC_MI), 0x009C58, 0x009C7C);               /*~ bmi.s $009C7C */
    QV_AT(0x009C5A) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, FRAME_COUNT), DW(0));   /*~ cmp.w $10C404,d0 */
    QV_AT(0x009C60) QV_BCC(qv_cond(c, QV_CC_CC), 0x009C60, 0x009C78);               /*~ bcc.w $009C78 */
    QV_AT(0x009C64) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));  /*~ move.w 2(a0),d0 */
    QV_AT(0x009C68) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, FRAME_COUNT), DW(0));   /*~ cmp.w $10C404,d0 */
    QV_AT(0x009C6E) QV_BCC(qv_cond(c, QV_CC_CS), 0x009C6E, 0x009C78);               /*~ bcs.w $009C78 */
    QV_AT(0x009C72) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 4)));  /*~ move.w 4(a0),d0 */
    QV_AT(0x009C76) SET_D(1, qv_bset<uint32_t>(c, D(1), D(0)));                      /*~ bset d0,d1 */
    QV_AT(0x009C78) SET_A(0, A(0) + 6);                                              /*~ addq.l #6,a0 */
    QV_AT(0x009C7A) QV_GOTO(0x009C7A, 0x009C56);                                     /*~ bra.s $009C56 */
    QV_AT(0x009C7C) qv_wr<uint32_t>(rt, 0x902890, qv_move<uint32_t>(c, D(1)));      /*~ move.l d1,$902890 */
    QV_AT(0x009C82) QV_RTS(0x009C82);                                                // rts
    QV_END(master_demo_d_event_a)
}
const uint32_t event_a_cases[] = {0x009C44, 0x009C48, 0x009C4A, 0x009C4C, 0x009C52, 0x009C56,
                                  0x009C58, 0x009C5A, 0x009C60, 0x009C64, 0x009C68, 0x009C6E,
                                  0x009C72, 0x009C76, 0x009C78, 0x009C7A, 0x009C7C, 0x009C82};

uint32_t master_demo_d_event_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009D14)
    // step: the recording's list of 4-byte windows, flag 0
    QV_AT(0x009D14) SET_A(0, 0x009D52);                                              /*~ lea $009D52(pc),a0 */
    QV_AT(0x009D18)                                                                  /*~ nop */
    QV_AT(0x009D1A) SET_D(1, qv_moveq(c, 0));                                        /*~ moveq #0,d1 */
    QV_AT(0x009D1C) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT));                    /*~ move.w $101006,d0 */
    QV_AT(0x009D22) SET_A(0, qv_table_long(rt, A(0), D(0)));                         /*~ movea.l 0(a0,d0.w),a0 */
    // step: each window up to a negative start word
    QV_AT(0x009D26) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));      /*~ move.w (a0),d0 */
    QV_AT(0x009D28) QV_BCC(qv_cond(c, QV_CC_MI), 0x009D28, 0x009D4A);               /*~ bmi.s $009D4A */
    QV_AT(0x009D2A) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, FRAME_COUNT), DW(0));   /*~ cmp.w $10C404,d0 */
    QV_AT(0x009D30) QV_BCC(qv_cond(c, QV_CC_CC), 0x009D30, 0x009D46);               /*~ bcc.w $009D46 */
    QV_AT(0x009D34) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));  /*~ move.w 2(a0),d0 */
    QV_AT(0x009D38) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, FRAME_COUNT), DW(0));   /*~ cmp.w $10C404,d0 */
    QV_AT(0x009D3E) QV_BCC(qv_cond(c, QV_CC_CS), 0x009D3E, 0x009D46);               /*~ bcs.w $009D46 */
    QV_AT(0x009D42) SET_DW(1, qv_move<uint16_t>(c, 1));                              /*~ move.w #1,d1 */
    QV_AT(0x009D46) SET_A(0, A(0) + 4);                                              /*~ addq.l #4,a0 */
    QV_AT(0x009D48) QV_GOTO(0x009D48, 0x009D26);                                     /*~ bra.s $009D26 */
    QV_AT(0x009D4A) qv_wr<uint16_t>(rt, 0x901BC4, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$901BC4 */
    QV_AT(0x009D50) QV_RTS(0x009D50);                                                // rts
    QV_END(master_demo_d_event_b)
}
const uint32_t event_b_cases[] = {0x009D14, 0x009D18, 0x009D1A, 0x009D1C, 0x009D22, 0x009D26,
                                  0x009D28, 0x009D2A, 0x009D30, 0x009D34, 0x009D38, 0x009D3E,
                                  0x009D42, 0x009D46, 0x009D48, 0x009D4A, 0x009D50};

// ROM data among these routines, held as instructions: the segment lists'
// table of the per-frame routine with the data after it, and the second
// window table with its lists. Nothing enters them; their last instruction
// is known but not its length, so each row ends where its decoding does.
constexpr x68_stretch data_rows[] = {
    x68_row_until(0x009BB2, 0x009BB2, 0x009BE0, X68_FALLS_OFF),   // 12 instructions, the last at 0x009BDE
    x68_row_until(0x009D52, 0x009D52, 0x009D76, X68_FALLS_OFF),   // 10 instructions, the last at 0x009D74
};

#define DEMO_FN(fn, cases, entry, last, n) {#fn, entry, last, n, fn, std::data(cases), std::size(cases)}

}  // namespace

extern const qv_fn_desc master_demo_d_stream_fns[] = {
    x68_stretch_desc<&qvm_rt, data_rows, 0>("master_demo_d_segment_data"),
    DEMO_FN(master_demo_d_event_a, event_a_cases, 0x009C44, 0x009C82, 18),
    DEMO_FN(master_demo_d_event_b, event_b_cases, 0x009D14, 0x009D50, 17),
    x68_stretch_desc<&qvm_rt, data_rows, 1>("master_demo_d_event_table_b"),
    DEMO_FN(master_demo_controls_d, controls_cases, 0x009D8C, 0x009DF0, 23),
    DEMO_FN(master_demo_d_stream_1, stream_1_cases, 0x009DF2, 0x009E7E, 29),
    DEMO_FN(master_demo_d_stream_2, stream_2_cases, 0x009E80, 0x009F08, 28),
    DEMO_FN(master_demo_d_stream_3, stream_3_cases, 0x009F0A, 0x009FA2, 31),
    DEMO_FN(master_demo_d_stream_4, stream_4_cases, 0x009FA4, 0x00A028, 27),
    DEMO_FN(master_demo_d_stream_5, stream_5_cases, 0x00A02A, 0x00A0A0, 24),
    DEMO_FN(master_demo_d_stream_6, stream_6_cases, 0x00A0A2, 0x00A106, 23),
    DEMO_FN(master_demo_d_stream_7, stream_7_cases, 0x00A108, 0x00A1B4, 36),
    DEMO_FN(master_demo_d_stream_pos, stream_pos_cases, 0x00A1B6, 0x00A1F4, 10),
};
extern const uint32_t master_demo_d_stream_fns_n = std::size(master_demo_d_stream_fns);
