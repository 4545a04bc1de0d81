// The scene routines of the play display: each pass's call log against the
// scene's element list (every element a stub), the words written before the
// elements run, the units, and the latches: a shared word changed by the
// master after the copy is seen on the next pass only.
#include "tests/slave/slave_fixture.h"

namespace scenes_test {

namespace {

constexpr uint32_t SCENE_D = 0x012688, SCENE_E = 0x01617A, SCENE_F = 0x019538, SCENE_F2 = 0x0195AC,
                   SCENE_G = 0x019616, SCENE_H = 0x0198AC;
constexpr uint32_t VIEW[] = {0x01C320, 0x01C548, 0x01AAB4, 0x01C8E4, 0x01A806, 0x01A880, 0x01A9C4, 0x01AA3C};

std::vector<uint32_t> with_view(std::initializer_list<uint32_t> head, std::initializer_list<uint32_t> rest) {
    std::vector<uint32_t> v(head);
    v.insert(v.end(), std::begin(VIEW), std::end(VIEW));
    v.insert(v.end(), rest);
    return v;
}

struct scene {
    const char* name;
    uint32_t entry;
    std::vector<uint32_t> calls;   // every call of a pass, in order
    int insns;                     // the scene's own instructions
    // Words after a pass from the sentinel fill: address, width, value (-1: left alone).
    std::vector<std::tuple<uint32_t, int, int64_t>> words;
};

// The words a scene may write, with the sentinel each starts from; the
// shared words it copies hold their own marks.
const std::vector<std::pair<uint32_t, int>> watched = {
    {0x107300, 4}, {0x107304, 4}, {0x106200, 2}, {0x901E8C, 2}, {0x901E8A, 2}, {0x106002, 2}, {0x901C28, 2},
    {0x900302, 2}, {0x106000, 2}, {0x107580, 2}, {0x107602, 2}, {0x10FC2A, 2},
};
void fill() {
    for (auto [a, size] : watched) hx_poke(BOARD_SLAVE, a, size, size == 4 ? 0x5A5A5A5Au : 0x5A5Au);
    st::set_w(0x901C2A, 0x1C2A);
    st::set_w(0x900304, 0x0304);
    st::set_w(0x900216, 0x0216);
    st::set_w(0x900A10, 0x0A10);
}

const std::vector<scene>& scenes() {
    static const std::vector<scene> s = {
        {"d", SCENE_D,
         with_view({}, {0x01BA7A, 0x01ADFE, 0x014F08, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x017128, 0x0181F0,
                        0x01AF82, 0x00F7C2, 0x019150, 0x01395C, 0x015E08, 0x013CCE, 0x01553C, 0x0147A2, 0x014AF6,
                        0x013E7C, 0x015732, 0x015B8E, 0x00E7D0, 0x00E968, 0x00EC34, 0x0140B2, 0x002C62, 0x01C31E}),
         45,
         {{0x107300, 4, 0}, {0x107304, 4, 0}, {0x106200, 2, -1}, {0x901E8C, 2, 2}, {0x901E8A, 2, 2},
          {0x106002, 2, 0}, {0x901C28, 2, 0x1C2A}, {0x900302, 2, 0x0304}, {0x106000, 2, 0}, {0x107580, 2, 0x0216},
          {0x107602, 2, -1}, {0x10FC2A, 2, -1}}},
        {"e", SCENE_E,
         with_view({}, {0x01BA7A, 0x01ADFE, 0x014F08, 0x01B436, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x017128,
                        0x00F7C2, 0x019150, 0x01395C, 0x015E08, 0x013CCE, 0x01553C, 0x016A12, 0x014AF6, 0x013E7C,
                        0x015732, 0x015B8E, 0x00E7D0, 0x00E968, 0x00EC34, 0x016288}),
         43,
         {{0x107300, 4, 0}, {0x107304, 4, 0}, {0x106200, 2, 0}, {0x901E8C, 2, 2}, {0x901E8A, 2, 2},
          {0x106002, 2, 0}, {0x901C28, 2, 0x1C2A}, {0x900302, 2, 0x0304}, {0x106000, 2, 0}, {0x107580, 2, 0x0A10},
          {0x107602, 2, -1}, {0x10FC2A, 2, -1}}},
        {"f", SCENE_F,
         with_view({}, {0x01ADFE, 0x01B436, 0x01B0F6, 0x01B26A, 0x01B62A, 0x015EFC, 0x017680}), 19,
         {{0x107300, 4, -1}, {0x107304, 4, -1}, {0x106200, 2, -1}, {0x901E8C, 2, -1}, {0x901E8A, 2, -1},
          {0x106002, 2, -1}, {0x901C28, 2, -1}, {0x900302, 2, -1}, {0x106000, 2, 0}, {0x107580, 2, 0x0A10},
          {0x107602, 2, 0xFFFF}, {0x10FC2A, 2, -1}}},
        {"f2", SCENE_F2, {0x017680, 0x0195D8}, 5,
         {{0x107300, 4, -1}, {0x107304, 4, -1}, {0x106200, 2, -1}, {0x901E8C, 2, -1}, {0x901E8A, 2, -1},
          {0x106002, 2, -1}, {0x901C28, 2, -1}, {0x900302, 2, -1}, {0x106000, 2, 0}, {0x107580, 2, -1},
          {0x107602, 2, 0}, {0x10FC2A, 2, -1}}},
        {"g", SCENE_G,
         with_view({0x0196BE}, {0x01BA7A, 0x01ADFE, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x017128, 0x0181F0,
                                0x01AF82, 0x019150, 0x01395C, 0x015E08, 0x015732, 0x002C62, 0x01C31E, 0x018E76}),
         28,
         {{0x107300, 4, -1}, {0x107304, 4, -1}, {0x106200, 2, -1}, {0x901E8C, 2, -1}, {0x901E8A, 2, -1},
          {0x106002, 2, -1}, {0x901C28, 2, -1}, {0x900302, 2, -1}, {0x106000, 2, -1}, {0x107580, 2, 0x0216},
          {0x107602, 2, -1}, {0x10FC2A, 2, 0}}},
        {"h", SCENE_H,
         with_view({0x01996E}, {0x01BA7A, 0x01ADFE, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x01B436, 0x017128,
                                0x0181F0, 0x019150, 0x01395C, 0x015E08, 0x015732, 0x002C62, 0x01C31E, 0x0197B2}),
         32,
         {{0x107300, 4, 0}, {0x107304, 4, 0}, {0x106200, 2, -1}, {0x901E8C, 2, -1}, {0x901E8A, 2, -1},
          {0x106002, 2, 0}, {0x901C28, 2, -1}, {0x900302, 2, 0x0304}, {0x106000, 2, 0}, {0x107580, 2, 0x0A10},
          {0x107602, 2, -1}, {0x10FC2A, 2, -1}}},
    };
    return s;
}

hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

// One pass of each scene with every element a stub: the call log is the
// element list, the prologue's words are written before the first element
// runs, and the units are the scene's instructions plus one per stub.
TEST(SlaveScenes, CallLogIsTheElementList) {
    for (const scene& s : scenes()) {
        SCOPED_TRACE(s.name);
        hx_fresh();
        std::vector<std::pair<uint32_t, uint32_t>> at_first;   // the words as the first element sees them
        hx_actions actions;
        actions[s.calls[0]] = [&] {
            for (auto [a, size, want] : s.words) at_first.push_back({a, hx_peek(BOARD_SLAVE, a, size)});
        };
        hx_addrs extra;
        extra.v = s.calls;
        ASSERT_TRUE(st::program({s.entry}, extra, actions));
        fill();
        hx_result r = run(s.entry);
        std::vector<hx_call_want> want;
        for (uint32_t a : s.calls) want.push_back({a});
        EXPECT_TRUE(hx_calls_match(want));
        EXPECT_EQ(r.insns, s.insns + int64_t(s.calls.size()));
        // The first element of G and H is their reset, which runs before the
        // record offset is copied.
        bool reset_first = s.entry == SCENE_G || s.entry == SCENE_H;
        for (size_t i = 0; i < s.words.size(); i++) {
            auto [a, size, want_v] = s.words[i];
            uint32_t sentinel = size == 4 ? 0x5A5A5A5Au : 0x5A5Au;
            uint32_t expect = want_v < 0 ? sentinel : uint32_t(want_v);
            EXPECT_EQ(hx_peek(BOARD_SLAVE, a, size), expect) << std::hex << a;
            if (!(reset_first && a == 0x107580) && !(s.entry == SCENE_F && a == 0x107602)) {
                EXPECT_EQ(at_first[i].second, expect) << "before the first element: " << std::hex << a;
            }
        }
    }
}

// The latches of the play screen's scene: a change of 0x901C2A, 0x900304 or
// 0x900216 made during a pass (after the copies) shows on the next pass.
TEST(SlaveScenes, LatchChangedAfterTheCopyShowsNextPass) {
    hx_fresh();
    bool changed = false;
    hx_addrs extra;
    extra.v = scenes()[0].calls;
    ASSERT_TRUE(st::program({SCENE_D}, extra, {{0x01C31E, [&] {
                                                if (changed) return;
                                                changed = true;
                                                st::set_w(0x901C2A, 0x0002);
                                                st::set_w(0x900304, 0x0007);
                                                st::set_w(0x900216, 0x0300);
                                            }}}));
    fill();
    run(SCENE_D);
    EXPECT_EQ(st::w(0x901C28), 0x1C2A);
    EXPECT_EQ(st::w(0x900302), 0x0304);
    EXPECT_EQ(st::w(0x107580), 0x0216);
    run(SCENE_D);
    EXPECT_EQ(st::w(0x901C28), 0x0002);
    EXPECT_EQ(st::w(0x900302), 0x0007);
    EXPECT_EQ(st::w(0x107580), 0x0300);
}

// The scene G's second entry
// (0x1961E, where the mode-resetting entry goes on) leaves 0x10FC2A alone.
TEST(SlaveScenes, SceneGSecondEntryKeepsTheConditionWord) {
    hx_fresh();
    hx_addrs extra;
    extra.v = scenes()[4].calls;
    ASSERT_TRUE(st::program({SCENE_G}, extra));
    fill();
    st::set_w(0x10FC2A, 0xFFFF);
    hx_result r = hx_run_returning(qvs_rt, 0x01961E, st::SP);
    EXPECT_EQ(st::w(0x10FC2A), 0xFFFF);
    EXPECT_EQ(hx_calls.size(), 25u);
    EXPECT_EQ(hx_calls[0].addr, 0x0196BEu);
    EXPECT_EQ(r.insns, 27 + 25);
}

}  // namespace

}  // namespace scenes_test
