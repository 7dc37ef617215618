#include "meta/themes/themes.h"

#include <algorithm>

#include "platform/storage/preference_store.h"

namespace tessary::meta {

const std::vector<ColorsAndBackGround>& AllThemes() {
    using enum ThemeUnlockCondition;
    using enum ThemeCategory;
    using enum ThemeLevel;
    static const std::vector<ColorsAndBackGround> themes{
        {0, Free, Spring_1, Bronze, "#2479ff", "themes/theme-00"},
        {1, EndGameReward, Spring_1, Silver, "#e8559a", "themes/theme-01"},
        {2, EndGameReward, Spring_1, Gold, "#f0455e", "themes/theme-02"},
        {3, EndGameReward, Summer_1, Bronze, "#0aa5c4", "themes/theme-03"},
        {4, EndGameReward, Summer_1, Silver, "#e8485c", "themes/theme-04"},
        {5, EndGameReward, Summer_1, Gold, "#e06a30", "themes/theme-05"},
        {6, EndGameReward, Fall_1, Bronze, "#e07422", "themes/theme-06"},
        {7, EndGameReward, Fall_1, Silver, "#f07a1e", "themes/theme-07"},
        {8, EndGameReward, Fall_1, Gold, "#c98a10", "themes/theme-08"},
        {9, EndGameReward, Winter_1, Bronze, "#4a68d0", "themes/theme-09"},
        {10, EndGameReward, Winter_1, Silver, "#2a9ad8", "themes/theme-10"},
        {11, EndGameReward, Winter_1, Gold, "#14b48c", "themes/theme-11"},
        {12, EndGameReward, Spring_2, Bronze, "#12a090", "themes/theme-12"},
        {13, EndGameReward, Spring_2, Silver, "#4aa83c", "themes/theme-13"},
        {14, EndGameReward, Spring_2, Gold, "#d0548c", "themes/theme-14"},
        {15, EndGameReward, Summer_2, Bronze, "#8656dc", "themes/theme-15"},
        {16, EndGameReward, Summer_2, Silver, "#d85a24", "themes/theme-16"},
        {17, EndGameReward, Summer_2, Gold, "#f0608c", "themes/theme-17"},
        {18, EndGameReward, Fall_2, Bronze, "#cf9214", "themes/theme-18"},
        {19, EndGameReward, Fall_2, Silver, "#d43c3c", "themes/theme-19"},
        {20, EndGameReward, Fall_2, Gold, "#2f8490", "themes/theme-20"},
        {21, EndGameReward, Winter_2, Bronze, "#9560cc", "themes/theme-21"},
        {22, EndGameReward, Winter_2, Silver, "#1c8cb4", "themes/theme-22"},
        {23, EndGameReward, Winter_2, Gold, "#b040a0", "themes/theme-23"},
    };
    return themes;
}

const ColorsAndBackGround& SavedTheme() {
    const int last = static_cast<int>(AllThemes().size()) - 1;
    return AllThemes()[std::clamp(PreferenceStore::GetInt(CurrentBackgroundKey), 0, last)];
}

}  // namespace tessary::meta
