#pragma once

#include <map>

#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/io/io_service.h"
#include "framework/startup/startup_signals.h"
#include "meta/themes/themes.h"

namespace tessary::meta {

/// How many times each theme was bought, with coins or with a video.
struct RewardedVideoThemeSave {
    std::map<int, int> RewardedThemeList;

    bool ThemeIsPurchased(const ColorsAndBackGround& theme) const;
    void Fields(JsonFields& json) { json("RewardedThemeList", RewardedThemeList); }
};

class ThemeSaveController final : public AbstractController, public Replays<framework::ThemeSaveInitializedInfo> {
public:
    /// Empty until its start-up step.
    const IReadOnlyReactiveProperty<RewardedVideoThemeSave>& CurrentSave() const { return currentSave; }
    void IncrementUnlockedValue(const ColorsAndBackGround& theme);

private:
    void InitializeController() override;
    void Load();

    ReactiveProperty<RewardedVideoThemeSave> currentSave;

    Inject<IObservable<framework::WantToInitializeThemeSaveInfo>> wantToInitialize;
    Inject<framework::IIoService> io;
};

}  // namespace tessary::meta
