#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/reactive/subject.h"

namespace tessary {
class Container;
class IAssets;
class Image;
}  // namespace tessary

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

/// A number that a background's effect reads.
struct PropertyNameAndFloatValue {
    std::string Name;
    double Value = 0;

    void Fields(JsonFields& json) { json.Required("Name", Name).Required("Value", Value); }
    bool operator==(const PropertyNameAndFloatValue&) const = default;
};

/// The grid's letters, whatever the theme.
struct CommonColorsAndSprites {
    std::string NormalTextColor = "#26335c";
    std::string HighLightTextColor = "#ffffff";

    void Fields(JsonFields& json) {
        json.Required("NormalTextColor", NormalTextColor).Required("HighLightTextColor", HighLightTextColor);
    }
    bool operator==(const CommonColorsAndSprites&) const = default;
};

/// One theme. Inject the current one as `IReadOnlyReactiveProperty<ColorsAndBackGround>`.
struct ColorsAndBackGround {
    int Id = 0;  // its place in the list
    ThemeUnlockCondition UnlockCondition{};
    meta::ThemeCategory ThemeCategory{};
    meta::ThemeLevel ThemeLevel{};
    std::string SuperHighLightColor{};   // "#rrggbb"
    std::string ThemePopupSpriteName{};  // its icon in the lists, the popup and the end of a level
    std::string BackgroundName{};        // the landscape; with "_content", what moves over it
    /// Empty for none. The software renderer draws no effects, so the landscape then shows as it is.
    std::string BackgroundMaterialSpecialEffect{};
    std::vector<PropertyNameAndFloatValue> BackgroundMaterialSpecialEffectFloatParams{};

    /// Those of the theme list read last.
    const meta::CommonColorsAndSprites& CommonColorsAndSprites() const;

    void Fields(JsonFields& json);
    bool operator==(const ColorsAndBackGround&) const = default;
};

using ThemeList = std::vector<ColorsAndBackGround>;

/// A theme list as its file holds it.
struct ColorsAndBackgroundsConfig {
    meta::CommonColorsAndSprites sharedColorsAndSprites;
    ThemeList ColorsAndBackGrounds;

    void Fields(JsonFields& json) {
        json.Required("sharedColorsAndSprites", sharedColorsAndSprites)
            .Required("ColorsAndBackGrounds", ColorsAndBackGrounds);
    }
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

/// Inject a `ThemeList` by one of these: the themes, or the same for recording before a green backdrop.
inline constexpr const char* ClassicThemesId = "ColorsAndBackgrounds/Classic";
inline constexpr const char* GreenScreenThemesId = "ColorsAndBackgrounds/GreenScreen";
inline constexpr const char* ClassicThemesAsset = "data/themes/ColorsAndBackgroundsClassic.json";
inline constexpr const char* GreenScreenThemesAsset = "data/themes/ColorsAndBackgroundsGreenScreen.json";

/// Reads a theme list, whose shared colours then hold for every theme. Throws, saying what is wrong, if unusable.
ColorsAndBackgroundsConfig ReadColorsAndBackgrounds(const IAssets& assets, std::string_view key);
/// The id that the player chose last, within a list of that many themes.
int SavedThemeId(int themeCount);
/// The theme that the player chose last, for the loading scene; none while the theme list is unusable.
std::optional<ColorsAndBackGround> SavedTheme(const IAssets& assets);
/// Gives the landscape the theme's own effect, its numbers set in their order, or none.
void SetBackgroundEffect(const Image& image, const ColorsAndBackGround& theme);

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

/// The themes' icons, shared while a list shows them. An icon is the key of its picture.
class IThemeBackgroundsIconsServices {
public:
    virtual ~IThemeBackgroundsIconsServices() = default;
    /// At once when it is at hand, else once it is drawn; each key is drawn once until released.
    virtual void GetBackgroundIcon(const std::string& iconName, std::function<void(const std::string&)> callback) = 0;
    /// Whoever holds an icon should let it go too, so that its picture can go.
    virtual void ReleaseLoadedIcons() = 0;
    virtual bool IsLoaded(const std::string& iconName) const = 0;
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
