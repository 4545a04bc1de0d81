// Slave output records: direct records, polygon-table records, length 0 and
// overflow.
#include "tests/dsp/core_fixture.h"

namespace idc_output_test {

using namespace dsptest;

namespace {

struct OutputTest : CoreDspTest {
    void out(uint16_t v) { c25_port_out(s(), 0, v); }
    // A record of L = 1 + 3 * vertices words: the code, then the vertices
    // (x, y, z) = (-k, k, 0x100 + k) for vertex k.
    void record(uint16_t code, int vertices) {
        out(uint16_t(1 + 3 * vertices));
        out(code);
        for (int k = 0; k < vertices; k++) {
            out(uint16_t(-k - 1));
            out(uint16_t(k + 1));
            out(uint16_t(0x100 + k));
        }
    }
    void face(uint32_t at, uint8_t a, uint8_t b, uint8_t k0, uint8_t k1, uint8_t k2, uint8_t k3) {
        const uint8_t f[6] = {a, b, k0, k1, k2, k3};
        for (int i = 0; i < 6; i++) idc.polytab[(at + i) % IDC_POLYTAB_SIZE] = f[i];
    }
};

}  // namespace

TEST_F(OutputTest, DirectRecordGivesOneQuadWithSignExtendedVertices) {
    record(0x8203, 4);
    ASSERT_EQ(quads.size(), 1u);
    const engine_quad& q = quads[0];
    EXPECT_EQ(q.attr, 0x8203u);
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(q.x[k], -k - 1);
        EXPECT_EQ(q.y[k], k + 1);
        EXPECT_EQ(q.z[k], 0x100 + k);
    }
    EXPECT_EQ(idc.out_count, 0u);
    // The held words are set to 0xFFFF afterwards.
    EXPECT_EQ(idc.out[5], 0xFFFF);
    // The next word starts a new record.
    record(0x8000, 4);
    EXPECT_EQ(quads.size(), 2u);
}

TEST_F(OutputTest, PolygonTableRecordGivesOneQuadPerFace) {
    face(7 * 6, 0x12, 0x34, 0, 1, 2, 3);
    face(7 * 6 + 6, 0x80 | 0x05, 0x06, 3, 2, 1, 0);   // last face
    face(7 * 6 + 12, 0x80, 0x00, 0, 0, 0, 0);         // not reached
    record(7, 4);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].attr, 0x1234u);
    EXPECT_EQ(quads[1].attr, 0x0506u);   // bit 15 cleared
    EXPECT_EQ(quads[0].x[0], -1);
    EXPECT_EQ(quads[0].x[3], -4);
    EXPECT_EQ(quads[1].x[0], -4);
    EXPECT_EQ(quads[1].z[3], 0x100);
}

TEST_F(OutputTest, PolygonTableWrapsAt128K) {
    // code 0x5555 -> offset 0x1FFFE: the face's bytes wrap to the table's start.
    face(0x1FFFE, 0x01, 0x02, 1, 1, 1, 1);
    face(0x1FFFE + 6, 0x81, 0x03, 0, 0, 0, 0);
    record(0x5555, 2);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].attr, 0x0102u);
    EXPECT_EQ(quads[0].x[0], -2);
    EXPECT_EQ(quads[1].attr, 0x0103u);
}

TEST_F(OutputTest, TableWithoutLastFaceStopsAfterEveryFace) {
    std::memset(idc.polytab, 0x01, sizeof idc.polytab);   // no face has bit 7 set
    record(0, 2);
    EXPECT_EQ(quads.size(), size_t(IDC_POLYTAB_SIZE / 6));
}

TEST_F(OutputTest, VertexNumbersStayInsideTheRecordBuffer) {
    face(0, 0x80, 0x01, 255, 254, 253, 0);
    out(2);
    out(0);
    out(0x1234);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].x[0], -1);   // beyond the record: 0xFFFF words
    EXPECT_EQ(quads[0].x[3], 0x1234);
}

TEST_F(OutputTest, LengthZeroIsAnError) {
    out(0);
    EXPECT_STREQ(s()->error_text, "slave output record of length 0");
    EXPECT_EQ(idc.out_count, 0u);
    EXPECT_TRUE(quads.empty());
    EXPECT_EQ(c25_step(s()), 0);
    // The first error text stays.
    out(0);
    EXPECT_STREQ(s()->error_text, "slave output record of length 0");
}

TEST_F(OutputTest, OverflowIsAnErrorAndStartsANewRecord) {
    out(0x2000);   // longer than the buffer
    for (int i = 1; i < IDC_OUT_SIZE; i++) out(0x8000);
    EXPECT_EQ(s()->error_text[0], 0);
    EXPECT_EQ(idc.out_count, uint32_t(IDC_OUT_SIZE));
    out(13);
    EXPECT_STREQ(s()->error_text, "slave output overflow (2000)");
    EXPECT_EQ(idc.out_count, 1u);
    EXPECT_EQ(idc.out[0], 13);
    // A 0 arriving at a full buffer empties it instead.
    idc.out_count = IDC_OUT_SIZE;
    out(0);
    EXPECT_EQ(idc.out_count, 0u);
}

TEST_F(OutputTest, FrameEndDropsAnIncompleteRecord) {
    out(13);
    out(0x8000);
    idc_frame_end();
    EXPECT_EQ(idc.out_count, 0u);
    record(0x8001, 4);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].attr, 0x8001u);
}

}  // namespace idc_output_test
