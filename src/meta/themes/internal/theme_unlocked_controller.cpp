/*
 * Works out how many stars each locked theme needs and which themes are open to the player.
 * Loading checks the theme lists and the track first, and only then subscribes to the save, the
 * stars and the video results. A change of the save rebuilds the requirements and then the
 * unlocked list; a change of stars needs only the second. Videos and coins both end in the save,
 * whose change brings the result back through the same path.
 */
#include "meta/themes/internal/theme_unlocked_controller.h"

#include <algorithm>
#include <climits>

#include "endgame/tracks/track_asset.h"
#include "meta/themes/internal/theme_list_data.h"
#include "platform/log.h"

namespace tessary::meta {

using economy::CurrencyType;

void ThemeUnlockedController::InitializeController() {
    wantToInitialize->First().Subscribe([this] { Load(); }).AddTo(Disposable);
}

void ThemeUnlockedController::Load() {
    // Going on without the themes would take the player's theme away.
    if (const auto& problem = themeLists->Unusable())
        return contentErrors->ReportUnusableContent(problem->File, problem->Reason);
    try {
        track = endgame::LoadTrack(*assets, endgame::ThemeTrackAsset, *rewardables);
    } catch (const std::exception& error) {
        // Going on without the track would take the player's theme away.
        contentErrors->ReportUnusableContent(endgame::ThemeTrackAsset, error.what());
        return;
    }

    save->CurrentSave()
        .Subscribe([this] {
            // Must come first, as the unlocked themes are read from the list that this rebuilds.
            UpdateUnlockableThemes();
            UpdateUnlockedThemes();
        })
        .AddTo(Disposable);
    currencies->CurrencyCurrentValue(CurrencyType::Stars)
        .Subscribe([this] { UpdateUnlockedThemes(); })
        .AddTo(Disposable);
    videoResults->Subscribe([this](const ads::AdRewardedResult& result) { OnVideoEnded(result); }).AddTo(Disposable);
    // Not reached when a theme list or the track is unusable, so whoever waits for this does not
    // go on.
    Emit(framework::EndGameRewardsThemesInitializedInfo{});
}

void ThemeUnlockedController::UpdateUnlockableThemes() {
    std::vector<ColorsAndBackGround> candidates;
    std::vector<ColorsAndBackGround> owned;
    for (const ColorsAndBackGround& theme : *classic) {
        const bool isOwned =
            theme.UnlockCondition == ThemeUnlockCondition::Free || save->CurrentSave().Value().ThemeIsPurchased(theme);
        (isOwned ? owned : candidates).push_back(theme);
    }
    // Stable, so themes with the same place in the menu keep the order of the list.
    std::ranges::stable_sort(candidates, {}, PlaceInMenu);

    // The first step only starts the walk.
    allUnlockableThemes.clear();
    int stepId = track.FirstStep().Id;
    int sum = 0;
    // Requirements add up along the track. If the steps after the first ask for 20 and 30 stars,
    // the first two candidates need 20 and 50. Once the first is bought it leaves the candidates,
    // and the second needs only 20.
    for (const ColorsAndBackGround& candidate : candidates) {
        if (const std::optional<endgame::Step> next = track.GetNextStep(stepId)) {
            stepId = next->Id;
            sum += next->MaxStarsConfig;
            allUnlockableThemes.push_back({candidate, sum});
        } else {
            // A theme without a step gets no entry, so GetRequiredStarsToUnlock returns nothing
            // for it.
            Log::Error("No enough reward available for Theme - {} - {}", allUnlockableThemes.size(), candidates.size());
        }
    }
    // With no candidates left this is 0, which ends the track at once.
    track.LastRequirement = sum;
    for (const ColorsAndBackGround& theme : owned) allUnlockableThemes.push_back({theme, 0});
}

void ThemeUnlockedController::UpdateUnlockedThemes() {
    const int stars = currencies->Balance(CurrencyType::Stars);
    // Starts from the present value and only adds, so a theme once unlocked stays in the list
    // while the controller lives.
    std::vector<ColorsAndBackGround> unlocked = unlockedThemes.Value();
    for (const auto& [theme, requiredStars] : allUnlockableThemes) {
        if (stars >= requiredStars && std::ranges::find(unlocked, theme) == unlocked.end()) unlocked.push_back(theme);
    }
    unlockedThemes.Set(std::move(unlocked));
}

std::vector<UnlockableTheme> ThemeUnlockedController::RemainingUnlockableThemes() const {
    std::vector<UnlockableTheme> remaining = allUnlockableThemes;
    const int stars = currencies->Balance(CurrencyType::Stars);
    // Free and bought themes drop out too, as they need 0 stars.
    std::erase_if(remaining, [stars](const UnlockableTheme& entry) { return stars >= entry.RequiredStars; });
    return remaining;
}

int ThemeUnlockedController::TotalThemesToUnlockCount() const {
    return static_cast<int>(classic->size());
}

std::optional<int> ThemeUnlockedController::GetRequiredStarsToUnlock(const ColorsAndBackGround& theme) const {
    for (const UnlockableTheme& entry : allUnlockableThemes) {
        if (entry.Config.Id == theme.Id) return entry.RequiredStars;
    }
    return std::nullopt;
}

std::optional<ColorsAndBackGround> ThemeUnlockedController::GetUnlockedThemeWithStars(int before, int after) const {
    for (const auto& [theme, requiredStars] : allUnlockableThemes) {
        // The start is excluded and the end included, so a theme is reported once over successive
        // ranges. One that needs 50 stars is found for 45 to 50, but not for 50 to 55.
        if (before < requiredStars && requiredStars <= after) return theme;
    }
    return std::nullopt;
}

std::optional<ColorsAndBackGround> ThemeUnlockedController::GetNextThemeToUnlockWithStars(int current) const {
    return GetUnlockedThemeWithStars(current, INT_MAX);
}

std::optional<ColorsAndBackGround> ThemeUnlockedController::LastUnlockedTheme() const {
    // The maximum of an empty range is undefined.
    if (allUnlockableThemes.empty()) return std::nullopt;
    return std::ranges::max(allUnlockableThemes, {}, &UnlockableTheme::RequiredStars).Config;
}

void ThemeUnlockedController::WatchRewarded(const ColorsAndBackGround& theme, UnlockThemeSource source) {
    using enum ads::RewardedAdSourceType;
    const auto adSource = source == UnlockThemeSource::ThemePopup ? ThemeUnlock : ThemeUnlockSplashscreenPopup;
    // Noted before playing, so that a result finds its theme however soon it comes.
    videoRequest = VideoRequest{theme, adSource};
    videoPlayer->Play(adSource);
}

void ThemeUnlockedController::OnVideoEnded(const ads::AdRewardedResult& result) {
    // The stream carries results for other ad sources as well.
    if (!videoRequest || result.SourceInfo != videoRequest->Source) return;
    if (result.ResultType == ads::AdRewardedResultType::Completed) save->IncrementUnlockedValue(videoRequest->Theme);
}

void ThemeUnlockedController::UnlockWithCurrency(const ColorsAndBackGround& theme, UnlockThemeSource) {
    constexpr auto reason = economy::CurrencyUpdateReason::SpendForUnlockTheme;
    // Only an accepted transaction comes back on the stream, and it does so at once.
    DisposableBag whilePaying;
    // The bag ends the subscription on return, so the captured reference to the theme stays valid
    // and a later payment cannot count for this theme.
    currencyUpdates->Where([](const economy::CurrencyUpdate& update) { return update.Reason == reason; })
        .Subscribe([&] { save->IncrementUnlockedValue(theme); })
        .AddTo(whilePaying);
    // Spending is a negative amount: a cost of 500 is passed as -500.
    balances->TryTransaction(CurrencyType::Coins, reason, -themes->UnlockCoinsCost(theme));
}

}  // namespace tessary::meta
