// Every function of the translated slave program, as its descriptor lists it
// (the list may still be empty).
#include "tests/case_check.h"

namespace manifest_test {

namespace {

TEST(SlaveManifest, EveryFunctionListsItsCasesInOrderInsideItsSpan) {
    qv_expect_cases(qvs_manifest, qvs_manifest_n);
}

// Each branch inside a function leaves from one of its instructions and
// lands on another of the same function, the one that noted it.
TEST(SlaveManifest, EveryBranchLeavesAndLandsOnItsOwnFunctionsInstructions) {
    size_t noted = 0;
    EXPECT_EQ(qv_note_problems(qvs_manifest, qvs_manifest_n, QV_EDGE_SLAVE, qv_branches(), &noted),
              std::vector<std::string>{});
    EXPECT_GT(noted, 100u);
}

// Each call, jump and run-on leaves from an instruction of the function that
// noted it.
TEST(SlaveManifest, EveryCallJumpAndRunOnLeavesFromTheFunctionThatNotedIt) {
    size_t noted = 0;
    EXPECT_EQ(qv_note_problems(qvs_manifest, qvs_manifest_n, QV_EDGE_SLAVE, qv_edges(), &noted),
              std::vector<std::string>{});
    EXPECT_GT(noted, 100u);
}

}  // namespace

}  // namespace manifest_test
