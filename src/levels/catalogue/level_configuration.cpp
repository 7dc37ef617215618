#include "levels/catalogue/level_configuration.h"

#include <algorithm>
#include <array>

namespace tessary::levels {
namespace {

/// Holds the levels used last, the latest first.
void KeepRecent(std::shared_ptr<const LevelConfigData> level) {
    static std::array<std::shared_ptr<const LevelConfigData>, 8> recent;
    auto found = std::ranges::find(recent, level);
    if (found == recent.end()) found = recent.end() - 1;
    std::rotate(recent.begin(), found, found + 1);
    recent.front() = std::move(level);
}

}  // namespace

const LevelConfigData& LevelPayload::Get() const {
    if (given) return *given;
    std::shared_ptr<const LevelConfigData> decoded = encoded->Decoded.lock();
    if (!decoded) {
        decoded = std::make_shared<const LevelConfigData>(encoded->Level.Decode());
        encoded->Decoded = decoded;
    }
    const LevelConfigData& level = *decoded;
    KeepRecent(std::move(decoded));
    return level;
}

std::shared_ptr<const LevelConfiguration> LevelConfiguration::Create(LevelRecord record) {
    return std::make_shared<LevelConfiguration>(std::move(record));
}

int LevelConfiguration::LevelIndex() const {
    if (record.Type != levels::LevelType::DailyPuzzle) return record.ClassicLevelIndex;
    return (record.Date.Year() * 10'000 + record.Date.Month() * 100 + record.Date.Day()) * 10 + record.DailyIndex;
}

LevelPtr LevelConfiguration::CopyWithNewDate(DateTime newDate, int dailyIndex) const {
    LevelRecord copy = record;
    copy.ClassicLevelIndex = LevelIndex();
    copy.Date = newDate;
    copy.DailyIndex = dailyIndex;
    return Create(std::move(copy));
}

}  // namespace tessary::levels
