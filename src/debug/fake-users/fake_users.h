#pragma once

#include <string>

#include "framework/core/controller.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "meta/collections/collection.h"
#include "platform/device/device.h"
#include "platform/random.h"

// Fills leaderboard groups with made-up players. Bound only outside production.
namespace tessary::debug {

/// The id under which the game logs in. Changing it makes the next call to the backend log in as that guest.
class FakeUserGameIdProvider {
public:
    static constexpr const char* FakeUserGameIdPrefKey = "FakeUserGameId";

    /// The device's identifier until another is set.
    std::string FakeUserGameId() const;
    void SetFakeUserGameId(const std::string& id);
    void Reset() { SetFakeUserGameId(device->UniqueIdentifier()); }

private:
    Inject<IDevice> device;
};

class DebugConsoleFakeScoreController final : public AbstractController {
public:
    /// About three seconds a user; a second run waits for the first. However it ends, the tester has their id back.
    Task<> CreateFakeUsers(int userCount);
    std::string GenerateFakeName();

private:
    void InitializeController() override {}
    Task<> CreateFakeUser(CancellationToken token);

    bool running = false;

    Inject<leaderboard_bundle::IClientBundleUserService> users;
    Inject<leaderboard_bundle::IClientBundleIndividualLeaderboardService> leaderboard;
    Inject<FakeUserGameIdProvider> idProvider;
    Inject<meta::ICollectionService> avatars{meta::CollectionType::Avatar};
    Inject<IRandom> random;
};

/// Goes after the bundle's installer, whose source of the guest's id it replaces.
struct FakeScoreInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::debug
