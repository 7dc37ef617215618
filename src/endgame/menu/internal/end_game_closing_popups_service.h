#pragma once

#include "endgame/menu/end_game_level_info_service.h"
#include "menus/rating/rate_application.h"

namespace tessary::endgame {

/// What the menu asks of the player on the way to the next level.
class EndGameClosingPopupsService {
public:
    /// Ends when they are closed; at once when none is due.
    Task<> ShowPopups(CancellationToken token) const {
        if (ShouldShowRateApplicationPopup()) co_await ShowRateApplicationPopup(token);
    }

private:
    bool ShouldShowRateApplicationPopup() const {
        return ratingSchedule->ShouldBeShown(level->MaxLevelIndexCompleted());
    }

    Task<> ShowRateApplicationPopup(CancellationToken token) const {
        rating->Open(menus::PopupType::RateApplicationAfterEndGameNext);
        co_await popups->WaitForAnswer(menus::PopupType::RateApplicationAfterEndGameNext, token);
    }

    Inject<EndGameLevelInfoService> level;
    Inject<menus::IRateApplicationPopupShouldBeShownController> ratingSchedule;
    Inject<menus::IRateTheGamePopupController> rating;
    Inject<menus::IPopupController> popups;
};

}  // namespace tessary::endgame
