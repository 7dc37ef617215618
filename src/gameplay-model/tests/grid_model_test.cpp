/*
 * Checks the word search grid through its public actions and services: dragging, hints, colours,
 * word lookup and reset. Most tests call SetUpGrid, which lays out the same twelve by four letters
 * with the words that the test needs, and then compare the cells or words that come back. The data
 * services behind them are reached through AnyAction, because the container gives them to actions
 * and withholds them from other types.
 */
#include <gmock/gmock.h>

#include <set>

#include "gameplay-model/grid/grid_actions.h"
#include "gameplay-model/grid/grid_selection_helper.h"
#include "gameplay-model/grid/grid_services.h"
#include "gameplay-model/grid/internal/grid_letters_data_service.h"
#include "gameplay-model/grid/internal/grid_words_data_service.h"
#include "platform/testing/frame_test.h"

namespace tessary::gameplay_model {
namespace {

using GridSelectionHelper::GetWord;
using testing::ElementsAre;

class GridModelTest : public FrameTest {
protected:
    GridModelTest() {
        container.Install<WordSearchGridGameplayInstaller>();
        // Three line colours, so the valid colour indexes are 0 to 2.
        container.BindValue(WordSearchLineColorsLenght{[] { return 3; }});
        container.Initialize();
    }

    template <class T>
    T& The() {
        return container.Resolve<T>();
    }

    void SetUpGrid(std::vector<GridSetupWordInfo> words = {}) {
        The<IGridSetupAction>().Setup(
            {{u"noonabcdefgh", u"ONEIJKLMPQRS", u"TUVWXYZÄÖÜÑÅ", u"GOLD01234567"}, std::move(words)});
    }

    // Cells are numbered row by row: {1, 3} is 3 * 12 + 1 = 37, and the last of the 48 cells is
    // 47.
    static int Id(Vector2Int cell) { return cell.y * 12 + cell.x; }
};

TEST_F(GridModelTest, ADragSnapsToTheNearestOfEightDirections) {
    struct Case {
        Vector2Int from;
        Vector2Int to;
        std::u16string word;
    };
    // The direction turns at 22.5 degrees. {3, 1} lies at about 18, so it snaps to the row, while
    // {2, 1} lies at about 27 and snaps to the diagonal. The length is the larger offset plus one:
    // {3, 1} gives four cells, NOON, and {2, 1} gives three, NNV.
    const std::vector<Case> cases{
        {{0, 0}, {0, 0}, u"N"},           {{0, 0}, {3, 1}, u"NOON"}, {{0, 0}, {2, 1}, u"NNV"},
        {{3, 3}, {0, 3}, u"DLOG"},        {{1, 3}, {2, 0}, u"OUNO"}, {{9, 0}, {6, 3}, u"FPÄ2"},
        {{0, 2}, {4, 0}, u"TNO"},          // cut at the edge
        {{0, 0}, {11, 0}, u"NOONABCDEF"},  // ten cells at most
    };
    SetUpGrid();
    auto& drag = The<IGridSelectionService>();
    for (const Case& each : cases) {
        // Without this the next start cell would be taken as the end of the drag before it.
        drag.CancelSelection();
        drag.SelectElement(Id(each.from));
        EXPECT_EQ(ToUtf8(GetWord(drag.SelectElement(Id(each.to)))), ToUtf8(each.word));
    }
}

TEST_F(GridModelTest, DeselectingCutsTheDragBeforeThatCell) {
    SetUpGrid();
    auto& drag = The<IGridSelectionService>();
    drag.SelectElement(0);
    drag.SelectElement(3);

    EXPECT_EQ(GetWord(drag.DeselectElement(2)), u"NO");
    // Cell 20 is not part of the drag, so the selection stays as it was and an error is logged.
    EXPECT_EQ(GetWord(drag.DeselectElement(20)), u"NO");
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_TRUE(drag.DeselectElement(0).empty());
    EXPECT_THROW(drag.SelectElement(48), std::out_of_range);
}

TEST_F(GridModelTest, HintsGoToPlainWordsThenHiddenThenGolden) {
    SetUpGrid({{.Word = u"GOLD", .StartPosition = {0, 3}, .WordOrientation = {1, 0}, .WithCoins = true},
               {.Word = u"ONE", .StartPosition = {0, 1}, .WordOrientation = {1, 0}, .Hidden = true},
               {.Word = u"NOT", .StartPosition = {0, 0}, .WordOrientation = {0, 1}, .Found = true},
               {.Word = u"NOON", .StartPosition = {0, 0}, .WordOrientation = {1, 0}}});

    // Hint returns false once no word is left to hint. NOT is already found, so it never gets one,
    // and the result shows the order of hinting, not that of the setup.
    while (The<IGridHintAction>().Hint()) {
    }
    EXPECT_THAT(The<IGridWordsHintedWordsService>().GetHintedWords(), ElementsAre(u"NOON", u"ONE", u"GOLD"));
    EXPECT_EQ(GetWord(The<IGridRevealAction>().Reveal()), u"GOLD");
}

TEST_F(GridModelTest, AFoundWordGivesItsLettersAwayOnceAndOnlyInRemainingHiddenWords) {
    SetUpGrid({{.Word = u"ONE",
                .StartPosition = {0, 1},
                .WordOrientation = {1, 0},
                .HintedLetterIndexes = {0},
                .Hidden = true},
               {.Word = u"NOT", .StartPosition = {0, 0}, .WordOrientation = {0, 1}, .Found = true, .Hidden = true},
               {.Word = u"GOLD", .StartPosition = {0, 3}, .WordOrientation = {1, 0}}});

    // NOON offers N and O. In ONE the O at index 0 is already hinted, which leaves the N at index
    // 1, listed once although NOON has two. NOT is hidden but found, and GOLD is not hidden, so
    // their letters stay out of the result.
    const auto revealed = The<IHintLettersInOtherWordsAction>().RevealLettersInOtherWords(u"NOON").LettersToHint;

    EXPECT_EQ(revealed, (decltype(revealed){{u'N', {{u"ONE", {1}}}}}));
    EXPECT_THAT(The<IGridWordsHintedLettersService>().GetHintedLetterIndexes(u"ONE"), ElementsAre(0, 1));
}

TEST_F(GridModelTest, ColoursRepeatOnlyOnceAllAreTaken) {
    // Collecting the draws in a set tests which indexes can come up, whatever their order.
    const auto draws = [this] {
        std::set<int> drawn;
        for (int i = 0; i < 50; ++i) drawn.insert(The<IGridWordsColorIndexService>().GetRandomAvailableColorIndex());
        return drawn;
    };
    SetUpGrid({{.Word = u"ONE", .StartPosition = {0, 1}, .WordOrientation = {1, 0}, .Found = true, .ColorIndex = 1}});
    EXPECT_THAT(draws(), ElementsAre(0, 2));

    // Neither word is in this setup, yet their colours count as taken. With ONE on 1 all three are
    // in use, and each may be drawn again.
    The<ISetWordColorIndexAction>().SetWordColorIndex(u"NOON", 0);
    The<ISetWordColorIndexAction>().SetWordColorIndex(u"GOLD", 2);
    EXPECT_THAT(draws(), ElementsAre(0, 1, 2));
}

// Deriving from IGameplayAction is what lets the container inject the two data services here.
struct AnyAction : IGameplayAction {
    Inject<WordSearchGridLettersDataService> letters;
    Inject<WordSearchGridWordsDataService> words;
};

TEST_F(GridModelTest, AWordThatTheLevelDidNotPlaceIsSoughtFromThePreferredCellAndDirection) {
    // The ids are 0 to 2 for A, B, A and 3 to 5 for B, an empty cell, B. From cell 2 the word AB
    // can run down to 5 or left to 1, so the preferred direction decides between them.
    The<IGridSetupAction>().Setup({{u"ABA", {u'B', 0, u'B'}}});
    const auto action = container.Create<AnyAction>();
    const auto ends = [](const Optional<GridSelectionInfo>& cells) {
        return std::pair(cells->front().id, cells->back().id);
    };

    EXPECT_EQ(ends(action->words->FindWord(u"AB")), std::pair(0, 1));
    EXPECT_EQ(ends(action->words->FindWord(u"AB", {2, 0})), std::pair(2, 5));
    EXPECT_EQ(ends(action->words->FindWord(u"AB", {2, 0}, SelectionDirection::Left)), std::pair(2, 1));
    EXPECT_FALSE(action->words->FindWord(u"ABB"));
    EXPECT_THAT(action->letters->LogGrid(), ElementsAre("[A][B][A]", "[B][ ][B]"));
}

TEST_F(GridModelTest, AWordPlacedTwiceAnswersWithItsLaterCellsAndAResetKeepsWhatTheGridStillShows) {
    SetUpGrid({{.Word = u"NO", .StartPosition = {0, 0}, .WordOrientation = {1, 0}, .ColorIndex = 2},
               {.Word = u"NO", .StartPosition = {2, 0}, .WordOrientation = {1, 0}}});
    const auto action = container.Create<AnyAction>();
    // The placement decides, not the letters: the second NO starts at cell 2, although cells 2 and
    // 3 read O, N.
    EXPECT_EQ(action->words->FindWord(u"NO")->front().id, 2);

    The<IGridResetAction>().Reset();
    EXPECT_THAT(The<IGridWordsRemainingService>().RemainingWords(), testing::IsEmpty());
    EXPECT_EQ(The<IGridWordsPlayableService>().PlayableWords().size(), 2U);
    EXPECT_EQ(The<IGridWordsColorIndexService>().GetWordColorIndex(u"NO"), 2);
}

TEST_F(GridModelTest, OnlyActionsCanReachTheDataThatChanges) {
    struct View {
        InjectOptional<WordSearchGridWordsDataService> data;
        InjectOptional<IGridWordsService> words;
    };
    const auto view = container.Create<View>();
    // A view is no action, so the optional data stays empty, while the read-only service is
    // injected.
    EXPECT_FALSE(view->data);
    EXPECT_TRUE(view->words);
}

}  // namespace
}  // namespace tessary::gameplay_model
