// The marker and the panel sprite of the carousel's current entry (word
// 0x90200C, used whole as an index x 4, unbounded): a 32 x 32 marker (shape
// 922) at the entry's {x, y} of ROM 0x6D3C moved by (8, 64), blinking with
// bit 3 of the frame count while word 0x902002 is set; and an 80 x 80 sprite
// whose shape and x come from ROM 0x6DB2, at y 176. Both write their entry
// straight into the sprite list. The marker's function starts with three
// table words run as the ROM's instructions.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t list_entry = 0x109000, list_link = 0x109004, list_count = 0x109008;
constexpr uint32_t current = 0x90200C, blink = 0x902002, frame_low = 0x100007;

// The entry pointer back, the link word, the count; rts. From Q.
#define SLAVE_LIST_UPDATE(Q)                                                                                 \
    QV_ATL(Q + 0x00, lu00) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(0)));   /*~ move.l a0,$109000.l */  \
    QV_ATL(Q + 0x06, lu06) SET_A(0, qv_rd<uint32_t>(rt, list_link));                      /*~ movea.l $109004.l,a0 */ \
    QV_ATL(Q + 0x0C, lu0c) qv_wr<uint16_t>(rt, A(0), qv_load_at<uint16_t>(rt, list_count));                       \
                    SET_A(0, A(0) + 2);                                   /*~ move.w $109008.l,(a0)+ */        \
    QV_ATL(Q + 0x12, lu12) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(0)));    /*~ move.l a0,$109004.l */  \
    QV_ATL(Q + 0x18, lu18) qv_addi_at<uint16_t>(rt, 1, list_count);                       /*~ addq.w #1,$109008.l */  \
    QV_ATL(Q + 0x1E, lu1e) QV_RTS(Q + 0x1E);                                              /* rts */

uint32_t slave_marker_90200c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006CBA)
    QV_ROM_AT(0x006CBA)
    QV_ROM_AT(0x006CBE)
    QV_ROM_AT(0x006CC2)
    // step: the blink
    QV_AT(0x006CC6) qv_tst_at<uint16_t>(rt, blink);                                      //~ tst.w $902002.l
    QV_AT(0x006CCC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x006CCC, 0x006CDC);                    //~ beq.w $6CDC
    QV_AT(0x006CD0) qv_btst_at(rt, 3, frame_low);                                        //~ btst #3,$100007.l
    QV_AT(0x006CD8) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x006CD8, 0x006D3A, lu1e);                //~ beq.w $6D3A
    // step: the entry at the table's {x, y}
    QV_AT(0x006CDC) SET_DW(0, qv_load_at<uint16_t>(rt, current));                        //~ move.w $90200C.l,d0
    QV_AT(0x006CE2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        //~ add.w d0,d0
    QV_AT(0x006CE4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        //~ add.w d0,d0
    QV_AT(0x006CE6) SET_A(6, 0x006D3C);                                                  // lea $6D3C.w,a6
    QV_AT(0x006CEA)                                                                      // nop
    QV_AT(0x006CEC) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                           //~ movea.l $109000.l,a0
    QV_AT(0x006CF2) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 922)); SET_A(0, A(0) + 2);   //~ move.w #922,(a0)+
    QV_AT(0x006CF6) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);     //~ move.w #0,(a0)+
    QV_AT(0x006CFA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(0), true))));
                                                                                         //~ move.w 0(a6,d0.w),d1
    QV_AT(0x006CFE) SET_DW(1, qv_add<uint16_t>(c, 8, DW(1)));                            //~ addq.w #8,d1
    QV_AT(0x006D00) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(1))); SET_A(0, A(0) + 2); //~ move.w d1,(a0)+
    QV_AT(0x006D02) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(0), true))));
                                                                                         //~ move.w 2(a6,d0.w),d1
    QV_AT(0x006D06) SET_DW(1, qv_add<uint16_t>(c, 64, DW(1)));                           //~ addi.w #64,d1
    QV_AT(0x006D0A) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(1))); SET_A(0, A(0) + 2); //~ move.w d1,(a0)+
    QV_AT(0x006D0C) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 32)); SET_A(0, A(0) + 2);    //~ move.w #32,(a0)+
    QV_AT(0x006D10) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 32)); SET_A(0, A(0) + 2);    //~ move.w #32,(a0)+
    QV_AT(0x006D14) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 47)); SET_A(0, A(0) + 2);    //~ move.w #47,(a0)+
    QV_AT(0x006D18) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);     //~ move.w #0,(a0)+
    SLAVE_LIST_UPDATE(0x006D1C)
    QV_END(slave_marker_90200c)
}

uint32_t slave_option_90200c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x006D5C)
    QV_AT(0x006D5C) SET_DW(0, qv_load_at<uint16_t>(rt, current));                        //~ move.w $90200C.l,d0
    QV_AT(0x006D62) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        //~ add.w d0,d0
    QV_AT(0x006D64) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        //~ add.w d0,d0
    QV_AT(0x006D66) SET_A(6, 0x006DB2);                                                  // lea $6DB2.w,a6
    QV_AT(0x006D6A)                                                                      // nop
    QV_AT(0x006D6C) SET_A(0, qv_rd<uint32_t>(rt, list_entry));                           //~ movea.l $109000.l,a0
    QV_AT(0x006D72) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(0), true))));
                    SET_A(0, A(0) + 2);                                                  //~ move.w 0(a6,d0.w),(a0)+
    QV_AT(0x006D76) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);     //~ move.w #0,(a0)+
    QV_AT(0x006D7A) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(0), true))));
                    SET_A(0, A(0) + 2);                                                  //~ move.w 2(a6,d0.w),(a0)+
    QV_AT(0x006D7E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 176)); SET_A(0, A(0) + 2);   //~ move.w #176,(a0)+
    QV_AT(0x006D82) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 80)); SET_A(0, A(0) + 2);    //~ move.w #80,(a0)+
    QV_AT(0x006D86) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 80)); SET_A(0, A(0) + 2);    //~ move.w #80,(a0)+
    QV_AT(0x006D8A) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 44)); SET_A(0, A(0) + 2);    //~ move.w #44,(a0)+
    QV_AT(0x006D8E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);     //~ move.w #0,(a0)+
    SLAVE_LIST_UPDATE(0x006D92)
    QV_END(slave_option_90200c)
}
#undef SLAVE_LIST_UPDATE

const uint32_t slave_marker_90200c_cases[] = {
    0x006CBA, 0x006CBE, 0x006CC2, 0x006CC6, 0x006CCC, 0x006CD0, 0x006CD8, 0x006CDC, 0x006CE2, 0x006CE4, 0x006CE6,
    0x006CEA, 0x006CEC, 0x006CF2, 0x006CF6, 0x006CFA, 0x006CFE, 0x006D00, 0x006D02, 0x006D06, 0x006D0A, 0x006D0C,
    0x006D10, 0x006D14, 0x006D18, 0x006D1C, 0x006D22, 0x006D28, 0x006D2E, 0x006D34, 0x006D3A};
const uint32_t slave_option_90200c_cases[] = {0x006D5C, 0x006D62, 0x006D64, 0x006D66, 0x006D6A, 0x006D6C, 0x006D72,
                                              0x006D76, 0x006D7A, 0x006D7E, 0x006D82, 0x006D86, 0x006D8A, 0x006D8E,
                                              0x006D92, 0x006D98, 0x006D9E, 0x006DA4, 0x006DAA, 0x006DB0};

}  // namespace

extern const qv_fn_desc slave_fe_marker_fns[] = {
    {"slave_marker_90200c", 0x006CBA, 0x006D3A, 31, slave_marker_90200c, slave_marker_90200c_cases,
     std::size(slave_marker_90200c_cases)},
    {"slave_option_90200c", 0x006D5C, 0x006DB0, 20, slave_option_90200c, slave_option_90200c_cases,
     std::size(slave_option_90200c_cases)},
};
extern const uint32_t slave_fe_marker_fns_n = std::size(slave_fe_marker_fns);
