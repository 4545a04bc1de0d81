// Program entry: command line, ENG_SET folding, NVRAM choice and the
// headless frame loop.
#include "app/app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

static bool app_set_entry_ok(const char* e) { return app_set_fault(e) == nullptr; }

bool app_set_append(std::string& set, const char* entry, int* dropped) {
    size_t n = std::strlen(entry);
    if (n == 0) return true;
    size_t need = set.size() + (set.empty() ? 0 : 1) + n;
    if (need > APP_SET_MAX) {
        if (!dropped || *dropped < APP_SET_DROPS_SHOWN) {
            size_t key = std::strcspn(entry, "=");
            std::fprintf(stderr, "[SET] ENG_SET would exceed %d bytes: dropped %s\n", (int)APP_SET_MAX,
                         board_printable(entry, key < 64 ? key : 64).c_str());
        }
        if (dropped) ++*dropped;
        return false;
    }
    if (!set.empty()) set += '\n';
    set.append(entry, n);
    return true;
}

std::string app_set_fold(const char* existing, int argc, char** argv) {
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
    for (int i = 1; i + 1 < argc; i++) {
        if (std::strcmp(argv[i], "--set") != 0) continue;
        if (app_set_entry_ok(argv[i + 1])) app_set_append(set, argv[i + 1], &dropped);
        i++;
    }
    if (dropped > APP_SET_DROPS_SHOWN) {
        int more = dropped - APP_SET_DROPS_SHOWN;
        std::fprintf(stderr, "[SET] ENG_SET would exceed %d bytes: %d more %s dropped (%d in all)\n", (int)APP_SET_MAX,
                     more, more == 1 ? "entry" : "entries", dropped);
    }
    return set;
}

static const char* const app_usage =
    "usage: kestrun [<romdir>] [--frames N] [--shots DIR EVERY] [--set KEY=VALUE]...\n";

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
static std::string app_quoted(const char* value) { return "\"" + board_printable(value) + "\""; }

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
    o->help = false;
    bool have_romdir = false;
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            o->help = true;
            return 0;
        } else if (std::strcmp(a, "--set") == 0) {
            if (i + 1 >= argc) return app_bad_line("--set: KEY=VALUE is missing");
            if (const char* fault = app_set_fault(argv[i + 1]))
                return app_bad_line(std::string("--set: ") + fault + ", not " + app_quoted(argv[i + 1]));
            i++;
        } else if (std::strcmp(a, "--frames") == 0) {
            if (i + 1 >= argc) return app_bad_line("--frames: N is missing");
            int n = app_parse_count(argv[i + 1]);
            if (n <= 0) return app_bad_line("--frames: " + app_count_fault("N", argv[i + 1], n));
            o->frames = n;
            i++;
        } else if (std::strcmp(a, "--shots") == 0) {
            if (i + 1 >= argc) return app_bad_line("--shots DIR EVERY: DIR and EVERY are missing");
            if (i + 2 >= argc) return app_bad_line("--shots DIR EVERY: EVERY is missing");
            int n = app_parse_count(argv[i + 2]);
            if (!argv[i + 1][0]) {
                std::fprintf(stderr, "--shots : an empty folder name\n");
                return 2;
            }
            if (n <= 0) return app_bad_line("--shots DIR EVERY: " + app_count_fault("EVERY", argv[i + 2], n));
            o->shots_dir = argv[i + 1];
            o->shots_every = n;
            i += 2;
        } else if (a[0] == '-' && a[1] != 0) {
            return app_unknown_option(a);
        } else if (!have_romdir) {
            o->romdir = a;
            have_romdir = true;
        } else {
            return app_unknown_option(a);   // a second ROM folder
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
    if (board_nvram_load(path.c_str(), &absent)) return true;
    // The board reports an image it found but could not use, with the
    // reason; an absent default image is normal, an absent KS_NVRAM image is
    // worth a line.
    std::memset(board_mem.nvram, 0, sizeof board_mem.nvram);
    if (from_env && absent)
        std::fprintf(stderr, "[kbrd] NVRAM %s not found: starting from zeros\n", board_printable(path.c_str()).c_str());
    return false;
}

bool app_shots_folder_ok(const std::string& dir) {
    const char* d = dir.c_str();
    std::string shown = board_printable(d);
    if (mkdir(d, 0755) != 0 && errno != EEXIST) {   // one level; an existing folder is fine
        std::fprintf(stderr, "--shots %s: the folder cannot be created: %s\n", shown.c_str(), std::strerror(errno));
        return false;
    }
    struct stat st;
    if (stat(d, &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "--shots %s: not a folder\n", shown.c_str());
        return false;
    }
    // The folder must take a new file (permissions, a read-only file system).
    std::string probe = app_path_join(dir, ".kestrun-probe-XXXXXX");
    int fd = mkstemp(probe.data());
    if (fd < 0) {
        std::fprintf(stderr, "--shots %s: the folder cannot be written: %s\n", shown.c_str(), std::strerror(errno));
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

// Writes the software picture after frame n as "frame_%06d.ppm" in dir; the
// first failure is reported and ends the series.
static void app_shot(const std::string& dir, int n, bool* failed) {
    if (*failed) return;
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.ppm", n);
    std::string path = app_path_join(dir, name);
    softpic_compose();
    if (!softpic_write_ppm(path.c_str(), softpic_rgb, SOFTPIC_W, SOFTPIC_H)) *failed = true;   // its line is out
}

// What start-up is getting when memory runs out (named in the one line).
static const char* app_getting = "memory to start";

static void app_out_of_memory() {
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

int app_main(int argc, char** argv) {
    // From the first allocation on, memory that cannot be had ends the run
    // with status 7 and one line naming what start-up was getting.
    std::set_new_handler(app_out_of_memory);
    app_getting = "the command line";
    bool any_set = false;
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "--set") == 0) any_set = true;
    if (any_set) {
        std::string set = app_set_fold(std::getenv("ENG_SET"), argc, argv);
        setenv("ENG_SET", set.c_str(), 1);
    }

    app_opts o;
    if (int rc = app_parse(argc, argv, &o)) return rc;
    if (o.help) {
        std::fputs(app_usage, stdout);
        return 0;
    }
    if (!o.shots_dir.empty() && !app_shots_folder_ok(o.shots_dir)) return 2;

    app_getting = "the ROM images";
    if (!board_load(o.romdir.c_str())) return 1;
    dsp_init();
    app_getting = "the DSP programs";
    bx7dsp_load_programs();   // the translated DSP programs from the DSP ROM and the upload tables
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
    std::fprintf(stderr, "[kbrd] %d frames run headless\n", o.frames);
    // A 68000 program that returned from its entry (its line is out) ran no
    // game: the run is no success, whatever the pictures did.
    const char* stopped = qv_stopped(qvm_rt) ? "master" : qv_stopped(qvs_rt) ? "slave" : nullptr;
    if (stopped) {
        std::fprintf(stderr, "[kbrd] the %s 68000 program stopped during the run\n", stopped);
        return APP_EXIT_STOPPED;
    }
    return shots_failed ? APP_EXIT_PICTURE : 0;
}
