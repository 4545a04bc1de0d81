// The runner's picture series (--shots DIR EVERY): the option, and a whole
// headless run against a synthetic ROM folder that writes its PPM files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app.h"
#include "board/board.h"
#include "tests/program_run.h"

namespace shots_test {

namespace {

struct parse_case {
    std::vector<std::string> args;   // argv[1..]
    int rc;
    const char* dir;
    int every;
};

TEST(Shots, OptionTakesAFolderAndAPositiveCount) {
    const parse_case cases[] = {
        {{"roms"}, 0, "", 0},
        {{"roms", "--shots", "out", "60"}, 0, "out", 60},
        {{"--shots", "pics/a", "1", "roms", "--frames", "5"}, 0, "pics/a", 1},
        {{"roms", "--shots"}, 2, "", 0},
        {{"roms", "--shots", "out"}, 2, "", 0},
        {{"roms", "--shots", "out", "0"}, 2, "", 0},
        {{"roms", "--shots", "out", "-3"}, 2, "", 0},
        {{"roms", "--shots", "out", "x"}, 2, "", 0},
        {{"roms", "--shots", "", "5"}, 2, "", 0},
    };
    for (const parse_case& c : cases) {
        std::vector<std::string> args{"kestrun"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        app_opts o;
        testing::internal::CaptureStderr();
        int rc = app_parse(int(args.size()), argv.data(), &o);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, c.rc) << args.size() << " " << err;
        if (rc == 0) {
            EXPECT_EQ(o.shots_dir, c.dir);
            EXPECT_EQ(o.shots_every, c.every);
        } else {
            EXPECT_TRUE(err.rfind("unknown option --shots", 0) == 0 || err.rfind("--shots ", 0) == 0) << err;
        }
    }
}

TEST(Shots, HeadlessRunWritesEveryNthPicture) {
    const board_rom_entry* table = nullptr;
    int n = board_rom_table(&table);
    if (n <= 0) GTEST_SKIP() << "the board has no ROM table built in";
    if (access(kestrun_path().c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built";
    char tmpl[] = "/tmp/ks_shots_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    std::string root = tmpl, roms = root + "/roms", out = root + "/out";
    mkdir(roms.c_str(), 0755);
    std::vector<std::string> made;
    std::vector<uint8_t> zeros;
    for (int i = 0; i < n; i++) {
        if (!table[i].required) continue;   // no sprite ROMs: the run says so
        zeros.assign(table[i].size, 0);
        std::string p = roms + "/" + table[i].file;
        FILE* f = std::fopen(p.c_str(), "wb");
        ASSERT_TRUE(f);
        ASSERT_EQ(std::fwrite(zeros.data(), 1, zeros.size(), f), zeros.size());
        std::fclose(f);
        made.push_back(p);
    }
    // A set of zeros is no program: the master stops at once, the frames and
    // pictures still come, and the run ends with the status of a program that stopped.
    run_result r = run_kestrun({roms, "--frames", "5", "--shots", out, "2"});
    int rc = r.status;
    std::string err = r.err;
    EXPECT_EQ(rc, APP_EXIT_STOPPED) << err;
    EXPECT_NE(err.find("[kbrd] the master 68000 program stopped during the run\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[kbrd] sprite ROMs missing: no sprites\n"), std::string::npos) << err;
    // Frames 2 and 4; the picture is black (the display is off).
    std::string want = "P6\n496 480\n255\n" + std::string(496 * 480 * 3, '\0');
    for (const char* name : {"frame_000002.ppm", "frame_000004.ppm"}) {
        std::string p = out + "/" + name;
        EXPECT_TRUE(read_file(p) == want) << name;
        made.push_back(p);
    }
    struct stat st;
    EXPECT_NE(stat((out + "/frame_000001.ppm").c_str(), &st), 0);
    EXPECT_NE(stat((out + "/frame_000005.ppm").c_str(), &st), 0);

    // Under a umask that keeps the user's files private, the folder and its
    // pictures are private too.
    {
        std::string own = root + "/private";
        mode_t old = umask(077);
        r = run_kestrun({roms, "--frames", "1", "--shots", own, "1"});
        umask(old);
        EXPECT_EQ(r.status, APP_EXIT_STOPPED) << r.err;
        std::string p = own + "/frame_000001.ppm";
        ASSERT_EQ(stat(own.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        ASSERT_EQ(stat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        made.push_back(p);
        made.push_back(own);
    }

    for (const std::string& p : made) std::remove(p.c_str());
    rmdir(out.c_str());
    rmdir(roms.c_str());
    rmdir(root.c_str());
}

}  // namespace

}  // namespace shots_test
