/*
 * Wraps the bundle's user service and answers repeated questions about the player from memory. A
 * getter returns the remembered value or asks the bundle and keeps a successful answer; a setter
 * sends the change first and then updates or forgets the value. The memory is split by game id, so
 * switching guests switches the whole set of values.
 */
#pragma once

#include <map>

#include "leaderboard-bundle/services/client_bundle.h"
#include "leaderboard-bundle/services/delegates.h"
#include "platform/container/inject.h"

namespace tessary::leaderboard {

/// Remembers the player's id, name and picture for the life of the scene.
class TessaryClientBundleUserService final : public leaderboard_bundle::IClientBundleUserService {
public:
    using TextAnswer = leaderboard_bundle::BundleResult<std::string, leaderboard_bundle::GenericError>;
    using SetOutcome = leaderboard_bundle::BundleOutcome<leaderboard_bundle::SetUserInfoError>;

    // Keeps a reference, so the wrapped service must outlive this one.
    explicit TessaryClientBundleUserService(IClientBundleUserService& bundle) : bundle(bundle) {}

    Task<TextAnswer> SafeGetUserIdAsync(CancellationToken token) override {
        // The slot is chosen before the request is sent. If the guest changes while it runs, the
        // answer still lands with the guest it was asked for.
        Cache& userId = Guest().userId;
        return userId ? Cached(*userId) : Remember(&userId, bundle.SafeGetUserIdAsync(token));
    }
    Task<TextAnswer> SafeGetUserNameAsync(CancellationToken token) override {
        Cache& name = Guest().name;
        return name ? Cached(*name) : Remember(&name, bundle.SafeGetUserNameAsync(token));
    }
    Task<TextAnswer> SafeGetProfilePictureIdAsync(CancellationToken token) override {
        Cache& pictureId = Guest().pictureId;
        return pictureId ? Cached(*pictureId) : Remember(&pictureId, bundle.SafeGetProfilePictureIdAsync(token));
    }
    Task<SetOutcome> SafeSetUserNameAsync(std::string userName, CancellationToken token) override {
        // The name is passed twice: once to the bundle, and once as a copy to be remembered when
        // the change succeeds.
        return Replace(&Guest().name, userName, bundle.SafeSetUserNameAsync(userName, token));
    }
    Task<SetOutcome> SafeSetUserPictureIdAsync(std::string userPictureId, CancellationToken token) override {
        return Replace(&Guest().pictureId, userPictureId, bundle.SafeSetUserPictureIdAsync(userPictureId, token));
    }

private:
    using Cache = std::optional<std::string>;

    // An empty optional means "not known yet". An empty string is a known answer and is not asked
    // for again.
    struct Known {
        Cache userId;
        Cache name;
        Cache pictureId;
    };

    // The debug options log in as other guests, whose names must not become the player's.
    Known& Guest() { return guests[(*getUserGameId)()]; }

    static Task<TextAnswer> Cached(const std::string& value) { return FromResult(TextAnswer::Ok(value)); }

    // The pointer stays valid across the wait because a map does not move its entries and none are
    // erased here.
    static Task<TextAnswer> Remember(Cache* cache, Task<TextAnswer> query) {
        const TextAnswer answer = co_await query;
        // Errors are not remembered, so the next call asks again.
        if (answer.IsOk()) *cache = answer.UnsafeUnwrap();
        co_return answer;
    }

    // The old value stays readable until the outcome is in. On failure the slot is emptied, and
    // the next getter fetches what the server really holds.
    static Task<SetOutcome> Replace(Cache* cache, std::string value, Task<SetOutcome> change) {
        const SetOutcome outcome = co_await change;
        // A change that failed on the way back may still have been made.
        *cache = outcome.IsOk() ? Cache(value) : std::nullopt;
        co_return outcome;
    }

    IClientBundleUserService& bundle;
    // Keyed by game id; an entry is created the first time a guest is asked about.
    std::map<std::string, Known> guests;
    Inject<leaderboard_bundle::GetUserGameIdFunc> getUserGameId;
};

}  // namespace tessary::leaderboard
