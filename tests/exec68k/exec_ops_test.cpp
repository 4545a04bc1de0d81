// The executor on single hand-encoded instructions: addressing modes, sizes,
// flags, edge values, and how each instruction hands on control.
#include "tests/exec68k/x68_test.h"

namespace exec_ops_test {

namespace {

using namespace enc;

constexpr uint32_t PC0 = 0x001000;
constexpr uint32_t RAM = 0x100100;

// The fixture's exec places one instruction at PC0 and runs it. Registers, flags and memory
// persist from one call to the next within a test, so many checks below build on the result of
// earlier ones; loops that need a clean machine call SetUp again.
class Exec : public ::testing::Test {
protected:
    qv_cpu& c = qvm_cpu;
    void SetUp() override { x68t_fresh(); }
    // Runs one instruction at PC0; checks its length against the words given.
    x68_flow exec(const W& w) {
        x68t_put(PC0, w);
        // The budget is noted before the run because each instruction, whatever its kind, is
        // expected to use up exactly one unit.
        int32_t b = c.budget;
        x68_flow f = x68_exec(qvm_rt, PC0);
        // The next field is the address after the instruction even when a branch is taken; the
        // destination is reported in target. That is why this check also holds for the control
        // flow cases.
        EXPECT_EQ(f.next, PC0 + 2 * uint32_t(w.size())) << "length";
        // The length decoder has to agree with the executor without running anything.
        EXPECT_EQ(x68_length(BOARD_MASTER, PC0), 2 * uint32_t(w.size()));
        EXPECT_EQ(c.budget, b - 1) << "one unit";
        return f;
    }
    void d(int n, uint32_t v) { qv_set_d<uint32_t>(c, n, v); }
    void a(int n, uint32_t v) { qv_set_a(c, n, v); }
    uint32_t D_(int n) { return qv_d(c, n); }
    uint32_t A_(int n) { return qv_a(c, n); }
    void poke(uint32_t addr, int size, uint32_t v) { hx_poke(BOARD_MASTER, addr, size, v); }
    uint32_t peek(uint32_t addr, int size) { return hx_peek(BOARD_MASTER, addr, size); }
    std::string flags() {
        std::string s;
        // The letter is found by distance from QV_X, which relies on the slots being in the order
        // X, N, Z, V, C.
        for (int i : {QV_X, QV_N, QV_Z, QV_V, QV_C}) s += c.r[i] ? "XNZVC"[i - QV_X] : '-';
        return s;
    }
    // The position decides which flag is set, not the letter: any character but a dash sets it.
    // The string must have at least five characters.
    void set_flags(const char* f) {
        for (int i = 0; i < 5; i++) c.r[QV_X + i] = f[i] != '-';
    }
};

TEST_F(Exec, SourceAddressingModes) {
    struct Case {
        const char* name;
        E src;
        uint16_t want;
        uint32_t a0_after;
    };
    const Case cases[] = {
        {"Dn", dn(1), 0xABCD, RAM},
        {"An", an(1), 0xBEEF, RAM},
        {"(An)", ind(0), 0x1111, RAM},
        {"(An)+", post(0), 0x1111, RAM + 2},
        {"-(An)", pre(0), 0x0A0A, RAM - 2},
        {"d16(An)", disp(0, 4), 0x3333, RAM},
        {"d16(An) negative", disp(0, -2), 0x0A0A, RAM},
        {"d8(An,Dn.w)", idx(0, 6, 2, false), 0x3333, RAM},         // d2.w = -2
        {"d8(An,Dn.l)", idx(0, -4, 3, true), 0x2222, RAM},         // d3 = 6
        {"d8(An,An.l)", idx(0, 0, 8 + 4, true), 0x3333, RAM},      // a4 = 4
        {"abs.w", absw(0x0F00), 0x7777, RAM},
        {"abs.l", absl(RAM + 2), 0x2222, RAM},
        {"d16(PC)", pcd(0x20 - 2), 0x5555, RAM},
        {"d8(PC,Dn.w)", pcx(0x10, 5, false), 0x5555, RAM},         // d5.w = 0x0E
        {"#imm", imm('w', 0x5A5A), 0x5A5A, RAM},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The postincrement and predecrement cases move A0, so each case starts from a fresh
        // machine.
        SetUp();
        d(1, 0x1234ABCD);
        a(1, 0x0000BEEF);
        a(0, RAM);
        // As a word this is -2, as a long 0x1FFFE. With displacement 6 the indexed case reaches
        // RAM + 4 only if the index word is sign-extended and the upper half ignored.
        d(2, 0x0001FFFE);
        d(3, 6);
        a(4, 4);
        // The PC-relative base is the extension word at PC0 + 2, so displacement 0x10 plus index
        // 0x0E gives PC0 + 0x20. The upper half 0xFFFF must not count.
        d(5, 0xFFFF000E);
        poke(RAM - 2, 2, 0x0A0A);
        poke(RAM, 2, 0x1111);
        poke(RAM + 2, 2, 0x2222);
        poke(RAM + 4, 2, 0x3333);
        hx_rom_w16(BOARD_MASTER, 0x0F00, 0x7777);
        hx_rom_w16(BOARD_MASTER, PC0 + 0x20, 0x5555);
        // The filled upper half shows that a word move to a data register leaves it alone.
        d(0, 0xFFFF0000);
        exec(move('w', k.src, dn(0)));
        EXPECT_EQ(D_(0), 0xFFFF0000u | k.want);
        EXPECT_EQ(A_(0), k.a0_after);
    }
}

TEST_F(Exec, DestinationModesAndBothExtensionsInOrder) {
    a(0, RAM);
    a(1, RAM + 0x20);
    d(1, 0x11223344);
    exec(move('l', dn(1), disp(0, 8)));
    EXPECT_EQ(peek(RAM + 8, 4), 0x11223344u);
    // Reads the low half of the long just stored at RAM + 8, hence 0x3344. Both operands have
    // extension words, so taking them in the wrong order would use the wrong addresses.
    exec(move('w', disp(0, 10), absl(RAM + 0x40)));   // source words first, then destination words
    EXPECT_EQ(peek(RAM + 0x40, 2), 0x3344u);
    exec(move('b', imm('b', 0x9C), pre(1)));
    EXPECT_EQ(A_(1), RAM + 0x1F);
    EXPECT_EQ(peek(RAM + 0x1F, 1), 0x9Cu);
    EXPECT_EQ(flags(), "-N---");
    // A1 was left at RAM + 0x1F by the predecrement, so with displacement 1 and index 0x3344 the
    // long goes to the even address RAM + 0x3364.
    exec(move('l', imm('l', 0xCAFEF00D), idx(1, 1, 1, false)));   // d1.w = 0x3344
    EXPECT_EQ(peek(RAM + 0x1F + 1 + 0x3344, 4), 0xCAFEF00Du);
}

TEST_F(Exec, ByteStepsOfTheStackPointerAreTwo) {
    // A byte push or pop moves A7 by two so that the stack stays word-aligned; the byte sits at
    // the lower, even address.
    a(7, 0x10F000);
    poke(0x10F000, 2, 0xAB00);
    exec(move('b', post(7), dn(0)));
    EXPECT_EQ(A_(7), 0x10F002u);
    EXPECT_EQ(D_(0) & 0xFF, 0xABu);
    exec(move('b', dn(0), pre(7)));
    EXPECT_EQ(A_(7), 0x10F000u);
    a(6, 0x10F000);
    exec(move('b', post(6), dn(1)));
    EXPECT_EQ(A_(6), 0x10F001u) << "other address registers step by one";
}

TEST_F(Exec, SizedWritesKeepTheRestOfTheRegister) {
    struct Case {
        const char* name;
        W w;
        uint32_t d0;
        const char* f;
    };
    const Case cases[] = {
        {"add.b", add_to_d('b', dn(1), 0), 0x12345680, "-N-V-"},
        {"add.w", add_to_d('w', dn(1), 0), 0x12345680, "-----"},
        {"add.l", add_to_d('l', dn(1), 0), 0x12355680, "-----"},
        {"sub.b", sub_to_d('b', dn(1), 0), 0x1234567E, "-----"},
        {"moveq", moveq(0, -1), 0xFFFFFFFF, "-N---"},
        {"clr.w", unary(2, 'w', dn(0)), 0x12340000, "--Z--"},
        {"neg.b", unary(4, 'b', dn(0)), 0x12345681, "XN--C"},
        {"not.l", unary(6, 'l', dn(0)), 0xEDCBA980, "-N---"},
        {"ext.w", {0x4880}, 0x1234007F, "-----"},
        {"ext.l", {0x48C0}, 0x0000567F, "-----"},
        {"extb.l", {0x49C0}, 0x0000007F, "-----"},
        {"swap", {0x4840}, 0x567F1234, "-----"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        d(0, 0x1234567F);
        // The low byte and the low word are both 1, while the long also has a 1 in the upper half.
        // The three adds therefore differ: add.b turns 0x7F into 0x80 and overflows, add.w gives
        // 0x5680 without overflow, and add.l also raises the upper word to 0x1235.
        d(1, 0x00010001);
        set_flags("-----");
        exec(k.w);
        EXPECT_EQ(D_(0), k.d0);
        EXPECT_EQ(flags(), k.f);
    }
}

TEST_F(Exec, ImmediatesToRegistersMemoryCcrAndSr) {
    a(0, RAM);
    poke(RAM, 4, 0x80000000);
    // 0x80000000 - 1 crosses from the most negative to the most positive value: V is set, but
    // there is no borrow, so C and X stay clear.
    exec(immop(SUBI, 'l', 1, ind(0)));
    EXPECT_EQ(peek(RAM, 4), 0x7FFFFFFFu);
    EXPECT_EQ(flags(), "---V-");
    // The subtraction left 0x7FFFFFFF in memory, so the word at offset 2 is 0xFFFF.
    exec(immop(CMPI, 'w', 0xFFFF, disp(0, 2)));   // cmpi.w #$FFFF,2(a0): equal
    EXPECT_EQ(flags(), "--Z--");
    d(4, 0xF0);
    exec(immop(EORI, 'b', 0xFF, dn(4)));
    EXPECT_EQ(D_(4), 0x0Fu);
    // In the CCR, X is 0x10, N 8, Z 4, V 2 and C 1, so 0x11 adds X and C to flags that the eori
    // left clear.
    exec({0x003C, 0x0011});   // ori #$11,ccr
    EXPECT_EQ(flags(), "X---C");
    exec({0x023C, 0x0001});   // andi #1,ccr
    EXPECT_EQ(flags(), "----C");
    exec({0x007C, 0x0700});   // ori #$700,sr
    EXPECT_EQ(c.r[QV_MASK], 7);
    // 0x2000 is the supervisor bit and 0x0004 is Z. The interrupt mask in bits 8 to 10 is zero
    // here, which undoes the 7 set above.
    exec({0x46FC, 0x2004});   // move #$2004,sr
    EXPECT_EQ(c.r[QV_S], 1);
    EXPECT_EQ(c.r[QV_MASK], 0);
    EXPECT_EQ(flags(), "--Z--");
    exec({0x40C3});   // move sr,d3
    EXPECT_EQ(D_(3) & 0xFFFF, 0x2004u);
    exec({0x44FC, 0x001F});   // move #$1F,ccr
    EXPECT_EQ(flags(), "XNZVC");
    exec({0x42C5});   // move ccr,d5
    EXPECT_EQ(D_(5) & 0xFFFF, 0x1Fu);
}

TEST_F(Exec, QuickAndAddressArithmeticLeaveFlagsAlone) {
    a(2, 0x0000FFFF);
    set_flags("XNZVC");
    // The word size does not limit the operation on an address register: 0xFFFF + 8 carries into
    // the upper half.
    exec(addq('w', 8, an(2)));
    EXPECT_EQ(A_(2), 0x00010007u) << "the whole address register";
    exec(subq('l', 1, an(2)));
    EXPECT_EQ(A_(2), 0x00010006u);
    d(1, 0x8000);
    exec(adda('w', dn(1), 2));
    EXPECT_EQ(A_(2), 0x00010006u - 0x8000u) << "word source sign-extended";
    exec(suba('l', imm('l', 6), 2));
    exec(lea(disp(2, 0x10), 3));
    EXPECT_EQ(A_(3), 0x00010010u - 0x8000u);
    EXPECT_EQ(flags(), "XNZVC");
    // On a data register the same instruction does set flags. The low byte goes from 0 to 1, so
    // all five come out clear, including X.
    exec(addq('b', 1, dn(1)));
    EXPECT_EQ(D_(1), 0x8001u);
    EXPECT_EQ(flags(), "-----");
    d(1, 0x00000005);
    a(2, 0x00000005);
    exec(cmpa('w', dn(1), 2));
    EXPECT_EQ(flags(), "--Z--");
    // 5 - 6 is negative and borrows, so N and C are set. The movea that follows must leave exactly
    // these flags.
    exec(cmpa('l', imm('l', 6), 2));
    EXPECT_EQ(flags(), "-N--C");
    exec(move('w', imm('w', 0x8000), an(5)));   // movea.w: sign-extended, no flags
    EXPECT_EQ(A_(5), 0xFFFF8000u);
    EXPECT_EQ(flags(), "-N--C");
}

TEST_F(Exec, ExtendedArithmeticAndBcd) {
    // addx.l -(a1),-(a0) across a 64-bit add: Z stays set only if every part is 0.
    a(0, RAM + 8);
    a(1, RAM + 16);
    // The destination is the 64-bit value 0x00000001FFFFFFFF at RAM, and the source is 1 at RAM +
    // 8. Both pointers start just past their numbers, so predecrement handles the low halves
    // first, as the carry requires.
    poke(RAM, 4, 0x00000001);
    poke(RAM + 4, 4, 0xFFFFFFFF);
    poke(RAM + 8, 4, 0x00000000);
    poke(RAM + 12, 4, 0x00000001);
    // Z has to be set before the chain, since addx can clear it but not set it.
    set_flags("--Z--");
    exec(addx('l', 1, 0, true));
    EXPECT_EQ(peek(RAM + 4, 4), 0u);
    EXPECT_EQ(flags(), "X-Z-C");
    // The upper halves give 1 + 0 + X = 2. The nonzero part clears Z, and X and C are cleared
    // because there is no carry.
    exec(addx('l', 1, 0, true));
    EXPECT_EQ(peek(RAM, 4), 2u);
    EXPECT_EQ(flags(), "-----");
    d(0, 0x10);
    d(1, 0x01);
    set_flags("X-Z--");
    // The incoming X is subtracted too: 0x10 - 0x01 - 1 = 0x0E.
    exec(subx('b', 1, 0, false));
    EXPECT_EQ(D_(0), 0x0Eu);
    d(2, 0x45);
    d(3, 0x38);
    set_flags("--Z--");
    exec(abcd(3, 2, false));
    EXPECT_EQ(D_(2), 0x83u);
    // In decimal 10 - 20 borrows from the hundreds and leaves 90; the borrow shows in X and C.
    d(2, 0x10);
    d(3, 0x20);
    set_flags("-----");
    exec(sbcd(3, 2, false));
    EXPECT_EQ(D_(2), 0x90u);
    EXPECT_EQ(flags(), "XN--C");
    // The pointers are one past the bytes because the memory form decrements first. 99 + 1 gives
    // 00 with a carry, and Z survives because it was set beforehand.
    a(2, RAM + 0x21);
    a(3, RAM + 0x31);
    poke(RAM + 0x20, 1, 0x99);
    poke(RAM + 0x30, 1, 0x01);
    set_flags("--Z--");
    exec(abcd(3, 2, true));
    EXPECT_EQ(peek(RAM + 0x20, 1), 0x00u);
    EXPECT_EQ(flags(), "X-Z-C");
    EXPECT_EQ(A_(2), RAM + 0x20);
    EXPECT_EQ(A_(3), RAM + 0x30);
}

TEST_F(Exec, MultiplyDivideAndTheirEdges) {
    d(0, 0xFFFF);
    d(1, 0xFFFF);
    exec(mulu(dn(1), 0));
    EXPECT_EQ(D_(0), 0xFFFE0001u);
    // D0 has to be reloaded since the product overwrote it. Read as signed words, both factors are
    // -1.
    d(0, 0xFFFF);
    exec(muls(dn(1), 0));
    EXPECT_EQ(D_(0), 1u);
    d(0, 100001);
    // The quotient 10000 goes to the low word and the remainder 1 to the high word.
    exec(divu(imm('w', 10), 0));
    EXPECT_EQ(D_(0), 1u << 16 | 10000u);
    d(0, 0x00100000);
    // The quotient 0x100000 does not fit 16 bits, so D0 keeps the dividend and V is set. X is left
    // out of the flag check.
    exec(divu(imm('w', 1), 0));
    EXPECT_EQ(D_(0), 0x00100000u) << "overflow leaves the register";
    EXPECT_EQ(flags().substr(1), "N-V-");
    d(0, uint32_t(-7));
    // Division truncates toward zero and the remainder takes the dividend's sign: -7 = 2 * -3 - 1,
    // stored as 0xFFFF above 0xFFFD.
    exec(divs(imm('w', 2), 0));
    EXPECT_EQ(D_(0), 0xFFFFFFFDu) << "remainder -1, quotient -3";
    d(0, 1234);
    // Dividing by zero writes a message to stderr, which is captured so that its text can be
    // checked. Execution goes on and D0 becomes 0, so the dividend is lost.
    testing::internal::CaptureStderr();
    exec(divu(imm('w', 0), 0));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("unsigned divide by zero"), std::string::npos);
    EXPECT_EQ(D_(0), 0u);
}

TEST_F(Exec, ShiftsAndRotatesRegisterAndMemory) {
    d(0, 0x80000001);
    // The top bit leaves into X and C, and the sign changes from 1 to 0, which sets V.
    exec(shift_imm(AS, true, 'l', 1, 0));
    EXPECT_EQ(D_(0), 2u);
    EXPECT_EQ(flags(), "X--VC");
    d(1, 65);   // register counts are taken mod 64
    d(0, 0xF0);
    exec(shift_reg(LS, false, 'b', 1, 0));
    EXPECT_EQ(D_(0), 0x78u);
    d(0, 0x1234);
    exec(shift_imm(RO, true, 'w', 0, 0));   // count field 0 means 8
    EXPECT_EQ(D_(0), 0x3412u);
    set_flags("X----");
    d(0, 0);
    // X enters at the top and gives 0x80, while the 0 leaving at the bottom clears X and C.
    exec(shift_imm(ROX, false, 'b', 1, 0));
    EXPECT_EQ(D_(0), 0x80u);
    EXPECT_EQ(flags(), "-N---");
    a(0, RAM);
    poke(RAM, 2, 0x8001);
    // The memory form shifts a word by one place. The sign is copied, so 0x8001 becomes 0xC000,
    // and the low bit goes to X and C.
    exec(shift_mem(AS, false, ind(0)));
    EXPECT_EQ(peek(RAM, 2), 0xC000u);
    EXPECT_EQ(flags(), "XN--C");
}

TEST_F(Exec, BitOperations) {
    d(0, 0x80000000);
    d(1, 63);
    exec(bit_reg(BTST, 1, dn(0)));   // bit 63 mod 32 = 31
    EXPECT_EQ(c.r[QV_Z], 0);
    exec(bit_imm(BCHG, 31, dn(0)));
    EXPECT_EQ(D_(0), 0u);
    a(0, RAM);
    poke(RAM, 1, 0x01);
    // Z is 1 because the bit was clear before being set; the byte goes from 0x01 to 0x03.
    exec(bit_imm(BSET, 9, ind(0)));   // memory: bit 9 mod 8 = 1
    EXPECT_EQ(peek(RAM, 1), 0x03u);
    EXPECT_EQ(c.r[QV_Z], 1);
    d(2, 0);
    exec(bit_reg(BCLR, 2, post(0)));
    EXPECT_EQ(peek(RAM, 1), 0x02u);
    EXPECT_EQ(A_(0), RAM + 1);
    exec(bit_reg(BTST, 2, imm('b', 0x01)));   // btst dn,#imm
    EXPECT_EQ(c.r[QV_Z], 0);
}

TEST_F(Exec, MovemMovepLinkUnlkPeaExgTasScc) {
    a(7, 0x10F000);
    for (int i = 0; i < 8; i++) d(i, 0x11111111u * uint32_t(i));
    a(3, 0xA3A3A3A3);
    // With predecrement the mask runs backwards: bit 15 is D0, bit 14 is D1 and bit 4 is A3. In
    // memory the registers still lie in ascending order, D0 lowest.
    exec(movem('l', false, 0xC010, pre(7)));   // predecrement mask: d0 d1 a3
    EXPECT_EQ(A_(7), 0x10F000u - 12);
    EXPECT_EQ(peek(0x10F000 - 12, 4), 0u);
    EXPECT_EQ(peek(0x10F000 - 8, 4), 0x11111111u);
    EXPECT_EQ(peek(0x10F000 - 4, 4), 0xA3A3A3A3u);
    // The registers are overwritten so that the reload below has something to prove. Its mask uses
    // the normal order, where bits 0, 1 and 11 are D0, D1 and A3.
    d(0, 5);
    d(1, 5);
    a(3, 5);
    exec(movem('l', true, 0x0803, post(7)));   // d0 d1 a3
    EXPECT_EQ(A_(7), 0x10F000u);
    EXPECT_EQ(D_(1), 0x11111111u);
    EXPECT_EQ(A_(3), 0xA3A3A3A3u);
    poke(RAM, 2, 0x8000);
    a(0, RAM);
    exec(movem('w', true, 0x0004, ind(0)));   // word loads sign-extend, data registers too
    EXPECT_EQ(D_(2), 0xFFFF8000u);
    d(4, 0x12345678);
    // The four bytes go to every second address, 0x12 at RAM + 1 through 0x78 at RAM + 7. The word
    // load that follows picks up 0x56 and 0x78 from RAM + 5 and RAM + 7.
    exec(movep('l', true, 4, 0, 1));
    EXPECT_EQ(peek(RAM + 1, 1), 0x12u);
    EXPECT_EQ(peek(RAM + 7, 1), 0x78u);
    exec(movep('w', false, 5, 0, 5));
    EXPECT_EQ(D_(5) & 0xFFFF, 0x5678u);
    a(6, 0xCAFE);
    // The old A6 is pushed at 0x10EFFC, A6 takes that address, and A7 then drops by 8 more to
    // 0x10EFF4.
    exec({0x4E56, 0xFFF8});   // link a6,#-8
    EXPECT_EQ(A_(6), 0x10EFFCu);
    EXPECT_EQ(A_(7), 0x10EFF4u);
    exec({0x4E5E});   // unlk a6
    EXPECT_EQ(A_(6), 0xCAFEu);
    EXPECT_EQ(A_(7), 0x10F000u);
    exec(pea(disp(0, 0x10)));
    EXPECT_EQ(peek(0x10EFFC, 4), RAM + 0x10);
    d(1, 1);
    a(1, 2);
    exec({0xC389});   // exg d1,a1
    EXPECT_EQ(D_(1), 2u);
    EXPECT_EQ(A_(1), 1u);
    poke(RAM, 1, 0x00);
    // The flags describe the byte before bit 7 is set, so Z is 1 although memory then holds 0x80.
    // The scc below depends on this Z.
    exec({0x4AD0});   // tas (a0)
    EXPECT_EQ(peek(RAM, 1), 0x80u);
    EXPECT_EQ(flags().substr(1), "-Z--");
    exec(scc(QV_CC_EQ, dn(6)));
    EXPECT_EQ(D_(6) & 0xFF, 0xFFu);
}

TEST_F(Exec, ControlFlowIsDescribedNotTaken) {
    struct Case {
        const char* name;
        W w;
        x68_flow_kind kind;
        uint32_t target;
    };
    a(0, 0x2000);
    // The cases share one machine state, so their order matters. The first dbra takes D1 from 1 to
    // 0 and branches, the second takes it from 0 to 0xFFFF and falls through, and dbeq stops on
    // the set Z without decrementing.
    d(1, 1);
    set_flags("--Z--");
    // Targets fixed by the instruction words are reported as X68_BRANCH or X68_CALL, those that
    // depend on a register as X68_JUMP or X68_CALL_IND. Displacements count from PC0 + 2, so bra.s
    // with -2 branches to itself.
    const Case cases[] = {
        {"bra.s", bcc(0, -2, 's'), X68_BRANCH, PC0},
        {"bra.w", bcc(0, 0x100, 'w'), X68_BRANCH, PC0 + 2 + 0x100},
        {"bra.l", bcc(0, 0x12340, 'l'), X68_BRANCH, PC0 + 2 + 0x12340},
        {"beq taken", bcc(QV_CC_EQ, 8, 's'), X68_BRANCH, PC0 + 10},
        {"bne not taken", bcc(QV_CC_NE, 8, 's'), X68_SEQ, PC0 + 10},
        {"bsr.w", bcc(1, 0x40, 'w'), X68_CALL, PC0 + 0x42},
        {"jsr abs.l", jsr(absl(0x3000)), X68_CALL, 0x3000},
        {"jsr d16(pc)", jsr(pcd(0x10)), X68_CALL, PC0 + 0x12},
        {"jsr (a0)", jsr(ind(0)), X68_CALL_IND, 0x2000},
        {"jmp abs.w", jmp(absw(0x4000)), X68_BRANCH, 0x4000},
        {"jmp 4(a0)", jmp(disp(0, 4)), X68_JUMP, 0x2004},
        {"rts", {RTS}, X68_RTS, 0},
        {"rte", {RTE}, X68_RTE, 0},
        {"rtm d0", {rtm(0)}, X68_RTM, 0},
        {"dbra loops", dbcc(QV_CC_F, 1, -4), X68_BRANCH, PC0 - 2},
        {"dbra ends", dbcc(QV_CC_F, 1, -4), X68_SEQ, PC0 - 2},
        {"dbeq condition true", dbcc(QV_CC_EQ, 1, -4), X68_SEQ, PC0 - 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        x68_flow f = exec(k.w);
        EXPECT_EQ(f.kind, k.kind);
        // These kinds get no target check, so the last column of their rows has no effect.
        if (k.kind != X68_SEQ && k.kind != X68_RTS && k.kind != X68_RTE && k.kind != X68_RTM) {
            EXPECT_EQ(f.target, k.target);
        }
    }
    EXPECT_EQ(D_(1) & 0xFFFF, 0xFFFFu) << "the two dbra decremented, dbeq did not";
}

TEST_F(Exec, RtrRestoresTheCcrAndReturns) {
    a(7, 0x10F000);
    // 0x0015 is X, Z and C. Just this word is popped, so A7 rises by 2 and points at the return
    // address.
    poke(0x10F000, 2, 0x0015);
    x68_flow f = exec({RTR});
    EXPECT_EQ(f.kind, X68_RTS);
    EXPECT_EQ(flags(), "X-Z-C");
    EXPECT_EQ(A_(7), 0x10F002u) << "the return address is popped by the caller, as for rts";
}

TEST_F(Exec, TrapsNeverTakeAnException) {
    struct Case {
        const char* name;
        W w;
        const char* text;
    };
    const Case cases[] = {
        {"trap #3", {0x4E43}, X68T_CHK},
        {"trapv with V", {TRAPV}, X68T_CHK},
        {"chk.w failing", chk('w', imm('w', 10), 0), X68T_CHK},
        {"chk.l failing", chk('l', imm('l', 0x10000), 0), X68T_CHK},
        {"illegal", {ILLEGAL}, X68T_INVALID},
        {"line A", {0xA000}, X68T_INVALID},
        {"line F", {0xF123}, X68T_INVALID},
        {"move.b An", {0x1009}, X68T_INVALID},
        {"moveq with bit 8", {0x7100}, X68T_INVALID},
        {"lea Dn", {0x41C0}, X68T_INVALID},
        {"bit field", {0xE8C0}, X68T_INVALID},
        {"rtd", {0x4E74}, X68T_INVALID},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        // As a word this is 0x20, above the bound 10; as a long it is 0x20020, above 0x10000. Both
        // chk cases therefore fail. V is set next because trapv reports only then.
        d(0, 0x00020020);
        c.r[QV_V] = 1;
        x68_flow f = exec(k.w);
        EXPECT_EQ(f.kind, X68_SEQ);
        // Exactly one report is expected per case, so each pass has to begin with an empty list.
        ASSERT_EQ(x68t_traps.size(), 1u);
        EXPECT_EQ(x68t_traps[0].from, PC0);
        EXPECT_EQ(x68t_traps[0].to, 0u);
        EXPECT_EQ(x68t_traps[0].text, k.text);
    }
    // Passing checks report nothing; a long check compares the whole register.
    SetUp();
    d(0, 0x00020020);
    EXPECT_FALSE(exec(chk('l', imm('l', 0x30000), 0)).chk_failed);
    EXPECT_FALSE(exec(chk('w', imm('w', 0x7FFF), 1)).chk_failed);
    EXPECT_TRUE(x68t_traps.empty());
}

TEST_F(Exec, CompareMemoryTestNbcdStopNopAndPcAddresses) {
    a(0, RAM);
    a(1, RAM + 0x10);
    poke(RAM, 2, 0x0005);
    poke(RAM + 0x10, 2, 0x0007);
    // Both pointers advance by a word, which leaves A0 at RAM + 2, the address the tst below
    // reads.
    exec(cmpm('w', 0, 1));   // cmpm.w (a0)+,(a1)+: 7 - 5
    EXPECT_EQ(flags().substr(1), "----");
    EXPECT_EQ(A_(0), RAM + 2);
    EXPECT_EQ(A_(1), RAM + 0x12);
    poke(RAM + 2, 1, 0x80);
    exec(unary(0xA, 'b', ind(0)));   // tst.b (a0)
    EXPECT_EQ(flags().substr(1), "N---");
    d(3, 0x01);
    set_flags("--Z--");
    exec({0x4803});   // nbcd d3: 0 - 1 = 99 with borrow
    EXPECT_EQ(D_(3), 0x99u);
    EXPECT_EQ(flags(), "XN--C");
    exec(lea(pcd(0x100), 2));
    EXPECT_EQ(A_(2), PC0 + 2 + 0x100);
    set_flags("-----");
    exec({NOP});
    exec({0x4E70});   // reset: nothing happens
    EXPECT_EQ(flags(), "-----");
    // 0x2314 holds supervisor mode, mask 3, and X and Z. The eori below flips both mask bits back
    // to 0 and must leave the flags alone.
    exec({0x4E72, 0x2314});   // stop #$2314: the SR is set, execution goes on
    EXPECT_EQ(c.r[QV_MASK], 3);
    EXPECT_EQ(flags(), "X-Z--");
    exec({0x0A7C, 0x0300});   // eori #$300,sr
    EXPECT_EQ(c.r[QV_MASK], 0);
    exec(move('l', imm('l', 0x80000000), an(6)));   // movea.l
    EXPECT_EQ(A_(6), 0x80000000u);
    EXPECT_EQ(flags(), "X-Z--");
    EXPECT_TRUE(x68t_traps.empty());
}

TEST_F(Exec, ControlRegistersAndUsp) {
    a(3, 0x00123456);
    exec({0x4E63});   // move a3,usp
    exec({0x4E6C});   // move usp,a4
    EXPECT_EQ(A_(4), 0x00123456u);
    d(2, 0x00ABC000);
    // In the second word the top four bits name the register, 2 for D2 and 0xD for A5, and the low
    // twelve, 0x801, select the VBR.
    exec({0x4E7B, 0x2801});   // movec d2,vbr
    EXPECT_EQ(qv_reg32(c, QV_VBR), 0x00ABC000u);
    exec({0x4E7A, 0xD801});   // movec vbr,a5
    EXPECT_EQ(A_(5), 0x00ABC000u);
}

TEST_F(Exec, LengthsOfEveryFormat) {
    struct Case {
        W w;
        uint32_t len;
    };
    // A byte immediate still takes a whole word, so ori.b to a register is 4 bytes. The longest
    // forms here have two long extensions: 2 + 4 + 4 = 10.
    const Case cases[] = {
        {move('l', absl(0), absl(0)), 10},
        {move('l', imm('l', 0), idx(0, 0, 0, false)), 8},
        {immop(ORI, 'l', 0, absl(0)), 10},
        {immop(ORI, 'b', 0, dn(0)), 4},
        {bit_imm(BTST, 0, pcd(0)), 6},
        {movem('l', false, 0, absw(0)), 6},
        {dbcc(0, 0, 0), 4},
        {bcc(2, 0, 'l'), 6},
        {{0x4E72, 0x2700}, 4},
        {chk('l', imm('l', 0), 0), 6},
        {{rtm(9)}, 2},
        {{0x06D0}, 2},   // callm (later family): no instruction here
        {divs(pcx(0, 0, false), 0), 4},
        {shift_mem(ROX, true, absl(0)), 6},
    };
    for (const Case& k : cases) {
        // The words are decoded for length but not executed, so operands such as address 0 are
        // harmless.
        x68t_put(PC0, k.w);
        EXPECT_EQ(x68_length(BOARD_MASTER, PC0), k.len) << std::hex << k.w[0];
    }
}

}  // namespace

}  // namespace exec_ops_test
