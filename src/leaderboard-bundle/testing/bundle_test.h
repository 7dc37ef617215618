/*
 * Gives bundle tests a running scene with the default bundle installed, and short ways to its
 * services and to the results of their operations. The delegates that a game would supply read the
 * fixture's fields whenever they are called, so a test can change the player or the eligibility in
 * the middle of a scene, without starting it again.
 */
#pragma once

#include "backend/testing/services_test.h"
#include "backend/user/user_service.h"
#include "leaderboard-bundle/installers/bundle_default_installer.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "leaderboard-bundle/services/delegates.h"

namespace tessary::leaderboard_bundle {

/// The bundle of an English game, against the local services.
class BundleTest : public backend::ServicesTest {
protected:
    /// The individual season of March 2027, whose first period ends with Thursday the 4th.
    static constexpr int Season = 3910;

    // The scene is started and stepped once before the test body runs, so what the bundle does at
    // start may already have sent requests or written log lines.
    void SetUp() override {
        StartScene();
        Step();
    }

    void InstallBindings(Container& sceneContainer) override {
        sceneContainer.BindValue(GetUserGameIdFunc([this] { return guest; }));
        sceneContainer.BindValue(GetFiltersFunc([] { return std::vector<backend::Filter>{{"lg", "en_US"}}; }));
        // Captures the fixture and not the value, so a later change of the flag counts from the
        // next call.
        sceneContainer.BindValue(
            GetLeaderboardUserEligibilityFunc([this](const auto&) { return FromResult(mayCompete); }));
        sceneContainer.BindValue(GetTeamUserEligibilityFunc([this](const auto&) { return FromResult(mayUseTeams); }));
        sceneContainer.BindValue(backend::GetUserNameMaxLengthFunc([] { return 15; }));
        sceneContainer.Install<BundleDefaultInstaller>(true);
    }

    /// The value of an operation that must succeed.
    template <class TResult>
    auto ValueOf(const Task<TResult>& operation) {
        const TResult result = Await(operation);
        // Throws the error's text, so that a test which needs the value stops here and tells why.
        if (result.IsErr()) throw std::runtime_error(result.UnsafeGetErr().ToString());
        return result.UnsafeUnwrap();
    }

    template <class TResult>
    auto ErrorOf(const Task<TResult>& operation) {
        // The operation must have failed, as the error is taken without a check.
        return Await(operation).UnsafeGetErr().Error;
    }

    IClientBundleConfigurationService& Seasons() { return Get<IClientBundleConfigurationService>(); }
    IClientBundleUserService& Profile() { return Get<IClientBundleUserService>(); }
    IClientBundleIndividualLeaderboardService& Leaderboard() {
        return Get<IClientBundleIndividualLeaderboardService>();
    }
    IClientBundleTeamService& Teams() { return Get<IClientBundleTeamService>(); }

    std::string guest = "ann";
    bool mayCompete = true;
    bool mayUseTeams = true;
};

}  // namespace tessary::leaderboard_bundle
