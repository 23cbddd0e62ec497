// Runs a program of the build through the shell, as a user would, and collects what it prints.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace eng::test {

/// What a finished program gave back.
struct ProgramResult {
    int status = -1;     ///< exit status; -1 when it did not exit normally or could not start
    std::string output;  ///< its standard output (and whatever the command line redirected into it)
};

/// Runs `command` with /bin/sh and waits for it.
inline ProgramResult RunProgram(const std::string& command) {
    ProgramResult r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) {
        return r;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
        r.output.append(buf, n);
    }
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

}  // namespace eng::test
