// The play display scenes: the eight prologue stores before any element, the
// elements and the event dispatcher in each scene's order, the marker reset
// first in the second scene; with the real dispatchers and every event mask
// 0 the whole sequence still runs.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace play_scenes_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t SCENE_A = 0x00BC4A, SCENE_B = 0x00BEE2, SCENE_C = 0x00C952;
constexpr uint32_t EVENTS_A = 0x00AECA, EVENTS_B = 0x00BF8A, EVENTS_C = 0x00C9F6, MODE_RESET = 0x00BE20;

const std::vector<uint32_t> views = {0x01C320, 0x01C548, 0x01AAB4, 0x01C8E4, 0x01A806,
                                     0x01A922, 0x01A9C4, 0x01AA3C, 0x01BA7A, 0x01ADFE};
const std::vector<uint32_t> markers = {0x01B436, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x017128};
const std::vector<uint32_t> heads_up = {0x00F7C2, 0x019150, 0x01395C, 0x015E08, 0x013CCE, 0x013E7C, 0x01553C,
                                        0x016A12, 0x014AF6, 0x015732, 0x015B8E, 0x016288, 0x00E7D0, 0x00EC34};
constexpr uint32_t GROUND_OBJECTS = 0x014F08;

struct scene {
    uint32_t entry, events;
    bool reset, hud;
};
constexpr scene scenes[] = {
    {SCENE_A, EVENTS_A, false, true}, {SCENE_B, EVENTS_B, true, false}, {SCENE_C, EVENTS_C, false, false}};

std::vector<uint32_t> calls_of(const scene& s) {
    std::vector<uint32_t> v;
    if (s.reset) v.push_back(MODE_RESET);
    v.insert(v.end(), views.begin(), views.end());
    if (s.hud) v.push_back(GROUND_OBJECTS);
    v.insert(v.end(), markers.begin(), markers.end());
    if (s.hud) v.insert(v.end(), heads_up.begin(), heads_up.end());
    v.push_back(s.events);
    return v;
}
hx_addrs all_elements() {
    hx_addrs a;
    for (const auto* list : {&views, &markers, &heads_up}) a.v.insert(a.v.end(), list->begin(), list->end());
    a.v.push_back(GROUND_OBJECTS);
    return a;
}

// The eight words as the first element sees them.
std::vector<uint32_t> seen_by_first;
std::vector<uint32_t> prologue_words() {
    return {l(0x107300), l(0x107304), w(0x106000), w(0x901E8C), w(0x901E8A), w(0x106002), w(0x901C28), w(0x900302)};
}
void stale_words() {
    set_l(0x107300, 0xFFFFFFFF);
    set_l(0x107304, 0x12345678);
    set_w(0x106000, 0xFFFF);
    set_w(0x901E8C, 3);
    set_w(0x901E8A, 4);
    set_w(0x106002, 2);
    set_w(0x901C28, 0x1111);
    set_w(0x900302, 0x2222);
    set_w(0x901C2A, 5);
    set_w(0x900304, 0x0C);
}

// clr.l $107300 ... move.w $900304,$900302, then a jsr per element: the
// stores in their order, all made before the first element; every element
// (and the event dispatcher) called once in the scene's order; one unit per
// instruction and per stub.
TEST(SlavePlayScenes, PrologueStoresThenElementsInOrder) {
    for (const scene& s : scenes) {
        SCOPED_TRACE(testing::Message() << std::hex << s.entry);
        hx_addrs extra = all_elements();
        extra.v.insert(extra.v.end(), {EVENTS_A, EVENTS_B, EVENTS_C, MODE_RESET});
        program({s.entry}, extra, {{views[0], [] { seen_by_first = prologue_words(); }}});
        stale_words();
        hx_result r = run(s.entry);
        EXPECT_EQ(seen_by_first, (std::vector<uint32_t>{0, 0, 0, 2, 2, 0, 5, 0x0C}));
        std::vector<hx_call_want> want;
        for (uint32_t a : calls_of(s)) want.push_back({a});
        EXPECT_TRUE(hx_calls_match(want));
        // the stores: every write but the stack's, in order
        std::vector<std::pair<uint32_t, uint32_t>> stores;
        for (const hx_write_rec& rec : hx_writes) {
            if (rec.addr < SP - 64 || rec.addr >= SP) stores.push_back({rec.addr, rec.value});
        }
        EXPECT_EQ(stores, (std::vector<std::pair<uint32_t, uint32_t>>{{0x107300, 0},
                                                                      {0x107304, 0},
                                                                      {0x106000, 0},
                                                                      {0x901E8C, 2},
                                                                      {0x901E8A, 2},
                                                                      {0x106002, 0},
                                                                      {0x901C28, 5},
                                                                      {0x900302, 0x0C}}));
        int64_t insns = s.hud ? 41 : s.reset ? 27 : 26;
        EXPECT_EQ(r.insns, insns + int64_t(want.size()));
    }
}

// The real event dispatchers and marker reset with every mask 0: each scene
// still calls every element and returns; the first scene leaves the flash
// words 0x106102/0x106104 cleared; the second clears a marker countdown the
// master left before its marker elements run.
TEST(SlavePlayScenes, AllMasksZeroStillRunEveryElement) {
    for (const scene& s : scenes) {
        SCOPED_TRACE(testing::Message() << std::hex << s.entry);
        std::vector<uint16_t> countdown_seen;
        program({s.entry, EVENTS_A, EVENTS_B, EVENTS_C, MODE_RESET}, all_elements(),
                {{markers[1], [&countdown_seen] { countdown_seen.push_back(w(0x900E16)); }}});
        set_l(0x902890, 0);
        set_l(0x902894, 0);
        set_l(0x902898, 0);
        set_w(0x106102, 0xFFFF);
        set_w(0x106104, 0xFFFF);
        set_w(0x900E16, 9);
        run(s.entry);
        std::vector<hx_call_want> want;
        for (uint32_t a : calls_of(s)) {
            if (a != s.events && a != MODE_RESET) want.push_back({a});
        }
        EXPECT_TRUE(hx_calls_match(want));
        EXPECT_EQ(countdown_seen, std::vector<uint16_t>{uint16_t(s.reset ? 0 : 9)});
        if (s.hud) {
            EXPECT_EQ(w(0x106102), 0);
            EXPECT_EQ(w(0x106104), 0);
        }
    }
}

}  // namespace

}  // namespace play_scenes_test
