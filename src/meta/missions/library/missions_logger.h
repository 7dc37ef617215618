#pragma once

#include <string_view>

#include "platform/log.h"

namespace tessary::meta {

/// The missions' own lines, which would come at every level and step: silent unless a developer turns them on.
struct MissionsLogger {
    static constexpr std::string_view Prefix = "#MISSIONS# ";
    static inline bool DebugIsActive = false;

    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }

private:
    static void Write(LogLevel level, std::string_view text) {
        if (DebugIsActive) tessary::Log::Write(level, fmt::format("{}{}", Prefix, text));
    }
};

}  // namespace tessary::meta
