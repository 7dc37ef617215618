#pragma once

#include <gmock/gmock.h>

#include "framework/io/io_service.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/ab-tests/ab_tests.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/user/level_completion.h"
#include "platform/testing/frame_test.h"
#include "platform/testing/memory_assets.h"

namespace tessary::levels {

/// The subsystem as the game installs it, over ten levels in three categories and daily puzzles for 1 to 10 May 2027.
class LevelsTest : public FrameTest {
protected:
    LevelsTest();
    void TearDown() override;

    static GameConfigurationAsset SampleCatalogue();

    /// A new scene on the same data folder, before any start-up step.
    void LoadScene();
    /// The same, taken through the start-up steps.
    void StartGame();
    void Finish(const LevelPtr& level, UserLevelStatus status = UserLevelStatus::WinPerfect, float result = 100);

    template <class X>
    void Raise(const ValueOf<X>& value = {}) {
        Get<Subject<X>>().OnNext(value);
    }
    template <class T>
    T& Get() {
        return scene->Resolve<T>();
    }
    template <class T>
    const T& Current() {
        return Get<IReadOnlyReactiveProperty<T>>().Value();
    }

    const IGameConfiguration& Catalogue() { return *Current<CurrentGameConfiguration>().Configuration; }
    const IDailyGameConfiguration& Calendar() { return *Current<CurrentGameConfiguration>().DailyGameConfiguration; }
    LevelPtr Level(int index) { return Catalogue().GetLevelConfiguration(index); }
    IUserSaveData& Save() { return *Current<CurrentUserSaveData>().UserSaveData; }

    std::optional<std::string> ReadSaveFile(const std::string& name);
    void WriteSaveFile(const std::string& name, const std::string& text);

    std::string language = "en_US";
    std::shared_ptr<IABTestConfiguration> experiment = std::make_shared<DefaultABTestConfiguration>();
    MemoryAssets assets;
    std::vector<std::string> unusableContent;

private:
    framework::IoService io{"0123456789abcdef", "0123456789abcdef"};
    std::unique_ptr<Container> scene;
};

}  // namespace tessary::levels
