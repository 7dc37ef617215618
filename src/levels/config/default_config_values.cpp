/*
 * Supplies the built-in configuration: integer, boolean and string values, each looked up by a key
 * from DefaultConfigKeys. ConfigValues::Defaults joins the three tables into one object, and
 * DefaultConfigValuesTable writes that object over the one it is handed. ConfigInstaller binds
 * this class to its interface, through which the start-up service asks for the defaults before it
 * applies the overrides from the settings. The long string values are JSON constants, except for
 * the leaderboard ids, which are joined in code. No state is kept between calls, so each call of
 * Defaults builds the tables anew.
 */
#include "levels/config/config_values.h"
#include "platform/container/container.h"

namespace tessary::levels {
namespace {

using namespace DefaultConfigKeys;

// The twelve `pc` numbers add up to 100 (20+20+15+10+3+3+2+10+3+2+2+10), so raising one means
// lowering another if that total is to hold. The fields inside `rc` depend on `rt`: entries with
// `rt` 1 carry `ct` and `ca`, while entries with `rt` 4 carry `t` and `d`. The line breaks and
// indentation belong to the string, which JSON permits between tokens.
constexpr const char* wheelRewards = R"({"rws":[
    {"rw":{"rt":1,"rc":{"ct":1,"ca":15}},"pc":20},
    {"rw":{"rt":1,"rc":{"ct":1,"ca":20}},"pc":20},
    {"rw":{"rt":1,"rc":{"ct":1,"ca":25}},"pc":15},
    {"rw":{"rt":1,"rc":{"ct":1,"ca":30}},"pc":10},
    {"rw":{"rt":1,"rc":{"ct":2,"ca":1}},"pc":3},
    {"rw":{"rt":1,"rc":{"ct":3,"ca":1}},"pc":3},
    {"rw":{"rt":1,"rc":{"ct":4,"ca":1}},"pc":2},
    {"rw":{"rt":4,"rc":{"t":1,"d":15}},"pc":10},
    {"rw":{"rt":4,"rc":{"t":2,"d":15}},"pc":3},
    {"rw":{"rt":4,"rc":{"t":2,"d":15}},"pc":2},
    {"rw":{"rt":4,"rc":{"t":4,"d":15}},"pc":2},
    {"rw":{"rt":1,"rc":{"ct":6,"ca":1}},"pc":10}]})";

// Nested one level deeper than wheelRewards: every entry of `confs` pairs one `pc` with a whole
// list `rws`, so a single entry can bundle several rewards. The first entry bundles four, the
// other seven hold one each. Here too the `pc` numbers total 100 (5+20+10+15+15+10+20+5). Because
// of the different shape, the two texts cannot be swapped between their keys.
constexpr const char* premiumWheelRewards = R"({"confs":[
    {"rws":[{"rt":1,"rc":{"ct":1,"ca":1400}},
            {"rt":1,"rc":{"ct":4,"ca":2}},
            {"rt":1,"rc":{"ct":3,"ca":2}},
            {"rt":1,"rc":{"ct":2,"ca":2}}],"pc":5},
    {"rws":[{"rt":1,"rc":{"ct":1,"ca":1000}}],"pc":20},
    {"rws":[{"rt":1,"rc":{"ct":3,"ca":20}}],"pc":10},
    {"rws":[{"rt":1,"rc":{"ct":1,"ca":1200}}],"pc":15},
    {"rws":[{"rt":1,"rc":{"ct":2,"ca":10}}],"pc":15},
    {"rws":[{"rt":1,"rc":{"ct":1,"ca":1300}}],"pc":10},
    {"rws":[{"rt":1,"rc":{"ct":4,"ca":15}}],"pc":20},
    {"rws":[{"rt":1,"rc":{"ct":1,"ca":1400}}],"pc":5}]})";

// The `lsr` to `ler` ranges are inclusive in effect and follow each other without gap or overlap:
// 1, 2, 3, then 4 to 10. Position 4 and position 10 thus fall in the same entry with `ca` 50, and
// 11 falls in none. When a range is moved, its neighbour has to move with it.
constexpr const char* rankRewards = R"({"rws":[
    {"lsr":1,"ler":1,"lrw":{"rt":1,"rc":{"ct":1,"ca":500}}},
    {"lsr":2,"ler":2,"lrw":{"rt":1,"rc":{"ct":1,"ca":300}}},
    {"lsr":3,"ler":3,"lrw":{"rt":1,"rc":{"ct":1,"ca":150}}},
    {"lsr":4,"ler":10,"lrw":{"rt":1,"rc":{"ct":1,"ca":50}}}]})";

// Builds a comma-separated list, not JSON, of 52 ids that alternate between the two names. Counted
// from zero, an even position holds weekly_even and an odd one weekly_odd, so position 7 is
// weekly_odd.
std::string StoreLeaderboardIds() {
    std::string ids = "weekly_even,weekly_odd";
    // The first pair is already in the string, so the loop starts at 2 and runs 25 times, up to
    // week 50, giving 26 pairs. Each added pair brings its own leading comma, which leaves none at
    // the end.
    for (int week = 2; week < 52; week += 2) ids += ",weekly_even,weekly_odd";
    return ids;
}

// The numbers are bare, so a unit is visible only where the key spells it out:
// GameNextLevelCountDownS is in seconds, NotificationReminder1Minutes in minutes. Look at the code
// that reads a key such as AdInterstitialMinDelay before changing its value.
ConfigValues::Table<int> DefaultInts() {
    // Several entries depend on one another and should be changed together. Each discounted grid
    // bonus cost is half of the full one, for example 140 and 70 for the triple hint. Minimum and
    // maximum pairs must stay in order, such as 300 and 500 for the treasure. The seven reminders
    // rise from 720 minutes, half a day, to 20160, fourteen days.
    return {
        // Start and level list
        {VirtualLevelGenerationLoopStartLevelIndexToLoop, 200},
        // End of level
        {GameNextLevelCountDownS, 5},
        {EndGameRewardedMultiplier, 2},
        {EndGameRewardedMultiplierTripleStars, 3},
        // Grid bonuses (coins)
        {GridBonusWordsCountNeededToUnlockStar, 5},
        {GridBonusWordsCountNeededToUnlockStarOnStarBoost, 3},
        {GridBonusShuffleCurrencyCost, 0},
        {GridBonusShuffleDiscountedCurrencyCost, 0},
        {GridBonusTripleHintCurrencyCost, 140},
        {GridBonusTripleHintDiscountedCurrencyCost, 70},
        {GridBonusRevealLetterCurrencyCost, 70},
        {GridBonusRevealLetterDiscountedCurrencyCost, 35},
        {GridBonusRevealWordCurrencyCost, 100},
        {GridBonusRevealWordDiscountedCurrencyCost, 50},
        // Rating prompt
        {RateApplicationReminderFrequency, 20},
        {RateApplicationMinEndGameCount, 9},
        {RateApplicationMinScoreForNativeRating, 5},
        // Banners
        {AdBannerMinLevelCompletedToFetch, 2},
        // Interstitials
        {AdInterstitialMinLevelIndexCompletedToFetch, 7},
        {AdInterstitialNewStepMinLevelIndexCompletedToFetch, 7},
        {AdInterstitialMinLevelToShow, 10},
        {AdInterstitialMinDelay, 105},
        {AdInterstitialMaxAttemptsInDelay, 2},
        {AdInterstitialMinDelayForComeBackOnApplication, 15},
        {AdInterstitialMinDelayAfterRewardedResult, 105},
        {AdInterstitialFirstStepLevel, 10},
        {AdInterstitialSecondStepLevel, 29},
        {AdInterstitialFirstStepValue, 10},
        {AdInterstitialSecondStepValue, 1},
        {AdInterstitialThirdStepValue, 1},
        {AdInterstitialIdleModeInMinutes, 5},
        // Rewarded videos
        {AdVideoServiceRewardCurrency1, 25},
        {AdVideoServiceInGameLevelMin, 1},
        {AdVideoMinLevelCompletedToFetch, 3},
        // Local notifications
        {NotificationReminder1Minutes, 720},
        {NotificationReminder2Minutes, 1440},
        {NotificationReminder3Minutes, 2880},
        {NotificationReminder4Minutes, 4320},
        {NotificationReminder5Minutes, 10080},
        {NotificationReminder6Minutes, 14400},
        {NotificationReminder7Minutes, 20160},
        {NotificationLeaderboardResultMinDelaySeconds, 300},
        {NotificationLeaderboardResultMaxDelaySeconds, 600},
        // Daily reward wheels
        {DailyRewardInterval, 8},
        {DailyRewardMinLevelToShow, 4},
        {DailyRewardLimitationNumberValue, 6},
        {PremiumDailyRewardInterval, 24},
        // Themes, missions and timed discounts
        {UnlockThemeGoldCoinsValue, 100},
        {MissionsAvailabilityMinLevel, 11},
        {TimedDiscountBonusWordStarBoostRewardedExtension, 15},
        {TimedDiscountShuffleRewardedExtension, 15},
        {TimedDiscountTripleHintRewardedExtension, 15},
        {TimedDiscountRevealLetterRewardedExtension, 15},
        {TimedDiscountRevealWordRewardedExtension, 15},
        // Daily puzzle
        {DailyPuzzlePuzzlePrice, 50},
        {DailyPuzzleMinLevel, 7},
        {DailyPuzzleGridPerDay, 2},
        // Quiz
        {QuizQuestionCount, 4},
        {QuizMinLevel, 20},
        {QuizLevelFrequency, 10},
        {QuizStartQuizCountDownS, 5},
        {QuizContinueCoinsPrice, 25},
        // Treasure chest
        {MinTreasureValue, 300},
        {MaxTreasureValue, 500},
        {TreasureChestMinLevel, 2},
        // Leaderboard, lexical IQ, profile and cross-promotion
        {GameServiceLeaderboardUnlockMinLevelCompleted, 25},
        {LeaderboardCoinRewardFallBackValue, 25},
        {LeaderboardCoinLastRewardFallBackValue, 50},
        {LexicalIQAvailabilityMinLevel, 10},
        {ProfileUnlockLevel, 15},
        {ProfileMinCharacter, 2},
        {ProfileMaxCharacter, 15},
        {ProfileWelcomePackCompleteAvatarCount, 1},
        {ProfileWelcomePackAvatarPartCount, 6},
        {CrossPromoMinLevel, 50},
        // Not read by any feature
        {VirtualLevelGenerationLoopMaximumLevelIndex, 20000},
        {RiddleBonusWordsCountNeededToUnlockStar, 0},
        {RiddleBonusWordsCountNeededToUnlockStarOnStarBoost, 0},
        {RiddleBonusShuffleCurrencyCost, 0},
        {RiddleBonusShuffleDiscountedCurrencyCost, 0},
        {RiddleBonusTripleHintCurrencyCost, 0},
        {RiddleBonusTripleHintDiscountedCurrencyCost, 0},
        {RiddleBonusRevealLetterCurrencyCost, 70},
        {RiddleBonusRevealLetterDiscountedCurrencyCost, 35},
        {RiddleBonusRevealWordCurrencyCost, 0},
        {RiddleBonusRevealWordDiscountedCurrencyCost, 0},
        {Currency1WelcomePack, 200},
        {Currency2WelcomePack, 3},
        {Currency3WelcomePack, 3},
        {Currency4WelcomePack, 3},
        {GridGenerationLastNoReversedWordLevel, 100},
        {UnlockThemeBronzeCoinsValue, 50},
        {UnlockThemeSilverCoinsValue, 75},
        {DailyPuzzleTimerTimeInSecond, 60},
        {QuizFeatureUnlockedLevel, 20},
        {LeaderboardSize, 100},
    };
}

// Some switches here have a companion number in DefaultInts: DailyRewardLimitationNumberActive is
// on and goes with a value of 6, while AdInterstitialIdleModeEnabled is off although its 5 minutes
// are set.
ConfigValues::Table<bool> DefaultBools() {
    // The banner switches are all on, one per screen. The interstitial switches are named after a
    // transition between two screens, and just five are on: end game to splash, to retry and to
    // next level, daily game to end game, and pause to retry.
    return {
        // Start and level list
        {EnterInGameAtFirstGameLaunch, true},
        {VirtualLevelGenerationLoopEnabled, true},
        // Banners
        {AdBannerPauseEnabled, true},
        {AdBannerLevelsEnabled, true},
        {AdBannerSplashEnabled, true},
        {AdBannerOptionsEnabled, true},
        {AdBannerRewardedEnabled, true},
        {AdBannerInGameEnabled, true},
        {AdBannerEndGameEnabled, true},
        {AdBannerShopEnabled, true},
        {AdBannerThemeEnabled, true},
        {AdBannerQuizEnabled, true},
        {AdBannerDailyPuzzleEnabled, true},
        {AdBannerLeaderboardEnabled, true},
        {AdBannerProfileEnabled, true},
        {AdBannerCollectionEnabled, true},
        {AdBannerLanguagePanelEnabled, true},
        // Interstitials
        {AdInterstitialEndGameToSplashEnabled, true},
        {AdInterstitialEndGameToQuizEnabled, false},
        {AdInterstitialEndGameToInGameRetryEnabled, true},
        {AdInterstitialEndGameToInGameNextEnabled, true},
        {AdInterstitialInGameToSplashEnabled, false},
        {AdInterstitialInGameToPauseEnabled, false},
        {AdInterstitialInGameToEndGameEnabled, false},
        {AdInterstitialInGameDailyGameToEndGameEnabled, true},
        {AdInterstitialLevelsToSplashEnabled, false},
        {AdInterstitialLoadingToSplashEnabled, false},
        {AdInterstitialOptionsToSplashEnabled, false},
        {AdInterstitialCollectionToSplashEnabled, false},
        {AdInterstitialPauseToInGameRetryEnabled, true},
        {AdInterstitialPauseToSplashEnabled, false},
        {AdInterstitialSplashToInGameEnabled, false},
        {AdInterstitialSplashToOptionsEnabled, false},
        {AdInterstitialSplashToLevelEnabled, false},
        {AdInterstitialSplashToThemeEnabled, false},
        {AdInterstitialSplashToQuizEnabled, false},
        {AdInterstitialQuizToSplashEnabled, false},
        {AdInterstitialWhenComeBackOnApplication, false},
        {AdInterstitialIdleModeEnabled, false},
        // Daily reward wheels
        {DailyRewardAvailable, true},
        {DailyRewardDisplayAutomatically, false},
        {DailyRewardSendNotificationAvailble, true},
        {DailyRewardLimitationNumberActive, true},
        // Leaderboard, lexical IQ, profile and cross-promotion
        {CrossPromoAvailable, true},
        // Not read by any feature
        {AdInterstitialDailyGameToEndGameEnabled, false},
        {AdInterstitialEndGameToDailyPuzzleMenuEnabled, false},
        {LeaderboardAvailable, false},
    };
}

// Every value is text, including the structured ones, so a malformed JSON literal still compiles
// and can only show up where the value is parsed. The three constraint arrays have sixteen numbers
// each; keep their lengths equal when editing one.
ConfigValues::Table<std::string> DefaultStrings() {
    return {
        // Daily reward wheels
        {DailyRewardValues, wheelRewards},
        {PremiumDailyRewardValues, premiumWheelRewards},
        // Not read by any feature
        {GridGenerationPlayableWordsAtStartCountConstraint, R"({"constraint":[1,1,2,2,2,2,2,2,2,2,2,2,3,3,3,3]})"},
        {GridGenerationTotalReversedWordsCountConstraint, R"({"constraint":[0,0,1,1,0,1,0,1,1,1,1,2,2,2,2,2]})"},
        {GridGenerationReversedPlayableWordsAtStartCountConstraint,
         R"({"constraint":[0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1]})"},
        {LeaderboardIds, StoreLeaderboardIds()},
        {LeaderboardRewards, rankRewards},
    };
}

// Sits in the unnamed namespace, so other files can reach it only through the interface it is
// bound to.
class DefaultConfigValuesTable final : public IDefaultConfigValuesInitializationService {
public:
    // Assigns the whole object, so anything `values` held before is replaced, overrides included.
    // Callers therefore have to apply their own changes after this call, not before.
    void Initialize(ConfigValues& values) const override { values = ConfigValues::Defaults(); }
};

}  // namespace

// Returns a fresh object by value, so a caller may alter its copy without touching what the next
// caller gets.
ConfigValues ConfigValues::Defaults() {
    ConfigValues values;
    values.IntValues = DefaultInts();
    values.BoolValues = DefaultBools();
    values.StringValues = DefaultStrings();
    return values;
}

void ConfigInstaller::InstallBindings(Container& container) const {
    container.Bind<DefaultConfigValuesTable>().As<IDefaultConfigValuesInitializationService>();
}

}  // namespace tessary::levels
