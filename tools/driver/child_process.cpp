/*
 * Starts a program with its standard output on a pipe, so that the parent can read it line by
 * line, kill it and collect its exit status. A process id of 0 means that nothing is left to kill
 * or reap.
 */
#include "driver/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tessary::driver {

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::string& sibling) {
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::string program = sibling.empty() ? self : self.replace_filename(sibling);
    std::vector<char*> words{program.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end of its own, reading would never reach the end of the
    // output.
    close(ends[1]);
    output = ends[0];
    if (error != 0) throw std::system_error(error, std::generic_category(), program);
}

ChildProcess::~ChildProcess() {
    Kill();
    Wait();
    close(output);
}

bool ChildProcess::ReadLine(std::string& line) {
    line.clear();
    // The newline ends the line and is not stored. Text after the last newline stays in `line`,
    // but the answer is false.
    for (char next = 0; read(output, &next, 1) == 1; line += next) {
        if (next == '\n') return true;
    }
    return false;
}

void ChildProcess::Kill() const {
    if (process != 0) kill(process, SIGKILL);
}

bool ChildProcess::Wait() {
    // Draining first keeps the child from blocking on a full pipe while the parent waits.
    for (std::string rest; ReadLine(rest);) continue;
    // The id is cleared before the wait, so a second call, as from the destructor, cannot wait for
    // or kill a reused id.
    if (process == 0 || waitpid(std::exchange(process, 0), &status, 0) <= 0) return false;
    return status == 0;
}

bool ChildProcess::WasKilled() const {
    return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace tessary::driver
