// The fixed sprite pairs and the text panels: each routine's calls against
// its step list (the descriptor in A1 for a sprite or a big text, the
// printer's descriptor and shape base for a string), the blinking of two
// panels with the frame counter's bits 2 and 3, the pair's sprites through the
// real sprite writer with the shake offsets, the unblanking entry, and the
// descriptors held as decoded instructions.
#include "tests/slave/draw_log.h"

namespace sprite_panels_test {

namespace {

constexpr uint32_t PUT = 0x007244, BIG = 0x00735E, PRINT63 = 0x0106AC, BASE = 0x01A504;
constexpr uint32_t DESC = 0x105000, SHAPE_BASE = 0x105004, FRAME_LOW = 0x100007;

using draw_log::draw;

void board(const hx_addrs& real) {
    hx_fresh();
    draw_log::log.clear();
    ASSERT_TRUE(st::program(real, {PUT, BIG, PRINT63},
                            {{PUT, draw_log::a1_call(PUT)},
                             {BIG, draw_log::a1_call(BIG)},
                             {PRINT63, draw_log::print_call(PRINT63)}}));
}
hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

draw sprite(uint32_t d) { return {PUT, d}; }
draw big(uint32_t d) { return {BIG, d}; }
draw text(uint32_t d, uint16_t base) { return {PRINT63, d, base}; }
std::vector<draw> base_sprites() {
    return {sprite(0x01A55A), sprite(0x01A566), sprite(0x01A572), sprite(0x01A57E), sprite(0x01A54E), sprite(0x01A58A)};
}
std::vector<draw> cat(std::vector<draw> a, const std::vector<draw>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every pair and every panel without blinking: the drawing calls in step
// order (the base real, so its six sprites show), and the units.
TEST(SlaveSpritePanels, StepListsInOrder) {
    struct row {
        uint32_t entry;
        std::vector<draw> want;
        int insns;   // the routine's own instructions, the base's included
    };
    const std::vector<row> rows = {
        {0x0195D8, {sprite(0x0195F2), sprite(0x0195FE)}, 7},
        {0x0197D4, {sprite(0x01984C), sprite(0x019864)}, 7},
        {0x0197EE, {sprite(0x019858), sprite(0x019870)}, 7},
        {0x019808, {sprite(0x01987C), sprite(0x019888)}, 7},
        {0x019822, {sprite(0x019894), sprite(0x0198A0)}, 7},
        {BASE, base_sprites(), 19},
        {0x019CFA, cat(base_sprites(), {text(0x019DA4, 0x60), text(0x019DBC, 0x60), text(0x019DDA, 0x60),
                                        sprite(0x019E14)}),
         11 + 19},
        {0x019E28, {sprite(0x019E42), big(0x019E4E)}, 7},
        {0x01A334, cat(base_sprites(), {big(0x01A5C0), big(0x01A5C8), big(0x01A5D0), sprite(0x01A5E8)}), 14 + 19},
        {0x01A36A, cat(base_sprites(), {big(0x01A5D8), big(0x01A5E0)}), 8 + 19},
        {0x01A388, cat(base_sprites(), {big(0x01A598), big(0x01A5A0)}), 8 + 19},
        {0x01A3A6, cat(base_sprites(), {big(0x01A5A8), big(0x01A5B0), big(0x01A5B8)}), 11 + 19},
        {0x01A3D0, cat(base_sprites(), {text(0x01A5F4, 0), text(0x01A61E, 0)}), 7 + 19},
        {0x01A3FE, cat(base_sprites(), {text(0x01A5F4, 0), text(0x01A61E, 0)}), 7 + 19},
        {0x01A42C, cat(base_sprites(), {text(0x01A646, 0), text(0x01A670, 0)}), 7 + 19},
        {0x01A45A, cat(base_sprites(), {text(0x01A69E, 0), text(0x01A6C2, 0), text(0x01A6E4, 0)}), 9 + 19},
        {0x01A498, cat(base_sprites(), {text(0x01A710, 0), text(0x01A73E, 0), text(0x01A764, 0)}), 9 + 19},
        {0x01A4D6, cat(base_sprites(), {text(0x01A78C, 0), text(0x01A7BA, 0)}), 7 + 19},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << w.entry);
        board({w.entry, BASE});
        st::set_w(SHAPE_BASE, 0x60);   // as another routine left it
        hx_result r = run(w.entry);
        EXPECT_EQ(draw_log::log, w.want);
        bool prints = false;
        for (const draw& d : w.want) prints = prints || d.routine == PRINT63;
        if (prints) {
            EXPECT_EQ(st::l(DESC), w.want.back().routine == PRINT63 ? w.want.back().what
                                                                    : w.want[w.want.size() - 2].what);
        }
        EXPECT_EQ(r.insns, w.insns + int64_t(w.want.size()));
    }
}

// The blinking panels over the frame counter's low byte: 0x19AEA's fourth
// sprite follows bit 2, 0x19C74's two sprites bit 3; the strings every frame.
TEST(SlaveSpritePanels, Blinking) {
    const std::vector<draw> strings_aea = {text(0x019B86, 0), text(0x019B9E, 0), text(0x019BCA, 0),
                                           text(0x019BEE, 0), text(0x019C1E, 0)};
    const std::vector<draw> strings_c74 = {text(0x019D3C, 192), text(0x019D60, 0), text(0x019D72, 0),
                                           text(0x019D84, 0), text(0x019D92, 0)};
    for (uint8_t frame : {0x00, 0x04, 0x08, 0x0C, 0xF3, 0xFB}) {
        SCOPED_TRACE(int(frame));
        board({0x019AEA});
        st::set_b(FRAME_LOW, frame);
        hx_result r = run(0x019AEA);
        bool bit2 = frame & 4;
        EXPECT_EQ(draw_log::log, cat(strings_aea, {sprite(0x019C38), sprite(0x019C44), sprite(0x019C50),
                                          sprite(bit2 ? 0x019C68 : 0x019C5C)}));
        EXPECT_EQ(r.insns, (bit2 ? 28 : 26) + 9);

        board({0x019C74});
        st::set_b(FRAME_LOW, frame);
        r = run(0x019C74);
        bool bit3 = frame & 8;
        EXPECT_EQ(draw_log::log, bit3 ? cat(strings_c74, {sprite(0x019DFC), sprite(0x019E08)}) : strings_c74);
        EXPECT_EQ(st::w(SHAPE_BASE), 0);
        EXPECT_EQ(r.insns, bit3 ? 21 + 7 : 15 + 5);
    }
}

// A pair through the real sprite writer: two entries in order, both moved by
// the shake offsets, A1 past the second descriptor; the unblanking entry
// clears 0x106000 and 0x900302 before it.
TEST(SlaveSpritePanels, PairEntriesWithTheShakeOffsets) {
    hx_fresh();
    std::vector<uint16_t> at_pair;
    ASSERT_TRUE(st::program({0x0195C6, 0x0195D8, PUT}));
    hx_watch(qvs_rt, HX_READS, 0x0195F2, 0x0195F4, [&](const hx_access&) {
        at_pair.push_back(st::w(0x106000));
        at_pair.push_back(st::w(0x900302));
    });
    const uint16_t d1[6] = {0x120, 100, 50, 16, 0x8020, 0x0035}, d2[6] = {0x121, 300, 60, 32, 32, 0x013F};
    for (int k = 0; k < 6; k++) {
        hx_rom_w16(BOARD_SLAVE, 0x0195F2 + 2 * k, d1[k]);
        hx_rom_w16(BOARD_SLAVE, 0x0195FE + 2 * k, d2[k]);
    }
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
    st::set_w(0x902702, 5);
    st::set_w(0x902704, uint16_t(-3));
    st::set_w(0x106000, 0xFFFF);
    st::set_w(0x900302, 9);
    run(0x0195C6);
    EXPECT_TRUE(st::list_is(2, {{0x120, 0, 105, 47, 16, 0x8020, 0x0035, 0}, {0x121, 0, 305, 57, 32, 32, 0x013F, 0}}));
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x01960Au);
    ASSERT_EQ(at_pair.size(), 2u);
    EXPECT_EQ(at_pair, (std::vector<uint16_t>{0, 0})) << "cleared before the first sprite";
}

// The descriptor 0x19E42 as three instructions and the base's first as
// five (ORs into D1 here): each runs them all and ends with the trap, naming
// where it fell off.
TEST(SlaveSpritePanels, DescriptorsHeldAsCodeFallOff) {
    struct row {
        uint32_t entry;
        std::vector<uint16_t> words;
        int insns;
        const char* where;
    };
    const row rows[] = {
        {0x019E42, {0x0001, 0x0002, 0x0001, 0x0004, 0x0001, 0x0008}, 3, "0x00019E4E"},
        {0x01A54E, {0x0001, 0x0002, 0x0001, 0x0004, 0x0001, 0x0008, 0x0081, 0x0000, 0x0010, 0x0081, 0x0000, 0x0020},
         5, "0x0001A566"},
    };
    for (const row& w : rows) {
        hx_fresh();
        ASSERT_TRUE(st::program({w.entry}));
        for (size_t k = 0; k < w.words.size(); k++) hx_rom_w16(BOARD_SLAVE, w.entry + 2 * uint32_t(k), w.words[k]);
        qv_set_d(qvs_cpu, 1, 0u);
        hx_opts o;
        o.sp = st::SP;
        hx_result r = hx_run(qvs_rt, w.entry, o);
        EXPECT_FALSE(r.returned);
        EXPECT_EQ(r.fatal, 5);
        EXPECT_EQ(qv_d(qvs_cpu, 1), w.insns == 3 ? 0x0Eu : 0x3Eu);
        std::string trap = qvs_rt.last_trap;
        EXPECT_NE(trap.find("fell off function end"), std::string::npos) << trap;
        EXPECT_NE(trap.find(w.where), std::string::npos) << trap;
    }
}

}  // namespace

}  // namespace sprite_panels_test
