// The camera orbits: the own vehicle follows a path of ROM entries (x, z,
// heading; one a frame, no end marker) while the camera source record
// 0x100E30-0x100E3A circles it 256 units out, a quarter of a turn in 128
// frames. One body in three copies, each with its own orbit angle word.
//
// Comments give the 68000 instruction of each case (every form chosen to fit
// the routines' known span and count):
//  +0 movea.l $100950.l,a0 / +6 move.w (a0)+,$100100.l / +12 move.w (a0)+,$100102.l
//   +18 move.w (a0),$100106.l / +24 move.w (a0)+,$100B02.l / +30 move.l a0,$100950.l
//   +36 move.w #$FFB5,$100104.l / +44 move.w #0,$100108.l / +52 move.w #0,$10010A.l
//   +60 move.w #0,$100B00.l / +68 move.w #0,$100B04.l / +76 move.w $100106.l,d0 / +82 add.w <angle>.l,d0
//   +88 jsr $2A238.l / +94 muls.w #512,d0 / +98 swap d0 / +100 neg.w d0 / +102 add.w $100100.l,d0
//   +108 move.w d0,$100E30.l / +114 move.w $100106.l,d0 / +120 add.w <angle>.l,d0 / +126 jsr $2A234.l
//   +132 muls.w #512,d0 / +136 swap d0 / +138 add.w $100102.l,d0 / +144 move.w d0,$100E34.l
//   +150 move.w #$FF00,$100E32.l / +158 move.w #$F800,$100E36.l / +166 move.w #0,$100E3A.l
//   +174 move.w $100106.l,d0 / +180 add.w <angle>.l,d0 / +186 addi.w #$C00,d0 / +190 move.w d0,$100E38.l
//   +196 addi.w #$80,<angle>.l / +204 rts
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/states/state_calls.h"

namespace {
constexpr uint32_t path_ptr = 0x100950;   // long: the next path entry in ROM
}  // namespace

struct master_orbit_desc {
    uint32_t base;
    uint32_t angle;   // the copy's orbit angle word
};
inline constexpr master_orbit_desc orbit_a{0x00E34A, 0x10C434};
inline constexpr master_orbit_desc orbit_b{0x0114A2, 0x10C46C};
inline constexpr master_orbit_desc orbit_c{0x0141EE, 0x10C948};

template <const master_orbit_desc& K>
uint32_t master_camera_orbit(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.base)
    // step: the path entry: x, z and the heading (also the camera heading); the pointer on by 6
    QV_ATL(K.base + 0, l0) SET_A(0, qv_rd<uint32_t>(rt, path_ptr));   /*~ movea.l $100950.l,a0 */
    QV_ATL(K.base + 6, l6) qv_wr<uint16_t>(rt, 0x100100, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$100100.l */
    QV_ATL(K.base + 12, l12) qv_wr<uint16_t>(rt, 0x100102, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$100102.l */
    QV_ATL(K.base + 18, l18) qv_wr<uint16_t>(rt, 0x100106, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   /*~ move.w (a0),$100106.l */
    QV_ATL(K.base + 24, l24) qv_wr<uint16_t>(rt, 0x100B02, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$100B02.l */
    QV_ATL(K.base + 30, l30) qv_wr<uint32_t>(rt, path_ptr, A(0));   /*~ move.l a0,$100950.l */
    // step: the vehicle on the ground, level; the camera level
    QV_ATL(K.base + 36, l36) MOVEW(0x100104, 0xFFB5);   /*~ move.w #$FFB5,$100104.l */
    QV_ATL(K.base + 44, l44) MOVEW(0x100108, 0);   /*~ move.w #0,$100108.l */
    QV_ATL(K.base + 52, l52) MOVEW(0x10010A, 0);   /*~ move.w #0,$10010A.l */
    QV_ATL(K.base + 60, l60) MOVEW(0x100B00, 0);   /*~ move.w #0,$100B00.l */
    QV_ATL(K.base + 68, l68) MOVEW(0x100B04, 0);   /*~ move.w #0,$100B04.l */
    // step: the camera x: x - (sin a >> 7), a = heading + orbit angle
    QV_ATL(K.base + 76, l76) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));   /*~ move.w $100106.l,d0 */
    QV_ATL(K.base + 82, l82) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, K.angle), DW(0)));   /*~ add.w <angle>.l,d0 */
    QV_ATL(K.base + 88, l88) QV_JSR(K.base + 88, K.base + 94, 0x02A238);   /*~ jsr $2A238.l */
    QV_ATL(K.base + 94, l94) SET_D(0, qv_muls(c, 512, DW(0)));   /*~ muls.w #512,d0 */
    QV_ATL(K.base + 98, l98) SET_D(0, qv_swap(c, D(0)));   /*~ swap d0 */
    QV_ATL(K.base + 100, l100) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));   /*~ neg.w d0 */
    QV_ATL(K.base + 102, l102) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));   /*~ add.w $100100.l,d0 */
    QV_ATL(K.base + 108, l108) qv_wr<uint16_t>(rt, 0x100E30, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100E30.l */
    // step: the camera z: z + (cos a >> 7)
    QV_ATL(K.base + 114, l114) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));   /*~ move.w $100106.l,d0 */
    QV_ATL(K.base + 120, l120) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, K.angle), DW(0)));   /*~ add.w <angle>.l,d0 */
    QV_ATL(K.base + 126, l126) QV_JSR(K.base + 126, K.base + 132, 0x02A234);   /*~ jsr $2A234.l */
    QV_ATL(K.base + 132, l132) SET_D(0, qv_muls(c, 512, DW(0)));   /*~ muls.w #512,d0 */
    QV_ATL(K.base + 136, l136) SET_D(0, qv_swap(c, D(0)));   /*~ swap d0 */
    QV_ATL(K.base + 138, l138) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(0)));   /*~ add.w $100102.l,d0 */
    QV_ATL(K.base + 144, l144) qv_wr<uint16_t>(rt, 0x100E34, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100E34.l */
    // step: height, the first and third angles, the heading a + 0x0C00; the orbit on by 0x80
    QV_ATL(K.base + 150, l150) MOVEW(0x100E32, 0xFF00);   /*~ move.w #$FF00,$100E32.l */
    QV_ATL(K.base + 158, l158) MOVEW(0x100E36, 0xF800);   /*~ move.w #$F800,$100E36.l */
    QV_ATL(K.base + 166, l166) MOVEW(0x100E3A, 0);   /*~ move.w #0,$100E3A.l */
    QV_ATL(K.base + 174, l174) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));   /*~ move.w $100106.l,d0 */
    QV_ATL(K.base + 180, l180) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, K.angle), DW(0)));   /*~ add.w <angle>.l,d0 */
    QV_ATL(K.base + 186, l186) SET_DW(0, qv_add<uint16_t>(c, 0x0C00, DW(0)));   /*~ addi.w #$C00,d0 */
    QV_ATL(K.base + 190, l190) qv_wr<uint16_t>(rt, 0x100E38, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100E38.l */
    QV_ATL(K.base + 196, l196) qv_addi_at<uint16_t>(rt, 0x80, K.angle);   /*~ addi.w #$80,<angle>.l */
    QV_ATL(K.base + 204, l204) QV_RTS(K.base + 204);   // rts
    QV_END((master_camera_orbit<K>))
}

namespace {

#define ORBIT_CASES(B) master_cases_at<B, 0, 6, 12, 18, 24, 30, 36, 44, 52, 60, 68, 76, 82, 88, 94, 98, 100, 102, 108, 114, 120, 126, 132, 136, 138, 144, 150, 158, 166, 174, 180, 186, 190, 196, 204>

}  // namespace

#define ORBIT_DESC(name, K) \
    {name, K.base, K.base + 0xCC, 35, master_camera_orbit<K>, ORBIT_CASES(K.base), std::size(ORBIT_CASES(K.base))}
extern const qv_fn_desc master_camera_orbits_fns[] = {
    ORBIT_DESC("master_camera_orbit_a", orbit_a),
    ORBIT_DESC("master_camera_orbit_b", orbit_b),
    ORBIT_DESC("master_camera_orbit_c", orbit_c),
};
extern const uint32_t master_camera_orbits_fns_n = std::size(master_camera_orbits_fns);
