// The front-end 3D elements: the slot draws by cabinet and show-both (and
// draw a entered at its table longs), the choice's low four bits, the
// thirteen table objects, the moving object and the model-193 object.
#include "tests/master/screens/fe_scene_fixture.h"

namespace fe_elements_test {

namespace {

using fes::entry;
using fes::rot;
using mt::set_l;
using mt::set_w;

constexpr uint32_t CHOICE = 0x90200C, OTHER = 0x90010A, BOTH = 0x901EC8;

class FeElements : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(fes::register_all());
        fes::stub_lookup();
        fes::list_start();
        // The choice table: entry i = (model 0x50 + i, y 0x20 + i), sixteen entries.
        for (uint32_t i = 0; i < 16; i++) {
            hx_rom_w16(BOARD_MASTER, 0x005C12 + 4 * i, uint16_t(0x50 + i));
            hx_rom_w16(BOARD_MASTER, 0x005C14 + 4 * i, uint16_t(0x20 + i));
        }
        // The slot jump table as the program holds it.
        hx_rom_l(BOARD_MASTER, 0x005B52, 0x00005B5A);
        hx_rom_l(BOARD_MASTER, 0x005B56, 0x00005BB6);
        set_w(0x10C0A4, 0xFF80);   // slot A x, z
        set_w(0x10C0A6, 0x0300);
        set_w(0x10C0A8, 0x0080);   // slot B x, z
        set_w(0x10C0AA, 0x0310);
        set_w(0x10C080, 0x1100);   // spins
        set_w(0x10C082, 0xEF00);
    }
    static entry slot(bool a, uint16_t choice) {
        uint16_t i = choice & 15;
        return a ? entry{1, uint16_t(0x50 + i), 0, 0xFF80, uint16_t(0x20 + i), 0x0300, rot(0), rot(0x1100), rot(0), 0}
                 : entry{1, uint16_t(0x50 + i), 0, 0x0080, uint16_t(0x20 + i), 0x0310, rot(0), rot(0xEF00), rot(0), 0};
    }
};

TEST_F(FeElements, SlotDrawsByCabinetAndShowBoth) {
    struct k_t {
        uint32_t at;
        uint16_t both;
        std::vector<entry> want;
        int insns;
    };
    const k_t cases[] = {
        {0x005B5A, 0, {slot(true, 0x13)}, 11 + 1 + 21 + 3},
        {0x005B5A, 1, {slot(true, 0x13), slot(false, 2)}, 21 + 2 * (21 + 3)},
        {0x005BB6, 0, {slot(false, 0x13)}, 11 + 1 + 21 + 3},
        {0x005BB6, 0xFFFF, {slot(false, 0x13), slot(true, 2)}, 21 + 2 * (21 + 3)},
        {0x005B52, 1, {slot(true, 0x13), slot(false, 2)}, 2 + 21 + 2 * (21 + 3)},
    };
    for (const k_t& k : cases) {
        SetUp();
        set_w(CHOICE, 0x13);
        set_w(OTHER, 0xFFF2);
        set_w(BOTH, k.both);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = fes::run(k.at);
        hx_expect_kept(qvm_cpu, 0xFE, 0x3A);   // D0, A0, A2, A6 changed
        EXPECT_EQ(fes::list(), k.want) << std::hex << k.at << " " << k.both;
        EXPECT_EQ(r.insns, k.insns) << std::hex << k.at;
        // The slot words written: model and height of each slot drawn.
        std::set<uint32_t> expect;
        for (uint32_t a : fes::written())
            if (a < fes::LIST || a >= fes::LIST + 0x100) expect.insert(a);
        std::set<uint32_t> want{fes::LIST_PTR};
        bool a_drawn = k.at != 0x005BB6 || k.both, b_drawn = k.at == 0x005BB6 || k.both;
        if (a_drawn) want.insert({0x10C0AC, 0x10C0B0});
        if (b_drawn) want.insert({0x10C0AE, 0x10C0B2});
        EXPECT_EQ(expect, want) << std::hex << k.at;
    }
}

TEST_F(FeElements, TableObjectsAppendThirteenModel194Objects) {
    for (uint32_t i = 0; i < 13; i++) {
        hx_rom_w16(BOARD_MASTER, 0x00536A + 4 * i, uint16_t(0x100 + i));
        hx_rom_w16(BOARD_MASTER, 0x00536C + 4 * i, uint16_t(0xFF00 + i));
    }
    hx_rom_w16(BOARD_MASTER, 0x00536A + 52, 0x7777);   // the fourteenth pair is not read
    hx_fill_registers(qvm_cpu);
    hx_result r = fes::run(0x0052EA);
    hx_expect_kept(qvm_cpu, 0x7E, 0x5A);   // D0, D7, A0, A2, A5 changed
    EXPECT_EQ(fes::l(fes::LIST_PTR), fes::LIST + 338);
    std::vector<entry> v = fes::list();
    ASSERT_EQ(v.size(), 13u);
    for (uint16_t i = 0; i < 13; i++)
        EXPECT_EQ(v[i], (entry{1, 194, 0, uint16_t(0x100 + i), uint16_t(0xFF00 + i), 1280, rot(0), rot(0x8000),
                               rot(0xEAAB), 0}))
            << i;
    EXPECT_EQ(r.insns, 2 + 13 * (6 + 20 + 3) + 1);
}

TEST_F(FeElements, MovingObjectAndModel193Object) {
    set_w(0x10C1FC, 0x0042);
    set_l(0x10C1D6, 0xFFF08000);
    set_l(0x10C1DA, 0x00128000);
    fes::run(0x0082BA);
    qv_set_d(qvm_cpu, 1, uint32_t(0x1234FFC0));
    hx_fill_registers(qvm_cpu);
    qv_set_d(qvm_cpu, 1, uint32_t(0x1234FFC0));
    hx_result r = fes::run(0x008312);
    hx_expect_kept(qvm_cpu, 0xFC, 0x7A);   // D0, A0, A2 changed (D1 is the argument)
    const std::vector<entry> want = {
        {1, 0x0042, 0, 0xFFF0, 0x0012, 224, rot(0), rot(0), rot(0), 0},
        {1, 193, 0, 0xFFC0, 0xFFC0, 512, rot(0), rot(0x8000), rot(0xE650), 0},
    };
    EXPECT_EQ(fes::list(), want);
    EXPECT_EQ(r.insns, 20 + 3);
}

}  // namespace

}  // namespace fe_elements_test
