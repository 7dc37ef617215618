#pragma once

#include "gameplay-model/grid/grid_save_data.h"
#include "gameplay-model/grid/grid_services.h"
#include "gameplay-model/save/gameplay_save_contracts.h"
#include "gameplay/grid/internal/grid_exposer.h"
#include "ingame/flow/current_level.h"

namespace tessary::gameplay {

/// Whether this state can be resumed in that level, with a palette of that size.
bool FitsLevel(const gameplay_model::GridSaveData& data, const levels::LevelConfigData& level, int colorCount);

/// What both grids share between model and screen: where a cell lies, a word's colour, and the grid's save.
class WordSearchGridGameplayService final
    : public gameplay_model::IGameplaySaveProvider<gameplay_model::GridSaveData>,
      public gameplay_model::IGameplaySaveValidator<gameplay_model::GridSaveData> {
public:
    /// The cell's centre, in cells from the grid's centre. Row 0 is at the top.
    Vec2 GetScreenPos(Vector2Int gridPos) const;
    /// The reverse, with the fractions kept.
    Vec2 GetGridPos(Vec2 screenPos) const;

    /// Of a word that is found or hinted.
    Color GetWordColor(const std::u16string& word) const;
    /// Those that are hinted and remain, in the order they were hinted.
    gameplay_model::WordList PendingHints() const;
    /// The first of those that starts on this cell.
    Optional<std::u16string> PendingHintAt(Vector2Int gridPos) const;
    int FoundWordCount() const;

    gameplay_model::GridSaveData WriteSave() override;
    bool ValidateSave(const gameplay_model::GridSaveData& data) override;

private:
    Inject<gameplay_model::IGridLettersService> letters;
    Inject<gameplay_model::IGridWordsService> words;
    Inject<gameplay_model::IGridWordsRemainingService> remaining;
    Inject<gameplay_model::IGridWordsHiddenService> hidden;
    Inject<gameplay_model::IGridWordsWithCoinsService> golden;
    Inject<gameplay_model::IGridWordsHintedWordsService> hintedWords;
    Inject<gameplay_model::IGridWordsHintedLettersService> hintedLetters;
    Inject<gameplay_model::IGridWordsColorIndexService> colors;
    Inject<ingame::CurrentLevelConfigProvider> currentLevel;
    Inject<WordSearchGridGameplayExposer> gridExposer{WordSearchGridGameplayExposer::BindingName};
};

}  // namespace tessary::gameplay
