#include "tests/whole_image.h"

#include <algorithm>
#include <vector>

#include "board/board.h"
#include "cpu68k/exec68k.h"
#include "cpu68k/qv.h"
#include "tests/harness.h"

namespace {

// An instruction of `len` bytes at `at` that changes at most the flags.
bool put_insn(int cpu, uint32_t at, uint32_t len) {
    static const uint16_t forms[6][5] = {
        {},
        {0x4E71},                                   // nop
        {0x0C40, 0x0000},                           // cmpi.w #0,d0
        {0x0C80, 0x0000, 0x0000},                   // cmpi.l #0,d0
        {0x0CB8, 0x0000, 0x0000, 0x0000},           // cmpi.l #0,$0000.w
        {0x0CB9, 0x0000, 0x0000, 0x0000, 0x0000},   // cmpi.l #0,$00000000.l
    };
    if (len < 2 || len > 10 || (len & 1)) return false;
    for (uint32_t k = 0; k < len / 2; k++) hx_rom_w16(cpu, at + 2 * k, forms[len / 2][k]);
    return x68_length(cpu, at) == len;
}

// A forward bra.w from `at` to `to`.
bool put_branch(int cpu, uint32_t at, uint32_t to) {
    uint32_t d = to - (at + 2);
    if (to <= at + 2 || d > 0x7FFE) return false;
    hx_rom_w16(cpu, at, 0x6000);
    hx_rom_w16(cpu, at + 2, uint16_t(d));
    return true;
}

// m instructions that fill `bytes` exactly, written from `at`.
bool put_run(int cpu, uint32_t at, uint32_t bytes, uint32_t m) {
    if (m == 0) return bytes == 0;
    if (bytes < 2 * m || bytes > 10 * m || (bytes & 1)) return false;
    uint32_t extra = bytes - 2 * m;
    for (uint32_t k = 0; k < m; k++) {
        uint32_t add = std::min<uint32_t>(extra, 8);
        extra -= add;
        if (!put_insn(cpu, at, 2 + add)) return false;
        at += 2 + add;
    }
    return true;
}

}  // namespace

uint32_t whole_image_code(int cpu) {
    const qv_desc_list* lists = cpu == BOARD_MASTER ? qvm_manifest : qvs_manifest;
    uint32_t n = cpu == BOARD_MASTER ? qvm_manifest_n : qvs_manifest_n;
    // Every case of every function, sorted: an instruction reaches up to the
    // next one, whoever's it is (a function's span may hold another's code).
    std::vector<uint32_t> all;
    for (uint32_t l = 0; l < n; l++)
        for (uint32_t i = 0; i < lists[l].n; i++)
            for (uint32_t k = 0; k < lists[l].descs[i].ncases; k++) all.push_back(lists[l].descs[i].cases[k] & 0xFFFFFF);
    std::sort(all.begin(), all.end());
    auto next_case = [&](uint32_t a) {
        auto it = std::upper_bound(all.begin(), all.end(), a);
        return it == all.end() ? a + 2 : *it;
    };
    uint32_t misfits = 0;
    for (uint32_t l = 0; l < n; l++)
        for (uint32_t i = 0; i < lists[l].n; i++) {
            const qv_fn_desc& d = lists[l].descs[i];
            if (d.ncases == 0) continue;
            if (d.row && d.row->limit) continue;   // decided at load from whatever is there
            bool ok = true;
            if (d.row) {
                // Only the ends are known: the count decides the lengths.
                ok = put_run(cpu, d.row->first, d.row->last - d.row->first, d.insns - 1) &&
                     put_insn(cpu, d.row->last, std::min<uint32_t>(next_case(d.row->last) - d.row->last, 10));
            } else {
                uint32_t last = d.last & 0xFFFFFF;
                for (uint32_t k = 0; k < d.ncases; k++) {
                    uint32_t a = d.cases[k] & 0xFFFFFF, gap = next_case(a) - a;
                    if (gap <= 10)
                        ok = put_insn(cpu, a, gap) && ok;
                    else if (a < last)
                        ok = put_branch(cpu, a, next_case(a)) && ok;   // over data to the next code
                    else
                        ok = put_insn(cpu, a, 2) && ok;
                }
            }
            misfits += !ok;
        }
    return misfits;
}
