/*
 * Reads and changes player profiles through a cache keyed by user id. A read of one profile tries
 * the cache and stores what it had to fetch; a read of many leaves that to LookUpThroughCache,
 * which gets the missing ones from FetchProfiles. Both setters go through
 * ForgetOwnProfileOnSuccess, so that the next read of the player's own profile asks the server
 * again.
 */
#include "backend/http/internal/cached_lookup.h"
#include "backend/user/internal/user_clients.h"

namespace tessary::backend {
namespace {

struct GetUserInfoRequest {
    std::string UserId;
    void Fields(JsonFields& json) { json("uid", UserId); }
};

struct GetUsersInfoRequest {
    std::vector<std::string> UserIds;
    void Fields(JsonFields& json) { json("uids", UserIds); }
};

struct SetUserNameRequest {
    std::string Name;
    void Fields(JsonFields& json) { json("n", Name); }
};

struct SetUserPictureRequest {
    std::string Picture;
    void Fields(JsonFields& json) { json("p", Picture); }
};

}  // namespace

Task<GetServerStatusResponse> UserService::GetServerStatusAsync(std::string gameId, CancellationToken token) {
    return client.GetServerStatus(gameId, token);
}

Task<GetUserInfoResponse> UserService::GetUserInfoAsync(std::string gameId, std::string userId,
                                                        CancellationToken token) {
    // The game id takes no part in this lookup; it goes into the tag of the request.
    if (const auto cached = cache->Get(userId)) co_return GetUserInfoResponse{cached};
    auto reply = co_await client.Call<GetUserInfoResponse>("/UserProfile/GetUserInfo", GetUserInfoRequest{userId},
                                                           GetGameIdTag(gameId), token);
    // Cut before Set, or the full name would be saved and later handed out as it is. A reply
    // without a user is not cached, so an unknown id is asked for again each time.
    reply.User = reply.User.Select([this](const UserInfo& user) { return Bounded(user); });
    if (reply.User) cache->Set(*reply.User);
    co_return reply;
}

Task<GetUsersInfoResponse> UserService::GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                          CancellationToken token) {
    // Holds copies of the game id and the token, and lives in this coroutine until the lookup is
    // done.
    const auto fetch = std::bind_front(&UserService::FetchProfiles, this, gameId, token);
    co_return GetUsersInfoResponse{co_await LookUpThroughCache<UserInfo>(cache.Get(), std::move(userIds), fetch)};
}

Task<std::vector<UserInfo>> UserService::FetchProfiles(std::string gameId, CancellationToken token,
                                                       std::vector<std::string> userIds) {
    const auto reply = co_await client.Call<GetUsersInfoResponse>(
        "/UserProfile/GetUsersInfo", GetUsersInfoRequest{userIds}, GetGameIdTag(gameId), token);
    std::vector<UserInfo> users;
    for (const UserInfo& user : reply.Users) users.push_back(Bounded(user));
    co_return users;
}

UserInfo UserService::Bounded(const UserInfo& received) const {
    return received.WithNameCutTo((*userNameMaxLength)());
}

// The name is sent uncut, so its length is for the server to judge.
Task<SetUserInfoResponse> UserService::SetUserNameAsync(std::string gameId, std::string name, CancellationToken token) {
    return ForgetOwnProfileOnSuccess(client.CallAsPlayer<SetUserInfoResponse>(
        "/UserProfile/SetUserName", SetUserNameRequest{name}, GetGameIdTag(gameId), token));
}

Task<SetUserInfoResponse> UserService::SetUserPictureAsync(std::string gameId, std::string picture,
                                                           CancellationToken token) {
    return ForgetOwnProfileOnSuccess(client.CallAsPlayer<SetUserInfoResponse>(
        "/UserProfile/SetUserPicture", SetUserPictureRequest{picture}, GetGameIdTag(gameId), token));
}

Task<SetUserInfoResponse> UserService::ForgetOwnProfileOnSuccess(Task<SetUserInfoResponse> change) {
    const SetUserInfoResponse reply = co_await change;
    // Tests one bit of the flags: 8, a name that is too long, leaves the cache as it is. The reply
    // carries no profile, so a success can just remove the old entry, not update it.
    if (HasFlags(reply.Status, ProfileUpdateStatus::Success)) {
        cache->Remove(authenticationService->GetUserId());
        // Now, not at the next save: after a kill the old profile would come back from the file for hours.
        cache->Save();
    }
    co_return reply;
}

}  // namespace tessary::backend
