// Every function of the translated master program, as its descriptor lists it.
#include "tests/case_check.h"

namespace manifest_test {

namespace {

TEST(MasterManifest, EveryFunctionListsItsCasesInOrderInsideItsSpan) {
    EXPECT_GT(qv_expect_cases(qvm_manifest, qvm_manifest_n), 0u);
}

}  // namespace

}  // namespace manifest_test
