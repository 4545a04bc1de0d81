// Inter-DSP transfer: the FIFO from the master DSP to the slave DSP, the
// walker that fills it from the shared RAM and the point ROM, the slave's
// output records turned into engine quads, the master's direct-quad port,
// the polygon table, and the end of a DSP frame.
#pragma once
#include <cstdint>

// One quad for the picture: x, y centred on the 496 x 480 picture, z depth;
// attribute bits 0-7 colour code, bit 9 palette half, bit 15 direct quad.
struct engine_quad {
    int32_t x[4];
    int32_t y[4];
    int32_t z[4];
    uint32_t attr;
};
typedef void (*idc_quad_sink)(const engine_quad* q);
typedef void (*idc_frame_hook)();

enum {
    IDC_FIFO_SIZE = 49152,
    IDC_QUAD_PORT_SIZE = 49152,
    IDC_OUT_SIZE = 4096,
    IDC_POLYTAB_SIZE = 0x20000,
    IDC_POINT_ENTRIES = 0x100000,
    IDC_RUNAWAY = 0x40000,
    IDC_BANK_WORDS = 1024,
};

// Host work allowed per emulated frame (renewed by the scheduler once per
// frame's worth of DSP steps, whatever the DSP programs do), far beyond what
// any real frame needs:
// - the walker: blocks, links and group-list entries of all walks together;
//   passing it is the transfer's runaway error;
// - the output: quads resolved from output records (a polygon-table entry
//   without its last face gives 21,845) and direct quads; past it the rest is
//   dropped and counted, nothing more is resolved.
constexpr uint64_t IDC_FRAME_WORK = uint64_t(1) << 24;
constexpr uint32_t IDC_FRAME_QUADS = 65536;

struct idc_state_t {
    // FIFO ring.
    uint16_t fifo[IDC_FIFO_SIZE];
    uint32_t fifo_head;         // next word to take
    uint32_t fifo_count;
    uint32_t grant;             // the slave's read allowance (port 2)
    int32_t empty_poll;         // a slave port-2 read found the FIFO empty (the scheduler clears it before each slave step)
    int32_t word_put;           // a word went in since the last frame end
    uint64_t words_put;         // statistics: all words ever put
    // Walker.
    uint16_t source;            // transfer source (bit 15: point-ROM form), 0 = none
    int32_t parked;             // waiting on a self-link
    uint16_t park_pos;          // word offset of the waiting 0xFFFF word
    int32_t master_done;        // master port 8 rising edge seen this frame
    uint16_t port8_last, port11_last;
    // Point ROM access (master ports 0, 1, 3).
    uint32_t point_addr;
    uint32_t point_latch;
    int32_t point_pending;
    // Master direct-quad port.
    uint16_t quad_port[IDC_QUAD_PORT_SIZE];
    uint32_t quad_count;
    // Slave output record collector.
    uint16_t out[IDC_OUT_SIZE];
    uint32_t out_count;
    // Polygon table and banked RAM (68000 side).
    uint8_t polytab[IDC_POLYTAB_SIZE];
    uint32_t poly_addr;
    uint16_t ctrl;              // DSP control word (bit 5 selects the bank)
    uint16_t bank[2][IDC_BANK_WORDS];
    // Frame protocol.
    int32_t slave_restart;      // a frame end asked for a slave restart
    uint64_t frame_ends;        // statistics
    uint64_t quads;             // statistics: quads handed to the sink
    // This emulated frame's allowance (see IDC_FRAME_WORK, IDC_FRAME_QUADS).
    uint64_t work;              // walker work done
    uint32_t frame_quads;       // quads handed to the sink
    uint64_t dropped;           // statistics: records and direct quads cut short by the allowance
};
extern idc_state_t idc;

// Point ROM: 24-bit entries, IDC_POINT_ENTRIES of them (missing entries 0).
// idc_point_load takes the ROM image as 32-bit big-endian entries (the low 24
// bits used); null or size 0 leaves the point ROM absent.
void idc_point_load(const uint8_t* image, uint32_t size);
bool idc_point_present();
uint32_t idc_point(uint32_t index);

// Picture callbacks (null = nothing).
void idc_set_sinks(idc_quad_sink sink, idc_frame_hook hook);
// Hands a quad to the sink within the frame's allowance; false (the quad
// dropped and counted) once the allowance is spent.
bool idc_emit(const engine_quad* q);
// Renews the allowance of one emulated frame (the scheduler; loads start
// with a whole one).
void idc_allowance();

// Transfer state and control word back to their reset values (FIFO emptied,
// nothing parked, control word and polygon address 0).
void idc_reset();
// Starts the transfer at the source (a master OUT port 2).
void idc_start(uint16_t source);
// Runs the walker on; first = the first entry after a start. Each walk is
// bounded by IDC_RUNAWAY blocks and links, all walks of a frame together by
// IDC_FRAME_WORK; passing either sets "IDC transfer runaway at %04X".
void idc_transfer(int first);
// A shared-RAM word (offset 0-0x7FFF) was written: resumes a parked transfer
// when it is the word after the waiting 0xFFFF word.
void idc_shared_written(uint32_t offset);
// Ends the DSP frame: frame hook, master INT0, clears the source, the done
// and word-put flags, the parked state and the held output record; asks for
// a slave restart.
void idc_frame_end();

// Slave output record port (slave OUT port 0).
void idc_out_word(uint16_t w);
// Master direct-quad port (OUT 12 word, OUT 11 value).
void idc_quad_word(uint16_t w);
void idc_quad_edge(uint16_t value);

// FIFO (slave IN ports 0 and 2); true when the read changed state.
uint16_t idc_fifo_take(bool* changed);
uint16_t idc_grant_poll(bool* changed);
// Puts one word (false after the overflow error).
bool idc_fifo_put(uint16_t w);

// 68000 side.
void idc_ctrl_write(uint16_t value, uint16_t lanes);
void idc_polytab_byte(uint8_t b);
void idc_bank_write(uint32_t index, uint16_t value, uint16_t lanes);
