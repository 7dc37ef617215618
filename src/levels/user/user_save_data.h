#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/optional.h"
#include "levels/catalogue/level_configuration.h"
#include "platform/reactive/subject.h"

namespace tessary {
class Container;
class JsonFields;
}  // namespace tessary

namespace tessary::levels {

enum class UserLevelStatus {
    Win1Star = 1,
    Win2Stars = 2,
    Win3Stars = 3,
    WinPerfect = 4,
    Lose = 5,
    Locked = 6,
    Started = 7
};

namespace EndGameStatusHelper {
constexpr bool IsWinningStatus(UserLevelStatus status) {
    return status >= UserLevelStatus::Win1Star && status <= UserLevelStatus::WinPerfect;
}
}  // namespace EndGameStatusHelper

struct LevelSaveData {
    UserLevelStatus LevelStatus{};
    float SaveData = 0;

    void Fields(JsonFields& json);
    bool operator==(const LevelSaveData&) const = default;
};

/// The player's progress through the classic levels of one language.
class IUserSaveData {
public:
    virtual ~IUserSaveData() = default;

    /// The level last won for the first time.
    virtual const std::string& LastCompletedLevelId() const = 0;
    virtual void SetLastCompletedLevelId(std::string id) = 0;
    virtual Optional<LevelSaveData> TryGetLevelSave(const std::string& id) const = 0;
    virtual std::vector<LevelSaveData> FilterSaveData(
        const std::function<bool(const LevelSaveData&)>& filter) const = 0;
    virtual void SaveLevel(const std::string& id, LevelSaveData save) = 0;
    virtual void ForceLastCompletedLevel(int index, std::string id) = 0;
    virtual int NbLevels() const = 0;
    /// How far the player has come; 0 before the first win.
    virtual int MaxLevelIndexCompleted() const = 0;
    /// Never lowers it.
    virtual void SetMaxLevelIndexCompleted(int index) = 0;
    virtual bool IsValid() const = 0;
};

class UserSaveData final : public IUserSaveData {
public:
    static UserSaveData CreateDefault();

    const std::string& LastCompletedLevelId() const override { return lastCompletedLevelId; }
    void SetLastCompletedLevelId(std::string id) override { lastCompletedLevelId = std::move(id); }
    Optional<LevelSaveData> TryGetLevelSave(const std::string& id) const override;
    std::vector<LevelSaveData> FilterSaveData(const std::function<bool(const LevelSaveData&)>& filter) const override;
    void SaveLevel(const std::string& id, LevelSaveData save) override;
    void ForceLastCompletedLevel(int index, std::string id) override;
    int NbLevels() const override { return static_cast<int>(levelSaveData.value().size()); }
    int MaxLevelIndexCompleted() const override;
    void SetMaxLevelIndexCompleted(int index) override;
    bool IsValid() const override { return levelSaveData.has_value(); }

    void Fields(JsonFields& json);

private:
    std::string lastCompletedLevelId;
    mutable std::optional<int> maxLevelIndexCompleted;
    std::optional<std::map<std::string, LevelSaveData>> levelSaveData;
};

/// One object for the whole scene, changed in place.
using UserSaveDataPtr = std::shared_ptr<IUserSaveData>;

/// Bound as `IReadOnlyReactiveProperty<CurrentUserSaveData>`. It publishes once, when the save is loaded:
/// to see every change, subscribe to `ILastUserSaveDataStream`.
struct CurrentUserSaveData {
    UserSaveDataPtr UserSaveData;

    bool operator==(const CurrentUserSaveData&) const = default;
};

/// The save as loaded; replayed.
struct IUserSaveDataStream : IObservable<UserSaveDataPtr> {};
/// The save after each change.
struct IUserSaveDataToSaveStream : IObservable<UserSaveDataPtr> {};
/// Both of the above; replayed.
struct ILastUserSaveDataStream : IObservable<UserSaveDataPtr> {};
/// The highest level completed, or empty; replayed.
struct IUserLastCompletedLevelStream : IObservable<Optional<LevelPtr>> {};
/// Lets another feature have the save written.
struct IAdditionalSaveDataStream : IObservable<UserSaveDataPtr> {};

namespace ConfigPaths {
std::string UserSaveDataPath(const std::string& lang);
std::string OldUserSaveDataPath();
std::string DailyGameDataPath(const std::string& lang);
}  // namespace ConfigPaths

/// Binds the user save, the daily save, and the account with its counters.
struct UserInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::levels
