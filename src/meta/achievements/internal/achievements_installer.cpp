/*
 * Wires the achievements feature into the container: the counters, the controller, the stream of
 * waiting rewards, the home shortcut and the popup with its list. Outside production a debug
 * console controller joins them. Medals and the popup controller meet through the bound subject: a
 * medal pushes itself into it when tapped, and the popup controller subscribes to the same subject
 * as an observable.
 */
#include "framework/core/streams.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/popups/popup_routes.h"
#include "meta/achievements/achievements_debug.h"
#include "meta/achievements/achievements_waiting.h"
#include "meta/achievements/internal/achievement_counters.h"
#include "meta/achievements/internal/achievements_popup_controller.h"
#include "meta/achievements/next_goal.h"
#include "platform/settings.h"

namespace tessary::meta {
namespace {

class AchievementsWaitingStream final : public AbstractBasicStream<IAchievementsWaitingToBeCollectedStream> {
    // Turns the waiting list into its length, so three waiting tiers come out as 3 and none as 0.
    Observable<int> Describe() override {
        return achievements->AchievementsWaitingToBeCollected().Select(
            [](const AchievementList& waiting) { return static_cast<int>(waiting.size()); });
    }

    Inject<AchievementsController> achievements;
};

class AchievementsDebugConsoleController final : public IDebugConsoleAchievementsController {
    void SetCompletedAchievementsAsNonCollected() override { achievements->SetCompletedAchievementsAsNonCollected(); }

    Inject<AchievementsController> achievements;
};

}  // namespace

void AchievementsInstaller::InstallBindings(Container& container) const {
    container.Bind<AchievementCounters>().As<IAchievementCounters>();
    BindController<AchievementsController>(container);
    BindStream<AchievementsWaitingStream>(container);
    // Settings is resolved while bindings are still being installed, so it has to be bound before
    // this installer runs.
    if (!container.Resolve<Settings>().IsProduction)
        BindController<AchievementsDebugConsoleController, IDebugConsoleAchievementsController>(container);
    BindController<AchievementAndDailyMissionSplashScreenShortcutController>(container);

    container.BindSubject<AchievementSingleElemExposer*>();
    container.Install<ui::InfiniteListV3Installer<AchievementListItemConfiguration>>(AchievementsListId);
    BindController<AchievementsPopupController, IAchievementsPopupAhead>(container);
    menus::BindPopupLayout(container, menus::PopupType::Achievements, AchievementsPopupId);
    menus::ShowPopupOn<menus::WantToShowAchievementsPopupFromSplashMenu>(container, menus::PopupType::Achievements);
}

}  // namespace tessary::meta
