#include <algorithm>
#include <atomic>
#include <memory>

#include "debug/cheats/cheat_streams.h"
#include "framework/core/collections.h"
#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/gameplay/gameplay_signals.h"
#include "gameplay-model/history/word_history_service.h"
#include "gameplay-model/save/in_game_save_data.h"
#include "ingame/flow/current_level.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/footer/footer.h"
#include "ingame/header/internal/stars_won_controller.h"
#include "ingame/internal/installers.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/user/level_completion.h"
#include "platform/sdk/app_monitoring.h"
#include "platform/storage/data_folder.h"

namespace tessary::ingame {
namespace {

using namespace gameplay_model;

GameConfigSaveData ConfigOf(const levels::ILevelConfiguration& level) {
    const levels::LevelConfigData& data = level.LevelConfigData();
    return {level.LevelIndex(), level.LevelType(),      data.LettersInLine,
            data.RiddleWord,    data.GoldenWordIndexes, data.HiddenWordIndexes};
}

/// The part of the save that all modes share: which level it is, and what has been won in it.
class LevelSaveRecorder final : public IGameplaySaveProvider<InGameSaveData>,
                                public IGameplaySaveValidator<InGameSaveData> {
public:
    InGameSaveData WriteSave() override {
        const auto& bonusWords = history->GetHistory(WordType::BonusWord);
        return {
            .Version = InGameSaveData::COMPATIBILITY_VERSION,
            .Config = ConfigOf(currentLevel->Level()),
            .Progress = {.BonusWordsFound = bonusWords,
                         .BonusStars = stars->BonusStarCount(),
                         .BonusWordsFoundConsumed = static_cast<int>(bonusWords.size()) - bonusWordBar->GetProgress(),
                         .ValidWordsFound = history->GetHistory(WordType::ValidWord),
                         .GameplayType = currentGameplay->CurrentGameplayType().Value()},
        };
    }

    bool ValidateSave(const InGameSaveData& save) override {
        const levels::ILevelConfiguration& level = currentLevel->Level();
        const auto isOfLevel = [&words = level.LevelConfigData().Words](const std::u16string& word) {
            return std::ranges::find(words, word, &levels::LevelWord::Word) != words.end();
        };
        return save.Version == InGameSaveData::COMPATIBILITY_VERSION && save.Config == ConfigOf(level) &&
               save.Progress.BonusStars >= 0 && std::ranges::all_of(save.Progress.ValidWordsFound, isOfLevel);
    }

private:
    Inject<CurrentLevelConfigProvider> currentLevel;
    Inject<ICurrentGameplayService> currentGameplay;
    Inject<IWordHistoryService> history;
    Inject<StarsWonController> stars;
    Inject<IBonusWordBarController> bonusWordBar;
};

using GameplayLevelSaveCache = GameplaySaveCache<InGameSaveData>;

/// The caches of all modes as one: it writes the mode on screen, and reads the one that the level's record names.
class CurrentGamePlaySaveCaches final : public IGameplaySaveCache {
public:
    void Clear() override {
        for (const auto& [mode, cache] : *caches) {
            if (cache) cache->Clear();
        }
    }

    void Build() override {
        if (Active()) Active()->Build();
    }

    Optional<std::string> Serialize() const override {
        return Active() ? Active()->Serialize() : Optional<std::string>();
    }
    bool Read(const std::string& path) override { return LastSaved() && LastSaved()->Read(path); }
    bool HasValue() const override { return LastSaved() && LastSaved()->HasValue(); }
    bool Validate() const override { return LastSaved() && LastSaved()->Validate(); }

private:
    /// Null without a gameplay, and for a number in a damaged file that is no mode.
    IGameplaySaveCache* CacheOf(GameplayEnum mode) const { return GetValueOrDefault(*caches, mode); }
    IGameplaySaveCache* Active() const { return CacheOf(currentGameplay->CurrentGameplayType().Value()); }
    IGameplaySaveCache* LastSaved() const { return CacheOf(levelCache->ReadSave().Value.Progress.GameplayType); }

    Inject<EnumDictionary<GameplayEnum, IGameplaySaveCache>> caches;
    Inject<GameplayLevelSaveCache> levelCache;
    Inject<ICurrentGameplayService> currentGameplay;
};

/// Keeps the one level in progress of each language in two files: the level's record and the state of its mode.
class GameplayLoadSaveFileController final : public AbstractController,
                                             public Emits<LoadSaveCompleteSignal>,
                                             public IGameplaySaveReader<GameProgressSaveData> {
public:
    Optional<GameProgressSaveData> ReadSave() override {
        ForgetFailedSave();
        const Optional<InGameSaveData> save = levelCache->ReadSave();
        return {save.Value.Progress, save.HasValue};
    }

private:
    void InitializeController() override {
        gameConfiguration
            ->Subscribe([this](const levels::GameConfigurationPtr& configuration) {
                language = configuration->Language();
                ClearCaches();
            })
            .AddTo(Disposable);
        MergeAll(saveRequests).Subscribe([this] { SaveAtEndOfFrame().Forget(); }).AddTo(Disposable);
        loadRequests->Subscribe([this] { Load(); }).AddTo(Disposable);
        Merge(deleteRequests->AsUnit(), *debugClear).Subscribe([this] { Delete(); }).AddTo(Disposable);
        results->Subscribe([this] { DeleteOnceRecorded().Forget(); }).AddTo(Disposable);
    }

    /// A finished level lives on in the player's results, so choosing it again starts it afresh. Until the result
    /// is written, the save is what resumes a level killed on its way out.
    Task<> DeleteOnceRecorded() {
        co_await EndOfFrame(Token());
        Delete();
    }

    /// All the requests of one frame make one save.
    Task<> SaveAtEndOfFrame() {
        if (std::exchange(savePending, true)) co_return;
        co_await EndOfFrame(Token());
        savePending = false;
        if (!Save()) Delete();
    }

    bool Save() {
        const MonitoringMoment moment(*monitoring, "GamePlay_Save");
        ClearCaches();
        levelCache->Build();
        modeCache->Build();
        Optional<std::string> mode = modeCache->Serialize();
        if (!mode) return false;
        Optional<std::string> level = levelCache->Serialize();
        if (!level) return false;
        // The writer deletes both files if either fails; the caches then go at the next look at them.
        auto failed = std::make_shared<std::atomic<bool>>(false);
        lastSaveFailed = failed;
        return io
            ->SafeWriteTextsTogether({{GameplayPath(), std::move(mode.Value)}, {LevelPath(), std::move(level.Value)}},
                                     false, [failed] { *failed = true; })
            .LogIfException()
            .IsOk();
    }

    /// The caches stand for the files, so a save that failed on the writer takes them along.
    void ForgetFailedSave() {
        if (lastSaveFailed && lastSaveFailed->exchange(false)) ClearCaches();
    }

    void Load() {
        ForgetFailedSave();
        // The caches hold the last save, so only the first load of a run needs the files.
        if (!levelCache->HasValue()) ReadFiles();
        if (!levelCache->Validate() || !modeCache->Validate()) Delete();
        Emit(LoadSaveCompleteSignal{});
    }

    void ReadFiles() {
        const MonitoringMoment moment(*monitoring, "GamePlay_ReadSaveFiles");
        ClearCaches();
        if (levelCache->Read(LevelPath())) modeCache->Read(GameplayPath());
        // Reading waited for the writer, so what it found is the outcome of the last save.
        lastSaveFailed.reset();
    }

    void Delete() {
        lastSaveFailed.reset();
        ClearCaches();
        io->SafeDeleteFile(LevelPath());
        io->SafeDeleteFile(GameplayPath());
    }

    void ClearCaches() {
        levelCache->Clear();
        modeCache->Clear();
    }

    std::string LevelPath() const { return PersistentDataPath("userCurrentLevelSaveData-" + language + ".json"); }
    std::string GameplayPath() const {
        return PersistentDataPath("userCurrentLevelGameplaySaveData-" + language + ".json");
    }

    std::string language;
    bool savePending = false;
    /// Set on the writer thread, which may outlive this controller.
    std::shared_ptr<std::atomic<bool>> lastSaveFailed;

    Inject<GameplayLevelSaveCache> levelCache;
    Inject<CurrentGamePlaySaveCaches> modeCache;
    Inject<levels::IGameConfigurationStream> gameConfiguration;
    InjectAll<IObservable<WantToSaveGameSignal>> saveRequests;
    Inject<IObservable<WantToLoadSaveSignal>> loadRequests;
    Inject<IObservable<WantToDeleteCurrentSaveData>> deleteRequests;
    Inject<levels::IGameCompletedStream> results;
    Inject<debug::IDebugConsoleInGameCheckpointClearStream> debugClear;
    Inject<framework::IIoService> io;
    Inject<IAppMonitoring> monitoring;
};

/// The player's save keeps the best result of each level.
class SaveService final : public levels::ISaveService {
public:
    float ConvertToSaveData(float resultData) const override { return resultData; }
    bool ReplaceSaveData(float oldSave, float newSave) const override { return oldSave < newSave; }
};

}  // namespace

void InstallLevelSave(Container& container) {
    container.Bind<LevelSaveRecorder>()
        .As<IGameplaySaveProvider<InGameSaveData>, IGameplaySaveValidator<InGameSaveData>>();
    container.Bind<GameplayLevelSaveCache>();
    container.Bind<CurrentGamePlaySaveCaches>();
    container.Install<EnumDictionaryInstaller<GameplayEnum, IGameplaySaveCache>>(GameplayEnum::NoGameplay);
    BindController<GameplayLoadSaveFileController, IGameplaySaveReader<GameProgressSaveData>>(container);
    container.Bind<SaveService>().As<levels::ISaveService>();
}

}  // namespace tessary::ingame
