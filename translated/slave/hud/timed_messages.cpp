// The timed messages: a picture and two strings shown while the master's
// countdown 0x902880 (first message) or 0x902882 (second) is positive,
// counting it down once per shown frame; the first also without counting
// while the flag 0x107450 is set, and its countdown is cancelled after a
// shown frame with 0x901D10 non-zero. Each in two layouts by the view word.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t VIEW_WORD = 0x901F08, FLASH_SHOWN = 0x107450, ICON_COUNT = 0x901D10;
constexpr uint32_t FIRST_LEFT = 0x902880, SECOND_LEFT = 0x902882;
constexpr uint32_t PRINT_DESC = 0x105000, PRINT_BASE = 0x105004;
constexpr uint32_t SPRITE_PUT = 0x007244, PRINT_ATTR63 = 0x0106AC;

struct first_msg {
    uint32_t entry;
    uint32_t picture, text1, text2;
};
constexpr first_msg first_a{0x00EDF2, 0x00EFBC, 0x00EFD4, 0x00F004};
constexpr first_msg first_b{0x00EED4, 0x00EFC8, 0x00EFEC, 0x00F01C};

}  // namespace

uint32_t slave_timed_msgs(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00EDD4)
    QV_AT(0x00EDD4) qv_tst_at<uint16_t>(rt, VIEW_WORD);                            /*~ tst.w $901F08 */
    QV_AT(0x00EDDA) QV_BCC(qv_cond(c, QV_CC_NE), 0x00EDDA, 0x00EDE8);              /*~ bne.w $EDE8 */
    QV_AT(0x00EDDE) QV_JSR(0x00EDDE, 0x00EDE2, first_a.entry);                     /*~ bsr.w $EDF2 */
    QV_AT(0x00EDE2) QV_JSR(0x00EDE2, 0x00EDE6, 0x00EE8A);                          /*~ bsr.w $EE8A */
    QV_AT(0x00EDE6) QV_RTS(0x00EDE6);                                              // rts
    QV_AT(0x00EDE8) QV_JSR(0x00EDE8, 0x00EDEC, first_b.entry);                     /*~ bsr.w $EED4 */
    QV_AT(0x00EDEC) QV_JSR(0x00EDEC, 0x00EDF0, 0x00EF6C);                          /*~ bsr.w $EF6C */
    QV_AT(0x00EDF0) QV_RTS(0x00EDF0);                                              // rts
    QV_END(slave_timed_msgs)
}

// The picture descriptor's address at B, then the instruction without effect (2 instructions, 6 bytes).
#define SLAVE_MSG_PICTURE(B, P, PIC)                                                      \
    QV_ATL((B), P##_0) SET_A(1, (PIC));                            /*~ lea picture(pc),a1 */ \
    QV_ATL((B) + 4, P##_4)                                         /*~ nop */
// The picture through slave_sprite_put and the two strings through the
// printer at B (6 instructions, 46 bytes).
#define SLAVE_MSG_SHOW(B, P, T1, T2)                                                                       \
    QV_ATL((B), P##_0) QV_JSR((B), (B) + 6, SPRITE_PUT);                       /*~ jsr $7244.l */          \
    QV_ATL((B) + 6, P##_6) qv_move_at<uint16_t>(rt, PRINT_BASE, 0);            /*~ move.w #0,$105004 */    \
    QV_ATL((B) + 14, P##_14) qv_move_at<uint32_t>(rt, PRINT_DESC, (T1));       /*~ move.l #text,$105000 */ \
    QV_ATL((B) + 24, P##_24) QV_JSR((B) + 24, (B) + 30, PRINT_ATTR63);         /*~ jsr $106AC.l */         \
    QV_ATL((B) + 30, P##_30) qv_move_at<uint32_t>(rt, PRINT_DESC, (T2));       /*~ move.l #text,$105000 */ \
    QV_ATL((B) + 40, P##_40) QV_JSR((B) + 40, (B) + 46, PRINT_ATTR63);         /*~ jsr $106AC.l */
// Countdown word W: 0 or bit 15 set goes to T (3 instructions, 14 bytes).
#define SLAVE_MSG_RUNNING(B, P, W, T, TL)                                                                 \
    QV_ATL((B), P##_0) qv_tst_at<uint16_t>(rt, (W));                           /*~ tst.w countdown */     \
    QV_ATL((B) + 6, P##_6) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 6, (T), TL);    /*~ beq.w rts */           \
    QV_ATL((B) + 10, P##_10) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 10, (T), TL); /*~ bmi.w rts */

// The first message (26 instructions): with the flag, then while running.
template <const first_msg& M>
uint32_t slave_timed_msg_first(uint32_t pc) {
    constexpr uint32_t E = M.entry;
    QV_BEGIN(qvs_rt, E)
    // step: shown with the flag, not counted
    QV_ATL(E, l0) qv_tst_at<uint16_t>(rt, FLASH_SHOWN);                               /*~ tst.w $107450 */
    QV_ATL(E + 6, l6) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 6, E + 62, l62_0);            /*~ beq.w running */
    SLAVE_MSG_PICTURE(E + 10, l10, M.picture)
    SLAVE_MSG_SHOW(E + 16, l16, M.text1, M.text2)
    // step: shown and counted while the countdown runs
    SLAVE_MSG_RUNNING(E + 62, l62, FIRST_LEFT, E + 150, l150)
    SLAVE_MSG_PICTURE(E + 76, l76, M.picture)
    SLAVE_MSG_SHOW(E + 82, l82, M.text1, M.text2)
    QV_ATL(E + 128, l128) qv_subi_at<uint16_t>(rt, 1, FIRST_LEFT);                    /*~ subq.w #1,$902880 */
    // step: the icon row's count cancels the countdown
    QV_ATL(E + 134, l134) qv_tst_at<uint16_t>(rt, ICON_COUNT);                        /*~ tst.w $901D10 */
    QV_ATL(E + 140, l140) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 140, E + 150, l150);      /*~ beq.w rts */
    QV_ATL(E + 144, l144) qv_clr_at<uint16_t>(rt, FIRST_LEFT);                        /*~ clr.w $902880 */
    QV_ATL(E + 150, l150) QV_RTS(E + 150);                                            // rts
    QV_END((slave_timed_msg_first<M>))
}

uint32_t slave_timed_msg_902882(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00EE8A)
    SLAVE_MSG_RUNNING(0x00EE8A, l8a, SECOND_LEFT, 0x00EED2, ld2)
    SLAVE_MSG_PICTURE(0x00EE98, l98, 0x00F034)
    SLAVE_MSG_SHOW(0x00EE9E, l9e, 0x00F04C, 0x00F068)
    QV_AT(0x00EECC) qv_subi_at<uint16_t>(rt, 1, SECOND_LEFT);                          /*~ subq.w #1,$902882 */
    QV_ATL(0x00EED2, ld2) QV_RTS(0x00EED2);                                            // rts
    QV_END(slave_timed_msg_902882)
}

uint32_t slave_timed_msg_902882_alt(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00EF6C)
    SLAVE_MSG_RUNNING(0x00EF6C, l6c, SECOND_LEFT, 0x00EFBA, lba)
    SLAVE_MSG_PICTURE(0x00EF7A, l7a, 0x00F034)
    QV_AT(0x00EF80) SET_A(1, A(1) + 12);                                               /*~ adda.l #12,a1 */
    SLAVE_MSG_SHOW(0x00EF86, l86, 0x00F05A, 0x00F07A)
    QV_AT(0x00EFB4) qv_subi_at<uint16_t>(rt, 1, SECOND_LEFT);                          /*~ subq.w #1,$902882 */
    QV_ATL(0x00EFBA, lba) QV_RTS(0x00EFBA);                                            // rts
    QV_END(slave_timed_msg_902882_alt)
}
#undef SLAVE_MSG_PICTURE
#undef SLAVE_MSG_SHOW
#undef SLAVE_MSG_RUNNING

namespace {
#define SLAVE_MSG_SHOW_CASES(B) (B), (B) + 6, (B) + 14, (B) + 24, (B) + 30, (B) + 40
#define SLAVE_MSG_FIRST_CASES(E)                                                                                \
    {(E), (E) + 6, (E) + 10, (E) + 14, SLAVE_MSG_SHOW_CASES((E) + 16), (E) + 62, (E) + 68, (E) + 72, (E) + 76, \
     (E) + 80, SLAVE_MSG_SHOW_CASES((E) + 82), (E) + 128, (E) + 134, (E) + 140, (E) + 144, (E) + 150}
const uint32_t msgs_cases[] = {0x00EDD4, 0x00EDDA, 0x00EDDE, 0x00EDE2, 0x00EDE6, 0x00EDE8, 0x00EDEC, 0x00EDF0};
const uint32_t first_a_cases[] = SLAVE_MSG_FIRST_CASES(0x00EDF2);
const uint32_t first_b_cases[] = SLAVE_MSG_FIRST_CASES(0x00EED4);
const uint32_t second_a_cases[] = {0x00EE8A, 0x00EE90, 0x00EE94, 0x00EE98, 0x00EE9C, SLAVE_MSG_SHOW_CASES(0x00EE9E),
                                   0x00EECC, 0x00EED2};
const uint32_t second_b_cases[] = {0x00EF6C, 0x00EF72, 0x00EF76, 0x00EF7A, 0x00EF7E, 0x00EF80,
                                   SLAVE_MSG_SHOW_CASES(0x00EF86), 0x00EFB4, 0x00EFBA};
#undef SLAVE_MSG_FIRST_CASES
#undef SLAVE_MSG_SHOW_CASES
}  // namespace

extern const qv_fn_desc slave_timed_messages_fns[] = {
    {"slave_timed_msgs", 0x00EDD4, 0x00EDF0, 8, slave_timed_msgs, msgs_cases, std::size(msgs_cases)},
    {"slave_timed_msg_902880", 0x00EDF2, 0x00EE88, 26, slave_timed_msg_first<first_a>, first_a_cases,
     std::size(first_a_cases)},
    {"slave_timed_msg_902882", 0x00EE8A, 0x00EED2, 13, slave_timed_msg_902882, second_a_cases,
     std::size(second_a_cases)},
    {"slave_timed_msg_902880_alt", 0x00EED4, 0x00EF6A, 26, slave_timed_msg_first<first_b>, first_b_cases,
     std::size(first_b_cases)},
    {"slave_timed_msg_902882_alt", 0x00EF6C, 0x00EFBA, 14, slave_timed_msg_902882_alt, second_b_cases,
     std::size(second_b_cases)},
};
extern const uint32_t slave_timed_messages_fns_n = std::size(slave_timed_messages_fns);
