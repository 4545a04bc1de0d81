/*
 * Starts a child process, collects its two output streams through pipes and folds the way it ended
 * into one status number. Both public runners go through run_exe, which forks, prepares the child
 * before execv, drains the pipes and only then reaps the child. Waiting first could hang, since a
 * child blocked on a full pipe never exits.
 */
#include "tests/program_run.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

std::string kestrun_path() {
    char buf[PATH_MAX];
    // readlink adds no terminator, so one byte of buf is held back for it.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./kestrun";
    buf[n] = 0;
    std::string p(buf);
    // The slash is kept: /b/tests gives /b/kestrun. With no slash, npos + 1 wraps to 0 and the
    // bare name is left.
    return p.substr(0, p.rfind('/') + 1) + "kestrun";
}

std::string read_file(const std::string& path) {
    std::string s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return s;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

static run_result run_exe(const std::string& exe, const std::vector<std::string>& args,
                          const std::vector<env_var>& env, const std::string& cwd, uint64_t address_space,
                          uint64_t file_size) {
    run_result r{-1, "", ""};
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return r;
    // Everything the child needs after the address-space limit is made here:
    // under a tight limit the forked copy of this process can allocate nothing.
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]), close(out[1]), close(err[0]), close(err[1]);
        // Cleared before env is applied, so that an entry in env can still set them.
        unsetenv("ENG_SET");
        unsetenv("KS_NVRAM");
        unsetenv("KS_DEVPAGE");
        for (const env_var& e : env) {
            if (e.value)
                setenv(e.name, e.value, 1);
            else
                unsetenv(e.name);
        }
        // Setup failures exit with 126 and a failed execv with 127; the caller sees these as
        // ordinary exit statuses. _exit keeps the child from flushing stdio buffers copied from
        // the parent.
        if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
        if (address_space) {
            rlimit lim{rlim_t(address_space), rlim_t(address_space)};
            if (setrlimit(RLIMIT_AS, &lim) != 0) _exit(126);
        }
        if (file_size) {
            rlimit lim{rlim_t(file_size), rlim_t(file_size)};
            if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(126);
        }
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    // While the parent holds a write end, read never reports end of file and the loop below could
    // not finish.
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(out[0]), close(err[0]);
        return r;
    }
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* dst[2] = {&r.out, &r.err};
    int open_fds = 2;
    bool timed_out = false;
    while (open_fds > 0) {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec - start.tv_sec > KS_RUN_GIVE_UP_S) {
            timed_out = true;
            kill(pid, SIGKILL);
            break;
        }
        // The one-second timeout brings the loop back to the deadline check even when the child
        // prints nothing.
        if (poll(fds, 2, 1000) < 0) break;
        for (int i = 0; i < 2; i++) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                dst[i]->append(buf, n);
            } else {
                close(fds[i].fd);
                // poll skips negative descriptors, so the other stream can go on alone.
                fds[i].fd = -1;
                open_fds--;
            }
        }
    }
    for (pollfd& p : fds)
        if (p.fd >= 0) close(p.fd);
    int st = 0;
    waitpid(pid, &st, 0);
    // Tested first, as the SIGKILL sent above would otherwise show as 128 + 9 = 137.
    if (timed_out)
        r.status = -1;
    else if (WIFEXITED(st))
        r.status = WEXITSTATUS(st);
    else if (WIFSIGNALED(st))
        r.status = 128 + WTERMSIG(st);
    return r;
}


run_result run_kestrun(const std::vector<std::string>& args, const std::vector<env_var>& env,
                       const std::string& cwd, uint64_t address_space, uint64_t file_size) {
    return run_exe(kestrun_path(), args, env, cwd, address_space, file_size);
}

run_result run_program(const std::string& exe, const std::vector<std::string>& args, const std::string& cwd) {
    return run_exe(exe, args, {}, cwd, 0, 0);
}
