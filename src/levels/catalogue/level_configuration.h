#pragma once

#include <memory>
#include <string>

#include "levels/data/configuration_assets.h"
#include "levels/data/level_config_data.h"
#include "platform/text/date_time.h"

namespace tessary::levels {

enum class LevelType { Classic = 0, DailyPuzzle = 1 };

class ILevelConfiguration;
/// Compare levels with `Equals`: two records of one virtual level are different objects.
using LevelPtr = std::shared_ptr<const ILevelConfiguration>;

class ILevelConfiguration {
public:
    virtual ~ILevelConfiguration() = default;

    /// From 1 for a classic level; yyyyMMdd * 10 + DailyIndex for a daily puzzle.
    virtual int LevelIndex() const = 0;
    virtual const std::string& Id() const = 0;
    virtual const std::string& CategoryId() const = 0;
    virtual const levels::LevelConfigData& LevelConfigData() const = 0;
    virtual levels::LevelType LevelType() const = 0;
    virtual bool IsVirtual() const = 0;
    virtual bool RequireAdDisplay() const = 0;
    virtual int RequiredCompletedLevels() const = 0;
    virtual DateTime Date() const = 0;
    virtual int DailyIndex() const = 0;
    virtual LevelPtr CopyWithNewDate(DateTime newDate, int dailyIndex) const = 0;

    bool Equals(const LevelPtr& other) const { return other && other->Id() == Id(); }
};

/// A level's content, decoded when used and shared by the copies of the level. Only the levels used last stay decoded,
/// since a player goes through thousands; what `Get` answers lasts until several other levels have been used.
class LevelPayload {
public:
    LevelPayload(LevelConfigData level = {}) : given(std::make_shared<const LevelConfigData>(std::move(level))) {}
    LevelPayload(EncodedLevel level) : encoded(std::make_shared<const EncodedLevel>(std::move(level))) {}

    const LevelConfigData& Get() const;
    bool IsDecoded() const;

private:
    /// A level made whole, with no encoding to go back to.
    std::shared_ptr<const LevelConfigData> given;
    std::shared_ptr<const EncodedLevel> encoded;
};

struct LevelRecord {
    int ClassicLevelIndex = 0;
    std::string Id{};
    std::string CategoryId{};
    LevelType Type = LevelType::Classic;
    DateTime Date{};
    int DailyIndex = 0;
    bool IsVirtual = false;
    LevelPayload Payload{};
    bool RequireAdDisplay = false;
    int RequiredCompletedLevels = 0;
};

class LevelConfiguration final : public ILevelConfiguration {
public:
    explicit LevelConfiguration(LevelRecord record) : record(std::move(record)) {}
    static std::shared_ptr<const LevelConfiguration> Create(LevelRecord record);

    int LevelIndex() const override;
    const std::string& Id() const override { return record.Id; }
    const std::string& CategoryId() const override { return record.CategoryId; }
    const levels::LevelConfigData& LevelConfigData() const override { return record.Payload.Get(); }
    levels::LevelType LevelType() const override { return record.Type; }
    bool IsVirtual() const override { return record.IsVirtual; }
    bool RequireAdDisplay() const override { return record.RequireAdDisplay; }
    int RequiredCompletedLevels() const override { return record.RequiredCompletedLevels; }
    DateTime Date() const override { return record.Date; }
    int DailyIndex() const override { return record.DailyIndex; }
    LevelPtr CopyWithNewDate(DateTime newDate, int dailyIndex) const override;

    const LevelRecord& Record() const { return record; }

private:
    LevelRecord record;
};

enum class ClickedLevelIntent { LevelIsPlayable = 1, DisplayRewardedAd = 2, MustCompleteMoreLevels = 5 };

struct LevelClickedInfo {
    LevelPtr LevelConfiguration;
    levels::ClickedLevelIntent ClickedLevelIntent = levels::ClickedLevelIntent::LevelIsPlayable;

    bool operator==(const LevelClickedInfo&) const = default;
};

}  // namespace tessary::levels
