// The set-ups of demo blocks A, B, C and D: one sequence of steps that puts a
// play scene in place (own vehicle start words, camera and view words, arena,
// DSP control word, palette, scene records, markers and objects), takes the
// first frame of a recording and hands over to the block's per-frame routine.
//
// The lead-in copies (block A's first set-up, B, C, D) spread the work over
// five calls on their countdown word: the call that finds 5 does the one-time
// steps, every call rewrites the start words, the call that brings the count
// to 0 starts the playback. Block A's second set-up runs straight through once.
//
// Every copy is a list of the step macros below over its descriptor; the step
// addresses come from one layout function, so a copy's cases follow from the
// sizes of the forms its descriptor picks.
#include <array>
#include <initializer_list>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

// The copies' differences. A zero address means the copy has no such step.
struct setup_desc {
    uint32_t entry;
    bool leadin;          // the five-call lead-in on the countdown word
    bool block_a;         // the 0x10087E word and the mirror word (block A's first set-up)
    bool fillers;         // instructions without effect after the table loads of the early steps
    bool all_drive_words; // all four words 0x100970-0x100976 cleared
    bool dsp_reset;       // the DSP control reset before the arena parameters
    bool addi_next;       // the attract step advanced by addi
    bool clears_count;    // the frame count cleared at the play start
    bool sound;           // the sound request at the play start
    bool d_play;          // block D's first frame: start position or controls and the routine table
    uint32_t countdown;
    uint32_t mode;
    uint32_t variant;
    uint32_t header_table;   // 0: the fixed recording
    uint32_t recording;      // the fixed recording
    uint32_t start_table;    // 0: the stream starts at the header end
    uint16_t subcmd_start;
    uint16_t f08;
    uint32_t view_table;
    uint32_t word_103b20_table;
    bool word_103b18;
    bool words_101670;
    uint32_t word9_28;       // the ninth word of the long clear (0: none)
    std::array<uint32_t, 10> scene_calls;
    uint16_t play_count;
    uint32_t scene_lists;
    uint32_t scene_offset;
    uint32_t scene_frames;
    uint32_t frame_count;
    uint32_t cam_routine;    // 0: no camera routine
    uint32_t events_long;    // 0: no event long cleared
    uint32_t events_call;    // 0: no event mask call
    uint16_t subcmd_end;     // 0: no post at the play start
    uint32_t controls;
    uint32_t frame_state;    // block D: its start-position routine
    uint32_t routine_table;  // block D
    std::array<uint32_t, 4> view_calls;   // 0: none
    uint32_t near_view_call;              // the one view call in reach of a short form
};

constexpr setup_desc setup_a{
    .entry = 0x03BE02, .leadin = true, .block_a = true, .fillers = true,
    .all_drive_words = true, .dsp_reset = true,
    .addi_next = false, .clears_count = true, .sound = true, .d_play = false,
    .countdown = 0x101010, .mode = 0x10D376, .variant = 0x101016, .header_table = 0x03C25E, .recording = 0,
    .start_table = 0x03C276, .subcmd_start = 39, .f08 = 0, .view_table = 0x03C20E, .word_103b20_table = 0x03C23E,
    .word_103b18 = false, .words_101670 = false, .word9_28 = 0x100288,
    .scene_calls = {0x03CE26, 0x03CE90, 0x02B0D4, 0x02810A, 0x025FBE, 0x03CE72, 0x03D560, 0x03D9B6, 0x02B9A2, 0x02F800},
    .play_count = 720, .scene_lists = 0x03C7E8, .scene_offset = 0x10D378, .scene_frames = 0x10D37A,
    .frame_count = 0x10D37C, .cam_routine = 0x10D37E, .events_long = 0x902894, .events_call = 0, .subcmd_end = 0,
    .controls = 0x03C920, .frame_state = 0x03C986, .routine_table = 0,
    .view_calls = {0x00BDE4, 0x0303F4, 0x02B9C6, 0x03DBD6}, .near_view_call = 0x03DBD6};

// Block A's second set-up: the first's words and tables, run straight through.
constexpr setup_desc second_setup_a() {
    setup_desc k = setup_a;
    k.entry = 0x03C2B6;
    k.leadin = k.block_a = k.fillers = k.all_drive_words = k.dsp_reset = k.clears_count = k.sound = false;
    k.subcmd_start = 43;
    k.f08 = 1;
    k.words_101670 = true;
    k.events_long = 0;
    k.events_call = 0x03C8A0;
    k.view_calls[3] = 0;
    k.near_view_call = 0;
    return k;
}
constexpr setup_desc setup_a2 = second_setup_a();

constexpr setup_desc setup_b{
    .entry = 0x03F91A, .leadin = true, .block_a = false, .fillers = true,
    .all_drive_words = true, .dsp_reset = true,
    .addi_next = false, .clears_count = true, .sound = false, .d_play = false,
    .countdown = 0x101000, .mode = 0x10D3BC, .variant = 0x101056, .header_table = 0x03FD40, .recording = 0,
    .start_table = 0x03FD58, .subcmd_start = 41, .f08 = 1, .view_table = 0x03FCF0, .word_103b20_table = 0x03FD20,
    .word_103b18 = false, .words_101670 = true, .word9_28 = 0,
    .scene_calls = {0x040126, 0x040190, 0x02B0D4, 0x02810A, 0x025FBE, 0x040172, 0x040824, 0x040C7E, 0x02B9A2, 0x02F800},
    .play_count = 600, .scene_lists = 0x03FEE2, .scene_offset = 0x10D3BE, .scene_frames = 0x10D3C0,
    .frame_count = 0x10D3C2, .cam_routine = 0, .events_long = 0x902898, .events_call = 0, .subcmd_end = 42,
    .controls = 0x040012, .frame_state = 0x040078, .routine_table = 0,
    .view_calls = {0x00B6D0, 0x02EEEE, 0x0303F4, 0x02BF90}, .near_view_call = 0};

// Block C: block B's sequence on its own fixed recording, words and copies.
constexpr setup_desc block_c_setup() {
    setup_desc k = setup_b;
    k.entry = 0x040F0E;
    k.mode = 0x10D3D0;
    k.header_table = 0;
    k.recording = 0xC3F054;
    k.start_table = 0;
    k.subcmd_start = 39;
    k.view_table = 0x0412CA;
    k.word_103b20_table = 0x0412FA;
    k.scene_calls = {0x04167E, 0x0416E8, 0x02B0D4, 0x02810A, 0x025FBE, 0x0416CA, 0x041D7C, 0x0421EA, 0x02B9A2, 0x02F800};
    k.play_count = 710;
    k.scene_lists = 0x041464;
    k.scene_offset = 0x10D3D2;
    k.scene_frames = 0x10D3D4;
    k.frame_count = 0x10D3D6;
    k.events_long = 0x902894;
    k.subcmd_end = 40;
    k.controls = 0x04156A;
    k.frame_state = 0x0415D0;
    return k;
}
constexpr setup_desc setup_c = block_c_setup();

constexpr setup_desc setup_d{
    .entry = 0x0095B2, .leadin = true, .block_a = false, .fillers = true,
    .all_drive_words = true, .dsp_reset = true,
    .addi_next = true, .clears_count = true, .sound = false, .d_play = true,
    .countdown = 0x101000, .mode = 0x10C3FE, .variant = 0x101006, .header_table = 0x0099E6, .recording = 0,
    .start_table = 0, .subcmd_start = 34, .f08 = 1, .view_table = 0x009996, .word_103b20_table = 0x0099C6,
    .word_103b18 = true, .words_101670 = true, .word9_28 = 0x901BC4,
    .scene_calls = {0x00A1F6, 0x00A260, 0x02B0D4, 0x02810A, 0x025FBE, 0x00A242, 0x00A8F4, 0x00AD62, 0x02B9A2, 0x02F800},
    .play_count = 960, .scene_lists = 0x009BB2, .scene_offset = 0x10C400, .scene_frames = 0x10C402,
    .frame_count = 0x10C404, .cam_routine = 0, .events_long = 0, .events_call = 0, .subcmd_end = 35,
    .controls = 0x009D8C, .frame_state = 0x00A1B6, .routine_table = 0x009C28,
    .view_calls = {0x00B6D0, 0x0303F4, 0x02BF90, 0}, .near_view_call = 0};

// Bytes of each step (index = step number; block D runs step 40 before 39).
constexpr uint32_t step_bytes(const setup_desc& K, int s) {
    const uint32_t cmp = K.leadin ? 12 : 0;
    switch (s) {
    case 1: return K.block_a ? 8 : 0;
    case 2: return cmp;
    case 3: return 8;
    case 4: return K.header_table ? (K.fillers ? 16 : 14) : 6;
    case 5: case 6: return 6;
    case 7: return 14;
    case 8: return K.start_table ? (K.fillers ? 22 : 20) : 6;
    case 9: case 10: return K.leadin ? 8 : 0;
    case 11: return 24;
    case 12: return 10;
    case 13: return 56;
    case 14: return (K.fillers ? 2 : 0) + 16 + 24;
    case 15: return 56;
    case 16: return 14;
    case 17: return 56;
    case 18: return 10;
    case 19: return K.all_drive_words ? 58 : 32;
    case 20: return 8;
    case 21: return K.block_a ? 18 : 0;
    case 22: return K.fillers ? 20 : 18;
    case 23: return 38 + (K.word_103b18 ? 8 : 0) + (K.words_101670 ? 16 : 0);
    case 24: return cmp;
    case 25: return K.dsp_reset ? 12 : 6;
    case 26: return 20;
    case 27: return 24;
    case 28: return 96 + (K.word9_28 ? 8 : 0);
    case 29: return 54;
    case 30: return 96;
    case 31: return K.leadin ? 10 : 0;
    case 32: return 8;
    case 33: return 16;
    case 34: return 4 + 14 + (K.cam_routine ? 8 : 0) + (K.clears_count ? 8 : 0);
    case 35: return K.events_long ? 10 : K.events_call ? 4 : 0;
    case 36: return K.addi_next ? 8 : 6;
    case 37: return K.sound ? 38 : K.subcmd_end ? 16 : 0;
    case 38: return K.d_play ? 18 : 8;
    case 39: return 10;
    case 40: return K.d_play ? 18 : K.cam_routine ? 8 : 0;
    case 41: {
        uint32_t n = 0;
        for (uint32_t a : K.view_calls) n += a == 0 ? 0 : a == K.near_view_call ? 4 : 6;
        return n;
    }
    default: return 2;   // 42: rts
    }
}

// The address of each step.
constexpr std::array<uint32_t, 43> setup_layout(const setup_desc& K) {
    std::array<uint32_t, 43> at{};
    uint32_t a = K.entry;
    for (int s = 1; s <= 42; ++s) {
        const int t = K.d_play && s == 39 ? 40 : K.d_play && s == 40 ? 39 : s;
        at[t] = a;
        a += step_bytes(K, t);
    }
    return at;
}

// The addresses the copies are known by.
constexpr auto lay_a = setup_layout(setup_a);
static_assert(lay_a[2] == 0x03BE0A && lay_a[12] == 0x03BE86 && lay_a[14] == 0x03BEC8 && lay_a[19] == 0x03BF7A &&
              lay_a[23] == 0x03BFE2 && lay_a[24] == 0x03C008 && lay_a[29] == 0x03C0B4 && lay_a[31] == 0x03C14A &&
              lay_a[34] == 0x03C16C && lay_a[37] == 0x03C19E && lay_a[40] == 0x03C1D6 && lay_a[42] == 0x03C1F4);
// the instructions without effect
static_assert(lay_a[4] + 10 == 0x03BE28 && lay_a[8] + 4 == 0x03BE4C && lay_a[14] + 4 == 0x03BECC &&
              lay_a[22] + 4 == 0x03BFD2 && lay_a[29] + 34 == 0x03C0D6 && lay_a[29] + 40 == 0x03C0DC &&
              lay_a[33] + 4 == 0x03C160);
constexpr auto lay_a2 = setup_layout(setup_a2);
static_assert(lay_a2[13] + 48 == 0x03C34C && lay_a2[19] + 18 == 0x03C416 && lay_a2[23] + 38 == 0x03C464 &&
              lay_a2[29] + 34 == 0x03C530 && lay_a2[29] + 40 == 0x03C536 && lay_a2[33] + 4 == 0x03C5B0 &&
              lay_a2[40] + 6 == 0x03C5F8);
static_assert(lay_a2[11] == 0x03C2FA && lay_a2[12] == 0x03C312 && lay_a2[20] == 0x03C424 && lay_a2[22] == 0x03C42C &&
              lay_a2[25] == 0x03C474 && lay_a2[32] == 0x03C5A4 && lay_a2[35] == 0x03C5D6 && lay_a2[38] == 0x03C5E0 &&
              lay_a2[41] == 0x03C5FA && lay_a2[42] == 0x03C60C);
static_assert(setup_layout(setup_b)[42] == 0x03FCD6 && setup_layout(setup_c)[42] == 0x0412B0);
constexpr auto lay_d = setup_layout(setup_d);
static_assert(lay_d[2] == 0x0095B2 && lay_d[4] + 10 == 0x0095D0 && lay_d[24] == 0x0097A6 && lay_d[31] == 0x0098E8 && lay_d[38] + 12 == 0x009948 && lay_d[40] + 4 == 0x009952 && lay_d[42] == 0x00997C);

// ---- the steps ---------------------------------------------------------------------------------
// S is the copy's layout, K its descriptor.

#define SU_KEEP(...) __VA_ARGS__
#define SU_DROP(...)

#define SU_S1                                                                                                           \
    /* step: the 0x10087E word */                                                                                       \
    QV_ATL(S[1], l1) qv_move_at<uint16_t>(rt, 0x10087E, 1);                          /*~ move.w #1,$10087E */

// The countdown compared with 5; not 5 goes on at T (label LT).
#define SU_CMP5(N, T, LT)                                                                                               \
    QV_ATL(S[N], l##N##_0) qv_cmpi_at<uint16_t>(rt, 5, K.countdown);                 /*~ cmpi.w #5,<countdown>.l */     \
    QV_ATL(S[N] + 8, l##N##_8) QV_BCCL(qv_cond(c, QV_CC_NE), S[N] + 8, T, LT);       /*~ bne.w <not 5> */

#define SU_S3                                                                                                           \
    /* step: the mode word cleared */                                                                                   \
    QV_ATL(S[3], l3) qv_move_at<uint16_t>(rt, K.mode, 0);                            /*~ move.w #0,<mode>.l */

// A0 = the recording from the header table, with or without the filler.
#define SU_S4_TABLE(FILLER)                                                                                             \
    /* step: the recording of the variant */                                                                            \
    QV_ATL(S[4], l4) SET_DW(0, qv_load_at<uint16_t>(rt, K.variant));                /*~ move.w <variant>.l,d0 */        \
    QV_ATL(S[4] + 6, l4_6) SET_A(0, K.header_table);                                 /*~ lea <header table>(pc),a0 */   \
    FILLER(QV_ATL(S[4] + 10, l4_10)                                                  /*~ nop */)                        \
    QV_ATL(S[4] + 10 + FW, l4_m) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                         \
                                                                                     /*~ movea.l 0(a0,d0.w),a0 */
#define SU_S4_FIXED                                                                                                     \
    /* step: the one recording of the block */                                                                          \
    QV_ATL(S[4], l4) SET_A(0, K.recording);                                          /*~ lea <recording>.l,a0 */

#define SU_S5_7                                                                                                         \
    /* step: the stream header: scenery word, arena word, kind of the demo record */                                    \
    QV_ATL(S[5], l5) qv_wr<uint16_t>(rt, 0x901D80, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));                   \
                     SET_A(0, A(0) + 2);                                             /*~ move.w (a0)+,$901D80 */        \
    QV_ATL(S[6], l6) qv_wr<uint16_t>(rt, 0x900210, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));                   \
                     SET_A(0, A(0) + 2);                                             /*~ move.w (a0)+,$900210 */        \
    QV_ATL(S[7], l7) SET_A(2, 0x904000);                                             /*~ lea $904000,a2 */              \
    QV_ATL(S[7] + 6, l7_6) SET_DW(4, qv_move<uint16_t>(c, 0x1000));                  /*~ move.w #$1000,d4 */            \
    QV_ATL(S[7] + 10, l7_10) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true),                                       \
                                             qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));                          \
                     SET_A(0, A(0) + 2);                                             /*~ move.w (a0)+,38(a2,d4.w) */

#define SU_S8_TABLE(FILLER)                                                                                             \
    /* step: the first frame record: the header end + the start offset */                                               \
    QV_ATL(S[8], l8) SET_A(1, K.start_table);                                        /*~ lea <start table>(pc),a1 */    \
    FILLER(QV_ATL(S[8] + 4, l8_4)                                                    /*~ nop */)                        \
    QV_ATL(S[8] + 4 + FW, l8_d0) SET_DW(0, qv_load_at<uint16_t>(rt, K.variant));    /*~ move.w <variant>.l,d0 */        \
    QV_ATL(S[8] + 10 + FW, l8_add) SET_A(0, A(0) + qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));               \
                                                                                     /*~ adda.l 0(a1,d0.w),a0 */        \
    QV_ATL(S[8] + 14 + FW, l8_st) qv_move_at<uint32_t>(rt, 0x101002, A(0));          /*~ move.l a0,$101002 */
#define SU_S8_END                                                                                                       \
    /* step: the first frame record: the header end */                                                                  \
    QV_ATL(S[8], l8) qv_move_at<uint32_t>(rt, 0x101002, A(0));                       /*~ move.l a0,$101002 */

#define SU_S9_10                                                                                                        \
    /* step: the lead-in's shared words */                                                                              \
    QV_ATL(S[9], l9) qv_move_at<uint16_t>(rt, 0x901E8A, 2);                          /*~ move.w #2,$901E8A */           \
    QV_ATL(S[10], l10) qv_move_at<uint16_t>(rt, 0x901F42, 0);                        /*~ move.w #0,$901F42 */

#define SU_S11                                                                                                          \
    /* step: command 1 and the block's sub-command to the slave */                                                      \
    QV_ATL(S[11], l11) qv_move_at<uint16_t>(rt, 0x900000, 1);                        /*~ move.w #1,$900000 */           \
    QV_ATL(S[11] + 8, l11_8) qv_move_at<uint16_t>(rt, 0x900002, K.subcmd_start);     /*~ move.w #<sub-command>,$900002 */ \
    QV_ATL(S[11] + 16, l11_16) qv_move_at<uint16_t>(rt, 0x902014, 1);                /*~ move.w #1,$902014 */

#define SU_S12_13                                                                                                       \
    /* step: the cabinet number and the arena's shared words */                                                         \
    QV_ATL(S[12], l12) qv_copy_at<uint16_t>(rt, 0x900204, 0x900222);                 /*~ move.w $900204,$900222 */      \
    QV_ATL(S[13], l13) qv_move_at<uint16_t>(rt, 0x902012, 0);                        /*~ move.w #0,$902012 */           \
    QV_ATL(S[13] + 8, l13_8) qv_move_at<uint16_t>(rt, 0x901900, 0x0090);             /*~ move.w #$90,$901900 */         \
    QV_ATL(S[13] + 16, l13_16) qv_move_at<uint16_t>(rt, 0x901902, 0xFFFF);           /*~ move.w #$FFFF,$901902 */       \
    QV_ATL(S[13] + 24, l13_24) qv_move_at<uint16_t>(rt, 0x901D02, 0x1000);           /*~ move.w #$1000,$901D02 */       \
    QV_ATL(S[13] + 32, l13_32) qv_move_at<uint16_t>(rt, 0x901D04, 0x1000);           /*~ move.w #$1000,$901D04 */       \
    QV_ATL(S[13] + 40, l13_40) qv_move_at<uint16_t>(rt, 0x901D06, 0x1000);           /*~ move.w #$1000,$901D06 */       \
    QV_ATL(S[13] + 48, l13_48) qv_move_at<uint16_t>(rt, 0x901F08, K.f08);            /*~ move.w #<0 or 1>,$901F08 */

#define SU_S14(FILLER)                                                                                                  \
    /* step: the view triple at 8 x the arena word */                                                                   \
    QV_ATL(S[14], l14) SET_A(0, K.view_table);                                       /*~ lea <view table>(pc),a0 */     \
    FILLER(QV_ATL(S[14] + 4, l14_4)                                                  /*~ nop */)                        \
    QV_ATL(S[14] + 4 + FW, l14_d0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));   /*~ move.w $900210,d0 */            \
    QV_ATL(S[14] + 10 + FW, l14_x2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */                  \
    QV_ATL(S[14] + 12 + FW, l14_x4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */                  \
    QV_ATL(S[14] + 14 + FW, l14_x8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */                  \
    QV_ATL(S[14] + 16 + FW, l14_i0) qv_wr<uint16_t>(rt, 0x901E80,                                                       \
        qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$901E80 */    \
    QV_ATL(S[14] + 24 + FW, l14_i2) qv_wr<uint16_t>(rt, 0x901E84,                                                       \
        qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)))); /*~ move.w 2(a0,d0.w),$901E84 */    \
    QV_ATL(S[14] + 32 + FW, l14_i4) qv_wr<uint16_t>(rt, 0x901E82,                                                       \
        qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true)))); /*~ move.w 4(a0,d0.w),$901E82 */    \

#define SU_S15_18                                                                                                       \
    /* step: the own vehicle's start words and the camera heading */                                                    \
    QV_ATL(S[15], l15) qv_move_at<uint16_t>(rt, 0x100870, 6);                        /*~ move.w #6,$100870 */           \
    QV_ATL(S[15] + 8, l15_8) qv_move_at<uint16_t>(rt, 0x100100, 0x3B00);             /*~ move.w #$3B00,$100100 */       \
    QV_ATL(S[15] + 16, l15_16) qv_move_at<uint16_t>(rt, 0x100102, 0x7800);           /*~ move.w #$7800,$100102 */       \
    QV_ATL(S[15] + 24, l15_24) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);           /*~ move.w #$FFB5,$100104 */       \
    QV_ATL(S[15] + 32, l15_32) qv_move_at<uint16_t>(rt, 0x100106, 0x4000);           /*~ move.w #$4000,$100106 */       \
    QV_ATL(S[15] + 40, l15_40) qv_move_at<uint16_t>(rt, 0x100B02, 0x4000);           /*~ move.w #$4000,$100B02 */       \
    QV_ATL(S[15] + 48, l15_48) qv_move_at<uint16_t>(rt, 0x100108, 0);                /*~ move.w #0,$100108 */           \
    /* step: the camera angle: minus the view word */                                                                   \
    QV_ATL(S[16], l16) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901E84));                /*~ move.w $901E84,d0 */           \
    QV_ATL(S[16] + 6, l16_6) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                  /*~ neg.w d0 */                    \
    QV_ATL(S[16] + 8, l16_8) qv_move_at<uint16_t>(rt, 0x100B00, DW(0));              /*~ move.w d0,$100B00 */           \
    /* step: the vehicle's motion words */                                                                              \
    QV_ATL(S[17], l17) qv_move_at<uint16_t>(rt, 0x10010A, 0);                        /*~ move.w #0,$10010A */           \
    QV_ATL(S[17] + 8, l17_8) qv_move_at<uint16_t>(rt, 0x100B04, 0);                  /*~ move.w #0,$100B04 */           \
    QV_ATL(S[17] + 16, l17_16) qv_move_at<uint16_t>(rt, 0x100282, 0);                /*~ move.w #0,$100282 */           \
    QV_ATL(S[17] + 24, l17_24) qv_move_at<uint16_t>(rt, 0x100284, 0);                /*~ move.w #0,$100284 */           \
    QV_ATL(S[17] + 32, l17_32) qv_move_at<uint16_t>(rt, 0x100110, 0);                /*~ move.w #0,$100110 */           \
    QV_ATL(S[17] + 40, l17_40) qv_move_at<uint16_t>(rt, 0x100140, 0);                /*~ move.w #0,$100140 */           \
    QV_ATL(S[17] + 48, l17_48) qv_move_at<uint16_t>(rt, 0x101904, 0);                /*~ move.w #0,$101904 */           \
    QV_ATL(S[18], l18) qv_copy_at<uint16_t>(rt, 0x100106, 0x100112);                 /*~ move.w $100106,$100112 */

// The velocity words and the drive words: all four 0x100970-0x100976 (ALL) or
// only 0x100970 (ONE).
#define SU_S19_20(ALL, ONE)                                                                                             \
    /* step: the velocity and drive words */                                                                            \
    QV_ATL(S[19], l19) qv_clr_at<uint16_t>(rt, 0x101A00);                            /*~ clr.w $101A00 */               \
    QV_ATL(S[19] + 6, l19_6) qv_clr_at<uint16_t>(rt, 0x101A02);                      /*~ clr.w $101A02 */               \
    QV_ATL(S[19] + 12, l19_12) qv_clr_at<uint16_t>(rt, 0x101A04);                    /*~ clr.w $101A04 */               \
    ALL(                                                                                                                \
    QV_ATL(S[19] + 18, l19_18) qv_move_at<uint16_t>(rt, 0x100970, 0);                /*~ move.w #0,$100970 */           \
    QV_ATL(S[19] + 26, l19_26) qv_move_at<uint16_t>(rt, 0x100972, 0);                /*~ move.w #0,$100972 */           \
    QV_ATL(S[19] + 34, l19_34) qv_move_at<uint16_t>(rt, 0x100974, 0);                /*~ move.w #0,$100974 */           \
    QV_ATL(S[19] + 42, l19_42) qv_move_at<uint16_t>(rt, 0x100976, 0);                /*~ move.w #0,$100976 */           \
    )                                                                                                                   \
    ONE(                                                                                                                \
    QV_ATL(S[19] + 18, l19_18) qv_clr_at<uint16_t>(rt, 0x100970);                    /*~ clr.w $100970 */               \
    )                                                                                                                   \
    QV_ATL(S[20] - 8, l19_e) qv_move_at<uint16_t>(rt, 0x1009D4, 0);                  /*~ move.w #0,$1009D4 */           \
    QV_ATL(S[20], l20) qv_move_at<uint16_t>(rt, 0x1009D2, 8);                        /*~ move.w #8,$1009D2 */

#define SU_S21                                                                                                          \
    /* step: the cabinet's mirror word */                                                                               \
    QV_ATL(S[21], l21) SET_A(3, 0x107880);                                           /*~ lea $107880,a3 */              \
    QV_ATL(S[21] + 6, l21_6) SET_DW(4, qv_load_at<uint16_t>(rt, 0x90020E));          /*~ move.w $90020E,d4 */           \
    QV_ATL(S[21] + 12, l21_12) qv_move_at<uint16_t>(rt, qv_ea_idx(A(3), -114, D(4), true), 0);                          \
                                                                                     /*~ move.w #0,-114(a3,d4.w) */

#define SU_S22_23(FILLER)                                                                                               \
    /* step: the 0x103B20 word of the variant */                                                                        \
    QV_ATL(S[22], l22) SET_A(0, K.word_103b20_table);                                /*~ lea <0x103B20 table>(pc),a0 */ \
    FILLER(QV_ATL(S[22] + 4, l22_4)                                                  /*~ nop */)                        \
    QV_ATL(S[22] + 4 + FW, l22_d0) SET_DW(0, qv_load_at<uint16_t>(rt, K.variant));  /*~ move.w <variant>.l,d0 */        \
    QV_ATL(S[22] + 10 + FW, l22_st) qv_wr<uint16_t>(rt, 0x103B20,                                                       \
        qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$103B20 */    \
    /* step: play words; the condition codes stay through the byte store */                                             \
    QV_ATL(S[23], l23) qv_move_at<uint16_t>(rt, 0x1009C4, 0);                        /*~ move.w #0,$1009C4 */           \
    QV_ATL(S[23] + 8, l23_8) qv_scc_at(rt, QV_CC_T, 0x901C20);                       /*~ st.b $901C20 */                \
    QV_ATL(S[23] + 14, l23_14) qv_move_at<uint16_t>(rt, 0x103A06, 0);                /*~ move.w #0,$103A06 */           \
    QV_ATL(S[23] + 22, l23_22) qv_move_at<uint16_t>(rt, 0x103B0A, 0);                /*~ move.w #0,$103B0A */           \
    QV_ATL(S[23] + 30, l23_30) qv_move_at<uint16_t>(rt, 0x103A00, 0);                /*~ move.w #0,$103A00 */

#define SU_S23_103B18                                                                                                   \
    QV_ATL(S[23] + 38, l23_38) qv_move_at<uint16_t>(rt, 0x103B18, 0x0C00);           /*~ move.w #$C00,$103B18 */
#define SU_S23_101670                                                                                                   \
    QV_ATL(S[24] - 16, l23_70) qv_move_at<uint16_t>(rt, 0x101670, 0);                /*~ move.w #0,$101670 */           \
    QV_ATL(S[24] - 8, l23_72) qv_move_at<uint16_t>(rt, 0x101672, 0);                 /*~ move.w #0,$101672 */

#define SU_S25(DSP)                                                                                                     \
    /* step: DSP control reset and the arena parameters */                                                              \
    DSP(QV_ATL(S[25], l25_dsp) QV_JSR(S[25], S[25] + 6, 0x035058); /*~ jsr $035058 */)                                 \
    QV_ATL(S[26] - 6, l25) QV_JSR(S[26] - 6, S[26], 0x014382);                       /*~ jsr $014382 */

#define SU_S26_28                                                                                                       \
    /* step: the play words of the scene */                                                                             \
    QV_ATL(S[26], l26) qv_move_at<uint32_t>(rt, 0x100910, 0x000F5000);               /*~ move.l #$000F5000,$100910 */   \
    QV_ATL(S[26] + 10, l26_10) qv_move_at<uint32_t>(rt, 0x100914, 0x000F0000);       /*~ move.l #$000F0000,$100914 */   \
    QV_ATL(S[27], l27) qv_move_at<uint16_t>(rt, 0x100964, 1);                        /*~ move.w #1,$100964 */           \
    QV_ATL(S[27] + 8, l27_8) qv_move_at<uint16_t>(rt, 0x100FF0, 1);                  /*~ move.w #1,$100FF0 */           \
    QV_ATL(S[27] + 16, l27_16) qv_move_at<uint16_t>(rt, 0x901D62, 1);                /*~ move.w #1,$901D62 */           \
    QV_ATL(S[28], l28) qv_move_at<uint16_t>(rt, 0x100960, 0);                        /*~ move.w #0,$100960 */           \
    QV_ATL(S[28] + 8, l28_8) qv_move_at<uint16_t>(rt, 0x100930, 0);                  /*~ move.w #0,$100930 */           \
    QV_ATL(S[28] + 16, l28_16) qv_move_at<uint16_t>(rt, 0x100934, 0);                /*~ move.w #0,$100934 */           \
    QV_ATL(S[28] + 24, l28_24) qv_move_at<uint16_t>(rt, 0x901D20, 0);                /*~ move.w #0,$901D20 */           \
    QV_ATL(S[28] + 32, l28_32) qv_move_at<uint16_t>(rt, 0x901D22, 0);                /*~ move.w #0,$901D22 */           \
    QV_ATL(S[28] + 40, l28_40) qv_move_at<uint16_t>(rt, 0x901D24, 0);                /*~ move.w #0,$901D24 */           \
    QV_ATL(S[28] + 48, l28_48) qv_move_at<uint16_t>(rt, 0x902880, 0);                /*~ move.w #0,$902880 */           \
    QV_ATL(S[28] + 56, l28_56) qv_move_at<uint16_t>(rt, 0x902882, 0);                /*~ move.w #0,$902882 */

#define SU_S28_WORD9                                                                                                    \
    QV_ATL(S[28] + 64, l28_64) qv_move_at<uint16_t>(rt, K.word9_28, 0);              /*~ move.w #0,<0x100288 or 0x901BC4>.l */
#define SU_S28_END                                                                                                      \
    QV_ATL(S[29] - 32, l28_e0) qv_move_at<uint16_t>(rt, 0x104504, 0);                /*~ move.w #0,$104504 */           \
    QV_ATL(S[29] - 24, l28_e1) qv_move_at<uint16_t>(rt, 0x104500, 0);                /*~ move.w #0,$104500 */           \
    QV_ATL(S[29] - 16, l28_e2) qv_move_at<uint16_t>(rt, 0x104502, 0);                /*~ move.w #0,$104502 */           \
    QV_ATL(S[29] - 8, l28_e3) qv_move_at<uint16_t>(rt, 0x1009DE, 0);                 /*~ move.w #0,$1009DE */

#define SU_S29_30                                                                                                       \
    /* step: the scene routines */                                                                                      \
    QV_ATL(S[29], l29) QV_JSR(S[29], S[29] + 4, K.scene_calls[0]);                   /*~ jsr <record init>(pc) */       \
    QV_ATL(S[29] + 4, l29_4) QV_JSR(S[29] + 4, S[29] + 8, K.scene_calls[1]);         /*~ jsr <bonus clear>(pc) */       \
    QV_ATL(S[29] + 8, l29_8) QV_JSR(S[29] + 8, S[29] + 14, K.scene_calls[2]);        /*~ jsr $02B0D4 */                 \
    QV_ATL(S[29] + 14, l29_14) QV_JSR(S[29] + 14, S[29] + 20, K.scene_calls[3]);     /*~ jsr $02810A */                 \
    QV_ATL(S[29] + 20, l29_20) QV_JSR(S[29] + 20, S[29] + 26, K.scene_calls[4]);     /*~ jsr $025FBE */                 \
    QV_ATL(S[29] + 26, l29_26) QV_JSR(S[29] + 26, S[29] + 30, K.scene_calls[5]);     /*~ jsr <item clear>(pc) */        \
    QV_ATL(S[29] + 30, l29_30) QV_JSR(S[29] + 30, S[29] + 34, K.scene_calls[6]);     /*~ jsr <markers>(pc) */           \
    QV_ATL(S[29] + 34, l29_34)                                                       /*~ nop */                         \
    QV_ATL(S[29] + 36, l29_36) QV_JSR(S[29] + 36, S[29] + 40, K.scene_calls[7]);     /*~ jsr <objects init>(pc) */      \
    QV_ATL(S[29] + 40, l29_40)                                                       /*~ nop */                         \
    QV_ATL(S[29] + 42, l29_42) QV_JSR(S[29] + 42, S[29] + 48, K.scene_calls[8]);     /*~ jsr $02B9A2 */                 \
    QV_ATL(S[29] + 48, l29_48) QV_JSR(S[29] + 48, S[29] + 54, K.scene_calls[9]);     /*~ jsr $02F800 */                 \
    /* step: the cursor words */                                                                                        \
    QV_ATL(S[30], l30) qv_clr_at<uint16_t>(rt, 0x101658);                            /*~ clr.w $101658 */               \
    QV_ATL(S[30] + 6, l30_6) qv_clr_at<uint16_t>(rt, 0x10165A);                      /*~ clr.w $10165A */               \
    QV_ATL(S[30] + 12, l30_12) qv_clr_at<uint16_t>(rt, 0x101650);                    /*~ clr.w $101650 */               \
    QV_ATL(S[30] + 18, l30_18) qv_clr_at<uint16_t>(rt, 0x101652);                    /*~ clr.w $101652 */               \
    QV_ATL(S[30] + 24, l30_24) qv_clr_at<uint16_t>(rt, 0x10165C);                    /*~ clr.w $10165C */               \
    QV_ATL(S[30] + 30, l30_30) qv_clr_at<uint16_t>(rt, 0x10165E);                    /*~ clr.w $10165E */               \
    QV_ATL(S[30] + 36, l30_36) qv_clr_at<uint16_t>(rt, 0x101654);                    /*~ clr.w $101654 */               \
    QV_ATL(S[30] + 42, l30_42) qv_clr_at<uint16_t>(rt, 0x101656);                    /*~ clr.w $101656 */               \
    QV_ATL(S[30] + 48, l30_48) qv_move_at<uint16_t>(rt, 0x100AD0, 0x004C);           /*~ move.w #$4C,$100AD0 */         \
    QV_ATL(S[30] + 56, l30_56) qv_move_at<uint16_t>(rt, 0x100AD2, 0x004C);           /*~ move.w #$4C,$100AD2 */         \
    QV_ATL(S[30] + 64, l30_64) qv_move_at<uint16_t>(rt, 0x100AD4, 0x004C);           /*~ move.w #$4C,$100AD4 */         \
    QV_ATL(S[30] + 72, l30_72) qv_move_at<uint16_t>(rt, 0x100AD6, 0x004C);           /*~ move.w #$4C,$100AD6 */         \
    QV_ATL(S[30] + 80, l30_80) qv_move_at<uint16_t>(rt, 0x100AD8, 0x004C);           /*~ move.w #$4C,$100AD8 */         \
    QV_ATL(S[30] + 88, l30_88) qv_move_at<uint16_t>(rt, 0x100ADA, 0x004C);           /*~ move.w #$4C,$100ADA */

#define SU_S31                                                                                                          \
    /* step: one lead-in call done; not the last returns */                                                             \
    QV_ATL(S[31], l31) qv_subi_at<uint16_t>(rt, 1, K.countdown);                     /*~ subq.w #1,<countdown>.l */     \
    QV_ATL(S[31] + 6, l31_6) QV_BCCL(qv_cond(c, QV_CC_NE), S[31] + 6, S[42], l42);   /*~ bne.w <rts> */

// The play start: countdown, scene list entry 0 (CAM: its routine long;
// COUNT: the frame count cleared).
#define SU_S32_34(CAM, COUNT)                                                                                           \
    /* step: the play countdown and the scene list's first entry */                                                     \
    QV_ATL(S[32], l32) qv_move_at<uint16_t>(rt, K.countdown, K.play_count);                    \
                                                                                     /*~ move.w #<frames>,<countdown>.l */ \
    QV_ATL(S[33], l33) SET_A(0, K.scene_lists);                                      /*~ lea <scene lists>(pc),a0 */    \
    QV_ATL(S[33] + 4, l33_4)                                                         /*~ nop */                         \
    QV_ATL(S[33] + 6, l33_6) SET_DW(0, qv_load_at<uint16_t>(rt, K.variant));         /*~ move.w <variant>.l,d0 */       \
    QV_ATL(S[33] + 12, l33_12) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                           \
                                                                                     /*~ movea.l 0(a0,d0.w),a0 */       \
    QV_ATL(S[34], l34) SET_DW(0, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d0 */                \
    QV_ATL(S[34] + 4, l34_o) qv_move_at<uint16_t>(rt, K.scene_offset, DW(0));      /*~ move.w d0,<scene offset>.l */  \
    QV_ATL(S[34] + 4 + 6, l34_f) qv_wr<uint16_t>(rt, K.scene_frames,                                                  \
        qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));                        /*~ move.w 2(a0),<scene frames>.l */ \
    CAM(QV_ATL(S[34] + 4 + 14, l34_r)                                              /*~ move.l 4(a0),$10D37E */        \
        qv_move_at<uint32_t>(rt, K.cam_routine, qv_rd<uint32_t>(rt, A(0) + 4));)                                        \
    COUNT(QV_ATL(S[35] - 8, l34_c) qv_move_at<uint16_t>(rt, K.frame_count, 0);       /*~ move.w #0,<frame count>.l */)

#define SU_S35_LONG                                                                                                     \
    /* step: the event bits cleared */                                                                                  \
    QV_ATL(S[35], l35) qv_move_at<uint32_t>(rt, K.events_long, 0);                   /*~ move.l #0,<event bits>.l */
#define SU_S35_CALL                                                                                                     \
    /* step: the event bits rebuilt from the frame count */                                                             \
    QV_ATL(S[35], l35) QV_JSR(S[35], S[35] + 4, K.events_call);                      /*~ jsr $03C8A0(pc) */

#define SU_S36                                                                                                          \
    /* step: the next attract step */                                                                                   \
    QV_ATL(S[36], l36) qv_addi_at<uint16_t>(rt, 1, 0x100E00);                        /*~ addq.w/addi.w #1,$100E00 */

#define SU_S37_SOUND                                                                                                    \
    /* step: the sound request when the own record is quiet */                                                          \
    QV_ATL(S[37], l37) qv_tst_at<uint16_t>(rt, 0x9002B4);                            /*~ tst.w $9002B4 */               \
    QV_ATL(S[37] + 6, l37_6) QV_BCCL(qv_cond(c, QV_CC_EQ), S[37] + 6, S[38], l38);   /*~ beq.w <controls> */            \
    QV_ATL(S[37] + 10, l37_10) SET_A(2, 0x904000);                                   /*~ lea $904000,a2 */              \
    QV_ATL(S[37] + 16, l37_16) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));        /*~ move.w $900216,d4 */           \
    QV_ATL(S[37] + 22, l37_22) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 60, D(4), true)));               \
                                                                                     /*~ tst.w 60(a2,d4.w) */           \
    QV_ATL(S[37] + 26, l37_26) QV_BCCL(qv_cond(c, QV_CC_NE), S[37] + 26, S[38], l38); /*~ bne.s <controls> */           \
    QV_ATL(S[37] + 28, l37_28) qv_move_at<uint32_t>(rt, 0xA00420, 0x00700040);       /*~ move.l #$00700040,$A00420 */
#define SU_S37_POST                                                                                                     \
    /* step: command 1 and the play sub-command to the slave */                                                         \
    QV_ATL(S[37], l37) qv_move_at<uint16_t>(rt, 0x900000, 1);                        /*~ move.w #1,$900000 */           \
    QV_ATL(S[37] + 8, l37_8) qv_move_at<uint16_t>(rt, 0x900002, K.subcmd_end);       /*~ move.w #<sub-command>,$900002 */

#define SU_S38_39                                                                                                       \
    /* step: the first frame record */                                                                                  \
    QV_ATL(S[38], l38) QV_JSR(S[38], S[38] + 4, K.controls);                         /*~ jsr <controls>(pc) */          \
    QV_ATL(S[38] + 4, l38_4) QV_JSR(S[38] + 4, S[39], K.frame_state);                /*~ jsr <frame state>(pc) */       \
    QV_ATL(S[39], l39) qv_copy_at<uint16_t>(rt, 0x100106, 0x101628);                 /*~ move.w $100106,$101628 */

#define SU_S40_CAM                                                                                                      \
    /* step: the first scene's camera routine */                                                                        \
    QV_ATL(S[40], l40) SET_A(0, qv_rd<uint32_t>(rt, K.cam_routine));                 /*~ movea.l $10D37E,a0 */          \
    QV_ATL(S[40] + 6, l40_6) QV_JSR_IND(S[40] + 6, S[41], A(0));                     /*~ jsr (a0) */

// The view calls; the one in short reach takes four bytes.
#define SU_S41_42                                                                                                       \
    /* step: the view of the first frame */                                                                             \
    QV_ATL(S[41], l41) QV_JSR(S[41], S[41] + V1, K.view_calls[0]);                   /*~ jsr <view>.l */                \
    QV_ATL(S[41] + V1, l41_1) QV_JSR(S[41] + V1, S[41] + V2, K.view_calls[1]);       /*~ jsr <view>.l */                \
    QV_ATL(S[41] + V2, l41_2) QV_JSR(S[41] + V2, S[41] + V3, K.view_calls[2]);       /*~ jsr <view>.l */                \
    SU_S41_4TH                                                                                                          \
    QV_ATL(S[42], l42) QV_RTS(S[42]);                                                /* rts */

// Per copy: the filler width and the view calls' offsets.
#define SU_CONSTS(DESC)                                                                                                 \
    constexpr const setup_desc& K = DESC;                                                                               \
    constexpr auto S = setup_layout(K);                                                                                 \
    constexpr uint32_t FW = K.fillers ? 2 : 0;                                                                          \
    constexpr uint32_t V1 = K.view_calls[0] == K.near_view_call ? 4 : 6;                                                \
    constexpr uint32_t V2 = V1 + (K.view_calls[1] == K.near_view_call ? 4 : 6);                                         \
    constexpr uint32_t V3 = V2 + (K.view_calls[2] == K.near_view_call ? 4 : 6);                                         \
    (void)FW, (void)V3;

// ---- block A's first set-up ---------------------------------------------------------------------

uint32_t master_demo_setup_a(uint32_t pc) {
    SU_CONSTS(setup_a)
    QV_BEGIN(qvm_rt, K.entry)
    SU_S1
    SU_CMP5(2, S[12], l12)
    SU_S3
    SU_S4_TABLE(SU_KEEP)
    SU_S5_7
    SU_S8_TABLE(SU_KEEP)
    SU_S9_10
    SU_S11
    SU_S12_13
    SU_S14(SU_KEEP)
    SU_S15_18
    SU_S19_20(SU_KEEP, SU_DROP)
    SU_S21
    SU_S22_23(SU_KEEP)
    SU_CMP5(24, S[31], l31)
    SU_S25(SU_KEEP)
    SU_S26_28
    SU_S28_WORD9
    SU_S28_END
    SU_S29_30
    SU_S31
    SU_S32_34(SU_KEEP, SU_KEEP)
    SU_S35_LONG
    SU_S36
    SU_S37_SOUND
    SU_S38_39
    SU_S40_CAM
#define SU_S41_4TH                                                                                                      \
    QV_ATL(S[41] + V3, l41_3) QV_JSR(S[41] + V3, S[42], K.view_calls[3]);            /*~ jsr $03DBD6(pc) */
    SU_S41_42
#undef SU_S41_4TH
    QV_END(master_demo_setup_a)
}

// ---- block A's second set-up: straight through once -----------------------------------------------

uint32_t master_demo_setup_a2(uint32_t pc) {
    SU_CONSTS(setup_a2)
    QV_BEGIN(qvm_rt, K.entry)
    SU_S3
    SU_S4_TABLE(SU_DROP)
    SU_S5_7
    SU_S8_TABLE(SU_DROP)
    SU_S11
    SU_S12_13
    SU_S14(SU_DROP)
    SU_S15_18
    SU_S19_20(SU_DROP, SU_KEEP)
    SU_S22_23(SU_DROP)
    SU_S23_101670
    SU_S25(SU_DROP)
    SU_S26_28
    SU_S28_WORD9
    SU_S28_END
    SU_S29_30
    SU_S32_34(SU_KEEP, SU_DROP)
    SU_S35_CALL
    SU_S36
    SU_S38_39
    SU_S40_CAM
#define SU_S41_4TH
    SU_S41_42
#undef SU_S41_4TH
    QV_END(master_demo_setup_a2)
}

// ---- blocks B and C -------------------------------------------------------------------------------

// Block B's recording from its tables; block C's one fixed recording.
#define SU_BC_BODY(SELF, TABLE, FIXED)                                                                                  \
    QV_BEGIN(qvm_rt, K.entry)                                                                                           \
    SU_CMP5(2, S[12], l12)                                                                                              \
    SU_S3                                                                                                               \
    TABLE(SU_S4_TABLE(SU_KEEP))                                                                                         \
    FIXED(SU_S4_FIXED)                                                                                                  \
    SU_S5_7                                                                                                             \
    TABLE(SU_S8_TABLE(SU_KEEP))                                                                                         \
    FIXED(SU_S8_END)                                                                                                    \
    SU_S9_10                                                                                                            \
    SU_S11                                                                                                              \
    SU_S12_13                                                                                                           \
    SU_S14(SU_KEEP)                                                                                                     \
    SU_S15_18                                                                                                           \
    SU_S19_20(SU_KEEP, SU_DROP)                                                                                         \
    SU_S22_23(SU_KEEP)                                                                                                  \
    SU_S23_101670                                                                                                       \
    SU_CMP5(24, S[31], l31)                                                                                             \
    SU_S25(SU_KEEP)                                                                                                     \
    SU_S26_28                                                                                         \
    SU_S28_END                                                                                                          \
    SU_S29_30                                                                                                           \
    SU_S31                                                                                                              \
    SU_S32_34(SU_DROP, SU_KEEP)                                                                                         \
    SU_S35_LONG                                                                                                         \
    SU_S36                                                                                                              \
    SU_S37_POST                                                                                                         \
    SU_S38_39                                                                                                           \
    SU_S41_42                                                                                                           \
    QV_END(SELF)

#define SU_S41_4TH                                                                                                      \
    QV_ATL(S[41] + V3, l41_3) QV_JSR(S[41] + V3, S[42], K.view_calls[3]);            /*~ jsr $02BF90 */
uint32_t master_demo_setup_b(uint32_t pc) {
    SU_CONSTS(setup_b)
    SU_BC_BODY(master_demo_setup_b, SU_KEEP, SU_DROP)
}
uint32_t master_demo_setup_c(uint32_t pc) {
    SU_CONSTS(setup_c)
    SU_BC_BODY(master_demo_setup_c, SU_DROP, SU_KEEP)
}
#undef SU_S41_4TH

// ---- block D -------------------------------------------------------------------------------------

uint32_t master_demo_setup_d(uint32_t pc) {
    SU_CONSTS(setup_d)
    QV_BEGIN(qvm_rt, K.entry)
    SU_CMP5(2, S[12], l12)
    SU_S3
    SU_S4_TABLE(SU_KEEP)
    SU_S5_7
    SU_S8_END
    SU_S9_10
    SU_S11
    SU_S12_13
    SU_S14(SU_KEEP)
    SU_S15_18
    SU_S19_20(SU_KEEP, SU_DROP)
    SU_S22_23(SU_KEEP)
    SU_S23_103B18
    SU_S23_101670
    SU_CMP5(24, S[31], l31)
    SU_S25(SU_KEEP)
    SU_S26_28
    SU_S28_WORD9
    SU_S28_END
    SU_S29_30
    SU_S31
    SU_S32_34(SU_DROP, SU_KEEP)
    SU_S36
    SU_S37_POST
    // step: the first frame: the start position (mode set) or the controls and the variant's routine
    QV_ATL(S[38], l38) qv_tst_at<uint16_t>(rt, K.mode);                              /*~ tst.w $10C3FE */
    QV_ATL(S[38] + 6, l38_6) QV_BCCL(qv_cond(c, QV_CC_EQ), S[38] + 6, S[38] + 14, l38_14);   /*~ beq.s $00994A */
    QV_ATL(S[38] + 8, l38_8) QV_JSR(S[38] + 8, S[38] + 12, K.frame_state);           /*~ jsr $00A1B6(pc) */
    QV_ATL(S[38] + 12, l38_12) QV_GOTOL(S[38] + 12, S[39], l39);                     /*~ bra.s $009960 */
    QV_ATL(S[38] + 14, l38_14) QV_JSR(S[38] + 14, S[40], K.controls);                /*~ jsr $009D8C(pc) */
    QV_ATL(S[40], l40) SET_A(0, K.routine_table);                                    /*~ lea $009C28(pc),a0 */
    QV_ATL(S[40] + 4, l40_4)                                                         /*~ nop */
    QV_ATL(S[40] + 6, l40_6) SET_DW(0, qv_load_at<uint16_t>(rt, K.variant));        /*~ move.w $101006,d0 */
    QV_ATL(S[40] + 12, l40_12) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_ATL(S[40] + 16, l40_16) QV_JSR_IND(S[40] + 16, S[39], A(0));                  /*~ jsr (a0) */
    QV_ATL(S[39], l39) qv_copy_at<uint16_t>(rt, 0x100106, 0x101628);                 /*~ move.w $100106,$101628 */
#define SU_S41_4TH
    SU_S41_42
#undef SU_S41_4TH
    QV_END(master_demo_setup_d)
}

// ---- registration ----------------------------------------------------------------------------------

// Every case of a copy, from its layout and forms: the cases are listed by
// walking the same sizes the bodies use.
struct case_list {
    std::array<uint32_t, 160> a{};
    uint32_t n = 0;
    constexpr void add(uint32_t at) { a[n++] = at; }
    constexpr void run(uint32_t at, uint32_t size, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) add(at + i * size);
    }
};

constexpr case_list setup_cases(const setup_desc& K) {
    const auto S = setup_layout(K);
    const uint32_t fw = K.fillers ? 2 : 0;
    case_list L;
    auto cmp5 = [&](uint32_t b) { L.add(b); L.add(b + 8); };
    auto sorted_add = [&](uint32_t b, std::initializer_list<uint32_t> offs) {
        for (uint32_t o : offs) L.add(b + o);
    };
    if (K.block_a) L.add(S[1]);
    if (K.leadin) cmp5(S[2]);
    L.add(S[3]);
    if (K.header_table) {
        sorted_add(S[4], {0, 6});
        if (K.fillers) L.add(S[4] + 10);
        L.add(S[4] + 10 + fw);
    } else {
        L.add(S[4]);
    }
    sorted_add(S[5], {0});
    sorted_add(S[6], {0});
    sorted_add(S[7], {0, 6, 10});
    if (K.start_table) {
        L.add(S[8]);
        if (K.fillers) L.add(S[8] + 4);
        sorted_add(S[8] + fw, {4, 10, 14});
    } else {
        L.add(S[8]);
    }
    if (K.leadin) { L.add(S[9]); L.add(S[10]); }
    L.run(S[11], 8, 3);
    L.add(S[12]);
    L.run(S[13], 8, 7);
    L.add(S[14]);
    if (K.fillers) L.add(S[14] + 4);
    sorted_add(S[14] + fw, {4, 10, 12, 14});
    L.run(S[14] + fw + 16, 8, 3);
    L.run(S[15], 8, 7);
    sorted_add(S[16], {0, 6, 8});
    L.run(S[17], 8, 7);
    L.add(S[18]);
    L.run(S[19], 6, 3);
    if (K.all_drive_words) L.run(S[19] + 18, 8, 4);
    else L.add(S[19] + 18);
    L.add(S[20] - 8);
    L.add(S[20]);
    if (K.block_a) sorted_add(S[21], {0, 6, 12});
    L.add(S[22]);
    if (K.fillers) L.add(S[22] + 4);
    sorted_add(S[22] + fw, {4, 10});
    sorted_add(S[23], {0, 8, 14, 22, 30});
    if (K.word_103b18) L.add(S[23] + 38);
    if (K.words_101670) { L.add(S[24] - 16); L.add(S[24] - 8); }
    if (K.leadin) cmp5(S[24]);
    if (K.dsp_reset) L.add(S[25]);
    L.add(S[26] - 6);
    sorted_add(S[26], {0, 10});
    L.run(S[27], 8, 3);
    L.run(S[28], 8, K.word9_28 ? 13 : 12);
    sorted_add(S[29], {0, 4, 8, 14, 20, 26, 30, 34, 36, 40, 42, 48});
    L.run(S[30], 6, 8);
    L.run(S[30] + 48, 8, 6);
    if (K.leadin) sorted_add(S[31], {0, 6});
    L.add(S[32]);
    sorted_add(S[33], {0, 4, 6, 12});
    sorted_add(S[34], {0, 4, 10});
    if (K.cam_routine) L.add(S[34] + 18);
    if (K.clears_count) L.add(S[35] - 8);
    if (K.events_long || K.events_call) L.add(S[35]);
    L.add(S[36]);
    if (K.sound) sorted_add(S[37], {0, 6, 10, 16, 22, 26, 28});
    else if (K.subcmd_end) sorted_add(S[37], {0, 8});
    if (K.d_play) {
        sorted_add(S[38], {0, 6, 8, 12, 14});
        sorted_add(S[40], {0, 4, 6, 12, 16});
        L.add(S[39]);
    } else {
        sorted_add(S[38], {0, 4});
        L.add(S[39]);
        if (K.cam_routine) sorted_add(S[40], {0, 6});
    }
    uint32_t v = S[41];
    for (uint32_t t : K.view_calls) {
        if (!t) continue;
        L.add(v);
        v += t == K.near_view_call ? 4 : 6;
    }
    L.add(S[42]);
    return L;
}

constexpr case_list cases_a = setup_cases(setup_a), cases_a2 = setup_cases(setup_a2), cases_b = setup_cases(setup_b),
                    cases_c = setup_cases(setup_c), cases_d = setup_cases(setup_d);
static_assert(cases_a.n == 158 && cases_a2.n == 131 && cases_b.n == 147 && cases_c.n == 140 && cases_d.n == 151);

#define SETUP_FN(fn, L, COUNT) {#fn, L.a[0], L.a[L.n - 1], COUNT, fn, L.a.data(), L.n}

}  // namespace

extern const qv_fn_desc master_demo_setups_fns[] = {
    SETUP_FN(master_demo_setup_a, cases_a, 158),
    SETUP_FN(master_demo_setup_a2, cases_a2, 131),
    SETUP_FN(master_demo_setup_b, cases_b, 147),
    SETUP_FN(master_demo_setup_c, cases_c, 140),
    SETUP_FN(master_demo_setup_d, cases_d, 151),
};
extern const uint32_t master_demo_setups_fns_n = std::size(master_demo_setups_fns);
