// The build rule that writes the ROM table into the program (board/rom_table.cmake)
// in a folder whose path holds a quote, a blank, a byte that is no UTF-8 and
// a bidirectional control: a small project that includes the rule, beside
// copies of the table and of the script the rule runs, configured and built
// there, gives a program that holds the table byte for byte as the file
// reads, whatever bytes it holds (a lone CR, a NUL, quotes, backslashes),
// and an empty table after the file is emptied.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/board/board_fixture.h"
#include "tests/program_run.h"
#include "tests/temp_dir.h"

namespace rom_table_build_test {

namespace {

bool copy_file(const std::string& from, const std::string& to) {
    std::string text = read_file(from);
    FILE* f = std::fopen(to.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok && !text.empty();
}

bool put_file(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

TEST(BoardRomTableBuild, TheRuleCarriesEveryByteOfTheListFromAFolderWhosePathHoldsAQuoteAndABlank) {
    kstest::temp_dir s;
    ASSERT_FALSE(s.path.empty());
    const std::string root = s.path + "/it's a \xFF\xE2\x80\xAE folder";
    const std::string src = root + "/src", build = root + "/build";
    for (const std::string& d : {root, src, src + "/board", src + "/docs"}) ASSERT_EQ(mkdir(d.c_str(), 0755), 0) << d;
    const std::string tree = KS_SOURCE_DIR;
    for (const char* f : {"board/rom_table.cmake", "board/embed_rom_table.cmake"})
        ASSERT_TRUE(copy_file(tree + "/" + f, src + "/" + f)) << f;
    // The list as it stands, and lines that hold every kind of byte.
    std::string odd_bytes = "sound a\rb.bin 16 optional\nio \"p42\\x41\".bin\\ 16 optional\r\n"
                            "dsp p41.bin\t8192 optional\x01\x7F\xFF\xFE\xFD\n\n?\?=?\?/\n\r";
    odd_bytes += std::string(1, '\0') + "point p.bin 0x10 optional\n" + std::string(1, '\0');
    const std::string table = read_file(tree + "/docs/ROM_CHECKSUMS") + odd_bytes;
    ASSERT_TRUE(put_file(src + "/docs/ROM_CHECKSUMS", table));
    ASSERT_TRUE(put_file(src + "/CMakeLists.txt",
                         "cmake_minimum_required(VERSION 3.25)\n"
                         "project(rom_table_build LANGUAGES CXX)\n"
                         "include(board/rom_table.cmake)\n"
                         "add_executable(print_table print_table.cpp \"${CMAKE_BINARY_DIR}/rom_table.cpp\")\n"));
    ASSERT_TRUE(put_file(src + "/print_table.cpp",
                         "#include <cstddef>\n"
                         "#include <cstdio>\n"
                         "extern const char board_rom_table_text[];\n"
                         "extern const std::size_t board_rom_table_size;\n"
                         "int main() {\n"
                         "  return board_rom_table_text[board_rom_table_size] != 0 ||\n"
                         "         std::fwrite(board_rom_table_text, 1, board_rom_table_size, stdout) != board_rom_table_size;\n"
                         "}\n"));

    run_result r = run_program(KS_CMAKE_COMMAND, {"-S", src, "-B", build, "-DCMAKE_CXX_COMPILER=" KS_CXX_COMPILER});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    r = run_program(KS_CMAKE_COMMAND, {"--build", build, "--target", "print_table"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    r = run_program(build + "/print_table", {});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, table);

    // Emptied (and dated later, so that the rule runs again): no bytes at all.
    ASSERT_TRUE(put_file(src + "/docs/ROM_CHECKSUMS", ""));
    struct timespec later[2] = {{0, UTIME_NOW}, {0, 0}};
    clock_gettime(CLOCK_REALTIME, &later[1]);
    later[1].tv_sec += 5;
    ASSERT_EQ(utimensat(AT_FDCWD, (src + "/docs/ROM_CHECKSUMS").c_str(), later, 0), 0);
    r = run_program(KS_CMAKE_COMMAND, {"--build", build, "--target", "print_table"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    r = run_program(build + "/print_table", {});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

}  // namespace

}  // namespace rom_table_build_test
