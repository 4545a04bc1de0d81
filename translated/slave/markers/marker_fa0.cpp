// The timed marker of the master's record 0x900FA0 (only the first of the
// block's four: one pass): countdown 0 frees it, 8 and up arms it (shape
// 1042), below 8 the point is projected and drawn with the kind's attribute
// and size from the ROM table 0x16066, kinds 4 and 7 cancelling it; the shape
// steps on odd frames. Bracketed by two empty hooks.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/markers/lone_rts.h"
#include "translated/slave/markers/marker_place.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t PERSPECTIVE = 0x01C18A, ROTATE3 = 0x01AD16, FRAME_COUNT_LOW = 0x100007;
constexpr uint32_t BLOCK = 0x900FA0, KIND_TABLE = 0x016066;
constexpr uint32_t SCREEN_X = 0x10EB22, SCREEN_Y = 0x10EB24, ATTR = 0x10EB2A, SIZE = 0x10EB2C, VIEW = 0x10EB34,
                   HIDDEN = 0x10EB3A;
constexpr uint32_t CAM_X = 0x900808, CAM_Y = 0x90080A, CAM_Z = 0x90080C;
constexpr uint32_t REL_X = 0x107006, REL_Y = 0x107008, REL_Z = 0x10700A, ROT_X = 0x107040;

// The record's word at +d: d(a6,d6.w).
inline uint32_t rec(qv_cpu& c, int8_t d) { return qv_ea_idx(qv_a(c, 6), d, qv_d(c, 6), true); }

}  // namespace

uint32_t slave_marker_fa0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015EFC)
    QV_AT(0x015EFC) QV_JSR(0x015EFC, 0x015F00, 0x016132);                                   /*~ bsr.w $16132 */
    QV_AT(0x015F00) SET_A(6, BLOCK);                                                         /*~ lea $900FA0,a6 */
    QV_AT(0x015F06) SET_DW(6, qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,d6 */
    QV_AT(0x015F0A) SET_DW(7, qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,d7 */
    // step: the countdown: 0 frees the record
    QV_AT(0x015F0E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 6))));         /*~ move.w 6(a6,d6.w),d0 */
    QV_AT(0x015F12) QV_BCC(qv_cond(c, QV_CC_NE), 0x015F12, 0x015F1E);                        /*~ bne.w +armed */
    QV_AT(0x015F16) qv_clr_at<uint16_t>(rt, rec(c, 6));                                      /*~ clr.w 6(a6,d6.w) */
    QV_AT(0x015F1A) QV_GOTO(0x015F1A, 0x015F58);                                             /*~ bra.w +next */
    // step: 8 and up: armed, shape 1042
    QV_AT(0x015F1E) SET_DW(0, qv_sub<uint16_t>(c, 8, DW(0)));                                /*~ subi.w #8,d0 */
    QV_AT(0x015F22) QV_BCC(qv_cond(c, QV_CC_MI), 0x015F22, 0x015F34);                        /*~ bmi.w +show */
    QV_AT(0x015F26) qv_move_at<uint16_t>(rt, rec(c, 8), 1042);                               /*~ move.w #1042,8(a6,d6.w) */
    QV_AT(0x015F2C) qv_subi_at<uint16_t>(rt, 1, rec(c, 6));                                  /*~ subq.w #1,6(a6,d6.w) */
    QV_AT(0x015F30) QV_GOTO(0x015F30, 0x015F58);                                             /*~ bra.w +next */
    // step: showing: project; cancelled kinds stop here; drawn when on screen
    QV_AT(0x015F34) QV_JSR(0x015F34, 0x015F38, 0x015FC8);                                   /*~ bsr.w $15FC8 */
    QV_AT(0x015F38) qv_tst_at<uint16_t>(rt, HIDDEN);                                         /*~ tst.w $10EB3A */
    QV_AT(0x015F3E) QV_BCC(qv_cond(c, QV_CC_NE), 0x015F3E, 0x015F58);                        /*~ bne.w +next */
    QV_AT(0x015F42) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                                  /*~ cmpi.l #-1,d0 */
    QV_AT(0x015F48) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015F48, 0x015F50);                        /*~ beq.w +animate */
    QV_AT(0x015F4C) QV_JSR(0x015F4C, 0x015F50, 0x015F66);                                   /*~ bsr.w $15F66 */
    QV_AT(0x015F50) QV_JSR(0x015F50, 0x015F54, 0x015FB6);                                   /*~ bsr.w $15FB6 */
    QV_AT(0x015F54) qv_subi_at<uint16_t>(rt, 1, rec(c, 6));                                  /*~ subq.w #1,6(a6,d6.w) */
    // step: the next record (the loop runs once)
    QV_AT(0x015F58) SET_DW(6, qv_add<uint16_t>(c, 16, DW(6)));                               /*~ addi.w #16,d6 */
    QV_AT(0x015F5C) QV_DBCC(QV_CC_F, 7, 0x015F5C, 0x015F0E);                                 /*~ dbf d7,loop */
    QV_AT(0x015F60) QV_JSR(0x015F60, 0x015F64, 0x016156);                                   /*~ bsr.w $16156 */
    QV_AT(0x015F64) QV_RTS(0x015F64);                                                        // rts
    QV_END(slave_marker_fa0)
}

// The sprite (15): {shape +8, 0, x, y, size, size, attribute, 0}, linked.
uint32_t slave_marker_fa0_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015F66)
    QV_AT(0x015F66) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                      /*~ movea.l $109000,a0 */
    QV_AT(0x015F6C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, rec(c, 8)));        /*~ move.w 8(a6,d6.w),(a0)+ */
    QV_AT(0x015F70) qv_move_postinc<uint16_t>(rt, 0, 0);                                     /*~ move.w #0,(a0)+ */
    QV_AT(0x015F74) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SCREEN_X));        /*~ move.w $10EB22,(a0)+ */
    QV_AT(0x015F7A) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SCREEN_Y));        /*~ move.w $10EB24,(a0)+ */
    QV_AT(0x015F80) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SIZE));            /*~ move.w $10EB2C,(a0)+ */
    QV_AT(0x015F86) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SIZE));            /*~ move.w $10EB2C,(a0)+ */
    QV_AT(0x015F8C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ATTR));            /*~ move.w $10EB2A,(a0)+ */
    QV_AT(0x015F92) qv_move_postinc<uint16_t>(rt, 0, 0);                                     /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x015F96, lt)
    QV_AT(0x015FB4) QV_RTS(0x015FB4);                                                        // rts
    QV_END(slave_marker_fa0_sprite)
}

// The shape step (4): +8 of the record + 1 on odd frames.
uint32_t slave_marker_fa0_animate(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015FB6)
    QV_AT(0x015FB6) qv_btst_at(rt, 0, FRAME_COUNT_LOW);                                      /*~ btst #0,$100007 */
    QV_AT(0x015FBE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015FBE, 0x015FC6);                        /*~ beq.w +rts */
    QV_AT(0x015FC2) qv_addi_at<uint16_t>(rt, 1, rec(c, 8));                                  /*~ addq.w #1,8(a6,d6.w) */
    QV_AT(0x015FC6) QV_RTS(0x015FC6);                                                        // rts
    QV_END(slave_marker_fa0_animate)
}

// The projection (26): kinds 4 and 7 hide the marker (-1 to 0x10EB3A) and
// clear the countdown; else the kind's pair, the view point, the
// perspective of (x, y - 15, z) and, on screen, the place.
uint32_t slave_marker_fa0_project(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015FC8)
    QV_AT(0x015FC8) qv_clr_at<uint16_t>(rt, HIDDEN);                                         /*~ clr.w $10EB3A */
    QV_AT(0x015FCE) qv_cmpi_at<uint16_t>(rt, 4, rec(c, 10));                                 /*~ cmpi.w #4,10(a6,d6.w) */
    QV_AT(0x015FD4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015FD4, 0x016038);                        /*~ beq.w +hide */
    QV_AT(0x015FD8) qv_cmpi_at<uint16_t>(rt, 7, rec(c, 10));                                 /*~ cmpi.w #7,10(a6,d6.w) */
    QV_AT(0x015FDE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015FDE, 0x016038);                        /*~ beq.w +hide */
    QV_AT(0x015FE2) QV_JSR(0x015FE2, 0x015FE6, 0x016046);                                   /*~ bsr.w $16046 */
    QV_AT(0x015FE6) QV_JSR(0x015FE6, 0x015FEA, 0x0160C6);                                   /*~ bsr.w $160C6 */
    QV_AT(0x015FEA) SET_DW(0, qv_load_at<uint16_t>(rt, VIEW));                               /*~ move.w $10EB34,d0 */
    QV_AT(0x015FF0) SET_DW(1, qv_load_at<uint16_t>(rt, VIEW + 2));                           /*~ move.w $10EB36,d1 */
    QV_AT(0x015FF6) SET_DW(1, qv_sub<uint16_t>(c, 15, DW(1)));                               /*~ subi.w #15,d1 */
    QV_AT(0x015FFA) SET_DW(2, qv_load_at<uint16_t>(rt, VIEW + 4));                           /*~ move.w $10EB38,d2 */
    QV_AT(0x016000) QV_JSR(0x016000, 0x016006, PERSPECTIVE);                                 /*~ jsr $1C18A */
    QV_AT(0x016006) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                                  /*~ cmpi.l #-1,d0 */
    QV_AT(0x01600C) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x01600C, 0x016036, lp_38);                /*~ beq.w +rts */
    SLAVE_MARKER_PLACE(0x016010, lp, SCREEN_X, SCREEN_Y)
    // step: kinds 4 and 7
    QV_AT(0x016038) qv_move_at<uint16_t>(rt, HIDDEN, 0xFFFF);                                /*~ move.w #-1,$10EB3A */
    QV_AT(0x016040) qv_clr_at<uint16_t>(rt, rec(c, 6));                                      /*~ clr.w 6(a6,d6.w) */
    QV_AT(0x016044) QV_RTS(0x016044);                                                        // rts
    QV_END(slave_marker_fa0_project)
}

// The kind's pair (8): D0.w = 4 x kind, A0 = the table 0x16066; attribute
// and size from the pair at A0 + D0.w (a signed index).
uint32_t slave_marker_fa0_kind(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016046)
    QV_AT(0x016046) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 10))));        /*~ move.w 10(a6,d6.w),d0 */
    QV_AT(0x01604A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x01604C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x01604E) SET_A(0, KIND_TABLE);                                                    /*~ lea $16066(pc),a0 */
    QV_AT(0x016052)                                                                          /*~ nop */
    QV_AT(0x016054) qv_wr<uint16_t>(rt, ATTR, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
    /*~ move.w 0(a0,d0.w),$10EB2A */
    QV_AT(0x01605C) qv_wr<uint16_t>(rt, SIZE, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
    /*~ move.w 2(a0,d0.w),$10EB2C */
    QV_AT(0x016064) QV_RTS(0x016064);                                                        // rts
    QV_END(slave_marker_fa0_kind)
}

// The point's view position (20): 0x107006 = 2 (x - camera x), 0x107008 = y
// - (-camera y), then + 50, 0x10700A = 2 (z - camera z), then negated;
// rotated; 0x10EB34-0x10EB38 = the rotated words.
uint32_t slave_view_point_fa0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0160C6)
    QV_AT(0x0160C6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 0))));         /*~ move.w 0(a6,d6.w),d0 */
    QV_AT(0x0160CA) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0)));       /*~ sub.w $900808,d0 */
    QV_AT(0x0160D0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x0160D2) qv_wr<uint16_t>(rt, REL_X, qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,$107006 */
    QV_AT(0x0160D8) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_Y));                              /*~ move.w $90080A,d1 */
    QV_AT(0x0160DE) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                   /*~ neg.w d1 */
    QV_AT(0x0160E0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 2))));         /*~ move.w 2(a6,d6.w),d0 */
    QV_AT(0x0160E4) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));                            /*~ sub.w d1,d0 */
    QV_AT(0x0160E6) qv_wr<uint16_t>(rt, REL_Y, qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,$107008 */
    QV_AT(0x0160EC) qv_addi_at<uint16_t>(rt, 50, REL_Y);                                     /*~ addi.w #50,$107008 */
    QV_AT(0x0160F4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 4))));         /*~ move.w 4(a6,d6.w),d0 */
    QV_AT(0x0160F8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(0)));       /*~ sub.w $90080C,d0 */
    QV_AT(0x0160FE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x016100) qv_wr<uint16_t>(rt, REL_Z, qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,$10700A */
    QV_AT(0x016106) qv_neg_at<uint16_t>(rt, REL_Z);                                          /*~ neg.w $10700A */
    QV_AT(0x01610C) QV_JSR(0x01610C, 0x016112, ROTATE3);                                     /*~ jsr $1AD16 */
    QV_AT(0x016112) qv_copy_at<uint16_t>(rt, ROT_X, VIEW);                                   /*~ move.w $107040,$10EB34 */
    QV_AT(0x01611C) qv_copy_at<uint16_t>(rt, ROT_X + 2, VIEW + 2);                           /*~ move.w $107042,$10EB36 */
    QV_AT(0x016126) qv_copy_at<uint16_t>(rt, ROT_X + 4, VIEW + 4);                           /*~ move.w $107044,$10EB38 */
    QV_AT(0x016130) QV_RTS(0x016130);                                                        // rts
    QV_END(slave_view_point_fa0)
}

namespace {

const uint32_t main_cases[] = {0x015EFC, 0x015F00, 0x015F06, 0x015F0A, 0x015F0E, 0x015F12, 0x015F16,
                               0x015F1A, 0x015F1E, 0x015F22, 0x015F26, 0x015F2C, 0x015F30, 0x015F34,
                               0x015F38, 0x015F3E, 0x015F42, 0x015F48, 0x015F4C, 0x015F50, 0x015F54,
                               0x015F58, 0x015F5C, 0x015F60, 0x015F64};
const uint32_t sprite_cases[] = {0x015F66, 0x015F6C, 0x015F70, 0x015F74, 0x015F7A, 0x015F80, 0x015F86, 0x015F8C,
                                 0x015F92, 0x015F96, 0x015F9C, 0x015FA2, 0x015FA8, 0x015FAE, 0x015FB4};
const uint32_t animate_cases[] = {0x015FB6, 0x015FBE, 0x015FC2, 0x015FC6};
const uint32_t project_cases[] = {0x015FC8, 0x015FCE, 0x015FD4, 0x015FD8, 0x015FDE, 0x015FE2, 0x015FE6,
                                  0x015FEA, 0x015FF0, 0x015FF6, 0x015FFA, 0x016000, 0x016006, 0x01600C,
                                  0x016010, 0x016014, 0x016016, 0x016018, 0x01601A, 0x016020, 0x016026,
                                  0x01602E, 0x016036, 0x016038, 0x016040, 0x016044};
const uint32_t kind_cases[] = {0x016046, 0x01604A, 0x01604C, 0x01604E, 0x016052, 0x016054, 0x01605C, 0x016064};
const uint32_t view_cases[] = {0x0160C6, 0x0160CA, 0x0160D0, 0x0160D2, 0x0160D8, 0x0160DE, 0x0160E0,
                               0x0160E4, 0x0160E6, 0x0160EC, 0x0160F4, 0x0160F8, 0x0160FE, 0x016100,
                               0x016106, 0x01610C, 0x016112, 0x01611C, 0x016126, 0x016130};

#define FA0_FN(NAME, ENTRY, LAST, N, FN, CASES) {NAME, ENTRY, LAST, N, FN, CASES, std::size(CASES)}

}  // namespace

extern const qv_fn_desc slave_marker_fa0_fns[] = {
    FA0_FN("slave_marker_fa0", 0x015EFC, 0x015F64, 25, slave_marker_fa0, main_cases),
    FA0_FN("slave_marker_fa0_sprite", 0x015F66, 0x015FB4, 15, slave_marker_fa0_sprite, sprite_cases),
    FA0_FN("slave_marker_fa0_animate", 0x015FB6, 0x015FC6, 4, slave_marker_fa0_animate, animate_cases),
    FA0_FN("slave_marker_fa0_project", 0x015FC8, 0x016044, 26, slave_marker_fa0_project, project_cases),
    FA0_FN("slave_marker_fa0_kind", 0x016046, 0x016064, 8, slave_marker_fa0_kind, kind_cases),
    FA0_FN("slave_view_point_fa0", 0x0160C6, 0x016130, 20, slave_view_point_fa0, view_cases),
    SLAVE_LONE_RTS_DESC("slave_rts_16132", 0x016132),
    SLAVE_LONE_RTS_DESC("slave_rts_16156", 0x016156),
};
extern const uint32_t slave_marker_fa0_fns_n = std::size(slave_marker_fa0_fns);
