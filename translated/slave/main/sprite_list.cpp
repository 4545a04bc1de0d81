// The slave's sprite list: the record slave_sprite_list (entry pointer
// 0x109000, link pointer 0x109004, count 0x109008), the list start that
// writes entry 0 (shape 95 off-screen) and presets the 256 link words with
// 0x100, a fixed entry, and slave_sprite_put, which appends the six-word
// descriptor at A1 with the global offsets 0x902702/0x902704.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

namespace {

// The two copies of the list start differ only in their addresses and in
// the form of the write of link word 0.
struct slave_list_start_desc {
    uint32_t entry;
    bool long_zero;   // move.w #0,(a0)+ in place of clr.w (a0)+
};

template <const slave_list_start_desc& K>
uint32_t slave_list_start(uint32_t pc) {
    constexpr uint32_t E = K.entry, Z = K.long_zero ? 2 : 0;
    QV_BEGIN(qvs_rt, K.entry)
    // step: entry 0
    QV_ATL(E + 0x00, l00) SET_A(0, qv_rd<uint32_t>(rt, 0x109000));  /*~ movea.l $109000,a0 */
    QV_ATL(E + 0x06, l06) qv_move_postinc<uint16_t>(rt, 0, 95);  /*~ move.w #95,(a0)+ */
    QV_ATL(E + 0x0A, l0a) qv_move_postinc<uint16_t>(rt, 0, 0);  /*~ move.w #0,(a0)+ */
    QV_ATL(E + 0x0E, l0e) qv_move_postinc<uint16_t>(rt, 0, 720);  /*~ move.w #720,(a0)+ */
    QV_ATL(E + 0x12, l12) qv_move_postinc<uint16_t>(rt, 0, 80);  /*~ move.w #80,(a0)+ */
    QV_ATL(E + 0x16, l16) qv_move_postinc<uint16_t>(rt, 0, 16);  /*~ move.w #16,(a0)+ */
    QV_ATL(E + 0x1A, l1a) qv_move_postinc<uint16_t>(rt, 0, 16);  /*~ move.w #16,(a0)+ */
    QV_ATL(E + 0x1E, l1e) qv_move_postinc<uint16_t>(rt, 0, 62);  /*~ move.w #62,(a0)+ */
    QV_ATL(E + 0x22, l22) qv_move_postinc<uint16_t>(rt, 0, 0);  /*~ move.w #0,(a0)+ */
    QV_ATL(E + 0x26, l26) qv_wr<uint32_t>(rt, 0x109000, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109000 */
    // step: every link word 0x100
    QV_ATL(E + 0x2C, l2c) SET_A(0, 0x714000);  /*~ lea $714000,a0 */
    QV_ATL(E + 0x32, l32) SET_DW(7, qv_move<uint16_t>(c, 0xFF));  /*~ move.w #$FF,d7 */
    QV_ATL(E + 0x36, l36) SET_DW(0, qv_move<uint16_t>(c, 0x100));  /*~ move.w #$100,d0 */
    QV_ATL(E + 0x3A, l3a) qv_move_postinc<uint16_t>(rt, 0, DW(0));  /*~ move.w d0,(a0)+ */
    QV_ATL(E + 0x3C, l3c) QV_DBCCL(QV_CC_F, 7, E + 0x3C, E + 0x3A, l3a);  // dbra d7
    // step: count entry 0 and link it
    QV_ATL(E + 0x40, l40) qv_addi_at<uint16_t>(rt, 1, 0x109008);  /*~ addq.w #1,$109008 */
    QV_ATL(E + 0x46, l46) SET_A(0, qv_rd<uint32_t>(rt, 0x109004));  /*~ movea.l $109004,a0 */
    QV_ATL(E + 0x4C, l4c)
    if constexpr (K.long_zero) {
        qv_move_postinc<uint16_t>(rt, 0, 0);  /*~ move.w #0,(a0)+ */
    } else {
        qv_wr<uint16_t>(rt, A(0), qv_clr<uint16_t>(c)); SET_A(0, A(0) + 2);  /*~ clr.w (a0)+ */
    }
    QV_ATL(E + Z + 0x4E, l4e) qv_wr<uint32_t>(rt, 0x109004, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109004 */
    QV_ATL(E + Z + 0x54, l54) QV_RTS(E + Z + 0x54);  // rts
    QV_END((slave_list_start<K>))
}

constexpr slave_list_start_desc list_start_a{0x00159A, false};
constexpr slave_list_start_desc list_start_b{0x001CA2, true};

}  // namespace

// The fixed entry {781, 0, 512, 256, 256, 256, 0, 0}, without the offsets.
uint32_t slave_sprite_fixed_15f2(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0015F2)
    QV_AT(0x0015F2) SET_A(0, qv_rd<uint32_t>(rt, 0x109000));  /*~ movea.l $109000,a0 */
    QV_AT(0x0015F8) qv_move_postinc<uint16_t>(rt, 0, 781);  /*~ move.w #781,(a0)+ */
    QV_AT(0x0015FC) qv_move_postinc<uint16_t>(rt, 0, 0);  /*~ move.w #0,(a0)+ */
    QV_AT(0x001600) qv_move_postinc<uint16_t>(rt, 0, 512);  /*~ move.w #512,(a0)+ */
    QV_AT(0x001604) qv_move_postinc<uint16_t>(rt, 0, 256);  /*~ move.w #256,(a0)+ */
    QV_AT(0x001608) qv_move_postinc<uint16_t>(rt, 0, 256);  /*~ move.w #256,(a0)+ */
    QV_AT(0x00160C) qv_move_postinc<uint16_t>(rt, 0, 256);  /*~ move.w #256,(a0)+ */
    QV_AT(0x001610) qv_move_postinc<uint16_t>(rt, 0, 0);  /*~ move.w #0,(a0)+ */
    QV_AT(0x001614) qv_move_postinc<uint16_t>(rt, 0, 0);  /*~ move.w #0,(a0)+ */
    QV_AT(0x001618) qv_wr<uint32_t>(rt, 0x109000, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109000 */
    QV_AT(0x00161E) SET_A(0, qv_rd<uint32_t>(rt, 0x109004));  /*~ movea.l $109004,a0 */
    QV_AT(0x001624) SET_DW(0, qv_load_at<uint16_t>(rt, 0x109008));  /*~ move.w $109008,d0 */
    QV_AT(0x00162A) qv_move_postinc<uint16_t>(rt, 0, DW(0));  /*~ move.w d0,(a0)+ */
    QV_AT(0x00162C) qv_wr<uint32_t>(rt, 0x109004, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109004 */
    QV_AT(0x001632) qv_addi_at<uint16_t>(rt, 1, 0x109008);  /*~ addq.w #1,$109008 */
    QV_AT(0x001638) QV_RTS(0x001638);  // rts
    QV_END(slave_sprite_fixed_15f2)
}

uint32_t slave_sprite_list_start_call(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001C9A)
    QV_AT(0x001C9A) QV_JSR(0x001C9A, 0x001C9E, 0x001CA2);  // bsr.w $1CA2
    QV_AT(0x001C9E);  /*~ nop */
    QV_AT(0x001CA0) QV_RTS(0x001CA0);  // rts
    QV_END(slave_sprite_list_start_call)
}

// Appends the descriptor at A1 {shape, x, y, width, height, attribute} with
// the global offsets added to x and y; A1 leaves 12 bytes on.
uint32_t slave_sprite_put(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007244)
    QV_AT(0x007244) SET_A(0, qv_rd<uint32_t>(rt, 0x109000));  /*~ movea.l $109000,a0 */
    QV_AT(0x00724A) { uint16_t v = qv_rd<uint16_t>(rt, A(1)); SET_A(1, A(1) + 2); qv_move_postinc<uint16_t>(rt, 0, v); }  /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x00724C) qv_move_postinc<uint16_t>(rt, 0, 0);  /*~ move.w #0,(a0)+ */
    QV_AT(0x007250) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d0 */
    QV_AT(0x007252) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902702), DW(0)));  /*~ add.w $902702,d0 */
    QV_AT(0x007258) qv_move_postinc<uint16_t>(rt, 0, DW(0));  /*~ move.w d0,(a0)+ */
    QV_AT(0x00725A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d0 */
    QV_AT(0x00725C) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902704), DW(0)));  /*~ add.w $902704,d0 */
    QV_AT(0x007262) qv_move_postinc<uint16_t>(rt, 0, DW(0));  /*~ move.w d0,(a0)+ */
    QV_AT(0x007264) { uint16_t v = qv_rd<uint16_t>(rt, A(1)); SET_A(1, A(1) + 2); qv_move_postinc<uint16_t>(rt, 0, v); }  /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x007266) { uint16_t v = qv_rd<uint16_t>(rt, A(1)); SET_A(1, A(1) + 2); qv_move_postinc<uint16_t>(rt, 0, v); }  /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x007268) { uint16_t v = qv_rd<uint16_t>(rt, A(1)); SET_A(1, A(1) + 2); qv_move_postinc<uint16_t>(rt, 0, v); }  /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x00726A) qv_move_postinc<uint16_t>(rt, 0, 0);  /*~ move.w #0,(a0)+ */
    QV_AT(0x00726E) qv_wr<uint32_t>(rt, 0x109000, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109000 */
    QV_AT(0x007274) SET_A(0, qv_rd<uint32_t>(rt, 0x109004));  /*~ movea.l $109004,a0 */
    QV_AT(0x00727A) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x109008));  /*~ move.w $109008,(a0)+ */
    QV_AT(0x007280) qv_wr<uint32_t>(rt, 0x109004, qv_move<uint32_t>(c, A(0)));  /*~ move.l a0,$109004 */
    QV_AT(0x007286) qv_addi_at<uint16_t>(rt, 1, 0x109008);  /*~ addq.w #1,$109008 */
    QV_AT(0x00728C) QV_RTS(0x00728C);  // rts
    QV_END(slave_sprite_put)
}

namespace {
const uint32_t slave_sprite_list_start_cases[] = {0x00159A, 0x0015A0, 0x0015A4, 0x0015A8, 0x0015AC, 0x0015B0, 0x0015B4, 0x0015B8, 0x0015BC, 0x0015C0, 0x0015C6, 0x0015CC, 0x0015D0, 0x0015D4, 0x0015D6, 0x0015DA, 0x0015E0, 0x0015E6, 0x0015E8, 0x0015EE};
const uint32_t slave_sprite_list_start_b_cases[] = {0x001CA2, 0x001CA8, 0x001CAC, 0x001CB0, 0x001CB4, 0x001CB8, 0x001CBC, 0x001CC0, 0x001CC4, 0x001CC8, 0x001CCE, 0x001CD4, 0x001CD8, 0x001CDC, 0x001CDE, 0x001CE2, 0x001CE8, 0x001CEE, 0x001CF2, 0x001CF8};
const uint32_t slave_sprite_fixed_15f2_cases[] = {0x0015F2, 0x0015F8, 0x0015FC, 0x001600, 0x001604, 0x001608, 0x00160C, 0x001610, 0x001614, 0x001618, 0x00161E, 0x001624, 0x00162A, 0x00162C, 0x001632, 0x001638};
const uint32_t slave_sprite_list_start_call_cases[] = {0x001C9A, 0x001C9E, 0x001CA0};
const uint32_t slave_sprite_put_cases[] = {0x007244, 0x00724A, 0x00724C, 0x007250, 0x007252, 0x007258, 0x00725A, 0x00725C, 0x007262, 0x007264, 0x007266, 0x007268, 0x00726A, 0x00726E, 0x007274, 0x00727A, 0x007280, 0x007286, 0x00728C};
}  // namespace

extern const qv_fn_desc slave_sprite_list_fns[];
extern const uint32_t slave_sprite_list_fns_n;
#define SLAVE_FN(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
const qv_fn_desc slave_sprite_list_fns[] = {
    SLAVE_FN("slave_sprite_list_start", 0x00159A, 0x0015EE, 20, slave_list_start<list_start_a>,
             slave_sprite_list_start_cases),
    SLAVE_FN("slave_sprite_fixed_15f2", 0x0015F2, 0x001638, 16, slave_sprite_fixed_15f2, slave_sprite_fixed_15f2_cases),
    SLAVE_FN("slave_sprite_list_start_call", 0x001C9A, 0x001CA0, 3, slave_sprite_list_start_call,
             slave_sprite_list_start_call_cases),
    SLAVE_FN("slave_sprite_list_start_b", 0x001CA2, 0x001CF8, 20, slave_list_start<list_start_b>,
             slave_sprite_list_start_b_cases),
    SLAVE_FN("slave_sprite_put", 0x007244, 0x00728C, 19, slave_sprite_put, slave_sprite_put_cases),
};
#undef SLAVE_FN
const uint32_t slave_sprite_list_fns_n = std::size(slave_sprite_list_fns);
