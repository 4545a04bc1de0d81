// The program entry: option handling, ENG_SET folding, NVRAM choice, and
// whole runs of the built program against synthetic ROM folders.
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <set>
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
    std::vector<std::string> sets;   // the settings of the command line
    const char* want;
};

TEST(AppSetFold, ExistingFirstThenEverySettingInOrder) {
    const fold_case cases[] = {
        {nullptr, {"A=1", "B=2"}, "A=1\nB=2"},
        {"X=9", {"A=1"}, "X=9\nA=1"},
        {"X=9\n\nY=8\n", {"A=1"}, "X=9\nY=8\nA=1"},
        {"X=9", {}, "X=9"},
        {"", {"A=b=c"}, "A=b=c"},
        {"X=9", {"A=1", "B=2", "C=x=y", "--frames=5"}, "X=9\nA=1\nB=2\nC=x=y\n--frames=5"},
        {nullptr, {}, ""},
    };
    for (const fold_case& c : cases)
        EXPECT_EQ(app_set_fold(c.existing, c.sets), c.want)
            << "existing=" << (c.existing ? c.existing : "(null)") << " settings=" << c.sets.size();
}

// The settings are the values of --set as the parse takes them: the value of
// an option is the argument after it, whatever it looks like, and after "--"
// nothing is an option.
TEST(AppParse, TheSettingsAreTheValuesOfEachSet) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> sets;
    } cases[] = {
        {{"--set", "A=1", "--set", "B=2"}, {"A=1", "B=2"}},
        {{"dir", "--set", "A=1"}, {"A=1"}},
        {{"--frames", "5", "--set", "A=b=c", "dir"}, {"A=b=c"}},
        {{"--set=A=1", "--set", "B=2", "--set=C=x=y"}, {"A=1", "B=2", "C=x=y"}},
        {{"--set", "--frames=5", "--set=--set=1", "--set", "K="}, {"--frames=5", "--set=1", "K="}},
        // The values of --frames and --shots are theirs.
        {{"--shots", "--set=A=1", "5", "--set", "C=3"}, {"C=3"}},
        {{"roms", "--shots", "--set", "1"}, {}},
        {{"--shots", "--set", "1", "--frames", "2"}, {}},
        {{"--", "--set=A=1"}, {}},
        {{"--set", "A=1", "--", "--set"}, {"A=1"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"kestrun"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv = make_argv(args);
        app_opts o;
        ASSERT_EQ(app_parse((int)args.size(), argv.data(), &o), 0) << args.size();
        EXPECT_EQ(o.sets, c.sets) << args.size();
    }
}

TEST(AppSetFold, CapIsExactAndDroppedEntriesAreReported) {
    // Existing content of 8187 bytes leaves room for "\nA=1" exactly.
    std::string existing = "K=" + std::string(APP_SET_MAX - 6, 'v');
    testing::internal::CaptureStderr();
    std::string got = app_set_fold(existing.c_str(), {"AB=1", "A=1", "B=2"});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(got.size(), (size_t)APP_SET_MAX);
    EXPECT_EQ(got, existing + "\nA=1");
    EXPECT_NE(err.find("[SET]"), std::string::npos);
    EXPECT_NE(err.find("AB"), std::string::npos);
    // One line per dropped entry: AB=1 and B=2.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2);

    // An existing entry longer than the cap is dropped, later ones still fit.
    std::string huge = "H=" + std::string(APP_SET_MAX, 'x') + "\nY=1";
    testing::internal::CaptureStderr();
    got = app_set_fold(huge.c_str(), {"Z=2"});
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(got, "Y=1\nZ=2");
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

// Entries that would take ENG_SET past its cap are dropped whole, in order,
// and the text never exceeds the cap; at most ten lines name dropped entries,
// one more counts them all; up to ten need no count. From thousands of
// --set entries, or thousands of ENG_SET entries and one --set.
TEST(AppSetFold, DroppedEntriesAreNamedUpToTenThenCounted) {
    struct drop_case {
        std::string existing;
        std::vector<std::string> sets;
        size_t kept;           // entries kept: the first ones
        size_t size;           // bytes of the text kept
        std::vector<std::string> named;   // the keys of the lines that name dropped entries
        std::string count;     // the line that counts the rest, "" for none
    };
    std::vector<std::string> keys2000;
    for (int i = 0; i < 2000; i++) keys2000.push_back("KEY" + std::to_string(i) + "=VALUE");
    const std::string cap = "[SET] ENG_SET would exceed 8191 bytes: ";
    // PRE=1 (5 bytes), KEY0..KEY9=VALUE (10), KEY10..KEY99 (11), KEY100..
    // KEY637 (12) with their separators: 8,189 bytes; KEY638 would take 8,202.
    const drop_case cases[] = {
        {"PRE=1", keys2000, 639, 8189,
         {"KEY638", "KEY639", "KEY640", "KEY641", "KEY642", "KEY643", "KEY644", "KEY645", "KEY646", "KEY647"},
         cap + "1352 more entries dropped (1362 in all)"},
        {set_of(3000), {"LAST=1"}, 512, 8191,
         {"E0512", "E0513", "E0514", "E0515", "E0516", "E0517", "E0518", "E0519", "E0520", "E0521"},
         cap + "2479 more entries dropped (2489 in all)"},
        {set_of(520), {"LAST=1"}, 512, 8191,
         {"E0512", "E0513", "E0514", "E0515", "E0516", "E0517", "E0518", "E0519", "LAST"}, ""},
        {set_of(521), {"LAST=1"}, 512, 8191,
         {"E0512", "E0513", "E0514", "E0515", "E0516", "E0517", "E0518", "E0519", "E0520", "LAST"}, ""},
        {set_of(522), {"LAST=1"}, 512, 8191,
         {"E0512", "E0513", "E0514", "E0515", "E0516", "E0517", "E0518", "E0519", "E0520", "E0521"},
         cap + "1 more entry dropped (11 in all)"},
    };
    for (const drop_case& c : cases) {
        std::vector<std::string> entries = lines_of(c.existing);
        entries.insert(entries.end(), c.sets.begin(), c.sets.end());
        SCOPED_TRACE(std::to_string(entries.size()) + " entries");
        std::string kept;
        for (size_t k = 0; k < c.kept; k++) kept += (k ? "\n" : "") + entries[k];
        testing::internal::CaptureStderr();
        std::string got = app_set_fold(c.existing.c_str(), c.sets);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(got.size(), c.size);
        EXPECT_EQ(got, kept);
        std::vector<std::string> said = lines_of(err);
        ASSERT_EQ(said.size(), c.named.size() + (c.count.empty() ? 0 : 1)) << err;
        for (size_t k = 0; k < c.named.size(); k++) EXPECT_EQ(said[k], cap + "dropped " + c.named[k]);
        if (!c.count.empty()) {
            EXPECT_EQ(said.back(), c.count);
        }
    }
    // The same through the program: its messages come before it looks for ROMs.
    run_result r = run_kestrun({"/nonexistent/roms", "--set", "LAST=1"}, {{"ENG_SET", set_of(3000).c_str()}});
    EXPECT_EQ(r.status, 1) << r.err;
    std::vector<std::string> said = lines_of(r.err);
    ASSERT_EQ(said.size(), 13u) << r.err;
    EXPECT_EQ(said[10], "[SET] ENG_SET would exceed 8191 bytes: 2479 more entries dropped (2489 in all)");
    EXPECT_EQ(said[11], "Kestrun needs its ROMs: /nonexistent/roms: no such folder");
    EXPECT_EQ(said[12], app_roms_hint);
}

// A dropped entry's key is shown up to 64 bytes; a longer one is cut there,
// never inside a UTF-8 character, and the cut is marked.
TEST(AppSetFold, ALongKeyIsCutAtACharacterBoundary) {
    const std::string euro = "\xe2\x82\xac";
    const struct {
        std::string key;
        std::string shown;
    } cases[] = {
        {std::string(64, 'K'), std::string(64, 'K')},
        {std::string(65, 'K'), std::string(64, 'K') + "..."},
        {std::string(62, 'K') + euro + "MORE", std::string(62, 'K') + "..."},   // the euro sign spans 62-64
        {std::string(61, 'K') + euro + "MORE", std::string(61, 'K') + euro + "..."},
        {std::string(63, 'K') + euro, std::string(63, 'K') + "..."},
        {std::string(60, 'K') + "\x80\x80\x80\x80\x80\x80", std::string(60, 'K') + "\\x80\\x80\\x80\\x80..."},
        {std::string(62, 'K') + "\x80\x80\x80\x80", std::string(62, 'K') + "\\x80\\x80..."},   // no character split
        {std::string(63, 'K') + "\n\n", std::string(63, 'K') + "\\n..."},
    };
    for (const auto& c : cases) {
        std::string set = std::string(APP_SET_MAX, 'x');
        testing::internal::CaptureStderr();
        EXPECT_FALSE(app_set_append(set, (c.key + "=1").c_str()));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "[SET] ENG_SET would exceed 8191 bytes: dropped " + c.shown + "\n");
    }
}

// The --set entries go into ENG_SET for a run only: a bad command line or
// --help leaves the variable as it was (and says nothing of it).
TEST(AppSetFold, AppMainFoldsIntoTheEnvironmentOnlyForARun) {
    {
        env_guard g("ENG_SET", "X=1");
        std::vector<std::string> args{"kestrun", "/nonexistent/roms", "--set", "A=2", "--set=B=3"};
        std::vector<char*> argv = make_argv(args);
        testing::internal::CaptureStderr();
        EXPECT_EQ(app_main((int)args.size(), argv.data()), 1);
        testing::internal::GetCapturedStderr();
        ASSERT_NE(std::getenv("ENG_SET"), nullptr);
        EXPECT_STREQ(std::getenv("ENG_SET"), "X=1\nA=2\nB=3");
    }
    for (const char* bad : {"--bogus", "--help"}) {
        SCOPED_TRACE(bad);
        env_guard g("ENG_SET", "X=1");
        std::vector<std::string> args{"kestrun", "--set", "A=2", bad, "--set", "B=3"};
        std::vector<char*> argv = make_argv(args);
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(app_main((int)args.size(), argv.data()), std::string(bad) == "--help" ? 0 : 2);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string(bad) == "--help" ? "" : "unknown option --bogus\n" + usage);
        EXPECT_STREQ(std::getenv("ENG_SET"), "X=1");
    }
    // Without a setting the variable is left exactly as it was, even when
    // "--set" stands on the line as another option's value or after "--".
    const std::vector<std::string> no_setting[] = {
        {"/nonexistent/roms"},
        {"/nonexistent/roms", "--shots", "--set", "1"},
        {"--shots", "--set=A=1", "1", "/nonexistent/roms"},
        {"--", "--set=A=1"},
    };
    for (const std::vector<std::string>& line : no_setting) {
        SCOPED_TRACE(line.back());
        env_guard g("ENG_SET", "X=1\n\n");
        std::vector<std::string> args{"kestrun"};
        args.insert(args.end(), line.begin(), line.end());
        std::vector<char*> argv = make_argv(args);
        testing::internal::CaptureStderr();
        EXPECT_EQ(app_main((int)args.size(), argv.data()), 1);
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
        {{"--frames=3", "roms", "--set=A=1"}, "roms", 3},
        {{"--set=--frames=9", "--frames=12", "--set", "--frames=5"}, "extracted", 12},
        // "--" ends the options: what follows is ROMDIR.
        {{"--"}, "extracted", 600},
        {{"--", "roms"}, "roms", 600},
        {{"--frames", "3", "--", "roms"}, "roms", 3},
        {{"--", "--frames"}, "--frames", 600},
        {{"--", "-x"}, "-x", 600},
        {{"--", "--"}, "--", 600},
        {{"--", "--help"}, "--help", 600},
        {{"--frames", "4", "--", "--set=A=1"}, "--set=A=1", 4},
    };
    for (const ok_case& c : cases) {
        std::vector<std::string> args{"kestrun"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv = make_argv(args);
        app_opts o;
        EXPECT_EQ(app_parse((int)args.size(), argv.data(), &o), 0) << c.romdir;
        EXPECT_EQ(o.romdir, c.romdir);
        EXPECT_EQ(o.frames, c.frames);
        EXPECT_FALSE(o.help) << c.romdir;
    }
}

// Each bad command line ends with status 2, one line that names the option
// and what is wrong with it, and the usage line, before any ROM is looked at
// (the ROM folders named here do not exist) and before any setting is said.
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
        {{"--help=1"}, "unknown option --help=1"},
        {{"/nonexistent/a", "/nonexistent/b"},
         "ROMDIR: only one ROM folder may be given, not \"/nonexistent/a\" and \"/nonexistent/b\""},
        {{"/nonexistent/a", "--", "/nonexistent/b"},
         "ROMDIR: only one ROM folder may be given, not \"/nonexistent/a\" and \"/nonexistent/b\""},
        {{"--", "--frames", "5"}, "ROMDIR: only one ROM folder may be given, not \"--frames\" and \"5\""},
        {{""}, "ROMDIR: the folder name is empty"},
        {{"--", ""}, "ROMDIR: the folder name is empty"},
        {{"/nonexistent/roms", ""}, "ROMDIR: the folder name is empty"},
        {{"--frames", "--"}, "--frames: " + positive + "\"--\""},
        {{"/nonexistent/roms", "--frames"}, "--frames: N is missing"},
        {{"--frames", "0", "/nonexistent/roms"}, "--frames: " + positive + "\"0\""},
        {{"--frames=0", "/nonexistent/roms"}, "--frames: " + positive + "\"0\""},
        {{"--frames="}, "--frames: " + positive + "\"\""},
        {{"--frames", "-3"}, "--frames: " + positive + "\"-3\""},
        {{"--frames", "12x"}, "--frames: " + positive + "\"12x\""},
        {{"--frames", ""}, "--frames: " + positive + "\"\""},
        {{"--frames", "+5"}, "--frames: " + positive + "\"+5\""},
        {{"--frames", "--shots"}, "--frames: " + positive + "\"--shots\""},
        {{"--frames", "%s%n%s"}, "--frames: " + positive + "\"%s%n%s\""},
        {{"--frames", "a\" b \"c"}, "--frames: " + positive + "\"a\\\" b \\\"c\""},
        {{"--frames", "2147483648"}, "--frames: N must be a positive number up to 2147483647, not \"2147483648\""},
        {{"--frames", "99999999999999999999999"},
         "--frames: N must be a positive number up to 2147483647, not \"99999999999999999999999\""},
        {{"--frames", "99999999999999999999999x"}, "--frames: " + positive + "\"99999999999999999999999x\""},
        {{"/nonexistent/roms", "--shots"}, "--shots DIR EVERY: DIR and EVERY are missing"},
        {{"/nonexistent/roms", "--shots", "/nonexistent/out"}, "--shots DIR EVERY: EVERY is missing"},
        {{"--shots", "", "5"}, "--shots DIR EVERY: DIR is empty"},
        {{"--shots", "/nonexistent/out", "0"}, "--shots DIR EVERY: EVERY must be a positive number, not \"0\""},
        {{"--shots", "/nonexistent/out", "--frames", "5"},
         "--shots DIR EVERY: EVERY must be a positive number, not \"--frames\""},
        {{"--shots=/nonexistent/out", "5"}, "--shots DIR EVERY: DIR and EVERY are two arguments, not \"--shots=/nonexistent/out\""},
        {{"/nonexistent/roms", "--set"}, "--set: KEY=VALUE is missing"},
        {{"--set", "novalue"}, "--set: the setting must be KEY=VALUE, not \"novalue\""},
        {{"--set=novalue"}, "--set: the setting must be KEY=VALUE, not \"novalue\""},
        {{"--set="}, "--set: the setting must be KEY=VALUE, not \"\""},
        {{"--set", "--frames", "--set", "C=3"}, "--set: the setting must be KEY=VALUE, not \"--frames\""},
        {{"--set", "=1"}, "--set: the setting must be KEY=VALUE with a key, not \"=1\""},
    };
    for (const bad_case& c : cases) {
        // An ENG_SET too full for any --set: its lines would come only on a run.
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"--set", "LATE=1"});
        const std::string full_set = "K=" + std::string(APP_SET_MAX - 2, 'x');
        run_result r = run_kestrun(args, {{"ENG_SET", full_set.c_str()}});
        std::string what = c.args.empty() ? "" : c.args[0] + " " + c.args.back();
        EXPECT_EQ(r.status, 2) << what;
        EXPECT_EQ(r.err, c.line + "\n" + usage) << what;
        EXPECT_EQ(r.out, "") << what;
    }
}

// The first thing a user sees of each input, and the status: the first run
// without a ROM folder, the command line's forms and wording, settings from
// the environment and values that would not show as one plain line.
TEST(AppRun, EachInputGivesItsFirstLineAndStatus) {
    temp_dir t;
    ASSERT_FALSE(t.path.empty());
    std::string empty = make_dir(t, "empty"), fresh = make_dir(t, "fresh_clone");
    const board_rom_entry* table = nullptr;
    ASSERT_GT(board_rom_table(&table), 0);
    const std::string full_set = "K=" + std::string(APP_SET_MAX - 2, 'x');
    const std::string long_key = std::string(62, 'K') + "\xe2\x82\xac" + "MORE=1";
    const std::string none = "Kestrun needs its ROMs: /nonexistent/roms: no such folder";
    struct input_case {
        const char* what;
        std::vector<std::string> args;
        std::vector<env_var> env;
        std::string cwd;
        int status;
        std::string first;   // the first line of standard error; "" for none at all
        std::string last;    // the last line, when it matters
        size_t lines = 0;    // the number of lines, when it matters
    };
    const input_case cases[] = {
        {"no argument, no extracted folder", {}, {}, fresh, 1, "Kestrun needs its ROMs: extracted: no such folder",
         app_roms_hint},
        {"an empty ROM folder", {empty}, {}, "", 1,
         "Kestrun needs its ROMs: " + empty + "/" + table[0].file + " not found", app_roms_hint},
        {"--frames=N", {"--frames=5", "/nonexistent/roms"}, {}, "", 1, none, app_roms_hint},
        {"--set=KEY=VALUE", {"/nonexistent/roms", "--set=K=V"}, {}, "", 1, none, app_roms_hint},
        {"two ROM folders", {"roms", "roms2"}, {}, "", 2,
         "ROMDIR: only one ROM folder may be given, not \"roms\" and \"roms2\"", usage.substr(0, usage.size() - 1)},
        {"an empty picture folder", {"--shots", "", "5"}, {}, "", 2, "--shots DIR EVERY: DIR is empty",
         usage.substr(0, usage.size() - 1)},
        {"a quote in a value", {"--frames", "a\" b \"c"}, {}, "", 2,
         "--frames: N must be a positive number, not \"a\\\" b \\\"c\"", usage.substr(0, usage.size() - 1)},
        {"--help with a full ENG_SET", {"--help", "--set", "K2=V"}, {{"ENG_SET", full_set.c_str()}}, "", 0, "", ""},
        {"a bad line with a full ENG_SET", {"--bogus", "--set", "K2=V"}, {{"ENG_SET", full_set.c_str()}}, "", 2,
         "unknown option --bogus", usage.substr(0, usage.size() - 1)},
        {"a long key dropped", {"/nonexistent/roms", "--set", long_key}, {{"ENG_SET", full_set.c_str()}}, "", 1,
         "[SET] ENG_SET would exceed 8191 bytes: dropped " + std::string(62, 'K') + "...", app_roms_hint},
        {"\"--\" alone", {"--"}, {}, fresh, 1, "Kestrun needs its ROMs: extracted: no such folder", app_roms_hint},
        {"\"--\" and a ROM folder named like an option", {"--", "--frames"}, {}, fresh, 1,
         "Kestrun needs its ROMs: --frames: no such folder", app_roms_hint},
        {"an empty ROM folder name", {""}, {}, fresh, 2, "ROMDIR: the folder name is empty",
         usage.substr(0, usage.size() - 1), 2},
        {"KS_DEVPAGE with a blank", {"/nonexistent/roms"}, {{"KS_DEVPAGE", "menu "}}, "", 2,
         "[SET] KS_DEVPAGE must be menu or 0-7, not \"menu \"", "[SET] KS_DEVPAGE must be menu or 0-7, not \"menu \"",
         1},
        {"KS_DEVPAGE past 7", {"/nonexistent/roms", "--set", "A=1"}, {{"KS_DEVPAGE", "8"}}, "", 2,
         "[SET] KS_DEVPAGE must be menu or 0-7, not \"8\"", "[SET] KS_DEVPAGE must be menu or 0-7, not \"8\"", 1},
        {"KS_DEVPAGE past 7 before a ROM folder that is there", {empty, "--frames", "2"}, {{"KS_DEVPAGE", "9"}}, "", 2,
         "[SET] KS_DEVPAGE must be menu or 0-7, not \"9\"", "[SET] KS_DEVPAGE must be menu or 0-7, not \"9\"", 1},
        // Empty is the same as unset.
        {"KS_DEVPAGE empty", {"/nonexistent/roms"}, {{"KS_DEVPAGE", ""}}, "", 1, none, app_roms_hint, 2},
        {"a right-to-left override", {"/x\xe2\x80\xaey"}, {}, "", 1,
         "Kestrun needs its ROMs: /x\\u202Ey: no such folder", app_roms_hint},
        {"a line separator and an isolate", {"/nonexistent/roms", "--frames", "1\xe2\x80\xa8\xe2\x81\xa6"}, {}, "", 2,
         "--frames: N must be a positive number, not \"1\\u2028\\u2066\"", usage.substr(0, usage.size() - 1)},
    };
    for (const input_case& c : cases) {
        SCOPED_TRACE(c.what);
        run_result r = run_kestrun(c.args, c.env, c.cwd);
        EXPECT_EQ(r.status, c.status) << r.err;
        std::vector<std::string> said = lines_of(r.err);
        if (c.first.empty()) {
            EXPECT_EQ(r.err, "");
            continue;
        }
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.front(), c.first) << r.err;
        EXPECT_EQ(said.back(), c.last) << r.err;
        if (c.lines) {
            EXPECT_EQ(said.size(), c.lines) << r.err;
        }
        // The line of what to do comes once, and only when no ROM was found.
        size_t hints = 0;
        for (const std::string& l : said) hints += l == app_roms_hint;
        EXPECT_EQ(hints, c.last == app_roms_hint ? 1u : 0u) << r.err;
    }
}

// kestrun with stdout going to `out` ("" for a closed standard output):
// the status and what it said on standard error.
run_result run_with_stdout(const std::vector<std::string>& args, const std::string& out) {
    run_result r{-1, "", ""};
    temp_dir t;
    std::string err_path = t.path + "/err";
    std::string exe = kestrun_path();
    std::vector<char*> argv{exe.data()};
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int e = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (e < 0) _exit(126);
        dup2(e, 2);
        close(e);
        if (out.empty()) {
            close(1);
        } else {
            int o = open(out.c_str(), O_WRONLY);
            if (o < 0) _exit(126);
            dup2(o, 1);
            close(o);
        }
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int st = 0;
    if (pid > 0 && waitpid(pid, &st, 0) == pid && WIFEXITED(st)) r.status = WEXITSTATUS(st);
    r.err = read_file(err_path);
    return r;
}

// --help and -h print the usage line and the help on standard output and run
// nothing, whatever follows; the help names every option, every environment
// variable the program reads and every exit status, as the README does.
TEST(AppRun, HelpTellsEveryOptionVariableAndStatus) {
    const std::vector<std::string> lines[] = {{"--help"}, {"-h"}, {"/nonexistent/roms", "-h", "--bogus"}};
    std::string help;
    for (const std::vector<std::string>& args : lines) {
        run_result r = run_kestrun(args);
        EXPECT_EQ(r.status, 0) << args[0];
        EXPECT_EQ(r.out.rfind(usage, 0), 0u) << r.out;
        EXPECT_EQ(r.err, "");
        help = r.out;
    }
    std::vector<std::string> said = lines_of(help);
    for (const std::string& line : said) EXPECT_LE(line.size(), 79u) << line;
    // An option a line, aligned: each at the start of its line after two blanks.
    const char* options[] = {"ROMDIR", "--frames N", "--shots DIR EVERY", "--set KEY=VALUE", "-h, --help", "--"};
    size_t column = 0;
    for (const char* o : options) {
        auto at = std::find_if(said.begin(), said.end(), [&](const std::string& l) { return l.rfind("  " + std::string(o) + " ", 0) == 0; });
        ASSERT_NE(at, said.end()) << o;
        size_t text = at->find_first_not_of(' ', 2 + std::strlen(o));
        if (column == 0) column = text;
        EXPECT_EQ(text, column) << *at;
    }
    EXPECT_NE(help.find("--frames=N"), std::string::npos);
    EXPECT_NE(help.find("--set=KEY=VALUE"), std::string::npos);
    // Every variable that a source of the program reads.
    std::set<std::string> vars;
    for (const char* dir : {"app", "board", "cpu68k", "dsp", "host", "net", "video", "translated"}) {
        std::string root = std::string(KS_SOURCE_DIR) + "/" + dir;
        static std::set<std::string>* found;
        found = &vars;
        nftw(root.c_str(), [](const char* p, const struct stat*, int type, FTW*) {
            if (type != FTW_F) return 0;
            std::string text = read_file(p);
            for (size_t at = text.find("getenv(\""); at != std::string::npos; at = text.find("getenv(\"", at + 1)) {
                size_t from = at + 8;
                found->insert(text.substr(from, text.find('"', from) - from));
            }
            return 0;
        }, 16, FTW_PHYS);
    }
    EXPECT_GE(vars.size(), 6u);
    for (const char* v : {"ENG_SET", "KS_NVRAM", "KS_DEVPAGE"}) EXPECT_TRUE(vars.count(v)) << v;
    std::string readme = read_file(std::string(KS_SOURCE_DIR) + "/README.md");
    ASSERT_FALSE(readme.empty());
    for (const std::string& v : vars) {
        EXPECT_NE(help.find(v), std::string::npos) << v << " is not in --help";
        EXPECT_NE(readme.find("`" + v), std::string::npos) << v << " is not in the README";
    }
    for (const char* o : {"--frames N", "--shots DIR EVERY", "--set KEY=VALUE", "--frames=N", "--set=KEY=VALUE", "--help", "ROMDIR",
                          "`--`"})
        EXPECT_NE(readme.find(o), std::string::npos) << o << " is not in the README";
    EXPECT_NE(readme.find(usage.substr(7, usage.size() - 8)), std::string::npos) << "the README's usage line differs";
    // Every status, in --help and in the README's table, and no other.
    for (int status = 0; status <= 9; status++) {
        std::string row = "  " + std::to_string(status) + "  ";
        bool in_help = std::any_of(said.begin(), said.end(), [&](const std::string& l) { return l.rfind(row, 0) == 0; });
        bool in_readme = readme.find("\n| " + std::to_string(status) + " | ") != std::string::npos;
        EXPECT_EQ(in_help, status <= 8) << status;
        EXPECT_EQ(in_readme, status <= 8) << status;
    }
    // Status 1 is said in the same words: any ROM marked required gives it.
    std::string help_1, readme_1;
    for (size_t i = 0; i < said.size(); i++)
        if (said[i].rfind("  1  ", 0) == 0) {
            help_1 = said[i].substr(5);
            for (size_t k = i + 1; k < said.size() && said[k].rfind("     ", 0) == 0; k++)
                help_1 += " " + said[k].substr(5);
        }
    size_t row = readme.find("\n| 1 | ");
    if (row != std::string::npos) {
        row += 7;
        readme_1 = readme.substr(row, readme.find(" (one line", row) - row);
        readme_1.erase(std::remove(readme_1.begin(), readme_1.end(), '`'), readme_1.end());
    }
    EXPECT_NE(help_1.find("marked required"), std::string::npos) << help_1;
    EXPECT_EQ(help_1, readme_1);

    // Standard output that cannot take the help is a failure, with its line.
    if (access("/dev/full", W_OK) == 0) {
        run_result r = run_with_stdout({"--help"}, "/dev/full");
        EXPECT_EQ(r.status, APP_EXIT_OUTPUT) << r.err;
        EXPECT_EQ(r.err, std::string("[kbrd] standard output could not be written: ") + std::strerror(ENOSPC) + "\n");
    }
    run_result r = run_with_stdout({"-h"}, "");
    EXPECT_EQ(r.status, APP_EXIT_OUTPUT) << r.err;
    EXPECT_EQ(r.err, std::string("[kbrd] standard output could not be written: ") + std::strerror(EBADF) + "\n");
    // A run says nothing on standard output: a full one does not matter.
    if (access("/dev/full", W_OK) == 0) {
        r = run_with_stdout({"/nonexistent/roms"}, "/dev/full");
        EXPECT_EQ(r.status, 1) << r.err;
    }
}

// The command line is checked from its start up to --help or -h where that
// stands as an option: it prints the help and ends with 0, whatever follows
// it; a bad argument before it ends with 2. As the value of an option or
// after "--" it is that value. The help and the README both say so.
TEST(AppRun, HelpEndsTheCheckWhereItStandsAsAnOption) {
    temp_dir t;
    ASSERT_FALSE(t.path.empty());
    std::string fresh = make_dir(t, "fresh");
    const std::string help = run_kestrun({"--help"}).out;
    ASSERT_EQ(help.rfind(usage, 0), 0u) << help;
    struct help_case {
        std::vector<std::string> args;
        int status;
        std::string err;   // "": the help on standard output and nothing said
    };
    const help_case cases[] = {
        {{"--help", "--bogus"}, 0, ""},
        {{"-h", "", "--frames", "0", "a", "b"}, 0, ""},
        {{"--frames", "5", "-h"}, 0, ""},
        {{"--set", "A=1", "--shots", "pictures", "3", "--help"}, 0, ""},
        {{"--bogus", "--help"}, 2, "unknown option --bogus\n" + usage},
        {{"--frames", "0", "-h"}, 2, "--frames: N must be a positive number, not \"0\"\n" + usage},
        {{"a", "b", "--help"}, 2, "ROMDIR: only one ROM folder may be given, not \"a\" and \"b\"\n" + usage},
        {{"--frames", "--help"}, 2, "--frames: N must be a positive number, not \"--help\"\n" + usage},
        {{"--set", "-h"}, 2, "--set: the setting must be KEY=VALUE, not \"-h\"\n" + usage},
        {{"--shots", "d", "--help"}, 2, "--shots DIR EVERY: EVERY must be a positive number, not \"--help\"\n" + usage},
        {{"--", "--help"}, 1, "Kestrun needs its ROMs: --help: no such folder\n" + std::string(app_roms_hint) + "\n"},
        {{"--", "-h", "--help"}, 2, "ROMDIR: only one ROM folder may be given, not \"-h\" and \"--help\"\n" + usage},
    };
    for (const help_case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += " " + a;
        SCOPED_TRACE("kestrun" + line);
        run_result r = run_kestrun(c.args, {}, fresh);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, c.err.empty() ? help : "");
    }
    EXPECT_TRUE(names_in(fresh).empty());
    std::string readme = read_file(std::string(KS_SOURCE_DIR) + "/README.md");
    const std::string* texts[] = {&help, &readme};
    for (const std::string* text : texts) {
        const char* which = text == &help ? "the help" : "the README";
        std::string flat = *text;   // the words of a sentence across its lines
        for (char& ch : flat) ch = ch == '\n' ? ' ' : ch;
        for (size_t at; (at = flat.find("  ")) != std::string::npos;) flat.erase(at, 1);
        EXPECT_NE(flat.find("whatever follows it"), std::string::npos) << which;
        EXPECT_NE(flat.find("a bad argument before it"), std::string::npos) << which;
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
        {{"/nonexistent/a", "b\tc\\d"}, 2,
         "ROMDIR: only one ROM folder may be given, not \"/nonexistent/a\" and \"b\\tc\\\\d\"\n" + usage},
        {{t.path + "/no\nsuch/roms"}, 1,
         "Kestrun needs its ROMs: " + t.path + "/no\\nsuch/roms: no such folder\n" + app_roms_hint + "\n"},
    };
    for (const echo_case& c : cases) {
        run_result r = run_kestrun(c.args);
        EXPECT_EQ(r.status, c.status) << c.err;
        EXPECT_EQ(r.err, c.err);
    }
}

// kestrun.sh shows its build folder's path as the program shows a value
// (and so do both set-up scripts the folder they cannot build in).
TEST(AppRun, TheScriptEscapesAPathAsTheProgramDoes) {
    std::string script = read_file(std::string(KS_SOURCE_DIR) + "/tools/build_folder.sh");
    size_t from = script.find("\nks_printable() {\n"), to = script.find("\n}\n", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    std::string fn = script.substr(from + 1, to + 2 - from);
    ASSERT_EQ(access("/bin/bash", X_OK), 0);
    const std::string inputs[] = {
        "/home/me/kestrun/build",
        "/tmp/a\tb/\x1b[31mred/\\back\nline\r",
        "/caf\xc3\xa9/\xe2\x82\xac/\xe4\xb8\xad\xe6\x96\x87/\xf0\x9f\x98\x80",
        "/\xc2\x85/\xc2\x9b/\xe2\x80\xa8/\xe2\x80\xa9/\xe2\x80\xae/\xe2\x81\xa6/\xe2\x81\xa9/\xe2\x80\x8f/\xd8\x9c",
        "/\xe2\x80\xa7/\xe2\x80\xaf/\xe2\x81\xaa",
        "/\x9b\xff\xc3(\xe2\x82/\xc0\xaf/\xed\xa0\x80/\xf4\x90\x80\x80/\x7f\x01",
    };
    temp_dir t;
    for (const std::string& in : inputs) {
        std::string out_path = t.path + "/out";
        pid_t pid = fork();
        if (pid == 0) {
            int o = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(o, 1);
            std::string cmd = fn + "ks_printable \"$1\"";
            execl("/bin/bash", "bash", "-c", cmd.c_str(), "bash", in.c_str(), (char*)nullptr);
            _exit(127);
        }
        int st = 0;
        waitpid(pid, &st, 0);
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
        EXPECT_EQ(read_file(out_path), board_printable(in.c_str())) << board_printable(in.c_str());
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
        EXPECT_EQ(err, "[kbrd] NVRAM image " + t.path + "/absent.nv not found: starting from zeros\n");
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

    // The default image, when it is there but cannot serve, gets its line as
    // a KS_NVRAM image would.
    std::string shortd = make_dir(t, "short");
    ASSERT_TRUE(write_file(t, shortd + "/kestrun.nv", pattern(BOARD_NVRAM_SIZE - 1, 3)));
    std::memset(board_mem.nvram, 0xEE, sizeof board_mem.nvram);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app_nvram_load(shortd));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(nvram_is_zero());
    EXPECT_EQ(err, "[kbrd] NVRAM image " + shortd + "/kestrun.nv holds 8191 bytes, not 8192: starting from zeros\n");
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
    std::string file_of(const char* role) {
        for (int i = 0; i < n; i++)
            if (std::string(table[i].role) == role) return table[i].file;
        ADD_FAILURE() << "no " << role << " in the ROM table";
        return "";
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
    run_result r = run_kestrun({"--set", "ENG_X=1", full, "--frames=1", "--set=KS_Y=2"},
                               {{"KS_NVRAM", (t.path + "/run.nv").c_str()}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("[kbrd] 1 frame run headless\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("NVRAM"), std::string::npos) << r.err;
}

// A DSP ROM that holds no program, or not this game's, is said in plain
// words: the DSPs run no program, so there is no 3D picture.
TEST_F(AppRoms, ADspRomWithoutThisGamesProgramIsSaidPlainly) {
    std::string dir = lay_out("dsp", false);
    std::string dsp = dir + "/" + file_of("dsp");
    const struct {
        uint8_t fill;
        bool blank;
    } roms[] = {{0x00, true}, {0xFF, true}, {0x5A, false}};
    for (const auto& rom : roms) {
        SCOPED_TRACE(rom.fill);
        std::vector<uint8_t> bytes = rom.blank ? std::vector<uint8_t>(8192, rom.fill) : pattern(8192, rom.fill);
        ASSERT_TRUE(write_file(t, dsp, bytes));
        run_result r = run_kestrun({dir, "--frames", "1"});
        EXPECT_EQ(r.status, 0) << r.err;
        char blank_line[200];
        std::snprintf(blank_line, sizeof blank_line,
                      "[BX7DSP] the DSP ROM %s holds no program (every byte is %02X): the DSPs run no program, so "
                      "there is no 3D picture\n",
                      file_of("dsp").c_str(), rom.fill);
        const std::string foreign = "[BX7DSP] the DSP programs of the DSP ROM " + file_of("dsp") +
                                    " and the data ROM are not this game's: the DSPs run no program, so there is "
                                    "no 3D picture\n";
        if (rom.blank) {
            EXPECT_NE(r.err.find(blank_line), std::string::npos) << r.err;
            EXPECT_EQ(r.err.find("[DSP] "), std::string::npos) << r.err;
        } else {
            // The translator's lines say where, then one line what it means.
            size_t at = r.err.find(foreign);
            EXPECT_NE(at, std::string::npos) << r.err;
            EXPECT_LT(r.err.find("[DSP] master program not translated: "), at) << r.err;
        }
    }
}

// Whatever is wrong with the DSP ROM is said in exactly one line that names
// it: absent, short, a folder, not a regular file, unreadable, or holding no
// program (every byte 00 or FF).
TEST_F(AppRoms, EachDspRomFaultIsOneLineThatSaysWhatIsWrong) {
    std::string dir = lay_out("dsp_faults", false);
    const std::string file = file_of("dsp"), path = dir + "/" + file;
    const std::string blank = ": the DSPs run no program, so there is no 3D picture";
    struct dsp_case {
        const char* what;
        std::function<bool()> make;
        std::string line;
    };
    std::vector<dsp_case> cases = {
        {"absent", [] { return true; }, "[BX7DSP] no DSP ROM (" + file + "): the DSPs run no program"},
        {"short", [&] { return write_file(t, path, std::vector<uint8_t>(100, 0x5A)); },
         "[BX7] " + path + " holds 100 of 8192 bytes"},
        {"a folder", [&] { return mkdir(path.c_str(), 0755) == 0; }, "[BX7] cannot read " + path + " (a folder)"},
        {"a FIFO", [&] { return mkfifo(path.c_str(), 0600) == 0; },
         "[BX7] cannot read " + path + " (not a regular file)"},
        {"all 00", [&] { return write_file(t, path, std::vector<uint8_t>(8192, 0x00)); },
         "[BX7DSP] the DSP ROM " + file + " holds no program (every byte is 00)" + blank},
        {"all FF", [&] { return write_file(t, path, std::vector<uint8_t>(8192, 0xFF)); },
         "[BX7DSP] the DSP ROM " + file + " holds no program (every byte is FF)" + blank},
    };
    if (geteuid() != 0)
        cases.push_back({"unreadable",
                         [&] { return write_file(t, path, pattern(8192, 1)) && chmod(path.c_str(), 0) == 0; },
                         "[BX7] cannot read " + path + " (" + std::strerror(EACCES) + ")"});
    for (const dsp_case& c : cases) {
        SCOPED_TRACE(c.what);
        rmdir(path.c_str());
        std::remove(path.c_str());
        ASSERT_TRUE(c.make());
        run_result r = run_kestrun({dir, "--frames", "1"});
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> said;
        for (const std::string& l : lines_of(r.err))
            if (l.rfind("[BX7", 0) == 0 || l.rfind("[DSP]", 0) == 0) said.push_back(l);
        EXPECT_EQ(said, std::vector<std::string>{c.line}) << r.err;
    }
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
    EXPECT_EQ(r.err, "Kestrun needs its ROMs: extracted: no such folder\n" + std::string(app_roms_hint) + "\n");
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
            EXPECT_EQ(r.err.find(app_roms_hint), std::string::npos);   // the folder is the right one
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
        EXPECT_EQ(r.err, line + app_roms_hint + "\n");
    }
}

// The line that says to name the ROM folder follows a folder that is not
// there or holds none of the files the list names; not a folder that holds
// them under a list that names none (empty, only a byte-order mark, its
// lines ended by CRs alone), where the list's own lines say what is wrong.
TEST_F(AppRoms, TheFolderHintFollowsOnlyAFolderWithoutTheListedFiles) {
    const std::string full = lay_out("hint_full", true), empty = make_dir(t, "hint_empty"),
                      gone = t.path + "/hint_gone", dsp_only = make_dir(t, "hint_dsp");
    const std::string dsp_file = file_of("dsp");
    ASSERT_TRUE(write_file(t, dsp_only + "/" + dsp_file, pattern(8192, 1)));
    std::string cr_only, listed;
    for (int i = 0; i < n; i++) {
        std::string line = std::string(table[i].role) + " " + table[i].file + " " + std::to_string(table[i].size) +
                           (table[i].required ? " required" : " optional");
        if (i == 0) listed = line;
        cr_only += line + "\r";
    }
    std::string no_lines;
    const std::pair<const char*, const char*> pairs[] = {{"mprog", "the master program"},
                                                         {"sprog", "the slave program"},
                                                         {"data", "the data ROM"},
                                                         {"data2", "the second data ROM"}};
    for (const auto& [pair, what] : pairs)
        for (const char* half : {"even", "odd"})
            no_lines += std::string("Kestrun needs its ROMs: docs/ROM_CHECKSUMS has no line for ") + pair + "-" + half +
                        " (the " + half + " half of " + what + ")";
    const std::string cr_at = std::to_string(listed.size() + 1);
    const char* const dsp_line = "dsp p41.bin 8192 optional\n";
    const struct {
        const char* what;
        const char* list;   // null: the built-in one
        size_t list_size;
        std::string dir;
        bool hint;
    } cases[] = {
        {"no folder", nullptr, 0, gone, true},
        {"an empty folder", nullptr, 0, empty, true},
        {"only the DSP ROM", nullptr, 0, dsp_only, false},
        {"an empty list", "", 0, full, false},
        {"only a byte-order mark", "\xEF\xBB\xBF", 3, full, false},
        {"CR line ends", cr_only.c_str(), cr_only.size(), full, false},
        {"an empty list, no folder", "", 0, gone, true},
        {"only the DSP line, an empty folder", dsp_line, std::strlen(dsp_line), empty, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args{"kestrun", c.dir, "--frames", "1"};
        std::vector<char*> argv = make_argv(args);
        testing::internal::CaptureStderr();
        if (c.list) board_rom_table_use(c.list, c.list_size);
        int status = app_main((int)args.size(), argv.data());
        std::string err = testing::internal::GetCapturedStderr();
        board_rom_table_use(nullptr, 0);
        EXPECT_EQ(status, 1) << err;
        std::vector<std::string> said = lines_of(err);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(std::count(said.begin(), said.end(), app_roms_hint), c.hint ? 1 : 0) << err;
        EXPECT_EQ(said.back() == app_roms_hint, c.hint) << err;
        if (c.list && c.dir == full) {   // the list's lines, nothing of the files
            std::string lines;
            for (const std::string& l : said) lines += l;
            std::string want = c.list == cr_only.c_str()
                                   ? "[BX7] docs/ROM_CHECKSUMS line 1 ignored: the line holds the control character "
                                     "\\r at byte " + cr_at
                                   : "";
            EXPECT_EQ(lines, want + no_lines);
        }
    }
}

// Every missing or short program or data ROM is named in the one run, one
// line each in the order of the table, and the run ends with status 1; the
// folder named with or without a final slash.
TEST_F(AppRoms, EveryMissingOrShortRomIsNamedInOneRun) {
    const struct {
        const char* name;
        std::vector<const char*> gone;
        const char* shortened;
        off_t size;
        bool slash;
    } cases[] = {
        {"a", {"mprog-even", "sprog-odd", "data2-even"}, "data-odd", 4096, false},
        {"b", {"mprog-odd", "sprog-even", "data2-odd"}, "data-even", 1000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = lay_out(c.name, true);
        for (const char* role : c.gone) ASSERT_EQ(unlink((dir + "/" + file_of(role)).c_str()), 0);
        ASSERT_EQ(truncate((dir + "/" + file_of(c.shortened)).c_str(), c.size), 0);
        run_result r = run_kestrun({c.slash ? dir + "/" : dir, "--frames", "1"});
        EXPECT_EQ(r.status, 1);
        std::string want;
        for (int i = 0; i < n; i++) {
            std::string role = table[i].role, path = dir + "/" + table[i].file;
            if (role == c.shortened)
                want += "Kestrun needs its ROMs: " + path + " holds " + std::to_string(c.size) + " of 524288 bytes\n";
            for (const char* g : c.gone)
                if (role == g) want += "Kestrun needs its ROMs: " + path + " not found\n";
        }
        EXPECT_EQ(std::count(want.begin(), want.end(), '\n'), 4);
        EXPECT_EQ(r.err, want);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace

}  // namespace app_test
