// Every function of the translated slave program, as its descriptor lists it
// (the list may still be empty).
#include "tests/case_check.h"

namespace manifest_test {

namespace {

TEST(SlaveManifest, EveryFunctionListsItsCasesInOrderInsideItsSpan) {
    qv_expect_cases(qvs_manifest, qvs_manifest_n);
}

// Each call, jump, run-on and branch leaves from an instruction of the
// function that noted it (a run-on from the one right before its target), and
// each branch lands on another of its instructions.
TEST(SlaveManifest, EveryNotedSiteLiesInTheFunctionThatNotedIt) {
    const auto [edges, branches] = qv_expect_notes(qvs_manifest, qvs_manifest_n, QV_EDGE_SLAVE);
    EXPECT_GT(edges, 100u);
    EXPECT_GT(branches, 100u);
}

}  // namespace

}  // namespace manifest_test
