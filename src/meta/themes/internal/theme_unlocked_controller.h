/*
 * Declares the theme track and the controller that owns it. The controller loads the track once,
 * then moves its end whenever the save changes, so that the track and the list of requirements
 * agree. Outside code reads the track through Track() and the themes through the interface, while
 * the loading and updating steps stay private because their order matters.
 */
#pragma once

#include "ads/rewarded/rewarded_video.h"
#include "economy/currencies/currencies.h"
#include "endgame/tracks/game_rewards.h"
#include "meta/themes/internal/theme_lists.h"
#include "meta/themes/internal/theme_save_controller.h"
#include "platform/engine/services.h"

namespace tessary::meta {

/// The theme track, which ends early when bought themes leave it steps to spare.
class ThemeTrack final : public endgame::GameRewards {
public:
    using GameRewards::operator=;

    // With a last requirement of 50, 49 stars still give a step of the base track and 50 give
    // none, even if the track itself has more steps.
    std::optional<endgame::Step> GetCurrentStep(int nbStars) const override {
        return nbStars >= LastRequirement ? std::nullopt : GameRewards::GetCurrentStep(nbStars);
    }

    // Stars needed by the last theme on the track, set again by each UpdateUnlockableThemes.
    int LastRequirement = 0;
};

/// Lines the locked themes up along the theme track, and sells them.
class ThemeUnlockedController final : public AbstractController,
                                      public IThemeUnlockedController,
                                      public Replays<framework::EndGameRewardsThemesInitializedInfo> {
public:
    // A reference to the member, so its holder sees the end of the track move.
    const endgame::IEndGameRewardsService& Track() const { return track; }

    const IReadOnlyReactiveProperty<std::vector<ColorsAndBackGround>>& UnlockedThemes() const override {
        return unlockedThemes;
    }
    const std::vector<UnlockableTheme>& AllUnlockableThemes() const override { return allUnlockableThemes; }
    std::vector<UnlockableTheme> RemainingUnlockableThemes() const override;
    int TotalThemesToUnlockCount() const override;
    bool AllThemeUnlockedForNbStars(int nbStars) const override { return nbStars >= track.LastRequirement; }
    std::optional<int> GetRequiredStarsToUnlock(const ColorsAndBackGround& theme) const override;
    std::optional<ColorsAndBackGround> GetUnlockedThemeWithStars(int before, int after) const override;
    std::optional<ColorsAndBackGround> GetNextThemeToUnlockWithStars(int current) const override;
    std::optional<ColorsAndBackGround> LastUnlockedTheme() const override;
    void WatchRewarded(const ColorsAndBackGround& theme, UnlockThemeSource source) override;
    void UnlockWithCurrency(const ColorsAndBackGround& theme, UnlockThemeSource source) override;

private:
    // An ad result is matched by its source alone; the theme to credit comes from here.
    struct VideoRequest {
        ColorsAndBackGround Theme;
        ads::RewardedAdSourceType Source;
    };

    void InitializeController() override;
    void Load();
    void UpdateUnlockableThemes();
    void UpdateUnlockedThemes();
    void OnVideoEnded(const ads::AdRewardedResult& result);

    ThemeTrack track;
    // Cleared and refilled on a change of the save, so references to its entries must not be kept.
    std::vector<UnlockableTheme> allUnlockableThemes;
    // Observed by others, so it is replaced as a whole through Set and not changed in place.
    ReactiveProperty<std::vector<ColorsAndBackGround>> unlockedThemes;
    std::optional<VideoRequest> videoRequest;

    Inject<IObservable<framework::WantToInitializeEndGameRewardsThemesInfo>> wantToInitialize;
    Inject<IAssets> assets;
    Inject<ColorsAndBackgroundsConfigs> themeLists;
    // Only this list counts for unlocking; the green screen list plays no part here.
    Inject<ThemeList> classic{ClassicThemesId};
    Inject<framework::IContentErrorReporter> contentErrors;
    Inject<IThemeSaveServices> save;
    Inject<IThemesServices> themes;
    Inject<economy::IRewardablesController> rewardables;
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<economy::ICurrenciesCurrentValueController> currencies;
    Inject<economy::ICurrencyUpdateStream> currencyUpdates;
    Inject<ads::IRewardedVideoPlayer> videoPlayer;
    Inject<ads::IAdRewardedResultStream> videoResults;
};

}  // namespace tessary::meta
