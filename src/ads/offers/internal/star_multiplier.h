/*
 * Declares the view of the end-game star multiplier and the service that drives it. Other code
 * reaches the service through two interfaces, one for the menu section and one for its tutorial.
 * The exposer holds scene parts only; the service combines it with boosters, token balance, config
 * and video readiness, and its own changing state is the running countdown.
 */
#pragma once

#include "ads/ad_streams.h"
#include "ads/offers/ad_offers.h"
#include "ads/offers/internal/video_deals.h"
#include "economy/discounts/timed_discounts.h"
#include "endgame/menu/end_game_level_info_service.h"
#include "endgame/menu/end_game_sections.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/remaining_time_text_controller.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/timeline.h"
#include "ui/buttons/button.h"
#include "ui/foreground/tutorial_service.h"

namespace tessary::ads {

/// A `StarMultiplier`.
class EndGameStarMultiplierExposer : public SceneComponent {
public:
    // Ads states cost a video, Booster states cost nothing. The suffix tells whether the double or
    // the triple factor applies, whose value comes from the config.
    enum class VisualState { AdsX2 = 0, AdsX3 = 1, BoosterX2 = 2, BoosterX3 = 3 };

    // Both the tutorial's target and the node that carries the button, which VideoButton looks up
    // on it.
    Node TutorialZone = Find("button");
    Text RewardedStarsTimerText = Find("timer");
    Timeline RewardedVideoToRewardedStars = Find("videoToStars");
    Timeline RewardedStarsBump = Find("bump");

    ui::IButton& VideoButton() const { return TutorialZone.Component<ui::IButton>(); }
};

/// Multiplies the stars of a level: for a video, or for nothing while an ad-free booster runs.
class EndGameStarMultiplierService final : public endgame::IEndGameStarMultiplierSection,
                                           public IEndGameStarMultiplierTutorial {
public:
    void Reset() override;
    void UpdateVisualState(int starScoreAtEndGameEnter) override;
    bool FreeStarMultiplierActive() const override;
    Task<> WaitForStarMultiplier(CancellationToken token) override;
    // True when the video was watched to its end; no stars are credited here.
    Task<bool> ShowRewardedForDoubleTripleStar(CancellationToken token) override;
    // Credits only the extra stars, starsScore times the factor less one; starsScore itself is not
    // added here.
    void HandleStarMultiplier(int starsScore) override;
    Task<> ShowRewardedStars(int stars, bool starBoosterActive, CancellationToken token) override;
    Task<bool> ShowDueTutorial(CancellationToken token) override;
    void SetTutorialShown(bool shown) override;

private:
    using VisualState = EndGameStarMultiplierExposer::VisualState;

    bool StarMultiplierAvailable() const;
    int TripleStarTokens() const { return wallet->Balance(economy::CurrencyType::TripleStars); }
    VisualState GetStarMultiplierVisualState() const;
    int Multiplier(bool triple) const;
    void ShowExtraStars(int stars) const;
    void StartCountdown(economy::TimedDiscountType booster);

    // Set while a booster's remaining time is being shown; Reset empties it.
    std::optional<framework::RemainingTimeTextEntity> countdown;
    VideoWatcher watcher;

    Inject<EndGameStarMultiplierExposer> view{"EndGameMenu/StarMultiplier"};
    Inject<endgame::EndGameLevelInfoService> level;
    Inject<levels::IConfigValuesService> config;
    Inject<economy::ITimedDiscounts> discounts;
    Inject<economy::ICurrenciesCurrentValueController> wallet;
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<IAdIsRewardedVideoReadyController> video;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::RemainingTimeTextController> countdowns;
    Inject<ui::TutorialService> tutorials;
};

}  // namespace tessary::ads
