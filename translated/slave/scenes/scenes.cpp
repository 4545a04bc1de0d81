// Scene routines of the play display: each clears or latches a few words
// (the blink request longs, the step words, the colour-table and colour-entry
// latches, the display-off word, the record offset of the view slot), then
// calls its display elements in a fixed order and returns. The element lists
// are constant tables of routine entries, called by jsr to absolute addresses
// six bytes apart (the display resets of the scenes G and H by bsr.w before them).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t blink_a = 0x107300, blink_b = 0x107304, display_off = 0x106000, screen_step = 0x106002,
                   view_record = 0x107580, sub_switch = 0x107602;

// Element I of the list L, its jsr at F + 6 I.
#define SCENE_CALL(L, F, I) \
    QV_ATL((F) + 6 * (I), call##I) QV_JSR((F) + 6 * (I), (F) + 6 * (I) + 6, L[I]);   /* jsr <element>.l */
#define SCENE_CALL_CHOSEN(L, F, I) \
    QV_ATL((F) + 6 * (I), call##I) QV_JSR((F) + 6 * (I), (F) + 6 * (I) + 6, L[I]);   /*~ jsr <element>.l */
#define SCENE_CALLS4(M, L, F, a, b, c, d) M(L, F, a) M(L, F, b) M(L, F, c) M(L, F, d)
// Elements 0-23 and 0-31 of the list L from F.
#define SCENE_CALLS24(M, L, F)                                                                   \
    SCENE_CALLS4(M, L, F, 0, 1, 2, 3) SCENE_CALLS4(M, L, F, 4, 5, 6, 7) SCENE_CALLS4(M, L, F, 8, 9, 10, 11) \
    SCENE_CALLS4(M, L, F, 12, 13, 14, 15) SCENE_CALLS4(M, L, F, 16, 17, 18, 19) SCENE_CALLS4(M, L, F, 20, 21, 22, 23)
#define SCENE_CALLS32(M, L, F) \
    SCENE_CALLS24(M, L, F) SCENE_CALLS4(M, L, F, 24, 25, 26, 27) SCENE_CALLS4(M, L, F, 28, 29, 30, 31)

// The matrices, the view points, the sky and the radar preparation: the
// first ten elements of every full scene.
#define SCENE_VIEW 0x01C320, 0x01C548, 0x01AAB4, 0x01C8E4, 0x01A806, 0x01A880, 0x01A9C4, 0x01AA3C

// The play screen's scene (35 elements).
constexpr uint32_t scene_d_calls[35] = {
    SCENE_VIEW, 0x01BA7A, 0x01ADFE, 0x014F08, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x017128, 0x0181F0,
    0x01AF82,   0x00F7C2, 0x019150, 0x01395C, 0x015E08, 0x013CCE, 0x01553C, 0x0147A2, 0x014AF6, 0x013E7C,
    0x015732,   0x015B8E, 0x00E7D0, 0x00E968, 0x00EC34, 0x0140B2, 0x002C62, 0x01C31E,
};
constexpr uint32_t scene_e_calls[32] = {
    SCENE_VIEW, 0x01BA7A, 0x01ADFE, 0x014F08, 0x01B436, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x017128,
    0x00F7C2,   0x019150, 0x01395C, 0x015E08, 0x013CCE, 0x01553C, 0x016A12, 0x014AF6, 0x013E7C, 0x015732,
    0x015B8E,   0x00E7D0, 0x00E968, 0x00EC34, 0x016288,
};
// Elements 1-14 of the scene F; the small scene follows after its switch word.
constexpr uint32_t scene_f_calls[14] = {
    SCENE_VIEW, 0x01ADFE, 0x01B436, 0x01B0F6, 0x01B26A, 0x01B62A, 0x015EFC,
};
// Elements 2-25 of the scenes G and H (element 1 is their display reset).
constexpr uint32_t scene_g_calls[24] = {
    SCENE_VIEW, 0x01BA7A, 0x01ADFE, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x017128, 0x0181F0,
    0x01AF82,   0x019150, 0x01395C, 0x015E08, 0x015732, 0x002C62, 0x01C31E, 0x018E76,
};
constexpr uint32_t scene_h_calls[24] = {
    SCENE_VIEW, 0x01BA7A, 0x01ADFE, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x01B436, 0x017128,
    0x0181F0,   0x019150, 0x01395C, 0x015E08, 0x015732, 0x002C62, 0x01C31E, 0x0197B2,
};

static_assert(scene_d_calls[34] != 0 && scene_e_calls[31] != 0 && scene_f_calls[13] != 0 && scene_g_calls[23] != 0 &&
                  scene_h_calls[23] != 0,
              "every element list is full");

uint32_t slave_scene_d(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012688)
    // step: the request longs, the step words, the latches
    QV_AT(0x012688) qv_clr_at<uint32_t>(rt, blink_a);                      /*~ clr.l $107300.l */
    QV_AT(0x01268E) qv_clr_at<uint32_t>(rt, blink_b);                      /*~ clr.l $107304.l */
    QV_AT(0x012694) qv_move_at<uint16_t>(rt, 0x901E8C, 2);                 /*~ move.w #2,$901E8C.l */
    QV_AT(0x01269C) qv_move_at<uint16_t>(rt, 0x901E8A, 2);                 /*~ move.w #2,$901E8A.l */
    QV_AT(0x0126A4) qv_clr_at<uint16_t>(rt, screen_step);                  /*~ clr.w $106002.l */
    QV_AT(0x0126AA) qv_copy_at<uint16_t>(rt, 0x901C2A, 0x901C28);          // move.w $901C2A.l,$901C28.l
    QV_AT(0x0126B4) qv_copy_at<uint16_t>(rt, 0x900304, 0x900302);          // move.w $900304.l,$900302.l
    QV_AT(0x0126BE) qv_clr_at<uint16_t>(rt, display_off);                  /*~ clr.w $106000.l */
    QV_AT(0x0126C4) qv_copy_at<uint16_t>(rt, 0x900216, view_record);       // move.w $900216.l,$107580.l
    // step: the 35 elements
    SCENE_CALLS32(SCENE_CALL, scene_d_calls, 0x0126CE)
    SCENE_CALL(scene_d_calls, 0x0126CE, 32)
    SCENE_CALL(scene_d_calls, 0x0126CE, 33)
    SCENE_CALL(scene_d_calls, 0x0126CE, 34)
    QV_AT(0x0127A0) QV_RTS(0x0127A0);                                      // rts
    QV_END(slave_scene_d)
}

uint32_t slave_scene_e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01617A)
    // step: the request longs, the pick hold, the step words, the latches
    QV_AT(0x01617A) qv_clr_at<uint32_t>(rt, blink_a);                      /*~ clr.l $107300.l */
    QV_AT(0x016180) qv_clr_at<uint32_t>(rt, blink_b);                      /*~ clr.l $107304.l */
    QV_AT(0x016186) qv_clr_at<uint16_t>(rt, 0x106200);                     /*~ clr.w $106200.l */
    QV_AT(0x01618C) qv_move_at<uint16_t>(rt, 0x901E8C, 2);                 /*~ move.w #2,$901E8C.l */
    QV_AT(0x016194) qv_move_at<uint16_t>(rt, 0x901E8A, 2);                 /*~ move.w #2,$901E8A.l */
    QV_AT(0x01619C) qv_clr_at<uint16_t>(rt, screen_step);                  /*~ clr.w $106002.l */
    QV_AT(0x0161A2) qv_copy_at<uint16_t>(rt, 0x901C2A, 0x901C28);          /*~ move.w $901C2A.l,$901C28.l */
    QV_AT(0x0161AC) qv_copy_at<uint16_t>(rt, 0x900304, 0x900302);          /*~ move.w $900304.l,$900302.l */
    QV_AT(0x0161B6) qv_clr_at<uint16_t>(rt, display_off);                  /*~ clr.w $106000.l */
    QV_AT(0x0161BC) qv_copy_at<uint16_t>(rt, 0x900A10, view_record);       /*~ move.w $900A10.l,$107580.l */
    // step: the 32 elements
    SCENE_CALLS32(SCENE_CALL_CHOSEN, scene_e_calls, 0x0161C6)
    QV_AT(0x016286) QV_RTS(0x016286);                                      // rts
    QV_END(slave_scene_e)
}

uint32_t slave_scene_f(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019538)
    QV_AT(0x019538) qv_clr_at<uint16_t>(rt, display_off);                  /*~ clr.w $106000.l */
    QV_AT(0x01953E) qv_copy_at<uint16_t>(rt, 0x900A10, view_record);       /*~ move.w $900A10.l,$107580.l */
    // step: elements 1-14
    SCENE_CALLS4(SCENE_CALL_CHOSEN, scene_f_calls, 0x019548, 0, 1, 2, 3)
    SCENE_CALLS4(SCENE_CALL_CHOSEN, scene_f_calls, 0x019548, 4, 5, 6, 7)
    SCENE_CALLS4(SCENE_CALL_CHOSEN, scene_f_calls, 0x019548, 8, 9, 10, 11)
    SCENE_CALL_CHOSEN(scene_f_calls, 0x019548, 12)
    SCENE_CALL_CHOSEN(scene_f_calls, 0x019548, 13)
    // step: the small scene with its switch set
    QV_AT(0x01959C) qv_move_at<uint16_t>(rt, sub_switch, 0xFFFF);          /*~ move.w #$FFFF,$107602.l */
    QV_AT(0x0195A4) QV_JSR(0x0195A4, 0x0195AA, 0x017680);                  /*~ jsr $17680.l */
    QV_AT(0x0195AA) QV_RTS(0x0195AA);                                      // rts
    QV_END(slave_scene_f)
}

uint32_t slave_scene_f2(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0195AC)
    QV_AT(0x0195AC) qv_clr_at<uint16_t>(rt, display_off);                  /*~ clr.w $106000.l */
    QV_AT(0x0195B2) qv_clr_at<uint16_t>(rt, sub_switch);                   /*~ clr.w $107602.l */
    QV_AT(0x0195B8) QV_JSR(0x0195B8, 0x0195BE, 0x017680);                  /*~ jsr $17680.l */
    QV_AT(0x0195BE) QV_JSR(0x0195BE, 0x0195C4, 0x0195D8);                  /*~ jsr $195D8.l */
    QV_AT(0x0195C4) QV_RTS(0x0195C4);                                      // rts
    QV_END(slave_scene_f2)
}

// 0x1961E is also where the mode-resetting entry 0x1960A goes on.
uint32_t slave_scene_g(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019616)
    QV_AT(0x019616) qv_move_at<uint16_t>(rt, 0x10FC2A, 0);                 /*~ move.w #0,$10FC2A.l */
    QV_AT(0x01961E) QV_JSR(0x01961E, 0x019622, 0x0196BE);                  /*~ bsr.w $196BE */
    QV_AT(0x019622) qv_copy_at<uint16_t>(rt, 0x900216, view_record);       /*~ move.w $900216.l,$107580.l */
    // step: elements 2-25
    SCENE_CALLS24(SCENE_CALL_CHOSEN, scene_g_calls, 0x01962C)
    QV_AT(0x0196BC) QV_RTS(0x0196BC);                                      // rts
    QV_END(slave_scene_g)
}

uint32_t slave_scene_h(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0198AC)
    QV_AT(0x0198AC) qv_clr_at<uint32_t>(rt, blink_a);                      /*~ clr.l $107300.l */
    QV_AT(0x0198B2) qv_clr_at<uint32_t>(rt, blink_b);                      /*~ clr.l $107304.l */
    QV_AT(0x0198B8) qv_clr_at<uint16_t>(rt, screen_step);                  /*~ clr.w $106002.l */
    QV_AT(0x0198BE) qv_copy_at<uint16_t>(rt, 0x900304, 0x900302);          /*~ move.w $900304.l,$900302.l */
    QV_AT(0x0198C8) qv_clr_at<uint16_t>(rt, display_off);                  /*~ clr.w $106000.l */
    QV_AT(0x0198CE) QV_JSR(0x0198CE, 0x0198D2, 0x01996E);                  /*~ bsr.w $1996E */
    QV_AT(0x0198D2) qv_copy_at<uint16_t>(rt, 0x900A10, view_record);       /*~ move.w $900A10.l,$107580.l */
    // step: elements 2-25
    SCENE_CALLS24(SCENE_CALL_CHOSEN, scene_h_calls, 0x0198DC)
    QV_AT(0x01996C) QV_RTS(0x01996C);                                      // rts
    QV_END(slave_scene_h)
}

#undef SCENE_CALLS32
#undef SCENE_CALLS24
#undef SCENE_CALLS4
#undef SCENE_CALL_CHOSEN
#undef SCENE_CALL
#undef SCENE_VIEW

// The case addresses: the set-up cases, then one call site per element from F.
template <size_t N, size_t M>
struct scene_cases {
    uint32_t v[N + M + 1];
    constexpr scene_cases(const uint32_t (&head)[N], uint32_t first_call, uint32_t rts) : v{} {
        for (size_t i = 0; i < N; i++) v[i] = head[i];
        for (size_t i = 0; i < M; i++) v[N + i] = first_call + 6 * uint32_t(i);
        v[N + M] = rts;
    }
};
constexpr uint32_t scene_d_head[] = {0x012688, 0x01268E, 0x012694, 0x01269C, 0x0126A4,
                                     0x0126AA, 0x0126B4, 0x0126BE, 0x0126C4};
constexpr uint32_t scene_e_head[] = {0x01617A, 0x016180, 0x016186, 0x01618C, 0x016194,
                                     0x01619C, 0x0161A2, 0x0161AC, 0x0161B6, 0x0161BC};
constexpr uint32_t scene_f_head[] = {0x019538, 0x01953E};
constexpr uint32_t scene_g_head[] = {0x019616, 0x01961E, 0x019622};
constexpr uint32_t scene_h_head[] = {0x0198AC, 0x0198B2, 0x0198B8, 0x0198BE, 0x0198C8, 0x0198CE, 0x0198D2};
constexpr scene_cases<9, 35> scene_d_cases(scene_d_head, 0x0126CE, 0x0127A0);
constexpr scene_cases<10, 32> scene_e_cases(scene_e_head, 0x0161C6, 0x016286);
constexpr scene_cases<3, 24> scene_g_cases(scene_g_head, 0x01962C, 0x0196BC);
constexpr scene_cases<7, 24> scene_h_cases(scene_h_head, 0x0198DC, 0x01996C);
struct scene_f_list {
    uint32_t v[19];
    constexpr scene_f_list() : v{} {
        scene_cases<2, 14> c(scene_f_head, 0x019548, 0x01959C);
        for (size_t i = 0; i < 17; i++) v[i] = c.v[i];
        v[17] = 0x0195A4;
        v[18] = 0x0195AA;
    }
};
constexpr scene_f_list scene_f_cases;
const uint32_t scene_f2_cases[] = {0x0195AC, 0x0195B2, 0x0195B8, 0x0195BE, 0x0195C4};

}  // namespace

extern const qv_fn_desc slave_scenes_fns[] = {
    {"slave_scene_d", 0x012688, 0x0127A0, 45, slave_scene_d, scene_d_cases.v, std::size(scene_d_cases.v)},
    {"slave_scene_e", 0x01617A, 0x016286, 43, slave_scene_e, scene_e_cases.v, std::size(scene_e_cases.v)},
    {"slave_scene_f", 0x019538, 0x0195AA, 19, slave_scene_f, scene_f_cases.v, std::size(scene_f_cases.v)},
    {"slave_scene_f2", 0x0195AC, 0x0195C4, 5, slave_scene_f2, scene_f2_cases, std::size(scene_f2_cases)},
    {"slave_scene_g", 0x019616, 0x0196BC, 28, slave_scene_g, scene_g_cases.v, std::size(scene_g_cases.v)},
    {"slave_scene_h", 0x0198AC, 0x01996C, 32, slave_scene_h, scene_h_cases.v, std::size(scene_h_cases.v)},
};
extern const uint32_t slave_scenes_fns_n = std::size(slave_scenes_fns);
