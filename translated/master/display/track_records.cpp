// Bearing and squared distance of the shared records from the own vehicle.
//
// master_track_records (0x0303F4) walks the records of the current list
// (first offset 0x900A10, count minus one 0x900A00, 256 bytes apart);
// master_track_record (0x0303A6) handles the one record at the offset word
// 0x900216. A record takes part when its flag word +20 has bit 1 or 2 set;
// its mirror record (0x107880 + offset) then gets the bearing from
// master_atan2 at +72 and dx * dx + dz * dz at +64 (16-bit differences, signed
// squares, 32-bit sum).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t RECORDS = 0x904000, MIRROR = 0x107880, ATAN2 = 0x02A0B4;
constexpr uint32_t OWN_X = 0x100100, OWN_Z = 0x100102;

#define REC_W(OFF) qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF, D(4), true))
// One record from its flag test (AT) to its distance store (AT + 42); a
// record that takes no part goes to SKIP. The call of master_atan2 is at
// AT + 26 and returns to AT + 32.
#define QV_TRACK_ONE(AT, SKIP, T)                                                                          \
    QV_ATL(AT, T##_0) SET_DW(0, qv_move<uint16_t>(c, REC_W(20)));         /*~ move.w 20(a2,d4.w),d0 */     \
    QV_ATL(AT + 4, T##_4) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));       /*~ andi.w #6,d0 */              \
    QV_ATL(AT + 8, T##_8) QV_BCCL(qv_cond(c, QV_CC_EQ), AT + 8, SKIP, T##_skip);  /*~ beq.s skip */        \
    QV_ATL(AT + 10, T##_10) SET_DW(0, qv_move<uint16_t>(c, REC_W(0)));    /*~ move.w 0(a2,d4.w),d0 */      \
    QV_ATL(AT + 14, T##_14) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0))); /*~ sub.w d2,d0 */               \
    QV_ATL(AT + 16, T##_16) SET_DW(1, qv_move<uint16_t>(c, REC_W(2)));    /*~ move.w 2(a2,d4.w),d1 */      \
    QV_ATL(AT + 20, T##_20) SET_DW(1, qv_sub<uint16_t>(c, DW(3), DW(1))); /*~ sub.w d3,d1 */               \
    QV_ATL(AT + 22, T##_22) SET_DW(5, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,d5 */              \
    QV_ATL(AT + 24, T##_24) SET_DW(6, qv_move<uint16_t>(c, DW(1)));       /*~ move.w d1,d6 */              \
    QV_ATL(AT + 26, T##_26) QV_JSR(AT + 26, AT + 32, ATAN2);              /* jsr master_atan2 */           \
    QV_ATL(AT + 32, T##_32) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true), qv_move<uint16_t>(c, DW(0))); \
                                                                          /*~ move.w d0,72(a3,d4.w) */     \
    QV_ATL(AT + 36, T##_36) SET_D(5, qv_muls(c, DW(5), DW(5)));           /*~ muls d5,d5 */                \
    QV_ATL(AT + 38, T##_38) SET_D(6, qv_muls(c, DW(6), DW(6)));           /*~ muls d6,d6 */                \
    QV_ATL(AT + 40, T##_40) SET_D(5, qv_add<uint32_t>(c, D(6), D(5)));    /*~ add.l d6,d5 */               \
    QV_ATL(AT + 42, T##_42) qv_wr<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true), qv_move<uint32_t>(c, D(5))); \
                                                                          /*~ move.l d5,64(a3,d4.w) */

uint32_t master_track_record(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0303A6)
    QV_AT(0x0303A6) SET_A(2, RECORDS);                                               /*~ lea $904000,a2 */
    QV_AT(0x0303AC) SET_A(3, MIRROR);                                                /*~ lea $107880,a3 */
    QV_AT(0x0303B2) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));                   /*~ move.w $900216,d4 */
    QV_AT(0x0303B8) SET_DW(2, qv_load_at<uint16_t>(rt, OWN_X));                      /*~ move.w $100100,d2 */
    QV_AT(0x0303BE) SET_DW(3, qv_load_at<uint16_t>(rt, OWN_Z));                      /*~ move.w $100102,d3 */
    QV_TRACK_ONE(0x0303C4, 0x0303F2, one)
    QV_ATL(0x0303F2, one_skip) QV_RTS(0x0303F2);                                     // rts
    QV_END(master_track_record)
}
const uint32_t track_record_cases[] = {0x0303A6, 0x0303AC, 0x0303B2, 0x0303B8, 0x0303BE, 0x0303C4, 0x0303C8,
                                       0x0303CC, 0x0303CE, 0x0303D2, 0x0303D4, 0x0303D8, 0x0303DA, 0x0303DC,
                                       0x0303DE, 0x0303E4, 0x0303E8, 0x0303EA, 0x0303EC, 0x0303EE, 0x0303F2};

uint32_t master_track_records(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0303F4)
    QV_AT(0x0303F4) SET_A(2, RECORDS);                                               /*~ lea $904000,a2 */
    QV_AT(0x0303FA) SET_A(3, MIRROR);                                                /*~ lea $107880,a3 */
    QV_AT(0x030400) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                   /*~ move.w $900A00,d7 */
    QV_AT(0x030406) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                   /*~ move.w $900A10,d4 */
    QV_AT(0x03040C) SET_DW(2, qv_load_at<uint16_t>(rt, OWN_X));                      /*~ move.w $100100,d2 */
    QV_AT(0x030412) SET_DW(3, qv_load_at<uint16_t>(rt, OWN_Z));                      /*~ move.w $100102,d3 */
    // step: each record of the list, count + 1 passes
    QV_TRACK_ONE(0x030418, 0x030446, rec)
    QV_ATL(0x030446, rec_skip) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));         /*~ addi.w #$100,d4 */
    QV_AT(0x03044A) QV_DBCCL(QV_CC_F, 7, 0x03044A, 0x030418, rec_0);                 // dbra d7,$030418
    QV_AT(0x03044E) QV_RTS(0x03044E);                                                // rts
    QV_END(master_track_records)
}
#undef QV_TRACK_ONE
#undef REC_W
const uint32_t track_records_cases[] = {0x0303F4, 0x0303FA, 0x030400, 0x030406, 0x03040C, 0x030412, 0x030418,
                                        0x03041C, 0x030420, 0x030422, 0x030426, 0x030428, 0x03042C, 0x03042E,
                                        0x030430, 0x030432, 0x030438, 0x03043C, 0x03043E, 0x030440, 0x030442,
                                        0x030446, 0x03044A, 0x03044E};

}  // namespace

extern const qv_fn_desc master_track_records_fns[] = {
    {"master_track_record", 0x0303A6, 0x0303F2, 21, master_track_record, track_record_cases,
     std::size(track_record_cases)},
    {"master_track_records", 0x0303F4, 0x03044E, 24, master_track_records, track_records_cases,
     std::size(track_records_cases)},
};
extern const uint32_t master_track_records_fns_n = std::size(master_track_records_fns);
