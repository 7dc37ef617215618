/*
 * Reads both theme lists on first use, whichever accessor is called first, and then serves them
 * from memory. The lists are usable together or not at all.
 */
#include "meta/themes/internal/theme_lists.h"

namespace tessary::meta {

const ThemeList& ColorsAndBackgroundsConfigs::Classic() const {
    Load();
    return classic;
}

const ThemeList& ColorsAndBackgroundsConfigs::GreenScreen() const {
    Load();
    return greenScreen;
}

const std::optional<ColorsAndBackgroundsConfigs::Problem>& ColorsAndBackgroundsConfigs::Unusable() const {
    Load();
    return problem;
}

void ColorsAndBackgroundsConfigs::Load() const {
    // The flag is set before reading, so a failed read is not tried again.
    if (std::exchange(loaded, true)) return;
    for (const auto& [file, themes] :
         {std::pair(ClassicThemesAsset, &classic), {GreenScreenThemesAsset, &greenScreen}}) {
        try {
            *themes = ReadColorsAndBackgrounds(*assets, file).ColorsAndBackGrounds;
        } catch (const std::exception& error) {
            // Only the first problem is kept, though the other file is still read.
            if (!problem) problem = Problem{file, error.what()};
        }
    }
    // Each id must name the same theme in both, since switching the backdrop keeps the id.
    if (!problem && classic.size() != greenScreen.size())
        problem = Problem{GreenScreenThemesAsset,
                          "it lists another number of themes than " + std::string(ClassicThemesAsset)};
    // One bad file empties both lists, so callers need only check for an empty list.
    if (problem) classic.clear(), greenScreen.clear();
}

}  // namespace tessary::meta
