// Ports of both DSPs: point ROM reads, the FIFO and the grant counter, the
// PA8 and PA11 edges and the direct-quad port.
#include "tests/dsp/core_fixture.h"

namespace core_ports_test {

using namespace dsptest;

TEST_F(CoreDspTest, FixedPortReads) {
    for (int port = 0; port < 32; port++) {
        int p = port & 15;
        if (p > 1) {   // ports 0 and 1 are the point ROM
            uint16_t want = (p == 8 || p == 11) ? 1 : 0;
            EXPECT_EQ(c25_port_in(m(), port), want) << "master port " << port;
        }
        if (p != 0 && p != 2) {
            uint16_t want = p == 15 ? 1 : 0;
            EXPECT_EQ(c25_port_in(s(), port), want) << "slave port " << port;
        }
    }
}

TEST_F(CoreDspTest, PointRomReadsWithThePendingByte) {
    std::vector<uint32_t> point(8);
    for (uint32_t i = 0; i < 8; i++) point[i] = 0xA10000u * (i + 1) % 0x1000000 | (0x1000 + i);
    load(point);
    // Port 3 shifts the address: 0x0010 then 0x0005 -> 0x00100005, taken modulo 0x100000 = 5.
    c25_port_out(m(), 3, 0x0010);
    c25_port_out(m(), 3, 0x0005);
    EXPECT_EQ(c25_port_in(m(), 1), 0x8000);   // nothing pending yet
    EXPECT_EQ(c25_port_in(m(), 0), 0x1005);
    EXPECT_EQ(c25_port_in(m(), 1), (point[5] >> 16) & 0xFF);
    EXPECT_EQ(c25_port_in(m(), 1), 0x8000);   // once per port-0 read
    EXPECT_EQ(c25_port_in(m(), 0), 0x1006);
    EXPECT_EQ(c25_port_in(m(), 0), 0x1007);   // the address advances
    EXPECT_EQ(c25_port_in(m(), 1), (point[7] >> 16) & 0xFF);
    EXPECT_EQ(c25_port_in(m(), 0), 0);        // past the image: 0
    // Without a point ROM every entry reads 0.
    load({});
    EXPECT_EQ(c25_port_in(m(), 0), 0);
    EXPECT_EQ(c25_port_in(m(), 1), 0);
}

TEST_F(CoreDspTest, SlaveFifoAndGrantCounter) {
    EXPECT_EQ(c25_port_in(s(), 0), 0);   // empty: 0, nothing changes
    EXPECT_EQ(c25_port_in(s(), 2), 0);
    for (uint16_t w : {0x11, 0x22, 0x33}) idc_fifo_put(w);
    // A wait for k words succeeds after at most k polls.
    EXPECT_EQ(c25_port_in(s(), 2), 1);
    EXPECT_EQ(c25_port_in(s(), 2), 2);
    EXPECT_EQ(c25_port_in(s(), 2), 3);
    EXPECT_EQ(c25_port_in(s(), 2), 3);   // caught up: not raised
    EXPECT_EQ(c25_port_in(s(), 0), 0x11);
    EXPECT_EQ(idc.grant, 2u);
    EXPECT_EQ(c25_port_in(s(), 0), 0x22);
    EXPECT_EQ(c25_port_in(s(), 0), 0x33);
    EXPECT_EQ(idc.grant, 0u);
    EXPECT_EQ(c25_port_in(s(), 0), 0);   // empty again; the grant stays at 0
    EXPECT_EQ(idc.grant, 0u);
    // Reads without a grant still take words; the grant does not go below 0.
    idc_fifo_put(0x44);
    EXPECT_EQ(c25_port_in(s(), 0), 0x44);
    EXPECT_EQ(idc.grant, 0u);
}

TEST_F(CoreDspTest, MasterPort8RisingEdgeMarksDone) {
    struct Step {
        uint16_t value;
        int done;
    } steps[] = {{1, 1}, {0, 1}, {2, 1}, {3, 1}};
    c25_port_out(m(), 8, 0);
    EXPECT_EQ(idc.master_done, 0);
    for (const Step& st : steps) {
        c25_port_out(m(), 8, st.value);
        EXPECT_EQ(idc.master_done, st.done) << st.value;
    }
    idc.master_done = 0;
    c25_port_out(m(), 8, 1);   // 1 after 3: no edge
    EXPECT_EQ(idc.master_done, 0);
    // The slave's port 8 does nothing.
    c25_port_out(s(), 8, 0);
    c25_port_out(s(), 8, 1);
    EXPECT_EQ(idc.master_done, 0);
}

namespace {
void send_quad(c25_state* m, int words, uint16_t attr) {
    for (int i = 0; i < words; i++) c25_port_out(m, 12, i == 0 ? attr : uint16_t(0xFFF0 + i));
}
}  // namespace

TEST_F(CoreDspTest, MasterPort11EdgeEmitsOnlyACompleteDirectQuad) {
    struct Case {
        int words;
        uint16_t attr;
        bool emitted;
    } cases[] = {{13, 0x8000, true}, {13, 0x8123, true}, {12, 0x8000, false}, {14, 0x8000, false}, {13, 0x7FFF, false},
                 {0, 0, false}};
    for (const Case& c : cases) {
        quads.clear();
        c25_port_out(m(), 11, 0);
        send_quad(m(), c.words, c.attr);
        c25_port_out(m(), 11, 1);
        ASSERT_EQ(quads.size(), c.emitted ? 1u : 0u) << c.words << " " << c.attr;
        EXPECT_EQ(idc.quad_count, 0u);   // emptied either way
        if (c.emitted) {
            const engine_quad& q = quads[0];
            EXPECT_EQ(q.attr, c.attr);
            for (int i = 0; i < 4; i++) {
                EXPECT_EQ(q.x[i], int32_t(int16_t(0xFFF1 + 3 * i)));
                EXPECT_EQ(q.y[i], int32_t(int16_t(0xFFF2 + 3 * i)));
                EXPECT_EQ(q.z[i], int32_t(int16_t(0xFFF3 + 3 * i)));
            }
        }
    }
    // No rising edge (1 after 1): the buffer stays.
    quads.clear();
    send_quad(m(), 13, 0x8000);
    c25_port_out(m(), 11, 1);
    EXPECT_TRUE(quads.empty());
    EXPECT_EQ(idc.quad_count, 13u);
    c25_port_out(m(), 11, 0);
    c25_port_out(m(), 11, 1);
    EXPECT_EQ(quads.size(), 1u);
    // The buffer holds at most 49,152 words; further words are dropped.
    for (int i = 0; i < IDC_QUAD_PORT_SIZE + 10; i++) c25_port_out(m(), 12, 1);
    EXPECT_EQ(idc.quad_count, uint32_t(IDC_QUAD_PORT_SIZE));
    c25_port_out(m(), 11, 0);
    c25_port_out(m(), 11, 1);
    EXPECT_EQ(idc.quad_count, 0u);
}

TEST_F(CoreDspTest, OtherOutputPortsHaveNoEffect) {
    idc_state_t* before = new idc_state_t(idc);
    for (int port : {0, 1, 4, 5, 6, 7, 9, 10, 13, 14, 15}) c25_port_out(m(), port, 0xFFFF);
    for (int port = 1; port < 16; port++) c25_port_out(s(), port, 0xFFFF);
    EXPECT_EQ(0, std::memcmp(before, &idc, sizeof idc));
    delete before;
}

}  // namespace core_ports_test
