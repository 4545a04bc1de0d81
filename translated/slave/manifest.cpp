// Every descriptor list of the translated slave program. Each translated
// source file exports `const qv_fn_desc <name>_fns[]` and
// `const uint32_t <name>_fns_n`; add one line per file below.
#include "cpu68k/qv.h"

// One line per translated source file, e.g. "    X(slave_example) \\".
#define QVS_LISTS(X) \
    X(slave_fe_phases) \
    X(slave_fe_groups) \
    X(slave_fe_setup) \
    X(slave_fe_slides) \
    X(slave_fe_options) \
    X(slave_fe_data) \
    X(slave_fe_carousel) \
    X(slave_fe_records) \
    X(slave_fe_panels) \
    X(slave_fe_choices) \
    X(slave_fe_big_text) \
    X(slave_fe_credit) \
    X(slave_fe_two_panels) \
    X(slave_fe_timed) \
    X(slave_fixed_sprites) \
    X(slave_caption_panels) \
    X(slave_anchored_panels) \
    X(slave_event_panels) \
    X(slave_printer) \
    X(slave_random) \
    X(slave_sprite_copies) \
    X(slave_caption_parts) \
    X(slave_devtest_sound_palette) \
    X(slave_devtest_viewers) \
    X(slave_devtest_shared) \
    X(slave_main_loop) \
    X(slave_commands) \
    X(slave_sprite_list) \
    X(slave_controls) \
    X(slave_test_loop) \
    X(slave_palettes) \
    X(slave_shapes) \
    X(slave_video) \
    X(slave_palette_upload) \
    X(slave_palette_shade) \
    X(slave_list_writers) \
    X(slave_fade_colours) \
    X(slave_whiteout) \
    X(slave_bursts) \
    X(slave_vblank) \
    X(slave_link_driver) \
    X(slave_link_frame) \
    X(slave_exceptions) \
    X(slave_event_dispatch) \
    X(slave_fe_start) \
    X(slave_mode_resets) \
    X(slave_screen_steps) \
    X(slave_screen_setups) \
    X(slave_screen_phases) \
    X(slave_caption_groups) \
    X(slave_fade_screens) \
    X(slave_typed_pages) \
    X(slave_result_steps) \
    X(slave_result_panels) \
    X(slave_result_icons) \
    X(slave_result_text) \
    X(slave_result_pairs) \
    X(slave_play_state) \
    X(slave_countdown_signs) \
    X(slave_event_states) \
    X(slave_icon_row) \
    X(slave_icon_parts) \
    X(slave_timed_messages) \
    X(slave_pickup_icons) \
    X(slave_scope) \
    X(slave_radar_plot) \
    X(slave_direction_marks) \
    X(slave_target_marks) \
    X(slave_ground_objects) \
    X(slave_bearing_marker) \
    X(slave_particles) \
    X(slave_sight_parts) \
    X(slave_map_dots) \
    X(slave_matrices) \
    X(slave_view_points) \
    X(slave_perspective) \
    X(slave_digit_split) \
    X(slave_display_services) \
    X(slave_table_calls) \
    X(slave_panel_screens) \
    X(slave_scenes) \
    X(slave_sprite_panels) \
    X(slave_timeline) \
    X(slave_two_page_screen) \
    X(slave_result_digits) \
    X(slave_hud_modes) \
    X(slave_marker_families) \
    X(slave_slider) \
    X(slave_time_gauge) \
    X(slave_play_scenes) \
    X(slave_effect_groups) \
    X(slave_play_effects) \
    X(slave_summary_table) \
    X(slave_summary_scores) \
    X(slave_ranking) \
    X(slave_stage_screens) \
    X(slave_angles) \
    X(slave_radar_turns) \
    X(slave_hit_marker) \
    X(slave_scene_i) \
    X(slave_horizon) \
    X(slave_test_pages) \
    X(slave_countdown_markers) \
    X(slave_marker_lists) \
    X(slave_marker_p_parts) \
    X(slave_radar_points) \
    X(slave_marker_fa0) \
    X(slave_test_lines) \
    X(slave_test_digits) \
    X(slave_test_inputs) \
    X(slave_test_settings) \
    X(slave_test_totals_dumps) \
    X(slave_test_fixed_check) \
    /* end of the list */

#define QV_DECLARE_LIST(name)              \
    extern const qv_fn_desc name##_fns[];  \
    extern const uint32_t name##_fns_n;
// Each name in QVS_LISTS becomes two declarations here: slave_marker_families gives
// slave_marker_families_fns[] and slave_marker_families_fns_n. The array has no bound at this
// point, so sizeof cannot measure it and its length has to come from the _n constant beside it.
// The defining files write extern on their const definitions because a namespace-scope const is
// otherwise local to its file, and these references would then fail to link. A listed name with no
// definition also fails at link time, but a source file left off the list builds without complaint
// and its functions are simply absent from the manifest.
QVS_LISTS(QV_DECLARE_LIST)

#define QV_LIST_ENTRY(name) {name##_fns, name##_fns_n},
const qv_desc_list qvs_manifest[] = {QVS_LISTS(QV_LIST_ENTRY){nullptr, 0}};
// The count is of lists, not of functions, and the minus 1 leaves out the closing {nullptr, 0}
// entry: two names would make three elements and a count of 2. That entry also keeps the array
// from being empty if the list has no names. Entries keep the order of QVS_LISTS, and the count
// follows the list by itself when a line is added or removed. A name listed twice still compiles,
// since repeating an extern declaration is legal, and its list then appears and is counted twice.
const uint32_t qvs_manifest_n = sizeof qvs_manifest / sizeof qvs_manifest[0] - 1;
