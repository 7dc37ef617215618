/*
 * Brings the game to a chosen level, plays words on its letter grid and reports that level to a
 * view. Played words go through Trace, which waits for the grid, looks up the word's cells and
 * drags from the first tile to the last. TraceBonusWord picks its word from BonusWords, which
 * searches the grid itself. LookAtLevel only reads, and hands out the same pixel end points that a
 * drag would use.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "debug/cheats/cheat_streams.h"
#include "driver/driver.h"
#include "gameplay-model/dictionary/words_dictionary.h"
#include "gameplay-model/gameplay/gameplay_contracts.h"
#include "gameplay-model/grid/grid_selection_helper.h"
#include "gameplay-model/grid/grid_services.h"
#include "gameplay-model/history/word_history_service.h"
#include "gameplay/grid/grid_gameplay.h"
#include "ingame/flow/current_level.h"

namespace tessary::driver {

using namespace gameplay_model;

void Driver::SkipToLevel(int index) {
    // Progress can only be rewritten once the start-up has loaded it.
    const auto hasStarted = [this] { return !Menu().empty() && Menu() != "LoadingMenu"; };
    StepUntil(hasStarted);
    // The controller stores the last completed level, one below the level to play: for level 5 it
    // gets 4.
    Resolve<debug::IDebugConsoleLastCompletedLevelIdController>().SetLastLevelIndex(index - 1);
    Step();
    Restart();
    StepUntil(hasStarted);
    // Caps the moves made on the way to the level, so that a game that never gets there cannot
    // loop for ever.
    constexpr int patience = 200;
    for (int moves = 0; moves < patience && Menu() != "InGameMenu"; ++moves) Act();
    Until("InGameMenu");
}

void Driver::Trace(std::string_view word) {
    // Polled while the scene may still have no grid, hence TryResolve and the check for letters
    // before the activity provider is resolved.
    const auto gridTakesInput = [this] {
        const auto* letters = GetEngine().SceneContainer().TryResolve<IGridLettersService>();
        return letters && !letters->GetAllLetters().empty() && Resolve<IGameActivityProvider>().IsGameInteractable();
    };
    if (!StepUntil(gridTakesInput, 15)) throw DriverError("There is no grid that takes input");

    // The lookup is done in upper case, so scripts may write the word in any case. A word that is
    // not found becomes an empty selection, which the next line turns into an error.
    const GridSelectionInfo cells =
        Resolve<IGridWordsPlayableService>().FindWord(ToUpper(ToUtf16(word))).GetValueOrDefault();
    if (cells.empty()) throw DriverError(fmt::format("The grid does not spell \"{}\"", word));
    const std::vector<Node> tiles = Resolve<gameplay::IGridTiles>().GetLetterNodes(cells);
    // Two frames for each cell, so a word of five letters is dragged over ten frames.
    Drag(ToPixels(tiles.front().Position()), ToPixels(tiles.back().Position()), 2 * static_cast<int>(cells.size()));
}

// Tries each ordered pair of cells as first and last letter, so a line is read in both directions.
// The dictionary accepts words from 3 letters up to MaxLength. The set drops words found twice and
// sorts the rest, which makes the result the same for the same grid.
std::vector<std::string> Driver::BonusWords() const {
    const auto& letters = Resolve<IGridLettersService>();
    const auto& dictionary = Resolve<ISwitchingWordsDictionaryService>();
    std::set<std::string> found;
    for (const GridLetterData& first : letters.GetAllLetters()) {
        for (const GridLetterData& last : letters.GetAllLetters()) {
            const std::u16string word = GridSelectionHelper::GetWord(letters.GetSelection(first, last));
            if (dictionary.HasWordWithCurrentLocale(word, 3, IGridLettersService::MaxLength))
                found.insert(ToUtf8(word));
        }
    }
    // The level's own words are in the dictionary's reach too, but they are no bonus.
    for (const std::u16string& word : Resolve<IGridWordsService>().Words()) found.erase(ToUtf8(word));
    return {found.begin(), found.end()};
}

// Plays the first word in sorted order that the bonus history does not hold yet, so repeated calls
// move on through the list.
void Driver::TraceBonusWord() {
    const WordList& played = Resolve<IWordHistoryService>().GetHistory(WordType::BonusWord);
    for (const std::string& word : BonusWords()) {
        if (std::ranges::count(played, ToUtf16(word)) == 0) return Trace(word);
    }
    throw DriverError("The grid has no bonus word left");
}

void Driver::LookAtLevel(Json& view) const {
    const auto* current = GetEngine().SceneContainer().TryResolve<ingame::CurrentLevelConfigProvider>();
    // Without a loaded level config the view gets none of the level's keys.
    if (!current || !current->CurrentLevelConfig().Value()) return;
    view["level"] = current->Level().LevelIndex();

    const auto& letters = Resolve<IGridLettersService>();
    std::vector<std::string> rows(letters.GridSize().y);
    // Only the row is taken from the position; within a row the letters keep the order in which
    // GetAllLetters lists them.
    for (const GridLetterData& cell : letters.GetAllLetters()) rows[cell.Pos.y] += ToUtf8(cell.Char);
    view["grid"] = rows;

    const WordList& remaining = Resolve<IGridWordsRemainingService>().RemainingWords();
    const auto& playable = Resolve<IGridWordsPlayableService>();
    const auto& tiles = Resolve<gameplay::IGridTiles>();
    view["words"] = Json::array();
    for (const std::u16string& word : Resolve<IGridWordsService>().Words()) {
        // A word counts as found once it is gone from the remaining words.
        Json entry{{"word", ToUtf8(word)}, {"found", std::ranges::count(remaining, word) == 0}};
        // Where a player puts the finger down and lifts it, for scripts that drive a real window.
        if (const GridSelectionInfo cells = playable.FindWord(word).GetValueOrDefault(); !cells.empty()) {
            // Two cells are enough here, as only the end points are reported. A word without
            // playable cells gets no "from" and "to".
            const std::vector<Node> ends = tiles.GetLetterNodes({cells.front(), cells.back()});
            const auto point = [this](const Node& tile) {
                const Vec2 pixels = ToPixels(tile.Position());
                return Json{std::lround(pixels.X), std::lround(pixels.Y)};
            };
            entry["from"] = point(ends.front());
            entry["to"] = point(ends.back());
        }
        view["words"].push_back(std::move(entry));
    }
}

}  // namespace tessary::driver
