// Whole runs of the built program that end otherwise than well: fatal stops
// of a 68000 program (status 4, 5, 6, in every build exactly that status and
// no sanitizer report), coroutine stacks that cannot be mapped (7), the
// picture folder of --shots (2 when the run starts, 3 when a picture fails
// later), and the messages about a KS_NVRAM image.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "tests/app/app_fixture.h"
#include "tests/app/span_lines.h"
#include "tests/program_run.h"

namespace exit_status_test {

namespace {

using namespace apptest;

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

class RunnerExit : public testing::Test {
protected:
    temp_dir t;
    void SetUp() override {
        const board_rom_entry* table = nullptr;
        if (board_rom_table(&table) <= 0) GTEST_SKIP() << "the board has no ROM table built in";
        if (access(kestrun_path().c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built";
        ASSERT_FALSE(t.path.empty());
    }
};

// ---- fatal stops -----------------------------------------------------------------

// The master starts at 0x03C800, the entry of a lifted function over ROM data,
// which executes whatever the ROM holds there.
TEST_F(RunnerExit, FatalStopsEndWithTheirStatusAndNoSanitizerReport) {
    struct fatal_case {
        const char* name;
        std::initializer_list<uint32_t> code;
        int status;
        const char* line;
    };
    const fatal_case cases[] = {
        {"calls_itself", {0x61FE}, 4, "[QV] shadow stack overflow at 0003C802 -- stopping\n"},   // bsr.s *
        {"calls_nothing", {0x4EB9, 0x00F0, 0x0000}, 5,                                             // jsr $F00000
         "[QV] call frame 1 returned without rts (last trap: frame 0: 0x03C800 -> 0x00F00000: jump to an "
         "address that is no known instruction) -- stopping\n"},
        {"rte_alone", {0x4E73}, 6, "[QV] rte with no interrupt on the shadow stack -- stopping\n"},   // rte
    };
    for (const fatal_case& c : cases) {
        SCOPED_TRACE(c.name);
        // A long folder name: the runner's own strings then live on the heap.
        std::string dir = rom_folder(t, std::string(c.name) + "_with_a_name_longer_than_short_strings", [&](std::vector<uint8_t>& m) {
            put_words(m, 0, {0x0011, 0x0000, 0x0003, 0xC800});   // reset vector: A7, PC
            put_words(m, 0x03C800, c.code);
        });
        ASSERT_FALSE(dir.empty());
        run_result r = run_kestrun({dir, "--frames", "3", "--set", "KS_A_SETTING_LONGER_THAN_SHORT_STRINGS=1"});
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(count(r.err, c.line), 1u) << r.err;
        EXPECT_FALSE(sanitizer_report(r.err)) << r.err;
        EXPECT_EQ(r.err.find("frames run headless"), std::string::npos) << r.err;
    }
}

// Under `ulimit -v 100000` the 64 MiB coroutine stacks cannot be mapped.
TEST_F(RunnerExit, StacksThatCannotBeMappedEndWithSevenAndTheirLine) {
#if defined(KS_ASAN)
    GTEST_SKIP() << "a sanitizer build cannot run with its address space limited";
#endif
    std::string dir = rom_folder(t, "roms");
    ASSERT_FALSE(dir.empty());
    run_result r = run_kestrun({dir, "--frames", "3"}, {}, "", uint64_t(100000) * 1024);
    EXPECT_EQ(r.status, 7) << r.err;
    std::string line = "[QV] kbrd-master: cannot map the 68000 program stacks (64 MiB each): " +
                       std::string(std::strerror(ENOMEM)) + " -- stopping\n";
    EXPECT_EQ(count(r.err, line), 1u) << r.err;
    EXPECT_EQ(count(r.err, "-- stopping"), 1u) << r.err;
    EXPECT_EQ(r.err.find("shadow stack"), std::string::npos) << r.err;
}

// ---- the picture folder -----------------------------------------------------------

// A folder that cannot serve is a bad option (status 2, its line the last),
// found when the run starts: after the ROMs are read, before any frame.
TEST_F(RunnerExit, ShotsFolderIsCheckedWhenTheRunStarts) {
    std::string roms = rom_folder(t, "roms");
    ASSERT_FALSE(roms.empty());
    std::string file = t.path + "/plain_file";
    ASSERT_TRUE(write_file(t, file, {1, 2, 3}));
    struct folder_case {
        std::string dir;
        std::string line;
    };
    std::vector<folder_case> cases = {
        {t.path + "/no/such", "--shots " + t.path + "/no/such: the folder cannot be created: " + std::strerror(ENOENT)},
        {file, "--shots " + file + ": not a folder"},
        {file + "/sub", "--shots " + file + "/sub: the folder cannot be created: " + std::strerror(ENOTDIR)},
    };
    struct stat st;
    if (stat("/proc", &st) == 0 && S_ISDIR(st.st_mode))   // no new file there, whoever runs the test
        cases.push_back({"/proc", "--shots /proc: the folder cannot be written: "});
    if (geteuid() != 0) {
        std::string ro = make_dir(t, "read_only");
        chmod(ro.c_str(), 0555);
        cases.push_back({ro, "--shots " + ro + ": the folder cannot be written: " + std::strerror(EACCES)});
    }
    for (const folder_case& c : cases) {
        run_result r = run_kestrun({roms, "--shots", c.dir, "1", "--frames", "2"});
        EXPECT_EQ(r.status, 2) << c.dir << "\n" << r.err;
        std::vector<std::string> said = lines_of(r.err);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.back().rfind(c.line, 0), 0u) << c.dir << "\n" << r.err;
        EXPECT_EQ(count(r.err, "--shots "), 1u) << r.err;
        EXPECT_EQ(r.err.find("frames run"), std::string::npos) << r.err;
    }

    // A ROM folder that is refused leaves no picture folder behind.
    std::string fresh = t.path + "/fresh";
    run_result r = run_kestrun({t.path + "/no_roms", "--shots", fresh, "1"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(lstat(fresh.c_str(), &st), 0);
}

// The picture folder is made as any folder of the user's: 0777 less the
// umask (0775 under umask 002, 0700 under 077).
TEST_F(RunnerExit, ThePictureFolderFollowsTheUmask) {
    std::string roms = rom_folder(t, "roms");
    ASSERT_FALSE(roms.empty());
    for (mode_t mask : {mode_t(002), mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        std::string out = t.path + "/pictures_" + std::to_string(mask);
        mode_t old = umask(mask);
        run_result r = run_kestrun({roms, "--frames", "1", "--shots", out, "1"});
        umask(old);
        EXPECT_EQ(r.status, 0) << r.err;
        struct stat st;
        ASSERT_EQ(stat(out.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0777u & ~mask);
        ASSERT_EQ(stat((out + "/frame_000001.ppm").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
    }
}

// A folder is checked with a name as long as the longest a picture is
// written under (its temporary name): a path that leaves room for shorter
// names only is refused when the run starts, one that leaves just enough
// serves.
TEST_F(RunnerExit, TheFolderCheckUsesTheLongestPictureName) {
    std::string roms = rom_folder(t, "roms");
    ASSERT_FALSE(roms.empty());
    // A folder path of exactly `length` bytes under t.path.
    auto deep = [&](size_t length) {
        std::string p = t.path;
        while (length - p.size() > 250) {
            p += "/" + std::string(200, 'd');
            mkdir(p.c_str(), 0755);
        }
        p += "/" + std::string(length - p.size() - 1, 'e');
        mkdir(p.c_str(), 0755);
        return p;
    };
    // "frame_000007.ppm.XXXXXX" takes 23 bytes after the folder and its
    // slash; a path holds 4,095 at most.
    const size_t longest = std::strlen("frame_000007.ppm.XXXXXX");
    std::string fits = deep(4095 - 1 - longest);
    ASSERT_EQ(fits.size(), 4095 - 1 - longest);
    run_result r = run_kestrun({roms, "--frames", "7", "--shots", fits, "7"});
    EXPECT_EQ(r.status, 0) << r.err.substr(0, 300);
    EXPECT_EQ(names_in(fits), std::vector<std::string>{"frame_000007.ppm"});

    std::string tight = fits.substr(0, fits.rfind('/')) + "/" + std::string(fits.size() - fits.rfind('/'), 'f');
    ASSERT_EQ(mkdir(tight.c_str(), 0755), 0);
    ASSERT_EQ(tight.size(), fits.size() + 1);
    r = run_kestrun({roms, "--frames", "7", "--shots", tight, "7"});
    EXPECT_EQ(r.status, 2) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find(": the folder cannot be written: " + std::string(std::strerror(ENAMETOOLONG)) + "\n"),
              std::string::npos);
    EXPECT_EQ(r.err.find("frames run"), std::string::npos);
    EXPECT_TRUE(names_in(tight).empty());
}

// A picture that cannot be written later ends the series with its line; the
// frames still run and the run ends with status 3. What stands at the name (a
// folder, a FIFO) is left as it is, and nothing half-written or temporary is
// left in the folder.
TEST_F(RunnerExit, APictureThatFailsLaterEndsTheSeriesWithStatusThree) {
    std::string roms = rom_folder(t, "roms");
    ASSERT_FALSE(roms.empty());
    struct taken_case {
        const char* name;
        int (*make)(const char*);
        bool (*still)(mode_t);
        const char* reason;
    };
    const taken_case cases[] = {
        {"folder", [](const char* p) { return mkdir(p, 0755); }, [](mode_t m) { return S_ISDIR(m); },
         "a folder stands at that name"},
        {"fifo", [](const char* p) { return mkfifo(p, 0644); }, [](mode_t m) { return S_ISFIFO(m); },
         "a FIFO stands at that name"},
    };
    for (const taken_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = make_dir(t, std::string("out_") + c.name);
        std::string taken = out + "/frame_000002.ppm";
        ASSERT_EQ(c.make(taken.c_str()), 0);
        run_result r = run_kestrun({roms, "--frames", "4", "--shots", out, "1"});
        EXPECT_EQ(r.status, 3) << r.err;
        std::string line = "[kbrd] picture " + taken + " not written (" + c.reason + ")\n";
        EXPECT_EQ(count(r.err, line), 1u) << r.err;
        EXPECT_EQ(count(r.err, "[kbrd] picture "), 1u) << r.err;
        EXPECT_NE(r.err.find("[kbrd] 4 frames run headless\n"), std::string::npos) << r.err;
        EXPECT_EQ(names_in(out), (std::vector<std::string>{"frame_000001.ppm", "frame_000002.ppm"}));
        struct stat st;
        ASSERT_EQ(lstat(taken.c_str(), &st), 0);
        EXPECT_TRUE(c.still(st.st_mode));
    }
}

// A link standing at a picture's name is replaced by the picture; what it
// points to is left alone (or not created).
TEST_F(RunnerExit, APictureReplacesALinkAtItsNameWithoutFollowingIt) {
    std::string roms = rom_folder(t, "roms");
    ASSERT_FALSE(roms.empty());
    std::string out = make_dir(t, "out");
    std::string victim = t.path + "/victim.txt", nowhere = t.path + "/nowhere.txt";
    ASSERT_TRUE(write_file(t, victim, {'k', 'e', 'e', 'p'}));
    ASSERT_EQ(symlink(victim.c_str(), (out + "/frame_000001.ppm").c_str()), 0);
    ASSERT_EQ(symlink(nowhere.c_str(), (out + "/frame_000002.ppm").c_str()), 0);
    run_result r = run_kestrun({roms, "--frames", "2", "--shots", out, "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_file(victim), "keep");
    EXPECT_NE(access(nowhere.c_str(), F_OK), 0);
    const std::string picture = "P6\n496 480\n255\n" + std::string(496 * 480 * 3, '\0');   // display off: black
    for (const char* name : {"frame_000001.ppm", "frame_000002.ppm"}) {
        struct stat st;
        ASSERT_EQ(lstat((out + "/" + name).c_str(), &st), 0) << name;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        EXPECT_TRUE(read_file(out + "/" + name) == picture) << name;
    }
    EXPECT_EQ(names_in(out).size(), 2u);
}

// ---- programs that stop, ROM sets that differ, memory ------------------------------

// A master program whose reset code jumps where no instruction is stops at
// frame 0: the frames still run, and the run ends with status 8 and its line.
// One that keeps running ends with 0.
TEST_F(RunnerExit, AProgramThatStoppedEndsWithStatusEight) {
    std::string dead = rom_folder(t, "dead", [](std::vector<uint8_t>& m) {
        put_words(m, 0x03C800, {0x4EF9, 0x00F0, 0x0000});   // jmp $F00000
    });
    std::string live = rom_folder(t, "live");
    ASSERT_FALSE(dead.empty());
    ASSERT_FALSE(live.empty());
    run_result r = run_kestrun({dead, "--frames", "3"});
    EXPECT_EQ(r.status, 8) << r.err;
    EXPECT_EQ(count(r.err, "the program returned from its entry (frame 0)\n"), 1u) << r.err;
    EXPECT_EQ(count(r.err, "[kbrd] 3 frames run headless\n"), 1u) << r.err;
    EXPECT_EQ(count(r.err, "[kbrd] the master 68000 program stopped during the run\n"), 1u) << r.err;
    EXPECT_FALSE(sanitizer_report(r.err)) << r.err;

    r = run_kestrun({live, "--frames", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("stopped"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("returned from its entry"), std::string::npos) << r.err;
}

// A ROM set that is not the expected one (here zeros, which decode to other
// counts almost everywhere) names ten functions and then counts them all.
TEST_F(RunnerExit, AForeignRomSetGivesTenLinesAndACount) {
    std::string roms = rom_folder(t, "roms");
    ASSERT_FALSE(roms.empty());
    run_result r = run_kestrun({roms, "--frames", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* cpu : {"master", "slave"}) {
        SCOPED_TRACE(cpu);
        std::string name = std::string("kbrd-") + cpu;
        EXPECT_EQ(count(r.err, "[QV] " + name + ": "), 11u) << r.err;   // ten functions and the count
        size_t at = r.err.find("[QV] " + name + ": ");
        std::string tail = " translated functions of the " + std::string(cpu) + " program differ from this ROM set\n";
        size_t line = r.err.find(tail);
        ASSERT_NE(line, std::string::npos) << r.err;
        size_t start = r.err.rfind('\n', line) + 1;
        unsigned differ = 0, all = 0;
        ASSERT_EQ(std::sscanf(r.err.c_str() + start, ("[QV] " + name + ": %u of %u").c_str(), &differ, &all), 2)
            << r.err.substr(start, line - start);
        EXPECT_GT(differ, 10u);
        EXPECT_LE(differ, all);
        EXPECT_LT(at, start);
        // Each named function's line says what differs.
        for (size_t p = at; p < start; p = r.err.find("[QV] " + name + ": ", p + 1)) {
            std::string one = r.err.substr(p, r.err.find('\n', p) - p);
            EXPECT_TRUE(span_lines::says_what_differs(one)) << one;
        }
    }
}

// Under a tight address-space limit every start-up allocation that fails ends
// the run with status 7 and one line naming what could not be had: a sweep
// from "too tight for the program to be loaded at all" up to the first limit
// under which it runs, over a full set (the sprite ROMs too).
TEST_F(RunnerExit, MemoryThatRunsOutAtStartUpEndsWithSeven) {
#if defined(KS_ASAN)
    GTEST_SKIP() << "a sanitizer build cannot run with its address space limited";
#endif
    std::string roms = rom_folder(t, "roms");
    ASSERT_FALSE(roms.empty());
    const board_rom_entry* table = nullptr;
    int n = board_rom_table(&table);
    for (int i = 0; i < n; i++) {
        if (!table[i].required) {
            ASSERT_TRUE(write_file(t, roms + "/" + table[i].file, std::vector<uint8_t>(table[i].size)));
        }
    }
    int sevens = 0;
    bool ran = false;
    std::set<std::string> named;
    const std::string stacks = "cannot map the 68000 program stacks (64 MiB each): " + std::string(std::strerror(ENOMEM));
    // 1 MiB steps; past the last start-up step (the stacks) 8 MiB steps.
    for (uint64_t mb = 16; mb <= 400 && !ran; mb += named.count(stacks) ? 8 : 1) {
        SCOPED_TRACE(mb);
        run_result r = run_kestrun({roms, "--frames", "1"}, {}, "", mb << 20);
        if (r.status == 0) {
            ran = true;
            continue;
        }
        // Below some limit the program is not even loaded: the loader gives up
        // with its own line or a signal and nothing of the program speaks.
        // From the first limit at which the program speaks, every run is 7 or 0.
        bool loaded = r.err.find("error while loading shared libraries") == std::string::npos &&
                      (!r.err.empty() || r.status == 7);
        if (!loaded && sevens == 0) continue;
        ASSERT_EQ(r.status, 7) << r.err;
        EXPECT_EQ(count(r.err, "-- stopping\n"), 1u) << r.err;
        size_t at = r.err.find("cannot ");
        ASSERT_NE(at, std::string::npos) << r.err;
        named.insert(r.err.substr(at, r.err.find(" -- stopping", at) - at));
        sevens++;
    }
    EXPECT_TRUE(ran) << "no limit up to 400 MiB let the program run";
    EXPECT_GT(sevens, 0);
    EXPECT_TRUE(named.count("cannot have the ROM images")) << "the ROM images were never the first to fail";
    for (const std::string& what : named) std::printf("  out of memory: %s\n", what.c_str());
}

// ---- KS_NVRAM ------------------------------------------------------------------------

// One line about an image that does not load, in one form whatever is wrong:
// "not found" only when the file is absent, the reason otherwise; the run
// starts from zeros either way.
TEST_F(RunnerExit, NvramImageThatDoesNotLoadGivesOneLine) {
    std::string roms = rom_folder(t, "roms");
    ASSERT_FALSE(roms.empty());
    std::string loop_a = t.path + "/loop_a.nv", loop_b = t.path + "/loop_b.nv";
    ASSERT_EQ(symlink(loop_b.c_str(), loop_a.c_str()), 0);
    ASSERT_EQ(symlink(loop_a.c_str(), loop_b.c_str()), 0);
    std::string file = t.path + "/plain_file";
    ASSERT_TRUE(write_file(t, file, {1}));
    std::string folder = make_dir(t, "a_folder");
    struct nv_case {
        std::string path;
        std::string line;
    };
    std::string short_image = t.path + "/short.nv", long_image = t.path + "/long.nv";
    ASSERT_TRUE(write_file(t, short_image, {7}));
    ASSERT_TRUE(write_file(t, long_image, std::vector<uint8_t>(BOARD_NVRAM_SIZE + 1, 0)));
    const std::string zeros = ": starting from zeros\n";
    std::vector<nv_case> cases = {
        {t.path + "/absent.nv", "[kbrd] NVRAM image " + t.path + "/absent.nv not found" + zeros},
        {loop_a, "[kbrd] NVRAM image " + loop_a + " cannot be read (" + std::strerror(ELOOP) + ")" + zeros},
        {file + "/x.nv", "[kbrd] NVRAM image " + file + "/x.nv cannot be read (" + std::strerror(ENOTDIR) + ")" + zeros},
        {folder, "[kbrd] NVRAM image " + folder + " cannot be read (a folder)" + zeros},
        {short_image, "[kbrd] NVRAM image " + short_image + " holds 1 byte, not 8192" + zeros},
        {long_image, "[kbrd] NVRAM image " + long_image + " holds more than 8192 bytes" + zeros},
    };
    if (geteuid() != 0) {   // permissions do not hold for root
        std::string closed = make_dir(t, "closed");
        ASSERT_TRUE(write_file(t, closed + "/kbrd.nv", std::vector<uint8_t>(BOARD_NVRAM_SIZE, 0)));
        chmod(closed.c_str(), 0);
        cases.push_back({closed + "/kbrd.nv", "[kbrd] NVRAM image " + closed + "/kbrd.nv cannot be read (" +
                                                  std::strerror(EACCES) + ")" + zeros});
    }
    for (const nv_case& c : cases) {
        run_result r = run_kestrun({roms, "--frames", "1"}, {{"KS_NVRAM", c.path.c_str()}});
        EXPECT_EQ(r.status, 0) << c.path << "\n" << r.err;
        EXPECT_EQ(count(r.err, c.line), 1u) << r.err;
        EXPECT_EQ(count(r.err, "NVRAM"), 1u) << r.err;
    }
}

}  // namespace

}  // namespace exit_status_test
