// Widescreen hooks: the controls the host sets and the hooks that the
// translated 68000 code calls to widen the game's view for a 16:9 picture.
#pragma once
#include <cstdint>

// Extra half-width of the picture in 496-column units (negative = 0).
void wide_set_extra(double extra);
double wide_extra();
// Addition to the half-width word of the view set-up block, kept in
// 0..0x3000.
void dsp_set_wide_clip(int value);
uint16_t dsp_wide_clip();

// The half-angle of a view test (65,536 units per turn), widened.
uint32_t wide_cull_angle(uint32_t angle);
// Extra 4096-unit heading sectors on each side the widened view needs.
int wide_cull_sectors();
// Host hook of the master's display-list builder: appends the cells of the
// extra heading sectors to the DSP object list (works on the master 68000's
// registers and memory).
void wide_cull_extend();
// Forgets the cached ENG_WIDE_CULL switch (tests).
void wide_reset_switch();
