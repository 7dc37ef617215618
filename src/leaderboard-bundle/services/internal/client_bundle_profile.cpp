/*
 * Reads and changes the player's own name and picture. The public methods pass their private
 * partners through the login gate alone, without a test of eligibility, and the partners rely on
 * the ids that the login stored. Name and picture are read through GetOwnProfile, whose request
 * also fills the user client's cache. Both changes end in SettleProfileChange, which turns the
 * backend's status into the bundle's answer.
 */
#include "leaderboard-bundle/services/internal/gates.h"

namespace tessary::leaderboard_bundle {
namespace {

// A reason has the same bit in the backend's status and in the bundle's error.
constexpr int NameReasons = std::to_underlying(SetUserInfoError::ShortnameIsBadBehaviour) |
                            std::to_underlying(SetUserInfoError::ShortnameIsTooLong) |
                            std::to_underlying(SetUserInfoError::ShortnameIsTooShort);
constexpr int PictureReasons = std::to_underlying(SetUserInfoError::PictureIsTooLong);

}  // namespace

Task<backend::UserInfo> ClientBundleService::GetOwnProfile(CancellationToken token) {
    const auto reply = co_await userService->GetUserInfoAsync(lastGameId, lastUserId, token);
    // A reply without a user is an error here, so callers can use the profile without a test of
    // their own.
    co_return reply.User.GetValueOrThrow([] { return std::runtime_error("The player has no profile"); });
}

auto ClientBundleService::SafeGetUserIdAsync(CancellationToken token) -> Task<Answer<std::string>> {
    return TrySafeLoginIfNeededAndThenAsync(token, &ClientBundleService::GetUserId);
}

auto ClientBundleService::GetUserId(CancellationToken) -> Task<Answer<std::string>> {
    // Needs no request, since the login that the gate ensures has stored the id.
    co_return Answer<std::string>::Ok(lastUserId);
}

auto ClientBundleService::SafeGetUserNameAsync(CancellationToken token) -> Task<Answer<std::string>> {
    return TrySafeLoginIfNeededAndThenAsync(token, &ClientBundleService::GetUserName);
}

auto ClientBundleService::GetUserName(CancellationToken token) -> Task<Answer<std::string>> {
    const backend::UserInfo profile = co_await GetOwnProfile(token);
    if (!profile.Name.empty()) co_return Answer<std::string>::Ok(profile.Name);
    // The substitute is only returned, not saved in the profile, so the next call asks for it
    // again.
    co_return Answer<std::string>::Ok(co_await (*getUserDisplayNameIfEmptyFunc)(profile, token));
}

auto ClientBundleService::SafeGetProfilePictureIdAsync(CancellationToken token) -> Task<Answer<std::string>> {
    return TrySafeLoginIfNeededAndThenAsync(token, &ClientBundleService::GetProfilePictureId);
}

auto ClientBundleService::GetProfilePictureId(CancellationToken token) -> Task<Answer<std::string>> {
    co_return Answer<std::string>::Ok((co_await GetOwnProfile(token)).Picture);
}

auto ClientBundleService::SafeSetUserNameAsync(std::string userName, CancellationToken token) -> Task<ProfileOutcome> {
    return TrySafeLoginIfNeededAndThenAsync(token, &ClientBundleService::SetUserName, userName);
}

auto ClientBundleService::SetUserName(std::string userName, CancellationToken token) -> Task<ProfileOutcome> {
    const auto reply = co_await userService->SetUserNameAsync(lastGameId, userName, token);
    co_return co_await SettleProfileChange(reply.Status, NameReasons, token);
}

auto ClientBundleService::SafeSetUserPictureIdAsync(std::string userPictureId, CancellationToken token)
    -> Task<ProfileOutcome> {
    return TrySafeLoginIfNeededAndThenAsync(token, &ClientBundleService::SetUserPictureId, userPictureId);
}

auto ClientBundleService::SetUserPictureId(std::string userPictureId, CancellationToken token) -> Task<ProfileOutcome> {
    const auto reply = co_await userService->SetUserPictureAsync(lastGameId, userPictureId, token);
    co_return co_await SettleProfileChange(reply.Status, PictureReasons, token);
}

auto ClientBundleService::SettleProfileChange(backend::ProfileUpdateStatus status, int relevantReasons,
                                              CancellationToken token) -> Task<ProfileOutcome> {
    // The Success bit alone decides, whatever other bits the status holds.
    if (!HasFlags(status, backend::ProfileUpdateStatus::Success)) {
        // Keeps the reasons that fit the change. A status with the bits for a name too long and a
        // picture too long gives Error | ShortnameIsTooLong after a name change and Error |
        // PictureIsTooLong after a picture change. With no fitting bit it is plain Error.
        const int reasons = std::to_underlying(status) & relevantReasons;
        co_return Failure<ProfileOutcome>(
            static_cast<SetUserInfoError>(std::to_underlying(SetUserInfoError::Error) | reasons));
    }
    try {
        co_await GetOwnProfile(token);
    } catch (const std::exception&) {
        // The change is made. This read only refills the cache, which the next one will do instead.
        co_return ProfileOutcome::Ok();
    }
    co_return ProfileOutcome::Ok();
}

}  // namespace tessary::leaderboard_bundle
