/*
 * Reads and checks the theme lists, and finds the theme that the player chose last. A list is
 * parsed, then checked theme by theme, and the first problem is thrown as an exception whose text
 * names the theme and the fault. Only a list that passes replaces the shared text colours. The
 * other code can therefore index a list by theme id and rely on at least one theme being free.
 */
#include "meta/themes/themes.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "platform/engine/handles.h"
#include "platform/engine/services.h"
#include "platform/storage/preference_store.h"
#include "platform/text/format.h"

namespace tessary::meta {
namespace {

/// Set by the list read last, as every theme shares them.
CommonColorsAndSprites& SharedColors() {
    // Until a list is read, this holds the defaults of the struct.
    static CommonColorsAndSprites colors;
    return colors;
}

bool IsColor(const std::string& text) {
    // Six hex digits, or eight: "#26335c" passes, while "#fff" and "26335c" do not.
    static const std::regex color("#[0-9a-fA-F]{6}([0-9a-fA-F]{2})?");
    return std::regex_match(text, color);
}

void Check(bool holds, std::string_view what) {
    if (!holds) throw std::runtime_error(std::string(what));
}

void CheckTheme(const IAssets& assets, const ColorsAndBackGround& theme, int index) {
    const auto problem = [&](std::string_view what) { return Format("theme {0}: {1}", index, what); };
    // Ids double as indexes: a theme at place 2 with Id 3 is refused, since looking it up by its
    // id would find another.
    Check(theme.Id == index, problem(Format("its Id is {0}, but each theme's Id is its place in the list", theme.Id)));
    // The enums are checked as numbers, because an enum can hold a value that none of its names
    // stands for.
    Check(std::to_underlying(theme.UnlockCondition) >= 0 && std::to_underlying(theme.UnlockCondition) <= 3,
          problem("UnlockCondition is not 0 to 3"));
    Check(std::to_underlying(theme.ThemeCategory) >= 0 && std::to_underlying(theme.ThemeCategory) <= 8,
          problem("ThemeCategory is not 0 to 8"));
    Check(std::to_underlying(theme.ThemeLevel) >= 0 && std::to_underlying(theme.ThemeLevel) <= 2,
          problem("ThemeLevel is not 0 to 2"));
    Check(IsColor(theme.SuperHighLightColor), problem("SuperHighLightColor is no #rrggbb colour"));
    Check(assets.HasPicture(theme.BackgroundName),
          problem(Format("there is no picture \"{0}\"", theme.BackgroundName)));
    Check(assets.HasPicture(theme.ThemePopupSpriteName),
          problem(Format("there is no picture \"{0}\"", theme.ThemePopupSpriteName)));
    for (const PropertyNameAndFloatValue& parameter : theme.BackgroundMaterialSpecialEffectFloatParams)
        Check(!parameter.Name.empty(), problem("an effect parameter has no Name"));
}

}  // namespace

void ColorsAndBackGround::Fields(JsonFields& json) {
    // The two effect entries at the end are not marked as required, as a theme may have no effect.
    json.Required("Id", Id)
        .Required("UnlockCondition", UnlockCondition)
        .Required("ThemeCategory", ThemeCategory)
        .Required("ThemeLevel", ThemeLevel)
        .Required("SuperHighLightColor", SuperHighLightColor)
        .Required("ThemePopupSpriteName", ThemePopupSpriteName)
        .Required("BackgroundName", BackgroundName)("BackgroundMaterialSpecialEffect", BackgroundMaterialSpecialEffect)(
            "BackgroundMaterialSpecialEffectFloatParams", BackgroundMaterialSpecialEffectFloatParams);
}

const CommonColorsAndSprites& ColorsAndBackGround::CommonColorsAndSprites() const {
    return SharedColors();
}

ColorsAndBackgroundsConfig ReadColorsAndBackgrounds(const IAssets& assets, std::string_view key) {
    const std::optional<std::string> text = assets.Read(key);
    Check(text.has_value(), "the file is missing");
    auto config = DeserializeJson<ColorsAndBackgroundsConfig>(*text);

    const ThemeList& themes = config.ColorsAndBackGrounds;
    // Also what lets SavedTheme index the list without a check of its own.
    Check(!themes.empty(), "it lists no theme");
    for (int index = 0; index < std::ssize(themes); ++index) CheckTheme(assets, themes[index], index);
    Check(std::ranges::count(themes, ThemeUnlockCondition::Free, &ColorsAndBackGround::UnlockCondition) > 0,
          "no theme is free (UnlockCondition 0), so a new player would have none");
    Check(IsColor(config.sharedColorsAndSprites.NormalTextColor) &&
              IsColor(config.sharedColorsAndSprites.HighLightTextColor),
          "a text colour of sharedColorsAndSprites is no #rrggbb colour");
    // Done after all the checks, so a list that fails leaves the colours as they were.
    SharedColors() = config.sharedColorsAndSprites;
    return config;
}

int SavedThemeId(int themeCount) {
    // A saved id can lie outside a list that has become shorter. With 5 themes, 7 becomes 4 and -1
    // becomes 0. The inner max keeps the upper bound from falling below the lower one when the
    // count is 0.
    return std::clamp(PreferenceStore::GetInt(CurrentBackgroundKey), 0, std::max(0, themeCount - 1));
}

std::optional<ColorsAndBackGround> SavedTheme(const IAssets& assets) {
    try {
        // Reading the list also sets the shared colours, so they are ready along with the theme.
        const ThemeList themes = ReadColorsAndBackgrounds(assets, ClassicThemesAsset).ColorsAndBackGrounds;
        return themes[SavedThemeId(static_cast<int>(themes.size()))];
    } catch (const std::exception&) {
        // The main scene names the file.
        return std::nullopt;
    }
}

void SetBackgroundEffect(const Image& image, const ColorsAndBackGround& theme) {
    Value::Record parameters;
    for (const auto& [name, value] : theme.BackgroundMaterialSpecialEffectFloatParams)
        parameters.emplace_back(name, value);
    // Both values are set even when the theme has no effect, so that an image used for another
    // theme before does not keep the old one.
    image.Set("effect", theme.BackgroundMaterialSpecialEffect);
    image.Set("effectParameters", std::move(parameters));
}

}  // namespace tessary::meta
