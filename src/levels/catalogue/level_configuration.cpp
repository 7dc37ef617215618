#include "levels/catalogue/level_configuration.h"

namespace tessary::levels {

const LevelConfigData& LevelPayload::Get() const {
    if (const auto* encoded = std::get_if<EncodedLevel>(content.get())) *content = encoded->Decode();
    return std::get<LevelConfigData>(*content);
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
