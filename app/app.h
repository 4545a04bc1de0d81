// Program entry: command line, ENG_SET folding, NVRAM choice and the
// headless frame loop.
#pragma once
#include <string>
#include <vector>

// kestrun [ROMDIR] [--frames N] [--shots DIR EVERY] [--set KEY=VALUE]...
// ("--" ends the options: what follows it is ROMDIR, whatever it looks like).
// Returns the exit status: 0 done, 1 ROMs missing, 2 bad option, a bad
// KS_DEVPAGE or a --shots folder that cannot serve, 3 a picture of the
// series could not be written (the frames still run) or standard output
// could not take what was written to it, 7 out of memory at start-up, 8 a
// 68000 program stopped (returned from its entry; the frames still run).
// --help and -h print the usage line and the help on standard output and
// return 0.
int app_main(int argc, char** argv);

enum {
    APP_SET_MAX = 8191,
    APP_SET_DROPS_SHOWN = 10,   // dropped ENG_SET entries named before one line counts the rest
    APP_DEFAULT_FRAMES = 600,
    APP_SET_KEY_SHOWN = 64,     // bytes of a dropped entry's key its line shows
    APP_EXIT_OUTPUT = 3,        // a picture or standard output could not be written
    APP_EXIT_NO_MEMORY = 7,
    APP_EXIT_STOPPED = 8
};

// Appends one KEY=VALUE entry to the newline-separated ENG_SET text when the
// result stays within APP_SET_MAX bytes; otherwise leaves it unchanged,
// prints a "[SET]" line naming its key (a key longer than APP_SET_KEY_SHOWN
// bytes cut at a character boundary and marked "...") and returns false. With a count of
// dropped entries the line is printed only while fewer than
// APP_SET_DROPS_SHOWN were dropped, and the count goes up. Empty entries are
// skipped.
bool app_set_append(std::string& set, const char* entry, int* dropped = nullptr);

// The ENG_SET text for this run: the entries of `existing` (may be null)
// first, then the settings of the command line (app_opts::sets) in order.
// Of the entries that do not fit, the first APP_SET_DROPS_SHOWN are named,
// then one line counts the rest.
std::string app_set_fold(const char* existing, const std::vector<std::string>& sets);

struct app_opts {
    std::string romdir;   // ROMDIR, "extracted" when none is given
    int frames;           // positive
    std::string shots_dir;   // --shots DIR EVERY: the picture every EVERY frames
    int shots_every;         // 0: no pictures
    std::vector<std::string> sets;   // the --set KEY=VALUE settings, in order
    bool help;               // --help or -h: the usage line, nothing run
};

// Parses the command line. An option of one value takes it as the next
// argument or after "=" ("--frames=5"), whatever that argument looks like;
// "--" ends the options, and every argument after it is ROMDIR. Returns 0,
// or 2 after printing one line for the first bad argument and then the
// usage line: "unknown option %s" for an option that is not there, else
// what is wrong and the value given ("--frames: N must be a positive number,
// not \"0\"", "ROMDIR: only one ROM folder may be given, not \"a\" and
// \"b\"", "ROMDIR: the folder name is empty"). Values are shown with
// control characters escaped and quotes in a quoted value as \". --help or
// -h sets help and ends the parse: what follows it is not looked at, while a
// bad argument before it has ended the parse with 2.
int app_parse(int argc, char** argv, app_opts* o);

// The folder of --shots DIR: made when absent (one level, 0777 less the
// umask) and able to take a new file under the longest name the pictures up
// to frame `last` are written under. False after one line "--shots DIR:
// <reason>" (a folder it made is removed again). A run that stops before its
// frames are done removes the folder made here while it is still empty.
bool app_shots_folder_ok(const std::string& dir, int last = 2147483647);

// dir joined with name: "dir/name"; an empty dir yields name alone.
std::string app_path_join(const std::string& dir, const char* name);

// The line that follows the "Kestrun needs its ROMs" lines when the ROM
// folder is not there, or holds none of the files docs/ROM_CHECKSUMS names
// (and it names some): what to do.
extern const char* const app_roms_hint;

// Loads the NVRAM image of a headless run: the file named by KS_NVRAM when
// that is set, otherwise "kestrun.nv" in romdir; zeros when neither loads,
// after one line "[kbrd] NVRAM image PATH <what is wrong>: starting from
// zeros" (none for an absent kestrun.nv). Returns true when an image was read.
bool app_nvram_load(const std::string& romdir);
