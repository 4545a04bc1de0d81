// The fixed sprite entries: their descriptors, in order, through the plain
// sprite copy.
#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace fixed_sprites_test {

namespace {

constexpr uint32_t COPY = 0x00C754;

// The plain sprite copy: the descriptor at A1 into the list unchanged, A1
// twelve bytes on.
std::vector<uint32_t> copied;
void model_copy() {
    uint32_t d = qv_a(qvs_cpu, 1);
    copied.push_back(d);
    st::append_entry({st::w(d), 0, st::w(d + 2), st::w(d + 4), st::w(d + 6), st::w(d + 8), st::w(d + 10), 0});
    qv_set_a(qvs_cpu, 1, d + 12);
}

struct entry_case {
    uint32_t entry;
    std::vector<uint32_t> descs;
};
const entry_case entries[] = {
    {0x00C034, {0x00C688, 0x00C67C}}, {0x00C04A, {0x00C670, 0x00C664}}, {0x00C060, {0x00C658, 0x00C64C}},
    {0x00C076, {0x00C640, 0x00C634}}, {0x00C08C, {0x00C628, 0x00C61C}}, {0x00C0A2, {0x00C610, 0x00C604}},
    {0x00C266, {0x00C3C2, 0x00C3CE}}, {0x00C27C, {0x00C3B6}},           {0x00C288, {0x00C3AA}},
    {0x00C294, {0x00C392, 0x00C39E}}, {0x00C2AA, {0x00C36E, 0x00C37A, 0x00C386}},
    {0x00C2CA, {0x00C356, 0x00C362}},
};

void fresh() {
    hx_fresh();
    copied.clear();
    hx_addrs real;
    for (const entry_case& e : entries) real.v.push_back(e.entry);
    ASSERT_TRUE(st::program(real, {}, {{COPY, model_copy}}));
    // Descriptor k of each table: shape 0x100 + its address's low byte.
    for (uint32_t d = 0x00C604; d < 0x00C694; d += 12)
        for (uint32_t w = 0; w < 6; w++) hx_rom_w16(BOARD_SLAVE, d + 2 * w, uint16_t(w == 0 ? 0x100 + (d & 0xFF) : 10 * w));
    for (uint32_t d = 0x00C356; d < 0x00C3DA; d += 12)
        for (uint32_t w = 0; w < 6; w++) hx_rom_w16(BOARD_SLAVE, d + 2 * w, uint16_t(w == 0 ? 0x200 + (d & 0xFF) : 10 * w));
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
}

// lea desc(pc),a1 / bsr.w $C754 per group: each entry's descriptors in its
// order (the 0xC604 pairs high first), A1 twelve bytes past the last.
TEST(SlaveFixedSprites, EachEntryCopiesItsDescriptorsInOrder) {
    for (const entry_case& e : entries) {
        SCOPED_TRACE(::testing::Message() << std::hex << e.entry);
        fresh();
        hx_result r = hx_run_returning(qvs_rt, e.entry, st::SP);
        EXPECT_EQ(copied, e.descs);
        EXPECT_EQ(qv_a(qvs_cpu, 1), e.descs.back() + 12);
        EXPECT_EQ(r.insns, int64_t(4 * e.descs.size() + 1));   // three each and the copy's return
        EXPECT_EQ(uint32_t(st::w(st::LIST_COUNT)), uint32_t(e.descs.size()));
    }
}

// Two entries in one frame append in call order; the same entry twice
// appends its sprites twice.
TEST(SlaveFixedSprites, CallsAppendInTheirOrder) {
    fresh();
    hx_run_returning(qvs_rt, 0x00C2AA, st::SP);
    hx_run_returning(qvs_rt, 0x00C034, st::SP);
    hx_run_returning(qvs_rt, 0x00C034, st::SP);
    EXPECT_EQ(copied, (std::vector<uint32_t>{0x00C36E, 0x00C37A, 0x00C386, 0x00C688, 0x00C67C, 0x00C688, 0x00C67C}));
    EXPECT_TRUE(st::list_is(7, {{0x200 + 0x6E, 0, 10, 20, 30, 40, 50, 0},
                                {0x200 + 0x7A, 0, 10, 20, 30, 40, 50, 0},
                                {0x200 + 0x86, 0, 10, 20, 30, 40, 50, 0},
                                {0x100 + 0x88, 0, 10, 20, 30, 40, 50, 0}}));
}

}  // namespace

}  // namespace fixed_sprites_test
