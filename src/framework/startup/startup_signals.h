#pragma once

#include <string>

#include "platform/reactive/observable.h"

// Start-up is a conversation, in the order below. A feature injects the IObservable of its request, which replays,
// does its work, and emits its answer; only then is the next feature asked.
namespace tessary::framework {

struct WantToInitializeFirebaseCrashlytics {};
struct FirebaseCrashlyticsInitializedInfo {
    bool Success = false;
};

struct WantToInitializeAdjustInfo {};
struct AdjustInitializedInfo {};

struct WantToInitializeLocalizationInfo {};
struct LocalizationInitializedInfo {};

struct WantToInitializeCustomTessaryFirebaseTagInfo {};
struct CustomTessaryFirebaseTagInitializedInfo {};

struct WantToInitializeFirebaseTagInfo {};
struct FirebaseTagInitializedInfo {};

struct WantToInitializeConfigValuesInfo {};
struct ConfigValuesInitializedInfo {};

/// The one request whose answer start-up does not wait for.
struct WantToInitializeAdInfo {};
struct AdInitializedInfo {};

struct WantToInitializeCurrenciesInfo {};
struct CurrenciesInitializedInfo {};

struct WantToInitializeGameConfigurationInfo {};
struct GameConfigurationInitializedInfo {};

struct WantToInitializeDailyGameConfigurationInfo {};
struct DailyGameConfigurationInitializedInfo {};

struct WantToInitializeUserSaveDataInfo {};
struct UserSaveDataInitializedInfo {};

struct WantToInitializeDailyGameSaveDataInfo {};
struct DailyGameSaveDataInitialized {};

struct WantToInitializeEndGameRewardsCurrenciesInfo {};
struct EndGameRewardsNoThemeInitializedInfo {};

struct WantToInitializeDailyRewardInfo {};
struct DailyRewardInitializedInfo {};

struct WantToInitializePremiumDailyRewardInfo {};
struct PremiumDailyRewardInitializedInfo {};

struct WantToInitializeThemeSaveInfo {};
struct ThemeSaveInitializedInfo {};

struct WantToInitializeEndGameRewardsThemesInfo {};
struct EndGameRewardsThemesInitializedInfo {};

struct WantToInitializeMissionsInfo {};
struct MissionsInitializedInfo {
    bool Success = false;
};

struct WantToInitializeAchievementsInfo {};
struct AchievementsInitializedInfo {};

struct WantToInitializeQuizConfiguration {};
struct QuizInitializedInfo {};

struct WantToInitializeCollectionConfigs {};
struct CollectionConfigsInitializedInfo {};

struct PluginInitializationComplete {};

/// Start-up is over. Replayed to late subscribers.
struct ILoadingCompletedStream : IObservable<Unit> {};

/// For content that the game cannot do without. Its owner reports the file and withholds its answer, so the game
/// stays on the loading screen, which names the file, and nothing touches the saves.
class IContentErrorReporter {
public:
    virtual ~IContentErrorReporter() = default;
    virtual void ReportUnusableContent(const std::string& fileName, const std::string& reason) = 0;
};

}  // namespace tessary::framework
