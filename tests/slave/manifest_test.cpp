// Every function of the translated slave program, as its descriptor lists it
// (the list may still be empty).
#include "tests/case_check.h"

namespace manifest_test {

namespace {

TEST(SlaveManifest, EveryFunctionListsItsCasesInOrderInsideItsSpan) {
    qv_expect_cases(qvs_manifest, qvs_manifest_n);
}

// Each branch inside a function leaves from one of its instructions and
// lands on another of the same function.
TEST(SlaveManifest, EveryBranchLeavesAndLandsOnItsOwnFunctionsInstructions) {
    size_t noted = 0;
    EXPECT_EQ(qv_branch_problems(qvs_manifest, qvs_manifest_n, QV_EDGE_SLAVE, &noted), std::vector<std::string>{});
    EXPECT_GT(noted, 100u);
}

}  // namespace

}  // namespace manifest_test
