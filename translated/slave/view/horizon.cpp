// The moving horizon backdrop and its scene. The backdrop draws three
// 256-pixel sprite slices scrolled by the camera heading, like the plain
// backdrop, but at the height of the 16.16 long 0x107400, which a small
// dispatcher moves first on every drawn frame: the routine of the ROM table
// 0x1BE8A chosen by the master's selector 0x9020F0 (0 none, 1 subtract, 2 add
// a speed long of the scene index 0x900300). A gate word of the table chosen
// by the colour set (0x901C28 & 3) at the halved scene index turns the whole
// backdrop off; a drawn backdrop also sets the word 0x10FD34 to 144 (view
// word 0x901F08 set) or to the word 0x901F80. The slices are appended as they
// are, without the shake offsets or a count limit.
//
// The scene clears the two palette-flash switches, then runs the view angles,
// matrix A, the backdrop and the off-screen placeholder sprite. The eight
// words 0x00B0 in front of the backdrop are held as two instructions that run
// on into it.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t VIEW_SINCOS = 0x01AAB4, MATRIX_A = 0x01C320, HORIZON = 0x01BDA8, SPRITE_DUMMY = 0x01CAB2,
                   DISPATCH = 0x01BE72;
constexpr uint32_t GATE_TABLE = 0x01BFF0, DESC_TABLE = 0x01BFD0, MOVE_TABLE = 0x01BE8A;
constexpr uint32_t COLOUR_SET = 0x901C28, SCENE_INDEX = 0x900300, HEADING = 0x90080E, SELECTOR = 0x9020F0,
                   HORIZON_Y = 0x107400, VIEW_WORD = 0x901F08, SKY_Y = 0x901F80, SKY_WORD = 0x10FD34;
constexpr uint32_t LIST_ENTRY = 0x109000, LIST_LINK = 0x109004, LIST_COUNT = 0x109008;
// move.w (a2)+,(a0)+: a descriptor word into the sprite entry.
inline void hz_copy_a2_a0(qv_rt& rt) {
    uint16_t v = qv_rd<uint16_t>(rt, qv_a(*rt.cpu, 2));
    qv_set_a(*rt.cpu, 2, qv_a(*rt.cpu, 2) + 2);
    qv_move_postinc<uint16_t>(rt, 0, v);
}
}  // namespace

uint32_t slave_scene_horizon(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01A7E4)
    QV_AT(0x01A7E4) qv_clr_at<uint16_t>(rt, 0x106102);                                     /*~ clr.w $106102.l */
    QV_AT(0x01A7EA) qv_clr_at<uint16_t>(rt, 0x106104);                                     /*~ clr.w $106104.l */
    QV_AT(0x01A7F0) QV_JSR(0x01A7F0, 0x01A7F4, VIEW_SINCOS);                               /*~ bsr.w $1AAB4 */
    QV_AT(0x01A7F4) QV_JSR(0x01A7F4, 0x01A7F8, MATRIX_A);                                  /*~ bsr.w $1C320 */
    QV_AT(0x01A7F8) QV_JSR(0x01A7F8, 0x01A7FE, HORIZON);                                   /*~ jsr $1BDA8.l */
    QV_AT(0x01A7FE) QV_JSR(0x01A7FE, 0x01A804, SPRITE_DUMMY);                              /*~ jsr $1CAB2.l */
    QV_AT(0x01A804) QV_RTS(0x01A804);                                                      // rts
    QV_END(slave_scene_horizon)
}

uint32_t slave_horizon(uint32_t pc) {
    QV_BEGIN(qvs_rt, HORIZON)
    // step: the gate word of the colour set's table at the halved scene index
    QV_AT(0x01BDA8) SET_DW(0, qv_load_at<uint16_t>(rt, COLOUR_SET));                       /*~ move.w $901C28.l,d0 */
    QV_AT(0x01BDAE) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                              /*~ andi.w #3,d0 */
    QV_AT(0x01BDB2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                          /*~ add.w d0,d0 */
    QV_AT(0x01BDB4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                          /*~ add.w d0,d0 */
    QV_AT(0x01BDB6) SET_A(0, GATE_TABLE);                                                  /*~ lea $1BFF0(pc),a0 */
    QV_AT(0x01BDBA)                                                                        /*~ nop */
    QV_AT(0x01BDBC) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));        /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x01BDC0) SET_DW(0, qv_load_at<uint16_t>(rt, SCENE_INDEX));                      /*~ move.w $900300.l,d0 */
    QV_AT(0x01BDC6) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                              /*~ lsr.w #1,d0 */
    QV_AT(0x01BDC8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                           /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x01BDCC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01BDCC, 0x01BE70);                      /*~ beq.w $1BE70 */
    // step: the sky word: 144 in the second view, else the sky height
    QV_AT(0x01BDD0) qv_tst_at<uint16_t>(rt, VIEW_WORD);                                    /*~ tst.w $901F08.l */
    QV_AT(0x01BDD6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01BDD6, 0x01BDE2);                      /*~ beq.s $1BDE2 */
    QV_AT(0x01BDD8) qv_move_at<uint16_t>(rt, SKY_WORD, 144);                               /*~ move.w #144,$10FD34.l */
    QV_AT(0x01BDE0) QV_GOTO(0x01BDE0, 0x01BDEE);                                           /*~ bra.s $1BDEE */
    QV_AT(0x01BDE2) SET_DW(1, qv_load_at<uint16_t>(rt, SKY_Y));                            /*~ move.w $901F80.l,d1 */
    QV_AT(0x01BDE8) qv_wr<uint16_t>(rt, SKY_WORD, qv_move<uint16_t>(c, DW(1)));            /*~ move.w d1,$10FD34.l */
    // step: D6 = the heading's top three bits times 8
    QV_AT(0x01BDEE) SET_DW(6, qv_load_at<uint16_t>(rt, HEADING));                          /*~ move.w $90080E.l,d6 */
    QV_AT(0x01BDF4) SET_D(7, qv_moveq(c, 10));                                             /*~ moveq #10,d7 */
    QV_AT(0x01BDF6) SET_DW(6, qv_lsr<uint16_t>(c, DW(6), DW(7) & 63));                     /*~ lsr.w d7,d6 */
    QV_AT(0x01BDF8) SET_D(6, qv_and<uint32_t>(c, 0x38, D(6)));                             // andi.l #$38,d6
    // step: A2 = the scene's descriptor strip at the heading's sector
    QV_AT(0x01BDFE) SET_DW(0, qv_load_at<uint16_t>(rt, SCENE_INDEX));                      /*~ move.w $900300.l,d0 */
    QV_AT(0x01BE04) SET_A(0, DESC_TABLE);                                                  /*~ lea $1BFD0(pc),a0 */
    QV_AT(0x01BE08)                                                                        /*~ nop */
    QV_AT(0x01BE0A) SET_A(2, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));        /*~ movea.l 0(a0,d0.w),a2 */
    QV_AT(0x01BE0E) SET_A(2, A(2) + D(6));                                                 // adda.l d6,a2
    // step: D0 = the first slice's x, 400 less the heading's scroll
    QV_AT(0x01BE10) SET_DW(0, qv_load_at<uint16_t>(rt, HEADING));                          /*~ move.w $90080E.l,d0 */
    QV_AT(0x01BE16) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 5));                              // lsr.w #5,d0
    QV_AT(0x01BE18) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));                         // andi.w #$FF,d0
    QV_AT(0x01BE1C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                 // neg.w d0
    QV_AT(0x01BE1E) SET_DW(0, qv_add<uint16_t>(c, 400, DW(0)));                            // addi.w #400,d0
    // step: the height moves before it is used
    QV_AT(0x01BE22) QV_JSR(0x01BE22, 0x01BE28, DISPATCH);                                  /*~ jsr $1BE72.l */
    // step: three slices at the list pointers
    QV_AT(0x01BE28) SET_A(0, qv_rd<uint32_t>(rt, LIST_ENTRY));                             /*~ movea.l $109000.l,a0 */
    QV_AT(0x01BE2E) SET_A(1, qv_rd<uint32_t>(rt, LIST_LINK));                              /*~ movea.l $109004.l,a1 */
    QV_AT(0x01BE34) SET_DW(7, qv_move<uint16_t>(c, 2));                                    /*~ move.w #2,d7 */
    QV_AT(0x01BE38) hz_copy_a2_a0(rt);                                                     /*~ move.w (a2)+,(a0)+ */
    QV_AT(0x01BE3A) qv_move_postinc<uint16_t>(rt, 0, 0);                                   /*~ move.w #0,(a0)+ */
    QV_AT(0x01BE3E) qv_move_postinc<uint16_t>(rt, 0, DW(0));                               /*~ move.w d0,(a0)+ */
    QV_AT(0x01BE40) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, HORIZON_Y));      /*~ move.w $107400.l,(a0)+ */
    QV_AT(0x01BE46) hz_copy_a2_a0(rt);                                                     /*~ move.w (a2)+,(a0)+ */
    QV_AT(0x01BE48) hz_copy_a2_a0(rt);                                                     /*~ move.w (a2)+,(a0)+ */
    QV_AT(0x01BE4A) hz_copy_a2_a0(rt);                                                     /*~ move.w (a2)+,(a0)+ */
    QV_AT(0x01BE4C) qv_move_postinc<uint16_t>(rt, 0, 0);                                   /*~ move.w #0,(a0)+ */
    QV_AT(0x01BE50) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, LIST_COUNT));     /*~ move.w $109008.l,(a1)+ */
    QV_AT(0x01BE56) qv_addi_at<uint16_t>(rt, 1, LIST_COUNT);                               /*~ addq.w #1,$109008.l */
    QV_AT(0x01BE5C) SET_DW(0, qv_add<uint16_t>(c, 256, DW(0)));                            /*~ addi.w #256,d0 */
    QV_AT(0x01BE60) QV_DBCC(QV_CC_F, 7, 0x01BE60, 0x01BE38);                               // dbf d7,$1BE38
    QV_AT(0x01BE64) qv_wr<uint32_t>(rt, LIST_ENTRY, qv_move<uint32_t>(c, A(0)));           /*~ move.l a0,$109000.l */
    QV_AT(0x01BE6A) qv_wr<uint32_t>(rt, LIST_LINK, qv_move<uint32_t>(c, A(1)));            /*~ move.l a1,$109004.l */
    QV_AT(0x01BE70) QV_RTS(0x01BE70);                                                      // rts
    QV_END(slave_horizon)
}

// The routine of the movement table chosen by the selector word.
uint32_t slave_horizon_dispatch(uint32_t pc) {
    QV_BEGIN(qvs_rt, DISPATCH)
    QV_AT(0x01BE72) SET_DW(1, qv_load_at<uint16_t>(rt, SELECTOR));                         /*~ move.w $9020F0.l,d1 */
    QV_AT(0x01BE78) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                          // add.w d1,d1
    QV_AT(0x01BE7A) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                          // add.w d1,d1
    QV_AT(0x01BE7C) SET_A(0, MOVE_TABLE);                                                  /*~ lea $1BE8A(pc),a0 */
    QV_AT(0x01BE80)                                                                        /*~ nop */
    QV_AT(0x01BE82) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(1), true)));        /*~ movea.l 0(a0,d1.w),a0 */
    QV_AT(0x01BE86) QV_JSR_IND(0x01BE86, 0x01BE88, A(0));                                  // jsr (a0)
    QV_AT(0x01BE88) QV_RTS(0x01BE88);                                                      // rts
    QV_END(slave_horizon_dispatch)
}

namespace {
const uint32_t scene_horizon_cases[] = {0x01A7E4, 0x01A7EA, 0x01A7F0, 0x01A7F4, 0x01A7F8, 0x01A7FE, 0x01A804};
const uint32_t horizon_cases[] = {
    0x01BDA8, 0x01BDAE, 0x01BDB2, 0x01BDB4, 0x01BDB6, 0x01BDBA, 0x01BDBC, 0x01BDC0, 0x01BDC6, 0x01BDC8,
    0x01BDCC, 0x01BDD0, 0x01BDD6, 0x01BDD8, 0x01BDE0, 0x01BDE2, 0x01BDE8, 0x01BDEE, 0x01BDF4, 0x01BDF6,
    0x01BDF8, 0x01BDFE, 0x01BE04, 0x01BE08, 0x01BE0A, 0x01BE0E, 0x01BE10, 0x01BE16, 0x01BE18, 0x01BE1C,
    0x01BE1E, 0x01BE22, 0x01BE28, 0x01BE2E, 0x01BE34, 0x01BE38, 0x01BE3A, 0x01BE3E, 0x01BE40, 0x01BE46,
    0x01BE48, 0x01BE4A, 0x01BE4C, 0x01BE50, 0x01BE56, 0x01BE5C, 0x01BE60, 0x01BE64, 0x01BE6A, 0x01BE70,
};
static_assert(std::size(horizon_cases) == 50);
const uint32_t horizon_dispatch_cases[] = {0x01BE72, 0x01BE78, 0x01BE7A, 0x01BE7C,
                                           0x01BE80, 0x01BE82, 0x01BE86, 0x01BE88};
// The eight words 0x00B0 in front of the backdrop: two ori.l #$00B000B0,-80(a0,d0.w),
// running on into it.
constexpr x68_stretch rows[] = {
    x68_row(0x01BD98, 0x01BD98, 0x01BDA0, 2, X68_RUNS_ON, 0x01BDA8),
};
}  // namespace

extern const qv_fn_desc slave_horizon_fns[] = {
    {"slave_scene_horizon", 0x01A7E4, 0x01A804, 7, slave_scene_horizon, scene_horizon_cases,
     std::size(scene_horizon_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_horizon_pad"),
    {"slave_horizon", HORIZON, 0x01BE70, 50, slave_horizon, horizon_cases, std::size(horizon_cases)},
    {"slave_horizon_dispatch", DISPATCH, 0x01BE88, 8, slave_horizon_dispatch, horizon_dispatch_cases,
     std::size(horizon_dispatch_cases)},
};
extern const uint32_t slave_horizon_fns_n = std::size(slave_horizon_fns);
