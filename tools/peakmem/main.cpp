// wendle-peak-memory: runs a program and reports the peak resident memory of that program alone.
//
// A process started straight from a large one (a test program) reports, as its own peak, at least what its parent
// held when it was started: Linux carries the old memory's peak over the program change. Started from this small
// program instead, the measured program's peak is its own.
//
//   wendle-peak-memory FD PROGRAM [ARG...]
//       Runs PROGRAM with ARGs and the same environment, writes its peak resident memory in KiB as a decimal number
//       to the open descriptor FD, and ends as PROGRAM ended: with its exit status, or by its signal.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wendle-peak-memory FD PROGRAM [ARG...]\n");
        return 2;
    }
    char* end = nullptr;
    const long fd = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || fd < 0 || fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC) != 0) {
        std::fprintf(stderr, "wendle-peak-memory: %s is no open descriptor\n", argv[1]);
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("wendle-peak-memory: fork");
        return 2;
    }
    if (pid == 0) {
        execve(argv[2], argv + 2, environ);
        std::perror("wendle-peak-memory: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("wendle-peak-memory: wait");
            return 2;
        }
    }
    const std::string report = std::to_string(usage.ru_maxrss);
    if (write(static_cast<int>(fd), report.data(), report.size()) < 0) {
        std::perror("wendle-peak-memory: report");
    }
    close(static_cast<int>(fd));
    if (WIFSIGNALED(status)) {
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
