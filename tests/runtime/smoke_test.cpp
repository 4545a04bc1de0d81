/*
 * Checks that narrow data register writes preserve the untouched upper bits.
 */
#include <gtest/gtest.h>
#include "cpu68k/qv_regs.h"

namespace smoke_test {

TEST(Regs, DataRegisterWordWriteKeepsHighHalf) {
    qv_cpu c{};
    qv_set_d<uint32_t>(c, 3, 0x12345678);
    qv_set_d<uint16_t>(c, 3, 0xBEEF);
    EXPECT_EQ(qv_d(c, 3), 0x1234BEEFu);
    // D3 starts at byte 3 * 4 = 12, most significant byte first.
    EXPECT_EQ(c.r[12], 0x12);
}

}  // namespace smoke_test
