// Randomised cross-check of the arithmetic, logic, shift and bit operations:
// the executor decoding hand-encoded words must give the same registers and
// flags as the kit's helpers called directly, and both must agree with a
// reference written here from the instruction definitions (bit by bit for
// the shifts and rotates), over many random and edge operands.
#include <cstring>
#include <functional>
#include <random>

#include "tests/exec68k/x68_test.h"

namespace crosscheck_test {

namespace {

using namespace enc;

constexpr uint32_t PC0 = 0x002000;

// The member order x, n, z, v, c is relied on by the positional initialisers in flags_of and
// ref_logic, so reordering the fields would swap flags without a compile error. Each member holds
// 0 or 1, and the defaulted comparison covers all five.
struct Flags {
    int x, n, z, v, c;
    bool operator==(const Flags&) const = default;
};
Flags flags_of(const qv_cpu& c) { return {c.r[QV_X], c.r[QV_N], c.r[QV_Z], c.r[QV_V], c.r[QV_C]}; }
std::string show(const Flags& f) {
    std::string s;
    s += f.x ? 'X' : '-';
    s += f.n ? 'N' : '-';
    s += f.z ? 'Z' : '-';
    s += f.v ? 'V' : '-';
    s += f.c ? 'C' : '-';
    return s;
}

// ---- the reference ---------------------------------------------------------------

struct Ref {
    uint32_t r;   // the sized result
    Flags f;
};
// The 32-bit case is split off because shifting a 32-bit value by 32 is undefined. For 8 bits the
// result is 0xFF.
uint32_t mask_of(int bits) { return bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1; }
// Moves the operand's sign bit to bit 63 while still unsigned, then shifts back arithmetically so
// that the sign fills the upper bits: 0x80 with 8 bits becomes -128, 0x7F stays 127.
int64_t sext(uint32_t v, int bits) { return int64_t(uint64_t(v) << (64 - bits)) >> (64 - bits); }
uint32_t msb(uint32_t v, int bits) { return (v >> (bits - 1)) & 1; }

// d + s + x (add) or d - s - x (sub); cmp keeps X, the extended forms keep a set Z.
Ref ref_arith(bool add, int bits, uint32_t s, uint32_t d, int xin, Flags in, bool keep_x, bool sticky_z) {
    // The operands may carry register bits above the size, so both are cut down before the carry
    // test below compares against the mask.
    uint32_t m = mask_of(bits);
    s &= m;
    d &= m;
    // The sum is formed twice in 64 bits, where even 32-bit operands plus X cannot wrap. The
    // unsigned reading gives the carry or borrow and the signed one the overflow. For add.b of
    // 0x7F and 0x01 both give 128: not above 255, so C is 0, but above 127, so V is 1.
    int64_t wide_u = add ? int64_t(d) + s + xin : int64_t(d) - s - xin;
    int64_t wide_s = add ? sext(d, bits) + sext(s, bits) + xin : sext(d, bits) - sext(s, bits) - xin;
    uint32_t r = uint32_t(wide_u) & m;
    Flags f = in;
    f.c = add ? wide_u > int64_t(m) : wide_u < 0;
    if (!keep_x) f.x = f.c;
    f.n = int(msb(r, bits));
    // With sticky_z a zero result can keep Z but not set it, so after a chain of extended
    // operations Z tells whether every part was zero. If Z comes in clear, it stays clear even for
    // r == 0.
    f.z = sticky_z ? (in.z && r == 0) : r == 0;
    f.v = wide_s < -(int64_t(1) << (bits - 1)) || wide_s > (int64_t(1) << (bits - 1)) - 1;
    return {r, f};
}
// X passes through from the input while V and C are cleared. The multiply test uses it as well,
// with the full 32-bit product as r.
Ref ref_logic(int bits, uint32_t r, Flags in) {
    r &= mask_of(bits);
    return {r, {in.x, int(msb(r, bits)), r == 0, 0, 0}};
}
// One bit at a time, as the instruction definitions describe the shifts.
Ref ref_shift(int type, bool left, int bits, uint32_t v, uint32_t count, Flags in) {
    uint32_t m = mask_of(bits);
    v &= m;
    Flags f = in;
    // x begins as the incoming X, not 0, because a rotate through X feeds it in at the first step
    // and a count of zero has to hand it back unchanged.
    int carry = 0, x = in.x, ovf = 0;
    for (uint32_t i = 0; i < count; i++) {
        uint32_t top = msb(v, bits), low = v & 1;
        if (left) {
            // A rotate through X takes in the X left by the previous step, a plain rotate takes
            // the bit that just left at the top, and both shifts take 0. To the left, AS and LS
            // therefore differ in V alone.
            uint32_t in_bit = type == ROX ? uint32_t(x) : type == RO ? top : 0;
            v = ((v << 1) | in_bit) & m;
            carry = int(top);
            // Overflow is latched if the sign changes at any step, not judged from the first and
            // last value. For asl.b of 0x20 by 3 the steps are 0x40, 0x80, 0x00: the sign ends as
            // it began, yet V is set.
            if (type == AS && msb(v, bits) != top) ovf = 1;
        } else {
            // An arithmetic right shift refills the top with the old sign bit, so 0x80 as a byte
            // becomes 0xC0, where the logical shift gives 0x40.
            uint32_t in_bit = type == ROX ? uint32_t(x) : type == RO ? low : type == AS ? top : 0;
            v = (v >> 1) | (in_bit << (bits - 1));
            carry = int(low);
        }
        if (type != RO) x = carry;
    }
    f.n = int(msb(v, bits));
    f.z = v == 0;
    f.v = ovf;
    // For a rotate through X, C ends equal to X even when the count is zero, since x still holds
    // the incoming flag then. The other types clear C on a zero count and leave X as it was.
    if (type == ROX) {
        f.x = x;
        f.c = x;
    } else {
        f.c = count ? carry : 0;
        if (type != RO && count) f.x = carry;
    }
    return {v, f};
}

// ---- the harness ---------------------------------------------------------------------

std::mt19937 rng(0x68000);
// A quarter of the draws come from the table of size and sign boundaries, a quarter are plain
// bytes and half are full 32-bit values. The generator has a fixed seed, so a run can be repeated,
// but its state is shared by all tests here: running a subset or adding a draw changes the
// operands that follow.
uint32_t operand() {
    static const uint32_t edges[] = {0,          1,          2,          0x7F,       0x80,       0xFF,
                                     0x100,      0x7FFF,     0x8000,     0xFFFF,     0x10000,    0x7FFFFFFF,
                                     0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF, 0x55555555, 0x99999999};
    switch (rng() % 4) {
    case 0: return edges[rng() % (sizeof edges / sizeof edges[0])];
    case 1: return rng() & 0xFF;
    default: return rng();
    }
}

int bits_of(char s) { return s == 'b' ? 8 : s == 'w' ? 16 : 32; }

// A test calls start, notes the flags it produced, runs both, and passes the returned state to
// expect_ref. The flags must be read between start and both, because the reference needs the
// incoming X and Z.
class CrossCheck : public ::testing::Test {
protected:
    void SetUp() override {
        x68t_fresh();
        qvm_rt.quiet = true;
    }
    // Runs the words on the executor and the helper on the same start state;
    // compares D0-D7, A0-A7 and the flags. Returns the executor's state.
    qv_cpu both(const W& w, const std::function<void(qv_rt&)>& helper, const char* what) {
        x68t_put(PC0, w);
        // The snapshot holds the CPU state but not memory. An instruction that writes memory would
        // leave its change in place for the helper's run, so this path suits register forms.
        qv_cpu start = qvm_cpu;
        x68_flow f = x68_exec(qvm_rt, PC0);
        // Each instruction word is two bytes, so this also catches an executor that consumes too
        // many or too few extension words.
        EXPECT_EQ(f.next, PC0 + 2 * uint32_t(w.size()));
        qv_cpu by_exec = qvm_cpu;
        qvm_cpu = start;
        helper(qvm_rt);
        qv_cpu by_helper = qvm_cpu;
        // Putting the start state back lets several calls follow a single start, as the multiply
        // test does. It also means the result has to be taken from the return value, not from
        // qvm_cpu.
        qvm_cpu = start;
        // The byte comparison stops at QV_T, so state from there on may differ between the two
        // runs; the five flags are compared separately.
        bool same = std::memcmp(by_exec.r, by_helper.r, QV_T) == 0 && flags_of(by_exec) == flags_of(by_helper);
        EXPECT_TRUE(same) << what << std::hex << " d0 0x" << qv_d(start, 0) << " d1 0x" << qv_d(start, 1)
                          << " flags " << show(flags_of(start)) << ": executor 0x" << qv_d(by_exec, 0) << " "
                          << show(flags_of(by_exec)) << ", helper 0x" << qv_d(by_helper, 0) << " "
                          << show(flags_of(by_helper));
        return by_exec;
    }
    void start(uint32_t d0, uint32_t d1) {
        qv_set_d<uint32_t>(qvm_cpu, 0, d0);
        qv_set_d<uint32_t>(qvm_cpu, 1, d1);
        // One draw supplies all five flags, one bit each, so operations that read X or keep Z see
        // both values over the rounds. The loop needs the flag slots to be consecutive from QV_X.
        uint32_t f = rng();
        for (int i = 0; i < 5; i++) qvm_cpu.r[QV_X + i] = (f >> i) & 1;
    }
    void expect_ref(const qv_cpu& got, char s, const Ref& ref, const char* what) {
        // Bits above the operand size are masked off and thus not checked here. The flags are
        // compared as strings so that a failure prints letters.
        uint32_t m = mask_of(bits_of(s));
        EXPECT_EQ(qv_d(got, 0) & m, ref.r) << what;
        EXPECT_EQ(show(flags_of(got)), show(ref.f)) << what << std::hex << " ref 0x" << ref.r;
    }
};

// This counts the outer loop alone; sizes and operations multiply it. The add and subtract test
// makes 3000 * 3 * 5 = 45000 comparisons, the shift test 3000 * 3 * 4 * 2 = 72000.
constexpr int ROUNDS = 3000;

template <qv_size T>
void set_sized(qv_cpu& c, int n, uint32_t v) {
    qv_set_d<T>(c, n, T(v));
}

TEST_F(CrossCheck, AddSubCompareAndTheExtendedForms) {
    for (int i = 0; i < ROUNDS; i++) {
        for (char s : {'b', 'w', 'l'}) {
            uint32_t d0 = operand(), d1 = operand();
            int bits = bits_of(s);
            struct Op {
                const char* name;
                W w;
                // The switches carry what separates the five operations: cmp keeps X and stores
                // nothing, while addx and subx take X in and treat Z as sticky.
                bool add, keep_x, sticky, use_x, writes;
            };
            const Op ops[] = {
                {"add", add_to_d(s, dn(1), 0), true, false, false, false, true},
                {"sub", sub_to_d(s, dn(1), 0), false, false, false, false, true},
                {"cmp", cmp(s, dn(1), 0), false, true, false, false, false},
                {"addx", addx(s, 1, 0, false), true, false, true, true, true},
                {"subx", subx(s, 1, 0, false), false, false, true, true, true},
            };
            for (const Op& op : ops) {
                // Every operation gets the same operands again but newly drawn flags.
                start(d0, d1);
                Flags in = flags_of(qvm_cpu);
                qv_cpu got = both(op.w, [&](qv_rt& rt) {
                    qv_cpu& c = *rt.cpu;
                    // The argument's value is unused; it exists so that the calls below can pick T
                    // from the size letter.
                    auto run = [&]<class T>(T) {
                        // The source is D1 and the destination D0, so the subtractions compute D0
                        // - D1. The reference call must pass d1 as s and d0 as d to match.
                        T a = qv_d<T>(c, 1), b = qv_d<T>(c, 0);
                        if (!strcmp(op.name, "add")) qv_set_d<T>(c, 0, qv_add<T>(c, a, b));
                        if (!strcmp(op.name, "sub")) qv_set_d<T>(c, 0, qv_sub<T>(c, a, b));
                        if (!strcmp(op.name, "cmp")) qv_cmp<T>(c, a, b);
                        if (!strcmp(op.name, "addx")) qv_set_d<T>(c, 0, qv_addx<T>(c, a, b));
                        if (!strcmp(op.name, "subx")) qv_set_d<T>(c, 0, qv_subx<T>(c, a, b));
                    };
                    if (s == 'b') run(uint8_t());
                    else if (s == 'w') run(uint16_t());
                    else run(uint32_t());
                }, op.name);
                // The random X must be replaced by 0 for add, sub and cmp, or the reference would
                // add it in.
                Ref ref = ref_arith(op.add, bits, d1, d0, op.use_x ? in.x : 0, in, op.keep_x, op.sticky);
                // The flags still come from the difference, but cmp has to leave D0 as it was.
                if (!op.writes) ref.r = d0 & mask_of(bits);
                expect_ref(got, s, ref, op.name);
                EXPECT_EQ(qv_d(got, 0) & ~mask_of(bits), d0 & ~mask_of(bits)) << "upper bits kept";
                // Leaves at the first mismatch, so one fault does not print thousands of messages.
                if (HasFailure()) return;
            }
        }
    }
}

TEST_F(CrossCheck, NegateNotAndLogic) {
    for (int i = 0; i < ROUNDS; i++) {
        for (char s : {'b', 'w', 'l'}) {
            uint32_t d0 = operand(), d1 = operand();
            int bits = bits_of(s);
            struct Op {
                const char* name;
                W w;
            };
            // In eor the data register is the source and the effective address the destination,
            // the reverse of the and/or forms used here; D0 receives the result in all six.
            const Op ops[] = {
                {"neg", unary(4, s, dn(0))}, {"negx", unary(0, s, dn(0))}, {"not", unary(6, s, dn(0))},
                {"and", and_to_d(s, dn(1), 0)}, {"or", or_to_d(s, dn(1), 0)}, {"eor", eor(s, 1, dn(0))},
            };
            for (const Op& op : ops) {
                start(d0, d1);
                Flags in = flags_of(qvm_cpu);
                std::string name = op.name;
                qv_cpu got = both(op.w, [&](qv_rt& rt) {
                    qv_cpu& c = *rt.cpu;
                    auto run = [&]<class T>(T) {
                        T a = qv_d<T>(c, 1), b = qv_d<T>(c, 0);
                        T r = name == "neg" ? qv_neg<T>(c, b) : name == "negx" ? qv_negx<T>(c, b)
                            : name == "not" ? qv_not<T>(c, b) : name == "and" ? qv_and<T>(c, a, b)
                            : name == "or" ? qv_or<T>(c, a, b) : qv_eor<T>(c, a, b);
                        qv_set_d<T>(c, 0, r);
                    };
                    if (s == 'b') run(uint8_t());
                    else if (s == 'w') run(uint16_t());
                    else run(uint32_t());
                }, op.name);
                // Negation is modelled as 0 - D0, so neg.b of 0x80 gives 0x80 with X, N, V and C
                // set. The negx form also subtracts X and keeps Z sticky.
                Ref ref = name == "neg"    ? ref_arith(false, bits, d0, 0, 0, in, false, false)
                          : name == "negx" ? ref_arith(false, bits, d0, 0, in.x, in, false, true)
                          : name == "not"  ? ref_logic(bits, ~d0, in)
                          : name == "and"  ? ref_logic(bits, d0 & d1, in)
                          : name == "or"   ? ref_logic(bits, d0 | d1, in)
                                           : ref_logic(bits, d0 ^ d1, in);
                expect_ref(got, s, ref, op.name);
                if (HasFailure()) return;
            }
        }
    }
}

TEST_F(CrossCheck, ShiftsAndRotatesByRegisterAndImmediate) {
    static const char* names[] = {"as", "ls", "rox", "ro"};
    for (int i = 0; i < ROUNDS; i++) {
        for (char s : {'b', 'w', 'l'}) {
            for (int type = 0; type < 4; type++) {
                for (bool left : {false, true}) {
                    uint32_t d0 = operand();
                    bool by_reg = rng() & 1;
                    // A third of the register counts are arbitrary 32-bit values and the rest lie
                    // in 0 to 69, which makes zero and counts just past 63 frequent.
                    uint32_t d1 = by_reg ? (rng() % 3 == 0 ? rng() : rng() % 70) : 0;
                    // The helper and the reference get the reduced count, while the executor has
                    // to reduce D1 itself: 65 in D1 must act as 1. Immediate counts run from 1 to
                    // 8, so zero occurs with register counts alone.
                    uint32_t count = by_reg ? d1 & 63 : 1 + rng() % 8;
                    W w = by_reg ? shift_reg(type, left, s, 1, 0) : shift_imm(type, left, s, int(count), 0);
                    start(d0, d1);
                    Flags in = flags_of(qvm_cpu);
                    std::string what = std::string(names[type]) + (left ? "l." : "r.") + s + " count " +
                                       std::to_string(count);
                    qv_cpu got = both(w, [&](qv_rt& rt) {
                        qv_cpu& c = *rt.cpu;
                        auto run = [&]<class T>(T) {
                            T v = qv_d<T>(c, 0), r;
                            switch (type) {
                            case AS: r = left ? qv_asl<T>(c, v, count) : qv_asr<T>(c, v, count); break;
                            case LS: r = left ? qv_lsl<T>(c, v, count) : qv_lsr<T>(c, v, count); break;
                            case ROX: r = left ? qv_roxl<T>(c, v, count) : qv_roxr<T>(c, v, count); break;
                            default: r = left ? qv_rol<T>(c, v, count) : qv_ror<T>(c, v, count); break;
                            }
                            qv_set_d<T>(c, 0, r);
                        };
                        if (s == 'b') run(uint8_t());
                        else if (s == 'w') run(uint16_t());
                        else run(uint32_t());
                    }, what.c_str());
                    expect_ref(got, s, ref_shift(type, left, bits_of(s), d0, count, in), what.c_str());
                    if (HasFailure()) return;
                }
            }
        }
    }
}

TEST_F(CrossCheck, BitOperationsOnRegistersAndMemory) {
    for (int i = 0; i < ROUNDS; i++) {
        for (int kind = 0; kind < 4; kind++) {
            // Values up to 99 go past both limits. Bit number 45 means bit 13 in a register (mod
            // 32) and bit 5 in a memory byte (mod 8).
            uint32_t d0 = operand(), d1 = rng() % 100;
            start(d0, d1);
            Flags in = flags_of(qvm_cpu);
            qv_cpu got = both(bit_reg(kind, 1, dn(0)), [&](qv_rt& rt) {
                qv_cpu& c = *rt.cpu;
                uint32_t v = qv_d(c, 0), b = qv_d(c, 1);
                if (kind == BTST) qv_btst<uint32_t>(c, v, b);
                if (kind == BCHG) qv_set_d<uint32_t>(c, 0, qv_bchg<uint32_t>(c, v, b));
                if (kind == BCLR) qv_set_d<uint32_t>(c, 0, qv_bclr<uint32_t>(c, v, b));
                if (kind == BSET) qv_set_d<uint32_t>(c, 0, qv_bset<uint32_t>(c, v, b));
            }, "bit op");
            uint32_t bit = 1u << (d1 % 32);
            Ref ref{kind == BTST ? d0 : kind == BCHG ? d0 ^ bit : kind == BCLR ? d0 & ~bit : d0 | bit, in};
            // Z reflects the bit before the operation changes it, and the other four flags stay as
            // they were.
            ref.f.z = !(d0 & bit);
            expect_ref(got, 'l', ref, "bit op");
            // The memory form: a byte, bit number mod 8.
            hx_poke(BOARD_MASTER, 0x100200, 1, d0 & 0xFF);
            // D1 still holds the bit number because both restored the start state. From here the
            // executor is run directly and checked against the reference alone.
            qv_set_a(qvm_cpu, 0, 0x100200);
            x68t_put(PC0, bit_reg(kind, 1, ind(0)));
            x68_exec(qvm_rt, PC0);
            uint32_t mb = 1u << (d1 % 8), m0 = d0 & 0xFF;
            uint32_t want = kind == BTST ? m0 : kind == BCHG ? m0 ^ mb : kind == BCLR ? m0 & ~mb : m0 | mb;
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100200, 1), want);
            EXPECT_EQ(qvm_cpu.r[QV_Z], !(m0 & mb));
            if (HasFailure()) return;
        }
    }
}

TEST_F(CrossCheck, MultiplyDivideAndDecimal) {
    for (int i = 0; i < ROUNDS; i++) {
        uint32_t d0 = operand(), d1 = operand();
        // This one start serves the whole round, so the noted flags are valid for both multiply
        // references.
        start(d0, d1);
        Flags in = flags_of(qvm_cpu);
        qv_cpu got = both(mulu(dn(1), 0), [](qv_rt& rt) {
            qv_cpu& c = *rt.cpu;
            qv_set_d<uint32_t>(c, 0, qv_mulu(c, qv_d<uint16_t>(c, 1), qv_d<uint16_t>(c, 0)));
        }, "mulu");
        expect_ref(got, 'l', ref_logic(32, (d0 & 0xFFFF) * (d1 & 0xFFFF), in), "mulu");
        got = both(muls(dn(1), 0), [](qv_rt& rt) {
            qv_cpu& c = *rt.cpu;
            qv_set_d<uint32_t>(c, 0, qv_muls(c, qv_d<uint16_t>(c, 1), qv_d<uint16_t>(c, 0)));
        }, "muls");
        // Both factors are sign-extended from their low words first. The largest product, -32768 *
        // -32768 = 0x40000000, fits an int.
        expect_ref(got, 'l', ref_logic(32, uint32_t(int32_t(int16_t(d0)) * int16_t(d1)), in), "muls");
        // From here on the executor is compared with the helpers without a reference. A zero
        // divisor does come up, for instance when D1 is 0x10000 and its low word is 0, and both
        // sides must then leave the same state.
        both(divu(dn(1), 0), [](qv_rt& rt) { qv_divu(rt, 0, qv_d<uint16_t>(*rt.cpu, 1)); }, "divu");
        both(divs(dn(1), 0), [](qv_rt& rt) { qv_divs(rt, 0, qv_d<uint16_t>(*rt.cpu, 1)); }, "divs");
        both(abcd(1, 0, false), [](qv_rt& rt) {
            qv_cpu& c = *rt.cpu;
            qv_set_d<uint8_t>(c, 0, qv_abcd(c, qv_d<uint8_t>(c, 1), qv_d<uint8_t>(c, 0)));
        }, "abcd");
        both(sbcd(1, 0, false), [](qv_rt& rt) {
            qv_cpu& c = *rt.cpu;
            qv_set_d<uint8_t>(c, 0, qv_sbcd(c, qv_d<uint8_t>(c, 1), qv_d<uint8_t>(c, 0)));
        }, "sbcd");
        // The helper takes full 32-bit operands, so the word source is sign-extended before it is
        // compared with the whole of A0.
        both(cmpa('w', dn(1), 0), [](qv_rt& rt) {
            qv_cpu& c = *rt.cpu;
            qv_cmpa(c, qv_sx16(qv_d<uint16_t>(c, 1)), qv_a(c, 0));
        }, "cmpa.w");
        if (HasFailure()) return;
    }
}

}  // namespace

}  // namespace crosscheck_test
