// Port facts the DSP programs' start-up relies on that no other test states:
// each write to master port 3 shifts the point-ROM address left by 16 bits
// and puts the word in the low bits, so two writes of 0 always give address
// 0, and the address is taken modulo the point ROM's entry count.
#include "tests/dsp/core_fixture.h"

namespace oblig_ports_test {

using namespace dsptest;

TEST_F(CoreDspTest, PointRomAddressFromPortThreeWrites) {
    std::vector<uint32_t> point(0x20000);
    for (uint32_t i = 0; i < point.size(); i++) point[i] = 0x10000 | (i & 0xFFFF);
    load(point);
    struct step {
        std::vector<uint16_t> writes;
        uint16_t expect;   // low word of the entry read by port 0
    };
    const step steps[] = {
        {{0x0001, 0x0002}, 0x0002},   // 0x00010002
        {{0x0000, 0x0000}, 0x0000},   // whatever it was: 0
        {{0x1234}, 0x1234},           // after the zeros: 0x00001234
        {{0x0010, 0x0005}, 0x0005},   // 0x00100005 modulo 0x100000 = 5
        {{0xFFFF, 0xFFFF, 0x0000, 0x0000}, 0x0000},
    };
    for (const step& st : steps) {
        for (uint16_t w : st.writes) c25_port_out(m(), 3, w);
        EXPECT_EQ(c25_port_in(m(), 0), st.expect);
        EXPECT_EQ(c25_port_in(m(), 1), 0x01);   // bits 16-23 of the entry, once
        EXPECT_EQ(c25_port_in(m(), 1), 0x8000);
    }
}

}  // namespace oblig_ports_test
