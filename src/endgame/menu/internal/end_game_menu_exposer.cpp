/*
 * Plays the two timelines that send stars to the bars, one for collected stars and one for
 * rewarded stars. Both go through `Pour`, which mutes the tracks of targets that are not active.
 * The number of flying stars is set on both timelines at once, and the end of a gift flight is
 * reported from either, so callers of these need not know which one plays.
 */
#include "endgame/menu/internal/end_game_menu_exposer.h"

#include <algorithm>

namespace tessary::endgame {
namespace {

// Limits the stars that are drawn, not those that are counted.
constexpr int MaxStarsToPopulate = 15;

Task<> Pour(const Timeline& stars, bool themeActive, bool leaderboardActive, const CancellationToken& token) {
    stars.Stop();
    // The flags are negated because the call takes whether to mute. The gift flight has no such
    // switch and stays as it is.
    stars.MuteRootTracks("Theme", !themeActive);
    stars.MuteRootTracks("Leaderboard", !leaderboardActive);
    // On cancellation the timeline goes to its end instead of stopping midway.
    return stars.PlayAsync(token, TimelineTaskCancelBehavior::StopAndSetEnd);
}

// Returns a reference, so that writing to it changes the flight's own component.
ui::PopulateAndTranslateConfig& FlightOf(const Timeline& stars, std::string_view flight) {
    return stars.Find(flight).Component<ui::PopulateAndTranslateConfig>();
}

}  // namespace

Task<> EndGameMenuExposer::CollectStarsAndProgressBarAnimation(bool themeActive, bool leaderboardActive,
                                                               CancellationToken token) const {
    return Pour(collectStarsAndProgressBar, themeActive, leaderboardActive, token);
}

Task<> EndGameMenuExposer::RewardedStarsAndProgressBarAnimation(bool themeActive, bool leaderboardActive,
                                                                CancellationToken token) const {
    return Pour(rewardedStarsAndProgressBar, themeActive, leaderboardActive, token);
}

void EndGameMenuExposer::StopAllTimelines() const {
    collectStarsAndProgressBar.Stop();
    rewardedStarsAndProgressBar.Stop();
}

void EndGameMenuExposer::SetElementsToPopulate(int nbElems) const {
    for (const Timeline& stars : {collectStarsAndProgressBar, rewardedStarsAndProgressBar}) {
        for (const char* flight : {"giftFlight", "themeFlight", "leaderboardFlight"}) {
            // A gain of 40 stars flies as 15, one of 7 as 7. There is no lower bound, so 0 stays
            // 0.
            FlightOf(stars, flight).NbElems = std::min(nbElems, MaxStarsToPopulate);
        }
    }
}

Observable<> EndGameMenuExposer::StartTranslationToGiftFinishedAsObservable() const {
    // Listens to the gift flights alone; the theme and leaderboard flights do not count here.
    return Merge(FlightOf(collectStarsAndProgressBar, "giftFlight").OnSingleTranslateComplete(),
                 FlightOf(rewardedStarsAndProgressBar, "giftFlight").OnSingleTranslateComplete());
}

}  // namespace tessary::endgame
