// kestrun.sh and test.sh in a folder whose path CMake or make cannot carry:
// one line that names the character, before any package, CMake or make is
// run and before any build folder is made; in a folder whose path holds
// every character they carry, they go on to CMake. The scripts run from a
// copy in such a folder, with stand-ins for the programs they would call
// that note each call.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "board/board.h"
#include "tests/program_run.h"
#include "tests/temp_dir.h"

namespace setup_folder_test {

namespace {

bool put_file(const std::string& path, const std::string& text, mode_t mode = 0644) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok && chmod(path.c_str(), mode) == 0;
}

// A folder with a copy of the scripts (kestrun.sh, test.sh, tools/*.sh).
bool copy_scripts(const std::string& root) {
    const std::string tree = KS_SOURCE_DIR;
    if (mkdir(root.c_str(), 0755) != 0 || mkdir((root + "/tools").c_str(), 0755) != 0) return false;
    std::vector<std::string> files = {"kestrun.sh", "test.sh"};
    for (const std::string& n : kstest::names_in(tree + "/tools"))
        if (n.size() > 3 && n.compare(n.size() - 3, 3, ".sh") == 0) files.push_back("tools/" + n);
    for (const std::string& f : files) {
        std::string text = read_file(tree + "/" + f);
        if (text.empty() || !put_file(root + "/" + f, text, 0755)) return false;
    }
    return true;
}

// Stand-ins for every program the scripts could call to install packages or
// build: each notes its name and arguments in `calls`; dpkg-query says that
// every package is installed, the others fail.
std::string fake_bin(const std::string& dir, const std::string& calls) {
    std::string bin = dir + "/bin";
    mkdir(bin.c_str(), 0755);
    for (const char* p : {"cmake", "make", "gmake", "ctest", "apt-get", "sudo", "g++", "clang++", "dpkg-query"}) {
        std::string body = "#!/bin/sh\nprintf '%s %s\\n' \"$(basename \"$0\")\" \"$*\" >>'" + calls + "'\n";
        body += std::string(p) == "dpkg-query" ? "printf 'install ok installed'\n" : "exit 1\n";
        put_file(bin + "/" + p, body, 0755);
    }
    return bin;
}

run_result run_script(const std::string& bin, const std::string& script, const std::vector<std::string>& args) {
    std::vector<std::string> a = {"PATH=" + bin + ":/usr/bin:/bin", "/bin/bash", script};
    a.insert(a.end(), args.begin(), args.end());
    return run_program("/usr/bin/env", a);
}

const char* const scripts[] = {"kestrun.sh", "test.sh"};

TEST(AppSetupFolder, TheScriptsRefuseAFolderWhosePathCMakeOrMakeCannotCarry) {
    kstest::temp_dir t;
    ASSERT_FALSE(t.path.empty());
    const std::string calls = t.path + "/calls";
    const std::string bin = fake_bin(t.path, calls);
    struct refused {
        std::string name;   // of the folder
        std::string why;    // what the line says of it
    };
    const refused cases[] = {
        {"a\"b", "CMake cannot carry \"\\\"\""},
        {"a\\b", "CMake cannot carry \"\\\\\""},
        {"a;b", "CMake cannot carry \";\""},
        {"a\nb", "CMake cannot carry \"\\n\""},
        {"ab\n", "CMake cannot carry \"\\n\""},
        {"a\rb", "CMake cannot carry \"\\r\""},
        {"a#b", "make cannot carry \"#\""},
        {"a:b", "make cannot carry \":\""},
        {"a|b", "make cannot carry \"|\""},
        {"a\tb", "make cannot carry \"\\t\""},
        // Brackets only as many "[" as "]".
        {"a[b", "CMake cannot carry a \"[\" without its \"]\""},
        {"a]b", "CMake cannot carry a \"]\" without its \"[\""},
        {"[a[b]", "CMake cannot carry a \"[\" without its \"]\""},
        {"]a]b[", "CMake cannot carry a \"]\" without its \"[\""},
        // The first character that cannot be carried is named.
        {"x|y:z", "make cannot carry \"|\""},
        // A "$" that starts what CMake reads as a variable ("${", or a name
        // of letters, digits and "/_.+-" before "{") or as a generator
        // expression ("$<", closed by a ">" in the path or in whatever CMake
        // writes after it), or what make reads as a variable ("$(", letters
        // and "_", ")"): the sequence is named.
        {"a${HOME}b", "CMake cannot carry \"${\""},
        {"a${b", "CMake cannot carry \"${\""},
        {"a$ENV{HOME}b", "CMake cannot carry \"$ENV{\""},
        {"a$CACHE{b}c", "CMake cannot carry \"$CACHE{\""},
        {"a$x/y.z+w-1_{b", "CMake cannot carry \"$x/y.z+w-1_{\""},
        {"a$<CONFIG>b", "CMake cannot carry \"$<\""},
        {"a>b$<c", "CMake cannot carry \"$<\""},
        {"a$(id)b", "make cannot carry \"$(id)\""},
        {"a$()b", "make cannot carry \"$()\""},
        {"a$$(X_y)c", "make cannot carry \"$(X_y)\""},
        {"a$(b $(1) $<c", "CMake cannot carry \"$<\""},
        {"a$\"${b", "CMake cannot carry \"\\\"\""},
    };
    for (const refused& c : cases) {
        const std::string root = t.path + "/" + c.name;
        mkdir(root.substr(0, root.rfind('/')).c_str(), 0755);   // a name may hold a "/"
        ASSERT_TRUE(copy_scripts(root)) << board_printable(c.name.c_str());
        const std::vector<std::string> before = kstest::names_in(root);
        for (const char* s : scripts) {
            std::remove(calls.c_str());
            run_result r = run_script(bin, root + "/" + s, std::string(s) == "kestrun.sh" ? std::vector<std::string>{"roms"}
                                                                                       : std::vector<std::string>{});
            EXPECT_EQ(r.status, 1) << s << " " << board_printable(c.name.c_str());
            EXPECT_EQ(r.err, "[setup] Kestrun cannot be built in " + board_printable(root.c_str()) + ": " + c.why +
                                 " in a folder's path\n")
                << s;
            EXPECT_EQ(r.out, "") << s;
            EXPECT_EQ(read_file(calls), "") << s << " ran a program";
            EXPECT_EQ(kstest::names_in(root), before) << s << " made something in " << board_printable(root.c_str());
        }
    }
}

TEST(AppSetupFolder, TheScriptsGoOnToCMakeInAFolderWhosePathHoldsEveryCharacterTheyCarry) {
    kstest::temp_dir t;
    ASSERT_FALSE(t.path.empty());
    const std::string calls = t.path + "/calls";
    const std::string bin = fake_bin(t.path, calls);
    const std::string root = t.path + "/ !$%&'()*+,-.<=>?@[1]^_`{}~]a[ \v\f\x01\x7F\xFF\xE2\x80\xAE" +
                             " $x $$ $ENV $x,y{} $ x{ $} $(1) $(a-b) $(a $) @PROJECT_NAME@ end";
    ASSERT_TRUE(copy_scripts(root));
    for (const char* s : scripts) {
        std::remove(calls.c_str());
        run_result r = run_script(bin, root + "/" + s, {});
        EXPECT_NE(r.status, 0) << s;   // the stand-in CMake fails
        EXPECT_EQ(r.err.find("cannot be built in"), std::string::npos) << s << ": " << r.err;
        EXPECT_NE(read_file(calls).find("\ncmake -S " + root + " -B " + root + "/build"), std::string::npos)
            << s << ": " << read_file(calls);
    }
}

}  // namespace

}  // namespace setup_folder_test
