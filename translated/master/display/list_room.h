// Room in the DSP object list: what an output routine asks before it appends
// an entry.
//
// The object list of bank 0 runs from 0x208200 up to 0x20C03F (bank 1's view
// list begins at 0x20C040), that of bank 1 from 0x20C200 up to 0x20FFFF, the
// end of the DSP RAM window. The game's routines never test the write
// pointer; a frame of many entries would run on into bank 1's view list and
// past the window. An entry is therefore written only when it fits together
// with the end word 0xFFFF below its bank's limit; once one entry of a frame
// does not fit, no later entry of that frame is written in that bank, whatever
// its size, so the end word stays right after the last entry that fit.
//
// The guard lives on the host: it reads no emulated memory and changes no
// register, flag or budget unit. A refusal is kept with the pointer it was
// given: the refusing routine leaves the pointer where it was, so every later
// question of the frame comes with that same pointer, and the next frame of
// either bank starts at its list's first entry, another pointer, which ends
// the refusal. Pointers outside the DSP RAM window (0x200000-0x20FFFF) are
// never refused.
#pragma once
#include <cstdint>

#include "cpu68k/qv_kit.h"

namespace master_list_room {

constexpr uint32_t DSP_RAM = 0x200000, BANK0_LIMIT = 0x20C040, BANK1_LIMIT = 0x210000;
constexpr uint32_t END_WORD_BYTES = 2;

struct refusal {
    bool on;
    uint32_t at;   // the pointer the refused entry was asked at
};
inline refusal refused{};

// The limit (exclusive) of the list the pointer writes into; 0 outside the
// DSP RAM window.
constexpr uint32_t limit_of(uint32_t ptr) {
    if (ptr < DSP_RAM || ptr >= BANK1_LIMIT) return 0;
    return ptr < BANK0_LIMIT ? BANK0_LIMIT : BANK1_LIMIT;
}

// Whether an entry of `bytes` bytes may be written at the list pointer `ptr`.
inline bool fits(uint32_t ptr, uint32_t bytes) {
    ptr &= 0xFFFFFF;
    uint32_t limit = limit_of(ptr);
    if (limit == 0) return true;
    if (refused.on && refused.at == ptr) return false;
    refused.on = false;
    if (ptr + bytes + END_WORD_BYTES <= limit) return true;
    refused = {true, ptr};
    return false;
}

// Forgets a refusal (a fresh board).
inline void reset() { refused = {}; }

constexpr uint32_t ENTRY_0 = 12;    // a 6-word entry (type 0)
constexpr uint32_t ENTRY_11 = 22;   // an 11-word entry (type 256)
constexpr uint32_t ENTRY_13 = 26;   // a 13-word entry (types 1 and 2)

}  // namespace master_list_room

// In the case of an entry's first instruction, before that instruction: when
// the entry of BYTES bytes does not fit at the pointer in address register
// AN, go on at T (the step after the entry) as a forward branch would, the
// case's unit spent and none of the entry's words written.
#define QV_LIST_ROOM(AN, BYTES, T) \
    if (!master_list_room::fits(A(AN), (BYTES))) goto L_##T;
#define QV_LIST_ROOML(AN, BYTES, LABEL) \
    if (!master_list_room::fits(A(AN), (BYTES))) goto LABEL;
