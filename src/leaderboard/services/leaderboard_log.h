/*
 * Sends leaderboard complaints to the exception log under one common prefix.
 */
#pragma once

#include "platform/log.h"

namespace tessary::leaderboard::StaticLeaderboardLog {

inline void LogException(std::string_view message) {
    Log::Exception("[LeaderboardLogs] {}", message);
}

}  // namespace tessary::leaderboard::StaticLeaderboardLog
