#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace tessary::driver {

/// This program again, or one beside it, for what must have a process to itself: a cold start, a kill, a crash.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> arguments, const std::string& sibling = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of its standard output; false once that has ended.
    bool ReadLine(std::string& line);
    void Kill() const;
    /// Waits for its end, and answers whether it succeeded. Its remaining output is dropped.
    bool Wait();
    /// After Wait: whether it was Kill that ended it, rather than a crash or its own exit.
    bool WasKilled() const;

private:
    pid_t process = 0;
    int output = -1;
    int status = -1;
};

}  // namespace tessary::driver
