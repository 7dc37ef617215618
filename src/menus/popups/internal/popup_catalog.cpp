/*
 * Maps each kind of popup to its backdrop, its answer to the back key and its animation, in that
 * order.
 */
#include "menus/popups/internal/popup_catalog.h"

namespace tessary::menus {

PopupTraits TraitsOf(PopupType kind) {
    using enum PopupType;
    using enum PopupAnimation;
    using enum PopupBackdrop;
    using enum PopupBackKey;

    // A value left out of the braces takes its default from PopupTraits: {Light, Own} means a
    // light backdrop, a back key left to the popup's controller, and PopupBump.
    switch (kind) {
        case RateApplicationAfterEndGameRetry:
        case RateApplicationAfterEndGameSplash:
        case TimedDiscount:
        case TripleStars:
        case DailyMissionCurrentState:
        case LeaderboardNewPeriodPresentation:
        case ProfileUserNameTutorial: return {Heavy, Own};
        case DailyMissionRewardCollection: return {Heavy, Own, PopupInstant};

        case RateApplicationAfterEndGameNext:
        case PostShopRewarded:
        case DailyReward:
        case PremiumDailyReward:
        case InGameRewards: return {Light, Own};
        case Achievements: return {Light, Own, PopupFade};
        case DailyRewardAskNotifications:
        case LeaderboardNoSeason: return {Light, Closes};
        case LexicalIQProfile: return {Light, Closes, PopupFade};

        case WriteExternalStoragePermissionDenied:
        case SaveLevelImageSuccess:
        case Leaderboard: return {None, Closes};
        case Missions:
        case ThemeUnlock: return {None, Own, PopupFade};

        // An unlisted kind gets a Heavy backdrop, closes on the back key and uses PopupBump.
        default: return {};
    }
}

}  // namespace tessary::menus
