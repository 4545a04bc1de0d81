// Files written whole under a temporary name beside their own and renamed
// over it when whole. The temporary being written is recorded, so that a run
// stopped by a signal can remove it from its handler.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "board/board.h"

namespace {

// The temporary that exists now (its name when board_temp_live is set).
char board_temp_name[4096 + 8];
volatile sig_atomic_t board_temp_live = 0;

// Every signal that can be blocked stays pending while a temporary is made
// and recorded, or renamed (or removed) and forgotten: a handler sees the
// record and the file agree.
struct board_signals_held {
    sigset_t old;
    board_signals_held() {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &old);
    }
    ~board_signals_held() { pthread_sigmask(SIG_SETMASK, &old, nullptr); }
};

}  // namespace

int board_temp_create(const char* path, std::string* tmp) {
    *tmp = std::string(path) + ".XXXXXX";
    if (tmp->size() >= sizeof board_temp_name) {
        errno = ENAMETOOLONG;
        return -1;
    }
    int fd;
    {
        board_signals_held held;
        fd = mkostemp(tmp->data(), O_CLOEXEC);
        if (fd < 0) return -1;
        std::memcpy(board_temp_name, tmp->c_str(), tmp->size() + 1);
        board_temp_live = 1;
    }
    mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0) {
        int err = errno;
        close(fd);
        board_temp_discard(*tmp);
        errno = err;
        return -1;
    }
    return fd;
}

bool board_temp_commit(const std::string& tmp, const char* path) {
    board_signals_held held;
    bool ok = std::rename(tmp.c_str(), path) == 0;
    int err = errno;
    if (!ok) unlink(tmp.c_str());
    board_temp_live = 0;
    errno = err;
    return ok;
}

void board_temp_discard(const std::string& tmp) {
    board_signals_held held;
    int err = errno;
    unlink(tmp.c_str());
    board_temp_live = 0;
    errno = err;
}

void board_temp_remove_now() {
    if (board_temp_live) unlink(board_temp_name);
    board_temp_live = 0;
}
