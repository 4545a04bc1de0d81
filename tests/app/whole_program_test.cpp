// Both 68000 programs whole: every constant target of the translated code
// lands on a translated instruction of its program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cpu68k/qv.h"
#include "cpu68k/qv_kit.h"
#include "board/board.h"
#include "cpu68k/exec68k.h"
#include "tests/app/span_lines.h"
#include "tests/case_check.h"
#include "tests/harness.h"
#include "tests/whole_image.h"

namespace whole_program_test {

namespace {

// Targets that land on no translated instruction, each with its reason.
struct open_target {
    uint8_t program;
    uint32_t target;
    const char* why;
};
const std::vector<open_target> open_targets = {};

std::vector<qv_edge> edges() {
    qv_edge_span s = qv_edges();
    return std::vector<qv_edge>(s.begin, s.end);
}

qv_rt& runtime_of(uint8_t program) {
    return program == QV_EDGE_MASTER ? qvm_rt : qvs_rt;
}

bool is_open(const qv_edge& e) {
    for (const open_target& o : open_targets)
        if (o.program == e.program && o.target == e.target) return true;
    return false;
}

// Target -> the sites that reach it, for the targets of `program` that its
// runtime's current tables do not hold.
std::map<uint32_t, std::vector<uint32_t>> landing_on_nothing(uint8_t program) {
    std::map<uint32_t, std::vector<uint32_t>> out;
    for (const qv_edge& e : edges())
        if (e.program == program && !qv_lookup(runtime_of(program), e.target & 0xFFFFFF) && !is_open(e))
            out[e.target].push_back(e.at);
    return out;
}

std::string listing(const std::map<uint32_t, std::vector<uint32_t>>& m) {
    std::string s;
    char line[64];
    for (const auto& [t, sites] : m) {
        std::snprintf(line, sizeof line, "%06X from", unsigned(t));
        s += line;
        for (uint32_t at : sites) {
            std::snprintf(line, sizeof line, " %06X", unsigned(at));
            s += line;
        }
        s += '\n';
    }
    return s;
}

TEST(WholeProgram, EveryDirectTargetLandsOnATranslatedInstruction) {
    ASSERT_TRUE(qv_init(qvm_rt)) << "an address is claimed twice in the master program";
    ASSERT_TRUE(qv_init(qvs_rt)) << "an address is claimed twice in the slave program";
    auto m = landing_on_nothing(QV_EDGE_MASTER);
    auto s = landing_on_nothing(QV_EDGE_SLAVE);
    size_t noted[3] = {};
    for (const qv_edge& e : edges()) noted[e.program]++;
    EXPECT_GT(noted[QV_EDGE_MASTER], 1000u);
    EXPECT_GT(noted[QV_EDGE_SLAVE], 100u);
    EXPECT_TRUE(m.empty()) << "master targets on nothing:\n" << listing(m);
    EXPECT_TRUE(s.empty()) << "slave targets on nothing:\n" << listing(s);
}

// Both programs' runtimes set up over the image as it stands, and what span
// decoding says of them.
std::string spans_said() {
    EXPECT_TRUE(qv_init(qvm_rt));
    EXPECT_TRUE(qv_init(qvs_rt));
    testing::internal::CaptureStderr();
    qv_decode_spans();
    return testing::internal::GetCapturedStderr();
}

// Over an image whose words are instructions of the lengths the functions
// list, span decoding finds every function as its descriptor has it: no
// line, and every case list, count and row agrees.
TEST(WholeProgram, SpansDecodeAsTheirDescriptorsHaveThem) {
    hx_fresh();
    EXPECT_EQ(whole_image_code(BOARD_MASTER), 0u);
    EXPECT_EQ(whole_image_code(BOARD_SLAVE), 0u);
    EXPECT_GT(qv_expect_cases(qvm_manifest, qvm_manifest_n), 0u);
    EXPECT_GT(qv_expect_cases(qvs_manifest, qvs_manifest_n), 0u);
    EXPECT_EQ(spans_said(), "");
    hx_fresh();
}

// ---- a ROM whose forms are not the chosen ones -------------------------------------

// The translated functions of a program (their descriptors) and, by case
// address, the function that has it.
struct program_cases {
    std::vector<const qv_fn_desc*> fns;
    std::map<uint32_t, const qv_fn_desc*> owner;
    std::vector<uint32_t> all;   // every case, rising
    explicit program_cases(int cpu) {
        const qv_desc_list* lists = cpu == BOARD_MASTER ? qvm_manifest : qvs_manifest;
        uint32_t n = cpu == BOARD_MASTER ? qvm_manifest_n : qvs_manifest_n;
        for (uint32_t l = 0; l < n; l++)
            for (uint32_t i = 0; i < lists[l].n; i++) {
                const qv_fn_desc& d = lists[l].descs[i];
                fns.push_back(&d);
                for (uint32_t k = 0; k < d.ncases; k++) owner[d.cases[k]] = &d;
            }
        for (const auto& [a, d] : owner) all.push_back(a);
    }
    uint32_t next(uint32_t a) const {
        auto it = std::upper_bound(all.begin(), all.end(), a);
        return it == all.end() ? a + 2 : *it;
    }
    const qv_fn_desc* at(uint32_t a) const {
        auto it = owner.find(a);
        return it == owner.end() ? nullptr : it->second;
    }
};

// Over the image of whole_image_code: between the addresses that must start
// an instruction (entries, last instructions, every recorded target), each
// run of a hand-written function's instructions that follow one another is
// written again with the same count and bytes but other lengths (the list of
// lengths turned by one, or two bytes moved from one to the next where all
// are equal). Returns how many case addresses no instruction starts at any
// more.
uint32_t other_forms(int cpu) {
    const program_cases pc(cpu);
    std::set<uint32_t> fixed;
    for (const qv_fn_desc* d : pc.fns) fixed.insert({d->entry, d->last});
    for (const qv_edge& e : edges())
        if (e.program == (cpu == BOARD_MASTER ? QV_EDGE_MASTER : QV_EDGE_SLAVE)) fixed.insert(e.target & 0xFFFFFF);
    uint32_t moved = 0;
    for (const qv_fn_desc* d : pc.fns) {
        if (d->row) continue;
        const uint32_t* c = d->cases;
        const size_t n = d->ncases;
        for (size_t i = 0; i < n;) {
            size_t j = i;
            while (j + 1 < n && c[j + 1] == pc.next(c[j]) && c[j + 1] - c[j] <= 10) {
                j++;
                if (fixed.count(c[j])) break;
            }
            std::vector<uint32_t> len;
            for (size_t m = i; m < j; m++) len.push_back(c[m + 1] - c[m]);
            if (len.size() >= 2) {
                std::vector<uint32_t> other(len.begin() + 1, len.end());
                other.push_back(len[0]);
                if (other == len && len[0] >= 4 && len[1] <= 8) other[0] -= 2, other[1] += 2;
                if (other == len && len[0] <= 8 && len[1] >= 4) other[0] += 2, other[1] -= 2;
                uint32_t a = c[i];
                std::set<uint32_t> starts;
                for (uint32_t l : other) {
                    EXPECT_TRUE(whole_image_insn(cpu, a, l)) << d->name << std::hex << " " << a;
                    starts.insert(a);
                    a += l;
                }
                for (size_t m = i + 1; m < j; m++) moved += !starts.count(c[m]);
            }
            i = j > i ? j : i + 1;
        }
    }
    return moved;
}

// Arbitrary words in every ROM table that a function's descriptor names.
void fill_tables(int cpu, uint32_t seed) {
    std::mt19937 rng(seed);
    const program_cases pc(cpu);
    for (const qv_fn_desc* d : pc.fns)
        for (uint32_t t = 0; t < d->ntables; t++)
            for (uint32_t a = d->tables[t].first & ~1u; a <= d->tables[t].last; a += 2)
                hx_rom_w16(cpu, a, uint16_t(rng()));
}

// The check asks of the ROM only what is recorded of the routines: over
// an image whose words between the addresses others reach have other lengths
// than the translation's chosen forms, with arbitrary words in the named
// tables, span decoding fits every function and says nothing.
TEST(WholeProgram, SpansFitARomWhoseFormsAreNotTheChosenOnes) {
    hx_fresh();
    ASSERT_EQ(whole_image_code(BOARD_MASTER), 0u);
    ASSERT_EQ(whole_image_code(BOARD_SLAVE), 0u);
    const uint32_t moved = other_forms(BOARD_MASTER) + other_forms(BOARD_SLAVE);
    EXPECT_GT(moved, 2000u) << "case addresses that are no instruction start";
    // master_own_shot_collide's first pass ends in its chosen form, a branch
    // over its tables and the code behind them to the second pass, so that no
    // decoding pass skips the tables unless they are named.
    hx_rom_w16(BOARD_MASTER, 0x026A5C, 0x6000);
    hx_rom_w16(BOARD_MASTER, 0x026A5E, 0x026CE4 - 0x026A5E);
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        fill_tables(BOARD_MASTER, seed);
        fill_tables(BOARD_SLAVE, seed);
        EXPECT_EQ(spans_said(), "");
        for (uint32_t a = 0x026A60; a < 0x026C74; a += 2) ASSERT_EQ(qv_lookup(qvm_rt, a), nullptr) << std::hex << a;
    }
    hx_fresh();
}

// Where another routine's code lies inside a span, decoding goes on where that
// routine's last instruction ends in the ROM's words, not at the next case of
// the translation: master_dodge_side_plus (01CDBA-01CE16) lies inside
// master_dodge_side_minus (01CD5A-01CE1E), and a ROM whose branch at 01CE16
// is a bra.s of two bytes (to the same bra.w $1ccfe at 01CDBE) has the outer
// routine's next instruction at 01CE18, six bytes up to its last at 01CE1E:
// every count, last instruction, entry and reached address stays. The
// translation's next case 01CE1A lies inside that six-byte instruction.
TEST(WholeProgram, OtherCodeInASpanEndsWhereItsLastInstructionEnds) {
    struct six_bytes {
        const char* what;
        uint16_t w[3];
    };
    const six_bytes forms[] = {
        {"cmpi.l #0,d0 (read from 01CE1A: one ori.b of four bytes)", {0x0C80, 0x0000, 0x0000}},
        {"cmpi.l #$4E714E71,d0 (read from 01CE1A: two nops)", {0x0C80, 0x4E71, 0x4E71}},
    };
    const program_cases pc(BOARD_MASTER);
    const qv_fn_desc *minus = pc.at(0x01CD5A), *plus = pc.at(0x01CDBA);
    ASSERT_TRUE(minus && plus);
    ASSERT_EQ(std::string(minus->name), "master_dodge_side_minus");
    ASSERT_EQ(std::string(plus->name), "master_dodge_side_plus");
    ASSERT_EQ(plus->last, 0x01CE16u);
    ASSERT_EQ(pc.next(0x01CE16), 0x01CE1Au) << "the next case is the outer routine's";
    ASSERT_EQ(pc.at(0x01CE1A), minus);
    for (const six_bytes& f : forms) {
        SCOPED_TRACE(f.what);
        hx_fresh();
        ASSERT_EQ(whole_image_code(BOARD_MASTER), 0u);
        hx_rom_w16(BOARD_MASTER, 0x01CE16, uint16_t(0x6000 | uint8_t(0x01CDBE - 0x01CE18)));   // bra.s $1cdbe
        for (uint32_t k = 0; k < 3; k++) hx_rom_w16(BOARD_MASTER, 0x01CE18 + 2 * k, f.w[k]);
        ASSERT_EQ(x68_length(BOARD_MASTER, 0x01CE16), 2u);
        ASSERT_EQ(x68_length(BOARD_MASTER, 0x01CE18), 6u);
        ASSERT_TRUE(qv_init(qvm_rt));
        testing::internal::CaptureStderr();
        qv_decode_spans(qvm_rt);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NE(qv_lookup(qvm_rt, 0x01CE18), nullptr) << "the ROM's instruction after the inner routine is served";
        EXPECT_NE(qv_lookup(qvm_rt, 0x01CE18), minus->fn);
        EXPECT_EQ(qv_lookup(qvm_rt, 0x01CE1A), minus->fn) << "the translation's case stays its own";
        EXPECT_EQ(qv_lookup(qvm_rt, 0x01CE1C), nullptr) << "inside the six-byte instruction";
    }
    hx_fresh();
}

// The same at every place where a routine's code goes on right after code of
// another routine that lies in its span (a routine inside it, or a stretch of
// one whose stretches interleave with its own): two bytes moved between the
// other routine's instruction there and the routine's next one, where that
// next one is no address the ROM must start an instruction at. Every span
// still fits.
TEST(WholeProgram, EveryResumptionAfterOtherCodeFollowsTheRom) {
    std::set<uint32_t> fixed[2];
    for (int cpu : {BOARD_MASTER, BOARD_SLAVE}) {
        for (const qv_fn_desc* d : program_cases(cpu).fns) fixed[cpu].insert({d->entry, d->last});
        for (const qv_edge& e : edges())
            if (e.program == (cpu == BOARD_MASTER ? QV_EDGE_MASTER : QV_EDGE_SLAVE)) fixed[cpu].insert(e.target & 0xFFFFFF);
    }
    hx_fresh();
    ASSERT_EQ(whole_image_code(BOARD_MASTER), 0u);
    ASSERT_EQ(whole_image_code(BOARD_SLAVE), 0u);
    uint32_t places[2] = {};
    for (int cpu : {BOARD_MASTER, BOARD_SLAVE}) {
        const program_cases pc(cpu);
        for (const qv_fn_desc* d : pc.fns) {
            if (d->row) continue;
            const uint32_t first = std::min(d->entry, d->cases[0]);
            for (uint32_t k = 0; k < d->ncases; k++) {
                const uint32_t c = d->cases[k];
                auto it = std::lower_bound(pc.all.begin(), pc.all.end(), c);
                if (it == pc.all.begin() || c <= first || fixed[cpu].count(c)) continue;
                const uint32_t prev = it[-1], next = pc.next(c);
                const qv_fn_desc* other = pc.at(prev);
                if (other == d || other->row || prev < first) continue;
                const uint32_t l1 = c - prev, l2 = next - c;
                if (l1 > 10 || l2 > 10) continue;
                // A stretch that starts inside another routine's span: that
                // routine's decode meets it at its case address.
                bool inside = false;
                for (const qv_fn_desc* o : pc.fns)
                    inside |= o != d && !o->row && std::min(o->entry, o->cases[0]) < c && c < o->last;
                if (inside) continue;
                uint32_t to;   // where the routine's instruction starts in this ROM
                if (l1 >= 4 && l2 <= 8) to = c - 2;
                else if (l2 >= 4 && l1 <= 8) to = c + 2;
                else continue;
                SCOPED_TRACE(d->name);
                ASSERT_TRUE(whole_image_insn(cpu, prev, to - prev));
                ASSERT_TRUE(whole_image_insn(cpu, to, next - to));
                places[cpu]++;
            }
        }
    }
    EXPECT_GE(places[BOARD_MASTER], 10u);
    EXPECT_GE(places[BOARD_SLAVE], 3u);
    EXPECT_EQ(spans_said(), "");
    hx_fresh();
}

// A routine that branches over words that are none of its instructions and
// has one instruction more in the ROM is reported with the count of the
// decode that skips those words (the one nearest to fitting), not with that
// of the decode that read them as instructions.
TEST(WholeProgram, ACountOffByOneTellsTheCountOfTheDecodeThatSkipsTheData) {
    hx_fresh();
    ASSERT_EQ(whole_image_code(BOARD_MASTER), 0u);
    const program_cases pc(BOARD_MASTER);
    const qv_fn_desc* d = pc.at(0x00A286);
    ASSERT_TRUE(d);
    ASSERT_EQ(std::string(d->name), "master_hit_effect");
    ASSERT_EQ(pc.next(0x00A2B0), 0x00A2BCu) << "twelve bytes: a bra.w over eight bytes of data in the image";
    ASSERT_EQ(hx_peek(BOARD_MASTER, 0x00A2B0, 2), 0x6000u);
    ASSERT_EQ(pc.next(0x00A28C), 0x00A290u);
    // andi.w #1,d0 (four bytes) as two one-word instructions: one more.
    ASSERT_TRUE(whole_image_insn(BOARD_MASTER, 0x00A28C, 2));
    ASSERT_TRUE(whole_image_insn(BOARD_MASTER, 0x00A28E, 2));
    ASSERT_TRUE(qv_init(qvm_rt));
    testing::internal::CaptureStderr();
    qv_decode_spans(qvm_rt);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[QV] kbrd-master: master_hit_effect (00A286-00A2F2) decodes to 19 instructions where it has 18; only "
              "its named addresses are served\n");
    hx_fresh();
}

// An address another routine reaches that the ROM does not start an
// instruction at is named, with the routine and the site that reach it.
TEST(WholeProgram, AReachedAddressTheRomRunsOverIsNamed) {
    for (int cpu : {BOARD_MASTER, BOARD_SLAVE}) {
        SCOPED_TRACE(cpu);
        hx_fresh();
        ASSERT_EQ(whole_image_code(cpu), 0u);
        const program_cases pc(cpu);
        const uint8_t program = cpu == BOARD_MASTER ? QV_EDGE_MASTER : QV_EDGE_SLAVE;
        // A target inside a function, not its entry or last, whose neighbours
        // are its own instructions and leave room to move it by two bytes;
        // the lowest site of another function that reaches it.
        std::map<uint32_t, uint32_t> site;   // target -> lowest site in another function
        std::set<uint32_t> fall;
        for (const qv_edge& e : edges()) {
            if (e.program != program) continue;
            const uint32_t t = e.target & 0xFFFFFF;
            if (e.kind == QV_EDGE_FALL) fall.insert(t);
            const qv_fn_desc *to = pc.at(t), *from = pc.at(e.at & 0xFFFFFF);
            if (e.kind != QV_EDGE_FALL && to && from && from != to && (!site.count(t) || e.at < site[t]))
                site[t] = e.at;
        }
        uint32_t target = 0, before = 0, after = 0;
        for (const auto& [t, at] : site) {
            const qv_fn_desc* d = pc.at(t);
            if (fall.count(t) || d->row || t == d->entry || t == d->last) continue;
            const uint32_t* c = std::find(d->cases, d->cases + d->ncases, t);
            if (c == d->cases) continue;
            const uint32_t b = c[-1], a = c[1];
            if (pc.next(b) != t || pc.next(t) != a || t - b > 8 || a - t < 4 || a - t > 10) continue;
            target = t, before = b, after = a;
            break;
        }
        ASSERT_NE(target, 0u);
        ASSERT_TRUE(whole_image_insn(cpu, before, target - before + 2));
        ASSERT_TRUE(whole_image_insn(cpu, target + 2, after - target - 2));
        const qv_fn_desc* d = pc.at(target);
        qv_rt& rt = cpu == BOARD_MASTER ? qvm_rt : qvs_rt;
        ASSERT_TRUE(qv_init(rt));
        testing::internal::CaptureStderr();
        qv_decode_spans(rt);
        std::string err = testing::internal::GetCapturedStderr();
        char want[512];
        std::snprintf(want, sizeof want,
                      "[QV] %s: %s (%06X-%06X) decodes to its %u instructions, but no instruction starts at %06X, "
                      "which %s reaches from %06X; only its named addresses are served\n",
                      rt.name, d->name, unsigned(std::min(d->entry, d->cases[0])), unsigned(d->last),
                      unsigned(d->insns), unsigned(target), pc.at(site[target])->name, unsigned(site[target]));
        EXPECT_EQ(err, want);
        EXPECT_EQ(qv_lookup(rt, target + 2), nullptr) << "the span that does not fit serves nothing";
    }
    hx_fresh();
}

// A ROM set of zeros or of random words names ten functions, each line
// saying what differs, and counts them all in one more line.
TEST(WholeProgram, ZeroAndRandomSetsNameTenFunctionsAndCountTheRest) {
    for (bool random : {false, true}) {
        SCOPED_TRACE(random ? "random" : "zeros");
        hx_fresh();
        if (random) {
            std::mt19937 rng(75);
            for (uint32_t a = 0; a < 0x100000; a += 2) hx_rom_w16(BOARD_MASTER, a, uint16_t(rng()));
            for (uint32_t a = 0; a < 0x80000; a += 2) hx_rom_w16(BOARD_SLAVE, a, uint16_t(rng()));
        }
        const std::string err = spans_said();
        for (const char* cpu : {"master", "slave"}) {
            SCOPED_TRACE(cpu);
            const std::string head = std::string("[QV] kbrd-") + cpu + ": ";
            std::vector<std::string> lines;
            for (size_t p = err.find(head); p != std::string::npos; p = err.find(head, p + 1))
                lines.push_back(err.substr(p, err.find('\n', p) - p));
            ASSERT_EQ(lines.size(), 11u) << err;
            for (size_t i = 0; i < 10; i++) EXPECT_TRUE(span_lines::says_what_differs(lines[i])) << lines[i];
            unsigned differ = 0, all = 0;
            char tail[128];
            ASSERT_EQ(std::sscanf(lines[10].c_str() + head.size(), "%u of %u translated functions of the %127[^\n]",
                                  &differ, &all, tail),
                      3)
                << lines[10];
            EXPECT_EQ(std::string(tail), std::string(cpu) + " program differ from this ROM set");
            EXPECT_GT(differ, 10u);
            EXPECT_LE(differ, all);
        }
        if (!random) {   // five instructions of four bytes end two bytes short of its last
            EXPECT_NE(err.find("[QV] kbrd-slave: slave_clear_106210 (004588-00459A) decodes to its 5 instructions, but "
                               "the last of them starts at 004598, not at 00459A; only its named addresses are served\n"),
                      std::string::npos)
                << err;
        }
    }
    hx_fresh();
}

// Every exception still names a target that lands on nothing.
TEST(WholeProgram, EveryNamedExceptionIsStillOpen) {
    ASSERT_TRUE(qv_init(qvm_rt));
    ASSERT_TRUE(qv_init(qvs_rt));
    for (const open_target& o : open_targets) {
        EXPECT_EQ(qv_lookup(runtime_of(o.program), o.target), nullptr) << std::hex << o.target;
        bool reached = false;
        for (const qv_edge& e : edges()) reached |= e.program == o.program && e.target == o.target;
        EXPECT_TRUE(reached) << std::hex << o.target << " is reached by no translated routine";
    }
}

// One routine left out of the registrations: its callers' targets show up,
// named by their call sites.
TEST(WholeProgram, ARoutineLeftOutIsFoundByItsCallers) {
    struct case_row {
        qv_rt* rt;
        uint8_t program;
        const qv_desc_list* lists;
        uint32_t n;
    };
    const case_row rows[] = {{&qvm_rt, QV_EDGE_MASTER, qvm_manifest, qvm_manifest_n},
                             {&qvs_rt, QV_EDGE_SLAVE, qvs_manifest, qvs_manifest_n}};
    for (const case_row& r : rows) {
        // The routine that the most sites call.
        ASSERT_TRUE(qv_init(*r.rt));
        std::map<uint32_t, uint32_t> calls;
        for (const qv_edge& e : edges())
            if (e.program == r.program && e.kind == QV_EDGE_CALL) calls[e.target]++;
        const qv_fn_desc* left_out = nullptr;
        uint32_t most = 0;
        for (uint32_t l = 0; l < r.n; l++)
            for (uint32_t i = 0; i < r.lists[l].n; i++) {
                const qv_fn_desc& d = r.lists[l].descs[i];
                if (calls.count(d.entry) && calls[d.entry] > most) most = calls[d.entry], left_out = &d;
            }
        ASSERT_NE(left_out, nullptr);
        qv_clear_registrations(*r.rt);
        for (uint32_t l = 0; l < r.n; l++)
            for (uint32_t i = 0; i < r.lists[l].n; i++)
                if (&r.lists[l].descs[i] != left_out) qv_register(*r.rt, &r.lists[l].descs[i], 1);
        ASSERT_TRUE(qv_tables_build(*r.rt));
        auto missing = landing_on_nothing(r.program);
        ASSERT_TRUE(missing.count(left_out->entry)) << left_out->name;
        EXPECT_EQ(missing[left_out->entry].size(), most) << left_out->name;
        qv_init(*r.rt);
    }
}

}  // namespace

}  // namespace whole_program_test
