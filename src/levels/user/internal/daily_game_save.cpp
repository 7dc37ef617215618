/*
 * Loads, updates and publishes the daily puzzle save of a language. A start-up request reads the
 * file, sets the current save and then reports that it is initialized. After that, finished daily
 * puzzles are merged into the same object, and a clear request replaces it with an empty one. Both
 * paths write the file first and notify observers second.
 */
#include "debug/cheats/cheat_streams.h"
#include "framework/core/controller.h"
#include "framework/io/io_service.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/user/daily_game_save_data.h"
#include "levels/user/internal/user_bindings.h"
#include "levels/user/level_completion.h"
#include "platform/text/format.h"

namespace tessary::levels {
namespace {

using namespace framework;

// Thrown rather than logged here, so that the IO service keeps the file aside and names it.
DailyGameSaveData LoadSaveData(const std::string& text) {
    // Optional, so that a JSON null can be told apart from a record. A null leaves it empty and
    // "{}" gives a save without its map; both are refused as invalid below.
    std::optional<DailyGameSaveData> save;
    try {
        save = DeserializeJson<std::optional<DailyGameSaveData>>(text);
    } catch (const std::exception& error) {
        throw JsonException(Format("Daily Game save is corrupted and got exception : {0}", error.what()));
    }
    if (!save || !save->IsValid()) throw JsonException("Daily Game save is invalid");
    return std::move(*save);
}

class DailyGameSaveDataController final : public AbstractController,
                                          public IReadOnlyReactiveProperty<DailyGameSaveDataPtr> {
public:
    bool HasValue() const override { return current.HasValue(); }
    const DailyGameSaveDataPtr& Value() const override { return current.Value(); }
    // Subscribers are called on the main thread, while Value() reads the current state directly.
    rx::Source AsSource() const override { return current.ObserveOnMainThread().AsSource(); }

    const IObservable<DailyGameSaveDataInitialized>& Initialized() const { return initializedOnMainThread; }

private:
    void InitializeController() override {
        wantToInitialize->Subscribe([this] { Load(); }).AddTo(Disposable);
        results->Subscribe([this](const EndGameResult& result) { Record(result); }).AddTo(Disposable);
        wantToClear
            ->Subscribe([this] { Store(std::make_shared<DailyGameSaveData>(DailyGameSaveData::CreateDefault())); })
            .AddTo(Disposable);
    }

    void Load() {
        current.Set(std::make_shared<DailyGameSaveData>(
            io->SafeReadFileAndConvertIfPresentOrDefault(ConfigPaths::DailyGameDataPath(localization->GetLanguage()),
                                                         LoadSaveData, DailyGameSaveData::CreateDefault)));
        // Sent after the save is set, so whoever reacts to it can read the value.
        initialized.OnNext();
    }

    // Needs a loaded save. The first result of a date is stored as it is, a later one only if the
    // save service prefers its value to the old one.
    void Record(const EndGameResult& result) {
        const ILevelConfiguration& level = *result.CompletedLevel;
        if (level.LevelType() != LevelType::DailyPuzzle) return;

        const float value = saveService->ConvertToSaveData(result.ResultData);
        const Optional<DailyLevelSaveData> old = Value()->DailyLevelSave(level.Date());
        if (old && !saveService->ReplaceSaveData(old->SaveData, value)) return;
        // The inner braces fill the LevelSaveData base, the rest the date and id. The entry takes
        // the id of the new level too.
        Value()->SaveLevel({{result.UserLevelStatus, value}, level.Date(), level.Id()});
        Store(Value());
    }

    void Store(DailyGameSaveDataPtr save) {
        // The language is that of the loaded calendar, so the calendar must have a value by now.
        const std::string path = ConfigPaths::DailyGameDataPath(calendar->Value()->Language());
        // The interface has no JSON fields, hence the cast. It throws std::bad_cast for any other
        // implementation.
        io->WriteJsonFile(dynamic_cast<const DailyGameSaveData&>(*save), path).LogIfException();
        // Record passes the pointer that is already current. Only its content changed, so the
        // notification has to be forced.
        current.SetAndForceNotify(std::move(save));
    }

    Inject<IObservable<WantToInitializeDailyGameSaveDataInfo>> wantToInitialize;
    Inject<IGameCompletedStream> results;
    Inject<debug::IDebugConsoleDailyGameSaveClearStream> wantToClear;
    Inject<IDailyLevelReactiveProperty> calendar;
    Inject<ISaveService> saveService;
    Inject<ILocalizationManager> localization;
    Inject<IIoService> io;
    ReactiveProperty<DailyGameSaveDataPtr> current = ReactiveProperty<DailyGameSaveDataPtr>::WithoutValue();
    // Replays the signal to those who subscribe after loading. It must be declared before the
    // member below, which is built from it.
    ReplaySubject<DailyGameSaveDataInitialized> initialized;
    Observable<DailyGameSaveDataInitialized> initializedOnMainThread = initialized.ObserveOnMainThread();
};

}  // namespace

void BindDailySave(Container& container) {
    BindController<DailyGameSaveDataController, IReadOnlyReactiveProperty<DailyGameSaveDataPtr>,
                   IObservable<DailyGameSaveDataPtr>>(container);
    container.BindFrom<IObservable<DailyGameSaveDataInitialized>, DailyGameSaveDataController>(
        &DailyGameSaveDataController::Initialized);
}

}  // namespace tessary::levels
