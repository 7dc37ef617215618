#include "debug/cheats/cheat_streams.h"
#include "debug/cheats/automatic_play_config.h"

#include "framework/core/controller.h"
#include "levels/user/user_save_data.h"

namespace tessary::debug {
namespace {

class DebugConsoleLastCompletedLevelIdController final : public AbstractController,
                                                         public IDebugConsoleLastCompletedLevelIdController,
                                                         public IDebugConsoleLastCompletedLevelIdStream {
public:
    void SetLastLevelIndex(int lastId) override { lastLevelIndex.Set(lastId); }
    int GetLastLevelIndex() const override { return lastLevelIndex.Value(); }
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

}  // namespace

void CheatStreamsInstaller::InstallBindings(Container& container) const {
    BindController<DebugConsoleLastCompletedLevelIdController, IDebugConsoleLastCompletedLevelIdController,
                   IDebugConsoleLastCompletedLevelIdStream>(container);
    container.BindProperty<AutomaticPlayConfig>();
    BindStream<DebugConsoleInGameCheckpointClearStream>(container);
    BindStream<DebugConsoleInGameEndCurrentGameplayStream>(container);
    BindController<DebugConsoleDailyGameSaveClearController, IDebugConsoleDailyGameSaveClearController>(container);
}

}  // namespace tessary::debug
