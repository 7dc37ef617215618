/*
 * Gives client tests a running scene with the production installers for user, leaderboard, team
 * and team leaderboard services, all talking to the local server of ServicesTest. SetUp starts the
 * scene, which calls back into InstallBindings, and the short accessors then resolve a service
 * from it.
 */
#pragma once

#include "backend/backend_installers.h"
#include "backend/http/service_tags.h"
#include "backend/leaderboard/leaderboard_service.h"
#include "backend/team/team_services.h"
#include "backend/testing/services_test.h"
#include "backend/user/authentication_service.h"
#include "backend/user/user_service.h"

namespace tessary::backend {

using services::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The four clients, as the production game has them.
class ClientsTest : public ServicesTest {
protected:
    /// Individual and team seasons of March 2027, in English and in French.
    static constexpr int Season = 3910;
    static constexpr int FrenchSeason = 3911;
    static constexpr int TeamSeason = 3920;

    // The scene has to start here: during the base constructor the virtual InstallBindings would
    // not yet reach this class.
    void SetUp() override { StartScene(); }

    void InstallBindings(Container& sceneContainer) override {
        sceneContainer.BindValue(std::string("2.6.1")).WithId(ParentPackageVersionId);
        // The lambda reads the field on each call, so a test can change the limit while the scene
        // runs.
        sceneContainer.BindValue(GetUserNameMaxLengthFunc([this] { return userNameMaxLength; }));
        sceneContainer.Install<UserServiceInstaller>(Environment::Prod);
        sceneContainer.Install<LeaderboardServiceInstaller>(Environment::Prod);
        sceneContainer.Install<TeamServiceInstaller>(Environment::Prod);
        sceneContainer.Install<TeamLeaderboardServiceInstaller>(Environment::Prod);
    }

    LoginResponse LogIn(const std::string& guest = "ann") { return Await(Auth().LoginAsync("g", guest, {})); }

    // Resolved anew on each call. Do not keep the reference across StartScene, which destroys the
    // scene it came from.
    IAuthenticationService& Auth() { return Get<IAuthenticationService>(); }
    IUserService& Users() { return Get<IUserService>(); }
    ILeaderboardService& Leaderboard() { return Get<ILeaderboardService>(); }
    ITeamService& Teams() { return Get<ITeamService>(); }
    ITeamLeaderboardService& TeamLeaderboard() { return Get<ITeamLeaderboardService>(); }

    int userNameMaxLength = 15;
};

// Copies one data member out of each item, in order, so that a list can be matched by ids alone,
// as with Each(teams, &TeamMinimalInfo::Id).
template <class T, class Member>
std::vector<Member> Each(const std::vector<T>& items, Member T::* member) {
    std::vector<Member> values;
    for (const T& item : items) values.push_back(item.*member);
    return values;
}

}  // namespace tessary::backend
