/*
 * Writes the bundle's warnings and errors to the platform log, all under one prefix that tells
 * their source.
 */
#pragma once

#include <string>

#include "platform/log.h"

namespace tessary::leaderboard_bundle {

inline constexpr auto LogPrefix = "[LEADERBOARD_CLIENT_BUNDLE]  ";

inline void LogWarning(const std::string& message) {
    Log::Warning(LogPrefix + message);
}

inline void LogError(const std::string& message) {
    Log::Error(LogPrefix + message);
}

}  // namespace tessary::leaderboard_bundle
