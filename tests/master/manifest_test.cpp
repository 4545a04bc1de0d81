// Every function of the translated master program, as its descriptor lists it.
#include "tests/case_check.h"

namespace manifest_test {

namespace {

TEST(MasterManifest, EveryFunctionListsItsCasesInOrderInsideItsSpan) {
    EXPECT_GT(qv_expect_cases(qvm_manifest, qvm_manifest_n), 0u);
}

// Each call, jump, run-on and branch leaves from an instruction of the
// function that noted it (a run-on from the one right before its target), and
// each branch lands on another of its instructions.
TEST(MasterManifest, EveryNotedSiteLiesInTheFunctionThatNotedIt) {
    const auto [edges, branches] = qv_expect_notes(qvm_manifest, qvm_manifest_n, QV_EDGE_MASTER);
    EXPECT_GT(edges, 1000u);
    EXPECT_GT(branches, 100u);
}

}  // namespace

}  // namespace manifest_test
