// Bodies shared by the test-page files: the lone rts routines and the
// dual-port mailbox request that several pages post.
#pragma once
#include <array>
#include <cstdint>

#include "cpu68k/qv_kit.h"

// A routine that is one rts (a table entry that names it does nothing).
template <uint32_t A>
uint32_t master_test_lone_rts(uint32_t pc) {
    QV_BEGIN(qvm_rt, A)
    QV_ATL(A, l0) QV_RTS(A);   // rts
    QV_END((master_test_lone_rts<A>))
}
template <uint32_t A> inline constexpr uint32_t master_test_lone_rts_cases[] = {A};
#define MASTER_TEST_LONE_RTS(name, a) \
    {name, a, a, 1, master_test_lone_rts<a>, master_test_lone_rts_cases<a>, 1}

// The mailbox request with parameter P: the four parameter words, then the
// command word 2 only while the command byte 0xA00091 reads 0.
struct master_mailbox_desc {
    uint32_t entry;
    uint16_t param;   // the word for 0xA00094
};
template <const master_mailbox_desc& M>
uint32_t master_mailbox_post(uint32_t pc) {
    constexpr uint32_t e = M.entry;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) qv_move_at<uint16_t>(rt, 0xA00096, 0);                   // move.w  #0,$A00096.l
    QV_ATL(e + 0x08, l08) qv_move_at<uint16_t>(rt, 0xA00098, 8);                   // move.w  #8,$A00098.l
    QV_ATL(e + 0x10, l10) qv_move_at<uint16_t>(rt, 0xA00092, 0);                   // move.w  #0,$A00092.l
    QV_ATL(e + 0x18, l18) qv_move_at<uint16_t>(rt, 0xA00094, M.param);             // move.w  #P,$A00094.l
    QV_ATL(e + 0x20, l20) qv_tst_at<uint8_t>(rt, 0xA00091);                        // tst.b   $A00091.l
    QV_ATL(e + 0x26, l26) QV_BCCL(qv_cond(c, QV_CC_NE), e + 0x26, e + 0x32, l32);  // bne.w   e+$32
    QV_ATL(e + 0x2A, l2a) qv_move_at<uint16_t>(rt, 0xA00090, 2);                   // move.w  #2,$A00090.l
    QV_ATL(e + 0x32, l32) QV_RTS(e + 0x32);                                        // rts
    QV_END((master_mailbox_post<M>))
}
template <const master_mailbox_desc& M>
inline constexpr uint32_t master_mailbox_post_cases[] = {M.entry,        M.entry + 0x08, M.entry + 0x10,
                                                         M.entry + 0x18, M.entry + 0x20, M.entry + 0x26,
                                                         M.entry + 0x2A, M.entry + 0x32};
#define MASTER_MAILBOX_POST(name, d)                                                            \
    {name, d.entry, d.entry + 0x32, 8, master_mailbox_post<d>, master_mailbox_post_cases<d>, 8}

// Next line: add 1, compare with `count`, back to 0 when not below.
struct master_line_next_desc {
    uint32_t entry, line;
    uint16_t count;
};
template <const master_line_next_desc& P>
uint32_t master_test_line_next(uint32_t pc) {
    constexpr uint32_t e = P.entry;
    QV_BEGIN(qvm_rt, e)
    QV_ATL(e + 0x00, l00) qv_addi_at<uint16_t>(rt, 1, P.line);                    // addq.w  #1,line
    QV_ATL(e + 0x06, l06) qv_cmpi_at<uint16_t>(rt, P.count, P.line);              // cmpi.w  #count,line
    QV_ATL(e + 0x0E, l0e) QV_BCCL(qv_cond(c, QV_CC_MI), e + 0x0E, e + 0x1A, l1a); // bmi.w   e+$1A
    QV_ATL(e + 0x12, l12) qv_move_at<uint16_t>(rt, P.line, 0);                    // move.w  #0,line
    QV_ATL(e + 0x1A, l1a) QV_RTS(e + 0x1A);                                       // rts
    QV_END((master_test_line_next<P>))
}
template <const master_line_next_desc& P>
inline constexpr uint32_t master_line_next_cases[] = {P.entry, P.entry + 0x06, P.entry + 0x0E, P.entry + 0x12,
                                               P.entry + 0x1A};

