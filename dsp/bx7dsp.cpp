// The board's DSP side: loader, hold line, frame acknowledge, scheduler with
// the fast-forward of idle and count-down loops, and the master's DSP windows.
#include "dsp/bx7dsp.h"

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <numeric>
#include <type_traits>

#include "board/board.h"
#include "dsp/idc.h"
#include "translated/dsp/c25_decode.h"

namespace {

// The registers a loop round must leave as it found them. Laid out without
// padding (the two spare words are kept 0), so that two are compared word by
// word and a snapshot needs no clearing first.
struct c25_regs {
    int64_t p;
    int32_t acc;
    int32_t arp, arb, dp, pm, sxm, ovm, intm, c, tc, cnf, ov, idle, cdepth, latch;
    uint32_t rptc;
    uint16_t pc, pfc;
    int16_t treg;
    uint16_t ifr, prd, imr;
    uint16_t ar[8], stack[8], cstack[8];
    uint16_t spare[2];
};
static_assert(std::has_unique_object_representations_v<c25_regs> && sizeof(c25_regs) % 8 == 0,
              "c25_regs has padding");

bool bx7dsp_regs_equal(const c25_regs& a, const c25_regs& b) {
    uint64_t diff = 0;
    for (size_t i = 0; i < sizeof a; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, reinterpret_cast<const char*>(&a) + i, 8);
        std::memcpy(&y, reinterpret_cast<const char*>(&b) + i, 8);
        diff |= x ^ y;
    }
    return diff == 0;
}

// The longest loop round, in steps, that the fast-forward watches.
constexpr int FF_ROUND_MAX = 8;

// Control-group codes of the external flag instructions (RXF, SXF): they
// change no register.
constexpr uint8_t CTRL_RXF = 0x0C, CTRL_SXF = 0x0D;

// Count-down loops: a round that changes only ACC, by the same step every
// round, through instructions whose effect and path depend on ACC only
// through its side of zero.
struct bx7dsp_count {
    // The round being watched: each step's instruction address and ACC after it.
    uint16_t pc[FF_ROUND_MAX];
    int32_t acc[FF_ROUND_MAX];
    // The first of two rounds, kept while the second is watched: its start,
    // its steps, and ACC after each step less ACC at its start.
    bool first_kept;
    uint16_t start;
    int32_t len;
    uint16_t first_pc[FF_ROUND_MAX];
    int64_t first_part[FF_ROUND_MAX];
    // The spin found is a count-down (only while ff_spin): the registers at
    // a round start but ACC, ACC's step a round, the lowest and highest
    // offset from ACC's round-start value that ACC takes in a round (0
    // among them), and ACC's side of zero in the rounds seen.
    bool found;
    c25_regs snap;
    int64_t acc_step, low_offset, high_offset;
    bool below_zero;
};

// After a failed watch no loop of that DSP is watched for a number of its
// instructions that doubles with each failure in a row (FF_WAIT_FIRST,
// twice that, ... up to BX7DSP_FF_WAIT_MAX), as trace compilers count a
// loop's heat before they record it: loops that never qualify pay for a
// watch once in a while only, and a loop that comes to qualify is watched
// again soon. Watching changes nothing the DSPs see; the wait only delays
// the skip that a watch would find.
constexpr uint64_t FF_WAIT_FIRST = 16;
constexpr int32_t FF_FAILS_MAX = 7;
static_assert((FF_WAIT_FIRST << FF_FAILS_MAX) == BX7DSP_FF_WAIT_MAX);

// What the last step of a round of the spin found leaves besides the
// registers, kept when the spin is found: a skip leaves it too, as the
// stepped rounds would (the instruction address that an error line from
// the 68000's side names, the slave's empty port-2 poll that the frame
// acknowledge looks at).
struct bx7dsp_round_end {
    uint16_t cur_pc;
    int32_t empty_poll;
};

struct bx7dsp_t {
    bool loaded;          // the DSP ROM was loaded
    bool held = true;     // hold line
    bool stopped;         // an error stopped both DSPs for the rest of the run
    bool ack_armed;       // the next frame ack ends the DSP frame
    bool ack_pending;     // that ack came and waits for the slave to take its boot stream
    uint64_t hold_steps;  // slave steps of that wait since the slave last took a word or wrote a counted program word
    uint64_t hold_writes; // program writes of that wait since the slave last took a word
    bool ff = true;       // fast-forward on
    bool point_noted;
    double carry;         // fraction of a step carried between slices
    uint64_t skipped;
    uint64_t clock;       // steps since the transfer's and output's allowance was renewed
    c25_regs snap[2];
    bx7dsp_count cd[2];
    bx7dsp_round_end end[2];
    void (*prev_sub_reset)();
    void (*prev_sub_hold)();
};
bx7dsp_t bx;

void bx7dsp_snapshot(const c25_state* s, c25_regs* r) {
    r->spare[0] = r->spare[1] = 0;
    r->pc = s->pc;
    r->pfc = s->pfc;
    r->treg = s->treg;
    r->acc = s->acc;
    r->p = s->p;
    std::memcpy(r->ar, s->ar, sizeof r->ar);
    r->arp = s->arp;
    r->arb = s->arb;
    r->dp = s->dp;
    r->pm = s->pm;
    r->sxm = s->sxm;
    r->ovm = s->ovm;
    r->intm = s->intm;
    r->c = s->c;
    r->tc = s->tc;
    r->cnf = s->cnf;
    r->ov = s->ov;
    r->idle = s->idle;
    std::memcpy(r->stack, s->stack, sizeof r->stack);
    std::memcpy(r->cstack, s->cstack, sizeof r->cstack);
    r->cdepth = s->cdepth;
    r->rptc = s->rptc;
    r->ifr = s->ifr;
    r->prd = s->prd;
    r->imr = s->imr;
    r->latch = s->tint_latch;
}

bool bx7dsp_same(const c25_state* s) {
    c25_regs now;
    bx7dsp_snapshot(s, &now);
    return bx7dsp_regs_equal(now, bx.snap[s->id & 1]);
}

// The registers equal those of a round start of the count-down found, ACC aside.
bool bx7dsp_count_same(const c25_state* s) {
    const bx7dsp_count& cd = bx.cd[s->id & 1];
    c25_regs now;
    bx7dsp_snapshot(s, &now);
    now.acc = cd.snap.acc;
    return bx7dsp_regs_equal(now, cd.snap);
}

// The loop watched came back to its start and spins: whole rounds of len
// steps may be skipped from here while the world stays as it is.
void bx7dsp_spin_found(c25_state* s, int32_t len) {
    s->ff_spin = 1;
    s->ff_len = len;
    s->ff_spin_epoch = c25_epoch;
    bx.end[s->id & 1] = {s->cur_pc, idc.empty_poll};
}

// Instructions a count-down round may hold: each changes ACC by a constant
// (a short or long constant, or a data word that no instruction of the
// round writes), branches on ACC against 0, or does nothing to the
// registers (NOP, the external flag). With ACC on one side of zero and away
// from the 32-bit limits, each acts the same in every round: the same path,
// the same step, no overflow, and a carry that the side and the operand
// alone decide (an addition of a value v >= 0 leaves C 0, of v < 0 C 1; a
// subtraction of v >= 0 leaves C 1, of v < 0 C 0).
bool bx7dsp_count_insn(const c25_state* s, uint16_t pc) {
    c25_insn in;
    if (!c25_decode(s->prog[pc], s->prog[uint16_t(pc + 1)], &in)) return false;
    switch (in.kind) {
    case C25K_ADDK: case C25K_SUBK: case C25K_ADLK: case C25K_SBLK:
    case C25K_ADD: case C25K_SUB: case C25K_ADDS: case C25K_SUBS:
    case C25K_NOP:
    case C25K_B: case C25K_BZ: case C25K_BNZ: case C25K_BLZ: case C25K_BLEZ: case C25K_BGZ: case C25K_BGEZ:
        return true;
    case C25K_CTRL: return in.field == CTRL_RXF || in.field == CTRL_SXF;
    default: return false;
    }
}

// A round has come back to the loop start without effect, world change or
// an identical snapshot: whether it is a count-down round. The first such
// round is kept and the watch goes on for a second; when that one took the
// same steps with the same ACC changes the count-down spin is found.
// Returns true while the watch goes on.
bool bx7dsp_count_round(c25_state* s) {
    bx7dsp_count& cd = bx.cd[s->id & 1];
    const c25_regs& start = bx.snap[s->id & 1];
    const int n = s->ff_steps;
    bool ok = !s->ff_port && (s->program == c25prog_master || s->program == c25prog_slave) && s->acc != start.acc &&
              n >= 1 && n <= FF_ROUND_MAX;
    if (ok) {
        c25_regs now;
        bx7dsp_snapshot(s, &now);
        now.acc = start.acc;
        ok = bx7dsp_regs_equal(now, start);
    }
    // Every value ACC takes in the round strictly on the side of its start value.
    int64_t part[FF_ROUND_MAX];
    const int64_t a0 = start.acc;
    for (int i = 0; ok && i < n; i++) {
        part[i] = int64_t(cd.acc[i]) - a0;
        ok = a0 != 0 && cd.acc[i] != 0 && (cd.acc[i] < 0) == (a0 < 0) && bx7dsp_count_insn(s, cd.pc[i]);
    }
    if (!ok) {
        cd.first_kept = false;
        return false;
    }
    if (!cd.first_kept || cd.start != s->ff_start || cd.len != n) {
        cd.first_kept = true;
        cd.start = s->ff_start;
        cd.len = n;
        std::memcpy(cd.first_pc, cd.pc, sizeof cd.first_pc);
        std::memcpy(cd.first_part, part, sizeof cd.first_part);
        // Watch the next round from here.
        s->ff_watch = 1;
        s->ff_steps = 0;
        s->ff_epoch = c25_epoch;
        s->ff_effect = 0;
        s->ff_port = 0;
        bx7dsp_snapshot(s, &bx.snap[s->id & 1]);
        return true;
    }
    for (int i = 0; i < n; i++)
        if (cd.first_pc[i] != cd.pc[i] || cd.first_part[i] != part[i]) {
            cd.first_kept = false;
            return false;
        }
    cd.first_kept = false;
    cd.found = true;
    cd.snap = start;
    cd.acc_step = part[n - 1];
    cd.low_offset = cd.high_offset = 0;
    for (int i = 0; i < n; i++) {
        cd.low_offset = std::min(cd.low_offset, part[i]);
        cd.high_offset = std::max(cd.high_offset, part[i]);
    }
    cd.below_zero = a0 < 0;
    bx7dsp_spin_found(s, n);
    return false;
}

// Whole rounds of the count-down found that can be skipped from the loop
// start with the current ACC: every value ACC would take in them (and ACC
// after the last) stays strictly on the side of the rounds seen and inside
// the 32-bit range, so that the rounds that end the loop are stepped.
uint64_t bx7dsp_count_rounds(const c25_state* s) {
    const bx7dsp_count& cd = bx.cd[s->id & 1];
    const int64_t a = s->acc;
    const int64_t lb = cd.below_zero ? INT32_MIN : 1, ub = cd.below_zero ? -1 : INT32_MAX;
    if (a + cd.low_offset < lb || a + cd.high_offset > ub) return 0;
    const int64_t more = cd.acc_step < 0 ? (a + cd.low_offset - lb) / -cd.acc_step
                                         : (ub - a - cd.high_offset) / cd.acc_step;
    return uint64_t(more) + 1;
}

// The watch of the loop at ff_start ended: with a spin found (found) or not.
void bx7dsp_watch_ended(c25_state* s, bool found) {
    if (found) {
        s->ff_fails = 0;
        s->ff_next = 0;
        return;
    }
    s->ff_next = s->insn_count + (FF_WAIT_FIRST << s->ff_fails);
    if (s->ff_fails < FF_FAILS_MAX) s->ff_fails++;
}

// A step taken while the loop is watched.
[[gnu::noinline]] void bx7dsp_watch_step(c25_state* s) {
    s->ff_steps++;
    if (s->ff_steps <= FF_ROUND_MAX) {
        bx.cd[s->id & 1].pc[s->ff_steps - 1] = s->cur_pc;
        bx.cd[s->id & 1].acc[s->ff_steps - 1] = s->acc;
    }
    if (s->ff_effect || c25_epoch != s->ff_epoch || s->idle) {
        s->ff_watch = 0;
        bx7dsp_watch_ended(s, false);
    } else if (s->pc == s->ff_start) {
        s->ff_watch = 0;
        if (bx7dsp_same(s)) {
            bx7dsp_spin_found(s, s->ff_steps);
            bx.cd[s->id & 1].found = false;
            bx7dsp_watch_ended(s, true);
        } else if (bx7dsp_count_round(s)) {
            return;
        } else {
            bx7dsp_watch_ended(s, s->ff_spin);
        }
    } else if (s->ff_steps >= FF_ROUND_MAX) {
        s->ff_watch = 0;
        bx7dsp_watch_ended(s, false);
    }
    s->ff_effect = 0;
}

// A branch back to pc, past the wait after a failed watch: the spin found
// goes on, or the loop from pc is watched.
[[gnu::noinline]] void bx7dsp_branch_back(c25_state* s) {
    if (s->ff_spin) {
        if (s->ff_start == s->pc && s->ff_spin_epoch == c25_epoch &&
            (!bx.cd[s->id & 1].found || bx7dsp_count_same(s)))
            return;
        s->ff_spin = 0;
    }
    bx.cd[s->id & 1].first_kept = false;
    s->ff_watch = 1;
    s->ff_start = s->pc;
    s->ff_steps = 0;
    s->ff_epoch = c25_epoch;
    s->ff_effect = 0;
    s->ff_port = 0;
    bx7dsp_snapshot(s, &bx.snap[s->id & 1]);
}

// One step; with Watch, the loop watch of the fast-forward: a branch back
// over a short distance past the wait goes to bx7dsp_branch_back. The step
// itself stays small: the watch and its start are out of line. (A spin found
// leaves no wait: once the world changed, each branch back checks whether it
// goes on.)
template <bool Watch>
[[gnu::always_inline]] inline int bx7dsp_step(c25_state* s) {
    const int r = c25_step(s);
    if (!Watch || !r) return r;
    if (s->ff_watch) [[unlikely]]
        bx7dsp_watch_step(s);
    else if (unsigned(s->cur_pc - s->pc) < 64u && s->insn_count >= s->ff_next && !s->idle)
        bx7dsp_branch_back(s);
    return 1;
}

constexpr uint64_t FF_NO_LIMIT = ~uint64_t(0);

// Rounds the DSP may run without its watch (0: none, it is watched): while
// it waits after failed watches, the instructions left of the wait (no loop
// of it is watched in them); while a spin without a count-down holds (no
// world change since it was found), any number (FF_NO_LIMIT): from the same
// registers and the same world its rounds repeat exactly, and a skip checks
// again that the DSP stands at the loop start. A count-down is watched: it
// leaves its loop without a world change.
inline uint64_t bx7dsp_unwatched(const c25_state* s) {
    if (s->ff_next > s->insn_count) return s->ff_next - s->insn_count;
    if (s->ff_spin && !s->ff_watch && s->ff_spin_epoch == c25_epoch && !bx.cd[s->id & 1].found) return FF_NO_LIMIT;
    return 0;
}

// Steps until the timer next latches TINT (FF_NO_LIMIT when IMR bit 3 is clear).
uint64_t bx7dsp_timer_room(const c25_state* s) {
    if (!(s->imr & C25_TINT)) return FF_NO_LIMIT;
    return s->tim ? s->tim : 0x10000;
}

void bx7dsp_timer_advance(c25_state* s, uint64_t n) {
    while (n) {
        uint64_t k = s->tim ? s->tim : 0x10000;   // ticks until TIM reaches 0
        if (n < k) {
            s->tim = uint16_t(s->tim - n);
            return;
        }
        n -= k;
        s->tim = s->prd;
        if (s->imr & C25_TINT) {   // not reached inside a skip; kept for completeness
            s->tint_latch = 1;
            s->tint_count++;
            c25_epoch++;
        }
    }
}

// Whether the DSP only repeats itself until something outside changes:
// idle without a takeable interrupt, or at the start of a loop without effect
// (len: steps per round); or at the start of a count-down round with at
// least one whole round to skip (cap: steps of the rounds that can be
// skipped, FF_NO_LIMIT for the others).
bool bx7dsp_quiet(const c25_state* s, uint64_t* len, uint64_t* cap) {
    *cap = FF_NO_LIMIT;
    if (s->error_text[0]) return false;
    unsigned pend = (unsigned(s->ifr) | (s->tint_latch ? unsigned(C25_TINT) : 0u)) & s->imr & 0x3Fu;
    if (!s->intm && !s->rptc && pend) return false;
    if (s->idle) {
        *len = 1;
        return true;
    }
    if (s->ff_spin && !s->ff_watch && s->ff_spin_epoch == c25_epoch && s->pc == s->ff_start && s->ff_len > 0) {
        *len = uint64_t(s->ff_len);
        if (!bx.cd[s->id & 1].found) return true;
        if (!bx7dsp_count_same(s)) return false;
        const uint64_t rounds = bx7dsp_count_rounds(s);
        if (!rounds) return false;
        *cap = rounds > FF_NO_LIMIT / *len ? FF_NO_LIMIT : rounds * *len;
        return true;
    }
    return false;
}

// Skips whole loop rounds of both DSPs while neither can change what the
// other sees; stops short of the next timer interrupt latch.
int bx7dsp_try_skip(int left) {
    uint64_t lm, ls, cm, cs;
    if (!bx7dsp_quiet(&c25_master, &lm, &cm) || !bx7dsp_quiet(&c25_slave, &ls, &cs)) return 0;
    uint64_t len = std::lcm(lm, ls);
    uint64_t lim = std::min({uint64_t(left), cm, cs});
    uint64_t room = std::min(bx7dsp_timer_room(&c25_master), bx7dsp_timer_room(&c25_slave));
    if (room != FF_NO_LIMIT && room - 1 < lim) lim = room - 1;
    uint64_t skip = lim / len * len;
    if (!skip) return 0;
    c25_state* both[2] = {&c25_master, &c25_slave};
    for (c25_state* s : both) {
        bx7dsp_timer_advance(s, skip);
        if (s->idle) continue;
        s->insn_count += skip;
        s->cur_pc = bx.end[s->id & 1].cur_pc;
        // Each skipped count-down round adds its step to ACC (kept in range by the cap).
        if (bx.cd[s->id & 1].found)
            s->acc = int32_t(int64_t(s->acc) + int64_t(skip / uint64_t(s->ff_len)) * bx.cd[s->id & 1].acc_step);
    }
    // The scheduler clears the flag before each slave step; an idle step polls nothing.
    idc.empty_poll = c25_slave.idle ? 0 : bx.end[1].empty_poll;
    bx.skipped += 2 * skip;
    return int(skip);
}

void bx7dsp_restart_slave() {
    idc.slave_restart = 0;
    idc.empty_poll = 0;
    c25_start(&c25_slave);
}

// Whether the slave has taken all it was sent: nothing left in the FIFO,
// and the slave idle (its load is over) or polling port 2 with nothing to
// take. Between the last read of a block and its program write the FIFO is
// already empty while the slave is neither. A slave that no longer runs
// takes nothing more.
bool bx7dsp_slave_settled() {
    if (!bx.loaded || bx.stopped) return true;
    return idc.fifo_count == 0 && (c25_slave.idle || idc.empty_poll);
}

// Why the slave will not finish its load, or null while it still may. The
// master sends nothing until the INT0 of the frame end that the waiting
// acknowledge brings, so what the FIFO holds now is all the slave gets: an
// idling slave takes none of it (nothing interrupts the slave), and a slave
// that neither takes a word, nor writes program memory, nor settles for
// BX7DSP_HOLD_STEPS steps is stuck, whether words wait (a failure loop, a
// block wait that can never match) or none is left (a slave that runs on
// instead of idling or polling port 2). Program writes count only up to
// BX7DSP_HOLD_WRITES since the last word taken, so a slave that rewrites
// program memory for ever is stuck too. The acknowledge comes only after the
// whole stream was sent, past the master's header delay that covers the
// slave's self-test; a loading slave takes a waiting word at least once per
// block wait, writes its blocks or copies its image a word every few steps,
// and idles a few steps after its last program write.
const char* bx7dsp_slave_stuck() {
    if (c25_slave.idle) return "idles";
    if (bx.hold_steps < BX7DSP_HOLD_STEPS) return nullptr;
    return idc.fifo_count ? "takes none of the words waiting" : "runs on without idling or polling port 2";
}

// Slave steps that surely pass before the waiting acknowledge is decided,
// while neither DSP changes what the other sees (as during a skip): none for
// an idling slave (its next step decides) or for a loop that reads a port
// with the FIFO empty (its next port-2 poll settles it); otherwise the steps
// left before the bound. A skip never goes past them, so the wait ends at the
// same step with the fast-forward on or off.
uint64_t bx7dsp_hold_room() {
    if (c25_slave.idle || (idc.fifo_count == 0 && c25_slave.ff_port)) return 0;
    return BX7DSP_HOLD_STEPS - 1 - bx.hold_steps;
}

// The first frame acknowledge after a reset, carried out: the DSP frame
// ends and the slave restarts (the caller restarts it after its step).
void bx7dsp_ack_now() {
    bx.ack_pending = false;
    idc_frame_end();
}

// After each slave step while the acknowledge waits (fifo_before, writes_before:
// the FIFO's words and the slave's program writes before the step): carried
// out once the slave has taken all, or once it will not finish its load, then
// with a line that says so. A skip of the fast-forward writes nothing (a
// program write is an effect), so its steps only count.
void bx7dsp_hold_step(uint32_t fifo_before, uint64_t writes_before) {
    if (bx7dsp_slave_settled()) {
        bx7dsp_ack_now();
        return;
    }
    const uint64_t wrote = c25_slave.prog_writes - writes_before;
    if (idc.fifo_count < fifo_before) {
        bx.hold_steps = 0;
        bx.hold_writes = 0;
    } else if (wrote && bx.hold_writes < BX7DSP_HOLD_WRITES) {
        bx.hold_steps = 0;
        bx.hold_writes += wrote;
    } else {
        bx.hold_steps++;
    }
    const char* why = bx7dsp_slave_stuck();
    if (!why) return;
    char left[64] = "no word left in the FIFO";
    if (idc.fifo_count)
        std::snprintf(left, sizeof left, "%u word%s of its boot stream left in the FIFO", unsigned(idc.fifo_count),
                      idc.fifo_count == 1 ? "" : "s");
    std::fprintf(stderr,
                 "[BX7DSP] slave DSP at %04X %s: %s; its load cannot end, the first frame acknowledge is carried "
                 "out\n",
                 unsigned(c25_slave.cur_pc), why, left);
    bx7dsp_ack_now();
}

bool bx7dsp_fail(const c25_state* s) {
    bx.stopped = true;
    std::fprintf(stderr, "[BX7DSP] %s DSP at %04X: %s\n", s->id == C25_MASTER ? "master" : "slave",
                 unsigned(s->cur_pc), s->error_text);
    return false;
}

void dsp_sub_reset() {
    if (bx.prev_sub_reset) bx.prev_sub_reset();
    dsp_set_reset(false);
}

void dsp_sub_hold() {
    if (bx.prev_sub_hold) bx.prev_sub_hold();
    dsp_set_reset(true);
}

void dsp_slice_hook(int slice) { bx7dsp_slice(slice); }

void dsp_ack_hook() { dsp_frame_ack(); }

}  // namespace

// ---- loader ---------------------------------------------------------------------

void bx7dsp_set_programs(c25_program_fn master, c25_program_fn slave) {
    c25_master.program = master;
    c25_slave.program = slave;
    c25_epoch++;   // what every instruction does may change
}

bool bx7dsp_load_images(const uint8_t* dsp_rom, uint32_t dsp_size, const uint8_t* point_rom, uint32_t point_size) {
    c25_state* both[2] = {&c25_master, &c25_slave};
    for (int i = 0; i < 2; i++) {
        c25_state* s = both[i];
        std::memset(s->prog, 0, sizeof s->prog);
        std::memset(s->data, 0, sizeof s->data);
        s->id = i;
        s->tint_count = 0;
        s->operand_copy = nullptr;
        if (dsp_rom && dsp_size >= 8192)
            for (int w = 0; w < 4096; w++) s->prog[w] = uint16_t((dsp_rom[2 * w] << 8) | dsp_rom[2 * w + 1]);
        c25_start(s);
    }
    bx7dsp_set_programs(c25prog_master, c25prog_slave);
    idc_point_load(point_rom, point_size);
    idc_reset();
    idc.words_put = idc.frame_ends = idc.quads = idc.dropped = 0;
    idc_allowance();
    bx.clock = 0;
    bx.loaded = dsp_rom && dsp_size >= 8192;
    bx.held = true;
    bx.stopped = false;
    bx.ack_armed = false;
    bx.ack_pending = false;
    bx.hold_steps = 0;
    bx.hold_writes = 0;
    bx.point_noted = false;
    bx.carry = 0;
    bx.skipped = 0;
    std::memset(bx.cd, 0, sizeof bx.cd);
    return bx.loaded;
}

bool bx7dsp_load() {
    uint32_t dsp_size = 0, point_size = 0;
    const uint8_t* dsp = board_opt_rom("dsp", &dsp_size);
    const uint8_t* point = board_opt_rom("point", &point_size);
    return bx7dsp_load_images(dsp, dsp_size, point, point_size);
}

void bx7dsp_note_no_point_rom() {
    if (bx.point_noted) return;
    bx.point_noted = true;
    std::fprintf(stderr, "[BX7DSP] no point ROM: object blocks expand to nothing\n");
}

void dsp_install_hooks() {
    board_hooks.dsp_read = dsp_window_read;
    board_hooks.dsp_write = dsp_window_write;
    board_hooks.dsp_frame_ack = dsp_ack_hook;
    board_hooks.dsp_step = dsp_slice_hook;
    if (board_hooks.sub_reset != dsp_sub_reset) {
        bx.prev_sub_reset = board_hooks.sub_reset;
        board_hooks.sub_reset = dsp_sub_reset;
    }
    if (board_hooks.sub_hold != dsp_sub_hold) {
        bx.prev_sub_hold = board_hooks.sub_hold;
        board_hooks.sub_hold = dsp_sub_hold;
    }
}

void dsp_init() {
    dsp_install_hooks();
    bx7dsp_load();
}

// ---- hold line and frame acknowledge ------------------------------------------

void dsp_set_reset(bool held) {
    if (held) {
        idc_reset();
        bx.held = true;
        bx.ack_armed = false;
        bx.ack_pending = false;
        return;
    }
    if (!bx.held) return;
    bx.held = false;
    // The end of a DSP frame that a reset brings: the picture's hook runs,
    // then both DSPs start from address 0. The INT0 that the frame end
    // raises is cleared by the reset: taken at once it would enter the
    // uploaded program's vector before any program has been uploaded.
    idc_frame_end();
    c25_start(&c25_master);
    c25_start(&c25_slave);
    idc.slave_restart = 0;
    bx.ack_armed = true;
}

bool dsp_held() { return bx.held; }

bool dsp_frames_running() { return !bx.held && !bx.ack_armed && !bx.ack_pending && bx.loaded; }

void dsp_frame_ack() {
    if (bx.held || !bx.ack_armed) return;
    bx.ack_armed = false;
    if (!bx7dsp_slave_settled()) {
        // The slave is still taking its boot stream; a restart now would
        // leave it with part of its program. The master sends nothing more
        // until the INT0 of this frame end, so waiting is safe; the wait ends
        // at the latest when the slave can take nothing more.
        bx.ack_pending = true;
        bx.hold_steps = 0;
        bx.hold_writes = 0;
        return;
    }
    bx7dsp_ack_now();
    bx7dsp_restart_slave();
}

// ---- scheduler --------------------------------------------------------------------

double bx7dsp_steps_per_slice() {
    int slices = board_slices < 1 ? 1 : board_slices;
    return 10000000.0 / 59.906 / slices;
}

// The DSP time of one emulated frame, in steps of each DSP.
constexpr uint64_t BX7DSP_FRAME_STEPS = uint64_t(10000000.0 / 59.906);

// Steps pass on the DSP clock: once per frame's worth the transfer and the
// output records get a new allowance (so host work per frame stays bounded
// whatever the programs do, and however the board slices the frame).
static inline void bx7dsp_clock(uint64_t steps) {
    bx.clock += steps;
    if (bx.clock >= BX7DSP_FRAME_STEPS) {
        bx.clock %= BX7DSP_FRAME_STEPS;
        idc_allowance();
    }
}

// One step of each DSP, master first, with the loop watch for those that
// watch (WatchM, WatchS); false when a DSP stopped.
template <bool WatchM, bool WatchS>
[[gnu::always_inline]] inline bool bx7dsp_round() {
    if (!bx7dsp_step<WatchM>(&c25_master)) return bx7dsp_fail(&c25_master);
    if (idc.slave_restart) bx7dsp_restart_slave();
    idc.empty_poll = 0;
    const uint32_t fifo_before = idc.fifo_count;
    const uint64_t writes_before = c25_slave.prog_writes;
    if (!bx7dsp_step<WatchS>(&c25_slave)) return bx7dsp_fail(&c25_slave);
    if (bx.ack_pending) bx7dsp_hold_step(fifo_before, writes_before);
    if (idc.slave_restart) bx7dsp_restart_slave();
    bx7dsp_clock(1);
    return true;
}

// Whether both DSPs may only repeat themselves, so that a skip is worth a try.
inline bool bx7dsp_skip_may_help() {
    return (c25_master.idle || c25_master.ff_spin) && (c25_slave.idle || c25_slave.ff_spin);
}

// Up to k rounds of the fast-forward with one DSP unwatched and the other
// watched: they stop early once the watched one may run unwatched too, or a
// skip may help. -1: a DSP stopped.
template <bool WatchM, bool WatchS>
int bx7dsp_rounds_one_watched(int k) {
    const c25_state* watched = WatchM ? &c25_master : &c25_slave;
    int done = 0;
    while (done < k) {
        if (!bx7dsp_round<WatchM, WatchS>()) return -1;
        done++;
        if (bx7dsp_unwatched(watched) || bx7dsp_skip_may_help()) break;
    }
    return done;
}

// Rounds with the fast-forward on: a skip where both DSPs may only repeat
// themselves; then as many rounds as the DSPs may run unwatched, each DSP
// that may not watched; with both spinning (a skip that could not be made),
// one round with both watched. A wait ends within its rounds (a round is at
// least one instruction of each DSP that is not idle), so every loop is
// watched as soon as it would be step by step; only a skip that a DSP's
// IDLE, a slave restart or a world change inside the rounds allows comes at
// their end, at most BX7DSP_FF_WAIT_MAX steps late.
bool bx7dsp_run_ff(int n) {
    while (n > 0) {
        if (n > 1 && bx7dsp_skip_may_help()) {
            // While the acknowledge waits, a skip takes no word either: it
            // counts towards the wait and never passes the step that decides it.
            int room = n;
            if (bx.ack_pending) room = int(std::min<uint64_t>(uint64_t(n), bx7dsp_hold_room()));
            int skip = bx7dsp_try_skip(room);
            if (bx.ack_pending) bx.hold_steps += uint64_t(skip);
            bx7dsp_clock(uint64_t(skip));
            n -= skip;
            if (n <= 0) break;
        }
        const uint64_t um = bx7dsp_unwatched(&c25_master), us = bx7dsp_unwatched(&c25_slave);
        int done;
        if (um && us && (um != FF_NO_LIMIT || us != FF_NO_LIMIT)) {
            done = int(std::min({uint64_t(n), um, us}));
            for (int i = 0; i < done; i++)
                if (!bx7dsp_round<false, false>()) return false;
        } else if (um && !us) {
            done = bx7dsp_rounds_one_watched<false, true>(int(std::min(uint64_t(n), um)));
        } else if (us && !um) {
            done = bx7dsp_rounds_one_watched<true, false>(int(std::min(uint64_t(n), us)));
        } else {
            done = bx7dsp_round<true, true>() ? 1 : -1;
        }
        if (done < 0) return false;
        n -= done;
    }
    return true;
}

bool bx7dsp_run(int n) {
    if (bx.stopped) return false;
    if (bx.ff) return bx7dsp_run_ff(n);
    for (; n > 0; n--)
        if (!bx7dsp_round<false, false>()) return false;
    return true;
}

void bx7dsp_slice(int) {
    if (bx.held || bx.stopped || !bx.loaded) return;
    bx.carry += bx7dsp_steps_per_slice();
    int n = int(bx.carry);
    bx.carry -= n;
    bx7dsp_run(n);
}

bool bx7dsp_stopped() { return bx.stopped; }
void bx7dsp_set_fast_forward(bool on) {
    bx.ff = on;
    c25_master.ff_watch = c25_master.ff_spin = 0;
    c25_slave.ff_watch = c25_slave.ff_spin = 0;
    c25_master.ff_fails = c25_slave.ff_fails = 0;
    c25_master.ff_next = c25_slave.ff_next = 0;
    std::memset(bx.cd, 0, sizeof bx.cd);
}
uint64_t bx7dsp_skipped() { return bx.skipped; }

// ---- the master's DSP windows ---------------------------------------------------------

bool dsp_window_read(uint32_t addr, int size, uint32_t* value) {
    addr &= 0xFFFFFF;
    if (addr >= 0x200000 && addr <= 0x20FFFF) {
        uint16_t w = board_mem.dspram[(addr >> 1) & 0x7FFF];
        *value = size == 2 ? w : (addr & 1) ? (w & 0xFFu) : uint32_t(w >> 8);
        return true;
    }
    // The control, polygon-table and bank ports are write-only: they read 0.
    *value = 0;
    return true;
}

bool dsp_window_write(uint32_t addr, int size, uint32_t value) {
    addr &= 0xFFFFFF;
    uint16_t lanes, v;
    if (size == 2) {
        lanes = 0xFFFF;
        v = uint16_t(value);
    } else if (addr & 1) {
        lanes = 0x00FF;
        v = uint16_t(value & 0xFF);
    } else {
        lanes = 0xFF00;
        v = uint16_t((value & 0xFF) << 8);
    }
    switch (addr >> 16) {
    case 0x20: {
        uint32_t off = (addr >> 1) & 0x7FFF;
        uint16_t& w = board_mem.dspram[off];
        w = uint16_t((w & ~lanes) | (v & lanes));
        c25_epoch++;
        idc_shared_written(off);
        return true;
    }
    case 0x40: idc_ctrl_write(v, lanes); return true;
    case 0x44:
        if (lanes & 0x00FF) idc_polytab_byte(uint8_t(v));
        return true;
    case 0x48: idc_bank_write((addr >> 1) & 0x3FF, v, lanes); return true;
    default: return false;
    }
}
