#pragma once

#include <string>

#include "platform/http/web_transport.h"

// How a request says which game calls, for which season, in which version and for which player.
namespace tessary::backend {

/// The binding id of the text that the version header carries.
inline constexpr auto ParentPackageVersionId = "ParentPackageVersion";

namespace QueryStringTagHelper {

inline HttpPairs GetGameIdTag(const std::string& gameId) {
    return {{"tag_game_id", gameId}};
}

inline HttpPairs GetGameIdAndSeasonIdTags(const std::string& gameId, int seasonId) {
    HttpPairs tags = GetGameIdTag(gameId);
    tags.emplace_back("tag_season_id", std::to_string(seasonId));
    return tags;
}

}  // namespace QueryStringTagHelper

namespace PackageVersionHelper {

inline HttpPairs::value_type GetPackageVersionHeader(const std::string& packageVersion) {
    return {"gameservices-leaderboard-version", packageVersion};
}

}  // namespace PackageVersionHelper

namespace AuthenticationHelper {

inline constexpr auto UserTokenHeaderName = "Orvane-UserToken";

inline HttpPairs::value_type GetUserTokenHeader(const std::string& userToken) {
    return {UserTokenHeaderName, userToken};
}

}  // namespace AuthenticationHelper
}  // namespace tessary::backend
