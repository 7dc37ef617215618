#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/subject.h"

namespace tessary {
class Container;
}

namespace tessary::meta {

/// One row of the themes menu.
enum class ThemeCategory {
    None = 0,
    Fall_1 = 1,
    Winter_1 = 2,
    Spring_1 = 3,
    Summer_1 = 4,
    Fall_2 = 5,
    Winter_2 = 6,
    Spring_2 = 7,
    Summer_2 = 8,
};

enum class ThemeLevel { Bronze = 0, Silver = 1, Gold = 2 };
enum class ThemeUnlockCondition { Free = 0, EndGameReward = 1, RewardedVideo = 2, RewardedVideoOrCurrency = 3 };
enum class UnlockThemeSource { ThemePopup = 0, UnlockThemeSplashcreenPopup = 1 };

/// One theme. Inject the current one as `IReadOnlyReactiveProperty<ColorsAndBackGround>`.
struct ColorsAndBackGround {
    int Id = 0;  // its place in the list
    ThemeUnlockCondition UnlockCondition{};
    meta::ThemeCategory ThemeCategory{};
    meta::ThemeLevel ThemeLevel{};
    std::string SuperHighLightColor{};  // "#rrggbb"
    std::string BackgroundName{};       // the landscape, which is also cropped for the icon

    bool operator==(const ColorsAndBackGround&) const = default;
};

struct ThemeProgression {
    bool Unlocked = false;
    int Goal = 0;         // stars needed
    int Progression = 0;  // stars owned
    bool Purchased = false;
};

struct UnlockableTheme {
    ColorsAndBackGround Config;
    /// 0 for a theme that is free or bought.
    int RequiredStars = 0;
};

inline constexpr const char* CurrentBackgroundKey = "CurrentBackground";

/// Every theme, by id.
const std::vector<ColorsAndBackGround>& AllThemes();
/// The theme that the player chose last. It needs no container, so the loading scene can show it.
const ColorsAndBackGround& SavedTheme();

class IThemesServices {
public:
    virtual ~IThemesServices() = default;
    virtual std::optional<ColorsAndBackGround> GetThemeById(int id) const = 0;
    virtual int CurrentThemeId() const = 0;
    /// Chooses a theme. Without `apply` it shows at the next `IWantToAnimateChangeThemeSetter::Animate`.
    virtual void SetBackground(int id, bool apply) = 0;
    /// A preview, until `EndTemporaryBackground` keeps it or fades back.
    virtual void SetTemporaryBackground(int id) = 0;
    virtual void EndTemporaryBackground(bool apply) = 0;
    virtual ThemeProgression ThemeUnlocked(const ColorsAndBackGround& theme) const = 0;
    virtual int UnlockCoinsCost(const ColorsAndBackGround& theme) const = 0;
};

class IWantToAnimateChangeThemeSetter {
public:
    virtual ~IWantToAnimateChangeThemeSetter() = default;
    virtual void Animate() = 0;
};

/// Which themes the player owns, and how the others are earned or bought.
class IThemeUnlockedController {
public:
    virtual ~IThemeUnlockedController() = default;
    virtual const IReadOnlyReactiveProperty<std::vector<ColorsAndBackGround>>& UnlockedThemes() const = 0;
    /// Those that stars unlock, in that order, then the free and the bought ones.
    virtual const std::vector<UnlockableTheme>& AllUnlockableThemes() const = 0;
    virtual std::vector<UnlockableTheme> RemainingUnlockableThemes() const = 0;
    virtual bool AllThemeUnlockedForNbStars(int nbStars) const = 0;
    /// The free ones included.
    virtual int TotalThemesToUnlockCount() const = 0;
    virtual std::optional<int> GetRequiredStarsToUnlock(const ColorsAndBackGround& theme) const = 0;
    /// The first theme reached on the way from `before` stars to `after`.
    virtual std::optional<ColorsAndBackGround> GetUnlockedThemeWithStars(int before, int after) const = 0;
    virtual std::optional<ColorsAndBackGround> GetNextThemeToUnlockWithStars(int current) const = 0;
    /// The one that needs the most stars.
    virtual std::optional<ColorsAndBackGround> LastUnlockedTheme() const = 0;
    virtual void WatchRewarded(const ColorsAndBackGround& theme, UnlockThemeSource source) = 0;
    virtual void UnlockWithCurrency(const ColorsAndBackGround& theme, UnlockThemeSource source) = 0;
};

/// A plain green backdrop instead of the landscape, for recording videos. The debug options switch it.
struct IGreenBackgroundService : ReactiveProperty<bool> {};

struct WantToShowThemePopupFromEndGame {
    ColorsAndBackGround Theme;
};

struct WantToShowThemePopup {
    ColorsAndBackGround Theme;
    bool JustUnlocked = false;
};

struct WantToHideThemePopup {
    bool JustUnlocked = false;
    bool Applied = false;
};

struct ThemesInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::meta
