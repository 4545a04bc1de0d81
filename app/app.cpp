// Program entry: command line, ENG_SET folding, NVRAM choice and the
// headless frame loop.
#include "app/app.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "board/board.h"
#include "cpu68k/qv.h"
#include "dsp/bx7dsp.h"
#include "dsp/bx7dsp_programs.h"
#include "host/kbrd_dev.h"
#include "net/link.h"
#include "video/softpic.h"
#include "video/spr.h"

static const char* const app_default_romdir = "extracted";
static const char* const app_default_nvram = "kestrun.nv";

// A --set value is one line of the form KEY=VALUE with a non-empty key: null
// when it is, else what is wrong with it.
static const char* app_set_fault(const char* e) {
    if (std::strchr(e, '\n')) return "the setting must be one line KEY=VALUE";
    const char* eq = std::strchr(e, '=');
    if (!eq) return "the setting must be KEY=VALUE";
    if (eq == e) return "the setting must be KEY=VALUE with a key";
    return nullptr;
}

// The value of an option given as "--name=value" in arg, or null when arg is
// not that option in that form.
static const char* app_inline_value(const char* arg, const char* name) {
    size_t n = std::strlen(name);
    return std::strncmp(arg, name, n) == 0 && arg[n] == '=' ? arg + n + 1 : nullptr;
}

// The key of a dropped entry as its line shows it: whole up to
// APP_SET_KEY_SHOWN bytes, else cut there (never inside a UTF-8 character)
// and marked "...".
static std::string app_set_key_shown(const char* entry) {
    size_t key = std::strcspn(entry, "=");
    size_t cut = board_text_cut(entry, key, APP_SET_KEY_SHOWN);
    return board_printable(entry, cut) + (cut < key ? "..." : "");
}

bool app_set_append(std::string& set, const char* entry, int* dropped) {
    size_t n = std::strlen(entry);
    if (n == 0) return true;
    size_t need = set.size() + (set.empty() ? 0 : 1) + n;
    if (need > APP_SET_MAX) {
        if (!dropped || *dropped < APP_SET_DROPS_SHOWN)
            std::fprintf(stderr, "[SET] ENG_SET would exceed %d bytes: dropped %s\n", (int)APP_SET_MAX,
                         app_set_key_shown(entry).c_str());
        if (dropped) ++*dropped;
        return false;
    }
    if (!set.empty()) set += '\n';
    set.append(entry, n);
    return true;
}

std::string app_set_fold(const char* existing, const std::vector<std::string>& sets) {
    std::string set;
    int dropped = 0;
    if (existing) {
        std::string line;
        for (const char* p = existing;; p++) {
            if (*p == '\n' || *p == 0) {
                app_set_append(set, line.c_str(), &dropped);
                line.clear();
                if (*p == 0) break;
            } else {
                line += *p;
            }
        }
    }
    for (const std::string& e : sets) app_set_append(set, e.c_str(), &dropped);
    if (dropped > APP_SET_DROPS_SHOWN) {
        int more = dropped - APP_SET_DROPS_SHOWN;
        std::fprintf(stderr, "[SET] ENG_SET would exceed %d bytes: %d more %s dropped (%d in all)\n", (int)APP_SET_MAX,
                     more, more == 1 ? "entry" : "entries", dropped);
    }
    return set;
}

static const char* const app_usage =
    "usage: kestrun [ROMDIR] [--frames N] [--shots DIR EVERY] [--set KEY=VALUE]...\n";

// What --help prints after the usage line. README.md says the same.
static const char* const app_help =
    "Runs the Kestrun arcade board headless from your ROM files, for a number\n"
    "of frames; messages go to standard error.\n"
    "\n"
    "  ROMDIR              the folder of the ROM files that docs/ROM_CHECKSUMS\n"
    "                      lists (default: extracted)\n"
    "  --frames N          run N frames, then stop (1 to 2147483647; default 600)\n"
    "  --shots DIR EVERY   after every EVERY frames write the picture as\n"
    "                      DIR/frame_NNNNNN.ppm (DIR is made when absent)\n"
    "  --set KEY=VALUE     a setting for this run, added to ENG_SET; may be\n"
    "                      given many times\n"
    "  -h, --help          print this help and exit 0, whatever follows it; a bad\n"
    "                      argument before it is still an error\n"
    "  --                  the end of the options: what follows is ROMDIR,\n"
    "                      even when it starts with -\n"
    "  --frames=N and --set=KEY=VALUE are taken too.\n"
    "\n"
    "Environment:\n"
    "  ENG_SET             settings for this run, one KEY=VALUE a line\n"
    "                      (8,191 bytes at most with those of --set)\n"
    "  KS_NVRAM            the NVRAM image to start from (default:\n"
    "                      ROMDIR/kestrun.nv; zeros when there is none)\n"
    "  KS_DEVPAGE          menu or 0-7: developer test mode with the developer\n"
    "                      menu up, or that line of it chosen; unset or empty:\n"
    "                      none\n"
    "  BX7DSP_LOG          2: a line for each word the slave DSP reads from the\n"
    "                      master DSP; 3: also its program writes\n"
    "  ENG_WIDE_CULL, KS_LINK_LOG\n"
    "                      read, without effect on a headless run\n"
    "\n"
    "Exit status:\n"
    "  0  the frames ran\n"
    "  1  the ROM folder is missing, or a program or data ROM or another ROM\n"
    "     marked required in docs/ROM_CHECKSUMS is missing, too short,\n"
    "     unreadable or listed wrongly there\n"
    "  2  a bad command line, a bad KS_DEVPAGE, or a --shots folder that\n"
    "     cannot be made or written\n"
    "  3  a picture of --shots, or this text on standard output, could not\n"
    "     be written\n"
    "  4  a translated program overflowed its shadow stack\n"
    "  5  a translated program's call returned without its return\n"
    "  6  a translated program's interrupt frame went wrong\n"
    "  7  not enough memory or address space at start-up\n"
    "  8  a 68000 program stopped (returned from its entry)\n";

// A bad command line: the line that says what is wrong, then the usage line.
static int app_bad_line(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fputs(app_usage, stderr);
    return 2;
}

static int app_unknown_option(const char* arg) {
    return app_bad_line("unknown option " + board_printable(arg));
}

// A value as a message quotes it.
static std::string app_quoted(const char* value) { return board_quoted(value); }

// A positive decimal number that fits an int: the number; 0 when it is not
// a positive decimal number, -1 when it is one larger than INT_MAX.
static int app_parse_count(const char* s) {
    if (!*s) return 0;
    long long v = 0;
    for (; *s; s++) {
        if (*s < '0' || *s > '9') return 0;
        v = v * 10 + (*s - '0');
        if (v > INT_MAX) {
            while (*++s)
                if (*s < '0' || *s > '9') return 0;
            return -1;
        }
    }
    return int(v);
}

// What is wrong with the count value of an option, for its message.
static std::string app_count_fault(const char* name, const char* value, int parsed) {
    if (parsed < 0)
        return std::string(name) + " must be a positive number up to " + std::to_string(INT_MAX) + ", not " +
               app_quoted(value);
    return std::string(name) + " must be a positive number, not " + app_quoted(value);
}

int app_parse(int argc, char** argv, app_opts* o) {
    o->romdir = app_default_romdir;
    o->frames = APP_DEFAULT_FRAMES;
    o->shots_dir.clear();
    o->shots_every = 0;
    o->sets.clear();
    o->help = false;
    bool have_romdir = false;
    bool options = true;   // until "--"
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        const char* value = nullptr;   // of --name=value
        if (!options || a[0] != '-' || a[1] == 0) {
            // An operand: the ROM folder.
            if (!a[0]) return app_bad_line("ROMDIR: the folder name is empty");
            if (have_romdir)
                return app_bad_line("ROMDIR: only one ROM folder may be given, not " +
                                    app_quoted(o->romdir.c_str()) + " and " + app_quoted(a));
            o->romdir = a;
            have_romdir = true;
        } else if (std::strcmp(a, "--") == 0) {
            options = false;
        } else if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            o->help = true;
            return 0;
        } else if (std::strcmp(a, "--set") == 0 || (value = app_inline_value(a, "--set"))) {
            if (!value && i + 1 >= argc) return app_bad_line("--set: KEY=VALUE is missing");
            if (!value) value = argv[++i];
            if (const char* fault = app_set_fault(value))
                return app_bad_line(std::string("--set: ") + fault + ", not " + app_quoted(value));
            o->sets.push_back(value);
        } else if (std::strcmp(a, "--frames") == 0 || (value = app_inline_value(a, "--frames"))) {
            if (!value && i + 1 >= argc) return app_bad_line("--frames: N is missing");
            if (!value) value = argv[++i];
            int n = app_parse_count(value);
            if (n <= 0) return app_bad_line("--frames: " + app_count_fault("N", value, n));
            o->frames = n;
        } else if (std::strcmp(a, "--shots") == 0) {
            if (i + 1 >= argc) return app_bad_line("--shots DIR EVERY: DIR and EVERY are missing");
            if (i + 2 >= argc) return app_bad_line("--shots DIR EVERY: EVERY is missing");
            if (!argv[i + 1][0]) return app_bad_line("--shots DIR EVERY: DIR is empty");
            int n = app_parse_count(argv[i + 2]);
            if (n <= 0) return app_bad_line("--shots DIR EVERY: " + app_count_fault("EVERY", argv[i + 2], n));
            o->shots_dir = argv[i + 1];
            o->shots_every = n;
            i += 2;
        } else if (app_inline_value(a, "--shots")) {
            return app_bad_line("--shots DIR EVERY: DIR and EVERY are two arguments, not " + app_quoted(a));
        } else {
            return app_unknown_option(a);
        }
    }
    return 0;
}

std::string app_path_join(const std::string& dir, const char* name) {
    if (dir.empty()) return name;
    std::string p = dir;
    if (p.back() != '/') p += '/';
    p += name;
    return p;
}

bool app_nvram_load(const std::string& romdir) {
    std::memset(board_mem.nvram, 0, sizeof board_mem.nvram);
    const char* env = std::getenv("KS_NVRAM");
    bool from_env = env && *env;
    std::string path = from_env ? std::string(env) : app_path_join(romdir, app_default_nvram);
    bool absent = false;
    std::string why;
    if (board_nvram_load(path.c_str(), &why, &absent)) return true;
    // An absent default image is normal; an absent KS_NVRAM image, or any
    // image that is there but cannot serve, is worth a line.
    std::memset(board_mem.nvram, 0, sizeof board_mem.nvram);
    if (from_env || !absent)
        std::fprintf(stderr, "[kbrd] NVRAM image %s %s: starting from zeros\n", board_printable(path.c_str()).c_str(),
                     why.c_str());
    return false;
}

// The name of the picture after frame n.
static std::string app_shot_name(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.ppm", n);
    return name;
}

// The --shots folder this run made (its path while app_made_live is set): a
// run that stops before its frames are done (a signal, no memory, a program
// fault) removes it when it is still empty.
static char app_made_folder[PATH_MAX];
static volatile sig_atomic_t app_made_live = 0;

// What a run that stops leaves: no picture half written, no folder it made
// for nothing. Only calls that are safe in a signal handler.
static void app_stop_cleanup() {
    board_temp_remove_now();
    if (app_made_live) rmdir(app_made_folder);   // only an empty folder goes
    app_made_live = 0;
}

bool app_shots_folder_ok(const std::string& dir, int last) {
    const char* d = dir.c_str();
    std::string shown = board_printable(d);
    // One level, 0777 less the umask; an existing folder is fine. Signals
    // wait while the folder is made and recorded.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &old);
    int made = mkdir(d, 0777);
    int err = errno;
    if (made == 0 && dir.size() < sizeof app_made_folder) {
        std::memcpy(app_made_folder, d, dir.size() + 1);
        app_made_live = 1;
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (made != 0 && err != EEXIST) {
        std::fprintf(stderr, "--shots %s: the folder cannot be created: %s\n", shown.c_str(), std::strerror(err));
        return false;
    }
    struct stat st;
    if (stat(d, &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "--shots %s: not a folder\n", shown.c_str());
        return false;
    }
    // The folder must take a new file (permissions, a read-only file system)
    // under a name as long as the longest the pictures are written under:
    // the last picture's name with the writer's temporary ending.
    std::string probe;
    int fd = board_temp_create(app_path_join(dir, app_shot_name(last > 0 ? last : 1).c_str()).c_str(), &probe);
    if (fd < 0) {
        std::fprintf(stderr, "--shots %s: the folder cannot be written: %s\n", shown.c_str(), std::strerror(errno));
        app_stop_cleanup();   // a folder made for nothing goes
        return false;
    }
    close(fd);
    board_temp_discard(probe);
    return true;
}

// A run stopped by a signal ends as one that does not catch it (the parent
// sees that signal), after app_stop_cleanup.
static void app_stop_signal(int sig) {
    app_stop_cleanup();
    signal(sig, SIG_DFL);
    raise(sig);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    sigprocmask(SIG_UNBLOCK, &one, nullptr);
    _exit(128 + sig);
}

static void app_stop_at_exit() { app_stop_cleanup(); }

// From before the --shots folder is made to the end of the frames: the
// signals that stop a run, and an exit before the frames are done (out of
// memory, a program fault), run app_stop_cleanup. SIGPIPE is one of them: a
// reader of the messages that has gone away stops the run at its next line.
// A signal the run was started with ignored stays ignored.
static void app_catch_stops() {
    for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE}) {
        struct sigaction was;
        if (sigaction(sig, nullptr, &was) != 0 || was.sa_handler == SIG_IGN) continue;
        struct sigaction sa = {};
        sa.sa_handler = app_stop_signal;
        sigfillset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
    std::atexit(app_stop_at_exit);
}

// Writes the software picture after frame n as "frame_%06d.ppm" in dir; the
// first failure is reported and ends the series.
static void app_shot(const std::string& dir, int n, bool* failed) {
    if (*failed) return;
    std::string path = app_path_join(dir, app_shot_name(n).c_str());
    softpic_compose();
    if (!softpic_write_ppm(path.c_str(), softpic_rgb, SOFTPIC_W, SOFTPIC_H)) *failed = true;   // its line is out
}

const char* const app_roms_hint =
    "[kbrd] name the folder of the ROM files listed in docs/ROM_CHECKSUMS (under those names): ./kestrun.sh ROMDIR";

// After a ROM load that failed: when the folder is not there, or the list
// names files and the folder holds none of them, one line that says what to
// do. A list that names no file is what is wrong, and its lines have said so.
static void app_roms_next_step(const std::string& romdir) {
    const board_rom_entry* table = nullptr;
    int n = board_rom_table(&table);
    struct stat st;
    bool folder = stat(romdir.empty() ? "." : romdir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (folder && n <= 0) return;
    for (int i = 0; folder && i < n; i++)
        if (lstat(app_path_join(romdir, table[i].file).c_str(), &st) == 0) return;
    std::fprintf(stderr, "%s\n", app_roms_hint);
}

// What start-up is getting when memory runs out (named in the one line).
static const char* app_getting = "memory to start";

static void app_out_of_memory() {
    app_stop_cleanup();
    std::fprintf(stderr, "[kbrd] out of memory: cannot have %s -- stopping\n", app_getting);
    std::_Exit(APP_EXIT_NO_MEMORY);
}

// The handler stands from before the other static objects are made.
namespace {
struct app_memory_guard {
    app_memory_guard() { std::set_new_handler(app_out_of_memory); }
};
__attribute__((init_priority(101))) app_memory_guard app_memory_guard_at_start;
}  // namespace

// A run of a good command line.
static int app_run(const app_opts& o) {
    // The environment's settings, before anything is read.
    if (kbrd_dev_env_choice() == KBRD_DEV_BAD) {
        std::fprintf(stderr, "[SET] KS_DEVPAGE must be menu or 0-7, not %s\n",
                     app_quoted(std::getenv("KS_DEVPAGE")).c_str());
        return 2;
    }
    // Without a setting on the command line the variable stays as it is.
    if (!o.sets.empty()) {
        std::string set = app_set_fold(std::getenv("ENG_SET"), o.sets);
        setenv("ENG_SET", set.c_str(), 1);
    }

    app_getting = "the ROM images";
    if (!board_load(o.romdir.c_str())) {
        app_roms_next_step(o.romdir);
        return 1;
    }
    dsp_init();
    app_getting = "the DSP programs";
    bx7dsp_load_programs(o.romdir.c_str());   // the translated DSP programs from the DSP ROM and the upload tables
    // A translated address claimed twice has been reported; the first claim serves.
    app_getting = "the tables of the translated programs";
    qv_init(qvm_rt);
    qv_init(qvs_rt);
    qv_decode_spans();   // every decoded instruction address of the loaded programs is enterable
    app_getting = "the NVRAM image";
    app_nvram_load(o.romdir);
    board_reset();
    link_init(LINK_NONE);
    // The picture: the DSP side's quads and frame ends, the sprite list taken
    // at each vertical blank, then the sprite ROMs.
    softpic_reset();
    idc_set_sinks(softpic_quad_sink, softpic_frame_end);
    spr_latch_register();
    app_getting = "the sprite ROMs";
    spr_rom_load();
    app_getting = "memory for the run";
    // The picture folder is made only now that the run starts.
    if (o.shots_every) app_catch_stops();
    if (o.shots_every && !app_shots_folder_ok(o.shots_dir, o.frames / o.shots_every * o.shots_every)) return 2;
    // Idle cabinet inputs (switches active low, DIP byte 0xDF, levers at rest),
    // changed only by a developer page launch.
    uint8_t inputs[16] = {0xFF, 0xFF, 0xFF, 0xDF, 127, 127, 127, 127, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    if (kbrd_dev_env_choice() != KBRD_DEV_OFF) kbrd_dev_launch(kbrd_dev_env_choice());
    bool shots_failed = false;
    for (int f = 0; f < o.frames; f++) {
        kbrd_dev_apply(inputs);
        board_run_frame();
        if (o.shots_every && (f + 1) % o.shots_every == 0) app_shot(o.shots_dir, f + 1, &shots_failed);
    }
    // The frames are done: the folder stays, unless the series failed
    // before it had a picture.
    if (shots_failed) app_stop_cleanup();
    app_made_live = 0;
    std::fprintf(stderr, "[kbrd] %d %s run headless\n", o.frames, o.frames == 1 ? "frame" : "frames");
    // A 68000 program that returned from its entry (its line is out) ran no
    // game: the run is no success, whatever the pictures did.
    const char* stopped = qv_stopped(qvm_rt) ? "master" : qv_stopped(qvs_rt) ? "slave" : nullptr;
    if (stopped) {
        std::fprintf(stderr, "[kbrd] the %s 68000 program stopped during the run\n", stopped);
        return APP_EXIT_STOPPED;
    }
    return shots_failed ? APP_EXIT_OUTPUT : 0;
}

int app_main(int argc, char** argv) {
    // A file that would pass the file size limit (ulimit -f) fails to be
    // written, with EFBIG and its line, instead of ending the run by SIGXFSZ
    // with its temporary half written.
    struct sigaction ign = {};
    ign.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ign, nullptr);
    // From the first allocation on, memory that cannot be had ends the run
    // with status 7 and one line naming what start-up was getting.
    std::set_new_handler(app_out_of_memory);
    app_getting = "the command line";
    // The command line is checked before anything else is said or done: up to
    // its end, or up to a --help or -h that stands as an option.
    app_opts o;
    int rc = app_parse(argc, argv, &o);
    if (rc == 0 && o.help) {
        std::fputs(app_usage, stdout);
        std::fputs(app_help, stdout);
    } else if (rc == 0) {
        rc = app_run(o);
    }
    // What standard output could not take is a failure like a picture that
    // could not be written.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "[kbrd] standard output could not be written: %s\n",
                     errno ? std::strerror(errno) : "a write failed");
        if (rc == 0) rc = APP_EXIT_OUTPUT;
    }
    return rc;
}
