// The three plain sprite copies: the descriptor's words as they stand, A1
// past the descriptor, the registers and flags they leave.
#include "tests/slave/print_fixture.h"

namespace sprite_copies_test {

namespace {

using namespace print_t;

// Entry addresses of the three routines. Each test loops over them with one set of expectations,
// so all three must behave alike.
const uint32_t copies[] = {0x00BA7A, 0x00C754, 0x00D9D0};
constexpr uint32_t DESC = 0x120000;   // descriptors in work RAM

void descriptors(std::initializer_list<uint16_t> words) {
    uint32_t a = DESC;
    for (uint16_t v : words) {
        set_w(a, v);
        a += 2;
    }
}

TEST_F(SlavePrint, SpriteCopiesAppendTheDescriptorAsItStands) {
    for (uint32_t e : copies) {
        SCOPED_TRACE(e);
        fresh();
        // flip bits kept, shake offsets ignored, junk after the descriptor not copied
        descriptors({1107, 0x8010, 0xFFF8, 0x8020, 0x8030, 0x0F3F, 0xAAAA, 0xBBBB});
        // Offsets of 12 and -12: a copy that added them would no longer match the descriptor's own
        // words.
        set_w(SHAKE_X, 12);
        set_w(SHAKE_Y, 0xFFF4);
        list_at(9);
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 1, DESC);
        hx_writes.clear();
        hx_result r = run(e);
        expect_appended(9, {ent(1107, 0x8010, 0xFFF8, 0x8020, 0x8030, 0x0F3F)});
        EXPECT_EQ(written(), plus(list_writes(9, 1), {ENTRY_PTR, LINK_PTR}));
        // Six words of two bytes are consumed, so A1 stops on the junk word 0xAAAA.
        EXPECT_EQ(qv_a(qvs_cpu, 1), DESC + 12);
        // The link went into word 9 of LINKS, and A0 ends one word past it.
        EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 2u * 10);
        // Bit n of a mask stands for register n: D0-D7 and A2-A6 must survive, while A0 and A1 are
        // checked above.
        hx_expect_kept(qvs_cpu, 0xFF, 0x7C);
        EXPECT_EQ(r.insns, 15);
    }
}

TEST_F(SlavePrint, SpriteCopiesTwiceTakeTheNextDescriptor) {
    for (uint32_t e : copies) {
        SCOPED_TRACE(e);
        fresh();
        descriptors({10, 1, 2, 16, 16, 63, 11, 3, 4, 32, 32, 47});
        list_at(0);
        qv_set_a(qvs_cpu, 1, DESC);
        run(e);
        // A1 is not reloaded: the second run starts where the first left it, 12 bytes on.
        run(e);
        expect_appended(0, {ent(10, 1, 2, 16, 16, 63), ent(11, 3, 4, 32, 32, 47)});
        EXPECT_EQ(qv_a(qvs_cpu, 1), DESC + 24);
    }
}

TEST_F(SlavePrint, SpriteCopiesLeaveTheFlagsOfTheCountIncrement) {
    // 0x7FFF + 1 = 0x8000 sets N and V; 0xFFFF + 1 wraps to 0 and sets X, Z and C.
    struct {
        uint16_t count;
        uint8_t x, n, z, v, c;
    } const cases[] = {
        {0, 0, 0, 0, 0, 0}, {0x7FFF, 0, 1, 0, 1, 0}, {0xFFFF, 1, 0, 1, 0, 1},
    };
    for (uint32_t e : copies) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::to_string(e) + " " + std::to_string(k.count));
            fresh();
            descriptors({1, 2, 3, 4, 5, 6});
            list_at(0);
            // Set after list_at(0), so the count changes while the link pointer still stands at
            // the first link word.
            set_w(COUNT, k.count);
            qv_set_a(qvs_cpu, 1, DESC);
            run(e);
            EXPECT_EQ(w(COUNT), uint16_t(k.count + 1));
            // The link takes the count from before the increment, e.g. 0xFFFF while COUNT becomes
            // 0.
            EXPECT_EQ(w(LINKS), k.count);
            EXPECT_EQ(qvs_cpu.r[QV_X], k.x);
            EXPECT_EQ(qvs_cpu.r[QV_N], k.n);
            EXPECT_EQ(qvs_cpu.r[QV_Z], k.z);
            EXPECT_EQ(qvs_cpu.r[QV_V], k.v);
            EXPECT_EQ(qvs_cpu.r[QV_C], k.c);
        }
    }
}

}  // namespace

}  // namespace sprite_copies_test
