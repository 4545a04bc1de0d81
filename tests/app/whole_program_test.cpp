// Both 68000 programs whole: every constant target of the translated code
// lands on a translated instruction of its program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cpu68k/qv.h"
#include "cpu68k/qv_kit.h"
#include "board/board.h"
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

// Over an image whose words are instructions of the lengths the functions
// list, span decoding finds every function as its descriptor has it: no
// line, and every case list, count and row agrees.
TEST(WholeProgram, SpansDecodeAsTheirDescriptorsHaveThem) {
    hx_fresh();
    EXPECT_EQ(whole_image_code(BOARD_MASTER), 0u);
    EXPECT_EQ(whole_image_code(BOARD_SLAVE), 0u);
    EXPECT_GT(qv_expect_cases(qvm_manifest, qvm_manifest_n), 0u);
    EXPECT_GT(qv_expect_cases(qvs_manifest, qvs_manifest_n), 0u);
    ASSERT_TRUE(qv_init(qvm_rt));
    ASSERT_TRUE(qv_init(qvs_rt));
    testing::internal::CaptureStderr();
    qv_decode_spans();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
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
