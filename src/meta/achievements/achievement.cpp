#include "meta/achievements/achievement.h"

#include <algorithm>
#include <array>

#include "platform/text/format.h"

namespace tessary::meta {

const IconInfo* IconInfoOf(AchievementType type) {
    using enum AchievementType;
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

std::string ConvertTimespan(int seconds) {
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    if (hours > 0) return Format(minutes > 0 ? "{0}h {1}m" : "{0}h", hours, minutes);
    return Format(seconds % 60 > 0 ? "{0}m {1}s" : "{0}m", minutes, seconds % 60);
}

}  // namespace tessary::meta
