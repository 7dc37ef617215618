/*
 * Defines the currencies and the reasons for which a balance changes. CurrencyTypes is more than a
 * loading order: the balances are created from it, and both the category lookup and the parsing of
 * rewards refuse a currency that it lacks. A new currency therefore needs an entry in the enum and
 * in the list.
 */
#pragma once

#include <array>
#include <string>

namespace tessary::economy {

/// The numbers are stored, in preference keys and in reward tables.
enum class CurrencyType {
    Coins = 1,
    BonusRevealWord = 2,
    BonusHint = 3,
    BonusTripleHint = 4,
    Stars = 5,
    TripleStars = 6,
    Safe = 7,  // the coins in the treasure chest
    CrescentMoon = 8,
    // The one soft currency, and the one whose preference key also carries the language.
    PrestigePoints = 10,
    // Its number is too large for EnumName, so ToString has a branch for it.
    BonusShuffle = 9999,
};

/// In the order in which they load.
inline constexpr std::array CurrencyTypes{
    CurrencyType::Coins,           CurrencyType::Stars,
    CurrencyType::BonusShuffle,    CurrencyType::BonusTripleHint,
    CurrencyType::BonusRevealWord, CurrencyType::BonusHint,
    CurrencyType::TripleStars,     CurrencyType::Safe,
    CurrencyType::CrescentMoon,    CurrencyType::PrestigePoints,
};

enum class CurrencyTypeCategory { HardCurrency = 0, SoftCurrency = 1 };

// The reason steers more than the records: analytics derives from it whether and with which level
// an update is reported, and the coin counter whether it jumps, counts or waits. A reason that
// those switches don't list is reported without a level and animated at once.
enum class CurrencyUpdateReason {
    Initialize = 1,
    InitializeByTransferringFromOldPreference = 2,
    Loading = 3,
    WelcomePack = 4,
    EarnFromMission = 6,
    EarnFromDailyReward = 7,
    EarnFromLeaderboard = 8,
    SpendFromSplashMenuButton = 9,
    RewardedVideo = 10,
    EarnFromPostShopRewarded = 11,
    SpendForBonusRevealWord = 12,
    SpendForBonusRevealFirstLetter = 13,
    SpendForBonusShuffle = 14,
    EarnFromEndGame = 15,
    EndGameStars = 16,
    EndGameStarsRewardedAd = 17,
    EarnFromInGameAd = 18,
    EarnFromAchievement = 19,
    EarnFromTutorial = 21,
    SpendForUnlockTheme = 22,
    SpendForOldDailyPuzzle = 23,
    EarnFromDailyPuzzleReward = 24,
    EarnFromQuiz = 25,
    SpendForQuizContinue = 26,
    SpendForUnlockQuiz = 27,
    SpendForRetryQuiz = 28,
    SpendForBonusRevealWordDiscounted = 29,
    SpendForBonusRevealFirstLetterDiscounted = 30,
    SpendForBonusShuffleDiscounted = 31,
    TreasureChestNewMaxValue = 32,
    SpendFromOpeningTreasureChest = 33,
    EarnFromOpeningTreasureChest = 34,
    EarnFromGameGrid = 35,
    TreasureChestMaxValueExceeded = 36,
    SpendForDailyPuzzle = 37,
    SpendForBonusTripleHint = 38,
    SpendForBonusTripleHintDiscounted = 39,
    ResetAfterSeasonChange = 40,
    EarnFromPremiumDailyReward = 41,
    EndGameStarsAdFreeMultiplier = 42,
    // Pays like a reward, so the counter holds its coins back, whereas DebugConsole sets the
    // counter directly.
    DebugConsoleAnimation = 999998,
    DebugConsole = 999999,
};

/// Throws std::out_of_range for a number that is no currency.
CurrencyTypeCategory GetCurrencyCategory(CurrencyType currencyType);

/// The enumerator's name.
std::string ToString(CurrencyType type);
std::string ToString(CurrencyUpdateReason reason);

}  // namespace tessary::economy
