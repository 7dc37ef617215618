/*
 * Offers logging functions for each level, all ending in Log::Write, and a listener that hears the
 * same lines. A call with only a message passes the text on unchanged, while a call with arguments
 * picks a template that formats first and then calls the plain overload.
 */
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace tessary {

// The order counts: Write compares levels with >= and uses the number as an index into its
// prefixes, so Error (2) prints "error: ".
enum class LogLevel { Info, Warning, Error, Exception };

/// The console. Any thread may write; listeners run on the writer's thread.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Lines below this level reach the listeners but not standard error.
void SetConsoleLevel(LogLevel level);

inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
inline void Exception(std::string_view message) {
    Write(LogLevel::Exception, message);
}
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

// Needs at least one argument, so Info("{}") prints the braces, while Info("{} left", 3) gives "3
// left". A format that does not match its arguments makes fmt throw.
template <class First, class... Rest>
void Info(std::string_view format, const First& first, const Rest&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(std::string_view format, const First& first, const Rest&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(std::string_view format, const First& first, const Rest&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Exception(std::string_view format, const First& first, const Rest&... rest) {
    Exception(std::string_view(fmt::vformat(format, fmt::make_format_args(first, rest...))));
}

}  // namespace Log

/// Hears every line for as long as it lives.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    // A copy would hold its handler at an address the console does not know, so copies are ruled
    // out, and moves with them.
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler handler;
};

// Gives an empty string for null and "unknown error" for anything not derived from std::exception.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace tessary
