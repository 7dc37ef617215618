/*
 * Runs the achievements popup: it shows the rows as the popup opens, collects a tapped medal's
 * tier and plays its reward. MakeAhead can build the hidden popup beforehand, and LetGoAhead
 * unloads that copy if it was not opened meanwhile. While busy is set, taps on medals, dragging
 * and going back are blocked.
 */
#pragma once

#include "economy/reveal/animation_rewards.h"
#include "menus/popups/popup_with_back_button_controller.h"
#include "meta/achievements/achievements_ahead.h"
#include "meta/achievements/internal/achievements_list.h"
#include "meta/iq/lexical_iq.h"

namespace tessary::meta {

inline constexpr const char* AchievementsPopupId = "Popup/Achievements";
inline constexpr const char* AchievementsListId = "Popup/Achievements/AchievementListItem";

/// Lists every kind as a row of medals, and takes no other input while one is being collected.
class AchievementsPopupController final : public menus::PopupWithBackButtonAbstractController,
                                          public IAchievementsPopupAhead {
public:
    AchievementsPopupController()
        : PopupWithBackButtonAbstractController(menus::PopupType::Achievements, AchievementsPopupId,
                                                menus::BackControl::Button) {}

private:
    void InitializeController() override;
    void MakeAhead() override;
    void LetGoAhead() override;
    bool CanBack() const override { return PopupWithBackButtonAbstractController::CanBack() && !busy; }

    void ShowRows() const;
    // The tier is collected before the reward animation is awaited, so leaving midway cuts short
    // only what is shown.
    Task<> WantToCollect(AchievementSingleElemExposer* medal, CancellationToken token);
    void SetBusy(bool value);

    bool busy = false;
    bool open = false;
    // Cleared on opening, after which the popup is no longer LetGoAhead's to unload.
    bool madeAhead = false;

    Inject<AchievementsController> achievements;
    Inject<ILexicalIQEligibilityService> lexicalIq;
    Inject<economy::IAnimationRewardsController> reveals;
    Inject<IObservable<AchievementSingleElemExposer*>> collectTaps;
    Inject<AchievementListItemConfiguration> list{AchievementsListId};
    Inject<Node> root{AchievementsPopupId};
    Inject<Node> clickInterceptor{"Popup/Achievements/ClickInterceptor"};
};

}  // namespace tessary::meta
