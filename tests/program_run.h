// Runs the built program (or another, such as cmake) as a subprocess, for
// the tests of whole runs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The program sits next to the test binary in the build folder.
std::string kestrun_path();

struct env_var {
    const char* name;
    const char* value;   // null: unset
};

struct run_result {
    int status;   // exit status, or 128 + signal, or -1 when it did not finish
    std::string out, err;
};

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);

// How long a run may take before run_kestrun kills it and gives -1: far
// above a healthy run (a few seconds, under the sanitizers too), and well
// below the test cases' ctest time limit (CMakeLists.txt), so that a run
// that hangs is reported by its test.
enum { KS_RUN_GIVE_UP_S = 60 };

// Runs the program with args (no shell), from cwd when given, with ENG_SET,
// KS_NVRAM and KS_DEVPAGE unset unless env sets them, its address space
// limited to address_space bytes when that is not 0 (as `ulimit -v` does) and
// the size of the files it writes to file_size bytes when that is not 0 (as
// `ulimit -f` does). Gives up after KS_RUN_GIVE_UP_S seconds.
run_result run_kestrun(const std::vector<std::string>& args, const std::vector<env_var>& env = {},
                       const std::string& cwd = "", uint64_t address_space = 0, uint64_t file_size = 0);

// Runs another program (exe: its path) the same way, with the same time limit.
run_result run_program(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd = "");
