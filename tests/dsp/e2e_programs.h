// Synthetic DSP ROM image and upload tables for end-to-end runs: a small
// internal ROM (vectors, start-up, self-test, program load, slave boot over
// the transfer, warm-start marker) and two small uploaded programs (master:
// frame handler, watchdog, device test, display-list walk, direct quads and
// the transfer chain; slave: frame block, objects, output records) that speak
// the board's protocol. The images satisfy the translator's real ranges, case
// counts, anchors and ROM checksum: every address of a range that the
// programs leave free gets a filler instruction (a NOP, or a branch where the
// range's two-word count asks for one). No gtest here: the benchmark uses it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dsp/bx7dsp.h"
#include "dsp/bx7dsp_programs.h"
#include "dsp/c25.h"
#include "dsp/idc.h"
#include "board/board.h"
#include "tests/dsp/c25asm.h"
#include "translated/dsp/c25_prog.h"

namespace e2e {

using namespace c25asm;

// Shared-RAM words of the protocol (master DSP data addresses).
enum : uint16_t {
    STATUS_TEST = 0x8002,    // self-test failures (status page)
    BOOT_STATE = 0x8080,
    POINT_HIGH = 0x8085,
    POINT_LOW = 0x8086,
    BOOT_MODE = 0x8082,
    UPLOAD_FLAG = 0x8087,
    BOOT_COMMAND = 0x8089,
    PROGRAM_LENGTH = 0x808A,
    SLAVE_LENGTH = 0x808B,
    IMAGE_PAGE = 0x808C,
    REBOOT_WORD = 0x8094,
    CTRL_WORD = 0x8100,
    BUSY_WORD = 0x8101,
    BANK_WORD = 0x8103,
    ABORTS = 0x8110,         // the synthetic abort path counts here
    MASTER_IMAGE = 0x9000,
    SLAVE_IMAGE = 0xD000,
    BANK0 = 0xE000,
    BANK1 = 0xC000,
};
// The slave's boot path in the internal ROM: the entries of its routines,
// its two IDLEs, and the data words (page 4) that it keeps.
enum : uint16_t {
    ROM_CHECKSUM = 0x02E7,      // internal ROM sum, 0 when good
    EXT_CHECKSUM = 0x0303,      // external ROM sum, 0 when good
    EXT_CHECKSUM_END = 0x0319,
    SLAVE_BOOT = 0x0432,        // the start-up's branch for the slave
    UPLOAD_IDLE = 0x046C,       // the IDLE after a FIFO upload
    IMAGE_COPY = 0x046D,        // start code 1: the image's copy
    IMAGE_IDLE = 0x0482,        // the IDLE after the copy
    FIFO_DRAIN = 0x0483,
    FIFO_WAIT_WORD = 0x048B,
    FIFO_READ_BLOCK = 0x0492,
    LCG_NEXT = 0x04B1,          // x = 5x + 1
    SLAVE_SELF_TEST = 0x04B8,
    FAIL_RAM = 0x04EB,          // failure loops, never left
    FAIL_ROM = 0x04F5,
    FAIL_EXT_ROM = 0x04FF,
    FAIL_TIMEOUT = 0x050D,
    DELAY_UNIT = 0x051F,
    SLAVE_ROM_END = 0x0525,     // past the delay unit's RET
};
enum : uint16_t {
    START_CODE = 0x0206,
    BOOT_LENGTH = 0x0207,       // words still to come, or the image's page
    WARM_STARTS = 0x020A,
    HEADER_WORD7 = 0x020B,
    HEADER_WORD5 = 0x020C,
};
// Display-list entry types of the synthetic walk.
enum : uint16_t { LIST_OBJECT = 0x0000, LIST_SPIN = 0x0003, LIST_QUAD = 0x0100, LIST_END = 0xFFFF };
// Program words of the master upload that are data.
enum : uint16_t { FRAME_BLOCK = 0x8118, WATCHDOG_TABLE = 0x8144 };

// An assembled stretch with labels and forward references.
struct seg {
    uint16_t org;
    std::vector<uint16_t> w;
    std::vector<uint8_t> len;       // per word: 1 or 2 at an instruction start, 0 else
    std::map<std::string, uint16_t> lab;
    std::vector<std::pair<size_t, std::string>> fix;
    explicit seg(uint16_t o) : org(o) {}
    uint16_t here() const { return uint16_t(org + w.size()); }
    seg& operator<<(const ins& i)
    {
        w.push_back(i.w[0]);
        len.push_back(uint8_t(i.len));
        if (i.len == 2) {
            w.push_back(i.w[1]);
            len.push_back(0);
        }
        return *this;
    }
    void L(const char* name) { lab[name] = here(); }
    // A two-word branch or call to a label of this stretch.
    void J(ins i, const char* name)
    {
        *this << i;
        fix.push_back({w.size() - 1, name});
    }
    void pad_to(uint16_t a)
    {
        while (here() < a) *this << NOP();
    }
    void resolve()
    {
        for (auto& f : fix) w[f.first] = lab.at(f.second);
    }
    // The address a label must have, or the stretch's end: a stretch that
    // misses one is reported by build().
    std::string misplaced;
    void at(const char* name, uint16_t a)
    {
        if (lab.at(name) != a && misplaced.empty()) misplaced = std::string(name) + " misplaced";
    }
    // A label here, which must be address a (a routine's entry).
    void entry(const char* name, uint16_t a)
    {
        L(name);
        at(name, a);
    }
    // A call that must stand at address site.
    void call_at(uint16_t site, uint16_t target)
    {
        if (here() != site && misplaced.empty()) {
            char t[32];
            std::snprintf(t, sizeof t, "the call at %04X misplaced", unsigned(site));
            misplaced = t;
        }
        *this << CALL(target);
    }
    void at_end(uint16_t end)
    {
        if (here() != end && misplaced.empty()) misplaced = "a stretch ends off its end";
    }
};

// Program memory of one program being built: placed words and their
// instruction starts (data words have no start).
struct space {
    std::vector<uint16_t> word = std::vector<uint16_t>(0x10000, 0);
    std::vector<int8_t> kind = std::vector<int8_t>(0x10000, 0);   // 0 free, 1/2 insn start, -1 placed
    int clash = -1;   // first address where two placements disagree
    std::string misplaced;   // first stretch off its listed addresses
    void put(seg& s)
    {
        s.resolve();
        if (misplaced.empty() && !s.misplaced.empty()) {
            char t[16];
            std::snprintf(t, sizeof t, " (%04X)", unsigned(s.org));
            misplaced = s.misplaced + t;
        }
        for (size_t i = 0; i < s.w.size(); i++) {
            uint32_t a = s.org + uint32_t(i);
            int8_t k = s.len[i] ? int8_t(s.len[i]) : int8_t(-1);
            if (kind[a] != 0 && (word[a] != s.w[i] || kind[a] != k) && clash < 0) clash = int(a);
            word[a] = s.w[i];
            kind[a] = k;
        }
    }
    // The fixed words the translator's checks expect (those given in full).
    void anchors(int progs_bit, bool rom_part)
    {
        const c25_anchor* t = nullptr;
        int n = c25prog_anchors(&t);
        for (int i = 0; i < n; i++) {
            if (!(t[i].progs & progs_bit) || t[i].w0 == 0 || (t[i].addr < 0x8000) != rom_part) continue;
            c25_insn in;
            c25_decode(t[i].w0, t[i].w1, &in);
            seg a(t[i].addr);
            a << (in.len == 2 ? two(t[i].w0, t[i].w1) : one(t[i].w0));
            put(a);
        }
    }
    void data(uint16_t a, std::initializer_list<uint16_t> v)
    {
        for (uint16_t x : v) {
            word[a] = x;
            kind[a++] = -1;
        }
    }
    // Fills the free addresses of a range so that it has exactly the
    // range's case and two-word counts. False when the placed code makes
    // that impossible.
    bool fill(const c25_range& r)
    {
        int cases = 0, two = 0;
        for (uint32_t a = r.first; a <= r.last; a++)
            if (kind[a] > 0) {
                cases++;
                two += kind[a] == 2;
            }
        int two_left = int(r.two_word) - two;
        if (two_left < 0) return false;
        for (uint32_t a = r.first; a <= r.last;) {
            if (kind[a] != 0) {
                a++;
                continue;
            }
            if (two_left > 0 && a < r.last && kind[a + 1] == 0) {
                word[a] = 0xFF80;   // B to itself: never executed
                word[a + 1] = uint16_t(a);
                kind[a] = 2;
                kind[a + 1] = -1;
                two_left--;
                cases++;
                a += 2;
            } else {
                word[a] = 0x5500;   // NOP
                kind[a] = 1;
                cases++;
                a++;
            }
        }
        return two_left == 0 && cases == int(r.cases);
    }
};

// The images of one build.
struct images {
    std::vector<uint8_t> p41;          // "p41.bin": 4,096 big-endian words
    std::vector<uint16_t> data;        // data ROM from 68000 0x800000 (upload tables)
    std::vector<uint16_t> master;      // master upload (program 0x8000 up)
    std::vector<uint16_t> slave;       // slave upload
    std::vector<uint8_t> point;        // point ROM image (32-bit big-endian entries)
    std::vector<uint16_t> rom;         // the ROM words
    std::string why;                   // first build failure, empty when fine
    int image_page = -1;               // the slave boots from this page's image (-1: FIFO upload)
};

// Point ROM: entry 0 reads back in the self-test; model 1 has one group of
// 12 words (four vertices x, y, z) and one group of 2 words (skipped).
constexpr int16_t MODEL_VERTS[12] = {-50, -40, 100, 50, -40, 100, 50, 40, 100, -50, 40, 100};
constexpr uint32_t POINT_WORD0 = 0xABCDEF;

// ---- internal ROM ------------------------------------------------------------

// copy_steps: the master's steps per word when it builds a chunk (3 and up);
// image_boot: the slave's header asks for an image boot.
inline void rom_code(space& sp, int copy_steps, bool image_boot)
{
    seg v(0x0000);
    v << B(0x0020) << B(0x8002) << B(0x8004) << B(0x8006);
    sp.put(v);
    // Warm-start marker source: data words without a case.
    sp.data(0x0008, {0x4B01, 0x4B02, 0x4B03, 0x4B04, 0x4B05, 0x4B06, 0x4B07, 0x4B08, 0x4B09, 0x4B0A, 0x4B0B, 0x4B0C,
                     0x4B0D, 0x4B0E, 0x4B0F, 0x4B10});
    seg s(0x0018);
    s << B(0x8008) << B(0x800A) << B(0x800C) << B(0x800E);
    // Start-up, both DSPs.
    s << DINT() << LDPK(0) << LALK(0x0C00) << SACL(dir(0x60)) << LST(dir(0x60))   // ARP 0, OVM 1, INTM 0, DP 0
      << LALK(0x05B0) << SACL(dir(0x60)) << LST1(dir(0x60))                        // SXM 1, PM 0
      << LACK(7) << SACL(dir(4)) << ZAC() << SACL(dir(5)) << CNFD()                 // IMR = 7
      << LDPK(4) << ZAC() << SACL(dir(0)) << LACK(1) << SACL(dir(1))                // 0x200 = 0, 0x201 = 1
      << IN(dir(2), 15) << LAC(dir(2)) << ANDK(1) << BNZ(SLAVE_BOOT);                   // the slave's path
    // Master: quad buffer closed, board identity from ports 11 and 10.
    s << OUT(dir(0), 8) << OUT(dir(1), 10) << OUT(dir(0), 11) << OUT(dir(1), 11);
    s << IN(dir(2), 11) << LAC(dir(2)) << ANDK(1) << SFL() << SACL(dir(0x0B)) << IN(dir(2), 10) << LAC(dir(2))
      << ANDK(1) << ADD(dir(0x0B)) << SACL(dir(0x0B));
    s.J(CALL(0), "markchk");
    // Command 1 with the marker intact: warm start.
    s << LDPK(0x101) << LAC(dir(0x09)) << SUBK(1);
    s.J(BNZ(0), "cold");
    s << LDPK(4) << LAC(dir(0x03));
    s.J(BNZ(0), "cold");
    s << LDPK(0x101) << LACK(1) << SACL(dir(0x00)) << ZAC() << SACL(dir(0x09));
    s.J(B(0), "start");
    s.L("cold");
    s.J(CALL(0), "selftest");
    s << LDPK(0x101) << LACK(2) << SACL(dir(0x00)) << ZAC() << SACL(dir(0x09));
    s.L("wup");
    s << LAC(dir(0x07));
    s.J(BZ(0), "wup");
    // Program load: PROGRAM_LENGTH words from data 0x9000 to program 0x8000.
    s << LAC(dir(0x0A)) << SUBK(1) << SACL(dir(0x0D)) << LAR(0, dir(0x0D)) << LRLK(1, 0x9000) << LALK(0x8000)
      << LARP(1);
    s.L("cp");
    s << TBLW(ind(M_INC, 0)) << ADDK(1);
    s.J(BANZ(0, ind(M_DEC, 1)), "cp");
    // Slave boot header as one direct transfer: [6][start code][T][0][0][board identity][0],
    // start code 2 and T the slave's length (FIFO upload), or start code 1
    // and T the image page word (image boot); the port-1 wait, then the delay
    // (in which the slave tests itself and drains the FIFO) and the port-8 wait.
    s << LDPK(4) << LAC(dir(0x0B)) << LDPK(0x108) << SACL(dir(5)) << LACK(6) << SACL(dir(0))
      << LACK(image_boot ? 1 : 2) << SACL(dir(1)) << ZAC() << SACL(dir(3)) << SACL(dir(4)) << SACL(dir(6))
      << LDPK(0x101) << LAC(dir(image_boot ? 0x0C : 0x0B)) << LDPK(0x108) << SACL(dir(2)) << LALK(0xFFFF)
      << SACL(dir(7));
    s.J(CALL(0), "xfer");
    s.J(CALL(0), "hdelay");
    // The slave image in chunks of at most 255 words: [n][n words][0xFFFF].
    s << LDPK(0x101) << LAC(dir(0x0B)) << SACL(dir(0x0D)) << LRLK(2, 0xD000);
    s.L("ch");
    s << LDPK(0x101) << LAC(dir(0x0D));
    s.J(BZ(0), "chdone");
    s << SUBK(255);
    s.J(BLZ(0), "small");
    s << LACK(255);
    s.J(B(0), "have");
    s.L("small");
    s << LAC(dir(0x0D));
    s.L("have");
    s << LDPK(0x108) << SACL(dir(0)) << LDPK(0x101) << SACL(dir(0x0E)) << LAC(dir(0x0D)) << SUB(dir(0x0E))
      << SACL(dir(0x0D)) << LAC(dir(0x0E)) << SUBK(1) << SACL(dir(0x0F)) << LAR(0, dir(0x0F))
      << LRLK(3, 0x8401) << LARP(2);
    s.L("cw");
    s << LAC(ind(M_INC, 3)) << SACL(ind(M_INC, 0));
    // The word's further steps: NOPs, or past three of them a count-down of
    // AR4 (LARK, LARP, BANZ to itself k + 1 times, LARP), which keeps the
    // ROM's free words for the fillers whatever the cost.
    int extra = copy_steps - 3;
    if (extra >= 4) {
        s << LARK(4, extra - 4) << LARP(4);
        s.L("cd");
        s.J(BANZ(0, ind(M_DEC, 4)), "cd");
        s << LARP(0);
        extra = 0;
    }
    for (; extra > 0; extra--) s << NOP();
    s.J(BANZ(0, ind(M_DEC, 2)), "cw");
    s << LARP(3) << LALK(0xFFFF) << SACL(IND);
    s.J(CALL(0), "xfer");
    s.J(CALL(0), "w8");
    s.J(B(0), "ch");
    s.L("chdone");
    s << LDPK(0x101) << ZAC() << SACL(dir(0x07));
    // Warm-start marker: ROM 0x0008-0x0017 to program 0xBFF0-0xBFFF.
    s << LDPK(4) << LARK(2, 15) << LARP(2) << LALK(0x0008) << SACL(dir(0x07)) << LALK(0xBFF0) << SACL(dir(0x08));
    s.L("mw");
    s << LAC(dir(0x07)) << TBLR(dir(0x05)) << ADDK(1) << SACL(dir(0x07)) << LAC(dir(0x08)) << TBLW(dir(0x05))
      << ADDK(1) << SACL(dir(0x08));
    s.J(BANZ(0), "mw");
    s.L("start");
    s << LDPK(0x101) << LACK(3) << SACL(dir(0x00)) << LDPK(4) << ZAC() << SACL(dir(0x0A)) << OUT(dir(1), 8)
      << B(0x8000);
    // Transfer of the block at 0x8400 and the port-1 wait; the port-8 wait,
    // after the header behind a delay of 262,140 rounds. Both waits answer
    // at their first poll on this board, so nothing waits between chunks.
    s.L("xfer");
    s << LDPK(4) << LAC(dir(0x0B), 4) << SACL(dir(2)) << OUT(dir(2), 4) << LALK(0x0400) << SACL(dir(2))
      << OUT(dir(2), 2) << NOP() << NOP() << IN(dir(2), 2);
    s.L("w1");
    s << IN(dir(2), 1) << LAC(dir(2)) << ANDK(0x8000);
    s.J(BZ(0), "w1");
    s << RET();
    s.L("hdelay");
    s << LALK(0xFFFF, 2) << ANDK(0xFFFF, 2);   // -4 AND 0x3FFFC
    s.L("dl");
    s << SUBK(1);
    s.J(BNZ(0), "dl");
    s.L("w8");
    s << IN(dir(2), 8) << LAC(dir(2)) << ANDK(1);
    s.J(BZ(0), "w8");
    s << RET();
    // Marker check: 0x203 = 0 intact, 1 not.
    s.L("markchk");
    s << LDPK(4) << LARK(2, 15) << LARP(2) << LALK(0x0008) << SACL(dir(0x07)) << LALK(0xBFF0) << SACL(dir(0x08))
      << LACK(1) << SACL(dir(0x03));
    s.L("mc");
    s << LAC(dir(0x07)) << TBLR(dir(0x05)) << ADDK(1) << SACL(dir(0x07)) << LAC(dir(0x08)) << TBLR(dir(0x06))
      << ADDK(1) << SACL(dir(0x08)) << LAC(dir(0x05)) << SUB(dir(0x06));
    s.J(BNZ(0), "mcx");
    s.J(BANZ(0), "mc");
    s << ZAC() << SACL(dir(0x03));
    s.L("mcx");
    s << RET();
    // Self-test of the memories and ports; failures to the status page.
    s.L("selftest");
    s << LDPK(4) << ZAC() << SACL(dir(0x04));
    s << LALK(0x0097) << SACL(dir(0x05)) << LALK(0x8000) << TBLW(dir(0x05)) << TBLR(dir(0x06));   // program RAM
    s.J(CALL(0), "cmp");
    s << LALK(0xC01E) << SACL(dir(0x05)) << LALK(0xBFFF) << TBLW(dir(0x05)) << TBLR(dir(0x06));   // its last word
    s.J(CALL(0), "cmp");
    s << ZAC() << SACL(dir(0x05)) << LACK(1) << SACL(dir(0x06)) << LALK(0x1000) << TBLR(dir(0x06));   // reads 0
    s.J(CALL(0), "cmp");
    s << LRLK(4, 0x8100) << LARP(4) << LALK(0x0097) << SACL(dir(0x05)) << SACL(IND) << LAC(IND) << SACL(dir(0x06));
    s.J(CALL(0), "cmp");
    s << LDPK(0) << ZAC() << SACL(dir(0)) << LDPK(4);
    // Point ROM word 0 through ports 3, 0 and 1; port 1 then has bit 15 again.
    s << OUT(dir(0), 3) << OUT(dir(0), 3) << LDPK(0x101) << IN(dir(0x06), 0) << IN(dir(0x05), 1) << LDPK(4)
      << IN(dir(0x06), 1) << LAC(dir(0x06)) << ANDK(0x8000) << SACL(dir(0x06)) << LALK(0x8000) << SACL(dir(0x05));
    s.J(CALL(0), "cmp");
    s << LAC(dir(0x04)) << LRLK(4, STATUS_TEST) << LARP(4) << SACL(IND) << RET();
    s.L("cmp");
    s << LAC(dir(0x05)) << SUB(dir(0x06));
    s.J(BZ(0), "cq");
    s << LAC(dir(0x04)) << ADDK(1) << SACL(dir(0x04));
    s.L("cq");
    s << RET();
    sp.put(s);

    // The slave's ROM routines from here on stand at the entries named above
    // and take the steps of the slave's boot path; each entry is pinned, and
    // so is each call whose address is known, so that a routine a word long
    // or short, or a filler between two, fails the build. Their instruction
    // words are known only for the SBLK 0xB082 at 0x02FE and the flag
    // instructions of the failure loops (0xCE0C, 0xCE0D): every other form is
    // chosen, to fit those addresses and the range's two-word count (hence an
    // ADLK, two LALKs and an LRLK where a short form would do).
    //
    // ROM checksums (shared with the master's start-up, which this image's
    // master does not run). Internal ROM: the words 0x0000-0x0FAF summed, the
    // reference word 0x02FF (the operand of the SBLK at 0x02FE) taken out,
    // then the reference subtracted: 0 for a good ROM; 0x0202 keeps the sum
    // without the reference.
    seg ck(ROM_CHECKSUM);
    ck.entry("rom_checksum", ROM_CHECKSUM);
    ck << ZAC() << SACL(dir(0x03)) << SACL(dir(0x02)) << LALK(0x02FF) << TBLR(dir(0x05))   // address, sum, w
       << LRLK(1, 0x0FAF) << LARP(1);
    ck.L("rom_loop");
    ck << LAC(dir(0x03)) << TBLR(dir(0x04)) << ADDK(1) << SACL(dir(0x03)) << LAC(dir(0x02)) << ADD(dir(0x04))
       << SACL(dir(0x02));
    ck.J(BANZ(0), "rom_loop");
    ck << LAC(dir(0x02)) << SUB(dir(0x05)) << ANDK(0xFFFF) << SACL(dir(0x02));
    ck.L("ref");
    ck << SBLK(0xB082) << ANDK(0xFFFF) << RET();
    ck.at("ref", 0x02FE);
    // External program ROM: the words 0x1000-0x7FFE summed (into 0x0202),
    // less the word at 0x7FFF, both sign-extended: 0 when they agree.
    ck.entry("ext_checksum", EXT_CHECKSUM);
    ck << LALK(0x1000) << SACL(dir(0x03)) << ZAC() << SACL(dir(0x02)) << LRLK(1, 0x6FFE) << LARP(1);
    ck.L("ext_loop");
    ck << LAC(dir(0x03)) << TBLR(dir(0x04)) << ADDK(1) << SACL(dir(0x03)) << LAC(dir(0x02)) << ADD(dir(0x04))
       << SACL(dir(0x02));
    ck.J(BANZ(0), "ext_loop");
    ck << LAC(dir(0x03)) << TBLR(dir(0x05)) << LAC(dir(0x02)) << SUB(dir(0x05)) << RET();
    ck.at_end(EXT_CHECKSUM_END);
    sp.put(ck);

    // The slave's boot path: head words; a warm start on a start code of 0;
    // else the rest of the header read as it stands, the self-test, the
    // drain, and either the program in blocks (FIFO upload) or the copy of
    // an image from another page (start code 1); IDLE. Data page 4
    // throughout: 0x0203 load address, 0x0204 block count or destination.
    seg b(SLAVE_BOOT);
    b.entry("boot", SLAVE_BOOT);
    b << OUT(dir(0x00), 3);   // busy
    b.call_at(0x0433, FIFO_WAIT_WORD);   // word 1
    b.call_at(0x0435, FIFO_WAIT_WORD);   // the start code
    b.J(BNZ(0), "full");
    b << OUT(dir(0x01), 3) << LAC(dir(WARM_STARTS)) << ADDK(1) << SACL(dir(WARM_STARTS)) << B(0x8000);   // warm start
    b.L("full");
    b << SACL(dir(START_CODE));
    b.L("p2");
    b << IN(dir(0x02), 2) << LAC(dir(0x02)) << SBLK(0x8004);   // on while port 2 reads 0x8000-0x8003
    b.J(BLZ(0), "p2");
    b << IN(dir(BOOT_LENGTH), 0) << IN(dir(HEADER_WORD5), 0) << IN(dir(HEADER_WORD5), 0) << IN(dir(HEADER_WORD7), 0)
      << IN(dir(HEADER_WORD7), 0);
    b.call_at(0x044B, SLAVE_SELF_TEST);
    b.call_at(0x044D, FIFO_DRAIN);
    b << RXF() << ZAC() << SACL(dir(WARM_STARTS));
    b << LAC(dir(START_CODE)) << SUBK(1);
    b.J(BZ(0), "image");
    b << OUT(dir(0x01), 3) << LALK(0x8000) << SACL(dir(0x03)) << LARP(0);   // the block read leaves ARP 0 too
    b.L("block");
    b.call_at(0x045B, FIFO_READ_BLOCK);
    b << LAC(dir(0x03)) << LRLK(0, 0x0300) << RPT(dir(0x04)) << TBLW(IND_INC);
    b << LAC(dir(0x04)) << ADDK(1) << SACL(dir(0x05)) << ADD(dir(0x03)) << SACL(dir(0x03))   // address + n
      << LAC(dir(BOOT_LENGTH)) << SUB(dir(0x05)) << SACL(dir(BOOT_LENGTH));                 // remainder - n
    b.J(BNZ(0), "block");
    b.entry("idle_upload", UPLOAD_IDLE);
    b << IDLE();
    b.entry("image", IMAGE_COPY);
    b << LALK(0x8000) << SACL(dir(0x04)) << LAC(dir(BOOT_LENGTH), 12) << TBLR(dir(0x05)) << ADDK(1)
      << SACL(dir(0x03)) << LAR(0, dir(0x05)) << LARP(0) << MAR(IND_DEC);   // N at P, AR0 = N - 1, source P + 1
    b.L("copy");
    b << LAC(dir(0x03)) << TBLR(dir(0x02)) << ADDK(1) << SACL(dir(0x03)) << LAC(dir(0x04)) << TBLW(dir(0x02))
      << ADDK(1) << SACL(dir(0x04));
    b.J(BANZ(0), "copy");
    b << OUT(dir(0x01), 3);
    b.entry("idle_image", IMAGE_IDLE);
    b << IDLE();

    // The drain: port-2 polls, a FIFO word dropped after each that is not 0.
    b.entry("drain", FIFO_DRAIN);
    b << IN(dir(0x02), 2) << LAC(dir(0x02));
    b.J(BZ(0), "drained");
    b << IN(dir(0x02), 0) << B(FIFO_DRAIN);
    b.L("drained");
    b << RET();
    // One FIFO word, after port-2 polls until one is not 0; in ACC and 0x0202.
    b.entry("wait_word", FIFO_WAIT_WORD);
    b << IN(dir(0x02), 2) << LAC(dir(0x02)) << BZ(FIFO_WAIT_WORD) << IN(dir(0x02), 0) << LAC(dir(0x02)) << RET();
    // One upload block [n][n words] into 0x0300 on: n - 1 in 0x0204, busy,
    // port-2 polls until their low byte equals n - 1 (at most
    // 11 x 65,535 + 10 of them, AR0 and AR1 counting down), one repeated
    // read, ready.
    b.entry("read_block", FIFO_READ_BLOCK);
    b << CALL(FIFO_WAIT_WORD) << SUBK(1) << SACL(dir(0x04)) << OUT(dir(0x00), 3) << LRLK(0, 0xFFFF) << LRLK(1, 10)
      << LARP(0);
    b.L("timeout_step");
    b.J(BANZ(0), "poll");
    b << LARP(1);
    b.J(BANZ(0, ind(M_DEC, 0)), "poll");
    b << B(FAIL_TIMEOUT);
    b.L("poll");
    b << IN(dir(0x02), 2) << LAC(dir(0x02)) << ANDK(0x00FF) << SUB(dir(0x04));
    b.J(BNZ(0), "timeout_step");
    b << LARP(0) << LRLK(0, 0x0300) << RPT(dir(0x04)) << IN(IND_INC, 0)   // ARP 0, AR0 = 0x0300, n words
      << OUT(dir(0x01), 3) << RET();
    // The generator: x = 5x + 1 (16 bits) in 0x0202 and in ACC.
    b.entry("lcg", LCG_NEXT);
    b << LAC(dir(0x02), 2) << ADDS(dir(0x02)) << ADLK(1) << SACL(dir(0x02)) << ZALS(dir(0x02)) << RET();
    // The self-test: the generator's pattern from x = 0x001E written over
    // program RAM 0x8000-0x8FFF and read back, the internal ROM's checksum,
    // and on an image boot the external ROM's; a failure branches into its
    // loop for ever.
    b.entry("self_test", SLAVE_SELF_TEST);
    b << LDPK(4) << LALK(0x001E) << SACL(dir(0x02)) << LALK(0x8000) << SACL(dir(0x03));
    b.L("fill");
    b.call_at(0x04BF, LCG_NEXT);
    b << LAC(dir(0x03)) << TBLW(dir(0x02)) << ADDK(1) << SACL(dir(0x03)) << ANDK(0x0FFF);   // on to 0x8FFF
    b.J(BNZ(0), "fill");
    b << LALK(0x001E) << SACL(dir(0x02)) << LALK(0x8000) << SACL(dir(0x03));
    b.L("check");
    b.call_at(0x04CF, LCG_NEXT);
    b << LAC(dir(0x03)) << TBLR(dir(0x04)) << ADDK(1) << SACL(dir(0x03)) << LAC(dir(0x04)) << SUB(dir(0x02))
      << BNZ(FAIL_RAM) << LAC(dir(0x03)) << ANDK(0x0FFF);
    b.J(BNZ(0), "check");
    b.call_at(0x04DE, ROM_CHECKSUM);
    b << BNZ(FAIL_ROM) << LAC(dir(START_CODE)) << SUBK(1);
    b.J(BNZ(0), "tested");
    b.call_at(0x04E6, EXT_CHECKSUM);
    b << BNZ(FAIL_EXT_ROM);
    b.L("tested");
    b << RET();
    // Failure loops: the external flag blinks a code in delay units (the
    // flag does nothing on this board); no port is read again.
    b.entry("fail_ram", FAIL_RAM);
    b << RXF() << CALL(DELAY_UNIT) << SXF() << CALL(DELAY_UNIT) << CALL(DELAY_UNIT) << B(FAIL_RAM);
    b.entry("fail_rom", FAIL_ROM);
    b << RXF() << CALL(DELAY_UNIT) << CALL(DELAY_UNIT) << SXF() << CALL(DELAY_UNIT) << B(FAIL_ROM);
    b.entry("fail_ext_rom", FAIL_EXT_ROM);   // then on as the internal ROM's
    b << RXF() << CALL(DELAY_UNIT) << CALL(DELAY_UNIT) << CALL(DELAY_UNIT) << CALL(DELAY_UNIT) << SXF()
      << CALL(DELAY_UNIT) << B(FAIL_ROM);
    b.entry("fail_timeout", FAIL_TIMEOUT);
    b << RXF() << CALL(DELAY_UNIT) << SXF() << CALL(DELAY_UNIT) << RXF() << CALL(DELAY_UNIT) << SXF()
      << CALL(DELAY_UNIT) << CALL(DELAY_UNIT) << CALL(DELAY_UNIT) << B(FAIL_TIMEOUT);
    // One delay unit: 65,536 rounds of a count-down.
    b.entry("delay", DELAY_UNIT);
    b << LALK(0x0100, 8);
    b.L("du");
    b << SUBK(1);
    b.J(BNZ(0), "du");
    b << RET();
    b.at_end(SLAVE_ROM_END);
    sp.put(b);
}

// ---- master upload -------------------------------------------------------------

inline void master_code(space& sp)
{
    seg v(0x8000);
    v << B(0x8010) << B(0x8017) << B(0x80BE) << B(0x8097) << B(0x812F) << B(0x80CF) << B(0x80CF) << B(0x80CF);
    // Start: init, then IDLE until the first INT0.
    v << CALL(0x8280) << LDPK(4) << IDLE() << B(0x8013) << NOP();
    v << B(0x8300);   // 0x8017: INT0
    sp.put(v);

    // Device test: reads of data 0x2000 at 0x8060, 0x8068 and 0x806F.
    seg d(0x8058);
    d << LRLK(5, 0x2000) << LARP(5) << LALK(0x0100) << SACL(IND) << NOP() << NOP();
    d << LAC(IND) << SUB(dir(0x70)) << BNZ(0x80BE) << MAR(IND_INC) << LALK(0xFFFF) << SACL(IND_DEC);
    d << LAC(IND) << SUB(dir(0x71)) << BNZ(0x80BE) << MAR(IND_INC) << ZAC() << SACL(IND_DEC);
    d << LAC(IND) << SUB(dir(0x72)) << BNZ(0x80BE) << RET();
    sp.put(d);

    seg i2(0x8097);
    i2 << EINT() << RET();
    sp.put(i2);

    // Abort: quad buffer closed, count for the 68000, done edge, IMR 5, IDLE.
    seg a(0x80BE);
    a << LDPK(4) << OUT(dir(1), 10) << OUT(dir(0), 11) << OUT(dir(1), 11) << LDPK(0x102) << LAC(dir(0x10))
      << ADDK(1) << SACL(dir(0x10)) << LDPK(4) << OUT(dir(1), 8) << LARK(0, 4) << LACK(5) << LARP(0) << SACL(IND);
    a.L("ai");
    a << IDLE();
    a.J(B(0), "ai");
    a << IDLE() << B(0x80CF);   // 0x80CF: RINT, XINT, TRAP
    sp.put(a);

    // Frame-start block: [1][0] (the slave's warm-start head words), then
    // the end of the direct transfer.
    sp.data(FRAME_BLOCK, {1, 0, 0xFFFF, 0x8402});
    // Watchdog table: 15 pairs {count, final period}.
    std::vector<uint16_t> wd;
    for (int n = 1; n <= 15; n++) {
        wd.push_back(n == 4 ? 1 : uint16_t(n - 1));
        wd.push_back(0x1000);
    }
    for (size_t k = 0; k < wd.size(); k++) sp.data(uint16_t(WATCHDOG_TABLE + k), {wd[k]});

    // TINT: the watchdog.
    seg t(0x812F);
    t << SST(dir(0x63)) << SST1(dir(0x64)) << LDPK(0) << SACH(dir(0x65)) << SACL(dir(0x66)) << LAC(dir(0x61))
      << BZ(0x80BE) << SUBK(1) << SACL(dir(0x61));
    t.J(BNZ(0), "rest");
    t << LAC(dir(0x62)) << SACL(dir(2)) << SACL(dir(3));
    t.L("rest");
    t << ZALH(dir(0x65)) << ADDS(dir(0x66)) << LST1(dir(0x64)) << LST(dir(0x63)) << EINT() << RET();
    sp.put(t);

    // Init: the device test's expected words, reboot word 0.
    seg n(0x8280);
    n << LDPK(4) << LALK(0xFE95) << SACL(dir(0x70)) << LALK(0xFFFF) << SACL(dir(0x71)) << LALK(0x016A)
      << SACL(dir(0x72)) << LDPK(0x101) << ZAC() << SACL(dir(0x14)) << LDPK(4) << RET();
    sp.put(n);
}

// The frame body at 0x8300 (entered from INT0) with the list walk.
inline void master_frame(space& sp)
{
    seg f(0x8300);
    f << LDPK(0x101) << LAC(dir(0x14));
    f.J(BZ(0), "f1");
    f << B(0x0000);
    f.L("f1");
    f << LDPK(0x102) << LAC(dir(0x03)) << LDPK(4) << SACL(dir(0x6B)) << LDPK(0x102) << ZAC() << SACL(dir(0x01))
      << LDPK(4) << OUT(dir(0), 8);
    f << LDPK(0x102) << LAC(dir(0x00)) << LDPK(0) << SACL(dir(0x60)) << ANDK(0x000F);
    f.J(BNZ(0), "arm");
    f << ZAC() << SACL(dir(0x60)) << LACK(1) << SACL(dir(4));
    f.J(B(0), "armed");
    f.L("arm");
    f << SUBK(1) << SFL() << ADLK(WATCHDOG_TABLE) << TBLR(dir(0x61)) << ADDK(1) << TBLR(dir(0x62))
      << LALK(0xFFFF) << SACL(dir(2)) << SACL(dir(3)) << LACK(9) << SACL(dir(4));
    f.L("armed");
    f << LDPK(4) << OUT(dir(1), 10) << OUT(dir(0), 11) << OUT(dir(1), 11) << LAC(dir(0x0A)) << ADDK(1)
      << SACL(dir(0x0A));
    f << LRLK(0, 0x8400) << LARP(0) << RPTK(3) << BLKP(FRAME_BLOCK, IND_INC) << LAC(dir(0x0B), 4) << SACL(dir(2))
      << OUT(dir(2), 4) << LALK(0x0400) << SACL(dir(2)) << OUT(dir(2), 2) << NOP() << NOP() << IN(dir(2), 2);
    f.L("wr");
    f << IN(dir(2), 1) << LAC(dir(2)) << ANDK(0x8000);
    f.J(BZ(0), "wr");
    f << IN(dir(2), 3);
    f.L("w8");
    f << IN(dir(2), 8) << LAC(dir(2)) << ANDK(1);
    f.J(BZ(0), "w8");
    f << CALL(0x8058) << LDPK(7) << ZAC() << SACL(dir(0)) << LACK(1) << SACL(dir(1)) << LDPK(4);
    f.J(CALL(0), "walk");
    f.L("wr2");
    f << IN(dir(2), 1) << LAC(dir(2)) << ANDK(0x8000);
    f.J(BZ(0), "wr2");
    f.L("w82");
    f << IN(dir(2), 8) << LAC(dir(2)) << ANDK(1);
    f.J(BZ(0), "w82");
    f << LDPK(0) << LAC(dir(0x60)) << LDPK(4);
    f.J(BGEZ(0), "go");
    f.L("hold");
    f.J(B(0), "hold");
    f.L("go");
    f << OUT(dir(1), 8);
    f.L("idl");
    f << IDLE();
    f.J(B(0), "idl");

    // List walk: wait for a new bank, take it, start the chain, walk.
    f.L("walk");
    f << LDPK(0x102);
    f.L("wb");
    f << LAC(dir(0x03)) << LDPK(4) << SUB(dir(0x6B)) << LDPK(0x102);
    f.J(BZ(0), "wb");
    f << LAC(dir(0x03));
    f.J(BZ(0), "b0");
    f << LRLK(6, BANK1 + 0x100);
    f.J(B(0), "bgo");
    f.L("b0");
    f << LRLK(6, BANK0 + 0x100);
    f.L("bgo");
    f << LALK(0xFFFF) << SACL(dir(0x01)) << LDPK(4) << EINT();
    // Chain start: frame block [1][frame count], end pair at 0x8402.
    f << LRLK(7, 0x8400) << LARP(7) << LACK(1) << SACL(IND_INC) << LAC(dir(0x0A)) << SACL(IND_INC) << LALK(0xFFFF)
      << SACL(IND_INC) << LALK(0x8402) << SACL(IND_INC) << LALK(0x8404) << SACL(dir(0x20)) << LAC(dir(0x0B), 4)
      << SACL(dir(2)) << OUT(dir(2), 4) << LALK(0x8400) << SACL(dir(2)) << OUT(dir(2), 2) << IN(dir(2), 2);
    f.L("ent");
    f << LARP(6) << LAC(IND) << ADDK(1);
    f.J(BZ(0), "wend");
    f << LAC(IND);
    f.J(BZ(0), "obj");
    f << LAC(IND) << SUBK(3);
    f.J(BZ(0), "spin");
    f << LAC(IND) << SBLK(0x0100);
    f.J(BZ(0), "quad");
    f.L("wend");
    f << RET();
    f.L("spin");
    f.J(B(0), "spin");
    // Direct quad: 13 words to port 12, then the port-11 edge.
    f.L("quad");
    f << MAR(IND_INC) << RPTK(12) << OUT(IND_INC, 12) << OUT(dir(0), 11) << OUT(dir(1), 11);
    f.J(B(0), "ent");
    // Object: block [W][n][n words] appended to the chain, then the old
    // end pair's link word is written, which resumes the transfer.
    f.L("obj");
    f << MAR(IND_INC) << LAR(7, dir(0x20)) << LAC(ind(M_INC, 7)) << SACL(ind(M_INC, 6)) << LAC(IND)
      << SACL(dir(0x22)) << LAC(ind(M_INC, 7)) << SACL(ind(M_INC, 6)) << LAC(dir(0x22)) << SUBK(1)
      << SACL(dir(0x23)) << LAR(5, dir(0x23));
    f.L("oc");
    f << LAC(ind(M_INC, 7)) << SACL(ind(M_INC, 5));
    f.J(BANZ(0, ind(M_DEC, 6)), "oc");
    f << LARP(7) << LALK(0xFFFF) << SACL(IND_INC) << SAR(7, dir(0x24)) << LAC(dir(0x24)) << SUBK(1)
      << SACL(IND_INC) << SAR(7, dir(0x25)) << LAC(dir(0x20)) << SUBK(1) << SACL(dir(0x26)) << LAR(7, dir(0x26))
      << LAC(dir(0x20)) << SACL(IND) << LAC(dir(0x25)) << SACL(dir(0x20));
    f.J(B(0), "ent");
    sp.put(f);
}

// ---- slave upload ------------------------------------------------------------------

// 0x8028: frame block [H][H - 1 words] to 0x021B.
inline void slave_frame_reader(space& sp)
{
    seg r(0x8028);
    r << LDPK(4);
    r.L("rf1");
    r << IN(dir(2), 2) << LAC(dir(2));
    r.J(BZ(0), "rf1");
    r << IN(dir(0x10), 0) << LAC(dir(0x10)) << SUBK(2);
    r.J(BLZ(0), "rfx");
    r << SACL(dir(0x12)) << LAR(1, dir(0x12)) << LRLK(0, 0x021B) << LARP(0);
    r.L("rl");
    r << IN(ind(M_INC, 1), 0);
    r.J(BANZ(0, ind(M_DEC, 0)), "rl");
    r.L("rfx");
    r << RET();
    sp.put(r);
}

inline void slave_code(space& sp)
{
    seg v(0x8000);
    v << B(0x8010);
    for (int k = 0; k < 7; k++) v << B(0x801A);
    v << CALL(0x8028) << CALL(0x8046) << CALL(0x80C1) << NOP() << NOP() << B(0x8012);
    // 0x801A: restart path: drains the FIFO and keeps polling (the poll
    // ends the DSP frame once the master is done).
    v << LDPK(4);
    v.L("rs");
    v << IN(dir(2), 2) << LAC(dir(2));
    v.J(BZ(0), "rs");
    v << IN(dir(2), 0);
    v.J(B(0), "rs");
    sp.put(v);

    // 0x8046: object: [sep][H][H - 1 words] to 0x0232, [sep][G][G - 1 words] to 0x0274.
    seg o(0x8046);
    o << LDPK(4);
    o.L("ro1");
    o << IN(dir(2), 2) << LAC(dir(2)) << ANDK(0x7FFF);
    o.J(BZ(0), "ro1");
    o << IN(dir(2), 0) << IN(dir(0x13), 0) << LAC(dir(0x13)) << BZ(0x801A) << SUBK(2) << BLZ(0x801A)
      << SACL(dir(0x15)) << LAR(1, dir(0x15)) << LRLK(0, 0x0232) << LARP(0);
    o.L("ol");
    o << IN(ind(M_INC, 1), 0);
    o.J(BANZ(0, ind(M_DEC, 0)), "ol");
    o << IN(dir(2), 0) << IN(dir(0x16), 0) << LAC(dir(0x16)) << SUBK(2) << BLZ(0x801A) << SACL(dir(0x17))
      << LAR(1, dir(0x17)) << LRLK(0, 0x0274) << LARP(0);
    o.L("gl");
    o << IN(ind(M_INC, 1), 0);
    o.J(BANZ(0, ind(M_DEC, 0)), "gl");
    o << RET();
    sp.put(o);

    // 0x80D0: one output record [13][code][4 vertices + the object's offset].
    // 0x80C1 (after the dispatch's BV and over its transform table, both
    // fixed words of the program).
    seg bv(0x80C1);
    bv << BV(0x80C3) << B(0x80D0);
    sp.put(bv);
    seg t(0x80D0);
    t << LDPK(4) << LACK(13) << SACL(dir(0x18)) << OUT(dir(0x18), 0) << OUT(dir(0x32), 0) << LRLK(0, 0x0274)
      << LARK(1, 3) << LARP(0);
    t.L("tl");
    t << LAC(IND_INC) << ADD(dir(0x33)) << SACL(dir(0x19)) << OUT(dir(0x19), 0) << LAC(IND_INC) << ADD(dir(0x34))
      << SACL(dir(0x19)) << OUT(dir(0x19), 0) << LAC(ind(M_INC, 1)) << ADD(dir(0x35)) << SACL(dir(0x19))
      << OUT(dir(0x19), 0);
    t.J(BANZ(0, ind(M_DEC, 0)), "tl");
    t << RET();
    sp.put(t);
}

// ---- building --------------------------------------------------------------------

inline bool fill_ranges(space& sp, int prog, bool rom_part, std::string* why)
{
    const c25_prog_desc* d = c25prog_desc(prog);
    for (int r = 0; r < d->nranges; r++) {
        bool is_rom = r < d->nrom;
        if (is_rom != rom_part) continue;
        if (!sp.fill(d->ranges[r])) {
            char t[96];
            std::snprintf(t, sizeof t, "%s range %04X-%04X cannot be filled", d->name, unsigned(d->ranges[r].first),
                          unsigned(d->ranges[r].last));
            *why = t;
            return false;
        }
    }
    return true;
}

inline uint16_t upload_length(int prog)
{
    const c25_prog_desc* d = c25prog_desc(prog);
    return uint16_t(d->ranges[d->nranges - 1].last + 1 - 0x8000);
}

// Parts of the images a test may replace (the master's frame body at 0x8300,
// the slave's frame-block reader at 0x8028) or vary.
struct variant {
    void (*master_frame)(space&) = e2e::master_frame;
    void (*slave_frame_reader)(space&) = e2e::slave_frame_reader;
    int copy_steps = 3;   // the master's steps per word of a chunk it builds
    // Length of the slave's upload table when it is longer than the program
    // (0: the program's own length); the words after the program are 0.
    int slave_words = 0;
    // The page of program memory the slave boots from (the 68000's image
    // page word; the master then sends no program), or -1: a FIFO upload.
    int image_page = -1;
};

inline images build(const variant& v = {})
{
    images im;
    space rom, m, s;
    rom.anchors(3, true);
    m.anchors(1, false);
    s.anchors(2, false);
    rom_code(rom, v.copy_steps, v.image_page >= 0);
    im.image_page = v.image_page;
    master_code(m);
    v.master_frame(m);
    slave_code(s);
    v.slave_frame_reader(s);
    for (space* sp : {&rom, &m, &s})
        if (!sp->misplaced.empty()) {
            im.why = "the synthetic code: " + sp->misplaced;
            return im;
        }
    for (space* sp : {&rom, &m, &s})
        if (sp->clash >= 0) {
            char t[80];
            std::snprintf(t, sizeof t, "the synthetic code meets a fixed word at %04X", unsigned(sp->clash));
            im.why = t;
            return im;
        }
    if (!fill_ranges(rom, C25_PROG_MASTER, true, &im.why) || !fill_ranges(m, C25_PROG_MASTER, false, &im.why) ||
        !fill_ranges(s, C25_PROG_SLAVE, false, &im.why))
        return im;
    // ROM checksum: words 0x0000-0x0FAF less 0x02FF sum to the word at 0x02FF;
    // the difference goes into a data word outside the ranges.
    uint16_t sum = 0;
    for (int a = 0; a < 0x0FB0; a++)
        if (a != 0x02FF) sum = uint16_t(sum + rom.word[a]);
    rom.word[0x0322] = uint16_t(rom.word[0x0322] + uint16_t(rom.word[0x02FF] - sum));
    im.rom.assign(rom.word.begin(), rom.word.begin() + 0x1000);
    im.p41.resize(8192);
    for (int a = 0; a < 0x1000; a++) {
        im.p41[2 * a] = uint8_t(im.rom[a] >> 8);
        im.p41[2 * a + 1] = uint8_t(im.rom[a]);
    }
    uint16_t mlen = upload_length(C25_PROG_MASTER), slen = upload_length(C25_PROG_SLAVE);
    im.master.assign(m.word.begin() + 0x8000, m.word.begin() + 0x8000 + mlen);
    im.slave.assign(s.word.begin() + 0x8000, s.word.begin() + 0x8000 + slen);
    if (v.slave_words > int(slen)) {
        slen = uint16_t(v.slave_words);
        im.slave.resize(slen, 0);
    }
    const size_t sbase = 0x1E16 / 2;
    im.data.assign(sbase + 1 + slen, 0);
    im.data[0] = mlen;
    std::copy(im.master.begin(), im.master.end(), im.data.begin() + 1);
    im.data[sbase] = slen;
    std::copy(im.slave.begin(), im.slave.end(), im.data.begin() + sbase + 1);
    // Point ROM.
    std::vector<uint32_t> pt(0x40, 0);
    pt[0] = POINT_WORD0;
    pt[1] = 0x10;                 // model 1: group list at 0x10
    pt[0x10] = 0x20;
    pt[0x11] = 0x30;
    pt[0x12] = 0xFFFFFF;
    pt[0x20] = 12;
    for (int k = 0; k < 12; k++) pt[0x21 + k] = uint16_t(MODEL_VERTS[k]);
    pt[0x30] = 2;                 // a group of two words: nothing is sent
    im.point.resize(pt.size() * 4);
    for (size_t k = 0; k < pt.size(); k++) {
        im.point[4 * k] = 0;
        im.point[4 * k + 1] = uint8_t(pt[k] >> 16);
        im.point[4 * k + 2] = uint8_t(pt[k] >> 8);
        im.point[4 * k + 3] = uint8_t(pt[k]);
    }
    return im;
}

// ---- the 68000's side ----------------------------------------------------------------

// A word write of the master 68000 into the shared RAM (DSP data address).
inline void w68(uint16_t dsp_addr, uint16_t v) { dsp_window_write(0x200000u + 2u * (dsp_addr - 0x8000u), 2, v); }
inline uint16_t r68(uint16_t dsp_addr)
{
    uint32_t v = 0;
    dsp_window_read(0x200000u + 2u * (dsp_addr - 0x8000u), 2, &v);
    return uint16_t(v);
}

// Loads the DSPs and the translated programs from the images and prepares
// the 68000's boot words (program images in shared RAM, cold start command).
inline bool load(const images& im, bool translate = true)
{
    std::memset(board_mem.dspram, 0, sizeof board_mem.dspram);
    dsp_install_hooks();
    bx7dsp_load_images(im.p41.data(), uint32_t(im.p41.size()), im.point.data(), uint32_t(im.point.size()));
    bool ok = !translate ||
              bx7dsp_load_programs_images(im.p41.data(), uint32_t(im.p41.size()), im.data.data(), im.data.size());
    for (size_t k = 0; k < im.master.size(); k++) board_mem.dspram[MASTER_IMAGE - 0x8000 + k] = im.master[k];
    for (size_t k = 0; k < im.slave.size(); k++) board_mem.dspram[SLAVE_IMAGE - 0x8000 + k] = im.slave[k];
    board_mem.dspram[BOOT_MODE - 0x8000] = 2;
    board_mem.dspram[BOOT_COMMAND - 0x8000] = 2;
    board_mem.dspram[PROGRAM_LENGTH - 0x8000] = uint16_t(im.master.size());
    board_mem.dspram[SLAVE_LENGTH - 0x8000] = im.image_page >= 0 ? 0 : uint16_t(im.slave.size());
    board_mem.dspram[IMAGE_PAGE - 0x8000] = uint16_t(im.image_page >= 0 ? im.image_page : 0);
    board_mem.dspram[UPLOAD_FLAG - 0x8000] = 1;
    return ok;
}

// The slave DSP's program RAM holds the whole slave upload.
inline bool slave_whole(const images& im)
{
    for (size_t k = 0; k < im.slave.size(); k++)
        if (c25_slave.prog[0x8000 + k] != im.slave[k]) return false;
    return true;
}

// Runs both DSPs after their release until the cold boot is over: the master
// idles in its started program, the slave idles with its whole program and
// nothing is left in the FIFO. False when a DSP stopped or max_steps ran out.
inline bool run_boot(const images& im, int max_steps = 4000000)
{
    const int chunk = 1000;
    for (int n = 0; n < max_steps; n += chunk) {
        if (!bx7dsp_run(chunk)) return false;
        if (c25_master.idle && c25_slave.idle && idc.fifo_count == 0 && r68(BOOT_STATE) == 3 && slave_whole(im))
            return true;
    }
    return false;
}

// The word of the slave's ROM copy that spoil_slave_rom_copy changes: a data
// word inside the range the slave's boot self-test sums.
constexpr uint16_t SLAVE_SPOILED_ROM_WORD = 0x0008;
// Changes one word of the slave's copy of the internal ROM (after load()):
// its boot self-test finds the checksum wrong and the slave runs its failure
// loop's delay units for ever, taking no word of its program.
inline void spoil_slave_rom_copy() { c25_slave.prog[SLAVE_SPOILED_ROM_WORD] ^= 0x0100; }
// A cold boot as the 68000 runs it, after load(), up to its first frame
// acknowledge: the DSPs released (which ends a DSP frame of its own), the
// board's slices from `slice` on until the master DSP has sent the slave's
// program (it clears the upload flag; at most 60 frames) and two slices
// more. False when the flag stays set.
inline bool boot_to_ack(int& slice)
{
    dsp_set_reset(true);
    dsp_set_reset(false);
    for (; slice < 200 * 60 && r68(UPLOAD_FLAG) != 0; slice++) bx7dsp_slice(slice % 200);
    if (r68(UPLOAD_FLAG) != 0) return false;
    for (int k = 0; k < 2; k++, slice++) bx7dsp_slice(slice % 200);
    return true;
}
// The 68000's frame acknowledge: 5 to 0x1E2000 (sound CPU running, bit 2).
inline void ack68() { board_write(BOARD_MASTER, 0x1E2001, 1, 0x05); }
// Steps of one emulated frame for each DSP.
inline int frame_steps() { return int(10000000.0 / 59.906); }

// A display list written by the 68000 into a bank.
struct list {
    std::vector<uint16_t> w;
    list& quad(uint16_t attr, const int16_t v[12])
    {
        w.push_back(LIST_QUAD);
        w.push_back(attr);
        for (int k = 0; k < 12; k++) w.push_back(uint16_t(v[k]));
        return *this;
    }
    list& object(uint16_t code, int16_t dx, int16_t dy, int16_t dz)
    {
        for (uint16_t x : {uint16_t(LIST_OBJECT), uint16_t(1), uint16_t(4), code, uint16_t(dx), uint16_t(dy),
                           uint16_t(dz)})
            w.push_back(x);
        return *this;
    }
    list& spin()
    {
        w.push_back(LIST_SPIN);
        return *this;
    }
    list& end()
    {
        w.push_back(LIST_END);
        return *this;
    }
};
inline void post_list(const list& l, int bank)
{
    uint16_t base = uint16_t((bank ? BANK1 : BANK0) + 0x100);
    for (size_t k = 0; k < l.w.size(); k++) w68(uint16_t(base + k), l.w[k]);
    w68(BANK_WORD, uint16_t(bank));
}

}  // namespace e2e
