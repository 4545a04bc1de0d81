// Every function of the translated slave program, as its descriptor lists it
// (the list may still be empty).
#include "tests/case_check.h"

namespace manifest_test {

namespace {

TEST(SlaveManifest, EveryFunctionListsItsCasesInOrderInsideItsSpan) {
    qv_expect_cases(qvs_manifest, qvs_manifest_n);
}

}  // namespace

}  // namespace manifest_test
