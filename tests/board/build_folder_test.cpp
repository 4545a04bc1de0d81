// The whole project configured from a source folder, and in a build folder,
// whose paths hold every character that CMake and make can carry, and a few
// of its objects built there (the generated ROM table among them), then
// configured again through the build's own rule. The sources are found by
// patterns: a folder whose name holds "[1]" still finds its own, and one
// whose name holds "*" or "?" takes none of a folder beside it that the name
// would match as a pattern.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/program_run.h"
#include "tests/temp_dir.h"

namespace build_folder_test {

namespace {

bool put_file(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

// Every printable ASCII character but those CMake or make cannot carry
// ("\"", "#", "\\", ";", ":", "|"), the brackets as pairs (one reversed),
// a blank, the other control characters they carry, a byte that is no UTF-8
// and a bidirectional control; then "$" wherever CMake and make read no
// expression of theirs: before a name or a "$" that no "{" follows, before a
// "," or a blank and then "{", before "}" and ")", "$(" whose name ends at a
// digit or a "-" or has no ")"; and a name between "@"s.
const std::string every_character =
    " !$%&'()*+,-.<=>?@[1]^_`{}~]a[ \v\f\x01\x7F\xFF\xE2\x80\xAE"
    " $x $$ $ENV $x,y{} $ x{ $} $(1) $(a-b) $(a $) @PROJECT_NAME@ end";

struct configured {
    run_result r;
    std::string help;   // the targets the build offers
};

// The tree, seen through a link in the folder `root`, configured in
// root/build as test.sh configures it.
configured configure_in(const std::string& root) {
    configured c{};
    if (mkdir(root.c_str(), 0755) != 0 || symlink(KS_SOURCE_DIR, (root + "/src").c_str()) != 0) {
        c.r.status = -2;
        c.r.err = "cannot make " + root;
        return c;
    }
    c.r = run_program(KS_CMAKE_COMMAND, {"-S", root + "/src", "-B", root + "/build", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                                         "-DKS_BENCH=ON", "-DCMAKE_CXX_COMPILER=" KS_CXX_COMPILER});
    if (c.r.status == 0) {
        run_result h = run_program(KS_CMAKE_COMMAND, {"--build", root + "/build", "--target", "help"});
        c.help = h.out;
    }
    return c;
}

TEST(BoardBuildFolder, TheProjectConfiguresAndBuildsWhereThePathHoldsEveryCharacterItCan) {
    kstest::temp_dir t;
    ASSERT_FALSE(t.path.empty());
    const std::string root = t.path + "/" + every_character;
    configured c = configure_in(root);
    ASSERT_EQ(c.r.status, 0) << c.r.out << c.r.err;
    for (const char* target : {"... ks_app", "... app/app.o", "... app/main.o", "... board/board_rom.o", "... rom_table.o"})
        EXPECT_NE(c.help.find(std::string(target) + "\n"), std::string::npos) << target;

    // The ROM table written from the list, an object of the program and one
    // of its library, compiled in that folder.
    run_result r = run_program(KS_CMAKE_COMMAND, {"--build", root + "/build", "--target", "rom_table.o", "app/main.o"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    struct stat st;
    EXPECT_EQ(stat((root + "/build/rom_table.cpp").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(access((root + "/build/rom_table.cpp.new").c_str(), F_OK), -1) << "a temporary is left";

    // Configured again by the build's own rule, which runs CMake with the
    // folders' paths as the build's makefiles hold them.
    r = run_program(KS_CMAKE_COMMAND, {"--build", root + "/build", "--target", "rebuild_cache"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

TEST(BoardBuildFolder, APatternCharacterInThePathTakesNoSourcesOfAFolderItWouldMatch) {
    kstest::temp_dir t;
    ASSERT_FALSE(t.path.empty());
    // "x*y?" read as a pattern matches "xzzyQ"; a source there would be taken.
    const std::string other = t.path + "/xzzyQ/src";
    for (const std::string& d : {t.path + "/xzzyQ", other, other + "/app", other + "/board", other + "/tests",
                                 other + "/tests/stray"})
        ASSERT_EQ(mkdir(d.c_str(), 0755), 0) << d;
    for (const char* f : {"/app/stray_app.cpp", "/board/stray_board.cpp", "/tests/stray/stray_test.cpp"})
        ASSERT_TRUE(put_file(other + f, "#error not a source of this tree\n")) << f;

    configured c = configure_in(t.path + "/x*y?");
    ASSERT_EQ(c.r.status, 0) << c.r.out << c.r.err;
    EXPECT_NE(c.help.find("... app/main.o\n"), std::string::npos);
    EXPECT_EQ(c.help.find("stray"), std::string::npos) << c.help;
}

}  // namespace

}  // namespace build_folder_test
