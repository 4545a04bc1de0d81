// Plain memory is reached directly, yet the read and write watches and the
// harness's write log see every access of a translated routine, in order,
// on both CPUs; and the routine leaves the same memory with or without them.
//
//   013000  move.l  $800010.l,d0
//   013006  move.w  d0,$100020.l
//   01300C  addq.b  #1,$100021.l
//   013012  move.l  d0,(a0)+          ; a0 = $900100
//   013014  jsr     $013100
//   01301A  move.b  $000003.l,d1
//   013020  move.w  d1,$710000.l      ; the sprite RAM's copied block
//   013026  movem.l d0-d1,-(a7)
//   01302A  movem.l (a7)+,d2-d3
//   01302E  rts
//
//   013100  move.l  #$12345678,$100FFE.l   ; a long across a 4 KB page end
//   01310A  rts
#include <gtest/gtest.h>

#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

namespace memory_watch_test {

namespace {

template <qv_rt* RT>
uint32_t w_routine(uint32_t pc) {
    QV_BEGIN(*RT, 0x013000)
    QV_AT(0x013000) SET_D(0, qv_load_at<uint32_t>(rt, 0x800010));
    QV_AT(0x013006) qv_wr<uint16_t>(rt, 0x100020, qv_move<uint16_t>(c, DW(0)));
    QV_AT(0x01300C) qv_addi_at<uint8_t>(rt, 1, 0x100021);
    QV_AT(0x013012) qv_wr<uint32_t>(rt, A(0), qv_move<uint32_t>(c, D(0))); SET_A(0, A(0) + 4);
    QV_AT(0x013014) QV_JSR(0x013014, 0x01301A, 0x013100);
    QV_AT(0x01301A) SET_DB(1, qv_load_at<uint8_t>(rt, 0x000003));
    QV_AT(0x013020) qv_wr<uint16_t>(rt, 0x710000, qv_move<uint16_t>(c, DW(1)));
    QV_AT(0x013026) SET_A(7, qv_movem_store_predec<uint32_t>(rt, 0xC000, A(7)));
    QV_AT(0x01302A) SET_A(7, qv_movem_load<uint32_t>(rt, 0x000C, A(7)));
    QV_AT(0x01302E) QV_RTS(0x01302E);
    QV_END(w_routine<RT>)
}
template <qv_rt* RT>
uint32_t w_leaf(uint32_t pc) {
    QV_BEGIN(*RT, 0x013100)
    QV_AT(0x013100) qv_move_at<uint32_t>(rt, 0x100FFE, 0x12345678);
    QV_AT(0x01310A) QV_RTS(0x01310A);
    QV_END(w_leaf<RT>)
}
const uint32_t w_routine_cases[] = {0x013000, 0x013006, 0x01300C, 0x013012, 0x013014,
                                    0x01301A, 0x013020, 0x013026, 0x01302A, 0x01302E};
const uint32_t w_leaf_cases[] = {0x013100, 0x01310A};
template <qv_rt* RT>
const qv_fn_desc w_descs[] = {{"w_routine", 0x013000, 0x01302E, 10, w_routine<RT>, w_routine_cases, 10},
                              {"w_leaf", 0x013100, 0x01310A, 2, w_leaf<RT>, w_leaf_cases, 2}};

struct access {
    uint32_t addr;
    int size;
    uint32_t value;   // writes only
    bool operator==(const access&) const = default;
};
std::vector<access> reads;
void log_read(uint32_t addr, int size) { reads.push_back({addr, size, 0}); }

constexpr uint32_t SP = 0x10F000;

struct run_out {
    uint32_t words[10];
    uint32_t d2, d3;
};

template <qv_rt* RT>
run_out run_routine(bool watched) {
    qv_rt& rt = *RT;
    int cpu = rt.board_cpu;
    hx_fresh();
    reads.clear();
    EXPECT_TRUE(hx_register(rt, w_descs<RT>, 2));
    hx_rom_l(cpu, 0x800010, 0xCAFE1234);
    hx_rom_w16(cpu, 0x000002, 0x0042);
    hx_poke(cpu, 0x100020, 2, 0x00FF);
    qv_set_a(*rt.cpu, 0, 0x900100);
    qv_set_d(*rt.cpu, 1, 0x11111100u);
    if (watched)
        rt.read_watch = log_read;
    else
        rt.write_watch = nullptr;
    hx_result r = hx_run_returning(rt, 0x013000, SP);
    EXPECT_TRUE(r.returned);
    rt.read_watch = nullptr;
    const uint32_t at[10] = {0x100020, 0x900100, 0x900102, 0x100FFE, 0x101000,
                             0x710000, 0x700000, SP - 8,   SP - 6,   0x000002};
    run_out o{};
    for (int i = 0; i < 10; i++) o.words[i] = hx_peek(cpu, at[i], 2);
    o.d2 = qv_d(*rt.cpu, 2);
    o.d3 = qv_d(*rt.cpu, 3);
    return o;
}

template <qv_rt* RT>
void check_watches() {
    run_out direct = run_routine<RT>(false);
    EXPECT_TRUE(hx_writes.empty());
    run_out watched = run_routine<RT>(true);
    const std::vector<access> want_reads = {
        {0x800010, 4, 0}, {0x100021, 1, 0},   // move.l, addq.b
        {SP - 8, 4, 0},                       // the leaf's rts
        {0x000003, 1, 0},                     // move.b
        {SP - 12, 4, 0},  {SP - 8, 4, 0},     // movem (a7)+
        {SP - 4, 4, 0},                       // rts to the driver
    };
    const std::vector<access> want_writes = {
        {SP - 4, 4, HX_RETURN},   // the driver's jsr
        {0x100020, 2, 0x1234},    {0x100021, 1, 0x35},       {0x900100, 4, 0xCAFE1234},
        {SP - 8, 4, 0x01301A},    {0x100FFE, 4, 0x12345678}, {0x710000, 2, 0x1142},
        {SP - 8, 4, 0x11111142},  {SP - 12, 4, 0xCAFE1234},  // movem -(a7): d1, then d0
    };
    EXPECT_EQ(reads, want_reads);
    std::vector<access> writes;
    for (const hx_write_rec& w : hx_writes) writes.push_back({w.addr, w.size, w.value});
    EXPECT_EQ(writes, want_writes);
    // Same memory and registers with and without the watches.
    for (int i = 0; i < 10; i++) EXPECT_EQ(watched.words[i], direct.words[i]) << i;
    EXPECT_EQ(watched.d2, 0xCAFE1234u);
    EXPECT_EQ(watched.d3, 0x11111142u);
    EXPECT_EQ(direct.d2, watched.d2);
    EXPECT_EQ(direct.d3, watched.d3);
    EXPECT_EQ(direct.words[0], 0x1235u);
    EXPECT_EQ(direct.words[3], 0x1234u);
    EXPECT_EQ(direct.words[4], 0x5678u);
    EXPECT_EQ(direct.words[6], 0x1142u) << "the sprite RAM's copy";
}

TEST(MemoryWatch, MasterWatchesSeeEveryAccess) { check_watches<&qvm_rt>(); }
TEST(MemoryWatch, SlaveWatchesSeeEveryAccess) { check_watches<&qvs_rt>(); }

}  // namespace

}  // namespace memory_watch_test
