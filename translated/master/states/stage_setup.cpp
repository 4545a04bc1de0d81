// The stage set-up and ready states of the two families of stages.
//
// A set-up runs for one frame: it resets the own vehicle, the camera, the
// play counters and the shared display words, lets the object, item,
// palette, effect and list routines build the stage, writes the arena word
// (after those calls, so they see the word the previous state left), presets
// master_state_timer (150, or 270 when the stage is played again), writes the
// ready state's number and produces the frame's view. The ready state then
// only draws while the timer counts down, gives the slave its cues at 250,
// 130 and 90 and starts play when the count reaches 0.
//
// The twins of the two families share one body each; their differences are
// the descriptors' sections (a section a copy does not have lies above the
// 24-bit space and is never entered). ROM tables ahead of the routines are
// held as instructions: 0x00D230 (its own function, running on into the
// set-up), 0x00EFCE (master_stage_sound_table, heading set-up b's function)
// and 0x00F35C (master_stage_arena_table_b, heading ready b's function); their
// words run through the executor when entered, which the game never does.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses and instruction count.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;
constexpr uint32_t master_substate = 0x100904;
constexpr uint32_t master_state_timer = 0x100922;
constexpr uint32_t master_stage_attempts = 0x1009F4;
constexpr uint32_t master_stage_arena = 0x901D80;
constexpr uint32_t master_stage_music_pending = 0x10C458;
constexpr uint32_t master_param_set = 0x900210;
constexpr uint32_t master_switch_new = 0x100A02;
constexpr uint32_t master_engine_sound_table = 0x012BC2;
constexpr uint32_t master_arena_params_load = 0x014382;
constexpr uint32_t master_obj_flags_15 = 0x017BF8;

// ---- set-ups ---------------------------------------------------------------------------
struct setup_desc {
    uint32_t entry;
    bool b;
    uint32_t s1, s3, s5, s6, s7, s9, s10, s11;   // section starts (see the body)
    uint32_t view_save;          // the four saved view words
    uint32_t objects_setup;      // first of the stage calls
    uint32_t arena_table;        // ROM words by 2 x master_substate
    uint16_t state;              // the ready state's number
    uint32_t last_call;          // the mailbox request
};
constexpr setup_desc setup_a{0x00D240, false, 0x00D240, 0x00D382, 0x00D3E8, 0x00D470, 0x00D488, 0x00D4C0,
                             0x00D534, 0x00D554, 0x10C41E, 0x017238, 0x00D5A4, 15, 0x00E918};
constexpr setup_desc setup_b{0x00EFE6, true, 0x00EFEE, 0x00F10A, 0x00F178, 0x00F200, 0x00F220, 0x00F26C,
                             0x00F2E0, 0x00F30C, 0x10C448, 0x0178E2, 0x00F35C, 35, 0x011FC6};

#define MOVEW(A, V) qv_move_at<uint16_t>(rt, (A), uint16_t(V))
#define CLRW(A) qv_clr_at<uint16_t>(rt, (A))
#define COPYW(F, T) qv_copy_at<uint16_t>(rt, (F), (T))

// A step only one of the two copies has: A_ONLY and B_ONLY are SS_KEEP in
// that copy and SS_DROP in the other.
#define SS_KEEP(...) __VA_ARGS__
#define SS_DROP(...)

#define SETUP_BODY(K, SELF, A_ONLY, B_ONLY)                                                                           \
    constexpr bool B = K.b;                                                                                           \
    constexpr uint32_t S1 = K.s1, S3 = K.s3, S5 = K.s5, S6 = K.s6, S7 = K.s7, S9 = K.s9, S11 = K.s11;                 \
    constexpr uint32_t HB = 0x00EFCE;                          /* set-up b's table and first store */                 \
    constexpr uint32_t S2 = 0x00D344;                          /* a: item count, icon row, record pick words */       \
    constexpr uint32_t S2B = B ? 0x00F0F2 : 0x00D372;          /* both: hit timer, 0x1009D2 */                        \
    constexpr uint32_t S2X = 0x00F102;                         /* b: item count 7 */                                  \
    constexpr uint32_t S4 = 0x00F170;                          /* b: master_play_frames */                            \
    constexpr uint32_t S6X = S6 + 16;                          /* b: 0x900F8E */                                      \
    constexpr uint32_t S6E = B ? S6 + 24 : S6 + 16;            /* 0x901D74 */                                         \
    constexpr uint32_t S8 = 0x00F258;                          /* b: result copy and time */                          \
    constexpr uint32_t SA = 0x00D534;                          /* a: counters and the intro flag */                   \
    constexpr uint32_t SB = 0x00F2E0;                          /* b: intro flag and stage music */                    \
    (void)B, (void)HB, (void)S2, (void)S2X, (void)S4, (void)S6X, (void)S8, (void)SA, (void)SB;                        \
    QV_BEGIN(qvm_rt, K.entry)                                                                                         \
    B_ONLY(                                                                                                           \
    /* step: set-up b's head: the stage sound table held as instructions, then slave sub-command 16 */                \
    QV_ROM_ATL(HB + 0, l_hb0)                                                                                         \
    QV_ROM_ATL(HB + 4, l_hb4)                                                                                         \
    QV_ROM_ATL(HB + 8, l_hb8)                                                                                         \
    QV_ROM_ATL(HB + 12, l_hb12)                                                                                       \
    QV_ROM_ATL(HB + 16, l_hb16)                                                                                       \
    QV_ROM_ATL(HB + 20, l_hb20)                                                                                       \
    QV_ATL(HB + 24, l_hb24) MOVEW(0x900002, 16);                         /*~ move.w #16,$900002.l */                  \
    )                                                                                                                 \
    /* step: hold the time, HUD state, own flags, view words */                                                       \
    QV_ATL(S1 + 0, l1_0) MOVEW(0x901902, 0xFFFF);                        /*~ move.w #$FFFF,$901902.l */               \
    QV_ATL(S1 + 8, l1_8) MOVEW(0x901C00, 0);                             /*~ move.w #0,$901C00.l */                   \
    QV_ATL(S1 + 16, l1_16) MOVEW(0x100870, 6);                           /*~ move.w #6,$100870.l */                   \
    QV_ATL(S1 + 24, l1_24) MOVEW(0x100872, 0);                           /*~ move.w #0,$100872.l */                   \
    QV_ATL(S1 + 32, l1_32) COPYW(K.view_save + 0, 0x901F08);             /*~ move.w <save>,$901F08.l */               \
    QV_ATL(S1 + 42, l1_42) COPYW(K.view_save + 2, 0x901E84);             /*~ move.w <save+2>,$901E84.l */             \
    QV_ATL(S1 + 52, l1_52) COPYW(K.view_save + 4, 0x901E80);             /*~ move.w <save+4>,$901E80.l */             \
    QV_ATL(S1 + 62, l1_62) COPYW(K.view_save + 6, 0x901E82);             /*~ move.w <save+6>,$901E82.l */             \
    /* step: view offsets, the own vehicle, the camera */                                                             \
    QV_ATL(S1 + 72, l1_72) MOVEW(0x100970, 0);                           /*~ move.w #0,$100970.l */                   \
    QV_ATL(S1 + 80, l1_80) MOVEW(0x100972, 0);                           /*~ move.w #0,$100972.l */                   \
    QV_ATL(S1 + 88, l1_88) MOVEW(0x100974, 0);                           /*~ move.w #0,$100974.l */                   \
    QV_ATL(S1 + 96, l1_96) MOVEW(0x100976, 0);                           /*~ move.w #0,$100976.l */                   \
    QV_ATL(S1 + 104, l1_104) MOVEW(0x100100, 0x4000);                    /*~ move.w #$4000,$100100.l */               \
    QV_ATL(S1 + 112, l1_112) MOVEW(0x100102, 0x8900);                    /*~ move.w #$8900,$100102.l */               \
    QV_ATL(S1 + 120, l1_120) MOVEW(0x100104, 0xFFB5);                    /*~ move.w #-75,$100104.l */                 \
    QV_ATL(S1 + 128, l1_128) MOVEW(0x100106, 0);                         /*~ move.w #0,$100106.l */                   \
    QV_ATL(S1 + 136, l1_136) MOVEW(0x100108, 0);                         /*~ move.w #0,$100108.l */                   \
    QV_ATL(S1 + 144, l1_144) MOVEW(0x10010A, 0);                         /*~ move.w #0,$10010A.l */                   \
    QV_ATL(S1 + 152, l1_152) MOVEW(0x100B02, 0);                         /*~ move.w #0,$100B02.l */                   \
    QV_ATL(S1 + 160, l1_160) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901E84));   /*~ move.w $901E84.l,d0 */              \
    QV_ATL(S1 + 166, l1_166) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));      /*~ neg.w d0 */                              \
    QV_ATL(S1 + 168, l1_168) qv_wr<uint16_t>(rt, 0x100B00, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100B00.l */ \
    QV_ATL(S1 + 174, l1_174) MOVEW(0x100B04, 0);                         /*~ move.w #0,$100B04.l */                   \
    QV_ATL(S1 + 182, l1_182) MOVEW(0x100282, 0);                         /*~ move.w #0,$100282.l */                   \
    QV_ATL(S1 + 190, l1_190) MOVEW(0x100284, 0);                         /*~ move.w #0,$100284.l */                   \
    QV_ATL(S1 + 198, l1_198) MOVEW(0x100220, 0);                         /*~ move.w #0,$100220.l */                   \
    QV_ATL(S1 + 206, l1_206) MOVEW(0x100112, 0);                         /*~ move.w #0,$100112.l */                   \
    QV_ATL(S1 + 214, l1_214) MOVEW(0x100110, 0);                         /*~ move.w #0,$100110.l */                   \
    QV_ATL(S1 + 222, l1_222) MOVEW(0x100140, 0);                         /*~ move.w #0,$100140.l */                   \
    QV_ATL(S1 + 230, l1_230) MOVEW(0x101904, 0);                         /*~ move.w #0,$101904.l */                   \
    QV_ATL(S1 + 238, l1_238) CLRW(0x101A00);                             /*~ clr.w $101A00.l */                       \
    QV_ATL(S1 + 244, l1_244) CLRW(0x101A02);                             /*~ clr.w $101A02.l */                       \
    QV_ATL(S1 + 250, l1_250) CLRW(0x101A04);                             /*~ clr.w $101A04.l */                       \
    QV_ATL(S1 + 256, l1_256) QV_JSR(S1 + 256, S1 + 260, master_arena_params_load);   /*~ bsr.w $14382 */              \
    A_ONLY(                                                                                                           \
    /* step: a: item count 6, icon row 8, 0x103B00 8, the record pick words */                                        \
    QV_ATL(S2 + 0, l2_0) MOVEW(0x103B1E, 6);                             /*~ move.w #6,$103B1E.l */                   \
    QV_ATL(S2 + 8, l2_8) MOVEW(0x901D50, 8);                             /*~ move.w #8,$901D50.l */                   \
    QV_ATL(S2 + 16, l2_16) MOVEW(0x103B00, 8);                           /*~ move.w #8,$103B00.l */                   \
    QV_ATL(S2 + 24, l2_24) CLRW(0x1009DA);                               /*~ clr.w $1009DA.l */                       \
    QV_ATL(S2 + 30, l2_30) qv_clr_at<uint8_t>(rt, 0x10C42A);             /*~ clr.b $10C42A.l */                       \
    QV_ATL(S2 + 36, l2_36) COPYW(0x900A10, 0x1009D8);                    /*~ move.w $900A10.l,$1009D8.l */            \
    )                                                                                                                 \
    QV_ATL(S2B + 0, l2b_0) MOVEW(0x1009D4, 0);                           /*~ move.w #0,$1009D4.l */                   \
    QV_ATL(S2B + 8, l2b_8) MOVEW(0x1009D2, 8);                           /*~ move.w #8,$1009D2.l */                   \
    B_ONLY(                                                                                                           \
    QV_ATL(S2X, l2x) MOVEW(0x103B1E, 7);                                 /*~ move.w #7,$103B1E.l */                   \
    )                                                                                                                 \
    /* step: counters, bar value, slider byte, then the stage calls */                                                \
    QV_ATL(S3 + 0, l3_0) MOVEW(0x1009A0, 0);                             /*~ move.w #0,$1009A0.l */                   \
    QV_ATL(S3 + 8, l3_8) MOVEW(0x1009A2, 0);                             /*~ move.w #0,$1009A2.l */                   \
    QV_ATL(S3 + 16, l3_16) MOVEW(0x1009A4, 0);                           /*~ move.w #0,$1009A4.l */                   \
    QV_ATL(S3 + 24, l3_24) MOVEW(0x901D06, 0x1000);                      /*~ move.w #$1000,$901D06.l */               \
    QV_ATL(S3 + 32, l3_32) MOVEW(0x1009C4, 0);                           /*~ move.w #0,$1009C4.l */                   \
    QV_ATL(S3 + 40, l3_40) MOVEW(0x100984, 0);                           /*~ move.w #0,$100984.l */                   \
    QV_ATL(S3 + 48, l3_48) qv_scc_at(rt, QV_CC_T, 0x901C20);             /*~ st $901C20.l */                          \
    QV_ATL(S3 + 54, l3_54) QV_JSR(S3 + 54, S3 + 60, K.objects_setup);    /*~ jsr <objects set-up> */                  \
    QV_ATL(S3 + 60, l3_60) QV_JSR(S3 + 60, S3 + 66, 0x02A460);           /*~ jsr $2A460.l */                          \
    QV_ATL(S3 + 66, l3_66) QV_JSR(S3 + 66, S3 + 72, 0x02AD72);           /*~ jsr $2AD72.l */                          \
    QV_ATL(S3 + 72, l3_72) QV_JSR(S3 + 72, S3 + 78, 0x02810A);           /*~ jsr $2810A.l */                          \
    QV_ATL(S3 + 78, l3_78) QV_JSR(S3 + 78, S3 + 84, 0x025FBE);           /*~ jsr $25FBE.l */                          \
    QV_ATL(S3 + 84, l3_84) QV_JSR(S3 + 84, S3 + 90, 0x0167B0);           /*~ jsr $167B0.l */                          \
    QV_ATL(S3 + 90, l3_90) QV_JSR(S3 + 90, S3 + 96, 0x02B0D4);           /*~ jsr $2B0D4.l */                          \
    QV_ATL(S3 + 96, l3_96) QV_JSR(S3 + 96, S3 + 102, 0x02F800);          /*~ jsr $2F800.l */                          \
    B_ONLY(                                                                                                           \
    QV_ATL(S4, l4) MOVEW(0x10090C, 0);                                   /*~ move.w #0,$10090C.l */                   \
    )                                                                                                                 \
    /* step: own shots, vehicle offsets, countdowns, bonus, item and hit words */                                     \
    QV_ATL(S5 + 0, l5_0) MOVEW(0x103B0A, 0);                             /*~ move.w #0,$103B0A.l */                   \
    QV_ATL(S5 + 8, l5_8) SET_A(0, 0x103A00);                             /*~ lea $103A00.l,a0 */                      \
    QV_ATL(S5 + 14, l5_14) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, 0));   /*~ move.w #0,6(a0) */           \
    QV_ATL(S5 + 20, l5_20) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));       /*~ move.w #0,(a0) */            \
    QV_ATL(S5 + 24, l5_24) SET_A(0, 0x103A20);                           /*~ lea $103A20.l,a0 */                      \
    QV_ATL(S5 + 30, l5_30) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, 0));   /*~ move.w #0,6(a0) */           \
    QV_ATL(S5 + 36, l5_36) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));       /*~ move.w #0,(a0) */            \
    QV_ATL(S5 + 40, l5_40) MOVEW(0x103B20, 0);                           /*~ move.w #0,$103B20.l */                   \
    QV_ATL(S5 + 48, l5_48) MOVEW(0x104504, 0);                           /*~ move.w #0,$104504.l */                   \
    QV_ATL(S5 + 56, l5_56) MOVEW(0x104500, 0);                           /*~ move.w #0,$104500.l */                   \
    QV_ATL(S5 + 64, l5_64) MOVEW(0x104502, 0);                           /*~ move.w #0,$104502.l */                   \
    QV_ATL(S5 + 72, l5_72) MOVEW(0x1009DC, 0);                           /*~ move.w #0,$1009DC.l */                   \
    QV_ATL(S5 + 80, l5_80) MOVEW(0x1009DE, 0);                           /*~ move.w #0,$1009DE.l */                   \
    QV_ATL(S5 + 88, l5_88) MOVEW(0x906400, 0);                           /*~ move.w #0,$906400.l */                   \
    QV_ATL(S5 + 96, l5_96) MOVEW(0x901D60, 0);                           /*~ move.w #0,$901D60.l */                   \
    QV_ATL(S5 + 104, l5_104) MOVEW(0x901D64, 0);                         /*~ move.w #0,$901D64.l */                   \
    QV_ATL(S5 + 112, l5_112) MOVEW(0x901D66, 0);                         /*~ move.w #0,$901D66.l */                   \
    QV_ATL(S5 + 120, l5_120) MOVEW(0x10099A, 0);                         /*~ move.w #0,$10099A.l */                   \
    QV_ATL(S5 + 128, l5_128) MOVEW(0x901D62, 1);                         /*~ move.w #1,$901D62.l */                   \
    /* step: display-mode clears */                                                                                   \
    QV_ATL(S6 + 0, l6_0) MOVEW(0x900F8C, 0);                             /*~ move.w #0,$900F8C.l */                   \
    QV_ATL(S6 + 8, l6_8) MOVEW(0x900F80, 0);                             /*~ move.w #0,$900F80.l */                   \
    B_ONLY(                                                                                                           \
    QV_ATL(S6X, l6_x) MOVEW(0x900F8E, 0);                                /*~ move.w #0,$900F8E.l */                   \
    )                                                                                                                 \
    QV_ATL(S6E, l6_e) MOVEW(0x901D74, 0);                                /*~ move.w #0,$901D74.l */                   \
    /* step: sound-flag counters, pickup counters, kind clock */                                                      \
    QV_ATL(S7 + 0, l7_0) MOVEW(0x102100, 0);                             /*~ move.w #0,$102100.l */                   \
    QV_ATL(S7 + 8, l7_8) MOVEW(0x102102, 0);                             /*~ move.w #0,$102102.l */                   \
    QV_ATL(S7 + 16, l7_16) MOVEW(0x102104, 0);                           /*~ move.w #0,$102104.l */                   \
    QV_ATL(S7 + 24, l7_24) CLRW(0x102300);                               /*~ clr.w $102300.l */                       \
    QV_ATL(S7 + 30, l7_30) CLRW(0x102302);                               /*~ clr.w $102302.l */                       \
    QV_ATL(S7 + 36, l7_36) CLRW(0x102304);                               /*~ clr.w $102304.l */                       \
    QV_ATL(S7 + 42, l7_42) CLRW(0x102306);                               /*~ clr.w $102306.l */                       \
    QV_ATL(S7 + 48, l7_48) MOVEW(0x1009E8, 0);                           /*~ move.w #0,$1009E8.l */                   \
    B_ONLY(                                                                                                           \
    QV_ATL(S8 + 0, l8_0) COPYW(0x1009E0, 0x10C8F8);                      /*~ move.w $1009E0.l,$10C8F8.l */            \
    QV_ATL(S8 + 10, l8_10) COPYW(0x10C8FC, 0x901900);                    /*~ move.w $10C8FC.l,$901900.l */            \
    )                                                                                                                 \
    /* step: the arena word of the sub-state (after the stage calls) and its four longs */                            \
    QV_ATL(S9 + 0, l9_0) SET_A(0, K.arena_table);                        /*~ lea <arena table>(pc),a0 */              \
    QV_ATL(S9 + 4, l9_4) SET_D(0, qv_moveq(c, 0));                       /*~ moveq #0,d0 */                           \
    QV_ATL(S9 + 6, l9_6) SET_DW(0, qv_load_at<uint16_t>(rt, master_substate));   /*~ move.w $100904.l,d0 */           \
    QV_ATL(S9 + 12, l9_12) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */                           \
    QV_ATL(S9 + 14, l9_14) MOVEW(master_stage_arena, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));            \
                                                                         /*~ move.w 0(a0,d0.w),$901D80.l */           \
    QV_ATL(S9 + 22, l9_22) MOVEW(0x900304, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                      \
                                                                         /*~ move.w 0(a0,d0.w),$900304.l */           \
    QV_ATL(S9 + 30, l9_30) SET_DW(0, qv_load_at<uint16_t>(rt, master_stage_arena));   /*~ move.w $901D80.l,d0 */      \
    QV_ATL(S9 + 36, l9_36) SET_A(0, 0x035724);                           /*~ lea $35724.l,a0 */                       \
    QV_ATL(S9 + 42, l9_42) qv_move_at<uint32_t>(rt, 0x100918, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   \
                                                                         /*~ move.l 0(a0,d0.w),$100918.l */           \
    QV_ATL(S9 + 50, l9_50) SET_A(0, 0x035A64);                           /*~ lea $35A64.l,a0 */                       \
    QV_ATL(S9 + 56, l9_56) qv_move_at<uint32_t>(rt, 0x10091C, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   \
                                                                         /*~ move.l 0(a0,d0.w),$10091C.l */           \
    QV_ATL(S9 + 64, l9_64) SET_A(0, 0x00BD20);                           /*~ lea $BD20.l,a0 */                        \
    QV_ATL(S9 + 70, l9_70) qv_move_at<uint32_t>(rt, 0x100910, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   \
                                                                         /*~ move.l 0(a0,d0.w),$100910.l */           \
    QV_ATL(S9 + 78, l9_78) SET_A(0, 0x00BD40);                           /*~ lea $BD40.l,a0 */                        \
    QV_ATL(S9 + 84, l9_84) qv_move_at<uint32_t>(rt, 0x100914, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   \
                                                                         /*~ move.l 0(a0,d0.w),$100914.l */           \
    /* step: play flags */                                                                                            \
    QV_ATL(S9 + 92, l9_92) MOVEW(0x100960, 0);                           /*~ move.w #0,$100960.l */                   \
    QV_ATL(S9 + 100, l9_100) MOVEW(0x100962, 0);                         /*~ move.w #0,$100962.l */                   \
    QV_ATL(S9 + 108, l9_108) MOVEW(0x100964, 1);                         /*~ move.w #1,$100964.l */                   \
    A_ONLY(                                                                                                           \
    /* step: a: frame counters and the intro flag */                                                                  \
    QV_ATL(SA + 0, la_0) MOVEW(0x10090C, 0);                             /*~ move.w #0,$10090C.l */                   \
    QV_ATL(SA + 8, la_8) MOVEW(0x10C42E, 0);                             /*~ move.w #0,$10C42E.l */                   \
    QV_ATL(SA + 16, la_16) MOVEW(0x1009F0, 0);                           /*~ move.w #0,$1009F0.l */                   \
    QV_ATL(SA + 24, la_24) MOVEW(0x10C412, 1);                           /*~ move.w #1,$10C412.l */                   \
    )                                                                                                                 \
    B_ONLY(                                                                                                           \
    /* step: b: the intro flag, then the stage's music when it is pending */                                          \
    QV_ATL(SB + 0, lb_0) MOVEW(0x10C438, 1);                             /*~ move.w #1,$10C438.l */                   \
    QV_ATL(SB + 8, lb_8) qv_tst_at<uint16_t>(rt, master_stage_music_pending);   /*~ tst.w $10C458.l */                \
    QV_ATL(SB + 14, lb_14) QV_BCCL(qv_cond(c, QV_CC_EQ), SB + 14, S11, l11_0);   /*~ beq.s <state> */                 \
    QV_ATL(SB + 16, lb_16) SET_A(0, 0x00EFCE);                           /*~ lea $EFCE(pc),a0 */                      \
    QV_ATL(SB + 20, lb_20) SET_DW(0, qv_load_at<uint16_t>(rt, master_substate));   /*~ move.w $100904.l,d0 */         \
    QV_ATL(SB + 26, lb_26) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */                           \
    QV_ATL(SB + 28, lb_28) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */                           \
    QV_ATL(SB + 30, lb_30) qv_move_at<uint32_t>(rt, 0xA00420, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   \
                                                                         /*~ move.l 0(a0,d0.w),$A00420.l */           \
    QV_ATL(SB + 38, lb_38) CLRW(master_stage_music_pending);             /*~ clr.w $10C458.l */                       \
    )                                                                                                                 \
    /* step: the ready state, its timer, the frame's view */                                                          \
    QV_ATL(S11 + 0, l11_0) MOVEW(master_state, K.state);                 /*~ move.w #<state>,$100900.l */             \
    QV_ATL(S11 + 8, l11_8) MOVEW(master_state_timer, 150);               /*~ move.w #150,$100922.l */                 \
    QV_ATL(S11 + 16, l11_16) qv_tst_at<uint16_t>(rt, master_stage_attempts);   /*~ tst.w $1009F4.l */                 \
    QV_ATL(S11 + 22, l11_22) QV_BCCL(qv_cond(c, QV_CC_EQ), S11 + 22, S11 + 32, l11_32);   /*~ beq.s <calls> */        \
    QV_ATL(S11 + 24, l11_24) MOVEW(master_state_timer, 270);             /*~ move.w #270,$100922.l */                 \
    QV_ATL(S11 + 32, l11_32) QV_JSR(S11 + 32, S11 + 38, 0x00B6D0);       /*~ jsr $B6D0.l */                           \
    QV_ATL(S11 + 38, l11_38) QV_JSR(S11 + 38, S11 + 44, 0x02EEEE);       /*~ jsr $2EEEE.l */                          \
    QV_ATL(S11 + 44, l11_44) QV_JSR(S11 + 44, S11 + 50, 0x0303F4);       /*~ jsr $303F4.l */                          \
    QV_ATL(S11 + 50, l11_50) QV_JSR(S11 + 50, S11 + 56, 0x032BA0);       /*~ jsr $32BA0.l */                          \
    QV_ATL(S11 + 56, l11_56) QV_JSR(S11 + 56, S11 + 62, 0x02B9E8);       /*~ jsr $2B9E8.l */                          \
    QV_ATL(S11 + 62, l11_62) QV_JSR(S11 + 62, S11 + 68, 0x02BF5E);       /*~ jsr $2BF5E.l */                          \
    QV_ATL(S11 + 68, l11_68) QV_JSR(S11 + 68, S11 + 74, 0x02EBFA);       /*~ jsr $2EBFA.l */                          \
    QV_ATL(S11 + 74, l11_74) QV_JSR(S11 + 74, S11 + 78, K.last_call);    /*~ bsr.w <mailbox request> */               \
    QV_ATL(S11 + 78, l11_78) QV_RTS(S11 + 78);                           /* rts */                                    \
    QV_END(SELF)

uint32_t master_stage_setup_a(uint32_t pc) { SETUP_BODY(setup_a, master_stage_setup_a, SS_KEEP, SS_DROP) }
uint32_t master_stage_setup_b(uint32_t pc) { SETUP_BODY(setup_b, master_stage_setup_b, SS_DROP, SS_KEEP) }
#undef SETUP_BODY

// ---- ready states ----------------------------------------------------------------------
struct ready_desc {
    uint32_t entry;
    bool b;
    uint32_t last_call;   // the mailbox request
};
constexpr ready_desc ready_a{0x00D5AA, false, 0x00E89C};
constexpr ready_desc ready_b{0x00F368, true, 0x011F4A};

#define READY_BODY(K, SELF, A_ONLY, B_ONLY)                                                                      \
    constexpr bool B = K.b;                                                                                      \
    constexpr uint32_t E = K.entry;                                                                              \
    constexpr uint32_t HB = 0x00F35C;                         /* b: master_stage_arena_table_b as code */        \
    constexpr uint32_t P = E + 18;                            /* b: the press window */                          \
    constexpr uint32_t T130 = B ? E + 48 : E + 18;                                                               \
    constexpr uint32_t G = 0x00D5D8;                          /* a: 0x901D04 from the 0x00D6EA table */          \
    constexpr uint32_t GB = E + 76;                           /* b: 0x901D04 = 0x1000 */                         \
    constexpr uint32_t T90 = B ? E + 84 : E + 66;                                                                \
    constexpr uint32_t DEC = T90 + 28;                                                                           \
    constexpr uint32_t ST = B ? DEC + 10 : DEC + 12;          /* start of play */                                \
    constexpr uint32_t CALLS = ST + 158;                                                                         \
    constexpr uint32_t D6 = DEC + 6, D8 = DEC + 8;                                                               \
    (void)B, (void)HB, (void)P, (void)G, (void)GB, (void)D8;                                                     \
    QV_BEGIN(qvm_rt, E)                                                                                          \
    B_ONLY(                                                                                                      \
    QV_ROM_ATL(HB + 0, l_hb0)                                                                                    \
    QV_ROM_ATL(HB + 4, l_hb4)                                                                                    \
    QV_ROM_ATL(HB + 8, l_hb8)                                                                                    \
    )                                                                                                            \
    /* step: cue at 250 */                                                                                       \
    QV_ATL(E + 0, l0) qv_cmpi_at<uint16_t>(rt, 250, master_state_timer);     /*~ cmpi.w #250,$100922.l */        \
    QV_ATL(E + 8, l8)                                                                                            \
    B_ONLY(QV_BCCL(qv_cond(c, QV_CC_NE), E + 8, P, lp0);)                   /*~ bne.s <press window> */          \
    A_ONLY(QV_BCCL(qv_cond(c, QV_CC_NE), E + 8, T130, l130);)               /*~ bne.s <test of 130> */           \
    QV_ATL(E + 10, l10) MOVEW(0x901C00, 3);                                  /*~ move.w #3,$901C00.l */          \
    B_ONLY(                                                                                                      \
    /* step: b: a press of switch bit 4 or 5 while the timer is 151 or more skips to 140 */                      \
    QV_ATL(P + 0, lp0) qv_cmpi_at<uint16_t>(rt, 151, master_state_timer);    /*~ cmpi.w #151,$100922.l */        \
    QV_ATL(P + 8, lp8) QV_BCCL(qv_cond(c, QV_CC_CS), P + 8, T130, l130);     /*~ bcs.s <test of 130> */          \
    QV_ATL(P + 10, lp10) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_new));   /*~ move.w $100A02.l,d0 */    \
    QV_ATL(P + 16, lp16) SET_DW(0, qv_and<uint16_t>(c, 0x30, DW(0)));       /*~ andi.w #$30,d0 */                \
    QV_ATL(P + 20, lp20) QV_BCCL(qv_cond(c, QV_CC_EQ), P + 20, T130, l130);  /*~ beq.s <test of 130> */          \
    QV_ATL(P + 22, lp22) MOVEW(master_state_timer, 140);                     /*~ move.w #140,$100922.l */        \
    )                                                                                                            \
    /* step: cue at 130: gauges on, own energy, second gauge */                                                  \
    QV_ATL(T130 + 0, l130) qv_cmpi_at<uint16_t>(rt, 130, master_state_timer);   /*~ cmpi.w #130,$100922.l */     \
    QV_ATL(T130 + 8, l130_8) QV_BCCL(qv_cond(c, QV_CC_NE), T130 + 8, T90, l90);   /*~ bne.s <test of 90> */      \
    QV_ATL(T130 + 10, l130_10) MOVEW(0x901F42, 1);                           /*~ move.w #1,$901F42.l */          \
    QV_ATL(T130 + 18, l130_18) COPYW(0x100940, 0x901D02);                    /*~ move.w $100940.l,$901D02.l */   \
    A_ONLY(                                                                                                      \
    QV_ATL(G + 0, lg0) SET_A(0, 0x00D6EA);                                   /*~ lea $D6EA(pc),a0 */             \
    QV_ATL(G + 4, lg4) SET_DW(0, qv_load_at<uint16_t>(rt, master_substate));  /*~ move.w $100904.l,d0 */         \
    QV_ATL(G + 10, lg10) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));      /*~ add.w d0,d0 */                   \
    QV_ATL(G + 12, lg12) MOVEW(0x901D04, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   \
                                                                             /*~ move.w 0(a0,d0.w),$901D04.l */  \
    )                                                                                                            \
    B_ONLY(                                                                                                      \
    QV_ATL(GB, lgb) MOVEW(0x901D04, 0x1000);                                 /*~ move.w #$1000,$901D04.l */      \
    )                                                                                                            \
    /* step: cue at 90: HUD state 1, sound request 0x20 */                                                       \
    QV_ATL(T90 + 0, l90) qv_cmpi_at<uint16_t>(rt, 90, master_state_timer);   /*~ cmpi.w #90,$100922.l */         \
    QV_ATL(T90 + 8, l90_8) QV_BCCL(qv_cond(c, QV_CC_NE), T90 + 8, DEC, ldec);   /*~ bne.s <count> */             \
    QV_ATL(T90 + 10, l90_10) MOVEW(0x901C00, 1);                             /*~ move.w #1,$901C00.l */          \
    QV_ATL(T90 + 18, l90_18) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00200040); /*~ move.l #$00200040,$A0043C.l */  \
    /* step: count down; play starts at 0 */                                                                     \
    QV_ATL(DEC + 0, ldec) qv_subi_at<uint16_t>(rt, 1, master_state_timer);   /*~ subq.w #1,$100922.l */          \
    B_ONLY(                                                                                                      \
    QV_ATL(D6, ldec6) QV_BCCL(qv_cond(c, QV_CC_NE), D6, CALLS, lcalls);   /*~ bne.w <calls> (b) */               \
    )                                                                                                            \
    A_ONLY(                                                                                                      \
    QV_ATL(D6, ldec6a) QV_BCCL(qv_cond(c, QV_CC_EQ), D6, ST, lst);        /*~ beq.s <start> (a) */               \
    QV_ATL(D8, ldec8) QV_GOTOL(D8, CALLS, lcalls);                         /*~ bra.w <calls> (a) */              \
    )                                                                                                            \
    QV_ATL(ST + 0, lst) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00210040);      /*~ move.l #$00210040,$A0043C.l */  \
    QV_ATL(ST + 10, lst10) MOVEW(0x100870, 14);                              /*~ move.w #14,$100870.l */         \
    QV_ATL(ST + 18, lst18) MOVEW(0x904814, 14);                              /*~ move.w #14,$904814.l */         \
    QV_ATL(ST + 26, lst26) QV_JSR(ST + 26, ST + 32, master_obj_flags_15);    /*~ jsr $17BF8.l */                 \
    QV_ATL(ST + 32, lst32) qv_addi_at<uint16_t>(rt, 1, master_state);        /*~ addq.w #1,$100900.l */          \
    QV_ATL(ST + 38, lst38) MOVEW(0x900002, 7);                               /*~ move.w #7,$900002.l */          \
    QV_ATL(ST + 46, lst46) CLRW(0x901902);                                   /*~ clr.w $901902.l */              \
    QV_ATL(ST + 52, lst52) qv_addi_at<uint16_t>(rt, 1, master_stage_attempts);   /*~ addq.w #1,$1009F4.l */      \
    QV_ATL(ST + 58, lst58) qv_addi_at<uint16_t>(rt, 1, 0x901C34);            /*~ addq.w #1,$901C34.l */          \
    QV_ATL(ST + 64, lst64) MOVEW(0xA00A00, 0x40);                            /*~ move.w #$40,$A00A00.l */        \
    QV_ATL(ST + 72, lst72) MOVEW(0xA00A02, 0x40);                            /*~ move.w #$40,$A00A02.l */        \
    QV_ATL(ST + 80, lst80) MOVEW(0xA00A04, 0);                               /*~ move.w #0,$A00A04.l */          \
    QV_ATL(ST + 88, lst88) MOVEW(0x102200, 0x40);                            /*~ move.w #$40,$102200.l */        \
    /* step: the engine-sound entry of master_param_set (index shifted as a word) */                             \
    QV_ATL(ST + 96, lst96) SET_A(0, master_engine_sound_table);              /*~ lea $12BC2.l,a0 */              \
    QV_ATL(ST + 102, lst102) SET_DW(0, qv_load_at<uint16_t>(rt, master_param_set));   /*~ move.w $900210.l,d0 */ \
    QV_ATL(ST + 108, lst108) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));       /*~ lsl.w #4,d0 */                  \
    QV_ATL(ST + 110, lst110) MOVEW(0x102202, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));               \
                                                                             /*~ move.w 0(a0,d0.w),$102202.l */  \
    QV_ATL(ST + 118, lst118) MOVEW(0x102220, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));               \
                                                                             /*~ move.w 0(a0,d0.w),$102220.l */  \
    QV_ATL(ST + 126, lst126) MOVEW(0x102222, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)));               \
                                                                             /*~ move.w 2(a0,d0.w),$102222.l */  \
    QV_ATL(ST + 134, lst134) MOVEW(0x102224, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true)));               \
                                                                             /*~ move.w 4(a0,d0.w),$102224.l */  \
    QV_ATL(ST + 142, lst142) MOVEW(0x102226, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 6, D(0), true)));               \
                                                                             /*~ move.w 6(a0,d0.w),$102226.l */  \
    QV_ATL(ST + 150, lst150) MOVEW(0xA00A08, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 8, D(0), true)));               \
                                                                             /*~ move.w 8(a0,d0.w),$A00A08.l */  \
    /* step: the frame's view */                                                                                 \
    QV_ATL(CALLS + 0, lcalls) QV_JSR(CALLS + 0, CALLS + 6, 0x00B6D0);        /*~ jsr $B6D0.l */                  \
    QV_ATL(CALLS + 6, lc6) QV_JSR(CALLS + 6, CALLS + 12, 0x02EEEE);          /*~ jsr $2EEEE.l */                 \
    QV_ATL(CALLS + 12, lc12) QV_JSR(CALLS + 12, CALLS + 18, 0x0303F4);       /*~ jsr $303F4.l */                 \
    QV_ATL(CALLS + 18, lc18) QV_JSR(CALLS + 18, CALLS + 24, 0x032BA0);       /*~ jsr $32BA0.l */                 \
    QV_ATL(CALLS + 24, lc24) QV_JSR(CALLS + 24, CALLS + 30, 0x02B9E8);       /*~ jsr $2B9E8.l */                 \
    QV_ATL(CALLS + 30, lc30) QV_JSR(CALLS + 30, CALLS + 36, 0x02BF5E);       /*~ jsr $2BF5E.l */                 \
    QV_ATL(CALLS + 36, lc36) QV_JSR(CALLS + 36, CALLS + 42, 0x02EBFA);       /*~ jsr $2EBFA.l */                 \
    QV_ATL(CALLS + 42, lc42) QV_JSR(CALLS + 42, CALLS + 48, 0x003CC6);       /*~ jsr $3CC6.l */                  \
    QV_ATL(CALLS + 48, lc48) QV_JSR(CALLS + 48, CALLS + 54, K.last_call);    /*~ jsr <mailbox request> */        \
    QV_ATL(CALLS + 54, lc54) QV_RTS(CALLS + 54);                             /* rts */                           \
    QV_END(SELF)

uint32_t master_ready_a(uint32_t pc) { READY_BODY(ready_a, master_ready_a, SS_KEEP, SS_DROP) }
uint32_t master_ready_b(uint32_t pc) { READY_BODY(ready_b, master_ready_b, SS_DROP, SS_KEEP) }
#undef READY_BODY
#undef SS_KEEP
#undef SS_DROP

}  // namespace

// master_state_stage_setup_prefix: four sound-request longs read by an intro
// state, held as instructions that run on into the set-up; never entered.
uint32_t master_state_stage_setup_prefix(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00D230)
    QV_ROM_AT(0x00D230)
    QV_ROM_AT(0x00D234)
    QV_ROM_AT(0x00D238)
    QV_ROM_AT(0x00D23C)
    QV_FALL(0x00D240);
    QV_END(master_state_stage_setup_prefix)
}

namespace {

const uint32_t master_state_stage_setup_cases[] = {0x00D240, 0x00D248, 0x00D250, 0x00D258, 0x00D260,
    0x00D26A, 0x00D274, 0x00D27E, 0x00D288, 0x00D290, 0x00D298, 0x00D2A0, 0x00D2A8, 0x00D2B0, 0x00D2B8,
    0x00D2C0, 0x00D2C8, 0x00D2D0, 0x00D2D8, 0x00D2E0, 0x00D2E6, 0x00D2E8, 0x00D2EE, 0x00D2F6, 0x00D2FE,
    0x00D306, 0x00D30E, 0x00D316, 0x00D31E, 0x00D326, 0x00D32E, 0x00D334, 0x00D33A, 0x00D340, 0x00D344,
    0x00D34C, 0x00D354, 0x00D35C, 0x00D362, 0x00D368, 0x00D372, 0x00D37A, 0x00D382, 0x00D38A, 0x00D392,
    0x00D39A, 0x00D3A2, 0x00D3AA, 0x00D3B2, 0x00D3B8, 0x00D3BE, 0x00D3C4, 0x00D3CA, 0x00D3D0, 0x00D3D6,
    0x00D3DC, 0x00D3E2, 0x00D3E8, 0x00D3F0, 0x00D3F6, 0x00D3FC, 0x00D400, 0x00D406, 0x00D40C, 0x00D410,
    0x00D418, 0x00D420, 0x00D428, 0x00D430, 0x00D438, 0x00D440, 0x00D448, 0x00D450, 0x00D458, 0x00D460,
    0x00D468, 0x00D470, 0x00D478, 0x00D480, 0x00D488, 0x00D490, 0x00D498, 0x00D4A0, 0x00D4A6, 0x00D4AC,
    0x00D4B2, 0x00D4B8, 0x00D4C0, 0x00D4C4, 0x00D4C6, 0x00D4CC, 0x00D4CE, 0x00D4D6, 0x00D4DE, 0x00D4E4,
    0x00D4EA, 0x00D4F2, 0x00D4F8, 0x00D500, 0x00D506, 0x00D50E, 0x00D514, 0x00D51C, 0x00D524, 0x00D52C,
    0x00D534, 0x00D53C, 0x00D544, 0x00D54C, 0x00D554, 0x00D55C, 0x00D564, 0x00D56A, 0x00D56C, 0x00D574,
    0x00D57A, 0x00D580, 0x00D586, 0x00D58C, 0x00D592, 0x00D598, 0x00D59E, 0x00D5A2};
const uint32_t master_state_stage_setup_b_cases[] = {0x00EFCE, 0x00EFD2, 0x00EFD6, 0x00EFDA, 0x00EFDE,
    0x00EFE2, 0x00EFE6, 0x00EFEE, 0x00EFF6, 0x00EFFE, 0x00F006, 0x00F00E, 0x00F018, 0x00F022, 0x00F02C,
    0x00F036, 0x00F03E, 0x00F046, 0x00F04E, 0x00F056, 0x00F05E, 0x00F066, 0x00F06E, 0x00F076, 0x00F07E,
    0x00F086, 0x00F08E, 0x00F094, 0x00F096, 0x00F09C, 0x00F0A4, 0x00F0AC, 0x00F0B4, 0x00F0BC, 0x00F0C4,
    0x00F0CC, 0x00F0D4, 0x00F0DC, 0x00F0E2, 0x00F0E8, 0x00F0EE, 0x00F0F2, 0x00F0FA, 0x00F102, 0x00F10A,
    0x00F112, 0x00F11A, 0x00F122, 0x00F12A, 0x00F132, 0x00F13A, 0x00F140, 0x00F146, 0x00F14C, 0x00F152,
    0x00F158, 0x00F15E, 0x00F164, 0x00F16A, 0x00F170, 0x00F178, 0x00F180, 0x00F186, 0x00F18C, 0x00F190,
    0x00F196, 0x00F19C, 0x00F1A0, 0x00F1A8, 0x00F1B0, 0x00F1B8, 0x00F1C0, 0x00F1C8, 0x00F1D0, 0x00F1D8,
    0x00F1E0, 0x00F1E8, 0x00F1F0, 0x00F1F8, 0x00F200, 0x00F208, 0x00F210, 0x00F218, 0x00F220, 0x00F228,
    0x00F230, 0x00F238, 0x00F23E, 0x00F244, 0x00F24A, 0x00F250, 0x00F258, 0x00F262, 0x00F26C, 0x00F270,
    0x00F272, 0x00F278, 0x00F27A, 0x00F282, 0x00F28A, 0x00F290, 0x00F296, 0x00F29E, 0x00F2A4, 0x00F2AC,
    0x00F2B2, 0x00F2BA, 0x00F2C0, 0x00F2C8, 0x00F2D0, 0x00F2D8, 0x00F2E0, 0x00F2E8, 0x00F2EE, 0x00F2F0,
    0x00F2F4, 0x00F2FA, 0x00F2FC, 0x00F2FE, 0x00F306, 0x00F30C, 0x00F314, 0x00F31C, 0x00F322, 0x00F324,
    0x00F32C, 0x00F332, 0x00F338, 0x00F33E, 0x00F344, 0x00F34A, 0x00F350, 0x00F356, 0x00F35A};
const uint32_t master_state_ready_a_cases[] = {0x00D5AA, 0x00D5B2, 0x00D5B4, 0x00D5BC, 0x00D5C4, 0x00D5C6,
    0x00D5CE, 0x00D5D8, 0x00D5DC, 0x00D5E2, 0x00D5E4, 0x00D5EC, 0x00D5F4, 0x00D5F6, 0x00D5FE, 0x00D608,
    0x00D60E, 0x00D610, 0x00D614, 0x00D61E, 0x00D626, 0x00D62E, 0x00D634, 0x00D63A, 0x00D642, 0x00D648,
    0x00D64E, 0x00D654, 0x00D65C, 0x00D664, 0x00D66C, 0x00D674, 0x00D67A, 0x00D680, 0x00D682, 0x00D68A,
    0x00D692, 0x00D69A, 0x00D6A2, 0x00D6AA, 0x00D6B2, 0x00D6B8, 0x00D6BE, 0x00D6C4, 0x00D6CA, 0x00D6D0,
    0x00D6D6, 0x00D6DC, 0x00D6E2, 0x00D6E8};
const uint32_t master_state_ready_b_cases[] = {0x00F35C, 0x00F360, 0x00F364, 0x00F368, 0x00F370, 0x00F372,
    0x00F37A, 0x00F382, 0x00F384, 0x00F38A, 0x00F38E, 0x00F390, 0x00F398, 0x00F3A0, 0x00F3A2, 0x00F3AA,
    0x00F3B4, 0x00F3BC, 0x00F3C4, 0x00F3C6, 0x00F3CE, 0x00F3D8, 0x00F3DE, 0x00F3E2, 0x00F3EC, 0x00F3F4,
    0x00F3FC, 0x00F402, 0x00F408, 0x00F410, 0x00F416, 0x00F41C, 0x00F422, 0x00F42A, 0x00F432, 0x00F43A,
    0x00F442, 0x00F448, 0x00F44E, 0x00F450, 0x00F458, 0x00F460, 0x00F468, 0x00F470, 0x00F478, 0x00F480,
    0x00F486, 0x00F48C, 0x00F492, 0x00F498, 0x00F49E, 0x00F4A4, 0x00F4AA, 0x00F4B0, 0x00F4B6};
const uint32_t master_state_stage_setup_prefix_cases[] = {0x00D230, 0x00D234, 0x00D238, 0x00D23C};

#define SS_DESC(NAME, ENTRY, LAST, N, FN) {#NAME, ENTRY, LAST, N, FN, NAME##_cases, std::size(NAME##_cases)}

}  // namespace

extern const qv_fn_desc master_stage_setup_fns[] = {
    SS_DESC(master_state_stage_setup_prefix, 0x00D230, 0x00D23C, 4, master_state_stage_setup_prefix),
    SS_DESC(master_state_stage_setup, 0x00D240, 0x00D5A2, 123, master_stage_setup_a),
    SS_DESC(master_state_ready_a, 0x00D5AA, 0x00D6E8, 50, master_ready_a),
    SS_DESC(master_state_stage_setup_b, 0x00EFE6, 0x00F35A, 134, master_stage_setup_b),
    SS_DESC(master_state_ready_b, 0x00F368, 0x00F4B6, 55, master_ready_b),
};
extern const uint32_t master_stage_setup_fns_n = std::size(master_stage_setup_fns);
