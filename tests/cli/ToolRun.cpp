// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRun.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts the command-line tool as a child process, collects what it prints and how it ended, and
// hands both back in one ToolRun. The child writes into two pipes, which a poll loop empties until
// both reach end of file or the deadline passes. Then the child is reaped, which yields its exit
// status and peak memory.
extern char **environ;

namespace larkwell::testing {

ToolRun runTool(std::vector<std::string> args, std::chrono::seconds limit) {
    args.insert(args.begin(), LARKWELL_CLI_PATH);
    std::vector<char *> argv;
    argv.reserve(args.size() + 1);
    // argv points into the strings of args, so args must stay unchanged until the spawn; envp
    // relies on envStrings in the same way.
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = {"LC_ALL=C"};
    // Inherited locale settings are dropped, LANGUAGE included, so that LC_ALL=C has no rival.
    for (char **e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("LC_") && !entry.starts_with("LANG"))
            envStrings.push_back(entry);
    }
    std::vector<char *> envp;
    envp.reserve(envStrings.size() + 1);
    for (std::string &entry : envStrings)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::array<int, 2> outPipe{};
    std::array<int, 2> errPipe{};
    if (::pipe(outPipe.data()) != 0 || ::pipe(errPipe.data()) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    // The parent's write ends must go too: while one is open, the pipe cannot reach end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (spawned != 0)
        throw std::runtime_error("cannot start the tool");

    ToolRun run;
    std::array<pollfd, 2> fds{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    std::array<std::string *, 2> sinks{&run.out, &run.err};
    // One deadline covers the whole run, so steady output does not extend it.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int open = 2;
    bool timedOut = false;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time left is tested before poll, because a negative timeout would make poll wait
        // without end.
        if (left.count() <= 0 ||
            ::poll(fds.data(), fds.size(), static_cast<int>(left.count())) == 0) {
            timedOut = true;
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            std::array<char, 65536> buffer{};
            const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // poll skips a negative descriptor, and so does the closing loop below.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // The kill comes before wait4, which would otherwise wait for a tool that is still running.
    if (timedOut)
        ::kill(pid, SIGKILL);
    for (const pollfd &fd : fds)
        if (fd.fd >= 0)
            ::close(fd.fd);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.finished = !timedOut;
    run.maxResidentKiB = usage.ru_maxrss;
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    return run;
}

} // namespace larkwell::testing
