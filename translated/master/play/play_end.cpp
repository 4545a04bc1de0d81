// The short pieces of work at the end of play: the wreck end routines that
// step the game state when a run-out is over, the per-frame sequences of a
// cleared stage, the end routines placed after the play state f, and the two
// spawner families that put a wreck (16 debris pieces) or an explosion (one
// effect record) into work RAM with random offsets.
//
// None takes or returns a register value. The end routines and sequences are
// reached only through ROM tables; they leave by branches to the rts of
// neighbouring routines (0x00DC6C, 0x00FBBE, 0x0134C0), which go through the
// runtime. Copies that differ in addresses and constants share one body:
// the debris spawners (three for the own vehicle, one for a record), the
// explosion spawners, the wreck end routines and the cleared sequences.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses and instruction count.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;              // word
constexpr uint32_t master_stages_left = 0x100906;        // word
constexpr uint32_t master_state_timer = 0x100922;        // word
constexpr uint32_t master_own_destroyed = 0x100960;      // word
constexpr uint32_t master_game_complete = 0x1009EA;      // word
constexpr uint32_t master_vehicle_x = 0x100100;          // word
constexpr uint32_t master_vehicle_z = 0x100102;          // word
constexpr uint32_t master_vehicle_height = 0x100104;     // word
constexpr uint32_t master_rand_word = 0x100880;          // high word of master_rand_seed
constexpr uint32_t master_sound_flag_0b = 0x102048;      // word of master_sound_flags
constexpr uint32_t master_effects = 0x103800;            // 16-byte records
constexpr uint32_t master_debris = 0x104E00;             // 16 records of 32 bytes
constexpr uint32_t master_blast_flag = 0x10C900;         // word
constexpr uint32_t master_end_time = 0x10C906;           // word, packed BCD
constexpr uint32_t slave_subcmd = 0x900002;              // word (shared)
constexpr uint32_t master_param_set = 0x900210;          // word (shared)
constexpr uint32_t master_rival_offset = 0x900216;       // word (shared)
constexpr uint32_t master_first_record = 0x900A10;       // word (shared)
constexpr uint32_t slave_hud_mode_f80 = 0x900F80;        // word (shared)
constexpr uint32_t slave_hud_mode_f8c = 0x900F8C;        // word (shared)
constexpr uint32_t slave_time_bcd = 0x901900;            // word (shared)
constexpr uint32_t slave_stage_count_0 = 0x901D20;       // word (shared)
constexpr uint32_t slave_stage_count_1 = 0x901D22;       // word (shared)
constexpr uint32_t slave_stage_count_2 = 0x901D24;       // word (shared)
constexpr uint32_t slave_end_flag = 0x901D74;            // word (shared)
constexpr uint32_t master_game_mode_word = 0x902010;     // word (shared)
constexpr uint32_t master_shared_records = 0x904000;     // 256-byte records
constexpr uint32_t dp_request_420 = 0xA00420;            // dual-port request slot
constexpr uint32_t dp_request_43c = 0xA0043C;            // dual-port request slot

constexpr uint32_t master_random = 0x032F0C;
constexpr uint32_t master_obj_flags_10 = 0x017C6C;
constexpr uint32_t master_first_obj_place = 0x01131C;
constexpr uint32_t master_camera_save = 0x0137F0;
constexpr uint32_t master_state_sound_1e = 0x01378A;

constexpr uint32_t master_debris_spawn = 0x00E656;
constexpr uint32_t master_debris_spawn_b = 0x011C18;
constexpr uint32_t master_debris_spawn_c = 0x014796;
constexpr uint32_t master_explosion_spawn = 0x00E6D0;
constexpr uint32_t master_explosion_spawn_b = 0x011D10;
constexpr uint32_t master_explosion_spawn_c = 0x014314;

// A step only some copies have: their functions pass PE_KEEP for it, the
// others PE_DROP, so a copy has no case for a step it lacks.
#define PE_KEEP(...) __VA_ARGS__
#define PE_DROP(...)

// ---- debris spawners ---------------------------------------------------------------
// The own vehicle's wreck (x, z and height + 75 of master_vehicle) or the wreck
// of the first record (its +0, +2, height +8 + 100, model word +38, the x and z
// read again on every pass): 16 records of 32 bytes at 0x104E00.
struct debris_desc {
    uint32_t entry;
    bool record;   // the record variant
};
constexpr debris_desc debris_own_a{master_debris_spawn, false};
constexpr debris_desc debris_own_b{master_debris_spawn_b, false};
constexpr debris_desc debris_own_c{master_debris_spawn_c, false};
constexpr debris_desc debris_record{0x011C92, true};

// The own vehicle's wreck or the first record's: OWN_ONLY and RECORD_ONLY keep
// or drop their steps.
#define DEBRIS_BODY(K, SELF, OWN_ONLY, RECORD_ONLY)                                                                      \
    constexpr uint32_t E = K.entry;                                                                                      \
    constexpr bool R = K.record;                                                                                         \
    constexpr uint32_t O = E;                         /* head of the own-vehicle copies */                               \
    constexpr uint32_t H = E;                         /* head of the record copy */                                      \
    constexpr uint32_t L = R ? E + 38 : E + 30;       /* loop head */                                                    \
    constexpr uint32_t XZ = R ? 6 : 8;                /* size of the x and z moves */                                    \
    constexpr uint32_t P = L + 2 * XZ;                                                                                   \
    (void)O, (void)H;                                                                                                    \
    QV_BEGIN(qvm_rt, E)                                                                                                  \
    OWN_ONLY(                                                                                                            \
    /* step: own vehicle: model selector, A0, height + 75, count */                                                      \
    QV_ATL(O + 0, l_o0) qv_copy_at<uint16_t>(rt, master_param_set, master_debris);   /*~ move.w $900210.l,$104E00.l */   \
    QV_ATL(O + 10, l_o10) SET_A(0, master_debris);                                   /*~ lea $104E00.l,a0 */             \
    QV_ATL(O + 16, l_o16) SET_DW(1, qv_load_at<uint16_t>(rt, master_vehicle_height));   /*~ move.w $100104.l,d1 */       \
    QV_ATL(O + 22, l_o22) SET_DW(1, qv_add<uint16_t>(c, 75, DW(1)));                 /*~ addi.w #75,d1 */                \
    QV_ATL(O + 26, l_o26) SET_DW(7, qv_move<uint16_t>(c, 15));                       /*~ move.w #15,d7 */                \
    )                                                                                                                    \
    RECORD_ONLY(                                                                                                         \
    /* step: a record: A0, the first record, model selector, height + 100, count */                                      \
    QV_ATL(H + 0, l_h0) SET_A(0, master_debris);                                     /*~ lea $104E00.l,a0 */             \
    QV_ATL(H + 6, l_h6) SET_A(2, master_shared_records);                             /*~ lea $904000.l,a2 */             \
    QV_ATL(H + 12, l_h12) SET_DW(4, qv_load_at<uint16_t>(rt, master_first_record));  /*~ move.w $900A10.l,d4 */          \
    QV_ATL(H + 18, l_h18) qv_wr<uint16_t>(rt, master_debris,                                                             \
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true))));   \
                                                                                     /*~ move.w 38(a2,d4.w),$104E00.l */ \
    QV_ATL(H + 26, l_h26) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true))));          \
                                                                                     /*~ move.w 8(a2,d4.w),d1 */         \
    QV_ATL(H + 30, l_h30) SET_DW(1, qv_add<uint16_t>(c, 100, DW(1)));                /*~ addi.w #100,d1 */               \
    QV_ATL(H + 34, l_h34) SET_DW(7, qv_move<uint16_t>(c, 15));                       /*~ move.w #15,d7 */                \
    )                                                                                                                    \
    /* step: one record of 32 bytes per pass */                                                                          \
    QV_ATL(L, l_loop) {                   /*~ move.w $100100.l,4(a0) / move.w 0(a2,d4.w),4(a0) */                        \
        uint16_t x = R ? qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)) : qv_rd<uint16_t>(rt, master_vehicle_x);    \
        qv_wr<uint16_t>(rt, A(0) + 4, qv_move<uint16_t>(c, x));                                                          \
    }                                                                                                                    \
    QV_ATL(L + XZ, l_z) {                 /*~ move.w $100102.l,8(a0) / move.w 2(a2,d4.w),8(a0) */                        \
        uint16_t z = R ? qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)) : qv_rd<uint16_t>(rt, master_vehicle_z);    \
        qv_wr<uint16_t>(rt, A(0) + 8, qv_move<uint16_t>(c, z));                                                          \
    }                                                                                                                    \
    QV_ATL(P + 0, l_p0) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,6(a0) */             \
    QV_ATL(P + 4, l_p4) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, 0x400));   /*~ move.w #$400,2(a0) */          \
    QV_ATL(P + 10, l_p10) QV_JSR(P + 10, P + 16, master_random);                      /*~ jsr $32F0C.l */                \
    QV_ATL(P + 16, l_p16) qv_wr<uint16_t>(rt, A(0) + 16, qv_load_at<uint16_t>(rt, master_rand_word));                    \
                                                                                      /*~ move.w $100880.l,16(a0) */     \
    QV_ATL(P + 24, l_p24) QV_JSR(P + 24, P + 30, master_random);                      /*~ jsr $32F0C.l */                \
    QV_ATL(P + 30, l_p30) qv_wr<uint16_t>(rt, A(0) + 18, qv_load_at<uint16_t>(rt, master_rand_word));                    \
                                                                                      /*~ move.w $100880.l,18(a0) */     \
    QV_ATL(P + 38, l_p38) QV_JSR(P + 38, P + 44, master_random);                      /*~ jsr $32F0C.l */                \
    QV_ATL(P + 44, l_p44) qv_wr<uint16_t>(rt, A(0) + 20, qv_load_at<uint16_t>(rt, master_rand_word));                    \
                                                                                      /*~ move.w $100880.l,20(a0) */     \
    QV_ATL(P + 52, l_p52) qv_wr<uint16_t>(rt, A(0) + 24, qv_move<uint16_t>(c, 0x400));   /*~ move.w #$400,24(a0) */      \
    QV_ATL(P + 58, l_p58) qv_wr<uint16_t>(rt, A(0) + 26, qv_move<uint16_t>(c, 0x300));   /*~ move.w #$300,26(a0) */      \
    QV_ATL(P + 64, l_p64) SET_A(0, A(0) + 32);                                           /*~ adda.l #32,a0 */            \
    QV_ATL(P + 70, l_p70) QV_DBCCL(QV_CC_F, 7, P + 70, L, l_loop);                       /*~ dbf d7,<loop> */            \
    QV_ATL(P + 74, l_p74) QV_RTS(P + 74);                                                /* rts */                       \
    QV_END(SELF)

template <const debris_desc& K>
uint32_t master_debris_own(uint32_t pc) {
    static_assert(!K.record);
    DEBRIS_BODY(K, (master_debris_own<K>), PE_KEEP, PE_DROP)
}
uint32_t master_debris_record(uint32_t pc) { DEBRIS_BODY(debris_record, master_debris_record, PE_DROP, PE_KEEP) }
#undef DEBRIS_BODY

// ---- explosion spawners --------------------------------------------------------------
// One explosion in the first free one of the effect records 0x103800 and
// 0x103810, at the record whose offset the word `offset` holds, moved by
// (random AND 0x7F) - 64 on x and z.
struct explosion_desc {
    uint32_t entry;
    uint32_t offset;   // word holding the record's offset
};
constexpr explosion_desc explosion_a{master_explosion_spawn, master_first_record};
constexpr explosion_desc explosion_b{master_explosion_spawn_b, master_first_record};
constexpr explosion_desc explosion_c{master_explosion_spawn_c, master_rival_offset};

template <const explosion_desc& K>
uint32_t master_explosion_body(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the record and the two slots
    QV_ATL(E + 0, l0) SET_A(2, master_shared_records);                          /*~ lea $904000.l,a2 */
    QV_ATL(E + 6, l6) SET_DW(4, qv_load_at<uint16_t>(rt, K.offset));            /*~ move.w <offset>.l,d4 */
    QV_ATL(E + 12, l12) SET_A(4, master_effects);                               /*~ lea $103800.l,a4 */
    QV_ATL(E + 18, l18) SET_D(5, qv_moveq(c, 0));                               /*~ moveq #0,d5 */
    QV_ATL(E + 20, l20) qv_tst_at<uint16_t>(rt, master_effects + 6);            /*~ tst.w $103806.l */
    QV_ATL(E + 26, l26) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 26, E + 40, l40);      /*~ beq.s <place> */
    QV_ATL(E + 28, l28) SET_DW(5, qv_move<uint16_t>(c, 16));                    /*~ move.w #16,d5 */
    QV_ATL(E + 32, l32) qv_tst_at<uint16_t>(rt, master_effects + 0x16);         /*~ tst.w $103816.l */
    QV_ATL(E + 38, l38) QV_BCCL(qv_cond(c, QV_CC_NE), E + 38, E + 108, l108);    /*~ bne.s <rts> */
    // step: x = record x + (random AND 0x7F) - 64
    QV_ATL(E + 40, l40) QV_JSR(E + 40, E + 46, master_random);                  /*~ jsr $32F0C.l */
    QV_ATL(E + 46, l46) SET_DW(0, qv_load_at<uint16_t>(rt, master_rand_word));  /*~ move.w $100880.l,d0 */
    QV_ATL(E + 52, l52) SET_DW(0, qv_and<uint16_t>(c, 0x7F, DW(0)));            /*~ andi.w #$7F,d0 */
    QV_ATL(E + 56, l56) SET_DW(0, qv_sub<uint16_t>(c, 64, DW(0)));              /*~ subi.w #64,d0 */
    QV_ATL(E + 60, l60) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)), DW(0)));
                                                                                /*~ add.w 0(a2,d4.w),d0 */
    QV_ATL(E + 64, l64) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, DW(0)));
                                                                                /*~ move.w d0,0(a4,d5.w) */
    // step: z = record z + (random AND 0x7F) - 64
    QV_ATL(E + 68, l68) QV_JSR(E + 68, E + 74, master_random);                  /*~ jsr $32F0C.l */
    QV_ATL(E + 74, l74) SET_DW(0, qv_load_at<uint16_t>(rt, master_rand_word));  /*~ move.w $100880.l,d0 */
    QV_ATL(E + 80, l80) SET_DW(0, qv_and<uint16_t>(c, 0x7F, DW(0)));            /*~ andi.w #$7F,d0 */
    QV_ATL(E + 84, l84) SET_DW(0, qv_sub<uint16_t>(c, 64, DW(0)));              /*~ subi.w #64,d0 */
    QV_ATL(E + 88, l88) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(0)));
                                                                                /*~ add.w 2(a2,d4.w),d0 */
    QV_ATL(E + 92, l92) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, DW(0)));
                                                                                /*~ move.w d0,4(a4,d5.w) */
    // step: height and timer
    QV_ATL(E + 96, l96) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true),
                                        qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true))));
                                                                                /*~ move.w 8(a2,d4.w),2(a4,d5.w) */
    QV_ATL(E + 102, l102) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, 150));
                                                                                /*~ move.w #150,6(a4,d5.w) */
    QV_ATL(E + 108, l108) QV_RTS(E + 108);                                      // rts
    QV_END((master_explosion_body<K>))
}

// ---- wreck end routines --------------------------------------------------------------
// master_state_timer = 180, master_state + 2, a count of slave_stage_counts
// (none for one copy), the wreck, the sound flag (not for one copy), then a
// branch to the rts of the neighbouring end routine.
struct wreck_end_desc {
    uint32_t entry;
    uint32_t count;    // word raised by 1, 0 = none
    uint32_t debris;   // debris spawner
    bool sound;        // sound flag 0x102048 = 1
    uint32_t exit;     // rts reached by the closing branch
};
constexpr wreck_end_desc end_destroyed{0x00DC1E, slave_stage_count_1, master_debris_spawn, true, 0x00DC6C};
constexpr wreck_end_desc end_destroyed_b{0x00DC42, slave_stage_count_2, master_debris_spawn, false, 0x00DC6C};
constexpr wreck_end_desc end_destroyed_d{0x00FB6E, 0, master_debris_spawn_b, true, 0x00FBBE};
constexpr wreck_end_desc end_destroyed_d2{0x00FB8C, slave_stage_count_2, master_debris_spawn_b, true, 0x00FBBE};

// COUNT_ONLY and SOUND_ONLY keep or drop the count and the sound flag.
#define WRECK_END_BODY(K, SELF, COUNT_ONLY, SOUND_ONLY)                                                 \
    constexpr uint32_t E = K.entry;                                                                     \
    constexpr uint32_t C = E + 14;                          /* the count */                             \
    constexpr uint32_t S = K.count ? E + 20 : E + 14;       /* the wreck */                             \
    constexpr uint32_t F = S + 4;                           /* the sound flag */                        \
    constexpr uint32_t X = K.sound ? S + 12 : S + 4;        /* the exit */                              \
    (void)C, (void)F;                                                                                   \
    QV_BEGIN(qvm_rt, E)                                                                                 \
    QV_ATL(E + 0, l0) qv_move_at<uint16_t>(rt, master_state_timer, 180);   /*~ move.w #180,$100922.l */ \
    QV_ATL(E + 8, l8) qv_addi_at<uint16_t>(rt, 2, master_state);           /*~ addq.w #2,$100900.l */   \
    COUNT_ONLY(                                                                                         \
    QV_ATL(C, l_c) qv_addi_at<uint16_t>(rt, 1, K.count);                   /*~ addq.w #1,<count>.l */   \
    )                                                                                                   \
    QV_ATL(S, l_s) QV_JSR(S, S + 4, K.debris);                             /*~ bsr.w <debris> */        \
    SOUND_ONLY(                                                                                         \
    QV_ATL(F, l_f) qv_move_at<uint16_t>(rt, master_sound_flag_0b, 1);      /*~ move.w #1,$102048.l */   \
    )                                                                                                   \
    QV_ATL(X, l_x) QV_JMP(X, K.exit);                                      /*~ bra.w <exit> */          \
    QV_END(SELF)

uint32_t master_wreck_end(uint32_t pc) { WRECK_END_BODY(end_destroyed, master_wreck_end, PE_KEEP, PE_KEEP) }
uint32_t master_wreck_end_b(uint32_t pc) { WRECK_END_BODY(end_destroyed_b, master_wreck_end_b, PE_KEEP, PE_DROP) }
uint32_t master_wreck_end_d(uint32_t pc) { WRECK_END_BODY(end_destroyed_d, master_wreck_end_d, PE_DROP, PE_KEEP) }
uint32_t master_wreck_end_d2(uint32_t pc) { WRECK_END_BODY(end_destroyed_d2, master_wreck_end_d2, PE_KEEP, PE_KEEP) }
#undef WRECK_END_BODY

// ---- stage-cleared sequences ---------------------------------------------------------
// Equality tests of master_state_timer: 120 (the explosion of the first record,
// HUD mode 3, the sound flag, every record's flags = 10; in the copy d first
// the game end after six cleared stages), 80 (request 0x00400082 in 0xA00420)
// and 60 (slave sub-command 8, the end flag, request 0x00220040 in 0xA0043C;
// in the copy s2 also 0x001E0040 in 0xA00420).
enum seq_kind { SEQ_S1, SEQ_S2, SEQ_D };
struct cleared_seq_desc {
    uint32_t entry;
    seq_kind kind;
    uint32_t exit;   // the closing branch's target, 0 = the function's own rts
};
constexpr cleared_seq_desc seq_s1{0x00DCCA, SEQ_S1, 0x00DD90};
constexpr cleared_seq_desc seq_s2{0x00DD2A, SEQ_S2, 0};
constexpr cleared_seq_desc seq_d{0x00FBC8, SEQ_D, 0};

// S1_ONLY, S2_ONLY and D_ONLY keep the steps of their copy and drop the others'.
#define CLEARED_SEQ_BODY(K, SELF, S1_ONLY, S2_ONLY, D_ONLY)                                                          \
    constexpr uint32_t E = K.entry;                                                                                  \
    constexpr uint32_t S1 = E, S2 = E, SD = E;                              /* each copy's block at 120 */           \
    constexpr uint32_t T = K.kind == SEQ_S1 ? E + 38 : K.kind == SEQ_S2 ? E + 36 : E + 82;   /* the test of 80 */    \
    constexpr uint32_t M = T + 56;                              /* s2's extra request */                             \
    constexpr uint32_t X = K.kind == SEQ_S2 ? T + 66 : T + 56;  /* the end */                                        \
    (void)S1, (void)S2, (void)SD, (void)M;                                                                           \
    QV_BEGIN(qvm_rt, E)                                                                                              \
    QV_ATL(E + 0, l0) qv_cmpi_at<uint16_t>(rt, 120, master_state_timer);   /*~ cmpi.w #120,$100922.l */              \
    QV_ATL(E + 8, l8) QV_BCCL(qv_cond(c, QV_CC_NE), E + 8, T, l_t);         /*~ bne.s <test of 80> */                \
    S1_ONLY(                                                                                                         \
    /* step: s1 at 120: explosion, HUD mode, sound flag, flags 10 */                                                 \
    QV_ATL(S1 + 10, l_s1) QV_JSR(S1 + 10, S1 + 16, master_explosion_spawn);    /*~ jsr $E6D0.l */                    \
    QV_ATL(S1 + 16, l_s1_16) qv_move_at<uint16_t>(rt, slave_hud_mode_f80, 3);  /*~ move.w #3,$900F80.l */            \
    QV_ATL(S1 + 24, l_s1_24) qv_move_at<uint16_t>(rt, master_sound_flag_0b, 1);   /*~ move.w #1,$102048.l */         \
    QV_ATL(S1 + 32, l_s1_32) QV_JSR(S1 + 32, S1 + 38, master_obj_flags_10);    /*~ jsr $17C6C.l */                   \
    )                                                                                                                \
    S2_ONLY(                                                                                                         \
    /* step: s2 at 120: HUD mode first, then explosion, sound flag, flags 10 */                                      \
    QV_ATL(S2 + 10, l_s2) qv_move_at<uint16_t>(rt, slave_hud_mode_f80, 3);     /*~ move.w #3,$900F80.l */            \
    QV_ATL(S2 + 18, l_s2_18) QV_JSR(S2 + 18, S2 + 22, master_explosion_spawn);  /*~ bsr.w $E6D0 */                   \
    QV_ATL(S2 + 22, l_s2_22) qv_move_at<uint16_t>(rt, master_sound_flag_0b, 1);   /*~ move.w #1,$102048.l */         \
    QV_ATL(S2 + 30, l_s2_30) QV_JSR(S2 + 30, S2 + 36, master_obj_flags_10);    /*~ jsr $17C6C.l */                   \
    )                                                                                                                \
    D_ONLY(                                                                                                          \
    /* step: d at 120: the game ends after six cleared stages, else the explosion */                                 \
    QV_ATL(SD + 10, l_d) qv_cmpi_at<uint16_t>(rt, 6, slave_stage_count_0);     /*~ cmpi.w #6,$901D20.l */            \
    QV_ATL(SD + 18, l_d18) QV_BCCL(qv_cond(c, QV_CC_CS), SD + 18, SD + 56, l_d56);   /*~ bcs.s <explosion> */        \
    QV_ATL(SD + 20, l_d20) qv_subi_at<uint16_t>(rt, 1, master_stages_left);    /*~ subq.w #1,$100906.l */            \
    QV_ATL(SD + 26, l_d26) qv_move_at<uint16_t>(rt, master_game_complete, 1);  /*~ move.w #1,$1009EA.l */            \
    QV_ATL(SD + 34, l_d34) qv_move_at<uint16_t>(rt, master_state, 44);         /*~ move.w #44,$100900.l */           \
    QV_ATL(SD + 42, l_d42) qv_move_at<uint16_t>(rt, master_state_timer, 720);  /*~ move.w #720,$100922.l */          \
    QV_ATL(SD + 50, l_d50) QV_JSR(SD + 50, SD + 54, master_first_obj_place);   /*~ bsr.w $1131C */                   \
    QV_ATL(SD + 54, l_d54) QV_RTS(SD + 54);                                    /* rts */                           \
    QV_ATL(SD + 56, l_d56) QV_JSR(SD + 56, SD + 60, master_explosion_spawn_b);  /*~ bsr.w $11D10 */                  \
    QV_ATL(SD + 60, l_d60) qv_move_at<uint16_t>(rt, master_sound_flag_0b, 1);   /*~ move.w #1,$102048.l */           \
    QV_ATL(SD + 68, l_d68) qv_move_at<uint16_t>(rt, slave_hud_mode_f80, 3);     /*~ move.w #3,$900F80.l */           \
    QV_ATL(SD + 76, l_d76) QV_JSR(SD + 76, SD + 82, master_obj_flags_10);       /*~ jsr $17C6C.l */                  \
    )                                                                                                                \
    /* step: at 80, the request 0x40 */                                                                              \
    QV_ATL(T + 0, l_t) qv_cmpi_at<uint16_t>(rt, 80, master_state_timer);       /*~ cmpi.w #80,$100922.l */           \
    QV_ATL(T + 8, l_t8) QV_BCCL(qv_cond(c, QV_CC_NE), T + 8, T + 20, l_t20);    /*~ bne.s <test of 60> */            \
    QV_ATL(T + 10, l_t10) qv_move_at<uint32_t>(rt, dp_request_420, 0x00400082);   /*~ move.l #$00400082,$A00420.l */ \
    /* step: at 60, sub-command 8, the end flag, the request 0x22 */                                                 \
    QV_ATL(T + 20, l_t20) qv_cmpi_at<uint16_t>(rt, 60, master_state_timer);    /*~ cmpi.w #60,$100922.l */           \
    QV_ATL(T + 28, l_t28) QV_BCCL(qv_cond(c, QV_CC_NE), T + 28, X, l_x);        /*~ bne.s <end> */                   \
    QV_ATL(T + 30, l_t30) qv_move_at<uint16_t>(rt, slave_subcmd, 8);           /*~ move.w #8,$900002.l */            \
    QV_ATL(T + 38, l_t38) qv_move_at<uint16_t>(rt, slave_end_flag, 1);         /*~ move.w #1,$901D74.l */            \
    QV_ATL(T + 46, l_t46) qv_move_at<uint32_t>(rt, dp_request_43c, 0x00220040);   /*~ move.l #$00220040,$A0043C.l */ \
    S2_ONLY(                                                                                                         \
    QV_ATL(M, l_m) qv_move_at<uint32_t>(rt, dp_request_420, 0x001E0040);       /*~ move.l #$001E0040,$A00420.l */    \
    )                                                                                                                \
    QV_ATL(X, l_x) {                                                                                                 \
        S1_ONLY(QV_JMP(X, K.exit);)              /*~ bra.s <exit> (s1) */                                            \
        S2_ONLY(QV_RTS(X);) D_ONLY(QV_RTS(X);)   /* rts (s2, d) */                                                   \
    }                                                                                                                \
    QV_END(SELF)

uint32_t master_cleared_seq_s1(uint32_t pc) {
    CLEARED_SEQ_BODY(seq_s1, master_cleared_seq_s1, PE_KEEP, PE_DROP, PE_DROP)
}
uint32_t master_cleared_seq_s2(uint32_t pc) {
    CLEARED_SEQ_BODY(seq_s2, master_cleared_seq_s2, PE_DROP, PE_KEEP, PE_DROP)
}
uint32_t master_cleared_seq_d(uint32_t pc) {
    CLEARED_SEQ_BODY(seq_d, master_cleared_seq_d, PE_DROP, PE_DROP, PE_KEEP)
}
static_assert(seq_s1.exit != 0 && seq_s2.exit == 0 && seq_d.exit == 0);
#undef CLEARED_SEQ_BODY

// ---- the end routines placed after the play state f ----------------------------------
// The end-time rule (steps 3 and 4): with the word 0x902010 at 0, master_end_time
// = the BCD time, raised to word +16 of the rival's record when that word is
// greater (unsigned); then the sound routine 0x01378A and the branch to
// 0x0134C0.
}  // namespace

uint32_t master_play_end_rival(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x013342)
    // step: state + 1, cleared count, camera
    QV_AT(0x013342) qv_addi_at<uint16_t>(rt, 1, master_state);               /*~ addq.w #1,$100900.l */
    QV_AT(0x013348) qv_addi_at<uint16_t>(rt, 1, slave_stage_count_0);        /*~ addq.w #1,$901D20.l */
    QV_AT(0x01334E) QV_JSR(0x01334E, 0x013354, master_camera_save);          /*~ jsr $137F0.l */
    // step: the explosion when the blast flag or bit 6 of the rival's flags is set
    QV_AT(0x013354) qv_tst_at<uint16_t>(rt, master_blast_flag);              /*~ tst.w $10C900.l */
    QV_AT(0x01335A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01335A, 0x013374);       /*~ bne.s $13374 */
    QV_AT(0x01335C) SET_A(2, master_shared_records);                         /*~ lea $904000.l,a2 */
    QV_AT(0x013362) SET_DW(4, qv_load_at<uint16_t>(rt, master_rival_offset));   /*~ move.w $900216.l,d4 */
    QV_AT(0x013368) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));
                                                                             /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x01336C) SET_DW(0, qv_and<uint16_t>(c, 0x40, DW(0)));             /*~ andi.w #$40,d0 */
    QV_AT(0x013370) QV_BCC(qv_cond(c, QV_CC_NE), 0x013370, 0x013374);       /*~ bne.s $13374 */
    QV_AT(0x013372) QV_GOTO(0x013372, 0x01338A);                            /*~ bra.s $1338A */
    QV_AT(0x013374) qv_move_at<uint16_t>(rt, slave_hud_mode_f80, 3);         /*~ move.w #3,$900F80.l */
    QV_AT(0x01337C) QV_JSR(0x01337C, 0x013382, master_explosion_spawn_c);    /*~ jsr $14314.l */
    QV_AT(0x013382) qv_move_at<uint16_t>(rt, master_sound_flag_0b, 1);      /*~ move.w #1,$102048.l */
    // step: the end time
    QV_AT(0x01338A) qv_tst_at<uint16_t>(rt, master_game_mode_word);          /*~ tst.w $902010.l */
    QV_AT(0x013390) QV_BCC(qv_cond(c, QV_CC_NE), 0x013390, 0x0133BC);       /*~ bne.w $133BC */
    QV_AT(0x013394) qv_copy_at<uint16_t>(rt, slave_time_bcd, master_end_time);   /*~ move.w $901900.l,$10C906.l */
    QV_AT(0x01339E) SET_A(2, master_shared_records);                         /*~ lea $904000.l,a2 */
    QV_AT(0x0133A4) SET_DW(4, qv_load_at<uint16_t>(rt, master_rival_offset));   /*~ move.w $900216.l,d4 */
    QV_AT(0x0133AA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 16, D(4), true))));
                                                                             /*~ move.w 16(a2,d4.w),d0 */
    QV_AT(0x0133AE) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, slave_time_bcd), DW(0));   /*~ cmp.w $901900.l,d0 */
    QV_AT(0x0133B4) QV_BCC(qv_cond(c, QV_CC_LS), 0x0133B4, 0x0133BC);       /*~ bls.s $133BC */
    QV_AT(0x0133B6) qv_wr<uint16_t>(rt, master_end_time, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10C906.l */
    // step: the sound routine, out through 0x0134C0
    QV_AT(0x0133BC) QV_JSR(0x0133BC, 0x0133C0, master_state_sound_1e);       /*~ bsr.w $1378A */
    QV_AT(0x0133C0) QV_JMP(0x0133C0, 0x0134C0);                              /*~ bra.w $134C0 */
    QV_END(master_play_end_rival)
}

namespace {

// master_play_end_own and master_play_end_both: the state step, a count, the
// wreck (and for both the explosion) when the own vehicle is destroyed, then
// their own copy of the end-time rule, whose branches for an equal or smaller
// record word go to 0x0133BC.
struct end_rf_desc {
    uint32_t entry;
    uint16_t step;       // added to master_state
    uint32_t count;      // word raised by 1
    bool explosion;      // also the explosion (HUD mode 0x900F80 = 3)
    uint32_t call_size;  // size of the call of 0x01378A (bsr.w 4, jsr 6)
};
constexpr end_rf_desc end_own{0x0133C4, 2, slave_stage_count_1, false, 4};
constexpr end_rf_desc end_both{0x013432, 3, slave_stage_count_2, true, 6};

// EXPLOSION_ONLY keeps or drops the explosion's two steps.
#define END_RF_BODY(K, SELF, EXPLOSION_ONLY)                                                                              \
    constexpr uint32_t E = K.entry;                                                                                       \
    constexpr uint32_t B = E + 30;                         /* the explosion's two steps */                                \
    constexpr uint32_t F = K.explosion ? E + 50 : E + 36;  /* the sound flag */                                           \
    constexpr uint32_t G = F + 8;                          /* the end-time rule */                                        \
    constexpr uint32_t Q = G + 58;                         /* the sound routine */                                        \
    constexpr uint32_t X = Q + K.call_size;                /* the exit */                                                 \
    (void)B;                                                                                                              \
    QV_BEGIN(qvm_rt, E)                                                                                                   \
    /* step: state step and count */                                                                                      \
    QV_ATL(E + 0, l0) qv_addi_at<uint16_t>(rt, K.step, master_state);        /*~ addq.w #<step>,$100900.l */              \
    QV_ATL(E + 6, l6) qv_addi_at<uint16_t>(rt, 1, K.count);                 /*~ addq.w #1,<count>.l */                    \
    /* step: the wreck when the own vehicle is destroyed */                                                               \
    QV_ATL(E + 12, l12) qv_tst_at<uint16_t>(rt, master_own_destroyed);       /*~ tst.w $100960.l */                       \
    QV_ATL(E + 18, l18) QV_BCCL(qv_cond(c, QV_CC_NE), E + 18, E + 22, l22); /*~ bne.s <wreck> */                          \
    QV_ATL(E + 20, l20) QV_GOTOL(E + 20, G, l_g);                           /*~ bra.s <end time> */                       \
    QV_ATL(E + 22, l22) qv_move_at<uint16_t>(rt, slave_hud_mode_f8c, 3);     /*~ move.w #3,$900F8C.l */                   \
    QV_ATL(E + 30, l30) QV_JSR(E + 30, E + 36, master_debris_spawn_c);   /*~ jsr $14796.l */                              \
    EXPLOSION_ONLY(                                                                                                       \
    QV_ATL(B + 6, l_b6) qv_move_at<uint16_t>(rt, slave_hud_mode_f80, 3);     /*~ move.w #3,$900F80.l */                   \
    QV_ATL(B + 14, l_b14) QV_JSR(B + 14, B + 20, master_explosion_spawn_c);  /*~ jsr $14314.l */                          \
    )                                                                                                                     \
    QV_ATL(F, l_f) qv_move_at<uint16_t>(rt, master_sound_flag_0b, 1);        /*~ move.w #1,$102048.l */                   \
    /* step: the end time */                                                                                              \
    QV_ATL(G + 0, l_g) qv_tst_at<uint16_t>(rt, master_game_mode_word);       /*~ tst.w $902010.l */                       \
    QV_ATL(G + 6, l_g6) QV_BCCL(qv_cond(c, QV_CC_NE), G + 6, Q, l_q);        /*~ bne.w <sound routine> */                 \
    QV_ATL(G + 10, l_g10) SET_DW(0, qv_load_at<uint16_t>(rt, slave_time_bcd));   /*~ move.w $901900.l,d0 */               \
    QV_ATL(G + 16, l_g16) qv_wr<uint16_t>(rt, master_end_time, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10C906.l */ \
    QV_ATL(G + 22, l_g22) SET_A(2, master_shared_records);                   /*~ lea $904000.l,a2 */                      \
    QV_ATL(G + 28, l_g28) SET_DW(4, qv_load_at<uint16_t>(rt, master_rival_offset));   /*~ move.w $900216.l,d4 */          \
    QV_ATL(G + 34, l_g34) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 16, D(4), true))));          \
                                                                             /*~ move.w 16(a2,d4.w),d0 */                 \
    QV_ATL(G + 38, l_g38) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, slave_time_bcd), DW(0));   /*~ cmp.w $901900.l,d0 */    \
    QV_ATL(G + 44, l_g44) QV_JMP_CC(qv_cond(c, QV_CC_EQ), G + 44, 0x0133BC);  /*~ beq.w $133BC */                         \
    QV_ATL(G + 48, l_g48) QV_JMP_CC(qv_cond(c, QV_CC_CS), G + 48, 0x0133BC);  /*~ bcs.w $133BC */                         \
    QV_ATL(G + 52, l_g52) qv_wr<uint16_t>(rt, master_end_time, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10C906.l */ \
    /* step: the sound routine, out through 0x0134C0 */                                                                   \
    QV_ATL(Q, l_q) QV_JSR(Q, X, master_state_sound_1e);                      /*~ bsr.w $1378A / jsr $1378A.l */           \
    QV_ATL(X, l_x) QV_JMP(X, 0x0134C0);                                      /*~ bra.w $134C0 */                          \
    QV_END(SELF)

uint32_t master_end_rf_own(uint32_t pc) { END_RF_BODY(end_own, master_end_rf_own, PE_DROP) }
uint32_t master_end_rf_both(uint32_t pc) { END_RF_BODY(end_both, master_end_rf_both, PE_KEEP) }
#undef END_RF_BODY

}  // namespace

// master_debris_spawn_b_prefix: ROM data ahead of master_debris_spawn_b held as
// three instructions: a word that is no instruction (reported; the next
// instruction is at 0x011C12), bchg d5,(a4), tst.b d0; runs on into 0x011C18.
uint32_t master_debris_spawn_b_prefix(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011C08)
    QV_AT(0x011C08) QV_INVALID(0x011C08);   // dc.w (no instruction)
    QV_AT(0x011C12) qv_wr<uint8_t>(rt, A(4), qv_bchg<uint8_t>(c, qv_rd<uint8_t>(rt, A(4)), D(5) & 7));   // bchg d5,(a4)
    QV_AT(0x011C14) qv_tst<uint8_t>(c, DB(0));   // tst.b d0
    QV_FALL(0x011C18);
    QV_END(master_debris_spawn_b_prefix)
}

namespace {

const uint32_t master_debris_spawn_cases[] = {0x00E656, 0x00E660, 0x00E666, 0x00E66C, 0x00E670, 0x00E674,
    0x00E67C, 0x00E684, 0x00E688, 0x00E68E, 0x00E694, 0x00E69C, 0x00E6A2, 0x00E6AA, 0x00E6B0, 0x00E6B8,
    0x00E6BE, 0x00E6C4, 0x00E6CA, 0x00E6CE};
const uint32_t master_debris_spawn_b_cases[] = {0x011C18, 0x011C22, 0x011C28, 0x011C2E, 0x011C32, 0x011C36,
    0x011C3E, 0x011C46, 0x011C4A, 0x011C50, 0x011C56, 0x011C5E, 0x011C64, 0x011C6C, 0x011C72, 0x011C7A,
    0x011C80, 0x011C86, 0x011C8C, 0x011C90};
const uint32_t master_debris_spawn_c_cases[] = {0x014796, 0x0147A0, 0x0147A6, 0x0147AC, 0x0147B0, 0x0147B4,
    0x0147BC, 0x0147C4, 0x0147C8, 0x0147CE, 0x0147D4, 0x0147DC, 0x0147E2, 0x0147EA, 0x0147F0, 0x0147F8,
    0x0147FE, 0x014804, 0x01480A, 0x01480E};
const uint32_t master_debris_spawn_record_cases[] = {0x011C92, 0x011C98, 0x011C9E, 0x011CA4, 0x011CAC,
    0x011CB0, 0x011CB4, 0x011CB8, 0x011CBE, 0x011CC4, 0x011CC8, 0x011CCE, 0x011CD4, 0x011CDC, 0x011CE2,
    0x011CEA, 0x011CF0, 0x011CF8, 0x011CFE, 0x011D04, 0x011D0A, 0x011D0E};
const uint32_t master_explosion_spawn_cases[] = {0x00E6D0, 0x00E6D6, 0x00E6DC, 0x00E6E2, 0x00E6E4, 0x00E6EA,
    0x00E6EC, 0x00E6F0, 0x00E6F6, 0x00E6F8, 0x00E6FE, 0x00E704, 0x00E708, 0x00E70C, 0x00E710, 0x00E714,
    0x00E71A, 0x00E720, 0x00E724, 0x00E728, 0x00E72C, 0x00E730, 0x00E736, 0x00E73C};
const uint32_t master_explosion_spawn_b_cases[] = {0x011D10, 0x011D16, 0x011D1C, 0x011D22, 0x011D24,
    0x011D2A, 0x011D2C, 0x011D30, 0x011D36, 0x011D38, 0x011D3E, 0x011D44, 0x011D48, 0x011D4C, 0x011D50,
    0x011D54, 0x011D5A, 0x011D60, 0x011D64, 0x011D68, 0x011D6C, 0x011D70, 0x011D76, 0x011D7C};
const uint32_t master_explosion_spawn_c_cases[] = {0x014314, 0x01431A, 0x014320, 0x014326, 0x014328,
    0x01432E, 0x014330, 0x014334, 0x01433A, 0x01433C, 0x014342, 0x014348, 0x01434C, 0x014350, 0x014354,
    0x014358, 0x01435E, 0x014364, 0x014368, 0x01436C, 0x014370, 0x014374, 0x01437A, 0x014380};
const uint32_t master_play_end_destroyed_cases[] = {0x00DC1E, 0x00DC26, 0x00DC2C, 0x00DC32, 0x00DC36,
    0x00DC3E};
const uint32_t master_play_end_destroyed_b_cases[] = {0x00DC42, 0x00DC4A, 0x00DC50, 0x00DC56, 0x00DC5A};
const uint32_t master_play_end_destroyed_d_cases[] = {0x00FB6E, 0x00FB76, 0x00FB7C, 0x00FB80, 0x00FB88};
const uint32_t master_play_end_destroyed_d2_cases[] = {0x00FB8C, 0x00FB94, 0x00FB9A, 0x00FBA0, 0x00FBA4,
    0x00FBAC};
const uint32_t master_cleared_seq_s1_cases[] = {0x00DCCA, 0x00DCD2, 0x00DCD4, 0x00DCDA, 0x00DCE2, 0x00DCEA,
    0x00DCF0, 0x00DCF8, 0x00DCFA, 0x00DD04, 0x00DD0C, 0x00DD0E, 0x00DD16, 0x00DD1E, 0x00DD28};
const uint32_t master_cleared_seq_s2_cases[] = {0x00DD2A, 0x00DD32, 0x00DD34, 0x00DD3C, 0x00DD40, 0x00DD48,
    0x00DD4E, 0x00DD56, 0x00DD58, 0x00DD62, 0x00DD6A, 0x00DD6C, 0x00DD74, 0x00DD7C, 0x00DD86, 0x00DD90};
const uint32_t master_cleared_seq_d_cases[] = {0x00FBC8, 0x00FBD0, 0x00FBD2, 0x00FBDA, 0x00FBDC, 0x00FBE2,
    0x00FBEA, 0x00FBF2, 0x00FBFA, 0x00FBFE, 0x00FC00, 0x00FC04, 0x00FC0C, 0x00FC14, 0x00FC1A, 0x00FC22,
    0x00FC24, 0x00FC2E, 0x00FC36, 0x00FC38, 0x00FC40, 0x00FC48, 0x00FC52};
const uint32_t master_play_end_rival_cases[] = {0x013342, 0x013348, 0x01334E, 0x013354, 0x01335A, 0x01335C,
    0x013362, 0x013368, 0x01336C, 0x013370, 0x013372, 0x013374, 0x01337C, 0x013382, 0x01338A, 0x013390,
    0x013394, 0x01339E, 0x0133A4, 0x0133AA, 0x0133AE, 0x0133B4, 0x0133B6, 0x0133BC, 0x0133C0};
const uint32_t master_play_end_own_cases[] = {0x0133C4, 0x0133CA, 0x0133D0, 0x0133D6, 0x0133D8, 0x0133DA,
    0x0133E2, 0x0133E8, 0x0133F0, 0x0133F6, 0x0133FA, 0x013400, 0x013406, 0x01340C, 0x013412, 0x013416,
    0x01341C, 0x013420, 0x013424, 0x01342A, 0x01342E};
const uint32_t master_play_end_both_cases[] = {0x013432, 0x013438, 0x01343E, 0x013444, 0x013446, 0x013448,
    0x013450, 0x013456, 0x01345E, 0x013464, 0x01346C, 0x013472, 0x013476, 0x01347C, 0x013482, 0x013488,
    0x01348E, 0x013492, 0x013498, 0x01349C, 0x0134A0, 0x0134A6, 0x0134AC};
const uint32_t master_debris_spawn_b_prefix_cases[] = {0x011C08, 0x011C12, 0x011C14};

#define PE_DESC(NAME, ENTRY, LAST, N, FN) {#NAME, ENTRY, LAST, N, FN, NAME##_cases, std::size(NAME##_cases)}

}  // namespace

extern const qv_fn_desc master_play_end_fns[] = {
    PE_DESC(master_play_end_destroyed, 0x00DC1E, 0x00DC3E, 6, master_wreck_end),
    PE_DESC(master_play_end_destroyed_b, 0x00DC42, 0x00DC5A, 5, master_wreck_end_b),
    PE_DESC(master_cleared_seq_s1, 0x00DCCA, 0x00DD28, 15, master_cleared_seq_s1),
    PE_DESC(master_cleared_seq_s2, 0x00DD2A, 0x00DD90, 16, master_cleared_seq_s2),
    PE_DESC(master_debris_spawn, 0x00E656, 0x00E6CE, 20, master_debris_own<debris_own_a>),
    PE_DESC(master_explosion_spawn, 0x00E6D0, 0x00E73C, 24, master_explosion_body<explosion_a>),
    PE_DESC(master_play_end_destroyed_d, 0x00FB6E, 0x00FB88, 5, master_wreck_end_d),
    PE_DESC(master_play_end_destroyed_d2, 0x00FB8C, 0x00FBAC, 6, master_wreck_end_d2),
    PE_DESC(master_cleared_seq_d, 0x00FBC8, 0x00FC52, 23, master_cleared_seq_d),
    PE_DESC(master_debris_spawn_b_prefix, 0x011C08, 0x011C14, 3, master_debris_spawn_b_prefix),
    PE_DESC(master_debris_spawn_b, 0x011C18, 0x011C90, 20, master_debris_own<debris_own_b>),
    PE_DESC(master_debris_spawn_record, 0x011C92, 0x011D0E, 22, master_debris_record),
    PE_DESC(master_explosion_spawn_b, 0x011D10, 0x011D7C, 24, master_explosion_body<explosion_b>),
    PE_DESC(master_play_end_rival, 0x013342, 0x0133C0, 25, master_play_end_rival),
    PE_DESC(master_play_end_own, 0x0133C4, 0x01342E, 21, master_end_rf_own),
    PE_DESC(master_play_end_both, 0x013432, 0x0134AC, 23, master_end_rf_both),
    PE_DESC(master_explosion_spawn_c, 0x014314, 0x014380, 24, master_explosion_body<explosion_c>),
    PE_DESC(master_debris_spawn_c, 0x014796, 0x01480E, 20, master_debris_own<debris_own_c>),
};
extern const uint32_t master_play_end_fns_n = std::size(master_play_end_fns);

#undef PE_KEEP
#undef PE_DROP
