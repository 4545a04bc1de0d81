// Software picture: the DSP side's quads rasterised into a 496 x 480 colour
// index buffer with depth, the sprite layer merged over it, the palette
// looked up into RGB, and PPM (P6) files of the result.
#pragma once
#include <cstdint>

#include "dsp/idc.h"   // engine_quad, the quad sink and frame hook types

enum {
    SOFTPIC_W = 496,
    SOFTPIC_H = 480,
    SOFTPIC_QUADS_MAX = 16384,  // quads kept per DSP frame; more are counted and dropped
    SOFTPIC_NONE = 0xFFFF,      // index buffer: no polygon; merged colour: black
    SOFTPIC_GUARD = 65536,      // quads with a vertex beyond +-this are dropped
};

// One quad of a list with its colour index (softpic_colour).
struct softpic_quad {
    engine_quad q;
    uint16_t colour;
};

// Quad lists: the sink fills the list being built; softpic_frame_end makes it
// the list shown and starts an empty one.
struct softpic_lists {
    softpic_quad quads[2][SOFTPIC_QUADS_MAX];
    int count[2];
    int building;           // index of the list the sink fills
    uint32_t dropped;       // quads lost to a full list (whole run)
    uint32_t guarded;       // quads dropped for a vertex outside the guard band
};
extern softpic_lists softpic_list;

// Buffers of the last composed picture.
alignas(16) extern uint16_t softpic_index[SOFTPIC_H][SOFTPIC_W];   // polygon colour index or SOFTPIC_NONE
alignas(32) extern float softpic_depth[SOFTPIC_H][SOFTPIC_W];
extern uint16_t softpic_colour_buf[SOFTPIC_H][SOFTPIC_W]; // merged colour index or SOFTPIC_NONE
extern uint8_t softpic_rgb[SOFTPIC_H * SOFTPIC_W * 3];

// Colour index of a polygon: 0x3E00, + 0x100 when attribute bit 9 is clear,
// + the attribute's low byte, - 0x200 k, where k is bits 11-14 of a quarter
// of the sum of the four depths (0 when that sum is below -3).
uint16_t softpic_colour(const engine_quad* q);

// The DSP side's callbacks: one quad of the frame being built; the end of a
// DSP frame (the list built becomes the list shown).
void softpic_quad_sink(const engine_quad* q);
void softpic_frame_end();
// Both lists emptied (the counters too).
void softpic_reset();

// Clears the index and depth buffers and rasterises n quads into them; a
// nearer or equally near pixel of a later quad replaces an earlier one.
void softpic_raster(const softpic_quad* quads, int n);

// Rows are drawn eight pixels at a time on processors with AVX2, else four
// at a time; the pixels are the same either way. softpic_wide(false) keeps
// to four, softpic_wide(true) restores the default; it returns whether eight
// are in use.
bool softpic_wide(bool on);

// Merges n pixels of the sprite layer (spr) over the polygon indexes (poly)
// into colour indexes (out): no sprite pixel shows the polygon; pens 0 and 1
// over a polygon with depth mixing on show (d & 0x1FFF) | 0x4000 or 0x6000;
// pens 0 and 1 otherwise palette (code ^ 15); other pens palette 16 + (code ^ 15).
void spr_merge_group(const uint16_t* spr, const uint16_t* poly, uint16_t* out, int n, bool mixing);

// Looks n colour indexes up in the palette planes (red high and green low
// byte of the R/G word, blue low byte of the B word) into RGB bytes;
// SOFTPIC_NONE gives black.
void bx7v_draw_picture(const uint16_t* colour, uint8_t* rgb, int n);

// Composes the picture of the shown quad list and the sprite RAM into
// softpic_rgb. With bit 6 of the video control word clear it is all black.
void softpic_compose();

// Writes w x h RGB bytes as a binary PPM (P6) file: into a new temporary
// file beside path ("<path>.XXXXXX", board_temp_create), renamed over path
// when whole, so that a regular file or a link standing at path is replaced
// (a link is not followed), and a partial picture never carries the name.
// Anything else at path (a folder, a FIFO, a device, a socket) is left as it
// is. The picture is made as any new file of the user: 0666 less the umask.
// False, after one line "[kbrd] picture <path> not written (<reason>)"
// (errno set, the temporary file removed), when the picture could not be
// written.
bool softpic_write_ppm(const char* path, const uint8_t* rgb, int w, int h);
