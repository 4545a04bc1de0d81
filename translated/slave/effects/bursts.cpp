// The two burst elements: a large sprite in the middle of the screen for 45
// frames after a countdown word is set.
//
// A countdown of 46 or more holds (shape reset to 1003; the second burst
// also prepares its white-out), 1 to 45 draws the sprite and advances the
// shape on odd frames, 0 or negative clears the countdown (the second burst
// also the screen words 0x901BD0, 0x901BD4, 0x901BD6). The sprite parts
// append their entry directly, without the shake offsets. The first
// element's twelve words in front of 0x983C are ROM data run as code.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t LIST_ENTRY = 0x109000, LIST_LINK = 0x109004, LIST_COUNT = 0x109008;
}  // namespace

// ---- the sprite and animation parts, one body for both bursts ------------------------
struct burst_part_desc {
    uint32_t sprite, anim;   // entries of the two parts
    uint32_t shape;          // the shape word
    uint16_t y, size, attr;
};
constexpr burst_part_desc burst_a{0x00987A, 0x0098C2, 0x10D6F8, 288, 288, 1};
constexpr burst_part_desc burst_b{0x009936, 0x00997E, 0x10D6FA, 264, 383, 48};

template <const burst_part_desc& K>
uint32_t slave_burst_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.sprite)
    QV_ATL(K.sprite + 0x00, l00) SET_A(0, qv_rd<uint32_t>(rt, LIST_ENTRY));               /*~ movea.l $109000,a0 */
    QV_ATL(K.sprite + 0x06, l06) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, K.shape));   /*~ move.w SHAPE,(a0)+ */
    QV_ATL(K.sprite + 0x0C, l0c) qv_move_postinc<uint16_t>(rt, 0, 0);                     /*~ move.w #0,(a0)+ */
    QV_ATL(K.sprite + 0x10, l10) qv_move_postinc<uint16_t>(rt, 0, 512);                   /*~ move.w #512,(a0)+ */
    QV_ATL(K.sprite + 0x14, l14) qv_move_postinc<uint16_t>(rt, 0, K.y);                   /*~ move.w #Y,(a0)+ */
    QV_ATL(K.sprite + 0x18, l18) qv_move_postinc<uint16_t>(rt, 0, K.size);                /*~ move.w #SIZE,(a0)+ */
    QV_ATL(K.sprite + 0x1C, l1c) qv_move_postinc<uint16_t>(rt, 0, K.size);                /*~ move.w #SIZE,(a0)+ */
    QV_ATL(K.sprite + 0x20, l20) qv_move_postinc<uint16_t>(rt, 0, K.attr);                /*~ move.w #ATTR,(a0)+ */
    QV_ATL(K.sprite + 0x24, l24) qv_move_postinc<uint16_t>(rt, 0, 0);                     /*~ move.w #0,(a0)+ */
    QV_ATL(K.sprite + 0x28, l28) qv_wr<uint32_t>(rt, LIST_ENTRY, qv_move<uint32_t>(c, A(0)));      /*~ move.l a0,$109000 */
    QV_ATL(K.sprite + 0x2E, l2e) SET_A(0, qv_rd<uint32_t>(rt, LIST_LINK));                /*~ movea.l $109004,a0 */
    QV_ATL(K.sprite + 0x34, l34) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, LIST_COUNT));   /*~ move.w $109008,(a0)+ */
    QV_ATL(K.sprite + 0x3A, l3a) qv_wr<uint32_t>(rt, LIST_LINK, qv_move<uint32_t>(c, A(0)));       /*~ move.l a0,$109004 */
    QV_ATL(K.sprite + 0x40, l40) qv_addi_at<uint16_t>(rt, 1, LIST_COUNT);                 /*~ addq.w #1,$109008 */
    QV_ATL(K.sprite + 0x46, l46) QV_RTS(K.sprite + 0x46);                                 // rts
    QV_END((slave_burst_sprite<K>))
}

template <const burst_part_desc& K>
uint32_t slave_burst_anim(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.anim)
    QV_ATL(K.anim + 0x00, l00) qv_btst_at(rt, 0, 0x100007);                               /*~ btst #0,$100007 */
    QV_ATL(K.anim + 0x08, l08) QV_BCCL(qv_cond(c, QV_CC_EQ), K.anim + 0x08, K.anim + 0x12, l12);   /*~ beq.w +$12 */
    QV_ATL(K.anim + 0x0C, l0c) qv_addi_at<uint16_t>(rt, 1, K.shape);                      /*~ addq.w #1,SHAPE */
    QV_ATL(K.anim + 0x12, l12) QV_RTS(K.anim + 0x12);                                     // rts
    QV_END((slave_burst_anim<K>))
}

// ---- the two elements --------------------------------------------------------------
uint32_t slave_burst_902180(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00980C)
    // step: twelve ROM words in front of the element, run as code
    QV_ROM_AT(0x00980C)
    QV_ROM_AT(0x009810)
    QV_ROM_AT(0x009814)
    QV_ROM_AT(0x009818)
    QV_ROM_AT(0x00981C)
    QV_ROM_AT(0x009820)
    QV_ROM_AT(0x009824)
    QV_ROM_AT(0x009828)
    QV_ROM_AT(0x00982C)
    QV_ROM_AT(0x009830)
    QV_ROM_AT(0x009834)
    QV_ROM_AT(0x009838)
    // step: stop at 0 or below, hold at 46 or more, else draw
    QV_AT(0x00983C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902180));                        /*~ move.w $902180,d0 */
    QV_AT(0x009842) QV_BCC(qv_cond(c, QV_CC_EQ), 0x009842, 0x009862);                     /*~ beq.w $9862 */
    QV_AT(0x009846) QV_BCC(qv_cond(c, QV_CC_MI), 0x009846, 0x009862);                     /*~ bmi.w $9862 */
    QV_AT(0x00984A) qv_cmp<uint16_t>(c, 46, DW(0));                                       /*~ cmpi.w #46,d0 */
    QV_AT(0x00984E) QV_BCC(qv_cond(c, QV_CC_MI), 0x00984E, 0x00986A);                     /*~ bmi.w $986A */
    QV_AT(0x009852) qv_move_at<uint16_t>(rt, 0x10D6F8, 1003);                             /*~ move.w #1003,$10D6F8 */
    QV_AT(0x00985A) qv_subi_at<uint16_t>(rt, 1, 0x902180);                                /*~ subq.w #1,$902180 */
    QV_AT(0x009860) QV_RTS(0x009860);                                                     // rts
    QV_AT(0x009862) qv_clr_at<uint16_t>(rt, 0x902180);                                    /*~ clr.w $902180 */
    QV_AT(0x009868) QV_RTS(0x009868);                                                     // rts
    QV_AT(0x00986A) QV_JSR(0x00986A, 0x00986E, 0x00987A);                                 /*~ bsr.w $987A */
    QV_AT(0x00986E) QV_JSR(0x00986E, 0x009872, 0x0098C2);                                 /*~ bsr.w $98C2 */
    QV_AT(0x009872) qv_subi_at<uint16_t>(rt, 1, 0x902180);                                /*~ subq.w #1,$902180 */
    QV_AT(0x009878) QV_RTS(0x009878);                                                     // rts
    QV_END(slave_burst_902180)
}

uint32_t slave_burst_902182(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0098D6)
    QV_AT(0x0098D6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902182));                        /*~ move.w $902182,d0 */
    QV_AT(0x0098DC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0098DC, 0x009900);                     /*~ beq.w $9900 */
    QV_AT(0x0098E0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0098E0, 0x009900);                     /*~ bmi.w $9900 */
    QV_AT(0x0098E4) qv_cmp<uint16_t>(c, 46, DW(0));                                       /*~ cmpi.w #46,d0 */
    QV_AT(0x0098E8) QV_BCC(qv_cond(c, QV_CC_MI), 0x0098E8, 0x00991A);                     /*~ bmi.w $991A */
    // step: holding: the white-out tables restart from the ROM colours
    QV_AT(0x0098EC) QV_JSR(0x0098EC, 0x0098F0, 0x009992);                                 /*~ bsr.w $9992 */
    QV_AT(0x0098F0) qv_move_at<uint16_t>(rt, 0x10D6FA, 1003);                             /*~ move.w #1003,$10D6FA */
    QV_AT(0x0098F8) qv_subi_at<uint16_t>(rt, 1, 0x902182);                                /*~ subq.w #1,$902182 */
    QV_AT(0x0098FE) QV_RTS(0x0098FE);                                                     // rts
    // step: stopped: the countdown and the screen words cleared
    QV_AT(0x009900) qv_clr_at<uint16_t>(rt, 0x902182);                                    /*~ clr.w $902182 */
    QV_AT(0x009906) qv_clr_at<uint16_t>(rt, 0x901BD0);                                    /*~ clr.w $901BD0 */
    QV_AT(0x00990C) qv_clr_at<uint16_t>(rt, 0x901BD4);                                    /*~ clr.w $901BD4 */
    QV_AT(0x009912) qv_clr_at<uint16_t>(rt, 0x901BD6);                                    /*~ clr.w $901BD6 */
    QV_AT(0x009918) QV_RTS(0x009918);                                                     // rts
    // step: drawing: one white-out step, the sprite, the animation
    QV_AT(0x00991A) QV_JSR(0x00991A, 0x00991E, 0x009AA4);                                 /*~ bsr.w $9AA4 */
    QV_AT(0x00991E) qv_move_at<uint16_t>(rt, 0x901BD0, 0xFFFF);                           /*~ move.w #$FFFF,$901BD0 */
    QV_AT(0x009926) QV_JSR(0x009926, 0x00992A, 0x009936);                                 /*~ bsr.w $9936 */
    QV_AT(0x00992A) QV_JSR(0x00992A, 0x00992E, 0x00997E);                                 /*~ bsr.w $997E */
    QV_AT(0x00992E) qv_subi_at<uint16_t>(rt, 1, 0x902182);                                /*~ subq.w #1,$902182 */
    QV_AT(0x009934) QV_RTS(0x009934);                                                     // rts
    QV_END(slave_burst_902182)
}

namespace {
const uint32_t slave_burst_902180_cases[] = {
    0x00980C, 0x009810, 0x009814, 0x009818, 0x00981C, 0x009820, 0x009824, 0x009828,
    0x00982C, 0x009830, 0x009834, 0x009838, 0x00983C, 0x009842, 0x009846, 0x00984A,
    0x00984E, 0x009852, 0x00985A, 0x009860, 0x009862, 0x009868, 0x00986A, 0x00986E,
    0x009872, 0x009878,
};
const uint32_t slave_burst_902182_cases[] = {
    0x0098D6, 0x0098DC, 0x0098E0, 0x0098E4, 0x0098E8, 0x0098EC, 0x0098F0, 0x0098F8,
    0x0098FE, 0x009900, 0x009906, 0x00990C, 0x009912, 0x009918, 0x00991A, 0x00991E,
    0x009926, 0x00992A, 0x00992E, 0x009934,
};
}  // namespace
namespace {
template <const burst_part_desc& K>
constexpr uint32_t sprite_cases[] = {K.sprite,        K.sprite + 0x06, K.sprite + 0x0C, K.sprite + 0x10,
                                     K.sprite + 0x14, K.sprite + 0x18, K.sprite + 0x1C, K.sprite + 0x20,
                                     K.sprite + 0x24, K.sprite + 0x28, K.sprite + 0x2E, K.sprite + 0x34,
                                     K.sprite + 0x3A, K.sprite + 0x40, K.sprite + 0x46};
template <const burst_part_desc& K>
constexpr uint32_t anim_cases[] = {K.anim, K.anim + 0x08, K.anim + 0x0C, K.anim + 0x12};
}  // namespace

extern const qv_fn_desc slave_bursts_fns[] = {
    {"slave_burst_902180", 0x00980C, 0x009878, 26, slave_burst_902180, slave_burst_902180_cases,
     std::size(slave_burst_902180_cases)},
    {"slave_burst_sprite_987a", 0x00987A, 0x0098C0, 15, slave_burst_sprite<burst_a>, sprite_cases<burst_a>,
     std::size(sprite_cases<burst_a>)},
    {"slave_burst_anim_98c2", 0x0098C2, 0x0098D4, 4, slave_burst_anim<burst_a>, anim_cases<burst_a>,
     std::size(anim_cases<burst_a>)},
    {"slave_burst_902182", 0x0098D6, 0x009934, 20, slave_burst_902182, slave_burst_902182_cases,
     std::size(slave_burst_902182_cases)},
    {"slave_burst_sprite_9936", 0x009936, 0x00997C, 15, slave_burst_sprite<burst_b>, sprite_cases<burst_b>,
     std::size(sprite_cases<burst_b>)},
    {"slave_burst_anim_997e", 0x00997E, 0x009990, 4, slave_burst_anim<burst_b>, anim_cases<burst_b>,
     std::size(anim_cases<burst_b>)},
};
extern const uint32_t slave_bursts_fns_n = std::size(slave_bursts_fns);
