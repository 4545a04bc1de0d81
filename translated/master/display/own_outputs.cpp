// The own vehicle's output and the object block it is drawn from.
//
// master_view_own_vehicle (0x02BF90) clears the object mode word 0x10160E,
// then (second entry 0x02BF98, where the three mode front ends
// master_controls_clear/_b/_c join it with their own mode) places the vehicle
// relative to the camera in the object block (master_obj_offsets), masks the
// shared vehicle type word 0x900210 to 0-7 in place and calls the model
// routine that the ROM table master_own_view_table (0x02C036) names for it;
// on the hidden frames of a blink (work word 0x100960 set, frame word bit 2
// set) the model is skipped. master_blink_offsets and its three markers
// follow every time.
//
// master_view_object and master_view_object_anim append the object block as
// one type-1 entry (nothing while the shared view-toggle word 0x901F08 is 0);
// master_publish_view_rot writes the own vehicle's three angles as word
// pairs for the slave's matrix builder.
//
// The two ROM tables among these routines (0x02C036-0x02C04A, run on into
// master_view_object, and 0x02C15A-0x02C19A) are rows of the executor.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/display/entry_parts.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t LIST_PTR = 0x100824, LOOKUP_LONG = 0x02A220;
constexpr uint32_t MODE = 0x10160E, TOGGLE = 0x901F08, ARENA = 0x900210;
constexpr uint32_t OWN_VEHICLE_BODY = 0x02BF98, OBJ_OFFSETS = 0x02BFE0, BLINK_OFFSETS = 0x02C210;
constexpr uint32_t EMPTY_A = 0x02C354, EMPTY_B = 0x02C378, VIEW_MARKER = 0x02C2F8;
constexpr uint32_t OWN_VIEW_TABLE = 0x02C036, ANIM_TABLE = 0x02C15A;
constexpr uint32_t CAM_X = 0x100B06, CAM_Y = 0x100B08, CAM_Z = 0x100B0A;
constexpr uint32_t VEH_X = 0x100100, VEH_Z = 0x100102, VEH_H = 0x100104;
constexpr uint32_t MARK_SPIN = 0x10D284, MARK_MODEL = 0x10D288, MARK_Y = 0x10D28A, MARK_Z = 0x10D28C;

// ---- mode front ends of the own-vehicle output ----
// Each writes its mode word, clears its words in its order, and (member b)
// writes 0xFFFF to 0x101620 or (member c) 76 to the six cursor words, then
// goes on at 0x02BF98 in master_view_own_vehicle. Their lengths differ, so
// each is written out; one clear is
#define QV_CLEAR_AT(AT, ADDR) QV_AT(AT) qv_clr_at<uint16_t>(rt, ADDR); /*~ clr.w ADDR */
#define QV_CURSOR_AT(AT, ADDR) QV_AT(AT) qv_move_at<uint16_t>(rt, ADDR, 76); /*~ move.w #76,ADDR */

uint32_t master_controls_clear_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BE86)
    QV_AT(0x02BE86) qv_move_at<uint16_t>(rt, MODE, 3);                               /*~ move.w #3,$10160E */
    // step: controls, counters and the eight pose words
    QV_CLEAR_AT(0x02BE8E, 0x100AC0) QV_CLEAR_AT(0x02BE94, 0x100AC4) QV_CLEAR_AT(0x02BE9A, 0x100AB2)
    QV_CLEAR_AT(0x02BEA0, 0x100AB6) QV_CLEAR_AT(0x02BEA6, 0x100AB0) QV_CLEAR_AT(0x02BEAC, 0x100AB4)
    QV_CLEAR_AT(0x02BEB2, 0x101670) QV_CLEAR_AT(0x02BEB8, 0x101672) QV_CLEAR_AT(0x02BEBE, 0x101658)
    QV_CLEAR_AT(0x02BEC4, 0x10165A) QV_CLEAR_AT(0x02BECA, 0x101650) QV_CLEAR_AT(0x02BED0, 0x101652)
    QV_CLEAR_AT(0x02BED6, 0x10165C) QV_CLEAR_AT(0x02BEDC, 0x10165E) QV_CLEAR_AT(0x02BEE2, 0x101654)
    QV_CLEAR_AT(0x02BEE8, 0x101656)
    // step: the six cursor words
    QV_CURSOR_AT(0x02BEEE, 0x100AD0) QV_CURSOR_AT(0x02BEF6, 0x100AD2) QV_CURSOR_AT(0x02BEFE, 0x100AD4)
    QV_CURSOR_AT(0x02BF06, 0x100AD6) QV_CURSOR_AT(0x02BF0E, 0x100AD8) QV_CURSOR_AT(0x02BF16, 0x100ADA)
    QV_AT(0x02BF1E) QV_JMP(0x02BF1E, OWN_VEHICLE_BODY);                              /*~ bra.w $02BF98 */
    QV_END(master_controls_clear_c)
}
const uint32_t clear_c_cases[] = {0x02BE86, 0x02BE8E, 0x02BE94, 0x02BE9A, 0x02BEA0, 0x02BEA6, 0x02BEAC, 0x02BEB2,
                                  0x02BEB8, 0x02BEBE, 0x02BEC4, 0x02BECA, 0x02BED0, 0x02BED6, 0x02BEDC, 0x02BEE2,
                                  0x02BEE8, 0x02BEEE, 0x02BEF6, 0x02BEFE, 0x02BF06, 0x02BF0E, 0x02BF16, 0x02BF1E};

uint32_t master_controls_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BF22)
    QV_AT(0x02BF22) qv_move_at<uint16_t>(rt, MODE, 2);                               /*~ move.w #2,$10160E */
    QV_CLEAR_AT(0x02BF2A, 0x100AC0) QV_CLEAR_AT(0x02BF30, 0x100AC4) QV_CLEAR_AT(0x02BF36, 0x100AB2)
    QV_CLEAR_AT(0x02BF3C, 0x100AB6) QV_CLEAR_AT(0x02BF42, 0x100AB0) QV_CLEAR_AT(0x02BF48, 0x100AB4)
    QV_CLEAR_AT(0x02BF4E, 0x101670) QV_CLEAR_AT(0x02BF54, 0x101672)
    QV_AT(0x02BF5A) QV_JMP(0x02BF5A, OWN_VEHICLE_BODY);                              /*~ bra.w $02BF98 */
    QV_END(master_controls_clear)
}
const uint32_t clear_a_cases[] = {0x02BF22, 0x02BF2A, 0x02BF30, 0x02BF36, 0x02BF3C,
                                  0x02BF42, 0x02BF48, 0x02BF4E, 0x02BF54, 0x02BF5A};

uint32_t master_controls_clear_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BF5E)
    QV_AT(0x02BF5E) qv_move_at<uint16_t>(rt, MODE, 1);                               /*~ move.w #1,$10160E */
    QV_CLEAR_AT(0x02BF66, 0x100A18) QV_CLEAR_AT(0x02BF6C, 0x101690) QV_CLEAR_AT(0x02BF72, 0x101692)
    QV_CLEAR_AT(0x02BF78, 0x101670) QV_CLEAR_AT(0x02BF7E, 0x101672)
    QV_AT(0x02BF84) qv_move_at<uint16_t>(rt, 0x101620, 0xFFFF);                      /*~ move.w #$FFFF,$101620 */
    QV_AT(0x02BF8C) QV_JMP(0x02BF8C, OWN_VEHICLE_BODY);                              /*~ bra.w $02BF98 */
    QV_END(master_controls_clear_b)
}
const uint32_t clear_b_cases[] = {0x02BF5E, 0x02BF66, 0x02BF6C, 0x02BF72, 0x02BF78, 0x02BF7E, 0x02BF84, 0x02BF8C};
#undef QV_CLEAR_AT
#undef QV_CURSOR_AT

// ---- the own vehicle ----
uint32_t master_view_own_vehicle(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BF90)
    QV_AT(0x02BF90) qv_move_at<uint16_t>(rt, MODE, 0);                               /*~ move.w #0,$10160E */
    // step: (second entry) the empty call, then the blink's hidden frames
    QV_AT(0x02BF98) QV_JSR(0x02BF98, 0x02BF9C, EMPTY_A);                             /*~ bsr.w $02C354 */
    QV_AT(0x02BF9C) qv_tst_at<uint16_t>(rt, 0x100960);                               /*~ tst.w $100960 */
    QV_AT(0x02BFA2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02BFA2, 0x02BFB4);                /*~ beq.w $02BFB4 */
    QV_AT(0x02BFA6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100806));                   /*~ move.w $100806,d0 */
    QV_AT(0x02BFAC) qv_btst<uint32_t>(c, D(0), 2);                                   /*~ btst #2,d0 */
    QV_AT(0x02BFB0) QV_BCC(qv_cond(c, QV_CC_NE), 0x02BFB0, 0x02BFD6);                /*~ bne.w $02BFD6 */
    // step: the vehicle in the object block, then the model routine of its type
    QV_AT(0x02BFB4) QV_JSR(0x02BFB4, 0x02BFB8, OBJ_OFFSETS);                         /*~ bsr.w $02BFE0 */
    QV_AT(0x02BFB8) qv_andi_at<uint16_t>(rt, 7, ARENA);                              /*~ andi.w #7,$900210 */
    QV_AT(0x02BFC0) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA));                      /*~ move.w $900210,d0 */
    QV_AT(0x02BFC6) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x02BFC8) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                        /*~ lsl.w #1,d0 */
    QV_AT(0x02BFCA) SET_A(0, OWN_VIEW_TABLE);                                        /*~ lea $02C036(pc),a0 */
    QV_AT(0x02BFCE) {}                                                               /*~ nop */
    QV_AT(0x02BFD0) SET_A(0, qv_table_long(rt, A(0), D(0)));                         /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02BFD4) QV_JSR_IND(0x02BFD4, 0x02BFD6, A(0));                            // jsr (a0)
    // step: markers and the second empty call
    QV_AT(0x02BFD6) QV_JSR(0x02BFD6, 0x02BFDA, BLINK_OFFSETS);                       /*~ bsr.w $02C210 */
    QV_AT(0x02BFDA) QV_JSR(0x02BFDA, 0x02BFDE, EMPTY_B);                             /*~ bsr.w $02C378 */
    QV_AT(0x02BFDE) QV_RTS(0x02BFDE);                                                // rts
    QV_END(master_view_own_vehicle)
}
const uint32_t own_vehicle_cases[] = {0x02BF90, 0x02BF98, 0x02BF9C, 0x02BFA2, 0x02BFA6, 0x02BFAC, 0x02BFB0, 0x02BFB4,
                                      0x02BFB8, 0x02BFC0, 0x02BFC6, 0x02BFC8, 0x02BFCA, 0x02BFCE, 0x02BFD0,
                                      0x02BFD4, 0x02BFD6, 0x02BFDA, 0x02BFDE};

uint32_t master_obj_offsets(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BFE0)
    // step: x, doubled in 32 bits from the zero-extended words
    QV_AT(0x02BFE0) SET_D(0, qv_moveq(c, 0));                                        /*~ moveq #0,d0 */
    QV_AT(0x02BFE2) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_X));                      /*~ move.w $100100,d0 */
    QV_AT(0x02BFE8) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                       /*~ add.l d0,d0 */
    QV_AT(0x02BFEA) SET_D(1, qv_moveq(c, 0));                                        /*~ moveq #0,d1 */
    QV_AT(0x02BFEC) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_X));                      /*~ move.w $100B06,d1 */
    QV_AT(0x02BFF2) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                       /*~ add.l d1,d1 */
    QV_AT(0x02BFF4) SET_D(0, qv_sub<uint32_t>(c, D(1), D(0)));                       /*~ sub.l d1,d0 */
    QV_AT(0x02BFF6) qv_wr<uint16_t>(rt, 0x101610, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$101610 */
    // step: y = camera y - height - 45
    QV_AT(0x02BFFC) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_H));                      /*~ move.w $100104,d0 */
    QV_AT(0x02C002) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x02C004) SET_DW(0, qv_sub<uint16_t>(c, 75, DW(0)));                       /*~ subi.w #75,d0 */
    QV_AT(0x02C008) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(0)));  /*~ add.w $100B08,d0 */
    QV_AT(0x02C00E) SET_DW(0, qv_add<uint16_t>(c, 30, DW(0)));                       /*~ addi.w #30,d0 */
    QV_AT(0x02C012) qv_wr<uint16_t>(rt, 0x101612, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$101612 */
    // step: z = 2 x camera z - 2 x z
    QV_AT(0x02C018) SET_D(0, qv_moveq(c, 0));                                        /*~ moveq #0,d0 */
    QV_AT(0x02C01A) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_Z));                      /*~ move.w $100102,d0 */
    QV_AT(0x02C020) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                       /*~ add.l d0,d0 */
    QV_AT(0x02C022) SET_D(1, qv_moveq(c, 0));                                        /*~ moveq #0,d1 */
    QV_AT(0x02C024) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_Z));                      /*~ move.w $100B0A,d1 */
    QV_AT(0x02C02A) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                       /*~ add.l d1,d1 */
    QV_AT(0x02C02C) SET_D(1, qv_sub<uint32_t>(c, D(0), D(1)));                       /*~ sub.l d0,d1 */
    QV_AT(0x02C02E) qv_wr<uint16_t>(rt, 0x101614, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$101614 */
    QV_AT(0x02C034) QV_RTS(0x02C034);                                                // rts
    QV_END(master_obj_offsets)
}
const uint32_t obj_offsets_cases[] = {0x02BFE0, 0x02BFE2, 0x02BFE8, 0x02BFEA, 0x02BFEC, 0x02BFF2, 0x02BFF4, 0x02BFF6,
                                      0x02BFFC, 0x02C002, 0x02C004, 0x02C008, 0x02C00E, 0x02C012, 0x02C018, 0x02C01A,
                                      0x02C020, 0x02C022, 0x02C024, 0x02C02A, 0x02C02C, 0x02C02E, 0x02C034};

// ---- object block entries ----

uint32_t master_view_object(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C04E)
    QV_AT(0x02C04E) qv_tst_at<uint16_t>(rt, TOGGLE);                                 /*~ tst.w $901F08 */
    QV_AT(0x02C054) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02C054, 0x02C0B8);                /*~ beq.w $02C0B8 */
    QV_AT(0x02C058) SET_A(1, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a1 */
    // step: the entry: type, model, 0, the block's position unchanged
    QV_AT(0x02C05E) QV_LIST_ROOM(1, master_list_room::ENTRY_13, 0x02C0AE)
                    qv_move_postinc<uint16_t>(rt, 1, 1);                             /*~ move.w #1,(a1)+ */
    QV_AT(0x02C062) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, 0x10160C)); /*~ move.w $10160C,(a1)+ */
    QV_AT(0x02C068) qv_move_postinc<uint16_t>(rt, 1, 0);                             /*~ move.w #0,(a1)+ */
    QV_AT(0x02C06C) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, 0x101600)); /*~ move.w $101600,(a1)+ */
    QV_AT(0x02C072) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, 0x101602)); /*~ move.w $101602,(a1)+ */
    QV_AT(0x02C078) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, 0x101604)); /*~ move.w $101604,(a1)+ */
    // step: the three rotation longs
    QV_AT(0x02C07E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101606));                   /*~ move.w $101606,d0 */
    QV_LOOKUP_STORE(0x02C084, 0x02C08A, 1)
    QV_AT(0x02C08C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101608));                   /*~ move.w $101608,d0 */
    QV_AT(0x02C092) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_LOOKUP_STORE(0x02C094, 0x02C09A, 1)
    QV_AT(0x02C09C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10160A));                   /*~ move.w $10160A,d0 */
    QV_LOOKUP_STORE(0x02C0A2, 0x02C0A8, 1)
    QV_AT(0x02C0AA) qv_move_postinc<uint16_t>(rt, 1, 4);                             /*~ move.w #4,(a1)+ */
    // step: end word, pointer back
    QV_AT(0x02C0AE) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a1) */
    QV_AT(0x02C0B2) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(1)));       /*~ move.l a1,$100824 */
    QV_AT(0x02C0B8) QV_RTS(0x02C0B8);                                                // rts
    QV_END(master_view_object)
}
const uint32_t view_object_cases[] = {0x02C04E, 0x02C054, 0x02C058, 0x02C05E, 0x02C062, 0x02C068, 0x02C06C, 0x02C072,
                                      0x02C078, 0x02C07E, 0x02C084, 0x02C08A, 0x02C08C, 0x02C092, 0x02C094, 0x02C09A,
                                      0x02C09C, 0x02C0A2, 0x02C0A8, 0x02C0AA, 0x02C0AE, 0x02C0B2, 0x02C0B8};

uint32_t master_view_object_anim(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C0BA)
    QV_AT(0x02C0BA) qv_tst_at<uint16_t>(rt, TOGGLE);                                 /*~ tst.w $901F08 */
    QV_AT(0x02C0C0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02C0C0, 0x02C158);                /*~ beq.w $02C158 */
    // step: the sequence of the arena word, its word for the counter
    QV_AT(0x02C0C4) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA));                      /*~ move.w $900210,d0 */
    QV_AT(0x02C0CA) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                        /*~ andi.w #7,d0 */
    QV_AT(0x02C0CE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x02C0D0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x02C0D2) SET_A(1, ANIM_TABLE);                                            /*~ lea $02C15A(pc),a1 */
    QV_AT(0x02C0D6) {}                                                               /*~ nop */
    QV_AT(0x02C0D8) SET_A(1, qv_table_long(rt, A(1), D(0)));                         /*~ movea.l 0(a1,d0.w),a1 */
    QV_AT(0x02C0DC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101674));                   /*~ move.w $101674,d0 */
    QV_AT(0x02C0E2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x02C0E4) qv_wr<uint16_t>(rt, 0x10D286, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true))));
                                                                                     /*~ move.w 0(a1,d0.w),$10D286 */
    // step: the entry, y lowered by the sequence word
    QV_AT(0x02C0EC) SET_A(1, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a1 */
    QV_AT(0x02C0F2) QV_LIST_ROOM(1, master_list_room::ENTRY_13, 0x02C148)
                    qv_move_postinc<uint16_t>(rt, 1, 1);                             /*~ move.w #1,(a1)+ */
    QV_AT(0x02C0F6) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, 0x10161E)); /*~ move.w $10161E,(a1)+ */
    QV_AT(0x02C0FC) qv_move_postinc<uint16_t>(rt, 1, 0);                             /*~ move.w #0,(a1)+ */
    QV_AT(0x02C100) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, 0x101600)); /*~ move.w $101600,(a1)+ */
    QV_AT(0x02C106) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101602));                   /*~ move.w $101602,d0 */
    QV_AT(0x02C10C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D286), DW(0)));  /*~ sub.w $10D286,d0 */
    QV_AT(0x02C112) qv_move_postinc<uint16_t>(rt, 1, DW(0));                         /*~ move.w d0,(a1)+ */
    QV_AT(0x02C114) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, 0x101604)); /*~ move.w $101604,(a1)+ */
    QV_AT(0x02C11A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101618));                   /*~ move.w $101618,d0 */
    QV_LOOKUP_STORE(0x02C120, 0x02C126, 1)
    QV_AT(0x02C128) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101608));                   /*~ move.w $101608,d0 */
    QV_AT(0x02C12E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_LOOKUP_STORE(0x02C130, 0x02C136, 1)
    QV_AT(0x02C138) SET_DW(0, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d0 */
    QV_LOOKUP_STORE(0x02C13C, 0x02C142, 1)
    QV_AT(0x02C144) qv_move_postinc<uint16_t>(rt, 1, 4);                             /*~ move.w #4,(a1)+ */
    QV_AT(0x02C148) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a1) */
    QV_AT(0x02C14C) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(1)));       /*~ move.l a1,$100824 */
    // step: the next frame's sequence word
    QV_AT(0x02C152) qv_addi_at<uint16_t>(rt, 1, 0x101674);                           /*~ addq.w #1,$101674 */
    QV_AT(0x02C158) QV_RTS(0x02C158);                                                // rts
    QV_END(master_view_object_anim)
}
const uint32_t view_object_anim_cases[] = {
    0x02C0BA, 0x02C0C0, 0x02C0C4, 0x02C0CA, 0x02C0CE, 0x02C0D0, 0x02C0D2, 0x02C0D6, 0x02C0D8, 0x02C0DC,
    0x02C0E2, 0x02C0E4, 0x02C0EC, 0x02C0F2, 0x02C0F6, 0x02C0FC, 0x02C100, 0x02C106, 0x02C10C, 0x02C112,
    0x02C114, 0x02C11A, 0x02C120, 0x02C126, 0x02C128, 0x02C12E, 0x02C130, 0x02C136, 0x02C138, 0x02C13C,
    0x02C142, 0x02C144, 0x02C148, 0x02C14C, 0x02C152, 0x02C158};

// Three angle pairs for the slave's matrix builder: (low word, -high word)
// of each rotation long.
#define QV_ROT_PAIR(LD, W1, W2, T)                                                                   \
    QV_ATL(LD, T##_0) QV_JSR(LD, LD + 6, LOOKUP_LONG);                                /*~ jsr $02A220 */    \
    QV_ATL(LD + 6, T##_6) SET_D(0, qv_swap(c, D(0)));                                 /*~ swap d0 */        \
    QV_ATL(LD + 8, T##_8) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,d2 */   \
    QV_ATL(LD + 10, T##_10) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                     /*~ neg.w d2 */       \
    QV_ATL(LD + 12, T##_12) SET_D(0, qv_swap(c, D(0)));                                /*~ swap d0 */        \
    QV_ATL(LD + 14, T##_14) qv_wr<uint16_t>(rt, W1, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,W1 */   \
    QV_ATL(LD + 20, T##_20) qv_wr<uint16_t>(rt, W2, qv_move<uint16_t>(c, DW(2)));      /*~ move.w d2,W2 */

uint32_t master_publish_view_rot(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C1AA)
    QV_AT(0x02C1AA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100108));                   /*~ move.w $100108,d0 */
    QV_AT(0x02C1B0) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_ROT_PAIR(0x02C1B2, 0x902412, 0x902414, p1)
    QV_AT(0x02C1CC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));                   /*~ move.w $100106,d0 */
    QV_ROT_PAIR(0x02C1D2, 0x902416, 0x902418, p2)
    QV_AT(0x02C1EC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10010A));                   /*~ move.w $10010A,d0 */
    QV_AT(0x02C1F2) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_ROT_PAIR(0x02C1F4, 0x90241A, 0x900C1C, p3)
    QV_AT(0x02C20E) QV_RTS(0x02C20E);                                                // rts
    QV_END(master_publish_view_rot)
}
#undef QV_ROT_PAIR
const uint32_t publish_cases[] = {
    0x02C1AA, 0x02C1B0, 0x02C1B2, 0x02C1B8, 0x02C1BA, 0x02C1BC, 0x02C1BE, 0x02C1C0, 0x02C1C6,
    0x02C1CC, 0x02C1D2, 0x02C1D8, 0x02C1DA, 0x02C1DC, 0x02C1DE, 0x02C1E0, 0x02C1E6,
    0x02C1EC, 0x02C1F2, 0x02C1F4, 0x02C1FA, 0x02C1FC, 0x02C1FE, 0x02C200, 0x02C202, 0x02C208, 0x02C20E};

// ---- markers ----
uint32_t master_blink_offsets(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C210)
    QV_AT(0x02C210) SET_DW(0, qv_move<uint16_t>(c, uint16_t(-50)));                  /*~ move.w #-50,d0 */
    QV_AT(0x02C214) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901E80), DW(0)));  /*~ sub.w $901E80,d0 */
    QV_AT(0x02C21A) qv_wr<uint16_t>(rt, MARK_Y, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$10D28A */
    QV_AT(0x02C220) qv_move_at<uint16_t>(rt, MARK_Z, 0);                             /*~ move.w #0,$10D28C */
    QV_AT(0x02C228) qv_tst_at<uint16_t>(rt, TOGGLE);                                 /*~ tst.w $901F08 */
    QV_AT(0x02C22E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02C22E, 0x02C242);                /*~ beq.w $02C242 */
    QV_AT(0x02C232) qv_move_at<uint16_t>(rt, MARK_Y, uint16_t(-100));                /*~ move.w #-100,$10D28A */
    QV_AT(0x02C23A) qv_move_at<uint16_t>(rt, MARK_Z, 400);                           /*~ move.w #400,$10D28C */
    QV_AT(0x02C242) QV_JSR(0x02C242, 0x02C246, 0x02C250);                            /*~ bsr.w $02C250 */
    QV_AT(0x02C246) QV_JSR(0x02C246, 0x02C24A, 0x02C288);                            /*~ bsr.w $02C288 */
    QV_AT(0x02C24A) QV_JSR(0x02C24A, 0x02C24E, 0x02C2C0);                            /*~ bsr.w $02C2C0 */
    QV_AT(0x02C24E) QV_RTS(0x02C24E);                                                // rts
    QV_END(master_blink_offsets)
}
const uint32_t blink_offsets_cases[] = {0x02C210, 0x02C214, 0x02C21A, 0x02C220, 0x02C228, 0x02C22E,
                                        0x02C232, 0x02C23A, 0x02C242, 0x02C246, 0x02C24A, 0x02C24E};

// One marker: drawn every frame from 180 up to 32947, on odd counters
// below; the spin angle turns once per marker drawn.
struct marker_desc {
    uint32_t base;
    uint32_t counter;
    uint16_t model;
};
template <const marker_desc& K>
uint32_t master_blink_marker(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0, l0) qv_tst_at<uint16_t>(rt, K.counter);                            /*~ tst.w counter */
    QV_ATL(B + 6, l6) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 6, B + 54, l54);             /*~ beq.w B + 54 */
    QV_ATL(B + 10, l10) qv_cmpi_at<uint16_t>(rt, 180, K.counter);                    /*~ cmpi.w #180,counter */
    QV_ATL(B + 18, l18) QV_BCCL(qv_cond(c, QV_CC_PL), B + 18, B + 32, l32);          /*~ bpl.s B + 32 */
    QV_ATL(B + 20, l20) qv_btst_at(rt, 0, K.counter + 1);                            /*~ btst #0,counter + 1 */
    QV_ATL(B + 28, l28) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 28, B + 54, l54);          /*~ beq.w B + 54 */
    QV_ATL(B + 32, l32) qv_move_at<uint16_t>(rt, MARK_MODEL, K.model);               /*~ move.w #model,$10D288 */
    QV_ATL(B + 40, l40) QV_JSR(B + 40, B + 46, VIEW_MARKER);                         /*~ jsr $02C2F8 */
    QV_ATL(B + 46, l46) qv_addi_at<uint16_t>(rt, 1092, MARK_SPIN);                   /*~ addi.w #1092,$10D284 */
    QV_ATL(B + 54, l54) QV_RTS(B + 54);                                              // rts
    QV_END((master_blink_marker<K>))
}
template <const marker_desc& K>
constexpr uint32_t marker_cases[] = {K.base,      K.base + 6,  K.base + 10, K.base + 18, K.base + 20,
                                     K.base + 28, K.base + 32, K.base + 40, K.base + 46, K.base + 54};
template <const marker_desc& K>
constexpr qv_fn_desc marker_fn(const char* name) {
    return {name, K.base, K.base + 54, 10, master_blink_marker<K>, marker_cases<K>, std::size(marker_cases<K>)};
}
constexpr marker_desc marker_a{0x02C250, 0x901D68, 129}, marker_b{0x02C288, 0x901D64, 128},
    marker_c{0x02C2C0, 0x901D60, 127};

uint32_t master_view_marker(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C2F8)
    QV_AT(0x02C2F8) SET_A(2, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a2 */
    QV_AT(0x02C2FE) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x02C348)
                    qv_move_postinc<uint16_t>(rt, 2, 2);                             /*~ move.w #2,(a2)+ */
    QV_AT(0x02C302) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, MARK_MODEL));  /*~ move.w $10D288,(a2)+ */
    QV_AT(0x02C308) qv_move_postinc<uint16_t>(rt, 2, 0);                             /*~ move.w #0,(a2)+ */
    QV_AT(0x02C30C) qv_move_postinc<uint16_t>(rt, 2, 0);                             /*~ move.w #0,(a2)+ */
    QV_AT(0x02C310) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, MARK_Y));   /*~ move.w $10D28A,(a2)+ */
    QV_AT(0x02C316) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, MARK_Z));   /*~ move.w $10D28C,(a2)+ */
    QV_AT(0x02C31C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901E84));                   /*~ move.w $901E84,d0 */
    QV_LOOKUP_STORE(0x02C322, 0x02C328, 2)
    QV_AT(0x02C32A) SET_DW(0, qv_load_at<uint16_t>(rt, MARK_SPIN));                  /*~ move.w $10D284,d0 */
    QV_LOOKUP_STORE(0x02C330, 0x02C336, 2)
    QV_AT(0x02C338) SET_DW(0, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d0 */
    QV_LOOKUP_STORE(0x02C33C, 0x02C342, 2)
    QV_AT(0x02C344) qv_move_postinc<uint16_t>(rt, 2, 2);                             /*~ move.w #2,(a2)+ */
    QV_AT(0x02C348) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a2) */
    QV_AT(0x02C34C) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(2)));       /*~ move.l a2,$100824 */
    QV_AT(0x02C352) QV_RTS(0x02C352);                                                // rts
    QV_END(master_view_marker)
}
const uint32_t view_marker_cases[] = {0x02C2F8, 0x02C2FE, 0x02C302, 0x02C308, 0x02C30C, 0x02C310, 0x02C316,
                                      0x02C31C, 0x02C322, 0x02C328, 0x02C32A, 0x02C330, 0x02C336, 0x02C338,
                                      0x02C33C, 0x02C342, 0x02C344, 0x02C348, 0x02C34C, 0x02C352};

uint32_t master_empty_2c354(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C354)
    QV_AT(0x02C354) QV_RTS(0x02C354);                                                // rts
    QV_END(master_empty_2c354)
}
uint32_t master_empty_2c378(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C378)
    QV_AT(0x02C378) QV_RTS(0x02C378);                                                // rts
    QV_END(master_empty_2c378)
}
const uint32_t empty_a_cases[] = {0x02C354};
const uint32_t empty_b_cases[] = {0x02C378};

// ---- ROM tables held as rows of the executor ----
constexpr x68_stretch rows[] = {
    // master_own_view_table: six ORs into D3.b, runs on into master_view_object
    x68_row(0x02C036, 0x02C036, 0x02C04A, 6, X68_RUNS_ON, 0x02C04E),
    // master_object_anim_table and its sequences
    x68_row(0x02C15A, 0x02C15A, 0x02C19A, 17, X68_FALLS_OFF, 0x02C19E),
};
template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvm_rt, rows, I>(name);
}

}  // namespace

extern const qv_fn_desc master_own_outputs_fns[] = {
    {"master_controls_clear_c", 0x02BE86, 0x02BF1E, 24, master_controls_clear_c, clear_c_cases,
     std::size(clear_c_cases)},
    {"master_controls_clear", 0x02BF22, 0x02BF5A, 10, master_controls_clear, clear_a_cases, std::size(clear_a_cases)},
    {"master_controls_clear_b", 0x02BF5E, 0x02BF8C, 8, master_controls_clear_b, clear_b_cases,
     std::size(clear_b_cases)},
    {"master_view_own_vehicle", 0x02BF90, 0x02BFDE, 19, master_view_own_vehicle, own_vehicle_cases,
     std::size(own_vehicle_cases)},
    {"master_obj_offsets", 0x02BFE0, 0x02C034, 23, master_obj_offsets, obj_offsets_cases,
     std::size(obj_offsets_cases)},
    row<0>("master_own_view_table"),
    {"master_view_object", 0x02C04E, 0x02C0B8, 23, master_view_object, view_object_cases,
     std::size(view_object_cases)},
    {"master_view_object_anim", 0x02C0BA, 0x02C158, 36, master_view_object_anim, view_object_anim_cases,
     std::size(view_object_anim_cases)},
    row<1>("master_object_anim_table"),
    {"master_publish_view_rot", 0x02C1AA, 0x02C20E, 27, master_publish_view_rot, publish_cases,
     std::size(publish_cases)},
    {"master_blink_offsets", 0x02C210, 0x02C24E, 12, master_blink_offsets, blink_offsets_cases,
     std::size(blink_offsets_cases)},
    marker_fn<marker_a>("master_blink_marker_a"),
    marker_fn<marker_b>("master_blink_marker_b"),
    marker_fn<marker_c>("master_blink_marker_c"),
    {"master_view_marker", 0x02C2F8, 0x02C352, 20, master_view_marker, view_marker_cases,
     std::size(view_marker_cases)},
    {"master_empty_2c354", 0x02C354, 0x02C354, 1, master_empty_2c354, empty_a_cases, std::size(empty_a_cases)},
    {"master_empty_2c378", 0x02C378, 0x02C378, 1, master_empty_2c378, empty_b_cases, std::size(empty_b_cases)},
};
extern const uint32_t master_own_outputs_fns_n = std::size(master_own_outputs_fns);
