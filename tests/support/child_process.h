// Runs a piece of a test in a child process of its own: for process-wide limits (a file size
// limit) and for what root may not see (a folder it cannot write), without touching the test
// process itself.
#pragma once

#include <grp.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace qw::test {

// How the child ended.
struct ChildEnd {
    bool exited = false;  // by _exit, with `code`
    int code = -1;
    int signal = 0;  // killed by this signal, else 0
};

// The user id the child takes when the tests run as root: root passes every permission check,
// so a folder it may not write needs another user.
inline constexpr uid_t kUnprivilegedId = 65534;

struct ChildOptions {
    bool unprivileged = false;  // drop root's rights before `body`
    long fileSizeLimit = -1;    // RLIMIT_FSIZE in bytes, when not negative
};

// Forks, applies `options`, runs `body` and ends the child with its result as the exit code.
// Only what is safe after fork in a threaded process belongs in `body`: no new threads, no
// window system.
inline ChildEnd RunInChild(const ChildOptions& options, const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (options.unprivileged && geteuid() == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedId) != 0 ||
                setuid(kUnprivilegedId) != 0)
                _exit(120);
        }
        if (options.fileSizeLimit >= 0) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(options.fileSizeLimit);
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(121);
        }
        _exit(body());
    }
    ChildEnd end;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return end;
    if (WIFEXITED(status)) {
        end.exited = true;
        end.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        end.signal = WTERMSIG(status);
    }
    return end;
}

}  // namespace qw::test
