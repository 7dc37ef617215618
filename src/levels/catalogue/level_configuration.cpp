/*
 * Works out level indexes, makes dated copies of levels, and decodes level content through one
 * cache of eight slots shared by the payloads. Each use moves its slot to the front, so the last
 * slot is the one to give up.
 */
#include "levels/catalogue/level_configuration.h"

#include <algorithm>
#include <array>

namespace tessary::levels {
namespace {

struct Decoded {
    std::shared_ptr<const EncodedLevel> From;
    std::shared_ptr<const LevelConfigData> Level;
};

/// The levels used last, the latest first. Each holds on to its encoding, so that no other can take its address.
std::array<Decoded, 8>& Recent() {
    static std::array<Decoded, 8> recent;
    return recent;
}

}  // namespace

const LevelConfigData& LevelPayload::Get() const {
    if (given) return *given;
    auto& recent = Recent();
    auto found = std::ranges::find(recent, encoded, &Decoded::From);
    if (found == recent.end()) {
        // On a miss the least recently used slot is overwritten. The new pair is built first, so a
        // throwing Decode leaves the slot as it was.
        found = recent.end() - 1;
        *found = {encoded, std::make_shared<const LevelConfigData>(encoded->Decode())};
    }
    std::rotate(recent.begin(), found, found + 1);
    return *recent.front().Level;
}

bool LevelPayload::IsDecoded() const {
    return given || std::ranges::find(Recent(), encoded, &Decoded::From) != Recent().end();
}

std::shared_ptr<const LevelConfiguration> LevelConfiguration::Create(LevelRecord record) {
    return std::make_shared<LevelConfiguration>(std::move(record));
}

int LevelConfiguration::LevelIndex() const {
    if (record.Type != levels::LevelType::DailyPuzzle) return record.ClassicLevelIndex;
    // 5 March 2024 with DailyIndex 2 gives 202403052. DailyIndex has one digit: 10 would give
    // 202403060, which is index 0 of 6 March.
    return (record.Date.Year() * 10'000 + record.Date.Month() * 100 + record.Date.Day()) * 10 + record.DailyIndex;
}

LevelPtr LevelConfiguration::CopyWithNewDate(DateTime newDate, int dailyIndex) const {
    LevelRecord copy = record;
    // For a daily puzzle this keeps the old dated number, while LevelIndex of the copy follows the
    // new date.
    copy.ClassicLevelIndex = LevelIndex();
    copy.Date = newDate;
    copy.DailyIndex = dailyIndex;
    return Create(std::move(copy));
}

}  // namespace tessary::levels
