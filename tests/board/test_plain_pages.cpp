// The runtimes' direct path to plain memory against the full map: which
// pages go direct, and a sweep of both CPUs' whole space (every page, every
// size, both byte lanes, longs across page ends) run once through
// board_read / board_write and once through qv_read / qv_write, which must
// read the same values and leave the same memory.
#include <cstring>
#include <memory>
#include <vector>

#include "cpu68k/exec68k.h"
#include "tests/board/board_fixture.h"

namespace test_plain_pages {

namespace {

constexpr int M = BOARD_MASTER, S = BOARD_SLAVE;

qv_rt& rt_of(int cpu) { return cpu == M ? qvm_rt : qvs_rt; }

struct page_case {
    int cpu;
    uint32_t addr;
    bool read_direct, write_direct;
};
const page_case page_cases[] = {
    {M, 0x000000, true, false},   // program ROM: writes dropped by the map
    {M, 0x0FF000, true, false},
    {S, 0x07F000, true, false},
    {S, 0x080000, false, false},  // past the slave's ROM
    {M, 0x100000, true, true},    // work RAM
    {M, 0x110000, false, false},
    {S, 0x13F000, true, true},
    {M, 0x180000, false, false},  // NVRAM: one byte per word
    {M, 0x1C0000, false, false},  // interrupt controller
    {M, 0x200000, false, false},  // DSP window
    {M, 0x280000, false, false},
    {S, 0x700000, true, true},    // sprite RAM
    {S, 0x710000, true, false},   // ... whose entry block is copied on writes
    {M, 0x711000, true, false},
    {S, 0x712000, true, true},
    {S, 0x714000, true, false},   // ... and the link words
    {S, 0x715000, true, true},
    {S, 0x720000, false, false},  // sprite chip registers
    {M, 0x740000, true, true},    // palette planes
    {S, 0x75F000, true, true},
    {S, 0x760000, false, false},
    {S, 0x800000, true, false},   // data ROM
    {M, 0x900000, true, true},    // shared RAM
    {S, 0x90F000, true, true},
    {M, 0xA00000, false, false},  // dual-port RAM: one byte per word
    {S, 0xB00000, true, true},    // link RAM
    {S, 0xB03000, true, true},
    {S, 0xB04000, false, false},
    {M, 0xB00000, false, false},
    {S, 0xB80000, false, false},  // link chip
    {M, 0xC00000, true, false},   // second data ROM and its second copy
    {M, 0xD00000, true, false},
    {S, 0xC00000, false, false},
    {M, 0xFFF000, false, false},
};

TEST_F(BoardTest, PlainPagesGoDirectAndEverythingElseToTheMap) {
    for (const page_case& c : page_cases) {
        SCOPED_TRACE(testing::Message() << (c.cpu ? "slave " : "master ") << std::hex << c.addr);
        qv_rt& rt = rt_of(c.cpu);
        EXPECT_EQ(rt.rd_page[c.addr >> QV_PAGE_SHIFT] != nullptr, c.read_direct);
        EXPECT_EQ(rt.wr_page[c.addr >> QV_PAGE_SHIFT] != nullptr, c.write_direct);
    }
    // The mirror reaches the same words as the first copy.
    EXPECT_EQ(qvm_rt.rd_page[0xC00], qvm_rt.rd_page[0xD00]);
}

// Offsets inside a 4 KB page: every byte near its start, its middle and its
// end (both lanes, longs across the page end, the small windows' ends), a
// stride of odd length between them.
std::vector<uint32_t> sweep_offsets() {
    std::vector<uint32_t> offs;
    for (uint32_t o = 0; o < QV_PAGE_SIZE;) {
        offs.push_back(o);
        bool dense = o < 0x20 || (o >= 0x7F0 && o < 0x810) || o >= QV_PAGE_SIZE - 0x20;
        o += dense ? 1 : 0x35;
    }
    return offs;
}

uint32_t mix(uint32_t h, uint32_t v) { return (h ^ v) * 0x9E3779B1u + 0x7F4A7C15u; }

// One pass over both CPUs' spaces through the given read and write; per
// address, a hash of what it read.
template <class Rd, class Wr>
std::vector<uint32_t> sweep(Rd rd, Wr wr) {
    static const std::vector<uint32_t> offs = sweep_offsets();
    std::vector<uint32_t> seen;
    seen.reserve(2 * QV_PAGES * offs.size());
    for (int cpu = 0; cpu < 2; cpu++) {
        for (uint32_t page = 0; page < QV_PAGES; page++) {
            // The master's hold lines would reset the runtimes: read only there.
            bool writes = !(cpu == M && page >= 0x1E0 && page < 0x1F0);
            for (uint32_t o : offs) {
                uint32_t a = (page << QV_PAGE_SHIFT) | o;
                uint32_t h = mix(0, rd(cpu, a, 1));
                h = mix(h, rd(cpu, a, 2));
                h = mix(h, rd(cpu, a, 4));
                if (writes) {
                    wr(cpu, a, 4, a * 0x01000193u);
                    h = mix(h, rd(cpu, a, 4));
                    wr(cpu, a, 2, ~a);
                    h = mix(h, rd(cpu, a, 4));
                    wr(cpu, a, 1, a >> 3);
                    h = mix(h, rd(cpu, a & ~1u, 2));
                }
                seen.push_back(h);
            }
        }
    }
    return seen;
}

void fill_pattern(uint8_t* p, size_t n, uint32_t seed) {
    for (size_t i = 0; i < n; i++) {
        seed = seed * 1103515245u + 12345u;
        p[i] = uint8_t(seed >> 16);
    }
}

TEST_F(BoardTest, DirectPathAgreesWithTheFullMapEverywhere) {
    fill_pattern(reinterpret_cast<uint8_t*>(&board_mem), sizeof board_mem, 99);
    auto start = std::make_unique<board_mem_t>(board_mem);
    board_irq_ctl irq_start[2];
    std::memcpy(irq_start, board_irq, sizeof irq_start);
    qvm_rt.read_watch = qvs_rt.read_watch = nullptr;
    qvm_rt.write_watch = qvs_rt.write_watch = nullptr;

    std::vector<uint32_t> by_map = sweep([](int cpu, uint32_t a, int s) { return board_read(cpu, a, s); },
                                         [](int cpu, uint32_t a, int s, uint32_t v) { board_write(cpu, a, s, v); });
    auto after_map = std::make_unique<board_mem_t>(board_mem);
    board_irq_ctl irq_map[2];
    std::memcpy(irq_map, board_irq, sizeof irq_map);

    board_mem = *start;
    std::memcpy(board_irq, irq_start, sizeof irq_start);
    std::vector<uint32_t> direct =
        sweep([](int cpu, uint32_t a, int s) { return qv_read(rt_of(cpu), a, s); },
              [](int cpu, uint32_t a, int s, uint32_t v) { qv_write(rt_of(cpu), a, s, v); });

    ASSERT_EQ(direct.size(), by_map.size());
    static const std::vector<uint32_t> offs = sweep_offsets();
    int reported = 0;
    for (size_t i = 0; i < direct.size() && reported < 10; i++) {
        if (direct[i] == by_map[i]) continue;
        size_t per_cpu = size_t(QV_PAGES) * offs.size();
        uint32_t a = uint32_t((i % per_cpu) / offs.size()) << QV_PAGE_SHIFT | offs[i % offs.size()];
        ADD_FAILURE() << (i < per_cpu ? "master" : "slave") << " reads differ at " << std::hex << a;
        reported++;
    }
    // Same memory afterwards: ROMs untouched, the sprite RAM's copies made.
    EXPECT_EQ(std::memcmp(&board_mem, after_map.get(), sizeof board_mem), 0);
    EXPECT_EQ(std::memcmp(board_mem.mprog, start->mprog, sizeof board_mem.mprog), 0);
    EXPECT_EQ(std::memcmp(board_mem.sprog, start->sprog, sizeof board_mem.sprog), 0);
    EXPECT_EQ(std::memcmp(board_mem.data, start->data, sizeof board_mem.data), 0);
    EXPECT_EQ(std::memcmp(board_mem.data2, start->data2, sizeof board_mem.data2), 0);
    EXPECT_EQ(std::memcmp(board_irq, irq_map, sizeof irq_map), 0);
}

// The executor fetches instruction words from plain memory through the same
// pages: every word it fetches is the word the map reads there.
TEST_F(BoardTest, InstructionFetchAgreesWithTheFullMap) {
    fill_pattern(reinterpret_cast<uint8_t*>(&board_mem), sizeof board_mem, 7);
    static const std::vector<uint32_t> offs = sweep_offsets();
    int reported = 0, direct = 0;
    for (int cpu = 0; cpu < 2; cpu++) {
        for (uint32_t page = 0; page < QV_PAGES; page++) {
            if (!rt_of(cpu).rd_page[page]) continue;   // devices: the map itself
            direct++;
            for (uint32_t o : offs) {
                uint32_t a = (page << QV_PAGE_SHIFT) | o;
                uint16_t want = uint16_t(board_read(cpu, a & ~1u, 2));
                if (x68_fetch(cpu, a) != want && reported++ < 10)
                    ADD_FAILURE() << (cpu ? "slave" : "master") << " fetch differs at " << std::hex << a;
                // The top byte of the address is not decoded.
                if (o == 0 && x68_fetch(cpu, a | 0xAB000000u) != want && reported++ < 10)
                    ADD_FAILURE() << (cpu ? "slave" : "master") << " fetch decodes the top byte at " << std::hex << a;
            }
        }
    }
    EXPECT_GT(direct, 0x200);
}

}  // namespace

}  // namespace test_plain_pages
