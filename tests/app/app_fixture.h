// Shared helpers of the runner's tests: a temporary folder removed with all
// it holds, files, byte patterns, environment guards, argv building, and ROM
// folders for whole runs of the built program.
#pragma once
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "board/board.h"
#include "tests/program_run.h"
#include "tests/temp_dir.h"

namespace apptest {

using kstest::names_in;
using kstest::temp_dir;

inline std::string make_dir(temp_dir& t, const std::string& name) {
    std::string p = t.path + "/" + name;
    mkdir(p.c_str(), 0755);
    return p;
}

inline bool write_file(temp_dir&, const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

inline std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; i++) v[i] = uint8_t(seed + i * 7 + (i >> 8));
    return v;
}

// Saves an environment variable and puts it back at the end of a scope.
struct env_guard {
    const char* name;
    bool had;
    std::string old;
    env_guard(const char* n, const char* value) : name(n) {
        const char* o = std::getenv(n);
        had = o != nullptr;
        if (o) old = o;
        if (value)
            setenv(n, value, 1);
        else
            unsetenv(n);
    }
    ~env_guard() {
        if (had)
            setenv(name, old.c_str(), 1);
        else
            unsetenv(name);
    }
};

inline std::vector<char*> make_argv(std::vector<std::string>& args) {
    std::vector<char*> v;
    for (std::string& a : args) v.push_back(a.data());
    v.push_back(nullptr);
    return v;
}

// A ROM folder with the required files of the table, zero bytes, after
// `patch` has changed the master program's 1 MB image (68000 byte order:
// the even file takes the bytes at even addresses). Empty when the table
// has no master program pair.
// Big-endian words into an image at a byte address.
inline void put_words(std::vector<uint8_t>& image, uint32_t at, std::initializer_list<uint32_t> words) {
    for (uint32_t w : words) {
        image[at++] = uint8_t(w >> 8);
        image[at++] = uint8_t(w);
    }
}

// The master program's reset in a 1 MiB image: A7 0x110000 and PC 0x03C800,
// the entry of a function over ROM data, where a branch to itself keeps the
// program running for any number of frames.
inline void live_reset(std::vector<uint8_t>& mprog) {
    put_words(mprog, 0, {0x0011, 0x0000, 0x0003, 0xC800});
    put_words(mprog, 0x03C800, {0x60FE});   // bra.s *
}

// The bytes of a ROM file of `size` bytes for table entry e: a master program
// half is that half of the image mprog, any other file is `other`.
inline std::vector<uint8_t> rom_file_bytes(const board_rom_entry& e, size_t size, const std::vector<uint8_t>& mprog,
                                           std::vector<uint8_t> other) {
    std::string role = e.role;
    if (role != "mprog-even" && role != "mprog-odd") {
        other.resize(size);
        return other;
    }
    int half = role == "mprog-odd";
    std::vector<uint8_t> bytes(size, 0);
    for (size_t k = 0; k < size && 2 * k + half < mprog.size(); k++) bytes[k] = mprog[2 * k + half];
    return bytes;
}

// A folder with the required ROM files, zero but for a master program whose
// reset keeps it running (live_reset), changed by `patch`.
inline std::string rom_folder(temp_dir& t, const std::string& name,
                              const std::function<void(std::vector<uint8_t>&)>& patch = nullptr) {
    const board_rom_entry* table = nullptr;
    int n = board_rom_table(&table);
    std::string dir = make_dir(t, name);
    std::vector<uint8_t> mprog(1 << 20, 0);
    live_reset(mprog);
    if (patch) patch(mprog);
    bool have_program = false;
    for (int i = 0; i < n; i++) {
        if (!table[i].required) continue;
        std::string role = table[i].role;
        have_program |= role == "mprog-even" || role == "mprog-odd";
        if (!write_file(t, dir + "/" + table[i].file, rom_file_bytes(table[i], table[i].size, mprog, {})))
            return "";
    }
    return have_program ? dir : "";
}

// The usage line that --help begins with and that follows the line about a
// bad command line.
inline const std::string usage =
    "usage: kestrun [ROMDIR] [--frames N] [--shots DIR EVERY] [--set KEY=VALUE]...\n";

// The lines of a message text.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// Whether a run's messages hold a sanitizer's report.
inline bool sanitizer_report(const std::string& err) {
    return err.find("Sanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos;
}

}  // namespace apptest
