// The result screen's sequencer and digit buffers and the ranking screen's
// rows: the sequencer's choices over the count and clock words (sign tests of
// 16-bit differences), the buffers of six synthetic records against tables
// worked out by hand (with the real digit splitters), the clamped total, the
// blank leading cells of the column sums, and the ranking rows' cells and
// code words.
#include "tests/slave/slave_fixture.h"

namespace result_digits_test {

namespace {

constexpr uint32_t SEQ = 0x010F90, TIMES = 0x011204, COUNTS_A = 0x011258, COUNTS_B = 0x0112B4, SCORES = 0x011310,
                   TOTALS = 0x011380, TIME_TOTAL = 0x011432, SUM_04 = 0x011498, SUM_08 = 0x0114C8,
                   SUM_02 = 0x0114F2, SUM_06 = 0x011522, BLANK3 = 0x01154C, RANKING = 0x01202C, LIST = 0x012214;
constexpr uint32_t SPLIT2 = 0x01C1D0, SPLIT3 = 0x01C20E, SPLIT5 = 0x01C274;
constexpr uint32_t RECORDS = 0x906800, CLOCK = 0x107102, COUNT = 0x901D20, SUB_SWITCH = 0x107602;
constexpr uint16_t S = 0x5A5A;   // the sentinel of untouched cells

hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }
std::vector<uint16_t> words(uint32_t a, int n) {
    std::vector<uint16_t> v;
    for (int k = 0; k < n; k++) v.push_back(st::w(a + 2 * uint32_t(k)));
    return v;
}

// The sequencer with every routine it calls a stub (the rows routine leaves
// the clock alone here, so the clock is the value the grade test reads).
TEST(SlaveResultDigits, SequencerChoices) {
    const uint32_t sub = 0x017680, grade_show = 0x011E3C;
    const std::vector<uint32_t> build = {0x011FA8, TIMES, COUNTS_A, COUNTS_B, SCORES, TOTALS, 0x0115A6, 0x011CEE,
                                         0x011DC0};
    const std::vector<uint32_t> draw = {0x010FFA, 0x011044, 0x0111D8, 0x01192C};
    struct row {
        uint16_t count, clock;
        bool sub, build, grade;
    };
    const row rows[] = {
        {5, 0, false, true, false},    {6, 0, true, true, false},     {6, 166, true, false, false},
        {6, 168, true, false, true},   {0x8006, 0, false, true, false}, {6, 0x80A8, true, false, false},
        {0xFFFF, 0x7FFF, false, false, true},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(testing::Message() << w.count << " " << w.clock);
        hx_fresh();
        hx_addrs extra = {sub, grade_show};
        extra.v.insert(extra.v.end(), build.begin(), build.end());
        extra.v.insert(extra.v.end(), draw.begin(), draw.end());
        ASSERT_TRUE(st::program({SEQ}, extra));
        st::set_w(COUNT, w.count);
        st::set_w(CLOCK, w.clock);
        st::set_w(SUB_SWITCH, 0x1234);
        hx_result r = run(SEQ);
        std::vector<hx_call_want> want;
        if (w.sub) want.push_back({sub});
        if (w.build)
            for (uint32_t a : build) want.push_back({a});
        for (uint32_t a : draw) want.push_back({a});
        if (w.grade) want.push_back({grade_show});
        EXPECT_TRUE(hx_calls_match(want));
        EXPECT_EQ(st::w(SUB_SWITCH), w.sub ? 0 : 0x1234);
        int own = 2 + (w.sub ? 2 : 0) + 2 + (w.build ? 9 : 0) + 4 + 2 + (w.grade ? 1 : 0) + 1;
        EXPECT_EQ(r.insns, own + int64_t(want.size()));
    }
}

struct record {
    int16_t score;
    uint16_t c2, c4, c6, c8, time;
};
void put_records(const record (&rec)[6]) {
    for (uint32_t i = 0; i < 6; i++) {
        uint32_t a = RECORDS + 16 * i;
        st::set_w(a + 0, uint16_t(rec[i].score));
        st::set_w(a + 2, rec[i].c2);
        st::set_w(a + 4, rec[i].c4);
        st::set_w(a + 6, rec[i].c6);
        st::set_w(a + 8, rec[i].c8);
        st::set_w(a + 12, rec[i].time);
    }
}
void board() {
    hx_fresh();
    ASSERT_TRUE(st::program({TIMES, COUNTS_A, COUNTS_B, SCORES, TOTALS, TIME_TOTAL, SUM_04, SUM_08, SUM_02, SUM_06,
                             BLANK3, SPLIT2, SPLIT3, SPLIT5}));
    for (uint32_t a = 0x10E540; a < 0x10E7D0; a += 2) st::set_w(a, S);
}
void build() {
    for (uint32_t e : {TIMES, COUNTS_A, COUNTS_B, SCORES, TOTALS}) run(e);
}

// Six records against their buffers: times 0/3599/65535 and others (the
// separator cells left alone), counts with 1000 and 0x8000 as 9, 9, 9,
// scores -5 and -32768 with the -1 cell, the column sums 5, 42, 0x800A and
// 1234, the summed time wrapping past 65535, and the clamped total.
TEST(SlaveResultDigits, BuffersOfSixRecords) {
    board();
    const record rec[6] = {
        {-5, 0, 40, 0x8000, 1000, 0},      {-32768, 1, 0, 10, 234, 3599}, {7, 2, 0, 0, 0, 65535},
        {0, 0, 0, 0, 0, 60},               {12345, 2, 0, 0, 0, 3600},     {100, 0, 2, 0, 0, 125},
    };
    put_records(rec);
    build();
    EXPECT_EQ(words(0x10E544, 30), (std::vector<uint16_t>{0, 0, S, 0, 0, 0, 0, S, 5, 9, 1, 8, S, 1, 2,
                                                           0, 0, S, 0, 1, 0, 1, S, 0, 0, 0, 0, S, 0, 2}));
    EXPECT_EQ(words(0x10E580, 18), (std::vector<uint16_t>{0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(words(0x10E5A4, 6), std::vector<uint16_t>(6, S)) << "0x10E5A4-0x10E5AF not written";
    EXPECT_EQ(words(0x10E5B0, 18), (std::vector<uint16_t>{9, 9, 9, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(words(0x10E5D4, 18), (std::vector<uint16_t>{0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_EQ(words(0x10E604, 18), (std::vector<uint16_t>{9, 9, 9, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(words(0x10E628, 30),
              (std::vector<uint16_t>{0xFFFF, 0, 0, 0, 5, 0xFFFF, 2, 7, 6, 7, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0,
                                     1, 2, 3, 4, 5, 0, 0, 1, 0, 0}));
    // -5 - 32768 + 7 + 12345 + 100 = -20321: clamped to -9999.
    EXPECT_EQ(st::w(0x10E7CA), uint16_t(-9999));
    EXPECT_EQ(words(0x10E664, 5), (std::vector<uint16_t>{0xFFFF, 9, 9, 9, 9}));
    EXPECT_EQ(st::w(0x10E7C4), 0xFFFF) << "the flag of the last value split, the total";
    // 72919 frames wrap to 7383: 2 minutes 3 seconds, the minute tens blank.
    EXPECT_EQ(words(0x10E78E, 5), (std::vector<uint16_t>{16, 2, 34, 0, 3}));
    EXPECT_EQ(words(0x10E798, 4), (std::vector<uint16_t>{16, 16, 5, 47}));
    EXPECT_EQ(words(0x10E7A0, 3), (std::vector<uint16_t>{16, 16, 9})) << "0x800A counts as below 10";
    EXPECT_EQ(words(0x10E7A6, 4), (std::vector<uint16_t>{16, 4, 2, 47}));
    EXPECT_EQ(words(0x10E7AE, 3), (std::vector<uint16_t>{9, 9, 9}));
}

// The clamp over sums of 30001, -10000 and 40000 (read as -25536), a summed
// time of 0, and the total's cells and flag.
TEST(SlaveResultDigits, TotalClampAndZeroTime) {
    struct row {
        int16_t a, b;
        uint16_t total;
        std::vector<uint16_t> cells;
        uint16_t flag;
    };
    const row rows[] = {
        {30001, 0, 30000, {3, 0, 0, 0, 0}, 0},
        {-10000, 0, uint16_t(-9999), {0xFFFF, 9, 9, 9, 9}, 0xFFFF},
        {20000, 20000, uint16_t(-9999), {0xFFFF, 9, 9, 9, 9}, 0xFFFF},
        {0, 0, 0, {0, 0, 0, 0, 0}, 0},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(w.total);
        board();
        const record rec[6] = {{w.a, 0, 0, 0, 0, 0}, {w.b, 0, 0, 0, 0, 0}, {}, {}, {}, {}};
        put_records(rec);
        hx_result r = run(TOTALS);
        EXPECT_EQ(st::w(0x10E7CA), w.total);
        EXPECT_EQ(words(0x10E664, 5), w.cells);
        EXPECT_EQ(st::w(0x10E7C4), w.flag);
        EXPECT_EQ(words(0x10E78E, 5), (std::vector<uint16_t>{16, 0, 34, 0, 0}));
        EXPECT_EQ(words(0x10E798, 4), (std::vector<uint16_t>{16, 16, 0, 47}));
        EXPECT_GT(r.insns, 0);
    }
}

// The ranking rows: the score right-aligned with blanks, the minus cell
// before the first digit (over it for five digits), the code word by
// 2 x (6 - code); the screen's order of calls with the colour entry 0.
TEST(SlaveResultDigits, RankingRows) {
    struct row {
        int16_t score;
        uint16_t code;
        std::vector<uint16_t> cells;
    };
    const std::vector<std::vector<row>> screens = {
        {{0, 6, {16, 16, 16, 16, 0}},
         {7, 0, {16, 16, 16, 16, 7}},
         {1234, 3, {16, 1, 2, 3, 4}},
         {-5, 5, {16, 16, 16, 45, 5}},
         {-1234, 1, {45, 1, 2, 3, 4}}},
        {{30000, 6, {3, 0, 0, 0, 0}},
         {-12345, 0, {45, 2, 3, 4, 5}},
         {-32768, 2, {45, 2, 7, 6, 7}},
         {10, 4, {16, 16, 16, 1, 0}},
         {-10000, 6, {45, 0, 0, 0, 0}}},
    };
    for (const auto& rows : screens) {
        hx_fresh();
        const uint32_t title = 0x012046, frame = 0x0120BE, draw = 0x012340;
        ASSERT_TRUE(st::program({RANKING, LIST, SPLIT5}, {title, frame, draw}));
        for (uint32_t k = 0; k < 7; k++) hx_rom_w16(BOARD_SLAVE, 0x012332 + 2 * k, uint16_t(0x100 + k));
        for (uint32_t k = 0; k < 10; k++) {
            st::set_w(0x901C50 + 8 * k + 2, k < rows.size() ? rows[k].code : 0);
            st::set_w(0x901C50 + 8 * k + 4, k < rows.size() ? uint16_t(rows[k].score) : 0);
        }
        st::set_w(0x900302, 9);
        run(RANKING);
        EXPECT_TRUE(hx_calls_match({{title}, {frame}, {draw}}));
        EXPECT_EQ(st::w(0x900302), 0);
        for (uint32_t k = 0; k < rows.size(); k++) {
            SCOPED_TRACE(rows[k].score);
            EXPECT_EQ(words(0x10E7EA + 10 * k, 5), rows[k].cells);
            EXPECT_EQ(st::w(0x10E84E + 2 * k), 0x100 + 6 - rows[k].code);
        }
        EXPECT_EQ(st::w(0x10E7E8), 0) << "the flag is 0 after every record";
        EXPECT_EQ(st::w(0x10E858), 0) << "five records only";
    }
}

}  // namespace

}  // namespace result_digits_test
