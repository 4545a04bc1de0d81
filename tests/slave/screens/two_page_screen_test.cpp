// The stepped two-page screen through its real dispatchers: the step word
// 2 -> 1 -> 0 over three passes, each appending the placeholder first, the
// colour entry 36 or 32, the page by bit 0 of 0x901C26 on every later pass
// with each page's sprites and strings in order; the tables held as decoded
// instructions, running on or falling off.
#include "tests/slave/draw_log.h"

namespace two_page_screen_test {

namespace {

// PHASE dispatches on the step word to PART, LOAD or OFF, and PART dispatches again to PAGE0 or
// PAGE1.
constexpr uint32_t PHASE = 0x016CE0, PART = 0x016D74, LOAD = 0x016D0A, OFF = 0x016D62, PAGE0 = 0x016D9E,
                   PAGE1 = 0x016F04;
constexpr uint32_t PARTICLES_INIT = 0x0105FC, PARTICLES_UPDATE = 0x010410, SHADE_C3 = 0x00E028,
                   UPLOAD_FIXED = 0x00DA28, LOAD_SHAPES = 0x004130, PRINT48 = 0x010664, PRINT62 = 0x010694,
                   PRINT63 = 0x0106AC;
constexpr uint32_t STEP = 0x901E8A, DISPLAY_OFF = 0x106000, COLOUR = 0x900302, PAGE_WORD = 0x901C26;

using draw_log::draw;

// Resets the machine and the draw log, then sets up the routines named in real with the callees
// below as logging stubs, so a run leaves its calls in the log in order.
void board(const hx_addrs& real) {
    hx_fresh();
    draw_log::log.clear();
    auto print = draw_log::print_call;
    auto call = draw_log::plain_call;
    ASSERT_TRUE(st::program(real, {},
                            {{st::SPRITE_PUT, draw_log::a1_call(st::SPRITE_PUT)},
                             {st::SPRITE_DUMMY, call(st::SPRITE_DUMMY)},
                             {PARTICLES_INIT, call(PARTICLES_INIT)},
                             {PARTICLES_UPDATE, call(PARTICLES_UPDATE)},
                             {SHADE_C3, call(SHADE_C3)},
                             {UPLOAD_FIXED, call(UPLOAD_FIXED)},
                             {LOAD_SHAPES, [] { draw_log::log.push_back({LOAD_SHAPES, st::w(0x101080)}); }},
                             {PRINT48, print(PRINT48)},
                             {PRINT62, print(PRINT62)},
                             {PRINT63, print(PRINT63)}}));
    // Indexed by the step word: 0 gives PART, 1 LOAD, 2 OFF. The three longs end at 0x016D0A,
    // where LOAD begins, which is what lets the table run on into it as code.
    st::rom_table(0x016CFE, {PART, LOAD, OFF});
    // Indexed by bit 0 of the page word. Its eight bytes end at 0x016D9E, where PAGE0 begins.
    st::rom_table(0x016D96, {PAGE0, PAGE1});
}
hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

draw sprite(uint32_t d) { return {st::SPRITE_PUT, d}; }
draw text(uint32_t r, uint32_t d, uint16_t base) { return {r, d, base}; }
draw called(uint32_t r) { return {r, 0}; }
// The log is compared as a whole, so a moved, missing or extra call fails the test.
const std::vector<draw> page0 = {
    sprite(0x016E50), sprite(0x016E5C), sprite(0x016E68), sprite(0x016E74), called(PARTICLES_UPDATE),
    text(PRINT63, 0x016E80, 0xC0), text(PRINT63, 0x016EA6, 0xC0), text(PRINT63, 0x016ECA, 0xC0),
    text(PRINT63, 0x016EEC, 0xC0)};
// The PRINT63 line is expected after the eight PRINT62 lines, although its descriptor lies before
// theirs in ROM.
const std::vector<draw> page1 = {
    sprite(0x016FDE), sprite(0x016FEA), text(PRINT62, 0x017010, 0), text(PRINT62, 0x01702A, 0),
    text(PRINT62, 0x017044, 0), text(PRINT62, 0x01705E, 0), text(PRINT62, 0x017078, 0), text(PRINT62, 0x017092, 0),
    text(PRINT62, 0x0170AC, 0), text(PRINT62, 0x0170C6, 0), text(PRINT63, 0x016FF6, 0), text(PRINT48, 0x0170E0, 0xC0),
    text(PRINT48, 0x017102, 0xC0)};
// With an empty v the placeholder alone is expected, as in the step 2 pass.
std::vector<draw> after_dummy(const std::vector<draw>& v) {
    std::vector<draw> r = {called(st::SPRITE_DUMMY)};
    r.insert(r.end(), v.begin(), v.end());
    return r;
}

// From step 2: off, load, then the page of bit 0 of 0x901C26 on every pass.
TEST(SlaveTwoPageScreen, StepsTwoOneZeroThenPages) {
    // The colour entry is 32 for a count of exactly 3. 0x8003 shows that the whole word is
    // compared, since its low byte alone would also give 32.
    for (uint16_t count : {0, 3, 0x8003}) {
        SCOPED_TRACE(count);
        board({PHASE, PART, LOAD, OFF, PAGE0, PAGE1});
        st::set_w(STEP, 2);
        st::set_w(0x901D20, count);
        // Nonzero values, so the zeros expected after the load step prove that it cleared these
        // words.
        for (uint32_t a : {0x901C2A, 0x901C28, 0x901C2C}) st::set_w(a, 7);
        st::set_w(PAGE_WORD, 2);

        run(PHASE);
        EXPECT_EQ(draw_log::log, after_dummy({}));
        EXPECT_EQ(st::w(DISPLAY_OFF), 0xFFFF);
        EXPECT_EQ(st::w(STEP), 1);

        draw_log::log.clear();
        run(PHASE);
        // The 5 is the word at 0x101080, read by the stub at the moment of the call, so the load
        // step must store it before calling.
        EXPECT_EQ(draw_log::log, after_dummy({called(PARTICLES_INIT), called(SHADE_C3), called(UPLOAD_FIXED), {LOAD_SHAPES, 5}}));
        EXPECT_EQ(st::w(COLOUR), count == 3 ? 32 : 36);
        for (uint32_t a : {0x901C2A, 0x901C28, 0x901C2C}) EXPECT_EQ(st::w(a), 0);
        EXPECT_EQ(st::w(STEP), 0);
        EXPECT_EQ(st::w(DISPLAY_OFF), 0xFFFF);

        // The other bits must not matter: 2 and 0xFFFE draw page 0, 3 and 1 draw page 1.
        for (uint16_t page : {2, 3, 0xFFFE, 1}) {
            draw_log::log.clear();
            st::set_w(PAGE_WORD, page);
            // Set again before each pass, so the 0 expected below must come from this pass and not
            // an earlier one.
            st::set_w(DISPLAY_OFF, 0xFFFF);
            hx_result r = run(PHASE);
            EXPECT_EQ(draw_log::log, after_dummy(page & 1 ? page1 : page0)) << page;
            EXPECT_EQ(st::w(DISPLAY_OFF), 0);
            EXPECT_EQ(st::w(STEP), 0);
            // One instruction is counted for each logged call. Page 0 logs 10 calls with the
            // placeholder, giving 9 + 10 + 23 + 10 = 52; page 1 logs 14, giving 64.
            EXPECT_EQ(r.insns, 9 + 10 + (page & 1 ? 31 : 23) + int64_t(draw_log::log.size()));
        }
    }
}

// The step and page tables as ORs into D1.b, running on into the load step
// and the first page; the descriptor 0x16FDE as two instructions falling off.
TEST(SlaveTwoPageScreen, TablesHeldAsCode) {
    board({0x016CFE, LOAD, 0x016D96, PAGE0});
    qv_set_d(qvs_cpu, 1, 0u);
    run(0x016CFE);
    ASSERT_FALSE(hx_calls.empty());
    EXPECT_EQ(hx_calls[0].addr, PARTICLES_INIT);
    // Each long 0x0001xxxx decodes as ori.b into D1 with the low byte of the target as operand, so
    // the result is 0x7E. D1 starts at 0, so no other bits can show.
    EXPECT_EQ(hx_call_reg(hx_calls[0], HX_D1), 0x74u | 0x0Au | 0x62u);
    EXPECT_EQ(hx_call_reg(hx_calls[0], HX_CCR), 0x00u) << "N and Z of 0x7E, V and C cleared";

    // Emptied so that entry 0 is the first call of the second run.
    hx_calls.clear();
    qv_set_d(qvs_cpu, 1, 0u);
    run(0x016D96);
    ASSERT_FALSE(hx_calls.empty());
    EXPECT_EQ(hx_calls[0].addr, st::SPRITE_PUT);
    // The low byte of PAGE1, 0x04, adds no new bit to 0x9E.
    EXPECT_EQ(hx_call_reg(hx_calls[0], HX_D1), 0x9Eu);

    board({0x016FDE});
    // The words decode as ori.b #2,D1 and ori.l #4,D1, so D1 goes from 0 to 2 to 6.
    for (auto [a, v] : {std::pair{0u, 0x0001}, {2u, 0x0002}, {4u, 0x0081}, {6u, 0x0000}, {8u, 0x0004}})
        hx_rom_w16(BOARD_SLAVE, 0x016FDE + a, uint16_t(v));
    qv_set_d(qvs_cpu, 1, 0u);
    hx_opts o;
    o.sp = st::SP;
    hx_result r = hx_run(qvs_rt, 0x016FDE, o);
    EXPECT_EQ(r.fatal, 5);
    EXPECT_EQ(qv_d(qvs_cpu, 1), 6u);
    EXPECT_NE(std::string(qvs_rt.last_trap).find("0x00016FEA: fell off function end"), std::string::npos)
        << qvs_rt.last_trap;
}

}  // namespace

}  // namespace two_page_screen_test
