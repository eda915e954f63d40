/*
 * Starts child processes with their standard output on a pipe, reads that pipe to its end and then
 * waits for the child. Reading comes before waiting because a child that fills the pipe blocks
 * until someone reads, and would never exit. A result counts only if the child exited normally
 * with 0, so output from a run that failed later is dropped.
 */
#include "bench/common/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

extern char** environ;

namespace bench {

namespace {

// Starts path with its output on a pipe; the pipe's reading end, or -1.
int spawnWithOutput(const std::string& path, const std::vector<std::string>& arguments,
                    pid_t& pid) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child runs these actions in order: the pipe becomes its standard output first, and only
    // then are the two original descriptors closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<std::string> copies{path};
    copies.insert(copies.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv needs writable, null-terminated strings, hence the copies. The pointers are taken once
    // copies is complete, as a growing vector would move its strings and leave them dangling.
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent closes its own writing end next; while that stayed open, read would never report
    // the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return -1;
    }
    return pipeFds[0];
}

bool exitedWithZero(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated; other errors count as
    // failure.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<double> secondsToLine(const std::string& path,
                                    const std::vector<std::string>& arguments,
                                    const std::string& line) {
    // Taken before the pipe and the spawn, so the figure includes the cost of starting the
    // process.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int fd = spawnWithOutput(path, arguments, pid);
    if (fd < 0) return std::nullopt;
    std::string out;
    std::optional<double> seconds;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
            // The whole output so far is searched, since a line can arrive split over two reads.
            // Only the first match sets the time; reading goes on so that the child can finish
            // writing. The text need only end a line: "painted" also matches "repainted".
            if (!seconds && out.find(line + "\n") != std::string::npos)
                seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(fd);
    if (!exitedWithZero(pid)) return std::nullopt;
    return seconds;
}

std::optional<std::string> runSelf(const std::vector<std::string>& arguments) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    // On Linux this link leads to the running executable, so neither its path nor the search path
    // matters. It also becomes the child's argv[0].
    std::string self = "/proc/self/exe";
    std::vector<char*> argv{self.data()};
    std::vector<std::string> copies(arguments);
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return std::nullopt;
    }
    std::string out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0) {
            // Bytes are appended as they come, without regard to lines, and an interrupted read is
            // tried again.
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

std::optional<double> runSelfForNumber(const std::vector<std::string>& arguments) {
    const auto out = runSelf(arguments);
    if (!out) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(out->c_str(), &end);
    // strtod leaves end at the start when it finds no number, which tells that case from a printed
    // 0. Text after the number is ignored: "1250.5 ns" gives 1250.5.
    if (end == out->c_str()) return std::nullopt;
    return value;
}

} // namespace bench
