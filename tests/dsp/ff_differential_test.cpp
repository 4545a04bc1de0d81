// The fast-forward over generated programs of both DSPs: count-downs and
// count-ups, counters in data memory, BANZ loops, nested loops, loops
// entered in their middle, port-0 and port-2 polls with FIFO words arriving
// at random steps, IDLE with timer and frame interrupts, program writes in
// and outside program RAM, transfers, the shared RAM and the 68000's writes
// to it, output records, the wide clip, frame acknowledges and holds at
// random steps (some a few steps after a loop is entered, while the
// fast-forward watches it), log levels 0-3. Each scenario runs four ways: the
// fast-forward off, on, on with the runs cut again at random lengths, and on
// with the fast-forward switched on and off at random; after every stretch
// of steps the three runs with it must hold what the run without it holds
// (registers, flags, counters, memories, FIFO, transfer and frame state),
// and in the end the same frame ends at the same steps and the same
// standard error.
//
// KS_FF_SCENARIOS sets the number of scenarios, KS_FF_SEED the first seed
// (scenario i takes seed + i); a failing scenario prints its seed, so that
// KS_FF_SEED=<seed> KS_FF_SCENARIOS=1 runs it alone.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/dsp/core_fixture.h"
#include "tests/dsp/prog_fixture.h"

namespace ff_differential_test {

using namespace c25asm;

namespace {

constexpr int M = C25_PROG_MASTER, S = C25_PROG_SLAVE;

// splitmix64: the same numbers from a seed on every platform.
struct Rng {
    uint64_t x;
    uint64_t next() {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }
    bool chance(int percent) { return int(next() % 100) < percent; }
};

// Data words of the programs (page 0, block B2).
enum : uint8_t {
    D_POLL = 0x60,   // port-2 poll result
    D_WORD = 0x61,   // word taken from port 0
    D_STEP = 0x62,   // a count-down's step in data memory
    D_SRC = 0x63,    // transfer source
    D_OUT = 0x64,    // output word
    D_COUNT = 0x65,  // counter in data memory
    D_PORT8 = 0x66,  // done-edge value
    D_PW = 0x67,     // program-write value
    D_IRQ = 0x7D,    // interrupts taken
    D_SAVE = 0x7F,   // ACC's low word while a handler runs
};

// Handlers, the code of the stretches and where they go.
constexpr uint16_t TINT_HANDLER = 0x0020, INT0_HANDLER = 0x0030, CODE = 0x0040, CODE_END = 0x02F0;
constexpr uint16_t WIDE_CODE = 0x85BC;   // the master's hooked SACL at 0x85BF
// A branch back to CODE from here is too far to be taken for a loop's.
constexpr uint16_t FAR = 0x0300;
// Shared RAM: direct transfer blocks, a chain of objects and links, words
// the master waits for.
constexpr uint16_t SH_DIRECT = 0x0100, SH_CHAIN = 0x0200, SH_WAIT = 0x0300;

// A program being written: an image from CODE and the wide code (master).
struct Prog {
    image im;
    image wide;
    // A forward branch: its address word is set by land().
    size_t fwd(const ins& branch) {
        im << branch;
        return im.words.size() - 1;
    }
    void land(size_t at) { im.words[at] = im.here(); }
    Prog& operator<<(const ins& i) {
        im << i;
        return *this;
    }
};

// A count-down or count-up of k rounds at most, in the forms the fast-forward
// skips and some it only steps; entered right after a port read that
// changes nothing (the slave's empty port-2 poll among them) or not.
void countdown(Rng& r, Prog& p, bool master) {
    const int k = r.range(1, r.chance(50) ? 300 : 4000), step = r.range(1, 3);
    const bool up = r.chance(30), in_data = r.chance(20), middle = r.chance(25);
    if (in_data) p << LACK(step) << SACL(dir(D_STEP));
    p << LALK(k * step);
    if (up) p << NEG();
    if (r.chance(40)) p << IN(dir(D_POLL), master ? 8 : r.chance(80) ? 2 : 15);
    size_t entry = 0;
    if (middle) entry = p.fwd(B(0));
    const uint16_t top = p.im.here();
    for (int f = r.range(0, 2); f > 0; f--) p << (r.chance(50) ? NOP() : r.chance(50) ? SXF() : RXF());
    if (middle) p.land(entry);
    if (in_data) p << (up ? ADD(dir(D_STEP)) : SUB(dir(D_STEP)));
    else p << (up ? ADDK(step) : SUBK(step));
    if (r.chance(15)) p << NOP();
    if (up) p << (r.chance(50) ? BLZ(top) : BNZ(top));
    else p << (r.chance(50) ? BGZ(top) : step == 1 ? BNZ(top) : BGZ(top));
}

// A counter kept in data memory (written every round: always stepped).
void counter(Rng& r, Prog& p) {
    p << LACK(r.range(1, 200)) << SACL(dir(D_COUNT));
    const uint16_t top = p.im.here();
    p << LAC(dir(D_COUNT)) << SUBK(1) << SACL(dir(D_COUNT)) << BNZ(top);
}

// An AR counted down by BANZ, with an empty body or a count-down inside.
void banz(Rng& r, Prog& p) {
    const int ar = r.range(1, 3);
    p << LRLK(ar, r.range(0, 300)) << LARP(ar);
    const uint16_t top = p.im.here();
    if (r.chance(50)) {
        p << LALK(r.range(1, 300));
        const uint16_t inner = p.im.here();
        p << SUBK(1) << BNZ(inner);
    } else {
        for (int f = r.range(0, 2); f > 0; f--) p << NOP();
    }
    p << BANZ(top, IND_DEC);
}

// Timer: period, count and the interrupts enabled (TINT, and INT0 on the
// master, whose program alone has EINT; the slave takes an interrupt while
// INTM is 0, as after its start and each IDLE).
void timer(Rng& r, Prog& p, bool master) {
    p << LDPK(0) << LALK(r.range(100, 6000)) << SACL(dir(3));
    p << LALK(r.range(1, 6000)) << SACL(dir(2));
    const int imr = (r.chance(70) ? C25_TINT : 0) | (master && r.chance(80) ? C25_INT0 : 0);
    p << LALK(0xFFC0 | imr) << SACL(dir(4));
    if (master) p << EINT();
}

void idle(Prog& p) { p << IDLE(); }

// A program write: below 0x8004 (a line at log level 3 on the slave), in
// program RAM away from code, outside it, or to 0xFF00 (CNF 0: ignored).
void prog_write(Rng& r, Prog& p) {
    static const uint16_t where[] = {0x8001, 0x8003, 0x8F10, 0x9000, 0xC100, 0xFF05};
    p << LACK(r.range(0, 255)) << SACL(dir(D_PW)) << LALK(where[r.range(0, 5)]);
    if (r.chance(40)) {
        // A few writes in a loop.
        p << LRLK(4, r.range(1, 5)) << LARP(4);
        const uint16_t top = p.im.here();
        p << TBLW(dir(D_PW)) << BANZ(top, IND_DEC);
    } else {
        p << TBLW(dir(D_PW));
    }
}

// Master: a transfer of the direct blocks or of the chain (which may wait
// on a self-link for the 68000).
void transfer(Rng& r, Prog& p) {
    p << LALK(r.chance(50) ? SH_DIRECT : 0x8000 | SH_CHAIN) << SACL(dir(D_SRC)) << OUT(dir(D_SRC), 2);
}

// Master: the done edge on port 8.
void done_edge(Prog& p) {
    p << LACK(0) << SACL(dir(D_PORT8)) << OUT(dir(D_PORT8), 8);
    p << LACK(1) << SACL(dir(D_PORT8)) << OUT(dir(D_PORT8), 8);
}

// Master: waits for a shared word the 68000 writes, then clears it; or writes one.
void shared(Rng& r, Prog& p) {
    const int word = r.range(0, 3);
    p << LDPK((0x8000 + SH_WAIT) >> 7);
    if (r.chance(60)) {
        const uint16_t top = p.im.here();
        p << LAC(dir(word)) << BZ(top) << LACK(0) << SACL(dir(word));
    } else {
        p << LACK(r.range(0, 255)) << SACL(dir(word + 4));
    }
    p << LDPK(0);
}

// Master: the half-width word through the hooked instruction, called, or a
// spin on it for good.
void wide(Rng& r, Prog& p, bool forever) {
    if (!p.wide.words.empty()) return;
    p.wide.org = WIDE_CODE;
    p.wide << LDPK(0x108) << LACK(r.range(0, 255)) << NOP() << SACL(dir(0x15));   // 0x85BF
    if (forever) {
        p.wide << B(WIDE_CODE + 1);
        p << B(WIDE_CODE);
    } else {
        p.wide << LDPK(0) << RET();
        p << CALL(WIDE_CODE);
    }
}

// Slave: waits on port 2 for a word, then takes it.
void take_one(Prog& p) {
    const uint16_t top = p.im.here();
    p << IN(dir(D_POLL), 2) << LAC(dir(D_POLL)) << BZ(top) << IN(dir(D_WORD), 0);
}

// Slave: takes words until one reads 0 (as the empty FIFO does).
void take_all(Prog& p) {
    const uint16_t top = p.im.here();
    p << IN(dir(D_WORD), 0) << LAC(dir(D_WORD)) << BNZ(top);
}

// Slave: a port-2 wait whose round ends with the poll: entered in its
// middle by a branch back from below.
void poll_at_end(Prog& p) {
    const size_t entry = p.fwd(B(0));
    const uint16_t poll = p.im.here();
    p << IN(dir(D_POLL), 2);
    const uint16_t mid = p.im.here();
    p << LAC(dir(D_POLL));
    const size_t out = p.fwd(BNZ(0));
    p << B(poll);
    p.land(entry);
    p << B(mid);
    p.land(out);
}

// Slave: one output record of a direct quad (13 words).
void out_record(Rng& r, Prog& p) {
    p << LACK(13) << SACL(dir(D_OUT)) << OUT(dir(D_OUT), 0);
    p << LALK(0x8000 | r.range(0, 255)) << SACL(dir(D_OUT)) << OUT(dir(D_OUT), 0);
    p << LACK(r.range(0, 255)) << SACL(dir(D_OUT)) << RPTK(11) << OUT(dir(D_OUT), 0);
}

// An interrupt handler: counts itself in data memory, keeps ACC's low word.
void handler(Prog& p, bool master) {
    p << SACL(dir(D_SAVE)) << LAC(dir(D_IRQ)) << ADDK(1) << SACL(dir(D_IRQ)) << LAC(dir(D_SAVE));
    if (master) p << EINT();
    p << RET();
}

// One DSP's program: stretches from CODE and an end that goes round again
// or stays for good (idle, a spin, a port spin). A quiet program holds
// mostly loops without effect and waits, so that its loops are found again
// when entered again; some DSPs only idle (as the master does between
// frames), so that the other's loops are skipped.
void generate(Rng& r, int prog, Prog& p) {
    const bool master = prog == M, quiet = r.chance(40);
    p.im.org = CODE;
    if (r.chance(master ? 25 : 10)) {
        p << IDLE() << B(CODE);
        return;
    }
    if (r.chance(25)) timer(r, p, master);
    const int n = r.range(1, quiet ? 4 : 12);
    // Count-downs, BANZ loops, the slave's port-2 waits, the master's shared-RAM waits.
    static const int quiet_kinds[] = {0, 0, 0, 4, 10, 8};
    for (int i = 0; i < n && p.im.here() < CODE_END; i++) {
        switch (quiet ? quiet_kinds[r.range(0, master ? 4 : 5)] : r.range(0, 11)) {
        case 0: case 1: case 2: countdown(r, p, master); break;
        case 3: counter(r, p); break;
        case 4: banz(r, p); break;
        case 5: timer(r, p, master); break;
        case 6: idle(p); break;
        case 7: prog_write(r, p); break;
        case 8: if (master) transfer(r, p); else take_one(p); break;
        case 9: if (master) done_edge(p); else take_all(p); break;
        case 10: if (master) shared(r, p); else poll_at_end(p); break;
        case 11: if (master) wide(r, p, false); else out_record(r, p); break;
        }
    }
    switch (quiet ? 2 * r.range(0, 2) : r.range(0, 4)) {
    case 0: case 1: p << B(r.chance(50) ? CODE : FAR); break;
    case 2: p << IDLE() << B(uint16_t(p.im.here() - 1)); break;
    case 3: p << NOP() << B(uint16_t(p.im.here() - 1)); break;
    case 4:
        if (master) {
            wide(r, p, true);
            p << B(CODE);
        } else {
            // The port-0 spin: every word is taken as it comes.
            p << IN(dir(D_WORD), 0) << B(uint16_t(p.im.here() - 1));
        }
        break;
    }
}

// Both programs placed, translated and loaded (PC 0).
void build(const Prog& mp, const Prog& sp) {
    for (int prog : {M, S}) {
        const Prog& p = prog == M ? mp : sp;
        prog_fx::blank();
        prog_fx::place(0x0000, {B(CODE)});
        if (prog == M) prog_fx::place(0x0002, {B(INT0_HANDLER)});
        prog_fx::place(0x0018, {B(TINT_HANDLER)});
        Prog h;
        handler(h, prog == M);
        h.im.org = TINT_HANDLER;
        prog_fx::place(TINT_HANDLER, h.im);
        h.im.org = INT0_HANDLER;
        prog_fx::place(INT0_HANDLER, h.im);
        prog_fx::place(CODE, p.im);
        prog_fx::place(FAR, {B(CODE)});
        if (!p.wide.words.empty()) prog_fx::place(WIDE_CODE, p.wide);
        prog_fx::build(prog);
    }
}

// What the 68000 and the board do between two stretches of steps.
enum Event { E_NONE, E_ACK, E_HOLD, E_RELEASE, E_SHARED, E_FIFO, E_LOG, E_CLIP, E_EVENTS };
const char* const event_names[E_EVENTS] = {"none",       "acknowledge", "hold",     "release",
                                           "shared RAM", "FIFO words",  "log level", "wide clip"};

struct Stretch {
    Event event;
    uint32_t a, b;   // the event's values
    int steps;
    // When not 0: the stretch ends this many steps after the fast-forward
    // starts to watch a loop of the DSP `watched`, so that the next
    // stretch's event lands in the watch; steps is then the most it runs. A
    // first run with the fast-forward finds the count, and every run takes it.
    int after_loop;
    int watched;
};

struct Scenario {
    Prog master, slave;
    bool point;                     // with a point ROM
    std::vector<uint16_t> shared;   // SH_DIRECT.. and SH_CHAIN.. words
    std::vector<Stretch> stretches;
};

Scenario make(uint64_t seed) {
    Rng r{seed};
    Scenario sc;
    sc.point = r.chance(12);
    generate(r, M, sc.master);
    generate(r, S, sc.slave);
    // Direct blocks [n][n words] ended by 0xFFFF; the chain: its frame block
    // (a count and words), objects [W][n][n words] and links [0xFFFF][to],
    // ending on a self-link.
    for (int b = r.range(0, 3); b > 0; b--) {
        const int n = r.range(0, 4);
        sc.shared.push_back(uint16_t(n));
        for (int k = 0; k < n; k++) sc.shared.push_back(uint16_t(r.range(1, 0xFFFF)));
    }
    sc.shared.push_back(0xFFFF);
    sc.shared.resize(SH_CHAIN - SH_DIRECT, 0);
    const int c = r.range(0, 2);
    sc.shared.push_back(uint16_t(c));
    for (int k = 0; k < c; k++) sc.shared.push_back(uint16_t(r.range(1, 0xFFFF)));
    if (r.chance(50)) sc.shared.insert(sc.shared.end(), {1, 1, uint16_t(r.range(0, 0xFFFF))});
    const uint16_t park = uint16_t(SH_CHAIN + sc.shared.size() - (SH_CHAIN - SH_DIRECT));
    sc.shared.insert(sc.shared.end(), {0xFFFF, park});
    // Mostly short stretches, some long; events after most stretches or
    // after few; in some scenarios one event comes more often, or nearly all
    // stretches are a few steps.
    const int total = r.range(5000, 60000);
    const Event often = r.chance(30) ? Event(r.range(1, E_EVENTS - 1)) : E_NONE;
    const int tiny = r.chance(20) ? 60 : 15;
    static const int rates[] = {5, 30, 60};
    const int rate = rates[r.range(0, 2)];
    // Half the stretches end in a watch, half of those one step after it
    // starts (in a loop's first watched round); the next stretch has an event.
    bool in_watch = false;
    for (int done = 0; done < total;) {
        Stretch st{};
        st.steps = r.chance(tiny) ? r.range(1, 4) : r.chance(75) ? r.range(5, 300) : r.range(301, 8000);
        // In a watch, half the events change what an instruction of the
        // watched DSP does: the log level the slave's lines, the wide clip
        // the master's hooked word.
        const bool event = in_watch || r.chance(rate), setting = in_watch && r.chance(50);
        const int watched = in_watch ? sc.stretches.back().watched : M;
        in_watch = r.chance(50);
        if (in_watch) st.after_loop = r.chance(50) ? 1 : r.range(2, 8), st.watched = r.range(M, S);
        if (event) {
            st.event = setting ? (watched == S ? E_LOG : E_CLIP)
                       : often && r.chance(60) ? often : Event(r.range(1, E_EVENTS - 1));
            switch (st.event) {
            case E_SHARED: {
                // A waited-for word, the word after the chain's self-link or another.
                static const uint16_t where[] = {SH_WAIT, SH_WAIT + 1, SH_WAIT + 2, SH_WAIT + 3};
                const int w = r.range(0, 5);
                st.a = w < 4 ? where[w] : w == 4 ? uint16_t(park + 1) : uint16_t(r.range(0, 0x7FFF));
                st.b = r.chance(30) ? 0 : r.chance(30) ? park : uint32_t(r.range(0, 0xFFFF));
                break;
            }
            case E_FIFO: st.a = uint32_t(r.range(1, 6)), st.b = uint32_t(r.range(0, 0xFFFF)); break;
            case E_LOG: st.a = uint32_t(r.range(0, 3)); break;
            case E_CLIP: st.a = uint32_t(r.range(0, 0x300)); break;
            default: break;
            }
        }
        sc.stretches.push_back(st);
        done += st.steps;
    }
    return sc;
}

// How a scenario is run.
struct Way {
    const char* name;
    bool ff;
    bool recut;    // each stretch cut into runs of random lengths
    bool toggle;   // the fast-forward switched on or off at random before each run
};
// The first run, which times the stretches that end in a watch.
const Way timing = {"timing", true, false, false};
const Way ways[] = {
    {"off", false, false, false},
    {"on", true, false, false},
    {"on, runs cut again", true, true, false},
    {"on and off at random", true, true, true},
};

// Quads and frame ends, as they came; program writes before the scenario
// (a count never reset).
uint64_t quad_hash;
uint64_t writes0[2];
std::vector<std::string> frame_ends;

uint64_t fnv(uint64_t h, const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 0x100000001B3ull;
    return h;
}

void sink(const engine_quad* q) { quad_hash = fnv(quad_hash, q, sizeof *q); }

void frame_hook() {
    char b[160];
    std::snprintf(b, sizeof b, "frame %llu: master pc %04X insns %llu tim %04X, slave pc %04X insns %llu tim %04X",
                  (unsigned long long)idc.frame_ends, c25_master.pc, (unsigned long long)c25_master.insn_count,
                  c25_master.tim, c25_slave.pc, (unsigned long long)c25_slave.insn_count, c25_slave.tim);
    frame_ends.push_back(b);
}

// Everything the DSPs and the transfer hold after a stretch: numbers and
// memories (kept from the run without the fast-forward, the others compared
// in place).
struct Snap {
    std::vector<uint64_t> values;
    std::vector<std::string> names;   // filled on demand (a difference to tell)
    std::vector<uint16_t> mem;
};

// The memories a snapshot holds, in order.
struct Area {
    const char* name;
    const uint16_t* (*base)();
    uint32_t from, words;
};
const Area areas[] = {
    {"master data", [] { return (const uint16_t*)c25_master.data; }, 0, 0x400},
    {"slave data", [] { return (const uint16_t*)c25_slave.data; }, 0, 0x400},
    {"master program RAM", [] { return (const uint16_t*)c25_master.prog; }, 0x8000, 0x4000},
    {"master program FF00", [] { return (const uint16_t*)c25_master.prog; }, 0xFF00, 0x100},
    {"slave program RAM", [] { return (const uint16_t*)c25_slave.prog; }, 0x8000, 0x1000},
    {"slave program FF00", [] { return (const uint16_t*)c25_slave.prog; }, 0xFF00, 0x100},
    {"shared RAM", [] { return (const uint16_t*)board_mem.dspram; }, 0, 0x8000},
    {"output record", [] { return (const uint16_t*)idc.out; }, 0, IDC_OUT_SIZE},
    {"direct-quad port", [] { return (const uint16_t*)idc.quad_port; }, 0, 16},
};

void numbers(Snap* s, bool named) {
    s->values.clear();
    s->names.clear();
    const char* who = "";
    auto add = [&](const char* n, uint64_t v) {
        s->values.push_back(v);
        if (named) s->names.push_back(std::string(who) + n);
    };
    for (int d = 0; d < 2; d++) {
        const c25_state* c = d ? &c25_slave : &c25_master;
        who = d ? "slave " : "master ";
        add("pc", c->pc);
        add("cur_pc", c->cur_pc);
        add("pfc", c->pfc);
        add("acc", uint32_t(c->acc));
        add("p", uint64_t(c->p));
        add("treg", uint16_t(c->treg));
        for (int i = 0; i < 8; i++) add("ar", c->ar[i]);
        add("arp", uint32_t(c->arp));
        add("arb", uint32_t(c->arb));
        add("dp", uint32_t(c->dp));
        add("pm", uint32_t(c->pm));
        add("flags", uint64_t(c->sxm) | uint64_t(c->ovm) << 1 | uint64_t(c->intm) << 2 | uint64_t(c->c) << 3 |
                         uint64_t(c->tc) << 4 | uint64_t(c->cnf) << 5 | uint64_t(c->ov) << 6 |
                         uint64_t(c->idle) << 7 | uint64_t(c->honour_idle) << 8);
        for (int i = 0; i < 8; i++) add("stack", c->stack[i]);
        for (int i = 0; i < 8; i++) add("counted stack", c->cstack[i]);
        add("stack depth", uint32_t(c->cdepth));
        add("rptc", c->rptc);
        add("tim", c->tim);
        add("prd", c->prd);
        add("imr", c->imr);
        add("ifr", c->ifr);
        add("timer latch", uint32_t(c->tint_latch));
        add("instructions", c->insn_count);
        add("timer interrupts", c->tint_count);
        add("program writes", c->prog_writes - writes0[d]);
        add("error", fnv(0, c->error_text, std::strlen(c->error_text)));
        add("operand copy", c->operand_copy != nullptr);
    }
    who = "";
    add("fifo count", idc.fifo_count);
    add("fifo head", idc.fifo_head);
    add("fifo words", fnv(0, dsptest::fifo_words().data(), 2 * idc.fifo_count));
    add("grant", idc.grant);
    add("empty poll", uint32_t(idc.empty_poll));
    add("word put", uint32_t(idc.word_put));
    add("words put", idc.words_put);
    add("transfer source", idc.source);
    add("parked", uint32_t(idc.parked));
    add("park position", idc.park_pos);
    add("master done", uint32_t(idc.master_done));
    add("port 8", idc.port8_last);
    add("port 11", idc.port11_last);
    add("point address", idc.point_addr);
    add("point latch", idc.point_latch);
    add("point pending", uint32_t(idc.point_pending));
    add("quad words", idc.quad_count);
    add("output words", idc.out_count);
    add("slave restart", uint32_t(idc.slave_restart));
    add("frame ends", idc.frame_ends);
    add("quads", idc.quads);
    add("walker work", idc.work);
    add("frame quads", idc.frame_quads);
    add("dropped", idc.dropped);
    add("quad hash", quad_hash);
    add("held", dsp_held());
    add("frames running", dsp_frames_running());
    add("stopped", bx7dsp_stopped());
}

void keep(Snap* s) {
    numbers(s, false);
    s->mem.clear();
    for (const Area& a : areas) {
        const uint16_t* b = a.base() + a.from;
        s->mem.insert(s->mem.end(), b, b + a.words);
    }
}

// The first difference from a kept snapshot, told; "" when there is none.
std::string difference(const Snap& want) {
    static Snap now;
    numbers(&now, false);
    char b[200];
    if (now.values != want.values) {
        numbers(&now, true);
        for (size_t i = 0; i < want.values.size(); i++)
            if (want.values[i] != now.values[i]) {
                std::snprintf(b, sizeof b, "%s: %llX without the fast-forward, %llX with it", now.names[i].c_str(),
                              (unsigned long long)want.values[i], (unsigned long long)now.values[i]);
                return b;
            }
    }
    const uint16_t* kept = want.mem.data();
    for (const Area& a : areas) {
        const uint16_t* m = a.base() + a.from;
        if (std::memcmp(kept, m, 2 * a.words))
            for (uint32_t w = 0; w < a.words; w++)
                if (kept[w] != m[w]) {
                    std::snprintf(b, sizeof b, "%s word %04X: %04X without the fast-forward, %04X with it",
                                  a.name, unsigned(a.from + w), kept[w], m[w]);
                    return b;
                }
        kept += a.words;
    }
    return "";
}

std::string first_line_apart(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
    const size_t from = a.rfind('\n', i == 0 ? 0 : i - 1);
    const size_t s = from == std::string::npos ? 0 : from + 1;
    return "without: \"" + a.substr(s, a.find('\n', s) - s) + "\", with: \"" + b.substr(s, b.find('\n', s) - s) +
           "\" (" + std::to_string(std::count(a.begin(), a.end(), '\n')) + " lines without, " +
           std::to_string(std::count(b.begin(), b.end(), '\n')) + " with)";
}

uint64_t env_number(const char* name, uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

struct DifferentialTest : CoreDspTest {
    void TearDown() override {
        c25_set_log_level(0);
        bx7dsp_set_fast_forward(true);
        CoreDspTest::TearDown();
    }

    // Runs the scenario one way: the timing run fixes the steps of the
    // stretches that end in a watch; the run without the fast-forward keeps
    // its snapshots in `kept` (reused from scenario to scenario), the others
    // compare theirs with them. Returns "" or what first differed.
    std::string run(Scenario& sc, const Way& way, uint64_t seed, std::vector<Snap>* kept, std::string* err,
                    std::vector<std::string>* ends) {
        // A point ROM (a group of three points) for a few scenarios: its
        // million entries take longer to set up than most runs.
        std::vector<uint32_t> point;
        if (sc.point) {
            point.assign(64, 0);
            point[1] = 16, point[16] = 32, point[17] = 0xFFFFFF, point[32] = 3, point[33] = 7, point[34] = 8;
            point[35] = 9;
        }
        load(point, false);
        idc_set_sinks(sink, frame_hook);
        std::memset(idc.polytab, 0x80, sizeof idc.polytab);
        quad_hash = 0;
        writes0[0] = c25_master.prog_writes, writes0[1] = c25_slave.prog_writes;
        frame_ends.clear();
        c25_set_log_level(0);
        dsp_set_wide_clip(0);
        bx7dsp_set_fast_forward(way.ff);
        std::memset(board_mem.dspram, 0, sizeof board_mem.dspram);
        for (size_t i = 0; i < sc.shared.size(); i++) board_mem.dspram[SH_DIRECT + i] = sc.shared[i];
        dsp_set_reset(false);
        build(sc.master, sc.slave);
        bx7dsp_set_programs(c25prog_master, c25prog_slave);
        Rng cut{seed ^ 0x5DEECE66Dull};
        std::string what;
        testing::internal::CaptureStderr();
        for (size_t k = 0; k < sc.stretches.size() && what.empty(); k++) {
            Stretch& st = sc.stretches[k];
            switch (st.event) {
            case E_ACK: dsp_frame_ack(); break;
            case E_HOLD: dsp_set_reset(true); break;
            case E_RELEASE: dsp_set_reset(false); break;
            case E_SHARED: dsp_window_write(0x200000 + 2 * st.a, 2, st.b); break;
            case E_FIFO:
                for (uint32_t w = 0; w < st.a; w++) idc_fifo_put(uint16_t(st.b + w));
                break;
            case E_LOG: c25_set_log_level(int(st.a)); break;
            case E_CLIP: dsp_set_wide_clip(int(st.a)); break;
            default: break;
            }
            // The board steps no held DSP.
            if (!dsp_held() && st.after_loop && &way == &timing) {
                const c25_state* d = st.watched == M ? &c25_master : &c25_slave;
                int n = 0;
                for (int after = -1; n < st.steps && after < st.after_loop; n++) {
                    const bool watched = d->ff_watch;
                    bx7dsp_run(1);
                    if (after >= 0 || (!watched && d->ff_watch)) after++;
                }
                st.steps = n;
            } else if (!dsp_held()) {
                for (int left = st.steps; left > 0;) {
                    const int n = way.recut ? cut.range(1, left) : left;
                    if (way.toggle) bx7dsp_set_fast_forward(cut.chance(50));
                    bx7dsp_run(n);
                    left -= n;
                }
            }
            if (&way == &timing) continue;
            if (!way.ff) {
                if (kept->size() <= k) kept->emplace_back();
                keep(&(*kept)[k]);
            } else if (std::string d = difference((*kept)[k]); !d.empty()) {
                what = "after stretch " + std::to_string(k) + " (" + event_names[st.event] + ", " +
                       std::to_string(st.steps) + " steps): " + d;
            }
        }
        *err = testing::internal::GetCapturedStderr();
        *ends = frame_ends;
        return what;
    }
};

}  // namespace

TEST_F(DifferentialTest, GeneratedLoopsSameWithAndWithoutTheFastForward) {
    const uint64_t count = env_number("KS_FF_SCENARIOS", 500);
    const uint64_t base = env_number("KS_FF_SEED", 0x9E0F5EED);
    int failures = 0;
    uint64_t skipped = 0;
    std::vector<Snap> kept;
    for (uint64_t i = 0; i < count && failures < 5; i++) {
        const uint64_t seed = base + i;
        Scenario sc = make(seed);
        std::string off_err, err;
        std::vector<std::string> off_ends, ends;
        run(sc, timing, seed, &kept, &off_err, &off_ends);
        run(sc, ways[0], seed, &kept, &off_err, &off_ends);
        for (int w = 1; w < 4; w++) {
            const uint64_t skipped0 = bx7dsp_skipped();
            std::string what = run(sc, ways[w], seed, &kept, &err, &ends);
            skipped += bx7dsp_skipped() - skipped0;
            if (what.empty() && ends != off_ends) {
                size_t f = 0;
                while (f < ends.size() && f < off_ends.size() && ends[f] == off_ends[f]) f++;
                what = "frame end " + std::to_string(f) + ": without \"" +
                       (f < off_ends.size() ? off_ends[f] : std::string("none")) + "\", with \"" +
                       (f < ends.size() ? ends[f] : std::string("none")) + "\"";
            }
            if (what.empty() && err != off_err) what = "standard error: " + first_line_apart(off_err, err);
            if (!what.empty()) {
                ADD_FAILURE() << "scenario seed " << seed << " (KS_FF_SEED=" << seed
                              << " KS_FF_SCENARIOS=1 runs it alone), " << ways[w].name << ": " << what;
                failures++;
                break;
            }
        }
    }
    // The runs with the fast-forward skipped steps at all.
    EXPECT_GT(skipped, 0u);
}

}  // namespace ff_differential_test
