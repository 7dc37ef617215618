#pragma once

#include "platform/engine/timeline.h"
#include "ui/animation/clips.h"

namespace tessary::endgame {

inline constexpr const char* EndGameMenuId = "EndGameMenu/RootCanvasGroup";

/// The timelines of the `EndGameMenu`.
class EndGameMenuExposer : public SceneComponent {
public:
    /// The level's stars fly from the big star.
    Task<> CollectStarsAndProgressBarAnimation(bool themeActive, bool leaderboardActive, CancellationToken token) const;
    /// The extra stars fly from the multiplier.
    Task<> RewardedStarsAndProgressBarAnimation(bool themeActive, bool leaderboardActive,
                                                CancellationToken token) const;
    void StopAllTimelines() const;

    /// How many stars each flight shows, up to a limit.
    void SetElementsToPopulate(int nbElems) const;
    void ResetElements() const { SetElementsToPopulate(0); }
    /// Once for each star that reaches the gift bar.
    Observable<> StartTranslationToGiftFinishedAsObservable() const;

    Timeline OpeningEndGame = Find("opening");
    Timeline ShowBottomButtons = Find("showBottomButtons");

private:
    Timeline collectStarsAndProgressBar = Find("collectStars");
    Timeline rewardedStarsAndProgressBar = Find("rewardedStars");
};

}  // namespace tessary::endgame
