// The front-end dispatcher and the small routines that its screens share.
//
// master_fe_dispatch runs once per frame as a game-state handler: it marks
// 0x901EC0, blanks the 3D view, calls the screen routine that the ROM table
// master_fe_screen_table (0x00514C) holds at index master_fe_screen
// (0x101200), and afterwards requests sound 6 (0x00060040 into 0xA00420) once
// per front-end run (latch 0x101220) when bit 3 is set in both this cabinet's
// link word 0x900220 and the other cabinet's 0x900106.
//
// master_mailbox_post0_a: the dual-port mailbox with parameter 0 (words
// 0xA00096 = 0, 0xA00098 = 8, 0xA00092 = 0, 0xA00094 = 0, then the command
// word 2 into 0xA00090 only when the command byte 0xA00091 reads 0).
// master_countdown_skip: the seconds 0x902006 one lower (not below 0) and the
// frames 0x902008 cleared. master_seed_share: the high word of the random
// seed into the link word 0x900222 when this cabinet makes the choices.
// master_list_fixed_record: the rectangle record of the front-end scene on the
// DSP object list. master_fe_model_scene: that record, the four model
// placement words, the model routine of the ROM table 0x005B52 chosen by
// 0x900228, and the two model angles turned.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t fe_overlay = 0x901EC0;
constexpr uint32_t fe_screen = 0x101200;
constexpr uint32_t fe_screen_table = 0x00514C;
constexpr uint32_t link_out = 0x900220, peer_link = 0x900106;
constexpr uint32_t sound6_latch = 0x101220;
constexpr uint32_t dsp_view_blank = 0x001B3A;
constexpr uint32_t dsp_list_ptr = 0x100824;

const uint16_t fixed_record[11] = {0x0100, 1, 0x0600, uint16_t(-232), 100, uint16_t(-232), 216, 232, 216, 232, 100};

}  // namespace

// step: blank and call the screen; step: sound 6 once when both show bit 3
uint32_t master_fe_dispatch(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0050F0)
    QV_AT(0x0050F0) qv_move_at<uint16_t>(rt, fe_overlay, 0xFFFF);                        /*~ move.w #$FFFF,$901EC0.l */
    QV_AT(0x0050F8) QV_JSR(0x0050F8, 0x0050FE, dsp_view_blank);                          /*~ jsr $001B3A.l */
    QV_AT(0x0050FE) SET_DW(0, qv_load_at<uint16_t>(rt, fe_screen));                      /*~ move.w $101200.l,d0 */
    QV_AT(0x005104) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        // add.w d0,d0
    QV_AT(0x005106) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        // add.w d0,d0
    QV_AT(0x005108) SET_A(0, fe_screen_table);                                           /*~ movea.l #$0000514C,a0 */
    QV_AT(0x00510E) SET_A(0, qv_table_long(rt, A(0), D(0)));                             // movea.l 0(a0,d0.w),a0
    QV_AT(0x005112) QV_JSR_IND(0x005112, 0x005114, A(0));                                // jsr (a0)
    QV_AT(0x005114) SET_DW(0, qv_load_at<uint16_t>(rt, peer_link));                      // move.w $900106.l,d0
    QV_AT(0x00511A) SET_DW(1, qv_load_at<uint16_t>(rt, link_out));                       // move.w $900220.l,d1
    QV_AT(0x005120) SET_DW(1, qv_and<uint16_t>(c, DW(0), DW(1)));                        // and.w d0,d1
    QV_AT(0x005122) qv_btst<uint32_t>(c, D(1), 3);                                       /*~ btst #3,d1 */
    QV_AT(0x005126) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005126, 0x00514A);                    /*~ beq.w $00514A */
    QV_AT(0x00512A) qv_tst_at<uint16_t>(rt, sound6_latch);                               /*~ tst.w $101220.l */
    QV_AT(0x005130) QV_BCC(qv_cond(c, QV_CC_NE), 0x005130, 0x00514A);                    /*~ bne.w $00514A */
    QV_AT(0x005134) qv_addi_at<uint16_t>(rt, 1, sound6_latch);                           /*~ addi.w #1,$101220.l */
    QV_AT(0x00513C) SET_D(0, qv_moveq(c, 6));                                            /*~ moveq #6,d0 */
    QV_AT(0x00513E) SET_D(0, qv_swap(c, D(0)));                                          /*~ swap d0 */
    QV_AT(0x005140) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                             /*~ move.w #$40,d0 */
    QV_AT(0x005144) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,$A00420.l */
    QV_AT(0x00514A) QV_RTS(0x00514A);                                                    // rts
    QV_END(master_fe_dispatch)
}

uint32_t master_mailbox_post0_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00563C)
    QV_AT(0x00563C) qv_move_at<uint16_t>(rt, 0xA00096, 0);                               /*~ move.w #0,$A00096.l */
    QV_AT(0x005644) qv_move_at<uint16_t>(rt, 0xA00098, 8);                               /*~ move.w #8,$A00098.l */
    QV_AT(0x00564C) qv_move_at<uint16_t>(rt, 0xA00092, 0);                               /*~ move.w #0,$A00092.l */
    QV_AT(0x005654) qv_move_at<uint16_t>(rt, 0xA00094, 0);                               /*~ move.w #0,$A00094.l */
    QV_AT(0x00565C) qv_tst_at<uint8_t>(rt, 0xA00091);                                    /*~ tst.b $A00091.l */
    QV_AT(0x005662) QV_BCC(qv_cond(c, QV_CC_NE), 0x005662, 0x00566E);                    /*~ bne.w $00566E */
    QV_AT(0x005666) qv_move_at<uint16_t>(rt, 0xA00090, 2);                               /*~ move.w #2,$A00090.l */
    QV_AT(0x00566E) QV_RTS(0x00566E);                                                    // rts
    QV_END(master_mailbox_post0_a)
}

uint32_t master_seed_share(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005AF8)
    QV_AT(0x005AF8) qv_btst_at(rt, 0, 0x900221);                                         /*~ btst #0,$900221.l */
    QV_AT(0x005B00) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005B00, 0x005B0E);                    /*~ beq.w $005B0E */
    QV_AT(0x005B04) qv_copy_at<uint16_t>(rt, 0x100880, 0x900222);                        /*~ move.w $100880.l,$900222.l */
    QV_AT(0x005B0E) QV_RTS(0x005B0E);                                                    // rts
    QV_END(master_seed_share)
}

// step: the fixed record; step: placement words; step: the model routine; step: angles
uint32_t master_fe_model_scene(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005B10)
    QV_AT(0x005B10) QV_JSR(0x005B10, 0x005B16, 0x005CE6);                                /*~ jsr $005CE6.l */
    QV_AT(0x005B16) SET_A(6, 0x005CDE);                                                  /*~ lea $5CDE.l,a6 */
    QV_AT(0x005B1C) SET_A(5, 0x10C0A4);                                                  /*~ lea $10C0A4.l,a5 */
    QV_AT(0x005B22) SET_D(7, qv_moveq(c, 3));                                            /*~ moveq #3,d7 */
    QV_AT(0x005B24) qv_wr<uint16_t>(rt, A(5), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));
                    SET_A(6, A(6) + 2); SET_A(5, A(5) + 2);                              // move.w (a6)+,(a5)+
    QV_AT(0x005B26) QV_DBCC(QV_CC_F, 7, 0x005B26, 0x005B24);                             // dbra d7,$005B24
    QV_AT(0x005B2A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900228));                       /*~ move.w $900228.l,d0 */
    QV_AT(0x005B30) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x005B32) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x005B34) SET_A(0, 0x005B52);                                                  /*~ lea $5B52.l,a0 */
    QV_AT(0x005B3A) SET_A(0, qv_table_long(rt, A(0), D(0)));                             // movea.l 0(a0,d0.w),a0
    QV_AT(0x005B3E) QV_JSR_IND(0x005B3E, 0x005B40, A(0));                                // jsr (a0)
    QV_AT(0x005B40) qv_addi_at<uint16_t>(rt, 0x0100, 0x10C080);                          /*~ addi.w #$100,$10C080.l */
    QV_AT(0x005B48) qv_subi_at<uint16_t>(rt, 0x0100, 0x10C082);                          /*~ subi.w #$100,$10C082.l */
    QV_AT(0x005B50) QV_RTS(0x005B50);                                                    // rts
    QV_END(master_fe_model_scene)
}

uint32_t master_list_fixed_record(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005CE6)
    QV_AT(0x005CE6) SET_A(6, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, dsp_list_ptr)));  /*~ movea.l $100824.l,a6 */
// (the first word asks for room for the record, list_room.h)
#define FE_FIXED_WORD(AT, I, ...)                                                   \
    QV_AT(AT) __VA_ARGS__ qv_wr<uint16_t>(rt, A(6), qv_move<uint16_t>(c, fixed_record[I])); \
    SET_A(6, A(6) + 2);                                                   /*~ move.w #w,(a6)+ */
    FE_FIXED_WORD(0x005CEC, 0, QV_LIST_ROOM(6, master_list_room::ENTRY_11, 0x005D18))
    FE_FIXED_WORD(0x005CF0, 1)
    FE_FIXED_WORD(0x005CF4, 2)
    FE_FIXED_WORD(0x005CF8, 3)
    FE_FIXED_WORD(0x005CFC, 4)
    FE_FIXED_WORD(0x005D00, 5)
    FE_FIXED_WORD(0x005D04, 6)
    FE_FIXED_WORD(0x005D08, 7)
    FE_FIXED_WORD(0x005D0C, 8)
    FE_FIXED_WORD(0x005D10, 9)
    FE_FIXED_WORD(0x005D14, 10)
#undef FE_FIXED_WORD
    QV_AT(0x005D18) qv_wr<uint16_t>(rt, A(6), qv_move<uint16_t>(c, 0xFFFF));            /*~ move.w #$FFFF,(a6) */
    QV_AT(0x005D1C) qv_wr<uint32_t>(rt, dsp_list_ptr, qv_move<uint32_t>(c, A(6)));       /*~ move.l a6,$100824.l */
    QV_AT(0x005D22) QV_RTS(0x005D22);                                                    // rts
    QV_END(master_list_fixed_record)
}

uint32_t master_countdown_skip(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005EF4)
    QV_AT(0x005EF4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902006));                       /*~ move.w $902006.l,d0 */
    QV_AT(0x005EFA) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                            /*~ subq.w #1,d0 */
    QV_AT(0x005EFC) QV_BCC(qv_cond(c, QV_CC_MI), 0x005EFC, 0x005F0C);                    /*~ bmi.w $005F0C */
    QV_AT(0x005F00) qv_wr<uint16_t>(rt, 0x902006, qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,$902006.l */
    QV_AT(0x005F06) qv_clr_at<uint16_t>(rt, 0x902008);                                   /*~ clr.w $902008.l */
    QV_AT(0x005F0C) QV_RTS(0x005F0C);                                                    // rts
    QV_END(master_countdown_skip)
}

namespace {
const uint32_t dispatch_cases[] = {0x0050F0, 0x0050F8, 0x0050FE, 0x005104, 0x005106, 0x005108, 0x00510E,
                                   0x005112, 0x005114, 0x00511A, 0x005120, 0x005122, 0x005126, 0x00512A,
                                   0x005130, 0x005134, 0x00513C, 0x00513E, 0x005140, 0x005144, 0x00514A};
const uint32_t mailbox_cases[] = {0x00563C, 0x005644, 0x00564C, 0x005654, 0x00565C, 0x005662, 0x005666, 0x00566E};
const uint32_t seed_share_cases[] = {0x005AF8, 0x005B00, 0x005B04, 0x005B0E};
const uint32_t model_scene_cases[] = {0x005B10, 0x005B16, 0x005B1C, 0x005B22, 0x005B24, 0x005B26,
                                      0x005B2A, 0x005B30, 0x005B32, 0x005B34, 0x005B3A, 0x005B3E,
                                      0x005B40, 0x005B48, 0x005B50};
const uint32_t fixed_record_cases[] = {0x005CE6, 0x005CEC, 0x005CF0, 0x005CF4, 0x005CF8, 0x005CFC,
                                       0x005D00, 0x005D04, 0x005D08, 0x005D0C, 0x005D10, 0x005D14,
                                       0x005D18, 0x005D1C, 0x005D22};
const uint32_t skip_cases[] = {0x005EF4, 0x005EFA, 0x005EFC, 0x005F00, 0x005F06, 0x005F0C};
}  // namespace

extern const qv_fn_desc master_fe_dispatch_fns[] = {
    {"master_fe_dispatch", 0x0050F0, 0x00514A, 21, master_fe_dispatch, dispatch_cases, std::size(dispatch_cases)},
    {"master_mailbox_post0_a", 0x00563C, 0x00566E, 8, master_mailbox_post0_a, mailbox_cases,
     std::size(mailbox_cases)},
    {"master_seed_share", 0x005AF8, 0x005B0E, 4, master_seed_share, seed_share_cases, std::size(seed_share_cases)},
    {"master_fe_model_scene", 0x005B10, 0x005B50, 15, master_fe_model_scene, model_scene_cases,
     std::size(model_scene_cases)},
    {"master_list_fixed_record", 0x005CE6, 0x005D22, 15, master_list_fixed_record, fixed_record_cases,
     std::size(fixed_record_cases)},
    {"master_countdown_skip", 0x005EF4, 0x005F0C, 6, master_countdown_skip, skip_cases, std::size(skip_cases)},
};
extern const uint32_t master_fe_dispatch_fns_n = std::size(master_fe_dispatch_fns);
