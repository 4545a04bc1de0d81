// The per-kind current-distance copies, the kind-2 timer reset with a stub
// tail, kind 8's empty behaviour and the ROM data among the kinds' routines
// run as code.
#include "tests/master/objects/kind_fixture.h"

namespace kind_copies_test {

namespace {

using namespace okt;
using namespace enc;

// Runs short routines at fixed addresses and checks their results, the addresses they write, the
// registers they keep and the number of instructions executed. The fixture builds a fresh board
// before each test, and loops over several cases build another for each case, so that writes and
// traps do not carry over. Tests that run data as code first put the words in place themselves,
// then follow execution to a return or a trap.
constexpr uint32_t CUR_DIST = 0x101c4c, BEARING5 = 0x101c50;
// Four bytes that run as one instruction and touch only D3 and the flags, so a filled table can be
// counted by its longs.
const W FILL4 = {0x0003, 0x0001};   // ori.b #1,d3

struct kind_case {
    int kind;
    uint32_t entry;
    // The count includes the final return: 2 is one copy and the return.
    int insns;
};
const kind_case kinds[] = {{1, 0x0182e4, 2}, {2, 0x01942a, 2}, {3, 0x01a350, 2}, {4, 0x01b2a0, 2},
                           {5, 0x01e8e4, 5}, {6, 0x01f8cc, 2}, {7, 0x020b50, 2}, {8, 0x021d1e, 2}};

using CurDist = KindObjects;

TEST_F(CurDist, EveryKindCopiesTheSquaredDistanceAndOnlyKindFiveTheBearing) {
    for (const kind_case& k : kinds) {
        SCOPED_TRACE(k.kind);
        fresh();
        record(0x1100);
        set_l(mirror(0x1100, 64), 0x02400000);
        set_w(mirror(0x1100, 72), 0xC000);
        // A preset value, so that the kinds which must leave this word alone can be told from kind
        // 5.
        set_w(BEARING5, 0x1234);
        hx_fill_registers(qvm_cpu);
        // Needed a second time because the fill has overwritten the record registers.
        record(0x1100);
        qv_cpu before = qvm_cpu;
        hx_result r = run(k.entry);
        ASSERT_TRUE(r.returned && r.balanced);
        EXPECT_EQ(r.insns, k.insns);
        EXPECT_EQ(l(CUR_DIST), 0x02400000u);
        if (k.kind == 5) {
            // 0xC000 plus half a turn, 0x8000, wraps to 0x4000.
            EXPECT_EQ(w(BEARING5), 0x4000);
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0x4000);
            EXPECT_EQ(qv_d(qvm_cpu, 0) >> 16, qv_d(before, 0) >> 16) << "upper word of d0 kept";
            EXPECT_EQ(written(), (std::set<uint32_t>{CUR_DIST, BEARING5}));
            // The masks leave out D4, A2 and A3, which record() set after the fill. Kind 5 also
            // leaves out D0, where it works out the bearing.
            hx_expect_kept(qvm_cpu, 0xEE, 0x73);
        } else {
            EXPECT_EQ(w(BEARING5), 0x1234);
            EXPECT_EQ(written(), std::set<uint32_t>{CUR_DIST});
            hx_expect_kept(qvm_cpu, 0xEF, 0x73);
        }
    }
}

struct bearing_case {
    uint16_t m72, out;
    bool carry;
};
// Adding 0x8000 carries exactly when bit 15 was set: 0x8000 gives 0 with a carry, 0x7FFF gives
// 0xFFFF without one.
const bearing_case bearings[] = {{0x0000, 0x8000, false}, {0x8000, 0x0000, true}, {0xC000, 0x4000, true}, {0x7FFF, 0xFFFF, false}};

TEST_F(CurDist, KindFiveTurnsTheBearingByHalfATurn) {
    for (const bearing_case& k : bearings) {
        SCOPED_TRACE(k.m72);
        fresh();
        record(0xFF00);   // a negative offset: the index is sign-extended
        set_l(mirror(0xFF00, 64), 0x00012345);
        set_w(mirror(0xFF00, 72), k.m72);
        ASSERT_TRUE(run(0x01e8e4).returned);
        EXPECT_EQ(l(CUR_DIST), 0x00012345u);
        EXPECT_EQ(w(BEARING5), k.out);
        // A move sets N and Z and clears C but leaves X alone, so after the store only X still
        // tells of the carry.
        EXPECT_EQ(qvm_cpu.r[QV_X], k.carry) << "X from the add";
        EXPECT_EQ(qvm_cpu.r[QV_C], 0) << "C cleared by the store";
        EXPECT_EQ(qvm_cpu.r[QV_Z], k.out == 0);
        EXPECT_EQ(qvm_cpu.r[QV_N], k.out >= 0x8000);
    }
}

TEST_F(KindObjects, KindTwoTimerResetEndsInTheChooserTailAndReturnsToTheCaller) {
    uint32_t sp_seen = 0;
    // The stub counts the timer down by one, so the final 119 proves that 120 was stored before
    // the tail ran.
    hx_stub(qvm_rt, 0x01a0dc, [&] {
        sp_seen = qv_a(qvm_cpu, 7);
        set_w(0x1009fa, uint16_t(w(0x1009fa) - 1));
    });
    // The words to be reset start with other values, so a missing store would show.
    set_w(0x1009f8, 7);
    set_w(0x1009fa, 3);
    set_w(mirror(0x1200, -92), 0x20);
    set_w(mirror(0x1200, -94), 5);
    record(0x1200);
    hx_result r = run(0x019e7a);
    ASSERT_TRUE(r.returned && r.balanced);
    // The tail is reached by a jump; a call would have put a second return address on the stack.
    EXPECT_EQ(sp_seen, SP - 4) << "only the caller's return address on the stack";
    EXPECT_EQ(w(0x1009f8), 0);
    EXPECT_EQ(w(0x1009fa), 119);
    EXPECT_EQ(w(0x101c60), 0xFFFF);
    EXPECT_EQ(w(mirror(0x1200, -92)), 0);
    EXPECT_EQ(w(mirror(0x1200, -94)), 120);
    EXPECT_EQ(hx_calls_to(0x01a0dc), 1);
}

TEST_F(KindObjects, KindEightIdleOnlyReturns) {
    hx_fill_registers(qvm_cpu);
    hx_result r = run(0x021d9e);
    ASSERT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(r.insns, 1);
    // No record() here, so the masks cover the data registers and A0 to A6.
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    EXPECT_TRUE(written().empty());
}

// ROM data among the kinds' routines, run as code.
using KindData = KindObjects;

TEST_F(KindData, ACalledParameterTableFallsOffAndStopsTheProgram) {
    // Two instructions fill 0x01862a to 0x018631, so execution falls off at 0x018632, the address
    // the trap must name.
    x68t_put(0x01862a, cat(FILL4, FILL4));
    qv_set_d<uint32_t>(qvm_cpu, 3, 0x100);
    hx_result r = run(0x01862a);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 5);
    // The byte operation sets bit 0 and leaves the rest of D3; the second one changes nothing
    // more.
    EXPECT_EQ(qv_d(qvm_cpu, 3), 0x101u);
    x68t_expect_traps({{0x01862a, 0x018632, X68T_FELL}});
}

TEST_F(KindData, BehaviourTablesRunOnIntoTheCurrentDistanceCopy) {
    struct table_case {
        uint32_t first;
        int longs;
    };
    // The filled longs end right at a copy routine: 13 of them lead from 0x0193f6 to 0x01942a,
    // kind 2's entry, and 17 from 0x021cda to 0x021d1e, kind 8's.
    for (const table_case& t : {table_case{0x0193f6, 13}, table_case{0x021cda, 17}}) {
        SCOPED_TRACE(t.first);
        fresh();
        for (int i = 0; i < t.longs; i++) x68t_put(t.first + 4 * i, FILL4);
        record(0x1300);
        set_l(mirror(0x1300, 64), 0x00400000);
        hx_result r = run(t.first);
        ASSERT_TRUE(r.returned && r.balanced);
        // One instruction for each long, then the copy and its return.
        EXPECT_EQ(r.insns, t.longs + 2);
        EXPECT_EQ(l(CUR_DIST), 0x00400000u);
        EXPECT_TRUE(x68t_traps.empty());
    }
}

TEST_F(KindData, TheScaleTableEndsInItsDecodedRts) {
    x68t_put(0x022874, FILL4);
    for (uint32_t a = 0x022878; a < 0x022884; a += 2) x68t_put(a, {0x8602});   // or.b d2,d3
    x68t_put(0x022884, {RTS});
    hx_result r = run(0x022874);
    ASSERT_TRUE(r.returned && r.balanced);
    // One long instruction, six words up to 0x022882 and the return make 8.
    EXPECT_EQ(r.insns, 8);
    EXPECT_TRUE(x68t_traps.empty());
}

TEST_F(KindData, ADamageTableRtmGoesOnAtTheScratchAndTheNextWordIsNoInstruction) {
    for (uint32_t at : {0x024e84u, 0x025154u, 0x025364u}) {
        SCOPED_TRACE(at);
        fresh();
        x68t_put(at, {rtm(0)});
        // Execution goes on at the address in this register after the trap, so the return address
        // there ends the run normally.
        qv_setreg32(qvm_cpu, QV_RTS, HX_RETURN);
        hx_result r = run(at);
        EXPECT_TRUE(r.returned);
        x68t_expect_traps({{at, 0, X68T_RTM}});
    }
    // Drops what the loop has logged, so that the dispatch below must account for the single trap.
    x68t_traps.clear();
    EXPECT_EQ(qv_dispatch(qvm_rt, 0x024e86, 0x020000), 0u);
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].to, 0x024e86u);
    EXPECT_EQ(x68t_traps[0].text, "jump to an address that is no known instruction");
}

}  // namespace

namespace {

using namespace okt;

// master_own_half_dist: the halves are shifted arithmetically (towards minus
// infinity) before they are squared.
TEST_F(KindObjects, OwnHalfDistanceSquaresTheHalvedDifferences) {
    struct half_case {
        uint16_t x, z;
        uint32_t out;
    };
    // A difference of -7 halves to -4, not -3, so the first case gives 9 + 16 = 25. In the last,
    // 0x8000 is read as the signed difference -0x8000, and its half squares to 0x10000000.
    const half_case cases[] = {
        {0x3000 + 7, 0x7000 - 7, 3 * 3 + 4 * 4},          // 3 and -4
        {0x3000, 0x7000, 0},
        {0x3000 + 0x7FFF, 0x7000, 0x3FFF * 0x3FFF},       // wraps past 0x8000: 0xAFFF - 0x3000
        {uint16_t(0x3000 - 0x8000), 0x7000, 0x4000 * 0x4000},   // -0x8000 halves to -0x4000
    };
    for (const half_case& k : cases) {
        SCOPED_TRACE(k.x);
        fresh();
        set_w(0x100100, 0x3000);
        set_w(0x100102, 0x7000);
        record(0x1400);
        set_w(SHARED + 0x1400, k.x);
        set_w(SHARED + 0x1400 + 2, k.z);
        ASSERT_TRUE(run(0x01d11e).returned);
        EXPECT_EQ(l(0x10cd3a), k.out);
        EXPECT_EQ(written(), std::set<uint32_t>{0x10cd3a});
    }
}

}  // namespace

}  // namespace kind_copies_test
