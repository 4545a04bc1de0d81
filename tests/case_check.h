// The check of every translated function's case list, shared by both CPUs'
// manifest tests and by tests that build descriptors of their own.
//
// Every function: cases rise, at even addresses of the 24-bit space (no pc
// reaches any other; the kit's case labels refuse them as well), the last is
// the function's last instruction; its named ROM tables rise, lie between the
// entry and the last instruction and hold no case.
// Hand-written functions (no row): one case per instruction, the entry among
// them (cases may start below the entry: ROM words run as code just before
// it).
// Functions over ROM data (the descriptor's row, x68_stretch_desc): the
// entry is the row's; a fixed row lists only the ends of its span, never
// more cases than instructions; an x68_row_until row lists its first
// address, below its limit, and leaves the count to the ROM.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv.h"
#include "cpu68k/qv_kit.h"

// What is wrong with a descriptor's case list (empty: nothing).
inline std::vector<std::string> qv_case_problems(const qv_fn_desc& d) {
    std::vector<std::string> p;
    for (uint32_t k = 0; k < d.ncases; k++) {
        if (d.cases[k] & 1u) p.push_back("a case is odd");
        if (d.cases[k] > 0xFFFFFFu) p.push_back("a case lies past the 24-bit space");
        if (k > 0 && d.cases[k - 1] >= d.cases[k]) p.push_back("cases do not rise");
    }
    if (d.ncases > 0 && d.cases[d.ncases - 1] != d.last) p.push_back("the last case is not the last instruction");
    for (uint32_t t = 0; t < d.ntables; t++) {
        const qv_rom_table& tb = d.tables[t];
        if (tb.first > tb.last || tb.first <= d.entry || tb.last >= d.last)
            p.push_back("a table does not lie between the entry and the last instruction");
        if (t > 0 && d.tables[t - 1].last >= tb.first) p.push_back("tables do not rise");
        for (uint32_t k = 0; k < d.ncases; k++)
            if (d.cases[k] >= tb.first && d.cases[k] <= tb.last) p.push_back("a case lies in a table");
    }
    bool entry_is_case = false;
    for (uint32_t k = 0; k < d.ncases; k++) entry_is_case |= d.cases[k] == d.entry;
    if (!d.row) {
        if (d.ncases == 0) p.push_back("no cases");
        if (d.ncases != d.insns) p.push_back("cases and instruction count differ");
        if (!entry_is_case) p.push_back("the entry is no case");
        return p;
    }
    const x68_stretch& r = *d.row;
    if (d.entry != r.entry) p.push_back("the entry is not the row's");
    if (r.limit) {
        if (d.insns != 0 || d.ncases != 1 || d.cases[0] != r.first) p.push_back("a row decided at load lists its first address only");
        if (r.first >= r.limit) p.push_back("the row's first address is not below its limit");
        return p;
    }
    if (d.ncases > d.insns) p.push_back("more cases than instructions");
    for (uint32_t k = 0; k < d.ncases; k++)
        if (d.cases[k] < r.first || d.cases[k] > r.last) p.push_back("a case outside the row's span");
    return p;
}

// Checks every function of a manifest; returns how many there are.
inline uint32_t qv_expect_cases(const qv_desc_list* lists, uint32_t n) {
    uint32_t functions = 0;
    for (uint32_t l = 0; l < n; l++) {
        for (uint32_t i = 0; i < lists[l].n; i++) {
            const qv_fn_desc& d = lists[l].descs[i];
            functions++;
            EXPECT_EQ(qv_case_problems(d), std::vector<std::string>{}) << d.name;
        }
    }
    return functions;
}

// The records of one program's sites (qv_edges() or qv_branches()), each
// checked against the function that wrote it, which the record names by its
// entry: a call, a jump or a branch leaves from an instruction of that
// function, a branch lands on another of its instructions, a run-on lands
// right after one of them (the last of a stretch). A copy's site written with another copy's
// addresses fails it when those lie outside the copy. Returns the problems,
// one line per record; *noted counts the program's records.
inline std::vector<std::string> qv_note_problems(const qv_desc_list* lists, uint32_t n, uint8_t program,
                                                 qv_edge_span s, size_t* noted = nullptr) {
    std::map<uint32_t, const qv_fn_desc*> owner, by_entry;
    for (uint32_t l = 0; l < n; l++)
        for (uint32_t i = 0; i < lists[l].n; i++) {
            const qv_fn_desc& d = lists[l].descs[i];
            by_entry.emplace(d.entry, &d);
            for (uint32_t k = 0; k < d.ncases; k++) owner.emplace(d.cases[k], &d);
        }
    static const char* const kinds[] = {"call", "jump", "run-on", "branch"};
    std::vector<std::string> p;
    size_t count = 0;
    for (const qv_edge* e = s.begin; e && e != s.end; e++) {
        if (e->program != program) continue;
        count++;
        std::ostringstream m;
        m << std::hex << (e->kind <= QV_EDGE_BRANCH ? kinds[e->kind] : "record") << " at " << e->at << " to "
          << e->target << " noted by the function at " << e->fn << ": ";
        auto w = by_entry.find(e->fn);
        if (w == by_entry.end()) {
            p.push_back(m.str() + "no function has its entry there");
            continue;
        }
        const qv_fn_desc* f = w->second;
        auto own = [&](uint32_t a) {
            auto o = owner.find(a);
            return o != owner.end() && o->second == f;
        };
        if (e->kind == QV_EDGE_FALL) {
            auto next = owner.lower_bound(e->target);
            if (next == owner.begin() || std::prev(next)->second != f)
                p.push_back(m.str() + "the instruction before the target is no instruction of " + f->name);
        } else if (!own(e->at)) {
            p.push_back(m.str() + "the site is no instruction of " + f->name);
        } else if (e->kind == QV_EDGE_BRANCH && !own(e->target)) {
            p.push_back(m.str() + "the target is no instruction of " + f->name);
        }
    }
    if (noted) *noted = count;
    return p;
}

// Checks every record of one program, both sections; returns how many there
// are of calls, jumps and run-ons, and of branches.
inline std::pair<size_t, size_t> qv_expect_notes(const qv_desc_list* lists, uint32_t n, uint8_t program) {
    size_t edges = 0, branches = 0;
    EXPECT_EQ(qv_note_problems(lists, n, program, qv_edges(), &edges), std::vector<std::string>{});
    EXPECT_EQ(qv_note_problems(lists, n, program, qv_branches(), &branches), std::vector<std::string>{});
    return {edges, branches};
}
