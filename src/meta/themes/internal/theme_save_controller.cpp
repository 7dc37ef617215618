/*
 * Loads the purchase counts when start-up asks for them, and writes them back after each purchase.
 * Observers of the save are notified both times.
 */
#include "meta/themes/internal/theme_save_controller.h"

#include "platform/storage/data_folder.h"

namespace tessary::meta {
namespace {

std::string SavePath() {
    return PersistentDataPath("rewardedVideoThemeSave.json");
}

}  // namespace

int RewardedVideoThemeSave::GetWatchedVideoCount(const ColorsAndBackGround& theme) const {
    const auto count = RewardedThemeList.find(theme.Id);
    return count == RewardedThemeList.end() ? 0 : count->second;
}

void ThemeSaveController::InitializeController() {
    wantToInitialize->Subscribe([this] { Load(); }).AddTo(Disposable);
}

void ThemeSaveController::Load() {
    currentSave.SetAndForceNotify(
        io->ReadJsonFileOrDefault<RewardedVideoThemeSave>(SavePath(), {.useEncryption = true}));
    // Sent after the save is in place, so that whoever reacts to it can already read the loaded
    // counts.
    Emit(framework::ThemeSaveInitializedInfo{});
}

void ThemeSaveController::IncrementUnlockedValue(const ColorsAndBackGround& theme) {
    RewardedVideoThemeSave save = currentSave.Value();
    ++save.RewardedThemeList[theme.Id];
    // A failed write is only logged; the purchase still counts in memory for this session.
    io->WriteJsonFile(save, SavePath(), /*useEncryption=*/true).LogIfException();
    currentSave.SetAndForceNotify(std::move(save));
}

}  // namespace tessary::meta
