/*
 * Keeps the record of bought themes behind a small service interface. Readers watch CurrentSave,
 * and a purchase goes through IncrementUnlockedValue, which replaces the whole value instead of
 * changing it in place, so that observers hear of it.
 */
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
    // Keyed by theme id. A theme that was never bought has no entry and counts as 0.
    std::map<int, int> RewardedThemeList;

    int GetWatchedVideoCount(const ColorsAndBackGround& theme) const;
    // One purchase is enough; a higher count changes nothing here.
    bool ThemeIsPurchased(const ColorsAndBackGround& theme) const { return GetWatchedVideoCount(theme) > 0; }
    void Fields(JsonFields& json) { json("RewardedThemeList", RewardedThemeList); }
};

class IThemeSaveServices {
public:
    virtual ~IThemeSaveServices() = default;
    /// Empty until its start-up step.
    virtual const IReadOnlyReactiveProperty<RewardedVideoThemeSave>& CurrentSave() const = 0;
    virtual void IncrementUnlockedValue(const ColorsAndBackGround& theme) = 0;
};

class ThemeSaveController final : public AbstractController,
                                  public IThemeSaveServices,
                                  public Replays<framework::ThemeSaveInitializedInfo> {
public:
    const IReadOnlyReactiveProperty<RewardedVideoThemeSave>& CurrentSave() const override { return currentSave; }
    void IncrementUnlockedValue(const ColorsAndBackGround& theme) override;

private:
    void InitializeController() override;
    void Load();

    // Written only by Load and IncrementUnlockedValue; others get it read-only through
    // CurrentSave.
    ReactiveProperty<RewardedVideoThemeSave> currentSave;

    Inject<IObservable<framework::WantToInitializeThemeSaveInfo>> wantToInitialize;
    Inject<framework::IIoService> io;
};

}  // namespace tessary::meta
