// Developer page launcher: the per-frame state machine of the host's Debug
// page, also reachable headless through KS_DEVPAGE.
//
// A launch switches the board's developer test mode on and turns the test
// switch on; once the board has taken the master's redirection and developer
// page 0 (the developer menu) is up (the master's page word 0x100C14 and the
// shared page word 0x900014 both 0), a menu line choice is written into the
// menu cursor 0x902200 and the Gun button is held for six frames, which
// selects it. Asking for the menu itself only waits for it.
//
// Kept in this header (the host shell's other sources are built with the
// window program); everything here is inline.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"

enum {
    KBRD_DEV_BAD = -3,     // a KS_DEVPAGE value that is none of these
    KBRD_DEV_OFF = -2,     // nothing asked
    KBRD_DEV_MENU = -1,    // the developer menu itself
    KBRD_DEV_LINES = 8,    // menu lines 0-7
    KBRD_DEV_HOLD = 6,     // frames the Gun button is held
};

enum kbrd_dev_phase { KBRD_DEV_IDLE, KBRD_DEV_WAIT, KBRD_DEV_PRESS, KBRD_DEV_UP };

struct kbrd_dev_state {
    int choice;            // KBRD_DEV_MENU or a menu line 0-7
    kbrd_dev_phase phase;
    int hold;              // Gun frames still to hold
};
inline kbrd_dev_state kbrd_dev{KBRD_DEV_OFF, KBRD_DEV_IDLE, 0};

// Word indexes of the words the launcher reads and writes.
inline constexpr uint32_t kbrd_dev_page_word = (0x100C14 - 0x100000) >> 1;    // master work RAM
inline constexpr uint32_t kbrd_dev_shown_word = (0x900014 - 0x900000) >> 1;   // shared RAM
inline constexpr uint32_t kbrd_dev_cursor_word = (0x902200 - 0x900000) >> 1;  // shared RAM

// Starts a launch (choice: KBRD_DEV_MENU or a menu line 0-7); KBRD_DEV_OFF
// or any other value stops it and switches the developer test mode off.
inline void kbrd_dev_launch(int choice) {
    if (choice == KBRD_DEV_MENU || (choice >= 0 && choice < KBRD_DEV_LINES)) {
        kbrd_dev = {choice, KBRD_DEV_WAIT, 0};
        board_set_test_mode(true);
    } else {
        kbrd_dev = {KBRD_DEV_OFF, KBRD_DEV_IDLE, 0};
        board_set_test_mode(false);
    }
}

// One frame of the launcher, before the board runs the frame. inputs is the
// 16-byte cabinet input record (switches active low): while a launch is on
// the test switch (byte 3 bit 0) is held on, and during the press the Gun
// button (byte 2 bit 5).
inline void kbrd_dev_apply(uint8_t* inputs) {
    kbrd_dev_state& d = kbrd_dev;
    if (d.phase == KBRD_DEV_IDLE) return;
    inputs[3] &= uint8_t(~1u);
    if (d.phase == KBRD_DEV_WAIT) {
        bool menu_up = board_test_mode_taken && board_mem.mwork[kbrd_dev_page_word] == 0 &&
                       board_mem.shared[kbrd_dev_shown_word] == 0;
        if (!menu_up) return;
        if (d.choice == KBRD_DEV_MENU) {
            std::fprintf(stderr, "[DEBUG] developer menu up (frame %u)\n", unsigned(board_frame));
            d.phase = KBRD_DEV_UP;
            return;
        }
        board_mem.shared[kbrd_dev_cursor_word] = uint16_t(d.choice);
        d.phase = KBRD_DEV_PRESS;
        d.hold = KBRD_DEV_HOLD;
    }
    if (d.phase == KBRD_DEV_PRESS) {
        if (d.hold > 0) {
            inputs[2] &= uint8_t(~0x20u);
            d.hold--;
            return;
        }
        char name[32];
        std::snprintf(name, sizeof name, "developer menu line %d", d.choice);
        std::fprintf(stderr, "[DEBUG] %s up (frame %u, page %u)\n", name, unsigned(board_frame),
                     unsigned(board_mem.mwork[kbrd_dev_page_word]));
        d.phase = KBRD_DEV_UP;
    }
}

// The launch asked for by the environment variable KS_DEVPAGE, read once:
// "menu" for the developer menu, "0".."7" for a menu line; unset or empty
// asks nothing. Anything else is KBRD_DEV_BAD (the program stops on it
// before it runs), which a launch takes as nothing asked.
inline int kbrd_dev_env_choice() {
    static int choice = [] {
        const char* v = std::getenv("KS_DEVPAGE");
        if (!v || !*v) return int(KBRD_DEV_OFF);
        if (std::strcmp(v, "menu") == 0) return int(KBRD_DEV_MENU);
        if (v[0] >= '0' && v[0] < '0' + KBRD_DEV_LINES && v[1] == 0) return v[0] - '0';
        return int(KBRD_DEV_BAD);
    }();
    return choice;
}
