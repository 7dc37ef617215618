/*
 * Gives the debug panel's cheats a way into the game: a call on one of the interfaces comes out as
 * an event for whoever observes it. The last completed level is a reactive property with a current
 * value, and the automatic play settings are a bound property too. The other cheats are plain
 * events that nothing here stores, so their effect is entirely up to the listeners.
 */
#include "debug/cheats/cheat_streams.h"
#include "debug/cheats/automatic_play_config.h"

#include "debug/cheats/wheel_cheats.h"
#include "framework/core/controller.h"
#include "levels/user/user_save_data.h"

namespace tessary::debug {
namespace {

// One class serves both sides, so the controller's getter and the stream's observers see the same
// property. The user save and the panel both write to it, and the later one wins: if the panel
// sets 40 and a save then arrives whose highest level is 12, the value becomes 12.
class DebugConsoleLastCompletedLevelIdController final : public AbstractController,
                                                         public IDebugConsoleLastCompletedLevelIdController,
                                                         public IDebugConsoleLastCompletedLevelIdStream {
public:
    void SetLastLevelIndex(int lastId) override { lastLevelIndex.Set(lastId); }
    int GetLastLevelIndex() const override { return lastLevelIndex.Value(); }
    // Hands out the property's own source, which is how a late subscriber gets the current value.
    rx::Source AsSource() const override { return lastLevelIndex.AsSource(); }

private:
    void InitializeController() override {
        saves
            ->Subscribe(
                [this](const levels::UserSaveDataPtr& save) { SetLastLevelIndex(save->MaxLevelIndexCompleted()); })
            .AddTo(Disposable);
    }

    Inject<levels::ILastUserSaveDataStream> saves;
    ReactiveProperty<int> lastLevelIndex;
};

struct DebugConsoleInGameCheckpointClearStream final : Emits<IDebugConsoleInGameCheckpointClearStream> {
    void ClearCheckpoint() override { Emit(Unit{}); }
};

struct DebugConsoleInGameEndCurrentGameplayStream final : Emits<IDebugConsoleInGameEndCurrentGameplayStream> {
    void EndGameplay() override { Emit(Unit{}); }
};

struct DebugConsoleDailyGameSaveClearController final : IDebugConsoleDailyGameSaveClearController,
                                                        Emits<IDebugConsoleDailyGameSaveClearStream> {
    void ClearDailyGameSave() override { Emit(Unit{}); }
};

// Remembers nothing itself: the listener has to hold the choice until the next spin.
class DebugConsoleDailyRewardController final : public IDebugConsoleDailyRewardController {
    void SetNextReward(NextDailyReward reward) override { nextReward.OnNext(reward); }
    Observable<NextDailyReward> SetNextRewardStream() const override { return nextReward; }

    Subject<NextDailyReward> nextReward;
};

// Three separate subjects, so opening the popup or adding a spin does not disturb the reward
// choice.
class DebugConsolePremiumDailyRewardController final : public IDebugConsolePremiumDailyRewardController {
    void SetNextReward(NextPremiumDailyReward reward) override { nextReward.OnNext(reward); }
    void OpenPremiumDailyRewardPopup() override { open.OnNext(); }
    void AddSpin() override { addSpin.OnNext(); }

    Observable<NextPremiumDailyReward> SetNextRewardStream() const override { return nextReward; }
    Observable<> OpenPremiumDailyRewardPopupStream() const override { return open; }
    Observable<> AddSpinStream() const override { return addSpin; }

    Subject<NextPremiumDailyReward> nextReward;
    Subject<> open;
    Subject<> addSpin;
};

}  // namespace

void CheatStreamsInstaller::InstallBindings(Container& container) const {
    BindController<DebugConsoleLastCompletedLevelIdController, IDebugConsoleLastCompletedLevelIdController,
                   IDebugConsoleLastCompletedLevelIdStream>(container);
    // The value itself is the cheat here, so it is bound without a controller.
    container.BindProperty<AutomaticPlayConfig>();
    BindStream<DebugConsoleInGameCheckpointClearStream>(container);
    BindStream<DebugConsoleInGameEndCurrentGameplayStream>(container);
    BindController<DebugConsoleDailyGameSaveClearController, IDebugConsoleDailyGameSaveClearController>(container);
    BindController<DebugConsoleDailyRewardController, IDebugConsoleDailyRewardController>(container);
    BindController<DebugConsolePremiumDailyRewardController, IDebugConsolePremiumDailyRewardController>(container);
}

}  // namespace tessary::debug
