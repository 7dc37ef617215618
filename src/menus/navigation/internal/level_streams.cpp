/*
 * Releases a requested level together with the player's save once the in-game menu is opening, and
 * derives the level in play and the first-time wins from that release.
 */
#include "menus/navigation/internal/level_streams.h"

namespace tessary::menus {

using levels::EndGameStatusHelper::IsWinningStatus;

void LoadGameLevelStream::InitializeController() {
    saves->Subscribe([this](const levels::UserSaveDataPtr& latest) { save = latest; }).AddTo(Disposable);
    MergeAll(requests).Subscribe([this](const WantToPlayLevel& request) { Request(request); }).AddTo(Disposable);
    menus->CurrentMenuState().Subscribe([this] { LoadIfOpening(); }).AddTo(Disposable);
}

void LoadGameLevelStream::Request(const WantToPlayLevel& request) {
    // Stored before the menu is asked for, as the menu may start opening during Emit and
    // LoadIfOpening then needs the level.
    waitingLevel = request.Level;
    Emit(WantToDisplayMenu{MenuType::InGameMenu, request.InterstitialKey});
    LoadIfOpening();
}

void LoadGameLevelStream::LoadIfOpening() {
    if (!waitingLevel || !save || !menus->CurrentMenuState().Value().IsOpening(MenuType::InGameMenu)) return;
    // Emptied before emitting, so further menu states during the same opening do not load the
    // level again.
    const levels::LevelPtr level = std::exchange(waitingLevel, nullptr);
    Emit<ILoadGameLevelStream>({level, save->TryGetLevelSave(level->Id())});
}

Observable<levels::LevelPtr> CurrentLevelStream::Describe() {
    return loadedLevels->Select([](const LoadedLevelData& loaded) { return loaded.LevelConfiguration; });
}

Observable<levels::EndGameResult> NewLevelCompletedStream::Describe() {
    // The save as it was on loading: by the time of the result, the win may be in the live one already.
    return loadedLevels->SelectSwitch([this](const LoadedLevelData& loaded) {
        // Without a save this is false and a win counts as new; with a winning save, replaying the
        // level emits nothing.
        const bool wonBefore = loaded.LevelSaveData && IsWinningStatus(loaded.LevelSaveData->LevelStatus);
        return results->Where([wonBefore](const levels::EndGameResult& result) {
            return !wonBefore && IsWinningStatus(result.UserLevelStatus);
        });
    });
}

}  // namespace tessary::menus
