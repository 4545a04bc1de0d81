// Phase routines of the phased front-end screens and the clear routines with
// which the front-end screens reset the words of other display elements.
//
// A phased screen dispatches on bits 0-1 of the shared word 0x901E8C through
// a table of four routine addresses in ROM right behind it; the phase
// routines here move it on by writing the next phase number (and blank the
// picture or restart a frame counter). None of them reads anything.
//
// The two screen clears (0x5234 and 0x7FCC) are one body over eleven words:
// the mode copies of the HUD dispatchers, the screen timer, the two
// colour-flash words, the blank request and the shared screen state (0x901BD2
// is not among them).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t fe_phase = 0x901E8C;
constexpr uint32_t blank_request = 0x106000;
constexpr uint32_t fe_setup_count = 0x10D370;
constexpr uint32_t fe_tick = 0x10D49A;

// 0xFFFF to the blank request, phase 1, the set-up phase's frame count 0.
uint32_t slave_set_phase1_43ee(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0043EE)
    QV_AT(0x0043EE) qv_move_at<uint16_t>(rt, blank_request, 0xFFFF);  /*~ move.w #$FFFF,$106000.l */
    QV_AT(0x0043F6) qv_move_at<uint16_t>(rt, fe_phase, 1);            /*~ move.w #1,$901E8C.l */
    QV_AT(0x0043FE) qv_clr_at<uint16_t>(rt, fe_setup_count);          /*~ clr.w $10D370.l */
    QV_AT(0x004404) QV_RTS(0x004404);                                 // rts
    QV_END(slave_set_phase1_43ee)
}

// Fifteen clears (0x104600 twice), one instruction each.
constexpr uint32_t clear_words[15] = {0x107602, 0x901BE0, 0x901BE2, 0x901BE4, 0x901BE6,
                                      0x901BE8, 0x901BEA, 0x901BEC, 0x901C34, 0x107600,
                                      0x104600, 0x104602, 0x104600, 0x106180, 0x901BC4};

uint32_t slave_clear_words_4406(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004406)
    QV_AT(0x004406) qv_clr_at<uint16_t>(rt, clear_words[0]);    /*~ clr.w $107602.l */
    QV_AT(0x00440C) qv_clr_at<uint16_t>(rt, clear_words[1]);    /*~ clr.w $901BE0.l */
    QV_AT(0x004412) qv_clr_at<uint16_t>(rt, clear_words[2]);    /*~ clr.w $901BE2.l */
    QV_AT(0x004418) qv_clr_at<uint16_t>(rt, clear_words[3]);    /*~ clr.w $901BE4.l */
    QV_AT(0x00441E) qv_clr_at<uint16_t>(rt, clear_words[4]);    /*~ clr.w $901BE6.l */
    QV_AT(0x004424) qv_clr_at<uint16_t>(rt, clear_words[5]);    /*~ clr.w $901BE8.l */
    QV_AT(0x00442A) qv_clr_at<uint16_t>(rt, clear_words[6]);    /*~ clr.w $901BEA.l */
    QV_AT(0x004430) qv_clr_at<uint16_t>(rt, clear_words[7]);    /*~ clr.w $901BEC.l */
    QV_AT(0x004436) qv_clr_at<uint16_t>(rt, clear_words[8]);    /*~ clr.w $901C34.l */
    QV_AT(0x00443C) qv_clr_at<uint16_t>(rt, clear_words[9]);    /*~ clr.w $107600.l */
    QV_AT(0x004442) qv_clr_at<uint16_t>(rt, clear_words[10]);   /*~ clr.w $104600.l */
    QV_AT(0x004448) qv_clr_at<uint16_t>(rt, clear_words[11]);   /*~ clr.w $104602.l */
    QV_AT(0x00444E) qv_clr_at<uint16_t>(rt, clear_words[12]);   /*~ clr.w $104600.l */
    QV_AT(0x004454) qv_clr_at<uint16_t>(rt, clear_words[13]);   /*~ clr.w $106180.l */
    QV_AT(0x00445A) qv_clr_at<uint16_t>(rt, clear_words[14]);   /*~ clr.w $901BC4.l */
    QV_AT(0x004460) QV_RTS(0x004460);                           // rts
    QV_END(slave_clear_words_4406)
}

// The ten work words 0x106210-0x106222 of a play display routine.
uint32_t slave_clear_106210(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004588)
    QV_AT(0x004588) SET_A(0, 0x106210);                                  /*~ lea $106210.l,a0 */
    QV_AT(0x00458E) SET_DW(7, qv_move<uint16_t>(c, 9));                  /*~ move.w #9,d7 */
    QV_AT(0x004592) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0));  /*~ move.w #0,(a0)+ */
                    SET_A(0, A(0) + 2);
    QV_AT(0x004596) QV_DBCC(QV_CC_F, 7, 0x004596, 0x004592);             /*~ dbra d7,$4592 */
    QV_AT(0x00459A) QV_RTS(0x00459A);                                    // rts
    QV_END(slave_clear_106210)
}

uint32_t slave_set_phase1_49ac(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0049AC)
    QV_AT(0x0049AC) qv_move_at<uint16_t>(rt, fe_phase, 1);   /*~ move.w #1,$901E8C.l */
    QV_AT(0x0049B4) QV_RTS(0x0049B4);                        // rts
    QV_END(slave_set_phase1_49ac)
}

uint32_t slave_set_phase3_49b6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0049B6)
    QV_AT(0x0049B6) qv_clr_at<uint16_t>(rt, fe_tick);        /*~ clr.w $10D49A.l */
    QV_AT(0x0049BC) qv_move_at<uint16_t>(rt, fe_phase, 3);   /*~ move.w #3,$901E8C.l */
    QV_AT(0x0049C4) QV_RTS(0x0049C4);                        // rts
    QV_END(slave_set_phase3_49b6)
}

uint32_t slave_set_phase0_49c6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0049C6)
    QV_AT(0x0049C6) qv_move_at<uint16_t>(rt, fe_phase, 0);   /*~ move.w #0,$901E8C.l */
    QV_AT(0x0049CE) QV_RTS(0x0049CE);                        // rts
    QV_END(slave_set_phase0_49c6)
}

// ---- the twin screen clears --------------------------------------------------------

constexpr uint32_t screen_words[11] = {0x107102, 0x107104, 0x107106, 0x107108, 0x107480, 0x106102,
                                       0x106104, 0x106000, 0x901BD0, 0x901BD4, 0x901BD6};

template <uint32_t E>
uint32_t slave_screen_clear(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, l00) qv_clr_at<uint16_t>(rt, screen_words[0]);    /*~ clr.w $107102.l */
    QV_ATL(E + 0x06, l06) qv_clr_at<uint16_t>(rt, screen_words[1]);    /*~ clr.w $107104.l */
    QV_ATL(E + 0x0C, l0c) qv_clr_at<uint16_t>(rt, screen_words[2]);    /*~ clr.w $107106.l */
    QV_ATL(E + 0x12, l12) qv_clr_at<uint16_t>(rt, screen_words[3]);    /*~ clr.w $107108.l */
    QV_ATL(E + 0x18, l18) qv_clr_at<uint16_t>(rt, screen_words[4]);    /*~ clr.w $107480.l */
    QV_ATL(E + 0x1E, l1e) qv_clr_at<uint16_t>(rt, screen_words[5]);    /*~ clr.w $106102.l */
    QV_ATL(E + 0x24, l24) qv_clr_at<uint16_t>(rt, screen_words[6]);    /*~ clr.w $106104.l */
    QV_ATL(E + 0x2A, l2a) qv_clr_at<uint16_t>(rt, screen_words[7]);    /*~ clr.w $106000.l */
    QV_ATL(E + 0x30, l30) qv_clr_at<uint16_t>(rt, screen_words[8]);    /*~ clr.w $901BD0.l */
    QV_ATL(E + 0x36, l36) qv_clr_at<uint16_t>(rt, screen_words[9]);    /*~ clr.w $901BD4.l */
    QV_ATL(E + 0x3C, l3c) qv_clr_at<uint16_t>(rt, screen_words[10]);   /*~ clr.w $901BD6.l */
    QV_ATL(E + 0x42, l42) QV_RTS(E + 0x42);                            // rts
    QV_END(slave_screen_clear<E>)
}

// ---- empty hooks -------------------------------------------------------------------

template <uint32_t E>
uint32_t slave_rts(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) QV_RTS(E);   // rts
    QV_END(slave_rts<E>)
}

const uint32_t slave_set_phase1_43ee_cases[] = {0x0043EE, 0x0043F6, 0x0043FE, 0x004404};
const uint32_t slave_clear_words_4406_cases[] = {0x004406, 0x00440C, 0x004412, 0x004418, 0x00441E, 0x004424,
                                                 0x00442A, 0x004430, 0x004436, 0x00443C, 0x004442, 0x004448,
                                                 0x00444E, 0x004454, 0x00445A, 0x004460};
const uint32_t slave_clear_106210_cases[] = {0x004588, 0x00458E, 0x004592, 0x004596, 0x00459A};
const uint32_t slave_set_phase1_49ac_cases[] = {0x0049AC, 0x0049B4};
const uint32_t slave_set_phase3_49b6_cases[] = {0x0049B6, 0x0049BC, 0x0049C4};
const uint32_t slave_set_phase0_49c6_cases[] = {0x0049C6, 0x0049CE};
template <uint32_t E>
constexpr uint32_t screen_clear_cases[] = {E + 0x00, E + 0x06, E + 0x0C, E + 0x12, E + 0x18, E + 0x1E,
                                           E + 0x24, E + 0x2A, E + 0x30, E + 0x36, E + 0x3C, E + 0x42};
const uint32_t slave_rts_53a6_cases[] = {0x0053A6};
const uint32_t slave_rts_5528_cases[] = {0x005528};

}  // namespace

extern const qv_fn_desc slave_fe_phases_fns[] = {
    {"slave_set_phase1_43ee", 0x0043EE, 0x004404, 4, slave_set_phase1_43ee, slave_set_phase1_43ee_cases,
     std::size(slave_set_phase1_43ee_cases)},
    {"slave_clear_words_4406", 0x004406, 0x004460, 16, slave_clear_words_4406, slave_clear_words_4406_cases,
     std::size(slave_clear_words_4406_cases)},
    {"slave_clear_106210", 0x004588, 0x00459A, 5, slave_clear_106210, slave_clear_106210_cases,
     std::size(slave_clear_106210_cases)},
    {"slave_set_phase1_49ac", 0x0049AC, 0x0049B4, 2, slave_set_phase1_49ac, slave_set_phase1_49ac_cases,
     std::size(slave_set_phase1_49ac_cases)},
    {"slave_set_phase3_49b6", 0x0049B6, 0x0049C4, 3, slave_set_phase3_49b6, slave_set_phase3_49b6_cases,
     std::size(slave_set_phase3_49b6_cases)},
    {"slave_set_phase0_49c6", 0x0049C6, 0x0049CE, 2, slave_set_phase0_49c6, slave_set_phase0_49c6_cases,
     std::size(slave_set_phase0_49c6_cases)},
    {"slave_screen_clear_5234", 0x005234, 0x005276, 12, slave_screen_clear<0x005234>,
     screen_clear_cases<0x005234>, std::size(screen_clear_cases<0x005234>)},
    {"slave_rts_53a6", 0x0053A6, 0x0053A6, 1, slave_rts<0x0053A6>, slave_rts_53a6_cases,
     std::size(slave_rts_53a6_cases)},
    {"slave_rts_5528", 0x005528, 0x005528, 1, slave_rts<0x005528>, slave_rts_5528_cases,
     std::size(slave_rts_5528_cases)},
    {"slave_screen_clear_7fcc", 0x007FCC, 0x00800E, 12, slave_screen_clear<0x007FCC>,
     screen_clear_cases<0x007FCC>, std::size(screen_clear_cases<0x007FCC>)},
};
extern const uint32_t slave_fe_phases_fns_n = std::size(slave_fe_phases_fns);
