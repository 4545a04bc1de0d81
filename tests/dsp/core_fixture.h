// Common set-up of the DSP core tests: a cleared board, both DSPs loaded from
// a synthetic ROM with test program functions, the picture callbacks
// captured.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "board/board.h"
#include "dsp/bx7dsp.h"
#include "dsp/c25.h"
#include "dsp/idc.h"
#include "dsp/wide.h"
#include "tests/board/board_fixture.h"

namespace dsptest {

inline std::vector<engine_quad> quads;
inline int frame_hooks = 0;

inline void quad_sink(const engine_quad* q) { quads.push_back(*q); }
inline void frame_hook() { frame_hooks++; }

// A program function that runs a counted NOP at every address.
inline int nop_program(c25_state* s, int pc) {
    s->pc = uint16_t(pc + 1);
    s->rptc = 0;
    return 1;
}

// A tiny program for the core tests: one operation per address and DSP.
enum top : uint8_t {
    T_NONE,      // no case: the program fails
    T_NOP,
    T_IDLE,      // IDLE (honoured): INTM 0, IDLE 1
    T_B,         // pc = a
    T_BNZ,       // data[a] != 0: pc = b
    T_BZ,        // data[a] == 0: pc = b
    T_IN,        // data[a] = IN port b
    T_OUT,       // OUT port b = a (a constant)
    T_OUTD,      // OUT port b = data[a]
    T_WR,        // data[a] = b
    T_INC,       // data[a] += 1
    T_RPTK,      // RPTC = a (kept for the next instruction)
    T_EINT,
    T_DINT,
    T_RET,       // pc = pop
    T_CALL,      // push next, pc = a
    T_CPY,       // data[a] = data[b]
    T_PW,        // program[a] = data[b]
};
struct tinsn {
    uint8_t op;
    uint16_t a, b;
};
inline tinsn tprog[2][0x10000];
inline uint64_t tcalls[2];

inline void tprog_clear() {
    std::memset(tprog, 0, sizeof tprog);
    tcalls[0] = tcalls[1] = 0;
}

inline int tiny_program(c25_state* s, int pc) {
    const tinsn& i = tprog[s->id & 1][pc & 0xFFFF];
    if (i.op == T_NONE) {
        std::snprintf(s->error_text, sizeof s->error_text, "TRANSLATED C25: no translation for this address at %04X", pc);
        return 0;
    }
    tcalls[s->id & 1]++;
    s->pc = uint16_t(pc + 1);
    uint32_t n = s->rptc;
    s->rptc = 0;
    for (uint32_t r = 0; r <= n; r++) {
        switch (i.op) {
        case T_NOP: break;
        case T_IDLE:
            if (s->honour_idle) {
                s->intm = 0;
                s->idle = 1;
            }
            break;
        case T_B: s->pc = i.a; break;
        case T_BNZ: if (c25_data_read(s, i.a)) s->pc = i.b; break;
        case T_BZ: if (!c25_data_read(s, i.a)) s->pc = i.b; break;
        case T_IN: c25_data_write(s, i.a, c25_port_in(s, i.b)); break;
        case T_OUT: c25_port_out(s, i.b, i.a); break;
        case T_OUTD: c25_port_out(s, i.b, c25_data_read(s, i.a)); break;
        case T_WR: c25_data_write(s, i.a, i.b); break;
        case T_INC: c25_data_write(s, i.a, uint16_t(c25_data_read(s, i.a) + 1)); break;
        case T_RPTK: s->rptc = i.a; break;
        case T_EINT: s->intm = 0; break;
        case T_DINT: s->intm = 1; break;
        case T_RET: s->pc = c25_stack_pop(s); break;
        case T_CALL: c25_stack_push(s, s->pc); s->pc = i.a; break;
        case T_CPY: c25_data_write(s, i.a, c25_data_read(s, i.b)); break;
        case T_PW: c25_prog_write(s, i.a, c25_data_read(s, i.b)); break;
        }
    }
    return 1;
}

inline void put(int dsp, uint16_t pc, uint8_t op, uint16_t a = 0, uint16_t b = 0) { tprog[dsp][pc] = tinsn{op, a, b}; }

// Point ROM image: 32-bit big-endian entries.
inline std::vector<uint8_t> point_image(const std::vector<uint32_t>& entries) {
    std::vector<uint8_t> b;
    for (uint32_t e : entries) {
        b.push_back(uint8_t(e >> 24));
        b.push_back(uint8_t(e >> 16));
        b.push_back(uint8_t(e >> 8));
        b.push_back(uint8_t(e));
    }
    return b;
}

// FIFO contents, oldest first.
inline std::vector<uint16_t> fifo_words() {
    std::vector<uint16_t> v;
    for (uint32_t i = 0; i < idc.fifo_count; i++) v.push_back(idc.fifo[(idc.fifo_head + i) % IDC_FIFO_SIZE]);
    return v;
}

}  // namespace dsptest

struct CoreDspTest : BoardTest {
    std::vector<uint8_t> rom = std::vector<uint8_t>(8192, 0);
    void SetUp() override {
        BoardTest::SetUp();
        dsptest::tprog_clear();
        load({});
        dsptest::quads.clear();
        dsptest::frame_hooks = 0;
        idc_set_sinks(dsptest::quad_sink, dsptest::frame_hook);
        dsp_set_wide_clip(0);
        bx7dsp_set_fast_forward(true);
    }
    void TearDown() override {
        idc_set_sinks(nullptr, nullptr);
        dsp_set_wide_clip(0);
        BoardTest::TearDown();
    }
    // Loads both DSPs (held) with the given point ROM entries and the NOP
    // program, then releases them.
    void load(const std::vector<uint32_t>& point, bool release = true) {
        std::vector<uint8_t> img = dsptest::point_image(point);
        bx7dsp_load_images(rom.data(), uint32_t(rom.size()), point.empty() ? nullptr : img.data(),
                           uint32_t(img.size()));
        bx7dsp_set_programs(dsptest::nop_program, dsptest::nop_program);
        if (release) dsp_set_reset(false);
        dsptest::frame_hooks = 0;
    }
    c25_state* m() { return &c25_master; }
    c25_state* s() { return &c25_slave; }
};
