// The quick routes of the DSP core and of the translated programs agree with
// the general ones they stand in for:
// - c25_data_read / c25_data_write (inline, plain on-chip RAM) against the
//   full data map, over every data address, both DSPs, both CNF settings;
// - the operand forms fixed at translation (every operand field, direct and
//   each indirect mode with and without a new ARP) against the program's own
//   indirect step;
// - the control-group bodies fixed per code against the program's control
//   group, for all 256 codes.
#include <memory>

#include "tests/dsp/core_fixture.h"
#include "tests/dsp/prog_fixture.h"

namespace core_fastpath_test {

using namespace c25asm;

namespace {

// Every data word tells its address; the registers and the shared RAM hold
// values no data word holds.
void seed_maps(c25_state* s)
{
    for (uint32_t a = 0; a < 0x10000; a++) {
        s->data[a] = uint16_t(0xD000 | (a & 0xFFF));
        s->prog[a] = uint16_t(0xB000 | (a & 0xFFF));
    }
    s->tim = 0x0102;
    s->prd = 0x0304;
    s->imr = 0x0506;
    s->cur_pc = 0x8063;   // the constant list answers at 0x2000-0x200F
    for (uint32_t k = 0; k < 0x8000; k++) board_mem.dspram[k] = uint16_t(0x5000 | (k & 0xFFF));
}

}  // namespace

// Reads: value and the fast-forward's effect flag, for every address (and
// the same addresses with bits above 16 set).
TEST_F(CoreDspTest, InlineDataReadAgreesWithFullMapEverywhere)
{
    for (c25_state* d : {m(), s()}) {
        for (int cnf : {0, 1}) {
            SCOPED_TRACE(std::string(d->id == C25_MASTER ? "master" : "slave") + " CNF " + std::to_string(cnf));
            seed_maps(d);
            d->cnf = cnf;
            int served = 0, mismatches = 0;
            for (uint32_t hi : {0x00000u, 0x10000u, 0xFFFF0000u}) {
                for (uint32_t a = 0; a < 0x10000; a++) {
                    const uint32_t addr = hi | a;
                    d->ff_effect = 0;
                    const uint16_t quick = c25_data_read(d, addr);
                    const int quick_effect = d->ff_effect;
                    d->ff_effect = 0;
                    const uint16_t full = c25_data_read_map(d, addr);
                    if (quick != full || quick_effect != d->ff_effect) {
                        if (++mismatches <= 5)
                            ADD_FAILURE() << std::hex << "address " << addr << ": inline " << quick << " map " << full;
                    }
                    const uint32_t plain = cnf ? C25_PLAIN_READ_CNF1 : C25_PLAIN_READ_CNF0;
                    if (hi == 0 && c25_plain_data(plain, a)) {
                        served++;
                        // A word the inline route serves is data[] itself.
                        d->data[a] ^= 0x0F0F;
                        EXPECT_EQ(c25_data_read_map(d, a), d->data[a]) << std::hex << a;
                        d->data[a] ^= 0x0F0F;
                    }
                }
            }
            EXPECT_EQ(mismatches, 0);
            // B2 and B1, plus B0 while CNF is 0.
            EXPECT_EQ(served, cnf ? 0x20 + 0x100 : 0x20 + 0x200);
        }
    }
}

// Writes: two records in the same state, one written through the inline
// route, one through the full map; after every write the epoch moved alike
// and at the end both records (memories, mirrors, TIM/PRD/IMR) are equal.
// The master's shared RAM (0x8000 up) is left out: there the inline route
// is the full map's own call, and a write reaches the transfer hardware.
TEST_F(CoreDspTest, InlineDataWriteAgreesWithFullMap)
{
    auto quick = std::make_unique<c25_state>();
    auto full = std::make_unique<c25_state>();
    for (int id : {C25_MASTER, C25_SLAVE}) {
        for (int cnf : {0, 1}) {
            SCOPED_TRACE(std::string(id == C25_MASTER ? "master" : "slave") + " CNF " + std::to_string(cnf));
            seed_maps(quick.get());
            quick->id = id;
            quick->cnf = cnf;
            std::memcpy(static_cast<void*>(full.get()), quick.get(), sizeof(c25_state));
            const uint32_t end = id == C25_MASTER ? 0x8000u : 0x10000u;
            int mismatches = 0;
            for (uint32_t hi : {0x00000u, 0x10000u, 0xFFFF0000u}) {
                for (uint32_t a = 0; a < end; a++) {
                    const uint32_t addr = hi | a;
                    // The word already there (no change), then a new one.
                    for (uint16_t v : {quick->data[a], uint16_t(a ^ 0x5A5A ^ hi)}) {
                        uint64_t e = c25_epoch;
                        c25_data_write(quick.get(), addr, v);
                        const uint64_t dq = c25_epoch - e;
                        e = c25_epoch;
                        c25_data_write_map(full.get(), addr, v);
                        const uint64_t df = c25_epoch - e;
                        if (dq != df || quick->data[a] != full->data[a] || quick->tim != full->tim ||
                            quick->prd != full->prd || quick->imr != full->imr) {
                            if (++mismatches <= 5) ADD_FAILURE() << std::hex << "address " << addr << " value " << v;
                        }
                    }
                }
            }
            EXPECT_EQ(mismatches, 0);
            EXPECT_EQ(std::memcmp(quick->data, full->data, sizeof quick->data), 0);
            EXPECT_EQ(std::memcmp(quick->prog, full->prog, sizeof quick->prog), 0);
        }
    }
}

using namespace prog_fx;

namespace {

// Inside a translated range of both programs with room for 512 words.
constexpr uint16_t ORG = 0x85B2;

c25_state* const prog_state[2] = {&c25_master, &c25_slave};

// Registers for the operand tests: ARP 2, every AR in B1, DP 6 (direct
// operands in B1), data words that tell their address.
void operand_regs(c25_state* s)
{
    for (uint32_t a = 0x0300; a < 0x0400; a++) s->data[a] = uint16_t(0x1000 + a);
    s->arp = 2;
    s->arb = 5;
    s->dp = 6;
    s->ar[0] = 0x0013;
    for (int i = 1; i < 8; i++) s->ar[i] = uint16_t(0x0340 + 8 * i);
    s->acc = 0x1234ABCD;
    s->sxm = 1;
    s->rptc = 0;
}

uint16_t step_ref(int prog, c25_state* r, uint8_t f)
{
    if (!(f & 0x80)) return uint16_t(((uint32_t(r->dp) & 0x1FF) << 7) | (f & 0x7F));
    return prog == C25_PROG_MASTER ? mdsp::c25_indirect_step(r, f) : sdsp::c25_indirect_step(r, f);
}

enum okind { K_LAC, K_LAC_RPT, K_SACL, K_SAR, K_MAR, K_BANZ };

// The instruction of a kind with operand field f.
ins operand_ins(okind k, uint8_t f)
{
    switch (k) {
    case K_LAC: case K_LAC_RPT: return LAC(f);
    case K_SACL: return SACL(f);
    case K_SAR: return SAR(1, f);
    case K_MAR: return MAR(f);
    default: return BANZ(0x1234, f);
    }
}

// What the instruction at pc does, performed on the reference record with
// the program's own indirect step and the full data map.
void operand_ref(int prog, okind k, c25_state* r, uint8_t f, uint16_t pc)
{
    r->pc = uint16_t(pc + 1);
    switch (k) {
    case K_LAC:
    case K_LAC_RPT:
        for (int i = 0; i < (k == K_LAC_RPT ? 3 : 1); i++) {
            const uint16_t a = step_ref(prog, r, f);
            r->acc = int16_t(c25_data_read_map(r, a));
        }
        break;
    case K_SACL: c25_data_write_map(r, step_ref(prog, r, f), uint16_t(r->acc)); break;
    case K_SAR: {
        const uint16_t v = r->ar[1];
        c25_data_write_map(r, step_ref(prog, r, f), v);
        break;
    }
    case K_MAR:
        if (f & 0x80) step_ref(prog, r, f);
        break;
    case K_BANZ: {
        r->pc = uint16_t(pc + 2);
        const uint16_t t = r->ar[r->arp & 7];
        if (prog == C25_PROG_MASTER) mdsp::c25_indirect_step(r, f);
        else sdsp::c25_indirect_step(r, f);
        if (t) r->pc = 0x1234;
        break;
    }
    }
}

// Registers, flags and data memory equal (the memories and the bookkeeping
// words the program never touches are copies).
bool same_record(const c25_state* a, const c25_state* b)
{
    const size_t regs = offsetof(c25_state, pc);
    return std::memcmp(a->data, b->data, sizeof a->data) == 0 &&
           std::memcmp(reinterpret_cast<const char*>(a) + regs, reinterpret_cast<const char*>(b) + regs,
                       sizeof(c25_state) - regs) == 0;
}

}  // namespace

TEST(ProgFastPaths, OperandFormsAgreeWithTheIndirectStep)
{
    auto ref = std::make_unique<c25_state>();
    for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
        for (okind k : {K_LAC, K_LAC_RPT, K_SACL, K_SAR, K_MAR, K_BANZ}) {
            // Branches take indirect fields only.
            const int step = k == K_BANZ ? 2 : 1, first = k == K_BANZ ? 0x80 : 0;
            blank();
            image im;
            im.org = ORG;
            for (int f = first; f < 256; f++) im << operand_ins(k, uint8_t(f));
            place(ORG, im);
            build(prog);
            c25_state* s = prog_state[prog];
            int mismatches = 0;
            for (int f = first; f < 256; f++) {
                const uint16_t pc = uint16_t(ORG + step * (f - first));
                operand_regs(s);
                if (k == K_LAC_RPT) s->rptc = 2;
                std::memcpy(static_cast<void*>(ref.get()), s, sizeof(c25_state));
                ref->rptc = 0;
                operand_ref(prog, k, ref.get(), uint8_t(f), pc);
                const int r = call(prog, pc);
                if (r != 1 || !same_record(s, ref.get())) {
                    if (++mismatches <= 5)
                        ADD_FAILURE() << name_of(prog) << " kind " << int(k) << " field " << std::hex << f << ": AR"
                                      << (s->arp & 7) << "/" << (ref->arp & 7) << " acc " << s->acc << "/"
                                      << ref->acc << " pc " << s->pc << "/" << ref->pc;
                }
            }
            EXPECT_EQ(mismatches, 0) << name_of(prog) << " kind " << int(k);
        }
    }
}

TEST(ProgFastPaths, ControlBodiesAgreeWithTheControlGroup)
{
    auto ref = std::make_unique<c25_state>();
    for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
        blank();
        image im;
        im.org = ORG;
        for (int code = 0; code < 256; code++) im << one(0xCE00 + code);
        place(ORG, im);
        build(prog);
        c25_state* s = prog_state[prog];
        int mismatches = 0;
        for (int code = 0; code < 256; code++) {
            const uint16_t pc = uint16_t(ORG + code);
            // Values every code can work on: a normalisable accumulator, a
            // product, a stack with entries.
            operand_regs(s);
            s->acc = 0x1234ABCD;
            s->p = 0x0123456789LL;
            s->pm = 1;
            s->c = 1;
            s->tc = 0;
            s->ovm = 1;
            s->intm = 1;
            s->error_text[0] = 0;
            c25_stack_push(s, 0x0111);
            c25_stack_push(s, 0x0222);
            std::memcpy(static_cast<void*>(ref.get()), s, sizeof(c25_state));
            ref->pc = uint16_t(pc + 1);
            const int want = prog == C25_PROG_MASTER ? mdsp::c25_control_group(ref.get(), uint16_t(0xCE00 + code), pc)
                                                     : sdsp::c25_control_group(ref.get(), uint16_t(0xCE00 + code), pc);
            const int r = call(prog, pc);
            if (r != want || !same_record(s, ref.get())) {
                if (++mismatches <= 5)
                    ADD_FAILURE() << name_of(prog) << " code " << std::hex << code << ": " << r << "/" << want << " acc "
                                  << s->acc << "/" << ref->acc;
            }
        }
        EXPECT_EQ(mismatches, 0) << name_of(prog);
    }
}

}  // namespace core_fastpath_test
