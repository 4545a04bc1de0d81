// Whole runs of the built program with --shots that stop before their frames
// are done: by a signal (at chosen moments: while the folder is checked,
// while a picture is written, between pictures, before the first picture;
// SIGPIPE also from a reader of the messages that goes away), for lack of
// memory, by a program fault; and runs whose pictures pass a file size limit.
// Such a run leaves no temporary file, only whole pictures, and no folder it
// made for nothing; a signal ends it as that signal.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "tests/app/app_fixture.h"
#include "tests/program_run.h"

namespace stopped_run_test {

namespace {

using namespace apptest;

const std::string picture_head = "P6\n496 480\n255\n";
const size_t picture_size = picture_head.size() + 496 * 480 * 3;

bool is_picture_name(const std::string& n) {
    return n.size() == 16 && n.rfind("frame_", 0) == 0 && n.compare(12, 4, ".ppm") == 0 &&
           n.find_first_not_of("0123456789", 6) == 12;
}

// The folder holds whole pictures and nothing else; the number of them.
int whole_pictures_only(const std::string& dir) {
    int n = 0;
    for (const std::string& name : names_in(dir)) {
        EXPECT_TRUE(is_picture_name(name)) << "left in the folder: " << name;
        if (!is_picture_name(name)) continue;
        std::string bytes = read_file(dir + "/" + name);
        EXPECT_EQ(bytes.size(), picture_size) << name;
        EXPECT_EQ(bytes.compare(0, picture_head.size(), picture_head), 0) << name;
        n++;
    }
    return n;
}

double seconds_since(const timespec& t0) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec - t0.tv_sec) + 1e-9 * double(now.tv_nsec - t0.tv_nsec);
}

// A run of the program in the background: its messages go to a file, it
// leaves no core file, and it is killed when it is still there after
// KS_RUN_GIVE_UP_S seconds.
struct background_run {
    pid_t pid = -1;
    std::string err_path;
    timespec started{};

    // Messages go to the file err_file, or to err_fd when that is given.
    background_run(const std::vector<std::string>& args, const std::string& err_file, int err_fd = -1)
        : err_path(err_file) {
        std::string exe = kestrun_path();
        std::vector<std::string> all{exe};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv = make_argv(all);
        clock_gettime(CLOCK_MONOTONIC, &started);
        pid = fork();
        if (pid == 0) {
            int fd = err_fd >= 0 ? err_fd : open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            int null = open("/dev/null", O_RDWR);
            if (fd < 0 || null < 0) _exit(126);
            dup2(null, 0), dup2(null, 1), dup2(fd, 2);
            rlimit none{0, 0};
            setrlimit(RLIMIT_CORE, &none);
            unsetenv("ENG_SET"), unsetenv("KS_NVRAM"), unsetenv("KS_DEVPAGE");
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
    }
    ~background_run() {
        if (pid > 0 && !ended()) {
            kill(pid, SIGKILL);
            resume();
        }
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
    bool over_time() const { return seconds_since(started) > double(KS_RUN_GIVE_UP_S); }
    // The status as run_kestrun gives it: the exit status or 128 + signal.
    int finish() {
        int st = 0;
        while (waitpid(pid, &st, WNOHANG) == 0) {
            if (over_time()) {
                kill(pid, SIGKILL);
                waitpid(pid, &st, 0);
                pid = -1;
                return -1;
            }
            usleep(2000);
        }
        pid = -1;
        return WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1;
    }
    // Stops the program where it is now; false when it has ended.
    bool pause() {
        if (kill(pid, SIGSTOP) != 0) return false;
        int st = 0;
        return waitpid(pid, &st, WUNTRACED) == pid && WIFSTOPPED(st);
    }
    void resume() { kill(pid, SIGCONT); }
    // Whether the program has ended (it stays to be waited for).
    bool ended() {
        siginfo_t info{};
        return waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == pid;
    }
    std::string err() const { return read_file(err_path); }
};

// Events of a folder watched with inotify, one name at a time.
struct folder_watch {
    int fd;
    std::vector<char> buf = std::vector<char>(65536);
    size_t have = 0, at = 0;
    explicit folder_watch(const std::string& dir, uint32_t mask) {
        fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (fd >= 0 && inotify_add_watch(fd, dir.c_str(), mask) < 0) close(fd), fd = -1;
    }
    ~folder_watch() {
        if (fd >= 0) close(fd);
    }
    // The next event (its mask and name); false when none came for a
    // second (the caller decides whether to wait on).
    bool next(uint32_t* mask, std::string* name) {
        if (at >= have) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 1000) <= 0) return false;
            ssize_t n = read(fd, buf.data(), buf.size());
            if (n <= 0) return false;
            have = size_t(n), at = 0;
        }
        const inotify_event* e = reinterpret_cast<const inotify_event*>(buf.data() + at);
        at += sizeof(inotify_event) + e->len;
        *mask = e->mask;
        *name = e->len ? std::string(e->name) : std::string();
        return true;
    }
};

// The moments at which a run is stopped.
enum moment_kind {
    FOLDER_MADE,    // the run has just made the folder (before the first picture)
    HALF_WRITTEN,   // picture k or a later one is being written
    PICTURE_DONE,   // picture k has just been renamed into place
};
struct moment {
    const char* name;
    moment_kind kind;
    int k;
};

const moment moments[] = {
    {"the folder just made", FOLDER_MADE, 0},
    {"picture 1 half written", HALF_WRITTEN, 1},
    {"picture 3 half written", HALF_WRITTEN, 3},
    {"picture 6 half written", HALF_WRITTEN, 6},
    {"just after picture 2", PICTURE_DONE, 2},
};

// The frames of a run that is stopped: far more than any moment needs.
const int frames = 200;

// The frame number in a picture's name or its temporary's ("frame_000012.ppm...").
int frame_of(const std::string& name) { return std::atoi(name.substr(6, 6).c_str()); }

class StoppedRun : public testing::Test {
protected:
    temp_dir t;
    std::string roms;
    void SetUp() override {
        const board_rom_entry* table = nullptr;
        if (board_rom_table(&table) <= 0) GTEST_SKIP() << "the board has no ROM table built in";
        if (access(kestrun_path().c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built";
        ASSERT_FALSE(t.path.empty());
        roms = rom_folder(t, "roms");
        ASSERT_FALSE(roms.empty());
    }

    // A run writing a picture every frame, stopped by sig at moment m: it
    // ends as that signal, and leaves whole pictures only; a folder it made
    // before its first picture is gone.
    void stop_at(int sig, const moment& m, int run) {
        SCOPED_TRACE(std::string(strsignal(sig)) + " at " + m.name);
        std::string base = make_dir(t, "run" + std::to_string(run));
        std::string out = base + "/out";
        if (m.kind != FOLDER_MADE) {
            ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
        }
        // The folder is watched before the run starts, so that no event is missed.
        folder_watch w(m.kind == FOLDER_MADE ? base : out, IN_CREATE | IN_MOVED_TO);
        ASSERT_GE(w.fd, 0) << std::strerror(errno);
        // Before the first picture the moment is long: fifty frames.
        std::string every = m.kind == FOLDER_MADE ? "50" : "1";
        background_run r({roms, "--frames", std::to_string(frames), "--shots", out, every}, base + "/err");
        ASSERT_GT(r.pid, 0);
        bool stopped = false, in_moment = false;
        std::string temp;
        while (!stopped && !r.over_time()) {
            uint32_t mask = 0;
            std::string name;
            if (!w.next(&mask, &name)) {
                if (r.ended()) break;   // the run ended by itself
                continue;
            }
            if (m.kind == FOLDER_MADE && (mask & IN_CREATE) && name == "out") {
                ASSERT_TRUE(r.pause());
                in_moment = true;   // when the folder holds no picture yet
                for (const std::string& n : names_in(out)) in_moment &= !is_picture_name(n);
                stopped = true;
            } else if (m.kind == HALF_WRITTEN && (mask & IN_CREATE) && name.find(".ppm.") != std::string::npos &&
                       frame_of(name) >= m.k && frame_of(name) < frames) {   // not the folder's check
                // The run is held while the temporary is looked for: when it is
                // still there, the signal comes while it is being written.
                ASSERT_TRUE(r.pause());
                struct stat st;
                if (lstat((out + "/" + name).c_str(), &st) != 0) {   // already renamed: try the next
                    r.resume();
                    continue;
                }
                temp = name, in_moment = true, stopped = true;
            } else if (m.kind == PICTURE_DONE && (mask & IN_MOVED_TO) && is_picture_name(name) &&
                       frame_of(name) == m.k) {
                stopped = true;
            }
        }
        ASSERT_TRUE(stopped) << "the moment never came: " << r.err();
        kill(r.pid, sig);
        r.resume();
        int status = r.finish();
        EXPECT_EQ(status, 128 + sig) << r.err();
        if (m.kind != PICTURE_DONE) {
            EXPECT_TRUE(in_moment) << "the stop came after its moment";
        }
        struct stat st;
        if (m.kind == FOLDER_MADE) {
            EXPECT_NE(lstat(out.c_str(), &st), 0) << "the folder made for nothing is still there";
        } else {
            int pictures = whole_pictures_only(out);   // the temporary is gone
            if (m.kind == PICTURE_DONE) {
                EXPECT_GE(pictures, m.k);
            } else {
                // The picture seen half written is gone with its temporary,
                // or whole when the run was held in the instant between its
                // last byte and its rename (the signal waits for the rename).
                EXPECT_GE(pictures, frame_of(temp) - 1);
                EXPECT_LE(pictures, frame_of(temp));
            }
        }
    }
};

// SIGINT and SIGTERM at every moment; SIGHUP and SIGQUIT while a picture is
// half written.
TEST_F(StoppedRun, SigintAtAnyMomentLeavesWholePicturesOnly) {
    int run = 0;
    for (const moment& m : moments) stop_at(SIGINT, m, run++);
}

TEST_F(StoppedRun, SigtermAtAnyMomentLeavesWholePicturesOnly) {
    int run = 0;
    for (const moment& m : moments) stop_at(SIGTERM, m, run++);
}

TEST_F(StoppedRun, SighupAndSigquitWhileAPictureIsWrittenLeaveWholePicturesOnly) {
    stop_at(SIGHUP, moments[1], 0);
    stop_at(SIGQUIT, moments[2], 1);
}

// SIGPIPE (the reader of the messages has gone) stops a run as the others do.
TEST_F(StoppedRun, SigpipeBeforeTheFirstPictureAndWhileOneIsWrittenLeavesWholePicturesOnly) {
    stop_at(SIGPIPE, moments[0], 0);
    stop_at(SIGPIPE, moments[1], 1);
}

// `kestrun ROMDIR --shots DIR EVERY 2>&1 >/dev/null | head`: the reader of the
// messages goes away once the folder is made, and the next message, at frame
// 220 (a master program that counts down and then jumps where no instruction
// is; late enough that a busy machine still holds the run before it), stops
// the run as SIGPIPE. Before the first picture the folder it made
// goes; after some pictures they stay, whole.
TEST_F(StoppedRun, AReaderOfTheMessagesThatWentAwayStopsTheRunAsSigpipe) {
    std::string late = rom_folder(t, "late_stop", [](std::vector<uint8_t>& m) {
        put_words(m, 0x03C800,
                  {0x203C, 0x0020, 0x0000,     // move.l #$200000,d0
                   0x5380,                     // subq.l #1,d0
                   0x66FC,                     // bne.s *-2
                   0x4EF9, 0x00F0, 0x0000});   // jmp $F00000
    });
    ASSERT_FALSE(late.empty());
    struct reader_case {
        const char* every;
        int pictures;   // -1: the folder is gone
    };
    const reader_case cases[] = {{"250", -1}, {"50", 4}};
    int run = 0;
    for (const reader_case& c : cases) {
        SCOPED_TRACE(std::string("a picture every ") + c.every + " frames");
        std::string base = make_dir(t, "pipe" + std::to_string(run++));
        std::string out = base + "/out";
        int p[2];
        ASSERT_EQ(pipe2(p, O_CLOEXEC), 0);
        folder_watch w(base, IN_CREATE);
        ASSERT_GE(w.fd, 0) << std::strerror(errno);
        background_run r({late, "--frames", "300", "--shots", out, c.every}, "", p[1]);
        close(p[1]);
        ASSERT_GT(r.pid, 0);
        bool made = false;
        while (!made && !r.over_time()) {
            uint32_t mask = 0;
            std::string name;
            if (w.next(&mask, &name))
                made = name == "out";
            else if (r.ended())
                break;
        }
        ASSERT_TRUE(made) << "the folder was never made";
        ASSERT_TRUE(r.pause());
        // What the run said up to now is read, then the reader goes.
        std::string said;
        fcntl(p[0], F_SETFL, O_NONBLOCK);
        char buf[4096];
        for (ssize_t n; (n = read(p[0], buf, sizeof buf)) > 0;) said.append(buf, size_t(n));
        close(p[0]);
        ASSERT_EQ(said.find("returned from its entry"), std::string::npos) << "the moment has passed: " << said;
        r.resume();
        EXPECT_EQ(r.finish(), 128 + SIGPIPE);
        struct stat st;
        if (c.pictures < 0) {
            EXPECT_NE(lstat(out.c_str(), &st), 0) << "the folder made for nothing is still there";
        } else {
            EXPECT_EQ(whole_pictures_only(out), c.pictures);
        }
        EXPECT_EQ(names_in(base), c.pictures < 0 ? std::vector<std::string>{} : std::vector<std::string>{"out"});
    }
}

// Under a limit on the size of the files it writes (`ulimit -f 500`), a
// picture that would pass it fails as any other: one line says "File too
// large", the frames still run and the run ends with status 3. No temporary
// stays; a folder the run made for its pictures goes, one that was there
// stays.
TEST_F(StoppedRun, AFileSizeLimitFailsThePictureWithStatusThree) {
    for (bool made_by_the_run : {true, false}) {
        SCOPED_TRACE(made_by_the_run ? "a folder the run makes" : "a folder that was there");
        std::string base = make_dir(t, made_by_the_run ? "limit_made" : "limit_there");
        std::string out = base + "/out";
        if (!made_by_the_run) {
            ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
        }
        run_result r = run_kestrun({roms, "--frames", "3", "--shots", out, "1"}, {}, "", 0, 500 * 1024);
        EXPECT_EQ(r.status, 3) << r.err;
        std::string line = "[kbrd] picture " + out + "/frame_000001.ppm not written (" + std::strerror(EFBIG) + ")\n";
        EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("[kbrd] picture ", r.err.find(line) + 1), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("[kbrd] 3 frames run headless\n"), std::string::npos) << r.err;
        struct stat st;
        if (made_by_the_run) {
            EXPECT_NE(lstat(out.c_str(), &st), 0) << "the folder made for nothing is still there";
        } else {
            EXPECT_EQ(names_in(out), std::vector<std::string>{});
        }
    }
}

// A signal the run was started with ignored stays ignored: the run goes on to
// its end. So with SIGPIPE ignored a reader of the messages that is gone
// does not stop it: its messages are lost, its status is that of the frames.
TEST_F(StoppedRun, AnIgnoredSignalStaysIgnored) {
    std::string out = t.path + "/out";
    struct sigaction ign = {}, old = {};
    ign.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGTERM, &ign, &old), 0);   // inherited by the program across exec
    folder_watch w(t.path, IN_CREATE);
    background_run r({roms, "--frames", "30", "--shots", out, "10"}, t.path + "/err");
    sigaction(SIGTERM, &old, nullptr);
    ASSERT_GT(r.pid, 0);
    uint32_t mask = 0;
    std::string name;
    bool made = false;
    while (!made && !r.over_time() && !r.ended()) made = w.next(&mask, &name) && name == "out";
    kill(r.pid, SIGTERM);
    EXPECT_EQ(r.finish(), 0) << r.err();
    EXPECT_EQ(whole_pictures_only(out), 3);

    int p[2];
    ASSERT_EQ(pipe2(p, O_CLOEXEC), 0);
    close(p[0]);   // the reader is gone before the first message
    ASSERT_EQ(sigaction(SIGPIPE, &ign, &old), 0);
    std::string out2 = t.path + "/out2";
    background_run lost({roms, "--frames", "30", "--shots", out2, "10"}, "", p[1]);
    sigaction(SIGPIPE, &old, nullptr);
    close(p[1]);
    ASSERT_GT(lost.pid, 0);
    EXPECT_EQ(lost.finish(), 0);
    EXPECT_EQ(whole_pictures_only(out2), 3);
}

// Under `ulimit -v 100000` the run stops with status 7 before its first
// frame; the folder it made for its pictures is not left behind.
TEST_F(StoppedRun, NoMemoryLeavesNoFolder) {
#if defined(KS_ASAN)
    GTEST_SKIP() << "a sanitizer build cannot run with its address space limited";
#endif
    std::string out = t.path + "/out";
    run_result r = run_kestrun({roms, "--frames", "2", "--shots", out, "1"}, {}, "", uint64_t(100000) * 1024);
    EXPECT_EQ(r.status, 7) << r.err;
    struct stat st;
    EXPECT_NE(lstat(out.c_str(), &st), 0) << "the folder made for nothing is still there";
}

// A 68000 program that breaks its call structure in its first frames stops
// the run (status 4) before its first picture: no folder is left behind; a
// folder that was there before stays.
TEST_F(StoppedRun, AProgramFaultBeforeTheFirstPictureLeavesNoFolder) {
    std::string bad = rom_folder(t, "calls_itself", [](std::vector<uint8_t>& m) {
        put_words(m, 0x03C800, {0x61FE});   // bsr.s *
    });
    ASSERT_FALSE(bad.empty());
    std::string out = t.path + "/out";
    run_result r = run_kestrun({bad, "--frames", "5", "--shots", out, "5"});
    EXPECT_EQ(r.status, 4) << r.err;
    struct stat st;
    EXPECT_NE(lstat(out.c_str(), &st), 0) << "the folder made for nothing is still there";
    ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
    r = run_kestrun({bad, "--frames", "5", "--shots", out, "5"});
    EXPECT_EQ(r.status, 4) << r.err;
    EXPECT_EQ(lstat(out.c_str(), &st), 0) << "a folder the run did not make is gone";
}

}  // namespace

}  // namespace stopped_run_test
