// The members of the behaviour families in object kinds 5, 6 and 7: one
// descriptor each (entry, aiming routine, tables, operands), shared by the
// lifted routines and their tests.
#pragma once

#include "translated/master/objects/behaviour_families.h"

namespace kind57 {

// These are addresses of routines in the ROM, not C++ functions; each descriptor that aims carries
// one as its second field. The veer descriptors have no such field.
constexpr uint32_t aim_cabinet = 0x01cb8e;   // master_angle_to_cabinet_vehicle
constexpr uint32_t aim_lead6 = 0x0207c4;     // master_kind6_lead_bearing
// Kind 6 uses this second routine for its side watch and course drive, and the first one for
// chase, approach and timed drive.
constexpr uint32_t aim_lead6_b = 0x020838;   // master_kind6_lead_bearing_b
constexpr uint32_t aim_lead7 = 0x02196a;     // master_kind7_lead_bearing

// Kind 5 watches the own vehicle (master_cur_dist and the bearing word after
// it); kinds 6 and 7 the target of their kind block (+2, +6).
constexpr uint32_t k5_dist = 0x101c4c, k5_bearing = 0x101c50;
// Distance and bearing lie 4 bytes apart because the distance is a long word and the bearing
// follows it directly.
constexpr uint32_t k6_dist = 0x10cd88, k6_bearing = 0x10cd8c;
constexpr uint32_t k7_dist = 0x10cdb4, k7_bearing = 0x10cdb8;

// The table address comes right after the closing rts: entry 0x01ec66 + 0x48 = 0x01ecae.
constexpr bf_chase_desc k5_chase{0x01ec66, aim_cabinet, 0x01ecae, 4};
constexpr bf_chase_desc k6_chase{0x01fbd0, aim_lead6, 0x01fc18, 4};
constexpr bf_chase_desc k7_chase{0x020e40, aim_lead7, 0x020e88, 4};

// The side value is a signed word, so the minus member's 0xffcc is -52 against 0x0034 = 52 here.
// The flag after it is set for the minus members. The second table starts 0x20 after the first and
// ends where the minus routine begins.
constexpr bf_side_watch_desc k5_side_plus{0x01ecce, aim_cabinet, k5_dist, k5_bearing, 0x0034, false, false, 0x01ed9c, 0x01edbc};
constexpr bf_side_watch_desc k5_side_minus{0x01edcc, aim_cabinet, k5_dist, k5_bearing, 0xffcc, true, false, 0x01ee9a, 0x01eeba};
// The second flag is set only for kind 6's pair, the two members built from the front variant with
// its longer offset list.
constexpr bf_side_watch_desc k6_side_plus{0x01fc38, aim_lead6_b, k6_dist, k6_bearing, 0x0030, false, true, 0x01fd28, 0x01fd48};
constexpr bf_side_watch_desc k6_side_minus{0x01fd58, aim_lead6_b, k6_dist, k6_bearing, 0xffd0, true, true, 0x01fe48, 0x01fe68};
constexpr bf_side_watch_desc k7_side_plus{0x020ea8, aim_lead7, k7_dist, k7_bearing, 0x0038, false, false, 0x020f76, 0x020f96};
constexpr bf_side_watch_desc k7_side_minus{0x020fa6, aim_lead7, k7_dist, k7_bearing, 0xffc8, true, false, 0x021074, 0x021094};

// The fourth field is false exactly in the members whose case lists leave out the instruction at
// 0x04, so the two have to agree. Members with a negative side value carry 12 near the end, those
// with a positive one 8.
constexpr bf_drive_desc k5_timed_a{0x01f008, aim_cabinet, 0x01f098, true, 0xffe0, 0, false, 0, 0, true, 0x1000, 12, 0x000c, 0};
constexpr bf_drive_desc k5_timed_b{0x01f0a8, aim_cabinet, 0x01f138, true, 0x0020, 0, false, 0, 0, false, 0x1000, 8, 0x000c, 0};
constexpr bf_drive_desc k5_timed_c{0x01f248, aim_cabinet, 0x01f2d8, true, 0xffe4, 36, false, 0, 0, true, 0x6800, 12, 0x000c, 0};
constexpr bf_drive_desc k5_timed_d{0x01f2e8, aim_cabinet, 0x01f378, true, 0x001c, 36, false, 0, 0, false, 0x6800, 8, 0x000c, 0};
constexpr bf_drive_desc k7_flank_minus{0x021346, aim_lead7, 0x0213d2, false, 0xffe0, 12, false, 0, 0, true, 0x1000, 12, 0x000c, 0};
constexpr bf_drive_desc k7_flank_plus{0x0213e2, aim_lead7, 0x02146e, false, 0x0020, 12, false, 0, 0, false, 0x1000, 8, 0x000c, 0};

// Unlike the drives, both directions hold the same positive angle word, and the flag before it
// tells them apart.
constexpr bf_veer_desc k5_veer_plus{0x01f148, false, 0x1800, 0, 20, 0x01f1b8};
constexpr bf_veer_desc k5_veer_minus{0x01f1c8, true, 0x1800, 0, 30, 0x01f238};
constexpr bf_veer_desc k6_veer_plus{0x0202ae, false, 0x1400, 32, 20, 0x02031e};
constexpr bf_veer_desc k6_veer_minus{0x02032e, true, 0x1400, 32, 30, 0x02039e};
constexpr bf_veer_desc k7_veer_plus{0x02147e, false, 0x1800, 12, 20, 0x0214ee};
constexpr bf_veer_desc k7_veer_minus{0x0214fe, true, 0x1800, 12, 30, 0x02156e};

constexpr bf_approach_desc k6_approach{0x01ff3a, aim_lead6, 0x01ffde};
constexpr bf_approach_desc k7_approach{0x021166, aim_lead7, 0x02120a};

// The mask 0x001c spans eight four-byte entries, so this table fills 0x20 bytes: 0x0201c6 + 0x20 =
// 0x0201e6, the entry of the plus routine. Kind 7's mask 0x000c spans four, and 0x021622 + 0x10 =
// 0x021632 likewise.
constexpr bf_drive_desc k6_course_minus{0x02011e, aim_lead6_b, 0x0201c6, true, 0xffe8, 12, true, 32, 0x1000, true, 0x1000, 12, 0x001c, 0};
constexpr bf_drive_desc k6_course_plus{0x0201e6, aim_lead6_b, 0x02028e, true, 0x0018, 12, true, 32, 0x1000, false, 0x1000, 8, 0x001c, 0};
constexpr bf_drive_desc k7_course_minus{0x02157e, aim_lead7, 0x021622, false, 0xffe8, 8, true, 40, 0x1400, true, 0x6800, 12, 0x000c, 0};
constexpr bf_drive_desc k7_course_plus{0x021632, aim_lead7, 0x0216d6, false, 0x0018, 8, true, 40, 0x1400, false, 0x6800, 8, 0x000c, 0};

// Only these two fill the last field, the timeout table; it is 0 in the other drives. It follows
// the first table's four entries: 0x020464 + 0x10 = 0x020474.
constexpr bf_drive_desc k6_timed_c{0x0203ae, aim_lead6, 0x020464, true, 0xffe4, 36, false, 0, 0, true, 0x6800, 12, 0x000c, 0x020474};
constexpr bf_drive_desc k6_timed_d{0x020484, aim_lead6, 0x02053a, true, 0x001c, 36, false, 0, 0, false, 0x6800, 8, 0x000c, 0x02054a};

}  // namespace kind57
