// Flag tables of the 68000 data operations: every row is a hand-worked
// 68000 result (inputs, CCR in) -> (result, CCR out).
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "cpu68k/qv_ops.h"

namespace ops_flags_test {

namespace {

// "XNZVC" pattern: a letter sets the flag, '-' clears it.
constexpr uint8_t F(const char* s) {
    // Position 0 of the string is bit 4 and position 4 is bit 0, which is the order of the low
    // five bits of the 68000 CCR. "X-Z-C" gives 0x10 | 0x04 | 0x01 = 0x15. Only '-' is tested for,
    // so a letter in the wrong column still sets the flag of that column, and the string must have
    // at least five characters.
    uint8_t v = 0;
    for (int i = 0; i < 5; i++)
        if (s[i] != '-') v |= uint8_t(1 << (4 - i));
    return v;
}
// The inverse of F, so that a failed check prints flags in the notation of the tables: 0x0A has
// bits 3 and 1 set and comes back as "-N-V-". Bits above bit 4 are dropped.
std::string flag_str(uint8_t v) {
    std::string s = "-----";
    for (int i = 0; i < 5; i++)
        if (v & (1 << (4 - i))) s[i] = "XNZVC"[i];
    return s;
}

// w = operand width in bits; a = src (or the only operand, or the shifted
// value), b = dst (or the shift count).
struct Row {
    // Selects the operand type in check: 8 and 16 are matched by name and any other value runs as
    // 32 bits.
    int w;
    // check cuts both to w bits before the call, so a value wider than w would silently lose its
    // upper part.
    uint32_t a, b;
    // CCR before the operation. It matters where a flag is an input (X for addx, roxl or abcd, and
    // the old Z for the operations that only clear it).
    const char* in;
    // Compared as 32 bits, so it is written zero-extended: the byte result of 0x01 + 0x7F is 0x80
    // here, not 0xFFFFFF80.
    uint32_t r;
    const char* out;
};

// kKeepX suits tables whose X columns say nothing about the operation. Where X is an input, or
// where a table states X on both sides as the rol and ror tables do, kPlain is needed, because
// kKeepX would overwrite those columns.
enum Mode {
    kPlain,   // flags exactly as in the table
    kKeepX,   // X must come out as it went in: the table's X columns are
              // ignored and every row runs with X clear and with X set
};

// Runs every row; then again with the flags in `free_in` inverted on input,
// which must not change anything (those flags are always written).
template <class Op>
void check(const char* name, const std::vector<Row>& rows, Op op, const char* free_in, Mode mode = kPlain) {
    for (size_t i = 0; i < rows.size(); i++) {
        const Row& row = rows[i];
        // Bit 0 of pass inverts the free flags and bit 1 chooses the X value. A plain table
        // therefore needs passes 0 and 1, and a kKeepX table passes 0 to 3, where pass 3 is
        // inverted flags with X set.
        for (int pass = 0; pass < (mode == kKeepX ? 4 : 2); pass++) {
            // With free_in "-NZVC" a row that starts from "-----" runs once with 0x00 and once
            // with 0x0F. An operation that forgot to clear V or C would agree with the table on
            // the first pass and fail on the second. Flags absent from free_in keep the row's
            // value on both passes.
            uint8_t in = F(row.in) ^ ((pass & 1) ? F(free_in) : 0);
            uint8_t out = F(row.out);
            if (mode == kKeepX) {
                // The same X goes into the input and the expected output, which is what turns the
                // comparison below into a test that X survived. The mask 0x0F first removes
                // whatever X the table holds on either side.
                uint8_t x = (pass & 2) ? 0x10 : 0;
                in = uint8_t((in & 0x0F) | x);
                out = uint8_t((out & 0x0F) | x);
            }
            // The trace holds the flags after the pass adjustments, so a failure also shows which
            // pass it came from. The width is streamed before std::hex and stays decimal, while a
            // and b after it print in hex.
            SCOPED_TRACE(testing::Message() << name << " row " << i << " (w" << row.w << " a=0x" << std::hex
                                            << row.a << " b=0x" << row.b << " in " << flag_str(in) << ")");
            // A zeroed CPU for each pass, so no flag left by an earlier row or pass can make a
            // later one succeed.
            qv_cpu c{};
            qv_ccr_set(c, in);
            uint32_t r = 0;
            // The cast decides the type a generic lambda deduces, and with it the width at which
            // the operation works out its carry, sign and zero. These are ordinary branches, so
            // each op passed in has to compile for all three types even if its table holds a
            // single width.
            if (row.w == 8)
                r = op(c, uint8_t(row.a), uint8_t(row.b));
            else if (row.w == 16)
                r = op(c, uint16_t(row.a), uint16_t(row.b));
            else
                r = op(c, uint32_t(row.a), uint32_t(row.b));
            EXPECT_EQ(r, row.r);
            // Compared as text so that a mismatch reads as "XN--C" against "-N--C" rather than as
            // two numbers.
            EXPECT_EQ(flag_str(qv_ccr_get(c)), flag_str(out));
            // Each flag has a byte of its own in c.r, and this requires it to hold exactly 0 or 1
            // and no other nonzero value for "set". The loop relies on QV_X to QV_C being
            // consecutive indexes in ascending order.
            for (int f = QV_X; f <= QV_C; f++) EXPECT_LE(c.r[f], 1) << "flag byte " << f;
        }
    }
}

// ---- add, sub, cmp, neg ---------------------------------------------------------

const std::vector<Row> kAdd = {
    {8, 0x00, 0x00, "-----", 0x00, "--Z--"},
    {8, 0x01, 0x7F, "-----", 0x80, "-N-V-"},
    {8, 0x80, 0x80, "-----", 0x00, "X-ZVC"},
    {8, 0xFF, 0x01, "-----", 0x00, "X-Z-C"},
    {8, 0xFF, 0xFF, "-----", 0xFE, "XN--C"},
    {8, 0x7F, 0x7F, "-----", 0xFE, "-N-V-"},
    {8, 0x80, 0x7F, "-----", 0xFF, "-N---"},
    {8, 0x12, 0x34, "-----", 0x46, "-----"},
    {16, 0x0000, 0x0000, "-----", 0x0000, "--Z--"},
    {16, 0x7FFF, 0x0001, "-----", 0x8000, "-N-V-"},
    {16, 0x8000, 0x8000, "-----", 0x0000, "X-ZVC"},
    {16, 0xFFFF, 0x0001, "-----", 0x0000, "X-Z-C"},
    {16, 0xFFFF, 0xFFFF, "-----", 0xFFFE, "XN--C"},
    {16, 0x00FF, 0x0001, "-----", 0x0100, "-----"},
    {16, 0x8000, 0xFFFF, "-----", 0x7FFF, "X--VC"},
    {32, 0x7FFFFFFF, 0x00000001, "-----", 0x80000000, "-N-V-"},
    {32, 0x80000000, 0x80000000, "-----", 0x00000000, "X-ZVC"},
    {32, 0xFFFFFFFF, 0x00000001, "-----", 0x00000000, "X-Z-C"},
    {32, 0xFFFFFFFF, 0xFFFFFFFF, "-----", 0xFFFFFFFE, "XN--C"},
    {32, 0x0000FFFF, 0x00000001, "-----", 0x00010000, "-----"},
    {32, 0x80000000, 0xFFFFFFFF, "-----", 0x7FFFFFFF, "X--VC"},
    {32, 0x00000000, 0x00000000, "-----", 0x00000000, "--Z--"},
};

// a = src, b = dst: result dst - src.
const std::vector<Row> kSub = {
    {8, 0x01, 0x00, "-----", 0xFF, "XN--C"},
    {8, 0x01, 0x80, "-----", 0x7F, "---V-"},
    {8, 0xFF, 0x7F, "-----", 0x80, "XN-VC"},
    {8, 0x01, 0x01, "-----", 0x00, "--Z--"},
    {8, 0x7F, 0xFF, "-----", 0x80, "-N---"},
    {8, 0x80, 0x00, "-----", 0x80, "XN-VC"},
    {8, 0xFF, 0xFF, "-----", 0x00, "--Z--"},
    {16, 0x0001, 0x0000, "-----", 0xFFFF, "XN--C"},
    {16, 0x0001, 0x8000, "-----", 0x7FFF, "---V-"},
    {16, 0xFFFF, 0x7FFF, "-----", 0x8000, "XN-VC"},
    {16, 0x0001, 0x0100, "-----", 0x00FF, "-----"},
    {16, 0x7FFF, 0xFFFF, "-----", 0x8000, "-N---"},
    {32, 0x00000001, 0x00000000, "-----", 0xFFFFFFFF, "XN--C"},
    {32, 0x00000001, 0x80000000, "-----", 0x7FFFFFFF, "---V-"},
    {32, 0xFFFFFFFF, 0x7FFFFFFF, "-----", 0x80000000, "XN-VC"},
    {32, 0x00000001, 0x00010000, "-----", 0x0000FFFF, "-----"},
    {32, 0xFFFFFFFF, 0xFFFFFFFF, "-----", 0x00000000, "--Z--"},
    {32, 0x80000000, 0x00000000, "-----", 0x80000000, "XN-VC"},
};

// The tables set carry and overflow apart. 0x80 + 0x80 is 0x100: the byte is 0 with a carry into C
// and X, and V is set since two negative operands gave a non-negative result. 0xFF + 0x01 also
// carries to 0, but as -1 + 1 it fits, so V stays clear.
TEST(OpsArith, Add) {
    // X is among the free flags here because a plain add writes it and does not read it.
    check("add", kAdd, [](qv_cpu& c, auto s, auto d) -> uint32_t { return qv_add(c, s, d); }, "XNZVC");
}

// Operand order shows in the rows: a = 0x01, b = 0x80 is 0x80 - 0x01 = 0x7F, with V set because
// -128 - 1 does not fit a byte. With the operands swapped the result would be 0x81. C and X mean a
// borrow, as in 0x00 - 0x01 = 0xFF.
TEST(OpsArith, Sub) {
    check("sub", kSub, [](qv_cpu& c, auto s, auto d) -> uint32_t { return qv_sub(c, s, d); }, "XNZVC");
}

TEST(OpsArith, CmpIsSubWithoutResultOrX) {
    // The flags of dst - src from the sub table; X kept.
    std::vector<Row> rows;
    // Works on copies, since kSub is shared with the Sub test. The result column becomes 0 to
    // match the lambdas below, which return 0 because a compare yields flags alone.
    for (Row r : kSub) {
        r.r = 0;
        rows.push_back(r);
    }
    auto cmp = [](qv_cpu& c, auto s, auto d) -> uint32_t {
        qv_cmp(c, s, d);
        return 0;
    };
    // The sub table has X set in rows such as 0x00 - 0x01 ("XN--C"). kKeepX masks that out, so
    // with X clear going in the expected flags are "-N--C", and with X set they are "XN--C".
    check("cmp", rows, cmp, "-NZVC", kKeepX);
    // cmpa is tested at 32 bits only, so the narrower rows cannot be reused. 0x80 - 0x01 overflows
    // as a byte, but as a long it is plain 128 - 1 = 127 with V clear.
    std::vector<Row> longs;
    for (const Row& r : rows)
        if (r.w == 32) longs.push_back(r);
    auto cmpa = [](qv_cpu& c, uint32_t s, uint32_t an) -> uint32_t {
        qv_cmpa(c, s, an);
        return 0;
    };
    check("cmpa", longs, cmpa, "-NZVC", kKeepX);
}

// neg is 0 - d, so C and X are set for any operand but zero. V is set only for the most negative
// value, which has no positive counterpart and maps to itself: 0x80 gives 0x80.
TEST(OpsArith, Neg) {
    const std::vector<Row> rows = {
        {8, 0x00, 0, "-----", 0x00, "--Z--"},
        {8, 0x01, 0, "-----", 0xFF, "XN--C"},
        {8, 0x80, 0, "-----", 0x80, "XN-VC"},
        {8, 0x7F, 0, "-----", 0x81, "XN--C"},
        {8, 0xFF, 0, "-----", 0x01, "X---C"},
        {16, 0x0000, 0, "X----", 0x0000, "--Z--"},
        {16, 0x8000, 0, "-----", 0x8000, "XN-VC"},
        {16, 0xFFFF, 0, "-----", 0x0001, "X---C"},
        {16, 0x7FFF, 0, "-----", 0x8001, "XN--C"},
        {32, 0x00000000, 0, "X----", 0x00000000, "--Z--"},
        {32, 0x80000000, 0, "-----", 0x80000000, "XN-VC"},
        {32, 0xFFFFFFFF, 0, "-----", 0x00000001, "X---C"},
        {32, 0x00000001, 0, "-----", 0xFFFFFFFF, "XN--C"},
    };
    // The operand comes in through column a; b is 0 in the rows and the lambda ignores it.
    check("neg", rows, [](qv_cpu& c, auto d, auto) -> uint32_t { return qv_neg(c, d); }, "XNZVC");
}

// addx/subx/negx: X is an input; Z is only cleared (rows with Z in set and
// clear on a zero result).
TEST(OpsArith, Addx) {
    // Z that is only cleared lets a chain of addx over several words end with Z set only if all
    // parts were zero. Hence the same operands appear with Z in set and clear: 0x00 + 0x00 without
    // X gives 0 both times, and Z comes out as it went in. A carry through X also counts towards
    // overflow: 0x7F + 0x00 + 1 = 0x80 sets V.
    const std::vector<Row> rows = {
        {8, 0x00, 0x00, "X-Z--", 0x01, "-----"},
        {8, 0x00, 0x00, "--Z--", 0x00, "--Z--"},
        {8, 0x00, 0x00, "-----", 0x00, "-----"},
        {8, 0xFF, 0x00, "X-Z--", 0x00, "X-Z-C"},
        {8, 0xFF, 0x00, "X----", 0x00, "X---C"},
        {8, 0x7F, 0x00, "X-Z--", 0x80, "-N-V-"},
        {8, 0x80, 0x7F, "X-Z--", 0x00, "X-Z-C"},
        {8, 0xFF, 0xFF, "X----", 0xFF, "XN--C"},
        {16, 0xFFFF, 0x0000, "X-Z--", 0x0000, "X-Z-C"},
        {16, 0x7FFF, 0x0000, "X----", 0x8000, "-N-V-"},
        {16, 0x8000, 0x8000, "--Z--", 0x0000, "X-ZVC"},
        {16, 0x0000, 0x0000, "-----", 0x0000, "-----"},
        {16, 0x00FF, 0x0000, "X----", 0x0100, "-----"},
        {32, 0xFFFFFFFF, 0x00000000, "X-Z--", 0x00000000, "X-Z-C"},
        {32, 0x7FFFFFFF, 0x00000000, "X----", 0x80000000, "-N-V-"},
        {32, 0x80000000, 0xFFFFFFFF, "X-Z--", 0x80000000, "XN--C"},
        {32, 0x80000000, 0x80000000, "X----", 0x00000001, "X--VC"},
        {32, 0x0000FFFF, 0x00000000, "X----", 0x00010000, "-----"},
    };
    // X and Z are left out of the free flags because both are inputs. Inverting X in the first row
    // would turn the result 0x01 into 0x00.
    check("addx", rows, [](qv_cpu& c, auto s, auto d) -> uint32_t { return qv_addx(c, s, d); }, "-N-VC");
}

// The result is b - a - X, and the flags must take all three into account. 0x80 - 0x7F - 1 is 0
// without a borrow, yet V is set, since -128 - 127 - 1 = -256 does not fit. Z stays set there only
// because it was set before.
TEST(OpsArith, Subx) {
    const std::vector<Row> rows = {
        {8, 0x00, 0x00, "X-Z--", 0xFF, "XN--C"},
        {8, 0x00, 0x01, "X-Z--", 0x00, "--Z--"},
        {8, 0x00, 0x01, "X----", 0x00, "-----"},
        {8, 0x7F, 0x80, "X-Z--", 0x00, "--ZV-"},
        {8, 0xFF, 0xFF, "X----", 0xFF, "XN--C"},
        {8, 0x80, 0x00, "-----", 0x80, "XN-VC"},
        {16, 0x0000, 0x0000, "X----", 0xFFFF, "XN--C"},
        {16, 0x0001, 0x8000, "X----", 0x7FFE, "---V-"},
        {16, 0x0000, 0x0001, "X-Z--", 0x0000, "--Z--"},
        {16, 0x0000, 0x0100, "X----", 0x00FF, "-----"},
        {32, 0x00000000, 0x00000000, "X----", 0xFFFFFFFF, "XN--C"},
        {32, 0x00000000, 0x80000000, "X----", 0x7FFFFFFF, "---V-"},
        {32, 0xFFFFFFFF, 0xFFFFFFFF, "X-Z--", 0xFFFFFFFF, "XN--C"},
        {32, 0x00000000, 0x00000001, "X-Z--", 0x00000000, "--Z--"},
        {32, 0x00000000, 0x00000001, "X----", 0x00000000, "-----"},
    };
    check("subx", rows, [](qv_cpu& c, auto s, auto d) -> uint32_t { return qv_subx(c, s, d); }, "-N-VC");
}

// The result is 0 - d - X, and X moves the overflow case. 0x80 without X overflows, but with X it
// is 128 - 1 = 127 = 0x7F and V is clear. 0x7F with X reaches 0x80, which is -128 and still fits.
// 0xFF with X gives 0 with a borrow, so C is set alongside a kept Z.
TEST(OpsArith, Negx) {
    const std::vector<Row> rows = {
        {8, 0x00, 0, "--Z--", 0x00, "--Z--"},
        {8, 0x00, 0, "-----", 0x00, "-----"},
        {8, 0x00, 0, "X-Z--", 0xFF, "XN--C"},
        {8, 0x80, 0, "-----", 0x80, "XN-VC"},
        {8, 0x7F, 0, "X----", 0x80, "XN--C"},
        {8, 0x80, 0, "X----", 0x7F, "X---C"},
        {8, 0xFF, 0, "X-Z--", 0x00, "X-Z-C"},
        {16, 0x8000, 0, "-----", 0x8000, "XN-VC"},
        {16, 0x0000, 0, "X----", 0xFFFF, "XN--C"},
        {16, 0xFFFF, 0, "X-Z--", 0x0000, "X-Z-C"},
        {32, 0x80000000, 0, "-----", 0x80000000, "XN-VC"},
        {32, 0x00000000, 0, "X----", 0xFFFFFFFF, "XN--C"},
        {32, 0x7FFFFFFF, 0, "X----", 0x80000000, "XN--C"},
        {32, 0x00000000, 0, "--Z--", 0x00000000, "--Z--"},
    };
    check("negx", rows, [](qv_cpu& c, auto d, auto) -> uint32_t { return qv_negx(c, d); }, "-N-VC");
}

// ---- moves, logic, ext, swap, multiply (X kept, V = C = 0) ------------------------------

TEST(OpsLogic, MoveTstClr) {
    // One table for move and tst, whose flags depend only on the value. Rows such as 0x00FF as a
    // word and 0x00008000 as a long have the sign bit of a narrower size set, and must leave N
    // clear.
    const std::vector<Row> rows = {
        {8, 0x00, 0, "-----", 0x00, "--Z--"},
        {8, 0x80, 0, "-----", 0x80, "-N---"},
        {8, 0x7F, 0, "-----", 0x7F, "-----"},
        {8, 0xFF, 0, "-----", 0xFF, "-N---"},
        {16, 0x8000, 0, "-----", 0x8000, "-N---"},
        {16, 0x00FF, 0, "-----", 0x00FF, "-----"},
        {16, 0x7FFF, 0, "-----", 0x7FFF, "-----"},
        {32, 0x80000000, 0, "-----", 0x80000000, "-N---"},
        {32, 0x00008000, 0, "-----", 0x00008000, "-----"},
        {32, 0xFFFFFFFF, 0, "-----", 0xFFFFFFFF, "-N---"},
        {32, 0x00000000, 0, "-----", 0x00000000, "--Z--"},
    };
    check("move", rows, [](qv_cpu& c, auto v, auto) -> uint32_t { return qv_move(c, v); }, "-NZVC", kKeepX);
    // tst has no result, so the lambda hands back its operand to satisfy the result column shared
    // with move.
    auto tst = [](qv_cpu& c, auto v, auto) -> uint32_t {
        qv_tst(c, v);
        return uint32_t(v);
    };
    check("tst", rows, tst, "-NZVC", kKeepX);
    std::vector<Row> clr;
    // clr ignores the old value, so each row expects 0 and Z alone. Starting from "-N-VC" makes
    // the first pass prove that N, V and C are cleared; the inverted pass starts with Z alone.
    for (const Row& r : rows) clr.push_back({r.w, r.a, 0, "-N-VC", 0, "--Z--"});
    // With no operand to deduce a type from, the width must be named explicitly; v serves only to
    // supply it.
    auto clr_op = [](qv_cpu& c, auto v, auto) -> uint32_t { return qv_clr<decltype(v)>(c); };
    check("clr", clr, clr_op, "-NZVC", kKeepX);

    // moveq stands outside the table because its operand is a signed immediate and its result is a
    // full long: -128 is sign-extended to 0xFFFFFF80, which makes N set.
    qv_cpu c{};
    EXPECT_EQ(qv_moveq(c, -128), 0xFFFFFF80u);
    EXPECT_EQ(c.r[QV_N], 1);
}

TEST(OpsLogic, AndOrEorNot) {
    // The first row enters with V and C set, because the logic operations must clear them, not
    // leave them alone. Its operands share no bits, so 0xF0 & 0x0F is 0 and sets Z.
    const std::vector<Row> and_rows = {
        {8, 0xF0, 0x0F, "---VC", 0x00, "--Z--"},
        {8, 0xFF, 0x80, "-----", 0x80, "-N---"},
        {16, 0xFF00, 0x8F0F, "-----", 0x8F00, "-N---"},
        {16, 0x00FF, 0x80FF, "-----", 0x00FF, "-----"},
        {32, 0xFFFF0000, 0x0000FFFF, "-----", 0x00000000, "--Z--"},
        {32, 0x80000001, 0xFFFFFFFF, "-----", 0x80000001, "-N---"},
    };
    // 0x0080 | 0x0001 as a word and 0x00008080 as a long check that N is taken from the top bit of
    // the operand's own size.
    const std::vector<Row> or_rows = {
        {8, 0x70, 0x0F, "-----", 0x7F, "-----"},
        {8, 0x00, 0x00, "-----", 0x00, "--Z--"},
        {8, 0x80, 0x01, "-----", 0x81, "-N---"},
        {16, 0x0080, 0x0001, "-----", 0x0081, "-----"},
        {16, 0x8000, 0x0000, "-----", 0x8000, "-N---"},
        {32, 0x80000000, 0x00000000, "-----", 0x80000000, "-N---"},
        {32, 0x00008000, 0x00000080, "-----", 0x00008080, "-----"},
    };
    const std::vector<Row> eor_rows = {
        {8, 0xFF, 0xFF, "-----", 0x00, "--Z--"},
        {8, 0x7F, 0xFF, "-----", 0x80, "-N---"},
        {16, 0x8000, 0x8000, "-----", 0x0000, "--Z--"},
        {16, 0x0F0F, 0xFFFF, "-----", 0xF0F0, "-N---"},
        {32, 0xFFFFFFFF, 0x7FFFFFFF, "-----", 0x80000000, "-N---"},
        {32, 0x00000001, 0x00000000, "-----", 0x00000001, "-----"},
    };
    // not is a complement without the +1 of neg: 0x7F becomes 0x80 here, where neg gives 0x81, and
    // C is cleared rather than set.
    const std::vector<Row> not_rows = {
        {8, 0xFF, 0, "-----", 0x00, "--Z--"},
        {8, 0x7F, 0, "-----", 0x80, "-N---"},
        {8, 0x00, 0, "-----", 0xFF, "-N---"},
        {16, 0xFFFF, 0, "-----", 0x0000, "--Z--"},
        {16, 0x7FFF, 0, "-----", 0x8000, "-N---"},
        {16, 0x8000, 0, "-----", 0x7FFF, "-----"},
        {32, 0xFFFFFFFF, 0, "-----", 0x00000000, "--Z--"},
        {32, 0x00000000, 0, "-----", 0xFFFFFFFF, "-N---"},
        {32, 0x80000000, 0, "-----", 0x7FFFFFFF, "-----"},
    };
    check("and", and_rows, [](qv_cpu& c, auto s, auto d) -> uint32_t { return qv_and(c, s, d); }, "-NZVC", kKeepX);
    check("or", or_rows, [](qv_cpu& c, auto s, auto d) -> uint32_t { return qv_or(c, s, d); }, "-NZVC", kKeepX);
    check("eor", eor_rows, [](qv_cpu& c, auto s, auto d) -> uint32_t { return qv_eor(c, s, d); }, "-NZVC", kKeepX);
    check("not", not_rows, [](qv_cpu& c, auto d, auto) -> uint32_t { return qv_not(c, d); }, "-NZVC", kKeepX);
}

TEST(OpsLogic, ExtSwap) {
    // These lambdas take the whole 32-bit register, so the rows use w = 32 even where the
    // operation reads less. For ext.w only the low byte of 0x12345680 counts, and the result is
    // the word 0xFF80, without the register's upper half; N is bit 15 of it.
    auto ext_w = [](qv_cpu& c, uint32_t d, uint32_t) -> uint32_t { return qv_ext_w(c, d); };
    // Extends from bit 15 and discards the upper word: 0xFFFF7FFF becomes 0x00007FFF.
    auto ext_l = [](qv_cpu& c, uint32_t d, uint32_t) -> uint32_t { return qv_ext_l(c, d); };
    // Extends straight from bit 7 to a long, so 0x00000100, whose low byte is 0, gives 0 and sets
    // Z.
    auto extb_l = [](qv_cpu& c, uint32_t d, uint32_t) -> uint32_t { return qv_extb_l(c, d); };
    // N and Z come from the long after the exchange: 0x00008000 becomes 0x80000000 and is
    // negative, while 0x80000000 becomes 0x00008000 and is not.
    auto swap = [](qv_cpu& c, uint32_t d, uint32_t) -> uint32_t { return qv_swap(c, d); };
    check("ext.w",
          {{32, 0x12345680, 0, "-----", 0xFF80, "-N---"},
                  {32, 0x0000007F, 0, "-N-VC", 0x007F, "-----"},
                  {32, 0xFFFFFF00, 0, "-----", 0x0000, "--Z--"},
                  {32, 0x000000FF, 0, "-----", 0xFFFF, "-N---"}},
          ext_w, "-NZVC", kKeepX);
    check("ext.l",
          {{32, 0x00008000, 0, "-----", 0xFFFF8000, "-N---"},
                  {32, 0xFFFF7FFF, 0, "-----", 0x00007FFF, "-----"},
                  {32, 0x12340000, 0, "-----", 0x00000000, "--Z--"},
                  {32, 0x0000FFFF, 0, "-----", 0xFFFFFFFF, "-N---"}},
          ext_l, "-NZVC", kKeepX);
    check("extb.l",
          {{32, 0x00000080, 0, "-----", 0xFFFFFF80, "-N---"},
                  {32, 0xFFFFFF7F, 0, "-----", 0x0000007F, "-----"},
                  {32, 0x00000100, 0, "-----", 0x00000000, "--Z--"}},
          extb_l, "-NZVC", kKeepX);
    check("swap",
          {{32, 0x12345678, 0, "-----", 0x56781234, "-----"},
                  {32, 0x00008000, 0, "-----", 0x80000000, "-N---"},
                  {32, 0x80000000, 0, "-----", 0x00008000, "-----"},
                  {32, 0x00000000, 0, "-----", 0x00000000, "--Z--"},
                  {32, 0xFFFF0000, 0, "-----", 0x0000FFFF, "-----"}},
          swap, "-NZVC", kKeepX);
}

// The rows are 32 bits wide because the product is; the lambdas cut the operands to 16. The two
// operations differ in how they read the same bits: 0xFFFF times 0xFFFF is 0xFFFE0001 unsigned,
// but (-1) * (-1) = 1 signed. A 16 by 16 product fits in 32 bits, even 0x8000 * 0x8000 =
// 0x40000000, so V has no case to report.
TEST(OpsLogic, Multiply) {
    auto mulu = [](qv_cpu& c, uint32_t s, uint32_t d) -> uint32_t { return qv_mulu(c, uint16_t(s), uint16_t(d)); };
    auto muls = [](qv_cpu& c, uint32_t s, uint32_t d) -> uint32_t { return qv_muls(c, uint16_t(s), uint16_t(d)); };
    check("mulu",
          {{32, 0xFFFF, 0xFFFF, "-----", 0xFFFE0001, "-N---"},
                  {32, 0x0000, 0x1234, "-----", 0x00000000, "--Z--"},
                  {32, 0x8000, 0x0002, "-----", 0x00010000, "-----"},
                  {32, 0x7FFF, 0x0001, "-----", 0x00007FFF, "-----"},
                  {32, 0x8000, 0x8000, "-----", 0x40000000, "-----"}},
          mulu, "-NZVC", kKeepX);
    check("muls",
          {{32, 0xFFFF, 0xFFFF, "-----", 0x00000001, "-----"},
                  {32, 0x8000, 0x8000, "-----", 0x40000000, "-----"},
                  {32, 0x8000, 0x7FFF, "-----", 0xC0008000, "-N---"},
                  {32, 0xFFFF, 0x0001, "-----", 0xFFFFFFFF, "-N---"},
                  {32, 0x0000, 0x8000, "-----", 0x00000000, "--Z--"},
                  {32, 0x7FFF, 0x7FFF, "-----", 0x3FFF0001, "-----"}},
          muls, "-NZVC", kKeepX);
}

// ---- shifts and rotates: counts 0, 1, w-1, w, w+1, 63 ---------------------------------
// a = value, b = count.

TEST(OpsShift, Lsl) {
    // C and X take the last bit shifted out. For 0x81 by 7 that is bit 1, which is 0; by 8 it is
    // bit 0, which is 1; by 9 it is one of the zeros moved in. Count 0 clears C and keeps X.
    // Counts of 32 and more matter for longs, since a plain C++ shift of a 32-bit value by that
    // much is undefined.
    const std::vector<Row> rows = {
        {8, 0x81, 0, "X----", 0x81, "XN---"},
        {8, 0x81, 0, "-----", 0x81, "-N---"},
        {8, 0x81, 1, "-----", 0x02, "X---C"},
        {8, 0x81, 7, "X----", 0x80, "-N---"},
        {8, 0x81, 8, "-----", 0x00, "X-Z-C"},
        {8, 0x81, 9, "X----", 0x00, "--Z--"},
        {8, 0x81, 63, "X----", 0x00, "--Z--"},
        {8, 0x40, 1, "-----", 0x80, "-N---"},
        {16, 0x8001, 0, "X----", 0x8001, "XN---"},
        {16, 0x8001, 1, "-----", 0x0002, "X---C"},
        {16, 0x8001, 15, "X----", 0x8000, "-N---"},
        {16, 0x8001, 16, "-----", 0x0000, "X-Z-C"},
        {16, 0x8001, 17, "X----", 0x0000, "--Z--"},
        {16, 0x8001, 63, "X----", 0x0000, "--Z--"},
        {32, 0x80000001, 0, "-----", 0x80000001, "-N---"},
        {32, 0x80000001, 1, "-----", 0x00000002, "X---C"},
        {32, 0x80000001, 31, "X----", 0x80000000, "-N---"},
        {32, 0x80000001, 32, "-----", 0x00000000, "X-Z-C"},
        {32, 0x80000001, 33, "X----", 0x00000000, "--Z--"},
        {32, 0x80000001, 63, "X----", 0x00000000, "--Z--"},
    };
    // X is not a free flag because count 0 passes it through, as the first two rows show. For
    // other counts the rows themselves start with X opposite to the expected value.
    check("lsl", rows, [](qv_cpu& c, auto v, auto n) -> uint32_t { return qv_lsl(c, v, uint32_t(n)); }, "-NZVC");
}

// The last bit out is bit count - 1 of the value: for 0x81 by 7 it is bit 6, a 0, and by 8 it is
// bit 7, a 1. Zeros enter at the top, so N can be set only with count 0.
TEST(OpsShift, Lsr) {
    const std::vector<Row> rows = {
        {8, 0x81, 0, "X----", 0x81, "XN---"},
        {8, 0x81, 1, "-----", 0x40, "X---C"},
        {8, 0x81, 7, "X----", 0x01, "-----"},
        {8, 0x81, 8, "-----", 0x00, "X-Z-C"},
        {8, 0x81, 9, "X----", 0x00, "--Z--"},
        {8, 0x81, 63, "X----", 0x00, "--Z--"},
        {16, 0x8001, 0, "-----", 0x8001, "-N---"},
        {16, 0x8001, 1, "-----", 0x4000, "X---C"},
        {16, 0x8001, 15, "X----", 0x0001, "-----"},
        {16, 0x8001, 16, "-----", 0x0000, "X-Z-C"},
        {16, 0x8001, 17, "X----", 0x0000, "--Z--"},
        {16, 0x8001, 63, "X----", 0x0000, "--Z--"},
        {32, 0x80000001, 0, "X----", 0x80000001, "XN---"},
        {32, 0x80000001, 1, "-----", 0x40000000, "X---C"},
        {32, 0x80000001, 31, "X----", 0x00000001, "-----"},
        {32, 0x80000001, 32, "-----", 0x00000000, "X-Z-C"},
        {32, 0x80000001, 33, "X----", 0x00000000, "--Z--"},
        {32, 0x80000001, 63, "X----", 0x00000000, "--Z--"},
    };
    check("lsr", rows, [](qv_cpu& c, auto v, auto n) -> uint32_t { return qv_lsr(c, v, uint32_t(n)); }, "-NZVC");
}

// Copies of the sign enter at the top, so from count w on the result is all ones or all zeros and
// C and X equal the sign: 0x81 gives 0xFF with C set at 8, 9 and 63, and 0x41 gives 0 with C
// clear. 0x41 by 7 is the step before, where bit 6 is the last out and sets C.
TEST(OpsShift, Asr) {
    const std::vector<Row> rows = {
        {8, 0x81, 0, "X----", 0x81, "XN---"},
        {8, 0x81, 1, "-----", 0xC0, "XN--C"},
        {8, 0x81, 7, "X----", 0xFF, "-N---"},
        {8, 0x81, 8, "-----", 0xFF, "XN--C"},
        {8, 0x81, 9, "-----", 0xFF, "XN--C"},
        {8, 0x81, 63, "-----", 0xFF, "XN--C"},
        {8, 0x41, 1, "-----", 0x20, "X---C"},
        {8, 0x41, 7, "-----", 0x00, "X-Z-C"},
        {8, 0x41, 8, "X----", 0x00, "--Z--"},
        {8, 0x41, 9, "X----", 0x00, "--Z--"},
        {8, 0x41, 63, "X----", 0x00, "--Z--"},
        {16, 0x8001, 0, "-----", 0x8001, "-N---"},
        {16, 0x8001, 1, "-----", 0xC000, "XN--C"},
        {16, 0x8001, 15, "X----", 0xFFFF, "-N---"},
        {16, 0x8001, 16, "-----", 0xFFFF, "XN--C"},
        {16, 0x8001, 17, "-----", 0xFFFF, "XN--C"},
        {16, 0x8001, 63, "-----", 0xFFFF, "XN--C"},
        {16, 0x4000, 15, "-----", 0x0000, "X-Z-C"},
        {16, 0x7FFF, 16, "X----", 0x0000, "--Z--"},
        {32, 0x80000001, 1, "-----", 0xC0000000, "XN--C"},
        {32, 0x80000001, 31, "X----", 0xFFFFFFFF, "-N---"},
        {32, 0x80000001, 32, "-----", 0xFFFFFFFF, "XN--C"},
        {32, 0x80000001, 33, "-----", 0xFFFFFFFF, "XN--C"},
        {32, 0x80000001, 63, "-----", 0xFFFFFFFF, "XN--C"},
        {32, 0x40000000, 31, "-----", 0x00000000, "X-Z-C"},
        {32, 0x40000000, 32, "X----", 0x00000000, "--Z--"},
        {32, 0x7FFFFFFF, 0, "X----", 0x7FFFFFFF, "X----"},
    };
    check("asr", rows, [](qv_cpu& c, auto v, auto n) -> uint32_t { return qv_asr(c, v, uint32_t(n)); }, "-NZVC");
}

// Comparing the first and last sign is not enough. 0x81 by 7 ends as 0x80, negative as it began,
// but the first step passed through 0x02, so V is set. 0xC0 by 1 gives 0x80 and keeps the sign, so
// V is clear; one more step gives 0x00 and sets it. 0xFF lasts seven steps, until the zeros moved
// in reach the sign bit.
TEST(OpsShift, AslOverflowWhenSignChangesAnyTime) {
    const std::vector<Row> rows = {
        {8, 0x81, 0, "X----", 0x81, "XN---"},
        {8, 0x81, 1, "-----", 0x02, "X--VC"},
        {8, 0x81, 7, "X----", 0x80, "-N-V-"},
        {8, 0x81, 8, "-----", 0x00, "X-ZVC"},
        {8, 0x81, 9, "X----", 0x00, "--ZV-"},
        {8, 0x81, 63, "X----", 0x00, "--ZV-"},
        {8, 0xC0, 1, "-----", 0x80, "XN--C"},
        {8, 0xC0, 2, "-----", 0x00, "X-ZVC"},
        {8, 0xFF, 7, "-----", 0x80, "XN--C"},
        {8, 0xFF, 8, "-----", 0x00, "X-ZVC"},
        {8, 0x00, 63, "X----", 0x00, "--Z--"},
        {8, 0x40, 1, "-----", 0x80, "-N-V-"},
        {8, 0x20, 1, "-----", 0x40, "-----"},
        {16, 0x8001, 1, "-----", 0x0002, "X--VC"},
        {16, 0x8001, 15, "X----", 0x8000, "-N-V-"},
        {16, 0x8001, 16, "-----", 0x0000, "X-ZVC"},
        {16, 0x8001, 17, "X----", 0x0000, "--ZV-"},
        {16, 0x8001, 63, "X----", 0x0000, "--ZV-"},
        {16, 0xFFFF, 15, "-----", 0x8000, "XN--C"},
        {16, 0xC000, 1, "-----", 0x8000, "XN--C"},
        {16, 0x0000, 0, "X----", 0x0000, "X-Z--"},
        {32, 0x80000001, 1, "-----", 0x00000002, "X--VC"},
        {32, 0x80000001, 31, "X----", 0x80000000, "-N-V-"},
        {32, 0x80000001, 32, "-----", 0x00000000, "X-ZVC"},
        {32, 0x80000001, 33, "X----", 0x00000000, "--ZV-"},
        {32, 0x80000001, 63, "X----", 0x00000000, "--ZV-"},
        {32, 0xFFFFFFFF, 31, "-----", 0x80000000, "XN--C"},
        {32, 0xFFFFFFFF, 32, "-----", 0x00000000, "X-ZVC"},
        {32, 0x40000000, 1, "-----", 0x80000000, "-N-V-"},
        {32, 0x3FFFFFFF, 1, "X----", 0x7FFFFFFE, "-----"},
    };
    // Result, C, X, N and Z follow the same rules as lsl; V is the difference, since lsl clears
    // it.
    check("asl", rows, [](qv_cpu& c, auto v, auto n) -> uint32_t { return qv_asl(c, v, uint32_t(n)); }, "-NZVC");
}

TEST(OpsShift, RolRorLeaveX) {
    // C is the last bit carried round, which lands in bit 0 of the result. A full turn is not the
    // same as count 0: 0x81 by 8 is unchanged but sets C, while count 0 clears it. Count 63 acts
    // as 63 mod 8 = 7 for a byte, giving 0xC0.
    const std::vector<Row> rol = {
        {8, 0x81, 0, "X----", 0x81, "XN---"},
        {8, 0x81, 1, "X----", 0x03, "X---C"},
        {8, 0x81, 7, "X----", 0xC0, "XN---"},
        {8, 0x81, 8, "X----", 0x81, "XN--C"},
        {8, 0x81, 9, "X----", 0x03, "X---C"},
        {8, 0x81, 63, "X----", 0xC0, "XN---"},
        {8, 0x80, 1, "-----", 0x01, "----C"},
        {8, 0x00, 5, "-----", 0x00, "--Z--"},
        {16, 0x8001, 0, "X----", 0x8001, "XN---"},
        {16, 0x8001, 1, "X----", 0x0003, "X---C"},
        {16, 0x8001, 15, "X----", 0xC000, "XN---"},
        {16, 0x8001, 16, "X----", 0x8001, "XN--C"},
        {16, 0x8001, 17, "X----", 0x0003, "X---C"},
        {16, 0x8001, 63, "X----", 0xC000, "XN---"},
        {32, 0x80000001, 0, "-----", 0x80000001, "-N---"},
        {32, 0x80000001, 1, "-----", 0x00000003, "----C"},
        {32, 0x80000001, 31, "-----", 0xC0000000, "-N---"},
        {32, 0x80000001, 32, "-----", 0x80000001, "-N--C"},
        {32, 0x80000001, 33, "-----", 0x00000003, "----C"},
        {32, 0x80000001, 63, "-----", 0xC0000000, "-N---"},
    };
    // Here the last bit carried round lands at the top, so for a nonzero count C equals N: 0x81 by
    // 1 is 0xC0 with both set, and by 7 it is 0x03 with both clear.
    const std::vector<Row> ror = {
        {8, 0x81, 0, "X----", 0x81, "XN---"},
        {8, 0x81, 1, "X----", 0xC0, "XN--C"},
        {8, 0x81, 7, "X----", 0x03, "X----"},
        {8, 0x81, 8, "X----", 0x81, "XN--C"},
        {8, 0x81, 9, "X----", 0xC0, "XN--C"},
        {8, 0x81, 63, "X----", 0x03, "X----"},
        {16, 0x8001, 0, "-----", 0x8001, "-N---"},
        {16, 0x8001, 1, "-----", 0xC000, "-N--C"},
        {16, 0x8001, 15, "-----", 0x0003, "-----"},
        {16, 0x8001, 16, "-----", 0x8001, "-N--C"},
        {16, 0x8001, 17, "-----", 0xC000, "-N--C"},
        {16, 0x8001, 63, "-----", 0x0003, "-----"},
        {32, 0x80000001, 0, "X----", 0x80000001, "XN---"},
        {32, 0x80000001, 1, "X----", 0xC0000000, "XN--C"},
        {32, 0x80000001, 31, "X----", 0x00000003, "X----"},
        {32, 0x80000001, 32, "X----", 0x80000001, "XN--C"},
        {32, 0x80000001, 33, "X----", 0xC0000000, "XN--C"},
        {32, 0x80000001, 63, "X----", 0x00000003, "X----"},
        {32, 0x00000000, 9, "X----", 0x00000000, "X-Z--"},
    };
    // The rows give X the same value in and out, so plain mode already checks that it is kept. It
    // is left out of the free flags because inverting it on input would also change the output.
    check("rol", rol, [](qv_cpu& c, auto v, auto n) -> uint32_t { return qv_rol(c, v, uint32_t(n)); }, "-NZVC");
    check("ror", ror, [](qv_cpu& c, auto v, auto n) -> uint32_t { return qv_ror(c, v, uint32_t(n)); }, "-NZVC");
}

TEST(OpsShift, RoxlRoxrThroughX) {
    // X joins the ring, so a full turn is w + 1 steps: 9, 17 or 33. Count 63 is 0 mod 9, so a byte
    // is unchanged and C takes X, as with count 0. For a word it is 12 mod 17: bit 15 of 0x8001
    // moves to 10 and bit 0 to 12, giving 0x1400. For a long it is 30 mod 33.
    const std::vector<Row> roxl = {
        {8, 0x81, 0, "-----", 0x81, "-N---"},
        {8, 0x81, 0, "X----", 0x81, "XN--C"},
        {8, 0x81, 1, "-----", 0x02, "X---C"},
        {8, 0x81, 1, "X----", 0x03, "X---C"},
        {8, 0x81, 7, "-----", 0xA0, "-N---"},
        {8, 0x81, 8, "-----", 0x40, "X---C"},
        {8, 0x81, 9, "-----", 0x81, "-N---"},
        {8, 0x81, 63, "-----", 0x81, "-N---"},
        {8, 0x81, 63, "X----", 0x81, "XN--C"},
        {8, 0x00, 8, "X----", 0x80, "-N---"},
        {8, 0x00, 1, "X-Z--", 0x01, "-----"},
        {8, 0x00, 1, "-----", 0x00, "--Z--"},
        {16, 0x8001, 0, "X----", 0x8001, "XN--C"},
        {16, 0x8001, 1, "-----", 0x0002, "X---C"},
        {16, 0x8001, 15, "-----", 0xA000, "-N---"},
        {16, 0x8001, 16, "-----", 0x4000, "X---C"},
        {16, 0x8001, 17, "-----", 0x8001, "-N---"},
        {16, 0x8001, 63, "-----", 0x1400, "-----"},
        {32, 0x80000001, 0, "X----", 0x80000001, "XN--C"},
        {32, 0x80000001, 1, "-----", 0x00000002, "X---C"},
        {32, 0x80000001, 31, "-----", 0xA0000000, "-N---"},
        {32, 0x80000001, 32, "-----", 0x40000000, "X---C"},
        {32, 0x80000001, 33, "-----", 0x80000001, "-N---"},
        {32, 0x80000001, 63, "-----", 0x50000000, "-----"},
    };
    // The same ring turned the other way. For 0x8001 by 63, or 12 steps, bit 15 moves down to 3
    // and bit 0 goes round through X to bit 5, giving 0x0028. With 0x81 by 1, the old X enters at
    // bit 7: 0x40 when it was clear and 0xC0 when set.
    const std::vector<Row> roxr = {
        {8, 0x81, 0, "-----", 0x81, "-N---"},
        {8, 0x81, 0, "X----", 0x81, "XN--C"},
        {8, 0x81, 1, "-----", 0x40, "X---C"},
        {8, 0x81, 1, "X----", 0xC0, "XN--C"},
        {8, 0x81, 7, "-----", 0x05, "-----"},
        {8, 0x81, 8, "-----", 0x02, "X---C"},
        {8, 0x81, 9, "-----", 0x81, "-N---"},
        {8, 0x81, 63, "-----", 0x81, "-N---"},
        {16, 0x8001, 0, "X----", 0x8001, "XN--C"},
        {16, 0x8001, 1, "-----", 0x4000, "X---C"},
        {16, 0x8001, 15, "-----", 0x0005, "-----"},
        {16, 0x8001, 16, "-----", 0x0002, "X---C"},
        {16, 0x8001, 17, "-----", 0x8001, "-N---"},
        {16, 0x8001, 63, "-----", 0x0028, "-----"},
        {16, 0x0000, 1, "X----", 0x8000, "-N---"},
        {32, 0x80000001, 0, "-----", 0x80000001, "-N---"},
        {32, 0x80000001, 1, "-----", 0x40000000, "X---C"},
        {32, 0x80000001, 31, "-----", 0x00000005, "-----"},
        {32, 0x80000001, 32, "-----", 0x00000002, "X---C"},
        {32, 0x80000001, 33, "-----", 0x80000001, "-N---"},
        {32, 0x80000001, 63, "-----", 0x0000000A, "-----"},
    };
    // X is an input, even at count 0 where it is copied to C, so inverting it would break the
    // rows.
    check("roxl", roxl, [](qv_cpu& c, auto v, auto n) -> uint32_t { return qv_roxl(c, v, uint32_t(n)); }, "-NZVC");
    check("roxr", roxr, [](qv_cpu& c, auto v, auto n) -> uint32_t { return qv_roxr(c, v, uint32_t(n)); }, "-NZVC");
}

// ---- BCD ------------------------------------------------------------------------
// V rule: overflow of the decimal correction (abcd: bit 7 0 -> 1, sbcd/nbcd:
// 1 -> 0); N = bit 7 of the result.

TEST(OpsBcd, Abcd) {
    // 0x79 + 0x01 is 0x7A in binary and the correction adds 6 to reach 0x80, turning bit 7 on, so
    // V is set. 0x50 + 0x50 is 0xA0 before the correction and wraps to 0x00 after it, which gives
    // a carry but no V. Z is only cleared, as in addx: 0x99 + 0x01 gives 0 with Z clear if it was
    // clear before.
    const std::vector<Row> rows = {
        {8, 0x01, 0x01, "--Z--", 0x02, "-----"},
        {8, 0x09, 0x01, "--Z--", 0x10, "-----"},
        {8, 0x99, 0x01, "--Z--", 0x00, "X-Z-C"},
        {8, 0x99, 0x01, "-----", 0x00, "X---C"},
        {8, 0x99, 0x99, "X----", 0x99, "XN-VC"},
        {8, 0x79, 0x01, "-----", 0x80, "-N-V-"},
        {8, 0x00, 0x00, "X-Z--", 0x01, "-----"},
        {8, 0x00, 0x00, "--Z--", 0x00, "--Z--"},
        {8, 0x00, 0x00, "-----", 0x00, "-----"},
        {8, 0x45, 0x38, "X----", 0x84, "-N-V-"},
        {8, 0x50, 0x50, "--Z--", 0x00, "X-Z-C"},
        {8, 0x15, 0x27, "-----", 0x42, "-----"},
        {8, 0x08, 0x09, "X----", 0x18, "-----"},
    };
    // The operation works on bytes only, so the rows are all w = 8. The casts let the lambda also
    // compile for the wider types that check instantiates.
    check("abcd", rows, [](qv_cpu& c, auto s, auto d) -> uint32_t { return qv_abcd(c, uint8_t(s), uint8_t(d)); },
          "-N-VC");
}

TEST(OpsBcd, Sbcd) {
    // a = src, b = dst: dst - src - X.
    const std::vector<Row> rows = {
        {8, 0x01, 0x10, "--Z--", 0x09, "-----"},
        {8, 0x01, 0x00, "-----", 0x99, "XN--C"},
        {8, 0x00, 0x00, "X----", 0x99, "XN--C"},
        {8, 0x00, 0x00, "--Z--", 0x00, "--Z--"},
        {8, 0x00, 0x00, "-----", 0x00, "-----"},
        {8, 0x21, 0x00, "-----", 0x79, "X--VC"},
        {8, 0x25, 0x50, "X----", 0x24, "-----"},
        {8, 0x99, 0x99, "--Z--", 0x00, "--Z--"},
        {8, 0x01, 0x80, "-----", 0x79, "-----"},
        {8, 0x12, 0x91, "-----", 0x79, "-----"},
        {8, 0x99, 0x00, "X-Z--", 0x00, "X-Z-C"},
    };
    check("sbcd", rows, [](qv_cpu& c, auto s, auto d) -> uint32_t { return qv_sbcd(c, uint8_t(s), uint8_t(d)); },
          "-N-VC");
}

TEST(OpsBcd, Nbcd) {
    // The result is 0 - d - X in decimal: 0x21 with X gives 100 - 21 - 1 = 78 with a borrow. Only
    // zero without X avoids the borrow. 0x50 is its own complement, and V is set there because the
    // correction takes 0xB0 down to 0x50.
    const std::vector<Row> rows = {
        {8, 0x00, 0, "--Z--", 0x00, "--Z--"},
        {8, 0x00, 0, "-----", 0x00, "-----"},
        {8, 0x00, 0, "X-Z--", 0x99, "XN--C"},
        {8, 0x01, 0, "--Z--", 0x99, "XN--C"},
        {8, 0x99, 0, "-----", 0x01, "X---C"},
        {8, 0x50, 0, "-----", 0x50, "X--VC"},
        {8, 0x21, 0, "X----", 0x78, "X--VC"},
        {8, 0x99, 0, "X-Z--", 0x00, "X-Z-C"},
    };
    // X and Z stay out of the free flags: X is subtracted, and Z survives a zero result, so 0x99
    // with both set gives 0 with Z still set.
    check("nbcd", rows, [](qv_cpu& c, auto d, auto) -> uint32_t { return qv_nbcd(c, uint8_t(d)); }, "-N-VC");
}

}  // namespace

}  // namespace ops_flags_test
