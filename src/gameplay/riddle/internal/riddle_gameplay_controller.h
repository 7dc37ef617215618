#pragma once

#include "endgame/chest/treasure_chest.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "gameplay-model/effects/in_game_audio.h"
#include "gameplay-model/gameplay/gameplay_controller_base.h"
#include "gameplay-model/save/gameplay_save_contracts.h"
#include "gameplay/riddle/internal/riddle_tutorials.h"
#include "gameplay/riddle/internal/riddle_views.h"
#include "gameplay/riddle/riddle_signals.h"
#include "ingame/flow/user_play.h"
#include "ingame/footer/footer.h"
#include "ingame/header/level_display.h"
#include "menus/popups/popup_components.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::gameplay {

inline constexpr const char* RiddleGameOverPopupId = "Riddle/GameOver";

/// The guess-the-word game that follows some grids. It ends with the solution, the sixth miss or a skip.
class RiddleGameplayController final
    : public gameplay_model::GameplayControllerBase,
      public gameplay_model::IGameplaySetup<gameplay_model::RiddleSetupInfo>,
      public gameplay_model::IGameplaySaveProvider<gameplay_model::RiddleGameplaySaveData>,
      public gameplay_model::IGameplaySaveValidator<gameplay_model::RiddleGameplaySaveData> {
public:
    explicit RiddleGameplayController(gameplay_model::GameplayEnum mode) : GameplayControllerBase(mode) {}

    void Setup(const gameplay_model::RiddleSetupInfo& setupInfo) override;
    void Reset() override;
    Task<> OpeningAnimation(CancellationToken token) override { return Open(nullptr, token); }
    Task<> OpeningWithFireFly(CancellationToken token) { return Open(firefly.Get(), token); }
    Task<> ClosingAnimation(CancellationToken token) override;
    bool BonusButtonResponse(gameplay_model::GameplayBonusEnum bonusType) override;

    gameplay_model::RiddleGameplaySaveData WriteSave() override { return {puzzle.State()}; }
    bool ValidateSave(const gameplay_model::RiddleGameplaySaveData& data) override { return data.IsPlayable(); }

private:
    using Score = std::vector<gameplay_model::RiddleKeyboardLetter>;

    void InitializeController() override;
    bool UpdateInteractableInfo() const override { return routines == 0 && !tutorials.IsShowingIntroduction(); }
    /// Holds the input, and the completion of the level, until the routine has ended in whatever way.
    Task<> BusyWhile(Task<> routine);

    Task<> Open(FireFlyExposer* keysFrom, CancellationToken token);
    Task<> Appear(FireFlyExposer* keysFrom, CancellationToken token);
    int PlayedLines() const { return static_cast<int>(puzzle.GetHistory().size()); }
    bool IsOutOfLines() const { return PlayedLines() >= gameplay_model::RiddleConfigHelper::MaxWordAttempt; }

    // In riddle_gameplay_input.cpp.
    void WireKeys();
    void Type(char16_t letter);
    void Erase();
    void Submit();
    Task<> Skip(CancellationToken token);
    bool Hint();
    bool IsTypedLineAWord() const;
    void RefreshButtons();
    Task<> ShowMiss(int line, Score score, CancellationToken token);
    Task<> ShowSolution(int line, Score score, CancellationToken token);
    Task<> ShowHintedLetters(CancellationToken token);
    Task<> ShowGameOver(CancellationToken token);

    gameplay_model::RiddlePuzzle puzzle;
    int routines = 0;
    RiddleTutorials tutorials;

    Inject<Group> zone{"Riddle/Zone"};
    Inject<RiddleWordListExposer> board{"Riddle/Word/List/"};
    Inject<RiddleKeyboardExposer> keyboard{"Riddle/KeyboardExposer"};
    Inject<FireFlyExposer> firefly{FireFlyExposer::BindingName};
    Inject<menus::ChoicePopup> gameOverPopup{RiddleGameOverPopupId};

    Inject<Subject<WantToShowRiddleGameOverPopup>> gameOverRequests;
    Inject<Subject<WantToShowRiddleSkipPopup>> skipRequests;
    Inject<menus::IPopupController> popups;
    Inject<gameplay_model::IGameActivityProvider> activity;
    Inject<gameplay_model::ISwitchingWordsDictionaryService> dictionary;
    Inject<gameplay_model::IInGameAudioController> audio;
    Inject<endgame::ITreasureChestController> chest;
    Inject<ingame::IFooterElementsVisualStateController> footer;
    Inject<ingame::IBonusWordBarController> bonusWordBar;
    Inject<ingame::IInGameTitleController> title;
    Inject<ingame::IUserPlayTagHelper> tags;
    Inject<IAppMonitoring> monitoring;
};

}  // namespace tessary::gameplay
