// The program entry: option handling, ENG_SET folding, NVRAM choice, and
// whole runs of the built program against synthetic ROM folders.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/app/app_fixture.h"
#include "tests/program_run.h"
#include "board/board.h"

namespace app_test {

namespace {

using namespace apptest;

// ---- ENG_SET folding ----------------------------------------------------------

struct fold_case {
    const char* existing;
    std::vector<std::string> args;   // argv[1..]
    const char* want;
};

TEST(AppSetFold, ExistingFirstThenEveryPairInOrder) {
    const fold_case cases[] = {
        {nullptr, {"--set", "A=1", "--set", "B=2"}, "A=1\nB=2"},
        {"X=9", {"dir", "--set", "A=1"}, "X=9\nA=1"},
        {"X=9\n\nY=8\n", {"--set", "A=1"}, "X=9\nY=8\nA=1"},
        {"X=9", {}, "X=9"},
        {"", {"--frames", "5", "--set", "A=b=c", "dir"}, "A=b=c"},
        // Not KEY=VALUE (the parser rejects these), a trailing --set alone.
        {nullptr, {"--set", "NOEQ", "--set", "=v", "--set", "K=", "--set"}, "K="},
        // The value of --set is taken even when it looks like an option.
        {nullptr, {"--set", "--frames", "--set", "C=3"}, "C=3"},
    };
    for (const fold_case& c : cases) {
        std::vector<std::string> args{"kestrun"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv = make_argv(args);
        EXPECT_EQ(app_set_fold(c.existing, (int)args.size(), argv.data()), c.want)
            << "existing=" << (c.existing ? c.existing : "(null)") << " args=" << args.size();
    }
}

TEST(AppSetFold, CapIsExactAndDroppedEntriesAreReported) {
    // Existing content of 8187 bytes leaves room for "\nA=1" exactly.
    std::string existing = "K=" + std::string(APP_SET_MAX - 6, 'v');
    std::vector<std::string> args{"kestrun", "--set", "AB=1", "--set", "A=1", "--set", "B=2"};
    std::vector<char*> argv = make_argv(args);
    testing::internal::CaptureStderr();
    std::string got = app_set_fold(existing.c_str(), (int)args.size(), argv.data());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(got.size(), (size_t)APP_SET_MAX);
    EXPECT_EQ(got, existing + "\nA=1");
    EXPECT_NE(err.find("[SET]"), std::string::npos);
    EXPECT_NE(err.find("AB"), std::string::npos);
    // One line per dropped entry: AB=1 and B=2.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);

    // An existing entry longer than the cap is dropped, later ones still fit.
    std::string huge = "H=" + std::string(APP_SET_MAX, 'x') + "\nY=1";
    std::vector<std::string> args2{"kestrun", "--set", "Z=2"};
    std::vector<char*> argv2 = make_argv(args2);
    testing::internal::CaptureStderr();
    got = app_set_fold(huge.c_str(), (int)args2.size(), argv2.data());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(got, "Y=1\nZ=2");
}

// The lines of a message text.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

TEST(AppSetFold, ManyEntriesNeverExceedTheCap) {
    std::vector<std::string> args{"kestrun"};
    for (int i = 0; i < 2000; i++) {
        args.push_back("--set");
        args.push_back("KEY" + std::to_string(i) + "=VALUE");
    }
    std::vector<char*> argv = make_argv(args);
    testing::internal::CaptureStderr();
    std::string got = app_set_fold("PRE=1", (int)args.size(), argv.data());
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_LE(got.size(), (size_t)APP_SET_MAX);
    EXPECT_EQ(got.rfind("PRE=1\nKEY0=VALUE\nKEY1=VALUE\n", 0), 0u);
    // Entries are whole and in order: the n-th line after PRE is KEY(n-1).
    size_t lines = std::count(got.begin(), got.end(), '\n');
    std::string last = "KEY" + std::to_string(lines - 1) + "=VALUE";
    EXPECT_EQ(got.substr(got.size() - last.size()), last);
    EXPECT_LT(APP_SET_MAX - got.size(), last.size() + 2);   // the next one would not fit
    // Ten dropped entries named, then one line counting the rest.
    std::vector<std::string> said = lines_of(err);
    ASSERT_EQ(said.size(), 11u) << err;
    EXPECT_EQ(said[0], "[SET] ENG_SET would exceed 8191 bytes: dropped KEY" + std::to_string(lines));
    EXPECT_EQ(said[10], "[SET] ENG_SET would exceed 8191 bytes: " + std::to_string(2000 - lines - 10) +
                            " more entries dropped (" + std::to_string(2000 - lines) + " in all)");
}

// An ENG_SET text of `count` entries "E0000=000000000", 16 bytes each with
// their separators: 8,191 bytes take 512 of them.
std::string set_of(int count) {
    std::string text;
    for (int i = 0; i < count; i++) {
        char e[32];
        std::snprintf(e, sizeof e, "E%04d=%09d\n", i, i);
        text += e;
    }
    return text;
}

// A full ENG_SET of thousands of entries and one --set: at most ten lines name
// dropped entries, one more counts them all; up to ten need no count.
TEST(AppSetFold, DroppedEntriesAreNamedUpToTenThenCounted) {
    struct drop_case {
        int existing;          // entries in ENG_SET
        int dropped;           // of those and the one --set
        size_t named, lines;   // lines naming an entry, lines in all
    };
    const drop_case cases[] = {{3000, 2489, 10, 11}, {520, 9, 9, 9}, {521, 10, 10, 10}, {522, 11, 10, 11}};
    for (const drop_case& c : cases) {
        SCOPED_TRACE(c.existing);
        std::string existing = set_of(c.existing);
        std::vector<std::string> args{"kestrun", "--set", "LAST=1"};
        std::vector<char*> argv = make_argv(args);
        testing::internal::CaptureStderr();
        std::string got = app_set_fold(existing.c_str(), (int)args.size(), argv.data());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(got, existing.substr(0, 512 * 16 - 1));
        std::vector<std::string> said = lines_of(err);
        ASSERT_EQ(said.size(), c.lines) << err;
        for (size_t k = 0; k < c.named; k++) {
            char key[16];
            std::snprintf(key, sizeof key, "E%04d", int(k + 512));
            EXPECT_EQ(said[k], "[SET] ENG_SET would exceed 8191 bytes: dropped " +
                                   std::string(k + 512 < size_t(c.existing) ? key : "LAST"));
        }
        if (c.lines > c.named) {
            int more = c.dropped - 10;
            EXPECT_EQ(said.back(), "[SET] ENG_SET would exceed 8191 bytes: " + std::to_string(more) + " more " +
                                       (more == 1 ? "entry" : "entries") + " dropped (" +
                                       std::to_string(c.dropped) + " in all)");
        }
    }
    // The same through the program: its messages come before it looks for ROMs.
    run_result r = run_kestrun({"/nonexistent/roms", "--set", "LAST=1"}, {{"ENG_SET", set_of(3000).c_str()}});
    EXPECT_EQ(r.status, 1) << r.err;
    std::vector<std::string> said = lines_of(r.err);
    ASSERT_EQ(said.size(), 12u) << r.err;
    EXPECT_EQ(said[10], "[SET] ENG_SET would exceed 8191 bytes: 2479 more entries dropped (2489 in all)");
    EXPECT_EQ(said[11], "Kestrun needs its ROMs: /nonexistent/roms: no such folder");
}

TEST(AppSetFold, AppMainFoldsIntoTheEnvironmentBeforeParsing) {
    {
        env_guard g("ENG_SET", "X=1");
        std::vector<std::string> args{"kestrun", "--set", "A=2", "--bogus", "--set", "B=3"};
        std::vector<char*> argv = make_argv(args);
        testing::internal::CaptureStderr();
        EXPECT_EQ(app_main((int)args.size(), argv.data()), 2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "unknown option --bogus\n" + usage);
        ASSERT_NE(std::getenv("ENG_SET"), nullptr);
        EXPECT_STREQ(std::getenv("ENG_SET"), "X=1\nA=2\nB=3");
    }
    {
        // Without --set the variable is left exactly as it was.
        env_guard g("ENG_SET", "X=1\n\n");
        std::vector<std::string> args{"kestrun", "--bogus"};
        std::vector<char*> argv = make_argv(args);
        testing::internal::CaptureStderr();
        EXPECT_EQ(app_main((int)args.size(), argv.data()), 2);
        testing::internal::GetCapturedStderr();
        EXPECT_STREQ(std::getenv("ENG_SET"), "X=1\n\n");
    }
}

// ---- options --------------------------------------------------------------------

TEST(AppParse, AcceptedCommandLines) {
    struct ok_case {
        std::vector<std::string> args;
        const char* romdir;
        int frames;
    };
    const ok_case cases[] = {
        {{}, "extracted", 600},
        {{"roms"}, "roms", 600},
        {{"--frames", "3", "roms"}, "roms", 3},
        {{"roms", "--set", "A=1", "--frames", "2147483647"}, "roms", INT_MAX},
        {{"--set", "A=1", "--frames", "7", "--frames", "1"}, "extracted", 1},
        {{"-"}, "-", 600},
    };
    for (const ok_case& c : cases) {
        std::vector<std::string> args{"kestrun"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv = make_argv(args);
        app_opts o;
        EXPECT_EQ(app_parse((int)args.size(), argv.data(), &o), 0) << c.romdir;
        EXPECT_EQ(o.romdir, c.romdir);
        EXPECT_EQ(o.frames, c.frames);
    }
}

// Each bad command line ends with status 2, one line that names the option
// and what is wrong with it, and the usage line, before any ROM is looked at
// (the ROM folders named here do not exist).
TEST(AppRun, BadOptionsExitTwoWithTheMessage) {
    struct bad_case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::string positive = "N must be a positive number, not ";
    const bad_case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"/nonexistent/roms", "--window"}, "unknown option --window"},
        {{"/nonexistent/roms", "-x"}, "unknown option -x"},
        {{"/nonexistent/a", "/nonexistent/b"}, "unknown option /nonexistent/b"},
        {{"/nonexistent/roms", "--frames"}, "--frames: N is missing"},
        {{"--frames", "0", "/nonexistent/roms"}, "--frames: " + positive + "\"0\""},
        {{"--frames", "-3"}, "--frames: " + positive + "\"-3\""},
        {{"--frames", "12x"}, "--frames: " + positive + "\"12x\""},
        {{"--frames", ""}, "--frames: " + positive + "\"\""},
        {{"--frames", "+5"}, "--frames: " + positive + "\"+5\""},
        {{"--frames", "--shots"}, "--frames: " + positive + "\"--shots\""},
        {{"--frames", "%s%n%s"}, "--frames: " + positive + "\"%s%n%s\""},
        {{"--frames", "2147483648"}, "--frames: N must be a positive number up to 2147483647, not \"2147483648\""},
        {{"--frames", "99999999999999999999999"},
         "--frames: N must be a positive number up to 2147483647, not \"99999999999999999999999\""},
        {{"--frames", "99999999999999999999999x"}, "--frames: " + positive + "\"99999999999999999999999x\""},
        {{"/nonexistent/roms", "--shots"}, "--shots DIR EVERY: DIR and EVERY are missing"},
        {{"/nonexistent/roms", "--shots", "/nonexistent/out"}, "--shots DIR EVERY: EVERY is missing"},
        {{"--shots", "/nonexistent/out", "0"}, "--shots DIR EVERY: EVERY must be a positive number, not \"0\""},
        {{"--shots", "/nonexistent/out", "--frames", "5"},
         "--shots DIR EVERY: EVERY must be a positive number, not \"--frames\""},
        {{"/nonexistent/roms", "--set"}, "--set: KEY=VALUE is missing"},
        {{"--set", "novalue"}, "--set: the setting must be KEY=VALUE, not \"novalue\""},
        {{"--set", "=1"}, "--set: the setting must be KEY=VALUE with a key, not \"=1\""},
    };
    for (const bad_case& c : cases) {
        run_result r = run_kestrun(c.args);
        std::string what = c.args.empty() ? "" : c.args[0] + " " + c.args.back();
        EXPECT_EQ(r.status, 2) << what;
        EXPECT_EQ(r.err, c.line + "\n" + usage) << what;
        EXPECT_EQ(r.out, "") << what;
    }
}

// A value echoed in a message keeps it one line: control characters come out
// escaped, whatever the message.
TEST(AppRun, EchoedValuesShowControlCharactersEscaped) {
    temp_dir t;
    ASSERT_FALSE(t.path.empty());
    std::string file = t.path + "/a_file";
    ASSERT_TRUE(write_file(t, file, {1}));
    struct echo_case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const std::string esc = "\x1b]0;owned\a";   // a terminal title change
    const echo_case cases[] = {
        {{"--set", "A=1\nB=2"}, 2, "--set: the setting must be one line KEY=VALUE, not \"A=1\\nB=2\"\n" + usage},
        {{"--frames", "1\r2"}, 2, "--frames: N must be a positive number, not \"1\\r2\"\n" + usage},
        {{"--" + esc}, 2, "unknown option --\\x1B]0;owned\\x07\n" + usage},
        {{"/nonexistent/a", "b\tc\\d"}, 2, "unknown option b\\tc\\\\d\n" + usage},
        {{t.path + "/no\nsuch/roms"}, 1, "Kestrun needs its ROMs: " + t.path + "/no\\nsuch/roms: no such folder\n"},
        {{"/nonexistent/roms", "--shots", file + "/x\ny", "1"}, 2,
         "--shots " + file + "/x\\ny: the folder cannot be created: " + std::strerror(ENOTDIR) + "\n"},
    };
    for (const echo_case& c : cases) {
        run_result r = run_kestrun(c.args);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

// ---- NVRAM ----------------------------------------------------------------------

bool nvram_is(const std::vector<uint8_t>& want) {
    return std::memcmp(board_mem.nvram, want.data(), BOARD_NVRAM_SIZE) == 0;
}

bool nvram_is_zero() {
    for (uint8_t b : board_mem.nvram)
        if (b) return false;
    return true;
}

TEST(AppNvram, EnvironmentImageOverridesTheRomFolderDefault) {
    temp_dir t;
    ASSERT_FALSE(t.path.empty());
    std::string roms = make_dir(t, "roms");
    std::vector<uint8_t> dflt = pattern(BOARD_NVRAM_SIZE, 0x11), own = pattern(BOARD_NVRAM_SIZE, 0x5A);
    ASSERT_TRUE(write_file(t, roms + "/kestrun.nv", dflt));
    ASSERT_TRUE(write_file(t, t.path + "/own.nv", own));

    {
        env_guard g("KS_NVRAM", nullptr);
        std::memset(board_mem.nvram, 0xEE, sizeof board_mem.nvram);
        EXPECT_TRUE(app_nvram_load(roms));
        EXPECT_TRUE(nvram_is(dflt));
        std::memset(board_mem.nvram, 0xEE, sizeof board_mem.nvram);
        EXPECT_TRUE(app_nvram_load(roms + "/"));
        EXPECT_TRUE(nvram_is(dflt));
    }
    {
        env_guard g("KS_NVRAM", (t.path + "/own.nv").c_str());
        EXPECT_TRUE(app_nvram_load(roms));
        EXPECT_TRUE(nvram_is(own));
    }
    {
        // A KS_NVRAM image that cannot be read means zeros, not the default.
        env_guard g("KS_NVRAM", (t.path + "/absent.nv").c_str());
        std::memset(board_mem.nvram, 0xEE, sizeof board_mem.nvram);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(app_nvram_load(roms));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(nvram_is_zero());
        EXPECT_EQ(err.rfind("[kbrd] NVRAM ", 0), 0u) << err;
        EXPECT_NE(err.find("absent.nv"), std::string::npos);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    }
}

TEST(AppNvram, NoImageOrAWrongSizedOneMeansZeros) {
    temp_dir t;
    ASSERT_FALSE(t.path.empty());
    env_guard g("KS_NVRAM", nullptr);
    std::string empty = make_dir(t, "empty");
    std::memset(board_mem.nvram, 0xEE, sizeof board_mem.nvram);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app_nvram_load(empty));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");   // an absent default is normal
    EXPECT_TRUE(nvram_is_zero());

    std::string shortd = make_dir(t, "short");
    ASSERT_TRUE(write_file(t, shortd + "/kestrun.nv", pattern(BOARD_NVRAM_SIZE - 1, 3)));
    std::memset(board_mem.nvram, 0xEE, sizeof board_mem.nvram);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app_nvram_load(shortd));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(nvram_is_zero());
    EXPECT_NE(err.find("kestrun.nv"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;   // one line per fault
}

// ---- whole runs against synthetic ROM folders ---------------------------------

class AppRoms : public testing::Test {
protected:
    const board_rom_entry* table = nullptr;
    int n = 0;
    temp_dir t;
    void SetUp() override {
        n = board_rom_table(&table);
        if (n <= 0) GTEST_SKIP() << "the board has no ROM table built in";
        ASSERT_FALSE(t.path.empty());
    }
    // A master program of patterned bytes whose reset keeps it running.
    std::vector<uint8_t> program = [] {
        std::vector<uint8_t> p = pattern(1 << 20, 3);
        live_reset(p);
        return p;
    }();
    // A ROM folder with every file of the table (only the required ones when
    // asked), skipping the entry `omit` and making the entry `shorten` one byte short.
    std::string lay_out(const std::string& name, bool optional_too, int omit = -1, int shorten = -1) {
        std::string dir = make_dir(t, name);
        for (int i = 0; i < n; i++) {
            if (i == omit || (!optional_too && !table[i].required)) continue;
            size_t size = table[i].size - (i == shorten && table[i].size ? 1 : 0);
            EXPECT_TRUE(write_file(t, dir + "/" + table[i].file,
                                   rom_file_bytes(table[i], size, program, pattern(size, uint8_t(i)))))
                << table[i].file;
        }
        return dir;
    }
};

TEST_F(AppRoms, FullFolderRunsItsFramesAndExitsZero) {
    std::string full = lay_out("full", true);
    std::string req = lay_out("required", false);
    for (const std::string& dir : {full, req}) {
        run_result r = run_kestrun({dir, "--frames", "3"});
        EXPECT_EQ(r.status, 0) << dir << "\n" << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("[kbrd] 3 frames run headless\n"), std::string::npos) << r.err;
    }
    // --set anywhere on the line and a KS_NVRAM image do not disturb a run.
    std::vector<uint8_t> nv(BOARD_NVRAM_SIZE, 0);
    ASSERT_TRUE(write_file(t, t.path + "/run.nv", nv));
    run_result r = run_kestrun({"--set", "ENG_X=1", full, "--frames", "2", "--set", "KS_Y=2"},
                               {{"KS_NVRAM", (t.path + "/run.nv").c_str()}});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(AppRoms, DefaultRomFolderIsExtracted) {
    std::string cwd_ok = make_dir(t, "ok");
    std::string ext = cwd_ok + "/extracted";
    mkdir(ext.c_str(), 0755);
    for (int i = 0; i < n; i++) {
        if (table[i].required) {
            ASSERT_TRUE(write_file(t, ext + "/" + table[i].file,
                                   rom_file_bytes(table[i], table[i].size, program, pattern(table[i].size, 1))));
        }
    }
    run_result r = run_kestrun({"--frames", "1"}, {}, cwd_ok);
    EXPECT_EQ(r.status, 0) << r.err;

    std::string cwd_empty = make_dir(t, "none");
    r = run_kestrun({"--frames", "1"}, {}, cwd_empty);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Kestrun needs its ROMs: "), std::string::npos) << r.err;
}

// A missing or short program or data ROM stops the run with status 1 and a
// message that names the file.
TEST_F(AppRoms, MissingOrShortRequiredRomExitsOne) {
    int checked = 0;
    for (int i = 0; i < n; i++) {
        if (!table[i].required) continue;
        for (bool shorten : {false, true}) {
            std::string name = std::string(shorten ? "short" : "miss") + std::to_string(i);
            std::string dir = shorten ? lay_out(name, false, -1, i) : lay_out(name, false, i);
            run_result r = run_kestrun({dir, "--frames", "1"});
            EXPECT_EQ(r.status, 1) << name << " " << table[i].file;
            size_t at = r.err.find("Kestrun needs its ROMs: ");
            ASSERT_NE(at, std::string::npos) << r.err;
            std::string line = r.err.substr(at, r.err.find('\n', at) - at);
            EXPECT_NE(line.find(table[i].file), std::string::npos) << line;
            EXPECT_EQ(r.err.find("frames run"), std::string::npos);
            checked++;
        }
    }
    EXPECT_GT(checked, 0) << "the ROM table lists no required file";

    // A folder that is not there, or a file in its place, is named as such.
    std::string file = t.path + "/a_file";
    ASSERT_TRUE(write_file(t, file, {1}));
    const std::pair<std::string, std::string> folders[] = {
        {t.path + "/no_such_folder", "Kestrun needs its ROMs: " + t.path + "/no_such_folder: no such folder\n"},
        {file, "Kestrun needs its ROMs: " + file + ": not a folder\n"},
        {file + "/sub", "Kestrun needs its ROMs: " + file + "/sub: no such folder\n"},
    };
    for (const auto& [dir, line] : folders) {
        run_result r = run_kestrun({dir, "--frames", "1"});
        EXPECT_EQ(r.status, 1) << dir;
        EXPECT_EQ(r.err, line);
    }
}

// Every missing or short program or data ROM is named in the one run, one
// line each, and the run ends with status 1.
TEST_F(AppRoms, EveryMissingOrShortRomIsNamedInOneRun) {
    std::string dir = lay_out("renamed", true);
    auto path_of = [&](const char* role) {
        for (int i = 0; i < n; i++)
            if (std::string(table[i].role) == role) return dir + "/" + table[i].file;
        ADD_FAILURE() << "no " << role << " in the ROM table";
        return std::string();
    };
    for (const char* role : {"mprog-even", "sprog-odd", "data2-even"}) ASSERT_EQ(unlink(path_of(role).c_str()), 0);
    ASSERT_EQ(truncate(path_of("data-odd").c_str(), 4096), 0);
    run_result r = run_kestrun({dir, "--frames", "1"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Kestrun needs its ROMs: " + path_of("mprog-even") + " not found\n" +
                         "Kestrun needs its ROMs: " + path_of("sprog-odd") + " not found\n" +
                         "Kestrun needs its ROMs: " + path_of("data-odd") + " holds 4096 of 524288 bytes\n" +
                         "Kestrun needs its ROMs: " + path_of("data2-even") + " not found\n");
    EXPECT_EQ(r.out, "");
}

// --help and -h print the usage line and run nothing, whatever follows.
TEST(AppRun, HelpPrintsTheUsageLine) {
    const std::vector<std::string> lines[] = {{"--help"}, {"-h"}, {"/nonexistent/roms", "-h", "--bogus"}};
    for (const std::vector<std::string>& args : lines) {
        run_result r = run_kestrun(args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.out, usage);
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace

}  // namespace app_test
