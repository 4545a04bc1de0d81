// The countdown signs: drawn steadily or blinking by the sign of n - 180,
// the message bit raised on every running frame, the three in their order.
#include "tests/slave/sprite_put_fixture.h"

namespace countdown_signs_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t SIGNS = 0x00E976, MSG_BITS_B = 0x107304, FRAME_COUNT = 0x100006;
struct sign {
    uint32_t entry, countdown, bit, desc;
    uint16_t shape;
};
constexpr sign signs[] = {{0x00EB50, 0x901D60, 2, 0x00EB90, 21},
                          {0x00EB9C, 0x901D64, 1, 0x00EBDC, 22},
                          {0x00EBE8, 0x901D68, 0, 0x00EC28, 23}};

void rom_data() {
    for (const sign& s : signs) rom_descriptor(s.desc, s.shape);
}

// cmpi.w #180,d0 then bpl.w: steady from 180 to 0x80B3, blinking with bit 2
// of the frame count below 180 and from 0x80B4 up; the bit set either way.
TEST(SlaveCountdownSigns, SignDrawnBySignOfCountLess180AndFrameBit2) {
    struct {
        uint16_t n;
        uint16_t frame;
        bool drawn;
        int64_t units;
    } cases[] = {
        {0, 4, false, 3},        {1, 4, true, 13 + 1},     {1, 3, false, 11},     {179, 0x0104, true, 13 + 1},
        {179, 0x00FB, false, 11}, {180, 0, true, 11 + 1},  {600, 0, true, 11 + 1}, {0x80B3, 0, true, 11 + 1},
        {0x80B4, 0, false, 11},  {0x80B4, 4, true, 13 + 1}, {0xFFFF, 0, false, 11},
    };
    for (const sign& s : signs) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << s.entry << " n " << k.n << " frame " << k.frame);
            program({s.entry});
            rom_data();
            set_w(SHAKE_X, 0xFFFF);
            st::set_w(s.countdown, k.n);
            st::set_w(FRAME_COUNT, k.frame);
            set_l(MSG_BITS_B, 0x80000010u);
            hx_result r = run(s.entry);
            if (k.drawn) {
                EXPECT_TRUE(hx_calls_match({{SPRITE_PUT, {{HX_A1, s.desc}}}}));
                expect_appended(0, {put_entry(s.shape, -1)});
            } else {
                EXPECT_TRUE(hx_calls_match({}));
                EXPECT_EQ(w(COUNT), 0);
            }
            EXPECT_EQ(l(MSG_BITS_B), 0x80000010u | (k.n ? 1u << s.bit : 0u));
            EXPECT_EQ(r.insns, k.units);
        }
    }
}

// bsr.w $EB50, $EB9C, $EBE8: two running countdowns give two sprites in the
// order of the words and two bits; the third, stopped, neither.
TEST(SlaveCountdownSigns, SignsRunInOrderAndSetOneBitEach) {
    struct {
        uint16_t d60, d64, d68;
        std::vector<uint16_t> shapes;
        uint32_t bits;
    } cases[] = {
        {0, 300, 200, {22, 23}, 3},
        {300, 0, 200, {21, 23}, 5},
        {600, 180, 0, {21, 22}, 6},
        {181, 179, 1, {21}, 7},   // frame bit 2 clear: the two below 180 hide
    };
    for (const auto& k : cases) {
        program({SIGNS, signs[0].entry, signs[1].entry, signs[2].entry});
        rom_data();
        st::set_w(0x901D60, k.d60);
        st::set_w(0x901D64, k.d64);
        st::set_w(0x901D68, k.d68);
        st::set_w(FRAME_COUNT, 0xFFF3);
        run(SIGNS);
        std::vector<entry> want;
        for (uint16_t s : k.shapes) want.push_back(put_entry(s));
        expect_appended(0, want);
        EXPECT_EQ(l(MSG_BITS_B), k.bits);
    }
}

}  // namespace

}  // namespace countdown_signs_test
