/*
 * Loads the classic catalogue and the daily calendar at start-up and publishes them. A shared base
 * controller waits for a request, chooses the asset for the language, builds the configuration,
 * stores it in Current and then signals completion. Its two subclasses supply the request, the
 * path and the parsing. The results are also joined into one CurrentGameConfiguration, and the
 * installer binds all of this with the virtual level, level and category services.
 */
#include "framework/core/streams.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/ab-tests/ab_tests.h"
#include "levels/assets/required_asset.h"
#include "levels/catalogue/internal/catalogue.h"
#include "levels/catalogue/internal/level_services.h"
#include "levels/catalogue/internal/virtual_level_controller.h"
#include "platform/log.h"
#include "platform/time/clock.h"

namespace tessary::levels {
namespace {

using namespace framework;

/// A loaded configuration, which reads as null until its first load rather than throwing.
template <class ConfigurationPtr>
class LoadedConfiguration final : public IReadOnlyReactiveProperty<ConfigurationPtr> {
public:
    bool HasValue() const override { return loaded.HasValue(); }
    // Returns a reference, so the null it falls back to has to be the static member below and not
    // a local.
    const ConfigurationPtr& Value() const override { return loaded.HasValue() ? loaded.Value() : none; }
    void Set(ConfigurationPtr configuration) { loaded.Set(std::move(configuration)); }

    rx::Source AsSource() const override { return loaded.AsSource(); }

private:
    ReactiveProperty<ConfigurationPtr> loaded = ReactiveProperty<ConfigurationPtr>::WithoutValue();
    static inline const ConfigurationPtr none;
};

/// Answers a start-up step by loading the current language's asset. After a failure it stays silent, which keeps
/// the game on the loading screen and away from the saves.
template <class ConfigurationPtr, class InitializedInfo>
class ConfigurationFromAssetController : public AbstractController, public IObservable<InitializedInfo> {
public:
    rx::Source AsSource() const override { return initialized.ObserveOnMainThread().AsSource(); }

    // Public so that the installer can bind this member by pointer and expose it without exposing
    // the controller.
    LoadedConfiguration<ConfigurationPtr> Current;

protected:
    explicit ConfigurationFromAssetController(const char* assetType) : assetType(assetType) {}

    // Each emission starts one load, so an implementation must hold back until everything that its
    // path and Build read is available.
    virtual Observable<> Requests() = 0;
    virtual std::string GetConfigurationAssetPath(const std::string& lang) const = 0;
    virtual ConfigurationPtr Build(std::string_view asset, const std::string& lang) const = 0;

private:
    void InitializeController() override {
        // Subscribing waits until initialization because a virtual call in the base constructor
        // would not reach the subclass. The subscription lives in Disposable, which a failed load
        // clears.
        Requests().Subscribe([this] { LoadConfigurationAsset(); }).AddTo(Disposable);
    }

    void LoadConfigurationAsset() {
        const auto [key, lang] = ChooseAsset();
        try {
            // Reading and building come before Set, so an asset that fails there leaves the
            // previous configuration in place. Current is set before the signal, so whoever reacts
            // to the signal already reads the new configuration.
            Current.Set(Build(ReadRequiredAsset(*assets, key), lang));
            initialized.OnNext();
        } catch (const std::exception& error) {
            Log::Error("{} is corrupted and got exception : {}", assetType, error.what());
            contentErrors->ReportUnusableContent(key, error.what());
            // Drops the subscription to Requests, so later requests load nothing.
            Disposable.Clear();
        }
    }

    // Returns the asset key with the language it is really for, so that a catalogue loaded through
    // the fallback reports the default language. The fallback covers only a path lookup that
    // throws; an asset missing at a valid path fails later, in ReadRequiredAsset.
    std::pair<std::string, std::string> ChooseAsset() const {
        const std::string lang = localization->GetLanguage();
        try {
            return {GetConfigurationAssetPath(lang), lang};
        } catch (const std::exception&) {
            const std::string fallback = localization->DefaultLang();
            Log::Warning("No Game Configuration found for language {}, switching to default : {}", lang, fallback);
            return {GetConfigurationAssetPath(fallback), fallback};
        }
    }

    const char* assetType;
    // Replays the signal, so a subscriber that arrives after the load still learns of it.
    ReplaySubject<InitializedInfo> initialized;
    Inject<IAssets> assets;
    Inject<ILocalizationManager> localization;
    Inject<IContentErrorReporter> contentErrors;
};

class GameConfigurationFromAssetController final
    : public ConfigurationFromAssetController<GameConfigurationPtr, GameConfigurationInitializedInfo> {
public:
    GameConfigurationFromAssetController() : ConfigurationFromAssetController("GameConfigurationAsset") {}

private:
    // Fires once the request, an initialized experiment group and the virtual levels have all
    // arrived; only the timing matters, so the values are dropped. CombineLatest fires again when
    // one of them emits later, so a group changed through the debug console reloads the catalogue.
    Observable<> Requests() override {
        const auto both = [](const auto&, const auto&) { return Unit{}; };
        return wantToInitialize->CombineLatest(variant->Where(&AssignedABTestId::isInitialized), both)
            .CombineLatest(*virtualLevelsReady, both);
    }

    std::string GetConfigurationAssetPath(const std::string& lang) const override {
        // The group selects a variant of the file: "en_US" with the postfix "_b" asks for the path
        // of "en_US_b". The postfix stays out of the language kept by the catalogue, and applies
        // to the fallback language too.
        const std::string postfix = experiment->IsLevelGameConfigurationABTest()
                                        ? experiment->GetPostfixGameLevelConfigFile(variant->Value().Id())
                                        : "";
        return ConfigurationAssetPaths::GameConfigurationAssetPath(lang + postfix);
    }

    GameConfigurationPtr Build(std::string_view asset, const std::string& lang) const override {
        // Today's date is read once per load and stamped on all classic levels. The catalogue
        // keeps a reference to the virtual level service.
        return std::make_shared<GameConfiguration>(GameConfigurationAsset::Parse(asset), lang, clock->Now().Date(),
                                                   *virtualLevels);
    }

    Inject<IObservable<WantToInitializeGameConfigurationInfo>> wantToInitialize;
    Inject<IObservable<VirtualLevelConfigurationInitializedInfo>> virtualLevelsReady;
    Inject<IVirtualLevelGenerationService> virtualLevels;
    Inject<IReadOnlyReactiveProperty<AssignedABTestId>> variant;
    Inject<IABTestConfiguration> experiment;
    Inject<IClock> clock;
};

class DailyLevelConfigurationFromAssetController final
    : public ConfigurationFromAssetController<DailyGameConfigurationPtr, DailyGameConfigurationInitializedInfo> {
public:
    DailyLevelConfigurationFromAssetController() : ConfigurationFromAssetController("DailyGameConfigurationAsset") {}

private:
    // Waits for its own request alone, so the calendar does not depend on the experiment group and
    // may be ready before the classic catalogue.
    Observable<> Requests() override { return wantToInitialize->AsUnit(); }

    std::string GetConfigurationAssetPath(const std::string& lang) const override {
        return ConfigurationAssetPaths::DailyGameConfigurationAssetPath(lang);
    }

    DailyGameConfigurationPtr Build(std::string_view asset, const std::string& lang) const override {
        return std::make_shared<DailyGameConfiguration>(DailyGameConfigurationAsset::Parse(asset), lang);
    }

    Inject<IObservable<WantToInitializeDailyGameConfigurationInfo>> wantToInitialize;
};

class GameConfigurationStream final : public AbstractBasicStream<IGameConfigurationStream> {
    // The property reads as null before the first load, but its source emits nothing until then,
    // which keeps null out of this stream.
    Observable<GameConfigurationPtr> Describe() override { return catalogue->ObserveOnMainThread(); }

    Inject<IGameConfigurationReactiveProperty> catalogue;
};

class CurrentGameConfigurationController final : public AbstractController,
                                                 public ReactiveProperty<CurrentGameConfiguration> {
    void InitializeController() override {
        // The first pair is set when both parts exist, so no reader sees one without the other.
        // After that, a reload of either part is paired with the latest of the other.
        catalogues
            ->CombineLatest(*calendars,
                            [](auto catalogue, auto calendar) { return CurrentGameConfiguration{catalogue, calendar}; })
            .Subscribe([this](const CurrentGameConfiguration& pair) { Set(pair); })
            .AddTo(Disposable);
    }

    Inject<IGameConfigurationStream> catalogues;
    Inject<IDailyLevelReactiveProperty> calendars;
};

}  // namespace

void GameConfigurationInstaller::InstallBindings(Container& container) const {
    using Daily = DailyLevelConfigurationFromAssetController;
    using Classic = GameConfigurationFromAssetController;

    BindController<Daily, IObservable<DailyGameConfigurationInitializedInfo>>(container);
    // Binds the member of the controller itself, so readers see the very object that
    // LoadConfigurationAsset fills.
    container.BindFrom<IDailyLevelReactiveProperty, Daily>(&Daily::Current)
        .As<IObservable<DailyGameConfigurationPtr>>();
    BindController<Classic, IObservable<GameConfigurationInitializedInfo>>(container);
    container.BindFrom<IGameConfigurationReactiveProperty, Classic>(&Classic::Current);
    BindStream<GameConfigurationStream>(container);
    BindController<CurrentGameConfigurationController, IReadOnlyReactiveProperty<CurrentGameConfiguration>,
                   IObservable<CurrentGameConfiguration>>(container);

    // Serves the controller above and, through the reference passed to Build, each classic
    // catalogue.
    BindController<VirtualLevelGenerationLoopController, IVirtualLevelGenerationService>(container);
    container.Bind<LevelService>().As<ILevelService>().InterfacesOnly();
    container.Bind<CategoryService>().As<ICategoryService>().InterfacesOnly();
}

}  // namespace tessary::levels
