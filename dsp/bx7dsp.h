// The board's DSP side: loader, hold and release, the scheduler with its
// fast-forward of idle and count-down loops, and the master 68000's DSP windows.
#pragma once
#include <cstdint>

#include "dsp/c25.h"

// Raised by every access that changes what a DSP could observe (memory,
// registers of the devices, FIFO, interrupt flags) and by every setting that
// changes what an instruction does. The fast-forward uses it to know that a
// loop found without effect still spins the same way.
extern uint64_t c25_epoch;
// BX7DSP_LOG level (read once).
int c25_log_level();
// Sets the level in its place (tests); -1: BX7DSP_LOG is read again at the next use.
void c25_set_log_level(int level);

// Steps per DSP per board slice: 10 MHz over 59.906 frames of board_slices.
double bx7dsp_steps_per_slice();

// Loads the DSP ROM ("dsp", 4,096 big-endian words) into both DSPs and the
// point ROM ("point") from the board's ROM table, resets both states and the
// transfer, binds the translated programs and holds both DSPs. False when the
// DSP ROM is absent or short (the DSPs then stay held for the run).
bool bx7dsp_load();
// The same from images in memory (tests); null DSP image = no program ROM.
bool bx7dsp_load_images(const uint8_t* dsp_rom, uint32_t dsp_size, const uint8_t* point_rom, uint32_t point_size);
// Binds the program functions (tests; bx7dsp_load binds the translated ones).
void bx7dsp_set_programs(c25_program_fn master, c25_program_fn slave);

// Fills board_hooks (DSP windows, frame ack, DSP step, hold line) and loads
// the ROMs. Call once after board_load.
void dsp_init();
// Only the board hooks (tests).
void dsp_install_hooks();

// Hold line: held = transfer and control word reset, both DSPs stop;
// released after a hold = both DSPs restart from address 0.
void dsp_set_reset(bool held);
bool dsp_held();
// Released, and the first frame after the release has ended (the 68000's
// acknowledge carried out): the DSP frames of the programs are running.
bool dsp_frames_running();
// 68000 write with bit 2 to 0x1E2000: the first one after each DSP reset
// ends the DSP frame and restarts the slave; later ones do nothing. While
// the FIFO holds words, or the slave is neither idle nor polling port 2 with
// nothing to take, that first one waits (pending): the scheduler carries it
// out after the first slave step that leaves the slave so, and restarts the
// slave after that step. It waits no longer than the slave may still finish
// its load: a slave that idles with words waiting, or that neither takes a
// word nor writes program memory nor settles for BX7DSP_HOLD_STEPS of its
// steps (words waiting or none left), never will, nor will one that writes
// more than BX7DSP_HOLD_WRITES program words without taking a word (those
// writes then no longer count); the acknowledge is then carried out the same way, with
// a line on stderr. The fast-forward runs during the wait (its skips count
// as steps without a take) but never passes the step that ends it. A hold
// cancels a pending acknowledge.
void dsp_frame_ack();
// Slave steps without a word taken or a program write after which a waiting
// acknowledge no longer waits: ten times the loader's longest wait between
// two words of a block (a 255-word block's grant polls, 1,535 steps), and
// 500 times the longest stretch in which a good boot's slave runs on with
// the FIFO empty, neither idle nor polling, once the acknowledge can come (a
// cold boot's last program write before IDLE, 16 steps; a warm boot's
// start-up before its first poll, 26; an image boot's copy, which may run on
// for 449,983 steps after the master's last word, writes a program word at
// least every 8).
constexpr uint64_t BX7DSP_HOLD_STEPS = 16384;
// Program writes without a word taken that still count as load progress
// while an acknowledge waits. A slave's longest good run of program writes
// without a FIFO word is an image boot's copy of 65,536 words (an image
// count of 0), after its self-test's 4,096 pattern writes when the drain
// finds nothing: 69,632. Twice the copy clears that; a slave that rewrites
// program memory for ever is then released after at most this many writes
// and BX7DSP_HOLD_STEPS steps more.
constexpr uint64_t BX7DSP_HOLD_WRITES = 131072;

// Runs both DSPs for n steps each, alternately (master first). False when a
// DSP stopped with an error (both stay stopped for the rest of the run).
bool bx7dsp_run(int n);
// One board slice: the DSPs' share of the slice, the fraction carried.
void bx7dsp_slice(int slice);
bool bx7dsp_stopped();
// Fast-forward on or off (on by default). It skips whole rounds of short
// loops while both DSPs only repeat themselves: idle, or in a loop whose
// round leaves every register as it found it, or (translated programs only)
// in a count-down whose round only adds the same step to ACC through
// additions of constants, branches on ACC against 0, NOPs and the external
// flag, as long as every value ACC would take stays on the same side of
// zero; the rounds near zero are stepped. Skips stop short of the next
// timer interrupt. A round that prints a debug line (BX7DSP_LOG) is stepped.
void bx7dsp_set_fast_forward(bool on);
// A loop whose watch failed is watched again only after a wait that doubles
// with each failure in a row, up to this many instructions of its DSP, and
// the steps of the wait run without the watch: a loop that comes to qualify
// is skipped within this wait and the rounds of its watch (a skip that the
// other DSP's IDLE, a slave restart or a change of the world allows in the
// middle of a wait, within one more). Loops that never qualify so cost next
// to nothing.
constexpr uint64_t BX7DSP_FF_WAIT_MAX = 2048;
// Steps skipped by the fast-forward (statistics).
uint64_t bx7dsp_skipped();

// Prints the point-ROM notice once per run.
void bx7dsp_note_no_point_rom();

// The master's DSP windows (board_hooks.dsp_read / dsp_write).
bool dsp_window_read(uint32_t addr, int size, uint32_t* value);
bool dsp_window_write(uint32_t addr, int size, uint32_t value);
