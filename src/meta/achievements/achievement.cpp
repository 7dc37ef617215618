/*
 * Gives each achievement kind its icon and colour from a fixed table, and turns a number of
 * seconds into a short text in the player's language.
 */
#include "meta/achievements/achievement.h"

#include <algorithm>
#include <array>

#include "framework/localization/localization_manager.h"
#include "platform/text/strings.h"

namespace tessary::meta {

const IconInfo* IconInfoOf(AchievementType type) {
    using enum AchievementType;
    // Static, so the pointer handed out stays valid after the call. A kind without a row here is
    // dropped when the achievements are loaded.
    static constexpr auto icons = std::to_array<IconInfo>({
        {CompletedLevels, "trophy", "blue"},
        {UniqueWords, "magnifier", "go"},
        {Login, "calendar", "orange"},
        {Stars, "star", "video"},
        {BonusWord, "bonus-book", "alert"},
        {BonusWordMeter, "coins-few", "blue"},
        {DailyMissions, "mission", "go"},
        {UnlockedTheme, "palette", "orange"},
        {GameTime, "clock", "video"},
        {LexicalIQ, "brain", "blue"},
        {PowerUps, "shuffle", "alert"},
        {Hint, "hint", "go"},
        {TripleHint, "triple-hint", "video"},
        {MagicWand, "reveal", "orange"},
    });
    const auto found = std::ranges::find(icons, type, &IconInfo::Type);
    return found == icons.end() ? nullptr : &*found;
}

std::string ConvertTimespan(int seconds, const framework::ILocalizationManager& localization) {
    // The unit texts end in a blank, so that they can follow one another.
    const auto unit = [&localization](std::string_view key, std::string_view fallback, int count) {
        return std::string(Trim(localization.Get(key, fallback, count)));
    };
    const int hours = seconds / 3600;
    // 90060 seconds are 1501 whole minutes, which leaves 1 beside the 25 hours; hours are not
    // split into days.
    const int minutes = seconds / 60 % 60;
    const std::string minute = unit("Timer_Minute_Letter", "*{0}m*", minutes);
    // Beside hours, zero minutes and leftover seconds are left out, so 7205 gives "2h". Below an
    // hour the minutes stay, even at zero.
    if (hours > 0) return unit("Timer_Hour_Letter", "*{0}h*", hours) + (minutes > 0 ? " " + minute : "");
    return minute + (seconds % 60 > 0 ? " " + unit("Timer_Second_Letter", "*{0}s*", seconds % 60) : "");
}

}  // namespace tessary::meta
