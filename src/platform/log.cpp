/*
 * Writes log lines to standard error and hands them to the registered listeners, all under one
 * process-wide mutex. A LogListener registers the address of its own handler on construction and
 * takes it out on destruction. The mutex is recursive so that a listener may itself log, or add a
 * listener, without deadlock.
 */
#include "platform/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

namespace tessary {
namespace {

struct Console {
    std::recursive_mutex mutex;
    std::vector<const LogListener::Handler*> listeners;
    LogLevel level = LogLevel::Info;
};

Console& TheConsole() {
    static Console console;
    return console;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    static constexpr std::array prefixes{"", "warning: ", "error: ", "exception: "};
    Console& console = TheConsole();
    const std::lock_guard lock(console.mutex);
    if (level >= console.level) {
        // Not fmt::print: it throws when standard error is closed or full.
        std::fputs(fmt::format("{}{}\n", prefixes[static_cast<size_t>(level)], message).c_str(), stderr);
    }
    // Indexed, with the size read anew each time, because a handler that adds a listener may
    // reallocate the vector.
    for (size_t i = 0; i < console.listeners.size(); ++i) (*console.listeners[i])(level, message);
}

void Log::SetConsoleLevel(LogLevel level) {
    const std::lock_guard lock(TheConsole().mutex);
    TheConsole().level = level;
}

void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}

void Log::Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, MessageOf(error));
}

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
    const std::lock_guard lock(TheConsole().mutex);
    TheConsole().listeners.push_back(&this->handler);
}

LogListener::~LogListener() {
    // Taking the lock waits for a Write on another thread, so the handler is not destroyed while
    // it runs there.
    const std::lock_guard lock(TheConsole().mutex);
    std::erase(TheConsole().listeners, &handler);
}

std::string MessageOf(const std::exception_ptr& error) {
    // std::rethrow_exception must not be given null.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace tessary
