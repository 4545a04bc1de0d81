// The credit display over the coin words, and the number screen around it.
#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace fe_credit_test {

namespace {

constexpr uint32_t CREDIT = 0x0080B2, SCREEN = 0x008010, CAPTIONS = 0x008048, DIGIT = 0x00812E, GLYPH = 0x00818C,
                   CAPTION_4A62 = 0x004A48, NUMBER_900108 = 0x004AC0;
constexpr uint32_t PER_CREDIT = 0x900296, CREDITS = 0x900280, COINS = 0x900286;

// A one-character printer descriptor in the slave ROM.
void caption(uint32_t at, uint16_t x, char ch) {
    const uint16_t d[4] = {x, 400, 16, 16};
    for (uint32_t i = 0; i < 4; i++) hx_rom_w16(BOARD_SLAVE, at + 2 * i, d[i]);
    hx_rom_w16(BOARD_SLAVE, at + 8, uint16_t(uint8_t(ch) << 8));
}
void fresh() {
    hx_fresh();
    ASSERT_TRUE(st::program({CREDIT, SCREEN, CAPTIONS, DIGIT, GLYPH}, {CAPTION_4A62, NUMBER_900108},
                            st::model_stubs()));
    caption(0x0081D6, 100, 'C');
    caption(0x008072, 200, 'A');
    caption(0x008096, 300, 'B');
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
    st::set_w(0x105004, 7);
}
std::vector<uint16_t> digit(uint16_t shape, uint16_t x) { return {shape, 0, x, 416, 16, 16, 63, 0}; }

// move.b $900280,d1 / neg.b / ext.w / mulu / add.w $900286: the balance and,
// unless one coin buys a credit, the slash and the coins per credit.
TEST(SlaveCredit, BalanceSlashAndCoinsPerCreditFromTheCoinWords) {
    struct row {
        uint16_t per_credit;
        uint8_t credits;
        uint16_t coins;
        uint16_t balance_shape;
        int16_t per_credit_shape;   // -1: no slash and no second digit
        uint16_t last_value;        // 0x10D6EC at the end
    };
    const row cases[] = {
        {0, 0xFD, 0, 3, -1, 3},                  // three credits at one coin
        {1, 0xFF, 1, 3, 2, 47},                  // one credit and one coin at two coins: 3 / 2
        {0, 0xF4, 0, 9, -1, 9},                  // twelve credits: 9
        {0, 0x00, 9, 9, -1, 9},
        {0, 0x00, 10, 9, -1, 9},
        {8, 0xFF, 0, 9, 9, 47},                  // nine coins a credit
        {9, 0x00, 0, 0, 9, 47},                  // ten coins a credit shows 9
        {0x10, 0xFF, 0, 9, 9, 47},               // the whole word: 17 coins a credit, not one
        {0, 0x01, 0, 0xFFFF, -1, 0xFFFF},        // a credit owed: drawn as it stands
        {0x0FFF, 0x80, 5, 5, 9, 47},             // 0x1000 x 128: only the low word is kept
        {0xFFFF, 0xFE, 3, 3, 0, 47},             // 0x10000 coins a credit wraps to 0: slash and 0
    };
    for (const row& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.per_credit << " " << int(k.credits) << " " << k.coins);
        fresh();
        st::set_w(PER_CREDIT, k.per_credit);
        st::set_w(CREDITS, uint16_t(k.credits << 8 | 0x55));
        st::set_w(COINS, k.coins);
        hx_result r = hx_run_returning(qvs_rt, CREDIT, st::SP);
        std::vector<std::vector<uint16_t>> want = {{'C', 0, 100, 400, 16, 16, 63, 0},
                                                   digit(k.balance_shape, 544)};
        if (k.per_credit_shape >= 0) {
            want.push_back(digit(uint16_t(k.per_credit_shape), 576));
            want.push_back(digit(47, 560));
        }
        EXPECT_TRUE(st::list_is(uint16_t(want.size()), want));
        EXPECT_EQ(st::w(0x10D6EC), k.last_value);
        EXPECT_EQ(st::w(0x105004), 0);
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, uint16_t(k.per_credit + 1));
        EXPECT_EQ(qv_d(qvs_cpu, 1) & 0xFFFF, uint16_t(int16_t(int8_t(-k.credits))));
        // The digit writer spends one unit more when it clamps (values 10 up to 0x8009).
        auto digit_units = [](uint16_t v) { return uint16_t(v - 10) < 0x8000 ? 18 : 17; };
        const uint16_t per = uint16_t(k.per_credit + 1);
        const uint16_t balance = uint16_t(k.coins + uint16_t(per * uint16_t(int16_t(int8_t(-k.credits)))));
        EXPECT_EQ(r.insns, 1 + digit_units(balance) +
                               (k.per_credit_shape >= 0 ? 24 + digit_units(per) + 15 : 18));
    }
}

// clr.w $106000 ... btst #3,d0: the screen words cleared, the two captions
// and the credit display, then the caption and number by bit 3 of 0x900106.
TEST(SlaveCredit, NumberScreenShowsCaptionAndNumberByBitThree) {
    for (uint16_t flags : {uint16_t(0), uint16_t(0x0008), uint16_t(0xFFF7), uint16_t(0xFFFF)}) {
        SCOPED_TRACE(flags);
        fresh();
        for (uint32_t a : {0x106000u, 0x901BD0u, 0x901BD4u, 0x901BD6u}) st::set_w(a, 0x1234);
        st::set_w(0x900106, flags);
        st::set_w(PER_CREDIT, 0);
        st::set_w(CREDITS, 0xFE00);
        hx_run_returning(qvs_rt, SCREEN, st::SP);
        for (uint32_t a : {0x106000u, 0x901BD0u, 0x901BD4u, 0x901BD6u}) EXPECT_EQ(st::w(a), 0) << std::hex << a;
        EXPECT_TRUE(st::list_is(4, {{'A', 0, 200, 400, 16, 16, 63, 0},
                                    {'B', 0, 300, 400, 16, 16, 63, 0},
                                    {'C', 0, 100, 400, 16, 16, 63, 0},
                                    digit(2, 544)}));
        std::vector<uint32_t> extra;
        for (const hx_call_rec& c : hx_calls)
            if (c.addr == CAPTION_4A62 || c.addr == NUMBER_900108) extra.push_back(c.addr);
        if (flags & 8)
            EXPECT_EQ(extra, (std::vector<uint32_t>{CAPTION_4A62, NUMBER_900108}));
        else
            EXPECT_TRUE(extra.empty());
    }
}

}  // namespace

}  // namespace fe_credit_test
