/*
 * Ties localization into the start-up. A request reads and loads the table, success emits
 * LocalizationInitializedInfo, the ready stream replays that, and the texts are then handed to the
 * QML node. A language change takes another path: it saves the new code and loads the loading
 * scene, so that the next table load finds the saved code.
 */
#include "framework/core/result.h"
#include "framework/core/streams.h"
#include "framework/framework_installers.h"
#include "framework/loading/scenes.h"
#include "framework/localization/internal/duration_texts.h"
#include "framework/localization/internal/language_services.h"
#include "framework/localization/internal/localization_table.h"
#include "framework/localization/remaining_time_text_controller.h"
#include "framework/startup/startup_signals.h"
#include "platform/engine/services.h"
#include "platform/log.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::framework {
namespace {

constexpr const char* TableFile = "localization.csv";

/// The start-up step that loads the text table.
class LocalizationManagerInitializeController final : public AbstractController,
                                                      public Emits<LocalizationInitializedInfo> {
    void InitializeController() override {
        request->Subscribe([this] { Load(); }).AddTo(Disposable);
    }

    void Load() {
        // A file that cannot be read goes on as an empty table. That has no language column, so
        // LoadFromString throws and the failure is reported in the same way as a damaged file.
        const std::optional<std::string> table = assets->Read(TableFile);
        if (!table) Log::Error("Error loading localization file");

        const std::string language = helper->GetLanguageFromPlayerPrefOrPhoneSettings();
        // Records the language asked for; the load below can still switch to the default when the
        // table has no column for it.
        monitoring->AddSessionProperty("game_lang", language, /*permanent=*/true);
        // An exception from the load becomes the failure branch. LocalizationInitializedInfo is
        // then not emitted, so the ready stream stays silent and the loading bar counts one answer
        // fewer.
        Attempt([&] {
            localization->LoadFromString(language, table.value_or(""));
        }).Do([this] {
              Emit(LocalizationInitializedInfo{});
          }).OrDo([this](const Exception& error) { contentErrors->ReportUnusableContent(TableFile, error.Message()); });
    }

    Inject<IObservable<WantToInitializeLocalizationInfo>> request;
    Inject<ILocalizationManager> localization;
    Inject<ILocalizationHelperService> helper;
    Inject<IContentErrorReporter> contentErrors;
    Inject<IAppMonitoring> monitoring;
    Inject<IAssets> assets;
};

// Keeps the last emission for late subscribers, so the controllers that wait for the texts need
// not subscribe before the load.
class LocalizationManagerReadyStream final : public AbstractReplayLastStream<ILocalizationManagerReadyStream> {
    Observable<> Describe() override { return initialized->AsUnit(); }

    Inject<IObservable<LocalizationInitializedInfo>> initialized;
};

/// Hands the table to QML, where static labels look their keys up.
class TextLocalizationController final : public AbstractController {
    void InitializeController() override {
        ready->Subscribe([this] { SetTexts(); }).AddTo(Disposable);
    }

    void SetTexts() {
        feed->Set("table", Value::Record(localization->AllTexts().begin(), localization->AllTexts().end()));
    }

    Inject<ILocalizationManagerReadyStream> ready;
    // Injected as the concrete class because `AllTexts` is not part of ILocalizationManager.
    Inject<LocalizationManager> localization;
    Inject<Node> feed{"Localization/Texts"};
};

/// Levels, saves and texts all depend on the language, so a change starts the game again.
class LocalizationChangeLanguageController final : public AbstractController {
    void InitializeController() override {
        wantToChange->GetStream()
            .Subscribe([this](const std::string& language) { OnChangeLanguage(language); })
            .AddTo(Disposable);
    }

    void OnChangeLanguage(const std::string& language) {
        // Refused before anything is written, so the saved language stays as it was and the scene
        // goes on.
        if (language.empty()) return Log::Error("Impossible to update language, new lang is null or empty");
        // Saved before the scene load, because the start-up reads the language back from the
        // preferences.
        LocalizationSavedLangHelper::SetSavedLang(language);
        sceneLoader->LoadScene(LoadingSceneIndex);
    }

    Inject<IWantToChangeLocalizationStream> wantToChange;
    Inject<ISceneLoader> sceneLoader;
};

}  // namespace

void TessaryLocalizationInstaller::InstallBindings(Container& container) const {
    container.Bind<AvailableGameLanguagesService>().As<IAvailableGameLanguagesService>();
    container.Bind<LocalizationHelperService>().As<ILocalizationHelperService>();
    container.Bind<LocalizationManager>().As<ILocalizationManager>();
    container.Bind<LocalizationTimerService>().As<ILocalizationTimerService>();
    BindController<RemainingTimeTextController>(container);
}

// Relies on the bindings of TessaryLocalizationInstaller: the controllers here inject the manager
// and the language helper that it binds.
void LocalizationInstaller::InstallBindings(Container& container) const {
    BindStream<LocalizationManagerReadyStream>(container);
    BindController<TextLocalizationController>(container);
    BindController<LocalizationManagerInitializeController>(container);
    BindController<LocalizationChangeLanguageController>(container);
}

}  // namespace tessary::framework
