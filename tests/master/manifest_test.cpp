// Every function of the translated master program, as its descriptor lists it.
#include "tests/case_check.h"

namespace manifest_test {

namespace {

TEST(MasterManifest, EveryFunctionListsItsCasesInOrderInsideItsSpan) {
    EXPECT_GT(qv_expect_cases(qvm_manifest, qvm_manifest_n), 0u);
}

// Each branch inside a function leaves from one of its instructions and
// lands on another of the same function, the one that noted it.
TEST(MasterManifest, EveryBranchLeavesAndLandsOnItsOwnFunctionsInstructions) {
    size_t noted = 0;
    EXPECT_EQ(qv_note_problems(qvm_manifest, qvm_manifest_n, QV_EDGE_MASTER, qv_branches(), &noted),
              std::vector<std::string>{});
    EXPECT_GT(noted, 100u);
}

// Each call, jump and run-on leaves from an instruction of the function that
// noted it.
TEST(MasterManifest, EveryCallJumpAndRunOnLeavesFromTheFunctionThatNotedIt) {
    size_t noted = 0;
    EXPECT_EQ(qv_note_problems(qvm_manifest, qvm_manifest_n, QV_EDGE_MASTER, qv_edges(), &noted),
              std::vector<std::string>{});
    EXPECT_GT(noted, 1000u);
}

}  // namespace

}  // namespace manifest_test
