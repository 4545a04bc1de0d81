// The slave's video set-up: display off, the mixing-control bytes, the
// sprite-chip registers and the sixteen clip windows from ROM tables, the
// resident shapes and shape set 0, the base palettes and a cleared sprite
// list; the shake-moved clip windows 4 and 5 of each vertical blank; the
// full-screen clip window 0.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

uint32_t slave_video_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003ACC)
    QV_AT(0x003ACC) qv_move_at<uint16_t>(rt, 0x760000, 0);  /*~ move.w #0,$760000 */
    QV_AT(0x003AD4) QV_JSR(0x003AD4, 0x003AD8, 0x003B10);  // bsr.w $3B10
    QV_AT(0x003AD8) QV_JSR(0x003AD8, 0x003ADC, 0x003B2E);  // bsr.w $3B2E
    QV_AT(0x003ADC) QV_JSR(0x003ADC, 0x003AE0, 0x003B56);  // bsr.w $3B56
    QV_AT(0x003AE0) QV_JSR(0x003AE0, 0x003AE4, 0x003C7E);  // bsr.w $3C7E
    QV_AT(0x003AE4) qv_copy_at<uint32_t>(rt, 0x100080, 0x108000);  // move.l $100080,$108000
    QV_AT(0x003AEE) qv_copy_at<uint32_t>(rt, 0x100084, 0x108004);  // move.l $100084,$108004
    QV_AT(0x003AF8) qv_move_at<uint16_t>(rt, 0x101080, 0);  // move.w #0,$101080
    QV_AT(0x003B00) QV_JSR(0x003B00, 0x003B06, 0x004130);  // jsr $4130
    QV_AT(0x003B06) QV_JSR(0x003B06, 0x003B0A, 0x003D54);  // bsr.w $3D54
    QV_AT(0x003B0A) QV_JSR(0x003B0A, 0x003B0E, 0x003FB2);  // bsr.w $3FB2
    QV_AT(0x003B0E) QV_RTS(0x003B0E);  // rts
    QV_END(slave_video_init)
}

uint32_t slave_mix_ctrl_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003B10)
    QV_AT(0x003B10) SET_A(0, 0x003B2A);  // lea $3B2A.w,a0
    QV_AT(0x003B14);  /*~ nop */
    QV_AT(0x003B16) qv_wr<uint8_t>(rt, 0x750000, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)))); SET_A(0, A(0) + 1);  // move.b (a0)+,$750000
    QV_AT(0x003B1C) qv_wr<uint8_t>(rt, 0x750002, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)))); SET_A(0, A(0) + 1);  // move.b (a0)+,$750002
    QV_AT(0x003B22) qv_wr<uint8_t>(rt, 0x750004, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)))); SET_A(0, A(0) + 1);  // move.b (a0)+,$750004
    QV_AT(0x003B28) QV_RTS(0x003B28);  // rts
    QV_END(slave_mix_ctrl_init)
}

uint32_t slave_sprite_regs_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003B2E)
    QV_AT(0x003B2E) SET_A(0, 0x003B4E);  // lea $3B4E.w,a0
    QV_AT(0x003B32);  /*~ nop */
    QV_AT(0x003B34) qv_wr<uint16_t>(rt, 0x720000, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);  // move.w (a0)+,$720000
    QV_AT(0x003B3A) qv_wr<uint16_t>(rt, 0x720002, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);  // move.w (a0)+,$720002
    QV_AT(0x003B40) qv_wr<uint16_t>(rt, 0x720004, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);  // move.w (a0)+,$720004
    QV_AT(0x003B46) qv_wr<uint16_t>(rt, 0x720006, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);  // move.w (a0)+,$720006
    QV_AT(0x003B4C) QV_RTS(0x003B4C);  // rts
    QV_END(slave_sprite_regs_init)
}

// Four words (a0)+ to (a1)+, sixteen times, from B.
#define SLAVE_CLIP_COPY(B, L)                                                               \
    QV_ATL(B + 0, L##0) { uint16_t v = qv_rd<uint16_t>(rt, A(0)); SET_A(0, A(0) + 2); qv_move_postinc<uint16_t>(rt, 1, v); } /*~ move.w (a0)+,(a1)+ */ \
    QV_ATL(B + 2, L##2) { uint16_t v = qv_rd<uint16_t>(rt, A(0)); SET_A(0, A(0) + 2); qv_move_postinc<uint16_t>(rt, 1, v); } /*~ move.w (a0)+,(a1)+ */ \
    QV_ATL(B + 4, L##4) { uint16_t v = qv_rd<uint16_t>(rt, A(0)); SET_A(0, A(0) + 2); qv_move_postinc<uint16_t>(rt, 1, v); } /*~ move.w (a0)+,(a1)+ */ \
    QV_ATL(B + 6, L##6) { uint16_t v = qv_rd<uint16_t>(rt, A(0)); SET_A(0, A(0) + 2); qv_move_postinc<uint16_t>(rt, 1, v); } /*~ move.w (a0)+,(a1)+ */ \
    QV_ATL(B + 8, L##8) QV_DBCCL(QV_CC_F, 7, B + 8, B, L##0); /* dbra d7 */

uint32_t slave_clip_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003B56)
    // step: the windows to sprite RAM
    QV_AT(0x003B56) SET_A(0, 0x003B90);  // lea $3B90.w,a0
    QV_AT(0x003B5A);  /*~ nop */
    QV_AT(0x003B5C) SET_A(1, 0x702400);  /*~ lea $702400,a1 */
    QV_AT(0x003B62) SET_DW(7, qv_move<uint16_t>(c, 15));  /*~ move.w #15,d7 */
    SLAVE_CLIP_COPY(0x003B66, la)
    // step: the same to the work-RAM copy
    QV_AT(0x003B72) SET_A(0, 0x003B90);  // lea $3B90.w,a0
    QV_AT(0x003B76);  /*~ nop */
    QV_AT(0x003B78) SET_A(1, 0x10D270);  /*~ lea $10D270,a1 */
    QV_AT(0x003B7E) SET_DW(7, qv_move<uint16_t>(c, 15));  /*~ move.w #15,d7 */
    SLAVE_CLIP_COPY(0x003B82, lb)
    QV_AT(0x003B8E) QV_RTS(0x003B8E);  // rts
    QV_END(slave_clip_init)
}

#undef SLAVE_CLIP_COPY

// Windows 4 and 5 from the ROM table with the shake offsets added.
uint32_t slave_clip_shake(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003C2E)
    QV_AT(0x003C2E) SET_A(0, 0x003BB0);  /*~ lea $3BB0.l,a0 */
    QV_AT(0x003C34) SET_A(1, 0x702420);  /*~ lea $702420,a1 */
    QV_AT(0x003C3A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902702));  /*~ move.w $902702,d0 */
    QV_AT(0x003C40) SET_DW(1, qv_load_at<uint16_t>(rt, 0x902704));  /*~ move.w $902704,d1 */
    QV_AT(0x003C46) SET_D(7, qv_moveq(c, 1));  /*~ moveq #1,d7 */
    QV_AT(0x003C48) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d2 */
    QV_AT(0x003C4A) SET_DW(2, qv_add<uint16_t>(c, DW(0), DW(2)));  /*~ add.w d0,d2 */
    QV_AT(0x003C4C) qv_move_postinc<uint16_t>(rt, 1, DW(2));  /*~ move.w d2,(a1)+ */
    QV_AT(0x003C4E) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d2 */
    QV_AT(0x003C50) SET_DW(2, qv_add<uint16_t>(c, DW(0), DW(2)));  /*~ add.w d0,d2 */
    QV_AT(0x003C52) qv_move_postinc<uint16_t>(rt, 1, DW(2));  /*~ move.w d2,(a1)+ */
    QV_AT(0x003C54) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d2 */
    QV_AT(0x003C56) SET_DW(2, qv_add<uint16_t>(c, DW(1), DW(2)));  /*~ add.w d1,d2 */
    QV_AT(0x003C58) qv_move_postinc<uint16_t>(rt, 1, DW(2));  /*~ move.w d2,(a1)+ */
    QV_AT(0x003C5A) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);  /*~ move.w (a0)+,d2 */
    QV_AT(0x003C5C) SET_DW(2, qv_add<uint16_t>(c, DW(1), DW(2)));  /*~ add.w d1,d2 */
    QV_AT(0x003C5E) qv_move_postinc<uint16_t>(rt, 1, DW(2));  /*~ move.w d2,(a1)+ */
    QV_AT(0x003C60) QV_DBCC(QV_CC_F, 7, 0x003C60, 0x003C48);  // dbra d7,$3C48
    QV_AT(0x003C64) QV_RTS(0x003C64);  // rts
    QV_END(slave_clip_shake)
}

uint32_t slave_clip0_full(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003C66)
    QV_AT(0x003C66) SET_A(1, 0x702400);  /*~ lea $702400,a1 */
    QV_AT(0x003C6C) qv_move_postinc<uint16_t>(rt, 1, 248);  /*~ move.w #248,(a1)+ */
    QV_AT(0x003C70) qv_move_postinc<uint16_t>(rt, 1, 759);  /*~ move.w #759,(a1)+ */
    QV_AT(0x003C74) qv_move_postinc<uint16_t>(rt, 1, 0);  /*~ move.w #0,(a1)+ */
    QV_AT(0x003C78) qv_move_postinc<uint16_t>(rt, 1, 511);  /*~ move.w #511,(a1)+ */
    QV_AT(0x003C7C) QV_RTS(0x003C7C);  // rts
    QV_END(slave_clip0_full)
}

uint32_t slave_sprite_list_clear(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003FB2)
    QV_AT(0x003FB2) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x003FB4) SET_A(0, 0x710000);  /*~ lea $710000,a0 */
    QV_AT(0x003FBA) SET_DW(7, qv_move<uint16_t>(c, 0x3FF));  /*~ move.w #$3FF,d7 */
    QV_AT(0x003FBE) qv_move_postinc<uint32_t>(rt, 0, D(0));  /*~ move.l d0,(a0)+ */
    QV_AT(0x003FC0) QV_DBCC(QV_CC_F, 7, 0x003FC0, 0x003FBE);  // dbra d7,$3FBE
    QV_AT(0x003FC4) SET_A(0, 0x714000);  /*~ lea $714000,a0 */
    QV_AT(0x003FCA) SET_DW(7, qv_move<uint16_t>(c, 63));  /*~ move.w #63,d7 */
    QV_AT(0x003FCE) qv_move_postinc<uint32_t>(rt, 0, D(0));  /*~ move.l d0,(a0)+ */
    QV_AT(0x003FD0) QV_DBCC(QV_CC_F, 7, 0x003FD0, 0x003FCE);  // dbra d7,$3FCE
    QV_AT(0x003FD4) QV_RTS(0x003FD4);  // rts
    QV_END(slave_sprite_list_clear)
}

namespace {
constexpr x68_stretch rows[] = {
    x68_row(0x003B2A, 0x003B2A, 0x003B2A, 1, X68_RUNS_ON, 0x003B2E),
};
}  // namespace

namespace {
const uint32_t slave_video_init_cases[] = {
    0x003ACC, 0x003AD4, 0x003AD8, 0x003ADC, 0x003AE0, 0x003AE4, 0x003AEE, 0x003AF8, 0x003B00, 0x003B06,
    0x003B0A, 0x003B0E,
};
const uint32_t slave_mix_ctrl_init_cases[] = {
    0x003B10, 0x003B14, 0x003B16, 0x003B1C, 0x003B22, 0x003B28,
};
const uint32_t slave_sprite_regs_init_cases[] = {
    0x003B2E, 0x003B32, 0x003B34, 0x003B3A, 0x003B40, 0x003B46, 0x003B4C,
};
const uint32_t slave_clip_init_cases[] = {
    0x003B56, 0x003B5A, 0x003B5C, 0x003B62, 0x003B66, 0x003B68, 0x003B6A, 0x003B6C, 0x003B6E, 0x003B72,
    0x003B76, 0x003B78, 0x003B7E, 0x003B82, 0x003B84, 0x003B86, 0x003B88, 0x003B8A, 0x003B8E,
};
const uint32_t slave_clip_shake_cases[] = {
    0x003C2E, 0x003C34, 0x003C3A, 0x003C40, 0x003C46, 0x003C48, 0x003C4A, 0x003C4C, 0x003C4E, 0x003C50,
    0x003C52, 0x003C54, 0x003C56, 0x003C58, 0x003C5A, 0x003C5C, 0x003C5E, 0x003C60, 0x003C64,
};
const uint32_t slave_clip0_full_cases[] = {
    0x003C66, 0x003C6C, 0x003C70, 0x003C74, 0x003C78, 0x003C7C,
};
const uint32_t slave_sprite_list_clear_cases[] = {
    0x003FB2, 0x003FB4, 0x003FBA, 0x003FBE, 0x003FC0, 0x003FC4, 0x003FCA, 0x003FCE, 0x003FD0, 0x003FD4,
};
}  // namespace

extern const qv_fn_desc slave_video_fns[];
extern const uint32_t slave_video_fns_n;
#define SLAVE_FN(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
const qv_fn_desc slave_video_fns[] = {
    SLAVE_FN(slave_video_init, 0x003ACC, 0x003B0E, 12),
    SLAVE_FN(slave_mix_ctrl_init, 0x003B10, 0x003B28, 6),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_data_3b2a"),
    SLAVE_FN(slave_sprite_regs_init, 0x003B2E, 0x003B4C, 7),
    SLAVE_FN(slave_clip_init, 0x003B56, 0x003B8E, 19),
    SLAVE_FN(slave_clip_shake, 0x003C2E, 0x003C64, 19),
    SLAVE_FN(slave_clip0_full, 0x003C66, 0x003C7C, 6),
    SLAVE_FN(slave_sprite_list_clear, 0x003FB2, 0x003FD4, 10),
};
#undef SLAVE_FN
const uint32_t slave_video_fns_n = std::size(slave_video_fns);
