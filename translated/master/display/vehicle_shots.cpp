// The vehicle shot outputs and the shot particles.
//
// master_view_vehicle_shot_a and _b draw a record's first or second shot
// (the own record's from the own shot records 0x103A00 and 0x103A20) as one
// type-1 entry, model 121 (122 for an own shot in its first 20 frames), when
// it is in view and nearer than 24,000 (|2dx| + |2dz|). For the own record
// they start the shot's four particles on the frame it turns 20 frames old
// (drawn frames only) and run them every time.
//
// A particle flies from the shot along its heading on a ROM path of distance
// and height steps, tumbling with random spins; below the ground it lands on
// a second path, its first spin stops and the first angle settles towards 0
// or 0x8000, and the spins decay on the ground. It ends after 80 runs or at
// an end marker (0x8000) in its next row.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"
#include "translated/master/display/shot_view.h"

namespace {

constexpr uint32_t LOOKUP_LONG = 0x02A220, RANDOM = 0x032F0C;
constexpr uint32_t CAM_X = 0x100B06, CAM_Y = 0x100B08, CAM_Z = 0x100B0A;
constexpr uint32_t OWN_OFFSET = 0x90020E, SHOT_LIFE = 0x103B1A, SEED_HIGH = 0x100880;

struct vshot_desc {
    uint32_t shot, start, run, offset;       // entries; the heading offset the run calls
    uint32_t own;                            // own shot record
    int8_t fx;                               // another record's shot fields: x, z, heading, angle, height
    uint32_t w_h, w_q, w_p;                  // height, angle, heading being drawn
    uint32_t parts, flight, landing;         // particle records, flight and landing paths
    uint32_t landed, res_x, res_z;           // landed flag, heading offset results
};
constexpr vshot_desc shot_a{0x02CF26, 0x02D082, 0x02D126, 0x02DB30, 0x103A00, 24,
                            0x10D2B4, 0x10D2B8, 0x10D2B6, 0x104700, 0x02D290, 0x02D6A0,
                            0x10D2BA, 0x10D2BC, 0x10D2BE};
constexpr vshot_desc shot_b{0x02DFC0, 0x02E11C, 0x02E1C0, 0x02EBCA, 0x103A20, 48,
                            0x10D2CA, 0x10D2CE, 0x10D2CC, 0x104780, 0x02E32A, 0x02E73A,
                            0x10D2D0, 0x10D2D2, 0x10D2D4};

#define PUTW(v) qv_move_postinc<uint16_t>(rt, 3, uint16_t(v))
#define PUTL(v) qv_move_postinc<uint32_t>(rt, 3, uint32_t(v))

template <const vshot_desc& K>
uint32_t master_view_vehicle_shot(uint32_t pc) {
    constexpr uint32_t E = K.shot;
    QV_BEGIN(qvm_rt, E)
    SHOT_SOURCE(E + 0x00, E + 0x14E, l_14E, vb_0, ss)
    // step: the view bearing test, the range test
    SHOT_BEARING(E + 0x72, 2, 3, E + 0x14E, l_14E, vb)
    SHOT_RANGE(E + 0x9A, E + 0x14E, l_14E, vr)
    // step: the model: 122 for an own shot in its first frames
    QV_ATL(E + 0xD8, l_D8) SET_DW(3, qv_move<uint16_t>(c, 121));                                    /*~ move.w #121,d3 */
    QV_ATL(E + 0xDC, l_DC) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, OWN_OFFSET), DW(4));             /*~ cmp.w $90020E,d4 */
    QV_ATL(E + 0xE2, l_E2) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0xE2, E + 0xF8, l_F8);                 /*~ bne.s */
    QV_ATL(E + 0xE4, l_E4) SET_DW(0, qv_load_at<uint16_t>(rt, SHOT_LIFE));                          /*~ move.w $103B1A,d0 */
    QV_ATL(E + 0xEA, l_EA) SET_DW(0, qv_sub<uint16_t>(c, 20, DW(0)));                               /*~ subi.w #20,d0 */
    QV_ATL(E + 0xEE, l_EE) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 14), DW(0));              /*~ cmp.w 14(a5),d0 */
    QV_ATL(E + 0xF2, l_F2) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0xF2, E + 0xF8, l_F8);                 /*~ bcc.s */
    QV_ATL(E + 0xF4, l_F4) SET_DW(3, qv_move<uint16_t>(c, 122));                                    /*~ move.w #122,d3 */
    // step: the entry
    QV_ATL(E + 0xF8, l_F8) QV_LIST_ROOML(3, master_list_room::ENTRY_13, l_142)
                           PUTW(1);                                                                 /*~ move.w #1,(a3)+ */
    QV_ATL(E + 0xFC, l_FC) PUTW(DW(3));                                                             /*~ move.w d3,(a3)+ */
    QV_ATL(E + 0xFE, l_FE) PUTW(0);                                                                 /*~ move.w #0,(a3)+ */
    QV_ATL(E + 0x102, l_102) PUTW(DW(6));                                                           /*~ move.w d6,(a3)+ */
    QV_ATL(E + 0x104, l_104) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_Y));                            /*~ move.w $100B08,d1 */
    QV_ATL(E + 0x10A, l_10A) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, K.w_h), DW(1)));     /*~ add.w w_h,d1 */
    QV_ATL(E + 0x110, l_110) SET_DW(1, qv_add<uint16_t>(c, 50, DW(1)));                             /*~ addi.w #50,d1 */
    QV_ATL(E + 0x114, l_114) PUTW(DW(1));                                                           /*~ move.w d1,(a3)+ */
    QV_ATL(E + 0x116, l_116) PUTW(DW(7));                                                           /*~ move.w d7,(a3)+ */
    QV_ATL(E + 0x118, l_118) SET_DW(0, qv_load_at<uint16_t>(rt, K.w_q));                            /*~ move.w w_q,d0 */
    QV_ATL(E + 0x11E, l_11E) QV_JSR(E + 0x11E, E + 0x124, LOOKUP_LONG);                             /*~ jsr $02A220 */
    QV_ATL(E + 0x124, l_124) PUTL(D(0));                                                            /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0x126, l_126) SET_DW(0, qv_load_at<uint16_t>(rt, K.w_p));                            /*~ move.w w_p,d0 */
    QV_ATL(E + 0x12C, l_12C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                 /*~ neg.w d0 */
    QV_ATL(E + 0x12E, l_12E) QV_JSR(E + 0x12E, E + 0x134, LOOKUP_LONG);                             /*~ jsr $02A220 */
    QV_ATL(E + 0x134, l_134) PUTL(D(0));                                                            /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0x136, l_136) SET_D(1, qv_move<uint32_t>(c, 0x00007FFF));                            /*~ move.l #$7FFF,d1 */
    QV_ATL(E + 0x13C, l_13C) PUTL(D(1));                                                            /*~ move.l d1,(a3)+ */
    QV_ATL(E + 0x13E, l_13E) PUTW(4);                                                               /*~ move.w #4,(a3)+ */
    // step: the own record: start the particles (on a drawn frame), run them (always)
    QV_ATL(E + 0x142, l_142) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, OWN_OFFSET), DW(4));           /*~ cmp.w $90020E,d4 */
    QV_ATL(E + 0x148, l_148) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x148, E + 0x14E, l_14E);            /*~ bne.s particles */
    QV_ATL(E + 0x14A, l_14A) QV_JSR(E + 0x14A, E + 0x14E, K.start);                                 /*~ bsr.w start */
    QV_ATL(E + 0x14E, l_14E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, OWN_OFFSET), DW(4));           /*~ cmp.w $90020E,d4 */
    QV_ATL(E + 0x154, l_154) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x154, E + 0x15A, l_15A);            /*~ bne.s done */
    QV_ATL(E + 0x156, l_156) QV_JSR(E + 0x156, E + 0x15A, K.run);                                   /*~ bsr.w run */
    QV_ATL(E + 0x15A, l_15A) QV_RTS(E + 0x15A);                                                     // rts
    QV_END((master_view_vehicle_shot<K>))
}

template <const vshot_desc& K>
uint32_t master_shot_particles_start(uint32_t pc) {
    constexpr uint32_t E = K.start;
    QV_BEGIN(qvm_rt, E)
    // step: only on the frame the shot is 20 frames old
    QV_ATL(E + 0x00, l_0) SET_DW(0, qv_load_at<uint16_t>(rt, SHOT_LIFE));                           /*~ move.w $103B1A,d0 */
    QV_ATL(E + 0x06, l_6) SET_DW(0, qv_sub<uint16_t>(c, 20, DW(0)));                                /*~ subi.w #20,d0 */
    QV_ATL(E + 0x0A, l_A) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 14), DW(0));               /*~ cmp.w 14(a5),d0 */
    QV_ATL(E + 0x0E, l_E) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x0E, E + 0xA2, l_A2);                  /*~ bne.w done */
    QV_ATL(E + 0x12, l_12) SET_A(0, K.parts);                                                       /*~ lea parts,a0 */
    QV_ATL(E + 0x18, l_18) SET_DW(7, qv_move<uint16_t>(c, 3));                                      /*~ move.w #3,d7 */
    // step: four particles at the shot, along its heading, with random spins
    QV_ATL(E + 0x1C, l_1C) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 1));                      /*~ move.w #1,(a0) */
    QV_ATL(E + 0x20, l_20) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, 80));                 /*~ move.w #80,2(a0) */
    QV_ATL(E + 0x26, l_26) qv_wr<uint32_t>(rt, A(0) + 18, qv_move<uint32_t>(c, K.flight));          /*~ move.l #flight,18(a0) */
    QV_ATL(E + 0x2E, l_2E) qv_wr<uint16_t>(rt, A(0) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5)))); /*~ move.w (a5),4(a0) */
    QV_ATL(E + 0x32, l_32) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 2))); /*~ move.w 2(a5),6(a0) */
    QV_ATL(E + 0x38, l_38) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 10)));         /*~ move.w 10(a5),d0 */
    QV_ATL(E + 0x3C, l_3C) SET_DW(0, qv_add<uint16_t>(c, 50, DW(0)));                               /*~ addi.w #50,d0 */
    QV_ATL(E + 0x40, l_40) qv_wr<uint16_t>(rt, A(0) + 8, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,8(a0) */
    QV_ATL(E + 0x44, l_44) qv_wr<uint16_t>(rt, A(0) + 10, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 4))); /*~ move.w 4(a5),10(a0) */
    QV_ATL(E + 0x4A, l_4A) qv_wr<uint16_t>(rt, A(0) + 14, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 4))); /*~ move.w 4(a5),14(a0) */
    QV_ATL(E + 0x50, l_50) qv_wr<uint16_t>(rt, A(0) + 12, qv_move<uint16_t>(c, 0));                 /*~ move.w #0,12(a0) */
    QV_ATL(E + 0x56, l_56) qv_wr<uint16_t>(rt, A(0) + 16, qv_move<uint16_t>(c, 0));                 /*~ move.w #0,16(a0) */
    QV_ATL(E + 0x5C, l_5C) qv_wr<uint16_t>(rt, A(0) + 26, qv_move<uint16_t>(c, 0));                 /*~ move.w #0,26(a0) */
    QV_ATL(E + 0x62, l_62) qv_wr<uint16_t>(rt, A(0) + 28, qv_move<uint16_t>(c, 0));                 /*~ move.w #0,28(a0) */
    QV_ATL(E + 0x68, l_68) QV_JSR(E + 0x68, E + 0x6E, RANDOM);                                      /*~ jsr $032F0C */
    QV_ATL(E + 0x6E, l_6E) SET_DW(0, qv_load_at<uint16_t>(rt, SEED_HIGH));                          /*~ move.w $100880,d0 */
    QV_ATL(E + 0x74, l_74) SET_DW(0, qv_and<uint16_t>(c, 0x0FFF, DW(0)));                           /*~ andi.w #$0FFF,d0 */
    QV_ATL(E + 0x78, l_78) SET_DW(0, qv_sub<uint16_t>(c, 0x0800, DW(0)));                           /*~ subi.w #$0800,d0 */
    QV_ATL(E + 0x7C, l_7C) qv_wr<uint16_t>(rt, A(0) + 22, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,22(a0) */
    QV_ATL(E + 0x80, l_80) QV_JSR(E + 0x80, E + 0x86, RANDOM);                                      /*~ jsr $032F0C */
    QV_ATL(E + 0x86, l_86) SET_DW(0, qv_load_at<uint16_t>(rt, SEED_HIGH));                          /*~ move.w $100880,d0 */
    QV_ATL(E + 0x8C, l_8C) SET_DW(0, qv_and<uint16_t>(c, 0x07FF, DW(0)));                           /*~ andi.w #$07FF,d0 */
    QV_ATL(E + 0x90, l_90) SET_DW(0, qv_sub<uint16_t>(c, 0x0400, DW(0)));                           /*~ subi.w #$0400,d0 */
    QV_ATL(E + 0x94, l_94) qv_wr<uint16_t>(rt, A(0) + 24, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,24(a0) */
    QV_ATL(E + 0x98, l_98) SET_A(0, A(0) + 32);                                                     /*~ adda.l #32,a0 */
    QV_ATL(E + 0x9E, l_9E) QV_DBCCL(QV_CC_F, 7, E + 0x9E, E + 0x1C, l_1C);                          /*~ dbf d7,loop */
    QV_ATL(E + 0xA2, l_A2) QV_RTS(E + 0xA2);                                                        // rts
    QV_END((master_shot_particles_start<K>))
}

template <const vshot_desc& K>
uint32_t master_shot_particles(uint32_t pc) {
    constexpr uint32_t E = K.run;
    QV_BEGIN(qvm_rt, E)
    // The flight runs on whether or not the particle's entry is written: each
    // run of the entry's writes asks for the room left of the entry.
    QV_ATL(E + 0x00, l_0) SET_A(1, K.parts);                                                        /*~ lea parts,a1 */
    QV_ATL(E + 0x06, l_6) SET_DW(3, qv_move<uint16_t>(c, 0));                                       /*~ move.w #0,d3 */
    QV_ATL(E + 0x0A, l_A) SET_DW(7, qv_move<uint16_t>(c, 3));                                       /*~ move.w #3,d7 */
    // step: an active particle: its column of the current path row
    QV_ATL(E + 0x0E, l_E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)));                           /*~ tst.w (a1) */
    QV_ATL(E + 0x10, l_10) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x10, E + 0x15C, l_15C);               /*~ beq.w next */
    QV_ATL(E + 0x14, l_14) SET_A(5, qv_rd<uint32_t>(rt, A(1) + 18));                                /*~ movea.l 18(a1),a5 */
    QV_ATL(E + 0x18, l_18) SET_A(5, A(5) + qv_sx16(DW(3)));                                         /*~ adda.w d3,a5 */
    QV_ATL(E + 0x1A, l_1A) QV_LIST_ROOML(3, master_list_room::ENTRY_13, l_26)
                           PUTW(1);                                                                 /*~ move.w #1,(a3)+ */
    QV_ATL(E + 0x1E, l_1E) PUTW(123);                                                               /*~ move.w #123,(a3)+ */
    QV_ATL(E + 0x22, l_22) PUTW(0);                                                                 /*~ move.w #0,(a3)+ */
    QV_ATL(E + 0x26, l_26) QV_JSR(E + 0x26, E + 0x2A, K.offset);                                    /*~ bsr.w offset */
    QV_ATL(E + 0x2A, l_2A) SET_D(0, qv_moveq(c, 0));                                                /*~ moveq #0,d0 */
    QV_ATL(E + 0x2C, l_2C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4)));          /*~ move.w 4(a1),d0 */
    QV_ATL(E + 0x30, l_30) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, K.res_x), DW(0)));     /*~ add.w res_x,d0 */
    QV_ATL(E + 0x36, l_36) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                               /*~ add.l d0,d0 */
    QV_ATL(E + 0x38, l_38) SET_D(1, qv_moveq(c, 0));                                                /*~ moveq #0,d1 */
    QV_ATL(E + 0x3A, l_3A) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_X));                              /*~ move.w $100B06,d1 */
    QV_ATL(E + 0x40, l_40) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                               /*~ add.l d1,d1 */
    QV_ATL(E + 0x42, l_42) SET_D(0, qv_sub<uint32_t>(c, D(1), D(0)));                               /*~ sub.l d1,d0 */
    QV_ATL(E + 0x44, l_44) QV_LIST_ROOML(3, master_list_room::ENTRY_13 - 6, l_46)
                           PUTW(DW(0));                                                             /*~ move.w d0,(a3)+ */
    QV_ATL(E + 0x46, l_46) qv_clr_at<uint8_t>(rt, K.landed);                                        /*~ clr.b landed */
    // step: the height; on the ground the spins decay; below it the particle lands
    QV_ATL(E + 0x4C, l_4C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 8)));          /*~ move.w 8(a1),d1 */
    QV_ATL(E + 0x50, l_50) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x50, E + 0x6C, l_6C);                 /*~ bne.s */
    QV_ATL(E + 0x52, l_52) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 2));                      /*~ tst.w 2(a5) */
    QV_ATL(E + 0x56, l_56) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x56, E + 0x6C, l_6C);                 /*~ bne.s */
    QV_ATL(E + 0x58, l_58) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 24)));         /*~ move.w 24(a1),d0 */
    QV_ATL(E + 0x5C, l_5C) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 2));                                /*~ asr.w #2,d0 */
    QV_ATL(E + 0x5E, l_5E) qv_wr<uint16_t>(rt, A(1) + 24, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,24(a1) */
    QV_ATL(E + 0x62, l_62) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 30)));         /*~ move.w 30(a1),d0 */
    QV_ATL(E + 0x66, l_66) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                /*~ asr.w #1,d0 */
    QV_ATL(E + 0x68, l_68) qv_wr<uint16_t>(rt, A(1) + 30, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,30(a1) */
    QV_ATL(E + 0x6C, l_6C) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 2), DW(1)));    /*~ add.w 2(a5),d1 */
    QV_ATL(E + 0x70, l_70) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x70, E + 0xAE, l_AE);                 /*~ bpl.s */
    QV_ATL(E + 0x72, l_72) qv_wr<uint16_t>(rt, A(1) + 26, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5)))); /*~ move.w (a5),26(a1) */
    QV_ATL(E + 0x76, l_76) qv_wr<uint16_t>(rt, A(1) + 8, qv_clr<uint16_t>(c));                      /*~ clr.w 8(a1) */
    QV_ATL(E + 0x7A, l_7A) qv_wr<uint8_t>(rt, K.landed, qv_scc(c, QV_CC_T));                        /*~ st landed */
    QV_ATL(E + 0x80, l_80) qv_wr<uint32_t>(rt, A(1) + 18, qv_move<uint32_t>(c, K.landing));         /*~ move.l #landing,18(a1) */
    QV_ATL(E + 0x88, l_88) qv_wr<uint16_t>(rt, A(1) + 22, qv_clr<uint16_t>(c));                     /*~ clr.w 22(a1) */
    QV_ATL(E + 0x8C, l_8C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 24)));         /*~ move.w 24(a1),d0 */
    QV_ATL(E + 0x90, l_90) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                /*~ asr.w #1,d0 */
    QV_ATL(E + 0x92, l_92) qv_wr<uint16_t>(rt, A(1) + 24, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,24(a1) */
    QV_ATL(E + 0x96, l_96) QV_JSR(E + 0x96, E + 0x9C, RANDOM);                                      /*~ jsr $032F0C */
    QV_ATL(E + 0x9C, l_9C) SET_DW(0, qv_load_at<uint16_t>(rt, SEED_HIGH));                          /*~ move.w $100880,d0 */
    QV_ATL(E + 0xA2, l_A2) SET_DW(0, qv_and<uint16_t>(c, 0x07FF, DW(0)));                           /*~ andi.w #$07FF,d0 */
    QV_ATL(E + 0xA6, l_A6) SET_DW(0, qv_sub<uint16_t>(c, 0x0400, DW(0)));                           /*~ subi.w #$0400,d0 */
    QV_ATL(E + 0xAA, l_AA) qv_wr<uint16_t>(rt, A(1) + 30, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,30(a1) */
    // step: y, z and the three angles
    QV_ATL(E + 0xAE, l_AE) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(1)));       /*~ add.w $100B08,d1 */
    QV_ATL(E + 0xB4, l_B4) QV_LIST_ROOML(3, master_list_room::ENTRY_13 - 8, l_B6)
                           PUTW(DW(1));                                                             /*~ move.w d1,(a3)+ */
    QV_ATL(E + 0xB6, l_B6) SET_D(0, qv_moveq(c, 0));                                                /*~ moveq #0,d0 */
    QV_ATL(E + 0xB8, l_B8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 6)));          /*~ move.w 6(a1),d0 */
    QV_ATL(E + 0xBC, l_BC) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, K.res_z), DW(0)));     /*~ add.w res_z,d0 */
    QV_ATL(E + 0xC2, l_C2) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                               /*~ add.l d0,d0 */
    QV_ATL(E + 0xC4, l_C4) SET_D(1, qv_moveq(c, 0));                                                /*~ moveq #0,d1 */
    QV_ATL(E + 0xC6, l_C6) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_Z));                              /*~ move.w $100B0A,d1 */
    QV_ATL(E + 0xCC, l_CC) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                               /*~ add.l d1,d1 */
    QV_ATL(E + 0xCE, l_CE) SET_D(0, qv_sub<uint32_t>(c, D(1), D(0)));                               /*~ sub.l d1,d0 */
    QV_ATL(E + 0xD0, l_D0) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                   /*~ neg.w d0 */
    QV_ATL(E + 0xD2, l_D2) QV_LIST_ROOML(3, master_list_room::ENTRY_13 - 10, l_F6)
                           PUTW(DW(0));                                                             /*~ move.w d0,(a3)+ */
    QV_ATL(E + 0xD4, l_D4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 12)));         /*~ move.w 12(a1),d0 */
    QV_ATL(E + 0xD8, l_D8) QV_JSR(E + 0xD8, E + 0xDC, LOOKUP_LONG);                                 /*~ bsr.w $02A220 */
    QV_ATL(E + 0xDC, l_DC) PUTL(D(0));                                                              /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0xDE, l_DE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 14)));         /*~ move.w 14(a1),d0 */
    QV_ATL(E + 0xE2, l_E2) QV_JSR(E + 0xE2, E + 0xE6, LOOKUP_LONG);                                 /*~ bsr.w $02A220 */
    QV_ATL(E + 0xE6, l_E6) PUTL(D(0));                                                              /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0xE8, l_E8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 16)));         /*~ move.w 16(a1),d0 */
    QV_ATL(E + 0xEC, l_EC) QV_JSR(E + 0xEC, E + 0xF0, LOOKUP_LONG);                                 /*~ bsr.w $02A220 */
    QV_ATL(E + 0xF0, l_F0) PUTL(D(0));                                                              /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0xF2, l_F2) PUTW(4);                                                                 /*~ move.w #4,(a3)+ */
    // step: the angles turn; the first settles towards 0 or 0x8000 once it stops spinning
    QV_ATL(E + 0xF6, l_F6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 24)));         /*~ move.w 24(a1),d0 */
    QV_ATL(E + 0xFA, l_FA) qv_wr<uint16_t>(rt, A(1) + 14, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(1) + 14))); /*~ add.w d0,14(a1) */
    QV_ATL(E + 0xFE, l_FE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 30)));         /*~ move.w 30(a1),d0 */
    QV_ATL(E + 0x102, l_102) qv_wr<uint16_t>(rt, A(1) + 16, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(1) + 16))); /*~ add.w d0,16(a1) */
    QV_ATL(E + 0x106, l_106) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 22)));       /*~ move.w 22(a1),d0 */
    QV_ATL(E + 0x10A, l_10A) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x10A, E + 0x114, l_114);            /*~ beq.s */
    QV_ATL(E + 0x10C, l_10C) qv_wr<uint16_t>(rt, A(1) + 12, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(1) + 12))); /*~ add.w d0,12(a1) */
    QV_ATL(E + 0x110, l_110) QV_GOTOL(E + 0x110, E + 0x134, l_134);                                 /*~ bra.w */
    QV_ATL(E + 0x114, l_114) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 12)));       /*~ move.w 12(a1),d0 */
    QV_ATL(E + 0x118, l_118) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                /*~ move.w d0,d1 */
    QV_ATL(E + 0x11A, l_11A) SET_DW(1, qv_add<uint16_t>(c, 0x4000, DW(1)));                         /*~ addi.w #$4000,d1 */
    QV_ATL(E + 0x11E, l_11E) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x11E, E + 0x124, l_124);            /*~ bmi.s */
    QV_ATL(E + 0x120, l_120) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                 /*~ neg.w d0 */
    QV_ATL(E + 0x122, l_122) QV_GOTOL(E + 0x122, E + 0x12A, l_12A);                                 /*~ bra.s */
    QV_ATL(E + 0x124, l_124) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                 /*~ neg.w d0 */
    QV_ATL(E + 0x126, l_126) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                         /*~ addi.w #$8000,d0 */
    QV_ATL(E + 0x12A, l_12A) SET_D(0, qv_muls(c, 2730, DW(0)));                                     /*~ muls.w #2730,d0 */
    QV_ATL(E + 0x12E, l_12E) SET_D(0, qv_swap(c, D(0)));                                            /*~ swap d0 */
    QV_ATL(E + 0x130, l_130) qv_wr<uint16_t>(rt, A(1) + 12, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(1) + 12))); /*~ add.w d0,12(a1) */
    // step: the end marker in the next row, the life, the next row
    QV_ATL(E + 0x134, l_134) qv_cmp<uint16_t>(c, 0x8000, qv_rd<uint16_t>(rt, A(5) + 16));           /*~ cmpi.w #$8000,16(a5) */
    QV_ATL(E + 0x13A, l_13A) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x13A, E + 0x158, l_158);            /*~ beq.w */
    QV_ATL(E + 0x13E, l_13E) qv_wr<uint16_t>(rt, A(1) + 2, qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(1) + 2))); /*~ subi.w #1,2(a1) */
    QV_ATL(E + 0x144, l_144) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x144, E + 0x158, l_158);            /*~ beq.s */
    QV_ATL(E + 0x146, l_146) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, K.landed));                      /*~ tst.b landed */
    QV_ATL(E + 0x14C, l_14C) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x14C, E + 0x15C, l_15C);            /*~ bne.s */
    QV_ATL(E + 0x14E, l_14E) qv_wr<uint32_t>(rt, A(1) + 18, qv_add<uint32_t>(c, 16, qv_rd<uint32_t>(rt, A(1) + 18))); /*~ addi.l #16,18(a1) */
    QV_ATL(E + 0x156, l_156) QV_GOTOL(E + 0x156, E + 0x15C, l_15C);                                 /*~ bra.s */
    QV_ATL(E + 0x158, l_158) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, 0));                    /*~ move.w #0,(a1) */
    QV_ATL(E + 0x15C, l_15C) SET_DW(3, qv_add<uint16_t>(c, 4, DW(3)));                              /*~ addi.w #4,d3 */
    QV_ATL(E + 0x160, l_160) SET_A(1, A(1) + 32);                                                   /*~ lea 32(a1),a1 */
    QV_ATL(E + 0x164, l_164) QV_DBCCL(QV_CC_F, 7, E + 0x164, E + 0x0E, l_E);                        /*~ dbf d7,loop */
    QV_ATL(E + 0x168, l_168) QV_RTS(E + 0x168);                                                     // rts
    QV_END((master_shot_particles<K>))
}

#undef PUTW
#undef PUTL

template <const vshot_desc& K>
constexpr uint32_t shot_cases[] = {
#define E K.shot
    E + 0x00, E + 0x06, E + 0x0C, E + 0x10, E + 0x14, E + 0x18, E + 0x1C, E + 0x20,
    E + 0x26, E + 0x2A, E + 0x2E, E + 0x32, E + 0x36, E + 0x3E, E + 0x46, E + 0x4E,
    E + 0x50, E + 0x52, E + 0x56, E + 0x5A, E + 0x62, E + 0x6A, E + 0x72, E + 0x74,
    E + 0x7A, E + 0x7C, E + 0x82, E + 0x88, E + 0x8E, E + 0x90, E + 0x92, E + 0x96,
    E + 0x9A, E + 0x9C, E + 0x9E, E + 0xA0, E + 0xA2, E + 0xA8, E + 0xAA, E + 0xAC,
    E + 0xAE, E + 0xB0, E + 0xB2, E + 0xB4, E + 0xB6, E + 0xB8, E + 0xBA, E + 0xBC,
    E + 0xC2, E + 0xC4, E + 0xC6, E + 0xC8, E + 0xCA, E + 0xCC, E + 0xCE, E + 0xD4,
    E + 0xD8, E + 0xDC, E + 0xE2, E + 0xE4, E + 0xEA, E + 0xEE, E + 0xF2, E + 0xF4,
    E + 0xF8, E + 0xFC, E + 0xFE, E + 0x102, E + 0x104, E + 0x10A, E + 0x110, E + 0x114,
    E + 0x116, E + 0x118, E + 0x11E, E + 0x124, E + 0x126, E + 0x12C, E + 0x12E, E + 0x134,
    E + 0x136, E + 0x13C, E + 0x13E, E + 0x142, E + 0x148, E + 0x14A, E + 0x14E, E + 0x154,
    E + 0x156, E + 0x15A,
#undef E
};
template <const vshot_desc& K>
constexpr uint32_t start_cases[] = {
#define E K.start
    E + 0x00, E + 0x06, E + 0x0A, E + 0x0E, E + 0x12, E + 0x18, E + 0x1C, E + 0x20,
    E + 0x26, E + 0x2E, E + 0x32, E + 0x38, E + 0x3C, E + 0x40, E + 0x44, E + 0x4A,
    E + 0x50, E + 0x56, E + 0x5C, E + 0x62, E + 0x68, E + 0x6E, E + 0x74, E + 0x78,
    E + 0x7C, E + 0x80, E + 0x86, E + 0x8C, E + 0x90, E + 0x94, E + 0x98, E + 0x9E,
    E + 0xA2,
#undef E
};
template <const vshot_desc& K>
constexpr uint32_t run_cases[] = {
#define E K.run
    E + 0x00, E + 0x06, E + 0x0A, E + 0x0E, E + 0x10, E + 0x14, E + 0x18, E + 0x1A,
    E + 0x1E, E + 0x22, E + 0x26, E + 0x2A, E + 0x2C, E + 0x30, E + 0x36, E + 0x38,
    E + 0x3A, E + 0x40, E + 0x42, E + 0x44, E + 0x46, E + 0x4C, E + 0x50, E + 0x52,
    E + 0x56, E + 0x58, E + 0x5C, E + 0x5E, E + 0x62, E + 0x66, E + 0x68, E + 0x6C,
    E + 0x70, E + 0x72, E + 0x76, E + 0x7A, E + 0x80, E + 0x88, E + 0x8C, E + 0x90,
    E + 0x92, E + 0x96, E + 0x9C, E + 0xA2, E + 0xA6, E + 0xAA, E + 0xAE, E + 0xB4,
    E + 0xB6, E + 0xB8, E + 0xBC, E + 0xC2, E + 0xC4, E + 0xC6, E + 0xCC, E + 0xCE,
    E + 0xD0, E + 0xD2, E + 0xD4, E + 0xD8, E + 0xDC, E + 0xDE, E + 0xE2, E + 0xE6,
    E + 0xE8, E + 0xEC, E + 0xF0, E + 0xF2, E + 0xF6, E + 0xFA, E + 0xFE, E + 0x102,
    E + 0x106, E + 0x10A, E + 0x10C, E + 0x110, E + 0x114, E + 0x118, E + 0x11A, E + 0x11E,
    E + 0x120, E + 0x122, E + 0x124, E + 0x126, E + 0x12A, E + 0x12E, E + 0x130, E + 0x134,
    E + 0x13A, E + 0x13E, E + 0x144, E + 0x146, E + 0x14C, E + 0x14E, E + 0x156, E + 0x158,
    E + 0x15C, E + 0x160, E + 0x164, E + 0x168,
#undef E
};

template <const vshot_desc& K>
constexpr qv_fn_desc shot(const char* name) {
    return {name, K.shot, K.shot + 0x15A, 90, master_view_vehicle_shot<K>, shot_cases<K>, std::size(shot_cases<K>)};
}
template <const vshot_desc& K>
constexpr qv_fn_desc start(const char* name) {
    return {name, K.start, K.start + 0xA2, 33, master_shot_particles_start<K>, start_cases<K>,
            std::size(start_cases<K>)};
}
template <const vshot_desc& K>
constexpr qv_fn_desc run(const char* name) {
    return {name, K.run, K.run + 0x168, 100, master_shot_particles<K>, run_cases<K>, std::size(run_cases<K>)};
}

}  // namespace

extern const qv_fn_desc master_vehicle_shots_fns[] = {
    shot<shot_a>("master_view_vehicle_shot_a"),
    start<shot_a>("master_shot_particles_start_a"),
    run<shot_a>("master_shot_particles_a"),
    shot<shot_b>("master_view_vehicle_shot_b"),
    start<shot_b>("master_shot_particles_start_b"),
    run<shot_b>("master_shot_particles_b"),
};
extern const uint32_t master_vehicle_shots_fns_n = std::size(master_vehicle_shots_fns);
