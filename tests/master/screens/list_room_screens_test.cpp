// The display list's bounds for the writers of the front end, the developer
// pages, the service frame and the list's closing routine: a frame of more
// entries than its bank holds keeps every write inside the bank, with the end
// word right after the last entry that fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/harness.h"
#include "tests/master/display/room_kit.h"

extern const qv_fn_desc master_fe_carousel_fns[];
extern const uint32_t master_fe_carousel_fns_n;
extern const qv_fn_desc master_fe_elements_fns[];
extern const uint32_t master_fe_elements_fns_n;
extern const qv_fn_desc master_fe_dispatch_fns[];
extern const uint32_t master_fe_dispatch_fns_n;
extern const qv_fn_desc master_fe_scene_records_fns[];
extern const uint32_t master_fe_scene_records_fns_n;
extern const qv_fn_desc master_fe_s16_parts_fns[];
extern const uint32_t master_fe_s16_parts_fns_n;
extern const qv_fn_desc master_devtest_objects_fns[];
extern const uint32_t master_devtest_objects_fns_n;
extern const qv_fn_desc master_devtest_pages_fns[];
extern const uint32_t master_devtest_pages_fns_n;
extern const qv_fn_desc master_devtest_routines_fns[];
extern const uint32_t master_devtest_routines_fns_n;
extern const qv_fn_desc master_main_fns[];
extern const uint32_t master_main_fns_n;
extern const qv_fn_desc master_list_close_fns[];
extern const uint32_t master_list_close_fns_n;

namespace list_room_screens_test {

namespace {

constexpr uint32_t SP = 0x10F000, LIST_PTR = 0x100824;
constexpr uint32_t LOOKUP_LONG = 0x02A220, ATAN2 = 0x02A0B4, FIXED_FRAMES = 0x0094C0;
constexpr uint32_t MOVE_TABLE = 0x003C2E, MOVE_HANDLER = 0x0F0000, RECORD = 0x10C300;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

// A fresh board with the writers registered and their callees stubbed.
void board() {
    hx_fresh();
    master_list_room::reset();
    EXPECT_TRUE(hx_register(qvm_rt, master_fe_carousel_fns, master_fe_carousel_fns_n));
    EXPECT_TRUE(hx_register(qvm_rt, master_fe_elements_fns, master_fe_elements_fns_n));
    EXPECT_TRUE(hx_register(qvm_rt, master_fe_dispatch_fns, master_fe_dispatch_fns_n));
    EXPECT_TRUE(hx_register(qvm_rt, master_fe_scene_records_fns, master_fe_scene_records_fns_n));
    EXPECT_TRUE(hx_register(qvm_rt, master_fe_s16_parts_fns, master_fe_s16_parts_fns_n));
    EXPECT_TRUE(hx_register(qvm_rt, master_devtest_objects_fns, master_devtest_objects_fns_n));
    EXPECT_TRUE(hx_register(qvm_rt, master_devtest_pages_fns, master_devtest_pages_fns_n));
    EXPECT_TRUE(hx_register(qvm_rt, master_devtest_routines_fns, master_devtest_routines_fns_n));
    EXPECT_TRUE(hx_register(qvm_rt, master_main_fns, master_main_fns_n));
    EXPECT_TRUE(hx_register(qvm_rt, master_list_close_fns, master_list_close_fns_n));
    // The lookup's long shows the angle; every bearing is straight ahead.
    hx_stub(qvm_rt, LOOKUP_LONG, [] { qv_set_d(qvm_cpu, 0, 0xA5000000u | qv_d<uint16_t>(qvm_cpu, 0)); });
    hx_stub(qvm_rt, ATAN2, [] { qv_set_d(qvm_cpu, 0, 0u); });
    hx_stub(qvm_rt, FIXED_FRAMES);
    hx_stub(qvm_rt, MOVE_HANDLER);
    hx_rom_l(BOARD_MASTER, MOVE_TABLE, MOVE_HANDLER);
    // Six carousel records and a scene record with distinct words.
    for (uint32_t i = 0; i < 6 * 16; ++i) set_w(0x10C0B8 + 2 * i, uint16_t(0x0100 + i));
    for (uint32_t i = 0; i < 16; ++i) set_w(RECORD + 2 * i, uint16_t(0x0200 + i));
}

class ListRoom : public ::testing::Test {
protected:
    void SetUp() override { board(); }
    void TearDown() override { master_list_room::reset(); }
};

// The frame: each routine `times` times in a row.
room_kit::frame writer(const char* name, uint32_t entry, int times, uint32_t bytes, int entries_per_call = 1) {
    return {name, [] { board(); },
            [entry, times] {
                for (int i = 0; i < times; ++i) {
                    qv_set_a(qvm_cpu, 6, RECORD);
                    hx_run_returning(qvm_rt, entry, SP);
                }
            },
            std::vector<uint32_t>(size_t(times * entries_per_call), bytes)};
}

TEST_F(ListRoom, FrontEndAndPageWritersStopAtAFullBank) {
    const room_kit::frame frames[] = {
        writer("master_dsp_list_service_frame", 0x0016FC, 2, 22),
        writer("master_dsp_list_fixed_c", 0x0050B2, 2, 22),
        writer("master_list_fixed_record", 0x005CE6, 2, 22),
        writer("master_devtest_box_record", 0x0034C2, 2, 22),
        writer("master_devtest_quad_grid", 0x003B30, 1, 22, 512),
        writer("master_devtest7_object", 0x003512, 2, 26),
        writer("master_test_objects_six", 0x00393C, 1, 26, 6),
        writer("master_test_object_spin a", 0x0032E6, 2, 26),
        writer("master_test_object_spin b", 0x003368, 2, 26),
        writer("master_devtest_object_move", 0x003B96, 2, 26),
        writer("master_fe_table_object_put", 0x005312, 2, 26),
        writer("master_fe_slot_a_put", 0x005C2A, 2, 26),
        writer("master_fe_moving_object_put", 0x0082BA, 2, 26),
        writer("master_fe_model193_put", 0x008312, 2, 26),
        writer("master_scene_record_out", 0x008F96, 2, 26),
        writer("master_list_fixed_set", 0x009234, 2, 26),
        writer("master_list_fixed_objects", 0x0079A6, 1, 26, 2),
        writer("master_carousel_draw_a", 0x006CF6, 1, 26, 12),
        writer("master_carousel_draw_b", 0x007142, 1, 26, 12),
        writer("master_carousel_draw_c", 0x007DE2, 1, 26, 12),
    };
    for (const room_kit::frame& f : frames) room_kit::check(f);
}

// The closing routine's full form appends a record's last three words at A2:
// only with room for them and the end word; a record refused at A2 goes on
// at the end word there.
TEST_F(ListRoom, TheClosingRoutineAppendsItsThreeWordsOnlyWithRoom) {
    struct row {
        uint32_t a2;
        bool refuse_first;   // the record's first words were refused at A2
        uint32_t end;        // where the end word goes
    };
    for (uint32_t limit : room_kit::LIMITS) {
        const row rows[] = {
            {limit - 8, false, limit - 2},
            {limit - 6, false, limit - 6},
            {limit - 40, true, limit - 40},
            {limit - 40, false, limit - 34},
        };
        for (uint32_t entry : {0x00BBB4u, 0x00C1A6u, 0x00C46Cu}) {
            for (const row& r : rows) {
                board();
                if (r.refuse_first) {
                    EXPECT_FALSE(master_list_room::fits(r.a2, 40));
                }
                std::vector<uint32_t> stray;
                int id = hx_watch(qvm_rt, HX_WRITES, room_kit::BANK0, limit + 0x400, [&](const hx_access& a) {
                    if (a.addr < r.a2 || a.addr >= r.end + 2) stray.push_back(a.addr);
                });
                qv_set_a(qvm_cpu, 2, r.a2);
                hx_run_returning(qvm_rt, entry, SP);
                hx_unwatch(id);
                EXPECT_EQ(hx_peek(BOARD_MASTER, LIST_PTR, 4), r.end) << std::hex << entry << " " << r.a2;
                EXPECT_EQ(w(r.end), 0xFFFF);
                EXPECT_TRUE(stray.empty()) << std::hex << stray.front();
            }
        }
    }
}

}  // namespace

}  // namespace list_room_screens_test
