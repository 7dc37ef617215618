/*
 * Loads the player's classic progress once the language is known, applies finished levels to it
 * and writes it back to disk. The loaded object is shared: the change stream holds the same
 * pointer, alters the object in place and emits it, and the write controller turns each emission
 * into a file. Loaded and changed saves are merged into one replayed stream, which feeds the last
 * completed level, the current save property and the signal that the save is ready. A separate
 * controller moves progress between the files of two languages.
 */
#include <algorithm>
#include <cctype>

#include "debug/cheats/cheat_streams.h"
#include "framework/core/streams.h"
#include "framework/io/io_service.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/user/internal/user_bindings.h"
#include "levels/user/level_completion.h"

namespace tessary::levels {
namespace {

using namespace framework;
using EndGameStatusHelper::IsWinningStatus;

// Throws for text that yields no save, and for a save without its level map, because the other
// methods of `UserSaveData` read that map through `value()`. A map that is present but empty
// passes.
UserSaveData LoadSaveData(const std::string& text) {
    auto save = DeserializeJson<std::optional<UserSaveData>>(text);
    if (!save || !save->IsValid()) throw std::runtime_error("User save is corrupted");
    return std::move(*save);
}

class UserSaveDataStreamFromJson final : public AbstractReplayLastStream<IUserSaveDataStream> {
    Observable<UserSaveDataPtr> Describe() override {
        // The file name contains the language, so nothing is read before localization is
        // initialized.
        return localizationInitialized->Select([this] { return Load(); });
    }

    UserSaveDataPtr Load() const {
        // The file without a language in its name is the fallback for the one with it. Both hold
        // the same format, so they share one parser and `std::identity` does as the conversion.
        // The old file may go only after the conversion and the new serialization have succeeded,
        // or a failure would lose the progress.
        return std::make_shared<UserSaveData>(io->SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(
            ConfigPaths::UserSaveDataPath(localization->GetLanguage()), ConfigPaths::OldUserSaveDataPath(),
            LoadSaveData, LoadSaveData, std::identity{}, SerializeJson<UserSaveData>, UserSaveData::CreateDefault,
            {.deleteOldFileIfConversionAndSerializationSucceed = true}));
    }

    Inject<IObservable<LocalizationInitializedInfo>> localizationInitialized;
    Inject<ILocalizationManager> localization;
    Inject<IIoService> io;
};

class UserSaveDataToSaveStream final : public AbstractHotStream<IUserSaveDataToSaveStream> {
    Observable<UserSaveDataPtr> Describe() override {
        // The filters and handlers below work on this pointer. Until the first save arrives it is
        // null, and results or cheats that come earlier are dropped, not queued.
        loadedSaves->Subscribe([this](const UserSaveDataPtr& loaded) { save = loaded; }).AddTo(subscriptions);

        const auto finished = results->Where([this](const EndGameResult& result) {
            return save && result.CompletedLevel->LevelType() == LevelType::Classic;
        });
        // The cheat also echoes the save's own progress, from before there is a catalogue to look it up in.
        const auto cheated = cheatedLevels->Skip(1).Where([this](int levelIndex) {
            // `ForceProgress` relies on the first two checks, as it uses the save and the
            // catalogue's value unchecked. The last one drops echoes: with 12 stored, a 12 is
            // ignored, while a 5 goes through and lowers the progress.
            return save && catalogue->HasValue() && levelIndex != save->MaxLevelIndexCompleted();
        });
        // Additional saves join here unfiltered, so a save handed in by another feature is written
        // and replayed like the changes made in this class.
        return Merge(finished.Select([this](const EndGameResult& result) { return GetUserSaveData(result); }),
                     *additionalSaves, cheated.Select([this](int levelIndex) { return ForceProgress(levelIndex); }));
    }

    // Records one result in the shared save and returns that same object, even if nothing in it
    // has changed.
    UserSaveDataPtr GetUserSaveData(const EndGameResult& result) const {
        const ILevelConfiguration& level = *result.CompletedLevel;
        // Read before anything is stored, since both decisions below compare the result with the
        // earlier entry.
        const Optional<LevelSaveData> old = save->TryGetLevelSave(level.Id());
        if (IsWinningStatus(result.UserLevelStatus)) {
            // Moves only if the stored status is not yet a win: going from Lose to Win2Stars sets
            // the id, replaying a level stored as Win1Star does not.
            if (!old || !IsWinningStatus(old->LevelStatus)) save->SetLastCompletedLevelId(level.Id());
            // Also runs on replays, as the setter ignores lower indexes: winning level 3 with 8
            // stored leaves 8.
            save->SetMaxLevelIndexCompleted(level.LevelIndex());
        }
        const float value = saveService->ConvertToSaveData(result.ResultData);
        // The service compares converted values, not the raw `ResultData`. Status and value are
        // stored as a pair, so keeping the old value keeps its status too.
        if (!old || saveService->ReplaceSaveData(old->SaveData, value)) {
            save->SaveLevel(level.Id(), {result.UserLevelStatus, value});
        }
        return save;
    }

    // Sets the progress to exactly this index, down as well as up, and leaves the entries of the
    // single levels as they are.
    UserSaveDataPtr ForceProgress(int levelIndex) const {
        if (levelIndex == 0) {
            // 0 stands for no completed level, so the catalogue is not asked for one.
            save->ForceLastCompletedLevel(0, "");
        } else {
            const LevelPtr level = catalogue->Value()->GetLevelConfiguration(levelIndex);
            save->ForceLastCompletedLevel(level->LevelIndex(), level->Id());
        }
        return save;
    }

    Inject<IUserSaveDataStream> loadedSaves;
    Inject<IGameCompletedStream> results;
    Inject<IAdditionalSaveDataStream> additionalSaves;
    Inject<debug::IDebugConsoleLastCompletedLevelIdStream> cheatedLevels;
    Inject<IGameConfigurationReactiveProperty> catalogue;
    Inject<ISaveService> saveService;
    UserSaveDataPtr save;
    DisposableBag subscriptions;
};

class LastUserSaveDataStream final : public AbstractReplayLastStream<ILastUserSaveDataStream> {
    // A change arrives as the same pointer emitted again, so an operator that drops equal values
    // would hide it from subscribers.
    Observable<UserSaveDataPtr> Describe() override { return Merge(*loadedSaves, *changedSaves); }

    Inject<IUserSaveDataStream> loadedSaves;
    Inject<IUserSaveDataToSaveStream> changedSaves;
};

class UserLastCompletedLevelStream final : public AbstractReplayLastStream<IUserLastCompletedLevelStream> {
    Observable<Optional<LevelPtr>> Describe() override {
        // A level needs both a save and a catalogue; until both are there, subscribers get the
        // empty value. A new catalogue looks the level up again.
        return saves->CombineLatest(*catalogues, LastCompleted).StartWith({});
    }

    // Goes by the highest index, not by `LastCompletedLevelId`, so a first win on an earlier level
    // does not move the result back.
    static Optional<LevelPtr> LastCompleted(const UserSaveDataPtr& save, const GameConfigurationPtr& catalogue) {
        if (save->MaxLevelIndexCompleted() == 0) return {};
        return Optionals::Of(catalogue->GetLevelConfiguration(save->MaxLevelIndexCompleted()));
    }

    Inject<ILastUserSaveDataStream> saves;
    Inject<IGameConfigurationStream> catalogues;
};

class UserSaveDataController final : public AbstractController {
    void InitializeController() override {
        // Follows the changes only, so this controller does not write a save that was merely
        // loaded.
        changedSaves->Subscribe([this](const UserSaveDataPtr& save) { Write(*save); }).AddTo(Disposable);
    }

    void Write(const IUserSaveData& save) const {
        // The catalogue must have its value by the time a change arrives, as its language names
        // the file.
        const std::string path = ConfigPaths::UserSaveDataPath(catalogue->Value()->Language());
        // Serialization needs the concrete type. The cast is to a reference, so another
        // implementation of `IUserSaveData` would throw `std::bad_cast`.
        io->WriteJsonFile(dynamic_cast<const UserSaveData&>(save), path).LogIfException();
    }

    Inject<IUserSaveDataToSaveStream> changedSaves;
    Inject<IGameConfigurationReactiveProperty> catalogue;
    Inject<IIoService> io;
};

class UserSaveDataInitializeController final : public AbstractController,
                                               public IObservable<UserSaveDataInitializedInfo> {
public:
    // The subject replays, so a subscriber that comes after the save was loaded still gets the
    // signal.
    rx::Source AsSource() const override { return initialized.ObserveOnMainThread().AsSource(); }

private:
    void InitializeController() override {
        // Ready means both asked for and loaded. As `saves` is replayed, the order of the two does
        // not matter: a late request is answered from the replay, an early one waits for the load.
        wantToInitialize->SelectMany([this] { return saves->AsUnit(); })
            .Subscribe([this] { initialized.OnNext(); })
            .AddTo(Disposable);
    }

    Inject<IObservable<WantToInitializeUserSaveDataInfo>> wantToInitialize;
    Inject<ILastUserSaveDataStream> saves;
    ReplaySubject<UserSaveDataInitializedInfo> initialized;
};

class CurrentUserSaveDataController final : public AbstractController {
public:
    ReactiveProperty<CurrentUserSaveData> CurrentSave;

private:
    void InitializeController() override {
        // `CurrentUserSaveData` compares by pointer, so setting it after a change in place is no
        // new value to the property. Readers still see the change, as they hold the same object.
        saves->Subscribe([this](const UserSaveDataPtr& save) { CurrentSave.Set({save}); }).AddTo(Disposable);
    }

    Inject<ILastUserSaveDataStream> saves;
};

/// Carries the progress of a language that the game no longer offers over to the default language.
class TryToConvertOldSaveDataInUnknownLanguageController final : public AbstractController {
    void InitializeController() override {
        languageNotAvailable->Where(&DeviceLanguageNotAvailableSignal::wasPreviouslyStored)
            .Subscribe([this](const DeviceLanguageNotAvailableSignal& signal) { CopySave(signal.deviceLanguage); })
            .AddTo(Disposable);
    }

    // Accepts only letters and underscores: `pt_BR` passes, `a/b` does not. The lambda takes an
    // unsigned char because `std::isalpha` is undefined for negative values.
    void CopySave(const std::string& lang) const {
        // The code comes from the preferences and goes into a path.
        if (!std::ranges::all_of(lang, [](unsigned char letter) { return std::isalpha(letter) || letter == '_'; }))
            return;
        // Progress already made in the default language wins, so the copy must not overwrite it.
        // The source file is left in place.
        io->SafeCopyFileIfPresent(ConfigPaths::UserSaveDataPath(lang),
                                  ConfigPaths::UserSaveDataPath(languages->DefaultGameLanguage()),
                                  {.overWrite = false});
    }

    Inject<IObservable<DeviceLanguageNotAvailableSignal>> languageNotAvailable;
    Inject<IAvailableGameLanguagesService> languages;
    Inject<IIoService> io;
};

}  // namespace

void BindUserSave(Container& container) {
    BindStream<UserLastCompletedLevelStream>(container);
    BindStream<LastUserSaveDataStream>(container);
    BindStream<UserSaveDataStreamFromJson>(container);
    BindStream<UserSaveDataToSaveStream>(container);
    BindController<UserSaveDataController>(container);
    BindController<UserSaveDataInitializeController, IObservable<UserSaveDataInitializedInfo>>(container);
    BindController<CurrentUserSaveDataController>(container);
    BindController<TryToConvertOldSaveDataInUnknownLanguageController>(container);
    // Shares the controller's property under read-only interfaces, so users of the save depend on
    // neither the controller nor its setter.
    container
        .BindFrom<IReadOnlyReactiveProperty<CurrentUserSaveData>, CurrentUserSaveDataController>(
            &CurrentUserSaveDataController::CurrentSave)
        .As<IObservable<CurrentUserSaveData>>();
}

}  // namespace tessary::levels
