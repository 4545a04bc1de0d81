// A temporary folder for a test, removed at the end with everything in it,
// and the names a folder holds.
#pragma once
#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace kstest {

// Made under /tmp; links in it are removed, never followed, and modes are
// restored so that its folders can be emptied.
struct temp_dir {
    std::string path;
    temp_dir() {
        char tmpl[] = "/tmp/ks_test_XXXXXX";
        if (mkdtemp(tmpl)) path = tmpl;
    }
    ~temp_dir() {
        if (path.empty()) return;
        nftw(path.c_str(), [](const char* p, const struct stat*, int type, FTW*) {
            if (type == FTW_D || type == FTW_DNR) chmod(p, 0700);
            return 0;
        }, 16, FTW_PHYS);
        nftw(path.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); }, 16,
             FTW_DEPTH | FTW_PHYS);
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
};

// The names in dir but "." and "..", sorted; none when it cannot be read.
inline std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) out.push_back(e->d_name);
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace kstest
