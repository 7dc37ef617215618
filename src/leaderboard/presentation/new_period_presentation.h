#pragma once

#include "framework/core/controller.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "leaderboard/eligibility/leaderboard_eligibility.h"
#include "leaderboard/services/leaderboard_bundle_configuration.h"
#include "menus/popups/popup_state.h"

namespace tessary::leaderboard {

/// Announces each new period once, inside a level. The game leaves it out, because the end of the level announces the
/// period too; one `BindController` switches it on.
class LeaderboardNewPeriodPresentationPopupController final : public AbstractController,
                                                              public Emits<menus::WantToShowPopup> {
public:
    void ForceDisplayNewPeriodPresentationPopup() const {
        Emit(menus::WantToShowPopup{menus::PopupType::LeaderboardNewPeriodPresentation});
    }
    /// Until the next launch.
    void SetNewLeaderboardPeriodPopupNotDisplayed() { lastPeriodShown = 0; }

private:
    void InitializeController() override;
    Task<> AskServer(CancellationToken token);
    Task<> PresentWhenIdle(CancellationToken token);

    int64_t lastPeriodShown = 0;
    std::optional<int64_t> currentPeriod;
    CancellationTokenSource visit;

    Inject<ILeaderboardEligibilityService> eligibility;
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<gameplay_model::IGameActivityProvider> activity;
};

}  // namespace tessary::leaderboard
