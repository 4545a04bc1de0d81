// Every descriptor list of the translated master program. Each translated
// source file exports `const qv_fn_desc <name>_fns[]` and
// `const uint32_t <name>_fns_n`; add one line per file below.
#include "cpu68k/qv.h"

// One line per translated source file, e.g. "    X(master_example) \\".
#define QVM_LISTS(X) \
    X(master_readers) \
    X(master_main_record) \
    X(master_substate) \
    X(master_test_cursor) \
    X(master_data_stretches) \
    X(master_main) \
    X(master_frame_irq) \
    X(master_attract_frame) \
    X(master_irq_setup) \
    X(master_test_entry) \
    X(master_devtest_pages) \
    X(master_devtest_routines) \
    X(master_error_monitor) \
    X(master_nvram_settings) \
    X(master_nvram_tallies) \
    X(master_dsp_startup) \
    X(master_dsp_control) \
    X(master_dsp_boot) \
    X(master_sound) \
    X(master_input_step) \
    X(master_random) \
    X(master_mailbox) \
    X(master_scans) \
    X(master_items) \
    X(master_play_update) \
    X(master_play_update2) \
    X(master_test_pages) \
    X(master_test_page_lines) \
    X(master_test_steppers) \
    X(master_test_cursor_b) \
    X(master_devtest_objects) \
    X(master_test_pages_b) \
    X(master_fe_s16_parts) \
    X(master_play_end) \
    X(master_stage_setup) \
    X(master_play_ab) \
    X(master_play_c) \
    X(master_fe_helpers) \
    X(master_fe_dispatch) \
    X(master_fe_choice) \
    X(master_fe_model) \
    X(master_fe_start_end) \
    X(master_fe_countdown_choice) \
    X(master_fe_link) \
    X(master_fe_scene_records) \
    X(master_fe_elements) \
    X(master_fe_carousel) \
    X(master_fe_screens_first) \
    X(master_fe_screens_second) \
    X(master_fe_play_setup) \
    X(master_fe_screens_sub8) \
    X(master_camera_steps) \
    X(master_record_views) \
    X(master_game_setup) \
    X(master_play_f) \
    X(master_outcome) \
    X(master_play_leaves) \
    X(master_view_pullback) \
    X(master_state_sounds) \
    X(master_arena_params) \
    X(master_fixed_lists) \
    X(master_timers) \
    X(master_intro_lists) \
    X(master_view_vehicle) \
    X(master_view_camera) \
    X(master_list_close) \
    X(master_obj_marks) \
    X(master_first_object) \
    X(master_obj_dwell) \
    X(master_obj_bearing) \
    X(master_list_fillers) \
    X(master_play_d) \
    X(master_bout_end) \
    X(master_closing) \
    X(master_arena_map) \
    X(master_vehicle_footprint) \
    X(master_vehicle_velocity) \
    X(master_vehicle_controls) \
    X(master_kind_copies) \
    X(master_kind_data) \
    X(master_kind8_limit_steer) \
    X(master_zone_tests) \
    X(master_item_seek) \
    X(master_vehicle_motion) \
    X(master_arena_walls) \
    X(master_arena_list) \
    X(master_grid_probes) \
    X(master_orbit_states) \
    X(master_intro_states) \
    X(master_record_starts) \
    X(master_shot_evasion) \
    X(master_waypoint_cands) \
    X(master_list_add) \
    X(master_view_path) \
    X(master_obj_behaviours) \
    X(master_obj_steering) \
    X(master_obj_stage_setup) \
    X(master_like_states) \
    X(master_replay_rec) \
    X(master_game_end) \
    X(master_state_entries) \
    X(master_flag_setters) \
    X(master_state_data_rows) \
    X(master_replay_play) \
    X(master_camera_orbits) \
    X(master_results) \
    X(master_play_e) \
    X(master_arena_routines) \
    X(master_attract_screens) \
    X(master_scene_fixed) \
    X(master_startup_steps) \
    X(master_demo_d_stream) \
    X(master_demo_d_setup) \
    X(master_demo_d_events) \
    X(master_demo_d_pickups) \
    X(master_demo_d_lists) \
    X(master_atan_sine) \
    X(master_box_sides) \
    X(master_target_search) \
    X(master_rebounds) \
    X(master_route_follow) \
    X(master_group_step) \
    X(master_own_locks) \
    X(master_grid_look) \
    X(master_kind_steps) \
    X(master_lead_bearing) \
    X(master_contact_geometry) \
    X(master_obj_pursue) \
    X(master_obj_route) \
    X(master_kind_chase) \
    X(master_kind_side_watch) \
    X(master_kind_drives) \
    X(master_kind1_halt) \
    X(master_kind_veer) \
    X(master_kind_approach) \
    X(master_kind_body) \
    X(master_kind_managers) \
    X(master_kind_roots) \
    X(master_kind8_behaviours) \
    X(master_vehicle_update) \
    X(master_hits) \
    X(master_hit_events) \
    X(master_own_shot) \
    X(master_ground_fit) \
    X(master_shot_sweep) \
    X(master_event_effects) \
    /* end of the list */

#define QV_DECLARE_LIST(name)              \
    extern const qv_fn_desc name##_fns[];  \
    extern const uint32_t name##_fns_n;
// Expands to two extern declarations per listed name, so master_main yields master_main_fns[] and
// master_main_fns_n. The macro supplies its own semicolons, hence none here. The arrays are
// declared without a bound, so sizeof cannot measure them in this file and each list has to bring
// its own count. The defining file must write extern on both definitions, because a
// namespace-scope const is otherwise local to its file and the link fails. A listed name that no
// file defines also fails at link time, whereas a file left off the list builds without complaint
// and its descriptors simply never enter the manifest.
QVM_LISTS(QV_DECLARE_LIST)

#define QV_LIST_ENTRY(name) {name##_fns, name##_fns_n},
const qv_desc_list qvm_manifest[] = {QVM_LISTS(QV_LIST_ENTRY){nullptr, 0}};
// The number of real lists, without the closing {nullptr, 0} entry: three names would give four
// elements and a count of 3, and an empty list would give 0 because the closing entry keeps the
// array non-empty. A reader can therefore loop to this count or stop at the null pointer. This
// count is a compile-time constant, but the array above is not: it copies the _fns_n values, which
// are unknown while this file compiles, so it is filled during start-up. Static initialisers in
// other files must not walk it, since they could still find it all zero and take its first entry
// for the end.
const uint32_t qvm_manifest_n = sizeof qvm_manifest / sizeof qvm_manifest[0] - 1;
