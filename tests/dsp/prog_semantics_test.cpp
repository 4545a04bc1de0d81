// Instruction semantics of the two translated programs: tables of (state
// before, instructions, state after), run through the program functions,
// with the cases where the master's and the slave's rules differ run on
// each program with its own expectation.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/dsp/prog_fixture.h"

namespace prog_semantics_test {

using namespace c25asm;
using namespace prog_fx;

namespace {

// The values are bit masks matched against 1 << prog, so they fit program ids 0 and 1. BOTH is the
// two bits together.
constexpr int MASTER = 1, SLAVE = 2, BOTH = 3;
using fn = std::function<void(c25_state*)>;

// One row of a semantics table. calls counts calls of the program function, not executions: RPTK 3
// and the LAC it repeats four times make two calls. before may be null and is then skipped, but
// after is called without a test and must be set.
struct sem_case {
    const char* name;
    int progs;
    std::vector<ins> code;   // placed at 0x8000
    fn before;
    int calls;
    fn after;
};

// W and R go through the core's data access functions, so the rows prepare and inspect data memory
// by the same route.
void W(c25_state* s, int a, uint16_t v) { c25_data_write(s, uint32_t(a), v); }
uint16_t R(c25_state* s, int a) { return c25_data_read(s, uint32_t(a)); }
// A data page has 128 words, so page 6 starts at 6 * 128 = 0x300 and dir(2) means 0x302.
void dp6(c25_state* s) { s->dp = 6; }   // direct operands at data 0x0300 up

// Runs each row on the programs its mask names, with a fresh image and state each time, so rows
// cannot affect one another through registers or memory.
void run_cases(const std::vector<sem_case>& cases)
{
    for (const sem_case& k : cases) {
        for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
            if (!(k.progs & (1 << prog))) continue;
            SCOPED_TRACE(std::string(k.name) + " (" + name_of(prog) + ")");
            blank();
            c25asm::image im;
            im.org = 0x8000;
            for (const ins& i : k.code) im << i;
            place(0x8000, im);
            // Has to come before the row's own setup, because loading the state clears data memory
            // and resets the registers.
            build(prog);
            c25_state* s = state_of(prog);
            s->pc = 0x8000;
            if (k.before) k.before(s);
            // run() follows PC from 0x8000 and stops at the first call that returns 0. The
            // expectation after it is not fatal, so the row's own checks still run and show how
            // far the state got.
            int r = run(prog, k.calls);
            EXPECT_EQ(r, 1) << s->error_text;
            k.after(s);
        }
    }
}

TEST(ProgSemantics, LoadsAndStores)
{
    // The constant 0xFFFF shifted by 2 gives 0xFFFFFFFC when sign-extended and 0x0003FFFC when
    // not. ANDK must use the second form whatever SXM says. LAC with shift 15 does follow SXM:
    // 0x8000 becomes 0xC0000000 or 0x40000000. ADRK 5 under RPTK 2 adds 15, so 0xFFFE wraps to
    // 0x000D and SBRK leaves 0x000C.
    run_cases({
        {"LALK 0xFFFF,2 with SXM 1", BOTH, {LALK(0xFFFF, 2)}, [](c25_state* s) { s->sxm = 1; }, 1,
         [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0xFFFFFFFCu); }},
        {"LALK 0xFFFF,2 with SXM 0", BOTH, {LALK(0xFFFF, 2)}, [](c25_state* s) { s->sxm = 0; }, 1,
         [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0x0003FFFCu); }},
        {"ANDK 0xFFFF,2 after LALK, SXM 1", BOTH, {LALK(0xFFFF, 2), ANDK(0xFFFF, 2)},
         [](c25_state* s) { s->sxm = 1; }, 2, [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0x0003FFFCu); }},
        {"ANDK 0xFFFF,2 after LALK, SXM 0", BOTH, {LALK(0xFFFF, 2), ANDK(0xFFFF, 2)},
         [](c25_state* s) { s->sxm = 0; }, 2, [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0x0003FFFCu); }},
        {"LAC 0x02,15 of 0x8000, SXM 1", BOTH, {LAC(dir(2), 15)},
         [](c25_state* s) { dp6(s), s->sxm = 1, W(s, 0x302, 0x8000); }, 1,
         [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0xC0000000u); }},
        {"LAC 0x02,15 of 0x8000, SXM 0", BOTH, {LAC(dir(2), 15)},
         [](c25_state* s) { dp6(s), s->sxm = 0, W(s, 0x302, 0x8000); }, 1,
         [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0x40000000u); }},
        {"ZALH and ZALS", BOTH, {ZALH(dir(0)), ZALS(dir(1))},
         [](c25_state* s) { dp6(s), W(s, 0x300, 0x8001), W(s, 0x301, 0xFFFF); }, 1,
         [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0x80010000u); }},
        {"ZALS zero-extends", BOTH, {ZALH(dir(0)), ZALS(dir(1))},
         [](c25_state* s) { dp6(s), W(s, 0x300, 0x8001), W(s, 0x301, 0xFFFF); }, 2,
         [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0x0000FFFFu); }},
        {"LACK and ZAC", BOTH, {LACK(0xFF), ZAC()}, nullptr, 1, [](c25_state* s) { EXPECT_EQ(s->acc, 0xFF); }},
        {"SACL with shift 4", BOTH, {SACL(dir(0), 4)}, [](c25_state* s) { dp6(s), s->acc = 0x12345678; }, 1,
         [](c25_state* s) { EXPECT_EQ(R(s, 0x300), 0x6780); }},
        {"SACH with shift 7 stores bits 24-9", BOTH, {SACH(IND, 7)},
         [](c25_state* s) { s->ar[0] = 0x310, s->acc = 0x12345678; }, 1,
         [](c25_state* s) { EXPECT_EQ(R(s, 0x310), uint16_t((0x12345678u >> 9) & 0xFFFF)); }},
        {"SAR of the current AR stores it before the step", BOTH, {SAR(1, IND_INC)},
         [](c25_state* s) { s->arp = 1, s->ar[1] = 0x300; }, 1,
         [](c25_state* s) {
             // AR1 is both the address and the value stored, so stepping it too early would show
             // as 0x301 in memory.
             EXPECT_EQ(R(s, 0x300), 0x300);
             EXPECT_EQ(s->ar[1], 0x301);
         }},
        {"LAR AR4,*+,AR4 keeps the loaded value", BOTH, {LAR(4, ind(M_INC, 4))},
         [](c25_state* s) { s->arp = 4, s->arb = 0, s->ar[4] = 0x300, W(s, 0x300, 0x1234); }, 1,
         [](c25_state* s) {
             // AR4 is the address register and the target at once. The increment would make it
             // 0x301, but the loaded 0x1234 wins. ARB started at 0 and receives the old ARP, 4.
             EXPECT_EQ(s->ar[4], 0x1234);
             EXPECT_EQ(s->arp, 4);
             EXPECT_EQ(s->arb, 4);
         }},
        {"repeated LAC *+ walks four words", BOTH, {RPTK(3), LAC(IND_INC)},
         [](c25_state* s) {
             // The four words differ, so the final ACC tells which of them was loaded last.
             s->arp = 2, s->ar[2] = 0x300;
             for (int i = 0; i < 4; i++) W(s, 0x300 + i, uint16_t(0x10 + i));
         },
         2,
         [](c25_state* s) {
             // Each repetition replaces ACC, which leaves the fourth word, 0x13. AR2 has moved
             // four times, and the repeat counter is used up within the one call.
             EXPECT_EQ(s->acc, 0x13);
             EXPECT_EQ(s->ar[2], 0x304);
             EXPECT_EQ(s->rptc, 0u);
         }},
        {"LARK, LRLK, LDPK", BOTH, {LARK(3, 0x99), LRLK(5, 0xBEEF), LDPK(0x1FF)}, nullptr, 3,
         [](c25_state* s) {
             // The 8-bit constant 0x99 is not sign-extended. 0x1FF is the highest value the
             // nine-bit data page can take.
             EXPECT_EQ(s->ar[3], 0x99);
             EXPECT_EQ(s->ar[5], 0xBEEF);
             EXPECT_EQ(s->dp, 0x1FF);
         }},
        {"repeated ADRK adds once per repetition", BOTH, {RPTK(2), ADRK(5), SBRK(1)},
         [](c25_state* s) { s->arp = 3, s->ar[3] = 0xFFFE; }, 3, [](c25_state* s) { EXPECT_EQ(s->ar[3], 0x000C); }},
        {"SPL and SPH take the shifted product", BOTH, {SPL(dir(0)), SPH(dir(1))},
         [](c25_state* s) { dp6(s), s->p = 0x12345678, s->pm = 1; }, 2,
         [](c25_state* s) {
             // PM 1 shifts the product left by one: 0x12345678 becomes 0x2468ACF0, whose halves
             // are stored. The shift applies to the value read, and P itself stays as it was.
             EXPECT_EQ(R(s, 0x300), 0xACF0);
             EXPECT_EQ(R(s, 0x301), 0x2468);
             EXPECT_EQ(s->p, 0x12345678);
         }},
        {"LACT shifts by TREG bits 3-0", MASTER, {LACT(dir(0))},
         [](c25_state* s) { dp6(s), s->treg = 0x14, W(s, 0x300, 0x8001); }, 1,
         [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0xFFF80010u); }},
    });
}

TEST(ProgSemantics, AdditionsAndSubtractions)
{
    // Makes a setup for adding 1 to the largest positive ACC. ovm is captured by value because the
    // lambda returned outlives this call. C starts at 1, so the expected 0 shows that the addition
    // wrote it.
    auto at_max = [](int ovm) {
        return [ovm](c25_state* s) { dp6(s), s->acc = 0x7FFFFFFF, s->ovm = ovm, s->c = 1, W(s, 0x300, 1); };
    };
    run_cases({
        {"ADD 1 to 0x7FFFFFFF without OVM", BOTH, {ADD(dir(0))}, at_max(0), 1,
         [](c25_state* s) {
             // The sum overflows as a signed number but has no carry out of bit 31, so OV is set
             // while C is 0.
             EXPECT_EQ(uint32_t(s->acc), 0x80000000u);
             EXPECT_EQ(s->ov, 1);
             EXPECT_EQ(s->c, 0);
         }},
        {"ADD 1 to 0x7FFFFFFF with OVM", BOTH, {ADD(dir(0))}, at_max(1), 1,
         [](c25_state* s) {
             // ACC is held at the limit. When the result is saturated, C comes from comparing it
             // with the old ACC: 0x7FFFFFFF is not below 0x7FFFFFFF, so C is 0.
             EXPECT_EQ(s->acc, 0x7FFFFFFF);
             EXPECT_EQ(s->ov, 1);
             EXPECT_EQ(s->c, 0);
         }},
        {"OV stays through later additions", BOTH, {ADD(dir(0)), ADDK(1), SUBK(1)}, at_max(0), 3,
         [](c25_state* s) { EXPECT_EQ(s->ov, 1); }},
        {"LST clears OV", BOTH, {ADD(dir(0)), LST(dir(1))}, at_max(0), 2, [](c25_state* s) { EXPECT_EQ(s->ov, 0); }},
        {"SUB 1 from 0", BOTH, {SUB(dir(0))}, [](c25_state* s) { dp6(s), s->acc = 0, s->c = 1, W(s, 0x300, 1); }, 1,
         [](c25_state* s) {
             // C is an inverted borrow: 0 - 1 borrows and gives 0. The result -1 fits in 32 signed
             // bits, so OV stays clear.
             EXPECT_EQ(uint32_t(s->acc), 0xFFFFFFFFu);
             EXPECT_EQ(s->c, 0);
             EXPECT_EQ(s->ov, 0);
         }},
        {"SUB 0 sets C", BOTH, {SUB(dir(0))}, [](c25_state* s) { dp6(s), s->acc = -5, s->c = 0, W(s, 0x300, 0); }, 1,
         [](c25_state* s) {
             // Subtracting 0 never borrows, so C goes from 0 to 1 although ACC does not change.
             EXPECT_EQ(s->acc, -5);
             EXPECT_EQ(s->c, 1);
         }},
        {"ADDS never sign-extends", BOTH, {ADDS(dir(0))}, [](c25_state* s) { dp6(s), s->sxm = 1, W(s, 0x300, 0xFFFF); },
         1, [](c25_state* s) { EXPECT_EQ(s->acc, 65535); }},
        {"SUBS never sign-extends", BOTH, {SUBS(dir(0))}, [](c25_state* s) { dp6(s), s->sxm = 1, W(s, 0x300, 0xFFFF); },
         1, [](c25_state* s) { EXPECT_EQ(s->acc, -65535); }},
        {"ADDH saturates the high word under OVM, low word kept", BOTH, {ADDH(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 0x7FFF1234, s->ovm = 1, W(s, 0x300, 1); }, 1,
         [](c25_state* s) {
             // Saturation touches the high half only: 0x7FFF + 1 is held at 0x7FFF and the low
             // word stays 0x1234, where ADD would have given 0x7FFFFFFF.
             EXPECT_EQ(s->acc, 0x7FFF1234);
             EXPECT_EQ(s->ov, 1);
         }},
        {"ADDH without OVM wraps, C kept at 0", BOTH, {ADDH(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 0x7FFF1234, s->ovm = 0, s->c = 0, W(s, 0x300, 1); }, 1,
         [](c25_state* s) {
             // ADDH writes C only when the high word carries out. 0x7FFF + 1 does not, so C keeps
             // its 0 here and its 1 in the next row.
             EXPECT_EQ(uint32_t(s->acc), 0x80001234u);
             EXPECT_EQ(s->ov, 1);
             EXPECT_EQ(s->c, 0);
         }},
        {"ADDH without OVM wraps, C kept at 1", BOTH, {ADDH(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 0x7FFF1234, s->ovm = 0, s->c = 1, W(s, 0x300, 1); }, 1,
         [](c25_state* s) { EXPECT_EQ(s->c, 1); }},
        {"ADDH carry out of the high word sets C", BOTH, {ADDH(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = int32_t(0xFFFF0001u), s->c = 0, W(s, 0x300, 1); }, 1,
         [](c25_state* s) {
             // 0xFFFF + 1 carries out of the high word and sets C; the low word 1 is what remains.
             EXPECT_EQ(s->acc, 1);
             EXPECT_EQ(s->c, 1);
         }},
        {"SUBH with a borrow clears C", BOTH, {SUBH(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 0x00001234, s->c = 1, W(s, 0x300, 1); }, 1,
         [](c25_state* s) {
             // The high word goes from 0 to 0xFFFF, which borrows and clears C. As a signed number
             // the result is in range, so OV is not set.
             EXPECT_EQ(uint32_t(s->acc), 0xFFFF1234u);
             EXPECT_EQ(s->c, 0);
             EXPECT_EQ(s->ov, 0);
         }},
        {"SUBH without a borrow leaves C", BOTH, {SUBH(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 0x00051234, s->c = 0, W(s, 0x300, 1); }, 1,
         [](c25_state* s) {
             // 5 - 1 needs no borrow, and SUBH then leaves C at 0. SUB would have set it.
             EXPECT_EQ(s->acc, 0x00041234);
             EXPECT_EQ(s->c, 0);
         }},
        {"ADDC with C 0 and 0 keeps C 0", SLAVE, {ADDC(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 77, s->c = 0, W(s, 0x300, 0); }, 1,
         [](c25_state* s) {
             // 77 + 0 + 0 carries nothing out, so the C that came in as 0 stays 0.
             EXPECT_EQ(s->acc, 77);
             EXPECT_EQ(s->c, 0);
         }},
        {"ADDC with C 1 and 0xFFFF adds 65,536", SLAVE, {ADDC(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 1, s->c = 1, W(s, 0x300, 0xFFFF); }, 1,
         [](c25_state* s) {
             // 1 + 0xFFFF + the carry 1 is 65537. The operand is not sign-extended, and C drops to
             // 0 because nothing leaves bit 31.
             EXPECT_EQ(s->acc, 65537);
             EXPECT_EQ(s->c, 0);
         }},
        {"ADDC saturated to the old ACC keeps C", SLAVE, {ADDC(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = INT32_MAX, s->ovm = 1, s->c = 1, W(s, 0x300, 0); }, 1,
         [](c25_state* s) {
             // The carry alone pushes the sum over the limit, and saturation brings it back to the
             // old ACC. With the result equal to the old value the comparison decides nothing, so
             // C keeps its 1.
             EXPECT_EQ(s->acc, INT32_MAX);
             EXPECT_EQ(s->ov, 1);
             EXPECT_EQ(s->c, 1);
         }},
        {"SUBB saturated to the old ACC keeps C", SLAVE, {SUBB(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = INT32_MIN, s->ovm = 1, s->c = 0, W(s, 0x300, 0); }, 1,
         [](c25_state* s) {
             // The mirror case: C 0 is a borrow of 1, which takes INT32_MIN below the limit. The
             // result saturates to the old ACC, and C stays 0.
             EXPECT_EQ(s->acc, INT32_MIN);
             EXPECT_EQ(s->ov, 1);
             EXPECT_EQ(s->c, 0);
         }},
        {"SUBB without borrow in", SLAVE, {SUBB(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 10, s->c = 1, W(s, 0x300, 3); }, 1,
         [](c25_state* s) {
             // C 1 means that no borrow is pending, so 10 - 3 gives 7, and C stays 1 because none
             // arises.
             EXPECT_EQ(s->acc, 7);
             EXPECT_EQ(s->c, 1);
         }},
        {"SUBB with borrow in", SLAVE, {SUBB(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 2, s->c = 0, W(s, 0x300, 3); }, 1,
         [](c25_state* s) {
             // C 0 takes one more away: 2 - 3 - 1 = -2, which borrows again.
             EXPECT_EQ(s->acc, -2);
             EXPECT_EQ(s->c, 0);
         }},
        {"AND clears ACCH", SLAVE, {AND(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 0x7FFF00FF, W(s, 0x300, 0x0F0F); }, 1,
         [](c25_state* s) { EXPECT_EQ(s->acc, 0x0000000F); }},
        {"OR keeps ACCH", BOTH, {OR(dir(0))}, [](c25_state* s) { dp6(s), s->acc = 0x7FFF00F0, W(s, 0x300, 0x0F0F); }, 1,
         [](c25_state* s) { EXPECT_EQ(s->acc, 0x7FFF0FFF); }},
        {"XOR keeps ACCH", SLAVE, {XOR(dir(0))}, [](c25_state* s) { dp6(s), s->acc = 0x7FFF00F0, W(s, 0x300, 0x0F0F); },
         1, [](c25_state* s) { EXPECT_EQ(s->acc, 0x7FFF0FFF); }},
        {"SUBC compares unsigned, not by the sign of the difference", BOTH, {SUBC(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = INT32_MIN, s->ovm = 1, W(s, 0x300, 1); }, 1,
         [](c25_state* s) {
             // The divisor 1 is aligned to 0x8000. Unsigned, 0x80000000 is larger, so the
             // difference 0x7FFF8000 is doubled and 1 is added: 0xFFFF0001. The signed subtraction
             // overflows and sets OV, yet OVM must not saturate the step.
             EXPECT_EQ(uint32_t(s->acc), 0xFFFF0001u);
             EXPECT_EQ(s->c, 1);
             EXPECT_EQ(s->ov, 1);
         }},
        {"SUBC below the divisor shifts only", BOTH, {SUBC(dir(0))},
         [](c25_state* s) { dp6(s), s->acc = 0x4000, s->c = 1, W(s, 0x300, 1); }, 1,
         [](c25_state* s) {
             // 0x4000 is below the aligned divisor 0x8000, so nothing is subtracted and no
             // quotient bit is added: ACC is doubled and C is cleared.
             EXPECT_EQ(s->acc, 0x8000);
             EXPECT_EQ(s->c, 0);
         }},
        {"ORK with a shift", MASTER, {ORK(0x00F0, 4)}, [](c25_state* s) { s->acc = 0x10000001; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->acc, 0x10000F01); }},
        {"ADLK and SBLK with shifts", BOTH, {ADLK(0x0001, 8), SBLK(0x0001, 1)}, [](c25_state* s) { s->acc = 0; }, 2,
         [](c25_state* s) { EXPECT_EQ(s->acc, 254); }},
    });
}

TEST(ProgSemantics, Multiplier)
{
    // The rows with PM rely on the shift being arithmetic: -64 >> 6 is -1 and 63 >> 6 is 0. PM 2
    // drops the top four bits, so 0x10000001 becomes 0x10, and APAC adds it to 1.
    run_cases({
        {"MPYU 0xFFFF x 0xFFFF, PAC reads it negative", BOTH, {LT(dir(0)), MPYU(dir(0)), PAC()},
         [](c25_state* s) { dp6(s), s->pm = 0, W(s, 0x300, 0xFFFF); }, 3,
         [](c25_state* s) {
             // P is wider than 32 bits in the state. Only its low half is compared, so the test
             // does not fix how the upper half is held.
             EXPECT_EQ(uint32_t(uint64_t(s->p)), 0xFFFE0001u);
             EXPECT_EQ(uint32_t(s->acc), 0xFFFE0001u);
             EXPECT_LT(s->acc, 0);
         }},
        {"PM 3 shifts P right by 6 with the sign: -64 gives -1", BOTH, {PAC()},
         [](c25_state* s) { s->p = -64, s->pm = 3; }, 1, [](c25_state* s) { EXPECT_EQ(s->acc, -1); }},
        {"PM 3: 63 gives 0", BOTH, {PAC()}, [](c25_state* s) { s->p = 63, s->pm = 3; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->acc, 0); }},
        {"PM 2 shifts left by 4", BOTH, {APAC()}, [](c25_state* s) { s->p = 0x10000001, s->pm = 2, s->acc = 1; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->acc, 0x11); }},
        {"MPY signed", BOTH, {MPY(dir(0))}, [](c25_state* s) { dp6(s), s->treg = -3, W(s, 0x300, 0x7FFF); }, 1,
         [](c25_state* s) { EXPECT_EQ(s->p, -3 * 0x7FFF); }},
        {"LTA adds the old product, then loads TREG", BOTH, {LTA(dir(0))},
         [](c25_state* s) { dp6(s), s->p = 100, s->pm = 0, s->acc = 1, W(s, 0x300, 7); }, 1,
         [](c25_state* s) {
             // ACC gets 1 + 100 from the product of an earlier multiplication. LTA loads TREG for
             // the next one and does not multiply itself.
             EXPECT_EQ(s->acc, 101);
             EXPECT_EQ(s->treg, 7);
         }},
        {"SQRA adds the old product, then squares", MASTER, {SQRA(dir(0))},
         [](c25_state* s) { dp6(s), s->p = 10, s->pm = 0, s->acc = 0, W(s, 0x300, 0xFFFD); }, 1,
         [](c25_state* s) {
             // ACC 10 is the old product; squaring first would have added 9. 0xFFFD is loaded as
             // the signed value -3, so P becomes 9.
             EXPECT_EQ(s->acc, 10);
             EXPECT_EQ(s->treg, -3);
             EXPECT_EQ(s->p, 9);
         }},
        {"MPYA adds the old product, then multiplies", SLAVE, {MPYA(dir(0))},
         [](c25_state* s) { dp6(s), s->p = 10, s->pm = 0, s->treg = 2, s->acc = 0, W(s, 0x300, 5); }, 1,
         [](c25_state* s) {
             EXPECT_EQ(s->acc, 10);
             EXPECT_EQ(s->p, 10);
         }},
        {"LTP loads TREG and ACC = product", SLAVE, {LTP(dir(0))},
         [](c25_state* s) { dp6(s), s->p = 0x40, s->pm = 0, W(s, 0x300, 9); }, 1,
         [](c25_state* s) {
             EXPECT_EQ(s->acc, 0x40);
             EXPECT_EQ(s->treg, 9);
         }},
        {"SPAC subtracts the product", MASTER, {SPAC()}, [](c25_state* s) { s->p = 5, s->pm = 0, s->acc = 3; }, 1,
         [](c25_state* s) {
             // 3 - 5 borrows, and SPAC reports that in C just as SUB does.
             EXPECT_EQ(s->acc, -2);
             EXPECT_EQ(s->c, 0);
         }},
    });
}

TEST(ProgSemantics, StatusWords)
{
    run_cases({
        {"LST with bit 9 clear clears INTM", BOTH, {LST(dir(0))},
         [](c25_state* s) { dp6(s), s->intm = 1, s->arb = 5, W(s, 0x300, 0x0000); }, 1,
         [](c25_state* s) {
             // DP was 6 when the operand address was formed and is then itself replaced by 0 from
             // the word loaded. ARB is not part of this status word and keeps its 5.
             EXPECT_EQ(s->intm, 0);
             EXPECT_EQ(s->dp, 0);
             EXPECT_EQ(s->arp, 0);
             EXPECT_EQ(s->arb, 5);
         }},
        {"LST loads ARP, OV, OVM, INTM, DP", BOTH, {LST(dir(0))}, [](c25_state* s) { dp6(s), W(s, 0x300, 0xBA05); }, 1,
         [](c25_state* s) {
             // 0xBA05 splits into 101 for ARP in bits 15-13, 1 for OV in bit 12, 1 for OVM in bit
             // 11, 1 for INTM in bit 9, and DP 0x005 in bits 8-0.
             EXPECT_EQ(s->arp, 5);
             EXPECT_EQ(s->ov, 1);
             EXPECT_EQ(s->ovm, 1);
             EXPECT_EQ(s->intm, 1);
             EXPECT_EQ(s->dp, 5);
         }},
        {"LST1 loads ARB and ARP, TC, SXM, C, PM, never CNF", BOTH, {LST1(dir(0))},
         [](c25_state* s) { dp6(s), s->cnf = 1, W(s, 0x300, 0xEE03); }, 1,
         [](c25_state* s) {
             // Bit 12 of 0xEE03 is 0, yet CNF keeps its 1. The top three bits, 111, go to both ARB
             // and ARP; bits 11, 10 and 9 give TC, SXM and C, and the low two give PM 3.
             EXPECT_EQ(s->cnf, 1);
             EXPECT_EQ(s->arb, 7);
             EXPECT_EQ(s->arp, 7);
             EXPECT_EQ(s->tc, 1);
             EXPECT_EQ(s->sxm, 1);
             EXPECT_EQ(s->c, 1);
             EXPECT_EQ(s->pm, 3);
         }},
        {"LST1 with zeros", BOTH, {LST1(dir(0))}, [](c25_state* s) { dp6(s), s->cnf = 0, W(s, 0x300, 0x1000); }, 1,
         [](c25_state* s) {
             // The other direction: 0x1000 has only bit 12 set, and CNF still stays 0.
             EXPECT_EQ(s->cnf, 0);
             EXPECT_EQ(s->sxm, 0);
             EXPECT_EQ(s->c, 0);
         }},
        {"SST with a direct operand writes data page 0", MASTER, {SST(dir(0x63))},
         [](c25_state* s) { s->dp = 4, s->arp = 3, s->ov = 1, s->ovm = 0, s->intm = 1, W(s, 0x263, 0); }, 1,
         [](c25_state* s) {
             // The word is 0x7604, with bit 10 stored as 1 although no flag stands behind it. DP 4
             // would have led to 0x0263, which must stay 0, while DP itself is stored in the low
             // bits.
             EXPECT_EQ(R(s, 0x0063), uint16_t((3 << 13) | (1 << 12) | (1 << 10) | (1 << 9) | 4));
             EXPECT_EQ(R(s, 0x0263), 0);
         }},
        {"SST1 stores bits 12 and 8-2 as 0", MASTER, {SST1(dir(0x60))},
         [](c25_state* s) { s->cnf = 1, s->arb = 5, s->tc = 1, s->sxm = 1, s->c = 1, s->pm = 2; }, 1,
         [](c25_state* s) { EXPECT_EQ(R(s, 0x0060), uint16_t((5 << 13) | (1 << 11) | (1 << 10) | (1 << 9) | 2)); }},
        {"SST round trip through LST", MASTER, {SST(dir(0x61)), LDPK(0), LST(dir(0x61))},
         [](c25_state* s) { s->dp = 0x123, s->arp = 6, s->ovm = 1; }, 3,
         [](c25_state* s) {
             // SST writes to page 0 whatever DP is, but LST addresses through DP. The LDPK 0
             // between them makes LST read the same word, 0x0061, and that word then restores DP
             // to 0x123.
             EXPECT_EQ(s->dp, 0x123);
             EXPECT_EQ(s->arp, 6);
             EXPECT_EQ(s->ovm, 1);
         }},
    });
}

TEST(ProgSemantics, IndirectAddressing)
{
    // AR arithmetic is modulo 65,536: in the *0- row 1 - 3 gives 0xFFFE. The *0+ row needs a
    // separate form for the slave, which steps AR1 with MAR and reads no data.
    run_cases({
        {"*0+ wraps: addresses 0xFFFF, leaves 0x0001", MASTER, {LAC(IND_ADD0)},
         [](c25_state* s) {
             // AR0 is the step: 0xFFFF + 2 wraps to 0x0001. SXM is cleared so that ACC shows the
             // word as stored.
             s->arp = 1, s->ar[1] = 0xFFFF, s->ar[0] = 2, s->sxm = 0;
             W(s, 0xFFFF, 0x4321);
         },
         1,
         [](c25_state* s) {
             // ACC proves that the access used 0xFFFF, the value before the step.
             EXPECT_EQ(s->acc, 0x4321);
             EXPECT_EQ(s->ar[1], 0x0001);
         }},
        {"*0+ wraps (slave: no shared RAM)", SLAVE, {MAR(IND_ADD0)},
         [](c25_state* s) { s->arp = 1, s->ar[1] = 0xFFFF, s->ar[0] = 2; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->ar[1], 0x0001); }},
        {"*0- subtracts AR0", BOTH, {MAR(IND_SUB0)}, [](c25_state* s) { s->arp = 2, s->ar[2] = 1, s->ar[0] = 3; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->ar[2], 0xFFFE); }},
        {"field 0x98: decrement, then ARP 0", BOTH, {MAR(0x98)},
         [](c25_state* s) { s->arp = 1, s->arb = 6, s->ar[1] = 0; }, 1,
         [](c25_state* s) {
             // The step works on the register that ARP named before the instruction, so AR1 goes
             // from 0 to 0xFFFF. Only then does ARP become 0, with the old value 1 saved in ARB.
             EXPECT_EQ(s->ar[1], 0xFFFF);
             EXPECT_EQ(s->arb, 1);
             EXPECT_EQ(s->arp, 0);
         }},
        {"LARP 3", BOTH, {LARP(3)}, [](c25_state* s) { s->arp = 1; }, 1,
         [](c25_state* s) {
             // Changing ARP saves the old value in ARB, here 1.
             EXPECT_EQ(s->arp, 3);
             EXPECT_EQ(s->arb, 1);
         }},
        {"direct MAR does nothing", SLAVE, {MAR(dir(5))}, [](c25_state* s) { s->arp = 1, s->ar[1] = 9; }, 1,
         [](c25_state* s) {
             // With a direct operand there is no register to step and no new ARP to load.
             EXPECT_EQ(s->ar[1], 9);
             EXPECT_EQ(s->arp, 1);
         }},
    });
}

TEST(ProgSemantics, BitReversedStepsByProgram)
{
    // *BR0+ is the same in both programs: 0, 8, 4, 12, 2, ... for AR0 = 8.
    for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
        SCOPED_TRACE(name_of(prog));
        code(prog, {MAR(IND_BR0INC), MAR(IND_BR0INC), MAR(IND_BR0INC), MAR(IND_BR0INC), MAR(IND_BR0INC)});
        c25_state* s = state_of(prog);
        // Set after code(), which resets the registers.
        s->arp = 1, s->ar[1] = 0, s->ar[0] = 8;
        // Bit-reversed addition carries towards the low bits: 8 + 8 clears bit 3 and carries into
        // bit 2, giving 4, and 12 + 8 runs on into bit 1, giving 2.
        for (uint16_t want : {8, 4, 12, 2, 10}) {
            ASSERT_EQ(call(prog, s->pc), 1);
            EXPECT_EQ(s->ar[1], want);
        }
    }
    // *BR0-: the master adds the two's complement of AR0 with reverse carry,
    // the slave subtracts AR0 with reverse borrow.
    struct br {
        // From 4 with AR0 = 8, the master adds 0xFFF8, which shares no bit with 4, and gets
        // 0xFFFC. The slave takes 8 away: bit 3 becomes 1 and borrows the 1 in bit 2, leaving 8.
        // From 0 the slave's borrow runs through bits 2 to 0, giving 0x000F.
        uint16_t from, master, slave;
    } steps[] = {{0x0004, 0xFFFC, 0x0008}, {0x0000, 0xFFF8, 0x000F}, {0x0008, 0xFFF4, 0x0000}};
    for (const br& b : steps) {
        for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
            code(prog, {MAR(IND_BR0DEC)});
            c25_state* s = state_of(prog);
            s->arp = 1, s->ar[1] = b.from, s->ar[0] = 8;
            ASSERT_EQ(call(prog, 0x8000), 1);
            EXPECT_EQ(s->ar[1], prog == C25_PROG_MASTER ? b.master : b.slave) << name_of(prog) << " from " << b.from;
        }
    }
    // The support routines of each program follow the same rule.
    c25_state* s = state_of(C25_PROG_MASTER);
    s->arp = 1, s->ar[1] = 4, s->ar[0] = 8;
    // The routine returns the address to use, which is the value before the step, and leaves the
    // stepped value in AR1.
    EXPECT_EQ(mdsp::c25_indirect_step(s, IND_BR0DEC), 4);
    EXPECT_EQ(s->ar[1], 0xFFFC);
    s->ar[1] = 4;
    // Runs on the master's state as well, so the rule depends on which program's routine is called
    // and not on the state passed in.
    EXPECT_EQ(sdsp::c25_indirect_step(s, IND_BR0DEC), 4);
    EXPECT_EQ(s->ar[1], 0x0008);
}

TEST(ProgSemantics, ControlGroup)
{
    run_cases({
        {"ABS of -1", BOTH, {ABS()}, [](c25_state* s) { s->acc = -1, s->c = 1; }, 1,
         [](c25_state* s) {
             // ABS clears C both when it negates and, as the next row shows, when the value is
             // already positive.
             EXPECT_EQ(s->acc, 1);
             EXPECT_EQ(s->c, 0);
         }},
        {"ABS of a positive value clears C", BOTH, {ABS()}, [](c25_state* s) { s->acc = 5, s->c = 1; }, 1,
         [](c25_state* s) {
             EXPECT_EQ(s->acc, 5);
             EXPECT_EQ(s->c, 0);
         }},
        {"ABS of 0x80000000 without OVM", BOTH, {ABS()}, [](c25_state* s) { s->acc = INT32_MIN, s->ovm = 0; }, 1,
         [](c25_state* s) {
             // 2^31 does not fit in 32 signed bits, so without OVM the value stays as it is and OV
             // reports the overflow. With OVM, in the next row, it becomes INT32_MAX.
             EXPECT_EQ(s->acc, INT32_MIN);
             EXPECT_EQ(s->ov, 1);
         }},
        {"ABS of 0x80000000 with OVM", BOTH, {ABS()}, [](c25_state* s) { s->acc = INT32_MIN, s->ovm = 1; }, 1,
         [](c25_state* s) {
             EXPECT_EQ(s->acc, INT32_MAX);
             EXPECT_EQ(s->ov, 1);
         }},
        {"NEG of 0", BOTH, {NEG()}, [](c25_state* s) { s->acc = 0, s->c = 0; }, 1,
         [](c25_state* s) {
             // Negation behaves like 0 - ACC: 0 - 0 needs no borrow, so C becomes 1.
             EXPECT_EQ(s->acc, 0);
             EXPECT_EQ(s->c, 1);
         }},
        {"NEG of 0x80000000 without OVM", BOTH, {NEG()}, [](c25_state* s) { s->acc = INT32_MIN, s->c = 1; }, 1,
         [](c25_state* s) {
             // Here 0 - ACC does borrow when read as unsigned numbers, so C goes from 1 to 0 along
             // with the overflow in OV.
             EXPECT_EQ(s->acc, INT32_MIN);
             EXPECT_EQ(s->ov, 1);
             EXPECT_EQ(s->c, 0);
         }},
        {"NEG of 0x80000000 with OVM", BOTH, {NEG()}, [](c25_state* s) { s->acc = INT32_MIN, s->ovm = 1; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->acc, INT32_MAX); }},
        {"SFR with SXM 1", BOTH, {SFR()}, [](c25_state* s) { s->acc = int32_t(0x80000001u), s->sxm = 1; }, 1,
         [](c25_state* s) {
             // The bit shifted out goes to C. With SXM 1 the sign bit is repeated at the top,
             // giving 0xC0000000; with SXM 0, in the next row, a 0 comes in.
             EXPECT_EQ(uint32_t(s->acc), 0xC0000000u);
             EXPECT_EQ(s->c, 1);
         }},
        {"SFR with SXM 0", BOTH, {SFR()}, [](c25_state* s) { s->acc = int32_t(0x80000001u), s->sxm = 0; }, 1,
         [](c25_state* s) {
             EXPECT_EQ(uint32_t(s->acc), 0x40000000u);
             EXPECT_EQ(s->c, 1);
         }},
        {"SFL", BOTH, {SFL()}, [](c25_state* s) { s->acc = int32_t(0xC0000001u); }, 1,
         [](c25_state* s) {
             // The top bit of 0xC0000001 moves to C, and the second one becomes the new sign.
             EXPECT_EQ(uint32_t(s->acc), 0x80000002u);
             EXPECT_EQ(s->c, 1);
         }},
        {"ROL with C 1", BOTH, {ROL()}, [](c25_state* s) { s->acc = INT32_MIN, s->c = 1; }, 1,
         [](c25_state* s) {
             // The old C enters at bit 0 while bit 31 leaves into C, so both the 1 in ACC and the
             // 1 in C are new.
             EXPECT_EQ(s->acc, 1);
             EXPECT_EQ(s->c, 1);
         }},
        {"ROR with C 0", MASTER, {ROR()}, [](c25_state* s) { s->acc = 1, s->c = 0; }, 1,
         [](c25_state* s) {
             // The old C, 0, enters at bit 31, and the 1 from bit 0 leaves into C.
             EXPECT_EQ(s->acc, 0);
             EXPECT_EQ(s->c, 1);
         }},
        {"CMPL", BOTH, {CMPL()}, [](c25_state* s) { s->acc = 0x0F0F0F0F; }, 1,
         [](c25_state* s) { EXPECT_EQ(uint32_t(s->acc), 0xF0F0F0F0u); }},
        {"CMPR 1 below", BOTH, {CMPR(1)}, [](c25_state* s) { s->arp = 2, s->ar[2] = 3, s->ar[0] = 5; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->tc, 1); }},
        {"CMPR 1 equal", BOTH, {CMPR(1)}, [](c25_state* s) { s->arp = 2, s->ar[2] = 5, s->ar[0] = 5, s->tc = 1; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->tc, 0); }},
        {"CMPR 2 above (master)", MASTER, {CMPR(2)}, [](c25_state* s) { s->arp = 2, s->ar[2] = 6, s->ar[0] = 5; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->tc, 1); }},
        {"CMPR 3 not equal (master)", MASTER, {CMPR(3)},
         [](c25_state* s) { s->arp = 2, s->ar[2] = 6, s->ar[0] = 6, s->tc = 1; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->tc, 0); }},
        {"status settings", BOTH, {SOVM(), CNFD(), DINT(), RC()},
         [](c25_state* s) { s->ovm = 0, s->cnf = 1, s->intm = 0, s->c = 1; }, 4,
         [](c25_state* s) {
             // The setup gives every one of these flags the opposite value, so none of the checks
             // can pass without its instruction.
             EXPECT_EQ(s->ovm, 1);
             EXPECT_EQ(s->cnf, 0);
             EXPECT_EQ(s->intm, 1);
             EXPECT_EQ(s->c, 0);
         }},
        {"master settings", MASTER, {EINT(), SSXM(), SPM(2), CNFP(), SC(), STC(), RSXM(), RTC()},
         [](c25_state* s) { s->intm = 1, s->sxm = 0; }, 6,
         [](c25_state* s) {
             // Six calls run the list up to STC. RSXM and RTC are translated but not executed,
             // which is why SXM and TC are still 1 here.
             EXPECT_EQ(s->intm, 0);
             EXPECT_EQ(s->sxm, 1);
             EXPECT_EQ(s->pm, 2);
             EXPECT_EQ(s->cnf, 1);
             EXPECT_EQ(s->c, 1);
             EXPECT_EQ(s->tc, 1);
         }},
        {"DINT repeated 10 times", BOTH, {RPTK(9), DINT()}, [](c25_state* s) { s->intm = 0; }, 2,
         [](c25_state* s) {
             // All ten repetitions happen inside the second call, and PC moves past the one-word
             // instruction once.
             EXPECT_EQ(s->intm, 1);
             EXPECT_EQ(s->rptc, 0u);
             EXPECT_EQ(s->pc, 0x8002);
         }},
        {"IDLE with honour-IDLE clear does nothing", BOTH, {IDLE()},
         [](c25_state* s) { s->honour_idle = 0, s->intm = 1; }, 1,
         [](c25_state* s) {
             // With the switch off, IDLE must not open interrupts either, so INTM keeps its 1.
             EXPECT_EQ(s->idle, 0);
             EXPECT_EQ(s->intm, 1);
             EXPECT_EQ(s->pc, 0x8001);
         }},
        {"IDLE with honour-IDLE set", BOTH, {IDLE()}, [](c25_state* s) { s->honour_idle = 1, s->intm = 1; }, 1,
         [](c25_state* s) {
             // IDLE marks the state as idle and clears INTM. PC already points behind the
             // instruction, where execution would go on.
             EXPECT_EQ(s->idle, 1);
             EXPECT_EQ(s->intm, 0);
             EXPECT_EQ(s->pc, 0x8001);
         }},
        {"NORM *+ of 1 under RPTK 15", MASTER, {RPTK(15), NORM(IND_INC)},
         [](c25_state* s) { s->acc = 1, s->arp = 3, s->ar[3] = 0x100; }, 2,
         [](c25_state* s) {
             // Sixteen executions shift 1 left to 0x00010000 and step AR3 from 0x100 to 0x110.
             // Bits 31 and 30 are still equal, so TC stays 0.
             EXPECT_EQ(s->acc, 0x00010000);
             EXPECT_EQ(s->tc, 0);
             EXPECT_EQ(s->ar[3], 0x110);
         }},
        {"NORM *+ of 0x20000000 under RPTK 15", MASTER, {RPTK(15), NORM(IND_INC)},
         [](c25_state* s) { s->acc = 0x20000000, s->arp = 3, s->ar[3] = 0x100; }, 2,
         [](c25_state* s) {
             // The first shift gives 0x40000000, where bits 31 and 30 differ. The other 15
             // repetitions then set TC and change neither ACC nor AR3, so AR3 counts the shifts
             // actually made.
             EXPECT_EQ(s->acc, 0x40000000);
             EXPECT_EQ(s->tc, 1);
             EXPECT_EQ(s->ar[3], 0x101);
         }},
        {"NORM *- of 0 sets TC, AR alone", MASTER, {NORM(IND_DEC)},
         [](c25_state* s) { s->acc = 0, s->arp = 3, s->ar[3] = 0x100; }, 1,
         [](c25_state* s) {
             // Zero can never be normalised, so it counts as finished at once: TC is set and AR3
             // is not stepped.
             EXPECT_EQ(s->tc, 1);
             EXPECT_EQ(s->ar[3], 0x100);
         }},
    });
    // RXF and SXF change nothing but PC.
    for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
        code(prog, {RXF(), SXF()});
        c25_state* s = state_of(prog);
        s->acc = 3, s->tc = 1, s->ar[4] = 9;
        regs before = snap(s);
        ASSERT_EQ(run(prog, 2), 1);
        // PC is the one register allowed to differ, two one-word instructions further on. It is
        // patched into the snapshot so that all the others can be compared in one go.
        before.pc = 0x8002;
        EXPECT_TRUE(snap(s) == before) << name_of(prog);
    }
}

TEST(ProgSemantics, ControlCodesEachProgramDoesNotKnow)
{
    // The slave knows none of these words, so a single flag for the master is enough. All of them
    // pass translation, and an unknown one fails only when it is executed.
    struct unknown {
        uint16_t word;
        bool master_knows;
    } words[] = {{0xCE2A, false}, {0xCE00, true}, {0xCE52, true}, {0xCE53, true},
                 {0xCEA0, true},  {0xCE38, false}, {0xCE10, false}, {0xCE3C, false}};
    for (const unknown& u : words) {
        for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
            // The word under test sits behind a NOP at 0x8001, so the address in the message can
            // be told from the start of the code and from the PC after it.
            code(prog, {NOP(), one(u.word)});
            c25_state* s = state_of(prog);
            s->pc = 0x8001;
            s->rptc = 2;
            const bool knows = prog == C25_PROG_MASTER && u.master_knows;
            const int r = call(prog, 0x8001);
            EXPECT_EQ(r, knows ? 1 : 0) << name_of(prog) << std::hex << " " << u.word;
            if (!knows) {
                char want[32];
                std::snprintf(want, sizeof want, "CE %04X at 8001", u.word);
                // This failure has its own short text, without the "TRANSLATED C25:" prefix of the
                // dispatch errors.
                EXPECT_STREQ(s->error_text, want);
                EXPECT_EQ(s->pc, 0x8002);   // PC and RPTC have taken effect
                EXPECT_EQ(s->rptc, 0u);
            }
        }
    }
    // The routine itself, called directly.
    c25_state* s = state_of(C25_PROG_SLAVE);
    // The last argument serves the message here: it is printed as the address although nothing
    // runs at 0x1234.
    EXPECT_EQ(sdsp::c25_control_group(s, 0xCE00, 0x1234), 0);
    EXPECT_STREQ(s->error_text, "CE CE00 at 1234");
    s->intm = 1;
    // The same word and the same state succeed through the master's routine, so the choice lies in
    // the routine and not in the state's identity.
    EXPECT_EQ(mdsp::c25_control_group(s, 0xCE00, 0x1234), 1);
    EXPECT_EQ(s->intm, 0);
}

TEST(ProgSemantics, Branches)
{
    // A row gives the branch and the values it may test. A branch taken ends at 0x8100; one not
    // taken must still skip its operand word and end at 0x8002.
    struct cond_case {
        ins i;
        int progs;
        int32_t acc;
        int c, tc;
        bool taken;
    } conds[] = {
        {BZ(0x8100), BOTH, 0, 0, 0, true},      {BZ(0x8100), BOTH, 1, 0, 0, false},
        {BNZ(0x8100), BOTH, -1, 0, 0, true},    {BNZ(0x8100), BOTH, 0, 0, 0, false},
        {BLZ(0x8100), BOTH, -1, 0, 0, true},    {BLZ(0x8100), BOTH, 0, 0, 0, false},
        {BLEZ(0x8100), BOTH, 0, 0, 0, true},    {BLEZ(0x8100), BOTH, 1, 0, 0, false},
        {BGZ(0x8100), BOTH, 1, 0, 0, true},     {BGZ(0x8100), BOTH, 0, 0, 0, false},
        {BGEZ(0x8100), BOTH, 0, 0, 0, true},    {BGEZ(0x8100), BOTH, INT32_MIN, 0, 0, false},
        {BC(0x8100), SLAVE, 0, 1, 0, true},     {BC(0x8100), SLAVE, 0, 0, 0, false},
        {BNC(0x8100), SLAVE, 0, 0, 0, true},    {BNC(0x8100), SLAVE, 0, 1, 0, false},
        {BBNZ(0x8100), BOTH, 0, 0, 1, true},    {BBNZ(0x8100), BOTH, 0, 0, 0, false},
        {B(0x8100), BOTH, 0, 0, 0, true},
    };
    for (const cond_case& k : conds) {
        for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
            if (!(k.progs & (1 << prog))) continue;
            code(prog, {k.i});
            c25_state* s = state_of(prog);
            s->acc = k.acc, s->c = k.c, s->tc = k.tc;
            ASSERT_EQ(call(prog, 0x8000), 1);
            EXPECT_EQ(s->pc, k.taken ? 0x8100 : 0x8002) << name_of(prog) << std::hex << " " << k.i.w[0];
        }
    }
    run_cases({
        {"BNV with OV 1 falls through and clears OV", BOTH, {BNV(0x8100)}, [](c25_state* s) { s->ov = 1; }, 1,
         [](c25_state* s) {
             // Testing OV uses it up: it is cleared although BNV does not branch.
             EXPECT_EQ(s->pc, 0x8002);
             EXPECT_EQ(s->ov, 0);
         }},
        {"BNV with OV 0 branches", BOTH, {BNV(0x8100)}, [](c25_state* s) { s->ov = 0; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->pc, 0x8100); }},
        {"BV with OV 1 branches and clears OV", BOTH, {BV(0x8100)}, [](c25_state* s) { s->ov = 1; }, 1,
         [](c25_state* s) {
             // BV clears OV too when it branches, so a second BV would fall through until another
             // overflow.
             EXPECT_EQ(s->pc, 0x8100);
             EXPECT_EQ(s->ov, 0);
         }},
        {"BV with OV 0 falls through", BOTH, {BV(0x8100)}, [](c25_state* s) { s->ov = 0; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->pc, 0x8002); }},
        {"BANZ with AR 0 falls through, AR 0xFFFF", BOTH, {BANZ(0x8100)},
         [](c25_state* s) { s->arp = 1, s->ar[1] = 0; }, 1,
         [](c25_state* s) {
             // BANZ tests AR before the decrement. A value of 0 ends the loop, yet the register is
             // still stepped, to 0xFFFF.
             EXPECT_EQ(s->pc, 0x8002);
             EXPECT_EQ(s->ar[1], 0xFFFF);
         }},
        {"BANZ loop from 3 runs the body four times", BOTH,
         {LARK(1, 3), LARP(1), ADDK(1), BANZ(0x8002), NOP()}, [](c25_state* s) { s->acc = 0; }, 2 + 4 * 2,
         [](c25_state* s) {
             // Two calls set up AR1 and ARP, then four passes of ADDK and BANZ make ten. AR1 is
             // tested as 3, 2, 1 and 0, so a start value of n runs the body n + 1 times. PC ends
             // at the NOP after the branch.
             EXPECT_EQ(s->acc, 4);
             EXPECT_EQ(s->pc, 0x8005);
             EXPECT_EQ(s->ar[1], 0xFFFF);
         }},
        {"BANZ with a new ARP", BOTH, {BANZ(0x8100, ind(M_DEC, 4))}, [](c25_state* s) { s->arp = 1, s->ar[1] = 2; }, 1,
         [](c25_state* s) {
             // The test and the decrement use AR1, which ARP named on entry. The new ARP takes
             // effect afterwards.
             EXPECT_EQ(s->pc, 0x8100);
             EXPECT_EQ(s->ar[1], 1);
             EXPECT_EQ(s->arp, 4);
         }},
        {"BACC", BOTH, {BACC()}, [](c25_state* s) { s->acc = 0x12348123; }, 1,
         [](c25_state* s) { EXPECT_EQ(s->pc, 0x8123); }},
        {"CALA pushes the next address", MASTER, {CALA()}, [](c25_state* s) { s->acc = 0x8123; }, 1,
         [](c25_state* s) {
             // The target is the low half of ACC. After one push the return address stands in
             // stack[7]; CALA is one word long, so that is 0x8001.
             EXPECT_EQ(s->pc, 0x8123);
             EXPECT_EQ(s->stack[7], 0x8001);
         }},
        {"TRAP pushes the next address, goes to 0x001E", MASTER, {TRAP()}, nullptr, 1,
         [](c25_state* s) {
             EXPECT_EQ(s->pc, 0x001E);
             EXPECT_EQ(s->stack[7], 0x8001);
         }},
    });
}

TEST(ProgSemantics, CallsAndTheStack)
{
    for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
        SCOPED_TRACE(name_of(prog));
        // CALL at 0x0049 pushes 0x004B; RET continues there.
        blank();
        place(0x0049, {CALL(0x0100)});
        place(0x0100, {RET()});
        build(prog);
        c25_state* s = state_of(prog);
        ASSERT_EQ(call(prog, 0x0049), 1);
        EXPECT_EQ(s->pc, 0x0100);
        // CALL has two words, so the return address is 0x0049 + 2 = 0x004B.
        EXPECT_EQ(s->stack[7], 0x004B);
        ASSERT_EQ(call(prog, 0x0100), 1);
        EXPECT_EQ(s->pc, 0x004B);

        // Nine CALLs without RET, then nine RETs.
        blank();
        image im;
        im.org = 0x8000;
        // CALL number i, at 0x8000 + 2i, jumps to the word after itself, so the nine run one after
        // another while pushing 0x8002, 0x8004 and so on up to 0x8012.
        for (int i = 0; i < 9; i++) im << CALL(0x8002 + 2 * i);
        place(0x8000, im);
        place(0x8100, {RET()});
        build(prog);
        s->pc = 0x8000;
        ASSERT_EQ(run(prog, 9), 1);
        for (int i = 0; i < 9; i++) {
            // RET is entered by its address, wherever the return before it has left PC.
            ASSERT_EQ(call(prog, 0x8100), 1);
            // The stack has eight levels, so the ninth push drops the oldest address, 0x8002.
            // Eight returns give 0x8012 down to 0x8004, and the ninth gives 0x8004 again because
            // popping leaves the bottom level in place.
            const int want = i < 8 ? 0x8012 - 2 * i : 0x8004;
            EXPECT_EQ(s->pc, want) << "return " << i;
        }
    }
    // Pushes and pops through each program's routine and the core's pop agree.
    for (auto push : {mdsp::c25_push, sdsp::c25_push}) {
        c25_state* s = state_of(C25_PROG_SLAVE);
        // Puts the state back to its start values, so the second routine does not work on what the
        // first one pushed.
        c25_start(s);
        for (int v = 1; v <= 9; v++) EXPECT_EQ(push(s, uint16_t(v)), 1);
        // Nine pushes into eight levels lose the 1. The pops then give 9 down to 2, and further
        // pops keep returning the bottom value, 2.
        for (int want : {9, 8, 7, 6, 5, 4, 3, 2, 2, 2}) EXPECT_EQ(c25_stack_pop(s), want);
    }
    // PUSH and POP instructions (master), POP on an empty stack (both).
    run_cases({
        {"PUSH then POP", MASTER, {PUSH(), ZAC(), POP()}, [](c25_state* s) { s->acc = int32_t(0xFFFF8765u); }, 3,
         [](c25_state* s) { EXPECT_EQ(s->acc, 0x8765); }},
        {"POP on an empty stack gives the bottom level", BOTH, {POP()},
         [](c25_state* s) {
             // All levels get the same value and the depth is 0, so the row needs no knowledge of
             // which slot is the bottom one. It shows that an empty stack is no error.
             for (int i = 0; i < 8; i++) s->stack[i] = 0x4444;
             s->cdepth = 0;
         },
         1, [](c25_state* s) { EXPECT_EQ(s->acc, 0x4444); }},
    });
}

TEST(ProgSemantics, RepeatsAndBlockMoves)
{
    // RPTC n means n + 1 executions of the next instruction, all within one call. RPT takes the
    // low 8 bits of its operand, so 0x0123 gives 0x23 and 0x1234 gives 0x34.
    run_cases({
        {"RPTK 5 then BLKP 0x03BC,*+", BOTH, {RPTK(5), BLKP(0x03BC, IND_INC)},
         [](c25_state* s) {
             // The source words are written to the state's program memory after translation. They
             // are read as data and not executed, so no guard compares them.
             s->arp = 0, s->ar[0] = 0x300;
             for (int i = 0; i < 6; i++) s->prog[0x3BC + i] = uint16_t(0xA0 + i);
         },
         2,
         [](c25_state* s) {
             for (int i = 0; i < 6; i++) EXPECT_EQ(R(s, 0x300 + i), 0xA0 + i);
             // The word after the sixth must stay 0, which catches one repetition too many.
             EXPECT_EQ(R(s, 0x306), 0);
             EXPECT_EQ(s->ar[0], 0x306);
             // PFC carries the source address through the repeats and ends one past the last word:
             // 0x03BC + 6 = 0x03C2. The operand in program memory is not changed.
             EXPECT_EQ(s->pfc, 0x03C2);
             EXPECT_EQ(s->rptc, 0u);
             EXPECT_EQ(s->pc, 0x8003);
         }},
        {"RPTK 5 then TBLR *+ from 0x0428", BOTH, {RPTK(5), TBLR(IND_INC)},
         [](c25_state* s) {
             // TBLR takes its source address from ACC, and the repeats step PFC from there to
             // 0x042E.
             s->acc = 0x0428, s->arp = 2, s->ar[2] = 0x310;
             for (int i = 0; i < 6; i++) s->prog[0x428 + i] = uint16_t(0xB0 + i);
         },
         2,
         [](c25_state* s) {
             for (int i = 0; i < 6; i++) EXPECT_EQ(R(s, 0x310 + i), 0xB0 + i);
             EXPECT_EQ(s->pfc, 0x042E);
         }},
        {"RPTC 5 before a TBLR runs it six times", BOTH, {TBLR(IND_INC)},
         [](c25_state* s) {
             // The counter is set by hand, without an RPTK, to show that the instruction itself
             // reads RPTC. Seven source words are ready, so a seventh copy would appear at 0x316.
             s->rptc = 5, s->acc = 0x0428, s->arp = 2, s->ar[2] = 0x310;
             for (int i = 0; i < 7; i++) s->prog[0x428 + i] = uint16_t(0xB0 + i);
         },
         1,
         [](c25_state* s) {
             EXPECT_EQ(R(s, 0x315), 0xB5);
             EXPECT_EQ(R(s, 0x316), 0);
             EXPECT_EQ(s->rptc, 0u);
             EXPECT_EQ(s->pc, 0x8001);
         }},
        {"RPTK 1 then TBLW *+ to program RAM", BOTH, {RPTK(1), TBLW(IND_INC)},
         [](c25_state* s) { s->acc = 0x8200, s->arp = 2, s->ar[2] = 0x300, W(s, 0x300, 0x1111), W(s, 0x301, 0x2222); },
         2,
         [](c25_state* s) {
             // For TBLW, PFC steps through the destination: the words land at 0x8200 and 0x8201,
             // and PFC ends at 0x8202.
             EXPECT_EQ(c25_prog_read(s, 0x8200), 0x1111);
             EXPECT_EQ(c25_prog_read(s, 0x8201), 0x2222);
             EXPECT_EQ(s->pfc, 0x8202);
         }},
        {"RPTK 2 then BLKD", MASTER, {RPTK(2), BLKD(0x0300, IND_INC)},
         [](c25_state* s) {
             s->arp = 1, s->ar[1] = 0x310;
             for (int i = 0; i < 3; i++) W(s, 0x300 + i, uint16_t(0xC0 + i));
         },
         2,
         [](c25_state* s) {
             for (int i = 0; i < 3; i++) EXPECT_EQ(R(s, 0x310 + i), 0xC0 + i);
             // BLKD also uses PFC for its source, this time as a data address: 0x0300 + 3. The
             // destination is stepped through AR1.
             EXPECT_EQ(s->pfc, 0x0303);
             EXPECT_EQ(s->pc, 0x8003);
         }},
        {"RPT with 0x0123 sets RPTC 0x23", BOTH, {RPT(dir(0))}, [](c25_state* s) { dp6(s), W(s, 0x300, 0x0123); }, 1,
         [](c25_state* s) { EXPECT_EQ(s->rptc, 0x23u); }},
        {"RPT with 0x1234 sets RPTC 0x34", BOTH, {RPT(dir(0))}, [](c25_state* s) { dp6(s), W(s, 0x300, 0x1234); }, 1,
         [](c25_state* s) { EXPECT_EQ(s->rptc, 0x34u); }},
        {"RPT then IN *+,PA15 repeats the port read", SLAVE, {RPT(dir(0)), IN(IND_INC, 15)},
         [](c25_state* s) { dp6(s), W(s, 0x300, 2), s->arp = 1, s->ar[1] = 0x310; }, 2,
         [](c25_state* s) {
             // The count 2 comes from data memory and gives three reads of the port, each of which
             // yields 1 here. The fourth word stays 0.
             for (int i = 0; i < 3; i++) EXPECT_EQ(R(s, 0x310 + i), 1);
             EXPECT_EQ(R(s, 0x313), 0);
             EXPECT_EQ(s->ar[1], 0x313);
         }},
        {"IN PA8 on the master reads 1", MASTER, {IN(dir(0), 8)}, dp6, 1,
         [](c25_state* s) { EXPECT_EQ(R(s, 0x300), 1); }},
        {"repeated RPT: the master reads once", MASTER, {RPTK(2), RPT(IND_INC)},
         [](c25_state* s) {
             // Three different counts lie in a row, so RPTC shows which of them was taken and AR1
             // how many were read.
             s->arp = 1, s->ar[1] = 0x300;
             W(s, 0x300, 0x11), W(s, 0x301, 0x22), W(s, 0x302, 0x33);
         },
         2,
         [](c25_state* s) {
             // The master drops the pending repeats: it reads 0x11, steps AR1 once and leaves the
             // new count for the next instruction.
             EXPECT_EQ(s->rptc, 0x11u);
             EXPECT_EQ(s->ar[1], 0x301);
         }},
        {"repeated RPT: the slave reads every time, keeps the last", SLAVE, {RPTK(2), RPT(IND_INC)},
         [](c25_state* s) {
             s->arp = 1, s->ar[1] = 0x300;
             W(s, 0x300, 0x11), W(s, 0x301, 0x22), W(s, 0x302, 0x33);
         },
         2,
         [](c25_state* s) {
             // The slave carries out all three reads, so AR1 moves three words and the last count,
             // 0x33, is the one left in RPTC.
             EXPECT_EQ(s->rptc, 0x33u);
             EXPECT_EQ(s->ar[1], 0x303);
         }},
        {"a repeated two-word constant fetches its copy each time", BOTH, {RPTK(2), ADLK(5)},
         [](c25_state* s) { s->acc = 0; }, 2,
         [](c25_state* s) {
             // Three additions of 5. The operand has to be the same each time even though PC moves
             // on, and ADLK therefore ends at 0x8005, two words beyond its normal end at 0x8003.
             EXPECT_EQ(s->acc, 15);
             EXPECT_EQ(s->pc, 0x8005);   // PC advanced by each fetch
         }},
    });
}

// ---- Arithmetic properties ---------------------------------------------------

uint32_t rng_state = 0x12345678;
// A xorshift generator. Its state must never be 0, which would stay 0 for good. The fixed seed
// makes runs repeatable, but the tests share the state, so the numbers a test draws depend on the
// draws made before it.
uint32_t rnd()
{
    rng_state ^= rng_state << 13;
    rng_state ^= rng_state >> 17;
    rng_state ^= rng_state << 5;
    return rng_state;
}

// Compares the add and subtract routines of both programs with exact 64-bit results, for each
// operand pair with OVM off and on.
TEST(ProgProperties, AddAndSubAgainstWideArithmetic)
{
    c25_state* s = state_of(C25_PROG_MASTER);
    const uint32_t edges[] = {0, 1, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu, 0x80000001u, 0x7FFFFFFE};
    for (int i = 0; i < 20000; i++) {
        // The first 49 rounds pair each edge value with each other one and with itself: i = 10
        // gives a = edges[1] and x = edges[3]. Random values follow.
        const uint32_t a = i < 49 ? edges[i / 7] : rnd();
        const uint32_t x = i < 49 ? edges[i % 7] : rnd();
        for (int ovm = 0; ovm < 2; ovm++) {
            for (int sub = 0; sub < 2; sub++) {
                // Picks the same operation from both programs. They work on one state in turn,
                // which is why it is set up again before each call.
                for (auto op : {sub ? mdsp::c25_sub_acc : mdsp::c25_add_acc, sub ? sdsp::c25_sub_acc : sdsp::c25_add_acc}) {
                    // C starts at 7, which is neither 0 nor 1, so a routine that forgot to write
                    // it would fail.
                    s->acc = int32_t(a), s->ovm = ovm, s->ov = 0, s->c = 7;
                    op(s, int32_t(x));
                    // The operands are widened as signed numbers before the operation, so the
                    // exact result can leave the 32-bit range without wrapping.
                    const int64_t exact = sub ? int64_t(int32_t(a)) - int32_t(x) : int64_t(int32_t(a)) + int32_t(x);
                    const bool over = exact > INT32_MAX || exact < INT32_MIN;
                    uint32_t want = uint32_t(exact);
                    // After an overflow the sign of the exact result tells which limit was passed.
                    if (over && ovm) want = exact > 0 ? 0x7FFFFFFFu : 0x80000000u;
                    ASSERT_EQ(uint32_t(s->acc), want) << std::hex << a << (sub ? " - " : " + ") << x;
                    ASSERT_EQ(s->ov, over ? 1 : 0);
                    // If the result was not saturated, C is the plain unsigned carry or inverted
                    // borrow. For 0xFFFFFFFF + 1 it is 1 although nothing overflows as a signed
                    // number.
                    if (!over || !ovm) {
                        // Carry out of bit 31 (addition) or no borrow (subtraction).
                        const uint64_t wide = sub ? uint64_t(a) - uint64_t(x) : uint64_t(a) + uint64_t(x);
                        const int carry = sub ? (a >= x) : int(wide >> 32);
                        ASSERT_EQ(s->c, carry) << std::hex << a << (sub ? " - " : " + ") << x;
                    } else {
                        // If the result was saturated, C comes from comparing the limit with the
                        // old ACC. For 0x80000000 + 0xFFFFFFFF with OVM the limit equals the old
                        // ACC, so C is 0 although the raw sum carries out of bit 31.
                        ASSERT_EQ(s->c, sub ? int(a >= want) : int(want < a));
                    }
                }
            }
        }
    }
    // OV is never cleared by an addition.
    s->acc = 0, s->ov = 1;
    // OV is 1 before a harmless 0 + 1, so this shows that additions only ever set it. The next
    // call checks that a carry alone, from -1 + 1, leaves OV at 0.
    mdsp::c25_add_acc(s, 1);
    EXPECT_EQ(s->ov, 1);
    s->acc = -1, s->ov = 0;
    sdsp::c25_add_acc(s, 1);
    EXPECT_EQ(s->acc, 0);
    EXPECT_EQ(s->c, 1);
    EXPECT_EQ(s->ov, 0);
}

TEST(ProgProperties, SixteenSubcStepsDivide)
{
    for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
        SCOPED_TRACE(name_of(prog));
        // Translated once per program; the rounds below only reset PC, ACC and the divisor.
        code(prog, {RPTK(15), SUBC(dir(0))});
        c25_state* s = state_of(prog);
        for (int i = 0; i < 3000; i++) {
            // The first four rounds are fixed: 0 / 1, then 0x7FFF divided by 2, 3 and 0x7FFF. Both
            // numbers stay within 15 bits, and adding 1 after the modulo keeps the divisor from
            // being 0.
            const uint16_t dividend = i < 4 ? uint16_t(i == 0 ? 0 : 0x7FFF) : uint16_t(rnd() & 0x7FFF);
            const uint16_t divisor = i < 4 ? uint16_t(i == 3 ? 0x7FFF : 1 + i) : uint16_t(1 + rnd() % 0x7FFF);
            // SXM alternates between the rounds because the quotient must not depend on it, even
            // for SUBC's memory operand.
            s->pc = 0x8000, s->dp = 6, s->acc = dividend, s->sxm = int(i & 1);
            W(s, 0x300, divisor);
            ASSERT_EQ(run(prog, 2), 1);
            // After 16 steps the quotient is in the low half of ACC and the remainder in the high
            // half: 0x7FFF / 2 leaves 0x00013FFF, which is 0x3FFF remainder 1.
            ASSERT_EQ(uint32_t(s->acc) & 0xFFFF, uint32_t(dividend / divisor)) << dividend << " / " << divisor;
            ASSERT_EQ(uint32_t(s->acc) >> 16, uint32_t(dividend % divisor)) << dividend << " % " << divisor;
        }
    }
}

}  // namespace

}  // namespace prog_semantics_test
