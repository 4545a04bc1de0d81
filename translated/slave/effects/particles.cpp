// The particle field: 80 records of 32 bytes at 0x10DB2C, filled from the
// ROM template of the link word 0x900210 (AND 7) and moved, animated and
// drawn once per update inside sprite clip window 1 (0x702408). Record:
// +0 base shape, +2 frame (0-3 once stepped), +4 x and +8 y (16.16), +12 and
// +16 their steps, +20 the x taken when y wraps to 48, +24 counter, +26 size,
// +28 animation mask, +30 delay. The x limits L0-L3 (lower bound, x below
// it, upper bound, x at or beyond it) are 16-byte entries of the ROM table
// 0x104B8; every limit test is on the sign of the 32-bit difference.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t LINK_WORD = 0x900210, RECORDS = 0x10DB2C, CLIP_WINDOW_1 = 0x702408;
constexpr uint32_t TEMPLATES = 0x010644, LIMITS = 0x0104B8, WINDOW_FIXED = 0x010568, WINDOWS_BY_LINK = 0x010570;
constexpr uint32_t Y_WRAP = 0x1F00000, Y_ENTER = 0x300000;
constexpr uint32_t PARTICLE_WINDOW = 0x01054A, PARTICLE_WINDOW_LINK = 0x010538, WINDOW_COPY = 0x010554,
                   PARTICLE_DRAW = 0x0105B0, UPDATE_RECORDS = 0x010414;

}  // namespace

// d8(A6,D6.w): a field of the record at A6 + D6.
#define PT_FIELD(OFS) qv_ea_idx(A(6), (OFS), D(6), true)
// move.w (a0)+,(a1)+
#define PT_COPY_WORD()                                                              \
    qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));    \
    SET_A(0, A(0) + 2);                                                             \
    SET_A(1, A(1) + 2);

uint32_t slave_particles_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0105FC)
    // step: the template of the link word
    QV_AT(0x0105FC) SET_DW(0, qv_load_at<uint16_t>(rt, LINK_WORD));               /*~ move.w $900210,d0 */
    QV_AT(0x010602) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                     /*~ andi.w #7,d0 */
    QV_AT(0x010606) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                 /*~ add.w d0,d0 */
    QV_AT(0x010608) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                 /*~ add.w d0,d0 */
    QV_AT(0x01060A) SET_A(0, TEMPLATES);                                          /*~ lea $10644(pc),a0 */
    QV_AT(0x01060E)                                                               /*~ nop */
    QV_AT(0x010610) SET_A(0, qv_table_long(rt, A(0), D(0)));                      /*~ movea.l 0(a0,d0.w),a0 */
    // step: 80 records of 16 words into the field
    QV_AT(0x010614) SET_A(1, RECORDS);                                            /*~ lea $10DB2C,a1 */
    QV_AT(0x01061A) SET_DW(7, qv_move<uint16_t>(c, 79));                          /*~ move.w #79,d7 */
    QV_AT(0x01061E) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010620) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010622) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010624) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010626) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010628) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x01062A) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x01062C) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x01062E) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010630) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010632) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010634) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010636) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010638) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x01063A) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x01063C) PT_COPY_WORD()                                                /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x01063E) QV_DBCC(QV_CC_F, 7, 0x01063E, 0x01061E);                      /*~ dbra d7,$1061E */
    QV_AT(0x010642) QV_RTS(0x010642);                                             // rts
    QV_END(slave_particles_init)
}

uint32_t slave_particles_update_link(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x010408)
    QV_AT(0x010408) QV_JSR(0x010408, 0x01040C, PARTICLE_WINDOW_LINK);            /*~ bsr.w $10538 */
    QV_AT(0x01040C) QV_JMP(0x01040C, UPDATE_RECORDS);                            /*~ bra.w $10414 */
    QV_END(slave_particles_update_link)
}

uint32_t slave_particles_update(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x010410)
    QV_AT(0x010410) QV_JSR(0x010410, 0x010414, PARTICLE_WINDOW);                 /*~ bsr.w $1054A */
    // step: the limits of the link word, the field and its count
    QV_AT(0x010414) SET_DW(0, qv_load_at<uint16_t>(rt, LINK_WORD));               /*~ move.w $900210,d0 */
    QV_AT(0x01041A) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                     /*~ andi.w #7,d0 */
    QV_AT(0x01041E) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                     /*~ lsl.w #4,d0 */
    QV_AT(0x010420) SET_A(5, LIMITS);                                             /*~ lea $104B8(pc),a5 */
    QV_AT(0x010424)                                                               /*~ nop */
    QV_AT(0x010426) SET_A(5, qv_ea_idx(A(5), 0, D(0), true));                     /*~ lea 0(a5,d0.w),a5 */
    QV_AT(0x01042A) SET_A(6, RECORDS);                                            /*~ lea $10DB2C,a6 */
    QV_AT(0x010430) SET_D(6, qv_moveq(c, 0));                                     /*~ moveq #0,d6 */
    QV_AT(0x010432) SET_DW(7, qv_move<uint16_t>(c, 79));                          /*~ move.w #79,d7 */
    // step: a waiting record is neither moved nor drawn
    QV_AT(0x010436) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, PT_FIELD(30)));      /*~ tst.w 30(a6,d6.w) */
    QV_AT(0x01043A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01043A, 0x01049C);            /*~ bne.w $1049C */
    // step: x moves; below L0 it takes L1, then at or beyond L2 it takes L3
    QV_AT(0x01043E) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, PT_FIELD(4))));   /*~ move.l 4(a6,d6.w),d0 */
    QV_AT(0x010442) SET_D(0, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, PT_FIELD(12)), D(0)));
                                                                                  /*~ add.l 12(a6,d6.w),d0 */
    QV_AT(0x010446) qv_cmp<uint32_t>(c, qv_rd<uint32_t>(rt, A(5)), D(0));        /*~ cmp.l (a5),d0 */
    QV_AT(0x010448) QV_BCC(qv_cond(c, QV_CC_PL), 0x010448, 0x010450);            /*~ bpl.w $10450 */
    QV_AT(0x01044C) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(5) + 4)));       /*~ move.l 4(a5),d0 */
    QV_AT(0x010450) qv_cmp<uint32_t>(c, qv_rd<uint32_t>(rt, A(5) + 8), D(0));    /*~ cmp.l 8(a5),d0 */
    QV_AT(0x010454) QV_BCC(qv_cond(c, QV_CC_MI), 0x010454, 0x01045C);            /*~ bmi.w $1045C */
    QV_AT(0x010458) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(5) + 12)));      /*~ move.l 12(a5),d0 */
    QV_AT(0x01045C) qv_wr<uint32_t>(rt, PT_FIELD(4), qv_move<uint32_t>(c, D(0))); /*~ move.l d0,4(a6,d6.w) */
    // step: y moves; at 496.0 or beyond it enters again at 48.0 with the x of +20
    QV_AT(0x010460) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, PT_FIELD(8))));   /*~ move.l 8(a6,d6.w),d0 */
    QV_AT(0x010464) SET_D(0, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, PT_FIELD(16)), D(0)));
                                                                                  /*~ add.l 16(a6,d6.w),d0 */
    QV_AT(0x010468) qv_cmp<uint32_t>(c, Y_WRAP, D(0));                           /*~ cmpi.l #$1F00000,d0 */
    QV_AT(0x01046E) QV_BCC(qv_cond(c, QV_CC_MI), 0x01046E, 0x01047E);            /*~ bmi.w $1047E */
    QV_AT(0x010472) SET_D(0, qv_move<uint32_t>(c, Y_ENTER));                     /*~ move.l #$300000,d0 */
    QV_AT(0x010478) qv_wr<uint32_t>(rt, PT_FIELD(4), qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, PT_FIELD(20))));
                                                                                  /*~ move.l 20(a6,d6.w),4(a6,d6.w) */
    QV_AT(0x01047E) qv_wr<uint32_t>(rt, PT_FIELD(8), qv_move<uint32_t>(c, D(0))); /*~ move.l d0,8(a6,d6.w) */
    // step: the frame steps when the counter AND the mask is 0
    QV_AT(0x010482) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, PT_FIELD(24))));  /*~ move.w 24(a6,d6.w),d0 */
    QV_AT(0x010486) SET_DW(0, qv_and<uint16_t>(c, qv_rd<uint16_t>(rt, PT_FIELD(28)), DW(0)));
                                                                                  /*~ and.w 28(a6,d6.w),d0 */
    QV_AT(0x01048A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01048A, 0x010498);            /*~ bne.w $10498 */
    QV_AT(0x01048E) qv_wr<uint16_t>(rt, PT_FIELD(2), qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, PT_FIELD(2))));
                                                                                  /*~ addq.w #1,2(a6,d6.w) */
    QV_AT(0x010492) qv_wr<uint16_t>(rt, PT_FIELD(2), qv_and<uint16_t>(c, 3, qv_rd<uint16_t>(rt, PT_FIELD(2))));
                                                                                  /*~ andi.w #3,2(a6,d6.w) */
    QV_AT(0x010498) QV_JSR(0x010498, 0x01049C, PARTICLE_DRAW);                   /*~ bsr.w $105B0 */
    // step: the delay counts down to 0, the counter runs, the next record
    QV_AT(0x01049C) qv_wr<uint16_t>(rt, PT_FIELD(30), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, PT_FIELD(30))));
                                                                                  /*~ subq.w #1,30(a6,d6.w) */
    QV_AT(0x0104A0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0104A0, 0x0104AA);            /*~ bpl.w $104AA */
    QV_AT(0x0104A4) qv_wr<uint16_t>(rt, PT_FIELD(30), qv_move<uint16_t>(c, 0));  /*~ move.w #0,30(a6,d6.w) */
    QV_AT(0x0104AA) qv_wr<uint16_t>(rt, PT_FIELD(24), qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, PT_FIELD(24))));
                                                                                  /*~ addq.w #1,24(a6,d6.w) */
    QV_AT(0x0104AE) SET_DW(6, qv_add<uint16_t>(c, 32, DW(6)));                    /*~ addi.w #32,d6 */
    QV_AT(0x0104B2) QV_DBCC(QV_CC_F, 7, 0x0104B2, 0x010436);                      /*~ dbra d7,$10436 */
    QV_AT(0x0104B6) QV_RTS(0x0104B6);                                             // rts
    QV_END(slave_particles_update)
}

uint32_t slave_particle_window_link(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x010538)
    QV_AT(0x010538) SET_DW(0, qv_load_at<uint16_t>(rt, LINK_WORD));               /*~ move.w $900210,d0 */
    QV_AT(0x01053E) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 3));                     /*~ lsl.w #3,d0 */
    QV_AT(0x010540) SET_A(0, WINDOWS_BY_LINK);                                    /*~ lea $10570(pc),a0 */
    QV_AT(0x010544)                                                               /*~ nop */
    QV_AT(0x010546) QV_JMP(0x010546, WINDOW_COPY);                                /*~ bra.w $10554 */
    QV_END(slave_particle_window_link)
}

uint32_t slave_particle_window(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01054A)
    QV_AT(0x01054A) SET_A(0, WINDOW_FIXED);                                       /*~ lea $10568(pc),a0 */
    QV_AT(0x01054E)                                                               /*~ nop */
    QV_AT(0x010550) SET_DW(0, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d0 */
    // step: the four words at A0 + D0 into clip window 1
    QV_AT(0x010554) SET_A(0, qv_ea_idx(A(0), 0, D(0), true));                     /*~ lea 0(a0,d0.w),a0 */
    QV_AT(0x010558) SET_A(1, CLIP_WINDOW_1);                                      /*~ lea $702408,a1 */
    QV_AT(0x01055E) PT_COPY_WORD()                                                // move.w (a0)+,(a1)+
    QV_AT(0x010560) PT_COPY_WORD()                                                // move.w (a0)+,(a1)+
    QV_AT(0x010562) PT_COPY_WORD()                                                // move.w (a0)+,(a1)+
    QV_AT(0x010564) PT_COPY_WORD()                                                // move.w (a0)+,(a1)+
    QV_AT(0x010566) QV_RTS(0x010566);                                             // rts
    QV_END(slave_particle_window)
}

uint32_t slave_particle_draw(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0105B0)
    // step: {base shape + frame, 0, x, y, size, size, 0x13D, 0}, no offsets
    QV_AT(0x0105B0) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x0105B6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, PT_FIELD(0))));   /*~ move.w 0(a6,d6.w),d0 */
    QV_AT(0x0105BA) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, PT_FIELD(2)), DW(0)));
                                                                                  /*~ add.w 2(a6,d6.w),d0 */
    QV_AT(0x0105BE) qv_move_postinc<uint16_t>(rt, 0, DW(0));                      /*~ move.w d0,(a0)+ */
    QV_AT(0x0105C0) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x0105C4) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, PT_FIELD(4)));  /*~ move.w 4(a6,d6.w),(a0)+ */
    QV_AT(0x0105C8) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, PT_FIELD(8)));  /*~ move.w 8(a6,d6.w),(a0)+ */
    QV_AT(0x0105CC) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, PT_FIELD(26))); /*~ move.w 26(a6,d6.w),(a0)+ */
    QV_AT(0x0105D0) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, PT_FIELD(26))); /*~ move.w 26(a6,d6.w),(a0)+ */
    QV_AT(0x0105D4) qv_move_postinc<uint16_t>(rt, 0, 0x13D);                      /*~ move.w #$13D,(a0)+ */
    QV_AT(0x0105D8) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x0105DC, ldc)
    QV_AT(0x0105FA) QV_RTS(0x0105FA);                                             // rts
    QV_END(slave_particle_draw)
}
#undef PT_FIELD
#undef PT_COPY_WORD

namespace {

const uint32_t init_cases[] = {0x0105FC, 0x010602, 0x010606, 0x010608, 0x01060A, 0x01060E, 0x010610,
                               0x010614, 0x01061A, 0x01061E, 0x010620, 0x010622, 0x010624, 0x010626,
                               0x010628, 0x01062A, 0x01062C, 0x01062E, 0x010630, 0x010632, 0x010634,
                               0x010636, 0x010638, 0x01063A, 0x01063C, 0x01063E, 0x010642};
const uint32_t update_link_cases[] = {0x010408, 0x01040C};
const uint32_t update_cases[] = {0x010410, 0x010414, 0x01041A, 0x01041E, 0x010420, 0x010424, 0x010426,
                                 0x01042A, 0x010430, 0x010432, 0x010436, 0x01043A, 0x01043E, 0x010442,
                                 0x010446, 0x010448, 0x01044C, 0x010450, 0x010454, 0x010458, 0x01045C,
                                 0x010460, 0x010464, 0x010468, 0x01046E, 0x010472, 0x010478, 0x01047E,
                                 0x010482, 0x010486, 0x01048A, 0x01048E, 0x010492, 0x010498, 0x01049C,
                                 0x0104A0, 0x0104A4, 0x0104AA, 0x0104AE, 0x0104B2, 0x0104B6};
const uint32_t window_link_cases[] = {0x010538, 0x01053E, 0x010540, 0x010544, 0x010546};
const uint32_t window_cases[] = {0x01054A, 0x01054E, 0x010550, 0x010554, 0x010558,
                                 0x01055E, 0x010560, 0x010562, 0x010564, 0x010566};
const uint32_t draw_cases[] = {0x0105B0, 0x0105B6, 0x0105BA, 0x0105BE, 0x0105C0, 0x0105C4,
                               0x0105C8, 0x0105CC, 0x0105D0, 0x0105D4, 0x0105D8, 0x0105DC,
                               0x0105E2, 0x0105E8, 0x0105EE, 0x0105F4, 0x0105FA};

}  // namespace

extern const qv_fn_desc slave_particles_fns[] = {
    {"slave_particles_update_link", 0x010408, 0x01040C, 2, slave_particles_update_link, update_link_cases,
     std::size(update_link_cases)},
    {"slave_particles_update", 0x010410, 0x0104B6, 41, slave_particles_update, update_cases,
     std::size(update_cases)},
    {"slave_particle_window_link", 0x010538, 0x010546, 5, slave_particle_window_link, window_link_cases,
     std::size(window_link_cases)},
    {"slave_particle_window", 0x01054A, 0x010566, 10, slave_particle_window, window_cases,
     std::size(window_cases)},
    {"slave_particle_draw", 0x0105B0, 0x0105FA, 17, slave_particle_draw, draw_cases, std::size(draw_cases)},
    {"slave_particles_init", 0x0105FC, 0x010642, 27, slave_particles_init, init_cases, std::size(init_cases)},
};
extern const uint32_t slave_particles_fns_n = std::size(slave_particles_fns);
