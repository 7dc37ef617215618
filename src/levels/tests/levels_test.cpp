/*
 * Builds the fixture that the level tests share: a small catalogue and calendar held in memory,
 * and a scene with the real installers on top. LoadScene creates the scene, StartGame also takes
 * it through the start-up signals, and Finish reports a played level. Each new scene is a child of
 * the same container and uses the same file service, so a test can save, load again and check what
 * was kept. Anything a test wants to change, such as settings, files, language or experiment,
 * should be set before the scene is loaded.
 */
#include "levels/tests/levels_test.h"

#include "debug/cheats/cheat_streams.h"
#include "levels/config/config_values.h"
#include "levels/unlocks/unlockable_content.h"
#include "levels/user/user_account.h"
#include "platform/device/desktop_device.h"

namespace tessary::levels {
namespace {

using namespace framework;

// One object plays four roles that the level code needs from outside it. It knows a single
// language and has no translations, so text lookups come back empty. Files reported as unusable go
// into the caller's list, which must outlive this object.
struct Neighbours final : ILocalizationManager, IAvailableGameLanguagesService, ISaveService, IContentErrorReporter {
    Neighbours(std::string language, std::vector<std::string>* unusable) : languages{language}, unusable(unusable) {}

    std::string GetLanguage() const override { return languages.front(); }
    std::string DefaultLang() const override { return "en_US"; }
    std::vector<std::string> OtherLanguages() const override { return {}; }
    const Culture& GetCultureInfo() const override { return Culture::Invariant(); }
    void LoadFromString(const std::string&, std::string_view) override {}
    void ResetTrad() override {}
    bool HasKey(std::string_view) const override { return false; }
    void SetVersion(std::string) override {}
    std::string Get(std::string_view, std::string_view) const override { return {}; }
    std::string GetWithOrWithoutSuffix(std::string_view, std::string_view, std::string_view) const override {
        return {};
    }

    const std::vector<std::string>& AvailableGameLanguages() const override { return languages; }
    bool IsGameLanguageAvailable(std::string_view) const override { return true; }
    std::string DefaultGameLanguage() const override { return DefaultLang(); }

    float ConvertToSaveData(float resultData) const override { return resultData; }
    // The larger result wins; an equal one does not replace the old save.
    bool ReplaceSaveData(float oldSave, float newSave) const override { return oldSave < newSave; }

    void ReportUnusableContent(const std::string& file, const std::string&) override { unusable->push_back(file); }

    std::vector<std::string> languages;
    std::vector<std::string>* unusable;
};

// Binds one subject for each listed type, so that Raise can later resolve it and send a value.
template <class... X>
void BindSubjects(Container& container) {
    (container.BindSubject<X>(), ...);
}

DailyGameConfigurationAsset SampleCalendar() {
    DailyGameConfigurationAsset calendar{"1"};
    for (int day = 1; day <= 10; ++day) {
        // The day is padded to two digits in the date but not in the id: day 3 gives "03" and
        // "may3".
        calendar.LevelConfigurations.push_back(
            {Format("may{0}", day), Format("2027-05-{0:00}", day), 0, EncodedLevel::Encode({.Index = day})});
    }
    return calendar;
}

}  // namespace

LevelsTest::LevelsTest() {
    settings.ConfigValues[DefaultConfigKeys::VirtualLevelGenerationLoopStartLevelIndexToLoop] = "6";
    // Both languages get the same content, so a test can switch language and still find its files.
    for (const std::string lang : {"en_US", "fr_FR"}) {
        assets.Files["gameConfiguration-" + lang] = SampleCatalogue().Serialize();
        assets.Files["dailyGameConfiguration-" + lang] = SampleCalendar().Serialize();
    }
}

void LevelsTest::TearDown() {
    // The scene is a child of the base fixture's container, so it has to go first. It is null when
    // a test never loaded one.
    if (scene) scene->Dispose();
    FrameTest::TearDown();
}

// Level 3 wants two levels completed, and a video.
GameConfigurationAsset LevelsTest::SampleCatalogue() {
    GameConfigurationAsset catalogue{"1", {}, {{"A"}, {"B"}, {"C"}}};
    for (int index = 1; index <= 10; ++index) {
        // Integer division picks the category: 1 to 3 give 0 and "A", 4 to 7 give 1 and "B", 8 to
        // 10 give 2 and "C". More than 11 levels would run past the three letters.
        catalogue.LevelConfigurations.push_back({Format("id{0}", index), std::string(1, "ABC"[index / 4]), index == 3,
                                                 index == 3 ? 2 : 0, EncodedLevel::Encode({.Index = index})});
    }
    return catalogue;
}

void LevelsTest::LoadScene() {
    // The old scene is shut down before the new one exists, so the two never work on the same data
    // folder together.
    if (scene) scene->Dispose();
    scene = std::make_unique<Container>(&container);
    scene->BindInstance<IAssets>(assets);
    scene->BindInstance<IIoService>(io);
    scene->Bind<Neighbours>(language, &unusableContent)
        .As<ILocalizationManager, IAvailableGameLanguagesService, ISaveService, IContentErrorReporter>();
    // These signals are bound here because the tests send them by hand; a type missing from this
    // list cannot be raised.
    BindSubjects<LocalizationInitializedInfo, DeviceLanguageNotAvailableSignal, WantToInitializeConfigValuesInfo,
                 WantToInitializeGameConfigurationInfo, WantToInitializeDailyGameConfigurationInfo,
                 WantToInitializeUserSaveDataInfo, WantToInitializeDailyGameSaveDataInfo, ILoadingCompletedStream,
                 IEndGameTriggerStream, IGameCompletedStream, IAdditionalSaveDataStream, WantToToggleMusic,
                 WantToToggleSoundEffects, WantToToggleVibrations, WantToToggleDailyRewardNotifications,
                 RateApplicationAccepted, RateApplicationRefused>(*scene);
    scene->Install<DesktopDeviceInstaller>();

    scene->Install<DefaultConfigInstaller>();
    scene->Install<ConfigInstaller>();
    scene->Install<UserInstaller>();
    scene->Install<GameConfigurationInstaller>();
    scene->Install<UnlockableContentInstaller>();
    scene->Install<debug::CheatStreamsInstaller>();
    scene->Install<ABTestingInstaller>(experiment);
    // Comes last, once the bindings and installers above are in place.
    scene->Initialize();
}

void LevelsTest::StartGame() {
    LoadScene();
    Raise<LocalizationInitializedInfo>();
    // The order is part of the setup: language, configuration values, catalogue, calendar, and
    // then the two kinds of save data. The frame stepped afterwards lets pending work run before
    // loading is declared complete.
    Raise<WantToInitializeConfigValuesInfo>();
    Raise<WantToInitializeGameConfigurationInfo>();
    Raise<WantToInitializeDailyGameConfigurationInfo>();
    Raise<WantToInitializeUserSaveDataInfo>();
    Raise<WantToInitializeDailyGameSaveDataInfo>();
    Step();
    Raise<ILoadingCompletedStream>();
}

void LevelsTest::Finish(const LevelPtr& level, UserLevelStatus status, float result) {
    // The end of the level is triggered first, and its result follows.
    Raise<IEndGameTriggerStream>(level);
    Raise<IGameCompletedStream>({level, status, result});
}

std::optional<std::string> LevelsTest::ReadSaveFile(const std::string& name) {
    const auto text = io.SafeReadText(PersistentDataPath(name), false);
    // A read error of whatever kind becomes an empty optional, so a test can check that a file is
    // absent.
    return text.IsOk() ? std::optional(text.UnsafeUnwrap()) : std::nullopt;
}

void LevelsTest::WriteSaveFile(const std::string& name, const std::string& text) {
    // A failed write throws, so a test does not go on without the file it prepared.
    io.SafeWriteText(text, PersistentDataPath(name), false).ThrowIfError();
}

}  // namespace tessary::levels
