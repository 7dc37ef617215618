#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/result.h"
#include "platform/enum_name.h"
#include "platform/text/format.h"

namespace tessary::leaderboard_bundle {

// Three values mean the same in every enumeration here:
//   UserNotEligible     the game's eligibility rule said no, and the operation did not run;
//   ServiceUnavailable  the backend said so itself;
//   InnerException      the login or the operation failed, for the reason that the error carries.
// The others mostly repeat the status of a reply.

enum class GenericError { UserNotEligible = 997, ServiceUnavailable = 998, InnerException = 999 };

enum class GetCurrentSeasonInfoError {
    GameIdNotFound = 2,
    NoActiveSeason = 3,
    NoActivePeriod = 4,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999,
};

enum class GetNextSeasonInfoError {
    NoNextSeason = 2,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class GetCurrentGroupUserInfoError {
    GameIdNotFound = 1,
    SeasonNotFound = 2,
    GroupNotFound = 3,
    PeriodFinished = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6,
    UserHasNotPlayedThisPeriod = 7,
    NoActivePeriod = 8,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999,
};

enum class SetResultDisplayedError {
    AlreadyMarked = 2,
    NoResultToMark = 3,
    NotInTeam = 4,
    Error = 99,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999,
};

enum class GetCurrentTeamInfoError {
    NotInTeam = 2,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class GetCurrentTeamMembersError {
    NotInTeam = 2,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class GetAvailableTeamsError {
    AlreadyInTeam = 2,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class PrepareToShowCurrentGroupRankedListError {
    GameIdNotFound = 1,
    SeasonNotFound = 2,
    GroupNotFound = 3,
    PeriodFinished = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6,
    UserHasNotPlayedThisPeriod = 7,
    NoActivePeriod = 8,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999,
};

enum class PrepareToShowLastPeriodResultRankedListError {
    NoResultToDisplay = 2,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class PrepareToShowCurrentTeamGroupRankedListError {
    GameIdNotFound = 1,
    SeasonNotFound = 2,
    GroupNotFound = 3,
    PeriodFinished = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6,
    TeamHasNotPlayedThisPeriod = 7,
    NoActivePeriod = 8,
    NotInTeam = 9,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999,
};

enum class PrepareToShowLastPeriodTeamResultRankedListError {
    NoResultToDisplay = 2,
    NotInTeam = 3,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999,
};

enum class PrepareToShowCurrentTeamMembersListError {
    NotInTeam = 2,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class PrepareToShowSuggestedTeamsListError {
    AlreadyInTeam = 2,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999
};

enum class PrepareToShowTopLeaderboardRankedListError {
    NotEnabled = 3,
    Error = 99,
    UserNotEligible = 997,
    ServiceUnavailable = 998,
    InnerException = 999,
};

/// Error comes together with the flags of its reasons. The last two are whole values that share bits with the flags:
/// compare with them before testing a flag.
enum class SetUserInfoError {
    Error = 2,
    ShortnameIsBadBehaviour = 4,
    ShortnameIsTooLong = 8,
    PictureIsTooLong = 16,
    ShortnameIsTooShort = 32,
    ServiceUnavailable = 998,
    InnerException = 999,
};

constexpr bool HasFlags(SetUserInfoError source, SetUserInfoError flags) {
    return (std::to_underlying(flags) & ~std::to_underlying(source)) == 0;
}

/// EnumName, which by itself does not reach the three shared values.
template <class TError>
std::string ErrorName(TError error) {
    if (error == TError::ServiceUnavailable) return "ServiceUnavailable";
    if (error == TError::InnerException) return "InnerException";
    if constexpr (requires { TError::UserNotEligible; }) {
        if (error == TError::UserNotEligible) return "UserNotEligible";
    }
    return EnumName(error);
}

template <class TError>
struct ClientBundleError {
    TError Error{};
    /// Absent when the error is the status of a reply.
    std::optional<Exception> InnerException;

    static ClientBundleError Create(TError error, std::optional<Exception> innerException = {}) {
        return {error, std::move(innerException)};
    }

    std::string ToString() const {
        return Format("Error: {0} ({1}), InnerException: {2}", ErrorName(Error), std::to_underlying(Error),
                      InnerException ? InnerException->Message() : "");
    }
};

/// What an operation of the bundle answers, with a value or without.
template <class TValue, class TError>
using BundleResult = Result<TValue, ClientBundleError<TError>>;
template <class TError>
using BundleOutcome = Result<ClientBundleError<TError>>;

/// For a value that a lower layer gave and that no mapping knows.
template <class TEnum>
std::invalid_argument UnknownValue(std::string_view enumName, TEnum value) {
    return std::invalid_argument(Format("Unknown {0}: {1}", enumName, EnumName(value)));
}

}  // namespace tessary::leaderboard_bundle
