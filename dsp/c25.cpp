// TMS320C25 core: reset, step, timer, memory maps and ports of both DSPs.
#include "dsp/c25.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "dsp/bx7dsp.h"
#include "dsp/idc.h"
#include "dsp/wide.h"

// Steps two DSP states that share one set of functions; the id picks each one's RAM size, ports
// and access to shared memory. c25_start must set pc and the registers before c25_step runs; a
// step may enter an interrupt, ticks the timer and then calls the bound program function. The
// memory and port functions rely on the cur_pc that the step recorded, because a few results
// depend on which instruction asks. Whatever changes observable state raises c25_epoch, while
// ff_effect and ff_port mark accesses that matter to loop skipping.
c25_state c25_master;
c25_state c25_slave;

uint64_t c25_epoch;

namespace {

// The device test of the master program reads data 0x2000 from the
// instructions at 0x8060-0x806F and expects these words.
constexpr int16_t c25_const_list[16] = {-363, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 362};

// Indexed by interrupt bit number: bit 3, the timer, enters at 0x0018.
constexpr uint16_t c25_vectors[6] = {0x0002, 0x0004, 0x0006, 0x0018, 0x001A, 0x001C};

// Last program RAM address, inclusive: from 0x8000 the master has 16,384 words and the slave
// 4,096.
inline uint32_t c25_ram_end(const c25_state* s) { return s->id == C25_MASTER ? 0xBFFFu : 0x8FFFu; }

inline void c25_world_changed() { c25_epoch++; }

}  // namespace

namespace {
int c25_log = -1;   // BX7DSP_LOG, read at the first use; -1: not read yet
}  // namespace

int c25_log_level() {
    if (c25_log < 0) {
        const char* v = std::getenv("BX7DSP_LOG");
        c25_log = v ? std::atoi(v) : 0;
        // Negative settings become 0, since a negative value would mean "not read yet" and cause
        // another read on each call.
        if (c25_log < 0) c25_log = 0;
    }
    return c25_log;
}

// The level decides which instructions print a line: a change of the world,
// so that a loop watched or found without effect at another level is
// watched again at this one.
void c25_set_log_level(int level) {
    c25_log = level;
    c25_world_changed();
}

// The first error wins and lasts until c25_reset. A non-empty text is itself the stop flag that
// c25_step tests.
void c25_set_error(c25_state* s, const char* text) {
    if (s->error_text[0]) return;
    std::snprintf(s->error_text, sizeof s->error_text, "%s", text);
    c25_world_changed();
}

// Leaves pc, the timer registers, imr, both memories and the program binding as they were;
// c25_start sets the registers among these.
void c25_reset(c25_state* s) {
    s->acc = 0;
    s->p = 0;
    s->treg = 0;
    std::memset(s->ar, 0, sizeof s->ar);
    s->arp = s->arb = s->dp = s->pm = 0;
    s->ovm = s->intm = s->c = s->tc = s->cnf = s->ov = 0;
    s->sxm = 1;
    s->ifr = 0;
    s->tint_latch = 0;
    s->idle = 0;
    s->rptc = 0;
    std::memset(s->stack, 0, sizeof s->stack);
    std::memset(s->cstack, 0, sizeof s->cstack);
    s->cdepth = 0;
    s->insn_count = 0;
    s->error_text[0] = 0;
    s->ff_watch = s->ff_effect = s->ff_spin = s->ff_port = 0;
    s->ff_steps = s->ff_len = s->ff_fails = 0;
    s->ff_next = 0;
    c25_world_changed();
}

// The reset must come first, as it clears c, which is then set to 1. Interrupts are enabled from
// the start, but 0xFFC0 has its low six bits clear, so none is taken until the program writes imr.
void c25_start(c25_state* s) {
    c25_reset(s);
    s->pc = 0;
    s->pfc = 0;
    s->cur_pc = 0;
    s->intm = 0;
    s->c = 1;
    s->sxm = 1;
    s->cnf = 0;
    s->imr = 0xFFC0;
    s->prd = 0xFFFF;
    s->tim = 0xFFFF;
    s->honour_idle = 1;
}

// Reloading on reaching 0 makes the period prd ticks: with prd 3, tim runs 3, 2, 1, 3. A prd of 0
// gives 65,536 ticks, as 0 wraps to 0xFFFF. An expiry while imr masks the timer is not remembered.
void c25_timer_tick(c25_state* s) {
    uint16_t t = uint16_t(s->tim - 1);
    if (t == 0) {
        t = s->prd;
        if (s->imr & C25_TINT) {
            s->tint_latch = 1;
            s->tint_count++;
            c25_world_changed();
        }
    }
    s->tim = t;
}

int c25_step(c25_state* s) {
    if (s->error_text[0]) return 0;
    // No interrupt is taken while a repeat count is left, so a repeated instruction is not split.
    if (!s->intm && !s->rptc) {
        unsigned pend = (unsigned(s->ifr) | (s->tint_latch ? unsigned(C25_TINT) : 0u)) & s->imr & 0x3Fu;
        if (pend) {
            // The lowest set bit wins. With bits 1 and 3 pending, bit 1 enters at 0x0004 and the
            // timer stays latched until interrupts are enabled again.
            int n = __builtin_ctz(pend);
            c25_stack_push(s, s->pc);
            s->intm = 1;
            // Clearing idle here lets the first instruction at the vector run within this same
            // step.
            s->idle = 0;
            if (n == 3) s->tint_latch = 0;
            s->ifr &= uint16_t(~(1u << n));
            s->pc = c25_vectors[n];
        }
    }
    // An idle step still counts time, so the timer can end the idle, but it does not add to
    // insn_count.
    if (s->idle) {
        c25_timer_tick(s);
        return 1;
    }
    s->insn_count++;
    s->cur_pc = s->pc;
    c25_timer_tick(s);
    if (!s->program) {
        c25_set_error(s, "no program translation");
        return 0;
    }
    int r = s->program(s, s->pc);
    // An error raised inside the program function turns its step into a failure, whatever it
    // returned.
    if (r && s->error_text[0]) r = 0;
    return r;
}

uint16_t c25_data_read_map(c25_state* s, uint32_t a) {
    a &= 0xFFFF;
    if (a < 0x0400) {
        if (a >= 0x0300 || (a >= 0x0060 && a < 0x0080)) return s->data[a];
        // With cnf set this block belongs to program space at 0xFF00, so data reads give 0.
        if (a >= 0x0200) return s->cnf ? 0 : s->data[a];
        switch (a) {
        case 0: case 1: case 5: return s->data[a];
        // The timer moves on every step, so a loop that reads it cannot count as free of effect.
        case 2: s->ff_effect = 1; return s->tim;
        case 3: return s->prd;
        case 4: return s->imr;
        default: return 0;
        }
    }
    if (s->id != C25_MASTER) return 0;
    if (a >= 0x8000) return board_mem.dspram[a - 0x8000];
    if (a >= 0x2000 && a <= 0x200F) {
        // The word depends on the reading instruction, not on the address: pc 0x806F gives k = 15
        // and 362. A pc below 0x8060 wraps to a huge k and reads 0.
        uint32_t k = uint32_t(s->cur_pc) - 0x8060;
        return k < 16 ? uint16_t(c25_const_list[k]) : 0;
    }
    return 0;
}

void c25_data_write_map(c25_state* s, uint32_t a, uint16_t v) {
    a &= 0xFFFF;
    if (a < 0x0400) {
        if (a >= 0x0300 || (a >= 0x0060 && a < 0x0080) || a == 0 || a == 1 || a == 5) {
            if (s->data[a] != v) {
                s->data[a] = v;
                c25_world_changed();
            }
            return;
        }
        if (a >= 0x0200) {
            if (s->cnf) return;
            // Both copies are kept equal (data 0x0200 is program 0xFF00), so switching cnf needs
            // no copying.
            if (s->data[a] != v || s->prog[a + 0xFD00] != v) {
                s->data[a] = v;
                s->prog[a + 0xFD00] = v;
                c25_world_changed();
            }
            return;
        }
        switch (a) {
        case 2: s->tim = v; break;
        case 3: s->prd = v; break;
        case 4: s->imr = v; break;
        default: return;
        }
        c25_world_changed();
        return;
    }
    if (s->id != C25_MASTER || a < 0x8000) return;
    // Only the store from this one instruction gets the addend, before the comparison, so change
    // detection sees the final value.
    if (a == 0x8415 && s->cur_pc == 0x85BF) v = uint16_t(v + dsp_wide_clip());
    uint32_t off = a - 0x8000;
    if (board_mem.dspram[off] != v) {
        board_mem.dspram[off] = v;
        c25_world_changed();
    }
    // Called even when the word is unchanged, since the write itself is reported, not just a new
    // value.
    idc_shared_written(off);
}

uint16_t c25_prog_read(c25_state* s, uint32_t a) {
    a &= 0xFFFF;
    if (a < 0x1000) return s->prog[a];
    if (a >= 0x8000 && a <= c25_ram_end(s)) return s->prog[a];
    if (a >= 0xFF00) return s->cnf ? s->prog[a] : 0;
    return 0;
}

void c25_prog_write(c25_state* s, uint32_t a, uint16_t v) {
    a &= 0xFFFF;
    // Every program write is an effect, stored or not (and so is the line a
    // log level asks for): a waiting acknowledge counts writes as load
    // progress, so a loop of them is never skipped.
    s->prog_writes++;
    s->ff_effect = 1;
    if (s->id == C25_SLAVE && a < 0x8004 && c25_log_level() > 2)
        std::fprintf(stderr, "[PW] slave prog %04X = %04X at pc %04X\n", unsigned(a), unsigned(v), unsigned(s->cur_pc));
    if (a >= 0x8000 && a <= c25_ram_end(s)) {
        if (s->prog[a] != v) {
            s->prog[a] = v;
            c25_world_changed();
        }
        return;
    }
    // The mirror of the data-side block: writable here only while cnf is set, and stored to both
    // copies.
    if (a >= 0xFF00 && s->cnf) {
        if (s->prog[a] != v || s->data[a - 0xFD00] != v) {
            s->prog[a] = v;
            s->data[a - 0xFD00] = v;
            c25_world_changed();
        }
    }
}

// Only reads that alter device state raise the epoch, so polling a port with nothing to give can
// still be recognised as a repeating loop.
uint16_t c25_port_in(c25_state* s, int port) {
    port &= 15;
    s->ff_port = 1;
    bool changed = false;
    uint16_t r = 0;
    if (s->id == C25_MASTER) {
        switch (port) {
        case 0: {
            // One entry takes two reads: for 0x123456 port 0 returns 0x3456, then port 1 returns
            // 0x0012 once and 0x8000 after that. The address advances on port 0 alone.
            uint32_t e = idc_point(idc.point_addr);
            idc.point_latch = e;
            idc.point_pending = 1;
            idc.point_addr++;
            r = uint16_t(e);
            changed = true;
            break;
        }
        case 1:
            if (idc.point_pending) {
                idc.point_pending = 0;
                r = uint16_t((idc.point_latch >> 16) & 0xFF);
                changed = true;
            } else {
                r = 0x8000;
            }
            break;
        case 8: case 11: r = 1; break;
        default: r = 0; break;
        }
    } else {
        switch (port) {
        case 0:
            r = idc_fifo_take(&changed);
            if (c25_log_level() > 1) {
                // At this log level even an empty read prints a line, so the loop around it must
                // be stepped.
                s->ff_effect = 1;
                if (changed)
                    std::fprintf(stderr, "[IDC] slave read %04X at %04X\n", unsigned(r), unsigned(s->cur_pc));
                else
                    std::fprintf(stderr, "[IDC] slave read EMPTY at %04X\n", unsigned(s->cur_pc));
            }
            break;
        case 2: r = idc_grant_poll(&changed); break;
        case 15: r = 1; break;
        default: r = 0; break;
        }
    }
    if (changed) c25_world_changed();
    return r;
}

void c25_port_out(c25_state* s, int port, uint16_t v) {
    port &= 15;
    // Raised for every output, even a repeated value, because the write itself can act on a
    // device.
    c25_world_changed();
    if (s->id == C25_MASTER) {
        switch (port) {
        case 2: idc_start(v); break;
        // The high half is written first: 0x0001 and then 0x2345 address entry 0x00012345.
        case 3: idc.point_addr = (idc.point_addr << 16) | v; break;
        case 8:
            // Only a 0 to 1 change of bit 0 signals completion; the program must write bit 0 as 0
            // before it can signal again.
            if ((v & 1) && !(idc.port8_last & 1)) idc.master_done = 1;
            idc.port8_last = v;
            break;
        case 11: idc_quad_edge(v); break;
        case 12: idc_quad_word(v); break;
        default: break;
        }
    } else if (port == 0) {
        idc_out_word(v);
    }
}
