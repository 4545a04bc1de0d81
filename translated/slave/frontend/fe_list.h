// Shared instruction sequences of the front-end elements that write their
// sprite entries straight into the sprite list (entry pointer 0x109000, link
// pointer 0x109004, count 0x109008). Used inside lifted functions (QV_BEGIN
// scope); every case takes a label made from the prefix P.
#pragma once
#include "cpu68k/qv_kit.h"

constexpr uint32_t slave_list_entry = 0x109000, slave_list_link = 0x109004, slave_list_count = 0x109008;

// A word through (a0)+.
#define SLAVE_PUT(V)                                          \
    qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, (V))); \
    SET_A(0, A(0) + 2)

// The entry pointer back from A0, the link word and its pointer through A0,
// the count + 1: five instructions from Q.
#define SLAVE_LIST_UPDATE(Q, P)                                                                                    \
    QV_ATL(Q + 0x00, P##00) qv_wr<uint32_t>(rt, slave_list_entry, qv_move<uint32_t>(c, A(0))); /*~ move.l a0,$109000.l */  \
    QV_ATL(Q + 0x06, P##06) SET_A(0, qv_rd<uint32_t>(rt, slave_list_link));                    /*~ movea.l $109004.l,a0 */ \
    QV_ATL(Q + 0x0C, P##0c) qv_wr<uint16_t>(rt, A(0), qv_load_at<uint16_t>(rt, slave_list_count));                        \
                            SET_A(0, A(0) + 2);                                       /*~ move.w $109008.l,(a0)+ */        \
    QV_ATL(Q + 0x12, P##12) qv_wr<uint32_t>(rt, slave_list_link, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109004.l */  \
    QV_ATL(Q + 0x18, P##18) qv_addi_at<uint16_t>(rt, 1, slave_list_count);                     /*~ addq.w #1,$109008.l */
