// Every function of the translated master program, as its descriptor lists it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cpu68k/qv.h"

namespace {

// Hand-written functions have one case per instruction, in address order,
// from the entry to the last instruction. Functions over ROM data know only
// the ends of their span until the ROM's words are decoded; their cases lie
// inside the span and never exceed the instruction count.
TEST(MasterManifest, EveryFunctionListsItsCasesInOrderInsideItsSpan) {
    uint32_t functions = 0;
    for (uint32_t l = 0; l < qvm_manifest_n; l++) {
        for (uint32_t i = 0; i < qvm_manifest[l].n; i++) {
            const qv_fn_desc& d = qvm_manifest[l].descs[i];
            functions++;
            for (uint32_t k = 1; k < d.ncases; k++) EXPECT_LT(d.cases[k - 1], d.cases[k]) << d.name;
            EXPECT_LE(d.ncases, d.insns) << d.name;
            if (d.ncases == 0) continue;
            EXPECT_EQ(d.cases[d.ncases - 1], d.last) << d.name;
            if (std::string(d.name).find("data_stretch") != std::string::npos) {
                EXPECT_GE(d.cases[0], d.entry) << d.name;
            } else {
                // ROM words heading a function (QV_ROM_AT) are cases below
                // its entry; the entry is one of the cases.
                EXPECT_EQ(d.ncases, d.insns) << d.name;
                EXPECT_LE(d.cases[0], d.entry) << d.name;
                EXPECT_TRUE(std::find(d.cases, d.cases + d.ncases, d.entry) != d.cases + d.ncases) << d.name;
            }
        }
    }
    EXPECT_GT(functions, 0u);
}

}  // namespace
