#pragma once

#include <string>
#include <string_view>

#include "economy/rewards/rewardable.h"

namespace tessary::framework {
class ILocalizationManager;
}

namespace tessary::meta {

/// The lifetime counter that a row of tiers follows. The numbers are stored, and name the texts.
enum class AchievementType {
    Login = 1,
    CompletedLevels = 2,
    UnlockedTheme = 3,
    BonusWord = 4,
    BonusWordMeter = 5,
    Stars = 6,
    PowerUps = 7,
    TripleHint = 8,
    Hint = 9,
    MagicWand = 10,
    LexicalIQ = 11,
    DailyMissions = 16,
    /// In seconds.
    GameTime = 17,
    UniqueWords = 18,
};

/// One tier.
struct TessaryAchievement {
    int Id = 0;
    AchievementType Type{};
    std::string IconType;
    std::string Icon;
    /// The target.
    int StepCount = 0;
    /// Always coins.
    economy::Rewardable Reward;

    int Coins() const { return Reward->As<economy::Currency>()->Amount; }
    bool operator==(const TessaryAchievement&) const = default;
};

/// The tier now waits to be collected. One that was left waiting is announced again at each start.
struct AchievementCompletedSignal {
    TessaryAchievement Achievement;
};

/// The counter of the tier's kind was set.
struct AchievementUpdatedSignal {
    TessaryAchievement Achievement;
};

struct AchievementCollectedSignal {
    TessaryAchievement Achievement;
};

/// How a kind looks: the name of an `Icon`, and that of a colour of `Style`.
struct IconInfo {
    AchievementType Type{};
    std::string_view TypeSprite;
    std::string_view TypeColor;
};

/// Null for a number that is no kind.
const IconInfo* IconInfoOf(AchievementType type);

/// The two largest units, in the language's own: "0m 45s", "1m", "25h 1m", "10 Min. 9 Sek.".
std::string ConvertTimespan(int seconds, const framework::ILocalizationManager& localization);

}  // namespace tessary::meta
