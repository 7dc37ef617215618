/*
 * Defines the panel's pages for level design, experiments, acquisition, ad diagnostics, popups,
 * save data and tutorials. Each category turns its injected services into rows: an operation makes
 * one call, and a property pairs a getter with a setter. The categories keep no values of their
 * own, so what a row shows comes from the services each time. Their overrides are private, so
 * other code reaches them through IDebugConsoleOptionsCategory, as which BindAppCategories
 * registers them.
 */
#include "ads/adapter/ad_adapter.h"
#include "debug/cheats/cheat_controllers.h"
#include "debug/cheats/cheat_streams.h"
#include "debug/options/internal/categories.h"
#include "levels/ab-tests/ab_tests.h"
#include "meta/themes/themes.h"
#include "platform/engine/services.h"

namespace tessary::debug {
namespace {

class LevelDesignCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "LevelDesign"; }

    OptionList GetOptions() override {
        // Call stores a reference to the checker member itself and follows it only when the row is
        // run, so this option must not outlive the category.
        return {Call("CheckLevelDesign", checker, &IDebugConsoleLevelDesignChecker::CheckLevelDesign)};
    }

    Inject<IDebugConsoleLevelDesignChecker> checker;
};

class ABTestingCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "A/B Testing"; }

    OptionList GetOptions() override {
        // The group is written through assignment but read back from group, so after an edit the
        // row shows the value that group holds, not the text typed.
        return {
            ReadOnly("AbTestingExperiment", [this] { return experiment->ABTestName(); }),
            Property<std::string>(
                "AbTestingGroup", [this] { return group->Value().Id(); },
                [this](const std::string& id) { assignment->Assign(id); }),
        };
    }

    Inject<levels::IABTestConfiguration> experiment;
    Inject<IReadOnlyReactiveProperty<levels::AssignedABTestId>> group;
    Inject<levels::IDebugConsoleABTestController> assignment;
};

class AcquisitionCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Acquisition"; }

    OptionList GetOptions() override {
        // Each switch reads and writes the same service, so after a change the row shows what that
        // service reports.
        return {
            Property<bool>(
                "GreenBackgroundActive", [this] { return greenBackground->Value(); },
                [this](bool active) { greenBackground->Set(active); }),
            Property<bool>(
                "InGameButtonVisibility", [this] { return inGame->GetInGameButtonVisibility(); },
                [this](bool visible) { inGame->SetInGameButtonVisibility(visible); }),
        };
    }

    Inject<meta::IGreenBackgroundService> greenBackground;
    Inject<IDebugConsoleInGameInterfaceVisibility> inGame;
};

class AdMediationCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "AppLovin Max"; }

    OptionList GetOptions() override {
        return {Call("ShowAppLovinDiagnosticPopup", sdk, &ads::IAdInitializationService::ShowSdkReport)};
    }

    Inject<ads::IAdInitializationService> sdk;
};

class PopupsCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Popups"; }

    OptionList GetOptions() override {
        using enum menus::PopupType;
        // One member pointer serves both rows. Call copies it and the popup type into the option,
        // so neither depends on this local after the return.
        constexpr auto show = &IDebugConsoleShowPopupStream::ShowPopup;
        return {
            Call("ShowRateTheGamePopup", popups, show, RateApplicationAfterEndGameSplash),
            Call("ShowPostShopPopup", popups, show, PostShopRewarded),
        };
    }

    Inject<IDebugConsoleShowPopupStream> popups;
};

class SaveDataCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "SaveData"; }

    OptionList GetOptions() override {
        // Used by ReloadGame alone. The two clearing operations do not load a scene here, so a
        // reload after them is a separate step.
        constexpr int loadingScene = 0;
        return {
            Call("ReloadGame", scenes, &ISceneLoader::LoadScene, loadingScene),
            Operation("ClearInGameCheckpointSaveData", [this] { checkpoint->ClearCheckpoint(); }),
            Operation("ClearDailyGameSaveData", [this] { dailySave->ClearDailyGameSave(); }),
        };
    }

    Inject<ISceneLoader> scenes;
    Inject<IDebugConsoleInGameCheckpointClearStream> checkpoint;
    Inject<IDebugConsoleDailyGameSaveClearController> dailySave;
};

class TutorialsCategory final : public IDebugConsoleOptionsCategory {
    std::string GetName() const override { return "Tutorials"; }

    OptionList GetOptions() override {
        // The two flags sit behind separate services, so each row resets one tutorial and leaves
        // the other to its own row.
        return {
            Call("SetInGameRewardedAdTutorialAsNotShown", inGame,
                 &IDebugConsoleInGame::SetInGameRewardedAdTutorialAsNotShown),
            Call("SetEndGameMultiplyScoreTutorialAsNotShown", endGame,
                 &IDebugConsoleEndGame::SetEndGameMultiplyScoreTutorialAsNotShown),
        };
    }

    Inject<IDebugConsoleInGame> inGame;
    Inject<IDebugConsoleEndGame> endGame;
};

}  // namespace

// A category has to be in this list to get its page. The order is free, as the pages are sorted by
// name.
void BindAppCategories(Container& container) {
    BindCategories<LevelDesignCategory, ABTestingCategory, AcquisitionCategory, AdMediationCategory, PopupsCategory,
                   SaveDataCategory, TutorialsCategory>(container);
}

}  // namespace tessary::debug
