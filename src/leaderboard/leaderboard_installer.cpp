/*
 * Binds the whole leaderboard into the container: services, score and menu tutorial first, then
 * the menu, rows, popup, buttons and notifications through one function each. Outside production
 * it adds fake scores and a debug console service that sets the flags of the two tutorials.
 */
#include "leaderboard/leaderboard_installer.h"

#include "debug/fake-users/fake_users.h"
#include "leaderboard/internal/installers.h"
#include "leaderboard/score/leaderboard_score.h"
#include "leaderboard/services/leaderboard_services_installer.h"
#include "leaderboard/tutorials/leaderboard_tutorials.h"
#include "platform/settings.h"

namespace tessary::leaderboard {
namespace {

class LeaderboardDebugConsoleController final : public IDebugConsoleLeaderboardTutorialService {
    void SetLeaderboardShown(bool value) override { menuTutorial->SetLeaderboardShown(value); }
    void SetInGameHeaderLeaderboardButtonShown(bool value) override {
        buttonTutorial->SetInGameHeaderLeaderboardButtonShown(value);
    }

    Inject<LeaderboardTutorialService> menuTutorial;
    // The in-game button's controller implements this, so the console writes the same stored flag
    // that the level reads.
    Inject<IInGameLeaderboardButtonTutorialController> buttonTutorial;
};

void InstallNonProdInstallers(Container& container) {
    container.Install<debug::FakeScoreInstaller>();
    container.Bind<LeaderboardDebugConsoleController>().As<IDebugConsoleLeaderboardTutorialService>();
}

}  // namespace

void LeaderboardGameServicesInstaller::InstallBindings(Container& container) const {
    container.Install<LeaderboardServicesInstaller>();
    container.Install<LeaderboardScoreInstaller>();
    container.Bind<LeaderboardTutorialService>();
    InstallMenu(container);
    InstallRows(container);
    InstallResultPopup(container);
    InstallHomeButton(container);
    InstallInGameButton(container);
    InstallEndGameButton(container);
    InstallNotifications(container);
    // Settings is resolved while bindings are still being made, so it must be bound before this
    // installer runs.
    if (!container.Resolve<Settings>().IsProduction) InstallNonProdInstallers(container);
}

}  // namespace tessary::leaderboard
