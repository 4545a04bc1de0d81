// Lifted functions over ROM data among the object kinds' routines: the
// parameter tables that the behaviour routines load with lea, the behaviour
// tables of kinds 2 and 8 (which run on into the kind's current-distance
// copy), the word tables of master_dist_scaled_a and master_dist_scaled_b,
// and three words inside the damage tables of master_hits_process. No
// routine runs them; a computed jump that lands on one executes whatever the
// user's ROM holds there, with the data-stretch rules of the executor
// (cpu68k/exec68k.h).
#include <iterator>

#include "cpu68k/exec68k.h"

namespace {

constexpr x68_end FALLS = X68_FALLS_OFF, RUNS = X68_RUNS_ON;

// entry, first, last, instructions, end, the address after the last instruction
constexpr x68_stretch rows[] = {
    x68_row(0x01862a, 0x01862a, 0x01862e, 2, FALLS, 0x018632),
    x68_row(0x018d04, 0x018d04, 0x018d08, 2, FALLS, 0x018d0c),
    x68_row(0x018d8a, 0x018d8a, 0x018d8e, 2, FALLS, 0x018d92),
    x68_row(0x018e42, 0x018e42, 0x018e4a, 3, FALLS, 0x018e4e),
    x68_row(0x018efa, 0x018efa, 0x018f02, 3, FALLS, 0x018f06),
    x68_row(0x01917e, 0x01917e, 0x0191c0, 30, FALLS, 0x0191c2),
    x68_row(0x0193f6, 0x0193f6, 0x019426, 13, RUNS, 0x01942a),
    x68_row(0x0195da, 0x0195da, 0x019602, 11, FALLS, 0x019606),
    x68_row(0x019782, 0x019782, 0x019786, 2, FALLS, 0x01978a),
    x68_row(0x019c8c, 0x019c8c, 0x019c90, 2, FALLS, 0x019c94),
    x68_row(0x019d0c, 0x019d0c, 0x019d10, 2, FALLS, 0x019d14),
    x68_row(0x019dac, 0x019dac, 0x019dac, 1, FALLS, 0x019db0),
    x68_row(0x019e4c, 0x019e4c, 0x019e4c, 1, FALLS, 0x019e50),
    x68_row(0x01a0ec, 0x01a0ec, 0x01a102, 10, FALLS, 0x01a104),
    x68_row(0x01a688, 0x01a688, 0x01a68c, 2, FALLS, 0x01a690),
    x68_row(0x01ab92, 0x01ab92, 0x01ab96, 2, FALLS, 0x01ab9a),
    x68_row(0x01ac12, 0x01ac12, 0x01ac16, 2, FALLS, 0x01ac1a),
    x68_row(0x01acd4, 0x01acd4, 0x01acd4, 1, FALLS, 0x01acd8),
    x68_row(0x01ad96, 0x01ad96, 0x01ad96, 1, FALLS, 0x01ad9a),
    x68_row(0x01b01a, 0x01b01a, 0x01b05c, 30, FALLS, 0x01b05e),
    x68_row(0x01b42a, 0x01b42a, 0x01b456, 12, FALLS, 0x01b45a),
    x68_row(0x01b5fe, 0x01b5fe, 0x01b602, 2, FALLS, 0x01b606),
    x68_row(0x01b70c, 0x01b70c, 0x01b728, 8, FALLS, 0x01b72c),
    x68_row(0x01b80a, 0x01b80a, 0x01b826, 8, FALLS, 0x01b82a),
    x68_row(0x01bc90, 0x01bc90, 0x01bc94, 2, FALLS, 0x01bc98),
    x68_row(0x01bd10, 0x01bd10, 0x01bd14, 2, FALLS, 0x01bd18),
    x68_row(0x01bdd0, 0x01bdd0, 0x01bdd0, 1, FALLS, 0x01bdd4),
    x68_row(0x01be92, 0x01be92, 0x01be92, 1, FALLS, 0x01be96),
    x68_row(0x01ea26, 0x01ea26, 0x01eaae, 33, FALLS, 0x01eab2),
    x68_row(0x01ecae, 0x01ecae, 0x01ecb2, 2, FALLS, 0x01ecb6),
    x68_row(0x01f1b8, 0x01f1b8, 0x01f1bc, 2, FALLS, 0x01f1c0),
    x68_row(0x01f238, 0x01f238, 0x01f23c, 2, FALLS, 0x01f240),
    x68_row(0x01f2d8, 0x01f2d8, 0x01f2d8, 1, FALLS, 0x01f2dc),
    x68_row(0x01f378, 0x01f378, 0x01f378, 1, FALLS, 0x01f37c),
    x68_row(0x01f618, 0x01f618, 0x01f62e, 10, FALLS, 0x01f630),
    x68_row(0x01fc18, 0x01fc18, 0x01fc1c, 2, FALLS, 0x01fc20),
    x68_row(0x01ffde, 0x01ffde, 0x01ffe2, 2, FALLS, 0x01ffe6),
    x68_row(0x020092, 0x020092, 0x020096, 2, FALLS, 0x02009a),
    x68_row(0x02031e, 0x02031e, 0x020326, 3, FALLS, 0x02032a),
    x68_row(0x02039e, 0x02039e, 0x0203a6, 3, FALLS, 0x0203aa),
    x68_row(0x020464, 0x020464, 0x02046c, 3, FALLS, 0x020470),
    x68_row(0x02053a, 0x02053a, 0x020542, 3, FALLS, 0x020546),
    x68_row(0x020e88, 0x020e88, 0x020e94, 4, FALLS, 0x020e98),
    x68_row(0x02120a, 0x02120a, 0x02120e, 2, FALLS, 0x021212),
    x68_row(0x0214ee, 0x0214ee, 0x0214f2, 2, FALLS, 0x0214f6),
    x68_row(0x02156e, 0x02156e, 0x021572, 2, FALLS, 0x021576),
    x68_row(0x021622, 0x021622, 0x021622, 1, FALLS, 0x021626),
    x68_row(0x0216d6, 0x0216d6, 0x0216d6, 1, FALLS, 0x0216da),
    x68_row(0x0219ec, 0x0219ec, 0x0219f8, 7, FALLS, 0x0219fc),
    x68_row(0x021cda, 0x021cda, 0x021d1a, 17, RUNS, 0x021d1e),
    x68_row(0x022058, 0x022058, 0x02205c, 2, FALLS, 0x022060),
    x68_row(0x022586, 0x022586, 0x02258a, 2, FALLS, 0x02258e),
    x68_row(0x022606, 0x022606, 0x02260a, 2, FALLS, 0x02260e),
    x68_row(0x0226ba, 0x0226ba, 0x0226ba, 1, FALLS, 0x0226be),
    x68_row(0x02276e, 0x02276e, 0x02276e, 1, FALLS, 0x022772),
    // the word table of master_dist_scaled_b: its last word decodes as rts
    x68_row(0x022874, 0x022874, 0x022884, 8, FALLS, 0x022886),
    // single words of the damage tables that decode as RTM
    x68_row(0x024e84, 0x024e84, 0x024e84, 1, FALLS, 0x024e86),
    x68_row(0x025154, 0x025154, 0x025154, 1, FALLS, 0x025156),
    x68_row(0x025364, 0x025364, 0x025364, 1, FALLS, 0x025366),
};

// Labels matched to rows by index alone, so a row inserted in the middle needs its name inserted
// at the same place. Index 6, for example, pairs master_kind2_behaviour_table with the stretch at
// 0x0193f6, and index 55 pairs master_dist_scale_table_b with the one at 0x022874. Names repeat
// within a kind, so a name does not identify a stretch; its entry address does.
constexpr const char* names[] = {
    "master_kind1_data",
    "master_kind1_data",
    "master_kind1_data",
    "master_kind1_data",
    "master_kind1_data",
    "master_kind1_data",
    "master_kind2_behaviour_table",
    "master_kind2_data",
    "master_kind2_data",
    "master_kind2_data",
    "master_kind2_data",
    "master_kind2_data",
    "master_kind2_data",
    "master_kind2_data",
    "master_kind3_data",
    "master_kind3_data",
    "master_kind3_data",
    "master_kind3_data",
    "master_kind3_data",
    "master_kind3_data",
    "master_kind4_data",
    "master_kind4_data",
    "master_kind4_data",
    "master_kind4_data",
    "master_kind4_data",
    "master_kind4_data",
    "master_kind4_data",
    "master_kind4_data",
    "master_kind5_data",
    "master_kind5_data",
    "master_kind5_data",
    "master_kind5_data",
    "master_kind5_data",
    "master_kind5_data",
    "master_kind5_data",
    "master_kind6_data",
    "master_kind6_data",
    "master_kind6_data",
    "master_kind6_data",
    "master_kind6_data",
    "master_kind6_data",
    "master_kind6_data",
    "master_kind7_data",
    "master_kind7_data",
    "master_kind7_data",
    "master_kind7_data",
    "master_kind7_data",
    "master_kind7_data",
    "master_dist_scale_table_a",
    "master_kind8_behaviour_table",
    "master_kind8_data",
    "master_kind8_data",
    "master_kind8_data",
    "master_kind8_data",
    "master_kind8_data",
    "master_dist_scale_table_b",
    "master_damage_tables",
    "master_damage_tables",
    "master_damage_tables",
};
// Compares lengths only: a missing or extra name stops the build, but two names in swapped places
// compile and label the wrong stretches. Check the order by hand after an edit.
static_assert(std::size(rows) == std::size(names));

// The index is a template parameter because it is passed on as a template argument below, which
// must be a compile-time constant; a loop variable could not take its place.
template <size_t I>
constexpr qv_fn_desc row() {
    return x68_stretch_desc<&qvm_rt, rows, I>(names[I]);
}

}  // namespace

// Each index from 0 to 58 stands here once, in the order of rows, which runs by rising address. A
// new stretch at the end needs three edits: its x68_row, its name and row<59>(). The extern is
// needed because a const object at namespace scope is otherwise private to its own source file.
extern const qv_fn_desc master_kind_data_fns[] = {
    row<0>(), row<1>(), row<2>(), row<3>(), row<4>(), row<5>(), row<6>(),
    row<7>(), row<8>(), row<9>(), row<10>(), row<11>(), row<12>(), row<13>(),
    row<14>(), row<15>(), row<16>(), row<17>(), row<18>(), row<19>(), row<20>(),
    row<21>(), row<22>(), row<23>(), row<24>(), row<25>(), row<26>(), row<27>(),
    row<28>(), row<29>(), row<30>(), row<31>(), row<32>(), row<33>(), row<34>(),
    row<35>(), row<36>(), row<37>(), row<38>(), row<39>(), row<40>(), row<41>(),
    row<42>(), row<43>(), row<44>(), row<45>(), row<46>(), row<47>(), row<48>(),
    row<49>(), row<50>(), row<51>(), row<52>(), row<53>(), row<54>(), row<55>(),
    row<56>(), row<57>(), row<58>(),
};
// Exported beside the array because a declaration without a bound does not tell other source files
// its length. It follows the list by itself, now 59.
extern const uint32_t master_kind_data_fns_n = std::size(master_kind_data_fns);
// Catches a stretch added above without its row<I>() call. Only the count is compared, so an index
// written twice in place of another would still give 59.
static_assert(std::size(rows) == std::size(master_kind_data_fns));
